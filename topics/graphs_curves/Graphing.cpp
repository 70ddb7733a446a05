/*
 * Builds the ten-page Graphing topic window. Each page entry pairs a drawing routine with notes,
 * toolbar buttons and typed inputs bound to member fields, and several pages share the same
 * fields: ValueN serves as n, N and a, and ValueX1 to ValueY2 serve both gradient pages and the
 * distance/time page. Helpers in the anonymous namespace wrap TopicWindow::memberValue with range
 * checks sized to each grid. At load the window adds a chart over the picture, plus rotation
 * arrows and labels to the lower panel. showPageControls then shows each set only on its pages,
 * and arrow clicks turn lineAngle and recompute results.
 */
#include "topics/graphs_curves/Graphing.h"

#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "platform/UpDownControl.h"
#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"

#include <QFrame>
#include <cmath>

namespace quorinth {

namespace {

// Caption of every x range input, led by a plus-minus sign because the range runs both sides of
// zero; XRangeValue gives it to each chart page.
const QString XRangeCaption = QStringLiteral("\u00B1   x range");

// The spans of the grids: n on the value grid of pages 0 (y) and 1 (x), a coordinate of the x-y
// grid of pages 7 and 8; the chart pages' x range; page 9's working day and miles.
constexpr double HorizontalLineLimit = 120;
constexpr double VerticalLineLimit = 400;
constexpr double GridSquaresLimit = 12;
constexpr double XRangeLimit = 100;
// Clock times are written as hhmm numbers, so the working day runs from 900 to 1700 and TimeValue
// keeps both of page 9's times inside it.
constexpr double DayEnd = 1700;
constexpr double DayStart = 900;
constexpr double MilesLimit = 240;

// The designed places of the controls, in twips: the chart within the picture, the rotation
// controls within the lower panel.
constexpr QRect ChartPlace(750, 0, 9000, 6150);
// Index 0 of the arrows turns by ten degrees and sits left of the one-degree arrows: it ends at
// 8760 + 240 = 9000, the caption and angle label fill 9120 to 9855, and the one-degree arrows
// start at 9960.
constexpr QRect TenDegreesArrows(8760, 240, 240, 615);
constexpr QRect OneDegreeArrows(9960, 240, 240, 615);
constexpr QRect RotateCaptionPlace(9120, 240, 735, 240);
constexpr QRect AngleLabelPlace(9120, 480, 735, 255);
// The chart covers this share of the picture's width, and its full height.
constexpr double ChartWidthShare = 0.85;

// Background of the angle label, painted through the label's Window palette role in
// createRotationControls.
const QColor AngleLabelColour(128, 255, 255);

// Position and size are converted one by one, so the far edge comes from the converted width
// rather than from converting x + width.
QRect Pixels(const QRect& twips) {
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

// The check passes the held value to CheckInputRange with AtMost and the given limit. The kind is
// left to the caller, so the same helper serves the signed grid inputs and page 9's positive
// miles.
TopicWindow::PageValue WithinValue(const QString& name, const QString& kind, float& value,
                                   double limit) {
    return TopicWindow::memberValue(name, kind, value, FormatTyped,
                                    [limit](float& held) { CheckInputRange(held, limit, AtMost); });
}

// A time of page 9's working day: the upper limit first, then the lower one.
TopicWindow::PageValue TimeValue(const QString& name, float& time) {
    // Each time is checked only against the day's fixed bounds, not against the other time of the
    // page.
    return TopicWindow::memberValue(name, InputKindName::PositiveDecimal, time, FormatTyped,
                                    [](float& held) {
                                        CheckInputRange(held, DayEnd, AtMost);
                                        CheckInputRange(held, DayStart, AtLeast);
                                    });
}

// The x range of the chart pages: the typed value rounded to a whole number (a half to the even
// neighbour) and at most 100, also when it would not fit 16 bits.
TopicWindow::PageValue XRangeValue(std::int16_t& range) {
    // Built by hand for a 16-bit field: the getter formats it with FormatRounded, and the setter
    // stores what WholeWithin makes of the typed double.
    return {XRangeCaption, InputKindName::PositiveInteger,
            [&range] { return FormatRounded(range); },
            [&range](double typed) { range = WholeWithin(typed, XRangeLimit); }};
}

// No range check: the constants of pages 2 to 6 take any decimal, and only their shared x range is
// limited.
TopicWindow::PageValue DecimalValue(const QString& name, float& value) {
    return TopicWindow::memberValue(name, InputKindName::Decimal, value, FormatTyped);
}

} // namespace

// Pages are listed in display order, and each draw lambda calls its page's routine. Inputs on
// different pages that name the same field hold one value, so m typed on the straight line page is
// also m on the simultaneous page. A defaults lambda assigns only the fields it names.
Graphing::Graphing()
    : TopicWindow(
          {.name = "Graphing",
           .title = "GRAPHING",
           .stretch = 1.0f,
           .actionButtons = 0,
           .drawsWorking = true,
           .pages = {
               {.title = "Horizontal Graph: y = n.",
                .draw = [this] { DrawHorizontalGraph(); },
                .notes = {"For the equation y = n the value of y always equals n, whatever the "
                          "value of x.",
                          "So every value of y is shifted up or down by the amount n.",
                          "For example, in y = x" + Squared +
                              " + n with n = 0, y is x squared across the \u00B1x scale; n = -5 "
                              "moves every value down by 5. In y = 2x + n, n = 3 lifts the whole "
                              "graph by 3.",
                          "A value added to a graphical equation moves the resulting graph by "
                          "that amount."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {WithinValue("Value n", InputKindName::Decimal, ValueN,
                                       HorizontalLineLimit)},
                .offsetX = 60,
                .defaults = [this] { ValueN = -85; }},
               {.title = "Vertical Graph: x = n.",
                .draw = [this] { DrawVerticalGraph(); },
                .notes = {"This is the previous topic turned the other way, in the horizontal "
                          "(x) direction: the graph moves right or left instead of up or down.",
                          "Here x = n for every value of y. A constant added to x shifts the "
                          "graph horizontally: a negative n to the left, a positive n to the "
                          "right.",
                          "By convention x and y stand for the horizontal and the vertical "
                          "directions.",
                          "Open the Graph Editor to explore this topic further."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {WithinValue("Value n", InputKindName::Decimal, ValueN,
                                       VerticalLineLimit)},
                .offsetX = 60,
                .defaults = [this] { ValueN = 35; }},
               {.title = "Diagonals Graph: y = x  and  y = Nx",
                .draw = [this] { ChartDiagonals(); },
                .notes = {"The chart shows two lines. On the first, y = x, coloured red, y "
                          "equals x everywhere.",
                          "The two values can be compared at any point along the line.",
                          "The second line, coloured blue, is N times x: with N = 2 (y = 2x) "
                          "every y is twice its x.",
                          "A negative N slopes the line the other way."},
                .toolbar = MaskNotes | MaskCalc,
                .values = {DecimalValue("Value N", ValueN), XRangeValue(XRange)}},
               {.title = "Straight Line Graph: y = mx + c",
                .draw = [this] { ChartStraightLine(); },
                .notes = {"Graphs of linear equations are pictures of formulae.",
                          "x and y are the horizontal and vertical variables.",
                          "m and c are constants: m is the gradient of the line, and c the point "
                          "where it crosses the vertical axis, where x is zero.",
                          "Changing c shifts the graph up and down; its slope stays the same."},
                .toolbar = MaskNotes | MaskCalc,
                .values = {DecimalValue("Value m", ValueM), DecimalValue("Value c", ValueC),
                           XRangeValue(XRange)}},
               {.title = "Quadratic Equation Graph: y = ax" + Squared,
                .draw = [this] { ChartQuadratic(); },
                .notes = {"A quadratic graph is a symmetrical curve; the constant a stays the "
                          "same throughout.",
                          "The calculations button shows how the values are derived: in y = ax" +
                              Squared + " each x is first squared and then multiplied by a.",
                          "A negative a curves the line the other way.",
                          "The Graph Editor plots any textbook equation over a wide range of x."},
                .toolbar = MaskNotes | MaskCalc,
                .values = {DecimalValue("Value a", ValueN), XRangeValue(XRange)},
                .defaults = [this] { ValueN = 5.6f; }},
               {.title = "Quadratic Equation Graph: y = ax" + Squared + " + bx + c",
                .draw = [this] { ChartQuadraticFull(); },
                .notes = {"a, b and c are constants, and x and y the plotting positions. The "
                          "vertex is the most positive or most negative point of the curve; y is "
                          "often called the function of x.",
                          "The constants may be positive or negative: b shifts the curve right "
                          "and left, c shifts it up and down, and a sets its shape. An x range "
                          "below 10 shows this clearly.",
                          "A positive a shapes the curve upward and a negative a downward; a "
                          "larger a makes it steeper, and b moves it sideways.",
                          "Show calculations shows how y is derived, for positive x only; the "
                          "Graph Editor explores the topic further."},
                .toolbar = MaskNotes | MaskCalc,
                .values = {DecimalValue("Value a", ValueN), DecimalValue("Value b", ValueB),
                           DecimalValue("Value c", ValueC), XRangeValue(XRange)},
                .defaults = [this] { ValueN = 3.2f; }},
               {.title = "Simultaneous Linear Equations: y = -x, y = mx + c",
                .draw = [this] { ChartSimultaneous(); },
                .notes = {"Simultaneous linear equations need one solution that satisfies both "
                          "equations at once.",
                          "The point where the two lines intersect on the graph is the answer.",
                          "The point can also be calculated with the formula shown; y, equal to "
                          "-x, is then read off the vertical scale.",
                          "Give m and c the value 1 over an x range of \u00B110, then increase "
                          "each in turn by 1."},
                .toolbar = MaskNotes | MaskCalc,
                .values = {DecimalValue("Value m", ValueM), DecimalValue("Value c", ValueC),
                           XRangeValue(XRange)}},
               {.title = "Gradient of a Point on a Curve.",
                .draw = [this] { DrawPointGradient(); },
                .notes = {"The function here is " + GradientCurveEquation() +
                              ": plotting y against \u00B1x squared gives the curve shown.",
                          "The constant term places the curve in the centre of the grid. The rate "
                          "of change grows on the steeper slopes, which is the subject of "
                          "differential calculus.",
                          "Place the centre of the line on the curve with the x and y inputs and "
                          "rotate it like a ruler for the best fit, without crossing the curve. "
                          "Read the horizontal and vertical values off to get the gradient.",
                          "The method applies to any shape, for example a sine wave changing "
                          "throughout 360" +
                              DegreeSign + "."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values =
                    {WithinValue("Horizontal x", InputKindName::Decimal, ValueX1, GridSquaresLimit),
                     WithinValue("Vertical y", InputKindName::Decimal, ValueY1, GridSquaresLimit)}},
               {.title = "Gradient of a Curve.",
                .draw = [this] { DrawCurveGradient(); },
                .notes = {"The gradient of a curve between two points is the gradient of the "
                          "straight line joining them, not of the curve at either point.",
                          "At one extreme the points are as far apart as possible; at the other "
                          "they coincide, which defines a single point on the curve.",
                          "Measuring over smaller and smaller intervals comes closer and closer "
                          "to the curve.",
                          "The gradient is normally stated at a point x, y; measuring it at "
                          "several points describes a complex shape."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values =
                    {WithinValue("Horizontal x1", InputKindName::Decimal, ValueX1,
                                 GridSquaresLimit),
                     WithinValue("Vertical y1", InputKindName::Decimal, ValueY1, GridSquaresLimit),
                     WithinValue("Horizontal x2", InputKindName::Decimal, ValueX2,
                                 GridSquaresLimit),
                     WithinValue("Vertical y2", InputKindName::Decimal, ValueY2, GridSquaresLimit)},
                .defaults =
                    [this] {
                        // Two points within GridSquaresLimit; the line joining them rises 4 over a
                        // run of 2.7, a gradient near 1.48.
                        ValueX1 = 5;
                        ValueY1 = -5;
                        ValueX2 = 7.7f;
                        ValueY2 = -1;
                    }},
               {.title = "Distance / Time Graph.",
                .draw = [this] { DrawDistanceTime(); },
                .notes = {"Distance can only stay the same or increase, and time always moves "
                          "forward.",
                          "The graph shows travel over a period, for example a salesperson's "
                          "working day by car. The speed between any two points follows from "
                          "the formula: a horizontal line (B to C) means standing still, a steep "
                          "line a greater speed.",
                          "A start time of 900, an end time of 1700, start miles of 0 and end "
                          "miles of 240 give an average speed of 30 m.p.h.",
                          "The calculation is the same as for the gradient of a line or slope."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {TimeValue("Start time", ValueX1), TimeValue("End time", ValueX2),
                           WithinValue("Start miles", InputKindName::PositiveDecimal, ValueY1,
                                       MilesLimit),
                           WithinValue("End miles", InputKindName::PositiveDecimal, ValueY2,
                                       MilesLimit)},
                .offsetX = 50,
                .defaults =
                    [this] {
                        // From 1300 to 1400 is one hour in hhmm form, and 163 - 125 = 38 miles, so
                        // this stretch runs at 38 m.p.h.
                        ValueX1 = 1300;
                        ValueY1 = 125;
                        ValueX2 = 1400;
                        ValueY2 = 163;
                    }},
           }}) {}

// Gives every shared input field a value, including the starting lineAngle and the full x range of
// 100, equal to XRangeLimit. The constructor's defaults lambdas assign ValueN and ValueX1 to
// ValueY2 with values of their own.
void Graphing::setDefaults() {
    ValueN = -4.5f;
    ValueM = 0.45f;
    ValueC = -4;
    ValueB = 6;
    XRange = 100;
    ValueX1 = 6.5f;
    ValueY1 = -3;
    lineAngle = 56;
    ValueX2 = 8.2f;
    ValueY2 = -1;
}

// The window is shown before the page controls are made visible, then the base procedure runs.
bool Graphing::Proc_1() {
    show();
    RESUME_NEXT(showPageControls());
    return TopicWindow::Proc_1();
}

bool Graphing::results() {
    // Stores the magnitude, so a range of -20 becomes 20. The value passes through double, so
    // ToInt16 receives 32768 for the most negative 16-bit value.
    RESUME_NEXT(XRange = ToInt16(std::abs(double(XRange))));
    // Skipped while either the chart or the picture is absent.
    if (ChartControl* chart = MSChart1(); chart && Picture1()) {
        // Width is 85 per cent of the picture and height all of it: an 800-pixel-wide picture
        // gives a 680-pixel chart.
        chart->resize(qRound(ChartWidthShare * Picture1()->width()), Picture1()->height());
    }
    return TopicWindow::results();
}

UpDownControl* Graphing::UpDown1(int index) const {
    // Returns null for an index outside upDowns_, which showPageControls relies on when it tests
    // each control.
    return index >= 0 && index < int(upDowns_.size()) ? loadedControl(upDowns_[index]) : nullptr;
}

void Graphing::MSChart1_Click() {
    // The chart covers most of the picture, so its clicks go to the picture's handler.
    Picture1_Click();
}

void Graphing::UpDown1_UpClick(int index) {
    // Arrow set 0 turns the line up by ten degrees, any other set by one.
    turnLine(index == 0 ? 10 : 1);
}

void Graphing::UpDown1_DownClick(int index) {
    // Mirrors the up click with negative steps: minus ten for set 0, minus one otherwise.
    turnLine(index == 0 ? -10 : -1);
}

void Graphing::turnLine(float degrees) {
    runPageAction([this, degrees] {
        // Added to as is, with no wrap at 360: ten ten-degree clicks from 56 give 156.
        lineAngle += degrees;
        // Recomputes and redraws the page with the new angle.
        results();
    });
}

// The chart and the rotation controls belong to this window alone; they are made with its other
// controls at every loading.
void Graphing::prepareOnLoad() {
    createRotationControls(*Panel3D1());
    createChart(*Picture1());
}

void Graphing::createRotationControls(QFrame& panel) {
    // Makes one arrow control per slot of upDowns_; index 0 takes the ten-degree place and every
    // later index the one-degree place.
    for (int index = 0; index < int(upDowns_.size()); ++index) {
        auto* arrows = new UpDownControl(&panel);
        arrows->setGeometry(Pixels(index == 0 ? TenDegreesArrows : OneDegreeArrows));
        // The index is captured by value so each control reports its own slot.
        connect(arrows, &UpDownControl::upClicked, this, [this, index] { UpDown1_UpClick(index); });
        connect(arrows, &UpDownControl::downClicked, this,
                [this, index] { UpDown1_DownClick(index); });
        upDowns_[index] = arrows;
    }
    // Parented to the panel, which owns the labels and deletes them with itself.
    rotateCaption_ = new QLabel("Rotate", &panel);
    rotateCaption_->setAlignment(Qt::AlignCenter);
    rotateCaption_->setGeometry(Pixels(RotateCaptionPlace));

    angleLabel_ = new QLabel(&panel);
    angleLabel_->setAlignment(Qt::AlignCenter);
    angleLabel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this the label paints no background, and the Window colour set below would not show.
    angleLabel_->setAutoFillBackground(true);
    QPalette palette = angleLabel_->palette();
    palette.setColor(QPalette::Window, AngleLabelColour);
    angleLabel_->setPalette(palette);
    angleLabel_->setGeometry(Pixels(AngleLabelPlace));
}

// A line chart whose first three series draw solid lines one pixel wide; FillChart gives them
// their colours and data.
void Graphing::createChart(PictureBox& picture) {
    // Parented to the picture, so ChartPlace is measured from the picture's corner; results later
    // resizes the chart from the picture's size.
    chart_ = new ChartControl(&picture);
    chart_->setGeometry(Pixels(ChartPlace));
    // Series are numbered from 1, so this covers series 1, 2 and 3.
    for (int series = 1; series <= 3; ++series) {
        chart_->setSeriesPenLine(series, Qt::SolidLine, 1.0);
    }
    // Starts hidden; showPageControls reveals it only on pages from DiagonalsPage to
    // SimultaneousPage.
    chart_->hide();
    connect(chart_, &ChartControl::clicked, this, &Graphing::MSChart1_Click);
}

// The chart shows on the chart pages, the rotation controls on page 7.
void Graphing::showPageControls() {
    // Read once so the chart and the rotation controls are judged by the same page.
    const int current = page();
    if (ChartControl* chart = MSChart1()) {
        chart->setVisible(current >= DiagonalsPage && current <= SimultaneousPage);
    }
    const bool rotating = current == PointGradientPage;
    for (QWidget* control : {static_cast<QWidget*>(UpDown1(0)), static_cast<QWidget*>(UpDown1(1)),
                             static_cast<QWidget*>(Label1()), static_cast<QWidget*>(Label2())}) {
        // A null entry, such as an UpDown1 slot that does not exist, is skipped.
        if (control) {
            control->setVisible(rotating);
        }
    }
}

} // namespace quorinth
