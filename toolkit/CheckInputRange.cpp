#include "toolkit/CheckInputRange.h"

#include "platform/MessageBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/InputForm.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"

#include <cmath>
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

template <typename Number, typename Store>
void CheckNumber(Number& value, double limit, std::int16_t mode, Store store) {
    const std::optional<double> clamped = ClampToRange(static_cast<double>(value), limit, mode);
    if (!clamped) {
        return;
    }
    IgnoreValueChange = True;
    value = store(*clamped);
    ReportClampedValue(static_cast<double>(value), mode);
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

void CheckInputRange(float& value, double limit, std::int16_t mode) {
    CheckNumber(value, limit, mode, [](double clamped) { return static_cast<float>(clamped); });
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
