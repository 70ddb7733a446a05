// The drawers of the Binary Numbers pages: whole numbers between decimal and binary (pages 0 and
// 1), decimal numbers with a fraction into binary, octal and hexadecimal (pages 2, 4 and 6), and
// binary, octal and hexadecimal numbers with a fraction into decimal (pages 3, 5 and 7).

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/WindowSizing.h"
#include "topics/binary/BaseConversion.h"
#include "topics/binary/BinaryNumbers.h"
#include "topics/binary/HexTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace quorinth {

namespace {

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

// A number as the pages write it without a formatter: " 62", "-1".
QString NumberText(double value) {
    return ListingText(float(value));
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

// Pages 2 to 7: their rows and lines in size 8.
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

// The heading of the decimal to binary page, true to the places its decimal text is worked to:
// two, as FormatValue writes a value, or the more that a value under 0.1 keeps for its three
// figures (0.0777 is worked to four).
QString RoundingHeading(const DecimalParts& parts) {
    constexpr int FewestPlaces = 2;
    const int places = std::max(FewestPlaces, int(parts.fractionText.size()) - 1);
    return PlacesHeading("rounded", places, "decimal");
}

QString BitText(int bit) {
    return bit == 0 ? QStringLiteral("0") : QStringLiteral("1");
}

// A table of digits at the right of a page: the decimal value, the digit and, on the decimal to
// octal and hexadecimal pages, its bits, of the first entries of the hexadecimal table, under
// their headings; the rows one every 10 units from 20 units below the headings.
enum class BitsColumn { None, LeftAligned, RightAlignedInArial };
struct DigitTable {
    int entries;
    int headingY;
    std::vector<QString> headings;
    std::vector<int> headingX;
    std::vector<std::int32_t> colours; // of each heading and the column below it
    int decimalRight;
    int digitRight;
    BitsColumn bits = BitsColumn::None;
    int bitsX = 0; // the bits' left edge, or their right edge when right-aligned
};

// The fraction digits the decimal to octal and hexadecimal pages give: as many as three bits for
// each character of the fraction text (its point included) fill, so .479 gives four octal or
// three hexadecimal digits.
qsizetype FractionDigitCount(const QString& fractionText, int groupSize) {
    return (3 * fractionText.size() + groupSize - 1) / groupSize;
}

// The bits of those digits, fewer where the fraction ends sooner, and whether it goes on past
// them. Each group is four or three bits of the decimal fraction itself: filling a group with
// zeros, or reading bits past a single's precision, would make its digit up (0.9 is 0.E6 to two
// hexadecimal digits, not 0.E4; 0.12345678 is 0.077153350 in octal, not 0.077153351).
struct CutBits {
    QString bits;
    bool cut = false;
};

CutBits GroupedFractionBits(const QString& fractionText, int groupSize) {
    const qsizetype count = groupSize * FractionDigitCount(fractionText, groupSize);
    const QString bits = DecimalFractionBits(fractionText.mid(1), count + 1);
    return {bits.left(count), bits.size() > count};
}

// A fraction cut short of its end says so, as Sign and Magnitude does: "cut to four octal places".
QString CutWords(qsizetype places, const QString& kind) {
    return PlacesHeading("cut", int(places), kind);
}

// The heading at the page's head that says how far the page takes the places of its number: from
// x 340, or as far left of it as its texts need to end inside the picture. The cut words, where
// there are any, go on from the rounding: "rounded to two decimal places, cut to twelve binary
// places".
void PrintPlacesHeading(const QString& rounding, const QString& cut) {
    constexpr int HeadingX = 340;
    constexpr int PictureRight = LogicalPictureWidth - 60; // the pages draw 60 units right
    const QString cutText = rounding.isEmpty() || cut.isEmpty() ? cut : ", " + cut;
    SkipFailure([&] {
        const int width = MeasureText(rounding, HintSize, NotBold) +
                          (cutText.isEmpty() ? 0 : MeasureText(cutText, HintSize, NotBold));
        int x = std::min(HeadingX, PictureRight - width);
        if (!rounding.isEmpty()) {
            x += PrintTextWidth(x, 5, rounding, 8, HintSize, NotBold);
        }
        if (!cutText.isEmpty()) {
            PrintTextWidth(x, 5, cutText, 8, HintSize, NotBold);
        }
    });
}

// What the decimal to octal and decimal to hexadecimal pages differ in; the method is one.
struct GroupedPage {
    int groupSize;
    QString digitKind; // "octal"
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
    .digitKind = "octal",
    .table = {.entries = 8,
              .headingY = 20,
              .headings = {"Dec.", "Octal.", "Binary."},
              .headingX = {400, 430, 480},
              .colours = {9, 1, 6},
              .decimalRight = 415,
              .digitRight = 445,
              .bits = BitsColumn::LeftAligned,
              .bitsX = 480},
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
    .digitKind = "hexadecimal",
    .table = {.entries = 16,
              .headingY = 20,
              .headings = {"Dec.", "Hex.", "Binary."},
              .headingX = {445, 475, 510},
              .colours = {9, 12, 8},
              .decimalRight = 460,
              .digitRight = 490,
              .bits = BitsColumn::RightAlignedInArial,
              .bitsX = 540},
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
    if (table.bits == BitsColumn::RightAlignedInArial) {
        PrintRightArial(ToInt16(table.bitsX), ToInt16(y), bits, table.colours[2], RowSize, bold);
    } else {
        PrintTextOverbar(ToInt16(table.bitsX), ToInt16(y), bits, table.colours[2], RowSize, bold,
                         NoDecoration);
    }
}

void DrawDigitTable(const DigitTable& table, int bitCount) {
    constexpr int FirstRowDrop = 20;
    constexpr int RowStep = 10;
    for (std::size_t column = 0; column < table.headings.size(); ++column) {
        RESUME_NEXT(PrintTextWidth(table.headingX[column], table.headingY, table.headings[column],
                                   table.colours[column], RowSize, NotBold));
    }
    for (int value = 0; value < table.entries; ++value) {
        const int y = table.headingY + FirstRowDrop + RowStep * value;
        const QString& entry = HexTable()[value];
        RESUME_NEXT(PrintRightWidth(table.decimalRight, y, NumberText(value), table.colours[0],
                                    RowSize, NotBold));
        RESUME_NEXT(PrintRightWidth(table.digitRight, y, entry.left(1), table.colours[1], RowSize,
                                    NotBold));
        if (table.bits != BitsColumn::None) {
            RESUME_NEXT(PrintTableBits(table, y, entry.right(bitCount)));
        }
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

// The rows of doubling page 2 has room for below the last integer row: a row is begun while the
// one before stood above y 260.
int DoublingRowCount(int integerRowsY) {
    constexpr int LastRowAbove = 260;
    int count = 0;
    for (int y = integerRowsY + 20; y < LastRowAbove; y += 12) {
        ++count;
    }
    return count;
}

// The rows double the decimal fraction whose digits follow the point ("48" for .48) exactly, in
// whole hundredths or thousandths, and write each value with those places: doubling adds no
// decimal, so "0.013 × 2 = 0.026" is true as shown.
DoublingRows DrawDoublingRows(const QString& fractionDigits, int integerRowsY) {
    constexpr int BinaryX = 220;
    const int places = int(fractionDigits.size());
    const std::int64_t whole = std::int64_t(std::llround(std::pow(10.0, places)));
    const auto text = [&](std::int64_t parts) {
        return DecimalText(double(parts) / double(whole), places, places);
    };
    std::int64_t fraction = fractionDigits.toLongLong();
    DoublingRows rows{{}, {integerRowsY + 20, BinaryX}};
    for (int row = DoublingRowCount(integerRowsY); row > 0; --row) {
        rows.end.y += 12;
        fraction %= whole;
        const std::int64_t doubled = 2 * fraction;
        if (doubled == 0) {
            break; // the fraction is exhausted: this row stays empty
        }
        const int bit = doubled >= whole ? 1 : 0;
        const int y = rows.end.y;
        RESUME_NEXT(PrintRightWidth(95, y, text(fraction), 2, RowSize, Bold));
        RESUME_NEXT(PrintTextWidth(105, y, " " + Times + " 2 = ", 12, RowSize, Bold));
        RESUME_NEXT(PrintTextWidth(145, y, text(doubled), 6, RowSize, Bold));
        RESUME_NEXT(rows.end.right = BinaryX + PrintTextWidth(BinaryX, y, "Binary " + BitText(bit),
                                                              4, RowSize, Bold));
        rows.bits += BitText(bit);
        fraction = doubled;
    }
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

    const CutBits fractionBits = GroupedFractionBits(parts.fractionText, page.groupSize);
    if (fractionBits.cut) {
        PrintPlacesHeading(
            {}, CutWords(FractionDigitCount(parts.fractionText, page.groupSize), page.digitKind));
    }
    RESUME_NEXT(
        PrintTextWidth(20, 120, page.fractionBitsLabel + fractionBits.bits, 5, RowSize, Bold));
    const BitGroups fraction = GroupBits(fractionBits.bits, page.groupSize, ZeroFill::Appended);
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

// Pages 3, 5 and 7: a binary, octal or hexadecimal number into decimal by place weighting.

// The longest value text worked; the hexadecimal page works three fraction digits at most.
constexpr qsizetype LongestValueText = 15;
constexpr qsizetype HexadecimalFractionDigits = 3;

// A place weight, a weighted digit or a sum of them, in plain figures with every figure it has:
// a power of 2, 8 or 16 and a sum of their multiples is a binary fraction, which a double holds
// exactly and whose decimal ends (8 to the power -6 is 0.000003814697265625). Never in exponent
// form, and never cut: the figures of a column add up to the sum written under it. "0.5", "0".
QString ExactPlainText(double value) {
    char buffer[400];
    const auto written =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed,
                      std::numeric_limits<double>::digits);
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return value < 0 ? u'-' + text : text;
}

// The same as a number text: a blank before a value that is not negative and no zero before the
// point (" .5", " 13", "-.25").
QString ExactListingText(double value) {
    QString text = ExactPlainText(value);
    const bool negative = text.startsWith(u'-');
    if (negative) {
        text.remove(0, 1);
    }
    if (text.startsWith(QStringLiteral("0."))) {
        text.remove(0, 1);
    }
    return (negative ? u'-' : u' ') + text;
}

QString WithoutLeadingBlank(const QString& text) {
    return text.startsWith(u' ') ? text.mid(1) : text;
}

// A y that moves with the number of characters of a part and with a character's place in it.
struct Rows {
    int constant;
    int perCharacter;
    int perPlace;
    int at(qsizetype characters, qsizetype place) const {
        return constant + perCharacter * int(characters) + perPlace * int(place);
    }
};

// The binary page's fraction rows count a "1" and nothing else; the octal page's the digits 0 to 7.
int BinaryFractionDigit(QChar c) {
    return c == u'1' ? 1 : 0;
}
int OctalFractionDigit(QChar c) {
    return c <= u'7' ? DigitValue(c) : 0;
}

// The texts of the working. A place weight is written whole (32768, 262144) or as the fraction
// it is, with every figure (.5, .015625, .001953125), so that each product follows from its
// weight; the products too, so that their column adds up to the fractional part written under it.
QString ShortWeightText(double weight) {
    return WithoutLeadingBlank(ExactListingText(weight));
}
QString BinaryProductText(double product) {
    return ExactListingText(product);
}
QString OctalProductText(double product) {
    return WithoutLeadingBlank(ExactListingText(product));
}
QString HexadecimalProductText(double product) {
    return ExactListingText(product);
}
QString OctalFractionProductText(double product) {
    return ExactPlainText(product);
}

} // namespace

// What the binary, octal and hexadecimal to decimal pages differ in; the steps are one.
struct PlaceValuePage {
    int base;
    QString baseText;
    int workingHeight; // Calcbox's height in pixels
    // The hexadecimal page's own: its note and digit table, its number and result lines in
    // pieces, its fraction worked to three digits.
    bool hexadecimal;
    QString numberLabel;
    int (*digit)(QChar);         // the integer rows and every product of the working
    int (*fractionDigit)(QChar); // the fraction rows and products

    // The picture. Integer rows by (characters, place r from 0), fraction rows by (integer
    // characters, place k from 1), the sums by (characters of their part, 0).
    Rows integerRowY;
    int integerWeightedX;
    bool integerWeightedRightAligned;
    int addedX;
    Rows integerAddedY;
    Rows pointY;
    bool pointBold;
    Rows fractionRowY;
    int fractionWeightedX;
    std::int32_t fractionColour;
    Rows fractionAddedY; // by (integer characters, fraction characters)

    // The working.
    QString weightingHeading;
    QString inputHeading;
    QString weightedHeading;
    int integerColumnWidth;
    int fractionColumnWidth;
    QString (*placeWeightText)(double);
    QString (*integerProductText)(double);
    QString (*fractionProductText)(double);
    int productStep;     // how much lower each further product stands
    int exponentX;       // a fraction column's exponent, from the column's left edge
    int fractionalLineY; // "Integer part" 20 units lower, "Decimal" 40
};

namespace {

const PlaceValuePage BinaryPlaces{
    .base = 2,
    .baseText = "2",
    .workingHeight = 247,
    .hexadecimal = false,
    .numberLabel = "Binary Number = ",
    .digit = DigitValue,
    .fractionDigit = BinaryFractionDigit,
    .integerRowY = {42, 0, 12},
    .integerWeightedX = 100,
    .integerWeightedRightAligned = false,
    .addedX = 100,
    .integerAddedY = {45, 12, 0},
    .pointY = {54, 12, 0},
    .pointBold = Bold,
    .fractionRowY = {66, 12, 12},
    .fractionWeightedX = 100,
    .fractionColour = 5,
    .fractionAddedY = {81, 12, 12},
    .weightingHeading = "Binary position Weighting = 2",
    .inputHeading = "Binary input",
    .weightedHeading = "Weighted Binary Nos.",
    .integerColumnWidth = 35,
    .fractionColumnWidth = 50,
    .placeWeightText = ExactListingText,
    .integerProductText = BinaryProductText,
    .fractionProductText = BinaryProductText,
    .productStep = 0,
    .exponentX = 10,
    .fractionalLineY = 180,
};

const PlaceValuePage OctalPlaces{
    .base = 8,
    .baseText = "8",
    .workingHeight = 247,
    .hexadecimal = false,
    .numberLabel = "Octal Number = ",
    .digit = DigitValue,
    .fractionDigit = OctalFractionDigit,
    .integerRowY = {94, 0, -12},
    .integerWeightedX = 120,
    .integerWeightedRightAligned = true,
    .addedX = 140,
    .integerAddedY = {107, 0, 0},
    .pointY = {107, 0, 0},
    .pointBold = Bold,
    .fractionRowY = {114, -1, 12},
    .fractionWeightedX = 100,
    .fractionColour = 5,
    .fractionAddedY = {128, -1, 12},
    .weightingHeading = "Octal position Weighting = 8",
    .inputHeading = "Octal input",
    .weightedHeading = "Weighted Octal Nos.",
    .integerColumnWidth = 50,
    .fractionColumnWidth = 55,
    .placeWeightText = ShortWeightText,
    .integerProductText = OctalProductText,
    .fractionProductText = OctalFractionProductText,
    .productStep = 0,
    .exponentX = 10,
    .fractionalLineY = 180,
};

const PlaceValuePage HexadecimalPlaces{
    .base = 16,
    .baseText = "16",
    .workingHeight = 300,
    .hexadecimal = true,
    .numberLabel = "Hexadecimal Number = ",
    .digit = HexDigitValue,
    .fractionDigit = HexDigitValue,
    .integerRowY = {40, 12, -12},
    .integerWeightedX = 160,
    .integerWeightedRightAligned = true,
    .addedX = 210,
    .integerAddedY = {50, 12, 0},
    .pointY = {55, 12, 0},
    .pointBold = NotBold,
    .fractionRowY = {62, 12, 12},
    .fractionWeightedX = 115,
    .fractionColour = 2,
    .fractionAddedY = {72, 12, 12},
    .weightingHeading = "Hexadecimal position Weighting = 16",
    .inputHeading = "Hexadecimal input",
    .weightedHeading = "Weighted Hexadecimal Nos.",
    .integerColumnWidth = 50,
    .fractionColumnWidth = 55,
    .placeWeightText = ShortWeightText,
    .integerProductText = HexadecimalProductText,
    .fractionProductText = HexadecimalProductText,
    .productStep = 10,
    .exponentX = 17,
    .fractionalLineY = 220,
};

// The hexadecimal page's sixteen digits and their decimal values.
const DigitTable HexadecimalDigits{
    .entries = 16,
    .headingY = 120,
    .headings = {"Dec.", "Hex."},
    .headingX = {480, 520},
    .colours = {9, 12},
    .decimalRight = 495,
    .digitRight = 535,
};

// What the picture worked out, for the working to show again.
struct PlacesWorked {
    PointSplit parts;
    QString integerText;
    QString fractionText; // in plain figures; empty when the fraction sum is 0
};

void DrawNumberLine(const PlaceValuePage& page, const QString& valueText, const PointSplit& parts) {
    if (!page.hexadecimal) {
        RESUME_NEXT(PrintTextWidth(250, 50, page.numberLabel + valueText, 6, ResultSize, Bold));
        return;
    }
    // The point is drawn also when the value has none.
    SkipFailure([&] {
        int x = 250 + PrintTextWidth(250, 30, page.numberLabel, 6, ResultSize, Bold) + 10;
        x += PrintTextWidth(x, 30, parts.integerPart, 9, ResultSize, Bold);
        PrintTextWidth(x, 30, "." + parts.fractionPart, 2, ResultSize, Bold);
    });
}

// The result line; the place where the fraction text continues it.
struct ResultEnd {
    int x;
    int y;
};

ResultEnd DrawResultLine(const PlaceValuePage& page, const QString& integerText) {
    const QString label = "Decimal Equivalent = ";
    if (!page.hexadecimal) {
        ResultEnd end{200, 280};
        RESUME_NEXT(end.x +=
                    PrintTextWidth(end.x, end.y, label + integerText, 4, ResultSize, Bold));
        return end;
    }
    ResultEnd end{100, 200};
    SkipFailure([&] {
        const int x = end.x + PrintTextWidth(end.x, end.y, label, 8, ResultSize, Bold) + 10;
        end.x = x + PrintTextWidth(x, end.y, integerText, 4, ResultSize, Bold);
    });
    return end;
}

void PrintWeighted(int x, int y, const QString& text, std::int32_t colour, bool rightAligned) {
    if (rightAligned) {
        PrintRightWidth(x, y, text, colour, RowSize, Bold);
    } else {
        PrintTextWidth(x, y, text, colour, RowSize, Bold);
    }
}

PlacesWorked DrawPlacesPicture(const PlaceValuePage& page, const QString& valueText) {
    if (page.hexadecimal) {
        RESUME_NEXT(PrintTextWidth(100, 295,
                                   "Note. Very large or very small numbers will be truncated.", 0,
                                   RowSize, NotBold));
        DrawDigitTable(HexadecimalDigits, 0);
    }
    PlacesWorked worked{SplitAtPoint(valueText), {}, {}};
    PointSplit& parts = worked.parts;
    if (page.hexadecimal) {
        parts.fractionPart = parts.fractionPart.left(HexadecimalFractionDigits);
    }
    DrawNumberLine(page, valueText, parts);

    // The integer digits from the last, each weighing base^r: whole numbers, worked exactly
    // (fifteen hexadecimal digits weigh less than 2^60) and written with every figure, a sum that
    // a double does not hold exactly in the exponent form of its fifteen figures.
    const qsizetype n = parts.integerPart.size();
    std::int64_t integerSum = 0;
    for (qsizetype r = 0; r < n; ++r) {
        const QChar c = parts.integerPart[n - 1 - r];
        const double weighted = page.digit(c) * std::pow(page.base, double(r));
        integerSum += std::int64_t(weighted);
        const int y = page.integerRowY.at(n, r);
        RESUME_NEXT(PrintTextWidth(50, y, QString(c), 9, RowSize, Bold));
        RESUME_NEXT(PrintWeighted(page.integerWeightedX, y, ExactListingText(weighted), 4,
                                  page.integerWeightedRightAligned));
    }
    const double sum = double(integerSum);
    worked.integerText =
        std::int64_t(sum) == integerSum ? u' ' + QString::number(integerSum) : ListingText(sum);
    RESUME_NEXT(PrintTextWidth(page.addedX, page.integerAddedY.at(n, 0),
                               "Added = " + worked.integerText, 4, RowSize, Bold));
    const ResultEnd result = DrawResultLine(page, worked.integerText);
    if (!parts.hasPoint) {
        return worked;
    }

    // The fraction digits from the first, each weighing base^-k: the weighted values and their sum
    // are exact in double precision.
    RESUME_NEXT(PrintTextWidth(50, page.pointY.at(n, 0), "(.)", 12, RowSize, page.pointBold));
    const qsizetype f = parts.fractionPart.size();
    double fractionSum = 0;
    for (qsizetype k = 1; k <= f; ++k) {
        const QChar c = parts.fractionPart[k - 1];
        const double weighted = page.fractionDigit(c) * std::pow(page.base, -double(k));
        fractionSum += weighted;
        const int y = page.fractionRowY.at(n, k);
        RESUME_NEXT(PrintTextWidth(50, y, QString(c), page.fractionColour, RowSize, Bold));
        RESUME_NEXT(PrintTextWidth(page.fractionWeightedX, y, ExactListingText(weighted), 1,
                                   RowSize, Bold));
    }
    RESUME_NEXT(PrintTextWidth(page.addedX, page.fractionAddedY.at(n, f),
                               "Added = " + ExactListingText(fractionSum), 1, RowSize, Bold));
    if (fractionSum != 0) {
        worked.fractionText = ExactListingText(fractionSum);
        RESUME_NEXT(PrintTextWidth(result.x, result.y, worked.fractionText, 1, ResultSize, Bold));
    }
    return worked;
}

// Every text of the working: colour 9, size 8, normal.
std::int16_t PrintWorking(int x, int y, const QString& text) {
    return PrintTextWidth(x, y, text, 9, RowSize, NotBold);
}

// The working on Calcbox: a column for each digit with its position, place weight, digit and
// product, the integer columns right to left from the point, the fraction columns after it.
// One column of the working: its place weight and its product with the " + " before it.
struct PlaceColumn {
    QString weight;
    QString product;
};

// The width of the page's columns, or more where a column's weight, or its product (unless the
// products stand on rows of their own), would reach the next column: written with every figure,
// a product can be wider than a column.
int ColumnWidth(const PlaceValuePage& page, int width, const std::vector<PlaceColumn>& columns) {
    constexpr int Gap = 5;
    for (const PlaceColumn& column : columns) {
        width = std::max(width, MeasureText(column.weight, RowSize, false) + Gap);
        if (page.productStep == 0) {
            width = std::max(width, MeasureText(column.product, RowSize, false) + Gap);
        }
    }
    return width;
}

void DrawPlacesWorking(const PlaceValuePage& page, const PlacesWorked& worked) {
    RESUME_NEXT(PrintWorking(5, 20, "n = "));
    SkipFailure(
        [&] { PrintWorking(20 + PrintWorking(20, 40, page.weightingHeading) + 2, 37, "n"); });
    RESUME_NEXT(PrintWorking(20, 100, page.inputHeading));
    RESUME_NEXT(PrintWorking(20, 140, page.weightedHeading));

    const QString& integerPart = worked.parts.integerPart;
    const qsizetype n = integerPart.size();
    std::vector<PlaceColumn> integerColumns;
    for (qsizetype r = 0; r < n; ++r) {
        const double weight = std::pow(page.base, r);
        integerColumns.push_back(
            {page.placeWeightText(weight),
             " + " + page.integerProductText(page.digit(integerPart[n - 1 - r]) * weight)});
    }
    const int integerWidth = ColumnWidth(page, page.integerColumnWidth, integerColumns);
    const int x0 = integerWidth * int(n) + 30;
    for (qsizetype r = 0; r < n; ++r) {
        const int q = x0 - integerWidth * int(r + 1);
        RESUME_NEXT(PrintWorking(q + 15, 20, ListingText(float(r))));
        SkipFailure([&] {
            PrintWorking(q + 10 + PrintWorking(q + 10, 60, page.baseText) + 2, 57,
                         ShortText(float(r)));
        });
        RESUME_NEXT(PrintWorking(q + 10, 80, integerColumns[r].weight));
        RESUME_NEXT(PrintWorking(q + 10, 120, QString(integerPart[n - 1 - r])));
        RESUME_NEXT(
            PrintWorking(q - 8, 160 + page.productStep * int(r), integerColumns[r].product));
    }
    RESUME_NEXT(
        PrintWorking(10, page.fractionalLineY + 20, "Integer part = " + worked.integerText));
    const int decimalY = page.fractionalLineY + 40;
    if (!worked.parts.hasPoint) {
        RESUME_NEXT(PrintWorking(10, decimalY, "Decimal = " + worked.integerText));
        return;
    }

    for (const int y : {20, 80, 120, 160}) {
        RESUME_NEXT(PrintWorking(x0 + 1, y, "(.)"));
    }
    // The fraction columns weigh the digits as the picture's rows do, so that their products add
    // up to the fractional part the picture worked.
    const QString& fractionPart = worked.parts.fractionPart;
    std::vector<PlaceColumn> fractionColumns;
    for (qsizetype k = 1; k <= fractionPart.size(); ++k) {
        const double weight = std::pow(page.base, -double(k));
        fractionColumns.push_back(
            {page.placeWeightText(weight),
             " + " + page.fractionProductText(page.fractionDigit(fractionPart[k - 1]) * weight)});
    }
    const int fractionWidth = ColumnWidth(page, page.fractionColumnWidth, fractionColumns);
    for (qsizetype k = 1; k <= fractionPart.size(); ++k) {
        const int q = x0 + fractionWidth * int(k);
        const PlaceColumn& column = fractionColumns[k - 1];
        RESUME_NEXT(PrintWorking(q, 20, ListingText(-float(k))));
        RESUME_NEXT(PrintWorking(q, 60, page.baseText));
        RESUME_NEXT(PrintWorking(q + page.exponentX, 57, "-" + ShortText(float(k))));
        RESUME_NEXT(PrintWorking(q, 80, column.weight));
        RESUME_NEXT(PrintWorking(q, 120, QString(fractionPart[k - 1])));
        RESUME_NEXT(PrintWorking(q - 20, 160 + page.productStep * int(k - 1), column.product));
    }
    const QString fraction = WithoutLeadingBlank(worked.fractionText);
    RESUME_NEXT(PrintWorking(10, page.fractionalLineY, "Fractional part = 0" + fraction));
    RESUME_NEXT(PrintWorking(10, decimalY, "Decimal = " + worked.integerText + fraction));
}

} // namespace

void BinaryNumbers::SimpleDecBinsub() {
    const QString decimalText = FormatDecimal(IntegerValue, True);
    RESUME_NEXT(PrintTextWidth(320, 35, "Decimal Number = " + decimalText, 1, ResultSize, Bold));

    std::vector<Halving> halvings;
    RESUME_NEXT(halvings = Halvings(ToSingle(LeadingNumber(decimalText))));
    int y = HalvingFirstRow - HalvingRowStep;
    for (std::size_t row = 0; row < halvings.size(); ++row) {
        const Halving& halving = halvings[row];
        y += HalvingRowStep;
        RESUME_NEXT(PrintHalvingFraction(halving.dividend, y));
        RESUME_NEXT(PrintTextWidth(90, y, " = ", 12, ResultSize, Bold));
        RESUME_NEXT(
            PrintRightWidth(145, y, NumberText(halving.quotient), ArrowColour, ResultSize, Bold));
        RESUME_NEXT(
            PrintTextWidth(160, y, " Remainder " + NumberText(halving.bit), 2, ResultSize, Bold));
        if (row + 1 < halvings.size()) {
            DrawHalvingArrow(y);
        }
    }
    const QString binary = HalvingBits(halvings);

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
    const int places = std::min(PlaceCount, int(binary.size()));
    for (int place = 0; place < places; ++place) {
        const QString digit = binary.mid(binary.size() - 1 - place, 1);
        const int weight = 1 << place;
        const int product = weight * digit[0].digitValue();
        const int row = y + PlaceTextDrop;
        RESUME_NEXT(PrintTextWidth(50, row, digit, 9, ResultSize, Bold));
        RESUME_NEXT(PrintTextWidth(100, row, digit + " " + Times, 0, ResultSize, Bold));
        RESUME_NEXT(PrintRightWidth(190, row, NumberText(weight) + "   = ", 0, ResultSize, Bold));
        RESUME_NEXT(PrintRightWidth(220, row, NumberText(product), SumColour, ResultSize, Bold));
        SkipFailure([&] {
            // The last product goes without its plus but takes the room it would take with it,
            // so that the "=" after it stands where it always does and nothing shows through it.
            const QString term = NumberText(product) + " + ";
            if (place + 1 < places) {
                x += PrintTextWidth(x, SumLineY, term, SumColour, ResultSize, Bold) + 5;
            } else {
                PrintTextWidth(x, SumLineY, NumberText(product), SumColour, ResultSize, Bold);
                x += MeasureText(term, ResultSize, Bold) + 5;
            }
        });
        RESUME_NEXT(sum = ToInt16(sum + product));
        y += PlaceRowStep;
    }

    RESUME_NEXT(PrintTextWidth(10, 15, "LSB", 1, HintSize, Bold));
    RESUME_NEXT(PrintTextWidth(10, y, "MSB", 1, HintSize, Bold));
    RESUME_NEXT(
        PrintTextWidth(x - 10, SumLineY, "= " + NumberText(sum), SumColour, ResultSize, Bold));
    RESUME_NEXT(
        PrintTextWidth(200, 300, "Decimal Equivalent = " + NumberText(sum), 1, ResultSize, Bold));
}

void BinaryNumbers::DecBinsub() {
    const QString decimalText = FormatDecimal(DecimalValue, True);
    const DecimalParts parts = SplitDecimal(decimalText);
    RESUME_NEXT(PrintTextWidth(250, 20, "Decimal Number = " + decimalText, 9, ResultSize, Bold));

    std::vector<Halving> halvings;
    RESUME_NEXT(halvings = Halvings(ToSingle(LeadingNumber(parts.integerText))));
    const RowsEnd integerRows = DrawHalvingRows(halvings);
    const QString integerBits = HalvingBits(halvings);
    DrawRowsNote(integerRows, "Integer part = ", integerBits, "(Read bottom to top)");
    // The fraction's bits are cut where they go on past the rows the page has room for.
    const QString fractionDigits = parts.fractionText.mid(1);
    const int fractionRows = DoublingRowCount(integerRows.y);
    const bool cut = DecimalFractionBits(fractionDigits, fractionRows + 1).size() > fractionRows;
    PrintPlacesHeading(RoundingHeading(parts), cut ? CutWords(fractionRows, "binary") : QString());

    constexpr int ResultX = 200;
    constexpr int ResultY = 295;
    int resultEnd = ResultX;
    RESUME_NEXT(resultEnd =
                    ResultX + PrintTextWidth(ResultX, ResultY, "Binary Equivalent = " + integerBits,
                                             1, ResultSize, Bold));
    if (parts.fractionText.isEmpty()) {
        return;
    }

    const DoublingRows doublings = DrawDoublingRows(fractionDigits, integerRows.y);
    DrawRowsNote(doublings.end, "Fractional Part = ", "0." + doublings.bits,
                 "(Read top to bottom)");
    RESUME_NEXT(PrintTextWidth(resultEnd + 5, ResultY, "." + doublings.bits, 4, ResultSize, Bold));
}

void BinaryNumbers::DecOctsub() {
    DrawGroupedConversion(OctalPage, DecimalValue);
}

void BinaryNumbers::DecHexsub() {
    DrawGroupedConversion(HexadecimalPage, DecimalValue);
}

void BinaryNumbers::DrawPlaceValues(const PlaceValuePage& page, const QString& value) {
    setWorkingHeight(page.workingHeight);
    const PlacesWorked worked = DrawPlacesPicture(page, value.left(LongestValueText));
    beginWorking();
    DrawPlacesWorking(page, worked);
}

void BinaryNumbers::BinDecsub() {
    DrawPlaceValues(BinaryPlaces, FormatMixedBinary(MixedBinaryValue));
}

void BinaryNumbers::OctDecsub() {
    DrawPlaceValues(OctalPlaces, OctalValue);
}

// A value longer than the page works is cut, and kept cut: the label shows it as worked.
void BinaryNumbers::HexDecsub() {
    if (HexValue.size() > LongestValueText) {
        HexValue.truncate(LongestValueText);
        const PageValue& value = pages()[HexadecimalToDecimalPage].values[0];
        RESUME_NEXT(offerValue(0, value.name, value.text()));
    }
    DrawPlaceValues(HexadecimalPlaces, HexValue);
}

} // namespace quorinth
