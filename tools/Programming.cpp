/*
 * Builds the BASIC window's widgets, wires its toolbar, sample list and RUN button, and runs the
 * user's program in a script engine of the window's own. createWidgets makes the controls;
 * Form_Load, which needs them, then makes the output object and the engine, and Form_Unload drops
 * both. A run goes from RunButton_Click through ConvertToScript into the hidden ConvertProg pane,
 * then RunScope and runProgram, and only after the scope ends to the error report. While Main
 * runs, the engine's stop callback pollForStop flushes output and processes events, and RunScope's
 * application-wide filter lets only Escape, the Stop button and modal dialogs through; the two
 * meet in stopRequested_.
 */
#include "tools/Programming.h"

#include "frame/MDIForm1.h"
#include "platform/MessageBox.h"
#include "platform/script/BasicConversion.h"
#include "toolkit/FormHost.h"
#include "toolkit/SharedState.h"
#include "toolkit/TopicState.h"
#include "tools/PaneTextBox.h"
#include "tools/ProgrammingTexts.h"
#include "tools/ToolEngine.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <algorithm>

// The window's pictures and samples are compiled into the tools library; a static library's
// resources must be registered by hand.
static void registerProgrammingResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this call stands in a free
    // function ahead of namespace quorinth; the constructor calls it.
    Q_INIT_RESOURCE(programming);
}

namespace quorinth {

namespace {

// Parallel tables: entry i is toolbar button i + 1, its caption and its icon file name. The order
// must follow the ToolbarButton numbers (Open = 1 to Notes = 9) that Toolbar1_ButtonClick switches
// on.
constexpr std::array<const char*, 9> ToolbarTexts{
    "Open", "Save As", "Print Program", "Print Run", "Cut", "Copy", "Paste", "Program", "Notes"};
constexpr std::array<const char*, 9> ToolbarIcons{
    "open", "save", "print-program", "print-run", "cut", "copy", "paste", "program", "notes"};

// The combo's items in order. Item i loads sample resource file i through SampleText, so
// reordering the names breaks that pairing. Item 0 is a heading that Combo1_Click ignores.
constexpr std::array<const char*, 14> SampleNames{
    "Sample Code.",       "Arrays.",      "Blank.",          "Calculations.", "Calling Functions.",
    "Character Strings.", "Counting.",    "Do Until Loops.", "Inequalities.", "Maths Functions.",
    "Operators.",         "Programming.", "Subroutines.",    "VBScript."};

// The notes page, which FillProgrammingNotes joins into Label1's caption with a blank line between
// paragraphs.
const QString NotesParagraph1 = QStringLiteral(
    "This topic has been developed as an easy introduction to BASIC programming. There are two "
    "work areas or panes. The upper is where you type or load your program and below is the run "
    "pane that outputs your results. Each can be printed separately for debugging or for a hard "
    "copy of the program run. This topic is not intended as a sophisticated user interface, just "
    "as an easy way to begin programming that avoids all the more complicated bits. However, as "
    "we shall see it is capable of running some very complex program code. To get an idea of "
    "what statements and functions are available, hover your mouse pointer over each button for "
    "a brief description.");
const QString NotesParagraph2 = QStringLiteral(
    "Behind this user interface there is a powerful programming language called Microsoft "
    "VBScript and if you prefer you can type and run VBScript code directly in the upper pane, "
    "trying out all the many additional functions that this language supports. Quorinth runs "
    "the programs in its own engine, which understands the VBScript statements and functions "
    "that the buttons and the samples use, and which has no access to files, other programs or "
    "the network. VBScript language references and tutorials describe the language in full. "
    "There are also many tutorial sites with example program code for you to copy, paste and "
    "run.");
const QString NotesParagraph3 = QStringLiteral(
    "All the main BASIC programming structures are covered in the sample code, including notes "
    "to explain how each of the programs work. You can print these out for reference. Begin by "
    "using the sample code as templates for your own programs before saving as files.");
const QString NotesParagraph4 = QStringLiteral(
    "For those who already understand programming. This user interface is also an extremely "
    "powerful mathematical tool. Whereby VBScript loops, conditional blocks and the huge range of "
    "functions can be used to quickly produce results from those more involved mathematical "
    "investigations.");
const QString NotesBeginning =
    QStringLiteral("BEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN.");
const QString NotesClosing = QStringLiteral(
    "To learn more, look up VBScript in a language reference or a tutorial: they describe every "
    "statement and function of the language. Quorinth runs the part of it that the buttons and "
    "the samples use, without objects or files.");

// The pane is owned by parent through Qt's parent-child deletion. setText takes the CR LF text
// that the box expects.
PaneTextBox* makePane(QWidget& parent, const QRect& place, const QString& text) {
    auto* pane = new PaneTextBox(&parent);
    pane->setGeometry(place);
    pane->setFont(ArialFont(9));
    pane->setText(text);
    return pane;
}

// The plain text format keeps a caption from being read as rich text.
QLabel* makePanel(QWidget& parent, const QRect& place, const QString& caption) {
    auto* panel = new QLabel(caption, &parent);
    panel->setGeometry(place);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAlignment(Qt::AlignCenter);
    panel->setWordWrap(true);
    panel->setTextFormat(Qt::PlainText);
    return panel;
}

// The event kinds RunScope drops during a run. Paint, timer, resize and focus events are not
// listed, so the window keeps drawing. Close is listed, so neither the window nor the frame closes
// under a running program.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Tool tips and pop-ups close themselves; that is no input of the user's.
bool closesItself(const QWidget& widget, const QEvent& event) {
    const Qt::WindowType type = widget.windowType();
    return event.type() == QEvent::Close && (type == Qt::ToolTip || type == Qt::Popup);
}

// True for the area itself or any widget inside it. A null area, as when no modal widget is active
// or the Run button is gone, matches nothing.
bool within(const QWidget* widget, const QWidget* area) {
    return area && (widget == area || area->isAncestorOf(widget));
}

} // namespace

QString StandardTitle() {
    return QString::fromLatin1(MDIForm1::ProductName);
}

// An entry below 1 returns empty without opening the file, because && stops before open; a missing
// resource also gives empty. The bytes are read as Latin-1, one character each.
QString SampleText(int entry) {
    QFile file(QStringLiteral(":/tools/samples/%1").arg(entry));
    return entry >= 1 && file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll())
                                                        : QString();
}

// What holds while a program runs: the hourglass, RUN turned into Stop, and a filter over the
// whole program that lets through only Escape (which asks the program to stop), the Stop button
// and the input box the program shows.
class Programming::RunScope : public QObject {
public:
    // stopRequested_ is reset here so that a stop asked for at the end of the previous run cannot
    // end this one at its first poll. The filter goes on the application object, so it sees the
    // events of every object before they are delivered.
    explicit RunScope(Programming& window) : window_(window) {
        window_.running_ = true;
        window_.stopRequested_ = false;
        setRunButton(QStringLiteral("Stop"), QStringLiteral("Stops the program."));
        SetMousePointer(MousePointer::Hourglass);
        qApp->installEventFilter(this);
    }
    // Undoes the constructor in reverse order. Because it is a scope object, this happens however
    // the guarded block is left, an exception included.
    ~RunScope() override {
        qApp->removeEventFilter(this);
        SetMousePointer(MousePointer::Default);
        setRunButton(QStringLiteral("RUN"), QStringLiteral("Executes the program."));
        window_.running_ = false;
    }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Returning false passes an event on; returning true drops it. Passed through: events for
        // non-widgets, any kind isUserInput does not list, anything inside the active modal widget
        // (the program's input box), the Run button that now reads Stop, and tool tips or pop-ups
        // closing themselves.
        auto* widget = qobject_cast<QWidget*>(receiver);
        // Events for a window reach its widgets next, and are looked at there.
        if (!widget || !isUserInput(event->type()) ||
            within(widget, QApplication::activeModalWidget()) ||
            within(widget, window_.RunButton()) || closesItself(*widget, *event)) {
            return false;
        }
        // Escape only records the request and is still dropped; the program sees the request at
        // its next pollForStop.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            window_.stopRequested_ = true;
        }
        // The event is marked as not accepted and, with true returned, is not delivered.
        event->ignore();
        return true;
    }

private:
    // RunButton() is null while the window is not loaded, and then the caption change is skipped.
    void setRunButton(const QString& caption, const QString& tip) {
        if (QPushButton* button = window_.RunButton()) {
            button->setText(caption);
            button->setToolTip(tip);
        }
    }

    Programming& window_;
};

// lineEntry_ gets a callback that passes each line it hands over to setInputLabelCaption, the same
// path the block buttons take.
Programming::Programming()
    : Form(QStringLiteral("Programming"), QStringLiteral("BASIC Programming.")),
      lineEntry_([this](const QString& line) { setInputLabelCaption(line); }) {
    registerProgrammingResources();
    setSize(FixedWidth, FixedHeight);
}

Programming::~Programming() = default;

// Buttons count from 1, so button 1 is action 0. The combo is a child widget, not a toolbar
// action, so the nine actions are the buttons. value() gives null past the end.
QAction* Programming::toolbarButton(int button) const {
    const QToolBar* toolbar = Toolbar1();
    if (!toolbar || button < 1 || button > int(ToolbarTexts.size())) {
        return nullptr;
    }
    return toolbar->actions().value(button - 1);
}

// Widgets made later stack above earlier ones. Label1 covers both panes, and showPanes decides
// which of them shows.
void Programming::createWidgets(QWidget& client) {
    client.setFont(ArialFont(8.25));
    createToolbar(client);
    createStatementButtons(client);
    program_ = makePane(client, TwipsRect(1560, 480, 10695, 5295), InitialProgramText);
    program_->setObjectName(QStringLiteral("Program"));
    program_->setLineWrapMode(QPlainTextEdit::NoWrap);
    program_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    program_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The run pane keeps line wrapping. Its display line width is set by ProgramClass when
    // Form_Load makes Output.
    runProg_ = makePane(client, TwipsRect(1560, 5880, 10695, 4125), "Run Pane." + CrLf);
    runProg_->setObjectName(QStringLiteral("RunProg"));
    runProg_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Hidden. RunButton_Click writes the converted script here, and runProgram reads it back for
    // the engine.
    convertProg_ = makePane(client, TwipsRect(1560, 5160, 10635, 405), QString());
    convertProg_->setObjectName(QStringLiteral("ConvertProg"));
    convertProg_->hide();

    label1_ = new QLabel(QStringLiteral("Notes."), &client);
    label1_->setObjectName(QStringLiteral("Label1"));
    // Label1 spans both panes: it runs from 480 to 480 + 9615 = 10095 twips, below the program
    // pane's bottom at 5775 and the run pane's at 10005.
    label1_->setGeometry(TwipsRect(1560, 480, 10695, 9615));
    label1_->setFont(ArialFont(11.25));
    label1_->setAutoFillBackground(true);
    label1_->setPalette(QPalette(Qt::black, Qt::white));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setWordWrap(true);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setMargin(TwipsToPixels(120));

    runButton_ = new QPushButton(QStringLiteral("RUN"), &client);
    runButton_->setObjectName(QStringLiteral("RunButton"));
    runButton_->setGeometry(TwipsRect(120, 6240, 1305, 525));
    runButton_->setToolTip(QStringLiteral("Executes the program."));
    connect(runButton_, &QPushButton::clicked, this,
            [this] { RunEventHandler([this] { RunButton_Click(); }); });

    panel1_ = makePanel(client, TwipsRect(120, 6840, 1335, 3255),
                        QStringLiteral("Apply the powerful features of VBScript to your project."));
    panel1_->setObjectName(QStringLiteral("SSPanel1"));
    panel2_ =
        makePanel(client, TwipsRect(12360, 7680, 1695, 2415), QStringLiteral("BASIC Programming."));
    panel2_->setObjectName(QStringLiteral("SSPanel2"));
}

void Programming::createToolbar(QWidget& client) {
    toolbar_ = new QToolBar(QStringLiteral("Toolbar1"), &client);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setGeometry(0, 0, TwipsToPixels(FixedWidth), TwipsToPixels(420));
    toolbar_->setIconSize(QSize(20, 20));
    for (std::size_t index = 0; index < ToolbarTexts.size(); ++index) {
        const int button = int(index) + 1;
        QAction* action = toolbar_->addAction(
            QIcon(QStringLiteral(":/tools/icons/%1.svg").arg(ToolbarIcons[index])),
            QString::fromLatin1(ToolbarTexts[index]));
        connect(action, &QAction::triggered, this, [this, button] {
            RunEventHandler([this, button] { Toolbar1_ButtonClick(button); });
        });
    }
    // A child of the toolbar placed by geometry, not added with addWidget, so it takes no action
    // slot. It sits 3 pixels in from the toolbar's top and bottom.
    combo_ = new QComboBox(toolbar_);
    combo_->setObjectName(QStringLiteral("Combo1"));
    combo_->setEditable(false);
    combo_->setGeometry(TwipsToPixels(5280), 3, TwipsToPixels(4335), toolbar_->height() - 6);
    // activated fires only when the user chooses an item, even the current one, and not on
    // setCurrentIndex, so filling the combo in Form_Load loads no sample.
    connect(combo_, &QComboBox::activated, this,
            [this] { RunEventHandler([this] { Combo1_Click(); }); });
}

// Resets what an earlier loading left. Output must exist before the engine, because both
// pollForStop and the input-box wrapper below call it.
void Programming::Form_Load() {
    statementKind_ = 0;
    clipText_.clear();
    Output = std::make_unique<ProgramClass>(*runProg_);
    engine_ = MakeToolEngine([this] { return pollForStop(); });
    // What the program showed stands in the run pane before it asks for input.
    engine_->Host().inputBox = [this, ask = engine_->Host().inputBox](const QString& prompt,
                                                                      const QString& title,
                                                                      const QString& initial) {
        // The previous handler was captured by value as ask, so the wrapper calls that handler
        // rather than itself.
        Output->flush();
        return ask(prompt, title, initial);
    };
    // true adds the operations as globals, so a program can call Show as well as Output.Show.
    engine_->AddObject(QStringLiteral("Output"), Output->scriptObject(), true);
    showPanes(true);
    FillProgrammingNotes();
    for (const char* name : SampleNames) {
        combo_->addItem(QString::fromLatin1(name));
    }
    // Index 0 shows the heading item; setting it raises no activated signal.
    combo_->setCurrentIndex(0);
}

void Programming::FillProgrammingNotes() {
    CurrentForm = this;
    NotesText[1] = NotesParagraph1;
    NotesText[2] = NotesParagraph2;
    NotesText[3] = NotesParagraph3;
    NotesText[4] = NotesParagraph4;
    // The paragraphs are joined with CR LF pairs, and withoutCrLf turns these into the
    // single-character line ends that QLabel shows.
    const QString paragraphEnd = CrLf + CrLf;
    const QString caption = NotesText[1] + paragraphEnd + NotesText[2] + paragraphEnd +
                            NotesText[3] + paragraphEnd + NotesText[4] + paragraphEnd +
                            NotesBeginning + paragraphEnd + NotesClosing;
    label1_->setText(PaneTextBox::withoutCrLf(caption));
}

void Programming::Form_Activate() {
    EditorToolbar();
    // Centres the window on the frame, with each coordinate clamped at 0. For example, a frame 800
    // wide and a window 950 wide give (800 − 950) / 2 = −75, so x = 0 and the window's left edge
    // stays visible.
    move(std::max(0, (FrameWidth() - width()) / 2), std::max(0, (FrameHeight() - height()) / 2));
}

void Programming::Form_Resize() {
    // Any other size is put back. The check keeps a resize that is already at the fixed size from
    // setting it again.
    if (width() != FixedWidth || height() != FixedHeight) {
        setSize(FixedWidth, FixedHeight);
    }
}

bool Programming::Form_QueryUnload() {
    // Closing during a run is refused outright, so the engine and the window stay alive until Main
    // ends.
    if (running_) {
        return false;
    }
    // An unchanged opened file closes without a question. Otherwise AskSaveProgram decides, and
    // false keeps the window open.
    return program_->text() == openedText_ || AskSaveProgram();
}

void Programming::Form_Unload() {
    // The engine goes before Output, since its stop callback, its input-box wrapper and its added
    // object all reach Output.
    lineEntry_.unload();
    engine_.reset();
    Output.reset();
}

// ConvertProg stays hidden either way.
void Programming::showPanes(bool panes) {
    label1_->setVisible(!panes);
    program_->setVisible(panes);
    runProg_->setVisible(panes);
}

void Programming::Toolbar1_ButtonClick(int button) {
    switch (button) {
    case OpenButton:
        OpenProgram();
        break;
    case SaveAsButton:
        SaveProgramAs();
        break;
    case PrintProgramButton:
        // Source 0 is the program pane; -1, like any non-zero source, is the run pane.
        PrintWithDialog(0);
        break;
    case PrintRunButton:
        PrintWithDialog(-1);
        break;
    case CutButton:
        CutProgramSelection();
        break;
    case CopyButton:
        CopyProgramSelection();
        break;
    case PasteButton:
        PasteClipText();
        break;
    case ProgramButton:
        showPanes(true);
        break;
    case NotesButton:
        showPanes(false);
        break;
    default:
        break;
    }
}

void Programming::Combo1_Click() {
    const int entry = combo_->currentIndex();
    // Index 0 is the heading and -1 means no item; neither loads anything.
    if (entry <= 0) {
        return;
    }
    showPanes(true);
    // The panes show first, so the user sees the program being asked about. A Cancel or a failed
    // save keeps the current program, while the combo keeps the chosen item.
    if (AskSaveProgram()) {
        program_->setText(SampleText(entry));
    }
}

void Programming::RunButton_Click() {
    // During a run, this click arrives through RunScope's filter while pollForStop processes
    // events. So it only asks for a stop and returns to the run in progress.
    if (running_) {
        stopRequested_ = true;
        return;
    }
    // The run pane is cleared directly; the previous run flushed its output before its scope
    // ended.
    runProg_->clear();
    convertProg_->setText(ConvertToScript(program_->text()));
    RunEnd end = RunEnd::Finished;
    {
        // The final flush runs inside the scope, under the hourglass. The scope ends before any
        // message is shown, so by then the button reads RUN again, the pointer is normal and the
        // filter is gone.
        const RunScope run(*this);
        end = runProgram();
        Output->flush();
    }
    switch (end) {
    case RunEnd::Finished:
        break;
    case RunEnd::Failed:
        reportFailure(engine_->Error());
        break;
    case RunEnd::MissingMain:
        // A text with no Main is reported with the number SubOrFunctionNotDefined and its standard
        // description.
        reportOtherFailure(SubOrFunctionNotDefined,
                           ScriptErrorDescription(SubOrFunctionNotDefined));
        break;
    }
}

// Adds the converted text to the engine and runs the Main it defines. A text that defines no Main
// is told apart here, so that a Main an earlier run added never runs in its place.
Programming::RunEnd Programming::runProgram() {
    try {
        engine_->AddCode(convertProg_->text());
        // The comparison ignores case, so Sub main or SUB MAIN counts as Main.
        if (!engine_->AddedProcedures().contains(QStringLiteral("Main"), Qt::CaseInsensitive)) {
            return RunEnd::MissingMain;
        }
        engine_->Run(QStringLiteral("Main"));
    } catch (const ScriptFailure&) {
        return RunEnd::Failed;
    }
    return RunEnd::Finished;
}

// A failure of the program names its row, and its column when the program holds "()" (as one
// written directly in the script language does).
void Programming::reportFailure(const ScriptError& error) {
    // An error numbered 0 is shown in the ERROR # form, without a row or a column.
    if (error.Number == 0) {
        reportOtherFailure(error.Number, error.Description);
        return;
    }
    QString text = error.Description + CrLf + "In Row " + QString::number(error.Line);
    if (program_->text().contains(QStringLiteral("()"))) {
        text += ", column " + QString::number(error.Column);
    }
    ShowMessage(text, QStringLiteral("Error in program"));
}

void Programming::reportOtherFailure(int number, const QString& description) {
    // Shown under the product's name: ERROR # and the number, a line end, then the description.
    ShowMessage("ERROR # " + QString::number(number) + CrLf + description, StandardTitle());
}

// Asked by the engine while a program runs: the window's events are handled, so that the Stop
// button and Escape can reach it.
bool Programming::pollForStop() {
    // Output is flushed at each poll, so shown lines appear as the program runs, before the
    // events, painting among them, are handled.
    Output->flush();
    QCoreApplication::processEvents();
    return stopRequested_;
}

} // namespace quorinth
