#include "topics/numbers/StandardFormWorking.h"

#include "sweep/DecimalStatements.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// Each line of the working works out, in exact decimals, to the numbers of the line after it as
// they are written, to their last figure. The checker holds a number's digits and its power of ten
// in 38 digits: a line with a power of ten from 30 on is checked by the table's texts alone.
void ExpectEveryLineHolds(const StandardFormWorking& working) {
    static const QRegularExpression BeyondTheChecker(QStringLiteral("E[+-]([3-9]\\d|\\d{3})"));
    const QString times = QStringLiteral(" \u00D7 ");
    const QString divide = QStringLiteral(" \u00F7 ");
    const QString lines[] = {
        working.powers[0] + times + working.powers[1] + " = " + working.product,
        working.powers[2] + divide + working.powers[3] + " = " + working.quotient,
        working.product + divide + working.quotient + " = " + working.result,
    };
    for (const QString& line : lines) {
        int checked = 0;
        EXPECT_TRUE(statements::FalseStatements(line, &checked).empty()) << line.toStdString();
        EXPECT_EQ(checked, line.contains(BeyondTheChecker) ? 0 : 1) << line.toStdString();
    }
}

TEST(StandardFormWorking, EachPowerKeepsTheFiguresTheLinesAfterItNeed) {
    struct Case {
        std::array<double, 4> bases;
        std::array<int, 4> indices;
        std::array<QString, 4> powers;
        QString product;
        QString quotient;
        QString result;
    };
    const Case cases[] = {
        // 32768 ÷ 0.00463 would be 7077321.81: 6 to the power -3 keeps the figures for 7077888.
        {{3, 5, 8, 6},
         {4, 2, 5, -3},
         {"81", "25", "32768", "0.00462962963"},
         "2025",
         "7077888",
         "0.000286"},
        // 2 to the power -3 is written whole, 0.125, not 0.13 (32 ÷ 0.13 is no 256).
        {{1, 1, 2, 2}, {4, 2, 5, -3}, {"1", "1", "32", "0.125"}, "1", "256", "0.00391"},
        // Products past a single's seven figures are written whole.
        {{3, 5, 7, 11},
         {9, 9, 9, 9},
         {"19683", "1953125", "40353607", "2357947691"},
         "38443359375",
         "0.0171138686214392",
         "2246327830683.50"},
        // Tiny powers keep their figures in exponent form.
        {{12345, 12345, 12345, 12345},
         {-9, -9, -9, -3},
         {"1.50168953E-37", "1.50168953E-37", "1.50168953E-37", "5.31528697E-13"},
         "2.2550714E-74",
         "2.8252276E-25",
         "7.981911E-50"},
        // Where fifteen figures do not give the exact result's last figure, each line is still
        // worked from the one before as written.
        {{12345, 12345, 12345, 12345},
         {9, 9, -9, 9},
         {"6.65916611148866E+36", "6.65916611148866E+36", "1.50168952577224E-37",
          "6.65916611148866E+36"},
         "4.4344493300399E+73",
         "2.25507143181406E-74",
         "1.96643408606914E+147"},
        {{2.675, 0.375, 1234.5675, 0.9},
         {4, 2, 5, -3},
         {"51.202969140625", "0.140625", "2.86796733034099E+15", "1.37174211248285"},
         "7.200418",
         "2.09074818381859E+15",
         "3.443943E-15"},
        {{0, 5, 8, 6}, {4, 2, 5, -3}, {"0", "25", "32768", "0.00462962963"}, "0", "7077888", "0"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.result.toStdString());
        const StandardFormWorking working = WorkStandardForm(entry.bases, entry.indices);
        EXPECT_EQ(working.powers, entry.powers);
        EXPECT_EQ(working.product, entry.product);
        EXPECT_EQ(working.quotient, entry.quotient);
        EXPECT_EQ(working.result, entry.result);
        ExpectEveryLineHolds(working);
    }
}

TEST(StandardFormWorking, AResultThatDoesNotExistHasNoWorking) {
    const std::pair<std::array<double, 4>, std::array<int, 4>> cases[] = {
        {{3, 5, 8, 0}, {4, 2, 5, -3}}, // 0 to a negative power
        {{3, 5, 8, 0}, {4, 2, 5, 3}},  // a divisor of 0
        {{3, 5, 0, 6}, {4, 2, 5, -3}}, // a quotient of 0 to divide by
    };
    for (const auto& [bases, indices] : cases) {
        const StandardFormWorking working = WorkStandardForm(bases, indices);
        EXPECT_FALSE(working.worked());
        EXPECT_EQ(working.result, "undefined");
    }
}

} // namespace
} // namespace quorinth
