/*
 * Builds the six-page Number Types window and the page values that read and write its members.
 * Each value entry pairs a label with a reader that formats the live member through ValueText and
 * a store that checks typed input before writing it: N through WholeWithin with a limit, N1 and N2
 * through CheckInputRange, the denominator through AcceptedDivisor. Pages 1 to 3 share number_,
 * and pages 4 and 5 share first_ and second_, so a value typed on one page is the one its partner
 * pages draw. setDefaults puts every member back, and page 5 has defaults of its own for the pair.
 */
#include "topics/numbers/NumberTypes.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"
#include "topics/numbers/Denominators.h"

namespace quorinth {

namespace {

constexpr double NumberLimit = 1000;      // N of pages 1 to 3
// Both pair limits reach CheckInputRange as an upper bound (AtMost) through pairValues.
constexpr double MultipleLimit = 1000;    // N1 and N2 of page 4
constexpr double CommonFactorLimit = 100; // N1 and N2 of page 5: the factor marks cover 1 to 100

} // namespace

// The pages are listed in the order of the Page enum, from RationalNumbersPage 0 to
// HighestCommonFactorPage 5. Every draw and store lambda captures this, so it reads and writes the
// window's members as they are when it runs. The numerator goes to WholeWithin with no limit
// argument, while N is given NumberLimit.
NumberTypes::NumberTypes()
    : TopicWindow(
          {.name = "NumberTypes",
           .title = "NUMBER TYPES",
           .actionButtons = 0,
           .pages = {
               {.title = "Rational and Irrational Numbers.",
                .draw = [this] { DrawRationalNumbers(); },
                .notes = {"A rational number is one that can be written as a fraction. Its decimal "
                          "equivalent is found by dividing the denominator into the numerator: one "
                          "half (1/2) is 0.5 exactly, while one third (1/3) gives the recurring "
                          "decimal 0.333...",
                          "The square root of two is an example of an irrational number: its "
                          "decimal places never end and never repeat.",
                          "Irrational numbers cannot be found exactly with a calculator or a "
                          "computer. Values are held in the registers as binary numbers and are "
                          "rounded when they are converted.",
                          "As an irrational number in theory has infinitely many decimal places, "
                          "the registers cannot hold it, so it is rounded or, more likely, "
                          "overflows. Try 1/6, which is rounded."},
                .values = {value("Numerator", numerator_,
                                 [this](double typed) { numerator_ = WholeWithin(typed); }),
                           value("Denominator", denominator_,
                                 [this](double typed) { storeDenominator(typed); })}},
               {.title = "Factors of N.",
                .draw = [this] { DrawFactorsOfN(); },
                .notes =
                    {"When one number divides exactly into another, without a remainder, the "
                     "first is a factor of the second and the second a multiple of the first. The "
                     "natural numbers, often met with factors, are the positive whole numbers 1, "
                     "2, 3, 4, 5 ... used in counting.",
                     "Knowing the factors that make up a number is very useful, above all in "
                     "simplifying fractions, where the lowest common multiple gives the common "
                     "denominator.",
                     "The table is a starting point: a number that is not prime has more factors "
                     "than those shown, since other combinations of factors give the same N. The "
                     "factors of 12 are 1, 2, 3, 4, 6 and 12.",
                     "One way to find all the factors is to divide the number by 1, then 2, then 3 "
                     "and so on, listing those that leave no remainder and no figures after the "
                     "decimal point. A simple program loop does this."},
                .values = {numberValue(number_)},
                .offsetX = 50},
               {.title = "Prime Numbers.",
                .draw = [this] { DrawPrimeNumbers(); },
                .notes =
                    {"A prime number has just two factors, one and itself.",
                     "To test for a prime, find the factors, the numbers that divide exactly into "
                     "N. If there are more than two, it is not a prime.",
                     "Apart from 2 all prime numbers are odd, so they end in 1, 3, 5, 7 or 9."},
                .values = {numberValue(number_)}},
               {.title = "Prime Factors.",
                .draw = [this] { DrawPrimeFactors(); },
                .notes = {"A prime factor is a factor that is also a prime number.",
                          "To find the prime factors, first find all the factors of N.",
                          "Then test those factors for being prime: those that are make the list "
                          "of prime factors."},
                .values = {numberValue(number_)}},
               {.title = "Lowest Common Multiple.",
                .draw = [this] { DrawLowestCommonMultiple(); },
                .notes =
                    {"The lowest common multiple is often abbreviated to LCM.",
                     "First find the prime factors of each number, N1 and N2, and combine them to "
                     "make N1 and N2.",
                     "Then find the smallest combination of prime factors that satisfies both N1 "
                     "and N2.",
                     "To prove the answer, each of the N1 and N2 combinations can be found among "
                     "the factors of the lowest common multiple. Best take the larger group of "
                     "prime factor combinations and add only those unique to the other group."},
                .values = pairValues(MultipleLimit, first_, second_)},
               {.title = "Highest Common Factor.",
                .draw = [this] { DrawHighestCommonFactor(); },
                .notes =
                    {"The highest common factor is the largest number that divides exactly "
                     "into each of two (or three) numbers. Any two numbers have one. It is "
                     "abbreviated to HCF.",
                     "Some textbooks call it the greatest common factor, G.C.F.",
                     "Going along the lists of common factors of N1 and N2, the HCF is the last "
                     "number in both lists: the common factors of 12 and 18 are 1, 2, 3 and 6, so "
                     "the H.C.F. of 12 and 18 is 6.",
                     "The H.C.F. is most useful in simplifying fractions."},
                .values = pairValues(CommonFactorLimit, first_, second_),
                .stretch = 1.0f,
                .defaults =
                    [this] {
                        // Page 5's own defaults put 16 and 24 in place of the 30 and 36 from
                        // setDefaults: their common factors are 1, 2, 4 and 8, so the HCF is 8.
                        first_ = 16;
                        second_ = 24;
                    }},
           }}) {}

// Integer members are widened to float here; every whole number up to 1000 is exact in float, so
// the conversion loses nothing.
QString NumberTypes::ValueText(float value) {
    return FormatDecimal(value, True);
}

template <typename Number>
TopicWindow::PageValue NumberTypes::value(const QString& name, const Number& shown,
                                          std::function<void(double)> store) {
    // The reader captures shown by reference, so the label shows the member's current value each
    // time it is asked, and the member must outlive the entry; every caller passes members of this
    // window, which lives for the whole run.
    return {name, InputKindName::PositiveInteger, [&shown] { return ValueText(shown); },
            std::move(store)};
}

TopicWindow::PageValue NumberTypes::numberValue(std::int16_t& number) {
    // The store writes through WholeWithin with NumberLimit, so the one N shared by pages 1 to 3
    // changes on whichever page it is typed.
    return value("Value N", number,
                 [&number](double typed) { number = WholeWithin(typed, NumberLimit); });
}

std::vector<TopicWindow::PageValue> NumberTypes::pairValues(double limit, float& first,
                                                            float& second) {
    // within makes a separate store for each member. It and its store capture limit by value
    // because the parameter ends when pairValues returns, while stored is a member reference that
    // lives on.
    const auto within = [limit](float& stored) {
        return [limit, &stored](double typed) {
            CheckInputRange(typed, limit, AtMost);
            stored = float(typed);
        };
    };
    return {value("Value N1", first, within(first)), value("Value N2", second, within(second))};
}

// These start values give worked pages: 5/7 has a greatest common divisor of 1, so no simplified
// line appears, and its decimal is .714285714285714; 64 is 2 to the sixth, with factors 1, 2, 4,
// 8, 16, 32 and 64; 30 and 36 factor as 2 3 5 and 2 2 3 3, giving an LCM of 180 and an HCF of 6.
void NumberTypes::setDefaults() {
    numerator_ = 5;
    denominator_ = 7;
    number_ = 64;
    first_ = 30;
    second_ = 36;
}

void NumberTypes::storeDenominator(double typed) {
    // The refusal text is built from the denominator still held. An empty result leaves
    // denominator_ unchanged, and offerValue puts its text back into value slot 1, the Denominator
    // entry of page 0.
    if (const auto denominator =
            AcceptedDivisor(typed, ZeroDenominatorRefusal(ValueText(denominator_)))) {
        denominator_ = *denominator;
    } else {
        offerValue(1, "Denominator", ValueText(denominator_));
    }
}

} // namespace quorinth
