// Page 0, the frequency distribution: a bar chart and table of how often each whole number from
// 0 to 9 occurs among the 100 data values, the mean, median and mode, and the working of the
// average CycleChoice names.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/StatisticsText.h"

#include <array>
#include <span>

namespace quorinth {

namespace {

using namespace StatisticsText;

constexpr int FrequencyWorkingHeight = 250;
// Colour of the three formula lines on the left of the page; AxisSize is the small font of the
// chart's axis numbers.
constexpr int FormulaColour = 6;
constexpr int AxisSize = 6;

// A single as the page writes it: its number text.
QString Number(float value) {
    return ListingText(value);
}

// Where the marker dot of each average stands, by CycleChoice 1 to 3.
constexpr std::array<int, 3> MarkerRows = {255, 280, 305};

} // namespace

// Draws the chart, table and averages in a fixed order: the averages are worked before the sort
// and the working, and ModeValue is stored before the Mode line and drawModeWorking read it.
void DataAnalysis::Frequencysub() {
    setWorkingHeight(FrequencyWorkingHeight);
    RESUME_NEXT(CurrentSurface().setToolTip(
        QStringLiteral("Click 'Calculations Toolbar' button for each method.")));
    RESUME_NEXT(captionActions());

    // The dot beside the average CycleChoice picks takes colour 4 and the other two colour 15;
    // with a choice outside 1 to 3, all three get 15.
    for (int choice = 1; choice <= 3; ++choice) {
        RESUME_NEXT(DrawSmallDot(-30, MarkerRows[choice - 1], choice == CycleChoice ? 4 : 15));
    }
    // The table band is filled first and then outlined, so the border lies over the fill.
    RESUME_NEXT(DrawLine(0, 10, 203, 0, 440, 30, 3, "BF"));
    RESUME_NEXT(DrawLine(0, 10, 203, 0, 440, 30, 11, "B"));
    RESUME_NEXT(PrintTextWidth(25, 205, "Values (x)", 14, Size, Bold));
    RESUME_NEXT(PrintTextWidth(25, 220, "Frequency  (f)", 10, Size, Bold));
    RESUME_NEXT(PrintTextWidth(330, 20, "Random Data Values 0 - 9", 12, Size, Bold));
    RESUME_NEXT(PrintTextWidth(185, 100, "Frequency (f)", 0, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(370, 170, "Values (x)", 0, Size, NotBold));

    // The frequency axis: 20 down to 0, five units of height to one.
    for (int k = 1; k <= 11; ++k) {
        // k = 1 writes 20 at the top, y 50, and k = 11 writes 0 at y 150; each grid line sits 5
        // below its label, from 55 down to 155.
        RESUME_NEXT(
            PrintRightWidth(270, 40 + 10 * k, Number(float(22 - 2 * k)), 0, AxisSize, NotBold));
        RESUME_NEXT(DrawLine(0, 280, 45 + 10 * k, 0, 250, 0, 7, ""));
    }

    for (int value = 0; value <= 9; ++value) {
        const int frequency = Frequencies[value];
        RESUME_NEXT(
            PrintTextWidth(305 + 20 * value, 160, Number(float(value)), 0, AxisSize, NotBold));
        // Each bar rises from the zero line at y 155 by five units per count, so a frequency of 20
        // reaches 55, the top grid line.
        RESUME_NEXT(DrawLine(0, 300 + 20 * value, 155, 0, 15, -5.0f * frequency, 12, "BF"));
        RESUME_NEXT(PrintRightWidth(130 + 30 * value, 205, Number(float(value)), 14, Size, Bold));
        RESUME_NEXT(
            PrintRightWidth(130 + 30 * value, 220, Number(float(frequency)), 10, Size, Bold));
    }
    // Only values 0 to 9 are averaged, so any entries past the tenth in Frequencies play no part.
    const FrequencyAverages averages = AveragesOf(std::span(Frequencies).first(10));
    // Kept in ModeValue for the Mode line below and for drawModeWorking, which takes no arguments.
    ModeValue = averages.mode;
    DrawFormula(420, 250, Size, 0, NotBold, "Mean", Number(averages.productSum),
                Number(averages.frequencySum), " = " + Number(averages.mean));

    // Ascending order, by exchange.
    for (int i = 1; i <= 99; ++i) {
        // DataValues is sorted in place over positions 1 to 100, so drawMedianWorking finds the
        // middle pair at 50 and 51; position 0 is never touched.
        for (int j = i + 1; j <= 100; ++j) {
            if (DataValues[j] < DataValues[i]) {
                std::swap(DataValues[i], DataValues[j]);
            }
        }
    }
    // The median printed here is the skew estimate from AveragesOf, not the middle of the sorted
    // data that the median working shows.
    RESUME_NEXT(
        PrintTextWidth(420, 275, "Median = " + FormatValue(averages.median, 0), 0, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(420, 300, "Mode = " + Number(float(ModeValue)), 0, Size, NotBold));

    RESUME_NEXT(PrintFractionAt(-20, 250, Size, "Mean ", FormulaColour, true,
                                "Sum (x1  " + Times + " f1) + (x2  " + Times + " f2) + ... etc.",
                                "Sum  f1 + f2 + ... etc.", Bold));
    RESUME_NEXT(
        PrintTextWidth(-20, 275, "Median = Middle value of a set.", FormulaColour, Size, Bold));
    RESUME_NEXT(PrintTextWidth(-20, 300, "Mode = Most frequently occurring number.", FormulaColour,
                               Size, Bold));

    beginWorking();
    // Only the chosen average gets its working; any other CycleChoice leaves the working area
    // blank after beginWorking.
    switch (CycleChoice) {
    case 1:
        drawMeanWorking(averages);
        break;
    case 2:
        drawMedianWorking(averages);
        break;
    case 3:
        drawModeWorking();
        break;
    default:
        break;
    }
}

void DataAnalysis::drawMeanWorking(const FrequencyAverages& averages) {
    RESUME_NEXT(PrintTextWidth(10, 15, "Arithmetic Mean.", WorkingColour, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 32,
                               "Values x        Frequency         Values " + Times + " Frequency",
                               WorkingColour, Size, NotBold));
    // One row per value, 12 units apart from y 52, so value 9 sits at 160, just above the totals
    // at 175.
    for (int value = 0; value <= 9; ++value) {
        const int y = 52 + 12 * value;
        const int frequency = Frequencies[value];
        RESUME_NEXT(PrintRightWidth(40, y, Number(float(value)), WorkingColour, Size, NotBold));
        RESUME_NEXT(
            PrintRightWidth(122, y, Number(float(frequency)), WorkingColour, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(228, y, Number(float(value * frequency)), WorkingColour, Size,
                                    NotBold));
    }
    // Each total under a rule as wide as itself.
    for (const auto& entry :
         {std::pair{40, averages.valueSum}, std::pair{122, averages.frequencySum},
          std::pair{228, averages.productSum}}) {
        const auto& right = std::get<0>(entry);
        const auto& total = std::get<1>(entry);
        SkipFailure([&] {
            // The returned width starts the rule at right − width, so the rule spans exactly the
            // total's text.
            const int width =
                PrintRightWidth(right, 175, Number(total), WorkingColour, Size, NotBold);
            DrawLine(0, float(right - width), 175, -1, float(right), 175, WorkingColour, "");
        });
    }
    DrawFormula(20, 205, Size, WorkingColour, NotBold, "Arithmetic Mean",
                Number(averages.productSum), Number(averages.frequencySum),
                " = " + Number(averages.mean));
}

void DataAnalysis::drawMedianWorking(const FrequencyAverages& averages) {
    RESUME_NEXT(PrintTextWidth(10, 5, "Median (data is symmetrical about mean).", WorkingColour,
                               Size, NotBold));
    RESUME_NEXT(PrintTextWidth(260, 15, "Sorted Data.", WorkingColour, Size, NotBold));
    // The grid runs down each column first: column c, row r shows position 10c + r + 1, so the
    // first column holds positions 1 to 10.
    for (int column = 0; column <= 9; ++column) {
        for (int row = 0; row <= 9; ++row) {
            RESUME_NEXT(PrintTextWidth(201 + 20 * column, 32 + 12 * row,
                                       Number(DataValues[10 * column + row + 1]), WorkingColour,
                                       Size, NotBold));
        }
    }
    // The two middle values, positions 50 and 51.
    RESUME_NEXT(DrawLine(0, 280, 140, 0, 10, 12, 12, "B"));
    // Position 50 is column 4, row 9, at x 281, y 140, and position 51 is column 5, row 0, at x
    // 301, y 32; each box starts one unit left of its figure.
    RESUME_NEXT(DrawLine(0, 300, 32, 0, 10, 12, 12, "B"));
    const QString lower = Number(DataValues[50]);
    const QString upper = Number(DataValues[51]);
    RESUME_NEXT(PrintTextWidth(10, 30, "Middle values." + lower + " and " + upper, WorkingColour,
                               Size, NotBold));
    // The middle values are averaged as doubles, so 4 and 5 give 4.5 rather than a truncated 4.
    const double middle = (double(DataValues[50]) + DataValues[51]) / 2;
    DrawFormula(10, 60, Size, WorkingColour, NotBold, "Average", lower + " + " + upper, "2",
                " = " + ListingText(middle));
    RESUME_NEXT(
        PrintTextWidth(10, 85, "Median = " + ListingText(middle), WorkingColour, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 160, "or when some skew shows in the distribution.",
                               WorkingColour, Size, NotBold));
    RESUME_NEXT(PrintFractionAt(10, 190, Size, "Median", WorkingColour, true,
                                "Mode + (2 " + Times + " Mean)", "3", NotBold));
    // The estimate again with the mode and mean put in; the next line writes its result to the
    // right of this fraction through RightOfLast.
    RESUME_NEXT(PrintFractionAt(10, 220, Size, "", WorkingColour, true,
                                Number(float(averages.mode)) + " + (2 " + Times + " " +
                                    Number(averages.mean) + ")",
                                "3", NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 220, "= " + FormatValue(averages.median, 0),
                               WorkingColour, Size, NotBold));
}

// Reads ModeValue, which only Frequencysub sets, so this must run after that assignment.
void DataAnalysis::drawModeWorking() {
    RESUME_NEXT(PrintTextWidth(10, 15, "Mode.", WorkingColour, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 35, "Value  Frequency.", WorkingColour, Size, NotBold));
    for (int value = 0; value <= 9; ++value) {
        const int y = 52 + 12 * value;
        RESUME_NEXT(PrintRightWidth(30, y, Number(float(value)), WorkingColour, Size, NotBold));
        RESUME_NEXT(
            PrintRightWidth(85, y, Number(Frequencies[value]), WorkingColour, Size, NotBold));
    }
    RESUME_NEXT(PrintTextWidth(120, 190, "Mode = " + Number(float(ModeValue)), WorkingColour, Size,
                               NotBold));
}

} // namespace quorinth
