#pragma once

#include "toolkit/PageStyle.h"

// What the Data Analysis pages share in working and writing their numbers: the usual size and
// weights, the working's colour, the rounding of a worked result and the ways they write a number
// besides the formatters' own. A page works its results in double from the decimals its values
// stand for (DecimalValue of a single), so that a result on a half is rounded up as by hand.

#include <QString>
#include <QStringList>
#include <vector>

namespace quorinth::StatisticsText {

constexpr int Size = 8;
constexpr int WorkingColour = 9;

// The value rounded to two decimals, a half away from zero, from the decimal it stands for
// (RoundedDecimal).
double Cents(double value);

// The value rounded to two decimals as its short text: 7, 15.2, 3.05, -0.35.
QString CentsText(double value);

// A worked result rounded as the pages write one, a half away from zero from the decimal it
// stands for: to two decimals, and under 0.1 to three significant figures (0.018215 gives 0.0182,
// 0.05 stays 0.05), as FormatValueDouble writes it.
double ResultFigures(double value);

// The result so rounded as its short text: 7, 15.2, 0.0182, 0.0190, -0.35.
QString ResultText(double value);

// How a column writes a negative value: with a leading minus (-0.35), or as FormatValue does
// ((-0.35)).
enum class NegativeForm { Minus, Bracketed };

// The value rounded a half away from zero to the places and written with all of them, so that a
// column writes its values alike: 51.20, 7.00, 0.05 at two places. One that rounds to 0 takes no
// sign (0.00).
QString PlacesText(double value, int places, NegativeForm negative = NegativeForm::Minus);

// The places of a column: the most decimals any of its values has, up to most, and two at least.
int ColumnPlaces(const std::vector<double>& values, int most);

// A column of worked results, each written from its true value with the column's places: the most
// that any of them, rounded as ResultFigures rounds a result, has, up to most. So -0.041 beside
// 1.937 gives three places to both, where 1.94 written 1.940 would not be the value.
QStringList ResultColumn(const std::vector<double>& values, int most);

// The value by FormatValue: two decimals, whole numbers bare ("0.80", "24", "(-1)"). A worked
// value has seven figures at most, so its single stands for the same decimal.
QString Shown(double value);

} // namespace quorinth::StatisticsText
