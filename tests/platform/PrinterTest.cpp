/*
 * Checks that a composed PrintPage reaches the printer as one document whose recorded items, fonts
 * and painted picture sit where the page put them, and that every failure surfaces as
 * StatementFailed. A PrinterCapture must be constructed before SendToPrinter runs, so it can
 * record each document sent and the PDF file written for it. With its NoPrinter device the test
 * expects a throw and no recorded document. PrintDocumentOn is also driven against real QPrinter
 * PDF output, to show that an unopenable output file or a throwing paint routine leaves no file
 * behind.
 */
#include "platform/Printer.h"

#include "platform/core/Errors.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// The lambda captures the colour by value, so the routine stays valid after fillWith returns. It
// fills whatever target rectangle the printer hands it.
PaintRoutine fillWith(QColor colour) {
    return [colour](QPainter& painter, const QRectF& target) { painter.fillRect(target, colour); };
}

// The page holds three items in order: text in the default font, text added after the font size
// drops to 7, and a picture of 1500 by 750 twips. The size change affects only later items, which
// is why item 0 keeps PrintFont{} while item 1 has size 7.
PrintPage captionAndPicture() {
    PrintPage page;
    page.printText(1000, 650, "FRACTIONS:   Adding fractions");
    page.setFontSize(7);
    page.printText(8000, 950, "notice");
    page.paintPicture(QRect(600, 1150, 1500, 750), fillWith(Qt::blue));
    return page;
}

// An unreadable file gives an empty array, so the content checks below fail cleanly instead of
// stopping the test.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Printer, SendsTheComposedPageAsOneDocumentWithItsItemsInPlace) {
    PrinterCapture capture;
    SendToPrinter(captionAndPicture());

    ASSERT_EQ(capture.documents().size(), 1u);
    const std::vector<PrintedItem>& items = capture.documents()[0].items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].area.topLeft(), QPoint(1000, 650));
    EXPECT_EQ(items[0].font, PrintFont{});
    EXPECT_EQ(items[1].font.pointSize, 7);
    EXPECT_EQ(items[2].kind, PrintItem::Kind::Picture);
    // 1500 / 15 = 100 and 750 / 15 = 50, so (50, 25) is the picture's centre pixel and must carry
    // the fill colour.
    EXPECT_EQ(items[2].picture.size(), QSize(100, 50)) << "15 twips to the pixel";
    EXPECT_EQ(items[2].picture.pixelColor(50, 25), QColor(Qt::blue));

    const QByteArray pdf = contentsOf(capture.documents()[0].pdfPath);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("QuorinthComic"))
        << "the text is set in the stand-in for Comic Sans MS";
    EXPECT_TRUE(pdf.contains("/Image"));
}

TEST(Printer, WithoutAPrinterTheDocumentFailsAndNothingIsRecorded) {
    PrinterCapture capture(PrinterCapture::Device::NoPrinter);
    EXPECT_THROW(SendToPrinter(captionAndPicture()), StatementFailed);
    EXPECT_TRUE(capture.documents().empty());
}

TEST(Printer, APrinterThatCannotStartOrAPictureThatCannotBePaintedPrintsNothing) {
    QTemporaryDir folder;
    const QString unwritable = folder.filePath("missing-folder/printout.pdf");
    QPrinter unreachable(QPrinter::HighResolution);
    unreachable.setOutputFormat(QPrinter::PdfFormat);
    unreachable.setOutputFileName(unwritable);
    // The folder in the path does not exist, so the PDF file cannot be created and the document
    // cannot start.
    EXPECT_THROW(PrintDocumentOn(unreachable, {{captionAndPicture()}, {}, {}}), StatementFailed);

    const QString path = folder.filePath("printout.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrintPage page = captionAndPicture();
    // This adds a fourth item whose routine throws. Because the file must not exist afterwards,
    // the test expects pictures to be painted before the printer opens its output.
    page.paintPicture(QRect(0, 0, 15, 15), [](QPainter&, const QRectF&) {
        throw StatementFailed("the picture cannot be painted");
    });
    EXPECT_THROW(PrintDocumentOn(printer, {{page}, {}, {}}), StatementFailed);
    EXPECT_FALSE(QFile::exists(path)) << "the printer never started the document";
}

} // namespace
} // namespace quorinth
