#include "toolkit/Formatters.h"

#include "platform/core/Numeric.h"
#include "toolkit/SharedState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace quorinth {
namespace {

constexpr QChar DegreeSign(0x00B0);
constexpr QChar PoundSign(0x00A3);
constexpr std::int32_t LargestBinary = 1111111111;
constexpr int BinaryWidth = 8;
constexpr int MixedBinaryWidth = 14;
constexpr double ThreeDecimalsBelow = 0.1;
constexpr double ListingBelow = 0.0001;

bool OtherOutputStyle() {
    return OutputStyle != 0;
}

QString Bracketed(const QString& text) {
    return QStringLiteral("(-") + text + u')';
}

// A negative value's text in brackets, unless it reads as zero: no "(-0.0)".
QString WithSign(double value, const QString& magnitudeText) {
    return value < 0 && LeadingNumber(magnitudeText) != 0 ? Bracketed(magnitudeText)
                                                          : magnitudeText;
}

// The shared rule's steps 3 to 6 on a magnitude, a single's or a double's, rounded from the
// decimal it stands for; each test reads the text made so far. The listing text is a single's.
template <typename Magnitude> QString RoundedMagnitudeText(Magnitude magnitude) {
    QString text = DecimalText(magnitude, 2, 2);
    if (text.endsWith(u".00")) {
        text.chop(3);
    }
    if (LeadingNumber(text) < ThreeDecimalsBelow) {
        text = DecimalText(magnitude, 0, 3); // trailing zeros dropped: 0.05 stays 0.05
    }
    if (LeadingNumber(text) < ListingBelow) {
        text = ListingText(float(magnitude));
    }
    return text;
}

int HexDigitValue(QChar c) {
    const char16_t code = c.unicode();
    if (code >= u'0' && code <= u'9') {
        return code - u'0';
    }
    if (code >= u'A' && code <= u'F') {
        return code - u'A' + 10;
    }
    return -1;
}

// The term d x 16^place, or nothing when d is no digit or the term passes the 32-bit range.
std::optional<std::int64_t> HexTerm(int digit, qsizetype place) {
    constexpr int BitsPerDigit = 4;
    constexpr qsizetype DigitsOf32Bits = 8;
    if (digit < 0) {
        return std::nullopt;
    }
    if (digit == 0) {
        return 0;
    }
    if (place >= DigitsOf32Bits) {
        return std::nullopt;
    }
    const std::int64_t term = std::int64_t{digit} << (BitsPerDigit * place);
    if (term > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return term;
}

} // namespace

QString FormatValue(float value, std::int16_t raw) {
    if (OtherOutputStyle()) {
        return {};
    }
    if (!std::isfinite(value)) {
        return ShortText(value); // the word for a value that is not finite
    }
    const float magnitude = std::fabs(value);
    const QString text = raw != 0 ? ListingText(magnitude) : RoundedMagnitudeText(magnitude);
    return WithSign(value, text.trimmed());
}

QString FormatWhole(std::int64_t value) {
    if (OtherOutputStyle()) {
        return {};
    }
    const QString digits = QString::number(value);
    return value < 0 ? Bracketed(digits.mid(1)) : digits;
}

QString FormatDecimal(float value, std::int16_t rounded) {
    if (OtherOutputStyle()) {
        return {};
    }
    if (!std::isfinite(value)) {
        return ShortText(value); // the word for a value that is not finite
    }
    constexpr int MinDecimals = 1;
    constexpr int MaxDecimals = 8;
    const float magnitude = std::fabs(value);
    const bool asValue = rounded != 0 || IsWholeNumber(magnitude);
    return WithSign(value, asValue ? FormatValue(magnitude, 0)
                                   : DecimalText(magnitude, MinDecimals, MaxDecimals));
}

QString FormatTyped(float value) {
    const QString rounded = FormatRounded(value);
    if (!std::isfinite(value) || static_cast<float>(ShownNumber(rounded)) == value) {
        return rounded;
    }
    return FormatUnrounded(value);
}

QString FiguresFor(double value, NumberFormat shown,
                   const std::function<bool(double written)>& holds) {
    constexpr int MostDecimals = 12;
    QString text = shown(static_cast<float>(value));
    if (!std::isfinite(value) || holds(ShownNumber(text))) {
        return text;
    }
    const bool bracketed = text.startsWith(u'(');
    for (int decimals = 2; decimals <= MostDecimals; ++decimals) {
        const QString magnitude = DecimalText(std::fabs(value), decimals, decimals);
        // A magnitude rounded to 0 takes no sign.
        text = value >= 0 || ShownNumber(magnitude) == 0 ? magnitude
               : bracketed                               ? "(-" + magnitude + ")"
                                                         : "-" + magnitude;
        if (holds(ShownNumber(text))) {
            break;
        }
    }
    return text;
}

QString FormatWorked(float value) {
    constexpr int Figures = 3;
    const float magnitude = std::fabs(value);
    if (OtherOutputStyle() || !(magnitude >= ListingBelow && magnitude < ThreeDecimalsBelow)) {
        return FormatValue(value, 0);
    }
    // The exponent text rounds the decimal to the figures ("4.63E-03", "3.90E-03"); its digits
    // are written from their place, a trailing zero dropped only where the value itself has no
    // such figure (0.005 stays 0.005, 0.0039006 reads 0.00390).
    const QString exponentText = ExponentText(magnitude, Figures - 1);
    const qsizetype exponentAt = exponentText.indexOf(u'E');
    const int exponent = exponentText.mid(exponentAt + 1).toInt();
    QString digits = exponentText.left(exponentAt).remove(u'.');
    // The figures of the value's own shortest text, "0.0039006" here: its digits after the
    // leading zeros.
    QString own = ShortText(magnitude).remove(u'.');
    while (own.startsWith(u'0')) {
        own.remove(0, 1);
    }
    const qsizetype ownFigures = own.size();
    while (digits.endsWith(u'0') && digits.size() > ownFigures) {
        digits.chop(1);
    }
    const QString text = QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    return WithSign(value, exponent < 0 ? text : FormatValue(magnitude, 0));
}

QString FormatAngle(float value) {
    if (OtherOutputStyle()) {
        return {};
    }
    if (!std::isfinite(value)) {
        return ShortText(value); // the word for a value that is not finite
    }
    return (IsWholeNumber(value) ? ListingText(value) : TwoDecimalText(value)) + DegreeSign;
}

QString FormatAngleTyped(float value) {
    const QString rounded = FormatAngle(value);
    if (OtherOutputStyle() || !std::isfinite(value) ||
        static_cast<float>(LeadingNumber(rounded)) == value) {
        return rounded;
    }
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    return sign + FormatUnrounded(std::fabs(value)) + DegreeSign;
}

QString FormatScientific(float value) {
    if (OtherOutputStyle()) {
        return {};
    }
    return ExponentText(value, 2);
}

QString FormatValueDouble(double value) {
    if (OtherOutputStyle()) {
        return {};
    }
    if (!std::isfinite(value)) {
        return ShortText(value); // the word for a value that is not finite
    }
    return WithSign(value, RoundedMagnitudeText(std::fabs(value)).trimmed());
}

QString FormatUnroundedDouble(double value) {
    constexpr int MinDecimals = 1;
    constexpr int MaxDecimals = 8;
    const double magnitude = std::fabs(value);
    if (OtherOutputStyle() || !std::isfinite(value) || IsWholeNumber(magnitude)) {
        return FormatValueDouble(value);
    }
    return WithSign(value, DecimalText(magnitude, MinDecimals, MaxDecimals));
}

QString FormatTypedDouble(double value) {
    const QString rounded = FormatValueDouble(value);
    const QString unrounded = FormatUnroundedDouble(value);
    return ShownNumber(rounded) == ShownNumber(unrounded) ? rounded : unrounded;
}

QString FormatMoneyDouble(double pounds) {
    if (OtherOutputStyle() || pounds == 0) {
        return {};
    }
    if (!std::isfinite(pounds)) {
        return ShortText(pounds); // the word for a value that is not finite
    }
    return PoundSign + DecimalText(pounds, 2, 2);
}

QString FormatMoney(float value) {
    if (OtherOutputStyle() || value == 0) {
        return {};
    }
    if (!std::isfinite(value)) {
        return ShortText(value); // the word for a value that is not finite
    }
    return PoundSign + TwoDecimalText(value);
}

std::int32_t HexToLong(const QString& text) {
    const QString digits = text.trimmed().toUpper();
    std::int64_t result = 0;
    std::int64_t term = 0;
    for (qsizetype place = 0; place < digits.size(); ++place) {
        const QChar c = digits[digits.size() - 1 - place];
        term = HexTerm(HexDigitValue(c), place).value_or(term);
        if (result + term <= std::numeric_limits<std::int32_t>::max()) {
            result += term;
        }
    }
    return static_cast<std::int32_t>(result);
}

QString HexText(std::int32_t value) {
    return QString::number(static_cast<std::uint32_t>(value), 16).toUpper();
}

QString FormatBinary(std::int32_t value) {
    if (OtherOutputStyle()) {
        return {};
    }
    const QString digits = QString::number(std::min(value, LargestBinary));
    return (QStringLiteral("000000000") + digits).right(BinaryWidth);
}

QString FormatHex(const QString& text) {
    if (OtherOutputStyle()) {
        return {};
    }
    return text.toUpper() + u'h';
}

QString FormatOctal(const QString& digits) {
    if (OtherOutputStyle()) {
        return {};
    }
    const QString kept = digits.trimmed();
    return (kept.startsWith(u'-') ? kept : u' ' + kept) + u'o';
}

QString FormatHexPadded(const QString& text) {
    if (OtherOutputStyle()) {
        return {};
    }
    // QString::right takes a negative count as "everything"; no digits is the sound reading.
    const qsizetype kept = std::max<std::int32_t>(HexDigits, 0);
    return (QStringLiteral("00") + text).right(kept).toUpper() + u'h';
}

QString FormatMixedBinary(const QString& text) {
    if (OtherOutputStyle()) {
        return {};
    }
    return text.right(MixedBinaryWidth);
}

} // namespace quorinth
