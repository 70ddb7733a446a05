#include "tools/ToolEngine.h"

#include "platform/core/Numeric.h"
#include "toolkit/RandomStream.h"

namespace quorinth {

ScriptHost ToolScriptHost() {
    ScriptHost host = ScriptHost::Defaults();
    host.random = [] { return RandomFraction(); };
    host.randomize = [](std::optional<double>) { Randomize(); };
    return host;
}

std::unique_ptr<ScriptControl> MakeToolEngine() {
    auto engine = std::make_unique<ScriptControl>();
    engine->Host() = ToolScriptHost();
    engine->SetTimeout(10000);
    return engine;
}

QString ResultText(const ScriptValue& value) {
    switch (value.type()) {
    case ScriptType::Boolean:
    case ScriptType::String:
    case ScriptType::Date:
        return value.toText();
    default:
        return ListingText(value.toDouble());
    }
}

} // namespace quorinth
