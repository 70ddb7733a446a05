/*
 * Turns script text into tokens in one forward pass. next looks at the current character and hands
 * off to a scanner, which advances at_ and appends a token stamped with the line and column where
 * it began. Line breaks become LineEnd tokens, with a CR LF pair counted once. Comments and Rem
 * lines produce nothing, and a "_" continuation removes its line break. An End token always closes
 * the list. Faults throw with their place in the text. IsReservedWord is a separate lookup on
 * lowered words.
 */
#include "platform/script/ScriptLexer.h"

#include "platform/core/Numeric.h"
#include "platform/script/ScriptError.h"

#include <QSet>
#include <cmath>

namespace quorinth {
namespace {

// Only letters start a name, so a leading "_" is handled as a continuation or else rejected by
// symbol.
bool IsNameStart(QChar c) {
    return c.isLetter();
}

bool IsNamePart(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

class Lexer {
public:
    explicit Lexer(const QString& text) : text_(text) {}

    std::vector<Token> run() {
        while (at_ < text_.size()) {
            next();
        }
        // End carries the column just past the last character, on the last line.
        add(TokenKind::End, column());
        return std::move(tokens_);
    }

private:
    QChar peek(qsizetype ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : QChar();
    }
    // Columns count from 1: the first character of a line is column 1.
    int column() const { return int(at_ - lineStart_) + 1; }

    Token& add(TokenKind kind, int column) {
        // Made in its place: a token moved in would cost as much again as making it.
        Token& token = tokens_.emplace_back();
        token.kind = kind;
        token.line = line_;
        token.column = column;
        return token;
    }

    void newLine(qsizetype length) {
        add(TokenKind::LineEnd, column());
        at_ += length;
        ++line_;
        lineStart_ = at_;
    }

    void skipToLineEnd() {
        while (at_ < text_.size() && text_[at_] != u'\r' && text_[at_] != u'\n') {
            ++at_;
        }
    }

    // "_" after a blank, with only blanks up to the line's end, joins the next line to this one.
    bool continuation() {
        // Looks past trailing blanks; any other character before the line break means this "_" is
        // not a continuation.
        qsizetype after = at_ + 1;
        while (after < text_.size() && IsBlank(text_[after])) {
            ++after;
        }
        if (after < text_.size() && text_[after] != u'\r' && text_[after] != u'\n') {
            return false;
        }
        at_ = after;
        const qsizetype length = peek() == u'\r' && peek(1) == u'\n' ? 2 : 1;
        // At the end of the text there is no break to consume and no line is counted.
        if (at_ < text_.size()) {
            at_ += length;
            ++line_;
            lineStart_ = at_;
        }
        return true;
    }

    void next() {
        const QChar c = peek();
        if (IsBlank(c)) {
            ++at_;
        } else if (c == u'\r') {
            newLine(peek(1) == u'\n' ? 2 : 1);
        } else if (c == u'\n') {
            newLine(1);
        } else if (c == u'\'') {
            skipToLineEnd();
        } else if (c == u'"') {
            string();
        } else if (c.isDigit() || (c == u'.' && peek(1).isDigit())) {
            number();
        } else if (IsNameStart(c)) {
            name();
        } else if (c == u'_' && continuation()) {
        } else {
            symbol();
        }
    }

    void string() {
        const int start = column();
        QString characters;
        ++at_;
        for (;;) {
            // A string may not run past its line; the error points at the break or at the end of
            // the text.
            if (at_ >= text_.size() || peek() == u'\r' || peek() == u'\n') {
                RaiseScriptErrorAt(UnterminatedString, line_, column());
            }
            if (peek() == u'"') {
                if (peek(1) != u'"') {
                    ++at_;
                    break;
                }
                // A doubled quote stands for one: the first is skipped here and the second is
                // appended below, so "a""b" gives a"b.
                ++at_;
            }
            characters += text_[at_++];
        }
        add(TokenKind::String, start).word = std::move(characters);
    }

    void number() {
        const int start = column();
        const qsizetype from = at_;
        bool whole = true;
        while (peek().isDigit()) {
            ++at_;
        }
        if (peek() == u'.') {
            whole = false;
            ++at_;
            while (peek().isDigit()) {
                ++at_;
            }
        }
        // An exponent is taken only when a digit follows, optionally after a sign, so "1e" gives
        // the number 1 followed by the name "e".
        if ((peek() == u'e' || peek() == u'E') &&
            (peek(1).isDigit() || ((peek(1) == u'+' || peek(1) == u'-') && peek(2).isDigit()))) {
            whole = false;
            // Skips the "e" and either its sign or its first digit; the loop reads the rest.
            at_ += 2;
            while (peek().isDigit()) {
                ++at_;
            }
        }
        const double value = LeadingNumber(text_.mid(from, at_ - from));
        // A value that is not finite is reported as Overflow at the number's first column.
        if (!std::isfinite(value)) {
            RaiseScriptErrorAt(Overflow, line_, start);
        }
        Token& token = add(TokenKind::Number, start);
        token.number = value;
        // "3" is whole, while "3.0" and "3e2" are not.
        token.whole = whole;
    }

    void name() {
        const int start = column();
        const qsizetype from = at_;
        while (IsNamePart(peek())) {
            ++at_;
        }
        const QString spelling = text_.mid(from, at_ - from);
        // The lowered word is used for matching and the spelling keeps the text as written.
        QString word = spelling.toLower();
        // Checked only after the whole name has been read, so "remark" stays a name and only Rem
        // itself starts a comment.
        if (word == u"rem") {
            skipToLineEnd();
            return;
        }
        Token& token = add(TokenKind::Name, start);
        token.word = std::move(word);
        token.spelling = spelling;
    }

    void symbol() {
        const int start = column();
        const QChar c = peek();
        const QChar after = peek(1);
        TokenKind kind;
        int length = 1;
        // Two-character operators are tested first, so "<=" is one token and not Less followed by
        // Equal.
        if (c == u'<' && after == u'>') {
            kind = TokenKind::NotEqual;
            length = 2;
        } else if (c == u'<' && after == u'=') {
            kind = TokenKind::LessEqual;
            length = 2;
        } else if (c == u'>' && after == u'=') {
            kind = TokenKind::GreaterEqual;
            length = 2;
        } else {
            switch (c.unicode()) {
            case u':':
                kind = TokenKind::Colon;
                break;
            case u'.':
                kind = TokenKind::Dot;
                break;
            case u',':
                kind = TokenKind::Comma;
                break;
            case u'(':
                kind = TokenKind::LeftBracket;
                break;
            case u')':
                kind = TokenKind::RightBracket;
                break;
            case u'+':
                kind = TokenKind::Plus;
                break;
            case u'-':
                kind = TokenKind::Minus;
                break;
            case u'*':
                kind = TokenKind::Star;
                break;
            case u'/':
                kind = TokenKind::Slash;
                break;
            case u'\\':
                kind = TokenKind::Backslash;
                break;
            case u'^':
                kind = TokenKind::Caret;
                break;
            case u'&':
                kind = TokenKind::Ampersand;
                break;
            case u'=':
                kind = TokenKind::Equal;
                break;
            case u'<':
                kind = TokenKind::Less;
                break;
            case u'>':
                kind = TokenKind::Greater;
                break;
            default:
                // Throws, so kind is always set whenever the code below runs.
                RaiseScriptErrorAt(InvalidCharacter, line_, start);
            }
        }
        at_ += length;
        add(kind, start);
    }

    // A reference to the caller's text, which must outlive the Lexer; Tokenize uses the Lexer only
    // within the call.
    const QString& text_;
    qsizetype at_ = 0;
    qsizetype lineStart_ = 0;
    int line_ = 1;
    std::vector<Token> tokens_;
};

} // namespace

std::vector<Token> Tokenize(const QString& text) {
    return Lexer(text).run();
}

bool IsReservedWord(const QString& word) {
    // Built once, on first use. Entries are lower case, so callers pass a lowered word: "dim"
    // matches, "Dim" does not.
    static const QSet<QString> reserved = {
        QStringLiteral("and"),      QStringLiteral("byref"), QStringLiteral("byval"),
        QStringLiteral("call"),     QStringLiteral("case"),  QStringLiteral("class"),
        QStringLiteral("const"),    QStringLiteral("dim"),   QStringLiteral("do"),
        QStringLiteral("each"),     QStringLiteral("else"),  QStringLiteral("elseif"),
        QStringLiteral("empty"),    QStringLiteral("end"),   QStringLiteral("eqv"),
        QStringLiteral("exit"),     QStringLiteral("false"), QStringLiteral("for"),
        QStringLiteral("function"), QStringLiteral("if"),    QStringLiteral("imp"),
        QStringLiteral("in"),       QStringLiteral("is"),    QStringLiteral("loop"),
        QStringLiteral("mod"),      QStringLiteral("next"),  QStringLiteral("not"),
        QStringLiteral("nothing"),  QStringLiteral("null"),  QStringLiteral("on"),
        QStringLiteral("option"),   QStringLiteral("or"),    QStringLiteral("private"),
        QStringLiteral("public"),   QStringLiteral("redim"), QStringLiteral("select"),
        QStringLiteral("set"),      QStringLiteral("step"),  QStringLiteral("sub"),
        QStringLiteral("then"),     QStringLiteral("to"),    QStringLiteral("true"),
        QStringLiteral("until"),    QStringLiteral("wend"),  QStringLiteral("while"),
        QStringLiteral("with"),     QStringLiteral("xor"),
    };
    return reserved.contains(word);
}

} // namespace quorinth
