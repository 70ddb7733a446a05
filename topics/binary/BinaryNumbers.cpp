/*
 * Builds an eight-page window on converting between decimal, binary, octal and hexadecimal. Each
 * page has its own draw routine, explanatory notes and a single entry whose value lives in a
 * member of the class. Numeric entries go through pageValue, which stores the value and then
 * offers the page's label text back. Text entries go through typedValue, which reuses pageValue
 * but reads the typed text instead of the number. The store and keep helpers bound each entry
 * before writing the members that the draw routines read, and pages 2, 4 and 6 share DecimalValue,
 * so an entry on any of them changes the other two.
 */
#include "topics/binary/BinaryNumbers.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputForm.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"

#include <cmath>

namespace quorinth {

namespace {

// Every page draws 60 units to the right.
constexpr std::int16_t PageOffset = 60;

constexpr double IntegerLimit = 255;      // page 0
// The limit is eight ones, so the largest binary entry accepted is worth 255, the same ceiling as
// page 0.
constexpr double BinaryLimit = 11111111;  // page 1, read as a decimal number
constexpr double DecimalLimit = 1000;     // pages 2, 4 and 6
constexpr double MixedBinaryLimit = 1e9;  // page 3, read as a decimal number
constexpr double OctalLimit = 1000000;    // page 5, read as a decimal number
constexpr qsizetype HexIntegerDigits = 4; // page 7: a longer integer part is cut to four

// Combines four toolbar flags; only pages 3, 5 and 7 set it as their toolbar, and the other pages
// leave the field unset.
constexpr std::int32_t WorkingMask = MaskPrint | MaskCopy | MaskNotes | MaskCalc;

// The digits as kept: without outer blanks and without the zeros that lead a digit, so "00101"
// keeps "101", "00.1" keeps "0.1" and "0" stays "0". An empty entry keeps "0".
QString KeptDigits(const QString& typed) {
    QString digits = typed.trimmed();
    // The size check guarantees digits[1] exists. A zero is dropped only when another digit or
    // letter follows it, so the zero before a point survives and a single "0" is never emptied.
    while (digits.size() > 1 && digits[0] == u'0' && digits[1].isLetterOrNumber()) {
        digits.remove(0, 1);
    }
    return digits.isEmpty() ? QStringLiteral("0") : digits;
}

// Binary digits held as the decimal digits of a whole number, as page 1 reads them.
std::int32_t BinaryDigitsOf(const QString& digits) {
    return ToInt32(LeadingNumber(digits));
}

// Page 1's label is built from the digits turned into a whole number and then formatted, so it
// need not match the text exactly as it was typed.
QString BinaryLabel(const QString& digits) {
    return FormatBinary(BinaryDigitsOf(digits));
}

} // namespace

// Pages are listed in order from 0 to 7, and each lambda captures this, so the draw, label and
// store routines read and write this object's members. Pages 0, 2, 4 and 6 take a number through
// pageValue. Pages 1, 3, 5 and 7 take text through typedValue. Page 4 labels DecimalValue with
// FormatUnrounded, while pages 2 and 6 use FormatTyped.
BinaryNumbers::BinaryNumbers()
    : TopicWindow(
          {.name = "BinaryNumbers",
           .title = "BINARY NUMBERS",
           .actionButtons = 0,
           .drawsWorking = true,
           .pages = {
               {.title = "Simple Decimal To Binary.",
                .draw = [this] { SimpleDecBinsub(); },
                .notes = {"A whole decimal number is converted to binary by repeated division by "
                          "2. Each division leaves a remainder, which is always 1 or 0.",
                          "The binary number is read from the bottom row to the top: the top "
                          "remainder is the least significant binary digit.",
                          "Zeros are put in on the left so that the result is always an eight-bit "
                          "number, a byte. This is not essential, but it makes binary numbers "
                          "easier to compare."},
                .values = {pageValue(
                    "Integer <= 255", InputKindName::PositiveInteger,
                    [this] { return FormatRounded(IntegerValue); },
                    [this](double typed) { storeInteger(typed); })},
                .offsetX = PageOffset},
               {.title = "Simple Binary to Decimal.",
                .draw = [this] { SimpleBinDecsub(); },
                .notes = {"A whole binary number is converted to decimal by listing the weighting "
                          "of each place, 1, 2, 4, 8 ... 64, 128, multiplying each binary digit by "
                          "its weighting and adding the products.",
                          "The places that hold a zero add nothing and need not enter the sum, but "
                          "every place still has its place value."},
                .values = {typedValue(
                    "Binary Value", InputKindName::Binary,
                    [this] { return BinaryLabel(BinaryValue); },
                    [this](const QString& typed) { keepBinary(typed); })},
                .offsetX = PageOffset},
               {.title = "Decimal To Binary.",
                .draw = [this] { DecBinsub(); },
                .notes = {"The binary equivalent of a decimal number can have an integer part and "
                          "a fractional part, each found by its own method. The integer part is "
                          "found by repeated division by two, as for a whole number.",
                          "The fraction is multiplied by 2: when the answer is 1 or more the "
                          "binary digit is 1, otherwise 0. The step is repeated on the fractional "
                          "part of the answer.",
                          "The two binary strings are joined by the binary point. Here the "
                          "accuracy is limited only by the space on the screen; in practice a "
                          "limit on the number of digits is usually applied."},
                .values = {pageValue(
                    "Decimal No.", InputKindName::PositiveDecimal,
                    [this] { return FormatTyped(DecimalValue); },
                    [this](double typed) { storeDecimal(typed); })},
                .offsetX = PageOffset},
               {.title = "Binary to Decimal.",
                .draw = [this] { BinDecsub(); },
                .notes = {"The value of a binary digit is given by its position; a 0 is worth "
                          "nothing in any position.",
                          "Each place to the left of the binary point raises the position value by "
                          "a power of two: 2 to the power n.",
                          "Each place to the right of the binary point lowers it: 2 to the power "
                          "-n. The two parts are then joined by the decimal point.",
                          "Try entering 111.11111111. It is best to keep the fractional part to "
                          "four digits."},
                .toolbar = WorkingMask,
                .values = {typedValue(
                    "Binary No.", InputKindName::MixedBinary,
                    [this] { return FormatMixedBinary(MixedBinaryValue); },
                    [this](const QString& typed) { keepMixedBinary(typed); })},
                .offsetX = PageOffset},
               {.title = "Decimal to Octal.",
                .draw = [this] { DecOctsub(); },
                .notes = {"Octal numbers have the base eight and use the digits 0 - 7. The binary "
                          "equivalents of the integer and the fractional part are found "
                          "separately.",
                          "Zeros are added on the left, the most significant position, so that the "
                          "binary digits divide into groups of three.",
                          "Each group is looked up in the table for its octal digit. Octal strings "
                          "are more compact than binary ones, but are mainly used in specialist "
                          "applications."},
                .values = {pageValue(
                    "Decimal No.", InputKindName::PositiveDecimal,
                    [this] { return FormatUnrounded(DecimalValue); },
                    [this](double typed) { storeDecimal(typed); })},
                .offsetX = PageOffset},
               {.title = "Octal to Decimal.",
                .draw = [this] { OctDecsub(); },
                .notes = {"Octal to decimal conversion works as binary to decimal does, with the "
                          "weighting 8 to the power +n for the integer part and 8 to the power -n "
                          "for the fractional part.",
                          "Try entering 1111.1111 (an octal number, not a binary one) to see the "
                          "powers of each position, which are then added."},
                .toolbar = WorkingMask,
                .values = {typedValue(
                    "Octal No.", InputKindName::Octal, [this] { return FormatOctal(OctalValue); },
                    [this](const QString& typed) { keepOctal(typed); })},
                .offsetX = PageOffset},
               {.title = "Decimal to Hexadecimal.",
                .draw = [this] { DecHexsub(); },
                .notes = {"Decimal to hexadecimal conversion treats the integer and the "
                          "fractional part separately, first converting both to binary strings.",
                          "Zeros are added so that the strings divide into groups of four bits, "
                          "and the hexadecimal digit of each group is read from the table.",
                          "The binary equivalents of the hexadecimal digits soon become familiar "
                          "with use."},
                .values = {pageValue(
                    "Decimal No.", InputKindName::PositiveDecimal,
                    [this] { return FormatTyped(DecimalValue); },
                    [this](double typed) { storeDecimal(typed); })},
                .offsetX = PageOffset},
               {.title = "Hexadecimal to Decimal.",
                .draw = [this] { HexDecsub(); },
                .notes = {"Hexadecimal numbers write very large or very small numbers with the "
                          "fewest digits, each digit standing for four binary digits.",
                          "Conversion to decimal is done as for binary, with the base sixteen and "
                          "the digits 0 - 9 and then A - F: each digit is multiplied by the "
                          "weighting of its position and the products are added.",
                          QStringLiteral("Remember that A = 10, B = 11, C = 12 and so on, so in "
                                         "the example A \u00D7 4096 = 40960.")},
                .toolbar = WorkingMask,
                .values = {typedValue(
                    "Hex No.", InputKindName::Hexadecimal, [this] { return FormatHex(HexValue); },
                    [this](const QString& typed) { keepHex(typed); })},
                .offsetX = PageOffset},
           }}) {}

// Every default lies inside its page's bound: 125 is at most 255, "11011011" is at most 11111111,
// 25.479 is at most 1000, "1101.101" is below 1e9 and "127.521" is below 1000000. "AA23.16" has
// exactly four digits before its point, so keepHex would leave it as it is.
void BinaryNumbers::setDefaults() {
    IntegerValue = 125;
    BinaryValue = "11011011";
    DecimalValue = 25.479f;
    MixedBinaryValue = "1101.101";
    OctalValue = "127.521";
    HexValue = "AA23.16";
}

// The returned entry carries copies of name, text and store. Its own store step first runs the
// page's store and then calls text(), so the offered label reflects the member just written.
// Swapping the two calls would offer the previous value.
TopicWindow::PageValue BinaryNumbers::pageValue(const QString& name, const QString& kind,
                                                std::function<QString()> text,
                                                std::function<void(double)> store) {
    // The dialog writes the entry in its kind's form; the label then shows the value as the page
    // keeps it (a clamped value, a whole part, the page's own number of decimals).
    return {name, kind, text, [this, name, text, store](double typed) {
                // This must run before text() below, because the label reads the member it
                // updates.
                store(typed);
                offerValue(0, name, text());
            }};
}

TopicWindow::PageValue BinaryNumbers::typedValue(const QString& name, const QString& kind,
                                                 std::function<QString()> text,
                                                 std::function<void(const QString&)> keep) {
    // The number the dialog passes in is ignored. The keep step reads InputValueText() at the
    // moment of storing, so the typed digits reach the member unparsed, and pageValue still offers
    // the refreshed label afterwards.
    return pageValue(name, kind, std::move(text), [keep](double) { keep(InputValueText()); });
}

void BinaryNumbers::storeInteger(double typed) {
    // Any sign and fraction are dropped before the range check, so -7.9 becomes 7 and 300.6
    // becomes 300, which is then checked against 255.
    double whole = std::floor(std::abs(typed));
    CheckInputRange(whole, IntegerLimit, AtMost);
    // IntegerValue is a float, so the whole number is converted on assignment.
    IntegerValue = float(whole);
}

void BinaryNumbers::storeDecimal(double typed) {
    // Only the magnitude is kept, so -12.5 is checked and stored as 12.5. This one routine serves
    // all three decimal pages.
    double magnitude = std::abs(typed);
    CheckInputRange(magnitude, DecimalLimit, AtMost);
    DecimalValue = ToSingle(magnitude);
}

void BinaryNumbers::keepBinary(const QString& typed) {
    // Leading zeros are removed before the check, so "00101" is compared and stored as "101".
    QString digits = KeptDigits(typed);
    CheckInputRange(digits, BinaryLimit, AtMost);
    BinaryValue = digits;
}

void BinaryNumbers::keepMixedBinary(const QString& typed) {
    QString digits = KeptDigits(typed);
    // The limit of 1e9 allows up to nine digits before the point when the text is read as a
    // decimal number.
    CheckInputRange(digits, MixedBinaryLimit, AtMost);
    MixedBinaryValue = digits;
}

// Beyond its limit the octal value is cut back without a message; the label shows the new value.
void BinaryNumbers::keepOctal(const QString& typed) {
    const QString digits = KeptDigits(typed);
    // An entry whose leading number exceeds 1000000 is replaced by the limit's text, while an
    // entry equal to the limit is kept. For example, "2000000.5" is replaced and "1000000" stays.
    OctalValue = LeadingNumber(digits) > OctalLimit ? ShortText(OctalLimit) : digits;
}

// The text as typed; an integer part of five digits or more before a point is cut to its first
// four.
void BinaryNumbers::keepHex(const QString& typed) {
    // Unlike the other text entries, leading zeros are not removed here, only the outer blanks.
    const QString text = typed.trimmed();
    const qsizetype point = text.indexOf(u'.');
    // With "12345.6" the point is at index 5, so the result is "1234" followed by ".6", giving
    // "1234.6". With "AA23.16" the point is at index 4, and left(4) plus mid(4) rebuilds the same
    // string. Text without a point gives an index of -1 and is kept whole.
    HexValue = point >= HexIntegerDigits ? text.left(HexIntegerDigits) + text.mid(point) : text;
}

} // namespace quorinth
