#pragma once

// The recurring pieces of the topic figures, each drawn by one call on CurrentPicture in logical
// units: the page divider, a curly brace with labels, lines at an angle with an arrowhead and
// label, an arrowhead fan, dimension lines, an arrow mark and the formula triangle.
//
// Angles are degrees, anticlockwise from 3 o'clock as seen on the picture. Colours are colour
// numbers. The pen is left as the last primitive leaves it: black, width 1, solid after the marks
// that end in a line or draw string.
//
// The current position that DrawPolarLine, DrawPolarLineLabel, DrawArrowFan,
// DrawHorizontalDimension and DrawVerticalDimension leave is part of their contract: callers read
// it to place a label or the next line. DrawPolarLine and DrawPolarLineLabel skip their own
// failing steps; the other marks end at a failing step with its error (StatementFailed or
// NumberOverflow), what was drawn before staying, and the caller skips the statement.

#include <QPoint>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace quorinth {

// A line of width 3 from the picture x 30 to 670, whatever DrawOffsetX is, at the logical height y.
void DrawDivider(std::int16_t y, std::int32_t colour);

// A curly brace opening to the left, 2 × length + 20 high, its point at x + 10 halfway down, and
// three labels in size 8 at x + length + 7 on rows 14 units apart from y (stretched). bold (−1 or
// 0) is the labels' weight.
void DrawBrace(std::int16_t x, std::int16_t y, std::int16_t length, std::int32_t colour,
               const QString& text1, const QString& text2, const QString& text3, std::int16_t bold);

// A line of the given length from (x, y) at the angle, true to length and angle on the picture
// whatever DrawStretchY is; style as DrawLine's. With arrow non-zero an arrowhead of 41 strokes
// of length 9 at the tip points along the line (also for a negative length). Afterwards the
// current position holds, as numbers: without arrow (picture tip x rounded, picture tip y rounded
// ÷ DrawStretchY); with arrow (logical tip x, logical tip y ÷ DrawStretchY), the logical tip
// rounded.
void DrawPolarLine(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                   float angle, std::int32_t colour, std::int16_t arrow);

// DrawPolarLine with a label in size 8 beside the tip; style 20 draws the line in white, 10 wide
// (an eraser), the label still in the colour. The label is placed by the angle: 0 after the tip, 90
// centred above it, 270 centred below it, above 270 after it and lower, above 90 and below 270
// ending 5 units before it, any other angle after it and higher. bold is in-out: the label's
// weight in; the width PrintText or PrintRight hands back out (the centred labels at 90 and 270
// leave it unchanged). Afterwards the current position holds the logical tip, rounded.
void DrawPolarLineLabel(std::int16_t style, std::int16_t x, std::int16_t y, std::int16_t length,
                        float angle, std::int32_t colour, std::int16_t arrow, const QString& text,
                        std::int16_t& bold);

// An arrowhead of 21 strokes of length size + 3 at the current position, pointing along a line
// that ended there in the direction angle (rounded to whole degrees). colour is a palette number
// 0 to 15; any other is refused. The pen and the current position are left as they were.
void DrawArrowFan(float angle, std::int16_t colour, std::int16_t size);

// A horizontal dimension line from (x, y) with its label (size 8, sub( and sup( parts allowed) in
// a gap, the whole 2 × halfLength + 2 long for any label width, and arrowheads of size 5 at the
// ends asked for. A dimension too short to hold its label clear of the heads is one line, its
// label beside it, 3 clear of its ends and heads, on the side asked for. Afterwards the current x
// is the logical x of the last thing drawn.
enum class LabelBeside { Right, Left };
void DrawHorizontalDimension(float x, float y, std::int16_t halfLength, std::int32_t colour,
                             const QString& text, std::int16_t arrowLeft, std::int16_t arrowRight,
                             LabelBeside beside = LabelBeside::Right);

// A vertical dimension line upwards from (x, y), two lines of the given length with a gap of 15
// for the label (size 8; centred on x when centred is −1, else starting at x), and arrowheads of
// size 7 at the ends asked for. A label the heads would reach into (a short or negative length)
// starts 7 right of x instead. The current y stays at the top line's end.
void DrawVerticalDimension(float x, float y, float length, std::int32_t colour,
                           std::int16_t centred, const QString& text, std::int16_t arrowDown,
                           std::int16_t arrowUp);

// How far right of x DrawVerticalDimension starts the label of a dimension of the length with the
// arrowheads asked for: 0 where the label stands in the gap, 7 where the heads would reach into it.
// A page that keeps the label inside the picture leaves it that much more room.
float VerticalDimensionLabelIndent(float length, std::int16_t arrowDown, std::int16_t arrowUp);

// The top-left corner (logical, whole units) from which DrawVerticalDimension from (x, y) prints a
// label it does not centre.
QPoint VerticalDimensionLabelPlace(float x, float y, float length, std::int16_t arrowDown,
                                   std::int16_t arrowUp);

// A small chevron-shaped arrow mark (a summation sign) about 7 wide and 10 high, its upper right
// corner 1 unit left of and 2 above (x, y); drawn 2 pixels wide at EnlargeLevel 2.
void DrawArrowMark(std::int16_t x, std::int16_t y, std::int32_t colour);

// A summation sign drawn into a box (logical units) in the colour, as DrawArrowMark draws its
// strokes: the top bar, the two strokes to the middle and back, the bottom bar, and a short serif
// at each bar's right end. Placed and sized from the text it stands in, it keeps to the room
// the text leaves for it at every scale.
void DrawSummationSign(const QRectF& box, std::int32_t colour);

// The formula triangle of a compound measure with its apex at (x, y): top over left × right, and
// a yellow disc on the quantity asked for (marker 0 top, 1 left, 2 right; any other none).
void DrawCompoundFigure(std::int16_t x, std::int16_t y, const QString& top, const QString& left,
                        const QString& right, std::int16_t topColour, std::int16_t leftColour,
                        std::int16_t rightColour, std::int16_t marker);

} // namespace quorinth
