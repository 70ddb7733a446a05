#include "quiz/AnswerEngine.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QString>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

struct ChoiceCase {
    AnswerKind kind;
    float correct;
    int signs;
    AnswerTexts texts;
};

class AnswerChoices : public testing::TestWithParam<ChoiceCase> {};

// The distractors lie 10, 25 and 50 per cent off, each above or below as its sign bit says; a
// text that repeats an earlier one moves further out until it is new.
TEST_P(AnswerChoices, AreWrittenByTheirKindAndDifferFromEachOther) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChoiceTexts(c.kind, c.correct, c.signs), c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerChoices,
    testing::Values(
        ChoiceCase{AnswerKind::Decimal, 3125, 0, {"3125", "2812.50", "2343.75", "1562.50"}},
        ChoiceCase{AnswerKind::Decimal, 3125, 5, {"3125", "3437.50", "2343.75", "4687.50"}},
        ChoiceCase{AnswerKind::Integer, 30, 7, {"30", "33", "37", "45"}},
        // 7.7 shows "7", as the correct answer does, and moves on to 8.05.
        ChoiceCase{AnswerKind::Integer, 7, 1, {"7", "8", "5", "3"}},
        // 1.1, 1.25 and 1.5 show "1"; each moves up until its text is new.
        ChoiceCase{AnswerKind::Integer, 1, 7, {"1", "2", "3", "4"}},
        ChoiceCase{AnswerKind::Decimal, 0, 0, {"0", "(-1)", "(-2)", "(-3)"}},
        ChoiceCase{AnswerKind::Length, 0, 6, {"0cm", "(-1)cm", "2cm", "3cm"}},
        ChoiceCase{AnswerKind::Length, 200, 0, {"2m", "1.80m", "1.50m", "1m"}}));

TEST(AnswerText, WritesEachKind) {
    EXPECT_EQ(AnswerText(AnswerKind::Integer, 6.9f), "6");
    EXPECT_EQ(AnswerText(AnswerKind::Decimal, 0.46875f), "0.47");
    EXPECT_EQ(AnswerText(AnswerKind::NoneRound, 0.46875f), " .46875");
    EXPECT_EQ(AnswerText(AnswerKind::NoneRound, -2.5f), "-2.5");
    EXPECT_EQ(AnswerText(AnswerKind::Percentage, 12.5f), "12.50%");
    EXPECT_EQ(AnswerText(AnswerKind::Currency, 1157.625f), "\u00A31157.63");
    EXPECT_EQ(AnswerText(AnswerKind::Length, 150), "1.50m");
    EXPECT_EQ(AnswerText(AnswerKind::Length, 250000), "2.50km");
    EXPECT_EQ(AnswerText(AnswerKind::Area, 20000), "2m\u00B2");
    EXPECT_EQ(AnswerText(AnswerKind::Volume, 12345.5f), "12345.50cm\u00B3");
    EXPECT_EQ(AnswerText(AnswerKind::Angle, 45), " 45\u00B0");
    EXPECT_EQ(AnswerText(AnswerKind::Angle, 30.5f), "30.50\u00B0");
}

// A correct answer worked in double is written from the double's own decimal, where a single
// would lose figures or cross a half; one a single holds exactly is written as that single.
TEST(CorrectAnswerText, KeepsTheFiguresOfTheWorkedAnswer) {
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Decimal, 157419.4924561161), "157419.49");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Decimal, 1645.8549), "1645.85");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Length, 204.165), "2.04m");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::NoneRound, 5.0 / 12), " .4166667");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Decimal, double(2.675f)), "2.68");
}

class RandomValueTest : public testing::Test {
protected:
    RandomValueTest() { ResetSharedState(); }
};

// The lowest and the highest draw: from half the default up to one and a half times it.
TEST_F(RandomValueTest, IntegerValuesStayWholeBetweenHalfAndOneAndAHalfTimesTheDefault) {
    QueueRandomFractions({0, 0.99999994f});
    float low = 15;
    EXPECT_EQ(RandomValue(ValueKind::Integer, low), "7");
    EXPECT_EQ(low, 7);
    float high = 15;
    EXPECT_EQ(RandomValue(ValueKind::Integer, high), "22");
    EXPECT_EQ(high, 22);
}

// Whatever is drawn, the value is the number its text shows, so a question computes with what it
// shows; lengths stay in centimetres.
TEST_F(RandomValueTest, TheValueIsTheNumberItsTextShows) {
    SeedRandomStream(84);
    for (int draw = 0; draw < 200; ++draw) {
        float length = 150;
        const QString lengthText = RandomValue(ValueKind::Length, length);
        ASSERT_TRUE(lengthText.endsWith("cm")) << lengthText.toStdString();
        EXPECT_EQ(lengthText, FormatValue(length, 0) + "cm");
        EXPECT_GE(length, 75);
        EXPECT_LE(length, 225);

        float decimal = 25.63f;
        const QString decimalText = RandomValue(ValueKind::Decimal, decimal);
        EXPECT_EQ(decimal, float(ShownNumber(decimalText)));
        EXPECT_EQ(AnswerText(AnswerKind::Decimal, decimal), decimalText);
    }
}

} // namespace
} // namespace quorinth
