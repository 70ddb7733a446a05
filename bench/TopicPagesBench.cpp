// How long each topic page takes to draw: opens every built topic window offscreen in a frame and
// times its results for each page at the base size (level 0) and enlarged (level 3).

#include "TopicWindows.h"

#include <benchmark/benchmark.h>

namespace quorinth {
namespace {

void BenchmarkResults(benchmark::State& state, TopicWindow* window, int page, float level) {
    OpenPageAt(*window, page, level);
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
    return quorinth::RunTopicBenchmarks(argc, argv, quorinth::RegisterPageBenchmarks);
}
