/*
 * Writes the statistics pages' numbers by rounding through the formatters' decimal text and then
 * writing it short or with fixed places. ResultColumn rounds each value as ResultFigures does only
 * to choose the column's places, then writes every true value with those places through
 * PlacesText.
 */
#include "topics/statistics/StatisticsText.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"

#include <algorithm>
#include <cmath>

namespace quorinth::StatisticsText {

double Cents(double value) {
    return RoundedDecimal(value, 2);
}

QString CentsText(double value) {
    return ShortText(Cents(value));
}

double ResultFigures(double value) {
    // A non-finite value comes back unchanged, as it has no formatted figures to read back.
    return std::isfinite(value) ? ShownNumber(FormatValueDouble(value)) : value;
}

QString ResultText(double value) {
    constexpr double ThreeFiguresBelow = 0.1;
    // The magnitude is formatted without its sign, and the minus is added back only when the shown
    // magnitude is non-zero, so a value that shows as zero has no sign.
    const QString text = FormatValueDouble(std::fabs(value));
    const double magnitude = ShownNumber(text);
    // Under 0.1 a trailing zero can be one of the three figures (0.0190).
    const QString figures = magnitude < ThreeFiguresBelow ? text : ShortText(magnitude);
    return value < 0 && magnitude != 0 ? "-" + figures : figures;
}

QString PlacesText(double value, int places, NegativeForm negative) {
    const QString magnitude = DecimalText(std::fabs(value), places, places);
    // Written as !(value < 0), this also sends NaN down the unsigned path.
    if (!(value < 0) || LeadingNumber(magnitude) == 0) {
        return magnitude;
    }
    return negative == NegativeForm::Bracketed ? "(-" + magnitude + ")" : "-" + magnitude;
}

int ColumnPlaces(const std::vector<double>& values, int most) {
    // Two places is the floor, so an empty or whole-number column still gets two.
    int places = 2;
    for (const double value : values) {
        places = std::max(places, DecimalsShown(DecimalText(value, 0, most)));
    }
    return places;
}

QStringList ResultColumn(const std::vector<double>& values, int most) {
    std::vector<double> rounded;
    rounded.reserve(values.size());
    for (const double value : values) {
        rounded.push_back(ResultFigures(value));
    }
    const int places = ColumnPlaces(rounded, most);
    QStringList texts;
    // The texts come from the original values, not the rounded copies, which only set the places.
    for (const double value : values) {
        texts << PlacesText(value, places);
    }
    return texts;
}

QString Shown(double value) {
    return FormatValue(ToSingle(value), 0);
}

} // namespace quorinth::StatisticsText
