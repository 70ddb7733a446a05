#pragma once

// The BASIC programming window "BASIC Programming.": the user writes, opens or picks a sample
// program in the upper pane and runs it with RUN. The window converts the program's BASIC dialect
// into the script language and runs it in an engine of its own; what the program shows appears in
// the lower pane. A notes page can take the place of both panes. While a program runs the window
// takes no input but Escape and its Stop button, and neither it nor the frame can be closed.

#include "platform/Printer.h"
#include "platform/script/ScriptControl.h"
#include "toolkit/Form.h"
#include "tools/InputTextForm.h"
#include "tools/PaneTextBox.h"
#include "tools/ProgramClass.h"

#include <QComboBox>
#include <QPointer>
#include <QToolBar>
#include <cstdint>
#include <map>
#include <memory>

class QAction;

namespace quorinth {

class Programming : public Form {
    Q_OBJECT

public:
    Programming();
    ~Programming() override;

    // The window's size, whatever the user does, in twips.
    static constexpr int FixedWidth = 14235;
    static constexpr int FixedHeight = 10665;
    // The toolbar's buttons, by number.
    enum ToolbarButton {
        OpenButton = 1,
        SaveAsButton,
        PrintProgramButton,
        PrintRunButton,
        CutButton,
        CopyButton,
        PasteButton,
        ProgramButton,
        NotesButton
    };

    // The controls; null while the window is not loaded.
    QToolBar* Toolbar1() const { return loadedControl(toolbar_); }
    QAction* toolbarButton(int button) const;
    QComboBox* Combo1() const { return loadedControl(combo_); }
    PaneTextBox* Program() const { return loadedControl(program_); }
    PaneTextBox* RunProg() const { return loadedControl(runProg_); }
    PaneTextBox* ConvertProg() const { return loadedControl(convertProg_); }
    QLabel* Label1() const { return loadedControl(label1_); }
    QPushButton* RunButton() const { return loadedControl(runButton_); }
    QLabel* SSPanel1() const override { return loadedControl(panel1_); }
    QLabel* SSPanel2() const { return loadedControl(panel2_); }
    ScriptControl* ScriptControl1() const { return engine_.get(); }

    bool sizedAsTopic() const override { return false; }

    void Form_Load() override;
    // The frame's toolbar hidden, the window centred on the frame.
    void Form_Activate() override;
    void Form_Resize() override;
    // Refused while a program runs.
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    void Toolbar1_ButtonClick(int button);

    // The statement and function buttons, by their indexes (null for an index without a button).
    QPushButton* StateMents(int index) const;
    QPushButton* Functions(int index) const;
    // The hidden label through which program lines are handed over.
    using Form::InputLabel;
    QLabel* InputLabel() const { return loadedControl(inputLabel_); }
    // The program line dialog.
    InputTextForm& lineEntry() { return lineEntry_; }
    // The last statement button clicked (0 before the first), and the window's clip text.
    std::int16_t StatementKind() const { return statementKind_; }
    const QString& ClipText() const { return clipText_; }

    // A statement button: a block goes in at once, any other opens the line dialog with the
    // statement's keyword and example.
    void StateMents_Click(int index);
    // A function button inserts its text at the caret.
    void Functions_Click(int index);
    void ShowLineEntry();
    // Writes InputLabel's caption; every write hands the caption over as StatementKind asks: a
    // SUB or FUNCTION line as a block at the end of the program, a block button's block or any
    // other line at the caret.
    void setInputLabelCaption(const QString& caption);
    // Inserts the text before the selection, the caret ending just after the text.
    void InsertAtCaret(const QString& text);
    // "Cut", "Copy" and "Paste": the selection goes to the window's clip text and the clipboard's
    // text; Paste inserts the clip text only.
    void CutProgramSelection();
    void CopyProgramSelection();
    void PasteClipText();

    // Program files: a double quote, the program text as the pane holds it, a double quote and
    // CR LF, one byte a character in Windows-1252, at most MaxProgramFileSize bytes.
    static constexpr qint64 MaxProgramFileSize = 1024 * 1024;
    // The program as last read from a file; empty until a file is opened.
    const QString& OpenedText() const { return openedText_; }
    // "Save As": false when nothing was saved (Cancel, a refusal or a failure, each but Cancel
    // with its message).
    bool SaveProgramAs();
    // "Open": asks to save a changed program first; a Cancel there, a cancelled dialog or a file
    // refused with its message leaves the pane as it was.
    void OpenProgram();
    // Asks whether to save the program unless it is the initial text or an unchanged sample.
    // False when the user cancels, or answers Yes and the program is not saved.
    bool AskSaveProgram();
    // The program text of a file's text: the record's opening quote and its closing quote with
    // the line end after it taken off; a text of another shape as it is, its line ends CR LF.
    static QString UnquoteLoadedProgram(const QString& text);

    // Printing: Source 0 prints the program pane, any other the run pane. PrintWithDialog asks
    // for the printer and the number of copies and prints each copy as a document; PrintCode
    // prints one, and returns false after showing its message when the printer fails.
    void PrintWithDialog(int source);
    bool PrintCode(int source, const PrintChoice& choice = {});
    // The sample the user chose in Combo1.
    void Combo1_Click();
    // RUN, or Stop while a program runs.
    void RunButton_Click();
    bool isRunning() const { return running_; }

protected:
    void createWidgets(QWidget& client) override;

private:
    class RunScope;

    void createToolbar(QWidget& client);
    void createStatementButtons(QWidget& client);
    void InputLabel_Change();
    void FillProgrammingNotes();
    void showPanes(bool panes);
    QString fileFolder() const;
    std::optional<QString> chooseFile(bool saving);
    std::optional<QString> readProgramFile(const QString& path);
    PrintDocument composePrintout(int source, const PrintChoice& choice) const;
    enum class RunEnd { Finished, Failed, MissingMain };
    RunEnd runProgram();
    void reportFailure(const ScriptError& error);
    void reportOtherFailure(int number, const QString& description);
    bool pollForStop();

    QPointer<QToolBar> toolbar_;
    QPointer<QComboBox> combo_;
    QPointer<PaneTextBox> program_;
    QPointer<PaneTextBox> runProg_;
    QPointer<PaneTextBox> convertProg_;
    QPointer<QLabel> label1_;
    QPointer<QPushButton> runButton_;
    QPointer<QLabel> panel1_;
    QPointer<QLabel> panel2_;

    // Made at every loading, gone at unloading; the engine is destroyed first, so that it never
    // outlives the output object it calls.
    std::unique_ptr<ProgramClass> Output;
    std::unique_ptr<ScriptControl> engine_;
    std::map<int, QPointer<QPushButton>> statementButtons_;
    std::map<int, QPointer<QPushButton>> functionButtons_;
    QPointer<QLabel> inputLabel_;
    InputTextForm lineEntry_;
    std::int16_t statementKind_ = 0;
    QString clipText_;
    QString openedText_;
    // The folder of the last file opened or saved in this run.
    QString lastFolder_;
    bool running_ = false;
    bool stopRequested_ = false;
};

} // namespace quorinth
