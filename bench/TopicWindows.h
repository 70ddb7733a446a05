#pragma once

// The topic windows the benchmarks open: every topic window of the program, with its number of
// pages, also those no contents node opens.

#include "frame/MDIForm1.h"
#include "frame/TopicWindow.h"
#include "platform/Fonts.h"
#include "toolkit/SharedState.h"
#include "toolkit/WindowSizing.h"
#include "topics/TopicWindowList.h"

#include <QApplication>
#include <benchmark/benchmark.h>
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

// The shared topic size at a level, as the scale steps reach it.
inline void SetSharedSize(float level) {
    TopicWidth = BaseTopicWidth;
    TopicHeight = BaseTopicHeight;
    EnlargeLevel = 0;
    while (EnlargeLevel < level) {
        ScaleUpSharedSize();
    }
}

// Opens the window's page at the level as the contents does, every value at its default.
inline void OpenPageAt(TopicWindow& window, int page, float level) {
    SetSharedSize(level);
    TopicPage[window.TopicSlot()] = page;
    CurrentForm = &window;
    window.Proc_1();
}

// The main of a benchmark of topic windows: an application on the offscreen platform with the
// program's frame shown to host the windows, the benchmarks that registerBenchmarks adds, and
// every window unloaded at the end.
inline int RunTopicBenchmarks(int argc, char** argv, void (*registerBenchmarks)()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InstallFontSubstitutions();
    MDIForm1 frame;
    frame.resize(1600, 1200);
    frame.show();

    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (Form* form : RegisteredForms()) {
        form->unload();
    }
    return 0;
}

} // namespace quorinth
