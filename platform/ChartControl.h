#pragma once

// A line chart of rows (the categories along the x axis) and series (one line each), with the few
// settings the program uses: counts, axis titles, series pen colours, the x axis's category scale,
// the data with its row labels, and a picture of itself. Qt Charts draws it. The value axis is
// the chart's own: its range, ticks and numbers are worked out afresh from the values shown at
// every change, the same for the same values whatever the chart showed before.

#include <QColor>
#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace quorinth {

// Chart data: one row per category; each cell is empty, a number or a text.
using ChartRow = std::vector<QVariant>;
using ChartTable = std::vector<ChartRow>;

enum class ChartAxis { X, Y };

class ChartControl : public QWidget {
    Q_OBJECT

public:
    explicit ChartControl(QWidget* parent = nullptr);
    ~ChartControl() override;

    // Counts below 0 count as 0. New rows and series start without values.
    int rowCount() const { return static_cast<int>(rowLabels_.size()); }
    void setRowCount(int rows);
    int columnCount() const { return static_cast<int>(seriesValues_.size()); }
    void setColumnCount(int columns);

    QString axisTitle(ChartAxis axis) const;
    void setAxisTitle(ChartAxis axis, const QString& title);

    // Series are numbered from 1; a number below 1 names no series and is ignored. A series keeps
    // its pen colour through new data and counts; until one is set it has the chart's own colour.
    QColor seriesPenColor(int series) const;
    void setSeriesPenColor(int series, const QColor& colour);
    // The line of a series' pen: its style and its width in pixels, kept like the colour (also for
    // a series not yet shown). Until one is set a series has the chart's own line.
    void setSeriesPenLine(int series, Qt::PenStyle style, double width);

    // A series' statistic lines, worked out from its values (gaps left out) and drawn across the
    // chart in their own colour and pen: kinds is a sum of StatisticKind flags, penStyle the
    // chart's pen style code (0 none, 1 solid, 2 dashed, 3 dotted, 4 dash-dot). Kept like the
    // pen colour through new data and counts.
    enum StatisticKind : int {
        StatisticMinimum = 1,
        StatisticMaximum = 2,
        StatisticMean = 4,
        StatisticDeviation = 8, // two lines, the mean plus and minus the population deviation
        StatisticTrend = 16,    // the least-squares straight line over the rows
    };
    void setSeriesStatistic(int series, int kinds, const QColor& colour, int penStyle);
    struct StatisticLine {
        double firstValue; // at the first row
        double lastValue;  // at the last row
        QColor colour;
        Qt::PenStyle style;
    };
    // The statistic lines a series shows now, in the order of the kinds' flags.
    std::vector<StatisticLine> statisticLines(int series) const;

    // The x axis's category scale. Automatic scaling labels about ten rows; otherwise a label
    // stands at every divisionsPerLabel-th row and a tick at every divisionsPerTick-th, counted
    // from the first row (divisions below 1 count as 1). Labels sit on the ticks or between them.
    bool categoryScaleAuto() const { return categoryScaleAuto_; }
    void setCategoryScaleAuto(bool automatic);
    int divisionsPerLabel() const { return divisionsPerLabel_; }
    void setDivisionsPerLabel(int divisions);
    int divisionsPerTick() const { return divisionsPerTick_; }
    void setDivisionsPerTick(int divisions);
    bool labelsOnTicks() const { return labelsOnTicks_; }
    void setLabelsOnTicks(bool onTicks);

    // Takes the table as the chart's data. Columns that are empty in every row at the left are
    // skipped (tables built from index 1 leave column 0 unused); the next column holds the row
    // labels and every further column is one series. A cell that is neither a number nor a text
    // reading as one leaves a gap in its series, which breaks its line. Row and column counts
    // follow the table.
    void setChartData(const ChartTable& table);
    QString rowLabel(int row) const;
    // The value of a series (from 1) at a row (from 0), if it has one.
    std::optional<double> value(int series, int row) const;

    // The chart as drawn at the control's present size, shown or not.
    QImage picture();

    // The Qt Charts model behind the control, for reading only.
    const QChart& chart() const { return *chart_; }

signals:
    // The user clicked the chart (released the left mouse button over it).
    void clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resizeSeries(int columns);
    void rebuild();
    void rebuildSeries();
    void rebuildCategoryAxis();
    void rebuildStatisticLines();
    void rebuildValueAxis();
    int labelStep() const;
    int tickStep() const;

    QChart* chart_;
    QChartView* view_;
    QCategoryAxis* categoryAxis_;
    QValueAxis* valueAxis_;
    std::vector<QLineSeries*> lines_;    // [series - 1]: each series' line up to its first gap
    std::vector<QLineSeries*> runLines_; // the further runs of the series after their gaps

    QString xTitle_;
    QString yTitle_;
    std::vector<QString> rowLabels_;
    std::vector<std::vector<std::optional<double>>> seriesValues_; // [series - 1][row]
    std::vector<QColor> penColours_;                               // [series - 1]; invalid: unset
    struct PenLine {
        Qt::PenStyle style;
        double width;
    };
    std::vector<std::optional<PenLine>> penLines_; // [series - 1]; empty: the chart's own
    struct Statistic {
        int kinds = 0;
        QColor colour;
        int penStyle = 0;
    };
    std::vector<Statistic> statistics_;         // [series - 1]
    std::vector<QLineSeries*> statisticSeries_; // drawn, rebuilt with the data
    bool categoryScaleAuto_ = true;
    int divisionsPerLabel_ = 1;
    int divisionsPerTick_ = 1;
    bool labelsOnTicks_ = false;
};

} // namespace quorinth
