#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"
#include "toolkit/Formatters.h"

#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace quorinth {
namespace {

// Six values of 1 and six of 3: mean 2, every deviation ±1, standard deviation 1.
TEST_F(QuizTest, StandardDeviationOfTheTwelveShownValues) {
    for (int value = 0; value < 12; ++value) {
        QueueRandomFractions({value % 2 == 0 ? 0.0f : 2.0f / 9});
    }
    setQuestion(AssessmentMaths::StandardDeviationNumber);

    EXPECT_EQ(quiz.Label1()->text(),
              "Calculate the Standard Deviation of the twelve random data values.");
    const DrawingRecord figure(*quiz.Picture1());
    EXPECT_TRUE(figure.textAt("Random Data Values.", 210, 65));
    for (int column = 0; column < 4; ++column) {
        for (int row = 1; row <= 3; ++row) {
            const int value = 3 * column + row - 1;
            EXPECT_TRUE(
                figure.textAt(value % 2 == 0 ? "1.00" : "3.00", 200 + 40 * column, 70 + 12 * row));
        }
    }
    EXPECT_EQ(correctChoice(), "1.00");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Standard Deviation'");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.textAt("Standard Deviation.", 10, 20));
    EXPECT_TRUE(working.fraction("12.00", "12", 50, 8));
    EXPECT_TRUE(working.textOnRow("= 1.00", 50, 40));
    EXPECT_TRUE(RecordedSkips().empty());
}

// The twelve data values as the figure shows them, column by column.
std::vector<double> ShownValues(const DrawingRecord& figure) {
    std::vector<double> values;
    for (int column = 0; column < 4; ++column) {
        for (int row = 1; row <= 3; ++row) {
            for (const DrawRecord& item : figure.row(figure.rowY(70 + 12 * row))) {
                if (item.from.x() == 200 + 40 * column) {
                    values.push_back(ShownNumber(item.text));
                }
            }
        }
    }
    return values;
}

// The answer is the standard deviation of the values shown, worked here from their texts, at its
// places, and the sum under the root is their squared deviations' total as the root needs it.
TEST_F(QuizTest, StandardDeviationIsThatOfTheShownValues) {
    SeedRandomStream(28);
    for (int question = 0; question < 20; ++question) {
        SCOPED_TRACE(question);
        setQuestion(AssessmentMaths::StandardDeviationNumber);
        const std::vector<double> values = ShownValues(DrawingRecord(*quiz.Picture1()));
        ASSERT_EQ(values.size(), 12u);
        const double mean = std::accumulate(values.begin(), values.end(), 0.0) / 12;
        double squares = 0;
        for (const double value : values) {
            squares += (value - mean) * (value - mean);
        }
        const double deviation = std::sqrt(squares / 12);
        EXPECT_EQ(correctChoice(), FormatValueDouble(deviation));
        // The working: its title, the total over 12 under the root, and the deviation.
        const QStringList working = DrawingRecord(*quiz.Calcbox()).texts();
        ASSERT_GE(working.size(), 4);
        EXPECT_NEAR(ShownNumber(working[1]), squares, 0.005);
        EXPECT_EQ(working[3], "= " + DecimalText(deviation, 2, 2));
    }
}

} // namespace
} // namespace quorinth
