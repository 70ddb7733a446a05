#pragma once

// The "BINARY ARITHMETIC" topic window: signed numbers in sign and magnitude, ones complement and
// twos complement form, decimal to binary coded decimal, binary addition and subtraction, and
// floating point binary numbers, each page a worked example of the values its buttons set.

#include "frame/TopicWindow.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace quorinth {

class BinaryArithmetic : public TopicWindow {
    Q_OBJECT

public:
    BinaryArithmetic();

    // The pages, in contents order.
    enum Page {
        SignMagnitudePage = 0,
        OnesComplementPage = 1,
        TwosComplementPage = 2,
        BcdPage = 3,
        BinaryAdditionPage = 4,
        BinarySubtractionPage = 5,
        FloatingPointPage = 6,
    };

    // The names of the decimal places the BCD page sets over a value's digits, the highest first.
    static inline const std::array<QString, 5> PlaceLabels = {"(10000's)", "(1000's)", "(100's)",
                                                              "(10's)", "(1's)"};

private:
    void setDefaults() override;

    // A single value of a page that reads the typed value (or its magnitude) and holds it within
    // the page's limits, checked in order with their range messages.
    struct Limit {
        double limit;
        std::int16_t mode;
    };
    enum class Reading { AsTyped, Magnitude };
    static PageValue limitedValue(const QString& name, const QString& kind, float& value,
                                  Reading reading, std::vector<Limit> limits);
    // Pages 4 and 5: the two whole numbers, each from 1 up to the page's limit.
    std::vector<PageValue> operandValues(double limit);
    PageValue mantissaValue();

    // The page drawers (BinaryArithmeticPages.cpp).
    void DrawSignMagnitude();
    void DrawOnesComplement();
    void DrawTwosComplement();
    void DrawBcd();
    void DrawBinaryAddition();
    void DrawBinarySubtraction();
    void DrawFloatingPoint();
    // The first bits of the fraction of a value below 1, from the value itself.
    static QString FractionToBinary(float value);

    // The page values; every Proc_1 puts all seven back to their defaults.
    float SignedDecimal = 0; // pages 0 and 1
    float SignedInteger = 0; // page 2, at most 255 in magnitude
    float BcdValue = 0;      // page 3, 0 to 99999
    float NumberA = 0;       // pages 4 and 5, from 1 to 1000 (page 4) or 255 (page 5)
    float NumberB = 0;
    double MantissaValue = 0; // page 6
    float ExponentValue = 0;  // page 6, at most 12 in magnitude
};

} // namespace quorinth
