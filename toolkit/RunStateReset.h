#pragma once

// State a window keeps for the whole run beside the shared variables (the trainer's processor) is
// put back by ResetSharedState() (toolkit/SharedState.h) too: the state registers how, once, when
// it is first made.

#include <functional>

namespace quorinth {

void ResetWithSharedState(std::function<void()> reset);

} // namespace quorinth
