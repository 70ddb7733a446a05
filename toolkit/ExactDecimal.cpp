#include "toolkit/ExactDecimal.h"

#include "platform/core/Numeric.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace quorinth {

namespace {

using Whole = __int128;

// The figures a double holds right: a value is rounded to these once.
constexpr int HeldFigures = 15;
// A quotient is worked to these figures before it is rounded, past any that could round up.
constexpr int QuotientFigures = HeldFigures + 2;
// The figures a long double holds right, and a few more its text is taken to before the rounding.
constexpr int LongDoubleFigures = 21;

Whole Magnitude(Whole n) {
    return n < 0 ? -n : n;
}

// n × 10^power (power not negative); none when it passes 128 bits.
std::optional<Whole> Scaled(Whole n, int power) {
    for (; power > 0; --power) {
        if (__builtin_mul_overflow(n, 10, &n)) {
            return std::nullopt;
        }
    }
    return n;
}

// The decimal digits of a magnitude, "0" for 0.
std::string Digits(Whole magnitude) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return digits;
}

// The double nearest digits × 10^exponent, with the sign; an infinity past the largest.
double Parsed(bool negative, const std::string& digits, int exponent) {
    const std::string text = (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
        std::errc::result_out_of_range) {
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }
    return value;
}

// The figures of a scientific text ("-2.675e+00") and the power of ten they are multiplied by:
// 2675 × 10^-3.
struct Scientific {
    std::string figures;
    int exponent = 0;
};
Scientific ReadScientific(std::string_view text) {
    const std::size_t exponentAt = text.find('e');
    Scientific read;
    int decimals = 0;
    bool afterPoint = false;
    for (const char c : text.substr(0, exponentAt)) {
        if (c == '.') {
            afterPoint = true;
        } else if (c != '-') {
            read.figures += c;
            decimals += afterPoint ? 1 : 0;
        }
    }
    std::string_view exponentText = text.substr(exponentAt + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), read.exponent);
    read.exponent -= decimals;
    return read;
}

// The value digits × 10^exponent, with the sign, rounded a half away from zero to HeldFigures
// figures and read as a double. The digits are exact, or the first figures of a longer value
// whose further figures only make it larger.
double RoundedToHeldFigures(bool negative, std::string digits, int exponent) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0;
    }
    digits.erase(0, first);
    const int wholeFigures = static_cast<int>(digits.size()) + exponent;
    if (wholeFigures > HeldFigures) {
        // Sixteen whole figures below 2^52: a whole number keeps them all, as the double holds
        // it exactly; any other is the double nearest it, written in exponent form, never
        // rounded here to a whole number that would read as exact with a padding zero.
        const double nearest = Parsed(negative, digits, exponent);
        if (std::fabs(nearest) < WholeFiguresBelow) {
            return nearest;
        }
    }
    if (digits.size() > HeldFigures) {
        const bool roundUp = digits[HeldFigures] >= '5';
        exponent += static_cast<int>(digits.size()) - HeldFigures;
        digits.resize(HeldFigures);
        if (roundUp) {
            auto digit = digits.rbegin();
            while (digit != digits.rend() && *digit == '9') {
                *digit++ = '0';
            }
            if (digit == digits.rend()) {
                digits.insert(digits.begin(), '1'); // every figure was a 9: they carry into a 1
            } else {
                ++*digit;
            }
        }
    }
    return Parsed(negative, digits, exponent);
}

} // namespace

ExactDecimal::ExactDecimal(std::int64_t whole) : units_(whole) {
    dropTrailingZeros();
}

void ExactDecimal::dropTrailingZeros() {
    while (units_ != 0 && units_ % 10 == 0) {
        units_ /= 10;
        ++exponent_;
    }
    if (units_ == 0) {
        exponent_ = 0;
    }
}

ExactDecimal ExactDecimal::Of(float value) {
    return OfDecimal(DecimalValue(value));
}

ExactDecimal ExactDecimal::OfDecimal(double decimal) {
    if (!std::isfinite(decimal)) {
        return Approximately(decimal);
    }
    // The shortest text of the double is the decimal it was read from: "2.675e+00".
    char buffer[32];
    const auto written =
        std::to_chars(buffer, std::end(buffer), decimal, std::chars_format::scientific);
    const Scientific read = ReadScientific(std::string_view(buffer, written.ptr));
    ExactDecimal exact;
    for (const char figure : read.figures) {
        exact.units_ = exact.units_ * 10 + (figure - '0');
    }
    exact.exponent_ = read.exponent;
    exact.units_ = decimal < 0 ? -exact.units_ : exact.units_;
    exact.dropTrailingZeros();
    return exact;
}

ExactDecimal ExactDecimal::Approximately(double value) {
    ExactDecimal approximate;
    approximate.approximate_ = value;
    return approximate;
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.approximate_ || b.approximate_) {
        return ExactDecimal::Approximately(a.value() + b.value());
    }
    const int exponent = std::min(a.exponent_, b.exponent_);
    const std::optional<Whole> first = Scaled(a.units_, a.exponent_ - exponent);
    const std::optional<Whole> second = Scaled(b.units_, b.exponent_ - exponent);
    ExactDecimal sum;
    if (!first || !second || __builtin_add_overflow(*first, *second, &sum.units_)) {
        return ExactDecimal::Approximately(a.value() + b.value());
    }
    sum.exponent_ = exponent;
    sum.dropTrailingZeros();
    return sum;
}

ExactDecimal ExactDecimal::operator-() const {
    if (approximate_) {
        return Approximately(-*approximate_);
    }
    ExactDecimal negated = *this;
    negated.units_ = -units_;
    return negated;
}

ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
    return a + -b;
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
    ExactDecimal product;
    if (a.approximate_ || b.approximate_ ||
        __builtin_mul_overflow(a.units_, b.units_, &product.units_)) {
        return ExactDecimal::Approximately(a.value() * b.value());
    }
    product.exponent_ = product.units_ == 0 ? 0 : a.exponent_ + b.exponent_;
    return product;
}

bool ExactDecimal::isZero() const {
    return approximate_ ? *approximate_ == 0 : units_ == 0;
}

double ExactDecimal::value() const {
    if (approximate_) {
        return *approximate_;
    }
    return RoundedToHeldFigures(units_ < 0, Digits(Magnitude(units_)), exponent_);
}

double ExactDecimal::times(long double factor) const {
    if (approximate_) {
        return static_cast<double>(*approximate_ * factor);
    }
    // The units are exact in long double up to 2^64; the power of ten and the factor each bring a
    // part in 10^19 at most, far below the fifteen figures the result is rounded to.
    const long double product = static_cast<long double>(units_) *
                                std::pow(10.0L, static_cast<long double>(exponent_)) * factor;
    if (!std::isfinite(product) || product == 0) {
        return static_cast<double>(product);
    }
    char buffer[64];
    const auto written = std::to_chars(buffer, std::end(buffer), std::fabs(product),
                                       std::chars_format::scientific, LongDoubleFigures - 1);
    const Scientific read = ReadScientific(std::string_view(buffer, written.ptr));
    return RoundedToHeldFigures(product < 0, read.figures, read.exponent);
}

double ExactDecimal::Quotient(const ExactDecimal& dividend, const ExactDecimal& divisor) {
    if (divisor.isZero()) {
        return std::nan("");
    }
    if (dividend.approximate_ || divisor.approximate_) {
        return dividend.value() / divisor.value();
    }
    // Long division of the units, digit by digit, to the figures the rounding needs.
    const Whole numerator = Magnitude(dividend.units_);
    const Whole denominator = Magnitude(divisor.units_);
    std::string digits = Digits(numerator / denominator);
    Whole remainder = numerator % denominator;
    int decimals = 0;
    const auto figures = [&digits] {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
    };
    while (remainder != 0 && figures() < QuotientFigures) {
        if (__builtin_mul_overflow(remainder, 10, &remainder)) {
            return dividend.value() / divisor.value();
        }
        digits += static_cast<char>('0' + static_cast<int>(remainder / denominator));
        remainder %= denominator;
        ++decimals;
    }
    return RoundedToHeldFigures((dividend.units_ < 0) != (divisor.units_ < 0), digits,
                                dividend.exponent_ - divisor.exponent_ - decimals);
}

} // namespace quorinth
