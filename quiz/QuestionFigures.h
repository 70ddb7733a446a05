#pragma once

// Figures that the quiz's questions draw on CurrentPicture, in logical units, and the current
// point they read back to go on from.

#include "platform/PictureBox.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"

#include <QPointF>
#include <cstdint>

namespace quorinth {

// A right triangle with its base corner at (150, 150), its two sides scaled to make 250 units
// together, the right angle at the lower right and the upright rising from the base's right end;
// the sides named, and the base angle marked by ø and an arc from 1° to 2° past the angle in
// colour (no arc for an angle of 0).
void DrawAngleTriangle(float opposite, float adjacent, std::int32_t colour);

// The surface's current point as a logical point: x as reported, y divided by DrawStretchY.
// Throws StatementFailed without a current picture.
inline QPointF CurrentLogicalPoint() {
    const PictureBox& surface = CurrentSurface();
    return {surface.currentX(), surface.currentY() / DrawStretchY};
}

// Sets CurrentPicture's fill for the next circle: the colour number and the fill style. Throws
// StatementFailed without a current picture.
inline void SetFill(std::int32_t colour, FillStyle style) {
    PictureBox& surface = CurrentSurface();
    surface.setFillColor(ColourFromNumber(colour));
    surface.setFillStyle(style);
}

} // namespace quorinth
