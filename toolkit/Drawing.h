#pragma once

// Pen, lines and circles on CurrentPicture, in logical units.
//
// A logical point (x, y) is drawn at the picture point (x + DrawOffsetX, y × DrawStretchY); a
// displacement (dx, dy) at (dx, dy × DrawStretchY); a radius is in horizontal units and not
// stretched. Coordinates and angles are single precision; arguments the routines take as whole
// numbers are rounded to the nearest, a half to the even neighbour.
//
// A colour number is a signed 32-bit value: 0 to 15 the classic palette (7 the system's button
// face), a value with the high bit set the system colour whose index is in its low bits, anything
// else red + 256 × green + 65536 × blue.
//
// Errors: a value the surface refuses (an unknown line style, an unknown colour) and a missing
// CurrentPicture throw StatementFailed; whole-number conversions that do not fit throw
// NumberOverflow. Both end the routine with what was drawn so far kept; the caller skips the
// statement. DrawCircle alone skips its own failing steps and never throws for them.

#include <QAnyStringView>
#include <QColor>
#include <QLineF>
#include <QMarginsF>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace quorinth {

class PictureBox;

// CurrentPicture; throws StatementFailed when there is none or its window has destroyed it.
PictureBox& CurrentSurface();

// Where the last line, polar line or circle left CurrentPicture's current point, rounded to whole
// units (each coordinate a 16-bit whole number: NumberOverflow beyond).
QPoint RoundedCurrentPoint();

// The picture point of a logical point under DrawOffsetX and DrawStretchY.
QPointF PicturePoint(float x, float y);

// Whether a line passes through a place or ends in it: a figure's line that would strike through
// a text's place.
bool LineCrosses(const QLineF& line, const QRectF& place);

QColor ColourFromNumber(std::int32_t colour);

// The pen colour of CurrentPicture from a colour number.
void SetPenColour(std::int32_t colour);

// A colour 0 to 15 of the classic palette, as a fill takes it (7 is light grey, as for a pen).
// Any other number throws StatementFailed.
QColor PaletteColour(std::int32_t colour);

// A line or box. style: 0 to 6 a line style at width 1, above 10 a solid line of width style − 10,
// −2 a line from the current position by (x2, y2), −3 a line from the current position to (x2,
// y2), −1 a line or box from the point the step (x1 + DrawOffsetX, y1) from the current position
// by the step (x2, y2), its line in the pen colour, its "B" outline or "BF" fill in the colour
// taken as a plain RGB value (the three only with absolute 0). absolute −1: (x2, y2) is the
// second point; any other value: (x2, y2) is a displacement from the first. box: "" a line, "B"
// an outline, "BF" a filled box, and with a relative second point "BS" and "BFS" the same over a
// black shadow 2 units down and right; any other text draws nothing. Afterwards the pen is black,
// solid, width 1, fill transparent, except after styles −1 to −3, which leave colour and width.
void DrawLine(std::int16_t style, float x1, float y1, std::int16_t absolute, float x2, float y2,
              std::int32_t colour, QAnyStringView box);

// A circle, arc, disc or sector about (x, y). mode 0 to 10 is the line style (full circle, or the
// arc from startAngle to endAngle when startAngle is not 0); above 10 a solid line of width mode −
// 10; −1, −6, −8 an arc about the current position displaced by (x, y); −2 a disc; −3 a disc with
// a black outline; −4 a filled sector; −5 an arc drawn in black; −7 a filled sector with a black
// outline; −9 an arc in black. Angles in radians, anticlockwise from 3 o'clock. aspect is the
// vertical over the horizontal radius; 0 is taken as 1 and written back.
void DrawCircle(float mode, float x, float y, float radius, std::int32_t colour, float startAngle,
                float endAngle, float& aspect);
// The same with aspect 1.
void DrawCircle(float mode, float x, float y, float radius, std::int32_t colour,
                float startAngle = 0, float endAngle = 0);

// DrawCircle in mode 0 with its inside filled in the palette colour fill: a disc, or with
// negative angles a filled pie. The fill style is transparent again afterwards.
void DrawFilledCircle(std::int32_t fill, float x, float y, float radius, std::int32_t colour,
                      float startAngle = 0, float endAngle = 0);

// The scale at which a figure drawn out from anchor stays inside CurrentPicture: scale itself
// where the figure fits at it, else the largest smaller scale at which it fits (0 when none
// does). At a scale of 1 the figure's lines reach out from the anchor by reach on each side; its
// labels and marks stand beyond further out, whatever the scale. Both are in logical units (left,
// up, right, down), the picture's edges taken under DrawOffsetX and DrawStretchY.
double ScaleInsidePicture(double scale, QPointF anchor, QMarginsF reach, QMarginsF beyond);

// A solid line of width 1 from (x, y) to (x + dx, y − dy): dy counts upwards.
void DrawSegment(float x, float y, float dx, float dy, std::int32_t colour);

// The routines below take their point, angle and size as whole numbers (rounded).

// Filled discs of radius 3 and 2 about (x, y).
void DrawDot(float x, float y, std::int32_t colour);
void DrawSmallDot(float x, float y, std::int32_t colour);

// A filled sector about (x, y) from angle to angle + 45 degrees; angle 0 gives an open arc with a
// single radius, unfilled. The angle alone is not rounded.
void DrawWedge(float x, float y, float angle, std::int32_t colour, float radius);

// Arrowheads: filled sectors of radius size with their tip, the centre, at (x, y).
void DrawArrowUp(float x, float y, std::int32_t colour, float size);
void DrawArrowDown(float x, float y, std::int32_t colour, float size);
void DrawArrowLeft(float x, float y, std::int32_t colour, float size);
void DrawArrowRight(float x, float y, std::int32_t colour, float size);

} // namespace quorinth
