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

} // namespace

void ComplexNumbers::DrawPolarToRectangular() {
    RESUME_NEXT(setWorkingHeight(ArithmeticWorkingHeight));
    RESUME_NEXT(DrawComplexAxes());
    const QString amplitude = Plain(PolarAmplitude);
    Print(400, 60, "Polar Amplitude = " + amplitude, 1, Bold);
    Print(400, 80, "Phase Angle = " + FormatAngle(PhaseAngle), 9, Bold);
    RESUME_NEXT(DrawPolarForm(400, 100, amplitude, PhaseAngle, 6, True));

    const double radians = double(PhaseAngle) * RadiansPerDegree;
    const float r = float(PolarAmplitude * std::cos(radians));
    const float j = float(PolarAmplitude * std::sin(radians));
    const QString realText = Plain(r);
    const QString imaginaryText = Imaginary(j);
    RESUME_NEXT(DrawPhasor(OriginX, OriginY, ScaleFor(PhasorLength, PolarAmplitude), PolarAmplitude,
                           PhaseAngle, realText, imaginaryText, 1));
    Print(280, 240, "Rectangular form = " + realText + Blank + imaginaryText, 12, Bold);
    Print(-20, 270, "r = Polar Amplitude" + TimesSign + "Cos " + AngleSign, 2, Bold);
    Print(-20, 290, "j = Polar Amplitude" + TimesSign + "Sin " + AngleSign, 5, Bold);

    beginWorking();
    const QString v = FormatRounded(PolarAmplitude);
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

} // namespace quorinth
