// The drawers of the Personal Finance window. Each page draws its example on the picture and then
// the same sums with their numbers in the working. Every sum is worked in double; one whose pence
// a double cannot hold (from £10^13) reads "too large", and so does every sum worked from it.
//
// Money is worked as by hand (MoneySums.h): every sum from the values as the page shows them (a
// typed amount is stored in whole pence), each amount it works out in whole pence, and a total or
// difference the shown amounts combined. Every line ends with its amount, £0.00 included; an
// amount of less than half a penny that is not nothing keeps its figures and its "£".

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/ratio_money/MoneySums.h"
#include "topics/ratio_money/PersonalFinance.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace quorinth {

namespace {

constexpr int WorkingColour = 9;

// A value as the page's labels show it: whole numbers bare, others with two decimals.
QString Shown(float value) {
    return FormatRounded(value);
}

// What a sum works with for a typed number of hours, multiple of the hourly rate, percentage or
// exchange rate: the number its text spells as the page writes it (FormatTyped: "37.50",
// "37.125"), so that the sums show and work with the value typed.
double TypedAmount(float value) {
    return ShownNumber(FormatTyped(value));
}

// A number as the working writes it: two decimals, whole numbers bare.
QString Plain(float value) {
    return FormatValue(value, False);
}

// True for the word a money text reads in place of an amount: "too large", "undefined".
bool IsWord(const QString& money) {
    return money == TooLargeResult || money == UndefinedResult;
}

// A sum of money worked out, as the working writes its number: as above, or the word for a sum
// whose pence a double cannot hold, as its money text reads (from 10^13).
QString Plain(double pounds) {
    const QString money = FormatMoneyDouble(pounds);
    return IsWord(money) ? money : FormatValueDouble(pounds);
}

// An amount the page works out, as it pays it: in whole pence, or, where it is less than half a
// penny but not nothing, with the three significant figures a value under 0.1 is shown with
// (0.0003675 is 0.000368), so that a sum of a part of a penny never reads as none.
double Paid(double amount) {
    const double pence = WholePence(amount);
    return pence == 0 && amount != 0 ? ShownAmount(amount) : pence;
}

// A sum of money as the page writes it: "£" and two decimals, "£0.00" for none, and a part of a
// penny with its three figures ("£0.000368", "£-0.000368").
QString Money(double pounds) {
    if (pounds == 0 || WholePence(pounds) != 0) {
        return PoundsAndPence(pounds);
    }
    return QStringLiteral("\u00A3") + (pounds < 0 ? "-" : "") +
           FormatValueDouble(std::fabs(pounds));
}

// The amounts a line shows added up, to whole pence (or a part of a penny): a difference takes its
// second amount negated.
double Total(std::initializer_list<double> shownAmounts) {
    double total = 0;
    for (const double amount : shownAmounts) {
        total += amount;
    }
    return Paid(total);
}

// An overtime pay as the wages page shows it: "0.00" for no pay.
QString PayText(double pay) {
    return pay == 0 ? QStringLiteral("0.00") : Money(pay);
}

// US dollars as the currency page writes them: whole cents, a half cent rounded up ("$18000.50"),
// whole dollars bare ("$400"), and "too large" where a double cannot hold the cents.
QString Dollars(double dollars) {
    const QString number = Plain(dollars);
    return IsWord(number) ? number : "$" + number;
}

void Print(int x, int y, const QString& text, std::int32_t colour, int size = 8, bool bold = Bold) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, bold));
}

// A line of the working: at the left edge, in the working's colour and size, not bold.
void Working(int y, const QString& text) {
    Print(10, y, text, WorkingColour, 8, NotBold);
}

void WorkingFormula(int y, const QString& label, const QString& numerator,
                    const QString& denominator, const QString& text) {
    DrawFormula(10, y, 8, WorkingColour, NotBold, label, numerator, denominator, text);
}

// The part of the taxable income a tax rate taxes: in words on the picture, in numbers in the
// working, and why, where it is none.
struct TaxedPart {
    QString words;
    QString numbers;
    QString reason{};
};

} // namespace

void PersonalFinance::Wagessub() {
    const double grossMonthly = Paid(ShownAmount(AnnualSalary) / 12);
    const double netMonthly = Total({ShownAmount(grossMonthly), -ShownAmount(MonthlyDeductions)});
    const double weeklyWage = Paid(TypedAmount(BasicHours) * HourlyRate);
    const double standardPay =
        Paid(TypedAmount(StandardOvertimeHours) * TypedAmount(StandardOvertimeRate) * HourlyRate);
    const double higherPay =
        Paid(TypedAmount(HigherOvertimeHours) * TypedAmount(HigherOvertimeRate) * HourlyRate);
    const double total =
        Total({ShownAmount(weeklyWage), ShownAmount(standardPay), ShownAmount(higherPay)});

    setWorkingHeight(234);
    Print(50, 20, "Annual Salary = " + Money(AnnualSalary), 9);
    DrawFormula(50, 50, 8, 9, Bold, "Gross monthy income", "Annual Salary", "12",
                " = " + Money(grossMonthly));
    Print(50, 80, "Net monthly income = Gross monthly Income - deductions = " + Money(netMonthly),
          9);
    RESUME_NEXT(DrawDivider(110, 6));
    Print(50, 130, "No. hours in a basic working week = " + FormatTyped(BasicHours), 12);
    Print(50, 150, "Normal hourly rate = " + Money(HourlyRate), 12);
    Print(50, 170,
          "No. hours overtime @ standard overtime rate = " + FormatTyped(StandardOvertimeHours), 2);
    Print(50, 190, "Standard overtime rate = " + Times + FormatTyped(StandardOvertimeRate), 2);
    Print(50, 210,
          "No. hours overtime @ higher overtime rate = " + FormatTyped(HigherOvertimeHours), 5);
    Print(50, 230, "Higher overtime rate = " + Times + FormatTyped(HigherOvertimeRate), 5);
    RESUME_NEXT(PrintRightWidth(540, 270,
                                "Normal weekly wage = basic Hours " + Times +
                                    " normal hourly rate = " + Money(weeklyWage),
                                12, 8, Bold));
    RESUME_NEXT(PrintRightWidth(540, 290,
                                "Overtime at std. rate = standard overtime rate " + Times +
                                    " hours " + Times +
                                    " normal hourly rate = " + PayText(standardPay),
                                2, 8, Bold));
    RESUME_NEXT(PrintRightWidth(540, 310,
                                "Overtime at higher rate = higher overtime rate " + Times +
                                    " hours " + Times +
                                    " normal hourly rate = " + PayText(higherPay),
                                5, 8, Bold));
    std::int16_t totalWidth = 0;
    RESUME_NEXT(totalWidth = PrintRightWidth(540, 335, Money(total), 1, 8, Bold));
    RESUME_NEXT(PrintRightWidth(535 - totalWidth, 335, "Total wage for week = ", 1, 8, Bold));
    RESUME_NEXT(DrawLine(12, 540, 330, 0, -totalWidth, 0, 1, ""));
    Print(50, 380,
          "Excluding deductions made for National Insurance, Income Tax etc, by the employer.", 0,
          7, NotBold);

    beginWorking();
    WorkingFormula(25, "Gross monthy income", Plain(AnnualSalary), "12",
                   " = " + Money(grossMonthly));
    Working(50, "Nett monthly income = " + Plain(grossMonthly) + " - " + Plain(MonthlyDeductions) +
                    " = " + Money(netMonthly));
    RESUME_NEXT(DrawLine(0, 10, 80, 0, 400, 0, WorkingColour, ""));
    Working(100, "Normal weekly wage = " + FormatTyped(BasicHours) + " " + Times + " " +
                     Money(HourlyRate) + " = " + Money(weeklyWage));
    Working(125, "Overtime pay at standard rate = " + FormatTyped(StandardOvertimeRate) + " " +
                     Times + " " + FormatTyped(StandardOvertimeHours) + " " + Times + " " +
                     Money(HourlyRate) + " = " + PayText(standardPay));
    Working(150, "Overtime pay at higher rate = " + FormatTyped(HigherOvertimeRate) + " " + Times +
                     " " + FormatTyped(HigherOvertimeHours) + " " + Times + " " +
                     Money(HourlyRate) + " = " + PayText(higherPay));
    Working(175, "Total wage for week = " + Plain(weeklyWage) + " + " + Plain(standardPay) + " + " +
                     Plain(higherPay) + " = " + Money(total));
}

void PersonalFinance::VATsub() {
    VatAmount = Paid(ShownAmount(ProductCost) / 100 * TypedAmount(VatRate));
    TotalCost = Paid(ShownAmount(ProductCost) + ShownAmount(VatAmount));

    setWorkingHeight(100);
    RESUME_NEXT(DrawDivider(25, 11));
    Print(50, 50, "Cost of product or service = " + Money(ProductCost), 1);
    Print(50, 75, "VAT is charged at " + FormatTyped(VatRate) + "%", 12);
    RESUME_NEXT(DrawDivider(115, 11));
    DrawFormula(50, 180, 8, 9, Bold, "Amount of VAT to be added", "Cost of product or service",
                "100", Times + " VAT rate");
    Print(212, 220, "VAT = " + Money(VatAmount), 9);
    Print(50, 260, "Total cost = Cost of product or service + VAT = " + Money(TotalCost), 2);
    RESUME_NEXT(DrawDivider(330, 11));

    beginWorking();
    WorkingFormula(25, "Amount of VAT to be added", Plain(ProductCost), "100",
                   Times + " " + FormatTyped(VatRate) + " = " + Money(VatAmount));
    Working(60, "Total cost = " + Plain(ProductCost) + " + " + Plain(VatAmount) + " = " +
                    Money(TotalCost));
}

void PersonalFinance::HirePurchasesub() {
    const double deposit = Paid(ShownAmount(CashPrice) / 100 * TypedAmount(DepositPercent));
    const float months = float(ShownNumber(Shown(RepaymentMonths)));
    const double repayments = Paid(ShownAmount(months) * ShownAmount(MonthlyRepayment));
    const double creditPrice = Total({ShownAmount(deposit), ShownAmount(repayments)});
    const double saving = Total({ShownAmount(creditPrice), -ShownAmount(CashPrice)});

    setWorkingHeight(167);
    RESUME_NEXT(DrawDivider(25, 14));
    Print(50, 50, "Cash Price of product = " + Money(CashPrice), 4);
    Print(50, 75, "Percentage Deposit = " + FormatTyped(DepositPercent) + "%", 5);
    Print(50, 100, "Monthly Repayment = " + Money(MonthlyRepayment), 6);
    Print(50, 125, "No. of Monthly Repayments = " + Shown(RepaymentMonths), 3);
    RESUME_NEXT(DrawDivider(160, 14));
    DrawFormula(50, 200, 10, 9, Bold, "Deposit", "cash price of product", "100",
                Times + " percentage deposit = " + Money(deposit));
    Print(50, 240,
          "Total of repayments = No. months " + Times + " repayment = " + Money(repayments), 2, 10);
    Print(50, 280, "Credit price = deposit + total of repayments = " + Money(creditPrice), 12, 10);
    Print(50, 320, "Saving for cash payment = credit price - cash price = " + Money(saving), 1, 10);
    RESUME_NEXT(DrawDivider(360, 14));

    beginWorking();
    WorkingFormula(25, "Deposit", Plain(CashPrice), "100",
                   Times + " " + FormatTyped(DepositPercent) + " = " + Money(deposit));
    Working(50, "Total of repayments = " + Plain(months) + " " + Times + " " +
                    Plain(MonthlyRepayment) + " = " + Money(repayments));
    Working(75, "Credit price = " + Plain(deposit) + " + " + Plain(repayments) + " = " +
                    Money(creditPrice));
    Working(100, "Saving for cash payment = " + Plain(creditPrice) + " - " + Plain(CashPrice) +
                     " = " + Money(saving));
}

void PersonalFinance::SimpleInterestsub() {
    const float years = float(ShownNumber(Shown(InvestmentYears)));
    const double interest =
        Paid(ShownAmount(years) * ShownAmount(InvestedPrincipal) * TypedAmount(InterestRate) / 100);
    const double amount = Total({ShownAmount(InvestedPrincipal), ShownAmount(interest)});

    setWorkingHeight(100);
    RESUME_NEXT(DrawDivider(25, 13));
    Print(50, 50, "Amount Invested (Principal) = " + Money(InvestedPrincipal), 1);
    Print(50, 75, "Interest per annum (Rate) = " + FormatTyped(InterestRate) + "%", 2);
    Print(50, 100, "Period of Investment (Years) = " + Shown(InvestmentYears), 3);
    RESUME_NEXT(DrawDivider(125, 13));
    DrawFormula(100, 180, 10, 12, Bold, "Simple Interest",
                "Principal " + Times + " Rate " + Times + " Years", "100", " = " + Money(interest));
    Print(100, 240,
          "End of year " + Shown(InvestmentYears) +
              ". = principal + simple interest = " + Money(amount),
          5, 10);
    RESUME_NEXT(DrawDivider(295, 13));

    beginWorking();
    WorkingFormula(25, "Simple Interest",
                   Plain(InvestedPrincipal) + " " + Times + " " + FormatTyped(InterestRate) + " " +
                       Times + " " + Plain(InvestmentYears),
                   "100", " = " + Money(interest));
    Working(60, "End of year " + Shown(InvestmentYears) + ". = " + Plain(InvestedPrincipal) +
                    " + " + Plain(interest) + " = " + Money(amount));
}

void PersonalFinance::CurrencyConversionsub() {
    const QString rate = FormatTyped(ExchangeRate);
    const double dollars = Paid(ShownAmount(SterlingAmount) * ShownNumber(rate));
    // The check divides the dollars shown by the rate, to whole pence: the sterling amount again,
    // but where the dollars were rounded to the cent (£0.01 at 0.5 is $0.01, which is £0.02).
    const double rateShown = ShownNumber(rate);
    const QString sterlingBack =
        rateShown == 0 ? UndefinedResult : Money(Paid(ShownAmount(dollars) / rateShown));

    setWorkingHeight(100);
    RESUME_NEXT(DrawDivider(25, 10));
    Print(50, 50, "Currency in Sterling = " + Money(SterlingAmount), 3);
    Print(50, 75, "US dollar exchange rate " + rate, 9);
    RESUME_NEXT(DrawDivider(115, 10));
    Print(100, 150, "US Dollars = Sterling " + Times + " exchange rate = " + Dollars(dollars), 4,
          10);
    RESUME_NEXT(DrawDivider(250, 10));
    // The check shows the amount entered; it does not divide.
    DrawFormula(50, 300, 8, 0, NotBold, "Check from US dollars back to sterling", Dollars(dollars),
                rate, " = " + sterlingBack);

    beginWorking();
    Working(25, "US Dollars = " + Plain(SterlingAmount) + " " + Times + " " + rate + " = " +
                    Dollars(dollars));
}

void PersonalFinance::IncomeTaxsub() {
    AnnualIncome = Paid(ShownAmount(MonthlyIncome) * 12);
    // An income below the allowances leaves nothing to tax: the taxable income is 0, never
    // negative, and no tax is due.
    const bool belowAllowances = ShownAmount(AnnualIncome) < ShownAmount(TaxAllowances);
    // The taxable income is cut into two bands: the lower rate taxes its first (band -
    // allowances), since the band counts from gross income, and the higher rate the rest.
    const double taxable =
        belowAllowances ? 0 : Total({ShownAmount(AnnualIncome), -ShownAmount(TaxAllowances)});
    const double lowerBand =
        std::max(0.0, Total({ShownAmount(LowerTaxBand), -ShownAmount(TaxAllowances)}));
    const double lowerPart = std::min(taxable, lowerBand);
    const double higherPart = Total({ShownAmount(taxable), -ShownAmount(lowerPart)});
    const double lowerTax = Paid(ShownAmount(lowerPart) / 100 * TypedAmount(LowerTaxRate));
    const double higherTax = Paid(ShownAmount(higherPart) / 100 * TypedAmount(HigherTaxRate));
    const double payable = Total({ShownAmount(lowerTax), ShownAmount(higherTax)});
    // The part each rate taxes, as the picture's formula and the working name it: a taxable
    // income within the band is taxed at the lower rate alone, and allowances that reach the band
    // leave the lower rate nothing.
    TaxedPart lowerTaxed{"taxable income", Plain(taxable)};
    if (lowerBand == 0) {
        lowerTaxed = {"0", "0", ": the allowances reach the lower tax band"};
    } else if (lowerPart == lowerBand) {
        lowerTaxed = {"lower tax band - personal allowances",
                      Plain(LowerTaxBand) + " - " + Plain(TaxAllowances)};
    }
    TaxedPart higherTaxed{"taxable income - (lower tax band - personal allowances)",
                          Plain(taxable) + " - " + Plain(lowerBand)};
    if (higherPart == 0) {
        higherTaxed = {"0", "0", ": no taxable income is above the lower tax band"};
    } else if (lowerBand == 0) {
        higherTaxed = {"taxable income", Plain(taxable)};
    }
    const QString lowerLabel = "Tax @ " + FormatTyped(LowerTaxRate) + "%";
    const QString higherLabel = "Tax @ " + FormatTyped(HigherTaxRate) + "%";

    setWorkingHeight(200);
    RESUME_NEXT(DrawDivider(10, 7));
    Print(50, 20, "Monthly Income = " + Money(MonthlyIncome), 4);
    Print(50, 50, "Personal Tax Allowance = " + Money(TaxAllowances), 3);
    Print(50, 80, "Lower Tax Rate = " + FormatTyped(LowerTaxRate) + "%", 9);
    Print(50, 110, "Lower Tax Band = " + Money(LowerTaxBand), 9);
    Print(50, 140, "Higher Tax Rate = " + FormatTyped(HigherTaxRate) + "%", 6);
    RESUME_NEXT(DrawDivider(165, 7));
    Print(70, 190, "Annual income = monthly income " + Times + " 12 = " + Money(AnnualIncome), 5);
    Print(70, 220,
          belowAllowances
              ? "Taxable income = " + Money(taxable) +
                    ", as the annual income is below the personal allowance."
              : "Taxable income = annual income - personal allowance = " + Money(taxable),
          1);
    DrawFormula(70, 250, 8, 12, Bold, lowerLabel, lowerTaxed.words, "100",
                Times + " lower tax rate = " + Money(lowerTax) + lowerTaxed.reason);
    DrawFormula(70, 290, 8, 2, Bold, higherLabel, higherTaxed.words, "100",
                Times + " Higher tax rate = " + Money(higherTax) + higherTaxed.reason);
    Print(70, 320,
          "Tax payable per annum = tax @ " + FormatTyped(LowerTaxRate) + "% + tax @ " +
              FormatTyped(HigherTaxRate) + "% = " + Money(payable),
          0);
    if (belowAllowances) {
        Print(70, 340, "The income is below the allowance, so no tax is due.", 0);
    }
    RESUME_NEXT(DrawDivider(360, 7));

    beginWorking();
    Working(25, "Annual income = " + Plain(MonthlyIncome) + " " + Times +
                    " 12 = " + Money(AnnualIncome));
    Working(50, belowAllowances
                    ? "Taxable income = " + Money(taxable) + ", as " + Plain(AnnualIncome) +
                          " is below the allowance of " + Plain(TaxAllowances)
                    : "Taxable income = " + Plain(AnnualIncome) + " -  " + Plain(TaxAllowances) +
                          " = " + Money(taxable));
    WorkingFormula(85, lowerLabel, lowerTaxed.numbers, "100",
                   Times + " " + FormatTyped(LowerTaxRate) + " = " + Money(lowerTax));
    WorkingFormula(120, higherLabel, higherTaxed.numbers, "100",
                   Times + " " + FormatTyped(HigherTaxRate) + " = " + Money(higherTax));
    Working(150, "Tax payable per annum = " + Plain(lowerTax) + " + " + Plain(higherTax) + " = " +
                     Money(payable));
    if (belowAllowances) {
        Working(175, "No tax is due: the income is below the allowance.");
    }
}

} // namespace quorinth
