#pragma once

// What the drawers of the Area, the Surface Area and Symmetry and the Volume pages share: rows of
// texts, the working lines, plain numbers of a worked sum, figure edges between two points, and
// the room a figure keeps from the page's texts. The worked values they show and work with again
// are the toolkit's (toolkit/WorkedValues.h).

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/WorkedValues.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace quorinth::shape_pages {

using namespace worked_values;
using quorinth::PlaceOfText;

// DrawLine's line styles and forms: solid, dotted and dash-dot lines; the second point absolute
// or a step from the first; and the forms that continue from the current point, to a point or by
// a step (these take the step flag).
constexpr std::int16_t Solid = 0;
constexpr std::int16_t Dotted = 2;
constexpr std::int16_t DashDot = 3;
constexpr std::int16_t ToPoint = -1;
constexpr std::int16_t ByStep = 0;
constexpr std::int16_t FromCurrentTo = -3;
constexpr std::int16_t FromCurrentBy = -2;

// A computed position or length as the primitives take it: rounded half to even, 16 bits.
inline std::int16_t Nearest(double value) {
    return ToInt16(value);
}

// A plain number of a worked sum: two decimals, whole numbers bare.
inline QString Plain(float value) {
    return FormatValue(value, False);
}

// A text of the picture: top-left corner, wording, colour, size and weight.
struct TextLine {
    int x;
    int y;
    QString text;
    std::int32_t colour;
    int size = 8;
    bool bold = Bold;
};

// The texts in order; one that cannot be printed is skipped.
inline void PrintLines(std::span<const TextLine> lines) {
    for (const TextLine& line : lines) {
        RESUME_NEXT(PrintTextWidth(line.x, line.y, line.text, line.colour, line.size, line.bold));
    }
}
inline void PrintLines(std::initializer_list<TextLine> lines) {
    PrintLines(std::span(lines.begin(), lines.size()));
}

// A line of the working on Calcbox: colour 9, size 8, plain.
inline void WorkingLine(int y, const QString& text) {
    RESUME_NEXT(PrintTextWidth(10, y, text, 9, 8, NotBold));
}

// A line of a figure from one point to another.
inline void Edge(std::int16_t style, QPointF from, QPointF to, std::int32_t colour) {
    DrawLine(style, float(from.x()), float(from.y()), ToPoint, float(to.x()), float(to.y()), colour,
             "");
}

// The room a figure keeps from the picture's edges and from the page's texts.
constexpr double FigureClearance = 4;

// The place a text line of the page takes on the current picture.
inline QRectF PlaceOfText(const TextLine& line) {
    return PlaceOfText(line.x, line.y, line.text, line.size, line.bold);
}

// The largest radius at which the box round a circle or ellipse about a centre (its height the
// aspect times its width) keeps the clearance from a place, on whichever side of the place leaves
// it the most room; 0 for a centre inside the place.
inline double RadiusClearOf(QPointF centre, double aspect, const QRectF& place) {
    const QRectF kept =
        place.adjusted(-FigureClearance, -FigureClearance, FigureClearance, FigureClearance);
    const double across = std::max(kept.left() - centre.x(), centre.x() - kept.right());
    const double along = std::max(kept.top() - centre.y(), centre.y() - kept.bottom()) / aspect;
    return std::max({across, along, 0.0});
}

// A scale held so that a measure drawn at it reaches no further than the room, which is never
// negative; a measure of 0 leaves the scale as it is.
inline float ScaleWithin(float scale, double measure, double room) {
    const double reach = std::fabs(measure);
    return reach > 0 ? float(std::min(double(scale), std::max(room, 0.0) / reach)) : scale;
}

} // namespace quorinth::shape_pages
