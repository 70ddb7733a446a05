#pragma once

// The BASIC programming window "BASIC Programming.": the user writes, opens or picks a sample
// program in the upper pane and runs it with RUN. The window converts the program's BASIC dialect
// into the script language and runs it in an engine of its own; what the program shows appears in
// the lower pane. A notes page can take the place of both panes. While a program runs the window
// takes no input but Escape and its Stop button, and neither it nor the frame can be closed.

#include "platform/script/ScriptControl.h"
#include "toolkit/Form.h"
#include "tools/PaneTextBox.h"
#include "tools/ProgramClass.h"

#include <QComboBox>
#include <QPointer>
#include <QToolBar>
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
    void FillProgrammingNotes();
    void showPanes(bool panes);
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
    bool running_ = false;
    bool stopRequested_ = false;
};

} // namespace quorinth
