// Page 11, the moving average, and page 12, seasonality, with the chart window they fill.

#include "DataAnalysisFixture.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/FillChart.h"
#include "toolkit/Formatters.h"
#include "toolkit/Plotform.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"

#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

class ChartPagesTest : public DataAnalysisTest {
protected:
    ~ChartPagesTest() override { Plotform::instance().unload(); }

    static ChartControl& chart() { return *Plotform::instance().MSChart1(); }
    static DrawingRecord legend() { return DrawingRecord(*Plotform::instance().Picture1(), 1); }

    // The draws of page 11's data for weeks 0 to 20: 0.4 on odd weeks, 0 on even ones, and the
    // example week's draw.
    static std::vector<float> weeklyDraws(int weeks) {
        std::vector<float> draws;
        for (int week = 0; week <= weeks; ++week) {
            draws.push_back(week % 2 == 1 ? 0.4f : 0.0f);
        }
        return draws;
    }

    // Page 11 drawn again from the draws, and the data they give.
    std::vector<float> drawWeeks(int weeks, float exampleDraw = 0) {
        std::vector<float> data;
        for (const float draw : weeklyDraws(weeks)) {
            QueueRandomFractions({draw});
            data.push_back(25 * draw + float(data.size()) / float(weeks));
        }
        QueueRandomFractions({exampleDraw});
        window.Trigger(0)->click();
        return data;
    }

    // The picture rows of the averages printed: colour 2, not bold.
    std::vector<double> averageRows() const {
        std::vector<double> rows;
        for (const DrawRecord& item : picture().textItems()) {
            if (item.colour == ColourFromNumber(2) && !item.bold) {
                rows.push_back(item.from.y());
            }
        }
        return rows;
    }

    // The numbers a list shows in a colour, not bold, in the order drawn.
    QStringList columnTexts(std::int32_t colour) const {
        QStringList texts;
        for (const DrawRecord& item : picture().textItems()) {
            if (item.colour == ColourFromNumber(colour) && !item.bold && TextAsNumber(item.text)) {
                texts << item.text;
            }
        }
        return texts;
    }

    // Page 12's deviations as its picture lists them.
    QStringList deviationColumn() const { return columnTexts(6); }

    // A value of page 12's picture as the working's grid writes it: a negative one in brackets.
    static QString GridForm(const QString& text) {
        return text.startsWith(u'-') ? "(" + text + ")" : text;
    }

    // The decimal places of a number text, negative in brackets or not.
    static int PlacesOf(QString text) { return DecimalsShown(text.remove(u')')); }

    // The moving average of the P weeks ending at week w, as the page sums them.
    static float average(const std::vector<float>& data, int week, int points) {
        float sum = 0;
        for (int day = week - points + 1; day <= week; ++day) {
            sum += data[day];
        }
        return sum / float(points);
    }
};

TEST_F(ChartPagesTest, MovingAveragesOfFivePointsStandOnTheirMiddleWeeks) {
    EnlargeLevel = 2;
    openPage(DataAnalysis::MovingAveragePage);
    ClipboardCapture clipboard;
    const std::vector<float> data = drawWeeks(20);
    EXPECT_TRUE(clipboard.operations().empty()) << "drawing leaves the clipboard alone";
    EXPECT_EQ(EnlargeLevel, 2);

    EXPECT_TRUE(picture().textOnRow("20", 12 * 20 + 20));
    const std::vector<double> rows = averageRows();
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows.front(), picture().rowY(50)) << "between the rows of weeks 2 and 3";
    EXPECT_EQ(rows.back(), picture().rowY(230));

    ASSERT_EQ(chart().rowCount(), 21);
    EXPECT_EQ(chart().rowLabel(0), "0");
    EXPECT_EQ(chart().rowLabel(20), "20");
    EXPECT_EQ(chart().value(2, 0), 0.0);
    for (int week = 0; week <= 20; ++week) {
        SCOPED_TRACE(week);
        EXPECT_NEAR(*chart().value(1, week), data[week], 1e-5);
        if (week >= 3 && week <= 18) {
            EXPECT_NEAR(*chart().value(2, week), average(data, week + 2, 5), 1e-5);
        } else if (week > 0) {
            EXPECT_NEAR(*chart().value(2, week), data[week], 1e-5);
        }
    }
    EXPECT_EQ(chart().seriesPenColor(1), *ChartColourOfCode(1));
    EXPECT_EQ(chart().seriesPenColor(2), *ChartColourOfCode(2));
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Weeks");
    for (const char* text : {"Weekly data", "Moving average"}) {
        EXPECT_EQ(legend().text(text).fontSize, 9) << "the legend keeps the base size";
    }
    EXPECT_EQ(Plotform::instance().caption(), window.caption());
    EXPECT_FALSE(Plotform::instance().isVisible());
    EXPECT_EQ(CurrentForm, &window);
}

// The chart takes each week's data as the decimal the list shows (10.05, where the single holds
// 10.0500002).
TEST_F(ChartPagesTest, TheChartTakesTheWeeksDataAsListed) {
    openPage(DataAnalysis::MovingAveragePage);
    drawWeeks(20);
    for (int week = 1; week <= 20; ++week) {
        SCOPED_TRACE(week);
        const std::vector<DrawRecord> row = picture().row(picture().rowY(12 * week + 20));
        const auto listed = std::ranges::find(row, ColourFromNumber(1), &DrawRecord::colour);
        ASSERT_NE(listed, row.end());
        EXPECT_EQ(chart().value(1, week), listed->text.toDouble());
    }
}

TEST_F(ChartPagesTest, AnEvenNumberOfPointsPutsAveragesOnWholeWeeks) {
    openPage(DataAnalysis::MovingAveragePage);
    enterValue(1, "6");
    const std::vector<float> data = drawWeeks(20);
    const std::vector<double> rows = averageRows();
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows.front(), picture().rowY(12 * 3 + 20));
    EXPECT_EQ(rows.back(), picture().rowY(12 * 17 + 20));
    for (int week = 3; week <= 17; ++week) {
        EXPECT_NEAR(*chart().value(2, week), average(data, week + 3, 6), 1e-5) << week;
    }
}

// The example's sum follows the running-sum rule from the sum listed a week before; where the
// example's week is the first window, whose previous sum would take in week 0's data, which the
// page does not list, the sum is written from the weeks listed (at 50 weeks and 50 points it read
// "Sum for week 50 = 688.12 + (3.51 - 3.81)", neither number on the page).
TEST_F(ChartPagesTest, TheExampleSumIsWorkedFromWhatThePageLists) {
    struct Case {
        QString weeks;
        QString points;
        float draw;
        int week;
    };
    const Case cases[] = {
        {"20", "5", 0.5f, 12},
        {"20", "5", 0, 5},
        {"20", "20", 0.9f, 20},
        {"50", "50", 0.3f, 50},
    };
    openPage(DataAnalysis::MovingAveragePage);
    const double usualWidth = window.Calcbox()->scaleWidth();
    for (const Case& test : cases) {
        SCOPED_TRACE((test.weeks + " weeks, " + test.points + " points").toStdString());
        enterValue(0, test.weeks);
        enterValue(1, test.points);
        const int points = test.points.toInt();
        const std::vector<float> data = drawWeeks(test.weeks.toInt(), test.draw);
        const auto sum = [&](int week) {
            float total = 0;
            for (int day = week - points + 1; day <= week; ++day) {
                total += data[day];
            }
            return total;
        };
        const int k = test.week;
        const QString week = FormatValue(float(k), 0);
        QString expected = "Sum for week " + week + " = ";
        if (k > points) {
            expected += TwoDecimalText(sum(k - 1)) + " + (" + TwoDecimalText(data[k]) + " - " +
                        TwoDecimalText(data[k - points]) + ") = " + TwoDecimalText(sum(k));
            EXPECT_TRUE(picture().has("Sum for week " + week + " = Sum for wk." +
                                      FormatValue(float(k - 1), 0)));
        } else {
            QStringList terms;
            for (int day = 1; day <= k; ++day) {
                terms << TwoDecimalText(data[day]);
            }
            expected += terms.join(" + ") + " = " + TwoDecimalText(sum(k));
            EXPECT_TRUE(picture().has("Sum for week " + week + " = Data wk. 1"));
            EXPECT_TRUE(picture().has("+ ... + Data wk. " + week));
        }
        EXPECT_TRUE(picture().has("= " + TwoDecimalText(sum(k))));
        // A long sum goes on over further lines, each starting with its sign, inside the
        // working's usual width and its height (fifty weeks on one line widened the working, and
        // with it the calculations window, to the whole screen).
        EXPECT_EQ(working().texts().join(" "), expected);
        for (const QString& line : working().texts().mid(1)) {
            EXPECT_TRUE(line.startsWith("+ ") || line.startsWith("= ")) << line.toStdString();
        }
        EXPECT_EQ(window.Calcbox()->scaleWidth(), usualWidth);
        EXPECT_EQ(TextsEndingPast(*window.Calcbox(), usualWidth), std::vector<std::string>());
        CurrentPicture = window.Calcbox();
        EXPECT_GE(ItemNearestToEdge().room, 0);
    }
}

// Past 23 weeks the list would run below the picture's foot, and a window of as many points as
// weeks would take the brace and the dimension line with it: the weeks stand in two columns,
// closer where they must, each week once and every text apart and inside the picture, the
// example's week among them.
TEST_F(ChartPagesTest, ManyWeeksAreListedInTwoColumnsInsideThePicture) {
    struct Case {
        QString weeks;
        QString points;
    };
    for (const Case& test : {Case{"50", "5"}, Case{"50", "50"}, Case{"50", "26"}, Case{"30", "20"},
                             Case{"24", "24"}}) {
        SCOPED_TRACE((test.weeks + " weeks, " + test.points + " points").toStdString());
        openPage(DataAnalysis::MovingAveragePage);
        enterValue(0, test.weeks);
        enterValue(1, test.points);
        CurrentPicture = window.Picture1();
        const NearestToEdge nearest = ItemNearestToEdge();
        EXPECT_GE(nearest.room, 0) << Described(nearest.item);
        const std::vector<DrawRecord> texts = picture().textItems();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_TRUE(ItemsApart(texts[i], texts[j]));
            }
        }
        QStringList weeksListed;
        for (const DrawRecord& item : texts) {
            if (item.colour == ColourFromNumber(9) && !item.bold) {
                weeksListed << item.text;
            }
        }
        QStringList everyWeek;
        for (int week = 1; week <= test.weeks.toInt(); ++week) {
            everyWeek << QString::number(week);
        }
        EXPECT_EQ(weeksListed, everyWeek);
        EXPECT_FALSE(picture().lines(2).empty()) << "the brace";
        EXPECT_EQ(picture().count("=") + picture().count(test.points + " weeks"), 2);
    }
}

TEST_F(ChartPagesTest, SeasonalityOfTwelveQuarters) {
    openPage(DataAnalysis::SeasonalityPage);
    EXPECT_TRUE(picture().textOnRow("66", 176));
    EXPECT_TRUE(picture().textOnRow("506", 176));
    for (const char* year : {"2000", "2001", "2002"}) {
        EXPECT_TRUE(picture().has(year));
        EXPECT_TRUE(working().has(year));
    }
    EXPECT_FALSE(working().has("2003"));
    ASSERT_EQ(chart().rowCount(), 12);
    for (int t = 0; t < 12; ++t) {
        EXPECT_EQ(chart().rowLabel(t), QString::number(t % 4 + 1));
    }
    EXPECT_EQ(chart().seriesPenColor(1), *ChartColourOfCode(6));
    EXPECT_EQ(chart().seriesPenColor(2), *ChartColourOfCode(3));
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Quarters");
    // The first series the deviations, the second the trend: they add up to the data.
    const std::vector<DrawRecord> dataColumn = [&] {
        std::vector<DrawRecord> found;
        for (const DrawRecord& item : picture().textItems()) {
            if (item.colour == ColourFromNumber(12) && !item.bold &&
                item.from.y() < picture().rowY(176)) {
                found.push_back(item);
            }
        }
        return found;
    }();
    ASSERT_EQ(dataColumn.size(), 12u);
    for (int t = 0; t < 12; ++t) {
        EXPECT_NEAR(*chart().value(1, t) + *chart().value(2, t), dataColumn[t].text.toDouble(),
                    1e-4)
            << t;
    }
}

TEST_F(ChartPagesTest, EvenQuartersLieOnTheirTrend) {
    openPage(DataAnalysis::SeasonalityPage);
    enterValue(0, "4");
    QueueRandomFractions({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    window.Trigger(0)->click();
    for (const char* value : {"0.50", "1.00", "1.50", "2.00"}) {
        EXPECT_TRUE(picture().has(value)) << value;
    }
    EXPECT_TRUE(picture().textOnRow("= 0.50", 290));
    EXPECT_TRUE(working().textOnRow("= 0.50", 35));
    EXPECT_TRUE(working().textOnRow("= 0.50", 75));
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(chart().value(1, t), 0.0) << t;
    }
    EXPECT_EQ(working().row(180).size(), 5u); // the year and four deviations
    for (const DrawRecord& item : working().row(200)) {
        EXPECT_TRUE(item.text == "Qrt. Avg." || item.text == "0.00") << item.text.toStdString();
    }
}

TEST_F(ChartPagesTest, TheFactorsAverageEachQuartersDeviations) {
    openPage(DataAnalysis::SeasonalityPage);
    enterValue(0, "5");
    // Quarter 1's factor, under its head on the second year's row: the mean of two deviations,
    // worked from their decimals (-0.19 and -1.18 give -0.685, which reads -0.69), written with
    // the deviations' places.
    const auto deviation = [](int t) { return DecimalValue(float(*chart().value(1, t))); };
    const double firstQuarter = (deviation(0) + deviation(4)) / 2;
    const QString fifth = GridForm(deviationColumn().at(4));
    EXPECT_TRUE(working().textOnRow(fifth, 195, 100));
    const int places = PlacesOf(fifth);
    EXPECT_TRUE(working().textOnRow(
        GridForm(RoundedDecimal(firstQuarter, places) < 0
                     ? "-" + DecimalText(std::fabs(firstQuarter), places, places)
                     : DecimalText(firstQuarter, places, places)),
        215, 100));
    EXPECT_TRUE(working().textAt("Qrt. Avg.", 15, 215));

    enterValue(0, "16");
    EXPECT_TRUE(working().textAt("Qrt. Avg.", 15, 245));
    EXPECT_TRUE(working().textAt("(seasonal correction factors)", 200, 265));
}

// Quarters whose trend is flat at 1.5 (m 0, c 1.5) and whose fourth quarters lie 0.09, -1.13
// and 1.04 from it: their factor is 0, which a sum in double wrote 7.401487E-17. Each factor is
// the mean of its quarter's deviations as the grid shows them.
TEST_F(ChartPagesTest, FactorsOfDeviationsThatCancelReadZero) {
    openPage(DataAnalysis::SeasonalityPage);
    const std::vector<double> data = {1, 2, 3, 1.59, 0, 0.9, 2.7, 0.37, 1, 2, 0.9, 2.54};
    for (int t = 0; t < int(data.size()); ++t) {
        const double quarter = t % 4 + 1;
        QueueRandomFractions({std::min(float(data[t] / quarter), 0.999f)});
    }
    window.Trigger(0)->click();
    EXPECT_TRUE(working().textOnRow("= 0", 35));
    EXPECT_TRUE(working().textOnRow("= 1.50", 75));
    for (const auto& [deviation, row] :
         {std::pair<const char*, int>{"0.09", 180}, {"(-1.13)", 195}, {"1.04", 210}}) {
        EXPECT_TRUE(working().textOnRow(deviation, row, 400)) << deviation;
    }
    QStringList factors;
    for (const DrawRecord& item : working().row(230)) {
        factors << item.text;
    }
    EXPECT_EQ(factors, (QStringList{"Qrt. Avg.", "(-0.83)", "0.13", "0.70", "0.00"}));
}

// The list writes every value of a column with the column's two places, as the example and the
// working write them (once "51.2" in the list beside the example's "= 51.20", and "1" beside
// "0.95"): data w / 20 give sums and averages ending in 0.
TEST_F(ChartPagesTest, TheMovingAverageWritesEveryValueWithTwoPlaces) {
    openPage(DataAnalysis::MovingAveragePage);
    for (int week = 0; week <= 20; ++week) {
        QueueRandomFractions({0});
    }
    QueueRandomFractions({0.07f}); // the example week 6
    window.Trigger(0)->click();
    static const QRegularExpression TwoPlaces(QStringLiteral(R"(^\d+\.\d\d$)"));
    for (const std::int32_t colour : {1, 12, 2}) {
        const QStringList column = columnTexts(colour);
        ASSERT_FALSE(column.isEmpty()) << colour;
        for (const QString& text : column) {
            EXPECT_TRUE(TwoPlaces.match(text).hasMatch()) << colour << ": " << text.toStdString();
        }
    }
    EXPECT_TRUE(picture().textOnRow("1.00", 12 * 6 + 20, 150)) << "the sum of weeks 2 to 6";
    EXPECT_TRUE(picture().textOnRow("1.00", 12 * 20 + 20, 100)) << "week 20's data";
    EXPECT_TRUE(picture().has("= 1.00"));
    EXPECT_EQ(working().texts().join(" "), "Sum for week 6 = 0.75 + (0.30 - 0.05) = 1.00");
}

// The picture's table and the working write each value alike, every value of a column with the
// column's places (once "0.3", "1.5" and "2" beside "1.77" in the picture, and "1.50" for the same
// deviation in the working's grid): the data, the products and their sums with two places, the
// trend values and the deviations with the most places any of them has, the grid and its factors
// with the deviations' places, a negative one there in brackets.
TEST_F(ChartPagesTest, SeasonalityWritesEachColumnWithItsPlaces) {
    struct Case {
        std::vector<double> data;
        int trendPlaces;
    };
    const Case cases[] = {
        {{1, 2, 3, 1.59, 0, 0.9, 2.7, 0.37, 1, 2, 0.9, 2.54}, 2},
        {{0.05, 1, 2, 3}, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.data.size());
        openPage(DataAnalysis::SeasonalityPage);
        enterValue(0, QString::number(test.data.size()));
        for (int t = 0; t < int(test.data.size()); ++t) {
            QueueRandomFractions({std::min(float(test.data[t] / (t % 4 + 1)), 0.999f)});
        }
        QueueRandomFractions({0, 0, 0.3f}); // the example quarter 2
        window.Trigger(0)->click();
        const auto places = [](const QStringList& texts) {
            std::set<int> found;
            for (const QString& text : texts) {
                found.insert(PlacesOf(text));
            }
            return found;
        };
        for (const std::int32_t colour : {12, 4}) {
            EXPECT_EQ(places(columnTexts(colour)), std::set<int>{2}) << colour;
        }
        const QStringList trend = columnTexts(3);
        EXPECT_EQ(places(trend), std::set<int>{test.trendPlaces});
        const QStringList deviations = deviationColumn();
        ASSERT_EQ(deviations.size(), qsizetype(test.data.size()));
        const std::set<int> deviationPlaces = places(deviations);
        ASSERT_EQ(deviationPlaces.size(), 1u);
        QStringList grid;
        for (int year = 0; year * 4 < int(test.data.size()); ++year) {
            for (const DrawRecord& item : working().row(15 * year + 180)) {
                if (!item.text.startsWith("200")) {
                    grid << item.text;
                }
            }
        }
        QStringList expectedGrid;
        for (const QString& text : deviations) {
            expectedGrid << GridForm(text);
        }
        EXPECT_EQ(grid, expectedGrid);
        const int lastYear = (int(test.data.size()) - 1) / 4;
        for (const DrawRecord& item : working().row(15 * lastYear + 200)) {
            if (item.text != "Qrt. Avg.") {
                EXPECT_EQ(PlacesOf(item.text), *deviationPlaces.begin()) << item.text.toStdString();
            }
        }
        // The sums as the picture's sum row writes them, and the example as its trend row.
        const QString working = this->working().texts().join(" | ");
        for (const std::int32_t colour : {12, 4}) {
            const QString sum = columnTexts(colour).last();
            EXPECT_TRUE(working.contains(" " + sum + " ")) << sum.toStdString();
        }
        EXPECT_TRUE(working.contains(QRegularExpression(
            "Year 2000, Qrt.2 = [^|]* = " + QRegularExpression::escape(trend.at(1)) + "( |$)")))
            << working.toStdString();
        EXPECT_TRUE(picture().has("Year 2000, Qrt.2 = m \u00D7 x + c = " + trend.at(1)));
    }
}

TEST_F(ChartPagesTest, APrintoutCarriesTheChartAndShowGraphShowsIt) {
    openPage(DataAnalysis::SeasonalityPage);
    EXPECT_EQ(ToolbarMask[DataAnalysisSlot],
              MaskPrint | MaskCopy | MaskNotes | MaskCalc | MaskGraph);
    EXPECT_EQ(printedPictures(), 3); // the page, its working and the chart
    ToolbarAction(GraphButton);
    EXPECT_TRUE(Plotform::instance().isVisible());
    window.Picture1_Click();
    EXPECT_FALSE(Plotform::instance().isVisible());
}

// The fourth quarter's column stands at x 435 to 470, past the working surface at the base size
// (449 units) and enlarged (417 units): the surface widens to hold it, at its scale, with every
// place kept. At ten quarters the column holds the deviations of years 2000 and 2001 and the
// factor.
TEST_F(ChartPagesTest, TheFourthQuarterColumnStaysInTheWorkingAtEitherSize) {
    for (const float level : {0.0f, 2.0f}) {
        SCOPED_TRACE(level);
        EnlargeLevel = level;
        openPage(DataAnalysis::SeasonalityPage);
        const double pixelsPerUnit = window.Calcbox()->pixelsPerUnitX();
        enterValue(0, "10");
        const PictureBox& calcbox = *window.Calcbox();
        EXPECT_EQ(calcbox.pixelsPerUnitX(), pixelsPerUnit);
        EXPECT_TRUE(working().textAt("Qrt.4", 435, 165));
        TextMeasure measure(calcbox);
        for (const int y : {180, 195, 230}) {
            SCOPED_TRACE(y);
            const std::vector<DrawRecord> row = working().row(y);
            const auto fourth = std::find_if(
                row.begin(), row.end(), [](const DrawRecord& item) { return item.from.x() > 400; });
            ASSERT_NE(fourth, row.end());
            EXPECT_NEAR(measure.right(*fourth), 470, 1) << fourth->text.toStdString();
        }
        EXPECT_GE(calcbox.scaleWidth(), 470);
        EXPECT_TRUE(TextsEndingPast(calcbox, calcbox.scaleWidth()).empty());
    }
}

} // namespace
} // namespace quorinth
