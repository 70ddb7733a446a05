/*
 * Checks the measured-quantity formatters by feeding values to them and comparing the exact text
 * they return. The tests cover the unit each magnitude takes, singular and plural unit words, the
 * handling of signs, typed forms that keep every figure, double forms, stated measures that show a
 * change of unit, and values outside the float range. Most rows go through expectAll, which labels
 * each failure with the row's name and value. The fixture resets shared state before and after
 * each test, because some tests change OutputStyle.
 */
#include "toolkit/MeasuredFormatters.h"

#include "toolkit/Formatters.h"
#include "toolkit/SharedState.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <ostream>

// Shows texts readably in failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace quorinth {
namespace {

using Formatter = std::function<QString(float)>;

// One row for expectAll: a label for failure messages, the formatter under test, its input and the
// expected text in UTF-8, since expected units hold µ, ², ³ and °.
struct Case {
    const char* name;
    Formatter format;
    float value;
    const char* text;
};

class MeasuredFormatters : public testing::Test {
protected:
    // Resetting on both sides means a test that sets OutputStyle to 2 cannot blank the output of
    // the tests after it.
    void SetUp() override { ResetSharedState(); }
    void TearDown() override { ResetSharedState(); }

    // Each row is checked with EXPECT_EQ, so one wrong row does not hide the rows after it.
    static void expectAll(std::initializer_list<Case> cases) {
        for (const auto& [name, format, value, text] : cases) {
            // Many rows share a formatter, so the streamed name(value) is what identifies the
            // failing row.
            EXPECT_EQ(format(value), QString::fromUtf8(text)) << name << "(" << value << ")";
        }
    }
};

// Each formatter divides the value, given in its base unit, down to the largest rung it reaches. A
// whole result drops its decimals and any other keeps two: 4700 ohms reads 4.70k, and 1000 reads
// 1k. Past the top rung the figure simply grows, so 2e15 reads 2000T. Base units differ: lengths
// are centimetres (250 is 2.50m) and areas square centimetres (25000 is 2.50m²). Volume and
// capacitance stop at cm³ and µF, so 1 farad reads 1000000µF. Bytes step by thousands: 1536 reads
// 1.54Kbytes.
TEST_F(MeasuredFormatters, UnitFollowsTheMagnitudeInTheBaseUnit) {
    expectAll({
        {"resistance", FormatResistance, 4700, "4.70k"},
        {"resistance", FormatResistance, 999, "999R"},
        {"resistance", FormatResistance, 1000, "1k"},
        {"resistance", FormatResistance, 2.2e6f, "2.20M"},
        {"resistance", FormatResistance, 3.3e9f, "3.30G"},
        {"resistance", FormatResistance, 2e15f, "2000T"},
        {"voltage", FormatVoltage, 230, "230V"},
        {"voltage", FormatVoltage, 0.5f, "500mV"},
        {"voltage", FormatVoltage, 0.0025f, "2.50mV"},
        {"voltage", FormatVoltage, 11000, "11kV"},
        {"voltage", FormatVoltage, 0.001f, "1mV"},
        {"voltage", FormatVoltage, 0.00047f, "470µV"},
        {"length", FormatLength, 250, "2.50m"},
        {"length", FormatLength, 150000, "1.50km"},
        {"length", FormatLength, 50, "50cm"},
        {"area", FormatArea, 9999, "9999cm²"},
        {"area", FormatArea, 25000, "2.50m²"},
        {"volume", FormatVolume, 1e6f, "1000000cm³"},
        {"density", FormatDensity, 7.85f, "7.85g/cm³"},
        {"speed", FormatMph, 70, "70mph"},
        {"distance", FormatMiles, 26.2f, "26.20miles"},
        {"velocity", FormatVelocity, 340, "3.40m/s"},
        {"velocity", FormatVelocity, 1.1e6f, "11km/s"},
        {"mass", FormatMass, 1500, "1.50kg"},
        {"force", FormatForce, 999, "999N"},
        {"force", FormatForce, 2500, "2.50kN"},
        {"bytes", FormatBytes, 1536, "1.54Kbytes"},
        {"bytes", FormatBytes, 4e9f, "4Gbytes"},
        {"current", FormatCurrent, 0.02f, "20mA"},
        {"transconductance", FormatTransconductance, 0.005f, "5mA/V"},
        {"charge", FormatCharge, 2.5f, "2.50Ah"},
        {"power", FormatPower, 1500, "1.50kW"},
        {"energy", FormatEnergy, 0.0002f, "200µJ"},
        {"flux", FormatFlux, 0.003f, "3mWb"},
        {"inductance", FormatInductance, 0.01f, "10mH"},
        {"capacitance", FormatCapacitance, 4.7e-6f, "4.70µF"},
        {"capacitance", FormatCapacitance, 1e-8f, "10nF"},
        {"capacitance", FormatCapacitance, 2.2e-11f, "22pF"},
        {"capacitance", FormatCapacitance, 1, "1000000µF"},
        {"volt-amperes", FormatVoltAmpere, 2.5e6f, "2.50MVA"},
        {"volt-amperes", FormatVoltAmpere, 5000, "5kVA"},
    });
}

// The millisecond rung takes both of its bounds: 0.001s already reads 1ms, and 1s still reads
// 1000ms rather than 1s. Seconds start above one, minutes are used by 90s (1.50mins), and hours by
// 7200s.
TEST_F(MeasuredFormatters, TimeRungsIncludeTheirBoundsAsStated) {
    expectAll({
        {"time", FormatTime, 0, "0µs"},
        {"time", FormatTime, 0.0005f, "500µs"},
        {"time", FormatTime, 0.001f, "1ms"},
        {"time", FormatTime, 1, "1000ms"},
        {"time", FormatTime, 1.5f, "1.50s"},
        {"time", FormatTime, 59, "59s"},
        {"time", FormatTime, 90, "1.50mins"},
        {"time", FormatTime, 7200, "2hours"},
    });
}

// A unit written as a word takes its singular after a number that reads one, whatever its
// decimals or sign, and its plural after any other; a symbol is the same after every value.
TEST_F(MeasuredFormatters, AUnitWordAfterOneIsSingular) {
    // Each row gives an already formatted number, the unit word and the gap to put between them.
    // Brackets, a leading blank or trailing zeros still read as one, but 0.999 takes the plural. A
    // plain symbol such as cm never changes.
    const struct {
        QString number;
        UnitWord unit;
        QStringView gap;
        const char* text;
    } words[] = {
        {"1", HoursWord, u" ", "1 hour"},
        {"1.00", MilesWord, u"", "1.00mile"},
        {" 1", MilesWord, u" ", " 1 mile"}, // a listing text's blank
        {"(-1)", MilesWord, u"", "(-1)mile"},
        {"0", HoursWord, u" ", "0 hours"},
        {"1.50", HoursWord, u" ", "1.50 hours"},
        {"0.999", MilesWord, u" ", "0.999 miles"},
        {"11", YearsWord, u" ", "11 years"},
        {"10", YearsWord, u" ", "10 years"},
        {"1", u"cm", u"", "1cm"},
    };
    for (const auto& word : words) {
        // WithUnitWord is tried directly here, and through the formatters in the expectAll block
        // below.
        EXPECT_EQ(WithUnitWord(word.number, word.unit, word.gap), QString::fromUtf8(word.text));
    }
    // The formatters' units written as words, and no other.
    expectAll({
        {"distance", FormatMiles, 1, "1mile"},
        {"distance", FormatMiles, 1.004f, "1mile"},
        {"distance", FormatMiles, 1.005f, "1.01miles"},
        {"distance", FormatMiles, -1, "(-1)mile"},
        {"distance", FormatMilesTyped, 1, "1mile"},
        {"time", FormatTime, 60, "1min"},
        {"time", FormatTime, 3600, "1hour"},
        {"time", FormatTime, 5400, "1.50hours"},
        {"time", FormatTime, 0.001f, "1ms"},
        {"bytes", FormatBytes, 1, "1byte"},
        {"bytes", FormatBytes, 1000, "1Kbyte"},
        {"speed", FormatMph, 1, "1mph"},
    });
    // StatedTime works in hours, so an input of 1 gives the singular working text, and the bare
    // figure carries no unit.
    const StatedMeasure hour = StatedTime(1);
    EXPECT_EQ(hour.working, "1hour");
    EXPECT_EQ(hour.figure, "1");
}

// Volt-amperes keep 0.001 in the µ rung as 1000µVA, while voltage moves the same value up to 1mV;
// only values above a thousandth reach mVA.
TEST_F(MeasuredFormatters, VoltAmperesKeepExactlyOneThousandthInTheMicroRung) {
    expectAll({
        {"volt-amperes", FormatVoltAmpere, 0.001f, "1000µVA"},
        {"volt-amperes", FormatVoltAmpere, 0.002f, "2mVA"},
        {"volt-amperes", FormatVoltAmpere, 1, "1VA"},
    });
}

// Zero cannot climb any rung, so it is written in the smallest unit each formatter has, with no
// decimals.
TEST_F(MeasuredFormatters, ZeroTakesTheLowestRung) {
    expectAll({
        {"voltage", FormatVoltage, 0, "0µV"},
        {"capacitance", FormatCapacitance, 0, "0pF"},
        {"resistance", FormatResistance, 0, "0R"},
        {"length", FormatLength, 0, "0cm"},
    });
}

// Formatters treat a negative in one of three ways. Current, voltage and volt-amperes keep a
// leading minus and still climb rungs. Power, resistance and time drop the sign and format the
// magnitude. Inductance, capacitance, length and area bracket the value and stay in their lowest
// rung, so -3 henries reads (-3000000)µH.
TEST_F(MeasuredFormatters, NegativeValuesAreBracketedSignedOrLost) {
    expectAll({
        {"current", FormatCurrent, -3, "-3A"},
        {"voltage", FormatVoltage, -0.0025f, "-2.50mV"},
        {"volt-amperes", FormatVoltAmpere, -5000, "-5kVA"},
        {"power", FormatPower, -3, "3W"},
        {"resistance", FormatResistance, -4700, "4.70k"},
        {"time", FormatTime, -90, "1.50mins"},
        {"inductance", FormatInductance, -3, "(-3000000)µH"},
        {"capacitance", FormatCapacitance, -1e-6f, "(-1000000)pF"},
        {"length", FormatLength, -5, "(-5)cm"},
        // Without the magnitude a negative value never climbs the ladder.
        {"length", FormatLength, -250, "(-250)cm"},
        {"area", FormatArea, -25000, "(-25000)cm²"},
    });
}

// The second argument is passed on as the raw flag: 0 rounds to two decimals (1500 is 1.50kHz),
// and -1 keeps every figure (1234.5 is 1.2345kHz). A negative frequency loses its sign, and GHz is
// the top rung.
TEST_F(MeasuredFormatters, FrequencyPassesItsRawFlagOn) {
    EXPECT_EQ(FormatFrequency(5e12f, 0), "5000GHz");
    EXPECT_EQ(FormatFrequency(1500, 0), "1.50kHz");
    EXPECT_EQ(FormatFrequency(1234.5f, -1), "1.2345kHz");
    EXPECT_EQ(FormatFrequency(-50, 0), "50Hz");
}

// The flag picks the scale: 0 writes °F, and both -1 and 1 write °C. A negative is bracketed. Only
// a whole value is written bare, so 0.004 reads 0.00 rather than 0.
TEST_F(MeasuredFormatters, TemperatureWritesWholeDegreesBareAndOthersWithTwoDecimals) {
    const struct {
        float value;
        std::int16_t celsius;
        const char* text;
    } cases[] = {
        {25, -1, "25°C"},      {-4.5f, -1, "(-4.50)°C"}, {98.6f, 0, "98.60°F"},
        {0.05f, -1, "0.05°C"}, {0.004f, 1, "0.00°C"},    {0, 0, "0°F"},
        {-40, 0, "(-40)°F"},
    };
    for (const auto& [value, celsius, text] : cases) {
        EXPECT_EQ(FormatTemperature(value, celsius), QString::fromUtf8(text)) << value;
    }
}

// A typed value loses no typed digit: where the rounded formatter's two decimals (three below
// 0.1) would drop one, every decimal is written; the unit and the sign are written alike.
TEST_F(MeasuredFormatters, TypedFormattersLoseNoTypedDigit) {
    // Each row pairs a rounded formatter with its typed twin. Both texts are checked for the same
    // value, so any difference shows which figure rounding drops. For example, 2.675 reads 2.68cm³
    // rounded and 2.675cm³ typed.
    const struct {
        Formatter rounded;
        Formatter unrounded;
        float value;
        const char* roundedText;
        const char* typedText;
    } cases[] = {
        {FormatVolume, FormatVolumeTyped, 0.0125f, "0.0125cm³", "0.0125cm³"},
        {FormatVolume, FormatVolumeTyped, 2.675f, "2.68cm³", "2.675cm³"},
        {FormatVolume, FormatVolumeTyped, 123.456f, "123.46cm³", "123.456cm³"},
        {FormatVolume, FormatVolumeTyped, 1e6f, "1000000cm³", "1000000cm³"},
        {FormatVolume, FormatVolumeTyped, -0.5f, "(-0.50)cm³", "(-0.50)cm³"},
        {FormatLength, FormatLengthTyped, 51.723f, "51.72cm", "51.723cm"},
        {FormatLength, FormatLengthTyped, 250.25f, "2.50m", "2.5025m"},
        {FormatLength, FormatLengthTyped, 150004.125f, "1.50km", "1.50004125km"},
        {FormatLength, FormatLengthTyped, -0.0125f, "(-0.0125)cm", "(-0.0125)cm"},
        // Figures past eight decimals in the listing form, as the rounded formatter writes them
        // (once "0.0cm").
        {FormatLength, FormatLengthTyped, 1e-13f, "1E-13cm", "1E-13cm"},
        {FormatLength, FormatLengthTyped, 1.2345678e-9f, "1.234568E-09cm", "1.234568E-09cm"},
        {FormatDensity, FormatDensityTyped, 15.36f, "15.36g/cm³", "15.36g/cm³"},
        {FormatDensity, FormatDensityTyped, 0.0125f, "0.0125g/cm³", "0.0125g/cm³"},
        {FormatMph, FormatMphTyped, 65.125f, "65.13mph", "65.125mph"},
        {FormatMiles, FormatMilesTyped, 0.0125f, "0.0125miles", "0.0125miles"},
        {FormatMass, FormatMassTyped, 2500.5f, "2.50kg", "2.5005kg"},
        {FormatMass, FormatMassTyped, -19.555f, "19.56g", "19.555g"},
        {FormatVoltage, FormatVoltageTyped, 51.723f, "51.72V", "51.723V"},
        {FormatVoltage, FormatVoltageTyped, -0.0051234f, "-5.12mV", "-5.1234mV"},
        {FormatVoltage, FormatVoltageTyped, 0.0125f, "12.50mV", "12.50mV"},
        {FormatResistance, FormatResistanceTyped, 4712.5f, "4.71k", "4.7125k"},
        {FormatResistance, FormatResistanceTyped, -60, "60R", "60R"},
        {[](float hertz) { return FormatFrequency(hertz, 0); }, FormatFrequencyTyped, 12.125f,
         "12.13Hz", "12.125Hz"},
        {[](float hertz) { return FormatFrequency(hertz, 0); }, FormatFrequencyTyped, 2500.5f,
         "2.50kHz", "2.5005kHz"},
        {FormatCapacitance, FormatCapacitanceTyped, 1.2345e-5f, "12.35µF", "12.345µF"},
        {FormatCapacitance, FormatCapacitanceTyped, 0.00035f, "350µF", "350µF"},
        {FormatAngle, FormatAngleTyped, 45, " 45°", " 45°"},
        {FormatAngle, FormatAngleTyped, 7.5f, "7.50°", "7.50°"},
        {FormatAngle, FormatAngleTyped, 30.125f, "30.13°", "30.125°"},
        {FormatAngle, FormatAngleTyped, -7.125f, "-7.13°", "-7.125°"},
        {[](float degrees) { return FormatTemperature(degrees, -1); },
         [](float degrees) { return FormatTemperatureTyped(degrees, -1); }, 0.055f, "0.06°C",
         "0.055°C"},
        {[](float degrees) { return FormatTemperature(degrees, -1); },
         [](float degrees) { return FormatTemperatureTyped(degrees, -1); }, 37.25f, "37.25°C",
         "37.25°C"},
        {[](float degrees) { return FormatTemperature(degrees, 0); },
         [](float degrees) { return FormatTemperatureTyped(degrees, 0); }, 98.6f, "98.60°F",
         "98.60°F"},
        {[](float degrees) { return FormatTemperature(degrees, 0); },
         [](float degrees) { return FormatTemperatureTyped(degrees, 0); }, -40.125f, "(-40.13)°F",
         "(-40.125)°F"},
        {[](float degrees) { return FormatTemperature(degrees, 0); },
         [](float degrees) { return FormatTemperatureTyped(degrees, 0); }, 53, "53°F", "53°F"},
    };
    // Both formatters of a row see the same float, so a difference between the texts can come only
    // from rounding.
    for (const auto& [rounded, unrounded, value, roundedText, typedText] : cases) {
        EXPECT_EQ(rounded(value), QString::fromUtf8(roundedText)) << value;
        EXPECT_EQ(unrounded(value), QString::fromUtf8(typedText)) << value;
    }
    // Typed formatters turn non-finite values into the same words the rounded ones use.
    EXPECT_EQ(FormatVolumeTyped(std::numeric_limits<float>::infinity()), "too large");
    EXPECT_EQ(FormatTemperatureTyped(std::numeric_limits<float>::quiet_NaN(), 0), "undefined");
    // Any output style other than the default makes typed formatters return an empty text;
    // TearDown restores the style for later tests.
    OutputStyle = 2;
    EXPECT_EQ(FormatVolumeTyped(2.54f), "");
    EXPECT_EQ(FormatTemperatureTyped(25, -1), "");
    EXPECT_EQ(FormatAngleTyped(7.125f), "");
}

// A measure worked in double keeps the figures a single would pad with zeros or cut to seven:
// 845493412.345V reads 845493.41kV, where a single holds 845493400V.
TEST_F(MeasuredFormatters, DoubleFormsKeepTheDoublesFigures) {
    // Each double formatter takes its value as a double through a plain function pointer, so the
    // expected texts keep figures a float could not hold.
    const struct {
        const char* name;
        QString (*format)(double);
        double value;
        const char* text;
    } cases[] = {
        {"resistance", FormatResistanceDouble, 1.23456789012e19, "12345678.90T"},
        {"current", FormatCurrentDouble, -123456789.126, "-123456789.13A"},
        {"voltage", FormatVoltageDouble, 845493412.345, "845493.41kV"},
        {"inductance", FormatInductanceDouble, 1234567.891, "1234567.89H"},
        {"capacitance", FormatCapacitanceDouble, 123.456789012, "123456789.01µF"},
    };
    // The streamed name and value identify the row, as in expectAll.
    for (const auto& [name, format, value, text] : cases) {
        EXPECT_EQ(format(value), QString::fromUtf8(text)) << name << "(" << value << ")";
    }
}

// A measure a working line ends with shows its change of unit, the figure in the operands' unit
// keeping the decimals its conversion needs, so that both statements hold as shown.
TEST_F(MeasuredFormatters, StatedMeasuresShowTheirChangeOfUnit) {
    // Each StatedMeasure carries the working text, which is the figure in the operands' unit
    // followed by "= result" when the unit changes, and the result alone. When the unit stays, as
    // with 15.04cm, both texts are the same. Non-finite inputs give "too large" or "undefined" in
    // both texts.
    const struct {
        StatedMeasure stated;
        const char* working;
        const char* result;
    } cases[] = {
        {StatedLength(132), "132cm = 1.32m", "1.32m"},
        {StatedLength(15.04), "15.04cm", "15.04cm"},
        {StatedLength(129907.3822), "129907.38cm = 1.30km", "1.30km"},
        // 1818050cm² would convert to 181.81m²; the area is 181.8049995m².
        {StatedArea(150004.125 * 12.12), "1818049.995cm² = 181.80m²", "181.80m²"},
        {StatedArea(std::numeric_limits<double>::infinity()), "too large", "too large"},
        {StatedMass(15.36 * 100), "1536g = 1.54kg", "1.54kg"},
        {StatedMass(192), "192g", "192g"},
        {StatedVolume(19.55 / 23.36), "0.84cm³", "0.84cm³"},
        // A time worked in hours, written in the unit its size calls for: 6.25 minutes are
        // 0.1041666… hours, and 0.10 hours would read 6mins.
        {StatedTime(1.0 / 60), "0.0167hours = 1min", "1min"},
        {StatedTime(6.25 / 60), "0.1042hours = 6.25mins", "6.25mins"},
        {StatedTime(560.0 / 55), "10.18hours", "10.18hours"},
        // A circuit's quantities in A, V, R, H and F: 0.0377A would convert to 37.70mA.
        {StatedCurrent(0.0376946), "0.03769A = 37.69mA", "37.69mA"},
        {StatedCurrent(1.5), "1.50A", "1.50A"},
        // Past six decimals where the smaller unit needs them (0.000176A is 176.00µA).
        {StatedCurrent(0.00017634), "0.00017634A = 176.34µA", "176.34µA"},
        {StatedVoltage(0.01056), "0.01056V = 10.56mV", "10.56mV"},
        {StatedVoltage(84.55), "84.55V", "84.55V"},
        {StatedResistance(4958.1), "4958.10R = 4.96k", "4.96k"},
        {StatedResistance(47.5), "47.50R", "47.50R"},
        {StatedInductance(5.4 / (2 * std::numbers::pi * 12)), "0.07162H = 71.62mH", "71.62mH"},
        {StatedInductance(std::numeric_limits<double>::quiet_NaN()), "undefined", "undefined"},
        {StatedCapacitance(1 / (2 * std::numbers::pi * 12 * 5.4)), "0.00245609F = 2456.09µF",
         "2456.09µF"},
        {StatedCapacitance(2.675E-06), "2.675E-06F = 2.68µF", "2.68µF"},
    };
    // The working and result texts are checked separately, so a row can fail on either one.
    for (const auto& c : cases) {
        EXPECT_EQ(c.stated.working, QString::fromUtf8(c.working));
        EXPECT_EQ(c.stated.result, QString::fromUtf8(c.result));
    }
}

// A typed length shown in metres or kilometres is said in the centimetres a working uses, with
// every typed figure; one shown in centimetres needs no such row.
TEST_F(MeasuredFormatters, ALengthShownInALargerUnitIsSaidInCentimetres) {
    // 45000cm is shown as 450m, so a row is written for it. 99.99cm stays in centimetres, so it
    // gets an empty text.
    EXPECT_EQ(LengthInCentimetres("BC", 45000), "BC = 450m = 45000cm");
    EXPECT_EQ(LengthInCentimetres("AB", 125.57f), "AB = 1.2557m = 125.57cm");
    EXPECT_EQ(LengthInCentimetres("AB", 150004.125f), "AB = 1.50004125km = 150004.125cm");
    EXPECT_EQ(LengthInCentimetres("AB", 99.99f), "");
    // The list form keeps the input order and leaves out the lengths whose row would be empty.
    EXPECT_EQ(LengthsInCentimetres({{"BC", 45000}, {"AC", 99.99f}, {"AB", 125.57f}}),
              QStringList({"BC = 450m = 45000cm", "AB = 1.2557m = 125.57cm"}));
}

// The float is scaled into the display unit before formatting, so a finite farad value can
// overflow in picofarads and read "too large". At the other end, 1e-30s becomes 1e-24µs and is
// written in exponent form rather than as zero.
TEST_F(MeasuredFormatters, ScaledValuesBeyondTheSingleRangeReadTooLarge) {
    // -3E+38 farads times 1E+12 for picofarads leaves the single range.
    EXPECT_EQ(FormatCapacitance(-std::numeric_limits<float>::max()), "too large");
    EXPECT_EQ(FormatVoltage(-std::numeric_limits<float>::infinity()), "too large");
    EXPECT_EQ(FormatLength(std::numeric_limits<float>::quiet_NaN()), "undefined");
    EXPECT_EQ(FormatTemperature(std::numeric_limits<float>::infinity(), -1), "too large");
    EXPECT_EQ(FormatTime(1e-30f), "1E-24µs");
}

// The sign is judged after rounding: -0.004 rounds to 0.00 and is written with no sign or
// brackets, while -0.006 becomes a bracketed -0.01.
TEST_F(MeasuredFormatters, AValueRoundedToZeroHasNoSign) {
    EXPECT_EQ(FormatTemperature(-0.004f, -1), QString::fromUtf8("0.00°C"));
    EXPECT_EQ(FormatTemperature(-0.006f, -1), QString::fromUtf8("(-0.01)°C"));
}

// Style 2 blanks the rounded formatters as it blanks the typed ones.
TEST_F(MeasuredFormatters, AnyOtherOutputStyleWritesNothing) {
    OutputStyle = 2;
    EXPECT_EQ(FormatVoltage(230), "");
    EXPECT_EQ(FormatLength(250), "");
    EXPECT_EQ(FormatTemperature(25, -1), "");
}

} // namespace
} // namespace quorinth
