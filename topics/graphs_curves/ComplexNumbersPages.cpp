// The drawers of the Complex Numbers window.

#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/graphs_curves/CircuitDrawing.h"
#include "topics/graphs_curves/ComplexNumbers.h"

#include <cmath>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;
constexpr int TextSize = 8;

// The working of pages 0 to 5 is drawn this many pixels high at the base size.
constexpr int ArithmeticWorkingHeight = 148;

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

QString Plain(float value) {
    QString text;
    ComplexNumbers::FormatImaginary(value, text, ComplexNumbers::PlainForm);
    return text;
}

QString Imaginary(float value) {
    QString text;
    ComplexNumbers::FormatImaginary(value, text, ComplexNumbers::ImaginaryForm);
    return text;
}

void Print(int x, int y, const QString& text, std::int32_t colour, bool bold) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, TextSize, bold));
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

// The scale that makes the three amplitudes share the length; none when they are all 0.
float SharedScale(float first, float second, float result) {
    const double total =
        std::abs(double(first)) + std::abs(double(second)) + std::abs(double(result));
    return total == 0 ? 0 : float(SharedLength / total);
}

float Amplitude(float r, float j) {
    return float(std::sqrt(double(r) * r + double(j) * j));
}

// The rectangular parts of a polar number as texts, plain and imaginary.
struct PolarParts {
    PolarParts(float amplitude, float phase) {
        const double radians = double(phase) * RadiansPerDegree;
        real = Plain(float(amplitude * std::cos(radians)));
        imaginary = Imaginary(float(amplitude * std::sin(radians)));
    }
    QString real;
    QString imaginary;
};

void DottedRule(int y) {
    RESUME_NEXT(DrawLine(2, 400, y, 0, 175, 0, 8, ""));
}

} // namespace

void ComplexNumbers::DrawPolarToRectangular() {
    RESUME_NEXT(setWorkingHeight(ArithmeticWorkingHeight));
    RESUME_NEXT(DrawComplexAxes());
    const QString amplitude = Plain(PolarAmplitude);
    Print(400, 60, "Polar Amplitude = " + amplitude, 1, Bold);
    Print(400, 80, "Phase Angle = " + FormatAngle(PhaseAngle), 9, Bold);
    RESUME_NEXT(DrawPolarForm(400, 100, amplitude, PhaseAngle, 6, True));

    const PolarParts parts(PolarAmplitude, PhaseAngle);
    const QString& realText = parts.real;
    const QString& imaginaryText = parts.imaginary;
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, ScaleFor(PhasorLength, PolarAmplitude), PolarAmplitude,
                           PhaseAngle, realText, imaginaryText, 1));
    Print(280, 240, "Rectangular form = " + realText + Blank + imaginaryText, 12, Bold);
    Print(-20, 270, "r = Polar Amplitude" + TimesSign + "Cos " + AngleSign, 2, Bold);
    Print(-20, 290, "j = Polar Amplitude" + TimesSign + "Sin " + AngleSign, 5, Bold);

    beginWorking();
    const QString v = FormatRounded(PolarAmplitude);
    const double radians = double(PhaseAngle) * RadiansPerDegree;
    const QString cosine = FormatRounded(float(std::cos(radians)));
    const QString sine = FormatRounded(float(std::sin(radians)));
    Print(10, 15, "r = V * Cos " + AngleSign + " = " + v + TimesSign + cosine + " = " + realText, 9,
          NotBold);
    Print(10, 45,
          "j = V" + TimesSign + "Sin " + AngleSign + " = " + v + TimesSign + sine + " = " +
              imaginaryText,
          9, NotBold);
    Print(10, 70, "= " + realText + Blank + imaginaryText, 9, NotBold);
}

void ComplexNumbers::DrawRectangularToPolar() {
    RESUME_NEXT(setWorkingHeight(ArithmeticWorkingHeight));
    RESUME_NEXT(DrawComplexAxes());
    const QString realText = Plain(RealPart);
    const QString imaginaryText = Imaginary(ImaginaryPart);
    Print(400, 60, "Real No. = " + realText, 9, Bold);
    Print(400, 80, "Imaginary No. = " + imaginaryText, 12, Bold);
    Print(400, 100, "Rectangular form. = " + realText + Blank + imaginaryText, 8, Bold);
    RESUME_NEXT(DrawLine(2, 400, 116, 0, 175, 0, 8, ""));

    const Phase phase = PhaseOf(RealPart, ImaginaryPart);
    const QString angle = FormatAngle(phase.angle);
    const float m =
        float(std::sqrt(double(RealPart) * RealPart + double(ImaginaryPart) * ImaginaryPart));
    const QString amplitude = Plain(m);
    Print(400, 120, "Amplitude = " + amplitude, 1, Bold);
    Print(400, 140, "Phase Angle = " + angle, 6, Bold);
    RESUME_NEXT(DrawPolarForm(400, 160, amplitude, phase.angle, 4, True));
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, ScaleFor(PhasorLength, m), m, phase.angle, realText,
                           imaginaryText, 1));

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
    const QString r2 = FormatRounded(RealPart);
    const QString j2 = FormatRounded(ImaginaryPart);
    SkipFailure([&] {
        std::int16_t plain = False;
        PrintSquareRoot(10, 25, TextSize, "Amplitude ", 9, True,
                        r2 + Squared + " + " + j2 + Squared, plain);
        PrintTextWidth(RightOfLast(10), 25, "= " + amplitude, 9, TextSize, NotBold);
    });
    QString suffix;
    if (RealPart < 0) {
        suffix = Blank + turn + (ImaginaryPart < 0 ? QString() : " = " + angle);
    }
    SkipFailure([&] {
        const std::int16_t end =
            PrintFractionAt(10, 55, TextSize, RiseLabel, 9, false, j2, r2, NotBold);
        PrintTextWidth(end + 10, 55, " = " + FormatAngle(phase.principal) + suffix, 9, TextSize,
                       NotBold);
    });
    RESUME_NEXT(DrawPolarForm(10, 90, amplitude, phase.angle, 9, False));
}

struct ComplexNumbers::RectangularOperation {
    float (*combine)(float, float);
    QString operatorText; // between the parts in the working
    std::int16_t firstColour;
    std::int16_t secondColour;
    std::int16_t resultColour; // the result's texts, phasor and rules
    std::int32_t polarColour;  // the picture's polar form of the result
    QString realRule;
    QString imaginaryRule;
};

struct ComplexNumbers::PolarOperation {
    float (*amplitude)(float, float);
    float (*phase)(float, float);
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
        [](float a, float b) { return a + b; },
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
        [](float a, float b) { return a - b; },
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
    RESUME_NEXT(setWorkingHeight(ArithmeticWorkingHeight));
    RESUME_NEXT(DrawComplexAxes());
    const QString r1 = Plain(FirstReal);
    const QString j1 = Imaginary(FirstImaginary);
    Print(400, 40, "1st Real No. = " + r1, operation.firstColour, Bold);
    Print(400, 60, "1st Imaginary No. = " + j1, operation.firstColour, Bold);
    Print(400, 80, "1st Rectangular No. = " + r1 + Blank + j1, operation.firstColour, Bold);
    DottedRule(96);
    const QString r2 = Plain(SecondReal);
    const QString j2 = Imaginary(SecondImaginary);
    Print(400, 100, "2nd Real No. = " + r2, operation.secondColour, Bold);
    Print(400, 120, "2nd Imaginary No. = " + j2, operation.secondColour, Bold);
    Print(400, 140, "2nd Rectangular No. = " + r2 + Blank + j2, operation.secondColour, Bold);
    DottedRule(156);

    const float m1 = Amplitude(FirstReal, FirstImaginary);
    const float m2 = Amplitude(SecondReal, SecondImaginary);
    const float rr = operation.combine(FirstReal, SecondReal);
    const float rj = operation.combine(FirstImaginary, SecondImaginary);
    const float mr = Amplitude(rr, rj);
    const float scale = SharedScale(m1, m2, mr);

    RESUME_NEXT(DrawPhasor(OriginX, OriginY, scale, m1, PhaseOf(FirstReal, FirstImaginary).angle,
                           r1, j1, operation.firstColour));
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, scale, m2, PhaseOf(SecondReal, SecondImaginary).angle,
                           r2, j2, operation.secondColour));
    const float resultAngle = PhaseOf(rr, rj).angle;
    const QString resultReal = Plain(rr);
    const QString resultImaginary = Imaginary(rj);
    const QString amplitude = Plain(mr);
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, scale, mr, resultAngle, resultReal, resultImaginary,
                           operation.resultColour));
    Print(400, 160, "Result = " + resultReal + Blank + resultImaginary, operation.resultColour,
          Bold);
    RESUME_NEXT(DrawPolarForm(400, 180, amplitude, resultAngle, operation.polarColour, True));
    Print(-20, 280, operation.realRule, operation.resultColour, Bold);
    Print(-20, 300, operation.imaginaryRule, operation.resultColour, Bold);

    beginWorking();
    Print(10, 25, "Resultant real value = " + r1 + operation.operatorText + r2 + " = " + resultReal,
          9, NotBold);
    Print(10, 50,
          "Resultant imaginary value = " + j1 + operation.operatorText + j2 + " = " +
              resultImaginary,
          9, NotBold);
    Print(10, 75, "Rectangular Result = " + resultReal + Blank + resultImaginary, 9, NotBold);
    RESUME_NEXT(DrawPolarForm(10, 100, amplitude, resultAngle, 9, False));
}

void ComplexNumbers::DrawComplexMultiplication() {
    static const PolarOperation multiplication{[](float a, float b) { return a * b; },
                                               [](float a, float b) { return a + b; },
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
    static const PolarOperation division{[](float a, float b) { return a / b; },
                                         [](float a, float b) { return a - b; },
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
    RESUME_NEXT(setWorkingHeight(ArithmeticWorkingHeight));
    RESUME_NEXT(DrawComplexAxes());
    const float resultAmplitude = operation.amplitude(AmplitudeA, AmplitudeB);
    const float resultPhase = operation.phase(PhaseA, PhaseB);
    const float scale = SharedScale(AmplitudeA, AmplitudeB, resultAmplitude);

    // One polar number's block of texts, from the top y, its phasor and the rule under it.
    const auto drawNumber = [scale](int top, const QString& name, float amplitude, float phase,
                                    std::int16_t colour, std::int32_t phaseColour) {
        const QString amplitudeText = Plain(amplitude);
        Print(400, top, "Polar Amplitude " + name + " = " + amplitudeText, colour, Bold);
        Print(400, top + 20, "Phase Angle " + name + " = " + FormatAngle(phase), phaseColour, Bold);
        const PolarParts parts(amplitude, phase);
        RESUME_NEXT(DrawPolarForm(400, ToInt16(top + 40), amplitudeText, phase, 6, True));
        Print(400, top + 60, "Rectangular form " + parts.real + parts.imaginary, colour, Bold);
        RESUME_NEXT(DrawPhasor(OriginX, OriginY, scale, amplitude, phase, parts.real,
                               parts.imaginary, colour));
        DottedRule(top + 76);
    };
    drawNumber(20, "A", AmplitudeA, PhaseA, operation.aColour, operation.aPhaseColour);
    drawNumber(100, "B", AmplitudeB, PhaseB, operation.bColour, operation.bPhaseColour);

    const QString amplitude = Plain(resultAmplitude);
    const QString phase = FormatAngle(resultPhase);
    Print(400, 180, "Resultant Amplitude = " + amplitude, operation.resultColour, Bold);
    Print(400, 200, "Resultant Phase = " + phase, operation.resultPhaseColour, Bold);
    const PolarParts result(resultAmplitude, resultPhase);
    RESUME_NEXT(DrawPolarForm(400, 220, amplitude, resultPhase, 6, True));
    Print(400, 240, "Rectangular form " + result.real + result.imaginary, operation.resultColour,
          Bold);
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, scale, resultAmplitude, resultPhase, result.real,
                           result.imaginary, operation.resultColour));
    const QString amplitudeA = Plain(AmplitudeA);
    const QString amplitudeB = Plain(AmplitudeB);
    if (operation.fractions) {
        RESUME_NEXT(PrintFractionAt(-20, 280, TextSize, "Resultant Amplitude",
                                    operation.amplitudeRuleColour, true, "Polar Amplitude A",
                                    "Polar Amplitude B", Bold));
    } else {
        Print(-20, 280, "Resultant Amplitude = Polar Amplitude A" + TimesSign + "Polar Amplitude B",
              operation.amplitudeRuleColour, Bold);
    }
    Print(-20, 300, operation.phaseRule, operation.phaseRuleColour, Bold);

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
          "Resultant Phase = " + Plain(PhaseA) + operation.operatorText + Plain(PhaseB) + " = " +
              phase,
          9, NotBold);
    RESUME_NEXT(DrawPolarForm(10, 75, amplitude, resultPhase, 9, False));
}

} // namespace quorinth
