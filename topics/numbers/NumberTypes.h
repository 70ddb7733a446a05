#pragma once

// The "NUMBER TYPES" topic window: rational and irrational numbers, factors, prime numbers, prime
// factors, the lowest common multiple and the highest common factor, each worked from one or two
// whole numbers the user types.

#include "frame/TopicWindow.h"

#include <cstdint>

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
    void setUpPage(int page) override;
    void drawPage(int page) override;
    void writeNotes(int page) override;
    QString inputKind(int page, int index) const override;
    void storeValue(int page, int index, double value) override;

    // A value as its label and the pages show it: 64, 30.
    static QString ValueText(float value);

    void storeFractionPart(int index, double value);
    void storePair(int index, double value, double limit);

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
