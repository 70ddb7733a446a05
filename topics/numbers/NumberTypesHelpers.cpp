/*
 * Everything here works by trial division. PrimeFactors keeps dividing out SmallestDivisor, so its
 * list comes out ascending, which DistinctPrimeFactors relies on; Factors tests every candidate
 * from 1 up to the value.
 */
#include "topics/numbers/NumberTypesHelpers.h"

#include <algorithm>

namespace quorinth {

std::int32_t SmallestDivisor(std::int32_t value) {
    // The test divisor <= value / divisor stops at the square root without forming divisor *
    // divisor; for 97 it tries 2 to 9 and then returns 97.
    for (std::int32_t divisor = 2; divisor <= value / divisor; ++divisor) {
        if (value % divisor == 0) {
            return divisor;
        }
    }
    return value;
}

std::vector<std::int32_t> Factors(std::int32_t value) {
    std::vector<std::int32_t> factors;
    for (std::int32_t candidate = 1; candidate <= value; ++candidate) {
        if (value % candidate == 0) {
            factors.push_back(candidate);
        }
    }
    return factors;
}

std::vector<std::int32_t> PrimeFactors(std::int32_t value) {
    std::vector<std::int32_t> primes;
    // For a value below 2 the loop never runs and the list is empty.
    for (std::int32_t rest = value; rest > 1;) {
        const std::int32_t prime = SmallestDivisor(rest);
        primes.push_back(prime);
        rest /= prime;
    }
    return primes;
}

std::vector<std::int32_t> DistinctPrimeFactors(std::int32_t value) {
    std::vector<std::int32_t> primes = PrimeFactors(value);
    // std::unique drops only adjacent repeats, which is enough because equal primes sit together:
    // 2 2 3 3 becomes 2 3.
    primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
    return primes;
}

} // namespace quorinth
