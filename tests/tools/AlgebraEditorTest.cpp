/*
 * Checks the Algebra Editor opened through frame.editor_Click(6): eight expression rows are
 * evaluated by its script engine, with each result shown in a Label4 label and fed back as R1 to
 * R8 on the next pass. Variable values come in through the shared input dialog, and each entry
 * triggers a refresh. The two sample buttons alternate between loading samples and clearing, and
 * swap their captions each time. The keypad edits a chosen row and Enter writes it back, the
 * toolbar switches between keypad and notes, and unloading makes the next opening start afresh.
 * ParagraphBreak is set before opening because the notes text joins its paragraphs with it.
 */
#include "tools/AlgebraEditor.h"

#include "platform/script/ScriptControl.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/FormHost.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ValueLabel.h"
#include "topics/algebra_rules/Algebra0.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace quorinth {
namespace {

// Indices into editor.Clear(n). The first two buttons alternate between loading samples and
// clearing; ClearAll resets both buttons to their sample captions.
enum ClearButton { ClearExpressions = 0, ClearValues = 1, ClearAll = 2 };
// Select-button indices: 0 is the variable a and 6 is x.
enum Variable { A = 0, X = 6 };

class AlgebraEditorTest : public WindowTest {
protected:
    AlgebraEditorTest() {
        ParagraphBreak = "\n\n"; // as the frame sets it at start
        // Index 6 opens this editor; the equation and graph editor checks pass 0 and 2.
        frame.editor_Click(6);
    }

    // Picks the variable's select button, types into the shared input dialog and confirms it; as
    // the refresh check below shows, this also runs a refresh.
    void enterValue(int index, const QString& typed) {
        editor.SelectButton(index)->click();
        TheInputForm().InputValue()->setText(typed);
        TheInputForm().OK()->click();
    }

    // Rows beyond the given list are blanked, so no text from an earlier case survives.
    void setRows(const std::vector<QString>& rows) {
        for (int row = 0; row < AlgebraEditor::RowCount; ++row) {
            editor.ExpressionTextBox(row)->setText(row < int(rows.size()) ? rows[row] : "");
        }
    }

    std::vector<QString> results() const {
        std::vector<QString> texts;
        for (int row = 0; row < AlgebraEditor::RowCount; ++row) {
            texts.push_back(editor.Label4(row)->text());
        }
        return texts;
    }

    // Checks the title of the stored message and returns its text. at() throws if fewer messages
    // were stored than the index asks for.
    QString messageText(std::size_t index) const {
        EXPECT_EQ(messages.messages().at(index).title, "Expression evaluation error.");
        return messages.messages().at(index).text;
    }

    // Toolbar buttons are counted from 1, while the action list is counted from 0.
    void toolbarButton(int button) { editor.Toolbar1()->actions().at(button - 1)->trigger(); }

    AlgebraEditor editor;
};

TEST_F(AlgebraEditorTest, OpensWithEmptyRowsAndEveryValueAndResultZero) {
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.caption(), "Algebra Editor");
    // The opening "0" has no leading blank, unlike the " 0" that an evaluated empty row shows
    // further down, so these labels have not been evaluated yet.
    EXPECT_EQ(results(), std::vector<QString>(8, "0"));
    for (int row = 0; row < AlgebraEditor::RowCount; ++row) {
        EXPECT_EQ(editor.ExpressionTextBox(row)->text(), "");
    }
    for (int index = 0; index < AlgebraEditor::VariableCount; ++index) {
        EXPECT_EQ(editor.InputLabel(index)->caption(), "0");
    }
    // The select button at index 13 carries the caption "t".
    EXPECT_EQ(editor.SelectButton(13)->text(), "t");
    EXPECT_EQ(editor.Clear(ClearExpressions)->text(), "Sample Expressions");
    EXPECT_EQ(editor.Clear(ClearValues)->text(), "Sample Values");
    EXPECT_EQ(editor.Label6()->text(), "Select Expression to Edit.");
    EXPECT_FALSE(editor.MoveTo()->isEnabled());
    EXPECT_TRUE(editor.Picture1Panel()->isHidden());
    EXPECT_TRUE(editor.Label12()->text().startsWith(
        "The Algebra Editor is designed to enable modification and evaluation up to eight "
        "levels of expression simplification and test each line independently.\n\nYour "));
    // The engine starts with pi set to 3.142 and r set to 57.3.
    EXPECT_EQ(editor.ScriptControl1()->Eval("pi").toDouble(), 3.142);
    EXPECT_EQ(editor.ScriptControl1()->Eval("r").toDouble(), 57.3);
    EXPECT_EQ(CurrentForm, &editor);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(AlgebraEditorTest, TheSamplesInEitherOrderAgreeAsSimplifications) {
    const std::vector<QString> expected{"-20", "-2836", "-8", "-8", "-700", "-700", "-700", "-700"};
    // The first click on each button loads its samples and turns its caption to "Clear ...".
    editor.Clear(ClearValues)->click();
    editor.Clear(ClearExpressions)->click();
    EXPECT_EQ(results(), expected);
    EXPECT_EQ(editor.Clear(ClearValues)->text(), "Clear Values");
    EXPECT_EQ(editor.Clear(ClearExpressions)->text(), "Clear Expressions");

    // ClearAll puts both buttons back to their sample captions, so the reversed order below loads
    // the samples again.
    editor.Clear(ClearAll)->click();
    editor.Clear(ClearExpressions)->click();
    editor.Clear(ClearValues)->click();
    EXPECT_EQ(results(), expected);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(AlgebraEditorTest, ResultsFeedBackAsRVariablesOnePassAtATime) {
    setRows({"1", "2", "3", "4", "5", "6", "7", "R8 + 5"});
    editor.ReFreshButton()->click();
    // A refresh is one pass: R8 was still 0, so "R8 + 5" gives 5.
    EXPECT_EQ(results()[7], " 5");
    enterValue(A, "1"); // a refresh: four passes
    // Four passes each add 5 to the previous R8: 5, 10, 15, 20, 25. One more refresh then gives
    // 30.
    EXPECT_EQ(results()[7], " 25");
    editor.ReFreshButton()->click();
    EXPECT_EQ(results()[7], " 30");

    editor.Clear(ClearValues)->click(); // the sample values
    editor.Clear(ClearValues)->click(); // every value and R1 to R8 back to 0
    setRows({"1", "R1 + 1", "R2 + 1", "R3 + 1", "R4 + 1", "R5 + 1", "R6 + 1", "R7 + 1"});
    enterValue(A, "1");
    // Each pass reads the R values of the previous pass. The first pass gives 1 in every row, the
    // second gives 1, 2, 2, …, and the fourth gives 1, 2, 3, 4, 4, 4, 4, 4, so four passes carry
    // the chain four rows deep.
    EXPECT_EQ(results(), (std::vector<QString>{" 1", " 2", " 3", " 4", " 4", " 4", " 4", " 4"}));
}

TEST_F(AlgebraEditorTest, AFailingRowStopsEachPassWithItsMessage) {
    setRows({"1", "2", "(3", "4"});
    editor.ExpressionTextBox(1)->setText("R2 + 1");
    enterValue(A, "1");
    // Each of the four passes stops at row 3 ("(3") and reports it once.
    ASSERT_EQ(messages.messages().size(), 4u);
    for (std::size_t index = 0; index < 4; ++index) {
        EXPECT_EQ(messageText(index), "Please re-check your entry for Expression No. 3");
    }
    // The rows above the failing one are new, the others keep theirs; R2 never changed.
    EXPECT_EQ(results(), (std::vector<QString>{" 1", " 1", "0", "0", "0", "0", "0", "0"}));
    // The pass stops before any R value is stored, so R2 stays 0 and row 2's "R2 + 1" reads 1 on
    // every pass.
    EXPECT_EQ(editor.ScriptControl1()->Eval("R2").toDouble(), 0);

    messages.clear();
    editor.ExpressionTextBox(0)->setText("1 +");
    editor.ReFreshButton()->click();
    ASSERT_EQ(messages.messages().size(), 1u);
    // The row 1 message has two blanks before "No.", unlike the row 3 message; each text is pinned
    // as it stands.
    EXPECT_EQ(messageText(0), "Please re-check your entry for Expression  No. 1");
}

TEST_F(AlgebraEditorTest, ClearValuesZeroesWithoutEvaluatingAndEmptyRowsReadZero) {
    setRows({"2 + 3"});
    editor.ReFreshButton()->click();
    EXPECT_EQ(results()[0], " 5");
    editor.Clear(ClearValues)->click(); // "Sample Values" first
    editor.Clear(ClearValues)->click(); // now clears
    EXPECT_EQ(editor.Clear(ClearValues)->text(), "Sample Values");
    // The label reads "0" without a blank, so clearing set the label without evaluating it.
    EXPECT_EQ(results()[0], "0");

    editor.Clear(ClearAll)->click();
    messages.clear();
    enterValue(A, "2");
    // ClearAll emptied the rows, so the refresh from the value entry evaluates each empty row to "
    // 0" and reports nothing.
    EXPECT_EQ(results(), std::vector<QString>(8, " 0"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(AlgebraEditorTest, ATextResultIsShownAndNeverRunAsAStatement) {
    editor.Clear(ClearValues)->click(); // the sample values: a = -4
    setRows({"\"0: a = 99\"", "a"});
    editor.ReFreshButton()->click();
    editor.ReFreshButton()->click();
    // The string is shown as its own text; after two refreshes row 2 still reads a as -4, so the
    // text never ran as an assignment.
    EXPECT_EQ(results()[0], "0: a = 99");
    // Plain text, so any markup in a result is shown and never rendered.
    EXPECT_EQ(editor.Label4(0)->textFormat(), Qt::PlainText);
    EXPECT_EQ(results()[1], "-4");
    EXPECT_EQ(editor.ScriptControl1()->Eval("R1").toText(), "0: a = 99");
}

TEST_F(AlgebraEditorTest, ValuesReachTheEngineAndXComesFromItsLabel) {
    setRows({"x * a"});
    enterValue(A, "-2.5");
    // A negative value is shown in brackets on its label.
    EXPECT_EQ(editor.InputLabel(A)->caption(), "(-2.5)");
    enterValue(X, "4");
    // x = 4 times a = -2.5 gives -10.
    EXPECT_EQ(results()[0], "-10");
}

TEST_F(AlgebraEditorTest, RowButtonsKeypadAndEnterEditTheChosenRow) {
    editor.Digits(3)->click(); // before any row: row 1, coloured red
    // ColourFromNumber(12) marks the row being edited, 9 another row, and 2 the result labels.
    EXPECT_EQ(editor.ExpressionTextBox(0)->palette().color(QPalette::Text), ColourFromNumber(12));
    EXPECT_EQ(editor.ExpressionTextBox(1)->palette().color(QPalette::Text), ColourFromNumber(9));
    EXPECT_EQ(editor.Label4(1)->palette().color(QPalette::WindowText), ColourFromNumber(2));
    EXPECT_TRUE(editor.MoveTo()->isEnabled());
    EXPECT_EQ(editor.Label6()->text(), "Edit Expression 1.");

    editor.ExpressionTextBox(2)->setText("a");
    // Choosing row 3 loads its text into the input box and names the row in Label6.
    editor.Command1(2)->click();
    EXPECT_EQ(editor.TextInputBox()->text(), "a");
    EXPECT_EQ(editor.Label6()->text(), "Edit Expression 3.");
    for (int key : {45, 2}) { // " + ", "2"
        editor.Digits(key)->click();
    }
    EXPECT_EQ(editor.TextInputBox()->text(), "a + 2");
    editor.MoveTo()->click();
    EXPECT_EQ(editor.ExpressionTextBox(2)->text(), "a + 2");
    // Enter writes "a + 2" back to row 3 and evaluates it; a is still 0, so the result is 2. It
    // then empties the input box and resets the prompt.
    EXPECT_EQ(results()[2], " 2");
    EXPECT_EQ(editor.TextInputBox()->text(), "");
    EXPECT_EQ(editor.Label6()->text(), "Select Expression to Edit.");

    editor.MoveTo()->click(); // a second Enter writes the empty text
    EXPECT_EQ(editor.ExpressionTextBox(2)->text(), "");
    EXPECT_EQ(results()[2], " 0");
}

TEST_F(AlgebraEditorTest, TheToolbarSwitchesBetweenKeypadAndNotes) {
    toolbarButton(1);
    EXPECT_FALSE(editor.Picture1Panel()->isHidden());
    EXPECT_FALSE(editor.Label12()->isHidden());
    EXPECT_TRUE(editor.Frame()->isHidden());
    toolbarButton(2);
    EXPECT_TRUE(editor.Picture1Panel()->isHidden());
    EXPECT_FALSE(editor.Frame()->isHidden());
}

TEST_F(AlgebraEditorTest, ClosingAndReopeningLoadsAfresh) {
    setRows({"a"});
    enterValue(A, "7");
    EXPECT_EQ(results()[0], " 7");
    SetToolbarButtonVisible(1, true);
    editor.unload();
    // Unloading hides toolbar button 1, which was forced visible just before.
    EXPECT_FALSE(IsToolbarButtonVisible(1));

    // Opening again after unload starts with empty rows, zero values, a fresh engine and the
    // sample caption back.
    frame.editor_Click(6);
    EXPECT_EQ(editor.ExpressionTextBox(0)->text(), "");
    EXPECT_EQ(editor.InputLabel(A)->caption(), "0");
    EXPECT_EQ(editor.ScriptControl1()->Eval("a").toDouble(), 0);
    EXPECT_EQ(editor.Clear(ClearValues)->text(), "Sample Values");
}

TEST_F(AlgebraEditorTest, Algebra0sActionButtonShowsTheEditorAndActivationCentresIt) {
    editor.unload();
    Algebra0 algebra;
    OpenTopicPage(algebra, 0);
    ASSERT_EQ(algebra.Trigger(0)->text(), "Algebra Editor");
    algebra.Trigger(0)->click();
    EXPECT_TRUE(editor.isVisible());

    SetToolbarButtonVisible(1, true);
    editor.Form_Activate();
    EXPECT_FALSE(IsToolbarButtonVisible(1));
    // Activation centres the editor in the frame on a 15-unit grid. Integer division rounds down:
    // a frame 15000 wide and an editor 13155 wide give 1845 / 2 = 922, then 922 / 15 = 61, then 61
    // × 15 = 915.
    EXPECT_EQ(editor.left(), (FrameWidth() - editor.width()) / 2 / 15 * 15);
    editor.setSize(5000, 5000);
    // The width is held at 13155 whatever size is asked for.
    EXPECT_EQ(editor.width(), 13155);
}

} // namespace
} // namespace quorinth
