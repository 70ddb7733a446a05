#include "topics/numbers/NumberConversion.h"

#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"
#include "toolkit/WindowSizing.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quorinth {
namespace {

const QString Times = QStringLiteral("\u00D7 10");
const QString Divide = QStringLiteral("\u00F7 10");
const QString RangeLimited = QStringLiteral("Input range limited.");
const QString Restricted =
    QStringLiteral("Your input value is out of range and has been restricted to ");

// A value typed into the value dialog for SelectButton(index).
struct Typed {
    int index;
    QString text;
};

// One case of a page: the values typed, in order, and texts the picture then shows.
struct PageCase {
    std::vector<Typed> typed;
    std::vector<QString> shown;
};

class NumberConversionTest : public WindowTest {
protected:
    NumberConversionTest() {
        TopicWidth = BaseTopicWidth;
        TopicHeight = BaseTopicHeight;
    }

    void openPage(int page) { OpenTopicPage(window, page); }
    void enter(int index, const QString& text) { EnterTopicValue(window, index, text); }

    DrawingRecord drawn() const { return DrawingRecord(*window.Picture1()); }
    QString label(int index) const { return window.InputLabel(index)->caption(); }

    // Opens the page afresh for each case, types its values and looks for its texts.
    void expectCases(int page, const std::vector<PageCase>& cases) {
        for (const PageCase& entry : cases) {
            openPage(page);
            QStringList typed;
            for (const Typed& value : entry.typed) {
                enter(value.index, value.text);
                typed << value.text;
            }
            SCOPED_TRACE(typed.join(", ").toStdString());
            for (const QString& text : entry.shown) {
                EXPECT_TRUE(drawn().has(text))
                    << text.toStdString()
                    << "; drawn: " << drawn().texts().join(" | ").toStdString();
            }
            EXPECT_TRUE(messages.messages().empty());
        }
    }

    // The x of each text on the row of the logical y, from the first reading first.
    std::vector<double> rowFrom(double y, const QString& first) const {
        std::vector<double> xs;
        bool started = false;
        for (const DrawRecord& item : drawn().row(drawn().rowY(y))) {
            started = started || item.text == first;
            if (started) {
                xs.push_back(item.from.x());
            }
        }
        return xs;
    }

    // The texts of the row of the logical y after the first reading first.
    QStringList textsAfter(double y, const QString& first) const {
        QStringList texts;
        bool started = false;
        for (const DrawRecord& item : drawn().row(drawn().rowY(y))) {
            if (started) {
                texts << item.text;
            }
            started = started || item.text == first;
        }
        return texts;
    }

    // A redraw of every kind the toolbar and the frame make: none may show a message.
    void redrawEveryWay() {
        PrinterCapture printer;
        ClipboardCapture clipboard;
        window.Form_Resize();
        ToolbarAction(PrintButton);
        ToolbarAction(CopyButton);
        ToolbarAction(ScaleUpButton);
        ToolbarAction(ScaleDownButton);
    }

    NumberConversion window;
};

TEST_F(NumberConversionTest, RoundingPageRoundsTheDecimalTypedHalfUpToThePlacesAsked) {
    openPage(NumberConversion::RoundingPage);
    EXPECT_TRUE(drawn().textAt("Number to be Rounded.... 1.2345", 160, 100)); // offset 60
    EXPECT_TRUE(drawn().textAt("No decimal places selected  3", 160, 130));
    EXPECT_TRUE(drawn().textAt("Rounded to  3 Decimal Places = 1.235", 160, 160));
    EXPECT_EQ(drawn().text("Rounded to  3 Decimal Places = 1.235").colour, ColourFromNumber(9));
    EXPECT_TRUE(drawn().textAt("If discarded figure is 5 or more previous figure increased by one.",
                               80, 295));

    expectCases(NumberConversion::RoundingPage,
                {// The places asked are counted and written, zeros included (these read 10, 1.2
                 // and 2 with the count of the decimals left, 0, 1 and 0, before).
                 {{{0, "9.996"}, {1, "2"}}, {"Rounded to  2 Decimal Places = 10.00"}},
                 {{{0, "1.2001"}}, {"Rounded to  3 Decimal Places = 1.200"}},
                 {{{0, "1.996"}, {1, "2"}}, {"Rounded to  2 Decimal Places = 2.00"}},
                 {{{0, "1.001"}, {1, "2"}}, {"Rounded to  2 Decimal Places = 1.00"}},
                 // The decimal typed is rounded, never the binary value a single holds
                 // (2.67499995..., 1.00499999...), so a discarded 5 rounds up.
                 {{{0, "2.675"}, {1, "2"}},
                  {"Number to be Rounded.... 2.675", "Rounded to  2 Decimal Places = 2.68"}},
                 {{{0, "1.005"}, {1, "2"}}, {"Rounded to  2 Decimal Places = 1.01"}},
                 {{{1, "0"}, {0, "2.5"}}, {"Rounded to  0 Decimal Places = 3"}},
                 {{{1, "0"}, {0, "0.5"}}, {"Rounded to  0 Decimal Places = 1"}},
                 // A number whose text takes exponent form is worked on its figures.
                 {{{0, "0.00001"}, {1, "5"}},
                  {"Number to be Rounded.... .00001", "Rounded to  5 Decimal Places = .00001"}},
                 {{{0, "0"}},
                  {"Number to be Rounded.... 1.123456", "Rounded to  3 Decimal Places = 1.123"}}});
    EXPECT_EQ(label(0), "1.123456"); // the number 0 is worked as 1.123456, and the label says so
}

// The places are shared with the index page, whose powers may be negative: the rounding page
// never rounds to fewer than 0 places (10 to a negative power of that size is 0, and the
// rounding would divide by it).
TEST_F(NumberConversionTest, RoundingPageRoundsANegativeCountOfPlacesToNone) {
    openPage(NumberConversion::RoundingPage);
    window.pages()[NumberConversion::RoundingPage].values[1].store(-32768);
    window.results();
    EXPECT_TRUE(drawn().has("No decimal places selected  0"));
    EXPECT_TRUE(drawn().has("Rounded to  0 Decimal Places = 1"))
        << drawn().texts().join(" | ").toStdString();
    EXPECT_TRUE(drawn().texts().filter("NaN").isEmpty());
    EXPECT_TRUE(drawn().texts().filter("undefined").isEmpty());
}

TEST_F(NumberConversionTest, RoundingPageRefusesWholeNumbersAndTooManyPlacesWhenTyped) {
    struct Case {
        Typed typed;
        QString message;
    };
    const QString wholeNumber = "Error. You have either input an integer or whole number,\nor "
                                "your number is too large.";
    const QString tooMany = "Error. You have selected too many decimal places.";
    const Case cases[] = {
        {{0, "3"}, wholeNumber},
        {{0, "3.0"}, wholeNumber},
        {{0, "123456789"}, wholeNumber}, // too large for a single to hold a fraction
        {{0, "1.25"}, tooMany},          // two decimals, three places asked
        {{1, "5"}, tooMany},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.text.toStdString());
        openPage(NumberConversion::RoundingPage);
        messages.clear();
        enter(entry.typed.index, entry.typed.text);

        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].title, "Rounding error.");
        EXPECT_EQ(messages.messages()[0].text, entry.message);
        EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Information);
        EXPECT_EQ(label(0), "1.2345");
        EXPECT_EQ(label(1), "3");
        EXPECT_TRUE(drawn().has("Rounded to  3 Decimal Places = 1.235")) << "drawn in full";

        messages.clear();
        redrawEveryWay();
        EXPECT_TRUE(messages.messages().empty()) << "a redraw repeats no refusal";
    }
}

TEST_F(NumberConversionTest, ACountBeyondSixteenBitsIsLimitedWithTheRangeMessage) {
    openPage(NumberConversion::SignificantFiguresPage);
    enter(1, "40000");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, RangeLimited);
    EXPECT_EQ(messages.messages()[0].text, Restricted + "32767");
    EXPECT_EQ(label(1), "32767");
    EXPECT_TRUE(drawn().has("Number corrected to 32767 significant figures = 1.2345"));

    // Page 0 limits the count the same way, and then refuses it as too many places.
    openPage(NumberConversion::RoundingPage);
    messages.clear();
    enter(1, "40000");
    ASSERT_EQ(messages.messages().size(), 2u);
    EXPECT_EQ(messages.messages()[0].text, Restricted + "32767");
    EXPECT_EQ(messages.messages()[1].title, "Rounding error.");
    EXPECT_EQ(label(1), "3");
}

TEST_F(NumberConversionTest, SignificantFiguresPageCorrectsTheFiguresOfTheNumber) {
    openPage(NumberConversion::SignificantFiguresPage);
    EXPECT_TRUE(drawn().textAt("Decimal Number.... 1.2345", 160, 70));
    EXPECT_TRUE(drawn().textAt("Possible range of values 1.23445 to 1.23455", 160, 90));
    EXPECT_TRUE(drawn().textAt("No significant figures selected  3", 160, 120));
    EXPECT_TRUE(drawn().textAt("Number corrected to 3 significant figures = 1.23", 160, 150));

    const auto corrected = [](const QString& figures, const QString& result) {
        return "Number corrected to " + figures + " significant figures = " + result;
    };
    expectCases(NumberConversion::SignificantFiguresPage,
                {
                    {{{0, "6842.561"}},
                     {corrected("3", "6840"), "Possible range of values 6842.5605 to 6842.5615"}},
                    {{{0, "6842.561"}, {1, "5"}}, {corrected("5", "6842.6")}},
                    {{{0, "6842.561"}, {1, "7"}}, {corrected("7", "6842.561")}},
                    {{{0, "0.004516"}, {1, "2"}}, {corrected("2", ".0045")}},
                    // The zeros that are figures are written (".1" before).
                    {{{0, "0.0999"}, {1, "2"}}, {corrected("2", ".10")}},
                    {{{0, "1.996"}, {1, "3"}}, {corrected("3", "2.00")}},
                    // The decimal typed is rounded, a discarded half up: the single holds 1.45
                    // as 1.4499999... and 0.0045 as 0.00449999..., which read 1.4 and .004.
                    {{{0, "1.45"}, {1, "2"}},
                     {corrected("2", "1.5"), "Possible range of values 1.445 to 1.455"}},
                    {{{0, "0.0045"}, {1, "1"}}, {corrected("1", ".005")}},
                    {{{0, "12.5"}, {1, "2"}}, {corrected("2", "13")}},
                    {{{0, "6842"}, {1, "2"}},
                     {corrected("2", "6800"), "Possible range of values 6841.5 to 6842.5"}},
                    // All nines carry into a new figure, whose zeros stay.
                    {{{0, "9.99"}, {1, "2"}}, {corrected("2", "10")}},
                    {{{0, "0.999"}, {1, "2"}}, {corrected("2", "1.0")}}, // "1" before
                    {{{0, "9999"}, {1, "2"}}, {corrected("2", "10000")}},
                    // More figures than the number has leave it as it is.
                    {{{1, "40"}}, {corrected("40", "1.2345")}},
                    {{{0, "0"}}, {corrected("3", "0"), "Possible range of values -.5 to .5"}},
                    // Numbers whose text takes exponent form are worked on their figures.
                    {{{0, "150000000"}, {1, "2"}}, {corrected("2", "150000000")}},
                    // The range keeps every figure of a number of more than seven.
                    {{{0, "123456789"}}, {"Possible range of values 123456789.5 to 123456790.5"}},
                    {{{0, "0.00001234"}, {1, "2"}}, {corrected("2", ".000012")}},
                });
}

// No number is corrected to fewer than one significant figure: such a count is refused with the
// page's message, and the page keeps its count and its result.
TEST_F(NumberConversionTest, SignificantFiguresPageRefusesACountBelowOne) {
    const QString tooFew = "Error. You have selected too few significant figures.\nA number has "
                           "at least 1 significant figure.";
    const QString typed[] = {"0", "0.4"};
    for (const QString& count : typed) {
        SCOPED_TRACE(count.toStdString());
        openPage(NumberConversion::SignificantFiguresPage);
        messages.clear();
        enter(1, count);

        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].title, "Rounding error.");
        EXPECT_EQ(messages.messages()[0].text, tooFew);
        EXPECT_EQ(messages.messages()[0].icon, MessageIcon::Information);
        EXPECT_EQ(label(1), "3");
        EXPECT_TRUE(drawn().has("Number corrected to 3 significant figures = 1.23"));
    }
    enter(1, "1");
    EXPECT_TRUE(drawn().has("Number corrected to 1 significant figures = 1"));
}

TEST_F(NumberConversionTest, ExponentPageWritesTheTypedTextInOrdinaryForm) {
    openPage(NumberConversion::ExponentToOrdinaryPage);
    EXPECT_TRUE(drawn().textAt("Number in Exponent Form. 123E-2", 140, 70)); // offset 40
    EXPECT_TRUE(drawn().textAt("Ordinary =  1.23", 140, 90));
    EXPECT_EQ(label(0), "123E-2");

    expectCases(NumberConversion::ExponentToOrdinaryPage,
                {{{{0, "5E3"}}, {"Number in Exponent Form. 5E3", "Ordinary =  5000"}},
                 {{{0, "-6.5E5"}}, {"Ordinary = -650000"}},
                 {{{0, "12.3E+6"}}, {"Ordinary =  12300000"}}});
    EXPECT_EQ(label(0), "12.3E+6") << "the label shows the text as typed";
}

TEST_F(NumberConversionTest, ExponentTextsBeyondTheLimitsBecomeTheLimitAndAreDrawn) {
    struct Case {
        QString typed;
        QString message;
        QString kept;
        QString ordinary;
    };
    const QString greater = "Your input value is out of range and must be greater than ";
    const Case cases[] = {
        {"5E12", Restricted + "1.00E+11", "1E+11", "Ordinary =  100000000000"},
        {"-5E12", Restricted + "-1.00E+11", "-1E+11", "Ordinary = -100000000000"},
        {"0", greater + "1.00E-11", "1E-11", "Ordinary =  .00000000001"},
        {"1E-20", greater + "1.00E-11", "1E-11", "Ordinary =  .00000000001"},
        {"-1E-20", greater + "-1.00E-11", "-1E-11", "Ordinary = -.00000000001"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(NumberConversion::ExponentToOrdinaryPage);
        messages.clear();
        enter(0, entry.typed);

        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].title, RangeLimited);
        EXPECT_EQ(messages.messages()[0].text, entry.message);
        EXPECT_EQ(label(0), entry.kept);
        EXPECT_TRUE(drawn().has("Number in Exponent Form. " + entry.kept));
        EXPECT_TRUE(drawn().has(entry.ordinary));
    }
}

TEST_F(NumberConversionTest, ATextNotInExponentFormIsRefusedAndTheLastOneStays) {
    struct Case {
        QString typed;
        QString message;
        QString title;
    };
    const Case cases[] = {
        {"123", "Number input in Ordinary Form.", "Incorrect input"},
        {"5e3", "Number input in Ordinary Form.", "Incorrect input"}, // only a capital E counts
        {"1E2E3", "Error. Exponent number format incorrect.", "Quorinth"},
    };
    openPage(NumberConversion::ExponentToOrdinaryPage);
    enter(0, "5E3");
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        messages.clear();
        // The entry reaches the page as the dialog's OK hands it on (the dialog itself refuses
        // "1E2E3" as no number; the page does not rely on that).
        window.SelectButton(0)->click();
        TheInputForm().InputValue()->setText(entry.typed);
        CurrentValueLabel->setCaption(entry.typed);
        TheInputForm().Cancel()->click();

        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, entry.message);
        EXPECT_EQ(messages.messages()[0].title, entry.title);
        EXPECT_EQ(label(0), "5E3");
        EXPECT_TRUE(drawn().has("Number in Exponent Form. 5E3"));

        messages.clear();
        redrawEveryWay();
        EXPECT_TRUE(messages.messages().empty());
        EXPECT_TRUE(drawn().has("Number in Exponent Form. 5E3")) << "no redraw takes it later";
    }
}

TEST_F(NumberConversionTest, StandardFormPageMultipliesOrDividesByTenIndexTimes) {
    openPage(NumberConversion::StandardToOrdinaryPage);
    EXPECT_TRUE(drawn().textAt("Number in Standard Form = 2.123456 " + Times, 100, 50));
    EXPECT_TRUE(drawn().textOnRow("3", 45, 100)); // the raised index
    EXPECT_TRUE(drawn().textAt("Index = 3", 150, 75));
    EXPECT_TRUE(drawn().textAt("=  2.123456", 190, 95));
    EXPECT_EQ(textsAfter(95, "=  2.123456"), QStringList({Times, Times, Times}));
    const std::vector<double> chain = rowFrom(95, "=  2.123456");
    EXPECT_TRUE(std::is_sorted(chain.begin(), chain.end()));
    EXPECT_TRUE(drawn().textAt("Ordinary form = 2123.456", 100, 125));
    EXPECT_TRUE(window.Trigger(0)->isVisible());

    enter(1, "-3");
    EXPECT_TRUE(drawn().textOnRow("(-3)", 45, 100));
    EXPECT_TRUE(drawn().has("Index = (-3)"));
    EXPECT_TRUE(drawn().textAt("=  2.123456", 160, 95));
    EXPECT_EQ(textsAfter(95, "=  2.123456"), QStringList({Divide, Divide, Divide}));
    EXPECT_TRUE(drawn().has("Ordinary form = .002123456"));

    expectCases(NumberConversion::StandardToOrdinaryPage,
                {{{{1, "0"}}, {"Ordinary form = 2.123456"}},
                 {{{0, "0.5"}}, {"=  .5", "Ordinary form = 500"}},
                 // The decimal typed, moved: the single's 2.675 read 2674.99995231628.
                 {{{0, "2.675"}}, {"Ordinary form = 2675"}},
                 {{{0, "0"}}, {"=  1.23456", "Ordinary form = 1234.56"}}});
    EXPECT_EQ(label(0), "1.23456");
    openPage(NumberConversion::StandardToOrdinaryPage);
    enter(1, "0");
    EXPECT_TRUE(textsAfter(95, "=  2.123456").isEmpty());
}

// The base is held in double: every figure typed is shown and moved by the index, none lost to a
// single's seven.
TEST_F(NumberConversionTest, StandardFormPageWorksEveryFigureOfTheBase) {
    const QString longBase = "Number in Standard Form = 1.23456789 " + Times;
    expectCases(NumberConversion::StandardToOrdinaryPage,
                {{{{0, "1.23456789"}, {1, "8"}}, {longBase, "Ordinary form = 123456789"}},
                 {{{0, "9.87654321"}, {1, "5"}},
                  {"Number in Standard Form = 9.87654321 " + Times, "=  9.87654321",
                   "Ordinary form = 987654.321"}},
                 {{{0, "1.23456789"}, {1, "0"}}, {longBase, "Ordinary form = 1.23456789"}},
                 {{{0, "1.23456789"}, {1, "-2"}}, {longBase, "Ordinary form = .0123456789"}},
                 {{{0, "2.00000001"}, {1, "3"}}, {"Ordinary form = 2000.00001"}}});
}

TEST_F(NumberConversionTest, StandardFormPageLimitsAndRefusesItsValues) {
    struct Case {
        Typed typed;
        QString title;
        QString message;
        QString label;
        QString ordinary;
    };
    const Case cases[] = {
        {{0, "12"}, RangeLimited, Restricted + "9.9", "9.9", "Ordinary form = 9900"},
        {{1, "15"}, RangeLimited, Restricted + "9", "9", "Ordinary form = 2123456000"},
        {{1, "-15"}, RangeLimited, Restricted + "(-9)", "(-9)", "Ordinary form = .000000002123456"},
        {{1, "40000"}, RangeLimited, Restricted + "9", "9", "Ordinary form = 2123456000"},
        {{0, "6"},
         "Format error.",
         "Error. Number you have input is. 6  which is not in standard form.\nThere should one "
         "digit before a decimal point, i.e. 6.4 or 1.234\nSee topic Notes.",
         "2.123456",
         "Ordinary form = 2123.456"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.text.toStdString());
        openPage(NumberConversion::StandardToOrdinaryPage);
        messages.clear();
        enter(entry.typed.index, entry.typed.text);

        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].title, entry.title);
        EXPECT_EQ(messages.messages()[0].text, entry.message);
        EXPECT_EQ(messages.messages()[0].icon,
                  entry.title == "Format error." ? MessageIcon::Information : MessageIcon::None);
        EXPECT_EQ(label(entry.typed.index), entry.label);
        EXPECT_TRUE(drawn().has(entry.ordinary)) << drawn().texts().join(" | ").toStdString();

        messages.clear();
        redrawEveryWay();
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_F(NumberConversionTest, OrdinaryToStandardPageShiftsThePointToOneFigure) {
    openPage(NumberConversion::OrdinaryToStandardPage);
    EXPECT_TRUE(drawn().textAt("Number in Ordinary Form.  129.85", 100, 50));
    EXPECT_TRUE(drawn().textAt("Standard Form. 1.2985 " + Times, 100, 110));
    EXPECT_TRUE(drawn().textOnRow("2", 105, 100));
    EXPECT_TRUE(drawn().textAt("=  1.2985", 100, 80));
    EXPECT_EQ(textsAfter(80, "=  1.2985"), QStringList({Times, Times}));
    EXPECT_EQ(drawn().row(drawn().rowY(80)).back().colour, ColourFromNumber(1));

    enter(0, "0.0004516");
    EXPECT_TRUE(drawn().has("Standard Form. 4.516 " + Times));
    EXPECT_TRUE(drawn().textOnRow("-4", 105, 100));
    EXPECT_EQ(textsAfter(80, "=  4.516"), QStringList({Divide, Divide, Divide, Divide}));
    for (const DrawRecord& item : drawn().row(drawn().rowY(80))) {
        EXPECT_EQ(item.colour, ColourFromNumber(4)) << item.text.toStdString();
    }

    struct Case {
        QString typed;
        QString standard;
        QString index;
        int chain;
    };
    const Case cases[] = {
        {"7", "7", "0", 0},       {"10", "1", "1", 1},
        {"1", "1", "0", 0},       {".00000000000001", "1", "-14", 14},
        {"0", "1.23456", "0", 0}, // the number 0 is worked as 1.23456
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(NumberConversion::OrdinaryToStandardPage);
        enter(0, entry.typed);
        EXPECT_TRUE(drawn().has("Standard Form. " + entry.standard + " " + Times));
        EXPECT_TRUE(drawn().textOnRow(entry.index, 105, 100));
        EXPECT_EQ(int(drawn().row(drawn().rowY(80)).size()), entry.chain ? entry.chain + 1 : 0);
    }
    EXPECT_EQ(label(0), "1.23456");
    EXPECT_TRUE(drawn().has("Number in Ordinary Form.  1.23456"));
}

TEST_F(NumberConversionTest, EveryPageChangePutsEveryValueBack) {
    openPage(NumberConversion::RoundingPage);
    enter(1, "1");
    enter(0, "2.75");
    openPage(NumberConversion::StandardToOrdinaryPage);
    EXPECT_EQ(label(0), "2.123456");
    EXPECT_EQ(label(1), "3") << "the index does not take page 0's places";
    enter(1, "-2");
    openPage(NumberConversion::RoundingPage);
    EXPECT_EQ(label(0), "1.2345");
    EXPECT_EQ(label(1), "3");
    EXPECT_TRUE(drawn().has("Rounded to  3 Decimal Places = 1.235"));
    EXPECT_FALSE(window.Trigger(0)->isVisible());

    // A redraw keeps what was typed.
    enter(0, "2.755");
    redrawEveryWay();
    EXPECT_TRUE(drawn().has("Number to be Rounded.... 2.755"));
}

// The rule the rounding page works with: the decimal typed is kept to the places, a discarded half
// rounding the last kept figure up, away from zero for a negative value, and nines carry into the
// next figure; every place asked for is written.
TEST(RoundedHalfUpTest, KeepsThePlacesAskedForAndRoundsAHalfUp) {
    struct Case {
        float value;
        int places;
        QString rounded;
    };
    for (const Case& c : std::vector<Case>{{1.2345f, 3, "1.235"},
                                           {1.2344f, 3, "1.234"},
                                           {2.5f, 0, "3"},
                                           {0.5f, 0, "1"},
                                           // A negative half rounds away from zero, as the
                                           // decimal typed is rounded (it went to -2 before).
                                           {-2.5f, 0, "-3"},
                                           {-2.51f, 1, "-2.5"},
                                           // The places asked are written, zeros included (the
                                           // value 10 before).
                                           {9.996f, 2, "10.00"},
                                           {0.125f, 2, ".13"},
                                           {1.2001f, 1, "1.2"},
                                           {0.12345f, 5, ".12345"},
                                           {42, 0, "42"},
                                           // The decimal typed is rounded, not the binary
                                           // 2.67499995... or 1.00499999... a single holds.
                                           {2.675f, 2, "2.68"},
                                           {1.005f, 2, "1.01"},
                                           {1.001f, 2, "1.00"}}) {
        EXPECT_EQ(number_conversion::RoundedHalfUp(c.value, c.places), c.rounded)
            << c.value << " to " << c.places << " places";
    }
}

} // namespace
} // namespace quorinth
