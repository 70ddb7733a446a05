// How long each topic page takes to draw: opens every built topic window offscreen in a frame and
// times its results for each page at the base size (level 0) and enlarged (level 3).

#include "TopicWindows.h"
#include "frame/MDIForm1.h"
#include "platform/Fonts.h"
#include "toolkit/SharedState.h"
#include "toolkit/WindowSizing.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace quorinth {
namespace {

// The shared topic size at a level, as the scale steps reach it.
void SetSharedSize(float level) {
    TopicWidth = BaseTopicWidth;
    TopicHeight = BaseTopicHeight;
    EnlargeLevel = 0;
    while (EnlargeLevel < level) {
        ScaleUpSharedSize();
    }
}

void BenchmarkResults(benchmark::State& state, TopicWindow* window, int page, float level) {
    SetSharedSize(level);
    TopicPage[window->TopicSlot()] = page;
    CurrentForm = window;
    window->Proc_1();
    for (auto _ : state) {
        window->results();
    }
}

void RegisterPageBenchmarks() {
    for (const BenchedTopic& topic : BuiltTopicWindows()) {
        for (int page = 0; page < topic.pages; ++page) {
            for (float level : {0.f, 3.f}) {
                const QString name = QString("results/%1/page:%2/level:%3")
                                         .arg(topic.window->name())
                                         .arg(page)
                                         .arg(level);
                benchmark::RegisterBenchmark(name.toStdString().c_str(), BenchmarkResults,
                                             topic.window, page, level);
            }
        }
    }
}

} // namespace
} // namespace quorinth

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    quorinth::InstallFontSubstitutions();
    quorinth::MDIForm1 frame;
    frame.resize(1600, 1200);
    frame.show();

    quorinth::RegisterPageBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (quorinth::Form* form : quorinth::RegisteredForms()) {
        form->unload();
    }
    return 0;
}
