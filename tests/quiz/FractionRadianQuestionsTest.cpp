#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <numbers>

namespace quorinth {
namespace {

struct ProductCase {
    std::array<float, 4> values; // n1, d1, n2, d2
    QString correct;
    QString whole;     // the mixed number's row: empty, or its whole part
    QString numerator; // and its fraction, where it has one
    QString denominator;
    QString decimal;
};

class FractionProduct : public QuizTest, public testing::WithParamInterface<ProductCase> {};

// A product that does not reduce leaves the mixed-number row empty; one that reduces shows its
// whole part and the reduced fraction, the fraction alone below 1 ("= 3/4", not "= 0 3/4"); a
// whole product shows the whole number alone. The choices show the exact product's decimal to
// seven figures, at least two decimals, each of the four with as many, and the working's decimal
// equivalent is the correct one as it writes it (once rounded to two decimals, "0.47").
TEST_P(FractionProduct, WritesItsMixedNumberAndDecimal) {
    const ProductCase& c = GetParam();
    QueueWholeValues({{3, c.values[0]}, {4, c.values[1]}, {5, c.values[2]}, {8, c.values[3]}});
    setQuestion(AssessmentMaths::FractionProductNumber);

    EXPECT_EQ(correctChoice(), c.correct);
    for (const QString& choice : choices()) {
        EXPECT_EQ(DecimalsShown(choice.trimmed()), DecimalsShown(c.correct.trimmed()))
            << choice.toStdString();
    }
    const DrawingRecord working(*quiz.Calcbox());
    const std::vector<DrawRecord> mixedRow = working.row(working.rowY(95));
    if (c.whole.isEmpty()) {
        EXPECT_TRUE(mixedRow.empty());
    } else {
        ASSERT_FALSE(mixedRow.empty());
        EXPECT_EQ(mixedRow.front().text, c.whole);
        EXPECT_TRUE(mixedRow.front().from.x() == 20);
    }
    if (!c.numerator.isEmpty()) {
        EXPECT_TRUE(working.fraction(c.numerator, c.denominator, 95, 8));
    } else if (!c.whole.isEmpty()) {
        EXPECT_EQ(mixedRow.size(), 1u);
    }
    EXPECT_TRUE(working.textAt("Decimal equivalent = " + c.decimal, 10, 125));
    EXPECT_TRUE(RecordedSkips().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FractionProduct,
    testing::Values(ProductCase{{3, 4, 5, 8}, " .46875", "", "", "", ".46875"},
                    ProductCase{{3, 2, 2, 4}, " .75", "=", "3", "4", ".75"},
                    ProductCase{{3, 2, 4, 4}, " 1.50", "= 1", "1", "2", "1.50"},
                    ProductCase{{4, 2, 6, 6}, " 2.00", "= 2", "", "", "2.00"},
                    // The exact product's seven figures, not a single's: .8484849, .3428572.
                    ProductCase{{4, 3, 7, 11}, " .8484848", "", "", "", ".8484848"},
                    ProductCase{{3, 5, 4, 7}, " .3428571", "", "", "", ".3428571"}));

TEST_F(QuizTest, FractionProductDrawsItsFractionsAndTheRuleInsideThePicture) {
    QueueWholeValues({{3, 3}, {4, 4}, {5, 5}, {8, 8}});
    setQuestion(AssessmentMaths::FractionProductNumber);

    const DrawingRecord figure(*quiz.Picture1());
    EXPECT_TRUE(figure.fraction("3", "4", 60, 10));
    EXPECT_TRUE(figure.fraction("5", "8", 60, 10, 120));
    EXPECT_TRUE(figure.textOnRow("\u00D7", 60, 100));
    EXPECT_TRUE(figure.fraction("n1", "d1", 178, 8));
    EXPECT_TRUE(figure.fraction("n1 \u00D7 n2", "d1 \u00D7 d2", 178, 8, 60));
    EXPECT_TRUE(figure.textAt("n = numerator : d = denominator.", 20, 199));
    for (const DrawRecord& text : figure.textItems()) {
        EXPECT_LE(TextPlace(text).bottom(), quiz.Picture1()->height()) << text.text.toStdString();
    }
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Decimal No.'");
    EXPECT_EQ(quiz.Label1()->text(),
              "You are required to calculate the resultant decimal equivalent value of 3/4 "
              "multiplied by 5/8.");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.fraction("3 \u00D7 5", "4 \u00D7 8", 30, 8));
    EXPECT_TRUE(working.fraction("15", "32", 65, 8));
}

// The sector starts at the 0° radius and turns anticlockwise to the angle, over a circle hatched
// in yellow.
TEST_F(QuizTest, DegreesRadiansFillsTheSectorOfItsAngle) {
    QueueValues({{180, 200}});
    setQuestion(AssessmentMaths::DegreesRadiansNumber);

    const DrawingRecord figure(*quiz.Picture1());
    EXPECT_TRUE(figure.textAt("Degrees =  200\u00B0", 260, 20));
    const std::vector<DrawRecord> circles = figure.of(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].fill, ColourFromNumber(14));
    EXPECT_EQ(circles[0].fillStyle, FillStyle::DiagonalCross);
    const std::vector<DrawRecord> sectors = figure.of(DrawKind::Sector);
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_EQ(sectors[0].fill, ColourFromNumber(12));
    EXPECT_EQ(sectors[0].fillStyle, FillStyle::Solid);
    EXPECT_NEAR(sectors[0].startAngle, 0, 1e-4);
    EXPECT_NEAR(sectors[0].endAngle, 200 * std::numbers::pi / 180, 1e-4);
    EXPECT_TRUE(sectors[0].radiusToStart && sectors[0].radiusToEnd);
    EXPECT_EQ(quiz.Picture1()->fillStyle(), FillStyle::Transparent);

    EXPECT_EQ(correctChoice(), "3.49");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Radians'");
    EXPECT_EQ(quiz.Label1()->text(), "Phase angles are frequently measured in radians. Calculate "
                                     "the equivalent  200\u00B0 angle in radians.");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.fraction("200", "57.3", 25, 8));
    EXPECT_TRUE(working.textOnRow("= 3.49", 25, 60));
    EXPECT_TRUE(RecordedSkips().empty());
}

} // namespace
} // namespace quorinth
