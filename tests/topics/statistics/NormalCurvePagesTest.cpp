// Page 1, the standard deviation, and page 9, sampling theory, under the same normal curve.

#include "DataAnalysisFixture.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "topics/statistics/NormalDistribution.h"

#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

const QString Squared = QStringLiteral("\u00B2");

class NormalCurvePagesTest : public DataAnalysisTest {
protected:
    // Draws that make these values 9r + 1 rounded on page 1, or 10r + 1 rounded on page 9.
    static void queueValues(const std::vector<int>& values, int range) {
        for (const int value : values) {
            QueueRandomFractions({std::min(float(value - 1) / float(range), 0.9999f)});
        }
    }

    // Page 1 drawn again with these twelve values.
    void drawStdDeviation(const std::vector<int>& values) {
        queueValues(values, 9);
        window.Trigger(0)->click();
    }

    // The picture's lines of a colour.
    std::vector<DrawRecord> lines(std::int32_t colour) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            if (line.colour == ColourFromNumber(colour)) {
                found.push_back(line);
            }
        }
        return found;
    }

    // The x of the span ticks: black lines 20 units high, in logical units.
    std::vector<double> tickXs() const {
        std::vector<double> xs;
        for (const DrawRecord& line : lines(0)) {
            if (line.from.x() == line.to.x() &&
                std::abs(std::abs(line.to.y() - line.from.y()) - 20 * 1.28) < 1) {
                xs.push_back(line.from.x() - window.pages()[window.page()].offsetX);
            }
        }
        std::sort(xs.begin(), xs.end());
        return xs;
    }
};

TEST_F(NormalCurvePagesTest, StandardDeviationOfOnesAndTens) {
    openPage(DataAnalysis::StdDeviationPage);
    drawStdDeviation({1, 1, 1, 1, 1, 1, 10, 10, 10, 10, 10, 10});
    EXPECT_TRUE(picture().textOnRow("10", 280));
    EXPECT_TRUE(working().textAt("Total = 66", 10, 190));
    EXPECT_TRUE(working().fraction("66", "12", 250, 8));
    EXPECT_TRUE(working().textOnRow("= 5.5", 250));
    EXPECT_EQ(working().count("-4.5"), 6);
    EXPECT_EQ(working().count("+4.5"), 6);
    EXPECT_EQ(working().count("20.25"), 12);
    EXPECT_TRUE(working().textAt("Total = 243.00", 320, 210));
    EXPECT_TRUE(working().textOnRow("= 20.25", 240));
    EXPECT_TRUE(working().textOnRow("= 4.5", 300));
}

TEST_F(NormalCurvePagesTest, DeviationsAreTakenFromTheRoundedMean) {
    openPage(DataAnalysis::StdDeviationPage);
    drawStdDeviation({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 7, 8});
    EXPECT_TRUE(working().textOnRow("= 5.42", 250));
    EXPECT_TRUE(working().textOnRow("-0.42", 20 + 12 * 1));
    EXPECT_TRUE(working().textOnRow("+1.58", 20 + 12 * 11));

    drawStdDeviation(std::vector<int>(12, 3));
    EXPECT_EQ(working().count("+0"), 12);
    EXPECT_TRUE(working().textAt("Total = 0", 320, 210));
    EXPECT_TRUE(working().textOnRow("= 0", 300));
}

// Each squared deviation is written with every figure it has, so the total is the sum of the
// squares shown and the variance and standard deviation are the true ones of the values listed,
// at their places. Squares rounded to two places gave a total of 38.22 and σ 1.78 for the first
// row (true 38.25 and 1.7854), and 32.96 and a variance of 2.75 for the second (true 2.7431).
TEST_F(NormalCurvePagesTest, TheVarianceAndDeviationAreTheTrueOnesOfTheValues) {
    struct Case {
        std::vector<int> values;
        QString mean;
        std::vector<QString> squares;
        QString total;
        QString variance;
        QString deviation;
    };
    const std::vector<Case> cases = {
        {{7, 7, 5, 3, 2, 4, 3, 4, 4, 4, 6, 8},
         "= 4.75",
         {"5.0625", "0.0625", "10.5625"},
         "38.2500",
         "= 3.19",
         "= 1.79"},
        // The mean 71/12 written 5.92: its squares total 1/7500 more than those from the true
        // mean, 32.9166..., which moves neither result at its places.
        {{3, 3, 5, 6, 6, 6, 6, 6, 6, 7, 8, 9},
         "= 5.92",
         {"8.5264", "0.0064", "9.4864"},
         "32.9168",
         "= 2.74",
         "= 1.66"},
    };
    openPage(DataAnalysis::StdDeviationPage);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.total.toStdString());
        drawStdDeviation(test.values);
        EXPECT_TRUE(working().textOnRow(test.mean, 250));
        for (const QString& square : test.squares) {
            EXPECT_TRUE(working().has(square)) << square.toStdString();
        }
        EXPECT_TRUE(working().textAt("Total = " + test.total, 320, 210));
        EXPECT_TRUE(working().fraction(test.total, "12", 240, 8));
        EXPECT_TRUE(working().textOnRow(test.variance, 240));
        EXPECT_TRUE(working().textOnRow(test.deviation, 300));
    }
}

// Whatever the draws, the deviations and the squares each have one number of places down their
// column, and the total of the squares has the squares' places: once "Total = 243" stood under
// a column of "20.25", and "Total = 38.25" under one of "5.0625".
TEST_F(NormalCurvePagesTest, EachColumnOfTheWorkingHasOneNumberOfPlaces) {
    openPage(DataAnalysis::StdDeviationPage);
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
        SCOPED_TRACE(seed);
        SeedRandomStream(seed);
        window.Trigger(0)->click();
        std::set<int> deviationPlaces;
        std::set<int> squarePlaces;
        for (int k = 1; k <= 12; ++k) {
            const std::vector<DrawRecord> row = working().row(working().rowY(20 + 12 * k));
            ASSERT_GE(row.size(), 2u);
            deviationPlaces.insert(DecimalsShown(row[row.size() - 2].text));
            squarePlaces.insert(DecimalsShown(row.back().text));
        }
        ASSERT_EQ(deviationPlaces.size(), 1u);
        ASSERT_EQ(squarePlaces.size(), 1u);
        const std::vector<DrawRecord> totalRow = working().row(working().rowY(210));
        ASSERT_EQ(totalRow.size(), 1u);
        EXPECT_TRUE(totalRow.front().text.startsWith("Total = "));
        EXPECT_EQ(DecimalsShown(totalRow.front().text), *squarePlaces.begin())
            << totalRow.front().text.toStdString();
    }
}

TEST_F(NormalCurvePagesTest, TheCurveIsSymmetricAndItsSpansStandBelowIt) {
    openPage(DataAnalysis::StdDeviationPage);
    // The curve's two chains come first among the red lines, the formula's after them.
    std::vector<DrawRecord> curve = lines(12);
    ASSERT_GE(curve.size(), 100u);
    curve.resize(100);
    constexpr double Offset = 60;
    EXPECT_EQ(curve[0].from, QPointF(228 + Offset, 150 * 1.28));
    EXPECT_EQ(curve[50].from, QPointF(528 + Offset, 150 * 1.28));
    for (int t = 0; t < 50; ++t) {
        EXPECT_DOUBLE_EQ(curve[t].to.x() - Offset - 378, 378 - (curve[50 + t].to.x() - Offset));
        EXPECT_DOUBLE_EQ(curve[t].to.y(), curve[50 + t].to.y());
    }
    EXPECT_NEAR(curve[0].to.y() / 1.28, 150 - 0.22, 0.01);
    EXPECT_NEAR(curve[49].to.y() / 1.28, 150 - 99.74, 0.01);

    const std::vector<double> ticks = tickXs();
    ASSERT_EQ(ticks.size(), 6u);
    EXPECT_EQ(ticks[0], 258);
    EXPECT_EQ(ticks[1], 302);
    EXPECT_EQ(ticks[2], 340);
    EXPECT_NEAR(ticks[3], 414, 2);
    EXPECT_NEAR(ticks[4], 452, 2);
    EXPECT_NEAR(ticks[5], 500, 2);
    EXPECT_TRUE(picture().has(QStringLiteral("\u00B11\u03C3")));
}

TEST(TailAreaLookUp, FindsTheRowOfTheShownScore) {
    struct Case {
        float z;
        std::optional<int> row;
        QString probability;
    };
    const std::vector<Case> cases = {
        {0, 0, "0%"},
        {0.4f, 4, "31.08%"},
        {1.349f, 13, "80.64%"},
        {1.35f, 13, "80.64%"},
        {3.09f, 30, "99.73%"},
        {3.1f, std::nullopt, ">99.8%"},
        {7.84f, std::nullopt, ">99.8%"},
        {std::numeric_limits<float>::infinity(), std::nullopt, ">99.8%"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.z);
        const TailArea tail = LookUpTailArea(test.z);
        EXPECT_EQ(tail.row, test.row);
        EXPECT_EQ(tail.probability, test.probability);
        if (!test.row) {
            EXPECT_EQ(tail.area, 0);
        }
    }
}

class SamplingPageTest : public NormalCurvePagesTest {
protected:
    void openWithShops(int shops) {
        openPage(DataAnalysis::SamplingPage);
        enterValue(0, QString::number(shops));
    }

    void drawSales(const std::vector<int>& sales) {
        queueValues(sales, 10);
        window.Trigger(0)->click();
    }

    // Runs a check on the page with five shops at every scale, in the usual window and in two
    // larger ones, whose texts are smaller in the picture's units.
    template <typename Check> void atEveryScaleAndSize(Check check) {
        for (const float level : {0.0f, 1.0f, 2.0f, 3.0f}) {
            EnlargeLevel = level;
            openWithShops(5);
            for (const double growth : {1.0, 1.35, 1.35}) {
                growWindow(growth);
                SCOPED_TRACE("level " + std::to_string(level) + ", picture " +
                             std::to_string(window.Picture1()->width()) + " pixels wide");
                CurrentPicture = window.Picture1();
                check();
            }
        }
    }

    // The strokes under the curve, by colour: width 4 at level 0.
    int strokes(std::int32_t colour) const {
        const std::vector<DrawRecord> found = lines(colour);
        return int(std::count_if(found.begin(), found.end(),
                                 [](const DrawRecord& line) { return line.penWidth > 1; }));
    }
};

TEST_F(SamplingPageTest, AScoreOfPointFourFallsInRowFour) {
    openWithShops(5);
    drawSales({1, 11, 1, 11, 6});
    EXPECT_TRUE(picture().textOnRow("sold", 22 + 12 * 4));
    EXPECT_TRUE(picture().has("average sales = 6 " + QStringLiteral("\u00B1") + "0.80"));
    EXPECT_TRUE(working().textOnRow("= 4.47", 30));
    EXPECT_TRUE(working().textOnRow("= 0.40", 65));
    // The table's half of the central area is written with its every figure, so that the line
    // works with what it shows (it read 0.16, which gives 32).
    EXPECT_TRUE(working().has(QStringLiteral("Using table data for 'P' = 2 \u00D7 0.1554 \u00D7 "
                                             "100 = 31.08")));
    EXPECT_TRUE(working().has("Probability of sample same as population. = 31.08%"));
    EXPECT_TRUE(picture().has("Probability (fractional area under curve) = 31.08%"));
    EXPECT_GT(strokes(2), 0);
    EXPECT_GT(strokes(9), 0);
}

TEST_F(SamplingPageTest, AScoreBeyondTheTableReadsAboveNinetyNinePointEight) {
    openWithShops(24);
    std::vector<int> sales;
    for (int k = 0; k < 12; ++k) {
        sales.insert(sales.end(), {5, 6});
    }
    drawSales(sales);
    EXPECT_TRUE(working().textOnRow("= 7.84", 65));
    EXPECT_TRUE(working().has("Probability of sample same as population. = >99.8%"));
    EXPECT_TRUE(working().has(QStringLiteral("Using table data for 'P' = 2 \u00D7 0.50 \u00D7 100 "
                                             "= 100")));
    EXPECT_TRUE(picture().has("Probability (fractional area under curve) = >99.8%"));
    EXPECT_EQ(strokes(2), 0);
}

TEST_F(SamplingPageTest, EqualSalesHaveNoSpreadAndAScoreTooLarge) {
    openWithShops(8);
    drawSales(std::vector<int>(8, 6));
    EXPECT_TRUE(working().textOnRow("= 0", 30));
    EXPECT_TRUE(working().textOnRow("= too large", 65));
    EXPECT_TRUE(working().has("Probability of sample same as population. = >99.8%"));
    EXPECT_TRUE(picture().has("Probability (fractional area under curve) = >99.8%"));
    EXPECT_EQ(strokes(2), 0);
    EXPECT_EQ(strokes(9), 102);
    expectNoInvalidNumber();
}

// The standard deviation is the true one of the sales, and its line √(Q / N) is true as shown: the
// total of squared deviations is written with every figure where it has four decimals at most,
// else with the figures that give the deviation as written. A total written to two decimals gave
// 19.33 and 1.79 for the first row (true 58/3 and 1.7951), and 0.88 for the second's exact 0.875.
// The deviation has the figures the score's line needs (0.331 for 0.80 × 2.83 / 0.331 = 6.84, where
// 0.33 gave 6.86), and the total those that give it (3.33 for 0.745 of the true 0.7454).
TEST_F(SamplingPageTest, TheDeviationIsTheTrueOneOfTheSales) {
    struct Case {
        std::vector<int> sales;
        QString total;
        QString deviation;
    };
    const std::vector<Case> cases = {
        {{4, 6, 8, 8, 9, 9}, "19.333", "1.80"},
        {{2, 2, 2, 2, 2, 2, 2, 3}, "0.875", "0.331"},
        {{1, 1, 1, 1, 1, 3}, "3.33", "0.745"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.total.toStdString());
        openWithShops(int(test.sales.size()));
        drawSales(test.sales);
        EXPECT_TRUE(working().has(test.total));
        EXPECT_TRUE(working().textOnRow("= " + test.deviation, 30));
        EXPECT_EQ(working().textsAfter("P =", 2).back(), test.deviation);
    }
}

// The deviation reads alike in its own line and in the score's: with sales of 6, 5, 2, 7 and 3
// (σ = √(17.2 / 5) = 1.8547 and z = 0.9645) the score's line needs 1.855, where 0.80 × 2.236 /
// 1.85 gives 0.97, and the deviation's line writes 1.855 too (it read 1.85).
TEST_F(SamplingPageTest, TheDeviationReadsAlikeInItsLineAndTheScores) {
    openWithShops(5);
    drawSales({6, 5, 2, 7, 3});
    EXPECT_TRUE(working().has("17.2"));
    EXPECT_TRUE(working().textOnRow("= 1.855", 30));
    EXPECT_TRUE(working().fraction(QStringLiteral("0.80 \u00D7 2.236"), "1.855", 65, 8));
    EXPECT_TRUE(working().textOnRow("= 0.96", 65));
    EXPECT_FALSE(working().has("= 1.85"));
}

// A typed tolerance is labelled and written with every digit typed wherever the page works with it;
// one the two decimals spell keeps them.
TEST_F(SamplingPageTest, ATypedToleranceIsWrittenAsTyped) {
    const QString plusMinus = QStringLiteral("\u00B1");
    for (const auto& [typed, text] :
         {std::pair<QString, QString>{"0.625", "0.625"}, {"0.5", "0.50"}}) {
        SCOPED_TRACE(typed.toStdString());
        openWithShops(5);
        enterValue(1, typed);
        drawSales({1, 11, 1, 11, 6});
        EXPECT_EQ(window.pages()[DataAnalysis::SamplingPage].values[1].text(), text);
        EXPECT_TRUE(picture().has("tolerance = " + text + " item(s)"));
        EXPECT_TRUE(picture().has("average sales = 6 " + plusMinus + text));
        EXPECT_TRUE(working().has(text + QStringLiteral(" \u00D7 2.24")));
    }
}

// The case of 5 shops at a tolerance of 0.80 selling 11, 8, 8, 2 and 9: σ = √(45.2 / 5) =
// 3.00666 and √5 = 2.23607 give z = 0.59496, so 0.59 and the 0.5 row. Worked from the rounded
// 3.01 and 2.24 it read 0.60, the 0.6 row and 45.14%. The line shows the root with the figure it
// needs for the score it states.
TEST_F(SamplingPageTest, TheScoreIsWorkedFromTheDeviationItself) {
    openWithShops(5);
    drawSales({11, 8, 8, 2, 9});
    EXPECT_TRUE(working().textOnRow("= 3.01", 30));
    EXPECT_TRUE(working().fraction(QStringLiteral("0.80 \u00D7 2.236"), "3.01", 65, 8));
    EXPECT_TRUE(working().textOnRow("= 0.59", 65));
    EXPECT_TRUE(working().has("Probability of sample same as population. = 38.30%"));
    EXPECT_TRUE(picture().has("Probability (fractional area under curve) = 38.30%"));
}

// A decimal text as a whole number of units of its last place, and its count of places.
struct ShownDecimal {
    __int128 units = 0;
    int places = 0;
};

ShownDecimal DecimalOf(const QString& text) {
    ShownDecimal decimal;
    bool afterPoint = false;
    for (const QChar c : text) {
        if (c == u'.') {
            afterPoint = true;
        } else {
            decimal.units = 10 * decimal.units + c.digitValue();
            decimal.places += afterPoint ? 1 : 0;
        }
    }
    return decimal;
}

__int128 PowerOfTen(int power) {
    __int128 value = 1;
    while (power-- > 0) {
        value *= 10;
    }
    return value;
}

// Hundredths as the page writes them: two decimals, a whole number bare.
QString HundredthsText(long long hundredths) {
    return hundredths % 100 == 0 ? QString::number(hundredths / 100)
                                 : QStringLiteral("%1.%2")
                                       .arg(hundredths / 100)
                                       .arg(hundredths % 100, 2, 10, QChar('0'));
}

// Thousands of samples, drawn from the seeded stream: every one reads the table at the row of
// the score its sales give, z = T × √N / σ with σ = √(Q / N), worked exactly from the sales and
// written to two decimals (a half away from zero: 0.3 × √6 / √(32/3) is 0.225 and reads 0.23),
// and shows that row's probability; its working states that score, and the line T × √N / σ
// gives it as written, with the deviation as its own line writes it (in 147 of the 2000 samples
// at N 5 the score's line wrote it with a figure more than that line did).
TEST_F(SamplingPageTest, EverySampleReadsTheRowOfItsOwnScore) {
    // The table's areas beyond z = k / 10, in hundred-thousandths.
    static constexpr std::array<int, 31> Areas = {
        50000, 46020, 42070, 38210, 34460, 30850, 27430, 24200, 21190, 18410, 15870,
        13570, 11510, 9680,  8080,  6680,  5480,  4460,  3590,  2870,  2280,  1790,
        1390,  1070,  820,   620,   470,   350,   260,   190,   135};
    // The score in hundredths, a half away from zero, from the tolerance in hundredths, the
    // count and N × Q = N × SUM(X²) - SUM(X)²: the largest h with (2h - 1)² × N × Q ≤ (2 × 100T)²
    // × N³, as z² = T² × N³ / (N × Q).
    const auto scoreHundredths = [](long long tolerance, long long count, long long countTimesQ) {
        const long long bound = 4 * tolerance * tolerance * count * count * count;
        long long hundredths = std::llround(
            double(tolerance) * std::sqrt(double(count * count * count) / double(countTimesQ)));
        while ((2 * hundredths + 1) * (2 * hundredths + 1) * countTimesQ <= bound) {
            ++hundredths;
        }
        while ((2 * hundredths - 1) * (2 * hundredths - 1) * countTimesQ > bound) {
            --hundredths;
        }
        return hundredths;
    };
    // The score's line "P = T × √N over σ = z": the score it states, and the hundredths that its
    // figures give, a half away from zero.
    const auto scoreLine = [this]() -> std::pair<QString, long long> {
        const std::vector<QString> line = working().textsAfter("P =", 3);
        const QStringList numerator =
            line.empty() ? QStringList() : line[0].split(QStringLiteral(" \u00D7 "));
        if (line.size() < 3 || numerator.size() != 2) {
            return {};
        }
        const ShownDecimal tolerance = DecimalOf(numerator[0]);
        const ShownDecimal root = DecimalOf(numerator[1]);
        const ShownDecimal deviation = DecimalOf(line[1]);
        const __int128 worked = 100 * tolerance.units * root.units * PowerOfTen(deviation.places);
        const __int128 divisor = deviation.units * PowerOfTen(tolerance.places + root.places);
        return {line[2], (long long)((2 * worked + divisor) / (2 * divisor))};
    };
    struct Draws {
        int shops;
        int tolerance; // hundredths
        int samples;
    };
    SeedRandomStream(611);
    for (const Draws& draws : {Draws{5, 80, 2000}, Draws{6, 30, 250}, Draws{10, 100, 250},
                               Draws{17, 55, 250}, Draws{24, 100, 250}}) {
        SCOPED_TRACE(draws.shops);
        SCOPED_TRACE(draws.tolerance);
        openWithShops(draws.shops);
        enterValue(1, HundredthsText(draws.tolerance));
        for (int sample = 0; sample < draws.samples; ++sample) {
            std::vector<int> sales;
            long long sum = 0;
            long long squares = 0;
            for (int shop = 0; shop < draws.shops; ++shop) {
                sales.push_back(int(RoundHalfEven(10 * double(RandomFraction()) + 1)));
                sum += sales.back();
                squares += sales.back() * sales.back();
            }
            drawSales(sales);
            const long long countTimesQ = draws.shops * squares - sum * sum;
            QString expected = ">99.8%"; // equal sales: no spread, a score beyond the table
            if (countTimesQ > 0) {
                const long long hundredths =
                    scoreHundredths(draws.tolerance, draws.shops, countTimesQ);
                const auto [stated, worked] = scoreLine();
                ASSERT_EQ(stated, "= " + HundredthsText(hundredths)) << "sample " << sample;
                ASSERT_EQ(working().textsAfter("Standard Deviation =", 3).back().toStdString(),
                          ("= " + working().textsAfter("P =", 2).back()).toStdString())
                    << "sample " << sample << ": the deviation reads otherwise in the score's line";
                ASSERT_EQ(worked, hundredths)
                    << "sample " << sample << ": " << working().texts().join(" | ").toStdString();
                if (hundredths < 310) {
                    expected =
                        HundredthsText(10000 - Areas[std::size_t(hundredths / 10)] / 5) + "%";
                }
            }
            ASSERT_TRUE(working().has("Probability of sample same as population. = " + expected))
                << "sample " << sample << ": " << working().texts().join(" | ").toStdString();
            ASSERT_TRUE(picture().has("Probability (fractional area under curve) = " + expected));
        }
    }
}

// The score's formula reads "tolerance × √N" at the base size and enlarged, in a larger window
// too: the root sign stands at least a blank of the numerator's font after its "×", its top line
// runs over the whole N and its strokes keep a unit clear of the N's letter. It stood as near the
// "×" as a blank allows, read "x√", and left the N half outside; then its top line, 5 units over
// the foot whatever the scale, ran through the N's top. The sign is among the thin lines of the
// formula's colour that lie within a row of the numerator.
TEST_F(SamplingPageTest, TheRootSignStandsABlankAfterTheTimesSignOverTheN) {
    const QString numerator = QStringLiteral("tolerance \u00D7     N");
    atEveryScaleAndSize([&] {
        DrawRecord lead = picture().text(numerator);
        const QRectF row = TextPlace(lead);
        const QRectF letter = InkPlace(lead, numerator.chopped(1), "N").adjusted(-1, -1, 1, 1);
        lead.text = numerator.left(numerator.indexOf(u'\u00D7') + 1);
        const QRectF near = row.adjusted(1, -row.height(), row.width(), row.height());
        std::vector<DrawRecord> thin;
        for (const DrawRecord& line : lines(9)) {
            if (line.penWidth == 1 && near.contains(line.from) && near.contains(line.to)) {
                thin.push_back(line);
            }
        }
        const std::optional<RootSignStrokes> root = FirstRootSign(thin);
        ASSERT_TRUE(root);
        for (const QLineF& stroke : {root->hook, root->rising, root->topLine}) {
            EXPECT_FALSE(LineCrosses(stroke, letter))
                << "a stroke from (" << stroke.x1() << ", " << stroke.y1() << ") meets the N";
        }
        const QRectF topLine = QRectF(root->topLine.p1(), root->topLine.p2()).normalized();
        EXPECT_GE(std::min(root->hook.x1(), root->hook.x2()),
                  TextEnd(lead) + BlankWidthAfter(lead));
        DrawRecord n = picture().text(numerator);
        n.text = "N";
        const double nStart = TextEnd(picture().text(numerator)) - TextEnd(n) + n.from.x();
        EXPECT_GE(nStart, topLine.left());
        EXPECT_LE(TextEnd(picture().text(numerator)), topLine.right() + 1);
    });
}

// The standard deviation's formula stands right of its name, "Standard Deviation" over "of
// sample =", at every scale and window size: its root sign's hook and rising stroke keep clear of
// the name's letters. At the larger scales the name reached under the rising stroke.
TEST_F(SamplingPageTest, TheDeviationsRootSignKeepsClearOfItsName) {
    atEveryScaleAndSize([&] {
        const std::optional<RootSignStrokes> root = FirstRootSign(lines(12));
        ASSERT_TRUE(root);
        for (const QString& name :
             {QStringLiteral("Standard Deviation"), QStringLiteral("of sample =")}) {
            const DrawRecord text = picture().text(name);
            const QRectF letters = InkPlace(text, "", name).adjusted(0, 0, 1, 0);
            EXPECT_FALSE(LineCrosses(root->hook, letters)) << name.toStdString();
            EXPECT_FALSE(LineCrosses(root->rising, letters)) << name.toStdString();
        }
    });
}

// The summation sign of the standard deviation's formula stands under the root's top line and
// clear of the "(" after it, and the top line runs over the numerator's letters, at every scale
// and window size. Drawn at a fixed place, the sign crossed the top line and touched the "(" in a
// larger window, whose texts are smaller in the picture's units.
TEST_F(SamplingPageTest, TheSummationSignStandsInsideTheRootClearOfTheBracket) {
    const QString numerator =
        ".  (X - " + QStringLiteral("\u00B5") + ")" + QStringLiteral("\u00B2");
    atEveryScaleAndSize([&] {
        const std::vector<DrawRecord> strokes = lines(12);
        const std::optional<RootSignStrokes> root = FirstRootSign(strokes);
        ASSERT_TRUE(root);
        // The sign's six strokes follow the root's.
        QRectF sign;
        for (std::size_t index = strokes.size() - 6; index < strokes.size(); ++index) {
            sign |= QRectF(strokes[index].from, strokes[index].to).normalized();
        }
        const DrawRecord text = picture().text(numerator);
        const QRectF letters = InkPlace(text, "", numerator);
        const QRectF bracket = InkPlace(text, ".  ", "(");
        EXPECT_LT(root->topLine.y1(), letters.top()) << "the top line runs through the letters";
        EXPECT_GT(sign.top(), root->topLine.y1() + 1);
        EXPECT_LT(sign.right(), bracket.left());
        EXPECT_GT(sign.left(), std::max(root->rising.x1(), root->rising.x2()));
    });
}

TEST_F(SamplingPageTest, ListsTenShopsAtMost) {
    struct Case {
        int shops;
        int listed;
        bool more;
    };
    for (const Case& test : {Case{24, 10, true}, Case{10, 10, false}, Case{5, 5, false}}) {
        SCOPED_TRACE(test.shops);
        openWithShops(test.shops);
        EXPECT_EQ(picture().count("Shop No."), test.listed);
        EXPECT_EQ(picture().has("more ..."), test.more);
    }
    const QStringList first = picture().texts();
    window.results();
    EXPECT_NE(picture().texts(), first) << "every drawing draws a new sample";
}

} // namespace
} // namespace quorinth
