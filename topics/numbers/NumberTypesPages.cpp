// The page drawers of the Number Types window. Positions are logical units; every text is size 8
// unless a fraction says otherwise.

#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/numbers/NumberTypes.h"
#include "topics/numbers/NumberTypesHelpers.h"

#include <QStringList>
#include <algorithm>
#include <iterator>
#include <span>

namespace quorinth {

namespace {

constexpr std::int16_t TextSize = 8;
constexpr std::int16_t FractionSize = 10;
const QString Times = QString(QChar(0x00D7)); // the multiplication sign

enum class Weight { Plain, Bold };

// Prints the text with its left edge at x and returns the x where it ends.
int Print(int x, int y, const QString& text, std::int32_t colour, Weight weight = Weight::Bold,
          std::int16_t decoration = NoDecoration) {
    return x + PrintTextWidth(x, y, text, colour, TextSize, weight == Weight::Bold, decoration);
}

// Prints the bold text with its right edge at x.
void PrintRightAligned(int x, int y, const QString& text, std::int32_t colour) {
    std::int16_t bold = True;
    PrintRight(ToInt16(x), ToInt16(y), text, colour, TextSize, bold);
}

QString Number(std::int32_t value) {
    return FormatValue(float(value), False);
}

struct FixedText {
    std::int16_t x;
    std::int16_t y;
    std::int32_t colour;
    Weight weight;
    std::int16_t decoration;
    const char* text;
};

void PrintFixedTexts(std::span<const FixedText> texts) {
    for (const FixedText& text : texts) {
        Print(text.x, text.y, text.text, text.colour, text.weight, text.decoration);
    }
}

// Where the rows "f   is a factor of   N" of a factor list stand, and their colours.
struct FactorListLayout {
    int factorRight;
    std::int32_t factorColour;
    int phraseLeft;
    std::int32_t phraseColour;
    int numberLeft;
    std::int32_t numberColour;
};

constexpr int FactorListTop = 40;
constexpr int FactorRowHeight = 12;
// The room between two columns of factor rows, and between a column and a text beside it.
constexpr int FactorColumnGap = 30;

// The row "f   is a factor of   value" at y, its pieces moved right by shift.
void PrintFactorRow(std::int32_t factor, std::int32_t value, const FactorListLayout& layout,
                    int shift, int y) {
    PrintRightAligned(layout.factorRight + shift, y, Number(factor), layout.factorColour);
    Print(layout.phraseLeft + shift, y, "is a factor of", layout.phraseColour);
    Print(layout.numberLeft + shift, y, Number(value), layout.numberColour);
}

// One row per factor of value, downwards from y 40 however long the list; returns the y below it.
int DrawFactorList(std::int32_t value, const FactorListLayout& layout) {
    int y = FactorListTop;
    for (const std::int32_t factor : Factors(value)) {
        PrintFactorRow(factor, value, layout, 0, y);
        y += FactorRowHeight;
    }
    return y;
}

// The height of a row of the page's bold text, in logical units.
double RowTextHeight() {
    SetTextFont(TextSize, true);
    return CurrentSurface().textHeight() / DrawStretchY;
}

// The lowest y a row `height` tall may start at, between left and right: inside the picture and
// above every fixed text there that stands below the top of the list.
double LowestRowTop(int left, int right, double height, std::span<const FixedText> texts) {
    double bottom = CurrentSurface().scaleHeight() / DrawStretchY;
    for (const FixedText& text : texts) {
        const int textRight =
            text.x + MeasureText(text.text, TextSize, text.weight == Weight::Bold);
        if (text.y >= FactorListTop && text.x < right && textRight > left) {
            bottom = std::min<double>(bottom, text.y);
        }
    }
    return bottom - height;
}

// The factor rows of value in columns: down from y 40 while a row stays inside the picture and
// clear of the fixed texts below it, then on at the top of a further column, right of the column
// before and of whatever stands beside the list up to clearRight. A list that fits keeps to one
// column.
void DrawFactorColumns(std::int32_t value, const FactorListLayout& layout, int clearRight,
                       std::span<const FixedText> texts) {
    // The widest factor is the value itself.
    const std::int16_t valueWidth = MeasureText(Number(value), TextSize, true);
    const int left = layout.factorRight - valueWidth;
    const int right = layout.numberLeft + valueWidth;
    const double height = RowTextHeight();
    int shift = 0;
    double lowest = LowestRowTop(left, right, height, texts);
    int y = FactorListTop;
    for (const std::int32_t factor : Factors(value)) {
        if (y > lowest && y > FactorListTop) {
            shift = std::max(right + shift, clearRight) + FactorColumnGap - left;
            lowest = LowestRowTop(left + shift, right + shift, height, texts);
            y = FactorListTop;
        }
        PrintFactorRow(factor, value, layout, shift, y);
        y += FactorRowHeight;
    }
}

// "n   is a Prime Number" or "n = p × q × ...", the factorisation of a number from 2 up.
QString FactorisationLine(std::int32_t value) {
    const std::vector<std::int32_t> primes = PrimeFactors(value);
    if (primes.size() == 1) {
        return Number(value) + "   is a Prime Number";
    }
    QStringList factors;
    for (const std::int32_t prime : primes) {
        factors << Number(prime);
    }
    return Number(value) + " = " + factors.join(" " + Times + " ");
}

// The factorisation of value from the largest prime down after x 200 on row y, each prime
// followed by a multiplication sign; a white box covers the last sign and "= value" takes its
// place.
void DrawFactorProduct(std::int32_t value, int y, std::int32_t colour) {
    const std::vector<std::int32_t> primes = PrimeFactors(value);
    int x = 200;
    for (auto prime = primes.rbegin(); prime != primes.rend(); ++prime) {
        x = Print(x + 5, y, Number(*prime) + " " + Times + " ", colour);
    }
    const int coverLeft = x - 7;
    DrawLine(SolidLine, coverLeft, y - 2, False, 10, 15, White, "BF"); // 10 wide, 15 high
    Print(coverLeft, y, "= " + Number(value), colour);
}

// The quotient of two whole numbers with up to fifteen significant digits and no zero before the
// point (.714285714285714); empty when the denominator is 0.
QString DecimalQuotient(std::int16_t numerator, std::int16_t denominator) {
    if (denominator == 0) {
        return {};
    }
    return StripBlanks(ListingText(double(numerator) / double(denominator)));
}

// The distinct prime factors of value at y + 20 and its factorisation at y + 50, under their
// headings, in the given colour.
void DrawPrimeFactorBlock(std::int32_t value, int y, std::int32_t colour) {
    Print(200, y + 4, "Prime factors of " + Number(value), colour);
    int x = 200;
    for (const std::int32_t prime : DistinctPrimeFactors(value)) {
        x = Print(x + 5, y + 20, Number(prime), colour);
    }
    Print(200, y + 35, "Combination of prime factors to equal " + Number(value), colour);
    DrawFactorProduct(value, y + 50, colour);
}

// "Check." with multiple over value at (20, y), and "= quotient" beside it when the quotient is
// whole; returns whether it was (0 over 0 counts as 0).
bool DrawCheck(std::int64_t multiple, std::int32_t value, int y) {
    std::int16_t end = True;
    PrintFraction(20, ToInt16(y), TextSize, "Check.", 0, False, Number(std::int32_t(multiple)),
                  Number(value), end);
    if (value == 0 ? multiple != 0 : multiple % value != 0) {
        return false;
    }
    const std::int64_t quotient = value == 0 ? 0 : multiple / value;
    Print(end + 10, y, " = " + Number(std::int32_t(quotient)), 0);
    return true;
}

// Factors at the row y, each right-aligned to end 30 units after the one before, from x 80.
void DrawFactorRow(const std::vector<std::int32_t>& factors, int y, std::int32_t colour) {
    int right = 80;
    for (const std::int32_t factor : factors) {
        PrintRightAligned(right, y, Number(factor), colour);
        right += 30;
    }
}

constexpr FixedText RationalNumbersTexts[] = {
    {20, 245, 3, Weight::Bold, NoDecoration,
     "Rational numbers can be expressed as a vulgar fraction."},
    {20, 260, 3, Weight::Bold, NoDecoration,
     "Irrational numbers are non-ending, non-recurring decimals."},
    {20, 275, 3, Weight::Bold, NoDecoration, "(Note. recurring decimals are limited to fifteen"},
    {20, 290, 3, Weight::Bold, NoDecoration, "decimal places.)"},
    {450, 200, 8, Weight::Plain, Underlined, "Example."},
    {450, 220, 8, Weight::Plain, NoDecoration, "Numerator = 1 , Denominator = 6"},
};

constexpr FixedText FactorsTexts[] = {
    {20, 260, 4, Weight::Bold, NoDecoration, "All the numbers which divide exactly into N"},
    {20, 275, 4, Weight::Bold, NoDecoration, "without leaving a remainder or decimal part."},
    {25, 295, 8, Weight::Plain, Underlined, "Examples."},
    {95, 295, 8, Weight::Plain, NoDecoration, "Integer Numbers = 456, 123, 5"},
};

constexpr FixedText PrimeNumbersTexts[] = {
    {20, 295, 9, Weight::Bold, NoDecoration, "A number having only two factors 1 and itself."},
    {325, 210, 8, Weight::Plain, Underlined, "Example."},
    {325, 230, 8, Weight::Plain, NoDecoration, "Prime numbers 2, 3, 5, 7, 11, 13, 17, ..."},
};

constexpr FixedText PrimeFactorsTexts[] = {
    {330, 265, 12, Weight::Bold, NoDecoration,
     "A prime factor is a factor that is also a prime number."},
    {330, 280, 12, Weight::Bold, NoDecoration,
     "First find the factors and then test for those which"},
    {330, 295, 12, Weight::Bold, NoDecoration,
     "comprise only two factors, 1 and the number itself."},
    {25, 295, 8, Weight::Plain, Underlined, "Example."},
    {80, 295, 8, Weight::Plain, NoDecoration, "Integer Number = 788"},
};

constexpr FixedText LowestCommonMultipleTexts[] = {
    {20, 275, 6, Weight::Bold, NoDecoration, "The lowest common number into which"},
    {20, 290, 6, Weight::Bold, NoDecoration, "both N1 and N2 divides equally."},
    {525, 210, 8, Weight::Plain, Underlined, "Examples."},
    {525, 230, 8, Weight::Plain, NoDecoration, "N1 = 21 : N2 = 39"},
    {525, 245, 8, Weight::Plain, NoDecoration, "N1 = 34 : N2 = 45"},
};

constexpr FixedText HighestCommonFactorTexts[] = {
    {25, 300, 8, Weight::Plain, Underlined, "Example."},
    {25, 320, 8, Weight::Plain, NoDecoration, "N1 = 100 : N2 = 56"},
};

} // namespace

void NumberTypes::DrawRationalNumbers() {
    std::int16_t bold = True;
    PrintFraction(100, 25, FractionSize, "Fraction input ", 12, True, ValueText(numerator_),
                  ValueText(denominator_), bold);

    // Euclid's greatest common divisor reduces the fraction in one step, however large it is.
    const auto divisor = std::int16_t(GreatestCommonDivisor(numerator_, denominator_));
    if (divisor > 1) {
        Print(100, 50,
              "To simplify fraction, Numerator and Denominator are divided by " + Number(divisor),
              8, Weight::Plain);
        bold = True;
        PrintFraction(100, 75, FractionSize, "Expressed as a simplified fraction ", 2, False,
                      Number(numerator_ / divisor), Number(denominator_ / divisor), bold);
    }

    Print(100, 100, "Divide numerator by denominator to convert to decimal.", 8, Weight::Plain);
    Print(100, 120, "= " + DecimalQuotient(numerator_, denominator_), 8);
    const int end = Print(100, 140, "Look for recurring decimal places.", 8, Weight::Plain);
    bold = False;
    PrintFraction(ToInt16(end + 10), 140, TextSize, "e.g. 714285 in ", 8, True, "5", "7", bold);
    PrintFixedTexts(RationalNumbersTexts);
}

void NumberTypes::DrawFactorsOfN() {
    Print(150, 10, "N = " + ValueText(number_), 2);
    DrawFactorList(number_, {50, 12, 90, 9, 200, 2});

    // The numbers 2 to 20 with their prime factors, whatever N is.
    for (std::int32_t value = 2; value <= 20; ++value) {
        const bool prime = SmallestDivisor(value) == value;
        Print(390, 15 * value - 15, FactorisationLine(value), prime ? 8 : 1, Weight::Plain);
    }
    PrintFixedTexts(FactorsTexts);
}

void NumberTypes::DrawPrimeNumbers() {
    const QString valueText = ValueText(number_);
    Print(150, 10, "N = " + valueText, 1);
    const int below = DrawFactorList(number_, {80, 4, 110, 5, 210, 1});

    const auto factorCount = std::int32_t(Factors(number_).size());
    Print(220, below + 10,
          "Number " + Number(number_) + " has " + Number(factorCount) + " factors.", 12);
    Print(220, below + 30,
          valueText + (factorCount == 2 ? "   Is a Prime Number." : "   Is not a Prime Number."),
          5);
    PrintFixedTexts(PrimeNumbersTexts);
}

void NumberTypes::DrawPrimeFactors() {
    Print(150, 10, "N = " + Number(number_), 5);
    const int headingEnd = Print(250, 100, "Prime Factors", 12);
    int x = 250;
    for (const std::int32_t prime : DistinctPrimeFactors(number_)) {
        x = PrintListItem(x + 1, 120, Number(prime), 12, TextSize, Bold);
    }
    PrintFixedTexts(PrimeFactorsTexts);
    DrawFactorColumns(number_, {50, 1, 90, 2, 200, 5}, std::max(headingEnd, x), PrimeFactorsTexts);
}

void NumberTypes::DrawLowestCommonMultiple() {
    const std::int32_t first = ToInt32(first_);
    const std::int32_t second = ToInt32(second_);
    Print(110, 30, "N1 = " + ValueText(first_), 12);
    RESUME_NEXT(DrawPrimeFactorBlock(first, 10, 12));
    Print(110, 90, "N2 = " + ValueText(second_), 2);
    RESUME_NEXT(DrawPrimeFactorBlock(second, 70, 2));

    const std::int64_t multiple = LowestCommonMultiple(first, second);
    if (!DrawCheck(multiple, first, 160) || !DrawCheck(multiple, second, 200)) {
        ShowMessage("Cannot continue. Problem with relationship between the selected numbers.",
                    "Number overflow error.");
        return;
    }
    Print(200, 142, "Smallest combination which includes all above factors.", 1);
    DrawFactorProduct(std::int32_t(multiple), 160, 1);
    Print(150, 250, "Lowest Common Multiple = " + Number(std::int32_t(multiple)), 9);
    PrintFixedTexts(LowestCommonMultipleTexts);
}

void NumberTypes::DrawHighestCommonFactor() {
    const QString firstText = ValueText(first_);
    const QString secondText = ValueText(second_);
    const std::vector<std::int32_t> firstFactors = Factors(ToInt32(first_));
    const std::vector<std::int32_t> secondFactors = Factors(ToInt32(second_));

    Print(150, 10, "N1 = " + firstText, 2);
    Print(50, 60, "Factors of " + firstText, 9, Weight::Bold, Underlined);
    DrawFactorRow(firstFactors, 90, 9);
    Print(250, 10, "N2 = " + secondText, 5);
    Print(50, 120, "Factors of " + secondText, 5, Weight::Bold, Underlined);
    DrawFactorRow(secondFactors, 150, 5);

    std::vector<std::int32_t> common;
    std::set_intersection(firstFactors.begin(), firstFactors.end(), secondFactors.begin(),
                          secondFactors.end(), std::back_inserter(common));
    Print(50, 180, "Common Factors of " + firstText + " and " + secondText, 12, Weight::Bold,
          Underlined);
    DrawFactorRow(common, 210, 12);
    const std::int32_t highest = common.empty() ? 0 : common.back();
    Print(100, 250,
          "Highest Common Factor of " + firstText + " and " + secondText + " is " + Number(highest),
          1);
    PrintFixedTexts(HighestCommonFactorTexts);
}

} // namespace quorinth
