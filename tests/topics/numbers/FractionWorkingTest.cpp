/*
 * Tests the Fractions window's working routines by calling them and reading back what they drew
 * into a fresh picture. FindCommonMultiple and ToCommonDenominator draw the operands on rows 30
 * and 70. PrintFractionResult and SimplifyFraction draw the result and its reduced forms below
 * them, and DrawFractionPie draws a disc, a sector and spokes. Tests that loop over cases clear
 * the picture between cases, so each check sees only the latest drawing.
 */
#include "topics/numbers/FractionWorking.h"

#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/SharedState.h"

#include <QtMath>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

class FractionWorkingTest : public testing::Test {
protected:
    // Shared state is reset first, then CurrentPicture and DrawStretchY are set, so the routines
    // under test draw into the picture that drawn reads.
    FractionWorkingTest() {
        ResetSharedState();
        picture.resize(701, 405);
        picture.setScale(701, 405);
        CurrentPicture = &picture;
        DrawStretchY = DrawingRecord::DefaultStretch;
    }
    ~FractionWorkingTest() override { ResetSharedState(); }

    PictureBox picture;
    // Declared after picture, so picture is already constructed when drawn binds to it.
    DrawingRecord drawn{picture};
    MessageCapture messages;
};

TEST_F(FractionWorkingTest, OperandsAreConvertedToTheLowestCommonDenominator) {
    struct Case {
        std::int64_t n1, d1, n2, d2;
        std::int64_t common;
        QString scaled1, scaled2, commonText, multipliers;
    };
    const QString times = Times;
    // 2/5 and 1/8 give 40, with 2 × 8 = 16 and 1 × 5 = 5; 101 and 103 share no factor, so the
    // common denominator is their product 10403; 1/4 and 2/4 already share 4, so both multipliers
    // are 1.
    const Case cases[] = {
        {2, 5, 1, 8, 40, "16", "5", "40", "n1 = n1 " + times + " 8 : n2 = n2 " + times + " 5"},
        {1, 101, 1, 103, 10403, "103", "101", "10403",
         "n1 = n1 " + times + " 103 : n2 = n2 " + times + " 101"},
        {1, 4, 2, 4, 4, "1", "2", "4", "n1 = n1 " + times + " 1 : n2 = n2 " + times + " 1"},
    };
    for (const Case& c : cases) {
        picture.cls();
        const CommonMultiple found = FindCommonMultiple(c.n1, c.n2, c.d1, c.d2, "+");
        EXPECT_EQ(found.common, c.common);
        EXPECT_EQ(found.d1Text, QString::number(c.d1));
        // The operands go on row 30 in size 10, the first from x 200 and the second from x 220,
        // still over their own denominators.
        EXPECT_TRUE(drawn.fraction(QString::number(c.n1), found.d1Text, 30, 10, 200));
        EXPECT_TRUE(drawn.textOnRow("+", 30, 200));
        EXPECT_TRUE(drawn.fraction(QString::number(c.n2), found.d2Text, 30, 10, 220));

        // The scaled operands are drawn on row 70 over the common denominator, with the multiplier
        // line at (20, 70).
        const auto scaled = ToCommonDenominator(found.common, c.n1, c.n2, c.d1, c.d2, "+");
        ASSERT_TRUE(scaled);
        EXPECT_EQ(scaled->common, c.common);
        EXPECT_TRUE(drawn.fraction(c.scaled1, c.commonText, 70, 10, 200));
        EXPECT_TRUE(drawn.fraction(c.scaled2, c.commonText, 70, 10, 220));
        EXPECT_TRUE(drawn.textAt(c.multipliers, 20, 70));
    }
}

TEST_F(FractionWorkingTest, ASubtractionThatWouldGoNegativeIsRefused) {
    // 1/8 − 2/5 over 40 is 5 − 16, which is negative. The call returns nothing, shows one message
    // and prints "Calculation error." at (200, 70). The multiplier line is not drawn.
    const auto refused = ToCommonDenominator(40, 1, 2, 8, 5, "-");
    EXPECT_FALSE(refused);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Input error.");
    EXPECT_EQ(messages.messages()[0].text,
              "The values input have produced an error and cannot be calculated.");
    EXPECT_TRUE(drawn.textAt("Calculation error.", 200, 70));
    EXPECT_FALSE(drawn.has("n1 = n1 " + Times + " 5 : n2 = n2 " + Times + " 8"));

    messages.clear();
    // Equal operands give a difference of zero, which is accepted without a message.
    const auto equal = ToCommonDenominator(5, 2, 2, 5, 5, "-");
    ASSERT_TRUE(equal);
    EXPECT_EQ(equal->n1 - equal->n2, 0);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FractionWorkingTest, AZeroDenominatorStopsTheConversionBeforeItDrawsAnything) {
    // A zero denominator in either position throws before anything is drawn.
    EXPECT_THROW(ToCommonDenominator(0, 1, 1, 0, 8, "+"), StatementFailed);
    EXPECT_THROW(ToCommonDenominator(0, 1, 1, 5, 0, "-"), StatementFailed);
    EXPECT_TRUE(picture.record().empty());
}

TEST_F(FractionWorkingTest, TheResultIsPrintedAfterAnEqualsSign) {
    PrintFractionResult(21, 40);
    EXPECT_TRUE(drawn.textAt("=", 200, 115));
    EXPECT_TRUE(drawn.fraction("21", "40", 115, 10, 200));
}

// What SimplifyFraction prints: the whole number, or the mixed form, the divisor and the final
// form (empty texts for what must not be printed).
struct Simplification {
    std::int64_t numerator, denominator;
    QString mixedLabel, mixedTop, mixedBottom; // at (350, 120)
    QString divisor;                           // "divided by g"
    bool covered;                              // the white box over the mixed form (g is 1)
    QString finalLabel, finalTop, finalBottom; // at (200, 155)
};

class SimplifyFractionTest : public FractionWorkingTest,
                             public testing::WithParamInterface<Simplification> {};

TEST_P(SimplifyFractionTest, PrintsTheSoundWholeMixedAndFinalForms) {
    const Simplification s = GetParam();
    // SimplifyFraction reduces by the greatest common divisor g. 10/4 has g = 2, so 2 2/4 becomes
    // 2 1/2. 16/5 has g = 1, so the mixed form 3 1/5 is boxed over and printed again as the final
    // form.
    SimplifyFraction(s.numerator, s.denominator);

    EXPECT_TRUE(drawn.textAt(s.mixedLabel, 350, 120));
    EXPECT_TRUE(drawn.fraction(s.mixedTop, s.mixedBottom, 120, 8, 350));
    EXPECT_TRUE(drawn.textAt("Numerator and Denominator both", 350, 145));
    EXPECT_TRUE(drawn.textAt("divided by " + s.divisor, 350, 160));
    const auto boxes = drawn.of(DrawKind::Box);
    // Only the last box counts: a fill of colour 15 means the mixed form was hidden.
    EXPECT_EQ(!boxes.empty() && boxes.back().fill == ColourFromNumber(15), s.covered);
    if (s.finalLabel.isEmpty()) {
        // With no final form, five texts remain: the mixed label, its two numbers, and the two
        // divisor lines.
        EXPECT_EQ(drawn.texts().size(), 5) << drawn.texts().join(" | ").toStdString();
    } else {
        EXPECT_TRUE(drawn.textAt(s.finalLabel, 200, 155));
        EXPECT_TRUE(drawn.fraction(s.finalTop, s.finalBottom, 155, 10, 200));
    }
}

// 3125/100000 has g = 3125, giving 1/32 with whole part 0, so its labels are a bare "="; 1999/1000
// is 1 and 999/1000.
INSTANTIATE_TEST_SUITE_P(
    Fractions, SimplifyFractionTest,
    testing::Values(
        Simplification{16, 5, "= 3", "1", "5", "1", true, "= 3", "1", "5"},
        Simplification{10, 4, "= 2", "2", "4", "2", false, "= 2", "1", "2"},
        Simplification{6, 4, "= 1", "2", "4", "2", false, "= 1", "1", "2"},
        // In its lowest terms: the mixed form is covered and no final form follows.
        Simplification{21, 40, "=", "21", "40", "1", true, "", "", ""},
        // Whole only without a remainder: 1999/1000 is not 2.
        Simplification{1999, 1000, "= 1", "999", "1000", "1", true, "= 1", "999", "1000"},
        // The greatest common divisor, however large.
        Simplification{3125, 100000, "=", "3125", "100000", "3125", false, "=", "1", "32"},
        // A quotient far below 0.0001 still has the whole part 0.
        Simplification{1, 100000, "=", "1", "100000", "1", true, "", "", ""}));

TEST_F(FractionWorkingTest, AFractionWithoutRemainderIsPrintedAsAWholeNumberOnly) {
    // Each pair divides exactly, 0/5 included, so only "= whole" appears at (200, 145).
    const std::pair<std::int64_t, std::int64_t> wholes[] = {{0, 5}, {8, 4}, {64000, 1000}};
    for (const auto& [numerator, denominator] : wholes) {
        picture.cls();
        SimplifyFraction(numerator, denominator);
        const QString whole = QString::number(numerator / denominator);
        EXPECT_TRUE(drawn.textAt("= " + whole, 200, 145));
        EXPECT_EQ(drawn.texts(), QStringList{"= " + whole});
    }
}

TEST_F(FractionWorkingTest, SimplifyingOverAZeroDenominatorDrawsNothing) {
    EXPECT_THROW(SimplifyFraction(3, 0), StatementFailed);
    EXPECT_TRUE(picture.record().empty());
}

// The pie about (x + 35, y): the disc, the sector in the background colour, the spokes, and
// n over d in the middle.
class FractionPieTest : public FractionWorkingTest {
protected:
    // Angles run from each line's start to its end. y is negated because picture y grows downward,
    // and the result is rounded to whole degrees. atan2 returns values in (−180, 180], so 357
    // degrees reads as −3.
    std::vector<double> spokeAngles() const {
        std::vector<double> angles;
        for (const DrawRecord& line : drawn.of(DrawKind::Line)) {
            const QPointF tip = line.to - line.from;
            angles.push_back(std::round(qRadiansToDegrees(std::atan2(-tip.y(), tip.x()))));
        }
        return angles;
    }
    // The turn in the background colour: the sector from n / d of a turn on to a full turn.
    double backgroundSweep() const {
        const DrawRecord sector = only(DrawKind::Sector);
        // Adding a full turn before fmod keeps the sweep non-negative when the end angle is below
        // the start.
        return std::fmod(sector.endAngle - sector.startAngle + 2 * M_PI, 2 * M_PI);
    }
    DrawRecord only(DrawKind kind) const {
        const auto found = drawn.of(kind);
        EXPECT_EQ(found.size(), 1u);
        // A wrong count fails the test, but an empty vector still yields a default record rather
        // than being indexed.
        return found.empty() ? DrawRecord{} : found.front();
    }
};

TEST_F(FractionPieTest, AProperFractionFillsItsShareOfTheTurn) {
    // For 1/4 at (50, 230), the disc is centred at x 85 (50 + 35). The background sector starts at
    // π/2 and sweeps the other three quarters. Spokes every 90 degrees give five lines, from 0 to
    // 360.
    DrawFractionPie(50, 230, 1, 4, 1, 7);

    const DrawRecord disc = only(DrawKind::Circle);
    EXPECT_EQ(disc.from, QPointF(85, 230 * DrawingRecord::DefaultStretch));
    EXPECT_EQ(disc.fill, ColourFromNumber(1));
    const DrawRecord sector = only(DrawKind::Sector);
    EXPECT_EQ(sector.fill, ColourFromNumber(7));
    EXPECT_NEAR(sector.startAngle, M_PI / 2, 1e-5);
    EXPECT_NEAR(backgroundSweep(), 1.5 * M_PI, 1e-5);
    EXPECT_EQ(spokeAngles().size(), 5u) << "every 90 degrees from 0 to 360";
    EXPECT_TRUE(drawn.has("1"));
    EXPECT_TRUE(drawn.has("4"));
    EXPECT_NEAR(picture.currentX(), 90, 1e-9) << "the right end of the middle bar";
}

TEST_F(FractionPieTest, AnImproperFractionPutsItsWholeNumberFirst) {
    // 9/4 is 2 and 1/4: the whole number is printed at (60, 220) and the disc moves right of it.
    DrawFractionPie(50, 230, 9, 4, 1, 7);
    EXPECT_TRUE(drawn.textAt("2", 60, 220));
    const DrawRecord disc = only(DrawKind::Circle);
    EXPECT_GT(disc.from.x(), 85) << "moved right of the whole number";
    EXPECT_EQ(disc.fill, ColourFromNumber(1));
    EXPECT_NEAR(only(DrawKind::Sector).startAngle, M_PI / 2, 1e-5);
    EXPECT_TRUE(drawn.has("1"));
}

TEST_F(FractionPieTest, AWholeNumberOfTurnsShowsTheBackgroundAndOneTurnTheFill) {
    // 8/4 leaves remainder 0, so the disc takes the background colour and 0 is printed. 4/4
    // instead fills the disc with colour 1 and leaves no background sweep.
    DrawFractionPie(50, 230, 8, 4, 1, 7);
    EXPECT_TRUE(drawn.textAt("2", 60, 220));
    EXPECT_EQ(only(DrawKind::Circle).fill, ColourFromNumber(7));
    EXPECT_TRUE(drawn.has("0"));

    picture.cls();
    DrawFractionPie(50, 230, 4, 4, 1, 7);
    EXPECT_EQ(only(DrawKind::Circle).fill, ColourFromNumber(1));
    EXPECT_NEAR(backgroundSweep(), 0, 1e-5) << "no background left";
}

TEST_F(FractionPieTest, SpokesStepByTheRoundedShareOfATurnAndNeverByZero) {
    // 360/7 is about 51.43, rounded to a 51-degree step, so the spokes fall at 0, 51, …, 357:
    // eight lines that never reach 360. 40 parts give exactly 9 degrees and 41 spokes.
    DrawFractionPie(50, 230, 1, 7, 1, 7);
    const std::vector<double> sevenths = spokeAngles();
    ASSERT_EQ(sevenths.size(), 8u);
    EXPECT_EQ(sevenths[1], 51);
    EXPECT_EQ(sevenths.back(), 357 - 360);

    picture.cls();
    DrawFractionPie(50, 230, 21, 40, 1, 7);
    EXPECT_EQ(spokeAngles().size(), 41u) << "every 9 degrees";
}

// Spokes closer than a few pixels at the rim would cover the pie: from 8 degrees apart down to
// none (a denominator of 720 or more) the filled part is drawn without them.
TEST_F(FractionPieTest, SpokesTooCloseToShowTheFillAreLeftOut) {
    // 360/45 is 8 degrees, the widest step left out. d is int16, so 32767 is the largest
    // denominator tried.
    for (const std::int16_t d : {45, 525, 719, 720, 32767}) {
        picture.cls();
        DrawFractionPie(50, 230, 1, d, 1, 7);
        EXPECT_TRUE(spokeAngles().empty()) << d;
        EXPECT_EQ(only(DrawKind::Circle).fill, ColourFromNumber(1)) << d;
        EXPECT_TRUE(drawn.has(QString::number(d)));
    }
}

TEST_F(FractionPieTest, AZeroDenominatorDrawsNoPie) {
    // Over 0, both a non-zero and a zero numerator throw before drawing.
    EXPECT_THROW(DrawFractionPie(50, 230, 3, 0, 1, 7), StatementFailed);
    EXPECT_THROW(DrawFractionPie(50, 230, 0, 0, 1, 7), StatementFailed);
    EXPECT_TRUE(picture.record().empty());
}

} // namespace
} // namespace quorinth
