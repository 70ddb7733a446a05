#pragma once

// Sums of money as the money pages work them, the way a payslip or a bill is worked by hand: every
// amount a line shows is in whole pence, rounded from the decimal the sum stands for, and a line
// that adds or takes away amounts it shows combines them as shown, so its result is their sum to
// the penny and the next line or row goes on from it.

#include <QString>

namespace quorinth {

// The amount a working line shows for a value, which is what a sum works with: the number its
// two-decimal text spells (a whole number bare, three decimals below 0.1, as the working writes
// it), so 312.455 counts as 312.46 and 7.333 hours as 7.33.
double ShownAmount(float value);
// The same for an amount held in double: 175000.99 counts as 175000.99.
double ShownAmount(double value);

// An amount of money to whole pence: the decimal it stands for (fifteen significant digits)
// rounded a half away from zero, as the money texts round. 39.5 × 11.37 = 449.115 gives 449.12,
// where the double holds 449.11499….
double WholePence(double amount);

// Whether a double holds a sum of money to the penny: one that is finite and below £10^13, which
// the money texts write as an amount and not as "too large".
bool HeldToThePenny(double pounds);

// A sum of money as the money pages and their labels write it: "£" and two decimals ("£4.70",
// "£-2.50", "£0.00"), or "too large" where a double cannot hold its pence, so that no line or
// label is left without its amount.
QString PoundsAndPence(double pounds);

// A sum of money as the year tables write it: two decimals, whole pounds bare ("1055", "58.03"),
// or "too large" where a double cannot hold its pence.
QString PoundsText(double pounds);

} // namespace quorinth
