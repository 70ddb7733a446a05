#include "platform/ChartControl.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace quorinth {
namespace {

// The chart window's chart at base size, until the owner sizes the control.
constexpr QSize DefaultSize{526, 342};

// The value axis's tick count from which its nice numbers are worked out: Qt's own first count.
constexpr int ValueAxisTicks = 5;

bool IsEmptyCell(const QVariant& cell) {
    return !cell.isValid() || cell.isNull() ||
           (cell.typeId() == QMetaType::QString && cell.toString().isEmpty());
}

std::optional<double> CellNumber(const QVariant& cell) {
    if (IsEmptyCell(cell)) {
        return std::nullopt;
    }
    bool ok = false;
    const double number = cell.typeId() == QMetaType::QString
                              ? cell.toString().trimmed().toDouble(&ok)
                              : cell.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

int FirstUsedColumn(const ChartTable& table) {
    std::size_t widest = 0;
    for (const ChartRow& row : table) {
        widest = std::max(widest, row.size());
    }
    for (std::size_t column = 0; column < widest; ++column) {
        const bool used = std::any_of(table.begin(), table.end(), [column](const ChartRow& row) {
            return column < row.size() && !IsEmptyCell(row[column]);
        });
        if (used) {
            return static_cast<int>(column);
        }
    }
    return static_cast<int>(widest);
}

int ColumnsAfter(const ChartTable& table, int labelColumn) {
    int columns = 0;
    for (const ChartRow& row : table) {
        columns = std::max(columns, static_cast<int>(row.size()) - labelColumn - 1);
    }
    return columns;
}

QVariant CellAt(const ChartRow& row, int column) {
    return column < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(column)]
                                                 : QVariant();
}

Qt::PenStyle PenStyleOfCode(int code) {
    switch (code) {
    case 1:
        return Qt::SolidLine;
    case 2:
        return Qt::DashLine;
    case 3:
        return Qt::DotLine;
    case 4:
        return Qt::DashDotLine;
    default:
        return Qt::NoPen;
    }
}

struct RowValue {
    double row;
    double value;
};

std::vector<RowValue> PresentValues(const std::vector<std::optional<double>>& values) {
    std::vector<RowValue> present;
    for (std::size_t row = 0; row < values.size(); ++row) {
        if (values[row]) {
            present.push_back({static_cast<double>(row), *values[row]});
        }
    }
    return present;
}

// The points of a series' line, split at its gaps: a row without a value breaks the line, so no
// segment joins the values on either side of it as though the row had one between them.
std::vector<QList<QPointF>> RunsBetweenGaps(const std::vector<std::optional<double>>& values) {
    std::vector<QList<QPointF>> runs;
    bool afterGap = true;
    for (std::size_t row = 0; row < values.size(); ++row) {
        if (!values[row]) {
            afterGap = true;
            continue;
        }
        if (afterGap) {
            runs.emplace_back();
            afterGap = false;
        }
        runs.back().append(QPointF(static_cast<qreal>(row), *values[row]));
    }
    return runs;
}

// The mean of the values; when their sum overflows, the mean of each value's share, which stays
// within the number range.
double MeanValue(const std::vector<RowValue>& points) {
    const auto count = static_cast<double>(points.size());
    double sum = 0;
    for (const RowValue& point : points) {
        sum += point.value;
    }
    if (std::isfinite(sum)) {
        return sum / count;
    }
    double mean = 0;
    for (const RowValue& point : points) {
        mean += point.value / count;
    }
    return mean;
}

// The standard deviation about mean; when the squares overflow, worked from half distances scaled
// by the largest, so that a spread near the ends of the number range still has its deviation.
double StandardDeviation(const std::vector<RowValue>& points, double mean) {
    const auto count = static_cast<double>(points.size());
    double squares = 0;
    for (const RowValue& point : points) {
        squares += (point.value - mean) * (point.value - mean);
    }
    if (std::isfinite(squares)) {
        return std::sqrt(squares / count);
    }
    double largest = 0;
    for (const RowValue& point : points) {
        largest = std::max(largest, std::abs(point.value / 2 - mean / 2));
    }
    double scaledSquares = 0;
    for (const RowValue& point : points) {
        const double scaled = (point.value / 2 - mean / 2) / largest;
        scaledSquares += scaled * scaled;
    }
    return 2 * largest * std::sqrt(scaledSquares / count);
}

// The lines of one kind over the present values, each as its values at the first and last row.
std::vector<std::pair<double, double>> LinesOfKind(int kind, const std::vector<RowValue>& points,
                                                   double lastRow) {
    const auto byValue = [](const RowValue& a, const RowValue& b) { return a.value < b.value; };
    const double mean = MeanValue(points);
    switch (kind) {
    case ChartControl::StatisticMinimum: {
        const double low = std::min_element(points.begin(), points.end(), byValue)->value;
        return {{low, low}};
    }
    case ChartControl::StatisticMaximum: {
        const double high = std::max_element(points.begin(), points.end(), byValue)->value;
        return {{high, high}};
    }
    case ChartControl::StatisticMean:
        return {{mean, mean}};
    case ChartControl::StatisticDeviation: {
        const double deviation = StandardDeviation(points, mean);
        return {{mean + deviation, mean + deviation}, {mean - deviation, mean - deviation}};
    }
    case ChartControl::StatisticTrend: {
        double meanRow = 0;
        for (const RowValue& point : points) {
            meanRow += point.row;
        }
        meanRow /= static_cast<double>(points.size());
        double covariance = 0;
        double spread = 0;
        for (const RowValue& point : points) {
            covariance += (point.row - meanRow) * (point.value - mean);
            spread += (point.row - meanRow) * (point.row - meanRow);
        }
        const double slope = spread > 0 ? covariance / spread : 0;
        return {{mean - slope * meanRow, mean + slope * (lastRow - meanRow)}};
    }
    default:
        return {};
    }
}

// The label format that writes the value axis's numbers, from low to high in ticks steps, in
// plain decimals (never as "4e+06") with as many decimals as the steps need. Numbers of sixteen
// digits and more, which no label could hold, keep the short exponent form.
QString PlainLabelFormat(double low, double high, int ticks) {
    constexpr double LargestPlain = 1e15;
    constexpr int MostDecimals = 10;
    if (std::max(std::abs(low), std::abs(high)) >= LargestPlain) {
        return QStringLiteral("%g");
    }
    const double interval = (high - low) / std::max(ticks - 1, 1);
    const auto whole = [](double value) {
        return std::abs(value - std::round(value)) <= 1e-6 * std::max(1.0, std::abs(value));
    };
    int decimals = 0;
    for (double scale = 1; decimals < MostDecimals; ++decimals, scale *= 10) {
        if (whole(interval * scale) && whole(low * scale)) {
            break;
        }
    }
    return QStringLiteral("%.%1f").arg(decimals);
}

// Qt's category axis refuses a label it already holds, so repeated texts (and the blank labels
// of ticks between labels) are told apart by trailing zero-width spaces, which take no room.
QString UniqueLabel(QString text, QSet<QString>& used) {
    while (used.contains(text)) {
        text += QChar(0x200B);
    }
    used.insert(text);
    return text;
}

} // namespace

ChartControl::ChartControl(QWidget* parent)
    : QWidget(parent), chart_(new QChart), view_(new QChartView(chart_, this)),
      categoryAxis_(new QCategoryAxis), valueAxis_(new QValueAxis) {
    chart_->legend()->hide();
    chart_->setBackgroundRoundness(0);
    view_->setBackgroundBrush(Qt::white);
    categoryAxis_->setTruncateLabels(false); // a label may be wider than its rows
    chart_->addAxis(categoryAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    categoryAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    view_->setRenderHint(QPainter::Antialiasing);
    // A change of the data, a title or an axis moves labels and lines all over the chart; Qt's
    // own bookkeeping of the changed parts misses some of the old labels and series, which would
    // stay on the screen, so every change repaints the whole chart.
    view_->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view_->viewport()->installEventFilter(this);
    resize(DefaultSize);
    view_->resize(DefaultSize);
    rebuild();
}

ChartControl::~ChartControl() = default;

void ChartControl::setRowCount(int rows) {
    const auto count = static_cast<std::size_t>(std::max(rows, 0));
    rowLabels_.resize(count);
    for (auto& values : seriesValues_) {
        values.resize(count);
    }
    rebuild();
}

void ChartControl::setColumnCount(int columns) {
    resizeSeries(std::max(columns, 0));
    rebuild();
}

QString ChartControl::axisTitle(ChartAxis axis) const {
    return axis == ChartAxis::X ? xTitle_ : yTitle_;
}

void ChartControl::setAxisTitle(ChartAxis axis, const QString& title) {
    (axis == ChartAxis::X ? xTitle_ : yTitle_) = title;
    // Titles are drawn as rich text, which would fold the runs of blanks that space them out.
    QString shown = title;
    shown.replace(QLatin1Char(' '), QChar(QChar::Nbsp));
    (axis == ChartAxis::X ? static_cast<QAbstractAxis*>(categoryAxis_) : valueAxis_)
        ->setTitleText(shown);
}

QColor ChartControl::seriesPenColor(int series) const {
    if (series < 1 || series > static_cast<int>(penColours_.size())) {
        return {};
    }
    return penColours_[static_cast<std::size_t>(series - 1)];
}

void ChartControl::setSeriesPenColor(int series, const QColor& colour) {
    if (series < 1) {
        return;
    }
    const auto index = static_cast<std::size_t>(series - 1);
    if (index >= penColours_.size()) {
        penColours_.resize(index + 1);
    }
    penColours_[index] = colour;
    rebuildSeries();
}

void ChartControl::setSeriesPenLine(int series, Qt::PenStyle style, double width) {
    if (series < 1) {
        return;
    }
    const auto index = static_cast<std::size_t>(series - 1);
    if (index >= penLines_.size()) {
        penLines_.resize(index + 1);
    }
    penLines_[index] = PenLine{style, width};
    rebuildSeries();
}

void ChartControl::setSeriesStatistic(int series, int kinds, const QColor& colour, int penStyle) {
    if (series < 1) {
        return;
    }
    const auto index = static_cast<std::size_t>(series - 1);
    if (index >= statistics_.size()) {
        statistics_.resize(index + 1);
    }
    statistics_[index] = Statistic{kinds, colour, penStyle};
    rebuildStatisticLines();
    rebuildValueAxis();
}

std::vector<ChartControl::StatisticLine> ChartControl::statisticLines(int series) const {
    std::vector<StatisticLine> lines;
    if (series < 1 || series > columnCount() || series > static_cast<int>(statistics_.size())) {
        return lines;
    }
    const Statistic& statistic = statistics_[static_cast<std::size_t>(series - 1)];
    const std::vector<RowValue> points =
        PresentValues(seriesValues_[static_cast<std::size_t>(series - 1)]);
    if (points.empty() || statistic.penStyle == 0) {
        return lines;
    }
    for (int kind = StatisticMinimum; kind <= StatisticTrend; kind *= 2) {
        if (statistic.kinds & kind) {
            for (const auto& [first, last] : LinesOfKind(kind, points, rowCount() - 1.0)) {
                // A line beyond the number range (a mean plus a deviation past it) cannot be drawn.
                if (std::isfinite(first) && std::isfinite(last)) {
                    lines.push_back(
                        {first, last, statistic.colour, PenStyleOfCode(statistic.penStyle)});
                }
            }
        }
    }
    return lines;
}

void ChartControl::setCategoryScaleAuto(bool automatic) {
    categoryScaleAuto_ = automatic;
    rebuildCategoryAxis();
}

void ChartControl::setDivisionsPerLabel(int divisions) {
    divisionsPerLabel_ = std::max(divisions, 1);
    rebuildCategoryAxis();
}

void ChartControl::setDivisionsPerTick(int divisions) {
    divisionsPerTick_ = std::max(divisions, 1);
    rebuildCategoryAxis();
}

void ChartControl::setLabelsOnTicks(bool onTicks) {
    labelsOnTicks_ = onTicks;
    categoryAxis_->setLabelsPosition(onTicks ? QCategoryAxis::AxisLabelsPositionOnValue
                                             : QCategoryAxis::AxisLabelsPositionCenter);
}

void ChartControl::setChartData(const ChartTable& table) {
    const int labelColumn = FirstUsedColumn(table);
    const int columns = ColumnsAfter(table, labelColumn);
    rowLabels_.clear();
    seriesValues_.assign(static_cast<std::size_t>(columns), {});
    for (const ChartRow& row : table) {
        const QVariant label = CellAt(row, labelColumn);
        rowLabels_.push_back(IsEmptyCell(label) ? QString() : label.toString());
        for (int series = 0; series < columns; ++series) {
            seriesValues_[static_cast<std::size_t>(series)].push_back(
                CellNumber(CellAt(row, labelColumn + 1 + series)));
        }
    }
    rebuild();
}

QString ChartControl::rowLabel(int row) const {
    return row >= 0 && row < rowCount() ? rowLabels_[static_cast<std::size_t>(row)] : QString();
}

std::optional<double> ChartControl::value(int series, int row) const {
    if (series < 1 || series > columnCount() || row < 0 || row >= rowCount()) {
        return std::nullopt;
    }
    return seriesValues_[static_cast<std::size_t>(series - 1)][static_cast<std::size_t>(row)];
}

QImage ChartControl::picture() {
    // Rendering delivers the resizes a hidden control has not had yet; the chart then lays
    // itself out for its size before it is drawn.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    render(&painter);
    return image;
}

void ChartControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_->setGeometry(rect());
}

bool ChartControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched == view_->viewport() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit clicked();
    }
    return QWidget::eventFilter(watched, event);
}

void ChartControl::resizeSeries(int columns) {
    seriesValues_.resize(static_cast<std::size_t>(columns),
                         std::vector<std::optional<double>>(rowLabels_.size()));
}

void ChartControl::rebuild() {
    rebuildSeries();
    rebuildStatisticLines();
    rebuildCategoryAxis();
    rebuildValueAxis();
}

void ChartControl::rebuildSeries() {
    for (QLineSeries* line : runLines_) {
        chart_->removeSeries(line);
        delete line;
    }
    runLines_.clear();
    while (lines_.size() > seriesValues_.size()) {
        chart_->removeSeries(lines_.back());
        delete lines_.back();
        lines_.pop_back();
    }
    while (lines_.size() < seriesValues_.size()) {
        auto* line = new QLineSeries;
        chart_->addSeries(line); // the chart's theme gives a new series its own colour
        line->attachAxis(categoryAxis_);
        line->attachAxis(valueAxis_);
        lines_.push_back(line);
    }
    if (penColours_.size() < lines_.size()) {
        penColours_.resize(lines_.size());
    }
    for (std::size_t series = 0; series < lines_.size(); ++series) {
        QPen pen = lines_[series]->pen();
        if (!penColours_[series].isValid()) {
            penColours_[series] = pen.color();
        }
        pen.setColor(penColours_[series]);
        if (series < penLines_.size() && penLines_[series]) {
            pen.setStyle(penLines_[series]->style);
            pen.setWidthF(penLines_[series]->width);
        }
        lines_[series]->setPen(pen);
        const std::vector<QList<QPointF>> runs = RunsBetweenGaps(seriesValues_[series]);
        lines_[series]->replace(runs.empty() ? QList<QPointF>() : runs.front());
        for (std::size_t run = 1; run < runs.size(); ++run) {
            auto* line = new QLineSeries;
            chart_->addSeries(line);
            line->attachAxis(categoryAxis_);
            line->attachAxis(valueAxis_);
            line->setPen(pen);
            line->replace(runs[run]);
            runLines_.push_back(line);
        }
    }
}

void ChartControl::rebuildStatisticLines() {
    for (QLineSeries* line : statisticSeries_) {
        chart_->removeSeries(line);
        delete line;
    }
    statisticSeries_.clear();
    for (int series = 1; series <= columnCount(); ++series) {
        for (const StatisticLine& statistic : statisticLines(series)) {
            auto* line = new QLineSeries;
            chart_->addSeries(line);
            line->attachAxis(categoryAxis_);
            line->attachAxis(valueAxis_);
            line->setPen(QPen(statistic.colour, 1, statistic.style));
            line->append(0, statistic.firstValue);
            line->append(rowCount() - 1.0, statistic.lastValue);
            statisticSeries_.push_back(line);
        }
    }
}

void ChartControl::rebuildCategoryAxis() {
    for (const QString& label : categoryAxis_->categoriesLabels()) {
        categoryAxis_->remove(label);
    }
    const int rows = rowCount();
    categoryAxis_->setStartValue(-0.5);
    categoryAxis_->setRange(-0.5, std::max(rows, 1) - 0.5);
    const int labelEvery = labelStep();
    const int tickEvery = tickStep();
    QSet<QString> used;
    for (int row = 0; row < rows; ++row) {
        const bool labelled = row % labelEvery == 0;
        if (labelled || row % tickEvery == 0) {
            categoryAxis_->append(UniqueLabel(labelled ? rowLabel(row) : QString(), used), row);
        }
    }
}

void ChartControl::rebuildValueAxis() {
    double low = 0.0;
    double high = 0.0;
    bool any = false;
    for (const auto& values : seriesValues_) {
        for (const auto& value : values) {
            if (value) {
                low = any ? std::min(low, *value) : *value;
                high = any ? std::max(high, *value) : *value;
                any = true;
            }
        }
    }
    for (int series = 1; series <= columnCount(); ++series) {
        for (const StatisticLine& line : statisticLines(series)) {
            for (double value : {line.firstValue, line.lastValue}) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
    }
    if (!any) {
        low = 0.0;
        high = 1.0;
    } else if (low == high) {
        low -= 1.0;
        high += 1.0;
    }
    // Qt works the nice numbers out from the tick count the axis holds and leaves the count it
    // found there; starting each time from the same count makes the axis follow this data alone,
    // not the data the chart held before.
    valueAxis_->setTickCount(ValueAxisTicks);
    valueAxis_->setRange(low, high);
    valueAxis_->applyNiceNumbers();
    valueAxis_->setLabelFormat(
        PlainLabelFormat(valueAxis_->min(), valueAxis_->max(), valueAxis_->tickCount()));
}

int ChartControl::labelStep() const {
    if (categoryScaleAuto_) {
        return std::max(1, (rowCount() + 9) / 10);
    }
    return divisionsPerLabel_;
}

int ChartControl::tickStep() const {
    return categoryScaleAuto_ ? labelStep() : divisionsPerTick_;
}

} // namespace quorinth
