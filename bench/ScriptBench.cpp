// The script engine's speed on a BASIC program of whole-number arithmetic and string building:
// converted from the dialect, added to an engine whose output object collects what it shows, and
// run. A run that shows anything but the expected line fails the benchmark.
//
// QUORINTH_SCRIPT_BENCH_PASSES sets the program's pass count (2,000,000 by default), so the
// sanitized smoke run can stay short.

#include "platform/script/BasicConversion.h"
#include "platform/script/ScriptControl.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace quorinth {
namespace {

qint64 Passes() {
    const char* passes = std::getenv("QUORINTH_SCRIPT_BENCH_PASSES");
    return passes ? std::atoll(passes) : 2000000;
}

QString Program(qint64 passes) {
    return QStringLiteral("START\r\n"
                          "S = 0\r\n"
                          "N = 0\r\n"
                          "T = \"\"\r\n"
                          "FOR I = 1 TO %1\r\n"
                          "S = S + ((I * 2) MOD 7)\r\n"
                          "T = T + CHR(65 + (I MOD 26))\r\n"
                          "IF LEN(T) >= 50 THEN N = N + 1: T = \"\"\r\n"
                          "NEXT\r\n"
                          "PRINT S & \" \" & N & \" \" & LEN(T)\r\n"
                          "FINISH")
        .arg(passes);
}

// What the program shows: the sum of 2i mod 7, the strings of 50 letters made and the letters
// left over.
QString ExpectedOutput(qint64 passes) {
    qint64 sum = 0;
    for (qint64 pass = 1; pass <= passes; ++pass) {
        sum += (pass * 2) % 7;
    }
    return QStringLiteral("%1 %2 %3").arg(sum).arg(passes / 50).arg(passes % 50);
}

void ScriptBasicProgram(benchmark::State& state) {
    const qint64 passes = Passes();
    const QString expected = ExpectedOutput(passes);
    for (auto _ : state) {
        QStringList shown;
        auto output = std::make_shared<ScriptObject>();
        output->addOperation("Show", 1, [&shown](std::span<const ScriptValue> arguments) {
            shown.append(arguments[0].toText());
            return ScriptValue();
        });
        ScriptControl engine;
        engine.AddObject("Output", output, true);
        engine.AddCode(ConvertToScript(Program(passes)));
        engine.Run("Main");
        if (shown != QStringList{expected}) {
            state.SkipWithError(("unexpected output: " + shown.join('|')).toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(ScriptBasicProgram)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorinth
