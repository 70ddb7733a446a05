// The drawers of the Triangle Angles pages with random figures: a triangle with its interior
// angles, two congruent triangles, a quadrilateral, and a triangle with its exterior angles.
//
// Each drawing tries random figures until one fits the page, clearing the picture before every
// attempt so that nothing of a thrown-away figure stays; after MaxAttempts it draws a fixed
// figure that always fits. Every statement that fails by design is skipped and the page goes on.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"
#include "topics/angles_triangles/LabelPlaces.h"
#include "topics/angles_triangles/TriangleAnglesFigures.h"
#include "topics/angles_triangles/TriangleAnglesWindow.h"

#include <QMarginsF>
#include <QPoint>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

namespace quorinth {

using namespace triangle_angles;

namespace {

constexpr int MaxAttempts = 1000;
constexpr float ArcRadius = 30;
// The exterior angles page has five lines of working.
constexpr int ExteriorWorkingHeight = 167;
// The exterior angles page draws side 2 on past the apex, (s2 + RayRunOn) × RayStretch long.
constexpr float RayRunOn = 50;
constexpr float RayStretch = 1.05f;

// The draws of one random length, 100 to 300.
float RandomSide() {
    return RandomFraction() * 200 + 100;
}

std::int16_t Nearest(double value) {
    return ToInt16(RoundHalfEven(value));
}

void ClearPicture() {
    CurrentSurface().cls();
}

QString Degree(float value) {
    return Number(value) + DegreeSign;
}

// A triangle on its base from (x0, y0): side 1 the base, side 2 rising from the left end at the
// angle a, the apex P; b at the apex, c at the right end of the base.
struct Triangle {
    float x0 = 0;
    float y0 = 0;
    float s1 = 0;
    float s2 = 0;
    float s3 = 0;
    float k = 1; // the scale from the lengths drawn to the lengths shown
    float cx = 0;
    float h = 0;
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;

    float px() const { return x0 + cx; }
    float py() const { return y0 - h; }
    float baseEnd() const { return x0 + s1; }
    bool fits() const { return a >= 0 && b >= 0 && c >= 0; }
    // The lengths shown: before scaling, cut to whole numbers.
    QString shown(float side) const { return Number(std::floor(side / k)); }
};

// How a page builds its random triangle.
struct TriangleRule {
    float y0;                      // the base line
    std::function<float(float)> x; // the base's left x from the scaled base length
    bool angleInScale;             // the scale shares 320 among both sides and the angle a
    bool acute;                    // an angle a above 90 becomes 60
    // The scale, at most 1, at which the triangle as the page scales it, with the lines, arcs and
    // letters the page draws round it, stays inside the picture.
    std::function<double(const Triangle&)> fit;
};

// The reach of a triangle's lines out from the left end of its base: left to the apex, up to it,
// right to the base's end or the apex.
QMarginsF TriangleReach(const Triangle& t) {
    return {std::max(0.0f, -t.cx), t.h, std::max(t.s1, t.cx), 0};
}

// Scales the sides, works out the triangle and draws its base and side 2 in white, unseen.
Triangle ShapeTriangle(const TriangleRule& rule, float s1, float s2, std::int16_t a) {
    Triangle t;
    t.a = a;
    t.k = rule.angleInScale ? 320 / (std::abs(s1) + std::abs(s2) + a)
                            : 300 / (std::abs(s1) + std::abs(s2));
    t.s1 = s1 * t.k;
    t.s2 = s2 * t.k;
    t.y0 = rule.y0;
    t.cx = float(std::cos(RadiansInDouble(a)) * t.s2);
    t.h = std::sqrt(std::max(0.0f, t.s2 * t.s2 - t.cx * t.cx));
    // A triangle that would leave the picture is drawn smaller; the lengths shown stay.
    const float fit = float(rule.fit(t));
    if (fit < 1) {
        for (float* length : {&t.k, &t.s1, &t.s2, &t.cx, &t.h}) {
            *length *= fit;
        }
    }
    t.x0 = rule.x(t.s1);
    RESUME_NEXT(LineBy(SolidLine, t.x0, t.y0, t.s1, 0, 15));
    RESUME_NEXT(LineBy(SolidLine, t.x0, t.y0, t.cx, -t.h, 15));
    const float run = t.s1 - t.cx;
    t.s3 = std::sqrt(run * run + t.h * t.h);
    // An apex straight above the base's right end makes a right angle there.
    t.c = run == 0 ? 90 : Nearest(DegreesInDouble(std::atan(double(t.h / run))));
    t.b = std::int16_t(180 - a - t.c);
    return t;
}

// Random triangles until one has no negative angle, each attempt on a cleared picture;
// beforeAngleTest draws what the page shows of an attempt before its angles are tested. After
// MaxAttempts: the triangle of two sides 200 at 60 degrees.
Triangle RandomTriangle(const TriangleRule& rule,
                        const std::function<void(const Triangle&)>& beforeAngleTest = {}) {
    const auto attempt = [&](float s1, float s2, std::int16_t a) {
        RESUME_NEXT(ClearPicture());
        const Triangle t = ShapeTriangle(rule, s1, s2, a);
        if (beforeAngleTest) {
            SkipFailure([&] { beforeAngleTest(t); });
        }
        return t;
    };
    for (int count = 0; count < MaxAttempts; ++count) {
        Randomize();
        const float s1 = RandomSide();
        const float s2 = RandomSide();
        Randomize();
        std::int16_t a = Nearest(RandomFraction() * 125 + 25);
        if (rule.acute && (a < 1 || a > 90)) {
            a = 60;
        }
        const Triangle t = attempt(s1, s2, a);
        if (t.fits()) {
            return t;
        }
    }
    return attempt(200, 200, 60);
}

// A label of a figure, size 8 plain, at its place rounded to whole units, or a row below or above
// it where another label of the figure stands there.
void Label(LabelPlaces& labels, double x, double y, const QString& text, std::int32_t colour) {
    const QPoint at =
        labels.take(QPoint(Nearest(x), Nearest(y)), text, NotBold, LabelPlaces::RowSteps());
    Text(at.x(), at.y(), text, colour, NotBold);
}

// The corner letters a, b and c of a triangle.
void CornerLetters(LabelPlaces& labels, const Triangle& t, std::int32_t aColour,
                   std::int32_t bColour, std::int32_t cColour) {
    RESUME_NEXT(Label(labels, t.x0 + 15, t.y0 - 15, "a", aColour));
    RESUME_NEXT(Label(labels, t.px() - 2, t.py() + 5, "b", bColour));
    RESUME_NEXT(Label(labels, t.baseEnd() - 15, t.y0 - 15, "c", cColour));
}

// The numbers of the sides 1, 2 and 3 of a triangle.
void SideNumbers(LabelPlaces& labels, const Triangle& t, std::int32_t colour1, std::int32_t colour2,
                 std::int32_t colour3) {
    RESUME_NEXT(Label(labels, t.s1 / 2 + t.x0, t.y0 + 5, "1", colour1));
    RESUME_NEXT(Label(labels, t.cx / 2 + t.x0 - 5, t.y0 - t.h / 2, "2", colour2));
    RESUME_NEXT(Label(labels, t.x0 + t.s1 + 5 - (t.s1 - t.cx) / 2, t.y0 - t.h / 2, "3", colour3));
}

// The interior angle arcs of a triangle at its left base end, right base end and apex.
void InteriorArcs(const Triangle& t, std::int32_t aColour, std::int32_t bColour,
                  std::int32_t cColour) {
    RESUME_NEXT(Arc(t.x0, t.y0, ArcRadius, aColour, 1, t.a));
    RESUME_NEXT(Arc(t.baseEnd(), t.y0, ArcRadius, cColour, 180.0f - t.c, 180));
    RESUME_NEXT(Arc(t.px(), t.py(), ArcRadius, bColour, t.a + 180.0f, float(t.a + t.b + 180)));
}

} // namespace

void TriangleAnglesWindow::DrawRay(std::int16_t x, std::int16_t y, float length, std::int16_t angle,
                                   std::int32_t colour, const QString& label) {
    const float sn = float(std::sin(RadiansInDouble(angle)) * length);
    const float cs = float(std::cos(RadiansInDouble(angle)) * length);
    const float dx = angle == 90 || angle == 270 ? 0 : cs;
    const float dy = angle == 90 ? -length : angle == 270 ? length : -sn;
    LineBy(SolidLine, x, y, dx, dy, colour);
    TextNear(x + dx + 10, y + dy - 8, label, colour, Bold);
}

void TriangleAnglesWindow::DrawInteriorAngles() {
    setWorkingHeight(edition_.workingHeight);
    // The dotted guide lines run 20 above the apex and below the base, 50 left of the base's left
    // end and of the apex, and 50 right of the base's right end.
    const auto fit = [](const Triangle& t) {
        return ScaleInsidePicture(1, QPointF(200, 200), TriangleReach(t),
                                  QMarginsF(50, 20, 50, 20));
    };
    const Triangle t = RandomTriangle(
        {.y0 = 200,
         .x = [](float) { return 200.0f; },
         .angleInScale = false,
         .acute = false,
         .fit = fit},
        [](const Triangle& t) {
            RESUME_NEXT(Text(520, 240, "Side 1. = " + t.shown(t.s1) + "cm", 4, Bold));
            RESUME_NEXT(Text(520, 270, "Side 2. = " + t.shown(t.s2) + "cm", 4, Bold));
            RESUME_NEXT(Text(520, 300, "Side 3. = " + t.shown(t.s3) + "cm", 4, Bold));
        });
    RESUME_NEXT(Text(520, 50, "angle a = " + Degree(t.a), 9, Bold));
    RESUME_NEXT(Text(520, 80, "angle b = " + Degree(t.b), 12, Bold));
    RESUME_NEXT(Text(520, 110, "angle c = " + Degree(t.c), 5, Bold));
    InteriorArcs(t, 9, 12, 5);
    LabelPlaces labels;
    CornerLetters(labels, t, 9, 12, 5);

    const float top = t.py() - 20;
    const float bottom = t.y0 + 20;
    for (const float x : {t.x0, t.baseEnd(), t.px()}) {
        RESUME_NEXT(Line(DotLine, x, top, x, bottom, 8));
    }
    const float right = t.baseEnd() + 50;
    RESUME_NEXT(Line(DotLine, t.x0 - 50, t.py(), right, t.py(), 8));
    RESUME_NEXT(Line(DotLine, t.px() - 50, t.y0, right, t.y0, 8));
    RESUME_NEXT(Line(DotLine, t.px() - 50, t.py(), right, t.py(), 8));

    RESUME_NEXT(Line(SolidLine, t.x0, t.y0, t.baseEnd(), t.y0, 4));
    RESUME_NEXT(Line(SolidLine, t.x0, t.y0, t.px(), t.py(), 4));
    RESUME_NEXT(Line(SolidLine, t.px(), t.py(), t.baseEnd(), t.y0, 4));
    SideNumbers(labels, t, 4, 4, 4);
    RESUME_NEXT(
        PrintTextWidth(50, 340, "3 sided polygon angles added = 180" + DegreeSign, 1, 10, Bold));

    beginWorking();
    RESUME_NEXT(Text(10, 25,
                     "angles a + b + c = " + Number(t.a) + " + " + Number(t.b) + " + " +
                         Number(t.c) + " = " + Degree(t.a + t.b + t.c),
                     WorkingColour, NotBold));
}

void TriangleAnglesWindow::DrawCongruentTriangles() {
    // Triangle A's base ends at x 276; triangle B is its mirror image about that line.
    constexpr float Mirror = 276;
    // Each triangle reaches out from the mirror line by its base and, past the far end, its apex.
    const auto fit = [](const Triangle& t) {
        const float across = t.s1 + std::max(0.0f, -t.cx);
        return ScaleInsidePicture(1, QPointF(Mirror, 195), QMarginsF(across, t.h, across, 0),
                                  QMarginsF(1, 1, 1, 0));
    };
    const Triangle t = RandomTriangle({.y0 = 195,
                                       .x = [](float s1) { return float(Nearest(Mirror - s1)); },
                                       .angleInScale = true,
                                       .acute = false,
                                       .fit = fit});
    const float y0 = t.y0;
    RESUME_NEXT(Text(520, 240, "Side 1. = " + t.shown(t.s1), 1, Bold));
    RESUME_NEXT(Text(520, 270, "Side 2. = " + t.shown(t.s2), 4, Bold));
    RESUME_NEXT(Text(520, 300, "Side 3. = " + t.shown(t.s3), 5, Bold));
    RESUME_NEXT(Text(520, 50, "angle a = " + Number(t.a), 9, Bold));
    RESUME_NEXT(Text(520, 80, "angle b = " + Number(t.b), 12, Bold));
    RESUME_NEXT(Text(520, 110, "angle c = " + Number(t.c), 2, Bold));

    InteriorArcs(t, 9, 12, 2);
    LabelPlaces labels;
    CornerLetters(labels, t, 9, 12, 2);
    RESUME_NEXT(Line(SolidLine, t.x0, y0, t.baseEnd(), y0, 1));
    RESUME_NEXT(Line(SolidLine, t.x0, y0, t.px(), t.py(), 4));
    RESUME_NEXT(Line(SolidLine, t.px(), t.py(), t.baseEnd(), y0, 5));
    SideNumbers(labels, t, 1, 4, 5);

    const float xB = Nearest(t.s1 + Mirror);
    const float pbx = xB - t.cx;
    const float pby = y0 - t.h;
    RESUME_NEXT(LineBy(SolidLine, xB, y0, -t.s1, 0, 1));
    RESUME_NEXT(LineBy(SolidLine, xB, y0, -t.cx, -t.h, 4));
    RESUME_NEXT(Line(SolidLine, pbx, pby, xB - t.s1, y0, 5));
    RESUME_NEXT(Arc(xB, y0, ArcRadius, 9, 180.0f - t.a, 180));
    RESUME_NEXT(Arc(xB - t.s1, y0, ArcRadius, 2, 1, t.c));
    RESUME_NEXT(Arc(pbx, pby, ArcRadius, 12, 180.0f + t.c, float(180 + t.c + t.b)));
    RESUME_NEXT(Label(labels, xB - 15, y0 - 15, "a", 9));
    RESUME_NEXT(Label(labels, pbx - 2, pby + 5, "b", 12));
    RESUME_NEXT(Label(labels, xB - t.s1 + 15, y0 - 15, "c", 2));
    RESUME_NEXT(Label(labels, xB - t.s1 / 2, y0 + 5, "1", 1));
    RESUME_NEXT(Label(labels, xB - t.cx / 2, y0 - t.h / 2, "2", 4));
    RESUME_NEXT(Label(labels, xB - t.s1 - 8 + (t.s1 - t.cx) / 2, y0 - t.h / 2, "3", 5));

    RESUME_NEXT(PrintTextWidth(175, 210, "A", 1, 10, Bold));
    RESUME_NEXT(PrintTextWidth(375, 210, "B", 1, 10, Bold));
    for (const float y : {214.0f, 217.0f, 220.0f}) {
        RESUME_NEXT(LineBy(SolidLine, 270, y, 10, 0, 1));
    }
    RESUME_NEXT(Text(50, 320, "Triangles with the same size and shape.", 4, Bold));
    SkipFailure([] {
        const std::int16_t end = PrintTextWidth(48, 360, "A is congruent (", 4, 8, Bold);
        const float signX = Nearest(48 + end + 5);
        for (const float y : {365.0f, 368.0f, 371.0f}) {
            RESUME_NEXT(LineBy(SolidLine, signX, y, 10, 0, 4));
        }
        Text(Nearest(signX + 10 + 5), 360, ") to B", 4, Bold);
    });
    beginWorking();
}

void TriangleAnglesWindow::DrawExteriorAngles() {
    setWorkingHeight(ExteriorWorkingHeight);
    // Side 2 runs on past the apex, to (s2 + RayRunOn) × RayStretch from the base's left end; the
    // base runs on 50 past both ends; arcs of ArcRadius stand round the apex.
    const auto fit = [](const Triangle& t) {
        const QPointF origin(200, 230);
        const double up = std::sin(RadiansInDouble(t.a));
        const double across = std::cos(RadiansInDouble(t.a));
        const double runOn = RayRunOn * RayStretch;
        const double ray = ScaleInsidePicture(
            1, origin, QMarginsF(0, t.h * RayStretch, std::max(t.s1, t.cx * RayStretch), 0),
            QMarginsF(50, runOn * up, std::max(50.0, runOn * across), 0));
        return ScaleInsidePicture(ray, origin, TriangleReach(t),
                                  QMarginsF(50, ArcRadius, ArcRadius, 0));
    };
    const Triangle t = RandomTriangle({.y0 = 230,
                                       .x = [](float) { return 200.0f; },
                                       .angleInScale = false,
                                       .acute = true,
                                       .fit = fit});
    const std::int16_t a = t.a;
    const std::int16_t b = t.b;
    const std::int16_t c = t.c;

    RESUME_NEXT(Text(edition_.internalX, 30, "Internal.", 12, Bold));
    RESUME_NEXT(Text(580, 30, "External.", 1, Bold));
    struct Row {
        const char* letter;
        int y;
        std::int16_t angle;
    };
    for (const Row& row : {Row{"a.", 50, a}, {"b.", 80, b}, {"c.", 110, c}}) {
        RESUME_NEXT(Text(520, row.y, row.letter, 2, Bold));
        RESUME_NEXT(Text(540, row.y, Degree(row.angle), 12, Bold));
        RESUME_NEXT(Text(580, row.y, Degree(180 - row.angle), 1, Bold));
    }

    InteriorArcs(t, 12, 12, 12);
    RESUME_NEXT(Arc(t.x0, t.y0, ArcRadius, 1, a, 180));
    RESUME_NEXT(Arc(t.baseEnd(), t.y0, ArcRadius, 1, 1, 180.0f - c));
    RESUME_NEXT(Arc(t.px(), t.py(), ArcRadius, 1, float(a + b + 180), 360));
    RESUME_NEXT(Arc(t.px(), t.py(), ArcRadius, 1, 1, a));

    RESUME_NEXT(Line(SolidLine, t.x0 - 50, t.y0, t.baseEnd() + 50, t.y0, 5));
    RESUME_NEXT(Line(SolidLine, t.px(), t.py(), t.baseEnd(), t.y0, 5));
    RESUME_NEXT(DrawRay(ToInt16(t.x0), ToInt16(t.y0), (t.s2 + RayRunOn) * RayStretch, a, 5, ""));
    LabelPlaces labels;
    CornerLetters(labels, t, 2, 2, 2);

    RESUME_NEXT(Text(50, 280, "In each case when an external angle is ", 3, Bold));
    RESUME_NEXT(Text(50, 300, "added to an internal angle = 180" + DegreeSign, 3, Bold));
    RESUME_NEXT(Text(50, 330, "Total internal angles = 180" + DegreeSign, 12, Bold));
    RESUME_NEXT(Text(50, 360, "Total external angles = 360" + DegreeSign, 1, Bold));

    beginWorking();
    int y = 25;
    for (const auto& entry : {std::pair("a = ", a), {"b = ", b}, {"c = ", c}}) {
        const auto& letter = std::get<0>(entry);
        const auto& angle = std::get<1>(entry);
        RESUME_NEXT(Text(
            10, y, letter + Number(angle) + " + " + Number(180 - angle) + " = 180" + DegreeSign,
            WorkingColour, NotBold));
        y += 25;
    }
    RESUME_NEXT(Text(10, 100,
                     "Sum of Internal angles. = " + Number(a) + " + " + Number(b) + " + " +
                         Number(c) + " = 180" + DegreeSign,
                     WorkingColour, NotBold));
    RESUME_NEXT(Text(10, 125,
                     "Sum of External angles. = " + Number(180 - a) + " + " + Number(180 - b) +
                         " + " + Number(180 - c) + " = 360" + DegreeSign,
                     WorkingColour, NotBold));
}

namespace {

// A quadrilateral on its base from O = (x0, y0): side 1 the base to Q, side 2 rising from O at
// the angle a to P2, side 3 from P2 to P3 where the angle b stands, side 4 from P3 back to Q.
struct Quadrilateral {
    static constexpr float x0 = 200;
    static constexpr float y0 = 220;
    float s1 = 0;
    float s2 = 0;
    float s3 = 0;
    float k = 1;
    float cx = 0; // side 2 across and up
    float h = 0;
    float dx = 0; // side 3 across and down (dy is 0 or below)
    float dy = 0;
    float e = 0; // P3 above the base and left of Q
    float f = 0;
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::int16_t c = 0;
    std::int16_t d = 0;
    float g = 0; // the direction from P3 back to P2, in degrees

    float p2x() const { return x0 + cx; }
    float p2y() const { return y0 - h; }
    float p3x() const { return p2x() + dx; }
    float p3y() const { return p2y() - dy; }
    float qx() const { return x0 + s1; }
    bool level() const { return a + b == 180; }
    QString shown(float side) const { return Number(std::floor(side / k)); }
};

// The quadrilateral of three sides and the angles a and b, or none when it does not fit the page:
// a or b above 90, P3 on or below the base line, or c above 170.
std::optional<Quadrilateral> ShapeQuadrilateral(float s1, float s2, float s3, std::int16_t a,
                                                std::int16_t b) {
    Quadrilateral q;
    q.a = a;
    q.b = b;
    q.k = 400 / (std::abs(s1) + std::abs(s2) + std::abs(s3));
    q.s1 = s1 * q.k;
    q.s2 = s2 * q.k;
    q.s3 = s3 * q.k;
    if (a > 90 || b > 90) {
        return std::nullopt;
    }
    q.cx = float(std::cos(RadiansInDouble(a)) * q.s2);
    q.h = std::sqrt(std::max(0.0f, q.s2 * q.s2 - q.cx * q.cx));
    const float slope = float(a + b - 180); // side 3 against the level, in degrees
    q.dy = float(std::sin(RadiansInDouble(slope)) * q.s3);
    q.dx = std::sqrt(std::max(0.0f, q.s3 * q.s3 - q.dy * q.dy));
    q.e = q.h - std::abs(q.dy);
    if (q.e <= 0) {
        return std::nullopt;
    }
    q.f = q.s1 - (q.dx + q.cx);
    q.d = Nearest(90 - DegreesInDouble(std::atan(double(q.f / q.e))));
    q.c = Nearest(180 - (q.d + slope));
    // Side 3 level: the arc at P2 ends a degree short and the direction back is taken from dy 1.
    const float dy = q.level() ? 1 : q.dy;
    q.g = float(std::abs(DegreesInDouble(std::atan(double(q.dx / dy)))) + 90);
    if (q.c > 170) {
        return std::nullopt;
    }
    // One that would leave the picture is drawn smaller; the lengths shown stay. The dash-dot
    // guide lines run 20 above P2 and 50 beyond both ends of the base.
    const double fit = ScaleInsidePicture(1, QPointF(Quadrilateral::x0, Quadrilateral::y0),
                                          QMarginsF(0, q.h, std::max(q.s1, q.cx + q.dx), 0),
                                          QMarginsF(50, 20, 50, 0));
    if (fit < 1) {
        for (float* length : {&q.k, &q.s1, &q.s2, &q.s3, &q.cx, &q.h, &q.dx, &q.dy, &q.e, &q.f}) {
            *length *= float(fit);
        }
    }
    return q;
}

// Random quadrilaterals until one fits; after MaxAttempts the one of three sides 200 with a and
// b 80 degrees.
Quadrilateral RandomQuadrilateral() {
    for (int count = 0; count < MaxAttempts; ++count) {
        RESUME_NEXT(ClearPicture());
        Randomize();
        const float s1 = RandomSide();
        const float s2 = RandomSide();
        const float s3 = RandomSide();
        Randomize();
        const std::int16_t a = Nearest(RandomFraction() * 90 + 60);
        Randomize();
        const std::int16_t b = Nearest(RandomFraction() * 145 + 60);
        if (const std::optional<Quadrilateral> q = ShapeQuadrilateral(s1, s2, s3, a, b)) {
            return *q;
        }
    }
    RESUME_NEXT(ClearPicture());
    return *ShapeQuadrilateral(200, 200, 200, 80, 80);
}

} // namespace

void TriangleAnglesWindow::DrawQuadrilateralAngles() {
    setWorkingHeight(edition_.workingHeight);
    const Quadrilateral q = RandomQuadrilateral();
    const float x0 = Quadrilateral::x0;
    const float y0 = Quadrilateral::y0;
    const auto sides = [&] {
        RESUME_NEXT(LineBy(SolidLine, x0, y0, q.s1, 0, 1));
        RESUME_NEXT(Line(SolidLine, x0, y0, q.p2x(), q.p2y(), 1));
        RESUME_NEXT(Line(SolidLine, q.p2x(), q.p2y(), q.p3x(), q.p3y(), 1));
        RESUME_NEXT(Line(SolidLine, q.p3x(), q.p3y(), q.qx(), y0, 1));
    };
    sides();

    int y = 240;
    for (const auto& entry : {std::pair("Side 1. = ", q.s1),
                              {"Side 2. = ", q.s2},
                              {"Side 3. = ", q.s3},
                              {"Side 4. = ", std::sqrt(q.f * q.f + q.e * q.e)}}) {
        const auto& label = std::get<0>(entry);
        const auto& side = std::get<1>(entry);
        RESUME_NEXT(Text(520, y, label + q.shown(side) + "cm", 1, Bold));
        y += 30;
    }
    RESUME_NEXT(Text(520, 50, "angle a = " + Degree(q.a), 5, Bold));
    RESUME_NEXT(Text(520, 80, "angle b = " + Degree(q.b), 2, Bold));
    RESUME_NEXT(Text(520, 110, "angle c = " + Degree(q.c), 12, Bold));
    RESUME_NEXT(Text(520, 140, "angle d = " + Degree(q.d), 9, Bold));

    RESUME_NEXT(Arc(x0, y0, ArcRadius, 5, 1, q.a));
    RESUME_NEXT(Arc(q.p2x(), q.p2y(), ArcRadius, 2, q.a + 180.0f,
                    q.level() ? 359.0f : float(q.a + q.b + 180)));
    RESUME_NEXT(Arc(q.p3x(), q.p3y(), ArcRadius, 12, q.g, q.g + q.c));
    RESUME_NEXT(Arc(q.qx(), y0, ArcRadius, 9, 180.0f - q.d, 180));

    for (const float x : {x0, q.p2x(), q.p3x(), q.qx()}) {
        RESUME_NEXT(LineBy(DashDotLine, x, q.p2y() - 20, 0, q.h + 20, 8));
    }
    for (const float level : {q.p2y(), y0, q.p3y()}) {
        RESUME_NEXT(LineBy(DashDotLine, x0 - 50, level, q.s1 + 100, 0, 8));
    }
    sides();

    LabelPlaces labels;
    RESUME_NEXT(Label(labels, x0 + 5, y0 - 12, "a", 5));
    RESUME_NEXT(Label(labels, q.p2x() + 5, q.p2y() + 3, "b", 2));
    RESUME_NEXT(Label(labels, q.p3x() - 15, q.p3y() + 1, "c", 12));
    RESUME_NEXT(Label(labels, q.qx() - 15, y0 - 12, "d", 9));
    RESUME_NEXT(Label(labels, q.s1 / 2 + x0, y0 + 5, "1", 1));
    RESUME_NEXT(Label(labels, q.p2x() - 10 - q.cx / 2, y0 - q.h / 2, "2", 1));
    RESUME_NEXT(Label(labels, q.dx / 2 + q.p2x(), q.p3y() - std::abs(q.p2y() - q.p3y()), "3", 1));
    RESUME_NEXT(Label(labels, q.p3x() + 5 + q.f / 2, y0 - q.e / 2, "4", 1));
    RESUME_NEXT(
        PrintTextWidth(50, 320, "4 sided polygon angles added = 360" + DegreeSign, 6, 10, Bold));

    beginWorking();
    RESUME_NEXT(Text(10, 25,
                     "angles a + b + c + d = " + Number(q.a) + " + " + Number(q.b) + " + " +
                         Number(q.c) + " + " + Number(q.d) + " = " + Degree(q.a + q.b + q.c + q.d),
                     WorkingColour, NotBold));
}

} // namespace quorinth
