#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionFigures.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <cmath>

namespace quorinth {

namespace {

constexpr double DegreesPerRadian = 57.3;

// The two fractions of the question side by side with the times sign between them, in colour
// 13, size 10 and bold.
void DrawFractionProduct(float n1, float n2, float d1, float d2) {
    constexpr std::int32_t Colour = 13;
    std::int16_t bold = True;
    RESUME_NEXT(PrintFraction(100, 60, 10, "", Colour, False, D(n1), D(d1), bold));
    RESUME_NEXT(PrintGiven(RightOfLast(10), 60, " " + Times + " ", Colour));
    bold = True;
    RESUME_NEXT(PrintFraction(RightOfLast(1), 60, 10, "", Colour, False, D(n2), D(d2), bold));
}

// The rows at y 95 and 125 of the working of p / q, whose decimal value is given: the mixed number
// when it differs from p / q, and the decimal value as its choice writes it.
void MixedNumberWorking(float p, float q, double value, const QString& choice) {
    const QString valueText = FormatValueDouble(value);
    const qsizetype point = valueText.indexOf('.');
    std::int16_t bold = 0;
    if (point < 0) {
        // A whole product: the whole part is the quotient, and no fraction remains.
        RESUME_NEXT(PrintPlain(20, 95, " = " + ShortText(value), White));
    } else {
        const float whole = float(ShownNumber(valueText.left(point)));
        const float remainder = float(ShownNumber(F(std::fabs(p - q * whole))));
        const float denominator = float(ShownNumber(F(q)));
        float divisor = 1;
        RESUME_NEXT(divisor =
                        float(GreatestCommonDivisor(ToInt32(remainder), ToInt32(denominator))));
        const float reducedRemainder = float(ShownNumber(F(remainder / divisor)));
        const float reducedDenominator = float(ShownNumber(F(denominator / divisor)));
        if (reducedRemainder != p || reducedDenominator != q) {
            // A mixed number with no whole part is the fraction alone: "= 1/2", not "= 0 1/2".
            const QString wholePart = whole == 0 ? QString() : " " + ShortText(whole);
            RESUME_NEXT(PrintPlain(20, 95, " =" + wholePart, White));
            RESUME_NEXT(PrintFraction(RightOfLast(-5), 95, 8, "", White, False,
                                      ShortText(reducedRemainder), ShortText(reducedDenominator),
                                      bold));
        }
    }
    RESUME_NEXT(PrintPlain(10, 125, "Decimal equivalent = " + choice.trimmed(), White));
}

} // namespace

void AssessmentMaths::FractionProductQuestion() {
    questionTitle_ = ":   Multiplication of Fractions.";
    std::array<float, 4> values = {3, 4, 5, 8}; // n1, d1, n2, d2
    std::array<QString, 4> texts;
    for (int n = 0; n < 4; ++n) {
        RESUME_NEXT(texts[n] = RandomValue(ValueKind::Integer, values[n]));
    }
    const float n1 = values[0], d1 = values[1], n2 = values[2], d2 = values[3];
    RESUME_NEXT(Draw3dLine(30, 14, 2));
    RESUME_NEXT(Draw3dLine(160, 14, 2));
    Label1()->setText("You are required to calculate the resultant decimal equivalent value of " +
                      texts[0].trimmed() + "/" + texts[1].trimmed() + " multiplied by " +
                      texts[2].trimmed() + "/" + texts[3].trimmed() + ".");
    DrawFractionProduct(n1, n2, d1, d2);
    const float p = n1 * n2;
    const float q = d1 * d2;
    // The product's decimal from the exact whole numbers, where a single would end 28/33 in
    // .8484849.
    const double value = double(p) / double(q);
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::NoneRound, value, "Decimal No."));

    BeginWorking();
    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(20, 30, 8, "", White, True, F(n1) + " " + Times + " " + F(n2),
                              F(d1) + " " + Times + " " + F(d2), bold));
    bold = 0;
    RESUME_NEXT(PrintFraction(20, 65, 8, "", White, True, F(std::fabs(p)), F(std::fabs(q)), bold));
    MixedNumberWorking(p, q, value, answerText);

    CurrentPicture = Picture1();

    // The general rule and its legend, below the fractions' lower separator and inside the
    // picture.
    constexpr std::int32_t RuleColour = 10;
    constexpr int RuleRow = 178;
    constexpr int LegendRow = 199;
    bold = True;
    RESUME_NEXT(PrintFraction(20, RuleRow, 8, "", RuleColour, False, "n1", "d1", bold));
    bold = True;
    RESUME_NEXT(PrintFraction(RightOfLast(10), RuleRow, 8, " " + Times + " ", RuleColour, False,
                              "n2", "d2", bold));
    bold = True;
    RESUME_NEXT(PrintFraction(RightOfLast(10), RuleRow, 8, "", RuleColour, True,
                              "n1 " + Times + " n2", "d1 " + Times + " d2", bold));
    RESUME_NEXT(
        PrintTextWidth(20, LegendRow, "n = numerator : d = denominator.", RuleColour, 8, true));
}

void AssessmentMaths::DegreesRadiansQuestion() {
    questionTitle_ = ":   Degrees to Radians.";
    const float angle = DrawGiven(ValueKind::Phase, 180).value;

    // A whole circle outlined in black and hatched in yellow; the circle routine takes the fill
    // back to transparent.
    RESUME_NEXT(SetFill(14, FillStyle::DiagonalCross));
    float aspect = 0;
    RESUME_NEXT(DrawCircle(0, 200, 100, 100, 0, 0, 0, aspect));
    RESUME_NEXT(PrintPlain(310, 90, "0 or 360" + DegreeSign, White));
    RESUME_NEXT(PrintPlain(195, 5, "90" + DegreeSign, White));
    RESUME_NEXT(PrintPlain(70, 90, "180" + DegreeSign, White));
    RESUME_NEXT(PrintPlain(190, 185, "270" + DegreeSign, White));
    const QString angleText = FormatAngle(angle);
    RESUME_NEXT(PrintPlain(260, 20, "Degrees = " + angleText, 12));
    const double radians = DecimalValue(angle) / DegreesPerRadian;

    // The sector from the 0° radius anticlockwise to the angle: negative angles draw both radii.
    RESUME_NEXT(SetFill(12, FillStyle::Solid));
    RESUME_NEXT(DrawArc(200, 100, 100, 12, 0, angle * RadiansPerDegree,
                        {.radii = true, .zeroStart = 0.00001f * RadiansPerDegree}));
    RESUME_NEXT(DrawLine(0, 200, 100, False, 100, 0, 0, ""));
    RESUME_NEXT(CurrentSurface().setFillStyle(FillStyle::Transparent));
    RESUME_NEXT(DrawLine(0, 95, 100, True, 305, 100, 0, ""));
    RESUME_NEXT(DrawLine(0, 200, 18, True, 200, 184, 0, ""));

    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal, radians, "Radians"));
    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(20, 185, 8, "Radians ", White, True, "Degrees", "57.3", bold));
    Label1()->setText("Phase angles are frequently measured in radians. Calculate the equivalent " +
                      angleText + " angle in radians.");

    BeginWorking();
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 25, 8, "Radians ", White, True, F(angle), "57.3", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 25, "= " + answerText, White));
}

} // namespace quorinth
