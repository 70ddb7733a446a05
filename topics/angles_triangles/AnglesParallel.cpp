/*
 * Draws the five pages of the angles window around one slider angle v. Each page's defaults set
 * the slider's range and start value with its signals blocked. Moving the slider then calls
 * Slider1_Change, which goes through results: the picture gets its tooltip, and the base class is
 * called. Each drawer sets the working height, reads v, and prints its texts and labels. It then
 * draws lines and arcs about CentreX and CentreY, updates the hint label under the slider, and
 * ends with beginWorking. The three parallel-line pages share drawParallels, and a ParallelsDesign
 * supplies their colours, texts and angle marks.
 */
#include "topics/angles_triangles/AnglesParallel.h"

#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QFont>
#include <QFrame>
#include <QSignalBlocker>
#include <cmath>

namespace quorinth {

namespace {

// The working surface is sized, though nothing is drawn on it.
constexpr int ParallelWorkingHeight = 100;

// Both figures turn about this point.
constexpr std::int16_t CentreX = 340;
// The centre of the circle on page 0 and the crossing of the lines on the other pages.
constexpr std::int16_t CentreY = 200;

// Line style 12: a solid line two pixels wide.
constexpr std::int16_t WideLine = 12;

// The slider and its hint in the lower panel, in twips.
constexpr QRect SliderPlace(6840, 240, 3495, 255);
// Same left and width as the slider, 360 twips lower.
constexpr QRect HintPlace(6840, 600, 3495, 255);

// Set on the picture each time results runs.
const QString PictureTip = "Drag or click slider pointer to adjust angles.";

// Each of the four twips fields is converted on its own.
QRect Pixels(const QRect& twips) {
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

// The arc angle for the horizontal line's left arm.
constexpr float HalfTurn = Pi;

// An angle in whole degrees with the degree sign.
QString DegreesText(int degrees) {
    return QString::number(degrees) + DegreeSign;
}

// The width that PrintTextWidth returns is dropped, and a failed print skips only this line.
void PrintLine(int x, int y, const QString& text, std::int32_t colour, int size, bool bold) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, bold));
}

// The name of an angle of v degrees, in one or two lines.
QStringList AngleName(int v) {
    // Only values below 360 have their own case. For example, 135 gives the two obtuse lines, 360
    // reaches the last case, and 0 counts as acute.
    if (v < 90) {
        return {"An 'acute angle' is less than " + DegreesText(90)};
    }
    if (v == 90) {
        return {"A 'right angle' is equal to " + DegreesText(90)};
    }
    if (v < 180) {
        return {"An 'obtuse angle' is more than " + DegreesText(90),
                "but less than " + DegreesText(180)};
    }
    if (v == 180) {
        return {DegreesText(180) + " is a straight line."};
    }
    if (v < 360) {
        return {"A 'reflex angle' is more than " + DegreesText(180),
                "but less than " + DegreesText(360)};
    }
    return {DegreesText(360) + " is is the same as " + DegreesText(0) + "."};
}

} // namespace

// Page 0 runs the slider over 0 to 360 from 45, page 1 over 20 to 75 from 48, and pages 2 to 4
// over 10 to 90 from 50.
AnglesParallel::AnglesParallel()
    : TopicWindow({.name = "AnglesParallel",
                   .title = "ANGLES AND PARALLELS",
                   .stretch = 1.0f,
                   .valuePairs = 0,
                   .actionButtons = 0,
                   .drawsWorking = true,
                   .pages = {
                       {.title = "Angle Names.",
                        .draw = [this] { DrawAngleNames(); },
                        .toolbar = MaskPrint | MaskCopy,
                        .defaults = [this] { setSliderRange(0, 360, 45); }},
                       {.title = "Vertically Opposite Angles.",
                        .draw = [this] { DrawOppositeAngles(); },
                        .toolbar = MaskPrint | MaskCopy,
                        .defaults = [this] { setSliderRange(20, 75, 48); }},
                       {.title = "Alternate Angles.",
                        .draw = [this] { DrawAlternateAngles(); },
                        .toolbar = MaskPrint | MaskCopy,
                        .defaults = [this] { setSliderRange(10, 90, 50); }},
                       {.title = "Corresponding Angles.",
                        .draw = [this] { DrawCorrespondingAngles(); },
                        .toolbar = MaskPrint | MaskCopy,
                        .defaults = [this] { setSliderRange(10, 90, 50); }},
                       {.title = "Supplementary Angles.",
                        .draw = [this] { DrawSupplementaryAngles(); },
                        .toolbar = MaskPrint | MaskCopy,
                        .defaults = [this] { setSliderRange(10, 90, 50); }},
                   }}) {}

void AnglesParallel::addPanelControls(QFrame& panel) {
    // The slider and label are children of the panel, so Qt deletes them with it.
    slider_ = new QSlider(Qt::Horizontal, &panel);
    slider_->setGeometry(Pixels(SliderPlace));
    // Every change of value, including each step while dragging, goes through results again.
    connect(slider_, &QSlider::valueChanged, this, [this] { Slider1_Change(); });

    hint_ = new QLabel(&panel);
    // Plain 9-point Arial; bold is turned off explicitly.
    QFont plain("Arial", 9);
    plain.setBold(false);
    hint_->setFont(plain);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setGeometry(Pixels(HintPlace));
}

bool AnglesParallel::results() {
    if (PictureBox* picture = Picture1()) {
        picture->setToolTip(PictureTip);
    }
    return TopicWindow::results();
}

// Needs no argument: the drawers read the slider's value themselves.
void AnglesParallel::Slider1_Change() {
    results();
}

void AnglesParallel::setSliderRange(int minimum, int maximum, int start) {
    if (QSlider* slider = Slider1()) {
        // Setting the range moves no angle of the user's: the page is drawn once, after it.
        const QSignalBlocker quiet(slider);
        slider->setMinimum(minimum);
        slider->setMaximum(maximum);
        slider->setValue(start);
    }
}

std::int16_t AnglesParallel::sliderAngle() const {
    // Callers wrap this call in RESUME_NEXT, so without a slider the exception is swallowed and v
    // keeps 0.
    const QSlider* slider = Slider1();
    if (!slider) {
        throw StatementFailed("Object required");
    }
    return ToInt16(slider->value());
}

void AnglesParallel::showHint(const QString& text) {
    // Without the label the hint is dropped.
    if (QLabel* hint = Label1()) {
        hint->setText(text);
    }
}

void AnglesParallel::DrawAngleNames() {
    setWorkingHeight(ParallelWorkingHeight);
    std::int16_t v = 0;
    RESUME_NEXT(v = sliderAngle());

    // The labels at 0, 90, 180 and 270 sit to the right, above, to the left and below the centre.
    PrintLine(550, 30, "Angle shown is " + FormatAngle(v), 9, 8, Bold);
    // The 0 and 90 marks move with the scale level: they stand nearer the arms when enlarged.
    PrintLine(ToInt16(500 + EnlargeLevel), 190, DegreesText(0), 5, 8, NotBold);
    PrintLine(ToInt16(330 - EnlargeLevel), 30, DegreesText(90), 5, 8, NotBold);
    PrintLine(155, 190, DegreesText(180), 5, 8, NotBold);
    PrintLine(330, 360, DegreesText(270), 5, 8, NotBold);
    RESUME_NEXT(DrawCircle(-2, CentreX, CentreY, 150, 11));
    // The pie opens from 0.0001 radians: none at 0, the whole disc at 360.
    RESUME_NEXT(
        DrawArc(CentreX, CentreY, 30, 9, 0, Radians(v), {.mode = -4, .zeroStart = 0.0001f}));
    // The lines are printed at y 30 and, for obtuse and reflex angles, 45.
    const QStringList name = AngleName(v);
    PrintLine(20, 30, name.first(), 12, 8, Bold);
    if (name.size() > 1) {
        PrintLine(20, 45, name.last(), 12, 8, Bold);
    }
    showHint("Adjust angle between " + DegreesText(0) + " and " + DegreesText(360));
    // The arm fixed along 0, then the arm turned to v, both 150 units long like the circle's
    // radius.
    RESUME_NEXT(DrawLine(WideLine, CentreX, CentreY, 0, 150, 0, 0, ""));
    RESUME_NEXT(DrawPolarLine(WideLine, CentreX, CentreY, 150, v, 12, False));
    PrintLine(30, 350, "An angle is an amount of turn.", 0, 8, NotBold);
    PrintLine(30, 365, "Angles are measured by using a protractor where", 0, 8, NotBold);
    PrintLine(30, 380, "a complete circle is divided into " + DegreesText(360) + ".", 0, 8,
              NotBold);

    beginWorking();
}

void AnglesParallel::DrawOppositeAngles() {
    setWorkingHeight(ParallelWorkingHeight);
    std::int16_t v = 0;
    RESUME_NEXT(v = sliderAngle());

    PrintLine(50, 50, "Opposite angles 'a' = " + FormatAngle(v), 6, 10, Bold);
    showHint("Adjust angle 'a' between " + DegreesText(20) + " and " + DegreesText(75));
    // The horizontal line starts at x 100 and runs 500 units to the arrow at 600, through the
    // centre at y 200.
    RESUME_NEXT(DrawLine(WideLine, 100, 200, 0, 500, 0, 0, ""));
    RESUME_NEXT(DrawArrowRight(600, 200, 0, 10));
    // The other line is drawn as two 180-unit halves from the centre, one toward v and one toward
    // v + 180.
    RESUME_NEXT(DrawPolarLine(WideLine, CentreX, CentreY, 180, v, 12, True));
    RESUME_NEXT(DrawPolarLine(WideLine, CentreX, CentreY, 180, v + 180, 12, False));

    // Angle a on either side of the crossing, and angle b beside it (the lower one through 0).
    RESUME_NEXT(DrawAngleMark(CentreX, CentreY, 40, 6, Radians(1), Radians(v)));
    RESUME_NEXT(DrawArc(CentreX, CentreY, 40, 6, HalfTurn, Radians(v + 180)));
    PrintLine(365, 185, "a", 6, 8, NotBold);
    PrintLine(313, 200, "a", 6, 8, NotBold);
    RESUME_NEXT(DrawArc(CentreX, CentreY, 30, 2, Radians(v), HalfTurn));
    RESUME_NEXT(DrawArc(CentreX, CentreY, 30, 2, Radians(v + 180), Radians(1)));
    PrintLine(345, 205, "b", 2, 8, NotBold);
    PrintLine(331, 180, "b", 2, 8, NotBold);
    // b completes a straight line with a. At the start value 48, b is 132.
    PrintLine(50, 75, "Opposite angles 'b' = " + FormatAngle(180 - v), 2, 10, Bold);
    PrintLine(30, 380, "Where two lines cross, the opposite angles will always be the same.", 0, 8,
              NotBold);

    beginWorking();
}

void AnglesParallel::drawParallels(std::int16_t v, const ParallelsDesign& design) {
    PrintLine(50, 50, design.valueText, design.valueColour, 10, Bold);
    showHint(design.hint);

    // Each parallel runs through the point of the transversal 80 units from the centre.
    const double along = 80 * std::cos(double(v) * RadiansPerDegree);
    const double across = 80 * std::sin(double(v) * RadiansPerDegree);
    const QPoint upper(ToInt16(CentreX + along), ToInt16(CentreY - across));
    const QPoint lower(ToInt16(CentreX - along), ToInt16(CentreY + across));
    // The letter is placed at the design's offset from its crossing.
    const auto letter = [](const CrossingMark& mark, QPoint crossing) {
        PrintLine(crossing.x() + mark.letterDx, crossing.y() + mark.letterDy, mark.letter,
                  mark.letterColour, 8, NotBold);
    };
    // Each mark's arc has radius 30 about its own crossing, from arcFrom to arcTo.
    const auto arc = [](const CrossingMark& mark, QPoint crossing) {
        RESUME_NEXT(
            DrawArc(crossing.x(), crossing.y(), 30, mark.arcColour, mark.arcFrom, mark.arcTo));
    };

    // Each parallel starts at x 50 and runs 550 units to its arrow at 600, on the line of its
    // crossing.
    RESUME_NEXT(DrawLine(WideLine, 50, upper.y(), 0, 550, 0, design.upperColour, ""));
    RESUME_NEXT(DrawPolarLine(WideLine, CentreX, CentreY, 180, v, design.transversalColour, True));
    RESUME_NEXT(DrawArrowRight(600, upper.y(), design.upperColour, 9));
    letter(design.upperMark, upper);
    arc(design.upperMark, upper);

    RESUME_NEXT(DrawLine(WideLine, 50, lower.y(), 0, 550, 0, design.lowerColour, ""));
    // The lower half of the transversal goes the opposite way, toward v + 180.
    RESUME_NEXT(
        DrawPolarLine(WideLine, CentreX, CentreY, 180, v + 180, design.transversalColour, False));
    RESUME_NEXT(DrawArrowRight(600, lower.y(), design.lowerColour, 9));
    arc(design.lowerMark, lower);
    letter(design.lowerMark, lower);
}

void AnglesParallel::DrawAlternateAngles() {
    setWorkingHeight(ParallelWorkingHeight);
    std::int16_t v = 0;
    RESUME_NEXT(v = sliderAngle());
    // The value shown is 180 − v, so the slider's 10 to 90 becomes the 170 to 90 of the hint; v =
    // 50 shows 130.
    drawParallels(v,
                  {.valueText = "Alternate angles 'a' = " + FormatAngle(180 - v),
                   .valueColour = 2,
                   .hint = "Decrease angle 'a' from " + DegreesText(170) + " to " + DegreesText(90),
                   .upperColour = 12,
                   .lowerColour = 9,
                   .transversalColour = 0,
                   .upperMark = {"a", 2, 5, 5, 2, Radians(v + 180), Radians(1)},
                   .lowerMark = {"a", 2, -10, -18, 2, Radians(v), HalfTurn}});
    PrintLine(30, 365, "Alternate angles 'a' will always be the same.", 0, 8, NotBold);
    PrintLine(30, 382, "Parallel Lines are the same distance apart along their length.", 0, 8,
              NotBold);

    beginWorking();
}

void AnglesParallel::DrawCorrespondingAngles() {
    setWorkingHeight(ParallelWorkingHeight);
    std::int16_t v = 0;
    RESUME_NEXT(v = sliderAngle());
    // Both crossings mark the same arc from the design, so the two a's match; only the arc colour
    // differs.
    drawParallels(v,
                  {.valueText = "Corresponding angles 'a' = " + FormatAngle(v),
                   .valueColour = 1,
                   .hint = "Increase angle 'a' from " + DegreesText(10) + " to " + DegreesText(90),
                   .upperColour = 6,
                   .lowerColour = 5,
                   .transversalColour = 2,
                   .upperMark = {"a", 1, 15, -15, 1, Radians(1), Radians(v)},
                   .lowerMark = {"a", 1, 15, -15, 2, Radians(1), Radians(v)}});
    PrintLine(30, 380, "Corresponding angles 'a' will be equal.", 0, 8, NotBold);

    beginWorking();
}

void AnglesParallel::DrawSupplementaryAngles() {
    setWorkingHeight(ParallelWorkingHeight);
    std::int16_t v = 0;
    RESUME_NEXT(v = sliderAngle());
    // a = 180 − v and b = v, so they always sum to 180. At v = 50 they show 130 and 50.
    drawParallels(
        v, {.valueText = "Angle 'a' = " + FormatAngle(180 - v),
            .valueColour = 1,
            .hint = "Adjust angle 'a' between " + DegreesText(170) + " and " + DegreesText(90),
            .upperColour = 5,
            .lowerColour = 4,
            .transversalColour = 9,
            .upperMark = {"a", 1, 5, 5, 1, Radians(v + 180), Radians(1)},
            .lowerMark = {"b", 1, 15, -15, 2, Radians(1), Radians(v)}});
    // Printed below a's value, at y 75.
    PrintLine(50, 75, "Angle 'b' = " + FormatAngle(v), 2, 10, Bold);
    PrintLine(30, 380,
              "Supplementary angles 'a' and 'b' when added equal " + DegreesText(180) + ".", 0, 8,
              NotBold);

    beginWorking();
}

} // namespace quorinth
