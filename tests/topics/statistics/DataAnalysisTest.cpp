/*
 * Drives the Data Analysis window through the fixture by opening pages from their contents nodes
 * or with openPage, typing values, clicking the trigger buttons, and reading the drawn picture and
 * working. Random draws are either queued before a click or fixed by seeding the stream, so the
 * drawn numbers can be checked exactly. The window, CurrentForm, ToolbarMask and ToolbarCalc are
 * shared state that the checks read after each step. Most tests open their page first, because
 * that page's set-up puts every value back to its default.
 */
#include "DataAnalysisFixture.h"
#include "frame/Contents.h"
#include "frame/ContentsTree.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/Plotform.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorinth {
namespace {

// Each case opens a page through contents node 224 plus the page number, so page 7 opens node 231.
// The three trigger buttons are checked only when the case lists actions: button i must be visible
// exactly when i is below the action count. Page 0, with two actions, therefore expects button 2
// hidden. Pages 11 and 12 add MaskGraph to the shared calculation mask.
TEST_F(DataAnalysisTest, ContentsNodesOpenThePagesWithTheirValuesActionsAndToolbar) {
    struct Case {
        int page;
        QString caption;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        QStringList actions;
        std::int32_t mask;
    };
    const std::int32_t withCalculations = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
    const std::vector<Case> cases = {
        {0,
         "Frequency Distribution.",
         {},
         {},
         {"Random Values", "Calculate Median"},
         withCalculations},
        {1, "Standard Deviation.", {}, {}, {"Random Values"}, withCalculations},
        {3, "Probability Tree.", {}, {}, {"Toss Coins", "One Coin"}, withCalculations},
        {4, "Probability Addition Law.", {}, {}, {"Pointer", "New Balls"}, withCalculations},
        {6, "Quartiles.", {"Min range", "Max range"}, {"25", "480"}, {}, withCalculations},
        {7,
         "Cumulative Frequency, Box Plot.",
         {"Select Range"},
         {"480"},
         {"New Values"},
         withCalculations},
        {8,
         "Continuous Even Distribution.",
         {"Lower Value", "Upper Value"},
         {"(-25)", "50"},
         {"Random Values", "Rounded Values"},
         withCalculations},
        {9,
         "Sampling Theory.",
         {"No. Values", "Tolerance"},
         {"24", "0.80"},
         {"New Values"},
         withCalculations},
        {10,
         "Correlation Analysis.",
         {"No. Values"},
         {"5"},
         {"New Values", "Show Scatter"},
         withCalculations},
        {11,
         "Moving Average.",
         {"Weeks", "No points"},
         {"20", "5"},
         {"New Values"},
         withCalculations | MaskGraph},
        {12,
         "Seasonality.",
         {"No. Quarters"},
         {"12"},
         {"Random Values"},
         withCalculations | MaskGraph},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.page);
        ASSERT_TRUE(OpenContentsNode(std::int16_t(224 + test.page)));
        ASSERT_EQ(CurrentForm, &window);
        EXPECT_EQ(window.page(), test.page);
        EXPECT_EQ(window.caption(), "DATA ANALYSIS:   " + test.caption);
        EXPECT_EQ(ToolbarMask[DataAnalysisSlot], test.mask);
        expectValuesOffered(test.buttons, test.labels);
        if (!test.actions.isEmpty()) {
            for (int index = 0; index < 3; ++index) {
                EXPECT_EQ(window.Trigger(index)->isVisible(), index < test.actions.size());
                if (index < test.actions.size()) {
                    EXPECT_EQ(triggerText(index), test.actions[index]);
                }
            }
        }
    }
}

TEST_F(DataAnalysisTest, TheActionButtonsStandAtTheirOwnPlaces) {
    openPage(DataAnalysis::FrequencyPage);
    // The left edges are given in twips and run right to left from button 0. Each button is 1815
    // twips wide, and both edges are compared only after TwipsToPixels.
    const std::vector<int> lefts = {8640, 6840, 5040};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(window.Trigger(index)->x(), TwipsToPixels(lefts[index])) << index;
        EXPECT_EQ(window.Trigger(index)->width(), TwipsToPixels(1815)) << index;
    }
    EXPECT_FALSE(window.Trigger(2)->isVisible());
}

// The cases run in order on one page. Values below 1 are raised to 1 with no message, values above
// 6 are cut to 6 with a Restricted message, and "2.5" is labelled "2". The last dice-count case
// and the last dice-value case leave the count at 3 and the value at 2, which the checks after the
// loop read.
TEST_F(DataAnalysisTest, PageFiveTakesDiceCountsAndValuesFromOneToSix) {
    openPage(DataAnalysis::ProbMultiplyPage);
    EXPECT_EQ(label(0), "2");
    EXPECT_GE(window.DiceValue, 1);
    EXPECT_LE(window.DiceValue, 6);
    EXPECT_EQ(label(1), QString::number(window.DiceValue));

    struct Case {
        int index;
        QString typed;
        QString label;
        std::vector<QString> messages;
    };
    const std::vector<Case> cases = {
        {0, "0", "1", {}},   {0, "9", "6", {Restricted + "6"}},
        {1, "0", "1", {}},   {1, "40000", "6", {Restricted + "6"}},
        {1, "2.5", "2", {}}, {0, "3", "3", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        MessageCapture messages;
        enterValue(test.index, test.typed);
        EXPECT_EQ(label(test.index), test.label);
        EXPECT_EQ(RangeMessageTexts(messages), test.messages);
    }
    EXPECT_EQ(window.DiceCount, 3);
    EXPECT_EQ(window.DiceValue, 2);
}

// Each case opens its page anew, so no case depends on a value left by an earlier one. A value
// under the least allowed gets the GreaterThan message, and one over the most gets Restricted. For
// example, 12 weeks on page 11 becomes 15, and a tolerance of 0.1 on page 9 becomes 0.3.
TEST_F(DataAnalysisTest, ValueLimitsClampInTheirOrder) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        std::vector<QString> messages;
    };
    const std::vector<Case> cases = {
        {11, 0, "12", "15", {GreaterThan + "15"}},
        {11, 1, "30", "20", {Restricted + "20"}},
        {11, 1, "2", "5", {GreaterThan + "5"}},
        {11, 0, "60", "50", {Restricted + "50"}},
        {8, 0, "-60", "(-50)", {Restricted + "(-50)"}},
        {8, 1, "-60", "(-50)", {Restricted + "(-50)"}},
        {8, 1, "12.5", "12.5", {}},
        {6, 0, "500", "480", {Restricted + "480"}},
        {6, 1, "1200", "999", {Restricted + "999"}},
        {7, 0, "1000", "999", {Restricted + "999"}},
        {9, 0, "30", "24", {Restricted + "24"}},
        {9, 0, "3", "5", {GreaterThan + "5"}},
        {9, 1, "0.1", "0.3", {GreaterThan + "0.3"}},
        {9, 1, "2", "1", {Restricted + "1"}},
        {10, 0, "4", "5", {GreaterThan + "5"}},
        {12, 0, "20", "16", {Restricted + "16"}},
        {12, 0, "3", "4", {GreaterThan + "4"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.page);
        SCOPED_TRACE(test.typed.toStdString());
        openPage(test.page);
        MessageCapture messages;
        enterValue(test.index, test.typed);
        EXPECT_EQ(label(test.index), test.label);
        EXPECT_EQ(RangeMessageTexts(messages), test.messages);
    }
}

// Opening page 6 after page 11 also resets page 11's week and point counts to 20 and 5. So any
// page's set-up restores every default, not only that page's own.
TEST_F(DataAnalysisTest, EveryPageSetUpPutsEveryValueBackToItsDefault) {
    openPage(DataAnalysis::SamplingPage);
    enterValue(1, "0.5");
    EXPECT_EQ(label(1), "0.5");
    openPage(DataAnalysis::FrequencyPage);
    openPage(DataAnalysis::SamplingPage);
    EXPECT_EQ(label(1), "0.80");

    openPage(DataAnalysis::MovingAveragePage);
    enterValue(0, "40");
    openPage(DataAnalysis::QuartilesPage);
    EXPECT_EQ(window.WeekCount, 20);
    EXPECT_EQ(window.PointCount, 5);
}

// Fifty fours and fifty fives give a mean of 450/100 = 4.5. The mode is 5, the larger of two equal
// counts.
TEST_F(DataAnalysisTest, FrequencyPageShowsTheChartTableAndAverages) {
    openPage(DataAnalysis::FrequencyPage);
    makeFoursAndFives();

    EXPECT_EQ(window.Frequencies[4], 50);
    EXPECT_EQ(window.Frequencies[5], 50);
    EXPECT_TRUE(picture().fraction("450", "100", 250, 8, 480));
    EXPECT_TRUE(picture().textOnRow("=  4.5", 250, 480));
    EXPECT_TRUE(picture().textAt("Mode =  5", 480, 300));
    EXPECT_TRUE(picture().textAt("Median = 4.67", 480, 275));
    // The two bars of 50, five units of height to one, from the axis at y 155.
    const std::vector<DrawRecord> bars = filledBoxes(12);
    // There is one filled box for each value 0 to 9. Heights are in picture units, which are
    // logical units times 1.28, the same scale markerColour uses for y.
    ASSERT_EQ(bars.size(), 10u);
    EXPECT_EQ(bars[4].from.x(), 60 + 380);
    EXPECT_DOUBLE_EQ(std::abs(bars[4].to.y() - bars[4].from.y()), 250 * 1.28);
    EXPECT_DOUBLE_EQ(std::abs(bars[3].to.y() - bars[3].from.y()), 0);

    // The mean's working: the value sum, the frequency total and the product sum.
    EXPECT_TRUE(working().textOnRow("45", 175));
    EXPECT_TRUE(working().textOnRow("100", 175));
    EXPECT_TRUE(working().textOnRow("450", 175));
    EXPECT_TRUE(working().fraction("450", "100", 205, 8));
    EXPECT_TRUE(working().textOnRow("=  4.5", 205));
}

// Draws from 0.99 down to 0.00 produce the values in descending order. Indices 1 to 100 of
// DataValues must nevertheless come out ascending, and index 0 is not checked.
TEST_F(DataAnalysisTest, FrequencyPageSortsItsDataAndKeepsThemThroughRedraws) {
    openPage(DataAnalysis::FrequencyPage);
    std::vector<float> draws;
    for (int i = 0; i < 100; ++i) {
        draws.push_back(float(99 - i) / 100); // descending values 8 to 0
    }
    makeFrequencyData(draws);
    EXPECT_TRUE(std::is_sorted(window.DataValues.begin() + 1, window.DataValues.begin() + 101));
    const QStringList drawn = picture().texts();
    // A resize redraw must reuse the stored data rather than draw new values, so the texts match
    // exactly.
    window.Form_Resize();
    EXPECT_EQ(picture().texts(), drawn);
    int total = 0;
    for (int value = 0; value <= 9; ++value) {
        total += window.Frequencies[value];
    }
    EXPECT_EQ(total, 100);
}

// Each case gives two values fifty times each, and on a tie the larger value is the mode. Draws of
// 0.01 and 0.99 give 0 and 9, so the mode is 9. Equal draws give the single value 0 with a count
// of 100.
TEST_F(DataAnalysisTest, TheModeIsTheLargestOfTheMostFrequentValues) {
    struct Case {
        float firstDraw;
        float secondDraw;
        QString mode;
    };
    // Values 0 (draws below 1/18) and 9 (from 17/18); 2 and 3.
    const std::vector<Case> cases = {
        {0.01f, 0.99f, "Mode =  9"},
        {0.25f, 0.3f, "Mode =  3"},
        {0.01f, 0.01f, "Mode =  0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.mode.toStdString());
        openPage(DataAnalysis::FrequencyPage);
        std::vector<float> draws(50, test.firstDraw);
        draws.insert(draws.end(), 50, test.secondDraw);
        makeFrequencyData(draws);
        EXPECT_TRUE(picture().textAt(test.mode, 480, 300));
    }
}

// Button 1 cycles median, mode, mean, and its caption names the next average. The red marker dot
// moves from logical y 255 (mean) to 280 (median) to 305 (mode), and the other dots are white.
// After the full cycle, the working must equal the mean working captured at the start.
TEST_F(DataAnalysisTest, CalculateStepsThroughTheWorkingOfEachAverage) {
    openPage(DataAnalysis::FrequencyPage);
    makeFoursAndFives();
    const QColor red = ColourFromNumber(4);
    const QColor white = ColourFromNumber(15);
    EXPECT_EQ(markerColour(255), red);
    EXPECT_EQ(markerColour(280), white);
    const QStringList meanWorking = working().texts();

    window.Trigger(1)->click();
    EXPECT_EQ(triggerText(1), "Calculate Mode");
    EXPECT_EQ(markerColour(280), red);
    EXPECT_EQ(markerColour(255), white);
    EXPECT_TRUE(working().textAt("Middle values. 4 and  5", 10, 30));
    EXPECT_TRUE(working().fraction("4 +  5", "2", 60, 8));
    EXPECT_TRUE(working().textOnRow("=  4.5", 60));
    EXPECT_TRUE(working().textAt("Median =  4.5", 10, 85));
    EXPECT_TRUE(working().textOnRow("= 4.67", 220));

    window.Trigger(1)->click();
    EXPECT_EQ(triggerText(1), "Calculate Mean");
    EXPECT_EQ(markerColour(305), red);
    EXPECT_TRUE(working().textAt("Mode =  5", 120, 190));

    window.Trigger(1)->click();
    EXPECT_EQ(triggerText(1), "Calculate Median");
    EXPECT_EQ(markerColour(255), red);
    EXPECT_EQ(working().texts(), meanWorking);
    EXPECT_EQ(ToolbarCalc, True);
}

// Seed 7 fixes the draws. On page 8, button 1 turns rounding on and is renamed "Actual Values".
// Each XValues[i] for i from 1 to 24 must lie between i and i + 10. After unload, the rounding
// mode, PointerTries and HitCount survive, yet reopening page 8 makes new X values.
TEST_F(DataAnalysisTest, ClosingKeepsTheWindowsStateAndReopeningMakesNewPairs) {
    SeedRandomStream(7);
    openPage(DataAnalysis::EvenDistributionPage);
    window.Trigger(1)->click();
    EXPECT_EQ(window.RoundedValues, True);
    EXPECT_EQ(triggerText(1), "Actual Values");
    const auto xValues = window.XValues;
    const auto yValues = window.YValues;
    EXPECT_NE(xValues, yValues);
    for (int i = 1; i <= 24; ++i) {
        EXPECT_GE(window.XValues[i], float(i));
        EXPECT_LE(window.XValues[i], float(i + 10));
    }
    openPage(DataAnalysis::ProbAdditionPage);
    window.Trigger(0)->click();
    window.Trigger(0)->click();
    const int hits = window.HitCount;

    window.unload();
    openPage(DataAnalysis::EvenDistributionPage);
    EXPECT_EQ(window.RoundedValues, True);
    EXPECT_EQ(triggerText(1), "Actual Values");
    EXPECT_NE(window.XValues, xValues);
    EXPECT_EQ(window.PointerTries, 2);
    EXPECT_EQ(window.HitCount, hits);
}

// Reseeding with the same number before each opening reproduces page 0's picture texts, so its
// data come only from the random stream.
TEST_F(DataAnalysisTest, TheSameSeedGivesTheSamePage) {
    SeedRandomStream(3);
    openPage(DataAnalysis::FrequencyPage);
    const QStringList first = picture().texts();
    window.unload();
    SeedRandomStream(3);
    openPage(DataAnalysis::FrequencyPage);
    EXPECT_EQ(picture().texts(), first);
}

// Plotform and Theory are shown first so that the check proves the picture click hides both.
TEST_F(DataAnalysisTest, AClickOnThePictureHidesTheFloatingWindows) {
    openPage(DataAnalysis::MovingAveragePage);
    Plotform::instance().show();
    Theory::instance().show();
    window.Picture1_Click();
    EXPECT_FALSE(Plotform::instance().isVisible());
    EXPECT_FALSE(Theory::instance().isVisible());
}

} // namespace
} // namespace quorinth
