/*
 * Builds the fixed table of input kinds once, on first use, and answers the value dialog's
 * questions about them: which keypad keys and typed characters a kind admits, whether an entry is
 * well formed, how it reads as a number and how it is previewed. FindInputKind looks a name up in
 * the table that BuildKinds fills through AllKinds, and falls back to a plain kind. Entries are
 * checked against anchored regular expressions, one per syntax, read by ReadWholeNumber with the
 * exponent pattern, limited by LimitToKind and written by FormatAs. The table and the patterns are
 * function-local statics, built on their first call and shared afterwards.
 */
#include "toolkit/InputKinds.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/SharedState.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace quorinth {

namespace {

const QChar Micro(0x00B5);
const QChar Times(0x00D7);

const QString Digits = QStringLiteral("0123456789");
const QString HexLetters = QStringLiteral("ABCDEF");

// Maps a keypad caption to its key index in the layout of InputKinds.h; for example 'C' gives 10 +
// 2 = 12 and 'H' gives 19 + 1 = 20. Anything that is not a digit, '.', '-' or A to F goes to the G
// to Z arithmetic unchecked, so only keypad captions may be passed.
int KeyOfCaption(QChar c) {
    if (c.isDigit()) {
        return c.digitValue();
    }
    if (c == u'.') {
        return KeypadPoint;
    }
    if (c == u'-') {
        return KeypadMinus;
    }
    if (c >= u'A' && c <= u'F') {
        return KeypadLetterA + (c.unicode() - u'A');
    }
    return KeypadLetterG + (c.unicode() - u'G');
}

// Sets one bit per character, so a repeated character changes nothing; for example "01." sets keys
// 0, 1 and 16.
KeypadKeys Keys(const QString& captions) {
    KeypadKeys keys;
    for (QChar c : captions) {
        keys.set(KeyOfCaption(c));
    }
    return keys;
}

// Every key except Delete, following the rule that a kind's keypad never holds Delete.
KeypadKeys AllKeys() {
    return KeypadKeys().set().reset(KeypadDelete);
}

UnitButton Unit(const QString& caption, double factor = 1.0) {
    return {caption, factor};
}

// Three empty captions, so isShown is false for each and every unit button is hidden.
std::array<UnitButton, 3> NoUnits() {
    return {};
}

// The first button is the base unit with factor 1; leaving out the third caption hides that
// button, so Weight shows only grams and kgrams.
std::array<UnitButton, 3> Units(const QString& base, const QString& second, double secondFactor,
                                const QString& third = {}, double thirdFactor = 1.0) {
    return {Unit(base), Unit(second, secondFactor), Unit(third, thirdFactor)};
}

// "Decimal No. × 1", "Decimal No. × 10", "Decimal No. × 100".
std::array<UnitButton, 3> MultiplierUnits(const QString& label) {
    // The label already ends in a blank, so the captions read like "Decimal No. × 1", with factors
    // 1, 10 and 100.
    const QString prefix = label + Times;
    return Units(prefix + " 1", prefix + " 10", 10, prefix + " 100", 100);
}

std::array<UnitButton, 3> MetricSubUnits(const QString& base, const QString& milli,
                                         const QString& micro) {
    // The third caption is the given text after the Micro sign, with factor 1e-6; the second has
    // factor 1e-3.
    return Units(base, milli, 1e-3, Micro + micro, 1e-6);
}

std::array<UnitButton, 3> MetricMultiples(const QString& base, const QString& kilo,
                                          const QString& mega) {
    // Factors 1, 1e3 and 1e6, for example Ohms, kOhms and Mohms.
    return Units(base, kilo, 1e3, mega, 1e6);
}

// A kind that takes the same characters from the keypad and the keyboard and writes clamped
// values as it previews them; the table below adjusts the few that differ.
InputKind Kind(const QString& name, const QString& characters, std::array<UnitButton, 3> units,
               ValueFormat format, EntrySyntax syntax = EntrySyntax::Decimal) {
    // Value-initialised, so the bools start false, the optionals empty and zeroCorrection and hint
    // empty unless set later.
    InputKind kind{};
    kind.name = name;
    kind.keypad = Keys(characters);
    kind.typedCharacters = characters;
    kind.units = std::move(units);
    kind.preview = format;
    // The range message uses the preview form unless the table overrides it, as PositiveInteger
    // and Capacitance do.
    kind.rangeFormat = format;
    kind.syntax = syntax;
    return kind;
}

// Takes the kind by value and returns the copy; a non-empty sentence is what marks a kind for
// raising a zero entry to 1.
InputKind WithZeroCorrection(InputKind kind, const QString& sentence) {
    kind.zeroCorrection = sentence;
    return kind;
}

std::vector<InputKind> BuildKinds() {
    using F = ValueFormat;
    using S = EntrySyntax;
    const QString signedDecimal = Digits + ".-";
    const QString decimal = Digits + ".";
    std::vector<InputKind> kinds;

    kinds.push_back(
        Kind(InputKindName::Decimal, signedDecimal, MultiplierUnits("Decimal No. "), F::Decimal));
    kinds.push_back(Kind(InputKindName::PositiveDecimal, decimal,
                         MultiplierUnits("Positive Decimal No. "), F::Decimal));
    kinds.push_back(Kind(InputKindName::Integer, Digits + "-", MultiplierUnits("Integer No. "),
                         F::DecimalRounded));
    InputKind positiveInteger = Kind(InputKindName::PositiveInteger, Digits,
                                     MultiplierUnits("Positive Integer No. "), F::DecimalRounded);
    // Previews with two decimals but writes a clamped value in the plain decimal form.
    positiveInteger.rangeFormat = F::Decimal;
    kinds.push_back(positiveInteger);

    InputKind exponent =
        Kind(InputKindName::Exponent, signedDecimal + "E", NoUnits(), F::Scientific, S::Exponent);
    // The keypad offers only 'E', while the keyboard also admits '+' and 'e'; typedUpperCase turns
    // 'e' into 'E', the same letter the keypad produces.
    exponent.typedCharacters = signedDecimal + "+eE";
    exponent.typedUpperCase = true;
    kinds.push_back(exponent);

    kinds.push_back(Kind(InputKindName::Bytes, Digits, MultiplierUnits("Bytes. "), F::Bytes));
    kinds.push_back(Kind(InputKindName::Binary, "01", NoUnits(), F::Binary, S::Binary));
    kinds.push_back(
        Kind(InputKindName::MixedBinary, "01.", NoUnits(), F::MixedBinary, S::MixedBinary));
    kinds.push_back(Kind(InputKindName::Octal, "01234567.", NoUnits(), F::Octal, S::Octal));

    InputKind hexadecimal = Kind(InputKindName::Hexadecimal, Digits + HexLetters + ".", NoUnits(),
                                 F::Hex, S::Hexadecimal);
    // Letters typed in either case are admitted, and they reach the entry box as capitals.
    hexadecimal.typedCharacters = Digits + HexLetters + HexLetters.toLower() + ".";
    hexadecimal.typedUpperCase = true;
    kinds.push_back(hexadecimal);
    InputKind hex =
        Kind(InputKindName::Hex, Digits + HexLetters, NoUnits(), F::HexPadded, S::HexDigits);
    hex.typedCharacters = Digits + HexLetters + HexLetters.toLower();
    hex.typedUpperCase = true;
    kinds.push_back(hex);

    InputKind alpha =
        Kind(InputKindName::AlphaNumeric, signedDecimal, NoUnits(), F::Text, S::AnyText);
    // Every key but Delete is enabled, while the keyboard stays limited to digits, point and
    // minus; AnyText skips the pattern check.
    alpha.keypad = AllKeys();
    kinds.push_back(alpha);

    InputKind angle = Kind(InputKindName::Angle, signedDecimal, NoUnits(), F::Angle);
    // LimitToKind uses these bounds, so an angle entry of 400 previews as 360.
    angle.lowest = -360.0;
    angle.highest = 360.0;
    kinds.push_back(angle);
    InputKind positiveAngle = Kind(InputKindName::PositiveAngle, decimal, NoUnits(), F::Angle);
    positiveAngle.highest = 360.0;
    kinds.push_back(positiveAngle);

    kinds.push_back(Kind(InputKindName::Celsius, signedDecimal, NoUnits(), F::Celsius));
    kinds.push_back(Kind(InputKindName::Fahrenheit, signedDecimal, NoUnits(), F::Fahrenheit));

    const auto positiveMultipliers = MultiplierUnits("Positive Decimal No. ");
    kinds.push_back(Kind(InputKindName::Length, decimal, positiveMultipliers, F::Length));
    kinds.push_back(Kind(InputKindName::Area, decimal, positiveMultipliers, F::Area));
    kinds.push_back(Kind(InputKindName::Volume, decimal, positiveMultipliers, F::Volume));
    kinds.push_back(Kind(InputKindName::Cubed, decimal, positiveMultipliers, F::Volume));
    kinds.push_back(Kind(InputKindName::Weight, decimal, Units("grams", "kgrams", 1e3), F::Mass));
    InputKind density = Kind(InputKindName::Density, decimal, NoUnits(), F::Density);
    // Typing admits a minus that the keypad lacks, and through it AdmitsMinus holds for this kind.
    density.typedCharacters = signedDecimal;
    kinds.push_back(density);
    kinds.push_back(Kind(InputKindName::Distance, decimal, NoUnits(), F::Miles));
    kinds.push_back(Kind(InputKindName::Speed, decimal, NoUnits(), F::Mph));
    kinds.push_back(Kind(InputKindName::Velocity, decimal, Units("cm/s", "m/s", 100), F::Velocity));
    InputKind time =
        Kind(InputKindName::Time, decimal, MetricSubUnits("sec", "msec", "sec"), F::Time);
    time.hint = "1 minute = 60 seconds\n1 hour = 3600 seconds.";
    kinds.push_back(time);
    kinds.push_back(Kind(InputKindName::Money, decimal, MultiplierUnits("Currency "), F::Money));
    kinds.push_back(Kind(InputKindName::Newton, decimal, positiveMultipliers, F::Force));

    const QString decimalTimes = QStringLiteral("Decimal No. ") + Times;
    InputKind joules =
        Kind(InputKindName::Joules, decimal,
             Units(decimalTimes + " 1", decimalTimes + " .1", 0.1, decimalTimes + " .01", 0.01),
             F::Energy);
    // Buttons 2 and 3 scale the last result instead of the typed value, with factors 0.1 and 0.01.
    joules.unitsCompound = true;
    kinds.push_back(joules);

    kinds.push_back(
        WithZeroCorrection(Kind(InputKindName::Resistance, decimal,
                                MetricMultiples("Ohms", "kOhms", "Mohms"), F::Resistance),
                           "Zero resistance is a short-circuit and has been adjusted to 1 Ohm."));
    const QString zeroVoltage =
        "To avoid calculation errors 0V is not allowed and has been adjusted to 1V.";
    const auto voltUnits = MetricSubUnits("Volts", "mVolts", "Volts");
    kinds.push_back(WithZeroCorrection(
        Kind(InputKindName::Voltage, signedDecimal, voltUnits, F::Voltage), zeroVoltage));
    kinds.push_back(WithZeroCorrection(
        Kind(InputKindName::PositiveVoltage, decimal, voltUnits, F::Voltage), zeroVoltage));
    InputKind current =
        Kind(InputKindName::Current, signedDecimal, MetricSubUnits("Amps", "mA", "A"), F::Current);
    // The keyboard admits no minus here, yet the keypad's sign key keeps AdmitsMinus true.
    current.typedCharacters = decimal;
    kinds.push_back(current);

    InputKind capacitance = WithZeroCorrection(
        Kind(InputKindName::Capacitance, decimal,
             Units(Micro + QString("F"), "nF", 1e-3, "pF", 1e-6), F::Microfarads),
        "Zero capacitance is an open-circuit and has been adjusted to 1" + QString(Micro) + "F.");
    // The entry and the preview are in microfarads, while the range message writes farads.
    capacitance.rangeFormat = F::Farads;
    // The nF and pF factors of 1e-3 and 1e-6 are relative to that microfarad entry.
    capacitance.entryInMicrofarads = true;
    kinds.push_back(capacitance);

    kinds.push_back(WithZeroCorrection(
        Kind(InputKindName::Inductance, decimal, MetricSubUnits("H", "mH", "H"), F::Inductance),
        "Zero inductance is a short-circuit and has been adjusted to 1H."));
    kinds.push_back(WithZeroCorrection(
        Kind(InputKindName::Frequency, decimal, MetricMultiples("Hz", "kHz", "MHz"), F::Frequency),
        "Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz."));
    kinds.push_back(
        Kind(InputKindName::Power, decimal, MetricSubUnits("Watt", "mWatt", "Watt"), F::Power));
    kinds.push_back(Kind(InputKindName::Flux, decimal, MetricSubUnits("Wb", "mWb", "Wb"), F::Flux));
    kinds.push_back(Kind(InputKindName::Voltampere, decimal, MetricMultiples("VA", "kVA", "MVA"),
                         F::VoltAmpere));
    kinds.push_back(Kind(InputKindName::Transconductance, signedDecimal,
                         MetricSubUnits("Amps/Volt", "mA/Volt", "A/Volt"), F::Transconductance));
    kinds.push_back(
        Kind(InputKindName::Charge, signedDecimal, MetricSubUnits("Ah", "mAh", "Ah"), F::Charge));
    return kinds;
}

// Built on the first call; the references handed out stay valid for the whole run.
const std::vector<InputKind>& AllKinds() {
    static const std::vector<InputKind> kinds = BuildKinds();
    return kinds;
}

// Its name is empty and matches no table entry, so FindInputKind returns it for an empty name
// without a report.
const InputKind& UnknownKind() {
    static const InputKind kind =
        Kind(QString(), Digits + ".-", NoUnits(), ValueFormat::Text, EntrySyntax::AnyText);
    return kind;
}

// A whole entry of the given form, with blanks around it: only the blanks the number reader
// skips, so that what passes the check reads as the number it shows.
QRegularExpression EntryPattern(const QString& body) {
    // The blanks are escaped so that any regular-expression character among them is taken
    // literally inside the class.
    const QString blanks =
        "[" + QRegularExpression::escape(QString::fromLatin1(NumberBlanks)) + "]*";
    // The anchors make the whole entry match, not just a part; "12a" fails the decimal pattern.
    return QRegularExpression("^" + blanks + body + blanks + "$");
}

const QRegularExpression& SyntaxPattern(EntrySyntax syntax) {
    // Accepts "5", "5.", "5.25" and ".5", each with an optional sign, but not "." or "-" alone,
    // because every branch needs a digit.
    static const auto decimal = EntryPattern(R"([-+]?(\d+\.?\d*|\.\d+))");
    // An exponent needs at least one digit, so "1.5E-3" passes and "1E" fails.
    static const auto exponent = EntryPattern(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    static const auto binary = EntryPattern(R"([01]+)");
    static const auto mixedBinary = EntryPattern(R"(([01]+\.?[01]*|\.[01]+))");
    static const auto octal = EntryPattern(R"(([0-7]+\.?[0-7]*|\.[0-7]+))");
    static const auto hexadecimal = EntryPattern(R"(([0-9A-Fa-f]+\.?[0-9A-Fa-f]*|\.[0-9A-Fa-f]+))");
    static const auto hexDigits = EntryPattern(R"([0-9A-Fa-f]+)");
    switch (syntax) {
    case EntrySyntax::Exponent:
        return exponent;
    case EntrySyntax::Binary:
        return binary;
    case EntrySyntax::MixedBinary:
        return mixedBinary;
    case EntrySyntax::Octal:
        return octal;
    case EntrySyntax::Hexadecimal:
        return hexadecimal;
    case EntrySyntax::HexDigits:
        return hexDigits;
    // Decimal and AnyText land here; IsWellFormedEntry never asks about AnyText because its check
    // stops first.
    default:
        return decimal;
    }
}

// Whether the kind's own keys can put a minus in the entry: the keypad's sign key or a typed one.
bool AdmitsMinus(const InputKind& kind) {
    return kind.keypad.test(KeypadMinus) || kind.typedCharacters.contains(u'-');
}

// The preview forms that take the entry text itself rather than the number it holds.
bool PreviewsText(ValueFormat format) {
    // Binary and MixedBinary are missing from this list: the entry is read as a number first, and
    // MixedBinary gets it back as text from FormatAs.
    return format == ValueFormat::Hex || format == ValueFormat::HexPadded ||
           format == ValueFormat::Octal || format == ValueFormat::Text;
}

// The binary kinds hold binary digits as the decimal digits of a whole number.
std::int32_t BinaryDigits(double value) {
    // Clamped to the int32 range before ToInt32, so an entry of eleven ones, about 1.1e10, becomes
    // 2147483647.
    constexpr double Largest = std::numeric_limits<std::int32_t>::max();
    return ToInt32(std::clamp(value, -Largest, Largest));
}

// The forms that write a text; a number reaches them written out as the entry box holds it.
QString FormatText(ValueFormat format, const QString& text) {
    // Forms without a text writer, Text among them, return the text unchanged.
    switch (format) {
    case ValueFormat::Hex:
        return FormatHex(text);
    case ValueFormat::HexPadded:
        return FormatHexPadded(text);
    case ValueFormat::MixedBinary:
        return FormatMixedBinary(text);
    case ValueFormat::Octal:
        return FormatOctal(text);
    default:
        return text;
    }
}

} // namespace

// The inverse of KeyOfCaption: keys 10 to 15 give A to F, and the default gives G to Z, so key 38
// gives 'G' + 19 = 'Z'.
QString KeypadCaption(int key) {
    if (key >= 0 && key <= 9) {
        return QString::number(key);
    }
    if (key >= KeypadLetterA && key < KeypadPoint) {
        return QString(QChar(u'A' + (key - KeypadLetterA)));
    }
    switch (key) {
    case KeypadPoint:
        return ".";
    case KeypadMinus:
        return "-";
    case KeypadDelete:
        return "Delete";
    default:
        return QString(QChar(u'G' + (key - KeypadLetterG)));
    }
}

// A linear, exact search, so the name must keep its trailing period, as in "Resistance.".
const InputKind& FindInputKind(const QString& name) {
    for (const InputKind& kind : AllKinds()) {
        if (kind.name == name) {
            return kind;
        }
    }
    // Only a non-empty unknown name is reported; an empty one falls back silently.
    if (!name.isEmpty()) {
        ReportFault("unknown input kind \"" + name.toStdString() + "\"");
    }
    return UnknownKind();
}

std::optional<QChar> AdmitTypedCharacter(const InputKind& kind, QChar c) {
    // Membership is tested on the character as typed, before any upper-casing, so lower-case
    // letters must be listed themselves, as the hex kinds list HexLetters.toLower().
    if (!kind.typedCharacters.contains(c)) {
        return std::nullopt;
    }
    return kind.typedUpperCase ? c.toUpper() : c;
}

bool IsWellFormedEntry(const InputKind& kind, const QString& entry) {
    if (!AdmitsMinus(kind) && entry.contains(u'-')) {
        return false; // pasted, or committed by an input method past the kind's keys
    }
    // AnyText passes any entry that gets past the minus check.
    return kind.syntax == EntrySyntax::AnyText ||
           SyntaxPattern(kind.syntax).match(entry).hasMatch();
}

std::optional<double> ReadWholeNumber(const QString& text) {
    // Every numeric kind is read through the exponent pattern, so "2E3" reads as 2000 even for a
    // kind whose own syntax refuses it.
    if (!SyntaxPattern(EntrySyntax::Exponent).match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.trimmed().toDouble();
}

QString EntryNumberText(double value) {
    // Zero is handled first because its log10 is minus infinity; NaN and infinities are written as
    // "0" too.
    if (value == 0.0 || !std::isfinite(value)) {
        return "0";
    }
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    // Keeps about 15 significant digits: for 1234.5 the exponent is 3, so 11 decimals give
    // "1234.50000000000", which the loop below cuts to "1234.5". From an exponent of 14 up no
    // decimals are kept, so 1e20 is written out in full.
    const int decimals = std::max(0, 14 - exponent);
    QString text = QString::number(value, 'f', decimals);
    // Zeros are cut only after a point, so "100" keeps its zeros.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) {
            text.chop(1);
        }
        if (text.endsWith(u'.')) {
            text.chop(1);
        }
    }
    return text;
}

double LimitToKind(const InputKind& kind, double value) {
    // The upper bound is tested first; a kind with neither bound returns the value unchanged.
    if (kind.highest && value > *kind.highest) {
        return *kind.highest;
    }
    if (kind.lowest && value < *kind.lowest) {
        return *kind.lowest;
    }
    return value;
}

std::optional<QString> PreviewEntry(const InputKind& kind, const QString& entry) {
    if (PreviewsText(kind.preview)) {
        // The text forms never fail, not even on an empty entry.
        return FormatText(kind.preview, entry);
    }
    const std::optional<double> value = ReadWholeNumber(entry);
    if (!value) {
        return std::nullopt;
    }
    // The value is clamped before it is formatted, so the preview shows the limited value.
    return FormatAs(kind.preview, LimitToKind(kind, *value));
}

QString FormatAs(ValueFormat format, double value) {
    using F = ValueFormat;
    // Most forms get a float and so keep only about seven significant digits; Money, Binary and
    // the text forms use the double.
    const auto single = static_cast<float>(value);
    switch (format) {
    case F::Decimal:
        return FormatDecimal(single, False);
    case F::DecimalRounded:
        return FormatDecimal(single, True);
    case F::Scientific:
        return FormatScientific(single);
    case F::Bytes:
        return FormatBytes(single);
    case F::Binary:
        return FormatBinary(BinaryDigits(value));
    case F::Octal:
    case F::MixedBinary:
    case F::Hex:
    case F::HexPadded:
    case F::Text:
        // A number reaching a text form is written as the entry box would hold it, so 255.0
        // reaches FormatHex as "255".
        return FormatText(format, EntryNumberText(value));
    case F::Angle:
        return FormatAngle(single);
    case F::Celsius:
        return FormatTemperature(single, True);
    case F::Fahrenheit:
        return FormatTemperature(single, False);
    case F::Length:
        return FormatLength(single);
    case F::Area:
        return FormatArea(single);
    case F::Volume:
        return FormatVolume(single);
    case F::Mass:
        return FormatMass(single);
    case F::Density:
        return FormatDensity(single);
    case F::Miles:
        return FormatMiles(single);
    case F::Mph:
        return FormatMph(single);
    case F::Velocity:
        return FormatVelocity(single);
    case F::Time:
        return FormatTime(single);
    case F::Money:
        return FormatMoneyDouble(value); // every penny typed, also above a single's reach
    case F::Force:
        return FormatForce(single);
    case F::Energy:
        return FormatEnergy(single);
    case F::Resistance:
        return FormatResistance(single);
    case F::Voltage:
        return FormatVoltage(single);
    case F::Current:
        return FormatCurrent(single);
    case F::Microfarads:
        // The microfarad value is turned into farads before formatting: 4.7 becomes 4.7e-6.
        return FormatCapacitance(static_cast<float>(value * 1e-6));
    case F::Farads:
        return FormatCapacitance(single);
    case F::Inductance:
        return FormatInductance(single);
    case F::Frequency:
        return FormatFrequency(single, False);
    case F::Power:
        return FormatPower(single);
    case F::Flux:
        return FormatFlux(single);
    case F::VoltAmpere:
        return FormatVoltAmpere(single);
    case F::Transconductance:
        return FormatTransconductance(single);
    case F::Charge:
        return FormatCharge(single);
    }
    // Only a value outside the listed enumerators gets here, and it yields an empty string.
    return {};
}

QString ZeroCorrectionMessage(const InputKind& kind) {
    // The kind's own sentence, a paragraph break, then the pointer to the help text.
    return kind.zeroCorrection + ParagraphBreak +
           "See CHANGING VALUES in 'Additional Information' from Window Menu.";
}

} // namespace quorinth
