#pragma once

// The kinds of value the value dialog asks for. A kind is the text a window hands to the dialog
// ("Resistance.", "Money.", ...); it decides the keypad keys, the characters the entry box admits,
// the three unit buttons, how the value is previewed and which corrections are made when the value
// is confirmed. The range check writes a clamped value in the same kind's form.

#include <QChar>
#include <QString>
#include <array>
#include <bitset>
#include <optional>

namespace quorinth {

// The names of the kinds, as windows hand them to the value dialog.
namespace InputKindName {
inline const QString Decimal = QStringLiteral("Decimal No.");
inline const QString PositiveDecimal = QStringLiteral("Positive Decimal No.");
inline const QString Integer = QStringLiteral("Integer No.");
inline const QString PositiveInteger = QStringLiteral("Positive Integer No.");
inline const QString Exponent = QStringLiteral("Exponent No.");
inline const QString Bytes = QStringLiteral("Bytes.");
inline const QString Binary = QStringLiteral("Binary No.");
inline const QString MixedBinary = QStringLiteral("Mixed Binary No.");
inline const QString Octal = QStringLiteral("Octal.");
inline const QString Hexadecimal = QStringLiteral("Hexadecimal.");
inline const QString Hex = QStringLiteral("HEX.");
inline const QString AlphaNumeric = QStringLiteral("Alpha Numeric.");
inline const QString Angle = QStringLiteral("Angle.");
inline const QString PositiveAngle = QStringLiteral("Positive Angle.");
inline const QString Celsius = QStringLiteral("Temperature C.");
inline const QString Fahrenheit = QStringLiteral("Temperature F.");
inline const QString Length = QStringLiteral("Length.");
inline const QString Area = QStringLiteral("Area.");
inline const QString Volume = QStringLiteral("Volume.");
inline const QString Cubed = QStringLiteral("Cubed.");
inline const QString Weight = QStringLiteral("Weight.");
inline const QString Density = QStringLiteral("Density.");
inline const QString Distance = QStringLiteral("Distance.");
inline const QString Speed = QStringLiteral("Speed.");
inline const QString Velocity = QStringLiteral("Velocity.");
inline const QString Time = QStringLiteral("Time.");
inline const QString Money = QStringLiteral("Money.");
inline const QString Newton = QStringLiteral("Newton.");
inline const QString Joules = QStringLiteral("Joules.");
inline const QString Resistance = QStringLiteral("Resistance.");
inline const QString Voltage = QStringLiteral("Voltage.");
inline const QString PositiveVoltage = QStringLiteral("Positive Voltage.");
inline const QString Current = QStringLiteral("Current.");
inline const QString Capacitance = QStringLiteral("Capacitance.");
inline const QString Inductance = QStringLiteral("Inductance.");
inline const QString Frequency = QStringLiteral("Frequency.");
inline const QString Power = QStringLiteral("Power.");
inline const QString Flux = QStringLiteral("Flux.");
inline const QString Voltampere = QStringLiteral("Voltampere.");
inline const QString Transconductance = QStringLiteral("Amps/Volt.");
inline const QString Charge = QStringLiteral("Amp Hours.");
} // namespace InputKindName

// The keypad: keys 0-9 are the digits, 10-15 "A" to "F", 16 ".", 17 "-", 18 "Delete" and 19-38
// "G" to "Z".
constexpr int KeypadKeyCount = 39;
constexpr int KeypadLetterA = 10;
constexpr int KeypadPoint = 16;
constexpr int KeypadMinus = 17;
constexpr int KeypadDelete = 18;
constexpr int KeypadLetterG = 19;
using KeypadKeys = std::bitset<KeypadKeyCount>;

// The caption of keypad key 0 to 38.
QString KeypadCaption(int key);

// How a kind writes a value: the preview, the text its value label receives and the range
// check's message.
enum class ValueFormat {
    Decimal,        // fractions with one to eight decimals
    DecimalRounded, // fractions with two decimals
    Scientific,
    Bytes,
    Binary,
    MixedBinary,
    Octal,
    Hex,
    HexPadded,
    Text, // the entry itself
    Angle,
    Celsius,
    Fahrenheit,
    Length,
    Area,
    Volume,
    Mass,
    Density,
    Miles,
    Mph,
    Velocity,
    Time,
    Money,
    Force,
    Energy,
    Resistance,
    Voltage,
    Current,
    Microfarads, // the entry is in microfarads
    Farads,
    Inductance,
    Frequency,
    Power,
    Flux,
    VoltAmpere,
    Transconductance,
    Charge,
};

// The form an entry must have before it may reach a page as a value.
enum class EntrySyntax {
    Decimal,     // an optionally signed decimal number
    Exponent,    // a decimal number with an optional exponent: 1.5E-3
    Binary,      // 0 and 1 only
    MixedBinary, // 0 and 1 with at most one point
    Octal,       // 0 to 7 with at most one point
    Hexadecimal, // hexadecimal digits with at most one point
    HexDigits,   // hexadecimal digits only
    AnyText,
};

struct UnitButton {
    QString caption; // empty for a button the kind hides
    double factor = 1.0;

    bool isShown() const { return !caption.isEmpty(); }
};

struct InputKind {
    QString name;
    KeypadKeys keypad;       // the keys enabled besides "Delete"
    QString typedCharacters; // admitted from the keyboard besides backspace and Enter
    bool typedUpperCase;     // typed letters reach the entry box as capitals
    std::array<UnitButton, 3> units;
    bool unitsCompound;      // buttons 2 and 3 scale the last result, not the typed value
    ValueFormat preview;     // of the value being entered
    ValueFormat rangeFormat; // of a value the range check has clamped
    EntrySyntax syntax;
    std::optional<double> lowest; // the entry is limited to lowest..highest
    std::optional<double> highest;
    QString zeroCorrection;  // non-empty: a zero entry is raised to 1 with this message
    bool entryInMicrofarads; // the page reads farads
    QString hint;            // shown above the keypad
};

// The kind of the given name, compared exactly. An unknown name gets a plain kind: digits, point
// and minus, no unit buttons, and the entry itself as its preview; a name that is not empty and
// unknown is a fault in its window's design, reported to the last resort (which fails a test).
const InputKind& FindInputKind(const QString& name);

// The character a typed c becomes in the entry box, or nothing when the kind drops it. Backspace
// and Enter are no characters in this sense: every kind takes them.
std::optional<QChar> AdmitTypedCharacter(const InputKind& kind, QChar c);

// Whether the entry reads as a value of the kind as a whole (blanks around it allowed). A minus
// fits only a kind whose keypad or typed characters have one, however else it reached the entry.
bool IsWellFormedEntry(const InputKind& kind, const QString& entry);

// The entry read as a whole as a decimal number (blanks around it allowed, an exponent allowed),
// or nothing when it is no number in that sense: empty, ".", "-", two decimal points.
std::optional<double> ReadWholeNumber(const QString& text);

// A number as the entry box holds it: plain decimal digits, no exponent, up to 15 significant
// digits and no trailing zeros, so that a page reading the entry gets the value back.
QString EntryNumberText(double value);

// The value limited to the kind's range (the angle kinds), else unchanged.
double LimitToKind(const InputKind& kind, double value);

// The preview of an entry, or nothing when a numeric kind's entry is no number as a whole.
std::optional<QString> PreviewEntry(const InputKind& kind, const QString& entry);

// A number written in the given form; text forms take the number written out as text.
QString FormatAs(ValueFormat format, double value);

// The full text of a kind's zero-correction message box.
QString ZeroCorrectionMessage(const InputKind& kind);

} // namespace quorinth
