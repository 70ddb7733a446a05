// How long the topic pages take to reach the screen, at the base size (level 0) and enlarged
// (level 3):
//
//     build   the window's results: the page draws its items into the picture's drawing list
//     paint   the picture repainted after a new drawing (the drawing itself is not timed)
//     expose  the picture repainted with its drawing unchanged, as when it is uncovered
//
// A value change costs build + paint. Every page is painted and exposed at its default values; the
// densest figures the value limits allow are also built.

#include "TopicWindows.h"
#include "toolkit/InputForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace quorinth {
namespace {

// One value of a page, as the user types it.
struct TypedValue {
    int index;
    const char* text;
};

struct PageCase {
    QString window;
    int page;
    QString label; // the values, or "defaults"
    std::vector<TypedValue> values;
};

// The densest figure of each built window the limits allow.
const std::vector<PageCase> WorstCases = {
    {"Fractions", 4, "strip d1=32767", {{0, "1"}, {1, "32767"}, {2, "1"}, {3, "2"}}},
    {"Fractions", 2, "pies d=719", {{0, "1"}, {1, "719"}, {2, "1"}, {3, "719"}}},
    {"Fractions", 6, "pie d=719", {{0, "1"}, {1, "719"}}},
    {"NumberTypes", 1, "N=840", {{0, "840"}}},
    {"NumberTypes", 2, "N=840", {{0, "840"}}},
    {"NumberTypes", 3, "N=840", {{0, "840"}}},
};

// Opens the case's page at the level and types its values, as the user does.
TopicWindow& OpenCase(const PageCase& page, float level) {
    auto* window = dynamic_cast<TopicWindow*>(FindForm(page.window));
    if (!window) {
        throw std::logic_error("no such topic window");
    }
    OpenPageAt(*window, page.page, level);
    for (const TypedValue& value : page.values) {
        window->SelectButton(value.index)->click();
        TheInputForm().InputValue()->setText(value.text);
        TheInputForm().OK()->click();
    }
    QApplication::processEvents(); // the window shows and its picture can paint
    return *window;
}

// Stops the benchmark when the picture never rendered: a repaint of a hidden picture costs nothing.
void RequireRendered(benchmark::State& state, const PictureBox& picture) {
    if (picture.renderCount() == 0) {
        state.SkipWithError("the picture did not paint");
    }
}

void BenchmarkBuild(benchmark::State& state, const PageCase& page, float level) {
    TopicWindow& window = OpenCase(page, level);
    for (auto _ : state) {
        window.results();
    }
    state.counters["items"] = double(window.Picture1()->record().size());
}

void BenchmarkPaint(benchmark::State& state, const PageCase& page, float level) {
    TopicWindow& window = OpenCase(page, level);
    PictureBox& picture = *window.Picture1();
    for (auto _ : state) {
        state.PauseTiming();
        window.results();
        state.ResumeTiming();
        picture.repaint();
    }
    RequireRendered(state, picture);
}

void BenchmarkExpose(benchmark::State& state, const PageCase& page, float level) {
    TopicWindow& window = OpenCase(page, level);
    PictureBox& picture = *window.Picture1();
    picture.repaint();
    RequireRendered(state, picture);
    for (auto _ : state) {
        picture.repaint();
    }
}

using Step = void (*)(benchmark::State&, const PageCase&, float);

void Register(const PageCase& page, const char* stepName, Step step) {
    for (float level : {0.f, 3.f}) {
        const QString name = QString("%1/%2/page:%3/%4/level:%5")
                                 .arg(stepName, page.window)
                                 .arg(page.page)
                                 .arg(page.label)
                                 .arg(level);
        benchmark::RegisterBenchmark(name.toStdString().c_str(), step, page, level)
            ->Unit(benchmark::kMillisecond);
    }
}

void RegisterPaintBenchmarks() {
    for (const BenchedTopic& topic : BuiltTopicWindows()) {
        for (int page = 0; page < topic.pages; ++page) {
            const PageCase defaults{topic.window->name(), page, "defaults", {}};
            Register(defaults, "paint", BenchmarkPaint);
            Register(defaults, "expose", BenchmarkExpose);
        }
    }
    for (const PageCase& worst : WorstCases) {
        Register(worst, "build", BenchmarkBuild);
        Register(worst, "paint", BenchmarkPaint);
        Register(worst, "expose", BenchmarkExpose);
    }
}

} // namespace
} // namespace quorinth

int main(int argc, char** argv) {
    return quorinth::RunTopicBenchmarks(argc, argv, quorinth::RegisterPaintBenchmarks);
}
