#include "tools/StatsValueAxis.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"

#include <cmath>
#include <utility>

namespace quorinth {

namespace {

using Whole = __int128;

// The largest magnitude a fraction's parts are read up to: products of two stay inside 128 bits.
constexpr double LargestPart = 4611686018427387904.0; // 2^62

// The fewest decimals before an exponent tried first, and the most.
constexpr int MostExponentDecimals = 2;

Whole PowerOfTen(int exponent) {
    Whole power = 1;
    for (int step = 0; step < exponent; ++step) {
        power *= 10;
    }
    return power;
}

Whole Magnitude(Whole value) {
    return value < 0 ? -value : value;
}

Whole WholePart(double number) {
    if (!std::isfinite(number) || std::abs(number) > LargestPart) {
        throw NumberOverflow();
    }
    if (number != std::trunc(number)) {
        throw StatementFailed("Invalid procedure call or argument");
    }
    return static_cast<Whole>(static_cast<std::int64_t>(number));
}

// numerator / denominator × 10^shift rounded a half away from zero, and whether that lost nothing.
struct Scaled {
    Whole units;
    bool exact;
};

Scaled ScaledUnits(Whole numerator, Whole denominator, int shift) {
    if (shift >= 0) {
        numerator *= PowerOfTen(shift);
    } else {
        denominator *= PowerOfTen(-shift);
    }
    const Whole magnitude = (2 * Magnitude(numerator) + denominator) / (2 * denominator);
    return {numerator < 0 ? -magnitude : magnitude, numerator % denominator == 0};
}

// The power of ten of the first significant figure of numerator / denominator, which is not 0.
int DecimalExponent(Whole numerator, Whole denominator) {
    numerator = Magnitude(numerator);
    int exponent = 0;
    if (numerator >= denominator) {
        while (numerator / PowerOfTen(exponent + 1) >= denominator) {
            ++exponent;
        }
    } else {
        while (numerator * PowerOfTen(-exponent) < denominator) {
            --exponent;
        }
    }
    return exponent;
}

// Units of the last place written with that many decimals; a negative value in brackets.
QString UnitsText(Whole units, int decimals) {
    QString digits;
    for (Whole rest = Magnitude(units); rest != 0; rest /= 10) {
        digits.prepend(QChar(u'0' + int(rest % 10)));
    }
    digits = digits.rightJustified(decimals + 1, u'0');
    if (decimals > 0) {
        digits.insert(digits.size() - decimals, u'.');
    }
    return units < 0 ? "(-" + digits + ")" : digits;
}

// A label in fixed notation, and whether it is exact at these places.
std::pair<QString, bool> FixedLabel(Whole numerator, Whole denominator, int places) {
    const Scaled scaled = ScaledUnits(numerator, denominator, places);
    return {UnitsText(scaled.units, places), scaled.exact};
}

// A label in exponent form, one figure before the point, and whether it is exact so.
std::pair<QString, bool> ExponentLabel(Whole numerator, Whole denominator, int decimals) {
    int exponent = numerator == 0 ? 0 : DecimalExponent(numerator, denominator);
    Scaled scaled = ScaledUnits(numerator, denominator, decimals - exponent);
    if (Magnitude(scaled.units) == PowerOfTen(decimals + 1)) { // rounded up to the next power
        scaled.units /= 10;
        ++exponent;
    }
    const QString mantissa = UnitsText(Magnitude(scaled.units), decimals);
    const QString text = mantissa + QStringLiteral("E%1%2")
                                        .arg(QChar(exponent < 0 ? u'-' : u'+'))
                                        .arg(std::abs(exponent), 2, 10, QChar(u'0'));
    return {scaled.units < 0 ? "(-" + text + ")" : text, scaled.exact};
}

using LabelWriter = std::pair<QString, bool> (*)(Whole numerator, Whole denominator, int places);

// The eleven labels at these places, and whether every one of them is exact.
std::pair<QStringList, bool> Labels(const ExactFraction& step, LabelWriter write, int places) {
    QStringList texts;
    bool exact = true;
    for (int k = 0; k <= 10; ++k) {
        const auto [text, exactHere] = write(k * step.numerator(), step.denominator(), places);
        texts << text;
        exact = exact && exactHere;
    }
    return {texts, exact};
}

// The fewest places up to most at which the labels are exact; most where none is.
int FewestExactPlaces(const ExactFraction& step, LabelWriter write, int most) {
    for (int places = 0; places < most; ++places) {
        if (Labels(step, write, places).second) {
            return places;
        }
    }
    return most;
}

// The most places a label in fixed notation takes: two, or for a step under 0.1, as many as give
// the step three significant figures.
int MostFixedPlaces(const ExactFraction& step) {
    if (step.isZero() || 10 * Magnitude(step.numerator()) >= step.denominator()) {
        return 2;
    }
    return 2 - DecimalExponent(step.numerator(), step.denominator());
}

} // namespace

ExactFraction ExactFraction::Of(double numerator, double denominator) {
    return Reduced(WholePart(numerator), WholePart(denominator));
}

ExactFraction ExactFraction::Reduced(Whole top, Whole bottom) {
    if (bottom == 0) {
        throw StatementFailed("Division by zero");
    }
    if (bottom < 0) {
        top = -top;
        bottom = -bottom;
    }
    const Whole divisor = WideGreatestCommonDivisor(top, bottom);
    ExactFraction fraction;
    fraction.numerator_ = top / divisor;
    fraction.denominator_ = bottom / divisor;
    return fraction;
}

double ExactFraction::value() const {
    return double(numerator_) / double(denominator_);
}

bool operator<(const ExactFraction& a, const ExactFraction& b) {
    return a.numerator_ * b.denominator_ < b.numerator_ * a.denominator_;
}

ExactFraction RoundedStep(const std::vector<ExactFraction>& values) {
    ExactFraction largest;
    for (const ExactFraction& value : values) {
        largest = largest < value ? value : largest;
    }
    const Whole numerator = largest.numerator();
    const Whole denominator = largest.denominator();
    if (numerator == 0) {
        return largest;
    }
    if (numerator >= denominator) {
        const Whole tenth = 10 * denominator; // the top's tenth, rounded up to a whole number
        return ExactFraction::Reduced((numerator + tenth - 1) / tenth, 1);
    }
    return ExactFraction::Reduced(1, PowerOfTen(-DecimalExponent(numerator, denominator)));
}

std::vector<QStringList> AxisLabelForms(const ExactFraction& step) {
    std::vector<QStringList> forms;
    const int fixedPlaces = FewestExactPlaces(step, FixedLabel, MostFixedPlaces(step));
    forms.push_back(Labels(step, FixedLabel, fixedPlaces).first);
    for (int decimals = FewestExactPlaces(step, ExponentLabel, MostExponentDecimals); decimals >= 0;
         --decimals) {
        forms.push_back(Labels(step, ExponentLabel, decimals).first);
    }
    return forms;
}

} // namespace quorinth
