/*
 * Maps the engine's error numbers to their descriptions and builds the ScriptFailure exceptions
 * through which every failure leaves the engine. RaiseScriptError is for faults with no place in
 * the text and optionally names the thing at fault. RaiseScriptErrorAt carries a line and column.
 * UndefinedCallError chooses which error a call to an undefined procedure reports.
 */
#include "platform/script/ScriptError.h"

#include <utility>

namespace quorinth {

// Numbers outside the enum, 0 included, fall to the default and read "Unknown runtime error".
QString ScriptErrorDescription(int number) {
    switch (number) {
    case InvalidProcedureCall:
        return QStringLiteral("Invalid procedure call or argument");
    case Overflow:
        return QStringLiteral("Overflow");
    case OutOfMemory:
        return QStringLiteral("Out of memory");
    case SubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case DivisionByZero:
        return QStringLiteral("Division by zero");
    case TypeMismatch:
        return QStringLiteral("Type mismatch");
    case OutOfStringSpace:
        return QStringLiteral("Out of string space");
    case ScriptInterrupted:
        return QStringLiteral("User interrupt occurred");
    case OutOfStackSpace:
        return QStringLiteral("Out of stack space");
    case SubOrFunctionNotDefined:
        return QStringLiteral("Sub or Function not defined");
    case CannotCreateObject:
        return QStringLiteral("ActiveX component can't create object");
    case ObjectRequired:
        return QStringLiteral("Object required");
    case ObjectLacksMember:
        return QStringLiteral("Object doesn't support this property or method");
    case WrongArgumentCount:
        return QStringLiteral("Wrong number of arguments or invalid property assignment");
    case VariableUndefined:
        return QStringLiteral("Variable is undefined");
    case IllegalAssignment:
        return QStringLiteral("Illegal assignment");
    case SyntaxError:
        return QStringLiteral("Syntax error");
    case ExpectedCloseBracket:
        return QStringLiteral("Expected ')'");
    case ExpectedIdentifier:
        return QStringLiteral("Expected identifier");
    case ExpectedEquals:
        return QStringLiteral("Expected '='");
    case ExpectedIf:
        return QStringLiteral("Expected 'If'");
    case ExpectedTo:
        return QStringLiteral("Expected 'To'");
    case ExpectedEnd:
        return QStringLiteral("Expected 'End'");
    case ExpectedFunction:
        return QStringLiteral("Expected 'Function'");
    case ExpectedSub:
        return QStringLiteral("Expected 'Sub'");
    case ExpectedThen:
        return QStringLiteral("Expected 'Then'");
    case ExpectedWend:
        return QStringLiteral("Expected 'Wend'");
    case ExpectedLoop:
        return QStringLiteral("Expected 'Loop'");
    case ExpectedNext:
        return QStringLiteral("Expected 'Next'");
    case ExpectedCase:
        return QStringLiteral("Expected 'Case'");
    case ExpectedSelect:
        return QStringLiteral("Expected 'Select'");
    case ExpectedStatement:
        return QStringLiteral("Expected statement");
    case ExpectedEndOfStatement:
        return QStringLiteral("Expected end of statement");
    case ExpectedIntegerConstant:
        return QStringLiteral("Expected integer constant");
    case InvalidCharacter:
        return QStringLiteral("Invalid character");
    case UnterminatedString:
        return QStringLiteral("Unterminated string constant");
    case InvalidExit:
        return QStringLiteral("Invalid 'exit' statement");
    case InvalidForVariable:
        return QStringLiteral("Invalid 'for' loop control variable");
    case ParenthesesInSubCall:
        return QStringLiteral("Cannot use parentheses when calling a Sub");
    default:
        return QStringLiteral("Unknown runtime error");
    }
}

// The base class is built first, so it reads the description before error_ moves the error in. The
// exception's message text is that description as a std::string.
ScriptFailure::ScriptFailure(ScriptError error)
    : StatementFailed(error.Description.toStdString()), error_(std::move(error)) {}

// Compares without regard to case: "createobject" gives 429 with no name, while "Foo" gives 13
// (Type mismatch) naming "Foo".
UndefinedCall UndefinedCallError(const QString& name) {
    if (name.compare(u"CreateObject", Qt::CaseInsensitive) == 0 ||
        name.compare(u"GetObject", Qt::CaseInsensitive) == 0) {
        return {CannotCreateObject, {}};
    }
    return {TypeMismatch, name};
}

void RaiseScriptError(int number, const QString& name) {
    QString description = ScriptErrorDescription(number);
    if (!name.isEmpty()) {
        // RaiseScriptError(VariableUndefined, "x") throws "Variable is undefined: 'x'" with Line
        // and Column 0.
        description += QStringLiteral(": '") + name + u'\'';
    }
    throw ScriptFailure(ScriptError{number, description, 0, 0});
}

void RaiseScriptErrorAt(int number, int line, int column) {
    // Never appends a name; the description is the plain one for the number.
    throw ScriptFailure(ScriptError{number, ScriptErrorDescription(number), line, column});
}

} // namespace quorinth
