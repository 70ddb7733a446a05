#pragma once

// The run's one stream of random numbers. Every random page, the quiz and the script engine draw
// from it; nothing else draws random numbers. It is seeded from the clock when first used.
// Reseeding from the clock (Randomize) mixes the clock into the stream's state instead of
// replacing it, so the stream goes on: two reseeds in one clock tick still give different
// numbers. Tests restart it at a seed of their own, or plan the next fractions it hands out.

#include <cstdint>
#include <initializer_list>

namespace quorinth {

// The next fraction of the stream, uniform in [0, 1), in single precision.
float RandomFraction();

// A whole number from 1 to n: the whole part of the next fraction × n, plus 1 (n at least 1).
std::int32_t RandomWhole(std::int32_t n);

// Reseeds from the time of day; the stream goes on from where it was.
void Randomize();
// The same with a given clock reading.
void Randomize(double clockReading);

// Restarts the stream at a fixed seed, so that the same seed gives the same fractions again, and
// forgets any planned fractions (tests).
void SeedRandom(std::uint64_t seed);

// The next fractions RandomFraction hands out, in order, before the stream goes on; each in
// [0, 1) (tests).
void PlanRandomFractions(std::initializer_list<float> fractions);

} // namespace quorinth
