#pragma once

// The topic windows the benchmarks open: every window the contents serves that is built, with its
// number of pages. A topic library makes its windows known by adding its registration call to
// BuiltTopicWindows.

#include "frame/ContentsTree.h"
#include "frame/TopicWindow.h"
#include "topics/numbers/NumberTopics.h"

#include <vector>

namespace quorinth {

struct BenchedTopic {
    TopicWindow* window;
    int pages;
};

inline std::vector<BenchedTopic> BuiltTopicWindows() {
    RegisterNumberTopics();

    std::vector<BenchedTopic> topics;
    for (const ContentsChapter& chapter : ContentsChapters()) {
        if (auto* window = dynamic_cast<TopicWindow*>(FindForm(chapter.windowName))) {
            topics.push_back({window, int(chapter.topics.size())});
        }
    }
    return topics;
}

} // namespace quorinth
