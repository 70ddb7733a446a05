#pragma once

// How the quiz writes its numbers: the four answer choices of a question (the correct answer and
// three distractors 10, 25 and 50 per cent off it) and the texts of the values a question gives.
// These are the rules alone, without widgets; the quiz window draws the random numbers and puts the
// texts on its choices.

#include <QString>
#include <array>

namespace quorinth {

// How a question's four choices are written. All four take one form, the correct answer's, so
// that none can be told by its look: one unit (the one the correct answer's size calls for), one
// count of decimals, and exponent form in all four or in none. Where not said otherwise the count
// is two, three significant figures under 0.1 of the unit and fewer past thirteen whole figures,
// where a double holds no more; exponent form, with two decimals ("1.88E+24"), is that of a value
// below 0.0001 or from 10^15, so that a choice fits its button and shows no figure a double does
// not hold. A negative value is bracketed, "(-2.50)", unless said otherwise.
enum class AnswerKind {
    Integer,    // whole numbers, each the one at or below its value
    Decimal,    // "2.00", "1.80"
    NoneRound,  // in the listing form (" .375", "-2.5"), with the fewest decimals that write the
                // correct answer and each distractor it may have to seven significant figures
    Percentage, // as Decimal, then "%"
    Currency,   // "£", then as Decimal
    Length,     // cm, m from 100, km from 100000
    Area,       // cm², m² from 10000
    Volume,     // cm³
    Angle,      // degrees with the degree sign, "-" before a negative value
};

// How a value a question gives is written.
enum class ValueKind {
    Integer, // the whole number at or below the value
    Decimal, // two decimals, a whole number bare
    Length,  // always centimetres, "cm" after the number
    Angle,   // degrees with the degree sign
    Phase,   // as Angle
};

// The four answers of a question: 0 the correct one, then its distractors 1 to 3 at 10, 25 and
// 50 per cent. Bit k - 1 of signs (0 to 7) chooses whether distractor k lies above (1) or below
// (0) the correct answer.
constexpr int AnswerCount = 4;
using AnswerTexts = std::array<QString, AnswerCount>;

// The text of the correct answer, the true answer at the places its form takes, written from the
// double's own decimal: 254920112 reads 254920112.00, never a single's seven figures (254920110).
// A question that works its answer in single precision passes the decimal that single stands for
// itself (DecimalValue, 2.675 for 2.67499995…); a single is refused, so that none is re-read.
QString CorrectAnswerText(AnswerKind kind, double value);
QString CorrectAnswerText(AnswerKind kind, float value) = delete;

// The texts of the four answers in one form, the correct one by CorrectAnswerText. The distractors
// are worked from the same decimal as the correct answer, in double; one whose text repeats an
// earlier one moves on, away from the correct answer, by 5 per cent of the correct answer at a
// time (at most 100 steps) until its text is new. For a correct answer of 0 the distractors are 1,
// 2 and 3 whole units of the kind, signed as drawn.
AnswerTexts ChoiceTexts(AnswerKind kind, double correct, int signs);
AnswerTexts ChoiceTexts(AnswerKind kind, float correct, int signs) = delete;

// The text of a value a question gives. An Integer value is written as its whole part.
QString ValueText(ValueKind kind, float value);

// A random value for a question from its default (a positive number), drawn from the run's
// stream: from half the default up to one and a half times it, as the two-decimal text of its
// millionths gives it. Returns the value's text and leaves in value the number the text shows, so
// that the question computes with the value it shows.
QString RandomValue(ValueKind kind, float& value);

// A value a question gives: the number it computes with and the text that shows it.
struct GivenValue {
    float value = 0;
    QString text;
};

// The value drawn by RandomValue from its default; a draw that fails by design is skipped,
// leaving the value as the draw left it and no text.
GivenValue DrawGiven(ValueKind kind, float defaultValue);

} // namespace quorinth
