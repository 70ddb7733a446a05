#include "toolkit/Arcs.h"

#include "toolkit/Drawing.h"

namespace quorinth {

namespace {

// An own angle this close to a whole turn is a whole turn: 360 degrees converted with the
// single-precision factor falls a little short of 2 pi.
constexpr float WholeTurnTolerance = 1e-5f;

// An arc's own angle: to − from, a turn added when to lies before from.
float OwnAngle(float from, float to) {
    const float sweep = to - from;
    return sweep < 0 ? sweep + WholeTurn : sweep;
}

// A sector of a whole turn is its disc: mode −4 (filled with the pen) becomes −2, −7 (and
// outlined in black) becomes −3; other modes draw their whole circle as they are.
float WholeTurnMode(float mode) {
    return mode == -4 ? -2 : mode == -7 ? -3 : mode;
}

void DrawWholeTurn(float x, float y, float radius, std::int32_t colour, const ArcStyle& style) {
    if (style.fill) {
        DrawFilledCircle(*style.fill, x, y, radius, colour);
        return;
    }
    float aspect = style.aspect;
    DrawCircle(WholeTurnMode(style.mode), x, y, radius, colour, 0, 0, aspect);
}

// The share of its own angle after which an arc from 0 starts where the page's start does not lie
// within it.
constexpr float SmallArcStartShare = 0.01f;

// The start drawn for an arc from 0 to `to`: the page's zero start, or for an arc that ends at or
// before it a hundredth of the arc, so that a tiny angle keeps a tiny arc (from the zero start
// it would run the long way round, all but a whole circle).
float StartAfterZero(float zeroStart, float to) {
    return to > 0 && to <= zeroStart ? to * SmallArcStartShare : zeroStart;
}

} // namespace

void DrawArc(float x, float y, float radius, std::int32_t colour, float from, float to,
             const ArcStyle& style) {
    const float sweep = OwnAngle(from, to);
    if (sweep == 0) {
        return; // a slice of no angle is no slice
    }
    if (sweep >= WholeTurn - WholeTurnTolerance) {
        DrawWholeTurn(x, y, radius, colour, style);
        return;
    }
    const float unsignedStart = from == 0 ? StartAfterZero(style.zeroStart, to) : from;
    if (unsignedStart == 0) {
        return; // too small an angle to start within: nothing to see, and never a whole circle
    }
    const float sign = style.radii ? -1.0f : 1.0f;
    const float start = sign * unsignedStart;
    const float end = sign * to;
    if (style.fill) {
        DrawFilledCircle(*style.fill, x, y, radius, colour, start, end);
    } else {
        float aspect = style.aspect;
        DrawCircle(style.mode, x, y, radius, colour, start, end, aspect);
    }
}

void DrawAngleMark(float x, float y, float radius, std::int32_t colour, float start, float angle) {
    if (angle > start) {
        DrawArc(x, y, radius, colour, start, angle);
    } else if (angle > 0) {
        DrawArc(x, y, radius, colour, 0, angle, {.zeroStart = start}); // a tiny angle, a tiny mark
    }
}

} // namespace quorinth
