#pragma once

// The engine's error object and the exception a failing call throws.
//
// Every failure inside the engine throws ScriptFailure. Code that finds a fault before it knows
// where the fault lies (a value routine, a built-in function) throws it with Line 0; the parser and
// the machine fill in the line and column of the text they were working on.

#include "platform/core/Errors.h"

#include <QString>

namespace quorinth {

struct ScriptError {
    int Number = 0;
    QString Description;
    int Line = 0;
    int Column = 0;
};

// The error numbers the engine raises, as the language numbers them.
enum ScriptErrorNumber : int {
    InvalidProcedureCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    OutOfStringSpace = 14,
    ScriptInterrupted = 18,
    OutOfStackSpace = 28,
    SubOrFunctionNotDefined = 35,
    CannotCreateObject = 429,
    ObjectRequired = 424,
    ObjectLacksMember = 438,
    WrongArgumentCount = 450,
    VariableUndefined = 500,
    IllegalAssignment = 501,
    SyntaxError = 1002,
    ExpectedCloseBracket = 1006,
    ExpectedIdentifier = 1010,
    ExpectedEquals = 1011,
    ExpectedIf = 1012,
    ExpectedTo = 1013,
    ExpectedEnd = 1014,
    ExpectedFunction = 1015,
    ExpectedSub = 1016,
    ExpectedThen = 1017,
    ExpectedWend = 1018,
    ExpectedLoop = 1019,
    ExpectedNext = 1020,
    ExpectedCase = 1021,
    ExpectedSelect = 1022,
    ExpectedStatement = 1024,
    ExpectedEndOfStatement = 1025,
    ExpectedIntegerConstant = 1026,
    InvalidCharacter = 1032,
    UnterminatedString = 1033,
    InvalidExit = 1039,
    InvalidForVariable = 1040,
    ParenthesesInSubCall = 1044,
};

// The language's description of an error number.
QString ScriptErrorDescription(int number);

class ScriptFailure : public StatementFailed {
public:
    explicit ScriptFailure(ScriptError error);
    const ScriptError& error() const { return error_; }

private:
    ScriptError error_;
};

// The error of calling a procedure that no script defines: Type mismatch naming it, or for the
// calls that would make an object, ActiveX component can't create object, since scripts make none.
struct UndefinedCall {
    int number;
    QString named; // the name the description ends with, if any
};
UndefinedCall UndefinedCallError(const QString& name);

// Throws the error with its description; a name, when given, follows it as ": 'name'".
[[noreturn]] void RaiseScriptError(int number, const QString& name = {});

// Throws the error at a place of the text.
[[noreturn]] void RaiseScriptErrorAt(int number, int line, int column);

} // namespace quorinth
