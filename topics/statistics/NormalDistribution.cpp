#include "topics/statistics/NormalDistribution.h"

#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Formatters.h"

#include <cmath>

namespace quorinth {

namespace {

constexpr int Rows = 31;

// The area under the standard normal curve to the right of z = row / 10.
constexpr std::array<float, Rows> TailAreas = {
    0.5f,    0.4602f, 0.4207f, 0.3821f, 0.3446f, 0.3085f, 0.2743f, 0.242f,
    0.2119f, 0.1841f, 0.1587f, 0.1357f, 0.1151f, 0.0968f, 0.0808f, 0.0668f,
    0.0548f, 0.0446f, 0.0359f, 0.0287f, 0.0228f, 0.0179f, 0.0139f, 0.0107f,
    0.0082f, 0.0062f, 0.0047f, 0.0035f, 0.0026f, 0.0019f, 0.00135f};

// What the probability reads for a score beyond the table's last row.
const QString BeyondTheTable = QStringLiteral(">99.8%");

} // namespace

const std::array<float, 51>& NormalCurveHeights() {
    static const std::array<float, 51> heights = [] {
        constexpr double Mean = 50;
        constexpr double Spread = double(14.0f);
        constexpr double Scale = double(3500.0f);
        const double twoPi = 2 * double(Pi);
        std::array<float, 51> table{};
        for (int t = 1; t <= 50; ++t) {
            const double distance = t - Mean;
            table[t] = ToSingle(Scale * std::exp(-distance * distance / (2 * Spread * Spread)) /
                                std::sqrt(twoPi * Spread * Spread));
        }
        return table;
    }();
    return heights;
}

TailArea LookUpTailArea(float z) {
    // Ten times the score to two decimals, as it is shown: 1.349 shows 1.35 and falls in row 13.
    const double tenths = RoundHalfEven(double(z) * 1000) / 100;
    if (!(tenths >= 0 && tenths < Rows)) {
        return {std::nullopt, 0, BeyondTheTable};
    }
    const auto row = int(std::floor(tenths));
    const float area = TailAreas[row];
    return {row, area, FormatValue(ToSingle((1 - 2 * DecimalValue(area)) * 100), 0) + "%"};
}

} // namespace quorinth
