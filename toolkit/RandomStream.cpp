#include "toolkit/RandomStream.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <random>
#include <stdexcept>

namespace quorinth {

namespace {

// A fraction takes the top 24 bits of a draw: every one of them is a single exactly, and the
// largest lies just below 1.
constexpr int FractionBits = 24;
constexpr float FractionScale = 1.0f / float(1 << FractionBits);

std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return std::uint32_t(ticks) ^ std::uint32_t(std::uint64_t(ticks) >> 32);
}

struct Stream {
    std::mt19937 engine{ClockSeed()};
    std::deque<float> queued;
};

Stream& TheStream() {
    static Stream stream;
    return stream;
}

} // namespace

float RandomFraction() {
    Stream& stream = TheStream();
    if (!stream.queued.empty()) {
        const float fraction = stream.queued.front();
        stream.queued.pop_front();
        return fraction;
    }
    return float(stream.engine() >> (32 - FractionBits)) * FractionScale;
}

std::int32_t RandomWhole(std::int32_t range) {
    return std::int32_t(std::floor(double(RandomFraction()) * range)) + 1;
}

void Randomize() {
    // Restarting from the clock would repeat the values of a drawing within the same tick.
}

void RestartRandomStream() {
    TheStream() = Stream{};
}

void SeedRandomStream(std::uint32_t seed) {
    Stream& stream = TheStream();
    stream.engine.seed(seed);
    stream.queued.clear();
}

void QueueRandomFractions(std::initializer_list<float> fractions) {
    for (const float fraction : fractions) {
        if (!(fraction >= 0 && fraction < 1)) {
            throw std::invalid_argument("a random fraction lies in [0, 1)");
        }
        TheStream().queued.push_back(fraction);
    }
}

float FractionForWhole(std::int32_t value, std::int32_t range) {
    return float((value - 0.5) / range);
}

} // namespace quorinth
