#pragma once

// The range check a page applies to a value the user has just confirmed in the value dialog.
// Inside the range nothing happens. Outside it the variable is clamped, the user is told the new
// value (titled "Input range limited.", except in the silent mode) and the value label shows it,
// written in the form of the kind the dialog was opened with. It runs inside the label's change
// handler, while the dialog is still open.

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>

namespace quorinth {

// The range modes (|v| the magnitude of the value v, L the limit); a mode is passed as its
// number, and 1 is a second name of AtMost.
enum RangeMode : std::int16_t {
    // |v| at most L; a value beyond is clamped to L or -L by its sign.
    AtMost = -1,
    // |v| at least L; a value short of it is pushed out to L or -L by its sign, 0 to L.
    AtLeast = 0,
    // |v| at least L; a value short of it is raised to L.
    AtLeastRaised = 2,
    // v above L; a value below -L becomes -L, any other failing value stays as it is.
    Above = 3,
    // v at least L, without a message; a value below -L becomes -L.
    NotBelowSilently = 4,
};

// The value a failing value is clamped to, or nothing when it passes the mode's test. A mode
// outside the list passes every value.
std::optional<double> ClampToRange(double value, double limit, std::int16_t mode);

// Tells the user of a clamped value (already stored in the caller's variable) and writes it into
// CurrentValueLabel, in the form of the kind the dialog was opened with.
void ReportClampedValue(double clamped, std::int16_t mode);
// The same with the value's text given, for a variable that holds more than the kind's form
// shows (a whole number of more digits than a single keeps).
void ReportClampedValue(std::int16_t mode, const QString& text);

// Writes the value a page stores into CurrentValueLabel where the dialog wrote it otherwise (a
// whole angle of 44 typed as 44.5), without the label taking it for a typed value.
void ShowStoredValue(const QString& shown);
// Checks a numeric variable, storing a clamped value back in its own type (a whole-number type
// rounds half to even and fails on overflow). A single is compared as the decimal it was typed
// as (DecimalValue), with a limit that is itself a single taken the same way, so a typed 6.28
// meets the limit 6.28 although the single holds 6.2800002.
void CheckInputRange(double& value, double limit, std::int16_t mode);
void CheckInputRange(float& value, double limit, std::int16_t mode);
void CheckInputRange(std::int16_t& value, double limit, std::int16_t mode);
void CheckInputRange(std::int32_t& value, double limit, std::int16_t mode);
// A text holding a number; a clamped value is stored as its text.
void CheckInputRange(QString& value, double limit, std::int16_t mode);

// The 16-bit clamp: a typed value for a page's 16-bit variable, rounded to a whole number and held
// to at most limit in magnitude (the 16-bit range unless the page limits it further) with the range
// message, so the value label and the page always show the same number.
constexpr double Int16Limit = std::numeric_limits<std::int16_t>::max();
std::int16_t WholeWithin(double typed, double limit = Int16Limit);

} // namespace quorinth
