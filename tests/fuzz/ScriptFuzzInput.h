#pragma once

// What the fuzz target does with one input, shared with the test that replays its corpus: the
// text, converted from the BASIC dialect, is added to an engine and its Main run, and then each of
// its lines is evaluated as an expression. Script errors are expected answers; a crash, a
// sanitizer report or a run past the time-out is a finding.

#include "platform/script/BasicConversion.h"
#include "platform/script/ScriptControl.h"

#include <QByteArray>
#include <QStringList>

namespace quorinth {

inline void RunScriptFuzzInput(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);
    ScriptControl engine;
    engine.SetTimeout(1000);
    engine.Host().inputBox = [](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QStringLiteral("1"));
    };
    auto output = std::make_shared<ScriptObject>();
    output->addOperation("Show", 1, [](std::span<const ScriptValue>) { return ScriptValue(); });
    output->addOperation("Clear", 0, [](std::span<const ScriptValue>) { return ScriptValue(); });
    engine.AddObject("Output", output, true);
    try {
        engine.AddCode(ConvertToScript(text));
        engine.Run("Main");
    } catch (const ScriptFailure&) {
    }
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        try {
            engine.Eval(line);
        } catch (const ScriptFailure&) {
        }
    }
}

} // namespace quorinth
