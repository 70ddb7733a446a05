// The drawers of the Binary Arithmetic pages: a signed decimal number as sign and magnitude (page
// 0) and with its ones complement (page 1), and the twos complement of a signed whole number in
// eight binary columns (page 2), and a whole number in pure binary and in binary coded decimal
// (page 3), and the sum and the difference of two whole numbers worked in binary columns (pages 4
// and 5), and a decimal mantissa and exponent in two floating point registers (page 6).

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/binary/BaseConversion.h"
#include "topics/binary/BinaryArithmetic.h"
#include "topics/binary/BinaryStrings.h"
#include "topics/binary/HexTable.h"

#include <QPoint>
#include <cmath>

namespace quorinth {

namespace {

constexpr int SmallSize = 8;
constexpr int LargeSize = 10;
constexpr int SignColour = 12;

// Pages 0 and 1 give a fraction at most twelve binary places.
constexpr qsizetype FractionPlaces = 12;
// A whole part from here on has no 32-bit binary digits.
constexpr double WholePartLimit = 2147483648.0;

QString SignBit(double value) {
    return value < 0 ? QStringLiteral("1") : QStringLiteral("0");
}

QString SignWord(double value, const QString& noun) {
    return (value < 0 ? "(Negative " : "(Positive ") + noun + ")";
}

// A signed decimal in sign and magnitude form: the binary digits of its whole part and up to
// twelve binary places of its fraction, both taken from the value itself: the decimal the typed
// single stands for, which the page writes with every figure (123456790, not the single's
// 123456792 or its seven-figure text 1.234568E+08). A whole part of 2^31 or more shows "too large"
// in place of its digits.
struct SignedBinary {
    QString signBit;
    QString integerDigits;
    QString fractionDigits;
    bool hasFraction = false;
    bool fractionCut = false; // more places than the twelve shown
    bool tooLarge = false;

    // The magnitude's digits, joined at the binary point when there is a fraction.
    QString magnitude() const {
        return hasFraction ? integerDigits + u'.' + fractionDigits : integerDigits;
    }
};

SignedBinary ToSignedBinary(double value) {
    const double magnitude = std::abs(value);
    const double whole = std::trunc(magnitude);
    SignedBinary binary;
    binary.signBit = SignBit(value);
    binary.tooLarge = !(whole < WholePartLimit);
    binary.integerDigits =
        binary.tooLarge ? QStringLiteral("too large") : QString::number(qint64(whole), 2);
    binary.hasFraction = !binary.tooLarge && magnitude != whole;
    if (binary.hasFraction) {
        const QString bits = FractionBits(float(magnitude - whole), FractionPlaces + 1);
        binary.fractionCut = bits.size() > FractionPlaces;
        binary.fractionDigits = bits.left(FractionPlaces);
    }
    return binary;
}

// A fraction cut at its twelfth place says so at the head of the page, as the decimal to binary
// page says to how many places it rounds.
void PrintCutHeading(const SignedBinary& binary) {
    if (binary.fractionCut) {
        RESUME_NEXT(PrintTextWidth(340, 5, PlacesHeading("cut", FractionPlaces, "binary"), 8,
                                   SmallSize, NotBold));
    }
}

// Page 1 writes a whole part above 0 in four binary digits at least (5 gives "0101").
void PadToNibble(SignedBinary& binary) {
    constexpr qsizetype Nibble = 4;
    if (!binary.tooLarge && binary.integerDigits.contains(u'1')) {
        binary.integerDigits = binary.integerDigits.rightJustified(Nibble, u'0');
    }
}

// A negative value's magnitude with each digit inverted, the point kept; any other unchanged.
QString ComplementRow(double value, const SignedBinary& binary) {
    if (value >= 0 || binary.tooLarge) {
        return binary.magnitude();
    }
    QString row = OnesComplement(binary.integerDigits);
    if (binary.hasFraction) {
        row += u'.' + OnesComplement(binary.fractionDigits);
    }
    return row;
}

// Where pages 0 and 1 write the value, its sign in words and the digits of its two parts.
struct ValueLines {
    QString valueLabel;
    QPoint value;
    QPoint signWord;
    std::int32_t negativeColour;
    QPoint integerDigits;
    QPoint fractionDigits;
    int digitsSize;
};

void PrintValueLines(const ValueLines& lines, double value, const SignedBinary& binary) {
    constexpr std::int32_t ValueColour = 9;
    constexpr std::int32_t PositiveColour = 1;
    constexpr std::int32_t IntegerColour = 4;
    constexpr std::int32_t FractionColour = 6;
    RESUME_NEXT(PrintTextWidth(lines.value.x(), lines.value.y(),
                               lines.valueLabel + ListingText(value), ValueColour, LargeSize,
                               Bold));
    RESUME_NEXT(PrintTextWidth(lines.signWord.x(), lines.signWord.y(),
                               SignWord(value, "Decimal Number"),
                               value < 0 ? lines.negativeColour : PositiveColour, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(lines.integerDigits.x(), lines.integerDigits.y(),
                               "Integer part = " + binary.integerDigits, IntegerColour,
                               lines.digitsSize, Bold));
    if (binary.hasFraction) {
        RESUME_NEXT(PrintTextWidth(lines.fractionDigits.x(), lines.fractionDigits.y(),
                                   "Fractional part = 0." + binary.fractionDigits, FractionColour,
                                   lines.digitsSize, Bold));
    }
}

// The rules of binary addition under their heading at the right of a page, one every step units:
// the first ruleCount rules (4 leaves out the rule of three ones, 5 gives them all).
void PrintAdditionRules(int step, std::int32_t colour, int ruleCount) {
    constexpr int X = 430;
    constexpr int HeadingY = 20;
    static const QString rules[] = {
        "Binary Addition Rules.", "0 + 0 = 0", "0 + 1 = 1", "1 + 0 = 1", "1 + 1 = 0 carry 1",
        "1 + 1 + 1 = 1 carry 1"};
    for (int line = 0; line <= ruleCount; ++line) {
        RESUME_NEXT(
            PrintTextWidth(X, HeadingY + step * line, rules[line], colour, SmallSize, NotBold));
    }
}

// Page 2: a row of the working, its label at the left, the sign bit where the row keeps it, and
// eight columns of digits ending at x 342.
struct WorkingRow {
    int y;
    QString label;
    bool withSign;
    QString digits;
    std::int32_t colour;
    int labelX = 70;
    std::int32_t labelColour = 0;
};

void PrintWorkingRow(const WorkingRow& row, const QString& signBit) {
    constexpr int SignX = 265;
    constexpr int DigitsRight = 350;
    RESUME_NEXT(PrintTextWidth(row.labelX, row.y, row.label, row.labelColour, SmallSize, Bold));
    if (row.withSign) {
        RESUME_NEXT(PrintTextWidth(SignX, row.y, signBit, SignColour, SmallSize, Bold));
    }
    RESUME_NEXT(PrintBinaryDigits(DigitsRight, row.y, row.digits, row.colour));
}

// The four binary digits of a decimal digit or of 10 to 15.
QString FourBitCode(int value) {
    return HexTable()[value].right(4);
}

// Page 3: the sixteen four-bit codes beside the working; 10 to 15 are no decimal digit.
void PrintCodeTable() {
    constexpr int FirstRedundant = 10;
    constexpr std::int32_t RedundantColour = 8;
    RESUME_NEXT(PrintTextWidth(490, 20, "Dec", 9, SmallSize, NotBold));
    RESUME_NEXT(PrintTextWidth(530, 20, "Binary", 2, SmallSize, NotBold));
    for (int code = 0; code < 16; ++code) {
        const bool redundant = code >= FirstRedundant;
        const auto y = std::int16_t(40 + 10 * code);
        std::int16_t width = 0;
        RESUME_NEXT(PrintRight(505, y, ListingText(float(code)), redundant ? RedundantColour : 9,
                               SmallSize, width));
        RESUME_NEXT(PrintRightArial(560, y, FourBitCode(code), redundant ? RedundantColour : 2,
                                    SmallSize, width));
    }
    RESUME_NEXT(
        PrintTextWidth(450, 210, "Decimal 10 - 15 are", RedundantColour, SmallSize, NotBold));
    RESUME_NEXT(PrintTextWidth(450, 225, "redundant states.", RedundantColour, SmallSize, NotBold));
}

// Pages 4 and 5: the two operands, the larger first; on a tie the first typed.
struct Operands {
    float larger;
    float smaller;

    Operands(float a, float b) : larger(b > a ? b : a), smaller(b > a ? a : b) {}
    QString largerText() const { return ListingText(larger); }
    QString smallerText() const { return ListingText(smaller); }
};

// The column sum of two binary strings of one length, worked from the right: the sum digits,
// with a "1" in front when the leftmost column carries, and the carry out of each column ("1",
// or noCarry where there is none), the last belonging to the rightmost column.
struct ColumnSum {
    QString result;
    QString carries;
};

ColumnSum AddColumns(const QString& top, const QString& bottom, QChar noCarry) {
    ColumnSum sum;
    bool carry = false;
    for (qsizetype column = top.size() - 1; column >= 0; --column) {
        const int total = int(top[column] == u'1') + int(bottom[column] == u'1') + int(carry);
        carry = total >= 2;
        sum.result.prepend(total % 2 == 1 ? u'1' : u'0');
        sum.carries.prepend(carry ? u'1' : noCarry);
    }
    if (carry) {
        sum.result.prepend(u'1');
    }
    return sum;
}

// The rules and the heading of the decimal check at the right of pages 4 and 5.
void PrintRulesAndCheckHeading() {
    PrintAdditionRules(15, 1, 5);
    RESUME_NEXT(PrintTextWidth(450, 135, "Decimal Check", 0, SmallSize, Bold));
}

// Pages 4 and 5: a decimal check line ending at x 500.
void PrintCheckLine(int y, const QString& text) {
    RESUME_NEXT(PrintRightWidth(500, y, text, 0, SmallSize, Bold));
}

// Pages 4 and 5: an operand's binary digits with its decimal value beside "Binary".
void PrintOperandRow(int labelX, int y, const QString& decimalText, const QString& digits,
                     std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(labelX, y, "Binary", 8, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(120, y, " (" + decimalText + ")", 12, SmallSize, Bold));
    RESUME_NEXT(PrintBinaryDigits(300, y, digits, colour));
}

// A rule from x 300 eighty units to the left, under or over a row of digits.
void DrawDigitRule(int y, std::int32_t colour) {
    RESUME_NEXT(DrawLine(SolidLine, 300, y, False, -80, 0, colour, ""));
}

// Page 6: the bits a register holds, nine of the mantissa and five of the exponent.
constexpr qsizetype MantissaBits = 9;
constexpr int ExponentBits = 5;
// The exponent's sign bit and five bits hold -32 to 31.
constexpr int LargestExponent = 31;
constexpr int SmallestExponent = -32;

// A sign bit and the bits of a magnitude, in twos complement when negative; a carry out of the
// first bit is dropped (the magnitude 32 in five bits is 00000 after the sign bit 1).
QString SignedBits(bool negative, const QString& bits) {
    return negative ? BinaryIncrement(OnesComplement(bits)).right(bits.size()) : bits;
}

// The places a mantissa's bits shift left to be normalised: over the bits after the sign that
// repeat it, the leading 0s of a positive one and the leading 1s of a negative (twos complement)
// one, so that the first bit differs from the sign bit. Bits of 0 stay.
qsizetype NormalisingShift(bool negative, const QString& bits) {
    const qsizetype first = bits.indexOf(negative ? u'0' : u'1');
    return first < 0 ? 0 : first;
}

// Page 6: the sixteen cells of a register with its top at y: the mantissa's sign cell and nine
// fraction cells, the exponent's sign cell and five cells, black edges, an outline, and the binary
// point after the mantissa's sign.
void DrawRegister(int y) {
    constexpr int CellSize = 20;
    for (int cell = 0; cell < 10; ++cell) {
        const int x = 121 + CellSize * cell;
        RESUME_NEXT(
            DrawLine(SolidLine, x, y, False, CellSize, CellSize, cell == 0 ? 11 : 10, "BF"));
        RESUME_NEXT(DrawLine(SolidLine, x, y, False, 0, CellSize, 0, "BF"));
    }
    for (int cell = 0; cell < 6; ++cell) {
        const int x = 320 + CellSize * cell;
        RESUME_NEXT(
            DrawLine(SolidLine, x, y, False, CellSize, CellSize, cell == 0 ? 14 : 13, "BF"));
        RESUME_NEXT(DrawLine(SolidLine, x, y, False, 0, CellSize, 0, "BF"));
    }
    RESUME_NEXT(DrawLine(SolidLine, 121, y, False, 320, CellSize, 0, "B"));
    RESUME_NEXT(DrawSmallDot(140, y + 10, 0));
}

// Page 6: the bits in a register's cells on the row y. An exponent the six cells cannot hold,
// either way, shows "too large" over its five bits.
void PrintRegisterBits(int y, const QString& mantissaSign, const QString& mantissa, int exponent) {
    RESUME_NEXT(PrintTextWidth(126, y, mantissaSign, 0, SmallSize, Bold));
    for (int k = 1; k <= MantissaBits; ++k) {
        RESUME_NEXT(PrintTextWidth(20 * k + 128, y, mantissa.mid(k - 1, 1), 0, SmallSize, Bold));
    }
    const bool negative = exponent < 0;
    RESUME_NEXT(PrintTextWidth(326, y, negative ? "1" : "0", 0, SmallSize, Bold));
    if (exponent > LargestExponent || exponent < SmallestExponent) {
        RESUME_NEXT(PrintTextWidth(348, y, "too large", 0, SmallSize, Bold));
        return;
    }
    const QString bits =
        SignedBits(negative, DecimalToBinary(QString::number(exponent), ExponentBits));
    for (int k = 1; k <= ExponentBits; ++k) {
        RESUME_NEXT(PrintTextWidth(20 * k + 328, y, bits.mid(k - 1, 1), 0, SmallSize, Bold));
    }
}

// Page 6: the braces, words and arrows that name the parts of the first register.
void PrintRegisterLegends() {
    RESUME_NEXT(DrawCommands(146, 214, "c0 f5 r75 f5 e5 r75 e5"));
    RESUME_NEXT(PrintTextWidth(190, 225, "Mantissa 10-bits", 4, SmallSize, NotBold));
    RESUME_NEXT(PrintTextWidth(160, 238, "(Fractional 2's complement)", 4, SmallSize, NotBold));
    RESUME_NEXT(PrintTextWidth(110, 253, "Binary point", 0, SmallSize, NotBold));
    RESUME_NEXT(DrawLine(SolidLine, 140, 215, False, 0, 35, 0, ""));
    RESUME_NEXT(DrawArrowUp(140, 215, 0, 6));
    RESUME_NEXT(PrintTextWidth(65, 237, "Sign bit", 0, SmallSize, NotBold));
    RESUME_NEXT(DrawLine(SolidLine, 115, 212, False, -20, 20, 0, ""));
    RESUME_NEXT(DrawWedge(115, 212, 213, 0, 8));
    RESUME_NEXT(PrintTextWidth(310, 253, "Sign bit", 0, SmallSize, NotBold));
    RESUME_NEXT(DrawLine(SolidLine, 330, 215, False, 0, 35, 0, ""));
    RESUME_NEXT(DrawArrowUp(330, 215, 0, 6));
    RESUME_NEXT(PrintTextWidth(350, 225, "Exponent 6-bits", 1, SmallSize, NotBold));
    RESUME_NEXT(PrintTextWidth(360, 238, "(Integer 2's complement)", 1, SmallSize, NotBold));
    RESUME_NEXT(DrawCommands(346, 214, "c0 f5 r35 f5 e5 r35 e5"));
}

// Page 6: the table of the first five binary fractions.
void PrintFractionTable() {
    static const QString decimals[] = {"0.5", "0.25", "0.125", "0.0625", "0.03125"};
    static const QString binaries[] = {"= .1", "= .01", "= .001", "= .0001", "= .00001"};
    RESUME_NEXT(
        PrintTextWidth(400, 4, "Decimal to Fractional Binary.", 0, SmallSize, NotBold, Underlined));
    for (int row = 0; row < 5; ++row) {
        RESUME_NEXT(PrintTextWidth(430, 20 + 12 * row, decimals[row], 0, SmallSize, NotBold));
        RESUME_NEXT(PrintTextWidth(490, 20 + 12 * row, binaries[row], 0, SmallSize, NotBold));
    }
}

// Page 6: a magnitude above 0 as a mantissa from 1 up to 10 times ten to a power: 233.678 is
// 2.33678 × 10 to the power 2, 0.0002 is 2 × 10 to the power -4. The mantissa is shifted by a
// power of ten in double and written to fifteen figures, which gives back the typed figures
// exactly.
struct PowerOfTen {
    double mantissa;
    int power;
};

PowerOfTen InStandardForm(double magnitude) {
    PowerOfTen form{0, int(std::floor(std::log10(magnitude)))};
    form.mantissa = LeadingNumber(ShortText(magnitude / std::pow(10.0, form.power)));
    if (form.mantissa >= 10) { // a log10 just below the whole number it stands for
        form.mantissa = LeadingNumber(ShortText(form.mantissa / 10));
        ++form.power;
    }
    return form;
}

// Page 6: a magnitude times ten to the exponent in standard form: 233.678 and 9 give 2.33678 × 10
// to the power 11, written for PrintSubSup; 0 is written alone.
QString StandardFormText(double magnitude, int exponent) {
    if (magnitude == 0) {
        return QStringLiteral("0");
    }
    const PowerOfTen form = InStandardForm(magnitude);
    return ShortText(form.mantissa) + " " + Times + " 10sup(" +
           QString::number(exponent + form.power) + ")";
}

} // namespace

void BinaryArithmetic::DrawSignMagnitude() {
    const double value = DecimalValue(SignedDecimal);
    const SignedBinary binary = ToSignedBinary(value);

    PrintCutHeading(binary);
    PrintValueLines({"Decimal Value = ", {300, 30}, {70, 70}, 6, {70, 100}, {70, 120}, SmallSize},
                    value, binary);
    RESUME_NEXT(PrintTextWidth(190, 150, "Sign Bit", SignColour, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(200, 210, "Magnitude", 5, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(100, 175, "Binary Equivalent = ", 0, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(280, 175, binary.signBit, SignColour, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(295, 175, binary.magnitude(), 5, LargeSize, Bold));

    // Pointers from the two words down to the sign bit and up to the magnitude.
    RESUME_NEXT(DrawLine(SolidLine, 250, 155, False, 30, 18, SignColour, ""));
    RESUME_NEXT(DrawWedge(280, 173, 125, SignColour, 8));
    RESUME_NEXT(DrawLine(SolidLine, 270, 210, False, 40, -20, 5, ""));
    RESUME_NEXT(DrawWedge(310, 190, 195, 5, 8));
}

void BinaryArithmetic::DrawOnesComplement() {
    const double value = DecimalValue(SignedDecimal);
    SignedBinary binary = ToSignedBinary(value);
    PadToNibble(binary);

    PrintCutHeading(binary);
    PrintValueLines({"Decimal Number = ", {300, 50}, {70, 270}, 5, {90, 90}, {90, 110}, LargeSize},
                    value, binary);
    RESUME_NEXT(PrintTextWidth(150, 150, "Sign and Magnitude", 0, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(330, 150, binary.signBit, SignColour, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(345, 150, binary.magnitude(), 2, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(150, 175, "1's Complement", 0, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(330, 175, binary.signBit, SignColour, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(345, 175, ComplementRow(value, binary), 2, LargeSize, Bold));
}

void BinaryArithmetic::DrawTwosComplement() {
    constexpr int ByteWidth = 8;
    const bool negative = SignedInteger < 0;
    const QString signBit = SignBit(SignedInteger);
    const QString magnitude = DecimalToBinary(ListingText(SignedInteger), ByteWidth);
    const QString inverted = OnesComplement(magnitude);
    const QString twos = negative ? BinaryIncrement(inverted) : magnitude;

    PrintAdditionRules(12, 0, 4);
    RESUME_NEXT(PrintTextWidth(50, 20, "Integer Number = " + ListingText(SignedInteger), 4,
                               LargeSize, Bold));
    RESUME_NEXT(
        PrintTextWidth(170, 290, SignWord(SignedInteger, "Integer Number"), 1, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(70, 70, "Binary String " + magnitude, 8, SmallSize, Bold));

    PrintWorkingRow({90, "Sign and Magnitude", true, magnitude, 2}, signBit);
    PrintWorkingRow({110, "1's Complement", true, negative ? inverted : magnitude, 6}, signBit);
    if (negative) {
        PrintWorkingRow({130, "Ignore sign bit", false, inverted, 5}, signBit);
        PrintWorkingRow({150, "Add 1", false, "1", 0}, signBit);
        RESUME_NEXT(DrawLine(SolidLine, 350, 170, False, -80, 0, 0, ""));
        RESUME_NEXT(PrintTextWidth(380, 175, "Sum of above two rows.", 8, SmallSize, NotBold));
    }
    PrintWorkingRow({175, "2's Complement", false, twos, 8}, signBit);
    PrintWorkingRow({195, "Restore sign bit", true, twos, 8}, signBit);
    RESUME_NEXT(PrintTextWidth(220, 240, "Sign Bit", SignColour, SmallSize, Bold));
    PrintWorkingRow({255, "2's Complement Number", true, twos, 8, 80, 9}, signBit);
}

void BinaryArithmetic::DrawBcd() {
    static constexpr int LabelX[] = {60, 160, 255, 350, 445};
    const QString valueText = ListingText(BcdValue);
    const QString digits = valueText.trimmed();
    // One code a place, five places at most: a value whose text is longer (a fraction in exponent
    // form) shows no more codes than there are places.
    const qsizetype count = std::min<qsizetype>(digits.size(), qsizetype(PlaceLabels.size()));

    PrintCodeTable();
    RESUME_NEXT(PrintTextWidth(30, 30, "Decimal Number = " + valueText, 9, LargeSize, Bold));
    RESUME_NEXT(PrintTextWidth(
        30, 50, "Binary Equivalent = " + QString::number(qint64(BcdValue), 2), 2, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(30, 100, "Binary Coded Decimal.", 8, SmallSize, Bold));
    QString bcd;
    for (qsizetype k = 0; k < count; ++k) {
        if (!digits[k].isDigit()) {
            continue; // a point or an exponent has no four-bit code
        }
        const int column = 90 * int(k + 1);
        const QString code = FourBitCode(digits[k].digitValue());
        bcd += u' ' + code;
        RESUME_NEXT(PrintTextWidth(column - 20, 120, code, 0, SmallSize, Bold));
        RESUME_NEXT(PrintTextWidth(LabelX[k], 82, PlaceLabels[PlaceLabels.size() - count + k], 12,
                                   SmallSize, Bold));
        RESUME_NEXT(PrintTextWidth(column - 5, 68, digits.mid(k, 1), 1, SmallSize, Bold));
    }
    RESUME_NEXT(PrintTextWidth(30, 150, "Binary for each decimal digit 0 - 9 found from table.", 5,
                               SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(80, 250, "BCD coded = " + bcd, 6, LargeSize, Bold));
}

void BinaryArithmetic::DrawBinaryAddition() {
    constexpr qsizetype MinimumDigits = 4;
    const Operands operands(NumberA, NumberB);
    const QString larger =
        QString::number(qint64(operands.larger), 2).rightJustified(MinimumDigits, u'0');
    const QString smaller =
        QString::number(qint64(operands.smaller), 2).rightJustified(MinimumDigits, u'0');
    const QString bottom = smaller.rightJustified(larger.size(), u'0');
    const ColumnSum sum = AddColumns(larger, bottom, u'0');

    PrintRulesAndCheckHeading();
    // The check keeps the order typed.
    PrintCheckLine(150, ListingText(NumberA));
    PrintCheckLine(165, "+" + ListingText(NumberB));
    RESUME_NEXT(DrawLine(SolidLine, 500, 180, False, -50, 0, 0, ""));
    std::int16_t sumWidth = 0;
    RESUME_NEXT(sumWidth =
                    PrintRightWidth(500, 185, ListingText(NumberA + NumberB), 0, SmallSize, Bold));
    RESUME_NEXT(DrawLine(SolidLine, 500, 180, False, -sumWidth, 0, 0, ""));

    RESUME_NEXT(PrintTextWidth(
        50, 30, "Decimal Addition   " + operands.largerText() + " + " + operands.smallerText(), 0,
        SmallSize, Bold));
    PrintOperandRow(60, 50, operands.largerText(), larger, 6);
    PrintOperandRow(60, 70, operands.smallerText(), smaller, 2);
    RESUME_NEXT(PrintBinaryDigits(300, 125, larger, 6));
    RESUME_NEXT(PrintBinaryDigits(300, 140, bottom, 2));
    DrawDigitRule(160, 0);
    DrawDigitRule(88, 8);
    RESUME_NEXT(PrintBinaryDigits(300, 91, sum.result, 9));
    DrawDigitRule(105, 8);
    RESUME_NEXT(PrintBinaryDigits(300, 170, sum.result, 9));
    // Each carry stands under the next column to the left; a carry of 0 in white, unseen.
    int x = 291;
    for (qsizetype column = sum.carries.size() - 1; column >= 0; --column) {
        x -= 9;
        const bool carried = sum.carries[column] == u'1';
        RESUME_NEXT(
            PrintTextWidth(x, 185, sum.carries.mid(column, 1), carried ? 4 : 15, SmallSize, Bold));
    }
    RESUME_NEXT(PrintTextWidth(10, 125, "1st Binary number.", 6, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(10, 140, "2nd Binary number.", 2, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(10, 170, "Addition Result.", 9, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(10, 185, "Carry digits.", 4, SmallSize, Bold));
}

// The values are at most 255, so both operands fit the eight columns.
void BinaryArithmetic::DrawBinarySubtraction() {
    constexpr int ByteWidth = 8;
    const Operands operands(NumberA, NumberB);
    const QString larger = DecimalToBinary(operands.largerText(), ByteWidth);
    const QString smaller = DecimalToBinary(operands.smallerText(), ByteWidth);
    const QString complement = BinaryIncrement(OnesComplement(smaller));
    const ColumnSum sum = AddColumns(larger, complement, u' ');
    const QString difference = ListingText(operands.larger - operands.smaller);

    PrintRulesAndCheckHeading();
    PrintCheckLine(150, operands.largerText());
    PrintCheckLine(165, "-" + operands.smallerText());
    RESUME_NEXT(DrawLine(SolidLine, 500, 180, False, -40, 0, 0, ""));
    PrintCheckLine(185, difference);

    RESUME_NEXT(PrintTextWidth(
        50, 30, "Decimal Subtraction  " + operands.largerText() + " - " + operands.smallerText(), 0,
        SmallSize, Bold));
    PrintOperandRow(40, 50, operands.largerText(), larger, 6);
    PrintOperandRow(40, 70, operands.smallerText(), smaller, 2);

    RESUME_NEXT(PrintTextWidth(10, 115, "Add ", 0, SmallSize, Bold));
    RESUME_NEXT(PrintBinaryDigits(300, 135, larger, 6));
    RESUME_NEXT(PrintTextWidth(30, 135, "Binary.  " + (" (" + operands.largerText() + ")"), 6,
                               SmallSize, Bold));
    RESUME_NEXT(PrintBinaryDigits(300, 150, complement, 2));
    RESUME_NEXT(PrintTextWidth(
        30, 150, "2's Complement.   " + (" (" + operands.smallerText() + ")"), 2, SmallSize, Bold));
    DrawDigitRule(172, 0);
    RESUME_NEXT(PrintBinaryDigits(300, 175, sum.result, 9));
    RESUME_NEXT(PrintTextWidth(30, 175, "Addition Result.", 9, SmallSize, Bold));
    RESUME_NEXT(PrintBinaryDigits(291, 190, sum.carries, 4));
    RESUME_NEXT(PrintTextWidth(30, 190, "Carry digits.", 4, SmallSize, Bold));

    RESUME_NEXT(PrintTextWidth(30, 225, "Discard carry bit.", 5, SmallSize, Bold));
    RESUME_NEXT(PrintBinaryDigits(300, 225, sum.result.mid(1), 5));
    std::int16_t width = 0;
    RESUME_NEXT(width = PrintTextWidth(355, 225, " = " + difference, 5, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(355 + width, 228, "10", 5, 7, Bold));
}

QString BinaryArithmetic::FractionToBinary(float value) {
    return FractionBits(value - std::trunc(value), MantissaBits).leftJustified(MantissaBits, u'0');
}

// The mantissa is scaled by tens into 0.1 up to 1, the power-of-ten exponent raised or lowered by
// as many, and converted from its value. Normalising shifts its bits left until the first differs
// from the sign bit; as a binary shift cannot change a power of ten, the shift is written beside
// the second register as a power of two and the exponent bits stay, so that both registers stand
// for one value.
void BinaryArithmetic::DrawFloatingPoint() {
    const float typed = ToSingle(MantissaValue);
    const bool negative = typed < 0;
    const QString sign = negative ? "-" : "";
    const QString mantissaSign = negative ? "1" : "0";
    float mantissa = std::abs(typed);
    int exponent = int(RoundHalfEven(ExponentValue));
    // The decimal the typed single stands for, with every figure (123456790, not 1.234568E+08).
    const QString mantissaText = ListingText(DecimalValue(mantissa)).trimmed();
    const QString ordinary = ShortText(mantissaText.toDouble() * std::pow(10.0, double(exponent)));
    auto exponentText = [&exponent] { return QString::number(exponent); };

    PrintFractionTable();
    RESUME_NEXT(PrintTextWidth(30, 10, "Mantissa = " + sign + mantissaText, 4, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(30, 30, "Exponent = " + exponentText(), 1, SmallSize, Bold));
    std::int16_t width = Bold;
    RESUME_NEXT(PrintSubSup(
        30, 50, "Standard form = " + sign + StandardFormText(DecimalValue(mantissa), exponent), 6,
        SmallSize, width));
    RESUME_NEXT(PrintTextWidth(30, 70, "Ordinary form = " + sign + ordinary, 9, SmallSize, Bold));

    // Scaled from the decimal typed, so that 233.678 becomes 0.233678 and not a single's quotient,
    // and 0.0002 becomes 0.2, whose bits the nine cells hold; 0 stays.
    double scaled = DecimalValue(mantissa);
    if (scaled != 0) {
        const PowerOfTen form = InStandardForm(scaled);
        scaled = LeadingNumber(ShortText(form.mantissa / 10));
        exponent += form.power + 1;
    }
    mantissa = ToSingle(scaled);
    const QString scaledText = ShortText(scaled);
    std::int16_t lineWidth = 0;
    RESUME_NEXT(lineWidth =
                    PrintTextWidth(30, 90, "Decimal floating point mantissa = " + sign + scaledText,
                                   4, SmallSize, Bold));
    RESUME_NEXT(
        PrintTextWidth(32 + lineWidth, 90, ", exponent = " + exponentText(), 1, SmallSize, Bold));
    RESUME_NEXT(PrintTextWidth(30, 112, "Check", 8, SmallSize, NotBold, Underlined));
    width = Bold;
    RESUME_NEXT(PrintSubSup(30, 130,
                            sign + scaledText + " " + Times + " 10sup(" + exponentText() + ")", 8,
                            SmallSize, width));
    RESUME_NEXT(PrintTextWidth(100 + width, 130, " = " + sign + ordinary, 8, SmallSize, Bold));

    RESUME_NEXT(PrintTextWidth(120, 170,
                               "Convert mantissa and exponent to binary and add sign bits.", 0,
                               SmallSize, NotBold));
    DrawRegister(190);
    PrintRegisterLegends();
    const QString bits = SignedBits(negative, FractionToBinary(mantissa));
    PrintRegisterBits(193, mantissaSign, bits, exponent);

    RESUME_NEXT(PrintTextWidth(120, 275, "Normalised.", 0, SmallSize, NotBold));
    DrawRegister(290);
    const qsizetype shift = NormalisingShift(negative, bits);
    PrintRegisterBits(293, mantissaSign, bits.mid(shift).leftJustified(MantissaBits, u'0'),
                      exponent);
    if (shift > 0) {
        std::int16_t shiftWidth = Bold;
        RESUME_NEXT(PrintSubSup(450, 293, Times + " 2sup(-" + QString::number(shift) + ")", 0,
                                SmallSize, shiftWidth));
    }
}

} // namespace quorinth
