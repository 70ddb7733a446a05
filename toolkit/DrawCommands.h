#pragma once

// Draw strings: short texts of pen commands that draw figures of straight strokes on
// CurrentPicture, such as "c0 d370 r480" or "c8 d47 l150 d153 r150 nd45 r150 u153 l150".
//
// Commands (case does not matter; v is the number at the start of the text after the letter):
//   c v  pen colour (a colour number)        w v  pen width in pixels    y v  line style
//   s v  scale: multiplies every later move   u d l r  up, down, left, right by v
//   e f g h  diagonals: up-right, down-right, down-left, up-left by v
//   m dx,dy  a relative move (a positive dy moves down)
//   b  the moves up to the next blank shift the pen without drawing
//   n  the moves up to the next blank draw without moving the pen
// Every character is read on its own, so a letter inside another command's argument is a command
// too ("c9f5" sets colour 9, then moves f5). Vertical moves are stretched by DrawStretchY.
//
// A draw string starts with the pen as the previous drawing left it and ends with the pen black,
// solid and 1 pixel wide, the picture's current y at the pen's final logical y and its current x
// where the last line drawn ended. A value the surface refuses, an "m" without a comma after it or
// a number too large for its conversion throws (StatementFailed or NumberOverflow) with the lines
// drawn so far kept and the pen as it was at that moment; the caller skips the statement.

#include <QString>
#include <cstdint>

namespace quorinth {

// Runs the draw string from the logical point (x, y).
void DrawCommands(float x, float y, const QString& commands);

// A whole number as draw-string text: its digits, with "-" in front when negative.
QString NumText(std::int32_t n);

} // namespace quorinth
