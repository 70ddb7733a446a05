/*
 * Checks two helpers of the base conversion topic against tables of cases. SplitAtPoint divides a
 * number text at its first point into integer and fraction parts and reports whether a point was
 * found. DigitValue and HexDigitValue give one character's value as a decimal and as a hexadecimal
 * digit.
 */
#include "topics/binary/BaseConversion.h"

#include <gtest/gtest.h>

namespace quorinth {
namespace {

TEST(BaseConversion, ANumberTextIsSplitAtItsFirstPoint) {
    struct Case {
        QString text;
        QString integerPart;
        QString fractionPart;
        bool hasPoint;
    };
    // A second point stays in the fraction, as "1.2.3" shows. A leading point gets the integer
    // part "0". A text with no point keeps everything as its integer part, and the empty text
    // gives empty parts.
    const Case cases[] = {
        {"AA23.16", "AA23", "16", true}, {"1.2.3", "1", "2.3", true}, {".8", "0", "8", true},
        {"FF.", "FF", "", true},         {"FF", "FF", "", false},     {"", "", "", false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text.toStdString());
        const PointSplit split = SplitAtPoint(entry.text);
        EXPECT_EQ(split.integerPart, entry.integerPart);
        EXPECT_EQ(split.fractionPart, entry.fractionPart);
        EXPECT_EQ(split.hasPoint, entry.hasPoint);
    }
}

// Only the upper-case letters A to F count in hexadecimal; any other character, a second point
// among them, counts 0.
TEST(BaseConversion, DigitValuesCountOnlyTheirOwnDigits) {
    struct Case {
        char16_t c;
        int digit;
        int hexadecimal;
    };
    // A to F count 0 as decimal digits. Lower-case 'a' counts 0 in both.
    const Case cases[] = {{u'0', 0, 0}, {u'7', 7, 7}, {u'9', 9, 9}, {u'A', 0, 10}, {u'F', 0, 15},
                          {u'a', 0, 0}, {u'G', 0, 0}, {u'.', 0, 0}, {u'E', 0, 14}, {u'+', 0, 0}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(char(entry.c));
        EXPECT_EQ(DigitValue(QChar(entry.c)), entry.digit);
        EXPECT_EQ(HexDigitValue(QChar(entry.c)), entry.hexadecimal);
    }
}

} // namespace
} // namespace quorinth
