#pragma once

// The run's one random stream. Every page that shows random values, the quiz and the script
// engine's Rnd draw from it; nothing else draws random numbers. It is seeded from the clock once,
// when the run first draws from it, and then goes on for the whole run: where a page reseeds
// "from the clock" (Randomize) the stream simply goes on, so two drawings within one clock tick,
// or under a clock that stands still, still take fresh values. It uses no widgets.
//
// Tests seed it, so that the same seed gives the same draws, or queue the fractions its next
// draws return, so that a page's worked example can be checked exactly.

#include <cstdint>
#include <initializer_list>

namespace quorinth {

// A uniform single-precision fraction in [0, 1).
float RandomFraction();

// A whole number from 1 to range: the whole part of RandomFraction() × range, plus 1.
std::int32_t RandomWhole(std::int32_t range);

// Where a page reseeds the generator from the clock: the stream goes on; it never restarts or
// repeats.
void Randomize();

// The stream as at the start of a run: seeded from the clock, nothing queued.
void RestartRandomStream();

// For tests: the stream starts again from the seed and drops any queued draws.
void SeedRandomStream(std::uint32_t seed);

// For tests: the next draws return these fractions, each in [0, 1), in order, before the stream
// goes on. A fraction outside [0, 1) is a fault (std::invalid_argument).
void QueueRandomFractions(std::initializer_list<float> fractions);

// The fraction that RandomWhole(range) turns into value (1 to range): for queueing chosen whole
// draws.
float FractionForWhole(std::int32_t value, std::int32_t range);

} // namespace quorinth
