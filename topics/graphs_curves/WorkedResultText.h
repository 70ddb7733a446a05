#pragma once

// The text of a result the graph and curve pages write with two decimals always, worked in double,
// and the words a working line gives in place of a result where x1 = x2.

#include <QString>

namespace quorinth {

// A result with two decimals always ("4.00", "-2.76", as the pattern "0.00" writes it, a "-"
// before a negative value), but under 0.1 with three significant figures ("-0.00862") and with no
// more figures than a double holds right ("707106781186548", exponent form from 10^15).
QString TwoDecimalsDouble(double value);

// What a line of two points says where x1 = x2 (and y1 differs): it has no run to divide by, and
// stands vertical. Said after the value the line gives in its place.
inline const QString VerticalLineWords = QStringLiteral(": x1 = x2, the line is vertical.");

} // namespace quorinth
