// The BASIC window's program files and printouts.

#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Windows1252.h"
#include "platform/core/Blanks.h"
#include "toolkit/FormHost.h"
#include "toolkit/PrintTopic.h"
#include "tools/Programming.h"
#include "tools/ProgrammingTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

namespace quorinth {

namespace {

constexpr int SampleCount = 13;

const QString FileTypeName = QStringLiteral("KZR Text Files");
const QString NotAProgramFile = QStringLiteral("This file is not a BASIC program file.");

QString withoutTrailingBlanks(QString text) {
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    return text;
}

// A program file holds text: no control characters but tab, line ends and form feed.
bool holdsOnlyText(const QByteArray& bytes) {
    return std::none_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return (code < 0x20 && code != '\t' && code != '\n' && code != '\r' && code != '\f') ||
               code == 0x7F;
    });
}

// A printout being laid out: the current font and vertical position, and a new page whenever
// the next line would pass the printable bottom.
class ProgramPrintout {
public:
    static constexpr int Left = 1000;
    static constexpr int TopOfNextPage = 1000;
    static constexpr int RemLineStep = 200;

    explicit ProgramPrintout(int printableHeight) : bottom_(printableHeight) {
        pages_.emplace_back().setFont(
            {.family = QStringLiteral("Arial"), .pointSize = 10, .bold = false, .italic = false});
    }

    void printAt(int x, int y, const QString& text) {
        page().printText(x, y, text);
        y_ = y + lineHeight();
    }

    void moveTo(int y) { y_ = y; }

    // Prints the text at the present position and moves to the next line.
    void printLine(int x, const QString& text) {
        y_ = roomFor(y_);
        printAt(x, y_, text);
    }

    // Prints a long REM line in pieces of fewer than width characters, each broken after the
    // last blank before position width (after width - 1 characters when there is none), in 9
    // points, 200 twips apart from the present position on; leaves the rest, shorter than width
    // and ending in blanks, in line, and the present position 200 twips below the last piece.
    void PrintWrappedRemLine(QString& line, int width, int x) {
        page().setFontSize(9);
        int y = y_;
        line += QString(20, u' ');
        while (line.size() >= width) {
            const qsizetype blank = line.left(width - 1).lastIndexOf(u' ');
            const qsizetype breakPosition = blank >= 0 ? blank + 1 : width - 1;
            y = roomFor(y);
            printAt(x, y, withoutTrailingBlanks(line.left(breakPosition)));
            y += RemLineStep;
            y_ = y; // the rest follows in the same steps
            line.remove(0, breakPosition);
        }
    }

    std::vector<PrintPage> pages() && { return std::move(pages_); }

private:
    PrintPage& page() { return pages_.back(); }
    int lineHeight() const { return PrintLineHeight(pages_.back().font()); }

    // Where a line meant for y goes: y, or the top of a new page when it would pass the bottom.
    int roomFor(int y) {
        if (y + lineHeight() <= bottom_ || y <= TopOfNextPage) {
            return y;
        }
        const PrintFont font = page().font();
        pages_.emplace_back().setFont(font);
        return TopOfNextPage;
    }

    int bottom_;
    int y_ = 0;
    std::vector<PrintPage> pages_;
};

} // namespace

// The folder used last in this run, else the documents folder (or the home folder, where there
// is none).
QString Programming::fileFolder() const {
    if (!lastFolder_.isEmpty()) {
        return lastFolder_;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

std::optional<QString> Programming::chooseFile(bool saving) {
    const std::optional<QString> path = ShowFileDialog(
        {.kind = saving ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open,
         .folder = fileFolder(),
         .filterName = FileTypeName,
         .patterns = {QStringLiteral("*.KZR"), QStringLiteral("*.kzr")},
         .defaultSuffix = QStringLiteral("KZR")});
    if (path) {
        lastFolder_ = QFileInfo(*path).absolutePath();
    }
    return path;
}

bool Programming::SaveProgramAs() {
    bool lossy = false;
    const QByteArray record = EncodeWindows1252(u'"' + program_->text() + u'"' + CrLf, &lossy);
    if (record.size() > MaxProgramFileSize) {
        ShowMessage("The program is too large to be saved: a BASIC program file holds at most "
                    "1 MiB.",
                    StandardTitle());
        return false;
    }
    if (lossy &&
        ShowMessage("Some characters of the program cannot be stored in a KZR file and will be "
                    "written as ?. Save anyway?",
                    StandardTitle(), MessageButtons::YesNo) != MessageAnswer::Yes) {
        return false;
    }
    const std::optional<QString> path = chooseFile(true);
    if (!path) {
        return false;
    }
    // The old file is replaced only once the new one is written whole.
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() || !file.commit()) {
        ShowMessage("The program could not be saved.\n\n" + file.errorString(), StandardTitle());
        return false;
    }
    return true;
}

void Programming::OpenProgram() {
    showPanes(true);
    if (program_->text() != openedText_ && !AskSaveProgram()) {
        return;
    }
    const std::optional<QString> path = chooseFile(false);
    if (!path) {
        return;
    }
    const std::optional<QString> text = readProgramFile(*path);
    if (!text) {
        return;
    }
    program_->setText(UnquoteLoadedProgram(*text));
    openedText_ = program_->text();
}

// The file's text, or nothing after the message that says why it is refused.
std::optional<QString> Programming::readProgramFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage("The file could not be read.\n\n" + file.errorString(), StandardTitle());
        return std::nullopt;
    }
    const QByteArray bytes = file.read(MaxProgramFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        ShowMessage("The file could not be read.\n\n" + file.errorString(), StandardTitle());
        return std::nullopt;
    }
    if (bytes.size() > MaxProgramFileSize) {
        ShowMessage("This file is too large for a BASIC program file: it holds more than 1 MiB.",
                    StandardTitle());
        return std::nullopt;
    }
    if (!holdsOnlyText(bytes)) {
        ShowMessage(NotAProgramFile, StandardTitle());
        return std::nullopt;
    }
    return DecodeWindows1252(bytes);
}

QString Programming::UnquoteLoadedProgram(const QString& text) {
    for (const QString& recordEnd :
         {QStringLiteral("\"\r\n"), QStringLiteral("\"\n"), QStringLiteral("\"")}) {
        if (text.size() >= 1 + recordEnd.size() && text.startsWith(u'"') &&
            text.endsWith(recordEnd)) {
            return text.mid(1, text.size() - 1 - recordEnd.size());
        }
    }
    return PaneTextBox::withCrLf(PaneTextBox::withoutCrLf(text));
}

bool Programming::AskSaveProgram() {
    const QString text = program_->text();
    if (text == InitialProgramText) {
        return true;
    }
    for (int entry = 1; entry <= SampleCount; ++entry) {
        if (text == SampleText(entry)) {
            return true;
        }
    }
    switch (ShowMessage("Do you want to save your existing program?", "New Program or Change?",
                        MessageButtons::YesNoCancel)) {
    case MessageAnswer::Cancel:
        return false;
    case MessageAnswer::Yes:
        return SaveProgramAs();
    default:
        return true;
    }
}

void Programming::PrintWithDialog(int source) {
    const std::optional<PrintChoice> choice = ShowPrintDialog();
    if (!choice) {
        return;
    }
    for (int copy = 0; copy < choice->copies; ++copy) {
        SetMousePointer(MousePointer::Hourglass);
        const bool printed = PrintCode(source, *choice);
        SetMousePointer(MousePointer::Default);
        if (!printed) {
            return;
        }
    }
}

bool Programming::PrintCode(int source, const PrintChoice& choice) {
    try {
        SendToPrinter(composePrintout(source, choice));
        return true;
    } catch (const StatementFailed& failure) {
        RecordSkip(failure.what());
        ShowMessage(PrintFailedMessage, StandardTitle());
        return false;
    }
}

PrintDocument Programming::composePrintout(int source, const PrintChoice& choice) const {
    ProgramPrintout printout(choice.printableHeight);
    printout.printAt(ProgramPrintout::Left, 650, PrintNotice);
    printout.printAt(ProgramPrintout::Left, 1250, caption());
    const QDateTime now = CurrentDateTime();
    const QLocale system = QLocale::system();
    printout.printAt(6500, 1550,
                     "Date: " + system.toString(now.date(), QLocale::ShortFormat) +
                         "    Time: " + system.toString(now.time(), QLocale::ShortFormat));
    const QString body =
        source == 0 ? StripBlanks(program_->text()) : CrLf + StripBlanks(runProg_->text());
    printout.moveTo(2100);
    for (QString line : body.split(CrLf)) {
        if (line.contains(QStringLiteral("REM"))) {
            printout.PrintWrappedRemLine(line, 100, ProgramPrintout::Left);
        }
        printout.printLine(ProgramPrintout::Left, line);
    }
    return {std::move(printout).pages(), choice.printerName, choice.outputFile};
}

} // namespace quorinth
