// The Number Systems pages beyond the written methods: signed decimal multiplication and division
// in their four sign combinations, each with a worked check.

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/number_systems/NumberSystems.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;
const QString Times = QStringLiteral(" \u00D7 ");
const QString Divided = QStringLiteral(" \u00F7");

// The number of characters after the point of a number text (0 when it has none).
std::int16_t DecimalPlaces(const QString& text) {
    const qsizetype point = text.indexOf('.');
    return point < 0 ? 0 : ToInt16(double(text.size() - point - 1));
}

// A signed number text without its point, read as a number and written again as a signed number
// text: " 63.2" gives " 632", " .05" gives " 5".
QString WithoutPoint(const QString& text) {
    return ListingText(LeadingNumber(QString(text).remove('.')));
}

// One sign combination of the two values: the first and second value and the result, as shown.
struct SignLine {
    int y;
    int colour;
    float first;
    float second;
    float result;
};

// The four sign combinations of a and b with the result r of a and b: like signs keep it, unlike
// signs negate it.
std::array<SignLine, 4> SignLines(float a, float b, float result, std::array<int, 4> colours) {
    return {{{20, colours[0], a, b, result},
             {60, colours[1], -a, -b, result},
             {100, colours[2], a, -b, -result},
             {140, colours[3], -a, b, -result}}};
}

// The rule lines at x 20 under their underlined heading.
void PrintRules(const QString& heading, const std::array<QString, 5>& rules, int colour) {
    RESUME_NEXT(PrintTextWidth(20, 220, heading, colour, 8, Bold, Underlined));
    for (int line = 0; line < int(rules.size()); ++line) {
        RESUME_NEXT(PrintTextWidth(20, 235 + 15 * line, rules[line], colour, 8, Bold));
    }
}

} // namespace

void NumberSystems::DrawFurtherMultiplication() {
    const float a = valueA_;
    const float b = valueB_;
    const QString signedA = ListingText(a);
    const QString signedB = ListingText(b);

    // The check: multiply the digits as whole numbers, then put the decimal places back. The
    // whole-number product is written exactly, whatever its size.
    if (signedA.contains('.') && signedB.contains('.')) {
        const QString digitsA = WithoutPoint(signedA);
        const QString digitsB = WithoutPoint(signedB);
        RESUME_NEXT(PrintTextWidth(430, 220, "Check.", 0, 8, NotBold, Underlined));
        const auto placesLine = [](const QString& name, const QString& digits,
                                   const QString& signedText) {
            return name + " = " + digits + "    (" +
                   ListingText(double(DecimalPlaces(signedText))) + ", decimal places) ";
        };
        RESUME_NEXT(PrintTextWidth(430, 235, placesLine("a", digitsA, signedA), 0, 8, NotBold));
        RESUME_NEXT(PrintTextWidth(430, 250, placesLine("b", digitsB, signedB), 0, 8, NotBold));
        const auto whole = [](const QString& digits) {
            return std::int64_t(LeadingNumber(digits));
        };
        RESUME_NEXT(PrintTextWidth(430, 265,
                                   "Multiply " + digitsA.trimmed() + Times + digitsB.trimmed() +
                                       " = " + QString::number(whole(digitsA) * whole(digitsB)),
                                   0, 8, NotBold));
        RESUME_NEXT(PrintTextWidth(
            430, 280, "Insert decimal point = " + FormatUnrounded(ToSingle(double(a) * b)), 0, 8,
            NotBold));
    }

    RESUME_NEXT(PrintTextWidth(20, 50, "Value a. = " + FormatUnrounded(a), 12, 10, Bold));
    RESUME_NEXT(PrintTextWidth(20, 75, "Value b. = " + FormatUnrounded(b), 1, 10, Bold));
    float product = 0;
    RESUME_NEXT(product = ToSingle(double(a) * b));
    for (const SignLine& line : SignLines(a, b, product, {9, 2, 5, 3})) {
        RESUME_NEXT(PrintTextWidth(200, line.y,
                                   FormatUnrounded(line.first) + Times +
                                       FormatUnrounded(line.second) + " = " +
                                       FormatUnrounded(line.result),
                                   line.colour, 10, Bold));
    }

    PrintRules("Rules for Multiplication.",
               {QStringLiteral("+a \u00D7 +b  =  +c"), QStringLiteral(" (-a) \u00D7  (-b)  =  +c"),
                QStringLiteral("+a \u00D7  (-b)  =  (-c)"),
                QStringLiteral(" (-a) \u00D7 +b  =  (-c)"),
                "Like signs answer (+). Unlike signs answer (-)."},
               4);
    RESUME_NEXT(PrintTextWidth(25, 170, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(25, 190, QStringLiteral("75.375 \u00D7 8.75189"), 8, 8, NotBold));
}

void NumberSystems::DrawFurtherDivision() {
    const float a = valueA_;
    const float b = valueB_;
    const QString signedB = ListingText(b);

    // The simplified method: both numbers scaled by the power of ten that makes the divisor whole.
    if (signedB.contains('.')) {
        SkipFailure([&] {
            const std::int16_t places = DecimalPlaces(signedB);
            const double scale = std::pow(10.0, places);
            const float scaledA = ToSingle(scale * a);
            const float scaledB = ToSingle(scale * b);
            const auto shown = [](float value) {
                return ListingText(LeadingNumber(FormatUnrounded(value)));
            };
            PrintTextWidth(420, 220, "Simplified method.", 0, 8, NotBold, Underlined);
            PrintFractionAt(420, 245, 8, "Ans c", 0, true, shown(scaledA), shown(scaledB), NotBold);
            PrintTextWidth(RightOfLast(10), 245,
                           " = " + FormatUnrounded(ToSingle(double(scaledA) / scaledB)), 0, 8,
                           NotBold);
            std::int16_t weight = False;
            PrintSubSup(420, 265, "Numerator and denominator multiplied", 0, 8, weight);
            weight = False;
            PrintSubSup(420, 280,
                        "by 10sup(" + ShortText(double(places)) + ") or " + ListingText(scale), 0,
                        8, weight);
            weight = False;
            PrintSubSup(420, 295, "to make numerator a whole number.", 0, 8, weight);
        });
    }

    RESUME_NEXT(PrintTextWidth(20, 40, "Value a = " + FormatUnrounded(a), 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 80, "Value b = " + FormatUnrounded(b), 12, 8, Bold));
    if (b == 0) {
        RESUME_NEXT(
            PrintTextWidth(140, 150, "Dividing by zero has resulted in an error.", 0, 10, Bold));
        return;
    }

    float quotient = 0;
    RESUME_NEXT(quotient = ToSingle(double(a) / b));
    const QString quotientText = FormatUnrounded(quotient);
    for (const SignLine& line : SignLines(a, b, quotient, {1, 2, 3, 4})) {
        const QString first = FormatUnrounded(line.first);
        const QString second = FormatUnrounded(line.second);
        const QString result = FormatUnrounded(line.result);
        SkipFailure([&] {
            PrintTextWidth(140, line.y, first + Divided, line.colour, 8, Bold);
            PrintTextWidth(RightOfLast(5), line.y, second + " = " + result, line.colour, 8, Bold);
            PrintFractionAt(RightOfLast(10), line.y, 8, "....or....", line.colour, false, first,
                            second, Bold);
            PrintTextWidth(RightOfLast(10), line.y, "= " + result, line.colour, 8, Bold);
        });
    }

    RESUME_NEXT(PrintTextWidth(20, 120, "Answer c = " + quotientText, 2, 8, Bold));
    RESUME_NEXT(PrintTextWidth(450, 120,
                               "Check   " + quotientText + Times + FormatUnrounded(b) + " = " +
                                   FormatUnrounded(a),
                               5, 8, NotBold));
    // What is left over: the fractional part of the quotient times the divisor.
    RESUME_NEXT(PrintTextWidth(
        55, 170,
        "Put another way, " + FormatUnrounded(b) + " can be divided into " + FormatUnrounded(a) +
            "   '" + ListingText(float(std::floor(std::abs(quotient)))) +
            "'   times leaving a remainder of   '" +
            FormatValue(ToSingle((double(quotient) - std::floor(quotient)) * b), False) + "'.",
        0, 8, NotBold));

    PrintRules("Rules for Division.",
               {QStringLiteral("+a \u00F7 +b  =  +c"), QStringLiteral("(-a) \u00F7 (-b)  =  +c"),
                QStringLiteral("+a \u00F7 (-b)  =  (-c)"),
                QStringLiteral("(-a) \u00F7 +b  =  (-c)"),
                "Like signs answer (+). Unlike signs answer (-)."},
               8);
}

} // namespace quorinth
