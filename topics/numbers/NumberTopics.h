#pragma once

// The topic windows of the number chapters.

namespace quorinth {

// Creates each number topic window once, for the whole run, so that the contents finds it by its
// name. Calling it again creates nothing.
void RegisterNumberTopics();

} // namespace quorinth
