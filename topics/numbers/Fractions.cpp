/*
 * Sets up the Fractions topic window as eight pages, each with its drawer, its notes and the
 * values the user types for it, bound by reference to the window's members. Pages 0 and 1 read
 * DecimalValue. The addition, subtraction and multiplication pages read n1, d1, n2 and d2. The
 * division page reads the same four but refuses a 0 for n2 as well as for the denominators, and
 * pages 6 and 7 read only n1 and d1 under the names n and d. A value that a page divides by gets
 * its own store step: a typed 0 is turned away through AcceptedDivisor and the old value is
 * offered again.
 */
#include "topics/numbers/Fractions.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"
#include "topics/numbers/Denominators.h"
#include "topics/numbers/FractionWorking.h"

namespace quorinth {

namespace {

// The decimal of pages 0 and 1, typed as a positive decimal and formatted with FormatUnrounded;
// value is bound by reference, so a page reads whatever was last stored in the member.
TopicWindow::PageValue Decimal(float& value) {
    return TopicWindow::memberValue("Decimal No.", InputKindName::PositiveDecimal, value,
                                    FormatUnrounded);
}

// A positive whole number bound to a 16-bit member and formatted with FormatRounded; the
// denominators and the division page's n2 start from this and then swap in a checked store.
TopicWindow::PageValue Whole(const QString& name, std::int16_t& value) {
    return TopicWindow::memberValue(name, InputKindName::PositiveInteger, value, FormatRounded);
}

} // namespace

// Each draw lambda captures this, and each values list binds to this window's own members, so the
// pages only ever read and change the window that builds them.
Fractions::Fractions()
    : TopicWindow(
          {.name = "Fractions",
           .title = "FRACTIONS",
           .actions = {"Equation Editor"},
           .pages = {
               {.title = "Proper and Improper Fractions.",
                .draw = [this] { DrawProperImproperPage(); },
                .notes =
                    {"A fraction is written as a numerator (the top number) over a denominator "
                     "(the bottom number). Proper fractions are less than one unit: their "
                     "numerator is less than their denominator. Improper fractions are greater "
                     "than one unit.",
                     "The numerator counts the units you have and the denominator the units that "
                     "make up the whole, so 3/4 is three quarters. A fraction is a division: "
                     "dividing the numerator by the denominator gives its decimal.",
                     "An improper fraction can be written as a mixed number. A decimal becomes a "
                     "fraction by removing the decimal point and writing below the line '1' "
                     "followed by one zero for each decimal digit.",
                     "Simplify the fraction by the highest common factor of both numbers (see the "
                     "topic HCF). Equal numerator and denominator simplify to 1. A fraction cannot "
                     "be simplified further when no number of two or more divides both."},
                .values = {Decimal(DecimalValue)}},
               {.title = "Mixed Numbers.",
                .draw = [this] { DrawMixedNumbersPage(); },
                .notes =
                    {"A mixed number comprises both a whole or integer part and a decimal or "
                     "fractional part.",
                     "The whole number part stays unchanged. The fractional part is simplified "
                     "through the highest common factor of its numerator and denominator.",
                     "An alternative is to repeatedly divide the two values by, say two or five or "
                     "ten etc, and check for a zero remainder. See the topic on number division.",
                     "When adding and subtracting mixed numbers, do the whole and the fraction "
                     "part separately. For multiplying and dividing mixed numbers must be changed "
                     "to improper fractions."},
                .values = {Decimal(DecimalValue)}},
               {.title = "Addition of Fractions.",
                .draw = [this] { DrawAdditionPage(); },
                .notes =
                    {"Fractions are entered in two parts, the numerator and then the denominator. "
                     "For adding, the denominators must be made the same.",
                     "Find the lowest common denominator of d1 and d2, starting from their product "
                     "d1 " +
                         Times +
                         " d2 and dividing above and below the line. Each numerator is multiplied "
                         "as its denominator is, so the fraction keeps its value.",
                     "An improper result becomes a mixed number by dividing the numerator by the "
                     "denominator and noting the remainder. The pies help to see the addition.",
                     "To add more fractions, enter the result as n1 and d1 (taking any whole "
                     "number into account) and the next fraction as n2 and d2."},
                .values = twoFractionValues(*this)},
               {.title = "Subtraction of Fractions.",
                .draw = [this] { DrawSubtractionPage(); },
                .notes =
                    {"As for addition the denominators of fractions to be subtracted must be "
                     "adjusted to the same value.",
                     "One way to achieve this is to find the product of the two denominators and "
                     "then cross multiply the numerators as shown in the diagram to maintain the "
                     "same relationship between the two fractions.",
                     "Then cancel down to the lowest terms, always doing the same above and below "
                     "the line."},
                .values = twoFractionValues(*this)},
               {.title = "Multiplication of Fractions.",
                .draw = [this] { DrawMultiplicationPage(); },
                .notes =
                    {"Write both fractions over one division line as in Step 2, multiply the "
                     "numbers above the line and those below it, then simplify until no number "
                     "divides both.",
                     "We've shown the multiplication process graphically to clarify the process. "
                     "An example can perhaps explain its application.",
                     "Two parents win a prize of " + QString(QChar(0x00A3)) +
                         "1000 and share it equally. The first parent shares their half among "
                         "their two children, the second among their three children.",
                     "Each child of the first parent gets a half times a half, 1/4 of the total; "
                     "each child of the second a half times a third, 1/6 of the total. The shares "
                     "add up to one: 1/4 + 1/4 + 1/6 + 1/6 + 1/6 = 1."},
                .values = twoFractionValues(*this)},
               {.title = "Division of Fractions.",
                .draw = [this] { DrawDivisionPage(); },
                .notes =
                    {"Dividing fractions is the inverse of multiplying.",
                     "To divide fractions they need to be expressed as for multiplication and so "
                     "you need to turn the second fraction over to find its reciprocal  and change "
                     "the division sign for multiplication.",
                     "Re-draw the equation as shown in Step 2. Note that this is now a function of "
                     "multiplication through inverting the positions of the numerator and "
                     "denominator for the divisor part.",
                     "Multiply and simplify as necessary."},
                .values = divisionValues(*this)},
               {.title = "Fractions to Decimals.",
                .draw = [this] { DrawDecimalsPage(); },
                .notes =
                    {"Simply divide the fraction numerator by the denominator.",
                     "This will produce your decimal equivalent.",
                     "An improper fraction with a numerator which is larger than the denominator "
                     "will automatically generate the whole number part."},
                .values = {Whole("n", n1), denominatorValue(*this, "d", 1, d1)}},
               {.title = "Fractions to Percentages.",
                .draw = [this] { DrawPercentagesPage(); },
                .notes = {"Percentages are fractions or ratios expressed another way.",
                          "For example 25% is a quarter or 1/4, which is 25/100 simplified.",
                          "However, percentages are based on 100 parts and so it is necessary to "
                          "find the decimal equivalent of the fraction and then multiply by 100."},
                .values = {Whole("n", n1), denominatorValue(*this, "d", 1, d1)}},
           }}) {
    // A window built afresh draws the page it is remembered at before it sets the page up: the
    // fractions start at their defaults, never with a denominator or divisor of 0.
    setDefaults();
}

// Worked case: with d1 at 5, a typed 0 builds the refusal from "5"; AcceptedDivisor shows it and
// returns nothing, so d1 stays 5 and "5" is offered again under the button at index. A typed 12 is
// stored as 12.
TopicWindow::PageValue Fractions::divisorValue(Fractions& window, const QString& name, int index,
                                               std::int16_t& divisor, Refusal refusal) {
    PageValue value = Whole(name, divisor);
    // The lambda keeps references to the window and to the member, so it is usable only while the
    // window lives; name, index and the refusal pointer are copied into it.
    value.store = [&window, name, index, &divisor, refusal](double typed) {
        // The refusal text is made from the value before anything is stored, which is exactly the
        // value that stays when the typed one is refused.
        if (const auto accepted = AcceptedDivisor(typed, refusal(FormatRounded(divisor)))) {
            divisor = *accepted;
        } else {
            // index must be this value's position in its page's list (d1 at 1, n2 at 2, d2 at 3)
            // so that the kept value goes back under the right button.
            window.offerValue(index, name, FormatRounded(divisor));
        }
    };
    return value;
}

TopicWindow::PageValue Fractions::denominatorValue(Fractions& window, const QString& name,
                                                   int index, std::int16_t& denominator) {
    // ZeroDenominatorRefusal names the kept denominator in its message.
    return divisorValue(window, name, index, denominator, ZeroDenominatorRefusal);
}

std::vector<TopicWindow::PageValue> Fractions::twoFractionValues(Fractions& window) {
    // The positions 0 to 3 in this list match the indexes passed for d1 (1) and d2 (3), so a
    // refused denominator is offered again at its own button.
    return {Whole("n1", window.n1), denominatorValue(window, "d1", 1, window.d1),
            Whole("n2", window.n2), denominatorValue(window, "d2", 3, window.d2)};
}

std::vector<TopicWindow::PageValue> Fractions::divisionValues(Fractions& window) {
    std::vector<PageValue> values = twoFractionValues(window);
    // Only n2 changes here: on the division page the second fraction is turned over, so n2 ends up
    // below the line (d1 × n2) and a 0 would make a zero denominator. The lambda captures nothing,
    // which lets it convert to the Refusal function pointer.
    values[2] = divisorValue(window, "n2", 2, window.n2, [](const QString& keptText) {
        return "A fraction cannot be divided by 0. n2 stays " + keptText + ".";
    });
    return values;
}

// Worked defaults: addition gives 2/5 + 1/8 = 16/40 + 5/40 = 21/40 over the common denominator 40.
// Division gives 2 × 8 over 5 × 1, which is 16/5. On page 0, 1.25 reads as 125/100, simplified by
// 25 to 5/4.
void Fractions::setDefaults() {
    n1 = 2;
    d1 = 5;
    n2 = 1;
    d2 = 8;
    DecimalValue = 1.25f;
}

} // namespace quorinth
