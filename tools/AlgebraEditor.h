#pragma once

// The algebra editor: up to eight expressions, one per row, over fourteen variables, evaluated
// top to bottom so that the user can compare the stages of a simplification. The result of row k
// is fed back to the engine as Rk, so that one row can use the results of others. Rows are typed
// into or built on the keypad.

#include "toolkit/Form.h"
#include "tools/ExpressionKeypad.h"
#include "tools/ResultLabel.h"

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

class AlgebraEditor : public Form {
    Q_OBJECT

public:
    AlgebraEditor();
    ~AlgebraEditor() override;

    static constexpr int RowCount = 8;
    static constexpr int VariableCount = 14;
    static constexpr std::int16_t TopicSlot = 119;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload() override;
    bool sizedAsTopic() const override { return false; }

    QPushButton* SelectButton(int index) const override;
    ValueLabel* InputLabel(int index) const override;
    QToolBar* Toolbar1() const { return loadedControl(toolbar_); }
    QPushButton* Command1(int row) const;
    QLineEdit* ExpressionTextBox(int row) const;
    ResultLabel* Label4(int row) const;
    QPushButton* ReFreshButton() const { return loadedControl(refresh_); }
    QPushButton* Clear(int index) const;
    QGroupBox* Frame() const { return loadedControl(frame_); }
    // The notes panel Picture1 (a panel here, not a picture surface, hence the name).
    QFrame* Picture1Panel() const { return loadedControl(picture1_); }
    QLabel* Label6() const { return loadedControl(label6_); }
    QLabel* Label12() const { return loadedControl(label12_); }
    QLineEdit* TextInputBox() const { return loadedControl(textInputBox_); }
    QPushButton* MoveTo() const { return loadedControl(moveTo_); }
    QPushButton* Digits(int index) const { return isLoaded() ? keypad_.Digits(index) : nullptr; }
    ScriptControl* ScriptControl1() const { return engine_.get(); }

    const ExpressionKeypad& keypad() const { return keypad_; }

protected:
    void createWidgets(QWidget& client) override;

private:
    void createRows(QWidget& client);
    void createValuePairs(QWidget& panel, int first, int last);
    void createKeypadFrame(QWidget& client);
    void createNotesPanel(QWidget& client);
    void createBottomRow(QWidget& client);

    void InitAlgebraEditor();
    void RefreshExpressions();
    void EvaluateExpressions();
    void SetSampleAlgebraValues();
    void SetSampleExpressions();
    void clearExpressions();
    void zeroValuesAndResults();
    void colourRows(int chosenRow);

    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void Command1_Click(int row);
    void MoveTo_Click();
    void Clear_Click(int index);
    void Toolbar1_ButtonClick(int button);

    ExpressionKeypad keypad_;
    std::unique_ptr<ScriptControl> engine_;
    std::int16_t ClearExpressionsToggle = 0;
    std::int16_t ClearValuesToggle = 0;

    QPointer<QToolBar> toolbar_;
    std::array<QPointer<QPushButton>, RowCount> command1_;
    std::array<QPointer<QLineEdit>, RowCount> expressionTextBoxes_;
    std::array<QPointer<ResultLabel>, RowCount> label4_;
    QPointer<QPushButton> refresh_;
    std::array<QPointer<QPushButton>, VariableCount> selectButtons_;
    std::array<QPointer<ValueLabel>, VariableCount> inputLabels_;
    QPointer<QGroupBox> frame_;
    QPointer<QLineEdit> textInputBox_;
    QPointer<QLabel> label6_;
    QPointer<QPushButton> moveTo_;
    std::array<QPointer<QLabel>, 4> noteLines_; // Label1, Label8, Label9, Label10
    QPointer<QFrame> picture1_;
    QPointer<QLabel> label12_;
    QPointer<QLabel> label7_;
    std::array<QPointer<QPushButton>, 3> clear_;
};

} // namespace quorinth
