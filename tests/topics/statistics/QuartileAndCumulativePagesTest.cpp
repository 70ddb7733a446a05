// Page 6, quartiles, and page 7, cumulative frequency with its box plot.

#include "DataAnalysisFixture.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"

#include <QPushButton>
#include <algorithm>
#include <vector>

namespace quorinth {
namespace {

class QuartileAndCumulativePagesTest : public DataAnalysisTest {
protected:
    // Page 6's 48 values as they stand.
    std::vector<int> quartileValues() const {
        return {window.DataValues.begin(), window.DataValues.begin() + 48};
    }

    // The numbers printed in a colour on the picture, sorted.
    std::vector<int> numbersIn(std::int32_t colour) const {
        std::vector<int> numbers;
        for (const DrawRecord& item : picture().textItems()) {
            bool whole = false;
            const int number = item.text.toInt(&whole);
            if (whole && item.colour == ColourFromNumber(colour)) {
                numbers.push_back(number);
            }
        }
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    bool listView() const { return picture().has("Data sorted into descending order."); }
    bool quartileView() const { return picture().has("Largest value."); }

    // Page 7's class table as the working shows it: "lower to upper" for each class.
    QStringList classTable() const {
        QStringList table;
        for (int k = 1; k <= 10; ++k) {
            const double y = 12 * k + 35;
            QString lower;
            QString upper;
            for (const DrawRecord& item : working().row(y)) {
                if (item.text.endsWith("  to")) {
                    lower = item.text.chopped(4);
                } else if (item.from.x() < 110 && item.from.x() > 65) {
                    upper = item.text;
                }
            }
            table << lower + "-" + upper;
        }
        return table;
    }

    void openCumulative(const QString& range) {
        openPage(DataAnalysis::CumFrequencyPage);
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
        EXPECT_LE(value, 99);
    }
}

TEST_F(QuartileAndCumulativePagesTest, EqualLimitsGiveFortyEightEqualValues) {
    openPage(DataAnalysis::QuartilesPage);
    enterValue(0, "480");
    EXPECT_EQ(quartileValues(), std::vector<int>(48, 480));
    window.Trigger(0)->click();
    EXPECT_TRUE(picture().has("3. Divide the ordered values into four equal groups."));
    EXPECT_TRUE(working().has("Upper quarter  480 to  480"));
    EXPECT_TRUE(working().has("Upper middle quarter  480 to  480"));
    EXPECT_TRUE(working().has("Lower middle quarter  480 to  480"));
    EXPECT_TRUE(working().has("Lower quarter  480 to  480"));
}

TEST_F(QuartileAndCumulativePagesTest, TheSortedColumnsRearrangeTheDrawnOnes) {
    openPage(DataAnalysis::QuartilesPage);
    window.DataValues.fill(7777); // whatever pages 0 and 7 left
    openPage(DataAnalysis::QuartilesPage);
    const std::vector<int> drawn = numbersIn(4);
    ASSERT_EQ(drawn.size(), 48u);
    EXPECT_EQ(numbersIn(6), drawn);
    EXPECT_TRUE(std::is_sorted(window.DataValues.begin(), window.DataValues.begin() + 48,
                               std::greater<>()));
    EXPECT_EQ(window.DataValues[48], 7777);
    EXPECT_GE(drawn.front(), 25);
    EXPECT_LT(drawn.back(), 480);
}

TEST_F(QuartileAndCumulativePagesTest, TheViewFlipsAtEveryDrawing) {
    openPage(DataAnalysis::QuartilesPage);
    EXPECT_TRUE(listView());
    EXPECT_EQ(triggerText(0), "Arrange values");
    EXPECT_FALSE(IsToolbarButtonVisible(CalcButton));
    EXPECT_TRUE(working().texts().isEmpty());
    const std::vector<int> values = quartileValues();

    window.Trigger(0)->click();
    EXPECT_TRUE(quartileView());
    EXPECT_FALSE(listView());
    EXPECT_EQ(triggerText(0), "Random values");
    EXPECT_TRUE(IsToolbarButtonVisible(CalcButton));
    EXPECT_EQ(quartileValues(), values) << "the same values arranged";
    EXPECT_EQ(working().texts().size(), 4);

    window.Trigger(0)->click();
    EXPECT_TRUE(listView());
    EXPECT_NE(quartileValues(), values) << "new values";

    const std::vector<int> listed = quartileValues();
    window.Form_Resize();
    EXPECT_TRUE(quartileView()) << "a resize draws the other view";
    EXPECT_NE(quartileValues(), listed);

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
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.range.toStdString());
        SeedRandomStream(5);
        openCumulative(test.range);
        EXPECT_EQ(classTable(), test.classes);
        for (int position = 1; position <= 1000; ++position) {
            const int value = window.DataValues[position];
            int classes = 0;
            for (int k = 1; k <= 10; ++k) {
                classes += window.ClassLower[k] <= value && value <= window.ClassUpper[k];
            }
            ASSERT_EQ(classes, 1) << value;
        }
        EXPECT_NEAR(window.CumulativeFrequency[10], 1000, 10);
        EXPECT_TRUE(
            picture().textAt(QString::number(window.CumulativeFrequency[10]), 175 + 65, 37));
    }
}

TEST_F(QuartileAndCumulativePagesTest, ARangeOfZeroPutsEveryValueInTheFirstClass) {
    openCumulative("0");
    EXPECT_EQ(classTable().front(), "0-0");
    EXPECT_EQ(window.Frequencies[1], 1000);
    EXPECT_EQ(window.CumulativeFrequency[10], 1000);
    for (const char* label : {"Lowest value 0", "Lower Quartile 0", "Median 0", "Upper Quartile 0",
                              "Highest value 0"}) {
        const DrawRecord item = picture().text(label);
        EXPECT_NEAR((item.from.x() + TextEnd(item)) / 2, 230 + 100, 1) << "centred on the median";
    }
    const std::vector<DrawRecord> boxes = picture().of(DrawKind::Box);
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const DrawRecord& box) {
        return !box.fill && box.from.x() == 330 && box.to.x() == 330;
    })) << "the box collapsed onto the median";
    expectNoInvalidNumber();
}

TEST_F(QuartileAndCumulativePagesTest, TheMedianStandsAtTwoThirtyAndThePolygonRisesToTheTop) {
    openCumulative("480");
    for (int drawing = 0; drawing < 2; ++drawing) {
        const std::vector<DrawRecord> lines = picture().of(DrawKind::Line);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DrawRecord& line) {
            return line.lineStyle != SolidLine && line.from.x() == 330 && line.to.x() == 330;
        }));
        std::vector<DrawRecord> dots;
        for (const DrawRecord& circle : picture().of(DrawKind::Circle)) {
            if (circle.radius == 3) {
                dots.push_back(circle);
            }
        }
        ASSERT_EQ(dots.size(), 10u);
        EXPECT_EQ(dots.back().from.x(), 381 + 65);
        EXPECT_NEAR(dots.back().from.y(), 15 * 1.28, 1e-4);
        const QStringList first = picture().texts();
        window.results();
        EXPECT_NE(picture().texts(), first) << "a new grid, plot, table and polygon";
    }
}

} // namespace
} // namespace quorinth
