#include "toolkit/Arithmetic.h"

#include "platform/core/Errors.h"

#include <gtest/gtest.h>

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
}

} // namespace
} // namespace quorinth
