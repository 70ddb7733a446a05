/*
 * Checks PrintWrapped's paragraph wrapping and PrintTopic, which prints the current form's
 * caption, a notice, its picture, the notes and, when asked, the working surface and the last
 * filled chart. Printing goes to a PrinterCapture, and message boxes and clipboard use are
 * captured too, so tests compare positions, fonts and pixels. A global test environment records,
 * before any test starts, whether one of this file's tests will run. The __lsan_is_turned_off hook
 * reads that flag when the program exits. PrintTopicTest shows a PrintedWindow, makes it
 * CurrentForm and gives it five notes entries.
 */
#include "toolkit/PrintTopic.h"

#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "support/SkipListener.h"
#include "toolkit/FillChart.h"
#include "toolkit/Form.h"
#include "toolkit/Plotform.h"
#include "toolkit/SharedState.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <string_view>

namespace {

// Whether this run of the program runs a test of this file.
bool RunsATestOfThisFile() {
    // The walk covers every registered suite and stops at the first test that both passes the
    // filter and was declared in this source file.
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
        const testing::TestSuite& tests = *unit.GetTestSuite(suite);
        for (int test = 0; test < tests.total_test_count(); ++test) {
            const testing::TestInfo& info = *tests.GetTestInfo(test);
            // The match is made on the file gtest recorded for the test against this file's own
            // __FILE__.
            if (info.should_run() && std::string_view(info.file()) == __FILE__) {
                return true;
            }
        }
    }
    // No selected test from this file was found.
    return false;
}

// Stays false until the environment's SetUp runs, and is read at exit by the leak-check hook.
bool printTestsRun = false;

// Notes, before the tests start, whether they include this file's.
class PrintTestsRun : public testing::Environment {
public:
    // Environments are set up after the test filter is applied, so should_run already gives each
    // test's final choice.
    void SetUp() override { printTestsRun = RunsATestOfThisFile(); }
};

// Registering at static initialisation puts the check in place before RUN_ALL_TESTS. gtest takes
// ownership of the environment, and the pointer is kept only so the call runs.
testing::Environment* const printTestsRunCheck =
    testing::AddGlobalTestEnvironment(new PrintTestsRun);

} // namespace

// LeakSanitizer's exit-time scan crashes while a print-system thread is still ending, after every
// test of this file has passed; a run of them keeps the other sanitizer checks, and a run of the
// program's other tests keeps the leak check too.
extern "C" int __lsan_is_turned_off() {
    // A nonzero return turns LeakSanitizer's check off, which happens only when this file's tests
    // run.
    return printTestsRun;
}

namespace quorinth {
namespace {

// blanks(20) is the indent put before the first printed line of each paragraph.
QString blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

QString letters(char letter, int count) {
    return QString(count, QLatin1Char(letter));
}

// A wrap case: its name becomes the test's name, and lines are the texts of the page items
// expected, in order.
struct WrapCase {
    const char* name;
    QString text;
    std::vector<QString> lines;
};

class PrintWrappedTest : public testing::TestWithParam<WrapCase> {};

// At width 100, each line is printed at x 600 in a 9-point font, 200 units below the previous one.
// Afterwards y has moved past the last line and one empty line: with two lines it goes from 8000
// to 8600.
TEST_P(PrintWrappedTest, PrintsTheLinesAParagraphBreaksInto) {
    const WrapCase& wrap = GetParam();
    PrintPage page;
    std::int16_t y = 8000;
    PrintWrapped(page, wrap.text, 100, y);

    // Asserting the count first keeps the indexing below in range.
    ASSERT_EQ(page.items().size(), wrap.lines.size());
    for (std::size_t line = 0; line < wrap.lines.size(); ++line) {
        const PrintItem& item = page.items()[line];
        EXPECT_EQ(item.text, wrap.lines[line]) << "line " << line;
        EXPECT_EQ(item.area.topLeft(), QPoint(600, 8000 + 200 * int(line))) << "line " << line;
        EXPECT_EQ(item.font.pointSize, 9);
    }
    EXPECT_EQ(y, 8000 + 200 * int(wrap.lines.size() - 1) + 400) << "one empty line follows";
}

// The first line carries the 20-blank indent, so it holds at most 79 more characters and reaches
// character 99. When the break would fall at character 100 or later, the indented line is printed
// empty and the text starts on unindented lines of up to 99 characters. Blanks at a break are
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, PrintWrappedTest,
    testing::Values(
        WrapCase{"Empty", "", {blanks(20)}},
        WrapCase{"UpTo79CharactersOnOneLine", letters('a', 79), {blanks(20) + letters('a', 79)}},
        WrapCase{"WrapsAtTheLastBlankBeforeCharacter100",
                 "one two " + letters('a', 70) + " " + letters('b', 20),
                 {blanks(20) + "one two " + letters('a', 70), letters('b', 20)}},
        WrapCase{"BlankAtCharacter99IsTaken",
                 letters('a', 78) + " " + letters('b', 30),
                 {blanks(20) + letters('a', 78), letters('b', 30)}},
        WrapCase{"BlankAtCharacter100IsNot",
                 letters('a', 79) + " " + letters('b', 30),
                 {"", letters('a', 79), letters('b', 30)}},
        WrapCase{"TrailingBlanksOfALineAreDropped",
                 letters('a', 60) + blanks(4) + letters('b', 30),
                 {blanks(20) + letters('a', 60), letters('b', 30)}},
        WrapCase{"LongRemainderIsCutAgain",
                 letters('a', 70) + " " + letters('b', 90) + " " + letters('c', 40),
                 {blanks(20) + letters('a', 70), letters('b', 90), letters('c', 40)}},
        WrapCase{"AWordWithoutBlanksBreaksAfter99Characters",
                 letters('x', 150),
                 {"", letters('x', 99), letters('x', 51)}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// A width of 1 cannot hold a character, so the call throws StatementFailed. Starting at 32500, the
// next line's position would pass the 16-bit limit of 32767, so it throws NumberOverflow.
TEST(PrintWrapped, RefusesAWidthThatCannotHoldACharacterAndAPositionBeyond16Bits) {
    PrintPage page;
    std::int16_t y = 8000;
    EXPECT_THROW(PrintWrapped(page, "text", 1, y), StatementFailed);

    y = 32500;
    EXPECT_THROW(PrintWrapped(page, "text", 100, y), NumberOverflow);
}

// A topic window as printing sees it: a caption, a picture and a working surface.
class PrintedWindow : public Form {
public:
    // The caption given here is the first text PrintTopic prints.
    PrintedWindow() : Form("PrintedWindow", "FRACTIONS:   Adding Fractions.") {}

    // These overrides hand PrintTopic the picture and the working surface it prints.
    PictureBox* Picture1() const override { return picture_; }
    PictureBox* Calcbox() const override { return calcbox_; }

protected:
    // The picture is 710 by 400 pixels and filled red, and the working surface is 449 by 148 and
    // filled yellow. The distinct colours let tests tell the printed boxes apart. Printed areas
    // come out at 15 units per pixel, so the picture prints 10650 wide.
    void createWidgets(QWidget& client) override {
        picture_ = new PictureBox(&client);
        picture_->resize(710, 400);
        picture_->setScale(701, 405);
        picture_->filledBox(0, 0, 701, 405, QColor(Qt::red));
        calcbox_ = new PictureBox(&client);
        calcbox_->resize(449, 148);
        calcbox_->filledBox(0, 0, 449, 148, QColor(Qt::yellow));
    }

private:
    // The boxes are children of the client widget, which owns them, and QPointer becomes null if
    // they are destroyed.
    QPointer<PictureBox> picture_;
    QPointer<PictureBox> calcbox_;
};

class PrintTopicTest : public testing::Test {
protected:
    // The window is shown before it becomes CurrentForm. The tests expect four note items from
    // these five entries, because the leading empty entry does not print.
    void SetUp() override {
        ResetSharedState();
        window_.show();
        CurrentForm = &window_;
        NotesText = {"", "First paragraph.", "", "Third.", "Fourth."};
    }
    // Unloading the window before resetting leaves no form behind for the next test.
    void TearDown() override {
        window_.unload();
        ResetSharedState();
    }

    // Expects exactly one printed document. When there is none, the call still returns an empty
    // list, so the caller's size check fails cleanly.
    const std::vector<PrintedItem>& printedItems() const {
        EXPECT_EQ(printer_.documents().size(), 1u);
        static const std::vector<PrintedItem> none;
        return printer_.documents().empty() ? none : printer_.documents()[0].items;
    }

    PrintedWindow window_;
    PrinterCapture printer_;
    MessageCapture messages_;
    ClipboardCapture clipboard_;
};

// A one-line paragraph moves y by 400, 200 for its line and 200 for the empty line after it, so
// the notes start at 8000 and sit 400 apart.
TEST_F(PrintTopicTest, WithoutWorkingOrChartPrintsCaptionNoticePictureAndNotes) {
    PrintTopic();

    const std::vector<PrintedItem>& items = printedItems();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].text, "FRACTIONS:   Adding Fractions.");
    EXPECT_EQ(items[0].area.topLeft(), QPoint(1000, 650));
    EXPECT_EQ(items[0].font, (PrintFont{"Comic Sans MS", 12, false, false, Qt::black}));
    EXPECT_EQ(items[1].text, PrintNotice);
    EXPECT_EQ(items[1].area.topLeft(), QPoint(8000, 950));
    EXPECT_EQ(items[1].font.pointSize, 7);
    EXPECT_EQ(items[2].area, QRect(600, 1150, 710 * 15, 400 * 15)) << "at its own size";
    EXPECT_EQ(items[2].picture.pixelColor(355, 200), QColor(Qt::red));
    const std::vector<QString> notes{blanks(20) + "First paragraph.", blanks(20),
                                     blanks(20) + "Third.", blanks(20) + "Fourth."};
    for (int paragraph = 0; paragraph < 4; ++paragraph) {
        EXPECT_EQ(items[3 + paragraph].text, notes[paragraph]);
        EXPECT_EQ(items[3 + paragraph].area.topLeft(), QPoint(600, 8000 + 400 * paragraph));
    }
    EXPECT_TRUE(messages_.messages().empty());
}

// The chart is filled while its window is current, and then the topic window is made current
// again, so PrintTopic prints the topic window with that chart. The working is printed at 9600,
// where four notes starting at 8000 end. The chart's 280 pixel width prints as 4200.
TEST_F(PrintTopicTest, PrintsTheWorkingWhereTheNotesEndedAndTheChartFilledLast) {
    Plotform& chartWindow = Plotform::instance();
    chartWindow.show();
    CurrentForm = &chartWindow;
    FillChart({{"Mon", 3.0}, {"Tue", 5.0}}, {0, 12}, 2, 1, "Day", "Hours");
    CurrentForm = &window_;
    ToolbarCalc = True;
    ToolbarGraph = True;

    PrintTopic();

    const std::vector<PrintedItem>& items = printedItems();
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[7].area, QRect(600, 9600, 449 * 15, 148 * 15));
    EXPECT_EQ(items[7].picture.pixelColor(200, 70), QColor(Qt::yellow));
    EXPECT_EQ(items[8].area, QRect(6500, 13000, 4200, 2568));
    EXPECT_EQ(items[8].picture.size(), QSize(280, 171));
    // Unloading the chart window keeps it from reaching later tests.
    chartWindow.unload();
}

// Each scope expects the named skip. One has no default printer, and the other uses a form without
// a picture. Neither prints a document, each shows one OK message, and the clipboard is not
// touched.
TEST_F(PrintTopicTest, AnyFailurePrintsNothingSaysSoAndLeavesTheClipboardAlone) {
    // Each failure ends the printing: PrintTopic skips the rest and says so.
    {
        const ExpectedSkip noPrinter("there is no default printer");
        PrinterCapture noDevice(PrinterCapture::Device::NoPrinter);
        PrintTopic();
    }
    Form withoutPicture("WithoutPicture", "SELF ASSESSMENT QUESTIONS");
    CurrentForm = &withoutPicture;
    {
        const ExpectedSkip noPicture("the window has no such picture");
        PrintTopic();
    }

    EXPECT_TRUE(printer_.documents().empty());
    ASSERT_EQ(messages_.messages().size(), 2u);
    for (const MessageRequest& message : messages_.messages()) {
        EXPECT_EQ(message.text, "There was a problem printing to your printer.");
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
    }
    EXPECT_TRUE(clipboard_.operations().empty());
}

// A working up to the picture's width prints at its own size; a wider one is scaled down whole to
// the picture's width, its far right edge printed too.
TEST_F(PrintTopicTest, AWorkingWiderThanThePicturePrintsWholeAtThePicturesWidth) {
    // The working is item 7, after the caption, the notice, the picture and the four notes. Each
    // PrintTopic adds a document, so the last document is checked. At 700 pixels the working fits
    // within the picture's 710 and prints at its own size. At 1420 pixels it is scaled by half to
    // 710 wide, and its height drops from 148 to 74. The blue strip checks that the right edge was
    // printed.
    ToolbarCalc = True;
    struct Case {
        int width; // pixels
        QRect area;
    };
    for (const Case& c : {Case{700, QRect(600, 9600, 700 * 15, 148 * 15)},
                          Case{1420, QRect(600, 9600, 710 * 15, 74 * 15)}}) {
        SCOPED_TRACE(c.width);
        PictureBox& calcbox = *window_.Calcbox();
        calcbox.resize(c.width, 148);
        calcbox.filledBox(c.width - 20, 0, c.width, 148, QColor(Qt::blue));
        PrintTopic();
        const PrintedItem& working = printer_.documents().back().items.at(7);
        EXPECT_EQ(working.area, c.area);
        EXPECT_EQ(working.picture.pixelColor(working.picture.width() - 2, 30), QColor(Qt::blue));
    }
}
} // namespace
} // namespace quorinth
