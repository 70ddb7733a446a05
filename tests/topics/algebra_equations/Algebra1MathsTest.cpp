#include "topics/algebra_equations/Algebra1Maths.h"

#include "platform/MessageBox.h"
#include "support/TopicPageTest.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/ToolbarAction.h"

#include <QStringList>

namespace quorinth {
namespace {

constexpr int Algebra1Slot = 133;
const QString Times = QStringLiteral(" \u00D7 ");

// A text drawn at the logical (x, y) in a colour, size and boldness.
struct PlacedText {
    QString text;
    double x;
    double y;
    std::int32_t colour;
    int size = 10;
    bool bold = true;
};

class Algebra1MathsTest : public TopicPageTest<Algebra1Maths> {
protected:
    static void expectPlaced(const DrawingRecord& record, const std::vector<PlacedText>& texts) {
        for (const PlacedText& expected : texts) {
            SCOPED_TRACE(expected.text.toStdString());
            ASSERT_TRUE(record.textAt(expected.text, expected.x, expected.y));
            const DrawRecord item = record.text(expected.text);
            EXPECT_EQ(item.colour, ColourFromNumber(expected.colour));
            EXPECT_EQ(item.fontSize, expected.size + 1);
            EXPECT_EQ(item.bold, expected.bold);
        }
    }

    // The working's lines at x 10, colour 9, size 8 and plain, 25 apart from y 20.
    void expectWorking(const QStringList& lines) const {
        const DrawingRecord record = working();
        for (int index = 0; index < lines.size(); ++index) {
            SCOPED_TRACE(lines[index].toStdString());
            ASSERT_TRUE(record.textAt(lines[index], 10, 20 + 25 * index));
            const DrawRecord item = record.text(lines[index]);
            EXPECT_EQ(item.colour, ColourFromNumber(9));
            EXPECT_FALSE(item.bold);
        }
    }

    QStringList notes() const { return {NotesText[1], NotesText[2], NotesText[3], NotesText[4]}; }
};

TEST_F(Algebra1MathsTest, EveryPageOffersItsValuesTheEquationEditorAndTheWorking) {
    struct Page {
        QString caption;
        std::vector<QString> buttons;
        std::vector<QString> labels;
    };
    const std::vector<QString> four = {"Variable a", "Variable b", "Variable c", "Variable d"};
    const Page pages[] = {
        {"ALGEBRA 1:   Combining of Like Terms.", {"Variable a"}, {"9"}},
        {"ALGEBRA 1:   Combining of Unlike Terms.", four, {"9", "6", "2", "3"}},
        {"ALGEBRA 1:   Changing the Signs.", four, {"9", "6", "2", "3"}},
        {"ALGEBRA 1:   Formula Transformation.", {"Side a", "Side b"}, {"9cm", "6cm"}},
        {"ALGEBRA 1:   Algebra Addition.", {"Variable a", "Variable b"}, {"9", "6"}},
        {"ALGEBRA 1:   Algebra Subtraction.", {"Variable b"}, {"6"}},
        {"ALGEBRA 1:   Algebra Addition and Subtraction.", {"Variable a"}, {"9"}},
        {"ALGEBRA 1:   Algebra Subtraction and Addition.",
         {"Variable a", "Variable b"},
         {"9", "6"}},
    };
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        openPage(page);
        EXPECT_EQ(window.caption(), pages[page].caption);
        expectOffered(pages[page].buttons, pages[page].labels);
        EXPECT_EQ(ToolbarMask[Algebra1Slot], 15);
        window.SelectButton(0)->click();
        EXPECT_EQ(ValueHeading,
                  page == Algebra1Maths::FormulaTransformationPage ? "Length." : "Decimal No.");
        TheInputForm().unload();
    }
}

TEST_F(Algebra1MathsTest, LikeTermsPageSumsTheGroupsAndWorksTheResultForA) {
    openPage(Algebra1Maths::LikeTermsPage);
    const DrawingRecord record = picture();
    expectPlaced(record, {{"Find the sum of the following.", 20, 10, 12, 8},
                          {"Group variables 6a, 3a, 4a, 7a, 3a, 2a, 5a", 20, 70, 9},
                          {"and -8a -5a, -4a, -1a, -2a", 350, 70, 6},
                          {"Result when a is '9' = 90", 20, 160, 3},
                          {"Variable a = 9", 350, 200, 1},
                          {"Futher simplification is possible i.e. -1a is normally written as -a.",
                           200, 305, 0, 8, false}});
    const DrawRecord heading = record.text("Find the sum of the following.");
    EXPECT_TRUE(record.textAt("6a, -5a, 3a, 4a, -8a, 7a, -4a, 3a, -1a, -2a, 2a, 5a",
                              TextEnd(heading) + 10, 10));
    EXPECT_TRUE(record.text("Examples.").underline);
    // The example the equation editor takes: no stray bracket.
    EXPECT_TRUE(record.textAt("(-8)" + Times + "a + (-5)" + Times + "a + (-4)" + Times +
                                  "a + (-1)" + Times + "a + (-2)" + Times + "a",
                              50, 280));

    expectWorking({"6 + 3 + 4 + 7 + 3 + 2 + 5 = 30", "(-8) + (-5) + (-4) + (-1) + (-2) = -20",
                   "30" + Times + "9 = 270", "(-20)" + Times + "9 = (-180)", "270 + (-180) = 90"});
    EXPECT_EQ(window.Calcbox()->height(), 167);
}

// The last working line writes -20 × a plainly: no brackets of its own, no two decimals. A result
// beyond a single's range reads "too large".
TEST_F(Algebra1MathsTest, LikeTermsPageWorksTheTypedValue) {
    struct Case {
        double typed;
        QString result;
        QString lastLine;
    };
    const Case cases[] = {
        {-3.5, "' = (-35)", "(-105) + (70) = (-35)"},
        {0.33, "' = 3.30", "9.90 + (-6.6) = 3.30"},
        {0, "' = 0", "0 + (0) = 0"},
        {3e38, "' = too large", "too large + (too large) = too large"},
    };
    openPage(Algebra1Maths::LikeTermsPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed);
        storeValue(0, entry.typed);
        const DrawingRecord record = picture();
        ASSERT_EQ(record.row(record.rowY(160)).size(), 1u);
        EXPECT_TRUE(record.row(record.rowY(160))[0].text.endsWith(entry.result));
        EXPECT_TRUE(working().textAt(entry.lastLine, 10, 120));
        expectNoInvalidNumber();
    }
    enterValue(0, "-3.5");
    EXPECT_EQ(label(0), "(-3.5)"); // as the value dialog writes it
    EXPECT_TRUE(picture().textAt("Result when a is '(-3.50)' = (-35)", 20, 160));
    EXPECT_TRUE(picture().has("Variable a = (-3.50)"));
}

TEST_F(Algebra1MathsTest, UnlikeTermsPageWorksEachGroupApart) {
    openPage(Algebra1Maths::UnlikeTermsPage);
    const DrawingRecord record = picture();
    expectPlaced(record, {{"(-3a) + 7a + (-2a) = 2a = 18", 50, 70, 1},
                          {"(-5b) + (-7b) = (-12b) = (-72)", 50, 90, 2},
                          {"9c + 4c + (-5c) + 2c + 5c = 15c = 30", 50, 110, 3},
                          {"4d + 8d = 12d = 36", 50, 130, 4},
                          {"2a + (-12b) + 15c + 12d", 50, 150, 9},
                          {"Variable a = 9", 450, 220, 1},
                          {"Variable d = 3", 450, 280, 1},
                          {"d = 3.2", 20, 280, 8, 8, false}});
    const DrawRecord heading = record.text("Find the sum of the following.");
    EXPECT_TRUE(record.textAt("9c, -5b, 4c, 4d, -5c, 8d, -3a, 7a, -2a, -7b, 2c, 5c",
                              TextEnd(heading) + 20, 10));
    expectWorking({"2" + Times + "9 = 18", "(-12)" + Times + "6 = (-72)", "15" + Times + "2 = 30",
                   "12" + Times + "3 = 36"});
    EXPECT_EQ(window.Calcbox()->height(), 134);

    enterValue(2, "-4.5");
    EXPECT_TRUE(picture().has("9c + 4c + (-5c) + 2c + 5c = 15c = (-67.50)"));
    EXPECT_TRUE(working().has("15" + Times + "(-4.50) = (-67.50)"));
}

TEST_F(Algebra1MathsTest, ChangingSignsPageComparesTheBracketsWithTheirRemoval) {
    openPage(Algebra1Maths::ChangingSignsPage);
    expectPlaced(picture(), {{"a + (b - c + d) = 16", 50, 50, 1},
                             {"a + b - c + d = 16", 50, 75, 4},
                             {"a - (b + c - d) = 4", 50, 130, 5},
                             {"a - b - c + d = 4", 50, 155, 9},
                             {"Variable b = 6", 50, 240, 2},
                             {"a - (b + c - d)   a - b + c - d", 350, 17, 8, 8, false}});
    expectWorking(
        {"9 + (6 - 2 + 3) = 16", "9 + 6 - 2 + 3 = 16", "9 - (6 + 2 - 3) = 4", "9 - 6 - 2 + 3 = 4"});

    // The example values of the page: negatives in brackets, inside the brackets too.
    for (const auto& [index, typed] : {std::pair{0, "5"}, {1, "-2"}, {2, "-7"}, {3, "3"}}) {
        enterValue(index, typed);
    }
    EXPECT_TRUE(picture().has("a + (b - c + d) = 13"));
    EXPECT_TRUE(picture().has("a - b - c + d = 17"));
    expectWorking({"5 + ((-2) - (-7) + 3) = 13", "5 + (-2) - (-7) + 3 = 13",
                   "5 - ((-2) + (-7) - 3) = 17", "5 - (-2) - (-7) + 3 = 17"});
}

TEST_F(Algebra1MathsTest, BracketRulesPanelStandsBesideTheSigns) {
    openPage(Algebra1Maths::ChangingSignsPage);
    const DrawingRecord record = picture();
    expectPlaced(record, {{"A minus sign in front of an open", 320, 265, 0, 8, false},
                          {"the brackets when they are removed.", 320, 295, 0, 8, false},
                          {"a + (b + c) = a + b + c", 550, 250, 0, 8, false},
                          {"a - (b - c) = a - b + c", 550, 295, 0, 8, false}});
    const DrawRecord heading = record.text("Rules for removing brackets.");
    EXPECT_TRUE(heading.bold);
    EXPECT_TRUE(heading.underline);
    EXPECT_EQ(record.of(DrawKind::Line).size(), 3u); // the three dividers
}

TEST_F(Algebra1MathsTest, SidesAreHeldToNine) {
    openPage(Algebra1Maths::FormulaTransformationPage);
    {
        MessageCapture messages;
        enterValue(0, "12");
        EXPECT_EQ(RangeMessageTexts(messages),
                  std::vector<QString>{
                      "Your input value is out of range and has been restricted to 9cm"});
        EXPECT_EQ(label(0), "9cm");
    }
    for (const QString typed : {"9", "2.5", "0"}) {
        MessageCapture messages;
        enterValue(1, typed);
        EXPECT_TRUE(messages.messages().empty()) << typed.toStdString();
    }
    EXPECT_EQ(label(1), "0cm");
}

TEST_F(Algebra1MathsTest, TypedValueLastsThroughRedrawsUntilThePageIsChosenAgain) {
    openPage(Algebra1Maths::LikeTermsPage);
    enterValue(0, "2");
    window.Form_Resize();
    EXPECT_TRUE(picture().has("Result when a is '2' = 20"));
    EXPECT_EQ(printedPictures(), 2); // the page and its working
    EXPECT_TRUE(picture().has("Result when a is '2' = 20"));
    EXPECT_TRUE(working().has("60 + (-40) = 20"));

    openPage(Algebra1Maths::LikeTermsPage);
    EXPECT_EQ(label(0), "9");
    EXPECT_TRUE(picture().has("Result when a is '9' = 90"));
}

TEST_F(Algebra1MathsTest, CalculationsWindowShowsTheWorkingOfThePage) {
    for (const int page : {Algebra1Maths::LikeTermsPage, Algebra1Maths::UnlikeTermsPage,
                           Algebra1Maths::ChangingSignsPage}) {
        expectCalculationsShowWorking(page);
        EXPECT_EQ(CalcInTopic, False);
    }
}

TEST_F(Algebra1MathsTest, NotesFollowThePage) {
    openPage(Algebra1Maths::ChangingSignsPage);
    window.TheoryButton();
    EXPECT_TRUE(NotesText[1].startsWith("The positive and negative sings are frequently changed"));
    EXPECT_EQ(Theory::instance().caption(), "ALGEBRA 1:   Changing the Signs.");

    openPage(Algebra1Maths::FormulaTransformationPage);
    window.TheoryButton();
    EXPECT_FALSE(NotesText[2].isEmpty());
    EXPECT_TRUE(NotesText[3].isEmpty());
    EXPECT_TRUE(NotesText[4].isEmpty());

    openPage(Algebra1Maths::AdditionPage);
    window.TheoryButton();
    const QStringList terms = notes();
    EXPECT_FALSE(terms.contains(QString()));
    for (int page = Algebra1Maths::SubtractionPage; page <= Algebra1Maths::SubtractionAdditionPage;
         ++page) {
        openPage(page);
        window.TheoryButton();
        EXPECT_EQ(notes(), terms) << page;
    }
}

} // namespace
} // namespace quorinth
