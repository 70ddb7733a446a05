#include "toolkit/Arithmetic.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace quorinth {
namespace {

// The cosine and sine of an angle in degrees, exact at whole quarter turns and alike wherever
// trigonometry makes them alike: the angle's size is brought within a quarter turn and the cosine
// and sine of that rest turned to the angle's quarter and side, so that angles half a turn apart
// give the same values with their signs changed (equal and opposite vectors cancel exactly), and
// the sine of 90 - a is the cosine of a.
struct CosineAndSine {
    double cosine;
    double sine;
};

// The rest within its quarter, in degrees, read to the decimal places given: from 0 to 45 its
// cosine and sine, above 45 those of the angle to the next axis exchanged.
CosineAndSine OfRest(double rest, int places) {
    constexpr double HalfQuarter = 45;
    if (rest == 0) {
        return {1, 0};
    }
    if (rest == HalfQuarter) {
        return {std::sqrt(0.5), std::sqrt(0.5)};
    }
    if (rest < HalfQuarter) {
        return {std::cos(TrueRadians(rest)), std::sin(TrueRadians(rest))};
    }
    const double toAxis = RoundedDecimal(2 * HalfQuarter - rest, places);
    return {std::sin(TrueRadians(toAxis)), std::cos(TrueRadians(toAxis))};
}

CosineAndSine OfDegrees(double degrees) {
    constexpr double QuarterTurn = 90;
    const double size = std::abs(degrees);
    const double withinTurn = std::fmod(size, 4 * QuarterTurn);
    const int quarter = std::min(3, static_cast<int>(withinTurn / QuarterTurn));
    // Taking whole quarters off is exact in binary; what is left, and its difference from the
    // next axis, are read as the decimals the angle's fifteen figures give them, so that 180.0125
    // leaves 0.0125 and 89.9875 is 0.0125 from the axis, as the decimals read.
    const int wholeFigures = static_cast<int>(std::floor(std::log10(std::max(size, 10.0)))) + 1;
    const int places = std::max(0, 15 - wholeFigures);
    double rest = withinTurn - quarter * QuarterTurn;
    if (size >= QuarterTurn) {
        rest = RoundedDecimal(rest, places);
    }
    const CosineAndSine within = OfRest(rest, places);
    const CosineAndSine turned[] = {{within.cosine, within.sine},
                                    {-within.sine, within.cosine},
                                    {-within.cosine, -within.sine},
                                    {within.sine, -within.cosine}};
    const CosineAndSine onSide = turned[quarter];
    // A negative angle is the mirror of its size; adding +0 leaves no zero negative.
    return {onSide.cosine + 0.0, (degrees < 0 ? -onSide.sine : onSide.sine) + 0.0};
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

__int128 WideGreatestCommonDivisor(__int128 a, __int128 b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        a = std::exchange(b, a % b);
    }
    return a;
}

std::int64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(WideGreatestCommonDivisor(a, b));
}

std::int64_t LowestCommonMultiple(std::int64_t a, std::int64_t b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    return std::llabs(a) / GreatestCommonDivisor(a, b) * std::llabs(b);
}

} // namespace quorinth
