/*
 * Tests two number-to-text formatters. SignificantFiguresText rounds a float to a given count of
 * significant figures and writes the zeros that rounding leaves. SevenFigureText writes a double
 * to seven figures, in exponent form for the largest and smallest cases shown. Each test checks a
 * table of values against the exact text expected.
 */
#include "topics/numbers/WorkedFigures.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

TEST(WorkedFiguresTest, SignificantFiguresRoundTheDecimalTypedAndWriteTheirZeros) {
    struct Case {
        float value;
        int figures;
        QString text;
    };
    for (const Case& c : std::vector<Case>{
             {1.45f, 2, "1.5"},     // held as 1.4499999...
             {0.0045f, 1, "0.005"}, // held as 0.0044999...
             {1.996f, 3, "2.00"},
             {9.99f, 2, "10"},
             {0.999f, 2, "1.0"},
             {9999, 2, "10000"},
             {6842.561f, 3, "6840"},
             {6850, 2, "6900"},
             {1.25f, 5, "1.25"}, // no figures the number does not have
             {0.4f, 0, "0"},
             {0, 3, "0"},
             {-0.0045f, 1, "-0.005"},
             {-6842, 2, "-6800"},
             {1.5e-30f, 2, "0.0000000000000000000000000000015"},
         }) {
        // The message names the value and the figure count, so a failure points to its case.
        EXPECT_EQ(SignificantFiguresText(c.value, c.figures), c.text)
            << c.value << " to " << c.figures << " figures";
    }
}

TEST(WorkedFiguresTest, SevenFigureTextsKeepSevenFiguresAtEverySize) {
    const std::pair<double, QString> cases[] = {
        {0.92587471228729, "0.9258747"}, // a double's shortest text of fourteen figures
        {0.3000000000000001, "0.3"},
        {31622776.6016838, "31622777"},        // every whole figure
        {3.16227766016838e15, "3.162278E+15"}, // past fifteen whole figures
        {3.74165738677394e-23, "3.741657E-23"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(SevenFigureText(value), text) << value;
    }
}

} // namespace
} // namespace quorinth
