#pragma once

// The text of a result the graph and curve pages write with two decimals always, worked in double.

#include <QString>

namespace quorinth {

// A result with two decimals always ("4.00", "-2.76", as the pattern "0.00" writes it, a "-"
// before a negative value), but under 0.1 with three significant figures ("-0.00862") and with no
// more figures than a double holds right ("707106781186548", exponent form from 10^15).
QString TwoDecimalsDouble(double value);

} // namespace quorinth
