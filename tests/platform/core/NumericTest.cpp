/*
 * Checks numeric conversions and number texts. Whole-number casts round a half to the even
 * neighbour and throw NumberOverflow outside the target range or on NaN. Money rounds to four
 * decimals with a half going to the even digit. The decimal helpers treat a float as the short
 * decimal it stands for, so that a hand-typed half rounds away from zero. The text formatters
 * write 7 significant figures for a float and 15 for a double, and use words for infinity and NaN.
 * The parsers read a leading number, a bracketed negative or a text that holds a single number.
 */
#include "platform/core/Numeric.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace quorinth {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct WholeCase {
    double value;
    int expected;
};

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Non-halves round to
// the nearest, so 2.51 gives 3. All three functions must agree on every case.
TEST(WholeNumbers, RoundAHalfToTheEvenNeighbour) {
    const WholeCase cases[] = {
        {0.5, 0},   {1.5, 2},  {2.5, 2},  {3.5, 4},    {-0.5, 0}, {-1.5, -2},
        {-2.5, -2}, {2.49, 2}, {2.51, 3}, {-2.51, -3}, {7, 7},    {-0.4, 0},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
        EXPECT_EQ(ToInt16(value), expected) << value;
        EXPECT_EQ(ToInt32(value), expected) << value;
    }
}

// 61.216375 keeps four decimals as 61.2164, and 0.03125 sits exactly on a half, so it goes to the
// even 0.0312. 9.2e14 is accepted while 9.3e14 throws, so the limit lies between them.
TEST(WholeNumbers, MoneyIsHeldToFourDecimalsWithAHalfToTheEvenDigit) {
    const std::pair<double, float> cases[] = {
        {58.025, 58.025f},
        {61.216375, 61.2164f},
        {1.23456789, 1.2346f},
        // Halves of the last digit, exact in binary: to the even digit.
        {0.03125, 0.0312f},
        {0.09375, 0.0938f},
        {-0.03125, -0.0312f},
        {9.2e14, float(9.2e14)},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundToCurrency(value), expected) << value;
    }
    for (const double value :
         {9.3e14, -9.3e14, 1e30, Infinity, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(RoundToCurrency(value), NumberOverflow) << value;
    }
}

TEST(WholeNumbers, SixteenBitRangeHoldsAfterRounding) {
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.5), -32768); // the half goes to the even -32768
    const double overflowing[] = {32767.5,
                                  -32768.6,
                                  40000,
                                  1e300,
                                  Infinity,
                                  -Infinity,
                                  std::numeric_limits<double>::quiet_NaN()};
    for (const double value : overflowing) {
        EXPECT_THROW(ToInt16(value), NumberOverflow) << value;
    }
}

TEST(WholeNumbers, ThirtyTwoBitRangeHoldsAfterRounding) {
    EXPECT_EQ(ToInt32(2147483647.4), 2147483647);
    // The limit is written as -2147483647 - 1 because 2147483648 is not an int literal.
    EXPECT_EQ(ToInt32(-2147483648.5), -2147483647 - 1);
    EXPECT_THROW(ToInt32(2147483647.5), NumberOverflow);
    EXPECT_THROW(ToInt32(-2147483649.0), NumberOverflow);
    EXPECT_THROW(ToInt32(std::numeric_limits<double>::quiet_NaN()), NumberOverflow);
}

// NumberOverflow is caught here as StatementFailed with the message "Overflow". Because the
// conversion throws before the assignment, width keeps its 3.
TEST(WholeNumbers, OverflowCanBeSkippedLikeAFailingStatement) {
    std::int16_t width = 3;
    try {
        width = ToInt16(1e6);
    } catch (const StatementFailed& overflow) {
        EXPECT_STREQ(overflow.what(), "Overflow");
    }
    EXPECT_EQ(width, 3);
}

struct SingleCase {
    float value;
    const char* text;
};

struct DoubleCase {
    double value;
    const char* text;
};

// Infinity passes through unchanged, but a finite value beyond the float range, such as 1e39,
// throws.
TEST(WholeNumbers, SingleRangeHoldsForFiniteValues) {
    EXPECT_FLOAT_EQ(ToSingle(1.5), 1.5f);
    EXPECT_FLOAT_EQ(ToSingle(-3.4e38), -3.4e38f);
    EXPECT_TRUE(std::isinf(ToSingle(std::numeric_limits<double>::infinity())));
    EXPECT_THROW(ToSingle(1e39), NumberOverflow);
    EXPECT_THROW(ToSingle(-1e39), NumberOverflow);
}

// A zero divisor gives "undefined" even for 0 / 0. -1e38 / 1e-3 = -1e41 exceeds the float range
// and reads "too large". Worked(1e39) holds no value.
TEST(WorkedValues, ResultsThatDoNotExistOrDoNotFitReadAsWords) {
    const auto text = [](const WorkedValue& worked) {
        return worked.text([](float value) { return ShortText(value); });
    };
    EXPECT_EQ(text(WorkedQuotient(7, 2)), "3.5");
    EXPECT_EQ(text(WorkedQuotient(7, 0)), "undefined");
    EXPECT_EQ(text(WorkedQuotient(0, 0)), "undefined");
    EXPECT_EQ(text(WorkedQuotient(-1e38, 1e-3)), "too large");
    EXPECT_EQ(text(Worked(std::numeric_limits<double>::quiet_NaN())), "undefined");
    EXPECT_EQ(text(Worked(3e38 * 10.0)), "too large");
    EXPECT_FALSE(Worked(1e39).value);
}

// With the decimals, 0.45 × 1.5 = 0.675, which rounds half away from zero to 0.68.
TEST(DecimalValue, IsTheDecimalASingleStandsForSoProductsOfTypedValuesRoundAsByHand) {
    EXPECT_EQ(DecimalValue(0.45f), 0.45);
    EXPECT_EQ(DecimalValue(-2.675f), -2.675);
    EXPECT_EQ(DecimalValue(1234.5675f), 1234.5675);
    EXPECT_EQ(DecimalValue(175000.98f), 175000.98); // the single nearest 175000.99
    // The singles' own product is 0.67499998 and would round to 0.67.
    EXPECT_EQ(DecimalText(DecimalValue(0.45f) * DecimalValue(1.5f), 2, 2), "0.68");
    EXPECT_EQ(DecimalValue(0.0f), 0.0);
    EXPECT_TRUE(std::isinf(DecimalValue(std::numeric_limits<float>::infinity())));
    // A short decimal the single holds exactly stands for itself, not for its shortest text
    // 150004.12, so it rounds as typed; a whole number past a single's figures stands for its
    // shortest text, as held.
    EXPECT_EQ(DecimalValue(150004.125f), 150004.125);
    EXPECT_EQ(DecimalText(150004.125f, 2, 2), "150004.13");
    EXPECT_EQ(DecimalValue(-65535.5f), -65535.5);
    EXPECT_EQ(DecimalValue(123456789.0f), 123456790.0);
    EXPECT_EQ(DecimalValue(1234567.89f), 1234567.9); // held as 1234567.875: ten figures
}

// 15.3 / 12 is held just below 1.275 yet rounds as the decimal 1.275 to 1.28. -4.995 goes away
// from zero to -5.0.
TEST(RoundedDecimal, RoundsAHalfAwayFromZeroFromTheDecimalNotTheBinaryValue) {
    EXPECT_EQ(RoundedDecimal(15.3 / 12, 2), 1.28); // held as 1.27499999…
    EXPECT_EQ(RoundedDecimal(39.5 * 11.37, 2), 449.12);
    EXPECT_EQ(RoundedDecimal(-4.995, 2), -5.0);
    EXPECT_EQ(RoundedDecimal(0.004, 2), 0.0);
    EXPECT_TRUE(std::isinf(RoundedDecimal(std::numeric_limits<double>::infinity(), 2)));
}

// A double stands for its exact decimal: a half at its fifteenth figure goes away from zero, never
// to the even digit, and a whole number below 2^52 keeps every figure the double holds.
TEST(DecimalText, ADoubleRoundsItsFifteenthFigureAHalfAwayFromZero) {
    // DecimalText(value, 0, 2) keeps at most two decimals, but only 15 figures survive. So
    // 58588637625362.25 rounds at its first decimal: a half that goes up to .3.
    const DoubleCase cases[] = {
        {58588637625362.25, "58588637625362.3"}, // exactly a half at the fifteenth figure
        {-58588637625362.25, "-58588637625362.3"},
        {58588637625362.15, "58588637625362.1"},  // held as …362.1484375: below the half
        {1035630554519925.0, "1035630554519925"}, // sixteen figures a double holds exactly
        {4503599627370495.0, "4503599627370495"},
        {1234567.125, "1234567.13"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(DecimalText(value, 0, 2).toStdString(), text) << value;
    }
    // Sixteen figures cut to fifteen: 1.23456789012346|5 rounds the half up to ...347.
    EXPECT_EQ(ShortText(1234567890123465.0).toStdString(), "1.23456789012347E+15");
    EXPECT_EQ(RoundedDecimal(58588637625362.25, 2), 58588637625362.3);
}

// RoundedQuotient works on integers, so 110 / 20 = 5.5 gives 6 and 109 / 20 = 5.45 gives 5.
// INT64_MAX / 2 ends in a half and rounds up without overflowing.
TEST(RoundedQuotient, RoundsAHalfAwayFromZeroExactly) {
    struct Case {
        std::int64_t dividend;
        std::int64_t divisor;
        std::int64_t expected;
    };
    const Case cases[] = {
        {110, 20, 6}, // 1.10 / 20 = 0.055, which double division leaves at 0.0549999…
        {-110, 20, -6},
        {110, -20, -6},
        {109, 20, 5},
        {7, 2, 4},
        {-7, 2, -4},
        {6, 4, 2},
        {1, 3, 0},
        {INT64_MAX, 2, INT64_MAX / 2 + 1},
        {INT64_MIN + 1, INT64_MAX, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundedQuotient(c.dividend, c.divisor), c.expected)
            << c.dividend << " / " << c.divisor;
    }
}

// Past seven figures, or below 0.0001, the text switches to exponent form. 12345678 becomes
// 1.234568E+07, and 99999999 rounds to 1E+08. A negative zero prints as "0".
TEST(ShortText, SingleKeepsSevenSignificantDigits) {
    const SingleCase cases[] = {
        {0, "0"},
        {-0.0f, "0"},
        {1, "1"},
        {-45, "-45"},
        {0.5f, "0.5"},
        {-0.5f, "-0.5"},
        {1.1f, "1.1"},
        {4.7f, "4.7"},
        {1.0f / 3, "0.3333333"},
        {123.456f, "123.456"},
        {1234567.0f, "1234567"},
        {9999999.0f, "9999999"},
        {12345678.0f, "1.234568E+07"},
        {15000000.0f, "1.5E+07"},
        {99999999.0f, "1E+08"},
        {0.0001f, "0.0001"},
        {0.00012345f, "0.00012345"},
        {0.00001f, "1E-05"},
        {-0.000012345f, "-1.2345E-05"},
        {1e38f, "1E+38"},
        {3.4028235e38f, "3.402823E+38"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ShortText(value).toStdString(), text) << value;
    }
}

// Rounding to 15 figures hides the binary error in 0.1 + 0.2. A double keeps 12345678 in plain
// form, where a float uses an exponent.
TEST(ShortText, DoubleKeepsFifteenSignificantDigits) {
    const DoubleCase cases[] = {
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {1.1, "1.1"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E+15"},
        {1e-5, "1E-05"},
        {-2.5e-100, "-2.5E-100"},
        {1e300, "1E+300"},
        {12345678, "12345678"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ShortText(value).toStdString(), text) << value;
    }
}

TEST(ShortText, NonFiniteValuesReadAsWords) {
    EXPECT_EQ(ShortText(Infinity), "too large");
    EXPECT_EQ(ShortText(-std::numeric_limits<float>::infinity()), "too large");
    EXPECT_EQ(ShortText(std::numeric_limits<float>::quiet_NaN()), "undefined");
    EXPECT_EQ(DecimalText(-Infinity, 2, 2), "too large");
    EXPECT_EQ(ExponentText(std::numeric_limits<float>::quiet_NaN(), 2), "undefined");
}

// Every number text reads back as the same finite number: at the top of the double range the last
// digit is rounded down, not up past the largest double.
TEST(ShortText, TheLargestNumbersReadBackAsFiniteNumbers) {
    // Every text of the largest double must read back finite, which is why the fifteenth figure is
    // cut to ...231 rather than rounded up.
    const double largest = std::numeric_limits<double>::max();
    for (const double value :
         {largest, -largest, std::nextafter(largest, 0.0), 1.797693134862315e308}) {
        for (const QString& text :
             {ShortText(value), ListingText(value), DecimalText(value, 0, 2)}) {
            EXPECT_TRUE(std::isfinite(LeadingNumber(text))) << text.toStdString();
        }
    }
    EXPECT_EQ(ShortText(largest), "1.79769313486231E+308");
    EXPECT_EQ(ListingText(-largest), "-1.79769313486231E+308");
    EXPECT_EQ(ShortText(1e300), "1E+300");
    EXPECT_TRUE(std::isfinite(LeadingNumber(ShortText(std::numeric_limits<float>::max()))));
}

// A number that rounds to zero is written without a sign.
TEST(DecimalText, ANumberRoundedToZeroHasNoSign) {
    // -0.006 rounds to -0.01 and keeps its sign, but anything that rounds to zero loses it.
    EXPECT_EQ(DecimalText(-0.001f, 2, 2), "0.00");
    EXPECT_EQ(TwoDecimalText(-0.004f), "0.00");
    EXPECT_EQ(DecimalText(-0.004, 1, 1), "0.0");
    EXPECT_EQ(DecimalText(-0.0f, 2, 2), "0.00");
    EXPECT_EQ(TwoDecimalText(-0.006f), "-0.01");
    EXPECT_EQ(ShortText(-0.0), "0");
}

TEST(ListingText, BlankBeforeNonNegativeAndNoZeroBeforeThePoint) {
    const SingleCase cases[] = {
        {45, " 45"},          {0, " 0"},          {0.5f, " .5"},        {-0.5f, "-.5"},
        {-45, "-45"},         {12.25f, " 12.25"}, {0.00001f, " 1E-05"}, {-0.0004f, "-.0004"},
        {1.5e7f, " 1.5E+07"}, {10.5f, " 10.5"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ListingText(value).toStdString(), text) << value;
    }
    EXPECT_EQ(ListingText(1.0 / 3), " .333333333333333");
    EXPECT_EQ(ListingText(-2.0 / 3), "-.666666666666667");
}

TEST(DecimalText, TwoDecimalsRoundAHalfAwayFromZero) {
    const SingleCase cases[] = {
        {4.7f, "4.70"},
        {0.125f, "0.13"},
        {-0.125f, "-0.13"},
        {0.004f, "0.00"},
        {12.5f, "12.50"},
        {0, "0.00"},
        // A half in the decimal typed, though not in the single: 1.005 is held as 1.00499999…,
        // and the text rounds the decimal it stands for, as a student does by hand.
        {1.005f, "1.01"},
        {2.675f, "2.68"},
        {999.995f, "1000.00"},
        {-4.7f, "-4.70"},
        {0.005f, "0.01"},
        {0.0049f, "0.00"},
        {1e20f, "100000000000000000000.00"},
        {12345.67f, "12345.67"},
        {-0.004f, "0.00"}, // rounded to zero: no sign
        // Rounded from the single's shortest text, never from a text rounded once already
        // (220893.234375 by way of a seven-digit 220893.2 would read .20). 2256.295 is held as
        // 2256.29492…, but its decimal is 2256.295, a half that goes up.
        {220893.234375f, "220893.23"},
        {1238.8247f, "1238.82"},
        {2256.295f, "2256.30"},
        {0.12345678f, "0.12"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(TwoDecimalText(value).toStdString(), text) << value;
    }
}

// The two numbers are the fewest and most decimals. 1.1 keeps one, 1e-9 pads to the minimum as
// "0.0", and 2.0 with a minimum of 0 prints as "2".
TEST(DecimalText, KeepsDecimalsBetweenTheLimits) {
    EXPECT_EQ(DecimalText(1.1f, 1, 8), "1.1");
    EXPECT_EQ(DecimalText(3.14159f, 1, 8), "3.14159");
    EXPECT_EQ(DecimalText(0.123456789f, 1, 8), "0.12345679");
    EXPECT_EQ(DecimalText(0.12345678f, 1, 8), "0.12345678");
    EXPECT_EQ(DecimalText(1e-9f, 1, 8), "0.0");
    EXPECT_EQ(DecimalText(0.000000005f, 1, 8), "0.00000001"); // a half of the last place goes up
    EXPECT_EQ(DecimalText(0.000000006f, 1, 8), "0.00000001");
    EXPECT_EQ(DecimalText(2.0f, 0, 3), "2");
    EXPECT_EQ(DecimalText(0.123456789, 1, 8), "0.12345679");
    EXPECT_EQ(DecimalText(2.5, 0, 0), "3");
}

// Exactly one digit before the point: rounding 9.995 carries into 10, so the exponent rises to
// E+01.
TEST(ExponentText, OneDigitBeforeThePointAndAtLeastTwoExponentDigits) {
    const SingleCase cases[] = {
        {125, "1.25E+02"},    {0.05f, "5.00E-02"},  {-125, "-1.25E+02"},  {0, "0.00E+00"},
        {9.995f, "1.00E+01"}, {1.235f, "1.24E+00"}, {1e-30f, "1.00E-30"}, {3e38f, "3.00E+38"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ExponentText(value, 2).toStdString(), text) << value;
    }
}

struct ReadCase {
    const char* text;
    double value;
};

// Leading blanks and tabs are skipped. An incomplete exponent is ignored ("1e" gives 1). Hex,
// "inf" and "nan" read as 0, and "1e-999" underflows to 0.
TEST(LeadingNumber, ReadsTheNumberTheTextBeginsWith) {
    const ReadCase cases[] = {
        {"12.5", 12.5},   {"  12.5kg", 12.5}, {"", 0},    {"abc", 0},     {"-.5", -0.5},
        {"+3", 3},        {"5.", 5},          {".", 0},   {"-", 0},       {"1E-2", 0.01},
        {"2.5e3x", 2500}, {"1e", 1},          {"2E+", 2}, {"1.2.3", 1.2}, {"12 34", 12},
        {"\t7", 7},       {"0x1F", 0},        {"inf", 0}, {"nan", 0},     {"-0", 0},
        {"1e-999", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(LeadingNumber(QString::fromUtf8(text)), value) << text;
    }
}

// A bracketed negative such as "(-24)" reads as -24. Other texts read as LeadingNumber would.
TEST(ShownNumber, ReadsBracketedNegativesAsTheFormattersWriteThem) {
    const ReadCase cases[] = {
        {"(-24)", -24}, {" (-7.33)", -7.33}, {"(-.25)", -0.25}, {"1.60", 1.6}, {"-3", -3},
        {"", 0},        {"12 hours", 12},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ShownNumber(QString::fromUtf8(text)), value) << text;
    }
}

// Overflow keeps its sign as infinity, while a tiny mantissa with a huge negative exponent still
// gives 0.
TEST(LeadingNumber, HugeNumbersReadAsInfinity) {
    EXPECT_EQ(LeadingNumber("1E999"), Infinity);
    EXPECT_EQ(LeadingNumber("-1e400"), -Infinity);
    EXPECT_EQ(LeadingNumber("0.0001e-400"), 0);
    EXPECT_EQ(LeadingNumber(QString(400, u'9')), Infinity);
}

// Blanks around the number are allowed, but any other text, a second number or a comma makes the
// result empty.
TEST(TextAsNumber, ReadsOnlyATextThatIsOneNumber) {
    const ReadCase numbers[] = {{" 2.5 ", 2.5}, {"-1E3", -1000}, {".5", 0.5}, {"7", 7}};
    for (const auto& [text, value] : numbers) {
        EXPECT_EQ(TextAsNumber(QString::fromUtf8(text)), value) << text;
    }
    for (const char* text : {"", "  ", "a", "1a", "1 2", "1,5", "-", "."}) {
        EXPECT_FALSE(TextAsNumber(QString::fromUtf8(text)).has_value()) << text;
    }
}

} // namespace
} // namespace quorinth
