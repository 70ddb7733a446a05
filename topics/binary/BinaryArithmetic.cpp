/*
 * Builds the binary arithmetic topic window from seven page descriptions, each pairing a drawer
 * with its notes and the values its buttons set. Each value binds a label and input kind to a
 * getter that formats a member field and a setter that checks the typed number against the page's
 * limits before storing it. setDefaults puts every field to a worked example, and the drawers read
 * the fields when a page is drawn. Pages 4 and 5 share the two operands, and pages 0 and 1 the
 * signed decimal.
 */
#include "topics/binary/BinaryArithmetic.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"

#include <cmath>

namespace quorinth {

namespace {

// Every page draws 60 units to the right.
constexpr std::int16_t PageOffset = 60;

// Upper bounds, each checked with AtMost; the operand pages add the lower bound 1 in
// operandValues.
constexpr double SignedIntegerLimit = 255; // page 2 works eight binary columns
constexpr double BcdLimit = 99999;         // page 3: five decimal digits
constexpr double AdditionLimit = 1000;     // page 4
constexpr double SubtractionLimit = 255;   // page 5 subtracts in eight binary columns
constexpr double ExponentLimit = 12;       // page 6

// The plus-minus sign, U+00B1, which the first page's note puts before "signs".
const QString PlusMinus = QString(QChar(0x00B1));

} // namespace

// The pages are listed in the order of the Page enum, so each enum value is the index of its entry
// here. Each draw lambda captures this to call its member drawer, and the values capture member
// fields by reference, so both stay valid for the window's life.
BinaryArithmetic::BinaryArithmetic()
    : TopicWindow(
          {.name = "BinaryArithmetic",
           .title = "BINARY ARITHMETIC",
           .actionButtons = 0,
           .pages = {
               {.title = "Sign and Magnitude.",
                .draw = [this] { DrawSignMagnitude(); },
                .notes = {"Decimal numbers use " + PlusMinus +
                              " signs to indicate a positive or negative value.",
                          "A binary number carries its sign as an additional 'sign' bit at the "
                          "most significant end of the string.",
                          "A 0 in the sign position means that the number is positive, a 1 that "
                          "it is negative."},
                .values = {memberValue("Decimal No.", InputKindName::Decimal, SignedDecimal,
                                       FormatTyped)},
                .offsetX = PageOffset},
               {.title = "Ones Complement Numbers.",
                .draw = [this] { DrawOnesComplement(); },
                .notes = {"Binary numbers can be written in 1's complement and in 2's complement "
                          "form.",
                          "In 1's complement form every digit of the magnitude of a negative "
                          "number is inverted; the sign bit stays 0 for a positive and 1 for a "
                          "negative value.",
                          "Numbers are complemented when performing binary subtraction."},
                .values = {memberValue("Decimal No.", InputKindName::Decimal, SignedDecimal,
                                       FormatTyped)},
                .offsetX = PageOffset},
               {.title = "Twos Complement Numbers.",
                .draw = [this] { DrawTwosComplement(); },
                .notes = {"The 2's complement of a negative number is found by taking the 1's "
                          "complement of its sign and magnitude form and adding binary 1.",
                          "The sign bit remains: 1 for a negative and 0 for a positive number.",
                          "A positive number keeps the same string as in 1's complement, so its "
                          "2's complement form is its sign and magnitude form."},
                .values = {limitedValue("Integer No.", InputKindName::Integer, SignedInteger,
                                        Reading::AsTyped, {{SignedIntegerLimit, AtMost}})},
                .offsetX = PageOffset},
               {.title = "Decimal to BCD.",
                .draw = [this] { DrawBcd(); },
                .notes = {"Binary coded decimal (BCD) writes each decimal digit, the 1's, 10's, "
                          "100's and so on, as its own four bits; the four-bit codes of 10 to 15 "
                          "are redundant states.",
                          "BCD is not the most efficient code: its string nearly always has more "
                          "digits than the pure binary number.",
                          "Compare the two for your decimal input."},
                .values = {limitedValue("Integer No.", InputKindName::PositiveInteger, BcdValue,
                                        Reading::Magnitude, {{BcdLimit, AtMost}})},
                .offsetX = PageOffset},
               {.title = "Binary Addition.",
                .draw = [this] { DrawBinaryAddition(); },
                .notes = {"In binary addition the larger string is written above the smaller one "
                          "and the addition rules are applied to each pair of digits, starting "
                          "with the right-most pair.",
                          "A carry digit that a pair generates is placed below and to the left of "
                          "the result and added to the next pair.",
                          "Examine simple numbers first, such as binary 8 or 16.",
                          "To see the carry digits try 8 and 25."},
                .values = operandValues(AdditionLimit),
                .offsetX = PageOffset},
               {.title = "Binary Subtraction.",
                .draw = [this] { DrawBinarySubtraction(); },
                .notes = {"With the 2's complement method a microprocessor subtracts by "
                          "'adding'.",
                          "First the 2's complement of the number to be subtracted is found; it "
                          "is then added to the larger number.",
                          "The final carry is discarded leaving the binary result."},
                .values = operandValues(SubtractionLimit),
                .offsetX = PageOffset},
               {.title = "Floating Point Binary Numbers.",
                .draw = [this] { DrawFloatingPoint(); },
                .notes = {"Floating point numbers overcome the limited range of a register, say "
                          "the -32768 to +32767 of a 16-bit register, as a calculator does with a "
                          "mantissa and an exponent.",
                          "In binary, negative values are held in 2's complement form, the "
                          "mantissa becomes a fractional binary number and the binary point "
                          "floats to the front of the number. Avoid negative values here.",
                          "Normalisation strips the leading zeros of the mantissa (the leading "
                          "ones after the sign bit of a negative one) by shifting it to the left; "
                          "the exponent, a power of ten, keeps its bits, and the shift is "
                          "recorded as a power of two.",
                          "Follow the process through and compare it with the values of a "
                          "calculator. Fractional binary numbers can be worked by hand or with the "
                          "decimal to binary topic."},
                .values = {mantissaValue(),
                           limitedValue("Exponent", InputKindName::Integer, ExponentValue,
                                        Reading::AsTyped, {{ExponentLimit, AtMost}})},
                .offsetX = PageOffset},
           }}) {}

// The defaults sit inside every limit: -87 is within 255, 45679 fills all five BCD places, 251 and
// 37 suit both the addition limit 1000 and the subtraction limit 255, and -56.125 has the exact
// binary fraction .001.
void BinaryArithmetic::setDefaults() {
    SignedDecimal = -56.125f;
    SignedInteger = -87;
    BcdValue = 45679;
    NumberA = 251;
    NumberB = 37;
    MantissaValue = 233.678;
    ExponentValue = 9;
}

TopicWindow::PageValue BinaryArithmetic::limitedValue(const QString& name, const QString& kind,
                                                      float& value, Reading reading,
                                                      std::vector<Limit> limits) {
    // The getter shows the held single rounded; the setter captures reading and limits by copy, so
    // the list passed here need not outlive the call.
    return {name, kind, [&value] { return FormatRounded(value); },
            [&value, reading, limits](double typed) {
                // Magnitude reading drops a typed sign before any check: on the BCD page -45679 is
                // held as 45679 and checked against 99999.
                double held = reading == Reading::Magnitude ? std::abs(typed) : typed;
                // Limits are checked in the order given, so the operand pages test their upper
                // bound before the lower.
                for (const Limit& limit : limits) {
                    CheckInputRange(held, limit.limit, limit.mode);
                }
                // The value is stored as a single, the type of every field these setters write.
                value = ToSingle(held);
            }};
}

std::vector<TopicWindow::PageValue> BinaryArithmetic::operandValues(double limit) {
    // Both operands share one limit list, the page's upper bound and then at least 1, and both
    // read the magnitude, so a typed -3 is checked as 3 and a typed 0 is held against the lower
    // bound 1.
    const std::vector<Limit> limits = {{limit, AtMost}, {1, AtLeast}};
    return {limitedValue("Integer No. A", InputKindName::PositiveInteger, NumberA,
                         Reading::Magnitude, limits),
            limitedValue("Integer No. B", InputKindName::PositiveInteger, NumberB,
                         Reading::Magnitude, limits)};
}

// Any mantissa is taken; one beyond the single range, which no label can show, is refused and
// the old one stays.
TopicWindow::PageValue BinaryArithmetic::mantissaValue() {
    // The mantissa is the one value kept in double: the setter stores the typed number unchanged,
    // and the getter shows it through its single, as the floating point page reads it.
    return {"Mantissa", InputKindName::Decimal,
            [this] { return FormatTyped(ToSingle(MantissaValue)); },
            [this](double typed) {
                // The converted single itself is unused; the call comes before the assignment, so
                // MantissaValue changes only after it returns.
                ToSingle(typed);
                MantissaValue = typed;
            }};
}

} // namespace quorinth
