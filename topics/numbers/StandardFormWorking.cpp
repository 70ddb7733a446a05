#include "topics/numbers/StandardFormWorking.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace quorinth {
namespace {

// The working is done in long double, so that a line worked from fifteen figures of the line
// before still holds in its fifteenth.
using Precise = long double;

// The figures a double holds right: no value of the working is written with more.
constexpr int MostFigures = 15;
// Exponent form below this, as FormatValue writes a small value, and from the other bound, where
// the whole part alone has more figures than are written.
constexpr Precise ExponentFormBelow = 0.0001L;
constexpr Precise ExponentFormFrom = 1e15L;
// The figures of a small value in exponent form before any are added: a single's.
constexpr int SmallValueFigures = 7;

// The decimals a written number shows: "0.00463" has 5, "1.5E-05" 1 (of its mantissa).
int ShownDecimals(const QString& text) {
    const qsizetype end = text.contains(u'E') ? text.indexOf(u'E') : text.size();
    const qsizetype point = text.indexOf(u'.');
    return point < 0 || point > end ? 0 : int(end - point - 1);
}

// The number a written value stands for: "(-0.125)" is -0.125.
Precise ReadWritten(const QString& text) {
    const bool negative = text.startsWith(u'(');
    const QByteArray digits = (negative ? text.mid(2, text.size() - 3) : text).toLatin1();
    const Precise magnitude = std::strtold(digits.constData(), nullptr);
    return negative ? -magnitude : magnitude;
}

// A magnitude in exponent form with the given figures and no trailing zeros: "4.6296296E-03".
QString ExponentForm(Precise magnitude, int figures) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*LE", std::clamp(figures, 1, MostFigures) - 1,
                  magnitude);
    const QString text = QString::fromLatin1(buffer);
    const qsizetype exponent = text.indexOf(u'E');
    QString mantissa = text.left(exponent);
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0')) {
            mantissa.chop(1);
        }
        if (mantissa.endsWith(u'.')) {
            mantissa.chop(1);
        }
    }
    return mantissa + text.mid(exponent);
}

// Whether a magnitude is a whole number a double holds with every figure: written whole, as
// FormatValueDouble writes one, 7777 to the power 4 reads 3658039542829441 and not its fifteen
// figures 3.65803954282944E+15.
bool IsWholeWithEveryFigure(Precise magnitude) {
    return magnitude < Precise(WholeFiguresBelow) && magnitude == std::floor(magnitude);
}

// A magnitude to the given decimals, rounded a half away from zero from its own value and not
// from the double nearest it: a product of 22084645551528.7498 is held by a double as …528.75,
// which would read …528.8 at one decimal. Printed with every decimal of its binary value first
// (enough for a long double's from 0.0001 up), the figure after the last kept decides.
QString FixedDecimals(Precise magnitude, int decimals, bool keepZeros) {
    constexpr int EveryBinaryDecimal = 130;
    char exact[256];
    std::snprintf(exact, sizeof exact, "%.*Lf", decimals + EveryBinaryDecimal, magnitude);
    char* decider = std::strchr(exact, '.') + decimals + 1;
    const bool roundsUp = *decider >= '5';
    *decider = '\0';
    const Precise kept = std::strtold(exact, nullptr);
    const Precise rounded = roundsUp ? kept + std::pow(Precise(10), -decimals) : kept;
    return DecimalText(double(rounded), keepZeros ? decimals : 0, decimals);
}

// A value as FormatValueDouble writes it, with extra more figures, up to fifteen: 6 to the power
// -3 reads 0.00463, with six more 0.00462962963. A negative value is bracketed.
QString Written(Precise value, int extra) {
    const Precise magnitude = std::fabs(value);
    if (magnitude == 0) {
        return FormatValueDouble(0);
    }
    QString text;
    if (magnitude >= ExponentFormFrom && IsWholeWithEveryFigure(magnitude)) {
        text = FormatValueDouble(double(magnitude));
    } else if (magnitude < ExponentFormBelow || magnitude >= ExponentFormFrom) {
        text = ExponentForm(magnitude, magnitude < ExponentFormBelow ? SmallValueFigures + extra
                                                                     : MostFigures);
    } else {
        const int mostDecimals = MostFigures - 1 - int(std::floor(std::log10(magnitude)));
        const int decimals = ShownDecimals(FormatValueDouble(double(magnitude))) + extra;
        text = FixedDecimals(magnitude, std::clamp(decimals, 0, std::max(mostDecimals, 0)),
                             extra == 0);
    }
    return value < 0 ? "(-" + text + ")" : text;
}

// The fewest extra figures for which holds is true; the most there are where none is.
int FiguresThatHold(const std::function<bool(int extra)>& holds) {
    for (int extra = 0; extra < MostFigures; ++extra) {
        if (holds(extra)) {
            return extra;
        }
    }
    return MostFigures;
}

using Combine = Precise (*)(Precise first, Precise second);

Precise Times(Precise first, Precise second) {
    return first * second;
}

Precise Divided(Precise first, Precise second) {
    return first / second;
}

// Whether first and second, written with extra figures, combine to target as the line after
// writes it (with targetExtra figures more than FormatValueDouble).
bool Gives(Precise first, Precise second, int extra, Combine combine, const QString& target,
           int targetExtra) {
    return Written(combine(ReadWritten(Written(first, extra)), ReadWritten(Written(second, extra))),
                   targetExtra) == target;
}

} // namespace

StandardFormWorking WorkStandardForm(const std::array<double, 4>& bases,
                                     const std::array<int, 4>& indices) {
    StandardFormWorking working;
    std::array<Precise, 4> powers{};
    for (std::size_t number = 0; number < powers.size(); ++number) {
        if (bases[number] == 0 && indices[number] < 0) {
            working.result = UndefinedResult; // 0 to a negative power
            return working;
        }
        powers[number] = std::pow(Precise(bases[number]), indices[number]);
    }
    if (powers[2] == 0 || powers[3] == 0) {
        working.result = UndefinedResult; // a divisor of 0
        return working;
    }
    const Precise product = Times(powers[0], powers[1]);
    const Precise quotient = Divided(powers[2], powers[3]);
    const QString result = Written(Divided(product, quotient), 0);

    // The product and the quotient with the figures the result needs, and the four powers, alike,
    // with the figures those need ...
    const int middle = FiguresThatHold(
        [&](int extra) { return Gives(product, quotient, extra, Divided, result, 0); });
    const int first = FiguresThatHold([&](int extra) {
        return Gives(powers[0], powers[1], extra, Times, Written(product, middle), middle) &&
               Gives(powers[2], powers[3], extra, Divided, Written(quotient, middle), middle);
    });
    // ... each line then written from the one before as written, which changes nothing where
    // the figures suffice and keeps the line true in its last figure where even fifteen do not.
    std::array<Precise, 4> shown{};
    for (std::size_t number = 0; number < powers.size(); ++number) {
        working.powers[number] = Written(powers[number], first);
        shown[number] = ReadWritten(working.powers[number]);
    }
    working.product = Written(Times(shown[0], shown[1]), middle);
    working.quotient = Written(Divided(shown[2], shown[3]), middle);
    working.result =
        Written(Divided(ReadWritten(working.product), ReadWritten(working.quotient)), 0);
    return working;
}

} // namespace quorinth
