/*
 * Builds the whole topic page in a PrintPage before anything reaches the printer, so a
 * StatementFailed raised while composing sends nothing to the printer and only shows the failure
 * message. Positions are twips, and y is held in 16 bits. advanced converts through ToInt16, so a
 * page that runs too far down throws instead of wrapping. The picture and the working are painted
 * from their retained drawings at their own size. The chart is painted from the image the chart
 * control last produced.
 */
#include "toolkit/PrintTopic.h"

#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/FillChart.h"
#include "toolkit/Form.h"
#include "toolkit/SharedState.h"

#include <QPainter>
#include <limits>

namespace quorinth {

namespace {

constexpr int NotesLeft = 600;
constexpr int LineStep = 200;
constexpr int ParagraphStep = 400;
constexpr int FirstLineIndent = 20;
constexpr std::int32_t NotesWidth = 100;
const QRect ChartArea(6500, 13000, 4200, 2568);

std::int16_t advanced(std::int16_t y, int step) {
    return ToInt16(double(y) + step);
}

QString withoutTrailingBlanks(QString line) {
    while (line.endsWith(QLatin1Char(' '))) {
        line.chop(1);
    }
    return line;
}

const PictureBox& existing(const PictureBox* surface) {
    if (!surface) {
        throw StatementFailed("the window has no such picture");
    }
    return *surface;
}

QSize printedSize(const PictureBox& surface) {
    return surface.size() * TwipsPerPixel;
}

// Paints the surface's retained drawing at (x, y) at its own size, so the printer draws it as
// sharply as it can, or scaled down whole to the widest the page gives it.
void paintSurface(PrintPage& page, const PictureBox& surface, int x, int y,
                  int widest = std::numeric_limits<int>::max()) {
    QSize size = printedSize(surface);
    // The picture is only ever shrunk: a 6000 × 3000 twip picture with widest 4000 is drawn at
    // 4000 × 2000, and a narrower one keeps its size.
    if (size.width() > widest) {
        size = size.scaled(widest, size.height(), Qt::KeepAspectRatio);
    }
    page.paintPicture(
        QRect(QPoint(x, y), size),
        [&surface](QPainter& painter, const QRectF& target) { surface.paintTo(painter, target); });
}

// The chart the page filled last, as the chart control drew it, scaled to its place.
void paintChart(PrintPage& page) {
    const QImage chart = LastFilledChartPicture();
    if (chart.isNull()) {
        throw StatementFailed("there is no chart to print");
    }
    page.paintPicture(ChartArea, [chart](QPainter& painter, const QRectF& target) {
        painter.drawImage(target, chart);
    });
}

PrintPage composeTopicPage() {
    if (!CurrentForm) {
        throw StatementFailed("there is no window to print");
    }
    const Form& form = *CurrentForm;
    PrintPage page;
    std::int16_t y = 650;
    page.printText(1000, y, form.caption());
    page.setFontSize(7);
    page.printText(8000, y + 300, PrintNotice);
    y = advanced(y, 500);
    const PictureBox& picture = existing(form.Picture1());
    paintSurface(page, picture, NotesLeft, y);
    // The notes start at a fixed 8000 twips whatever the picture's height, and each PrintWrapped
    // call moves y on past its paragraph.
    y = 8000;
    for (int paragraph = 1; paragraph <= 4; ++paragraph) {
        PrintWrapped(page, NotesText[paragraph], NotesWidth, y);
    }
    // The working goes below the fourth paragraph, at the y that PrintWrapped left.
    if (ToolbarCalc == True) {
        // A working wider than the picture is printed as wide as the picture.
        paintSurface(page, existing(form.Calcbox()), NotesLeft, y, printedSize(picture).width());
    }
    if (ToolbarGraph == True) {
        paintChart(page);
    }
    return page;
}

} // namespace

void PrintTopic() {
    try {
        SendToPrinter(composeTopicPage());
    } catch (const StatementFailed& failure) {
        // Only StatementFailed is handled here, and its reason is recorded before the message is
        // shown.
        RecordSkip(failure.what());
        ShowMessage(PrintFailedMessage, ProductTitle);
    }
}

void PrintWrapped(PrintPage& page, const QString& text, std::int32_t width, std::int16_t& y) {
    if (width < 2) {
        throw StatementFailed("a printed line must be at least two characters wide");
    }
    page.setFontSize(9);
    // The indent counts towards the width, so the first line carries 20 fewer characters of text.
    QString rest = QString(FirstLineIndent, QLatin1Char(' ')) + text;
    while (rest.size() >= width) {
        // For example, with width 10 and rest "abc def ghijk", the first 9 characters hold a blank
        // at 7. So "abc def" is printed, and "ghijk", now shorter than 10, becomes the last line.
        const qsizetype blank = rest.left(width - 1).lastIndexOf(QLatin1Char(' '));
        const qsizetype lineEnd = blank >= 0 ? blank : width - 1;
        const qsizetype restStart = blank >= 0 ? blank + 1 : width - 1;
        page.printText(NotesLeft, y, withoutTrailingBlanks(rest.left(lineEnd)));
        rest = rest.mid(restStart);
        y = advanced(y, LineStep);
    }
    page.printText(NotesLeft, y, rest);
    y = advanced(y, ParagraphStep);
}

} // namespace quorinth
