#pragma once

// What the drawers of the Area, the Surface Area and Symmetry and the Volume pages share: rows of
// texts, the working lines, plain numbers of a worked sum, worked values shown and worked with
// again, and figure edges between two points.

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/Formatters.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"

#include <QPointF>
#include <QString>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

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

// Pi as a working line writes it, so that the line shows the pi it works with.
inline const QString PiSign = QStringLiteral("\u03C0");

// A worked value as a working line shows it before a later line works with it again: the value
// worked, its text as FormatValueDouble writes it (two decimals, three figures under a tenth) and
// the decimal that text stands for, so that the later line works from the number it shows. A value
// that does not fit a single keeps its word and its own value.
struct ShownValue {
    double exact;
    QString text;
    double value;

    // The value worked, as the formatter writes a result from the double's own decimal, or the
    // word for a value that does not fit a single.
    QString result(QString (*format)(double)) const { return Worked(exact).exactText(format); }
};
inline ShownValue Shown(double value) {
    const WorkedValue worked = Worked(value);
    if (!worked.value) {
        return {value, worked.word, value};
    }
    const QString text = FormatValueDouble(value);
    return {value, text, ShownNumber(text)};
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
inline void PrintLines(std::initializer_list<TextLine> lines) {
    for (const TextLine& line : lines) {
        RESUME_NEXT(PrintTextWidth(line.x, line.y, line.text, line.colour, line.size, line.bold));
    }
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

} // namespace quorinth::shape_pages
