// Page 6, quartiles, and page 7, cumulative frequency with its box plot.

#include "DataAnalysisFixture.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"

#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

class QuartileAndCumulativePagesTest : public DataAnalysisTest {
protected:
    // Page 6's 48 values as they stand.
    std::vector<int> quartileValues() const {
        // Only the first 48 entries belong to page 6; entries from 48 on are left as other pages
        // set them.
        return {window.DataValues.begin(), window.DataValues.begin() + 48};
    }

    // The numbers printed in a colour on the picture, sorted.
    std::vector<int> numbersIn(std::int32_t colour) const {
        std::vector<int> numbers;
        for (const DrawRecord& item : picture().textItems()) {
            bool whole = false;
            // Texts that are not whole numbers fail toInt and are skipped.
            const int number = item.text.toInt(&whole);
            if (whole && item.colour == ColourFromNumber(colour)) {
                numbers.push_back(number);
            }
        }
        // Sorting makes two colours' numbers comparable whatever order they were drawn in.
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    // The two views are told apart by a heading only each one draws.
    bool listView() const { return picture().has("Data sorted into descending order."); }
    bool quartileView() const { return picture().has("Largest value."); }

    // Page 7's class table as the working shows it: "lower to upper" for each class.
    QStringList classTable() const {
        QStringList table;
        for (int k = 1; k <= 10; ++k) {
            // Class k's row lies at y 12k + 35, e.g. 47 for the first class and 155 for the tenth.
            const double y = 12 * k + 35;
            QString lower;
            QString upper;
            for (const DrawRecord& item : working().row(y)) {
                if (item.text.endsWith("  to")) {
                    // The lower bound is the text ending in "  to", with those four characters
                    // removed.
                    lower = item.text.chopped(4);
                } else if (item.from.x() < 110 && item.from.x() > 65) {
                    // The upper bound is the text between x 65 and 110; a row missing either side
                    // leaves it empty, so a broken row shows in the compared string.
                    upper = item.text;
                }
            }
            table << lower + "-" + upper;
        }
        return table;
    }

    void openCumulative(const QString& range) {
        openPage(DataAnalysis::CumFrequencyPage);
        // Typing the range into field 0 redraws the page with it.
        enterValue(0, range);
    }
};

TEST_F(QuartileAndCumulativePagesTest, LimitsTheWrongWayRoundAreExchanged) {
    openPage(DataAnalysis::QuartilesPage);
    enterValue(0, "100");
    enterValue(1, "50");
    EXPECT_EQ(label(0), "50");
    EXPECT_EQ(label(1), "100");
    EXPECT_TRUE(picture().has("Random data values. Range  50 to  100."));
    for (const int value : quartileValues()) {
        EXPECT_GE(value, 50);
        // With limits 50 and 100 the values reach at most 99, below the upper limit.
        EXPECT_LE(value, 99);
    }
}

TEST_F(QuartileAndCumulativePagesTest, EqualLimitsGiveFortyEightEqualValues) {
    openPage(DataAnalysis::QuartilesPage);
    enterValue(0, "480");
    EXPECT_EQ(quartileValues(), std::vector<int>(48, 480));
    // Arranging groups the 48 values into quarters, each from 480 to 480 here.
    window.Trigger(0)->click();
    EXPECT_TRUE(picture().has("3. Divide the ordered values into four equal groups."));
    EXPECT_TRUE(working().has("Upper quarter  480 to  480"));
    EXPECT_TRUE(working().has("Upper middle quarter  480 to  480"));
    EXPECT_TRUE(working().has("Lower middle quarter  480 to  480"));
    EXPECT_TRUE(working().has("Lower quarter  480 to  480"));
}

TEST_F(QuartileAndCumulativePagesTest, TheSortedColumnsRearrangeTheDrawnOnes) {
    openPage(DataAnalysis::QuartilesPage);
    // Every entry is set to 7777 so that any entry page 6 leaves alone still shows it after the
    // reopen.
    window.DataValues.fill(7777); // whatever pages 0 and 7 left
    openPage(DataAnalysis::QuartilesPage);
    const std::vector<int> drawn = numbersIn(4);
    ASSERT_EQ(drawn.size(), 48u);
    // Colour 4 holds the drawn values and colour 6 the sorted ones: the same 48 numbers.
    EXPECT_EQ(numbersIn(6), drawn);
    EXPECT_TRUE(std::is_sorted(window.DataValues.begin(), window.DataValues.begin() + 48,
                               std::greater<>()));
    // Entry 48 keeps 7777, so page 6 rewrites only entries 0 to 47.
    EXPECT_EQ(window.DataValues[48], 7777);
    EXPECT_GE(drawn.front(), 25);
    EXPECT_LT(drawn.back(), 480);
}

TEST_F(QuartileAndCumulativePagesTest, TheViewFlipsAtEveryDrawing) {
    openPage(DataAnalysis::QuartilesPage);
    EXPECT_TRUE(listView());
    EXPECT_EQ(triggerText(0), "Arrange values");
    // The list view offers no Calc button and draws no working.
    EXPECT_FALSE(IsToolbarButtonVisible(CalcButton));
    EXPECT_TRUE(working().texts().isEmpty());
    const std::vector<int> values = quartileValues();

    window.Trigger(0)->click();
    EXPECT_TRUE(quartileView());
    EXPECT_FALSE(listView());
    EXPECT_EQ(triggerText(0), "Random values");
    EXPECT_TRUE(IsToolbarButtonVisible(CalcButton));
    // Arranging reuses the values drawn for the list, only rearranged.
    EXPECT_EQ(quartileValues(), values) << "the same values arranged";
    EXPECT_EQ(working().texts().size(), 4);

    window.Trigger(0)->click();
    EXPECT_TRUE(listView());
    EXPECT_NE(quartileValues(), values) << "new values";

    const std::vector<int> listed = quartileValues();
    // A resize counts as a drawing, so the view flips just as a click would.
    window.Form_Resize();
    EXPECT_TRUE(quartileView()) << "a resize draws the other view";
    EXPECT_NE(quartileValues(), listed);

    // Typing a new limit restarts with the list, whatever view stood before.
    enterValue(1, "400");
    EXPECT_TRUE(listView()) << "a new value starts again with the list";
}

TEST_F(QuartileAndCumulativePagesTest, TheClassesCoverTheRangeEachValueOnce) {
    struct Case {
        QString range;
        QStringList classes;
    };
    const std::vector<Case> cases = {
        {"480",
         {"0-48", "49-96", "97-144", "145-192", "193-240", "241-288", "289-336", "337-384",
          "385-432", "433-480"}},
        {"25", {"0-2", "3-5", "6-8", "9-10", "11-12", "13-15", "16-18", "19-20", "21-22", "23-25"}},
        {"10", {"0-1", "2-2", "3-3", "4-4", "5-5", "6-6", "7-7", "8-8", "9-9", "10-10"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.range.toStdString());
        // A fixed seed gives the same 1000 values on each run.
        SeedRandomStream(5);
        openCumulative(test.range);
        EXPECT_EQ(classTable(), test.classes);
        for (int position = 1; position <= 1000; ++position) {
            const int value = window.DataValues[position];
            int classes = 0;
            for (int k = 1; k <= 10; ++k) {
                // Each class containing the value adds one; exactly one means the classes leave no
                // gap and never overlap.
                classes += window.ClassLower[k] <= value && value <= window.ClassUpper[k];
            }
            ASSERT_EQ(classes, 1) << value;
        }
        EXPECT_NEAR(window.CumulativeFrequency[10], 1000, 10);
    }
}

// A range under 10 would make classes less than one whole number wide ("1 to 0"): it is raised to
// 10 with the range message.
TEST_F(QuartileAndCumulativePagesTest, TheRangeIsHeldFromTenTo999) {
    const QString atLeast =
        "Your input value is out of range and must be greater than or equal to ";
    struct Case {
        QString typed;
        QString shown;
        std::vector<QString> messages;
    };
    for (const Case& test : {Case{"1", "10", {atLeast + "10"}}, Case{"0", "10", {atLeast + "10"}},
                             Case{"9.5", "10", {atLeast + "10"}}, Case{"10", "10", {}},
                             Case{"1000", "999", {Restricted + "999"}}}) {
        expectTypedValue(DataAnalysis::CumFrequencyPage, 0, test.typed, test.shown, test.messages);
        // Range 10 starts with the class 0-1 and range 999 with 0-100.
        EXPECT_EQ(classTable().front(), test.shown == "10" ? "0-1" : "0-100");
        EXPECT_TRUE(picture().has("Total of 1000 random values between 0 and  " + test.shown));
    }
}

// Each class's running total stands at its upper bound, the last at the horizontal axis's end,
// and the top point below the vertical axis's end (y 25), level with the grand total's label.
TEST_F(QuartileAndCumulativePagesTest, TheMedianStandsAtTwoThirtyAndThePolygonRisesToTheTop) {
    openCumulative("480");
    // The same checks hold for the opening drawing and, on the second pass, for the redraw below.
    for (int drawing = 0; drawing < 2; ++drawing) {
        const std::vector<DrawRecord> lines = picture().of(DrawKind::Line);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DrawRecord& line) {
            // The median's dashed line stands at logical x 230, recorded 100 further right at 330.
            return line.lineStyle != SolidLine && line.from.x() == 330 && line.to.x() == 330;
        }));
        std::vector<DrawRecord> dots;
        for (const DrawRecord& circle : picture().of(DrawKind::Circle)) {
            if (circle.radius == 3) {
                dots.push_back(circle);
            }
        }
        ASSERT_EQ(dots.size(), 10u);
        for (int k = 1; k <= 10; ++k) {
            // Class k's upper bound 48k lies at x 200 + 20k plus the offset 65, so the tenth, 480,
            // is at 465, the axis's end.
            EXPECT_EQ(dots[k - 1].from.x(), 200 + 20 * k + 65) << "at the upper bound " << 48 * k;
        }
        EXPECT_NEAR(dots.back().from.y(), 35 * 1.28, 1e-4);
        ASSERT_FALSE(picture().lines(13).empty());
        const QPointF start = picture().lines(13).front().from;
        // The polygon's first segment starts at the origin, logical x 200, recorded at 265.
        EXPECT_EQ(start.x(), 265) << "from the origin";
        EXPECT_NEAR(start.y(), 195 * 1.28, 1e-4);
        // The placement and overlap checks below read the current picture, so it is set to the
        // window's Picture1 first.
        CurrentPicture = window.Picture1();
        const QRectF total =
            TextPlace(picture().text(QString::number(window.CumulativeFrequency[10])));
        EXPECT_NEAR(total.center().y(), 35 * 1.28, 1);
        EXPECT_TRUE(ItemsApart(picture().text(QString::number(window.CumulativeFrequency[10])),
                               picture().text("Cumulative Frequency Polygon.")));
        const QStringList first = picture().texts();
        // Drawing again takes new random values, so the texts change.
        window.results();
        EXPECT_NE(picture().texts(), first) << "a new grid, plot, table and polygon";
    }
    // The last class of a range of 15.5 runs to 16: its point stands at the axis's end.
    enterValue(0, "15.5");
    ASSERT_EQ(window.ClassUpper[10], 16);
    // The tenth class's point lies at 400 + 65, the axis's end, even with the upper bound raised
    // to 16.
    EXPECT_EQ(picture().of(DrawKind::Circle).back().from.x(), 400 + 65);
}

// Values bunched below the median with one far above it: the scale 1100 / (sum of the five
// values) would put the highest value at x 780, past the picture, and the quartiles' labels would
// meet. The plot takes the scale at which it stays inside, the median still at x 230, and every
// label keeps clear of the others.
TEST_F(QuartileAndCumulativePagesTest, ABoxPlotSpreadFarToOneSideStaysInsideWithLabelsApart) {
    openCumulative("10");
    // The grid takes the first 300 draws; the 1000 values follow: 249 zeros, 250 each of 1, 2 and
    // 3, and one 10.
    std::vector<float> draws(300, 0.0f); // the grid
    for (const auto& [count, draw] :
         {std::pair{249, 0.0f}, std::pair{250, 0.1f}, std::pair{250, 0.2f}, std::pair{250, 0.3f},
          std::pair{1, 0.99f}}) {
        draws.insert(draws.end(), std::size_t(count), draw);
    }
    for (const float draw : draws) {
        QueueRandomFractions({draw});
    }
    window.Trigger(0)->click();

    CurrentPicture = window.Picture1();
    const NearestToEdge nearest = ItemNearestToEdge();
    // Non-negative room means no item crosses the picture's edge.
    EXPECT_GE(nearest.room, 0) << Described(nearest.item);
    std::vector<DrawRecord> labels;
    for (const char* label : {"Lowest value 0", "Lower Quartile 1", "Median 2", "Upper Quartile 3",
                              "Highest value 10"}) {
        labels.push_back(picture().text(label));
    }
    // The median label is centred on logical x 230, recorded 100 further right, within one unit.
    EXPECT_NEAR((labels[2].from.x() + TextEnd(labels[2])) / 2, 230 + 100, 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_TRUE(ItemsApart(labels[i], labels[j]));
        }
        // Each label must also keep clear of any dashed line among those picked by 8.
        for (const DrawRecord& line : picture().lines(8)) {
            if (line.lineStyle != SolidLine) {
                EXPECT_TRUE(ItemsApart(labels[i], line)) << "the median's dotted line";
            }
        }
    }
}

} // namespace
} // namespace quorinth
