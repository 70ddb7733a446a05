#include "topics/graphs_curves/WorkedResultText.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorinth {

namespace {

constexpr double ThreeFiguresBelow = 0.1;
constexpr int WorkedFigures = 3;
// The figures a double holds right; FiguresFor's most decimals.
constexpr int DoubleFigures = 15;
constexpr int MostDecimals = 12;

// How many figures stand before the point (none below 1).
int WholeFigures(double magnitude) {
    return magnitude < 1 ? 0 : int(std::floor(std::log10(magnitude))) + 1;
}

// A magnitude written with three significant figures: under a tenth, and not 0.
bool UnderATenth(double magnitude) {
    return magnitude > 0 && magnitude < ThreeFiguresBelow;
}

} // namespace

double AngleInDegrees(double opposite, double adjacent) {
    return std::atan2(opposite, adjacent) * 180 / std::numbers::pi;
}

QString FormatWorkedAngle(double degrees) {
    const double magnitude = std::abs(degrees);
    if (!std::isfinite(degrees) || !UnderATenth(magnitude)) {
        return FormatAngle(float(degrees));
    }
    return (degrees < 0 ? "-" : "") + FormatValueDouble(magnitude) + DegreeSign;
}

QString TwoDecimalsDouble(double value) {
    const double magnitude = std::abs(value);
    QString text = FormatValueDouble(magnitude);
    // FormatValueDouble leaves a whole number bare: it takes ".00" where the figures allow it.
    constexpr qsizetype WholeFiguresWithTwoDecimals = DoubleFigures - 2;
    if (std::isfinite(value) && !UnderATenth(magnitude) && !text.contains(u'.') &&
        !text.contains(u'E') && text.size() <= WholeFiguresWithTwoDecimals) {
        text += ".00";
    }
    return value < 0 && ShownNumber(text) != 0 ? "-" + text : text;
}

QString FiguresForDouble(double value, DoubleFormat shown,
                         const std::function<bool(double written)>& holds) {
    QString text = shown(value);
    if (!std::isfinite(value) || holds(ShownNumber(text))) {
        return text;
    }
    const bool bracketed = text.startsWith(u'(');
    const double magnitude = std::abs(value);
    const int fewest =
        UnderATenth(magnitude) ? WorkedFigures - 1 - int(std::floor(std::log10(magnitude))) : 2;
    const int most = std::min(MostDecimals, DoubleFigures - WholeFigures(magnitude));
    for (int decimals = std::max(0, std::min(fewest, most)); decimals <= most; ++decimals) {
        const QString magnitudeText = DecimalText(magnitude, decimals, decimals);
        // A magnitude rounded to 0 takes no sign.
        text = value >= 0 || ShownNumber(magnitudeText) == 0 ? magnitudeText
               : bracketed                                   ? "(-" + magnitudeText + ")"
                                                             : "-" + magnitudeText;
        if (holds(ShownNumber(text))) {
            break;
        }
    }
    return text;
}

} // namespace quorinth
