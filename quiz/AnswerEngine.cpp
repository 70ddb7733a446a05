#include "quiz/AnswerEngine.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <algorithm>
#include <cmath>

namespace quorinth {

namespace {

constexpr std::array<double, AnswerCount> Offsets = {0, 0.1, 0.25, 0.5};
constexpr double MoveStep = 0.05;
constexpr int MostMoves = 100;

constexpr int TwoPlaces = 2;
constexpr double ThreeFiguresBelow = 0.1;
constexpr int ThreeFigures = 3;
constexpr double ExponentBelow = 0.0001;
constexpr double ExponentFrom = 1e15;
// The figures a double holds right, and those of the listing form of NoneRound.
constexpr int DoubleFigures = 15;
constexpr int ListingFigures = 7;

bool LiesAbove(int signs, int answer) {
    return (signs >> (answer - 1) & 1) != 0;
}

// The distractor k of a correct answer: off it by its fraction of it, or, for a correct answer of
// 0, by k whole units.
double Distractor(double correct, int answer, bool above) {
    const double offset = correct == 0 ? answer : Offsets[answer] * correct;
    return above ? correct + offset : correct - offset;
}

// The power of ten of a value's first figure: 2 for 123.4, -3 for 0.0012.
int FirstFigurePower(double magnitude) {
    return static_cast<int>(std::floor(std::log10(magnitude)));
}

// The listing form's decimals: those that write a value to seven significant figures, its
// trailing zeros dropped, and two at least: .46875 takes 5, 28/33 takes 7, 1.5 takes 2.
int ListingPlaces(double magnitude) {
    if (magnitude == 0) {
        return TwoPlaces;
    }
    const int most = std::max(ListingFigures - 1 - FirstFigurePower(magnitude), 0);
    return std::max(TwoPlaces, DecimalsShown(DecimalText(magnitude, 0, most)));
}

// Two decimals, three significant figures under 0.1, none past what a double holds.
int DecimalPlaces(double magnitude) {
    if (magnitude == 0) {
        return TwoPlaces;
    }
    const int power = FirstFigurePower(magnitude);
    if (magnitude < ThreeFiguresBelow) {
        const int places = ThreeFigures - 1 - power;
        if (ShownNumber(DecimalText(magnitude, 0, places)) < ThreeFiguresBelow) {
            return places;
        }
    }
    return std::clamp(DoubleFigures - 1 - power, 0, TwoPlaces);
}

// Below 0.0001, and from 10^15, where a whole number's distractors have more figures than a
// double holds.
bool InExponentForm(double magnitude) {
    return magnitude != 0 && (magnitude < ExponentBelow || magnitude >= ExponentFrom);
}

// A magnitude in exponent form with the decimals given, rounded a half away from zero from the
// decimal it stands for: "4.77E-06", "1.00E-05" for 0.0000099996, "1.88E+24".
QString ExponentForm(double magnitude, int places) {
    const int figures = places + 1;
    // Rounded to its figures and written out at their places: "0.00001000", "188000…000".
    const QString written = DecimalText(magnitude, 0, places - FirstFigurePower(magnitude));
    const qsizetype point = written.contains(u'.') ? written.indexOf(u'.') : written.size();
    QString digits = written;
    digits.remove(u'.');
    qsizetype first = 0;
    while (first < digits.size() - 1 && digits[first] == u'0') {
        ++first;
    }
    const int power = int(point - 1 - first);
    digits = digits.mid(first, figures).leftJustified(figures, u'0');
    const QString mantissa = places > 0 ? digits.left(1) + u'.' + digits.mid(1) : digits;
    return mantissa + QStringLiteral("E%1%2")
                          .arg(QChar(power < 0 ? u'-' : u'+'))
                          .arg(std::abs(power), 2, 10, QChar(u'0'));
}

const QString PoundSign = QStringLiteral("\u00A3");

// The listing form of a number: a blank or "-" before it, no 0 before its point (" .375", "-2.50").
QString ListingForm(QString number, bool negative) {
    if (number.startsWith(QStringLiteral("0."))) {
        number.remove(0, 1);
    }
    return (negative ? "-" : " ") + number;
}

// The one form of a question's four choices: the correct answer's unit, notation and decimals.
class ChoiceForm {
public:
    ChoiceForm(AnswerKind kind, double correct) : kind_(kind) {
        switch (kind) {
        case AnswerKind::Percentage:
            unit_ = {QStringLiteral("%")};
            break;
        case AnswerKind::Length:
            unit_ = LengthUnit(correct);
            break;
        case AnswerKind::Area:
            unit_ = AreaUnit(correct);
            break;
        case AnswerKind::Volume:
            unit_ = VolumeUnit(correct);
            break;
        case AnswerKind::Angle:
            unit_ = {DegreeSign};
            break;
        default:
            break;
        }
        const double magnitude = std::fabs(inUnit(correct));
        if (!std::isfinite(magnitude)) {
            word_ = FormatValueDouble(correct); // every choice is the word for it
            return;
        }
        exponent_ = InExponentForm(magnitude);
        places_ = exponent_                       ? TwoPlaces
                  : kind == AnswerKind::Integer   ? 0
                  : kind == AnswerKind::NoneRound ? ListingPlaces(magnitude)
                                                  : DecimalPlaces(magnitude);
    }

    QString text(double value) const {
        const double shown = inUnit(value);
        if (!word_.isEmpty()) {
            return word_;
        }
        if (!std::isfinite(shown)) {
            return FormatValueDouble(shown);
        }
        const QString number = exponent_ ? ExponentForm(std::fabs(shown), places_)
                                         : DecimalText(std::fabs(shown), places_, places_);
        const bool negative = shown < 0 && ShownNumber(number) != 0; // no "(-0.00)"
        if (kind_ == AnswerKind::NoneRound) {
            return ListingForm(number, negative);
        }
        const QString prefix = kind_ == AnswerKind::Currency ? PoundSign : QString();
        return prefix + signedNumber(number, negative) + unit_.name;
    }

private:
    // A negative value in brackets, an angle with "-" as the angles are written.
    QString signedNumber(const QString& number, bool negative) const {
        if (!negative) {
            return number;
        }
        return kind_ == AnswerKind::Angle ? "-" + number : "(-" + number + ")";
    }

    // A value in the form's unit: an Integer one as the whole number at or below it.
    double inUnit(double value) const {
        return (kind_ == AnswerKind::Integer ? std::floor(value) : value) / unit_.size;
    }

    AnswerKind kind_;
    MeasureUnit unit_;
    bool exponent_ = false;
    int places_ = 0;
    QString word_; // "undefined" or "too large" for an answer that does not exist or fit
};

} // namespace

QString CorrectAnswerText(AnswerKind kind, double value) {
    return ChoiceForm(kind, value).text(value);
}

AnswerTexts ChoiceTexts(AnswerKind kind, double correct, int signs) {
    const ChoiceForm form(kind, correct);
    AnswerTexts texts{form.text(correct)};
    for (int answer = 1; answer < AnswerCount; ++answer) {
        const auto earlier = texts.begin();
        const auto end = texts.begin() + answer;
        double value = Distractor(correct, answer, LiesAbove(signs, answer));
        const double step = (value < correct ? -MoveStep : MoveStep) * std::fabs(correct);
        QString text = form.text(value);
        for (int move = 0; move < MostMoves && step != 0 && std::find(earlier, end, text) != end;
             ++move) {
            value += step;
            text = form.text(value);
        }
        texts[answer] = text;
    }
    return texts;
}

QString ValueText(ValueKind kind, float value) {
    switch (kind) {
    case ValueKind::Integer:
        return FormatRounded(std::floor(value));
    case ValueKind::Decimal:
        return FormatRounded(value);
    case ValueKind::Length:
        return FormatValue(value, 0) + "cm";
    case ValueKind::Angle:
    case ValueKind::Phase:
        return FormatAngle(value);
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
