#include "toolkit/ExactDecimal.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace quorinth {
namespace {

ExactDecimal Of(float value) {
    return ExactDecimal::Of(value);
}

// A result worked from singles as typed, and the double it is written from: its fifteen figures
// rounded a half away from zero from the exact value.
struct WorkedCase {
    std::string what;
    std::function<double()> worked;
    double expected;
};

TEST(ExactDecimalTest, ResultsKeepEveryFigureUntilRoundedOnce) {
    const std::vector<WorkedCase> cases = {
        // In double, 10^15 - 2.675 keeps 999999999999997.375, and the difference reads -2.625.
        {"(10^15 - 2.675) - 10^15", [] { return (Of(1e15f) - Of(2.675f) - Of(1e15f)).value(); },
         -2.675},
        // A whole number a double holds exactly keeps its sixteenth figure.
        {"65535 - 10^15 - 10^15", [] { return (Of(65535) - Of(1e15f) - Of(1e15f)).value(); },
         -1999999999934465.0},
        // Past 2^52 a half in the sixteenth figure goes away from zero, not to even.
        {"65535 - 10^16", [] { return (Of(65535) - Of(1e16f)).value(); }, -9999999999934470.0},
        // Sixteen whole figures and a fraction: the double nearest, never a whole number
        // rounded to fifteen figures with a padding zero.
        {"61728395 × 16777215 + 0.5",
         [] { return (Of(123456789) * Of(0.5f) * Of(16777215) + Of(0.5f)).value(); },
         1035630554519925.5},
        // Pi in long double from the exact product: 957656652128214.58 to fifteen figures (in
        // double the product reads 957656652128214.5).
        {"2 × pi × 123456790 × 1234567.9",
         [] {
             return (2 * Of(123456789) * Of(1234567.89f)).times(std::numbers::pi_v<long double>);
         },
         957656652128215.0},
        {"pi × 2.5²", [] { return (Of(2.5f) * Of(2.5f)).times(std::numbers::pi_v<long double>); },
         19.6349540849362},
        // In double 8a² is off by more than the small terms' share of the fifteenth figure.
        {"8a² + 13ac - 5c², a = 10^15, c = 2.675",
         [] {
             const ExactDecimal a = Of(1e15f), c = Of(2.675f);
             return (8 * a * a + 13 * a * c - 5 * c * c).value();
         },
         8.00000000000003e30},
        {"0.45 × 1.5, a half up", [] { return (Of(0.45f) * Of(1.5f)).value(); }, 0.675},
        {"150004.125 + 150004.125, held exactly",
         [] { return (Of(150004.125f) + Of(150004.125f)).value(); }, 300008.25},
        {"123456790³", [] { return (Of(123456789) * Of(123456789) * Of(123456789)).value(); },
         1.88167641751389e24},
        {"10^15 ÷ (1234567.9 ÷ 10^15)",
         [] { return ExactDecimal::Quotient(Of(1e15f) * Of(1e15f), Of(1234567.89f)); },
         8.1000000081e23},
        {"3 ÷ 26, to fifteen figures", [] { return ExactDecimal::Quotient(3, 26); },
         0.115384615384615},
        {"-11 ÷ 25", [] { return ExactDecimal::Quotient(-11, 25); }, -0.44},
        {"2 ÷ 0.000000125, a whole quotient",
         [] { return ExactDecimal::Quotient(2, Of(0.000000125f)); }, 16000000},
        // Past 128 bits the figures are worked in double.
        {"(10^15)^3", [] { return (Of(1e15f) * Of(1e15f) * Of(1e15f)).value(); }, 1e45},
    };
    for (const WorkedCase& worked : cases) {
        SCOPED_TRACE(worked.what);
        EXPECT_EQ(worked.worked(), worked.expected);
    }
}

TEST(ExactDecimalTest, QuotientByZeroIsNoNumber) {
    EXPECT_TRUE(std::isnan(ExactDecimal::Quotient(5, 0)));
    EXPECT_TRUE(std::isnan(ExactDecimal::Quotient(0, Of(0))));
    EXPECT_TRUE((Of(2.5f) - Of(2.5f)).isZero());
}

} // namespace
} // namespace quorinth
