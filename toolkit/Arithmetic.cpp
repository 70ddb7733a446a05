#include "toolkit/Arithmetic.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace quorinth {
namespace {

// The cosine and sine of an angle in degrees within a turn, exact at whole quarter turns.
struct CosineAndSine {
    double cosine;
    double sine;
};

CosineAndSine OfDegrees(double degrees) {
    constexpr double QuarterTurn = 90;
    const double withinTurn = std::fmod(degrees, 4 * QuarterTurn);
    const double quarters = withinTurn / QuarterTurn;
    if (quarters == std::trunc(quarters)) {
        constexpr double Cosines[] = {1, 0, -1, 0};
        const int quarter = (static_cast<int>(quarters) + 4) % 4;
        return {Cosines[quarter], Cosines[(quarter + 3) % 4]};
    }
    return {std::cos(TrueRadians(withinTurn)), std::sin(TrueRadians(withinTurn))};
}

} // namespace

double SineOfDegrees(double degrees) {
    return std::isfinite(degrees) ? OfDegrees(degrees).sine : std::nan("");
}

double CosineOfDegrees(double degrees) {
    return std::isfinite(degrees) ? OfDegrees(degrees).cosine : std::nan("");
}

double AngleInDegrees(double opposite, double adjacent) {
    // Adding +0 turns a -0 into +0 and leaves every other value as it is.
    return std::atan2(opposite + 0.0, adjacent + 0.0) / TrueRadians(1);
}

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
