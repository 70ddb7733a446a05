#pragma once

// The printer goes through one seam: the program prints to the system's default printer without a
// dialog, or to the printer chosen in the print dialog, tests to a PDF file. A document (one page
// or several) is composed first and then sent whole, so a failure never leaves half a page
// printed. Positions and sizes are in twips (1440 to the inch) from the top-left corner of the
// printable area.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace quorinth {

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPoint = 20;

struct PrintFont {
    QString family = QStringLiteral("Comic Sans MS");
    double pointSize = 12;
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::black;

    bool operator==(const PrintFont&) const = default;
};

// Paints a picture into the target rectangle of a painter, at that painter's resolution.
using PaintRoutine = std::function<void(QPainter& painter, const QRectF& target)>;

struct PrintItem {
    enum class Kind { Text, Picture };

    Kind kind = Kind::Text;
    QRect area;     // a text's top-left corner (its size is left empty), or a picture's rectangle
    QString text;   // texts only
    PrintFont font; // texts only
    PaintRoutine paint; // pictures only; valid while the picture it paints lives
};

// One page as the program lays it out, printer-state style: a current font and items placed on it.
class PrintPage {
public:
    const PrintFont& font() const { return font_; }
    void setFont(const PrintFont& font) { font_ = font; }
    void setFontSize(double points) { font_.pointSize = points; }

    // Prints the text with the top-left corner of its line at (x, y) in the current font.
    void printText(int x, int y, const QString& text);
    void paintPicture(const QRect& area, PaintRoutine paint);

    const std::vector<PrintItem>& items() const { return items_; }

private:
    PrintFont font_;
    std::vector<PrintItem> items_;
};

// The height of a line of text in the font, in twips: how far a printed line moves down.
int PrintLineHeight(const PrintFont& font);

// Pages sent as one document, to the named printer (the default one when the name is empty), or
// to a PDF file when outputFile is set.
struct PrintDocument {
    std::vector<PrintPage> pages;
    QString printerName;
    QString outputFile;
};

// Sends the page to the default printer as a document of its own.
void SendToPrinter(const PrintPage& page);
// Sends the document. Throws StatementFailed when there is no such printer or the printer fails;
// the document is then abandoned and nothing is printed.
void SendToPrinter(const PrintDocument& document);

// Paints the pages onto a printer that is ready to start a document (the real one, or a PDF file)
// and ends the document. Throws StatementFailed, abandoning the document, when the printer fails.
void PrintDocumentOn(QPrinter& printer, const PrintDocument& document);

using PrintHandler = std::function<void(const PrintDocument&)>;

// Replaces where pages go; an empty handler restores the system's default printer. Returns the
// old handler.
PrintHandler SetPrintHandler(PrintHandler handler);

// What a test reads of a printed item: a picture is kept as the image it painted.
struct PrintedItem {
    PrintItem::Kind kind = PrintItem::Kind::Text;
    QRect area;
    QString text;
    PrintFont font;
    QImage picture; // rendered at one pixel to 15 twips
};

struct PrintedDocument {
    QString pdfPath;
    QString printerName;
    std::vector<PrintedItem> items;              // of every page, in order
    std::vector<std::vector<PrintedItem>> pages; // the items of each page
};

// For tests: while it lives every page goes to a PDF file of its own in a temporary folder and is
// recorded; or, built for a machine without a printer, every page fails as it would there.
class PrinterCapture {
public:
    enum class Device { PdfFile, NoPrinter };

    explicit PrinterCapture(Device device = Device::PdfFile);
    ~PrinterCapture();
    PrinterCapture(const PrinterCapture&) = delete;
    PrinterCapture& operator=(const PrinterCapture&) = delete;

    // The documents that reached the printer, in order.
    const std::vector<PrintedDocument>& documents() const { return documents_; }

private:
    void print(const PrintDocument& document);

    Device device_;
    QTemporaryDir folder_;
    std::vector<PrintedDocument> documents_;
    PrintHandler previous_;
};

// What the user chose in the print dialog.
struct PrintChoice {
    QString printerName;         // empty: the default printer
    QString outputFile;          // set when the user prints to a file
    int copies = 1;              // each copy is printed as a document of its own
    int printableHeight = 15840; // twips: the height of the page's printable area
};

// Shows the print dialog (or hands it to the installed handler): the choice, or nothing on
// Cancel.
std::optional<PrintChoice> ShowPrintDialog();

using PrintDialogHandler = std::function<std::optional<PrintChoice>()>;

// Replaces the handler; an empty handler restores the real dialog. Returns the old one.
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);

// For tests: answers every print dialog with the given choice (Cancel when it is empty) and counts
// the dialogs shown.
class PrintDialogCapture {
public:
    explicit PrintDialogCapture(std::optional<PrintChoice> answer = PrintChoice{});
    ~PrintDialogCapture();
    PrintDialogCapture(const PrintDialogCapture&) = delete;
    PrintDialogCapture& operator=(const PrintDialogCapture&) = delete;

    int shown() const { return shown_; }

private:
    std::optional<PrintChoice> answer_;
    int shown_ = 0;
    PrintDialogHandler previous_;
};

} // namespace quorinth
