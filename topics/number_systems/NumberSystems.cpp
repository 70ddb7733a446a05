/*
 * Builds a fourteen-page topic window on number systems, from written column arithmetic through
 * signed decimals, sequences, a temperature flowchart and matrices. Each page design pairs a draw
 * routine with notes, a toolbar, input values bound by reference to member fields, and an optional
 * defaults routine. Helper factories build those input values, and each check clamps a typed
 * number with CheckInputRange before it reaches the shared member. Three page rows depend on state
 * fields: the place-value title, the directed-numbers buttons, and the temperature buttons and
 * input. The constructor refreshes these through the follow methods, and triggerClicked refreshes
 * them again whenever a button flips that state.
 */
#include "topics/number_systems/NumberSystems.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"

#include <QPushButton>
#include <array>

namespace quorinth {

namespace {

// The largest whole numbers the written methods take: seven digits for addition and subtraction,
// four for multiplication; a two-digit divisor and a nine-digit dividend.
constexpr double SevenDigits = 9999999;
// Caps both multiplication inputs, so the product has at most eight digits: 9999 × 9999 =
// 99,980,001.
constexpr double FourDigits = 9999;
// The divisor goes from 1 to 99 and is typed as value a on the division page, while value b is the
// dividend.
constexpr double LargestDivisor = 99;
// Lies above 16,777,216, the last point up to which a float holds every whole number, so the
// dividend is kept outside the float-based checkedValue path (see dividendValue).
constexpr double LargestDividend = 999999999;
constexpr double SmallestDivisor = 1; // long division never divides by 0
// The signed decimals of pages 7 to 10.
constexpr double DecimalLimit = 100;
// Caps only the sequence difference; the first term has the looser DecimalLimit.
constexpr double DifferenceLimit = 99;
// The number of terms of the sequence page.
constexpr double FewestTerms = 2;
// The lowest and highest term counts accepted by termCountValue, in that order.
constexpr double MostTerms = 8;
// The temperatures page 11 takes: up to boiling in degrees C, not below freezing; in degrees F
// from 32 to 212 in magnitude.
constexpr double BoilingCelsius = 100;
// Checked with AtMost for Fahrenheit input, just as BoilingCelsius is for Celsius input.
constexpr double BoilingFahrenheit = 212;
// Used with AtLeast as the lower bound for Fahrenheit input; for Celsius the lower bound is 0 with
// NotBelowSilently.
constexpr double FreezingFahrenheit = 32;

// The window's own action and the first button of the directed-numbers and temperature rows; index
// 0 on those pages is handed to the base class.
const QString EquationEditor = QStringLiteral("Equation Editor");

// A typed temperature as typed, in degrees C or F.
QString CelsiusAsTyped(float degrees) {
    // The flag passed second selects the unit; these two helpers serve both as the value format
    // and as the text the temperature checks write back.
    return FormatTemperatureTyped(degrees, True);
}
// Same as CelsiusAsTyped but with the unit flag False.
QString FahrenheitAsTyped(float degrees) {
    return FormatTemperatureTyped(degrees, False);
}

// Page 4's titles, by its display.
const std::array<QString, 4> PlaceValueTitles = {"Units, Tens, Hundreds etc.", "Decimal Parts.",
                                                 "Counting in Positive Integers.",
                                                 "Counting in Negative Integers."};

// Flips a 16-bit flag: any nonzero value becomes False and zero becomes True. directedAddition_
// and celsiusInput_ are toggled this way.
std::int16_t Inverted(std::int16_t flag) {
    return flag != 0 ? False : True;
}

} // namespace

// Page order here must match the page constants used in triggerClicked and the follow methods
// (AdditionPage through MatrixMultiplicationPage), because those methods look rows up by index.
NumberSystems::NumberSystems()
    : TopicWindow(
          {.name = "NumberSystems",
           .title = "NUMBER SYSTEMS",
           .actions = {EquationEditor},
           .drawsWorking = true,
           .pages = {
               {.title = "Addition.",
                .draw = [this] { Additionsub(); },
                .notes = {"Setting out numbers in tidy columns prevents errors, because every "
                          "digit has a place value: each column to the left is worth ten times "
                          "more than the one on its right (units, tens, hundreds and so on). The "
                          "largest number a group of digits can hold is one less than the heading "
                          "of the next column on its left: 99 below the hundreds, 999,999 below "
                          "the millions.",
                          "A 1 in the tens column means ten, a 5 there means five tens (fifty) "
                          "and a 3 in the ten-thousands column means thirty thousand. So units "
                          "are added to units, tens to tens, and so on.",
                          "Each zero added on the right of a number multiplies it by 10 (23, 230, "
                          "2300), while zeros at the high end, on the left, have no place value "
                          "and may be dropped.",
                          "When a column adds up to more than 9 there is a carry: it is written "
                          "under the column on its left and added in with that column. In the "
                          "units of 29, 26 and 28, 9 + 6 + 8 = 23 gives three units and two tens "
                          "to carry."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {wholeValue("Value a", valueA_, SevenDigits),
                           wholeValue("Value b", valueB_, SevenDigits),
                           wholeValue("Value c", valueC_, SevenDigits)},
                .defaults =
                    [this] {
                        // 1,234,567 + 654,321 + 100 = 1,888,988, a sum that stays within the
                        // seven-digit columns while carrying in several places.
                        valueA_ = 1234567;
                        valueB_ = 654321;
                        valueC_ = 100;
                    }},
               {.title = "Subtraction.",
                .draw = [this] { Subtractionsub(); },
                .notes = {"There are several methods of subtracting whole numbers. The one shown "
                          "writes the larger number above the smaller, and every borrow is shown "
                          "in red at the top.",
                          "Working from the units column, each column is tested in turn: when the "
                          "lower digit is smaller, the difference is written below; when the two "
                          "digits are equal, the answer is zero.",
                          "When the lower digit is larger, ten is borrowed from the column on the "
                          "left, whose digit is reduced by one and struck through: a four becomes "
                          "three. When that column is tested it may need a borrow itself, so the "
                          "three becomes 13 and the subtraction is made from 13.",
                          "Each digit is taken from the one above it, right to left, borrowing as "
                          "needed. Enter values from any textbook and follow the working on the "
                          "screen."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values =
                    {checkedValue("Value a", InputKindName::PositiveInteger, valueA_, FormatRounded,
                                  [this](float& a) {
                                      // Value a is first capped at seven digits and then checked
                                      // against value b, so the larger number is written on top.
                                      CheckInputRange(a, SevenDigits, AtMost);
                                      // value b's own check compares it with a, and neither check
                                      // raises a past seven digits.
                                      CheckInputRange(a, valueB_, AtLeast);
                                  }),
                     checkedValue("Value b", InputKindName::PositiveInteger, valueB_, FormatRounded,
                                  [this](float& b) { CheckInputRange(b, valueA_, AtMost); })},
                .defaults =
                    [this] {
                        // 2700 − 132 = 2568. The two zeros force a borrow that runs through the
                        // tens into the hundreds: 7 becomes 6, the tens become 9 and the units
                        // become 10 − 2 = 8.
                        valueA_ = 2700;
                        valueB_ = 132;
                    }},
               {.title = "Multiplication.",
                .draw = [this] { Multiplicationsub(); },
                .notes = {"The two numbers are written one below the other, the multiplicand "
                          "above and the multiplier below. Starting from the leftmost digit of "
                          "the multiplier, zeros are written on the right to match that digit's "
                          "place value.",
                          "For example, the 7 of 7267 stands for 7000: a 7 followed by three "
                          "zeros on the right-hand side. Then the multiplication is done.",
                          "For the next digit, 2, two zeros are written (two hundred) and the "
                          "number above is multiplied by two, and so on.",
                          "There are as many rows as the multiplier has digits, and their sum is "
                          "the result, the product."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {wholeValue("Value a", valueA_, FourDigits),
                           wholeValue("Value b", valueB_, FourDigits)},
                .defaults =
                    [this] {
                        // 2527 × 1234 = 3,118,318. This gives four partial rows (2,527,000,
                        // 505,400, 75,810 and 10,108), one for each multiplier digit.
                        valueA_ = 2527;
                        valueB_ = 1234;
                    }},
               {.title = "Division.",
                .draw = [this] { Divisionsub(); },
                .notes = {"Division finds how many times one number is contained in another. "
                          "The larger number is the dividend, the number it is divided by is the "
                          "divisor and the answer is the quotient. There is usually a remainder, "
                          "which is always less than the divisor.",
                          "As in the other operations, there is often a carry-over from one place "
                          "to the next.",
                          "Starting from the leftmost digit of the dividend, each combination of "
                          "digits is tested for how many times the divisor goes into it, and the "
                          "remainder joins the next digit.",
                          "The figure shows each stage and the remainder carried over. A "
                          "calculator gives no exact remainder: it is found by multiplying the "
                          "fractional part of the calculator's result by the divisor, usually "
                          "with some rounding."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {checkedValue(
                               "Value a", InputKindName::PositiveInteger, valueA_, FormatRounded,
                               [](float& divisor) {
                                   // The lambda captures nothing because the bounds are constants;
                                   // on this page the bound member is the divisor.
                                   CheckInputRange(divisor, LargestDivisor, AtMost);
                                   // The lower bound of 1 keeps the division working free of a
                                   // zero divisor.
                                   CheckInputRange(divisor, SmallestDivisor, AtLeastRaised);
                               }),
                           dividendValue()},
                .defaults =
                    [this] {
                        // 45656 ÷ 17 = 2685 remainder 11, since 17 × 2685 = 45645.
                        valueA_ = 17;
                        dividend_ = 45656;
                    }},
               {.title = PlaceValueTitles[0],
                .draw = [this] { PlaceValuesub(); },
                .notes = {"Integers are whole numbers, positive, negative or zero; natural "
                          "numbers are used for counting and so are positive. A decimal number "
                          "has a whole part, built on the figures 0 to 9 and powers of ten, and a "
                          "decimal fraction whose places divide by 10, 100, 1000 (ten to the "
                          "power -1, -2, -3). A number with a (+) or (-) sign in front of it is a "
                          "directed number.",
                          "Each digit of a whole number has a value and a place value; the place "
                          "value rises tenfold with each position to the left.",
                          "Decimal parts, the digits after the decimal point and common in "
                          "engineering, also have values and positions, each ten times smaller "
                          "than the one on its left. Decimals are best put in order after "
                          "filling them out with zeros to the same number of places.",
                          "Ignoring the sign of a number gives its absolute value: -6 and +6 lie "
                          "equally far either side of zero and both have the absolute value six. "
                          "Outside programming, absolute values are rarely used in engineering."},
                .actions = QStringList{"Count"},
                .offsetX = 70,
                .defaults =
                    [this] {
                        // Resetting the mode alone would leave the page showing the last count
                        // title, so the row title is rebuilt straight away.
                        countMode_ = 0;
                        followCountMode();
                    }},
               {.title = "Further Addition.",
                .draw = [this] { FurtherAdditionsub(); },
                .notes = {"The sum of two positive numbers is greater than either of them.",
                          "When one of the values is negative the result is less obvious, and a "
                          "bar chart drawn to scale makes it clear.",
                          "A number line shows the same (see also the inequalities page of the "
                          "Mathematical Rules topic). A negative number is put in brackets so "
                          "that two signs do not stand side by side.",
                          "The numbers added are the addends and the answer is the sum or total. "
                          "Addition is commutative (the values can be added in any order) and "
                          "associative (they can be grouped in any way)."},
                .values = xyValues(valueX_, valueY_)},
               {.title = "Further Subtraction.",
                .draw = [this] { FurtherSubtractionsub(); },
                .notes = {"Predicting the result of subtracting mixed positive and negative "
                          "values needs the rules of subtraction: subtraction is not commutative, "
                          "and the grouping matters.",
                          "A subtraction is proved by adding the answer to the smaller value. "
                          "Subtraction works on pairs of values, while addition works on groups.",
                          "The bar chart helps to see how the values relate to each other."},
                .values = xyValues(valueX_, valueY_),
                .offsetX = 85},
               {.title = "Further Multiplication.",
                .draw = [this] { FurtherMultiplicationsub(); },
                .notes = {"Multiplication follows the sign rules: like signs give a positive "
                          "answer and unlike signs a negative one. The four possible "
                          "combinations of the signs of the values are shown.",
                          "The first value is the multiplicand and the second the multiplier; "
                          "each is a factor, and the answer is the product.",
                          QStringLiteral(
                              "The multiplication sign, often left out in formulae, is always "
                              "written here. Multiplying two numbers is commutative and "
                              "associative; more than two numbers must be grouped, in any "
                              "convenient way, as (a \u00D7 b) \u00D7 c."),
                          "To multiply more than two values, make value a the previous product "
                          "and value b the next multiplier. As a check, count the decimal "
                          "places, multiply as whole numbers and put the total number of places "
                          "back from the right. Results with many decimal places are rounded and "
                          "trailing zeros dropped."},
                .values = limitedPair("Value a", "Value b", InputKindName::PositiveDecimal,
                                      FormatUnrounded, valueA_, valueB_)},
               {.title = "Further Division.",
                .draw = [this] { FurtherDivisionsub(); },
                .notes = {"Division is the inverse of multiplication. Its terms are the divisor, "
                          "the dividend and the quotient, or the numerator and the denominator "
                          "when it is written as a fraction. A division is proved by "
                          "multiplication.",
                          "The sign rules apply: like signs give a positive answer and unlike "
                          "signs a negative one. Dividing by zero gives an error on a calculator "
                          "or in software (see the Additional Information menu).",
                          "Divisible means without a remainder (here the remainder is also shown "
                          "as a decimal part), and the last digits tell: an even number divides "
                          "by 2; a number ending in two zeros by 2, 4, 10, 20, 25 and so on; a "
                          "number ending in zero or five by 5.",
                          "When the numerator and the denominator have decimal parts, both are "
                          "multiplied by the same value so that the denominator becomes a whole "
                          "number; this leaves the answer unchanged."},
                .values = limitedPair("Value a", "Value b", InputKindName::PositiveDecimal,
                                      FormatUnrounded, valueA_, valueB_)},
               {.title = "Directed Numbers.",
                .draw = [this] { DirectedNumberssub(); },
                .notes = {"A directed number carries a (+) or (-) sign; a number written without "
                          "a sign is taken as positive.",
                          "A negative value has the opposite sign to a like positive amount. A "
                          "subtraction is easier made by changing the sign of y and adding.",
                          "Two signs together simplify: x + (-y) is x - y.",
                          "The number line shows how the values stand to each other."},
                .values = limitedPair("Value x", "Value y", InputKindName::Decimal, FormatTyped,
                                      valueA_, valueB_),
                .offsetX = 100},
               {.title = "Finding Next Number in a Sequence.",
                .draw = [this] { Sequencesub(); },
                .notes = {QStringLiteral(
                              "A sequence is a list of numbers that follows a pattern. Some "
                              "sequences occur again and again: square numbers (a number "
                              "multiplied by itself), cubed numbers (5 \u00D7 5 \u00D7 5), "
                              "triangular numbers (counters that can be set out in triangles) and "
                              "prime numbers (whose only factors are one and the number itself)."),
                          "The numbers of a sequence are its terms. Geometric and harmonic "
                          "sequences are the other common named ones. Once the pattern is known, "
                          "the missing and future values follow.",
                          "Predict the next numbers from the examples and check them with the "
                          "value buttons. Try addition or subtraction first, then multiplication "
                          "or division, between the first pairs of terms; the sequences here are "
                          "simple additions of positive or negative numbers.",
                          "Few data can mislead: 3, 6, 9 may go on with 15 (the sum of the two "
                          "terms before) or with 12 (an arithmetic progression of 3)."},
                .values = {checkedValue(
                               "First Term", InputKindName::Decimal, firstTerm_, FormatTyped,
                               [](float& first) { CheckInputRange(first, DecimalLimit, AtMost); }),
                           checkedValue("Difference", InputKindName::Decimal, termDifference_,
                                        FormatTyped,
                                        [](float& difference) {
                                            // Only an upper limit is applied, so negative
                                            // differences such as a falling sequence are accepted
                                            // as typed.
                                            CheckInputRange(difference, DifferenceLimit, AtMost);
                                        }),
                           termCountValue(termCount_)},
                .actions = QStringList{},
                .titleAlone = true,
                .defaults =
                    [this] {
                        // With these defaults the terms run −7, −4, −1, 2, 5, crossing zero so
                        // that signed addition is shown.
                        firstTerm_ = -7;
                        termDifference_ = 3;
                        termCount_ = DefaultTermCount;
                    }},
               {.title = "Temperature Conversion Application.",
                .draw = [this] { TempFlowchartsub(); },
                .notes = {"The flowchart is one a programmer might follow to write the "
                          "conversions between degrees Centigrade and Fahrenheit, using "
                          "additions, subtractions, multiplications and divisions.",
                          "A temperature is input, and then a decision symbol asks whether it is "
                          "in degrees C. If it is, the answer is TRUE; if not, it is FALSE and "
                          "the value is in degrees Fahrenheit. Logic has only the two states "
                          "TRUE and FALSE.",
                          "In both cases three simple processes run before the result goes to a "
                          "visual display symbol."}},
               {.title = "Matrices Addition.",
                .draw = [this] { MatrixAdditionsub(); },
                .notes = {"A matrix represents data of one order as a store of related "
                          "information, laid out in rows and columns within brackets. Each "
                          "element is referenced by a lower-case letter with its row and column. "
                          "The example shows the sales of two shops and their combined total "
                          "over the first three days of the week, first as tables and then as "
                          "matrices.",
                          "Matrices are named by upper-case letters (A, B, C), and a row and a "
                          "column select one element. The values are random numbers made by the "
                          "computer.",
                          "Two sets of data are added element by element, in the same row and "
                          "column, to give the third. Only matrices of the same order can be "
                          "added or subtracted.",
                          "A computer can read the sales of any shop on any day at once, a matrix "
                          "being stored as an array of rows and columns."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .actions = QStringList{"Next Set?"}},
               {.title = "Matrices Multiplication.",
                .draw = [this] { MatrixMultiplysub(); },
                .notes = {"The multiplication example, again with random data, shows the "
                          "position of each element in brackets (its row and column, as in a "
                          "two-dimensional array). Following the calculations shows the rows "
                          "multiplied by the columns.",
                          "The matrices need not have the same number of rows and columns, but "
                          "the number of columns of the first matrix must match the number of "
                          "rows of the second. The result has the rows of the first matrix and "
                          "the columns of the second.",
                          QStringLiteral("Matrix multiplication is not commutative: Matrix A "
                                         "\u00D7 Matrix B gives a different result to Matrix B "
                                         "\u00D7 Matrix A, unlike the product of two numbers."),
                          "Matrices are much used in computer games and virtual-reality "
                          "programming, where changing a matrix changes the 3D images on the "
                          "screen."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .actions = QStringList{"Next Set?"}},
           }}) {
    // The state-dependent rows are set only after TopicWindow holds the page designs, because the
    // follow methods edit rows through pageRow. The temperature page has no values in its design
    // and gets its input only from followTemperatureUnit.
    followCountMode();
    followDirection();
    followTemperatureUnit();
}

// A thin wrapper that keeps each call site short. The value is bound by reference, so whatever the
// check leaves in the float is what the page draws with.
TopicWindow::PageValue NumberSystems::checkedValue(const QString& name, const QString& kind,
                                                   float& value, ValueFormat format,
                                                   std::function<void(float&)> check) {
    // The check is moved into memberValue rather than copied.
    return memberValue(name, kind, value, format, std::move(check));
}

// Applies no range check, unlike limitedPair. Decimal input allows a sign, so the further addition
// and subtraction pages take negative values.
std::vector<TopicWindow::PageValue> NumberSystems::xyValues(float& x, float& y) {
    return {memberValue("Value x", InputKindName::Decimal, x, FormatTyped),
            memberValue("Value y", InputKindName::Decimal, y, FormatTyped)};
}

// Both values share one upper limit of 100, with no lower bound. This lets the directed-numbers
// page (Decimal kind) take negatives, while the further multiplication and division pages use
// PositiveDecimal.
std::vector<TopicWindow::PageValue>
NumberSystems::limitedPair(const QString& first, const QString& second, const QString& kind,
                           ValueFormat format, float& a, float& b) {
    // A single capture-free lambda is copied into both values.
    const auto within = [](float& value) { CheckInputRange(value, DecimalLimit, AtMost); };
    return {checkedValue(first, kind, a, format, within),
            checkedValue(second, kind, b, format, within)};
}

// Used for the addition and multiplication inputs, each with its own digit cap and rounded
// display.
TopicWindow::PageValue NumberSystems::wholeValue(const QString& name, float& value, double limit) {
    return checkedValue(name, InputKindName::PositiveInteger, value, FormatRounded,
                        [limit](float& whole) { CheckInputRange(whole, limit, AtMost); });
}

// The count is rounded first and checked as typed, so a count beyond 16 bits is limited like
// any other instead of failing to fit.
TopicWindow::PageValue NumberSystems::termCountValue(std::int16_t& termCount) {
    // Built directly rather than through memberValue because the count is a 16-bit integer, not a
    // float. The getter and setter both capture the member by reference.
    return {"No. Terms", InputKindName::PositiveInteger,
            [&termCount] { return FormatRounded(termCount); },
            [&termCount](double typed) {
                // Rounding is half to even, so 2.5 becomes 2 and 9.5 becomes 10, which the next
                // check then holds at 8.
                double count = RoundHalfEven(typed);
                CheckInputRange(count, MostTerms, AtMost);
                CheckInputRange(count, FewestTerms, AtLeastRaised);
                // The narrowing happens only after both checks, so it sees the checked count.
                termCount = ToInt16(count);
            }};
}

// The temperature is written as typed (37.25°C, 0.055°C), its label included: the value dialog
// writes it rounded to two decimals, so the check writes it back as the page keeps it.
TopicWindow::PageValue NumberSystems::temperatureValue() {
    // The unit flag picks the label, input kind, formatter and bounds. Because
    // followTemperatureUnit rebuilds this value on every flip, the dialog never keeps the other
    // unit's limits.
    if (celsiusInput_ != 0) {
        return checkedValue(QStringLiteral("Temp. \u00B0C"), InputKindName::Celsius, temperature_,
                            CelsiusAsTyped, [](float& degrees) {
                                CheckInputRange(degrees, BoilingCelsius, AtMost);
                                // NotBelowSilently is used here, while the Fahrenheit branch uses
                                // AtLeast for its lower bound.
                                CheckInputRange(degrees, 0, NotBelowSilently);
                                ShowStoredValue(CelsiusAsTyped(degrees));
                            });
    }
    // Fahrenheit input shares temperature_ with Celsius input, so flipping the unit keeps the
    // number and reinterprets it.
    return checkedValue(QStringLiteral("Temp. \u00B0F"), InputKindName::Fahrenheit, temperature_,
                        FahrenheitAsTyped, [](float& degrees) {
                            CheckInputRange(degrees, BoilingFahrenheit, AtMost);
                            CheckInputRange(degrees, FreezingFahrenheit, AtLeast);
                            ShowStoredValue(FahrenheitAsTyped(degrees));
                        });
}

// The dividend is held whole, as the page works it. The value dialog and the range check write
// the label at single precision, which cannot show every nine-digit number, so the label is
// written again from the value the page uses.
TopicWindow::PageValue NumberSystems::dividendValue() {
    // The getter formats the whole-number dividend with ShortText, the same text written back by
    // the setter below.
    return {"Value b", InputKindName::PositiveInteger, [this] { return ShortText(dividend_); },
            [this](double typed) {
                // The typed double is rounded straight into the member, with no float step, so
                // nine-digit values stay exact.
                dividend_ = RoundHalfEven(typed);
                // Raised before either label write below.
                IgnoreValueChange = True;
                // An empty optional means the value was in range, and the else branch rewrites the
                // label. Otherwise, for example with 1,234,567,890 typed, the dividend becomes
                // 999,999,999 and the clamp is reported with that text.
                if (const std::optional<double> clamped =
                        ClampToRange(dividend_, LargestDividend, AtMost)) {
                    dividend_ = *clamped;
                    ReportClampedValue(AtMost, ShortText(dividend_));
                } else if (CurrentValueLabel) {
                    // The label pointer is tested because a typed value may arrive with no current
                    // label.
                    CurrentValueLabel->setCaption(ShortText(dividend_));
                }
            }};
}

// The decimal pages that have no defaults routine share these values. The whole-number pages set
// the same valueA_ and valueB_ in their own defaults. A temperature of 53 lies inside both the
// Celsius range (0 to 100) and the Fahrenheit range (32 to 212).
void NumberSystems::setDefaults() {
    valueX_ = 23.6f;
    valueY_ = 13.5f;
    valueA_ = 63.2f;
    valueB_ = 51.723f;
    temperature_ = 53;
}

void NumberSystems::followCountMode() {
    // at() throws outside 0 to 3; triggerClicked wraps countMode_ after 3, so each click keeps it
    // on one of the four titles.
    pageRow(PlaceValuePage).title = PlaceValueTitles.at(countMode_);
}

void NumberSystems::followDirection() {
    // A nonzero directedAddition_ labels the second button "Subtract", and zero labels it "Add".
    pageRow(DirectedNumbersPage).actions =
        QStringList{EquationEditor, directedAddition_ != 0 ? "Subtract" : "Add"};
}

void NumberSystems::followTemperatureUnit() {
    PageDesign& row = pageRow(TemperaturePage);
    // The second button shows the unit that is not being typed: Celsius input offers "Temp. °F".
    row.actions = QStringList{EquationEditor, celsiusInput_ != 0 ? QStringLiteral("Temp. \u00B0F")
                                                                 : QStringLiteral("Temp. \u00B0C")};
    // Replacing the whole value list swaps the label, kind, format and bounds together.
    row.values = {temperatureValue()};
}

// Relabels the visible buttons of the current page from its row. This is needed after a row's
// actions change while the page is shown.
void NumberSystems::captionActions() {
    const PageDesign& row = pageRow(page());
    // The loop does not run when the row has no actions.
    for (int index = 0; row.actions && index < row.actions->size(); ++index) {
        // Trigger may return null for an index with no button; such indexes are skipped.
        if (QPushButton* trigger = Trigger(index)) {
            trigger->setText(row.actions->at(index));
        }
    }
}

// Page numbers outside the topic and the sequence page return before results() runs.
void NumberSystems::triggerClicked(int page, int index) {
    if (page < AdditionPage || page > MatrixMultiplicationPage || page == SequencePage) {
        return; // the sequence page has no action button
    }
    // On these three pages, button 0 is handled here rather than by the base class.
    const bool countsOrDrawsAgain =
        page == PlaceValuePage || page == MatrixAdditionPage || page == MatrixMultiplicationPage;
    if (index == 0 && !countsOrDrawsAgain) {
        // Button 0 on every other page is passed to the base class.
        TopicWindow::triggerClicked(page, index);
    } else if (index == 0 && page == PlaceValuePage) {
        // Cycles 0 → 1 → 2 → 3 → 0, following the four place-value titles.
        countMode_ = countMode_ >= 3 ? 0 : std::int16_t(countMode_ + 1);
        followCountMode();
    } else if (index == 1 && page == DirectedNumbersPage) {
        // Flipping the flag changes only the button label here; the drawing follows through
        // results() below.
        directedAddition_ = Inverted(directedAddition_);
        followDirection();
        // The visible button text is refreshed at once, since the row's actions were just
        // replaced.
        captionActions();
    } else if (index == 1 && page == TemperaturePage) {
        celsiusInput_ = Inverted(celsiusInput_);
        // The row's input is rebuilt before Proc_1 runs, so the new unit's value and bounds are in
        // place first.
        followTemperatureUnit();
        Proc_1();
    }
    // Runs for every click that passes the first guard. On the matrix pages' "Next Set?" button it
    // is the only step taken.
    results();
}

} // namespace quorinth
