/*
 * Builds the script host and engine that every tool window uses, turns an expression's value into
 * display text, and wraps an evaluation in the editors' shared drawing and value-change state.
 * MakeToolEngine builds its host with ToolScriptHost. EvaluateWithHourglass sets the shared
 * globals before the evaluation and restores them after it.
 */
#include "tools/ToolEngine.h"

#include "frame/MDIForm1.h"
#include "platform/Clock.h"
#include "platform/InputBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/FormHost.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

namespace quorinth {

ScriptHost ToolScriptHost(std::function<bool()> stopRequested) {
    ScriptHost host = ScriptHost::Defaults();
    host.clock = [] { return CurrentDateTime(); };
    host.random = [] { return RandomFraction(); };
    // Any seed the script gives is dropped; Randomize is called with no argument.
    host.randomize = [](std::optional<double>) { Randomize(); };
    host.inputBox = [](const QString& prompt, const QString& title, const QString& initial) {
        return ShowInputBox(
            prompt, title.isEmpty() ? QString::fromLatin1(MDIForm1::ProductName) : title, initial);
    };
    // An empty function leaves the default host's stopRequested in place.
    if (stopRequested) {
        host.stopRequested = std::move(stopRequested);
    }
    return host;
}

std::unique_ptr<ScriptControl> MakeToolEngine(std::function<bool()> stopRequested) {
    auto engine = std::make_unique<ScriptControl>();
    // The host is replaced as a whole before the time-out is set.
    engine->Host() = ToolScriptHost(std::move(stopRequested));
    engine->SetTimeout(10000);
    return engine;
}

QString ResultText(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Boolean:
    case ScriptType::String:
    case ScriptType::Date:
        return value.toText();
    // Every other type, including numbers and Empty, is converted to a double and formatted by
    // ListingText.
    default:
        return ListingText(value.toDouble());
    }
}

void EvaluateWithHourglass(const std::function<void()>& evaluate) {
    IgnoreValueChange = False;
    SetMousePointer(MousePointer::Hourglass);
    DrawOffsetX = 0;
    DrawStretchY = 1;
    evaluate();
    // The offset and stretch are reset again after the evaluation, so whatever the evaluation set
    // does not carry over into later drawing.
    DrawOffsetX = 0;
    DrawStretchY = 1;
    SetMousePointer(MousePointer::Default);
    IgnoreValueChange = True;
}

} // namespace quorinth
