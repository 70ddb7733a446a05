#pragma once

// Texts of the results the gradient, graph and curve pages work in double: angles found from a
// gradient or from two parts, and values whose lines need more figures than the page writes.

#include <QString>
#include <functional>

namespace quorinth {

// The sine and cosine of an angle in degrees by the true factor pi / 180, exact at whole quarter
// turns (sin 180° is 0, where the sine of pi in double is 1.2E-16), so that a curve read there
// shows no noise.
double SineOfDegrees(double degrees);
double CosineOfDegrees(double degrees);

// The angle in degrees whose tangent is opposite / adjacent, in the quarter of the point
// (adjacent, opposite): the inverse tangent as a student works it, by the true factor 180 / pi.
double AngleInDegrees(double opposite, double adjacent);

// A worked angle in degrees as FormatAngle writes it (" 45°", "12.41°", "-7.41°"), but under 0.1
// of a degree with three significant figures ("0.0358°", "-0.00573°"), as every result under a
// tenth.
QString FormatWorkedAngle(double degrees);

// A result with two decimals always ("4.00", "-2.76", as the pattern "0.00" writes it, a "-"
// before a negative value), but under 0.1 with three significant figures ("-0.00862") and with no
// more figures than a double holds right ("707106781186548", exponent form from 10^15).
QString TwoDecimalsDouble(double value);

// A value worked in double written by shown where the line working with it then holds (holds is
// true of the value as written), else with the fewest decimals for which it does: from two, or from
// three significant figures under 0.1, up to the figures a double holds right. FiguresFor for a
// value whose figures a single would lose.
using DoubleFormat = QString (*)(double value);
QString FiguresForDouble(double value, DoubleFormat shown,
                         const std::function<bool(double written)>& holds);

} // namespace quorinth
