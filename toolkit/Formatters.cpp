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
constexpr double ThreeFiguresBelow = 0.1;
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

// The figures a double holds right: a text shows no more, so that no figure of it is noise or a
// padding zero.
constexpr int DoubleFigures = 15;
// From here a double's whole part alone has more figures than it holds: exponent form.
constexpr double ExponentFormFrom = 1e15;
constexpr int WorkedFigures = 3;

// How many figures stand before the point (none below 1).
int WholeFigures(double magnitude) {
    return magnitude < 1 ? 0 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
}

// Up to the decimals, but no more figures than a double holds right.
int DecimalsWithinFigures(double magnitude, int decimals) {
    return std::clamp(DoubleFigures - WholeFigures(magnitude), 0, decimals);
}

// The figures of a decimal text after its leading zeros: "0.00390" has 3.
qsizetype SignificantFigures(QString text) {
    text.remove(u'.');
    while (text.startsWith(u'0')) {
        text.remove(0, 1);
    }
    return text.size();
}

// A magnitude under a tenth with three significant figures ("0.00463", "0.0417"), a trailing zero
// dropped only where the value itself has no such figure: 0.05 stays 0.05, 0.0039006 reads 0.00390.
template <typename Magnitude> QString ThreeFigureText(Magnitude magnitude) {
    const qsizetype ownFigures = SignificantFigures(ShortText(magnitude));
    int decimals = WorkedFigures - 1 - static_cast<int>(std::floor(std::log10(magnitude)));
    QString text = DecimalText(magnitude, decimals, decimals);
    if (SignificantFigures(text) > WorkedFigures) {
        --decimals; // rounded up to the next power of ten: 0.009996 reads 0.0100
        text = DecimalText(magnitude, decimals, decimals);
    }
    while (text.endsWith(u'0') && SignificantFigures(text) > ownFigures) {
        text.chop(1);
    }
    return text;
}

// The decimal a magnitude stands for: a single's as typed (0.0001, held as 0.0000999999…).
double StandsFor(float magnitude) {
    return DecimalValue(magnitude);
}
double StandsFor(double magnitude) {
    return magnitude;
}

// A magnitude below 0.0001 in its listing form with a single's seven figures: a single's own
// text; a double's decimal rounded a half away from zero to seven figures, so 0.0000067817875096
// reads 6.781788E-06, where the single nearest it read 6.781787E-06.
QString SmallListingText(float magnitude) {
    return ListingText(magnitude);
}
QString SmallListingText(double magnitude) {
    constexpr int SingleFigures = 7;
    if (magnitude == 0) {
        return ListingText(magnitude);
    }
    const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    return ListingText(LeadingNumber(DecimalText(magnitude, 0, SingleFigures - 1 - exponent)));
}

// The shared rule's steps 3 to 6 on a magnitude, a single's or a double's, rounded from the
// decimal it stands for: under a tenth a value keeps three significant figures, so that a line
// working with it shows the figures it works with; below 0.0001 it takes its listing text, of the
// seven figures a single shows.
template <typename Magnitude> QString RoundedMagnitudeText(Magnitude magnitude, int decimals) {
    const double decimal = StandsFor(magnitude);
    if (decimal < ListingBelow) {
        return SmallListingText(magnitude);
    }
    if (decimal < ThreeFiguresBelow) {
        return ThreeFigureText(magnitude);
    }
    QString text = DecimalText(magnitude, decimals, decimals);
    if (decimals > 0 && text.endsWith(u'.' + QString(decimals, u'0'))) {
        text.chop(decimals + 1);
    }
    return text;
}

// A double's magnitude as FormatValue writes a single's, with no more figures than a double holds:
// fewer decimals past thirteen whole figures, exponent form from fifteen ("4.35561429658801E+40"),
// but a whole number the double holds exactly in full ("1035630554519925").
QString RoundedDoubleText(double magnitude) {
    if (magnitude >= ExponentFormFrom) {
        return IsExactWholeNumber(magnitude) ? DecimalText(magnitude, 0, 0) : ShortText(magnitude);
    }
    const QString text = RoundedMagnitudeText(magnitude, DecimalsWithinFigures(magnitude, 2));
    return LeadingNumber(text) >= ExponentFormFrom ? ShortText(magnitude) : text;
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
    const QString text = raw != 0 ? ListingText(magnitude) : RoundedMagnitudeText(magnitude, 2);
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

namespace {

// Of a typed value's rounded and unrounded texts, the rounded one where it spells the value or
// where the unrounded one, cut at its eight decimals, reads the value no closer: a value under
// 0.0001 keeps its figures in its listing form ("1E-13", "1.234568E-13"), never "0.0".
QString TypedText(double value, const QString& rounded, const QString& unrounded) {
    if (ShownNumber(rounded) == value) {
        return rounded;
    }
    const bool closer =
        std::fabs(ShownNumber(unrounded) - value) < std::fabs(ShownNumber(rounded) - value);
    return closer ? unrounded : rounded;
}

} // namespace

QString FormatTyped(float value) {
    const QString rounded = FormatRounded(value);
    if (!std::isfinite(value)) {
        return rounded;
    }
    return TypedText(DecimalValue(value), rounded, FormatUnrounded(value));
}

QString TypedCentimetres(float centimetres) {
    return FormatTyped(centimetres) + "cm";
}

namespace {

// The core of FiguresFor: the text shown where the line holds with it, else the value with the
// fewest decimals for which it does, from two (three significant figures under 0.1) up to the
// figures a double holds right, never a padding zero.
QString FiguresForText(double value, QString text,
                       const std::function<bool(double written)>& holds) {
    if (!std::isfinite(value) || holds(ShownNumber(text))) {
        return text;
    }
    const bool bracketed = text.startsWith(u'(');
    const double magnitude = std::fabs(value);
    const int fewest = magnitude > 0 && magnitude < ThreeFiguresBelow
                           ? WorkedFigures - 1 - static_cast<int>(std::floor(std::log10(magnitude)))
                           : 2;
    const int most = std::max(DoubleFigures - WholeFigures(magnitude), 0);
    for (int decimals = std::min(fewest, most); decimals <= most; ++decimals) {
        const QString magnitudeText = DecimalText(magnitude, decimals, decimals);
        // A magnitude rounded to 0 takes no sign.
        text = value >= 0 || ShownNumber(magnitudeText) == 0 ? magnitudeText
               : bracketed                                   ? "(-" + magnitudeText + ")"
                                                             : "-" + magnitudeText;
        if (holds(ShownNumber(text))) {
            break;
        }
    }
    return text;
}

// A magnitude below 0.0001 with three significant figures in exponent form, rounded a half away
// from zero from the decimal it stands for, a trailing zero dropped only where the value itself
// has no such figure: 0.0000047745 reads 4.77E-06, 0.00005 reads 5E-05, 0.00000000299991 reads
// 3.00E-09 (not 3E-09, which would claim it exact).
QString ThreeFigureExponentText(double decimal) {
    const int exponent = static_cast<int>(std::floor(std::log10(decimal)));
    const QString text =
        ShortText(LeadingNumber(DecimalText(decimal, 0, WorkedFigures - 1 - exponent)));
    const qsizetype exponentAt = text.indexOf(u'E');
    if (exponentAt < 0) {
        return text; // rounded up out of exponent form: 0.000099996 reads 0.0001
    }
    const QString ownText = ShortText(decimal);
    const qsizetype ownFigures = SignificantFigures(ownText.left(ownText.indexOf(u'E')));
    QString mantissa = text.left(exponentAt);
    const qsizetype missing =
        std::min<qsizetype>(WorkedFigures, ownFigures) - SignificantFigures(mantissa);
    if (missing > 0) {
        mantissa +=
            (mantissa.contains(u'.') ? QString() : QStringLiteral(".")) + QString(missing, u'0');
    }
    return mantissa + text.mid(exponentAt);
}

// An angle's text: a whole angle as its listing text (" 45°", "-45°"), one under 0.1 of a degree
// with three significant figures and its sign ("0.0358°", "-4.77E-06°": exponent form below
// 0.0001), any other with two decimals ("7.50°"); "-" before a negative value, no brackets.
template <typename Degrees> QString AngleText(Degrees value) {
    if (OtherOutputStyle()) {
        return {};
    }
    if (!std::isfinite(value)) {
        return ShortText(value); // the word for a value that is not finite
    }
    const Degrees magnitude = std::fabs(value);
    const double decimal = StandsFor(magnitude);
    if (IsWholeNumber(magnitude)) {
        return ListingText(value) + DegreeSign;
    }
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    if (decimal < ListingBelow) {
        return sign + ThreeFigureExponentText(decimal) + DegreeSign;
    }
    if (decimal < ThreeFiguresBelow) {
        return sign + ThreeFigureText(magnitude) + DegreeSign;
    }
    return DecimalText(value, 2, 2) + DegreeSign;
}

} // namespace

QString FiguresFor(double value, NumberFormat shown,
                   const std::function<bool(double written)>& holds) {
    return FiguresForText(value, shown(static_cast<float>(value)), holds);
}

QString FiguresFor(double value, DoubleFormat shown,
                   const std::function<bool(double written)>& holds) {
    return FiguresForText(value, shown(value), holds);
}

QString FormatAngle(float value) {
    return AngleText(value);
}

QString FormatAngleDouble(double value) {
    return AngleText(value);
}

QString FormatAngleTyped(float value) {
    const QString rounded = FormatAngle(value);
    if (OtherOutputStyle() || !std::isfinite(value) ||
        static_cast<float>(LeadingNumber(rounded)) == value) {
        return rounded;
    }
    // Every figure typed: with its decimals, or below 0.0001 in the listing form of its seven.
    const float magnitude = std::fabs(value);
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const QString typed =
        DecimalValue(magnitude) < ListingBelow ? ShortText(magnitude) : FormatUnrounded(magnitude);
    return sign + typed + DegreeSign;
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
    return WithSign(value, RoundedDoubleText(std::fabs(value)).trimmed());
}

QString FormatUnroundedDouble(double value) {
    constexpr int MinDecimals = 1;
    constexpr int MaxDecimals = 8;
    const double magnitude = std::fabs(value);
    const int decimals = DecimalsWithinFigures(magnitude, MaxDecimals);
    if (OtherOutputStyle() || !std::isfinite(value) || IsWholeNumber(magnitude) || decimals == 0) {
        return FormatValueDouble(value);
    }
    return WithSign(value, DecimalText(magnitude, MinDecimals, decimals));
}

QString FormatTypedDouble(double value) {
    const QString rounded = FormatValueDouble(value);
    const QString unrounded = FormatUnroundedDouble(value);
    if (!std::isfinite(value) || ShownNumber(rounded) == ShownNumber(unrounded)) {
        return rounded;
    }
    return TypedText(value, rounded, unrounded);
}

QString FormatMoneyDouble(double pounds) {
    // Past this a sum's pence are more figures than a double holds right.
    constexpr double ExactToThePennyBelow = 1e13;
    if (OtherOutputStyle() || pounds == 0) {
        return {};
    }
    if (!std::isfinite(pounds) || std::fabs(pounds) >= ExactToThePennyBelow) {
        return std::isnan(pounds) ? UndefinedResult : TooLargeResult;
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
