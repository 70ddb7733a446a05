#pragma once

// The routines on binary strings that the Binary Arithmetic pages and the instruction-set trainer
// share: adding one, a decimal number as a fixed number of bits, the ones complement, and a row of
// digits printed right to left at a fixed pitch. A binary string is a text of "0" and "1", the
// most significant digit first; its leading zeros count as bits.

#include <QString>
#include <cstdint>

namespace quorinth {

// The binary string of the value plus one: as long as the text, or one digit longer when the
// carry runs out of its first digit ("1111" gives "10000"). "" gives "1".
QString BinaryIncrement(const QString& bits);

// The magnitude of the number a decimal text begins with (" 25", "-3", "127"), rounded to a whole
// number (a half to the even neighbour) as exactly width bits: zeros in front of a shorter
// string, the higher bits of a longer one dropped (300 at width 8 gives "00101100"). A text that
// reads no number, and a magnitude beyond the signed 32-bit range, give width zeros.
QString DecimalToBinary(const QString& decimalText, int width);

// Every character inverted: "1" becomes "0" and any other character "1".
QString OnesComplement(const QString& text);

// Prints the characters of the text on CurrentPicture from right to left, bold, size 8: the last
// one with its left edge at x - 8 and each earlier one 9 units further left. A blank prints
// nothing and keeps its column. A failing print ends the row; the caller skips the call.
void PrintBinaryDigits(int x, int y, const QString& text, std::int32_t colour);

} // namespace quorinth
