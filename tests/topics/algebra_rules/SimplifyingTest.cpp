#include "topics/algebra_rules/Simplifying.h"

#include "frame/Contents.h"
#include "platform/Clipboard.h"
#include "platform/Printer.h"
#include "support/TopicPageTest.h"
#include "toolkit/SharedState.h"
#include "toolkit/ToolbarAction.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace quorinth {
namespace {

constexpr int SimplifyingSlot = 71;
constexpr std::int16_t FirstPageNode = 177;

class SimplifyingTest : public TopicPageTest<Simplifying> {
protected:
    void openFromContents(int page) {
        ASSERT_TRUE(OpenContentsNode(std::int16_t(FirstPageNode + page)));
    }
    void showCalculations() { ToolbarAction(CalcButton); }

    // The working rows in the order drawn: the plain texts that begin "= " or name a factor.
    QStringList workingRows() const {
        QStringList rows;
        for (const DrawRecord& item : picture().textItems()) {
            if (!item.bold && (item.text.startsWith("= ") || item.text.contains(" is a factor"))) {
                rows << item.text;
            }
        }
        return rows;
    }

    // The value row: the bold text starting "= " that stands lowest on the left.
    QString valueRow(int y) const {
        for (const DrawRecord& item : picture().row(picture().rowY(y))) {
            if (item.from.x() <= 150 && item.text.startsWith("= ")) {
                return item.text;
            }
        }
        return {};
    }
};

struct PageDefaults {
    int page;
    QString caption;
    QStringList buttons;
    QStringList labels;
    int valueY;
    QString value;
};

TEST_F(SimplifyingTest, EachPageShowsItsValueRowWithoutTheWorking) {
    const PageDefaults pages[] = {
        {0,
         "Removing Brackets 8a(a + c) + 5c(a - c)",
         {"Variable a", "Variable c"},
         {"5", "3"},
         160,
         "= 350"},
        {1,
         "Removing Brackets 7b(a - b) - 4a(b - a)",
         {"Variable a", "Variable b"},
         {"5", "7"},
         160,
         "= (-138)"},
        {2, "Removing Brackets (3c + 3) \u00D7 (4c - 2)", {"Variable c"}, {"3"}, 230, "= 120"},
        {3, "Factorising 5a - 5b", {"Variable a", "Variable b"}, {"5", "7"}, 130, "= (-10)"},
        {4, "Factorising 3a + 9b", {"Variable a", "Variable b"}, {"5", "7"}, 130, "= 78"},
        {5,
         "Factorising 2a + 4b - 8c",
         {"Variable a", "Variable b", "Variable c"},
         {"5", "7", "3"},
         130,
         "= 14"},
    };
    for (const PageDefaults& expected : pages) {
        SCOPED_TRACE(expected.page);
        openFromContents(expected.page);
        EXPECT_EQ(window.caption(), "SIMPLIFYING:   " + expected.caption);
        expectOffered({expected.buttons.begin(), expected.buttons.end()},
                      {expected.labels.begin(), expected.labels.end()});
        EXPECT_EQ(ToolbarMask[SimplifyingSlot], 15);
        EXPECT_EQ(valueRow(expected.valueY), expected.value);
        EXPECT_TRUE(workingRows().isEmpty());
        EXPECT_TRUE(window.Calcbox()->record().empty());
        window.SelectButton(0)->click();
        EXPECT_EQ(ValueHeading, "Decimal No.");
        TheInputForm().unload();
    }
}

struct PageWorking {
    int page;
    QStringList rows;
};

// "Show calculations." writes the steps out with the values for one drawing; a resize, a new
// value, another page, a printout or a copy then draw without them.
TEST_F(SimplifyingTest, WorkingRowsShowForOneDrawing) {
    const PageWorking pages[] = {
        {0,
         {"= 8 \u00D7 5 \u00D7 (5 + 3) + 5 \u00D7 3 \u00D7 (5 - 3)",
          "= 8 \u00D7 5 \u00D7 5 + 8 \u00D7 5 \u00D7 3 + 5 \u00D7 3 \u00D7 5 - 5 \u00D7 3 \u00D7 3",
          "= 8 \u00D7 5 \u00D7 5 + 13 \u00D7 3 \u00D7 5 - 5 \u00D7 3 \u00D7 3"}},
        {1,
         {"= 7 \u00D7 7 \u00D7 (5 - 7) - 4 \u00D7 5 \u00D7 (7 - 5)",
          "= 7 \u00D7 7 \u00D7 5 - 7 \u00D7 7 \u00D7 7 - 4 \u00D7 5 \u00D7 7 + 4 \u00D7 5 \u00D7 5",
          "= 3 \u00D7 5 \u00D7 7 - 7 \u00D7 7 \u00D7 7 + 4 \u00D7 5 \u00D7 5"}},
        {2,
         {"= (3 \u00D7 3 + 3) \u00D7 (4 \u00D7 3 - 2)",
          "= (3 \u00D7 3 \u00D7 4 \u00D7 3) - (3 \u00D7 3 \u00D7 2) + (4 \u00D7 3 \u00D7 3) - (3 "
          "\u00D7 2)",
          "= 12 \u00D7 3 \u00D7 3 - (3 \u00D7 3 \u00D7 2) + (4 \u00D7 3 \u00D7 3) - 6",
          "= 12 \u00D7 3 \u00D7 3 - 6 \u00D7 3 + 12 \u00D7 3 - 6",
          "= 12 \u00D7 3 \u00D7 3 + 6 \u00D7 3 - 6"}},
        {3, {"= (5 \u00D7 5) - (5 \u00D7 7)", "= 5 \u00D7 (5 - 7)"}},
        {4,
         {"= 3 \u00D7 5 + 9 \u00D7 7", "= 3 \u00D7 (5 + 3 \u00D7 7)",
          "3 is a factor of both 3 and 9."}},
        {5,
         {"= 2 \u00D7 5 + 4 \u00D7 7 - 8 \u00D7 3", "= 2 \u00D7 (5 + 2 \u00D7 7 - 4 \u00D7 3)",
          "2 is a factor of 2, 4 and 8."}},
    };
    for (const PageWorking& expected : pages) {
        SCOPED_TRACE(expected.page);
        openFromContents(expected.page);
        showCalculations();
        EXPECT_EQ(CalcInTopic, False);
        EXPECT_EQ(workingRows(), expected.rows);
        window.Form_Resize();
        EXPECT_TRUE(workingRows().isEmpty());
    }
    EXPECT_TRUE(picture().has("= 2(a + 2b - 4c)"));

    const std::vector<std::function<void()>> laterDrawings = {
        [this] { enterValue(0, "6"); },
        [this] { openFromContents(Simplifying::Factorising1Page); },
        [] {
            PrinterCapture printer;
            ToolbarAction(PrintButton);
        },
        [] {
            ClipboardCapture clipboard;
            ToolbarAction(CopyButton);
        },
    };
    for (const auto& drawAgain : laterDrawings) {
        showCalculations();
        ASSERT_FALSE(workingRows().isEmpty());
        drawAgain();
        EXPECT_TRUE(workingRows().isEmpty());
    }
}

TEST_F(SimplifyingTest, FlagLeftSetByAnotherWindowShowsTheWorkingOnce) {
    openFromContents(Simplifying::Factorising2Page);
    CalcInTopic = True;
    window.Form_Resize();
    EXPECT_TRUE(workingRows().contains("3 is a factor of both 3 and 9."));
    EXPECT_EQ(CalcInTopic, False);
    window.Form_Resize();
    EXPECT_TRUE(workingRows().isEmpty());
}

// Each value is shown in one text wherever the page shows it; the value row uses the value
// itself.
TEST_F(SimplifyingTest, ShownTextsStandForTheValuesInTheWorking) {
    openFromContents(Simplifying::Brackets1Page);
    enterValue(0, "2.5");
    EXPECT_TRUE(picture().textAt("a = 2.50", 150, 15));
    // 8 × 6.25 + 13 × 7.5 - 45 = 102.5
    EXPECT_EQ(valueRow(160), "= 102.50");
    showCalculations();
    EXPECT_EQ(workingRows().value(0),
              "= 8 \u00D7 2.50 \u00D7 (2.50 + 3) + 5 \u00D7 3 \u00D7 (2.50 - 3)");

    enterValue(0, "-4");
    EXPECT_EQ(label(0), "(-4)");
    EXPECT_TRUE(picture().textAt("a = (-4)", 150, 15));
    // 128 - 156 - 45
    EXPECT_EQ(valueRow(160), "= (-73)");
}

// a' is the shown text of a read back: a negative a is that negative number.
TEST_F(SimplifyingTest, NegativeValueIsReadBackAsItself) {
    openFromContents(Simplifying::Brackets1Page);
    enterValue(0, "-5");
    showCalculations();
    EXPECT_EQ(workingRows(),
              QStringList({"= 8 \u00D7 (-5) \u00D7 ((-5) + 3) + 5 \u00D7 3 \u00D7 ((-5) - 3)",
                           "= 8 \u00D7 (-5) \u00D7 (-5) + 8 \u00D7 (-5) \u00D7 3 + 5 \u00D7 3 "
                           "\u00D7 (-5) - 5 \u00D7 3 \u00D7 3",
                           "= 8 \u00D7 (-5) \u00D7 (-5) + 13 \u00D7 3 \u00D7 (-5) - 5 \u00D7 3 "
                           "\u00D7 3"}));
}

TEST_F(SimplifyingTest, ValuesAreSharedByThePagesUntilTheWindowIsClosed) {
    openFromContents(Simplifying::Brackets1Page);
    enterValue(0, "2");
    openFromContents(Simplifying::Factorising1Page);
    EXPECT_EQ(label(0), "2");
    EXPECT_EQ(valueRow(130), "= (-25)");
    openFromContents(Simplifying::Brackets3Page);
    enterValue(0, "1");
    openFromContents(Simplifying::Factorising3Page);
    EXPECT_EQ(label(2), "1");
    window.unload();
    openFromContents(Simplifying::Factorising3Page);
    expectOffered({"Variable a", "Variable b", "Variable c"}, {"5", "7", "3"});
}

TEST_F(SimplifyingTest, ZeroValuesDrawEveryRow) {
    openFromContents(Simplifying::Factorising3Page);
    for (int index = 0; index < 3; ++index) {
        enterValue(index, "0");
    }
    showCalculations();
    EXPECT_EQ(valueRow(130), "= 0");
    EXPECT_EQ(workingRows().size(), 3);
    EXPECT_TRUE(picture().has("= 2(a + 2b - 4c)"));
}

// Pages 0 and 1 print the rules for removing brackets; page 2 points back to them.
TEST_F(SimplifyingTest, RulesForRemovingBracketsOrAPointerToThem) {
    for (const int page : {0, 1}) {
        SCOPED_TRACE(page);
        openFromContents(page);
        EXPECT_TRUE(picture().textAt("Rules for removing brackets.", 320, 160));
        EXPECT_TRUE(picture().textAt("a - (b - c) = a - b + c", 550, 205));
        EXPECT_FALSE(picture().has("See previous topic 'rules for removing brackets'"));
    }
    openFromContents(Simplifying::Brackets3Page);
    EXPECT_FALSE(picture().has("Rules for removing brackets."));
    EXPECT_TRUE(picture().textAt("See previous topic 'rules for removing brackets'", 250, 240));
    std::vector<double> dividers;
    for (const DrawRecord& line : picture().of(DrawKind::Line)) {
        if (line.from.y() == line.to.y() && line.from.x() == 30) {
            dividers.push_back(line.from.y() / DrawingRecord::DefaultStretch);
        }
    }
    ASSERT_EQ(dividers.size(), 2u);
    EXPECT_NEAR(dividers[1], 255, 0.01);
}

TEST_F(SimplifyingTest, NotesNameThePageAndFollowIt) {
    openFromContents(Simplifying::Brackets2Page);
    window.TheoryButton();
    EXPECT_EQ(NotesText[1], "Brackets can be removed by multiplying out the values within.");
    EXPECT_FALSE(NotesText[4].isEmpty());
    openFromContents(Simplifying::Factorising2Page);
    window.TheoryButton();
    EXPECT_EQ(NotesText[2],
              "Input some integer numbers for each example and follow the procedure through.");
    EXPECT_TRUE(NotesText[3].isEmpty());
    EXPECT_TRUE(NotesText[4].isEmpty());
}

// A typed value is written as typed in its label, its value line and every working row that
// uses it, a' included (-0.001234 read "(-0.001)", 51.723 "51.72").
TEST_F(SimplifyingTest, TypedValuesAreWrittenAsTypedInTheWorking) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QString valueLine;
        QString firstRows;
    };
    const QString x = QStringLiteral(" \u00D7 ");
    const QString a = "(-0.001234)";
    // The pages share a: the second case works with the a typed in the first.
    const Case cases[] = {
        {Simplifying::Brackets1Page, 0, "-0.001234", a, "a = " + a,
         "= 8" + x + a + x + a + " + 8" + x + a + x + "3 + 5" + x + "3" + x + a + " - 5" + x + "3" +
             x + "3"},
        {Simplifying::Factorising1Page, 1, "51.723", "51.723", "b = 51.723",
         "= (5" + x + a + ") - (5" + x + "51.723)"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openFromContents(entry.page);
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.label);
        EXPECT_TRUE(picture().has(entry.valueLine));
        showCalculations();
        EXPECT_TRUE(workingRows().contains(entry.firstRows))
            << workingRows().join(" | ").toStdString();
    }
    // Another page sets up its values from the ones kept: the labels show them as typed.
    openFromContents(Simplifying::Factorising3Page);
    expectValuesOffered({"Variable a", "Variable b", "Variable c"}, {a, "51.723", "3"});
}

// Long values keep the removed brackets' working inside the picture and clear of every other
// text: a row is drawn smaller, or goes on to a further line at a sign between its terms. Short
// values keep each row on one line in the usual size.
TEST_F(SimplifyingTest, LongValuesKeepTheWorkingInsideThePicture) {
    struct Case {
        QString typed;
        int workingLines; // the rows' lines over both pages
        bool smaller;
    };
    const Case cases[] = {
        {"4", 6, false},         {"-51.723", 6, true},       {"12345", 6, false},
        {"-1234.5678", 6, true}, {"-0.0012345678", 8, true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        int workingLines = 0;
        bool smaller = false;
        for (const int page : {Simplifying::Brackets1Page, Simplifying::Brackets2Page}) {
            openFromContents(page);
            enterValue(0, entry.typed);
            enterValue(1, entry.typed);
            showCalculations();
            const std::vector<DrawRecord> texts = picture().textItems();
            for (const DrawRecord& text : texts) {
                EXPECT_LE(TextEnd(text), window.Picture1()->scaleWidth())
                    << text.text.toStdString();
                // The working: plain texts right of the rows' headings, above the value row.
                if (text.bold || text.from.x() < 180 || text.from.y() >= picture().rowY(160)) {
                    continue;
                }
                ++workingLines;
                const bool followsOn = !text.text.startsWith("= ");
                EXPECT_TRUE(!followsOn || text.text.startsWith("+ ") || text.text.startsWith("- "))
                    << text.text.toStdString();
                smaller = smaller || text.fontSize < 8 + EnlargeLevel + 1;
                for (const DrawRecord& other : texts) {
                    if (&other != &text) {
                        EXPECT_TRUE(ItemsApart(text, other));
                    }
                }
            }
        }
        EXPECT_EQ(workingLines, entry.workingLines);
        EXPECT_EQ(smaller, entry.smaller);
    }
}

// The value row works from the decimals typed, a half rounded away from zero: 5 × 0.45 - 5 ×
// 0.125 is 1.625 (1.62499994 in single precision, which read 1.62).
TEST_F(SimplifyingTest, ValueRowRoundsAnExactHalfUp) {
    openFromContents(3);
    enterValue(0, "0.45");
    enterValue(1, "0.125");
    EXPECT_EQ(valueRow(130), "= 1.63");
}

// The value row of values far apart is worked exactly and rounded once to fifteen figures: in
// double 8a² is off by more than 13ac's share of the last figure, and the row read ...04E+30.
TEST_F(SimplifyingTest, ValueRowOfTheLargestValueIsRightToItsLastFigure) {
    openFromContents(0);
    enterValue(0, "999999999999999");
    enterValue(1, "2.675");
    EXPECT_EQ(valueRow(160), "= 8.00000000000003E+30");
}

} // namespace
} // namespace quorinth
