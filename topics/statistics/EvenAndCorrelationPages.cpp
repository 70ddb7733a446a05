// Page 8, random values between two limits by the continuous and the whole-number method, and
// page 10, the correlation coefficient of the window's X and Y pairs. Both redraw numbers the
// window's actions made: their drawers draw none.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/StatisticsText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace quorinth {

namespace {

using namespace StatisticsText;

// The correlation table's columns write every value and total with one number of places: the
// pair values have one decimal, their squares and products two.
constexpr int ValuePlaces = 1;
constexpr int ProductPlaces = 2;

// The most places a continuous number of page 8 is written with.
constexpr int MostPlaces = 8;

// Whole numbers as their short texts, without the sign of a -0: 7, -25, 0.
QStringList WholeTexts(const std::vector<double>& values) {
    QStringList texts;
    for (const double value : values) {
        texts << ResultText(value);
    }
    return texts;
}

// The whole part of a worked value, taken from its decimal (its first fifteen figures), so that a
// value worked as 2.99999… is 3.
double WholePart(double value) {
    return std::floor(TextAsNumber(ShortText(value)).value_or(value));
}

// a + b to the fifteen figures the larger term holds: the double's sum of terms that nearly
// cancel carries a tail below them (10 + -9.999 is 0.0010000000000012, not 0.001).
double SumToTheTermsFigures(double a, double b) {
    constexpr int DoubleFigures = 15;
    const double larger = std::max(std::fabs(a), std::fabs(b));
    if (larger == 0 || !std::isfinite(a + b)) {
        return a + b;
    }
    const int places = DoubleFigures - 1 - int(std::floor(std::log10(larger)));
    return RoundedDecimal(a + b, std::max(places, 0));
}

// The sums of the correlation over the first N pairs, worked from the decimals of the values, and
// r: empty when all X or all Y are equal, which leaves no spread to divide by. The values have one
// decimal, so every entry of the table is exact to the two it shows, each sum is the sum of its
// column, and the check SUM(X + Y)² = SUM(X²) + SUM(Y²) + 2 × SUM(X × Y) holds as written.
struct CorrelationSums {
    double x = 0;
    double y = 0;
    double xSquares = 0;
    double ySquares = 0;
    double products = 0;
    double pairSums = 0;
    double pairSquares = 0;
    std::optional<double> r;
};

CorrelationSums SumsOf(const std::array<float, 25>& xs, const std::array<float, 25>& ys,
                       int pairs) {
    CorrelationSums sums;
    for (int i = 1; i <= pairs; ++i) {
        const double x = DecimalValue(xs[i]);
        const double y = DecimalValue(ys[i]);
        sums.x += x;
        sums.y += y;
        sums.xSquares += x * x;
        sums.ySquares += y * y;
        sums.products += x * y;
        sums.pairSums += x + y;
        sums.pairSquares += (x + y) * (x + y);
    }
    const auto allAlike = [pairs](const std::array<float, 25>& values) {
        return std::all_of(values.begin() + 1, values.begin() + pairs + 1,
                           [&](float value) { return value == values[1]; });
    };
    if (pairs == 0 || allAlike(xs) || allAlike(ys)) {
        return sums;
    }
    const double spread =
        (pairs * sums.xSquares - sums.x * sums.x) * (pairs * sums.ySquares - sums.y * sums.y);
    if (spread > 0) {
        sums.r = (pairs * sums.products - sums.x * sums.y) / std::sqrt(spread);
    }
    return sums;
}

} // namespace

void DataAnalysis::EvenDistributionsub() {
    setWorkingHeight(347);
    RESUME_NEXT(CurrentSurface().setToolTip(
        QStringLiteral("Click 'Calculations Toolbar' button for each method.")));
    const bool whole = RoundedValues != 0;
    RESUME_NEXT(DrawDot(-30, whole ? 297 : 282, 3));
    RESUME_NEXT(captionActions());
    RESUME_NEXT(PrintTextWidth(-70, 60, "Lower Value = " + FormatTyped(LowerValue), 1, Size, Bold));
    RESUME_NEXT(PrintTextWidth(-70, 40, "Upper Value = " + FormatTyped(UpperValue), 4, Size, Bold));
    RESUME_NEXT(PrintTextWidth(-20, 275,
                               "(upper value - lower value) " + Times + " RND + lower value = n",
                               12, Size, Bold));
    RESUME_NEXT(PrintTextWidth(
        -20, 290, "(upper value + 1 - lower value) " + Times + " RND + lower value = n", 9, Size,
        Bold));
    RESUME_NEXT(
        PrintTextWidth(0, 303, "Includes both end points for rounded down values.", 8, 6, NotBold));
    RESUME_NEXT(PrintTextWidth(380, 20, "20 Random Data Values", 12, Size, Bold));
    RESUME_NEXT(PrintTextWidth(60, 150, "n", 0, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(420, 170, "Values", 0, Size, NotBold));
    for (int i = 1; i <= 21; ++i) {
        RESUME_NEXT(
            PrintRightWidth(100, 10 * i + 40, ListingText(float((11 - i) * 5)), 0, 6, NotBold));
        RESUME_NEXT(DrawLine(0, 100, float(10 * i + 45), -1, 430, float(10 * i + 45), 7, ""));
    }

    // Each number by the method in use, worked from the random number as the working writes it
    // (every figure of its short text) and the limits' decimals: v = lower + (upper − lower) r, or
    // w = Int(lower + (upper + 1 − lower) r). The continuous numbers are a column of worked results
    // (two places, more where one under 0.1 needs them for its three figures); the whole numbers
    // are written bare. Each dot stands at its number as written.
    const double lower = DecimalValue(LowerValue);
    const double upper = DecimalValue(UpperValue);
    std::array<QString, 21> randoms;
    std::vector<double> values(20);
    for (int i = 1; i <= 20; ++i) {
        randoms[i] = ListingText(EvenRandoms[i]);
        const double random = ShownNumber(randoms[i]);
        values[i - 1] = whole ? WholePart(lower + (upper + 1 - lower) * random)
                              : SumToTheTermsFigures(lower, (upper - lower) * random);
    }
    const QStringList valueTexts = whole ? WholeTexts(values) : ResultColumn(values, MostPlaces);
    for (int i = 1; i <= 20; ++i) {
        RESUME_NEXT(PrintTextWidth(15 * i + 97, 160, ListingText(float(i)), 0, 6, NotBold));
        RESUME_NEXT(DrawDot(float(15 * i + 100),
                            float(RoundHalfEven(155 - 2 * ShownNumber(valueTexts[i - 1]))),
                            whole ? 9 : 12));
    }

    beginWorking();
    for (int i = 1; i <= 20; ++i) {
        const int y = 5 + 15 * i;
        // The whole-number method's row names the whole part it takes: Int(... + (-25)) = 10.
        const QString expression = "(" + FormatTyped(UpperValue) + (whole ? " + 1 - " : " - ") +
                                   FormatTyped(LowerValue) + " ) " + Times + " " + randoms[i] +
                                   " + " + FormatTyped(LowerValue);
        SkipFailure([&] {
            PrintTextWidth(10, y, whole ? "Int(" + expression + ")" : expression, WorkingColour,
                           Size, NotBold);
            PrintTextWidth(RightOfLast(10), y, " = ", WorkingColour, Size, NotBold);
            PrintRightWidth(RightOfLast(whole ? 40 : 60), y, valueTexts[i - 1], WorkingColour, Size,
                            NotBold);
        });
    }
}

void DataAnalysis::Correlationsub() {
    setWorkingHeight(167);
    RESUME_NEXT(
        CurrentSurface().setToolTip(QStringLiteral("To best see 'X,Y' relationships make N = 5 ")));
    RESUME_NEXT(captionActions());

    struct Column {
        QString header;
        int headerX;
        std::int32_t colour;
        int right;
        int places;
    };
    const std::array<Column, 7> columns = {{{"X", 100, 1, 115, ValuePlaces},
                                            {"Y", 160, 2, 175, ValuePlaces},
                                            {"X" + Squared, 220, 3, 235, ProductPlaces},
                                            {"Y" + Squared, 280, 4, 295, ProductPlaces},
                                            {"X " + Times + " Y", 335, 5, 365, ProductPlaces},
                                            {"X + Y", 400, 0, 430, ValuePlaces},
                                            {"(X + Y)" + Squared, 460, 0, 493, ProductPlaces}}};
    RESUME_NEXT(PrintTextWidth(3, 20, "Variable Pair", 12, Size, Bold));
    for (const Column& column : columns) {
        RESUME_NEXT(PrintTextWidth(column.headerX, 20, column.header, column.colour, Size, Bold));
    }
    const int pairs = int(std::clamp(ValueCount, 0.0f, 24.0f));
    const CorrelationSums sums = SumsOf(XValues, YValues, pairs);
    const QString rText = sums.r ? Shown(*sums.r) : UndefinedResult;

    const int rows = std::min(pairs, 10);
    for (int i = 1; i <= rows; ++i) {
        const int y = 12 * i + 25;
        const double x = DecimalValue(XValues[i]);
        const double yValue = DecimalValue(YValues[i]);
        RESUME_NEXT(PrintTextWidth(40, y, QString(QChar(64 + i)), 12, Size, Bold));
        const std::array<double, 7> entries = {
            x, yValue, x * x, yValue * yValue, x * yValue, x + yValue, (x + yValue) * (x + yValue)};
        for (int c = 0; c < 7; ++c) {
            RESUME_NEXT(PrintRightWidth(columns[c].right, y,
                                        PlacesText(entries[c], columns[c].places),
                                        columns[c].colour, Size, NotBold));
        }
    }
    int next = rows + 1;
    if (pairs > 10) {
        ++next;
        RESUME_NEXT(PrintTextWidth(40, 12 * next + 15, "more ...", 12, Size, NotBold));
    }
    RESUME_NEXT(DrawArrowMark(46, ToInt16(12 * next + 37), 12));
    const std::array<double, 7> totals = {sums.x,          sums.y,        sums.xSquares,
                                          sums.ySquares,   sums.products, sums.pairSums,
                                          sums.pairSquares};
    for (int c = 0; c < 7; ++c) {
        RESUME_NEXT(PrintRightWidth(columns[c].right, 12 * next + 35,
                                    PlacesText(totals[c], columns[c].places), columns[c].colour,
                                    Size, NotBold));
    }

    DrawOffsetX = 0;
    SkipFailure([&] {
        std::int16_t bold = 0;
        PrintRootFractionFixed(
            20, 250, Size, "r", WorkingColour, True,
            "(N " + Times + " SUM(X " + Times + " Y)) - (SUM(X) " + Times + " SUM(Y))",
            "(N " + Times + " SUM(X" + Squared + ") - (SUM(X))" + Squared + ") " + Times + " (N " +
                Times + " SUM(Y" + Squared + ") - (SUM(Y))" + Squared + ")",
            bold);
        PrintTextWidth(RightOfLast(10), 250, " = " + rText, WorkingColour, Size, NotBold);
    });
    RESUME_NEXT(PrintTextWidth(20, 283, "Check.", 0, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(33, 300,
                               "SUM(X) + SUM(Y) = SUM(X + Y) and SUM(X" + Squared + ") + SUM(Y" +
                                   Squared + ") + 2 " + Times + " SUM(X " + Times +
                                   " Y) = SUM((X + Y)" + Squared + ")",
                               0, Size, NotBold));
    DrawOffsetX = 65;
    RESUME_NEXT(DrawArrowMark(385, 223, 6));
    RESUME_NEXT(PrintTextWidth(390, 220, "Sum of values", 6, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(377, 235, "N = No. pairs of observations", 6, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(377, 250, "r is the correlation coefficient", 6, Size, NotBold));
    RESUME_NEXT(
        PrintTextWidth(377, 265, "when r = 1 there is a linear relationship,", 6, Size, NotBold));
    RESUME_NEXT(
        PrintTextWidth(377, 280, "and where r = 0 the values are random.", 6, Size, NotBold));
    if (ShowScatter != 0) {
        drawScatterGraph(pairs);
    }

    beginWorking();
    const QString count = Shown(ValueCount);
    SkipFailure([&] {
        std::int16_t bold = 0;
        PrintRootFractionFixed(
            10, 35, Size, "r", WorkingColour, True,
            "(" + count + " " + Times + " " + PlacesText(sums.products, ProductPlaces) + ") - (" +
                PlacesText(sums.x, ValuePlaces) + " " + Times + " " +
                PlacesText(sums.y, ValuePlaces) + ") ",
            "((" + count + " " + Times + " " + PlacesText(sums.xSquares, ProductPlaces) + ") - " +
                PlacesText(sums.x, ValuePlaces) + Squared + ") " + Times + " ((" + count + " " +
                Times + " " + PlacesText(sums.ySquares, ProductPlaces) + ") - " +
                PlacesText(sums.y, ValuePlaces) + Squared + ")",
            bold);
        PrintTextWidth(RightOfLast(10), 35, " = " + rText, WorkingColour, Size, NotBold);
    });
    RESUME_NEXT(PrintTextWidth(10, 80,
                               "SUM X + Y = " + PlacesText(sums.x, ValuePlaces) + " + " +
                                   PlacesText(sums.y, ValuePlaces) + " = " +
                                   PlacesText(sums.x + sums.y, ValuePlaces),
                               WorkingColour, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(
        10, 105,
        "SUM (X + Y)" + Squared + " = " + PlacesText(sums.xSquares, ProductPlaces) + " + " +
            PlacesText(sums.ySquares, ProductPlaces) + " + (2 " + Times + " " +
            PlacesText(sums.products, ProductPlaces) +
            ") = " + PlacesText(sums.xSquares + sums.ySquares + 2 * sums.products, ProductPlaces),
        WorkingColour, Size, NotBold));
}

void DataAnalysis::drawScatterGraph(int pairs) {
    RESUME_NEXT(DrawLine(0, 150, 80, 0, 350, 230, 11, "BFS"));
    RESUME_NEXT(DrawCommands(180, 100, "c0 d190, r300"));
    RESUME_NEXT(PrintTextWidth(153, 190, "Y", 2, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(320, 299, "X", 1, Size, NotBold));
    constexpr int ScaleSize = 7;
    for (int k = 12; k >= 0; --k) {
        RESUME_NEXT(
            PrintRightWidth(177, 285 - 16 * k, QString::number(3 * k), 8, ScaleSize, NotBold));
    }
    for (int k = 0; k <= 12; ++k) {
        RESUME_NEXT(
            PrintTextWidth(180 + 24 * k, 290, QString::number(3 * k), 8, ScaleSize, NotBold));
    }
    // 8 units to one of X and 16/3 to one of Y, as the scales stand. A Y scale number is read at
    // its middle, half a line of its font below the top it is printed at.
    constexpr double UnitsPerY = 16.0 / 3;
    SetTextFont(ScaleSize, NotBold);
    const double zeroY = 285 + CurrentSurface().textHeight() / 2 / DrawStretchY;
    for (int i = 1; i <= pairs; ++i) {
        RESUME_NEXT(DrawSmallDot(float(RoundHalfEven(182 + 8 * double(XValues[i]))),
                                 float(RoundHalfEven(zeroY - UnitsPerY * YValues[i])), 12));
    }
}

} // namespace quorinth
