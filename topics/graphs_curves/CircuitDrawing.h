#pragma once

// Drawings shared by the alternating-current pages: a complex number drawn as a phasor with its
// projections onto the r and j axes.
//
// Coordinates are logical units on CurrentPicture; the primitives add DrawOffsetX to every x and
// multiply every y by DrawStretchY. Nothing here keeps state or skips its own failures: a failing
// statement ends the routine there and the calling drawer goes on after the call.

#include <QString>
#include <cstdint>

namespace quorinth {

// The phasor of amplitude r at the angle (degrees, anticlockwise from +r) from the origin (x, y),
// scale logical units per unit of r, true to its angle on the screen whatever DrawStretchY is; an
// arrowhead at its tip, dotted projections onto both axes in colour 8, and the real and imaginary
// texts in brackets beside the projections' feet. A negative r runs through the opposite quadrant,
// its arrowhead pointing away from the origin. colour is a palette number 0 to 15.
void DrawPhasor(std::int16_t x, std::int16_t y, float scale, float r, float angle,
                const QString& realText, const QString& imaginaryText, std::int16_t colour);

} // namespace quorinth
