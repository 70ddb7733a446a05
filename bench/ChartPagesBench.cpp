// How long a value change takes on the pages that show a chart, until the screen shows it whole:
//
//     the page's results: its drawing and the chart filled from the new values (FillChart), then
//     the events the change left (the chart's own layout of its axes, labels and series), then
//     the window painted with its chart
//
// The page benchmark counts the drawing and the picture's paint only, not the chart's settling.
// Cases: Graphing pages 2 to 6 at the default values and at the widest x range (100), levels 0
// and 3; the Data Analysis chart window (Moving Average at 50 weeks, Seasonality at 16 quarters,
// the most each allows); the graph editor's plot at its default range and at the widest, x1 -1000
// to x2 1000 with "Range x/10" (20000 rows of three series).

#include "TopicWindows.h"
#include "platform/ChartControl.h"
#include "toolkit/InputForm.h"
#include "toolkit/Plotform.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "tools/GraphEditor.h"

#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <stdexcept>

namespace quorinth {
namespace {

// Counts the paints of the chart's drawing area, so that a case whose chart never reached the
// screen is reported rather than timed.
class PaintCount : public QObject {
public:
    explicit PaintCount(ChartControl& chart) : area_(chart.findChild<QChartView*>()->viewport()) {
        area_->installEventFilter(this);
    }
    ~PaintCount() override { area_->removeEventFilter(this); }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    QWidget* area_;
    int paints_ = 0;
};

struct TypedValue {
    int index;
    const char* text;
};

TopicWindow& TopicNamed(const QString& name) {
    auto* window = dynamic_cast<TopicWindow*>(FindForm(name));
    if (!window) {
        throw std::logic_error("no such topic window");
    }
    return *window;
}

// Opens the page at the level and types its values, as the user does.
TopicWindow& OpenPage(const QString& name, int page, float level,
                      const std::vector<TypedValue>& values) {
    TopicWindow& window = TopicNamed(name);
    OpenPageAt(window, page, level);
    for (const TypedValue& value : values) {
        window.SelectButton(value.index)->click();
        TheInputForm().InputValue()->setText(value.text);
        TheInputForm().OK()->click();
    }
    QApplication::processEvents();
    return window;
}

// One value change and its settling: change, the events it left, the windows painted.
void TimeChanges(benchmark::State& state, ChartControl& chart, const std::function<void()>& change,
                 const std::vector<QWidget*>& shown) {
    PaintCount count(chart);
    for (auto _ : state) {
        change();
        QCoreApplication::sendPostedEvents();
        for (QWidget* window : shown) {
            window->repaint();
        }
    }
    if (count.paints() == 0) {
        state.SkipWithError("the chart did not paint");
    }
    state.counters["rows"] = chart.rowCount();
}

void GraphingPage(benchmark::State& state, int page, float level, const char* range) {
    std::vector<TypedValue> values;
    if (range) {
        // The x range is the last value of every chart page.
        TopicWindow& window = TopicNamed("Graphing");
        OpenPageAt(window, page, level);
        values.push_back({int(window.pages()[std::size_t(page)].values.size()) - 1, range});
    }
    TopicWindow& window = OpenPage("Graphing", page, level, values);
    TimeChanges(state, *window.MSChart1(), [&window] { window.results(); }, {window.window()});
}

void ChartWindowPage(benchmark::State& state, int page, float level,
                     const std::vector<TypedValue>& values) {
    TopicWindow& window = OpenPage("DataAnalysis", page, level, values);
    ToolbarAction(GraphButton);
    QApplication::processEvents();
    Plotform& chartWindow = Plotform::instance();
    TimeChanges(state, *chartWindow.MSChart1(), [&window] { window.results(); },
                {window.window(), chartWindow.window()});
    chartWindow.hide();
}

void GraphEditorPlot(benchmark::State& state, bool widest) {
    GraphEditor editor;
    editor.show();
    if (widest) {
        editor.RangeX1 = -1000;
        editor.RangeX2 = 1000;
        editor.Check1()->setChecked(true);
    }
    QPushButton& plot = *editor.ReFreshButton();
    plot.click();
    QApplication::processEvents();
    TimeChanges(state, *editor.MSChart1(), [&plot] { plot.click(); }, {editor.window()});
    editor.unload();
}

void RegisterChartBenchmarks() {
    CreateTopicWindows();
    for (int page = 2; page <= 6; ++page) {
        for (const char* range : {static_cast<const char*>(nullptr), "100"}) {
            for (float level : {0.f, 3.f}) {
                const QString name = QString("change/Graphing/page:%1/%2/level:%3")
                                         .arg(page)
                                         .arg(range ? "range=100" : "defaults")
                                         .arg(level);
                benchmark::RegisterBenchmark(name.toStdString().c_str(), GraphingPage, page, level,
                                             range)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    for (float level : {0.f, 3.f}) {
        const QString level_ = QString("/level:%1").arg(level);
        benchmark::RegisterBenchmark(
            ("change/DataAnalysis/MovingAverage/weeks=50" + level_).toStdString().c_str(),
            ChartWindowPage, 11, level, std::vector<TypedValue>{{0, "50"}})
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("change/DataAnalysis/Seasonality/quarters=16" + level_).toStdString().c_str(),
            ChartWindowPage, 12, level, std::vector<TypedValue>{{0, "16"}})
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("change/GraphEditor/defaults", GraphEditorPlot, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("change/GraphEditor/widest", GraphEditorPlot, true)
        ->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace quorinth

int main(int argc, char** argv) {
    return quorinth::RunTopicBenchmarks(argc, argv, quorinth::RegisterChartBenchmarks);
}
