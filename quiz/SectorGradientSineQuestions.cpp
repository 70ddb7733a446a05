#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionFigures.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <cmath>
#include <numbers>

namespace quorinth {

namespace {

constexpr float Degree = RadiansPerDegree;

float DrawFraction() {
    Randomize();
    return RandomFraction();
}

struct SectorArc {
    float radius;
    float start; // degrees
    float end;
};

// A radius from 50 up to 90 and an arc of 10 up to 160 degrees, drawn again until the arc is 10
// degrees or more; after 1000 draws the last start is kept and the arc ends 10 degrees after it.
SectorArc DrawSectorArc() {
    constexpr int MostDraws = 1000;
    constexpr float ShortestArc = 10;
    constexpr float LastEnd = 359;
    SectorArc arc{};
    for (int draw = 0; draw < MostDraws; ++draw) {
        arc.radius = DrawFraction() * 40 + 50;
        arc.start = DrawFraction() * 330;
        arc.end = std::min(DrawFraction() * 170 + arc.start - 10, LastEnd);
        if (arc.end - arc.start >= ShortestArc) {
            return arc;
        }
    }
    arc.end = arc.start + ShortestArc;
    return arc;
}

} // namespace

void AssessmentMaths::SectorAreaQuestion() {
    questionTitle_ = ":   Sector Area.";
    const SectorArc arc = DrawSectorArc();
    // The radius at the places the picture shows it and the angle in whole degrees: the sector is
    // drawn and its area worked from them.
    QuestionRadius = float(ShownNumber(F(arc.radius)));
    const float angle = std::floor(arc.end - arc.start);

    // A light green disc with the minor sector over it in light red.
    constexpr float CentreX = 250;
    constexpr float CentreY = 100;
    RESUME_NEXT(SetFill(10, FillStyle::Solid));
    float aspect = 0;
    RESUME_NEXT(DrawCircle(0, CentreX, CentreY, QuestionRadius, 10, 0, 0, aspect));
    RESUME_NEXT(CurrentSurface().setFillColor(ColourFromNumber(12)));
    RESUME_NEXT(DrawArc(CentreX, CentreY, QuestionRadius, 12, arc.start * Degree,
                        (arc.start + angle) * Degree, {.mode = -4}));
    RESUME_NEXT(CurrentSurface().setFillStyle(FillStyle::Transparent));

    const QString radiusText = FormatLength(QuestionRadius);
    RESUME_NEXT(PrintPlain(20, 20, "Radius." + radiusText, 11));
    RESUME_NEXT(PrintPlain(20, 40, "Minor sector angle." + F(angle) + DegreeSign, 12));
    const double radius = DecimalValue(QuestionRadius);
    const double area = radius * radius * DecimalValue(angle) * std::numbers::pi / 360;
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Area, area, "Sector Area"));

    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(20, 185, 8, "Sector Area", White, True, "Minor sector " + AngleSign,
                              "360", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 185, Times + " pi " + Times + " r" + Squared, White));
    Label1()->setText("Calculate the area of the minor sector when the radius of the circle is " +
                      radiusText + ".");

    // π written as π and worked in full; the area in cm², then, on the row below, in m² where the
    // choices show it so, which keeps the rows inside the part of the working the quiz shows; the
    // area in the unit of the choices as they write it.
    BeginWorking();
    bold = 0;
    const StatedMeasure stated = StatedArea(area);
    const bool changesUnit = stated.working != stated.result;
    RESUME_NEXT(PrintFraction(10, 30, 8, "Sector Area", White, True, F(angle), F(360), bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 30,
                           " " + Times + " " + PiSign + " " + Times + " " + F(QuestionRadius) +
                               Squared + " = " +
                               (changesUnit ? stated.figure + "cm" + Squared : answerText),
                           White));
    if (changesUnit) {
        RESUME_NEXT(PrintPlain(10, 55, "= " + answerText, White));
    }
}

void AssessmentMaths::GradientQuestion() {
    questionTitle_ = ":   Gradient.";
    const float distance = DrawGiven(ValueKind::Length, 100).value; // AB
    const float rise = DrawGiven(ValueKind::Length, 50).value;      // BC
    // Metres from 100cm, with every figure the working divides by: "1.2141m", never "1.21m".
    const QString distanceText = FormatLengthTyped(distance);
    const QString riseText = FormatLengthTyped(rise);
    RESUME_NEXT(PrintPlain(30, 30, "distance AB = " + distanceText, 12));
    RESUME_NEXT(PrintPlain(30, 50, "distance BC = " + riseText, 11));

    const float angle = float(std::atan(double(rise) / distance) / Degree);
    const float slope = float(std::sqrt(double(rise) * rise + double(distance) * distance));
    const float scale = 350 / (std::fabs(distance) + std::fabs(rise) + std::fabs(slope));
    const float run = distance * scale;
    const float up = rise * scale / DrawStretchY;

    // The slope from A at (150, 160) over the run to B and up to C.
    constexpr float AX = 150;
    constexpr float AY = 160;
    constexpr std::int32_t LetterColour = 14;
    RESUME_NEXT(PrintPlain(135, 150, "A", LetterColour));
    RESUME_NEXT(DrawLine(0, AX, AY, False, run, 0, 12, ""));
    RESUME_NEXT(PrintPlain(ToInt16(AX + run + 7), 150, "B", LetterColour));
    RESUME_NEXT(DrawLine(0, AX + run, AY, False, 0, -up, 11, ""));
    QPointF top;
    RESUME_NEXT(top = CurrentLogicalPoint());
    RESUME_NEXT(DrawLine(0, float(top.x()), float(top.y()), True, AX, AY, 10, ""));
    RESUME_NEXT(PrintPlain(ToInt16(top.x() + 7), ToInt16(top.y()), "C", LetterColour));

    // The angle at A: an arc from 1° and ø moved into the angle by a black line.
    RESUME_NEXT(DrawAngleMark(AX, AY, 40, 13, Degree, angle * Degree));
    RESUME_NEXT(DrawPolarLine(0, AX, AY, 20, angle / 2, 0, 0));
    RESUME_NEXT({
        const PictureBox& surface = CurrentSurface();
        PrintPlain(ToInt16(surface.currentX() + 10), ToInt16(surface.currentY() - 7), AngleSign,
                   13);
    });

    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(
                    AnswerKind::Decimal, DecimalValue(rise) / DecimalValue(distance), "Gradient"));
    std::int16_t bold = 0;
    RESUME_NEXT(
        PrintFraction(20, 180, 8, "Gradient", White, True, "distance BC", "distance AB", bold));
    Label1()->setText(
        "The gradient of a slope is measurement of the incline when the level reached is " +
        riseText + " over a distance of " + distanceText + ". Calculate the gradient.");

    // The lengths in centimetres: a length the picture shows in metres (from 100cm) is first said
    // in them, "AB = 1.2557m = 125.57cm", on a row of its own above the gradient, which ends the
    // working.
    BeginWorking();
    std::int16_t row = 25;
    for (const QString& changeOfUnit : LengthsInCentimetres({{"BC", rise}, {"AB", distance}})) {
        RESUME_NEXT(PrintPlain(10, row, changeOfUnit, White));
        row += 35; // room for the fraction's numerator below
    }
    bold = 0;
    RESUME_NEXT(PrintFraction(10, row, 8, "Gradient", White, True, TypedCentimetres(rise),
                              TypedCentimetres(distance), bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), row, "= " + answerText, White));
}

void AssessmentMaths::SineCurveQuestion() {
    questionTitle_ = ":   Sine Curve.";
    GivenValue peak = DrawGiven(ValueKind::Length, 25);
    GivenValue phase = DrawGiven(ValueKind::Phase, 45);

    // The axes with the quarter-period marks and their degrees.
    constexpr std::int32_t AxisColour = 8;
    constexpr std::int16_t DashDot = 3;
    RESUME_NEXT(DrawLine(0, 80, 100, False, 225, 0, AxisColour, ""));
    RESUME_NEXT(PrintPlain(310, 93, "x", AxisColour));
    RESUME_NEXT(DrawLine(0, 80, 175, False, 0, -150, AxisColour, ""));
    RESUME_NEXT(PrintPlain(82, 25, "+y", AxisColour));
    RESUME_NEXT(PrintPlain(82, 165, "-y", AxisColour));
    RESUME_NEXT(DrawLine(DashDot, 125, 100, False, 0, -75, AxisColour, ""));
    RESUME_NEXT(DrawLine(DashDot, 170, 25, False, 0, 150, AxisColour, ""));
    RESUME_NEXT(DrawLine(DashDot, 215, 100, False, 0, 75, AxisColour, ""));
    RESUME_NEXT(DrawLine(DashDot, 260, 100, False, 0, 75, AxisColour, ""));
    struct DegreeMark {
        int x;
        int y;
        const char* degrees;
    };
    constexpr DegreeMark marks[] = {
        {82, 100, "0"}, {115, 100, "90"}, {160, 100, "180"}, {205, 88, "270"}, {250, 88, "360"}};
    for (const DegreeMark& mark : marks) {
        RESUME_NEXT(PrintPlain(mark.x, mark.y, mark.degrees + DegreeSign, 11));
    }
    RESUME_NEXT(PrintPlain(200, 10, "Peak amplitude = " + peak.text, 12));
    RESUME_NEXT(PrintPlain(200, 30, "angle " + AngleSign + " = " + phase.text, 10));

    // The sine of the angle as shown, and the value worked from it.
    const double peakLength = DecimalValue(peak.value);
    const double sine = SineOfDegrees(DecimalValue(phase.value));
    const double value = sine * peakLength;
    // A length, as the peak amplitude is: the choices and the working's answer in its unit.
    QString answerText;
    RESUME_NEXT(answerText =
                    AnswerOptions(AnswerKind::Length, value, "Value @ " + phase.text + " "));

    // One period over 180 units, positive values upwards, drawn to the peak and the value.
    const float scale = float(100 / (std::fabs(peakLength) + std::fabs(value)));
    const float drawnPeak = peak.value * scale;
    const float drawnValue = float(value) * scale;
    QPointF previous(80, 100);
    for (int step = 1; step <= 90; ++step) {
        const QPointF point(80 + 2 * step, 100 + std::sin(-4 * step * double(Degree)) * drawnPeak);
        RESUME_NEXT(DrawLine(0, float(previous.x()), float(previous.y()), True, float(point.x()),
                             float(point.y()), 12, ""));
        previous = point;
    }
    constexpr std::int16_t Dotted = 2;
    RESUME_NEXT(DrawLine(Dotted, phase.value / 2 + 80, 100, False, 0, -drawnValue, 10, ""));
    RESUME_NEXT({
        const QPointF reading = CurrentLogicalPoint();
        DrawLine(Dotted, float(reading.x()), float(reading.y()), False, -phase.value / 2, 0, 10,
                 "");
    });
    RESUME_NEXT(PrintPlain(
        20, 190, "Instantaneous value of y = sin(" + AngleSign + ") " + Times + " peak amplitude.",
        White));
    Label1()->setText("Calculate the instantaneous value on the sine waveform at " + phase.text +
                      " when the peak amplitude is " + peak.text + ".");

    BeginWorking();
    RESUME_NEXT(
        PrintPlain(10, 25, " = Sin(" + F(phase.value) + ") " + Times + " " + peak.text, White));
    // The sine with the figures the value needs, so that the product as shown gives it; the value
    // in centimetres, then as the correct choice writes it.
    const StatedMeasure stated = StatedLength(value);
    const QString sineText = FiguresFor(sine, FormatValueDouble, [&](double written) {
        return FormatValueDouble(written * peakLength) == stated.figure;
    });
    RESUME_NEXT(PrintPlain(10, 50, " = " + sineText + " " + Times + " " + peak.text, White));
    RESUME_NEXT(PrintPlain(10, 75, " = " + StatedAsChoice(stated, answerText), White));
}

} // namespace quorinth
