#pragma once

// Whole-number and angle arithmetic every page shares; no widgets, no drawing.

#include <cstdint>
#include <numbers>

namespace quorinth {

// Degrees to radians, with the factor every routine that takes degrees uses, to nine figures;
// the double holds it for sums worked in double, the single for all others.
constexpr double DoubleRadiansPerDegree = 0.017453292;
constexpr float RadiansPerDegree = static_cast<float>(DoubleRadiansPerDegree);
static_assert(RadiansPerDegree == 0.017453292f);

// An angle in degrees in radians, and one in radians in degrees, by the single-precision factor:
// in single precision, as most pages work their angles, ...
constexpr float Radians(float degrees) {
    return degrees * RadiansPerDegree;
}
constexpr float Degrees(float radians) {
    return radians / RadiansPerDegree;
}
// ... and with the product or quotient in double, for the pages that work their sums in double.
constexpr double RadiansInDouble(double degrees) {
    return degrees * RadiansPerDegree;
}
constexpr double DegreesInDouble(double radians) {
    return radians / RadiansPerDegree;
}

// An angle in degrees in radians by the true factor pi / 180, in double: for the results a working
// line shows, which a student's own sine or cosine of the angle must give (cos 60° is 0.5).
constexpr double TrueRadians(double degrees) {
    return degrees * (std::numbers::pi / 180);
}

// The sine and cosine of an angle in degrees by the true factor, the angle first brought within a
// turn (exactly, so that a large angle keeps its figures) and exact at whole quarter turns: sin
// 180° is 0 and cos 90° is 0, where the double's pi would give 1.2E-16 and 6E-17, so that a line
// working with them shows no noise. Angles that trigonometry makes alike give the same values:
// half a turn apart, the same with their signs changed (two equal and opposite vectors sum to
// exactly 0), and sin(90° - a) is cos a.
double SineOfDegrees(double degrees);
double CosineOfDegrees(double degrees);

// The angle in degrees whose tangent is opposite / adjacent, in the quarter of the point
// (adjacent, opposite): the inverse tangent as a student works it, by the true factor 180 / pi.
// A zero carries no sign here: a point on the axis to the left is at 180 degrees however its 0 was
// reached, and the point (0, 0), a vector of no length, at 0 degrees.
double AngleInDegrees(double opposite, double adjacent);

// pi in single precision, as the pages' sums take it (3.1415927).
constexpr float Pi = std::numbers::pi_v<float>;

// A whole turn in radians, in single precision (6.2831855).
constexpr float WholeTurn = 2 * Pi;

// a / b; a zero divisor fails the statement (StatementFailed).
double CheckedDivide(double a, double b);

// base to a whole power; a power that does not exist (0 to a negative power) or lies beyond the
// double range fails the statement (StatementFailed), so a page never shows an infinite value.
double CheckedPower(double base, int index);

// The greatest common divisor of two whole numbers (of their magnitudes); gcd(0, b) is |b|.
std::int64_t GreatestCommonDivisor(std::int64_t a, std::int64_t b);
// The same for the 128-bit parts of an exact fraction whose products pass 64 bits.
__int128 WideGreatestCommonDivisor(__int128 a, __int128 b);

// The lowest common multiple of two whole numbers (of their magnitudes); 0 when either is 0.
// Exact for any two 32-bit values.
std::int64_t LowestCommonMultiple(std::int64_t a, std::int64_t b);

} // namespace quorinth
