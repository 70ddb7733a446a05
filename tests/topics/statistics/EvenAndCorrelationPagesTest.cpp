// Page 8, the continuous even distribution, and page 10, correlation analysis.

#include "DataAnalysisFixture.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QPushButton>
#include <algorithm>
#include <set>
#include <vector>

namespace quorinth {
namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Squared = QStringLiteral("\u00B2");

class EvenAndCorrelationPagesTest : public DataAnalysisTest {
protected:
    // Page 8's numbers made anew, each the draw given.
    void makeEvenRandoms(float draw) {
        for (int i = 0; i < 20; ++i) {
            QueueRandomFractions({draw});
        }
        window.Trigger(0)->click();
    }

    // The dots of the page: their picture y and colour.
    std::vector<DrawRecord> dots(double radius) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& circle : picture().of(DrawKind::Circle)) {
            if (circle.radius == radius && circle.fill) {
                found.push_back(circle);
            }
        }
        return found;
    }

    // The value dots of page 8, without the method's mark.
    std::vector<DrawRecord> valueDots() const {
        std::vector<DrawRecord> found = dots(3);
        std::erase_if(found, [](const DrawRecord& dot) { return dot.from.x() == 70; });
        return found;
    }

    // A scale of the scatter graph: its numbers' middles along the axis (picture units), in
    // the order drawn, with the value each stands for.
    std::vector<std::pair<double, double>> scale(bool vertical) const {
        std::vector<std::pair<double, double>> marks;
        CurrentPicture = window.Picture1();
        for (const DrawRecord& item : picture().textItems()) {
            const QRectF place = TextPlace(item);
            const bool onYScale = std::abs(place.right() - (177 + 65)) < 1;
            const bool onXScale = item.from.y() == picture().rowY(290);
            if (item.colour == ColourFromNumber(8) && (vertical ? onYScale : onXScale)) {
                marks.push_back(
                    {vertical ? place.center().y() : place.center().x(), item.text.toDouble()});
            }
        }
        return marks;
    }

    // The value a point at the picture position stands for on a scale, read between the two
    // numbers either side of it.
    static double ReadOn(const std::vector<std::pair<double, double>>& marks, double at) {
        for (std::size_t k = 0; k + 1 < marks.size(); ++k) {
            const auto [from, fromValue] = marks[k];
            const auto [to, toValue] = marks[k + 1];
            if ((at - from) * (at - to) <= 0) {
                return fromValue + (toValue - fromValue) * (at - from) / (to - from);
            }
        }
        ADD_FAILURE() << at << " lies off the scale";
        return 0;
    }

    // Page 10's pairs made anew from draws giving these X and Y (the rest at their lowest).
    void makePairs(const std::vector<float>& xs, const std::vector<float>& ys) {
        for (const std::vector<float>* values : {&xs, &ys}) {
            for (int i = 1; i <= 24; ++i) {
                const float value = i <= int(values->size()) ? (*values)[i - 1] : float(i);
                QueueRandomFractions({(value - float(i)) / 10});
            }
        }
        window.Trigger(0)->click();
    }
};

TEST_F(EvenAndCorrelationPagesTest, BothMethodsOnTheSameNumbers) {
    openPage(DataAnalysis::EvenDistributionPage);
    if (window.RoundedValues != 0) {
        window.Trigger(1)->click();
    }
    makeEvenRandoms(0.5f);
    for (const DrawRecord& dot : valueDots()) {
        EXPECT_NEAR(dot.from.y(), 130 * 1.28, 1e-3);
        EXPECT_EQ(dot.fill, ColourFromNumber(12));
    }
    EXPECT_EQ(valueDots().size(), 20u);
    EXPECT_EQ(working().count("(50 - (-25) ) " + Times + "  .5 + (-25)"), 20);
    EXPECT_TRUE(working().textOnRow("12.50", 20));
    EXPECT_EQ(triggerText(1), "Rounded Values");
    EXPECT_EQ(dots(3).front().from.x(), -30 + 100) << "the mark beside the first formula";
    EXPECT_NEAR(dots(3).front().from.y(), 282 * 1.28, 1e-3);

    window.Trigger(1)->click();
    for (const DrawRecord& dot : valueDots()) {
        EXPECT_NEAR(dot.from.y(), 129 * 1.28, 1e-3);
        EXPECT_EQ(dot.fill, ColourFromNumber(9));
    }
    // The row names the whole part it takes, so that it holds as written (Int(13.5) = 13).
    EXPECT_EQ(working().count("Int((50 + 1 - (-25) ) " + Times + "  .5 + (-25))"), 20);
    EXPECT_TRUE(working().textOnRow("13", 20));
    EXPECT_EQ(triggerText(1), "Actual Values");
    EXPECT_NEAR(dots(3).front().from.y(), 297 * 1.28, 1e-3);
    window.Trigger(1)->click();
}

TEST_F(EvenAndCorrelationPagesTest, LimitsEitherWayRoundAndEqual) {
    openPage(DataAnalysis::EvenDistributionPage);
    enterValue(0, "10");
    enterValue(1, "0");
    struct Case {
        float draw;
        QString continuous;
        QString whole;
    };
    // v = 10 − 10r, with two places; w = Int(10 − 9r). Under 0.1 v keeps three figures unless it
    // is exact with fewer (0.001 read 0, 0.0182 read 0.02).
    for (const Case& test : {Case{0, "10.00", "10"}, Case{0.5f, "5.00", "5"},
                             Case{0.9999f, "0.001", "1"}, Case{0.99818f, "0.0182", "1"}}) {
        SCOPED_TRACE(test.draw);
        makeEvenRandoms(test.draw);
        const bool whole = window.RoundedValues != 0;
        EXPECT_TRUE(working().textOnRow(whole ? test.whole : test.continuous, 20));
        window.Trigger(1)->click();
        EXPECT_TRUE(working().textOnRow(whole ? test.continuous : test.whole, 20));
    }

    enterValue(0, "7");
    enterValue(1, "7");
    const std::vector<DrawRecord> level = valueDots();
    EXPECT_TRUE(std::all_of(level.begin(), level.end(), [&](const DrawRecord& dot) {
        return dot.from.y() == level.front().from.y();
    }));
}

// The continuous numbers are one column: each written from its true value with the places the
// column needs, the most any of them, rounded as a result (to two places, to three figures under
// 0.1), has. Once "5" and "7.5" stood beside "0.0182"; 8.765433 is written 8.7654, not its
// rounded 8.77 padded to 8.7700. The whole numbers stay bare.
TEST_F(EvenAndCorrelationPagesTest, TheContinuousNumbersHaveOneNumberOfPlaces) {
    openPage(DataAnalysis::EvenDistributionPage);
    if (window.RoundedValues != 0) {
        window.Trigger(1)->click();
    }
    enterValue(0, "10");
    enterValue(1, "0");
    const auto result = [&](int i) {
        return working().row(working().rowY(5 + 15 * i)).back().text;
    };
    std::vector<float> draws = {0.5f, 0.99818f, 0.25f, 0.1234567f};
    draws.resize(20, 0.5f);
    for (const float draw : draws) {
        QueueRandomFractions({draw});
    }
    window.Trigger(0)->click();
    EXPECT_EQ(result(1), "5.0000");
    EXPECT_EQ(result(2), "0.0182");
    EXPECT_EQ(result(3), "7.5000");
    EXPECT_EQ(result(4), "8.7654");
    window.Trigger(1)->click();
    EXPECT_EQ(result(1), "5");
    EXPECT_EQ(result(2), "1");
    window.Trigger(1)->click();

    // Whatever the draws, and with limits that leave some numbers under 0.1.
    enterValue(0, "-1");
    enterValue(1, "1");
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        SeedRandomStream(seed);
        window.Trigger(0)->click();
        std::set<int> places;
        for (int i = 1; i <= 20; ++i) {
            places.insert(DecimalsShown(result(i)));
        }
        EXPECT_EQ(places.size(), 1u);
    }
}

// Typed limits are labelled and written with every digit typed, in the headings and in every
// formula that works with them; limits the two decimals spell keep them.
TEST_F(EvenAndCorrelationPagesTest, TypedLimitsAreWrittenAsTyped) {
    struct Case {
        QString lower;
        QString upper;
        QString lowerText;
        QString upperText;
    };
    const Case cases[] = {
        {"-0.0125", "41.723", "(-0.0125)", "41.723"},
        {"-2.5", "7.5", "(-2.50)", "7.50"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.lower.toStdString());
        openPage(DataAnalysis::EvenDistributionPage);
        if (window.RoundedValues != 0) {
            window.Trigger(1)->click();
        }
        enterValue(0, entry.lower);
        enterValue(1, entry.upper);
        makeEvenRandoms(0.5f);
        const auto& values = window.pages()[DataAnalysis::EvenDistributionPage].values;
        EXPECT_EQ(values[0].text(), entry.lowerText);
        EXPECT_EQ(values[1].text(), entry.upperText);
        EXPECT_TRUE(picture().has("Lower Value = " + entry.lowerText));
        EXPECT_TRUE(picture().has("Upper Value = " + entry.upperText));
        EXPECT_EQ(working().count("(" + entry.upperText + " - " + entry.lowerText + " ) " + Times +
                                  "  .5 + " + entry.lowerText),
                  20);
    }
}

TEST_F(EvenAndCorrelationPagesTest, RedrawsKeepTheTwentyNumbers) {
    openPage(DataAnalysis::EvenDistributionPage);
    const auto numbers = window.EvenRandoms;
    const QStringList drawn = working().texts();
    window.Form_Resize();
    window.results();
    EXPECT_EQ(window.EvenRandoms, numbers);
    EXPECT_EQ(working().texts(), drawn);
    window.Trigger(0)->click();
    EXPECT_NE(window.EvenRandoms, numbers);
}

TEST_F(EvenAndCorrelationPagesTest, TheTableListsTenPairsAtMostAndSumsThemAll) {
    struct Case {
        QString pairs;
        int rows;
        double sumsY;
        bool more;
    };
    openPage(DataAnalysis::CorrelationPage);
    for (const Case& test : {Case{"5", 5, 107, false}, Case{"10", 10, 167, false},
                             Case{"11", 10, 179, true}, Case{"24", 10, 179, true}}) {
        SCOPED_TRACE(test.pairs.toStdString());
        enterValue(0, test.pairs);
        EXPECT_TRUE(picture().textAt("A", 40 + 65, 37));
        const QString last = QString(QChar(64 + test.rows));
        EXPECT_TRUE(picture().textAt(last, 40 + 65, 12 * test.rows + 25));
        EXPECT_FALSE(picture().has(QString(QChar(65 + test.rows))));
        EXPECT_EQ(picture().has("more ..."), test.more);
        if (test.more) {
            EXPECT_TRUE(picture().textAt("more ...", 40 + 65, 159));
        }
        float sumX = 0;
        for (int i = 1; i <= test.pairs.toInt(); ++i) {
            sumX += window.XValues[i];
        }
        EXPECT_TRUE(picture().textOnRow(DecimalText(sumX, 1, 1), test.sumsY));
    }
}

TEST_F(EvenAndCorrelationPagesTest, ACoefficientKeepsItsSign) {
    openPage(DataAnalysis::CorrelationPage);
    makePairs({1, 2, 3, 4, 5}, {10, 9, 8, 7, 6});
    EXPECT_TRUE(picture().textOnRow("15.0", 107));
    EXPECT_TRUE(picture().textOnRow("40.0", 107));
    EXPECT_TRUE(picture().textOnRow("110.00", 107));
    EXPECT_TRUE(picture().textOnRow("= (-1)", 250));
    EXPECT_TRUE(working().textOnRow("= (-1)", 35));
    EXPECT_TRUE(working().has("SUM X + Y = 15.0 + 40.0 = 55.0"));
    EXPECT_TRUE(picture().textAt(QStringLiteral("SUM(X) + SUM(Y) = SUM(X + Y) and SUM(X\u00B2) + "
                                                "SUM(Y\u00B2) + 2 \u00D7 SUM(X \u00D7 Y) = "
                                                "SUM((X + Y)\u00B2)"),
                                 33, 300));
}

// Every value of a column of the table, its total and the working's sums are written with the
// column's places, one for the values and their sums, two for the squares and products (once "2"
// beside "1.5" and "2.25" beside "4", and a total "12.50" above a column of "1.5").
TEST_F(EvenAndCorrelationPagesTest, EachColumnOfTheTableHasOneNumberOfPlaces) {
    openPage(DataAnalysis::CorrelationPage);
    makePairs({1.5f, 2, 3.2f, 4, 5}, {10, 9.5f, 8, 7.1f, 6});
    const std::vector<int> places = {1, 1, 2, 2, 2, 1, 2};
    for (const double y : {37.0, 49.0, 61.0, 73.0, 85.0, 107.0}) {
        SCOPED_TRACE(y);
        std::vector<int> shown;
        for (const DrawRecord& item : picture().row(picture().rowY(y))) {
            if (!item.bold) {
                shown.push_back(DecimalsShown(item.text));
            }
        }
        EXPECT_EQ(shown, places);
    }
    EXPECT_TRUE(picture().textOnRow("15.7", 107));
    EXPECT_TRUE(working().has("SUM X + Y = 15.7 + 40.6 = 56.3"));
    // The coefficient's working writes both sums alike: no blank inside the bracket or before
    // the first square ("( 15.7" and "15.7 ²" beside "40.6²").
    const QString times = " " + Times + " ";
    EXPECT_TRUE(working().has("(5" + times + "118.00) - (15.7" + times + "40.6)"));
    EXPECT_TRUE(working().has("((5" + times + "57.49) - 15.7" + Squared + ")" + times + "((5" +
                              times + "340.66) - 40.6" + Squared + ")"));
}

TEST_F(EvenAndCorrelationPagesTest, EqualValuesLeaveTheCoefficientUndefined) {
    openPage(DataAnalysis::CorrelationPage);
    makePairs({5, 5, 5, 5, 5}, {1, 2, 3, 4, 5});
    EXPECT_TRUE(picture().textOnRow("= undefined", 250));
    EXPECT_TRUE(working().textOnRow("= undefined", 35));
    expectNoInvalidNumber();
}

// The root sign of r's formula keeps clear of the "(" that opens the denominator, in the picture
// and in the working, at every scale and window size: its rising stroke passes left of the
// bracket's letter and its top line over it. The stroke covered the bracket, so that the formula
// read as if one were missing.
TEST_F(EvenAndCorrelationPagesTest, TheRootSignKeepsClearOfTheBracketAfterIt) {
    for (const float level : {0.0f, 1.0f, 2.0f, 3.0f}) {
        EnlargeLevel = level;
        openPage(DataAnalysis::CorrelationPage);
        for (const double growth : {1.0, 1.35, 1.35}) {
            growWindow(growth);
            for (PictureBox* surface : {window.Picture1(), window.Calcbox()}) {
                SCOPED_TRACE("level " + std::to_string(level) + ", growth " +
                             std::to_string(growth) +
                             (surface == window.Calcbox() ? ", working" : ", picture"));
                CurrentPicture = surface;
                const DrawingRecord record(*surface, surface == window.Calcbox() ? 1.0f : 1.28f);
                const std::optional<RootSignStrokes> root = FirstRootSign(record.lines(9));
                ASSERT_TRUE(root);
                std::optional<DrawRecord> denominator;
                for (const DrawRecord& text : record.textItems()) {
                    if (!denominator && text.text.startsWith("(") &&
                        text.from.y() > root->topLine.y1()) {
                        denominator = text;
                    }
                }
                ASSERT_TRUE(denominator);
                const QRectF bracket = InkPlace(*denominator, "", "(");
                EXPECT_FALSE(LineCrosses(root->rising, bracket.adjusted(-1, 0, 0, 0)))
                    << "the rising stroke meets the \"(\" at " << bracket.left();
                EXPECT_LT(root->topLine.y1(), bracket.top());
            }
        }
    }
}

TEST_F(EvenAndCorrelationPagesTest, EveryScatterPointReadsItsPairOnTheDrawnScales) {
    const std::vector<float> xs[] = {{1, 2, 3, 4, 5}, {9.5f, 11.75f, 3.5f, 13.9f, 6.8f}};
    const std::vector<float> ys[] = {{9, 9, 9, 9, 9.5f}, {2.28f, 11.9f, 3, 13.9f, 7.07f}};
    openPage(DataAnalysis::CorrelationPage);
    for (int set = 0; set < 2; ++set) {
        makePairs(xs[set], ys[set]);
        const QStringList without = picture().texts();
        window.Trigger(1)->click();
        EXPECT_EQ(triggerText(1), "Clear Scatter");
        const std::vector<DrawRecord> points = dots(2);
        ASSERT_EQ(points.size(), 5u);
        for (std::size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(i);
            // A dot and a number's top each stand within half a unit of their places. The X
            // scale's numbers stand from their places, so a number of two digits has its middle
            // about 3 units (0.4 of X) right of where one digit has it.
            EXPECT_NEAR(ReadOn(scale(false), points[i].from.x()), xs[set][i], 0.45);
            EXPECT_NEAR(ReadOn(scale(true), points[i].from.y()), ys[set][i], 0.2);
        }
        if (set == 0) { // X = 1 and 5, 8 units to one of X from 182
            EXPECT_EQ(points[0].from.x(), 190 + 65);
            EXPECT_EQ(points[4].from.x(), 222 + 65);
        }
        window.Trigger(1)->click();
        EXPECT_EQ(triggerText(1), "Show Scatter");
        EXPECT_EQ(picture().texts(), without);
        EXPECT_TRUE(dots(2).empty());
    }
}

} // namespace
} // namespace quorinth
