#include "toolkit/Arithmetic.h"

#include "platform/core/Errors.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace quorinth {
namespace {

TEST(Arithmetic, CheckedDivisionFailsItsStatementForAZeroDivisor) {
    EXPECT_EQ(CheckedDivide(7, 20), 0.35);
    EXPECT_EQ(CheckedDivide(0, -4), 0);
    EXPECT_THROW(CheckedDivide(1, 0), StatementFailed);
    EXPECT_THROW(CheckedDivide(0, 0), StatementFailed);
}

TEST(Arithmetic, CheckedPowerFailsWhereThePowerDoesNotExistOrOverflows) {
    EXPECT_EQ(CheckedPower(7, 4), 2401);
    EXPECT_DOUBLE_EQ(CheckedPower(7, -3), 1.0 / 343);
    EXPECT_EQ(CheckedPower(-2, 3), -8);
    EXPECT_EQ(CheckedPower(0, 0), 1);
    EXPECT_EQ(CheckedPower(0, 5), 0);
    EXPECT_THROW(CheckedPower(0, -2), StatementFailed);
    EXPECT_THROW(CheckedPower(1e200, 2), StatementFailed);
    EXPECT_THROW(CheckedPower(-1e200, 3), StatementFailed);
}

// Sines and cosines in degrees are exact at whole quarter turns, whatever the number of turns,
// so that a line working with them shows no noise; inverse tangents keep the point's quarter.
TEST(Arithmetic, AnglesInDegreesAreExactOnTheAxes) {
    const struct {
        double degrees;
        double sine;
        double cosine;
    } cases[] = {
        {0, 0, 1},       {90, 1, 0},   {180, 0, -1},
        {270, -1, 0},    {-90, -1, 0}, {450, 1, 0},
        {3600090, 1, 0}, {-720, 0, 1}, {30, 0.5, std::cos(std::numbers::pi / 6)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(SineOfDegrees(c.degrees), c.sine, 1e-15) << c.degrees;
        EXPECT_NEAR(CosineOfDegrees(c.degrees), c.cosine, 1e-15) << c.degrees;
        if (c.sine == 0 || c.cosine == 0) {
            EXPECT_EQ(SineOfDegrees(c.degrees), c.sine) << c.degrees;
            EXPECT_EQ(CosineOfDegrees(c.degrees), c.cosine) << c.degrees;
        }
    }
    // Angles half a turn apart, and a and 90 - a, share their values exactly; the half-turn
    // partner of a typed decimal angle is read as the decimal it stands for.
    for (const double degrees : {45.0, 30.0, 12.5, 0.0125, 100.0, 33.3, -56.0, 359.9875}) {
        SCOPED_TRACE(degrees);
        EXPECT_EQ(SineOfDegrees(degrees + 180), -SineOfDegrees(degrees));
        EXPECT_EQ(CosineOfDegrees(degrees + 180), -CosineOfDegrees(degrees));
        EXPECT_EQ(SineOfDegrees(degrees - 180), -SineOfDegrees(degrees));
        EXPECT_EQ(SineOfDegrees(90 - degrees), CosineOfDegrees(degrees));
        EXPECT_EQ(SineOfDegrees(-degrees), -SineOfDegrees(degrees));
    }
    EXPECT_EQ(SineOfDegrees(180.0125), -SineOfDegrees(0.0125));
    EXPECT_FALSE(std::signbit(SineOfDegrees(180)));
    EXPECT_FALSE(std::signbit(SineOfDegrees(-360)));
    EXPECT_NEAR(SineOfDegrees(4.77e-6), 8.3252e-8, 1e-12);
    EXPECT_NEAR(AngleInDegrees(0.22, 1), 12.407418527, 1e-8);
    EXPECT_DOUBLE_EQ(AngleInDegrees(1, -1), 135);
    // Zeros carry no sign: 0 times a negative cosine is -0.
    EXPECT_EQ(AngleInDegrees(0, -0.0), 0);
    EXPECT_EQ(AngleInDegrees(-0.0, -0.0), 0);
    EXPECT_EQ(AngleInDegrees(-0.0, -1), 180);
    EXPECT_FALSE(std::signbit(AngleInDegrees(-0.0, 1)));
    EXPECT_TRUE(std::isnan(SineOfDegrees(std::numeric_limits<double>::infinity())));
}

TEST(Arithmetic, LowestCommonMultipleAndGreatestCommonDivisor) {
    struct Case {
        std::int64_t a, b, lcm, gcd;
    };
    const Case cases[] = {
        {5, 8, 40, 1},
        {4, 4, 4, 4},
        {6, 4, 12, 2},
        {101, 103, 10403, 1}, // beyond a hundred multiples of either
        {32767, 32766, 1073643522, 1},
        {3125, 100000, 100000, 3125},
        {0, 8, 0, 8},
        {-6, 4, 12, 2},                                   // magnitudes
        {2147483647, 2147483646, 4611686011984936962, 1}, // exact for 32-bit values
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LowestCommonMultiple(c.a, c.b), c.lcm) << c.a << " " << c.b;
        EXPECT_EQ(GreatestCommonDivisor(c.a, c.b), c.gcd) << c.a << " " << c.b;
    }
    // Parts beyond 64 bits, as an exact fraction's products reach: 3 × 2^70 and -3 × 2^66.
    const __int128 big = __int128(3) << 70;
    EXPECT_TRUE(WideGreatestCommonDivisor(big, -(__int128(3) << 66)) == (__int128(3) << 66));
}

} // namespace
} // namespace quorinth
