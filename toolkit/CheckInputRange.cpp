#include "toolkit/CheckInputRange.h"

#include "platform/MessageBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/InputForm.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"

#include <cmath>
#include <limits>
#include <utility>

namespace quorinth {

namespace {

QString MessageOpening(std::int16_t mode) {
    switch (mode) {
    case -1:
    case 1:
        return "Your input value is out of range and has been restricted to ";
    case 0:
        return "Your input value is out of range and must be greater than ";
    default:
        return "Your input value is out of range and must be greater than or equal to ";
    }
}

// Tests the value as compared (the number it stands for) against the limit; a failing value is
// stored back in its own type.
template <typename Number, typename Store>
void CheckNumber(Number& value, double compared, double limit, std::int16_t mode, Store store) {
    const std::optional<double> clamped = ClampToRange(compared, limit, mode);
    if (!clamped) {
        return;
    }
    IgnoreValueChange = True;
    value = store(*clamped);
    ReportClampedValue(static_cast<double>(value), mode);
}

template <typename Number, typename Store>
void CheckNumber(Number& value, double limit, std::int16_t mode, Store store) {
    CheckNumber(value, static_cast<double>(value), limit, mode, store);
}

// A limit as the decimal it was typed as: a limit that is a single (another typed value, or one
// worked exactly from it, such as its half) as the decimal the single stands for, any other as
// it is.
double LimitAsTyped(double limit) {
    const bool single = std::abs(limit) <= std::numeric_limits<float>::max() &&
                        static_cast<double>(static_cast<float>(limit)) == limit;
    return single ? DecimalValue(static_cast<float>(limit)) : limit;
}

} // namespace

std::optional<double> ClampToRange(double value, double limit, std::int16_t mode) {
    const double magnitude = std::abs(value);
    const double bound = std::abs(limit);
    switch (mode) {
    case -1:
    case 1:
        if (magnitude <= bound) {
            return std::nullopt;
        }
        return value > 0 ? limit : -limit;
    case 0:
        if (magnitude >= bound) {
            return std::nullopt;
        }
        return value >= 0 ? limit : -limit;
    case 2:
        if (magnitude >= bound) {
            return std::nullopt;
        }
        return value < limit ? limit : value;
    case 3:
    case 4:
        if (mode == 3 ? value > limit : value >= limit) {
            return std::nullopt;
        }
        return value < 0 && value < -limit ? -limit : value;
    default:
        return std::nullopt;
    }
}

void ReportClampedValue(double clamped, std::int16_t mode) {
    ReportClampedValue(mode, FormatAs(FindInputKind(InputKindInDialog()).rangeFormat, clamped));
}

void ReportClampedValue(std::int16_t mode, const QString& text) {
    if (mode != 4) {
        ShowMessage(MessageOpening(mode) + text, "Input range limited.");
    }
    if (CurrentValueLabel) {
        CurrentValueLabel->setCaption(text);
    }
}

void ShowStoredValue(const QString& shown) {
    if (CurrentValueLabel && CurrentValueLabel->caption() != shown) {
        SetCaptionQuietly(CurrentValueLabel, shown);
    }
}

void CheckInputRange(double& value, double limit, std::int16_t mode) {
    CheckNumber(value, limit, mode, [](double clamped) { return clamped; });
}

// The single is compared as the decimal typed, so that a page's own largest value passes its
// limit: a typed 6.28, held as 6.2800002, is not above the limit 6.28.
void CheckInputRange(float& value, double limit, std::int16_t mode) {
    CheckNumber(value, DecimalValue(value), LimitAsTyped(limit), mode,
                [](double clamped) { return static_cast<float>(clamped); });
}

void CheckInputRange(std::int16_t& value, double limit, std::int16_t mode) {
    CheckNumber(value, limit, mode, [](double clamped) { return ToInt16(clamped); });
}

void CheckInputRange(std::int32_t& value, double limit, std::int16_t mode) {
    CheckNumber(value, limit, mode, [](double clamped) { return ToInt32(clamped); });
}

void CheckInputRange(QString& value, double limit, std::int16_t mode) {
    const std::optional<double> clamped = ClampToRange(LeadingNumber(value), limit, mode);
    if (!clamped) {
        return;
    }
    IgnoreValueChange = True;
    value = ShortText(*clamped);
    ReportClampedValue(*clamped, mode);
}

std::int16_t WholeWithin(double typed, double limit) {
    double value = RoundHalfEven(typed);
    CheckInputRange(value, limit, -1);
    return ToInt16(value);
}

} // namespace quorinth
