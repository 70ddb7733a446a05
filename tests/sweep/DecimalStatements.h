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
// ( ) [ ], superscript powers (5², 8⁻⁵), √, π and the functions Sin, Cos, Tan and their inverses
// (tan⁻¹, arctan) of a bracket, in degrees or in radians. Anything else (a letter, a variable, a
// word between numbers) makes a part no expression, and the statement is passed by; so is one
// whose expression starts with a sign (its first operand is drawn apart, as a stacked fraction is)
// and a whole quotient with its remainder ("25 ÷ 2 = 12 Remainder 1"). A statement holds in any
// reading a page may mean (GivesResult): a "%" as hundredths or as a unit, the expression under a
// root sign drawn as lines, and a result in another unit than the operands it names ("264cm/2 =
// 1.32m"); never a result in another unit than operands that name none ("264/2 = 1.32m"). "-90²"
// is -(90²), as written. "≈" states an approximation and is never checked.
//
// A statement's result under 0.1 shows three significant figures, unless it is exact with fewer
// ("0.05"). The line checks beside them find a number with a tail of binary noise or padding
// zeros, a negative squared without its bracket, and a step that divides by 0. Across the lines of
// a page, an answer worked from an earlier result shown rounded is held to the answer that
// result's unrounded value gives (AnswersWorkedFromRounded).

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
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

// The significant figures of a number text: after its leading zeros, the trailing zeros of a
// whole number not counted unless asked ("0.00390" has 3, "1200" 2).
inline int SignificantFiguresOf(QString digits, bool keepTrailingZeros) {
    digits.remove(QRegularExpression(QStringLiteral("[^0-9.]")));
    keepTrailingZeros = keepTrailingZeros || !digits.contains(u'.');
    digits.remove(u'.');
    while (digits.startsWith(u'0')) {
        digits.remove(0, 1);
    }
    while (!keepTrailingZeros && digits.endsWith(u'0')) {
        digits.chop(1);
    }
    return int(digits.size());
}

// The units that may follow a number on a page; a number followed by any other letters is a
// term of algebra ("2x"), not a number.
inline bool IsUnit(const QString& letters) {
    static const QRegularExpression Unit(
        QStringLiteral("^(cm|mm|m|km|kg|g|mg|t|s|h|hr|hrs|min|mins|secs|mph|kph|l|ml|cl|p|ft|in|"
                       "yd|miles?|hours?|ms|µs|V|mV|µV|kV|A|mA|µA|W|kW|Hz|kHz|MHz|k|M|T|µ|µF|nF|"
                       "pF|F|H|mH|µH|Ω|kΩ|R|ohms|°|°C|°F|%|"
                       "rad|radians|degrees|units|cm/s|m/s|km/h|g/cm³)[²³]?\\.?$"));
    return Unit.match(letters).hasMatch();
}

enum class TokenKind { Number, Sign, Open, Close, Power, Root, Pi, Function, Word };

struct Token {
    TokenKind kind = TokenKind::Word;
    QChar sign;                 // Sign: + - * / ^ ; Open/Close: the bracket
    std::optional<Value> value; // Number
    bool percent = false;       // Number followed by "%"
    int places = 0;             // Number: the last decimal place it shows
    Value power;                // Power: the superscript index
    QString word;               // Word: its text; Function: its name, "atan" for tan⁻¹
    QString unit;               // Number: the unit written after it, "" for none
};

inline int SuperscriptDigit(QChar c) {
    static const QString Digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    return int(Digits.indexOf(c));
}

// The function a page writes before a bracket ("Sin(30)", "Cos (60)", "tan⁻¹(0.22)"), by its
// plain name ("sin", "atan"), or nothing for any other word.
inline std::optional<QString> FunctionName(QString word) {
    word = word.toLower();
    if (word.endsWith(QStringLiteral("⁻¹"))) {
        word = "a" + word.chopped(2);
    }
    if (word.startsWith(QStringLiteral("arc"))) {
        word = "a" + word.mid(3);
    }
    static const QStringList Functions = {"sin", "cos", "tan", "asin", "acos", "atan"};
    if (Functions.contains(word)) {
        return word;
    }
    return std::nullopt;
}

// The names of other functions a page may write before a bracket: a statement that uses one is
// passed by.
inline bool IsOtherFunctionName(const QString& word) {
    static const QRegularExpression Function(
        QStringLiteral("^(log|ln|exp|sqr|sqrt|abs|int|fix|inv)$"),
        QRegularExpression::CaseInsensitiveOption);
    return Function.match(word).hasMatch();
}

// Splits a part of a line into tokens; a text it cannot read becomes a word.
inline std::vector<Token> Tokens(const QString& text) {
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
                    token.unit = unit;
                    at += unit.size();
                }
            }
            if (!token.value) {
                token.kind = TokenKind::Word;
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
            // An inverse written with a raised -1 as the rows read it: "tan ^-1".
            static const QRegularExpression RaisedInverse(
                QStringLiteral(R"(^\s*\^\s*[-−]1(?!\d))"));
            const QRegularExpressionMatch inverse = RaisedInverse.match(text.mid(at));
            if (inverse.hasMatch() && FunctionName(token.word)) {
                token.word += QStringLiteral("⁻¹");
                at += inverse.capturedLength();
            }
            if (const std::optional<QString> function = FunctionName(token.word)) {
                token.kind = TokenKind::Function;
                token.word = *function;
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

// A recursive-descent reading of tokens [from, to): sums of products of signed powers.
class Expression {
public:
    Expression(const std::vector<Token>& tokens, std::size_t from, std::size_t to,
               bool percentAsHundredths, bool radians)
        : tokens_(tokens), at_(from), to_(to), percent_(percentAsHundredths), radians_(radians) {}

    // The value, when the tokens are one whole expression with at least one operation.
    std::optional<Value> value() {
        std::optional<Value> result = sum();
        if (!result || at_ != to_ || operations_ == 0) {
            return std::nullopt;
        }
        return result;
    }

    // The value, when the tokens are one whole operand (a bracket, a number), with or without an
    // operation.
    std::optional<Value> valueOfOperand() {
        std::optional<Value> result = sum();
        return result && at_ == to_ ? result : std::nullopt;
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
            --at_;
            return bracket();
        }
        case TokenKind::Function: {
            ++operations_;
            const Token* open = peek();
            if (!open || open->kind != TokenKind::Open) {
                return std::nullopt;
            }
            const std::optional<Value> argument = bracket();
            return argument ? Function(token->word, argument->asLongDouble()) : std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }

    // A bracketed sum, the bracket at the reading point.
    std::optional<Value> bracket() {
        const QChar close = peek()->sign == u'(' ? u')' : u']';
        ++at_;
        std::optional<Value> inner = sum();
        const Token* end = peek();
        if (!inner || !end || end->kind != TokenKind::Close || end->sign != close) {
            return std::nullopt;
        }
        ++at_;
        return inner;
    }

    // A function of an angle in degrees (or radians), an inverse giving one.
    std::optional<Value> Function(const QString& name, long double argument) const {
        const long double perUnit = radians_ ? 1.0L : 3.14159265358979323846264338327950288L / 180;
        long double result = 0;
        if (name == u"sin") {
            result = std::sin(argument * perUnit);
        } else if (name == u"cos") {
            result = std::cos(argument * perUnit);
        } else if (name == u"tan") {
            result = std::tan(argument * perUnit);
        } else if (name == u"asin" || name == u"acos") {
            if (std::fabs(argument) > 1) {
                return std::nullopt;
            }
            result = (name == u"asin" ? std::asin(argument) : std::acos(argument)) / perUnit;
        } else {
            result = std::atan(argument) / perUnit;
        }
        if (!std::isfinite(result)) {
            return std::nullopt;
        }
        // A sine, cosine or tangent within rounding of a half is that half exactly: cos 90° is 0,
        // not the -2.7E-20 that π's last figure leaves.
        const long double halves = std::round(2 * result);
        if (!name.startsWith(u'a') && std::fabs(2 * result - halves) <= 1e-15L) {
            return Exact(static_cast<Whole>(halves), 2);
        }
        return Approximate(result);
    }

    const std::vector<Token>& tokens_;
    std::size_t at_;
    std::size_t to_;
    bool percent_;
    bool radians_;
    int operations_ = 0;
};

// The expression that ends a part: the tokens after its last word (and the bracket that closes a
// label, "a.)"), where a run of numbers before the expression is passed by ("Year 3 1000 × 1.05").
// Nothing when the part ends in no expression, when the expression lacks its first operand (a sign
// first: the operand is drawn apart, a stacked fraction) or when a function the checker does not
// work stands before its bracket.
struct Trailing {
    Value value;
    QStringList units; // the units its numbers name
};

// A result an earlier statement shows rounded: what it shows and what its expression gives.
struct RoundedResult {
    Value shown;
    int places = 0;
    Value unrounded;
    // False for a result whose expression cannot be read (a root drawn as lines): it stands for
    // itself, and only where the latest result is taken first.
    bool known = true;
};

// How a statement's numbers are read: each as the value it stands for, from the value and the
// last decimal place it shows. None reads each as shown.
using NumberReading = std::function<Value(const Value& shown, int places)>;

// Which of the earlier results that show alike a number takes first: the earliest, or the latest
// (the line right before it may work the value it divides by).
enum class TakeFirst { Earliest, Latest };

// Reads a number that shows an earlier statement's rounded result as that result's unrounded
// value, with the number's sign. The numbers of one statement take the earlier results that show
// alike in turn: "0.35 - 0.35" takes the outer circle's area, then the inner one's.
inline NumberReading UnroundedReading(const std::vector<RoundedResult>& rounded,
                                      TakeFirst order = TakeFirst::Earliest) {
    return [&rounded, order, taken = std::vector<bool>(rounded.size())](const Value& number,
                                                                        int places) mutable {
        std::optional<std::size_t> last;
        for (std::size_t step = 0; step < rounded.size(); ++step) {
            const std::size_t index =
                order == TakeFirst::Earliest ? step : rounded.size() - 1 - step;
            const RoundedResult& earlier = rounded[index];
            if ((earlier.known || order == TakeFirst::Latest) && earlier.places == places &&
                std::fabs(number.asLongDouble()) == std::fabs(earlier.shown.asLongDouble())) {
                last = index;
                if (!taken[index]) {
                    break;
                }
            }
        }
        if (!last) {
            return number;
        }
        taken[*last] = true;
        const RoundedResult& earlier = rounded[*last];
        const bool signsDiffer = (number.asLongDouble() < 0) != (earlier.shown.asLongDouble() < 0);
        return signsDiffer ? Times(Exact(-1, 1), earlier.unrounded) : earlier.unrounded;
    };
}

inline std::optional<Trailing> TrailingExpression(const QString& part, bool percentAsHundredths,
                                                  bool radians, const NumberReading& read = {}) {
    std::vector<Token> tokens = Tokens(part);
    for (Token& token : tokens) {
        if (read && token.kind == TokenKind::Number && token.value) {
            token.value = read(*token.value, token.places);
        }
    }
    std::size_t from = tokens.size();
    while (from > 0 && tokens[from - 1].kind != TokenKind::Word) {
        --from;
    }
    if (from > 0 && from < tokens.size() && tokens[from].kind == TokenKind::Close) {
        ++from; // the bracket that closes a label: "a.) 500/1240 × 25"
    }
    if (from == tokens.size() || tokens[from].kind == TokenKind::Sign) {
        return std::nullopt;
    }
    if (from > 0 && tokens[from].kind == TokenKind::Open &&
        IsOtherFunctionName(tokens[from - 1].word)) {
        return std::nullopt;
    }
    for (; from < tokens.size(); ++from) {
        if (std::optional<Value> value =
                Expression(tokens, from, tokens.size(), percentAsHundredths, radians).value()) {
            Trailing trailing{*value, {}};
            for (std::size_t at = from; at < tokens.size(); ++at) {
                if (!tokens[at].unit.isEmpty()) {
                    trailing.units << tokens[at].unit;
                }
            }
            return trailing;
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
    QString unit;    // "" for none
    int figures = 0; // its significant figures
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
    result.unit = unit == u"." ? QString() : unit;
    result.figures = SignificantFiguresOf(
        (bracketed ? match.captured(2) : match.captured(5)).remove(QRegularExpression("E.*$")),
        true);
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
            // The shown value scaled may have been worked approximately (past 128 bits): it
            // stands for the whole number nearest it.
            return std::fabs(static_cast<long double>(n < 0 ? -rounded : rounded) - target) < 0.5L;
        }
    }
    const long double value = scaledExact->asLongDouble();
    return std::fabs(value - target) <= 0.5L + 1e-9L * std::max(1.0L, std::fabs(value));
}

// A statement of a line that does not hold: the statement, the value it works out to and what is
// wrong with it.
enum class Fault { WorksOutOtherwise, TooFewFigures };
struct FalseStatement {
    QString statement;
    long double worked = 0;
    Fault fault = Fault::WorksOutOtherwise;
};

// A unit without its power and full stop: "cm" for "cm²".
inline QString BaseUnit(QString unit) {
    unit.remove(QRegularExpression(QStringLiteral("[²³.]")));
    return unit;
}

// Whether the expression's value gives the result shown, read as a page may mean it: as it stands;
// under a root sign, which a page draws as lines and not as text; and, where its operands name a
// unit and the result another one, in that larger or smaller unit (m² for cm²).
inline bool GivesResult(const Trailing& expression, const ShownResult& result) {
    std::vector<Value> readings = {expression.value};
    if (expression.value.asLongDouble() >= 0) {
        readings.push_back(Approximate(std::sqrt(expression.value.asLongDouble())));
    }
    const bool unitChanges =
        !result.unit.isEmpty() &&
        std::any_of(expression.units.begin(), expression.units.end(),
                    [&](const QString& unit) { return BaseUnit(unit) != BaseUnit(result.unit); });
    for (const Value& reading : readings) {
        if (RoundsTo(reading, result)) {
            return true;
        }
        for (int power = -12; unitChanges && power <= 12; ++power) {
            if (power != 0 &&
                RoundsTo(Approximate(reading.asLongDouble() * std::pow(10.0L, power)), result)) {
                return true;
            }
        }
    }
    return false;
}

// Whether a result under 0.1 shows fewer than three significant figures where it is not exact
// with them, a result shown as 0 ("0.00°") included where it is not 0. A sum of money (its result
// or a term in pounds or dollars) is written to the penny, and a value in exponent form (below
// 0.0001) with every figure it holds, its trailing zeros dropped ("8.1E-07").
inline bool ShowsTooFewFigures(const QString& statement, const Trailing& expression,
                               const ShownResult& result) {
    constexpr int Figures = 3;
    const long double shown = std::fabs(result.value.asLongDouble());
    const bool money = statement.contains(u'£') || statement.contains(u'$');
    if (shown >= 0.1L || result.figures >= Figures || money || result.text.contains(u'E')) {
        return false;
    }
    const long double worked = std::fabs(expression.value.asLongDouble());
    return std::fabs(worked - shown) > 1e-12L * std::max(shown, 1.0L);
}

// Whether a part of a line ends in a sign that makes the "=" after it state no equality: "≈",
// "<=", ">=", "!=".
inline bool StatesNoEquality(const QString& part) {
    return part.endsWith(u'≈') || part.endsWith(u'<') || part.endsWith(u'>') || part.endsWith(u'!');
}

// The statements of a line that do not hold, and how many were checked.
inline std::vector<FalseStatement> FalseStatements(const QString& line, int* checked = nullptr) {
    std::vector<FalseStatement> wrong;
    const QStringList parts = line.split(u'=');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (StatesNoEquality(parts[i])) {
            continue;
        }
        const std::optional<ShownResult> result = LeadingResult(parts[i + 1]);
        if (!result) {
            continue;
        }
        std::optional<Trailing> holding;
        std::optional<Trailing> worked;
        for (const bool percentAsHundredths : {false, true}) {
            for (const bool radians : {false, true}) {
                const std::optional<Trailing> expression =
                    TrailingExpression(parts[i], percentAsHundredths, radians);
                if (expression) {
                    worked = worked ? worked : expression;
                    if (!holding && GivesResult(*expression, *result)) {
                        holding = expression;
                    }
                }
            }
        }
        if (!worked) {
            continue;
        }
        if (checked) {
            ++*checked;
        }
        const QString statement = parts[i].trimmed() + " = " + result->text;
        if (!holding) {
            wrong.push_back({statement, worked->value.asLongDouble()});
        } else if (ShowsTooFewFigures(statement, *holding, *result)) {
            wrong.push_back({statement, holding->value.asLongDouble(), Fault::TooFewFigures});
        }
    }
    return wrong;
}

// The lines with each row that starts with "=" or "≈" and one number joined to the row above it,
// where that row ends open ("... =") or in an expression: "= 0.64 × 20.16" over "= 12.85cm" reads
// "= 0.64 × 20.16 = 12.85cm", a statement like any other. A row of words, of a number alone or of
// a statement that ends in its result is left as it is.
inline QStringList JoiningStatementsBelow(const QStringList& lines) {
    static const QRegularExpression Relation(QStringLiteral("[=≈]"));
    QStringList joined;
    for (const QString& line : lines) {
        const QString below = line.trimmed();
        if (!joined.isEmpty() && (below.startsWith(u'=') || below.startsWith(u'≈')) &&
            LeadingResult(below.mid(1))) {
            const QString upper = joined.back().trimmed();
            if (upper.endsWith(u'=') || upper.endsWith(u'≈')) {
                joined.back() = upper.chopped(1).trimmed() + " " + below;
                continue;
            }
            // A full stop ends the row above: it is a sentence, not an expression.
            if (!upper.endsWith(u'.') &&
                TrailingExpression(upper.split(Relation).back(), false, false)) {
                joined.back() = upper + " " + below;
                continue;
            }
        }
        joined << line;
    }
    return joined;
}

// An answer worked from an earlier statement's rounded result that is not the true answer at its
// places: the statement, and the value it works out to from that result's unrounded value.
struct AnswerOffTrue {
    QString statement;
    long double worked = 0;
};

// A reading of a part: a "%" as hundredths or not, angles in radians or in degrees.
struct Reading {
    bool percentAsHundredths = false;
    bool radians = false;
};

// The first reading in which a part gives the result shown, as its numbers show.
inline std::optional<Reading> HoldingReading(const QString& part, const ShownResult& result) {
    for (const bool percentAsHundredths : {false, true}) {
        for (const bool radians : {false, true}) {
            const std::optional<Trailing> expression =
                TrailingExpression(part, percentAsHundredths, radians);
            if (expression && GivesResult(*expression, result)) {
                return Reading{percentAsHundredths, radians};
            }
        }
    }
    return std::nullopt;
}

// A metric length, area or volume unit: its dimension (1, 2 or 3, as "²" or "³" marks it) and the
// power of ten it stands at in centimetres, square or cubic centimetres.
struct MetricUnit {
    int dimension = 1;
    int power = 0;
};

inline std::optional<MetricUnit> MetricUnitOf(const QString& unit) {
    static const QRegularExpression Metric(QStringLiteral("^(mm|cm|m|km)([²³]?)$"));
    static const std::map<QString, int> LengthPowers = {{"mm", -1}, {"cm", 0}, {"m", 2}, {"km", 5}};
    const QRegularExpressionMatch match = Metric.match(unit);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int dimension = match.captured(2).isEmpty() ? 1 : match.captured(2) == u"²" ? 2 : 3;
    return MetricUnit{dimension, LengthPowers.at(match.captured(1)) * dimension};
}

// A number of a line in the answer's unit: as it stands where it names the answer's unit or none,
// converted where it names another of the same measure ("9999.996cm²" is 0.9999996m²), with the
// places it then shows.
inline std::optional<ShownResult> InUnitOf(const Token& token, const ShownResult& answer) {
    if (token.kind != TokenKind::Number || !token.value) {
        return std::nullopt;
    }
    ShownResult number;
    number.value = *token.value;
    number.places = token.places;
    if (token.unit.isEmpty() || token.unit == answer.unit) {
        return number;
    }
    const std::optional<MetricUnit> from = MetricUnitOf(token.unit);
    const std::optional<MetricUnit> to = MetricUnitOf(answer.unit);
    if (!from || !to || from->dimension != to->dimension) {
        return std::nullopt;
    }
    const int power = from->power - to->power;
    number.value = Times(*token.value, *DecimalOf("1", power));
    number.places -= power;
    return number;
}

// Whether the lines state the answer at its places: its text, a number in its unit (or in none, or
// converted from another of the same measure) that shows as many places or more and reads it
// rounded ("230.654" for "230.65", "9999.996cm²" for "1.00m²", not "230.65" for "2.31m"), or an
// expression of theirs whose value it is at its places ("((28)/(33))" for " .8484848", where
// "0.85" states only its first two places).
inline bool StatesResult(const QStringList& lines, const QString& answer) {
    const QString text = answer.trimmed();
    const std::optional<ShownResult> shown = LeadingResult(text);
    const auto statesIt = [&](const Token& token) {
        const std::optional<ShownResult> number = InUnitOf(token, *shown);
        return number && number->places >= shown->places && RoundsTo(number->value, *shown);
    };
    const auto givesIt = [&](const QString& part) {
        return HoldingReading(part, *shown).has_value();
    };
    return std::ranges::any_of(lines, [&](const QString& line) {
        return line.contains(text) || (shown && (std::ranges::any_of(Tokens(line), statesIt) ||
                                                 std::ranges::any_of(line.split(u'='), givesIt)));
    });
}

// Whether two values are equal: exactly, or to twelve figures where either is an approximation.
inline bool SameValue(const Value& a, const Value& b) {
    if (a.exact && b.exact) {
        return a.numerator == b.numerator && a.denominator == b.denominator;
    }
    const long double x = a.asLongDouble();
    const long double y = b.asLongDouble();
    return std::fabs(x - y) <= 1e-12L * std::max(1.0L, std::fabs(x));
}

// The numbers of texts (a page's value labels).
inline std::vector<Value> NumbersOf(const QStringList& texts) {
    std::vector<Value> numbers;
    for (const QString& text : texts) {
        for (const Token& token : Tokens(text)) {
            if (token.kind == TokenKind::Number && token.value) {
                numbers.push_back(*token.value);
            }
        }
    }
    return numbers;
}

inline bool AmongNumbers(const std::vector<Value>& numbers, const Value& number) {
    return std::any_of(numbers.begin(), numbers.end(), [&](const Value& value) {
        return std::fabs(value.asLongDouble()) == std::fabs(number.asLongDouble());
    });
}

// The values a page works from its values in one step: a square, a cube, a product of two, each
// halved, and a circle's area.
inline std::vector<Value> WorkedFromValues(const std::vector<Value>& values) {
    std::vector<Value> worked;
    for (std::size_t a = 0; a < values.size(); ++a) {
        const Value& v = values[a];
        worked.push_back(Times(v, Times(v, v)));
        worked.push_back(
            Approximate(std::numbers::pi_v<long double> * v.asLongDouble() * v.asLongDouble()));
        for (std::size_t b = a; b < values.size(); ++b) {
            const Value product = Times(v, values[b]);
            worked.push_back(product);
            worked.push_back(Times(product, Exact(1, 2)));
        }
    }
    return worked;
}

// Reads a number shown with decimals that neither the page's values nor an earlier statement give
// as the one value worked from the page's values in one step that it shows rounded ("0.11" for the
// square of a base of 0.3333), where there is exactly one.
inline NumberReading WorkedFromValuesReading(const std::vector<Value>& worked,
                                             const std::vector<Value>& explained) {
    return [&worked, &explained](const Value& number, int places) {
        if (places < 2 || AmongNumbers(explained, number)) {
            return number;
        }
        ShownResult shown;
        shown.value = number.asLongDouble() < 0 ? Times(Exact(-1, 1), number) : number;
        shown.places = places;
        std::optional<Value> found;
        for (const Value& value : worked) {
            if (!SameValue(value, shown.value) && RoundsTo(value, shown)) {
                if (found && !SameValue(*found, value)) {
                    return number;
                }
                found = value;
            }
        }
        if (!found) {
            return number;
        }
        return number.asLongDouble() < 0 ? Times(Exact(-1, 1), *found) : *found;
    };
}

// Whether a line works a right triangle's third angle from the angle as it shows it, exactly:
// "Third angle = 180 - (89.95 + 90) = 0.05", where the angle is shown rounded (89.9475) and its
// third angle is 90 less the angle as the page shows it, not less its unrounded value. Any other
// form of the line, or a third angle that is not exactly 90 less the angle shown, is no such line.
inline bool WorksTheThirdAngleFromTheAngleShown(const QString& line, const Trailing& asShown,
                                                const ShownResult& result) {
    static const QRegularExpression ThirdAngle(
        QStringLiteral(R"(^Third angle = 180 - \([\d.]+(E[+-]\d+)? \+ 90\) = [\d.]+(E[+-]\d+)?$)"));
    return ThirdAngle.match(line.trimmed()).hasMatch() && asShown.value.exact &&
           result.value.exact && SameValue(asShown.value, result.value);
}

// The statements of lines, in the order a student reads them, that work from an intermediate
// shown rounded and whose answer, worked again from its unrounded value, is not the answer shown
// at its places, or shows too few figures under 0.1 for it. An intermediate is an earlier
// statement's result ("0.5 × 0.5 / 2 = 0.13" and then "0.13 × 99 = 12.87", where 0.125 × 99 is
// 12.375 and reads 12.38), or a number no statement works out that shows, rounded, the one value
// the page works from its values in one step (WorkedFromValues: "1/3 × 0.11 × 99 = 3.63" at a base
// of 0.3333, whose square is 0.11108889, gives 3.67). FalseStatements holds each statement as
// shown; this holds it to the true value. Sums of money are left out: an amount is paid to the
// penny, and the lines after it work from that amount; so is a right triangle's third angle worked
// exactly from the angle as the page shows it (WorksTheThirdAngleFromTheAngleShown). A result is
// taken as rounded where it shows decimals (a whole number is as likely a count or a value of its
// own), a number as worked from the values where it shows two decimals or more (not a constant
// half); the page's values (`values`, the texts of its value labels) stand for themselves wherever
// they appear. `checked` counts the statements that work from an intermediate shown rounded.
inline std::vector<AnswerOffTrue> AnswersWorkedFromRounded(const QStringList& lines,
                                                           const QStringList& values = {},
                                                           int* checked = nullptr) {
    const std::vector<Value> pageValues = NumbersOf(values);
    const std::vector<Value> worked = WorkedFromValues(pageValues);
    std::vector<Value> explained = pageValues;
    std::vector<RoundedResult> rounded;
    std::vector<AnswerOffTrue> off;
    for (const QString& line : lines) {
        if (line.contains(u'£') || line.contains(u'$')) {
            continue;
        }
        const QStringList parts = line.split(u'=');
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            const std::optional<ShownResult> result = LeadingResult(parts[i + 1]);
            if (StatesNoEquality(parts[i]) || !result) {
                continue;
            }
            // A result whose expression cannot be read, or is read without what gives it (a root
            // drawn as lines), may still be the one a later line works from ("Z = √(Xc² + R²) =
            // 143.24" where "Xc = 143.24" too).
            const auto unreadable = [&] {
                if (result->places > 0) {
                    rounded.push_back({result->value, result->places, result->value, false});
                }
            };
            const std::optional<Reading> reading = HoldingReading(parts[i], *result);
            if (!reading) {
                unreadable();
                continue;
            }
            const Trailing asShown =
                *TrailingExpression(parts[i], reading->percentAsHundredths, reading->radians);
            const auto unroundedTaking = [&](TakeFirst order) {
                return TrailingExpression(parts[i], reading->percentAsHundredths, reading->radians,
                                          UnroundedReading(rounded, order));
            };
            const std::optional<Trailing> unrounded = unroundedTaking(TakeFirst::Earliest);
            if (!unrounded) {
                unreadable();
                continue;
            }
            const QString statement = parts[i].trimmed() + " = " + result->text;
            const auto holds = [&](const std::optional<Trailing>& worked) {
                return worked && GivesResult(*worked, *result) &&
                       !ShowsTooFewFigures(statement, *worked, *result);
            };
            if (!SameValue(unrounded->value, asShown.value)) {
                if (checked) {
                    ++*checked;
                }
                // Two earlier results may show alike ("Xc = 143.24", "Z = 143.24"): the statement
                // holds when it is the true answer from either.
                if (!holds(unrounded) && !holds(unroundedTaking(TakeFirst::Latest)) &&
                    !WorksTheThirdAngleFromTheAngleShown(line, asShown, *result)) {
                    off.push_back({statement, unrounded->value.asLongDouble()});
                }
            } else if (const std::optional<Trailing> fromValues = TrailingExpression(
                           parts[i], reading->percentAsHundredths, reading->radians,
                           WorkedFromValuesReading(worked, explained));
                       fromValues && !SameValue(fromValues->value, asShown.value)) {
                if (checked) {
                    ++*checked;
                }
                if (!GivesResult(*fromValues, *result) ||
                    ShowsTooFewFigures(statement, *fromValues, *result)) {
                    off.push_back({statement, fromValues->value.asLongDouble()});
                }
            }
            // A result explains its own value and its part after the point, which some pages
            // carry on to the next line (a binary fraction doubled).
            explained.push_back(result->value);
            const long double whole = std::trunc(result->value.asLongDouble());
            explained.push_back(Add(result->value, Exact(Whole(whole), 1), -1));
            // Its result as shown stands for its unrounded value in the statements after it,
            // where the plain reading gives it (not a root drawn as lines, nor another unit).
            if (!RoundsTo(unrounded->value, *result)) {
                unreadable();
            } else if (result->places > 0 && !AmongNumbers(pageValues, result->value) &&
                       !SameValue(unrounded->value, result->value)) {
                rounded.push_back({result->value, result->places, unrounded->value});
            }
        }
    }
    return off;
}

// Whether a number text is the whole decimal a double holds exactly, with no padding zero: a power
// of 16 or a hexadecimal fraction a page works exactly ("72057594037927936",
// "5376.071533203125"), not a value padded past its figures ("2333333300000000").
inline bool IsExactBinaryNumber(const QString& digits) {
    if (digits.endsWith(u'0')) {
        return false;
    }
    const std::string text = digits.toStdString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    const qsizetype point = digits.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(digits.size() - point - 1);
    constexpr int FurtherDecimals = 30;
    char exact[400];
    const auto written = std::to_chars(exact, std::end(exact), value, std::chars_format::fixed,
                                       decimals + FurtherDecimals);
    std::string expansion(exact, written.ptr);
    expansion.erase(expansion.find_last_not_of('0') + 1);
    if (!expansion.empty() && expansion.back() == '.') {
        expansion.pop_back();
    }
    return expansion == text;
}

// A number with a tail: more figures than a double holds right (binary noise or padding zeros,
// "1018591635.788130000000"; a number of nines alone is a largest entry, not a tail), or, among
// eight figures or more, a fraction ending in a single's tail ("20.539999", "123.450005") or with
// a run of 9s or 0s after other figures (".00624999999999964", ".999997600000269"). A number in
// exponent form has fifteen figures at most, and a run of zeros in it is the value's own
// ("9.50000000000012E+15"), as are those of a whole number below 2^52: a statement's check finds
// it when it is wrong.
inline bool ShowsATail(const QString& line) {
    // Below 2^52 a double holds fractions too: a whole one there is a whole number, which the
    // formatters write in full ("2000000000000000", "1113025000000000"), but not a single's
    // eight or nine figures padded with zeros ("2333333300000000").
    constexpr double WholeFiguresBelow = 4503599627370496.0;
    static const QRegularExpression PaddedSingleFigures(QStringLiteral(R"(^\d{7,8}[1-9]0+$)"));
    static const QRegularExpression Number(QStringLiteral(R"((\d*)\.(\d+)|\d+)"));
    static const QRegularExpression FractionTail(
        QStringLiteral(R"((9999\d?|000[1-9])$|[0-8](9{4,}\d?$|9{5,}\d*)|[1-9]0{5,}\d*[1-9])"));
    static const QRegularExpression Nines(QStringLiteral(R"(^9+$)"));
    QRegularExpressionMatchIterator numbers = Number.globalMatch(line);
    while (numbers.hasNext()) {
        const QRegularExpressionMatch number = numbers.next();
        const QString digits = number.captured();
        if (!digits.contains(QRegularExpression(QStringLiteral("[2-9]"))) ||
            Nines.match(digits).hasMatch()) {
            continue; // binary digits, a largest entry
        }
        const bool decimal = digits.contains(u'.');
        const int figures = SignificantFiguresOf(digits, decimal);
        if (line.mid(number.capturedEnd(), 1) == u"E") {
            continue; // exponent form keeps fifteen figures, its zeros figures of the value
        }
        if (!decimal && figures == 16 && digits.toDouble() < WholeFiguresBelow &&
            !PaddedSingleFigures.match(digits).hasMatch()) {
            continue; // a whole number a double holds exactly, every figure written
        }
        if ((figures > 15 && !IsExactBinaryNumber(digits)) ||
            (decimal && figures >= 8 && FractionTail.match(number.captured(2)).hasMatch())) {
            return true;
        }
    }
    return false;
}

// A line with a right triangle's angle just under 90 degrees taken out where the line states it
// or works the third angle from it ("angle ø = 89.999998°", "Third angle = 180 - (89.999998 + 90)
// = 2E-06"): shown with the fewest places at which it is no longer 90, its nines are the angle's
// own, not a tail. Any other line is left whole.
inline QString WithoutAnAngleJustUnderARightAngle(const QString& line) {
    static const QRegularExpression AngleLine(
        QStringLiteral(R"(^(angle ø = |Third angle = 180 - \())"));
    static const QRegularExpression Angle(QStringLiteral(R"(89\.9+[1-8](?=°$| \+ 90\)))"));
    return AngleLine.match(line).hasMatch() ? QString(line).remove(Angle) : line;
}

// A negative number squared (or raised) without its bracket, where it stands alone ("√(-90² +",
// "= -3²"), not subtracted ("50² - 90²").
inline bool SquaresANegativeWithoutBracket(const QString& line) {
    static const QRegularExpression Unbracketed(
        QStringLiteral(R"((^|[(\[=√+×÷*/])\s*[-−]\d*\.?\d+([²³⁴⁵⁶⁷⁸⁹]|\s*\^))"));
    return Unbracketed.match(line).hasMatch();
}

// A step that divides by 0 or multiplies each side by 0, or a fraction over 0 (not an unknown over
// 0 as an equation gives it, "x/0"), where the line does not say the result is undefined: "divide
// each side by 0", "5/0", "((5)/(0 - 0))", "Check. 0/0 = 0"; not "x ÷ 0 is undefined", "Gradient =
// 0/0 = undefined" or "No solution".
inline bool ShowsADivisionByZero(const QString& line) {
    static const QRegularExpression ByZeroStep(
        QStringLiteral(R"(\b(divide|multiply)[a-z ]*\bby\s+\(?0(?![\d.,]))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression SaysUndefined(QStringLiteral(R"(undefined|no solution)"),
                                                  QRegularExpression::CaseInsensitiveOption);
    if (SaysUndefined.match(line).hasMatch()) {
        return false;
    }
    if (ByZeroStep.match(line).hasMatch()) {
        return true;
    }
    // An unknown over 0 is an equation as given ("x ÷ 0 = 2"), which the page answers.
    static const QRegularExpression GivenUnknownOverZero(QStringLiteral(R"(\(\([a-z]\)/\(0\)\))"));
    QString withoutGiven = line;
    withoutGiven.remove(GivenUnknownOverZero);
    const std::vector<Token> tokens = Tokens(withoutGiven);
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
        if (tokens[at].kind != TokenKind::Sign || tokens[at].sign != u'/') {
            continue;
        }
        // The divisor: a number, or a bracket worked out.
        std::size_t end = at + 2;
        if (tokens[at + 1].kind == TokenKind::Open) {
            int depth = 0;
            for (end = at + 1; end < tokens.size(); ++end) {
                depth += tokens[end].kind == TokenKind::Open    ? 1
                         : tokens[end].kind == TokenKind::Close ? -1
                                                                : 0;
                if (depth == 0) {
                    break;
                }
            }
            end = std::min(end + 1, tokens.size());
        }
        const std::size_t from = at + 1;
        if (tokens[from].kind == TokenKind::Number) {
            // A number with its power: "÷ 0 ^0" divides by 1.
            end = from + 1;
            if (end < tokens.size() && tokens[end].kind == TokenKind::Power) {
                ++end;
            } else if (end + 1 < tokens.size() && tokens[end].kind == TokenKind::Sign &&
                       tokens[end].sign == u'^') {
                end += 2;
            }
        }
        const std::optional<Value> divisor =
            Expression(tokens, from, end, false, false).valueOfOperand();
        if (divisor && divisor->exact && divisor->numerator == 0) {
            return true;
        }
    }
    return false;
}

// The statements of a line that work out an area (a result in a squared unit) with π, written as
// π or as a decimal of it (3.14, 3.142, 3.141593: π at the places it shows), whose area, and each
// conversion of it that follows ("= 55571.63cm² = 5.56m²"), is not the area worked with π itself
// at its places: "3.141593 × (133cm)² = 55571.64cm²" holds as shown, but π × 133² is 55571.63.
// `checked` counts the statements read.
inline std::vector<FalseStatement> AreasOffTruePi(const QString& line, int* checked = nullptr) {
    const Value pi = Approximate(std::numbers::pi_v<long double>);
    const auto writtenPi = [&pi](const Value& number, int places) {
        ShownResult shown;
        shown.value = number;
        shown.places = places;
        return places >= 2 && RoundsTo(pi, shown);
    };
    const NumberReading truePi = [&](const Value& number, int places) {
        return writtenPi(number, places) ? pi : number;
    };
    std::vector<FalseStatement> wrong;
    const QStringList parts = line.split(u'=');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const std::vector<Token> tokens = Tokens(parts[i]);
        const bool withPi = std::any_of(tokens.begin(), tokens.end(), [&](const Token& token) {
            return token.kind == TokenKind::Pi || (token.kind == TokenKind::Number && token.value &&
                                                   writtenPi(*token.value, token.places));
        });
        // The area and the conversions that follow it, each a result alone between its signs.
        std::vector<ShownResult> results;
        for (qsizetype j = i + 1; j < parts.size(); ++j) {
            const std::optional<ShownResult> result = LeadingResult(parts[j]);
            if (!result || !result->unit.contains(u'²')) {
                break;
            }
            results.push_back(*result);
            if (result->text != parts[j].trimmed()) {
                break;
            }
        }
        if (!withPi || StatesNoEquality(parts[i]) || results.empty()) {
            continue;
        }
        std::optional<Trailing> worked;
        bool holds = false;
        for (const bool percentAsHundredths : {false, true}) {
            for (const bool radians : {false, true}) {
                std::optional<Trailing> expression =
                    TrailingExpression(parts[i], percentAsHundredths, radians, truePi);
                if (!expression) {
                    continue;
                }
                worked = worked ? worked : expression;
                // Each conversion is of the area before it, in that area's unit.
                bool all = true;
                for (const ShownResult& result : results) {
                    all = all && GivesResult(*expression, result);
                    expression->units = {result.unit};
                }
                holds = holds || all;
            }
        }
        if (!worked) {
            continue;
        }
        if (checked) {
            ++*checked;
        }
        if (!holds) {
            QString statement = parts[i].trimmed();
            for (const ShownResult& result : results) {
                statement += " = " + result.text;
            }
            wrong.push_back({statement, worked->value.asLongDouble()});
        }
    }
    return wrong;
}

} // namespace quorinth::statements
