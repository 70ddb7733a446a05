/*
 * Draws the recurring marks of the topic figures from logical coordinates, which the drawing
 * primitives map to the picture by adding DrawOffsetX to x and multiplying y by DrawStretchY. The
 * polar marks work out their tip in picture units, map it back to a rounded logical point with
 * LogicalTip, then hang arrowheads and labels on that point and store a current position for the
 * caller. The two dimension marks share VerticalDimensionLabelIndent and
 * VerticalDimensionLabelPlace, so a page can learn where a vertical label will stand before
 * drawing it. Every division by the vertical stretch goes through Stretch(), which refuses a
 * stretch of 0 before anything is divided by it.
 */
#include "toolkit/FigureMarks.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/Form.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace quorinth {

namespace {

constexpr std::int16_t LabelSize = 8;
// A vertical dimension: its arrowheads, the gap between its lines and how far above the gap's lower
// end its label's top stands.
constexpr float DimensionArrowSize = 7;
constexpr float DimensionGap = 15;
constexpr float LabelTopAboveGapBottom = 13;
// How far right of a short horizontal dimension's end its label starts.
constexpr float HorizontalLabelBeside = 3;
// DrawPolarLineLabel's style that rubs a line out: white, 10 wide.
constexpr std::int16_t EraserStyle = 20;

// Guards every division by the vertical stretch: with 0 a logical y would be infinite, so the
// statement fails instead.
float Stretch() {
    if (DrawStretchY == 0) {
        throw StatementFailed("the vertical stretch is 0");
    }
    return DrawStretchY;
}

// Draws the line of a polar mark and returns its tip in picture units.
QPointF DrawPolarStroke(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                        float angle, std::int32_t colour) {
    RESUME_NEXT(SetPenColour(colour));
    const float theta = angle * RadiansPerDegree;
    const float run = length * std::cos(theta);
    const float rise = length * std::sin(theta);
    // The rise is divided by the stretch so that, once the primitive multiplies y back, the line
    // is true to its length and angle on the picture; picture y grows downwards, hence the minus.
    RESUME_NEXT(DrawLine(style, x, y, 0, run, -rise / Stretch(), colour, QString()));
    // The tip is returned in picture units, so callers that need logical units must convert back
    // through LogicalTip.
    return {x + DrawOffsetX + run, y * DrawStretchY - rise};
}

// The tip's logical point, rounded; none when it does not fit.
std::optional<QPoint> LogicalTip(const QPointF& tip) {
    try {
        // Inverts the mapping of DrawPolarStroke: with DrawOffsetX 10 and stretch 2, the picture
        // tip (130.4, 200) becomes (120, 100); an out-of-range ToInt16 or a zero stretch both land
        // in the catch.
        return QPoint(ToInt16(tip.x() - DrawOffsetX), ToInt16(tip.y() / Stretch()));
    } catch (const StatementFailed&) {
        return std::nullopt;
    }
}

// 41 strokes of length 9 back from the tip, spread over 40 degrees about the reversed direction
// of the drawn line.
void DrawArrowStrokes(const QPoint& tip, float angle, std::int16_t length, std::int32_t colour) {
    constexpr float StrokeLength = 9;
    // A negative length draws the line the other way round, so the head is turned by a further 180
    // degrees to keep pointing along it.
    const float reversal = length < 0 ? 180 : 0;
    // Spreads 160 to 200 give 41 strokes centred on the reversed direction: for angle 30 they run
    // from 190 to 230 degrees. Each stroke's failure is skipped on its own, so the rest of the
    // head is still drawn.
    for (int spread = 160; spread <= 200; ++spread) {
        const float direction =
            (static_cast<float>(RoundHalfEven(angle + spread)) + reversal) * RadiansPerDegree;
        SkipFailure([&] {
            DrawLine(SolidLine, tip.x(), tip.y(), 0, StrokeLength * std::cos(direction),
                     -StrokeLength * std::sin(direction) / Stretch(), colour, QString());
        });
    }
}

void PrintTipLabel(const QPoint& tip, float angle, std::int32_t colour, const QString& text,
                   std::int16_t& bold) {
    const int x = tip.x();
    const int y = tip.y();
    // The angles are compared exactly, so only exactly 0, 90 and 270 get their own placing; the
    // test for above 270 must come before the one for above 90, or those angles would be placed as
    // if between 90 and 270. Negative angles take the last branch.
    if (angle == 0) {
        PrintText(ToInt16(x + 5), ToInt16(y - 8), text, colour, LabelSize, bold, NoDecoration);
    } else if (angle == 90) {
        PrintCentred(ToInt16(x), ToInt16(y - 15), text, colour, LabelSize, bold, NoDecoration);
    } else if (angle == 270) {
        PrintCentred(ToInt16(x), ToInt16(y + 5), text, colour, LabelSize, bold, NoDecoration);
    } else if (angle > 270) {
        PrintText(ToInt16(x + 5), ToInt16(y + 5), text, colour, LabelSize, bold, NoDecoration);
    } else if (angle > 90) {
        PrintRight(ToInt16(x - 5), ToInt16(y - 10), text, colour, LabelSize, bold);
    } else {
        PrintText(ToInt16(x + 5), ToInt16(y - 10), text, colour, LabelSize, bold, NoDecoration);
    }
}

// Callers read the current position back as these numbers, although the surface counts it in
// picture units.
void StoreCurrentPosition(double x, double y) {
    PictureBox& surface = CurrentSurface();
    surface.setCurrentX(x);
    surface.setCurrentY(y);
}

QColor PaletteColour(std::int16_t colour) {
    // Checked before anything is drawn, so a bad number leaves the picture untouched.
    if (colour < 0 || colour > 15) {
        throw StatementFailed("a palette colour is a number from 0 to 15");
    }
    return ColourFromNumber(colour);
}

} // namespace

void DrawDivider(std::int16_t y, std::int32_t colour) {
    // Starting at 30 less the offset cancels the offset the commands add, so the divider always
    // runs from picture x 30, 640 long.
    DrawCommands(30 - DrawOffsetX, y, "w3 c" + NumText(colour) + "r640 ");
}

void DrawBrace(std::int16_t x, std::int16_t y, std::int16_t length, std::int32_t colour,
               const QString& text1, const QString& text2, const QString& text3,
               std::int16_t bold) {
    const QString half = NumText(length);
    DrawCommands(x, y, "c" + NumText(colour) + "f5 d" + half + " f5 g5 d" + half + " g5");

    const float k = DrawStretchY;
    // The label rows are offset from this rounded middle by −19, −5 and 9 stretched units: with
    // stretch 1 and y 100 the middle is 119 and the rows stand at 100, 114 and 128.
    const double middle = RoundHalfEven(y + 19 * k);
    const std::int16_t labelX = ToInt16(x + length + 7);
    const std::array<std::pair<const QString*, float>, 3> rows{
        {{&text1, -19}, {&text2, -5}, {&text3, 9}}};
    for (const auto& [text, rowOffset] : rows) {
        // Each row takes a fresh copy of the weight, because PrintText hands back a width through
        // it that must not become the next row's weight.
        std::int16_t weight = bold;
        PrintText(labelX, ToInt16(middle + rowOffset * k), *text, colour, LabelSize, weight,
                  NoDecoration);
    }
}

void DrawPolarLine(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                   float angle, std::int32_t colour, std::int16_t arrow) {
    const QPointF tip = DrawPolarStroke(style, x, y, length, angle, colour);
    if (arrow == 0) {
        SkipFailure([&] {
            // Without an arrow the x stays in picture units and only y is divided by the stretch;
            // these are the numbers the header promises callers.
            StoreCurrentPosition(RoundHalfEven(tip.x()), RoundHalfEven(tip.y()) / Stretch());
        });
        return;
    }
    const std::optional<QPoint> logicalTip = LogicalTip(tip);
    // A tip that does not fit in 16 bits gets no arrowhead, and no current position is stored.
    if (!logicalTip) {
        return;
    }
    DrawArrowStrokes(*logicalTip, angle, length, colour);
    RESUME_NEXT(StoreCurrentPosition(logicalTip->x(), logicalTip->y() / Stretch()));
}

void DrawPolarLineLabel(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                        float angle, std::int32_t colour, std::int16_t arrow, const QString& text,
                        std::int16_t& bold) {
    // The eraser style whitens only the line; the arrowhead and label keep the given colour.
    const std::int32_t lineColour = style == EraserStyle ? White : colour;
    const QPointF tip = DrawPolarStroke(style, x, y, length, angle, lineColour);
    const std::optional<QPoint> logicalTip = LogicalTip(tip);
    if (!logicalTip) {
        return;
    }
    if (arrow != 0) {
        DrawArrowStrokes(*logicalTip, angle, length, colour);
    }
    RESUME_NEXT(PrintTipLabel(*logicalTip, angle, colour, text, bold));
    RESUME_NEXT(StoreCurrentPosition(logicalTip->x(), logicalTip->y()));
}

void DrawArrowFan(float angle, std::int16_t colour, std::int16_t size) {
    PictureBox& surface = CurrentSurface();
    // Resolving the colour first refuses a bad number before any stroke is drawn.
    const QColor stroke = PaletteColour(colour);
    const QPointF centre(surface.currentX(), surface.currentY());
    const double length = size + 3;
    const std::int16_t direction = ToInt16(angle);
    // Steps of 2 over 160 to 200 give 21 strokes, drawn straight on the surface in its own units
    // about the current position; y is subtracted because the surface's y grows downwards.
    for (int spread = 160; spread <= 200; spread += 2) {
        const float a = (spread + direction) * RadiansPerDegree;
        surface.line(centre.x(), centre.y(), centre.x() + length * std::cos(a),
                     centre.y() - length * std::sin(a), stroke);
    }
    // The strokes move the surface's position, so it is put back where the fan was centred.
    StoreCurrentPosition(centre.x(), centre.y());
}

void DrawHorizontalDimension(float x, float y, std::int16_t halfLength, std::int32_t colour,
                             const QString& text, std::int16_t arrowLeft, std::int16_t arrowRight,
                             LabelBeside beside) {
    constexpr float ArrowSize = 5;
    const std::int16_t labelWidth = MeasureSubSup(text, LabelSize, false);
    // Each side line is half the length less half the label: halfLength 50 and a label 20 wide
    // give sides of 40.
    const std::int16_t side = ToInt16(halfLength - labelWidth / 2.0);
    // For those numbers rightEnd is x + 102, that is 2 × halfLength + 2, whatever the label's
    // width.
    const float rightEnd = x + 2 * side + labelWidth + 2;
    // The label stands in the gap; a dimension too short to hold it clear of the arrowheads is
    // one line, and the label stands beside it, clear of both ends and heads.
    const float labelX = x + side + 2;
    // Working the two tests through, a left head overlaps the label when a side is under 3 and a
    // right head when a side is under 5.
    const bool onHeads = (arrowLeft != 0 && labelX < x + ArrowSize) ||
                         (arrowRight != 0 && labelX + labelWidth > rightEnd - ArrowSize);
    std::int16_t plain = False;
    if (onHeads) {
        DrawLine(SolidLine, x, y, -1, rightEnd, y, colour, QString());
        // With a negative side rightEnd can lie left of the left head, so the label clears
        // whichever reaches further.
        const float rightReach = std::max(rightEnd, arrowLeft != 0 ? x + ArrowSize : x);
        const float leftReach = std::min(x, arrowRight != 0 ? rightEnd - ArrowSize : rightEnd);
        const float besideX = beside == LabelBeside::Right
                                  ? rightReach + HorizontalLabelBeside
                                  : leftReach - HorizontalLabelBeside - labelWidth;
        PrintSubSup(ToInt16(besideX), ToInt16(y - 6), text, colour, LabelSize, plain);
    } else {
        DrawLine(SolidLine, x, y, 0, side, 0, colour, QString());
        PrintSubSup(ToInt16(labelX), ToInt16(y - 6), text, colour, LabelSize, plain);
        // The second line starts 2 past the label and is 2 shorter than the first, so it ends
        // exactly at rightEnd: x + 42 + 20 + ... gives x + 102 for the example above.
        DrawLine(SolidLine, x + side + labelWidth + 4, y, 0, side - 2, 0, colour, QString());
    }
    if (arrowLeft != 0) {
        DrawArrowLeft(x, y, colour, ArrowSize);
    }
    if (arrowRight != 0) {
        DrawArrowRight(rightEnd, y, colour, ArrowSize);
    }
    PictureBox& surface = CurrentSurface();
    // Taking off the offset turns the surface's x back into the logical x the header promises
    // callers.
    surface.setCurrentX(surface.currentX() - DrawOffsetX);
}

void DrawVerticalDimension(float x, float y, float length, std::int32_t colour,
                           std::int16_t centred, const QString& text, std::int16_t arrowDown,
                           std::int16_t arrowUp) {
    DrawLine(SolidLine, x, y, 0, 0, -length, colour, QString());
    DrawLine(SolidLine, x, y - length - DimensionGap, 0, 0, -length, colour, QString());
    PictureBox& surface = CurrentSurface();
    // Read straight after the two lines, before the arrowheads and label move the position, so it
    // can be restored at the end.
    const double topLineEnd = surface.currentY();
    if (arrowUp != 0) {
        DrawArrowUp(x, y - 2 * length - DimensionGap, colour, DimensionArrowSize);
    }
    if (arrowDown != 0) {
        DrawArrowDown(x, y, colour, DimensionArrowSize);
    }
    QPoint label = VerticalDimensionLabelPlace(x, y, length, arrowDown, arrowUp);
    // Centring is dropped when the heads push the label aside, since a centred label would again
    // stand on them.
    if (centred == True && VerticalDimensionLabelIndent(length, arrowDown, arrowUp) == 0) {
        label.setX(ToInt16(x - surface.textWidth(StripBlanks(text)) / 2));
    }
    std::int16_t plain = False;
    PrintSubSup(ToInt16(label.x()), ToInt16(label.y()), text, colour, LabelSize, plain);
    surface.setCurrentY(topLineEnd);
}

QPoint VerticalDimensionLabelPlace(float x, float y, float length, std::int16_t arrowDown,
                                   std::int16_t arrowUp) {
    const float indent = VerticalDimensionLabelIndent(length, arrowDown, arrowUp);
    // The gap spans y − length up to y − length − 15, so the label's top stands 13 above the gap's
    // lower end.
    return {ToInt16(x + indent), ToInt16(y - (length + LabelTopAboveGapBottom))};
}

// The label stands in the gap; a dimension too short to hold it clear of the arrowheads has it
// beside the line instead, right of the heads.
float VerticalDimensionLabelIndent(float length, std::int16_t arrowDown, std::int16_t arrowUp) {
    // The font must be set before textHeight is read, or the height of some other text would be
    // measured.
    SetTextFont(LabelSize, false);
    const float labelTop = -(length + LabelTopAboveGapBottom);
    // Heights are taken relative to y, upwards negative, and the picture height is divided back
    // into logical units.
    const float labelBottom = labelTop + float(CurrentSurface().textHeight()) / Stretch();
    const float headHeight = DimensionArrowSize / Stretch();
    // Length 10, stretch 1, height 12: the label spans −23 to −11, clear of both heads (−7 and
    // −28), so indent 0; at length 2 its bottom −3 passes −7 and it moves 7 right.
    const bool onHeads = (arrowDown != 0 && labelBottom > -headHeight) ||
                         (arrowUp != 0 && labelTop < -2 * length - DimensionGap + headHeight);
    return onHeads ? DimensionArrowSize : 0;
}

void DrawArrowMark(std::int16_t x, std::int16_t y, std::int32_t colour) {
    // The pen is doubled only at enlarge level 2; any other level draws 1 wide.
    const QString penWidth = EnlargeLevel == 2 ? QStringLiteral("2") : QStringLiteral("1");
    DrawCommands(x, y, "c" + NumText(colour) + "w" + penWidth + " m-1,-2 l7 f5 g5 r7 m+1,-3");
}

void DrawSummationSign(const QRectF& box, std::int32_t colour) {
    // The serifs as DrawArrowMark draws them: a seventh of the width across, a fifth and three
    // tenths of the height down and up.
    const double serifX = box.width() / 7;
    // Walked in order, these corners trace the top serif, top bar, the stroke in to five sevenths
    // of the width, the stroke back out and the bottom bar.
    const std::array<QPointF, 6> corners{
        box.topRight() + QPointF(serifX, box.height() / 5),
        box.topRight(),
        box.topLeft(),
        QPointF(box.left() + box.width() * 5 / 7, box.center().y()),
        box.bottomLeft(),
        box.bottomRight()};
    // Starts at 1 so each line joins a corner to the one before: five lines for six corners.
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        DrawLine(SolidLine, float(corners[corner - 1].x()), float(corners[corner - 1].y()), -1,
                 float(corners[corner].x()), float(corners[corner].y()), colour, QString());
    }
    // The bottom serif rises three tenths of the height and reaches a seventh of the width right
    // of the box.
    const QPointF serifEnd = box.bottomRight() + QPointF(serifX, -box.height() * 3 / 10);
    DrawLine(SolidLine, float(box.right()), float(box.bottom()), -1, float(serifEnd.x()),
             float(serifEnd.y()), colour, QString());
}

void DrawCompoundFigure(std::int16_t x, std::int16_t y, const QString& top, const QString& left,
                        const QString& right, std::int16_t topColour, std::int16_t leftColour,
                        std::int16_t rightColour, std::int16_t marker) {
    constexpr std::int16_t TextSize = 20;
    constexpr float DiscRadius = 10;
    const QString times(QChar(0xD7));

    DrawCommands(x, y, "w2 c11 m-60,75 r120 m-60,-75 bd45 c3 l30 r60");
    // The enlarge level shifts the lower row of text down and the discs (below) up by the same
    // amount.
    const std::int16_t lowerRow = ToInt16(y + 43 + EnlargeLevel);
    PrintCentred(x, lowerRow, times, Cyan, TextSize, True, NoDecoration);
    PrintCentred(x, ToInt16(y + 10 + EnlargeLevel), top, topColour, TextSize, True, NoDecoration);
    PrintCentred(ToInt16(x - 20), lowerRow, left, leftColour, TextSize, True, NoDecoration);
    PrintCentred(ToInt16(x + 20), lowerRow, right, rightColour, TextSize, True, NoDecoration);

    const float lowerDiscY = y + 62 - EnlargeLevel;
    const std::array<QPointF, 3> discs{
        {{double(x), y + 20.0}, {x - 30.0, lowerDiscY}, {x + 25.0, lowerDiscY}}};
    // Markers outside 0 to 2 draw no disc.
    if (marker >= 0 && marker < static_cast<int>(discs.size())) {
        const QPointF disc = discs[static_cast<std::size_t>(marker)];
        DrawCircle(-2, disc.x(), disc.y(), DiscRadius, Yellow);
    }
}

} // namespace quorinth
