#pragma once

// Stacked fractions and root signs after a label, set on CurrentPicture from a logical point.
//
// Common arguments: (x, y) the logical point, y the top of the label's text line; size the
// point-size request of the text routines; label a text followed by " = " when equals is non-zero;
// colour a colour number. bold is in-out: on entry non-zero prints every text of the formula in
// bold; on return it holds what each routine says. Every text goes through the text routines, so
// it is stripped of its outer blanks.
//
// The fractions stack the numerator over a bar over the denominator, the narrower of the two
// indented by half the difference of their widths (rounded, a half to the even neighbour).
//
// Errors: a failing text, line or draw-string call ends the routine at that step with its error
// (NumberOverflow for a 16-bit overflow, StatementFailed for a sub( or sup( marker without ")" in
// a label); what was drawn before stays and the caller skips the statement.

#include <QPoint>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace quorinth {

// The label by PrintSubSup, then the fraction f units further right, f = size − EnlargeLevel / 2
// (rounded); its bar lies at y + f − 1, or, in a size below 10, whose denominator's figures start
// nearer the top of their line, or where it would touch them (the largest scales), as much higher
// as it must to run clear above them. The numerator stands 2f picture units above the denominator,
// or higher where its ink would reach down to the bar (a small fraction at a large scale), so that
// the bar runs clear below it. Hands back in bold, and leaves as the current x, the end of the
// formula: x + label width + f + the wider of numerator and denominator.
void PrintFraction(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                   std::int32_t colour, std::int16_t equals, const QString& numerator,
                   const QString& denominator, std::int16_t& bold);

// How far PrintFraction with these arguments reaches right of its x: the label's width, the gap f
// and the wider of numerator and denominator. Prints nothing; leaves the font of the fraction set.
std::int16_t MeasureFraction(std::int16_t size, const QString& label, std::int16_t equals,
                             const QString& numerator, const QString& denominator, bool bold);

// Where PrintFraction with these arguments from (x, y) prints its numerator and its denominator:
// the top-left corner of each, in logical units, as the text routines are handed them.
struct FractionPlaces {
    QPoint numerator;
    QPoint denominator;
};

// Prints nothing; leaves the font of the fraction set.
FractionPlaces PlacesInFraction(std::int16_t x, std::int16_t y, std::int16_t size,
                                const QString& label, std::int16_t equals, const QString& numerator,
                                const QString& denominator, bool bold);

// Where PrintFraction with these arguments from x starts its numerator: past the label and the
// gap f, indented where the denominator is wider. Prints nothing; leaves the font of the fraction
// set.
std::int16_t NumeratorStart(std::int16_t x, std::int16_t size, const QString& label,
                            std::int16_t equals, const QString& numerator,
                            const QString& denominator, bool bold);

// PrintFraction as windows call it: whole-number position and size, the equals sign and the
// weight as flags, and the x of the formula's end returned. A position that does not fit 16 bits
// throws NumberOverflow before anything is printed.
std::int16_t PrintFractionAt(int x, int y, int size, const QString& label, std::int32_t colour,
                             bool equals, const QString& numerator, const QString& denominator,
                             bool bold);

// The label by PrintSubSup, then the radicand 2 × size units further right under a root sign
// whose top line runs size units past the radicand's end; after a label that ends in "×", the
// sign and the radicand stand further right where the sign would stand less than a blank of the
// label's font after it. bold is left as it was.
void PrintSquareRoot(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                     std::int32_t colour, std::int16_t equals, const QString& radicand,
                     std::int16_t& bold);

// How much further right than x PrintSquareRoot with these arguments must stand for its sign's
// rising stroke to keep 1.5 units clear of letters on its left whose ink is given in logical
// units (a root's index printed before it, as InkOfPart measures it): none where the stroke
// passes clear of them, above or below them. Prints nothing.
std::int16_t SquareRootShiftClearOf(const QRectF& ink, std::int16_t x, std::int16_t y,
                                    std::int16_t size, const QString& label, std::int16_t equals,
                                    bool bold);

// How far PrintSquareRoot with these arguments reaches right of its x: the label's width, the
// 2 × size units before the radicand (more after a "×") and the radicand's width. Prints nothing.
std::int16_t MeasureSquareRoot(std::int16_t size, const QString& label, std::int16_t equals,
                               const QString& radicand, bool bold);

// The label, then, one text height h further right, the fraction under a root sign 1.8 × h high
// whose top line runs 5 units past the fraction. Hands back the label's width in bold. Both root
// fractions keep their sign clear of the letters it encloses, measured as the face draws them:
// the fraction stands further right where the rising stroke would meet its first letter (a
// bracket), and the sign rises higher where its top line would run through the letters' tops.
void PrintRootFraction(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                       std::int32_t colour, std::int16_t equals, const QString& numerator,
                       const QString& denominator, std::int16_t& bold);

// Where PrintRootFraction with these arguments from (x, y) prints its numerator and its
// denominator, as PlacesInFraction gives them for a fraction. Prints nothing.
FractionPlaces PlacesInRootFraction(std::int16_t x, std::int16_t y, std::int16_t size,
                                    const QString& label, std::int16_t equals,
                                    const QString& numerator, const QString& denominator,
                                    bool bold);

// PrintRootFraction with a root sign of fixed height 18 that encloses the denominator and whose
// top line is just as wide as the fraction; for a text height under 14 the sign rises less, so
// that its top line runs 1 below the bar and never through the numerator, and where its top line
// would run through the denominator's letters (large sizes) more, up to 1 below the bar. Hands
// back the label's width in bold.
void PrintRootFractionFixed(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                            std::int32_t colour, std::int16_t equals, const QString& numerator,
                            const QString& denominator, std::int16_t& bold);

} // namespace quorinth
