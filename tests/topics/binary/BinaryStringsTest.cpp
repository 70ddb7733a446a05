/*
 * Tests the binary string helpers (increment, fixed-width decimal conversion, ones' complement) on
 * tables of inputs, then checks on a recording text surface where and how PrintBinaryDigits draws
 * each digit.
 */
#include "topics/binary/BinaryStrings.h"

#include "toolkit/Drawing.h"
#include "toolkit/TextSurfaceFixture.h"

#include <gtest/gtest.h>

namespace quorinth {
namespace {

TEST(BinaryStrings, IncrementCarriesAndGrowsOnlyWhenTheCarryRunsOut) {
    // Leading zeros are kept, and the result is one character longer only when every digit is 1;
    // the empty string counts as zero.
    const std::pair<QString, QString> cases[] = {
        {"0110", "0111"},
        {"0111", "1000"},
        {"1011", "1100"},
        {"1111", "10000"},
        {"11111111", "100000000"},
        {"00000", "00001"},
        {"", "1"},
        {"0", "1"},
        {"1", "10"},
        {"11110111", "11111000"},
    };
    for (const auto& [bits, sum] : cases) {
        SCOPED_TRACE(bits.toStdString());
        EXPECT_EQ(BinaryIncrement(bits), sum);
    }
}

TEST(BinaryStrings, DecimalToBinaryGivesExactlyTheWidthOfTheRoundedMagnitude) {
    struct Case {
        QString text;
        int width;
        QString bits;
    };
    // The low bits of the magnitude are kept: 300 is 256 + 44, so width 8 gives 00101100, and text
    // that does not parse gives all zeros.
    const Case cases[] = {
        {"0", 8, "00000000"},
        {"255", 8, "11111111"},
        {"256", 8, "00000000"}, // higher bits dropped
        {"300", 8, "00101100"},
        {"-5", 8, "00000101"},  // the sign dropped
        {"5.5", 8, "00000110"}, // a half to the even neighbour
        {"6.5", 8, "00000110"},
        {" 25", 8, "00011001"},
        {"", 8, "00000000"},
        {"x7", 8, "00000000"},
        {"3000000000", 8, "00000000"}, // beyond 32 bits
        {"2147483647", 8, "11111111"},
        {"-2147483648", 8, "00000000"},
        {"12", 5, "01100"},
        {"65535", 16, "1111111111111111"},
        {"5", 0, ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text.toStdString() + " at " + std::to_string(entry.width));
        EXPECT_EQ(DecimalToBinary(entry.text, entry.width), entry.bits);
    }
}

TEST(BinaryStrings, OnesComplementInvertsEveryCharacter) {
    // Any character other than 1 becomes 1, as the space in "1 0" shows.
    const std::pair<QString, QString> cases[] = {
        {"0101", "1010"}, {"00000000", "11111111"}, {"", ""}, {"1 0", "011"}};
    for (const auto& [text, inverted] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(OnesComplement(text), inverted);
    }
}

class BinaryDigitsTest : public TextSurfaceTest {};

TEST_F(BinaryDigitsTest, DigitsStandNineUnitsApartFromTheRightAndABlankKeepsItsColumn) {
    // Digits are placed from the right edge at x 100: the last at 92, then 83 and 74, nine units
    // apart.
    PrintBinaryDigits(100, 40, "101", 6);
    PrintBinaryDigits(100, 60, "1 1", 4);
    PrintBinaryDigits(100, 80, "", 4);

    std::vector<std::pair<QString, QPointF>> printed;
    for (const DrawRecord& item : records(DrawKind::Text)) {
        // Records with empty text are skipped, so only drawn digits are compared.
        if (!item.text.isEmpty()) {
            printed.emplace_back(item.text, item.from);
            EXPECT_TRUE(item.bold);
            EXPECT_EQ(item.fontSize, 9) << "size 8";
        }
    }
    const std::vector<std::pair<QString, QPointF>> expected = {
        {"1", {92, 40}}, {"0", {83, 40}}, {"1", {74, 40}}, {"1", {92, 60}}, {"1", {74, 60}}};
    EXPECT_EQ(printed, expected);
    // The colour comes from the number passed as the last argument of the first call.
    EXPECT_EQ(records(DrawKind::Text).front().colour, ColourFromNumber(6));
}

} // namespace
} // namespace quorinth
