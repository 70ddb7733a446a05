#pragma once

// Turns syntax trees into the code the machine runs, resolving every name to a slot of the
// engine's scope.

#include "platform/script/ScriptCode.h"
#include "platform/script/ScriptScope.h"
#include "platform/script/ScriptSyntax.h"

#include <QStringList>

namespace quorinth {

struct CompiledProgram {
    std::shared_ptr<const CodeBlock> topLevel;
    std::vector<std::pair<int, std::shared_ptr<const CodeBlock>>> procedures; // slot and code
    QStringList procedureNames;                                               // as written
};

// A program text: names it reads before assigning them are Empty variables, and names it calls
// before any code defines them are looked up when the call runs.
CompiledProgram CompileProgram(const ProgramSyntax& program, ScriptScope& scope);
// Statements over the globals: an assignment creates its variable, reading an unknown name
// raises Variable is undefined.
std::shared_ptr<const CodeBlock> CompileStatements(const Block& statements, ScriptScope& scope);
// One expression (none gives Empty); its value is the result.
std::shared_ptr<const CodeBlock> CompileExpression(const Expression* expression,
                                                   ScriptScope& scope);

} // namespace quorinth
