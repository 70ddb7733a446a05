#pragma once

// What the equation, graph and algebra editors (and the BASIC window) share of the script engine:
// each loaded window owns one engine, made here with the tools' host, and shows the values its
// expressions give as number texts.

#include "platform/script/ScriptControl.h"

#include <QString>
#include <functional>
#include <memory>

namespace quorinth {

// The host the tool windows give their engines: Rnd draws from the run's one random stream and
// Randomize lets it go on; Date, Time and Now read the clock seam; InputBox shows the input box
// seam's box, titled by the product name unless the script gives a title. stopRequested, when
// given, is asked about while a script runs (every 50 ms); true ends the run with User interrupt.
ScriptHost ToolScriptHost(std::function<bool()> stopRequested = {});

// A fresh engine for a tool window: the tools' host and a time-out of 10000 ms.
std::unique_ptr<ScriptControl> MakeToolEngine(std::function<bool()> stopRequested = {});

// The number text of an expression's value: a number with a blank before it when it is not
// negative and no 0 before the point (" .5", "-2.5", " 1E+50"), Empty as " 0", a truth value
// "True" or "False", a text as itself and a date as its short text.
QString ResultText(const ScriptValue& value);

// How the editors evaluate: with value changes taken (IgnoreValueChange 0), the hourglass, no
// drawing offset and a stretch of 1; afterwards the pointer back and value changes ignored again.
void EvaluateWithHourglass(const std::function<void()>& evaluate);

} // namespace quorinth
