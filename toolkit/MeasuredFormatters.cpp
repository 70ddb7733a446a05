#include "toolkit/MeasuredFormatters.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/SharedState.h"

#include <QStringView>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <type_traits>

namespace quorinth {

QString WithUnitWord(const QString& number, const UnitWord& unit, QStringView gap) {
    const bool readsOne = std::fabs(ShownNumber(number)) == 1;
    QString text = number;
    return text.append(gap).append(readsOne ? unit.one : unit.many);
}

namespace {

// How a negative value is written.
enum class Negative {
    Brackets, // the signed value goes to FormatValue, which brackets it
    Minus,    // "-" in front of the magnitude's text
    Lost,     // the magnitude's text alone
};

// How the number of a measured value is written.
enum class Figures {
    Rounded, // by FormatValue: two decimals, three below 0.1
    AsTyped, // as typed: the rounded text where it spells the same value, else every decimal
};

// One unit of a ladder. The rung holds from its bound (or from just above it) up to the next
// rung's bound; the first rung also holds everything below. Bounds are compared in single
// precision, so exactly 0.001 meets a bound of 0.001.
struct Rung {
    UnitWord unit;
    float from = 0;
    bool fromAbove = false;
    double times = 1;
    double over = 1;
};

constexpr Rung AreaLadder[] = {
    {.unit = u"cm\u00B2"},
    {.unit = u"m\u00B2", .from = 10000, .over = 10000},
};
constexpr Rung LengthLadder[] = {
    {.unit = u"cm"},
    {.unit = u"m", .from = 100, .over = 100},
    {.unit = u"km", .from = 100000, .over = 100000},
};
constexpr Rung VolumeLadder[] = {{.unit = u"cm\u00B3"}};
constexpr Rung DensityLadder[] = {{.unit = u"g/cm\u00B3"}};
constexpr Rung MphLadder[] = {{.unit = u"mph"}};
constexpr Rung MilesLadder[] = {{.unit = MilesWord}};
constexpr Rung VelocityLadder[] = {
    {.unit = u"cm/s"},
    {.unit = u"m/s", .from = 100, .over = 100},
    {.unit = u"km/s", .from = 100000, .over = 100000},
};
constexpr Rung MassLadder[] = {
    {.unit = u"g"},
    {.unit = u"kg", .from = 1000, .over = 1000},
};
constexpr Rung ForceLadder[] = {
    {.unit = u"N"},
    {.unit = u"kN", .from = 1000, .over = 1000},
};
constexpr Rung TimeLadder[] = {
    {.unit = u"\u00B5s", .times = 1e6},
    {.unit = u"ms", .from = 0.001f, .times = 1e3},
    {.unit = u"s", .from = 1, .fromAbove = true},
    {.unit = {u"min", u"mins"}, .from = 60, .over = 60},
    {.unit = HoursWord, .from = 3600, .over = 3600},
};
constexpr Rung ResistanceLadder[] = {
    {.unit = u"R"},
    {.unit = u"k", .from = 1e3f, .over = 1e3},
    {.unit = u"M", .from = 1e6f, .over = 1e6},
    {.unit = u"G", .from = 1e9f, .over = 1e9},
    {.unit = u"T", .from = 1e12f, .over = 1e12},
};
constexpr Rung FrequencyLadder[] = {
    {.unit = u"Hz"},
    {.unit = u"kHz", .from = 1e3f, .over = 1e3},
    {.unit = u"MHz", .from = 1e6f, .over = 1e6},
    {.unit = u"GHz", .from = 1e9f, .over = 1e9},
};
constexpr Rung BytesLadder[] = {
    {.unit = {u"byte", u"bytes"}},
    {.unit = {u"Kbyte", u"Kbytes"}, .from = 1e3f, .over = 1e3},
    {.unit = {u"Mbyte", u"Mbytes"}, .from = 1e6f, .over = 1e6},
    {.unit = {u"Gbyte", u"Gbytes"}, .from = 1e9f, .over = 1e9},
};
constexpr Rung VoltageLadder[] = {
    {.unit = u"\u00B5V", .times = 1e6},
    {.unit = u"mV", .from = 0.001f, .times = 1e3},
    {.unit = u"V", .from = 1},
    {.unit = u"kV", .from = 1e3f, .over = 1e3},
};
constexpr Rung CurrentLadder[] = {
    {.unit = u"\u00B5A", .times = 1e6},
    {.unit = u"mA", .from = 0.001f, .times = 1e3},
    {.unit = u"A", .from = 1},
};
constexpr Rung TransconductanceLadder[] = {
    {.unit = u"\u00B5A/V", .times = 1e6},
    {.unit = u"mA/V", .from = 0.001f, .times = 1e3},
    {.unit = u"A/V", .from = 1},
};
constexpr Rung ChargeLadder[] = {
    {.unit = u"\u00B5Ah", .times = 1e6},
    {.unit = u"mAh", .from = 0.001f, .times = 1e3},
    {.unit = u"Ah", .from = 1},
};
constexpr Rung VoltAmpereLadder[] = {
    {.unit = u"\u00B5VA", .times = 1e6},
    {.unit = u"mVA", .from = 0.001f, .fromAbove = true, .times = 1e3},
    {.unit = u"VA", .from = 1},
    {.unit = u"kVA", .from = 1e3f, .over = 1e3},
    {.unit = u"MVA", .from = 1e6f, .over = 1e6},
};
constexpr Rung PowerLadder[] = {
    {.unit = u"\u00B5W", .times = 1e6},
    {.unit = u"mW", .from = 0.001f, .times = 1e3},
    {.unit = u"W", .from = 1},
    {.unit = u"kW", .from = 1e3f, .over = 1e3},
};
constexpr Rung EnergyLadder[] = {
    {.unit = u"\u00B5J", .times = 1e6},
    {.unit = u"mJ", .from = 0.001f, .times = 1e3},
    {.unit = u"J", .from = 1},
};
constexpr Rung FluxLadder[] = {
    {.unit = u"\u00B5Wb", .times = 1e6},
    {.unit = u"mWb", .from = 0.001f, .times = 1e3},
    {.unit = u"Wb", .from = 1},
};
constexpr Rung InductanceLadder[] = {
    {.unit = u"\u00B5H", .times = 1e6},
    {.unit = u"mH", .from = 0.001f, .times = 1e3},
    {.unit = u"H", .from = 1},
};
constexpr Rung CapacitanceLadder[] = {
    {.unit = u"pF", .times = 1e12},
    {.unit = u"nF", .from = 1e-9f, .times = 1e9},
    {.unit = u"\u00B5F", .from = 1e-6f, .times = 1e6},
};

bool Reaches(const Rung& rung, float value) {
    return rung.fromAbove ? value > rung.from : value >= rung.from;
}

const Rung& ChooseRung(std::span<const Rung> ladder, float value) {
    for (auto rung = ladder.rbegin(); rung != ladder.rend() - 1; ++rung) {
        if (Reaches(*rung, value)) {
            return *rung;
        }
    }
    return ladder.front();
}

// A measured quantity: its ladder of units and how it writes a negative value. The rounded and
// the typed formatter of a quantity both write from its one description.
struct Quantity {
    std::span<const Rung> ladder;
    Negative negative;
};

constexpr Quantity AreaMeasure{AreaLadder, Negative::Brackets};
constexpr Quantity LengthMeasure{LengthLadder, Negative::Brackets};
constexpr Quantity VolumeMeasure{VolumeLadder, Negative::Brackets};
constexpr Quantity DensityMeasure{DensityLadder, Negative::Brackets};
constexpr Quantity MphMeasure{MphLadder, Negative::Brackets};
constexpr Quantity MilesMeasure{MilesLadder, Negative::Brackets};
constexpr Quantity VelocityMeasure{VelocityLadder, Negative::Brackets};
constexpr Quantity InductanceMeasure{InductanceLadder, Negative::Brackets};
constexpr Quantity CapacitanceMeasure{CapacitanceLadder, Negative::Brackets};
constexpr Quantity MassMeasure{MassLadder, Negative::Lost};
constexpr Quantity ForceMeasure{ForceLadder, Negative::Lost};
constexpr Quantity TimeMeasure{TimeLadder, Negative::Lost};
constexpr Quantity ResistanceMeasure{ResistanceLadder, Negative::Lost};
constexpr Quantity FrequencyMeasure{FrequencyLadder, Negative::Lost};
constexpr Quantity BytesMeasure{BytesLadder, Negative::Lost};
constexpr Quantity PowerMeasure{PowerLadder, Negative::Lost};
constexpr Quantity EnergyMeasure{EnergyLadder, Negative::Lost};
constexpr Quantity FluxMeasure{FluxLadder, Negative::Lost};
constexpr Quantity VoltageMeasure{VoltageLadder, Negative::Minus};
constexpr Quantity CurrentMeasure{CurrentLadder, Negative::Minus};
constexpr Quantity TransconductanceMeasure{TransconductanceLadder, Negative::Minus};
constexpr Quantity ChargeMeasure{ChargeLadder, Negative::Minus};
constexpr Quantity VoltAmpereMeasure{VoltAmpereLadder, Negative::Minus};

// The value whose size chooses the unit: the magnitude where the sign is not written in brackets.
template <typename Number> Number Measured(const Quantity& quantity, Number value) {
    return quantity.negative == Negative::Brackets ? value : std::fabs(value);
}

MeasureUnit UnitOf(const Quantity& quantity, double value) {
    const Rung& rung = ChooseRung(quantity.ladder, static_cast<float>(Measured(quantity, value)));
    return {rung.unit.many.toString(), rung.over / rung.times};
}

// A value held in double is written from its own decimal (FormatValueDouble), so that a measure
// with more figures than a single holds keeps them: 508047.368cm³ reads 508047.37cm³.
template <typename Number>
QString FormatMeasured(Number value, const Quantity& quantity, Figures figures = Figures::Rounded,
                       std::int16_t raw = 0) {
    const auto& [ladder, negative] = quantity;
    if (OutputStyle != 0) {
        return {};
    }
    const Number measured = Measured(quantity, value);
    const Rung& rung = ChooseRung(ladder, static_cast<float>(measured));
    // Scaled in double precision and written in the value's own precision; one it cannot hold
    // reads as the word for it.
    const auto scaled = static_cast<Number>(double{measured} * rung.times / rung.over);
    if (!std::isfinite(scaled)) {
        return ShortText(scaled); // the word for it alone, without a unit
    }
    const QString sign = negative == Negative::Minus && value < 0 ? QStringLiteral("-") : QString();
    QString number;
    if constexpr (std::is_same_v<Number, double>) {
        number = FormatValueDouble(scaled);
    } else if (figures == Figures::AsTyped) {
        // The typed decimal scaled in double: every typed figure survives the change of unit
        // (150004.125cm reads 1.50004125km, where a single keeps 1.500041).
        number = FormatTypedDouble(DecimalValue(measured) * rung.times / rung.over);
    } else {
        number = FormatValue(scaled, raw);
    }
    return sign + WithUnitWord(number, rung.unit, {});
}

QString FormatDegrees(float value, std::int16_t celsius, Figures figures) {
    if (OutputStyle != 0) {
        return {};
    }
    if (!std::isfinite(value)) {
        return ShortText(value); // the word for a value that is not finite
    }
    constexpr QChar DegreeSign(0x00B0);
    const float magnitude = std::fabs(value);
    QString number =
        IsWholeNumber(magnitude) ? FormatValue(magnitude, 0) : TwoDecimalText(magnitude);
    if (figures == Figures::AsTyped && static_cast<float>(LeadingNumber(number)) != magnitude) {
        number = FormatUnrounded(magnitude); // no typed digit is lost
    }
    const bool negative = value < 0 && LeadingNumber(number) != 0; // no "(-0.00)"
    const QString signedNumber = negative ? QStringLiteral("(-") + number + u')' : number;
    return signedNumber + DegreeSign + (celsius != 0 ? u'C' : u'F');
}

} // namespace

QString FormatArea(float value) {
    return FormatMeasured(value, AreaMeasure);
}

QString FormatAreaDouble(double value) {
    return FormatMeasured(value, AreaMeasure);
}

QString FormatLengthDouble(double value) {
    return FormatMeasured(value, LengthMeasure);
}

QString FormatVolumeDouble(double value) {
    return FormatMeasured(value, VolumeMeasure);
}

MeasureUnit LengthUnit(double centimetres) {
    return UnitOf(LengthMeasure, centimetres);
}

MeasureUnit AreaUnit(double squareCentimetres) {
    return UnitOf(AreaMeasure, squareCentimetres);
}

MeasureUnit VolumeUnit(double cubicCentimetres) {
    return UnitOf(VolumeMeasure, cubicCentimetres);
}

namespace {

// The figure of a measure written in the unit itself, in either of its forms ("0.000130" of
// "0.000130cm³", "10.18" of "10.18hours", "1" of "1hour"), or nothing where it is written in a
// larger or smaller unit that ends the same ("1.54kg" is not in g).
std::optional<QString> FigureIn(const QString& measure, const UnitWord& unit) {
    for (const QStringView form : {unit.many, unit.one}) {
        const qsizetype numberEnd = measure.size() - form.size();
        if (numberEnd > 0 && measure.endsWith(form) && !measure[numberEnd - 1].isLetter()) {
            return measure.left(numberEnd);
        }
    }
    return std::nullopt;
}

// value is in the operands' unit, which is perBase of the unit the formatter takes (an hour is
// 3600 seconds); most quantities are worked in that unit itself.
StatedMeasure Stated(double value, const UnitWord& unit, QString (*format)(double),
                     double perBase = 1) {
    if (!std::isfinite(value)) {
        const QString word = FormatValueDouble(value);
        return {word, word, word};
    }
    // The figure in the operands' unit keeps the decimals the conversion needs, so that the
    // converted measure is both the value's own and the shown figure's: 1818049.995cm² reads
    // 181.80m², where 1818050cm² would give 181.81m². Six decimals serve most; a value converted
    // to a smaller unit may need more, within a double's fifteen figures: 0.00017634A reads
    // 176.34µA, where 0.000176A would give 176.00µA.
    constexpr int UsualMostDecimals = 6;
    constexpr int DoubleFigures = 15;
    const auto inBase = [perBase](double figure) { return figure * perBase; };
    const QString converted = format(inBase(value));
    if (const std::optional<QString> figure = FigureIn(converted, unit)) {
        return {converted, converted, *figure}; // no change of unit to show
    }
    QString number = FormatValueDouble(value);
    const int mostDecimals =
        value == 0 ? UsualMostDecimals
                   : std::max(UsualMostDecimals,
                              DoubleFigures - 1 - int(std::floor(std::log10(std::fabs(value)))));
    for (int decimals = 3;
         format(inBase(ShownNumber(number))) != converted && decimals <= mostDecimals; ++decimals) {
        number = FormatTypedDouble(RoundedDecimal(value, decimals));
    }
    return {WithUnitWord(number, unit, {}) + " = " + converted, converted, number};
}

} // namespace

StatedMeasure StatedLength(double centimetres) {
    return Stated(centimetres, u"cm", FormatLengthDouble);
}

StatedMeasure StatedArea(double squareCentimetres) {
    return Stated(squareCentimetres, u"cm²", FormatAreaDouble);
}

StatedMeasure StatedMass(double grams) {
    return Stated(grams, u"g", FormatMassDouble);
}

StatedMeasure StatedVolume(double cubicCentimetres) {
    return Stated(cubicCentimetres, u"cm³", FormatVolumeDouble);
}

StatedMeasure StatedTime(double hours) {
    constexpr double SecondsPerHour = 3600;
    return Stated(hours, HoursWord, FormatTimeDouble, SecondsPerHour);
}

StatedMeasure StatedCurrent(double amperes) {
    return Stated(amperes, u"A", FormatCurrentDouble);
}

StatedMeasure StatedVoltage(double volts) {
    return Stated(volts, u"V", FormatVoltageDouble);
}

StatedMeasure StatedResistance(double ohms) {
    return Stated(ohms, u"R", FormatResistanceDouble);
}

StatedMeasure StatedInductance(double henries) {
    return Stated(henries, u"H", FormatInductanceDouble);
}

StatedMeasure StatedCapacitance(double farads) {
    return Stated(farads, u"F", FormatCapacitanceDouble);
}

QString FormatDensityDouble(double value) {
    return FormatMeasured(value, DensityMeasure);
}

QString FormatMassDouble(double value) {
    return FormatMeasured(value, MassMeasure);
}

QString FormatMphDouble(double value) {
    return FormatMeasured(value, MphMeasure);
}

QString FormatMilesDouble(double value) {
    return FormatMeasured(value, MilesMeasure);
}

QString FormatTimeDouble(double value) {
    return FormatMeasured(value, TimeMeasure);
}

QString FormatResistanceDouble(double value) {
    return FormatMeasured(value, ResistanceMeasure);
}

QString FormatCurrentDouble(double value) {
    return FormatMeasured(value, CurrentMeasure);
}

QString FormatVoltageDouble(double value) {
    return FormatMeasured(value, VoltageMeasure);
}

QString FormatInductanceDouble(double value) {
    return FormatMeasured(value, InductanceMeasure);
}

QString FormatCapacitanceDouble(double value) {
    return FormatMeasured(value, CapacitanceMeasure);
}

QString FormatLength(float value) {
    return FormatMeasured(value, LengthMeasure);
}

QString FormatVolume(float value) {
    return FormatMeasured(value, VolumeMeasure);
}

QString FormatDensity(float value) {
    return FormatMeasured(value, DensityMeasure);
}

QString FormatMph(float value) {
    return FormatMeasured(value, MphMeasure);
}

QString FormatMiles(float value) {
    return FormatMeasured(value, MilesMeasure);
}

QString FormatVelocity(float value) {
    return FormatMeasured(value, VelocityMeasure);
}

QString FormatInductance(float value) {
    return FormatMeasured(value, InductanceMeasure);
}

QString FormatCapacitance(float value) {
    return FormatMeasured(value, CapacitanceMeasure);
}

QString FormatMass(float value) {
    return FormatMeasured(value, MassMeasure);
}

QString FormatForce(float value) {
    return FormatMeasured(value, ForceMeasure);
}

QString FormatTime(float value) {
    return FormatMeasured(value, TimeMeasure);
}

QString FormatResistance(float value) {
    return FormatMeasured(value, ResistanceMeasure);
}

QString FormatFrequency(float value, std::int16_t raw) {
    return FormatMeasured(value, FrequencyMeasure, Figures::Rounded, raw);
}

QString FormatBytes(float value) {
    return FormatMeasured(value, BytesMeasure);
}

QString FormatPower(float value) {
    return FormatMeasured(value, PowerMeasure);
}

QString FormatEnergy(float value) {
    return FormatMeasured(value, EnergyMeasure);
}

QString FormatFlux(float value) {
    return FormatMeasured(value, FluxMeasure);
}

QString FormatVoltage(float value) {
    return FormatMeasured(value, VoltageMeasure);
}

QString FormatCurrent(float value) {
    return FormatMeasured(value, CurrentMeasure);
}

QString FormatTransconductance(float value) {
    return FormatMeasured(value, TransconductanceMeasure);
}

QString FormatCharge(float value) {
    return FormatMeasured(value, ChargeMeasure);
}

QString FormatVoltAmpere(float value) {
    return FormatMeasured(value, VoltAmpereMeasure);
}

QString FormatTemperature(float value, std::int16_t celsius) {
    return FormatDegrees(value, celsius, Figures::Rounded);
}

QString FormatLengthTyped(float value) {
    return FormatMeasured(value, LengthMeasure, Figures::AsTyped);
}

QString LengthInCentimetres(const QString& name, float centimetres) {
    const QString shown = FormatLengthTyped(centimetres);
    const QString inCentimetres = TypedCentimetres(centimetres);
    return shown == inCentimetres ? QString() : name + " = " + shown + " = " + inCentimetres;
}

QStringList LengthsInCentimetres(const std::vector<std::pair<QString, float>>& lengths) {
    QStringList rows;
    for (const auto& [name, centimetres] : lengths) {
        const QString row = LengthInCentimetres(name, centimetres);
        if (!row.isEmpty()) {
            rows << row;
        }
    }
    return rows;
}

QString FormatVolumeTyped(float value) {
    return FormatMeasured(value, VolumeMeasure, Figures::AsTyped);
}

QString FormatDensityTyped(float value) {
    return FormatMeasured(value, DensityMeasure, Figures::AsTyped);
}

QString FormatMphTyped(float value) {
    return FormatMeasured(value, MphMeasure, Figures::AsTyped);
}

QString FormatMilesTyped(float value) {
    return FormatMeasured(value, MilesMeasure, Figures::AsTyped);
}

QString FormatMassTyped(float value) {
    return FormatMeasured(value, MassMeasure, Figures::AsTyped);
}

QString FormatResistanceTyped(float value) {
    return FormatMeasured(value, ResistanceMeasure, Figures::AsTyped);
}

QString FormatFrequencyTyped(float value) {
    return FormatMeasured(value, FrequencyMeasure, Figures::AsTyped);
}

QString FormatCapacitanceTyped(float value) {
    return FormatMeasured(value, CapacitanceMeasure, Figures::AsTyped);
}

QString FormatVoltageTyped(float value) {
    return FormatMeasured(value, VoltageMeasure, Figures::AsTyped);
}

QString FormatTemperatureTyped(float value, std::int16_t celsius) {
    return FormatDegrees(value, celsius, Figures::AsTyped);
}

} // namespace quorinth
