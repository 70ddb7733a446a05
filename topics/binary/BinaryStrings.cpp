/*
 * Works on binary strings kept as QString text, most significant digit first. It adds one with a
 * carry, writes a rounded decimal magnitude as a fixed number of bits, inverts digits, and prints
 * a row of digits from right to left.
 */
#include "topics/binary/BinaryStrings.h"

#include "platform/core/Numeric.h"
#include "toolkit/TextPrimitives.h"

#include <cmath>
#include <limits>

namespace quorinth {

QString BinaryIncrement(const QString& bits) {
    QString sum = bits;
    // The walk starts at the least significant digit. Each '1' becomes '0' and passes the carry
    // on, and the first other digit takes the carry and ends the walk, so "1011" gives "1100".
    for (qsizetype position = sum.size() - 1; position >= 0; --position) {
        if (sum[position] != u'1') {
            sum[position] = u'1';
            return sum;
        }
        sum[position] = u'0';
    }
    // This is reached only when every digit was '1' or the text is empty, so the carry becomes a
    // new leading digit.
    return u'1' + sum;
}

QString DecimalToBinary(const QString& decimalText, int width) {
    if (width <= 0) {
        return {};
    }
    const double magnitude = RoundHalfEven(std::abs(LeadingNumber(decimalText)));
    const bool fits = magnitude <= std::numeric_limits<std::int32_t>::max();
    const QString bits = QString::number(fits ? qint64(magnitude) : 0, 2);
    // The string is padded to width and then only its rightmost width digits are kept. For
    // example, 5 at width 3 gives "101", and 9 ("1001") at width 3 gives "001".
    return bits.rightJustified(width, u'0').right(width);
}

QString OnesComplement(const QString& text) {
    QString inverted(text.size(), u'1');
    for (qsizetype position = 0; position < text.size(); ++position) {
        if (text[position] == u'1') {
            inverted[position] = u'0';
        }
    }
    return inverted;
}

void PrintBinaryDigits(int x, int y, const QString& text, std::int32_t colour) {
    constexpr int FirstGap = 8;
    constexpr int Pitch = 9;
    constexpr int Size = 8;
    const qsizetype count = text.size();
    for (qsizetype k = 0; k < count; ++k) {
        // k counts from the right. For "101" at x = 100, the last digit prints at 92, the middle
        // one at 83 and the first at 74.
        PrintTextWidth(x - FirstGap - Pitch * int(k), y, text.mid(count - 1 - k, 1), colour, Size,
                       true);
    }
}

} // namespace quorinth
