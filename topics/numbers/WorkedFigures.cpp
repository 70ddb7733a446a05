#include "topics/numbers/WorkedFigures.h"

#include "platform/core/Numeric.h"

#include <algorithm>
#include <cmath>

namespace quorinth {
namespace {

// Enough decimals to write any single in full: the smallest is about 1.4E-45, with nine figures.
constexpr int AllSingleDecimals = 60;

// The place of the first significant figure of a decimal text that holds one: 0 for the units, 1
// for the tens, -1 for the tenths ("0.0045" gives -3).
int FirstFigurePlace(const QString& text) {
    const qsizetype point = text.contains(u'.') ? text.indexOf(u'.') : text.size();
    const auto first =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    const auto at = qsizetype(std::distance(text.begin(), first));
    return int(at < point ? point - at - 1 : point - at);
}

constexpr int SevenFigures = 7;
// Past this many whole figures a double's figures are not all right, and a value is written in
// exponent form.
constexpr int MostWholeFigures = 15;

int WholeDigits(double value) {
    return value == 0 ? 1 : int(std::floor(std::log10(std::abs(value)))) + 1;
}

// The value rounded a half away from zero to seven significant figures from the double itself;
// one of eight to fifteen whole figures to the unit, every whole figure kept.
QString SevenFigureDecimal(double value) {
    const int wholeDigits = WholeDigits(value);
    const int decimals = SevenFigures - wholeDigits;
    return DecimalText(value, 0, wholeDigits > MostWholeFigures ? decimals : std::max(0, decimals));
}

} // namespace

QString SignificantFiguresText(float value, int figures) {
    if (!std::isfinite(value)) {
        return ShortText(value); // the word for a value that is not finite
    }
    const QString typed = DecimalText(value, 0, AllSingleDecimals);
    if (figures < 1 || LeadingNumber(typed) == 0) {
        return QStringLiteral("0");
    }
    const int place = FirstFigurePlace(typed);
    const int decimals = std::min(figures - 1 - place, DecimalsShown(typed));
    if (decimals >= 0) {
        const QString rounded = DecimalText(value, decimals, decimals);
        // Nines that carry into a new figure (9.99 to 10.0) move the figures one place up: one
        // decimal fewer keeps their count.
        if (decimals > 0 && FirstFigurePlace(rounded) > place) {
            return DecimalText(value, decimals - 1, decimals - 1);
        }
        return rounded;
    }
    // The figures end before the units: the decimal is shifted down to them as a double, which
    // keeps its figures, rounded, and the places shifted come back as zeros.
    const int zeros = -decimals;
    const QString whole = DecimalText(LeadingNumber(typed) / std::pow(10.0, zeros), 0, 0);
    return LeadingNumber(whole) == 0 ? QStringLiteral("0") : whole + QString(zeros, u'0');
}

QString SevenFigureListing(double value) {
    const double rounded = LeadingNumber(SevenFigureDecimal(value));
    if (WholeDigits(value) > SevenFigures) {
        return ListingText(rounded); // every whole figure, as a double writes it
    }
    return ListingText(ToSingle(rounded));
}

QString SevenFigureText(double value) {
    return ShortText(LeadingNumber(SevenFigureDecimal(value)));
}

} // namespace quorinth
