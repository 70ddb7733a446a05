// The drawers of the Volume window. Each solid but the sphere is scaled so that its two drawn
// measures add up to a fixed span; with both measures 0 the scale stays 0 and the solid is drawn
// collapsed at its anchor while the texts show zero areas and volumes.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/ClearPlace.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/WorkedValues.h"
#include "topics/shapes/ShapePageText.h"
#include "topics/shapes/Volume.h"

#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace quorinth {

using shape_pages::FigureClearance;
using shape_pages::Plain;
using shape_pages::RadiusClearOf;
using shape_pages::ScaleWithin;
using worked_values::By;
using worked_values::CircleArea;
using worked_values::Exact;
using worked_values::Half;
using worked_values::ShownFor;
using worked_values::ShownValue;
using worked_values::Typed;

namespace {

constexpr float HalfTurn = Pi;

const QString Cubed = QStringLiteral("\u00B3");

// The units per centimetre that make the two measures span the given length on the picture; 0
// when both are 0, which draws the solid collapsed at its anchor.
float ScaleFor(float span, float first, float second) {
    const float total = std::fabs(first) + std::fabs(second);
    return total > 0 ? span / total : 0;
}

// A point beside the tip of the arrow DrawPolarLine has just drawn, rounded: the line leaves its
// logical tip in the current position with the y divided by DrawStretchY.
QPoint BesideArrowTip(float dx, float dy) {
    const PictureBox& surface = CurrentSurface();
    return {ToInt16(surface.currentX() + dx), ToInt16(surface.currentY() * DrawStretchY + dy)};
}

// The place of the cylinder's label "radius": its own, beside the arrow's tip, or where the
// length's dimension runs through it, the first a line or two above it that the dimension leaves
// clear.
QPointF RadiusLabelPlace(QPointF own, const QLineF& lengthDimension) {
    const double width = MeasureText("radius", 8, NotBold);
    const double line = CurrentSurface().textHeight() / DrawStretchY;
    for (int above = 0; above <= 2; ++above) {
        const QPointF at(own.x(), own.y() - above * line);
        if (!LineCrosses(lengthDimension, QRectF(at, QSizeF(width, line)))) {
            return at;
        }
    }
    return own;
}

// A stacked fraction after its label with the text that follows gap units after its end.
void PrintFractionThen(int x, int y, int size, const QString& label, std::int32_t colour,
                       bool equals, const QString& numerator, const QString& denominator, bool bold,
                       int gap, const QString& text) {
    const std::int16_t end =
        PrintFractionAt(x, y, size, label, colour, equals, numerator, denominator, bold);
    PrintTextWidth(end + gap, y, text, colour, size, bold);
}

// The volume of a solid of the end area given and the length typed, as the pages write it; and
// that of a pyramid or cone of the base area given and the height typed, a third of the product.
std::function<QString(double area)> PrismVolume(float length) {
    return [length](double area) {
        return Worked((Exact(area) * Typed(length)).value()).exactText(FormatVolumeDouble);
    };
}
std::function<QString(double area)> PointedVolume(float height) {
    return [height](double area) {
        return Worked(ExactDecimal::Quotient(Exact(area) * Typed(height), 3))
            .exactText(FormatVolumeDouble);
    };
}

} // namespace

void Volume::DrawCylinderVolume() {
    setWorkingHeight(WorkingHeight);
    // The end area with the figures the volume needs, and the volume worked from it.
    const ShownValue area = ShownFor(CircleArea(Radius), StatedArea, PrismVolume(Length));
    const QString volume = PrismVolume(Length)(area.value);

    RESUME_NEXT(PrintTextWidth(50, 40, "radius = " + FormatLengthTyped(Radius), 1, 9, Bold));
    RESUME_NEXT(PrintTextWidth(50, 60, "length = " + FormatLengthTyped(Length), 4, 9, Bold));
    RESUME_NEXT(PrintTextWidth(50, 80, "End area = " + area.label, 9, 9, Bold));
    RESUME_NEXT(PrintTextWidth(50, 100, "Volume = " + volume, 12, 9, Bold));

    const float k = ScaleFor(150, Radius, Length);
    const float rs = k * Radius;
    const float ls = k * Length / DrawStretchY;
    RESUME_NEXT(DrawLine(0, 450 - rs, 200, 0, 0, -ls, 8, ""));
    RESUME_NEXT(DrawLine(0, 450 + rs, 200, 0, 0, -ls, 8, ""));
    float aspect = 0.5f;
    RESUME_NEXT(DrawCircle(0, 450, 200 - ls, rs, 8, 0, 0, aspect));
    RESUME_NEXT(DrawCircle(0, 450, 198, rs, 8, HalfTurn, WholeTurn, aspect));
    // A cylinder of no size has no radius or length to name: their names would print over each
    // other at its centre.
    if (k > 0) {
        const float lengthX = 450 + rs + 10;
        SkipFailure([&] {
            // The arrow stops 15 short of the rim, or, in an end too narrow for that, is no more
            // than its head at the centre, still pointing to the rim.
            DrawPolarLine(0, 450, ToInt16(200 - ls), ToInt16(std::max(rs - 15, 0.0f)), 30, 1, True);
            const QPoint label = BesideArrowTip(10, -10 * DrawStretchY);
            // The dimension's upper arrowhead reaches a little beyond the top.
            constexpr float HeadBeyondTop = 6;
            const QPointF at =
                RadiusLabelPlace(label, QLineF(lengthX, 200, lengthX, 200 - ls - HeadBeyondTop));
            PrintTextWidth(ToInt16(at.x()), ToInt16(at.y()), "radius", 9, 8, NotBold);
        });
        RESUME_NEXT(
            DrawVerticalDimension(lengthX, 200, ls / 2 - 5, 4, False, "length", True, True));
    }

    RESUME_NEXT(PrintTextWidth(20, 260, "Volume is the space occupied by a solid.", 6, 9, Bold));
    RESUME_NEXT(PrintTextWidth(20, 278, "End area =  pi  " + Times + " R" + Squared, 9, 9, Bold));
    RESUME_NEXT(PrintTextWidth(20, 296, "Volume = End Area " + Times + " length", 12, 9, Bold));
    DrawExample(20, {{140, "Example.", true},
                     {160, "radius (a) = 15cm"},
                     {175, "length (b) = 12cm"},
                     {190, "pi (c) = 3.142"},
                     {210, "Equation Editor.", true},
                     {230, By("c", By("a ^2", "b"))}});

    beginWorking();
    RESUME_NEXT(PrintTextWidth(
        10, 25, "End Area = " + By(PiSign, FormatTyped(Radius)) + Squared + " = " + area.statement,
        9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(
        10, 50, "Volume = " + By(area.text, FormatTyped(Length)) + " = " + volume, 9, 8, NotBold));
}

void Volume::DrawTriangularPrismVolume() {
    setWorkingHeight(WorkingHeight);
    // The end area with the figures the volume needs, and the volume worked from it.
    const ExactDecimal base = Typed(Base);
    const ShownValue area = ShownFor(Half(base * base).value(), StatedArea, PrismVolume(Length));
    const QString volume = PrismVolume(Length)(area.value);

    RESUME_NEXT(PrintTextWidth(30, 40, "base = " + FormatLengthTyped(Base), 1, 9, Bold));
    RESUME_NEXT(PrintTextWidth(30, 60, "height = " + FormatLengthTyped(Base), 2, 9, Bold));
    RESUME_NEXT(PrintTextWidth(30, 80, "length = " + FormatLengthTyped(Length), 4, 9, Bold));
    RESUME_NEXT(PrintTextWidth(30, 100, "End Area = " + area.label, 9, 9, Bold));
    RESUME_NEXT(PrintTextWidth(30, 120, "Volume = " + volume, 6, 9, Bold));

    // The front end P (apex), Q (right angle), R; the back end is the front moved by depth.
    const float k = ScaleFor(250, Base, Length);
    const float bs = k * Base;
    const float ls = k * Length;
    const QPointF p(350, 250 - bs);
    const QPointF q(350, 250);
    const QPointF r(350 + bs / 1.5f, 250 + bs / 5);
    const QPointF depth(ls, -ls / 5);
    const auto edge = [](QPointF from, QPointF to) {
        RESUME_NEXT(DrawLine(0, from.x(), from.y(), -1, to.x(), to.y(), 0, ""));
    };
    edge(p, p + depth);
    edge(q, q + depth);
    edge(r, r + depth);
    edge(q, p);
    edge(p, r);
    const QPointF rounded(std::round(r.x()), std::round(r.y()));
    edge(rounded, q);
    edge(q + depth, p + depth);
    edge(p + depth, r + depth);
    edge(r + depth, q + depth);

    // A prism of no size has no measures to name: their names would print over each other.
    if (k > 0) {
        RESUME_NEXT(PrintTextWidth(310, ToInt16(250 - bs / 2), "height", 2, 8, NotBold));
        RESUME_NEXT(
            PrintTextWidth(ToInt16(350 + bs / 5), ToInt16(255 + bs / 10), "base", 1, 8, NotBold));
        RESUME_NEXT(PrintTextWidth(ToInt16(rounded.x() + ls / 3), ToInt16(rounded.y()), "length", 4,
                                   8, NotBold));
    }

    RESUME_NEXT(PrintTextWidth(20, 295, "Space occupied by a solid.", 5, 9, Bold));
    RESUME_NEXT(PrintFractionAt(20, 335, 9, "End area", 9, true, By("base", "height"), "2", Bold));
    RESUME_NEXT(PrintTextWidth(20, 370, "Volume = End Area " + Times + " length", 6, 9, Bold));
    DrawExample(20, {{155, "Example.", true},
                     {175, "base/height (x) = 15cm"},
                     {195, "length (y) = 15cm"},
                     {220, "Equation Editor.", true},
                     {240, By("(x^2 / 2)", "y")}});

    beginWorking();
    RESUME_NEXT(PrintFractionThen(10, 25, 8, "End Area", 9, true,
                                  By(FormatTyped(Base), FormatTyped(Base)), "2", NotBold, 5,
                                  " = " + area.statement));
    RESUME_NEXT(PrintTextWidth(
        10, 50, "Volume = " + By(area.text, FormatTyped(Length)) + " = " + volume, 9, 8, NotBold));
}

void Volume::DrawPyramidVolume() {
    setWorkingHeight(WorkingHeight);
    // The base area with the figures the volume needs, and the volume worked from it.
    const ExactDecimal base = Typed(Base);
    const ShownValue baseArea = ShownFor((base * base).value(), StatedArea, PointedVolume(Height));
    const QString volume = PointedVolume(Height)(baseArea.value);

    RESUME_NEXT(PrintTextWidth(30, 40, "base = " + FormatLengthTyped(Base), 1, 9, Bold));
    RESUME_NEXT(
        PrintTextWidth(30, 60, "vertical height = " + FormatLengthTyped(Height), 12, 9, Bold));
    RESUME_NEXT(PrintTextWidth(30, 80, "Volume " + volume, 5, 9, Bold));

    // The apex A; the front corners F and G, the back corners H and K; hidden edges dotted. The
    // back corners stand a fifth of the base above the front ones: where they would rise past the
    // apex and the picture's top, the solid is drawn smaller. Sideways it fits at any span, the
    // height's label included.
    const QPointF apex(450, 50);
    float k = ScaleFor(280, Base, Height);
    RESUME_NEXT(k = float(ScaleInsidePicture(k, apex, QMarginsF(0, 0.2 * Base - Height, 0, 0),
                                             QMarginsF(0, FigureClearance, 0, 0))));
    const float bs = k * Base;
    const float hs = k * Height;
    const QPointF f = apex + QPointF(-0.66 * bs, hs);
    const QPointF frontLeft(std::round(f.x()), std::round(f.y()));
    const QPointF g = f + QPointF(bs, 0);
    const QPointF h = frontLeft + QPointF(0.33 * bs, -0.2 * bs);
    const QPointF kBack = h + QPointF(bs, 0);
    std::vector<QLineF> edges;
    const auto edge = [&edges](std::int16_t style, QPointF from, QPointF to) {
        RESUME_NEXT(DrawLine(style, from.x(), from.y(), -1, to.x(), to.y(), 0, ""));
        edges.emplace_back(from, to);
    };
    constexpr std::int16_t Solid = 0;
    constexpr std::int16_t Dotted = 2;
    edge(Solid, apex, f);
    edge(Solid, f, g);
    edge(Solid, g, apex);
    edge(Dotted, frontLeft, h);
    edge(Dotted, h, kBack);
    edge(Solid, kBack, QPointF(g.x(), frontLeft.y()));
    edge(Dotted, apex, h);
    edge(Solid, apex, QPointF(kBack.x(), h.y()));

    RESUME_NEXT(DrawHorizontalDimension(frontLeft.x(), 50 + hs + 10, ToInt16(bs / 2 - 2), 1, "base",
                                        True, True));
    // The height's label stands in its dimension's gap or beside it, or where an edge of the
    // solid strikes it there (a low pyramid's back edge), the nearest place a line or more below
    // or above that no edge strikes.
    const float heightX = frontLeft.x() + bs + 10;
    const float heightLength = hs / 2.2f;
    RESUME_NEXT(DrawVerticalDimension(heightX, 50 + hs, heightLength, 12, False, "", True, True));
    SkipFailure([&] {
        const QString label = "vertical height";
        const QPointF own = VerticalDimensionLabelPlace(heightX, 50 + hs, heightLength, True, True);
        SetTextFont(8, NotBold);
        const double line = CurrentSurface().textHeight() / DrawStretchY;
        PrintAtFirstClear(PlacesLinesAway(own, line, 3), label, 12, NotBold, edges);
    });

    RESUME_NEXT(
        PrintTextWidth(20, 335, "Volume is the space occupied by a solid pyramid.", 5, 9, Bold));
    RESUME_NEXT(PrintFractionThen(20, 370, 9, "Volume", 5, true, "1", "3", Bold, 10,
                                  Times + " " + By("base area", "vertical height")));
    DrawExample(20, {{155, "Example.", true},
                     {175, "base (x) = 12cm"},
                     {195, "height (y) = 20cm"},
                     {220, "Equation Editor.", true},
                     {240, By("x^2", By("0.33", "y"))}});

    beginWorking();
    RESUME_NEXT(
        PrintFractionThen(10, 25, 8, "Volume", 9, true, "1", "3", NotBold, 10,
                          Times + " " + By(baseArea.text, FormatTyped(Height)) + " = " + volume));
}

void Volume::DrawConeVolume() {
    setWorkingHeight(WorkingHeight);
    // The base area with the figures the volume needs, and the volume worked from it.
    const ShownValue area = ShownFor(CircleArea(Radius), StatedArea, PointedVolume(Height));
    const QString volume = PointedVolume(Height)(area.value);

    RESUME_NEXT(PrintTextWidth(30, 40, "base radius = " + FormatLengthTyped(Radius), 1, 9, Bold));
    RESUME_NEXT(
        PrintTextWidth(30, 60, "vertical height = " + FormatLengthTyped(Height), 12, 9, Bold));
    RESUME_NEXT(PrintTextWidth(30, 80, "base area = " + area.label, 6, 9, Bold));
    RESUME_NEXT(PrintTextWidth(30, 100, "Volume = " + volume, 9, 9, Bold));

    // The base ellipse about its centre, half as high as wide. Where the height's label would run
    // past the picture's right edge (standing beside the heads of a short dimension, as far right
    // as it goes), or the base would meet the texts below it, the cone is drawn smaller.
    const QPointF baseCentre(450, 275);
    float aspect = 0.5f;
    const QString solidText = "Volume is the space occupied by a solid cone.";
    const QString baseAreaText = "base area = pi " + Times + " base radius" + Squared;
    float k = ScaleFor(220, Radius, Height);
    SkipFailure([&] {
        const double besideHeight = 10 + VerticalDimensionLabelIndent(0, True, True) +
                                    MeasureText("vertical height", 8, NotBold) + FigureClearance;
        k = float(ScaleInsidePicture(
            k, baseCentre,
            QMarginsF(Radius, std::max(Height, Radius * aspect), Radius, Radius * aspect),
            QMarginsF(0, FigureClearance, besideHeight, FigureClearance)));
        for (const QRectF& text : {PlaceOfText(20, 295, solidText, 9, Bold),
                                   PlaceOfText(20, 335, baseAreaText, 9, Bold)}) {
            k = ScaleWithin(k, Radius, RadiusClearOf(baseCentre, aspect, text));
        }
    });
    const float rs = k * Radius;
    const float hs = k * Height;
    RESUME_NEXT(DrawCircle(0, 450, 275, rs, 0, HalfTurn, WholeTurn, aspect));
    // The back half starts at 1 degree: a start angle of 0 would draw the whole ellipse.
    RESUME_NEXT(DrawCircle(2, 450, 275, rs, 8, RadiansPerDegree, HalfTurn, aspect));
    RESUME_NEXT(DrawLine(0, 450 - rs, 275, -1, 450, 275 - hs, 0, ""));
    RESUME_NEXT(DrawLine(0, 450 + rs, 275, -1, 449, 275 - hs, 0, ""));

    RESUME_NEXT(DrawLine(0, 450, 275, 0, -rs, 0, 1, ""));
    RESUME_NEXT(DrawArrowLeft(ToInt16(450 - rs + 2), 275, 1, 7));
    RESUME_NEXT(PrintRightWidth(ToInt16(450 - rs - 5), 270, "radius.", 1, 8, NotBold));
    RESUME_NEXT(DrawVerticalDimension(450 + rs + 10, 275, hs / 2 - 8, 12, False, "vertical height",
                                      True, True));
    RESUME_NEXT(DrawLine(2, 450 + rs + 10, 275 - hs, 0, -rs, 0, 8, ""));

    RESUME_NEXT(PrintTextWidth(20, 295, solidText, 8, 9, Bold));
    RESUME_NEXT(PrintTextWidth(20, 335, baseAreaText, 6, 9, Bold));
    RESUME_NEXT(PrintFractionAt(20, 375, 9, "Volume = base area " + Times + " ", 9, false,
                                "vertical height", "3", Bold));
    DrawExample(20, {{155, "Example.", true},
                     {175, "radius (a) = 6cm"},
                     {195, "height (b) = 9cm"},
                     {215, "pi (c) = 3.142"},
                     {240, "Equation Editor.", true},
                     {260, By("c", By("a^2", "b / 3"))}});

    beginWorking();
    RESUME_NEXT(PrintTextWidth(
        10, 25, "base area = " + By(PiSign, FormatTyped(Radius)) + Squared + " = " + area.statement,
        9, 8, NotBold));
    RESUME_NEXT(PrintFractionThen(10, 50, 8, "Volume = " + area.text + " " + Times, 9, false,
                                  FormatTyped(Height), "3", NotBold, 10, " = " + volume));
}

void Volume::DrawSphereVolume() {
    setWorkingHeight(WorkingHeight);
    // The radius is half the diameter typed, written in the working with every figure.
    const double radius = DecimalValue(Diameter) / 2;
    const ExactDecimal exactRadius = Half(Typed(Diameter));
    // 4/3 pi r³, the third taken with pi in long double.
    const QString volume = Worked((4 * exactRadius * exactRadius * exactRadius)
                                      .times(std::numbers::pi_v<long double> / 3))
                               .exactText(FormatVolumeDouble);

    RESUME_NEXT(
        PrintTextWidth(20, 40, "sphere diameter = " + FormatLengthTyped(Diameter), 5, 9, Bold));
    RESUME_NEXT(
        PrintTextWidth(20, 70, "sphere radius = " + FormatLengthDouble(radius), 4, 9, Bold));
    RESUME_NEXT(PrintTextWidth(20, 100, "Volume = " + volume, 1, 9, Bold));

    // One size whatever the diameter: a yellow disc with its equator, radius and diameter.
    constexpr std::int16_t CentreX = 500;
    constexpr std::int16_t CentreY = 165;
    constexpr std::int16_t DrawnRadius = 75;
    SkipFailure([&] {
        PictureBox& surface = CurrentSurface();
        surface.setFillColor(ColourFromNumber(14));
        surface.setFillStyle(FillStyle::Solid);
        DrawCircle(0, CentreX, CentreY, DrawnRadius, 14);
        surface.setFillStyle(FillStyle::Transparent);
    });
    float equator = 0.25f;
    RESUME_NEXT(DrawCircle(2, CentreX, CentreY, DrawnRadius, 9, 0, 0, equator));
    SkipFailure([&] {
        DrawPolarLine(0, CentreX, CentreY, DrawnRadius, 45, 4, True);
        const QPoint label = BesideArrowTip(5, -10);
        PrintTextWidth(label.x(), label.y(), "radius.", 2, 8, NotBold);
    });
    constexpr float Rise = DrawnRadius * 1.25f; // the dimension line stands this high
    RESUME_NEXT(DrawHorizontalDimension(CentreX - DrawnRadius, CentreY - Rise, 74, 4,
                                        FormatLengthTyped(Diameter), True, True));
    RESUME_NEXT(DrawLine(0, CentreX - DrawnRadius, CentreY, 0, 0, -Rise, 5, ""));
    RESUME_NEXT(DrawLine(0, CentreX + DrawnRadius, CentreY, 0, 0, -Rise, 5, ""));

    RESUME_NEXT(
        PrintTextWidth(20, 310, "Volume is the space occupied by a solid sphere.", 9, 9, Bold));
    RESUME_NEXT(PrintFractionThen(20, 345, 9, "Volume", 6, true, "4", "3", Bold, 10,
                                  Times + " " + By("pi", "radius") + Cubed));
    DrawExample(20, {{155, "Example.", true},
                     {175, "diameter (d) = 25cm"},
                     {195, "pi (c) = 3.142"},
                     {220, "Equation Editor.", true},
                     {240, By("4 / 3", By("c", "(d / 2) ^3"))}});

    beginWorking();
    RESUME_NEXT(PrintFractionThen(20, 25, 8, "Volume", 9, true, "4", "3", NotBold, 10,
                                  Times + " " + PiSign + " " + Times + " " +
                                      FormatTypedDouble(radius) + Cubed + " = " + volume));
}

} // namespace quorinth
