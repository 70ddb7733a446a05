#pragma once

// The algebra rules page, which the Algebra 0 window (its page 2) and the older rules window both
// show: twelve rules of algebraic shorthand, each with its expansion and, while the working is
// shown, the same expansion with the values of a and b put in.

#include <cstdint>

namespace quorinth {

// The number of rules the page knows.
constexpr int AlgebraRuleCount = 12;

// The index of the last rule shown after "Next Example": the next one, and the first again after
// the twelfth.
constexpr std::int32_t NextRule(std::int32_t lastRule) {
    return lastRule + 1 < AlgebraRuleCount ? lastRule + 1 : 0;
}

// Draws the page on CurrentPicture: the definition lines, the variable lines and rules 1 to
// lastRule + 1 (none for a negative lastRule), each with its working when withWorking is set.
void DrawAlgebraRules(std::int32_t lastRule, float a, float b, bool withWorking);

} // namespace quorinth
