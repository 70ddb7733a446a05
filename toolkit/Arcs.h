#pragma once

// Arcs and slices between two angles, drawn through DrawCircle (toolkit/Drawing.h). Every arc,
// sector or pie slice a page works out from its own angles goes through DrawArc, which holds the
// rules once: a slice of no angle draws nothing, a full turn draws the whole circle or disc once,
// and a start of 0 is drawn just after it (DrawCircle reads a start of 0 as the whole circle, and
// its sectors draw no radius to it), within the arc however small: a figure never draws a whole
// circle for an angle that is not one. DrawCircle itself keeps reading equal angles as a whole
// circle, which other figures rely on.

#include "toolkit/Arithmetic.h"

#include <cstdint>
#include <optional>

namespace quorinth {

// The start DrawArc draws for an arc that starts at 0: a ten-thousandth of a degree, in radians.
inline constexpr float ArcZeroStart = 0.0001f * RadiansPerDegree;

// How DrawArc draws: DrawCircle's mode; in an outline mode, a radius to each end (a pie, filled
// by the surface's fill style), and a palette colour that fills that pie; the aspect; the start
// drawn where the arc starts at 0 (a page may state its own, such as 0.001 degrees).
struct ArcStyle {
    float mode = 0;
    bool radii = false;
    std::optional<std::int32_t> fill = std::nullopt;
    float aspect = 1;
    float zeroStart = ArcZeroStart;
};

// An arc or slice about (x, y) anticlockwise from one angle to another (radians). Its own angle,
// to − from with a turn added when to lies before from, decides what is drawn: none draws
// nothing, a full turn or more the whole circle or disc once (the sectors of modes −4 and −7 as
// the discs of −2 and −3), any other angle the arc from `from` (zeroStart when it is 0, or a
// hundredth of the arc where the arc ends at or before zeroStart) to `to`.
// Fails as DrawCircle, or with a fill as DrawFilledCircle, fails.
void DrawArc(float x, float y, float radius, std::int32_t colour, float from, float to,
             const ArcStyle& style = {});

// The mark of an angle measured anticlockwise from 0 up to `angle` (radians), drawn as the arc
// from `start`, the small angle above 0 a page begins its mark at (1 degree on most), to the angle.
// An angle that does not pass the start has a mark as small as itself, from a hundredth of it (its
// arc from the start would run the long way round, all but a whole circle); no angle, no mark.
void DrawAngleMark(float x, float y, float radius, std::int32_t colour, float start, float angle);

} // namespace quorinth
