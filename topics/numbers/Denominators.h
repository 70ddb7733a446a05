#pragma once

// The one rule for a typed number that a fraction's page divides by, a denominator above all: it
// cannot be 0.

#include <QString>
#include <cstdint>
#include <optional>

namespace quorinth {

// The refusal of a typed denominator of 0, naming the denominator that stays.
QString ZeroDenominatorRefusal(const QString& keptText);

// The typed value as a whole number within 16 bits (with the range message past them); a 0 is
// refused with the refusal given (titled "Input error.") and nothing comes back, so that the
// caller keeps its value and shows it again in the value label.
std::optional<std::int16_t> AcceptedDivisor(double typed, const QString& refusal);

} // namespace quorinth
