/*
 * Checks the Equation Editor opened through frame.editor_Click(0): one expression box is evaluated
 * by the editor's script engine when Enter is clicked, and the number text is shown in Label4.
 * Values entered through the shared input dialog reach the engine under the variable's name and
 * evaluate the box at once. Rounding and the keypad act on the same result and text. Showing the
 * editor again keeps its state, while unloading it makes the next opening start afresh. Unlike the
 * other editors, it leaves CurrentForm null and IgnoreValueChange True.
 */
#include "tools/EquationEditor.h"

#include "platform/script/ScriptControl.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ValueLabel.h"
#include "topics/numbers/Roots.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorinth {
namespace {

// Select-button indices for the variables a, b and x.
enum Variable { A = 0, B = 1, X = 4 };

class EquationEditorTest : public WindowTest {
protected:
    EquationEditorTest() { frame.editor_Click(0); }

    void enterValue(int index, const QString& typed) {
        editor.SelectButton(index)->click();
        TheInputForm().InputValue()->setText(typed);
        TheInputForm().OK()->click();
    }

    // Types the expression into the box and presses Enter.
    QString evaluate(const QString& expression) {
        editor.EquationTextBox()->setText(expression);
        editor.Enter()->click();
        // The label is read after the click, so it holds this evaluation's result, or the kept one
        // if the evaluation failed.
        return result();
    }

    QString result() const { return editor.Label4()->text(); }

    EquationEditor editor;
};

TEST_F(EquationEditorTest, OpensEmptyWithTheEmptyExpressionEvaluated) {
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.caption(), "Equation Editor");
    EXPECT_EQ(editor.EquationTextBox()->text(), "");
    // Even the empty box is evaluated on opening, giving " 0"; non-negative numbers carry a
    // leading blank.
    EXPECT_EQ(result(), " 0");
    for (int index = 0; index < EquationEditor::VariableCount; ++index) {
        EXPECT_EQ(editor.InputLabel(index)->caption(), "");
    }
    EXPECT_EQ(editor.SelectButton(X)->text(), "x");
    EXPECT_EQ(editor.Label5()->text(), "Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 "
                                       "[FALSE]    e.g. a / b = a * b / c");
    EXPECT_EQ(editor.Label4()->textFormat(), Qt::PlainText);
    EXPECT_EQ(IgnoreValueChange, True);
    EXPECT_EQ(CurrentForm, nullptr);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(EquationEditorTest, ExpressionsReadAsNumberTexts) {
    // Number texts drop the zero before the point, show 15 significant digits, carry a leading
    // blank only when not negative, and switch to exponent form for large values. Comparisons read
    // True or False without a blank, and a string shows as itself, markup included.
    const std::pair<QString, QString> cases[] = {
        {"1 / 3", " .333333333333333"},
        {"10 / 4", " 2.5"},
        {"-1 / 2", "-.5"},
        {"1 + 2 = 2 + 1", "True"},
        {"1 + 2 = 5", "False"},
        {"10 ^ 50", " 1E+50"},
        {"\"<b>x</b>\"", "<b>x</b>"},
        {"", " 0"},
    };
    for (const auto& [expression, text] : cases) {
        EXPECT_EQ(evaluate(expression), text) << expression.toStdString();
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(EquationEditorTest, ValuesEnteredReachTheEngineAsTheDialogWroteThem) {
    enterValue(A, "2");
    EXPECT_EQ(editor.InputLabel(A)->caption(), "2");
    // With a at 2 and b at 0, "a + b" gives 2.
    EXPECT_EQ(evaluate("a + b"), " 2"); // b, never given, counts as 0

    enterValue(A, "-2.5");
    EXPECT_EQ(editor.InputLabel(A)->caption(), "(-2.5)");
    EXPECT_EQ(evaluate("a * 2"), "-5");

    // A value change evaluates the box at once.
    editor.EquationTextBox()->setText("x + 1");
    enterValue(X, "4");
    EXPECT_EQ(result(), " 5");
    // IgnoreValueChange is back to True after the value change is handled.
    EXPECT_EQ(IgnoreValueChange, True);
}

TEST_F(EquationEditorTest, AFailedEvaluationTellsOnceAndKeepsTheResult) {
    for (const QString expression : {"1 / 0", "2 + ", "Sin(", "q"}) {
        // Each case first sets the result to " 7", so the failing expression can be shown to leave
        // it unchanged. The cases are a division by zero, a trailing operator, an unclosed call
        // and an unknown name.
        evaluate("7");
        messages.clear();
        EXPECT_EQ(evaluate(expression), " 7") << expression.toStdString();
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].text, "Please re-check your entry");
        EXPECT_EQ(messages.messages()[0].title, "Equation evaluation error.");
    }
}

TEST_F(EquationEditorTest, TypingChangesTheResultOnlyAtTheNextEnter) {
    evaluate("1 + 1");
    editor.EquationTextBox()->setText("2 + 2");
    // Typing reaches the keypad's working text at once, but the result waits for Enter.
    EXPECT_EQ(editor.keypad().KeypadText, "2 + 2");
    EXPECT_EQ(result(), " 2");
    editor.Enter()->click();
    EXPECT_EQ(result(), " 4");
}

TEST_F(EquationEditorTest, RoundingTakesTheResultToTwoDecimals) {
    const std::pair<QString, QString> cases[] = {
        {"1 / 3", " .33"},  {"-2.5", "-2.5"},         {"2.675", " 2.67"},
        {"\"text\"", " 0"}, {"10 ^ 50", "too large"},
    };
    for (const auto& [expression, rounded] : cases) {
        evaluate(expression);
        editor.Rounding()->click();
        EXPECT_EQ(result(), rounded) << expression.toStdString();
    }
    // Key 53 is Clear. Rounding the empty result gives " 0", and the next evaluation shows the
    // full value again.
    editor.Digits(53)->click(); // Clear empties the result
    EXPECT_EQ(result(), "");
    editor.Rounding()->click();
    EXPECT_EQ(result(), " 0");
    // The next evaluation shows the full value again.
    EXPECT_EQ(evaluate("1 / 3"), " .333333333333333");
}

TEST_F(EquationEditorTest, KeypadWritesTheExpressionAndClearEmptiesIt) {
    for (int key : {1, 58, 46, 5}) { // "1", "E", " - ", "5"
        editor.Digits(key)->click();
    }
    EXPECT_EQ(editor.EquationTextBox()->text(), "1E-5");
    editor.Enter()->click();
    // The exponent is written with two digits and a sign: 1E-5 reads " 1E-05".
    EXPECT_EQ(result(), " 1E-05");

    editor.Digits(53)->click();
    EXPECT_EQ(editor.EquationTextBox()->text(), "");
    EXPECT_EQ(result(), "");
}

TEST_F(EquationEditorTest, ShowingAgainKeepsEverythingAndReopeningStartsAfresh) {
    enterValue(A, "3");
    evaluate("a * 3");
    // Opening the editor while it is shown keeps the result and the values.
    frame.editor_Click(0);
    EXPECT_EQ(result(), " 9");
    EXPECT_EQ(editor.InputLabel(A)->caption(), "3");

    editor.unload();
    frame.editor_Click(0);
    EXPECT_EQ(editor.EquationTextBox()->text(), "");
    EXPECT_EQ(editor.InputLabel(A)->caption(), "");
    EXPECT_EQ(result(), " 0");
    // After unload, the engine no longer knows a, so it evaluates to empty.
    EXPECT_TRUE(editor.ScriptControl1()->Eval("a").isEmpty());
}

TEST_F(EquationEditorTest, ActivationHidesTheFrameToolbar) {
    SetToolbarButtonVisible(1, true);
    editor.Form_Activate();
    EXPECT_FALSE(IsToolbarButtonVisible(1));
    // Activation hides the frame toolbar and does not size the editor as a topic window.
    EXPECT_FALSE(editor.sizedAsTopic());
}

TEST_F(EquationEditorTest, ATopicWindowsActionButtonShowsTheEditor) {
    editor.unload();
    Roots roots;
    OpenTopicPage(roots, 0);
    // The Roots page's first action button opens a fresh editor with its empty expression
    // evaluated.
    roots.Trigger(0)->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(result(), " 0");
}

} // namespace
} // namespace quorinth
