#pragma once

// The number conventions the whole program shares.
//
// Values are single precision (float) unless a routine says double. Texts of a single carry up to
// seven significant digits, texts of a double fifteen. The decimal point is always ".", whatever
// the system locale.
//
// Whole numbers: wherever a fractional value becomes a 16- or 32-bit whole number it is rounded to
// the nearest, a half to the even neighbour. A result that does not fit (and a NaN or infinite
// value) throws NumberOverflow, a StatementFailed: a handler that skips failing statements skips
// it like any other failure, and a procedure that stops at its failing statement lets it pass:
//
//     try {
//         penWidth = ToInt16(width);
//     } catch (const StatementFailed&) {
//     }
//
// Decimal patterns (DecimalText, ExponentText) write the decimal a value stands for, rounded a half
// away from zero: for a single that decimal is what was typed, its shortest text that reads back as
// the same single, so a single's 1.005, held as 1.00499999…, gives 1.01 to two decimals; where the
// single holds a decimal of at most nine figures with a fraction exactly, that decimal, so
// 150004.125 gives 150004.13. A double stands for its exact decimal, rounded a half away from zero
// to its fifteen figures (58588637625362.25 gives 58588637625362.3, never the even .2), and a whole
// double below 2^52 (where a double still holds fractions, so that a whole one is a whole number)
// keeps all sixteen where it has them.
//
// Infinite and NaN values never come from valid input, but texts still take them: a NaN reads
// "undefined" and an infinity "too large".

#include "platform/core/Errors.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace quorinth {

// A whole-number conversion whose result does not fit its type.
class NumberOverflow : public StatementFailed {
public:
    NumberOverflow() : StatementFailed("Overflow") {}
};

// The nearest whole number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);

// The whole number nearest dividend / divisor, a half away from zero (7 / 2 gives 4, -7 / 2 gives
// -4), worked exactly: sums of cents a page divides keep their last place, where in double a
// difference of near sums can lose it (1.10 / 20 giving 0.0549999…). The divisor is not 0.
std::int64_t RoundedQuotient(std::int64_t dividend, std::int64_t divisor);

// The value as a sum of money is held: rounded to four decimals, a half to the even last digit,
// and held as a single again (58.025 stays 58.025, 61.216375 gives 61.2164). A value beyond the
// range of money sums, about ±9.2 × 10^14, (and a NaN or infinite value) throws NumberOverflow.
float RoundToCurrency(double value);
// True when the value has no fractional part.
bool IsWholeNumber(double value);
// Below 2^52 a double holds fractions too, so a whole double there is a whole number with every
// figure right and is written in full; from 2^52 every double is whole, a worked value there no
// less than a whole one, and its sixteenth figure is not held right.
inline constexpr double WholeFiguresBelow = 4503599627370496.0; // 2^52
// True when the value is a whole number below 2^52 in magnitude: every figure of it is held.
bool IsExactWholeNumber(double value);

// Round half to even into a 16- or 32-bit whole number; throw NumberOverflow when it does not fit.
std::int16_t ToInt16(double value);
std::int32_t ToInt32(double value);

// A single-precision value; throw NumberOverflow when a finite value lies beyond its range.
float ToSingle(double value);

// The words shown for a result that does not exist (a division by zero) and for one too large to
// hold.
inline const QString UndefinedResult = QStringLiteral("undefined");
inline const QString TooLargeResult = QStringLiteral("too large");

// A result a page works out and shows: its single-precision value, or in its place the word for a
// result that does not exist (UndefinedResult: a division by 0, a value that is infinite or not a
// number) or does not fit a single (TooLargeResult).
struct WorkedValue {
    std::optional<float> value;
    QString word;
    double exact = 0; // the result as worked, where it fits a single

    // The value as the formatter writes it, or the word.
    template <typename Format> QString text(Format format) const {
        return value ? format(*value) : word;
    }
    // The result as worked, as a formatter of doubles writes it (every figure the working shows,
    // where a single would lose some), or the word.
    template <typename Format> QString exactText(Format format) const {
        return value ? format(exact) : word;
    }
};
WorkedValue Worked(double value);
// dividend / divisor; a divisor of 0 gives "undefined".
WorkedValue WorkedQuotient(double dividend, double divisor);

// The decimal a single stands for, as a double: what was typed, its shortest text that reads back
// as the same single, or the decimal of at most nine figures it holds exactly (150004.125), read
// in double. A page works its results from these, so that 0.45 x 1.5
// gives 0.675 (where the singles' own product is 0.67499998) and a half is rounded up when shown.
// A value that is not finite is given back as it is. A double is already the value worked with:
// passing one here would cut it to a single on the way, so that is refused.
double DecimalValue(float value);
double DecimalValue(double value) = delete;

// A value worked in double, rounded to the decimal places a half away from zero from the decimal it
// stands for (its first fifteen figures), as the texts round it: 15.3 / 12, held as 1.27499999…,
// gives 1.28 to two places, and 39.5 × 11.37 = 449.115 gives 449.12. A value that is not finite is
// given back as it is.
double RoundedDecimal(double value, int places);

// The short text: up to 7 (single) or 15 (double) significant digits, no trailing zeros, "0."
// before a fraction, "-" for a negative value, and exponent form (1E-05, 1.234568E+07) when the
// decimal exponent is below -4 or not below the number of significant digits.
QString ShortText(float value);
QString ShortText(double value);

// The listing text: the short text with a blank in front of a value that is not negative and no
// zero before the point (0.5 gives " .5", -0.5 gives "-.5").
QString ListingText(float value);
QString ListingText(double value);

// One digit or more before the point and from minDecimals to maxDecimals decimals, trailing zeros
// beyond minDecimals dropped, a half rounded away from zero, "-" in front of a negative value:
// DecimalText(0.125f, 2, 2) gives "0.13", DecimalText(1.5f, 1, 8) gives "1.5". A double is written
// from its fifteen figures, a whole one below 2^52 from all its figures: 1035630554519925.
QString DecimalText(float value, int minDecimals, int maxDecimals);
QString DecimalText(double value, int minDecimals, int maxDecimals);

// The two-decimal text: DecimalText with exactly two decimals (4.7 gives "4.70"). Of a single
// only: a double would be cut to a single on the way, so that is refused (DecimalText takes one).
QString TwoDecimalText(float value);
QString TwoDecimalText(double value) = delete;

// Exponent form with one digit before the point, the given number of decimals, "E", the
// exponent's sign and two digits or more: ExponentText(125, 2) gives "1.25E+02". Of a single
// only, as TwoDecimalText.
QString ExponentText(float value, int decimals);
QString ExponentText(double value, int decimals) = delete;

// The blanks that may stand before a number: blank, tab, carriage return and line feed. Every
// check of a typed number admits these and no other.
inline constexpr char NumberBlanks[] = " \t\r\n";

// The number that the text's leading characters spell (after leading blanks): an optional sign,
// digits with one optional point, and an optional exponent part ("E-2"). 0 when they spell none.
// A number beyond the double range reads as an infinity, one too small to hold as 0.
double LeadingNumber(const QString& text);

// The number that the whole text spells in the same form, blanks around it allowed ("  2.5 ");
// nothing when the text holds no number or anything besides it.
std::optional<double> TextAsNumber(const QString& text);

// The number a shown number text spells, as the formatters write it: a negative value in brackets,
// "(-24)" or "(-.25)", reads as that negative number; any other text as LeadingNumber reads it.
// Windows read their labels and shown values back through it.
double ShownNumber(const QString& text);

// The number of characters after the point of a number text, 0 when it has none: "92680.49" has 2.
int DecimalsShown(const QString& text);

} // namespace quorinth
