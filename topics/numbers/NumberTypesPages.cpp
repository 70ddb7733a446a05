// The page drawers of the Number Types window. Positions are logical units; every text is size 8
// unless a fraction says otherwise.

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

#include <QPoint>
#include <QRectF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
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
// The room between two columns of factor rows, and between a column and a text left of it.
constexpr int FactorColumnGap = 30;
// The room a column keeps from any other text beside it, and above and below it, so that no text
// butts against a factor or reads as a row of the list.
constexpr int ColumnRoomAcross = FactorColumnGap / 2;
constexpr int ColumnRoomUpDown = 12;
// The room a list moved to the picture's left edge keeps from it.
constexpr int PictureMargin = 10;
// The least room between a row and any other text.
constexpr double Clearance = 1;

// The row "f   is a factor of   value" at y, its pieces moved right by shift.
void PrintFactorRow(std::int32_t factor, std::int32_t value, const FactorListLayout& layout,
                    int shift, int y) {
    PrintRightAligned(layout.factorRight + shift, y, Number(factor), layout.factorColour);
    Print(layout.phraseLeft + shift, y, "is a factor of", layout.phraseColour);
    Print(layout.numberLeft + shift, y, Number(value), layout.numberColour);
}

// The height of a row of the page's text, in logical units.
double RowTextHeight() {
    SetTextFont(TextSize, true);
    return CurrentSurface().textHeight() / DrawStretchY;
}

// The box a text of the page covers, in logical units.
QRectF TextBox(int x, int y, const QString& text, Weight weight = Weight::Bold) {
    return QRectF(x, y, MeasureText(text, TextSize, weight == Weight::Bold), RowTextHeight());
}

std::vector<QRectF> TextBoxes(std::span<const FixedText> texts) {
    std::vector<QRectF> boxes;
    for (const FixedText& text : texts) {
        boxes.push_back(TextBox(text.x, text.y, text.text, text.weight));
    }
    return boxes;
}

// Prints the text as Print does and returns the box it covers.
QRectF PrintTaken(int x, int y, const QString& text, std::int32_t colour,
                  Weight weight = Weight::Bold) {
    const int end = Print(x, y, text, colour, weight);
    return QRectF(x, y, end - x, RowTextHeight());
}

// A text that follows a factor list: at x, dy below the y under the list's longest column.
struct FollowingText {
    int x;
    int dy;
    QString text;
    std::int32_t colour;
};

// The room a factor list has: the picture and the boxes of the page's other texts, in logical
// units.
struct FactorListRoom {
    QRectF picture;
    std::vector<QRectF> taken;
};

// The picture in logical units, the boxes of the given texts taken.
FactorListRoom PageRoom(std::vector<QRectF> taken) {
    const PictureBox& surface = CurrentSurface();
    return {QRectF(-DrawOffsetX, 0, surface.scaleWidth(), surface.scaleHeight() / DrawStretchY),
            std::move(taken)};
}

// Inside the picture and clear of every taken box by the room given.
bool IsClear(const QRectF& box, const FactorListRoom& room, double across = Clearance,
             double upDown = Clearance) {
    if (!room.picture.contains(box)) {
        return false;
    }
    const QRectF around = box.adjusted(-across, -upDown, across, upDown);
    return std::none_of(room.taken.begin(), room.taken.end(),
                        [&around](const QRectF& taken) { return around.intersects(taken); });
}

// How far the rows of a column reach across, unmoved: from the left of the widest factor, the
// value itself, to the end of the value.
struct RowSpan {
    double left;
    double right;
    double height;
};

RowSpan FactorRowSpan(std::int32_t value, const FactorListLayout& layout) {
    const std::int16_t valueWidth = MeasureText(Number(value), TextSize, true);
    return {double(layout.factorRight - valueWidth), double(layout.numberLeft + valueWidth),
            RowTextHeight()};
}

// One column of a factor list: its rows moved right by shift.
struct FactorColumn {
    int shift;
    int rows;
};

QRectF ColumnBox(const RowSpan& span, const FactorColumn& column) {
    return QRectF(span.left + column.shift, FactorListTop, span.right - span.left,
                  FactorRowHeight * (column.rows - 1) + span.height);
}

// A column has its own room: no other text stands near it.
bool IsColumnClear(const RowSpan& span, const FactorColumn& column, const FactorListRoom& room) {
    return IsClear(ColumnBox(span, column), room, ColumnRoomAcross, ColumnRoomUpDown);
}

QRectF FollowingBox(const FollowingText& text, int below) {
    return TextBox(text.x, below + text.dy, text.text);
}

// The least shift that puts a column of rows clear of the room with its left at from or
// further right, just right of a taken box; none when no place is clear.
std::optional<int> ClearShift(const RowSpan& span, int rows, double from,
                              const FactorListRoom& room) {
    std::vector<double> lefts{from};
    for (const QRectF& taken : room.taken) {
        if (taken.right() + FactorColumnGap > from) {
            lefts.push_back(taken.right() + FactorColumnGap);
        }
    }
    std::sort(lefts.begin(), lefts.end());
    for (const double left : lefts) {
        const auto shift = int(std::ceil(left - span.left));
        if (IsColumnClear(span, {shift, rows}, room)) {
            return shift;
        }
    }
    return std::nullopt;
}

// The columns of rowCount rows when the first column is as given and each further one holds as
// many rows as are left, up to the first's, at the least shift that is clear; the following texts
// stand below the first. None when this takes more than mostColumns columns or anything meets
// a taken box or leaves the picture.
std::optional<std::vector<FactorColumn>>
PlanFactorColumns(int rowCount, FactorColumn first, std::size_t mostColumns, const RowSpan& span,
                  std::span<const FollowingText> following, FactorListRoom room) {
    if (first.rows > 0 && !IsColumnClear(span, first, room)) {
        return std::nullopt;
    }
    const int below = FactorListTop + FactorRowHeight * first.rows;
    for (const FollowingText& text : following) {
        const QRectF box = FollowingBox(text, below);
        if (!IsClear(box, room)) {
            return std::nullopt;
        }
        room.taken.push_back(box);
    }
    std::vector<FactorColumn> columns{first};
    for (int left = rowCount - first.rows; left > 0;) {
        const int rows = std::min(left, first.rows);
        const std::optional<int> shift =
            ClearShift(span, rows, span.right + columns.back().shift + FactorColumnGap, room);
        if (!shift || columns.size() == mostColumns) {
            return std::nullopt;
        }
        columns.push_back({*shift, rows});
        left -= rows;
    }
    return columns;
}

// The columns of a factor list of rowCount rows with the following texts below the longest, the
// first column. The fewest columns that fit, as even as fit, from the list's own place, or else
// from the picture's left edge; none where nothing fits.
std::optional<std::vector<FactorColumn>> FitFactorColumns(int rowCount, const RowSpan& span,
                                                          std::span<const FollowingText> following,
                                                          const FactorListRoom& room) {
    const auto mostColumns = std::size_t((room.picture.width() + FactorColumnGap) /
                                         (span.right - span.left + FactorColumnGap));
    const auto leftmostShift = int(std::ceil(room.picture.left() + PictureMargin - span.left));
    std::vector<int> starts{0};
    if (leftmostShift < 0) {
        starts.push_back(leftmostShift);
    }
    for (const int start : starts) {
        for (std::size_t columns = 1; columns <= std::max<std::size_t>(mostColumns, 1); ++columns) {
            const int fewest = (rowCount + int(columns) - 1) / int(columns);
            for (int firstRows = fewest; firstRows <= rowCount; ++firstRows) {
                if (auto plan = PlanFactorColumns(rowCount, {start, firstRows}, columns, span,
                                                  following, room)) {
                    return plan;
                }
            }
        }
    }
    return std::nullopt;
}

// Texts of a page that give way to a long factor list: at their own place where the list fits
// around them, else moved by move.
struct GivingWay {
    std::span<const FixedText> texts;
    QPoint move;
};

std::vector<QRectF> MovedBoxes(std::span<const FixedText> texts, const QPoint& move) {
    std::vector<QRectF> boxes = TextBoxes(texts);
    for (QRectF& box : boxes) {
        box.translate(move);
    }
    return boxes;
}

// The factor rows of value, one per factor downwards from y 40, and the following texts below
// them. A list that would leave the picture or come near another of the page's texts (the taken
// boxes) goes on at the top of further columns to the right; where even that does not fit from
// the list's own place, the columns start at the picture's left edge, and where nothing fits
// around the texts that give way, those move. A list that fits keeps to one column at its own
// place.
void DrawFactorColumns(std::int32_t value, const FactorListLayout& layout,
                       const std::vector<QRectF>& taken,
                       std::span<const FollowingText> following = {},
                       const GivingWay& givingWay = {}) {
    const std::vector<std::int32_t> factors = Factors(value);
    const RowSpan span = FactorRowSpan(value, layout);
    std::vector<FactorColumn> columns{{0, int(factors.size())}};
    QPoint moved;
    const QPoint places[] = {QPoint(), givingWay.move};
    for (const QPoint& place : std::span(places, givingWay.texts.empty() ? 1 : 2)) {
        std::vector<QRectF> around = taken;
        for (const QRectF& box : MovedBoxes(givingWay.texts, place)) {
            around.push_back(box);
        }
        if (auto fitted = FitFactorColumns(int(factors.size()), span, following,
                                           PageRoom(std::move(around)))) {
            columns = *fitted;
            moved = place;
            break;
        }
    }
    auto factor = factors.begin();
    for (const FactorColumn& column : columns) {
        for (int row = 0; row < column.rows; ++row, ++factor) {
            PrintFactorRow(*factor, value, layout, column.shift,
                           FactorListTop + FactorRowHeight * row);
        }
    }
    const int below = FactorListTop + FactorRowHeight * columns.front().rows;
    for (const FollowingText& text : following) {
        Print(text.x, below + text.dy, text.text, text.colour);
    }
    for (const FixedText& text : givingWay.texts) {
        Print(text.x + moved.x(), text.y + moved.y(), text.text, text.colour, text.weight,
              text.decoration);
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

// The factorisation of value from the largest prime down after x 200 on row y, each item 5 units
// after the one before: each prime but the last followed by a multiplication sign, then
// "= value".
void DrawFactorProduct(std::int32_t value, int y, std::int32_t colour) {
    const std::vector<std::int32_t> primes = PrimeFactors(value);
    int x = 200;
    for (auto prime = primes.rbegin(); prime != primes.rend(); ++prime) {
        const bool last = std::next(prime) == primes.rend();
        x = Print(x + 5, y, Number(*prime) + (last ? QString() : " " + Times), colour);
    }
    Print(x + 5, y, "= " + Number(value), colour);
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

// "Check." with multiple over value at (20, y) and "= quotient" beside it; the multiple of 0 is
// 0, and no check divides by 0, so for 0 a line that says so.
void DrawCheck(std::int64_t multiple, std::int32_t value, int y) {
    if (value == 0) {
        Print(20, y, "Check. 0 is the only multiple of 0.", 0);
        return;
    }
    std::int16_t end = True;
    PrintFraction(20, ToInt16(y), TextSize, "Check.", 0, False, Number(std::int32_t(multiple)),
                  Number(value), end);
    Print(end + 10, y, " = " + Number(std::int32_t(multiple / value)), 0);
}

// The factors of value at the row y, each right-aligned to end 30 units after the one before,
// from x 80; for 0, which every whole number divides, a line that says so.
void DrawFactorRow(std::int32_t value, int y, std::int32_t colour) {
    if (value == 0) {
        Print(50, y, "Every whole number is a factor of 0.", colour);
        return;
    }
    int right = 80;
    for (const std::int32_t factor : Factors(value)) {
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
};

// The example of Prime Numbers, which gives way to a long factor list.
constexpr FixedText PrimeNumbersExample[] = {
    {325, 210, 8, Weight::Plain, Underlined, "Example."},
    {325, 230, 8, Weight::Plain, NoDecoration, "Prime numbers 2, 3, 5, 7, 11, 13, 17, ..."},
};
// Where the example goes when the list needs its place: down to the rows of the note, its longest
// line ending at the picture's right margin.
constexpr int GivenWayExampleTop = 275;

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
    std::vector<QRectF> taken = TextBoxes(FactorsTexts);
    taken.push_back(PrintTaken(150, 10, "N = " + ValueText(number_), 2));

    // The numbers 2 to 20 with their prime factors, whatever N is.
    for (std::int32_t value = 2; value <= 20; ++value) {
        const bool prime = SmallestDivisor(value) == value;
        taken.push_back(PrintTaken(390, 15 * value - 15, FactorisationLine(value), prime ? 8 : 1,
                                   Weight::Plain));
    }
    PrintFixedTexts(FactorsTexts);
    DrawFactorColumns(number_, {50, 12, 90, 9, 200, 2}, taken);
}

void NumberTypes::DrawPrimeNumbers() {
    const QString valueText = ValueText(number_);
    std::vector<QRectF> taken = TextBoxes(PrimeNumbersTexts);
    taken.push_back(PrintTaken(150, 10, "N = " + valueText, 1));
    PrintFixedTexts(PrimeNumbersTexts);

    const auto factorCount = std::int32_t(Factors(number_).size());
    const FollowingText countLines[] = {
        {220, 10,
         "Number " + Number(number_) + " has " + Number(factorCount) +
             (factorCount == 1 ? " factor." : " factors."),
         12},
        {220, 30,
         valueText + (factorCount == 2 ? "   Is a Prime Number." : "   Is not a Prime Number."),
         5}};
    double exampleRight = 0;
    for (const QRectF& box : TextBoxes(PrimeNumbersExample)) {
        exampleRight = std::max(exampleRight, box.right());
    }
    const QPoint toBottomRight(int(PageRoom({}).picture.right() - PictureMargin - exampleRight),
                               GivenWayExampleTop - PrimeNumbersExample[0].y);
    DrawFactorColumns(number_, {80, 4, 110, 5, 210, 1}, taken, countLines,
                      {PrimeNumbersExample, toBottomRight});
}

void NumberTypes::DrawPrimeFactors() {
    std::vector<QRectF> taken = TextBoxes(PrimeFactorsTexts);
    taken.push_back(PrintTaken(150, 10, "N = " + Number(number_), 5));
    taken.push_back(PrintTaken(250, 100, "Prime Factors", 12));
    int x = 250;
    for (const std::int32_t prime : DistinctPrimeFactors(number_)) {
        x = PrintListItem(x + 1, 120, Number(prime), 12, TextSize, Bold);
    }
    taken.push_back(QRectF(250, 120, x - 250, RowTextHeight()));
    PrintFixedTexts(PrimeFactorsTexts);
    DrawFactorColumns(number_, {50, 1, 90, 2, 200, 5}, taken);
}

void NumberTypes::DrawLowestCommonMultiple() {
    const std::int32_t first = ToInt32(first_);
    const std::int32_t second = ToInt32(second_);
    Print(110, 30, "N1 = " + ValueText(first_), 12);
    RESUME_NEXT(DrawPrimeFactorBlock(first, 10, 12));
    Print(110, 90, "N2 = " + ValueText(second_), 2);
    RESUME_NEXT(DrawPrimeFactorBlock(second, 70, 2));

    // Exact for every pair the page allows; 0 when either is 0, the one multiple of 0.
    const std::int64_t multiple = LowestCommonMultiple(first, second);
    RESUME_NEXT(DrawCheck(multiple, first, 160));
    RESUME_NEXT(DrawCheck(multiple, second, 200));
    Print(200, 142, "Smallest combination which includes all above factors.", 1);
    DrawFactorProduct(std::int32_t(multiple), 160, 1);
    Print(150, 250, "Lowest Common Multiple = " + Number(std::int32_t(multiple)), 9);
    PrintFixedTexts(LowestCommonMultipleTexts);
}

void NumberTypes::DrawHighestCommonFactor() {
    const QString firstText = ValueText(first_);
    const QString secondText = ValueText(second_);
    const std::int32_t first = ToInt32(first_);
    const std::int32_t second = ToInt32(second_);
    // The common factors are the factors of the highest; 0 and n share every factor of n, and two
    // 0s share every whole number, so no factor of theirs is the highest.
    const auto highest = std::int32_t(GreatestCommonDivisor(first, second));

    Print(150, 10, "N1 = " + firstText, 2);
    Print(50, 60, "Factors of " + firstText, 9, Weight::Bold, Underlined);
    DrawFactorRow(first, 90, 9);
    Print(250, 10, "N2 = " + secondText, 5);
    Print(50, 120, "Factors of " + secondText, 5, Weight::Bold, Underlined);
    DrawFactorRow(second, 150, 5);

    Print(50, 180, "Common Factors of " + firstText + " and " + secondText, 12, Weight::Bold,
          Underlined);
    DrawFactorRow(highest, 210, 12);
    Print(100, 250,
          "Highest Common Factor of " + firstText + " and " + secondText + " is " +
              (highest == 0 ? UndefinedResult : Number(highest)),
          1);
    PrintFixedTexts(HighestCommonFactorTexts);
}

} // namespace quorinth
