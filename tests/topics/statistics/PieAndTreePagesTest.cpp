// Page 2, the pie chart, and page 3, the probability tree.

#include "DataAnalysisFixture.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

class PieAndTreeTest : public DataAnalysisTest {
protected:
    // The pie's sectors, in the order drawn.
    std::vector<DrawRecord> sectors() const { return picture().of(DrawKind::Sector); }

    // The texts the coins show: their letters are printed in size 10.
    QStringList coinLetters() const {
        QStringList letters;
        for (const DrawRecord& item : picture().textItems()) {
            if (item.fontSize == 10 + EnlargeLevel + 1) {
                letters << item.text;
            }
        }
        return letters;
    }

    // Every text but the coins' letters.
    QStringList treeTexts() const {
        QStringList texts;
        for (const DrawRecord& item : picture().textItems()) {
            if (item.fontSize != 10 + EnlargeLevel + 1) {
                texts << item.text;
            }
        }
        return texts;
    }

    // The filled circles of a radius.
    int discs(double radius) const {
        const std::vector<DrawRecord> circles = picture().of(DrawKind::Circle);
        return int(std::count_if(circles.begin(), circles.end(), [&](const DrawRecord& circle) {
            return circle.radius == radius && circle.fill == ColourFromNumber(14);
        }));
    }
};

constexpr double RadiansPerDegree = 0.017453292;

// Where a sector ends, in degrees from 0 to a full turn: the surface keeps a full turn as 0.
double EndDegrees(const DrawRecord& sector) {
    const double degrees = sector.endAngle / RadiansPerDegree;
    return degrees < 0.5 ? degrees + 360 : degrees;
}

TEST_F(PieAndTreeTest, TenValuesOf36MakeASliceFactorOfOne) {
    openPage(DataAnalysis::PieChartPage);
    QueueRandomFractions(
        {0.355f, 0.355f, 0.355f, 0.355f, 0.355f, 0.355f, 0.355f, 0.355f, 0.355f, 0.355f});
    window.Trigger(0)->click();

    EXPECT_TRUE(picture().textAt("Total values =  360", 55, 205));
    EXPECT_TRUE(picture().textAt("Slice factor = 1", 195, 205));
    EXPECT_EQ(picture().count(QStringLiteral("36\u00B0")), 10);
    EXPECT_EQ(picture().count(QStringLiteral("\u00F8 =  36\u00B0")), 10);

    const std::vector<DrawRecord> slices = sectors();
    ASSERT_EQ(slices.size(), 10u);
    EXPECT_NEAR(slices[0].startAngle, 0.001 * RadiansPerDegree, 1e-7);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(EndDegrees(slices[i]), 36 * (i + 1), 1e-4) << i;
    }
    // The first label stands at half the first slice: the unseen line to it runs at 18 degrees.
    const DrawRecord toFirstLabel = picture().of(DrawKind::Line).front();
    const double rise = (toFirstLabel.from.y() - toFirstLabel.to.y());
    const double run = toFirstLabel.to.x() - toFirstLabel.from.x();
    EXPECT_NEAR(std::atan2(rise, run) / RadiansPerDegree, 18, 0.5);

    EXPECT_TRUE(working().fraction(QStringLiteral("360\u00B0"), "360", 25, 8));
    EXPECT_TRUE(working().textOnRow("= 1", 25));
    for (int i = 1; i <= 10; ++i) {
        const double y = 60 + 13 * i;
        EXPECT_TRUE(working().textOnRow("36", y)) << i;
        EXPECT_TRUE(working().textOnRow(QStringLiteral("\u00D7   1 ="), y)) << i;
        EXPECT_TRUE(working().textOnRow(QStringLiteral("36\u00B0"), y)) << i;
    }
}

TEST_F(PieAndTreeTest, ThePieClosesAtAFullTurnWhateverTheValues) {
    openPage(DataAnalysis::PieChartPage);
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        SeedRandomStream(seed);
        window.results();
        const std::vector<DrawRecord> slices = sectors();
        ASSERT_EQ(slices.size(), 10u);
        for (const DrawRecord& slice : slices) {
            EXPECT_LE(EndDegrees(slice), 360 + 1e-4);
        }
        EXPECT_NEAR(EndDegrees(slices.back()), 360, 1e-4);
        // Slice 7 and its key take colour 7.
        EXPECT_EQ(slices[6].fill, ColourFromNumber(7));
        EXPECT_EQ(filledBoxes(7).size(), 1u);
    }
}

// The written angle is the value times the written factor to the nearest degree (it was the whole
// part of the exact angle, which the working's line "v × factor = angle" did not give).
TEST_F(PieAndTreeTest, TheWrittenAngleIsTheValueTimesTheWrittenFactor) {
    openPage(DataAnalysis::PieChartPage);
    // Values 100 and nine of 1: a total of 109, a factor of 3.30: 330 and 3.3 degrees.
    QueueRandomFractions(
        {0.995f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f, 0.005f});
    window.Trigger(0)->click();
    EXPECT_TRUE(picture().has("Slice factor = 3.30"));
    EXPECT_EQ(picture().count(QStringLiteral("330\u00B0")), 1);
    EXPECT_EQ(picture().count(QStringLiteral("3\u00B0")), 9);
    EXPECT_NEAR(EndDegrees(sectors().back()), 360, 1e-4);
}

// A value of 1 beside nine of 100 rounds to a slice of no angle: it draws nothing, first, in the
// middle or last, and never a disc over the pie; the other nine slices are drawn as before.
TEST_F(PieAndTreeTest, ASliceOfNoAngleDrawsNothing) {
    openPage(DataAnalysis::PieChartPage);
    constexpr float Hundred = 0.995f;
    constexpr float One = 0.005f;
    const struct {
        int emptySlice; // 0 to 9
        std::initializer_list<float> values;
        double firstEnd; // degrees
    } cases[] = {
        {0,
         {One, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred},
         40},
        {1,
         {Hundred, One, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred},
         40},
        {9,
         {Hundred, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred, Hundred, One},
         40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.emptySlice);
        QueueRandomFractions(c.values);
        window.results();
        EXPECT_TRUE(picture().of(DrawKind::Circle).empty()) << "no slice is drawn as a disc";
        const std::vector<DrawRecord> slices = sectors();
        ASSERT_EQ(slices.size(), 9u);
        for (const DrawRecord& slice : slices) {
            EXPECT_NE(slice.startAngle, slice.endAngle);
            EXPECT_GT(slice.startAngle, 0);
        }
        EXPECT_NEAR(slices[0].startAngle, 0.001 * RadiansPerDegree, 1e-7);
        EXPECT_NEAR(EndDegrees(slices[0]), c.firstEnd, 1e-4);
        EXPECT_NEAR(EndDegrees(slices.back()), 360, 1e-4);
        // Every slice keeps its colour: the slice after the empty one takes its own.
        const int afterEmpty = c.emptySlice == 9 ? 8 : c.emptySlice;
        EXPECT_EQ(slices[std::size_t(afterEmpty)].fill,
                  ColourFromNumber(c.emptySlice == 9 ? 9 : c.emptySlice + 2));
    }
}

// Values 5 and 1 side by side: their slices of about 4 and 1 degrees would have their angles
// printed over each other on the label ring. The second label moves along the ring, the first
// stays at the middle of its slice.
TEST_F(PieAndTreeTest, TwoSmallSlicesSideBySidePrintTheirAnglesApart) {
    openPage(DataAnalysis::PieChartPage);
    QueueRandomFractions(
        {0.045f, 0.005f, 0.545f, 0.545f, 0.545f, 0.545f, 0.545f, 0.545f, 0.545f, 0.545f});
    window.Trigger(0)->click();
    ASSERT_TRUE(picture().has("Slice factor = 0.807"));
    std::vector<DrawRecord> labels;
    for (const DrawRecord& item : picture().textItems()) {
        if (item.colour == ColourFromNumber(0) && item.text.endsWith(QChar(0x00B0))) {
            labels.push_back(item);
        }
    }
    ASSERT_EQ(labels.size(), 10u);
    EXPECT_EQ(labels[0].text, QStringLiteral("4\u00B0"));
    EXPECT_EQ(labels[1].text, QStringLiteral("1\u00B0"));
    CurrentPicture = window.Picture1();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_TRUE(ItemsApart(labels[i], labels[j]));
        }
    }
    const DrawRecord toFirstLabel = picture().of(DrawKind::Line).front();
    const double rise = toFirstLabel.from.y() - toFirstLabel.to.y();
    const double run = toFirstLabel.to.x() - toFirstLabel.from.x();
    EXPECT_NEAR(std::atan2(rise, run) / RadiansPerDegree, 2.5, 0.5);
}

TEST_F(PieAndTreeTest, TheTreeOpensWithThreeCoinsAndStepsThroughOneAndTwo) {
    openPage(DataAnalysis::ProbTreePage);
    EXPECT_EQ(triggerText(0), "Toss Coins");
    EXPECT_EQ(triggerText(1), "One Coin");
    EXPECT_EQ(discs(20), 3);
    EXPECT_EQ(discs(10), 14); // seven forks of two ends
    EXPECT_TRUE(picture().has("Combinations = 8"));
    EXPECT_TRUE(picture().textAt("H H H", 485, 18));
    EXPECT_TRUE(picture().textAt("T T T", 485, 158));
    // The fractions over the forks of each level: 1/2, 1/4 and 1/8.
    const std::vector<DrawRecord> texts = picture().textItems();
    for (const auto& entry :
         std::vector<std::pair<double, QString>>{{245, "2"}, {328, "4"}, {415, "8"}}) {
        const auto& x = std::get<0>(entry);
        const auto& denominator = std::get<1>(entry);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const DrawRecord& item) {
            return item.text == denominator && item.from.x() == x;
        })) << denominator.toStdString();
    }
    const QStringList threeCoins = treeTexts();

    struct Step {
        int coins;
        QString next;
        int forkEnds;
        QString combinations;
    };
    const std::vector<Step> steps = {{1, "Two Coins", 2, "Combinations = 2"},
                                     {2, "Three Coins", 6, "Combinations = 4"},
                                     {3, "One Coin", 14, "Combinations = 8"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.coins);
        window.Trigger(1)->click();
        EXPECT_EQ(triggerText(1), step.next);
        EXPECT_EQ(discs(20), step.coins);
        EXPECT_EQ(discs(10), step.forkEnds);
        EXPECT_TRUE(picture().has(step.combinations));
        EXPECT_EQ(picture().has("2nd Coin."), step.coins >= 2);
        EXPECT_EQ(picture().has("3rd Coin."), step.coins >= 3);
        EXPECT_TRUE(picture().has("The probability of all heads with one, two or"));
        EXPECT_TRUE(picture().has("three coins is 0.5, 0.25 and 0.125."));
        EXPECT_TRUE(picture().fraction("3", "8", 275, 8));
        EXPECT_TRUE(
            working().textAt("One Head, with three coins = .125 + .125 + .125 = .375", 10, 25));
    }
    EXPECT_EQ(treeTexts(), threeCoins);
}

TEST_F(PieAndTreeTest, TossesChangeOnlyTheLettersOnTheCoins) {
    openPage(DataAnalysis::ProbTreePage);
    QueueRandomFractions({0.7f, 0.7f, 0.7f});
    window.Trigger(0)->click();
    EXPECT_EQ(coinLetters(), QStringList({"H", "H", "H"}));
    const QStringList tree = treeTexts();
    QueueRandomFractions({0.2f, 0.2f, 0.2f});
    window.Trigger(0)->click();
    EXPECT_EQ(coinLetters(), QStringList({"T", "T", "T"}));
    EXPECT_EQ(treeTexts(), tree);
}

} // namespace
} // namespace quorinth
