#pragma once

// Number texts by significant figures, for the pages that correct a number to figures or write
// a worked value with a single's figures.

#include <QString>

namespace quorinth {

// The decimal the value stands for (for a single, its shortest text that reads back as the same
// single, which is what was typed) corrected to the given significant figures, a discarded half
// rounding away from zero, with the zeros that are figures written: 1.996 to 3 figures is "2.00",
// 0.0045 to 1 is "0.005", 9.99 to 2 is "10", 6842 to 2 is "6800". A number with fewer figures
// keeps them all (1.25 to 5 figures stays "1.25"); no figures at all give "0".
QString SignificantFiguresText(float value, int figures);

// A value worked in double as a single's listing text (" .3333333", " 1.593738"), rounded to its
// seven significant figures from the double itself: the single nearest to it can round the other
// way. A value of more than seven whole figures keeps them all, rounded to the unit (" 31622777",
// not the exponent form " 3.162278E+07", which would cut them).
QString SevenFigureListing(double value);

// A value worked in double with seven significant figures, rounded as SevenFigureListing rounds
// it and written as its short text: "0.9258747" for 0.5 to the power 1/9, "0.3" for a value that
// has fewer, every whole figure of a value of eight to fifteen, and the exponent form, with seven
// figures, from 10^15 ("3.162278E+15") and below 0.0001.
QString SevenFigureText(double value);

} // namespace quorinth
