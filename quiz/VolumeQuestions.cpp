#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionFigures.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <cmath>

namespace quorinth {

void AssessmentMaths::CylinderVolumeQuestion() {
    questionTitle_ = ":   Cylinder Volume.";
    GivenValue length = DrawGiven(ValueKind::Length, 25);
    GivenValue radius = DrawGiven(ValueKind::Length, 20);
    RESUME_NEXT(PrintPlain(50, 40, "radius = " + radius.text, 11));
    RESUME_NEXT(PrintPlain(50, 60, "length = " + length.text, 14));

    const float end = float(double(radius.value) * radius.value) * Pi;
    const QString endText = FormatArea(end);
    const float volume = length.value * end;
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

    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Volume, volume, "Volume"));
    RESUME_NEXT(PrintPlain(20, 170, "End area =  pi  " + Times + " R" + Squared, White));
    RESUME_NEXT(PrintPlain(20, 190, "Volume = End Area " + Times + " length", White));
    Label1()->setText("A cylinder has a radius of " + radius.text + " and a length of " +
                      length.text + ". Calculate its volume.");

    BeginWorking();
    RESUME_NEXT(PrintPlain(10, 25,
                           "End Area = " + F(Pi) + " " + Times + " " + F(radius.value) + Squared +
                               " = " + endText,
                           White));
    RESUME_NEXT(PrintPlain(
        10, 50, "Volume = " + F(end) + " " + Times + " " + F(length.value) + " = " + answerText,
        White));
}

void AssessmentMaths::PyramidVolumeQuestion() {
    questionTitle_ = ":   Pyramid Volume.";
    const float height = DrawGiven(ValueKind::Length, 25).value;
    const float base = DrawGiven(ValueKind::Length, 20).value;
    const QString baseText = FormatLength(base);
    const QString heightText = FormatLength(height);
    const float baseArea = float(double(base) * base);
    const float volume = height / 3 * baseArea;
    RESUME_NEXT(PrintPlain(20, 20, "base = " + baseText, 11));
    RESUME_NEXT(PrintPlain(20, 40, "vertical height = " + heightText, 12));

    const float scale = 200 / (std::fabs(base) + std::fabs(height));
    const float b = base * scale;
    const float h = height * scale;

    // In oblique view from the apex at (220, 30): the front face, then the base as a
    // parallelogram whose back edge lies 0.33 b right of and 0.2 b above its front edge.
    constexpr float ApexX = 220;
    constexpr float ApexY = 30;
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

    RESUME_NEXT(DrawHorizontalDimension(float(frontLeft.x()), ApexY + h + 10, ToInt16(b / 2 - 2),
                                        11, "base", True, True));
    RESUME_NEXT(DrawVerticalDimension(float(frontLeft.x()) + b + 65, ApexY + h, h / 2.2f, 12, True,
                                      "vertical height", True, True));

    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Volume, volume, "Volume"));
    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(20, 185, 8, "Volume", White, True, "1", "3", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 185, Times + " base area " + Times + " vertical height",
                           White));
    Label1()->setText("A pyramid has a base which measures " + baseText + " " + Times + " " +
                      baseText + " and a vertical height of " + heightText +
                      ". Calculate the volume ocupied by the object.");

    BeginWorking();
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 25, 8, "Volume", White, True, "1", "3", bold));
    RESUME_NEXT(PrintPlain(
        RightOfLast(10), 25,
        Times + " " + F(baseArea) + " " + Times + " " + F(height) + " = " + answerText, White));
}

} // namespace quorinth
