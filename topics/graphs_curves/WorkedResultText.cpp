#include "topics/graphs_curves/WorkedResultText.h"

#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace quorinth {

namespace {

constexpr double ThreeFiguresBelow = 0.1;
constexpr int WorkedFigures = 3;
// The figures a double holds right.
constexpr int DoubleFigures = 15;

// How many figures stand before the point (none below 1).
int WholeFigures(double magnitude) {
    return magnitude < 1 ? 0 : int(std::floor(std::log10(magnitude))) + 1;
}

// A magnitude written with three significant figures: under a tenth, and not 0.
bool UnderATenth(double magnitude) {
    return magnitude > 0 && magnitude < ThreeFiguresBelow;
}

// The sines of 0, 90, 180 and 270 degrees.
constexpr std::array<double, 4> QuarterTurnSines = {0, 1, 0, -1};

// An angle of a whole number of quarter turns as 0 to 3 quarters of a turn, or nothing.
std::optional<int> WholeQuarterTurns(double degrees) {
    constexpr double QuarterTurn = 90;
    const double quarters = degrees / QuarterTurn;
    if (!std::isfinite(quarters) || quarters != std::floor(quarters)) {
        return std::nullopt;
    }
    const int quarter = int(std::fmod(quarters, 4));
    return quarter < 0 ? quarter + 4 : quarter;
}

} // namespace

double SineOfDegrees(double degrees) {
    const std::optional<int> quarter = WholeQuarterTurns(degrees);
    return quarter ? QuarterTurnSines[std::size_t(*quarter)] : std::sin(TrueRadians(degrees));
}

double CosineOfDegrees(double degrees) {
    const std::optional<int> quarter = WholeQuarterTurns(degrees);
    return quarter ? QuarterTurnSines[std::size_t((*quarter + 1) % 4)]
                   : std::cos(TrueRadians(degrees));
}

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
    const int most = DoubleFigures - WholeFigures(magnitude);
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
