#include "topics/ratio_money/PersonalFinance.h"

#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/SharedState.h"

#include <QPushButton>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

constexpr int PersonalFinanceSlot = 116;
const QString Times = QStringLiteral("\u00D7");

class PersonalFinanceTest : public TopicPageTest<PersonalFinance> {
protected:
    // The window draws unstretched.
    DrawingRecord drawn() const { return DrawingRecord(*window.Picture1(), 1.0f); }

    void expectDrawn(const std::vector<QString>& texts) const { expectTexts(drawn(), texts); }
    void expectWorking(const std::vector<QString>& texts) const { expectTexts(working(), texts); }

private:
    static void expectTexts(const DrawingRecord& record, const std::vector<QString>& texts) {
        for (const QString& text : texts) {
            EXPECT_TRUE(record.has(text))
                << text.toStdString() << "; texts: " << record.texts().join(" | ").toStdString();
        }
    }
};

TEST_F(PersonalFinanceTest, EveryPageOffersItsValuesAndWorksItsDefaults) {
    struct Case {
        int page;
        QString title;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        int workingHeight;
        std::vector<QString> picture;
        std::vector<QString> working;
    };
    const Case cases[] = {
        {PersonalFinance::WagesPage,
         "Wages and Salaries.",
         {"Salary", "Deductions", "Basic hrs.", "Hourly rate", "Std OT hrs.", "Std OT rate",
          "High OT hrs.", "High OT rate"},
         {"\u00A317500.00", "\u00A3230.67", "37.50", "\u00A35.90", "7", "1.50", "5", "2"},
         234,
         {"Annual Salary = \u00A317500.00", "= \u00A31458.33",
          "Net monthly income = Gross monthly Income - deductions = \u00A31227.66",
          "No. hours in a basic working week = 37.50", "Normal hourly rate = \u00A35.90",
          "No. hours overtime @ standard overtime rate = 7",
          "Standard overtime rate = " + Times + "1.50",
          "No. hours overtime @ higher overtime rate = 5", "Higher overtime rate = " + Times + "2",
          "Normal weekly wage = basic Hours " + Times + " normal hourly rate = \u00A3221.25",
          "Overtime at std. rate = standard overtime rate " + Times + " hours " + Times +
              " normal hourly rate = \u00A361.95",
          "Overtime at higher rate = higher overtime rate " + Times + " hours " + Times +
              " normal hourly rate = \u00A359.00",
          "\u00A3342.20", "Total wage for week ="},
         {"Nett monthly income = 1458.33 - 230.67 = \u00A31227.66",
          "Normal weekly wage = 37.50 " + Times + " \u00A35.90 = \u00A3221.25",
          "Overtime pay at standard rate = 1.50 " + Times + " 7 " + Times +
              " \u00A35.90 = \u00A361.95",
          "Total wage for week = 221.25 + 61.95 + 59 = \u00A3342.20"}},
        {PersonalFinance::VatPage,
         "VAT (Value Added Tax).",
         {"Product Cost", "VAT Rate %"},
         {"\u00A3125.30", "17.50"},
         100,
         {"VAT is charged at 17.50%", "VAT = \u00A321.93",
          "Total cost = Cost of product or service + VAT = \u00A3147.23"},
         {Times + " 17.50 = \u00A321.93", "Total cost = 125.30 + 21.93 = \u00A3147.23"}},
        {PersonalFinance::HirePurchasePage,
         "Hire Purchase and Credit.",
         {"Cash Price", "Deposit %", "Repayment", "Months"},
         {"\u00A31475.00", "12.50", "\u00A386.33", "24"},
         167,
         // The credit price adds the deposit as shown, 184.375 to the penny, 184.38: £2256.30
         // (it read 2256.29 from the unrounded deposit).
         {"No. of Monthly Repayments = 24", Times + " percentage deposit = \u00A3184.38",
          "Credit price = deposit + total of repayments = \u00A32256.30",
          "Saving for cash payment = credit price - cash price = \u00A3781.30"},
         {"Total of repayments = 24 " + Times + " 86.33 = \u00A32071.92",
          "Credit price = 184.38 + 2071.92 = \u00A32256.30",
          "Saving for cash payment = 2256.30 - 1475 = \u00A3781.30"}},
        {PersonalFinance::SimpleInterestPage,
         "Simple Interest.",
         {"Principal", "Rate %", "Years"},
         {"\u00A315000.00", "4.50", "8"},
         100,
         {"= \u00A35400.00", "End of year 8. = principal + simple interest = \u00A320400.00"},
         {"End of year 8. = 15000 + 5400 = \u00A320400.00"}},
        {PersonalFinance::CurrencyPage,
         "Foreign Currency Conversion.",
         {"\u00A3 Sterling", "Exch. Rate"},
         {"\u00A3250.00", "1.60"},
         100,
         {"US dollar exchange rate 1.60",
          "US Dollars = Sterling " + Times + " exchange rate = $400", "= \u00A3250.00"},
         {"US Dollars = 250 " + Times + " 1.60 = $400"}},
        {PersonalFinance::IncomeTaxPage,
         "Income Tax.",
         {"Income ", "Allowances", "Low tax %", "Low tax band", "High tax %"},
         {"\u00A31200.00", "\u00A34768.00", "23", "\u00A39200.00", "40"},
         200,
         {"Annual income = monthly income " + Times + " 12 = \u00A314400.00",
          "Taxable income = annual income - personal allowance = \u00A39632.00",
          Times + " lower tax rate = \u00A31019.36", Times + " Higher tax rate = \u00A32080.00",
          "Tax payable per annum = tax @ 23% + tax @ 40% = \u00A33099.36"},
         {"Taxable income = 14400 -  4768 = \u00A39632.00",
          "Tax payable per annum = 1019.36 + 2080 = \u00A33099.36"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        ClearRecordedSkips();
        window.results();
        EXPECT_EQ(RecordedSkips(), std::vector<std::string>{}) << "every statement draws";
        EXPECT_EQ(window.caption(), "PERSONAL FINANCE:   " + entry.title);
        EXPECT_EQ(ToolbarMask[PersonalFinanceSlot], MaskPrint | MaskCopy | MaskNotes | MaskCalc);
        expectValuesOffered(entry.buttons, entry.labels);
        EXPECT_EQ(window.Calcbox()->height(), entry.workingHeight);
        expectDrawn(entry.picture);
        expectWorking(entry.working);
        expectNoInvalidNumber();
    }
}

TEST_F(PersonalFinanceTest, TheEightPairsStandSideBySide) {
    openPage(PersonalFinance::WagesPage);
    const int step = window.SelectButton(1)->x() - window.SelectButton(0)->x();
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        // Twips become whole pixels one control at a time.
        EXPECT_NEAR(window.SelectButton(index)->width(), step, 1);
        EXPECT_EQ(window.InputLabel(index)->x(), window.SelectButton(index)->x());
        EXPECT_NEAR(window.SelectButton(index)->x(), window.SelectButton(0)->x() + step * index, 4);
    }
    EXPECT_LE(window.SelectButton(7)->geometry().right(), window.Panel3D1()->width());
    EXPECT_EQ(window.Trigger(0), nullptr) << "no action buttons";
}

TEST_F(PersonalFinanceTest, FractionsShowTheSumsWithTheirNumbers) {
    openPage(PersonalFinance::WagesPage);
    EXPECT_TRUE(drawn().fraction("Annual Salary", "12", 50, 8, 50));
    EXPECT_TRUE(working().fraction("17500", "12", 25, 8, 10));
    openPage(PersonalFinance::VatPage);
    EXPECT_TRUE(working().fraction("125.30", "100", 25, 8, 10));
    openPage(PersonalFinance::SimpleInterestPage);
    EXPECT_TRUE(working().fraction("15000 " + Times + " 4.50 " + Times + " 8", "100", 25, 8, 10));
    openPage(PersonalFinance::CurrencyPage);
    EXPECT_TRUE(drawn().fraction("$400", "1.60", 300, 8, 50)) << "the check does not divide";
    openPage(PersonalFinance::IncomeTaxPage);
    EXPECT_TRUE(drawn().fraction("taxable income - (lower tax band - personal allowances)", "100",
                                 290, 8, 70));
    EXPECT_TRUE(working().fraction("9200 - 4768", "100", 85, 8, 10));
    EXPECT_TRUE(working().fraction("9632 - 4432", "100", 120, 8, 10));
}

// The picture's formulas name the part each rate taxes as the working counts it: by the band's
// formula a taxable income within the band was taxed (9200 - 4768)/100 × 23 = £1019.36 at the
// lower rate and -£1280.00 at the higher, where the page shows £283.36 and £0.00.
TEST_F(PersonalFinanceTest, TheTaxBandsPartitionTheTaxableIncome) {
    const QString band = "lower tax band - personal allowances";
    const QString noneAbove = ": no taxable income is above the lower tax band";
    struct Case {
        std::vector<std::pair<int, QString>> typed;
        std::vector<QString> picture;
        std::pair<QString, QString> formulas;   // the lower and the higher rate's numerators
        std::pair<QString, QString> numerators; // the same in the working
        QString total;
    };
    const Case cases[] = {
        // The taxable income does not fill the lower band.
        {{{0, "500"}},
         {"Taxable income = annual income - personal allowance = \u00A31232.00",
          Times + " lower tax rate = \u00A3283.36",
          Times + " Higher tax rate = \u00A30.00" + noneAbove,
          "Tax payable per annum = tax @ 23% + tax @ 40% = \u00A3283.36"},
         {"taxable income", "0"},
         {"1232", "0"},
         "Tax payable per annum = 283.36 + 0 = \u00A3283.36"},
        // It fills the band exactly.
        {{{0, "800"}, {1, "4800"}, {3, "9600"}},
         {Times + " lower tax rate = \u00A31104.00",
          Times + " Higher tax rate = \u00A30.00" + noneAbove},
         {band, "0"},
         {"9600 - 4800", "0"},
         "Tax payable per annum = 1104 + 0 = \u00A31104.00"},
        // Allowances above the band leave it empty: everything is taxed at the higher rate.
        {{{1, "10000"}},
         {Times + " lower tax rate = \u00A30.00: the allowances reach the lower tax band",
          Times + " Higher tax rate = \u00A31760.00"},
         {"0", "taxable income"},
         {"0", "4400"},
         "Tax payable per annum = 0 + 1760 = \u00A31760.00"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.total.toStdString());
        openPageWith(PersonalFinance::IncomeTaxPage, entry.typed);
        expectDrawn(entry.picture);
        EXPECT_TRUE(drawn().fraction(entry.formulas.first, "100", 250, 8, 70));
        EXPECT_TRUE(drawn().fraction(entry.formulas.second, "100", 290, 8, 70));
        EXPECT_TRUE(working().fraction(entry.numerators.first, "100", 85, 8, 10));
        EXPECT_TRUE(working().fraction(entry.numerators.second, "100", 120, 8, 10));
        EXPECT_EQ(working().texts().last(), entry.total);
    }
}

// An income below the allowances leaves nothing taxable: the page says so in words and every line
// ends with its amount (the taxable income was worked negative, and "Taxable income = 3600 - 4768
// =" and the tax lines were left open).
TEST_F(PersonalFinanceTest, NoTaxIsDueOnAnIncomeBelowTheAllowances) {
    for (const QString& income : {QStringLiteral("300"), QStringLiteral("0")}) {
        SCOPED_TRACE(income.toStdString());
        openPageWith(PersonalFinance::IncomeTaxPage, {{0, income}});
        const QString annual = income == "0" ? "0" : "3600";
        EXPECT_EQ(label(0), "\u00A3" + income + ".00")
            << "no money is £0.00, as the lines write it";
        expectDrawn({"Annual income = monthly income " + Times + " 12 = \u00A3" + annual + ".00",
                     "Taxable income = \u00A30.00, as the annual income is below the personal "
                     "allowance.",
                     Times + " lower tax rate = \u00A30.00",
                     Times +
                         " Higher tax rate = \u00A30.00: no taxable income is above the lower tax "
                         "band",
                     "Tax payable per annum = tax @ 23% + tax @ 40% = \u00A30.00",
                     "The income is below the allowance, so no tax is due."});
        expectWorking(
            {"Taxable income = \u00A30.00, as " + annual + " is below the allowance of 4768",
             Times + " 23 = \u00A30.00", Times + " 40 = \u00A30.00",
             "Tax payable per annum = 0 + 0 = \u00A30.00",
             "No tax is due: the income is below the allowance."});
        EXPECT_TRUE(working().fraction("0", "100", 85, 8, 10));
        EXPECT_TRUE(working().fraction("0", "100", 120, 8, 10));
        // The words stand clear of every other text and line.
        const DrawRecord words =
            drawn().text("The income is below the allowance, so no tax is due.");
        for (const DrawRecord& item : window.Picture1()->record()) {
            if (item.text != words.text) {
                EXPECT_TRUE(ItemsApart(words, item));
            }
        }
    }
    // At the allowance itself the page's usual lines hold, each with its amount.
    openPageWith(PersonalFinance::IncomeTaxPage, {{0, "397.33"}, {1, "4767.96"}});
    expectDrawn({"Taxable income = annual income - personal allowance = \u00A30.00"});
    EXPECT_FALSE(drawn().has("The income is below the allowance, so no tax is due."));
}

// Money typed with part of a penny is rounded to the penny once, a half away from zero, and every
// line works with that amount (a repayment of 0.0125 read £0.01 but was worked as 0.0125: 3 ×
// £0.01 = £0.04).
TEST_F(PersonalFinanceTest, APartOfAPennyTypedIsRoundedOnceAndUsedThroughout) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        std::pair<int, QString> label;
        std::vector<QString> picture;
        std::vector<QString> working;
    };
    const Case cases[] = {
        {PersonalFinance::HirePurchasePage,
         {{2, "0.0125"}, {3, "3"}},
         {2, "\u00A30.01"},
         {"Monthly Repayment = \u00A30.01",
          "Total of repayments = No. months " + Times + " repayment = \u00A30.03"},
         {"Total of repayments = 3 " + Times + " 0.01 = \u00A30.03"}},
        // The interest on it, less than half a penny, keeps its figures (it read £0.00).
        {PersonalFinance::SimpleInterestPage,
         {{0, "0.0125"}},
         {0, "\u00A30.01"},
         {"Amount Invested (Principal) = \u00A30.01", "= \u00A30.0036",
          "End of year 8. = principal + simple interest = \u00A30.01"},
         {"End of year 8. = 0.01 + 0.0036 = \u00A30.01"}},
        // A half penny is paid up: 0.125 is £0.13.
        {PersonalFinance::VatPage,
         {{0, "0.125"}, {1, "100"}},
         {0, "\u00A30.13"},
         {"Cost of product or service = \u00A30.13", "VAT = \u00A30.13"},
         {"Total cost = 0.13 + 0.13 = \u00A30.26"}},
        {PersonalFinance::WagesPage,
         {{3, "5.905"}},
         {3, "\u00A35.91"},
         {"Normal hourly rate = \u00A35.91"},
         {"Normal weekly wage = 37.50 " + Times + " \u00A35.91 = \u00A3221.63"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPageWith(entry.page, entry.typed);
        EXPECT_EQ(label(entry.label.first), entry.label.second);
        expectDrawn(entry.picture);
        expectWorking(entry.working);
    }
}

// A pay of less than half a penny is some pay: its line keeps its "£" and its three figures, and
// the total adds it as shown (it read a bare "0.00", the sign of no pay at all).
TEST_F(PersonalFinanceTest, APayOfAPartOfAPennyIsNotShownAsNone) {
    openPageWith(PersonalFinance::WagesPage, {{3, "0.35"}, {4, "0.0007"}});
    expectDrawn({"Overtime at std. rate = standard overtime rate " + Times + " hours " + Times +
                 " normal hourly rate = \u00A30.000368"});
    expectWorking({"Overtime pay at standard rate = 1.50 " + Times + " 0.0007 " + Times +
                       " \u00A30.35 = \u00A30.000368",
                   "Total wage for week = 13.13 + 0.000368 + 3.50 = \u00A316.63"});
}

TEST_F(PersonalFinanceTest, TypedValuesAreWorkedAsTheyAreShown) {
    struct Case {
        int page;
        int index;
        double stored;
        std::vector<QString> picture;
        std::vector<QString> working;
    };
    const Case cases[] = {
        // No overtime: both pays read 0.00 and the total is the weekly wage.
        {PersonalFinance::WagesPage,
         4,
         0,
         {"Overtime at std. rate = standard overtime rate " + Times + " hours " + Times +
          " normal hourly rate = 0.00"},
         {"Overtime pay at standard rate = 1.50 " + Times + " 0 " + Times + " \u00A35.90 = 0.00"}},
        // Overtime hours are written and worked as typed (7.33 and £64.87 before, a typed digit
        // dropped): 1.5 x 7.333 x 5.90 = 64.89765.
        {PersonalFinance::WagesPage,
         4,
         7.333,
         {"No. hours overtime @ standard overtime rate = 7.333"},
         {"Overtime pay at standard rate = 1.50 " + Times + " 7.333 " + Times +
          " \u00A35.90 = \u00A364.90"}},
        {PersonalFinance::VatPage,
         1,
         0,
         {"VAT = \u00A30.00", "Total cost = Cost of product or service + VAT = \u00A3125.30"},
         {"Total cost = 125.30 + 0 = \u00A3125.30"}},
        // A negative saving is shown as it is.
        {PersonalFinance::HirePurchasePage,
         0,
         5000,
         {"Saving for cash payment = credit price - cash price = \u00A3-2303.08"},
         {"Saving for cash payment = 2696.92 - 5000 = \u00A3-2303.08"}},
        {PersonalFinance::HirePurchasePage,
         3,
         -24,
         {"No. of Monthly Repayments = (-24)"},
         {"Total of repayments = (-24) " + Times + " 86.33 = \u00A3-2071.92"}},
        {PersonalFinance::SimpleInterestPage,
         2,
         -8,
         {"= \u00A3-5400.00"},
         {"End of year (-8). = 15000 + (-5400) = \u00A39600.00"}},
        // The rate is shown as it is used.
        {PersonalFinance::CurrencyPage,
         1,
         1.627,
         {"US dollar exchange rate 1.627",
          "US Dollars = Sterling " + Times + " exchange rate = $406.75"},
         {"US Dollars = 250 " + Times + " 1.627 = $406.75"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        storeValue(entry.index, entry.stored);
        expectDrawn(entry.picture);
        expectWorking(entry.working);
    }
    EXPECT_TRUE(drawn().fraction("$406.75", "1.627", 300, 8, 50));
}

TEST_F(PersonalFinanceTest, AmountsAreWholePenceAndTotalsAddThemAsShown) {
    struct Case {
        int page;
        std::vector<QString> typed; // from the first value on
        std::vector<QString> picture;
        std::vector<QString> working;
    };
    const Case cases[] = {
        // 39.5 x 11.37 = 449.115 and 3.25 x 2 x 11.37 = 73.905 are paid a half penny up, and the
        // week's total is the three pays shown.
        {PersonalFinance::WagesPage,
         {"23750.50", "312.45", "39.5", "11.37", "6.5", "1.25", "3.25", "2"},
         {"= \u00A31979.21",
          "Normal weekly wage = basic Hours " + Times + " normal hourly rate = \u00A3449.12",
          "Overtime at std. rate = standard overtime rate " + Times + " hours " + Times +
              " normal hourly rate = \u00A392.38",
          "Overtime at higher rate = higher overtime rate " + Times + " hours " + Times +
              " normal hourly rate = \u00A373.91",
          "\u00A3615.41"},
         {"Nett monthly income = 1979.21 - 312.45 = \u00A31666.76",
          "Total wage for week = 449.12 + 92.38 + 73.91 = \u00A3615.41"}},
        // 17.5% of 11 is 1.925, £1.93.
        {PersonalFinance::VatPage,
         {"11", "17.5"},
         {"VAT = \u00A31.93", "Total cost = Cost of product or service + VAT = \u00A312.93"},
         {Times + " 17.50 = \u00A31.93", "Total cost = 11 + 1.93 = \u00A312.93"}},
        {PersonalFinance::HirePurchasePage,
         {"11", "17.5", "1.01", "3"},
         {Times + " percentage deposit = \u00A31.93",
          "Credit price = deposit + total of repayments = \u00A34.96",
          "Saving for cash payment = credit price - cash price = \u00A3-6.04"},
         {"Credit price = 1.93 + 3.03 = \u00A34.96",
          "Saving for cash payment = 4.96 - 11 = \u00A3-6.04"}},
        // A repayment typed to a tenth of a penny is worked as the pence it shows.
        {PersonalFinance::HirePurchasePage,
         {"1475", "12.5", "86.335", "24"},
         {"Monthly Repayment = \u00A386.34",
          "Total of repayments = No. months " + Times + " repayment = \u00A32072.16"},
         {"Total of repayments = 24 " + Times + " 86.34 = \u00A32072.16",
          "Credit price = 184.38 + 2072.16 = \u00A32256.54"}},
        // 0.5% of 1003 for a year is 5.015, £5.02.
        {PersonalFinance::SimpleInterestPage,
         {"1003", "0.5", "1"},
         {"= \u00A35.02", "End of year 1. = principal + simple interest = \u00A31008.02"},
         {"End of year 1. = 1003 + 5.02 = \u00A31008.02"}},
        // 23% of 9200 - 4768.50 = 4431.50 is 1019.245, £1019.25.
        {PersonalFinance::IncomeTaxPage,
         {"1200.01", "4768.50"},
         {"Annual income = monthly income " + Times + " 12 = \u00A314400.12",
          "Taxable income = annual income - personal allowance = \u00A39631.62",
          Times + " lower tax rate = \u00A31019.25", Times + " Higher tax rate = \u00A32080.05"},
         {"Taxable income = 14400.12 -  4768.50 = \u00A39631.62",
          "Tax payable per annum = 1019.25 + 2080.05 = \u00A33099.30"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
        }
        expectDrawn(entry.picture);
        expectWorking(entry.working);
    }
}

TEST_F(PersonalFinanceTest, MoneyIsExactToThePennyAtEveryAmount) {
    struct Case {
        int page;
        std::vector<QString> typed;
        std::vector<std::pair<int, QString>> moneyLabels;
        std::vector<QString> picture;
        std::vector<QString> working;
    };
    const Case cases[] = {
        // Above about £131,072 a single keeps no pence: 175000.99 was held as 175000.98.
        {PersonalFinance::HirePurchasePage,
         {"175000.99", "12.5", "12345.70", "24"},
         {{0, "\u00A3175000.99"}, {2, "\u00A312345.70"}},
         {"Cash Price of product = \u00A3175000.99",
          "Credit price = deposit + total of repayments = \u00A3318171.92"},
         {"Total of repayments = 24 " + Times + " 12345.70 = \u00A3296296.80",
          "Credit price = 21875.12 + 296296.80 = \u00A3318171.92",
          "Saving for cash payment = 318171.92 - 175000.99 = \u00A3143170.93"}},
        {PersonalFinance::WagesPage,
         {"200000.01"},
         {{0, "\u00A3200000.01"}},
         {"Annual Salary = \u00A3200000.01", "= \u00A316666.67"},
         {"Nett monthly income = 16666.67 - 230.67 = \u00A316436.00"}},
        // Dollars are whole cents, a half cent rounded up: 18000.495 is $18000.50.
        {PersonalFinance::CurrencyPage,
         {"12000.33", "1.5"},
         {{0, "\u00A312000.33"}},
         {"US Dollars = Sterling " + Times + " exchange rate = $18000.50", "$18000.50",
          "= \u00A312000.33"},
         {"US Dollars = 12000.33 " + Times + " 1.50 = $18000.50"}},
        // 150004.125 is held exactly: it is shown, and worked, as 150004.13.
        {PersonalFinance::VatPage,
         {"150004.125"},
         {{0, "\u00A3150004.13"}},
         {"Cost of product or service = \u00A3150004.13", "VAT = \u00A326250.72"},
         {"Total cost = 150004.13 + 26250.72 = \u00A3176254.85"}},
        // From £10^13 a double cannot hold the pence: every such sum reads too large, in the
        // working as on the picture (the working wrote 3.75E+16 + 1.05E+16 + 9.99999999999999E+15).
        {PersonalFinance::WagesPage,
         {"17500", "230.67", "37.5", "999999999999999"},
         {},
         {"Normal hourly rate = too large",
          "Normal weekly wage = basic Hours " + Times + " normal hourly rate = too large"},
         {"Normal weekly wage = 37.50 " + Times + " too large = too large",
          "Total wage for week = too large + too large + too large = too large"}},
        // Half a cent is a whole cent, and the check divides the cent shown: £0.02.
        {PersonalFinance::CurrencyPage,
         {"0.01", "0.5"},
         {{0, "\u00A30.01"}},
         {"US Dollars = Sterling " + Times + " exchange rate = $0.01", "= \u00A30.02"},
         {"US Dollars = 0.01 " + Times + " 0.50 = $0.01"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.front().toStdString());
        openPage(entry.page);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
        }
        for (const auto& [index, text] : entry.moneyLabels) {
            EXPECT_EQ(label(index), text);
        }
        expectDrawn(entry.picture);
        expectWorking(entry.working);
    }
}

// A sum beyond a single's range reads too large like every sum whose pence a double cannot hold,
// and so does each sum worked from it (it was left empty and counted as 0: a credit price of
// 184.38 + 0).
TEST_F(PersonalFinanceTest, SumsBeyondASinglesRangeReadTooLarge) {
    openPage(PersonalFinance::WagesPage);
    storeValue(0, 3e38);
    storeValue(3, 3e38);
    expectDrawn({"Annual Salary = too large",
                 "Normal weekly wage = basic Hours " + Times + " normal hourly rate = too large"});
    openPage(PersonalFinance::HirePurchasePage);
    storeValue(2, 3e38);
    storeValue(3, 100);
    expectWorking({"Total of repayments = 100 " + Times + " too large = too large",
                   "Credit price = 184.38 + too large = too large"});
    expectNoInvalidNumber();
}

TEST_F(PersonalFinanceTest, OnlyTheRatesAreLimited) {
    struct Case {
        int page;
        int index;
    };
    const Case rates[] = {
        {PersonalFinance::VatPage, 1},
        {PersonalFinance::HirePurchasePage, 1},
        {PersonalFinance::SimpleInterestPage, 1},
        {PersonalFinance::IncomeTaxPage, 2},
        {PersonalFinance::IncomeTaxPage, 4},
    };
    for (const Case& entry : rates) {
        SCOPED_TRACE(entry.page * 10 + entry.index);
        openPage(entry.page);
        messages.clear();
        enterValue(entry.index, "150");
        EXPECT_EQ(label(entry.index), "100");
        EXPECT_EQ(RangeMessageTexts(messages),
                  std::vector<QString>{
                      "Your input value is out of range and has been restricted to 100"});
        messages.clear();
        enterValue(entry.index, "100");
        EXPECT_TRUE(messages.messages().empty());
    }
    openPage(PersonalFinance::VatPage);
    enterValue(1, "150");
    expectDrawn({"Total cost = Cost of product or service + VAT = \u00A3250.60"});

    messages.clear();
    openPage(PersonalFinance::WagesPage);
    enterValue(0, "1000000");
    expectDrawn({"Annual Salary = \u00A31000000.00"});
    openPage(PersonalFinance::CurrencyPage);
    enterValue(1, "0");
    // No dollars at a rate of 0, and the check back to sterling divides by that rate.
    expectDrawn({"US dollar exchange rate 0", "= undefined"});
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PersonalFinanceTest, OpeningAPageResetsOnlyItsOwnValues) {
    // Draws a page without setting it up, as its values stand.
    const auto drawAsItStands = [this](int page) {
        TopicPage[PersonalFinanceSlot] = page;
        window.results();
    };
    openPage(PersonalFinance::VatPage);
    drawAsItStands(PersonalFinance::HirePurchasePage);
    EXPECT_TRUE(drawn().has("Cash Price of product = \u00A30.00"))
        << "a page not yet opened holds 0";

    openPage(PersonalFinance::VatPage);
    enterValue(1, "20");
    openPage(PersonalFinance::HirePurchasePage);
    enterValue(0, "2000");
    openPage(PersonalFinance::VatPage);
    EXPECT_EQ(label(1), "17.50");

    // Closing and reopening the window keeps the other pages' values.
    window.unload();
    window.show();
    drawAsItStands(PersonalFinance::HirePurchasePage);
    EXPECT_TRUE(drawn().has("Cash Price of product = \u00A32000.00"));
    openPage(PersonalFinance::HirePurchasePage);
    EXPECT_TRUE(drawn().has("Cash Price of product = \u00A31475.00"));
}

TEST_F(PersonalFinanceTest, ShowCalculationsShowsTheWorkingOfEveryPage) {
    for (int page = PersonalFinance::WagesPage; page <= PersonalFinance::IncomeTaxPage; ++page) {
        expectCalculationsShowWorking(page);
    }
}

// A typed measure with more decimals than the page's two is written whole in its label and in
// the texts and working lines that use it; one the two decimals spell reads as before.
TEST_F(PersonalFinanceTest, TypedHoursAndRatesAreWrittenAndWorkedAsTyped) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QStringList shown;   // on the picture
        QStringList working; // in the working
    };
    const Case cases[] = {
        {PersonalFinance::WagesPage,
         2,
         "37.125",
         "37.125",
         {"No. hours in a basic working week = 37.125"},
         {"Normal weekly wage = 37.125 " + Times + " \u00A35.90 = \u00A3219.04"}},
        {PersonalFinance::VatPage,
         1,
         "17.125",
         "17.125",
         {"VAT is charged at 17.125%"},
         {Times + " 17.125 = \u00A321.46"}},
        {PersonalFinance::SimpleInterestPage,
         1,
         "4.5",
         "4.5",
         {"Interest per annum (Rate) = 4.50%"},
         {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.label);
        const QStringList shown = picture().texts();
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(shown.contains(text))
                << text.toStdString() << " in " << shown.join(" | ").toStdString();
        }
        const QStringList worked = working().texts();
        for (const QString& text : entry.working) {
            EXPECT_TRUE(worked.contains(text))
                << text.toStdString() << " in " << worked.join(" | ").toStdString();
        }
    }
}

} // namespace
} // namespace quorinth
