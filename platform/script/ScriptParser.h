#pragma once

// Reads script texts into syntax trees. Syntax errors raise ScriptFailure with the language's
// number and the line and column where the text goes wrong.

#include "platform/script/ScriptSyntax.h"

namespace quorinth {

// How deep brackets, operators and blocks may nest; a deeper text raises Out of stack space.
constexpr int MaxScriptNesting = 200;

// A whole program: procedures and the statements outside them.
ProgramSyntax ParseProgram(const QString& text);
// Statements without procedures, on one or more lines.
Block ParseStatements(const QString& text);
// One expression; none for a blank text.
ExpressionPointer ParseExpression(const QString& text);

} // namespace quorinth
