#pragma once

// The topic window of the chapter "Fractions": a decimal as a proper, improper or mixed fraction,
// the four operations on two fractions, and a fraction as a decimal and as a percentage.

#include "frame/TopicWindow.h"

#include <cstdint>
#include <vector>

namespace quorinth {

class Fractions : public TopicWindow {
    Q_OBJECT

public:
    Fractions();

    // The pages, in contents order.
    enum Page {
        ProperImproperPage = 0,
        MixedNumbersPage = 1,
        AdditionPage = 2,
        SubtractionPage = 3,
        MultiplicationPage = 4,
        DivisionPage = 5,
        DecimalsPage = 6,
        PercentagesPage = 7,
    };

private:
    void setDefaults() override;

    // A value the page divides by, its button at index: a typed 0 is refused with the refusal
    // made from the value's text, and the one before stays, in the label too.
    using Refusal = QString (*)(const QString& keptText);
    static PageValue divisorValue(Fractions& window, const QString& name, int index,
                                  std::int16_t& divisor, Refusal refusal);
    static PageValue denominatorValue(Fractions& window, const QString& name, int index,
                                      std::int16_t& denominator);
    // The four values of the pages of two fractions, and of the division page, whose divisor's
    // numerator n2 cannot be 0 either.
    static std::vector<PageValue> twoFractionValues(Fractions& window);
    static std::vector<PageValue> divisionValues(Fractions& window);

    // The page drawers.
    void DrawProperImproperPage();
    void DrawMixedNumbersPage();
    void DrawAdditionPage();
    void DrawSubtractionPage();
    void DrawMultiplicationPage();
    void DrawDivisionPage();
    void DrawDecimalsPage();
    void DrawPercentagesPage();

    // Pages 2 and 3 differ only in their sign, colours and texts; pages 4 and 5 likewise.
    struct SumStyle;
    struct ProductStyle;
    void drawSumPage(const SumStyle& style);
    void drawProductPage(const ProductStyle& style);
    // The four values in a column at x 450; returns where the longest ends.
    std::int16_t drawOperandValues(std::int16_t top, std::int32_t colour) const;
    // The strip and its key, right of the values that end at valuesEnd.
    void drawMultiplicationStrip(int valuesEnd) const;
    std::int16_t drawDivisionQuestion() const;

    float DecimalValue = 0;      // pages 0 and 1
    std::int16_t n1 = 0, d1 = 0; // the first fraction, and the fraction of pages 6 and 7
    std::int16_t n2 = 0, d2 = 0; // the second fraction
};

} // namespace quorinth
