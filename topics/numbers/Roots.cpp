#include "topics/numbers/Roots.h"

#include "platform/PictureBox.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/Numeric.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/TopicState.h"
#include "toolkit/WindowSizing.h"

#include <cmath>

namespace quorinth {

namespace {

constexpr std::int16_t Bold = True;
constexpr std::int16_t NotBold = False;
constexpr std::int16_t WithEquals = True;
constexpr std::int16_t WithoutEquals = False;

// The working of pages 0 and 1 is drawn this many pixels high at the base size.
constexpr int WorkingHeight = 148;

// The cube of the cube roots page: its drawn edge and the top-left corner of its front face.
constexpr float CubeEdge = 100;
constexpr float CubeLeft = 100;
constexpr float CubeTop = 70;

// A blank, the multiplication sign and a blank.
const QString Times = QStringLiteral(" \u00D7 ");

// The root of a negative number fails and leaves its result at 0.
float SquareRootOrZero(double value) {
    return value < 0 ? 0 : ToSingle(std::sqrt(value));
}

float CubeRootOrZero(double value) {
    return value < 0 ? 0 : ToSingle(std::pow(value, 1.0 / 3));
}

// The text primitives with the bold flag taken by value.
void Print(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
           std::int16_t size, std::int16_t bold, std::int16_t decoration = NoDecoration) {
    PrintText(x, y, text, colour, size, bold, decoration);
}

void PrintRoot(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
               std::int32_t colour, std::int16_t equals, const QString& radicand,
               std::int16_t bold) {
    PrintSquareRoot(x, y, size, label, colour, equals, radicand, bold);
}

// The x gap units right of where the last text or root sign ended. The pages of this window
// draw with DrawOffsetX 0, so the surface's x is the logical one.
std::int16_t RightOfLast(int gap) {
    return ToInt16(CurrentSurface().currentX() + gap);
}

// The examples beside the rule of each page: the sum worked by hand and in the equation editor.
void DrawSquareRootExample() {
    SkipFailure([] { Print(425, 240, "Example.", 8, 8, NotBold, Underlined); });
    SkipFailure([] { PrintRoot(425, 260, 8, "5.196", 8, WithEquals, "27", NotBold); });
    SkipFailure([] { Print(425, 285, "Equation Editor.", 8, 8, NotBold, Underlined); });
    SkipFailure([] { Print(425, 305, "Sqr(27)", 8, 8, NotBold); });
}

void DrawProductRootExample() {
    SkipFailure([] { Print(425, 240, "Example.", 8, 8, NotBold, Underlined); });
    SkipFailure([] { Print(425, 260, "a = 25 : b = 12 : c = 56", 8, 8, NotBold); });
    SkipFailure([] { Print(425, 285, "Equation Editor.", 8, 8, NotBold, Underlined); });
    SkipFailure([] {
        Print(425, 305, QStringLiteral("Sqr(a) \u00D7 Sqr(b) \u00D7 Sqr(c)"), 8, 8, NotBold);
    });
}

void DrawCubeRootExample() {
    SkipFailure([] { Print(120, 210, "Example.", 8, 8, NotBold, Underlined); });
    SkipFailure([] { PrintRoot(120, 240, 8, "", 8, WithEquals, "64", NotBold); });
    SkipFailure([] { Print(129, 232, "3", 8, 8, NotBold); });
    SkipFailure([] {
        PrintRoot(120, 270, 8, "", 8, WithEquals, QStringLiteral("4 \u00D7 4 \u00D7 4"), NotBold);
    });
    SkipFailure([] { Print(130, 262, "3", 8, 7, NotBold); });
    SkipFailure([] { Print(120, 295, " = 4", 8, 8, NotBold); });
    SkipFailure([] { Print(535, 265, "Equation Editor.", 8, 8, NotBold, Underlined); });
    SkipFailure([] { Print(535, 285, "64 ^(1 / 3)", 8, 8, NotBold); });
}

// The cube in oblique view: the receding edges at 45 degrees and a third of the edge long, each
// vertical extent divided by the stretch so that the figure is square on the picture.
void DrawCube() {
    const float height = CubeEdge / DrawStretchY;
    const float recedeX = CubeEdge / 3;
    const float recedeY = -CubeEdge / 3 / DrawStretchY;
    const float right = CubeLeft + CubeEdge;
    SkipFailure([&] { DrawLine(0, CubeLeft, CubeTop, 0, CubeEdge, height, 0, "B"); });
    SkipFailure([&] { DrawLine(0, CubeLeft, CubeTop, 0, recedeX, recedeY, 0, ""); });
    SkipFailure([&] { DrawLine(0, CubeLeft + recedeX, CubeTop + recedeY, 0, CubeEdge, 0, 0, ""); });
    SkipFailure([&] { DrawLine(0, right + recedeX, CubeTop + recedeY, 0, 0, height, 0, ""); });
    SkipFailure([&] { DrawLine(0, right, CubeTop, 0, recedeX, recedeY, 0, ""); });
    SkipFailure([&] { DrawLine(0, right, CubeTop + height, 0, recedeX, recedeY, 0, ""); });
}

// The side marked on an upright edge, along the top edge and on a receding edge.
void MarkCubeSide(const QString& side) {
    SkipFailure([&] { Print(85, ToInt16(75 - CubeEdge / 3), side, 12, 8, NotBold); });
    SkipFailure(
        [&] { DrawVerticalDimension(92, 154, 40 / DrawStretchY, 12, True, side, True, True); });
    SkipFailure([&] { DrawHorizontalDimension(138, 30, 45, 12, side, True, True); });
    SkipFailure([] { DrawPolarLine(0, 92, 68, 20, 45, 12, False); });
    SkipFailure([] { DrawWedge(92, 68, 15, 12, 7); });
    SkipFailure([] { DrawPolarLine(0, 116, 43, 15, 44, 12, False); });
    SkipFailure([] {
        const PictureBox& surface = CurrentSurface();
        DrawWedge(surface.currentX(), surface.currentY(), 205, 12, 7);
    });
}

} // namespace

Roots::Roots()
    : TopicWindow(
          {.name = "Roots", .title = "ROOTS", .slot = 54, .stretch = 1.2f, .drawsWorking = true}) {}

void Roots::setDefaults() {
    number = 2.54f;
    a = 5;
    b = 2.3f;
    c = 9.4f;
}

void Roots::setUpPage(int page) {
    ShowTriggers(True, False, False);
    captionTrigger(0, "Equation Editor");
    switch (page) {
    case SquareRootsPage:
        offerValue(0, "Number", FormatDecimal(number, True));
        break;
    case ProductRootPage:
        ToolbarCalc = True;
        offerValue(0, "Value a", FormatDecimal(a, True));
        offerValue(1, "Value b", FormatDecimal(b, True));
        offerValue(2, "Value c", FormatDecimal(c, True));
        break;
    case CubeRootsPage:
        offerValue(0, "Number", FormatVolume(number));
        break;
    default:
        break;
    }
}

QString Roots::inputKind(int page, int) const {
    return page == CubeRootsPage ? "Cubed." : "Positive Decimal No.";
}

void Roots::storeValue(int page, int index, double value) {
    if ((page == SquareRootsPage || page == CubeRootsPage) && index == 0) {
        number = ToSingle(value);
    } else if (page == ProductRootPage && index >= 0 && index <= 2) {
        float* const values[] = {&a, &b, &c};
        *values[index] = ToSingle(value);
    }
}

void Roots::drawPage(int page) {
    switch (page) {
    case SquareRootsPage:
        DrawSquareRoots();
        break;
    case ProductRootPage:
        DrawSquareRootOfProduct();
        break;
    case CubeRootsPage:
        DrawCubeRoots();
        break;
    default:
        break;
    }
}

void Roots::setWorkingHeight(int pixels) {
    if (PictureBox* working = Calcbox()) {
        working->resize(working->width(), pixels);
    }
}

void Roots::beginWorking() {
    CurrentPicture = Calcbox();
    DrawOffsetX = 0;
    SkipFailure([] { SizeCalcbox(); });
    DrawStretchY = 1.0f;
}

void Roots::DrawSquareRoots() {
    setPageTitle("Square Roots.");
    SkipFailure([this] { setWorkingHeight(WorkingHeight); });
    const QString numberText = FormatDecimal(number, True);
    const float root = SquareRootOrZero(number);

    SkipFailure([] { DrawDivider(50, 6); });
    SkipFailure([] { DrawDivider(220, 6); });
    SkipFailure([&] { Print(120, 70, "Number ...  " + numberText, 2, 10, Bold); });
    SkipFailure([&] { PrintRoot(120, 110, 10, "", 5, WithEquals, numberText, Bold); });
    SkipFailure([&] { Print(120, 160, "Square root = " + ListingText(root), 12, 10, Bold); });

    SkipFailure([] { PrintRoot(20, 275, 10, "N", 9, WithEquals, "n", Bold); });
    SkipFailure(
        [] { Print(RightOfLast(10), 275, QStringLiteral("when N\u00B2 = n"), 9, 10, Bold); });

    DrawSquareRootExample();

    beginWorking();
    SkipFailure([] { Print(10, 25, "Check.", 9, 8, NotBold); });
    SkipFailure([&] {
        const QString rootText = FormatValue(root, False);
        Print(10, 50, "= " + rootText + Times + rootText + " = " + numberText, 9, 8, NotBold);
    });
}

void Roots::DrawSquareRootOfProduct() {
    setPageTitle("Square Root of a Product.");
    SkipFailure([this] { setWorkingHeight(WorkingHeight); });
    const QString product =
        FormatValue(a, False) + Times + FormatValue(b, False) + Times + FormatValue(c, False);
    QString result;
    SkipFailure([&] { result = FormatValue(SquareRootOrZero(double(a) * b * c), False); });

    SkipFailure([] { DrawDivider(50, 3); });
    SkipFailure([] { DrawDivider(220, 3); });
    SkipFailure([&] { Print(100, 30, "a = " + FormatDecimal(a, True), 9, 10, Bold); });
    SkipFailure([&] { Print(RightOfLast(100), 30, "b = " + FormatDecimal(b, True), 2, 10, Bold); });
    SkipFailure(
        [&] { Print(RightOfLast(100), 30, "c = " + FormatDecimal(c, True), 12, 10, Bold); });

    SkipFailure([&] { PrintRoot(120, 115, 10, "", 5, WithoutEquals, product, Bold); });
    SkipFailure([&] {
        PrintRoot(RightOfLast(10), 115, 10, "", 4, WithEquals, FormatValue(a, False), Bold);
    });
    SkipFailure([&] {
        PrintRoot(RightOfLast(10), 115, 10, Times, 2, WithoutEquals, FormatValue(b, False), Bold);
    });
    SkipFailure([&] {
        PrintRoot(RightOfLast(10), 115, 10, Times, 12, WithoutEquals, FormatValue(c, False), Bold);
    });
    SkipFailure([&] { Print(150, 145, " = " + result, 1, 10, Bold); });

    SkipFailure([] {
        PrintRoot(20, 275, 10, "", 6, WithoutEquals, QStringLiteral(" a \u00D7 b \u00D7 c"), Bold);
    });
    SkipFailure([] { PrintRoot(RightOfLast(10), 275, 10, "", 6, WithEquals, "a", Bold); });
    SkipFailure([] { PrintRoot(RightOfLast(10), 275, 10, Times, 6, WithoutEquals, "b", Bold); });
    SkipFailure([] { PrintRoot(RightOfLast(10), 275, 10, Times, 6, WithoutEquals, "c", Bold); });

    DrawProductRootExample();

    beginWorking();
    SkipFailure([&] { PrintRoot(10, 25, 8, "", 9, WithoutEquals, product, NotBold); });
    SkipFailure([&] {
        const QString productValue = FormatValue(ToSingle(double(a) * b * c), False);
        PrintRoot(RightOfLast(5), 25, 8, "", 9, WithEquals, productValue, NotBold);
    });
    SkipFailure([&] { Print(RightOfLast(10), 25, " = " + result, 9, 8, NotBold); });
}

void Roots::DrawCubeRoots() {
    setPageTitle("Cube Roots.");
    const QString volume = FormatVolume(number);
    const float side = CubeRootOrZero(number);
    const QString sideText = FormatLength(side);
    const QString sideValue = FormatValue(side, False);

    // The label already shows this text; writing it again is never taken for a typed value.
    SkipFailure([&] { offerValue(0, "Number", volume); });
    SkipFailure([&] { Print(280, 15, "Cube number = " + volume, 9, 10, Bold); });
    SkipFailure(
        [&] { PrintRoot(300, 110, 10, "", 2, WithEquals, FormatValue(number, False), Bold); });
    SkipFailure([] { Print(311, 102, "3", 2, 8, Bold); });
    SkipFailure([&] {
        const QString sides = sideValue + Times + sideValue + Times + sideValue;
        PrintRoot(300, 160, 10, "", 6, WithEquals, sides, Bold);
    });
    SkipFailure([] { Print(311, 152, "3", 6, 8, Bold); });

    DrawCube();
    MarkCubeSide(sideText);
    SkipFailure([&] { Print(280, 35, "Side = " + sideText, 12, 10, Bold); });

    DrawCubeRootExample();
}

void Roots::writeNotes(int page) {
    switch (page) {
    case SquareRootsPage:
        NotesText[1] =
            "The square of a number is a whole or decimal number n multiplied by itself.";
        NotesText[2] = "The easiest way to find the square root of a number n is to use your "
                       "calculator square root key.";
        NotesText[3] = "You could also use a process of repeated estimation to find those values "
                       "which when multiplied together make the number n.";
        break;
    case ProductRootPage:
        NotesText[1] = "To find the square root of a product or combination of numbers the "
                       "numbers are first multiplied together and then the square of the product "
                       "is calculated.";
        NotesText[2] = "Alternatively, find the square root of each individual numbers and then "
                       "multiply them as shown.";
        break;
    case CubeRootsPage:
        NotesText[1] = QStringLiteral("The cube of a number is a number multiplied by itself "
                                      "three times, i.e. 9\u00B3 = 9 \u00D7 9 \u00D7 9 = 729. "
                                      "The cube root of 729 is 9.");
        NotesText[2] = "An alternative way, other than using a scientific calculator, of finding "
                       "the cube root from cube number, is to use a process of approximation by "
                       "repeatedly testing your value through multiplying to the power of 3, and "
                       "comparing with the cube number.";
        NotesText[3] = "First try a reasonably large number, followed by a small number, the "
                       "result will indicate which direction you are to go for further "
                       "approximations to narrow down the answer.";
        break;
    default:
        break;
    }
}

} // namespace quorinth
