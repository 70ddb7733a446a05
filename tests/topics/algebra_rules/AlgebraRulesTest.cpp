#include "topics/algebra_rules/AlgebraRules.h"

#include "support/TopicPageTest.h"
#include "toolkit/SharedState.h"
#include "toolkit/ToolbarAction.h"
#include "topics/algebra_rules/RulesPageRecord.h"

#include <optional>
#include <string>

namespace quorinth {
namespace {

constexpr int RulesSlot = 66;
const QString Times = QStringLiteral(" \u00D7 ");

class AlgebraRulesTest : public TopicPageTest<AlgebraRules> {
protected:
    // The window shown as a caller would show it: loading it sets it up.
    void showRules() {
        window.show();
        window.bringToFront();
    }

    void nextExample() { window.Trigger(0)->click(); }
};

TEST_F(AlgebraRulesTest, RuleCounterLastsTheRunAndValuesComeBackAtLoading) {
    showRules();
    EXPECT_EQ(window.caption(), "ALGEBRA:   Algebra Rules.");
    EXPECT_EQ(RuleLabels(picture()), QStringList({"1.)"}));
    EXPECT_EQ(window.Trigger(0)->text(), "Next Example");
    EXPECT_EQ(window.Trigger(1)->text(), "Equation Editor");
    EXPECT_EQ(ToolbarMask[RulesSlot], 15);

    enterValue(0, "6");
    for (int press = 0; press < 3; ++press) {
        nextExample();
    }
    EXPECT_EQ(TopicPage[RulesSlot], 3);
    window.unload();
    showRules();
    EXPECT_EQ(RuleLabels(picture()), QStringList({"1.)", "2.)", "3.)", "4.)"}));
    EXPECT_TRUE(picture().textAt("Variable a = 1.30", 550, 20));
    EXPECT_TRUE(picture().textAt("Variable b = 2.80", 550, 40));
    EXPECT_EQ(label(0), "1.30");

    for (int press = 3; press < 12; ++press) {
        nextExample();
    }
    EXPECT_EQ(RuleLabels(picture()), QStringList({"1.)"})) << "after the twelfth the first again";
}

// "Show calculations." sets the page up again with the working, which the next drawing leaves
// out; typed values stay.
TEST_F(AlgebraRulesTest, WorkingShowsUntilTheNextDrawing) {
    showRules();
    enterValue(1, "3");
    ToolbarAction(CalcButton);
    EXPECT_EQ(CalcInTopic, False);
    EXPECT_EQ(WorkingTexts(picture()), QStringList({"= 1" + Times + "1.30", "= 1.30"}));
    EXPECT_EQ(label(1), "3");
    EXPECT_TRUE(picture().textAt("Variable b = 3", 550, 40));
    window.Form_Resize();
    EXPECT_TRUE(WorkingTexts(picture()).isEmpty());

    // The flag that another window left set: "Next Example" draws with it and leaves it.
    CalcInTopic = True;
    nextExample();
    EXPECT_EQ(WorkingTexts(picture()),
              QStringList({"= 1" + Times + "1.30", "= 1.30", "= -1" + Times + "1.30", "= -1.30"}));
    EXPECT_EQ(CalcInTopic, True);
}

// A typed value is stored as its magnitude, and the label shows what is stored.
TEST_F(AlgebraRulesTest, NegativeValueIsTakenAsItsMagnitude) {
    showRules();
    nextExample();
    enterValue(0, "-5");
    EXPECT_EQ(label(0), "5");
    EXPECT_TRUE(picture().textAt("Variable a = 5", 550, 20));
    ToolbarAction(CalcButton);
    EXPECT_EQ(WorkingTexts(picture()),
              QStringList({"= 1" + Times + "5", "= 5", "= -1" + Times + "5", "= -5"}));
    EXPECT_EQ(label(0), "5");
}

// A value change or "Next Example" leaves the empty working picture out of a printout until the
// window is activated again.
TEST_F(AlgebraRulesTest, PrintoutLeavesTheWorkingPictureOutAfterAChange) {
    showRules();
    EXPECT_EQ(printedPictures(), 2);
    nextExample();
    EXPECT_EQ(printedPictures(), 1);
    window.Form_Activate();
    EXPECT_EQ(printedPictures(), 2);
    enterValue(0, "2");
    EXPECT_EQ(printedPictures(), 1);
}

// The magnitude of a typed value is written as typed: in its label, its value line and the
// working (0.0125 read "0.013").
TEST_F(AlgebraRulesTest, TypedValueIsWrittenAsTyped) {
    showRules();
    enterValue(0, "-0.0125");
    EXPECT_EQ(label(0), "0.0125");
    EXPECT_TRUE(picture().textAt("Variable a = 0.0125", 550, 20));
    ToolbarAction(CalcButton);
    EXPECT_EQ(WorkingTexts(picture()).mid(0, 2),
              QStringList({"= 1" + Times + "0.0125", "= 0.0125"}));
}

// The rules work from the decimals typed, a half rounded away from zero: in single precision
// 0.45 × 1.5 is 0.67499998 and read 0.67, 5 × 0.45 × 1.5 read 3.37.
TEST_F(AlgebraRulesTest, RulesRoundAnExactHalfUp) {
    showRules();
    for (int press = 0; press < 11; ++press) {
        nextExample();
    }
    enterValue(0, "0.45");
    enterValue(1, "1.5");
    ToolbarAction(CalcButton);
    const QStringList working = WorkingTexts(picture());
    EXPECT_TRUE(working.contains("= 0.45" + Times + "1.50 = 0.68"))
        << working.join(" | ").toStdString();
    ASSERT_FALSE(working.isEmpty());
    EXPECT_TRUE(working.last().endsWith(" = 3.38")) << working.last().toStdString();
}

// Rule 9's fourth root, "a¼ = ⁴√a": the index 4 stands in the crook of the root sign, a unit
// clear of its rising stroke, at every scale and window size. At the larger scales the stroke
// grazed the 4's corner.
TEST_F(AlgebraRulesTest, TheFourthRootsIndexKeepsClearOfTheRootSign) {
    for (const float level : {0.0f, 1.0f, 2.0f, 3.0f}) {
        EnlargeLevel = level;
        showRules();
        while (TopicPage[RulesSlot] != 8) {
            nextExample();
        }
        for (const double growth : {1.0, 1.35, 1.35}) {
            window.setSize(int(window.width() * growth), int(window.height() * growth));
            window.results();
            SCOPED_TRACE("level " + std::to_string(level) + ", picture " +
                         std::to_string(window.Picture1()->width()) + " pixels wide");
            CurrentPicture = window.Picture1();
            const std::optional<RootSignStrokes> root = FirstRootSign(picture().lines(5));
            ASSERT_TRUE(root);
            // Rule 5's exponent reads "4" too: the index is the last.
            DrawRecord last;
            for (const DrawRecord& text : picture().textItems()) {
                if (text.text == "4") {
                    last = text;
                }
            }
            const QRectF index = InkPlace(last, "", "4").adjusted(-1, -1, 1, 1);
            EXPECT_FALSE(LineCrosses(root->rising, index));
            EXPECT_FALSE(LineCrosses(root->hook, index));
        }
        window.unload();
    }
}

} // namespace
} // namespace quorinth
