#pragma once

// Reads the statements "expression = number" of a line of a page and works each one again in
// exact decimal arithmetic from the numbers it shows, as a student checking the page by hand does.
//
// A line is split at its "=" signs. Each part that is a sum, product, quotient or power of shown
// numbers (words before it are passed by: "Check 9.85 + 2.50") and is followed by a part that
// starts with one number ("= 12.35cm", "= £4.70 each", "= (-4.99)") is a statement. It holds when
// the expression's exact value, rounded half away from zero to the last place the result shows,
// is the result shown.
//
// Numbers are read as the formatters write them: "(-5)", "-5", ".5", "£4.70", "$1.50",
// "1.25E+02", with a unit after them ("12cm²", "45°", "2.5kg"). Signs: + - − × * ÷ / ^, brackets
// ( ) [ ], superscript powers (5², 8⁻⁵), √ and π. Anything else (a letter, a variable, a word
// between numbers, a function such as "Sin(30)") makes a part no expression, and the statement is
// passed by; so is one whose expression starts with a sign (its first operand is drawn apart, as a
// stacked fraction is) and a whole quotient with its remainder ("25 ÷ 2 = 12 Remainder 1"). A
// statement holds in any reading a page may mean (GivesResult): a "%" as hundredths or as a unit,
// "-90²" as (-90)², the expression under a root sign drawn as lines, a result in a larger unit. "≈"
// states an approximation and is never checked.

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorinth::statements {

using Whole = __int128;

// An exact rational, or an approximation where a value has no exact decimal (π, a root) or its
// exact form grows past 128 bits.
struct Value {
    Whole numerator = 0;
    Whole denominator = 1;
    bool exact = true;
    long double approximate = 0;

    long double asLongDouble() const {
        return exact ? static_cast<long double>(numerator) / static_cast<long double>(denominator)
                     : approximate;
    }
};

inline Whole Gcd(Whole a, Whole b) {
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const Whole r = a % b;
        a = b;
        b = r;
    }
    return a;
}

inline Value Approximate(long double value) {
    Value v;
    v.exact = false;
    v.approximate = value;
    return v;
}

inline Value Exact(Whole numerator, Whole denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const Whole divisor = Gcd(numerator, denominator);
    if (divisor > 1) {
        numerator /= divisor;
        denominator /= divisor;
    }
    Value v;
    v.numerator = numerator;
    v.denominator = denominator;
    return v;
}

inline bool Multiply(Whole a, Whole b, Whole& product) {
    return !__builtin_mul_overflow(a, b, &product);
}

inline Value Add(const Value& a, const Value& b, int sign) {
    Whole left = 0;
    Whole right = 0;
    Whole denominator = 0;
    Whole sum = 0;
    if (a.exact && b.exact && Multiply(a.numerator, b.denominator, left) &&
        Multiply(b.numerator, a.denominator, right) &&
        Multiply(a.denominator, b.denominator, denominator) &&
        !__builtin_add_overflow(left, sign * right, &sum)) {
        return Exact(sum, denominator);
    }
    return Approximate(a.asLongDouble() + sign * b.asLongDouble());
}

inline Value Times(const Value& a, const Value& b) {
    Whole numerator = 0;
    Whole denominator = 0;
    if (a.exact && b.exact && Multiply(a.numerator, b.numerator, numerator) &&
        Multiply(a.denominator, b.denominator, denominator)) {
        return Exact(numerator, denominator);
    }
    return Approximate(a.asLongDouble() * b.asLongDouble());
}

inline std::optional<Value> Divide(const Value& a, const Value& b) {
    if (b.exact ? b.numerator == 0 : b.approximate == 0) {
        return std::nullopt;
    }
    if (b.exact) {
        return Times(a, Exact(b.denominator, b.numerator));
    }
    return Approximate(a.asLongDouble() / b.asLongDouble());
}

inline std::optional<Value> Power(const Value& base, const Value& index) {
    const bool wholeIndex = index.exact && index.denominator == 1;
    if (wholeIndex && index.numerator >= -64 && index.numerator <= 64) {
        Value result = Exact(1, 1);
        const int times =
            static_cast<int>(index.numerator < 0 ? -index.numerator : index.numerator);
        for (int i = 0; i < times; ++i) {
            result = Times(result, base);
        }
        return index.numerator < 0 ? Divide(Exact(1, 1), result) : result;
    }
    const long double value = std::pow(base.asLongDouble(), index.asLongDouble());
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return Approximate(value);
}

// A decimal text "12.345" (digits, at most one point) as an exact value.
inline std::optional<Value> DecimalOf(const QString& digits, int exponent = 0) {
    Whole numerator = 0;
    Whole denominator = 1;
    bool afterPoint = false;
    for (const QChar c : digits) {
        if (c == u'.') {
            afterPoint = true;
            continue;
        }
        if (!Multiply(numerator, 10, numerator) ||
            !Multiply(denominator, afterPoint ? 10 : 1, denominator)) {
            return std::nullopt;
        }
        numerator += c.digitValue();
    }
    for (; exponent > 0; --exponent) {
        if (!Multiply(numerator, 10, numerator)) {
            return std::nullopt;
        }
    }
    for (; exponent < 0; ++exponent) {
        if (!Multiply(denominator, 10, denominator)) {
            return std::nullopt;
        }
    }
    return Exact(numerator, denominator);
}

// The units that may follow a number on a page; a number followed by any other letters is a
// term of algebra ("2x"), not a number.
inline bool IsUnit(const QString& letters) {
    static const QRegularExpression Unit(
        QStringLiteral("^(cm|mm|m|km|kg|g|mg|t|s|h|hr|hrs|min|mins|secs|mph|kph|l|ml|cl|p|ft|in|"
                       "yd|V|mV|kV|A|mA|W|kW|Hz|kHz|MHz|k|M|µ|µF|nF|pF|F|H|mH|Ω|kΩ|ohms|°|°C|°F|%|"
                       "rad|radians|degrees|units|cm/s|m/s|km/h|g/cm³)[²³]?\\.?$"));
    return Unit.match(letters).hasMatch();
}

enum class TokenKind { Number, Sign, Open, Close, Power, Root, Pi, Word };

struct Token {
    TokenKind kind = TokenKind::Word;
    QChar sign;                 // Sign: + - * / ^ ; Open/Close: the bracket
    std::optional<Value> value; // Number
    bool percent = false;       // Number followed by "%"
    int places = 0;             // Number: the last decimal place it shows
    Value power;                // Power: the superscript index
    QString word;               // Word: its text
};

inline int SuperscriptDigit(QChar c) {
    static const QString Digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    return int(Digits.indexOf(c));
}

// The names of functions a page writes before a bracket ("Sin(30)", "Cos (60)"): a statement that
// uses one is passed by, since the checker does not know the unit of its angle.
inline bool IsFunctionName(const QString& word) {
    static const QRegularExpression Function(
        QStringLiteral("^(sin|cos|tan|log|ln|exp|sqr|sqrt|abs|int|fix|arcsin|arccos|arctan|"
                       "asin|acos|atan|inv)$"),
        QRegularExpression::CaseInsensitiveOption);
    return Function.match(word).hasMatch();
}

// Splits a part of a line into tokens; a text it cannot read becomes a word. With
// signedLiterals a "-" written against the number after it, where no value stands before it, is
// the number's own sign: "-90² + 50²" reads as (-90)² + 50², as the page means it.
inline std::vector<Token> Tokens(const QString& text, bool signedLiterals = false) {
    static const QRegularExpression NumberAt(
        QStringLiteral(R"([£$]?(\d+\.?\d*|\.\d+)(E[+-]\d+)?)"));
    static const QRegularExpression LettersAt(QStringLiteral(R"([A-Za-zµΩ°%²³/]+\.?)"));
    std::vector<Token> tokens;
    qsizetype at = 0;
    while (at < text.size()) {
        const QChar c = text[at];
        if (c.isSpace()) {
            ++at;
            continue;
        }
        Token token;
        const bool literalSign = signedLiterals && (c == u'-' || c == u'−') &&
                                 at + 1 < text.size() &&
                                 (text[at + 1].isDigit() || text[at + 1] == u'.') &&
                                 (tokens.empty() || tokens.back().kind == TokenKind::Sign ||
                                  tokens.back().kind == TokenKind::Open);
        if (literalSign) {
            ++at;
        }
        const QRegularExpressionMatch number =
            NumberAt.match(text, at, QRegularExpression::NormalMatch,
                           QRegularExpression::AnchorAtOffsetMatchOption);
        if (number.hasMatch()) {
            const QString digits = number.captured(1);
            const int exponent =
                number.captured(2).isEmpty() ? 0 : number.captured(2).mid(1).toInt();
            token.kind = TokenKind::Number;
            token.value = DecimalOf(digits, exponent);
            const qsizetype point = digits.indexOf(u'.');
            token.places = int(point < 0 ? 0 : digits.size() - point - 1) - exponent;
            at = number.capturedEnd();
            const QRegularExpressionMatch letters =
                LettersAt.match(text, at, QRegularExpression::NormalMatch,
                                QRegularExpression::AnchorAtOffsetMatchOption);
            if (letters.hasMatch() && !letters.captured().startsWith(u'²') &&
                !letters.captured().startsWith(u'³') && !letters.captured().startsWith(u'/')) {
                QString unit = letters.captured();
                // A unit ends before a "/" that divides ("12cm/2"), unless it is a unit's own.
                if (!IsUnit(unit) && unit.contains(u'/')) {
                    unit = unit.left(unit.indexOf(u'/'));
                }
                if (!IsUnit(unit)) {
                    token.kind = TokenKind::Word;
                } else {
                    token.percent = unit == u"%";
                    at += unit.size();
                }
            }
            if (!token.value) {
                token.kind = TokenKind::Word;
            } else if (literalSign) {
                token.value = Times(Exact(-1, 1), *token.value);
            }
        } else if (QStringLiteral("+-−*×÷/^").contains(c)) {
            token.kind = TokenKind::Sign;
            token.sign = c == u'−' ? u'-' : c == u'×' ? u'*' : c == u'÷' ? u'/' : c;
            ++at;
        } else if (c == u'(' || c == u'[') {
            token.kind = TokenKind::Open;
            token.sign = c;
            ++at;
        } else if (c == u')' || c == u']') {
            token.kind = TokenKind::Close;
            token.sign = c;
            ++at;
        } else if (c == u'√') {
            token.kind = TokenKind::Root;
            ++at;
        } else if (c == u'π') {
            token.kind = TokenKind::Pi;
            ++at;
        } else if (SuperscriptDigit(c) >= 0 || c == u'⁻') {
            const bool negative = c == u'⁻';
            at += negative ? 1 : 0;
            Whole index = 0;
            bool any = false;
            while (at < text.size() && SuperscriptDigit(text[at]) >= 0) {
                index = index * 10 + SuperscriptDigit(text[at++]);
                any = true;
            }
            token.kind = any ? TokenKind::Power : TokenKind::Word;
            token.power = Exact(negative ? -index : index, 1);
        } else {
            const qsizetype start = at++;
            while (at < text.size() && !text[at].isSpace() && !text[at].isDigit() &&
                   !QStringLiteral("()[]+-−×÷*/^=").contains(text[at])) {
                ++at;
            }
            token.word = text.mid(start, at - start);
        }
        tokens.push_back(token);
    }
    return tokens;
}

// A recursive-descent reading of tokens [from, to): sums of products of signed powers.
class Expression {
public:
    Expression(const std::vector<Token>& tokens, std::size_t from, std::size_t to,
               bool percentAsHundredths)
        : tokens_(tokens), at_(from), to_(to), percent_(percentAsHundredths) {}

    // The value, when the tokens are one whole expression with at least one operation.
    std::optional<Value> value() {
        std::optional<Value> result = sum();
        if (!result || at_ != to_ || operations_ == 0) {
            return std::nullopt;
        }
        return result;
    }

private:
    const Token* peek() const { return at_ < to_ ? &tokens_[at_] : nullptr; }
    bool isSign(QChar sign) const {
        const Token* token = peek();
        return token && token->kind == TokenKind::Sign && token->sign == sign;
    }

    std::optional<Value> sum() {
        std::optional<Value> result = product();
        while (result && (isSign(u'+') || isSign(u'-'))) {
            const int sign = peek()->sign == u'+' ? 1 : -1;
            ++at_;
            ++operations_;
            const std::optional<Value> term = product();
            result = term ? std::optional<Value>(Add(*result, *term, sign)) : std::nullopt;
        }
        return result;
    }

    std::optional<Value> product() {
        std::optional<Value> result = signedPower();
        while (result && (isSign(u'*') || isSign(u'/'))) {
            const bool divide = peek()->sign == u'/';
            ++at_;
            ++operations_;
            const std::optional<Value> factor = signedPower();
            if (!factor) {
                return std::nullopt;
            }
            result =
                divide ? Divide(*result, *factor) : std::optional<Value>(Times(*result, *factor));
        }
        return result;
    }

    std::optional<Value> signedPower() {
        if (isSign(u'-')) {
            ++at_;
            const std::optional<Value> value = signedPower();
            return value ? std::optional<Value>(Times(Exact(-1, 1), *value)) : std::nullopt;
        }
        return power();
    }

    std::optional<Value> power() {
        std::optional<Value> base = primary();
        while (base) {
            const Token* token = peek();
            if (token && token->kind == TokenKind::Power) {
                ++at_;
                ++operations_;
                base = Power(*base, token->power);
            } else if (isSign(u'^')) {
                ++at_;
                ++operations_;
                const std::optional<Value> index = signedPower();
                base = index ? Power(*base, *index) : std::nullopt;
            } else {
                break;
            }
        }
        return base;
    }

    std::optional<Value> primary() {
        const Token* token = peek();
        if (!token) {
            return std::nullopt;
        }
        ++at_;
        switch (token->kind) {
        case TokenKind::Number:
            return token->percent && percent_ ? Times(*token->value, Exact(1, 100)) : *token->value;
        case TokenKind::Pi:
            return Approximate(3.14159265358979323846264338327950288L);
        case TokenKind::Root: {
            ++operations_;
            const std::optional<Value> radicand = power();
            if (!radicand || radicand->asLongDouble() < 0) {
                return std::nullopt;
            }
            return Approximate(std::sqrt(radicand->asLongDouble()));
        }
        case TokenKind::Open: {
            const QChar close = token->sign == u'(' ? u')' : u']';
            std::optional<Value> inner = sum();
            const Token* end = peek();
            if (!inner || !end || end->kind != TokenKind::Close || end->sign != close) {
                return std::nullopt;
            }
            ++at_;
            return inner;
        }
        default:
            return std::nullopt;
        }
    }

    const std::vector<Token>& tokens_;
    std::size_t at_;
    std::size_t to_;
    bool percent_;
    int operations_ = 0;
};

// The expression that ends a part: the tokens after its last word, where a run of numbers before
// the expression is passed by ("Year 3 1000 × 1.05"). Nothing when the part ends in no expression,
// when the expression lacks its first operand (a sign first: the operand is drawn apart, a stacked
// fraction) or when a function's bracket stands before it.
struct Trailing {
    Value value;
};

inline std::optional<Trailing> TrailingExpression(const QString& part, bool percentAsHundredths,
                                                  bool signedLiterals) {
    const std::vector<Token> tokens = Tokens(part, signedLiterals);
    std::size_t from = tokens.size();
    while (from > 0 && tokens[from - 1].kind != TokenKind::Word) {
        --from;
    }
    if (from == tokens.size() || tokens[from].kind == TokenKind::Sign) {
        return std::nullopt;
    }
    if (from > 0 && tokens[from].kind == TokenKind::Open && IsFunctionName(tokens[from - 1].word)) {
        return std::nullopt;
    }
    for (; from < tokens.size(); ++from) {
        if (std::optional<Value> value =
                Expression(tokens, from, tokens.size(), percentAsHundredths).value()) {
            return Trailing{*value};
        }
        if (tokens[from].kind != TokenKind::Number) {
            break;
        }
    }
    return std::nullopt;
}

// A result shown: its exact value and the last decimal place it shows.
struct ShownResult {
    Value value;
    int places = 0;
    QString text;
    bool hasUnit = false;
};

// The number a part starts with, when nothing but words or the line's end follow it.
inline std::optional<ShownResult> LeadingResult(const QString& part) {
    static const QRegularExpression Result(QStringLiteral(
        R"(^\s*(\(\s*[-−]\s*([£$]?[\d.]+(E[+-]\d+)?)\)|[£$]?([-−]?)\s*([£$]?[\d.]*\d(E[+-]\d+)?))([A-Za-zµΩ°%²³/]*\.?)(.*)$)"));
    const QRegularExpressionMatch match = Result.match(part);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const bool bracketed = !match.captured(2).isEmpty();
    const QString unit = match.captured(7);
    if (!unit.isEmpty() && unit != u"." && !IsUnit(unit)) {
        return std::nullopt;
    }
    const QString rest = match.captured(8).trimmed();
    if (!rest.isEmpty() && QStringLiteral("+-−×÷*/^([").contains(rest.front())) {
        return std::nullopt; // the part goes on as an expression
    }
    if (!rest.isEmpty() && (rest.front().isDigit() || rest.front() == u'.')) {
        return std::nullopt; // a row of numbers, not one result
    }
    static const QRegularExpression WholeDivision(QStringLiteral("^(remainder|carry|r\\b)"),
                                                  QRegularExpression::CaseInsensitiveOption);
    if (WholeDivision.match(rest).hasMatch()) {
        return std::nullopt; // a whole quotient with its remainder, a binary digit with its carry
    }
    const std::vector<Token> tokens = Tokens(bracketed ? match.captured(2) : match.captured(5));
    if (tokens.size() != 1 || tokens.front().kind != TokenKind::Number) {
        return std::nullopt;
    }
    ShownResult result;
    result.value = *tokens.front().value;
    result.places = tokens.front().places;
    result.text = match.captured(1) + unit;
    result.hasUnit = !unit.isEmpty() && unit != u".";
    if (bracketed || !match.captured(4).isEmpty()) {
        result.value = Times(Exact(-1, 1), result.value);
    }
    return result;
}

// Whether the exact value, rounded half away from zero to the places, is the result shown.
inline bool RoundsTo(const Value& exact, const ShownResult& shown) {
    Value scale = Exact(1, 1);
    for (int i = 0; i < std::abs(shown.places); ++i) {
        scale = Times(scale, Exact(10, 1));
    }
    const std::optional<Value> scaledExact =
        shown.places >= 0 ? Times(exact, scale) : Divide(exact, scale);
    const std::optional<Value> scaledShown =
        shown.places >= 0 ? Times(shown.value, scale) : Divide(shown.value, scale);
    if (!scaledExact || !scaledShown) {
        return false;
    }
    const long double target = scaledShown->asLongDouble();
    if (scaledExact->exact) {
        // Half away from zero: floor((2|n| + d) / 2d), with the sign of n.
        const Whole n = scaledExact->numerator;
        const Whole d = scaledExact->denominator;
        const Whole magnitude = n < 0 ? -n : n;
        Whole twice = 0;
        if (Multiply(magnitude, 2, twice) && !__builtin_add_overflow(twice, d, &twice)) {
            const Whole rounded = twice / (2 * d);
            return static_cast<long double>(n < 0 ? -rounded : rounded) == target;
        }
    }
    const long double value = scaledExact->asLongDouble();
    return std::fabs(value - target) <= 0.5L + 1e-9L * std::max(1.0L, std::fabs(value));
}

// A statement of a line that does not hold: the statement and the value it works out to.
struct FalseStatement {
    QString statement;
    long double worked = 0;
};

// Whether the expression's value gives the result shown, read as a page may mean it: as it stands;
// under a root sign, which a page draws as lines and not as text; in a larger or smaller unit than
// its operands (m² for cm²) when the result names a unit; and with a power of ten raised on a row
// of its own when the expression ends "× 10".
inline bool GivesResult(const Trailing& expression, const ShownResult& result) {
    std::vector<Value> readings = {expression.value};
    if (expression.value.asLongDouble() >= 0) {
        readings.push_back(Approximate(std::sqrt(expression.value.asLongDouble())));
    }
    const bool tenfold = result.hasUnit;
    for (const Value& reading : readings) {
        if (RoundsTo(reading, result)) {
            return true;
        }
        for (int power = -12; tenfold && power <= 12; ++power) {
            if (power != 0 &&
                RoundsTo(Approximate(reading.asLongDouble() * std::pow(10.0L, power)), result)) {
                return true;
            }
        }
    }
    return false;
}

// The statements of a line that do not hold, and how many were checked.
inline std::vector<FalseStatement> FalseStatements(const QString& line, int* checked = nullptr) {
    std::vector<FalseStatement> wrong;
    const QStringList parts = line.split(u'=');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i].endsWith(u'≈') || parts[i].endsWith(u'<') || parts[i].endsWith(u'>') ||
            parts[i].endsWith(u'!')) {
            continue;
        }
        const std::optional<ShownResult> result = LeadingResult(parts[i + 1]);
        if (!result) {
            continue;
        }
        bool holds = false;
        std::optional<Trailing> worked;
        for (const bool percentAsHundredths : {false, true}) {
            for (const bool signedLiterals : {false, true}) {
                const std::optional<Trailing> expression =
                    TrailingExpression(parts[i], percentAsHundredths, signedLiterals);
                if (expression) {
                    worked = worked ? worked : expression;
                    holds = holds || GivesResult(*expression, *result);
                }
            }
        }
        if (!worked) {
            continue;
        }
        if (checked) {
            ++*checked;
        }
        if (!holds) {
            wrong.push_back(
                {parts[i].trimmed() + " = " + result->text, worked->value.asLongDouble()});
        }
    }
    return wrong;
}

// A number text with more significant figures than a single holds right, which ends in the
// binary value's tail: "20.539999", "123.450005".
inline bool ShowsASinglesTail(const QString& line) {
    static const QRegularExpression Number(QStringLiteral(R"(\d*\.\d+|\d+)"));
    static const QRegularExpression Tail(QStringLiteral(R"((9999\d?|000[1-9])$)"));
    QRegularExpressionMatchIterator numbers = Number.globalMatch(line);
    while (numbers.hasNext()) {
        QString digits = numbers.next().captured();
        digits.remove(u'.');
        if (!digits.contains(QRegularExpression(QStringLiteral("[2-9]")))) {
            continue; // binary digits
        }
        while (digits.startsWith(u'0')) {
            digits.remove(0, 1);
        }
        if (digits.size() >= 8 && Tail.match(digits).hasMatch()) {
            return true;
        }
    }
    return false;
}

} // namespace quorinth::statements
