#pragma once

// Runs compiled code on a stack machine. Script calls live on the machine's own frame stack, so a
// deep recursion of the script never deepens the C++ stack.

#include "platform/script/ScriptBuiltins.h"
#include "platform/script/ScriptCode.h"
#include "platform/script/ScriptScope.h"

namespace quorinth {

// How deep script calls may nest; one more raises Out of stack space.
constexpr std::size_t MaxScriptCallDepth = 1000;
// The most elements one array may hold; more raise Out of memory.
constexpr double MaxScriptArrayElements = 16.0 * 1024 * 1024;

class ScriptMachine {
public:
    ScriptMachine(ScriptScope& scope, BuiltinState& builtins);

    // Runs the code to its end and gives its result (Empty unless the code returns a value).
    // A failure raises ScriptFailure with the line and column of the instruction that failed.
    ScriptValue run(const std::shared_ptr<const CodeBlock>& block);

    // The bytes of the distinct strings the engine holds.
    qint64 heldTextBytes() const;

private:
    struct Frame {
        const CodeBlock* block;
        std::size_t next;
        std::size_t localBase;
        std::size_t stackBase;
        bool keep;
    };

    ScriptValue execute(std::size_t bottom);
    // Drops what a failed run left on the frame, local and operand stacks.
    void unwind(std::size_t frames, std::size_t locals, std::size_t stack);
    void enter(const CodeBlock& block, std::size_t argumentCount, bool keep);
    ScriptValue& variable(const Instruction& instruction);
    ScriptValue& referred(const ScriptValue& reference);
    ScriptValue& element(const Instruction& instruction, std::size_t* place = nullptr);
    // Every backward jump is a step, so no loop runs past the time-out.
    void jump(std::size_t target);
    // Advances the watch.
    void step();
    // Drops a call's arguments and keeps its result when the code uses it, reporting a string
    // result as new text to the memory bound.
    void result(const Instruction& instruction, ScriptValue value);
    void forStart(const Instruction& instruction);
    void forNext(const Instruction& instruction);
    void call(const Instruction& instruction);

    void dim(const Instruction& instruction);
    ScriptValue pop();
    std::span<const ScriptValue> top(std::size_t count) const;

    ScriptScope& scope_;
    BuiltinState& builtins_;
    std::vector<Frame> frames_;
    std::vector<ScriptValue> locals_;
    std::vector<ScriptValue> stack_;
};

} // namespace quorinth
