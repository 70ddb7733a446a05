#pragma once

// How the algebra pages write their numbers: a value the student typed as typed (FormatTyped),
// every other shown value through FormatValue, and a result worked exactly from the decimals
// typed (ExactDecimal) and written from the double of its fifteen figures, or the word for one
// that does not exist or does not fit a single, so that nothing infinite reaches a formatter.

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/Formatters.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

namespace quorinth {

// A shown value: two decimals, whole numbers bare, a negative value in brackets.
inline QString AlgebraValue(float value) {
    return FormatValue(value, False);
}

// The value held as a single; none when it does not exist or lies beyond single precision.
inline std::optional<float> FittingSingle(double value) {
    return Worked(value).value;
}

// A result worked in double, written as a shown value is (FormatValueDouble, rounded from the
// double's own decimal), or "undefined" or "too large".
inline QString ResultText(double value) {
    return Worked(value).exactText(FormatValueDouble);
}

// A result worked exactly, written from its fifteen figures as ResultText writes a double.
inline QString ResultText(const ExactDecimal& value) {
    return ResultText(value.value());
}

// A result worked in double, written by a formatter of doubles (FormatLengthDouble), or
// "undefined" or "too large".
inline QString ResultText(double value, QString (*format)(double)) {
    return Worked(value).exactText(format);
}

// Whether a result is one under 0.1 (and not 0), which every page writes with three significant
// figures.
inline bool IsUnderATenth(double value) {
    constexpr double ThreeFiguresBelow = 0.1;
    return value != 0 && std::fabs(value) < ThreeFiguresBelow;
}

// A result under 0.1 as every page writes one (FormatValueDouble: "0.0370", "0.00292", below
// 0.0001 its listing form "1.234568E-05"), a negative one with a plain minus sign ("-0.0370").
inline QString SmallResultText(double value) {
    const QString magnitude = FormatValueDouble(std::fabs(value));
    return value < 0 ? "-" + magnitude : magnitude;
}

// A worked result as a plain number, without brackets or rounding to two decimals: under 0.1 as
// SmallResultText writes it; else every figure of its decimal where that ends in fewer than the
// fifteen figures a double holds right (13.35, 1234.9425, 2962963.125), else (a decimal of fifteen
// figures may be one rounded there) rounded half away from zero to seven significant figures, or
// to two decimals where the whole part has more figures than that leaves room for, never more than
// fifteen figures (11.66667 for 70 / 6, 17636684.14, 25402713966366.8). The exponent form only for
// a value of more than fifteen whole figures (2.33333333333333E+15). No figure is taken through a
// single. A value known not to end within its fifteen figures (a quotient that does not terminate)
// is rounded so even where those figures end early: 0.666900030003000300… reads 0.6669, never
// 0.666900030003.
inline QString PlainResultText(double value, bool endsWithinItsFigures = true) {
    constexpr int DoubleFigures = 15;
    constexpr int ListedFigures = 7;
    constexpr int Decimals = 2;
    if (IsUnderATenth(value)) {
        return SmallResultText(value);
    }
    const QString exact = ShortText(value);
    QString figures = exact.section(u'E', 0, 0).remove(u'-').remove(u'.');
    while (figures.startsWith(u'0')) {
        figures.remove(0, 1);
    }
    if ((endsWithinItsFigures && figures.size() < DoubleFigures) || !std::isfinite(value)) {
        return exact;
    }
    // The figures before the point: 0 or fewer for a value below 1.
    const int whole = int(std::floor(std::log10(std::abs(value)))) + 1;
    if (whole > DoubleFigures) {
        return exact;
    }
    const int shown = std::min(DoubleFigures, std::max(ListedFigures, whole + Decimals));
    return ShortText(RoundedDecimal(value, shown - whole));
}

// dividend / divisor as a plain number (PlainResultText), its decimal in full only where the
// division ends within the fifteen figures written.
inline QString PlainQuotientText(const ExactDecimal& dividend, const ExactDecimal& divisor) {
    const double quotient = ExactDecimal::Quotient(dividend, divisor);
    const bool ends = std::isfinite(quotient) &&
                      (ExactDecimal::OfDecimal(quotient) * divisor - dividend).isZero();
    return PlainResultText(quotient, ends);
}

// The texts that stand for the letters of a worked row: the typed values as the page shows them,
// and for "a'" the shown text of a read back as a number and written again (none when it does not
// fit a single).
struct LetterTexts {
    QString a;
    QString b;
    QString c;
    std::optional<QString> aReadBack{};
};

// The texts as the page shows its typed values (FormatTyped, so that a worked row keeps every
// typed digit), each made once; a' from a's text.
inline LetterTexts ShownLetters(float a, float b, float c) {
    LetterTexts texts{FormatTyped(a), FormatTyped(b), FormatTyped(c)};
    if (const std::optional<float> readBack = FittingSingle(ShownNumber(texts.a))) {
        texts.aReadBack = FormatTyped(*readBack);
    }
    return texts;
}

// A worked row from its pattern: each of the letters a, b and c becomes its text, "a'" the text
// of a read back, and every other character stays. A pattern that needs a' when there is none
// fails the statement.
inline QString WithLetters(const QString& pattern, const LetterTexts& texts) {
    QString row;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar letter = pattern[at];
        if (letter == u'a' && at + 1 < pattern.size() && pattern[at + 1] == u'\'') {
            if (!texts.aReadBack) {
                throw StatementFailed("a's shown text does not read back as a single");
            }
            row += *texts.aReadBack;
            ++at;
        } else if (letter == u'a') {
            row += texts.a;
        } else if (letter == u'b') {
            row += texts.b;
        } else if (letter == u'c') {
            row += texts.c;
        } else {
            row += letter;
        }
    }
    return row;
}

} // namespace quorinth
