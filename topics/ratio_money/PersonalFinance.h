#pragma once

// The topic window of the chapter "Personal Finance": six everyday money sums in pounds, each page
// worked on the picture and again, with its numbers, in the working: wages and salaries, VAT, hire
// purchase, simple interest, pounds into US dollars, and income tax.

#include "frame/TopicWindow.h"

namespace quorinth {

class PersonalFinance : public TopicWindow {
    Q_OBJECT

public:
    PersonalFinance();

    // The pages, in contents order.
    enum Page {
        WagesPage = 0,
        VatPage = 1,
        HirePurchasePage = 2,
        SimpleInterestPage = 3,
        CurrencyPage = 4,
        IncomeTaxPage = 5,
    };

private:
    // Each page puts back only its own values when it is set up; the others keep theirs.
    void setDefaults() override {}

    void Wagessub();
    void VATsub();
    void HirePurchasesub();
    void SimpleInterestsub();
    void CurrencyConversionsub();
    void IncomeTaxsub();

    // A percentage the user types, held to 100 in magnitude with the range message.
    static PageValue rateValue(const QString& name, float& rate);
    // A sum of money the user types, rounded to whole pence (a half penny away from zero) and held
    // in double so that every penny is kept (a single keeps none above about £131,072), and
    // labelled as the page writes money.
    static PageValue moneyValue(const QString& name, const QString& kind, double& pounds);

    // The values of the pages, 0 until their page is first set up; money in pounds, in double.
    double AnnualSalary = 0; // page 0
    double MonthlyDeductions = 0;
    float BasicHours = 0;
    double HourlyRate = 0;
    float StandardOvertimeHours = 0;
    float StandardOvertimeRate = 0; // a multiple of the hourly rate
    float HigherOvertimeHours = 0;
    float HigherOvertimeRate = 0;
    double ProductCost = 0; // page 1
    float VatRate = 0;      // percent
    double VatAmount = 0;   // worked out by the VAT page
    double TotalCost = 0;
    double CashPrice = 0; // page 2
    float DepositPercent = 0;
    double MonthlyRepayment = 0;
    float RepaymentMonths = 0;
    double InvestedPrincipal = 0; // page 3
    float InterestRate = 0;       // percent per annum
    float InvestmentYears = 0;
    double SterlingAmount = 0; // page 4
    float ExchangeRate = 0;    // US dollars to the pound
    double MonthlyIncome = 0;  // page 5
    double TaxAllowances = 0;  // per year
    float LowerTaxRate = 0;
    double LowerTaxBand = 0; // the income up to which the lower rate applies
    float HigherTaxRate = 0;
    double AnnualIncome = 0; // worked out by the income tax page
};

} // namespace quorinth
