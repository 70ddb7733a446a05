#include "toolkit/FractionText.h"

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QLineF>
#include <QPoint>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace quorinth {

namespace {

// The wider width of numerator and denominator and the indent that centres the narrower one.
struct Stack {
    std::int16_t wider = 0;
    std::int16_t numeratorIndent = 0;
    std::int16_t denominatorIndent = 0;
};

// Measures in the font SetTextFont left.
Stack MeasureStack(const QString& numerator, const QString& denominator) {
    const PictureBox& surface = CurrentSurface();
    const std::int16_t numeratorWidth = ToInt16(surface.textWidth(StripBlanks(numerator)));
    const std::int16_t denominatorWidth = ToInt16(surface.textWidth(StripBlanks(denominator)));
    const std::int16_t indent = ToInt16(std::abs(numeratorWidth - denominatorWidth) / 2.0);
    if (numeratorWidth > denominatorWidth) {
        return {numeratorWidth, 0, indent};
    }
    return {denominatorWidth, indent, 0};
}

// The space between a fraction's label and its bar.
std::int16_t FractionGap(std::int16_t size) {
    return ToInt16(size - EnlargeLevel / 2);
}

// A fraction below the usual text size is small: its denominator's figures start so near the top
// of their line that the bar in its usual place would run through them. Its bar keeps at least
// BarClearance picture units above the tops of the figures: with the bar's own half unit, a gap
// of a unit shows between them. A fraction of the usual size keeps its bar in its place while the
// bar's half unit stays off the figures, which at the largest scales it no longer does.
constexpr std::int16_t SmallSize = 10;
constexpr double BarClearance = 1.5;
constexpr double BarHalfWidth = 0.5;

// The figures whose tops a fraction's bar clears: every figure, and the raised figures of its
// denominator ("2σ²"), which stand higher than the others.
QString FiguresUnderBar(const QString& denominator) {
    QString figures = QStringLiteral("0123456789");
    for (const QChar character : denominator) {
        if (character.decompositionTag() == QChar::Super) {
            figures += character;
        }
    }
    return figures;
}

// The bar's y: 1 unit below the denominator's top, or, over a small denominator or one whose
// figures it would touch, as much higher as it must to clear the tops of the figures (brackets may
// rise higher, as they do in handwriting). Measures in the font SetTextFont left.
float BarY(std::int16_t size, std::int16_t denominatorTop, const QString& denominator) {
    const auto usual = float(denominatorTop + 1);
    // The text routines round a text's top to a whole picture unit.
    const double figuresTop = RoundHalfEven(denominatorTop * DrawStretchY) +
                              CurrentSurface().textInkTop(FiguresUnderBar(denominator));
    if (size >= SmallSize && usual * DrawStretchY + BarHalfWidth < figuresTop) {
        return usual;
    }
    return std::min(usual, float((figuresTop - BarClearance) / DrawStretchY));
}

// A numerator's top at `top`, or, where its ink would reach down to within BarClearance picture
// units of the bar at barY, as much higher as keeps it that far above: a point on the bar is lost
// in it. Measures in the font SetTextFont left.
std::int16_t TopClearAboveBar(const QString& numerator, std::int16_t top, float barY) {
    const double inkBottom = CurrentSurface().textInkBottom(StripBlanks(numerator));
    const double lowestInk = barY * DrawStretchY - BarClearance;
    int raised = top;
    // The text routines round a text's top to a whole picture unit.
    while (RoundHalfEven(raised * DrawStretchY) + inkBottom > lowestInk) {
        --raised;
    }
    return ToInt16(raised);
}

// The numerator's top: 2 × gap picture units above the denominator's, whatever the stretch, or,
// where its ink would then reach down to the bar, as much higher as keeps it BarClearance picture
// units above the bar. That happens to a small fraction at a large scale, whose gap shrinks while
// its text grows: a size-6 "1" over a denominator that wraps on, at level 3. Measures in the font
// SetTextFont left.
std::int16_t NumeratorTop(const QString& numerator, std::int16_t gap, std::int16_t denominatorTop,
                          float barY) {
    return TopClearAboveBar(numerator, ToInt16(denominatorTop - 2.0 * gap / DrawStretchY), barY);
}

QString LabelText(const QString& label, std::int16_t equals) {
    return equals != 0 ? label + QStringLiteral(" = ") : label;
}

std::int16_t Weight(std::int16_t bold) {
    return bold != 0 ? True : False;
}

// Where a fraction after its label stands: its bar and the top-left corners of its numerator and
// denominator, in logical units. Measures in, and leaves set, the fraction's font.
struct FractionLayout {
    Stack stack;
    std::int16_t barX = 0;
    float barY = 0;
    QPoint numerator;
    QPoint denominator;
};

FractionLayout LayOutFraction(std::int16_t x, std::int16_t y, std::int16_t size,
                              const QString& labelText, const QString& numerator,
                              const QString& denominator, bool bold) {
    const std::int16_t labelWidth = MeasureSubSup(labelText, size, bold);
    SetTextFont(size, bold);
    FractionLayout layout;
    layout.stack = MeasureStack(numerator, denominator);
    const std::int16_t gap = FractionGap(size);
    const std::int16_t denominatorTop = ToInt16(y + gap - 2);
    layout.barY = BarY(size, denominatorTop, denominator);
    layout.barX = ToInt16(x + labelWidth + gap);
    layout.numerator = {ToInt16(layout.barX + layout.stack.numeratorIndent),
                        NumeratorTop(numerator, gap, denominatorTop, layout.barY)};
    layout.denominator = {ToInt16(layout.barX + layout.stack.denominatorIndent), denominatorTop};
    return layout;
}

// Prints one text of the formula in its weight; the width handed back stays out of the weight
// of the next text. Returns the width.
std::int16_t PrintPiece(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                        std::int16_t size, std::int16_t weight) {
    PrintText(x, y, text, colour, size, weight, NoDecoration);
    return weight;
}

std::int16_t PrintLabel(std::int16_t x, std::int16_t y, const QString& text, std::int32_t colour,
                        std::int16_t size, std::int16_t weight) {
    PrintSubSup(x, y, text, colour, size, weight);
    return weight;
}

void DrawBar(std::int16_t x, float y, std::int16_t length, std::int32_t colour) {
    DrawLine(SolidLine, x, y, 0, length, 0, colour, QString());
}

// A root sign from its foot: five units down and right, then up by rise, then the top line.
constexpr float RootHook = 5;
void DrawRootSign(float x, float y, std::int32_t colour, std::int32_t rise, std::int32_t topLine) {
    DrawCommands(x, y, "c" + NumText(colour) + "f5 m+5,-" + NumText(rise) + "r" + NumText(topLine));
}

// The rising stroke of DrawRootSign from the foot (x, y), from its low end up, in logical units.
QLineF RisingStroke(float x, float y, std::int32_t rise) {
    return {x + RootHook, y + RootHook, x + 2 * RootHook, y + RootHook - rise};
}

enum class Side { Left, Right };

// Where a rising stroke (from its low end up) runs on the row of letters beside it (their ink, in
// logical units) that it comes nearest to: as it leans right as it rises, their top row where they
// stand on its right, their bottom row where they stand on its left. None where the stroke passes
// above or below them.
std::optional<double> StrokeXBeside(const QLineF& stroke, const QRectF& ink, Side side) {
    const double low = stroke.p1().y();
    const double high = stroke.p2().y();
    if (ink.isEmpty() || ink.bottom() < high || ink.top() > low) {
        return std::nullopt;
    }
    const double row =
        side == Side::Right ? std::max(ink.top(), high) : std::min(ink.bottom(), low);
    return stroke.p1().x() + stroke.dx() * (low - row) / (low - high);
}

// How much further right than `place` a text under a root sign must stand for its letters to keep
// BarClearance units clear of the sign's rising stroke, measured on the rows the two share: none
// where the stroke passes above or below the letters. In the font SetTextFont(size, bold) sets.
double ShiftClearOfStroke(const QLineF& stroke, QPoint place, const QString& text,
                          std::int16_t size, bool bold) {
    const QRectF ink = InkOfPart(place.x(), place.y(), QString(), StripBlanks(text), size, bold);
    const std::optional<double> strokeX = StrokeXBeside(stroke, ink, Side::Right);
    return strokeX ? std::max(0.0, *strokeX + BarClearance - ink.left()) : 0;
}

// How high PrintSquareRoot's sign rises from 5 below its foot.
std::int32_t SquareRootRise(std::int16_t size) {
    return ToInt32(2.5 * size);
}

// How much further right than usual a square root stands after its label: none, or, after a label
// that ends in "×", as much as keeps its sign's foot (a quarter of the size past the label) a
// blank of the label's font clear of it, so that the two never run together ("× √b", never "×√b").
std::int16_t RootShift(const QString& labelText, std::int16_t size, bool bold) {
    if (!StripBlanks(labelText).endsWith(Times)) {
        return 0;
    }
    return ToInt16(std::ceil(std::max(0.0f, BlankWidth(size, bold) - size / 4.0f)));
}

// Where the two root-fraction routines put the fraction and the sign, from o, the middle of the
// label's line, and h, its height. The sign's top line runs over the texts it encloses, and rises
// at most mostRise (to 1 below the fraction's bar where it encloses the denominator alone).
struct RootShape {
    std::int16_t numeratorTop = 0;
    std::int16_t denominatorTop = 0;
    float signOffsetX = 0; // from the label's end
    float signY = 0;
    std::int32_t rise = 0;
    std::int32_t topLine = 0;
    bool enclosesNumerator = true;
    std::int32_t mostRise = std::numeric_limits<std::int32_t>::max();
};

RootShape FollowingShape(std::int16_t o, std::int16_t h, std::int16_t wider) {
    return {ToInt16(o - h + 2), ToInt16(o + 1), 0, o + h / 2.0f, ToInt32(1.8 * h), wider + 5};
}

// The sign rises 18 from 5 below its foot at o + h, so that its top line runs under the bar,
// over the denominator alone; where a text height smaller than the usual one would take it above
// the bar, through the numerator, it rises only to 1 below the bar.
RootShape FixedShape(std::int16_t o, std::int16_t h, std::int16_t wider) {
    constexpr std::int32_t FixedRise = 18;
    const std::int32_t footBelowBar = h + 5;
    const std::int32_t rise = std::min(FixedRise, footBelowBar - 1);
    return {ToInt16(o - h), ToInt16(o + h / 3.0), h / 3.0f, static_cast<float>(o + h), rise, wider,
            false,          footBelowBar - 1};
}

using RootShaper = RootShape (*)(std::int16_t, std::int16_t, std::int16_t);

// Where a root over a fraction stands after its label, in logical units: the label's top, the
// fraction's bar and texts, and the sign from its foot.
struct RootLayout {
    Stack stack;
    std::int16_t labelTop = 0;
    std::int16_t barY = 0;
    std::int16_t fractionX = 0;
    QPoint numerator;
    QPoint denominator;
    float footX = 0;
    float footY = 0;
    std::int32_t rise = 0;
    std::int32_t topLine = 0;
};

// The rise that keeps the sign's top line BarClearance units above the letters of the highest
// text it encloses, at most the shape's most: at small sizes the usual rise ran through them.
std::int32_t RiseClearOfLetters(const RootShape& shape, const QString& numerator,
                                const QString& denominator, std::int16_t size, bool bold) {
    const QRectF ink =
        shape.enclosesNumerator
            ? InkOfPart(0, shape.numeratorTop, QString(), StripBlanks(numerator), size, bold)
            : InkOfPart(0, shape.denominatorTop, QString(), StripBlanks(denominator), size, bold);
    if (ink.isEmpty()) {
        return shape.rise;
    }
    const double needed = shape.signY + RootHook - (ink.top() - BarClearance / DrawStretchY);
    return std::min(shape.mostRise, std::max(shape.rise, ToInt32(std::ceil(needed))));
}

RootLayout LayOutRoot(RootShaper shaper, std::int16_t x, std::int16_t y, std::int16_t size,
                      const QString& labelText, const QString& numerator,
                      const QString& denominator, bool bold) {
    const std::int16_t labelWidth = MeasureText(labelText, size, bold);
    SetTextFont(size, bold);
    RootLayout layout;
    layout.stack = MeasureStack(numerator, denominator);
    const std::int16_t h = ToInt16(CurrentSurface().textHeight());
    const std::int16_t o = ToInt16(y + h / 2.0);
    RootShape shape = shaper(o, h, layout.stack.wider);
    // The numerator stood on the bar, its figures' feet and a decimal point on it ("139.83").
    shape.numeratorTop = TopClearAboveBar(numerator, shape.numeratorTop, o);
    layout.labelTop = ToInt16(o - h / 2.0);
    layout.barY = o;
    layout.footX = x + labelWidth + shape.signOffsetX;
    layout.footY = shape.signY;
    layout.rise = RiseClearOfLetters(shape, numerator, denominator, size, bold);
    // The fraction stands clear of the sign's rising stroke (a bracket that opens a denominator
    // reaches left to it at small sizes), and the top line runs on over it as far.
    const QLineF stroke = RisingStroke(layout.footX, layout.footY, layout.rise);
    const auto usualX = ToInt16(x + labelWidth + h);
    const auto clear = ToInt16(std::ceil(std::max(
        ShiftClearOfStroke(stroke, {usualX + layout.stack.numeratorIndent, shape.numeratorTop},
                           numerator, size, bold),
        ShiftClearOfStroke(stroke, {usualX + layout.stack.denominatorIndent, shape.denominatorTop},
                           denominator, size, bold))));
    layout.fractionX = ToInt16(usualX + clear);
    layout.numerator = {layout.fractionX + layout.stack.numeratorIndent, shape.numeratorTop};
    layout.denominator = {layout.fractionX + layout.stack.denominatorIndent, shape.denominatorTop};
    layout.topLine = shape.topLine + clear;
    return layout;
}

void PrintRootFractionShaped(RootShaper shaper, std::int16_t x, std::int16_t y, std::int16_t size,
                             const QString& label, std::int32_t colour, std::int16_t equals,
                             const QString& numerator, const QString& denominator,
                             std::int16_t& bold) {
    const std::int16_t weight = Weight(bold);
    const QString labelText = LabelText(label, equals);
    const RootLayout layout =
        LayOutRoot(shaper, x, y, size, labelText, numerator, denominator, weight != 0);
    bold = PrintPiece(x, layout.labelTop, labelText, colour, size, weight);
    PrintPiece(ToInt16(layout.numerator.x()), ToInt16(layout.numerator.y()), numerator, colour,
               size, weight);
    PrintPiece(ToInt16(layout.denominator.x()), ToInt16(layout.denominator.y()), denominator,
               colour, size, weight);
    DrawBar(layout.fractionX, layout.barY, layout.stack.wider, colour);
    DrawRootSign(layout.footX, layout.footY, colour, layout.rise, layout.topLine);
}

} // namespace

void PrintFraction(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                   std::int32_t colour, std::int16_t equals, const QString& numerator,
                   const QString& denominator, std::int16_t& bold) {
    const std::int16_t weight = Weight(bold);
    const FractionLayout layout =
        LayOutFraction(x, y, size, LabelText(label, equals), numerator, denominator, weight != 0);

    PrintLabel(x, y, LabelText(label, equals), colour, size, weight);
    DrawBar(layout.barX, layout.barY, layout.stack.wider, colour);
    PrintPiece(layout.numerator.x(), layout.numerator.y(), numerator, colour, size, weight);
    PrintPiece(layout.denominator.x(), layout.denominator.y(), denominator, colour, size, weight);

    const std::int16_t endX = ToInt16(layout.barX + layout.stack.wider);
    CurrentSurface().setCurrentX(endX);
    bold = endX;
}

FractionPlaces PlacesInFraction(std::int16_t x, std::int16_t y, std::int16_t size,
                                const QString& label, std::int16_t equals, const QString& numerator,
                                const QString& denominator, bool bold) {
    const FractionLayout layout =
        LayOutFraction(x, y, size, LabelText(label, equals), numerator, denominator, bold);
    return {layout.numerator, layout.denominator};
}

std::int16_t MeasureFraction(std::int16_t size, const QString& label, std::int16_t equals,
                             const QString& numerator, const QString& denominator, bool bold) {
    const std::int16_t labelWidth = MeasureSubSup(LabelText(label, equals), size, bold);
    const Stack stack = MeasureStack(numerator, denominator);
    return ToInt16(labelWidth + FractionGap(size) + stack.wider);
}

std::int16_t NumeratorStart(std::int16_t x, std::int16_t size, const QString& label,
                            std::int16_t equals, const QString& numerator,
                            const QString& denominator, bool bold) {
    return ToInt16(
        PlacesInFraction(x, 0, size, label, equals, numerator, denominator, bold).numerator.x());
}

std::int16_t PrintFractionAt(int x, int y, int size, const QString& label, std::int32_t colour,
                             bool equals, const QString& numerator, const QString& denominator,
                             bool bold) {
    std::int16_t end = bold ? True : False;
    PrintFraction(ToInt16(x), ToInt16(y), ToInt16(size), label, colour, equals ? True : False,
                  numerator, denominator, end);
    return end;
}

void PrintSquareRoot(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                     std::int32_t colour, std::int16_t equals, const QString& radicand,
                     std::int16_t& bold) {
    const std::int16_t weight = Weight(bold);
    const QString labelText = LabelText(label, equals);
    const std::int16_t shift = RootShift(labelText, size, weight != 0);
    SetTextFont(size, weight != 0);
    const std::int16_t middle = ToInt16(size / 2.0 + y);
    const std::int16_t row = ToInt16(middle - size / 2.0);

    const std::int16_t labelWidth = PrintLabel(x, row, labelText, colour, size, weight);
    const std::int16_t radicandWidth =
        PrintPiece(ToInt16(x + labelWidth + 2 * size + shift), row, radicand, colour, size, weight);
    DrawRootSign(x + labelWidth + shift + size / 4.0f, size + middle, colour, SquareRootRise(size),
                 size + radicandWidth);
}

std::int16_t SquareRootShiftClearOf(const QRectF& ink, std::int16_t x, std::int16_t y,
                                    std::int16_t size, const QString& label, std::int16_t equals,
                                    bool bold) {
    const QString labelText = LabelText(label, equals);
    const std::int16_t labelWidth = MeasureSubSup(labelText, size, bold);
    const std::int16_t middle = ToInt16(size / 2.0 + y);
    const QLineF stroke =
        RisingStroke(x + labelWidth + RootShift(labelText, size, bold) + size / 4.0f, size + middle,
                     SquareRootRise(size));
    const std::optional<double> strokeX = StrokeXBeside(stroke, ink, Side::Left);
    return strokeX ? ToInt16(std::ceil(std::max(0.0, ink.right() + BarClearance - *strokeX))) : 0;
}

std::int16_t MeasureSquareRoot(std::int16_t size, const QString& label, std::int16_t equals,
                               const QString& radicand, bool bold) {
    const QString labelText = LabelText(label, equals);
    const std::int16_t labelWidth = MeasureSubSup(labelText, size, bold);
    return ToInt16(labelWidth + 2 * size + RootShift(labelText, size, bold) +
                   MeasureText(radicand, size, bold));
}

void PrintRootFraction(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                       std::int32_t colour, std::int16_t equals, const QString& numerator,
                       const QString& denominator, std::int16_t& bold) {
    PrintRootFractionShaped(FollowingShape, x, y, size, label, colour, equals, numerator,
                            denominator, bold);
}

FractionPlaces PlacesInRootFraction(std::int16_t x, std::int16_t y, std::int16_t size,
                                    const QString& label, std::int16_t equals,
                                    const QString& numerator, const QString& denominator,
                                    bool bold) {
    const RootLayout layout = LayOutRoot(FollowingShape, x, y, size, LabelText(label, equals),
                                         numerator, denominator, bold);
    return {layout.numerator, layout.denominator};
}

void PrintRootFractionFixed(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                            std::int32_t colour, std::int16_t equals, const QString& numerator,
                            const QString& denominator, std::int16_t& bold) {
    PrintRootFractionShaped(FixedShape, x, y, size, label, colour, equals, numerator, denominator,
                            bold);
}

} // namespace quorinth
