// Page 6, quartiles of 48 random values in a list view and a quartile view, and page 7, the
// cumulative frequency of 1000 random values with their box plot, class table and polygon. Both
// keep their values in the window's DataValues, each in its own positions.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/PageStyle.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ValueLabel.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/StatisticsText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quorinth {

namespace {

using namespace StatisticsText;

// Page 6's 48 values, in positions 0 to 47.
constexpr int QuartileValues = 48;
// Page 7's analysed values, in positions 1 to 1000, and its ten classes.
constexpr int AnalysedValues = 1000;
constexpr int Classes = 10;
// The weights that shape the class counts into a bell.
constexpr std::array<float, Classes + 1> ClassWeights = {0,    0.1f, 0.2f, 0.3f, 0.4f, 0.5f,
                                                         0.5f, 0.4f, 0.3f, 0.2f, 0.1f};
// The box plot's median line, its labels' size and the room between two labels of a row.
constexpr double MedianX = 230;
constexpr int LabelSize = 7;
constexpr double LabelGap = 4;
// The cumulative frequency polygon: its origin, the width of its horizontal axis, and the height
// of its top point, below the vertical axis's end at y 25.
constexpr QPointF PolygonOrigin(200, 195);
constexpr float PolygonWidth = 200;
constexpr float PolygonTop = 35;

QString Number(float value) {
    return ListingText(value);
}

// The four steps of the quartile method at x.
void DrawQuartileSteps(int x) {
    static const std::array<QString, 4> steps = {
        "1. Determine range of statistical values.", "2. Arrange data into descending order.",
        "3. Divide the ordered values into four equal groups.",
        "4. Position quartile divisions from lower number end."};
    for (int step = 0; step < 4; ++step) {
        RESUME_NEXT(PrintTextWidth(x, 255 + 15 * step, steps[step], 6, Size, Bold));
    }
}

} // namespace

void DataAnalysis::Quartilesub() {
    DrawQuartileSteps(-20);
    if (MinRange > MaxRange) {
        const float lower = MaxRange;
        MaxRange = ToSingle(RoundHalfEven(MinRange));
        MinRange = lower;
        SetCaptionQuietly(InputLabel(0), ShortText(MinRange));
        SetCaptionQuietly(InputLabel(1), ShortText(MaxRange));
    }
    const QString heading =
        "Random data values. Range " + Number(MinRange) + " to " + Number(MaxRange) + ".";
    RESUME_NEXT(PrintTextWidth(20, 10, heading, 9, Size, Bold));

    if (QuartileNewValues != 0) {
        Randomize();
        for (int position = 0; position < QuartileValues; ++position) {
            const float spread = std::floor((MaxRange - MinRange) * RandomFraction());
            DataValues[position] = ToInt16(RoundHalfEven(spread + MinRange));
        }
    }
    const auto printColumns = [&](int right, std::int32_t colour) {
        for (int position = 0; position < QuartileValues; ++position) {
            RESUME_NEXT(PrintRightWidth(right + 50 * (position / 16), 30 + 10 * (position % 16),
                                        Number(DataValues[position]), colour, Size, NotBold));
        }
    };
    printColumns(100, 4);
    // Descending order, by exchange.
    for (int i = 0; i < QuartileValues - 1; ++i) {
        for (int j = i + 1; j < QuartileValues; ++j) {
            if (DataValues[j] > DataValues[i]) {
                std::swap(DataValues[i], DataValues[j]);
            }
        }
    }
    RESUME_NEXT(PrintTextWidth(360, 200, "Data sorted into descending order.", 4, Size, Bold));
    printColumns(400, 6);

    if (QuartileArrangeNext == 0) {
        QuartileArrangeNext = True;
        RESUME_NEXT(captionActions());
        SetToolbarButtonVisible(CalcButton, false);
        return;
    }
    QuartileArrangeNext = False;
    RESUME_NEXT(captionActions());
    SetToolbarButtonVisible(CalcButton, true);
    drawQuartileView(heading);
}

void DataAnalysis::drawQuartileView(const QString& heading) {
    struct Group {
        QString name;
        int nameX;
        int left;
    };
    static const std::array<Group, 4> groups = {{{"Upper quartile.", 45, 19},
                                                 {"Upper middle quartile.", 178, 165},
                                                 {"Lower middle quartile.", 324, 311},
                                                 {"Lower quartile.", 481, 455}}};
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(CurrentSurface().cls());
    RESUME_NEXT(PrintTextWidth(160, 10, heading, 9, 10, Bold));
    RESUME_NEXT(DrawLine(0, 15, 200, -1, 575, 200, 0, ""));
    RESUME_NEXT(PrintTextWidth(5, 50, "Largest value.", 12, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(492, 50, "Smallest value.", 12, Size, NotBold));
    for (int g = 0; g < 4; ++g) {
        RESUME_NEXT(PrintTextWidth(groups[g].nameX, 205, groups[g].name, g + 1, Size, NotBold));
    }
    for (const float x : {158.6f, 304.2f, 449.8f, 595.4f}) {
        RESUME_NEXT(DrawLine(4, x, 30, -1, x, 230, 11, ""));
    }
    // Each group a descending staircase of labelled posts on the axis.
    for (int g = 0; g < 4; ++g) {
        for (int k = 0; k < 12; ++k) {
            const int x = groups[g].left + 10 * k;
            RESUME_NEXT(PrintTextWidth(x, 71 + 10 * k, Number(DataValues[12 * g + k]), g + 1, Size,
                                       NotBold));
            RESUME_NEXT(DrawLine(0, float(x), float(83 + 10 * k), -1, float(x), 197, 7, ""));
        }
    }
    DrawQuartileSteps(20);

    beginWorking();
    static const std::array<QString, 4> quarters = {"Upper quarter ", "Upper middle quarter ",
                                                    "Lower middle quarter ", "Lower quarter "};
    for (int g = 0; g < 4; ++g) {
        RESUME_NEXT(PrintTextWidth(10, 25 + 25 * g,
                                   quarters[g] + Number(DataValues[12 * g]) + " to " +
                                       Number(DataValues[12 * g + 11]),
                                   g + 1, Size, NotBold));
    }
}

void DataAnalysis::CumFrequencysub() {
    setWorkingHeight(200);
    RESUME_NEXT(captionActions());
    const float range = MaxRange;
    const auto drawValue = [range] {
        return ToInt16(RoundHalfEven(double(range * RandomFraction())));
    };

    // The grid: 300 values, each after its own reseed, not the values analysed.
    for (int column = 0; column < 15; ++column) {
        for (int row = 0; row < 20; ++row) {
            Randomize();
            const std::int16_t value = drawValue();
            DataValues[20 * column + row] = value;
            RESUME_NEXT(
                PrintRightWidth(-20 + 40 * column, 10 + 10 * row, Number(value), 8, Size, NotBold));
        }
    }
    RESUME_NEXT(PrintTextWidth(
        120, 230, "Total of 1000 random values between 0 and " + Number(range), 9, Size, NotBold));
    for (int position = 1; position <= AnalysedValues; ++position) {
        DataValues[position] = drawValue();
    }
    // Ascending order, by exchange.
    for (int i = 1; i < AnalysedValues; ++i) {
        for (int j = i + 1; j <= AnalysedValues; ++j) {
            if (DataValues[j] < DataValues[i]) {
                std::swap(DataValues[i], DataValues[j]);
            }
        }
    }
    drawBoxPlot();
    countClasses(range);
    drawCumulativePolygon(range);
}

void DataAnalysis::drawBoxPlot() {
    const std::int16_t lowest = DataValues[1];
    const std::int16_t lowerQuartile = DataValues[250];
    const std::int16_t median = DataValues[500];
    const std::int16_t upperQuartile = DataValues[750];
    const std::int16_t highest = DataValues[1000];
    const auto sum = std::int16_t(lowest + lowerQuartile + median + upperQuartile + highest);
    const QString lowestLabel = "Lowest value" + Number(lowest);
    const QString lowerLabel = "Lower Quartile" + Number(lowerQuartile);
    const QString medianLabel = "Median" + Number(median);
    const QString upperLabel = "Upper Quartile" + Number(upperQuartile);
    const QString highestLabel = "Highest value" + Number(highest);
    const auto halfWidth = [](const QString& label) {
        return double(MeasureText(label, LabelSize, NotBold)) / 2;
    };
    // Scaled so that evenly spread values span about 440 units, the median at x 230; values
    // spread far to one side of the median take the scale at which the plot and its end labels
    // stay inside the picture. All values 0 have no scale: the plot collapses onto the median.
    const double evenScale = sum != 0 ? 1100.0 / sum : 0;
    const double fit = ScaleInsidePicture(
        1, QPointF(MedianX, 0),
        QMarginsF((median - lowest) * evenScale, 0, (highest - median) * evenScale, 0),
        QMarginsF(halfWidth(lowestLabel) + LabelGap, 0, halfWidth(highestLabel) + LabelGap, 0));
    const auto factor = float(evenScale * fit);
    const auto scaled = [factor](std::int16_t value) {
        return RoundHalfEven(double(float(value) * factor));
    };
    const auto at = [&](std::int16_t value) { return scaled(value) - scaled(median) + MedianX; };
    // Each label centred under its mark, but clear of its neighbours on its row: the quartiles'
    // either side of the median's dotted line, the extremes' either side of the median's label.
    const double medianHalf = halfWidth(medianLabel);
    const double lowestX =
        std::min(at(lowest), MedianX - medianHalf - LabelGap - halfWidth(lowestLabel));
    const double lowerX = std::min(at(lowerQuartile), MedianX - LabelGap - halfWidth(lowerLabel));
    const double upperX = std::max(at(upperQuartile), MedianX + LabelGap + halfWidth(upperLabel));
    const double highestX =
        std::max(at(highest), MedianX + medianHalf + LabelGap + halfWidth(highestLabel));
    const auto label = [](double x, int y, const QString& text) {
        RESUME_NEXT(PrintCentred(ToInt16(RoundHalfEven(x)), ToInt16(y), text, 8, LabelSize, 0, 0));
    };
    RESUME_NEXT(PrintTextWidth(-50, 235, "Box Plot diagram", 2, Size, NotBold, Underlined));
    RESUME_NEXT(DrawLine(0, float(at(lowerQuartile)), 270, -1, float(at(lowest)), 270, 2, ""));
    RESUME_NEXT(DrawLine(0, float(at(lowest)), 260, -1, float(at(lowest)), 300, 8, ""));
    label(lowestX, 303, lowestLabel);
    RESUME_NEXT(
        DrawLine(0, float(at(lowerQuartile)), 250, -1, float(at(upperQuartile)), 290, 2, "B"));
    label(lowerX, 293, lowerLabel);
    RESUME_NEXT(DrawLine(2, MedianX, 300, -1, MedianX, 245, 8, ""));
    label(MedianX, 303, medianLabel);
    RESUME_NEXT(DrawLine(0, float(at(upperQuartile)), 270, -1, float(at(highest)), 270, 2, ""));
    label(upperX, 293, upperLabel);
    RESUME_NEXT(DrawLine(0, float(at(highest)), 260, -1, float(at(highest)), 300, 8, ""));
    label(highestX, 303, highestLabel);
}

void DataAnalysis::countClasses(float range) {
    // The classes cover 0 to the range, each value in one class: the upper bounds are the
    // multiples of a tenth of the range, rounded; each class starts one above the one before
    // (the first at 0), and one whose start lies above its end is empty.
    const float width = range / Classes;
    float upper = width;
    for (int k = 1; k <= Classes; ++k) {
        ClassUpper[k] = ToInt16(RoundHalfEven(upper));
        ClassLower[k] = k == 1 ? std::int16_t(0) : std::int16_t(ClassUpper[k - 1] + 1);
        upper += width;
    }
    std::fill(Frequencies.begin() + 1, Frequencies.end(), 0);
    for (int position = 1; position <= AnalysedValues; ++position) {
        for (int k = 1; k <= Classes; ++k) {
            if (ClassLower[k] <= DataValues[position] && DataValues[position] <= ClassUpper[k]) {
                ++Frequencies[k];
                break;
            }
        }
    }
    // Shaped into a bell and rescaled to about 1000.
    float shapedTotal = 0;
    for (int k = 1; k <= Classes; ++k) {
        Frequencies[k] = ToInt16(RoundHalfEven(double(Frequencies[k] * ClassWeights[k])));
        shapedTotal += Frequencies[k];
    }
    for (int k = 1; k <= Classes; ++k) {
        Frequencies[k] = shapedTotal != 0
                             ? ToInt16(RoundHalfEven(double(Frequencies[k] * (1000 / shapedTotal))))
                             : std::int16_t(0);
    }

    // The working: the class table with its running total.
    beginWorking();
    RESUME_NEXT(PrintTextWidth(10, 25, "Class Interval.", 1, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(140, 25, "Frequency.", 9, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(240, 25, "Cumulative Frequency.", 2, Size, NotBold));
    float total = 0;
    for (int k = 1; k <= Classes; ++k) {
        const int y = 12 * k + 35;
        const float frequency = Frequencies[k];
        RESUME_NEXT(PrintRightWidth(65, y, Number(ClassLower[k]) + "  to ", 1, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(110, y, Number(ClassUpper[k]), 1, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(180, y, Number(frequency), 9, Size, NotBold));
        total += frequency;
        RESUME_NEXT(PrintRightWidth(270, y, Number(frequency) + " + ", 4, Size, NotBold));
        SkipFailure([&] {
            PrintRightWidth(315, y, Number(total - frequency), 4, Size, NotBold);
            PrintTextWidth(325, y, " = ", 4, Size, NotBold);
        });
        CumulativeFrequency[k] = ToInt16(RoundHalfEven(total));
        RESUME_NEXT(PrintRightWidth(375, y, Number(total), 2, Size, NotBold));
    }
}

void DataAnalysis::drawCumulativePolygon(float range) {
    CurrentPicture = Picture1();
    DrawOffsetX = 65;
    DrawStretchY = 1.28f;
    RESUME_NEXT(DrawLine(0, 128, 7, -1, 428, 217, 8, "BF"));
    RESUME_NEXT(DrawLine(0, 125, 5, -1, 425, 215, 7, "BF"));
    RESUME_NEXT(DrawLine(0, 200, 195, -1, 400, 195, 0, ""));
    RESUME_NEXT(DrawLine(0, 200, 195, -1, 200, 25, 0, ""));
    RESUME_NEXT(PrintTextWidth(137, 10, "Cumulative Frequency Polygon.", 4, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(250, 200, "Statistical Values", 1, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(135, 100, "Cumulative", 2, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(135, 115, "Frequency.", 2, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(202, 197, "0", 1, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(380, 197, Number(range), 1, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(188, 193, "0", 2, Size, NotBold));
    const std::int16_t grandTotal = CumulativeFrequency[Classes];
    // The grand total labels the height of the polygon's top point, which stands below the
    // vertical axis's end and clear of the panel's title.
    SetTextFont(Size, NotBold);
    const double labelTop = PolygonTop - CurrentSurface().textHeight() / DrawStretchY / 2;
    RESUME_NEXT(
        PrintTextWidth(175, int(RoundHalfEven(labelTop)), Number(grandTotal), 2, Size, NotBold));
    if (grandTotal == 0) {
        return; // no count to scale the polygon by
    }
    // Each class's running total at its upper bound, from the origin where the first class
    // starts; an upper bound rounded past a range with a half (16 for 15.5) stands at the range,
    // which no value passes.
    const float perCount = (PolygonOrigin.y() - PolygonTop) / float(grandTotal);
    const float perValue = PolygonWidth / range;
    const auto point = [&](int k) {
        return QPointF(PolygonOrigin.x() + perValue * std::min(float(ClassUpper[k]), range),
                       PolygonOrigin.y() - perCount * float(CumulativeFrequency[k]));
    };
    RESUME_NEXT(
        DrawLine(0, PolygonOrigin.x(), PolygonOrigin.y(), -1, point(1).x(), point(1).y(), 13, ""));
    for (int k = 2; k <= Classes; ++k) {
        RESUME_NEXT(DrawLine(0, point(k - 1).x(), point(k - 1).y(), -1, point(k).x(), point(k).y(),
                             12, ""));
    }
    for (int k = 1; k <= Classes; ++k) {
        RESUME_NEXT(
            DrawDot(float(RoundHalfEven(point(k).x())), float(RoundHalfEven(point(k).y())), 12));
    }
}

} // namespace quorinth
