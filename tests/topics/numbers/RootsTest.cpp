/*
 * Google Test checks for the Roots topic window's three pages: square roots, the square root of a
 * product, and cube roots. The RootsTest fixture opens a page, enters values through the value
 * dialog and toolbar, then reads back captions, labels and the drawing records of the page picture
 * and the working box. Drawn texts are found by exact string match and checked by position, colour
 * and style, with the helpers at the top. The fixture unloads the shared input and calculation
 * forms so that no test sees another's dialogs.
 */
#include "topics/numbers/Roots.h"

#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"
#include "toolkit/WindowSizing.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

namespace quorinth {
namespace {

// Index into ToolbarMask for this topic, used to check which toolbar buttons each page enables.
constexpr int RootsSlot = 54;
// Multiplication sign with a space each side, joined between factors to build the expected product
// texts.
const QString Times = QStringLiteral(" \u00D7 ");
// Unit suffix the cube page appends to the cube number in its label and caption.
const QString Cubed = QStringLiteral("cm\u00B3");

// A text as the page places it: logical x, the picture's y (logical y × 1.2, rounded) and its
// colour number.
struct PlacedText {
    // Exact text searched for; the first drawn text with this string is the one checked.
    QString text;
    double x;
    double y;
    std::int32_t colour;
};

// A new DrawingRecord is built on each call, so it reflects the picture as drawn at that moment,
// with the same 1.2 factor that PlacedText's y assumes.
const DrawRecord* FindText(const PictureBox& surface, const QString& text) {
    return DrawingRecord(surface, 1.2f).find(text);
}

// Used where one text is meant to appear more than once, such as the cube side marked three times.
int CountTexts(const PictureBox& surface, const QString& text) {
    return DrawingRecord(surface, 1.2f).count(text);
}

// Position is compared exactly, not within a tolerance, so an expected y must already be the
// rounded picture value.
void ExpectTexts(const PictureBox& surface, std::initializer_list<PlacedText> texts) {
    for (const PlacedText& expected : texts) {
        const DrawRecord* item = FindText(surface, expected.text);
        // A failed ASSERT returns from this helper only, so the remaining expected texts in the
        // list are not checked, but the calling test goes on.
        ASSERT_NE(item, nullptr) << expected.text.toStdString();
        EXPECT_EQ(item->from, QPointF(expected.x, expected.y)) << expected.text.toStdString();
        EXPECT_EQ(item->colour, ColourFromNumber(expected.colour)) << expected.text.toStdString();
    }
}

// Where the root sign drawn just before this item ends: the end of its top line, its last stroke.
double EndOfRootSignBefore(const DrawRecord* item) {
    // Precondition: item is not the first record, and the record just before it is the sign's top
    // line; the EXPECT reports any other kind.
    const DrawRecord& topLine = *(item - 1);
    EXPECT_EQ(topLine.kind, DrawKind::Line);
    return topLine.to.x();
}

// Fixture for one Roots window; each test gets a fresh one.
class RootsTest : public WindowTest {
protected:
    // The input form and the calculation form are shared instances, so they are unloaded here to
    // keep one test's dialogs out of the next.
    ~RootsTest() override {
        TheInputForm().unload();
        CalcForm::instance().unload();
        roots.unload();
    }

    // What the contents dispatch does to open a page.
    void openPage(int page) { OpenTopicPage(roots, page); }

    // The user clicks the value button, types into the value dialog and presses OK.
    void enterValue(int index, const QString& typed) { EnterTopicValue(roots, index, typed); }

    // The page picture, where the page's texts, root signs and shapes are drawn.
    const PictureBox& picture() const { return *roots.Picture1(); }
    // The working box, where the check or working lines are drawn; the calculation form copies it.
    const PictureBox& working() const { return *roots.Calcbox(); }

    Roots roots;
};

// Default page: 2.54 gives sqrt(2.54) = 1.5937…, shown to seven figures as 1.593738.
TEST_F(RootsTest, SquareRootsPageDrawsTheDefaultNumberAndItsCheck) {
    openPage(Roots::SquareRootsPage);

    EXPECT_EQ(roots.caption(), "ROOTS:   Square Roots.");
    EXPECT_EQ(roots.SelectButton(0)->text(), "Number");
    EXPECT_EQ(roots.InputLabel(0)->caption(), "2.54");
    EXPECT_TRUE(roots.SelectButton(1)->isHidden());
    // No calculation button on this page, unlike the product page.
    EXPECT_EQ(ToolbarMask[RootsSlot], MaskPrint | MaskCopy | MaskNotes);
    ExpectTexts(picture(), {{"Number ...  2.54", 120, 84, 2},
                            {"Square root =  1.593738", 120, 192, 12},
                            {"N =", 20, 330, 9},
                            {"Example.", 425, 288, 8},
                            {"Equation Editor.", 425, 342, 8},
                            {"Sqr(27)", 425, 366, 8}});
    // The radicand is drawn apart from its label, under the root sign, at y 132 in colour 5.
    const DrawRecord* radicand = FindText(picture(), "2.54");
    ASSERT_NE(radicand, nullptr);
    EXPECT_EQ(radicand->colour, ColourFromNumber(5));
    EXPECT_EQ(radicand->from.y(), 132);

    const DrawRecord* rule = FindText(picture(), QStringLiteral("when N\u00B2 = n"));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->from.y(), 330);
    // The "when N² = n" rule starts 10 units after the end of the root sign drawn just before it,
    // within half a unit.
    EXPECT_NEAR(rule->from.x(), EndOfRootSignBefore(rule) + 10, 0.5);
    EXPECT_TRUE(FindText(picture(), "Example.")->underline);
    EXPECT_FALSE(FindText(picture(), "Sqr(27)")->bold);

    // A rounded root squared back is only near the number (1.59 × 1.59 is 2.5281): the check
    // says so with "≈", where it read "= 2.54".
    ExpectTexts(working(),
                {{"Check.", 10, 25, 9}, {"= 1.59" + Times + "1.59 \u2248 2.54", 10, 50, 9}});
}

TEST_F(RootsTest, SquareRootsPageWorksTheTypedNumber) {
    struct Case {
        QString typed;
        QString number;
        QString root;
        QString check;
    };
    // Each entry gives the typed text, the number as shown, the root with its leading space, and
    // the check in the working.
    const Case cases[] = {
        {"0", "0", " 0", "= 0" + Times + "0 = 0"},
        {"16", "16", " 4", "= 4" + Times + "4 = 16"},
        {"0.25", "0.25", " .5", "= 0.50" + Times + "0.50 = 0.25"},
        {"1000000", "1000000", " 1000", "= 1000" + Times + "1000 = 1000000"},
        // A root of more than seven whole figures keeps them all (it read 3.162278E+07).
        {"999999999999999", "1000000000000000", " 31622777",
         "= 31622776.60" + Times + "31622776.60 \u2248 1000000000000000"},
    };
    openPage(Roots::SquareRootsPage);
    // One page is reused; each entry overwrites the previous value before its texts are looked up.
    for (const Case& entry : cases) {
        enterValue(0, entry.typed);
        SCOPED_TRACE(entry.typed.toStdString());
        EXPECT_NE(FindText(picture(), "Number ...  " + entry.number), nullptr);
        EXPECT_NE(FindText(picture(), "Square root = " + entry.root), nullptr);
        EXPECT_NE(FindText(working(), entry.check), nullptr);
        EXPECT_EQ(IgnoreValueChange, True);
    }
}

// The value dialog refuses a number beyond what the page's single holds, so it never reaches the
// page: the label and the drawing keep the old value.
TEST_F(RootsTest, ANumberBeyondTheSingleRangeKeepsTheOldValue) {
    openPage(Roots::SquareRootsPage);
    enterValue(0, "16");
    messages.clear();
    // "1" and 39 zeros is 1E+39, above the largest value a single-precision float can hold (about
    // 3.4E+38).
    enterValue(0, "1" + QString(39, '0'));

    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Input error.");
    // The dialog stays open after the error, so it is cancelled to leave the page with its old
    // value.
    TheInputForm().Cancel()->click();
    EXPECT_EQ(roots.InputLabel(0)->caption(), "16");
    // An explicit redraw shows the drawing still uses 16, not only the label.
    roots.results();
    EXPECT_NE(FindText(picture(), "Square root =  4"), nullptr);
    EXPECT_EQ(ValueHeading, "Positive Decimal No.");
}

// Defaults a = 5, b = 2.30, c = 9.40: 5 × 2.3 × 9.4 = 108.1, and sqrt(108.1) = 10.397, shown as
// 10.40.
TEST_F(RootsTest, ProductPageDrawsTheRootOfTheProductAndOfEachFactor) {
    openPage(Roots::ProductRootPage);

    EXPECT_EQ(roots.caption(), "ROOTS:   Square Root of a Product.");
    // This page alone adds the calculation button to the mask.
    EXPECT_EQ(ToolbarMask[RootsSlot], MaskPrint | MaskCopy | MaskNotes | MaskCalc);
    const QString names[] = {"Value a", "Value b", "Value c"};
    const QString labels[] = {"5", "2.30", "9.40"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(roots.SelectButton(index)->text(), names[index]);
        EXPECT_EQ(roots.InputLabel(index)->caption(), labels[index]);
    }
    EXPECT_TRUE(roots.SelectButton(3)->isHidden());

    const QString product = "5" + Times + "2.30" + Times + "9.40";
    ExpectTexts(picture(), {{"a = 5", 100, 36, 9},
                            {"= 10.40", 150, 174, 1},
                            {"Example.", 425, 288, 8},
                            {"a = 25 : b = 12 : c = 56", 425, 312, 8},
                            {"Sqr(a)" + Times + "Sqr(b)" + Times + "Sqr(c)", 425, 366, 8}});

    // Each value 100 units after the one before.
    const DrawRecord* a = FindText(picture(), "a = 5");
    const DrawRecord* b = FindText(picture(), "b = 2.30");
    const DrawRecord* c = FindText(picture(), "c = 9.40");
    ASSERT_TRUE(a && b && c);
    // TextEnd is measured with CurrentPicture set to the page picture; the same order is kept in
    // the large-values test.
    CurrentPicture = roots.Picture1();
    EXPECT_EQ(b->from, QPointF(TextEnd(*a) + 100, 36));
    EXPECT_EQ(c->from, QPointF(TextEnd(*b) + 100, 36));
    EXPECT_EQ(b->colour, ColourFromNumber(2));
    EXPECT_EQ(c->colour, ColourFromNumber(12));

    // The product's root, then the root of each factor, each 10 units after the one before.
    const DrawRecord* productRoot = FindText(picture(), product);
    ASSERT_NE(productRoot, nullptr);
    EXPECT_EQ(productRoot->from.y(), 138);
    EXPECT_EQ(productRoot->colour, ColourFromNumber(5));
    // In the record each factor's radicand comes right after its label ("=" before the first, "×"
    // between the others), and that label comes right after the top line of the root sign before
    // it.
    const std::tuple<QString, QString, std::int32_t> factorRoots[] = {
        {"5", "=", 4},
        {"2.30", QStringLiteral("\u00D7"), 2},
        {"9.40", QStringLiteral("\u00D7"), 12}};
    for (const auto& [radicand, label, colour] : factorRoots) {
        SCOPED_TRACE(radicand.toStdString());
        const DrawRecord* item = FindText(picture(), radicand);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->from.y(), 138);
        EXPECT_EQ(item->colour, ColourFromNumber(colour));
        const DrawRecord* labelItem = item - 1;
        EXPECT_EQ(labelItem->text, label);
        // For "5", the "=" starts 10 units after the product's root sign ends.
        EXPECT_NEAR(labelItem->from.x(), EndOfRootSignBefore(labelItem) + 10, 0.5);
    }
    EXPECT_NE(FindText(picture(), "a" + Times + "b" + Times + "c"), nullptr);

    // The check in the working: the root of the product, the root of its value, the result.
    ExpectTexts(working(), {{product, 26, 25, 9}});
    const DrawRecord* value = FindText(working(), "108.10");
    const DrawRecord* result = FindText(working(), "= 10.40");
    ASSERT_TRUE(value && result);
    EXPECT_EQ(value->from.y(), 25);
    EXPECT_EQ(result->from.y(), 25);
    // The result sits on the value's row and starts more than 30 units to its right.
    EXPECT_GT(result->from.x(), value->from.x() + 30);
}

// A typed number loses no typed digit wherever the page writes it, its label included, and a
// worked value under 0.1 that the working computes with keeps three figures.
TEST_F(RootsTest, TypedNumbersAreWrittenAsTypedAndSmallWorkedValuesKeepThreeFigures) {
    struct Case {
        int page;
        QString typed;
        QStringList shown;   // on the picture
        QStringList working; // in the working
    };
    // Each entry opens its page and types into the first value, leaving the others at their
    // defaults.
    const Case cases[] = {
        // The root of the 0.0125 typed (it read 0.013, whose root is 0.1140).
        {Roots::SquareRootsPage,
         "0.0125",
         {"Number ...  0.0125", "0.0125", "Square root =  .1118034"},
         {}},
        {Roots::SquareRootsPage, "0.00002", {}, {"= 0.00447" + Times + "0.00447 \u2248 2E-05"}},
        // An exact root squared back is the number: "=".
        {Roots::SquareRootsPage,
         "2.25",
         {"Square root =  1.5"},
         {"= 1.50" + Times + "1.50 = 2.25"}},
        // The product of the decimals typed: 5.405, rounded half away from zero (the singles'
        // product read 5.40).
        {Roots::ProductRootPage,
         "0.25",
         {"0.25" + Times + "2.30" + Times + "9.40", "= 2.32"},
         {"5.41"}},
        {Roots::ProductRootPage,
         "0.001",
         {"a = 0.001", "0.001" + Times + "2.30" + Times + "9.40", "= 0.15"},
         {"0.0216"}},
        // 0.0001 is not below a ten-thousandth: it keeps its figures, no listing form (it read
        // .0001).
        {Roots::CubeRootsPage,
         "0.0001",
         {"0.0001", "0.0464" + Times + "0.0464" + Times + "0.0464"},
         {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(0, entry.typed);
        for (const QString& text : entry.shown) {
            EXPECT_NE(FindText(picture(), text), nullptr) << text.toStdString();
        }
        for (const QString& text : entry.working) {
            EXPECT_NE(FindText(working(), text), nullptr) << text.toStdString();
        }
        // The cube page's label carries the cm³ suffix, so it cannot equal the bare typed text.
        if (entry.page != Roots::CubeRootsPage) {
            EXPECT_EQ(roots.InputLabel(0)->caption(), entry.typed);
        }
    }
}

// Products and roots of large values are worked from the decimals typed: no figure passes
// through a single, and the product under the root is the exact product of the numbers shown,
// rounded once. The row of values draws closer, and smaller, to stay inside the picture.
TEST_F(RootsTest, LargeValuesAreWorkedFromTheDecimalsTyped) {
    struct Case {
        QString typed; // into a, b and c
        QString product;
        QString root;
    };
    // The same value goes into a, b and c, so the product is the value cubed: 65535³ =
    // 281462092005375.
    const Case cases[] = {
        {"65535", "281462092005375", "= 16776832"}, // the single read 281462100000000
        {"150004.125", "3.3752784451571E+15", "= 58097146.62"},
        {"1000000000000000", "1E+45", "= 3.16227766016838E+22"}, // it read 31622777000000000000000
        // 88888.88 cubed is 702331750891653.443072; the product in double read …654.
        {"88888.885", "702331750891653", "= 26501542.42"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(Roots::ProductRootPage);
        // Every factor is entered, so none of the defaults remains in the product.
        for (int index = 0; index < 3; ++index) {
            enterValue(index, entry.typed);
        }
        EXPECT_NE(FindText(picture(), entry.root), nullptr);
        EXPECT_NE(FindText(working(), entry.product), nullptr);
        EXPECT_NE(FindText(working(), entry.root), nullptr);
        CurrentPicture = roots.Picture1();
        // Every text on the picture must end within the picture's scale width, even for the
        // longest values.
        for (const DrawRecord& text : DrawingRecord(picture(), 1.2f).textItems()) {
            EXPECT_LE(TextEnd(text), roots.Picture1()->scaleWidth()) << text.text.toStdString();
        }
    }
}

// Zero in any one position makes the product, and so its root, zero.
TEST_F(RootsTest, AZeroFactorGivesARootOfZero) {
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // The page is reopened for each position before the zero is entered.
        openPage(Roots::ProductRootPage);
        enterValue(index, "0");
        EXPECT_EQ(roots.InputLabel(index)->caption(), "0");
        EXPECT_NE(FindText(picture(), "= 0"), nullptr);
        EXPECT_NE(FindText(working(), "= 0"), nullptr);
    }
}

TEST_F(RootsTest, ShowCalculationsShowsTheProductPageWorkingOnly) {
    openPage(Roots::ProductRootPage);
    // The calculation button only requests the form; Form_Activate is called directly to fill it.
    ToolbarAction(CalcButton);
    CalcForm& calculations = CalcForm::instance();
    calculations.Form_Activate();
    EXPECT_TRUE(calculations.isVisible());
    EXPECT_EQ(roots.Calcbox()->height(), 148);
    // The form shows a pixel copy of the working box, which is 148 high on this page.
    EXPECT_EQ(calculations.CalcPicture()->pixmap().toImage(), roots.Calcbox()->image());

    // Moving to a page without working hides both the form and its toolbar button.
    openPage(Roots::SquareRootsPage);
    EXPECT_FALSE(calculations.isVisible());
    EXPECT_FALSE(IsToolbarButtonVisible(CalcButton));
}

// Default cube number 2.54 cm³: its cube root 1.3644… gives a side of 1.36cm.
TEST_F(RootsTest, CubeRootsPageDrawsTheCubeAndItsSide) {
    openPage(Roots::CubeRootsPage);

    EXPECT_EQ(roots.caption(), "ROOTS:   Cube Roots.");
    EXPECT_EQ(roots.InputLabel(0)->caption(), "2.54" + Cubed);
    EXPECT_EQ(ToolbarMask[RootsSlot], MaskPrint | MaskCopy | MaskNotes);
    ExpectTexts(picture(), {{"Cube number = 2.54" + Cubed, 280, 18, 9},
                            {"Side = 1.36cm", 280, 42, 12},
                            {"1.36cm", 85, 50, 12},
                            {"Example.", 120, 252, 8},
                            {"= 4", 120, 354, 8},
                            {"Equation Editor.", 535, 318, 8},
                            {"64 ^(1 / 3)", 535, 342, 8}});
    EXPECT_EQ(CountTexts(picture(), "1.36cm"), 3) << "the side marked three times";

    const std::pair<QString, std::int32_t> rootRows[] = {
        {"2.54", 2}, {"1.36" + Times + "1.36" + Times + "1.36", 6}};
    // Row 0 is the cube root of 2.54 at y 132 in colour 2; row 1 is the side multiplied three
    // times at y 192 in colour 6.
    for (int row = 0; row < 2; ++row) {
        const DrawRecord* radicand = FindText(picture(), rootRows[row].first);
        ASSERT_NE(radicand, nullptr) << row;
        EXPECT_EQ(radicand->from.y(), row == 0 ? 132 : 192);
        EXPECT_EQ(radicand->colour, ColourFromNumber(rootRows[row].second));
    }
    // Each "3" text is the index of a cube root sign: two for the rows above, two in the example.
    std::vector<QPointF> degreeMarks;
    for (const DrawRecord& item : picture().record()) {
        if (item.kind == DrawKind::Text && item.text == "3") {
            degreeMarks.push_back(item.from);
        }
    }
    const std::vector<QPointF> expectedMarks = {{311, 122}, {311, 182}, {129, 278}, {130, 314}};
    EXPECT_EQ(degreeMarks, expectedMarks);

    // The front face is square on the picture; the top-left edge recedes a third of the edge.
    const auto front =
        std::find_if(picture().record().begin(), picture().record().end(),
                     [](const DrawRecord& item) { return item.kind == DrawKind::Box; });
    ASSERT_NE(front, picture().record().end());
    EXPECT_EQ(front->from, QPointF(100, 84));
    EXPECT_NEAR(front->to.x(), 200, 1e-3);
    EXPECT_NEAR(front->to.y(), 184, 1e-3);
    // The receding edge must be the very next record, going 100 / 3 ≈ 33.3 right and 33.3 up from
    // the face's corner.
    const DrawRecord& receding = *(front + 1);
    EXPECT_EQ(receding.kind, DrawKind::Line);
    EXPECT_EQ(receding.from, QPointF(100, 84));
    EXPECT_NEAR(receding.to.x(), 100 + 100.0 / 3, 1e-3);
    EXPECT_NEAR(receding.to.y(), 84 - 100.0 / 3, 1e-3) << "at 45 degrees on the picture";
}

TEST_F(RootsTest, CubeRootsPageWorksTheTypedCubeNumber) {
    struct Case {
        QString typed;
        QString side;
        QString sides;
    };
    // 1000000 cm³ has a side of 100cm, written as 1m, while the row of sides stays in centimetres.
    const Case cases[] = {
        {"27", "3cm", "3" + Times + "3" + Times + "3"},
        {"125", "5cm", "5" + Times + "5" + Times + "5"},
        {"1000000", "1m", "100" + Times + "100" + Times + "100"},
        {"0", "0cm", "0" + Times + "0" + Times + "0"},
    };
    openPage(Roots::CubeRootsPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        EXPECT_EQ(ValueHeading, "Cubed.");
        EXPECT_EQ(roots.InputLabel(0)->caption(), entry.typed + Cubed);
        EXPECT_NE(FindText(picture(), "Cube number = " + entry.typed + Cubed), nullptr);
        EXPECT_NE(FindText(picture(), entry.typed), nullptr) << "under the cube root";
        EXPECT_NE(FindText(picture(), entry.sides), nullptr);
        EXPECT_NE(FindText(picture(), "Side = " + entry.side), nullptr);
        // Each side is marked three times on the cube for every entry, not only for the default.
        EXPECT_EQ(CountTexts(picture(), entry.side), 3);
    }
}

// The cube number is written as typed, in its label and on the page, where the volume formatter
// rounds it to two decimals (three below 0.1); the side, a result, stays rounded.
TEST_F(RootsTest, CubeRootsPageWritesTheTypedCubeNumberAsTyped) {
    struct Case {
        QString typed;
        QString side;
    };
    // Cube roots: 0.0125 gives 0.2321… (0.23), 2.675 gives 1.3883… (1.39), and 123.456 gives
    // 4.979… (4.98).
    const Case cases[] = {
        {"0.0125", "0.23cm"},  // it read 0.013cm³
        {"2.675", "1.39cm"},   // it read 2.68cm³
        {"123.456", "4.98cm"}, // it read 123.46cm³
    };
    openPage(Roots::CubeRootsPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        EXPECT_EQ(roots.InputLabel(0)->caption(), entry.typed + Cubed);
        EXPECT_NE(FindText(picture(), "Cube number = " + entry.typed + Cubed), nullptr);
        EXPECT_NE(FindText(picture(), entry.typed), nullptr) << "under the cube root";
        EXPECT_NE(FindText(picture(), "Side = " + entry.side), nullptr);
    }
}

TEST_F(RootsTest, ScaleUpAndDownRedrawThePageWithTheTypedNumber) {
    // Frame and topic sizes are fixed first, so the scale-up starts from a known level and size.
    setFrameHeight(10800);
    TopicWidth = BaseTopicWidth;
    TopicHeight = BaseTopicHeight;
    openPage(Roots::CubeRootsPage);
    enterValue(0, "27");

    // One scale-up reaches enlarge level 2; the text keeps its logical place (280, 42) and its
    // font grows from 10 + 1 to 10 + 2 + 1.
    ToolbarAction(ScaleUpButton);
    ASSERT_EQ(EnlargeLevel, 2);
    const DrawRecord* side = FindText(picture(), "Side = 3cm");
    ASSERT_NE(side, nullptr) << "the redraw takes none of its own captions for a typed value";
    EXPECT_EQ(side->from, QPointF(280, 42));
    EXPECT_EQ(side->fontSize, 10 + 2 + 1);
    EXPECT_EQ(roots.InputLabel(0)->caption(), "27" + Cubed);

    // Scaling back down returns the font to 10 + 1 and still draws the typed 27.
    ToolbarAction(ScaleDownButton);
    side = FindText(picture(), "Side = 3cm");
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->fontSize, 10 + 1);
}

TEST_F(RootsTest, NotesFollowThePage) {
    struct Case {
        int page;
        std::array<QString, 3> paragraphs;
    };
    // Each page's three note paragraphs; the product page leaves the third one empty.
    const Case cases[] = {
        {Roots::SquareRootsPage,
         {"The square of a number is a whole or decimal number n multiplied by itself.",
          "The easiest way to find the square root of a number n is to use your calculator "
          "square root key.",
          "You could also use a process of repeated estimation to find those values which when "
          "multiplied together make the number n."}},
        {Roots::ProductRootPage,
         {"To find the square root of a product or combination of numbers the numbers are first "
          "multiplied together and then the square root of the product is calculated.",
          "Alternatively, find the square root of each individual numbers and then multiply them "
          "as shown.",
          ""}},
        {Roots::CubeRootsPage,
         {QStringLiteral("The cube of a number is a number multiplied by itself three times, i.e. "
                         "9\u00B3 = 9 \u00D7 9 \u00D7 9 = 729. The cube root of 729 is 9."),
          "An alternative way, other than using a scientific calculator, of finding the cube "
          "root from cube number, is to use a process of approximation by repeatedly testing "
          "your value through multiplying to the power of 3, and comparing with the cube number.",
          "First try a reasonably large number, followed by a small number, the result will "
          "indicate which direction you are to go for further approximations to narrow down the "
          "answer."}},
        {3, {"", "", ""}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        // A leftover fourth paragraph is planted to check that the theory button clears it.
        NotesText[4] = "left by another window";
        roots.TheoryButton();
        // Paragraphs are stored in NotesText 1 to 3, hence the shift by one into the array.
        for (int paragraph = 1; paragraph <= 3; ++paragraph) {
            EXPECT_EQ(NotesText[paragraph], entry.paragraphs[paragraph - 1]) << paragraph;
        }
        EXPECT_TRUE(NotesText[4].isEmpty());
    }
}

} // namespace
} // namespace quorinth
