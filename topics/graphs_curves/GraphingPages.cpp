#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/TextPrimitives.h"
#include "topics/graphs_curves/Graphing.h"

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;

// The working of every page but 4 to 6 is drawn this many pixels high at the base size.
constexpr int WorkingHeight = 148;

// The value grid: the vertical value v lies at y = ValueOriginY - ValueScale × v, 120 at the top
// grid line and -120 on the base line; its horizontal lines run from x 50.
constexpr float ValueOriginY = 164;
constexpr float ValueScale = 1.2f;
constexpr float ValueGridLeft = 50;
// Page 1's horizontal value u lies at x = VerticalLineOriginX + HorizontalScale × u.
constexpr float VerticalLineOriginX = 291;
constexpr float HorizontalScale = 0.6f;

} // namespace

void Graphing::DrawVerticalText(std::int16_t x, std::int16_t& y, const QString& text,
                                std::int32_t colour, bool bold) {
    for (const QChar character : text) {
        PrintTextWidth(x, y, QString(character), colour, 8, bold);
        y = ToInt16(y + 10);
    }
}

void Graphing::DrawValueGrid(const QString& text) {
    GridX = 50;
    GridY = 140;
    std::int16_t titleY = 110;
    DrawVerticalText(10, titleY, "Values of y", 4, Bold);
    for (int k = 1, line = 0; k <= 481; k += 12, ++line) {
        const bool wholeStep = line > 0 && line % 5 == 0;
        DrawLine(0, GridX + k, GridY - 120, 0, 0, 288, wholeStep ? 8 : 7, "");
    }
    for (int k = 10; k <= 298; k += 12) {
        DrawLine(0, GridX, GridY - 130 + k, 0, 481, 0, 7, "");
    }
    for (int k = 0; k <= 240; k += 20) {
        PrintRightWidth(45, ToInt16(ValueScale * k + 10), QString::number(120 - k), 4, 8, NotBold);
    }
    DrawLine(0, GridX, GridY - 129, 0, 0, 298, 4, "");
    DrawLine(0, GridX, 308, 0, 510, 0, 1, "");
    DrawArrowRight(560, 308, 1, 6);
    DrawArrowUp(GridX, 5, 4, 8);
    PrintRightWidth(GridX - 5, 3, text, 4, 8, NotBold);
}

void Graphing::DrawXYGrid() {
    GridX = 150;
    GridY = 140;
    for (int k = 1; k <= 289; k += 12) {
        DrawLine(0, GridX + k, GridY - 122, 0, 0, 288, 7, "");
    }
    for (int k = 10; k <= 298; k += 12) {
        DrawLine(0, GridX, GridY - 130 + k, 0, 288, 0, 7, "");
    }
    DrawLine(0, GridX + 145, GridY - 125, 0, 0, 298, 8, "");
    DrawLine(0, GridX - 2, 164, 0, 295, 0, 8, "");
    PrintTextWidth(292, 3, "+y", 4, 8, NotBold);
    PrintTextWidth(292, 310, "-y", 4, 8, NotBold);
    PrintTextWidth(128, 156, "-x", 1, 8, NotBold);
    PrintTextWidth(447, 156, "+x", 1, 8, NotBold);
}

void Graphing::DrawValueScale(int first) {
    for (int i = 0; i <= 80; i += 10) {
        RESUME_NEXT(
            PrintTextWidth(6 * i + 50, 310, QString::number(10 * i + first), 1, 8, NotBold));
    }
}

void Graphing::DrawLineWorking(const QString& variable, const QString& n) {
    beginWorking();
    RESUME_NEXT(PrintTextWidth(10, 15, "n = " + n, 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 40, variable + " = " + n, 9, 8, NotBold));
}

void Graphing::DrawHorizontalGraph() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    RESUME_NEXT(DrawValueGrid(""));
    DrawValueScale(0);
    RESUME_NEXT(PrintRightWidth(320, 330, "Values of x", 1, 8, Bold));
    RESUME_NEXT(PrintTextWidth(
        130, 385, "All values of x will be shifted up or down by the amount n.", 4, 8, NotBold));
    RESUME_NEXT(DrawLine(0, ValueGridLeft, ValueOriginY - ValueScale * ValueN, 0, 480, 0, 12, ""));
    const QString n = FormatDecimal(ValueN, True);
    RESUME_NEXT(PrintTextWidth(10, 340, "y = " + n, 4, 10, Bold));
    DrawLineWorking("y", n);
}

void Graphing::DrawVerticalGraph() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    RESUME_NEXT(DrawValueGrid(""));
    DrawValueScale(-400);
    RESUME_NEXT(PrintRightWidth(320, 330, "Values of n", 1, 8, Bold));
    RESUME_NEXT(
        DrawLine(0, VerticalLineOriginX + HorizontalScale * ValueN, 308, 0, 0, -290, 12, ""));
    RESUME_NEXT(PrintTextWidth(
        130, 385, "All values of y will be shifted right or left by the amount n.", 1, 8, NotBold));
    const QString n = FormatDecimal(ValueN, True);
    RESUME_NEXT(PrintTextWidth(10, 340, "x = " + n, 1, 10, Bold));
    DrawLineWorking("x", n);
}

} // namespace quorinth
