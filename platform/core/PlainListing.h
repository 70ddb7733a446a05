#pragma once

// Number texts in plain figures, on Qt Core alone.

#include <QString>

namespace quorinth {

// The listing text (Numeric.h) in plain figures: written out without an exponent where the
// listing takes one (" 1.5E+08" is " 150000000", " 1E-14" is " .00000000000001"), so that a
// number text can continue another and digit steps work on figures only. A single keeps its seven
// significant figures, a double its fifteen.
QString PlainListing(float value);
QString PlainListing(double value);

} // namespace quorinth
