#include "topics/statistics/FrequencyAverages.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorinth {
namespace {

TEST(FrequencyAveragesTest, WorksTheSumsMeanModeAndSkewMedianOfADistribution) {
    struct Case {
        std::vector<std::int16_t> frequencies; // of the values 0, 1, 2, ...
        float valueSum;
        float frequencySum;
        float productSum;
        float mean;
        std::int32_t mode;
        float median;
    };
    const std::vector<Case> cases{
        // Every value as often: the mode is the largest of them.
        {{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, 45, 100, 450, 4.5f, 9, 6},
        // One value only.
        {{0, 0, 0, 5, 0, 0, 0, 0, 0, 0}, 45, 5, 15, 3, 3, 3},
        // Skewed: the median estimate lies between the mean and the mode.
        {{1, 2, 3, 4}, 6, 10, 20, 2, 3, 7.0f / 3},
        // Two values share the highest frequency: the larger is the mode.
        {{5, 1, 5}, 3, 11, 11, 1, 2, 4.0f / 3},
    };
    for (const Case& c : cases) {
        const FrequencyAverages averages = AveragesOf(c.frequencies);
        EXPECT_FLOAT_EQ(averages.valueSum, c.valueSum);
        EXPECT_FLOAT_EQ(averages.frequencySum, c.frequencySum);
        EXPECT_FLOAT_EQ(averages.productSum, c.productSum);
        EXPECT_FLOAT_EQ(averages.mean, c.mean);
        EXPECT_EQ(averages.mode, c.mode);
        EXPECT_FLOAT_EQ(averages.median, c.median) << "frequencies of " << c.frequencies.size();
    }
}

} // namespace
} // namespace quorinth
