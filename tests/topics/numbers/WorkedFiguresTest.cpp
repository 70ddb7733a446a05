#include "topics/numbers/WorkedFigures.h"

#include <gtest/gtest.h>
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
        EXPECT_EQ(SignificantFiguresText(c.value, c.figures), c.text)
            << c.value << " to " << c.figures << " figures";
    }
}

} // namespace
} // namespace quorinth
