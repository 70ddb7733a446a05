#pragma once

// A row of stacked fractions, each after its label, as the probability pages set out their sums
// and products of fractions.

#include <QString>
#include <cstdint>
#include <initializer_list>

namespace quorinth {

struct FractionTerm {
    QString label;
    bool equals; // " = " after the label
    QString numerator;
    QString denominator;
};

// The terms from x on the row y, each starting 10 units right of where the one before ends; a
// term that cannot be printed is skipped. Afterwards the current x is the end of the last term.
void DrawFractionRow(int x, int y, int size, std::int32_t colour, bool bold,
                     std::initializer_list<FractionTerm> terms);

} // namespace quorinth
