// The drawers of the Triangle Ratios window: Pythagoras with the squares on the sides, and the
// sine, cosine and tangent ratios with the labelled right triangle.
//
// A side or ratio that cannot be worked out (a root of a negative number, a division by a zero
// side) fails its statement and leaves its value as it was; the rest of the page is still drawn.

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
#include <cmath>
#include <functional>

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

// One side over another, worked from their decimals and held as a single; a zero denominator
// fails the statement.
float Ratio(float numerator, float denominator) {
    if (denominator == 0) {
        throw StatementFailed("Division by zero");
    }
    return ToSingle(DecimalValue(numerator) / DecimalValue(denominator));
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

double Sine(double radians) {
    return std::sin(radians);
}

double Cosine(double radians) {
    return std::cos(radians);
}

double Tangent(double radians) {
    return std::tan(radians);
}

// The tangent page's circle: its centre X and its drawn radius, whatever the radius typed.
constexpr std::int16_t CentreX = 150;
constexpr std::int16_t CentreY = 150;
constexpr float DrawnRadius = 80;
// The tangents run on this far beyond their contact points.
constexpr std::int16_t TangentRunOn = 40;

// A line of the working.
void PrintWorking(int x, int y, const QString& text) {
    PrintTextWidth(x, y, text, WorkingColour, 8, NotBold);
}

// A side's name and length, in its colour.
void PrintSide(int y, const QString& name, const QString& length, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(30, y, name + " = " + length, colour, 8, Bold));
}

} // namespace

void TriangleRatios::printGivenSide(int y, const QString& name, float side, std::int32_t colour) {
    PrintSide(y, name, FormatLengthTyped(side), colour);
}

void TriangleRatios::printFoundSide(int y, const QString& name, float side, std::int32_t colour) {
    PrintSide(y, name, FormatLength(side), colour);
}

void TriangleRatios::printAngle(std::int32_t colour) {
    RESUME_NEXT(
        PrintTextWidth(30, 70, Angle + " = " + FormatAngle(TriangleAngle), colour, 8, Bold));
}

void TriangleRatios::DrawPythagoras() {
    setWorkingHeight(PythagorasWorkingHeight);
    printGivenSide(25, "opposite", Opposite, OppositeColour);
    printGivenSide(45, "adjacent", Adjacent, AdjacentColour);
    RESUME_NEXT(Hypotenuse = SideFromSquare(SquareOf(Adjacent) + SquareOf(Opposite)));
    printFoundSide(65, "hypotenuse", Hypotenuse, HypotenuseColour);
    takeAngleFromSides();

    // With every side 0 the scale stays 0 and the figure collapses into its corner.
    // Sides too small to scale (a scale beyond a single) leave it 0 as well.
    float k = 0;
    SkipFailure([&] {
        const double sides = std::fabs(Adjacent) + std::fabs(Opposite) + std::fabs(Hypotenuse);
        if (sides == 0) {
            throw StatementFailed("Division by zero");
        }
        k = ToSingle(PythagorasSpan / sides);
    });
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
    const QString hypotenuse = Plain(Hypotenuse);
    // The hypotenuse is a root: a line that squares it back from its rounded text is an
    // approximation, and says so, unless the text is the root itself (5 for sides 3 and 4).
    const double squares = SquareOf(Opposite) + SquareOf(Adjacent);
    const double root = std::sqrt(squares);
    const QString squaredBack =
        std::fabs(ShownNumber(hypotenuse) - root) <= 1e-12 * root ? " = " : " \u2248 ";
    const auto difference = [](const QString& minuend, const QString& subtrahend) {
        return minuend + Squared + " - " + subtrahend + Squared;
    };
    const auto sum = [](const QString& first, const QString& second) {
        return first + Squared + " + " + second + Squared;
    };
    RESUME_NEXT(PrintWorking(10, 15,
                             "a" + Squared + " = " + difference(hypotenuse, adjacent) +
                                 squaredBack + Worked(SquareOf(Opposite)).text(Plain)));
    RESUME_NEXT(PrintWorking(10, 40,
                             "b" + Squared + " = " + difference(hypotenuse, opposite) +
                                 squaredBack + Worked(SquareOf(Adjacent)).text(Plain)));
    RESUME_NEXT(PrintWorking(10, 65,
                             "c" + Squared + " = " + sum(opposite, adjacent) + " = " +
                                 Worked(squares).text(Plain)));
    RESUME_NEXT(
        PrintRoot(10, 90, 8, "a", WorkingColour, difference(hypotenuse, adjacent), NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 90, squaredBack + opposite));
    RESUME_NEXT(
        PrintRoot(10, 115, 8, "b", WorkingColour, difference(hypotenuse, opposite), NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 115, squaredBack + adjacent));
    RESUME_NEXT(PrintRoot(10, 140, 8, "c", WorkingColour, sum(opposite, adjacent), NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 140, " = " + hypotenuse));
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
    RESUME_NEXT(PrintWorking(RightOfLast(10), 25, " = " + Plain(Ratio(numerator, denominator))));
    RESUME_NEXT(PrintWorking(10, 50, TablesNote));
    // The inverse and the angle it gives stand or fall with the ratio.
    SkipFailure([&] {
        PrintSubSupText(
            10, 75, Angle + " = " + Inverse(function) + Plain(Ratio(numerator, denominator)) + ")",
            WorkingColour, 8, NotBold);
        PrintWorking(RightOfLast(10), 75, " = " + FormatAngle(TriangleAngle));
    });
}

void TriangleRatios::drawRatioFigure(const RatioDesign& design,
                                     const std::function<void()>& workOutThirdSide) {
    setWorkingHeight(WorkingHeight);
    printGivenSide(30, design.numerator, numeratorSide(design), SideColour(design.numerator));
    printGivenSide(50, design.denominator, denominatorSide(design), SideColour(design.denominator));
    RESUME_NEXT(workOutThirdSide());
    RESUME_NEXT(DrawRightTriangle(design.colour));
    takeAngleFromSides();
    if (Adjacent == 0) {
        // The triangle stands up as one vertical side.
        if (design.rightAngleWhenUpright) {
            TriangleAngle = 90;
        }
        drawUprightSide();
    }
    printAngle(design.colour);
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
    const RatioDesign sine{SineColour, "Sin", "opposite", "hypotenuse", true, true};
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
    const RatioDesign cosine{CosineColour, "Cos", "adjacent", "hypotenuse", true, false};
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
    const RatioDesign tangent{TangentColour, "tan", "opposite", "adjacent", false, false};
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
    RESUME_NEXT(PrintWorking(RightOfLast(10), 50, ") = " + FormatAngle(TriangleAngle)));
    RESUME_NEXT(PrintWorking(10, 75,
                             "Third angle = 180 - (" + Plain(TriangleAngle) +
                                 " + 90) = " + Plain(180 - (TriangleAngle + 90))));
}

float TriangleRatios::givenSide(const SideFindingDesign& design) const {
    return design.given == "adjacent" ? Adjacent : Hypotenuse;
}

float TriangleRatios::foundSide(const SideFindingDesign& design) const {
    return design.found == "adjacent" ? Adjacent : Opposite;
}

void TriangleRatios::drawSideFindingFigure(const SideFindingDesign& design,
                                           const std::function<void()>& workOutSides) {
    setWorkingHeight(WorkingHeight);
    TriangleAngle = EnteredAngle;
    printGivenSide(30, design.given, givenSide(design), HypotenuseColour);
    RESUME_NEXT(PrintTextWidth(30, 50, "angle = " + FormatAngleTyped(TriangleAngle), design.colour,
                               8, Bold));
    workOutSides();
    printFoundSide(70, design.found, foundSide(design), SideColour(design.found));
    RESUME_NEXT(DrawRightTriangle(design.colour));
    RESUME_NEXT(PrintTextWidth(420, 340,
                               design.found + " = " + design.function + " " + AngleSign + " " +
                                   Times + " " + design.given,
                               SideColour(design.found), 8, Bold));
}

void TriangleRatios::drawSideFindingWorking(const SideFindingDesign& design) {
    const QString opening = design.function + " (" + FormatTyped(EnteredAngle) + ")";
    RESUME_NEXT(PrintWorking(
        10, 25, opening + " = " + ListingText(design.value(RadiansInDouble(TriangleAngle)))));
    RESUME_NEXT(PrintWorking(10, 60,
                             opening + " " + Times + " " + FormatTyped(givenSide(design)) + " = " +
                                 FormatLength(foundSide(design))));
}

void TriangleRatios::DrawOppositeBySine() {
    const SideFindingDesign sine{SineColour, "Sin", Sine, "hypotenuse", "opposite"};
    drawSideFindingFigure(sine, [this] {
        RESUME_NEXT(Opposite = ToSingle(Hypotenuse * Sine(RadiansInDouble(TriangleAngle))));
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
        RESUME_NEXT(Adjacent = ToSingle(Hypotenuse * Cosine(RadiansInDouble(TriangleAngle))));
        RESUME_NEXT(Opposite = SideFromSquare(SquareOf(Hypotenuse) - SquareOf(Adjacent)));
        // The angle is taken back from the sides; without a hypotenuse the sides stand upright.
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
    drawSideFindingFigure(tangent, [this] {
        RESUME_NEXT(Opposite = ToSingle(Adjacent * Tangent(RadiansInDouble(TriangleAngle))));
    });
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
    const float a = 90 - TriangleAngle; // the angle at C between CX and each tangent
    RESUME_NEXT(DrawCircle(0, CentreX, CentreY, DrawnRadius, 3));
    RESUME_NEXT(PrintTextWidth(420, 20, AngleSign + " = " + FormatTyped(TriangleAngle) + DegreeSign,
                               4, 8, Bold));
    RESUME_NEXT(PrintTextWidth(420, 40, "a = " + Plain(a) + DegreeSign, 1, 8, Bold));

    // C lies on the horizontal through X, drawn at D; the true distance d follows the radius.
    float drawnDistance = 0;
    RESUME_NEXT(drawnDistance = ToSingle(DrawnRadius / Sine(RadiansInDouble(a))));
    RESUME_NEXT(Hypotenuse = ToSingle(TangentRadius / Sine(RadiansInDouble(a))));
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
    const QString distanceText = "d = " + FormatLength(Hypotenuse);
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
    RESUME_NEXT(PrintFractionAt(10, 25, 8, "d", WorkingColour, true, FormatTyped(TangentRadius),
                                "Sin(" + Plain(a) + ")", NotBold));
    RESUME_NEXT(PrintWorking(RightOfLast(10), 25, " = " + FormatLength(Hypotenuse)));
}

} // namespace quorinth
