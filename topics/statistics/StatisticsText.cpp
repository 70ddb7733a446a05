#include "topics/statistics/StatisticsText.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"

namespace quorinth::StatisticsText {

float ToCents(double value) {
    return ToSingle(RoundHalfEven(value * 100) / 100);
}

QString CentsText(double value) {
    return ShortText(ToCents(value));
}

QString Shown(float value) {
    return FormatValue(value, 0);
}

} // namespace quorinth::StatisticsText
