/*
 * Works the number conversions the binary pages show: a text split at its point, a whole number
 * halved into remainder bits, a fraction doubled into bits, a decimal fraction's bits worked
 * exactly in 64-bit integers, and bits grouped into digits through the hexadecimal table.
 * NextDoubling carries its fraction from call to call through its reference, which FractionBits
 * drains; no other state is shared.
 */
#include "topics/binary/BaseConversion.h"

#include "platform/core/Numeric.h"
#include "topics/binary/HexTable.h"

#include <QStringList>
#include <cmath>
#include <cstdint>

namespace quorinth {

PointSplit SplitAtPoint(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    if (point < 0) {
        return {text, {}, false};
    }
    const QString integerPart = text.left(point);
    // An empty integer part becomes "0", and a trailing point leaves an empty fraction: "12."
    // gives "12", "" and true.
    return {integerPart.isEmpty() ? QStringLiteral("0") : integerPart, text.mid(point + 1), true};
}

std::vector<Halving> Halvings(float n) {
    std::vector<Halving> rows;
    // The do loop gives 0 its single row; 6 gives 6→3 bit 0, 3→1 bit 1 and 1→0 bit 1, which
    // HalvingBits reverses to 110.
    do {
        const int bit = int(std::fmod(RoundHalfEven(n), 2.0));
        const float quotient = std::trunc(n / 2);
        rows.push_back({n, quotient, bit});
        n = quotient;
    } while (n >= 1);
    return rows;
}

QString HalvingBits(const std::vector<Halving>& halvings) {
    QString bits;
    for (const Halving& row : halvings) {
        bits.prepend(row.bit == 0 ? u'0' : u'1');
    }
    return bits;
}

std::optional<Doubling> NextDoubling(float& f) {
    // A finite single has a finite binary expansion, so doubling always exhausts it.
    if (!std::isfinite(f)) {
        return std::nullopt;
    }
    // Stripping the whole part on entry lets the caller's f keep the doubled value, while the next
    // call sees only its fraction: 0.75 gives 1.5 bit 1, then 0.5 gives 1.0 bit 1, then 0 ends the
    // doubling.
    f -= std::trunc(f);
    const float doubled = 2 * f;
    if (doubled == 0) {
        return std::nullopt;
    }
    const Doubling row{f, doubled, doubled >= 1 ? 1 : 0};
    f = doubled;
    return row;
}

QString FractionBits(float f, qsizetype keep) {
    QString bits;
    while (const std::optional<Doubling> row = NextDoubling(f)) {
        bits += row->bit == 0 ? u'0' : u'1';
    }
    return bits.left(keep);
}

QString PlacesHeading(const QString& how, int places, const QString& kind) {
    static const QStringList PlaceWords = {
        "one",  "two", "three",  "four",   "five",     "six",      "seven",   "eight",
        "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};
    // Places from 1 to 16 are written in words and any other as digits: "cut", 12 and "binary"
    // give "cut to twelve binary places".
    return how + " to " + PlaceWords.value(places - 1, QString::number(places)) + " " + kind +
           " places";
}

QString DecimalFractionBits(const QString& digits, qsizetype count) {
    // The pages' fraction texts have at most eight digits; eighteen keep the numerator's double
    // within 64 bits.
    constexpr qsizetype MostDigits = 18;
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
    for (const QChar c : digits.left(MostDigits)) {
        numerator = 10 * numerator + std::uint64_t(DigitValue(c));
        denominator *= 10;
    }
    QString bits;
    // Each doubling of the numerator against the power of ten gives one bit: "25" over 100 gives
    // 50, bit 0, then 100, bit 1 leaving 0, so the result is "01".
    while (bits.size() < count && numerator != 0) {
        numerator *= 2;
        const bool one = numerator >= denominator;
        if (one) {
            numerator -= denominator;
        }
        bits += one ? u'1' : u'0';
    }
    return bits;
}

BitGroups GroupBits(QString bits, int size, ZeroFill fill) {
    while (bits.size() % size != 0) {
        if (fill == ZeroFill::InFront) {
            bits.prepend(u'0');
        } else {
            bits.append(u'0');
        }
    }
    BitGroups grouped;
    for (qsizetype start = 0; start < bits.size(); start += size) {
        const QString group = bits.mid(start, size);
        grouped.groups += u' ' + group;
        for (const QString& entry : HexTable()) {
            // The first table entry that ends in the group gives its first character as the digit;
            // a group that no entry ends with adds no digit.
            if (entry.endsWith(group)) {
                grouped.digits += entry[0];
                break;
            }
        }
    }
    return grouped;
}

int DigitValue(QChar c) {
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

int HexDigitValue(QChar c) {
    return c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10 : DigitValue(c);
}

} // namespace quorinth
