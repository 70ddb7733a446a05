#include "quiz/AnswerEngine.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorinth {

namespace {

constexpr std::array<double, AnswerCount> Offsets = {0, 0.1, 0.25, 0.5};
constexpr double MoveStep = 0.05;
constexpr int MostMoves = 100;

QString Rounded(float value) {
    return FormatDecimal(value, True);
}

bool LiesAbove(int signs, int answer) {
    return (signs >> (answer - 1) & 1) != 0;
}

// The distractors as drawn: off the correct answer by their fraction of it, or, for a correct
// answer of 0, by 1, 2 and 3 whole units.
std::array<float, AnswerCount> AnswerValues(float correct, int signs) {
    std::array<float, AnswerCount> values{correct};
    for (int answer = 1; answer < AnswerCount; ++answer) {
        const double offset = correct == 0 ? answer : Offsets[answer] * correct;
        values[answer] = float(LiesAbove(signs, answer) ? correct + offset : correct - offset);
    }
    return values;
}

} // namespace

QString AnswerText(AnswerKind kind, float value) {
    switch (kind) {
    case AnswerKind::Integer:
        return Rounded(std::floor(value));
    case AnswerKind::Decimal:
        return Rounded(value);
    case AnswerKind::NoneRound:
        return ListingText(value);
    case AnswerKind::Percentage:
        return Rounded(value) + "%";
    case AnswerKind::Currency:
        return QStringLiteral("\u00A3") + Rounded(value);
    case AnswerKind::Length:
        return FormatLength(value);
    case AnswerKind::Area:
        return FormatArea(value);
    case AnswerKind::Volume:
        return FormatVolume(value);
    case AnswerKind::Angle:
        return FormatAngle(value);
    }
    return {};
}

QString CorrectAnswerText(AnswerKind kind, double value) {
    if (std::fabs(value) <= std::numeric_limits<float>::max() && double(float(value)) == value) {
        return AnswerText(kind, float(value));
    }
    switch (kind) {
    case AnswerKind::Integer:
        return FormatValueDouble(std::floor(value));
    case AnswerKind::Decimal:
        return FormatValueDouble(value);
    case AnswerKind::NoneRound:
        // The seven significant figures of the listing text, rounded from the double.
        return ListingText(ToSingle(QString::number(value, 'g', 7).toDouble()));
    case AnswerKind::Percentage:
        return FormatValueDouble(value) + "%";
    case AnswerKind::Currency:
        return QStringLiteral("\u00A3") + FormatValueDouble(value);
    case AnswerKind::Length:
        return FormatLengthDouble(value);
    case AnswerKind::Area:
        return FormatAreaDouble(value);
    case AnswerKind::Volume:
        return FormatVolumeDouble(value);
    case AnswerKind::Angle:
        return FormatAngleDouble(value);
    }
    return {};
}

AnswerTexts ChoiceTexts(AnswerKind kind, double correctValue, int signs) {
    const float correct = ToSingle(correctValue);
    std::array<float, AnswerCount> values = AnswerValues(correct, signs);
    AnswerTexts texts{CorrectAnswerText(kind, correctValue)};
    for (int answer = 1; answer < AnswerCount; ++answer) {
        const auto earlier = texts.begin();
        const auto end = texts.begin() + answer;
        const double step =
            (values[answer] < correct ? -MoveStep : MoveStep) * std::fabs(double(correct));
        QString text = AnswerText(kind, values[answer]);
        for (int move = 0; move < MostMoves && step != 0 && std::find(earlier, end, text) != end;
             ++move) {
            values[answer] = float(values[answer] + step);
            text = AnswerText(kind, values[answer]);
        }
        texts[answer] = text;
    }
    return texts;
}

QString ValueText(ValueKind kind, float value) {
    switch (kind) {
    case ValueKind::Integer:
        return AnswerText(AnswerKind::Integer, value);
    case ValueKind::Decimal:
        return AnswerText(AnswerKind::Decimal, value);
    case ValueKind::Length:
        return FormatValue(value, 0) + "cm";
    case ValueKind::Angle:
    case ValueKind::Phase:
        return AnswerText(AnswerKind::Angle, value);
    }
    return {};
}

QString RandomValue(ValueKind kind, float& value) {
    constexpr double Millionths = 1000000;
    const double millionths = value * Millionths;
    const float lowest = ToSingle(millionths - millionths / 2);
    const float highest = ToSingle(millionths + millionths / 2);
    Randomize();
    const float drawn = lowest + RandomFraction() * (highest - lowest + 1);
    value = ToSingle(ShownNumber(FormatValue(drawn, 0)) / Millionths);
    const QString text = ValueText(kind, value);
    value = ToSingle(ShownNumber(text));
    return text;
}

GivenValue DrawGiven(ValueKind kind, float defaultValue) {
    GivenValue given{defaultValue, {}};
    SkipFailure([&] { given.text = RandomValue(kind, given.value); });
    return given;
}

} // namespace quorinth
