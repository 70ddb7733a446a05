/*
 * Prints fraction terms left to right on one row, each placed 10 units past where the previous
 * term ended; a term that fails to print is skipped.
 */
#include "topics/statistics/FractionRow.h"

#include "platform/core/Errors.h"
#include "toolkit/FractionText.h"
#include "toolkit/TextPrimitives.h"

namespace quorinth {

void DrawFractionRow(int x, int y, int size, std::int32_t colour, bool bold,
                     std::initializer_list<FractionTerm> terms) {
    int next = x;
    for (const FractionTerm& term : terms) {
        SkipFailure([&] {
            PrintFractionAt(next, y, size, term.label, colour, term.equals, term.numerator,
                            term.denominator, bold);
            next = RightOfLast(10);
        });
    }
}

} // namespace quorinth
