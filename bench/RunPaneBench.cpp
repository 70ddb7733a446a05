// How long the BASIC window's run pane takes to show a run's output: one line of 1 Mi characters,
// and 400,000 short lines, each shown as the program's Show lines reach the pane and painted.

#include "platform/script/ScriptValue.h"
#include "tools/PaneTextBox.h"
#include "tools/ProgramClass.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace quorinth {
namespace {

void ShowOutput(benchmark::State& state, const QStringList& lines) {
    PaneTextBox pane;
    pane.resize(713, 275);
    pane.show();
    ProgramClass output(pane);
    for (auto _ : state) {
        output.Clear();
        for (const QString& line : lines) {
            output.Show(ScriptValue::String(line));
        }
        output.flush();
        QApplication::processEvents();
        pane.repaint();
    }
    state.SetItemsProcessed(state.iterations() * pane.textLength());
}

void BM_RunPaneOneLongLine(benchmark::State& state) {
    ShowOutput(state, {QString(1024 * 1024, u'x')});
}
BENCHMARK(BM_RunPaneOneLongLine)->Unit(benchmark::kMillisecond);

void BM_RunPaneShortLines(benchmark::State& state) {
    QStringList lines;
    for (int i = 0; i < 400000; ++i) {
        lines.append(QString::number(i));
    }
    ShowOutput(state, lines);
}
BENCHMARK(BM_RunPaneShortLines)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorinth
