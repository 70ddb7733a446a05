#pragma once

// Worked values as the pages and the quiz write them and work with them again: a typed value's
// exact decimal, pi times an exact product, and a worked value written with the figures a later
// line needs, so that every line of the working is true as shown. The shape pages, the circle
// angles pages and the quiz's area and volume questions share them.

#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/Formatters.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"

#include <QString>
#include <functional>
#include <numbers>
#include <utility>

namespace quorinth::worked_values {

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

} // namespace quorinth::worked_values
