/*
 * Tests the Programming window's statement, dialog-key, function and clipboard buttons by their
 * effect on its program pane. Each test starts from a shown window whose pane holds "ab\r\ncd". It
 * sets a caret or selection through the pane's selStart and selLength, clicks a button, then
 * checks the pane text, the caret and the state of the line-entry dialog. Some statement buttons
 * insert a ready block, and others open the dialog, whose keys build a line that OK inserts.
 * Positions count a CR LF line end as two characters, so position 4 is where "cd" starts.
 */
#include "platform/Clipboard.h"
#include "support/WindowTestSupport.h"
#include "tools/Programming.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <gmock/gmock.h>

namespace quorinth {
namespace {

// The placeholder line that the FOR, DO, SELECT CASE and IF blocks carry between their opening and
// closing lines.
const QString Pad = "Add your code here ...";

class ProgrammingButtonsTest : public WindowTest {
protected:
    // Shows the window first, then gives the pane a two-line program that most tests select in.
    ProgrammingButtonsTest() {
        window.show();
        window.Program()->setText("ab\r\ncd");
    }

    // The window's one line-entry form, so a test can inspect the dialog that a statement button
    // has just opened.
    InputTextForm& dialog() { return window.lineEntry(); }
    // Presses dialog keys in the given order, so {27, 27} adds the text of key 27 twice.
    void clickKeys(std::initializer_list<int> keys) {
        for (int key : keys) {
            dialog().Digits(key)->click();
        }
    }
    // Selects from start for length characters of the program's text.
    void select(int start, int length) {
        window.Program()->setSelStart(start);
        window.Program()->setSelLength(length);
    }
    QString program() const { return window.Program()->text(); }

    Programming window;
};

TEST_F(ProgrammingButtonsTest, BlockButtonsInsertTheirBlocksAtTheCaretBeforeTheSelection) {
    struct Case {
        int button;
        QString block;
    };
    // Each case pairs a statement button's index with the whole block that button inserts, line
    // ends included.
    const Case cases[] = {
        {9, "FOR    =   TO\r\n\r\n" + Pad + "\r\n\r\nNEXT\r\n"},
        {3, "DO  UNTIL \r\n\r\n" + Pad + "\r\n\r\nLOOP"},
        {11, "SELECT CASE\r\nCASE\r\n" + Pad + "\r\nCASE\r\n" + Pad + "\r\nEND SELECT\r\n"},
        {14, "IF     THEN\r\n\r\n" + Pad + "\r\n\r\nELSE \r\n\r\n" + Pad + "\r\n\r\nEND IF\r\n"},
    };
    for (const Case& block : cases) {
        SCOPED_TRACE(block.button);
        window.Program()->setText("ab\r\ncd");
        // Selects "cd": the block goes in at the caret, in front of the selection, and the
        // selected text stays after it.
        select(4, 2);
        window.StateMents(block.button)->click();
        EXPECT_EQ(program(), "ab\r\n" + block.block + "cd");
        // The caret lands just after the inserted block, for example 4 + 24 for the DO block.
        EXPECT_EQ(window.Program()->selStart(), 4 + block.block.size());
        EXPECT_EQ(window.StatementKind(), block.button);
        EXPECT_FALSE(dialog().isLoaded());
    }
    // Every click hands its block over, the same block twice included.
    window.Program()->setText("");
    // With an empty pane, two clicks on the same button must give two LOOP lines, so a repeated
    // block is not dropped.
    window.StateMents(3)->click();
    window.StateMents(3)->click();
    EXPECT_EQ(program().count("LOOP"), 2);
}

TEST_F(ProgrammingButtonsTest, ADialogLineGoesInAtTheCaretOrAsASubOrFunctionBlockAtTheEnd) {
    // Button 5 opens the dialog for SUB with "SUB " already typed and the cursor after it, at 4.
    window.StateMents(5)->click();
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().Input_Value_Box()->title(), "SUB");
    EXPECT_EQ(dialog().Message()->text(), "EXAMPLE : SUB procedure name.");
    EXPECT_EQ(dialog().InputValue()->text(), "SUB ");
    EXPECT_EQ(dialog().InputValue()->cursorPosition(), 4);
    EXPECT_TRUE(dialog().Label1()->text().startsWith(
        "Note: Line formatting and Syntax of Statements.  Upper and Lower Case, spaces, "
        "brackets and comma separations and \"\" around strings"));
    // Key 15 adds "F" while lower case is off. Checking Check1 then makes key 27 add a lower-case
    // letter, giving "SUB Foo".
    clickKeys({15}); // F
    dialog().Check1()->setChecked(true);
    clickKeys({27, 27}); // o, o
    // The caret at 1 does not matter for SUB: the block is added after the end of the program,
    // behind a blank line.
    select(1, 0);
    dialog().OK()->click();
    EXPECT_EQ(program(),
              "ab\r\ncd\r\n\r\nSUB Foo\r\n\r\n     Add your code here....\r\n\r\nEND SUB");
    EXPECT_FALSE(dialog().isLoaded());

    window.Program()->setText("ab\r\ncd");
    // OK on the untouched FUNCTION line still adds its block at the end.
    window.StateMents(7)->click();
    dialog().OK()->click();
    EXPECT_TRUE(program().endsWith("\r\n\r\nFUNCTION\r\n\r\n     Add your code here....\r\n\r\n"
                                   "END FUNCTION"));

    // Any other line: at the caret, without a line end, and again when entered again.
    window.Program()->setText("ab\r\ncd");
    // A line of any other statement goes in at caret 4 with no line end, so two rounds give "CALL
    // FooCALL Foo" before "cd".
    for (int time = 0; time < 2; ++time) {
        select(4, 0);
        window.StateMents(6)->click();
        dialog().InputValue()->setText("CALL Foo");
        dialog().OK()->click();
    }
    EXPECT_EQ(program(), "ab\r\nCALL FooCALL Foocd");
}

TEST_F(ProgrammingButtonsTest, DialogKeysAddTheirTextsAtTheEndOfTheLine) {
    window.StateMents(2)->click();
    EXPECT_EQ(dialog().Input_Value_Box()->title(), "LET");
    struct Case {
        int key;
        const char* adds;
        const char* addsInLowerCase;
    };
    // For each key, the text it adds with lower case off and then on. Only letters change case.
    const Case cases[] = {
        {44, " = ", " = "}, {39, ", ", ", "}, {46, " & ", " & "}, {47, " * ", " * "},
        {48, " / ", " / "}, {17, "-", "-"},   {19, "G", "g"},     {10, "A", "a"},
        {49, "\"", "\""},   {40, " ", " "},   {7, "7", "7"},      {43, "(", "("},
    };
    for (const bool lowerCase : {false, true}) {
        dialog().Check1()->setChecked(lowerCase);
        for (const Case& key : cases) {
            dialog().InputValue()->setText("X");
            // The cursor is put at 0, yet every key still adds its text after the "X".
            dialog().InputValue()->setCursorPosition(0);
            dialog().Digits(key.key)->click();
            EXPECT_EQ(dialog().InputValue()->text(),
                      QString("X") + (lowerCase ? key.addsInLowerCase : key.adds))
                << key.key;
        }
    }
    // Delete removes the last character, and on an empty line it does nothing.
    dialog().Digits(18)->click();
    EXPECT_EQ(dialog().InputValue()->text(), "X");
    dialog().InputValue()->clear();
    dialog().Digits(18)->click();
    EXPECT_EQ(dialog().InputValue()->text(), "");
    // Qt shows "&&" in a caption as one ampersand, while the key itself adds " & ".
    EXPECT_EQ(dialog().Digits(46)->text(), "&&");
    EXPECT_EQ(dialog().Digits(18)->text(), "Delete");
    // The double-quote and "&" keys stand on the dialog itself, the others in its frame.
    EXPECT_NE(dialog().Digits(49)->parent(), dialog().Input_Value_Box());
    EXPECT_NE(dialog().Digits(46)->parent(), dialog().Input_Value_Box());
    EXPECT_EQ(dialog().Digits(45)->parent(), dialog().Input_Value_Box());
    // OK with an empty line inserts nothing and closes.
    dialog().OK()->click();
    EXPECT_EQ(program(), "ab\r\ncd");
    EXPECT_FALSE(dialog().isLoaded());
}

TEST_F(ProgrammingButtonsTest, ExamplesShowAStoredDoubleAmpersandAsOne) {
    // The PRINT example must show single ampersands in its message.
    window.StateMents(1)->click();
    EXPECT_EQ(dialog().Message()->text(),
              "EXAMPLE : PRINT variable name or \"Message\" or function. Use join '&' operator and "
              "spaces to format line. eg. PRINT \"Message\"&ABC&\" Amount = \"&123");
    // Button 4 is captioned ARRAY but starts the dialog with a DIM line.
    window.StateMents(4)->click();
    EXPECT_EQ(dialog().InputValue()->text(), "DIM arrayname (   ) ");
    EXPECT_EQ(window.StateMents(4)->text(), "ARRAY");
    EXPECT_EQ(window.StateMents(4)->toolTip(),
              "Allocates a number of consecutive memory locations.");
}

TEST_F(ProgrammingButtonsTest, AnotherWindowBecomingActiveClosesTheDialogAndDropsItsLine) {
    window.StateMents(0)->click();
    QApplication::setActiveWindow(dialog().window());
    dialog().InputValue()->setText("INPUT Amount, A");
    // When the fixture's frame becomes active, the open dialog unloads and the typed INPUT line is
    // never inserted.
    QApplication::setActiveWindow(&frame);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog().isLoaded());
    EXPECT_EQ(program(), "ab\r\ncd");
}

TEST_F(ProgrammingButtonsTest, FunctionButtonsInsertTheirTextsAtTheCaret) {
    struct Case {
        int button;
        const char* inserted;
    };
    const Case cases[] = {{11, " ."},     {12, " +"},   {16, " ="}, {32, "7"},  {35, "0"},
                          {0, "ABS(  )"}, {24, "DATE"}, {18, " &"}, {21, "\""}, {23, "CINT(  )"}};
    for (const Case& function : cases) {
        window.Program()->setText("ab");
        // "b" is selected. Each function's text goes in at the caret in front of it and the "b" is
        // kept.
        select(1, 1);
        window.Functions(function.button)->click();
        EXPECT_EQ(program(), QString("a") + function.inserted + "b") << function.button;
    }
    EXPECT_EQ(window.Functions(18)->text(), "&&");
    EXPECT_EQ(window.Functions(24)->toolTip(), "Returns the current system date.");
}

TEST_F(ProgrammingButtonsTest, CutCopyAndPasteUseTheWindowsOwnClipText) {
    ClipboardCapture clipboard;
    clipboard.setText("copied elsewhere");
    // Paste right after the window opens inserts nothing, whatever the clipboard holds.
    select(2, 0);
    window.Toolbar1_ButtonClick(Programming::PasteButton);
    EXPECT_EQ(program(), "ab\r\ncd");
    // Without a selection, Cut and Copy set an empty clip text and clipboard text.
    window.Toolbar1_ButtonClick(Programming::CutButton);
    EXPECT_EQ(window.ClipText(), "");
    EXPECT_EQ(clipboard.text(), "");
    clipboard.setText("copied elsewhere");
    window.Toolbar1_ButtonClick(Programming::CopyButton);
    EXPECT_EQ(clipboard.text(), "");
    EXPECT_EQ(program(), "ab\r\ncd");

    // Selects "b\r\nc", four characters that span the line end.
    select(1, 4);
    window.Toolbar1_ButtonClick(Programming::CopyButton);
    EXPECT_EQ(window.ClipText(), "b\r\nc");
    EXPECT_EQ(clipboard.text(), "b\r\nc");
    // Cut leaves "ad". Paste then puts the clip text back at caret 1, which moves the caret to 1 +
    // 4 = 5.
    window.Toolbar1_ButtonClick(Programming::CutButton);
    EXPECT_EQ(program(), "ad");
    clipboard.setText("copied elsewhere");
    window.Toolbar1_ButtonClick(Programming::PasteButton);
    EXPECT_EQ(program(), "ab\r\ncd");
    EXPECT_EQ(window.Program()->selStart(), 5);
}

} // namespace
} // namespace quorinth
