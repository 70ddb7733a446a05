#pragma once

#include "platform/script/ScriptControl.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace quorinth {

// An engine as the BASIC window sets it up: an "Output" object whose Show is recorded and whose
// Clear empties the record, and input boxes answered from a queue.
class ScriptProgram : public testing::Test {
protected:
    ScriptProgram() {
        auto output = std::make_shared<ScriptObject>();
        output->addOperation("Show", 1, [this](std::span<const ScriptValue> arguments) {
            shown.append(arguments[0].toText());
            return ScriptValue();
        });
        output->addOperation("Clear", 0, [this](std::span<const ScriptValue>) {
            shown.clear();
            return ScriptValue();
        });
        engine.AddObject("Output", output, true);
        engine.Host().inputBox = [this](const QString& prompt, const QString&, const QString&) {
            prompts.append(prompt);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
    }

    // Adds the program and runs its Main; gives what it showed, joined by CR LF.
    QString run(const QString& program) {
        engine.AddCode(program);
        engine.Run("Main");
        return shown.join("\r\n");
    }

    // The error number of running the program, or 0.
    int failureOf(const QString& program) {
        try {
            run(program);
        } catch (const ScriptFailure& failure) {
            return failure.error().Number;
        }
        return 0;
    }

    ScriptControl engine;
    QStringList shown;
    QStringList answers;
    QStringList prompts;
};

} // namespace quorinth
