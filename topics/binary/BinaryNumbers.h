#pragma once

// The "BINARY NUMBERS" topic window: conversions between decimal, binary, octal and hexadecimal,
// each page a worked conversion of the one value its value button sets. Pages 0 and 1 convert
// whole numbers between decimal and binary; pages 2, 4 and 6 convert a decimal number with a
// fraction into binary, octal and hexadecimal; pages 3, 5 and 7 convert back into decimal.
//
// Binary, octal and hexadecimal values are kept as the digits typed (blanks trimmed, leading zeros
// dropped), so that a value of many digits is never rounded to a single's seven digits.

#include "frame/TopicWindow.h"

#include <QString>

namespace quorinth {

struct PlaceValuePage;

class BinaryNumbers : public TopicWindow {
    Q_OBJECT

public:
    BinaryNumbers();

    // The pages, in contents order.
    enum Page {
        SimpleDecimalToBinaryPage = 0,
        SimpleBinaryToDecimalPage = 1,
        DecimalToBinaryPage = 2,
        BinaryToDecimalPage = 3,
        DecimalToOctalPage = 4,
        OctalToDecimalPage = 5,
        DecimalToHexadecimalPage = 6,
        HexadecimalToDecimalPage = 7,
    };

private:
    void setDefaults() override;

    // The page's only value, on value button 0: its label shows text(); a confirmed entry is
    // stored by store and the label then shows what the page keeps.
    PageValue pageValue(const QString& name, const QString& kind, std::function<QString()> text,
                        std::function<void(double)> store);
    // A value kept as the text typed into the value dialog, rather than the number it begins with.
    PageValue typedValue(const QString& name, const QString& kind, std::function<QString()> text,
                         std::function<void(const QString&)> keep);

    // The entries of the pages, each within its page's limit.
    void storeInteger(double typed);
    void storeDecimal(double typed);
    void keepBinary(const QString& typed);
    void keepMixedBinary(const QString& typed);
    void keepOctal(const QString& typed);
    void keepHex(const QString& typed);

    // The page drawers (BinaryNumbersPages.cpp).
    void SimpleDecBinsub();
    void SimpleBinDecsub();
    void DecBinsub();
    void DecOctsub();
    void DecHexsub();
    void BinDecsub();
    void OctDecsub();
    void HexDecsub();
    // Pages 3, 5 and 7: the value's digits weighed by their places, on the picture and again in
    // the working.
    void DrawPlaceValues(const PlaceValuePage& page, const QString& value);

    // The page values; every Proc_1 puts all six back to their defaults.
    float IntegerValue = 0;   // page 0, a whole number 0 to 255
    QString BinaryValue;      // page 1, binary digits up to 11111111
    float DecimalValue = 0;   // pages 2, 4 and 6, 0 to 1000
    QString MixedBinaryValue; // page 3, binary digits with a point, up to 10^9 as a number
    QString OctalValue;       // page 5, octal digits with a point, up to 1000000 as a number
    QString HexValue;         // page 7, hexadecimal digits with a point, as typed
};

} // namespace quorinth
