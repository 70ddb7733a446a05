// The statistics editor's seven charts. Each reads LastRow, the three arrays and, where it says
// so, the table's captions, and draws in the picture's 581 x 445 units with the value 0 at y 400.

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/ValueLabel.h"
#include "tools/StatsEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace quorinth {

namespace {

constexpr float AxisY = 400;
constexpr float AxisLeft = 50;
constexpr float AxisLength = 480;
constexpr float ValueRange = 370;
constexpr std::int16_t RowLabelTop = 410;
constexpr std::int16_t TitleTop = 427;

void DrawAxes(const QString& horizontal = "r480") {
    DrawCommands(AxisLeft, 30, "c0 d370 " + horizontal);
}

void PrintRowLabel(float x, const QString& text, std::int16_t size) {
    PrintCentred(ToInt16(x), RowLabelTop, text, 0, size, False, NoDecoration);
}

void PrintAxisTitle(const QString& title) {
    PrintCentred(300, TitleTop, title, 0, 8, True, NoDecoration);
}

// A bar of a histogram: from left, width wide, height tall above the axis.
struct Bar {
    float left;
    float width;
    float height;
};

// "Frequency density = Frequency of class interval / Width of class interval (x2 - x1)" at
// (200, 40), or higher where a bar beneath it would reach into it: the tallest bar reaches the top
// of the value axis (y 30), and the formula fits above that.
void PrintDensityFormula(const std::vector<Bar>& bars) {
    constexpr std::int16_t Left = 200;
    constexpr std::int16_t Row = 40;
    constexpr std::int16_t Size = 8;
    const QString label = "Frequency density";
    const QString numerator = "Frequency of class interval";
    const QString denominator = "Width of class interval (x2 - x1)";
    const float right = Left + MeasureFraction(Size, label, True, numerator, denominator, false);
    float highestTop = AxisY;
    for (const Bar& bar : bars) {
        if (bar.left < right && bar.left + bar.width > Left) {
            highestTop = std::min(highestTop, AxisY - bar.height);
        }
    }
    // In the fraction's font, which measuring left set: the denominator's top lies the size less 2
    // below the row, the numerator's a line above it.
    const double footBelowRow = Size - 2 + CurrentSurface().textHeight();
    const auto row = ToInt16(std::min(double(Row), std::floor(highestTop - footBelowRow - 1)));
    std::int16_t bold = False;
    PrintFraction(Left, row, Size, label, 0, True, numerator, denominator, bold);
}

void PrintValueLabel(std::int16_t x, std::int16_t top, const QString& text) {
    std::int16_t bold = False;
    PrintRight(x, top, text, 0, 8, bold);
}

// A box from (x, AxisY), width wide, up to height.
void DrawColumn(float x, float width, float height, std::int32_t colour, const char* box,
                std::int16_t style = 0) {
    DrawLine(style, x, AxisY, 0, width, -height, colour, box);
}

// The characters of text one under the other, 12 units apart; y ends below the last.
void PrintVertical(std::int16_t x, std::int16_t& y, const QString& text, std::int32_t colour) {
    for (const QChar character : text) {
        std::int16_t bold = True;
        RESUME_NEXT(PrintText(x, y, QString(character), colour, 8, bold, NoDecoration));
        y = ToInt16(y + 12);
    }
}

} // namespace

void StatsEditor::drawChart() {
    switch (chartType()) {
    case FrequencyPolygon:
        DrawFrequencyPolygon();
        break;
    case GroupedPolygon:
        DrawGroupedPolygon();
        break;
    case BarChart:
        DrawBarChart();
        break;
    case Histogram:
        DrawHistogram();
        break;
    case UnequalHistogram:
        DrawUnequalHistogram();
        break;
    case CumulativeFrequency:
        DrawCumulativeFrequency();
        break;
    case PieChart:
        DrawPieChart();
        break;
    default:
        break;
    }
}

void StatsEditor::captionChart(int type) {
    setCaption(WindowTitle + ":   " + chartTypeName(type));
}

std::int16_t StatsEditor::rowLabelSize() const {
    return LastRow <= 10 ? 8 : 6;
}

double StatsEditor::captionNumber(int column, int row) const {
    return LeadingNumber(cell(column, row)->caption());
}

// The value axis: its maximum rounded up to a multiple of 10 and labelled in tenths. Returns the
// units per value.
float StatsEditor::drawValueAxis(const std::array<std::int16_t, RowCount + 1>& values) const {
    int maximum = 0;
    for (int row = 0; row <= LastRow; ++row) {
        maximum = std::max<int>(maximum, values[row]);
    }
    while (maximum % 10 != 0) {
        ++maximum;
    }
    const int step = int(RoundHalfEven(maximum / 10.0));
    const float scale = ValueRange / float(maximum == 0 ? 1 : maximum);
    for (int label = 0; label <= 10; ++label) {
        RESUME_NEXT(PrintValueLabel(40, ToInt16(390 - 37 * label), QString::number(label * step)));
    }
    return scale;
}

void StatsEditor::drawTicks(float pitch) const {
    for (int row = 0; row <= LastRow; ++row) {
        RESUME_NEXT(DrawLine(0, AxisLeft + row * pitch, AxisY, 0, 0, 5, 0, ""));
    }
}

void StatsEditor::DrawFrequencyPolygon() {
    captionChart(FrequencyPolygon);
    std::int16_t titleTop = 160;
    PrintVertical(4, titleTop, "Frequency", 0);
    RESUME_NEXT(DrawAxes());
    const float scale = drawValueAxis(FreqData);
    const float pitch = AxisLength / float(LastRow);
    drawTicks(pitch);
    RESUME_NEXT(PrintAxisTitle("Data Values x"));
    const auto point = [&](int row) {
        return QPointF(AxisLeft + row * pitch, AxisY - FreqData[row] * scale);
    };
    for (int row = 0; row <= LastRow; ++row) {
        const QPointF at = point(row);
        RESUME_NEXT(PrintRowLabel(float(at.x()), ShortText(ValueData[row]), 8));
        if (row < LastRow) {
            const QPointF next = point(row + 1);
            RESUME_NEXT(DrawLine(0, float(at.x()), float(at.y()), -1, float(next.x()),
                                 float(next.y()), 12, ""));
        }
        RESUME_NEXT(DrawDot(float(RoundHalfEven(at.x())), float(RoundHalfEven(at.y())), 9));
    }
}

void StatsEditor::DrawGroupedPolygon() {
    captionChart(GroupedPolygon);
    std::int16_t titleTop = 160;
    PrintVertical(4, titleTop, "Frequency", 0);
    const float scale = drawValueAxis(FreqData);
    const float pitch = AxisLength / float(LastRow + 1);
    drawTicks(pitch);
    RESUME_NEXT(PrintAxisTitle("Class range x1 to x2."));
    const auto point = [&](int row) {
        return QPointF(AxisLeft + pitch / 2 + row * pitch, AxisY - FreqData[row] * scale);
    };
    for (int row = 0; row <= LastRow; ++row) {
        const QPointF at = point(row);
        RESUME_NEXT(PrintRowLabel(
            float(at.x()), Values(row)->caption() + "-" + Values1(row)->caption(), rowLabelSize()));
        RESUME_NEXT(
            DrawColumn(AxisLeft + row * pitch, pitch, FreqData[row] * scale, 6, "B", DashDotLine));
        if (row < LastRow) {
            const QPointF next = point(row + 1);
            RESUME_NEXT(DrawLine(0, float(at.x()), float(at.y()), -1, float(next.x()),
                                 float(next.y()), 2, ""));
        }
        RESUME_NEXT(DrawDot(float(RoundHalfEven(at.x())), float(RoundHalfEven(at.y())), 9));
    }
    RESUME_NEXT(DrawAxes());
}

void StatsEditor::DrawBarChart() {
    captionChart(BarChart);
    std::int16_t titleTop = 160;
    PrintVertical(4, titleTop, "Frequency", 0);
    RESUME_NEXT(DrawAxes());
    const float scale = drawValueAxis(FreqData);
    const float pitch = AxisLength / float(LastRow + 1);
    drawTicks(pitch);
    std::int16_t bold = True;
    RESUME_NEXT(PrintText(290, TitleTop, "Labels", 0, 8, bold, NoDecoration));
    for (int row = 0; row <= LastRow; ++row) {
        const float centre = AxisLeft + pitch / 2 + row * pitch;
        RESUME_NEXT(PrintRowLabel(centre, Values(row)->caption(), rowLabelSize()));
        RESUME_NEXT(DrawColumn(centre - 7, 15, FreqData[row] * scale, 6, "BF"));
    }
}

// Equal classes: the bars stand in frequency, the labels read frequency density.
void StatsEditor::DrawHistogram() {
    captionChart(Histogram);
    const float span = float(captionNumber(Values1Column, 0) - captionNumber(ValuesColumn, 0));
    const float width = span == 0 ? 1 : span;
    std::array<float, RowCount + 1> frequencies{};
    for (int row = 0; row <= LastRow; ++row) {
        RESUME_NEXT(frequencies[row] = ToSingle(captionNumber(FreqColumn, row)));
    }
    RESUME_NEXT(DrawAxes());
    float maximum = 0;
    for (int row = 0; row <= LastRow; ++row) {
        maximum = std::max(maximum, frequencies[row]);
    }
    const float step = maximum / 10;
    const float scale = ValueRange / (maximum == 0 ? 1 : maximum);
    float value = 0;
    for (int label = 0; label <= 10; ++label) {
        RESUME_NEXT(PrintValueLabel(40, ToInt16(390 - 37 * label), FormatValue(value / width, 0)));
        value += step;
    }
    const float pitch = AxisLength / float(LastRow + 1);
    RESUME_NEXT(PrintAxisTitle("Class range x1 to x2"));
    std::vector<Bar> bars;
    for (int row = 0; row <= LastRow; ++row) {
        const float x = AxisLeft + row * pitch;
        bars.push_back({x, pitch, frequencies[row] * scale});
        RESUME_NEXT(DrawColumn(x, pitch, frequencies[row] * scale, 14, "BF"));
        RESUME_NEXT(DrawColumn(x, pitch, frequencies[row] * scale, 0, "B"));
        RESUME_NEXT(PrintRowLabel(x, ShortText(ValueData[row]), rowLabelSize()));
    }
    RESUME_NEXT(PrintRowLabel(AxisLeft + (LastRow + 1) * pitch,
                              ShortText(width + ValueData[LastRow]), rowLabelSize()));
    std::int16_t titleTop = span != 0 ? 110 : 140;
    if (span != 0) {
        RESUME_NEXT(PrintDensityFormula(bars));
        PrintVertical(4, titleTop, "Frequency Density", 0);
    } else {
        PrintVertical(4, titleTop, "Frequency", 0);
    }
}

// Unequal classes: the bars share the 480 units by class width and stand in frequency density,
// which replaces the frequencies for this drawing. A class of width 0 keeps its frequency and
// has no width.
void StatsEditor::DrawUnequalHistogram() {
    captionChart(UnequalHistogram);
    std::array<float, RowCount + 1> widths{};
    std::int16_t total = 0;
    for (int row = 0; row <= LastRow; ++row) {
        widths[row] = Value1Data[row] - ValueData[row] + 1;
        RESUME_NEXT(total = ToInt16(total + widths[row]));
        if (widths[row] != 0) {
            RESUME_NEXT(FreqData[row] = ToInt16(FreqData[row] / widths[row]));
        }
    }
    std::int16_t titleTop = 110;
    PrintVertical(4, titleTop, "Frequency Density", 0);
    RESUME_NEXT(DrawAxes());
    const float scale = drawValueAxis(FreqData);
    RESUME_NEXT(PrintAxisTitle("Class range x1 to x2"));
    float x = AxisLeft;
    std::vector<Bar> bars;
    for (int row = 0; row <= LastRow; ++row) {
        RESUME_NEXT(PrintRowLabel(x, ShortText(ValueData[row]), rowLabelSize()));
        if (total == 0) {
            continue; // no width to share
        }
        const float width = AxisLength * widths[row] / total;
        bars.push_back({x, width, FreqData[row] * scale});
        RESUME_NEXT(DrawColumn(x, width, FreqData[row] * scale, 11, "BF"));
        RESUME_NEXT(DrawColumn(x, width, FreqData[row] * scale, 0, "B"));
        x += width;
    }
    RESUME_NEXT(PrintDensityFormula(bars));
}

namespace {

// The grouped data as a list of items: item k (1 to the total) lies in the first class whose
// cumulative frequency reaches k, at that class's x1 plus half the class width.
class GroupedItems {
public:
    GroupedItems(const std::array<std::int32_t, StatsEditor::RowCount + 1>& cumulative,
                 const std::array<double, StatsEditor::RowCount + 1>& lower, int lastRow,
                 double half)
        : cumulative_(cumulative), lower_(lower), lastRow_(lastRow), half_(half) {}

    std::int32_t count() const { return std::max(0, cumulative_[lastRow_]); }

    std::optional<float> item(std::int32_t position) const {
        if (position < 1 || position > count()) {
            return std::nullopt;
        }
        for (int row = 0; row <= lastRow_; ++row) {
            if (cumulative_[row] >= position) {
                return float(lower_[row] + half_);
            }
        }
        return std::nullopt;
    }

private:
    const std::array<std::int32_t, StatsEditor::RowCount + 1>& cumulative_;
    const std::array<double, StatsEditor::RowCount + 1>& lower_;
    int lastRow_;
    double half_;
};

// A box plot item as the fit sees it: its value less the median, and how far its text reaches
// left and right of where it stands.
struct PlotReach {
    float offset;
    float left;
    float right;
};

struct PlotFit {
    float scale;
    float centre;
};

// The scale and centre that keep every item, texts included, between the two edges: the given
// ones when the plot already fits; otherwise the centre shifted, and where shifting is not enough
// the scale reduced first, each only as much as needed.
PlotFit FitBetween(float scale, float centre, const std::vector<PlotReach>& items, float leftEdge,
                   float rightEdge) {
    float share = 1; // of the given scale
    for (const PlotReach& leftItem : items) {
        for (const PlotReach& rightItem : items) {
            const float spread = scale * (rightItem.offset - leftItem.offset);
            if (spread > 0) {
                const float room = rightEdge - leftEdge - leftItem.left - rightItem.right;
                share = std::min(share, std::max(0.0f, room) / spread);
            }
        }
    }
    const float fitted = scale * share;
    float lowest = -std::numeric_limits<float>::infinity();
    float highest = std::numeric_limits<float>::infinity();
    for (const PlotReach& item : items) {
        lowest = std::max(lowest, leftEdge + item.left - fitted * item.offset);
        highest = std::min(highest, rightEdge - item.right - fitted * item.offset);
    }
    if (lowest > highest) {
        return {fitted, (lowest + highest) / 2}; // texts wider than the picture: centred
    }
    return {fitted, std::clamp(centre, lowest, highest)};
}

// The width of a box plot text, size 7, as it is printed.
float PlotTextWidth(const QString& text) {
    std::int16_t width = 0;
    RESUME_NEXT(width = MeasureSubSup(text, 7, false));
    return width;
}

} // namespace

void StatsEditor::DrawCumulativeFrequency() {
    captionChart(CumulativeFrequency);
    std::array<std::int32_t, RowCount + 1> cumulative{};
    std::int32_t running = 0;
    for (int row = 0; row <= LastRow; ++row) {
        running += FreqData[row];
        cumulative[row] = running;
    }
    drawBoxPlot(cumulative);

    const float total = float(cumulative[LastRow]);
    const float scale = total > 0 ? 350 / total : 0;
    std::int16_t bold = True;
    RESUME_NEXT(PrintText(5, 2, "Cumulative Frequency", 0, 8, bold, NoDecoration));
    RESUME_NEXT(DrawAxes("r520"));
    float value = 0;
    for (int label = 0; label <= 10; ++label) {
        // Each label stands where its value is plotted, 10 units above its level.
        RESUME_NEXT(PrintValueLabel(45, ToInt16(390 - 35 * label), FormatValue(value, 0)));
        value += total / 10;
    }
    const float pitch = AxisLength / float(LastRow);
    const std::int16_t labelSize = LastRow < 11 ? 8 : 6;
    const auto point = [&](int row) {
        return QPointF(AxisLeft + row * pitch, AxisY - float(cumulative[row]) * scale);
    };
    for (int row = 0; row <= LastRow; ++row) {
        const QPointF at = point(row);
        RESUME_NEXT(PrintRowLabel(float(at.x()), ShortText(Value1Data[row]), labelSize));
        if (row < LastRow) {
            const QPointF next = point(row + 1);
            RESUME_NEXT(DrawLine(0, float(at.x()), float(at.y()), -1, float(next.x()),
                                 float(next.y()), 12, ""));
        }
        RESUME_NEXT(DrawLine(0, float(at.x()), AxisY, 0, 0, 5, 0, ""));
        RESUME_NEXT(DrawDot(float(RoundHalfEven(at.x())), float(RoundHalfEven(at.y())), 9));
    }
    RESUME_NEXT(PrintAxisTitle("Class range x1 to x2"));
    drawCumulativeTable();
}

// The box plot centred on the median at x 300, and the five-number summary beside the polygon.
// A quartile item that does not exist (a total of 1 or 2) leaves its texts out and the box on x
// 300. The whole plot, whiskers, box and texts, stays between x 50 and 570 (a unit of each kept
// for the rounding of the texts' places): where it would reach beyond, its centre moves and its
// scale shrinks only as much as needed.
void StatsEditor::drawBoxPlot(const std::array<std::int32_t, RowCount + 1>& cumulative) const {
    std::array<double, RowCount + 1> lower{};
    for (int row = 0; row <= LastRow; ++row) {
        lower[row] = captionNumber(ValuesColumn, row);
    }
    const double half = (captionNumber(Values1Column, 0) - captionNumber(ValuesColumn, 0) + 1) / 2;
    const GroupedItems items(cumulative, lower, LastRow, half);
    const std::int32_t n = items.count();
    const std::optional<float> lowest = items.item(1);
    const std::optional<float> lowerQuartile = items.item(std::int32_t(RoundHalfEven(n * 0.25)));
    const std::optional<float> median = items.item(std::int32_t(RoundHalfEven(n * 0.5)));
    const std::optional<float> upperQuartile = items.item(std::int32_t(RoundHalfEven(n * 0.75)));
    const std::optional<float> highest = items.item(n);
    float scale = 0;
    if (lowest && lowerQuartile && median && upperQuartile && highest) {
        const float sum = *highest + *upperQuartile + *median + *lowerQuartile + *lowest;
        scale = sum == 0 ? 0 : 1100 / sum;
    }
    const QString lowestText = Values(0)->caption();
    const QString highestText = Values1(LastRow)->caption();
    const QString lowestLabel = "Lowest value " + lowestText;
    const QString highestLabel = "Highest value " + highestText;
    const QString lowerLabel = lowerQuartile ? "Lower Quartile" + ListingText(*lowerQuartile) : "";
    const QString medianLabel = median ? "Median" + ListingText(*median) : "";
    const QString upperLabel = upperQuartile ? "Upper Quartile" + ListingText(*upperQuartile) : "";
    const auto offset = [&median](const std::optional<float>& item) {
        return item && median ? *item - *median : 0.0f;
    };
    const float lowestWidth = PlotTextWidth(lowestLabel);
    const float medianWidth = PlotTextWidth(medianLabel);
    const float highestWidth = PlotTextWidth(highestLabel);
    const PlotFit fit = FitBetween(scale, 300,
                                   {{offset(lowest), lowestWidth / 2, lowestWidth / 2},
                                    {offset(lowerQuartile), PlotTextWidth(lowerLabel), 0},
                                    {0, medianWidth / 2, medianWidth / 2},
                                    {offset(upperQuartile), 0, PlotTextWidth(upperLabel)},
                                    {offset(highest), highestWidth / 2, highestWidth / 2}},
                                   51, 569);
    const float centre = fit.centre;
    const auto at = [&fit](const std::optional<float>& item) {
        return item ? fit.scale * *item : 0.0f;
    };
    const float a = at(lowest), b = at(lowerQuartile), c = at(median), d = at(upperQuartile),
                e = at(highest);
    const float boxLeft = centre - (c - b);
    const float boxRight = boxLeft + d - b;
    std::int16_t bold = False;
    RESUME_NEXT(PrintText(150, 32, "Box Plot diagram", 2, 8, bold, Underlined));
    RESUME_NEXT(DrawLine(0, boxLeft, 70, 0, -(b - a), 0, 2, ""));
    const float minimumX = centre - (c - a);
    RESUME_NEXT(DrawLine(0, minimumX, 60, 0, 0, 40, 8, ""));
    RESUME_NEXT(PrintCentred(ToInt16(minimumX), 103, lowestLabel, 8, 7, False, NoDecoration));
    RESUME_NEXT(DrawLine(0, boxLeft, 50, 0, d - b, 40, 2, "B"));
    if (lowerQuartile) {
        bold = False;
        RESUME_NEXT(PrintRight(ToInt16(boxLeft), 93, lowerLabel, 8, 7, bold));
    }
    RESUME_NEXT(DrawLine(DotLine, centre, 103, 0, 0, -55, 8, ""));
    if (median) {
        RESUME_NEXT(PrintCentred(ToInt16(centre), 106, medianLabel, 8, 7, False, NoDecoration));
    }
    RESUME_NEXT(DrawLine(0, boxRight, 70, 0, e - d, 0, 2, ""));
    if (upperQuartile) {
        bold = False;
        RESUME_NEXT(PrintText(ToInt16(boxRight), 93, upperLabel, 8, 7, bold, NoDecoration));
    }
    const float maximumX = boxRight + (e - d);
    RESUME_NEXT(DrawLine(0, maximumX, 60, 0, 0, 40, 8, ""));
    RESUME_NEXT(PrintCentred(ToInt16(maximumX), 103, highestLabel, 8, 7, False, NoDecoration));

    const auto summary = [&bold](std::int16_t top, const QString& text) {
        bold = False;
        RESUME_NEXT(PrintText(460, top, text, 0, 8, bold, NoDecoration));
    };
    summary(250, "Lowest value = " + lowestText);
    if (lowerQuartile) {
        summary(270, "Lower Quartile =" + ListingText(*lowerQuartile));
    }
    if (median) {
        summary(290, "Median =" + ListingText(*median));
    }
    if (upperQuartile) {
        summary(310, "Upper Quartile =" + ListingText(*upperQuartile));
    }
    summary(330, "Highest value = " + highestText);
}

void StatsEditor::drawCumulativeTable() const {
    std::int16_t bold = False;
    RESUME_NEXT(PrintText(350, 139, "Cumulative Frequency", 0, 8, bold, Underlined));
    std::int32_t running = 0;
    for (int row = 0; row <= LastRow; ++row) {
        const std::int16_t top = ToInt16(158 + 15 * row);
        running += FreqData[row];
        bold = False;
        RESUME_NEXT(PrintRight(370, top, QString::number(running), 0, 8, bold));
        bold = False;
        RESUME_NEXT(PrintText(390, top, "<=", 0, 10, bold, NoDecoration));
        bold = False;
        RESUME_NEXT(PrintText(410, top, ShortText(Value1Data[row]), 0, 8, bold, NoDecoration));
    }
}

// Slice i runs from 360 C(i-1) / T to 360 C(i) / T degrees of the exact cumulative sums, so the
// last ends at 360; a row of frequency 0 draws no slice but keeps its labels, and a slice that
// starts at 0 degrees is drawn from 0.001 degrees.
void StatsEditor::DrawPieChart() {
    captionChart(PieChart);
    constexpr float CentreX = 300;
    constexpr float CentreY = 220;
    std::int32_t total = 0;
    for (int row = 0; row <= LastRow; ++row) {
        total += FreqData[row];
    }
    const double degreesPerUnit = 360.0 / (total == 0 ? 1 : total);
    std::int32_t running = 0;
    for (int row = 0; row <= LastRow; ++row) {
        const double start = running * degreesPerUnit;
        running += FreqData[row];
        const double end = row == LastRow && total != 0 ? 360.0 : running * degreesPerUnit;
        const double middle = (start + end) / 2 * DoubleRadiansPerDegree;
        const float labelX = float(RoundHalfEven(CentreX + 200 * std::cos(middle)));
        const float labelY = float(RoundHalfEven(CentreY - 200 * std::sin(middle)));
        RESUME_NEXT(PrintCentred(ToInt16(labelX), ToInt16(labelY - 7), Values(row)->caption(), 0, 7,
                                 False, NoDecoration));
        RESUME_NEXT(PrintCentred(ToInt16(labelX), ToInt16(labelY + 7),
                                 QString::number(FreqData[row]), 0, 7, False, NoDecoration));
        if (end > start) { // a negative frequency draws no slice either
            RESUME_NEXT(DrawArc(CentreX, CentreY, 180, row, float(start * DoubleRadiansPerDegree),
                                float(end * DoubleRadiansPerDegree),
                                {.mode = -4, .zeroStart = float(0.001 * DoubleRadiansPerDegree)}));
        }
    }
    RESUME_NEXT(DrawCircle(0, CentreX, CentreY, 180, 0));
}

} // namespace quorinth
