#pragma once

// The arithmetic that the Binary Numbers conversion pages show step by step, without drawing: a
// number text split at its point, a whole number halved into bits, a fraction doubled into bits,
// bits grouped into octal or hexadecimal digits, and the values of the digits a place weighs.

#include <QString>
#include <optional>
#include <vector>

namespace quorinth {

// A number text split at its first point; a text without a point is all integer part. A text
// that begins with its point has the integer part "0".
struct PointSplit {
    QString integerPart;
    QString fractionPart; // the characters after the first point, further points included
    bool hasPoint = false;
};
PointSplit SplitAtPoint(const QString& text);

// One row of repeated halving: the dividend, the quotient with its fraction dropped, and the
// remainder bit (of the dividend rounded to a whole number).
struct Halving {
    float dividend = 0;
    float quotient = 0;
    int bit = 0;
};

// The halvings that turn a whole number into bits, until the quotient is below 1: at least one
// (0 gives the one row 0 ÷ 2 = 0, remainder 0).
std::vector<Halving> Halvings(float n);

// The bits the halvings leave, the most significant (the last remainder) first.
QString HalvingBits(const std::vector<Halving>& halvings);

// One row of repeated doubling: the fraction without its whole part, its double and the bit.
struct Doubling {
    float fraction = 0;
    float doubled = 0;
    int bit = 0;
};

// The next doubling of the fraction f, in single precision: removes f's whole part and, unless
// twice the rest is 0 (the fraction exhausted), doubles f and gives the row.
std::optional<Doubling> NextDoubling(float& f);

// The bits of the fraction f until it is exhausted, of which the first keep.
QString FractionBits(float f, qsizetype keep);

// How far a page takes the places of a number, as its heading says it: how, then the places in
// words and their kind ("rounded to two decimal places", "cut to twelve binary places").
QString PlacesHeading(const QString& how, int places, const QString& kind);

// The first count bits of the decimal fraction whose digits follow the point ("9" for .9), worked
// exactly from the digits rather than from a single, fewer where the fraction ends sooner: "9"
// gives 11100110 to eight bits, "5" gives 1.
QString DecimalFractionBits(const QString& digits, qsizetype count);

// Bits split into groups of size bits (3 for octal, 4 for hexadecimal), with zeros put in front
// (integer bits) or appended (fraction bits) to fill the groups, and the digit of each group from
// the hexadecimal digit table.
enum class ZeroFill { InFront, Appended };
struct BitGroups {
    QString groups; // each group preceded by a blank: " 011 001"
    QString digits; // "31"
};
BitGroups GroupBits(QString bits, int size, ZeroFill fill);

// 0 to 9 for "0" to "9"; any other character counts 0.
int DigitValue(QChar c);
// 10 to 15 for the upper-case "A" to "F", otherwise the digit value ("a" counts 0).
int HexDigitValue(QChar c);

} // namespace quorinth
