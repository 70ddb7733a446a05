/*
 * Fills the current window's chart from a table and keeps a picture of that chart for printing.
 * FillChart finds the chart, checks the counts, then sets counts, titles, pen colours, label
 * spacing and data, and last records the chart with no picture yet. LastFilledChartPicture draws
 * that picture on its first call after a filling and returns the same image until the next
 * filling. The record lives in one function-local static that both functions share.
 */
#include "toolkit/FillChart.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Form.h"
#include "toolkit/SharedState.h"

#include <QPointer>
#include <array>
#include <string>
#include <utility>

namespace quorinth {
namespace {

// The chart filled last and its picture. The picture is drawn when printing first asks for it,
// not at every filling: drawing the chart costs as much as showing it, and a page fills its chart
// at every value change. Until the chart is filled again it shows what it was filled with.
struct FilledChart {
    // QPointer turns null if the chart widget is destroyed, so a gone chart is never drawn.
    QPointer<ChartControl> chart;
    QImage picture;
    bool drawn = false;
};

FilledChart& LastFilled() {
    static FilledChart filled;
    return filled;
}

ChartControl& CurrentChart() {
    ChartControl* chart = CurrentForm ? CurrentForm->MSChart1() : nullptr;
    if (!chart) {
        // Thrown before any setter runs, so a failed call leaves no chart half filled.
        throw StatementFailed("the current window has no chart");
    }
    return *chart;
}

void CheckCounts(const std::vector<std::int16_t>& colours, std::int16_t rows,
                 std::int16_t columns) {
    if (rows < 0 || columns < 0) {
        throw StatementFailed("a chart cannot have a negative row or column count");
    }
    // Index 0 is unused and series run 1 to columns, so the list needs columns + 1 entries: for 3
    // columns, a list of 3 entries throws and 4 pass.
    if (static_cast<int>(colours.size()) <= columns) {
        throw StatementFailed("the colour list has no entry for series " +
                              std::to_string(colours.size()) + " of " + std::to_string(columns));
    }
}

} // namespace

std::optional<QColor> ChartColourOfCode(std::int16_t code) {
    static constexpr std::array<std::pair<std::int16_t, QRgb>, 10> Palette{{
        {0, qRgb(0, 0, 0)},
        {1, qRgb(5, 13, 168)},
        {2, qRgb(65, 196, 57)},
        {3, qRgb(75, 129, 95)},
        {4, qRgb(137, 3, 17)},
        {5, qRgb(139, 48, 169)},
        {6, qRgb(132, 134, 51)},
        {9, qRgb(38, 53, 242)},
        {12, qRgb(255, 0, 0)},
        {15, qRgb(255, 255, 255)},
    }};
    for (const auto& [paletteCode, rgb] : Palette) {
        if (paletteCode == code) {
            return QColor(rgb);
        }
    }
    // A series whose code is not in the palette keeps its current pen colour.
    return std::nullopt;
}

std::int16_t ChartLabelStep(std::int16_t rows) {
    if (rows == 360) {
        return 90;
    }
    // Counts of 20 or fewer label every row; 50 rows give 5.
    return rows > 20 ? ToInt16(rows / 10.0) : 1;
}

void FillChart(const ChartTable& data, const std::vector<std::int16_t>& colours, std::int16_t rows,
               std::int16_t columns, const QString& xTitle, const QString& yTitle) {
    ChartControl& chart = CurrentChart();
    // Both checks run before the first setter, so a throw leaves the chart untouched.
    CheckCounts(colours, rows, columns);

    chart.setRowCount(rows);
    chart.setColumnCount(columns);
    chart.setAxisTitle(ChartAxis::X, xTitle);
    chart.setAxisTitle(ChartAxis::Y, yTitle);
    // The loop starts at 1, matching the chart's series numbering.
    for (int series = 1; series <= columns; ++series) {
        if (const auto colour = ChartColourOfCode(colours[static_cast<std::size_t>(series)])) {
            chart.setSeriesPenColor(series, *colour);
        }
    }
    const std::int16_t step = ChartLabelStep(rows);
    // Automatic category scaling is turned off so that the step set below takes effect.
    chart.setCategoryScaleAuto(false);
    chart.setDivisionsPerLabel(step);
    chart.setDivisionsPerTick(step);
    chart.setLabelsOnTicks(true);
    chart.setChartData(data);
    // Clears the old picture and the drawn flag, so the next request draws this chart's new
    // contents.
    LastFilled() = {&chart, {}, false};
}

const QImage& LastFilledChartPicture() {
    FilledChart& filled = LastFilled();
    // When the chart is gone, the image cleared at filling is returned and drawn stays false.
    if (!filled.drawn && filled.chart) {
        filled.picture = filled.chart->picture();
        filled.drawn = true;
    }
    return filled.picture;
}

} // namespace quorinth
