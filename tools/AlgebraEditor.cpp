/*
 * Builds the algebra editor: eight expression rows with result labels, fourteen variable buttons
 * with value labels in two panels, a keypad that shares its place with a notes panel, and clear
 * buttons. Values and expressions go to a script engine created in Form_Load. EvaluateExpressions
 * assigns x, evaluates each row and stores the results as R1 to R8 so that rows can use one
 * another. Value changes and the Enter button rerun RefreshExpressions. After Form_Unload drops
 * the engine, evaluation and value changes do nothing.
 */
#include "tools/AlgebraEditor.h"

#include "platform/MessageBox.h"
#include "platform/script/ScriptControl.h"
#include "toolkit/Drawing.h"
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
#include <QToolBar>

namespace quorinth {

namespace {

// Window size and row, panel and bottom-row positions, all in twips.
constexpr int WindowWidth = 13155;
constexpr int WindowHeight = 8520;
constexpr int RowTop = 480;
constexpr int RowPitch = 360;
constexpr int PanelTop = 3480;
constexpr int PanelHeight = 3855;
constexpr int BottomTop = 7440;

// Palette colours of the rows: expressions light blue, results green, the chosen row light red.
constexpr int ExpressionColour = 9;
constexpr int ResultColour = 2;
constexpr int ChosenColour = 12;

// Indexes 0 to 6 fill the left panel and 7 to 13 the right one; SampleValues pairs with Letters by
// index, and index 6 is the x that EvaluateExpressions reads from its label.
const std::array<QString, AlgebraEditor::VariableCount> Letters{"a", "b", "c", "d", "m", "n", "x",
                                                                "y", "j", "k", "p", "q", "s", "t"};
const std::array<QString, AlgebraEditor::VariableCount> SampleValues{
    "-4", "6", "-4", "25", "0", "5", "10", "25.63", "19.3", "-56.2", "44", "-12", "250", "-42"};

// Row 2 sums the results R1 and R3 to R8, so its value depends on rows evaluated below it and
// settles only over repeated passes.
const std::array<QString, AlgebraEditor::RowCount> SampleExpressions{
    "3 * a + 2 * a",
    "R1 + R3 + R4 + R5 + R6 + R7 + R8",
    "a * (b + c)",
    "a * b + a * c",
    "(3 * a - 2 * b - 4) * (-a + 4 * b - 3)",
    "3 * a * (-a + 4 * b - 3) - 2 * b * (-a + 4 * b - 3) - 4 * (-a + 4 * b - 3)",
    "(-3 * a^2 + 12 * a * b - 9 * a) + (2 * a * b - 8 * b^2 + 6 * b) + (4 * a - 16 * b + 12)",
    "-3 * a^2 + (12 + 2) * a * b + (-9 + 4) * a + (6 - 16) * b - 8 * b^2 + 12"};

// The message's suffix by row: rows 3 and 6 with one blank before "No.", the others with two.
const std::array<QString, AlgebraEditor::RowCount> ErrorSuffixes{
    " No. 1", " No. 2", "No. 3", " No. 4", " No. 5", "No. 6", " No. 7", " No. 8"};

// Declares every variable and result name so that the assignments and evaluations below find them.
const QString Declaration =
    "Public a, b, c, d, m, n, x, y, j, k, p, q, s, t, R1, R2, R3, R4, R5, R6, R7, R8";
const QString NoRowChosen = "Select Expression to Edit.";

const std::array<QString, 4> NoteLines{
    "Notes:  Include all numerical operators.",
    "Radians and degrees multiply or divide by r [57.3].",
    "Powers 6^-2 : Scientific notation 1.2E5 : R1 to R8 are resulting variables : R3 + 5 as +5 "
    "Counter.",
    "Expression valid?     1 + 2 = 2 + 1 [TRUE] : 1 + 2 = 5 [FALSE]    e.g. a / b = a * b / c = "
    "TRUE or FALSE"};

const QString Hint = "To simplify, enter each stage of expression and compare the results.\n"
                     "Click upper textboxes to edit directly from the keyboard.";

const std::array<QString, 4> NotesParagraphs{
    "The Algebra Editor is designed to enable modification and evaluation up to eight levels of "
    "expression simplification and test each line independently.",
    "Your gradually simplified expressions can be typed directly into the eight text boxes or can "
    "be edited via a series of mouse clicks. This enables the algebra editor to be used on a "
    "whiteboard. Two values are also given as constants, the first 'pi' the second 'r' used to "
    "convert radians and degrees. ",
    "Normal mathematical rules of precedence apply, syntax errors of not closing brackets for "
    "example will generate an error. Variables R1 to R8 are reserved to enable the results of one "
    "line to be re-entered into another expression. This feature enables more complex expressions "
    "to be broken into smaller strings.",
    "When using R1, R2 etc as counters begin with the upper text boxes, as results are evaluated "
    "top to bottom. For example EQ1. 'R8' : EQ8 'R8 + 5' see that R1 is always the previous R8 "
    "count."};

// The 9.75-point bold Arial shared by the expression boxes, the result labels and the "=" button.
QFont BoldArial() {
    QFont font("Arial");
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

// Row 0 gives "R1", row 7 gives "R8".
QString ResultVariable(int row) {
    return QString("R%1").arg(row + 1);
}

} // namespace

AlgebraEditor::AlgebraEditor()
    : Form("AlgebraEditor", "Algebra Editor"),
      keypad_(
          KeypadWindow::Algebra,
          {.beforeKey =
               [this] {
                   // Before a key acts, the keypad's target row is coloured as chosen and Enter is
                   // enabled, so that Enter has a row to write to.
                   colourRows(keypad_.KeypadTarget);
                   moveTo_->setEnabled(true);
               },
           .afterShow = [this] { label6_->setText(command1_[keypad_.KeypadTarget]->text()); }}) {
    setSize(WindowWidth, WindowHeight);
}

AlgebraEditor::~AlgebraEditor() = default;

void AlgebraEditor::createWidgets(QWidget& client) {
    toolbar_ = MakeToolbar(
        client, WindowWidth,
        {{"Notes", ":/editor-icons/notes.svg"}, {"Edit Expressions", ":/editor-icons/keypad.svg"}},
        [this](int button) { Toolbar1_ButtonClick(button); });
    createRows(client);
    QFrame* left = MakePanel(client, TwipsRect(120, PanelTop, 2055, PanelHeight));
    MakeLabel(*left, "Variables", TwipsRect(120, 120, 1815, 255));
    createValuePairs(*left, 0, 6);
    createKeypadFrame(client);
    createNotesPanel(client);
    QFrame* right = MakePanel(client, TwipsRect(10920, PanelTop, 2055, PanelHeight));
    MakeLabel(*right, "Variables", TwipsRect(120, 120, 1815, 255));
    createValuePairs(*right, 7, 13);
    createBottomRow(client);
}

void AlgebraEditor::createRows(QWidget& client) {
    for (int row = 0; row < RowCount; ++row) {
        const int top = RowTop + RowPitch * row;
        // Row tops step by 360 twips from 480, so row 7 starts at 2940 and ends at 3285, above the
        // panels at 3480.
        command1_[row] = MakeButton(client, QString("Edit Expression %1.").arg(row + 1),
                                    TwipsRect(120, top, 2055, 345));
        connect(command1_[row], &QPushButton::clicked, this, [this, row] { Command1_Click(row); });
        expressionTextBoxes_[row] =
            MakeTextBox(client, TwipsRect(2280, top, 7935, 345), BoldArial());
        label4_[row] = MakeResultLabel(client, TwipsRect(10920, top, 1695, 345), BoldArial());
        MakeLabel(client, ResultVariable(row), TwipsRect(12720, top + 45, 375, 255));
    }
    // At 2895 twips high, from 480 to 3375, the "=" button spans all eight rows.
    refresh_ = MakeButton(client, "=", TwipsRect(10320, RowTop, 495, 2895));
    refresh_->setFont(BoldArial());
    connect(refresh_, &QPushButton::clicked, this, [this] { EvaluateExpressions(); });
}

void AlgebraEditor::createValuePairs(QWidget& panel, int first, int last) {
    for (int index = first; index <= last; ++index) {
        // Pairs step 480 twips down from 480 within their panel: index 7 sits at 480 and index 13
        // at 3360 in the right panel.
        const int top = 480 + 480 * (index - first);
        selectButtons_[index] = MakeButton(panel, QString(), TwipsRect(120, top, 375, 375));
        inputLabels_[index] =
            MakeValueLabel(panel, index, TwipsRect(600, top, 1335, 375), LightCyan);
        // The buddy lets the value label name itself for a screen reader by this button's caption.
        inputLabels_[index]->setBuddy(selectButtons_[index]);
        connect(selectButtons_[index], &QPushButton::clicked, this,
                [this, index] { SelectButton_Click(index); });
        // Every caption write reaches InputLabel_Change, which returns at once while
        // IgnoreValueChange is set.
        connect(inputLabels_[index], &ValueLabel::captionChanged, this,
                [this](int changed) { InputLabel_Change(changed); });
    }
}

void AlgebraEditor::createKeypadFrame(QWidget& client) {
    frame_ = new QGroupBox(&client);
    // The keypad frame has the same rectangle as the notes panel made next; Toolbar1_ButtonClick
    // shows one and hides the other.
    frame_->setGeometry(TwipsRect(2280, PanelTop, 8535, PanelHeight));
    textInputBox_ =
        MakeTextBox(*frame_, TwipsRect(120, 180, 8295, 420), QFont("MS Sans Serif", 12));
    label6_ = MakeLabel(*frame_, QString(), TwipsRect(120, 660, 8295, 255));
    moveTo_ = MakeButton(*frame_, "Enter", {});
    connect(moveTo_, &QPushButton::clicked, this, [this] { MoveTo_Click(); });
    keypad_.createKeys(*frame_, 960, *moveTo_, *textInputBox_);
    for (std::size_t line = 0; line < noteLines_.size(); ++line) {
        // Four 255-twip note lines from 2700 fill the frame's foot down to 3720, within its 3855
        // height.
        noteLines_[line] =
            MakeLabel(*frame_, QString(), TwipsRect(120, 2700 + 255 * int(line), 8295, 255));
        noteLines_[line]->setFont(QFont("Arial", 7));
    }
}

void AlgebraEditor::createNotesPanel(QWidget& client) {
    picture1_ = new QFrame(&client);
    picture1_->setGeometry(TwipsRect(2280, PanelTop, 8535, PanelHeight));
    picture1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    SetBackground(*picture1_, Qt::white);
    label12_ = MakeLabel(*picture1_, QString(), TwipsRect(120, 120, 8295, PanelHeight - 240));
    label12_->setFont(QFont("Arial", 9));
    label12_->setWordWrap(true);
    label12_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AlgebraEditor::createBottomRow(QWidget& client) {
    label7_ = MakeLabel(client, QString(), TwipsRect(120, BottomTop, 5055, 495));
    label7_->setFont(QFont("Arial", 7));
    const std::array<QRect, 3> places{TwipsRect(5160, BottomTop, 1575, 495),
                                      TwipsRect(6840, BottomTop, 1575, 495),
                                      TwipsRect(8520, BottomTop, 1455, 495)};
    const std::array<QString, 3> captions{"Clear Expressions", "Clear Values", "Clear All"};
    for (int index = 0; index < 3; ++index) {
        clear_[index] = MakeButton(client, captions[index], places[index]);
        clear_[index]->setFont(QFont("Arial", 8));
        connect(clear_[index], &QPushButton::clicked, this, [this, index] { Clear_Click(index); });
    }
    QFrame* constants = MakePanel(client, TwipsRect(10080, BottomTop, 2895, 495));
    MakeLabel(*constants, "Constants", TwipsRect(60, 0, 2775, 240));
    MakeLabel(*constants, "pi = 3.142 : r = 57.30", TwipsRect(60, 240, 2775, 240));
}

QPushButton* AlgebraEditor::SelectButton(int index) const {
    // An index outside the arrays gives nullptr rather than a read past them; ShowValueButtons
    // relies on null to skip pairs this window lacks.
    return index >= 0 && index < VariableCount ? loadedControl(selectButtons_[index]) : nullptr;
}

ValueLabel* AlgebraEditor::InputLabel(int index) const {
    return index >= 0 && index < VariableCount ? loadedControl(inputLabels_[index]) : nullptr;
}

QPushButton* AlgebraEditor::Command1(int row) const {
    return row >= 0 && row < RowCount ? loadedControl(command1_[row]) : nullptr;
}

QLineEdit* AlgebraEditor::ExpressionTextBox(int row) const {
    return row >= 0 && row < RowCount ? loadedControl(expressionTextBoxes_[row]) : nullptr;
}

ResultLabel* AlgebraEditor::Label4(int row) const {
    return row >= 0 && row < RowCount ? loadedControl(label4_[row]) : nullptr;
}

QPushButton* AlgebraEditor::Clear(int index) const {
    return index >= 0 && index < 3 ? loadedControl(clear_[index]) : nullptr;
}

void AlgebraEditor::Form_Load() {
    RESUME_NEXT(move(FrameWidth() / 2 - width() / 2, FrameHeight() / 10));
    // Set before any value label is written here, so InputLabel_Change returns at once for those
    // writes.
    IgnoreValueChange = True;
    moveTo_->setEnabled(false);
    picture1_->hide();
    label12_->hide();
    keypad_.reset();
    ClearExpressionsToggle = False;
    ClearValuesToggle = False;
    // The engine must exist before the declaration and the sample values, which all run through
    // it.
    engine_ = MakeToolEngine();
    RESUME_NEXT(engine_->ExecuteStatement(Declaration));
    for (std::size_t line = 0; line < noteLines_.size(); ++line) {
        noteLines_[line]->setText(NoteLines[line]);
    }
    label7_->setText(Hint);
    SetSampleExpressions();
    SetSampleAlgebraValues();
    label6_->setText(NoRowChosen);
    DrawStretchY = 1;
    label12_->setText(NotesParagraphs[0] + ParagraphBreak + NotesParagraphs[1] + ParagraphBreak +
                      NotesParagraphs[2] + ParagraphBreak + NotesParagraphs[3]);
    // Comes last, after the samples are loaded and label12_ is filled.
    InitAlgebraEditor();
}

void AlgebraEditor::InitAlgebraEditor() {
    // Makes this window the target of the shared services, such as ShowValueButtons, that act
    // through CurrentForm.
    CurrentForm = this;
    for (int index = 0; index < VariableCount; ++index) {
        // The variable buttons get their letters here, not where they are made.
        selectButtons_[index]->setText(Letters[index]);
    }
    // Clear_Click(2) runs after the samples are evaluated, so the window opens cleared, with both
    // toggle buttons offering the samples.
    RESUME_NEXT(RefreshExpressions());
    RESUME_NEXT(Clear_Click(2));
}

void AlgebraEditor::Form_Activate() {
    // Resets DrawStretchY and hides the frame's toolbar, since this window shows none.
    EditorToolbar();
    RESUME_NEXT(move((FrameWidth() - width()) / 2, (FrameHeight() - height()) / 2));
}

// The window keeps its size whatever the user asks.
void AlgebraEditor::Form_Resize() {
    setSize(WindowWidth, WindowHeight);
}

void AlgebraEditor::Form_Unload() {
    HideToolbar();
    // With the engine gone, EvaluateExpressions and InputLabel_Change return without evaluating.
    engine_.reset();
}

void AlgebraEditor::SetSampleExpressions() {
    for (int row = 0; row < RowCount; ++row) {
        expressionTextBoxes_[row]->setText(SampleExpressions[row]);
    }
}

void AlgebraEditor::SetSampleAlgebraValues() {
    for (int index = 0; index < VariableCount; ++index) {
        // Labels are written quietly first; the engine gets the same values afterwards, one
        // statement per letter.
        SetCaptionQuietly(inputLabels_[index], SampleValues[index]);
    }
    for (int index = 0; index < VariableCount; ++index) {
        RESUME_NEXT(engine_->ExecuteStatement(Letters[index] + " = " + SampleValues[index]));
    }
    // pi and r are assigned only here; the clear paths below leave them as they were.
    RESUME_NEXT(engine_->ExecuteStatement("pi = 3.142"));
    RESUME_NEXT(engine_->ExecuteStatement("r = 57.3"));
    SetMousePointer(MousePointer::Default);
}

// One pass: x from its label, the eight rows in order, then R1 to R8 from the eight values. A
// failure stops the pass: the rows above it show their new results, no R variable changes. The R
// variables take the values themselves, so a text result is never run as a statement.
void AlgebraEditor::EvaluateExpressions() {
    // Resets the drawing offset on every pass, even one that returns at once without an engine.
    DrawOffsetX = 0;
    if (!engine_) {
        return;
    }
    QString suffix;
    std::array<ScriptValue, RowCount> values;
    try {
        // Read from x's label. If this statement fails, suffix is still empty, so the message ends
        // at "Expression ".
        engine_->ExecuteStatement("x = " + inputLabels_[6]->caption());
        for (int row = 0; row < RowCount; ++row) {
            // Set before the row is evaluated, so that a failure names the row that failed.
            suffix = ErrorSuffixes[row];
            values[row] = engine_->Eval(expressionTextBoxes_[row]->text());
            // Each result is shown as soon as its row succeeds; later rows still see the R values
            // of the previous pass.
            label4_[row]->showResult(ResultText(values[row]));
        }
        for (int row = 0; row < RowCount; ++row) {
            engine_->SetGlobal(ResultVariable(row), values[row]);
        }
    } catch (const StatementFailed&) {
        ShowMessage("Please re-check your entry for Expression " + suffix,
                    "Expression evaluation error.");
    }
}

// Four passes, each carrying a chain of rows that use one another one row further.
void AlgebraEditor::RefreshExpressions() {
    EvaluateWithHourglass([this] {
        for (int pass = 0; pass < 4; ++pass) {
            EvaluateExpressions();
        }
        // CurrentForm is set back to this window once the passes are done.
        CurrentForm = this;
    });
}

void AlgebraEditor::SelectButton_Click(int index) {
    // Asks for a decimal value for the pair's label; the label's change then runs
    // InputLabel_Change.
    AskForValue(*this, inputLabels_[index], InputKindName::Decimal, index, true);
}

void AlgebraEditor::InputLabel_Change(int index) {
    if (IgnoreValueChange != 0 || !engine_) {
        return;
    }
    // The engine gets the letter's new value from the label's caption before the rows are
    // evaluated again.
    RESUME_NEXT(engine_->ExecuteStatement(Letters[index] + " = " + inputLabels_[index]->caption()));
    RefreshExpressions();
}

// Any index outside 0 to 7, such as -1, matches no row and gives every row its normal colours.
void AlgebraEditor::colourRows(int chosenRow) {
    for (int row = 0; row < RowCount; ++row) {
        const bool chosen = row == chosenRow;
        SetTextColour(*expressionTextBoxes_[row],
                      ColourFromNumber(chosen ? ChosenColour : ExpressionColour));
        SetTextColour(*label4_[row], ColourFromNumber(chosen ? ChosenColour : ResultColour));
    }
}

void AlgebraEditor::Command1_Click(int row) {
    colourRows(row);
    textInputBox_->setText(expressionTextBoxes_[row]->text());
    // The chosen row becomes the keypad's target, the row MoveTo_Click writes back to.
    keypad_.KeypadTarget = std::int16_t(row);
    keypad_.KeypadText = expressionTextBoxes_[row]->text();
    moveTo_->setEnabled(true);
    label6_->setText(command1_[row]->text());
}

void AlgebraEditor::MoveTo_Click() {
    label6_->setText(NoRowChosen);
    // The edited text goes back into the target row, trimmed of surrounding blanks, and every row
    // is evaluated again.
    expressionTextBoxes_[keypad_.KeypadTarget]->setText(textInputBox_->text().trimmed());
    RefreshExpressions();
    keypad_.KeypadText.clear();
    textInputBox_->clear();
}

void AlgebraEditor::clearExpressions() {
    keypad_.KeypadText.clear();
    textInputBox_->clear();
    for (int row = 0; row < RowCount; ++row) {
        expressionTextBoxes_[row]->clear();
        label4_[row]->showResult({});
    }
    // With the boxes empty, no row stays marked as chosen.
    colourRows(-1);
}

void AlgebraEditor::zeroValuesAndResults() {
    for (int index = 0; index < VariableCount; ++index) {
        // Quiet writes, so that zeroing fourteen labels does not rerun the evaluation fourteen
        // times.
        SetCaptionQuietly(inputLabels_[index], "0");
    }
    for (int row = 0; row < RowCount; ++row) {
        label4_[row]->showResult("0");
    }
    for (int index = 0; index < VariableCount; ++index) {
        RESUME_NEXT(engine_->ExecuteStatement(Letters[index] + " = 0"));
    }
    for (int row = 0; row < RowCount; ++row) {
        // R1 to R8 are zeroed as well, so a later evaluation does not use results from before the
        // clear.
        RESUME_NEXT(engine_->ExecuteStatement(ResultVariable(row) + " = 0"));
    }
}

// Clear(0) and Clear(1) alternate between clearing and loading the samples; Clear(2) clears both.
void AlgebraEditor::Clear_Click(int index) {
    switch (index) {
    case 0: {
        // The toggle is flipped bitwise, and the branch is chosen by its value before the flip.
        const std::int16_t was =
            std::exchange(ClearExpressionsToggle, std::int16_t(~ClearExpressionsToggle));
        if (was == True) {
            // The stored toggle was True, so the samples come back and the button offers the clear
            // again.
            SetSampleExpressions();
            clear_[0]->setText("Clear Expressions");
            RefreshExpressions();
        } else {
            clear_[0]->setText("Sample Expressions");
            clearExpressions();
        }
        break;
    }
    case 1: {
        const std::int16_t was = std::exchange(ClearValuesToggle, std::int16_t(~ClearValuesToggle));
        if (was == True) {
            SetSampleAlgebraValues();
            RefreshExpressions();
            clear_[1]->setText("Clear Values");
        } else {
            clear_[1]->setText("Sample Values");
            zeroValuesAndResults();
        }
        break;
    }
    default:
        clearExpressions();
        zeroValuesAndResults();
        // Both toggles become True, so the next Clear(0) or Clear(1) loads that button's samples.
        ClearExpressionsToggle = True;
        ClearValuesToggle = True;
        clear_[0]->setText("Sample Expressions");
        clear_[1]->setText("Sample Values");
        break;
    }
}

// Button 1 shows the notes in the keypad's place, button 2 the keypad again.
void AlgebraEditor::Toolbar1_ButtonClick(int button) {
    // Any other button number changes nothing.
    if (button != 1 && button != 2) {
        return;
    }
    const bool notes = button == 1;
    picture1_->setVisible(notes);
    label12_->setVisible(notes);
    frame_->setVisible(!notes);
}

} // namespace quorinth
