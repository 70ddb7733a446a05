/*
 * Tests the two pages of the ratio topic by opening a page, typing or storing values, and then
 * reading back what was drawn on the picture and written in the working box. setTerms and
 * arrowTips map the terms to each page's value indices and find the dimension-line arrowheads by
 * colour and row. A second window built for the Ratio edition, twin, is checked beside the
 * fixture's own window, because it is found by name and draws without openPage. The cases cover
 * the defaults, the bar geometry, terms of zero or the smallest float, the rounding of shares, and
 * undefined shares.
 */
#include "topics/ratio_money/RatioMaths.h"

#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"

#include <QPushButton>
#include <array>
#include <cmath>
#include <gmock/gmock.h>
#include <limits>
#include <vector>

namespace quorinth {
namespace {

// These are toolbar mask slots: 134 is read for the fixture's window, and 61 is twin's TopicSlot,
// as the last test checks before showing that twin's theory leaves slot 134 at 0.
constexpr int RatioMathsSlot = 134;
constexpr int RatioSlot = 61;
const QString Times = QStringLiteral("\u00D7");

constexpr std::int32_t ColourA = 12; // page 0; page 1 shares colour 12, 2 and 5
constexpr std::int32_t ColourB = 13;
constexpr std::int32_t ColourC = 2;

class RatioMathsTest : public TopicPageTest<RatioMaths> {
protected:
    // Each test builds its own twin, so unloading it here ends the second window with the test,
    // whether or not the test showed it.
    ~RatioMathsTest() override { twin.unload(); }

    void setTerms(double a, double b, double c) {
        // The ratio page keeps its terms at indices 0 to 2, while the division page keeps its
        // quantity at index 0 and its terms at 1 to 3. For example, setTerms(1, 1, 1) on the
        // division page stores to indices 1, 2 and 3.
        const int first = window.page() == RatioMaths::RatioPage ? 0 : 1;
        storeValue(first, a);
        storeValue(first + 1, b);
        storeValue(first + 2, c);
    }

    // The x of the arrowheads of a colour on the picture row of the logical y.
    std::vector<double> arrowTips(std::int32_t colour, double y) const {
        std::vector<double> tips;
        // Arrowheads are recorded as sectors, so a tip matches on colour and on its from.y being
        // the logical y scaled by DefaultStretch, within 0.01. The tips come back in drawn order,
        // so the left tip comes first in the checks below.
        for (const DrawRecord& arrow : picture().of(DrawKind::Sector)) {
            if (arrow.colour == ColourFromNumber(colour) &&
                std::abs(arrow.from.y() - y * DrawingRecord::DefaultStretch) < 0.01) {
                tips.push_back(arrow.from.x());
            }
        }
        return tips;
    }

    // The twin is built with Edition::Ratio, and FindForm("Ratio") returns this object, not the
    // fixture's window.
    RatioMaths twin{RatioMaths::Edition::Ratio};
};

TEST_F(RatioMathsTest, BothPagesOfferTheTermsWithTheirDefaults) {
    struct Case {
        int page;
        QString title;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        int workingHeight;
    };
    // The division page adds a Quantity button ahead of the three terms, and its working box is
    // 167 high against 134 on the ratio page.
    const Case cases[] = {
        {0, "Ratio.", {"Value a", "Value b", "Value c"}, {"25", "12", "5"}, 134},
        {1,
         "Proportional Parts Quantity Division.",
         {"Quantity", "Value a", "Value b", "Value c"},
         {"500", "25", "12", "5"},
         167},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_EQ(window.caption(), "RATIO:   " + entry.title);
        EXPECT_EQ(ToolbarMask[RatioMathsSlot], MaskPrint | MaskCopy | MaskNotes | MaskCalc);
        expectOffered(entry.buttons, entry.labels);
        EXPECT_EQ(window.Calcbox()->height(), entry.workingHeight);
    }
}

TEST_F(RatioMathsTest, RatioPageSplitsABarOf620UnitsIntoTheTerms) {
    openPage(RatioMaths::RatioPage);
    const DrawingRecord drawn = picture();
    EXPECT_TRUE(drawn.textAt("a + b + c = 42 parts", 250, 15));
    EXPECT_TRUE(drawn.textAt("Ratio  25 : 12 : 5", 200, 180));
    EXPECT_TRUE(drawn.textAt("Part a. = 25", 40, 180));

    // Each width is 620 times the term over the sum 42: 620 × 25 / 42 = 369.05, 620 × 12 / 42 =
    // 177.14 and 620 × 5 / 42 = 73.81. Each box starts where the previous one ended.
    const std::vector<std::pair<std::int32_t, double>> boxes = {
        {ColourA, 369.05}, {ColourB, 177.14}, {ColourC, 73.81}};
    double left = 40;
    for (const auto& [colour, width] : boxes) {
        SCOPED_TRACE(colour);
        const std::vector<DrawRecord> found = filledBoxes(colour);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found[0].from.x(), left, 0.01);
        EXPECT_NEAR(found[0].to.x() - found[0].from.x(), width, 0.01);
        left += width;
    }
    // Each part's dimension line runs from its box's left edge over 2 × half-length + 2 units
    // (give or take the unit by which its label's half-width rounds).
    const std::vector<std::tuple<std::int32_t, double, int>> parts = {
        {ColourA, 40, 184}, {ColourB, 40 + 369.05, 88}, {ColourC, 40 + 369.05 + 177.14, 36}};
    for (const auto& [colour, from, halfLength] : parts) {
        SCOPED_TRACE(colour);
        const std::vector<double> tips = arrowTips(colour, 80);
        ASSERT_EQ(tips.size(), 2u);
        EXPECT_NEAR(tips[0], from, 0.5);
        EXPECT_NEAR(tips[1] - tips[0], 2 * halfLength + 2, 1);
    }
    EXPECT_TRUE(drawn.has("25 parts"));
    EXPECT_TRUE(drawn.has("42 parts"));
    // The whole's dimension line is black (colour 0) on row 147 and runs from x 40 over 2 × 310 +
    // 2 units, the full bar plus the same 2-unit allowance as the part lines.
    const std::vector<double> whole = arrowTips(0, 147);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole[0], 40);
    EXPECT_NEAR(whole[1], 40 + 2 * 310 + 2, 1);

    // The working writes each term over 42 on rows 10, 30 and 60, and its last line is their sum,
    // "= 1".
    EXPECT_TRUE(working().fraction("25", "42", 20, 8, 10));
    EXPECT_TRUE(working().fraction("12", "42", 20, 8, 30));
    EXPECT_TRUE(working().fraction("5", "42", 20, 8, 60));
    EXPECT_EQ(working().texts().last(), "= 1");

    // Any positive terms fill the same bar.
    setTerms(1, 1, 1);
    for (const std::int32_t colour : {ColourA, ColourB, ColourC}) {
        const std::vector<DrawRecord> found = filledBoxes(colour);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found[0].to.x() - found[0].from.x(), 206.67, 0.01);
    }
    EXPECT_NEAR(filledBoxes(ColourA)[0].from.x(), 40, 0.01);
}

TEST_F(RatioMathsTest, ATypedTermRedrawsAndIsKeptAsItsMagnitude) {
    openPage(RatioMaths::RatioPage);
    // Typing 7 for a gives a sum of 7 + 12 + 5 = 24.
    enterValue(0, "7");
    EXPECT_TRUE(picture().has("a + b + c = 24 parts"));
    EXPECT_EQ(label(0), "7");

    // A stored -12 is shown as 12, so a negative term is kept as its magnitude.
    storeValue(1, -12);
    EXPECT_TRUE(picture().has("Ratio  7 : 12 : 5"));

    enterValue(2, "123456789012345");
    EXPECT_TRUE(messages.messages().empty()) << "no value has a limit";
    // Even a 15-digit term fills the same 620-unit bar, from A's left edge to C's right edge.
    EXPECT_NEAR(filledBoxes(ColourC)[0].to.x() - filledBoxes(ColourA)[0].from.x(), 620, 0.01);
    // The term is the decimal its single stands for, and the whole is the sum of the terms
    // as they are written.
    EXPECT_TRUE(picture().has("Part c. = 123456790000000"));
    EXPECT_TRUE(picture().has("123456790000019 parts"));

    // Opening the division page brings back its defaults, so a reads 25 again, not the 7 typed on
    // the ratio page.
    openPage(RatioMaths::ProportionalDivisionPage);
    EXPECT_EQ(label(1), "25");
    EXPECT_TRUE(picture().has("a. = 25 parts"));
}

TEST_F(RatioMathsTest, ASumOrTermOfZeroFormsNoBoxOrPartLine) {
    openPage(RatioMaths::RatioPage);
    // The skip record is cleared first, so the emptiness check covers only the statements of this
    // zero-term redraw.
    ClearRecordedSkips();
    setTerms(0, 0, 0);
    EXPECT_TRUE(RecordedSkips().empty());
    EXPECT_TRUE(picture().has("a + b + c = 0 parts"));
    for (const std::int32_t colour : {ColourA, ColourB, ColourC}) {
        EXPECT_TRUE(filledBoxes(colour).empty()) << colour;
        EXPECT_TRUE(arrowTips(colour, 80).empty()) << colour;
    }
    // With a sum of 0 the whole's dimension line starts at x 0, not at the bar's left edge of 40.
    const std::vector<double> whole = arrowTips(0, 147);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_EQ(whole[0], 0) << "the whole from x 0";
    EXPECT_TRUE(picture().has("0 parts"));
    // A whole of no parts has no fractions: the working says so (it divided 0 by 0 for "= 1").
    EXPECT_EQ(working().texts(),
              QStringList{"a + b + c = 0 parts: each part's fraction of the whole is undefined"});
    expectNoInvalidNumber();

    // For terms 3, 0 and 1 the sum is 4: a is 620 × 3 / 4 = 465 wide, b draws nothing, and c
    // starts at 40 + 465 = 505.
    setTerms(3, 0, 1);
    EXPECT_TRUE(filledBoxes(ColourB).empty());
    EXPECT_TRUE(arrowTips(ColourB, 80).empty());
    EXPECT_NEAR(filledBoxes(ColourA)[0].to.x() - filledBoxes(ColourA)[0].from.x(), 465, 0.01);
    EXPECT_NEAR(filledBoxes(ColourC)[0].from.x(), 40 + 465, 0.01);
}

TEST_F(RatioMathsTest, DivisionPageSharesTheQuantityInTheRatio) {
    openPage(RatioMaths::ProportionalDivisionPage);
    const DrawingRecord drawn = picture();
    EXPECT_TRUE(drawn.textAt("Quantity. = 500", 30, 25));
    // Bar heights are 200 units times each term's part of 42: 200 × 25 / 42 = 119.05, 200 × 12 /
    // 42 = 57.14 and 200 × 5 / 42 = 23.81. Each is compared after scaling by DefaultStretch.
    const std::vector<std::tuple<std::int32_t, double, double>> bars = {
        {12, 245, 119.05}, {2, 300, 57.14}, {5, 355, 23.81}};
    for (const auto& [colour, x, height] : bars) {
        SCOPED_TRACE(colour);
        const std::vector<DrawRecord> found = filledBoxes(colour);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(std::min(found[0].from.x(), found[0].to.x()), x);
        EXPECT_NEAR(std::abs(found[0].to.y() - found[0].from.y()),
                    height * DrawingRecord::DefaultStretch, 0.01);
    }
    EXPECT_TRUE(drawn.textAt("25 parts", 250, 175));

    // Each share is 500 / 42 times its term, for example 500 / 42 × 25 = 297.62. The shares are
    // written on rows 20, 50 and 80.
    EXPECT_TRUE(working().textOnRow(Times + " 25 = 297.62", 20));
    EXPECT_TRUE(working().textOnRow(Times + " 12 = 142.86", 50));
    EXPECT_TRUE(working().textOnRow(Times + " 5 = 59.52", 80));
    EXPECT_TRUE(working().fraction("500", "42", 20, 8, 10));
    EXPECT_TRUE(working().textAt("Total Quantity = 297.62 + 142.86 + 59.52 = 500", 10, 110));

    EXPECT_GT(drawn.text(Times + " c").fontSize, drawn.text(Times + " a").fontSize);
    EXPECT_EQ(drawn.text(Times + " a").fontSize, drawn.text(Times + " b").fontSize);
}

// The shares are written with the decimals at which they add up to the quantity (they read
// 0.13 + 0.38 + 0.50 = 1 for 1 in 1 : 3 : 4); shares that no decimals make add are rounded and
// their total is approximate. Terms and quantity are worked and written as typed.
TEST_F(RatioMathsTest, SharesAddUpToTheQuantityAsWritten) {
    struct Case {
        QString quantity;
        std::array<QString, 3> terms;
        std::array<QString, 3> shares;
        QString total;
    };
    const Case cases[] = {
        {"1",
         {"1", "3", "4"},
         {"0.125", "0.375", "0.50"},
         "Total Quantity = 0.125 + 0.375 + 0.50 = 1"},
        {"1",
         {"1", "1", "1"},
         {"0.33", "0.33", "0.33"},
         QStringLiteral("Total Quantity = 0.33 + 0.33 + 0.33 \u2248 1")},
        // 8.25571875 + 3.10168125 + 0.9876: to four decimals they add up already.
        {"12.345",
         {"2.675", "1.005", "0.32"},
         {"8.2557", "3.1017", "0.9876"},
         "Total Quantity = 8.2557 + 3.1017 + 0.9876 = 12.345"},
    };
    // Each case reopens the page, so the defaults are restored before the quantity and the terms
    // are typed.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.total.toStdString());
        openPage(RatioMaths::ProportionalDivisionPage);
        enterValue(0, entry.quantity);
        for (int index = 0; index < 3; ++index) {
            enterValue(index + 1, entry.terms[index]);
        }
        for (int index = 0; index < 3; ++index) {
            EXPECT_TRUE(working().textOnRow(
                Times + " " + entry.terms[index] + " = " + entry.shares[index], 20 + 30 * index))
                << working().texts().join(" | ").toStdString();
        }
        EXPECT_TRUE(working().has(entry.total)) << working().texts().join(" | ").toStdString();
    }
    // These checks read the last case's state: a is 2.675, and the sum 2.675 + 1.005 + 0.32 = 4 is
    // the denominator under 12.345.
    EXPECT_TRUE(picture().has("a. = 2.675 parts"));
    EXPECT_TRUE(working().fraction("12.345", "4", 20, 8, 10));
}

TEST_F(RatioMathsTest, DivisionWithoutQuantityOrPartsDrawsNoBars) {
    openPage(RatioMaths::ProportionalDivisionPage);
    // A quantity of 0 still gives shares, each 0, and a total of 0.
    storeValue(0, 0);
    EXPECT_TRUE(working().has("Total Quantity = 0 + 0 + 0 = 0"));
    EXPECT_TRUE(filledBoxes(12).empty());

    // The page is reopened to bring the quantity back to 500 before all three terms are set to 0.
    openPage(RatioMaths::ProportionalDivisionPage);
    ClearRecordedSkips();
    setTerms(0, 0, 0);
    EXPECT_TRUE(RecordedSkips().empty());
    for (const std::int32_t colour : {12, 2, 5}) {
        EXPECT_TRUE(filledBoxes(colour).empty()) << colour;
    }
    EXPECT_TRUE(picture().has("0 parts"));
    expectNoInvalidNumber();
}

// A quantity shared into no parts has no shares and so no total: each share reads "undefined" and
// the last line says why in words (it read "Total Quantity = undefined + undefined + undefined =
// 7777"). Both windows draw the page.
TEST_F(RatioMathsTest, SharesOfNoPartsHaveNoTotal) {
    struct Case {
        RatioMaths* window;
        QString quantity;
    };
    // The fixture's window gets two cases and twin gets one, so the undefined wording is checked
    // on both windows.
    const Case cases[] = {{&window, "7777"}, {&window, "0"}, {&twin, "0.0777"}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.window->name().toStdString() + " " + entry.quantity.toStdString());
        // The free functions take any window, which twin needs because the fixture's helpers act
        // on window.
        OpenTopicPage(*entry.window, RatioMaths::ProportionalDivisionPage);
        for (int index = 0; index < 4; ++index) {
            EnterTopicValue(*entry.window, index, index == 0 ? entry.quantity : "0");
        }
        // The working box is read straight from each window's Calcbox at stretch 1.0.
        const DrawingRecord shown(*entry.window->Calcbox(), 1.0f);
        for (int row = 0; row < 3; ++row) {
            EXPECT_TRUE(shown.textOnRow(Times + " 0 = undefined", 20 + 30 * row));
            EXPECT_TRUE(shown.fraction(entry.quantity, "0", 20 + 30 * row, 8, 10));
        }
        EXPECT_EQ(shown.texts().last(), "a + b + c = 0 parts: a quantity cannot be shared into no "
                                        "parts, so each share is undefined");
    }
}

// A quantity or terms as small as a single holds still give bars of finite height: the bars
// scale by each share's part of the whole, never by an infinite factor.
TEST_F(RatioMathsTest, TheSmallestQuantityOrTermsDrawBarsOfFiniteSize) {
    // denorm_min is the smallest positive float. The ratio page takes it as all three terms, and
    // the division page takes it as the quantity.
    const float smallest = std::numeric_limits<float>::denorm_min();
    for (const int page : {RatioMaths::RatioPage, RatioMaths::ProportionalDivisionPage}) {
        SCOPED_TRACE(page);
        openPage(page);
        if (page == RatioMaths::ProportionalDivisionPage) {
            storeValue(0, smallest);
        } else {
            setTerms(smallest, smallest, smallest);
        }
        EXPECT_THAT(RecordedSkips(), testing::Not(testing::Contains(std::string(
                                         "a drawing position or size is not a finite number"))));
        for (const DrawRecord& box : picture().of(DrawKind::Box)) {
            EXPECT_TRUE(std::isfinite(box.to.y()) && std::isfinite(box.to.x()));
        }
        expectNoInvalidNumber();
    }
}

// twin is drawn by show() alone, with no openPage. Its working box is 148 high and it has no
// trigger at index 0.
TEST_F(RatioMathsTest, TheSecondWindowOpenedDirectlyDrawsTheRatioPage) {
    EXPECT_EQ(FindForm("Ratio"), &twin);
    EXPECT_EQ(twin.TopicSlot(), RatioSlot);
    twin.show();
    EXPECT_EQ(twin.caption(), "RATIO:   Ratio.");
    EXPECT_EQ(ToolbarMask[RatioSlot], MaskPrint | MaskCopy | MaskNotes | MaskCalc);
    EXPECT_EQ(twin.Trigger(0), nullptr);
    EXPECT_EQ(twin.Calcbox()->height(), 148);
    EXPECT_TRUE(DrawingRecord(*twin.Picture1()).has("a + b + c = 42 parts"));
    EXPECT_EQ(DrawingRecord(*twin.Calcbox(), 1.0f).texts().last(), "= 1");

    // TheoryButton fills notes paragraphs 1 to 4 for twin, while the fixture window's toolbar slot
    // stays at 0.
    twin.TheoryButton();
    for (int paragraph = 1; paragraph <= 4; ++paragraph) {
        EXPECT_FALSE(NotesText[paragraph].isEmpty()) << paragraph;
    }
    EXPECT_EQ(ToolbarMask[RatioMathsSlot], 0) << "the first window's slot is left alone";
}

// Both pages are checked in turn with the same helper.
TEST_F(RatioMathsTest, ShowCalculationsShowsTheWorkingOfBothPages) {
    expectCalculationsShowWorking(RatioMaths::RatioPage);
    expectCalculationsShowWorking(RatioMaths::ProportionalDivisionPage);
}

} // namespace
} // namespace quorinth
