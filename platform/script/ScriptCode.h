#pragma once

// The compact form the engine runs: a list of instructions for a stack machine, with names
// resolved to slots and each instruction carrying the line and column it came from.

#include "platform/script/ScriptValue.h"

#include <QString>
#include <memory>
#include <vector>

namespace quorinth {

enum class Op : std::uint8_t {
    Constant,       // push constants[a]
    Load,           // push variable a (flag: global)
    Store,          // pop into variable a
    LoadElement,    // pop b subscripts, push the element of array variable a
    StoreElement,   // pop the value, then b subscripts, store into array variable a
    Refer,          // push a reference to variable a (a by-reference argument)
    ReferElement,   // pop b subscripts, push a reference to the element of array variable a
    Unary,          // apply Operator a to the top
    Binary,         // apply Operator a to the two top values
    BinaryConstant, // apply Operator a to the top and constants[b]
    Jump,           // to a
    JumpIfFalse,    // pop; to a when false
    JumpIfTrue,     // pop; to a when true
    ForStart,       // pop step, limit, start; counter a, limit and step kept in locals c, c + 1;
                    // to b when the loop runs no pass
    ForNext,        // counter a += step; back to b while within the limit
    Call,           // call procedure a with b arguments; flag: keep the result
    Builtin,        // call built-in a with b arguments; flag: keep the result
    HostCall,       // call host operation a with b arguments; flag: keep the result
    Dim,            // make variable a an array of bounds[c]
    Randomize,      // b: 0, or 1 with the seed on the stack
    Fail,           // raise error a, naming names[c] when c >= 0
    Return,         // leave the procedure; flag: the top of the stack is the result
};

constexpr std::uint8_t GlobalFlag = 1;
constexpr std::uint8_t KeepFlag = 1;

struct Instruction {
    Op op;
    std::uint8_t flag = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = -1;
    std::int32_t line = 0;
    std::int32_t column = 0;
};

// One procedure, or the top-level code of a text.
struct CodeBlock {
    QString name;
    bool isFunction = false;   // local 0 holds the result
    std::vector<bool> byValue; // one per parameter, in locals from firstParameter()
    int localCount = 0;
    std::vector<Instruction> code;
    std::vector<ScriptValue> constants;
    std::vector<std::vector<int>> bounds;
    std::vector<QString> names;

    int firstParameter() const { return isFunction ? 1 : 0; }
};

} // namespace quorinth
