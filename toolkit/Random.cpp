#include "toolkit/Random.h"

#include <bit>
#include <chrono>
#include <deque>

namespace quorinth {

namespace {

// The SplitMix64 step: a fixed odd increment and a mixing function that spreads every bit of
// the state over the whole result.
constexpr std::uint64_t Increment = 0x9E3779B97F4A7C15ULL;

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double ClockReading() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct Stream {
    std::uint64_t state = Mix(std::bit_cast<std::uint64_t>(ClockReading()));
    std::deque<float> planned;
};

Stream& TheStream() {
    static Stream stream;
    return stream;
}

} // namespace

float RandomFraction() {
    Stream& stream = TheStream();
    if (!stream.planned.empty()) {
        const float fraction = stream.planned.front();
        stream.planned.pop_front();
        return fraction;
    }
    stream.state += Increment;
    // The top 24 bits: every fraction k / 2^24 is exact in single precision and below 1.
    return float(Mix(stream.state) >> 40) * 0x1p-24f;
}

std::int32_t RandomWhole(std::int32_t n) {
    return std::int32_t(double(RandomFraction()) * n) + 1;
}

void Randomize() {
    Randomize(ClockReading());
}

void Randomize(double clockReading) {
    Stream& stream = TheStream();
    stream.state = Mix(stream.state ^ Mix(std::bit_cast<std::uint64_t>(clockReading)));
}

void SeedRandom(std::uint64_t seed) {
    Stream& stream = TheStream();
    stream.state = seed;
    stream.planned.clear();
}

void PlanRandomFractions(std::initializer_list<float> fractions) {
    Stream& stream = TheStream();
    stream.planned.insert(stream.planned.end(), fractions.begin(), fractions.end());
}

} // namespace quorinth
