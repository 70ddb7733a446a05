#pragma once

// The table of the sixteen hexadecimal digits that the binary windows look groups of bits up in:
// entry i is the digit of i followed by the four binary digits of i ("00000", "A1010", "F1111").
// One table for every window of the folder.

#include <QString>
#include <array>

namespace quorinth {

using HexDigitTable = std::array<QString, 16>;

const HexDigitTable& HexTable();

} // namespace quorinth
