#include "topics/angles_triangles/TriangleRatios.h"

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorinth {

namespace {

// The largest angles the pages take: the side-finding pages stop at a right angle, the tangent of
// page 6 one degree short of it (where it has no value), the tangent page where its figure still
// fits the picture.
constexpr double RightAngleLimit = 90;
constexpr double TangentLimit = 89;
constexpr double TangentPointLimit = 75;

// The labelled triangle: the vertex of the angle, and the span of its two shorter sides.
constexpr std::int16_t VertexX = 250;
constexpr std::int16_t VertexY = 260;
constexpr float TriangleSpan = 350;
// The names of the upright side stand this far right of it.
constexpr float UprightLabelGap = 5;
// A steep triangle's top vertex stands this far below the picture's top edge, clear of it.
constexpr double TopVertexClearance = 5;
// A label's place is rounded to a whole unit: it may stand up to half a unit further out.
constexpr double RoundingAllowance = 0.5;

const QString Angle = "angle " + AngleSign;

// The notes of the three ratio pages, and of the three side-finding pages.
const std::array<QString, 4> RatioNotes = {
    "In trigonometry either acute angle of a right angle triangle can be found from the lengths "
    "of at least two of its sides. The sides are named by the way they stand to the angle " +
        AngleSign + ".",
    "An acute angle is measured between zero and ninety degrees.",
    "Sin, Cos and Tan are the three ratios which can be applied to a right angle triangle.",
    "One angle of a right angled triangle is always 90" + DegreeSign +
        " and the three angles add up to 180" + DegreeSign +
        ", so the third angle is found by adding 90 to the known angle and taking the sum from "
        "180.",
};

const std::array<QString, 4> SideFindingNotes = {
    "The trigonometric ratios also work the other way: when one side and one angle of a right "
    "angle triangle are known, the other two sides and the third angle can be found.",
    "Whether Sin, Cos or Tan is used depends on what is already known. A more complex shape with "
    "straight sides is broken into smaller triangles, each one is worked out in turn and the "
    "results are put together.",
    "To find the hypotenuse, first calculate the adjacent and opposite sides, then apply the "
    "Pythagorean theorem.",
    "Sin, Cos and Tan are trigonometric functions that return a numeric value for angles from 0" +
        DegreeSign + " to 90" + DegreeSign + ".",
};

// How far the hypotenuse's two names, ending at namesEnd above and left of the hypotenuse's
// middle, must rise to clear it: nothing where they stand clear, as on a steep triangle; on a flat
// one the lower name would lie on the line.
double LiftOffHypotenuse(std::int16_t namesEnd, float middle, float w, float h) {
    const double lowestEdge = middle - 10 + CurrentSurface().textHeight() + RoundingAllowance;
    const double nearestX = std::min<double>(namesEnd, VertexX + w) - VertexX;
    if (nearestX <= 0) {
        return 0; // the names end left of the triangle
    }
    const double hypotenuseY = VertexY - h * nearestX / w;
    return std::max(0.0, lowestEdge - hypotenuseY);
}

// Where the angle sign stands: at its place on the bisector where it stands clear of the sides;
// on a triangle too flat to hold it, above the hypotenuse; on one too narrow, right of the
// upright side.
QPoint AngleSignPlace(QPoint onBisector, float w, float h) {
    const PictureBox& surface = CurrentSurface();
    const QSizeF size(surface.textWidth(AngleSign), surface.textHeight());
    const QPointF vertex(VertexX, VertexY);
    const QPointF right(VertexX + w, VertexY);
    const QPointF top(VertexX + w, VertexY - h);
    const auto clear = [&](QPointF place) {
        const QRectF box(place, size);
        return !LineCrosses({vertex, right}, box) && !LineCrosses({right, top}, box) &&
               !LineCrosses({top, vertex}, box);
    };
    if (clear(onBisector)) {
        return onBisector;
    }
    if (h < w) {
        const double boxEnd = onBisector.x() + size.width() - VertexX;
        const double hypotenuseY = VertexY - h * std::clamp(boxEnd / w, 0.0, 1.0);
        return QPoint(onBisector.x(),
                      ToInt16(std::floor(hypotenuseY - size.height() - RoundingAllowance)));
    }
    return QPoint(ToInt16(std::ceil(VertexX + w + UprightLabelGap)), onBisector.y());
}

} // namespace

TriangleRatios::TriangleRatios()
    : TopicWindow(
          {.name = "TriangleRatios",
           .title = "TRIANGLE RATIOS",
           .stretch = 1.0f,
           .actions = {"Equation Editor"},
           .drawsWorking = true,
           .pages = {
               {.title = "Pythagorean Theorem.",
                .draw = [this] { DrawPythagoras(); },
                .notes = {"The Pythagorean theorem is a quick and easy way to find the length of "
                          "a side of a right angle triangle from the other two, and it is used "
                          "extensively in engineering.",
                          "Any side length can be found by transposing the formula.",
                          {},
                          {}},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {sideValue("opposite", Opposite), sideValue("adjacent", Adjacent)}},
               {.title = "Sine",
                .draw = [this] { DrawSineRatio(); },
                .notes = RatioNotes,
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {sideValue("opposite", Opposite, Hypotenuse, AtMost),
                           sideValue("hypotenuse", Hypotenuse, Opposite, AtLeast)}},
               {.title = "Cosine",
                .draw = [this] { DrawCosineRatio(); },
                .notes = RatioNotes,
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {sideValue("adjacent", Adjacent, Hypotenuse, AtMost),
                           sideValue("hypotenuse", Hypotenuse, Adjacent, AtLeast)}},
               {.title = "Tangent",
                .draw = [this] { DrawTangentRatio(); },
                .notes = RatioNotes,
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {sideValue("opposite", Opposite), sideValue("adjacent", Adjacent)}},
               {.title = "Find Length of Opposite Side using Sin.",
                .draw = [this] { DrawOppositeBySine(); },
                .notes = SideFindingNotes,
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {sideValue("hypotenuse", Hypotenuse),
                           angleValue(EnteredAngle, RightAngleLimit)}},
               {.title = "Find Length of Adjacent Side using Cos.",
                .draw = [this] { DrawAdjacentByCosine(); },
                .notes = SideFindingNotes,
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {sideValue("hypotenuse", Hypotenuse),
                           angleValue(EnteredAngle, RightAngleLimit)}},
               {.title = "Find Length of Opposite side using Tan.",
                .draw = [this] { DrawOppositeByTangent(); },
                .notes = SideFindingNotes,
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {sideValue("adjacent", Adjacent),
                           angleValue(EnteredAngle, TangentLimit)}},
               {.title = "Tangent Properties.",
                .draw = [this] { DrawTangentProperties(); },
                .notes = {"Two lines drawn from one point to touch a circle, each at one point "
                          "of its circumference, are always of equal length.",
                          "A line from the point C where the tangents meet to the centre of the "
                          "circle exactly bisects the angle between the two tangent lines.",
                          "The radius meets each tangent at 90" + DegreeSign +
                              ", so with the radius of the circle and the angle at the centre "
                              "known, the distance d can be calculated.",
                          {}},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {sideValue("Radius", TangentRadius),
                           angleValue(EnteredAngle, TangentPointLimit)}},
           }}) {
    // The window's first showing draws its page before Proc_1 sets the page's values: with the
    // values at their defaults from the start, it never draws from values the page does not use.
    setDefaults();
}

TopicWindow::PageValue TriangleRatios::sideValue(const QString& name, float& side) {
    return {name, InputKindName::Length, [&side] { return FormatLengthTyped(side); },
            [&side](double typed) {
                side = ToSingle(std::fabs(typed));
                ShowStoredValue(FormatLengthTyped(side)); // as typed, not as the dialog wrote it
            }};
}

TopicWindow::PageValue TriangleRatios::sideValue(const QString& name, float& side,
                                                 const float& otherSide, std::int16_t mode) {
    return {name, InputKindName::Length, [&side] { return FormatLengthTyped(side); },
            [&side, &otherSide, mode](double typed) {
                side = ToSingle(std::fabs(typed));
                CheckInputRange(side, otherSide, mode);
                ShowStoredValue(FormatLengthTyped(side));
            }};
}

TopicWindow::PageValue TriangleRatios::angleValue(float& angle, double limit) {
    return {Angle, InputKindName::PositiveAngle, [&angle] { return FormatAngleTyped(angle); },
            [&angle, limit](double typed) {
                angle = ToSingle(std::fabs(typed));
                CheckInputRange(angle, limit, AtMost);
                ShowStoredValue(FormatAngleTyped(angle));
            }};
}

void TriangleRatios::setDefaults() {
    Opposite = 3;
    Adjacent = 4;
    Hypotenuse = 5;
    TriangleAngle = 60;
    EnteredAngle = 60;
    TangentRadius = 80;
}

void TriangleRatios::takeAngleFromSides() {
    TriangleAngle = ToSingle(std::atan2(double(Opposite), double(Adjacent)) / RadiansPerDegree);
}

void TriangleRatios::DrawRightTriangle(std::int32_t colour) {
    if (Adjacent == 0) {
        return;
    }
    TriangleAngle = ToSingle(std::atan(double(Opposite) / Adjacent) / RadiansPerDegree);
    // Sides too small to scale (a scale beyond a single) fail the figure by design.
    const float spanScale =
        ToSingle(TriangleSpan / (std::fabs(double(Adjacent)) + std::fabs(Opposite)));
    // A steep triangle is drawn smaller, so that its top vertex stays inside the picture clear of
    // its top edge, and so is one whose side names would run off its right edge.
    SetTextFont(8, false);
    const double sideNamesWidth =
        UprightLabelGap + CurrentSurface().textWidth("side opposite") + RoundingAllowance;
    const float k =
        float(ScaleInsidePicture(spanScale, QPointF(VertexX, VertexY),
                                 QMarginsF(0, std::fabs(Opposite), std::fabs(Adjacent), 0),
                                 QMarginsF(0, TopVertexClearance, sideNamesWidth, 0)));
    const float w = k * Adjacent;
    const float h = k * Opposite;

    DrawLine(SolidLine, VertexX, VertexY, 0, w, 0, AdjacentColour, "");
    DrawLine(SolidLine, VertexX + w, VertexY, 0, 0, -h, OppositeColour, "");
    const PictureBox& surface = CurrentSurface();
    DrawLine(SolidLine, float(surface.currentX()), float(surface.currentY()), -1, VertexX, VertexY,
             HypotenuseColour, "");

    const float middle = VertexY - h / 2;
    const float sideNamesX = w + (VertexX + UprightLabelGap);
    PrintTextWidth(ToInt16(sideNamesX), ToInt16(middle - 6), "side opposite", OppositeColour, 8,
                   false);
    PrintTextWidth(ToInt16(sideNamesX), ToInt16(middle + 6), Angle, OppositeColour, 8, false);
    PrintCentred(ToInt16(w / 2 + 250), 265, "side adjacent", AdjacentColour, 8, False,
                 NoDecoration);
    PrintCentred(ToInt16(w / 2 + 250), 277, "to " + Angle, AdjacentColour, 8, False, NoDecoration);
    const std::int16_t hypotenuseNamesEnd = ToInt16(w / 2 + 246);
    const double hypotenuseNamesY = middle - LiftOffHypotenuse(hypotenuseNamesEnd, middle, w, h);
    PrintRightWidth(hypotenuseNamesEnd, ToInt16(hypotenuseNamesY - 22), "hypotenuse",
                    HypotenuseColour, 8, false);
    PrintRightWidth(hypotenuseNamesEnd, ToInt16(hypotenuseNamesY - 10), "longest side",
                    HypotenuseColour, 8, false);

    // A white line out along the bisector carries the current position to the angle sign.
    DrawPolarLine(SolidLine, VertexX, VertexY, ToInt16(w / 5), TriangleAngle / 2, 15, False);
    const QPoint sign =
        AngleSignPlace(QPoint(ToInt16(surface.currentX()), ToInt16(surface.currentY() - 10)), w, h);
    PrintTextWidth(sign.x(), sign.y(), AngleSign, colour, 8, false);
    // The mark starts at 1 degree.
    DrawAngleMark(VertexX, VertexY, w / 3, colour, RadiansPerDegree,
                  TriangleAngle * RadiansPerDegree);
}

} // namespace quorinth
