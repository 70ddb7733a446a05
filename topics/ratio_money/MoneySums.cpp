/*
 * Turns amounts into the numbers and texts the money pages show. Each shown amount is read back
 * from its own formatted text, and both money texts fall back to the too-large word wherever the
 * money formatter gives it.
 */
#include "topics/ratio_money/MoneySums.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/SharedState.h"

#include <cmath>

namespace quorinth {

double ShownAmount(float value) {
    // Infinity and NaN pass through unformatted.
    if (!std::isfinite(value)) {
        return value;
    }
    return ShownNumber(FormatValue(value, False));
}

double ShownAmount(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    return ShownNumber(FormatValueDouble(value));
}

double WholePence(double amount) {
    return RoundedDecimal(amount, 2);
}

bool HeldToThePenny(double pounds) {
    return std::isfinite(pounds) && FormatMoneyDouble(pounds) != TooLargeResult;
}

QString PoundsAndPence(double pounds) {
    // -0.0 compares equal to 0, so a negative zero also reads £0.00.
    return pounds == 0 ? QStringLiteral("\u00A30.00") : FormatMoneyDouble(pounds);
}

QString PoundsText(double pounds) {
    return HeldToThePenny(pounds) ? FormatValueDouble(pounds) : TooLargeResult;
}

} // namespace quorinth
