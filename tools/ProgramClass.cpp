/*
 * Collects a program's shown lines in pending_ and moves them to the run pane with one appendText
 * per flush. Clear drops both the waiting lines and the pane. scriptObject binds the engine's Show
 * and Clear to this object.
 */
#include "tools/ProgramClass.h"

#include "platform/script/ScriptError.h"
#include "tools/PaneTextBox.h"

namespace quorinth {

ProgramClass::ProgramClass(PaneTextBox& runPane) : runPane_(runPane) {
    runPane_.setDisplayLineWidth(DisplayLineWidth);
}

void ProgramClass::Show(const ScriptValue& message) {
    const QString line = QStringLiteral("\r\n") + message.toText();
    // Counts the pane, the waiting lines and the new line together: with a pane of 4,194,300
    // characters, nothing pending and a 10-character message (12 with CR LF), 4,194,312 >
    // 4,194,304 raises the error and adds nothing.
    if (qint64(runPane_.textLength()) + pending_.size() + line.size() > MaxRunPaneLength) {
        RaiseScriptError(OutOfStringSpace);
    }
    pending_ += line;
}

void ProgramClass::Clear() {
    pending_.clear();
    runPane_.clear();
}

void ProgramClass::flush() {
    if (!pending_.isEmpty()) {
        runPane_.appendText(pending_);
        pending_.clear();
    }
}

std::shared_ptr<ScriptObject> ProgramClass::scriptObject() {
    auto object = std::make_shared<ScriptObject>();
    object->addOperation(QStringLiteral("Show"), 1, [this](std::span<const ScriptValue> arguments) {
        Show(arguments[0]);
        return ScriptValue();
    });
    object->addOperation(QStringLiteral("Clear"), 0, [this](std::span<const ScriptValue>) {
        Clear();
        return ScriptValue();
    });
    return object;
}

} // namespace quorinth
