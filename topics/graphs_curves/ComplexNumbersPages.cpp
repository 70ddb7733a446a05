// The drawers of the Complex Numbers window.

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/ClearPlace.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/graphs_curves/CircuitDrawing.h"
#include "topics/graphs_curves/ComplexNumbers.h"

#include <QMarginsF>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace quorinth {

namespace {

constexpr int TextSize = 8;

// The axes of pages 0 to 5 cross here, where every phasor starts.
constexpr std::int16_t OriginX = 200;
constexpr std::int16_t OriginY = 140;
// The phasor of pages 0 and 1 is drawn this long, whatever its amplitude.
constexpr double PhasorLength = 100;

const QString Blank = QStringLiteral(" ");
const QString TimesSign = Blank + Times + Blank;
const QString PlusMinus = QStringLiteral("\u00B1");
const QString RiseLabel = AngleSign + " = tansup(-1)";

// The scale that draws an amplitude as the given length; none for no amplitude.
float ScaleFor(double length, float amplitude) {
    return amplitude == 0 ? 0 : float(length / std::abs(double(amplitude)));
}

// A part worked in double, plain or imaginary.
QString Plain(double value) {
    return ComplexNumbers::WorkedPart(value, ComplexNumbers::PlainForm);
}

QString Imaginary(double value) {
    return ComplexNumbers::WorkedPart(value, ComplexNumbers::ImaginaryForm);
}

// A typed part as Plain and Imaginary write it, losing no typed digit.
QString TypedPlain(float value) {
    return ComplexNumbers::TypedPart(value, ComplexNumbers::PlainForm);
}

QString TypedImaginary(float value) {
    return ComplexNumbers::TypedPart(value, ComplexNumbers::ImaginaryForm);
}

void Print(int x, int y, const QString& text, std::int32_t colour, bool bold) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, TextSize, bold));
}

// The column of texts beside the figure starts here.
constexpr int BesideX = 400;
// The arithmetic pages' two rules stand under the figure, from this row.
constexpr int RulesTop = 280;
constexpr int SecondRule = RulesTop + 20;

// The column of texts beside the figure, bold: a text that long numbers would push past the
// picture's edge is drawn smaller, or word by word on small lines.
void PrintBeside(int y, const QString& text, std::int32_t colour) {
    SkipFailure([&] {
        PrintFittedPieces(BesideX, y, text.split(u' '), colour, TextSize, Bold,
                          PictureTextLimit() - int(DrawOffsetX),
                          {.size = SmallestFittedSize, .step = 8});
    });
}

// The turn that brings the principal angle into the number's quadrant, as the working writes it.
QString QuadrantTurn(float r, float j) {
    if (r < 0 && j < 0) {
        return "- 180" + DegreeSign;
    }
    return r < 0 ? "+ 180" + DegreeSign : QString();
}

// The three phasors of an arithmetic page share this much length.
constexpr double SharedLength = 300;

// A phasor of an arithmetic page: its amplitude, its angle in degrees and its real part as its
// label writes it at the tip.
struct SharedPhasor {
    float amplitude;
    float angle;
    QString real;
};

// The scale that makes the three amplitudes share the length, or the smaller one at which every
// phasor stays inside the picture (a long one beside two short ones would pass its edge) and one
// pointing right ends, with the label at its tip, clear of the column of texts; none when they
// are all 0.
float SharedScale(std::initializer_list<SharedPhasor> phasors) {
    double total = 0;
    QMarginsF reach;
    for (const SharedPhasor& phasor : phasors) {
        total += std::abs(double(phasor.amplitude));
        const QPointF tip = PhasorTip(phasor.amplitude, phasor.angle);
        if (std::isfinite(tip.x()) && std::isfinite(tip.y())) {
            reach = QMarginsF(std::max(reach.left(), -tip.x()), std::max(reach.top(), tip.y()),
                              std::max(reach.right(), tip.x()), std::max(reach.bottom(), -tip.y()));
        }
    }
    if (total == 0) {
        return 0;
    }
    // A tip's place is rounded to whole units.
    constexpr double Rounding = 1;
    double scale = ScaleInsidePicture(SharedLength / total, QPointF(OriginX, OriginY), reach,
                                      QMarginsF(Rounding, Rounding, Rounding, Rounding));
    // The real part's label starts 2 right of the tip.
    constexpr double LabelAfterTip = 2;
    constexpr double ColumnGap = 10;
    // The imaginary part's label stands under the height of the tip: a phasor pointing down ends,
    // with that label and its arrowhead, above the rules under the figure.
    SetTextFont(TextSize, false);
    const double labelHeight = CurrentSurface().textHeight() / DrawStretchY;
    // A rule written as a stacked fraction reaches above its row, its numerator standing up to a
    // line higher.
    const double rulesTop = RulesTop - labelHeight;
    const double roomBelow = rulesTop - OriginY - labelHeight - Rounding;
    for (const SharedPhasor& phasor : phasors) {
        const QPointF tip = PhasorTip(phasor.amplitude, phasor.angle);
        if (std::isfinite(tip.x()) && tip.x() > 0) {
            const double label = MeasureText(PhasorLabel(phasor.real), TextSize, false);
            const double room = BesideX - ColumnGap - OriginX - LabelAfterTip - label;
            scale = std::min(scale, std::max(room, 0.0) / tip.x());
        }
        if (std::isfinite(tip.y()) && tip.y() < 0) {
            scale = std::min(scale, std::max(roomBelow, 0.0) / -tip.y());
        }
    }
    return float(scale);
}

// A double as a single; one beyond single precision becomes an infinity (never a converted
// overflow).
float Single(double value) {
    constexpr double Largest = std::numeric_limits<float>::max();
    if (std::abs(value) > Largest) {
        return value > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    }
    return float(value);
}

// The angle in degrees whose tangent is rise / run, arctan(rise / run), worked in double.
double PhaseDegrees(double rise, double run) {
    return std::atan(rise / run) * 180 / std::numbers::pi;
}

// The phase in degrees of a typed r + jj, as a phasor is drawn at it.
float TypedPhase(float r, float j) {
    return float(ComplexNumbers::PhaseOf(DecimalValue(r), DecimalValue(j)).angle);
}

// The amplitude of r + jj, worked in double from the decimals the parts stand for.
double Amplitude(double r, double j) {
    return std::hypot(r, j);
}
double Amplitude(float r, float j) {
    return Amplitude(DecimalValue(r), DecimalValue(j));
}

// The rectangular parts of a polar number, worked in double from its amplitude and phase in
// degrees (the decimals typed, or a result worked from them): the cosine and sine of the phase,
// and the parts as texts, plain and imaginary.
struct PolarParts {
    PolarParts(double amplitude, double phase)
        : cosine(CosineOfDegrees(phase)), sine(SineOfDegrees(phase)),
          real(Plain(amplitude * cosine)), imaginary(Imaginary(amplitude * sine)) {}
    double cosine;
    double sine;
    QString real;
    QString imaginary;
};

void DottedRule(int y) {
    RESUME_NEXT(DrawLine(2, 400, y, 0, 175, 0, 8, ""));
}

// The working of the RC series page is drawn this many pixels high at the base size.
constexpr int SeriesWorkingHeight = 234;

bool Fits(std::initializer_list<float> values) {
    for (const float value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// A quantity by its formatter, or "too large" for one it cannot hold: a single for a typed value,
// a double for a worked one.
template <typename Number> QString Shown(Number value, QString (*format)(Number)) {
    return std::isfinite(value) ? format(value) : TooLargeResult;
}

// A quantity in the working, worked in double: its plain number from the double's own decimal.
QString Number(double value) {
    return std::isfinite(value) ? FormatValueDouble(value) : TooLargeResult;
}

// A typed quantity in the working: every digit typed.
QString TypedNumber(float value) {
    return Shown(value, FormatTyped);
}

// Whether the value, rounded half away from zero to the last place of the number text shown
// ("84.55", "(-3)", "5.261878E-05"), is that number. A value within a few units of its last
// double places of a half is taken as the half it stands for.
bool RoundsTo(double value, const QString& shown) {
    QString digits = shown;
    digits.remove(u'(').remove(u')');
    int exponent = 0;
    if (const qsizetype e = digits.indexOf(u'E'); e >= 0) {
        exponent = digits.mid(e + 1).toInt();
        digits.truncate(e);
    }
    const qsizetype point = digits.indexOf(u'.');
    const int places = (point < 0 ? 0 : int(digits.size() - point - 1)) - exponent;
    const double scale = std::pow(10.0, places);
    const double scaled = std::fabs(value) * scale;
    constexpr double DoublePlaces = 1e-12; // a few units of a double's last places
    const double rounded = std::copysign(std::floor(scaled + 0.5 + DoublePlaces * scaled), value);
    return rounded == std::round(ShownNumber(shown) * scale);
}

// A worked quantity (a reactance, an impedance, a current: never negative) with every figure a
// double holds right, fifteen, and no padding zero: "70.9644827928756".
QString AllFigures(double value) {
    constexpr int DoubleFigures = 15;
    constexpr double ExponentFormFrom = 1e15;
    if (!std::isfinite(value) || std::fabs(value) >= ExponentFormFrom) {
        return Number(value);
    }
    const double magnitude = std::fabs(value);
    const int wholeFigures = magnitude < 1 ? 0 : int(std::floor(std::log10(magnitude))) + 1;
    return DecimalText(value, 0, DoubleFigures - wholeFigures);
}

// A worked value of a working line, as Number writes it where the line then holds (holds is true
// of the value as written), else with the figures the line needs, and with all fifteen where no
// fewer make it hold.
QString WorkedFigures(double value, const std::function<bool(double written)>& holds) {
    const QString number = Number(value);
    if (holds(ShownNumber(number))) {
        return number;
    }
    const QString figures = FiguresFor(value, FormatValueDouble, holds);
    return holds(ShownNumber(figures)) ? figures : AllFigures(value);
}

// The same where the line then gives the result shown; result works the line from the value
// written.
QString WorkedFigures(double value, const QString& shownResult,
                      const std::function<double(double written)>& result) {
    return WorkedFigures(value,
                         [&](double written) { return RoundsTo(result(written), shownResult); });
}

// A worked value a working line works with, and the line's result.
struct WorkedStep {
    QString value;
    QString result; // in its base unit and, where the page writes it in another, converted
};

// How a result is stated in its base unit, then converted: StatedCurrent and its kin.
using Statement = StatedMeasure (*)(double);

// The value with the figures the result needs (WorkedFigures) and the result as worked, stated
// in its unit; where no text of the value within a double's fifteen figures gives that result
// (itself of fifteen figures), the result worked from the value as written, so that the line
// holds as shown.
WorkedStep Step(double value, double result, const std::function<double(double written)>& work,
                Statement state) {
    const StatedMeasure stated = state(result);
    const QString& resultFigure = stated.figure;
    const QString valueText = WorkedFigures(value, resultFigure, work);
    const double fromWritten = work(ShownNumber(valueText));
    return {valueText,
            RoundsTo(fromWritten, resultFigure) ? stated.working : state(fromWritten).working};
}

// The text after a root sign or a stacked fraction starts this far after its end.
constexpr int FollowingGap = 10;

// The working's impedance row of the circuit pages: the root of the two squares, then the
// impedance as stated.
void WorkImpedance(const QString& label, bool equals, const QString& first, const QString& second,
                   const QString& result) {
    SkipFailure([&] {
        std::int16_t plain = False;
        PrintSquareRoot(10, 55, TextSize, label, 9, equals ? True : False,
                        first + Squared + " + " + second + Squared, plain);
        PrintTextWidth(RightOfLast(FollowingGap), 55, " = " + result, 9, TextSize, NotBold);
    });
}

// A component's voltage beside the circuit: a dimension rising from (x, y) with an arrowhead at
// its top and its label centred on it, or starting at it where, centred, the label would meet a
// text written before (a long value of the component).
void DrawComponentVoltage(int x, int y, float length, std::int32_t colour, const QString& text) {
    // The label's top stands this far above the gap's foot.
    constexpr float LabelAboveGap = 13;
    const float top = y - (length + LabelAboveGap);
    const QPointF centred(x - MeasureText(text, TextSize, false) / 2.0, top);
    const bool clear =
        FirstPlaceClearOfTexts({centred, QPointF(x, top)}, text, TextSize, false) == centred;
    DrawVerticalDimension(x, y, length, colour, clear ? True : False, text, False, True);
}

// The working's current row of the circuit pages: I = V / Z, Z as the line writes it.
void WorkCurrent(int y, float voltage, double impedance) {
    const double volts = DecimalValue(voltage);
    const WorkedStep current = Step(
        impedance, volts / impedance, [&](double written) { return volts / written; },
        StatedCurrent);
    DrawFormula(10, y, TextSize, 9, NotBold, "I", TypedNumber(voltage), current.value,
                " = " + current.result);
}
} // namespace

void ComplexNumbers::DrawPolarToRectangular() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(DrawComplexAxes());
    const QString amplitude = TypedPlain(PolarAmplitude);
    PrintBeside(60, "Polar Amplitude = " + amplitude, 1);
    const QString phaseAngle = FormatAngleTyped(PhaseAngle);
    PrintBeside(80, "Phase Angle = " + phaseAngle, 9);
    RESUME_NEXT(DrawPolarForm(400, 100, amplitude, phaseAngle, 6, True));

    const double amplitudeValue = DecimalValue(PolarAmplitude);
    const PolarParts parts(amplitudeValue, DecimalValue(PhaseAngle));
    const QString& realText = parts.real;
    const QString& imaginaryText = parts.imaginary;
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, ScaleFor(PhasorLength, PolarAmplitude), PolarAmplitude,
                           PhaseAngle, realText, imaginaryText, 1));
    Print(280, 240, "Rectangular form = " + realText + Blank + imaginaryText, 12, Bold);
    Print(-20, 270, "r = Polar Amplitude" + TimesSign + "Cos " + AngleSign, 2, Bold);
    Print(-20, 290, "j = Polar Amplitude" + TimesSign + "Sin " + AngleSign, 5, Bold);

    beginWorking();
    const QString v = FormatTyped(PolarAmplitude);
    // The cosine and sine with the figures the parts need: 2.675 × 0.9989 = 2.67, never 2.675 × 1.
    const QString cosine = FiguresFor(parts.cosine, FormatValueDouble, [&](double written) {
        return Plain(written * amplitudeValue) == realText;
    });
    const QString sine = FiguresFor(parts.sine, FormatValueDouble, [&](double written) {
        return Imaginary(written * amplitudeValue) == imaginaryText;
    });
    Print(10, 15, "r = V * Cos " + AngleSign + " = " + v + TimesSign + cosine + " = " + realText, 9,
          NotBold);
    Print(10, 45,
          "j = V" + TimesSign + "Sin " + AngleSign + " = " + v + TimesSign + sine + " = " +
              imaginaryText,
          9, NotBold);
    Print(10, 70, "= " + realText + Blank + imaginaryText, 9, NotBold);
}

void ComplexNumbers::DrawRectangularToPolar() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(DrawComplexAxes());
    const QString realText = TypedPlain(RealPart);
    const QString imaginaryText = TypedImaginary(ImaginaryPart);
    PrintBeside(60, "Real No. = " + realText, 9);
    PrintBeside(80, "Imaginary No. = " + imaginaryText, 12);
    PrintBeside(100, "Rectangular form. = " + realText + Blank + imaginaryText, 8);
    RESUME_NEXT(DrawLine(2, 400, 116, 0, 175, 0, 8, ""));

    const Phase phase = PhaseOf(DecimalValue(RealPart), DecimalValue(ImaginaryPart));
    const QString angle = FormatAngleDouble(phase.angle);
    const double m = Amplitude(RealPart, ImaginaryPart);
    const QString amplitude = Plain(m);
    PrintBeside(120, "Amplitude = " + amplitude, 1);
    PrintBeside(140, "Phase Angle = " + angle, 6);
    RESUME_NEXT(DrawPolarForm(400, 160, amplitude, angle, 4, True));
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, ScaleFor(PhasorLength, Single(m)), Single(m),
                           float(phase.angle), realText, imaginaryText, 1));

    Print(300, 285, "Note. Angles are calculated from +r as 0" + DegreeSign, 0, Bold);
    Print(-20, 200, PlusMinus + "r = Real Number.", 9, Bold);
    Print(-20, 225, PlusMinus + "j = Imaginary Number.", 12, Bold);
    std::int16_t bold = True;
    RESUME_NEXT(PrintSquareRoot(-20, 260, TextSize, "Amplitude ", 1, True,
                                "r" + Squared + " + j" + Squared, bold));
    const QString turn = QuadrantTurn(RealPart, ImaginaryPart);
    SkipFailure([&] {
        const std::int16_t end =
            PrintFractionAt(-20, 290, TextSize, RiseLabel, 6, false, "j", "r", Bold);
        if (!turn.isEmpty()) {
            PrintTextWidth(end + 10, 290, turn, 6, TextSize, Bold);
        }
    });

    beginWorking();
    const QString r2 = FormatTyped(RealPart);
    const QString j2 = FormatTyped(ImaginaryPart);
    SkipFailure([&] {
        std::int16_t plain = False;
        PrintSquareRoot(10, 25, TextSize, "Amplitude ", 9, True,
                        r2 + Squared + " + " + j2 + Squared, plain);
        PrintTextWidth(RightOfLast(10), 25, "= " + amplitude, 9, TextSize, NotBold);
    });
    // j / r does not exist on the j axis: the angle is then the axis's own.
    QString rise = " = " + FormatAngleDouble(phase.principal);
    if (RealPart == 0) {
        const QString onAxis = "; on the j axis " + AngleSign + " = " + angle;
        rise = " = " + UndefinedResult + (ImaginaryPart == 0 ? QString() : onAxis);
    } else if (RealPart < 0) {
        rise += Blank + turn + (ImaginaryPart < 0 ? QString() : " = " + angle);
    }
    SkipFailure([&] {
        const std::int16_t end =
            PrintFractionAt(10, 55, TextSize, RiseLabel, 9, false, j2, r2, NotBold);
        PrintTextWidth(end + 10, 55, rise, 9, TextSize, NotBold);
    });
    RESUME_NEXT(DrawPolarForm(10, 90, amplitude, angle, 9, False));
}

struct ComplexNumbers::RectangularOperation {
    double (*combine)(double, double);
    QString operatorText; // between the parts in the working
    std::int16_t firstColour;
    std::int16_t secondColour;
    std::int16_t resultColour; // the result's texts, phasor and rules
    std::int32_t polarColour;  // the picture's polar form of the result
    QString realRule;
    QString imaginaryRule;
};

struct ComplexNumbers::PolarOperation {
    double (*amplitude)(const ExactDecimal&, const ExactDecimal&);
    double (*phase)(double, double);
    QString operatorText; // between the phases in the working
    std::int16_t aColour;
    std::int32_t aPhaseColour;
    std::int16_t bColour;
    std::int32_t bPhaseColour;
    std::int16_t resultColour; // the result's amplitude, rectangular form and phasor
    std::int32_t resultPhaseColour;
    bool fractions; // the amplitude rule and its working as stacked fractions
    std::int32_t amplitudeRuleColour;
    QString phaseRule;
    std::int32_t phaseRuleColour;
};

void ComplexNumbers::DrawRectangularAddition() {
    static const RectangularOperation addition{
        [](double a, double b) { return a + b; },
        " + ",
        2,
        1,
        6,
        12,
        "Resultant real value = 1st real No. + 2nd real No.",
        "Resultant imaginary value = 1st imaginary No. + 2nd imaginary No."};
    DrawRectangularArithmetic(addition);
}

void ComplexNumbers::DrawRectangularSubtraction() {
    static const RectangularOperation subtraction{
        [](double a, double b) { return a - b; },
        " - ",
        4,
        12,
        2,
        2,
        "Resultant real value = 1st real No - 2nd real No.",
        "Resultant imaginary value = 1st imaginary No - 2nd imaginary No."};
    DrawRectangularArithmetic(subtraction);
}

void ComplexNumbers::DrawRectangularArithmetic(const RectangularOperation& operation) {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(DrawComplexAxes());
    // One number's block of texts from the top y, and the rule under it.
    const auto printNumber = [](int top, const QString& ordinal, const QString& real,
                                const QString& imaginary, std::int16_t colour) {
        PrintBeside(top, ordinal + " Real No. = " + real, colour);
        PrintBeside(top + 20, ordinal + " Imaginary No. = " + imaginary, colour);
        PrintBeside(top + 40, ordinal + " Rectangular No. = " + real + Blank + imaginary, colour);
        DottedRule(top + 56);
    };
    const QString r1 = TypedPlain(FirstReal);
    const QString j1 = TypedImaginary(FirstImaginary);
    printNumber(40, "1st", r1, j1, operation.firstColour);
    const QString r2 = TypedPlain(SecondReal);
    const QString j2 = TypedImaginary(SecondImaginary);
    printNumber(100, "2nd", r2, j2, operation.secondColour);

    const float m1 = Single(Amplitude(FirstReal, FirstImaginary));
    const float m2 = Single(Amplitude(SecondReal, SecondImaginary));
    const double resultReal = operation.combine(DecimalValue(FirstReal), DecimalValue(SecondReal));
    const double resultImaginary =
        operation.combine(DecimalValue(FirstImaginary), DecimalValue(SecondImaginary));
    const double resultAmplitude = Amplitude(resultReal, resultImaginary);
    const float mr = Single(resultAmplitude);
    const float firstAngle = TypedPhase(FirstReal, FirstImaginary);
    const float secondAngle = TypedPhase(SecondReal, SecondImaginary);
    const double resultAngle = PhaseOf(resultReal, resultImaginary).angle;
    const QString realText = Plain(resultReal);
    const QString imaginaryText = Imaginary(resultImaginary);
    const float scale = SharedScale(
        {{m1, firstAngle, r1}, {m2, secondAngle, r2}, {mr, float(resultAngle), realText}});

    RESUME_NEXT(DrawPhasor(OriginX, OriginY, scale, m1, firstAngle, r1, j1, operation.firstColour));
    RESUME_NEXT(
        DrawPhasor(OriginX, OriginY, scale, m2, secondAngle, r2, j2, operation.secondColour));
    const QString amplitude = Plain(resultAmplitude);
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, scale, mr, float(resultAngle), realText, imaginaryText,
                           operation.resultColour));
    PrintBeside(160, "Result = " + realText + Blank + imaginaryText, operation.resultColour);
    RESUME_NEXT(DrawPolarForm(400, 180, amplitude, FormatAngleDouble(resultAngle),
                              operation.polarColour, True));
    Print(-20, RulesTop, operation.realRule, operation.resultColour, Bold);
    Print(-20, SecondRule, operation.imaginaryRule, operation.resultColour, Bold);

    beginWorking();
    Print(10, 25, "Resultant real value = " + r1 + operation.operatorText + r2 + " = " + realText,
          9, NotBold);
    Print(10, 50,
          "Resultant imaginary value = " + j1 + operation.operatorText + j2 + " = " + imaginaryText,
          9, NotBold);
    Print(10, 75, "Rectangular Result = " + realText + Blank + imaginaryText, 9, NotBold);
    RESUME_NEXT(DrawPolarForm(10, 100, amplitude, FormatAngleDouble(resultAngle), 9, False));
}

void ComplexNumbers::DrawComplexMultiplication() {
    static const PolarOperation multiplication{
        [](const ExactDecimal& a, const ExactDecimal& b) { return (a * b).value(); },
        [](double a, double b) { return a + b; },
        " + ",
        1,
        9,
        4,
        2,
        12,
        5,
        false,
        12,
        "Resultant Phase = Phase Angle A + Phase Angle B",
        5};
    DrawPolarArithmetic(multiplication);
}

void ComplexNumbers::DrawComplexDivision() {
    static const PolarOperation division{[](const ExactDecimal& a, const ExactDecimal& b) {
                                             // By 0 the quotient is "too large", as in double.
                                             return b.isZero() ? a.value() / 0.0
                                                               : ExactDecimal::Quotient(a, b);
                                         },
                                         [](double a, double b) { return a - b; },
                                         " - ",
                                         9,
                                         1,
                                         2,
                                         4,
                                         5,
                                         12,
                                         true,
                                         5,
                                         "Resultant Phase = Phase Angle A - Phase Angle B",
                                         12};
    DrawPolarArithmetic(division);
}

void ComplexNumbers::DrawPolarArithmetic(const PolarOperation& operation) {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(DrawComplexAxes());
    const double resultAmplitudeValue =
        operation.amplitude(ExactDecimal::Of(AmplitudeA), ExactDecimal::Of(AmplitudeB));
    const double resultPhaseValue = operation.phase(DecimalValue(PhaseA), DecimalValue(PhaseB));
    const float resultAmplitude = Single(resultAmplitudeValue);
    const float resultPhase = Single(resultPhaseValue);
    const PolarParts partsA(DecimalValue(AmplitudeA), DecimalValue(PhaseA));
    const PolarParts partsB(DecimalValue(AmplitudeB), DecimalValue(PhaseB));
    const PolarParts result(resultAmplitudeValue, resultPhaseValue);
    const float scale = SharedScale({{AmplitudeA, PhaseA, partsA.real},
                                     {AmplitudeB, PhaseB, partsB.real},
                                     {resultAmplitude, resultPhase, result.real}});

    // One polar number's block of texts, from the top y, its phasor and the rule under it.
    const auto drawNumber = [scale](int top, const QString& name, float amplitude, float phase,
                                    const PolarParts& parts, std::int16_t colour,
                                    std::int32_t phaseColour) {
        const QString amplitudeText = TypedPlain(amplitude);
        PrintBeside(top, "Polar Amplitude " + name + " = " + amplitudeText, colour);
        const QString phaseText = FormatAngleTyped(phase);
        PrintBeside(top + 20, "Phase Angle " + name + " = " + phaseText, phaseColour);
        RESUME_NEXT(DrawPolarForm(400, ToInt16(top + 40), amplitudeText, phaseText, 6, True));
        PrintBeside(top + 60, "Rectangular form " + parts.real + parts.imaginary, colour);
        RESUME_NEXT(DrawPhasor(OriginX, OriginY, scale, amplitude, phase, parts.real,
                               parts.imaginary, colour));
        DottedRule(top + 76);
    };
    drawNumber(20, "A", AmplitudeA, PhaseA, partsA, operation.aColour, operation.aPhaseColour);
    drawNumber(100, "B", AmplitudeB, PhaseB, partsB, operation.bColour, operation.bPhaseColour);

    const QString amplitude = Plain(resultAmplitudeValue);
    const QString phase = FormatAngleDouble(resultPhaseValue);
    PrintBeside(180, "Resultant Amplitude = " + amplitude, operation.resultColour);
    PrintBeside(200, "Resultant Phase = " + phase, operation.resultPhaseColour);
    RESUME_NEXT(DrawPolarForm(400, 220, amplitude, phase, 6, True));
    PrintBeside(240, "Rectangular form " + result.real + result.imaginary, operation.resultColour);
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, scale, resultAmplitude, resultPhase, result.real,
                           result.imaginary, operation.resultColour));
    const QString amplitudeA = TypedPlain(AmplitudeA);
    const QString amplitudeB = TypedPlain(AmplitudeB);
    if (operation.fractions) {
        RESUME_NEXT(PrintFractionAt(-20, RulesTop, TextSize, "Resultant Amplitude",
                                    operation.amplitudeRuleColour, true, "Polar Amplitude A",
                                    "Polar Amplitude B", Bold));
    } else {
        Print(-20, RulesTop,
              "Resultant Amplitude = Polar Amplitude A" + TimesSign + "Polar Amplitude B",
              operation.amplitudeRuleColour, Bold);
    }
    Print(-20, SecondRule, operation.phaseRule, operation.phaseRuleColour, Bold);

    beginWorking();
    if (operation.fractions) {
        SkipFailure([&] {
            const std::int16_t end = PrintFractionAt(10, 25, TextSize, "Resultant Amplitude", 9,
                                                     true, amplitudeA, amplitudeB, NotBold);
            PrintTextWidth(end + 10, 25, " = " + amplitude, 9, TextSize, NotBold);
        });
    } else {
        Print(10, 25,
              "Resultant Amplitude = " + amplitudeA + TimesSign + amplitudeB + " = " + amplitude, 9,
              NotBold);
    }
    Print(10, 50,
          "Resultant Phase = " + TypedPlain(PhaseA) + operation.operatorText + TypedPlain(PhaseB) +
              " = " + phase,
          9, NotBold);
    RESUME_NEXT(DrawPolarForm(10, 75, amplitude, phase, 9, False));
}

void ComplexNumbers::DrawCircuitPlane() {
    RESUME_NEXT(DrawLine(0, 325, 220, 0, 210, 0, Black, ""));
    RESUME_NEXT(DrawLine(0, 430, 140, 0, 0, 160, Black, ""));
    Print(430, 125, "+j", Black, Bold);
    Print(430, 300, "-j", Black, Bold);
    Print(315, 210, "-r", Black, Bold);
    Print(535, 210, "+r", Black, Bold);
    Print(490, 130, "Rectangular", Black, NotBold);
    Print(490, 140, "form.", Black, NotBold);
}

void ComplexNumbers::DrawRCSeries() {
    // Worked in double from the decimals typed, each shown as a single.
    const double resistance = DecimalValue(ResistorR);
    const double reactanceValue =
        1.0 / (2.0 * std::numbers::pi * DecimalValue(FrequencyF) * DecimalValue(CapacitorC));
    const double impedanceValue = std::hypot(reactanceValue, resistance);
    const double currentValue = DecimalValue(AppliedVoltage) / impedanceValue;
    const double resistorVoltage = currentValue * resistance;
    const double capacitorVoltage = reactanceValue * currentValue;
    // The drawing's lengths are worked from singles; every text is written from the doubles.
    const float reactance = Single(reactanceValue);
    const float impedance = Single(impedanceValue);
    const float current = Single(currentValue);
    const double phaseValue = PhaseDegrees(reactanceValue, resistance);
    const float phase = Single(phaseValue);

    setWorkingHeight(SeriesWorkingHeight);
    RESUME_NEXT(DrawCommands(80, 30, "c0 r100 bd102 l100"));
    RESUME_NEXT(DrawDot(80, 30, 3));
    RESUME_NEXT(DrawDot(80, 132, 3));
    RESUME_NEXT(DrawVerticalDimension(
        80, 130, 41, 3, True, "V = " + Shown(AppliedVoltage, FormatVoltageTyped), False, True));
    RESUME_NEXT(DrawCommands(182, 30, "C6 R85 BD50 L85 C12 BD5 R85 BD47 L85"));
    RESUME_NEXT(DrawVerticalResistor(180, 30, "", 6, ResistorR));
    RESUME_NEXT(DrawVerticalCapacitor(180, 76, "", 12, CapacitorC));
    PrintBeside(30, "Frequency = " + Shown(FrequencyF, FormatFrequencyTyped), 2);
    PrintBeside(45, "Xc = " + Shown(reactanceValue, FormatResistanceDouble), 12);
    PrintBeside(60, "Impedance Z = " + Shown(impedanceValue, FormatResistanceDouble), 5);
    RESUME_NEXT(DrawHorizontalDimension(70, 20, 50, 8, Shown(currentValue, FormatCurrentDouble),
                                        False, True));
    RESUME_NEXT(DrawComponentVoltage(271, 80, 18, 6, Shown(resistorVoltage, FormatVoltageDouble)));
    RESUME_NEXT(
        DrawComponentVoltage(271, 132, 16, 12, Shown(capacitorVoltage, FormatVoltageDouble)));
    PrintBeside(75, "Phase Angle " + Shown(-phaseValue, FormatAngleDouble), 1);

    // The voltage triangle: its sides keep the proportions of R and Xc and add up to 150 units.
    if (Fits({reactance})) {
        const double k = 150 / (std::abs(double(reactance)) + std::abs(double(ResistorR)));
        const float w = float(k * ResistorR);
        const float h = float(k * reactance / DrawStretchY);
        RESUME_NEXT(DrawLine(0, 160 + w, 150 + h, 0, 0, -h, 12, ""));
        RESUME_NEXT(
            PrintTextWidth(ToInt16(165 + w), ToInt16(145 + h / 2), "-jVc", 12, TextSize, Bold));
        RESUME_NEXT(DrawLine(0, 160, 150, 0, w, 0, 6, ""));
        RESUME_NEXT(PrintTextWidth(ToInt16(160 + w / 2), 138, "Vr", 6, TextSize, Bold));
        RESUME_NEXT(DrawLine(0, 160, 150, 0, w, h, 3, ""));
        RESUME_NEXT(
            PrintTextWidth(ToInt16(160 + w / 2), ToInt16(153 + h / 2), "V", 3, TextSize, Bold));
    }
    Print(150, 150, AngleSign, 1, Bold);
    RESUME_NEXT(DrawPolarForm(200, 270, Shown(AppliedVoltage, FormatVoltageTyped),
                              Shown(-phaseValue, FormatAngleDouble), 3, True));
    RESUME_NEXT(DrawCircuitPlane());
    if (Fits({impedance, current})) {
        RESUME_NEXT(DrawPhasor(430, 220, ScaleFor(PhasorLength, impedance), impedance, -phase,
                               Shown(resistorVoltage, FormatVoltageDouble),
                               Shown(capacitorVoltage, FormatVoltageDouble), 3));
    }
    RESUME_NEXT(PrintFractionAt(-20, 180, TextSize, "Xc", 12, true, "1",
                                "2" + TimesSign + "pi" + TimesSign + "F" + TimesSign + "C", Bold));
    std::int16_t bold = True;
    RESUME_NEXT(PrintSquareRoot(-20, 210, TextSize, "Z", 5, True,
                                "Xc " + Squared + " + R " + Squared, bold));
    RESUME_NEXT(PrintFractionAt(-20, 240, TextSize, RiseLabel, 1, false, "Xc", "R", Bold));
    RESUME_NEXT(PrintFractionAt(-20, 270, TextSize, "I", 8, true, "V", "Z", Bold));
    SkipFailure([&] {
        const std::int16_t width =
            PrintTextWidth(-20, 295, "Vr = I" + TimesSign + "R", 6, TextSize, Bold);
        PrintTextWidth(-20 + width + 20, 295, "Vc = I" + TimesSign + "Xc", 12, TextSize, Bold);
    });

    beginWorking();
    DrawFormula(10, 25, TextSize, 9, NotBold, "Xc", "1",
                "2" + TimesSign + PiSign + TimesSign + TypedNumber(FrequencyF) + TimesSign +
                    TypedNumber(CapacitorC),
                " = " + StatedResistance(reactanceValue).working);
    // Each line shows a worked value it works with (Xc, Z, I) with the figures its result needs.
    const WorkedStep impedanceStep = Step(
        reactanceValue, impedanceValue,
        [&](double written) { return std::hypot(written, resistance); }, StatedResistance);
    WorkImpedance("Z = ", false, impedanceStep.value, TypedNumber(ResistorR), impedanceStep.result);
    SkipFailure([&] {
        const std::int16_t width = PrintTextWidth(10, 85, AngleSign + " = ", 9, TextSize, NotBold);
        const QString angle = Shown(-phaseValue, FormatAngleDouble);
        const QString reactanceForAngle = WorkedFigures(reactanceValue, [&](double written) {
            return FormatAngleDouble(-PhaseDegrees(written, resistance)) == angle;
        });
        const std::int16_t end =
            PrintFractionAt(ToInt16(10 + width + FollowingGap), 85, TextSize, "-(tansup(-1)", 9,
                            false, reactanceForAngle, TypedNumber(ResistorR), NotBold);
        PrintTextWidth(end + FollowingGap, 85, " ) = " + angle, 9, TextSize, NotBold);
    });
    WorkCurrent(115, AppliedVoltage, impedanceValue);
    const WorkedStep vr = Step(
        currentValue, resistorVoltage, [&](double written) { return written * resistance; },
        StatedVoltage);
    Print(10, 145, "Vr = " + vr.value + TimesSign + TypedNumber(ResistorR) + " = " + vr.result, 9,
          NotBold);
    // Vc = I × Xc: the current with the figures the true reactance needs, then the reactance
    // with those the current so written needs.
    const QString currentForVc =
        WorkedFigures(currentValue, StatedVoltage(capacitorVoltage).figure,
                      [&](double written) { return written * reactanceValue; });
    const WorkedStep vc = Step(
        reactanceValue, capacitorVoltage,
        [&](double written) { return ShownNumber(currentForVc) * written; }, StatedVoltage);
    Print(10, 180, "Vc = " + currentForVc + TimesSign + vc.value + " = " + vc.result, 9, NotBold);
}

void ComplexNumbers::DrawCircuitValues() {
    const float x = ImaginaryPart;
    const float reactance = std::abs(x);
    const bool inductive = x >= 0;
    // Worked in double from the decimals typed, each shown as a single.
    const double reactanceValue = DecimalValue(reactance);
    const double twoPiF = 2.0 * std::numbers::pi * DecimalValue(FrequencyF);
    const double capacitanceValue = 1.0 / (twoPiF * reactanceValue);
    const double inductanceValue = reactanceValue / twoPiF;
    CapacitorC = Single(capacitanceValue);
    const double impedanceValue = std::hypot(DecimalValue(RealPart), reactanceValue);
    // The drawing's lengths are worked from a single; every text is written from the doubles.
    const float impedance = Single(impedanceValue);
    const double currentValue = DecimalValue(AppliedVoltage) / impedanceValue;
    const double angleValue = PhaseDegrees(DecimalValue(x), DecimalValue(RealPart));
    const float angle = Single(angleValue);
    const QString re = TypedPlain(RealPart);
    const QString im = TypedImaginary(x);

    setWorkingHeight(WorkingHeight);
    Print(-20, 100, "Rectangular form " + re + im, 8, Bold);
    RESUME_NEXT(DrawResistor(200, 50, "", 9, RealPart));
    if (inductive) {
        QString name;
        RESUME_NEXT(DrawInductor(285, 50, name, 5, inductanceValue));
    } else {
        RESUME_NEXT(DrawCapacitor(297, 50, "", 5, capacitanceValue, True));
    }
    RESUME_NEXT(DrawCommands(180, 100, "c0 u50 r30 br48 r40 br50 r40 d50"));
    RESUME_NEXT(DrawDot(180, 100, 4));
    RESUME_NEXT(DrawDot(388, 100, 4));
    RESUME_NEXT(DrawHorizontalDimension(184, 100, 99, 4,
                                        Shown(AppliedVoltage, FormatVoltageTyped) + " @ " +
                                            Shown(FrequencyF, FormatFrequencyTyped),
                                        True, True));
    RESUME_NEXT(DrawCircuitPlane());
    RESUME_NEXT(DrawPolarForm(
        -20, 130, std::isfinite(impedanceValue) ? ListingText(impedanceValue) : TooLargeResult,
        FormatAngleDouble(angleValue), 3, True));
    if (Fits({impedance})) {
        RESUME_NEXT(
            DrawPhasor(430, 220, ScaleFor(PhasorLength, impedance), impedance, angle, re, im, 8));
    }
    Print(-20, 160, "Resistance R = " + re, 9, Bold);
    const QString reactanceName = inductive ? "XL" : "Xc";
    Print(-20, 180, "Reactance " + reactanceName + " = " + im, 5, Bold);
    if (inductive) {
        DrawFormula(-20, 210, TextSize, 5, Bold, "L", "XL",
                    "2" + TimesSign + "pi" + TimesSign + "f ",
                    " = " + Shown(inductanceValue, FormatInductanceDouble));
    } else {
        DrawFormula(-20, 210, TextSize, 5, Bold, "C", "1",
                    "2" + TimesSign + "pi" + TimesSign + "f" + TimesSign + "Xc",
                    " = " + Shown(capacitanceValue, FormatCapacitanceDouble));
    }
    SkipFailure([&] {
        std::int16_t bold = True;
        PrintSquareRoot(-20, 250, TextSize, "Z", 12, True,
                        "R" + Squared + " + " + reactanceName + Squared, bold);
        // The root sign leaves the pen at a picture position.
        PrintTextWidth(ToInt16(RightOfLast(FollowingGap) - DrawOffsetX), 250,
                       " = " + Shown(impedanceValue, FormatResistanceDouble), 12, TextSize, Bold);
    });
    DrawFormula(-20, 280, TextSize, 1, Bold, "I", "V", "Z",
                " = " + Shown(currentValue, FormatCurrentDouble));

    beginWorking();
    const QString twoPiFText = "2" + TimesSign + PiSign + TimesSign + TypedNumber(FrequencyF);
    const QString reactanceText = TypedNumber(reactance);
    if (inductive) {
        DrawFormula(10, 25, TextSize, 9, NotBold, "L", reactanceText, twoPiFText,
                    " = " + StatedInductance(inductanceValue).working);
    } else {
        DrawFormula(10, 25, TextSize, 9, NotBold, "C", "1", twoPiFText + TimesSign + reactanceText,
                    " = " + StatedCapacitance(capacitanceValue).working);
    }
    WorkImpedance("Z", true, TypedNumber(RealPart), reactanceText,
                  StatedResistance(impedanceValue).working);
    WorkCurrent(85, AppliedVoltage, impedanceValue);
}

} // namespace quorinth
