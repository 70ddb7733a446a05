// The constructions of the Geometry window, one drawer per page. Positions are logical units at
// the window's stretch; directions are degrees anticlockwise from 3 o'clock. Every drawer runs in
// the frame of Geometry::construction and draws step block k only when stepShown(k) says so.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/ClearPlace.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/shapes/Geometry.h"

#include <QLineF>
#include <QMarginsF>
#include <QPoint>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <vector>

namespace quorinth {

namespace {

constexpr bool WithArrow = true;

// Line styles.
constexpr std::int16_t Solid = 0;
constexpr std::int16_t Dashed = 1;
constexpr std::int16_t Dotted = 2;

// DrawCircle's modes: a disc outlined in black.
constexpr float OutlinedDisc = -3;

// The size of every text but a few larger letters.
constexpr int TextSize = 8;

// Text with its top-left corner at (x, y).
void Text(int x, int y, const QString& text, std::int32_t colour, bool bold = NotBold,
          int size = TextSize) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, bold));
}

// A page's heading and its numbered step texts.
void Heading(int x, int y, const QString& text) {
    RESUME_NEXT(PrintTextWidth(x, y, text, Blue, TextSize, Bold, Underlined));
}

void StepText(int x, int y, const QString& text) {
    Text(x, y, text, Blue);
}

void CentredText(int x, int y, const QString& text, std::int32_t colour, bool bold) {
    RESUME_NEXT(PrintCentred(ToInt16(x), ToInt16(y), text, colour, TextSize, bold ? True : False,
                             NoDecoration));
}

// A line from `from` by the displacement (dx, dy), or a box ("B") or filled box ("BF") over it.
void Line(QPointF from, double dx, double dy, std::int32_t colour, std::int16_t style = Solid,
          const char* box = "") {
    RESUME_NEXT(DrawLine(style, from.x(), from.y(), 0, dx, dy, colour, box));
}

// A line between two points.
void LineBetween(QPointF from, QPointF to, std::int32_t colour, std::int16_t style = Solid) {
    RESUME_NEXT(DrawLine(style, from.x(), from.y(), -1, to.x(), to.y(), colour, ""));
}

// A direction of a negative angle as the same direction a turn on: the arcs take directions from
// 0 to 360 degrees (a negative one would ask for a radius to that end).
float Direction(float degrees) {
    return degrees < 0 ? degrees + 360 : degrees;
}

// A compass arc, anticlockwise from one direction to the other (degrees, a negative one taken a
// turn on), in a line style. An arc that a page works out to start on 0 degrees starts at 0.001
// degrees, as the angle marks do.
void Arc(QPointF centre, float radius, std::int32_t colour, float from, float to,
         std::int16_t style = Solid) {
    DrawArc(centre.x(), centre.y(), radius, colour, Direction(from) * RadiansPerDegree,
            Direction(to) * RadiansPerDegree,
            {.mode = float(style), .zeroStart = 0.001f * RadiansPerDegree});
}

void Dot(QPointF at, std::int32_t colour) {
    RESUME_NEXT(DrawDot(at.x(), at.y(), colour));
}

void SmallDot(QPointF at, std::int32_t colour) {
    RESUME_NEXT(DrawSmallDot(at.x(), at.y(), colour));
}

// A ray from `from` of the given length and direction, with its label beside the tip; returns
// the tip as the ray leaves it, the logical point rounded to whole units (the origin when the
// ray cannot be drawn).
QPoint Ray(std::int16_t style, QPoint from, std::int16_t length, float angle, std::int32_t colour,
           const QString& label = {}, bool bold = NotBold, bool arrow = false) {
    QPoint tip;
    SkipFailure([&] {
        std::int16_t weight = bold ? True : False;
        DrawPolarLineLabel(style, ToInt16(from.x()), ToInt16(from.y()), length, angle, colour,
                           arrow ? True : False, label, weight);
        tip = RoundedCurrentPoint();
    });
    return tip;
}

// A line of the given length and direction without a label.
void PolarLine(QPoint from, std::int16_t length, float angle, std::int32_t colour) {
    RESUME_NEXT(
        DrawPolarLine(Solid, ToInt16(from.x()), ToInt16(from.y()), length, angle, colour, False));
}

// A number as it stands in a text: with a blank before it when it is not negative.
QString Str(double value) {
    return ListingText(value);
}

// The radius of an angle's dotted mark where the figure has room for it.
constexpr float MarkRadius = 40;

// The box a text printed at (x, y) in the page's text size covers, in logical units.
QRectF TextPlace(double x, double y, const QString& text, bool bold) {
    SetTextFont(TextSize, bold);
    const PictureBox& surface = CurrentSurface();
    return {x, y, surface.textWidth(text), surface.textHeight() / DrawStretchY};
}

// The box the label of a ray's tip covers where the ray's drawing prints it beside the tip at
// the angle (degrees): after the tip and above it, centred over a tip straight up or under one
// straight down, before a tip pointing left, and below a tip of a quarter turn or more down.
QRectF TipLabelPlace(QPointF tip, float angle, const QString& label, bool bold) {
    const QRectF after = TextPlace(tip.x() + 5, tip.y() - 10, label, bold);
    if (angle == 0) {
        return after.translated(0, 2);
    }
    if (angle == 90) {
        return after.translated(-5 - after.width() / 2, -5);
    }
    if (angle == 270) {
        return after.translated(-5 - after.width() / 2, 15);
    }
    if (angle > 270) {
        return after.translated(0, 15);
    }
    if (angle > 90) {
        return after.translated(-10 - after.width(), 0);
    }
    return after;
}

// The logical end of a ray of the given length and direction (degrees) from `from`, unrounded.
QPointF RayEnd(QPointF from, double length, float angle) {
    const float theta = angle * RadiansPerDegree;
    return {from.x() + length * std::cos(theta),
            from.y() - length * std::sin(theta) / DrawStretchY};
}

// The strokes of the arrowhead a ray at the angle (degrees) ends in at its tip: its two sides and
// its middle, 9 long, back along the ray.
std::vector<QLineF> ArrowheadStrokes(QPointF tip, float angle) {
    constexpr double StrokeLength = 9;
    std::vector<QLineF> strokes;
    for (const float spread : {160.0f, 180.0f, 200.0f}) {
        strokes.emplace_back(tip, RayEnd(tip, StrokeLength, angle + spread));
    }
    return strokes;
}

// Prints the label of a ray's tip drawn at the angle (degrees) at its own place beside the tip,
// or where a line of the figure (logical units) strikes it or a text stands there, at the first
// place around the tip clear of them: after it above and below, before it above and below, and
// centred over and under it.
void TipLabel(QPoint tip, float angle, const QString& label, std::int32_t colour, bool bold,
              std::span<const QLineF> lines) {
    const QRectF own = TipLabelPlace(tip, angle, label, bold);
    const double width = own.width();
    const std::vector<QPointF> places = {
        own.topLeft(),
        {tip.x() + 5.0, tip.y() - 10.0},
        {tip.x() + 5.0, tip.y() + 5.0},
        {tip.x() - 5.0 - width, tip.y() - 10.0},
        {tip.x() - 5.0 - width, tip.y() + 5.0},
        {tip.x() - width / 2, tip.y() - 15.0},
        {tip.x() - width / 2, tip.y() + 5.0},
    };
    SkipFailure([&] {
        const QPointF at = FirstPlaceClearOfTexts(places, label, TextSize, bold, lines);
        Text(ToInt16(at.x()), ToInt16(at.y()), label, colour, bold);
    });
}

// The angle sign and the dotted mark of radius `radius` of the angle a at the vertex, both in the
// angle. For a positive angle the sign stands at (signX, signY) and the mark runs from the base
// line up to the upper side. For a negative one the mark runs from the lower side up to the base
// line, and the sign stands just beyond the mark, centred between the angle's bisector and the
// lower side, as the sign of a positive angle stands above the bisector. Where it would touch a
// label of the figure (clearOf, in logical units), it stands at the first place clear of them of:
// inside the mark halfway to the vertex, then on the bisector beyond the mark and inside it.
void MarkSignedAngle(int signX, int signY, QPointF vertex, float a, float radius,
                     const std::vector<QRectF>& clearOf = {}) {
    constexpr int SignSize = 10;
    if (a >= 0) {
        Text(signX, signY, AngleSign, Blue, Bold, SignSize);
        Arc(vertex, radius, Blue, 0.001f, a, Dotted);
        return;
    }
    SetTextFont(SignSize, true);
    const PictureBox& surface = CurrentSurface();
    const QSizeF signSize(surface.textWidth(AngleSign), surface.textHeight() / DrawStretchY);
    const auto signAt = [&](double partOfAngle, double distance) {
        const double direction = a * partOfAngle * RadiansPerDegree;
        const QPointF centre(vertex.x() + distance * std::cos(direction),
                             vertex.y() - distance * std::sin(direction) / DrawStretchY);
        return QRectF(QPointF(std::lround(centre.x() - signSize.width() / 2),
                              std::lround(centre.y() - signSize.height() / 2)),
                      signSize);
    };
    const QRectF places[] = {signAt(0.75, radius + 12), signAt(0.75, radius / 2),
                             signAt(0.5, radius + 12), signAt(0.5, radius / 2)};
    const auto clear = [&](const QRectF& place) {
        return std::none_of(clearOf.begin(), clearOf.end(),
                            [&](const QRectF& label) { return label.intersects(place); });
    };
    const QRectF* sign = std::find_if(std::begin(places), std::end(places), clear);
    if (sign == std::end(places)) {
        sign = std::begin(places);
    }
    Text(int(sign->left()), int(sign->top()), AngleSign, Blue, Bold, SignSize);
    Arc(vertex, radius, Blue, a, 0, Dotted);
}

// A point at the given distance and direction (degrees) from the origin, true on the picture
// with y upwards.
QPointF Polar(double length, double degrees) {
    const double theta = degrees * RadiansPerDegree;
    return {length * std::cos(theta), length * std::sin(theta)};
}

// How far the lines and arcs of a figure drawn out from an anchor reach from it on each side, for
// ScaleInsidePicture: points and arcs are added as offsets from the anchor true on the picture (y
// upwards), and the reach comes out in logical units (left, up, right, down).
class FigureReach {
public:
    FigureReach& point(QPointF offset) {
        least_ = QPointF(std::min(least_.x(), offset.x()), std::min(least_.y(), offset.y()));
        most_ = QPointF(std::max(most_.x(), offset.x()), std::max(most_.y(), offset.y()));
        return *this;
    }

    // An arc about centre anticlockwise from one direction to the other (degrees): its ends and
    // the points due right, up, left and down that it passes.
    FigureReach& arc(QPointF centre, double radius, double from, double to) {
        const double start = Direction(float(from));
        double end = Direction(float(to));
        end += end <= start ? 360 : 0;
        point(centre + Polar(radius, start));
        point(centre + Polar(radius, end));
        for (double quarter = std::ceil(start / 90) * 90; quarter < end; quarter += 90) {
            point(centre + Polar(radius, quarter));
        }
        return *this;
    }

    QMarginsF margins() const {
        return {-least_.x(), most_.y() / DrawStretchY, most_.x(), -least_.y() / DrawStretchY};
    }

private:
    QPointF least_;
    QPointF most_;
};

// What stands beyond the tips of a figure's rays at any size: the dots of radius 3; the labels
// beside the tips, after them and up to 15 above them, centred on a tip straight up, and the label
// of a tip at 0 degrees 8 above it and reaching below it by its height; and a unit for the
// rounding of the tips. labels are the widest the page prints beside its tips.
QMarginsF TipMarks(const QStringList& labels, bool bold) {
    constexpr double DotRadius = 3;
    constexpr double LabelGap = 5;
    constexpr double LabelRise = 15;
    constexpr double ZeroLabelRise = 8;
    constexpr double Rounding = 1;
    SetTextFont(TextSize, bold);
    const PictureBox& surface = CurrentSurface();
    double labelWidth = 0;
    for (const QString& label : labels) {
        labelWidth = std::max(labelWidth, surface.textWidth(label));
    }
    const double labelDrop = surface.textHeight() / DrawStretchY - ZeroLabelRise;
    return QMarginsF(std::max(DotRadius, labelWidth / 2), LabelRise, LabelGap + labelWidth,
                     std::max(DotRadius, labelDrop)) +
           Rounding;
}

// The chord that spans the angle w (degrees) at the centre of a circle of the given radius: its
// length, and the whole direction in which it leaves the end of the radius along 0 degrees for the
// end of the radius at w, below that radius for a negative w.
struct Chord {
    float length;
    std::int16_t direction;
};

Chord ChordOf(double radius, double w) {
    const double half = w / 2;
    Chord chord{ToSingle(2 * radius * std::sin(std::abs(half) * DoubleRadiansPerDegree)), 0};
    RESUME_NEXT(chord.direction = ToInt16((w < 0 ? 270 : 90) + half));
    return chord;
}

// The chord's length as a ray carries it, a whole number of units.
std::int16_t RayLength(const Chord& chord) {
    std::int16_t length = 0;
    RESUME_NEXT(length = ToInt16(chord.length));
    return length;
}

// A length of a figure at full size drawn at the scale, in whole units never longer than it.
std::int16_t Scaled(double length, double scale) {
    return std::int16_t(std::floor(scale * length));
}

// The rhombus A-B-C-D drawn out from A with its side along 0 degrees and its side A-B at the
// angle a, at the given side length.
QMarginsF RhombusReach(double side, float a) {
    const QPointF cornerB = Polar(side, a);
    const QPointF cornerD = Polar(side, 0);
    return FigureReach().point(cornerB).point(cornerD).point(cornerB + cornerD).margins();
}

// The arm of the bisected angle at full size.
constexpr double FullArm = 300;

// The bisection of the angle a drawn out from O at full size: the arms, the compass marks A and B
// half an arm from O with the arcs about O, A and B at that radius, the sides from A and B to the
// far corner of the rhombus O-A-C-B, and the bisector of one and a half arms.
QMarginsF BisectionReach(float a) {
    constexpr double Compass = FullArm / 2;
    const QPointF markA = Polar(Compass, a);
    const QPointF markB = Polar(Compass, 0);
    return FigureReach()
        .point(Polar(FullArm, a))
        .point(Polar(FullArm, 0))
        .point(Polar(FullArm * 3 / 2, a / 2))
        .point(markA + markB)
        .arc({}, Compass, a - 10, a + 10)
        .arc({}, Compass, 350, 10)
        .arc(markA, Compass, 350, 10)
        .arc(markB, Compass, a - 10, a + 10)
        .margins();
}

// The arms of the copied angle at full size.
constexpr double FullCopyArm = 150;

// The directions of an arc, anticlockwise from one to the other (degrees).
struct Sweep {
    float from;
    float to;
};

// The compass arc about J from Q, on the side of the line C-D the copied angle a lies on.
Sweep CopyArc(float a) {
    return a < 0 ? Sweep{-120, 0} : Sweep{0.0001f, 120};
}

// The copy of the angle a drawn out from J at full size: the arc about J through Q, the arrow of
// half the angle, the chord's arc about Q, and the line J-K through R.
QMarginsF CopyReach(float a) {
    constexpr double Compass = FullCopyArm / 2;
    const QPointF q = Polar(Compass, 0);
    const Chord chord = ChordOf(Compass, a);
    const Sweep arcAboutJ = CopyArc(a);
    return FigureReach()
        .point(Polar(FullCopyArm, a))
        .point(Polar(Compass, a / 2))
        .arc({}, Compass, arcAboutJ.from, arcAboutJ.to)
        .arc(q, chord.length, chord.direction - 10, chord.direction + 10)
        .margins();
}

// The base line of the fixed angles, 400 long at the height 275 from x, with its end letters.
void DrawBaseLine(int x, const QString& left, const QString& right) {
    constexpr int Length = 400;
    Line(QPointF(x, 275), Length, 0, Black);
    Text(x, 280, left, LightBlue, Bold);
    Text(x + Length, 280, right, LightBlue, Bold);
}

// The compass arc about P through Q on the base line, from 0 degrees (as near as an arc starts)
// to the given direction, with the dots and letters of P and Q.
void DrawCompassFromQ(QPoint p, QPoint q, float to, std::int32_t pColour) {
    Arc(p, q.x() - p.x(), LightRed, 0.0001f, to);
    Dot(p, pColour);
    Text(p.x(), p.y() + 5, "P", pColour, Bold);
    Dot(q, LightRed);
    Text(q.x(), q.y() + 5, "Q", LightRed, Bold);
}

// The bisection of the distance between two marks at the same height: a tick through each mark,
// a small dot on it, the bisecting line at their midpoint, its caption, and the compass arcs from
// both marks that cross above and below the midpoint.
void DrawBisection(int left, int right, int height, const QString& caption,
                   std::int32_t captionColour) {
    const QPoint leftMark(left, height);
    const QPoint rightMark(right, height);
    Line(QPointF(right, height - 13), 0, 25, LightRed);
    Line(QPointF(left, height - 13), 0, 25, LightRed);
    SmallDot(rightMark, LightRed);
    SmallDot(leftMark, LightRed);
    Line(QPointF((left + right) / 2, height - 38), 0, 75, Blue);
    Text(right + 5, height + 20, caption, captionColour);
    constexpr float Radius = 35;
    Arc(leftMark, Radius, LightRed, 30, 55);
    Arc(rightMark, Radius, LightRed, 125, 150);
    Arc(leftMark, Radius, LightRed, 305, 330);
    Arc(rightMark, Radius, LightRed, 210, 240);
}

} // namespace

// Page 0: the line A-B, compass arcs of equal radius from both ends, and the line J-K through
// their crossings, which bisects A-B at right angles.
void Geometry::DrawBisectLine() {
    const QPoint centre(330, 150);
    const QPoint a(230, 150);
    const QPoint b(430, 150);

    Dot(QPoint(15, 260), Green);
    Dot(QPoint(15, 275), Green);
    Text(30, 253, "Compasses point,", Grey);
    Text(30, 268, "i.e. centre of radius.", Grey);
    Text(30, 285, "Line lengths are unimportant.", Grey);
    Text(30, 300, "Choose any convenient radius to scribe the arcs.", Grey);

    if (stepShown(0)) {
        Heading(20, 30, "Steps to bisect line A-B");
        StepText(20, 50, "1. Draw the line to be bisected.");
        Line(centre, 100, 0, Black);
        Dot(b, Green);
        Text(b.x(), 155, "B", Green);
        Line(centre, -100, 0, Black);
        Dot(a, Green);
        Text(a.x() - 5, 155, "A", Green);
    }
    if (stepShown(1)) {
        StepText(20, 65, "2. Scribe arcs from A and B.");
        constexpr std::int16_t Radius = 140;
        Ray(Dotted, a, Radius, 45, Olive);
        Ray(Dotted, b, Radius, 135, Olive);
        Ray(Dotted, a, Radius, 315, Olive);
        Ray(Dotted, b, Radius, 225, Olive);
        Arc(a, Radius, LightRed, 40, 50);
        Arc(b, Radius, LightRed, 130, 140);
        Arc(a, Radius, LightRed, 310, 320);
        Arc(b, Radius, LightRed, 220, 230);
    }
    if (stepShown(2)) {
        StepText(20, 80, "3. Draw line J-K.");
        CentredText(330, 25, "J", Blue, Bold);
        CentredText(330, 265, "K", Blue, Bold);
        Line(QPointF(330, 260), 0, -220, Blue);
        Line(centre, 12, 10, LightBlue, Solid, "B");
    }
}

// Page 1: the perpendicular from P to the line X-Y, through the point C that mirrors P below the
// line, found with equal arcs from P and from A and B.
void Geometry::DrawPerpendicular() {
    const QPoint centre(330, 150);
    const QPoint p(330, 74);
    const QPoint c(330, 226);
    const QPoint a(230, 150);
    const QPoint b(430, 150);
    constexpr std::int16_t HalfLine = 150;
    constexpr float Radius = 140;

    stepShown(0);
    Heading(20, 30, "Steps to construct Perpendicular.");
    StepText(20, 50, "1. Draw the Line X-Y.");
    Line(centre, HalfLine, 0, Black);
    Text(centre.x() + HalfLine, 155, "Y", Green, Bold);
    Line(centre, -HalfLine, 0, Black);
    Text(centre.x() - HalfLine - 5, 155, "X", Green, Bold);

    if (stepShown(1)) {
        StepText(20, 65, "2. Choose compass point P.");
        Text(340, 65, "P", LightBlue, Bold, 9);
        Dot(p, LightBlue);
    }
    if (stepShown(2)) {
        StepText(20, 80, "3. Draw two arcs A and B.");
        LineBetween(p, a, Olive, Dotted);
        LineBetween(p, b, Olive, Dotted);
        Arc(p, Radius, LightRed, 215, 235);
        Arc(p, Radius, LightRed, 305, 325);
        Dot(a, LightRed);
        Text(a.x(), 155, "A", LightRed, Bold);
        Dot(b, LightRed);
        Text(b.x(), 155, "B", LightRed, Bold);
    }
    if (stepShown(3)) {
        StepText(20, 95, "4. Draw two further arcs point C.");
        LineBetween(c, a, Olive, Dotted);
        LineBetween(c, b, Olive, Dotted);
        Arc(a, Radius, Olive, 305, 325);
        Arc(b, Radius, Olive, 215, 235);
        Text(340, 222, "C", Olive, Bold);
        Dot(c, Olive);
    }
    if (stepShown(4)) {
        StepText(20, 110, "5. From C to P, construct perpendicular.");
        Line(centre, 0, -110, Blue);
        Line(centre, 12, -10, Grey, Solid, "B");
        Line(centre, 0, 110, Olive, Dotted);
    }
}

// Page 2: three illustrations that step together: a wall measured with a stick from top and
// bottom, a running track measured with a rope from both ends, and a distance bisected and then
// bisected again. Only the third captions the action button.
void Geometry::DrawDivideLongDistance() {
    Line(QPointF(250, 20), 0, 280, Olive);
    Line(QPointF(250, 140), 420, 0, Olive);

    Text(20, 15, "1. Inside vertical.", Black, Bold);
    Text(130, 27, "A", LightBlue, Bold);
    Text(130, 290, "B", LightBlue, Bold);
    Line(QPointF(50, 40), 125, 0, Grey);
    Line(QPointF(50, 290), 125, 0, Grey);
    Line(QPointF(130, 40), 3, 250, LightBlue, Solid, "BF");
    if (stepDrawn(1)) {
        Line(QPointF(100, 40), 3, 135, LightCyan, Solid, "BF");
        Line(QPointF(100, 175), 100, 0, Grey, Dotted);
    }
    if (stepDrawn(2)) {
        Line(QPointF(110, 290), 3, -135, LightMagenta, Solid, "BF");
        Line(QPointF(110, 155), 90, 0, Grey, Dotted);
        Text(180, 158, "Overlap", Grey);
    }

    const QPoint trackRight(650, 48);
    const QPoint trackLeft(300, 48);
    constexpr std::int16_t Rope = 200;
    Text(420, 115, "2. Sports Field Running Track.", Black, Bold);
    Line(QPointF(300, 20), 0, 55, Olive);
    Line(QPointF(650, 20), 0, 55, Olive);
    Line(trackLeft, 350, 0, Black);
    if (stepDrawn(1)) {
        Ray(Dotted, trackRight, Rope, 190, LightBlue, "A", Bold);
        Arc(trackRight, Rope, LightRed, 170, 190);
        Text(345, 15, "Rope lines.", LightBlue);
        Dot(trackRight, LightBlue);
    }
    if (stepDrawn(2)) {
        Ray(Dotted, trackLeft, Rope, 10, LightBlue, "B", Bold);
        Arc(trackLeft, Rope, LightRed, 350, 10);
        Dot(trackLeft, LightBlue);
        Text(455, 88, "Overlap", Grey);
    }

    Text(560, 285, "3. Subdividing.", Black, Bold);
    if (stepShown(0)) {
        Line(QPointF(300, 160), 0, 125, Olive);
        Line(QPointF(650, 160), 0, 55, Olive);
        Line(QPointF(300, 188), 350, 0, Black);
    }
    if (stepShown(1)) {
        Ray(Solid, QPoint(650, 180), 200, 180, LightBlue, "A", Bold, WithArrow);
    }
    if (stepShown(2)) {
        Ray(Solid, QPoint(300, 170), 200, 0, LightBlue, "B", Bold, WithArrow);
        DrawBisection(450, 500, 238, "Bisect distance A-B", LightBlue);
    }
    if (stepShown(3)) {
        Ray(Solid, QPoint(300, 220), 115, 0, Magenta, "D", Bold, WithArrow);
        Ray(Solid, QPoint(475, 230), 110, 180, Magenta, "C", Bold, WithArrow);
        DrawBisection(365, 415, 278, "Further bisect C-D", Magenta);
    }
}

// Page 3: the angle a between the arms X and Y, equal marks A and B on both arms, arcs from A and
// B that cross at C, and the bisector O-C.
void Geometry::DrawBisectAngle() {
    const float a = ConstructionAngle;
    const double half = ConstructionAngle / 2.0;
    const QPoint o(150, 275);
    const QString armLabel = "X " + Str(ConstructionAngle) + DegreeSign;
    const QString bisectorLabel = "C " + Str(half) + DegreeSign;
    const QString heading = "Steps to bisect an angle of " + Str(ConstructionAngle) + DegreeSign;
    const QString steps[] = {"1. Draw the lines for the angle to be bisected.",
                             "2. Scribe two lines at A and B.",
                             "3. From points A and B scribe two futher lines.",
                             "4. Draw line O - C through intersection."};
    // Arms of 300, shorter where the figure at its angle would run off the picture, and shorter
    // still where the labels of the arm and the bisector would stand on the heading or the steps.
    double scale =
        ScaleInsidePicture(1, o, BisectionReach(a), TipMarks({armLabel, bisectorLabel}, Bold));
    QRectF texts = TextPlace(20, 30, heading, Bold);
    for (int step = 0; step < 4; ++step) {
        texts |= TextPlace(20, 50 + 20 * step, steps[step], NotBold);
    }
    const auto labelsOnTexts = [&](double at) {
        const auto tip = [&](double length, double angle) {
            const QPointF reach = Polar(length, angle);
            return QPointF(std::round(o.x() + reach.x()),
                           std::round(o.y() - reach.y() / DrawStretchY));
        };
        const std::int16_t arm = Scaled(FullArm, at);
        return TipLabelPlace(tip(arm, a), a, armLabel, Bold).intersects(texts) ||
               TipLabelPlace(tip(arm * 3 / 2, half), float(half), bisectorLabel, Bold)
                   .intersects(texts);
    };
    constexpr double ScaleStep = 0.01;
    while (scale > ScaleStep && labelsOnTexts(scale)) {
        scale -= ScaleStep;
    }
    const std::int16_t arm = Scaled(FullArm, scale);
    const std::int16_t compass = arm / 2;
    const std::int16_t bisector = arm * 3 / 2;

    // The mark stays inside the compass marks A and B however small the figure, and its sign
    // clear of their labels.
    const auto markLabel = [&](float angle, const QString& label) {
        const QPointF reach = Polar(compass, angle);
        return TipLabelPlace(
            QPointF(std::round(o.x() + reach.x()), std::round(o.y() - reach.y() / DrawStretchY)),
            angle, label, Bold);
    };
    MarkSignedAngle(170, 258, o, a, std::min(MarkRadius, compass * 4 / 5.0f),
                    {markLabel(a, "A"), markLabel(0, "B")});
    Heading(20, 30, heading);
    StepText(20, 50, steps[0]);

    QPoint markA;
    QPoint markB;
    if (stepShown(0)) {
        Dot(o, LightBlue);
        Text(135, 270, "O", LightBlue, Bold);
        Dot(Ray(Solid, o, arm, a, Grey, armLabel, Bold), LightRed);
        Dot(Ray(Solid, o, arm, 0, Grey, "Y", Bold), LightRed);
    }
    if (stepShown(1)) {
        StepText(20, 70, steps[1]);
        markA = Ray(Solid, o, compass, a, Magenta, "A", Bold);
        Dot(markA, Magenta);
        markB = Ray(Solid, o, compass, 0, Magenta, "B", Bold);
        Dot(markB, Magenta);
        Arc(o, compass, LightRed, a - 10, a + 10);
        Arc(o, compass, LightRed, 350, 10);
    }
    if (stepShown(2)) {
        StepText(20, 90, steps[2]);
        Arc(markA, compass, LightBlue, 350, 10);
        Arc(markB, compass, LightBlue, a - 10, a + 10);
    }
    if (stepShown(3)) {
        StepText(20, 110, steps[3]);
        Dot(Ray(Solid, o, bisector, float(half), Blue, bisectorLabel, Bold), Blue);
        Ray(Dotted, markA, compass, 0, Olive);
        Ray(Dotted, markB, compass, a, Olive);
    }
}

// Page 4: the rhombus A-B-C-D with the angle a at A, and its diagonals, which cross at the
// centre.
void Geometry::DrawRhombusCentre() {
    const float a = ConstructionAngle;
    const QPoint cornerA(150, 250);
    // The side of 450 / 2, shorter where the rhombus at its angle would run off the picture.
    constexpr double FullSide = 450.0 / 2;
    const double scale =
        ScaleInsidePicture(1, cornerA, RhombusReach(FullSide, a), TipMarks({"C", "D"}, NotBold));
    const std::int16_t side = Scaled(FullSide, scale);

    Heading(20, 30, "Steps to find centre.");
    StepText(20, 50, "1. Construct the Rhombus.");
    MarkSignedAngle(170, 233, cornerA, a, MarkRadius);
    stepShown(0);

    Dot(cornerA, LightBlue);
    Text(135, 245, "A", Black);
    const QPoint cornerB = Ray(Solid, cornerA, side, a, Black);
    Dot(cornerB, LightBlue);
    const QPoint cornerD = Ray(Solid, cornerA, side, 0, Black, "D");
    Dot(cornerD, LightBlue);
    if (stepDrawn(1)) {
        LineBetween(cornerB, cornerD, LightRed, Dashed);
    }
    const QPoint cornerC = Ray(Solid, cornerB, side, 0, Black, "C");
    Dot(cornerC, LightBlue);
    Ray(Solid, cornerD, side, a, Black);
    // The name of B stands clear of the sides and of both diagonals, the second one still to come.
    const QLineF sidesAndDiagonals[] = {{cornerA, cornerB}, {cornerA, cornerD}, {cornerB, cornerC},
                                        {cornerD, cornerC}, {cornerB, cornerD}, {cornerA, cornerC}};
    TipLabel(cornerB, a, "B", Black, NotBold, sidesAndDiagonals);
    if (stepShown(1)) {
        StepText(20, 65, "2. Connect the diagonals.");
        LineBetween(cornerA, cornerC, LightRed, Dashed);
    }
}

// Page 5: a circle boxed in a square whose diagonals cross at its centre, and beside it sketches
// of the method that bisects the angle between two lines touching a circle.
void Geometry::DrawCircleCentre() {
    const QPointF centre(425, 150);
    constexpr float Radius = 100;
    // A vertical distance divided by the stretch shows as long as the same horizontal one.
    const float s = DrawStretchY;

    stepShown(0);
    Heading(20, 30, "Steps to find centre.");
    StepText(20, 50, "1. Draw the circle.");
    DrawCircle(OutlinedDisc, centre.x(), centre.y(), Radius, Yellow);
    if (stepShown(1)) {
        StepText(20, 65, "2. Construct a box around the circle.");
        Line(QPointF(325, 150 - 100 / s), 200, 200 / s, Olive, Solid, "B");
    }
    if (stepShown(2)) {
        StepText(20, 80, "3. Connect the corners to form diagonals.");
        LineBetween(QPointF(325, 150 + 100 / s), QPointF(525, 150 - 100 / s), LightRed, Dashed);
        LineBetween(QPointF(525, 150 + 100 / s), QPointF(325, 150 - 100 / s), LightRed, Dashed);
    }

    DrawCircle(Solid, 100, 280 - 50 / s, 50, Grey);
    const QPoint corner(50, 280);
    Line(corner, 0, -100 / s, LightBlue);
    Line(corner, 100, 0, LightBlue);
    PolarLine(corner, 150, 45, LightRed);
    SmallDot(corner, LightRed);
    const QPoint tangentsMeet(250, 241);
    Line(tangentsMeet, -180, 0, Green);
    PolarLine(tangentsMeet, 180, 160, Olive);
    PolarLine(tangentsMeet, 180, 199, Olive);
    SmallDot(tangentsMeet, Olive);
    RESUME_NEXT(
        PrintTextWidth(50, 295, "Bisecting angles method.", Black, TextSize, NotBold, Underlined));
}

// Page 6: the angle A-O-B copied onto the line C-D at J: the chord X-Y that spans it at radius 75
// is carried to Q, and the arc of that radius from Q cuts the arc about J at R. A negative angle
// has A below and B above O, and its copy below the line C-D.
void Geometry::DrawRepeatAngle() {
    const float a = ConstructionAngle;
    const float half = a / 2;
    const float spread = std::abs(half);
    const QPoint o(50, 150);
    const QPoint j(350, 270);
    // Arms of 150, shorter where the copy at its angle would run off the picture; the angle and
    // its copy share the compass radius.
    const double scale = ScaleInsidePicture(1, j, CopyReach(a), TipMarks({"K", "R"}, Bold));
    const std::int16_t arm = Scaled(FullCopyArm, scale);
    const std::int16_t compass = arm / 2;
    const QPoint q(j.x() + compass, 270);
    // The letters X and Y stand outside the angle: above the upper point, below the lower one.
    constexpr int Above = -10;
    constexpr int Below = 5;
    const bool copiedBelow = a < 0;

    Heading(320, 10, "Steps to copy an angle of" + Str(ConstructionAngle) + DegreeSign);
    StepText(320, 30, "1. Draw the lines for the angle to be copied A-O-B.");

    QPoint x;
    QPoint y;
    if (stepShown(0)) {
        Ray(Solid, o, arm, half, Black, "A", Bold);
        Ray(Solid, o, arm, -half, Black, "B", Bold);
        Text(35, 145, "O", Black, Bold);
        Arc(o, 20, LightBlue, 360 - spread, spread);
    }
    if (stepShown(1)) {
        StepText(320, 45, "2. Draw an arc to determine points X and Y.");
        x = Ray(Solid, o, compass, half, Black);
        Text(x.x() - 10, x.y() + (copiedBelow ? Below : Above), "X", LightBlue, Bold);
        Dot(x, LightRed);
        y = Ray(Solid, o, compass, Direction(-half), Black);
        Text(y.x() - 10, y.y() + (copiedBelow ? Above : Below), "Y", LightBlue, Bold);
        Dot(y, LightRed);
        Arc(o, compass, LightRed, 360 - spread, spread);
    }
    if (stepShown(2)) {
        StepText(320, 60, "3. Draw line C to D.");
        Line(QPointF(250, 270), 400, 0, Black);
        Text(250, 275, "C", LightBlue, Bold);
        Text(650, 275, "D", LightBlue, Bold);
    }
    if (stepShown(3)) {
        StepText(320, 75, "4. Repeat the O,X radius centred on J, beginning at Q.");
        const Sweep arcAboutJ = CopyArc(a);
        Arc(j, compass, LightRed, arcAboutJ.from, arcAboutJ.to);
        Text(350, 275, "J", Green, Bold);
        Dot(q, LightRed);
        Dot(j, Green);
        Ray(Dotted, j, compass, half, Grey, {}, NotBold, WithArrow);
    }
    // The names of Q and R stand clear of the line C-D, of the line J-K to come and of the arrow
    // of half the angle: Q under the line C-D, or over it where the copy lies below.
    const QPointF arrowTip = RayEnd(j, compass, half);
    std::vector<QLineF> figureLines = {
        {QPointF(250, 270), QPointF(650, 270)}, {j, RayEnd(j, arm, a)}, {j, arrowTip}};
    std::ranges::copy(ArrowheadStrokes(arrowTip, half), std::back_inserter(figureLines));
    if (stepShown(4)) {
        StepText(320, 90, "5. Using compasses copy the distance X to Y.");
        LineBetween(x, y, Olive, Dotted);
        SetTextFont(TextSize, Bold);
        const double nameHeight = CurrentSurface().textHeight() / DrawStretchY;
        const QPointF under(q.x(), 275);
        const QPointF over(q.x(), 270 - 5 - nameHeight);
        PrintAtFirstClear({under, over}, "Q", LightRed, Bold, figureLines);
    }
    if (stepShown(5)) {
        StepText(320, 105, "6. Draw arc using distance X to Y to cut radius at R.");
        const Chord chord = ChordOf(compass, a);
        const QPoint r = Ray(Dotted, q, RayLength(chord), chord.direction, Grey);
        TipLabel(r, chord.direction, "R", Grey, Bold, figureLines);
        Arc(q, chord.length, LightRed, chord.direction - 10, chord.direction + 10);
    }
    if (stepShown(6)) {
        StepText(320, 120, "7. Draw line J,K to reproduce original angle.");
        Ray(Solid, j, arm, a, LightBlue, "K", Bold);
    }
}

// Page 7: a 60 degree angle from the equilateral triangle P-Q-R whose side is the radius, and the
// 30 degree angle that bisects it through E.
void Geometry::DrawAngles30And60() {
    const QPoint p(325, 275);
    constexpr std::int16_t Compass = 300 / 2;
    const QPoint q(p.x() + Compass, 275);
    const QPoint d(p.x() + Compass / 2, 275);

    Heading(30, 10, "Steps to construct 30" + DegreeSign + " and 60" + DegreeSign + " angles.");
    StepText(30, 30, "1. Begin with a base line A - B.");

    QPoint c;
    if (stepShown(0)) {
        DrawBaseLine(225, "A", "B");
    }
    if (stepShown(1)) {
        StepText(30, 45, "2. Draw suitable radius centred on P beginning at Q.");
        DrawCompassFromQ(p, q, 120, Magenta);
    }
    if (stepShown(2)) {
        StepText(30, 60, "3. Scribe an arc of same radius from Q.");
        const Chord chord = ChordOf(Compass, 60);
        const QPoint r = Ray(Dotted, q, RayLength(chord), chord.direction, Olive);
        Dot(r, LightRed);
        Text(r.x() - 10, r.y() - 20, "R", LightRed, Bold);
        Arc(q, chord.length, LightRed, 110, 130);
    }
    if (stepShown(3)) {
        StepText(30, 75, "4. Construct 60" + DegreeSign + " line P-R.");
        Ray(Solid, p, 300 * 3 / 4, 60, LightBlue, "60" + DegreeSign);
    }
    if (stepShown(4)) {
        StepText(30, 90, "5. Draw arcs C,D from point P.");
        Arc(p, Compass / 2, Green, 50, 70);
        c = Ray(Dotted, p, Compass / 2, 60, LightBlue);
        Arc(p, Compass / 2, Green, 350, 10);
        Dot(c, Green);
        Text(c.x() - 10, c.y() - 20, "C", Green, Bold);
        Dot(d, Green);
        Text(400, 280, "D", Green, Bold);
    }
    if (stepShown(5)) {
        StepText(30, 105, "6. Scribe arcs at point E from C and D.");
        Ray(Dotted, c, Compass, 15, Olive);
        Arc(c, Compass, LightRed, 5, 25);
        const QPoint e = Ray(Dotted, d, Compass, 45, Olive);
        Dot(e, Green);
        Text(e.x() + 10, e.y() - 20, "E", Green, Bold);
        Arc(d, Compass, LightRed, 35, 55);
    }
    if (stepShown(6)) {
        StepText(30, 120, "7. Join points P and E to bisect 60" + DegreeSign + " angle.");
        Ray(Solid, p, 300, 30, Green, "30" + DegreeSign);
    }
}

// Page 8: on the semicircle about P, the second 60 degree chord E-F and the apex G of the
// equilateral triangle on it, straight above P: the 90 degree line; then the square P-B-C-A,
// whose diagonal P-C is the 45 degree line.
void Geometry::DrawAngles90And45() {
    const QPoint p(170, 275);
    constexpr std::int16_t Compass = 300 / 2;
    const QPoint q(p.x() + Compass, 275);
    const Chord chord = ChordOf(Compass, 60);
    const QPoint a(170, 128);
    const QPoint b(360, 275);

    Heading(450, 10, "Steps to construct 45" + DegreeSign + " and 90" + DegreeSign + " angles.");
    StepText(450, 30, "1. Begin with a base line J - K.");

    QPoint e;
    QPoint f;
    if (stepShown(0)) {
        DrawBaseLine(70, "J", "K");
    }
    if (stepShown(1)) {
        StepText(450, 45, "2. Draw suitable radius centred on P from Q.");
        DrawCompassFromQ(p, q, 180, Green);
    }
    if (stepShown(2)) {
        StepText(450, 60, "3. With same radius scribe arcs E and F.");
        e = Ray(Dotted, q, RayLength(chord), 120, Olive);
        Arc(q, chord.length, LightRed, 115, 125);
        Line(e, -chord.length, 0, Olive, Dotted);
        SkipFailure([&] { f = QPoint(ToInt16(e.x() - chord.length), e.y()); });
        Arc(e, chord.length, LightRed, 175, 185);
        Dot(e, LightRed);
        Dot(f, LightRed);
        Text(e.x(), e.y() - 20, "E", LightRed, Bold);
        Text(f.x(), f.y() - 20, "F", LightRed, Bold);
    }
    if (stepShown(3)) {
        StepText(450, 75, "4. Construct intersect G from points E and F.");
        Ray(Dotted, f, RayLength(chord), 60, Olive);
        Arc(f, chord.length, LightRed, 55, 65);
        const QPoint g = Ray(Dotted, e, RayLength(chord), 120, Olive);
        Text(g.x() + 10, g.y() - 20, "G", LightRed, Bold);
        Arc(e, chord.length, LightRed, 115, 125);
    }
    if (stepShown(4)) {
        StepText(450, 90, "5. Draw 90" + DegreeSign + " angle, from P through G.");
        Ray(Solid, p, 300, 90, LightBlue, "90" + DegreeSign);
    }
    if (stepShown(5)) {
        StepText(450, 105, "6. Scribe arcs A and B from point P.");
        Arc(p, chord.length * 1.25f, Green, 85, 95);
        Arc(p, (chord.length + 2) * 1.25f, Green, 355, 5);
        Dot(a, Green);
        Dot(b, Green);
        Text(180, 128, "A", Green, Bold);
        Text(362, 280, "B", Green, Bold);
    }
    if (stepShown(6)) {
        StepText(450, 120, "7. Scribe arcs C from points A and B.");
        Line(a, 190, 0, Olive, Dotted);
        Arc(a, 190, Olive, 355, 5);
        Line(b, 0, -150, Olive, Dotted);
        Text(370, 100, "C", Olive, Bold);
        Arc(b, 187, Olive, 85, 95);
    }
    if (stepShown(7)) {
        StepText(450, 135, "8. Draw 45" + DegreeSign + " angle, from P through C.");
        Ray(Solid, p, 300, 45, Green, "45" + DegreeSign);
    }
}

} // namespace quorinth
