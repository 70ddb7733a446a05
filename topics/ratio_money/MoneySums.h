#pragma once

// Sums of money as the money pages work them, the way a payslip or a bill is worked by hand: every
// amount a line shows is in whole pence, rounded from the decimal the sum stands for, and a line
// that adds or takes away amounts it shows combines them as shown, so its result is their sum to
// the penny and the next line or row goes on from it.

namespace quorinth {

// The decimal a single stands for, as a double: its shortest text that reads back as the same
// single, which is what was typed. 11.37 is worked as 11.37, never as the 11.3699998… it holds,
// so a product of typed values is the product of the decimals the page shows.
double TypedDecimal(float value);

// The amount a working line shows for a value: the number its two-decimal text spells (three
// decimals below 0.1, as the working writes it), so 312.455 counts as 312.46.
double ShownAmount(float value);

// An amount of money to whole pence: the decimal it stands for (fifteen significant digits)
// rounded a half away from zero, as the money texts round. 39.5 × 11.37 = 449.115 gives 449.12,
// where the double holds 449.11499….
double WholePence(double amount);

} // namespace quorinth
