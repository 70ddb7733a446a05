// The drawers of the Area window. Each figure is scaled so that its drawn measures add up to a
// fixed span; when the measures that make the span are all 0 the scale stays 0 and the figure is
// drawn collapsed at its anchor while the texts show zero areas. Corners are read back from the
// picture's current point after the line that reaches them, and the angles of the trapezium are
// worked out from the drawn figure.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/shapes/AreaOccupied.h"

#include <cmath>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;

// Calcbox is this many pixels high at the base size.
constexpr int WorkingHeight = 148;
constexpr float Pi = 3.1415927f;
constexpr std::int16_t Solid = 0;
constexpr std::int16_t Dotted = 2;
constexpr std::int16_t FromCurrentTo = -3;
constexpr std::int16_t FromCurrentBy = -2;
constexpr std::int16_t ToPoint = -1;
constexpr std::int16_t ByStep = 0;
constexpr std::int16_t WithArrow = -1;
constexpr std::int16_t NoArrow = 0;
constexpr std::int32_t White = 15;

float Rad(float degrees) {
    return degrees * RadiansPerDegree;
}

float Deg(float radians) {
    return radians / RadiansPerDegree;
}

// The square root of a value that is not negative; a negative one fails the statement.
float CheckedRoot(float value) {
    if (value < 0) {
        throw StatementFailed("Invalid procedure call or argument");
    }
    return std::sqrt(value);
}

// The units per centimetre that make the measures span the given length on the picture; a span
// of no measure at all fails the statement and leaves the scale at 0.
float ScaleFor(float span, float measures) {
    return float(CheckedDivide(span, measures));
}

// Rounds half to even into a 16-bit position or length.
std::int16_t Nearest(double value) {
    return ToInt16(value);
}

// The point the last line, polar line or circle left as the picture's current point.
QPointF CurrentPoint() {
    const PictureBox& surface = CurrentSurface();
    return {surface.currentX(), surface.currentY()};
}

// An arc of a circle between two angles in degrees.
void Arc(float x, float y, float radius, std::int32_t colour, float fromDegrees, float toDegrees) {
    DrawCircle(0, x, y, radius, colour, Rad(fromDegrees), Rad(toDegrees));
}

// A line of the figure from one point to another.
void Edge(std::int16_t style, QPointF from, QPointF to, std::int32_t colour) {
    DrawLine(style, float(from.x()), float(from.y()), ToPoint, float(to.x()), float(to.y()), colour,
             "");
}

// A plain number of a worked sum: two decimals, whole numbers bare.
QString Plain(float value) {
    return FormatValue(value, False);
}

// " × " between two factors.
QString By(const QString& left, const QString& right) {
    return left + " " + Times + " " + right;
}

// A name printed centred below a small figure.
void NameBelow(int x, int y, const QString& name) {
    RESUME_NEXT(PrintCentred(Nearest(x), Nearest(y), name, 0, 7, NotBold, NoDecoration));
}

// The four corners of a drawn quadrilateral: bottom left, top left, top right, bottom right.
struct Corners {
    QPointF bl;
    QPointF tl;
    QPointF tr;
    QPointF br;
};

// Draws base, left side, top and right side from the bottom-left corner, reading the top corners
// back from the current point, and returns the corners.
Corners DrawQuadrilateral(QPointF bl, float base, float leftDx, float leftDy, float top) {
    Corners corners{bl, {}, {}, bl + QPointF(base, 0)};
    RESUME_NEXT(DrawLine(Solid, float(bl.x()), float(bl.y()), ByStep, base, 0, 0, ""));
    SkipFailure([&] {
        DrawLine(Solid, float(bl.x()), float(bl.y()), ByStep, leftDx, -leftDy, 0, "");
        corners.tl = CurrentPoint();
    });
    SkipFailure([&] {
        DrawLine(Solid, float(corners.tl.x()), float(corners.tl.y()), ByStep, top, 0, 0, "");
        corners.tr = CurrentPoint();
    });
    RESUME_NEXT(
        DrawLine(FromCurrentTo, 0, 0, ByStep, float(corners.br.x()), float(corners.br.y()), 0, ""));
    return corners;
}

// The outline of a drawn quadrilateral once more, over its construction lines.
void RedrawOutline(const Corners& corners, std::int32_t colour) {
    RESUME_NEXT(DrawLine(Solid, float(corners.bl.x()), float(corners.bl.y()), ByStep,
                         float(corners.br.x() - corners.bl.x()), 0, colour, ""));
    RESUME_NEXT(Edge(Solid, corners.bl, corners.tl, colour));
    RESUME_NEXT(Edge(Solid, corners.tl, corners.tr, colour));
    RESUME_NEXT(Edge(Solid, corners.tr, corners.br, colour));
}

// The letters a to d at the corners, the bottom ones 14 units above the base.
void CornerLetters(const Corners& corners, const std::int32_t (&colours)[4]) {
    const double baseY = corners.bl.y() - 14;
    RESUME_NEXT(
        PrintTextWidth(Nearest(corners.bl.x() + 5), Nearest(baseY), "a", colours[0], 8, NotBold));
    RESUME_NEXT(PrintTextWidth(Nearest(corners.tl.x() + 5), Nearest(corners.tl.y() + 3), "b",
                               colours[1], 8, NotBold));
    RESUME_NEXT(PrintTextWidth(Nearest(corners.tr.x() - 15), Nearest(corners.tr.y() + 1), "c",
                               colours[2], 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(Nearest(corners.br.x() - 15), Nearest(baseY), "d", colours[3], 8, NotBold));
}

// A row of the picture's texts: x, y, text, colour, size, bold.
struct TextLine {
    int x;
    int y;
    QString text;
    std::int32_t colour;
    int size = 8;
    bool bold = Bold;
};

void PrintLines(std::initializer_list<TextLine> lines) {
    for (const TextLine& line : lines) {
        RESUME_NEXT(PrintTextWidth(line.x, line.y, line.text, line.colour, line.size, line.bold));
    }
}

// A working line on Calcbox: colour 9, size 8, plain.
void WorkingLine(int y, const QString& text) {
    RESUME_NEXT(PrintTextWidth(10, y, text, 9, 8, NotBold));
}

} // namespace

void AreaOccupied::DrawParallelogramArea() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    const QPointF bl(250, 240);
    const float sine = std::sin(Rad(ShapeAngle));
    const float cosine = std::cos(Rad(ShapeAngle));
    const float h = SideLength * sine;
    const float area = h * BaseLength;
    PrintLines({{20, 110, "base = " + FormatLength(BaseLength), 6},
                {20, 130, "Area = " + FormatArea(area), 8}});

    float s = 0;
    RESUME_NEXT(s = float(CheckedDivide(h, sine)));
    const float dx = cosine * s;
    float hh = 0;
    RESUME_NEXT(hh = CheckedRoot(s * s - dx * dx));
    float k = 0;
    RESUME_NEXT(k = ScaleFor(400, dx + hh + BaseLength));
    const float b = k * BaseLength;
    const float slant = k * s;
    const float drawnDx = cosine * slant;
    float drawnH = 0;
    RESUME_NEXT(drawnH = CheckedRoot(slant * slant - drawnDx * drawnDx));
    const Corners corners = DrawQuadrilateral(bl, b, drawnDx, drawnH, b);

    float d = 0;
    RESUME_NEXT(d = std::floor(90 - Deg(std::atan(float(CheckedDivide(-drawnDx, drawnH))))));
    const float c = std::floor(180 - d);

    const QString a = FormatAngle(ShapeAngle);
    const QString b180 = FormatAngle(180 - ShapeAngle);
    PrintLines({{20, 30, "angle a = " + a, 3},
                {20, 50, "angle b = " + b180, 2},
                {20, 70, "angle c = " + a, 12},
                {20, 90, "angle d = " + b180, 5}});

    const float t0 = 90 + Deg(std::atan(b));
    RESUME_NEXT(Arc(250, 240, 30, 3, 1, ShapeAngle));
    RESUME_NEXT(Arc(float(corners.tl.x()), float(corners.tl.y()), 30, 2, ShapeAngle + 185, 359));
    RESUME_NEXT(Arc(float(corners.tr.x()), float(corners.tr.y()), 30, 12, t0, t0 + c + 5));
    RESUME_NEXT(Arc(250 + b, 240, 30, 5, 180 - d, 180));

    RESUME_NEXT(Edge(Dotted, bl, {250, corners.tr.y()}, 13));
    RESUME_NEXT(Edge(Dotted, corners.tl, {250, corners.tl.y()}, 13));
    RESUME_NEXT(Edge(Dotted, corners.tr, {corners.tr.x(), 240}, 13));
    RESUME_NEXT(DrawLine(Dotted, float(corners.tr.x()), 240, ByStep, float(250 - corners.tl.x()), 0,
                         13, ""));

    RESUME_NEXT(PrintTextWidth(210, Nearest(240 - (240 - corners.tl.y()) / 2 - 10), "height", 9, 8,
                               NotBold));
    RESUME_NEXT(PrintCentred(Nearest(b / 2 + 250), 245, "base", 6, 8, NotBold, NoDecoration));
    RedrawOutline(corners, 0);
    CornerLetters(corners, {3, 2, 12, 5});
    RESUME_NEXT(PrintTextWidth(250, 260, "Area decreases as a rectangle becomes a rhomboid", 8, 7,
                               NotBold));

    RESUME_NEXT(DrawLine(Solid, 305, 380, ByStep, 50, -50, 2, "B"));
    NameBelow(330, 385, "Square");
    RESUME_NEXT(DrawLine(Solid, 380, 380, ByStep, 75, -50, 3, "B"));
    NameBelow(420, 385, "Rectangle");
    const auto leaningBox = [](int left, int side, float angle, std::int32_t colour) {
        RESUME_NEXT(DrawPolarLine(Solid, Nearest(left), 380, 50, angle, colour, NoArrow));
        RESUME_NEXT(DrawLine(FromCurrentBy, 0, 0, ByStep, float(side), 0, colour, ""));
        RESUME_NEXT(DrawPolarLine(Solid, Nearest(left + side), 380, 50, angle, colour, NoArrow));
        RESUME_NEXT(DrawLine(Solid, float(left), 380, ByStep, float(side), 0, colour, ""));
    };
    leaningBox(475, 50, 45, 1);
    NameBelow(500, 385, "Rhombus");
    leaningBox(575, 75, 75, 9);
    NameBelow(612, 385, "Rhomboid");

    PrintLines({{20, 180, "height = Sin(a) " + Times + " slant height", 9},
                {20, 200, "= " + FormatLength(h), 9},
                {20, 225, "Height is also known as", 9, 7, NotBold},
                {20, 240, "'vertical height'", 9, 7, NotBold},
                {20, 285, "A quadrilateral with parallel opposite sides.", 4},
                {20, 300, "Angles a and c are equal. Angles b and d are equal.", 4},
                {20, 320, "a + b = 180" + DegreeSign + " :  c + d = 180" + DegreeSign, 4},
                {20, 340, "a + b + c + d = 360" + DegreeSign, 4},
                {20, 360, "Area = base " + Times + " height", 4}});
    DrawExample(285, {{5, "Example.", true},
                      {25, "base (x) 12.5cm"},
                      {40, "slant height (b) 8cm"},
                      {55, "angle (a) = 85" + DegreeSign}});
    DrawExample(485, {{5, "Equation Editor.", true},
                      {25, "y = Sin(a / 57.3) " + Times + " b"},
                      {45, "Area = x " + Times + " y"}});

    beginWorking();
    WorkingLine(25, "height = Sin(" + Plain(ShapeAngle) + ") " + Times + " " + Plain(SideLength) +
                        " = " + FormatLength(h));
    WorkingLine(60, "Area = " + By(Plain(BaseLength), Plain(h)) + " = " + FormatArea(area));
}

void AreaOccupied::DrawTrapeziumArea() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    const QPointF bl(240, 250);
    PrintLines({{100, 10, "base = " + FormatLength(BaseLength), 9},
                {250, 10, "height = " + FormatLength(VerticalHeight), 6},
                {370, 10, "top = " + FormatLength(TopLength), 4}});
    const float area = (BaseLength + TopLength) * 0.5f * VerticalHeight;
    PrintLines({{420, 40, "Area = " + FormatArea(area), 8}});

    float k = 0;
    RESUME_NEXT(k = ScaleFor(450, BaseLength + TopLength + VerticalHeight));
    const float b = k * BaseLength;
    const float t = k * TopLength;
    float slant = 0;
    RESUME_NEXT(slant = float(CheckedDivide(k * VerticalHeight, std::sin(Rad(ShapeAngle)))));
    const float dx = std::cos(Rad(ShapeAngle)) * slant;
    float h = 0;
    RESUME_NEXT(h = CheckedRoot(slant * slant - dx * dx));
    const Corners corners = DrawQuadrilateral(bl, b, dx, h, t);

    float d = 0;
    RESUME_NEXT(d = std::floor(90 - Deg(std::atan(float(CheckedDivide(b - (t + dx), h))))));
    const float c = std::floor(180 - d);
    PrintLines({{20, 40, "angle a = " + FormatAngle(ShapeAngle), 1},
                {20, 60, "angle b = " + FormatAngle(180 - ShapeAngle), 2},
                {20, 80, "angle c = " + FormatAngle(c), 12},
                {20, 100, "angle d = " + FormatAngle(d), 5}});

    const float t0 = 90 + Deg(std::atan(t));
    RESUME_NEXT(Arc(240, 250, 30, 1, 1, ShapeAngle));
    RESUME_NEXT(Arc(float(corners.tl.x()), float(corners.tl.y()), 25, 2, ShapeAngle + 180, 359));
    RESUME_NEXT(Arc(float(corners.tr.x()), float(corners.tr.y()), 25, 12, t0, t0 + c));
    RESUME_NEXT(Arc(240 + b, 250, 25, 5, 180 - d, 180));

    const double topY = corners.tl.y();
    RESUME_NEXT(Edge(Dotted, corners.tl, {240, topY}, 11));
    RESUME_NEXT(Edge(Dotted, bl, {240, topY}, 11));
    if (t >= b) {
        RESUME_NEXT(Edge(Dotted, {corners.tr.x(), topY}, {corners.tr.x(), 250}, 11));
        RESUME_NEXT(Edge(Dotted, corners.br, {corners.tr.x(), 250}, 11));
    } else {
        RESUME_NEXT(Edge(Dotted, corners.tr, {240 + b, topY}, 11));
        RESUME_NEXT(Edge(Dotted, corners.br, {240 + b, topY}, 11));
    }

    RESUME_NEXT(
        PrintCentred(Nearest(b / 2 + 240), Nearest(topY - 15), "top", 4, 8, NotBold, NoDecoration));
    RESUME_NEXT(PrintTextWidth(196, Nearest(250 - (250 - topY) / 2 - 10), "height", 6, 8, NotBold));
    RESUME_NEXT(PrintCentred(Nearest(b / 2 + 240), 255, "base", 9, 8, NotBold, NoDecoration));
    RedrawOutline(corners, 8);
    CornerLetters(corners, {1, 2, 12, 5});

    PrintLines({{20, 310, "A quadrilateral with one pair of parallel sides.", 3},
                {20, 330, "a + b = 180" + DegreeSign + " c + d = 180" + DegreeSign, 3},
                {20, 350, "a + b + c + d = 360" + DegreeSign, 3},
                {20, 370, "Area = (base + top) " + Times + " .5 " + Times + " height", 3},
                {280, 375, "The angles are unimportant for the area calculation.", 0, 8, NotBold}});
    DrawExample(570, {{145, "Example.", true},
                      {165, "base (x) = 56cm"},
                      {180, "height (y) = 35cm"},
                      {195, "top (b) = 23cm"},
                      {210, "angle (a) = 55" + DegreeSign},
                      {240, "Equation Editor.", true},
                      {260, "Area = (x + b) " + Times + " 0.5 " + Times + " y"}});

    beginWorking();
    WorkingLine(25, "Area = (" + Plain(BaseLength) + " + " + Plain(TopLength) + ") " + Times +
                        " 0.5 " + Times + " " + Plain(VerticalHeight) + " = " + FormatArea(area));
}

} // namespace quorinth
