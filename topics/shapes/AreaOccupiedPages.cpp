// The drawers of the Area window. Each figure is scaled so that its drawn measures add up to a
// fixed span; when the measures that make the span are all 0 the scale stays 0 and the figure is
// drawn collapsed at its anchor while the texts show zero areas. Corners are read back from the
// picture's current point after the line that reaches them, and the angles of the trapezium are
// worked out from the drawn figure.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/ClearPlace.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/shapes/AreaOccupied.h"
#include "topics/shapes/ShapePageText.h"

#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace quorinth {

using namespace shape_pages;

namespace {

constexpr std::int16_t WithArrow = -1;
constexpr std::int16_t NoArrow = 0;

// The radius of the angle arcs at corner a of both quadrilaterals and at every corner of the
// parallelogram, and at the trapezium's other corners.
constexpr float AngleArcRadius = 30;
constexpr float TrapeziumArcRadius = 25;

// The left edge of the trapezium's example, right of the figure.
constexpr int TrapeziumExampleX = 570;

// How far above the trapezium's top its name stands.
constexpr float TopNameRise = 15;

// The square root of a value that is not negative; a negative one fails the statement.
float CheckedRoot(double value) {
    if (value < 0) {
        throw StatementFailed("Invalid procedure call or argument");
    }
    return float(std::sqrt(value));
}

// The units per centimetre that make the measures span the given length on the picture; a span
// of no measure at all fails the statement and leaves the scale at 0.
float ScaleFor(float span, float measures) {
    const auto scale = float(CheckedDivide(span, measures));
    if (!std::isfinite(scale)) {
        throw NumberOverflow(); // measures too small to scale: the figure keeps no scale
    }
    return scale;
}

// The point the last line, polar line or circle left as the picture's current point.
QPointF CurrentPoint() {
    const PictureBox& surface = CurrentSurface();
    return {surface.currentX(), surface.currentY()};
}

// An arc of a circle between two angles in degrees; an angle of no size draws nothing.
void Arc(float x, float y, float radius, std::int32_t colour, float fromDegrees, float toDegrees) {
    DrawArc(x, y, radius, colour, Radians(fromDegrees), Radians(toDegrees));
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

// The place of a text printed centred on x with its top at y.
QRectF PlaceOfCentredText(int x, int y, const QString& text) {
    const QRectF place = PlaceOfText(x, y, text, 8, NotBold);
    return place.translated(-place.width() / 2, 0);
}

// An arc of a figure: its centre, radius and colour, and the angles in degrees it runs between.
struct ArcPart {
    QPointF centre;
    float radius;
    std::int32_t colour;
    float fromDegrees;
    float toDegrees;
};

// The points of an arc at every degree from its start, and its end.
std::vector<QPointF> ArcPoints(const ArcPart& arc) {
    double sweep = std::fmod(double(arc.toDegrees) - arc.fromDegrees, 360.0);
    if (sweep < 0) {
        sweep += 360;
    }
    const auto pointAt = [&arc](double degrees) {
        const double angle = DoubleRadiansPerDegree * degrees;
        return arc.centre + arc.radius * QPointF(std::cos(angle), -std::sin(angle));
    };
    std::vector<QPointF> points{pointAt(arc.fromDegrees)};
    for (double step = 1; step < sweep + 1; ++step) {
        points.push_back(pointAt(arc.fromDegrees + std::min(step, sweep)));
    }
    return points;
}

// The box round an arc.
QRectF ArcBox(const ArcPart& arc) {
    const std::vector<QPointF> points = ArcPoints(arc);
    QPointF least = points.front();
    QPointF most = least;
    for (const QPointF point : points) {
        least = QPointF(std::min(least.x(), point.x()), std::min(least.y(), point.y()));
        most = QPointF(std::max(most.x(), point.x()), std::max(most.y(), point.y()));
    }
    return {least, most};
}

// The lines and arcs of a figure, which its letters keep clear of.
struct FigureStrokes {
    std::span<const QLineF> lines;
    std::span<const ArcPart> arcs;
};

// Whether a line or an arc of the figure passes through a place or ends in it.
bool StrikesPlace(const FigureStrokes& strokes, const QRectF& place) {
    const auto crosses = [&place](const QLineF& line) { return LineCrosses(line, place); };
    if (std::ranges::any_of(strokes.lines, crosses)) {
        return true;
    }
    return std::ranges::any_of(strokes.arcs, [&](const ArcPart& arc) {
        const std::vector<QPointF> points = ArcPoints(arc);
        for (std::size_t index = 1; index < points.size(); ++index) {
            if (crosses({points[index - 1], points[index]})) {
                return true;
            }
        }
        return false;
    });
}

// Where a corner's letter stands: at its own place beside the corner where that is free of the
// texts placed already and of the figure's strokes, else at the free place nearest the corner of
// those beside it on each side, a letter's width and a line further out at a time; at its own
// place where none is free.
QPointF LetterPlace(QPointF corner, QPointF own, const QSizeF& size, std::span<const QRectF> taken,
                    const FigureStrokes& strokes) {
    constexpr double GapX = 5;
    constexpr double GapY = 3;
    constexpr int Rings = 4;
    std::vector<QPointF> places;
    for (int ring = 0; ring < Rings; ++ring) {
        const double across = GapX + ring * size.width();
        const double along = GapY + ring * size.height();
        for (const double x : {corner.x() + across, corner.x() - across - size.width()}) {
            for (const double y : {corner.y() + along, corner.y() - along - size.height()}) {
                places.emplace_back(x, y);
            }
        }
    }
    const auto fromCorner = [&](QPointF place) {
        return QLineF(corner, QRectF(place, size).center()).length();
    };
    std::ranges::stable_sort(places, {}, fromCorner);
    places.insert(places.begin(), own);
    // A place a stroke passes through counts as one off the picture, which is never clear.
    const QRectF picture = LogicalPicture();
    const QRectF offPicture(picture.bottomRight() + QPointF(1, 1), size);
    std::vector<QRectF> covered;
    for (const QPointF place : places) {
        const QRectF rectangle(place, size);
        covered.push_back(StrikesPlace(strokes, rectangle) ? offPicture : rectangle);
    }
    return places[FirstClearPlace(covered, picture, taken)];
}

// The letters a to d at the corners, the bottom ones 14 units above the base, each clear of the
// texts placed beside the figure, of the letters before it and of the strokes given.
void CornerLetters(const Corners& corners, const std::int32_t (&colours)[4],
                   std::vector<QRectF> taken, const FigureStrokes& strokes = {}) {
    const double baseY = corners.bl.y() - 14;
    const struct {
        QString letter;
        QPointF corner;
        QPointF own;
    } letters[] = {{"a", corners.bl, {corners.bl.x() + 5, baseY}},
                   {"b", corners.tl, corners.tl + QPointF(5, 3)},
                   {"c", corners.tr, corners.tr + QPointF(-15, 1)},
                   {"d", corners.br, {corners.br.x() - 15, baseY}}};
    for (int index = 0; index < 4; ++index) {
        const auto& entry = letters[index];
        SkipFailure([&] {
            const QPointF own(Nearest(entry.own.x()), Nearest(entry.own.y()));
            const QRectF size = PlaceOfText(0, 0, entry.letter, 8, NotBold);
            const QPointF place = LetterPlace(entry.corner, own, size.size(), taken, strokes);
            PrintTextWidth(Nearest(place.x()), Nearest(place.y()), entry.letter, colours[index], 8,
                           NotBold);
            taken.push_back(QRectF(place, size.size()));
        });
    }
}

// How far the figure of the triangle page reaches from its corner at a scale of 1, in logical
// units (left, up, right, down): the base along its row, side 1 at its angle, true on the screen.
QMarginsF TriangleReach(float base, float side, float angle) {
    const double run = double(side) * std::cos(Radians(angle));
    const double rise = double(side) * std::sin(Radians(angle)) / DrawStretchY;
    return {std::max({0.0, -double(base), -run}), std::max(0.0, rise),
            std::max({0.0, double(base), run}), std::max(0.0, -rise)};
}

// The leftmost x that the lines, and the boxes round the arcs, take between two heights;
// +infinity where none passes between them.
double LeftmostBetween(double top, double bottom, std::span<const QLineF> lines,
                       std::span<const ArcPart> arcs) {
    double leftmost = std::numeric_limits<double>::infinity();
    for (const QLineF& line : lines) {
        const double high = std::min(line.y1(), line.y2());
        const double low = std::max(line.y1(), line.y2());
        if (low < top || high > bottom) {
            continue;
        }
        if (line.dy() == 0) {
            leftmost = std::min({leftmost, line.x1(), line.x2()});
            continue;
        }
        // The part of the line between the two heights, and the further left of its ends.
        const auto xAt = [&line](double y) {
            return line.pointAt((y - line.y1()) / line.dy()).x();
        };
        leftmost = std::min({leftmost, xAt(std::max(high, top)), xAt(std::min(low, bottom))});
    }
    for (const ArcPart& arc : arcs) {
        const QRectF box = ArcBox(arc);
        if (box.bottom() >= top && box.top() <= bottom) {
            leftmost = std::min(leftmost, box.left());
        }
    }
    return leftmost;
}

// The scale of a trapezium of the measures given and its corner a at BL (240, 250), from the scale
// asked for: smaller where the figure would reach, with the arcs of its top corners and the name
// of its top, the texts above it whose lowest ends at textsAbove, or, with the arc of its top
// right corner, the example right of it, or where its top left corner would reach the texts left
// of it.
float TrapeziumScale(float scale, float base, float top, float height, float angle,
                     double textsAbove, std::span<const TextLine> textsLeft) {
    const double leftDx = std::cos(Radians(angle)) / std::sin(Radians(angle)) * height;
    double textsLeftEnd = 0;
    for (const TextLine& line : textsLeft) {
        textsLeftEnd = std::max(textsLeftEnd, PlaceOfText(line).right());
    }
    // Above the top stand its name and, where a top corner's arc rises, its name over the arc.
    const double aboveTop =
        TrapeziumArcRadius + FigureClearance + PlaceOfText(0, 0, "top", 8, NotBold).height();
    scale = ScaleWithin(scale, height, 250 - textsAbove - FigureClearance - aboveTop);
    scale = ScaleWithin(scale, std::max(double(base), leftDx + top),
                        TrapeziumExampleX - FigureClearance - TrapeziumArcRadius - 240);
    return ScaleWithin(scale, std::min(leftDx, 0.0), 240 - textsLeftEnd - FigureClearance);
}

// Angle d of a trapezium of the measures given, in degrees: its right side rises the height over
// the run from the top's right end to the base's, so cot d = run / height. A trapezium of no
// height has none: the division by its height fails, and d keeps 0.
double TrapeziumAngleD(float base, float top, float height, std::int16_t angleA) {
    const double rise = DecimalValue(height);
    const double leftRun = rise * CosineOfDegrees(angleA) / SineOfDegrees(angleA);
    const double run = DecimalValue(base) - DecimalValue(top) - leftRun;
    return AngleInDegrees(1, CheckedDivide(run, rise));
}

// What a small angle, as its text writes it, leaves of 180 degrees, to as many places: 0.000573°
// leaves 179.999427°, 0.30° leaves 179.70°. One in exponent form, whose places a double cannot
// hold beside 180, is left as the difference: "180° - 5.73E-06°".
QString SupplementText(const QString& small) {
    const QString number = small.chopped(DegreeSign.size());
    if (number.contains(u'E')) {
        return "180" + DegreeSign + " - " + small;
    }
    return DecimalText(180 - ShownNumber(number), DecimalsShown(number), DecimalsShown(number)) +
           DegreeSign;
}

// Angles c and d of a trapezium as the page shows them, and their texts.
struct ShownAngles {
    double c;
    double d;
    QString cText;
    QString dText;
};

// Angle d to the nearest degree and c what it leaves of 180, so that the two still make 180.
// Where the smaller of the two is under half a degree, which the nearest degree would write as 0°
// (and the other as 180°, an angle no trapezium with a height has), the smaller is written with
// its own figures and the other as what it leaves of 180.
ShownAngles TrapeziumAngles(double d) {
    const double smaller = std::min(d, 180 - d);
    if (smaller <= 0 || smaller >= 0.5) {
        const float whole = std::round(float(d));
        return {180 - whole, whole, FormatAngle(180 - whole), FormatAngle(whole)};
    }
    const QString small = FormatAngleDouble(smaller);
    return d < 90 ? ShownAngles{180 - d, d, SupplementText(small), small}
                  : ShownAngles{180 - d, d, small, SupplementText(small)};
}

// The label of side 1, its right edge 10 units before the side's middle, on the middle's row or,
// where a text printed before is there (the base's at a short side), a line or two below or above.
void SideOneLabel(QPointF middle) {
    SkipFailure([&] {
        const QString label = "side 1.";
        const std::int16_t right = Nearest(middle.x() - 10);
        const QRectF own = PlaceOfText(right, Nearest(middle.y()), label, 8, NotBold);
        const QPointF topLeft(own.left() - own.width(), own.top());
        const QPointF place =
            FirstPlaceClearOfTexts(PlacesLinesAway(topLeft, own.height(), 2), label, 8, NotBold);
        PrintRightWidth(right, Nearest(place.y()), label, 1, 8, NotBold);
    });
}

} // namespace

void AreaOccupied::DrawParallelogramArea() {
    setWorkingHeight(WorkingHeight);
    const QPointF bl(250, 240);
    const float sine = std::sin(Radians(ShapeAngle));
    const float cosine = std::cos(Radians(ShapeAngle));
    const float h = SideLength * sine;
    // The height with the figures the area needs, and the area worked from that height.
    const auto areaFrom = [this](double height) {
        return (Typed(BaseLength) * Exact(height)).value();
    };
    const ShownValue height =
        ShownFor(DecimalValue(SideLength) * SineOfDegrees(ShapeAngle), StatedLength,
                 [&](double written) { return StatedArea(areaFrom(written)).working; });
    const double area = areaFrom(height.value);
    PrintLines({{20, 110, "base = " + FormatLengthTyped(BaseLength), 6},
                {20, 130, "Area = " + Worked(area).exactText(FormatAreaDouble), 8}});

    float s = 0;
    RESUME_NEXT(s = float(CheckedDivide(h, sine)));
    const float dx = cosine * s;
    float hh = 0;
    RESUME_NEXT(hh = CheckedRoot(double(s) * s - double(dx) * dx));
    float k = 0;
    RESUME_NEXT(k = ScaleFor(400, dx + hh + BaseLength));
    // Drawn smaller where the figure, with the arc of its top corner, would reach the example
    // above it.
    const QString exampleAngle = "angle (a) = 85" + DegreeSign;
    SkipFailure([&] {
        const double exampleBottom = PlaceOfText(285, 55, exampleAngle, 8, NotBold).bottom();
        k = ScaleWithin(k, hh, bl.y() - exampleBottom - FigureClearance - AngleArcRadius);
    });
    const float b = k * BaseLength;
    const float slant = k * s;
    const float drawnDx = cosine * slant;
    float drawnH = 0;
    RESUME_NEXT(drawnH = CheckedRoot(double(slant) * slant - double(drawnDx) * drawnDx));
    const Corners corners = DrawQuadrilateral(bl, b, drawnDx, drawnH, b);

    float d = 0;
    RESUME_NEXT(d = std::floor(90 - Degrees(std::atan(float(CheckedDivide(-drawnDx, drawnH))))));
    const float c = std::floor(180 - d);

    const QString a = FormatAngle(ShapeAngle);
    const QString b180 = FormatAngle(180 - ShapeAngle);
    PrintLines({{20, 30, "angle a = " + a, 3},
                {20, 50, "angle b = " + b180, 2},
                {20, 70, "angle c = " + a, 12},
                {20, 90, "angle d = " + b180, 5}});

    // An arc is no larger than the figure is high: a low figure's arcs would hang below its base
    // onto the texts there. Angle c opens from the top side, which runs left from the top right
    // corner, down to the right side.
    const float R = std::min(AngleArcRadius, drawnH);
    RESUME_NEXT(DrawAngleMark(250, 240, R, 3, Radians(1), Radians(ShapeAngle)));
    RESUME_NEXT(Arc(float(corners.tl.x()), float(corners.tl.y()), R, 2, ShapeAngle + 185, 359));
    RESUME_NEXT(Arc(float(corners.tr.x()), float(corners.tr.y()), R, 12, 180, 180 + c + 5));
    RESUME_NEXT(Arc(250 + b, 240, R, 5, 180 - d, 180));

    RESUME_NEXT(Edge(Dotted, bl, {250, corners.tr.y()}, 13));
    RESUME_NEXT(Edge(Dotted, corners.tl, {250, corners.tl.y()}, 13));
    RESUME_NEXT(Edge(Dotted, corners.tr, {corners.tr.x(), 240}, 13));
    RESUME_NEXT(DrawLine(Dotted, float(corners.tr.x()), 240, ByStep, float(250 - corners.tl.x()), 0,
                         13, ""));

    std::vector<QRectF> names;
    SkipFailure([&] {
        const std::int16_t y = Nearest(240 - (240 - corners.tl.y()) / 2 - 10);
        PrintTextWidth(210, y, "height", 9, 8, NotBold);
        names.push_back(PlaceOfText(210, y, "height", 8, NotBold));
    });
    SkipFailure([&] {
        const std::int16_t x = Nearest(b / 2 + 250);
        PrintCentred(x, 245, "base", 6, 8, NotBold, NoDecoration);
        names.push_back(PlaceOfCentredText(x, 245, "base"));
    });
    RedrawOutline(corners, 0);
    CornerLetters(corners, {3, 2, 12, 5}, names);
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
                {20, 200, "= " + height.label, 9},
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
                      {55, exampleAngle}});
    DrawExample(485, {{5, "Equation Editor.", true},
                      {25, "y = Sin(a / 57.3) " + Times + " b"},
                      {45, "Area = x " + Times + " y"}});

    beginWorking();
    WorkingLine(25, "height = Sin(" + Plain(ShapeAngle) + ") " + Times + " " +
                        FormatTyped(SideLength) + " = " + height.statement);
    WorkingLine(60, "Area = " + By(FormatTyped(BaseLength), height.text) + " = " +
                        StatedArea(area).working);
}

void AreaOccupied::DrawTrapeziumArea() {
    setWorkingHeight(WorkingHeight);
    const QPointF bl(240, 250);
    PrintLines({{100, 10, "base = " + FormatLengthTyped(BaseLength), 9},
                {250, 10, "height = " + FormatLengthTyped(VerticalHeight), 6},
                {370, 10, "top = " + FormatLengthTyped(TopLength), 4}});
    const double area =
        Half((Typed(BaseLength) + Typed(TopLength)) * Typed(VerticalHeight)).value();
    const TextLine areaLine{420, 40, "Area = " + Worked(area).exactText(FormatAreaDouble), 8};
    PrintLines({areaLine});

    float k = 0;
    RESUME_NEXT(k = ScaleFor(450, BaseLength + TopLength + VerticalHeight));
    // The angle texts stand left of the figure, from the top of it down.
    double angleD = 0;
    RESUME_NEXT(angleD = TrapeziumAngleD(BaseLength, TopLength, VerticalHeight, ShapeAngle));
    const ShownAngles angles = TrapeziumAngles(angleD);
    const TextLine angleLines[] = {{20, 40, "angle a = " + FormatAngle(ShapeAngle), 1},
                                   {20, 60, "angle b = " + FormatAngle(180 - ShapeAngle), 2},
                                   {20, 80, "angle c = " + angles.cText, 12},
                                   {20, 100, "angle d = " + angles.dText, 5}};
    SkipFailure([&] {
        k = TrapeziumScale(k, BaseLength, TopLength, VerticalHeight, ShapeAngle,
                           PlaceOfText(areaLine).bottom(), angleLines);
    });
    const float b = k * BaseLength;
    const float t = k * TopLength;
    float slant = 0;
    RESUME_NEXT(slant = float(CheckedDivide(k * VerticalHeight, std::sin(Radians(ShapeAngle)))));
    const float dx = std::cos(Radians(ShapeAngle)) * slant;
    float h = 0;
    RESUME_NEXT(h = CheckedRoot(double(slant) * slant - double(dx) * dx));
    const Corners corners = DrawQuadrilateral(bl, b, dx, h, t);

    PrintLines(angleLines);

    // An arc is no larger than the figure is high: a low figure's arcs would hang below its base
    // onto the name of the base and rise over the name of the top. Angle c opens from the top
    // side, which runs left from the top right corner, down to the right side.
    const float r = std::min(TrapeziumArcRadius, h);
    const ArcPart arcs[] = {{bl, std::min(AngleArcRadius, h), 1, 1, float(ShapeAngle)},
                            {corners.tl, r, 2, ShapeAngle + 180.0f, 359},
                            {corners.tr, r, 12, 180, float(180 + angles.c)},
                            {corners.br, r, 5, float(180 - angles.d), 180}};
    RESUME_NEXT(
        DrawAngleMark(240, 250, arcs[0].radius, arcs[0].colour, Radians(1), Radians(ShapeAngle)));
    for (const ArcPart& arc : std::span(arcs).subspan(1)) {
        RESUME_NEXT(Arc(float(arc.centre.x()), float(arc.centre.y()), arc.radius, arc.colour,
                        arc.fromDegrees, arc.toDegrees));
    }

    // The height dotted at both ends: on the left from BL, on the right down from the end of the
    // longer of base and top.
    const double topY = corners.tl.y();
    const QPointF rightFoot = t >= b ? QPointF(corners.tr.x(), 250) : corners.br;
    const QPointF rightHead = t >= b ? QPointF(corners.tr.x(), topY) : QPointF(240 + b, topY);
    const QLineF construction[] = {{corners.tl, {240, topY}},
                                   {bl, {240, topY}},
                                   t >= b ? QLineF(rightHead, rightFoot)
                                          : QLineF(corners.tr, rightHead),
                                   {corners.br, t >= b ? rightFoot : rightHead}};
    for (const QLineF& line : construction) {
        RESUME_NEXT(Edge(Dotted, line.p1(), line.p2(), 11));
    }

    // The top's name over the middle of the base, above the arcs of the top corners where one
    // rises there.
    std::vector<QRectF> names;
    SkipFailure([&] {
        const double middle = b / 2 + 240;
        const QRectF name = PlaceOfText(0, 0, "top", 8, NotBold);
        double y = topY - TopNameRise;
        for (const ArcPart& arc : {arcs[1], arcs[2]}) {
            const QRectF box = ArcBox(arc);
            const bool aside = box.left() > middle + name.width() / 2 + FigureClearance ||
                               box.right() < middle - name.width() / 2 - FigureClearance;
            if (!aside && box.top() < y + name.height()) {
                y = std::min(y, box.top() - FigureClearance - name.height());
            }
        }
        PrintCentred(Nearest(middle), Nearest(y), "top", 4, 8, NotBold, NoDecoration);
        names.push_back(PlaceOfCentredText(Nearest(middle), Nearest(y), "top"));
    });
    const QLineF outline[] = {{corners.bl, corners.tl},
                              {corners.tl, corners.tr},
                              {corners.tr, corners.br},
                              {corners.bl, corners.br}};
    // The height's name beside the middle of the height, left of the figure's lines and arcs.
    SkipFailure([&] {
        const std::int16_t y = Nearest(250 - (250 - topY) / 2 - 10);
        const QRectF place = PlaceOfText(196, y, "height", 8, NotBold);
        const double top = place.top() - FigureClearance;
        const double bottom = place.bottom() + FigureClearance;
        const double figureLeft = std::min(LeftmostBetween(top, bottom, outline, arcs),
                                           LeftmostBetween(top, bottom, construction, {}));
        const double x = std::min(place.left(), figureLeft - FigureClearance - place.width());
        PrintTextWidth(Nearest(x), y, "height", 6, 8, NotBold);
        names.push_back(PlaceOfText(Nearest(x), y, "height", 8, NotBold));
    });
    SkipFailure([&] {
        const std::int16_t x = Nearest(b / 2 + 240);
        PrintCentred(x, 255, "base", 9, 8, NotBold, NoDecoration);
        names.push_back(PlaceOfCentredText(x, 255, "base"));
    });
    RedrawOutline(corners, 8);
    CornerLetters(corners, {1, 2, 12, 5}, names, {outline, arcs});

    PrintLines({{20, 310, "A quadrilateral with one pair of parallel sides.", 3},
                {20, 330, "a + b = 180" + DegreeSign + " c + d = 180" + DegreeSign, 3},
                {20, 350, "a + b + c + d = 360" + DegreeSign, 3},
                {20, 370, "Area = (base + top) " + Times + " .5 " + Times + " height", 3},
                {280, 375, "The angles are unimportant for the area calculation.", 0, 8, NotBold}});
    DrawExample(TrapeziumExampleX, {{145, "Example.", true},
                                    {165, "base (x) = 56cm"},
                                    {180, "height (y) = 35cm"},
                                    {195, "top (b) = 23cm"},
                                    {210, "angle (a) = 55" + DegreeSign},
                                    {240, "Equation Editor.", true},
                                    {260, "Area = (x + b) " + Times + " 0.5 " + Times + " y"}});

    beginWorking();
    WorkingLine(25, "Area = (" + FormatTyped(BaseLength) + " + " + FormatTyped(TopLength) + ") " +
                        Times + " 0.5 " + Times + " " + FormatTyped(VerticalHeight) + " = " +
                        StatedArea(area).working);
}

void AreaOccupied::DrawTriangleArea() {
    setWorkingHeight(WorkingHeight);
    constexpr float Px = 225;
    constexpr float Py = 260;
    PrintLines({{30, 40, "base = " + FormatLengthTyped(BaseLength), 2},
                {30, 60, "side 1. = " + FormatLengthTyped(SideLength), 1},
                {30, 80, "angle " + AngleSign + " = " + FormatAngle(ShapeAngle), 4}});
    // The height with the figures the area needs, and the area worked from that height.
    const auto areaFrom = [this](double height) {
        return Half(Typed(BaseLength) * Exact(height)).value();
    };
    const ShownValue height =
        ShownFor(DecimalValue(SideLength) * SineOfDegrees(ShapeAngle), StatedLength,
                 [&](double written) { return StatedArea(areaFrom(written)).working; });
    const double area = areaFrom(height.value);
    VerticalHeight = std::sin(Radians(ShapeAngle)) * SideLength;
    PrintLines({{30, 100, "height = " + height.label, 5},
                {30, 120, "Area = " + Worked(area).exactText(FormatAreaDouble), 12}});

    float k = 0;
    RESUME_NEXT(k = ScaleFor(250, BaseLength));
    // Drawn smaller where side 1 would carry the apex out of the picture, or the apex and the
    // height's dimension, which rises as high beside it, up to the example above them; a place is
    // rounded to whole units.
    constexpr double Rounding = 1;
    const QMarginsF reach = TriangleReach(BaseLength, SideLength, ShapeAngle);
    k = float(ScaleInsidePicture(k, QPointF(Px, Py), reach,
                                 QMarginsF(Rounding, Rounding, Rounding, Rounding)));
    const QString exampleAngle = "angle (a) = 49" + DegreeSign;
    SkipFailure([&] {
        const double exampleBottom = PlaceOfText(285, 55, exampleAngle, 8, NotBold).bottom();
        k = ScaleWithin(k, reach.top(), Py - exampleBottom - FigureClearance - Rounding);
    });
    const float b = k * BaseLength;
    const float side = k * SideLength;

    // White polar lines carry the current point to the middle of side 1, where its label stands,
    // and to the apex.
    std::optional<QPointF> sideMiddle;
    SkipFailure([&] {
        DrawPolarLine(Solid, Px, Py, Nearest(side / 2), ShapeAngle, White, NoArrow);
        sideMiddle = CurrentPoint();
    });
    QPointF apex(Px, Py);
    SkipFailure([&] {
        DrawPolarLine(Solid, Px, Py, Nearest(side), ShapeAngle, White, NoArrow);
        apex = CurrentPoint();
    });
    const float drawnHeight = float(Py - apex.y());
    RESUME_NEXT(DrawLine(Dotted, Px, Py, ByStep, b, -drawnHeight, 8, "B"));

    RESUME_NEXT(DrawPolarLine(Solid, Px, Py, Nearest(side), ShapeAngle, 1, NoArrow));
    RESUME_NEXT(DrawLine(Solid, Px, Py, ByStep, b, 0, 2, ""));
    RESUME_NEXT(Edge(Solid, apex, {Px + b, Py}, 6));
    RESUME_NEXT(PrintTextWidth(240, 245, AngleSign, 4, 8, NotBold));
    RESUME_NEXT(DrawAngleMark(Px, Py, 30, 4, Radians(1), Radians(ShapeAngle)));
    RESUME_NEXT(PrintTextWidth(Nearest(b / 2 + Px - 20), 268, "base", 2, 8, NotBold));
    if (sideMiddle) {
        SideOneLabel(*sideMiddle);
    }
    RESUME_NEXT(
        DrawVerticalDimension(500, Py, (drawnHeight - 15) / 2, 5, True, "height", True, True));
    PrintLines({{450, 270, "Height is also known as", 5, 7, NotBold},
                {450, 285, "'vertical height'", 5, 7, NotBold}});

    RESUME_NEXT(DrawCommands(220, 380, "c5 u80 m80,80 l80 c12 br15 u15 l15"));
    NameBelow(260, 383, "Right angle");
    RESUME_NEXT(DrawCommands(370, 380, "c6 l30 c9 m30,-80 m30,80 c6 l30"));
    RESUME_NEXT(DrawArc(340, 380, 20, 12, 0.0001f, Radians(65)));
    RESUME_NEXT(Arc(400, 380, 20, 12, 115, 180));
    NameBelow(370, 383, "Isosceles");
    RESUME_NEXT(DrawPolarLine(Solid, 450, 380, 80, 60, 2, NoArrow));
    RESUME_NEXT(DrawPolarLine(Solid, 530, 380, 80, 120, 2, NoArrow));
    RESUME_NEXT(DrawLine(Solid, 450, 380, ByStep, 80, 0, 2, ""));
    RESUME_NEXT(DrawArc(450, 380, 20, 12, 0.0001f, Radians(60)));
    RESUME_NEXT(Arc(530, 380, 20, 12, 120, 180));
    RESUME_NEXT(Arc(490, 315, 20, 12, 235, 305));
    NameBelow(490, 383, "Equilateral");

    PrintLines({{20, 245, "height = Sin(" + AngleSign + ") " + Times + " side 1.", 5}});
    RESUME_NEXT(
        PrintFractionAt(20, 280, 8, "Area", 12, true, "base " + Times + " height", "2", Bold));
    PrintLines({{20, 305, "angles are not important.", 12, 7, NotBold}});
    DrawExample(285, {{5, "Example.", true},
                      {25, "base (x) 45cm"},
                      {40, "side 1. (b) 32cm"},
                      {55, exampleAngle}});
    DrawExample(485, {{5, "Equation Editor.", true},
                      {25, "y = Sin(a / 57.3) " + Times + " b"},
                      {45, "Area = (x " + Times + " y) / 2"}});

    beginWorking();
    WorkingLine(25, "height = Sin(" + Plain(ShapeAngle) + ") " + Times + " " +
                        FormatTyped(SideLength) + " = " + height.statement);
    DrawFormula(10, 60, 8, 9, NotBold, "Area", By(FormatTyped(BaseLength), height.text), "2",
                " = " + StatedArea(area).working);
}

void AreaOccupied::DrawAnnulusArea() {
    setWorkingHeight(WorkingHeight);
    constexpr float Mx = 400;
    constexpr float My = 125;
    // The two areas with the figures the ring needs, and the ring worked from them.
    const auto ringFrom = [](double a, double b) { return (Exact(a) - Exact(b)).value(); };
    const ShownAreas areas =
        ShownAreasFor(CircleArea(OuterRadius), CircleArea(InnerRadius), ringFrom);
    const ShownValue& areaA = areas.first;
    const ShownValue& areaB = areas.second;
    const double ring = ringFrom(areaA.value, areaB.value);
    const TextLine values[] = {
        {20, 40, "Outer radius Ra = " + FormatLengthTyped(OuterRadius), 9},
        {20, 60, "Inner radius Rb = " + FormatLengthTyped(InnerRadius), 12},
        {20, 80, "Area within A = " + areaA.label, 2},
        {20, 100, "Area within B = " + areaB.label, 3},
        {20, 120, "Annulus area = " + Worked(ring).exactText(FormatAreaDouble), 8}};
    PrintLines(values);

    float k = 0;
    RESUME_NEXT(k = ScaleFor(150, std::fabs(OuterRadius) + std::fabs(InnerRadius)));
    // Drawn smaller where the outer disc would pass the picture's top or meet the values left of
    // it; below it the example and the formulae stand lower than it reaches.
    SkipFailure([&] {
        const double outer = std::fabs(OuterRadius);
        k = float(ScaleInsidePicture(
            k, {Mx, My}, QMarginsF(outer, outer, outer, outer),
            QMarginsF(FigureClearance, FigureClearance, FigureClearance, FigureClearance)));
        for (const TextLine& line : values) {
            k = ScaleWithin(k, outer, RadiusClearOf({Mx, My}, 1, PlaceOfText(line)));
        }
    });
    const float ra = k * OuterRadius;
    const float rb = k * InnerRadius;
    RESUME_NEXT(DrawCircle(-2, Mx, My, ra, 10));
    RESUME_NEXT(DrawCircle(-2, Mx, My, rb, 3));
    SkipFailure([&] {
        DrawPolarLine(Solid, Mx, My, Nearest(rb), 40, 12, WithArrow);
        const QPointF tip = CurrentPoint();
        PrintTextWidth(Nearest(tip.x() - 10), Nearest(tip.y() + 10), "B", 12, 8, NotBold);
    });
    SkipFailure([&] {
        DrawPolarLine(Solid, Mx, My, Nearest(ra), 145, 9, WithArrow);
        const QPointF tip = CurrentPoint();
        PrintTextWidth(Nearest(tip.x() + 1), Nearest(tip.y() + 10), "A", 9, 8, NotBold);
    });

    PrintLines({{20, 300, "Area bounded by two concentric circles.", 8},
                {20, 320, "Area enclosed within A = pi " + Times + " Ra" + Squared, 2},
                {20, 340, "Area enclosed within B = pi " + Times + " Rb" + Squared, 3},
                {20, 360, "Area of Annulus = Area A - Area B", 8}});
    DrawExample(520, {{260, "Example.", true},
                      {280, "Ra (a) = 45cm"},
                      {300, "Rb (b) = 25cm"},
                      {320, "pi (c) = 3.142"},
                      {340, "Equation Editor.", true},
                      {360, "(c " + Times + " a ^ 2) - (c " + Times + " b ^ 2)"}});

    beginWorking();
    WorkingLine(25, "Area within A = " + By(PiSign, FormatTyped(OuterRadius)) + Squared + " = " +
                        areaA.statement);
    WorkingLine(50, "Area within B = " + By(PiSign, FormatTyped(InnerRadius)) + Squared + " = " +
                        areaB.statement);
    WorkingLine(75, "Annulus area = " + areaA.text + " - " + areaB.text + " = " +
                        StatedArea(ring).working);
}

void AreaOccupied::DrawCylinderSurfaceArea() {
    setWorkingHeight(WorkingHeight);
    constexpr float Ex = 400;
    constexpr float Ey = 250;
    // The most ellipses the body stacks: the drawn length never exceeds the span of 150.
    constexpr int MostBodyEllipses = 150;
    PrintLines({{20, 40, "radius = " + FormatLengthTyped(CylinderRadius), 12},
                {20, 60, "length = " + FormatLengthTyped(CylinderLength), 9}});
    // The end and curved areas with the figures the total needs, and the total worked from them.
    const auto totalFrom = [](double end, double curved) {
        return (Exact(curved) + Exact(end) * 2).value();
    };
    const ShownAreas areas =
        ShownAreasFor(CircleArea(CylinderRadius),
                      PiTimes(2 * Typed(CylinderRadius) * Typed(CylinderLength)), totalFrom);
    const ShownValue& end = areas.first;
    const ShownValue& curved = areas.second;
    const double total = totalFrom(end.value, curved.value);
    PrintLines({{20, 100, "End Area = " + end.label, 3},
                {20, 120, "Curved area = " + curved.label, 6},
                {20, 140, "Total surface area = " + Worked(total).exactText(FormatAreaDouble), 1}});

    const TextLine formulae[] = {
        {20, 290, "Surface Area = outer surface including ends.", 5},
        {20, 310, "End area = pi " + Times + " r" + Squared, 3},
        {20, 330, "Circumference = 2 " + Times + " pi " + Times + " r", 4},
        {20, 350, "Curved surface = circumference " + Times + " length", 6},
        {20, 370, "Total surface area = Curved surface + (end surface " + Times + " 2)", 1}};
    const TextLine exampleHeading{520, 270, "Example.", 8, 8, NotBold};

    float k = 0;
    RESUME_NEXT(k = ScaleFor(150, std::fabs(CylinderRadius) + std::fabs(CylinderLength)));
    float aspect = 0.5f;
    // Drawn smaller where the lower end, or the dotted circumference 5 wider round the upper end,
    // would meet the formulae or the example below them. The upper end never stands lower than
    // the lower one, and the example's lines stand under its heading.
    constexpr float CircumferenceGap = 5;
    SkipFailure([&] {
        for (const TextLine& line : formulae) {
            k = ScaleWithin(k, CylinderRadius,
                            RadiusClearOf({Ex, Ey}, aspect, PlaceOfText(line)) - CircumferenceGap);
        }
        k = ScaleWithin(k, CylinderRadius,
                        RadiusClearOf({Ex, Ey}, aspect, PlaceOfText(exampleHeading)) -
                            CircumferenceGap);
    });
    const float r = k * CylinderRadius;
    const float g = k * CylinderLength / DrawStretchY;
    const auto ellipse = [&](float mode, float y, float radius, std::int32_t colour, float from,
                             float to) {
        RESUME_NEXT(DrawCircle(mode, Ex, y, radius, colour, from, to, aspect));
    };
    for (int i = 1; i <= MostBodyEllipses && i <= g; ++i) {
        ellipse(-2, Ey - float(i), r, 11, 0, 0);
    }
    ellipse(0, Ey, r, 3, Radians(180), 0);
    ellipse(-2, Ey, r, 11, 0, 0);
    for (int a = 0; a <= 180; a += 10) {
        ellipse(0, Ey, r, 11, Radians(float(a)), Radians(float(a + 5)));
    }
    ellipse(-3, Ey - g, r, 11, 0, 0);
    ellipse(0, Ey, r, 8, Radians(180), Radians(360));
    ellipse(2, Ey, r, 8, Radians(1), Radians(180));
    ellipse(2, Ey - g, r + CircumferenceGap, 4, 0, 0);

    SkipFailure([&] {
        DrawLine(Solid, Ex, Ey, ByStep, -r, 0, 12, "");
        DrawArrowLeft(Nearest(CurrentPoint().x()), Ey, 12, 5);
        PrintTextWidth(Nearest(CurrentPoint().x() - 45), 245, "radius", 12, 8, NotBold);
    });
    // The circumference's name over the upper end; beside a thin cylinder the length's dimension,
    // its two lines 15 apart for its label, reaches up past the upper end into the name's place,
    // and the name then stands above the dimension's head.
    constexpr float DimensionLabelGap = 15;
    const float dimensionX = Ex + r + 14;
    SkipFailure([&] {
        const QRectF name = PlaceOfText(0, 0, "circumference", 8, NotBold);
        const double dimensionTop = Ey - g - DimensionLabelGap;
        double y = Ey - (g + r * 0.5) - 20;
        if (Ex + name.width() / 2 + FigureClearance > dimensionX &&
            y + name.height() + FigureClearance > dimensionTop) {
            y = dimensionTop - FigureClearance - name.height();
        }
        PrintCentred(Ex, Nearest(y), "circumference", 4, 8, NotBold, NoDecoration);
    });
    RESUME_NEXT(DrawVerticalDimension(dimensionX, Ey, g / 2, 9, False, "length", True, True));

    PrintLines(formulae);
    DrawExample(520, {{270, exampleHeading.text, true},
                      {290, "radius (a) = 15cm"},
                      {310, "length (b) = 20cm"},
                      {330, "pi (c) = 3.142"}});
    DrawExample(450, {{5, "Equation Editor.", true},
                      {25, "((2 " + Times + " c " + Times + " a) " + Times + " b) + ((c " + Times +
                               " a ^2) " + Times + " 2)"}});

    beginWorking();
    WorkingLine(25, "End Area = " + By(PiSign, FormatTyped(CylinderRadius)) + Squared + " = " +
                        end.statement);
    WorkingLine(50, "Curved area = 2 " + Times + " " +
                        By(PiSign, By(FormatTyped(CylinderRadius), FormatTyped(CylinderLength))) +
                        " = " + curved.statement);
    WorkingLine(75, "Total surface area = " + curved.text + " + (" + By(end.text, "2") +
                        ") = " + StatedArea(total).working);
}

void AreaOccupied::DrawPyramidNet() {
    setWorkingHeight(WorkingHeight);
    constexpr float Mx = 400;
    constexpr float My = 160;
    PrintLines({{20, 30, "base side. = " + FormatLengthTyped(BaseLength), 1},
                {20, 50, "slant height = " + FormatLengthTyped(VerticalHeight), 4}});
    // The base and triangle areas with the figures the surface needs, and the surface worked
    // from them.
    const auto surfaceFrom = [](double base, double triangle) {
        return (Exact(base) + Exact(triangle) * 4).value();
    };
    const ExactDecimal side = Typed(BaseLength);
    const ShownAreas areas = ShownAreasFor(
        (side * side).value(), (Half(side) * Typed(VerticalHeight)).value(), surfaceFrom);
    const ShownValue& base = areas.first;
    const ShownValue& triangle = areas.second;
    const double surface = surfaceFrom(base.value, triangle.value);
    PrintLines({{20, 180, "Area base = " + base.label, 12},
                {20, 200, "Area of triangle a, b, c or d = " + triangle.label, 2},
                {20, 220, "Surface area = " + Worked(surface).exactText(FormatAreaDouble), 5}});

    float k = 0;
    RESUME_NEXT(k = ScaleFor(200, std::fabs(BaseLength) + std::fabs(VerticalHeight)));
    // Drawn smaller where a tall triangle folded out from a short base would leave the picture:
    // each apex stands half the base and the height out from the middle.
    const double netReach = std::fabs(double(BaseLength)) / 2 + std::fabs(double(VerticalHeight));
    constexpr double Rounding = 1;
    k = float(ScaleInsidePicture(k, QPointF(Mx, My),
                                 QMarginsF(netReach, netReach, netReach, netReach),
                                 QMarginsF(Rounding, Rounding, Rounding, Rounding)));
    const float b = k * BaseLength;
    const float h = k * VerticalHeight;
    const float half = b / 2;
    RESUME_NEXT(DrawLine(Dotted, Mx - half, My - half, ByStep, b, b, 9, "B"));

    // One side triangle folded out from the middle of a base edge: a white guide line outwards
    // finds its apex, then a second one half as long places its letter.
    struct Fold {
        QPointF middle;
        QPointF outwards;
        QPointF corner1;
        QPointF corner2;
        QString letter;
        int letterRaise;
    };
    const Fold folds[] = {
        {{Mx, My - half}, {0, -h}, {Mx - half, My - half}, {Mx + half, My - half}, "a", 0},
        {{Mx, My + half}, {0, h}, {Mx - half, My + half}, {Mx + half, My + half}, "c", 5},
        {{Mx - half, My}, {-h, 0}, {Mx - half, My + half}, {Mx - half, My - half}, "b", 5},
        {{Mx + half, My}, {h, 0}, {Mx + half, My + half}, {Mx + half, My - half}, "d", 5},
    };
    const auto guide = [](const Fold& fold, double share) {
        DrawLine(Solid, float(fold.middle.x()), float(fold.middle.y()), ByStep,
                 float(fold.outwards.x() * share), float(fold.outwards.y() * share), White, "");
        return CurrentPoint();
    };
    for (const Fold& fold : folds) {
        const bool upright = fold.outwards.x() == 0;
        QPointF apex = fold.middle;
        SkipFailure([&] {
            const QPointF end = guide(fold, 1);
            if (upright) {
                apex.setY(end.y());
            } else {
                apex.setX(end.x());
            }
        });
        RESUME_NEXT(Edge(Solid, fold.corner1, apex, 0));
        RESUME_NEXT(Edge(Solid, fold.corner2, apex, 0));
        if (b == 0 && h == 0) {
            continue; // a net of no size: its letters would print over each other at its middle
        }
        SkipFailure([&] {
            const QPointF at = guide(fold, 0.5);
            PrintCentred(Nearest(at.x()), Nearest(at.y() - fold.letterRaise), fold.letter, 9, 8,
                         NotBold, NoDecoration);
        });
    }

    PrintLines(
        {{20, 330, "Surface area = base area + individual triangle areas.", 5},
         {20, 350, "base area = base side" + Squared, 9},
         {20, 370, "Triangle area = (base side " + Divide + " 2) " + Times + " slant height", 2}});
    DrawExample(550, {{290, "Example.", true},
                      {310, "base (b) = 15cm"},
                      {330, "slant height (a) = 20cm"},
                      {360, "Equation Editor.", true},
                      {380, "b * b + b / 2 * a * 4"}});

    beginWorking();
    WorkingLine(15, "Area base = " + By(FormatTyped(BaseLength), FormatTyped(BaseLength)) + " = " +
                        base.statement);
    WorkingLine(40, "Area triangle a, b, c or d = (" + FormatTyped(BaseLength) + " " + Divide +
                        " 2) " + Times + " " + FormatTyped(VerticalHeight) + " = " +
                        triangle.statement);
    WorkingLine(65, "Surface area = " + base.text + " + (" + By(triangle.text, "4") +
                        ") = " + StatedArea(surface).working);
}

} // namespace quorinth
