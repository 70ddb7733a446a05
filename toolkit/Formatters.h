#pragma once

// The number formatters every shown number passes through. Values are single precision; flags
// are non-zero for true. The texts follow OutputStyle 0, the style every window's activation sets;
// under any other style a formatter writes nothing (the empty text). The decimal point is always
// "." and the signs for degrees and money are U+00B0 and U+00A3.

#include "platform/core/Numeric.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace quorinth {

// The shared rule: two decimals ("4.70"), a whole number without ".00" ("4"), a value whose text
// reads below 0.1 with three significant figures ("0.0567", "0.00463"), a trailing zero only where
// the value has that figure ("0.05", "0.00390"), so that a line working with it shows the figures
// it works with; a value below 0.0001 in its listing form ("5E-05"). A negative value is "(-", its
// magnitude's text and ")". With raw non-zero the magnitude is written in its listing form without
// the blank (".5", "(-.25)").
QString FormatValue(float value, std::int16_t raw);

// Whole numbers as FormatValue; other values as FormatValue when rounded is non-zero, else with
// one to eight decimals from the value's seven significant digits ("0.125", "1.1"). A negative
// value is "(-", its magnitude's text and ")".
QString FormatDecimal(float value, std::int16_t rounded);

// A whole number from all its digits, as FormatValue writes a whole value that a single holds:
// "1073676289", "(-3)".
QString FormatWhole(std::int64_t value);

// FormatDecimal with rounding on and off, as one-argument formatters (for page values).
inline QString FormatRounded(float value) {
    return FormatDecimal(value, -1);
}
inline QString FormatUnrounded(float value) {
    return FormatDecimal(value, 0);
}

// A value the student typed, written so that no typed digit is lost: as FormatRounded writes it
// where that text spells the same single ("2.50" for 2.5), else as FormatUnrounded ("0.0081", not
// "0.008"), so that a statement working with the value shows the value it works with; but a value
// whose figures lie past FormatUnrounded's eight decimals as FormatRounded writes it, in its
// listing form ("1E-13", "1.234568E-13", never "0.0").
QString FormatTyped(float value);

// A length the student typed in centimetres, as a working line names it with its unit: "264cm",
// "2.675cm", "7777cm" where a headline shows it in metres.
QString TypedCentimetres(float centimetres);

// A worked value whose decimals run on (a sine, a quotient) in a working line that works with it:
// written by shown where the line then holds (holds is true of the value as written), else with
// the fewest decimals for which it does, from two (three significant figures under 0.1) up to the
// figures a double holds right. So cos 2.675° in "2.675 × cos = 2.67" reads 0.999, not 1. A
// negative value is written as shown writes one, in brackets or with its sign. The shown format
// takes the value as a single, or as the double itself where a single would lose its figures.
using NumberFormat = QString (*)(float value);
using DoubleFormat = QString (*)(double value);
QString FiguresFor(double value, NumberFormat shown,
                   const std::function<bool(double written)>& holds);
QString FiguresFor(double value, DoubleFormat shown,
                   const std::function<bool(double written)>& holds);

// A whole angle as its listing text (" 45°", "-45°"), one under 0.1 of a degree with three
// significant figures and its sign ("0.0358°", "-0.00625°"), in exponent form below 0.0001
// ("4.77E-06°"), any other as its two-decimal text ("7.50°"); no brackets. The double form writes
// a worked angle from the double's own decimal.
QString FormatAngle(float value);
QString FormatAngleDouble(double value);

// A typed angle as FormatAngle writes it (" 45°", "7.50°") where that spells the value typed, else
// with every decimal: "30.125°", "-7.125°", below 0.0001 the seven figures of its listing form
// ("1.2345E-05°").
QString FormatAngleTyped(float value);

// Exponent form with two decimals: "1.25E+02", "5.00E-02".
QString FormatScientific(float value);

// "£" and the two-decimal text ("£4.70", "£-4.70"); 0 gives the empty text.
QString FormatMoney(float value);

// Values held in double, where a single cannot keep every figure a page works with (a sum of
// money beyond about £131,072 loses its pence in a single: 175000.99 reads 175000.98). Each writes
// as its single-precision namesake, from the decimal of fifteen significant digits the double
// stands for.
// As FormatMoney: "£175000.99", "£-4.70"; 0 gives the empty text; a sum from £10^13, whose pence
// a double cannot hold right, reads "too large".
QString FormatMoneyDouble(double pounds);
// As FormatValue with raw 0: "318171.92", "59", "0.0567", "(-5400)". A result worked in double
// is rounded from its own decimal: 36921.64486 reads 36921.64, where the single's 36921.645 read
// 36921.65. It shows no more than the fifteen figures a double holds right: fewer decimals past
// thirteen whole figures ("42808219178082.2"), and from 10^15 the exponent form
// ("1.88167641751389E+24"), never a number padded with zeros; but a whole number below 2^52, where
// a double holds every figure of it and still holds fractions, in full ("1035630554519925"). The
// last figure shown is rounded a half away from zero from the double's exact decimal:
// 58588637625362.25 reads 58588637625362.3.
QString FormatValueDouble(double value);
// As FormatUnrounded: whole numbers as FormatValueDouble, others with one to eight decimals
// ("0.2481345", "1.1"), a negative value in brackets.
QString FormatUnroundedDouble(double value);
// As FormatTyped: FormatValueDouble's text where it spells the value to eight decimals ("0.44",
// "12.50"), else FormatUnroundedDouble's ("0.655"), so that a worked value that terminates within
// eight decimals is written whole; a value whose figures lie past the eight decimals as
// FormatValueDouble writes it ("1E-13", never "0.0").
QString FormatTypedDouble(double value);

// The value of a hexadecimal text, trimmed and read without regard to case from its last character
// to its first, the k-th from the right adding d x 16^k. A character that is no hexadecimal digit,
// and a digit whose term does not fit a signed 32-bit integer, add the term of the character read
// before it again (0 for the last character); an addition that would leave the 32-bit range is
// skipped. So "FFFFFFFB" gives 520093691. The empty text gives 0.
std::int32_t HexToLong(const QString& text);

// The hexadecimal text of a 32-bit integer: upper-case digits without leading zeros ("0" for
// zero), a negative number as the eight digits of its two's complement ("FFFFFFFE" for -2).
QString HexText(std::int32_t value);

// Binary digits held as the decimal digits of a whole number: the last eight characters of
// "000000000" and the digits of the value, taken as at most 1111111111 ("00000101").
QString FormatBinary(std::int32_t value);

// The hexadecimal text in upper case followed by "h" ("3Fh").
QString FormatHex(const QString& text);

// Octal digits as kept: the text without its outer blanks, a blank in front unless it begins with
// "-", and "o" after it (" 17o", " 1234567.7o", "-17o"). The digits are written as they are, never
// rounded to a single's seven significant digits.
QString FormatOctal(const QString& digits);

// "00" and the text, cut to its last HexDigits characters (none when HexDigits is not above 0), in
// upper case, followed by "h": "003Fh" with HexDigits 4.
QString FormatHexPadded(const QString& text);

// The last 14 characters of the text (the whole text when it is shorter).
QString FormatMixedBinary(const QString& text);

} // namespace quorinth
