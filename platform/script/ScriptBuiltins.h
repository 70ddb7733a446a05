#pragma once

// The language's built-in functions the engine offers: arithmetic, conversions, texts, the
// clock, the random stream and the input box. None reaches files, processes or objects.

#include "platform/script/ScriptHost.h"
#include "platform/script/ScriptWatch.h"

#include <span>

namespace quorinth {

// What built-ins keep between calls of one engine.
struct BuiltinState {
    ScriptHost* host = nullptr;
    std::optional<float> lastRandom; // Rnd(0) repeats it
    ScriptWatch watch;
};

// The built-in's number, or -1 when no built-in has the name (in small letters).
int FindBuiltin(const QString& name);
// True when the built-in takes that many arguments.
bool BuiltinTakes(int builtin, int argumentCount);
ScriptValue CallBuiltin(int builtin, std::span<const ScriptValue> arguments, BuiltinState& state);

} // namespace quorinth
