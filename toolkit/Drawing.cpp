/*
 * Implements the pen, line and circle routines on the current picture. Every routine maps logical
 * points with PicturePoint, which shifts x by the offset and multiplies y by the stretch. Each
 * gets its surface through CurrentSurface or an existence check on CurrentPicture.
 * ColourFromNumber splits colour numbers into palette, system and RGB colours. DrawLine and
 * DrawCircle dispatch on a style or mode number to private helpers, several of which restore a
 * black, solid, width-1 pen afterwards. The dots, wedges and arrowheads are thin calls into
 * DrawCircle with fixed modes and rounded arguments.
 */
#include "toolkit/Drawing.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/SharedState.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace quorinth {

namespace {

// Numbers above this are refused unless they are palette indices or have the sign bit set.
constexpr std::int32_t LargestRgb = 0xFFFFFF;

// The classic 16-colour palette on every desktop theme. Colour 7 is light grey: it once stood for
// the desktop's button face, which today's themes make near-white, too pale to read.
constexpr std::array<QRgb, 16> Palette{
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

float Whole(float value) {
    // The value is rounded through a 16-bit conversion, so anything outside that range throws
    // NumberOverflow.
    return ToInt16(value);
}

void ResetPen(PictureBox& surface) {
    surface.setDrawStyle(SolidLine);
    surface.setDrawWidth(1);
    surface.setFillStyle(FillStyle::Transparent);
    surface.setForeColor(Qt::black);
}

void DrawLineOrBox(PictureBox& surface, std::int16_t style, QPointF first, QPointF second,
                   QAnyStringView box, bool secondIsAbsolute) {
    const QPointF shadowOffset(2, 2);
    if (box.isEmpty()) {
        surface.setDrawStyle(style);
        surface.line(first.x(), first.y(), second.x(), second.y());
    } else if (box == "B") {
        surface.setDrawStyle(style);
        surface.box(first.x(), first.y(), second.x(), second.y());
    } else if (box == "BF") {
        surface.filledBox(first.x(), first.y(), second.x(), second.y());
    } else if (!secondIsAbsolute && (box == "BS" || box == "BFS")) {
        const QPointF shadowFirst = first + shadowOffset;
        const QPointF shadowSecond = second + shadowOffset;
        // The black shadow is drawn first so the box drawn over it leaves 2 units of shadow
        // showing at the bottom and right.
        surface.filledBox(shadowFirst.x(), shadowFirst.y(), shadowSecond.x(), shadowSecond.y(),
                          QColor(Qt::black));
        if (box == "BS") {
            surface.box(first.x(), first.y(), second.x(), second.y());
        } else {
            surface.filledBox(first.x(), first.y(), second.x(), second.y());
        }
    }
}

// Style −1: a line, outline or filled box whose first point lies the step `first` (the first point
// mapped as a point) from the current position and whose second point lies the step `second`
// from the first. The line takes the pen colour; the boxes take the colour number as a plain RGB
// value, never a palette colour.
void DrawStepsFromCurrentPosition(PictureBox& surface, QPointF first, QPointF second,
                                  std::int32_t colour, QAnyStringView box) {
    const QPointF from = QPointF(surface.currentX(), surface.currentY()) + first;
    const QPointF to = from + second;
    // The low byte is red, the next is green and the next is blue: 0x0000FF is pure red and
    // 0xFF0000 is pure blue.
    const QColor rgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    if (box.isEmpty()) {
        surface.line(from.x(), from.y(), to.x(), to.y());
    } else if (box == "B") {
        surface.box(from.x(), from.y(), to.x(), to.y(), rgb);
    } else if (box == "BF") {
        surface.filledBox(from.x(), from.y(), to.x(), to.y(), rgb);
    }
}

// Modes −2 to −5, −7 and −9 about the centre; their fills take the pen colour.
void DrawCentredMode(PictureBox& surface, int mode, QPointF centre, float radius, float start,
                     float end, float aspect) {
    const QColor black(Qt::black);
    const auto fillWithPen = [&] {
        // The fill takes the pen colour, which DrawCircle sets with SetPenColour before
        // dispatching here.
        surface.setFillColor(surface.foreColor());
        surface.setFillStyle(FillStyle::Solid);
    };
    switch (mode) {
    case -2:
    case -3:
        fillWithPen();
        surface.circle(centre.x(), centre.y(), radius, aspect);
        // The fill is made transparent before the black outline so that the outline draws only the
        // rim.
        surface.setFillStyle(FillStyle::Transparent);
        if (mode == -3) {
            surface.circle(centre.x(), centre.y(), radius, aspect, black);
        }
        break;
    case -4:
    case -7:
        fillWithPen();
        // Negating the angles makes the arc a filled sector, as DrawFilledCircle's negative angles
        // make a pie.
        surface.arc(centre.x(), centre.y(), radius, -start, -end, aspect);
        surface.setFillStyle(FillStyle::Transparent);
        if (mode == -7) {
            surface.arc(centre.x(), centre.y(), radius, -start, -end, aspect, black);
        }
        break;
    case -5:
        fillWithPen();
        surface.arc(centre.x(), centre.y(), radius, start, end, aspect);
        surface.setFillStyle(FillStyle::Transparent);
        surface.arc(centre.x(), centre.y(), radius, start, end, aspect, black);
        break;
    case -9:
        surface.arc(centre.x(), centre.y(), radius, start, end, aspect, black);
        break;
    }
}

// Modes −1, −6 and −8: an arc about the current position displaced by (x, y × DrawStretchY),
// drawn 2 pixels wide in −6 and −8.
void DrawDisplacedArc(PictureBox& surface, int mode, float x, float y, float radius, float start,
                      float end, float aspect) {
    const float centreX = static_cast<float>(surface.currentX()) + x;
    // Only the displacement's y is stretched, because the current position is already in picture
    // units.
    const float centreY = static_cast<float>(surface.currentY()) + y * DrawStretchY;
    surface.setDrawWidth(mode == -1 ? 1 : 2);
    surface.arc(centreX, centreY, radius, start, end, aspect);
    surface.setDrawWidth(1);
}

// Modes 0 to 10 and the width modes: the mode is the line style.
void DrawOutlineMode(PictureBox& surface, float mode, QPointF centre, float radius, float start,
                     float end, float aspect) {
    // A line style the surface refuses is skipped, and the figure is drawn in the style already
    // set.
    RESUME_NEXT(surface.setDrawStyle(ToInt16(mode)));
    // A startAngle of 0 selects a full circle, so in these modes an arc cannot start exactly at 0.
    if (start != 0) {
        surface.arc(centre.x(), centre.y(), radius, start, end, aspect);
    } else {
        surface.circle(centre.x(), centre.y(), radius, aspect);
    }
    surface.setDrawStyle(SolidLine);
    surface.setFillStyle(FillStyle::Transparent);
    surface.setForeColor(Qt::black);
}

// The mode as a negative mode number −1 to −9, or 0 for the outline modes.
int NegativeMode(float mode) {
    // Only whole numbers −1 to −9 count, so −2.5 or −12 take the outline path instead.
    const bool negative = mode <= -1 && mode >= -9 && mode == std::floor(mode);
    return negative ? static_cast<int>(mode) : 0;
}

void DrawArrowhead(float x, float y, std::int32_t colour, float size, float startDegrees,
                   float endDegrees) {
    // The degrees are converted to radians and the point and size are rounded, giving a mode −4
    // sector whose centre is the tip; "left" uses 340 to 20, which wraps through 0.
    DrawCircle(-4, Whole(x), Whole(y), Whole(size), colour, startDegrees * RadiansPerDegree,
               endDegrees * RadiansPerDegree);
}

} // namespace

PictureBox& CurrentSurface() {
    // The existence check also catches a picture whose window has destroyed it, not just a null
    // pointer.
    if (!PictureBox::exists(CurrentPicture)) {
        throw StatementFailed("there is no current picture to draw on");
    }
    return *CurrentPicture;
}

QPoint RoundedCurrentPoint() {
    const PictureBox& surface = CurrentSurface();
    return {ToInt16(surface.currentX()), ToInt16(surface.currentY())};
}

bool LineCrosses(const QLineF& line, const QRectF& place) {
    // An end point inside the place counts, even when the line crosses no edge.
    if (place.contains(line.p1()) || place.contains(line.p2())) {
        return true;
    }
    const QLineF edges[] = {{place.topLeft(), place.topRight()},
                            {place.topRight(), place.bottomRight()},
                            {place.bottomRight(), place.bottomLeft()},
                            {place.bottomLeft(), place.topLeft()}};
    return std::any_of(std::begin(edges), std::end(edges), [&line](const QLineF& edge) {
        // Only bounded intersections count, so a line whose extension would meet an edge is not a
        // crossing.
        return line.intersects(edge) == QLineF::BoundedIntersection;
    });
}

QPointF PicturePoint(float x, float y) {
    // With offset 100 and stretch 2, the logical point (5, 10) maps to (105, 20).
    return {static_cast<float>(x + DrawOffsetX), y * DrawStretchY};
}

double ScaleInsidePicture(double scale, QPointF anchor, QMarginsF reach, QMarginsF beyond) {
    const PictureBox& surface = CurrentSurface();
    // room is the distance from the anchor to each picture edge in logical units, less the fixed
    // space that labels need beyond the lines.
    const QMarginsF room = QMarginsF(anchor.x() + DrawOffsetX, anchor.y(),
                                     surface.scaleWidth() - DrawOffsetX - anchor.x(),
                                     surface.scaleHeight() / DrawStretchY - anchor.y()) -
                           beyond;
    // Each side with positive reach caps the scale at room over reach; room 40 and reach 20 cap it
    // at 2, and a side with no reach imposes nothing.
    const auto holdWithin = [&scale](double roomOnSide, double reachOnSide) {
        if (reachOnSide > 0) {
            scale = std::min(scale, roomOnSide / reachOnSide);
        }
    };
    holdWithin(room.left(), reach.left());
    holdWithin(room.top(), reach.top());
    holdWithin(room.right(), reach.right());
    holdWithin(room.bottom(), reach.bottom());
    // When the labels alone do not fit, room is negative and so is the cap, which is clamped to 0.
    return std::max(scale, 0.0);
}

QColor ColourFromNumber(std::int32_t colour) {
    if (colour >= 0 && colour < static_cast<std::int32_t>(Palette.size())) {
        return QColor(Palette[static_cast<std::size_t>(colour)]);
    }
    if (colour < 0) {
        // Negative numbers have the sign bit set; subtracting INT32_MIN leaves the low 31 bits as
        // the index, so 0x80000005 gives system colour 5.
        return SystemColour(colour - INT32_MIN);
    }
    if (colour > LargestRgb) {
        throw StatementFailed("invalid colour number");
    }
    // For example, red 1, green 2 and blue 3 is 1 + 2×256 + 3×65536 = 197121.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QColor PaletteColour(std::int32_t colour) {
    if (colour < 0 || colour >= static_cast<std::int32_t>(Palette.size())) {
        throw StatementFailed("invalid palette colour");
    }
    return QColor(Palette[static_cast<std::size_t>(colour)]);
}

void SetPenColour(std::int32_t colour) {
    CurrentSurface().setForeColor(ColourFromNumber(colour));
}

void DrawLine(std::int16_t style, float x1, float y1, std::int16_t absolute, float x2, float y2,
              std::int32_t colour, QAnyStringView box) {
    PictureBox& surface = CurrentSurface();
    surface.setDrawStyle(SolidLine);
    // The colour is set before any path, so the −1 to −3 lines also draw in it.
    SetPenColour(colour);
    const QPointF first = PicturePoint(x1, y1);
    const float stretchedY2 = y2 * DrawStretchY;
    if (style > 10) {
        surface.setDrawWidth(style - 10);
        style = SolidLine;
    } else {
        surface.setDrawWidth(1);
    }
    if (absolute == 0 && style == -3) {
        // Style −3 draws to an absolute point mapped here by hand; x1 and y1 are not used.
        surface.lineTo(x2 + DrawOffsetX, stretchedY2);
        return;
    }
    if (absolute == 0 && style == -2) {
        // Style −2 draws by a displacement from the current position, with only its y stretched.
        surface.lineBy(x2, stretchedY2);
        return;
    }
    if (absolute == 0 && style == -1) {
        // These three paths return before ResetPen, so the colour and width set above stay on the
        // surface.
        DrawStepsFromCurrentPosition(surface, first, QPointF(x2, stretchedY2), colour, box);
        return;
    }
    // Only −1 makes the second point absolute; every other value treats (x2, y2) as a step from
    // the first point.
    const bool secondIsAbsolute = absolute == -1;
    const QPointF second =
        secondIsAbsolute ? PicturePoint(x2, y2) : first + QPointF(x2, stretchedY2);
    DrawLineOrBox(surface, style, first, second, box, secondIsAbsolute);
    ResetPen(surface);
}

void DrawCircle(float mode, float x, float y, float radius, std::int32_t colour, float startAngle,
                float endAngle, float& aspect) {
    // A zero aspect is written back as 1 so that the caller's variable sees the value actually
    // used.
    if (aspect == 0) {
        aspect = 1;
    }
    if (!PictureBox::exists(CurrentPicture)) {
        return; // every step would fail, and each is skipped
    }
    PictureBox& surface = *CurrentPicture;
    const QPointF centre = PicturePoint(x, y);
    RESUME_NEXT(SetPenColour(colour));
    // A width mode draws a solid outline: the width becomes mode − 10 and the mode becomes 0, so
    // mode 12 draws 2 wide in line style 0.
    const bool widthMode = mode > 10;
    RESUME_NEXT(surface.setDrawWidth(widthMode ? ToInt16(mode - 10) : 1));
    if (widthMode) {
        mode = 0;
    }
    switch (const int negativeMode = NegativeMode(mode)) {
    case 0:
        DrawOutlineMode(surface, mode, centre, radius, startAngle, endAngle, aspect);
        break;
    case -1:
    case -6:
    case -8:
        DrawDisplacedArc(surface, negativeMode, x, y, radius, startAngle, endAngle, aspect);
        break;
    default:
        DrawCentredMode(surface, negativeMode, centre, radius, startAngle, endAngle, aspect);
    }
}

void DrawCircle(float mode, float x, float y, float radius, std::int32_t colour, float startAngle,
                float endAngle) {
    float aspect = 1;
    DrawCircle(mode, x, y, radius, colour, startAngle, endAngle, aspect);
}

void DrawFilledCircle(std::int32_t fill, float x, float y, float radius, std::int32_t colour,
                      float startAngle, float endAngle) {
    PictureBox& surface = CurrentSurface();
    // A fill number outside 0 to 15 throws here, before anything is drawn.
    surface.setFillColor(PaletteColour(fill));
    surface.setFillStyle(FillStyle::Solid);
    DrawCircle(0, x, y, radius, colour, startAngle, endAngle);
    surface.setFillStyle(FillStyle::Transparent);
}

void DrawSegment(float x, float y, float dx, float dy, std::int32_t colour) {
    // dy is negated because DrawLine's displacement counts downward, and absolute 0 makes (dx,
    // −dy) relative to the first point.
    DrawLine(SolidLine, x, y, 0, dx, -dy, colour, QString());
}

void DrawDot(float x, float y, std::int32_t colour) {
    // Mode −2 draws a disc filled with the pen colour.
    DrawCircle(-2, Whole(x), Whole(y), 3, colour);
}

void DrawSmallDot(float x, float y, std::int32_t colour) {
    DrawCircle(-2, Whole(x), Whole(y), 2, colour);
}

void DrawWedge(float x, float y, float angle, std::int32_t colour, float radius) {
    // The wedge spans 45 degrees from angle; only the point and radius are rounded.
    DrawCircle(-4, Whole(x), Whole(y), Whole(radius), colour, angle * RadiansPerDegree,
               (angle + 45) * RadiansPerDegree);
}

void DrawArrowUp(float x, float y, std::int32_t colour, float size) {
    DrawArrowhead(x, y, colour, size, 250, 290);
}

void DrawArrowDown(float x, float y, std::int32_t colour, float size) {
    DrawArrowhead(x, y, colour, size, 70, 110);
}

void DrawArrowLeft(float x, float y, std::int32_t colour, float size) {
    DrawArrowhead(x, y, colour, size, 340, 20);
}

void DrawArrowRight(float x, float y, std::int32_t colour, float size) {
    DrawArrowhead(x, y, colour, size, 160, 200);
}

} // namespace quorinth
