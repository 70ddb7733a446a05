/*
 * Tests the removing-brackets, factorising and linear-equation questions. Each test queues the
 * whole-number draws the question takes, sets the question, and then checks the working on
 * Calcbox, the figure on Picture1, the question text and the correct choice. Factorising runs once
 * for each of three parameter sets.
 */
#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <set>

namespace quorinth {
namespace {

TEST_F(QuizTest, RemovingBracketsKeepsCBeforeA) {
    // With a = 25 and c = 12 the working reads 13×12×25 + 8×25×25 − 5×12×12 = 3900 + 5000 − 720 =
    // 8180.
    QueueWholeValues({{25, 25}, {12, 12}});
    setQuestion(AssessmentMaths::RemovingBracketsNumber);

    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.textAt(
        "= 13 \u00D7 12 \u00D7 25 + 8 \u00D7 25 \u00D7 25 - 5 \u00D7 12 \u00D7 12", 10, 70));
    EXPECT_TRUE(working.textAt("= 8180.00", 10, 90));
    EXPECT_EQ(quiz.Label1()->text(), "First simplify the  formula by multiplying out the brackets "
                                     "and insert 25 for variable a and 12 for variable c.");
    EXPECT_TRUE(RecordedSkips().empty());
}

// a, b and c are the values the three draws return, and result is the answer as the working writes
// it, with a negative one in brackets.
struct FactorCase {
    float a;
    float b;
    float c;
    QString result;
};

class Factorising : public QuizTest, public testing::WithParamInterface<FactorCase> {};

// Positive, negative and zero results; a zero still offers four different choices.
TEST_P(Factorising, ShowsItsResultAndFourDifferentChoices) {
    const FactorCase& c = GetParam();
    QueueWholeValues({{25, c.a}, {7, c.b}, {4, c.c}});
    setQuestion(AssessmentMaths::FactorisingNumber);

    EXPECT_TRUE(DrawingRecord(*quiz.Calcbox()).textAt("= " + c.result, 10, 90));
    EXPECT_EQ(correctChoice(), c.result);
    const std::array<QString, 4> texts = choices();
    // The set has four members only when no two choices share a text, which holds even for a zero
    // result.
    EXPECT_EQ(std::set<QString>(texts.begin(), texts.end()).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Factorising,
                         testing::Values(FactorCase{25, 7, 4, "46.00"},
                                         FactorCase{12, 3, 6, "(-12.00)"},
                                         FactorCase{12, 4, 5, "0.00"}));

TEST_F(QuizTest, LinearEquationWorksBackToX) {
    // With 5, 7 and 3 the formula 5x − x/7 at x = 3 gives 15 − 3/7 ≈ 14.57. Times 7 that is 35x −
    // x = 34x = 102, so x = 102/34 = 3.
    QueueWholeValues({{5, 5}, {7, 7}, {3, 3}});
    setQuestion(AssessmentMaths::LinearEquationNumber);

    const DrawingRecord figure(*quiz.Picture1());
    EXPECT_TRUE(figure.textAt("5x  -", 100, 45));
    EXPECT_TRUE(figure.fraction("x", "7", 45, 10));
    EXPECT_TRUE(figure.textOnRow("= 14.57", 45, 120));
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.textAt("x =", 10, 120));
    EXPECT_TRUE(working.fraction("102", "34", 120, 8));
    EXPECT_TRUE(working.textOnRow("= 3.00", 120, 40));
    EXPECT_TRUE(working.textAt("35x - x = 34x = 102", 10, 90));
    EXPECT_EQ(correctChoice(), "3.00");
    EXPECT_EQ(quiz.Label1()->text(),
              "The resulting value of the given formula is 14.57. Find the value of x.");
    EXPECT_TRUE(RecordedSkips().empty());
}

} // namespace
} // namespace quorinth
