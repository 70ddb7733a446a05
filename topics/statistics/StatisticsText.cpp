#include "topics/statistics/StatisticsText.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"

namespace quorinth::StatisticsText {

double Cents(double value) {
    return RoundedDecimal(value, 2);
}

QString CentsText(double value) {
    return ShortText(Cents(value));
}

QString Shown(double value) {
    return FormatValue(ToSingle(value), 0);
}

} // namespace quorinth::StatisticsText
