#include "topics/numbers/Fractions.h"

#include "toolkit/Formatters.h"
#include "toolkit/Numeric.h"
#include "toolkit/SharedState.h"
#include "toolkit/TopicState.h"
#include "topics/numbers/FractionWorking.h"

#include <cmath>
#include <limits>

namespace quorinth {

namespace {

constexpr std::int16_t FractionsSlot = 62;

const QString DecimalKind = QStringLiteral("Positive Decimal No.");
const QString WholeKind = QStringLiteral("Positive Integer No.");

bool IsDecimalPage(int page) {
    return page == Fractions::ProperImproperPage || page == Fractions::MixedNumbersPage;
}

bool IsOperationPage(int page) {
    return page >= Fractions::AdditionPage && page <= Fractions::DivisionPage;
}

bool IsSingleFractionPage(int page) {
    return page == Fractions::DecimalsPage || page == Fractions::PercentagesPage;
}

// How many values the page offers: its value buttons 0 to count - 1.
int ValueCount(int page) {
    if (IsDecimalPage(page)) {
        return 1;
    }
    if (IsOperationPage(page)) {
        return 4;
    }
    return IsSingleFractionPage(page) ? 2 : 0;
}

void WriteNotes(const QString& first, const QString& second, const QString& third = {},
                const QString& fourth = {}) {
    NotesText[1] = first;
    NotesText[2] = second;
    NotesText[3] = third;
    NotesText[4] = fourth;
}

} // namespace

Fractions::Fractions()
    : TopicWindow({.name = "Fractions", .title = "FRACTIONS", .slot = FractionsSlot}) {}

void Fractions::setDefaults() {
    n1 = 2;
    d1 = 5;
    n2 = 1;
    d2 = 8;
    DecimalValue = 1.25f;
}

void Fractions::setUpPage(int page) {
    ShowTriggers(True, False, False);
    captionTrigger(0, "Equation Editor");
    if (IsDecimalPage(page)) {
        offerValue(0, "Decimal No.", FormatDecimal(DecimalValue, False));
    } else if (IsOperationPage(page)) {
        offerValue(0, "n1", FormatDecimal(n1, True));
        offerValue(1, "d1", FormatDecimal(d1, True));
        offerValue(2, "n2", FormatDecimal(n2, True));
        offerValue(3, "d2", FormatDecimal(d2, True));
    } else if (IsSingleFractionPage(page)) {
        offerValue(0, "n", FormatDecimal(n1, True));
        offerValue(1, "d", FormatDecimal(d1, True));
    }
}

void Fractions::drawPage(int page) {
    switch (page) {
    case ProperImproperPage:
        DrawProperImproperPage();
        break;
    case MixedNumbersPage:
        DrawMixedNumbersPage();
        break;
    case AdditionPage:
        DrawAdditionPage();
        break;
    case SubtractionPage:
        DrawSubtractionPage();
        break;
    case MultiplicationPage:
        DrawMultiplicationPage();
        break;
    case DivisionPage:
        DrawDivisionPage();
        break;
    case DecimalsPage:
        DrawDecimalsPage();
        break;
    case PercentagesPage:
        DrawPercentagesPage();
        break;
    default:
        break;
    }
}

QString Fractions::inputKind(int page, int index) const {
    if (index < 0 || index >= ValueCount(page)) {
        return {};
    }
    return IsDecimalPage(page) ? DecimalKind : WholeKind;
}

void Fractions::storeValue(int page, int index, double value) {
    if (index < 0 || index >= ValueCount(page)) {
        return;
    }
    if (IsDecimalPage(page)) {
        DecimalValue = ToSingle(value);
        return;
    }
    std::int16_t* const values[] = {&n1, &d1, &n2, &d2};
    *values[index] = ToInt16(value);
}

void Fractions::writeNotes(int page) {
    switch (page) {
    case ProperImproperPage:
        WriteNotes("A fraction is written as a numerator (the top number) over a denominator (the "
                   "bottom number). Proper fractions are less than one unit: their numerator is "
                   "less than their denominator. Improper fractions are greater than one unit.",
                   "The numerator counts the units you have and the denominator the units that "
                   "make up the whole, so 3/4 is three quarters. A fraction is a division, to be "
                   "converted into a decimal before it is used.",
                   "An improper fraction can be written as a mixed number. A decimal becomes a "
                   "fraction by removing the decimal point and writing below the line '1' "
                   "followed by one zero for each decimal digit.",
                   "Simplify the fraction by the lowest common multiple of both numbers (see the "
                   "topic LCM). Equal numerator and denominator simplify to 1. A fraction cannot "
                   "be simplified further when no number of two or more divides both.");
        break;
    case MixedNumbersPage:
        WriteNotes("A mixed number comprises both a whole or integer part and a decimal or "
                   "fractional part.",
                   "The whole number part stays unchanged. The fractional part is simplified "
                   "through the lowest common multiple of its numerator and denominator.",
                   "An alternative is to repeatedly divide the two values by, say two or five or "
                   "ten etc, and check for a zero remainder. See the topic on number division.",
                   "When adding and subtracting mixed numbers, do the whole and the fraction part "
                   "separately. For multiplying and dividing mixed numbers must be changed to "
                   "improper fractions.");
        break;
    case AdditionPage:
        WriteNotes("Fractions are entered in two parts, the numerator and then the denominator. "
                   "For adding, the denominators must be made the same.",
                   "Find the lowest common denominator of d1 and d2, starting from their product "
                   "d1 " +
                       TimesSign +
                       " d2 and dividing above and below the line. Each numerator "
                       "is multiplied as its denominator is, so the fraction keeps its value.",
                   "An improper result becomes a mixed number by dividing the numerator by the "
                   "denominator and noting the remainder. The pies help to see the addition.",
                   "To add more fractions, enter the result as n1 and d1 (taking any whole number "
                   "into account) and the next fraction as n2 and d2.");
        break;
    case SubtractionPage:
        WriteNotes("As for addition the denominators of fractions to be subtracted must be "
                   "adjusted to the same value.",
                   "One way to achieve this is to find the product of the two denominators and "
                   "then cross multiply the numerators as shown in the diagram to maintain the "
                   "same relationship between the two fractions.",
                   "Then cancel down to the lowest terms, always doing the same above and below "
                   "the line.");
        break;
    case MultiplicationPage:
        WriteNotes("Write both fractions over one division line as in Step 2, multiply the "
                   "numbers above the line and those below it, then simplify until no number "
                   "divides both.",
                   "We've shown the multiplication process graphically to clarify the process. An "
                   "example can perhaps explain its application.",
                   "Two parents win a prize of " + QString(QChar(0x00A3)) +
                       "1000 and share it equally. The first parent shares their half among their "
                       "two children, the second among their three children.",
                   "Each child of the first parent gets a half times a half, 1/4 of the total; "
                   "each child of the second a half times a third, 1/6 of the total. The shares "
                   "add up to one: 1/4 + 1/4 + 1/6 + 1/6 + 1/6 = 1.");
        break;
    case DivisionPage:
        WriteNotes("Dividing fractions is the inverse of multiplying.",
                   "To divide fractions they need to be expressed as for multiplication and so "
                   "you need to turn the second fraction over to find its reciprocal  and change "
                   "the division sign for multiplication.",
                   "Re-draw the equation as shown in Step 2. Note that this is now a function of "
                   "multiplication through inverting the positions of the numerator and "
                   "denominator for the divisor part.",
                   "Multiply and simplify as necessary.");
        break;
    case DecimalsPage:
        WriteNotes("Simply divide the fraction numerator by the denominator.",
                   "This will produce your decimal equivalent.",
                   "An improper fraction with a numerator which is larger than the denominator "
                   "will automatically generate the whole number part.");
        break;
    case PercentagesPage:
        WriteNotes("Percentages are fractions or ratios expressed another way.",
                   "For example 25% is a quarter or 1/4, which is 25/100 simplified.",
                   "However, percentages are based on 100 parts and so it is necessary to find the "
                   "decimal equivalent of the fraction and then multiply by 100.");
        break;
    default:
        break;
    }
}

} // namespace quorinth
