#include "tools/GraphEditor.h"

#include "platform/ChartControl.h"
#include "platform/script/ScriptControl.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ValueLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace quorinth {
namespace {

enum Index { A = 0, X = 6, X1 = 7, X2 = 8, K2 = 11, Q0 = 16 };

class GraphEditorTest : public WindowTest {
protected:
    GraphEditorTest() { frame.editor_Click(2); }

    void enterValue(int index, const QString& typed) {
        editor.SelectButton(index)->click();
        TheInputForm().InputValue()->setText(typed);
        TheInputForm().OK()->click();
    }

    void chooseSample(int entry) {
        editor.Combo2()->setCurrentIndex(entry);
        emit editor.Combo2()->activated(entry);
    }

    void toolbarButton(int button) { editor.Toolbar1()->actions().at(button - 1)->trigger(); }

    double eval(const QString& expression) {
        return editor.ScriptControl1()->Eval(expression).toDouble();
    }

    QString label(int index) const { return editor.InputLabel(index)->caption(); }

    std::vector<QString> expressions() const {
        return {editor.EquationTextBox(0)->text(), editor.EquationTextBox(1)->text(),
                editor.EquationTextBox(2)->text()};
    }

    GraphEditor editor;
};

TEST_F(GraphEditorTest, OpensWithTheDefaults) {
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.caption(), "Graph Editor");
    EXPECT_EQ(expressions(), (std::vector<QString>{
                                 "k(5) * (x * q(2))",
                                 "(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6",
                                 "-a * x^2 + b * x + c"}));
    EXPECT_EQ(label(A), "-4");
    EXPECT_EQ(label(X), "10");
    EXPECT_EQ(label(X1), "(-100)");
    EXPECT_EQ(label(X2), "100");
    EXPECT_EQ(label(Q0), "-5.3");
    EXPECT_EQ(editor.SelectButton(X1)->text(), "x1");
    EXPECT_EQ(editor.SelectButton(18)->text(), "q(2)");
    EXPECT_EQ(editor.Combo1()->currentText(), "Statistics. (None.)");
    EXPECT_EQ(editor.Combo2()->currentText(), "Sample Equations.");
    EXPECT_EQ(editor.Combo2()->itemText(8),
              QString("y = Sin(x / r) ") + QChar(0xB1) + "45" + QChar(0xB0));
    EXPECT_TRUE(editor.Check2()->isChecked());
    EXPECT_FALSE(editor.Check1()->isChecked());
    EXPECT_TRUE(editor.Frame()->isHidden());
    EXPECT_FALSE(editor.MSChart1()->isHidden());
    EXPECT_FALSE(editor.MoveTo()->isEnabled());
    EXPECT_EQ(editor.Examples()->text(), "Edit");
    EXPECT_EQ(editor.DummyTrig1, 0);
    EXPECT_EQ(editor.RangeX1, -100);
    EXPECT_EQ(editor.RangeX2, 100);
    EXPECT_EQ(eval("k(5)"), 32);
    EXPECT_EQ(eval("q(0)"), -5.3);
    EXPECT_EQ(eval("pi"), 3.142);
    EXPECT_EQ(eval("r"), 57.3);
    EXPECT_TRUE(editor.ScriptControl1()->Eval("x1").isEmpty());
    EXPECT_TRUE(editor.Label9()->text().startsWith(
        "Example expressions to illustrate use of operators and functions only.\r\n1.)  5 + 8"));
    EXPECT_TRUE(editor.Label9()->text().contains(
        "Arithmetic Operators. ^    *    /    \\    Mod    +    -\r\n\r\nTo plot 360" +
        QString(QChar(0xB0)) + " make x1 = 0"));
    EXPECT_TRUE(editor.Label9()->text().contains("immediately updated.\r\n\nStatistical"));
    EXPECT_EQ(CurrentForm, &editor);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(GraphEditorTest, SamplesSetTheirExpressionsXAndRangeAndNothingElse) {
    editor.Check1()->setChecked(true);
    enterValue(A, "3");
    chooseSample(5);
    EXPECT_FALSE(editor.Check1()->isChecked());
    EXPECT_EQ(label(X), "90");
    EXPECT_EQ(label(X1), "0");
    EXPECT_EQ(label(X2), "360");
    EXPECT_EQ(editor.RangeX1, 0);
    EXPECT_EQ(editor.RangeX2, 360);
    EXPECT_EQ(expressions(), (std::vector<QString>{"Sin(x / r)", "", ""}));

    chooseSample(1);
    EXPECT_EQ(expressions(), (std::vector<QString>{"-a * x^2", "a", "x"}));
    EXPECT_EQ(label(X), "10");
    EXPECT_EQ(label(X1), "-100");
    EXPECT_EQ(editor.RangeX1, -100);
    EXPECT_EQ(editor.RangeX2, 100);
    EXPECT_EQ(label(A), "3");
    EXPECT_EQ(eval("a"), 3);
}

TEST_F(GraphEditorTest, TheRangeIsHeldToAThousandBeforeItIsRounded) {
    struct Case {
        int index;
        QString typed;
        QString shown;
        std::int32_t range;
        bool limited;
    };
    const Case cases[] = {
        {X2, "5000", "1000", 1000, true},
        {X1, "-250", "(-250)", -250, false},
        {X2, "99999999999", "1000", 1000, true},
        {X1, "-3000", "(-1000)", -1000, true},
    };
    for (const Case& sample : cases) {
        messages.clear();
        enterValue(sample.index, sample.typed);
        EXPECT_EQ(label(sample.index), sample.shown) << sample.typed.toStdString();
        EXPECT_EQ(sample.index == X1 ? editor.RangeX1 : editor.RangeX2, sample.range);
        if (sample.limited) {
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.messages()[0].title, "Input range limited.");
            EXPECT_EQ(messages.messages()[0].text,
                      "Your input value is out of range and has been restricted to " +
                          sample.shown);
        } else {
            EXPECT_TRUE(messages.messages().empty());
        }
    }
    EXPECT_EQ(InputKindInDialog(), "Integer No.");
    EXPECT_TRUE(editor.ScriptControl1()->Eval("x1").isEmpty()); // no statement for x1 or x2
}

TEST_F(GraphEditorTest, ValuesReachTheEngineAsTheDialogWroteThem) {
    enterValue(A, "-2.5");
    EXPECT_EQ(label(A), "(-2.5)");
    EXPECT_EQ(eval("a"), -2.5);
    enterValue(K2, "30");
    EXPECT_EQ(eval("k(2)"), 30);
}

TEST_F(GraphEditorTest, ClearValuesAndEquationsAlternateWithTheDefaults) {
    enterValue(X1, "-250");
    editor.Clear(1)->click();
    EXPECT_EQ(editor.Clear(1)->text(), "Default Values");
    EXPECT_EQ(label(A), "0");
    EXPECT_EQ(label(Q0), "0");
    EXPECT_EQ(label(X1), "(-250)"); // the range in use, not a value it does not use
    EXPECT_EQ(label(X2), "100");
    EXPECT_EQ(editor.RangeX1, -250);
    for (const QString variable : {"a", "d", "x", "n", "k(6)", "q(0)"}) {
        EXPECT_EQ(eval(variable), 0) << variable.toStdString();
    }
    EXPECT_EQ(eval("pi"), 3.142);
    EXPECT_EQ(eval("r"), 57.3);

    editor.Clear(1)->click();
    EXPECT_EQ(editor.Clear(1)->text(), "Clear Values");
    EXPECT_EQ(label(A), "-4");
    EXPECT_EQ(label(X1), "(-250)");
    EXPECT_EQ(eval("q(0)"), -5.3);

    editor.Clear(0)->click();
    EXPECT_EQ(editor.Clear(0)->text(), "Default Equat.");
    EXPECT_EQ(expressions(), (std::vector<QString>{"", "", ""}));
    editor.Clear(0)->click();
    EXPECT_EQ(editor.Clear(0)->text(), "Clear Equations");
    EXPECT_EQ(expressions()[0], "k(5) * (x * q(2))");
}

TEST_F(GraphEditorTest, ViewsSwitchBetweenChartKeypadAndNotes) {
    editor.Examples()->click();
    EXPECT_EQ(editor.DummyTrig1, -1);
    EXPECT_EQ(editor.Examples()->text(), "Graphs");
    EXPECT_FALSE(editor.Frame()->isHidden());
    EXPECT_TRUE(editor.MSChart1()->isHidden());

    toolbarButton(1); // notes only
    EXPECT_FALSE(editor.Label9()->isHidden());
    EXPECT_TRUE(editor.Frame()->isHidden());
    EXPECT_TRUE(editor.MSChart1()->isHidden());
    EXPECT_EQ(editor.DummyTrig1, -1);

    toolbarButton(2); // the chart; the caption stays
    EXPECT_TRUE(editor.Label9()->isHidden());
    EXPECT_FALSE(editor.MSChart1()->isHidden());
    EXPECT_EQ(editor.DummyTrig1, 0);
    EXPECT_EQ(editor.Examples()->text(), "Graphs");

    editor.Examples()->click();
    EXPECT_FALSE(editor.Frame()->isHidden());
    editor.ReFreshButton()->click();
    EXPECT_EQ(editor.DummyTrig1, 0);
    EXPECT_TRUE(editor.Frame()->isHidden());
    EXPECT_EQ(editor.Examples()->text(), "Edit");
}

TEST_F(GraphEditorTest, TheKeypadEditsAnExpressionAndMoveToWritesItBack) {
    editor.Examples()->click();
    editor.Digits(56)->click(); // "Edit 2."
    EXPECT_EQ(editor.MoveTo()->text(), "Move to Equ. 2.");
    EXPECT_TRUE(editor.MoveTo()->isEnabled());
    EXPECT_EQ(editor.Label6()->text(), "Equation No. 2.");
    editor.Digits(53)->click(); // Clear: the working text only
    EXPECT_EQ(editor.TextInputBox()->text(), "");
    for (int key : {54, 16, 47, 2, 54}) { // " ", "x", " * ", "2", " "
        editor.Digits(key)->click();
    }
    EXPECT_EQ(editor.TextInputBox()->text(), "x * 2 ");
    const QString before = editor.Label4(1)->text();
    editor.MoveTo()->click();
    EXPECT_EQ(editor.EquationTextBox(1)->text(), "x * 2");
    EXPECT_EQ(editor.Label6()->text(), "Select Graph Expression to Edit.");
    EXPECT_EQ(editor.keypad().KeypadText, "");
    EXPECT_EQ(editor.TextInputBox()->text(), "x * 2 ");
    EXPECT_EQ(editor.Label4(1)->text(), before); // no replot
}

TEST_F(GraphEditorTest, ClosingAndReopeningStartsFromTheDefaults) {
    enterValue(A, "7");
    enterValue(X2, "50");
    chooseSample(3);
    editor.Check2()->setChecked(false);
    editor.Combo1()->setCurrentIndex(2);
    editor.ScriptControl1()->ExecuteStatement("z = 1");
    editor.unload();

    frame.editor_Click(2);
    EXPECT_EQ(label(A), "-4");
    EXPECT_EQ(eval("a"), -4);
    EXPECT_EQ(editor.RangeX2, 100);
    EXPECT_EQ(label(X2), "100");
    EXPECT_EQ(expressions()[0], "k(5) * (x * q(2))");
    EXPECT_EQ(editor.Combo1()->currentIndex(), 0);
    EXPECT_EQ(editor.Combo2()->currentIndex(), 0);
    EXPECT_TRUE(editor.Check2()->isChecked());
    EXPECT_THROW(editor.ScriptControl1()->Eval("z"), StatementFailed);
}

TEST_F(GraphEditorTest, ActivationHidesTheToolbarAndTheSizeIsHeld) {
    SetToolbarButtonVisible(1, true);
    CurrentForm = nullptr;
    editor.Form_Activate();
    EXPECT_FALSE(IsToolbarButtonVisible(1));
    EXPECT_EQ(CurrentForm, nullptr);
    editor.setSize(6000, 6000);
    EXPECT_EQ(editor.width(), 14235);
    EXPECT_EQ(editor.height(), 11025);
}

} // namespace
} // namespace quorinth
