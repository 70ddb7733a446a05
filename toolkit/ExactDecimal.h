#pragma once

// Results worked exactly from the decimals a page's values stand for (the algebra pages, a
// circle's area, a difference of typed values). A double keeps about sixteen figures, so a sum of
// a large value and a small one loses the small one's figures, (10^15 - 2.675) - 10^15 giving
// -2.625, and a product of large values is off in its fifteenth figure; a page that writes its
// result to fifteen figures then shows a wrong one. An ExactDecimal keeps every figure of sums,
// differences and products of such decimals, and its value is rounded once, a half away from
// zero, to the fifteen figures a double holds right (a whole number below 2^52, which a double
// holds exactly, keeps every figure).

#include <cstdint>
#include <optional>

namespace quorinth {

class ExactDecimal {
public:
    // 0.
    ExactDecimal() = default;
    // A whole constant of a formula, the 8 of 8a; not explicit, so that 8 * a reads as written.
    ExactDecimal(std::int64_t whole);

    // The decimal a single stands for, what was typed (DecimalValue): 2.675, not 2.67499995….
    // A double is read by OfDecimal: cut to a single here it would lose its figures, so that is
    // refused.
    static ExactDecimal Of(float value);
    static ExactDecimal Of(double value) = delete;
    // The decimal a double was read from, its shortest text: 3.141593, 264.5.
    static ExactDecimal OfDecimal(double decimal);

    friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
    friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b);
    friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);
    ExactDecimal operator-() const;

    bool isZero() const;

    // The value rounded a half away from zero to fifteen significant figures, as a double (which
    // writes those figures back exactly); a value that is not finite stays so. A value of sixteen
    // whole figures below 2^52 is the double nearest it instead: a whole number exactly, with
    // every figure, any other written by the formatters in exponent form.
    double value() const;

    // The value times a factor no decimal holds (pi), worked in long double from the exact value
    // and rounded as value() rounds: 2 × pi × 123456790 × 1234567.9 gives 957656652128214.58 and
    // so 957656652128215 at fifteen figures, where the product in double reads 957656652128214.5.
    double times(long double factor) const;

    // dividend / divisor, rounded as value() rounds; not a number when the divisor is 0.
    static double Quotient(const ExactDecimal& dividend, const ExactDecimal& divisor);

private:
    static ExactDecimal Approximately(double value);
    // Takes the trailing zeros of the units into the exponent.
    void dropTrailingZeros();

    // The value is units × 10^exponent, units without trailing zeros (exponent 0 for 0) ...
    __int128 units_ = 0;
    int exponent_ = 0;
    // ... unless its figures pass 128 bits (a product of three values of fifteen figures) or it
    // is not finite: then it is worked in double, and written as a double is.
    std::optional<double> approximate_;
};

} // namespace quorinth
