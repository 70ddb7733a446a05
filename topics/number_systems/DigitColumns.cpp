/*
 * Digit texts are read by column from the right: ColumnDigit picks one character, ColumnCount
 * bounds the loops, and ColumnCarries and BorrowedDigits walk columns 0 up to that bound, so a
 * shorter text reads 0 in its missing columns.
 */
#include "topics/number_systems/DigitColumns.h"

#include <algorithm>

namespace quorinth {

int ColumnCount(const std::vector<QString>& numbers) {
    qsizetype longest = 0;
    for (const QString& number : numbers) {
        longest = std::max(longest, number.size());
    }
    return int(longest);
}

int ColumnDigit(const QString& number, int column) {
    // Column 0 is the last character; a column past the text's left end gives a negative index and
    // reads 0.
    const qsizetype index = number.size() - 1 - column;
    if (column < 0 || index < 0) {
        return 0;
    }
    const QChar character = number[index];
    return character.isDigit() ? character.digitValue() : 0;
}

std::vector<int> ColumnCarries(const std::vector<QString>& numbers) {
    std::vector<int> carries;
    int carry = 0;
    for (int column = 0; column < ColumnCount(numbers); ++column) {
        int total = carry;
        for (const QString& number : numbers) {
            total += ColumnDigit(number, column);
        }
        carry = total / 10;
        carries.push_back(carry);
    }
    return carries;
}

std::vector<int> BorrowedDigits(const QString& minuend, const QString& subtrahend,
                                const QString& difference) {
    std::vector<int> working;
    for (int column = 0; column < ColumnCount({minuend, subtrahend}); ++column) {
        working.push_back(ColumnDigit(subtrahend, column) + ColumnDigit(difference, column));
    }
    return working;
}

} // namespace quorinth
