/*
 * Checks the working that AssessmentMaths draws for its distributive-law and algebra-term
 * questions. Each test queues the values the question will draw, selects the question by number,
 * and then reads the texts drawn on Calcbox and Picture1 through DrawingRecord. It also checks the
 * label and the frame title, and compares the choice marked correct with the result the working
 * reaches. Several tests also expect no entries in RecordedSkips.
 */
#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// The working's texts, the footnote left out.
QStringList WorkingTexts(const AssessmentMaths& quiz) {
    QStringList texts = DrawingRecord(*quiz.Calcbox()).texts();
    // The footnote is removed so that the expected lists hold only the working lines.
    texts.removeAll("Most values are rounded to two decimal places.");
    return texts;
}

TEST_F(QuizTest, DistributiveLawsWorkBothWays) {
    // 25 × (50 + 75) = 25 × 125 = 3125, worked both ways round.
    QueueValues({{25, 25}, {50, 50}, {75, 75}});
    setQuestion(AssessmentMaths::DistributiveLawsNumber);

    EXPECT_EQ(WorkingTexts(quiz),
              (QStringList{"25 \u00D7 (50 + 75 )", "= 25 \u00D7 50 + 25 \u00D7 75", "= 3125.00",
                           "(50 + 75) \u00D7 25", "= 50 \u00D7 25 + 75 \u00D7 25", "= 3125.00"}));
    // The label's second line lists the drawn values.
    EXPECT_EQ(quiz.Label1()->text().split('\n').value(1), "a = 25 : b = 50 : c = 75.");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Decimal No.'");
    EXPECT_EQ(correctChoice(), "3125.00");
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("Variable c = 75", 50, 60));
    EXPECT_TRUE(RecordedSkips().empty());
}

// The value lines keep the blank before the bracket closing after a, none after b.
TEST_F(QuizTest, AlgebraAdditionWorksWithTheValuesShown) {
    QueueValues({{25, 25}, {50, 50}});
    setQuestion(AssessmentMaths::AlgebraAdditionNumber);

    const QStringList working = WorkingTexts(quiz);
    ASSERT_EQ(working.size(), 7);
    // (8 × 25) + (1 + 4) × 50 = 200 + 250 = 450.
    EXPECT_EQ(working.mid(3), (QStringList{"= (8 \u00D7 25 ) + (1 \u00D7 50) + (4 \u00D7 50)",
                                           "= (8 \u00D7 25 ) + (1 + 4) \u00D7 50",
                                           "= 8 \u00D7 25 + 5 \u00D7 50", "= 450.00"}));
    // The first value line is drawn at x 10, y 110.
    EXPECT_TRUE(DrawingRecord(*quiz.Calcbox()).textAt(working[3], 10, 110));
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Result'");
    EXPECT_EQ(quiz.Label1()->text().split('\n').value(1), "a = 25 : b = 50.");
}

TEST_F(QuizTest, AlgebraSubtractionCollectsTheTermsInA) {
    QueueValues({{12, 12}, {14, 14}});
    setQuestion(AssessmentMaths::AlgebraSubtractionNumber);

    const DrawingRecord working(*quiz.Calcbox());
    // 11 × 12 − 2 × 14 = 132 − 28 = 104.
    EXPECT_TRUE(working.textAt("= 11 \u00D7 12 - 2 \u00D7 14", 10, 135));
    EXPECT_TRUE(working.textAt("= 104.00", 10, 155));
    EXPECT_EQ(correctChoice(), "104.00");
    EXPECT_EQ(quiz.Label1()->text(),
              "Simplify the formula and insert the values a = 12 and b = 14 to find the result.");
}

// The working and the choice always show two decimals.
TEST_F(QuizTest, AlgebraMultiplicationEndsInTwoDecimals) {
    // The working shows 9 × a² over 10: a = 25 gives 5625 / 10 = 562.50, and a = 30 gives 8100 /
    // 10 = 810.00.
    const std::pair<float, QString> cases[] = {{25, "562.50"}, {30, "810.00"}};
    for (const auto& [a, choice] : cases) {
        QueueValues({{25, a}, {50, 50}, {100, 100}});
        setQuestion(AssessmentMaths::AlgebraMultiplicationNumber);

        const DrawingRecord working(*quiz.Calcbox());
        EXPECT_TRUE(working.fraction("9 \u00D7 " + ShortText(a) + "\u00B2", "10", 160, 8));
        EXPECT_TRUE(working.textOnRow(a == 25 ? "= 562.50" : "= 810.00", 160, 40));
        EXPECT_EQ(correctChoice(), choice);
    }
    // Checked once after both questions have been set.
    EXPECT_TRUE(RecordedSkips().empty());
}

} // namespace
} // namespace quorinth
