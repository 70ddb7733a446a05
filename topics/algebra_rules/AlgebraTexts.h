#pragma once

// How the algebra pages write their numbers: every shown value through FormatValue, and a result
// worked in double held as a single, or the word for one that does not exist or does not fit, so
// that nothing infinite reaches a formatter.

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"

#include <QString>
#include <optional>

namespace quorinth {

// A shown value: two decimals, whole numbers bare, a negative value in brackets.
inline QString AlgebraValue(float value) {
    return FormatValue(value, False);
}

// The value held as a single; none when it does not exist or lies beyond single precision.
inline std::optional<float> FittingSingle(double value) {
    return Worked(value).value;
}

// A result worked in double, written by format, or "undefined" or "too large".
inline QString ResultText(double value, QString (*format)(float) = AlgebraValue) {
    return Worked(value).text(format);
}

} // namespace quorinth
