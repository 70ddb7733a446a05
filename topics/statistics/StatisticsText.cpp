#include "topics/statistics/StatisticsText.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"

namespace quorinth::StatisticsText {

double Rounded(double value, int places) {
    return TextAsNumber(DecimalText(value, 0, places)).value_or(value);
}

double Cents(double value) {
    return Rounded(value, 2);
}

QString CentsText(double value) {
    return ShortText(Cents(value));
}

QString Shown(double value) {
    return FormatValue(ToSingle(value), 0);
}

} // namespace quorinth::StatisticsText
