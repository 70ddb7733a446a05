#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionFigures.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <QPoint>
#include <algorithm>
#include <cmath>

namespace quorinth {

namespace {

// The figures are scaled so that two of their sides make this many units together.
constexpr float FigureSpan = 250;
constexpr std::int32_t OppositeColour = 12;
constexpr std::int32_t HypotenuseColour = 11;
constexpr std::int32_t AdjacentColour = 10;

// Degrees of the angle whose tangent is rise over run.
float AngleOfSlope(float rise, float run) {
    return float(std::atan(double(rise) / run) / RadiansPerDegree);
}

// Degrees of the angle whose sine is the ratio, by the true factor, as a calculator gives it;
// exactly 30 for a half, the one ratio of two sides whose angle is a whole number of degrees
// (where the double's inverse sine gives 30.000000000000004).
double InverseSineDegrees(double ratio) {
    constexpr double Half = 0.5;
    constexpr double HalfAngle = 30;
    return ratio == Half ? HalfAngle : std::asin(ratio) / TrueRadians(1);
}

// "opposite" stands this far right of the upright.
constexpr float UprightLabelGap = 5;

// The width a side label covers as PrintPlain prints it, in whole units, a part unit counted whole.
std::int16_t LabelWidth(const QString& text) {
    SetTextFont(8, false);
    return ToInt16(std::ceil(CurrentSurface().textWidth(text)));
}

// The figure's scale, given as the triangle's own, reduced where the base (adjacent side) would be
// so long that "opposite", beyond the upright at its right end, would be cut at the right edge of
// the picture. The base corner stands at x.
float ScaleKeepingLabelsInside(float scale, float x, float adjacent) {
    // A unit kept for the rounding of the label's place.
    const double beyondUpright = UprightLabelGap + LabelWidth("opposite") + 1;
    return float(ScaleInsidePicture(scale, QPointF(x, 150), QMarginsF(0, 0, std::fabs(adjacent), 0),
                                    QMarginsF(0, 0, beyondUpright, 0)));
}

// Where "hypotenuse" stands, by its top-left corner, for a right triangle with its base corner at
// (x, 150), its base a long and its upright o high: outside the triangle, above and left of the
// middle of the hypotenuse, so that it meets none of the sides nor the angle's mark near the base
// corner. Its lower edge lies on the middle row of the upright (or clear of the base, for a
// triangle too flat for that), and it ends as far left of the hypotenuse, where that crosses its
// lower edge, as "opposite" starts right of the upright.
QPoint HypotenuseLabelPlace(float x, float a, float o) {
    constexpr double Base = 150;
    SetTextFont(8, false);
    const double height = CurrentSurface().textHeight() / DrawStretchY;
    const double top = std::floor(std::min(Base - o / 2, Base - UprightLabelGap) - height);
    const double bottom = top + height;
    const double lineX = o > 0 ? std::min(x + a * (Base - bottom) / o, double(x + a)) : x + a;
    const double left = std::floor(lineX - UprightLabelGap - LabelWidth("hypotenuse"));
    return {ToInt16(left), ToInt16(top)};
}

// A right triangle with its base corner at (x, 150): the base in baseColour along a, the upright
// rising o at its right end, and the hypotenuse back from where the upright ended (the surface's
// current point, taken in whole units where roundedEnd says so), each side named, "hypotenuse"
// clear of the sides.
void DrawRightTriangle(float x, float a, float o, std::int32_t baseColour, bool roundedEnd) {
    RESUME_NEXT(DrawLine(0, x, 150, False, a, 0, baseColour, ""));
    RESUME_NEXT(DrawLine(0, x + a, 150, False, 0, -o, OppositeColour, ""));
    RESUME_NEXT({
        QPointF end = CurrentLogicalPoint();
        if (roundedEnd) {
            end = QPointF(ToInt16(end.x()), ToInt16(end.y()));
        }
        DrawLine(0, float(end.x()), float(end.y()), True, x, 150, HypotenuseColour, "");
    });
    RESUME_NEXT(PrintPlain(ToInt16(x + a + UprightLabelGap), ToInt16(150 - o / 2), "opposite",
                           OppositeColour));
    RESUME_NEXT(PrintPlain(ToInt16(x + a / 2), 155, "adjacent", AdjacentColour));
    RESUME_NEXT({
        const QPoint place = HypotenuseLabelPlace(x, a, o);
        PrintPlain(place.x(), place.y(), "hypotenuse", HypotenuseColour);
    });
}

// The squares of two sides and their sum, worked exactly from the sides as shown, and how the
// hypotenuse as shown squares back to that sum: " = " where it gives the sum itself, " ≈ " where
// it is a rounded root (41.57² is 1728.0649, where 30.24² + 28.53² is 1728.4185). The squares are
// written to two decimals where those add up as shown and the root of the sum so written gives the
// hypotenuse shown, else with every figure they have (√1245.0325 is 35.29, where √1245.03 is
// 35.28).
struct SquaresWorking {
    SquaresWorking(float firstSide, float secondSide, const QString& hypotenuse);

    QString first;
    QString second;
    QString sum;
    QString squaredBack;
};

SquaresWorking::SquaresWorking(float firstSide, float secondSide, const QString& hypotenuse) {
    const ExactDecimal firstSquare = ExactDecimal::Of(firstSide) * ExactDecimal::Of(firstSide);
    const ExactDecimal secondSquare = ExactDecimal::Of(secondSide) * ExactDecimal::Of(secondSide);
    const ExactDecimal sumOfSquares = firstSquare + secondSquare;
    const ExactDecimal shown = ExactDecimal::OfDecimal(ShownNumber(hypotenuse));
    squaredBack = (shown * shown - sumOfSquares).isZero() ? " = " : " \u2248 ";

    const auto exactly = [](const QString& text) {
        return ExactDecimal::OfDecimal(ShownNumber(text));
    };
    first = FormatValueDouble(firstSquare.value());
    second = FormatValueDouble(secondSquare.value());
    sum = FormatValueDouble(sumOfSquares.value());
    const bool addUp = (exactly(first) + exactly(second) - exactly(sum)).isZero();
    const bool rootGivesHypotenuse =
        RoundedDecimal(std::sqrt(ShownNumber(sum)), DecimalsShown(hypotenuse)) ==
        ShownNumber(hypotenuse);
    if (!addUp || !rootGivesHypotenuse) {
        first = FormatTypedDouble(firstSquare.value());
        second = FormatTypedDouble(secondSquare.value());
        sum = FormatTypedDouble(sumOfSquares.value());
    }
}

} // namespace

void AssessmentMaths::PythagorasQuestion() {
    questionTitle_ = ":   Pythagorean Theorem.";
    GivenValue opposite = DrawGiven(ValueKind::Length, 25);
    GivenValue adjacent = DrawGiven(ValueKind::Length, 35);
    RESUME_NEXT(PrintPlain(30, 25, "opposite = " + opposite.text, OppositeColour));
    RESUME_NEXT(PrintPlain(30, 40, "adjacent = " + adjacent.text, AdjacentColour));

    // The root of the squares of the decimals shown, in double.
    const double adjacentLength = DecimalValue(adjacent.value);
    const double oppositeLength = DecimalValue(opposite.value);
    const double hypotenuse =
        std::sqrt(adjacentLength * adjacentLength + oppositeLength * oppositeLength);
    constexpr float Corner = 130;
    const float scale = ScaleKeepingLabelsInside(
        float(FigureSpan / (std::fabs(opposite.value) + hypotenuse)), Corner, adjacent.value);
    const float a = adjacent.value * scale;
    const float o = opposite.value * scale;
    DrawRightTriangle(Corner, a, o, AdjacentColour, true);

    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Length, hypotenuse, "Hypotenuse"));

    std::int16_t bold = 0;
    RESUME_NEXT(
        PrintSquareRoot(20, 165, 8, "c", White, True, "a" + Squared + " + b" + Squared, bold));
    RESUME_NEXT(PrintPlain(20, 195, "c = hypotenuse : a = opposite : b = adjacent.", White));
    Label1()->setText("For a right angle triangle where the adjacent is " + adjacent.text +
                      " and the opposite is " + opposite.text +
                      ". Calculate the length of the hypotenuse.");

    // The hypotenuse in centimetres with the places of its choice; the root ends with the choice
    // itself.
    BeginWorking();
    const QString hypotenuseText = CorrectAnswerText(AnswerKind::Decimal, hypotenuse);
    const SquaresWorking squares(adjacent.value, opposite.value, hypotenuseText);
    RESUME_NEXT(PrintPlain(10, 25,
                           hypotenuseText + Squared + squares.squaredBack + F(adjacent.value) +
                               Squared + " + " + F(opposite.value) + Squared,
                           White));
    RESUME_NEXT(
        PrintPlain(10, 50, squares.sum + " = " + squares.first + " + " + squares.second, White));
    bold = 0;
    RESUME_NEXT(PrintSquareRoot(10, 75, 8, "c", White, True, squares.sum, bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 75,
                           " = " + StatedAsChoice(StatedLength(hypotenuse), answerText), White));
}

void AssessmentMaths::SineAngleQuestion() {
    questionTitle_ = ":   Angle using Sine.";
    constexpr float DefaultOpposite = 25;
    constexpr float DefaultHypotenuse = 50;
    constexpr int MostDraws = 1000;
    float opposite = 0;
    float hypotenuse = 0;
    QString oppositeText;
    QString hypotenuseText;
    for (int draw = 0; draw < MostDraws && opposite >= hypotenuse; ++draw) {
        opposite = DefaultOpposite;
        hypotenuse = DefaultHypotenuse;
        RESUME_NEXT(oppositeText = RandomValue(ValueKind::Length, opposite));
        RESUME_NEXT(hypotenuseText = RandomValue(ValueKind::Length, hypotenuse));
    }
    if (opposite >= hypotenuse) {
        opposite = DefaultOpposite;
        hypotenuse = DefaultHypotenuse;
        oppositeText = ValueText(ValueKind::Length, opposite);
        hypotenuseText = ValueText(ValueKind::Length, hypotenuse);
    }
    RESUME_NEXT(PrintPlain(30, 30, "opposite = " + oppositeText, OppositeColour));
    RESUME_NEXT(PrintPlain(30, 50, "hypotenuse = " + hypotenuseText, HypotenuseColour));

    const float adjacent =
        float(std::sqrt(double(hypotenuse) * hypotenuse - double(opposite) * opposite));
    DrawAngleTriangle(opposite, adjacent, White);
    // The angle from the sides as shown, written as its choice, and their ratio written with the
    // figures that give that angle at its places when the inverse sine is taken of the ratio as
    // written.
    const double ratio = DecimalValue(opposite) / DecimalValue(hypotenuse);
    const double angle = InverseSineDegrees(ratio);
    const QString angleText = CorrectAnswerText(AnswerKind::Angle, angle);
    const QString sineText = FiguresFor(ratio, FormatValueDouble, [&](double written) {
        return CorrectAnswerText(AnswerKind::Angle, InverseSineDegrees(written)) == angleText;
    });

    RESUME_NEXT(AnswerOptions(AnswerKind::Angle, angle, "Angle " + AngleSign));

    const QString sine = "Sin " + AngleSign;
    const QString inverseSine = AngleSign + " = Sinsup(-1)(";
    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(10, 160, 8, sine, White, True, "opposite", "hypotenuse", bold));
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 190, 8, "Angle " + inverseSine, White, False, "opposite",
                              "hypotenuse", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 190, ")", White));
    Label1()->setText(
        "Given the values of hypotenuse = " + hypotenuseText + " and  opposite = " + oppositeText +
        " for two sides of a right angle triangle. Calculate the angle " + AngleSign + ".");

    BeginWorking();
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 25, 8, sine, White, True, F(opposite), F(hypotenuse), bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 25, " = " + sineText, White));
    RESUME_NEXT(PrintPlain(10, 50, "From trigonometric tables or using calculator.", White));
    bold = 0;
    RESUME_NEXT(PrintSubSup(10, 75, "angle " + inverseSine + sineText + ")", White, 8, bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 75, " = " + angleText, White));
}

void AssessmentMaths::CosAdjacentQuestion() {
    questionTitle_ = ":   Find Adjacent using Cos.";
    constexpr std::int32_t AngleColour = 14;
    GivenValue hypotenuse = DrawGiven(ValueKind::Length, 100);
    GivenValue angle = DrawGiven(ValueKind::Angle, 45);
    RESUME_NEXT(PrintPlain(30, 30, "hypotenuse = " + hypotenuse.text, HypotenuseColour));
    RESUME_NEXT(PrintPlain(30, 50, "Angle = " + angle.text, AngleColour));

    const float adjacent =
        float(hypotenuse.value * std::cos(double(angle.value * RadiansPerDegree)));
    const float opposite =
        float(std::sqrt(double(hypotenuse.value) * hypotenuse.value - double(adjacent) * adjacent));
    angle.value = AngleOfSlope(opposite, adjacent);
    DrawAngleTriangle(opposite, adjacent, AngleColour);

    // The adjacent side worked from the angle the working shows, the hypotenuse in its unit and
    // the side in centimetres, then in metres where it reaches them.
    const QString workedAngle = F(angle.value);
    const double side = CosineOfDegrees(ShownNumber(workedAngle)) * DecimalValue(hypotenuse.value);

    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Length, side, "Adjacent"));
    RESUME_NEXT(
        PrintPlain(20, 190, "adjacent = Cos " + AngleSign + " " + Times + " hypotenuse.", White));
    Label1()->setText("Given that the angle " + AngleSign + " for a right angle triangle is " +
                      angle.text + " and the length of the hypotenuse is " + hypotenuse.text +
                      ". Calculate the length of the adjacent side using the Cos scientific "
                      "function.");

    BeginWorking();
    RESUME_NEXT(PrintPlain(10, 25,
                           "Cos (" + workedAngle + ") " + Times + " " + hypotenuse.text + " = " +
                               StatedAsChoice(StatedLength(side), answerText),
                           White));
}

void DrawAngleTriangle(float opposite, float adjacent, std::int32_t colour) {
    constexpr float Corner = 150;
    // A tall triangle is drawn smaller, so that its apex stays below the top of the picture; a
    // flat one too, so that the label of its upright stays inside the picture.
    constexpr float HighestRise = Corner - 10;
    const float angle = AngleOfSlope(opposite, adjacent);
    const float scale =
        ScaleKeepingLabelsInside(std::min(FigureSpan / (std::fabs(opposite) + std::fabs(adjacent)),
                                          HighestRise / std::fabs(opposite)),
                                 Corner, adjacent);
    const float a = adjacent * scale;
    const float o = opposite * scale;
    DrawRightTriangle(Corner, a, o, 2, false);

    RESUME_NEXT(DrawPolarLine(0, Corner, Corner, ToInt16(a / 5), angle / 2, 0, 0));
    RESUME_NEXT({
        const PictureBox& surface = CurrentSurface();
        PrintTextWidth(ToInt16(surface.currentX()), ToInt16(surface.currentY() - 10), AngleSign,
                       colour, 8, false);
    });
    if (angle != 0) {
        RESUME_NEXT(DrawAngleMark(Corner, Corner, a / 3, colour, RadiansPerDegree,
                                  (angle + 2) * RadiansPerDegree));
    }
}

} // namespace quorinth
