/*
 * Builds and drives the equation editor window. createWidgets lays out a panel holding the keypad
 * frame and a result row, and a side panel with six letter buttons, each paired with a value
 * label. Form_Load creates the window's own script engine and declares the variables in it. After
 * that, a changed value label becomes an assignment statement, and results() evaluates the box's
 * text with the hourglass and shows the outcome in Label4. The keypad and the box share
 * KeypadText, and the box's textChanged handler keeps the two in step. Form_Unload drops the
 * engine, and the assignment and evaluation paths check for it first.
 */
#include "tools/EquationEditor.h"

#include "platform/MessageBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/FormHost.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/TopicState.h"
#include "toolkit/ValueLabel.h"
#include "tools/EditorControls.h"
#include "tools/ToolEngine.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorinth {

namespace {

constexpr int WindowWidth = 9345;
constexpr int WindowHeight = 4290;

// Index k names the same variable in both arrays. Button k shows Letters[k], and its value is
// assigned with StatementPrefixes[k]; for example, index 4 is x.
const std::array<QString, EquationEditor::VariableCount> Letters{"a", "b", "c", "d", "x", "y"};
const std::array<QString, EquationEditor::VariableCount> StatementPrefixes{
    "A = ", "B = ", "C = ", "D = ", "x = ", "y = "};

const QString Notes =
    "Notes:  Include numerical operators. :  Radians and degrees multiply or divide by 57.3. ";
const QString Validity = "Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    "
                         "e.g. a / b = a * b / c";

} // namespace

EquationEditor::EquationEditor()
    : Form("EquationEditor", "Equation Editor"),
      keypad_(KeypadWindow::Equation, {.cleared = [this] {
                  if (EquationTextBox()) {
                      EquationTextBox()->clear();
                  }
                  if (Label4()) {
                      Label4()->showResult({});
                  }
              }}) {
    setSize(WindowWidth, WindowHeight);
}

EquationEditor::~EquationEditor() = default;

void EquationEditor::createWidgets(QWidget& client) {
    picture1_ = MakePanel(client, TwipsRect(120, 120, 7575, 4095));
    createKeypadFrame(*picture1_);
    MakeLabel(*picture1_, "Result.", TwipsRect(240, 3420, 855, 255));
    rounding_ = MakeButton(*picture1_, "Rounding", TwipsRect(1200, 3360, 1095, 375));
    label4_ = MakeResultLabel(*picture1_, TwipsRect(2400, 3360, 2295, 375), QFont("Arial", 9));
    connect(rounding_, &QPushButton::clicked, this, [this] { Rounding_Click(); });
    createVariables(client);
}

void EquationEditor::createKeypadFrame(QWidget& picture) {
    frame_ = new QGroupBox(&picture);
    frame_->setGeometry(TwipsRect(120, 120, 7335, 3120));
    equationTextBox_ = MakeTextBox(*frame_, TwipsRect(120, 240, 7095, 375), QFont("Arial", 9));
    // Typing into the box feeds KeypadText, so a key pressed after typing appends to what was
    // typed. showWorkingText's setText also fires this handler and writes the shown text back.
    connect(equationTextBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { keypad_.KeypadText = text; });
    // Enter is created with an empty rectangle; createKeys gives it its place in the commit slot
    // of the last key row.
    enter_ = MakeButton(*frame_, "Enter", {});
    connect(enter_, &QPushButton::clicked, this, [this] { Enter_Click(); });
    // The keys start 720 twips down the frame, below the edit box, which ends at 240 + 375 = 615.
    keypad_.createKeys(*frame_, 720, *enter_, *equationTextBox_);
    label1_ = MakeLabel(*frame_, QString(), TwipsRect(120, 2460, 7095, 255));
    label5_ = MakeLabel(*frame_, QString(), TwipsRect(120, 2760, 7095, 255));
    for (QLabel* note : {label1_.data(), label5_.data()}) {
        note->setFont(QFont("Arial", 7));
    }
}

void EquationEditor::createVariables(QWidget& client) {
    QFrame* panel = MakePanel(client, TwipsRect(7800, 120, 1455, 4095));
    MakeLabel(*panel, "Variables", TwipsRect(120, 120, 1215, 255));
    for (int index = 0; index < VariableCount; ++index) {
        // Rows are 480 twips apart, starting at 480. Variable 5 (y) therefore sits at 2880, and
        // its 375-high pair ends at 3255, inside the 4095-high panel.
        const int top = 480 + 480 * index;
        selectButtons_[index] = MakeButton(*panel, QString(), TwipsRect(120, top, 375, 375));
        inputLabels_[index] =
            MakeValueLabel(*panel, index, TwipsRect(600, top, 735, 375), LightCyan);
        inputLabels_[index]->setBuddy(selectButtons_[index]);
        connect(selectButtons_[index], &QPushButton::clicked, this,
                [this, index] { SelectButton_Click(index); });
        // The signal carries the index that MakeValueLabel gave the label, so the handler knows
        // which variable changed.
        connect(inputLabels_[index], &ValueLabel::captionChanged, this,
                [this](int changed) { InputLabel_Change(changed); });
    }
}

QPushButton* EquationEditor::SelectButton(int index) const {
    // An index outside 0 to 5 gives null instead of reading past the arrays.
    return index >= 0 && index < VariableCount ? loadedControl(selectButtons_[index]) : nullptr;
}

ValueLabel* EquationEditor::InputLabel(int index) const {
    return index >= 0 && index < VariableCount ? loadedControl(inputLabels_[index]) : nullptr;
}

void EquationEditor::Form_Load() {
    // The left edge is half the frame's width less 4500, which is about half the window's 9345
    // width, so the window sits roughly centred. A failing move is passed over.
    RESUME_NEXT(move(FrameWidth() / 2 - 4500, FrameHeight() / 5));
    // While this flag is set, value-label changes run no statements. It stays set until a select
    // button's click clears it.
    IgnoreValueChange = True;
    keypad_.reset();
    engine_ = MakeToolEngine();
    // The variables are declared before any assignment or evaluation refers to them.
    RESUME_NEXT(engine_->ExecuteStatement("Public a, b, c, d, y, x"));
    label1_->setText(Notes);
    label5_->setText(Validity);
    DrawStretchY = 1;
    InitEquationEditor();
}

void EquationEditor::InitEquationEditor() {
    for (int index = 0; index < VariableCount; ++index) {
        selectButtons_[index]->setText(Letters[index]);
    }
    // The first evaluation runs on whatever the box holds; a failure at this point is passed over.
    RESUME_NEXT(results());
}

void EquationEditor::Form_Activate() {
    EditorToolbar();
}

void EquationEditor::Form_Unload() {
    engine_.reset();
}

bool EquationEditor::results() {
    // results() reports true whatever the evaluation does. A failure is shown by EvaluateEquation
    // itself.
    EvaluateWithHourglass([this] { EvaluateEquation(); });
    return true;
}

// The value's number text; a failing evaluation tells the user and keeps the previous result.
void EquationEditor::EvaluateEquation() {
    DrawOffsetX = 0;
    if (!engine_ || !label4_ || !equationTextBox_) {
        return;
    }
    try {
        label4_->showResult(ResultText(engine_->Eval(equationTextBox_->text())));
    } catch (const StatementFailed&) {
        // The result label is left untouched, so it keeps showing the last good value.
        ShowMessage("Please re-check your entry", "Equation evaluation error.");
    }
}

void EquationEditor::ShowValueEntry(const QString& kind, int index) {
    // The dialog is told the kind of value and the button's letter.
    TheInputForm().open(kind, selectButtons_[index]->text());
}

void EquationEditor::SelectButton_Click(int index) {
    IgnoreValueChange = True;
    // The target label is chosen before the dialog opens.
    CurrentValueLabel = inputLabels_[index];
    RESUME_NEXT(ShowValueEntry(InputKindName::Decimal, index));
    // The flag is cleared afterwards, so the label's next caption change turns into a statement.
    IgnoreValueChange = False;
}

// The dialog's formatted value, "(-2.5)" for a negative one, is the statement's right-hand side
// as it stands; a value the engine cannot take leaves the variable as it was.
void EquationEditor::InputLabel_Change(int index) {
    if (IgnoreValueChange != 0 || !engine_) {
        return;
    }
    // For example, index 2 with the caption "(-2.5)" runs "C = (-2.5)".
    RESUME_NEXT(
        engine_->ExecuteStatement(StatementPrefixes[index] + inputLabels_[index]->caption()));
    RESUME_NEXT(results());
}

void EquationEditor::Enter_Click() {
    // Clearing the pending exponent means that a + or - after Enter counts as an operator again.
    keypad_.ExponentPending = 0;
    results();
}

// The result taken to two decimals in single precision; the expression and the variables stay
// as they are. A result beyond the single range reads "too large".
void EquationEditor::Rounding_Click() {
    const WorkedValue single = Worked(LeadingNumber(label4_->result()));
    // A result that is not a number, or that is beyond single range, has no value; its word is
    // shown in place of the result.
    if (!single.value) {
        label4_->showResult(single.word);
        return;
    }
    // For example, 3.14159 becomes 314.159, which rounds to 314 and then to 3.14. A halfway case
    // rounds to the even neighbour.
    const auto rounded = float(RoundHalfEven(double(*single.value) * 100) / 100);
    label4_->showResult(ListingText(rounded));
}

} // namespace quorinth
