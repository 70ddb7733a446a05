#pragma once

// The normal curve the standard deviation and sampling pages draw, and the table of tail areas the
// sampling page looks its score up in. No widgets.

#include <QString>
#include <array>
#include <optional>

namespace quorinth {

// The curve's heights h(t), t = 0 to 50: a normal density of mean 50 and standard deviation 14
// scaled by 3500, h(0) = 0 (the base line), h(50) ≈ 99.74 the peak. Computed once.
const std::array<float, 51>& NormalCurveHeights();

// A score looked up in the table of areas beyond z = row / 10 (rows 0 to 30).
struct TailArea {
    std::optional<int> row; // empty for a score of 3.1 or more: beyond the table
    float area = 0;         // the row's area; 0 beyond the table
    QString probability;    // 100 × (1 − 2 × area) by FormatValue and "%", or ">99.8%" beyond
};

// The row k with k ≤ 10z < k + 1 for a score z as FormatValue shows it (at most three decimals);
// an infinite score lies beyond the table.
TailArea LookUpTailArea(float z);

} // namespace quorinth
