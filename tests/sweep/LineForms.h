#pragma once

// Forms of a line that a student sees to be wrong at once, which the check of its statements
// (DecimalStatements.h) does not read:
//
// - A line left open: it ends with "=" and nothing is drawn after it, neither beside it (a stacked
//   fraction, a root sign, a matrix drawn apart) nor at the start of the next row (a value drawn
//   below): "Taxable income = 3600 - 4768 =".
// - A value cut to a single's figures: a number in exponent form from 0.0001 up to 10^15, where
//   every figure could be written ("Result = 2.540271E+13"). The exponent form belongs past
//   fifteen figures, and to values under 0.0001 in their listing form ("8.1E-07"); a line that
//   names the exponent form teaches it and is passed by.
// - A function of "undefined" ("tan⁻¹(undefined) = 90°"): a word is not a number.
// - A sine, cosine or tangent stated as exactly 1 where the numbers shown give another value:
//   "Cos (0.0125) = 1". (A value or an angle stated as 0 where it is not, "tan⁻¹(8.333104E-08) =
//   0.00°", the statement check finds: a result under 0.1 keeps three figures.)
// - A written sum or difference of two numbers, named as a sum, an answer or a check, written
//   rounded: "Sum = 0.0002 + 50000 = 50000", which holds at its last place but is not the sum. A
//   sum of decimals is exact and is written with every figure it has, up to the fifteen a double
//   holds right. (A result worked on from a sum, a measure and a sum of money keep their places.)
// - A check of a sum or difference worked from another value than the answer shown: "Check
//   (-2.996) + 3 = 0.004" on a page whose answer reads "= (-3)".
// - A change of unit not written: a bare number followed by a value in a unit that differs from
//   it ("= 1536 = 1.54kg", where "1536g = 1.54kg" says what changed). A percentage that is the
//   number in hundredths changes no unit ("0.5 = 50%").
// - A variance or standard deviation that is not the one of the values listed: the row under a
//   heading "Variance" or "Standard Deviation" states a result that the values under "Random Data
//   Values." do not give at its places ("= 1.78" for 1.7854...), whatever rounded steps led to it.
// - A "×" run into what follows it: written straight before "(" ("1325.12 ×(1 + r)"), or with a
//   bracket, a root sign or a fraction drawn less than a blank after it, a blank of the text's own
//   font ("tolerance ×√N"). The room is held by the places the text routines lay out: the text's
//   start and its width up to the "×", rounded as they round it.

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "support/DrawingRecord.h"
#include "sweep/DecimalStatements.h"
#include "sweep/EveryWindow.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorinth::forms {

using statements::LeadingResult;
using statements::RoundsTo;
using statements::ShownResult;
using statements::StatesNoEquality;
using statements::TrailingExpression;

// Whether anything is drawn just right of the text, beside it: within two text heights of its
// end, overlapping its height, and not a frame that holds the text itself.
inline bool DrawsBeside(const PictureBox& surface, const DrawRecord& text) {
    const QRectF bounds = surface.itemBounds(text);
    const double reach = 2 * bounds.height();
    const QRectF beside(bounds.right(), bounds.top(), reach, bounds.height());
    for (const DrawRecord& item : surface.record()) {
        const QRectF other = surface.itemBounds(item).normalized();
        const bool frame = other.contains(bounds);
        if (&item != &text && !frame && other.right() >= beside.left() &&
            other.left() <= beside.right() && other.bottom() >= beside.top() &&
            other.top() <= beside.bottom()) {
            return true;
        }
    }
    return false;
}

// Whether a line starts with a value or a sign, as the row that holds the value of an open line
// above it does ("((1)/(6)) × ...", "= 21").
inline bool StartsWithAValue(const QString& line) {
    static const QRegularExpression Value(QStringLiteral(R"(^\s*(\(|[=+\-−×÷£$√.\d]))"));
    return Value.match(line).hasMatch();
}

// The last text of the row at the height, or none.
inline const DrawRecord* LastTextAt(const PictureBox& surface, double y) {
    const DrawRecord* last = nullptr;
    for (const DrawRecord& item : surface.record()) {
        if (item.kind == DrawKind::Text && item.from.y() == y &&
            (!last || item.from.x() >= last->from.x())) {
            last = &item;
        }
    }
    return last;
}

// The rows of a surface (as RowsReadingFractions reads them, by their heights) that end with "="
// after a text of their own, with no value after it, beside it or at the start of the next row.
inline QStringList OpenLines(const PictureBox& surface, const std::map<double, QString>& rows) {
    QStringList open;
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        const QString line = row->second.trimmed();
        if (!line.endsWith(u'=') || line.chopped(1).trimmed().isEmpty()) {
            continue;
        }
        const auto next = std::next(row);
        const bool continuedBelow = next != rows.end() && StartsWithAValue(next->second);
        const DrawRecord* last = LastTextAt(surface, row->first);
        if (!continuedBelow && last && !DrawsBeside(surface, *last)) {
            open << line;
        }
    }
    return open;
}

// The width of part of a text in the text's own font, rounded as the text routines round it.
inline double LaidOutWidth(const PictureBox& surface, const DrawRecord& text, const QString& part) {
    DrawRecord piece = text;
    piece.text = part;
    return RoundHalfEven(surface.itemBounds(piece).width());
}

// Whether an item opens a bracket, a root sign or a fraction: an arc or a line drawn, or a text
// that starts with "(" or "√".
inline bool OpensAGroup(const DrawRecord& item) {
    const QString wording = item.text.trimmed();
    return item.kind == DrawKind::Arc || item.kind == DrawKind::Line ||
           (item.kind == DrawKind::Text && (wording.startsWith(u'(') || wording.startsWith(u'√')));
}

// Whether a bracket, root sign or fraction starts between the "×" that ends at timesEnd and a
// blank after it: a text or a fraction's bar in the text's line, a bracket or a root sign in it or
// just below it, where a root sign's hook starts. A line that runs across the whole line of the
// text is a figure's (a flowchart's path behind it), and a level one below it a rule (the line
// under a written sum).
inline bool OpensWithinABlank(const PictureBox& surface, const DrawRecord& text, double timesStart,
                              double timesEnd) {
    const QRectF line = surface.itemBounds(text);
    const double room = LaidOutWidth(surface, text, QStringLiteral(" "));
    return std::any_of(surface.record().begin(), surface.record().end(), [&](const auto& item) {
        const bool drawn = item.kind != DrawKind::Text;
        const QRectF place = drawn ? ItemPlace(item) : surface.itemBounds(item);
        const bool sign = drawn && place.height() > 0;
        const QRectF reach = sign ? line.adjusted(0, 0, 0, line.height() / 2) : line;
        const bool across = item.kind == DrawKind::Line && place.top() <= line.top() &&
                            place.bottom() >= line.bottom();
        return &item != &text && OpensAGroup(item) && !across && place.left() >= timesStart &&
               place.left() < timesEnd + room && place.top() < reach.bottom() &&
               place.bottom() > reach.top();
    });
}

// The texts of a surface with a "×" run into what follows it: "×(", or a bracket, root sign or
// fraction drawn less than a blank after it.
inline QStringList TimesRunIntoTheirNext(const PictureBox& surface) {
    static const QString Times = QStringLiteral("×");
    QStringList crowded;
    for (const DrawRecord& text : surface.record()) {
        if (text.kind != DrawKind::Text) {
            continue;
        }
        bool runsOn = text.text.contains(Times + u'(');
        for (qsizetype at = text.text.indexOf(Times); !runsOn && at >= 0;
             at = text.text.indexOf(Times, at + 1)) {
            const double timesEnd =
                text.from.x() + LaidOutWidth(surface, text, text.text.left(at + 1));
            runsOn = OpensWithinABlank(surface, text, timesEnd - LaidOutWidth(surface, text, Times),
                                       timesEnd);
        }
        if (runsOn) {
            crowded << text.text;
        }
    }
    return crowded;
}

// The numbers of a line written in exponent form from 0.0001 up to 10^15, unless the line names
// the form it teaches.
inline QStringList CutExponentForms(const QString& line) {
    static const QRegularExpression Exponent(
        QStringLiteral(R"((?<![\w.])([1-9](\.\d+)?)E([+-]\d{2,})(?!\w|\.\d))"));
    static const QRegularExpression NamesTheForm(QStringLiteral("exponent form"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QStringList cut;
    if (!line.contains(u'E') || NamesTheForm.match(line).hasMatch()) {
        return cut;
    }
    QRegularExpressionMatchIterator numbers = Exponent.globalMatch(line);
    while (numbers.hasNext()) {
        const QRegularExpressionMatch number = numbers.next();
        const double value =
            number.captured(1).toDouble() * std::pow(10.0, number.captured(3).toInt());
        if (value >= 1e-4 && value < 1e15) {
            cut << number.captured();
        }
    }
    return cut;
}

// Whether the line takes a function of the word "undefined": "tan⁻¹(undefined)", "√undefined".
inline bool TakesAFunctionOfUndefined(const QString& line) {
    static const QRegularExpression OfUndefined(
        QStringLiteral(R"((\b(arc)?(sin|cos|tan)\s*(⁻¹|\^\s*[-−]1)?|√)\s*[(\[]?\s*undefined)"),
        QRegularExpression::CaseInsensitiveOption);
    return line.contains(UndefinedResult) && OfUndefined.match(line).hasMatch();
}

// Whether a part of a line works with a sine, cosine or tangent.
inline bool UsesATrigFunction(const QString& part) {
    const std::vector<statements::Token> tokens = statements::Tokens(part);
    return std::any_of(tokens.begin(), tokens.end(), [](const statements::Token& token) {
        return token.kind == statements::TokenKind::Function && !token.word.startsWith(u'a');
    });
}

// The statements of a line that state a sine, cosine or tangent as exactly 1 ("Cos (0.0125) =
// 1"; "= 1.00" gives its places, "≈ 1" says it is rounded), where the numbers shown work out to
// another value in every reading (degrees or radians). One stated as 0, or an inverse's angle
// stated as 0, is the statement check's: a result under 0.1 keeps three figures.
inline QStringList InexactStatedAsOne(const QString& line) {
    static const QRegularExpression One(QStringLiteral(R"(^\s*[-−]?1(?![\d.]))"));
    QStringList found;
    const QStringList parts = line.split(u'=');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (StatesNoEquality(parts[i]) || !One.match(parts[i + 1]).hasMatch()) {
            continue;
        }
        const std::optional<ShownResult> result = LeadingResult(parts[i + 1]);
        if (!result || result->places > 0 || std::fabs(result->value.asLongDouble()) != 1 ||
            !UsesATrigFunction(parts[i])) {
            continue;
        }
        bool read = false;
        bool holds = false;
        for (const bool percent : {false, true}) {
            for (const bool radians : {false, true}) {
                if (const auto expression = TrailingExpression(parts[i], percent, radians)) {
                    read = true;
                    holds = holds || std::fabs(expression->value.asLongDouble() -
                                               result->value.asLongDouble()) <= 1e-12L;
                }
            }
        }
        if (read && !holds) {
            found << parts[i].trimmed() + " = " + result->text;
        }
    }
    return found;
}

// The operands of a written sum or difference: the numbers after the last word of a part, each
// with its sign, joined by "+" and "-" ("23.60 - 13.50", "(-5) + +63.20": a value's own "+" as
// the directed numbers write it). None when the part is not only that, or a number names a
// percentage or a unit other than the result's.
inline std::optional<std::vector<statements::Value>> SumOperands(const QString& part,
                                                                 const QString& resultUnit) {
    using statements::TokenKind;
    const std::vector<statements::Token> tokens = statements::Tokens(part);
    std::size_t at = tokens.size();
    while (at > 0 && tokens[at - 1].kind != TokenKind::Word) {
        --at;
    }
    std::vector<statements::Value> operands;
    int sign = 1;
    bool expectOperand = true;
    // Only a value's own "+" may stand first: a "-" first is an operand drawn apart.
    if (at < tokens.size() && tokens[at].kind == TokenKind::Sign && tokens[at].sign != u'+') {
        return std::nullopt;
    }
    const auto isNumber = [&](std::size_t index) {
        const statements::Token& token = tokens[index];
        return token.kind == TokenKind::Number && token.value && !token.percent &&
               (token.unit.isEmpty() || token.unit == resultUnit);
    };
    for (; at < tokens.size(); ++at) {
        const statements::Token& token = tokens[at];
        const bool bracketedNegative = token.kind == TokenKind::Open && at + 3 < tokens.size() &&
                                       tokens[at + 1].kind == TokenKind::Sign &&
                                       tokens[at + 1].sign == u'-' && isNumber(at + 2) &&
                                       tokens[at + 3].kind == TokenKind::Close;
        if (token.kind == TokenKind::Sign && (token.sign == u'+' || token.sign == u'-')) {
            sign = expectOperand ? sign : 1;
            sign *= token.sign == u'-' ? -1 : 1;
            expectOperand = true;
        } else if (expectOperand && (isNumber(at) || bracketedNegative)) {
            const std::size_t number = bracketedNegative ? at + 2 : at;
            operands.push_back(statements::Times(
                statements::Exact(bracketedNegative ? -sign : sign, 1), *tokens[number].value));
            at += bracketedNegative ? 3 : 0;
            sign = 1;
            expectOperand = false;
        } else {
            return std::nullopt;
        }
    }
    if (expectOperand || operands.size() < 2) {
        return std::nullopt;
    }
    return operands;
}

// The significant figures of an exact decimal value (trailing zeros not counted), or none where it
// has no decimal of fewer than forty places.
inline std::optional<int> FiguresOfDecimal(const statements::Value& value) {
    constexpr int MostPlaces = 40;
    statements::Whole scaled = value.numerator < 0 ? -value.numerator : value.numerator;
    for (int places = 0; scaled % value.denominator != 0; ++places) {
        if (places == MostPlaces || !statements::Multiply(scaled, 10, scaled)) {
            return std::nullopt;
        }
    }
    statements::Whole digits = scaled / value.denominator;
    while (digits != 0 && digits % 10 == 0) {
        digits /= 10;
    }
    int figures = 0;
    for (; digits != 0; digits /= 10) {
        ++figures;
    }
    return figures;
}

// The statements of a line that write a sum or difference of two shown numbers without a unit,
// which the line names as a sum, an answer or a check, other than exactly, where the exact value
// has no more than the fifteen figures a double holds right: "Sum = 0.0002 + 50000 = 50000". A
// sum of money and a statement with "≈" are passed by.
inline QStringList InexactWrittenSums(const QString& line) {
    constexpr int DoubleFigures = 15;
    static const QRegularExpression Named(QStringLiteral(R"(\b(Sum|Answer|Check)\b)"));
    QStringList found;
    if (line.contains(u'£') || line.contains(u'$')) {
        return found;
    }
    const QStringList parts = line.split(u'=');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (!Named.match(parts.mid(0, i + 1).join(u'=')).hasMatch()) {
            continue;
        }
        QString resultPart = parts[i + 1].trimmed();
        if (resultPart.startsWith(u'+')) {
            resultPart.remove(0, 1); // a value's own sign, as the directed numbers write it
        }
        const std::optional<ShownResult> result = LeadingResult(resultPart);
        if (StatesNoEquality(parts[i]) || !result) {
            continue;
        }
        const std::optional<std::vector<statements::Value>> operands =
            SumOperands(parts[i], result->unit);
        if (!operands || operands->size() != 2 || !result->unit.isEmpty()) {
            continue;
        }
        statements::Value sum = statements::Exact(0, 1);
        for (const statements::Value& operand : *operands) {
            sum = statements::Add(sum, operand, 1);
        }
        const std::optional<int> figures = sum.exact ? FiguresOfDecimal(sum) : std::nullopt;
        if (figures && *figures <= DoubleFigures && !statements::SameValue(sum, result->value)) {
            found << parts[i].trimmed() + " = " + result->text;
        }
    }
    return found;
}

// The check rows of a sum or difference ("Check   10.10 + 13.50 = 23.60", or "≈" where the answer
// is shown rounded) whose first number is no result the other rows show: the check is worked from
// another value than the answer shown.
inline QStringList ChecksNotFromTheAnswer(const std::map<double, QString>& rows) {
    static const QRegularExpression Check(QStringLiteral(
        R"(Check\.?\s+(\(\s*[-−][\d.]+(E[+-]\d+)?\s*\)|[-−]?[\d.]*\d(E[+-]\d+)?)\s*[+\-−][^=≈]*[=≈])"));
    QStringList found;
    for (const auto& [y, line] : rows) {
        const QRegularExpressionMatch check = Check.match(line);
        if (!check.hasMatch()) {
            continue;
        }
        const std::optional<ShownResult> checked = LeadingResult(check.captured(1));
        bool shown = false;
        for (const auto& [otherY, other] : rows) {
            const QStringList parts = other.split(QRegularExpression(QStringLiteral("[=≈]")));
            for (qsizetype i = 1; otherY != y && i < parts.size() && checked && !shown; ++i) {
                const std::optional<ShownResult> result = LeadingResult(parts[i]);
                shown = result && result->text == checked->text;
            }
        }
        if (!shown) {
            found << line.trimmed();
        }
    }
    return found;
}

// The steps of a line from a bare number to a value in a unit it does not name, where the value
// differs from the number: "1536 = 1.54kg", "0.0167 = 1mins"; not "1536g = 1.54kg", "70.96 =
// 70.96R" or "0.5 = 50%", nor "3027.72 = 55.02cm", the number under a root sign that a page draws
// as lines and not as text.
inline QStringList UnitChangesUnwritten(const QString& line) {
    static const QRegularExpression BareNumber(
        QStringLiteral(R"(^\s*(\(\s*[-−][\d.]+(E[+-]\d+)?\s*\)|[-−]?[\d.]*\d(E[+-]\d+)?)\s*$)"));
    QStringList found;
    const QStringList parts = line.split(u'=');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (!BareNumber.match(parts[i]).hasMatch() || StatesNoEquality(parts[i])) {
            continue;
        }
        const std::optional<ShownResult> number = LeadingResult(parts[i]);
        const std::optional<ShownResult> result = LeadingResult(parts[i + 1]);
        if (!number || !result || result->unit.isEmpty()) {
            continue;
        }
        const bool sameValue = RoundsTo(number->value, *result);
        const bool hundredths =
            result->unit == u"%" &&
            RoundsTo(statements::Times(number->value, statements::Exact(100, 1)), *result);
        const long double radicand = number->value.asLongDouble();
        const bool root =
            radicand >= 0 && RoundsTo(statements::Approximate(std::sqrt(radicand)), *result);
        if (!sameValue && !hundredths && !root) {
            found << parts[i].trimmed() + " = " + result->text;
        }
    }
    return found;
}

// The values a surface lists under its heading "Random Data Values.": the texts below it that are
// one number each and not bold, within 60 units of it (three rows of 12 at a page's stretch of
// 1.28, and a gap below the heading).
inline std::vector<statements::Value> ValuesListed(const PictureBox& surface) {
    const auto heading =
        std::find_if(surface.record().begin(), surface.record().end(), [](const DrawRecord& item) {
            return item.kind == DrawKind::Text && item.text.trimmed() == u"Random Data Values.";
        });
    std::vector<statements::Value> values;
    if (heading == surface.record().end()) {
        return values;
    }
    const double top = heading->from.y();
    constexpr double ListingDepth = 60;
    const double bottom = top + ListingDepth;
    for (const DrawRecord& item : surface.record()) {
        if (item.kind != DrawKind::Text || item.bold || item.from.y() <= top ||
            item.from.y() > bottom) {
            continue;
        }
        const std::optional<ShownResult> number = LeadingResult(item.text);
        if (number && number->unit.isEmpty() && number->text == item.text.trimmed()) {
            values.push_back(number->value);
        }
    }
    return values;
}

// The population variance of the values: the mean of their squares less the square of their mean.
inline statements::Value VarianceOf(const std::vector<statements::Value>& values) {
    statements::Value sum = statements::Exact(0, 1);
    statements::Value squares = statements::Exact(0, 1);
    for (const statements::Value& value : values) {
        sum = statements::Add(sum, value, 1);
        squares = statements::Add(squares, statements::Times(value, value), 1);
    }
    const statements::Value count = statements::Exact(statements::Whole(values.size()), 1);
    const statements::Value mean = *statements::Divide(sum, count);
    return statements::Add(*statements::Divide(squares, count), statements::Times(mean, mean), -1);
}

// The square root of a value: exact where it is the square of a fraction (4.5 for 20.25).
inline statements::Value RootOf(const statements::Value& value) {
    const auto wholeRoot = [](statements::Whole n) -> std::optional<statements::Whole> {
        const auto root = statements::Whole(std::llround(std::sqrt(static_cast<long double>(n))));
        return root * root == n ? std::optional(root) : std::nullopt;
    };
    if (value.exact && value.numerator >= 0) {
        const auto numerator = wholeRoot(value.numerator);
        const auto denominator = wholeRoot(value.denominator);
        if (numerator && denominator) {
            return statements::Exact(*numerator, *denominator);
        }
    }
    return statements::Approximate(std::sqrt(value.asLongDouble()));
}

// The rows of the surfaces under a heading "Variance" or "Standard Deviation" (with its step
// number and full stop, "6. Variance") whose result, the number after the row's last "=" or "≈",
// is not the variance or standard deviation of the values a surface lists at its places: the row
// and what is wrong with it. The first row below the heading, before the next such heading, that
// ends in a number is its result.
inline std::vector<std::pair<QString, std::string>>
SpreadsOffTheValuesListed(std::initializer_list<const PictureBox*> surfaces) {
    std::vector<std::pair<QString, std::string>> faults;
    std::vector<statements::Value> values;
    for (const PictureBox* surface : surfaces) {
        if (values.size() < 2) {
            values = ValuesListed(*surface);
        }
    }
    if (values.size() < 2) {
        return faults;
    }
    const statements::Value variance = VarianceOf(values);
    static const QRegularExpression Heading(
        QStringLiteral(R"(^(\d+\.\s*)?(Variance|Standard Deviation)\.?$)"));
    for (const PictureBox* surface : surfaces) {
        const std::map<double, QString> rows = RowsReadingFractions(*surface);
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            const QRegularExpressionMatch heading = Heading.match(row->second.trimmed());
            if (!heading.hasMatch()) {
                continue;
            }
            const bool ofVariance = heading.captured(2) == u"Variance";
            static const QRegularExpression Sign(QStringLiteral("[=≈]"));
            for (auto below = std::next(row);
                 below != rows.end() && !Heading.match(below->second.trimmed()).hasMatch();
                 ++below) {
                const std::optional<ShownResult> shown =
                    below->second.contains(Sign) ? LeadingResult(below->second.section(Sign, -1))
                                                 : std::nullopt;
                if (!shown) {
                    continue;
                }
                const statements::Value truth = ofVariance ? variance : RootOf(variance);
                if (!RoundsTo(truth, *shown)) {
                    faults.emplace_back(
                        below->second,
                        "states the " + heading.captured(2).toLower().toStdString() + " " +
                            shown->text.toStdString() + ", where the values listed give " +
                            std::to_string(static_cast<double>(truth.asLongDouble())));
                }
                break;
            }
        }
    }
    return faults;
}

// Every fault of form on a surface whose rows read as given (RowsReadingFractions): the line and
// what is wrong with it.
inline std::vector<std::pair<QString, std::string>>
FaultsOfForm(const PictureBox& surface, const std::map<double, QString>& rows) {
    std::vector<std::pair<QString, std::string>> faults;
    for (const QString& line : OpenLines(surface, rows)) {
        faults.emplace_back(line, "is left open: it ends with \"=\" and no value");
    }
    for (const QString& line : statements::JoiningStatementsBelow(LinesOf(rows))) {
        for (const QString& statement : InexactWrittenSums(line)) {
            faults.emplace_back(line, "writes " + statement.toStdString() +
                                          " rounded, where the sum is exact");
        }
    }
    for (const QString& line : ChecksNotFromTheAnswer(rows)) {
        faults.emplace_back(line, "checks the sum from another value than the answer shown");
    }
    for (const auto& [y, line] : rows) {
        for (const QString& number : CutExponentForms(line)) {
            faults.emplace_back(line, "writes " + number.toStdString() +
                                          " in exponent form, where every figure fits");
        }
        if (TakesAFunctionOfUndefined(line)) {
            faults.emplace_back(line, "takes a function of \"undefined\"");
        }
        for (const QString& statement : InexactStatedAsOne(line)) {
            faults.emplace_back(line, "states " + statement.toStdString() +
                                          " as exact, where the numbers shown give another value");
        }
        for (const QString& step : UnitChangesUnwritten(line)) {
            faults.emplace_back(line, "changes unit in " + step.toStdString() +
                                          " without writing the unit it changes from");
        }
    }
    for (const QString& text : TimesRunIntoTheirNext(surface)) {
        faults.emplace_back(text, "runs \"×\" into the bracket, root sign or fraction after it, "
                                  "less than a blank's width away");
    }
    return faults;
}

} // namespace quorinth::forms
