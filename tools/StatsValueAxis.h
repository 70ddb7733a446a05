#pragma once

// The statistics editor's value axes, worked exactly: a class's frequency density and an axis's
// step are fractions of the table's whole numbers, and each label is k × step, rounded a half away
// from zero at its places from the exact value, never from a sum of steps.

#include <QStringList>
#include <vector>

namespace quorinth {

// A fraction of whole numbers in lowest terms, its denominator above 0.
class ExactFraction {
public:
    // 0.
    ExactFraction() = default;

    // numerator / denominator of two whole numbers, as the table holds them (the value dialog
    // takes digits only, and the classes worked from them are whole). A number that is not whole
    // or lies beyond 2^62, and a denominator of 0, throw StatementFailed.
    static ExactFraction Of(double numerator, double denominator);

    double value() const;
    bool isZero() const { return numerator_ == 0; }

    friend bool operator<(const ExactFraction& a, const ExactFraction& b);

    __int128 numerator() const { return numerator_; }
    __int128 denominator() const { return denominator_; }

private:
    friend ExactFraction RoundedStep(const std::vector<ExactFraction>& values);
    static ExactFraction Reduced(__int128 numerator, __int128 denominator);

    __int128 numerator_ = 0;
    __int128 denominator_ = 1;
};

// The step of an axis whose top is the largest value rounded up to a multiple of ten, labelled in
// tenths: 37 gives a top of 40 and a step of 4, 40 keeps 40, 0 gives a step of 0. Where every
// value is below 1 (the densities of wide classes), the top is the power of ten at or above the
// largest: 0.086 gives a top of 0.1 and a step of 0.01.
ExactFraction RoundedStep(const std::vector<ExactFraction>& values);

// The labels k × step, k = 0 to 10, each the exact value rounded a half away from zero at its
// places, a negative one in brackets ("(-0.25)"); every list holds the eleven labels in one form,
// the lists in the order an axis prefers them. First in fixed notation, with as few places as
// write every label exactly, but at most two, or, for a step under 0.1, at most as many as give
// the step three significant figures: 0.9 / 4 reads "0.00", "0.23", "0.45", "0.68", ..., "2.25",
// and a step of 1/49999 reads "0.0000000", "0.0000200", ..., "0.0002000". Then in exponent form,
// with the same count of decimals before each exponent, from three figures (or as few as write
// every label exactly) down to one: "0.00E+00", "2.00E-05", ..., "2.00E-04", then "0.0E+00", ....
std::vector<QStringList> AxisLabelForms(const ExactFraction& step);

} // namespace quorinth
