/*
 * Checks the Fractions topic window from the outside, as a user would: open a page, click value
 * buttons, type into the shared input dialog, then inspect the labels, message boxes, toolbar
 * mask, notes and a `DrawingRecord` of the picture box. Each test goes through `openPage`, which
 * clears the captured messages, so message counts only reflect the values entered afterwards.
 * Expected numbers are worked by hand from the page defaults (1.25, and 2/5 with 1/8) or from
 * typed values, including values whose products pass 2^24. The fixture's destructor unloads both
 * the input form and the topic, so no test inherits another's window state.
 */
#include "topics/numbers/Fractions.h"

#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"
#include "topics/numbers/FractionWorking.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <numbers>

namespace quorinth {
namespace {

// Index of this topic's entry in `ToolbarMask`, checked against the print, copy and notes bits on
// every page.
constexpr int FractionsSlot = 62;

// Fixture wrapping one `Fractions` window, plus helpers that drive it through the same dialog path
// a user takes.
class FractionsTest : public WindowTest {
protected:
    // Unloads the shared input form before the topic, so a dialog left open by a failing test does
    // not reach the next test.
    ~FractionsTest() override {
        TheInputForm().unload();
        fractions.unload();
    }

    // What the contents dispatch does to open a page.
    void openPage(int page) {
        OpenTopicPage(fractions, page);
        // Clearing here means a later `messages.messages().size()` counts only what the entered
        // values raised, not anything raised while opening the page.
        messages.clear();
    }

    // The user clicks the value button, types into the value dialog and presses OK.
    void enterValue(int index, const QString& typed) { EnterTopicValue(fractions, index, typed); }

    // Values go to buttons 0, 1, 2… in order, so `{"3", "4"}` sets n1 and d1 and leaves n2 and d2
    // at their current values.
    void enterValues(std::initializer_list<QString> typed) {
        int index = 0;
        for (const QString& value : typed) {
            enterValue(index++, value);
        }
    }

    // Takes a fresh record on each call, so a record taken before `enterValue` still shows the
    // earlier drawing.
    DrawingRecord drawn() const { return DrawingRecord(*fractions.Picture1()); }

    // The filled boxes of the picture with their top on the logical y.
    std::vector<DrawRecord> filledBoxesOnRow(double y) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& box : drawn().of(DrawKind::Box)) {
            // Box tops are stored stretched, so the logical row is scaled by `DefaultStretch`
            // before comparing; the 0.01 tolerance absorbs rounding. Outlines have no fill and are
            // skipped, which keeps the strip's cells apart from their outlines.
            if (box.fill && std::abs(box.from.y() - y * DrawingRecord::DefaultStretch) < 0.01) {
                found.push_back(box);
            }
        }
        return found;
    }

    Fractions fractions;
};

// The topic has eight pages (0 to 7), each with up to four value buttons and labels; the table
// gives the buttons and default labels that each page shows.
TEST_F(FractionsTest, EachPageOffersItsValuesAtTheirDefaults) {
    struct Case {
        int page;
        QString caption;
        QStringList buttons;
        QStringList labels;
    };
    const Case cases[] = {
        {0, "Proper and Improper Fractions.", {"Decimal No."}, {"1.25"}},
        {1, "Mixed Numbers.", {"Decimal No."}, {"1.25"}},
        {2, "Addition of Fractions.", {"n1", "d1", "n2", "d2"}, {"2", "5", "1", "8"}},
        {3, "Subtraction of Fractions.", {"n1", "d1", "n2", "d2"}, {"2", "5", "1", "8"}},
        {4, "Multiplication of Fractions.", {"n1", "d1", "n2", "d2"}, {"2", "5", "1", "8"}},
        {5, "Division of Fractions.", {"n1", "d1", "n2", "d2"}, {"2", "5", "1", "8"}},
        {6, "Fractions to Decimals.", {"n", "d"}, {"2", "5"}},
        {7, "Fractions to Percentages.", {"n", "d"}, {"2", "5"}},
    };
    for (const Case& c : cases) {
        openPage(c.page);
        EXPECT_EQ(fractions.caption(), "FRACTIONS:   " + c.caption);
        EXPECT_EQ(fractions.SSPanel1()->text(), fractions.caption());
        // All four button slots are checked, so a button left visible from an earlier page fails
        // here; for example page 6 must hide indexes 2 and 3.
        for (int index = 0; index < 4; ++index) {
            const bool offered = index < c.buttons.size();
            EXPECT_EQ(fractions.SelectButton(index)->isHidden(), !offered) << c.page << index;
            EXPECT_EQ(fractions.InputLabel(index)->isHidden(), !offered) << c.page << index;
            if (offered) {
                EXPECT_EQ(fractions.SelectButton(index)->text(), c.buttons[index]);
                EXPECT_EQ(fractions.InputLabel(index)->caption(), c.labels[index]);
            }
        }
        // The toolbar state is expected to be the same on every page: print, copy and notes
        // enabled, the calculator and graph buttons hidden, and only the first trigger shown.
        EXPECT_EQ(ToolbarMask[FractionsSlot], MaskPrint | MaskCopy | MaskNotes);
        EXPECT_FALSE(IsToolbarButtonVisible(CalcButton));
        EXPECT_FALSE(IsToolbarButtonVisible(GraphButton));
        EXPECT_EQ(fractions.Trigger(0)->text(), "Equation Editor");
        EXPECT_FALSE(fractions.Trigger(0)->isHidden());
        EXPECT_TRUE(fractions.Trigger(1)->isHidden());
        EXPECT_TRUE(fractions.Trigger(2)->isHidden());
    }
}

// Pages 0 and 1 take a decimal, so the keypad point is enabled there; the fraction pages take
// whole numbers and disable it. Minus is disabled everywhere because every value must be positive.
TEST_F(FractionsTest, ValueDialogAsksForAPositiveDecimalOrAPositiveWholeNumber) {
    struct Case {
        int page;
        int index;
        QString kind;
        bool point;
    };
    const Case cases[] = {{0, 0, "Positive Decimal No.", true},
                          {1, 0, "Positive Decimal No.", true},
                          {2, 3, "Positive Integer No.", false},
                          {7, 1, "Positive Integer No.", false}};
    for (const Case& c : cases) {
        openPage(c.page);
        fractions.SelectButton(c.index)->click();
        EXPECT_EQ(InputKindInDialog(), c.kind);
        EXPECT_EQ(TheInputForm().Digits(KeypadPoint)->isEnabled(), c.point) << c.page;
        EXPECT_FALSE(TheInputForm().Digits(KeypadMinus)->isEnabled()) << c.page;
        // Cancelling closes the dialog without changing the value, so the next case opens it
        // fresh.
        TheInputForm().Cancel()->click();
    }
}

// The default 1.25 is written as 125/100, and the greatest common divisor of 125 and 100 is 25,
// which gives 5/4; the check line divides 5 by 4 to get back 1.25.
TEST_F(FractionsTest, ProperImproperPageWritesTheDefaultAsASimplifiedImproperFraction) {
    openPage(Fractions::ProperImproperPage);
    const DrawingRecord page = drawn();
    EXPECT_TRUE(page.textAt("Decimal Number = 1.25", 80, 30));
    EXPECT_TRUE(page.textAt("Expressed as an Improper Fraction", 80, 60));
    EXPECT_TRUE(page.fraction("125", "100", 60, 10, 80));
    EXPECT_TRUE(
        page.textAt("To simplify fraction Numerator and Denominator divided by 25", 80, 90));
    EXPECT_TRUE(page.textAt("As a simplified Improper Fraction", 80, 120));
    EXPECT_TRUE(page.fraction("5", "4", 120, 10, 80));
    EXPECT_TRUE(page.textAt("Check. 5 " + Divide + " 4 = 1.25", 150, 180));
    EXPECT_TRUE(page.textAt("Proper Fraction: Numerator less than Denominator.", 20, 275));
    EXPECT_TRUE(page.textAt("Improper Fraction: Numerator greater than Denominator.", 20, 290));
    EXPECT_TRUE(page.textAt("Examples.", 25, 210));
    EXPECT_TRUE(page.textAt("Decimal Number = 0.25 : 4.625", 25, 230));
}

TEST_F(FractionsTest, ProperImproperPageWorksTypedDecimals) {
    struct Case {
        QString typed;
        QString label;       // at (80, 60)
        QString top, bottom; // the fraction before simplifying
        QString simplified;  // the sentence at (80, 90), empty when none
        QString simpleTop, simpleBottom;
        QString check;
    };
    // A decimal with k places becomes its digits over 10^k, e.g. 4.625 gives 4625/1000, and
    // dividing by their greatest common divisor 125 gives 37/8. When that divisor is 1, as for
    // 3/10, the simplifying lines are not drawn.
    const Case cases[] = {
        {"0.25", "Expressed as a Proper Fraction =", "25", "100",
         "To simplify fraction Numerator and Denominator are divided by 25", "1", "4",
         "Check. 1 " + Divide + " 4 = 0.25"},
        {"0.3", "Expressed as a Proper Fraction =", "3", "10", "", "", "",
         "Check. 3 " + Divide + " 10 = 0.3"},
        // By the greatest common divisor, not by the largest one up to 1000.
        {"0.03125", "Expressed as a Proper Fraction =", "3125", "100000",
         "To simplify fraction Numerator and Denominator are divided by 3125", "1", "32",
         "Check. 1 " + Divide + " 32 = 0.03125"},
        {"4.625", "Expressed as an Improper Fraction", "4625", "1000",
         "To simplify fraction Numerator and Denominator divided by 125", "37", "8",
         "Check. 37 " + Divide + " 8 = 4.625"},
        // Whole numbers past a single's seven figures keep them all (it read 1.234568E+07).
        {"1234567.89", "Expressed as an Improper Fraction", "12345679", "10", "", "", "",
         "Check. 12345679 " + Divide + " 10 = 1234567.9"},
    };
    // The page is opened once and values are entered one after another, so each case also checks
    // that the previous drawing is fully replaced.
    openPage(Fractions::ProperImproperPage);
    for (const Case& c : cases) {
        enterValue(0, c.typed);
        const DrawingRecord page = drawn();
        EXPECT_TRUE(page.textAt(c.label, 80, 60)) << c.typed.toStdString();
        EXPECT_TRUE(page.fraction(c.top, c.bottom, 60, 10, 80));
        // With nothing to simplify, row 120 must not carry the simplified heading.
        if (c.simplified.isEmpty()) {
            EXPECT_FALSE(page.textOnRow("As a simplified Proper Fraction =", 120));
        } else {
            EXPECT_TRUE(page.textAt(c.simplified, 80, 90));
            EXPECT_TRUE(page.fraction(c.simpleTop, c.simpleBottom, 120, 10, 80));
        }
        EXPECT_TRUE(page.textAt(c.check, 150, 180));
    }

    // A whole number gets no fraction working at all: exactly two texts are drawn.
    enterValue(0, "2");
    EXPECT_TRUE(drawn().textAt("2 is a Whole Number", 80, 150));
    EXPECT_EQ(drawn().texts(), QStringList({"Decimal Number = 2", "2 is a Whole Number"}));
}

// 1.25 splits into the whole part 1 and 25/100, which simplifies by 25 to 1/4. A value under 1
// gets only a refusal line, and a whole number gets just the two texts.
TEST_F(FractionsTest, MixedNumbersPageSplitsOffTheWholePart) {
    openPage(Fractions::MixedNumbersPage);
    DrawingRecord page = drawn();
    EXPECT_TRUE(page.textAt("Expressed as a Mixed Number   1", 80, 60));
    EXPECT_TRUE(page.fraction("25", "100", 60, 10, 80));
    EXPECT_TRUE(
        page.textAt("To simplify fraction Numerator and Denominator are divided by 25", 100, 100));
    EXPECT_TRUE(page.textAt("As a simplified Mixed Number   1", 80, 130));
    EXPECT_TRUE(page.fraction("1", "4", 130, 10, 80));
    EXPECT_TRUE(page.textAt("See topic Highest Common Factor.", 350, 180));
    EXPECT_TRUE(page.textAt("Decimal Number = 4.625", 25, 230));

    enterValue(0, "0.25");
    page = drawn();
    EXPECT_TRUE(page.textAt("0.25 will not produce a Mixed Number.", 120, 120));
    EXPECT_TRUE(page.textAt("Numbers with whole and fractional parts.", 20, 255));
    EXPECT_TRUE(page.textAt("Fractions are simplified by finding the Highest", 20, 270));
    EXPECT_TRUE(page.textAt("Common Factor for the numerator and the denominator.", 20, 285));
    // No mixed number is drawn with a zero whole part.
    EXPECT_FALSE(page.has("Expressed as a Mixed Number   0"));

    enterValue(0, "3");
    EXPECT_EQ(drawn().texts(), QStringList({"Decimal Number = 3", "3 is a Whole Number"}));
    EXPECT_TRUE(drawn().textAt("3 is a Whole Number", 80, 100));
    // The whole-number sentence is the last text drawn and uses palette entry 12.
    EXPECT_EQ(drawn().of(DrawKind::Text).back().colour, ColourFromNumber(12));
}

// For 2/5 + 1/8 the lowest common multiple of 5 and 8 is 40, so n1 is multiplied by 8 and n2 by 5:
// 16/40 + 5/40 = 21/40. Since 21 and 40 share no factor, the simplified row 155 stays empty.
TEST_F(FractionsTest, AdditionPageWorksTheDefaultsOverTheLowestCommonDenominator) {
    openPage(Fractions::AdditionPage);
    const DrawingRecord page = drawn();
    EXPECT_TRUE(page.textAt("n1 = 2", 450, 220));
    EXPECT_TRUE(page.textAt("d2 = 8", 450, 280));
    EXPECT_TRUE(page.fraction("2", "5", 30, 10, 200));
    EXPECT_TRUE(page.fraction("1", "8", 30, 10, 215));
    EXPECT_TRUE(page.textAt("Find LCM of 5 and 8.", 20, 88));
    EXPECT_TRUE(page.fraction("16", "40", 70, 10, 200));
    EXPECT_TRUE(page.fraction("5", "40", 70, 10, 220));
    EXPECT_TRUE(page.textAt("n1 = n1 " + Times + " 8 : n2 = n2 " + Times + " 5", 20, 70));
    EXPECT_TRUE(page.textAt("=", 200, 115));
    EXPECT_TRUE(page.fraction("21", "40", 115, 10, 200));
    EXPECT_FALSE(page.textOnRow("=", 155)) << "21/40 is in its lowest terms";
    // One pie for each operand and one for the result.
    EXPECT_EQ(page.of(DrawKind::Circle).size(), 3u) << "pies for 2/5, 1/8 and 21/40";
    EXPECT_TRUE(page.textAt("n = numerator : d = denominator.", 20, 295));
    EXPECT_TRUE(page.textAt("Note. To add fractions denominators must be the same.", 280, 300));
    EXPECT_TRUE(page.textAt("Examples.", 425, 20));
    EXPECT_TRUE(page.fraction("23", "5", 40, 8, 425));
    EXPECT_TRUE(page.textAt("(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)", 425, 85));
}

TEST_F(FractionsTest, AdditionPageWorksTypedFractions) {
    openPage(Fractions::AdditionPage);
    enterValues({"1", "4", "2", "4"});
    DrawingRecord page = drawn();
    // With equal denominators the multipliers are 1 and the LCM line is dropped: 1/4 + 2/4 = 3/4.
    EXPECT_FALSE(page.textOnRow("Find LCM of 4 and 4.", 88));
    EXPECT_TRUE(page.textAt("n1 = n1 " + Times + " 1 : n2 = n2 " + Times + " 1", 20, 70));
    EXPECT_TRUE(page.fraction("3", "4", 115, 10, 200));

    // 3/4 + 3/4 = 6/4, which is shown at x 350 as 1 2/4, then divided by 2 to give 1 1/2 on row
    // 155.
    enterValues({"3", "4", "3", "4"});
    page = drawn();
    EXPECT_TRUE(page.fraction("6", "4", 115, 10, 200));
    EXPECT_TRUE(page.textAt("= 1", 350, 120));
    EXPECT_TRUE(page.fraction("2", "4", 120, 8, 350));
    EXPECT_TRUE(page.textAt("divided by 2", 350, 160));
    EXPECT_TRUE(page.textAt("= 1", 200, 155));
    EXPECT_TRUE(page.fraction("1", "2", 155, 10, 200));

    // Denominators with no common multiple among their first hundred multiples.
    enterValues({"1", "101", "1", "103"});
    // 101 and 103 share no factor, so the common denominator is 101 × 103 = 10403 and the
    // numerator is 103 + 101 = 204.
    EXPECT_TRUE(drawn().fraction("204", "10403", 115, 10, 200));
}

// Subtraction uses the same LCM working, with a lower-case "find" line: 16/40 − 5/40 = 11/40.
TEST_F(FractionsTest, SubtractionPageRefusesANegativeResultOnEveryDrawing) {
    openPage(Fractions::SubtractionPage);
    EXPECT_TRUE(drawn().textAt("find LCM of 5 and 8.", 20, 88));
    EXPECT_TRUE(drawn().fraction("11", "40", 115, 10, 200));

    // 1/8 − 2/5 is negative, so the page refuses it with an input error and draws "Calculation
    // error." with no result and no result pie.
    enterValues({"1", "8", "2", "5"});
    ASSERT_FALSE(messages.messages().empty());
    EXPECT_EQ(messages.messages().back().title, "Input error.");
    EXPECT_EQ(messages.messages().back().text,
              "The values input have produced an error and cannot be calculated.");
    const DrawingRecord page = drawn();
    EXPECT_TRUE(page.textAt("Calculation error.", 200, 70));
    EXPECT_FALSE(page.textOnRow("=", 115)) << "no result";
    EXPECT_EQ(page.of(DrawKind::Circle).size(), 2u) << "no result pie";
    EXPECT_TRUE(
        page.textAt("Note. To subtract fractions denominators must be the same.", 280, 300));

    // The refusal is raised again whenever the page is drawn, so a resize alone brings exactly one
    // more message.
    messages.clear();
    fractions.Form_Resize();
    EXPECT_EQ(messages.messages().size(), 1u) << "every redraw refuses again";

    // Equal fractions give a zero result, drawn as "= 0" on row 145.
    enterValues({"2", "8", "1", "4"});
    EXPECT_TRUE(drawn().textAt("= 0", 200, 145));
}

// A fraction cannot have the denominator 0, and the division page cannot divide by 0/d2: a typed
// 0 there is refused with a message, and the page and its label keep the value before.
TEST_F(FractionsTest, AZeroDenominatorOrDivisorIsRefusedAndTheValueBeforeStays) {
    struct Case {
        int page;
        int index;
        QString message;
        QString kept; // the label
        QString row;  // a text of the page drawn with the value kept
    };
    // The message names the value that is kept, so each case expects the default of the field it
    // zeroes.
    const QString refusal = "A fraction cannot have the denominator 0. The denominator stays ";
    const Case cases[] = {
        {Fractions::AdditionPage, 1, refusal + "5.", "5", "Find LCM of 5 and 8."},
        {Fractions::SubtractionPage, 3, refusal + "8.", "8", "find LCM of 5 and 8."},
        {Fractions::MultiplicationPage, 1, refusal + "5.", "5", "d1 = 5"},
        {Fractions::DivisionPage, 3, refusal + "8.", "8", "d2 = 8"},
        {Fractions::DivisionPage, 2, "A fraction cannot be divided by 0. n2 stays 1.", "1",
         "n2 = 1"},
        {Fractions::DecimalsPage, 1, refusal + "5.", "5", "= 2 " + Divide + " 5"},
        {Fractions::PercentagesPage, 1, refusal + "5.", "5", "= 40%"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.message.toStdString());
        openPage(entry.page);
        // Typing 0 into a denominator (or into n2 on the division page) must raise exactly one
        // message, leave the label at its default, and draw the page with that default.
        enterValue(entry.index, "0");
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, entry.message);
        EXPECT_EQ(messages.messages()[0].title, "Input error.");
        EXPECT_EQ(fractions.InputLabel(entry.index)->caption(), entry.kept);
        EXPECT_TRUE(drawn().has(entry.row));
    }

    // A numerator of 0 is a fraction: 0/5 + 1/8.
    openPage(Fractions::AdditionPage);
    // Zero is allowed as a numerator: 0/5 + 1/8 over 40 gives 0 + 5 = 5/40.
    enterValue(0, "0");
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_TRUE(drawn().fraction("5", "40", 115, 10, 200));
}

// 2/5 × 1/8 is written as (2×1)/(5×8) = 2/40, then divided by 2 to give 1/20. Below the working, a
// strip of d1 cells has its first n1 cells filled, plus a thin bar for the second fraction.
TEST_F(FractionsTest, MultiplicationPageMultipliesAndDrawsTheStrip) {
    openPage(Fractions::MultiplicationPage);
    const DrawingRecord page = drawn();
    EXPECT_TRUE(page.fraction("2", "5", 30, 10, 200));
    EXPECT_TRUE(page.textOnRow(Times, 30, 200));
    EXPECT_TRUE(page.textAt("=", 200, 70));
    EXPECT_TRUE(page.fraction("2 " + Times + " 1", "5 " + Times + " 8", 70, 10, 200));
    EXPECT_TRUE(page.fraction("2", "40", 115, 10, 200));
    EXPECT_TRUE(page.textAt("divided by 2", 350, 160));
    EXPECT_TRUE(page.fraction("1", "20", 155, 10, 200));
    EXPECT_TRUE(page.textAt("Step 1.", 120, 30));
    EXPECT_TRUE(page.textAt("Step 2.", 120, 70));
    EXPECT_TRUE(page.fraction("n1 " + Times + " n2", "d1 " + Times + " d2", 260, 8, 20));
    EXPECT_TRUE(page.textAt("(9 / 15) " + Times + " (8 / 2)", 485, 85));

    // Five cells for d1 = 5, each 50 units wide from x 30; the first two (n1 = 2) use palette
    // entry 13 and the rest entry 14.
    const std::vector<DrawRecord> cells = filledBoxesOnRow(190);
    ASSERT_EQ(cells.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(cells[k].from.x(), 30 + 50 * k);
        EXPECT_EQ(*cells[k].fill, ColourFromNumber(k < 2 ? 13 : 14)) << k;
    }
    const std::vector<DrawRecord> bar = filledBoxesOnRow(191);
    ASSERT_EQ(bar.size(), 1u);
    // The bar on row 191 spans n2/d2 of one cell: 1/8 of 50.
    EXPECT_DOUBLE_EQ(bar[0].to.x() - bar[0].from.x(), 50.0 / 8) << "an eighth of a cell";
    EXPECT_EQ(*bar[0].fill, ColourFromNumber(2));

    // With d1 = 1 the strip becomes a single cell of 250 units, the full 5 × 50 width.
    enterValue(1, "1");
    ASSERT_EQ(filledBoxesOnRow(190).size(), 1u);
    EXPECT_DOUBLE_EQ(filledBoxesOnRow(190)[0].to.x() - 30, 250);
}

// A cell is outlined only where it is wide enough to show its fill between the outline's sides:
// 300 cells of under a unit each show the key's colours, not the outline's.
TEST_F(FractionsTest, MultiplicationStripOutlinesOnlyCellsWideEnoughToShowTheirFill) {
    // Counts boxes drawn without fill in palette entry 11, which are the cell outlines.
    const auto outlines = [this] {
        int count = 0;
        for (const DrawRecord& box : drawn().of(DrawKind::Box)) {
            count += !box.fill && box.colour == ColourFromNumber(11) ? 1 : 0;
        }
        return count;
    };
    openPage(Fractions::MultiplicationPage);
    // With the default d1 = 5 each of the five cells is outlined.
    EXPECT_EQ(outlines(), 5);

    // With d1 = 300 each cell is 250/300 wide, under one unit, so no outline is drawn; cells 0–99
    // (n1 = 100) are filled with entry 13 and cell 100 onwards with entry 14.
    enterValues({"100", "300", "200", "700"});
    EXPECT_EQ(outlines(), 0);
    const std::vector<DrawRecord> cells = filledBoxesOnRow(190);
    ASSERT_EQ(cells.size(), 300u);
    EXPECT_EQ(*cells[99].fill, ColourFromNumber(13));
    EXPECT_EQ(*cells[100].fill, ColourFromNumber(14));
}

// 2/5 ÷ 1/8 becomes (2×8)/(5×1) = 16/5, which is 3 1/5; the explanation asks how many 1/8 parts
// fit in 2/5 and answers 3.20.
TEST_F(FractionsTest, DivisionPageMultipliesByTheTurnedOverDivisor) {
    openPage(Fractions::DivisionPage);
    const DrawingRecord page = drawn();
    EXPECT_TRUE(page.textAt("Explanation of fractions division.", 325, 185));
    EXPECT_TRUE(page.textAt("How many", 325, 205));
    EXPECT_TRUE(page.fraction("1", "8", 205, 8, 325));
    EXPECT_TRUE(page.textOnRow("parts are there in", 205, 325));
    EXPECT_TRUE(page.fraction("2", "5", 205, 8, 400));
    EXPECT_TRUE(page.textOnRow("of a whole?", 205, 400));
    EXPECT_TRUE(page.textOnRow("Ans. 3.20", 205, 450));
    EXPECT_TRUE(page.fraction("2 " + Times + " 8", "5 " + Times + " 1", 70, 10, 200));
    EXPECT_TRUE(page.fraction("16", "5", 115, 10, 200));
    EXPECT_TRUE(page.textAt("= 3", 350, 120));
    EXPECT_TRUE(page.textAt("= 3", 200, 155));
    EXPECT_TRUE(page.fraction("1", "5", 155, 10, 200));
    EXPECT_TRUE(page.textAt("Invert n2, d2 and multiply.", 20, 285));
    EXPECT_TRUE(page.textAt("(25 / 12) " + Divide + " (1 / 6)", 485, 85));

    // An answer under a tenth keeps three figures: 1/4 ÷ 8/1 is 0.03125 (it read 0.031).
    enterValues({"1", "4", "8", "1"});
    // 1/4 ÷ 8/1 = 1/32 = 0.03125, drawn to four places as 0.0313.
    EXPECT_TRUE(drawn().textOnRow("Ans. 0.0313", 205, 450));
}

// The decimals page draws n ÷ d and its quotient; the percentages page draws (n ÷ d) × 100
// followed by a percent sign. The two pages put these lines on different rows and fill the pie
// with different palette entries (9 and 2).
TEST_F(FractionsTest, DecimalsAndPercentagesPagesDivideTheFraction) {
    struct Case {
        int page;
        QString n, d;
        QString line;   // at (200, 90) or (200, 100)
        QString result; // at (200, 120) or (200, 140)
    };
    const Case cases[] = {
        {6, "2", "5", "= 2 " + Divide + " 5", "=  .4"},
        {6, "5", "4", "= 5 " + Divide + " 4", "=  1.25"},
        // Seven figures of 6 / 11 itself, 0.54545454…: the single nearest it read .5454546.
        {6, "6", "11", "= 6 " + Divide + " 11", "=  .5454545"},
        {7, "2", "5", "=  (2 " + Divide + " 5) " + Times + " 100", "= 40%"},
        {7, "1", "3", "=  (1 " + Divide + " 3) " + Times + " 100", "= 33.33%"},
        // A percentage under a tenth keeps three figures (it read 0.063%).
        {7, "1", "1600", "=  (1 " + Divide + " 1600) " + Times + " 100", "= 0.0625%"},
    };
    for (const Case& c : cases) {
        openPage(c.page);
        enterValues({c.n, c.d});
        const DrawingRecord page = drawn();
        // Rows and pie colour depend on the page, so the same table serves both.
        const bool decimals = c.page == Fractions::DecimalsPage;
        EXPECT_TRUE(page.fraction(c.n, c.d, 50, 10, 200));
        EXPECT_TRUE(page.textAt(c.line, 200, decimals ? 90 : 100));
        EXPECT_TRUE(page.textAt(c.result, 200, decimals ? 120 : 140));
        EXPECT_EQ(page.of(DrawKind::Circle).size(), 1u);
        EXPECT_EQ(page.of(DrawKind::Circle)[0].fill, ColourFromNumber(decimals ? 9 : 2));
    }
    // These notes come from the last page opened in the loop, the percentages page.
    EXPECT_TRUE(drawn().textAt("Divide n by d and multiply by 100.", 20, 290));
    EXPECT_TRUE(drawn().textAt("1 / 4 or 5 / 64", 485, 275));

    openPage(Fractions::DecimalsPage);
    enterValues({"5", "4"});
    // 5/4 is more than 1, so the whole part 1 is written beside the pie.
    EXPECT_TRUE(drawn().textAt("1", 460, 40)) << "the whole number beside the pie";
}

// Products of the largest values pass what a single holds exactly (2^24): every fraction, mixed
// number and answer is worked in whole numbers and reads its true value.
TEST_F(FractionsTest, TheLargestValuesGiveTheTrueFractionsAndAnswers) {
    struct Stacked {
        QString top, bottom;
        int y;
    };
    struct Case {
        int page;
        QStringList typed;
        std::vector<Stacked> fractions; // size 10, on the rows of the working
        QStringList texts;
    };
    const QString times = " " + Times + " ";
    // Worked for 32767/32749 + 32767/32766: the denominators share no factor, so the common
    // denominator is 32749 × 32766 = 1073053734. The numerators become 1073643522 and 1073086483,
    // whose sum 2146730005 is 2 whole with 622537 left over. The other pages follow the same idea,
    // e.g. 32767 ÷ 3 = 10922.33.
    const Case cases[] = {
        {Fractions::AdditionPage,
         {"32767", "32749", "32767", "32766"},
         {{"1073643522", "1073053734", 70},
          {"1073086483", "1073053734", 70},
          {"2146730005", "1073053734", 115},
          {"622537", "1073053734", 155}},
         {"n1 = n1 " + Times + " 32766 : n2 = n2 " + Times + " 32749", "= 2"}},
        {Fractions::SubtractionPage,
         {"32767", "32749", "1", "32766"},
         {{"1073643522", "1073053734", 70},
          {"32749", "1073053734", 70},
          {"1073610773", "1073053734", 115},
          {"557039", "1073053734", 155}},
         {"= 1"}},
        {Fractions::MultiplicationPage,
         {"32767", "32749", "32767", "32766"},
         {{"32767" + times + "32767", "32749" + times + "32766", 70},
          {"1073676289", "1073053734", 115},
          {"622555", "1073053734", 155}},
         {"= 1"}},
        {Fractions::DivisionPage,
         {"32767", "3", "1", "32767"},
         {{"32767" + times + "32767", "3" + times + "1", 70},
          {"1073676289", "3", 115},
          {"1", "3", 155}},
         {"= 357892096", "Ans. 357892096.33"}},
        {Fractions::DecimalsPage, {"32767", "3"}, {}, {"=  10922.33"}},
        {Fractions::PercentagesPage, {"32767", "3"}, {}, {"= 1092233.33%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        openPage(c.page);
        int index = 0;
        for (const QString& typed : c.typed) {
            enterValue(index++, typed);
        }
        const DrawingRecord page = drawn();
        for (const Stacked& fraction : c.fractions) {
            // `fraction` is called here without an x, so each stacked pair is looked for anywhere
            // on its row.
            EXPECT_TRUE(page.fraction(fraction.top, fraction.bottom, fraction.y, 10));
        }
        for (const QString& text : c.texts) {
            EXPECT_TRUE(page.has(text))
                << text.toStdString() << " in " << page.texts().join(" | ").toStdString();
        }
    }
}

// The result pie is drawn from the exact sum or difference, however far past 16 bits its
// numerator and denominator go: the whole number beside a pie of the part left over, with that
// part's numerator over its denominator in the middle and its fill running that part of a turn.
TEST_F(FractionsTest, TheResultPieShowsTheExactResultAtEverySize) {
    // Each case gives the typed values and the expected result split into a whole part and a
    // remaining numerator over denominator, e.g. 30001/29999 + 4/9 is 1 and 120014/269991.
    struct Case {
        int page;
        QStringList typed;
        QString whole;                       // beside the pie, none for a proper fraction
        std::int64_t numerator, denominator; // of the part in the pie
    };
    const Case cases[] = {
        {Fractions::AdditionPage, {"2", "5", "1", "8"}, "", 21, 40},
        {Fractions::AdditionPage, {"30001", "29999", "4", "9"}, "1", 120014, 269991},
        {Fractions::AdditionPage, {"32767", "5", "1", "8"}, "6553", 21, 40},
        {Fractions::AdditionPage, {"32767", "32749", "32767", "32766"}, "2", 622537, 1073053734},
        {Fractions::AdditionPage, {"32767", "1", "32767", "1"}, "65534", 0, 1},
        {Fractions::SubtractionPage, {"32767", "32749", "1", "32766"}, "1", 557039, 1073053734},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join(", ").toStdString());
        openPage(c.page);
        enterValues({c.typed[0], c.typed[1], c.typed[2], c.typed[3]});
        const DrawingRecord page = drawn();
        // The pie's row is found through `rowY`, starting from logical y 223 and going through the
        // same stretch as the drawing.
        const std::vector<DrawRecord> pieRow = page.row(page.rowY(223));
        const auto equals = std::ranges::find(pieRow, "=", &DrawRecord::text);
        ASSERT_NE(equals, pieRow.end());
        // The value list at x 450 bounds the search on the right, so only the texts beside and
        // inside the result pie are collected.
        constexpr double ValuesX = 450;
        QStringList pieTexts; // between the "=" and the values
        // Rows 218, 220 and 232 are read in that order, which is why the expected order is
        // numerator, whole number, then denominator.
        for (const int y : {218, 220, 232}) {
            for (const DrawRecord& text : page.row(page.rowY(y))) {
                if (text.from.x() > equals->from.x() && text.from.x() < ValuesX) {
                    pieTexts << text.text;
                }
            }
        }
        QStringList expected{FormatWhole(c.numerator), c.whole, FormatWhole(c.denominator)};
        // Empty strings are dropped, which removes the whole number for a proper result;
        // FormatWhole(0) stays in the list, so a whole result such as 65534 still expects a "0"
        // numerator and a "1" denominator in the pie.
        expected.removeAll("");
        EXPECT_EQ(pieTexts.join(" | ").toStdString(), expected.join(" | ").toStdString());
        EXPECT_EQ(page.of(DrawKind::Circle).size(), 3u) << "the operands' pies and the result's";
        const std::vector<DrawRecord> sectors = page.of(DrawKind::Sector);
        // The last sector counts as the result's only when it lies right of the "=". A whole
        // result such as 32767 + 32767 = 65534 has numerator 0 and must draw no sector there.
        const bool resultSector = !sectors.empty() && sectors.back().from.x() > equals->from.x();
        ASSERT_EQ(resultSector, c.numerator > 0) << "a part of a turn, none for a whole number";
        if (resultSector) {
            // The sector's start angle is the leftover as a part of a full turn: 2π × 21/40 ≈
            // 3.299 for the default sum.
            EXPECT_NEAR(sectors.back().startAngle,
                        2 * std::numbers::pi * double(c.numerator) / double(c.denominator), 1e-5);
        }
    }
}

// Entered values survive a redraw, but opening another page restores its defaults in both the
// drawing and the labels.
TEST_F(FractionsTest, ValuesLastUntilThePageIsOpenedAgain) {
    openPage(Fractions::AdditionPage);
    enterValues({"3", "4"});
    fractions.Form_Resize();
    EXPECT_TRUE(drawn().fraction("3", "4", 30, 10, 200));

    openPage(Fractions::SubtractionPage);
    EXPECT_TRUE(drawn().fraction("2", "5", 30, 10, 200));
    EXPECT_EQ(fractions.InputLabel(0)->caption(), "2");
}

// A value beyond the page's 16-bit variable is limited to the largest one with the range message,
// so the label shows the value the page draws.
TEST_F(FractionsTest, AValueBeyondSixteenBitsIsClampedWithTheRangeMessage) {
    struct Case {
        int page;
        int index;
        const char* numerator;
        const char* denominator;
        int x; // where the page draws the fraction
    } const cases[] = {{Fractions::AdditionPage, 0, "32767", "5", 30},
                       {Fractions::AdditionPage, 1, "2", "32767", 30},
                       {Fractions::DecimalsPage, 0, "32767", "5", 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page * 10 + c.index);
        openPage(c.page);
        // 99999 is above 32767, so it is clamped to 32767 with one "Input range limited." message,
        // and the label matches the value that is drawn.
        enterValue(c.index, "99999");

        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].title, "Input range limited.");
        EXPECT_TRUE(messages.messages()[0].text.endsWith("32767"));
        EXPECT_EQ(fractions.InputLabel(c.index)->caption(), "32767");
        EXPECT_TRUE(drawn().fraction(c.numerator, c.denominator, c.x, 10, 200));
    }
}

// `TheoryButton` fills `NotesText[1..4]`; a page with fewer paragraphs must leave the slots after
// its last paragraph empty. An empty `first` in the table means the first paragraph is not
// compared.
TEST_F(FractionsTest, NotesFollowThePage) {
    struct Case {
        int page;
        int paragraphs;
        QString first;
    };
    const Case cases[] = {
        {0, 4, ""},
        {1, 4,
         "A mixed number comprises both a whole or integer part and a decimal or fractional "
         "part."},
        {2, 4, ""},
        {3, 3,
         "As for addition the denominators of fractions to be subtracted must be adjusted to the "
         "same value."},
        {4, 4, ""},
        {5, 4, "Dividing fractions is the inverse of multiplying."},
        {6, 3, "Simply divide the fraction numerator by the denominator."},
        {7, 3, "Percentages are fractions or ratios expressed another way."},
    };
    for (const Case& c : cases) {
        openPage(c.page);
        fractions.TheoryButton();
        // Paragraph 0 is not checked; only slots 1 to 4 are compared against the page's paragraph
        // count.
        for (int paragraph = 1; paragraph <= 4; ++paragraph) {
            EXPECT_EQ(NotesText[paragraph].isEmpty(), paragraph > c.paragraphs)
                << c.page << " " << paragraph;
        }
        if (!c.first.isEmpty()) {
            EXPECT_EQ(NotesText[1], c.first);
        }
    }
    // Spot checks of one paragraph on three pages, since the table above compares only the first
    // paragraph.
    openPage(Fractions::AdditionPage);
    fractions.TheoryButton();
    EXPECT_TRUE(NotesText[2].contains("d1 " + Times + " d2"));
    openPage(Fractions::ProperImproperPage);
    fractions.TheoryButton();
    EXPECT_TRUE(NotesText[2].endsWith(
        "A fraction is a division: dividing the numerator by the denominator gives its decimal."));
    EXPECT_TRUE(NotesText[4].startsWith("Simplify the fraction by the highest common factor of "
                                        "both numbers (see the topic HCF)."));
    openPage(Fractions::MixedNumbersPage);
    fractions.TheoryButton();
    EXPECT_TRUE(NotesText[2].endsWith(
        "through the highest common factor of its numerator and denominator."));
}

} // namespace
} // namespace quorinth
