/*
 * Works the sums, mean, mode and median estimate of a frequency table in one pass, each index
 * being its own value.
 */
#include "topics/statistics/FrequencyAverages.h"

namespace quorinth {

FrequencyAverages AveragesOf(std::span<const std::int16_t> frequencies) {
    FrequencyAverages averages;
    int highest = 0;
    for (int value = 0; value < int(frequencies.size()); ++value) {
        const int frequency = frequencies[std::size_t(value)];
        averages.valueSum += float(value);
        averages.frequencySum += float(frequency);
        averages.productSum += float(value * frequency);
        // With >=, the later of tied values wins: frequency 3 at value 2 and frequency 3 at value
        // 5 give mode 5.
        if (frequency >= highest) {
            highest = frequency;
            averages.mode = value;
        }
    }
    averages.mean = averages.productSum / averages.frequencySum;
    averages.median = (2 * averages.mean + float(averages.mode)) / 3;
    return averages;
}

} // namespace quorinth
