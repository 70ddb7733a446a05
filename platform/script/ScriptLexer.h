#pragma once

// Splits a script text into tokens, each with its line and column (both counted from 1).

#include "platform/script/ScriptValue.h"

#include <QString>
#include <vector>

namespace quorinth {

enum class TokenKind : std::uint8_t {
    End,
    LineEnd,
    Colon,
    Number,
    String,
    Name,
    Dot,
    Comma,
    LeftBracket,
    RightBracket,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Ampersand,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
};

struct Token {
    TokenKind kind = TokenKind::End;
    QString word;     // a name in small letters, or a string's characters
    QString spelling; // a name as written
    double number = 0;
    bool whole = false; // a number written without a point or an exponent
    int line = 1;
    int column = 1;

    // A number's value: a whole one as the narrowest type that holds it.
    ScriptValue value() const {
        return whole ? ScriptValue::WholeNumber(number) : ScriptValue::Double(number);
    }
};

// The tokens of the text, ending with one End token. Comments (' and REM) and line
// continuations (a blank and "_" at a line's end) leave no token. Raises Unterminated string
// constant and Invalid character at their place.
std::vector<Token> Tokenize(const QString& text);

// True for the words the language keeps for itself, which cannot name a variable.
bool IsReservedWord(const QString& word);

} // namespace quorinth
