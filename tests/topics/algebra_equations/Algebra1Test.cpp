/*
 * Tests the Algebra 1 window through the TopicPageTest fixture by showing it or opening a page,
 * typing values, and checking the caption, the offered inputs, the toolbar mask, the drawn picture
 * and working, and the notes. The terms-pages test opens each page on a separate Algebra1Maths
 * window and compares the two windows text for text. NotesText is shared, so each window's notes
 * must be copied before the other window's TheoryButton call replaces them.
 */
#include "topics/algebra_equations/Algebra1.h"

#include "support/TopicPageTest.h"
#include "toolkit/SharedState.h"
#include "toolkit/ToolbarAction.h"
#include "topics/algebra_equations/Algebra1Maths.h"

#include <QStringList>

namespace quorinth {
namespace {

// Index into the shared ToolbarMask for this window; showing the window must leave 15 there.
constexpr int Algebra1Slot = 67;

QStringList Notes() {
    return {NotesText[1], NotesText[2], NotesText[3], NotesText[4]};
}

class Algebra1Test : public TopicPageTest<Algebra1> {};

// Nothing writes the window's page: shown, it draws the formula transformation, whose working
// leaves the cancelled values unstruck and prints nothing to measure them.
TEST_F(Algebra1Test, ShownWindowDrawsTheFormulaTransformationWithoutStrokes) {
    window.show();
    EXPECT_EQ(window.caption(), "ALGEBRA 1:   Formula Transformation.");
    expectOffered({"Side a", "Side b"}, {"9cm", "6cm"});
    EXPECT_EQ(ToolbarMask[Algebra1Slot], 15);
    EXPECT_TRUE(picture().textAt(QStringLiteral("Area c = 54cm\u00B2"), 275, 150));

    const DrawingRecord worked = working();
    EXPECT_TRUE(worked.fraction("54", "6", 30, 8, 10));
    EXPECT_TRUE(worked.fraction("54", "9", 250, 8, 10));
    EXPECT_TRUE(worked.row(300).empty());
    std::vector<DrawRecord> redLines;
    for (const DrawRecord& line : worked.of(DrawKind::Line)) {
        // Colour number 12 picks the red lines. Only the rule between the examples may use it, so
        // any strike-through of a cancelled value would raise the count above one.
        if (line.colour == ColourFromNumber(12)) {
            redLines.push_back(line);
        }
    }
    ASSERT_EQ(redLines.size(), 1u); // the rule between the examples alone
    EXPECT_EQ(redLines[0].from, QPointF(10, 180));
    EXPECT_EQ(window.Calcbox()->height(), 300);
    expectCalculationsShowWorking(Algebra1::FormulaTransformationPage);
}

TEST_F(Algebra1Test, SidesAreHeldToNine) {
    window.show();
    enterValue(0, "12");
    EXPECT_EQ(
        RangeMessageTexts(messages),
        std::vector<QString>{"Your input value is out of range and has been restricted to 9cm"});
    EXPECT_EQ(label(0), "9cm");
}

// The terms pages draw as on the Algebra 1 window, their working 148 high instead of 134.
TEST_F(Algebra1Test, TermsPagesRepeatTheAlgebra1PagesWithAHigherWorking) {
    Algebra1Maths newer;
    for (int page = Algebra1::AdditionPage; page <= Algebra1::SubtractionAdditionPage; ++page) {
        SCOPED_TRACE(page);
        // Adding Algebra1Maths::FormulaTransformationPage maps each Algebra1 page index onto its
        // counterpart page on the other window.
        OpenTopicPage(newer, page + Algebra1Maths::FormulaTransformationPage);
        const QStringList newerPicture = DrawingRecord(*newer.Picture1()).texts();
        const QStringList newerWorking = DrawingRecord(*newer.Calcbox(), 1.0f).texts();
        newer.TheoryButton();
        // This copy must be taken here, before window.TheoryButton below replaces the shared notes
        // with this window's.
        const QStringList newerNotes = Notes();

        openPage(page);
        EXPECT_EQ(window.caption(), newer.caption());
        EXPECT_EQ(picture().texts(), newerPicture);
        EXPECT_EQ(working().texts(), newerWorking);
        EXPECT_EQ(window.Calcbox()->height(), 148);
        window.TheoryButton();
        EXPECT_EQ(Notes(), newerNotes);
    }
    // The one Algebra1Maths window serves every page of the loop, so it is unloaded only once,
    // after the loop.
    newer.unload();
}

TEST_F(Algebra1Test, FormulaPageNotesHaveTwoParagraphs) {
    window.show();
    window.TheoryButton();
    EXPECT_TRUE(NotesText[2].startsWith("Manipulation of the variables is across the equals sign"));
    EXPECT_TRUE(NotesText[3].isEmpty());
    EXPECT_TRUE(NotesText[4].isEmpty());
}

// The shared pages work from the decimals typed here too: 8 × 1.005 + 5 × 2.675 is 21.415.
TEST_F(Algebra1Test, AdditionRoundsAnExactHalfUp) {
    OpenTopicPage(window, Algebra1::AdditionPage);
    enterValue(0, "1.005");
    enterValue(1, "2.675");
    // 8 × 1.005 = 8.04 and 5 × 2.675 = 13.375, which sum to 21.415. Rounding that exact half up
    // gives 21.42, not 21.41.
    EXPECT_TRUE(picture().textAt("= 21.42", 120, 180));
}

} // namespace
} // namespace quorinth
