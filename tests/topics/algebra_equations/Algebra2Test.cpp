#include "topics/algebra_equations/Algebra2.h"

#include "frame/Contents.h"
#include "platform/Clipboard.h"
#include "support/TopicPageTest.h"
#include "toolkit/SharedState.h"
#include "toolkit/ToolbarAction.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

constexpr int Algebra2Slot = 68;
constexpr std::int16_t FirstPageNode = 159;
const QString Times = QStringLiteral(" \u00D7 ");

// Values the user types: (value index, text).
using TypedValues = std::vector<std::pair<int, QString>>;

class Algebra2Test : public TopicPageTest<Algebra2> {
protected:
    void openFromContents(int page) {
        ASSERT_TRUE(OpenContentsNode(std::int16_t(FirstPageNode + page)));
    }

    void openWith(int page, const TypedValues& typed) {
        openFromContents(page);
        for (const auto& [index, text] : typed) {
            enterValue(index, text);
        }
    }

    // The x of the first text reading so in the record, or -1.
    static double xOf(const DrawingRecord& record, const QString& text) {
        const DrawRecord* item = record.find(text);
        return item ? item->from.x() : -1;
    }
};

TEST_F(Algebra2Test, EveryPageOffersItsValuesAndTheWorking) {
    struct Page {
        QString caption;
        std::vector<QString> buttons;
        std::vector<QString> labels;
    };
    const Page pages[] = {
        {"Algebra Multiplication.", {"Variable a", "Variable b", "Variable c"}, {"2", "4", "6"}},
        {"Algebra Division.", {"Variable a", "Variable b", "Variable c"}, {"2", "4", "6"}},
        {"Algebra Multiplication and Division.",
         {"Variable a", "Variable b", "Variable c"},
         {"2", "4", "6"}},
        {"Further Algebra Division.", {"Variable a", "Variable b"}, {"2", "4"}},
    };
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        openFromContents(page);
        EXPECT_EQ(window.caption(), "ALGEBRA 2:   " + pages[page].caption);
        expectOffered(pages[page].buttons, pages[page].labels);
        EXPECT_EQ(ToolbarMask[Algebra2Slot], 15);
        window.SelectButton(1)->click();
        EXPECT_EQ(ValueHeading, "Decimal No.");
        TheInputForm().unload();
        expectCalculationsShowWorking(page);
    }
}

TEST_F(Algebra2Test, MultiplicationWorksTheProductWithTheValues) {
    openFromContents(Algebra2::MultiplicationPage);
    EXPECT_TRUE(picture().textAt("= (-3072)", 100, 180));
    EXPECT_TRUE(picture().textAt("= (8" + Times + "a)" + Times + "(4" + Times + "b)" + Times +
                                     "(-2" + Times + "c)",
                                 100, 90));
    const QStringList lines = {
        "= (8" + Times + "2)" + Times + "(4" + Times + "4)" + Times + "(-2" + Times + "6)",
        "= -(8" + Times + "4" + Times + "2)" + Times + "2" + Times + "4" + Times + "6",
        "= -64" + Times + "2" + Times + "4" + Times + "6", "= (-3072)"};
    for (int index = 0; index < lines.size(); ++index) {
        EXPECT_TRUE(working().textAt(lines[index], 10, 25 + 25 * index));
    }

    enterValue(0, "-2");
    EXPECT_TRUE(working().has("= (8" + Times + "(-2))" + Times + "(4" + Times + "4)" + Times +
                              "(-2" + Times + "6)"));
    EXPECT_TRUE(picture().has("= 3072"));
    EXPECT_TRUE(working().has("= 3072"));
    EXPECT_TRUE(picture().textAt("Variable a = (-2)", 400, 220));
}

// The lines to type into the equation editor are the steps whole, minus signs and opening
// brackets included, so the editor works out the page's own product.
TEST_F(Algebra2Test, MultiplicationEditorLinesAreTheWholeSteps) {
    openFromContents(Algebra2::MultiplicationPage);
    const std::pair<int, QString> rows[] = {
        {240, "(8" + Times + "a)" + Times + "(4" + Times + "b)" + Times + "(-2" + Times + "c)"},
        {255, "-(8" + Times + "4" + Times + "2)" + Times + "a" + Times + "b" + Times + "c"},
        {270, "-64" + Times + "a" + Times + "b" + Times + "c"},
    };
    for (const auto& [y, line] : rows) {
        EXPECT_TRUE(picture().textAt(line, 150, y));
    }
}

// A product beyond a single reads "too large" on both pictures, never "Infinity".
TEST_F(Algebra2Test, ProductBeyondASingleReadsTooLarge) {
    openWith(Algebra2::MultiplicationPage,
             {{0, "10000000000000"}, {1, "10000000000000"}, {2, "10000000000000"}});
    EXPECT_TRUE(picture().has("= too large"));
    EXPECT_TRUE(working().has("= too large"));
    expectNoInvalidNumber();
}

TEST_F(Algebra2Test, DivisionCancelsDownToTwoAB) {
    openFromContents(Algebra2::DivisionPage);
    EXPECT_TRUE(picture().textAt("= 16", 120, 210));
    EXPECT_TRUE(picture().fraction("2a\u00B2b\u00B2c", "abc", 60, 10, 130));
    EXPECT_TRUE(working().fraction("2" + Times + "(2" + Times + "2)" + Times + "(4" + Times + "4)" +
                                       Times + "6",
                                   "2" + Times + "4" + Times + "6", 25, 8, 10));
    EXPECT_TRUE(working().textAt("= 2" + Times + "2" + Times + "4", 10, 50));
    EXPECT_TRUE(working().textAt("= 16", 10, 75));
}

struct ShownReadBack {
    TypedValues typed;
    QString picture;
    QString working;
};

// The working's last line is worked from the values as they are shown, a bracketed negative
// read as that negative number.
TEST_F(Algebra2Test, DivisionWorkingMultipliesTheShownValues) {
    const ShownReadBack cases[] = {
        // 0.333 is shown as typed, so the working agrees with the page (it worked 0.33 to 0.99).
        {{{0, "1.5"}, {1, "0.333"}}, "= 1", "= 1"},
        {{{0, "-2"}, {1, "4"}}, "= (-16)", "= (-16)"},
    };
    for (const ShownReadBack& entry : cases) {
        SCOPED_TRACE(entry.picture.toStdString());
        openWith(Algebra2::DivisionPage, entry.typed);
        EXPECT_TRUE(picture().textAt(entry.picture, 120, 210));
        EXPECT_TRUE(working().textAt(entry.working, 10, 75));
    }
}

TEST_F(Algebra2Test, ProductOfFractionsDependsOnAAlone) {
    openFromContents(Algebra2::MultiplicationDivisionPage);
    EXPECT_TRUE(picture().has("= 3.60"));
    EXPECT_TRUE(working().has("= 3.60"));
    EXPECT_TRUE(picture().fraction("9" + Times + "a\u00B2", "10", 175, 10));

    enterValue(0, "-2");
    EXPECT_TRUE(working().fraction("9" + Times + "(-2)\u00B2", "10", 95, 8, 10));
    EXPECT_TRUE(working().has("= 3.60"));

    enterValue(1, "7");
    enterValue(2, "-1");
    EXPECT_TRUE(picture().textAt("Variable c = (-1)", 400, 260));
    EXPECT_TRUE(
        working().fraction("3" + Times + "(-2)" + Times + "7", "4" + Times + "(-1)", 25, 8, 10));
    EXPECT_TRUE(picture().has("= 3.60"));
    EXPECT_TRUE(working().has("= 3.60"));
}

struct QuotientCase {
    TypedValues typed;
    QString result;
    int workingRows = 1; // the rows of the working that end with the result
};

TEST_F(Algebra2Test, QuotientOfFractionsAndItsZeroDivisor) {
    const QuotientCase cases[] = {
        {{}, "= 0.11"},
        // Three figures under a tenth (it read 0.056).
        {{{0, "8"}, {1, "2"}}, "= 0.0556"},
        {{{0, "-2"}, {1, "4"}}, "= (-0.11)"},
        // A single's seven figures, rounded from the exact quotient (it read 2.962882E-06).
        {{{1, "150004.125"}}, "= 2.962881E-06"},
        // With a or b 0 every row divides by 0: each says the quotient is undefined.
        {{{0, "0"}}, "= undefined", 4},
        {{{1, "0"}}, "= undefined", 4},
    };
    for (const QuotientCase& entry : cases) {
        SCOPED_TRACE(entry.result.toStdString());
        openWith(Algebra2::FurtherDivisionPage, entry.typed);
        EXPECT_EQ(picture().texts().filter(QRegularExpression("^= ")), QStringList{entry.result});
        EXPECT_EQ(working().texts().filter(QRegularExpression("^= ")),
                  QStringList(entry.workingRows, entry.result));
        // The rest of the page and of the working is drawn.
        EXPECT_TRUE(picture().fraction("4", "2", 210, 10, 120));
        EXPECT_TRUE(working().fraction("4", "2", 130, 8, 10));
        expectNoInvalidNumber();
    }
}

// With a, b or c 0 a divisor of the example is 0: it has no value and nothing cancels. The result
// reads "undefined" on the picture, and the working ends with the example's first row so.
TEST_F(Algebra2Test, ExampleWithADivisorOfZeroIsUndefined) {
    const struct {
        int page;
        TypedValues typed;
        int resultY;
    } cases[] = {
        {Algebra2::DivisionPage, {{2, "0"}}, 210},
        {Algebra2::DivisionPage, {{0, "0"}, {1, "0"}, {2, "0"}}, 210},
        {Algebra2::MultiplicationDivisionPage, {{1, "0"}}, 175},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.page);
        openWith(entry.page, entry.typed);
        EXPECT_TRUE(picture().textOnRow("= undefined", entry.resultY));
        EXPECT_EQ(working().texts().filter(QRegularExpression("^= ")), QStringList{"= undefined"});
        EXPECT_TRUE(working().textOnRow("= undefined", 25)) << "on the example's row";
    }
}

// The working's rows follow the widths of the value texts; the lesson's rows hold no values and
// stand still.
TEST_F(Algebra2Test, WorkingRowsWidenWithTheValueTexts) {
    openFromContents(Algebra2::MultiplicationDivisionPage);
    const double lessonX = xOf(picture(), "6" + Times + "a");
    const double workingX = xOf(working(), "6" + Times + "2");
    const double resultX = xOf(working(), "= 3.60");
    enterValue(0, "12.75");
    EXPECT_EQ(xOf(picture(), "6" + Times + "a"), lessonX);
    EXPECT_GT(xOf(working(), "6" + Times + "12.75"), workingX);
    EXPECT_GT(xOf(working(), "= 146.31"), resultX);
}

// A typed value lasts through redraws but not through opening a page from the contents.
TEST_F(Algebra2Test, TypedValueLastsUntilAPageIsOpened) {
    openFromContents(Algebra2::DivisionPage);
    enterValue(2, "9");
    window.Form_Resize();
    EXPECT_TRUE(picture().has("Variable c = 9"));
    EXPECT_EQ(printedPictures(), 2); // the page and its working
    EXPECT_TRUE(picture().has("Variable c = 9"));
    EXPECT_EQ(label(2), "9");

    openFromContents(Algebra2::FurtherDivisionPage);
    EXPECT_FALSE(window.InputLabel(2)->isVisible());
    EXPECT_FALSE(picture().has("Variable c = 9"));
    EXPECT_FALSE(picture().has("Variable c = 6"));
    openFromContents(Algebra2::DivisionPage);
    EXPECT_EQ(label(2), "6");
}

TEST_F(Algebra2Test, CopyTakesThePicture) {
    openFromContents(Algebra2::MultiplicationPage);
    ClipboardCapture clipboard;
    ToolbarAction(CopyButton);
    EXPECT_FALSE(clipboard.image().isNull());
    EXPECT_TRUE(picture().has("= (-3072)"));
}

TEST_F(Algebra2Test, NotesFollowThePage) {
    openFromContents(Algebra2::DivisionPage);
    window.TheoryButton();
    EXPECT_EQ(NotesText[1],
              "This is an example of variables squared, combined with algebraic division.");
    EXPECT_TRUE(NotesText[2].endsWith("Leaving the coefficient, 2 times a times b."));
    EXPECT_TRUE(NotesText[4].isEmpty());
    openFromContents(Algebra2::FurtherDivisionPage);
    window.TheoryButton();
    EXPECT_TRUE(NotesText[2].endsWith(
        QStringLiteral("across the division sign.          (a \u00B2 \u00F7 a = a)")));
    EXPECT_TRUE(NotesText[4].endsWith("not the actual values as with a calculator."));
}

// A typed value is written as typed in its label, its value line and the working rows that use
// it (-0.001234 read "(-0.001)", 51.723 "51.72"); the results keep the page's format.
TEST_F(Algebra2Test, TypedValuesAreWrittenAsTypedInTheWorking) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QString valueLine;
        QString working;
    };
    const Case cases[] = {
        {Algebra2::MultiplicationPage, 2, "-0.001234", "(-0.001234)", "Variable c = (-0.001234)",
         "= (8" + Times + "2)" + Times + "(4" + Times + "4)" + Times + "(-2" + Times +
             "(-0.001234))"},
        {Algebra2::DivisionPage, 1, "51.723", "51.723", "Variable b = 51.723",
         "= 2" + Times + "2" + Times + "51.723"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openWith(entry.page, {{entry.index, entry.typed}});
        EXPECT_EQ(window.pages()[entry.page].values[entry.index].text(), entry.label);
        EXPECT_TRUE(picture().has(entry.valueLine));
        EXPECT_TRUE(working().has(entry.working)) << working().texts().join(" | ").toStdString();
    }
    // The product 2 × 2 × 51.723 worked from the value as typed.
    EXPECT_TRUE(working().textAt("= 206.89", 10, 75));
}

// The picture and the working work 2ab from the same decimals, a half rounded away from zero:
// 2 × 0.9 × 2.675 is 4.815 (the picture read 4.81 from single precision, the working 4.82).
TEST_F(Algebra2Test, DivisionRoundsAnExactHalfUpInPictureAndWorking) {
    openWith(Algebra2::DivisionPage, {{0, "0.9"}, {1, "2.675"}});
    EXPECT_TRUE(picture().textAt("= 4.82", 120, 210));
    EXPECT_TRUE(working().textAt("= 4.82", 10, 75));
}

} // namespace
} // namespace quorinth
