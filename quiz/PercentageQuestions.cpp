#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <cmath>
#include <utility>

namespace quorinth {

namespace {

constexpr int MostDraws = 1000;

// An arc of a bracket from startDegrees anticlockwise to endDegrees.
void DrawBracket(float x, float y, float radius, float startDegrees, float endDegrees) {
    float aspect = 0;
    DrawCircle(0, x, y, radius, White, startDegrees * RadiansPerDegree,
               endDegrees * RadiansPerDegree, aspect);
}

// "(" and ")" as the arcs that enclose a power's base.
void DrawOpeningBracket(float x, float y, float radius) {
    DrawBracket(x, y, radius, 162, 198);
}

void DrawClosingBracket(float x, float y, float radius) {
    DrawBracket(x, y, radius, 342, 18);
}

} // namespace

void AssessmentMaths::PercentageOfQuestion() {
    questionTitle_ = ":   L1 as a Percentage of L2";
    float first = 0;
    float second = 0;
    QString firstText;
    QString secondText;
    for (int draw = 0; draw == 0 || (draw < MostDraws && first > second); ++draw) {
        first = 120;
        second = 88;
        RESUME_NEXT(firstText = RandomValue(ValueKind::Length, first));
        RESUME_NEXT(secondText = RandomValue(ValueKind::Length, second));
    }
    if (first > second) {
        std::swap(first, second);
        std::swap(firstText, secondText);
    }
    RESUME_NEXT(Draw3dLine(50, 13, 2));
    RESUME_NEXT(Draw3dLine(160, 13, 2));
    RESUME_NEXT(PrintGiven(100, 70, "length L1. = " + firstText, 14));
    RESUME_NEXT(PrintGiven(100, 90, "length L2. = " + secondText, 11));

    const float percentage = first / second * 100;
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Percentage, percentage, "Percentage"));

    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(20, 180, 8, "", White, False, "L1", "L2", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 180, " " + Times + " 100", White));
    Label1()->setText(
        "To find the difference between two lengths where L1 = " + firstText + " and L2 = " +
        secondText + ", one is expressed as a percentage of the other. Calculate this percentage.");

    BeginWorking();
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 30, 8, "Expressed as a fraction ", White, True, F(first),
                              F(second), bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 30, " " + Times + " 100", White));
    RESUME_NEXT(PrintPlain(10, 55, " = " + answerText, White));
}

void AssessmentMaths::PercentageChangeQuestion() {
    questionTitle_ = ":   Percentage Change.";
    GivenValue length = DrawGiven(ValueKind::Length, 250);
    GivenValue change = DrawGiven(ValueKind::Decimal, 10);
    RESUME_NEXT(Draw3dLine(40, 11, 2));
    RESUME_NEXT(Draw3dLine(150, 11, 2));
    RESUME_NEXT(PrintGiven(70, 55, "Original length = " + length.text, 10));
    RESUME_NEXT(PrintGiven(70, 75, "Percentage change = " + change.text + "%", 13));

    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(20, 180, 8, "", White, False, "Percentage change", "100", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 180, " " + Times + " Original length", White));
    Label1()->setText("An object has an original length of " + length.text +
                      ". Under tension the dimension increases by " + change.text +
                      "%. Calculate the new length.");

    BeginWorking();
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 30, 8, "As a fraction", White, True, change.text, "100", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 30, " " + Times + " " + F(length.value), White));
    const float increase = change.value / 100 * length.value;
    RESUME_NEXT(PrintPlain(RightOfLast(10), 30, " = " + D(increase), White));
    const float newLength = float(ShownNumber(DecimalText(increase + length.value, 2, 2)));
    RESUME_NEXT(PrintPlain(10, 70,
                           "= " + DecimalText(length.value, 2, 2) + " + " + D(increase) + " = " +
                               ShortText(newLength),
                           White));

    RESUME_NEXT(AnswerOptions(AnswerKind::Length, length.value + increase, "New length."));
}

void AssessmentMaths::CompoundInterestQuestion() {
    questionTitle_ = ":   Compound Interest.";
    constexpr float DefaultPrincipal = 1000;
    constexpr float DefaultRate = 5;
    constexpr float DefaultPeriod = 3;
    float principal = 0;
    float rate = 0;
    float period = 0;
    QString principalText;
    QString rateText;
    QString periodText;
    for (int draw = 0; draw < MostDraws && period <= 1; ++draw) {
        principal = DefaultPrincipal;
        rate = DefaultRate;
        period = DefaultPeriod;
        RESUME_NEXT(principalText = RandomValue(ValueKind::Decimal, principal));
        RESUME_NEXT(rateText = RandomValue(ValueKind::Decimal, rate));
        RESUME_NEXT(periodText = RandomValue(ValueKind::Integer, period));
    }
    if (period <= 1) {
        principal = DefaultPrincipal;
        rate = DefaultRate;
        period = DefaultPeriod;
        principalText = ValueText(ValueKind::Decimal, principal);
        rateText = ValueText(ValueKind::Decimal, rate);
        periodText = ValueText(ValueKind::Integer, period);
    }
    RESUME_NEXT(Draw3dLine(40, 6, 2));
    RESUME_NEXT(Draw3dLine(140, 6, 2));
    RESUME_NEXT(PrintGiven(50, 55, "Principal. = \u00A3" + principalText, 13));
    RESUME_NEXT(PrintGiven(50, 85, "Interest. = " + rateText + "%", 12));
    RESUME_NEXT(PrintGiven(50, 110, "Period = " + periodText + " years", 10));

    QString answerText;
    RESUME_NEXT(answerText =
                    AnswerOptions(AnswerKind::Currency,
                                  CheckedPower(double(rate) / 100 + 1, ToInt32(period)) * principal,
                                  "Final value"));

    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(15, 165, 8,
                              "Principal after n years =   Principal " + Times + "    1 + ", White,
                              False, "interest", "100", bold));
    RESUME_NEXT(DrawOpeningBracket(310, 170, 80));
    RESUME_NEXT(DrawClosingBracket(240, 170, 80));
    RESUME_NEXT(PrintPlain(325, 150, "n years", White));
    Label1()->setText("If \u00A3" + principalText + " is invested for " + periodText +
                      " years at an interest rate of " + rateText +
                      "%. What is the value of the principle plus interest at the end of this "
                      "period?");

    BeginWorking();
    // The brackets follow the measured width of the label that starts the line.
    const QString label = "After n years  =    " + principalText + " " + Times;
    std::int16_t labelWidth = 0;
    RESUME_NEXT(labelWidth = MeasureSubSup(label, 8, false));
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 30, 8, label + "  1 + ", White, False, rateText, "100", bold));
    float fractionEnd = 0;
    RESUME_NEXT(fractionEnd = float(CurrentSurface().currentX()));
    RESUME_NEXT(DrawOpeningBracket(labelWidth + 100, 40, 85));
    RESUME_NEXT(PrintPlain(ToInt16(fractionEnd + 10), 15, periodText, White));
    RESUME_NEXT(DrawClosingBracket(fractionEnd - 70, 40, 80));
    RESUME_NEXT(PrintPlain(10, 70, " = " + answerText, White));
}

void AssessmentMaths::ProportionalPartsQuestion() {
    questionTitle_ = ":   Proportional Parts Quantity Division.";
    std::array<float, 3> parts = {5, 8, 4};
    std::array<QString, 3> partTexts;
    GivenValue quantity = DrawGiven(ValueKind::Integer, 500);
    for (int part = 0; part < 3; ++part) {
        RESUME_NEXT(partTexts[part] = RandomValue(ValueKind::Integer, parts[part]));
    }
    const QString names[] = {"A", "B", "C"};
    constexpr std::int32_t colours[] = {12, 10, 13};
    RESUME_NEXT(PrintPlain(10, 25, "Quantity. = " + quantity.text, 11));
    for (int part = 0; part < 3; ++part) {
        RESUME_NEXT(PrintPlain(10, 45 + 20 * part,
                               names[part] + ". = " + partTexts[part] + " parts", colours[part]));
    }

    const float total = parts[0] + parts[1] + parts[2];
    std::array<float, 3> shares{};
    for (int part = 0; part < 3; ++part) {
        shares[part] = quantity.value / total * parts[part];
    }
    RESUME_NEXT(AnswerOptions(AnswerKind::Decimal, shares[2], "Amount given to C"));

    // The bars stand on y 160, 200 units high together.
    const float scale = 200 / (shares[0] + shares[1] + shares[2]);
    for (int part = 0; part < 3; ++part) {
        const float left = 145 + 55 * part;
        RESUME_NEXT(DrawLine(0, left, 160, True, left + 50, 160 - shares[part] * scale,
                             colours[part], "BF"));
        RESUME_NEXT(PrintPlain(150 + 55 * part, 145, partTexts[part] + " parts", 0));
    }

    constexpr int ruleGaps[] = {10, 8, 10};
    int x = 10;
    for (int part = 0; part < 3; ++part) {
        std::int16_t bold = 0;
        RESUME_NEXT(PrintFraction(ToInt16(x), 185, 8, names[part], White, True, "Quantity",
                                  "Total parts", bold));
        RESUME_NEXT(
            PrintPlain(RightOfLast(ruleGaps[part]), 185, " " + Times + " " + names[part], White));
        RESUME_NEXT(x = RightOfLast(10));
    }
    Label1()->setText("A quantity is shared out in the following ratio. A = " + partTexts[0] +
                      " : B = " + partTexts[1] + " : C = " + partTexts[2] +
                      ". How much does C recieve.");

    BeginWorking();
    const QString workingLabels[] = {"a.)", "b.)", "c.)"};
    for (int part = 0; part < 3; ++part) {
        const std::int16_t y = std::int16_t(30 + 30 * part);
        std::int16_t bold = 0;
        RESUME_NEXT(PrintFraction(10, y, 8, workingLabels[part], White, False, F(quantity.value),
                                  D(total), bold));
        RESUME_NEXT(PrintPlain(RightOfLast(10), y,
                               " " + Times + " " + partTexts[part] + " = " + D(shares[part]),
                               White));
    }
    RESUME_NEXT(PrintPlain(10, 120,
                           "Quantity = " + D(shares[0]) + " + " + D(shares[1]) + " + " +
                               D(shares[2]) + " = " + quantity.text,
                           White));
}

} // namespace quorinth
