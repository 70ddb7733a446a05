#pragma once

// The topic window of the chapter "Percentages": decimals and percentages on bars, one
// measurement as a percentage of another, percentage change and error, compound interest,
// appreciation and depreciation worked year by year, and the reliability of a system as the
// product of its units' percentages.

#include "frame/TopicWindow.h"

#include <QString>
#include <optional>
#include <vector>

namespace quorinth {

class Percentages : public TopicWindow {
    Q_OBJECT

public:
    Percentages();

    // The pages, in contents order.
    enum Page {
        DecimalToPercentagePage = 0,
        PercentageToDecimalPage = 1,
        MeasurementPercentagePage = 2,
        PercentageChangePage = 3,
        PercentageErrorPage = 4,
        CompoundInterestPage = 5,
        AppreciationPage = 6,
        DepreciationPage = 7,
        ProductOfPercentagesPage = 8,
    };

private:
    void setDefaults() override;

    // A value of a page held in a member: the magnitude of the typed number is stored (the signed
    // number where keepsSign is set), limited to limit, when there is one, with the range message.
    PageValue value(const QString& name, const QString& kind, float& member, ValueFormat format,
                    std::optional<double> limit = std::nullopt, bool keepsSign = false);

    // A measurement in centimetres, its magnitude stored and labelled as typed.
    PageValue lengthValue(const QString& name, float& member);

    // The values of the year-table pages: the starting sum, the yearly rate (limited to rateLimit,
    // when there is one) and the period.
    std::vector<PageValue> moneyValues(const QString& sumName, const QString& rateName,
                                       std::optional<double> rateLimit = std::nullopt);
    // The starting sum of the year tables, its magnitude rounded to whole pence and held in double
    // so that every penny is kept, labelled to the penny.
    PageValue principalValue(const QString& name);

    // The drawers, one per page.
    void DecimalToPercentagesub();
    void PercentageToDecimalsub();
    void MeasurementPercentagesub();
    void PercentageChangesub();
    void PercentageErrorsub();
    void CompoundInterestsub();
    void Appreciationsub();
    void Depreciationsub();
    void ProductOfPercentagessub();

    // Pages 5 to 7: the dividing line, the headline and the year table from the principal at the
    // rate, adding each year's change or taking it away; the closing value, or nothing when a
    // year's value or change is beyond what a double holds to the penny (that row and every row
    // after it read "too large").
    struct YearTable;
    std::optional<double> DrawYearTable(const YearTable& table);
    // " = £closing" after the formula of the working, where the formula worked at once gives the
    // table's closing sum to the penny; " ≈ £closing" where the table's yearly rounding to whole
    // pence has moved it off the formula's value.
    QString FormulaResult(std::optional<double> closing, bool adds) const;
    // Pages 6 and 7: the bracketed formula of the working, with the numerator of its fraction.
    void DrawBracketedWorking(const QString& numerator, const QString& result);

    // The values the value buttons edit; every Proc_1 puts all of them back to the defaults.
    float conversionValue = 0;  // pages 0 and 1
    float firstMeasurement = 0; // page 2, centimetres
    float secondMeasurement = 0;
    float amount = 0; // page 3
    float changePercent = 0;
    float actualMeasurement = 0; // page 4, centimetres
    float correctMeasurement = 0;
    double principal = 0; // pages 5 to 7, pounds
    float ratePercent = 0;
    float periodYears = 0;
    float monitorFactor = 0; // page 8
    float baseUnitFactor = 0;
    float keyboardFactor = 0;
    float printerFactor = 0;
};

} // namespace quorinth
