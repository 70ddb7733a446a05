// The drawers of the Binary Numbers pages: whole numbers between decimal and binary (pages 0 and
// 1), and decimal numbers with a fraction into binary, octal and hexadecimal (pages 2, 4 and 6).

#include "platform/PictureBox.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/Numeric.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/binary/BaseConversion.h"
#include "topics/binary/BinaryNumbers.h"
#include "topics/binary/HexTable.h"

#include <array>
#include <cmath>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;
constexpr int ResultSize = 10;
constexpr int HintSize = 8;

// Page 0: the rows of halving stand 35 units apart from y 20, each fraction ending at x 70.
constexpr int HalvingFirstRow = 20;
constexpr int HalvingRowStep = 35;
constexpr int FractionRight = 70;
constexpr int ArrowColour = 4;

// Page 1: eight rows of place weights, 32 units apart, their texts 30 below the row's y (so from
// y 10); the sum line from x 150.
constexpr int PlaceCount = 8;
constexpr int PlaceRowStart = -20;
constexpr int PlaceTextDrop = 30;
constexpr int PlaceRowStep = 32;
constexpr int SumLineY = 280;
constexpr int SumLineLeft = 150;
constexpr int SumColour = 12;
constexpr int White = 15;

const QString TimesSign = QString(QChar(0x00D7));

// A number as the pages write it without a formatter: " 62", "-1".
QString NumberText(double value) {
    return ListingText(float(value));
}

// Halving with the fraction dropped.
double Half(double n) {
    return std::trunc(n / 2);
}

// How many halvings take n below 1 (at least one).
int HalvingCount(double n) {
    int count = 0;
    do {
        n = Half(n);
        ++count;
    } while (n >= 1);
    return count;
}

// n over 2, ending at x 70 by its measured width.
void PrintHalvingFraction(double n, int y) {
    const QString numerator = NumberText(n).trimmed();
    const std::int16_t width = MeasureFraction(ResultSize, "", False, numerator, "2", Bold);
    std::int16_t bold = True;
    PrintFraction(ToInt16(FractionRight - width), ToInt16(y), ResultSize, "", 12, False, numerator,
                  "2", bold);
}

// The arrow from a row's quotient down to the next row's dividend.
void DrawHalvingArrow(int y) {
    RESUME_NEXT(DrawLine(SolidLine, 120, y + 20, True, 80, y + HalvingRowStep, ArrowColour, ""));
    RESUME_NEXT(DrawWedge(80, y + HalvingRowStep, 1, ArrowColour, 8));
}

// Pages 2, 4 and 6: the working rows and lines in size 8.
constexpr int RowSize = 8;
const QString DivisionSign = QString(QChar(0x00F7));

// The decimal text parted at its point: the integer text and the fraction text with its point
// (empty when the text has none). A text in exponent form, which the rounded text of a value
// below 0.0001 takes ("1.5E-05"), is all integer text: its point parts no whole number from a
// fraction.
struct DecimalParts {
    QString integerText;
    QString fractionText;
};

DecimalParts SplitDecimal(const QString& decimalText) {
    if (decimalText.contains(u'E')) {
        return {decimalText, {}};
    }
    const PointSplit split = SplitAtPoint(decimalText);
    return {split.integerPart, split.hasPoint ? u'.' + split.fractionPart : QString()};
}

QString BitText(int bit) {
    return bit == 0 ? QStringLiteral("0") : QStringLiteral("1");
}

// The digit table at the right of the octal and hexadecimal pages: the decimal value, the digit
// and its bits of the first entries of the hexadecimal table, under three headings.
struct DigitTable {
    int entries;
    std::array<QString, 3> headings;
    std::array<int, 3> headingX;
    std::array<std::int32_t, 3> colours; // of the heading and the column below it
    int decimalRight;
    int digitRight;
    int bitsX;        // the bits' left edge, or their right edge when in Arial
    bool bitsInArial; // right-aligned in Arial rather than left-aligned
};

// What the decimal to octal and decimal to hexadecimal pages differ in; the method is one.
struct GroupedPage {
    int groupSize;
    DigitTable table;
    QString integerGroupsLabel;
    QString integerDigitsLabel;
    QString fractionBitsLabel;
    QString fractionGroupsLabel;
    bool fractionGroupsKeepBlank; // the fraction groups keep the blank in front of their first
    QString fractionDigitsLabel;
    std::int32_t fractionDigitsColour;
    QString stringLabel;
    std::int32_t stringColour;
    QString resultLabel;
    std::int32_t resultColour;
};

const GroupedPage OctalPage{
    .groupSize = 3,
    .table = {.entries = 8,
              .headings = {"Dec.", "Octal.", "Binary."},
              .headingX = {400, 430, 480},
              .colours = {9, 1, 6},
              .decimalRight = 415,
              .digitRight = 445,
              .bitsX = 480,
              .bitsInArial = false},
    .integerGroupsLabel = "Integer Oct Groups = ",
    .integerDigitsLabel = "Octal (Integer part) = ",
    .fractionBitsLabel = "Fractional Binary = ",
    .fractionGroupsLabel = "Fractional Oct Groups = ",
    .fractionGroupsKeepBlank = true,
    .fractionDigitsLabel = "Octal (fractional part) = 0.",
    .fractionDigitsColour = 2,
    .stringLabel = "Octal string = ",
    .stringColour = 12,
    .resultLabel = "Octal Equivalent = ",
    .resultColour = 8,
};

const GroupedPage HexadecimalPage{
    .groupSize = 4,
    .table = {.entries = 16,
              .headings = {"Dec.", "Hex.", "Binary."},
              .headingX = {445, 475, 510},
              .colours = {9, 12, 8},
              .decimalRight = 460,
              .digitRight = 490,
              .bitsX = 540,
              .bitsInArial = true},
    .integerGroupsLabel = "Integer Hex Groups = ",
    .integerDigitsLabel = "Hexadecimal (Integer part) = ",
    .fractionBitsLabel = "Fractional Binary = 0.",
    .fractionGroupsLabel = "Fractional Hex Groups = 0.",
    .fractionGroupsKeepBlank = false,
    .fractionDigitsLabel = "Hexadecimal (fractonal part) = 0.",
    .fractionDigitsColour = 8,
    .stringLabel = "Hexadecimal string = ",
    .stringColour = 8,
    .resultLabel = "Hexadecimal Equivalent = ",
    .resultColour = 2,
};

void PrintTableBits(const DigitTable& table, int y, const QString& bits) {
    std::int16_t bold = False;
    if (table.bitsInArial) {
        PrintRightArial(ToInt16(table.bitsX), ToInt16(y), bits, table.colours[2], RowSize, bold);
    } else {
        PrintTextOverbar(ToInt16(table.bitsX), ToInt16(y), bits, table.colours[2], RowSize, bold,
                         NoDecoration);
    }
}

void DrawDigitTable(const DigitTable& table, int bitCount) {
    constexpr int HeadingY = 20;
    constexpr int FirstRow = 40;
    constexpr int RowStep = 10;
    for (std::size_t column = 0; column < table.headings.size(); ++column) {
        RESUME_NEXT(PrintTextWidth(table.headingX[column], HeadingY, table.headings[column],
                                   table.colours[column], RowSize, NotBold));
    }
    for (int value = 0; value < table.entries; ++value) {
        const int y = FirstRow + RowStep * value;
        const QString& entry = HexTable()[value];
        RESUME_NEXT(PrintRightWidth(table.decimalRight, y, NumberText(value), table.colours[0],
                                    RowSize, NotBold));
        RESUME_NEXT(PrintRightWidth(table.digitRight, y, entry.left(1), table.colours[1], RowSize,
                                    NotBold));
        RESUME_NEXT(PrintTableBits(table, y, entry.right(bitCount)));
    }
}

// Page 2's rows of division by 2, from y 52 one every 12 units; the last row's y and the end of
// its remainder text.
struct RowsEnd {
    int y;
    int right;
};

RowsEnd DrawHalvingRows(const std::vector<Halving>& halvings) {
    constexpr int RemainderX = 195;
    RowsEnd end{40, RemainderX};
    for (const Halving& row : halvings) {
        end.y += 12;
        RESUME_NEXT(
            PrintRightWidth(95, end.y, NumberText(row.dividend).trimmed(), 2, RowSize, Bold));
        RESUME_NEXT(PrintTextWidth(105, end.y, DivisionSign + " 2 = ", 12, RowSize, Bold));
        RESUME_NEXT(PrintRightWidth(160, end.y, NumberText(row.quotient), 6, RowSize, Bold));
        RESUME_NEXT(end.right = RemainderX + PrintTextWidth(RemainderX, end.y,
                                                            " Remainder " + BitText(row.bit), 1,
                                                            RowSize, Bold));
    }
    return end;
}

// Page 2's rows of doubling, 32 units below the last integer row, a row begun only while the one
// before stood above y 260; the bits, the y of the last row begun and the end of the last "Binary"
// text.
struct DoublingRows {
    QString bits;
    RowsEnd end;
};

DoublingRows DrawDoublingRows(float f, int integerRowsY) {
    constexpr int BinaryX = 220;
    constexpr int LastRowAbove = 260;
    DoublingRows rows{{}, {integerRowsY + 20, BinaryX}};
    do {
        rows.end.y += 12;
        const std::optional<Doubling> row = NextDoubling(f);
        if (!row) {
            break; // the fraction is exhausted: this row stays empty
        }
        const int y = rows.end.y;
        RESUME_NEXT(PrintRightWidth(95, y, TwoDecimalText(row->fraction), 2, RowSize, Bold));
        RESUME_NEXT(PrintTextWidth(105, y, " " + TimesSign + " 2 = ", 12, RowSize, Bold));
        RESUME_NEXT(PrintTextWidth(145, y, TwoDecimalText(row->doubled), 6, RowSize, Bold));
        RESUME_NEXT(rows.end.right =
                        BinaryX + PrintTextWidth(BinaryX, y, "Binary " + BitText(row->bit), 4,
                                                 RowSize, Bold));
        rows.bits += BitText(row->bit);
    } while (rows.end.y < LastRowAbove);
    return rows;
}

// The note beside a list of rows: a label and its bits on the row above the last, and how to read
// them on the last.
void DrawRowsNote(const RowsEnd& end, const QString& label, const QString& bits,
                  const QString& reading) {
    const int x = end.right + 10;
    SkipFailure([&] {
        const int width = PrintTextWidth(x, end.y - 12, label, 0, RowSize, NotBold);
        PrintTextWidth(x + width + 10, end.y - 12, bits, 0, RowSize, NotBold);
    });
    RESUME_NEXT(PrintTextWidth(x, end.y, reading, 0, RowSize, NotBold));
}

// Pages 4 and 6: the binary digits in lines, grouped and read in the page's digit table.
void DrawGroupedConversion(const GroupedPage& page, float decimalValue) {
    DrawDigitTable(page.table, page.groupSize);
    const QString decimalText = FormatDecimal(decimalValue, False);
    RESUME_NEXT(PrintTextWidth(20, 30, "Decimal Number = " + decimalText, 9, ResultSize, Bold));
    const DecimalParts parts = SplitDecimal(decimalText);

    QString integerBits;
    RESUME_NEXT(integerBits = HalvingBits(Halvings(ToSingle(LeadingNumber(parts.integerText)))));
    RESUME_NEXT(PrintTextWidth(20, 60, "Integer Binary = " + integerBits, 6, RowSize, Bold));
    const BitGroups integer = GroupBits(integerBits, page.groupSize, ZeroFill::InFront);
    RESUME_NEXT(PrintTextWidth(20, 80, page.integerGroupsLabel + integer.groups, 4, RowSize, Bold));
    RESUME_NEXT(
        PrintTextWidth(20, 100, page.integerDigitsLabel + integer.digits, 1, RowSize, Bold));
    RESUME_NEXT(PrintTextWidth(50, 230, page.resultLabel + integer.digits, page.resultColour,
                               ResultSize, Bold));
    if (parts.fractionText.isEmpty()) {
        return;
    }

    // The bits until the fraction is exhausted, three for each character of the fraction text.
    QString fractionBits;
    RESUME_NEXT(fractionBits = FractionBits(ToSingle(LeadingNumber(parts.fractionText)),
                                            3 * parts.fractionText.size()));
    RESUME_NEXT(PrintTextWidth(20, 120, page.fractionBitsLabel + fractionBits, 5, RowSize, Bold));
    const BitGroups fraction = GroupBits(fractionBits, page.groupSize, ZeroFill::Appended);
    const QString fractionGroups =
        page.fractionGroupsKeepBlank ? fraction.groups : fraction.groups.mid(1);
    RESUME_NEXT(
        PrintTextWidth(20, 140, page.fractionGroupsLabel + fractionGroups, 0, RowSize, Bold));
    RESUME_NEXT(PrintTextWidth(20, 160, page.fractionDigitsLabel + fraction.digits,
                               page.fractionDigitsColour, RowSize, Bold));
    RESUME_NEXT(PrintTextWidth(20, 180, page.stringLabel + integer.groups + "." + fractionGroups,
                               page.stringColour, RowSize, Bold));
    // Over the integer-only result, which it extends.
    RESUME_NEXT(PrintTextWidth(50, 230, page.resultLabel + integer.digits + "." + fraction.digits,
                               page.resultColour, ResultSize, Bold));
}

} // namespace

void BinaryNumbers::SimpleDecBinsub() {
    const QString decimalText = FormatDecimal(IntegerValue, True);
    RESUME_NEXT(PrintTextWidth(320, 35, "Decimal Number = " + decimalText, 1, ResultSize, Bold));

    double n = LeadingNumber(decimalText);
    const int rows = HalvingCount(n);
    QString binary;
    int y = HalvingFirstRow - HalvingRowStep;
    int drawn = 0;
    do {
        y += HalvingRowStep;
        const double remainder = std::fmod(RoundHalfEven(n), 2);
        RESUME_NEXT(PrintHalvingFraction(n, y));
        RESUME_NEXT(PrintTextWidth(90, y, " = ", 12, ResultSize, Bold));
        RESUME_NEXT(PrintRightWidth(145, y, NumberText(Half(n)), ArrowColour, ResultSize, Bold));
        RESUME_NEXT(
            PrintTextWidth(160, y, " Remainder " + NumberText(remainder), 2, ResultSize, Bold));
        binary.prepend(remainder == 0 ? u'0' : u'1');
        n = Half(n);
        if (++drawn < rows) {
            DrawHalvingArrow(y);
        }
    } while (n >= 1);

    RESUME_NEXT(PrintTextWidth(300, 65, "Divide decimal No. by 2 and note remainder.", 8, HintSize,
                               NotBold));
    RESUME_NEXT(PrintTextWidth(300, 80, "Read binary equivalent from bottom to top.", 8, HintSize,
                               NotBold));
    RESUME_NEXT(PrintTextWidth(250, 295, "Binary Equivalent = " + binary.rightJustified(8, u'0'), 9,
                               ResultSize, Bold));
}

void BinaryNumbers::SimpleBinDecsub() {
    QString binary;
    RESUME_NEXT(binary = FormatBinary(ToInt32(LeadingNumber(BinaryValue))));
    RESUME_NEXT(PrintTextWidth(250, 50, "Binary Number = " + binary, 4, ResultSize, Bold));

    std::int16_t sum = 0;
    int y = PlaceRowStart;
    int x = SumLineLeft;
    for (int place = 0; place < PlaceCount && place < binary.size(); ++place) {
        const QString digit = binary.mid(binary.size() - 1 - place, 1);
        const int weight = 1 << place;
        const int product = weight * digit[0].digitValue();
        const int row = y + PlaceTextDrop;
        RESUME_NEXT(PrintTextWidth(50, row, digit, 9, ResultSize, Bold));
        RESUME_NEXT(PrintTextWidth(100, row, digit + " " + TimesSign, 0, ResultSize, Bold));
        RESUME_NEXT(PrintRightWidth(190, row, NumberText(weight) + "   = ", 0, ResultSize, Bold));
        RESUME_NEXT(PrintRightWidth(220, row, NumberText(product), SumColour, ResultSize, Bold));
        SkipFailure([&] {
            x += PrintTextWidth(x, SumLineY, NumberText(product) + " + ", SumColour, ResultSize,
                                Bold) +
                 5;
        });
        RESUME_NEXT(sum = ToInt16(sum + product));
        y += PlaceRowStep;
    }

    RESUME_NEXT(PrintTextWidth(10, 15, "LSB", 1, HintSize, Bold));
    RESUME_NEXT(PrintTextWidth(10, y, "MSB", 1, HintSize, Bold));
    RESUME_NEXT(PrintTextWidth(x - 14, SumLineY, "+", White, ResultSize, Bold));
    RESUME_NEXT(
        PrintTextWidth(x - 10, SumLineY, "= " + NumberText(sum), SumColour, ResultSize, Bold));
    RESUME_NEXT(
        PrintTextWidth(200, 300, "Decimal Equivalent = " + NumberText(sum), 1, ResultSize, Bold));
}

void BinaryNumbers::DecBinsub() {
    const QString decimalText = FormatDecimal(DecimalValue, True);
    RESUME_NEXT(PrintTextWidth(340, 5, "rounded to two decimal places", 8, HintSize, NotBold));
    RESUME_NEXT(PrintTextWidth(250, 20, "Decimal Number = " + decimalText, 9, ResultSize, Bold));
    const DecimalParts parts = SplitDecimal(decimalText);

    std::vector<Halving> halvings;
    RESUME_NEXT(halvings = Halvings(ToSingle(LeadingNumber(parts.integerText))));
    const RowsEnd integerRows = DrawHalvingRows(halvings);
    const QString integerBits = HalvingBits(halvings);
    DrawRowsNote(integerRows, "Integer part = ", integerBits, "(Read bottom to top)");

    constexpr int ResultX = 200;
    constexpr int ResultY = 295;
    int resultEnd = ResultX;
    RESUME_NEXT(resultEnd =
                    ResultX + PrintTextWidth(ResultX, ResultY, "Binary Equivalent = " + integerBits,
                                             1, ResultSize, Bold));
    if (parts.fractionText.isEmpty()) {
        return;
    }

    float f = 0;
    RESUME_NEXT(f = ToSingle(LeadingNumber(parts.fractionText)));
    const DoublingRows fractionRows = DrawDoublingRows(f, integerRows.y);
    DrawRowsNote(fractionRows.end, "Fractional Part = ", "0." + fractionRows.bits,
                 "(Read top to bottom)");
    RESUME_NEXT(
        PrintTextWidth(resultEnd + 5, ResultY, "." + fractionRows.bits, 4, ResultSize, Bold));
}

void BinaryNumbers::DecOctsub() {
    DrawGroupedConversion(OctalPage, DecimalValue);
}

void BinaryNumbers::DecHexsub() {
    DrawGroupedConversion(HexadecimalPage, DecimalValue);
}

} // namespace quorinth
