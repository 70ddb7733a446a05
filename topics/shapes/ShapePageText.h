#pragma once

// What the drawers of the Area, the Surface Area and Symmetry and the Volume pages share: rows of
// texts, the working lines, plain numbers of a worked sum, worked values shown and worked with
// again, figure edges between two points, and the room a figure keeps from the page's texts.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/Formatters.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <span>
#include <utility>

namespace quorinth::shape_pages {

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

// A value the page works with exactly: a typed value's decimal (Typed), or that of a worked value
// as the working shows it (Exact), so that sums and products keep every figure to the fifteenth.
inline ExactDecimal Typed(float value) {
    return ExactDecimal::Of(value);
}
inline ExactDecimal Exact(double shown) {
    return ExactDecimal::OfDecimal(shown);
}
// Half of a value, as the radius of a typed diameter.
inline ExactDecimal Half(const ExactDecimal& value) {
    return value * ExactDecimal::OfDecimal(0.5);
}

// Pi times a product of decimals, worked in long double from the exact product, rounded once to
// fifteen figures: 2 × pi × 123456790 × 1234567.9 is 957656652128214.58 and reads
// 957656652128215, where the product in double gives 957656652128214.5.
inline double PiTimes(const ExactDecimal& product) {
    return product.times(std::numbers::pi_v<long double>);
}

// The area of a circle of the radius typed, pi r².
inline double CircleArea(float radius) {
    const ExactDecimal r = Typed(radius);
    return PiTimes(r * r);
}

// A worked value as a working line states it before a later line works with it again: the value
// worked, its text with the figures that later line needs, the decimal that text stands for (the
// later line works from the number it shows) and the statement of it in its unit that ends the
// line working it out, and the label of it in the picture: the statement's figure in its unit, or
// the converted measure the statement ends with where the unit changes, so that the picture's
// values add up as the working's do. A value that does not fit a single keeps its word and its own
// value.
struct ShownValue {
    double exact;
    QString text;
    double value;
    QString statement;
    QString label;
};

// How a working line states a measure: StatedArea, StatedLength.
using MeasureStatement = StatedMeasure (*)(double);

// A worked value written with the figures that the answer a later line works from it needs: as
// FormatValueDouble writes it where the answer worked from that text (answer gives the answer's
// text) reads as the answer worked from the value itself, else with more decimals. So the later
// line's answer is the true one at its own places: "0.7854 × 99 = 77.75cm³", where the two
// decimals of "0.79 × 99 = 78.21cm³" moved it. Where the statement changes unit ("30790.7536cm² =
// 3.08m²"), the text also gives the converted measure.
inline ShownValue ShownFor(double value, MeasureStatement state,
                           const std::function<QString(double written)>& answer) {
    const WorkedValue worked = Worked(value);
    if (!worked.value) {
        return {value, worked.word, value, worked.word, worked.word};
    }
    const StatedMeasure stated = state(value);
    const bool changesUnit = stated.working != stated.result;
    const QString trueAnswer = answer(value);
    const QString text = FiguresFor(value, FormatValueDouble, [&](double written) {
        return answer(written) == trueAnswer &&
               (!changesUnit || state(written).result == stated.result);
    });
    // The statement as the value's own, its figure in the operands' unit written as the text.
    const QString statement = text + stated.working.mid(stated.figure.size());
    return {value, text, ShownNumber(text), statement, changesUnit ? stated.result : statement};
}

// Two worked areas a later line works with together, each written with the figures that the result
// it states needs: the first as that result worked with the second itself needs, the second as
// that result worked with the first as written needs. Two equal areas are written alike, with the
// figures the result worked from that one text twice needs.
struct ShownAreas {
    ShownValue first;
    ShownValue second;
};
inline ShownAreas ShownAreasFor(double first, double second,
                                const std::function<double(double, double)>& result) {
    const auto stated = [&](double a, double b) { return StatedArea(result(a, b)).working; };
    if (first == second) {
        ShownValue both =
            ShownFor(first, StatedArea, [&](double written) { return stated(written, written); });
        return {both, both};
    }
    ShownValue firstShown =
        ShownFor(first, StatedArea, [&](double written) { return stated(written, second); });
    ShownValue secondShown = ShownFor(
        second, StatedArea, [&](double written) { return stated(firstShown.value, written); });
    return {std::move(firstShown), std::move(secondShown)};
}

// " × " between two factors.
inline QString By(const QString& left, const QString& right) {
    return left + " " + Times + " " + right;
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

// The place a text printed with its top-left corner at (x, y) takes on the current picture, in
// logical units: as wide as the text and as tall as a line of its font.
inline QRectF PlaceOfText(int x, int y, const QString& text, int size, bool bold) {
    const double width = MeasureText(text, size, bold);
    return {double(x), double(y), width, CurrentSurface().textHeight() / DrawStretchY};
}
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
