#include "platform/core/Numeric.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace quorinth {
namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int LowestFixedExponent = -4;

// A decimal number 0.d1d2...dn x 10^point with no trailing zeros in digits; zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// One unit off the last digit (the digits are those of the largest doubles, never all zeros).
void RoundLastDigitDown(std::string& digits) {
    auto digit = digits.rbegin();
    while (digit != digits.rend() && *digit == '0') {
        *digit++ = '9';
    }
    if (digit != digits.rend()) {
        --*digit;
    }
}

// Keeps the first `kept` digits, rounding a half away from zero.
void RoundDigits(Decimal& decimal, int kept) {
    if (kept >= static_cast<int>(decimal.digits.size())) {
        return;
    }
    if (kept < 0) {
        decimal.digits.clear();
        decimal.point = 0;
        return;
    }
    const bool roundUp = decimal.digits[kept] >= '5';
    decimal.digits.resize(kept);
    if (roundUp) {
        while (!decimal.digits.empty() && decimal.digits.back() == '9') {
            decimal.digits.pop_back();
        }
        if (decimal.digits.empty()) {
            decimal.digits.push_back('1'); // every kept digit was a 9: they carry into a new 1
            ++decimal.point;
        } else {
            ++decimal.digits.back();
        }
    }
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    if (decimal.digits.empty()) {
        decimal.point = 0;
    }
}

// The digits of a scientific text ("4.700000e+00") as a decimal, with the given sign.
Decimal ParseScientific(std::string_view text, bool negative) {
    Decimal decimal;
    decimal.negative = negative;
    const auto exponentAt = text.find('e');
    for (const char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            decimal.digits += c;
        }
    }
    std::string_view exponentText = text.substr(exponentAt + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    decimal.point = exponent + 1;
    return decimal;
}

// The most significant digits a double's exact decimal has: every double's is written out whole
// with this many.
constexpr int ExactDoubleDigits = 767;

// Whether the magnitude lies exactly halfway between two decimals of the significant digits: its
// exact decimal is those digits and a 5 (58588637625362.25 at fifteen figures).
bool IsHalfway(double magnitude, int significantDigits) {
    char buffer[32];
    const auto nearest = std::to_chars(buffer, std::end(buffer), magnitude,
                                       std::chars_format::scientific, significantDigits);
    const std::string_view digits(buffer, nearest.ptr);
    if (digits[digits.find('e') - 1] != '5') {
        return false;
    }
    // Only the whole exact decimal shows whether no further figure follows the 5.
    std::array<char, ExactDoubleDigits + 16> exact{};
    const auto written = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                                       std::chars_format::scientific, ExactDoubleDigits);
    const std::string_view mantissa(exact.data(),
                                    std::string_view(exact.data(), written.ptr).find('e'));
    // Digit k (from 1) stands at k, after the first digit and the point.
    const auto halfAt = static_cast<std::size_t>(significantDigits) + 1;
    return mantissa[halfAt] == '5' &&
           mantissa.find_first_not_of('0', halfAt + 1) == std::string_view::npos;
}

// The value's decimal to the significant digits, rounded from its exact decimal, a half away from
// zero: 58588637625362.25 gives 58588637625362.3 at fifteen figures, where the binary rounding of
// a text would give the even 58588637625362.2.
Decimal ToDecimal(double value, int significantDigits) {
    if (value == 0) {
        return Decimal{};
    }
    const double magnitude = std::fabs(value);
    // std::to_chars ignores the locale and rounds the binary value correctly: "4.700000e+00".
    char buffer[64];
    const auto result = std::to_chars(buffer, std::end(buffer), magnitude,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, result.ptr);
    Decimal decimal = ParseScientific(text, value < 0);
    double readBack = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), readBack).ec ==
        std::errc::result_out_of_range) {
        // Rounded up past the largest double: the last digit goes down instead, so the text
        // reads back as a finite number.
        RoundLastDigitDown(decimal.digits);
    } else if (IsHalfway(magnitude, significantDigits)) {
        const auto exactResult = std::to_chars(buffer, std::end(buffer), magnitude,
                                               std::chars_format::scientific, significantDigits);
        decimal = ParseScientific(std::string_view(buffer, exactResult.ptr), value < 0);
        RoundDigits(decimal, significantDigits);
    }
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    return decimal;
}

constexpr int MostSingleDigits = 9;

// Whether the magnitude written with the significant digits reads back as the same number.
template <typename Number> bool ReadsBackWith(Number magnitude, int digits) {
    char buffer[32];
    const auto written = std::to_chars(buffer, std::end(buffer), magnitude,
                                       std::chars_format::scientific, digits - 1);
    Number readBack = 0;
    std::from_chars(buffer, written.ptr, readBack);
    return readBack == magnitude;
}

// The fewest significant digits, from the first given, whose text reads back as the same number.
template <typename Number> int ReadBackDigits(Number magnitude, int fewest) {
    for (int digits = fewest; digits < MostSingleDigits; ++digits) {
        if (ReadsBackWith(magnitude, digits)) {
            return digits;
        }
    }
    return MostSingleDigits;
}

// The significant digits of the decimal a single stands for. Where the single holds a decimal of
// at most nine figures with a fractional part exactly (150004.125), that decimal: it is what was
// typed, and its shortest text (150004.12) would round it the wrong way. Otherwise its shortest
// text that reads back as the same single, seven figures at least: 2.675, held as 2.67499995…,
// stands for 2.675, and 123456789, held as 123456792, for 123456790.
int SingleDecimalDigits(float value) {
    const float magnitude = std::fabs(value);
    const double exact = magnitude;
    if (std::isfinite(exact) && !IsWholeNumber(exact) && ReadsBackWith(exact, MostSingleDigits)) {
        return std::max(SingleDigits, ReadBackDigits(exact, 1));
    }
    return ReadBackDigits(magnitude, SingleDigits);
}

std::string Zeros(int count) {
    return std::string(std::max(count, 0), '0');
}

// "-" before a negative number, but none before one that rounding has made zero: no "-0.00".
std::string Sign(const Decimal& decimal) {
    return decimal.negative && !decimal.digits.empty() ? "-" : "";
}

std::string FixedText(const Decimal& decimal, int minDecimals) {
    const int count = static_cast<int>(decimal.digits.size());
    const std::string whole =
        decimal.point <= 0 ? std::string("0")
                           : decimal.digits.substr(0, decimal.point) + Zeros(decimal.point - count);
    std::string fraction;
    if (decimal.point < count) {
        fraction = Zeros(-decimal.point) + decimal.digits.substr(std::max(decimal.point, 0));
    }
    fraction += Zeros(minDecimals - static_cast<int>(fraction.size()));
    return Sign(decimal) + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string ExponentPart(int exponent) {
    const int magnitude = std::abs(exponent);
    return std::string(exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

std::string ScientificText(const Decimal& decimal, int minDecimals) {
    const std::string digits = decimal.digits.empty() ? std::string("0") : decimal.digits;
    std::string fraction = digits.substr(1);
    fraction += Zeros(minDecimals - static_cast<int>(fraction.size()));
    const int exponent = decimal.digits.empty() ? 0 : decimal.point - 1;
    std::string text = Sign(decimal);
    text += digits.front();
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text + ExponentPart(exponent);
}

// The word a value that is not finite is written as, never "NaN", "Infinity" or "inf": a NaN
// does not exist, an infinity is too large to hold.
QString NonFiniteWord(double value) {
    return std::isnan(value) ? UndefinedResult : TooLargeResult;
}

QString ShortTextOf(double value, int significantDigits) {
    if (!std::isfinite(value)) {
        return NonFiniteWord(value);
    }
    const Decimal decimal = ToDecimal(value, significantDigits);
    const int exponent = decimal.point - 1;
    const bool exponentForm = !decimal.digits.empty() &&
                              (exponent < LowestFixedExponent || exponent >= significantDigits);
    return QString::fromStdString(exponentForm ? ScientificText(decimal, 0)
                                               : FixedText(decimal, 0));
}

QString ListingTextOf(const QString& shortText, bool negative) {
    if (negative) {
        return shortText.startsWith(u"-0.") ? u'-' + shortText.mid(2) : shortText;
    }
    return u' ' + (shortText.startsWith(u"0.") ? shortText.mid(1) : shortText);
}

QString DecimalTextOf(double value, int significantDigits, int minDecimals, int maxDecimals) {
    if (!std::isfinite(value)) {
        return NonFiniteWord(value);
    }
    Decimal decimal = ToDecimal(value, significantDigits);
    RoundDigits(decimal, decimal.point + maxDecimals);
    return QString::fromStdString(FixedText(decimal, minDecimals));
}

template <typename Whole> Whole ToWhole(double value) {
    const double rounded = RoundHalfEven(value);
    // Written so that NaN fails the test too.
    if (!(rounded >= std::numeric_limits<Whole>::min() &&
          rounded <= std::numeric_limits<Whole>::max())) {
        throw NumberOverflow();
    }
    return static_cast<Whole>(rounded);
}

// Reads the leading number of a text: the span that forms it and where its parts lie.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    double read() {
        skipBlanks();
        const std::size_t start = at_;
        if (peek() == '+' || peek() == '-') {
            ++at_;
        }
        const std::size_t mantissaStart = at_;
        const std::size_t wholeDigits = skipDigits();
        std::size_t fractionDigits = 0;
        if (peek() == '.') {
            ++at_;
            fractionDigits = skipDigits();
        }
        if (wholeDigits + fractionDigits == 0) {
            return 0;
        }
        found_ = true;
        const std::string_view mantissa = text_.substr(mantissaStart, at_ - mantissaStart);
        const long long exponent = readExponent();
        return convert(text_.substr(start, at_ - start), mantissa, exponent);
    }

    // True when read() found a number and only blanks follow it.
    bool spansWholeText() {
        skipBlanks();
        return found_ && at_ == text_.size();
    }

private:
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    void skipBlanks() {
        while (peek() != '\0' &&
               std::string_view(NumberBlanks).find(peek()) != std::string_view::npos) {
            ++at_;
        }
    }

    std::size_t skipDigits() {
        const std::size_t start = at_;
        while (isDigit(peek())) {
            ++at_;
        }
        return at_ - start;
    }

    // Takes "E", an optional sign and digits; leaves the text alone when no digit follows.
    long long readExponent() {
        if (peek() != 'e' && peek() != 'E') {
            return 0;
        }
        const std::size_t mark = at_++;
        const bool negative = peek() == '-';
        if (peek() == '+' || peek() == '-') {
            ++at_;
        }
        if (!isDigit(peek())) {
            at_ = mark;
            return 0;
        }
        constexpr long long Ceiling = 1'000'000'000;
        long long exponent = 0;
        while (isDigit(peek())) {
            exponent = std::min(exponent * 10 + (text_[at_++] - '0'), Ceiling);
        }
        return negative ? -exponent : exponent;
    }

    static double convert(std::string_view number, std::string_view mantissa, long long exponent) {
        const bool negative = number.front() == '-';
        if (number.front() == '+' || negative) {
            number.remove_prefix(1);
        }
        double value = 0;
        const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            value = magnitudeOrder(mantissa) + exponent > 0
                        ? std::numeric_limits<double>::infinity()
                        : 0.0;
        }
        if (value == 0) {
            return 0;
        }
        return negative ? -value : value;
    }

    // The power of ten of the mantissa's first significant digit, plus one ("12.5" gives 2,
    // "0.05" gives -1).
    static long long magnitudeOrder(std::string_view mantissa) {
        const std::size_t pointAt = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t firstDigit = mantissa.find_first_not_of("0.");
        if (firstDigit == std::string_view::npos) {
            return 0;
        }
        if (firstDigit < pointAt) {
            return static_cast<long long>(pointAt - firstDigit);
        }
        return -static_cast<long long>(firstDigit - pointAt - 1);
    }

    std::string_view text_;
    std::size_t at_ = 0;
    bool found_ = false;
};

} // namespace

double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    const bool belowIsOdd = std::fmod(below, 2.0) != 0;
    return fraction > 0.5 || (fraction == 0.5 && belowIsOdd) ? below + 1 : below;
}

std::int64_t RoundedQuotient(std::int64_t dividend, std::int64_t divisor) {
    const auto magnitude = [](std::int64_t value) {
        return value < 0 ? 0 - static_cast<std::uint64_t>(value)
                         : static_cast<std::uint64_t>(value);
    };
    const std::uint64_t numerator = magnitude(dividend);
    const std::uint64_t denominator = magnitude(divisor);
    std::uint64_t quotient = numerator / denominator;
    if (numerator % denominator >= denominator - numerator % denominator) {
        ++quotient; // the remainder is a half of the divisor or more
    }
    const bool negative = (dividend < 0) != (divisor < 0);
    return negative ? -static_cast<std::int64_t>(quotient) : static_cast<std::int64_t>(quotient);
}

float RoundToCurrency(double value) {
    // Sums of money are whole numbers of ten-thousandths in a signed 64-bit integer.
    constexpr double Scale = 10000;
    constexpr double LargestScaled = 9223372036854775807.0;
    const double scaled = RoundHalfEven(value * Scale);
    if (!(std::fabs(scaled) <= LargestScaled)) {
        throw NumberOverflow();
    }
    return ToSingle(scaled / Scale);
}

bool IsWholeNumber(double value) {
    return std::floor(value) == value;
}

bool IsExactWholeNumber(double value) {
    return IsWholeNumber(value) && std::fabs(value) < WholeFiguresBelow;
}

std::int16_t ToInt16(double value) {
    return ToWhole<std::int16_t>(value);
}

std::int32_t ToInt32(double value) {
    return ToWhole<std::int32_t>(value);
}

float ToSingle(double value) {
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        throw NumberOverflow();
    }
    return static_cast<float>(value);
}

WorkedValue Worked(double value) {
    if (!std::isfinite(value)) {
        return {std::nullopt, UndefinedResult};
    }
    try {
        return {ToSingle(value), QString(), value};
    } catch (const NumberOverflow&) {
        return {std::nullopt, TooLargeResult};
    }
}

WorkedValue WorkedQuotient(double dividend, double divisor) {
    return divisor == 0 ? Worked(std::nan("")) : Worked(dividend / divisor);
}

double DecimalValue(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    char buffer[32];
    const auto written =
        std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific,
                      SingleDecimalDigits(value) - 1);
    double decimal = 0;
    std::from_chars(buffer, written.ptr, decimal);
    return decimal;
}

double RoundedDecimal(double value, int places) {
    if (!std::isfinite(value)) {
        return value;
    }
    return LeadingNumber(DecimalText(value, 0, places));
}

QString ShortText(float value) {
    return ShortTextOf(value, SingleDigits);
}

QString ShortText(double value) {
    return ShortTextOf(value, DoubleDigits);
}

QString ListingText(float value) {
    return ListingTextOf(ShortText(value), value < 0);
}

QString ListingText(double value) {
    return ListingTextOf(ShortText(value), value < 0);
}

QString DecimalText(float value, int minDecimals, int maxDecimals) {
    // A single is written as the decimal it stands for: its shortest text that reads back as the
    // same single, which is also what was typed. That decimal is rounded, a half away from zero,
    // never the binary value the single holds: 2.675 is held as 2.67499995… and reads 2.68, as a
    // student rounding the typed 2.675 by hand finds, and 2256.295 reads 2256.30.
    return DecimalTextOf(value, SingleDecimalDigits(value), minDecimals, maxDecimals);
}

QString DecimalText(double value, int minDecimals, int maxDecimals) {
    // A whole number a double holds exactly is written with every figure, sixteen where it has
    // them: 1035630554519925, not 1035630554519930.
    return DecimalTextOf(value, IsExactWholeNumber(value) ? DoubleDigits + 1 : DoubleDigits,
                         minDecimals, maxDecimals);
}

QString TwoDecimalText(float value) {
    return DecimalText(value, 2, 2);
}

QString ExponentText(float value, int decimals) {
    if (!std::isfinite(value)) {
        return NonFiniteWord(value);
    }
    Decimal decimal = ToDecimal(value, SingleDecimalDigits(value));
    RoundDigits(decimal, decimals + 1);
    return QString::fromStdString(ScientificText(decimal, decimals));
}

double LeadingNumber(const QString& text) {
    const std::string utf8 = text.toStdString();
    return NumberReader(utf8).read();
}

std::optional<double> TextAsNumber(const QString& text) {
    const std::string utf8 = text.toStdString();
    NumberReader reader(utf8);
    const double value = reader.read();
    if (!reader.spansWholeText()) {
        return std::nullopt;
    }
    return value;
}

int DecimalsShown(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

double ShownNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith("(-")) {
        return LeadingNumber(trimmed.mid(1));
    }
    return LeadingNumber(text);
}

} // namespace quorinth
