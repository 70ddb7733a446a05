#include "topics/numbers/FractionWorking.h"

#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace quorinth {

using namespace fraction_text;

namespace {

// The sector ends just short of 0 so that a full turn keeps the whole disc in the fill colour.
constexpr float SectorEnd = 1.7453292E-06f;
constexpr float PieRadius = 20;

// The line under the converted fractions: "n1 = n1 × 8 : n2 = n2 × 5".
QString MultiplierLine(std::int64_t k1, std::int64_t k2) {
    return "n1 = n1 " + Times + " " + FormatWhole(k1) + " : n2 = n2 " + Times + " " +
           FormatWhole(k2);
}

void RequireDenominator(std::int64_t denominator) {
    if (denominator == 0) {
        throw StatementFailed("Division by zero");
    }
}

void RefuseNegativeResult() {
    ShowMessage("The values input have produced an error and cannot be calculated.", "Input error.",
                MessageButtons::Ok);
    PrintTextWidth(200, 70, "Calculation error.", 6, 10, BoldWeight);
}

// The least room between two spokes at the pie's rim, in units (about pixels): spokes closer
// than that cover the pie in their colour and hide its filled part.
constexpr double LeastSpokeGap = 3;

// How far the wider of a pie's numbers, centred in it, reaches past its rim on either side (0
// where they fit inside): a pie of long numbers moves right by that much, so that they start at
// its rim and keep clear of what stands before it (its whole number, a sign).
float NumbersPastRim(const QString& numerator, const QString& denominator) {
    const int widest = std::max(MeasureText(numerator, 8, true), MeasureText(denominator, 8, true));
    return std::max(0.0f, widest / 2.0f - PieRadius);
}

void DrawSpokes(float centreX, float y, std::int64_t d) {
    // 360 / d rounds to 0 degrees from a denominator of 720: such a pie has no spokes either.
    const double step = RoundHalfEven(360.0 / d);
    if (step * DoubleRadiansPerDegree * PieRadius < LeastSpokeGap) {
        return;
    }
    for (double angle = 0; angle <= 360; angle += step) {
        DrawPolarLine(SolidLine, ToInt16(centreX), ToInt16(y), ToInt16(PieRadius),
                      static_cast<float>(angle), 8, 0);
    }
}

} // namespace

namespace fraction_text {

void Fraction(int x, int y, std::int16_t size, const QString& label, std::int32_t colour,
              bool equals, const QString& numerator, const QString& denominator,
              std::int16_t weight) {
    PrintFraction(ToInt16(x), ToInt16(y), size, label, colour, equals ? True : False, numerator,
                  denominator, weight);
}

std::int16_t CurrentX() {
    return ToInt16(CurrentSurface().currentX());
}

} // namespace fraction_text

CommonMultiple FindCommonMultiple(std::int64_t n1, std::int64_t n2, std::int64_t d1,
                                  std::int64_t d2, const QString& sign) {
    CommonMultiple result{0, FormatWhole(d1), FormatWhole(d2)};
    Fraction(200, 30, 10, "", 5, false, FormatWhole(n1), result.d1Text, BoldWeight);
    PrintTextWidth(CurrentX() + 10, 30, sign, 5, 10, BoldWeight);
    Fraction(CurrentX() + 1, 30, 10, "", 5, false, FormatWhole(n2), result.d2Text, BoldWeight);
    RequireDenominator(d1);
    RequireDenominator(d2);
    result.common = LowestCommonMultiple(d1, d2);
    return result;
}

std::optional<CommonFractions> ToCommonDenominator(std::int64_t common, std::int64_t n1,
                                                   std::int64_t n2, std::int64_t d1,
                                                   std::int64_t d2, const QString& sign) {
    RequireDenominator(d1);
    RequireDenominator(d2);
    // n2 / d2 > n1 / d1, compared exactly across the positive denominators.
    if (sign == "-" && n2 * d1 > n1 * d2) {
        RefuseNegativeResult();
        return std::nullopt;
    }
    const std::int64_t k1 = common / d1;
    const std::int64_t k2 = common / d2;
    const CommonFractions scaled{n1 * k1, n2 * k2, common};
    const QString commonText = FormatWhole(common);

    Fraction(200, 70, 10, "", 9, false, FormatWhole(scaled.n1), commonText, BoldWeight);
    PrintTextWidth(CurrentX() + 5, 70, sign, 9, 10, BoldWeight);
    Fraction(CurrentX() + 5, 70, 10, "", 9, false, FormatWhole(scaled.n2), commonText, BoldWeight);
    PrintTextWidth(20, 70, MultiplierLine(k1, k2), 1, 8, PlainWeight);
    return scaled;
}

void PrintFractionResult(std::int64_t numerator, std::int64_t denominator) {
    Fraction(200, 115, 10, "", 12, true, FormatWhole(numerator), FormatWhole(denominator),
             BoldWeight);
}

void SimplifyFraction(std::int64_t numerator, std::int64_t denominator) {
    RequireDenominator(denominator);
    const std::int64_t whole = numerator / denominator;
    const std::int64_t remainder = std::abs(numerator % denominator);
    if (remainder == 0) {
        PrintTextWidth(200, 145, "= " + FormatWhole(whole), 2, 10, BoldWeight);
        return;
    }
    const QString wholeText = whole == 0 ? QString() : FormatWhole(whole);
    const std::int64_t divided = std::abs(denominator);
    Fraction(350, 120, 8, " = " + wholeText, 6, false, FormatWhole(remainder), FormatWhole(divided),
             PlainWeight);

    const std::int64_t divisor = GreatestCommonDivisor(remainder, divided);
    const std::int64_t simpleNumerator = remainder / divisor;
    const std::int64_t simpleDenominator = divided / divisor;
    PrintTextWidth(350, 145, "Numerator and Denominator both", 6, 8, PlainWeight);
    PrintTextWidth(350, 160, "divided by " + FormatWhole(divisor), 6, 8, PlainWeight);
    if (divisor == 1) {
        DrawLine(SolidLine, 345, 105, 0, 300, 70, White, "BF");
    }
    if (simpleNumerator == numerator && simpleDenominator == denominator) {
        return; // a proper fraction in its lowest terms already
    }
    PrintTextWidth(200, 155, " = " + wholeText, 2, 10, BoldWeight);
    Fraction(CurrentX() - 5, 155, 10, "", 2, false, FormatWhole(simpleNumerator),
             FormatWhole(simpleDenominator), BoldWeight);
}

double ExactQuotient(std::int64_t numerator, std::int64_t denominator) {
    RequireDenominator(denominator);
    return ExactDecimal::Quotient(numerator, denominator);
}

void DrawFractionPie(float x, float y, std::int64_t n, std::int64_t d, std::int32_t fillColour,
                     std::int32_t backColour) {
    RequireDenominator(d);
    if (n > d) {
        PrintTextWidth(ToInt16(x + 10), ToInt16(y - 10), FormatWhole(n / d), 0, 10, BoldWeight);
        n %= d;
        x = CurrentX() - 10;
    }
    const double turn = static_cast<double>(n) / d * 360;
    if (n == 0) {
        fillColour = backColour;
    }
    const QString numerator = FormatWhole(n);
    const QString denominator = FormatWhole(d);
    const float centreX = x + 35 + NumbersPastRim(numerator, denominator);
    DrawCircle(-2, centreX, y, PieRadius, fillColour);
    if (n > 0) { // with none, the disc is all back colour
        DrawArc(centreX, y, PieRadius, backColour, static_cast<float>(turn) * RadiansPerDegree,
                SectorEnd, {.mode = -4});
    }
    DrawSpokes(centreX, y, d);
    PrintCentred(ToInt16(centreX), ToInt16(y - 12), numerator, 12, 8, BoldWeight, NoDecoration);
    PrintCentred(ToInt16(centreX), ToInt16(y + 2), denominator, 12, 8, BoldWeight, NoDecoration);
    DrawLine(SolidLine, centreX - 7, y, 0, 12, 1, 12, "BF");
}

} // namespace quorinth
