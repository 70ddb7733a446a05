#include "topics/numbers/NumberTypes.h"

#include "platform/MessageBox.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/Numeric.h"
#include "toolkit/SharedState.h"

#include <limits>

namespace quorinth {

namespace {

constexpr double NumberLimit = 1000;      // N of pages 1 to 3
constexpr double MultipleLimit = 1000;    // N1 and N2 of page 4
constexpr double CommonFactorLimit = 100; // N1 and N2 of page 5: the factor marks cover 1 to 100
constexpr double WholeNumberLimit = std::numeric_limits<std::int16_t>::max();

// The typed value as a whole number within limit, clamped with the range message when it lies
// beyond, so the value label and the page always show the same number.
std::int16_t WholeWithin(double typed, double limit) {
    double value = RoundHalfEven(typed);
    CheckInputRange(value, limit, -1);
    return ToInt16(value);
}

} // namespace

NumberTypes::NumberTypes()
    : TopicWindow(
          {.name = "NumberTypes", .title = "NUMBER TYPES", .slot = 53, .actionButtons = 0}) {}

QString NumberTypes::ValueText(float value) {
    return FormatDecimal(value, True);
}

void NumberTypes::setDefaults() {
    numerator_ = 5;
    denominator_ = 7;
    number_ = 64;
    first_ = 30;
    second_ = 36;
}

void NumberTypes::setUpPage(int page) {
    switch (page) {
    case RationalNumbersPage:
        offerValue(0, "Numerator", ValueText(numerator_));
        offerValue(1, "Denominator", ValueText(denominator_));
        break;
    case FactorsPage:
    case PrimeNumbersPage:
    case PrimeFactorsPage:
        offerValue(0, "Value N", ValueText(number_));
        break;
    case HighestCommonFactorPage:
        first_ = 16;
        second_ = 24;
        [[fallthrough]];
    case LowestCommonMultiplePage:
        offerValue(0, "Value N1", ValueText(first_));
        offerValue(1, "Value N2", ValueText(second_));
        break;
    default:
        break;
    }
}

void NumberTypes::drawPage(int page) {
    switch (page) {
    case RationalNumbersPage:
        DrawRationalNumbers();
        break;
    case FactorsPage:
        DrawOffsetX = 50;
        DrawFactorsOfN();
        break;
    case PrimeNumbersPage:
        DrawPrimeNumbers();
        break;
    case PrimeFactorsPage:
        DrawPrimeFactors();
        break;
    case LowestCommonMultiplePage:
        DrawLowestCommonMultiple();
        break;
    case HighestCommonFactorPage:
        DrawStretchY = 1.0f;
        DrawHighestCommonFactor();
        break;
    default:
        break;
    }
}

QString NumberTypes::inputKind(int, int) const {
    return "Positive Integer No.";
}

void NumberTypes::storeValue(int page, int index, double value) {
    switch (page) {
    case RationalNumbersPage:
        storeFractionPart(index, value);
        break;
    case FactorsPage:
    case PrimeNumbersPage:
    case PrimeFactorsPage:
        if (index == 0) {
            number_ = WholeWithin(value, NumberLimit);
        }
        break;
    case LowestCommonMultiplePage:
        storePair(index, value, MultipleLimit);
        break;
    case HighestCommonFactorPage:
        storePair(index, value, CommonFactorLimit);
        break;
    default:
        break;
    }
}

void NumberTypes::storeFractionPart(int index, double value) {
    if (index == 0) {
        numerator_ = WholeWithin(value, WholeNumberLimit);
    } else if (index == 1) {
        const std::int16_t denominator = WholeWithin(value, WholeNumberLimit);
        if (denominator == 0) {
            ShowMessage("A fraction cannot have the denominator 0. The denominator stays " +
                            ValueText(denominator_) + ".",
                        "Input error.");
            offerValue(1, "Denominator", ValueText(denominator_));
            return;
        }
        denominator_ = denominator;
    }
}

void NumberTypes::storePair(int index, double value, double limit) {
    if (index > 1) {
        return;
    }
    CheckInputRange(value, limit, -1);
    (index == 0 ? first_ : second_) = float(value);
}

void NumberTypes::writeNotes(int page) {
    switch (page) {
    case RationalNumbersPage:
        NotesText[1] = "A rational number is one that can be written as a fraction. Its decimal "
                       "equivalent is found by dividing the denominator into the numerator: one "
                       "half (1/2) is 0.5 exactly, while one third (1/3) gives the recurring "
                       "decimal 0.333...";
        NotesText[2] = "The square root of two is an example of an irrational number: its "
                       "decimal places never end and never repeat.";
        NotesText[3] = "Irrational numbers cannot be found exactly with a calculator or a "
                       "computer. Values are held in the registers as binary numbers and are "
                       "rounded when they are converted.";
        NotesText[4] = "As an irrational number in theory has infinitely many decimal places, "
                       "the registers cannot hold it, so it is rounded or, more likely, "
                       "overflows. Try 1/6, which is rounded.";
        break;
    case FactorsPage:
        NotesText[1] = "When one number divides exactly into another, without a remainder, the "
                       "first is a factor of the second and the second a multiple of the first. "
                       "The natural numbers, often met with factors, are the positive whole "
                       "numbers 1, 2, 3, 4, 5 ... used in counting.";
        NotesText[2] = "Knowing the factors that make up a number is very useful, above all in "
                       "simplifying fractions, where the lowest common multiple gives the common "
                       "denominator.";
        NotesText[3] = "The table is a starting point: a number that is not prime has more "
                       "factors than those shown, since other combinations of factors give the "
                       "same N. The factors of 12 are 1, 2, 3, 4, 6 and 12.";
        NotesText[4] = "One way to find all the factors is to divide the number by 1, then 2, "
                       "then 3 and so on, listing those that leave no remainder and no figures "
                       "after the decimal point. A simple program loop does this.";
        break;
    case PrimeNumbersPage:
        NotesText[1] = "A prime number has just two factors, one and itself.";
        NotesText[2] = "To test for a prime, find the factors, the numbers that divide exactly "
                       "into N. If there are more than two, it is not a prime.";
        NotesText[3] = "Apart from 2 all prime numbers are odd, so they end in 1, 3, 5, 7 or 9.";
        break;
    case PrimeFactorsPage:
        NotesText[1] = "A prime factor is a factor that is also a prime number.";
        NotesText[2] = "To find the prime factors, first find all the factors of N.";
        NotesText[3] = "Then test those factors for being prime: those that are make the list "
                       "of prime factors.";
        break;
    case LowestCommonMultiplePage:
        NotesText[1] = "The lowest common multiple is often abbreviated to LCM.";
        NotesText[2] = "First find the prime factors of each number, N1 and N2, and combine them "
                       "to make N1 and N2.";
        NotesText[3] = "Then find the smallest combination of prime factors that satisfies both "
                       "N1 and N2.";
        NotesText[4] = "To prove the answer, each of the N1 and N2 combinations can be found "
                       "among the factors of the lowest common multiple. Best take the larger "
                       "group of prime factor combinations and add only those unique to the "
                       "other group.";
        break;
    case HighestCommonFactorPage:
        NotesText[1] = "The highest common factor is the largest number that divides exactly "
                       "into each of two (or three) numbers. Any two numbers have one. It is "
                       "abbreviated to HCF.";
        NotesText[2] = "Some textbooks call it the greatest common factor, G.C.F.";
        NotesText[3] = "Going along the lists of common factors of N1 and N2, the HCF is the last "
                       "number in both lists: the common factors of 12 and 18 are 1, 2, 3 and 6, "
                       "so the H.C.F. of 12 and 18 is 6.";
        NotesText[4] = "The H.C.F. is most useful in simplifying fractions.";
        break;
    default:
        break;
    }
}

} // namespace quorinth
