#include "toolkit/Arithmetic.h"

#include "platform/core/Errors.h"

#include <cstdlib>
#include <utility>

namespace quorinth {

double CheckedDivide(double a, double b) {
    if (b == 0) {
        throw StatementFailed("Division by zero");
    }
    return a / b;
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
