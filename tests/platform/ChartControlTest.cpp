/*
 * Tests ChartControl, which turns a table of labelled rows into a Qt chart. Row labels go on a
 * category axis, values go on a value axis, and each series becomes one or more line series, split
 * wherever a row has no value. The helpers read the chart's series and axes back. The tests cover
 * gaps, row and series counts, pen colours and styles set before or after the data, category
 * labelling, the value axis's numbers, repaints and statistic lines. Points use the row index as x
 * and the value as y.
 */
#include "platform/ChartControl.h"

#include "support/ChartLabels.h"

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QValueAxis>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace quorinth {
namespace {

using testing::ElementsAre;

// Casts every series to a line, so a series of another kind would show up as a null entry.
// Statistic lines count here too.
QList<QLineSeries*> Lines(const ChartControl& control) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : control.chart().series()) {
        lines.append(qobject_cast<QLineSeries*>(series));
    }
    return lines;
}

// Reads the first horizontal axis. value(0) yields null when the chart has none.
QCategoryAxis* CategoryAxis(const ChartControl& control) {
    return qobject_cast<QCategoryAxis*>(control.chart().axes(Qt::Horizontal).value(0));
}

// A label as shown: without the zero-width spaces that tell repeated labels apart.
QString Shown(QString label) {
    // Strips the zero-width spaces from the label.
    return label.remove(QChar(0x200B));
}

// Reads the first vertical axis. value(0) yields null when the chart has none.
QValueAxis* ValueAxis(const ChartControl& control) {
    return qobject_cast<QValueAxis*>(control.chart().axes(Qt::Vertical).value(0));
}

// Rows of the form callers build: column 0 unused, the label, then one value per series.
ChartTable WeeklyTable() {
    return {
        {QVariant(), "0", 4.5, 0.0},
        {QVariant(), "1", 7, QVariant()},
        {QVariant(), "2", "2.25", 3.5},
    };
}

TEST(ChartControl, TableBecomesLabelledRowsAndOneLinePerSeries) {
    ChartControl control;
    control.setChartData(WeeklyTable());

    EXPECT_EQ(control.rowCount(), 3);
    EXPECT_EQ(control.columnCount(), 2);
    EXPECT_EQ(control.rowLabel(2), "2");
    const auto lines = Lines(control);
    ASSERT_EQ(lines.size(), 3);
    // The text "2.25" is read as a number, so it plots like the numeric cells.
    EXPECT_THAT(lines[0]->points(), ElementsAre(QPointF(0, 4.5), QPointF(1, 7), QPointF(2, 2.25)));
    // An empty cell leaves a gap rather than a zero, and the second series' line breaks there.
    EXPECT_THAT(lines[1]->points(), ElementsAre(QPointF(0, 0)));
    EXPECT_THAT(lines[2]->points(), ElementsAre(QPointF(2, 3.5)));
    // Both pieces of a broken series share one pen, so the split doesn't show as a second series.
    EXPECT_EQ(lines[2]->pen(), lines[1]->pen());
    // value takes the series first and the row second: series 2 at row 1 is the empty cell.
    EXPECT_EQ(control.value(2, 1), std::nullopt);
    EXPECT_LE(ValueAxis(control)->min(), 0.0);
    EXPECT_GE(ValueAxis(control)->max(), 7.0);
}

// A row without a value breaks its series' line: no point there and no segment across it, while
// the gaps at either end and a series without gaps leave one line.
TEST(ChartControl, EveryGapBreaksTheLineOfItsSeries) {
    const QVariant gap;
    const struct {
        const char* what;
        std::vector<QVariant> values;
        std::vector<QList<QPointF>> lines;
    } cases[] = {
        {"no gap", {1, 2, 3}, {{{0, 1}, {1, 2}, {2, 3}}}},
        {"at the ends", {gap, 2, 3, gap}, {{{1, 2}, {2, 3}}}},
        {"inside", {-1, -2, gap, 2, 1}, {{{0, -1}, {1, -2}}, {{3, 2}, {4, 1}}}},
        {"two running", {1, gap, gap, 4}, {{{0, 1}}, {{3, 4}}}},
        {"each side of a value",
         {1, 2, gap, 4, gap, 6, 7},
         {{{0, 1}, {1, 2}}, {{3, 4}}, {{5, 6}, {6, 7}}}},
        {"only gaps", {gap, gap}, {{}}},
    };
    ChartControl control;
    control.setSeriesPenColor(1, QColor(255, 0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChartTable table;
        for (const QVariant& value : c.values) {
            // Each row is a label equal to its index, then one series value, so row i plots at x =
            // i.
            table.push_back({QString::number(table.size()), value});
        }
        // One control is reused across all cases, so the red pen set once must survive each new
        // table.
        control.setChartData(table);
        const auto lines = Lines(control);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t line = 0; line < c.lines.size(); ++line) {
            // The "only gaps" case still yields one line, with no points.
            EXPECT_EQ(lines[int(line)]->points(), c.lines[line]);
            EXPECT_EQ(lines[int(line)]->pen().color(), QColor(255, 0, 0));
        }
    }
}

TEST(ChartControl, TextThatIsNoNumberLeavesAGapAndOutOfRangeReadsAreEmpty) {
    ChartControl control;
    // Series 1 of row "a" holds the text "x" and series 2 of row "b" holds "n/a", and neither
    // reads as a number.
    control.setChartData({{"a", "x", 1}, {"b", 2, "n/a"}});

    EXPECT_EQ(control.rowLabel(1), "b");
    EXPECT_EQ(control.value(1, 1), 2.0);
    // "n/a" is the second series' value at row 1 and reads as no value.
    EXPECT_EQ(control.value(2, 1), std::nullopt);
    // There are only two series, so series 3 doesn't exist. The row index -1 below is out of range
    // too.
    EXPECT_EQ(control.value(3, 0), std::nullopt);
    EXPECT_EQ(control.value(1, -1), std::nullopt);
    EXPECT_EQ(control.rowLabel(5), QString());
}

TEST(ChartControl, CountsGrowWithEmptyCellsAndKeepTheValuesThere) {
    ChartControl control;
    control.setChartData(WeeklyTable());
    // Growing to 4 rows and 3 series adds empty cells and keeps the existing values in place.
    control.setRowCount(4);
    control.setColumnCount(3);

    EXPECT_EQ(control.value(1, 2), 2.25);
    EXPECT_EQ(control.value(1, 3), std::nullopt);
    EXPECT_EQ(Lines(control).size(), 4); // the second series' line broken at its gap in two
    // Index 2 is the line of the new third series, which has only empty cells. The second series'
    // second piece comes after it.
    EXPECT_TRUE(Lines(control)[2]->points().isEmpty());

    // A negative count is clamped to zero rows, which also leaves the category axis without
    // labels.
    control.setRowCount(-2);
    EXPECT_EQ(control.rowCount(), 0);
    EXPECT_TRUE(CategoryAxis(control)->categoriesLabels().isEmpty());
}

TEST(ChartControl, AxisTitlesShowWithTheirBlanksKept) {
    ChartControl control;
    control.setAxisTitle(ChartAxis::X, "Equation 3.    y = x");
    control.setAxisTitle(ChartAxis::Y, "Data");

    const QString nbsp(QChar::Nbsp);
    EXPECT_EQ(CategoryAxis(control)->titleText(),
              QString("Equation 3.    y = x").replace(" ", nbsp));
    EXPECT_EQ(ValueAxis(control)->titleText(), "Data");
    EXPECT_EQ(control.axisTitle(ChartAxis::X), "Equation 3.    y = x");
}

TEST(ChartControl, SeriesKeepTheirPenColourThroughNewDataAndCounts) {
    ChartControl control;
    control.setChartData(WeeklyTable());
    // Index 1 is the first piece of series 2, which still has its default colour here.
    const QColor ownColour = Lines(control)[1]->pen().color();
    control.setSeriesPenColor(1, QColor(255, 0, 0));
    // Series are numbered from 1, so this colour is not applied to any line.
    control.setSeriesPenColor(0, QColor(0, 0, 255)); // names no series

    // Dropping every series and refilling must not lose the colour set for series 1, nor change
    // series 2's default colour.
    control.setColumnCount(0);
    control.setChartData(WeeklyTable());

    EXPECT_EQ(Lines(control)[0]->pen().color(), QColor(255, 0, 0));
    EXPECT_EQ(Lines(control)[1]->pen().color(), ownColour);
    EXPECT_EQ(control.seriesPenColor(2), ownColour);
}

TEST(ChartControl, ColourOfASeriesNotYetShownAppliesWhenItAppears) {
    ChartControl control;
    // The colour is set while there is no series 3. Creating the series with setColumnCount picks
    // the colour up.
    control.setSeriesPenColor(3, QColor(5, 13, 168));
    control.setColumnCount(3);

    EXPECT_EQ(Lines(control)[2]->pen().color(), QColor(5, 13, 168));
}

TEST(ChartControl, SeriesPenLinesHoldThroughNewDataAndForSeriesNotYetShown) {
    ChartControl control;
    control.setSeriesPenLine(1, Qt::SolidLine, 1.0);
    control.setSeriesPenLine(3, Qt::DashLine, 3.0);
    control.setChartData(WeeklyTable());
    // The third series is created after its pen line was set, and index 2 below is its line.
    control.setColumnCount(3);

    const auto lines = Lines(control);
    ASSERT_EQ(lines.size(), 4); // the second series' line broken at its gap in two
    EXPECT_EQ(lines[0]->pen().style(), Qt::SolidLine);
    EXPECT_EQ(lines[0]->pen().widthF(), 1.0);
    EXPECT_EQ(lines[2]->pen().style(), Qt::DashLine);
    EXPECT_EQ(lines[2]->pen().widthF(), 3.0);
}

TEST(ChartControl, ALeftClickOnTheChartIsReported) {
    ChartControl control;
    control.show();
    int clicks = 0;
    QObject::connect(&control, &ChartControl::clicked, [&clicks] { ++clicks; });
    // The release is sent to the chart view's viewport, where the chart receives its mouse input.
    QWidget* viewport = control.findChild<QChartView*>()->viewport();

    const auto release = [viewport](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), button,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };

    // Only a left-button release emits clicked. The right button is ignored.
    release(Qt::RightButton);
    EXPECT_EQ(clicks, 0);
    release(Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// Rows labelled "0" to "rows - 1", each with one series whose value equals its row index.
ChartTable NumberedRows(int rows) {
    ChartTable table;
    for (int row = 0; row < rows; ++row) {
        table.push_back({QString::number(row), row});
    }
    return table;
}

// With the manual scale, labels fall on rows 0, N, 2N and so on. For example, 7 rows at 3
// divisions label rows 0, 3 and 6, and row 6 is the last below 7.
TEST(ChartControl, ManualCategoryScaleLabelsEveryNthRowFromTheFirst) {
    struct Case {
        int rows;
        int divisions;
        QStringList labels;
    };
    const Case cases[] = {
        {5, 1, {"0", "1", "2", "3", "4"}},
        {7, 3, {"0", "3", "6"}},
        {3, 0, {"0", "1", "2"}}, // divisions below 1 count as 1
    };
    for (const Case& c : cases) {
        ChartControl control;
        control.setChartData(NumberedRows(c.rows));
        control.setCategoryScaleAuto(false);
        control.setDivisionsPerLabel(c.divisions);
        control.setDivisionsPerTick(c.divisions);
        EXPECT_EQ(CategoryAxis(control)->categoriesLabels(), c.labels) << c.rows << " rows";
    }
}

// Labels every 2 rows and ticks every row. The rows between labels still get categories, whose
// labels look blank, so each tick stays on the axis.
TEST(ChartControl, TicksBetweenLabelsCarryBlankLabels) {
    ChartControl control;
    control.setChartData(NumberedRows(5));
    control.setCategoryScaleAuto(false);
    control.setDivisionsPerLabel(2);
    control.setDivisionsPerTick(1);
    control.setLabelsOnTicks(true);

    QCategoryAxis& axis = *CategoryAxis(control);
    const QStringList labels = axis.categoriesLabels();
    ASSERT_EQ(labels.size(), 5);
    EXPECT_EQ(labels[0], "0");
    EXPECT_EQ(Shown(labels[1]), "");
    EXPECT_EQ(labels[4], "4");
    // With labels on ticks, each category ends at its row's index, so the last one ends at 4.0.
    EXPECT_EQ(axis.endValue(labels[4]), 4.0);
    EXPECT_EQ(axis.labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
}

// Two rows share the label "1". All three categories stay, and the second one shows as "1" once
// the zero-width spaces are removed.
TEST(ChartControl, RepeatedRowLabelsAllShow) {
    ChartControl control;
    control.setChartData({{"1", 1}, {"1", 2}, {"2", 3}});
    control.setCategoryScaleAuto(false);

    const QStringList labels = CategoryAxis(control)->categoriesLabels();
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(Shown(labels[1]), "1");
}

// With 201 rows, the automatic scale keeps at most 11 labels and still starts at row 0.
TEST(ChartControl, AutomaticCategoryScaleThinsLongAxes) {
    ChartControl control;
    control.setChartData(NumberedRows(201));

    const QStringList labels = CategoryAxis(control)->categoriesLabels();
    EXPECT_LE(labels.size(), 11);
    EXPECT_EQ(labels.first(), "0");
}

TEST(ChartControl, PictureOfAHiddenChartHasItsSizeAndShowsTheChart) {
    ChartControl control;
    control.resize(300, 200);
    control.setChartData(WeeklyTable());

    // The control is never shown, yet the picture has the widget's 300 x 200 size.
    const QImage picture = control.picture();
    EXPECT_EQ(picture.size(), QSize(300, 200));
    bool drawn = false;
    // The scan stops at the first pixel that isn't white. Any such pixel counts as drawn.
    for (int y = 0; y < picture.height() && !drawn; ++y) {
        for (int x = 0; x < picture.width() && !drawn; ++x) {
            drawn = picture.pixelColor(x, y) != QColor(Qt::white);
        }
    }
    EXPECT_TRUE(drawn);
}

// The value axis writes plain numbers, with the decimals its steps need: never "4e+06".
TEST(ChartControl, ValueAxisNumbersArePlainDecimals) {
    const struct {
        double low;
        double high;
        const char* first;
        const char* last;
    } cases[] = {
        {-1e6, 4e6, "-1000000", "4000000"},
        {0, 0.25, "0.0", "0.3"},
        {-3.5, 7, "-5", "10"},
    };
    ChartControl control;
    for (const auto& c : cases) {
        control.setChartData({{"a", c.low}, {"b", c.high}});
        const QStringList labels = ValueAxisLabels(control);
        ASSERT_GE(labels.size(), 2) << c.high;
        EXPECT_EQ(labels.front(), c.first);
        EXPECT_EQ(labels.back(), c.last);
        for (const QString& label : labels) {
            EXPECT_FALSE(label.contains('e')) << label.toStdString();
        }
    }
}

// The axes follow the data filled last alone: a chart filled before leaves nothing of its range,
// ticks or numbers behind (Qt works its nice numbers out from the tick count the axis holds).
TEST(ChartControl, AxesAreTheSameWhateverWasFilledBefore) {
    // Two controls get the same last table: one gets it alone, the other after earlier tables.
    // Their axis text must match.
    const ChartTable upTo51{{"a", 0}, {"b", 51}};
    const ChartTable upTo100{{"a", 0}, {"b", 100}};
    const ChartTable upTo56000{{"a", 0}, {"b", 3}, {"c", 56000}};
    const ChartTable acrossZero{{"a", -450, 7}, {"b", 450, -100}};
    const struct {
        std::vector<ChartTable> before;
        ChartTable last;
    } cases[] = {
        {{upTo51}, upTo100},
        {{upTo51, upTo100}, upTo56000},
        {{upTo51, upTo100}, acrossZero},
        {{acrossZero, upTo56000}, upTo51},
    };
    for (const auto& c : cases) {
        ChartControl alone;
        alone.setChartData(c.last);
        ChartControl filled;
        for (const ChartTable& table : c.before) {
            filled.setChartData(table);
        }
        filled.setChartData(c.last);
        EXPECT_EQ(ChartAxesText(filled), ChartAxesText(alone));
    }
}

// Paints of a widget, and the area they covered.
class Paints : public QObject {
public:
    // Installs itself as an event filter on the widget. The destructor removes the filter, so a
    // temporary Paints stops listening when it goes.
    explicit Paints(QWidget& widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~Paints() override { widget_.removeEventFilter(this); }
    // Waits for the paints the event loop delivers; true when some came.
    bool arrive() {
        QElapsedTimer waited;
        waited.start();
        // Waits up to 2 s for a first paint, and at least 100 ms in all, so later paints of the
        // same change are caught too. Events are processed in slices of at most 20 ms.
        while (waited.elapsed() < 2000 && (region.isEmpty() || waited.elapsed() < 100)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return !region.isEmpty();
    }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(event)->region();
        }
        // Returns false, so the widget still paints. The filter only records the region.
        return false;
    }

private:
    QWidget& widget_;
};

// A change of the data, a title or an axis repaints the whole chart: the parts Qt's bookkeeping
// of changes would leave out kept pieces of the chart before on the screen.
TEST(ChartControl, EveryChangeRepaintsTheWholeChart) {
    ChartControl control;
    control.setChartData(WeeklyTable());
    control.show();
    QWidget& area = *control.findChild<QChartView*>()->viewport();
    // Waits out the first paint after show, so its region doesn't count for any change.
    Paints(area).arrive();
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"data",
         [&] {
             control.setChartData({{QVariant(), "-5", 2000}, {QVariant(), "5", 0}});
         }},
        {"title", [&] { control.setAxisTitle(ChartAxis::X, "Equation 5.  y = ax : Nx"); }},
        {"axis", [&] { control.setDivisionsPerLabel(2); }},
        {"colour", [&] { control.setSeriesPenColor(1, Qt::darkRed); }},
    };
    // Switches to the manual scale, under which divisions per label set the labelled rows, as
    // tested above. The repaint this causes is drained like the others at the top of the loop.
    control.setCategoryScaleAuto(false);
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Drains paints still pending from before, so only the change's own paints are gathered
        // next.
        Paints(area).arrive();
        Paints paints(area);
        change();
        ASSERT_TRUE(paints.arrive());
        // Whatever is left of the viewport after subtracting every painted region must be empty.
        EXPECT_TRUE((QRegion(area.rect()) - paints.region).isEmpty())
            << "painted only " << paints.region.boundingRect().width() << " x "
            << paints.region.boundingRect().height() << " of " << area.width() << " x "
            << area.height();
    }
}

} // namespace
} // namespace quorinth

namespace quorinth {
namespace {

// Series 1 holds 1, 3, 2, 6 over four rows; series 2 the same with its second row a gap.
ChartTable StatisticTable() {
    // Series 1 has mean 3. Series 2 (1, 2, 6) also has mean 3.
    return {{"a", 1, 1}, {"b", 3, QVariant()}, {"c", 2, 2}, {"d", 6, 6}};
}

TEST(ChartControl, StatisticLinesComeFromTheSeriesValuesWithoutItsGaps) {
    ChartControl control;
    control.setChartData(StatisticTable());
    struct Case {
        int kinds;
        std::vector<std::pair<double, double>> first;  // series 1
        std::vector<std::pair<double, double>> second; // series 2: 1, 2, 6 at rows 0, 2, 3
    };
    // The deviation divides by the count, not by one less. For series 1 the squared distances from
    // 3 are 4, 0, 1 and 9, so the deviation is sqrt(14 / 4) = sqrt(3.5). For series 2 it is
    // sqrt(14 / 3).
    const double deviation = std::sqrt(3.5);
    const double deviation2 = std::sqrt(((1 - 3.0) * (1 - 3.0) + 1 + 9) / 3);
    // Trend worked for series 1: x 0..3 with mean 1.5, Sxy = 7, Sxx = 5, slope 1.4, so 0.9 at row
    // 0 and 5.1 at row 3. Series 2 at x 0, 2, 3: Sxy = 7, Sxx = 14 / 3, slope 1.5, so 0.5 and 5.
    const Case cases[] = {
        {ChartControl::StatisticMinimum, {{1, 1}}, {{1, 1}}},
        {ChartControl::StatisticMaximum, {{6, 6}}, {{6, 6}}},
        {ChartControl::StatisticMean, {{3, 3}}, {{3, 3}}},
        {ChartControl::StatisticDeviation,
         {{3 + deviation, 3 + deviation}, {3 - deviation, 3 - deviation}},
         {{3 + deviation2, 3 + deviation2}, {3 - deviation2, 3 - deviation2}}},
        {ChartControl::StatisticTrend, {{0.9, 5.1}}, {{0.5, 5}}}, // slopes 1.4 and 1.5
        {0, {}, {}},
    };
    for (const Case& sample : cases) {
        // The last argument is a Qt::PenStyle number: 3 is DotLine and 4 is DashDotLine, which the
        // style checks below expect.
        control.setSeriesStatistic(1, sample.kinds, Qt::red, 3);
        control.setSeriesStatistic(2, sample.kinds, Qt::green, 4);
        for (int series : {1, 2}) {
            const auto& expected = series == 1 ? sample.first : sample.second;
            const auto lines = control.statisticLines(series);
            ASSERT_EQ(lines.size(), expected.size()) << sample.kinds;
            for (std::size_t line = 0; line < lines.size(); ++line) {
                EXPECT_NEAR(lines[line].firstValue, expected[line].first, 1e-9) << sample.kinds;
                EXPECT_NEAR(lines[line].lastValue, expected[line].second, 1e-9) << sample.kinds;
                EXPECT_EQ(lines[line].colour, series == 1 ? QColor(Qt::red) : QColor(Qt::green));
                EXPECT_EQ(lines[line].style, series == 1 ? Qt::DotLine : Qt::DashDotLine);
            }
        }
        // Drawn as lines of their own, beside the two series (the second broken at its gap).
        const std::size_t drawn = 2 * (sample.kinds == ChartControl::StatisticDeviation ? 2 : 1);
        // Deviation draws two lines per series and the other kinds draw one, over two series. Kind
        // 0 draws none, so only the three series lines remain.
        EXPECT_EQ(std::size_t(Lines(control).size()), 3 + (sample.kinds ? drawn : 0));
    }
}

TEST(ChartControl, StatisticLinesFollowNewDataAndStretchTheValueAxis) {
    ChartControl control;
    control.setSeriesStatistic(1, ChartControl::StatisticDeviation, Qt::blue, 2);
    control.setChartData({{"a", 0}, {"b", 0}, {"c", 0}, {"d", 10}});
    const auto lines = control.statisticLines(1);
    ASSERT_EQ(lines.size(), 2u);
    // Values 0, 0, 0, 10 give mean 2.5 and deviation sqrt(75 / 4) ≈ 4.33, so the lower line lies
    // at about -1.83.
    EXPECT_LT(lines[1].firstValue, 0); // the mean less the deviation lies below every value
    EXPECT_LE(ValueAxis(control)->min(), lines[1].firstValue);

    // An empty table removes the statistic lines along with every series line.
    control.setChartData({});
    EXPECT_TRUE(control.statisticLines(1).empty());
    EXPECT_EQ(Lines(control).size(), 0);
}

// Values near the ends of the number range: their sum of squares and their span overflow, yet the
// deviation lines are drawn and the axis takes a finite range that holds every value and line.
TEST(ChartControl, TheValueAxisHoldsValuesWhoseSpreadOverflows) {
    ChartControl control;
    control.setSeriesStatistic(1, ChartControl::StatisticDeviation, Qt::blue, 2);
    // From mean 0.5E308, the distances are 0.5, -1.5 and 1.0 (E308). Squared and averaged they
    // give 3.5 / 3, but the raw squares overflow.
    control.setChartData({{"a", 1e308}, {"b", -1e308}, {"c", 1.5e308}});
    const auto lines = control.statisticLines(1);
    ASSERT_EQ(lines.size(), 2u); // the mean 0.5E308 and its deviation 1.08E308 are in range
    EXPECT_NEAR(lines[0].firstValue / 1e308, 0.5 + std::sqrt(3.5 / 3), 1e-12);
    EXPECT_NEAR(lines[1].firstValue / 1e308, 0.5 - std::sqrt(3.5 / 3), 1e-12);
    const QValueAxis& axis = *ValueAxis(control);
    EXPECT_TRUE(std::isfinite(axis.min()) && std::isfinite(axis.max()));
    // The axis must span from -1e308 up to about 1.58e308. That span itself exceeds the largest
    // double, yet both ends stay finite.
    EXPECT_LE(axis.min(), -1e308);
    EXPECT_GE(axis.max(), lines[0].firstValue);

    // Values whose sum overflows still have their mean.
    control.setSeriesStatistic(1, ChartControl::StatisticMean, Qt::blue, 2);
    control.setChartData({{"a", 1.5e308}, {"b", 1.2e308}});
    ASSERT_EQ(control.statisticLines(1).size(), 1u);
    // 1.5e308 + 1.2e308 overflows as a sum, but the mean 1.35e308 is in range.
    EXPECT_DOUBLE_EQ(control.statisticLines(1)[0].firstValue, 1.35e308);
    EXPECT_GE(axis.max(), 1.5e308);
}

} // namespace
} // namespace quorinth
