#include "topics/graphs_curves/CircuitDrawing.h"

#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <cmath>

namespace quorinth {

namespace {

constexpr std::int16_t SolidLine = 0;
constexpr std::int16_t DottedLine = 2;
constexpr std::int32_t ProjectionColour = 8;
constexpr std::int16_t ArrowSize = 7;
constexpr int LabelSize = 8;

} // namespace

void DrawPhasor(std::int16_t x, std::int16_t y, float scale, float r, float angle,
                const QString& realText, const QString& imaginaryText, std::int16_t colour) {
    const double turned = (90.0 - angle) * RadiansPerDegree;
    // The vertical part is divided by the stretch the primitives multiply it by again.
    const float h = float(std::sin(turned) * r * scale);
    const float v = float(std::cos(turned) * r / DrawStretchY * scale);

    DrawLine(SolidLine, x, y, 0, h, -v, colour, "");
    DrawArrowFan(r < 0 ? angle + 180 : angle, colour, ArrowSize);
    DrawLine(DottedLine, x + h, y, 0, 0, -v, ProjectionColour, "");
    PrintTextWidth(ToInt16(x + h + 2), y, "(" + realText + ")", colour, LabelSize, false);
    DrawLine(DottedLine, x, y - v, 0, h, 0, ProjectionColour, "");
    PrintTextWidth(x + 2, ToInt16(y - v), "(" + imaginaryText + ")", colour, LabelSize, false);
}

} // namespace quorinth
