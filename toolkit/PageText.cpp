/*
 * Draws the small text layouts that pages share on the current picture: the example box, a formula
 * line of label, fraction and text, and a run of pieces fitted between x and a right edge. Fitting
 * first tries the pieces on one line, shrinking the size one step at a time, and wraps at the
 * wrap's size only when no size fits. FittedLineCount runs the same two tests, so its count
 * matches what PrintFittedPieces prints. Each print goes through RESUME_NEXT, so a failing line
 * does not stop the rest.
 */
#include "toolkit/PageText.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "toolkit/Drawing.h"
#include "toolkit/FractionText.h"
#include "toolkit/TextPrimitives.h"

#include <optional>

namespace quorinth {

void DrawExample(int x, std::initializer_list<ExampleLine> lines) {
    for (const ExampleLine& line : lines) {
        RESUME_NEXT(PrintTextWidth(x, line.y, line.text, 8, 8, false,
                                   line.heading ? Underlined : NoDecoration));
    }
}

void DrawFormula(int x, int y, int size, std::int32_t colour, bool bold, const QString& label,
                 const QString& numerator, const QString& denominator, const QString& text) {
    if (label.isEmpty()) {
        RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, bold));
        return;
    }
    RESUME_NEXT(PrintFractionAt(x, y, size, label, colour, true, numerator, denominator, bold));
    // RightOfLast reads the current x that the fraction print left behind, so this call must come
    // directly after PrintFractionAt.
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), y, text, colour, size, bold));
}

int PictureTextLimit() {
    return int(CurrentSurface().scaleWidth()) - PictureRightMargin;
}

int FittingSize(int size, int room, const std::function<int(int)>& width) {
    // Counts down one size at a time and may return a size that still does not fit; a size already
    // at or below SmallestFittedSize comes back unchanged.
    while (size > SmallestFittedSize && width(size) > room) {
        --size;
    }
    return size;
}

namespace {

// The lines of a text too long for one line: as many pieces on each as end before right in the
// wrap's size.
QStringList WrappedLines(int x, const QStringList& pieces, bool bold, int right, LineWrap wrap) {
    QStringList lines;
    QString line;
    for (const QString& piece : pieces) {
        const QString longer = line.isEmpty() ? piece : line + ' ' + piece;
        // A line always takes its first piece, so a piece wider than the room stands alone on its
        // own line and is never dropped.
        if (!line.isEmpty() && x + MeasureText(longer, wrap.size, bold) > right) {
            lines << line;
            line = piece;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines;
}

// The size the pieces fit on one line in, if any.
std::optional<int> OneLineSize(int x, const QString& whole, int size, bool bold, int right) {
    const auto width = [&](int candidate) { return int(MeasureText(whole, candidate, bold)); };
    const int fitting = FittingSize(size, right - x, width);
    // FittingSize can return a size that still overflows, so the width is checked again here.
    return width(fitting) <= right - x ? std::optional<int>(fitting) : std::nullopt;
}

} // namespace

void PrintFittedPieces(int x, int y, const QStringList& pieces, std::int32_t colour, int size,
                       bool bold, int right, LineWrap wrap) {
    const QString whole = pieces.join(' ');
    if (const std::optional<int> fitting = OneLineSize(x, whole, size, bold, right)) {
        RESUME_NEXT(PrintTextWidth(x, y, whole, colour, *fitting, bold));
        return;
    }
    int lines = 0;
    for (const QString& line : WrappedLines(x, pieces, bold, right, wrap)) {
        RESUME_NEXT(PrintTextWidth(x, y + wrap.step * lines, line, colour, wrap.size, bold));
        ++lines;
    }
}

int FittedLineCount(int x, const QStringList& pieces, int size, bool bold, int right,
                    LineWrap wrap) {
    if (OneLineSize(x, pieces.join(' '), size, bold, right)) {
        return 1;
    }
    return int(WrappedLines(x, pieces, bold, right, wrap).size());
}

} // namespace quorinth
