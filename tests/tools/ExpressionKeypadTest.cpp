/*
 * Checks ExpressionKeypad on its own, without any editor: KeypadHost builds the keys on a plain
 * frame with an edit box and a commit button, and records the keypad's hooks. Each key edits the
 * working text KeypadText and mirrors it into the box; Graph boxes drop its leading blanks. Cut,
 * Copy and Paste keep their own KeypadClip apart from the system clipboard. The Graph window's
 * "Edit N." keys load a host expression and caption the commit button. Each KeypadWindow has its
 * own key captions, and a key with no caption is not built.
 */
#include "tools/ExpressionKeypad.h"

#include "platform/Clipboard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace quorinth {
namespace {

// A stand-in for an editor: the keypad's frame, its edit box and commit button, the window's
// hooks recorded, and three expression boxes for the graph editor's "Edit N." keys.
class KeypadHost {
public:
    // beforeKey counts the keys pressed, afterShow counts how often the text is written into the
    // box, expressionText reads the host's three expressions, and commitCaption sets the commit
    // button's text. Members are built in declaration order, so frame, box and commit exist before
    // keypad. The hooks read expressions and the counters only when keys are pressed, after
    // construction.
    explicit KeypadHost(KeypadWindow window)
        : keypad(window, {.beforeKey = [this] { ++keysSeen; },
                          .afterShow = [this] { ++shown; },
                          .cleared = {},
                          .expressionText = [this](int n) { return expressions[n]; },
                          .commitCaption = [this](const QString& text) { commit.setText(text); }}) {
        frame.resize(600, 300);
        // The keys are laid out for a 600-pixel-wide frame and tied to this host's commit button
        // and box.
        keypad.createKeys(frame, 600, commit, box);
    }

    void press(std::initializer_list<int> keys) {
        for (int key : keys) {
            // Some windows lack some keys (Algebra has no key 41), so a missing key fails here
            // instead of crashing. ASSERT only leaves press, not the calling test.
            ASSERT_NE(keypad.Digits(key), nullptr) << key;
            keypad.Digits(key)->click();
        }
    }

    QWidget frame;
    QLineEdit box{&frame};
    QPushButton commit{&frame};
    ExpressionKeypad keypad;
    QString expressions[3] = {"x", "2 * x", "x^2"};
    int keysSeen = 0;
    int shown = 0;
};

// Key numbers for the Equation window.
enum : int { E = 58, Plus = 45, Minus = 46, Power = 50, Sin = 41, Delete = 52, Clear = 53 };
// The Graph and Algebra windows use some of the same numbers for other keys: 52 is Delete on the
// Equation keypad but Cut here, and 59 is " = " there.
enum : int { Cut = 52, Edit2 = 56, Paste = 59, Copy = 60 };

TEST(ExpressionKeypadTest, KeysBuildTheWorkingTextAsTheEquationEditorShowsIt) {
    struct Case {
        std::initializer_list<int> keys;
        QString text;
    };
    const Case cases[] = {
        {{1, E, Minus, 5}, "1E-5"},     // the sign after E loses its blanks
        {{1, Minus, 5}, "1 - 5"},       // otherwise it keeps them
        {{1, E, 2, Plus, 3}, "1E2+3"},  // any keys may come between E and the sign
        {{1, E, Plus, Plus}, "1E+ + "}, // only the first sign after E
        {{2, Power, 3}, "2^ 3"},        {{Sin, Delete}, "Sin"}, {{Delete}, ""},
        {{7, Clear, 8}, "8"},
    };
    for (const Case& sample : cases) {
        // A new host for each case, so no text or pending exponent carries over.
        KeypadHost host(KeypadWindow::Equation);
        host.press(sample.keys);
        EXPECT_EQ(host.keypad.KeypadText, sample.text) << sample.text.toStdString();
        EXPECT_EQ(host.box.text(), sample.text);
    }
}

TEST(ExpressionKeypadTest, ClearEndsAPendingExponent) {
    KeypadHost host(KeypadWindow::Equation);
    // Clear ends the pending exponent, so the later minus keeps its blanks.
    host.press({E, Clear, 1, Minus, 2});
    EXPECT_EQ(host.keypad.KeypadText, "1 - 2");
}

TEST(ExpressionKeypadTest, TheGraphBoxShowsTheTextWithoutLeadingBlanks) {
    KeypadHost host(KeypadWindow::Graph);
    host.press({Minus, 4});
    // The working text keeps its leading blank; only the Graph box shows it trimmed. Each of the
    // two keys calls both hooks once.
    EXPECT_EQ(host.keypad.KeypadText, " - 4");
    EXPECT_EQ(host.box.text(), "- 4");
    EXPECT_EQ(host.keysSeen, 2);
    EXPECT_EQ(host.shown, 2);

    KeypadHost algebra(KeypadWindow::Algebra);
    algebra.press({Minus, 4});
    // The Algebra box shows the text untrimmed.
    EXPECT_EQ(algebra.box.text(), " - 4");
}

TEST(ExpressionKeypadTest, GraphEditKeyLoadsTheExpressionAndClearEmptiesOnlyTheWorkingText) {
    KeypadHost host(KeypadWindow::Graph);
    host.press({Edit2});
    // Edit2 targets the second expression (index 1), loads its text and captions the commit
    // button.
    EXPECT_EQ(host.keypad.KeypadTarget, 1);
    EXPECT_EQ(host.keypad.KeypadText, "2 * x");
    EXPECT_EQ(host.box.text(), "2 * x");
    EXPECT_EQ(host.commit.text(), "Move to Equ. 2.");

    host.press({Clear});
    EXPECT_EQ(host.keypad.KeypadText, "");
    EXPECT_EQ(host.box.text(), "");
    // Clear empties only the working text; the expression and the commit caption stay.
    EXPECT_EQ(host.expressions[1], "2 * x");
    EXPECT_EQ(host.commit.text(), "Move to Equ. 2.");
}

TEST(ExpressionKeypadTest, AKeyBeforeAnyRowWasChosenWorksOnTheFirstRow) {
    KeypadHost host(KeypadWindow::Algebra);
    host.press({3});
    // With no row chosen yet, a key works on row 0.
    EXPECT_EQ(host.keypad.KeypadTarget, 0);
    EXPECT_EQ(host.keysSeen, 1);
}

TEST(ExpressionKeypadTest, CutTakesTheSelectionOntoTheClipboardAndPasteInsertsTheClip) {
    ClipboardCapture clipboard;
    KeypadHost host(KeypadWindow::Graph);
    host.box.setText("a + b");
    host.box.setSelection(1, 2); // " +"
    host.press({Cut});
    EXPECT_EQ(host.keypad.KeypadClip, " +");
    EXPECT_EQ(clipboard.text(), " +");
    // Cutting " +" out of "a + b" leaves "a b", and the clip goes to both KeypadClip and the
    // system clipboard.
    EXPECT_EQ(host.box.text(), "a b");
    EXPECT_EQ(host.keypad.KeypadText, "a b");
    EXPECT_EQ(host.shown, 0); // the box already shows the result

    // Paste inserts before a selection, which stays after the clip.
    host.box.setSelection(2, 1); // "b"
    host.press({Paste});
    // The clip " +" goes in at position 2: "a " + " +" + "b" gives "a  +b", and the cursor ends
    // after the clip at 2 + 2 = 4.
    EXPECT_EQ(host.box.text(), "a  +b");
    EXPECT_EQ(host.box.cursorPosition(), 4);
    EXPECT_EQ(host.keypad.KeypadText, "a  +b");
}

TEST(ExpressionKeypadTest, CutWithoutSelectionAndPasteOfAnEmptyClipLeaveTheBoxAsItWas) {
    ClipboardCapture clipboard;
    clipboard.setText("held");
    KeypadHost host(KeypadWindow::Algebra);
    host.box.setText("a * b");
    host.press({Cut});
    // Cut with no selection empties the system clipboard and leaves the box as it was; the clip is
    // then empty, so Paste changes nothing.
    EXPECT_EQ(clipboard.text(), "");
    EXPECT_EQ(host.box.text(), "a * b");

    host.press({Paste});
    EXPECT_EQ(host.box.text(), "a * b");
}

TEST(ExpressionKeypadTest, PasteTakesTheClipNeverTheSystemClipboard) {
    ClipboardCapture clipboard;
    clipboard.setText("1 / 0");
    KeypadHost host(KeypadWindow::Graph);
    host.press({Paste});
    // The system clipboard holds "1 / 0", but the keypad's own clip is empty, so nothing is
    // pasted.
    EXPECT_EQ(host.box.text(), "");
}

TEST(ExpressionKeypadTest, CopyKeepsTheSelectionAsClipAndLeavesTextAndClipboard) {
    ClipboardCapture clipboard;
    KeypadHost host(KeypadWindow::Algebra);
    host.press({1, 2});
    host.box.selectAll();
    host.press({Copy});
    EXPECT_EQ(host.keypad.KeypadClip, "12");
    // Copy fills the clip without touching the system clipboard.
    EXPECT_TRUE(clipboard.operations().empty());

    host.press({3});
    // The next key appends to the working text, not over the selection.
    EXPECT_EQ(host.keypad.KeypadText, "123");
}

TEST(ExpressionKeypadTest, EachWindowHasItsOwnKeys) {
    EXPECT_EQ(ExpressionKeypad::KeyCaption(KeypadWindow::Equation, 59), " = ");
    EXPECT_EQ(ExpressionKeypad::KeyCaption(KeypadWindow::Graph, 59), "Paste");
    EXPECT_EQ(ExpressionKeypad::KeyCaption(KeypadWindow::Graph, 27), "q(0)");
    EXPECT_EQ(ExpressionKeypad::KeyCaption(KeypadWindow::Algebra, 27), "t");
    EXPECT_EQ(ExpressionKeypad::KeyCaption(KeypadWindow::Algebra, 50), "^");
    // An empty caption means that window has no such key, and Digits returns null for it.
    EXPECT_EQ(ExpressionKeypad::KeyCaption(KeypadWindow::Algebra, 41), "");
    EXPECT_EQ(ExpressionKeypad::KeyCaption(KeypadWindow::Equation, 14), "");

    KeypadHost algebra(KeypadWindow::Algebra);
    EXPECT_EQ(algebra.keypad.Digits(41), nullptr);
    EXPECT_EQ(algebra.keypad.Digits(28)->text(), "< Delete");
    EXPECT_EQ(algebra.keypad.Digits(28)->toolTip(), "Delete one character left.");
    KeypadHost equation(KeypadWindow::Equation);
    EXPECT_EQ(equation.keypad.Digits(13)->toolTip(), "variable d");
    EXPECT_EQ(equation.keypad.Digits(49)->text(), " \\ ");
}

} // namespace
} // namespace quorinth
