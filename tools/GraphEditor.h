#pragma once

// The graph editor: three expressions y = f(x) over nineteen variables, their values at one x and
// all three sampled over the range x1 to x2 into a chart, with a statistic line chosen for the
// chart, eight sample equations, a keypad to build the expressions and a notes text. Its own
// engine does all arithmetic.

#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "toolkit/Form.h"
#include "tools/ExpressionKeypad.h"
#include "tools/ResultLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolBar>
#include <array>
#include <cstdint>
#include <memory>

namespace quorinth {

class ScriptControl;

class GraphEditor : public Form {
    Q_OBJECT

public:
    GraphEditor();
    ~GraphEditor() override;

    static constexpr int ExpressionCount = 3;
    static constexpr int VariableCount = 19;
    static constexpr std::int16_t TopicSlot = 119;
    enum Index { XIndex = 6, X1Index = 7, X2Index = 8, FirstK = 9, FirstQ = 16 };

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload() override;
    bool sizedAsTopic() const override { return false; }

    // 0 while the chart shows, -1 while the keypad shows; the toolkit's copy reads it.
    std::int16_t DummyTrig1 = 0;
    // The sampling range the editor opens with and every sample equation starts from.
    static constexpr std::int32_t DefaultX1 = -100;
    static constexpr std::int32_t DefaultX2 = 100;
    // The sampling range x1 to x2.
    std::int32_t RangeX1 = DefaultX1;
    std::int32_t RangeX2 = DefaultX2;
    std::int16_t StatLineFlags = 0;

    QPushButton* SelectButton(int index) const override;
    ValueLabel* InputLabel(int index) const override;
    ChartControl* MSChart1() const override;
    PictureBox* Calcbox() const override { return loadedControl(calcbox_); }
    // The panel Picture1 that holds the chart, the keypad and the notes (a panel here, not a
    // picture surface, hence the name).
    QWidget* Picture1Panel() const { return loadedControl(picture1_); }
    QToolBar* Toolbar1() const { return loadedControl(toolbar_); }
    QComboBox* Combo1() const { return loadedControl(combo1_); }
    QComboBox* Combo2() const { return loadedControl(combo2_); }
    QCheckBox* Check1() const { return loadedControl(check1_); }
    QCheckBox* Check2() const { return loadedControl(check2_); }
    QLabel* Label1(int row) const;
    QLineEdit* EquationTextBox(int row) const;
    ResultLabel* Label4(int row) const;
    QPushButton* ReFreshButton() const { return loadedControl(refresh_); }
    QPushButton* Clear(int index) const;
    QPushButton* Examples() const { return loadedControl(examples_); }
    QGroupBox* Frame() const { return loadedControl(frame_); }
    QLineEdit* TextInputBox() const { return loadedControl(textInputBox_); }
    QLabel* Label6() const { return loadedControl(label6_); }
    QPushButton* MoveTo() const { return loadedControl(moveTo_); }
    QLabel* Label9() const { return loadedControl(label9_); }
    QPushButton* Digits(int index) const { return isLoaded() ? keypad_.Digits(index) : nullptr; }
    ScriptControl* ScriptControl1() const { return engine_.get(); }

    const ExpressionKeypad& keypad() const { return keypad_; }

    // The picture the toolkit's copy takes: the chart while it shows, else Picture1's.
    QImage copiedPicture() const;
    bool CopyOwnPicture() override;

protected:
    void createWidgets(QWidget& client) override;

private:
    void createToolbar(QWidget& client);
    void createExpressionRows(QWidget& client);
    void createArrayPanel(QWidget& client);
    void createPicture(QWidget& client);
    void createKeypadFrame(QWidget& picture);
    void createVariablePanel(QWidget& client);
    void createBottomRow(QWidget& client);
    void addCopyAction();
    void createValuePair(QWidget& panel, int index, const QRect& button, const QRect& label,
                         const QColor& back, const QColor& text);

    void InitGraphEditor();
    void SetDefaultGraphValues();
    void SetDefaultGraphEquations();
    void ShowChartOrKeypad();
    void FillGraphNotes();
    void Replot();
    void EvaluateAndPlot();
    bool evaluateAtX();
    void plotChart(int sampleStep, int sampleDivisor);
    void showRanges();

    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void takeRange(std::int32_t& range);
    void Combo1_Click(int entry);
    void Combo2_Click(int entry);
    void Clear_Click(int index);
    void Examples_Click();
    void ReFreshButton_Click();
    void MoveTo_Click();
    void Toolbar1_ButtonClick(int button);

    ExpressionKeypad keypad_;
    std::unique_ptr<ScriptControl> engine_;
    std::int16_t ClearEquationsToggle = 0;
    std::int16_t ClearValuesToggle = 0;

    QPointer<QToolBar> toolbar_;
    QPointer<QComboBox> combo1_;
    QPointer<QComboBox> combo2_;
    QPointer<QCheckBox> check1_;
    QPointer<QCheckBox> check2_;
    std::array<QPointer<QLabel>, ExpressionCount> label1_;
    std::array<QPointer<QLineEdit>, ExpressionCount> equationTextBoxes_;
    std::array<QPointer<ResultLabel>, ExpressionCount> label4_;
    QPointer<QPushButton> refresh_;
    std::array<QPointer<QPushButton>, VariableCount> selectButtons_;
    std::array<QPointer<ValueLabel>, VariableCount> inputLabels_;
    QPointer<QFrame> picture1_;
    QPointer<ChartControl> chart_;
    QPointer<QGroupBox> frame_;
    QPointer<QLineEdit> textInputBox_;
    QPointer<QLabel> label6_;
    QPointer<QPushButton> moveTo_;
    QPointer<QLabel> label9_;
    std::array<QPointer<QPushButton>, 2> clear_;
    QPointer<QPushButton> examples_;
    QPointer<PictureBox> calcbox_;
};

} // namespace quorinth
