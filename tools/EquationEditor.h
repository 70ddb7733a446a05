#pragma once

// The equation editor: the user builds one expression of the script language on the keypad or
// by typing, gives values to the six variables a, b, c, d, x and y through the value dialog and
// reads the expression's value. The window's own engine does all arithmetic; the window only
// builds statements and shows results. It never becomes CurrentForm.

#include "toolkit/Form.h"
#include "tools/ExpressionKeypad.h"
#include "tools/ResultLabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <array>
#include <memory>

namespace quorinth {

class ScriptControl;

class EquationEditor : public Form {
    Q_OBJECT

public:
    EquationEditor();
    ~EquationEditor() override;

    static constexpr int VariableCount = 6;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    // Evaluates the expression, with the hourglass.
    bool results() override;
    bool sizedAsTopic() const override { return false; }

    QPushButton* SelectButton(int index) const override;
    ValueLabel* InputLabel(int index) const override;
    QLineEdit* EquationTextBox() const { return loadedControl(equationTextBox_); }
    QPushButton* Digits(int index) const { return isLoaded() ? keypad_.Digits(index) : nullptr; }
    QPushButton* Enter() const { return loadedControl(enter_); }
    QPushButton* Rounding() const { return loadedControl(rounding_); }
    QLabel* Label1() const { return loadedControl(label1_); }
    ResultLabel* Label4() const { return loadedControl(label4_); }
    QLabel* Label5() const { return loadedControl(label5_); }
    // The window's engine, while it is loaded.
    ScriptControl* ScriptControl1() const { return engine_.get(); }

    const ExpressionKeypad& keypad() const { return keypad_; }

protected:
    void createWidgets(QWidget& client) override;

private:
    void createKeypadFrame(QWidget& picture);
    void createVariables(QWidget& client);

    void InitEquationEditor();
    void EvaluateEquation();
    void ShowValueEntry(const QString& kind, int index);
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void Enter_Click();
    void Rounding_Click();

    ExpressionKeypad keypad_;
    std::unique_ptr<ScriptControl> engine_;

    QPointer<QFrame> picture1_;
    QPointer<QGroupBox> frame_;
    QPointer<QLineEdit> equationTextBox_;
    QPointer<QPushButton> enter_;
    QPointer<QLabel> label1_;
    QPointer<QLabel> label5_;
    QPointer<ResultLabel> label4_;
    QPointer<QPushButton> rounding_;
    std::array<QPointer<QPushButton>, VariableCount> selectButtons_;
    std::array<QPointer<ValueLabel>, VariableCount> inputLabels_;
};

} // namespace quorinth
