#include "topics/numbers/Roots.h"

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/TopicState.h"
#include "topics/numbers/WorkedFigures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace quorinth {

namespace {

constexpr std::int16_t WithEquals = True;
constexpr std::int16_t WithoutEquals = False;

// The cube of the cube roots page: its drawn edge and the top-left corner of its front face.
constexpr float CubeEdge = 100;
constexpr float CubeLeft = 100;
constexpr float CubeTop = 70;

// The root of a negative number fails and leaves its result at 0. Roots are worked in double
// from the decimals typed, so that no figure a page shows is a single's.
double SquareRootOrZero(double value) {
    return value < 0 ? 0 : std::sqrt(value);
}

double CubeRootOrZero(double value) {
    return value < 0 ? 0 : std::cbrt(value);
}

// The shown root multiplied by itself times times is the number exactly only where the root is
// exact; a rounded root taken back is near the number, not equal to it.
bool TakesBackExactly(const QString& rootText, int times, float number) {
    const double root = ShownNumber(rootText);
    double power = 1;
    for (int factor = 0; factor < times; ++factor) {
        power *= root;
    }
    const double typed = DecimalValue(number);
    return std::abs(power - typed) <= 1e-12 * std::max(1.0, typed);
}

// The root sign with the bold flag taken by value.
void PrintRoot(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
               std::int32_t colour, std::int16_t equals, const QString& radicand,
               std::int16_t bold) {
    PrintSquareRoot(x, y, size, label, colour, equals, radicand, bold);
}

// The values a, b and c of the product page on one row from x 100, 100 units apart in size 10;
// where long values would pass the picture's edge, closer (down to ValueRowLeastGap) and then
// smaller.
void PrintValueRow(const std::array<QString, 3>& texts) {
    constexpr int Left = 100;
    constexpr int Gap = 100;
    constexpr int ValueRowLeastGap = 20;
    const auto width = [&](int size) {
        int total = 0;
        for (const QString& text : texts) {
            total += MeasureText(text, size, Bold);
        }
        return total;
    };
    const int room = PictureTextLimit() - Left;
    const int gap = std::clamp((room - width(10)) / 2, ValueRowLeastGap, Gap);
    const int size =
        FittingSize(10, room, [&](int candidate) { return width(candidate) + 2 * gap; });
    const std::int32_t colours[] = {9, 2, 12};
    for (std::size_t value = 0; value < texts.size(); ++value) {
        RESUME_NEXT(PrintTextWidth(value == 0 ? Left : RightOfLast(gap), 30, texts[value],
                                   colours[value], size, Bold));
    }
}

// A root of the product page's row of roots: its label, equals flag, radicand and colour.
struct RowRoot {
    QString label;
    std::int16_t equals;
    QString radicand;
    std::int32_t colour;
};

constexpr int RootRowLeft = 120;
constexpr int RootGap = 10;

// The largest size from 10 down at which the roots, each RootGap after the one before, end before
// the picture's edge; none where even the smallest size would not.
std::optional<int> RootRowSize(std::span<const RowRoot> roots) {
    const auto width = [&](int size) {
        int total = RootGap * (int(roots.size()) - 1);
        for (const RowRoot& root : roots) {
            total += MeasureSquareRoot(ToInt16(size), root.label, root.equals, root.radicand, Bold);
        }
        return total;
    };
    const int room = PictureTextLimit() - RootRowLeft;
    const int size = FittingSize(10, room, width);
    return width(size) <= room ? std::optional<int>(size) : std::nullopt;
}

void PrintRootRow(std::span<const RowRoot> roots, int y, int size) {
    for (const RowRoot& root : roots) {
        RESUME_NEXT(PrintRoot(&root == &roots.front() ? RootRowLeft : RightOfLast(RootGap),
                              ToInt16(y), ToInt16(size), root.label, root.colour, root.equals,
                              root.radicand, Bold));
    }
}

// The root of the product and, after an equals sign, the roots of its factors, on the row y 115
// in size 10, or smaller where long values would pass the picture's edge; where even the smallest
// size would, the root of the product stands alone on a row above (y 85).
void PrintProductRoots(const QString& product, const std::array<QString, 3>& factors) {
    const RowRoot roots[] = {{"", WithoutEquals, product, 5},
                             {"", WithEquals, factors[0], 4},
                             {SpacedTimes, WithoutEquals, factors[1], 2},
                             {SpacedTimes, WithoutEquals, factors[2], 12}};
    constexpr int Row = 115;
    constexpr int RowAbove = 85;
    const std::span<const RowRoot> all(roots);
    if (const std::optional<int> size = RootRowSize(all)) {
        PrintRootRow(all, Row, *size);
        return;
    }
    for (const auto& [part, y] :
         {std::pair{all.first(1), RowAbove}, std::pair{all.subspan(1), Row}}) {
        PrintRootRow(part, y, RootRowSize(part).value_or(SmallestFittedSize));
    }
}

// The examples beside the rule of each page: the sum worked by hand and in the equation editor.
void DrawSquareRootExample() {
    RESUME_NEXT(PrintTextWidth(425, 240, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintRoot(425, 260, 8, "5.196", 8, WithEquals, "27", NotBold));
    RESUME_NEXT(PrintTextWidth(425, 285, "Equation Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(425, 305, "Sqr(27)", 8, 8, NotBold));
}

void DrawProductRootExample() {
    RESUME_NEXT(PrintTextWidth(425, 240, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(425, 260, "a = 25 : b = 12 : c = 56", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(425, 285, "Equation Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(425, 305, QStringLiteral("Sqr(a) \u00D7 Sqr(b) \u00D7 Sqr(c)"), 8, 8,
                               NotBold));
}

void DrawCubeRootExample() {
    RESUME_NEXT(PrintTextWidth(120, 210, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintRoot(120, 240, 8, "", 8, WithEquals, "64", NotBold));
    RESUME_NEXT(PrintTextWidth(129, 232, "3", 8, 8, NotBold));
    RESUME_NEXT(
        PrintRoot(120, 270, 8, "", 8, WithEquals, QStringLiteral("4 \u00D7 4 \u00D7 4"), NotBold));
    RESUME_NEXT(PrintTextWidth(130, 262, "3", 8, 7, NotBold));
    RESUME_NEXT(PrintTextWidth(120, 295, " = 4", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(535, 265, "Equation Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(535, 285, "64 ^(1 / 3)", 8, 8, NotBold));
}

// The cube in oblique view: the receding edges at 45 degrees and a third of the edge long, each
// vertical extent divided by the stretch so that the figure is square on the picture.
void DrawCube() {
    const float height = CubeEdge / DrawStretchY;
    const float recedeX = CubeEdge / 3;
    const float recedeY = -CubeEdge / 3 / DrawStretchY;
    const float right = CubeLeft + CubeEdge;
    RESUME_NEXT(DrawLine(0, CubeLeft, CubeTop, 0, CubeEdge, height, 0, "B"));
    RESUME_NEXT(DrawLine(0, CubeLeft, CubeTop, 0, recedeX, recedeY, 0, ""));
    RESUME_NEXT(DrawLine(0, CubeLeft + recedeX, CubeTop + recedeY, 0, CubeEdge, 0, 0, ""));
    RESUME_NEXT(DrawLine(0, right + recedeX, CubeTop + recedeY, 0, 0, height, 0, ""));
    RESUME_NEXT(DrawLine(0, right, CubeTop, 0, recedeX, recedeY, 0, ""));
    RESUME_NEXT(DrawLine(0, right, CubeTop + height, 0, recedeX, recedeY, 0, ""));
}

// The side marked on an upright edge, along the top edge and on a receding edge.
void MarkCubeSide(const QString& side) {
    RESUME_NEXT(PrintTextWidth(85, ToInt16(75 - CubeEdge / 3), side, 12, 8, NotBold));
    RESUME_NEXT(DrawVerticalDimension(92, 154, 40 / DrawStretchY, 12, True, side, True, True));
    RESUME_NEXT(DrawHorizontalDimension(138, 30, 45, 12, side, True, True));
    RESUME_NEXT(DrawPolarLine(0, 92, 68, 20, 45, 12, False));
    RESUME_NEXT(DrawWedge(92, 68, 15, 12, 7));
    RESUME_NEXT(DrawPolarLine(0, 116, 43, 15, 44, 12, False));
    SkipFailure([] {
        const PictureBox& surface = CurrentSurface();
        DrawWedge(surface.currentX(), surface.currentY(), 205, 12, 7);
    });
}

} // namespace

Roots::Roots()
    : TopicWindow(
          {.name = "Roots",
           .title = "ROOTS",
           .stretch = 1.2f,
           .actions = {"Equation Editor"},
           .drawsWorking = true,
           .pages = {
               {.title = "Square Roots.",
                .draw = [this] { DrawSquareRoots(); },
                .notes = {"The square of a number is a whole or decimal number n multiplied by "
                          "itself.",
                          "The easiest way to find the square root of a number n is to use your "
                          "calculator square root key.",
                          "You could also use a process of repeated estimation to find those "
                          "values which when multiplied together make the number n."},
                .values = {memberValue("Number", InputKindName::PositiveDecimal, number,
                                       FormatTyped)}},
               {.title = "Square Root of a Product.",
                .draw = [this] { DrawSquareRootOfProduct(); },
                .notes = {"To find the square root of a product or combination of numbers the "
                          "numbers are first multiplied together and then the square root of the "
                          "product is calculated.",
                          "Alternatively, find the square root of each individual numbers and then "
                          "multiply them as shown."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {memberValue("Value a", InputKindName::PositiveDecimal, a, FormatTyped),
                           memberValue("Value b", InputKindName::PositiveDecimal, b, FormatTyped),
                           memberValue("Value c", InputKindName::PositiveDecimal, c, FormatTyped)}},
               {.title = "Cube Roots.",
                .draw = [this] { DrawCubeRoots(); },
                .notes = {QStringLiteral("The cube of a number is a number multiplied by itself "
                                         "three times, i.e. 9\u00B3 = 9 \u00D7 9 \u00D7 9 = 729. "
                                         "The cube root of 729 is 9."),
                          "An alternative way, other than using a scientific calculator, of "
                          "finding the cube root from cube number, is to use a process of "
                          "approximation by repeatedly testing your value through multiplying to "
                          "the power of 3, and comparing with the cube number.",
                          "First try a reasonably large number, followed by a small number, the "
                          "result will indicate which direction you are to go for further "
                          "approximations to narrow down the answer."},
                .values = {memberValue("Number", InputKindName::Cubed, number, FormatVolumeTyped)}},
           }}) {}

void Roots::setDefaults() {
    number = 2.54f;
    a = 5;
    b = 2.3f;
    c = 9.4f;
}

void Roots::DrawSquareRoots() {
    setWorkingHeight(WorkingHeight);
    const QString numberText = FormatTyped(number);
    const double root = SquareRootOrZero(DecimalValue(number));

    RESUME_NEXT(DrawDivider(50, 6));
    RESUME_NEXT(DrawDivider(220, 6));
    RESUME_NEXT(PrintTextWidth(120, 70, "Number ...  " + numberText, 2, 10, Bold));
    RESUME_NEXT(PrintRoot(120, 110, 10, "", 5, WithEquals, numberText, Bold));
    RESUME_NEXT(
        PrintTextWidth(120, 160, "Square root = " + SevenFigureListing(root), 12, 10, Bold));

    RESUME_NEXT(PrintRoot(20, 275, 10, "N", 9, WithEquals, "n", Bold));
    RESUME_NEXT(
        PrintTextWidth(RightOfLast(10), 275, QStringLiteral("when N\u00B2 = n"), 9, 10, Bold));

    DrawSquareRootExample();

    beginWorking();
    RESUME_NEXT(PrintTextWidth(10, 25, "Check.", 9, 8, NotBold));
    SkipFailure([&] {
        const QString rootText = FormatValueDouble(root);
        const QString equals = TakesBackExactly(rootText, 2, number) ? "=" : NearlyEquals;
        PrintTextWidth(10, 50,
                       "= " + rootText + SpacedTimes + rootText + " " + equals + " " + numberText,
                       9, 8, NotBold);
    });
}

void Roots::DrawSquareRootOfProduct() {
    setWorkingHeight(WorkingHeight);
    const QString aText = FormatTyped(a);
    const QString bText = FormatTyped(b);
    const QString cText = FormatTyped(c);
    const QString product = aText + SpacedTimes + bText + SpacedTimes + cText;
    // The product of the decimals shown, exact before its one rounding: 88888.88 cubed is
    // 702331750891653.443072, which the product in double rounds up to …653.5 and so to …654.
    const double productValue =
        (ExactDecimal::Of(a) * ExactDecimal::Of(b) * ExactDecimal::Of(c)).value();
    const QString result = FormatValueDouble(SquareRootOrZero(productValue));

    RESUME_NEXT(DrawDivider(50, 3));
    RESUME_NEXT(DrawDivider(220, 3));
    RESUME_NEXT(PrintValueRow({"a = " + aText, "b = " + bText, "c = " + cText}));

    PrintProductRoots(product, {aText, bText, cText});
    RESUME_NEXT(PrintTextWidth(150, 145, " = " + result, 1, 10, Bold));

    RESUME_NEXT(
        PrintRoot(20, 275, 10, "", 6, WithoutEquals, QStringLiteral(" a \u00D7 b \u00D7 c"), Bold));
    RESUME_NEXT(PrintRoot(RightOfLast(10), 275, 10, "", 6, WithEquals, "a", Bold));
    RESUME_NEXT(PrintRoot(RightOfLast(10), 275, 10, SpacedTimes, 6, WithoutEquals, "b", Bold));
    RESUME_NEXT(PrintRoot(RightOfLast(10), 275, 10, SpacedTimes, 6, WithoutEquals, "c", Bold));

    DrawProductRootExample();

    beginWorking();
    RESUME_NEXT(PrintRoot(10, 25, 8, "", 9, WithoutEquals, product, NotBold));
    RESUME_NEXT(PrintRoot(RightOfLast(5), 25, 8, "", 9, WithEquals, FormatValueDouble(productValue),
                          NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 25, " = " + result, 9, 8, NotBold));
}

void Roots::DrawCubeRoots() {
    const QString volume = FormatVolumeTyped(number);
    const double side = CubeRootOrZero(DecimalValue(number));
    const QString sideText = FormatLengthDouble(side);
    const QString sideValue = FormatValueDouble(side);

    // The label already shows this text; writing it again is never taken for a typed value.
    RESUME_NEXT(offerValue(0, "Number", volume));
    RESUME_NEXT(PrintTextWidth(280, 15, "Cube number = " + volume, 9, 10, Bold));
    RESUME_NEXT(PrintRoot(300, 110, 10, "", 2, WithEquals, FormatTyped(number), Bold));
    RESUME_NEXT(PrintTextWidth(311, 102, "3", 2, 8, Bold));
    SkipFailure([&] {
        const QString sides = sideValue + SpacedTimes + sideValue + SpacedTimes + sideValue;
        if (TakesBackExactly(sideValue, 3, number)) {
            PrintRoot(300, 160, 10, "", 6, WithEquals, sides, Bold);
        } else {
            PrintRoot(300, 160, 10, NearlyEquals, 6, WithoutEquals, sides, Bold);
        }
    });
    RESUME_NEXT(PrintTextWidth(311, 152, "3", 6, 8, Bold));

    DrawCube();
    MarkCubeSide(sideText);
    RESUME_NEXT(PrintTextWidth(280, 35, "Side = " + sideText, 12, 10, Bold));

    DrawCubeRootExample();
}

} // namespace quorinth
