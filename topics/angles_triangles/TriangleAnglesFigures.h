#pragma once

// The few drawing steps every Triangle Angles page writes the same way, on CurrentPicture in
// logical units (line styles as the picture names them): texts in the pages' size 8, lines with
// absolute or relative ends, and arcs in degrees.

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QString>
#include <cstdint>

namespace quorinth::triangle_angles {

constexpr std::int32_t WorkingColour = 9;

// Text in size 8, the pages' usual size.
inline void Text(int x, int y, const QString& text, std::int32_t colour, bool bold) {
    PrintTextWidth(x, y, text, colour, 8, bold);
}

// Text at a computed place, each coordinate rounded to the nearest, a half to the even one.
inline void TextNear(double x, double y, const QString& text, std::int32_t colour, bool bold) {
    Text(ToInt16(RoundHalfEven(x)), ToInt16(RoundHalfEven(y)), text, colour, bold);
}

inline void Line(std::int16_t style, float x1, float y1, float x2, float y2, std::int32_t colour) {
    DrawLine(style, x1, y1, True, x2, y2, colour, "");
}

inline void LineBy(std::int16_t style, float x, float y, float dx, float dy, std::int32_t colour) {
    DrawLine(style, x, y, 0, dx, dy, colour, "");
}

// An arc anticlockwise from one angle to the other, in degrees; one that starts at 0 is drawn from
// 1 degree.
inline void Arc(float x, float y, float radius, std::int32_t colour, float fromDegrees,
                float toDegrees) {
    DrawArc(x, y, radius, colour, fromDegrees * RadiansPerDegree, toDegrees * RadiansPerDegree,
            {.zeroStart = RadiansPerDegree});
}

// A number as the pages show it: whole numbers bare, others with two decimals.
inline QString Number(float value) {
    return FormatValue(value, False);
}

} // namespace quorinth::triangle_angles
