#pragma once

// The whole-number arithmetic the Number Types pages show: factors and prime factors. Values below
// 1 have no factors.

#include <cstdint>
#include <vector>

namespace quorinth {

// The smallest divisor of value above 1: value itself for a prime; 0 and 1 come back unchanged.
std::int32_t SmallestDivisor(std::int32_t value);

// Every number that divides value without remainder, ascending.
std::vector<std::int32_t> Factors(std::int32_t value);

// The prime factors of value, ascending, each as often as it divides: 36 gives 2 2 3 3.
std::vector<std::int32_t> PrimeFactors(std::int32_t value);

// The prime factors of value, ascending, each once: 36 gives 2 3.
std::vector<std::int32_t> DistinctPrimeFactors(std::int32_t value);

} // namespace quorinth
