#pragma once

// Reads the stacked fractions of a page as a student checks them by hand: every fraction line
// equals in value the line before it, or follows from it by the operation it shows, worked in
// exact rational arithmetic from the numbers the lines show.
//
// The rows are a picture's texts, a stacked fraction found as EveryWindow.h finds it and read as
// "((numerator)/(denominator))", its numerator and denominator whole expressions ("((2 × 1)/(5 ×
// 8))"), in the row of the text beside it (RowOfFraction); texts far apart on a row (a value
// listed beside the working) are lines of their own. A whole number standing before a proper
// fraction, after a word, an "=" or nothing, is a mixed number ("= 2 ((1)/(4))" is 2¼); after a
// sign it is an operand ("× 5 ((16)/(40))" is not). Measures in units are DecimalStatements.h's.
//
// A row goes on from the one before when it starts with "=", or with a label ending in a full stop
// ("Step 2. = ((2 × 1)/(5 × 8))"): what follows that "=" must equal the last value of the nearest
// row above that starts no further right (but for a fraction's indent) and states one, an
// expression of a fraction or an operation after any words ("n2 = n2 × 5 ((16)/(40)) + ((5)/(40))"
// states 21/40). Where a stacked fraction stands in the row above or in the rows its chain went on
// from, that row is the nearest above that states a value ("= .4" under "= 2 ÷ 5" under
// "((2)/(5))"); elsewhere it is the row just above in the same column, and only where that row
// states a value and no row between runs across where it starts (a figure's number under the
// working, below its result), so that a link never passes over a row. Fractions rewritten under
// fractions in line with them, without an "=", equal them ("((16)/(40)) + ((5)/(40))" under
// "((2)/(5)) + ((1)/(8))"), and so does an expression or number alone under another one that
// starts where it starts (the order of operations worked a step at a time). A fraction or
// expression must be equal; a number alone is the value rounded, a half away from zero, to the
// places it shows ("= 33.33%" after "(1 ÷ 3) × 100"). Within a row, "A = B" is read where B holds
// a fraction ("((6)/(4)) = 1 ((1)/(2))"); a number alone after "=" is DecimalStatements.h's to
// read.
//
// A row that starts with "≈" goes on from the row above as an approximation, unchecked. The rows
// that go on from one another are a worked sequence: where its last row ends in a number alone,
// that number is the true value of the sequence's first expression at the places it shows, however
// the rows between approximate it (a quotient carried rounded, "≈ 32.67 × 7", gives 308.69 where
// the first expression is 308.67). Any other "≈" is never read.

#include "sweep/DecimalStatements.h"
#include "sweep/EveryWindow.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace quorinth::statements {

// A text of a line, a stacked fraction read as one: where it starts and ends, and what it reads.
struct PlacedText {
    double x = 0;
    QString text;
    double right = 0;
    double y = 0; // the height of its row
};
// A line of a picture: texts of one row, left to right.
using PlacedRow = std::vector<PlacedText>;

// The row a stacked fraction stands in: that of the text nearest its bar among those between its
// numerator and its denominator, before it or after it ("+" after the first operand), one of the
// fraction's own size before any other ("n1 = n1 × 8" in a smaller size before "((16)/(40)) +");
// the denominator's row where there is none.
inline double RowOfFraction(const StackedFraction& fraction,
                            const std::vector<const DrawRecord*>& texts,
                            const std::set<const DrawRecord*>& stacked) {
    double rowY = fraction.denominator->from.y();
    std::optional<std::pair<bool, double>> nearest; // (another size, distance)
    for (const DrawRecord* text : texts) {
        if (stacked.contains(text) || text->from.y() <= fraction.numerator->from.y() ||
            text->from.y() >= fraction.denominator->from.y()) {
            continue;
        }
        const std::pair<bool, double> rank{text->fontSize != fraction.denominator->fontSize,
                                           std::abs(text->from.x() - fraction.bar.x())};
        if (!nearest || rank < *nearest) {
            nearest = rank;
            rowY = text->from.y();
        }
    }
    return rowY;
}

// The text a whole number printed smaller and raised just after it is a power of ("tan" and its
// raised "-1", "7" and its raised "(-3)"), or null. A smaller number above a row further from its
// texts (the numerator of a pie beside a fraction) is a row of its own.
inline const DrawRecord* RaisedAfter(const DrawRecord& raised,
                                     const std::vector<const DrawRecord*>& texts,
                                     const PictureBox& picture) {
    static const QRegularExpression WholeNumber(QStringLiteral(R"(^(\(?[-−])?\d+\)?$)"));
    constexpr double RaisedAtMost = 15;
    constexpr double Adjoining = 3;
    if (!WholeNumber.match(raised.text).hasMatch()) {
        return nullptr;
    }
    for (const DrawRecord* base : texts) {
        const double below = base->from.y() - raised.from.y();
        if (base->fontSize > raised.fontSize && below > 0 && below <= RaisedAtMost &&
            std::abs(picture.itemBounds(*base).right() - raised.from.x()) <= Adjoining) {
            return base;
        }
    }
    return nullptr;
}

// The rows of a picture, each text of a row with the x where it starts, a raised power read as
// "^n" (RaisedAfter) and a stacked fraction as "((numerator)/(denominator))" in its row
// (RowOfFraction).
inline std::vector<PlacedRow> PlacedRowsReadingFractions(const PictureBox& picture) {
    std::vector<const DrawRecord*> texts;
    for (const DrawRecord& item : picture.record()) {
        if (item.kind == DrawKind::Text) {
            texts.push_back(&item);
        }
    }
    std::vector<StackedFraction> fractions;
    std::set<const DrawRecord*> stacked;
    for (const DrawRecord& item : picture.record()) {
        if (item.kind == DrawKind::Line && item.from.y() == item.to.y() &&
            item.to.x() > item.from.x()) {
            if (const std::optional<StackedFraction> fraction = FractionOn(item, texts)) {
                fractions.push_back(*fraction);
                stacked.insert(fraction->numerator);
                stacked.insert(fraction->denominator);
            }
        }
    }
    const auto right = [&picture](const DrawRecord* text) {
        return picture.itemBounds(*text).right();
    };
    std::map<double, PlacedRow> rows;
    for (const DrawRecord* text : texts) {
        if (stacked.contains(text)) {
            continue;
        }
        if (const DrawRecord* base = RaisedAfter(*text, texts, picture)) {
            rows[base->from.y()].push_back({text->from.x(), "^" + text->text, right(text)});
        } else {
            rows[text->from.y()].push_back({text->from.x(), text->text, right(text)});
        }
    }
    for (const StackedFraction& fraction : fractions) {
        rows[RowOfFraction(fraction, texts, stacked)].push_back(
            {fraction.bar.x(),
             "((" + fraction.numerator->text + ")/(" + fraction.denominator->text + "))",
             std::max(right(fraction.numerator), right(fraction.denominator))});
    }
    // A row's texts far apart are lines of their own: a value listed beside the working.
    constexpr double Apart = 40;
    std::vector<PlacedRow> placed;
    for (auto& [y, items] : rows) {
        std::stable_sort(items.begin(), items.end(),
                         [](const PlacedText& a, const PlacedText& b) { return a.x < b.x; });
        for (const PlacedText& item : items) {
            if (placed.empty() || &item == &items.front() ||
                item.x - placed.back().back().right > Apart) {
                placed.emplace_back();
            }
            placed.back().push_back(item);
            placed.back().back().y = y;
        }
    }
    return placed;
}

// The texts of a row from the one at `from`, joined with a blank.
inline QString Joined(const PlacedRow& row, std::size_t from = 0) {
    QStringList texts;
    for (std::size_t at = from; at < row.size(); ++at) {
        texts << row[at].text;
    }
    return texts.join(' ');
}

inline bool HoldsStackedFraction(const QString& text) {
    static const QRegularExpression Stacked(QStringLiteral(R"(\(\(.*\)/\(.*\)\))"));
    return Stacked.match(text).hasMatch();
}

// Where the bracket opened at `open` closes, or -1.
inline qsizetype ClosingBracket(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype at = open; at < text.size(); ++at) {
        depth += text[at] == u'(' ? 1 : text[at] == u')' ? -1 : 0;
        if (depth == 0) {
            return at;
        }
    }
    return -1;
}

// The value of a whole text, when it is one expression (or one number). Measures in units are
// DecimalStatements.h's to read, with their changes of unit ("((1.5km)/(13cm)) × 100").
inline std::optional<Value> WholeValue(const QString& text, bool* operates = nullptr) {
    const std::vector<Token> tokens = Tokens(text);
    const bool measures = std::any_of(tokens.begin(), tokens.end(), [](const Token& token) {
        return !token.unit.isEmpty() && token.unit != u"%" && token.unit != u"°";
    });
    if (tokens.empty() || measures) {
        return std::nullopt;
    }
    if (operates) {
        *operates = std::any_of(tokens.begin(), tokens.end(), [](const Token& token) {
            return token.kind == TokenKind::Sign || token.kind == TokenKind::Power ||
                   token.kind == TokenKind::Root || token.kind == TokenKind::Function;
        });
    }
    return Expression(tokens, 0, tokens.size(), false, false).valueOfOperand();
}

// The text with each mixed number "w ((n)/(d))" written as the sum "(w + ((n)/(d)))".
inline QString ReadingMixedNumbers(QString text) {
    static const QRegularExpression Whole(QStringLiteral(R"((\d+)\s+\(\()"));
    qsizetype from = 0;
    for (QRegularExpressionMatch match = Whole.match(text, from); match.hasMatch();
         match = Whole.match(text, from)) {
        const qsizetype start = match.capturedStart(1);
        const qsizetype open = match.capturedEnd() - 2;
        from = match.capturedEnd();
        qsizetype before = start - 1;
        while (before >= 0 && text[before].isSpace()) {
            --before;
        }
        const bool standsAlone =
            before < 0 || text[before] == u'=' ||
            (text[before].isLetter() && start > 0 && text[start - 1].isSpace());
        const qsizetype close = ClosingBracket(text, open);
        if (!standsAlone || close < 0) {
            continue;
        }
        const std::optional<Value> fraction = WholeValue(text.mid(open, close - open + 1));
        if (!fraction || !fraction->exact || fraction->numerator < 0 ||
            fraction->numerator >= fraction->denominator) {
            continue;
        }
        text.insert(close + 1, u')');
        text.replace(start, match.capturedLength(1), "(" + match.captured(1) + " +");
        from = close + 4;
    }
    return text;
}

// A value a part of a row states, and whether it is more than a number alone.
struct Stated {
    Value value;
    bool operates = false;
    QString text; // what was read
};

// Whether a reading may start at `from`: at the start, or after words ("Check. 5 ÷ 4"), not
// inside a number or word, nor after a sign or a number, whose expression it would cut short
// ("((a)/(2)) × 2" does not end in 2).
inline bool StartsAReading(const QString& text, qsizetype from) {
    if (from > 0 && !text[from - 1].isSpace() && text[from] != u'(') {
        return false;
    }
    qsizetype before = from - 1;
    while (before >= 0 && text[before].isSpace()) {
        --before;
    }
    return before < 0 || text[before].isLetter() || QStringLiteral(".:,=").contains(text[before]);
}

// The expression a part ends with, after any words: its longest ending that reads whole.
inline std::optional<Stated> EndingValue(const QString& part) {
    const QString text = ReadingMixedNumbers(part);
    for (qsizetype from = 0; from < text.size(); ++from) {
        if (!StartsAReading(text, from)) {
            continue;
        }
        Stated stated;
        if (const std::optional<Value> value = WholeValue(text.mid(from), &stated.operates)) {
            stated.value = *value;
            stated.text = text.mid(from);
            return stated;
        }
    }
    return std::nullopt;
}

// The expression a part starts with, up to any words after it.
inline std::optional<Stated> StartingValue(const QString& part) {
    const QString text = ReadingMixedNumbers(part);
    for (qsizetype to = text.size(); to > 0; --to) {
        const QString rest = text.mid(to).trimmed();
        if (to < text.size() && (!text[to].isSpace() || rest.isEmpty() || !rest[0].isLetter())) {
            continue;
        }
        Stated stated;
        if (const std::optional<Value> value = WholeValue(text.left(to), &stated.operates)) {
            stated.value = *value;
            stated.text = text.left(to);
            return stated;
        }
    }
    return std::nullopt;
}

// The numerator and denominator of a text that is one stacked fraction.
inline std::optional<std::pair<QString, QString>> FractionParts(const QString& text) {
    const QString fraction = text.trimmed();
    if (!fraction.startsWith(QStringLiteral("((")) ||
        ClosingBracket(fraction, 0) != fraction.size() - 1) {
        return std::nullopt;
    }
    const qsizetype numeratorEnd = ClosingBracket(fraction, 1);
    if (numeratorEnd < 0 || fraction.mid(numeratorEnd + 1, 2) != QStringLiteral("/(")) {
        return std::nullopt;
    }
    return std::pair{fraction.mid(2, numeratorEnd - 2),
                     fraction.mid(numeratorEnd + 3, fraction.size() - numeratorEnd - 5)};
}

// Whether a number is a root of the value, its sign drawn as lines and not as text ("= 7.60" under
// "= 57.83", "= 4" under 64 with a cube root's sign).
inline bool ReadsAsRootOf(const Value& value, const ShownResult& number) {
    constexpr int HighestRoot = 12;
    const long double radicand = value.asLongDouble();
    for (int degree = 2; radicand >= 0 && degree <= HighestRoot; ++degree) {
        if (RoundsTo(Approximate(std::pow(radicand, 1.0L / degree)), number)) {
            return true;
        }
    }
    return false;
}

// Whether the part that follows an "=" states the value before it: exactly, as a number rounded
// to the places it shows, or as a fraction whose numerator and denominator are those of the
// fraction before it, each worked and rounded to the places it shows ("((81 × 25)/(32768 ÷
// 0.00462962963)) = ((2025)/(7077888))").
inline bool StatesValue(const Stated& before, const QString& part) {
    if (const std::optional<ShownResult> number = LeadingResult(part)) {
        return RoundsTo(before.value, *number) || ReadsAsRootOf(before.value, *number);
    }
    const std::optional<Stated> stated = StartingValue(part);
    if (!stated || SameValue(before.value, stated->value)) {
        return true;
    }
    const auto worked = FractionParts(before.text);
    const auto shown = FractionParts(stated->text);
    if (!worked || !shown) {
        return false;
    }
    const std::optional<Value> numerator = WholeValue(worked->first);
    const std::optional<Value> denominator = WholeValue(worked->second);
    const std::optional<ShownResult> shownNumerator = LeadingResult(shown->first);
    const std::optional<ShownResult> shownDenominator = LeadingResult(shown->second);
    return numerator && denominator && shownNumerator && shownDenominator &&
           RoundsTo(*numerator, *shownNumerator) && RoundsTo(*denominator, *shownDenominator);
}

// A label before the "=" that goes on from the row above: nothing, or words ending in a full stop
// ("Step 2.").
inline bool GoesOn(const QString& first) {
    const QString label = first.trimmed();
    if (label.isEmpty()) {
        return true;
    }
    const std::optional<Stated> stated = EndingValue(label);
    return label.endsWith(u'.') && !(stated && stated->operates);
}

// A part before a sign that states no equality: "≈", "<", ">", "!=".
inline bool StatesApproximation(const QString& part) {
    return part.endsWith(u'≈') || part.endsWith(u'<') || part.endsWith(u'>') || part.endsWith(u'!');
}

// The first text of a row from which the rest of the row, without an "=", reads whole as an
// expression of a fraction or an operation: where the value it states alone starts.
inline std::optional<std::size_t> ValueStart(const PlacedRow& row) {
    // A function's bracket is its argument, not the value of the row ("tan ^-1 ( ((4)/(7)) )").
    static const QRegularExpression Function(
        QStringLiteral(R"((sin|cos|tan|arcsin|arccos|arctan)\s*(\^\s*[-−]?1|⁻¹)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    for (std::size_t from = 0; from < row.size(); ++from) {
        const QString rest = Joined(row, from);
        if (Function.match(Joined(row).chopped(rest.size())).hasMatch()) {
            continue;
        }
        bool operates = false;
        if (!rest.contains(u'=') && WholeValue(ReadingMixedNumbers(rest), &operates) && operates) {
            return from;
        }
    }
    return std::nullopt;
}

// How far right of where it is printed a fraction without a label starts its bar: a text height
// and a little more.
constexpr double FractionIndent = 20;

// What is wrong with a line: it does not follow from the line before, or it is the last line of a
// worked sequence and not the true value of the sequence's first expression at its places.
enum class LineFault { DoesNotFollow, NotTrueAtItsPlaces };

// A line that does not follow from the one before, or a statement within it that does not hold.
struct FalseFractionLine {
    QString line;
    QString statement;
    long double worked = 0; // the value before it, or the first expression's
    LineFault fault = LineFault::DoesNotFollow;
};

// The first value a row works out: the first part, after any words, that is an expression.
inline std::optional<Stated> FirstExpression(const QStringList& parts) {
    for (const QString& part : parts) {
        if (const std::optional<Stated> stated = EndingValue(part); stated && stated->operates) {
            return stated;
        }
    }
    return std::nullopt;
}

// How many operations a text shows: signs (not the sign of a negative number), powers, roots and
// functions.
inline int Operations(const QString& text) {
    const std::vector<Token> tokens = Tokens(text);
    int operations = 0;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        const bool negative = token.kind == TokenKind::Sign && token.sign == u'-' &&
                              (at == 0 || tokens[at - 1].kind == TokenKind::Open);
        operations +=
            !negative && (token.kind == TokenKind::Sign || token.kind == TokenKind::Power ||
                          token.kind == TokenKind::Root || token.kind == TokenKind::Function);
    }
    return operations;
}

// The first part after an "=" that is a number alone: the value a row states in the unit it
// works in ("106068.93cm" of "= 106068.93cm = 1.06km"), or the last part where none is.
inline QString FirstNumberAlone(const QStringList& parts) {
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (LeadingResult(parts[i])) {
            return parts[i];
        }
    }
    return parts.back();
}

// A row that starts with "≈": it goes on from the row above as an approximation.
inline bool StartsApproximated(const QString& text) {
    return text.trimmed().startsWith(u'≈');
}

inline std::vector<FalseFractionLine> FalseFractionLines(const std::vector<PlacedRow>& rows,
                                                         int* checked = nullptr) {
    // The rows above that state a value: where they start and where their value alone starts,
    // their last value, whether they hold a fraction or go on from one that does, whether the row
    // is an expression alone (no "="), and the worked sequence they belong to.
    struct Above {
        double x;
        std::optional<double> valueX;
        Stated stated;
        bool readsFractions;
        bool expressionAlone;
        bool wholePart; // its value is the whole part after its last "=", not an ending of it
        std::size_t sequence;
    };
    // A worked sequence: the value of its first expression, its last row and the part that ends
    // it, how many rows it has and whether a row of it was found not to follow.
    struct Sequence {
        Stated first;
        QString lastLine;
        QString lastPart;
        int rows = 1;
        bool anyWrong = false;
        bool readsFractions = false;
    };
    // Every row read, in order: where it starts, where its value starts after a "≈" before it,
    // the row above it states, if any, and where it ends.
    struct ReadRow {
        double x;
        double startX;
        std::optional<std::size_t> above;
        double right;
    };
    std::vector<Above> above;
    std::vector<Sequence> sequences;
    std::vector<ReadRow> read;
    std::vector<FalseFractionLine> wrong;
    const auto check = [&](const QString& line, const Stated& before, const QString& part,
                           const QString& sign) {
        if (checked) {
            ++*checked;
        }
        if (!StatesValue(before, part)) {
            wrong.push_back({line, sign + part.trimmed(), before.value.asLongDouble()});
            return false;
        }
        return true;
    };
    for (const PlacedRow& row : rows) {
        const QString text = Joined(row);
        const QStringList parts = text.split(u'=');
        bool readsFractions = HoldsStackedFraction(text);
        const bool approximated = StartsApproximated(text);
        const bool goesOn = parts.size() > 1 && GoesOn(parts[0]) &&
                            !StatesApproximation(parts[0]) && !parts[1].trimmed().isEmpty();
        const std::optional<std::size_t> valueStart = ValueStart(row);
        const std::optional<double> valueX =
            valueStart ? std::optional<double>(row[*valueStart].x) : std::nullopt;
        // A row of an expression or a number alone, without "=" (after a "≈" it starts with).
        const QString alone = approximated ? text.trimmed().mid(1) : text;
        std::optional<Stated> expressionAlone;
        if (parts.size() == 1) {
            Stated stated;
            if (const std::optional<Value> value =
                    WholeValue(ReadingMixedNumbers(alone), &stated.operates)) {
                stated.value = *value;
                stated.text = alone;
                expressionAlone = stated;
            }
        }
        // The row just above whose value starts where this one's starts (after a "≈"), where it
        // states a value as a whole; a row between that runs across that start ends the column.
        const double startX = approximated && row.size() > 1 ? row[1].x : row.front().x;
        const auto inColumn = [&](const ReadRow& r) { return std::abs(r.startX - startX) <= 1; };
        const auto prior = std::find_if(read.rbegin(), read.rend(), [&](const ReadRow& r) {
            return inColumn(r) || (r.x < startX && r.right > startX);
        });
        const Above* columnAbove = prior != read.rend() && inColumn(*prior) && prior->above &&
                                           above[*prior->above].wholePart
                                       ? &above[*prior->above]
                                       : nullptr;
        std::optional<std::size_t> sequence;
        bool follows = true;
        if (goesOn) {
            const auto before = std::find_if(above.rbegin(), above.rend(), [&](const Above& a) {
                return a.x <= row.front().x + FractionIndent;
            });
            if (before != above.rend() && before->readsFractions) {
                follows = check(text, before->stated, parts[1], "= ");
                readsFractions = true;
                sequence = before->sequence;
            } else if (columnAbove && parts[0].trimmed().isEmpty()) {
                // Without a fraction, only a row that starts with "=" goes on: "C. = 3 parts" under
                // "B. = 4 parts" is a list. A number alone is the value before it at its places; an
                // expression may carry an intermediate rounded to the figures the next row needs
                // ("= 0.707 × 2.675" under "= Sin(45) × 2.675"), which the last row answers for.
                if (LeadingResult(parts[1])) {
                    follows = check(text, columnAbove->stated, parts[1], "= ");
                }
                sequence = columnAbove->sequence;
            }
        } else if (approximated && columnAbove) {
            sequence = columnAbove->sequence;
        } else if (readsFractions && valueX) {
            // Fractions rewritten under the ones above, in line with them: "((16)/(40)) +
            // ((5)/(40))" under "((2)/(5)) + ((1)/(8))".
            const auto before = std::find_if(above.rbegin(), above.rend(), [&](const Above& a) {
                return a.valueX && std::abs(*a.valueX - *valueX) <= 1;
            });
            if (before != above.rend() && before->readsFractions) {
                follows = check(text, before->stated, Joined(row, *valueStart), "");
                sequence = before->sequence;
            }
        } else if (expressionAlone && columnAbove && columnAbove->expressionAlone &&
                   Operations(sequences[columnAbove->sequence].first.text) > 1 &&
                   Operations(alone) < Operations(columnAbove->stated.text)) {
            // An expression worked on under the one before, without "=", an operation fewer at
            // each step from a first expression of two operations or more: the order of operations
            // worked a step at a time. (A numerator and a denominator drawn apart, or the indices
            // of a row of powers, are no such steps.)
            if (LeadingResult(alone)) {
                follows = check(text, columnAbove->stated, alone, "");
            }
            sequence = columnAbove->sequence;
        }
        for (qsizetype i = goesOn ? 2 : 1; i < parts.size(); ++i) {
            const std::optional<Stated> left = EndingValue(parts[i - 1]);
            const std::optional<Stated> right = StartingValue(parts[i]);
            if (!left || !right || !HoldsStackedFraction(parts[i]) ||
                StatesApproximation(parts[i - 1])) {
                continue;
            }
            // A number alone before the fraction is its value rounded ("2.68 = ((1.003)/(0.375))").
            const std::optional<ShownResult> rounded =
                left->operates ? std::nullopt : LeadingResult(left->text);
            if (rounded) {
                if (checked) {
                    ++*checked;
                }
                if (!RoundsTo(right->value, *rounded)) {
                    wrong.push_back({text, "= " + parts[i].trimmed(), left->value.asLongDouble()});
                }
            } else {
                check(text, *left, parts[i], "= ");
            }
        }
        std::optional<Stated> last = expressionAlone ? expressionAlone
                                     : valueStart    ? EndingValue(Joined(row, *valueStart))
                                                     : EndingValue(parts.back());
        if (!last && parts.size() > 1) {
            last = StartingValue(parts.back());
        }
        if (sequence) {
            Sequence& continued = sequences[*sequence];
            ++continued.rows;
            continued.anyWrong = continued.anyWrong || !follows;
            continued.readsFractions = continued.readsFractions || readsFractions;
            continued.lastLine = text;
            continued.lastPart = expressionAlone ? alone : FirstNumberAlone(parts);
        }
        std::optional<std::size_t> stated;
        if (last && (last->operates || goesOn || sequence)) {
            if (!sequence) {
                const std::optional<Stated> first =
                    expressionAlone ? expressionAlone : FirstExpression(parts);
                sequence = sequences.size();
                sequences.push_back(
                    {first.value_or(*last), text, parts.back(), 1, false, readsFractions});
            }
            stated = above.size();
            const bool wholePart =
                expressionAlone || last->text.trimmed() == parts.back().trimmed();
            above.push_back({row.front().x, valueX, *last, readsFractions,
                             expressionAlone.has_value(), wholePart, *sequence});
        }
        read.push_back({row.front().x, startX, stated, row.back().right});
    }
    // The last row of a worked sequence of decimals, a number alone, is its first expression's true
    // value at the places it shows, however the rows between approximate it. (A sequence of
    // fractions is held row by row, each fraction's parts to the places they show.)
    for (const Sequence& worked : sequences) {
        const std::optional<ShownResult> answer = LeadingResult(worked.lastPart);
        if (worked.rows < 2 || worked.anyWrong || worked.readsFractions || !worked.first.operates ||
            !answer) {
            continue;
        }
        if (checked) {
            ++*checked;
        }
        if (!RoundsTo(worked.first.value, *answer) && !ReadsAsRootOf(worked.first.value, *answer)) {
            wrong.push_back({worked.lastLine, answer->text, worked.first.value.asLongDouble(),
                             LineFault::NotTrueAtItsPlaces});
        }
    }
    return wrong;
}

} // namespace quorinth::statements
