#include "platform/Printer.h"

#include "platform/Twips.h"
#include "platform/core/Errors.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace quorinth {

namespace {

PrintHandler& installedHandler() {
    static PrintHandler handler;
    return handler;
}

void printOnDefaultPrinter(const PrintPage& page) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) {
        throw StatementFailed("there is no default printer");
    }
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    PrintPageOn(printer, page);
}

// Maps twips onto the printer's own pixels, so text and pictures are drawn at its full resolution.
class TwipsMapping {
public:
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
    return QFont(result, &printer);
}

void drawText(QPainter& painter, QPrinter& printer, const TwipsMapping& mapping,
              const PrintItem& item) {
    const QFont font = qtFont(item.font, printer);
    painter.setFont(font);
    painter.setPen(item.font.colour);
    const QPointF topLeft = mapping.point(item.area.topLeft());
    const double ascent = QFontMetricsF(font, &printer).ascent();
    painter.drawText(topLeft + QPointF(0, ascent), item.text);
}

void drawItems(QPainter& painter, QPrinter& printer, const PrintPage& page) {
    const TwipsMapping mapping(printer);
    for (const PrintItem& item : page.items()) {
        if (item.kind == PrintItem::Kind::Text) {
            drawText(painter, printer, mapping, item);
        } else {
            painter.save();
            item.paint(painter, mapping.rect(item.area));
            painter.restore();
        }
    }
}

QImage renderPicture(const PrintItem& item) {
    QImage image(TwipsToPixels(item.area.width()), TwipsToPixels(item.area.height()),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

// A started document cannot be taken back on every printer (a spooler may send what it has when
// the document ends), so each picture is painted onto an image first: one that fails stops the
// document before the printer starts it.
void paintPicturesOnImages(const PrintPage& page) {
    for (const PrintItem& item : page.items()) {
        if (item.kind == PrintItem::Kind::Picture) {
            renderPicture(item);
        }
    }
}

PrintedItem recordOf(const PrintItem& item) {
    PrintedItem record{item.kind, item.area, item.text, item.font, {}};
    if (item.kind == PrintItem::Kind::Picture) {
        record.picture = renderPicture(item);
    }
    return record;
}

} // namespace

void PrintPage::printText(int x, int y, const QString& text) {
    items_.push_back({PrintItem::Kind::Text, QRect(x, y, 0, 0), text, font_, {}});
}

void PrintPage::paintPicture(const QRect& area, PaintRoutine paint) {
    items_.push_back({PrintItem::Kind::Picture, area, {}, {}, std::move(paint)});
}

void SendToPrinter(const PrintPage& page) {
    const PrintHandler& handler = installedHandler();
    if (handler) {
        handler(page);
    } else {
        printOnDefaultPrinter(page);
    }
}

void PrintPageOn(QPrinter& printer, const PrintPage& page) {
    paintPicturesOnImages(page);
    printer.setFullPage(false);
    QPainter painter;
    if (!painter.begin(&printer)) {
        throw StatementFailed("the printer could not start a document");
    }
    try {
        drawItems(painter, printer, page);
    } catch (...) {
        printer.abort();
        painter.end();
        throw;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        throw StatementFailed("the printer could not finish the document");
    }
}

PrintHandler SetPrintHandler(PrintHandler handler) {
    PrintHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

PrinterCapture::PrinterCapture(Device device) : device_(device) {
    previous_ = SetPrintHandler([this](const PrintPage& page) { print(page); });
}

PrinterCapture::~PrinterCapture() {
    SetPrintHandler(std::move(previous_));
}

void PrinterCapture::print(const PrintPage& page) {
    if (device_ == Device::NoPrinter) {
        throw StatementFailed("there is no default printer");
    }
    PrintedDocument document;
    document.pdfPath =
        folder_.filePath(QStringLiteral("printout-%1.pdf").arg(documents_.size() + 1));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(document.pdfPath);
    PrintPageOn(printer, page);
    for (const PrintItem& item : page.items()) {
        document.items.push_back(recordOf(item));
    }
    documents_.push_back(std::move(document));
}

} // namespace quorinth
