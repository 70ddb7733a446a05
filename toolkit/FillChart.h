#pragma once

// Fills a window's chart from a table of values, and keeps the picture of the chart filled last
// for printing. The user's clipboard is not touched: it changes only when the user copies.

#include "platform/ChartControl.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorinth {

// The pen colour of a series colour code: 0 black, 1, 2, 3, 4, 5, 6, 9, 12 and 15 colours of
// their own; empty for every other code, which leaves the series in the colour it has.
std::optional<QColor> ChartColourOfCode(std::int16_t code);

// Every how many rows the category axis is labelled and ticked: 1, a tenth of the row count
// (a half to the even neighbour) above 20 rows, and 90 for 360 rows.
std::int16_t ChartLabelStep(std::int16_t rows);

// Fills CurrentForm's chart (MSChart1): the row and column counts, the x and y axis titles, the
// pen colour of series 1 to columns from colours[1..columns] (entry 0 is unused), a label and a
// tick every ChartLabelStep(rows) rows with the labels on the ticks, and the table as the data
// (its first used column the row labels, see ChartControl::setChartData). Then keeps the chart
// for printing.
//
// Throws StatementFailed, leaving the chart as it was, when there is no current window with a
// chart, a count is negative, or colours holds no entry for some series up to columns.
void FillChart(const ChartTable& data, const std::vector<std::int16_t>& colours, std::int16_t rows,
               std::int16_t columns, const QString& xTitle, const QString& yTitle);

// The picture of the chart filled last, drawn when first asked for after the filling; a null
// image before any chart was filled, or when that chart went before its picture was asked for.
const QImage& LastFilledChartPicture();

} // namespace quorinth
