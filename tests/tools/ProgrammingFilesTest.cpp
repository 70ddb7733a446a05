/*
 * Tests the Programming window's Save As, Open, sample choice, close and print paths, with the
 * file dialog, message boxes, clipboard, clock and printer all captured. The fixture owns a
 * temporary folder. saveAs and open queue a path for the file dialog before clicking the toolbar
 * button, and queued message answers settle the "save your existing program?" question that can
 * come before Open, a sample choice or unload. Saved files are read back as raw bytes and reopened
 * to compare the pane text. ProgrammingPrintTest adds a fixed clock and a printer capture that
 * records each printed item with its place and font.
 */
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/Printer.h"
#include "support/SkipListener.h"
#include "support/WindowTestSupport.h"
#include "toolkit/FormHost.h"
#include "toolkit/PrintTopic.h"
#include "tools/Programming.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace quorinth {
namespace {

using testing::ElementsAre;

// The print dialog's answer: this many copies on the default printer.
PrintChoice copiesOnDefaultPrinter(int copies) {
    // Every field but copies keeps its default value.
    PrintChoice choice;
    choice.copies = copies;
    return choice;
}

class ProgrammingFilesTest : public WindowTest {
protected:
    ProgrammingFilesTest() { window.show(); }

    QString path(const QString& name) const { return folder.filePath(name); }
    // Uses EXPECT instead of ASSERT because the helper returns a value. A file that cannot be
    // opened fails the check and the test goes on.
    QByteArray bytesOf(const QString& name) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
    // ASSERT_TRUE here leaves only this helper, not the calling test.
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The path is queued before the click, so the captured dialog hands it back when the window
    // asks for a file name.
    void saveAs(const QString& name) {
        files.queueAnswer(path(name));
        window.Toolbar1_ButtonClick(Programming::SaveAsButton);
    }
    void open(const QString& name) {
        files.queueAnswer(path(name));
        window.Toolbar1_ButtonClick(Programming::OpenButton);
    }
    // Qt raises activated only for a user's choice and not for setCurrentIndex, so the signal is
    // emitted by hand to reach the window's handler.
    void chooseSample(int entry) {
        window.Combo1()->setCurrentIndex(entry);
        emit window.Combo1()->activated(entry);
    }
    // Joins each message as "title | text" so that one matcher can check both parts.
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const MessageRequest& message : messages.messages()) {
            texts.push_back((message.title + " | " + message.text).toStdString());
        }
        return texts;
    }

    QTemporaryDir folder;
    FileDialogCapture files;
    Programming window;
};

TEST_F(ProgrammingFilesTest, SavingAndOpeningGivesTheProgramBackExactly) {
    window.Program()->setText("START\r\nFINISH");
    saveAs("first.KZR");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The first save dialog opens in the Documents folder when it exists and in the home folder
    // otherwise. Later dialogs start in the folder used last, as checked at the end.
    EXPECT_EQ(files.requests()[0].folder, QDir(documents).exists() ? documents : QDir::homePath());
    EXPECT_EQ(bytesOf("first.KZR"), QByteArray::fromHex("2253544152540d0a46494e495348220d0a"));
    // This No answers the question before the first Open only. Later rounds open right after a
    // save, so the pane is unchanged and nothing is asked.
    messages.queueAnswer(MessageAnswer::No); // not saved again before the first Open
    for (int round = 0; round < 3; ++round) {
        open("first.KZR");
        EXPECT_EQ(window.Program()->text(), "START\r\nFINISH");
        saveAs("first.KZR");
    }
    EXPECT_EQ(window.OpenedText(), "START\r\nFINISH");
    // Empty and doubled quotes, non-ASCII characters and a final line end must all come back
    // exactly after a save and an open.
    for (const QString& program :
         {QString("START\r\nPRINT \"\"\r\nPRINT \"a\"\"b\"\r\nFINISH\r\n"),
          QString("REM Programming Pane.\r\n  Caf\u00e9 \u20ac5 \u2013 \"quoted\" \r\n")}) {
        window.Program()->setText(program);
        saveAs("second.kzr");
        window.Program()->setText("other");
        messages.queueAnswer(MessageAnswer::No);
        open("second.kzr");
        EXPECT_EQ(window.Program()->text(), program);
    }
    // Checks six raw bytes from offset 31 of the second file, where the non-ASCII characters of
    // the second program are stored.
    EXPECT_EQ(bytesOf("second.kzr").mid(31, 6), QByteArray("\x80"
                                                           "5 \x96 \"",
                                                           6));
    // One question comes before the first Open and one before each of the two reopenings, so there
    // are three.
    EXPECT_EQ(messages.messages().size(), 3u);
    for (const MessageRequest& message : messages.messages()) {
        EXPECT_EQ(message.title, "New Program or Change?");
        EXPECT_EQ(message.text, "Do you want to save your existing program?");
    }
    const FileDialogRequest& request = files.requests().back();
    EXPECT_EQ(request.filterName, "KZR Text Files");
    EXPECT_EQ(request.patterns, QStringList({"*.KZR", "*.kzr"}));
    EXPECT_EQ(request.defaultSuffix, "KZR");
    EXPECT_EQ(QDir(request.folder), QDir(folder.path()));
}

TEST_F(ProgrammingFilesTest, APlainTextFileOpensAsItIsWithCrLfLineEnds) {
    // A file with LF line ends and no surrounding quotes opens unchanged, except that each line
    // end becomes CR LF.
    writeFile("plain.txt", "START\nPRINT \"A\"\nFINISH\n");
    open("plain.txt");
    EXPECT_EQ(window.Program()->text(), "START\r\nPRINT \"A\"\r\nFINISH\r\n");
    EXPECT_EQ(window.OpenedText(), window.Program()->text());
}

TEST_F(ProgrammingFilesTest, OpenRefusesWhatIsNoProgramFileAndKeepsThePane) {
    // A 2 MiB file is over the 1 MiB limit. A file containing a NUL byte is refused as not a
    // program, and a missing file fails to read. Each gets its own message, and neither the pane
    // nor OpenedText changes.
    writeFile("large.KZR", QByteArray(2 * 1024 * 1024, 'A'));
    writeFile("nul.KZR", QByteArray("\"START\0FINISH\"\r\n", 16));
    window.Program()->setText("Programming Pane.\r\n");
    for (const char* name : {"large.KZR", "nul.KZR", "missing.KZR"}) {
        open(name);
    }
    EXPECT_EQ(window.Program()->text(), "Programming Pane.\r\n");
    EXPECT_EQ(window.OpenedText(), "");
    ASSERT_EQ(messages.messages().size(), 3u);
    EXPECT_EQ(messages.messages()[0].title, "Quorinth");
    EXPECT_TRUE(messages.messages()[0].text.contains("1 MiB"));
    EXPECT_EQ(messages.messages()[1].text, "This file is not a BASIC program file.");
    EXPECT_TRUE(messages.messages()[2].text.startsWith("The file could not be read."));
    // A cancelled dialog says nothing.
    messages.clear();
    // No path is queued, so the file dialog is cancelled.
    window.Toolbar1_ButtonClick(Programming::OpenButton);
    EXPECT_TRUE(messages.messages().empty());
}

// A program file of 1 MiB whose one line is a chain of half a million operators (a million once
// converted) runs to its end, and the window goes on.
TEST_F(ProgrammingFilesTest, AMebibyteOperatorChainOpensAndRuns) {
    const QByteArray head = "START\r\nLET Y = 1";
    const QByteArray tail = "\r\nPRINT Y\r\nFINISH\r\n";
    // The head is 16 bytes and the tail 19, so terms = (1048576 - 35) / 2 = 524270 and the file is
    // 1048575 bytes, just under 1 MiB. Y ends as 524271.
    const qsizetype terms = (1024 * 1024 - head.size() - tail.size()) / 2;
    const QByteArray program = head + QByteArray("+1").repeated(terms) + tail;
    writeFile("chain.KZR", program);
    open("chain.KZR");
    // The file is ASCII with CR LF already in place, so the pane holds exactly its bytes.
    ASSERT_EQ(window.Program()->text(), QString::fromLatin1(program));
    window.RunButton()->click();
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(window.RunProg()->text(), "\r\n" + QString::number(terms + 1));
}

TEST_F(ProgrammingFilesTest, SaveRefusalsAndFailuresLeaveTheOldFileWhole) {
    writeFile("old.KZR", "\"OLD\"\r\n");
    // Too large to open again, and characters Windows-1252 lacks with the answer No: no dialog.
    window.Program()->setText(QString(1024 * 1024, u'A'));
    window.Toolbar1_ButtonClick(Programming::SaveAsButton);
    window.Program()->setText("PRINT \"\u2192\"");
    messages.queueAnswer(MessageAnswer::No);
    window.Toolbar1_ButtonClick(Programming::SaveAsButton);
    EXPECT_TRUE(files.requests().empty());
    EXPECT_EQ(bytesOf("old.KZR"), "\"OLD\"\r\n");
    // A file that cannot be made (after the answer Yes).
    saveAs("old.KZR/inside.KZR");
    EXPECT_EQ(bytesOf("old.KZR"), "\"OLD\"\r\n");
    ASSERT_EQ(messages.messages().size(), 4u);
    EXPECT_TRUE(messages.messages()[0].text.contains("too large"));
    EXPECT_EQ(messages.messages()[1].text,
              "Some characters of the program cannot be stored in a KZR file and will be written "
              "as ?. Save anyway?");
    EXPECT_TRUE(messages.messages()[3].text.startsWith("The program could not be saved."));
    for (const MessageRequest& message : messages.messages()) {
        EXPECT_EQ(message.title, "Quorinth");
    }
    // The save goes ahead, and the arrow is written as "?".
    saveAs("new.KZR"); // the answer Yes
    EXPECT_EQ(bytesOf("new.KZR"), "\"PRINT \"?\"\"\r\n");
}

TEST_F(ProgrammingFilesTest, CancelToTheSaveQuestionAbortsAndNoQuestionComesForUnchangedTexts) {
    // The initial text and an unchanged sample are not asked about.
    chooseSample(6);
    chooseSample(7);
    EXPECT_TRUE(messages.messages().empty());
    // A sample choice or Open after Cancel leave the pane as it was; no open dialog follows.
    window.Program()->setText("my Pane program");
    // Cancel stops both the sample choice and Open, so the pane keeps its text and no file dialog
    // is shown.
    messages.queueAnswer(MessageAnswer::Cancel);
    chooseSample(8);
    messages.queueAnswer(MessageAnswer::Cancel);
    window.Toolbar1_ButtonClick(Programming::OpenButton);
    EXPECT_EQ(window.Program()->text(), "my Pane program");
    EXPECT_TRUE(files.requests().empty());
    // Closing: Cancel, and Yes with a cancelled save, keep the window open.
    messages.queueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(window.unload());
    // Yes opens the save dialog. Nothing is queued, so the dialog is cancelled and the window
    // stays open. That makes four questions in all, and No finally lets it close.
    messages.queueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(window.unload());
    EXPECT_EQ(files.requests().size(), 1u);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(messages.messages().size(), 4u);
    messages.queueAnswer(MessageAnswer::No);
    EXPECT_TRUE(window.unload());
}

TEST_F(ProgrammingFilesTest, AfterOpenOnlyAChangeAsksWhenTheWindowCloses) {
    writeFile("case.KZR", "\"START\r\nFINISH\"\r\n");
    open("case.KZR");
    // Right after an Open the pane matches the opened text, so closing asks nothing. A later
    // change brings the question back.
    EXPECT_TRUE(window.unload());
    EXPECT_TRUE(messages.messages().empty());
    window.show();
    open("case.KZR");
    window.Program()->setText("start\r\nfinish");
    messages.queueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(window.unload());
    EXPECT_EQ(messages.messages().size(), 1u);
}

class ProgrammingPrintTest : public ProgrammingFilesTest {
protected:
    // The texts printed from the body's place on, with their places.
    static std::vector<PrintedItem> body(const PrintedDocument& document) {
        // Keeps the items at or below the body's top place of 2100 twips, plus everything after
        // the first three heading items.
        std::vector<PrintedItem> items;
        for (const PrintedItem& item : document.items) {
            if (item.area.y() >= 2100 || &item - document.items.data() >= 3) {
                items.push_back(item);
            }
        }
        return items;
    }

    // A fixed clock makes the printed date and time line known in advance.
    ClockCapture clock{QDateTime(QDate(2026, 12, 13), QTime(9, 5))};
    ClipboardCapture clipboard;
    PrinterCapture printer;
};

TEST_F(ProgrammingPrintTest, PrintsTheHeadingAndTheProgramFromItsPlaces) {
    const PrintDialogCapture dialog;
    window.Program()->setText("  START\r\nPRINT 1\r\nFINISH  ");
    window.Toolbar1_ButtonClick(Programming::PrintProgramButton);
    ASSERT_EQ(printer.documents().size(), 1u);
    const std::vector<PrintedItem>& items = printer.documents()[0].items;
    // Three heading items (notice, title, date and time) at fixed twip places, followed by the
    // three program lines.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].text, PrintNotice);
    EXPECT_EQ(items[0].area.topLeft(), QPoint(1000, 650));
    EXPECT_EQ(items[1].text, "BASIC Programming.");
    EXPECT_EQ(items[1].area.topLeft(), QPoint(1000, 1250));
    const QLocale system = QLocale::system();
    EXPECT_EQ(items[2].text, "Date: " + system.toString(QDate(2026, 12, 13), QLocale::ShortFormat) +
                                 "    Time: " + system.toString(QTime(9, 5), QLocale::ShortFormat));
    EXPECT_EQ(items[2].area.topLeft(), QPoint(6500, 1550));
    EXPECT_EQ(items[3].text, "START");
    // The body starts at (1000, 2100) in 10-point Arial, with each line one PrintLineHeight below
    // the one before. Leading and trailing blanks are trimmed.
    EXPECT_EQ(items[3].area.topLeft(), QPoint(1000, 2100));
    EXPECT_EQ(items[3].font.family, "Arial");
    EXPECT_EQ(items[3].font.pointSize, 10);
    EXPECT_EQ(items[4].area.y(), 2100 + PrintLineHeight(items[3].font));
    EXPECT_EQ(items[5].text, "FINISH");
    EXPECT_TRUE(clipboard.operations().empty());
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(ProgrammingPrintTest, WrapsRemLinesAndStartsNewPages) {
    QString words;
    // Builds a REM line of 4 + 246 = 250 characters that must print as three pieces of at most 99
    // characters, broken at blanks.
    while (words.size() < 246) {
        words += "word ";
    }
    const QString longRem = "REM " + words.left(246);
    // REM followed by 150 x's has no blank, so it is cut at 99 characters and the other 54 go on
    // the next item.
    const QString unbroken = "REM" + QString(150, u'x');
    QString program = longRem + "\r\n" + unbroken;
    // 200 more lines push the print across at least three pages.
    for (int line = 1; line <= 200; ++line) {
        program += "\r\nX = " + QString::number(line);
    }
    window.Program()->setText(program);
    const PrintDialogCapture dialog;
    window.Toolbar1_ButtonClick(Programming::PrintProgramButton);
    ASSERT_EQ(printer.documents().size(), 1u);
    const PrintedDocument& document = printer.documents()[0];
    const std::vector<PrintedItem>& items = document.items;
    // The long REM line: pieces of at most 99 characters broken at blanks, 200 twips apart.
    QString joined;
    for (int piece = 3; piece <= 5; ++piece) {
        EXPECT_EQ(items[piece].area.topLeft(), QPoint(1000, 2100 + 200 * (piece - 3)));
        EXPECT_EQ(items[piece].font.pointSize, 9);
        EXPECT_LE(items[piece].text.size(), 99);
        joined += items[piece].text + " ";
    }
    EXPECT_GT(items[4].text.size(), 90);
    EXPECT_EQ(joined.simplified(), longRem.simplified());
    // The unbroken one is cut at 99 characters.
    EXPECT_EQ(items[6].text, unbroken.left(99));
    EXPECT_EQ(items[7].text.trimmed(), unbroken.mid(99));
    // Every line is printed, on several pages, each page going on 1000 twips from the top.
    EXPECT_EQ(items.back().text, "X = 200");
    ASSERT_GE(document.pages.size(), 3u);
    EXPECT_EQ(document.pages[1].front().area.y(), 1000);
    for (const std::vector<PrintedItem>& page : document.pages) {
        // No line may reach past 15840 twips on any page.
        EXPECT_LE(page.back().area.y() + PrintLineHeight(page.back().font), 15840);
    }
}

TEST_F(ProgrammingPrintTest, PrintsTheRunPaneAndEveryCopyAsADocument) {
    window.Program()->setText("START\r\nPRINT 1\r\nPRINT 2\r\nFINISH");
    window.RunButton()->click();
    // Two copies produce two separate printed documents from one click.
    const PrintDialogCapture dialog(copiesOnDefaultPrinter(2));
    window.Toolbar1_ButtonClick(Programming::PrintRunButton);
    ASSERT_EQ(printer.documents().size(), 2u);
    const std::vector<PrintedItem>& items = printer.documents()[1].items;
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[3].text, "");
    EXPECT_EQ(items[4].text, "");
    EXPECT_EQ(items[5].text, "1");
    EXPECT_EQ(items[6].text, "2");
    // Printing must leave the mouse pointer back at its default.
    EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
}

TEST_F(ProgrammingPrintTest, AFailingPrinterSaysSoAndACancelledDialogSaysNothing) {
    {
        // A cancelled print dialog is shown once, and nothing is printed or reported.
        const PrintDialogCapture cancelled(std::nullopt);
        window.Toolbar1_ButtonClick(Programming::PrintProgramButton);
        EXPECT_EQ(cancelled.shown(), 1);
    }
    EXPECT_TRUE(printer.documents().empty());
    EXPECT_TRUE(messages.messages().empty());
    const PrinterCapture noPrinter(PrinterCapture::Device::NoPrinter);
    const PrintDialogCapture dialog(copiesOnDefaultPrinter(3));
    {
        // Without a printer the printing fails: the window skips the rest and says so.
        const ExpectedSkip noDefaultPrinter("there is no default printer");
        window.Toolbar1_ButtonClick(Programming::PrintProgramButton);
    }
    EXPECT_THAT(messageTexts(), ElementsAre("Quorinth | There was a problem printing to your "
                                            "printer."));
    EXPECT_EQ(RecordedSkips().size(), 1u);
    ClearRecordedSkips();
}

} // namespace
} // namespace quorinth
