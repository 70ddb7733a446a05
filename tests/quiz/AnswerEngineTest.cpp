#include "quiz/AnswerEngine.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QString>
#include <gtest/gtest.h>
#include <limits>

namespace quorinth {
namespace {

struct ChoiceCase {
    AnswerKind kind;
    double correct;
    int signs;
    AnswerTexts texts;
};

class AnswerChoices : public testing::TestWithParam<ChoiceCase> {};

// The four choices are written alike, in the correct answer's unit, notation and decimals, the
// distractors worked from the correct answer's decimal: 10, 25 and 50 per cent off, each above or
// below as its sign bit says. A text that repeats an earlier one moves further out until it is new.
TEST_P(AnswerChoices, AreWrittenInTheCorrectAnswersFormAndDifferFromEachOther) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChoiceTexts(c.kind, c.correct, c.signs), c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerChoices,
    testing::Values(
        // A whole answer takes the two decimals of the others, not "2" beside "1.80".
        ChoiceCase{AnswerKind::Decimal, 2, 4, {"2.00", "1.80", "1.50", "3.00"}},
        ChoiceCase{AnswerKind::Decimal, 3125, 5, {"3125.00", "3437.50", "2343.75", "4687.50"}},
        // Worked in double: no distractor is a single's seven figures ("2217485800").
        ChoiceCase{AnswerKind::Decimal,
                   2463873168.29,
                   0,
                   {"2463873168.29", "2217485851.46", "1847904876.22", "1231936584.15"}},
        // Three significant figures under 0.1, the same decimals for each.
        ChoiceCase{AnswerKind::Decimal, 0.0567, 0, {"0.0567", "0.0510", "0.0425", "0.0284"}},
        // Exponent form in all four or in none.
        ChoiceCase{
            AnswerKind::Decimal, 4.7745e-6, 7, {"4.77E-06", "5.25E-06", "5.97E-06", "7.16E-06"}},
        ChoiceCase{
            AnswerKind::Decimal, 1.5e16, 7, {"1.50E+16", "1.65E+16", "1.88E+16", "2.25E+16"}},
        ChoiceCase{AnswerKind::Decimal,
                   1989859307655216,
                   0,
                   {"1.99E+15", "1.79E+15", "1.49E+15", "9.95E+14"}},
        ChoiceCase{AnswerKind::Integer, 30, 7, {"30", "33", "37", "45"}},
        // 7.7 shows "7", as the correct answer does, and moves on to 8.05.
        ChoiceCase{AnswerKind::Integer, 7, 1, {"7", "8", "5", "3"}},
        // 1.1, 1.25 and 1.5 show "1"; each moves up until its text is new.
        ChoiceCase{AnswerKind::Integer, 1, 7, {"1", "2", "3", "4"}},
        // -0.9, -0.75 and -0.5 show "(-1)"; each moves away from -1, up.
        ChoiceCase{AnswerKind::Integer, -1, 0, {"(-1)", "0", "1", "2"}},
        ChoiceCase{AnswerKind::Decimal, 0, 0, {"0.00", "(-1.00)", "(-2.00)", "(-3.00)"}},
        // An answer that does not fit is the word for it on every choice.
        ChoiceCase{AnswerKind::Area,
                   std::numeric_limits<double>::infinity(),
                   5,
                   {"too large", "too large", "too large", "too large"}},
        ChoiceCase{AnswerKind::Length, 0, 6, {"0.00cm", "(-1.00)cm", "2.00cm", "3.00cm"}},
        ChoiceCase{AnswerKind::Length, 200, 0, {"2.00m", "1.80m", "1.50m", "1.00m"}},
        ChoiceCase{AnswerKind::Length, 63, 2, {"63.00cm", "56.70cm", "78.75cm", "31.50cm"}},
        // One unit, the correct answer's: "0.79m²", not "7915.31cm²" beside "1.06m²".
        ChoiceCase{AnswerKind::Area,
                   10553.75,
                   0,
                   {"1.06m\u00B2", "0.95m\u00B2", "0.79m\u00B2", "0.53m\u00B2"}},
        ChoiceCase{
            AnswerKind::Volume,
            12345.5,
            7,
            {"12345.50cm\u00B3", "13580.05cm\u00B3", "15431.88cm\u00B3", "18518.25cm\u00B3"}},
        ChoiceCase{AnswerKind::Currency,
                   515,
                   7,
                   {"\u00A3515.00", "\u00A3566.50", "\u00A3643.75", "\u00A3772.50"}},
        ChoiceCase{AnswerKind::Percentage, 50, 1, {"50.00%", "55.00%", "37.50%", "25.00%"}},
        ChoiceCase{
            AnswerKind::Angle, 45, 1, {"45.00\u00B0", "49.50\u00B0", "33.75\u00B0", "22.50\u00B0"}},
        // The listing form with the decimals of the correct answer's seven figures.
        ChoiceCase{AnswerKind::NoneRound,
                   28.0 / 33,
                   0,
                   {" .8484848", " .7636364", " .6363636", " .4242424"}},
        ChoiceCase{AnswerKind::NoneRound, 1.5, 0, {" 1.50", " 1.35", " 1.13", " .75"}}));

// The correct answer is the true answer at its places, written from the double's own decimal,
// where a single would lose figures or cross a half: a whole number of eight figures or more that
// a single also holds is never read as that single's seven (254920110); a question working in
// single precision passes the decimal its single stands for.
TEST(CorrectAnswerText, IsTheTrueAnswerAtItsPlaces) {
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Decimal, 157419.4924561161), "157419.49");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Decimal, 1645.8549), "1645.85");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Length, 204.165), "2.04m");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::NoneRound, 5.0 / 12), " .4166667");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Decimal, DecimalValue(2.675f)), "2.68");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Integer, 6.9), "6");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Decimal, 254920112.0), "254920112.00");
    EXPECT_EQ(CorrectAnswerText(AnswerKind::Decimal, 67325312.0), "67325312.00");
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
        EXPECT_EQ(FormatRounded(decimal), decimalText);
    }
}

} // namespace
} // namespace quorinth
