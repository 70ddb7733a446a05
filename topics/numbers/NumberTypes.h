#pragma once

// The "NUMBER TYPES" topic window: rational and irrational numbers, factors, prime numbers, prime
// factors, the lowest common multiple and the highest common factor, each worked from one or two
// whole numbers the user types.

#include "frame/TopicWindow.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace quorinth {

class NumberTypes : public TopicWindow {
    Q_OBJECT

public:
    // The pages, by TopicPage(53).
    enum Page {
        RationalNumbersPage = 0,
        FactorsPage = 1,
        PrimeNumbersPage = 2,
        PrimeFactorsPage = 3,
        LowestCommonMultiplePage = 4,
        HighestCommonFactorPage = 5,
    };
    static constexpr int PageCount = 6;

    NumberTypes();

private:
    void setDefaults() override;

    // A value as its label and the pages show it: 64, 30.
    static QString ValueText(float value);

    // A whole value of a page, shown from the member and stored by store; N of pages 1 to 3; N1
    // and N2 of pages 4 and 5, each within limit.
    template <typename Number>
    static PageValue value(const QString& name, const Number& shown,
                           std::function<void(double)> store);
    static PageValue numberValue(std::int16_t& number);
    static std::vector<PageValue> pairValues(double limit, float& first, float& second);
    // The denominator of page 0: a 0 is refused with a message and the old one stays.
    void storeDenominator(double typed);

    // The page drawers (NumberTypesPages.cpp).
    void DrawRationalNumbers();
    void DrawFactorsOfN();
    void DrawPrimeNumbers();
    void DrawPrimeFactors();
    void DrawLowestCommonMultiple();
    void DrawHighestCommonFactor();

    // The page values; every Proc_1 sets them back to their defaults.
    std::int16_t numerator_ = 0;   // page 0
    std::int16_t denominator_ = 0; // page 0, never 0
    std::int16_t number_ = 0;      // N of pages 1 to 3, 0 to 1000
    float first_ = 0;              // N1 of pages 4 and 5, 0 to 1000 (100 on page 5)
    float second_ = 0;             // N2 of pages 4 and 5, likewise
};

} // namespace quorinth
