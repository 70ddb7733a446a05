#pragma once

// The working steps that the Fractions pages share: the operands and their common denominator,
// the conversion to it, the result fraction, its simplification and mixed form, and the fraction
// pie. Each draws on CurrentPicture in logical units at the stretch its window set.
//
// Numerators, denominators, common denominators, remainders and common factors are worked in
// exact 64-bit whole numbers: a product of two 16-bit values passes what a single holds exactly
// (2^24), and every fraction a page shows is its true value.
//
// A step stops at the statement that fails (a zero denominator, a number too large for 16 bits)
// with StatementFailed; what it drew so far stays and the calling page goes on with its next step.

#include "toolkit/PageText.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace quorinth {

// Texts, weights and current position for the pages of the window.
namespace fraction_text {

constexpr std::int16_t PlainWeight = 0;
constexpr std::int16_t BoldWeight = -1;

// PrintFraction with the weight taken by value; equals is true or false; a position that does not
// fit 16 bits throws NumberOverflow.
void Fraction(int x, int y, std::int16_t size, const QString& label, std::int32_t colour,
              bool equals, const QString& numerator, const QString& denominator,
              std::int16_t weight);

// The logical x where the last item drawn left the current position.
std::int16_t CurrentX();

} // namespace fraction_text

// FindCommonMultiple: what it hands back.
struct CommonMultiple {
    std::int64_t common = 0; // the lowest common multiple of the denominators
    QString d1Text;          // the denominators as printed
    QString d2Text;
};

// Prints n1 over d1, the sign and n2 over d2 from (200, 30) and finds the lowest common
// denominator of d1 and d2; a zero denominator fails the statement.
CommonMultiple FindCommonMultiple(std::int64_t n1, std::int64_t n2, std::int64_t d1,
                                  std::int64_t d2, const QString& sign);

// ToCommonDenominator: the numerators rewritten over the common denominator.
struct CommonFractions {
    std::int64_t n1 = 0;
    std::int64_t n2 = 0;
    std::int64_t common = 0;
};

// Rewrites both numerators over common and prints the two fractions at (200, 70) with their
// multipliers at (20, 70). A subtraction ("-") whose second fraction is the larger is refused: the
// user is told, "Calculation error." is printed and nothing comes back.
std::optional<CommonFractions> ToCommonDenominator(std::int64_t common, std::int64_t n1,
                                                   std::int64_t n2, std::int64_t d1,
                                                   std::int64_t d2, const QString& sign);

// Prints an equals sign and numerator over denominator at (200, 115).
void PrintFractionResult(std::int64_t numerator, std::int64_t denominator);

// Prints the fraction as a whole number at (200, 145), or as a mixed form at (350, 120) with its
// greatest common divisor and, when that changes the fraction, its final form at (200, 155).
void SimplifyFraction(std::int64_t numerator, std::int64_t denominator);

// numerator / denominator exactly, rounded once, a half away from zero, to the fifteen figures a
// double holds: a decimal answer written from it to fewer places is the exact quotient rounded
// to those places. A zero denominator fails the statement.
double ExactQuotient(std::int64_t numerator, std::int64_t denominator);

// Draws n / d as a pie of radius 20 about (x + 35, y): the fill colour from 0 to n / d of a turn,
// the background colour beyond, spokes every 360 / d degrees and n over d in the middle. An
// improper fraction puts its whole number first and moves the pie right of it, and numbers wider
// than the pie move it right until they start at its rim. The current position is left at the
// right end of the middle bar. n and d are exact whole numbers of any size the pages work out (a
// sum over a common denominator passes 16 bits); a zero d fails the statement.
void DrawFractionPie(float x, float y, std::int64_t n, std::int64_t d, std::int32_t fillColour,
                     std::int32_t backColour);

} // namespace quorinth
