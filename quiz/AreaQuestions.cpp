/*
 * Sets four geometry questions of the quiz: parallelogram area, triangle area, cylinder surface
 * area and sphere surface area. Each generator takes its given values from DrawGiven and draws its
 * figure on the current picture, scaled to a fixed span. It then calls AnswerOptions with the
 * correct value to fill the four choices, writes the question into Label1, and after BeginWorking
 * prints the working on Calcbox. AnswerOptions must run before the working because the working's
 * last statement quotes the correct choice's text. The worked_values helpers supply each
 * intermediate figure both as a value and as the text the working prints.
 */
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionFigures.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/ClearPlace.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/WorkedValues.h"

#include <QLabel>
#include <QRectF>
#include <array>
#include <cmath>
#include <vector>

namespace quorinth {

namespace {

// The worked areas as the Area and Surface Area pages write them.
using worked_values::By;
using worked_values::CircleArea;
using worked_values::Exact;
using worked_values::Half;
using worked_values::PiTimes;
using worked_values::ShownAreas;
using worked_values::ShownAreasFor;
using worked_values::ShownFor;
using worked_values::ShownValue;
using worked_values::Typed;

// One degree in radians; angles and arc ends are given in degrees and multiplied by this before
// sin, cos or DrawCircle.
constexpr float Degree = RadiansPerDegree;

// Multiplies in double and narrows once, so a float squared keeps double precision until the
// result is stored.
float Square(float value) {
    return float(double(value) * value);
}

// An ellipse of the cylinders and the sphere about (x, y): the whole one, or the arc between two
// angles in degrees.
void DrawEllipse(float mode, float x, float y, float radius, std::int32_t colour, float aspect,
                 float startDegrees = 0, float endDegrees = 0) {
    // Arc ends are converted from degrees to radians here. With the default start and end of 0 the
    // whole ellipse is drawn, which the sphere's first dash has to avoid.
    DrawCircle(mode, x, y, radius, colour, startDegrees * Degree, endDegrees * Degree, aspect);
}

// Prints a given value of the parallelogram in bold at its own place, or where a line of the
// figure (the places taken) would strike it there, against the picture's right edge on the same
// row; adds the place it takes to those taken.
void PrintGivenClear(QPointF own, const QString& text, std::int32_t colour,
                     std::vector<QRectF>& taken) {
    // Size and bold match the PrintTextWidth call below, so the measured width is the printed
    // width.
    constexpr int Size = 8;
    constexpr double RightMargin = 5;
    const double width = MeasureText(text, Size, true);
    // The pixel text height is divided by the vertical stretch to give the box's height in the
    // picture's logical units.
    const QSizeF extent(width, CurrentSurface().textHeight() / DrawStretchY);
    const QRectF picture = LogicalPicture();
    // Two candidates: the value's own place, and the same row ending 5 units short of the
    // picture's right edge.
    const std::array<QRectF, 2> places = {
        QRectF(own, extent),
        QRectF(QPointF(picture.right() - RightMargin - width, own.y()), extent)};
    // FirstClearPlace picks one of the two candidates given the picture and the boxes already
    // taken. The chosen box is recorded so that the next value avoids it.
    const QRectF& place = places[FirstClearPlace(places, picture, taken)];
    taken.push_back(place);
    PrintTextWidth(ToInt16(place.left()), ToInt16(place.top()), text, colour, Size, true);
}

} // namespace

void AssessmentMaths::ParallelogramAreaQuestion() {
    questionTitle_ = ":   Parallelogram Area.";
    GivenValue angle = DrawGiven(ValueKind::Angle, 45);
    GivenValue base = DrawGiven(ValueKind::Length, 100);
    GivenValue height = DrawGiven(ValueKind::Length, 50);

    // The area is the product of base and height as the question types them, so the correct choice
    // matches the working's figures.
    const double area = (Typed(base.value) * Typed(height.value)).value();
    const float cosine = float(std::cos(double(angle.value * Degree)));
    // The slanted side is height / sin(angle). For a height of 50 at 45 degrees it is about 70.71,
    // and cosine × slant gives an offset of 50.
    const float slant = float(height.value / std::sin(double(angle.value * Degree)));
    float offset = 0;
    float rise = 0;
    RESUME_NEXT(offset = ToInt16(cosine * slant));
    // The offset and rise become whole numbers through ToInt16. For slant 70.71 and offset 50,
    // rise = sqrt(5000 − 2500) = 50.
    RESUME_NEXT(rise = ToInt16(std::sqrt(double(Square(slant)) - double(Square(offset)))));
    // Fits base plus offset plus rise into 300 units. For a base of 100 with offset and rise of
    // 50: 300 / 200 = 1.5.
    const float scale = 300 / (base.value + (offset + rise));
    const float b = base.value * scale;
    const float l = slant * scale;
    const float dx = cosine * l;
    // dx and dy are the scaled slanted side's horizontal and upward runs, with dy found by
    // Pythagoras.
    const float dy = float(std::sqrt(double(Square(l)) - double(Square(dx))));

    // The sides from the lower left corner; T is the top left corner in whole units, R the top
    // right corner.
    QPointF top;
    QPointF right;
    // The lower left corner is at (100, 160). With False the last two numbers are an offset from
    // the start; with True they are an end point, as the closing line to (100 + b, 160) shows.
    RESUME_NEXT(DrawLine(0, 100, 160, False, b, 0, White, ""));
    RESUME_NEXT(DrawLine(0, 100, 160, False, dx, -dy, White, ""));
    // The top left corner is rounded to whole units so the top side and the dotted lines start on
    // whole coordinates.
    RESUME_NEXT({
        const QPointF end = CurrentLogicalPoint();
        top = QPointF(ToInt16(end.x()), ToInt16(end.y()));
    });
    RESUME_NEXT(DrawLine(0, float(top.x()), float(top.y()), False, b, 0, White, ""));
    RESUME_NEXT(right = CurrentLogicalPoint());
    RESUME_NEXT(DrawLine(0, float(right.x()), float(right.y()), True, 100 + b, 160, White, ""));
    constexpr std::int16_t Dotted = 2;
    constexpr std::int32_t RectangleColour = 13;
    // Dotted lines run from each top corner to the level of the base, outlining the box that the
    // slanted figure fills.
    RESUME_NEXT(DrawLine(Dotted, float(top.x()), float(top.y()), True, 100, float(top.y()),
                         RectangleColour, ""));
    RESUME_NEXT(DrawLine(Dotted, 100, float(top.y()), True, 100, 160, RectangleColour, ""));
    RESUME_NEXT(DrawLine(Dotted, float(right.x()), float(right.y()), True, float(right.x()), 160,
                         RectangleColour, ""));
    RESUME_NEXT(DrawLine(Dotted, float(right.x()), 160, True, 100 + b, 160, RectangleColour, ""));
    RESUME_NEXT(DrawHorizontalDimension(100, 175, ToInt16(b / 2 - 10), 14, "base", True, True));
    constexpr float ArrowX = 85;
    RESUME_NEXT(DrawVerticalDimension(ArrowX, 160, float((160 - right.y() - 15) / 2), 11, True,
                                      "height", True, True));

    // The given values left of the figure, or right of it where the height's arrow or the figure,
    // drawn tall, would strike them.
    constexpr double ArrowHalfWidth = 4;
    // Seeds the taken places with the height arrow's strip, 8 units wide at x 85, and the figure's
    // box from x 100 to the top right corner. A given value that would overlap either moves to the
    // right edge.
    std::vector<QRectF> taken = {
        QRectF(QPointF(ArrowX - ArrowHalfWidth, right.y()), QPointF(ArrowX + ArrowHalfWidth, 160)),
        QRectF(QPointF(100, right.y()), QPointF(right.x(), 160))};
    RESUME_NEXT(PrintGivenClear(QPointF(20, 20), "base = " + base.text, 14, taken));
    RESUME_NEXT(PrintGivenClear(QPointF(20, 35), "height = " + height.text, 11, taken));

    QString answerText;
    // The returned text of the correct choice is reused at the end of the working.
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Area, area, "Area"));
    RESUME_NEXT(PrintPlain(20, 185, "Area = base " + Times + " height", White));
    Label1()->setText("A parallogram has a base length of " + base.text +
                      " and a vertical height of " + height.text +
                      ". Two of the sides have a slant angle of " + angle.text +
                      ". Calculate the parallelogram area.");

    BeginWorking();
    RESUME_NEXT(PrintPlain(10, 25,
                           "Area = " + By(F(base.value), F(height.value)) + " = " +
                               StatedAsChoice(StatedArea(area), answerText),
                           White));
}

void AssessmentMaths::TriangleAreaQuestion() {
    questionTitle_ = ":   Triangle Area.";
    GivenValue angle = DrawGiven(ValueKind::Angle, 45);
    GivenValue base = DrawGiven(ValueKind::Length, 100);
    GivenValue side = DrawGiven(ValueKind::Length, 50);
    RESUME_NEXT(PrintPlain(30, 20, "base = " + base.text, 10));
    RESUME_NEXT(PrintPlain(30, 40, "side = " + side.text, 12));
    RESUME_NEXT(PrintPlain(30, 60, "angle " + AngleSign + " = " + angle.text, 13));

    // The height with the figures the area worked from it needs, and the area from it.
    const auto areaFrom = [&](double height) {
        // Half the base times a height, as exact decimals. The same function gives the correct
        // answer from the true height and the working's area from the written height.
        return (Half(Typed(base.value)) * Exact(height)).value();
    };
    const auto statedArea = [&](double height) { return StatedArea(areaFrom(height)); };
    // The true height is side × sin(angle), worked on the decimal values.
    const double trueHeight = Typed(side.value).times(SineOfDegrees(DecimalValue(angle.value)));
    // ShownFor takes the true height, its formatter, and a function giving the area working for a
    // written height. The working prints its statement and text, and its value feeds the area the
    // working states.
    const ShownValue height = ShownFor(trueHeight, StatedLength,
                                       [&](double written) { return statedArea(written).working; });
    const float across = float(side.value * std::cos(double(angle.value * Degree)));
    const float up = float(std::sqrt(double(Square(side.value)) - double(Square(across))));
    // Fits across + up + base into 180 units. For side 50 at 45 degrees and base 100: across ≈ up
    // ≈ 35.36, so scale ≈ 180 / 170.71 ≈ 1.054.
    const float scale = 180 / (across + up + base.value);
    const float b = base.value * scale;
    const float l = side.value * scale;

    QPointF tip;
    RESUME_NEXT(DrawPolarLine(0, 100, 140, ToInt16(l), angle.value, 12, 0));
    // The tip is the end of the polar side, read from the surface's current point right after
    // drawing it.
    RESUME_NEXT(tip = QPointF(CurrentSurface().currentX(), CurrentSurface().currentY()));
    RESUME_NEXT(DrawLine(0, 100, 140, False, b, 0, 10, ""));
    // The third side closes the triangle from the tip to the far end of the base.
    RESUME_NEXT(DrawLine(0, float(tip.x()), float(tip.y()), True, 100 + b, 140, 14, ""));
    RESUME_NEXT(PrintPlain(115, 125, AngleSign, 13));
    // The angle mark is an arc of radius 30 at the base's left end, from one degree up to the
    // angle.
    RESUME_NEXT(DrawAngleMark(100, 140, 30, 13, Degree, angle.value * Degree));

    QString answerText;
    // The correct choice comes from the true height, not from the height as the working writes it.
    RESUME_NEXT(answerText =
                    AnswerOptions(AnswerKind::Area, areaFrom(trueHeight), "Triangle Area"));
    RESUME_NEXT(PrintPlain(20, 165, "height = Sin(" + AngleSign + ") " + Times + " side", White));
    std::int16_t bold = 0;
    RESUME_NEXT(
        PrintFraction(20, 190, 8, "Area", White, True, "base " + Times + " height", "2", bold));
    Label1()->setText("Calculate the area occupied by a triangle with the following dimensions. "
                      "Length of one side = " +
                      side.text + ". base = " + base.text + " and an angle " + AngleSign + " of " +
                      angle.text + ".");

    BeginWorking();
    RESUME_NEXT(PrintPlain(10, 25,
                           "height = Sin(" + F(angle.value) + ") " + Times + " " + F(side.value) +
                               " = " + height.statement,
                           White));
    bold = 0;
    RESUME_NEXT(
        PrintFraction(10, 60, 8, "Area", White, True, By(F(base.value), height.text), "2", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 60,
                           " = " + StatedAsChoice(statedArea(height.value), answerText), White));
}

void AssessmentMaths::CylinderSurfaceQuestion() {
    questionTitle_ = ":   Cylinder Surface Area.";
    GivenValue length = DrawGiven(ValueKind::Length, 25);
    GivenValue radius = DrawGiven(ValueKind::Length, 20);
    RESUME_NEXT(PrintPlain(20, 40, "radius = " + radius.text, 12));
    RESUME_NEXT(PrintPlain(20, 60, "length = " + length.text, 10));

    // The end and curved areas by the true pi, each with the figures the total worked from them
    // needs, and the total from them.
    const auto totalFrom = [](double end, double curved) {
        // The total is two ends plus the curved surface, summed as exact decimals from whichever
        // values are passed in.
        return (Exact(end) * 2 + Exact(curved)).value();
    };
    const ShownAreas areas =
        ShownAreasFor(CircleArea(radius.value),
                      PiTimes(2 * Typed(radius.value) * Typed(length.value)), totalFrom);
    const ShownValue& end = areas.first;
    const ShownValue& curved = areas.second;
    // Fits |radius| + |length| into 100 units, and the drawn length is divided by the vertical
    // stretch. For r 20 and length 25: scale ≈ 2.22, r ≈ 44.4, l ≈ 55.6 / 1.28 ≈ 43.4.
    const float scale = 100 / (std::fabs(radius.value) + std::fabs(length.value));
    const float r = radius.value * scale;
    const float l = length.value * scale / DrawStretchY;

    // Upright, its lower end centred at (250, 130): the body, both ends and their far halves
    // dotted.
    constexpr float Bottom = 130;
    constexpr float Flat = 0.5f;
    // The body is drawn twice, first filled in colour 11 and then outlined in colour 8.
    RESUME_NEXT(DrawLine(0, 250 - r, Bottom, False, 2 * r, -l, 11, "BF"));
    RESUME_NEXT(DrawLine(0, 250 - r, Bottom, False, 2 * r, -l, 8, "B"));
    // Each end is a whole ellipse flattened to half height, followed by its half from 1 to 180
    // degrees in dotted mode 2. The top's dotted half is 5 wider, in colour 14.
    RESUME_NEXT(DrawEllipse(-3, 250, Bottom, r, 11, Flat));
    RESUME_NEXT(DrawEllipse(2, 250, Bottom, r, 11, Flat, 1, 180));
    RESUME_NEXT(DrawEllipse(-3, 250, Bottom - l, r, 11, Flat));
    RESUME_NEXT(DrawEllipse(2, 250, Bottom - l, r + 5, 14, Flat, 1, 180));

    // The radius runs leftwards from the lower centre, and the arrowhead sits at its end.
    RESUME_NEXT(DrawLine(0, 250, Bottom, False, -r, 0, 12, ""));
    RESUME_NEXT(DrawArrowLeft(ToInt16(CurrentSurface().currentX()), Bottom, 12, 6));
    RESUME_NEXT(PrintPlain(ToInt16(CurrentSurface().currentX() - 45), 125, "Radius", 12));
    // The label sits 15 above the top end, whose flattened half-height is r × 0.5.
    RESUME_NEXT(PrintPlain(217, ToInt16(Bottom - (l + r * 0.5) - 15), "Circumference", 14));
    RESUME_NEXT(
        DrawVerticalDimension(250 + r + 14, Bottom, l / 2, 10, False, "length", True, True));

    QString answerText;
    // The correct answer 2πr(r + length) equals two ends plus the curved surface, worked here on
    // the typed values with the true pi.
    RESUME_NEXT(answerText = AnswerOptions(
                    AnswerKind::Area,
                    PiTimes(2 * Typed(radius.value) * (Typed(radius.value) + Typed(length.value))),
                    "Surface Area."));
    RESUME_NEXT(PrintPlain(20, 160, "End area = pi " + Times + " R" + Squared, White));
    RESUME_NEXT(PrintPlain(20, 175, "Curved surface = circumference " + Times + " length", White));
    RESUME_NEXT(PrintPlain(
        20, 190, "Total surface area = Curved surface + end surface " + Times + " 2", White));
    Label1()->setText("Find the total surface area of a cylinder with a radius of " + radius.text +
                      " and length of " + length.text + ".");

    // Each statement on its row, its result on the row below where the row would run past the
    // part of the working the quiz shows.
    BeginWorking();
    // The row advances by what PrintStatement returns, so a statement split over two rows pushes
    // the next one down.
    int row = 25;
    RESUME_NEXT(
        row = PrintStatement(row, "End = " + By(PiSign, F(radius.value)) + Squared, end.statement));
    RESUME_NEXT(row = PrintStatement(row,
                                     "Curved = 2 " + Times + " " +
                                         By(PiSign, By(F(radius.value), F(length.value))),
                                     curved.statement));
    // The total adds the shown texts in the statement, and the stated total is worked from the
    // shown values.
    RESUME_NEXT(
        PrintStatement(row, "Total surface = " + curved.text + " + " + By(end.text, "2"),
                       StatedAsChoice(StatedArea(totalFrom(end.value, curved.value)), answerText)));
}

void AssessmentMaths::sub8() {
    questionTitle_ = ":   Sphere Surface Area.";
    const float diameter = DrawGiven(ValueKind::Length, 50).value;
    const QString diameterText = FormatLength(diameter);
    // The sphere's radius is written into the shared field before anything here reads it.
    QuestionRadius = diameter / 2;
    // The radius written in the working with every figure, the area by the true pi.
    const ExactDecimal radius = Half(Typed(diameter));
    const double area = PiTimes(4 * radius * radius);
    // As the working writes it, with every figure: in cm, as the diameter is at most 75cm.
    const QString radiusText = FormatTypedDouble(radius.value()) + "cm";
    RESUME_NEXT(PrintPlain(20, 40, "Sphere diameter = " + diameterText, 13));
    RESUME_NEXT(PrintPlain(20, 70, "Sphere radius = " + radiusText, 14));

    // The sphere, a disc with its equator: dashes on the far half, a solid arc on the near half.
    constexpr float CentreX = 270;
    constexpr float CentreY = 115;
    constexpr float Radius = 75;
    // The disc is filled in colour 9 with aspect 0.
    RESUME_NEXT(SetFill(9, FillStyle::Solid));
    RESUME_NEXT(DrawEllipse(0, CentreX, CentreY, Radius, 9, 0));
    constexpr float Equator = 0.25f;
    constexpr float DashStep = 15;
    constexpr float DashLength = 5;
    // A start of exactly 0 would draw the whole ellipse.
    constexpr float FirstDashStart = 0.0001f;
    // Dashes start every 15 degrees from 0 to 180 and run 5 degrees each, which makes 13 dashes
    // over the far half.
    for (float start = 0; start <= 180; start += DashStep) {
        RESUME_NEXT(DrawEllipse(0, CentreX, CentreY, Radius, 11, Equator,
                                start == 0 ? FirstDashStart : start, start + DashLength));
    }
    // A solid arc from 180 round to 0 draws the near half of the equator.
    RESUME_NEXT(DrawEllipse(0, CentreX, CentreY, Radius, 11, Equator, 180, 0));

    // The radius is drawn at 45 degrees, with its full length of 75, from the centre; its label
    // goes just past its end.
    RESUME_NEXT(DrawPolarLine(0, CentreX, CentreY, Radius, 45, 14, True));
    RESUME_NEXT({
        const PictureBox& surface = CurrentSurface();
        PrintPlain(ToInt16(surface.currentX() + 1), ToInt16(surface.currentY() - 2), "Radius.", 14);
    });
    RESUME_NEXT(DrawHorizontalDimension(195, 21.25f, 74, 13, "d", True, True));
    // The verticals stand at the disc's edges, 270 ∓ 75, and rise 93.75 from the centre row of 115
    // to the dimension's row of 21.25.
    RESUME_NEXT(DrawLine(0, 195, CentreY, False, 0, -93.75f, 13, ""));
    RESUME_NEXT(DrawLine(0, 345, CentreY, False, 0, -93.75f, 13, ""));

    QString answerText;
    // The answer text is needed by the single working statement below.
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Area, area, "Surface Area"));
    RESUME_NEXT(
        PrintPlain(20, 190, "Surface Area =  4 " + Times + " pi " + Times + " r" + Squared, White));
    Label1()->setText("Calculate the surface area of a sphere with a diameter of " + diameterText +
                      ".");

    BeginWorking();
    RESUME_NEXT(PrintStatement(25,
                               "Surface Area =  4 " + Times + " " + PiSign + " " + Times + " " +
                                   FormatTypedDouble(radius.value()) + Squared,
                               StatedAsChoice(StatedArea(area), answerText)));
}

} // namespace quorinth
