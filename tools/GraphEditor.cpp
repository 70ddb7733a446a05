/*
 * Runs the graph editor window: three expression rows with result labels, a panel of k and q array
 * values, a panel of single variables and the x1 to x2 range, and a picture area where the notes,
 * the chart and the keypad frame share one place. Form_Load creates the tool engine, declares the
 * public variables, loads the default expressions and values and fills both combo boxes, then
 * InitGraphEditor sets the captions and plots. A changed value label reaches InputLabel_Change,
 * which either sends "prefix = value" to the engine or stores RangeX1 or RangeX2, then replots.
 * The keypad builds text for the row KeypadTarget through the hooks set in the constructor, and
 * MoveTo_Click writes that text into the row's box. DummyTrig1 chooses the view: zero shows the
 * chart, any other value shows the keypad frame.
 */
#include "tools/GraphEditor.h"

#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "platform/script/ScriptControl.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/TopicState.h"
#include "toolkit/ValueLabel.h"
#include "toolkit/WindowSizing.h"
#include "tools/EditorControls.h"
#include "tools/ToolEngine.h"

#include <QAction>
#include <QPushButton>

namespace quorinth {

namespace {

constexpr int WindowWidth = 14235; // every resize sets these
constexpr int WindowHeight = 11025;
// The array panel, the picture and the variable panel all use this top and height, so they sit
// side by side; the bottom row starts 105 twips below them (1920 + 7935 + 105 = 9960).
constexpr int PanelTop = 1920;
constexpr int PanelHeight = 7935;
constexpr int BottomTop = 9960;
// Only takeRange uses this, as the largest magnitude allowed for a typed x1 or x2.
constexpr double RangeLimit = 1000;

const QColor LightYellow(255, 255, 128);
const QColor LightGreen(128, 255, 128);
const QColor Blue(0, 0, 255);

// caption is the select button's text. prefix is put before a value to make the engine statement,
// so "A = " and "-4" give "A = -4". defaultCaption is the label's value at loading and when values
// are restored.
struct Variable {
    QString caption;
    QString prefix; // empty for x1 and x2, which set the range
    QString defaultCaption;
};

// Entries are indexed like the select buttons and value labels. The panels split them by XIndex,
// FirstK and FirstQ, and InputLabel_Change tells x1 and x2 apart by X1Index and X2Index, so any
// reordering must keep those constants in step.
const std::array<Variable, GraphEditor::VariableCount> Variables{{
    {"a", "A = ", "-4"},
    {"b", "B = ", "6"},
    {"c", "C = ", "-4"},
    {"d", "D = ", "25"},
    {"m", "m = ", "2"},
    {"n", "n = ", "5"},
    {"x", "x = ", "10"},
    {"x1", "", QString::number(GraphEditor::DefaultX1)},
    {"x2", "", QString::number(GraphEditor::DefaultX2)},
    {"k(0)", "k(0) = ", "5"},
    {"k(1)", "k(1) = ", "7"},
    {"k(2)", "k(2) = ", "23"},
    {"k(3)", "k(3) = ", "14"},
    {"k(4)", "k(4) = ", "9"},
    {"k(5)", "k(5) = ", "32"},
    {"k(6)", "k(6) = ", "18"},
    {"q(0)", "q(0) = ", "-5.3"},
    {"q(1)", "q(1) = ", "2"},
    {"q(2)", "q(2) = ", "8"},
}};

// Row n of the expression boxes gets entry n at loading and when Clear Equations restores the
// defaults.
const std::array<QString, GraphEditor::ExpressionCount> DefaultExpressions{
    "k(5) * (x * q(2))", "(1 / Sqr(2 * pi * d ^ 2)) * Exp(-(x ^ 2) / (2 * d ^ 2)) * 2.5E6",
    "-a * x^2 + b * x + c"};

const std::array<QString, GraphEditor::ExpressionCount> RowTitles{
    "Equation No. 1.", "Equation No. 2.", "Equation No. 3."};
const std::array<QColor, GraphEditor::ExpressionCount> RowTitleColours{
    QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 128, 0)};

const QStringList StatisticEntries{
    "Statistics. (None.)", "Minimum.", "Maximum.", "Mean.", "Std Dev.", "Trend."};
// Entry n of StatisticEntries selects flag n: for example entry 3, "Mean.", gives 4. Combo1_Click
// assigns one flag, so only one statistic is active at a time.
constexpr std::array<std::int16_t, 6> StatisticFlags{0, 1, 2, 4, 8, 16};

// An empty x marks a sample that leaves x and the range at their defaults.
struct SampleEquation {
    QString listText;
    std::array<QString, GraphEditor::ExpressionCount> expressions;
    // The x and the range of samples that set them; the others keep the default x and range.
    QString x = {};
    std::int32_t x1 = GraphEditor::DefaultX1;
    std::int32_t x2 = GraphEditor::DefaultX2;
};

// Combo2's entry 0 is the heading "Sample Equations.", so entry n picks Samples[n - 1]. Only the
// two Sin samples set x and the range: 90 with 0 to 360, and 1 with -360 to 360.
const std::array<SampleEquation, 8> Samples{{
    {"y = -ax^2", {"-a * x^2", "a", "x"}},
    {"y = ax^2 + bx + c", {"a * x^2 + b * x + c", "a", "x"}},
    {"y = xa^-5", {"x * a^-5", "x", "a"}},
    {"y = mx + c", {"m * x + c", "m", "c"}},
    {"y = Sin(x / r)", {"Sin(x / r)", "", ""}, "90", 0, 360},
    {"y = ax^n", {"a * x^n", "a", "x^n"}},
    {"y = x^2 - 3x + c", {"x^2 - 3 * x + c", "x", "c"}},
    {QString("y = Sin(x / r) ") + QChar(0x00B1) + "45" + QChar(0x00B0),
     {"Sin(x / r)", "Sin(x / r + 45)", "Sin(x / r - 45)"},
     "1",
     -360,
     360},
}};

// The notes text shown in label9_. Its lines are joined with CRLF, and one entry also carries its
// own paragraph break.
QString GraphNotes() {
    const QString degree(QChar(0x00B0));
    const QStringList lines{
        "Example expressions to illustrate use of operators and functions only.",
        "1.)  5 + 8 * 9 + Abs(a)",
        "2.)  Cos(45) + Sin(45)",
        "3.)  (a + b + c) / n",
        "4.)  Sin(x / r)",
        "5.)  Int(25.63) / 5",
        "6.)  Log(32)/Log(10)",
        "7.)  a * x ^ 2",
        "8.)  Tan(32) + Sqr(15)",
        "Arithmetic Operators. ^    *    /    \\    Mod    +    -",
        "",
        "To plot 360" + degree +
            " make x1 = 0, x2 = 360 and x / r. Select sample equation y = Sin(x / r).",
        "",
        "The Graph Editor is designed to enable you to evaluate any mathematical expression to "
        "find the result both for a single value of 'x' and also to plot the resulting values "
        "across a range labelled x1 to x2. Specify any value for x within x1 to x2 to find y "
        "amplitude at that point on the curve.",
        "Expressions can be typed directly into three text boxes above or can be edited via a "
        "series of mouse clicks, enabling the graph editor to be used on a whiteboard. Click "
        "'y=' to update the answer and plot a new graph. Pre-assigned single variables can be "
        "incorporated into your expression, along with those input into the two arrays k(6), "
        "q(2) or their SUMS g and h. Two values are also given as constants, the first 'pi' the "
        "second 'r' used to convert radians and degrees.",
        "Normal mathematical rules of precedence apply, syntax errors of not closing brackets for "
        "example will generate an error.",
        "The expression entry text boxes work in the same way as a line of computer program "
        "code, this has considerable advantages over repeating the same operation on a graphical "
        "calculator. The most obvious is the ease of making changes to your expression, avoiding "
        "the need to continually re-enter the complete line of the formula. Similarly variable "
        "values can be changed and the results immediately updated.\r\n\n"
        "Statistical functions can be selected and applied to all three expressions, thereby "
        "enabling comparison. Note that 'y' values are scaled across all three graphs and so it "
        "is possible to swamp the results with one equation. In this case you should use a "
        "single text box entry, leaving the other two blank. Where an answer is the same for all "
        "values of 'x' the graph will display a straight horizontal line."};
    return lines.join("\r\n");
}

QString RangeText(std::int32_t range) {
    return FormatDecimal(float(range), True);
}

} // namespace

// The hooks use widgets that createWidgets builds later, so they must not fire before the widgets
// exist. afterShow copies the title of row KeypadTarget into label6_. No cleared hook is given, so
// the keypad's Clear does nothing else in this window.
GraphEditor::GraphEditor()
    : Form("GraphEditor", "Graph Editor"),
      keypad_(KeypadWindow::Graph,
              {.beforeKey = [this] { moveTo_->setEnabled(true); },
               .afterShow = [this] { label6_->setText(label1_[keypad_.KeypadTarget]->text()); },
               .expressionText = [this](int n) { return equationTextBoxes_[n]->text(); },
               .commitCaption = [this](const QString& caption) { moveTo_->setText(caption); }}) {
    setSize(WindowWidth, WindowHeight);
}

GraphEditor::~GraphEditor() = default;

// calcbox_ is created hidden; SizeCalcbox sizes it later, in InitGraphEditor.
void GraphEditor::createWidgets(QWidget& client) {
    createToolbar(client);
    createExpressionRows(client);
    createArrayPanel(client);
    createPicture(client);
    createVariablePanel(client);
    createBottomRow(client);
    calcbox_ = new PictureBox(&client);
    calcbox_->hide();
}

// The toolbar's Notes and Graphs buttons arrive as 1 and 2 in Toolbar1_ButtonClick. "Format y"
// only re-evaluates and replots; it does not replot the range.
void GraphEditor::createToolbar(QWidget& client) {
    toolbar_ =
        MakeToolbar(client, WindowWidth,
                    {{"Notes", ":/editor-icons/notes.svg"}, {"Graphs", ":/editor-icons/graph.svg"}},
                    [this](int button) { Toolbar1_ButtonClick(button); });
    combo2_ = new QComboBox(toolbar_);
    combo2_->setGeometry(TwipsRect(5280, 0, 4335, 315));
    connect(combo2_, &QComboBox::activated, this, [this](int entry) { Combo2_Click(entry); });
    check2_ = new QCheckBox("Format y", toolbar_);
    check2_->setGeometry(TwipsRect(12000, 60, 1335, 300));
    check2_->setChecked(true);
    connect(check2_, &QCheckBox::clicked, this, [this] { RESUME_NEXT(EvaluateAndPlot()); });
}

// Rows are 480 twips apart from 480, so they start at 480, 960 and 1440. The "y =" button runs
// from 480 to 1815 and spans all three rows.
void GraphEditor::createExpressionRows(QWidget& client) {
    for (int row = 0; row < ExpressionCount; ++row) {
        const int top = 480 + 480 * row;
        label1_[row] = MakeLabel(client, RowTitles[row], TwipsRect(240, top, 1455, 255));
        label1_[row]->setFont(Arial(9));
        SetTextColour(*label1_[row], RowTitleColours[row]);
        equationTextBoxes_[row] = MakeTextBox(client, TwipsRect(1800, top, 9495, 375), Arial(9));
        label4_[row] = MakeResultLabel(client, TwipsRect(12000, top, 2055, 375), Arial(9));
    }
    refresh_ = MakeButton(client, "y =", TwipsRect(11400, 480, 495, 1335));
    connect(refresh_, &QPushButton::clicked, this, [this] { ReFreshButton_Click(); });
}

// The select button and its label share one index, and captionChanged passes that index on to
// InputLabel_Change.
void GraphEditor::createValuePair(QWidget& panel, int index, const QRect& button,
                                  const QRect& label, const QColor& back, const QColor& text) {
    selectButtons_[index] = MakeButton(panel, QString(), button);
    inputLabels_[index] = MakeValueLabel(panel, index, label, back, text);
    inputLabels_[index]->setBuddy(selectButtons_[index]);
    connect(selectButtons_[index], &QPushButton::clicked, this,
            [this, index] { SelectButton_Click(index); });
    connect(inputLabels_[index], &ValueLabel::captionChanged, this,
            [this](int changed) { InputLabel_Change(changed); });
}

void GraphEditor::createArrayPanel(QWidget& client) {
    QFrame* panel = MakePanel(client, TwipsRect(0, PanelTop, 1695, PanelHeight));
    MakeLabel(*panel, "Array Values", TwipsRect(120, 60, 1455, 255))->setFont(Arial(9));
    for (int index = FirstK; index < VariableCount; ++index) {
        const bool k = index < FirstQ;
        // k(i) rows start at 360 + 480i, so k(6) is at 3240. q(i) rows start at 3840 + 480i, so
        // q(2) is at 4800, above the hint at 5400.
        const int top = k ? 360 + 480 * (index - FirstK) : 3840 + 480 * (index - FirstQ);
        createValuePair(*panel, index, TwipsRect(120, top, 615, 375), TwipsRect(840, top, 735, 375),
                        k ? LightYellow : LightGreen, Qt::black);
    }
    QLabel* hint =
        MakeLabel(*panel, "Include all numeric operators within the equation i.e. a * b.",
                  TwipsRect(120, 5400, 1455, 1455));
    hint->setWordWrap(true);
}

void GraphEditor::createPicture(QWidget& client) {
    picture1_ = new QFrame(&client);
    picture1_->setGeometry(TwipsRect(1800, PanelTop, 10695, PanelHeight));
    SetBackground(*picture1_, Qt::white);
    // The notes lie under the chart and the keypad, which cover them where they show.
    label9_ = MakeLabel(*picture1_, QString(), TwipsRect(150, 150, 10350, 7650));
    label9_->setFont(Arial(9.75));
    label9_->setWordWrap(true);
    label9_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Siblings created later are drawn above earlier ones: label9_ first, then the chart, then the
    // keypad frame.
    chart_ = new ChartControl(picture1_);
    chart_->setGeometry(TwipsRect(0, 0, 10725, 8070));
    createKeypadFrame(*picture1_);
    // This call needs both picture1_ and chart_ to exist, because the copy action is added to
    // each.
    addCopyAction();
}

void GraphEditor::createKeypadFrame(QWidget& picture) {
    frame_ = new QGroupBox(&picture);
    frame_->setGeometry(TwipsRect(1440, 1680, 7575, 3855));
    frame_->setAutoFillBackground(true);
    textInputBox_ =
        MakeTextBox(*frame_, TwipsRect(120, 240, 7335, 420), QFont("MS Sans Serif", 12));
    label6_ = MakeLabel(*frame_, "Select Equation to Edit.", TwipsRect(120, 700, 7335, 255));
    // The button is given no geometry here because createKeys places it among the keys.
    moveTo_ = MakeButton(*frame_, "Move to Equ. 1.", {});
    connect(moveTo_, &QPushButton::clicked, this, [this] { MoveTo_Click(); });
    // The keys start at 1020 twips, just below label6_, which ends at 955.
    keypad_.createKeys(*frame_, 1020, *moveTo_, *textInputBox_);
}

void GraphEditor::createVariablePanel(QWidget& client) {
    QFrame* panel = MakePanel(client, TwipsRect(12600, PanelTop, 1455, PanelHeight));
    MakeLabel(*panel, "Variables", TwipsRect(120, 60, 1215, 255))->setFont(Arial(9));
    for (int index = 0; index < FirstK; ++index) {
        const bool single = index < XIndex;
        // Entries before XIndex start at 360 + 480 × index. The entry at XIndex and the ones after
        // it start at 3360, 3840 and 4320, and use blue with white text.
        const int top = single ? 360 + 480 * index : 3360 + 480 * (index - XIndex);
        createValuePair(*panel, index, TwipsRect(120, top, 375, 375), TwipsRect(600, top, 735, 375),
                        single ? LightCyan : Blue, single ? Qt::black : Qt::white);
    }
    check1_ = new QCheckBox("Range x/10", panel);
    check1_->setGeometry(TwipsRect(120, 4800, 1335, 255));
    check1_->setFont(Arial(8));
    // Toggling "Range x/10" replots without changing RangeX1 or RangeX2.
    connect(check1_, &QCheckBox::clicked, this, [this] { RESUME_NEXT(Replot()); });
    QLabel* hint =
        MakeLabel(*panel, "Use x1 and x2 for horizontal shift.", TwipsRect(120, 5160, 1215, 855));
    hint->setWordWrap(true);
}

void GraphEditor::createBottomRow(QWidget& client) {
    combo1_ = new QComboBox(&client);
    combo1_->setGeometry(TwipsRect(120, BottomTop, 2655, 315));
    connect(combo1_, &QComboBox::activated, this, [this](int entry) { Combo1_Click(entry); });
    MakePanel(client, TwipsRect(2880, BottomTop, 2175, 495));
    const std::array<QString, 2> captions{"Clear Equations", "Clear Values"};
    for (int index = 0; index < 2; ++index) {
        clear_[index] = MakeButton(client, captions[index],
                                   TwipsRect(5160 + 1920 * index, BottomTop, 1815, 495));
        connect(clear_[index], &QPushButton::clicked, this, [this, index] { Clear_Click(index); });
    }
    examples_ = MakeButton(client, "Edit", TwipsRect(9000, BottomTop, 1815, 495));
    connect(examples_, &QPushButton::clicked, this, [this] { Examples_Click(); });
    QFrame* constants = MakePanel(client, TwipsRect(10920, BottomTop, 3135, 495));
    MakeLabel(*constants, "Constants", TwipsRect(60, 0, 3015, 240))->setFont(Arial(9));
    // This text matches the values SetDefaultGraphValues gives the engine: 3.142 and 57.3.
    MakeLabel(*constants, "pi = 3.142 : r = 57.30", TwipsRect(60, 240, 3015, 240))
        ->setFont(Arial(8.25));
}

QPushButton* GraphEditor::SelectButton(int index) const {
    // Indexes outside 0 to VariableCount - 1 give nullptr and never reach the arrays; the
    // accessors below follow the same rule.
    return index >= 0 && index < VariableCount ? loadedControl(selectButtons_[index]) : nullptr;
}

ValueLabel* GraphEditor::InputLabel(int index) const {
    return index >= 0 && index < VariableCount ? loadedControl(inputLabels_[index]) : nullptr;
}

ChartControl* GraphEditor::MSChart1() const {
    return loadedControl(chart_);
}

QLabel* GraphEditor::Label1(int row) const {
    return row >= 0 && row < ExpressionCount ? loadedControl(label1_[row]) : nullptr;
}

QLineEdit* GraphEditor::EquationTextBox(int row) const {
    return row >= 0 && row < ExpressionCount ? loadedControl(equationTextBoxes_[row]) : nullptr;
}

ResultLabel* GraphEditor::Label4(int row) const {
    return row >= 0 && row < ExpressionCount ? loadedControl(label4_[row]) : nullptr;
}

QPushButton* GraphEditor::Clear(int index) const {
    return index >= 0 && index < 2 ? loadedControl(clear_[index]) : nullptr;
}

void GraphEditor::Form_Load() {
    // While IgnoreValueChange is nonzero, InputLabel_Change returns at once, so setting the
    // default captions during loading sends nothing to the engine and does not replot.
    IgnoreValueChange = True;
    frame_->hide();
    moveTo_->setEnabled(false);
    keypad_.reset();
    DummyTrig1 = 0;
    ClearEquationsToggle = False;
    ClearValuesToggle = False;
    StatLineFlags = 0;
    RangeX1 = DefaultX1;
    RangeX2 = DefaultX2;
    // The engine must exist before the declaration and SetDefaultGraphValues, which both execute
    // statements on it.
    engine_ = MakeToolEngine();
    RESUME_NEXT(engine_->ExecuteStatement("Public a, b, c, d, m, n, x1, x2, k(6), q(2)"));
    SetDefaultGraphEquations();
    SetDefaultGraphValues();
    DrawStretchY = 1;
    // Both combo boxes are appended to at each loading.
    combo1_->addItems(StatisticEntries);
    combo1_->setCurrentIndex(0);
    combo2_->addItem("Sample Equations.");
    for (const SampleEquation& sample : Samples) {
        combo2_->addItem(sample.listText);
    }
    combo2_->setCurrentIndex(0);
    InitGraphEditor();
}

void GraphEditor::InitGraphEditor() {
    CurrentForm = this;
    ToolbarPrint = ToolbarCopy = ToolbarNotes = ToolbarCalc = ToolbarGraph = 0;
    // The select buttons get their captions here, not when the widgets are created.
    for (int index = 0; index < VariableCount; ++index) {
        selectButtons_[index]->setText(Variables[index].caption);
    }
    // The range labels are set from RangeX1 and RangeX2 before the first plot, so they show the
    // range that plot uses.
    showRanges();
    RESUME_NEXT(Replot());
    DrawOffsetX = 0;
    RESUME_NEXT(SizeCalcbox());
    DrawStretchY = 1;
    FillGraphNotes();
}

void GraphEditor::Form_Activate() {
    EditorToolbar();
}

void GraphEditor::Form_Resize() {
    // Every resize forces the window back to its one fixed size.
    setSize(WindowWidth, WindowHeight);
}

void GraphEditor::Form_Unload() {
    // Once the engine is released, InputLabel_Change ignores every change.
    engine_.reset();
}

// The x1 and x2 labels show the range the plot uses.
void GraphEditor::showRanges() {
    SetCaptionQuietly(inputLabels_[X1Index], RangeText(RangeX1));
    SetCaptionQuietly(inputLabels_[X2Index], RangeText(RangeX2));
}

void GraphEditor::SetDefaultGraphValues() {
    for (int index = 0; index < VariableCount; ++index) {
        const Variable& variable = Variables[index];
        // Entries with an empty prefix (x1 and x2) only get their label caption; their values
        // reach the plot through RangeX1 and RangeX2, not the engine.
        SetCaptionQuietly(inputLabels_[index], variable.defaultCaption);
        if (!variable.prefix.isEmpty()) {
            RESUME_NEXT(engine_->ExecuteStatement(variable.prefix + variable.defaultCaption));
        }
    }
    // The two constants of the expressions: pi, and r, the degrees in a radian.
    RESUME_NEXT(engine_->ExecuteStatement("pi = 3.142"));
    RESUME_NEXT(engine_->ExecuteStatement("r = 57.3"));
}

void GraphEditor::SetDefaultGraphEquations() {
    for (int row = 0; row < ExpressionCount; ++row) {
        equationTextBoxes_[row]->setText(DefaultExpressions[row]);
    }
}

void GraphEditor::ShowChartOrKeypad() {
    // Zero shows the chart; any other value shows the keypad frame. The Examples button is
    // captioned with the view it switches to.
    const bool chart = DummyTrig1 == 0;
    chart_->setVisible(chart);
    frame_->setVisible(!chart);
    examples_->setText(chart ? "Edit" : "Graphs");
}

void GraphEditor::FillGraphNotes() {
    label9_->setText(GraphNotes());
}

void GraphEditor::SelectButton_Click(int index) {
    // ValueHeading is the default kind. When TopicPage[TopicSlot] is zero, x1 and x2 ask for an
    // integer and every other value asks for a decimal.
    QString kind = ValueHeading;
    if (TopicPage[TopicSlot] == 0) {
        kind =
            index == X1Index || index == X2Index ? InputKindName::Integer : InputKindName::Decimal;
    }
    AskForValue(*this, inputLabels_[index], kind, index, true);
}

void GraphEditor::InputLabel_Change(int index) {
    if (IgnoreValueChange != 0 || !engine_) {
        return;
    }
    // x1 and x2 only update the stored range. Any other index sends its statement to the engine,
    // for example "m = 3". Every path then replots.
    if (index == X1Index) {
        RESUME_NEXT(takeRange(RangeX1));
    } else if (index == X2Index) {
        RESUME_NEXT(takeRange(RangeX2));
    } else {
        RESUME_NEXT(
            engine_->ExecuteStatement(Variables[index].prefix + inputLabels_[index]->caption()));
    }
    RESUME_NEXT(Replot());
}

// The typed value is held to magnitude 1000 before it is rounded into the range, so a value
// beyond the 32-bit range gets the same message and limit as any other, and the label always
// shows the range the plot uses.
void GraphEditor::takeRange(std::int32_t& range) {
    double typed = LeadingNumber(InputValueText());
    CheckInputRange(typed, RangeLimit, AtMost);
    // range is RangeX1 or RangeX2 itself, so the stored range changes even when the replot that
    // follows fails.
    range = ToInt32(typed);
}

void GraphEditor::Combo1_Click(int entry) {
    // An entry outside the table keeps the current flags but still replots.
    if (entry >= 0 && entry < int(StatisticFlags.size())) {
        StatLineFlags = StatisticFlags[std::size_t(entry)];
    }
    RESUME_NEXT(Replot());
}

// Every entry puts x and the range back to their defaults before its own settings; only the
// expressions, x and the range change, and x reaches the engine through the next plot.
void GraphEditor::Combo2_Click(int entry) {
    // Entry 0, the heading, only resets x and the range and keeps the expressions. Samples without
    // their own x also leave the x and range labels at their defaults.
    for (const int index : {XIndex, X1Index, X2Index}) {
        SetCaptionQuietly(inputLabels_[index], Variables[index].defaultCaption);
    }
    RangeX1 = DefaultX1;
    RangeX2 = DefaultX2;
    if (entry >= 1 && entry <= int(Samples.size())) {
        const SampleEquation& sample = Samples[std::size_t(entry - 1)];
        for (int row = 0; row < ExpressionCount; ++row) {
            equationTextBoxes_[row]->setText(sample.expressions[row]);
        }
        if (!sample.x.isEmpty()) {
            SetCaptionQuietly(inputLabels_[XIndex], sample.x);
            SetCaptionQuietly(inputLabels_[X1Index], QString::number(sample.x1));
            SetCaptionQuietly(inputLabels_[X2Index], QString::number(sample.x2));
            // A sample that sets the range also unchecks "Range x/10", so its range is plotted as
            // given.
            check1_->setChecked(false);
            RangeX1 = sample.x1;
            RangeX2 = sample.x2;
        }
    }
    RESUME_NEXT(Replot());
}

// The clear buttons alternate between clearing and restoring; neither replots. The range keeps
// its values, and the x1 and x2 labels show them.
void GraphEditor::Clear_Click(int index) {
    if (index == 0) {
        const std::int16_t was = ClearEquationsToggle;
        // The flag is inverted bitwise, so clicks alternate between False and its complement. The
        // value before the click decides whether this click clears or restores.
        ClearEquationsToggle = std::int16_t(~ClearEquationsToggle);
        if (was == False) {
            clear_[0]->setText("Default Equat.");
            // The keypad's working text is emptied along with the boxes, so MoveTo does not bring
            // back text that was just cleared.
            keypad_.KeypadText.clear();
            for (const auto& box : equationTextBoxes_) {
                box->clear();
            }
        } else {
            SetDefaultGraphEquations();
            clear_[0]->setText("Clear Equations");
        }
        return;
    }
    const std::int16_t was = ClearValuesToggle;
    ClearValuesToggle = std::int16_t(~ClearValuesToggle);
    if (was == False) {
        clear_[1]->setText("Default Values");
        for (int index = 0; index < VariableCount; ++index) {
            // This also sets the x1 and x2 captions to "0", but showRanges at the end puts the
            // stored range back on them.
            SetCaptionQuietly(inputLabels_[index], "0");
        }
        for (const Variable& variable : Variables) {
            if (!variable.prefix.isEmpty()) {
                RESUME_NEXT(engine_->ExecuteStatement(variable.prefix + "0"));
            }
        }
    } else {
        SetDefaultGraphValues();
        clear_[1]->setText("Clear Values");
    }
    showRanges();
}

void GraphEditor::Examples_Click() {
    // Each click flips DummyTrig1 between zero and nonzero, and so between the chart and the
    // keypad.
    DummyTrig1 = std::int16_t(~DummyTrig1);
    ShowChartOrKeypad();
}

void GraphEditor::ReFreshButton_Click() {
    // "y =" always returns to the chart before replotting, even from the keypad.
    DummyTrig1 = 0;
    ShowChartOrKeypad();
    RESUME_NEXT(Replot());
}

void GraphEditor::MoveTo_Click() {
    label6_->setText("Select Graph Expression to Edit.");
    // The working text is trimmed and then written into the row KeypadTarget; it is emptied
    // afterwards, so the next edit starts blank.
    equationTextBoxes_[keypad_.KeypadTarget]->setText(keypad_.KeypadText.trimmed());
    keypad_.KeypadText.clear();
}

// Button 1 shows the notes alone; button 2 the chart, leaving the caption of Examples as it is.
void GraphEditor::Toolbar1_ButtonClick(int button) {
    // Button 1 leaves DummyTrig1 as it is. Button 2 sets it to zero, so the next Examples click
    // opens the keypad.
    if (button == 1) {
        label9_->show();
        chart_->hide();
        frame_->hide();
    } else if (button == 2) {
        label9_->hide();
        frame_->hide();
        chart_->show();
        DummyTrig1 = 0;
    }
}

QImage GraphEditor::copiedPicture() const {
    // When DummyTrig1 is zero, the chart's own picture is copied even if the notes are showing.
    // Otherwise the whole picture area is grabbed as it is drawn.
    if (DummyTrig1 == 0 && chart_) {
        return chart_->picture();
    }
    return picture1_ ? picture1_->grab().toImage() : QImage();
}

bool GraphEditor::CopyOwnPicture() {
    SetClipboardImage(copiedPicture());
    // Always reports that the editor handled the copy itself.
    return true;
}

// "Copy" in the chart's (and the picture's) context menu and Ctrl+C on them: the frame's toolbar
// is hidden while the editor is active, so the editor offers its own copy.
void GraphEditor::addCopyAction() {
    auto* copy = new QAction("Copy", picture1_);
    copy->setShortcut(QKeySequence::Copy);
    // With this context, Ctrl+C works whenever the focus is inside picture1_, including on the
    // chart and the keypad frame.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, [this] {
        // The clipboard is emptied first, so it then holds only the copied picture.
        ClearClipboard();
        CopyOwnPicture();
    });
    for (QWidget* widget : {static_cast<QWidget*>(picture1_), static_cast<QWidget*>(chart_)}) {
        widget->addAction(copy);
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

} // namespace quorinth
