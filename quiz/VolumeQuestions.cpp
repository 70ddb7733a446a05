#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionFigures.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/WorkedValues.h"

#include <QLabel>
#include <algorithm>
#include <cmath>

namespace quorinth {

namespace {

// The worked areas and volumes as the Volume pages write them.
using worked_values::By;
using worked_values::CircleArea;
using worked_values::Exact;
using worked_values::PiTimes;
using worked_values::ShownFor;
using worked_values::ShownValue;
using worked_values::Typed;

} // namespace

void AssessmentMaths::CylinderVolumeQuestion() {
    questionTitle_ = ":   Cylinder Volume.";
    GivenValue length = DrawGiven(ValueKind::Length, 25);
    GivenValue radius = DrawGiven(ValueKind::Length, 20);
    RESUME_NEXT(PrintPlain(50, 40, "radius = " + radius.text, 11));
    RESUME_NEXT(PrintPlain(50, 60, "length = " + length.text, 14));

    // The end area by the true pi with the figures the volume worked from it needs, and the
    // volume from it, as its choice writes it.
    const auto volumeFrom = [&](double end) {
        return CorrectAnswerText(AnswerKind::Volume, (Exact(end) * Typed(length.value)).value());
    };
    const ShownValue end = ShownFor(CircleArea(radius.value), StatedArea, volumeFrom);
    const float scale = 100 / (std::fabs(radius.value) + std::fabs(length.value));
    const float r = radius.value * scale;
    const float l = length.value * scale;

    // Upright, its lower end centred at (250, 125): the lower end's near half, the sides, the
    // whole upper end and the lower end's far half dotted.
    constexpr float Bottom = 125;
    float aspect = 0.5f;
    RESUME_NEXT(
        DrawCircle(0, 250, Bottom, r, White, 180 * RadiansPerDegree, RadiansPerDegree, aspect));
    RESUME_NEXT(DrawLine(0, 250 - r, Bottom, False, 0, -l, White, ""));
    RESUME_NEXT(DrawLine(0, 250 + r, Bottom, False, 0, -l, White, ""));
    RESUME_NEXT(DrawCircle(0, 250, Bottom - l, r, White, 0, 0, aspect));
    RESUME_NEXT(
        DrawCircle(2, 250, Bottom, r, White, RadiansPerDegree, 180 * RadiansPerDegree, aspect));

    RESUME_NEXT(
        DrawPolarLine(0, 250, ToInt16(Bottom - l), ToInt16((r - 5) / DrawStretchY), 30, 11, True));
    RESUME_NEXT({
        const PictureBox& surface = CurrentSurface();
        PrintPlain(ToInt16(surface.currentX() + 10), ToInt16(surface.currentY() - 10), "Radius",
                   11);
    });
    RESUME_NEXT(
        DrawVerticalDimension(250 + r + 10, Bottom, l / 2 - 5, 14, False, "Length", True, True));

    RESUME_NEXT(AnswerOptions(
        AnswerKind::Volume,
        PiTimes(Typed(radius.value) * Typed(radius.value) * Typed(length.value)), "Volume"));
    RESUME_NEXT(PrintPlain(20, 170, "End area =  pi  " + Times + " R" + Squared, White));
    RESUME_NEXT(PrintPlain(20, 190, "Volume = End Area " + Times + " length", White));
    Label1()->setText("A cylinder has a radius of " + radius.text + " and a length of " +
                      length.text + ". Calculate its volume.");

    BeginWorking();
    RESUME_NEXT(PrintPlain(
        10, 25, "End Area = " + By(PiSign, F(radius.value)) + Squared + " = " + end.statement,
        White));
    RESUME_NEXT(PrintPlain(
        10, 50, "Volume = " + By(end.text, F(length.value)) + " = " + volumeFrom(end.value),
        White));
}

void AssessmentMaths::PyramidVolumeQuestion() {
    questionTitle_ = ":   Pyramid Volume.";
    const float height = DrawGiven(ValueKind::Length, 25).value;
    const float base = DrawGiven(ValueKind::Length, 20).value;
    const QString baseText = FormatLength(base);
    const QString heightText = FormatLength(height);
    // The base area, exact, written with the figures the volume worked from it needs, and the
    // volume from it, as its choice writes it: a third of the product, taken once.
    const auto volumeFrom = [&](double area) {
        return CorrectAnswerText(AnswerKind::Volume,
                                 ExactDecimal::Quotient(Exact(area) * Typed(height), 3));
    };
    const ExactDecimal baseArea = Typed(base) * Typed(base);
    const QString trueVolume = volumeFrom(baseArea.value());
    const QString baseAreaText =
        FiguresFor(baseArea.value(), FormatValueDouble,
                   [&](double written) { return volumeFrom(written) == trueVolume; });
    RESUME_NEXT(PrintPlain(20, 20, "base = " + baseText, 11));
    RESUME_NEXT(PrintPlain(20, 40, "vertical height = " + heightText, 12));

    // In oblique view from the apex at (220, 30): the front face, then the base as a
    // parallelogram whose back edge lies 0.33 b right of and 0.2 b above its front edge. A tall
    // pyramid is drawn smaller, so that the base's dimension under its front edge (its label
    // standing 6 above the line) stays clear of the rule under the figure.
    constexpr float ApexX = 220;
    constexpr float ApexY = 30;
    constexpr float DimensionBelow = 10;
    constexpr float DimensionLabelRise = 6;
    constexpr std::int16_t RuleY = 185;
    constexpr float RuleClearance = 2;
    float scale = 200 / (std::fabs(base) + std::fabs(height));
    RESUME_NEXT({
        const QRectF label = PlaceOfText(0, 0, "base", 8, NotBold);
        const double lowestEdge =
            RuleY - RuleClearance - label.height() + DimensionLabelRise - DimensionBelow;
        scale = std::min(scale, float((lowestEdge - ApexY) / std::fabs(height)));
    });
    const float b = base * scale;
    const float h = height * scale;
    constexpr std::int16_t FromCurrentBy = -2;
    constexpr std::int16_t FromCurrentTo = -3;
    QPointF frontLeft;
    float frontRightX = 0;
    QPointF backLeft;
    float backRightX = 0;
    RESUME_NEXT(DrawLine(0, ApexX, ApexY, False, -0.66f * b, h, White, ""));
    RESUME_NEXT({
        const QPointF corner = CurrentLogicalPoint();
        frontLeft = QPointF(ToInt16(corner.x()), ToInt16(corner.y()));
    });
    RESUME_NEXT(DrawLine(FromCurrentBy, 0, 0, False, b, 0, White, ""));
    RESUME_NEXT(frontRightX = float(CurrentSurface().currentX()));
    RESUME_NEXT(DrawLine(FromCurrentTo, 0, 0, False, ApexX, ApexY, White, ""));
    RESUME_NEXT(DrawLine(0, float(frontLeft.x()), float(frontLeft.y()), False, 0.33f * b, -0.2f * b,
                         White, ""));
    RESUME_NEXT(backLeft = CurrentLogicalPoint());
    RESUME_NEXT(DrawLine(FromCurrentBy, 0, 0, False, b, 0, White, ""));
    RESUME_NEXT(backRightX = float(CurrentSurface().currentX()));
    RESUME_NEXT(DrawLine(FromCurrentTo, 0, 0, False, frontRightX, float(frontLeft.y()), White, ""));
    RESUME_NEXT(
        DrawLine(0, ApexX, ApexY, True, float(backLeft.x()), float(backLeft.y()), White, ""));
    RESUME_NEXT(DrawLine(0, ApexX, ApexY, True, backRightX, float(backLeft.y()), White, ""));

    RESUME_NEXT(DrawHorizontalDimension(float(frontLeft.x()), ApexY + h + DimensionBelow,
                                        ToInt16(b / 2 - 2), 11, "base", True, True));
    RESUME_NEXT(DrawVerticalDimension(float(frontLeft.x()) + b + 65, ApexY + h, h / 2.2f, 12, True,
                                      "vertical height", True, True));

    RESUME_NEXT(AnswerOptions(AnswerKind::Volume,
                              ExactDecimal::Quotient(baseArea * Typed(height), 3), "Volume"));
    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(20, RuleY, 8, "Volume", White, True, "1", "3", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), RuleY,
                           Times + " base area " + Times + " vertical height", White));
    Label1()->setText("A pyramid has a base which measures " + baseText + " " + Times + " " +
                      baseText + " and a vertical height of " + heightText +
                      ". Calculate the volume ocupied by the object.");

    BeginWorking();
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 25, 8, "Volume", White, True, "1", "3", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 25,
                           Times + " " + By(baseAreaText, F(height)) + " = " + trueVolume, White));
}

} // namespace quorinth
