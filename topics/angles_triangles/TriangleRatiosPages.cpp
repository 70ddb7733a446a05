// The drawers of the Triangle Ratios window: Pythagoras with the squares on the sides, the sine,
// cosine and tangent ratios with the labelled right triangle, the sides found from one side and
// the angle, and the tangents to a circle.
//
// Every working line holds as shown: its results are worked in double from the decimals of the
// numbers it shows, a function of an angle from the angle as shown. A ratio over a zero side reads
// "undefined"; a side that cannot be worked out (a root of a negative number) fails its statement
// and leaves its value as it was, and the rest of the page is still drawn.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/angles_triangles/TriangleRatios.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace quorinth {

namespace {

constexpr std::int16_t WithEquals = True;

// Calcbox is this many pixels high at the base size: the Pythagoras working has six lines.
constexpr int PythagorasWorkingHeight = 200;
constexpr std::int32_t WorkingColour = 9;

// The colours of the ratio pages' triangle, angle and formulae.
constexpr std::int32_t SineColour = 5;
constexpr std::int32_t CosineColour = 6;
constexpr std::int32_t TangentColour = 3;

// The right-angle corner of the Pythagoras figure, where the angle's vertex stands.
constexpr std::int16_t CornerX = 220;
constexpr std::int16_t CornerY = 200;
// The three sides of the Pythagoras figure span this many units together.
constexpr float PythagorasSpan = 300;

const QString Angle = "angle " + AngleSign;
const QString TablesNote = "From trigonometric tables or using calculator.";

// The decimal places a square is worked to when it is checked exactly, and those of 90 less an
// angle: more than a typed value or a shown root has, fewer than a double's error reaches.
constexpr int MostSquaredPlaces = 12;
constexpr int ComplementPlaces = 12;
// The most decimal places the third angle's working shows the angle with.
constexpr int MostThirdAnglePlaces = 8;

// A number of a worked sum: two decimals, whole numbers bare.
QString Plain(float value) {
    return FormatValue(value, False);
}

// The square of a side, worked in double precision from the decimal it stands for.
double SquareOf(float side) {
    const double decimal = DecimalValue(side);
    return decimal * decimal;
}

// The side whose square is given; the root of a negative number fails the statement.
float SideFromSquare(double square) {
    if (square < 0) {
        throw StatementFailed("Invalid procedure call or argument");
    }
    return ToSingle(std::sqrt(square));
}

// A decimal as a whole number of units of a decimal place: 2.675 at 4 places is 26750. Nothing
// when it has more places or does not fit 128 bits.
std::optional<__int128> UnitsOf(double value, int places) {
    QString digits = DecimalText(value, 0, MostSquaredPlaces);
    const qsizetype point = digits.indexOf(u'.');
    int own = 0;
    if (point >= 0) {
        own = int(digits.size() - point - 1);
        digits.remove(point, 1);
    }
    if (own > places) {
        return std::nullopt;
    }
    // Its digits, then a zero for each place it does not show.
    digits += QString(places - own, u'0');
    __int128 units = 0;
    for (const QChar digit : digits) {
        if (__builtin_mul_overflow(units, 10, &units) ||
            __builtin_add_overflow(units, digit.digitValue(), &units)) {
            return std::nullopt;
        }
    }
    return units;
}

// The decimal places a value's decimal shows, up to MostSquaredPlaces.
int PlacesOf(double value) {
    const QString digits = DecimalText(value, 0, MostSquaredPlaces);
    const qsizetype point = digits.indexOf(u'.');
    return point < 0 ? 0 : int(digits.size() - point - 1);
}

// Whether root² is exactly first² + second², worked in whole units of the smallest decimal place
// the three show, so that a rounded root never reads as exact (123456790 is not the root of
// 123456790² + 3²). A square past 128 bits counts as not exact.
bool SquaresBackExactly(double root, double first, double second) {
    const int places = std::max({PlacesOf(root), PlacesOf(first), PlacesOf(second)});
    const std::optional<__int128> units[] = {UnitsOf(root, places), UnitsOf(first, places),
                                             UnitsOf(second, places)};
    __int128 squares[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!units[i] || __builtin_mul_overflow(*units[i], *units[i], &squares[i])) {
            return false;
        }
    }
    __int128 sum = 0;
    return !__builtin_add_overflow(squares[1], squares[2], &sum) && squares[0] == sum;
}

// The sine, cosine and tangent of an angle in degrees, by the true factor: an angle past 45
// degrees is taken from its complement, so that Sin (90) is 1, Cos (90) is 0 and Tan (89) keeps
// its figures. The complement is the decimal 90 less the angle stands for (90 - 89.9999 is
// 0.0001, where the doubles' own difference is off in its eleventh figure).
double ComplementOf(double degrees) {
    return RoundedDecimal(90 - degrees, ComplementPlaces);
}

double Sine(double degrees) {
    return degrees > 45 ? std::cos(TrueRadians(ComplementOf(degrees)))
                        : std::sin(TrueRadians(degrees));
}

double Cosine(double degrees) {
    return degrees > 45 ? std::sin(TrueRadians(ComplementOf(degrees)))
                        : std::cos(TrueRadians(degrees));
}

double Tangent(double degrees) {
    return Sine(degrees) / Cosine(degrees);
}

// The angles in degrees the inverses give, by the true factor.
double InverseSine(double ratio) {
    return std::asin(ratio) / TrueRadians(1);
}

double InverseCosine(double ratio) {
    return std::acos(ratio) / TrueRadians(1);
}

double InverseTangent(double ratio) {
    return std::atan(ratio) / TrueRadians(1);
}

// An angle in degrees as the pages show it, rounded from its decimal: " 45°", "36.87°".
QString AngleText(double degrees) {
    return FormatAngle(ToSingle(RoundedDecimal(degrees, 2)));
}

// A function's value as a table gives it: to seven significant figures, rounded from the decimal
// it stands for, in the working's listing form (" .8660254", " 1").
QString TableValue(double value) {
    constexpr int Figures = 7;
    if (value == 0 || !std::isfinite(value)) {
        return ListingText(value);
    }
    const int places = Figures - 1 - int(std::floor(std::log10(std::fabs(value))));
    return ListingText(RoundedDecimal(value, std::max(places, 0)));
}

void PrintSubSupText(int x, int y, const QString& text, std::int32_t colour, int size, bool bold) {
    std::int16_t weight = bold ? True : False;
    PrintSubSup(ToInt16(x), ToInt16(y), text, colour, ToInt16(size), weight);
}

void PrintRoot(int x, int y, int size, const QString& label, std::int32_t colour,
               const QString& radicand, bool bold) {
    std::int16_t weight = bold ? True : False;
    PrintSquareRoot(ToInt16(x), ToInt16(y), ToInt16(size), label, colour, WithEquals, radicand,
                    weight);
}

// "Sin", a raised "-1" and "(" as the label of an inverse ratio.
QString Inverse(const QString& function) {
    return function + "sup(-1)(";
}

// The ratio at (460, 320) when the page shows it, and its inverse at (460, 370) closed by ")".
void DrawRatioFormulas(std::int32_t colour, const QString& function, const QString& numerator,
                       const QString& denominator, bool showsRatio) {
    if (showsRatio) {
        RESUME_NEXT(PrintFractionAt(460, 320, 8, function + " " + AngleSign, colour, true,
                                    numerator, denominator, Bold));
    }
    RESUME_NEXT(PrintFractionAt(460, 370, 8, Angle + " = " + Inverse(function), colour, false,
                                numerator, denominator, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 370, ")", colour, 8, Bold));
}

// The tangent page's circle: its centre X and its drawn radius, whatever the radius typed.
constexpr std::int16_t CentreX = 150;
constexpr std::int16_t CentreY = 150;
constexpr float DrawnRadius = 80;
// The tangents run on this far beyond their contact points.
constexpr std::int16_t TangentRunOn = 40;

// A given length in a working line that may find a result in another unit: as typed, in the
// centimetres it is typed in, so that the line names its unit and loses no typed figure.
QString Centimetres(float length) {
    return FormatTyped(length) + "cm";
}

// A line of the working.
void PrintWorking(int x, int y, const QString& text) {
    PrintTextWidth(x, y, text, WorkingColour, 8, NotBold);
}

// A side's name and length, in its colour.
void PrintSide(int y, const QString& name, const QString& length, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(30, y, name + " = " + length, colour, 8, Bold));
}

// "Third angle = 180 - (ø + 90) = " and the third angle, worked from ø as the line shows it: to
// two decimals, or to the places that give the third angle three figures under 0.1 (89.99847 for
// 0.00153), up to MostThirdAnglePlaces.
QString ThirdAngleText(double angle) {
    const double third = 90 - angle;
    int places = 2;
    if (third > 0 && third < 0.1) {
        places = std::min(MostThirdAnglePlaces, 2 - int(std::floor(std::log10(third))));
    }
    const double shown = RoundedDecimal(angle, places);
    const QString angleText =
        IsWholeNumber(shown) ? FormatValueDouble(shown) : DecimalText(shown, 2, places);
    return "Third angle = 180 - (" + angleText +
           " + 90) = " + FormatValueDouble(RoundedDecimal(90 - shown, places));
}

} // namespace

void TriangleRatios::printGivenSide(int y, const QString& name, float side, std::int32_t colour) {
    PrintSide(y, name, FormatLengthTyped(side), colour);
}

void TriangleRatios::printFoundSide(int y, const QString& name, double side, std::int32_t colour) {
    PrintSide(y, name, StatedLength(side).result, colour);
}

void TriangleRatios::printAngle(const QString& angle, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(30, 70, Angle + " = " + angle, colour, 8, Bold));
}

void TriangleRatios::DrawPythagoras() {
    setWorkingHeight(PythagorasWorkingHeight);
    printGivenSide(25, "opposite", Opposite, OppositeColour);
    printGivenSide(45, "adjacent", Adjacent, AdjacentColour);
    // Worked in double: sides of seven figures and more keep every figure of their squares.
    const double squares = SquareOf(Opposite) + SquareOf(Adjacent);
    const double hypotenuse = std::sqrt(squares);
    Hypotenuse = ToSingle(hypotenuse);
    printFoundSide(65, "hypotenuse", hypotenuse, HypotenuseColour);
    takeAngleFromSides();

    // With every side 0 there is nothing to scale: the scale stays 0 and the figure collapses
    // into its corner. Sides too small to scale (a scale beyond a single) leave it 0 as well.
    float k = 0;
    const double sides = std::fabs(Adjacent) + std::fabs(Opposite) + std::fabs(Hypotenuse);
    if (sides > 0) {
        RESUME_NEXT(k = ToSingle(PythagorasSpan / sides));
    }
    const float a = k * Adjacent;
    const float o = k * Opposite;
    const float c = k * Hypotenuse;

    // The square on the adjacent side hangs below it, the one on the opposite side stands right
    // of it, and the one on the hypotenuse lies outside the triangle, turned by the angle.
    RESUME_NEXT(DrawLine(SolidLine, CornerX, CornerY, 0, a, a, AdjacentColour, "B"));
    RESUME_NEXT(DrawLine(SolidLine, CornerX + a, CornerY, 0, o, -o, OppositeColour, "B"));
    RESUME_NEXT(DrawLine(SolidLine, CornerX + a, CornerY, 0, 0, -o, OppositeColour, ""));
    QPoint top;
    RESUME_NEXT(top = RoundedCurrentPoint());
    RESUME_NEXT(DrawLine(SolidLine, top.x(), top.y(), -1, CornerX, CornerY, HypotenuseColour, ""));
    QPoint far;
    RESUME_NEXT(DrawPolarLine(SolidLine, ToInt16(top.x()), ToInt16(top.y()), ToInt16(c),
                              TriangleAngle + 90, HypotenuseColour, False));
    RESUME_NEXT(far = RoundedCurrentPoint());
    RESUME_NEXT(DrawPolarLine(SolidLine, CornerX, CornerY, ToInt16(c), TriangleAngle + 90,
                              HypotenuseColour, False));
    SkipFailure([&] {
        const PictureBox& surface = CurrentSurface();
        DrawLine(SolidLine, float(surface.currentX()), float(surface.currentY()), -1, far.x(),
                 far.y(), HypotenuseColour, "");
    });

    RESUME_NEXT(PrintTextWidth(ToInt16(CornerX + a + 5), ToInt16(CornerY - o / 2), "opposite",
                               OppositeColour, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(ToInt16(a / 2 + CornerX), 205, "adjacent", AdjacentColour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(ToInt16(a / 4 + CornerX), ToInt16(CornerY - o / 2), "hypotenuse",
                               HypotenuseColour, 8, NotBold));

    RESUME_NEXT(PrintTextWidth(20, 340, "The square on the hypotenuse equals the", 0, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(20, 355, "sum of the squares of the other two sides.", 0, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(550, 40, "a" + Squared + " = c" + Squared + " - b" + Squared,
                               OppositeColour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(550, 60, "b" + Squared + " = c" + Squared + " - a" + Squared,
                               AdjacentColour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(550, 80, "c" + Squared + " = a" + Squared + " + b" + Squared,
                               HypotenuseColour, 10, Bold));
    RESUME_NEXT(
        PrintRoot(550, 230, 10, "a", OppositeColour, "c" + Squared + " - b" + Squared, Bold));
    RESUME_NEXT(
        PrintRoot(550, 270, 10, "b", AdjacentColour, "c" + Squared + " - a" + Squared, Bold));
    RESUME_NEXT(
        PrintRoot(550, 310, 10, "c", HypotenuseColour, "a" + Squared + " + b" + Squared, Bold));
    RESUME_NEXT(PrintTextWidth(150, 380, "a = opposite", OppositeColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(250, 380, "b = adjacent", AdjacentColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(350, 380, "c = hypotenuse", HypotenuseColour, 8, Bold));
    DrawExample(25, {{220, "Example.", true},
                     {240, "a = 1.25cm : b = 2.6cm"},
                     {265, "Equation Editor.", true},
                     {285, "Sqr(a^2 + b^2)"}});

    beginWorking();
    const QString opposite = FormatTyped(Opposite);
    const QString adjacent = FormatTyped(Adjacent);
    const QString hypotenuseText = FormatValueDouble(hypotenuse);
    // The hypotenuse is a root: a line that squares it back from its rounded text is an
    // approximation, and says so, unless the text is the root itself (5 for sides 3 and 4).
    const QString squaredBack = SquaresBackExactly(ShownNumber(hypotenuseText),
                                                   DecimalValue(Opposite), DecimalValue(Adjacent))
                                    ? " = "
                                    : " \u2248 ";
    const auto difference = [](const QString& minuend, const QString& subtrahend) {
        return minuend + Squared + " - " + subtrahend + Squared;
    };
    const auto sum = [](const QString& first, const QString& second) {
        return first + Squared + " + " + second + Squared;
    };
    RESUME_NEXT(PrintWorking(10, 15,
                             "a" + Squared + " = " + difference(hypotenuseText, adjacent) +
                                 squaredBack +
                                 Worked(SquareOf(Opposite)).exactText(FormatValueDouble)));
    RESUME_NEXT(PrintWorking(10, 40,
                             "b" + Squared + " = " + difference(hypotenuseText, opposite) +
                                 squaredBack +
                                 Worked(SquareOf(Adjacent)).exactText(FormatValueDouble)));
    RESUME_NEXT(PrintWorking(10, 65,
                             "c" + Squared + " = " + sum(opposite, adjacent) + " = " +
                                 Worked(squares).exactText(FormatValueDouble)));
    RESUME_NEXT(
        PrintRoot(10, 90, 8, "a", WorkingColour, difference(hypotenuseText, adjacent), NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 90, squaredBack + opposite));
    RESUME_NEXT(
        PrintRoot(10, 115, 8, "b", WorkingColour, difference(hypotenuseText, opposite), NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 115, squaredBack + adjacent));
    RESUME_NEXT(PrintRoot(10, 140, 8, "c", WorkingColour, sum(opposite, adjacent), NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 140, " = " + hypotenuseText));
}

void TriangleRatios::drawUprightSide(const QString& side, int hypotenuseY, int sideY) {
    RESUME_NEXT(DrawLine(SolidLine, 150, 200, 0, 0, -100, HypotenuseColour, ""));
    RESUME_NEXT(PrintTextWidth(130, hypotenuseY, "hypotenuse", HypotenuseColour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(130, sideY, side, SideColour(side), 8, NotBold));
}

void TriangleRatios::drawRatioWorking(const RatioDesign& design) {
    const QString& function = design.function;
    const float numerator = numeratorSide(design);
    const float denominator = denominatorSide(design);
    RESUME_NEXT(PrintFractionAt(10, 25, 8, function + " " + AngleSign, WorkingColour, true,
                                FormatTyped(numerator), FormatTyped(denominator), NotBold));
    if (denominator == 0) {
        RESUME_NEXT(PrintWorking(RightOfLast(10), 25, " = " + UndefinedResult));
        RESUME_NEXT(PrintWorking(10, 50, TablesNote));
        return;
    }
    // The inverse of the ratio as shown gives the angle as shown.
    const QString angle = AngleText(ratioAngle(design));
    const QString ratio =
        FiguresFor(DecimalValue(numerator) / DecimalValue(denominator), Plain,
                   [&](double written) { return AngleText(design.inverse(written)) == angle; });
    RESUME_NEXT(PrintWorking(RightOfLast(10), 25, " = " + ratio));
    RESUME_NEXT(PrintWorking(10, 50, TablesNote));
    RESUME_NEXT(PrintSubSupText(10, 75, Angle + " = " + Inverse(function) + ratio + ")",
                                WorkingColour, 8, NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 75, " = " + angle));
}

double TriangleRatios::ratioAngle(const RatioDesign& design) const {
    const double denominator = DecimalValue(denominatorSide(design));
    if (denominator == 0) {
        return Opposite != 0 || design.rightAngleWhenUpright ? 90 : 0;
    }
    return design.inverse(DecimalValue(numeratorSide(design)) / denominator);
}

void TriangleRatios::drawRatioFigure(const RatioDesign& design,
                                     const std::function<void()>& workOutThirdSide) {
    setWorkingHeight(WorkingHeight);
    printGivenSide(30, design.numerator, numeratorSide(design), SideColour(design.numerator));
    printGivenSide(50, design.denominator, denominatorSide(design), SideColour(design.denominator));
    RESUME_NEXT(workOutThirdSide());
    RESUME_NEXT(DrawRightTriangle(design.colour));
    const double angle = ratioAngle(design);
    TriangleAngle = ToSingle(angle);
    if (Adjacent == 0) {
        // The triangle stands up as one vertical side.
        drawUprightSide();
    }
    printAngle(AngleText(angle), design.colour);
    DrawRatioFormulas(design.colour, design.function, design.numerator, design.denominator,
                      design.showsRatio);
}

std::int32_t TriangleRatios::SideColour(const QString& name) {
    if (name == "opposite") {
        return OppositeColour;
    }
    return name == "adjacent" ? AdjacentColour : HypotenuseColour;
}

float TriangleRatios::numeratorSide(const RatioDesign& design) const {
    return design.numerator == "adjacent" ? Adjacent : Opposite;
}

float TriangleRatios::denominatorSide(const RatioDesign& design) const {
    return design.denominator == "adjacent" ? Adjacent : Hypotenuse;
}

void TriangleRatios::DrawSineRatio() {
    const RatioDesign sine{SineColour, "Sin", InverseSine, "opposite", "hypotenuse", true, true};
    drawRatioFigure(
        sine, [this] { Adjacent = SideFromSquare(SquareOf(Hypotenuse) - SquareOf(Opposite)); });
    DrawExample(25, {{220, "Example.", true},
                     {240, "opposite (a) = 5.6cm"},
                     {260, "hypotenuse (c) = 8.95cm"},
                     {285, "Equation Editor.", true},
                     {305, "adjacent (b) = Sqr(c^2 - a^2)"},
                     {325, "Angle = Atn(a / b) " + Times + " 57.3"}});

    beginWorking();
    drawRatioWorking(sine);
}

void TriangleRatios::DrawCosineRatio() {
    const RatioDesign cosine{CosineColour, "Cos", InverseCosine, "adjacent",
                             "hypotenuse", true,  false};
    drawRatioFigure(
        cosine, [this] { Opposite = SideFromSquare(SquareOf(Hypotenuse) - SquareOf(Adjacent)); });
    DrawExample(25, {{220, "Example.", true},
                     {240, "adjacent (b) = 27cm"},
                     {260, "hypotenuse (c) = 45cm"},
                     {285, "Equation Editor.", true},
                     {305, "opposite (a) = Sqr(c^2 - b^2)"},
                     {325, "Angle = Atn(a / b) " + Times + " 57.3"}});

    beginWorking();
    drawRatioWorking(cosine);
}

void TriangleRatios::DrawTangentRatio() {
    const RatioDesign tangent{TangentColour, "tan", InverseTangent, "opposite",
                              "adjacent",    false, false};
    drawRatioFigure(
        tangent, [this] { Hypotenuse = SideFromSquare(SquareOf(Opposite) + SquareOf(Adjacent)); });
    DrawExample(25, {{220, "Example.", true},
                     {240, "opposite (a) = 5m"},
                     {260, "adjacent (b) = 7.5m"},
                     {285, "Equation Editor.", true},
                     {305, "Angle = Atn(a / b) " + Times + " 57.3"}});

    beginWorking();
    RESUME_NEXT(PrintWorking(10, 25, TablesNote));
    RESUME_NEXT(PrintFractionAt(10, 50, 8, Angle + " = tansup(-1) (", WorkingColour, false,
                                FormatTyped(Opposite), FormatTyped(Adjacent), NotBold));
    // Over an adjacent side of 0 the ratio does not exist: the angle is the upright side's.
    const double angle = ratioAngle(tangent);
    RESUME_NEXT(
        PrintWorking(RightOfLast(10), 50,
                     Adjacent == 0 ? ") is " + UndefinedResult : ") = " + AngleText(angle)));
    RESUME_NEXT(PrintWorking(10, 75, ThirdAngleText(angle)));
}

float TriangleRatios::givenSide(const SideFindingDesign& design) const {
    return design.given == "adjacent" ? Adjacent : Hypotenuse;
}

float& TriangleRatios::foundSide(const SideFindingDesign& design) {
    return design.found == "adjacent" ? Adjacent : Opposite;
}

double TriangleRatios::foundLength(const SideFindingDesign& design) const {
    return DecimalValue(givenSide(design)) * design.value(DecimalValue(EnteredAngle));
}

void TriangleRatios::drawSideFindingFigure(const SideFindingDesign& design,
                                           const std::function<void()>& workOutThirdSide) {
    setWorkingHeight(WorkingHeight);
    TriangleAngle = EnteredAngle;
    printGivenSide(30, design.given, givenSide(design), HypotenuseColour);
    RESUME_NEXT(PrintTextWidth(30, 50, "angle = " + FormatAngleTyped(TriangleAngle), design.colour,
                               8, Bold));
    const double found = foundLength(design);
    RESUME_NEXT(foundSide(design) = ToSingle(found));
    workOutThirdSide();
    printFoundSide(70, design.found, found, SideColour(design.found));
    RESUME_NEXT(DrawRightTriangle(design.colour));
    RESUME_NEXT(PrintTextWidth(420, 340,
                               design.found + " = " + design.function + " " + AngleSign + " " +
                                   Times + " " + design.given,
                               SideColour(design.found), 8, Bold));
}

void TriangleRatios::drawSideFindingWorking(const SideFindingDesign& design) {
    const QString opening = design.function + " (" + FormatTyped(EnteredAngle) + ")";
    RESUME_NEXT(PrintWorking(
        10, 25, opening + " = " + TableValue(design.value(DecimalValue(EnteredAngle)))));
    RESUME_NEXT(PrintWorking(10, 60,
                             opening + " " + Times + " " + Centimetres(givenSide(design)) + " = " +
                                 StatedLength(foundLength(design)).working));
}

void TriangleRatios::DrawOppositeBySine() {
    const SideFindingDesign sine{SineColour, "Sin", Sine, "hypotenuse", "opposite"};
    drawSideFindingFigure(sine, [this] {
        RESUME_NEXT(Adjacent = SideFromSquare(SquareOf(Hypotenuse) - SquareOf(Opposite)));
    });
    if (Adjacent == 0) {
        // At a right angle the opposite side is the hypotenuse.
        drawUprightSide();
    }
    DrawExample(25, {{220, "Example.", true},
                     {240, "hypotenuse (c) = 50cm"},
                     {260, "angle (x) = 25" + DegreeSign},
                     {285, "Equation Editor.", true},
                     {305, "Opposite (a) = Sin(x / 57.3) " + Times + " c"}});

    beginWorking();
    drawSideFindingWorking(sine);
}

void TriangleRatios::DrawAdjacentByCosine() {
    const SideFindingDesign cosine{CosineColour, "Cos", Cosine, "hypotenuse", "adjacent"};
    drawSideFindingFigure(cosine, [this] {
        RESUME_NEXT(Opposite = SideFromSquare(SquareOf(Hypotenuse) - SquareOf(Adjacent)));
        // The angle is taken back from the sides; without an adjacent side (a hypotenuse of 0,
        // or a right angle) the sides stand upright.
        if (Adjacent != 0) {
            takeAngleFromSides();
        } else {
            TriangleAngle = 90;
            drawUprightSide("adjacent", 150, 205);
        }
    });
    DrawExample(25, {{220, "Example.", true},
                     {240, "hypotenuse (c) = 1.3cm"},
                     {260, "angle (x) = 15" + DegreeSign},
                     {285, "Equation Editor.", true},
                     {305, "adjacent (b) = Cos(x / 57.3) " + Times + " c"}});

    beginWorking();
    drawSideFindingWorking(cosine);
}

void TriangleRatios::DrawOppositeByTangent() {
    const SideFindingDesign tangent{TangentColour, "Tan", Tangent, "adjacent", "opposite"};
    drawSideFindingFigure(tangent, [] {});
    DrawExample(25, {{220, "Example.", true},
                     {240, "adjacent (b) = 45cm"},
                     {260, "angle (x) = 75" + DegreeSign},
                     {285, "Equation Editor.", true},
                     {305, "Opposite (a) = Tan(x / 57.3) " + Times + " b"}});

    beginWorking();
    drawSideFindingWorking(tangent);
}

void TriangleRatios::DrawTangentProperties() {
    setWorkingHeight(WorkingHeight);
    TriangleAngle = EnteredAngle;
    // The angle at C between CX and each tangent, 90 less the angle typed, with every figure;
    // d is worked from it as shown.
    const QString aText = FormatTypedDouble(ComplementOf(DecimalValue(TriangleAngle)));
    const double a = ShownNumber(aText);
    RESUME_NEXT(DrawCircle(0, CentreX, CentreY, DrawnRadius, 3));
    RESUME_NEXT(PrintTextWidth(420, 20, AngleSign + " = " + FormatTyped(TriangleAngle) + DegreeSign,
                               4, 8, Bold));
    RESUME_NEXT(PrintTextWidth(420, 40, "a = " + aText + DegreeSign, 1, 8, Bold));

    // C lies on the horizontal through X, drawn at D; the true distance d follows the radius.
    // Every angle the page takes keeps the sine of a at 0.25 or more.
    const float drawnDistance = ToSingle(DrawnRadius / Sine(a));
    const double distance = DecimalValue(TangentRadius) / Sine(a);
    Hypotenuse = ToSingle(distance);
    // The radius and d stand at x 420, or right of the dotted line down from C and the arrowhead
    // of d's dimension where those would run through them or touch them.
    const auto clearOfC = [&](const QString& text) {
        constexpr int TextX = 420;
        constexpr int Clearance = 8;
        const double lineX = CentreX + double(drawnDistance);
        const bool crossed =
            lineX + Clearance > TextX && lineX - Clearance < TextX + MeasureText(text, 8, Bold);
        return crossed ? int(std::ceil(lineX)) + Clearance : TextX;
    };
    const QString radiusText = "Radius = " + FormatLengthTyped(TangentRadius);
    RESUME_NEXT(PrintTextWidth(clearOfC(radiusText), 230, radiusText, 2, 8, Bold));
    const QString distanceText = "d = " + StatedLength(distance).result;
    RESUME_NEXT(PrintTextWidth(clearOfC(distanceText), 255, distanceText, 12, 8, Bold));

    std::int16_t pointC = 0;
    RESUME_NEXT(DrawLine(SolidLine, CentreX, CentreY, 0, drawnDistance, 0, 8, ""));
    RESUME_NEXT(pointC = ToInt16(CurrentSurface().currentX()));

    // The upper radius to T1 and the tangent's run-on beyond it to P1.
    QPoint contact;
    QPoint upperEnd;
    RESUME_NEXT(DrawPolarLine(SolidLine, CentreX, CentreY, DrawnRadius, TriangleAngle, 2, False));
    RESUME_NEXT(contact = RoundedCurrentPoint());
    RESUME_NEXT(DrawPolarLine(SolidLine, contact.x(), contact.y(), TangentRunOn, TriangleAngle + 90,
                              15, False));
    RESUME_NEXT(upperEnd = RoundedCurrentPoint());

    // The angles at X and C above the line XC; the mark at X starts at 1 degree.
    const float arcRadius = DrawnRadius / 3;
    RESUME_NEXT(DrawAngleMark(CentreX, CentreY, arcRadius, 4, RadiansPerDegree,
                              TriangleAngle * RadiansPerDegree));
    RESUME_NEXT(PrintTextWidth(155, 140, "+" + AngleSign, 4, 8, NotBold));
    RESUME_NEXT(DrawArc(pointC, CentreY, arcRadius, 1, (180 - a) * RadiansPerDegree,
                        180 * RadiansPerDegree));
    RESUME_NEXT(PrintTextWidth(pointC - 20, 140, "+ a", 1, 8, NotBold));

    // The lower radius to T2 and the run-on to P2.
    QPoint lowerEnd;
    RESUME_NEXT(DrawPolarLine(SolidLine, CentreX, CentreY, DrawnRadius, -TriangleAngle, 2, False));
    RESUME_NEXT(contact = RoundedCurrentPoint());
    RESUME_NEXT(DrawPolarLine(SolidLine, contact.x(), contact.y(), TangentRunOn,
                              270 - TriangleAngle, 0, False));
    RESUME_NEXT(lowerEnd = RoundedCurrentPoint());

    // The angles below the line XC; an angle of 0 has no arc at X.
    if (TriangleAngle > 0) {
        RESUME_NEXT(DrawArc(CentreX, CentreY, arcRadius, 4, (a + 270) * RadiansPerDegree, 0));
    }
    RESUME_NEXT(PrintTextWidth(157, 148, "-" + AngleSign, 4, 8, NotBold));
    RESUME_NEXT(
        DrawArc(pointC, 152, arcRadius, 1, 180 * RadiansPerDegree, (a + 180) * RadiansPerDegree));
    RESUME_NEXT(PrintTextWidth(pointC - 20, 148, "- a", 1, 8, NotBold));

    // The dimension of d below the figure.
    RESUME_NEXT(DrawLine(DotLine, CentreX, 153, 0, 0, 100, 8, ""));
    RESUME_NEXT(DrawLine(DotLine, pointC, 153, 0, 0, 100, 8, ""));
    std::int16_t dimensionY = 0;
    RESUME_NEXT(dimensionY = ToInt16(CurrentSurface().currentY()));
    RESUME_NEXT(DrawHorizontalDimension(CentreX, dimensionY, ToInt16(drawnDistance / 2 - 1), 12,
                                        "d", True, True));

    // The tangents from their run-on ends to C, over the run-on lines.
    for (const QPoint& end : {upperEnd, lowerEnd}) {
        RESUME_NEXT(
            DrawLine(SolidLine, end.x(), end.y(), -1, CentreX + drawnDistance, CentreY, 5, ""));
    }
    RESUME_NEXT(PrintTextWidth(130, 140, "X", 9, 10, Bold));
    RESUME_NEXT(PrintTextWidth(pointC + 20, 140, "C", 9, 10, Bold));

    RESUME_NEXT(PrintTextWidth(20, 345, "Two tangent lines are drawn from point C", 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 360, "The angles and line lengths either side of", 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 375, "line X to C will always be equal.", 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(420, 80, "Increasing angle " + AngleSign, 4, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(420, 95, "also increases d.", 4, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(420, 305, Angle + " + angle a = 90" + DegreeSign, 4, 8, Bold));
    RESUME_NEXT(PrintTextWidth(420, 280, "a = 90 - " + AngleSign, 1, 8, Bold));
    RESUME_NEXT(PrintFractionAt(420, 340, 8, "d", 4, true, "Radius.", "Sin(a)", Bold));
    DrawExample(525, {{130, "Example.", true},
                      {150, "Radius (b) = 100cm"},
                      {170, "angle (a) = 45" + DegreeSign},
                      {195, "Equation Editor.", true},
                      {215, "distance (d) = b / Sin(a / 57.3)"}});

    beginWorking();
    RESUME_NEXT(PrintFractionAt(10, 25, 8, "d", WorkingColour, true, Centimetres(TangentRadius),
                                "Sin(" + aText + ")", NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 25, " = " + StatedLength(distance).working));
}

} // namespace quorinth
