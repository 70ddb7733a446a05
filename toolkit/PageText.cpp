#include "toolkit/PageText.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "toolkit/Drawing.h"
#include "toolkit/FractionText.h"
#include "toolkit/TextPrimitives.h"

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
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), y, text, colour, size, bold));
}

int PictureTextLimit() {
    return int(CurrentSurface().scaleWidth()) - PictureRightMargin;
}

int FittingSize(int size, int room, const std::function<int(int)>& width) {
    while (size > SmallestFittedSize && width(size) > room) {
        --size;
    }
    return size;
}

void PrintFittedPieces(int x, int y, const QStringList& pieces, std::int32_t colour, int size,
                       bool bold, int right, LineWrap wrap) {
    const QString whole = pieces.join(' ');
    const auto width = [&](int candidate) { return int(MeasureText(whole, candidate, bold)); };
    const int fitting = FittingSize(size, right - x, width);
    if (width(fitting) <= right - x) {
        RESUME_NEXT(PrintTextWidth(x, y, whole, colour, fitting, bold));
        return;
    }
    int lines = 0;
    const auto printLine = [&](const QString& line) {
        RESUME_NEXT(PrintTextWidth(x, y + wrap.step * lines, line, colour, wrap.size, bold));
        ++lines;
    };
    QString line;
    for (const QString& piece : pieces) {
        const QString longer = line.isEmpty() ? piece : line + ' ' + piece;
        if (!line.isEmpty() && x + MeasureText(longer, wrap.size, bold) > right) {
            printLine(line);
            line = piece;
        } else {
            line = longer;
        }
    }
    printLine(line);
}

} // namespace quorinth
