// Page 11, the moving average of random weekly data, and page 12, the seasonality of random
// quarterly data about its trend line; both fill the chart window with two series.

#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/FillChart.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/Plotform.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/StatisticsText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace quorinth {

namespace {

using namespace StatisticsText;

// The moving average's list of weeks: the right edges of its week, data, sum and average columns,
// the x shift of its second column (0 when the weeks stand in one), how many weeks the first
// column holds, the pitch of its rows, and where the example beside it starts.
struct WeekList {
    int weekRight;
    int dataRight;
    int sumRight;
    int averageRight;
    int secondColumn;
    int firstColumnWeeks;
    double pitch;
    int exampleX;

    // The top of the row of a week, or halfway between two rows for a half week; a half week
    // between the columns stands below the first column's last row.
    double rowY(double week) const {
        const bool inSecond = week > firstColumnWeeks + 0.5;
        return FirstRowTop + (week - 1 - (inSecond ? firstColumnWeeks : 0)) * pitch;
    }
    // The x shift of the column that holds the week.
    int shift(double week) const { return week > firstColumnWeeks + 0.5 ? secondColumn : 0; }

    static constexpr double FirstRowTop = 32;
    static constexpr double RowPitch = 12;
};

// A value of whole cents, or rounded to them, with its two places, as the columns of the moving
// average and of the seasonality's data write it: 51.20, 7.00.
QString TwoPlaces(double value) {
    constexpr int CentsPlaces = 2;
    return PlacesText(value, CentsPlaces);
}

// Half of the 50 weeks the page takes: the most rows a column of the list holds.
constexpr int MostRowsInColumn = 25;
// The size of a dimension line's arrowhead.
constexpr float DimensionArrow = 7;

// The weeks in one column 12 units apart where they fit in the picture; else in two narrower
// columns, the first holding the first window of points where it can, rows closer where they
// must be, and the example moved right to make room.
WeekList ListOfWeeks(int weeks, int points) {
    SetTextFont(Size, NotBold);
    const PictureBox& surface = CurrentSurface();
    const double room = (surface.scaleHeight() - surface.textHeight()) / DrawStretchY;
    const double oneColumnFoot = WeekList::FirstRowTop + (weeks - 1) * WeekList::RowPitch;
    if (oneColumnFoot <= room) {
        return {70, 140, 205, 270, 0, weeks, WeekList::RowPitch, 280};
    }
    const int firstColumnWeeks = std::max((weeks + 1) / 2, std::min(points, MostRowsInColumn));
    // Room for the rows and a half row under the last, where an average may stand.
    const double pitch =
        std::min(WeekList::RowPitch, (room - WeekList::FirstRowTop - 1) / (firstColumnWeeks - 0.5));
    return {70, 130, 200, 255, 220, firstColumnWeeks, pitch, 410};
}

// The heads of the list's columns, shifted right by shift.
void PrintListHeads(const WeekList& list, int shift) {
    RESUME_NEXT(PrintTextWidth(list.weekRight - 20 + shift, 5, "Week", 9, Size, Bold));
    RESUME_NEXT(PrintTextWidth(list.dataRight - 25 + shift, 5, "Data", 1, Size, Bold));
    RESUME_NEXT(PrintTextWidth(list.sumRight - 25 + shift, 5, "Sum", 12, Size, Bold));
    RESUME_NEXT(PrintTextWidth(list.averageRight - 33 + shift, 5, "Moving", 2, Size, Bold));
    RESUME_NEXT(PrintTextWidth(list.averageRight - 33 + shift, 17, "average", 2, Size, Bold));
}

// The first window of points marked: a brace right of the sums over its rows, a dimension line
// "P weeks" right of the data down to the row of its sum, and " = " before that sum. A window
// that runs on into the second column has a brace in each column (none over a single row), the
// labelled dimension over the first column's rows and, in the second, a line on down to the sum.
void MarkFirstWindow(const WeekList& list, float pointCount) {
    const int points = int(pointCount);
    const int firstColumnEnd = std::min(points, list.firstColumnWeeks);
    const bool runsOn = points > firstColumnEnd;
    const auto brace = [&list](int first, int last, int shift) {
        const double length = std::max(0.0, ((last - first) * list.pitch - 24) / 2);
        RESUME_NEXT(DrawBrace(ToInt16(list.sumRight + 15 + shift),
                              ToInt16(RoundHalfEven(list.rowY(first) + 2)),
                              ToInt16(RoundHalfEven(length)), 2, "", "", "", False));
    };
    const auto dimensionX = float(list.dataRight + 20);
    brace(1, firstColumnEnd, 0);
    RESUME_NEXT(DrawVerticalDimension(dimensionX, float(list.rowY(firstColumnEnd) - 2),
                                      float(((firstColumnEnd - 1) * list.pitch - 18) / 2), 12,
                                      False, Shown(pointCount) + " weeks", runsOn ? False : True,
                                      False));
    if (runsOn) {
        if (points > firstColumnEnd + 1) { // a brace would reach past a single row
            brace(firstColumnEnd + 1, points, list.secondColumn);
        }
        const float x = dimensionX + float(list.secondColumn);
        const auto sumRowTop = float(list.rowY(points) - 2);
        RESUME_NEXT(
            DrawLine(0, x, float(list.rowY(firstColumnEnd + 1) + 1), -1, x, sumRowTop, 12, ""));
        RESUME_NEXT(DrawArrowDown(x, sumRowTop, 12, DimensionArrow));
    }
    RESUME_NEXT(PrintTextWidth(list.dataRight + 17 + list.shift(points),
                               int(RoundHalfEven(list.rowY(points) - 3)), " = ", 12, Size, Bold));
}

// Whether a worked value's text reads as the value written to as many places: two at the
// least, as the page writes a whole result without its ".00".
bool ReadsAtItsPlaces(const QString& text, double value) {
    if (text.contains(u'E')) {
        return text == FormatValueDouble(value);
    }
    const qsizetype point = text.indexOf(u'.');
    int decimals = 0;
    for (qsizetype i = point + 1; point >= 0 && i < text.size() && text[i].isDigit(); ++i) {
        ++decimals;
    }
    decimals = std::max(decimals, 2);
    return ShownNumber(text) == ShownNumber(DecimalText(value, decimals, decimals));
}

// The most places a value of the seasonality's trend or deviation columns has: cents less a trend
// value of three figures down to 0.000001 have no more.
constexpr int MostSeasonalityPlaces = 8;

// The trend column's texts, from the value of each quarter t, as a column of worked results.
QStringList TrendColumn(const std::function<double(int t)>& valueAt, int quarters) {
    std::vector<double> values(quarters);
    for (int t = 0; t < quarters; ++t) {
        values[t] = valueAt(t);
    }
    return ResultColumn(values, MostSeasonalityPlaces);
}

// The trend line's slope m and constant c as the page writes them. c is worked from m as written,
// each trend value m × x + c from both as written; so each is written with the figures for which
// what is worked from it reads as the true value at its places: c as from the true m, and the
// trend column as from the true m and c.
struct TrendLine {
    QString slopeText;
    QString constantText;
};

TrendLine TrendLineFor(double trueSlope, double sumY, double sumX, int quarters) {
    const auto constantFrom = [&](double slope) { return (sumY - slope * sumX) / quarters; };
    const double trueConstant = constantFrom(trueSlope);
    const auto trendColumn = [quarters](double slope, double constant) {
        return TrendColumn([&](int t) { return slope * t + constant; }, quarters);
    };
    const QStringList trueColumn = trendColumn(trueSlope, trueConstant);
    const auto trendValuesRead = [&](double slope, double constant) {
        return trendColumn(slope, constant) == trueColumn;
    };
    TrendLine line;
    line.slopeText = FiguresFor(trueSlope, FormatValueDouble, [&](double slope) {
        line.constantText =
            FiguresFor(constantFrom(slope), FormatValueDouble,
                       [&](double constant) { return trendValuesRead(slope, constant); });
        return ReadsAtItsPlaces(line.constantText, trueConstant) &&
               trendValuesRead(slope, ShownNumber(line.constantText));
    });
    return line;
}

} // namespace

void DataAnalysis::fillChartWindow(const QStringList& rowLabels, const ChartSeries& first,
                                   const ChartSeries& second, const QString& xTitle) {
    Plotform& chartWindow = Plotform::instance();
    chartWindow.ensureLoaded();
    CurrentPicture = chartWindow.Picture1();
    DrawStretchY = 1;
    DrawOffsetX = 0;
    chartWindow.setCaption(caption());
    RESUME_NEXT(CurrentSurface().cls());
    // The legend at the base size whatever the scale: the strip is measured in pixels.
    const float level = std::exchange(EnlargeLevel, 0.0f);
    for (const ChartSeries* series : {&first, &second}) {
        RESUME_NEXT(PrintTextWidth(series->legendX, 2, series->legend, series->legendColour, Size,
                                   NotBold));
    }
    EnlargeLevel = level;

    ChartTable table;
    for (int row = 0; row < rowLabels.size(); ++row) {
        // Each value as the decimal its single stands for: 0.45, not 0.449999988.
        const auto at = [row](const std::vector<float>& values) {
            return row < int(values.size()) ? QVariant(DecimalValue(values[row])) : QVariant();
        };
        table.push_back({QVariant(), rowLabels[row], at(first.values), at(second.values)});
    }
    CurrentForm = &chartWindow;
    RESUME_NEXT(FillChart(table, {0, first.code, second.code, 0}, ToInt16(rowLabels.size() - 1), 3,
                          xTitle, "Data"));
}

void DataAnalysis::MovingAveragesub() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(CurrentSurface().setToolTip(QString()));
    RESUME_NEXT(captionActions());
    const int weeks = int(std::clamp(WeekCount, 0.0f, 50.0f));
    const int points = int(std::clamp(PointCount, 0.0f, 50.0f));
    if (points < 1 || points > weeks) {
        return; // no whole window of weeks: the page's limits never leave it so
    }
    const float half = PointCount / 2;

    // Each week's data is held as the two decimals the list shows, so every sum and average is
    // worked from the values as shown. The list and the example write every value, data, sum and
    // average alike, with its two places: 51.20, 7.00.
    Randomize();
    std::vector<float> data(weeks + 1);
    for (int week = 0; week <= weeks; ++week) {
        data[week] =
            ToSingle(Cents(25 * double(RandomFraction()) + double(week) / double(WeekCount)));
    }
    const WeekList list = ListOfWeeks(weeks, points);
    PrintListHeads(list, 0);
    if (list.secondColumn != 0) {
        PrintListHeads(list, list.secondColumn);
    }
    const auto printOnRow = [&list](int right, double week, const QString& text,
                                    std::int32_t colour) {
        RESUME_NEXT(PrintRightWidth(right + list.shift(week), int(RoundHalfEven(list.rowY(week))),
                                    text, colour, Size, NotBold));
    };
    std::vector<float> averages(data);
    averages[0] = 0;
    for (int week = 1; week <= weeks; ++week) {
        printOnRow(list.weekRight, week, Shown(week), 9);
        printOnRow(list.dataRight, week, TwoPlaces(DecimalValue(data[week])), 1);
    }
    // The sum of the weeks ending at each week from one before the first window (weeks 0 to
    // P − 1, for the example's running-sum rule), and each window's average at its middle week:
    // for an odd P the later of the two middle weeks.
    std::vector<double> sums(weeks + 1);
    for (int week = points - 1; week <= weeks; ++week) {
        for (int day = week - points + 1; day <= week; ++day) {
            sums[week] += DecimalValue(data[day]);
        }
        sums[week] = Cents(sums[week]);
        if (week < points) {
            continue;
        }
        printOnRow(list.sumRight, week, TwoPlaces(sums[week]), 12);
        const float middle = float(week) - half;
        const double average = sums[week] / points;
        averages[std::size_t(std::ceil(middle))] = ToSingle(average);
        printOnRow(list.averageRight, middle, TwoPlaces(average), 2);
    }
    MarkFirstWindow(list, PointCount);

    DrawOffsetX = 100;
    const int exampleX = list.exampleX;
    RESUME_NEXT(PrintTextWidth(exampleX, 105, "Example.", 6, 10, Bold, Underlined));
    const auto example = int(
        std::clamp(RoundHalfEven(double((WeekCount - PointCount) * RandomFraction() + PointCount)),
                   double(points), double(weeks)));
    const auto shownWeek = [](int week) { return Shown(week); };
    // The working's statement of the example's sum, in pieces a line may break between: each
    // term after the first with the sign before it, so that a line the sum goes on to starts with
    // its sign and none ends open.
    QStringList workedSum{"Sum for week " + shownWeek(example) + " ="};
    if (example == points) {
        // The first window has no sum listed before it (week 0's data is not on the page): its
        // sum, of five weeks at least, is written from the weeks listed.
        RESUME_NEXT(PrintTextWidth(exampleX, 130,
                                   "Sum for week " + shownWeek(example) + " = Data wk. 1", 6, Size,
                                   NotBold));
        RESUME_NEXT(PrintTextWidth(exampleX, 145, "+ ... + Data wk. " + shownWeek(example), 6, Size,
                                   NotBold));
        workedSum.back() += " " + TwoPlaces(DecimalValue(data[1]));
        for (int week = 2; week <= points; ++week) {
            workedSum << "+ " + TwoPlaces(DecimalValue(data[week]));
        }
    } else {
        RESUME_NEXT(PrintTextWidth(exampleX, 130,
                                   "Sum for week " + shownWeek(example) + " = Sum for wk." +
                                       shownWeek(example - 1),
                                   6, Size, NotBold));
        RESUME_NEXT(PrintTextWidth(exampleX, 145,
                                   "+ (Data wk. " + shownWeek(example) + " - Data wk. " +
                                       shownWeek(example - points) + ")",
                                   6, Size, NotBold));
        workedSum.back() += " " + TwoPlaces(sums[example - 1]);
        workedSum << "+ (" + TwoPlaces(DecimalValue(data[example]))
                  << "- " + TwoPlaces(DecimalValue(data[example - points])) + ")";
    }
    workedSum << "= " + TwoPlaces(sums[example]);
    RESUME_NEXT(PrintTextWidth(exampleX, 160, " = " + TwoPlaces(sums[example]), 6, Size, NotBold));

    // A long sum (fifty weeks) goes on over further lines inside the working's width.
    beginWorking();
    RESUME_NEXT(PrintFittedPieces(10, 25, workedSum, WorkingColour, Size, NotBold,
                                  PictureTextLimit(), {.size = Size, .step = 15}));

    QStringList labels;
    for (int week = 0; week <= weeks; ++week) {
        labels << QString::number(week);
    }
    fillChartWindow(labels, {"Weekly data", 1, 100, 1, data},
                    {"Moving average", 2, 240, 2, averages}, "Weeks");
}

void DataAnalysis::Seasonalitysub() {
    setWorkingHeight(300);
    RESUME_NEXT(captionActions());
    const int quarters = int(std::clamp(QuarterCount, 0.0f, 16.0f));
    if (quarters < 4) {
        return; // too few quarters to fit a trend: the page's limits never leave so few
    }
    // The data and the sums are whole cents, exact as shown. m and c are rounded as the page
    // writes them, a half away from zero from their quotients: to two decimals (1.10 / 20 = 0.055
    // is written whole; 15.3 / 12 = 1.275 gives 1.28), to three significant figures under 0.1
    // (-84 / 1716 gives -0.0490). c is worked from m as shown, each trend value from both as
    // written, and each deviation is the data less the trend value as shown, exact.
    std::vector<std::int64_t> data(quarters);
    for (int t = 0; t < quarters; ++t) {
        data[t] = std::llround(Cents(double(RandomFraction()) * (t % 4 + 1)) * 100);
    }
    const auto money = [](std::int64_t cents) { return double(cents) / 100; };

    struct Column {
        QString header;
        int headerX;
        std::int32_t colour;
    };
    static const std::array<Column, 8> columns = {{{"Year", 26, 9},
                                                   {"Qtr.", 91, 1},
                                                   {"Data 'Y'", 143, 12},
                                                   {"Quarters 'X'", 212, 5},
                                                   {"X " + Times + " Y", 331, 4},
                                                   {"X" + Squared, 416, 2},
                                                   {"Trend 't'", 494, 3},
                                                   {"Deviations 'Y - t'", 559, 6}}};
    for (const Column& column : columns) {
        RESUME_NEXT(PrintTextWidth(column.headerX, 5, column.header, column.colour, Size, Bold));
    }
    std::int64_t sumY = 0;
    std::int64_t sumXY = 0;
    std::int64_t sumX = 0;
    std::int64_t sumXSquares = 0;
    for (int t = 0; t < quarters; ++t) {
        const int y = 12 * t + 22;
        if (t % 4 == 0) {
            RESUME_NEXT(PrintTextWidth(26, y, "200" + QString::number(t / 4), 9, Size, NotBold));
        }
        RESUME_NEXT(PrintTextWidth(97, y, Shown(t % 4 + 1), 1, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(175, y, TwoPlaces(money(data[t])), 12, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(260, y, Shown(t), 5, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(364, y, TwoPlaces(money(t * data[t])), 4, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(429, y, Shown(t * t), 2, Size, NotBold));
        sumY += data[t];
        sumXY += t * data[t];
        sumX += t;
        sumXSquares += t * t;
    }
    const int sumRow = 12 * quarters + 32;
    RESUME_NEXT(PrintRightWidth(175, sumRow, TwoPlaces(money(sumY)), 12, Size, NotBold));
    RESUME_NEXT(PrintRightWidth(260, sumRow, Shown(sumX), 5, Size, NotBold));
    RESUME_NEXT(PrintRightWidth(364, sumRow, TwoPlaces(money(sumXY)), 4, Size, NotBold));
    RESUME_NEXT(PrintRightWidth(429, sumRow, Shown(sumXSquares), 2, Size, NotBold));
    RESUME_NEXT(DrawArrowMark(91, ToInt16(12 * quarters + 34), 0));

    // The least-squares trend; with four quarters or more the denominator is never 0.
    const TrendLine line = TrendLineFor(double(quarters * sumXY - sumX * sumY) /
                                            (100.0 * double(quarters * sumXSquares - sumX * sumX)),
                                        money(sumY), double(sumX), quarters);
    const QString& slopeText = line.slopeText;
    const QString& constantText = line.constantText;
    // Worked exactly from the decimals written, so that a trend value of 0 has no tail.
    const ExactDecimal slope = ExactDecimal::OfDecimal(ShownNumber(slopeText));
    const ExactDecimal constant = ExactDecimal::OfDecimal(ShownNumber(constantText));
    const auto trendAt = [&](int t) { return (slope * t + constant).value(); };
    // Each column writes its values with one number of places, the most any of them has; a
    // deviation is the data less the trend value as written, its decimal without the double's
    // tail.
    const QStringList trendTexts = TrendColumn(trendAt, quarters);
    std::vector<double> deviationValues(quarters);
    for (int t = 0; t < quarters; ++t) {
        deviationValues[t] =
            RoundedDecimal(money(data[t]) - ShownNumber(trendTexts[t]), MostSeasonalityPlaces);
    }
    const int deviationPlaces = ColumnPlaces(deviationValues, MostSeasonalityPlaces);
    std::vector<float> trend(quarters);
    std::vector<float> deviations(quarters);
    for (int t = 0; t < quarters; ++t) {
        trend[t] = ToSingle(ShownNumber(trendTexts[t]));
        deviations[t] = ToSingle(deviationValues[t]);
        RESUME_NEXT(PrintRightWidth(533, 12 * t + 22, trendTexts[t], 3, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(
            637, 12 * t + 22, PlacesText(deviationValues[t], deviationPlaces), 6, Size, NotBold));
    }
    RESUME_NEXT(PrintTextWidth(220, 245, "Trend line 't' = mx + c", 3, Size, NotBold));

    // The example quarter: the last of three draws stands.
    Randomize();
    int example = int(std::floor(2 * RandomFraction()));
    example = int(std::floor(3 * RandomFraction()));
    example = int(std::floor(4 * RandomFraction()));
    // The example's value is its row's trend value, as the trend column writes it.
    const QString& exampleValue = trendTexts[example];
    RESUME_NEXT(PrintTextWidth(420, 245,
                               "Year 2000, Qrt." + Shown(example + 1) + " = m " + Times +
                                   " x + c = " + exampleValue,
                               3, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(20, 265, "where", 0, Size, NotBold));
    DrawFormula(20, 290, Size, 0, NotBold, "m",
                "(N " + Times + " SUM( X " + Times + " Y)) - (SUM(X) " + Times + " SUM(Y))",
                "(N " + Times + " SUM(X" + Squared + ") - (SUM(X))" + Squared + ")",
                " = " + slopeText);
    RESUME_NEXT(PrintTextWidth(345, 290, "and", 0, Size, NotBold));
    SkipFailure([&] {
        PrintFractionAt(385, 290, Size, "c = ", 0, false, "SUM(Y) - m " + Times + " SUM(X)", "N",
                        NotBold);
        PrintTextWidth(RightOfLast(10), 290, " = " + constantText, 0, Size, NotBold);
    });

    beginWorking();
    const QString n = Shown(quarters);
    DrawFormula(10, 35, Size, WorkingColour, NotBold, "m",
                "(" + n + " " + Times + " " + TwoPlaces(money(sumXY)) + " ) - ( " + Shown(sumX) +
                    " " + Times + " " + TwoPlaces(money(sumY)) + " )",
                "(" + n + " " + Times + " " + Shown(sumXSquares) + ") - " + Shown(sumX) + Squared,
                " = " + slopeText);
    DrawFormula(10, 75, Size, WorkingColour, NotBold, "c",
                " " + TwoPlaces(money(sumY)) + " - (" + slopeText + " " + Times + " " +
                    Shown(sumX) + ")",
                n, " = " + constantText);
    RESUME_NEXT(PrintTextWidth(10, 100, "Example.", WorkingColour, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 120,
                               "Year 2000, Qrt." + Shown(example + 1) + " = " + slopeText + " " +
                                   Times + " " + Shown(example) + " + " + constantText + " = " +
                                   exampleValue,
                               WorkingColour, Size, NotBold));
    drawSeasonalFactors(deviationValues, deviationPlaces);

    QStringList labels;
    for (int t = 0; t < quarters; ++t) {
        labels << QString::number(t % 4 + 1);
    }
    fillChartWindow(labels, {"Deviations", 6, 250, 6, deviations}, {"Trend line", 3, 50, 3, trend},
                    "Quarters");
}

void DataAnalysis::drawSeasonalFactors(const std::vector<double>& deviations, int places) {
    RESUME_NEXT(PrintTextWidth(95, 148, "Deviations 'Y - t' are the quarterly correction factors.",
                               WorkingColour, Size, NotBold));
    for (int q = 1; q <= 4; ++q) {
        RESUME_NEXT(
            PrintTextWidth(100 * q + 35, 165, "Qrt." + Shown(q), WorkingColour, Size, NotBold));
    }
    // The grid writes each deviation as the picture's column does, with its places, and each
    // factor with the same places. A factor is the mean of the deviations as the grid shows them,
    // summed exactly from those decimals: deviations that cancel give 0, not a double's leftover
    // 7.4E-17.
    std::array<ExactDecimal, 5> totals{};
    std::array<int, 5> counts{};
    const int quarters = int(deviations.size());
    const int lastYear = std::max(quarters - 1, 0) / 4;
    for (int t = 0; t < quarters; ++t) {
        const int year = t / 4;
        const int q = t % 4 + 1;
        if (q == 1) {
            RESUME_NEXT(PrintTextWidth(15, 15 * year + 180, "200" + QString::number(year),
                                       WorkingColour, Size, NotBold));
        }
        const QString shown = PlacesText(deviations[t], places, NegativeForm::Bracketed);
        RESUME_NEXT(
            PrintRightWidth(100 * q + 70, 15 * year + 180, shown, WorkingColour, Size, NotBold));
        totals[q] = totals[q] + ExactDecimal::OfDecimal(ShownNumber(shown));
        ++counts[q];
    }
    RESUME_NEXT(PrintTextWidth(15, 15 * lastYear + 200, "Qrt. Avg.", WorkingColour, Size, NotBold));
    for (int q = 1; q <= 4; ++q) {
        if (counts[q] > 0) {
            RESUME_NEXT(PrintRightWidth(100 * q + 70, 15 * lastYear + 200,
                                        PlacesText(ExactDecimal::Quotient(totals[q], counts[q]),
                                                   places, NegativeForm::Bracketed),
                                        WorkingColour, Size, NotBold));
        }
    }
    RESUME_NEXT(PrintTextWidth(200, 15 * lastYear + 220, "(seasonal correction factors)",
                               WorkingColour, Size, NotBold));
}

} // namespace quorinth
