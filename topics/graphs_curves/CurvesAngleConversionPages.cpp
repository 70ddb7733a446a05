#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/graphs_curves/CurvesAngleConversion.h"
#include "topics/graphs_curves/WorkedResultText.h"

#include <array>
#include <cmath>

namespace quorinth {

namespace {

constexpr std::int16_t Dotted = 2;
constexpr std::int16_t DashDot = 3;

// One cycle is drawn as 90 chords, one every 4 degrees, half a unit to the degree.
constexpr int Chords = 90;
constexpr int DegreesPerChord = 4;

// Degrees per radian, as the conversion pages teach it.
constexpr double DegreesPerRadian = 57.3;

enum class Curve { Sine, Cosine, Tangent };

// A value's part of share units, where values adding up to total share them; nothing to scale (a
// total of 0) draws everything flat. The value's part of the total comes first, so a total as
// small as a single holds gives no infinite scale.
float ShareOf(double share, double value, double total) {
    return total != 0 ? float(share * (value / total)) : 0;
}

void PrintPlain(int x, int y, const QString& text, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, 8, NotBold));
}

void PrintBold(int x, int y, const QString& text, std::int32_t colour, int size = 8) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, Bold));
}

// A line from (x, y) by (dx, dy) in the style and colour.
void DrawBy(std::int16_t style, float x, float y, float dx, float dy, std::int32_t colour) {
    RESUME_NEXT(DrawLine(style, x, y, 0, dx, dy, colour, ""));
}

// The degree labels of a cycle: 0 to 360 in steps of 90, each at its point.
void DrawDegreeLabels(const std::array<QPoint, 5>& places) {
    for (int quarter = 0; quarter < 5; ++quarter) {
        const QPoint place = places[std::size_t(quarter)];
        PrintPlain(place.x(), place.y(), QString::number(90 * quarter) + DegreeSign, 9);
    }
}

// One cycle of chords from (x0, y0): the point of chord i is (x0 + 2i, y0 + height(θ)), θ = 4i
// degrees. The first chord takes its own colour.
template <typename Height>
void DrawCycle(float x0, float y0, std::int32_t colour, std::int32_t firstColour, Height height) {
    QPointF previous(x0, y0);
    for (int i = 1; i <= Chords; ++i) {
        const float theta = float(DegreesPerChord * i);
        const QPointF next(x0 + 2 * i, y0 + height(theta));
        RESUME_NEXT(DrawLine(0, previous.x(), previous.y(), True, next.x(), next.y(),
                             i == 1 ? firstColour : colour, ""));
        previous = next;
    }
}

double Function(Curve curve, double degrees) {
    switch (curve) {
    case Curve::Sine:
        return SineOfDegrees(degrees);
    case Curve::Cosine:
        return CosineOfDegrees(degrees);
    default:
        return std::tan(TrueRadians(degrees));
    }
}

QString FunctionName(Curve curve) {
    switch (curve) {
    case Curve::Sine:
        return "Sin";
    case Curve::Cosine:
        return "Cos";
    default:
        return "Tan";
    }
}

// The axes, guide lines and degree labels of the single-curve pages.
void DrawCurveAxes(Curve curve) {
    const bool tangent = curve == Curve::Tangent;
    DrawBy(0, 100, 140, 225, 0, 8);
    PrintPlain(330, 133, "x", 8);
    if (tangent) {
        DrawBy(0, 100, 250, 0, -230, 8);
        PrintPlain(105, 25, "+y", 8);
        PrintPlain(105, 238, "-y", 8);
    } else {
        DrawBy(0, 100, 215, 0, -150, 8);
        PrintPlain(100, 65, "+y", 8);
        PrintPlain(100, 205, "-y", 8);
    }
    const std::int16_t guide = tangent ? Dotted : DashDot;
    DrawBy(guide, 145, 140, 0, -75, 8);
    DrawBy(guide, 190, 65, 0, 150, 8);
    DrawBy(guide, tangent ? 234 : 235, 140, 0, 75, 8);
    DrawBy(guide, 280, 140, 0, 75, 8);
    DrawDegreeLabels(
        {QPoint(102, 140), QPoint(135, 140), QPoint(180, 140), QPoint(225, 128), QPoint(270, 128)});
}

// A length worked in centimetres in the unit its size calls for, first in centimetres where that
// is another, so that the line shows its change of unit: "150.25cm = 1.50m".
QString LengthFromCentimetres(double centimetres) {
    const QString inCentimetres = FormatValueDouble(centimetres) + "cm";
    const QString length = FormatLengthDouble(centimetres);
    return length == inCentimetres ? length : inCentimetres + " = " + length;
}

// The tangent curve's scale: its reading is 10 × tan of the phase angle.
constexpr double TangentScale = 10;

// A curve's value at the phase angle: the function's value, the curve's y there and the reading
// shown in centimetres (the tangent's y is 0.01 × tan, shown as 1000 × y), and the factor the
// function multiplies, the peak or the tangent's scale; worked in double from the decimals typed.
struct CurveReading {
    double function;
    double factor;
    float y;
    double reading;
};

CurveReading ReadCurve(Curve curve, float peak, float phase) {
    const double function = Function(curve, DecimalValue(phase));
    if (curve == Curve::Tangent) {
        return {function, TangentScale, float(function * 0.01), function * TangentScale};
    }
    const double y = function * DecimalValue(peak);
    return {function, DecimalValue(peak), float(y), y};
}

// The explanation under or beside a single curve.
void DrawCurveExplanation(Curve curve) {
    const QString times = " " + Times + " ";
    switch (curve) {
    case Curve::Sine:
        PrintBold(-20, 265, "The sine curve is made up of instantaneous values ", 6);
        PrintBold(-20, 280, "measured through 360" + DegreeSign + " on the x axis.", 6);
        PrintBold(-20, 295,
                  "Instantaneous values of y = Sin(" + AngleSign + ")" + times + "peak amplitude.",
                  2);
        break;
    case Curve::Cosine:
        PrintBold(-20, 265, "Throughout the curve instantaneous values of amplitude ", 3);
        PrintBold(-20, 280, "can be measured from 0 to 360" + DegreeSign + " on the x axis.", 3);
        PrintBold(-20, 295,
                  "Instantaneous values of y = Cos(" + AngleSign + ")" + times + "peak amplitude.",
                  3);
        break;
    case Curve::Tangent:
        PrintBold(320, 255, "The Tan curve is drawn through 360" + DegreeSign + " on the x axis.",
                  5);
        PrintBold(320, 270,
                  "Instantaneous values of y = tan(" + AngleSign + ")" + times + "Y scale.", 5);
        PrintBold(320, 285,
                  "90" + DegreeSign + " and 270" + DegreeSign + " are not allowed as the curve ",
                  5);
        PrintBold(320, 300, "peaks at infinity. Y scale is only a relative value.", 5);
        break;
    }
}

// The sine, cosine or tangent curve read at the phase angle, with its values and explanation.
// The sine and cosine curves are scaled so that peak and reading share 150 or 100 units (a zero
// peak leaves the scale 0 and the curve flat); the tangent curve has a fixed scale of 10 units.
void DrawFunctionCurve(Curve curve, float peak, float phase) {
    const float k = RadiansPerDegree;
    const CurveReading read = ReadCurve(curve, peak, phase);
    const bool tangent = curve == Curve::Tangent;
    DrawCurveAxes(curve);

    const int valueX = curve == Curve::Sine ? 350 : 400;
    const std::array<int, 3> rows = tangent ? std::array{30, 50, 70} : std::array{30, 60, 90};
    PrintBold(valueX, rows[0],
              tangent ? QString("Y Scale = 10") : "Peak amplitude = " + FormatLengthTyped(peak),
              12);
    PrintBold(valueX, rows[1], "angle " + AngleSign + " = " + FormatAngleTyped(phase), 5);
    PrintBold(valueX, rows[2],
              "Amplitude at " + FormatAngleTyped(phase) + " = " + FormatLengthDouble(read.reading),
              2);

    float drawnPeak = 10;
    float drawnReading = float(read.reading);
    if (!tangent) {
        const double share = curve == Curve::Sine ? 150 : 100;
        const double total = std::abs(double(peak)) + std::abs(double(read.y));
        drawnPeak = ShareOf(share, peak, total);
        drawnReading = ShareOf(share, read.y, total);
    }
    switch (curve) {
    case Curve::Sine:
        DrawCycle(100, 140, 12, 12,
                  [&](float theta) { return float(std::sin(-theta * k) * drawnPeak); });
        break;
    case Curve::Cosine:
        // The first chord rises from the axis to the curve's start: drawn in white, then the y
        // axis again over it.
        DrawCycle(100, 140, 1, 15,
                  [&](float theta) { return float(-std::cos(-theta * k) * drawnPeak); });
        DrawBy(0, 100, 215, 0, -150, 8);
        break;
    case Curve::Tangent:
        DrawCycle(100, 140, 12, 12,
                  [&](float theta) { return float(std::tan(-theta * k) * drawnPeak); });
        // The chords through 90 and 270 degrees run off the picture; the box cuts their lower
        // ends off under the figure.
        RESUME_NEXT(DrawLine(0, 100, 280, 0, 150, 75, 15, "BF"));
        break;
    }
    const float markerX = 100 + phase / 2;
    DrawBy(Dotted, markerX, 140, 0, -drawnReading, 2);
    DrawBy(Dotted, markerX, 140 - drawnReading, -phase / 2, 0, 2);
    DrawCurveExplanation(curve);
}

// The working of a single curve: the function at the phase angle times the peak or the tangent's
// scale of 10. The second line shows the factor it multiplies as typed and the function's value
// with the figures the product of the third line needs, so that the line gives that product.
void DrawFunctionWorking(Curve curve, float peak, float phase) {
    const CurveReading read = ReadCurve(curve, peak, phase);
    const QString times = " " + Times + " ";
    const QString factor = curve == Curve::Tangent ? "10" : FormatTyped(peak);
    PrintPlain(10, 15,
               " = " + FunctionName(curve) + "(" + FormatTyped(phase) + ")" + times + factor, 9);
    // The cosine's value is written with two decimals always ("0.50"), the others as FormatValue;
    // the sine's product in centimetres, the others' in the unit their size calls for, first in
    // centimetres where that is another.
    const DoubleFormat functionText =
        curve == Curve::Cosine ? TwoDecimalsDouble : FormatValueDouble;
    const DoubleFormat productText =
        curve == Curve::Sine
            ? DoubleFormat([](double value) { return FormatValueDouble(value) + "cm"; })
            : LengthFromCentimetres;
    const QString result = productText(read.reading);
    const QString function = FiguresFor(read.function, functionText, [&](double written) {
        return productText(written * read.factor) == result;
    });
    PrintPlain(10, 40, " = " + function + times + factor, 9);
    PrintPlain(10, 65, " = " + result, 9);
}

// A circle hatched in the style and colour, with the lines through its centre and the labels of
// its quarters.
void DrawHatchedCircle(FillStyle hatch, std::int32_t hatchColour) {
    SkipFailure([&] {
        PictureBox& surface = CurrentSurface();
        surface.setFillColor(ColourFromNumber(hatchColour));
        surface.setFillStyle(hatch);
    });
    float aspect = 0;
    RESUME_NEXT(DrawCircle(0, 250, 150, 100, 0, 0, 0, aspect));
    RESUME_NEXT(DrawLine(0, 145, 150, True, 355, 150, 0, ""));
    RESUME_NEXT(DrawLine(0, 250, 68, True, 250, 232, 0, ""));
    PrintPlain(360, 140, "0 or 360" + DegreeSign, 0);
    PrintPlain(245, 55, "90" + DegreeSign, 0);
    PrintPlain(120, 140, "180" + DegreeSign, 0);
    PrintPlain(240, 235, "270" + DegreeSign, 0);
}

// The angle as a solid sector counter-clockwise from the 0-degree radius (drawn from 0.00001
// radians), then that radius. An angle of 0 draws no sector, one of 360 or more the whole disc.
void DrawAngleSector(float degrees, std::int32_t colour) {
    SkipFailure([&] {
        PictureBox& surface = CurrentSurface();
        surface.setFillColor(ColourFromNumber(colour));
        surface.setFillStyle(FillStyle::Solid);
        DrawArc(250, 150, 100, colour, 0, degrees * RadiansPerDegree,
                {.radii = true, .zeroStart = 0.00001f});
    });
    DrawBy(0, 250, 150, 100, 0, 0);
    SkipFailure([] { CurrentSurface().setFillStyle(FillStyle::Transparent); });
}

// The closing lines of both conversion pages.
void DrawRadianFacts() {
    PrintBold(0, 280, "1 radian = 57.3" + DegreeSign, 6);
    PrintBold(0, 300, "2 " + Times + " pi radians = 6.28 radians = 360" + DegreeSign, 6);
}

} // namespace

void CurvesAngleConversion::DrawSineCurve() {
    DrawSingleCurve(SineCurvePage);
}

void CurvesAngleConversion::DrawCosineCurve() {
    DrawSingleCurve(CosineCurvePage);
}

void CurvesAngleConversion::DrawTangentCurve() {
    DrawSingleCurve(TangentCurvePage);
}

void CurvesAngleConversion::DrawSingleCurve(int page) {
    const Curve curve = page == SineCurvePage     ? Curve::Sine
                        : page == CosineCurvePage ? Curve::Cosine
                                                  : Curve::Tangent;
    setWorkingHeight(WorkingHeight);
    DrawFunctionCurve(curve, PeakAmplitude, PhaseAngle);
    beginWorking();
    DrawFunctionWorking(curve, PeakAmplitude, PhaseAngle);
}

// Two sine curves AngleAB apart and their resultant. The three are drawn to one scale, the two
// amplitudes sharing 80 units; the texts and the working take the amplitudes themselves, so that
// two zero amplitudes (no scale) still show a resultant of 0.
void CurvesAngleConversion::DrawCombinedSines() {
    const float k = RadiansPerDegree;
    setWorkingHeight(WorkingHeight);
    DrawBy(0, 50, 130, 225, 0, 8);
    DrawBy(DashDot, 50, 130, 0, -75, 8);
    DrawBy(DashDot, 95, 130, 0, -75, 8);
    DrawBy(DashDot, 140, 55, 0, 150, 8);
    DrawBy(DashDot, 185, 130, 0, 75, 8);
    DrawBy(DashDot, 230, 130, 0, 75, 8);
    DrawDegreeLabels(
        {QPoint(45, 130), QPoint(95, 130), QPoint(130, 130), QPoint(175, 118), QPoint(220, 118)});
    PrintBold(350, 20, "Sine Curve A. Amplitude = " + FormatLengthTyped(AmplitudeA), 12);
    PrintBold(350, 40, "Sine Curve B. Amplitude = " + FormatLengthTyped(AmplitudeB), 5);
    PrintBold(350, 60, "Angle between A and B = " + FormatAngleTyped(AngleAB), 3);

    // Worked in double precision from the values typed.
    const double angle = DecimalValue(AngleAB);
    const double a = SineOfDegrees(angle) * DecimalValue(AmplitudeA);
    const double b = CosineOfDegrees(angle) * DecimalValue(AmplitudeA) + DecimalValue(AmplitudeB);
    const double resultant = std::hypot(a, b);
    // The resultant's angle from B; with no amplitude at all it is 0, and the resultant curve is
    // drawn where B's is.
    const double resultantAngle = AngleInDegrees(a, b);
    const float phase = float(resultantAngle);
    const QString angleText = FormatAngleDouble(resultantAngle);
    PrintBold(350, 80, "Resultant Amplitude = " + FormatLengthDouble(resultant), 2);
    PrintBold(350, 100, "Resultant angle. = " + angleText, 9);

    const double total = std::abs(double(AmplitudeA)) + std::abs(double(AmplitudeB));
    const auto cycle = [&](float shift, float amplitude, std::int32_t colour) {
        DrawCycle(50 + shift, 130, colour, colour, [&](float theta) {
            return float(RoundHalfEven(std::sin(-theta * k) * amplitude));
        });
    };
    // A leads B by AngleAB, so B is drawn that far right; the resultant leads B by its own angle,
    // so it stands that much left of B and is the sum of the two curves at every x.
    cycle(0, ShareOf(80, AmplitudeA, total), 12);
    cycle(AngleAB / 2, ShareOf(80, AmplitudeB, total), 5);
    cycle((AngleAB - phase) / 2, ShareOf(80, resultant, total), 2);

    const QString times = " " + Times + " ";
    PrintPlain(370, 165, "Instantaneous Amplitude a = Sin(" + AngleSign + ")" + times + "A", 12);
    PrintPlain(370, 185, "Instantaneous Amplitude b = (Cos(" + AngleSign + ")" + times + "A) + B",
               5);
    std::int16_t weight = False;
    RESUME_NEXT(PrintSquareRoot(370, 205, 8, "Resultant Amplitude", 2, True,
                                "a" + Squared + " + b" + Squared, weight));
    const QString angleLabel = "Resultant angle = tansup(-1) (";
    RESUME_NEXT(PrintFractionAt(370, 225, 8, angleLabel, 9, false, "a", "b", NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 225, ")", 9, 8, NotBold));
    PrintPlain(-20, 275,
               "Values extending above the zero line are positive (+) and those below are "
               "negative (-)",
               8);
    PrintPlain(-20, 288, "Amplitude is measured from 0 to peak (+) or peak (-).", 8);
    PrintPlain(-20, 301,
               "Positive and negative values will cancel producing the resultant and its "
               "difference angle.",
               8);

    beginWorking();
    // With both amplitudes 0 the curves have no scale: a and b, the root and the inverse tangent,
    // which the page works at that scale, are left out, and the resultant is told.
    if (total == 0) {
        PrintPlain(10, 65, "Resultant Amplitude = " + LengthFromCentimetres(resultant), 9);
        PrintPlain(10, 90, "Resultant angle = " + angleText + ": both amplitudes are 0.", 9);
        return;
    }
    // a and b with the figures the resultant and its angle need, so that the root and the inverse
    // tangent worked from them give what the lines show.
    const QString resultantText = FormatValueDouble(resultant);
    const auto gives = [&](double aWritten, double bWritten) {
        return FormatValueDouble(std::hypot(aWritten, bWritten)) == resultantText &&
               FormatAngleDouble(AngleInDegrees(aWritten, bWritten)) == angleText;
    };
    const QString bText =
        FiguresFor(b, TwoDecimalsDouble, [&](double written) { return gives(a, written); });
    const QString aText = FiguresFor(
        a, TwoDecimalsDouble, [&](double written) { return gives(written, ShownNumber(bText)); });
    PrintPlain(10, 15,
               "Instantaneous Amplitude a = Sin(" + FormatTyped(AngleAB) + ")" + times +
                   FormatTyped(AmplitudeA) + " = " + aText,
               9);
    PrintPlain(10, 40,
               "Instantaneous Amplitude b = (Cos(" + FormatTyped(AngleAB) + ")" + times +
                   FormatTyped(AmplitudeA) + " ) + " + FormatTyped(AmplitudeB) + " = " + bText,
               9);
    weight = False;
    RESUME_NEXT(PrintSquareRoot(10, 65, 8, "Resultant Amplitude", 9, True,
                                aText + Squared + " + " + bText + Squared, weight));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 65, " = " + LengthFromCentimetres(resultant), 9, 8,
                               NotBold));
    // With b 0 the resultant stands a quarter turn from B: a over b would divide by 0. (With an
    // amplitude, a and b are never both 0: the amplitudes are magnitudes and the angle at most 90.)
    if (b == 0) {
        PrintPlain(10, 90, "Resultant angle = " + angleText + ": b = 0.", 9);
        return;
    }
    RESUME_NEXT(PrintFractionAt(10, 90, 8, angleLabel, 9, false, aText, bText, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 90, ") = " + angleText, 9, 8, NotBold));
}

// The angle in degrees on the hatched circle, converted to radians at 57.3 degrees a radian.
void CurvesAngleConversion::DrawDegreesToRadians() {
    setWorkingHeight(WorkingHeight);
    DrawHatchedCircle(FillStyle::DiagonalCross, 14);
    PrintBold(400, 50, "Degrees = " + FormatAngleTyped(AngleDegrees), 12, 10);
    RESUME_NEXT(AngleRadians = ToSingle(DecimalValue(AngleDegrees) / DegreesPerRadian));
    const QString radians = FormatDecimal(AngleRadians, True);
    PrintBold(400, 80, "Radians = " + radians, 6, 10);
    DrawAngleSector(AngleDegrees, 12);
    RESUME_NEXT(PrintFractionAt(0, 250, 8, "Radians ", 12, true, "Degrees", "57.3", Bold));
    DrawRadianFacts();

    beginWorking();
    RESUME_NEXT(PrintFractionAt(10, 25, 8, "Radians ", 9, true, FormatTyped(AngleDegrees), "57.3",
                                NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 25, "= " + radians, 9, 8, NotBold));
}

// The angle in radians converted to degrees at 57.3 degrees a radian, on the hatched circle.
void CurvesAngleConversion::DrawRadiansToDegrees() {
    setWorkingHeight(WorkingHeight);
    DrawHatchedCircle(FillStyle::UpwardDiagonal, 13);
    const QString radians = FormatTyped(AngleRadians);
    PrintBold(400, 50, "Radians = " + radians, 1, 10);
    const double worked = DecimalValue(AngleRadians) * DegreesPerRadian;
    RESUME_NEXT(AngleDegrees = ToSingle(worked));
    const QString degrees = FormatAngleDouble(worked);
    PrintBold(400, 80, "Degrees = " + degrees, 6, 10);
    DrawAngleSector(AngleDegrees, 1);
    PrintBold(0, 250, "Degrees = Radians " + Times + " 57.3", 1);
    DrawRadianFacts();

    beginWorking();
    RESUME_NEXT(
        PrintTextWidth(10, 25, "Degrees = " + radians + " " + Times + " 57.3", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 25, "= " + degrees, 9, 8, NotBold));
}

} // namespace quorinth
