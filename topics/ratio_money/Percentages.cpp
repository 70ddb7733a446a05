/*
 * Describes the Percentages window to its TopicWindow base: nine pages, each with its title,
 * drawer, notes, optional toolbar and the values its buttons edit. Every value is a pair of
 * closures over a member: one writes the member's label and one stores a typed number. value
 * builds the common pair, and lengthValue, moneyValues and principalValue wrap or replace the
 * store so that the label then shows what was kept. The closures reach the members by reference or
 * through this, so they depend on the window outliving them. setDefaults gives each member its
 * starting value.
 */
#include "topics/ratio_money/Percentages.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "topics/ratio_money/MoneySums.h"

#include <cmath>

namespace quorinth {

namespace {

// The limits of the typed values, on their magnitudes.
constexpr double DecimalLimit = 250; // keeps the whole part's percentage within 16 bits
// Bounds the percentage typed on page 1, which shares its member with page 0.
constexpr double PercentageLimit = 100;
// Applied to the signed change, since the change value is the one value stored with its sign.
constexpr double ChangeLimit = 100;
// A value cannot lose more than all of itself in a year: past 100% it would fall below nothing.
constexpr double DepreciationLimit = 100;
constexpr double YearsLimit = 8; // the year table ends above the dividing line
// A reliability factor is a share of the time, so at most 1.
constexpr double FactorLimit = 1;

// The toolbar of pages 5 to 8; the other pages leave .toolbar unset.
constexpr std::int32_t WithWorking = MaskPrint | MaskCopy | MaskNotes | MaskCalc;

// The change's label: its stored figure, signed, followed by a percent sign.
QString ChangeText(float percent) {
    return FormatTyped(percent) + "%";
}

} // namespace

// The page list follows the order of the Page enum, so each entry's index is its enum value, and
// each draw lambda captures this to call its drawer. Pages 0 and 1 edit the same conversionValue
// under different formats and limits. Pages 2 and 4 take their measurements through lengthValue.
// Pages 5 to 7 each call moneyValues, so all three edit one principal, rate and period, and only
// Depreciation bounds its rate.
Percentages::Percentages()
    : TopicWindow(
          {.name = "Percentages",
           .title = "PERCENTAGES",
           .actions = {"Equation Editor"},
           .drawsWorking = true,
           .pages = {
               {.title = "Decimal to Percentage.",
                .draw = [this] { DecimalToPercentagesub(); },
                .notes = {"Percentages express quantities relative to one another. A storekeeper "
                          "who has agreed to keep stock above, say, 80% of a set level need not "
                          "count every product, and comparisons made in percentages need no "
                          "lengthy calculation.",
                          "A percentage is a fractional part of a number based on a hundred "
                          "parts. A value above 100% is found by multiplying the whole number by "
                          "100 and adding the percentage of its fractional part; a calculator "
                          "simply multiplies the whole value by 100.",
                          "Enter a decimal value below one, such as 0.36, to see it as a "
                          "percentage.",
                          "The number line shows the percentage against the whole. Enter 14.36 to "
                          "see the two parts dealt with separately: the whole number 14 is 1400%, "
                          "the fraction 36%, and the two are added together."},
                .values = {value("Decimal Value", InputKindName::PositiveDecimal, conversionValue,
                                 FormatUnrounded, DecimalLimit)},
                .offsetX = 60},
               {.title = "Percentage To Decimal.",
                .draw = [this] { PercentageToDecimalsub(); },
                .notes = {"Percentages relate any quantity to 100, which makes them well suited "
                          "to comparisons and to technical problems.",
                          "Statements such as a 10% improvement or an interest rate of 5% are "
                          "readily understood, but a percentage cannot be used as it stands "
                          "inside a calculation: it must first become a decimal fraction.",
                          "To convert a percentage to a decimal, divide it by 100."},
                .values = {value("Percentage", InputKindName::PositiveDecimal, conversionValue,
                                 FormatTyped, PercentageLimit)},
                .offsetX = 60},
               {.title = "Measurement 1 as a Percentage of Measurement 2",
                .draw = [this] { MeasurementPercentagesub(); },
                .notes = {"A common use of percentages is to relate one value to another. Steel "
                          "bars, for example, are supplied within a tolerance of plus or minus a "
                          "percentage: a 20mm rod with a tolerance of 0.5% may measure anything "
                          "from 19.9mm to 20.1mm.",
                          "Always take the starting figure as 100%. An increase is added to it; a "
                          "decrease leaves less than the starting figure.",
                          "An item whose price is raised by 20% and later sold at a discount of "
                          "20% does not return to its first price.",
                          "Percentages can make an improvement look greater than it is: 50% of a "
                          "small amount is still small, while 5% of a large amount is "
                          "significant. A percentage needs its base, ideally the starting "
                          "figure."},
                .values = {lengthValue("Measure 1.", firstMeasurement),
                           lengthValue("Measure 2.", secondMeasurement)}},
               {.title = "Percentage Change.",
                .draw = [this] { PercentageChangesub(); },
                .notes = {"Percentage change compares how much a size or a value has grown or "
                          "shrunk, relative to the first measurement.",
                          "For example: a material expands by 0.01% when it is heated. What is "
                          "its new size, and by how much has it expanded?",
                          "First find the amount of the expansion, then add it to the starting "
                          "size.",
                          "A reduction, such as a contraction, gives a negative percentage."},
                .values = {value("Amount", InputKindName::PositiveDecimal, amount, FormatTyped),
                           value("Change %", InputKindName::PositiveDecimal, changePercent,
                                 ChangeText, ChangeLimit, true)}},
               {.title = "Percentage Error.",
                .draw = [this] { PercentageErrorsub(); },
                .notes = {"Instruments read from a needle or an analogue clock face usually allow "
                          "a tolerance of plus or minus 2% for reading error. Analogue meters "
                          "often carry a mirror so that the needle is read in line with its "
                          "reflection; read at an angle, the meter gives a wrong value.",
                          "Digital displays have replaced many analogue ones, so reading error "
                          "can be ignored for critical measurements.",
                          "To calculate the error, subtract the correct measurement from the "
                          "actual one and express the difference as a percentage of the correct "
                          "(specified) measurement."},
                .values = {lengthValue("Actual Value", actualMeasurement),
                           lengthValue("Correct Value", correctMeasurement)}},
               {.title = "Compound Interest.",
                .draw = [this] { CompoundInterestsub(); },
                .notes = {"Interest payable or receivable is added at the end of the year and "
                          "becomes the opening balance of the next year.",
                          "At the end of that year interest is compounded on the principal and "
                          "on the interest already added.",
                          "The formula shown saves repeating the calculation year by year, but "
                          "the rate must stay the same through all n years."},
                .toolbar = WithWorking,
                .values = moneyValues("Principal \u00A3", "Interest %"),
                .offsetX = 20},
               {.title = "Appreciation.",
                .draw = [this] { Appreciationsub(); },
                .notes = {"To appreciate means to increase in value.",
                          "Antique furniture, for example, is usually worth more at the end of a "
                          "year than at its start. Appreciation is calculated by adding the value "
                          "gained to the opening value and carrying the result into the next "
                          "year.",
                          "In practice appreciation is rarely the same in consecutive years, as "
                          "market conditions influence it."},
                .toolbar = WithWorking,
                .values = moneyValues("Initial Cost \u00A3", "Appreciation %"),
                .offsetX = 20},
               {.title = "Depreciation.",
                .draw = [this] { Depreciationsub(); },
                .notes = {"Depreciation is a reduction in value.",
                          "Cars depreciate, though not necessarily by the same amount each year, "
                          "while an accountant may write machinery off by a fixed amount over its "
                          "expected working life.",
                          "Why does a depreciation rate of 20% over five years still leave a "
                          "write-off value?",
                          "The example applies one rate over the whole period; writing off more "
                          "in the early years is sometimes more fitting."},
                .toolbar = WithWorking,
                .values = moneyValues("Initial Cost \u00A3", "Depreciation %", DepreciationLimit),
                .offsetX = 20},
               {.title = "Product of Percentages.",
                .draw = [this] { ProductOfPercentagessub(); },
                .notes = {"The product of individual percentages is shown on the units of a word "
                          "processor, all of which must work to produce a document. A mouse is "
                          "left out, as the keyboard duplicates its functions.",
                          "A single unit's reliability factor, the share of the time it is "
                          "available, comes from its manufacturer or from records of past "
                          "failures. The defaults are extreme (a word processor working only half "
                          "the time would not be reasonable) but they show the method.",
                          "A system can never be more reliable than its least reliable "
                          "component: even at 0.99 (99%) for each unit the time out of action "
                          "would not be tolerable. The reliability engineering expression shows "
                          "that equipment repaired quickly enough approaches 100% availability "
                          "even when it is unreliable.",
                          "There are only four units here. A car engine of hundreds of "
                          "components shows how reliable each part must be for the engine to "
                          "keep running for more than 100,000 miles."},
                .toolbar = WithWorking,
                .values = {value("Monitor", InputKindName::PositiveDecimal, monitorFactor,
                                 FormatTyped, FactorLimit),
                           value("Base Unit", InputKindName::PositiveDecimal, baseUnitFactor,
                                 FormatTyped, FactorLimit),
                           value("Keyboard", InputKindName::PositiveDecimal, keyboardFactor,
                                 FormatTyped, FactorLimit),
                           value("Printer", InputKindName::PositiveDecimal, printerFactor,
                                 FormatTyped, FactorLimit)}},
           }}) {}

// The read closure formats the member afresh each time the label is drawn. The store closure takes
// the magnitude unless keepsSign is set, checks it against limit when one is given, and narrows it
// to float. Both closures capture member by reference, so member must outlive the PageValue.
TopicWindow::PageValue Percentages::value(const QString& name, const QString& kind, float& member,
                                          ValueFormat format, std::optional<double> limit,
                                          bool keepsSign) {
    return {name, kind, [&member, format] { return format(member); },
            [&member, limit, keepsSign](double typed) {
                // The magnitude is taken before the check, so for an unsigned value the limit
                // bounds its size: a typed -120 is checked, and stored, as 120.
                double stored = keepsSign ? typed : std::fabs(typed);
                if (limit) {
                    // AtMost bounds from above only; an unsigned value is already zero or more
                    // after fabs.
                    CheckInputRange(stored, *limit, AtMost);
                }
                // Narrowed last, after the range check has seen the double.
                member = ToSingle(stored);
            }};
}

// The Length kind with FormatLengthTyped, wrapped so that each store is followed by a label taken
// from the member as it was kept.
TopicWindow::PageValue Percentages::lengthValue(const QString& name, float& member) {
    PageValue length = value(name, InputKindName::Length, member, FormatLengthTyped);
    // The inner store is captured by value and called first, so the magnitude handling of value
    // still applies before the label is written.
    length.store = [store = length.store, &member](double typed) {
        store(typed);
        // The dialog wrote the measurement to two decimals; the label shows it as typed.
        ShowStoredValue(FormatLengthTyped(member));
    };
    return length;
}

// Returns the sum, rate and period in button order. Each call builds fresh closures over the same
// three members, so the year-table pages share whatever was typed on any of them.
std::vector<TopicWindow::PageValue> Percentages::moneyValues(const QString& sumName,
                                                             const QString& rateName,
                                                             std::optional<double> rateLimit) {
    // rateLimit is empty for Compound Interest and Appreciation, so their rates take any
    // magnitude.
    PageValue rate =
        value(rateName, InputKindName::PositiveDecimal, ratePercent, FormatTyped, rateLimit);
    // this is captured rather than the member, as ratePercent is reached through the window.
    rate.store = [store = rate.store, this](double typed) {
        store(typed);
        ShowStoredValue(FormatTyped(ratePercent)); // the rate is used as typed, and shown so
    };
    // FormatRounded labels the period; the limit keeps it to at most 8 years.
    PageValue period = value("Period years", InputKindName::PositiveInteger, periodYears,
                             FormatRounded, YearsLimit);
    period.store = [store = period.store, this](double typed) {
        // The table counts whole years, and the formula raises to the years it counts.
        store(RoundHalfEven(typed));
        ShowStoredValue(FormatRounded(periodYears));
    };
    // The sum is built here through principalValue, since it lives in a double, not in a float
    // member.
    return {principalValue(sumName), rate, period};
}

// Unlike value, the closures work on the double member principal through this, with no limit
// check, and the label is written to the penny by PoundsText.
TopicWindow::PageValue Percentages::principalValue(const QString& name) {
    return {name, InputKindName::PositiveDecimal, [this] { return PoundsText(principal); },
            [this](double typed) {
                // A sum beyond a single's range is refused, as every typed value of the window.
                static_cast<void>(ToSingle(typed));
                // Money is worked in whole pence: a typed part of a penny is rounded once, here,
                // so that the label, the headline and every row work with the same amount.
                principal = std::fabs(WholePence(typed));
                // PoundsText reads "too large" when the stored sum is not held to the penny.
                ShowStoredValue(PoundsText(principal));
            }};
}

void Percentages::setDefaults() {
    // 14 + 1/16 is exact in a float, so page 0 starts with whole part 14 and fraction 0.0625 with
    // nothing lost in storage.
    conversionValue = 14.0625f;
    firstMeasurement = 12.56f;
    secondMeasurement = 13;
    amount = 24.69f;
    changePercent = 16.5f;
    actualMeasurement = 13.59f;
    correctMeasurement = 13.5f;
    // The only double member; 1000 is already whole pence, so it needs no rounding as a typed sum
    // would.
    principal = 1000;
    ratePercent = 5.5f;
    // A whole number of years, as the period's store would round it to.
    periodYears = 5;
    monitorFactor = 0.8f;
    baseUnitFactor = 0.95f;
    keyboardFactor = 0.75f;
    printerFactor = 0.89f;
}

} // namespace quorinth
