#pragma once

// How the quiz writes its numbers: the four answer choices of a question (the correct answer and
// three distractors 10, 25 and 50 per cent off it) and the texts of the values a question gives.
// These are the rules alone, without widgets; the quiz window draws the random numbers and puts the
// texts on its choices.

#include <QString>
#include <array>

namespace quorinth {

// How a question's four choices are written.
enum class AnswerKind {
    Integer,    // the whole number at or below the value
    Decimal,    // two decimals, a whole number bare
    NoneRound,  // the listing text of the single: up to seven significant digits, " .375"
    Percentage, // as Decimal, then "%"
    Currency,   // "£", then as Decimal
    Length,     // cm, m from 100, km from 100000
    Area,       // cm², m² from 10000
    Volume,     // cm³
    Angle,      // degrees with the degree sign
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

// The text of one answer value of that kind.
QString AnswerText(AnswerKind kind, float value);

// The text of a correct answer worked in double, written from the double's own decimal so that
// the choice is the true answer at its places, where a single would lose figures (2463873168.47
// is 2463873280 in one) or cross a half. A value that a single holds exactly is written as that
// single's decimal, the value a question shows.
QString CorrectAnswerText(AnswerKind kind, double value);

// The texts of the four answers, the correct one by CorrectAnswerText, each one different from
// those before it: a distractor, worked from the correct answer as a single, whose text repeats an
// earlier one moves on, away from the correct answer, by 5 per cent of the correct answer at a time
// (at most 100 steps) until its text is new. For a correct answer of 0 the distractors are 1, 2
// and 3 whole units of the kind, signed as drawn.
AnswerTexts ChoiceTexts(AnswerKind kind, double correct, int signs);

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
