// How long the statistics editor takes to draw each of its seven charts from a full table of 16
// rows: the redraw of the "Graphs" button, which reads the table and draws the chart afresh.

#include "platform/PictureBox.h"
#include "tools/StatsEditor.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <benchmark/benchmark.h>

namespace quorinth {
namespace {

void choose(QComboBox& list, int entry) {
    list.setCurrentIndex(entry);
    emit list.activated(entry);
}

void RedrawChart(benchmark::State& state) {
    StatsEditor editor;
    editor.show();
    const int type = int(state.range(0));
    choose(*editor.Combo1(), type);
    if (type != StatsEditor::CumulativeFrequency) {
        choose(*editor.Combo2(), StatsEditor::RowCount - 1 - 4); // " 15": all 16 rows
    }
    QAction* graphs = editor.Toolbar1()->actions().at(1);
    for (auto _ : state) {
        graphs->trigger();
    }
    if (editor.LastRow != StatsEditor::RowCount - 1 || editor.Picture1()->record().empty()) {
        state.SkipWithError("the chart was not drawn from 16 rows");
    }
    state.SetLabel(StatsEditor::chartTypeName(type).toStdString());
    editor.unload();
}
BENCHMARK(RedrawChart)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorinth
