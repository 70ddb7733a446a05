// How long the graph editor takes for its widest plot: x1 -1000 to x2 1000 with "Range x/10",
// 20000 rows of three expressions (60000 assignments and evaluations) handed to the chart.

#include "platform/ChartControl.h"
#include "tools/GraphEditor.h"

#include <QCheckBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace quorinth {
namespace {

void WidestPlot(benchmark::State& state) {
    GraphEditor editor;
    editor.show();
    editor.RangeX1 = -1000;
    editor.RangeX2 = 1000;
    editor.Check1()->setChecked(true);
    for (auto _ : state) {
        editor.ReFreshButton()->click(); // "y =": the plot with its labels
    }
    if (editor.MSChart1()->rowCount() != 20000) {
        state.SkipWithError("the plot did not fill 20000 rows");
    }
    editor.unload();
}
BENCHMARK(WidestPlot)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorinth
