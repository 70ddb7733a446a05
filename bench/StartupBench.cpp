// The program's start-up offscreen, from the application object to the frame shown with the
// contents tree built and the search file read; and the peak memory of a run that opens every
// built topic page once.

#include "frame/Contents.h"
#include "frame/ContentsTree.h"
#include "frame/MDIForm1.h"
#include "toolkit/SharedState.h"
#include "topics/TopicWindowList.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace quorinth {
namespace {

// The search file of the source tree, as the program finds it beside itself. The build gives this
// unit alone the folder's path, so that the other units compile the same in any clone.
QString DataFolder() {
    return QStringLiteral(QUORINTH_DATA_DIR);
}

// A sponsors page on this machine where nothing answers, so no run reaches the network.
QUrl LocalSponsorPage() {
    return QUrl(QStringLiteral("http://127.0.0.1:9/Sponsors.htm"));
}

// Closes every window and drops the frame, as the end of a run does.
void CloseRun(std::unique_ptr<MDIForm1>& frame) {
    const std::vector<Form*> forms = RegisteredForms();
    for (Form* form : forms) {
        form->unload();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetSharedState();
}

// The peak resident memory of the process so far, in MiB, from the kernel's VmHWM.
double PeakMemoryMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        }
    }
    return 0;
}

void BM_OpenEveryTopicPage(benchmark::State& state) {
    CreateTopicWindows();
    int pages = 0;
    for (auto _ : state) {
        auto frame = std::make_unique<MDIForm1>(DataFolder(), LocalSponsorPage());
        frame->MDIForm_Load();
        pages = 0;
        for (std::int16_t node = 1; node <= ContentsNodeCount; ++node) {
            pages += OpenContentsNode(node) ? 1 : 0;
        }
        CloseRun(frame);
    }
    state.counters["pages_opened"] = pages;
    state.counters["peak_memory_MiB"] = PeakMemoryMiB();
}
// First, so that the peak memory is that of this run alone.
BENCHMARK(BM_OpenEveryTopicPage)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        auto frame = std::make_unique<MDIForm1>(DataFolder(), LocalSponsorPage());
        frame->MDIForm_Load();
        benchmark::DoNotOptimize(frame->contentsWindow().TreeView1());
        state.PauseTiming();
        CloseRun(frame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorinth
