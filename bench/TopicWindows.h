#pragma once

// The topic windows the benchmarks open: every topic window of the program, with its number of
// pages, also those no contents node opens.

#include "frame/TopicWindow.h"
#include "topics/TopicWindowList.h"

#include <vector>

namespace quorinth {

struct BenchedTopic {
    TopicWindow* window;
    int pages;
};

inline std::vector<BenchedTopic> BuiltTopicWindows() {
    std::vector<BenchedTopic> topics;
    for (TopicWindow* window : CreateTopicWindows()) {
        topics.push_back({window, int(window->pages().size())});
    }
    return topics;
}

} // namespace quorinth
