/*
 * Builds the six-page Personal Finance window by giving TopicWindow one description per page: its
 * title, drawing method, notes, toolbar, typed values and a defaults lambda. Each typed value
 * binds a label and an input kind to a member field by reference, so a stored value lands straight
 * in the field that the page's drawer reads on its next draw. Money fields go through moneyValue,
 * which keeps whole pence and rewrites the label. Percentages go through rateValue, which checks
 * their size against RateLimit. Each defaults lambda writes only its own page's fields.
 */
#include "topics/ratio_money/PersonalFinance.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "topics/ratio_money/MoneySums.h"

namespace quorinth {

namespace {

// The toolbar set shared by all six pages, the four masks ORed into one value so that every page
// description can name it once.
constexpr std::int32_t WithWorking = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
// The bound that rateValue passes to CheckInputRange with AtMost, so 100 is the largest rate
// allowed and the same bound holds for every percentage field.
constexpr double RateLimit = 100; // percent, on the magnitude

} // namespace

// valuePairs is 8 because the wages page has eight typed values, the most of any page; every other
// page has between two and five. The page list is in the same order as the Page enum, so page 0 is
// wages and page 5 is income tax.
PersonalFinance::PersonalFinance()
    : TopicWindow(
          {.name = "PersonalFinance",
           .title = "PERSONAL FINANCE",
           .stretch = 1.0f,
           .valuePairs = 8,
           .valueLayout = {.left = 50, .step = 1310, .buttonWidth = 1310, .labelWidth = 1310},
           .actionButtons = 0,
           .drawsWorking = true,
           .pages = {
               {.title = "Wages and Salaries.",
                .draw = [this] { Wagessub(); },
                .notes = {"Employees receive an income, called remuneration, as the reward for "
                          "the work they do.",
                          "There are two main methods of payment. The first is an annual salary: "
                          "an agreed sum for a year, paid in twelve equal monthly amounts or "
                          "every four weeks, from which deductions for National Insurance, income "
                          "tax, pension contributions and the like are taken.",
                          "The other common method is a weekly wage for a fixed number of hours "
                          "at a fixed hourly rate. Hours worked beyond the agreed basic hours are "
                          "overtime, paid at an enhanced rate such as time-and-a-half or double "
                          "time, even treble time over a Christmas holiday.",
                          "Gross pay is the amount before deductions; net or take-home pay is what "
                          "is left after the employer's deductions (stoppages). The net pay of a "
                          "salaried worker is much the same every month unless bonuses are paid, "
                          "while weekly wages vary with the overtime worked."},
                .toolbar = WithWorking,
                .values = {moneyValue("Salary", InputKindName::Money, AnnualSalary),
                           moneyValue("Deductions", InputKindName::PositiveDecimal,
                                      MonthlyDeductions),
                           memberValue("Basic hrs.", InputKindName::PositiveDecimal, BasicHours,
                                       FormatTyped),
                           moneyValue("Hourly rate", InputKindName::Money, HourlyRate),
                           memberValue("Std OT hrs.", InputKindName::PositiveDecimal,
                                       StandardOvertimeHours, FormatTyped),
                           memberValue("Std OT rate", InputKindName::PositiveDecimal,
                                       StandardOvertimeRate, FormatTyped),
                           memberValue("High OT hrs.", InputKindName::PositiveDecimal,
                                       HigherOvertimeHours, FormatTyped),
                           memberValue("High OT rate", InputKindName::PositiveDecimal,
                                       HigherOvertimeRate, FormatTyped)},
                .defaults =
                    [this] {
                        // With these defaults the wages page works out £17500.00 / 12 = £1458.33
                        // gross a month and £1458.33 - £230.67 = £1227.66 net. For the week it
                        // gives 37.5 × £5.90 = £221.25, standard overtime 1.5 × 7 × £5.90 = £61.95
                        // and higher overtime 2 × 5 × £5.90 = £59.00, which total £342.20.
                        AnnualSalary = 17500;
                        MonthlyDeductions = 230.67;
                        BasicHours = 37.5f;
                        HourlyRate = 5.9;
                        StandardOvertimeHours = 7;
                        StandardOvertimeRate = 1.5f;
                        HigherOvertimeHours = 5;
                        HigherOvertimeRate = 2;
                    }},
               {.title = "VAT (Value Added Tax).",
                .draw = [this] { VATsub(); },
                .notes = {"Value Added Tax (VAT) is levied by the government on the purchase of "
                          "many, but not all, goods and services. The standard rate is 17.5%; "
                          "domestic fuel is charged at a lower rate of 5%.",
                          "Retail prices must show the full price including VAT, although some "
                          "advertising makes clear that VAT may be added. VAT applies throughout "
                          "Europe, at rates that differ from country to country.",
                          "Finding the VAT to add to a price is a simple percentage calculation.",
                          "Specially programmed calculators work out prices with or without VAT "
                          "and the amount of VAT itself."},
                .toolbar = WithWorking,
                .values = {moneyValue("Product Cost", InputKindName::Money, ProductCost),
                           rateValue("VAT Rate %", VatRate)},
                .defaults =
                    [this] {
                        // The VAT page then works out £125.30 / 100 × 17.5 = 21.9275, paid as
                        // £21.93 VAT, and a total cost of £125.30 + £21.93 = £147.23.
                        ProductCost = 125.3;
                        VatRate = 17.5f;
                    }},
               {.title = "Hire Purchase and Credit.",
                .draw = [this] { HirePurchasesub(); },
                .notes = {"Hire purchase spreads the payment for goods over a period under a legal "
                          "agreement, usually with a finance company, which owns the goods until "
                          "they are paid for.",
                          "It is always considerably more expensive, but convenient when a cash "
                          "payment is not possible. A credit card is a similar alternative.",
                          "The calculations are simple percentages: first the down payment for "
                          "the deposit, to which the sum of the monthly repayments is added.",
                          "Before agreeing, compare the total price on credit with the cash "
                          "price: deposit and repayments together often come to nearly double the "
                          "cash price. A longer period lowers the monthly payments but adds "
                          "considerably to the overall cost. A negative saving means money is "
                          "still owed at the end of the repayment period."},
                .toolbar = WithWorking,
                .values = {moneyValue("Cash Price", InputKindName::Money, CashPrice),
                           rateValue("Deposit %", DepositPercent),
                           moneyValue("Repayment", InputKindName::Money, MonthlyRepayment),
                           memberValue("Months", InputKindName::Integer, RepaymentMonths,
                                       FormatRounded)},
                .defaults =
                    [this] {
                        // The hire purchase page then works out a deposit of £1475.00 / 100 × 12.5
                        // = £184.38 and repayments of 24 × £86.33 = £2071.92. The credit price is
                        // £184.38 + £2071.92 = £2256.30, so paying cash saves £2256.30 - £1475.00
                        // = £781.30.
                        CashPrice = 1475;
                        DepositPercent = 12.5f;
                        MonthlyRepayment = 86.33;
                        RepaymentMonths = 24;
                    }},
               {.title = "Simple Interest.",
                .draw = [this] { SimpleInterestsub(); },
                .notes = {"Simple interest is paid for the use of an amount of money at the end of "
                          "an agreed period; it is not reinvested.",
                          "The money first invested is called the principal, to which the "
                          "interest is added.",
                          "Over a short period simple interest is an easy way to work out the "
                          "return on the principal, but over a longer period the interest earned "
                          "on the interest matters and compound interest should be used.",
                          ""},
                .toolbar = WithWorking,
                .values = {moneyValue("Principal", InputKindName::Money, InvestedPrincipal),
                           rateValue("Rate %", InterestRate),
                           memberValue("Years", InputKindName::Integer, InvestmentYears,
                                       FormatRounded)},
                .defaults =
                    [this] {
                        // The simple interest page then works out £15000 × 4.5 × 8 / 100 =
                        // £5400.00 of interest and £20400.00 at the end of year 8.
                        InvestedPrincipal = 15000;
                        InterestRate = 4.5f;
                        InvestmentYears = 8;
                    }},
               {.title = "Foreign Currency Conversion.",
                .draw = [this] { CurrencyConversionsub(); },
                .notes = {"One currency is converted into another by multiplying or dividing by "
                          "the exchange rate. The rate can change daily; travel agents, banks, "
                          "newspapers, the internet and teletext publish it.",
                          "The example has 1.6 US dollars to the pound, so the default £250 is "
                          "$400. Converting back divides the dollar amount by the exchange rate.",
                          "", ""},
                .toolbar = WithWorking,
                .values = {moneyValue("\u00A3 Sterling", InputKindName::Money, SterlingAmount),
                           memberValue("Exch. Rate", InputKindName::PositiveDecimal, ExchangeRate,
                                       FormatTyped)},
                .defaults =
                    [this] {
                        // The currency page then shows £250.00 × 1.6 = $400. Its check divides the
                        // $400 by 1.6 to get £250.00 back.
                        SterlingAmount = 250;
                        ExchangeRate = 1.6f;
                    }},
               {.title = "Income Tax.",
                .draw = [this] { IncomeTaxsub(); },
                .notes = {"Pay As You Earn (PAYE) taxes income at the time it is earned, the "
                          "amount depending on the earnings. Employers work it out monthly for "
                          "salaried workers and weekly for others.",
                          "Before tax is paid there are allowances: a personal allowance for "
                          "everybody and possibly others, here lumped together into one sum.",
                          "Taxable income is what is left after the allowances. The first band of "
                          "it is taxed at a lower rate and the rest at a higher rate. Only two "
                          "levels are provided here, though in practice there could be more.",
                          "Real tax calculations are much more complex, which is why accountants "
                          "earn a great deal of money, but this simple model explains the basic "
                          "principles."},
                .toolbar = WithWorking,
                .values = {moneyValue("Income ", InputKindName::Money, MonthlyIncome),
                           moneyValue("Allowances", InputKindName::Money, TaxAllowances),
                           rateValue("Low tax %", LowerTaxRate),
                           moneyValue("Low tax band", InputKindName::Money, LowerTaxBand),
                           rateValue("High tax %", HigherTaxRate)},
                .defaults =
                    [this] {
                        // The income tax page then works out an annual income of £1200 × 12 =
                        // £14400.00. Taking off the allowances leaves £14400.00 - £4768.00 =
                        // £9632.00 taxable. The lower band left after the allowances is £9200.00 -
                        // £4768.00 = £4432.00, and all of it is used. That is taxed at 23%, giving
                        // £1019.36, and the remaining £5200.00 is taxed at 40%, giving £2080.00.
                        // The tax payable is £3099.36. Because the taxable income fills the lower
                        // band, the lower formula is worded "lower tax band - personal
                        // allowances".
                        MonthlyIncome = 1200;
                        TaxAllowances = 4768;
                        LowerTaxRate = 23;
                        LowerTaxBand = 9200;
                        HigherTaxRate = 40;
                    }},
           }}) {}

// Takes the label, input kind and FormatTyped display from memberValue and replaces only the store
// step. Typing goes through ToSingle into the float field, and only then is the stored rate
// checked against RateLimit. The store lambda holds a reference to a field of the window, so the
// value it returns is usable only while that window exists.
TopicWindow::PageValue PersonalFinance::rateValue(const QString& name, float& rate) {
    PageValue value = memberValue(name, InputKindName::PositiveDecimal, rate, FormatTyped);
    value.store = [&rate](double typed) {
        rate = ToSingle(typed);
        CheckInputRange(rate, RateLimit, AtMost);
    };
    return value;
}

// The display lambda formats the referenced field with PoundsAndPence, and the store lambda rounds
// and writes it. The input kind is passed through unchanged, so Deductions can still use
// PositiveDecimal while the other money fields use Money. As in rateValue, the lambdas hold the
// field by reference and must not outlive the window.
TopicWindow::PageValue PersonalFinance::moneyValue(const QString& name, const QString& kind,
                                                   double& pounds) {
    return {name, kind, [&pounds] { return PoundsAndPence(pounds); },
            [&pounds](double typed) {
                // A sum beyond a single's range is refused, as every typed value of the window.
                static_cast<void>(ToSingle(typed));
                // Money is paid in whole pence: a typed part of a penny is rounded once, here,
                // so that the label and every line of the page work with the same amount.
                pounds = WholePence(typed);
                // The label is rewritten from the rounded field, not from the typed text. The
                // drawers never read the typed text, so the label then matches the amount every
                // line of the page uses.
                ShowStoredValue(PoundsAndPence(pounds));
            }};
}

} // namespace quorinth
