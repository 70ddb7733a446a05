#include "toolkit/Formatters.h"

#include "toolkit/SharedState.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>

// Shows texts readably in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quorinth {
namespace {

class Formatters : public testing::Test {
protected:
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }
};

struct Case {
    float value;
    const char* text;
};

TEST_F(Formatters, FormatValueWritesTwoDecimalsWholeNumbersAndSmallValues) {
    const Case cases[] = {
        {4.7f, "4.70"},
        {4, "4"},
        {-4.7f, "(-4.70)"},
        {0.1f, "0.10"},
        {0.09f, "0.09"},
        {0.004f, "0.004"},
        {12.5f, "12.50"},
        {0.125f, "0.13"},
        {0, "0"},
        {-0.0f, "0"},
        {0.05f, "0.05"},
        {0.0567f, "0.0567"}, // three figures under a tenth
        {0.097f, "0.097"},   // under a tenth, though two decimals read 0.10
        {0.0006f, "0.0006"},
        {0.0004f, "0.0004"},
        {0.00005f, "5E-05"},
        {-0.0004f, "(-0.0004)"},
        {-0.00005f, "(-5E-05)"},
        {99.999f, "100"},
        {-12, "(-12)"},
        {1e20f, "100000000000000000000"}, // a value as the single holds it
        {12345678.0f, "12345678"},
        {123456789.0f, "123456790"},
        // Held exactly, so rounded from what it holds: its shortest text, 150004.12, would not.
        {150004.125f, "150004.13"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatValue(value, 0).toStdString(), text) << value;
    }
}

// Under a tenth a value keeps three significant figures (the figures a line working with it
// needs), rounded a half away from zero from the decimal typed: 0.06255, held as 0.0625499…,
// gives 0.0626.
TEST_F(Formatters, FormatValueKeepsThreeFiguresUnderATenth) {
    const Case cases[] = {
        {1.0f / 216, "0.00463"},
        {-1.0f / 216, "(-0.00463)"},
        {0.0625f, "0.0625"},
        {0.06255f, "0.0626"},
        {0.05f, "0.05"}, // no figure the value does not have
        {0.0999f, "0.0999"},
        {0.09996f, "0.100"}, // three figures, though two decimals read 0.10
        {0.1f, "0.10"},
        {13.8889f, "13.89"},
        {0.00001f, "1E-05"}, // all its figures below 0.0001
        {12.5f / 3600, "0.00347"},
        {0.0045f, "0.0045"},
        {0.009996f, "0.0100"}, // rounded up to the next power of ten, still three figures
        {1 / -256.35f, "(-0.00390)"},
        {0.0125f, "0.0125"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatValue(value, 0).toStdString(), text) << value;
    }
}

TEST_F(Formatters, FormatValueRawWritesTheListingTextWithoutItsBlank) {
    const Case cases[] = {
        {0.5f, ".5"}, {4.7f, "4.7"},       {-0.25f, "(-.25)"},
        {0, "0"},     {1.5e7f, "1.5E+07"}, {1.0f / 3, ".3333333"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatValue(value, -1).toStdString(), text) << value;
    }
}

// A result worked in double is written as FormatValue writes a value, rounded from the double's
// own decimal: 36921.64486 has more figures than a single holds, whose 36921.645 read 36921.65.
TEST_F(Formatters, ValueDoubleRoundsTheDoublesOwnDecimal) {
    const std::pair<double, std::string> cases[] = {
        {1234.5675 / 2.675 / 0.0125, "36921.64"},
        {0.45 * 1.5, "0.68"}, // a half, though the double holds 0.67500000000000004
        {8 * 1.005 + 5 * 2.675, "21.42"},
        {-12.0 / 7, "(-1.71)"},
        {0.0567, "0.0567"},
        {0.00004, "4E-05"},
        // Below 0.0001 seven figures rounded from the double (its single read 5.729421E-06).
        {5.4 / (2 * std::numbers::pi * 150004.125), "5.72942E-06"},
        {8.0 / 1179630, "6.781788E-06"}, // a single's seven figures, rounded from the double
        {123456789.0 / 99, "1247038.27"},
        // No more figures than a double holds right: fewer decimals, then the exponent form.
        {42808219178082.2, "42808219178082.2"},
        {281462092005375.0, "281462092005375"},
        // The last figure shown rounds a half away from zero from the double's exact decimal.
        {7654321.5 * 7654321.5, "58588637625362.3"},
        {-58588637625362.25, "(-58588637625362.3)"},
        {0.125, "0.13"},
        // A whole number below 2^52, where a double still holds fractions, in full; from 2^52,
        // where every double is whole, and any other value of sixteen whole figures, in
        // exponent form.
        {1e15, "1000000000000000"},
        {123456790.0 / 2 * 16777215, "1035630554519925"},
        {1035630554519925.5, "1.03563055451993E+15"},
        {4503599627370496.0, "4.5035996273705E+15"},
        {123456790.0 * 123456790.0 * 123456790.0, "1.88167641751389E+24"},
        {-3.16227766016838e22, "(-3.16227766016838E+22)"},
        {-0.001, "(-0.001)"},
        {200, "200"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatValueDouble(value).toStdString(), text) << value;
    }
}

// A worked value takes the figures its line needs, up to the fifteen a double holds right and
// never a padding zero past them.
TEST_F(Formatters, FiguresForStopsAtTheFiguresADoubleHolds) {
    const double cosine = std::cos(std::numbers::pi / 4);
    // 10^15 × cos 45° = 707106781186548 needs fifteen decimals (twelve were the most).
    EXPECT_EQ(
        FiguresFor(cosine, FormatRounded,
                   [](double written) { return std::round(written * 1e15) == 707106781186548; }),
        "0.707106781186548");
    // A line no text makes hold ends with the fifteen figures (it read 17396.982989410900).
    EXPECT_EQ(FiguresFor(17396.982989410909, FormatRounded, [](double) { return false; }),
              "17396.9829894109");
    // Fourteen whole figures or more: the decimals there is room for, or none.
    EXPECT_EQ(FiguresFor(707106781186547.5, FormatRounded,
                         [](double written) { return written == 707106781186548; }),
              "707106781186548");
}

// A typed value loses no digit: the rounded text where it spells the same value, else every
// decimal, so "0.0081" is never written "0.008".
TEST_F(Formatters, FormatTypedLosesNoTypedDigit) {
    const Case cases[] = {
        {2.5f, "2.50"},
        {5, "5"},
        {0.0081f, "0.0081"},
        {0.0125f, "0.0125"},
        {0.05f, "0.05"},
        {2.555f, "2.555"},
        {150004.125f, "150004.125"},
        {123456789.0f, "123456790"},
        {-0.125f, "(-0.125)"},
        {-2.5f, "(-2.50)"},
        {0.00005f, "5E-05"},
        {700.9f, "700.90"},
        {0, "0"},
        // Figures past the eight decimals of the unrounded form (once "0.0").
        {1e-13f, "1E-13"},
        {1.2345678e-9f, "1.234568E-09"},
        {-1.5e-9f, "(-1.5E-09)"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatTyped(value).toStdString(), text) << value;
        EXPECT_EQ(FormatTypedDouble(DecimalValue(value)).toStdString(), text) << value;
    }
}

TEST_F(Formatters, FormatDecimalKeepsUpToEightDecimalsUnlessRounded) {
    const Case free[] = {
        {7, "7"},
        {0.1f, "0.1"},
        {0.5f, "0.5"},
        {1.25f, "1.25"},
        {0.125f, "0.125"},
        {-0.5f, "(-0.5)"},
        {-3, "(-3)"},
        {1.1f, "1.1"},
        {0, "0"},
        {0.123456789f, "0.12345679"},
        {-25, "(-25)"},
        {12345.67f, "12345.67"},
        // A half of the eighth decimal goes up: the decimal 0.000000005 is rounded, not the
        // 4.99999997e-09 the single holds.
        {0.000000005f, "0.00000001"},
        {0.000000004f, "0.0"},
        {0.000000006f, "0.00000001"},
    };
    for (const auto& [value, text] : free) {
        EXPECT_EQ(FormatDecimal(value, 0).toStdString(), text) << value;
    }
    const Case rounded[] = {
        {7, "7"}, {0.1f, "0.10"}, {0.8f, "0.80"}, {-0.5f, "(-0.50)"}, {0.00005f, "5E-05"},
    };
    for (const auto& [value, text] : rounded) {
        EXPECT_EQ(FormatDecimal(value, -1).toStdString(), text) << value;
    }
}

// Every digit of a whole number shows, even where a single would round it.
TEST_F(Formatters, FormatWholeWritesEveryDigit) {
    EXPECT_EQ(FormatWhole(1073676289), "1073676289");
    EXPECT_EQ(FormatWhole(0), "0");
    EXPECT_EQ(FormatWhole(-3), "(-3)");
    EXPECT_EQ(FormatWhole(std::numeric_limits<std::int64_t>::min()), "(-9223372036854775808)");
}

TEST_F(Formatters, FormatAngleWritesWholeDegreesAsListingText) {
    const Case cases[] = {
        {45, " 45°"}, {-45, "-45°"},     {7.5f, "7.50°"},    {-7.5f, "-7.50°"},
        {0, " 0°"},   {0.125f, "0.13°"}, {1e10f, " 1E+10°"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatAngle(value).toStdString(), text) << value;
    }
    // Three significant figures under a tenth of a degree, for a single or a worked double.
    // Below 0.0001 in exponent form, with its sign (once "0.00°"), a trailing zero kept where the
    // value has further figures (once "3E-09°" for 2.99991E-09, as if exact).
    const Case small[] = {
        {0.0358f, "0.0358°"},         {-0.00625f, "-0.00625°"},     {0.05f, "0.05°"},
        {12.345f, "12.35°"},          {0.0000047745f, "4.77E-06°"}, {-0.0000047745f, "-4.77E-06°"},
        {0.00005f, "5E-05°"},         {0.000099996f, "0.0001°"},    {2.99991E-09f, "3.00E-09°"},
        {-4.0004E-05f, "-4.00E-05°"}, {4.5E-05f, "4.5E-05°"}};
    for (const auto& [value, text] : small) {
        EXPECT_EQ(FormatAngle(value).toStdString(), text) << value;
        EXPECT_EQ(FormatAngleDouble(DecimalValue(value)).toStdString(), text) << value;
    }
    // A worked angle from the double's own figures: tan⁻¹ of 0.0125 over 150004.125.
    EXPECT_EQ(FormatAngleDouble(4.7745174e-06), "4.77E-06°");
    EXPECT_EQ(FormatAngleDouble(-4.7755e-06), "-4.78E-06°");
    // A typed angle below 0.0001 keeps its seven figures.
    EXPECT_EQ(FormatAngleTyped(0.000012345f), "1.2345E-05°");
    EXPECT_EQ(FormatAngleTyped(0.00005f), "5E-05°");
}

TEST_F(Formatters, FormatScientificWritesTwoDecimalsAndTheExponent) {
    const Case cases[] = {
        {125, "1.25E+02"},    {0.05f, "5.00E-02"},  {-125, "-1.25E+02"},  {0, "0.00E+00"},
        {9.999f, "1.00E+01"}, {1e-10f, "1.00E-10"}, {1.125f, "1.13E+00"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatScientific(value).toStdString(), text) << value;
    }
}

TEST_F(Formatters, FormatMoneyWritesPoundsAndPenceAndNothingForZero) {
    const Case cases[] = {
        // Half a penny goes up: the typed 0.005 is rounded, not the 0.00499999… a single holds.
        {4.7f, "£4.70"},       {-4.7f, "£-4.70"}, {0, ""},
        {0.004f, "£0.00"},     {0.005f, "£0.01"}, {0.0051f, "£0.01"},
        {1234.5f, "£1234.50"}, {2.675f, "£2.68"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatMoney(value).toStdString(), text) << value;
    }
}

// The double forms keep the figures a single cannot: the pence of sums above about £131,072.
TEST_F(Formatters, DoubleFormsKeepEveryPennyAndEveryDecimalWorkedOut) {
    const struct {
        double value;
        const char* money;
        const char* value2;
        const char* unrounded;
        const char* typed;
    } cases[] = {
        {175000.99, "£175000.99", "175000.99", "175000.99", "175000.99"},
        {318171.92, "£318171.92", "318171.92", "318171.92", "318171.92"},
        {18000.495, "£18000.50", "18000.50", "18000.495", "18000.495"}, // a half up
        {0.2481345, "£0.25", "0.25", "0.2481345", "0.2481345"},
        {0.655, "£0.66", "0.66", "0.655", "0.655"},
        {0.44, "£0.44", "0.44", "0.44", "0.44"},
        {0.05, "£0.05", "0.05", "0.05", "0.05"},
        {12.5, "£12.50", "12.50", "12.5", "12.50"},
        {-5400, "£-5400.00", "(-5400)", "(-5400)", "(-5400)"},
        {-0.001, "£0.00", "(-0.001)", "(-0.001)", "(-0.001)"},
        {-0.0001, "£0.00", "(-0.0001)", "(-0.0001)", "(-0.0001)"},
        {0, "", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatMoneyDouble(c.value).toStdString(), c.money);
        EXPECT_EQ(FormatValueDouble(c.value).toStdString(), c.value2);
        EXPECT_EQ(FormatUnroundedDouble(c.value).toStdString(), c.unrounded);
        EXPECT_EQ(FormatTypedDouble(c.value).toStdString(), c.typed);
    }
    EXPECT_EQ(FormatValueDouble(std::numeric_limits<double>::infinity()), "too large");
    // Pence a double cannot hold right are no sum of money to show.
    EXPECT_EQ(FormatMoneyDouble(9999999999999.99), "£9999999999999.99");
    EXPECT_EQ(FormatMoneyDouble(1881676402272310000.0), "too large");
    EXPECT_EQ(FormatUnroundedDouble(42808219178082.25), "42808219178082.3");
}

TEST_F(Formatters, HexToLongReadsHexadecimalText) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"", 0},
        {"3F", 63},
        {"ff", 255},
        {"1A2B", 6699},
        {"  7f  ", 127},
        {"7FFFFFFF", 2147483647},
        // A term beyond 32 bits repeats the term before it.
        {"FFFFFFFB", 520093691},
        {"80000000", 0},
        {"100000000", 0},
        {"1FFFFFFFF", 771751935},
        // A character that is no digit repeats the term before it too (0 when it is the last).
        {"G", 0},
        {"1G2", 260},
        // An addition that would leave the 32-bit range is skipped.
        {"F7FFFFFFF", 2147483647},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(HexToLong(text), value) << text;
    }
    // A long text keeps adding F x 16^6 until the next addition would pass the range.
    EXPECT_EQ(HexToLong(QString(1000, u'F')), 0xFFFFFFF + 7 * 0xF000000);
}

TEST_F(Formatters, HexTextWritesUpperCaseDigitsAndNegativesAsTwosComplement) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "0"},
        {5, "5"},
        {255, "FF"},
        {256, "100"},
        {-2, "FFFFFFFE"},
        {-256, "FFFFFF00"},
        {0x7FFFFFFF, "7FFFFFFF"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(HexText(value).toStdString(), text) << value;
    }
    // Read back, the text of a borrow is a value above a byte.
    EXPECT_GT(HexToLong(HexText(-2)), 255);
}

TEST_F(Formatters, FormatBinaryKeepsTheLastEightCharacters) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {101, "00000101"},
        {0, "00000000"},
        {1111111111, "11111111"},
        {2000000000, "11111111"},
        {987654321, "87654321"},
        {-101, "0000-101"},
        {std::numeric_limits<std::int32_t>::min(), "47483648"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatBinary(value).toStdString(), text) << value;
    }
}

TEST_F(Formatters, HexAndOctalTextsTakeTheirSuffix) {
    EXPECT_EQ(FormatHex("3f"), "3Fh");
    EXPECT_EQ(FormatHex(""), "h");
    EXPECT_EQ(FormatOctal("17"), " 17o");
    EXPECT_EQ(FormatOctal("0"), " 0o");
    EXPECT_EQ(FormatOctal("-17"), "-17o");
    // The digits as kept, never rounded to seven significant digits.
    EXPECT_EQ(FormatOctal(" 1234567.7 "), " 1234567.7o");
}

TEST_F(Formatters, FormatHexPaddedKeepsHexDigitsCharacters) {
    const struct {
        std::int32_t digits;
        const char* text;
        const char* padded;
    } cases[] = {
        {4, "3f", "003Fh"}, {2, "1a2b", "2Bh"}, {2, "5", "05h"},    {4, "504", "0504h"},
        {0, "3f", "h"},     {-1, "3f", "h"},    {8, "ab", "00ABh"},
    };
    for (const auto& [digits, text, padded] : cases) {
        HexDigits = digits;
        EXPECT_EQ(FormatHexPadded(text).toStdString(), padded) << digits << " " << text;
    }
}

TEST_F(Formatters, FormatMixedBinaryKeepsTheLast14Characters) {
    EXPECT_EQ(FormatMixedBinary("11110000111100001111"), "00111100001111");
    EXPECT_EQ(FormatMixedBinary("101.1"), "101.1");
}

// A value that is not finite reads "too large" (an infinity) or "undefined" (NaN), the word alone.
TEST_F(Formatters, NonFiniteValuesReadAsWords) {
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(FormatValue(infinity, 0), "too large");
    EXPECT_EQ(FormatValue(-infinity, -1), "too large");
    EXPECT_EQ(FormatDecimal(nan, 0), "undefined");
    EXPECT_EQ(FormatDecimal(-infinity, -1), "too large");
    EXPECT_EQ(FormatScientific(-infinity), "too large");
    EXPECT_EQ(FormatAngle(nan), "undefined");
    EXPECT_EQ(FormatMoney(infinity), "too large");
}

// A value the formatters round to zero is written without a sign: no "-0.00", "(-0.0)" or "£-0.00".
TEST_F(Formatters, AValueRoundedToZeroHasNoSign) {
    EXPECT_EQ(FormatMoney(-0.001f), QString(QChar(0x00A3)) + "0.00");
    EXPECT_EQ(FormatDecimal(-1e-10f, 0), "0.0");
    EXPECT_EQ(FormatDecimal(-0.25f, 0), "(-0.25)");
    EXPECT_EQ(FormatValue(-0.0001f, 0), "(-0.0001)");
    EXPECT_EQ(FormatAngle(-0.0f), QString(" 0") + QChar(0x00B0));
}

TEST_F(Formatters, AnyOtherOutputStyleWritesNothing) {
    OutputStyle = 1;
    HexDigits = 4;
    EXPECT_EQ(FormatValue(4.7f, 0), "");
    EXPECT_EQ(FormatDecimal(4.7f, 0), "");
    EXPECT_EQ(FormatAngle(45), "");
    EXPECT_EQ(FormatScientific(125), "");
    EXPECT_EQ(FormatMoney(4.7f), "");
    EXPECT_EQ(FormatBinary(101), "");
    EXPECT_EQ(FormatHex("3f"), "");
    EXPECT_EQ(FormatOctal("17"), "");
    EXPECT_EQ(FormatHexPadded("3f"), "");
    EXPECT_EQ(FormatMixedBinary("101"), "");
    EXPECT_EQ(HexToLong("3F"), 63);
}

} // namespace
} // namespace quorinth
