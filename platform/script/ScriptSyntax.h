#pragma once

// The syntax tree the parser builds and the compiler turns into code. Every node keeps the line
// and column where it starts, for the errors the code raises there.

#include "platform/script/ScriptValue.h"

#include <QString>
#include <memory>
#include <vector>

namespace quorinth {

struct Place {
    int line = 1;
    int column = 1;
};

enum class ExpressionKind : std::uint8_t { Literal, Name, Member, Unary, Binary };

enum class Operator : std::uint8_t {
    Negate,
    Not,
    Add,
    Subtract,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo,
    Power,
    Concatenate,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    And,
    Or,
    Xor,
    Eqv,
    Imp,
};

struct Expression;
using ExpressionPointer = std::unique_ptr<Expression>;

struct Expression {
    Expression() = default;
    Expression(const Expression&) = delete;
    Expression& operator=(const Expression&) = delete;
    // Frees the chain of left operands in a loop: a chain of binary operators is as deep on the
    // left as it is long, and freeing it link by link through the pointers' own destructors
    // would take the C++ stack that deep.
    ~Expression() {
        ExpressionPointer next = std::move(left);
        while (next && next->left) {
            next = std::move(next->left);
        }
    }

    ExpressionKind kind = ExpressionKind::Literal;
    Place place;
    ScriptValue literal;
    // Name: a variable, an array element, a call; Member: object.member.
    QString name;     // in small letters
    QString spelling; // as written
    QString member;
    QString memberSpelling;
    bool bracketed = false; // an argument list in brackets follows the name
    std::vector<ExpressionPointer> arguments;
    Operator op = Operator::Add;
    ExpressionPointer left;
    ExpressionPointer right;
};

struct Statement;
using StatementPointer = std::unique_ptr<Statement>;
using Block = std::vector<StatementPointer>;

enum class StatementKind : std::uint8_t {
    Assign,
    Call,
    Dim,
    Const,
    If,
    For,
    Do,
    Select,
    Exit,
    Randomize,
};

enum class ExitKind : std::uint8_t { Sub, Function, For, Do };

struct Declaration {
    QString name;
    QString spelling;
    Place place;
    std::vector<int> upperBounds; // empty for a plain variable
    ExpressionPointer value;      // a constant's value
};

// A branch of If (its condition, none for Else) or a Case of Select (its values, none for
// Case Else).
struct Branch {
    ExpressionPointer condition;
    std::vector<ExpressionPointer> values;
    Block body;
};

struct Statement {
    StatementKind kind = StatementKind::Call;
    Place place;
    // Assign: target = value. Call: target is the called name or member, with arguments.
    // For: target is the counter. Select: value is the tested value. Do: value is the condition.
    ExpressionPointer target;
    ExpressionPointer value;
    std::vector<Declaration> declarations;
    std::vector<ExpressionPointer> arguments; // Call
    bool argumentByValue = false;             // Call name(x): the one argument passes by value
    std::vector<Branch> branches;             // If, Select
    ExpressionPointer from;
    ExpressionPointer to;
    ExpressionPointer step;
    Block body;
    bool testFirst = true; // Do While ... Loop against Do ... Loop While
    bool until = false;
    ExitKind exit = ExitKind::Sub;
};

struct Parameter {
    QString name;
    bool byValue = false;
};

struct ProcedureSyntax {
    QString name;
    QString spelling;
    Place place;
    bool isFunction = false;
    std::vector<Parameter> parameters;
    Block body;
};

struct ProgramSyntax {
    Block statements;
    std::vector<ProcedureSyntax> procedures;
};

} // namespace quorinth
