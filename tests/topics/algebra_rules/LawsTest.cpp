#include "topics/algebra_rules/Laws.h"

#include "platform/Printer.h"
#include "support/TopicPageTest.h"
#include "toolkit/SharedState.h"
#include "toolkit/ToolbarAction.h"

#include <QStringList>

namespace quorinth {
namespace {

constexpr int LawsSlot = 65;
const QString Times = QStringLiteral(" \u00D7 ");
const QString Divided = QStringLiteral(" \u00F7 ");

// A worked row and the result it shows, as written (the record holds a text without its trailing
// blank).
struct WorkedRow {
    QString text;
    QString result;
};

class LawsTest : public TopicPageTest<Laws> {
protected:
    // The result each row shows: the text drawn right after it (after the expansion on the
    // distributive page, while it shows).
    void expectResults(const std::vector<WorkedRow>& rows, int skip = 0) const {
        const DrawingRecord record = picture();
        for (const WorkedRow& row : rows) {
            SCOPED_TRACE(row.text.toStdString());
            ASSERT_TRUE(record.has(row.text.trimmed()));
            const std::vector<QString> after = record.textsAfter(row.text.trimmed(), skip + 1);
            ASSERT_EQ(int(after.size()), skip + 1);
            EXPECT_EQ(after.back(), row.result.trimmed());
        }
    }

    void showCalculations() { ToolbarAction(CalcButton); }

    QStringList notes() const { return {NotesText[1], NotesText[2], NotesText[3], NotesText[4]}; }
};

// The defaults' rows on every page, their results without and with the working.
struct PageRows {
    int page;
    QString caption;
    std::vector<WorkedRow> worked;
};

const std::vector<PageRows>& DefaultRows() {
    static const std::vector<PageRows> rows = {
        {0,
         "LAWS:   Associative Laws.",
         {{"12 + (3 + 4) = ", "19"},
          {"(12 + 3) + 4 = ", "19"},
          {"12" + Times + "(3" + Times + "4) = ", "144"},
          {"(12" + Times + "3)" + Times + "4 = ", "144"}}},
        {1,
         "LAWS:   Non Associative Laws.",
         {{"12 - (3 - 4) = ", "13"},
          {"(12 - 3) - 4 = ", "5"},
          {"12" + Divided + "(3" + Divided + "4) = ", "16"},
          {"(12" + Divided + "3)" + Divided + "4 = ", "1"}}},
        {2,
         "LAWS:   Commutative Laws.",
         {{"12 + 3 + 4 = ", "19"},
          {"4 + 3 + 12 = ", "19"},
          {"12 + 4 + 3 = ", "19"},
          {"12" + Times + "3" + Times + "4 = ", "144"},
          {"4" + Times + "3" + Times + "12 = ", "144"},
          {"12" + Times + "4" + Times + "3 = ", "144"}}},
        {3,
         "LAWS:   Non Commutative Laws.",
         {{"12 - 3 - 4 = ", "5"},
          {"4 - 3 - 12 = ", "(-11)"},
          {"12" + Divided + "3" + Divided + "4 = ", "1"},
          {"4" + Divided + "3" + Divided + "12 = ", "0.11"}}},
    };
    return rows;
}

TEST_F(LawsTest, EveryPageOffersTheThreeValuesAndOneAction) {
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(page);
        openPage(page);
        expectOffered({"Variable a", "Variable b", "Variable c"}, {"12", "3", "4"});
        EXPECT_EQ(ToolbarMask[LawsSlot], 15);
        EXPECT_TRUE(picture().textAt("Variable a = 12", 350, 20));
        EXPECT_TRUE(picture().textAt("Variable c = 4", 350, 60));
        EXPECT_TRUE(window.Calcbox()->record().empty());
    }
}

// Every result reads "?" until "Show calculations.", which fills them in for that one drawing.
TEST_F(LawsTest, ResultsShowForOneDrawingAfterShowCalculations) {
    for (const PageRows& page : DefaultRows()) {
        SCOPED_TRACE(page.page);
        openPage(page.page);
        EXPECT_EQ(window.caption(), page.caption);
        std::vector<WorkedRow> hidden = page.worked;
        for (WorkedRow& row : hidden) {
            row.result = "?";
        }
        expectResults(hidden);
        showCalculations();
        EXPECT_EQ(CalcInTopic, False);
        expectResults(page.worked);
        window.Form_Resize();
        expectResults(hidden);
    }
}

// The result is a follower: 5 units after the end of its row, on the row's height.
TEST_F(LawsTest, ResultFollowsItsRow) {
    openPage(0);
    const DrawingRecord record = picture();
    const DrawRecord row = record.text("12 + (3 + 4) =");
    EXPECT_TRUE(record.textAt("?", TextEnd(row) + 5, 110));
}

TEST_F(LawsTest, DistributiveRowsShowTheExpansionWithTheWorking) {
    openPage(4);
    EXPECT_EQ(window.caption(), "LAWS:   Distributive Laws.");
    const QString first = "12" + Times + "(3 + 4 ) = ";
    const QString second = "(3 + 4)" + Times + "12 = ";
    expectResults({{first, "?"}, {second, "?"}});
    showCalculations();
    expectResults({{first, "12" + Times + "3 + 12" + Times + "4 = "},
                   {second, "3" + Times + "12 + 4" + Times + "12 = "}});
    expectResults({{first, "84"}, {second, "84"}}, 1);
}

// A row whose values and expansion run past the picture is drawn smaller, all of it, and ends
// inside the picture.
TEST_F(LawsTest, DistributiveRowOfLongValuesStaysInsideThePicture) {
    openPageWith(4, {{0, "150004.125"}, {1, "150004.125"}, {2, "150004.125"}});
    showCalculations();
    const DrawingRecord record = picture();
    const DrawRecord result = record.text("45002475034.03");
    EXPECT_LT(result.fontSize, record.text("a(b + c) = ab + ac").fontSize);
    EXPECT_LE(TextEnd(result), 701);
}

// A row too wide for the picture even in the smallest size goes on to the line below, its
// expansion starting there at the row's x: both rows stay inside the picture and clear of each
// other.
TEST_F(LawsTest, DistributiveRowTooWideForOneLineGoesOnBelow) {
    const QString largest = "999999999999999";
    openPageWith(4, {{0, largest}, {1, largest}, {2, largest}});
    showCalculations();
    const DrawingRecord record = picture();
    const QString value = "1000000000000000";
    const QString product = value + Times + value;
    EXPECT_TRUE(record.textAt(value + Times + "(" + value + " + " + value + " ) =", 100, 150));
    EXPECT_TRUE(record.textAt(product + " + " + product + " =", 100, 159));
    EXPECT_TRUE(record.textAt("(" + value + " + " + value + ")" + Times + value + " =", 100, 180));
    EXPECT_TRUE(record.textAt(product + " + " + product + " =", 100, 189));
    for (const QString& text : record.texts()) {
        EXPECT_LE(TextEnd(record.text(text)), 701) << text.toStdString();
    }
}

// A new value or a printout right after "Show calculations." draws "?" again.
TEST_F(LawsTest, NewValueOrPrintoutHidesTheResultsAgain) {
    openPage(0);
    showCalculations();
    enterValue(1, "5");
    expectResults({{"12 + (5 + 4) = ", "?"}});

    showCalculations();
    expectResults({{"12 + (5 + 4) = ", "21"}});
    PrinterCapture printer;
    ToolbarAction(PrintButton);
    expectResults({{"12 + (5 + 4) = ", "?"}});
}

TEST_F(LawsTest, NegativeValueIsWrittenInBrackets) {
    openPage(0);
    enterValue(0, "-5");
    EXPECT_EQ(label(0), "(-5)");
    EXPECT_TRUE(picture().textAt("Variable a = (-5)", 350, 20));
    expectResults({{"(-5) + (3 + 4) = ", "?"}});
}

// A quotient by zero reads "undefined" and a product beyond a single "too large"; the page is
// drawn whole, and without the working such rows show "?".
TEST_F(LawsTest, ResultsThatDoNotExistOrFitReadAsWords) {
    openPage(1);
    enterValue(1, "0");
    expectResults({{"12" + Divided + "(0" + Divided + "4) = ", "?"}});
    showCalculations();
    expectResults({{"12" + Divided + "(0" + Divided + "4) = ", "undefined"},
                   {"(12" + Divided + "0)" + Divided + "4 = ", "undefined"},
                   {"12 - (0 - 4) = ", "16"}});
    EXPECT_TRUE(picture().has("(a / b) / c"));

    openPage(3);
    enterValue(1, "3");
    enterValue(0, "0");
    showCalculations();
    expectResults({{"0" + Divided + "3" + Divided + "4 = ", "0"},
                   {"4" + Divided + "3" + Divided + "0 = ", "undefined"}});

    openPage(0);
    const QString nines = "999999999999999";
    for (int index = 0; index < 3; ++index) {
        enterValue(index, nines);
    }
    showCalculations();
    const DrawingRecord record = picture();
    EXPECT_EQ(record.count("too large"), 2);
    EXPECT_TRUE(record.has("a = 55 : b = 63 : c = 25"));
}

// Results of long values are worked exactly from the values shown and written with no more than
// the fifteen figures a double holds right: never padded with zeros, never from a double that has
// lost the small value's figures.
TEST_F(LawsTest, LongValuesGiveResultsRightToTheirLastFigure) {
    const QString nines = "999999999999999";
    const QString large = "1000000000000000";
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        WorkedRow row;
    };
    const std::vector<Case> cases = {
        // 123456790³ has 25 figures: exponent form, not 1881676417513890000000000.
        {2,
         {{0, "123456789"}, {1, "123456789"}, {2, "123456789"}},
         {"123456790" + Times + "123456790" + Times + "123456790 = ", "1.88167641751389E+24"}},
        // A single holds 150004.125 exactly, and the rows write it whole.
        {0,
         {{0, "150004.125"}, {1, "150004.125"}, {2, "150004.125"}},
         {"150004.125 + (150004.125 + 150004.125) = ", "450012.38"}},
        // In double 10^15 - 2.675 loses the small value's figures: the difference read (-2.63).
        {1,
         {{0, nines}, {1, "2.675"}, {2, nines}},
         {"(" + large + " - 2.675) - " + large + " = ", "(-2.68)"}},
        // -1999999999934465, a whole number a double holds exactly, keeps every figure.
        {3,
         {{0, "65535"}, {1, nines}, {2, nines}},
         {"65535 - " + large + " - " + large + " = ", "(-1999999999934465)"}},
    };
    for (const Case& worked : cases) {
        SCOPED_TRACE(worked.row.text.toStdString());
        openPageWith(worked.page, worked.typed);
        showCalculations();
        expectResults({worked.row});
    }
}

TEST_F(LawsTest, ValuesLastAcrossPagesUntilTheWindowIsClosed) {
    openPage(0);
    enterValue(2, "7");
    openPage(3);
    EXPECT_EQ(label(2), "7");
    EXPECT_TRUE(picture().has("12 - 3 - 7 ="));
    window.unload();
    openPage(3);
    EXPECT_EQ(label(2), "4");
    EXPECT_TRUE(picture().has("12 - 3 - 4 ="));
}

TEST_F(LawsTest, NotesFollowThePage) {
    openPage(1);
    window.TheoryButton();
    EXPECT_EQ(notes().at(0), "The non-associative law applies to subtraction and division.");
    EXPECT_TRUE(notes().at(3).isEmpty());
    openPage(4);
    window.TheoryButton();
    EXPECT_EQ(notes().at(2), "The individual sums are then added.");
}

// A fraction that reaches a value's store (the page takes integers) is written whole in its label,
// its value line and the rows that use it; 51.723 read "51.72".
TEST_F(LawsTest, FractionReachingTheStoreIsWrittenAsTyped) {
    openPage(4);
    storeValue(0, 51.723);
    EXPECT_EQ(window.pages()[4].values[0].text(), "51.723");
    EXPECT_TRUE(picture().has("Variable a = 51.723"));
    showCalculations();
    expectResults(
        {{"51.723" + Times + "(3 + 4 ) = ", "51.723" + Times + "3 + 51.723" + Times + "4 = "}});
    openPage(0);
    EXPECT_EQ(label(0), "51.723");
    expectResults({{"51.723 + (3 + 4) = ", "?"}});
}

// The rows work from the decimals the values stand for, a half rounded away from zero: in single
// precision 0.45 × 1.5 × 1 is 0.67499998 and read 0.67.
TEST_F(LawsTest, ResultsOnAnExactHalfRoundUp) {
    openPage(0);
    storeValue(0, 0.45);
    storeValue(1, 1.5);
    storeValue(2, 1);
    showCalculations();
    expectResults(
        {{"0.45" + Times + "(1.50" + Times + "1) = ", "0.68"}, {"0.45 + (1.50 + 1) = ", "2.95"}});
}

} // namespace
} // namespace quorinth
