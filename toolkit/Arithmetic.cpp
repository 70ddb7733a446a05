#include "toolkit/Arithmetic.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace quorinth {

double CheckedDivide(double a, double b) {
    if (b == 0) {
        throw StatementFailed("Division by zero");
    }
    return a / b;
}

double CheckedPower(double base, int index) {
    if (base == 0 && index < 0) {
        throw StatementFailed("Division by zero");
    }
    const double power = std::pow(base, index);
    if (!std::isfinite(power)) {
        throw NumberOverflow();
    }
    return power;
}

std::int64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b) {
    a = std::llabs(a);
    b = std::llabs(b);
    while (b != 0) {
        a = std::exchange(b, a % b);
    }
    return a;
}

std::int64_t LowestCommonMultiple(std::int64_t a, std::int64_t b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    return std::llabs(a) / GreatestCommonDivisor(a, b) * std::llabs(b);
}

} // namespace quorinth
