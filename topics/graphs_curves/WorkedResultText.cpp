#include "topics/graphs_curves/WorkedResultText.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"

#include <cmath>

namespace quorinth {

QString TwoDecimalsDouble(double value) {
    // A whole number takes ".00" where the figures a double holds right leave room for it.
    constexpr qsizetype WholeFiguresWithTwoDecimals = 13;
    constexpr double ThreeFiguresBelow = 0.1;
    const double magnitude = std::abs(value);
    QString text = FormatValueDouble(magnitude);
    const bool threeFigures = magnitude > 0 && magnitude < ThreeFiguresBelow;
    if (std::isfinite(value) && !threeFigures && !text.contains(u'.') && !text.contains(u'E') &&
        text.size() <= WholeFiguresWithTwoDecimals) {
        text += ".00";
    }
    return value < 0 && ShownNumber(text) != 0 ? "-" + text : text;
}

} // namespace quorinth
