#include "toolkit/PageText.h"

#include "platform/core/Errors.h"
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

} // namespace quorinth
