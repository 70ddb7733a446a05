#pragma once

#include "toolkit/PageStyle.h"

// What the Data Analysis pages share in writing their texts: the usual size and weights, the
// working's colour, and the two ways they write a number besides the formatters' own.

#include <QString>

namespace quorinth::StatisticsText {

constexpr int Size = 8;
constexpr int WorkingColour = 9;

// A value rounded to two decimals, halves to the even digit, held as a single.
float ToCents(double value);

// The value rounded to two decimals as its short text: 7, 15.2, 3.05, -0.35.
QString CentsText(double value);

// The value by FormatValue: two decimals, whole numbers bare ("0.80", "24", "(-1)").
QString Shown(float value);

} // namespace quorinth::StatisticsText
