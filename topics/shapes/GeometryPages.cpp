// The constructions of the Geometry window, one drawer per page. Positions are logical units at
// the window's stretch; directions are degrees anticlockwise from 3 o'clock. Every drawer runs in
// the frame of Geometry::construction and draws step block k only when stepShown(k) says so.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/shapes/Geometry.h"

#include <QPoint>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;
constexpr bool WithArrow = true;

// Line styles.
constexpr std::int16_t Solid = 0;
constexpr std::int16_t Dashed = 1;
constexpr std::int16_t Dotted = 2;

// Colour numbers of the classic palette.
constexpr std::int32_t Black = 0;
constexpr std::int32_t Blue = 1;
constexpr std::int32_t Green = 2;
constexpr std::int32_t Magenta = 5;
constexpr std::int32_t Olive = 6;
constexpr std::int32_t Grey = 8;
constexpr std::int32_t LightBlue = 9;
constexpr std::int32_t LightCyan = 11;
constexpr std::int32_t LightRed = 12;
constexpr std::int32_t LightMagenta = 13;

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

// A compass arc, anticlockwise from one direction to the other (degrees).
void Arc(QPointF centre, float radius, std::int32_t colour, float from, float to) {
    DrawCircle(Solid, centre.x(), centre.y(), radius, colour, from * RadiansPerDegree,
               to * RadiansPerDegree);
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
        const PictureBox& surface = CurrentSurface();
        tip = QPoint(ToInt16(surface.currentX()), ToInt16(surface.currentY()));
    });
    return tip;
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

} // namespace quorinth
