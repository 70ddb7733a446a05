/*
 * Screens a typed divisor: WholeWithin makes it a 16-bit whole, and a 0 shows the given refusal
 * and returns nothing. ZeroDenominatorRefusal builds one such refusal.
 */
#include "topics/numbers/Denominators.h"

#include "platform/MessageBox.h"
#include "toolkit/CheckInputRange.h"

namespace quorinth {

QString ZeroDenominatorRefusal(const QString& keptText) {
    return "A fraction cannot have the denominator 0. The denominator stays " + keptText + ".";
}

std::optional<std::int16_t> AcceptedDivisor(double typed, const QString& refusal) {
    const std::int16_t divisor = WholeWithin(typed);
    if (divisor == 0) {
        ShowMessage(refusal, "Input error.");
        return std::nullopt;
    }
    return divisor;
}

} // namespace quorinth
