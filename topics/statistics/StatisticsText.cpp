#include "topics/statistics/StatisticsText.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"

#include <cmath>

namespace quorinth::StatisticsText {

double Cents(double value) {
    return RoundedDecimal(value, 2);
}

QString CentsText(double value) {
    return ShortText(Cents(value));
}

double ResultFigures(double value) {
    return std::isfinite(value) ? ShownNumber(FormatValueDouble(value)) : value;
}

QString ResultText(double value) {
    constexpr double ThreeFiguresBelow = 0.1;
    const QString text = FormatValueDouble(std::fabs(value));
    const double magnitude = ShownNumber(text);
    // Under 0.1 a trailing zero can be one of the three figures (0.0190).
    const QString figures = magnitude < ThreeFiguresBelow ? text : ShortText(magnitude);
    return value < 0 && magnitude != 0 ? "-" + figures : figures;
}

QString Shown(double value) {
    return FormatValue(ToSingle(value), 0);
}

} // namespace quorinth::StatisticsText
