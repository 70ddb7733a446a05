/*
 * Builds four percentage and ratio questions: a length as a percentage of another, a length after
 * a percentage increase, compound interest and a quantity shared in proportional parts. Each
 * method draws its given values, with bounded redraws where the values must be in some order, and
 * prints them. It then gets the answer text from AnswerOptions, prints the general formula and
 * sets Label1's question. After BeginWorking it prints the working with the drawn values. The
 * helpers above AssessmentMaths draw the curved brackets and place them around the
 * compound-interest sum.
 */
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quorinth {

namespace {

// Caps every redraw loop below, so values that keep failing their condition end the loop instead
// of drawing forever.
constexpr int MostDraws = 1000;

// An arc of a bracket from startDegrees anticlockwise to endDegrees.
void DrawBracket(float x, float y, float radius, float startDegrees, float endDegrees) {
    float aspect = 0;
    DrawCircle(0, x, y, radius, White, startDegrees * RadiansPerDegree,
               endDegrees * RadiansPerDegree, aspect);
}

// "(" and ")" as the arcs that enclose a power's base, placed by the x of their outer point: an
// arc of 36 degrees of a circle of that radius.
void DrawOpeningBracket(float leftmost, float y, float radius) {
    // The centre stands one radius right of leftmost, so the arc's outer point at 180 degrees lies
    // on leftmost; 162 to 198 is the 36 degrees centred on that point.
    DrawBracket(leftmost + radius, y, radius, 162, 198);
}

void DrawClosingBracket(float rightmost, float y, float radius) {
    // The arc wraps through 0 from 342 to 18 degrees, centred on its rightmost point; with radius
    // 80 and rightmost 300 the centre is at 220.
    DrawBracket(rightmost - radius, y, radius, 342, 18);
}

// Where the compound-interest formula's brackets and power stand: the row of the brackets' middle,
// their radii and the row of the power.
struct BracketPlaces {
    float bracketY;
    float openingRadius;
    float closingRadius;
    int powerY;
};

// The blanks between a lead ending in "×" and the bracketed sum after it: room for the opening
// bracket with a blank on either side.
const QString BracketRoom = QStringLiteral("    ");

// lead, then "(1 + numerator/denominator)" raised to the power: the opening bracket in the blanks
// between the lead and "1 + ", as measured in the text's own font, and never less than a blank
// after the lead's "×", and the closing one just after the fraction's end, so that the brackets
// enclose the sum whatever the lead's width.
void PrintBracketedPower(int x, int y, const QString& lead, const QString& numerator,
                         const QString& denominator, const QString& power,
                         const BracketPlaces& places) {
    // Shared by both brackets: the opening one starts this far left of its ends and the closing
    // one reaches this far right of them.
    constexpr float BracketDepth = 4; // how far an arc of 36 degrees bulges out of its ends
    // The gap between a bracket's ends and the text beside it.
    constexpr float Clearance = 3;
    float opening = 0;
    // Centres the bracket's width in the gap between the lead and "1": with leadEnd 100, sumStart
    // 120 and depth 4, opening is 108, so the arc spans 108 to 112 around 110.
    RESUME_NEXT({
        const float leadEnd = float(x + MeasureSubSup(lead, 8, false));
        const float sumStart = float(x + MeasureSubSup(lead + BracketRoom + "1", 8, false) -
                                     MeasureSubSup("1", 8, false));
        opening = std::max((leadEnd + sumStart - BracketDepth) / 2,
                           float(BlankAfterText(x, lead, 8, false)));
    });
    std::int16_t bold = 0;
    // The whole line, lead, blanks, "1 + " and the fraction, is printed in one call, so the blanks
    // measured above are the ones actually printed.
    RESUME_NEXT(PrintFraction(ToInt16(x), ToInt16(y), 8, lead + BracketRoom + "1 + ", White, False,
                              numerator, denominator, bold));
    float fractionEnd = 0;
    // Must be read straight after PrintFraction, while the surface's current point still stands at
    // the fraction's end.
    RESUME_NEXT(fractionEnd = float(CurrentSurface().currentX()));
    RESUME_NEXT(DrawOpeningBracket(opening, places.bracketY, places.openingRadius));
    // The closing arc's outer point, so its ends sit Clearance past the fraction.
    const float closingEnd = fractionEnd + Clearance + BracketDepth;
    RESUME_NEXT(DrawClosingBracket(closingEnd, places.bracketY, places.closingRadius));
    // The power is printed Clearance past the closing bracket's outer point, at its own row
    // places.powerY.
    RESUME_NEXT(PrintPlain(ToInt16(closingEnd + Clearance), places.powerY, power, White));
}

} // namespace

void AssessmentMaths::PercentageOfQuestion() {
    questionTitle_ = ":   L1 as a Percentage of L2";
    float first = 0;
    float second = 0;
    QString firstText;
    QString secondText;
    // At least one draw is made, and draws repeat up to MostDraws while first exceeds second; each
    // pass resets the defaults before drawing.
    for (int draw = 0; draw == 0 || (draw < MostDraws && first > second); ++draw) {
        first = 120;
        second = 88;
        RESUME_NEXT(firstText = RandomValue(ValueKind::Length, first));
        RESUME_NEXT(secondText = RandomValue(ValueKind::Length, second));
    }
    // Any draws that still leave first larger are swapped, so L1 is never larger than L2 and the
    // percentage is at most 100.
    if (first > second) {
        std::swap(first, second);
        std::swap(firstText, secondText);
    }
    RESUME_NEXT(Draw3dLine(50, 13, 2));
    RESUME_NEXT(Draw3dLine(160, 13, 2));
    RESUME_NEXT(PrintGiven(100, 70, "length L1. = " + firstText, 14));
    RESUME_NEXT(PrintGiven(100, 90, "length L2. = " + secondText, 11));

    // Worked from the decimals shown, where a single would lose a half in its last figures.
    const double percentage =
        ExactDecimal::Quotient(ExactDecimal::Of(first) * 100, ExactDecimal::Of(second));
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Percentage, percentage, "Percentage"));

    std::int16_t bold = 0;
    // The general formula, printed with the symbols L1 and L2 rather than the drawn values.
    RESUME_NEXT(PrintFraction(20, 180, 8, "", White, False, "L1", "L2", bold));
    // RightOfLast continues the line to the right of what was just printed, so the "× 100" follows
    // the fraction whatever its width.
    RESUME_NEXT(PrintPlain(RightOfLast(10), 180, " " + Times + " 100", White));
    Label1()->setText(
        "To find the difference between two lengths where L1 = " + firstText + " and L2 = " +
        secondText + ", one is expressed as a percentage of the other. Calculate this percentage.");

    BeginWorking();
    bold = 0;
    // The working repeats the formula with the drawn values, and the next line ends with the
    // answer text that AnswerOptions returned.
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
    // The lengths in centimetres, the new one converted where the choices show metres and written
    // as its choice; the increase with the figures the sum needs.
    const double original = DecimalValue(length.value);
    // The increase is change percent of the original: 250 and 10 give 25, and a new length of 275.
    const double increase = DecimalValue(change.value) * original / 100;
    const double newLength = original + increase;
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Length, newLength, "New length."));
    // The new length as the working states it, with its shown figure and number of decimals, which
    // the increase below has to match.
    const StatedMeasure stated = StatedLength(newLength);
    const double figure = ShownNumber(stated.figure);
    const int figurePlaces = DecimalsShown(stated.figure);
    // FiguresFor chooses how the increase is written: the written value plus the original, rounded
    // to the stated figure's places, must give that figure, so the printed sum adds up to the
    // stated result.
    const QString increaseText =
        FiguresFor(increase, FormatValueDouble,
                   [&](double written) {
                       return RoundedDecimal(original + written, figurePlaces) == figure;
                   }) +
        "cm";
    RESUME_NEXT(PrintPlain(RightOfLast(10), 30,
                           " " + Times + " " + length.text + " = " + increaseText, White));
    // StatedAsChoice ends the line with the answer text itself, so the working's result matches
    // the correct choice.
    RESUME_NEXT(PrintPlain(10, 70,
                           "= " + length.text + " + " + increaseText + " = " +
                               StatedAsChoice(stated, answerText),
                           White));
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
    // period starts at 0, so at least one draw is made; draws repeat while the period is 1 year or
    // less.
    for (int draw = 0; draw < MostDraws && period <= 1; ++draw) {
        principal = DefaultPrincipal;
        rate = DefaultRate;
        period = DefaultPeriod;
        RESUME_NEXT(principalText = RandomValue(ValueKind::Decimal, principal));
        RESUME_NEXT(rateText = RandomValue(ValueKind::Decimal, rate));
        RESUME_NEXT(periodText = RandomValue(ValueKind::Integer, period));
    }
    // If every draw failed, the defaults and their texts are used, so the power is always greater
    // than 1.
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
    // Final value = (rate / 100 + 1)^period × principal: 1000 at 5% for 3 years gives 1.05³ =
    // 1.157625, so 1157.625.
    RESUME_NEXT(answerText =
                    AnswerOptions(AnswerKind::Currency,
                                  CheckedPower(DecimalValue(rate) / 100 + 1, ToInt32(period)) *
                                      DecimalValue(principal),
                                  "Final value"));

    // The general formula with symbolic names, its brackets centred on row 170 with radius 80 and
    // its power on row 150.
    PrintBracketedPower(15, 165, "Principal after n years =   Principal " + Times, "interest",
                        "100", "n years", {170, 80, 80, 150});
    Label1()->setText("If \u00A3" + principalText + " is invested for " + periodText +
                      " years at an interest rate of " + rateText +
                      "%. What is the value of the principle plus interest at the end of this "
                      "period?");

    BeginWorking();
    // The same layout in the working, filled with the drawn values, with its brackets around row
    // 40.
    PrintBracketedPower(10, 30, "After n years  =    " + principalText + " " + Times, rateText,
                        "100", periodText, {40, 85, 80, 15});
    RESUME_NEXT(PrintPlain(10, 70, " = " + answerText, White));
}

void AssessmentMaths::ProportionalPartsQuestion() {
    questionTitle_ = ":   Proportional Parts Quantity Division.";
    std::array<float, 3> parts = {5, 8, 4};
    std::array<QString, 3> partTexts;
    GivenValue quantity = DrawGiven(ValueKind::Integer, 500);
    for (int part = 0; part < 3; ++part) {
        // Each part's default is drawn afresh with no order between them.
        RESUME_NEXT(partTexts[part] = RandomValue(ValueKind::Integer, parts[part]));
    }
    const QString names[] = {"A", "B", "C"};
    constexpr std::int32_t colours[] = {12, 10, 13};
    RESUME_NEXT(PrintPlain(10, 25, "Quantity. = " + quantity.text, 11));
    for (int part = 0; part < 3; ++part) {
        RESUME_NEXT(PrintPlain(10, 45 + 20 * part,
                               names[part] + ". = " + partTexts[part] + " parts", colours[part]));
    }

    // Each share from the whole numbers, the product first, so that it is rounded once when
    // written.
    const float total = parts[0] + parts[1] + parts[2];
    std::array<double, 3> shares{};
    for (int part = 0; part < 3; ++part) {
        // For example, 500 in parts 5, 8 and 4 gives C 500 × 4 / 17 ≈ 117.65.
        shares[part] =
            DecimalValue(quantity.value) * DecimalValue(parts[part]) / DecimalValue(total);
    }
    // Only C's share is asked for, so only it becomes the choices.
    RESUME_NEXT(AnswerOptions(AnswerKind::Decimal, shares[2], "Amount given to C"));

    // The bars stand on y 160, 200 units high together.
    const double scale = 200 / (shares[0] + shares[1] + shares[2]);
    for (int part = 0; part < 3; ++part) {
        // Bars are 50 wide on a 55-unit pitch, which leaves 5 units between them.
        const float left = 145 + 55 * part;
        // Each bar rises from y 160 upward by its scaled share.
        RESUME_NEXT(DrawLine(0, left, 160, True, left + 50, float(160 - shares[part] * scale),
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
        // The next part's rule starts 10 units to the right of the one just printed.
        RESUME_NEXT(x = RightOfLast(10));
    }
    Label1()->setText("A quantity is shared out in the following ratio. A = " + partTexts[0] +
                      " : B = " + partTexts[1] + " : C = " + partTexts[2] +
                      ". How much does C recieve.");

    BeginWorking();
    // The shares as the choices write them, C's its correct choice.
    std::array<QString, 3> shareTexts;
    for (int part = 0; part < 3; ++part) {
        // These texts are also what the final sum below is checked against.
        shareTexts[part] = CorrectAnswerText(AnswerKind::Decimal, shares[part]);
    }
    const QString workingLabels[] = {"a.)", "b.)", "c.)"};
    for (int part = 0; part < 3; ++part) {
        const std::int16_t y = std::int16_t(30 + 30 * part);
        std::int16_t bold = 0;
        RESUME_NEXT(PrintFraction(10, y, 8, workingLabels[part], White, False, F(quantity.value),
                                  D(total), bold));
        RESUME_NEXT(PrintPlain(RightOfLast(10), y,
                               " " + Times + " " + partTexts[part] + " = " + shareTexts[part],
                               White));
    }
    // Shares rounded when written add up to the quantity only approximately.
    ExactDecimal sum;
    // Sums the shares as written, not as computed, so the check below reflects what the reader
    // sees.
    for (const QString& shareText : shareTexts) {
        sum = sum + ExactDecimal::OfDecimal(ShownNumber(shareText));
    }
    // " = " only when the written shares add up exactly to the quantity. Three shares written as
    // 33.33 for a quantity of 100 add up to 99.99, which gives " ≈ ".
    const QString equals = StatementSign((sum - ExactDecimal::Of(quantity.value)).isZero());
    RESUME_NEXT(PrintPlain(10, 120,
                           "Quantity = " + shareTexts[0] + " + " + shareTexts[1] + " + " +
                               shareTexts[2] + equals + quantity.text,
                           White));
}

} // namespace quorinth
