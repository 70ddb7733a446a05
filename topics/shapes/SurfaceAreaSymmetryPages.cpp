// The drawers of the Surface Area and Symmetry window. The cone is scaled so that its drawn radius
// and slant height make 150 units, and its curved surface is laid out flat as a sector; the sphere
// keeps one size and only its texts follow the diameter.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/shapes/ShapePageText.h"
#include "topics/shapes/SurfaceAreaSymmetry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace quorinth {

using namespace shape_pages;

namespace {

// One side of a closed outline: by an offset, or to a point.
struct PathStep {
    bool to;
    float x;
    float y;
};

// An outline from a start point through its steps, the later steps continuing from the current
// point.
void DrawPath(QPointF start, std::initializer_list<PathStep> steps, std::int32_t colour) {
    bool first = true;
    for (const PathStep& step : steps) {
        if (first) {
            DrawLine(Solid, float(start.x()), float(start.y()), step.to ? ToPoint : ByStep, step.x,
                     step.y, colour, "");
            first = false;
        } else {
            DrawLine(step.to ? FromCurrentTo : FromCurrentBy, 0, 0, ByStep, step.x, step.y, colour,
                     "");
        }
    }
}

// The two halves' letters beside a cut solid, size 8, plain.
void HalvesLetters(QPoint a, QPoint b, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(a.x(), a.y(), "A", colour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(b.x(), b.y(), "B", colour, 8, NotBold));
}

// How far a sector opening anticlockwise from 0 through an angle in degrees reaches above and
// below its centre, as shares of its radius; a turn or more is the whole circle.
struct SectorReach {
    double up;
    double down;
};
SectorReach ReachOfSector(double degrees) {
    const double sine = std::sin(TrueRadians(degrees));
    return {degrees >= 90 ? 1 : std::max(0.0, sine), degrees <= 180  ? 0
                                                     : degrees < 270 ? -sine
                                                                     : 1};
}

// Whether a sector about a centre, anticlockwise from 0 through an angle in degrees (at most a
// turn), meets a place: a point of its arc at every degree, and points along its two radii.
bool SectorMeets(QPointF centre, double radius, double degrees, const QRectF& place) {
    const double sweep = std::clamp(degrees, 0.0, 360.0);
    const auto at = [&](double angle, double share) {
        const double radians = TrueRadians(angle);
        return centre +
               share * radius * QPointF(std::cos(radians), -std::sin(radians) / DrawStretchY);
    };
    for (double angle = 0;; angle = std::min(angle + 1, sweep)) {
        if (place.contains(at(angle, 1))) {
            return true;
        }
        if (angle == sweep) {
            break;
        }
    }
    constexpr int RadiusPoints = 20;
    for (int point = 0; point <= RadiusPoints; ++point) {
        const double share = double(point) / RadiusPoints;
        if (place.contains(at(0, share)) || place.contains(at(sweep, share))) {
            return true;
        }
    }
    return false;
}

} // namespace

void SurfaceAreaSymmetry::DrawConeSurfaceArea() {
    setWorkingHeight(WorkingHeight);
    // The radius is half the diameter typed, written in the working with every figure.
    const double radius = DecimalValue(Diameter) / 2;
    const float r = Diameter / 2;
    // The sector's angle in radians, worked in double from the decimals typed: a tiny angle keeps
    // its figures (0.003 degrees at a diameter of 0.0125 and a slant height of 750.02).
    float sectorAngle = 0;
    RESUME_NEXT(sectorAngle = float(CheckedDivide(radius * WholeTurn, DecimalValue(SlantHeight))));
    const TextLine besideSector[] = {{-50, 130, "Shape of cone", 9, 7, NotBold},
                                     {-50, 140, "when folded flat.", 9, 7, NotBold}};
    PrintLines(besideSector);
    PrintLines({{300, 20, "Diameter = " + FormatLengthTyped(Diameter), 5},
                {300, 35, "Radius = " + FormatLengthDouble(radius), 4},
                {300, 50, "Slant height = " + FormatLengthTyped(SlantHeight), 2}});

    float k = 0;
    RESUME_NEXT(k = float(CheckedDivide(150, std::fabs(r) + std::fabs(SlantHeight))));
    // The curved surface laid flat stands about (120, 135), the dimension of its slant height 10
    // below. Where the sector would reach down to the results below it, it stands higher, no
    // higher than to keep clear of the example's line above it; where it still meets them or the
    // words beside it, the cone and the sector are drawn smaller.
    QPointF centre(120, 135);
    const QString slantText = FormatLengthTyped(SlantHeight);
    SkipFailure([&] {
        constexpr int MostSteps = 200;
        constexpr float Step = 0.98f;
        const SectorReach reach = ReachOfSector(DegreesInDouble(sectorAngle));
        const double highest =
            PlaceOfText(-60, 10, "Equation Editor.", 8, NotBold).bottom() + FigureClearance;
        const double lowest = 160 - FigureClearance;
        const double dimensionDrop = 4 + PlaceOfText(0, 0, slantText, 8, NotBold).height();
        std::vector<QRectF> beside;
        for (const TextLine& line : besideSector) {
            beside.push_back(PlaceOfText(line).adjusted(-FigureClearance, -FigureClearance,
                                                        FigureClearance, FigureClearance));
        }
        for (int step = 0; step < MostSteps; ++step) {
            const double slant = double(k) * SlantHeight;
            const double rise = reach.up * slant / DrawStretchY;
            const double drop = std::max(reach.down * slant / DrawStretchY, dimensionDrop);
            centre.setY(std::max(std::min(135.0, lowest - drop), highest + rise));
            const bool clear =
                centre.y() + drop <= lowest &&
                std::ranges::none_of(beside, [&](const QRectF& place) {
                    return SectorMeets(centre, slant, DegreesInDouble(sectorAngle), place);
                });
            if (clear) {
                break;
            }
            k *= Step;
        }
    });

    // The cone stands on its apex, its base above.
    const float rs = r * k;
    const float ss = k * SlantHeight;
    const QPointF apex(400, 230);
    const float baseY = 230 - ss;
    float aspect = 0.25f;
    RESUME_NEXT(DrawCircle(0, 400, baseY, rs, 5, 0, 0, aspect));
    RESUME_NEXT(DrawLine(Dotted, 400 - rs, baseY, ByStep, 0, -rs * 0.5f, 8, ""));
    RESUME_NEXT(DrawLine(Dotted, 400 + rs, baseY, ByStep, 0, -rs * 0.5f, 8, ""));
    RESUME_NEXT(Edge(Solid, apex, {400 - rs, baseY}, 9));
    RESUME_NEXT(Edge(Solid, apex, {400 + rs, baseY}, 9));
    RESUME_NEXT(
        DrawHorizontalDimension(400 - rs, baseY - rs * 0.5f, Nearest(rs - 1), 4, "d", True, True));
    RESUME_NEXT(
        PrintTextWidth(Nearest(400 - rs), Nearest(230 - ss * 0.6), "slant height", 2, 8, NotBold));
    RESUME_NEXT(Edge(Solid, {395, 230}, {395 - rs, baseY}, 2));

    // The curved surface laid flat: a sector, both bounding radii drawn.
    const auto cx = float(centre.x());
    const auto cy = float(centre.y());
    RESUME_NEXT(DrawLine(Solid, cx, cy, ByStep, ss, 0, 9, ""));
    RESUME_NEXT(DrawArc(cx, cy, ss, 9, 0, sectorAngle, {.radii = true}));
    RESUME_NEXT(DrawArc(cx, cy, ss * 0.3f, 12, 0, sectorAngle, {.zeroStart = Radians(1)}));
    RESUME_NEXT(DrawHorizontalDimension(cx, cy + 10, Nearest(ss / 2), 2, slantText, True, True));

    // The sector angle, which a cone of no slant height (and so no radius) does not have; the
    // curved and base areas with the figures the total needs, and the total worked from them.
    const double slant = DecimalValue(SlantHeight);
    const QString radiusText = FormatTypedDouble(radius);
    const QString sector = WorkedQuotient(radius * 360, slant).exactText(FormatAngleDouble);
    const ExactDecimal exactRadius = Half(Typed(Diameter));
    const auto totalFrom = [](double curved, double base) {
        return (Exact(base) + Exact(curved)).value();
    };
    const ShownAreas areas = ShownAreasFor(PiTimes(exactRadius * Typed(SlantHeight)),
                                           PiTimes(exactRadius * exactRadius), totalFrom);
    const ShownValue& curvedArea = areas.first;
    const ShownValue& baseArea = areas.second;
    const double totalArea = totalFrom(curvedArea.value, baseArea.value);
    PrintLines(
        {{-25, 160, "Sector angle = " + sector, 12},
         {-25, 180, "Curved Surface Area  = " + curvedArea.label, 9},
         {-25, 200, "base area  = " + baseArea.label, 5},
         {-25, 220, "Total Surface Area  = " + Worked(totalArea).exactText(FormatAreaDouble), 1}});
    RESUME_NEXT(PrintFractionAt(-25, 250, 8, "Sector angle " + AngleSign, 12, true, "Radius",
                                "Slant height", Bold));
    PrintLines({{150, 250, " " + Times + " 360", 12},
                {-25, 300, "Curved Surface Area = " + By("pi", By("Radius", "Slant height")), 9},
                {-25, 275, "Area of Base = pi " + Times + " r" + Squared, 5}});
    DrawExample(485, {{240, "Example.", true},
                      {260, "slant height (a) = 13cm"},
                      {275, "diameter (d) = 7cm"},
                      {290, "pi (c) = 3.142"}});
    DrawExample(-60, {{10, "Equation Editor.", true}});
    DrawExample(50,
                {{10, "(c " + Times + " (d / 2)^2) + (c " + Times + " (d / 2) " + Times + " a)"}});

    beginWorking();
    DrawFormula(10, 15, 8, 9, NotBold, "Sector angle " + AngleSign, radiusText,
                FormatTyped(SlantHeight), " " + Times + " 360 = " + sector);
    WorkingLine(40, "Surface Area of Cone  " + PiSign + " " + Times + " " +
                        By(radiusText, FormatTyped(SlantHeight)) + " = " + curvedArea.statement);
    WorkingLine(65, "Area of Base = " + PiSign + " " + Times + " " + radiusText + Squared);
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 65, " = " + baseArea.statement, 9, 8, NotBold));
    WorkingLine(90, "Total Surface Area = " + baseArea.text + " + " + curvedArea.text + " = " +
                        StatedArea(totalArea).working);
}

void SurfaceAreaSymmetry::DrawSphereSurfaceArea() {
    setWorkingHeight(WorkingHeight);
    constexpr float Cx = 400;
    constexpr float Cy = 135;
    constexpr float Radius = 75;
    // An arc that starts at 0 would be the whole outline; the first dash starts just after it.
    constexpr float FirstDashStart = 0.0001f;
    // The radius is half the diameter typed, written in the working with every figure.
    const double r = DecimalValue(Diameter) / 2;
    const ExactDecimal exactRadius = Half(Typed(Diameter));
    const double sphereArea = PiTimes(4 * exactRadius * exactRadius);
    PrintLines({{20, 40, "Sphere diameter = " + FormatLengthTyped(Diameter), 5},
                {20, 70, "Sphere radius = " + FormatLengthDouble(r), 2},
                {20, 100, "Surface Area = " + Worked(sphereArea).exactText(FormatAreaDouble), 1}});

    RESUME_NEXT(DrawFilledCircle(11, Cx, Cy, Radius, 11));
    float aspect = 0.25f;
    for (int a = 0; a <= 180; a += 15) {
        const float start = a == 0 ? FirstDashStart : Radians(float(a));
        RESUME_NEXT(DrawCircle(0, Cx, Cy, Radius, 9, start, Radians(float(a + 5)), aspect));
    }
    RESUME_NEXT(DrawCircle(0, Cx, Cy, Radius, 9, Radians(180), 0, aspect));
    SkipFailure([&] {
        DrawPolarLine(Solid, Cx, Cy, Radius, 45, 4, True);
        const PictureBox& surface = CurrentSurface();
        PrintTextWidth(Nearest(surface.currentX() + 5), Nearest(surface.currentY() - 10), "Radius.",
                       2, 8, NotBold);
    });
    const float out = 2 * EnlargeLevel;
    RESUME_NEXT(DrawHorizontalDimension(Cx - Radius - out, Cy - Radius * 1.25f,
                                        Nearest(Radius + out), 4, "d", True, True));
    RESUME_NEXT(DrawLine(Solid, Cx - Radius - out, Cy, ByStep, 0, -Radius * 1.25f, 5, ""));
    RESUME_NEXT(DrawLine(Solid, Cx + Radius + out, Cy, ByStep, 0, -Radius * 1.25f, 5, ""));

    PrintLines({{20, 290, "Surface Area =  4 " + Times + " pi " + Times + " r" + Squared, 1}});
    DrawExample(-60, {{155, "Example.", true},
                      {175, "diameter (d) = 12.5cm"},
                      {190, "pi (c) = 3.142"},
                      {210, "Equation Editor.", true},
                      {230, "4 " + Times + " c " + Times + " (d / 2)^2"}});

    beginWorking();
    WorkingLine(25, "Surface Area =  4 " + Times + " " + PiSign + " " + Times + " " +
                        FormatTypedDouble(r) + Squared + " = " + StatedArea(sphereArea).working);
}

void SurfaceAreaSymmetry::DrawLinesOfSymmetry() {
    PrintLines({{12, 90, "X", 1}, {240, 90, "X", 1}});
    RESUME_NEXT(DrawCommands(50, 95, "c2 M-10,-30 M+100,20 U50 R60 D50 R10 D10 "));
    RESUME_NEXT(DrawCommands(50, 95, "c2 M-10,+30 M+100,-20 D50 R60 U50 R10 U10"));
    PrintLines({{100, 25, "Y", 4}, {100, 145, "Y'", 4}});
    RESUME_NEXT(DrawLine(Dotted, 30, 95, ToPoint, 230, 95, 8, ""));

    RESUME_NEXT(DrawLine(Solid, 400, 70, ToPoint, 460, 210, 10, "BF"));
    RESUME_NEXT(DrawFilledCircle(12, 430, 140, 50, 12));
    PrintLines({{312, 135, "X", 5}, {540, 135, "X", 5}, {380, 70, "Y", 6}, {380, 190, "Y'", 6}});
    RESUME_NEXT(DrawLine(DashDot, 330, 140, ToPoint, 530, 140, 8, ""));

    PrintLines({{20, 240, "A two dimensional shape where one half", 5},
                {20, 260, "is exactly mirrored on the other side", 5},
                {20, 280, "of the line of symmetry X - X.", 5},
                {20, 300, "Y' is the mirror image of Y.", 5}});
}

void SurfaceAreaSymmetry::DrawTubeEnd(std::int16_t x, std::int16_t y, std::int32_t colour) {
    float aspect = 0.3f;
    DrawCircle(0, x, y, 80, colour, 0, 0, aspect);
    DrawCircle(0, x, y, 60, colour, 0, 0, aspect);
}

void SurfaceAreaSymmetry::DrawPlanesOfSymmetry() {
    // The tube cut across at y 100.
    float aspect = 0.3f;
    RESUME_NEXT(DrawCircle(Dotted, 125, 100, 80, 13, 0, 0, aspect));
    RESUME_NEXT(DrawCircle(Dotted, 125, 100, 60, 13, 0, 0, aspect));
    RESUME_NEXT(DrawTubeEnd(125, 50, 0));
    RESUME_NEXT(DrawTubeEnd(125, 150, 0));
    for (const float wall : {65, 45, 185, 205}) {
        RESUME_NEXT(DrawLine(Solid, wall, 50, ToPoint, wall, 150, 0, ""));
    }
    PrintLines({{30, 60, "A", 1, 10}, {210, 130, "B", 1, 10}});

    // The tube cut lengthwise through its axis: its two cut faces dotted, its outer walls solid.
    RESUME_NEXT(DrawTubeEnd(385, 50, 0));
    RESUME_NEXT(DrawTubeEnd(385, 150, 0));
    const auto cutEdge = [](float x1, float y1, std::int16_t absolute, float x2, float y2) {
        RESUME_NEXT(DrawLine(Dotted, x1, y1, absolute, x2, y2, 12, ""));
    };
    cutEdge(350, 62, ByStep, 0, 100);
    cutEdge(340, 67, ByStep, 0, 100);
    cutEdge(350, 62, ToPoint, 340, 70);
    cutEdge(350, 162, ToPoint, 340, 170);
    cutEdge(420, 37, ByStep, 0, 100);
    cutEdge(430, 32, ByStep, 0, 100);
    cutEdge(420, 37, ToPoint, 430, 32);
    cutEdge(420, 137, ToPoint, 430, 132);
    RESUME_NEXT(DrawLine(Solid, 305, 50, ByStep, 0, 100, 0, ""));
    RESUME_NEXT(DrawLine(Solid, 465, 50, ByStep, 0, 100, 0, ""));
    PrintLines({{350, 40, "A", 1, 10}, {400, 145, "B", 1, 10}});

    PrintLines({{20, 260, "A three dimensional shape where one half of the object", 12},
                {20, 280, "is exactly the same as the other half.", 12}});
}

void SurfaceAreaSymmetry::DrawPyramidFrame(std::int16_t x, std::int16_t& frontLeftX,
                                           std::int16_t& frontRightX, std::int16_t& backLeftX,
                                           std::int16_t& backRightX, std::int16_t y,
                                           std::int16_t& frontY, std::int16_t& backY) {
    frontLeftX = ToInt16(x - 66);
    frontRightX = ToInt16(x + 34);
    backLeftX = ToInt16(x - 33);
    backRightX = ToInt16(x + 67);
    frontY = ToInt16(y + 75);
    backY = ToInt16(y + 55);
    DrawLine(Solid, x, y, ByStep, -66, 75, Grey, "");
    DrawLine(FromCurrentBy, 0, 0, ByStep, 100, 0, Grey, "");
    DrawLine(FromCurrentTo, 0, 0, ByStep, x, y, Grey, "");
    DrawLine(Solid, frontLeftX, frontY, ByStep, 33, -20, Grey, "");
    DrawLine(FromCurrentBy, 0, 0, ByStep, 100, 0, Grey, "");
    DrawLine(FromCurrentTo, 0, 0, ByStep, frontRightX, frontY, Grey, "");
    DrawLine(Solid, x, y, ToPoint, backLeftX, backY, Grey, "");
    DrawLine(Solid, x, y, ToPoint, backRightX, backY, Grey, "");
}

void SurfaceAreaSymmetry::DrawPyramidSymmetry() {
    // The cutting plane of each pyramid, from its apex, and where its halves' letters stand.
    enum class Cut { FrontToBack, BackLeftToFrontRight, FrontLeftToBackRight, LeftToRight };
    struct Row {
        QPoint apex;
        std::int32_t colour;
        Cut cut;
        QPoint a;
        QPoint b;
    };
    const Row rows[] = {
        {{190, 80}, 5, Cut::FrontToBack, {160, 140}, {202, 140}},
        {{290, 165}, 9, Cut::BackLeftToFrontRight, {260, 225}, {320, 205}},
        {{380, 70}, 2, Cut::FrontLeftToBackRight, {395, 134}, {340, 95}},
        {{450, 210}, 12, Cut::LeftToRight, {420, 275}, {490, 250}},
    };
    for (const Row& row : rows) {
        std::int16_t fl = 0;
        std::int16_t fr = 0;
        std::int16_t bl = 0;
        std::int16_t br = 0;
        std::int16_t frontY = 0;
        std::int16_t backY = 0;
        const float x = float(row.apex.x());
        const float y = float(row.apex.y());
        RESUME_NEXT(DrawPyramidFrame(ToInt16(x), fl, fr, bl, br, ToInt16(y), frontY, backY));
        const auto cut = [&] {
            switch (row.cut) {
            case Cut::FrontToBack:
                DrawPath(row.apex,
                         {{true, fl + 50.0f, float(frontY)},
                          {true, bl + 50.0f, float(backY)},
                          {true, x, y}},
                         row.colour);
                break;
            case Cut::BackLeftToFrontRight:
                DrawPath(row.apex,
                         {{true, float(bl), float(backY)},
                          {true, float(fr), float(frontY)},
                          {true, x, y}},
                         row.colour);
                break;
            case Cut::FrontLeftToBackRight:
                DrawPath(row.apex,
                         {{true, float(fl), float(frontY)},
                          {true, float(br), float(backY)},
                          {true, x, y}},
                         row.colour);
                break;
            case Cut::LeftToRight:
                DrawPath(row.apex,
                         {{true, fl + 17.0f, frontY - 10.0f}, {false, 100, 0}, {true, x, y}},
                         row.colour);
                break;
            }
        };
        RESUME_NEXT(cut());
        HalvesLetters(row.a, row.b, row.colour);
    }
    PrintLines(
        {{20, 320, "A three dimensional shape where line of cut produces", 4},
         {20, 335, "two objects with exactly the same shape.", 4},
         {20, 350, "With this complex object there is more than one plane of symmetry.", 4}});
}

void SurfaceAreaSymmetry::DrawCubeFrame(std::int16_t x, std::int16_t y) {
    const auto face = [x](float top) {
        DrawLine(Solid, x, top, ByStep, 100, 0, 0, "");
        DrawLine(FromCurrentBy, 0, 0, ByStep, -33, 20, 0, "");
        DrawLine(FromCurrentBy, 0, 0, ByStep, -100, 0, 0, "");
        DrawLine(FromCurrentTo, 0, 0, ByStep, x, top, 0, "");
    };
    face(y);
    for (const QPointF corner :
         {QPointF(x, y), QPointF(x + 100, y), QPointF(x + 67, y + 20), QPointF(x - 33, y + 20)}) {
        DrawLine(Solid, float(corner.x()), float(corner.y()), ByStep, 0, 75, 0, "");
    }
    face(y + 75.0f);
}

void SurfaceAreaSymmetry::DrawCubeSymmetry() {
    struct Row {
        QPoint corner;
        std::int32_t colour;
        QPointF start;                 // from the corner
        std::array<PathStep, 4> steps; // a point to go to is given from the corner
        QPoint a;
        QPoint b;
    };
    const Row rows[] = {
        {{140, 90},
         12,
         {0, 0},
         {{{false, 67, 20}, {false, 0, 75}, {true, 0, 75}, {true, 0, 0}}},
         {120, 160},
         {220, 130}},
        {{295, 45},
         5,
         {-33, 20},
         {{{false, 133, -20}, {false, 0, 75}, {true, -33, 95}, {true, -33, 20}}},
         {300, 47},
         {335, 130}},
        {{260, 215},
         4,
         {50, 0},
         {{{false, 0, 75}, {false, -33, 20}, {false, 0, -75}, {true, 50, 0}}},
         {250, 260},
         {330, 260}},
        {{475, 95},
         2,
         {-17, 10},
         {{{false, 100, 0}, {false, 0, 75}, {false, -100, 0}, {true, -17, 10}}},
         {510, 95},
         {500, 180}},
        {{525, 240},
         6,
         {0, 38},
         {{{false, 100, 0}, {false, -33, 20}, {false, -100, 0}, {true, 0, 38}}},
         {550, 263},
         {570, 303}},
    };
    for (const Row& row : rows) {
        const QPointF corner(row.corner);
        RESUME_NEXT(DrawCubeFrame(ToInt16(corner.x()), ToInt16(corner.y())));
        // Points to go to are given from the corner; offsets stand as they are.
        std::array<PathStep, 4> steps = row.steps;
        for (PathStep& step : steps) {
            if (step.to) {
                step.x += float(corner.x());
                step.y += float(corner.y());
            }
        }
        RESUME_NEXT(
            DrawPath(corner + row.start, {steps[0], steps[1], steps[2], steps[3]}, row.colour));
        HalvesLetters(row.a, row.b, row.colour);
    }
    RESUME_NEXT(PrintTextWidth(20, ToInt16(345 - 4 * double(EnlargeLevel)),
                               "A three dimensional object where one half is", 1, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, ToInt16(360 - 4 * double(EnlargeLevel)),
                               "exactly the same size and shape as the other.", 1, 8, Bold));
}

} // namespace quorinth
