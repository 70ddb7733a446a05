/*
 * Tests the linear equations window. Its four simple pages take n1 and Result from the user and
 * solve for x, while the random pages draw their numbers from the shared random stream.
 * QueueWholes preloads that stream so each drawing's numbers are known in advance, and the
 * fixture's destructor restarts the stream so that numbers queued but not drawn cannot reach the
 * next test. Opening a page, resizing, New Values and results() each redraw a random page and take
 * fresh draws. Checks find texts, lines and fractions in the recorded picture by position or row,
 * and read the notes from the shared NotesText.
 */
#include "topics/algebra_equations/LinearEquations.h"

#include "support/TopicPageTest.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QRegularExpression>
#include <QStringList>

namespace quorinth {
namespace {

// Index into the shared ToolbarMask for this window; both the simple and the random pages must
// leave 7 there.
constexpr int EquationsSlot = 72;
// The random pages stand this far right of their logical x.
constexpr double Offset = 60;
const QString Times = QStringLiteral(" \u00D7 ");

// The next drawings of the random pages take these whole numbers, four a drawing.
void QueueWholes(std::initializer_list<std::int32_t> values) {
    for (const std::int32_t value : values) {
        // Each whole number is queued as its own fraction, one per draw, built by FractionForWhole
        // with 9.
        QueueRandomFractions({FractionForWhole(value, 9)});
    }
}

class LinearEquationsTest : public TopicPageTest<LinearEquations> {
protected:
    // Restarting the stream here keeps numbers queued but never drawn from reaching later tests.
    ~LinearEquationsTest() override { RestartRandomStream(); }

    // The "nK = d" lines of a random page, in order.
    QStringList valueLines() const {
        QStringList lines;
        for (const QString& text : picture().texts()) {
            // Only texts starting n1 to n4 followed by " = " match, so answer lines such as "x =
            // 7" are left out. The order is the order the record holds them in.
            if (QRegularExpression("^n[1-4] = ").match(text).hasMatch()) {
                lines << text;
            }
        }
        return lines;
    }
};

TEST_F(LinearEquationsTest, SimplePagesOfferN1AndResultAndRandomPagesNewValues) {
    for (int page = LinearEquations::ProductPage; page <= LinearEquations::CommonMultiplePage;
         ++page) {
        SCOPED_TRACE(page);
        openPage(page);
        EXPECT_EQ(ToolbarMask[EquationsSlot], 7);
        EXPECT_EQ(window.Trigger(0)->text(), "Equation Editor");
        // ProductPage through QuotientPage are the simple pages with typed values. The pages after
        // them have no values and show two triggers instead.
        if (page <= LinearEquations::QuotientPage) {
            expectOffered({"Number n1", "Result"}, {"5", "2"});
            window.SelectButton(1)->click();
            EXPECT_EQ(ValueHeading, "Integer No.");
            TheInputForm().unload();
        } else {
            expectValuesOffered({}, {});
            EXPECT_TRUE(window.Trigger(0)->isVisible());
            EXPECT_TRUE(window.Trigger(1)->isVisible());
            EXPECT_EQ(window.Trigger(1)->text(), "New Values");
            EXPECT_FALSE(window.Trigger(2)->isVisible());
        }
    }
}

TEST_F(LinearEquationsTest, SimplePagesSolveForXWithTheDefaults) {
    struct Page {
        int page;
        QString caption;
        QString answer;
        double x;
        double y;
    };
    // With the defaults n1 = 5 and Result = 2: 5x = 2 gives 0.40, x + 5 = 2 gives -3, x - 5 = 2
    // gives 7, and x ÷ 5 = 2 gives 10.
    const Page pages[] = {
        {LinearEquations::ProductPage, "LINEAR EQUATIONS:   Simple Linear Equation. n1x",
         "x = 0.40", 140, 155},
        {LinearEquations::SumPage, "LINEAR EQUATIONS:   Simple Linear Equation. x + n1", "x = (-3)",
         140, 130},
        {LinearEquations::DifferencePage, "LINEAR EQUATIONS:   Simple Linear Equation. x - n1",
         "x = 7", 140, 130},
        {LinearEquations::QuotientPage,
         QStringLiteral("LINEAR EQUATIONS:   Simple Linear Equation. x \u00F7 n1"), "x = 10", 150,
         140},
    };
    for (const Page& entry : pages) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_EQ(window.caption(), entry.caption);
        const DrawingRecord record = picture();
        EXPECT_TRUE(record.textAt(entry.answer, entry.x, entry.y));
        // The header: each piece 10 units after the one before it.
        ASSERT_TRUE(record.textAt("If", 50, 15));
        EXPECT_TRUE(record.textAt("n1 = 5", TextEnd(record.text("If")) + 10, 15));
        EXPECT_TRUE(
            record.textAt("determine value of x", TextEnd(record.text("Result = 2")) + 10, 15));
        EXPECT_TRUE(record.textAt("Equation Editor.", 490, 275));
    }
    openPage(LinearEquations::SumPage);
    const DrawingRecord record = picture();
    EXPECT_TRUE(record.textAt("subtract 5 from each side of equals sign.",
                              TextEnd(record.text("x + 5  = 2")) + 10, 55));
    openPage(LinearEquations::DifferencePage);
    EXPECT_TRUE(picture().textAt("x is equal to n1 added to the result.", 20, 285));
}

TEST_F(LinearEquationsTest, NegativeN1IsBracketedAndLastsUntilAPageIsChosen) {
    openPage(LinearEquations::SumPage);
    // A negative n1 is bracketed wherever it is written, and 2 - (-3) makes x = 5.
    enterValue(0, "-3");
    EXPECT_EQ(label(0), "(-3)");
    const DrawingRecord record = picture();
    EXPECT_TRUE(record.has("n1 = (-3)"));
    EXPECT_TRUE(record.textAt("x + (-3) - (-3) = 2 - (-3)", 140, 90));
    EXPECT_TRUE(record.textAt("x = 5", 140, 130));

    // Choosing a page puts n1 back to its default of 5, so the difference page works x = 5 + 2 = 7
    // again.
    openPage(LinearEquations::DifferencePage);
    EXPECT_EQ(label(0), "5");
    EXPECT_TRUE(picture().textAt("x = 7", 140, 130));
}

// A typed value beyond 16 bits is held to the nearest bound with the range message; the answers
// are worked in 32 bits and written from the whole number.
TEST_F(LinearEquationsTest, WholeNumbersBeyondSixteenBitsAreClampedAndAnswersWorkedInFull) {
    // 40000 is clamped to 32767 and -40000 to -32767. The quotient page then works x = 32767 ×
    // (-32767) = -1073676289, far beyond 16 bits.
    openPage(LinearEquations::QuotientPage);
    enterValue(0, "40000");
    enterValue(1, "-40000");
    EXPECT_EQ(RangeMessageTexts(messages),
              (std::vector<QString>{
                  "Your input value is out of range and has been restricted to 32767",
                  "Your input value is out of range and has been restricted to (-32767)"}));
    EXPECT_EQ(label(0), "32767");
    EXPECT_EQ(label(1), "(-32767)");
    EXPECT_TRUE(picture().has("x = (-1073676289)"));

    struct Case {
        int page;
        QString n1;
        QString result;
        QString answer;
    };
    // 300 × 200 = 60000 passes 16 bits, 32767 × 32767 = 1073676289 on the quotient page, 32767 -
    // (-32767) = 65534 on the sum page, and -32767 + (-32767) = -65534 on the difference page. On
    // the product page, 0 ÷ 5 gives 0 and 1 ÷ 16 gives 0.0625.
    const Case cases[] = {
        {LinearEquations::QuotientPage, "300", "200", "x = 60000"},
        {LinearEquations::QuotientPage, "32767", "32767", "x = 1073676289"},
        {LinearEquations::SumPage, "-32767", "32767", "x = 65534"},
        {LinearEquations::DifferencePage, "-32767", "-32767", "x = (-65534)"},
        {LinearEquations::ProductPage, "5", "0", "x = 0"},
        // An answer under a tenth keeps three figures (it read 0.063).
        {LinearEquations::ProductPage, "16", "1", "x = 0.0625"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.answer.toStdString());
        openPage(entry.page);
        enterValue(0, entry.n1);
        enterValue(1, entry.result);
        EXPECT_TRUE(picture().has(entry.answer));
    }
}

// n1 = 0 leaves no step that divides or multiplies by 0: the answer row says that there is no
// solution, or that every x is one where 0x = 0. Opening a page lays the window out, which skips a
// step by design; the drawings skip nothing.
TEST_F(LinearEquationsTest, NOneOfZeroShowsNoStepByZero) {
    struct Case {
        int page;
        QString result;
        QString answer;
        double x;
        double y;
    };
    const Case cases[] = {
        {LinearEquations::QuotientPage, "2",
         QStringLiteral("No solution: x \u00F7 0 is undefined."), 150, 140},
        {LinearEquations::ProductPage, "2", QStringLiteral("No solution: 2 \u00F7 0 is undefined."),
         140, 155},
        {LinearEquations::ProductPage, "0", "Every x is a solution: 0x = 0 for every x.", 140, 155},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.answer.toStdString());
        openPage(entry.page);
        // Result is typed first, so that typing n1 = 0 is the redraw whose recorded skips are
        // checked.
        enterValue(1, entry.result);
        ClearRecordedSkips();
        enterValue(0, "0");
        EXPECT_TRUE(RecordedSkips().empty());
        const DrawingRecord record = picture();
        EXPECT_TRUE(record.textAt(entry.answer, entry.x, entry.y));
        EXPECT_FALSE(record.has("x = 0"));
        for (const QString& text : record.texts()) {
            // Any of these texts would mean some step multiplied, divided or cancelled by 0.
            EXPECT_FALSE(text.contains("by 0") || text.contains(Times + "0") ||
                         text.contains("Cancel 0s") || text.contains("cancel 0s"))
                << text.toStdString();
        }
        // The one fraction with 0 below is the equation itself, x ÷ 0 on the quotient page.
        EXPECT_EQ(bool(record.fraction("x", "0", 55, 10)),
                  entry.page == LinearEquations::QuotientPage);
        for (const DrawRecord& line : record.of(DrawKind::Line)) {
            // A line between rows 80 and 215 would be a working fraction's bar, which n1 = 0 must
            // not draw.
            EXPECT_FALSE(line.from.y() > record.rowY(80) && line.from.y() < record.rowY(215))
                << "a fraction of the working at " << line.from.y();
        }
        expectNoInvalidNumber();
    }
}

// A fraction pasted past the whole-number keys is kept whole, and the label shows the value the
// page works with.
TEST_F(LinearEquationsTest, PastedFractionIsLabelledAsTheWholeNumberKept) {
    struct Case {
        int index;
        QString typed;
        QString kept;
        QString row;
    };
    const Case cases[] = {
        {0, "0.0001", "0", "0x  = 2"},
        {0, "2.5", "2", "2x  = 2"}, // halves go to the even neighbour
        {1, "-7.75", "(-8)", "5x  = (-8)"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(LinearEquations::ProductPage);
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.kept);
        EXPECT_TRUE(picture().has(entry.row));
    }
}

TEST_F(LinearEquationsTest, MovingTermsPageWorksTheDrawnNumbers) {
    // Queued as n1 to n4: 9x + 2 = 5x - 5 becomes 4x = -7, so x = -1.75.
    QueueWholes({9, 2, 5, 5});
    openPage(LinearEquations::MovingTermsPage);
    const DrawingRecord record = picture();
    EXPECT_EQ(valueLines(), QStringList({"n1 = 9", "n2 = 2", "n3 = 5", "n4 = 5"}));
    EXPECT_TRUE(record.textAt("Using random variable values. Find x", 80 + Offset, 10));
    EXPECT_TRUE(record.textAt("9x + 2 = 5x - 5", 140 + Offset, 50));
    // The side notes stand 20 units past the end of the first equation row and keep that x on
    // later rows.
    const double noteX = TextEnd(record.text("9x + 2 = 5x - 5")) + 20;
    EXPECT_TRUE(record.textAt("move 5x to L.H.S, change sign.", noteX, 45));
    EXPECT_TRUE(record.textAt("9x - 5x = (-2) - 5", 140 + Offset, 90));
    EXPECT_TRUE(record.textAt("4x = (-7)", 140 + Offset, 130));
    EXPECT_TRUE(record.textAt("divide -7 by 4", noteX, 131));
    EXPECT_TRUE(record.textAt("x = (-1.75)", 140 + Offset, 170));
    // The dividers ignore the offset.
    for (const DrawRecord& divider : record.of(DrawKind::Line)) {
        // Every line drawn is a divider at x 30, so a single line shifted by Offset would fail
        // here.
        EXPECT_EQ(divider.from.x(), 30);
    }
}

// Passes are drawn until n1 > n3; a generator that never gives it still ends with n1 > n3, the
// last numbers ordered.
TEST_F(LinearEquationsTest, MovingTermsPageAlwaysEndsWithN1AboveN3) {
    // The first pass draws 3 and 9, where n1 is not above n3, so a second pass draws 6, 4, 2, 8
    // and that pass is kept.
    QueueWholes({3, 1, 9, 1, 6, 4, 2, 8});
    openPage(LinearEquations::MovingTermsPage);
    EXPECT_EQ(valueLines(), QStringList({"n1 = 6", "n2 = 4", "n3 = 2", "n4 = 8"}));

    struct Case {
        std::int32_t first;
        std::int32_t third;
        QStringList shown;
    };
    const Case cases[] = {
        {3, 7, {"n1 = 7", "n2 = 1", "n3 = 3", "n4 = 1"}},
        {4, 4, {"n1 = 5", "n2 = 1", "n3 = 4", "n4 = 1"}},
        {9, 9, {"n1 = 9", "n2 = 1", "n3 = 8", "n4 = 1"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.first);
        // Each pass repeats first and third, so no pass gives n1 > n3 unless first is already
        // larger. The last numbers are ordered anyway: 3 and 7 show as 7 and 3, two 4s as 5 and 4,
        // and two 9s as 9 and 8.
        for (int pass = 0; pass < LinearEquations::MaxPasses; ++pass) {
            QueueWholes({entry.first, 1, entry.third, 1});
        }
        // These four would satisfy the rule, so showing them would mean the page drew past
        // MaxPasses passes.
        QueueWholes({2, 2, 1, 1}); // would suit, but lies beyond the last pass
        window.results();
        EXPECT_EQ(valueLines(), entry.shown);
        // The header appears once, so results() replaces the drawing rather than adding a second
        // page to the record.
        EXPECT_EQ(picture().count("Using random variable values. Find x"), 1);
        SeedRandomStream(1); // drops the unused draws
    }
}

TEST_F(LinearEquationsTest, ClearingFractionPageMakesN3FromTheDrawnX) {
    // The drawn 7 becomes x, and n3 is worked from it as 11.67. Multiplying by n2 = 3 gives 35.01,
    // and 35.01 ÷ 5 still shows as 7.
    QueueWholes({2, 3, 8, 7});
    openPage(LinearEquations::ClearingFractionPage);
    const DrawingRecord record = picture();
    EXPECT_EQ(valueLines(), QStringList({"n1 = 2", "n2 = 3", "n3 = 11.67"}));
    EXPECT_TRUE(record.textOnRow("= 11.67", 45, 100 + Offset));
    EXPECT_TRUE(record.has(") = 11.67" + Times + "3"));
    EXPECT_TRUE(record.textAt("6x - x = 5x = 35.01", 100 + Offset, 155));
    EXPECT_TRUE(record.fraction("35.01", "5", 190, 10, 100 + Offset));
    EXPECT_TRUE(record.has("= 7"));

    // n1 = n2 = 1 makes 0 = 0, true for every x: drawn again, at the last n2 becomes 2.
    for (int pass = 0; pass < LinearEquations::MaxPasses; ++pass) {
        // Every pass gives n1 = n2 = 1. The last pass has n2 raised to 2, and its x of 4 gives n3
        // = 2.
        QueueWholes({1, 1, 5, 4});
    }
    window.results();
    EXPECT_EQ(valueLines(), QStringList({"n1 = 1", "n2 = 2", "n3 = 2"}));
    EXPECT_FALSE(picture().has("n3 = 0"));
}

TEST_F(LinearEquationsTest, CommonMultiplePageMultipliesByTheLowestCommonMultiple) {
    // The lowest common multiple of 4 and 6 is 12. 12x ÷ 4 = 3x and 12 × 3 ÷ 6 = 6, so x = 2.
    QueueWholes({4, 3, 6, 1});
    openPage(LinearEquations::CommonMultiplePage);
    const DrawingRecord record = picture();
    EXPECT_EQ(valueLines(), QStringList({"n1 = 4", "n2 = 3", "n3 = 6"}));
    EXPECT_TRUE(record.fraction("12x", "4", 90, 10, 140 + Offset));
    EXPECT_TRUE(record.fraction("12" + Times + "3", "6", 90, 10, 140 + Offset));
    EXPECT_TRUE(record.textAt("3x = 6", 145 + Offset, 130));
    EXPECT_TRUE(record.textAt("Divide 6 by 3", TextEnd(record.text("3x = 6")) + 10, 132));
    EXPECT_TRUE(record.textAt("x = 2", 145 + Offset, 170));
    EXPECT_TRUE(record.text("Check.").underline);
    EXPECT_TRUE(record.fraction("3" + Times + "4", "6", 175, 8, 430 + Offset));

    // The multiple is the product over the greatest whole number up to 1000 dividing both.
    for (std::int32_t n1 = 1; n1 <= 9; ++n1) {
        for (std::int32_t n3 = 1; n3 <= 9; ++n3) {
            int divisor = 1;
            for (int i = 1; i <= 1000; ++i) {
                // This keeps the largest i that divides both. For 4 and 6 it ends at 2, so 4 × 6 ÷
                // 2 = 12 must appear as "12x".
                divisor = n1 % i == 0 && n3 % i == 0 ? i : divisor;
            }
            // n2 and the fourth draw are fixed at 1, since only n1 and n3 decide the multiple.
            QueueWholes({n1, 1, n3, 1});
            window.results();
            EXPECT_TRUE(picture().has(QString::number(n1 * n3 / divisor) + "x")) << n1 << " " << n3;
        }
    }
}

TEST_F(LinearEquationsTest, EveryRedrawOfARandomPageDrawsNewNumbers) {
    QueueWholes({5, 1, 2, 3, 6, 2, 3, 4, 7, 3, 4, 5});
    openPage(LinearEquations::MovingTermsPage);
    EXPECT_EQ(valueLines().first(), "n1 = 5");
    // The resize redraws and takes the next four numbers, and so does New Values on Trigger 1.
    window.Form_Resize();
    EXPECT_EQ(valueLines().first(), "n1 = 6");
    window.Trigger(1)->click();
    EXPECT_EQ(valueLines().first(), "n1 = 7");

    // Once seeded with nothing queued, twenty New Values drawings on each random page check that
    // every drawn value stays between 1 and 9.
    SeedRandomStream(7);
    for (int page = LinearEquations::MovingTermsPage; page <= LinearEquations::CommonMultiplePage;
         ++page) {
        openPage(page);
        for (int drawing = 0; drawing < 20; ++drawing) {
            window.Trigger(1)->click();
            for (const QString& line : valueLines()) {
                // The clearing-fraction page works n3 from x instead of drawing it, so n3 can
                // leave the 1 to 9 range and is not checked there.
                if (!line.startsWith("n3 = ") || page != LinearEquations::ClearingFractionPage) {
                    const int value = line.section(" = ", 1).toInt();
                    EXPECT_TRUE(value >= 1 && value <= 9) << line.toStdString();
                }
            }
        }
    }
}

TEST_F(LinearEquationsTest, NotesFollowThePageGroup) {
    openPage(LinearEquations::DifferencePage);
    window.TheoryButton();
    EXPECT_EQ(NotesText[1], "A linear equation is one whose graph is a straight line.");
    EXPECT_FALSE(NotesText[3].isEmpty());
    EXPECT_TRUE(NotesText[4].isEmpty());

    // This TheoryButton call replaces NotesText, so these lines come from the random pages' notes,
    // not the difference page's.
    openPage(LinearEquations::CommonMultiplePage);
    window.TheoryButton();
    EXPECT_EQ(NotesText[1], "Shown are linear equations using random numbers, including "
                            "multiplication and division.");
    EXPECT_TRUE(NotesText[2].contains("the principle of simplification"));
    EXPECT_TRUE(NotesText[3].isEmpty());
}

} // namespace
} // namespace quorinth
