/*
 * Checks the Graph Editor opened through frame.editor_Click(2): three expression rows are
 * evaluated at each x from x1 to x2 and plotted on a ChartControl, and each row's value at the
 * variable x is shown in a Label4 label. Select buttons feed a, x, the x1 and x2 range, k(n) and
 * q(n) through the shared input dialog; x1 and x2 are held to ±1000. Combo2 loads sample equations
 * and ranges, Combo1 adds statistic lines, and the Clear buttons alternate with the defaults. The
 * Examples button and the toolbar switch between the chart, the keypad and the notes. The plot
 * section checks labels, rows, spacing, gaps, failing rows and copying.
 */
#include "tools/GraphEditor.h"

#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/script/ScriptControl.h"
#include "support/ChartLabels.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/CopyToClipboard.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ValueLabel.h"

#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QToolBar>

namespace quorinth {
namespace {

// Select-button indices; as the engine checks show, K2 feeds k(2) and Q0 feeds q(0).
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
        // setCurrentIndex alone does not emit activated, which Qt sends only on a user's choice,
        // so the signal is emitted by hand to run the editor's handler.
        emit editor.Combo2()->activated(entry);
    }

    void toolbarButton(int button) { editor.Toolbar1()->actions().at(button - 1)->trigger(); }

    // A name the engine does not know gives an empty value, which reads as 0 here.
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
    // Default negatives are not uniform: x1 is bracketed while a and q(0) are not.
    EXPECT_EQ(label(X1), "(-100)");
    EXPECT_EQ(label(X2), "100");
    EXPECT_EQ(label(Q0), "-5.3");
    EXPECT_EQ(editor.SelectButton(X1)->text(), "x1");
    EXPECT_EQ(editor.SelectButton(18)->text(), "q(2)");
    EXPECT_EQ(editor.Combo1()->currentText(), "Statistics. (None.)");
    EXPECT_EQ(editor.Combo2()->currentText(), "Sample Equations.");
    // Sample 8's entry shows the plus-minus and degree signs.
    EXPECT_EQ(editor.Combo2()->itemText(8),
              QString("y = Sin(x / r) ") + QChar(0xB1) + "45" + QChar(0xB0));
    EXPECT_TRUE(editor.Check2()->isChecked());
    EXPECT_FALSE(editor.Check1()->isChecked());
    EXPECT_TRUE(editor.Frame()->isHidden());
    EXPECT_FALSE(editor.MSChart1()->isHidden());
    EXPECT_FALSE(editor.MoveTo()->isEnabled());
    EXPECT_EQ(editor.Examples()->text(), "Edit");
    // A DummyTrig1 of 0 goes with the chart view, and -1 with the keypad view.
    EXPECT_EQ(editor.DummyTrig1, 0);
    EXPECT_EQ(editor.RangeX1, -100);
    EXPECT_EQ(editor.RangeX2, 100);
    // k(5) starts at 32.
    EXPECT_EQ(eval("k(5)"), 32);
    EXPECT_EQ(eval("q(0)"), -5.3);
    EXPECT_EQ(eval("pi"), 3.142);
    EXPECT_EQ(eval("r"), 57.3);
    // The range x1 is held in RangeX1, not set in the engine.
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
    // A sample clears the "Range x/10" box and sets x, x1, x2 and the range, here 90, 0 and 360.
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
    // The value of a entered before the samples survives both of them.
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
    // The dialog asked for an integer.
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
    // Clearing zeroes every variable value except x1 and x2, which show the range in use, and
    // keeps pi and r.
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
    // Restoring the default values leaves x1 at the range in use, -250.
    EXPECT_EQ(label(X1), "(-250)");
    EXPECT_EQ(eval("q(0)"), -5.3);

    editor.Clear(0)->click();
    // The equation button alternates in the same way: the first click empties the rows, and the
    // second brings back the default equations.
    EXPECT_EQ(editor.Clear(0)->text(), "Default Equat.");
    EXPECT_EQ(expressions(), (std::vector<QString>{"", "", ""}));
    editor.Clear(0)->click();
    EXPECT_EQ(editor.Clear(0)->text(), "Clear Equations");
    EXPECT_EQ(expressions()[0], "k(5) * (x * q(2))");
}

TEST_F(GraphEditorTest, ViewsSwitchBetweenChartKeypadAndNotes) {
    editor.Examples()->click();
    // Examples opens the keypad view, sets DummyTrig1 to -1 and recaptions itself "Graphs".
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
    // The toolbar's chart button returns DummyTrig1 to 0 but leaves the Examples caption.
    EXPECT_EQ(editor.DummyTrig1, 0);
    EXPECT_EQ(editor.Examples()->text(), "Graphs");

    editor.Examples()->click();
    EXPECT_FALSE(editor.Frame()->isHidden());
    // A refresh returns to the chart view and puts the caption back to "Edit".
    editor.ReFreshButton()->click();
    EXPECT_EQ(editor.DummyTrig1, 0);
    EXPECT_TRUE(editor.Frame()->isHidden());
    EXPECT_EQ(editor.Examples()->text(), "Edit");
}

TEST_F(GraphEditorTest, TheKeypadEditsAnExpressionAndMoveToWritesItBack) {
    editor.Examples()->click();
    // Key 56 targets the second expression, so MoveTo is enabled and recaptioned.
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
    // The row gets the text without its trailing blank, and the keypad's working text is emptied;
    // the box still shows the text, and the label is left unplotted.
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
    // Reopening replaces the engine, so the z set before unload is unknown and evaluating it
    // throws.
    EXPECT_THROW(editor.ScriptControl1()->Eval("z"), StatementFailed);
}

TEST_F(GraphEditorTest, ActivationHidesTheToolbarAndTheSizeIsHeld) {
    SetToolbarButtonVisible(1, true);
    CurrentForm = nullptr;
    editor.Form_Activate();
    EXPECT_FALSE(IsToolbarButtonVisible(1));
    // Activation hides the toolbar without making the editor CurrentForm.
    EXPECT_EQ(CurrentForm, nullptr);
    editor.setSize(6000, 6000);
    // The size is held at 14235 × 11025 whatever size is asked for.
    EXPECT_EQ(editor.width(), 14235);
    EXPECT_EQ(editor.height(), 11025);
}

// The plot.

std::vector<QString> YLabels(const GraphEditor& editor) {
    return {editor.Label4(0)->text(), editor.Label4(1)->text(), editor.Label4(2)->text()};
}

TEST_F(GraphEditorTest, TheValuesAtXShowInTheLabelsWithGAndHFromTheArrays) {
    // At x = 10, row 1 gives 32 × (10 × 8) = 2560 with k(5) = 32 and q(2) = 8. Row 3 gives -(-4) ×
    // 100 + 6 × 10 - 4 = 456, with the b = 6 and c = -4 shown by the a = 1 case below.
    EXPECT_EQ(YLabels(editor), (std::vector<QString>{" = 2560.00", " = 36824.63", " = 456.00"}));
    EXPECT_EQ(eval("g"), 108);
    EXPECT_EQ(eval("h"), 4.7);
    // The plot leaves x at its last sample; the range -100 to 100 samples -100 to 99.
    EXPECT_EQ(eval("x"), 99); // the last sampled x

    // Two decimals stop where a double stops holding them: 2^70 in exponent form, not padded.
    editor.EquationTextBox(0)->setText("2^70");
    editor.ReFreshButton()->click();
    // 2^70 ≈ 1.18 × 10^21 comes out in exponent form instead of being padded with two decimals.
    EXPECT_EQ(editor.Label4(0)->result(), " = 1.18059162071741E+21");
    editor.EquationTextBox(0)->setText("k(5) * (x * q(2))");
    editor.ReFreshButton()->click();

    editor.Check2()->click(); // "Format y" off: the number texts
    // With formatting off, " = " is followed by the number text and its own leading blank.
    EXPECT_EQ(YLabels(editor)[0], " =  2560");
    EXPECT_EQ(YLabels(editor)[2], " =  456");
    editor.EquationTextBox(1)->clear();
    editor.ReFreshButton()->click();
    EXPECT_EQ(YLabels(editor)[1], " =  0");

    enterValue(K2, "30");
    // Changing k(2) to 30 moves g from 108 to 115.
    EXPECT_EQ(eval("g"), 115);
    enterValue(Q0, "-5.3"); // a bracketed negative counts as itself
    EXPECT_EQ(label(Q0), "(-5.3)");
    EXPECT_EQ(eval("h"), 4.7);
    EXPECT_EQ(editor.Label4(0)->textFormat(), Qt::PlainText);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(GraphEditorTest, RowsLabelsAndSpacingFollowTheRangeAndScale) {
    ChartControl& chart = *editor.MSChart1();
    EXPECT_EQ(chart.rowCount(), 200);
    EXPECT_EQ(chart.rowLabel(0), "-100");
    // The 200 rows run from x = -100 to 99, with a label and a tick every 20 rows.
    EXPECT_EQ(chart.rowLabel(199), " 99");
    EXPECT_EQ(chart.divisionsPerLabel(), 20);
    EXPECT_EQ(chart.divisionsPerTick(), 20);
    EXPECT_FALSE(chart.categoryScaleAuto());
    EXPECT_TRUE(chart.labelsOnTicks());
    EXPECT_EQ(chart.axisTitle(ChartAxis::X), "Range x = x1 to x2");
    EXPECT_EQ(chart.value(1, 0), -25600); // 32 * (-100 * 8)
    // Row 110 is x = -100 + 110 = 10, the x the labels use.
    EXPECT_EQ(chart.value(3, 110), 456);  // x = 10, as the label shows
    EXPECT_EQ(chart.seriesPenColor(1), QColor(0, 0, 255));
    EXPECT_EQ(chart.seriesPenColor(3), QColor(0, 128, 0));

    editor.Check1()->click(); // "Range x/10"
    // "Range x/10" samples in steps of 0.01: 2000 rows from -10 to 9.99, labelled every 200.
    EXPECT_EQ(chart.rowCount(), 2000);
    EXPECT_EQ(chart.rowLabel(0), "-10");
    EXPECT_EQ(chart.rowLabel(1), "-9.99");
    EXPECT_EQ(chart.rowLabel(1999), " 9.99");
    EXPECT_EQ(chart.divisionsPerLabel(), 200);

    chooseSample(5);
    // Sample 5 covers 0 to 360 in 360 rows, labelled every 36.
    EXPECT_EQ(chart.rowCount(), 360);
    EXPECT_EQ(chart.divisionsPerLabel(), 36);
    EXPECT_EQ(YLabels(editor)[1], " = 0.00"); // an empty expression: no points of its own
    // The empty row 2 has no points of its own.
    EXPECT_FALSE(chart.value(2, 5).has_value());

    enterValue(X1, "0");
    // With x1 at 0, the row count equals x2, and the label spacing is pinned for each count.
    for (const auto& [x2, spacing] : {std::pair{10, 1}, {11, 1}, {15, 2}, {25, 2}, {35, 4}}) {
        enterValue(X2, QString::number(x2));
        EXPECT_EQ(chart.rowCount(), x2);
        EXPECT_EQ(chart.divisionsPerLabel(), spacing) << x2;
    }
    EXPECT_TRUE(messages.messages().empty());
}

// Over the widest range the values reach millions: the value axis writes them plainly.
TEST_F(GraphEditorTest, TheValueAxisWritesLargeValuesAsPlainNumbers) {
    // At a = -4, row 3 grows as 4x², about 4,000,000 at x = 1000.
    enterValue(X1, "-1000");
    enterValue(X2, "1000");
    const QStringList labels = ValueAxisLabels(*editor.MSChart1());
    EXPECT_TRUE(labels.contains("-1000000")) << labels.join(" ").toStdString();
    EXPECT_TRUE(labels.contains("4000000")) << labels.join(" ").toStdString();
    for (const QString& label : labels) {
        EXPECT_FALSE(label.contains('e')) << label.toStdString();
    }
}

TEST_F(GraphEditorTest, ARangeWithoutSamplesEmptiesTheChartAndStillWritesTheLabels) {
    // An x2 below x1 gives no rows, but the labels at x are still written.
    enterValue(X2, "-200");
    EXPECT_EQ(editor.MSChart1()->rowCount(), 0);
    EXPECT_EQ(YLabels(editor)[0], " = 2560.00");
    enterValue(A, "1");
    EXPECT_EQ(YLabels(editor)[2], " = -44.00"); // -100 + 60 - 4
}

TEST_F(GraphEditorTest, AFailingRowStopsThePlotWithItsMessage) {
    ChartControl& chart = *editor.MSChart1();
    const auto before = chart.value(1, 0);
    editor.EquationTextBox(0)->setText("x + 1");
    editor.EquationTextBox(1)->setText("2 +");
    editor.EquationTextBox(2)->setText("x");
    editor.ReFreshButton()->click();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Expression evaluation error.");
    EXPECT_EQ(messages.messages()[0].text, "Please re-check your entry for Expression No. 2");
    // Row 1 ("x + 1") gives 11 at x = 10, and the plot stops at row 2: rows 2 and 3 keep their old
    // labels, even though row 3 now reads "x".
    EXPECT_EQ(YLabels(editor), (std::vector<QString>{" = 11.00", " = 36824.63", " = 456.00"}));
    EXPECT_EQ(chart.value(1, 0), before);

    messages.clear();
    editor.EquationTextBox(1)->setText("1");
    editor.EquationTextBox(2)->setText("Sqr(");
    editor.ReFreshButton()->click();
    ASSERT_EQ(messages.messages().size(), 1u);
    // This message has no blank before "No."; each text is pinned as it stands.
    EXPECT_EQ(messages.messages()[0].text, "Please re-check your entry for ExpressionNo. 3");
}

TEST_F(GraphEditorTest, ASampleWithoutValueLeavesAGap) {
    editor.EquationTextBox(0)->setText("1 / x");
    editor.ReFreshButton()->click();
    EXPECT_TRUE(messages.messages().empty());
    ChartControl& chart = *editor.MSChart1();
    // Row 100 is x = 0, where 1 / x has no value; it leaves a gap without a message, with 1 at x =
    // 1 and -0.01 at x = -100.
    EXPECT_EQ(chart.rowLabel(100), " 0");
    EXPECT_FALSE(chart.value(1, 100).has_value());
    EXPECT_EQ(chart.value(1, 101), 1);
    EXPECT_EQ(chart.value(1, 0), -0.01);
    // No line of the series joins its values on either side of the gap through the origin.
    for (QAbstractSeries* series : chart.chart().series()) {
        const QList<QPointF> points = qobject_cast<QLineSeries*>(series)->points();
        for (qsizetype point = 1; point < points.size(); ++point) {
            EXPECT_FALSE(points[point - 1].x() < 100 && points[point].x() > 100 &&
                         qobject_cast<QLineSeries*>(series)->pen().style() == Qt::SolidLine);
        }
    }
}

TEST_F(GraphEditorTest, EachStatisticKindDrawsInTheSeriesColourAndPen) {
    ChartControl& chart = *editor.MSChart1();
    const struct {
        QColor colour;
        Qt::PenStyle style;
    } looks[] = {{QColor(255, 0, 0), Qt::DotLine},
                 {QColor(0, 255, 0), Qt::DashDotLine},
                 {QColor(0, 0, 255), Qt::DashLine}};
    for (int entry = 1; entry <= 5; ++entry) {
        editor.Combo1()->setCurrentIndex(entry);
        emit editor.Combo1()->activated(entry);
        for (int series = 1; series <= 3; ++series) {
            const auto lines = chart.statisticLines(series);
            // Statistic entry 4 draws two lines per series, and each other entry draws one; each
            // line takes the series' colour and pen.
            ASSERT_EQ(lines.size(), entry == 4 ? 2u : 1u) << entry;
            EXPECT_EQ(lines[0].colour, looks[series - 1].colour);
            EXPECT_EQ(lines[0].style, looks[series - 1].style);
        }
    }
    EXPECT_EQ(editor.StatLineFlags, 16);
    editor.Combo1()->setCurrentIndex(0);
    emit editor.Combo1()->activated(0);
    // Entry 0 removes the statistic lines.
    EXPECT_TRUE(chart.statisticLines(1).empty());
}

TEST_F(GraphEditorTest, APlotLeavesTheClipboardAndCopyTakesTheChartOrThePicture) {
    ClipboardCapture clipboard;
    editor.ReFreshButton()->click();
    // Plotting by itself puts nothing on the clipboard.
    EXPECT_TRUE(clipboard.operations().empty());

    editor.MSChart1()->actions().at(0)->trigger(); // "Copy" in the chart's menu
    EXPECT_EQ(editor.MSChart1()->actions().at(0)->text(), "Copy");
    EXPECT_EQ(clipboard.image().size(), editor.MSChart1()->size());

    editor.Examples()->click(); // the keypad view: Picture1's picture
    editor.Picture1Panel()->actions().at(0)->trigger();
    EXPECT_EQ(clipboard.image().size(), editor.Picture1Panel()->size());

    // The toolkit's copy takes the same while the editor is CurrentForm.
    editor.Examples()->click();
    CurrentForm = &editor;
    CopySource = CopyNotes;
    CopyToClipboard();
    EXPECT_EQ(clipboard.image().size(), editor.MSChart1()->size());
    // With the editor as CurrentForm, the toolkit's copy takes the chart image, and CopySource
    // changes from CopyNotes to CopyPicture.
    EXPECT_EQ(CopySource, CopyPicture);
}

} // namespace
} // namespace quorinth
