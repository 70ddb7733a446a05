#pragma once

// The averages the frequency page teaches, worked once without widgets: the page draws them and
// its working shows how they are found.

#include <cstdint>
#include <span>

namespace quorinth {

// The averages of a frequency distribution of the whole numbers 0, 1, 2, ..., each value's
// frequency at its index, worked in singles as the page writes them.
struct FrequencyAverages {
    float valueSum = 0;     // 0 + 1 + 2 + ...
    float frequencySum = 0; // the number of data values
    float productSum = 0;   // the sum of value × frequency
    float mean = 0;         // productSum / frequencySum
    std::int32_t mode = 0;  // the largest of the values that share the highest frequency
    float median = 0;       // (mode + 2 × mean) / 3, the estimate for a distribution with skew
};

FrequencyAverages AveragesOf(std::span<const std::int16_t> frequencies);

} // namespace quorinth
