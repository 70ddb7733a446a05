/*
 * Tests the BASIC programming window by driving it the way a user would and checking its two panes
 * and the captured messages. The fixture shows a Programming window and holds capture objects for
 * file dialogs and input boxes. Its helpers set widget state and then fire the same signal or
 * click a user would. chooseSample loads a sample, and runProgram runs whatever text is in the
 * program pane. Each test then compares the run pane's text and messageTexts(), which flattens
 * each captured message into a "title | text" string so gmock matchers can compare whole lists.
 */
#include "tools/Programming.h"

#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/InputBox.h"
#include "support/WindowTestSupport.h"
#include "toolkit/FormHost.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>
#include <gmock/gmock.h>

namespace quorinth {
namespace {

using testing::ElementsAre;

class ProgrammingTest : public WindowTest {
protected:
    // The window is shown up front so that visibility checks and sent events reach shown widgets.
    ProgrammingTest() { window.show(); }

    // The user picks a sample from the list.
    void chooseSample(int entry) {
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run
        // the window's handler as a real pick would.
        window.Combo1()->setCurrentIndex(entry);
        emit window.Combo1()->activated(entry);
    }
    // RunButton()->click() returns only when the program has ended, so the run pane read
    // afterwards holds the whole output.
    QString runProgram(const QString& text) {
        window.Program()->setText(text);
        window.RunButton()->click();
        return window.RunProg()->text();
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const MessageRequest& message : messages.messages()) {
            texts.push_back((message.title + " | " + message.text).toStdString());
        }
        return texts;
    }
    // Sends the user's input to a widget as the window system does.
    static void click(QWidget& widget) {
        // Press and release are sent as events, unlike QAbstractButton::click. They therefore pass
        // through the widget's event handling and any event filters, which lets a test check
        // whether a running program blocks the input.
        const QPointF centre = QRectF(widget.rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, centre, widget.mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, widget.mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &press);
        QApplication::sendEvent(&widget, &release);
    }
    static void pressEscape(QWidget& widget) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&widget, &escape);
    }

    FileDialogCapture files;
    Programming window;
    InputBoxCapture inputs;
};

// Reads resource ":/tools/samples/<entry>" as Latin-1. A failed open is recorded as a test
// failure, and readAll on the unopened file gives empty text.
QString sampleFile(int entry) {
    QFile file(QStringLiteral(":/tools/samples/%1").arg(entry));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromLatin1(file.readAll());
}

// The lines a counting loop shows, each after its CR LF.
QString countedLines(int from, int to, int step, const std::function<QString(int)>& line) {
    // Each value from `from` up to and including `to` adds CR LF and then its line. For example,
    // (0, 22, 2) gives the twelve lines for 0, 2, …, 22.
    QString text;
    for (int value = from; value <= to; value += step) {
        text += "\r\n" + line(value);
    }
    return text;
}

TEST_F(ProgrammingTest, TheMenuItemShowsTheWindowCentredWithItsInitialTexts) {
    window.unload();
    // Reopens the window through menu entry 10 after unloading it, as the user would.
    frame.editor_Click(10);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.window()->windowTitle(), "BASIC Programming.");
    EXPECT_EQ(window.Program()->text(), "Programming Pane.\r\n");
    EXPECT_EQ(window.RunProg()->text(), "Run Pane.\r\n");
    EXPECT_EQ(window.width(), Programming::FixedWidth);
    EXPECT_EQ(window.height(), Programming::FixedHeight);
    // Centring happens on activation, so Form_Activate is called before the position is checked.
    window.Form_Activate();
    // Integer division snaps the offset down to whole pixels. For example, a spare width of 1000
    // at 15 twips per pixel gives 1000 / 2 = 500, then 500 / 15 = 33, and 33 * 15 = 495.
    EXPECT_EQ(window.left(), (FrameWidth() - window.width()) / 2 / TwipsPerPixel * TwipsPerPixel);
    EXPECT_EQ(window.top(), (FrameHeight() - window.height()) / 2 / TwipsPerPixel * TwipsPerPixel);
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        EXPECT_FALSE(IsToolbarButtonVisible(button)) << button;
    }
    EXPECT_EQ(CurrentForm, &window);
    // Entry 0 is the "Sample Code." heading, and entries 1 to 13 are samples, the last being the
    // VBScript one.
    EXPECT_EQ(window.Combo1()->count(), 14);
    EXPECT_EQ(window.Combo1()->currentText(), "Sample Code.");
    EXPECT_EQ(window.Combo1()->itemText(13), "VBScript.");
    EXPECT_EQ(window.RunButton()->text(), "RUN");
    EXPECT_EQ(window.RunButton()->toolTip(), "Executes the program.");
    EXPECT_FALSE(window.sizedAsTopic());
}

TEST_F(ProgrammingTest, KeepsItsSizeWhateverTheUserDoes) {
    // A resize of the top-level window does not change the fixed size.
    window.window()->resize(400, 300);
    EXPECT_EQ(window.width(), Programming::FixedWidth);
    EXPECT_EQ(window.height(), Programming::FixedHeight);
}

TEST_F(ProgrammingTest, NotesShowTheNotesPageAloneAndProgramThePanes) {
    EXPECT_TRUE(window.Program()->isVisible());
    EXPECT_FALSE(window.Label1()->isVisible());
    window.Toolbar1_ButtonClick(Programming::NotesButton);
    EXPECT_TRUE(window.Label1()->isVisible());
    EXPECT_FALSE(window.Program()->isVisible());
    EXPECT_FALSE(window.RunProg()->isVisible());
    window.Toolbar1_ButtonClick(Programming::ProgramButton);
    EXPECT_FALSE(window.Label1()->isVisible());
    EXPECT_TRUE(window.Program()->isVisible());
    EXPECT_TRUE(window.RunProg()->isVisible());

    EXPECT_TRUE(NotesText[1].startsWith("This topic has been developed as an easy introduction"))
        << NotesText[1].toStdString();
    EXPECT_TRUE(NotesText[2].startsWith("Behind this user interface there is a powerful"))
        << NotesText[2].toStdString();
    EXPECT_TRUE(NotesText[2].endsWith("example program code for you to copy, paste and run."))
        << NotesText[2].toStdString();
    EXPECT_TRUE(NotesText[3].startsWith("All the main BASIC programming structures"))
        << NotesText[3].toStdString();
    EXPECT_TRUE(NotesText[4].startsWith("For those who already understand programming."))
        << NotesText[4].toStdString();
    const QString notes = window.Label1()->text();
    // The notes label joins the NotesText paragraphs with blank lines.
    EXPECT_TRUE(notes.startsWith(NotesText[1] + "\n\n" + NotesText[2] + "\n\n"))
        << notes.toStdString();
    EXPECT_TRUE(notes.contains(NotesText[4] +
                               "\n\nBEGIN BY OPENING THE SAMPLE CODE....THEN CLICK RUN.\n\n"))
        << notes.toStdString();
}

TEST_F(ProgrammingTest, ASampleReplacesTheProgramAndLeavesTheRunPane) {
    window.Toolbar1_ButtonClick(Programming::NotesButton);
    // Picking a sample while the notes page is shown brings the program pane back.
    chooseSample(6);
    EXPECT_EQ(window.Program()->text(), sampleFile(6));
    EXPECT_TRUE(window.Program()->text().startsWith("REM Counting.\r\n\r\nSTART\r\n"))
        << window.Program()->text().toStdString();
    EXPECT_EQ(window.RunProg()->text(), "Run Pane.\r\n");
    EXPECT_TRUE(window.Program()->isVisible());

    window.Program()->setText("mine");
    // Entry 0 is the heading, so picking it leaves the pane's own text untouched.
    chooseSample(0);
    EXPECT_EQ(window.Program()->text(), "mine");
}

TEST_F(ProgrammingTest, SamplesPrintWhatTheyDescribe) {
    struct Case {
        int entry;
        std::initializer_list<QString> answers;
        QString output;
    };
    // Every output starts with CR LF because each PRINT writes CR LF before its text. Sample 11
    // reads the three queued answers 1, 2 and 3 and prints 6.
    const Case cases[] = {
        {6, {}, countedLines(1, 12, 1, [](int j) { return QString("J   =   %1").arg(j); })},
        {7,
         {},
         countedLines(
             0, 22, 2,
             [](int j) { return QString("The value of  %1 Squared = %2").arg(j).arg(j * j); })},
        {8, {}, "\r\nB is Greater than A "},
        {11, {"1", "2", "3"}, "\r\n6"},
        {12, {}, "\r\nDay of the week = Wednesday\r\nMonth = June\r\nDay =  3"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.entry);
        inputs.queueAnswers(sample.answers);
        chooseSample(sample.entry);
        window.RunButton()->click();
        EXPECT_EQ(window.RunProg()->text(), sample.output);
    }
    EXPECT_THAT(messageTexts(), ElementsAre());
}

TEST_F(ProgrammingTest, EverySampleRunsWithoutAMessage) {
    for (int entry = 1; entry <= 13; ++entry) {
        SCOPED_TRACE(entry);
        // Three answers are queued for every sample, for those that ask for input. The messages
        // are cleared after each sample so that a failure is reported against its own entry.
        inputs.queueAnswers({"2", "3", "4"});
        chooseSample(entry);
        window.RunButton()->click();
        EXPECT_THAT(messageTexts(), ElementsAre());
        messages.clear();
    }
}

TEST_F(ProgrammingTest, SampleTextsKeepToTheirRules) {
    const QRegularExpression capitalKeyword("START|FINISH|INPUT|PRINT|LET");
    for (int entry = 1; entry <= 13; ++entry) {
        SCOPED_TRACE(entry);
        const QString text = sampleFile(entry);
        // The pattern finds an LF not preceded by a CR, or a CR not followed by an LF, so only CR
        // LF line ends pass.
        EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n|\r[^\n]"))) << "line ends";
        EXPECT_FALSE(text.contains("Pane"));
        EXPECT_FALSE(text.contains("\"\""));
        // Only sample 13, the VBScript one, may contain a Main() procedure.
        EXPECT_EQ(text.contains("Main()"), entry == 13);
        for (const QString& line : text.split("\r\n")) {
            if (line.trimmed().startsWith("REM")) {
                EXPECT_FALSE(line.contains(capitalKeyword)) << line.toStdString();
            }
        }
    }
    // Sample 2 is the empty template that lies between START and FINISH.
    EXPECT_EQ(sampleFile(2), "START\r\n\r\n\r\nREM..........Your Program Code goes here\r\n\r\n\r\n"
                             "FINISH\r\n \r\n");
}

TEST_F(ProgrammingTest, AFailureNamesItsRowAndTheColumnOnlyForBracketedPrograms) {
    struct Case {
        QString program;
        QString report;
    };
    // START…FINISH programs report only the row. A program written as Sub Main()…End Sub also gets
    // a column. The third case calls a sub defined after FINISH, and the failure is still reported
    // at its own row, 3.
    const Case cases[] = {
        {"START\r\nX = 1 / 0\r\nFINISH", "Division by zero\r\nIn Row 2"},
        {"Sub Main()\r\nX = 1 / 0\r\nEnd Sub", "Division by zero\r\nIn Row 2, column "},
        {"START\r\nCALL ThirdSub(WhichDay)\r\nX = 1 / 0\r\nFINISH\r\nSUB ThirdSub(D)\r\nEND SUB",
         "Division by zero\r\nIn Row 3"},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.program.toStdString());
        messages.clear();
        runProgram(failing.program);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].title, "Error in program");
        const QString& text = messages.messages()[0].text;
        EXPECT_TRUE(text.startsWith(failing.report)) << text.toStdString();
        // A column, where given, must be a positive whole number ending the text.
        EXPECT_EQ(text.contains(QRegularExpression("column [1-9][0-9]*$")),
                  failing.report.contains("column"));
    }
}

TEST_F(ProgrammingTest, ASecondRunRunsThePaneAsItStandsWithTheGlobalsOfTheFirst) {
    // Total is a global outside the procedures. The second run executes Total = Total + 1 again on
    // the kept value, so 1 + 1 = 2 and 2 * 10 prints 20.
    EXPECT_EQ(runProgram("Total = Total + 1\r\nSTART\r\nPRINT Total\r\nFINISH"), "\r\n1");
    EXPECT_EQ(runProgram("Total = Total + 1\r\nSTART\r\nPRINT Total * 10\r\nFINISH"), "\r\n20");
    // Clear empties the run pane where the program calls it; a failure keeps what came before.
    EXPECT_EQ(runProgram("START\r\nPRINT 1\r\nClear\r\nPRINT 2\r\nFINISH"), "\r\n2");
    // The output printed before the division failure stays, and PRINT 3 is never reached.
    EXPECT_EQ(runProgram("START\r\nPRINT 1\r\nOutput.Show 5\r\nX = 1 / 0\r\nPRINT 3\r\nFINISH"),
              "\r\n1\r\n5");
    // Only the failing run produces a message.
    EXPECT_EQ(messages.messages().size(), 1u);
}

TEST_F(ProgrammingTest, AProgramWithoutMainIsReportedInsteadOfRunningAnEarlierMain) {
    EXPECT_EQ(runProgram("START\r\nPRINT 7\r\nFINISH"), "\r\n7");
    // The statements outside procedures run as the text is added.
    EXPECT_EQ(runProgram("PRINT 5"), "\r\n5");
    // This error is titled with the application name, not "Error in program".
    EXPECT_THAT(messageTexts(),
                ElementsAre("Quorinth | ERROR # 35\r\nSub or Function not defined"));
}

TEST_F(ProgrammingTest, AnEndlessProgramStopsAtTheTimeOutAndTheWindowGoesOn) {
    // The short timeout keeps the endless loop from holding up the test.
    window.ScriptControl1()->SetTimeout(300);
    runProgram("START\r\nPRINT 1\r\nDO\r\nLOOP\r\nFINISH");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Error in program");
    EXPECT_TRUE(messages.messages()[0].text.startsWith("Script timed out"));
    // Row 3 is the DO line of the loop.
    EXPECT_TRUE(messages.messages()[0].text.endsWith("\r\nIn Row 3"))
        << messages.messages()[0].text.toStdString();
    EXPECT_EQ(window.RunProg()->text(), "\r\n1");
    EXPECT_FALSE(window.isRunning());
    EXPECT_EQ(window.RunButton()->text(), "RUN");
    EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
    // A fresh run after the timeout still works.
    EXPECT_EQ(runProgram("START\r\nPRINT 2\r\nFINISH"), "\r\n2");
}

TEST_F(ProgrammingTest, WhileAProgramRunsOnlyEscapeAndStopReachTheProgram) {
    struct Seen {
        QString caption;
        QString tip;
        MousePointer pointer = MousePointer::Default;
        // These fields start at values that fail the checks, so a timer that never fires is
        // caught.
        bool closed = true;
        QString program;
    } seen;
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape);
        messages.clear();
        window.Program()->setText("START\r\nDO\r\nLOOP\r\nFINISH");
        // The run blocks inside click(), so this timer fires mid-run to record the running state
        // and then stop the program.
        QTimer::singleShot(100, [&] {
            seen.caption = window.RunButton()->text();
            seen.tip = window.RunButton()->toolTip();
            seen.pointer = CurrentMousePointer();
            // The || only tries frame.close() when unload() refuses. Both must refuse while
            // running.
            seen.closed = window.unload() || frame.close();
            // A click on the program pane and typing into it do not reach it.
            click(*window.Program());
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
            QApplication::sendEvent(window.Program(), &typed);
            seen.program = window.Program()->text();
            if (byEscape) {
                pressEscape(*window.Program());
            } else {
                click(*window.RunButton());
            }
        });
        window.RunButton()->click();
        EXPECT_EQ(seen.caption, "Stop");
        EXPECT_EQ(seen.tip, "Stops the program.");
        EXPECT_EQ(seen.pointer, MousePointer::Hourglass);
        EXPECT_FALSE(seen.closed);
        EXPECT_EQ(seen.program, "START\r\nDO\r\nLOOP\r\nFINISH");
        // The interrupt is reported at row 2, the DO line, for both Escape and Stop.
        EXPECT_THAT(messageTexts(),
                    ElementsAre("Error in program | User interrupt occurred\r\nIn Row 2"));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.RunButton()->text(), "RUN");
    }
}

TEST_F(ProgrammingTest, StopInTheInputBoxLeavesALoopOfInputs) {
    inputs.queueAnswers({"1", "2"});
    // The empty third answer cancels the input box, which ends the loop with a user interrupt on
    // the INPUT line, row 3.
    inputs.queueAnswer(std::nullopt);
    runProgram("START\r\nDO\r\nINPUT Next number, N\r\nPRINT N\r\nLOOP\r\nFINISH");
    EXPECT_EQ(window.RunProg()->text(), "\r\n1\r\n2");
    EXPECT_THAT(messageTexts(),
                ElementsAre("Error in program | User interrupt occurred\r\nIn Row 3"));
    ASSERT_EQ(inputs.requests().size(), 3u);
    // The prompt is the text before the comma, and the box title is the application name.
    EXPECT_EQ(inputs.requests()[0].prompt, "Next number");
    EXPECT_EQ(inputs.requests()[0].title, "Quorinth");
}

TEST_F(ProgrammingTest, ProgramsReadTheClockAndTheRunsRandomStream) {
    const ClockCapture clock(QDateTime(QDate(2026, 3, 4), QTime(10, 30)));
    QueueRandomFractions({0.25f});
    QueueRandomFractions({0.25f});
    // The fixed clock and the queued fraction make Rnd print 0.25 and DATE print the fixed day in
    // the locale's short format.
    EXPECT_EQ(runProgram("START\r\nPRINT CSTR(Rnd)\r\nPRINT DATE\r\nFINISH"),
              "\r\n0.25\r\n" + QLocale().toString(QDate(2026, 3, 4), QLocale::ShortFormat));
}

TEST_F(ProgrammingTest, TheRunPaneHoldsAtMostFourMebiCharacters) {
    // 32768 lines of 92 characters, shown twice.
    runProgram("START\r\nL = \"0123456789\"\r\n"
               "L = L & L & L & L & L & L & L & L & L & Chr(13) & Chr(10)\r\n"
               "S = L\r\nFOR K = 1 TO 15\r\nS = S & S\r\nNEXT\r\n"
               "FOR K = 1 TO 2\r\nPRINT S\r\nNEXT\r\nFINISH");
    // Lines of 9 × 10 digits plus CR LF are 92 characters each, and 15 doublings give 32768 lines,
    // or 3014656 characters. The first PRINT adds 2 + 3014656. A second PRINT would reach 6029316,
    // past 4194304, so it fails at row 9.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Out of string space\r\nIn Row 9");
    EXPECT_EQ(window.RunProg()->textLength(), 2 + 92 * 32768);
}

TEST_F(ProgrammingTest, ClosingAndReopeningStartsAfresh) {
    runProgram("Total = 41\r\nSTART\r\nPRINT Total + 1\r\nFINISH");
    window.Toolbar1_ButtonClick(Programming::NotesButton);
    // Answers the save prompt that unloading raises.
    messages.queueAnswer(MessageAnswer::No); // not saved
    ASSERT_TRUE(window.unload());
    // Runs pending deleteLater deletions, so the script control is gone before the null check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.ScriptControl1(), nullptr);
    window.show();
    EXPECT_EQ(window.Program()->text(), "Programming Pane.\r\n");
    EXPECT_EQ(window.RunProg()->text(), "Run Pane.\r\n");
    EXPECT_TRUE(window.Program()->isVisible());
    EXPECT_EQ(window.Combo1()->count(), 14);
    // The reopened window has a new script engine without the old global Total.
    EXPECT_THROW(window.ScriptControl1()->Global("Total"), ScriptFailure);
}

} // namespace
} // namespace quorinth
