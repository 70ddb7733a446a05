// The drawers of the Surface Area and Symmetry window. The cone is scaled so that its drawn radius
// and slant height make 150 units, and its curved surface is laid out flat as a sector; the sphere
// keeps one size and only its texts follow the diameter.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/shapes/SurfaceAreaSymmetry.h"

#include <cmath>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;

// Calcbox is this many pixels high at the base size.
constexpr int WorkingHeight = 148;
constexpr float Pi = 3.1415927f;
constexpr std::int16_t Solid = 0;
constexpr std::int16_t Dotted = 2;
constexpr std::int16_t ToPoint = -1;
constexpr std::int16_t ByStep = 0;

float Rad(float degrees) {
    return degrees * RadiansPerDegree;
}

std::int16_t Nearest(double value) {
    return ToInt16(value);
}

// A plain number of a worked sum: two decimals, whole numbers bare.
QString Plain(float value) {
    return FormatValue(value, False);
}

QString By(const QString& left, const QString& right) {
    return left + " " + Times + " " + right;
}

// A row of the picture's texts: x, y, text, colour, size, bold.
struct TextLine {
    int x;
    int y;
    QString text;
    std::int32_t colour;
    int size = 8;
    bool bold = Bold;
};

void PrintLines(std::initializer_list<TextLine> lines) {
    for (const TextLine& line : lines) {
        RESUME_NEXT(PrintTextWidth(line.x, line.y, line.text, line.colour, line.size, line.bold));
    }
}

void WorkingLine(int y, const QString& text) {
    RESUME_NEXT(PrintTextWidth(10, y, text, 9, 8, NotBold));
}

void Edge(std::int16_t style, QPointF from, QPointF to, std::int32_t colour) {
    DrawLine(style, float(from.x()), float(from.y()), ToPoint, float(to.x()), float(to.y()), colour,
             "");
}

} // namespace

void SurfaceAreaSymmetry::DrawConeSurfaceArea() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    const float r = Diameter / 2;
    float sectorAngle = 0;
    RESUME_NEXT(sectorAngle = float(CheckedDivide(r, SlantHeight)) * 360);
    PrintLines({{-50, 130, "Shape of cone", 9, 7, NotBold},
                {-50, 140, "when folded flat.", 9, 7, NotBold},
                {300, 20, "Diameter = " + FormatLength(Diameter), 5},
                {300, 35, "Radius = " + FormatLength(r), 4},
                {300, 50, "Slant height = " + FormatLength(SlantHeight), 2}});

    // The cone stands on its apex, its base above.
    float k = 0;
    RESUME_NEXT(k = float(CheckedDivide(150, std::fabs(r) + std::fabs(SlantHeight))));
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

    // The curved surface laid flat: a sector about (120, 135), both bounding radii drawn.
    RESUME_NEXT(DrawLine(Solid, 120, 135, ByStep, ss, 0, 9, ""));
    RESUME_NEXT(DrawCircle(0, 120, 135, ss, 9, -Rad(0.0001f), -Rad(sectorAngle)));
    RESUME_NEXT(DrawCircle(0, 120, 135, ss * 0.3f, 12, Rad(1), Rad(sectorAngle)));
    RESUME_NEXT(DrawHorizontalDimension(120, 145, Nearest(ss / 2), 2, FormatLength(SlantHeight),
                                        True, True));

    const float curvedArea = Pi * r * SlantHeight;
    const float baseArea = r * r * Pi;
    const float totalArea = baseArea + curvedArea;
    PrintLines({{-25, 160, "Sector angle = " + FormatAngle(sectorAngle), 12},
                {-25, 180, "Curved Surface Area  = " + FormatArea(curvedArea), 9},
                {-25, 200, "base area  = " + FormatArea(baseArea), 5},
                {-25, 220, "Total Surface Area  = " + FormatArea(totalArea), 1}});
    RESUME_NEXT(PrintFractionAt(-25, 250, 8, "Sector angle " + AngleSign, 12, true, "Radius",
                                "Slant height", Bold));
    PrintLines({{150, 250, " " + Times + " 360", 12},
                {-25, 300, "Curved Surface Area = pi " + By("Radius", "Slant height"), 9},
                {-25, 275, "Area of Base = pi " + Times + " r" + Squared, 5}});
    DrawExample(485, {{240, "Example.", true},
                      {260, "slant height (a) = 13cm"},
                      {275, "diameter (d) = 7cm"},
                      {290, "pi (c) = 3.142"}});
    DrawExample(-60, {{10, "Equation Editor.", true}});
    DrawExample(50,
                {{10, "(c " + Times + " (d / 2)^2) + (c " + Times + " (d / 2) " + Times + " a)"}});

    beginWorking();
    DrawFormula(10, 15, 8, 9, NotBold, "Sector angle " + AngleSign, Plain(r), Plain(SlantHeight),
                " " + Times + " 360 = " + FormatAngle(sectorAngle));
    WorkingLine(40, "Surface Area of Cone  3.142 " + Times + " " +
                        By(Plain(r), Plain(SlantHeight)) + " = " + FormatArea(curvedArea));
    WorkingLine(65, "Area of Base = 3.142 " + Times + " " + Plain(r) + Squared);
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 65, " = " + FormatArea(baseArea), 9, 8, NotBold));
    WorkingLine(90, "Total Surface Area = " + Plain(baseArea) + " + " + Plain(curvedArea) + " = " +
                        FormatArea(totalArea));
}

void SurfaceAreaSymmetry::DrawSphereSurfaceArea() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    constexpr float Cx = 400;
    constexpr float Cy = 135;
    constexpr float Radius = 75;
    // An arc that starts at 0 would be the whole outline; the first dash starts just after it.
    constexpr float FirstDashStart = 0.0001f;
    const float r = Diameter / 2;
    const float sphereArea = r * r * (4 * Pi);
    PrintLines({{20, 40, "Sphere diameter = " + FormatLength(Diameter), 5},
                {20, 70, "Sphere radius = " + FormatLength(r), 2},
                {20, 100, "Surface Area = " + FormatArea(sphereArea), 1}});

    SkipFailure([&] {
        PictureBox& surface = CurrentSurface();
        surface.setFillColor(ColourFromNumber(11));
        surface.setFillStyle(FillStyle::Solid);
        DrawCircle(0, Cx, Cy, Radius, 11);
        surface.setFillStyle(FillStyle::Transparent);
    });
    float aspect = 0.25f;
    for (int a = 0; a <= 180; a += 15) {
        const float start = a == 0 ? FirstDashStart : Rad(float(a));
        RESUME_NEXT(DrawCircle(0, Cx, Cy, Radius, 9, start, Rad(float(a + 5)), aspect));
    }
    RESUME_NEXT(DrawCircle(0, Cx, Cy, Radius, 9, Rad(180), 0, aspect));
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
    WorkingLine(25, "Surface Area =  4 " + Times + " 3.142 " + Times + " " + Plain(r) + Squared +
                        " = " + FormatArea(sphereArea));
}

} // namespace quorinth
