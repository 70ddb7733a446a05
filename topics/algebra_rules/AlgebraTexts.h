#pragma once

// How the algebra pages write their numbers: every shown value through FormatValue, and a result
// worked in double held as a single, or "too large" when it lies beyond single precision, so that
// nothing infinite reaches a formatter.

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"

#include <QString>
#include <optional>

namespace quorinth {

// A shown value: two decimals, whole numbers bare, a negative value in brackets.
inline QString AlgebraValue(float value) {
    return FormatValue(value, False);
}

// The value held as a single; none when it lies beyond single precision.
inline std::optional<float> FittingSingle(double value) {
    try {
        return ToSingle(value);
    } catch (const NumberOverflow&) {
        return std::nullopt;
    }
}

// A result worked in double, written by format, or "too large".
inline QString ResultText(double value, QString (*format)(float) = AlgebraValue) {
    const std::optional<float> single = FittingSingle(value);
    return single ? format(*single) : TooLargeResult;
}

} // namespace quorinth
