/*
 * Tests how the algebra editor's result box fits a number into its width. WithFewerFigures
 * rewrites the first number in a text in exponent form to a given count of figures and keeps the
 * text around it. A ResultLabel built by MakeResultLabel first shrinks its bold font for a long
 * result, then falls back to fewer figures with the exponent kept. Its result() still returns the
 * full text.
 */
#include "tools/ResultLabel.h"

#include "tools/EditorControls.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

TEST(WithFewerFigures, WritesTheFirstNumberInExponentFormKeepingWhatStandsAround) {
    const struct {
        QString text;
        int figures;
        QString shortened;
    } cases[] = {
        {" = 1180591620717411303424.00", 4, " = 1.181E+21"},
        {"-6.66666666666667E-21", 3, "-6.67E-21"},
        {"(-5400)", 2, "(-5.4E+03)"},
        {"1.60016E-05", 1, "2E-05"},
        {" .5", 3, " 5E-01"},
        {"True", 3, "True"},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(WithFewerFigures(example.text, example.figures), example.shortened)
            << example.text.toStdString();
    }
}

// The algebra editor's result box: 1695 by 345 twips, Arial 9.75 bold.
class ResultLabelTest : public testing::Test {
protected:
    ResultLabelTest() {
        QFont font("Arial");
        font.setPointSizeF(9.75);
        font.setBold(true);
        label = MakeResultLabel(parent, TwipsRect(0, 0, 1695, 345), font);
    }

    QWidget parent;
    ResultLabel* label = nullptr;
};

TEST_F(ResultLabelTest, AShortResultKeepsTheBoxFont) {
    label->showResult("-700");
    EXPECT_EQ(label->text(), "-700");
    EXPECT_EQ(label->font().pointSizeF(), 9.75);
}

// 2^70 once read "1.1805916207174", its exponent cut off at the box's edge.
TEST_F(ResultLabelTest, ALongResultReadsWholeInASmallerFont) {
    label->showResult(" 1.18059162071741E+21");
    EXPECT_EQ(label->text(), " 1.18059162071741E+21");
    EXPECT_LT(label->font().pointSizeF(), 9.75);
    EXPECT_TRUE(label->font().bold());
    label->showResult(" 25");
    // A short result after a long one brings back the box's own 9.75-point size.
    EXPECT_EQ(label->font().pointSizeF(), 9.75);
}

TEST_F(ResultLabelTest, AResultTooLongForTheSmallestFontShowsFewerFiguresWithItsExponent) {
    // This is 1 followed by forty zeros, or 10^40, which is too long for any font size.
    const QString result = " = 1" + QString(40, '0') + ".00";
    label->showResult(result);
    EXPECT_TRUE(label->text().startsWith(" = 1")) << label->text().toStdString();
    EXPECT_TRUE(label->text().endsWith("E+40")) << label->text().toStdString();
    EXPECT_EQ(label->result(), result);
}

} // namespace
} // namespace quorinth
