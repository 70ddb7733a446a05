#pragma once

// Whole numbers as digit texts, worked column by column as the written methods work them: the
// digit of a column, the carries of a column sum and the working values that borrowing leaves in
// a subtraction. Columns are counted from the right, 0 for the units. Texts shorter than the
// others are read as padded on the left with zeros; a character that is no digit reads as 0.

#include <QString>
#include <vector>

namespace quorinth {

// The number of columns of the longest text.
int ColumnCount(const std::vector<QString>& numbers);

// The digit the text holds in a column; 0 left of its first character.
int ColumnDigit(const QString& number, int column);

// The carries of the column sum of the numbers: entry k is the carry column k passes on to
// column k + 1, the whole part of a tenth of its total (its digits plus the carry from column
// k − 1). One entry per column.
std::vector<int> ColumnCarries(const std::vector<QString>& numbers);

// The working value of each minuend digit in minuend − subtrahend = difference (all three as
// digit texts, the difference without its sign's blank): the subtrahend digit plus the difference
// digit of the column, which is the minuend digit as borrowing left it (10 more when the column
// borrowed, 1 less when it lent). One entry per column of the longer of minuend and subtrahend.
std::vector<int> BorrowedDigits(const QString& minuend, const QString& subtrahend,
                                const QString& difference);

} // namespace quorinth
