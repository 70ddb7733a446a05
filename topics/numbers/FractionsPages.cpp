// The page drawers of the Fractions window. Each runs its items in order; an item that can fail
// (a division by a zero value, a number too large for 16 bits) is skipped and the page goes on.

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/numbers/FractionWorking.h"
#include "topics/numbers/Fractions.h"
#include "topics/numbers/WorkedFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace quorinth {

using namespace fraction_text;

namespace {

// A fixed example fraction, gap units right of where the previous one ended (the first at x).
struct ExampleFraction {
    std::int16_t gap;
    // Printed before the fraction, such as a sign or the separator ":   " between two example
    // sums.
    QString label;
    QString numerator;
    QString denominator;
};

// Each example after the first starts from CurrentX, so the list must be drawn in order with
// nothing else printed between its items; an empty list draws nothing.
void DrawExampleFractions(std::int16_t x, const std::vector<ExampleFraction>& examples) {
    for (const ExampleFraction& example : examples) {
        // The first element is recognised by its address, not by its contents, so a later example
        // equal to the first still starts after the previous one.
        const std::int16_t left = &example == &examples.front() ? x : CurrentX() + example.gap;
        Fraction(left, 40, 8, example.label, 8, false, example.numerator, example.denominator,
                 PlainWeight);
    }
}

// The heading goes at y 20, the fractions at y 40, and the same sums as typed into the Equation
// Editor at y 85, all starting from x.
void DrawEditorExample(std::int16_t x, const QString& heading,
                       const std::vector<ExampleFraction>& examples, const QString& typed) {
    PrintTextWidth(x, 20, heading, 8, 8, PlainWeight, Underlined);
    DrawExampleFractions(x, examples);
    PrintTextWidth(x, 65, "Equation Editor.", 8, 8, PlainWeight, Underlined);
    PrintTextWidth(x, 85, typed, 8, 8, PlainWeight);
}

// The upper divider is always at 10; lowerY is 200 on most pages and 230 on the product pages.
void DrawDividers(std::int16_t lowerY, std::int32_t colour) {
    DrawDivider(10, colour);
    DrawDivider(lowerY, colour);
}

// A cell of the multiplication strip takes this many pixels across to show its fill between the
// one-pixel sides of its outline.
constexpr double OutlinedCellPixels = 3;

// A decimal number taken apart for pages 0 and 1: its text (one to eight decimals), the digits
// after the point over a power of ten, and that fraction in its lowest terms.
struct DecimalDigits {
    // Trimmed before the point is looked for, so surrounding spaces from FormatDecimal do not
    // shift the whole and decimal parts.
    QString text;
    // False when the text has no '.', and then every field below keeps its default.
    bool hasPoint = false;
    QString whole;             // the text before the point
    // Leading zeros vanish here while powerText still counts them: "0.05" gives 5 over 100.
    std::int64_t fraction = 0; // the digits after the point as a number
    QString powerText;         // "1" and one zero per digit after the point
    std::int64_t power = 1;
    // For 4.625 this is the greatest common divisor of 625 and 1000, which is 125.
    std::int64_t divisor = 1; // the greatest common divisor of fraction and power
    std::int64_t simpleFraction = 0;
    // With the 4.625 example, simpleFraction is 5 and simplePower is 8, giving 5/8.
    std::int64_t simplePower = 1;
};

// For 4.625: text "4.625", whole "4", fraction 625, powerText "1000", power 1000, divisor 125, and
// 5/8 in lowest terms.
DecimalDigits ReadDecimal(float value) {
    DecimalDigits digits;
    digits.text = FormatDecimal(value, False);
    const QString trimmed = digits.text.trimmed();
    const qsizetype point = trimmed.indexOf('.');
    digits.hasPoint = point >= 0;
    if (!digits.hasPoint) {
        return digits;
    }
    const QString decimals = trimmed.mid(point + 1);
    digits.whole = trimmed.left(point);
    // Only the digits after the point are read as a number, so "1.25" gives 25, and the whole part
    // is handled separately by the callers.
    digits.fraction = decimals.toLongLong();
    digits.powerText = "1" + QString(decimals.size(), '0');
    digits.power = digits.powerText.toLongLong();
    digits.divisor = GreatestCommonDivisor(digits.fraction, digits.power);
    digits.simpleFraction = digits.fraction / digits.divisor;
    digits.simplePower = digits.power / digits.divisor;
    return digits;
}

// The common factor's text, named by both pages' simplify lines.
QString DividedBy(const DecimalDigits& digits) {
    return FormatWhole(digits.divisor);
}

// The sum or difference over the common denominator, its simplified forms and its pie at pieX.
void DrawSumResult(const CommonFractions& converted, const QString& sign, std::int16_t pieX) {
    // ToCommonDenominator returns a value only when a subtraction's second fraction is not the
    // larger, so the difference here is at least 0. With the defaults the sum is 16 + 5 = 21 over
    // 40.
    const std::int64_t sum =
        std::abs(sign == "+" ? converted.n1 + converted.n2 : converted.n1 - converted.n2);
    // Each step runs on its own, so a failure in printing or simplifying does not stop the pie
    // from being drawn.
    RESUME_NEXT(PrintFractionResult(sum, converted.common));
    RESUME_NEXT(SimplifyFraction(sum, converted.common));
    RESUME_NEXT(DrawFractionPie(pieX, 230, sum, converted.common, 4, 7));
}

} // namespace

// The style of the addition and subtraction pages.
struct Fractions::SumStyle {
    std::int32_t dividerColour;
    // Colour of the four operand values in the column at the right.
    std::int32_t valueColour;
    // Colour of the letter formula n1/d1 and n2/d2 and of its key line.
    std::int32_t formulaColour;
    QString sign;
    // Lead-in of the line naming the two denominators, which is printed only when they differ.
    QString findLcm;
    QString note;
    // Left edge of the example block; addition's longer examples start further left than
    // subtraction's single pair.
    std::int16_t exampleX;
    QString exampleHeading;
    std::vector<ExampleFraction> examples;
    QString typedExample;
};

// The style of the multiplication and division pages.
struct Fractions::ProductStyle {
    std::int32_t dividerColour;
    std::int32_t valueColour;
    QString sign;        // between the operands
    QString formulaSign; // between the letters of the formula
    bool invertsSecond;  // division: multiply by the second fraction turned over
    QString formulaNumerator;
    QString formulaDenominator;
    QString formulaNote;
    std::int16_t formulaNoteY;
    std::vector<ExampleFraction> examples;
    QString typedExample;
};

// Default 1.25: numerator 25 + 100 × 1 = 125 over 100, divided by 25 into 5/4, and checked as 5 ÷
// 4 = 1.25.
void Fractions::DrawProperImproperPage() {
    DrawDividers(200, 9);
    const DecimalDigits digits = ReadDecimal(DecimalValue);
    PrintTextWidth(80, 30, "Decimal Number = " + digits.text, 2, 10, BoldWeight);
    // A value with no decimals gets only its heading and this line; the check, the key lines and
    // the examples below are not drawn.
    if (!digits.hasPoint) {
        PrintTextWidth(80, 150, digits.text + " is a Whole Number", 2, 10, BoldWeight);
        return;
    }
    const std::int64_t whole = digits.whole.toLongLong();
    // The decimal digits plus the whole part scaled by the power of ten: the full value over
    // 10^digits.
    const QString numerator = FormatWhole(digits.fraction + digits.power * whole);
    // For a proper fraction, the checked numerator is the simplified one; with a divisor of 1,
    // that is the fraction itself.
    std::int64_t checkNumerator = digits.simpleFraction;
    // A whole part of 0 means a value below 1, drawn with the equals flag set; the improper branch
    // draws without it.
    if (whole == 0) {
        Fraction(80, 60, 10, "Expressed as a Proper Fraction", 1, true, numerator, digits.powerText,
                 BoldWeight);
        // The simplified line appears only when a factor above 1 divides both numbers; otherwise
        // the fraction is already in lowest terms.
        if (digits.divisor > 1) {
            PrintTextWidth(80, 90,
                           "To simplify fraction Numerator and Denominator are divided by " +
                               DividedBy(digits),
                           8, 8, PlainWeight);
            Fraction(80, 120, 10, "As a simplified Proper Fraction", 12, true,
                     FormatWhole(digits.simpleFraction), FormatWhole(digits.simplePower),
                     BoldWeight);
        }
    } else {
        // whole × simplePower + simpleFraction rebuilds the improper numerator in lowest terms: 1
        // × 4 + 1 = 5 for 1.25.
        checkNumerator = whole * digits.simplePower + digits.simpleFraction;
        Fraction(80, 60, 10, "Expressed as an Improper Fraction", 1, false, numerator,
                 digits.powerText, BoldWeight);
        if (digits.divisor > 1) {
            PrintTextWidth(80, 90,
                           "To simplify fraction Numerator and Denominator divided by " +
                               DividedBy(digits),
                           8, 8, PlainWeight);
            Fraction(80, 120, 10, "As a simplified Improper Fraction", 12, false,
                     FormatWhole(checkNumerator), FormatWhole(digits.simplePower), BoldWeight);
        }
    }
    // The check divides the lowest-terms fraction back into the typed decimal; when nothing
    // simplified, simplePower is still the power of ten.
    PrintTextWidth(150, 180,
                   "Check. " + FormatWhole(checkNumerator) + " " + Divide + " " +
                       FormatWhole(digits.simplePower) + " = " + digits.text,
                   8, 8, PlainWeight);
    PrintTextWidth(20, 275, "Proper Fraction: Numerator less than Denominator.", 5, 8, BoldWeight);
    PrintTextWidth(20, 290, "Improper Fraction: Numerator greater than Denominator.", 5, 8,
                   BoldWeight);
    PrintTextWidth(25, 210, "Examples.", 8, 8, PlainWeight, Underlined);
    PrintTextWidth(25, 230, "Decimal Number = 0.25 : 4.625", 8, 8, PlainWeight);
}

// Example 4.625: whole part 4 with 625/1000, simplified by 125 to 4 5/8.
void Fractions::DrawMixedNumbersPage() {
    DrawDividers(200, 3);
    const DecimalDigits digits = ReadDecimal(DecimalValue);
    PrintTextWidth(80, 30, "Decimal Number = " + digits.text, 2, 10, BoldWeight);
    if (!digits.hasPoint) {
        PrintTextWidth(80, 100, digits.text + " is a Whole Number", 12, 10, BoldWeight);
        return;
    }
    // floor is 0 for a value under 1 (the value is typed as a positive decimal), which has no
    // whole part to mix with a fraction.
    if (std::floor(DecimalValue) == 0) {
        PrintTextWidth(120, 120, digits.text + " will not produce a Mixed Number.", 6, 10,
                       BoldWeight);
    } else {
        PrintTextWidth(80, 60, "Expressed as a Mixed Number   " + digits.whole, 1, 10, BoldWeight);
        // CurrentX() - 4 pulls the fraction close to the whole number just printed on the same
        // line.
        Fraction(CurrentX() - 4, 60, 10, "", 1, false, FormatWhole(digits.fraction),
                 digits.powerText, BoldWeight);
        if (digits.divisor > 1) {
            PrintTextWidth(100, 100,
                           "To simplify fraction Numerator and Denominator are divided by " +
                               DividedBy(digits),
                           8, 8, PlainWeight);
            PrintTextWidth(80, 130, "As a simplified Mixed Number   " + digits.whole, 9, 10,
                           BoldWeight);
            // Same placement as the unsimplified line above, but with the lowest-terms fraction
            // 5/8 for 4.625.
            Fraction(CurrentX() - 4, 130, 10, "", 9, false, FormatWhole(digits.simpleFraction),
                     FormatWhole(digits.simplePower), BoldWeight);
        }
    }
    PrintTextWidth(20, 255, "Numbers with whole and fractional parts.", 12, 8, BoldWeight);
    PrintTextWidth(20, 270, "Fractions are simplified by finding the Highest", 12, 8, BoldWeight);
    PrintTextWidth(20, 285, "Common Factor for the numerator and the denominator.", 12, 8,
                   BoldWeight);
    PrintTextWidth(350, 180, "See topic Highest Common Factor.", 8, 7, PlainWeight);
    PrintTextWidth(25, 210, "Example.", 8, 8, PlainWeight, Underlined);
    PrintTextWidth(25, 230, "Decimal Number = 4.625", 8, 8, PlainWeight);
}

void Fractions::DrawAdditionPage() {
    // Gaps and labels lay out two example sums side by side, the second starting after ":   ".
    drawSumPage({.dividerColour = 13,
                 .valueColour = 6,
                 .formulaColour = 1,
                 .sign = "+",
                 .findLcm = "Find LCM of ",
                 .note = "Note. To add fractions denominators must be the same.",
                 .exampleX = 425,
                 .exampleHeading = "Examples.",
                 .examples = {{0, "", "7", "8"},
                              {10, "+", "1", "4"},
                              {15, ":   ", "23", "5"},
                              {10, "+", "5", "16"},
                              {10, "+", "2", "32"}},
                 .typedExample = "(7 / 8) + (1 / 4)  :  (23 / 5) + (5 / 16) + (2 / 32)"});
}

void Fractions::DrawSubtractionPage() {
    // Subtraction's example is a single pair, placed further right at 485.
    drawSumPage({.dividerColour = 14,
                 .valueColour = 3,
                 .formulaColour = 5,
                 .sign = "-",
                 .findLcm = "find LCM of ",
                 .note = "Note. To subtract fractions denominators must be the same.",
                 .exampleX = 485,
                 .exampleHeading = "Example.",
                 .examples = {{0, "", "3", "5"}, {10, "-", "1", "8"}},
                 .typedExample = "(3 / 5) - (1 / 8)"});
}

// Order matters here: each pie and sign starts from the CurrentX that the previous DrawFractionPie
// or PrintTextWidth leaves, and resultPieX keeps the spot after "=" for the result pie drawn later
// by DrawSumResult.
void Fractions::drawSumPage(const SumStyle& style) {
    DrawDividers(200, style.dividerColour);
    drawOperandValues(220, style.valueColour);

    // A failing pie (a zero denominator) is skipped, and the sign is still placed from wherever
    // the current position was left.
    RESUME_NEXT(DrawFractionPie(50, 230, n1, d1, 1, 7));
    PrintTextWidth(CurrentX() + 25, 223, style.sign, 0, 10, BoldWeight);
    RESUME_NEXT(DrawFractionPie(CurrentX(), 230, n2, d2, 1, 7));
    PrintTextWidth(CurrentX() + 25, 223, "=", 0, 10, BoldWeight);
    const std::int16_t resultPieX = CurrentX();

    // Preset with the denominators' texts and a common of 0, so that the comparison below has
    // texts even if FindCommonMultiple fails; the assignment happens only when it returns.
    CommonMultiple operands{0, FormatWhole(d1), FormatWhole(d2)};
    RESUME_NEXT(operands = FindCommonMultiple(n1, n2, d1, d2, style.sign));
    // With the defaults 5 and 8 this prints the LCM line for 5 and 8; equal denominators need no
    // such line.
    if (operands.d1Text != operands.d2Text) {
        PrintTextWidth(20, 88, style.findLcm + operands.d1Text + " and " + operands.d2Text + ".", 1,
                       8, PlainWeight);
    }

    // No result without the conversion: a refused subtraction, or a zero denominator.
    SkipFailure([&] {
        // Nothing comes back for a refused subtraction, and then neither the result nor its pie is
        // drawn. For example, 1/8 - 2/5 is refused because 2 × 8 > 1 × 5.
        if (const auto converted =
                ToCommonDenominator(operands.common, n1, n2, d1, d2, style.sign)) {
            DrawSumResult(*converted, style.sign, resultPieX);
        }
    });

    // The letter formula at the foot is drawn whatever happened above.
    Fraction(20, 270, 8, "", style.formulaColour, false, "n1", "d1", BoldWeight);
    Fraction(CurrentX() + 10, 270, 8, " " + style.sign + " ", style.formulaColour, false, "n2",
             "d2", BoldWeight);
    PrintTextWidth(20, 295, "n = numerator : d = denominator.", style.formulaColour, 8, BoldWeight);
    PrintTextWidth(350, 180, "See topic Lowest Common Multiple.", 8, 7, PlainWeight);
    PrintTextWidth(280, 300, style.note, 8, 7, PlainWeight);
    DrawEditorExample(style.exampleX, style.exampleHeading, style.examples, style.typedExample);
}

void Fractions::DrawMultiplicationPage() {
    // Multiplication keeps the second fraction as typed and draws the strip rather than a
    // question.
    drawProductPage({.dividerColour = 4,
                     .valueColour = 4,
                     .sign = " " + Times + " ",
                     .formulaSign = Times,
                     .invertsSecond = false,
                     .formulaNumerator = "n1 " + Times + " n2",
                     .formulaDenominator = "d1 " + Times + " d2",
                     .formulaNote = "n = numerator : d = denominator.",
                     .formulaNoteY = 295,
                     .examples = {{0, "", "9", "15"}, {10, Times, "8", "2"}},
                     .typedExample = "(9 / 15) " + Times + " (8 / 2)"});
}

void Fractions::DrawDivisionPage() {
    // invertsSecond swaps n2 and d2 in Step 2, so n2 becomes a denominator; divisionValues keeps
    // it from being 0.
    drawProductPage({.dividerColour = 12,
                     .valueColour = 1,
                     .sign = Divide,
                     .formulaSign = Divide,
                     .invertsSecond = true,
                     .formulaNumerator = "n1 " + Times + " d2",
                     .formulaDenominator = "d1 " + Times + " n2",
                     .formulaNote = "Invert n2, d2 and multiply.",
                     .formulaNoteY = 285,
                     .examples = {{0, "", "25", "12"}, {10, Divide, "1", "6"}},
                     .typedExample = "(25 / 12) " + Divide + " (1 / 6)"});
}

// No pies on these pages: Step 1 shows the operands, Step 2 the products over one line, then the
// result, its simplified form, and either the strip or the decimal answer.
void Fractions::drawProductPage(const ProductStyle& style) {
    DrawDividers(230, style.dividerColour);
    const std::int16_t valuesEnd = drawOperandValues(240, style.valueColour);
    // 0 for multiplication, where it is never read.
    const std::int16_t questionEnd = style.invertsSecond ? drawDivisionQuestion() : 0;
    // Called only to print the operands at Step 1; the common multiple it finds is discarded.
    RESUME_NEXT(FindCommonMultiple(n1, n2, d1, d2, style.sign));

    // Multiplying, or dividing by the second fraction turned over.
    const std::int64_t upper[] = {n1, style.invertsSecond ? d2 : n2};
    const std::int64_t lower[] = {d1, style.invertsSecond ? n2 : d2};
    const QString times = " " + Times + " ";
    Fraction(200, 70, 10, "", 9, true, FormatWhole(upper[0]) + times + FormatWhole(upper[1]),
             FormatWhole(lower[0]) + times + FormatWhole(lower[1]), BoldWeight);
    // A product of two 16-bit values is at most 2^30 in size, well inside 64 bits. Multiplying
    // gives 2 over 40, which SimplifyFraction divides by 2 to 1/20; dividing gives 16/5, shown as
    // 3 1/5.
    const std::int64_t numerator = upper[0] * upper[1];
    // A zero d1 (or, when dividing, a zero n2) makes this 0: the result still prints, while
    // SimplifyFraction and ExactQuotient fail and are skipped.
    const std::int64_t denominator = lower[0] * lower[1];
    RESUME_NEXT(PrintFractionResult(numerator, denominator));
    RESUME_NEXT(SimplifyFraction(numerator, denominator));
    if (style.invertsSecond) {
        // A long answer after a long question is drawn smaller, or below "Ans.", to stay inside
        // the picture.
        SkipFailure([&] {
            // The answer starts 5 units after the question's end; for the defaults,
            // ExactQuotient(16, 5) gives 3.2.
            PrintFittedPieces(questionEnd + 5, 205,
                              {"Ans.", FormatValueDouble(ExactQuotient(numerator, denominator))}, 0,
                              8, false, PictureTextLimit(),
                              {.size = SmallestFittedSize, .step = 8});
        });
    } else {
        drawMultiplicationStrip(valuesEnd);
    }

    PrintTextWidth(120, 30, "Step 1.", 0, 8, PlainWeight);
    PrintTextWidth(120, 70, "Step 2.", 0, 8, PlainWeight);
    Fraction(20, 260, 8, "", 6, false, "n1", "d1", BoldWeight);
    Fraction(CurrentX() + 10, 260, 8, " " + style.formulaSign + " ", 6, false, "n2", "d2",
             BoldWeight);
    // The third fraction of the formula states the page's own rule, drawn with the equals flag
    // set.
    Fraction(CurrentX() + 10, 260, 8, "", 6, true, style.formulaNumerator, style.formulaDenominator,
             BoldWeight);
    PrintTextWidth(20, style.formulaNoteY, style.formulaNote, 6, 8, BoldWeight);
    DrawEditorExample(485, "Example.", style.examples, style.typedExample);
}

// Returns Left plus the widest printed line, taking PrintTextWidth's return as the width drawn;
// drawMultiplicationStrip uses this to move its key clear of the values.
std::int16_t Fractions::drawOperandValues(std::int16_t top, std::int32_t colour) const {
    constexpr std::int16_t Left = 450;
    const std::pair<const char*, std::int16_t> values[] = {
        {"n1 = ", n1}, {"d1 = ", d1}, {"n2 = ", n2}, {"d2 = ", d2}};
    std::int16_t y = top;
    std::int16_t widest = 0;
    for (const auto& [name, value] : values) {
        widest = std::max(
            widest, PrintTextWidth(Left, y, name + FormatWhole(value), colour, 10, BoldWeight));
        // Rows are 20 units apart, in the order n1, d1, n2, d2 from top.
        y += 20;
    }
    return Left + widest;
}

// d1 cells, the first n1 of them in colour 13, and a bar n2 / d2 of a cell long over them: n1 / d1
// of n2 / d2 of the whole. A bar longer than the picture's room draws the strip and the bar
// smaller, to scale. A cell is outlined only where it is wide enough to show its fill between the
// outline's two sides, so that many narrow cells still show the key's colours.
void Fractions::drawMultiplicationStrip(int valuesEnd) const {
    SkipFailure([this] {
        constexpr double StripLength = 250;
        // CheckedDivide stops the strip for a d1 of 0, and the caption below still prints. With
        // the defaults, 250 / 5 gives cells of 50 units.
        const double fullCell = CheckedDivide(StripLength, d1);
        // The bar is n2/d2 of one cell: 50 × 1 / 8 = 6.25 units with the defaults.
        const double bar = d2 == 0 ? 0 : fullCell * n2 / d2; // no bar is drawn for a d2 of 0
        // The margins give how far left and right of (30, 190) the strip and bar reach; cell and
        // bar shrink by the same scale, so they keep their proportion.
        const double scale = ScaleInsidePicture(
            1, QPointF(30, 190), QMarginsF(std::max(-bar, 0.0), 0, std::max(bar, StripLength), 0),
            QMarginsF(0, 0, 1, 15));
        const double cell = scale * fullCell;
        // Measured in device pixels at the current stretch: a cell under 3 pixels wide is filled
        // but not outlined.
        const bool outlined = cell * CurrentSurface().pixelsPerUnitX() >= OutlinedCellPixels;
        for (int k = 1; k <= d1; ++k) {
            const double left = 30 + (k - 1) * cell;
            // The first n1 cells take colour 13 and the rest 14; when n1 is above d1, every cell
            // is 13.
            DrawLine(SolidLine, left, 190, 0, cell, 15, k <= n1 ? 13 : 14, "BF");
            if (outlined) {
                DrawLine(SolidLine, left, 190, 0, cell, 15, 11, "B");
            }
        }
        // Drawn one unit inside the strip's top-left corner and 13 high, so the cells' edges show
        // around it; CheckedDivide fails for a d2 of 0, which leaves the cells without a bar.
        DrawLine(SolidLine, 31, 191, 0, cell * CheckedDivide(n2, d2), 13, 2, "BF");
    });
    PrintTextWidth(28, 210, "Graphical representation of multiplying fractions.", 0, 8,
                   PlainWeight);
    // The key beside the values, moved right where a long value would reach its brace.
    constexpr int BraceX = 505;
    constexpr int BraceGap = 3;
    // Values ending at 510 give 510 + 3 - 505 = 8, moving the swatches and brace 8 units right;
    // values ending at 502 or before leave them in place.
    const int shift = std::max(0, valuesEnd + BraceGap - BraceX);
    // These swatches use the strip's colours: 13 for the first n1 cells, 14 for the rest, and 2
    // for the bar.
    DrawLine(SolidLine, 520 + shift, 240, 0, 25, 13, 13, "BF");
    DrawLine(SolidLine, 520 + shift, 260, 0, 25, 13, 14, "BF");
    DrawLine(SolidLine, 520 + shift, 290, 0, 25, 13, 2, "BF");
    DrawBrace(ToInt16(BraceX + shift), 278, 8, 2, "", "", "", PlainWeight);
}

// "How many n2/d2 parts are there in n1/d1 of a whole?"; returns where the question ends.
std::int16_t Fractions::drawDivisionQuestion() const {
    PrintTextWidth(325, 185, "Explanation of fractions division.", 0, 8, PlainWeight, Underlined);
    // With the defaults the question reads: how many 1/8 parts are there in 2/5 of a whole; the
    // answer drawn by the caller is 16/5 = 3.2.
    Fraction(325, 205, 8, "How many", 0, false, FormatWhole(n2), FormatWhole(d2), PlainWeight);
    Fraction(CurrentX() + 5, 205, 8, " parts are there in ", 0, false, FormatWhole(n1),
             FormatWhole(d1), PlainWeight);
    PrintTextWidth(CurrentX() + 5, 205, " of a whole?", 0, 8, PlainWeight);
    // The current position after " of a whole?" is where drawProductPage starts the answer.
    return CurrentX();
}

void Fractions::DrawDecimalsPage() {
    DrawDividers(200, 10);
    // The pie comes first at (450, 50), then the working: with the defaults, 2/5 = 2 ÷ 5 = 0.4.
    RESUME_NEXT(DrawFractionPie(450, 50, n1, d1, 9, 7));
    Fraction(200, 50, 10, "", 9, false, FormatWhole(n1), FormatWhole(d1), BoldWeight);
    PrintTextWidth(200, 90, "= " + FormatWhole(n1) + " " + Divide + " " + FormatWhole(d1), 12, 10,
                   BoldWeight);
    // A d1 of 0 fails ExactQuotient and skips only this line; the formula and examples still draw.
    SkipFailure([this] {
        PrintTextWidth(200, 120, " = " + SevenFigureListing(ExactQuotient(n1, d1)), 2, 10,
                       BoldWeight);
    });
    Fraction(20, 260, 10, "", 5, false, "n", "d", BoldWeight);
    PrintTextWidth(20, 290, "Divide the denominator into the numerator.", 5, 10, BoldWeight);
    PrintTextWidth(485, 220, "Examples.", 8, 8, PlainWeight, Underlined);
    Fraction(485, 240, 8, "", 8, false, "13", "15", PlainWeight);
    Fraction(505, 240, 8, ",    ", 8, false, "34", "10", PlainWeight);
    PrintTextWidth(485, 260, "Equation Editor.", 8, 8, PlainWeight, Underlined);
    PrintTextWidth(485, 275, "1 / 12 or 24 / 6", 8, 8, PlainWeight);
}

void Fractions::DrawPercentagesPage() {
    DrawDividers(200, 11);
    const QString timesHundred = " " + Times + " 100";
    RESUME_NEXT(DrawFractionPie(450, 50, n1, d1, 2, 7));
    Fraction(200, 50, 10, "", 2, false, FormatWhole(n1), FormatWhole(d1), BoldWeight);
    PrintTextWidth(CurrentX() + 10, 50, timesHundred, 2, 10, BoldWeight);
    PrintTextWidth(200, 100,
                   "=  (" + FormatWhole(n1) + " " + Divide + " " + FormatWhole(d1) + ")" +
                       timesHundred,
                   13, 10, BoldWeight);
    SkipFailure([this] {
        // n1 is widened before multiplying, so 32767 × 100 does not overflow 16 bits, and the
        // percentage is one exact division rounded once: 2 × 100 / 5 = 40 for the defaults.
        const double percentage = ExactQuotient(std::int64_t{n1} * 100, d1);
        PrintTextWidth(200, 140, "= " + FormatValueDouble(percentage) + "%", 4, 10, BoldWeight);
    });
    Fraction(20, 260, 10, "", 12, false, "n", "d", BoldWeight);
    PrintTextWidth(CurrentX() + 10, 260, timesHundred, 12, 10, BoldWeight);
    PrintTextWidth(20, 290, "Divide n by d and multiply by 100.", 12, 10, BoldWeight);
    PrintTextWidth(485, 220, "Example.", 8, 8, PlainWeight, Underlined);
    Fraction(485, 240, 8, "", 8, false, "7", "8", PlainWeight);
    PrintTextWidth(485, 260, "Equation Editor.", 8, 8, PlainWeight, Underlined);
    PrintTextWidth(485, 275, "1 / 4 or 5 / 64", 8, 8, PlainWeight);
}

} // namespace quorinth
