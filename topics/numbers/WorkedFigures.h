#pragma once

// Number texts by significant figures, for the pages that correct a number to figures and the
// working lines that compute with a small worked value.

#include <QString>

namespace quorinth {

// The decimal the value stands for (for a single, its shortest text that reads back as the same
// single, which is what was typed) corrected to the given significant figures, a discarded half
// rounding away from zero, with the zeros that are figures written: 1.996 to 3 figures is "2.00",
// 0.0045 to 1 is "0.005", 9.99 to 2 is "10", 6842 to 2 is "6800". A number with fewer figures
// keeps them all (1.25 to 5 figures stays "1.25"); no figures at all give "0".
QString SignificantFiguresText(float value, int figures);

// A worked value as a working line writes it: as FormatValue writes it, but one under 0.1 (from
// 0.0001, below which FormatValue writes all its figures) with three significant figures, so that
// the line computes with what it shows: 6 to the power -3 reads 0.00463, not 0.005.
QString WorkedValueText(float value);

} // namespace quorinth
