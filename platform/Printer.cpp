/*
 * Routes composed print documents to a replaceable handler or, by default, to the system printer
 * or a PDF file. SendToPrinter uses the installed handler when one is set and otherwise
 * printOnSystemPrinter, which ends in PrintDocumentOn. That function renders every picture onto an
 * image first, so a failing paint routine throws before the printer starts, then paints each page
 * in twips scaled to printer pixels. The handlers live in function-local statics that
 * SetPrintHandler and SetPrintDialogHandler swap. Each capture restores the handler it found, so
 * nested captures must end in reverse order of construction.
 */
#include "platform/Printer.h"

#include "platform/Twips.h"
#include "platform/core/Errors.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace quorinth {

namespace {

// Created on first use and empty until a handler is set; an empty handler means the system
// printer.
PrintHandler& installedHandler() {
    static PrintHandler handler;
    return handler;
}

PrintDialogHandler& installedDialogHandler() {
    static PrintDialogHandler handler;
    return handler;
}

// An output file wins over a printer name. A null printer info (no printer of that name, or no
// default) throws before anything is painted.
void printOnSystemPrinter(const PrintDocument& document) {
    if (!document.outputFile.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(document.outputFile);
        PrintDocumentOn(printer, document);
        return;
    }
    const QPrinterInfo chosen = document.printerName.isEmpty()
                                    ? QPrinterInfo::defaultPrinter()
                                    : QPrinterInfo::printerInfo(document.printerName);
    if (chosen.isNull()) {
        throw StatementFailed("there is no such printer");
    }
    QPrinter printer(chosen, QPrinter::HighResolution);
    PrintDocumentOn(printer, document);
}

// The printer name is cleared when printing to a file, so the choice names one destination. A
// printable rectangle 10 inches high gives 14400 twips, and copies never fall below 1.
std::optional<PrintChoice> showRealPrintDialog() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    PrintChoice choice;
    choice.printerName = printer.outputFileName().isEmpty() ? printer.printerName() : QString();
    choice.outputFile = printer.outputFileName();
    choice.copies = std::max(1, printer.copyCount());
    choice.printableHeight =
        int(std::lround(printer.pageLayout().paintRect(QPageLayout::Inch).height() * TwipsPerInch));
    return choice;
}

// Maps twips onto the printer's own pixels, so text and pictures are drawn at its full resolution.
class TwipsMapping {
public:
    // Pixels per twip from the logical resolution: at 600 dpi a twip is 600/1440 ≈ 0.417 pixels,
    // so 1440 twips map to 600 pixels.
    explicit TwipsMapping(const QPrinter& printer)
        : xScale_(double(printer.logicalDpiX()) / TwipsPerInch),
          yScale_(double(printer.logicalDpiY()) / TwipsPerInch) {}

    QPointF point(QPoint twips) const { return {twips.x() * xScale_, twips.y() * yScale_}; }
    QRectF rect(const QRect& twips) const {
        return {point(twips.topLeft()), QSizeF(twips.width() * xScale_, twips.height() * yScale_)};
    }

private:
    double xScale_;
    double yScale_;
};

QFont qtFont(const PrintFont& font, QPrinter& printer) {
    QFont result(font.family);
    result.setPointSizeF(font.pointSize);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    // Binding the font to the printer makes its metrics follow the printer's resolution rather
    // than the screen's.
    return QFont(result, &printer);
}

void drawText(QPainter& painter, QPrinter& printer, const TwipsMapping& mapping,
              const PrintItem& item) {
    const QFont font = qtFont(item.font, printer);
    painter.setFont(font);
    painter.setPen(item.font.colour);
    const QPointF topLeft = mapping.point(item.area.topLeft());
    // QPainter places the baseline at the given point, so adding the ascent puts the top of the
    // text line at the item's corner.
    const double ascent = QFontMetricsF(font, &printer).ascent();
    painter.drawText(topLeft + QPointF(0, ascent), item.text);
}

void drawItems(QPainter& painter, QPrinter& printer, const PrintPage& page) {
    const TwipsMapping mapping(printer);
    for (const PrintItem& item : page.items()) {
        if (item.kind == PrintItem::Kind::Text) {
            drawText(painter, printer, mapping, item);
        } else {
            // Saving and restoring keeps a paint routine's pen, brush or transform from reaching
            // later items.
            painter.save();
            item.paint(painter, mapping.rect(item.area));
            painter.restore();
        }
    }
}

QImage renderPicture(const PrintItem& item) {
    QImage image(TwipsToPixels(item.area.width()), TwipsToPixels(item.area.height()),
                 QImage::Format_RGB32);
    // White fill gives areas the routine leaves unpainted a defined colour.
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

// A started document cannot be taken back on every printer (a spooler may send what it has when
// the document ends), so each picture is painted onto an image first: one that fails stops the
// document before the printer starts it.
void paintPicturesOnImages(const PrintDocument& document) {
    for (const PrintPage& page : document.pages) {
        for (const PrintItem& item : page.items()) {
            if (item.kind == PrintItem::Kind::Picture) {
                // The image is thrown away; only whether painting throws matters here.
                renderPicture(item);
            }
        }
    }
}

PrintedItem recordOf(const PrintItem& item) {
    // The picture stays null for texts; only picture items are rendered.
    PrintedItem record{item.kind, item.area, item.text, item.font, {}};
    if (item.kind == PrintItem::Kind::Picture) {
        record.picture = renderPicture(item);
    }
    return record;
}

} // namespace

void PrintPage::printText(int x, int y, const QString& text) {
    // The current font is copied into the item, so a later setFont does not change text already
    // placed.
    items_.push_back({PrintItem::Kind::Text, QRect(x, y, 0, 0), text, font_, {}});
}

void PrintPage::paintPicture(const QRect& area, PaintRoutine paint) {
    items_.push_back({PrintItem::Kind::Picture, area, {}, {}, std::move(paint)});
}

int PrintLineHeight(const PrintFont& font) {
    // An image at 1440 dots to the inch measures in twips.
    static const QImage twipsDevice = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = int(std::lround(TwipsPerInch / 0.0254));
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    QFont measured(font.family);
    measured.setPointSizeF(font.pointSize);
    measured.setBold(font.bold);
    measured.setItalic(font.italic);
    // Rounded to the nearest whole twip.
    return int(std::lround(QFontMetricsF(measured, &twipsDevice).height()));
}

void SendToPrinter(const PrintPage& page) {
    // Empty printer name and output file: the default printer.
    SendToPrinter(PrintDocument{{page}, {}, {}});
}

void SendToPrinter(const PrintDocument& document) {
    const PrintHandler& handler = installedHandler();
    if (handler) {
        handler(document);
    } else {
        printOnSystemPrinter(document);
    }
}

void PrintDocumentOn(QPrinter& printer, const PrintDocument& document) {
    paintPicturesOnImages(document);
    // Not full page, so the painter's origin is the printable area's top-left corner, where twip
    // positions start.
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw StatementFailed("the printer could not start a document");
    }
    try {
        for (std::size_t page = 0; page < document.pages.size(); ++page) {
            // begin already opened the first page; newPage only separates later ones.
            if (page > 0 && !printer.newPage()) {
                throw StatementFailed("the printer could not start a new page");
            }
            drawItems(painter, printer, document.pages[page]);
        }
    } catch (...) {
        // Aborting asks the printer to discard what it has before the painter is ended and the
        // failure passed on.
        printer.abort();
        painter.end();
        throw;
    }
    // A document that ends with the printer in its error state fails too.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        throw StatementFailed("the printer could not finish the document");
    }
}

PrintHandler SetPrintHandler(PrintHandler handler) {
    // The static is moved from, then assigned, so the caller gets the old handler and the new one
    // is installed.
    PrintHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

PrinterCapture::PrinterCapture(Device device) : device_(device) {
    // The handler captures this; the class cannot be copied, so the address it holds stays the
    // object's own.
    previous_ = SetPrintHandler([this](const PrintDocument& document) { print(document); });
}

PrinterCapture::~PrinterCapture() {
    SetPrintHandler(std::move(previous_));
}

void PrinterCapture::print(const PrintDocument& document) {
    if (device_ == Device::NoPrinter) {
        throw StatementFailed("there is no default printer");
    }
    PrintedDocument printed;
    printed.printerName = document.printerName;
    // Files are numbered by document count: the third document becomes printout-3.pdf in the
    // capture's temporary folder.
    printed.pdfPath =
        folder_.filePath(QStringLiteral("printout-%1.pdf").arg(documents_.size() + 1));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed.pdfPath);
    // Painted before recording, so a document that fails leaves no entry in documents.
    PrintDocumentOn(printer, document);
    for (const PrintPage& page : document.pages) {
        std::vector<PrintedItem>& items = printed.pages.emplace_back();
        for (const PrintItem& item : page.items()) {
            items.push_back(recordOf(item));
            // Each item is copied into both its page's list and the flat list of the whole
            // document.
            printed.items.push_back(items.back());
        }
    }
    documents_.push_back(std::move(printed));
}

std::optional<PrintChoice> ShowPrintDialog() {
    const PrintDialogHandler& handler = installedDialogHandler();
    // An installed handler stands in for the real dialog.
    return handler ? handler() : showRealPrintDialog();
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
    PrintDialogHandler previous = std::move(installedDialogHandler());
    installedDialogHandler() = std::move(handler);
    return previous;
}

PrintDialogCapture::PrintDialogCapture(std::optional<PrintChoice> answer)
    : answer_(std::move(answer)) {
    // Every call counts one dialog and returns a copy of the stored answer.
    previous_ = SetPrintDialogHandler([this] {
        ++shown_;
        return answer_;
    });
}

PrintDialogCapture::~PrintDialogCapture() {
    SetPrintDialogHandler(std::move(previous_));
}

} // namespace quorinth
