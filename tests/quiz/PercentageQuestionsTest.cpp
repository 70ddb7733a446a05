/*
 * Tests the percentage-of, percentage-change, compound-interest and proportional-parts questions.
 * Most tests queue the draws so the values are known, set the question, and compare the figure on
 * Picture1, the working on Calcbox, the question text and the correct choice. Some queue the same
 * failing draw a thousand times to reach what the question shows when no draw passes. The bracket
 * tests measure drawn text with the current picture's font to check where arcs and powers stand.
 */
#include "platform/PictureBox.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"

#include <QLabel>
#include <algorithm>
#include <cstdint>
#include <gmock/gmock.h>

namespace quorinth {
namespace {

using testing::ElementsAre;

// A pair with L1 longer than L2 is drawn again; only the pair that passes is shown.
TEST_F(QuizTest, PercentageOfNeverShowsL1LongerThanL2) {
    // The first pair is L1 = 130 and L2 = 100 and is rejected. The second, 60 and 120, is kept,
    // giving 60/120 = 50.00%.
    QueueValues({{120, 130}, {88, 100}, {120, 60}, {88, 120}});
    setQuestion(AssessmentMaths::PercentageOfNumber);

    EXPECT_THAT(TextsStartingWith(*quiz.Picture1(), "length L1."),
                ElementsAre("length L1. = 60cm"));
    EXPECT_THAT(TextsStartingWith(*quiz.Picture1(), "length L2."),
                ElementsAre("length L2. = 120cm"));
    EXPECT_EQ(correctChoice(), "50.00%");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Percentage'");
    EXPECT_EQ(quiz.Label1()->text(),
              "To find the difference between two lengths where L1 = 60cm and L2 = 120cm, one is "
              "expressed as a percentage of the other. Calculate this percentage.");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.fraction("60", "120", 30, 8));
    EXPECT_TRUE(working.textAt("= 50.00%", 10, 55));
    EXPECT_TRUE(RecordedSkips().empty());
}

TEST_F(QuizTest, PercentageOfEqualLengthsIsAHundred) {
    // Equal lengths pass, since L1 is not longer than L2, and give 100/100 = 100.00%.
    QueueValues({{120, 100}, {88, 100}});
    setQuestion(AssessmentMaths::PercentageOfNumber);
    EXPECT_EQ(correctChoice(), "100.00%");
}

// When no draw passes, the last pair is shown the other way round.
TEST_F(QuizTest, PercentageOfSwapsTheLastPairWhenNoDrawPasses) {
    // Every queued draw yields a failing pair, so the question must fall back to its last pair
    // swapped. That gives 44/178.80 ≈ 0.2461, or 24.61%.
    for (int draw = 0; draw < 1000; ++draw) {
        QueueRandomFractions({0.99f, 0});
    }
    setQuestion(AssessmentMaths::PercentageOfNumber);

    EXPECT_THAT(TextsStartingWith(*quiz.Picture1(), "length L1."),
                ElementsAre("length L1. = 44cm"));
    EXPECT_THAT(TextsStartingWith(*quiz.Picture1(), "length L2."),
                ElementsAre("length L2. = 178.80cm"));
    EXPECT_EQ(correctChoice(), "24.61%");
}

TEST_F(QuizTest, PercentageChangeEndsItsWorkingInTheNewLength) {
    // 10% of 250cm is 10/100 × 250 = 25cm, so the new length is 275cm, written as 2.75m.
    QueueValues({{250, 250}, {10, 10}});
    setQuestion(AssessmentMaths::PercentageChangeNumber);

    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("Original length = 250cm", 70, 55));
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("Percentage change = 10%", 70, 75));
    EXPECT_EQ(correctChoice(), "2.75m");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'New length.'");
    EXPECT_EQ(quiz.Label1()->text(),
              "An object has an original length of 250cm. Under tension the dimension increases "
              "by 10%. Calculate the new length.");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.fraction("10", "100", 30, 8));
    EXPECT_TRUE(working.textOnRow("\u00D7 250cm = 25cm", 30, 40));
    EXPECT_TRUE(working.textAt("= 250cm + 25cm = 275cm = 2.75m", 10, 70));
    EXPECT_TRUE(RecordedSkips().empty());
}

TEST_F(QuizTest, CompoundInterestNeverAsksForOneYearOrLess) {
    // The first round draws a one-year period and is drawn again. The second gives 3 years, and
    // 1000 × 1.05³ = 1157.625, written as £1157.63.
    QueueValues({{1000, 1000}, {5, 5}});
    QueueWholeValues({{3, 1}});
    QueueValues({{1000, 1000}, {5, 5}});
    QueueWholeValues({{3, 3}});
    setQuestion(AssessmentMaths::CompoundInterestNumber);

    EXPECT_THAT(TextsStartingWith(*quiz.Picture1(), "Period"), ElementsAre("Period = 3 years"));
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("Principal. = \u00A31000", 50, 55));
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("Interest. = 5%", 50, 85));
    EXPECT_EQ(correctChoice(), "\u00A31157.63");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Final value'");
    EXPECT_EQ(quiz.Label1()->text(),
              "If \u00A31000 is invested for 3 years at an interest rate of 5%. What is the value "
              "of the principle plus interest at the end of this period?");
    EXPECT_TRUE(DrawingRecord(*quiz.Calcbox()).textAt("= \u00A31157.63", 10, 70));
    EXPECT_TRUE(RecordedSkips().empty());
}

TEST_F(QuizTest, CompoundInterestTakesItsDefaultsWhenNoDrawPasses) {
    // Every round fails, so the figure shows the defaults: £1000, 5% and 3 years.
    for (int draw = 0; draw < 1000; ++draw) {
        QueueRandomFractions({0.9f, 0.9f, 0});
    }
    setQuestion(AssessmentMaths::CompoundInterestNumber);

    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).has("Principal. = \u00A31000"));
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).has("Interest. = 5%"));
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).has("Period = 3 years"));
}

// The brackets of the rule and of the working enclose "1 + " and the fraction, whatever the width
// of the text before them, which is measured, not printed off the surface; the power stands after
// the closing one.
TEST_F(QuizTest, CompoundInterestBracketsEncloseTheSum) {
    // Principal 1234.5, rate 4.5 and 4 years make the working's lead "1234.50 ×", its numerator
    // "4.50" and its power "4".
    QueueValues({{1000, 1234.5f}, {5, 4.5f}});
    QueueWholeValues({{3, 4}});
    setQuestion(AssessmentMaths::CompoundInterestNumber);

    struct Rule {
        PictureBox* surface;
        QString lead;
        QString numerator;
        QString power;
    };
    for (const Rule& rule :
         {Rule{quiz.Picture1(), "Principal after n years =   Principal \u00D7", "interest",
               "n years"},
          Rule{quiz.Calcbox(), "After n years  =    1234.50 \u00D7", "4.50", "4"}}) {
        const DrawingRecord drawn(*rule.surface);
        CurrentPicture = rule.surface;
        const std::vector<DrawRecord> texts = drawn.textItems();
        const auto sum = std::find_if(texts.begin(), texts.end(), [&](const DrawRecord& text) {
            return text.text.startsWith(rule.lead);
        });
        ASSERT_NE(sum, texts.end());
        // The lead ends where its measured width at size 8 takes it from the text's start. "1 +"
        // starts its own measured width back from the text's end.
        const double leadEnd = sum->from.x() + MeasureSubSup(rule.lead, 8, false);
        const double sumStart = TextEnd(*sum) - MeasureSubSup("1 +", 8, false);
        const double fractionEnd =
            std::max(TextEnd(drawn.text(rule.numerator)), TextEnd(drawn.text("100")));
        const std::vector<DrawRecord> arcs = drawn.of(DrawKind::Arc);
        ASSERT_EQ(arcs.size(), 2u);
        // Each arc of 36 degrees bulges out of its ends by a twentieth of its radius.
        const double opening = arcs[0].from.x() - arcs[0].radius;
        EXPECT_GT(opening, leadEnd);
        EXPECT_LT(opening + arcs[0].radius / 20, sumStart);
        const double closing = arcs[1].from.x() + arcs[1].radius;
        EXPECT_GT(closing - arcs[1].radius / 20, fractionEnd);
        // The power sits on row 15 in the working and row 150 in the figure. It must start after
        // the closing bracket and end inside the surface.
        const std::vector<DrawRecord> powers = drawn.row(drawn.rowY(rule.power == "4" ? 15 : 150));
        ASSERT_EQ(powers.size(), 1u);
        EXPECT_EQ(powers.front().text, rule.power);
        EXPECT_GT(powers.front().from.x(), closing);
        EXPECT_LT(TextEnd(powers.front()), rule.surface->width());
    }
}

// The opening bracket of the rule and of the working stands a blank of the text's font after the
// "×" before it, whatever the principal drawn: the working's bracket stood in the middle of two
// blanks and read "1325.12 ×(1 + ...", with no room between them.
TEST_F(QuizTest, CompoundInterestLeavesABlankBetweenTimesAndItsBracket) {
    // Twenty seeds give twenty principals of different widths, and SCOPED_TRACE names the seed
    // when a check fails.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandomStream(seed);
        setQuestion(AssessmentMaths::CompoundInterestNumber);
        for (PictureBox* surface : {quiz.Picture1(), quiz.Calcbox()}) {
            const DrawingRecord drawn(*surface);
            CurrentPicture = surface;
            const std::vector<DrawRecord> texts = drawn.textItems();
            const auto sum = std::ranges::find_if(
                texts, [](const DrawRecord& text) { return text.text.endsWith("1 +"); });
            ASSERT_NE(sum, texts.end());
            EXPECT_FALSE(sum->text.contains("\u00D7(")) << sum->text.toStdString();
            DrawRecord lead = *sum;
            // The lead is cut to end just after "×", so the bracket's left edge must be at least
            // one blank of that font beyond it.
            lead.text = sum->text.left(sum->text.indexOf("\u00D7") + 1);
            const std::vector<DrawRecord> arcs = drawn.of(DrawKind::Arc);
            ASSERT_EQ(arcs.size(), 2u);
            EXPECT_GE(arcs[0].from.x() - arcs[0].radius, TextEnd(lead) + BlankWidthAfter(lead))
                << lead.text.toStdString();
        }
    }
}

TEST_F(QuizTest, ProportionalPartsBarsMakeTwoHundredUnitsOnBlackLabels) {
    // The total is 500 in parts 5, 8 and 4, 17 parts in all. C gets 500/17 × 4 ≈ 117.65, A 147.06
    // and B 235.29.
    QueueWholeValues({{500, 500}, {5, 5}, {8, 8}, {4, 4}});
    setQuestion(AssessmentMaths::ProportionalPartsNumber);

    const DrawingRecord figure(*quiz.Picture1());
    const std::vector<DrawRecord> bars = figure.of(DrawKind::Box);
    ASSERT_EQ(bars.size(), 3u);
    double height = 0;
    for (const DrawRecord& bar : bars) {
        // Each bar stands on the base at 160, scaled by 1.28, and is 50 wide. Unscaling their
        // heights must give 200 in all.
        EXPECT_NEAR(bar.from.y(), 160 * 1.28, 1e-4);
        EXPECT_EQ(bar.to.x() - bar.from.x(), 50);
        height += (bar.from.y() - bar.to.y()) / 1.28;
    }
    EXPECT_NEAR(height, 200, 1e-3);
    const std::pair<QString, double> labels[] = {
        {"5 parts", 150}, {"8 parts", 205}, {"4 parts", 260}};
    for (const auto& [label, x] : labels) {
        EXPECT_TRUE(figure.textAt(label, x, 145));
        EXPECT_EQ(figure.text(label).colour, ColourFromNumber(0));
    }
    EXPECT_EQ(correctChoice(), "117.65");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Amount given to C'");
    EXPECT_EQ(quiz.Label1()->text(),
              "A quantity is shared out in the following ratio. A = 5 : B = 8 : C = 4. How much "
              "does C recieve.");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.fraction("500", "17", 90, 8));
    EXPECT_TRUE(working.textOnRow("\u00D7 4 = 117.65", 90, 40));
    EXPECT_TRUE(working.textAt("Quantity = 147.06 + 235.29 + 117.65 = 500", 10, 120));
    EXPECT_TRUE(RecordedSkips().empty());
}

} // namespace
} // namespace quorinth
