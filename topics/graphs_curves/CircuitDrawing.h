#pragma once

// Drawings shared by the alternating-current pages: a complex number drawn as a phasor with its
// projections onto the r and j axes, and the circuit symbols, each labelled with its name (its
// letter and the caller's text, sub( and sup( markup allowed) and its value by the component's
// unit formatter, a value of exactly 0 leaving the value text empty.
//
// Coordinates are logical units on CurrentPicture; the primitives add DrawOffsetX to every x and
// multiply every y by DrawStretchY. Nothing here keeps state or skips its own failures: a failing
// statement ends the routine there and the calling drawer goes on after the call.

#include <QPointF>
#include <QString>
#include <cstdint>

namespace quorinth {

// The phasor of amplitude r at the angle (degrees, anticlockwise from +r) from the origin (x, y),
// scale logical units per unit of r, true to its angle on the screen whatever DrawStretchY is; an
// arrowhead at its tip, dotted projections onto both axes in colour 8, and the real and imaginary
// texts in brackets (PhasorLabel) beside the projections' feet, the real text drawn smaller where
// it would run past the picture's right edge. A negative r runs through the opposite quadrant, its
// arrowhead pointing away from the origin. colour is a palette number 0 to 15.
void DrawPhasor(std::int16_t x, std::int16_t y, float scale, float r, float angle,
                const QString& realText, const QString& imaginaryText, std::int16_t colour);

// A phasor's label of a part: the part's text in brackets, once (a negative part written plain,
// "(-1.03)", is bracketed already).
QString PhasorLabel(const QString& part);

// Where DrawPhasor puts the tip of the phasor of amplitude r at the angle, at a scale of 1: logical
// units right of and above its origin, the height divided by DrawStretchY as the primitives take
// it.
QPointF PhasorTip(float r, float angle);

// The symbols' texts are size 7, not bold, in the colour; their leads are black.

// A capacitor whose leads run from (x, y) 51 units to the right, its name centred above the
// plates and its value below them. From one microfarad (compared in double precision) it is
// electrolytic, its open positive plate and "+" on the left when plusLeft is non-zero, else on
// the right; below that both plates are filled. Colour 0 draws the plates of a plain capacitor
// and of a positive-left one dark grey.
void DrawCapacitor(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                   double farads, std::int16_t plusLeft);
// An inductor of three humps whose leads run from (x, y) 76 units to the right. A text that does
// not begin with a number other than 0 (shown numbers in brackets read as negative) is cleared in
// the caller's variable, the name then being "L" alone.
void DrawInductor(const std::int16_t& x, const std::int16_t& y, QString& text, std::int32_t colour,
                  double henries);
// A resistor box whose leads run from (x, y) 70 units to the right; colour 0 or 8 gives a grey
// body (colour 7). The box is outlined dark grey.
void DrawResistor(const std::int16_t& x, const std::int16_t& y, const QString& text,
                  std::int32_t colour, float ohms);
// The vertical symbols draw a value the student typed, written as typed (FormatCapacitanceTyped,
// FormatResistanceTyped): "12.345µF", not "12.35µF".
// A capacitor whose leads run from (x, y) 56 units down, its name and value to the right. From one
// microfarad (compared in single precision) it is electrolytic, its open plate and "+" above.
void DrawVerticalCapacitor(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                           float farads);
// A resistor box whose leads run from (x, y) 56 units down, its name and value to the right.
void DrawVerticalResistor(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                          float ohms);

} // namespace quorinth
