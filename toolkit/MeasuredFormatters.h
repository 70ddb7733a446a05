#pragma once

// Measured values: a number and the unit its size calls for, written straight behind it ("4.70k",
// "2.50mV", "2.50m"). Each formatter takes the value in its quantity's base unit and chooses the
// unit by the value's magnitude in that unit; the number is written by FormatValue. Some
// quantities drop the sign ("lost"), some put "-" in front ("minus") and the others keep
// FormatValue's brackets, a negative value then always taking the smallest unit. A unit written
// as a word (miles, mins, hours, bytes) takes its singular after a number that reads one ("1mile",
// "1hour"). Under an OutputStyle other than 0 they write nothing.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorinth {

// A unit a page writes as a word after a value, in its two forms: "hour" after a value that reads
// one, "hours" after any other. A symbol ("cm", "mph", "s") is the same after every value.
struct UnitWord {
    QStringView one;
    QStringView many;

    constexpr UnitWord(QStringView one, QStringView many) : one(one), many(many) {}
    template <std::size_t Size>
    constexpr UnitWord(const char16_t (&symbol)[Size]) : one(symbol), many(symbol) {}
};

inline constexpr UnitWord HoursWord{u"hour", u"hours"};
inline constexpr UnitWord MilesWord{u"mile", u"miles"};
inline constexpr UnitWord YearsWord{u"year", u"years"};

// The number text, the gap and the unit word in the form the number takes: the singular where the
// text reads one, whatever its decimals or sign ("1 hour", "1.00mile", "(-1)mile"), the plural
// where it reads any other value ("0 hours", "1.50 hours", "0.999 miles"). Every unit a page writes
// after a value as a word goes through it.
QString WithUnitWord(const QString& number, const UnitWord& unit, QStringView gap = u" ");

// Brackets for a negative value.
QString FormatArea(float squareCentimetres);     // cm², m² from 10000
QString FormatLength(float centimetres);         // cm, m from 100, km from 100000
QString FormatVolume(float cubicCentimetres);    // cm³
QString FormatDensity(float gramsPerCubicCm);    // g/cm³
QString FormatMph(float milesPerHour);           // mph
QString FormatMiles(float miles);                // miles
QString FormatVelocity(float centimetresPerSec); // cm/s, m/s from 100, km/s from 100000
QString FormatInductance(float henries);         // µH, mH from 0.001, H from 1
QString FormatCapacitance(float farads);         // pF, nF from 1E-9, µF from 1E-6

// The sign is lost.
QString FormatMass(float grams);      // g, kg from 1000
QString FormatForce(float newtons);   // N, kN from 1000
QString FormatTime(float seconds);    // µs, ms from 0.001 to 1, s above 1, mins, hours
QString FormatResistance(float ohms); // R, k, M, G, T
QString FormatFrequency(float hertz, std::int16_t raw); // Hz, kHz, MHz, GHz; raw as FormatValue
QString FormatBytes(float bytes);                       // bytes, Kbytes, Mbytes, Gbytes
QString FormatPower(float watts);                       // µW, mW, W, kW
QString FormatEnergy(float joules);                     // µJ, mJ, J
QString FormatFlux(float webers);                       // µWb, mWb, Wb

// "-" in front of a negative value.
QString FormatVoltage(float volts);                   // µV, mV from 0.001, V from 1, kV from 1000
QString FormatCurrent(float amperes);                 // µA, mA, A
QString FormatTransconductance(float amperesPerVolt); // µA/V, mA/V, A/V
QString FormatCharge(float ampereHours);              // µAh, mAh, Ah
QString FormatVoltAmpere(float voltAmperes);          // µVA to 0.001, mVA above, VA, kVA, MVA

// A whole magnitude bare, any other with two decimals (also below 0.1), brackets for a negative
// value, then "°" and "C" when celsius is non-zero, else "F": "25°C", "(-4.50)°C", "98.60°F".
QString FormatTemperature(float degrees, std::int16_t celsius);

// Measures worked in double, written as their single-precision namesakes but from the double's own
// decimal, where a single would lose figures the working shows: 508047.368 reads 508047.37cm³.
QString FormatAreaDouble(double squareCentimetres);
QString FormatLengthDouble(double centimetres);
QString FormatVolumeDouble(double cubicCentimetres);
QString FormatDensityDouble(double gramsPerCubicCm);
QString FormatMassDouble(double grams);
QString FormatMphDouble(double milesPerHour);
QString FormatMilesDouble(double miles);
QString FormatTimeDouble(double seconds);
QString FormatResistanceDouble(double ohms);
QString FormatCurrentDouble(double amperes);
QString FormatVoltageDouble(double volts);
QString FormatInductanceDouble(double henries);
QString FormatCapacitanceDouble(double farads);

// The unit the formatter above writes a measure of this size in, and the size of one such unit in
// the formatter's base unit: "m" and 100 for a length of 150cm. Other measures divided by the size
// are written in that same unit, so that a set of them reads alike.
struct MeasureUnit {
    QString name;
    double size = 1;
};
MeasureUnit LengthUnit(double centimetres);
MeasureUnit AreaUnit(double squareCentimetres);
MeasureUnit VolumeUnit(double cubicCentimetres);

// A measure worked in double as a working line ends with it: its figure in the unit of the line's
// operands (cm, cm²) and, where the page writes it in a larger unit, that measure converted from
// the figure shown, so that the line shows its change of unit and each statement holds:
// "132cm = 1.32m", "30790.75cm² = 3.08m²"; "15.04cm" where the unit stays. `result` is the measure
// the page shows elsewhere (the picture's "Radius = 1.32m"), the same figure as the working's. A
// value that is not finite reads as its word in both.
struct StatedMeasure {
    QString working;  // "132cm = 1.32m"
    QString result;   // "1.32m"
    QString figure{}; // the figure in the operands' unit, without the unit: "132"
};
StatedMeasure StatedLength(double centimetres);
StatedMeasure StatedArea(double squareCentimetres);
// Their kin: "1536g = 1.54kg", "192g"; "0.84cm³"; and a time worked in hours (a distance over a
// speed), written in hours and then as FormatTime writes it: "0.0167hours = 1min",
// "8.333104E-08hours = 299.99µs", "10.18hours" where the unit stays.
StatedMeasure StatedMass(double grams);
StatedMeasure StatedVolume(double cubicCentimetres);
StatedMeasure StatedTime(double hours);
// And those of a circuit, each worked in its base unit: "0.03769A = 37.69mA", "4958.10R = 4.96k",
// "0.07162H = 71.62mH", "0.00245609F = 2456.09µF"; "1.50A", "47.50R" where the unit stays.
StatedMeasure StatedCurrent(double amperes);
StatedMeasure StatedVoltage(double volts);
StatedMeasure StatedResistance(double ohms);
StatedMeasure StatedInductance(double henries);
StatedMeasure StatedCapacitance(double farads);

// A value the student typed, as the formatter above writes it but losing no typed digit (as
// FormatTyped writes a plain number): "0.0125cm³", not "0.013cm³"; "51.723cm", "37.25°C",
// "(-40.125)°F", "98.60°F". The unit is chosen as above; a page writes its results with the
// rounded formatters.
QString FormatLengthTyped(float centimetres);
QString FormatVolumeTyped(float cubicCentimetres);
QString FormatDensityTyped(float gramsPerCubicCm);
QString FormatMphTyped(float milesPerHour);
QString FormatMilesTyped(float miles);
QString FormatMassTyped(float grams);
QString FormatResistanceTyped(float ohms);
QString FormatFrequencyTyped(float hertz);
QString FormatCapacitanceTyped(float farads);
QString FormatVoltageTyped(float volts);

// A typed length that a page shows in metres or kilometres, as a working that works with its
// centimetres says what they are: "BC = 450m = 45000cm", "AB = 1.2557m = 125.57cm". Empty where the
// page shows the length in centimetres, with no change of unit to write.
QString LengthInCentimetres(const QString& name, float centimetres);
// The rows of LengthInCentimetres for named lengths, in their order, one for each length a page
// shows in metres or kilometres: what a working writes before it works with their centimetres.
QStringList LengthsInCentimetres(const std::vector<std::pair<QString, float>>& lengths);

QString FormatTemperatureTyped(float degrees, std::int16_t celsius);

} // namespace quorinth
