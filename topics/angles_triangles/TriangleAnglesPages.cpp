// The drawers of the Triangle Angles pages with fixed figures: the octagon, the locus, and the
// enlargements by a positive and a negative scale factor. Every statement that fails by design
// is skipped and the page goes on.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/angles_triangles/TriangleAnglesFigures.h"
#include "topics/angles_triangles/TriangleAnglesWindow.h"

#include <QMarginsF>
#include <QPointF>
#include <array>
#include <cmath>

namespace quorinth {

using namespace triangle_angles;

namespace {

// The octagon's centre and the apex of its triangle drawn apart.
constexpr float CentreX = 200;
constexpr float CentreY = 125;
// The separate triangle's apex stands at (380, 250); its level side reaches n to the right and its
// slanting side reaches d up and right.
constexpr float ApexX = 380;
constexpr float ApexY = 250;
// The octagon page's texts start at this height; the figure keeps this clear of them and of the
// picture's edges.
constexpr double OctagonTextsY = 280;
// Kept between the octagon and the picture's top and left edges, and between its bottom and the
// first text line.
constexpr double OctagonClearance = 4;

// The radius the octagon is drawn at: its size where the octagon fits its room, inside the picture
// and above the texts, else the largest whole radius that does (a size of 200 would reach 75 units
// above the picture and through the first two texts).
float OctagonRadius(float size) {
    // The picture's height in logical units, less the first text line's height, plus the
    // clearance. Given as the bottom margin, it makes the octagon's lowest point end 4 above y
    // 280.
    const double belowRoom =
        CurrentSurface().scaleHeight() / DrawStretchY - OctagonTextsY + OctagonClearance;
    // The reach is the requested radius on all four sides of the centre. The top and left margins
    // keep 4 clear of the edges; the right side has no margin.
    const double scale =
        ScaleInsidePicture(1, QPointF(CentreX, CentreY), QMarginsF(size, size, size, size),
                           QMarginsF(OctagonClearance, OctagonClearance, 0, belowRoom));
    // The radius never grows beyond the requested size. When the octagon must shrink, flooring
    // gives a whole radius. For example, a size of 200 gives a scale near 0.605, limited by the
    // 125 − 4 units above the centre, so a radius of about 121.
    return scale < 1 ? float(std::floor(size * scale)) : size;
}

// The staircase of the enlargement page: its back edge, the front face and the receding edges.
const QString StaircasePieces =
    " M+10,-5 r10 D10 R10 D10 R10 D10 R10 D10 R10 D10 BL60 BD5"
    " U50 R10 D10 R10 D10 R10 D10 R10 D10 R10 D10 L50"
    " u50 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5"
    " R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5 R10 M-10,+5 D10 M+10,-5";

} // namespace

void TriangleAnglesWindow::DrawOctagonAngles() {
    // Set before anything is drawn, so the working area has this edition's height.
    setWorkingHeight(edition_.workingHeight);
    // The triangle drawn apart is one of the octagon's, drawn at the octagon's radius.
    const float n = OctagonRadius(OctagonSize);
    // The x and y offset of each diagonal vertex, n times cos 45° rounded to a whole unit. For
    // example, n = 121 gives 85.547, rounded to 86.
    const float d = float(RoundHalfEven(n * 0.707));

    // The horizontal and vertical diameters give the spokes to the four vertices that lie on the
    // axes.
    RESUME_NEXT(Line(SolidLine, CentreX - n, CentreY, CentreX + n, CentreY, 0));
    RESUME_NEXT(Line(SolidLine, CentreX, CentreY - n, CentreX, CentreY + n, 0));
    // Spokes to the four diagonal vertices at (±d, ±d). They use relative ends, so each sign pair
    // gives the direction.
    for (const auto& entry : {std::pair(1, -1), {1, 1}, {-1, 1}, {-1, -1}}) {
        const auto& sx = std::get<0>(entry);
        const auto& sy = std::get<1>(entry);
        RESUME_NEXT(LineBy(SolidLine, CentreX, CentreY, sx * d, sy * d, 0));
    }
    // Each vertex on an axis joined to its two diagonal neighbours: top, bottom, left, right.
    RESUME_NEXT(Line(SolidLine, CentreX, CentreY - n, CentreX + d, CentreY - d, 0));
    RESUME_NEXT(Line(SolidLine, CentreX, CentreY - n, CentreX - d, CentreY - d, 0));
    RESUME_NEXT(Line(SolidLine, CentreX, CentreY + n, CentreX + d, CentreY + d, 0));
    RESUME_NEXT(Line(SolidLine, CentreX, CentreY + n, CentreX - d, CentreY + d, 0));
    RESUME_NEXT(Line(SolidLine, CentreX - n, CentreY, CentreX - d, CentreY - d, 0));
    RESUME_NEXT(Line(SolidLine, CentreX - n, CentreY, CentreX - d, CentreY + d, 0));
    RESUME_NEXT(Line(SolidLine, CentreX + n, CentreY, CentreX + d, CentreY - d, 0));
    RESUME_NEXT(Line(SolidLine, CentreX + n, CentreY, CentreX + d, CentreY + d, 0));

    struct Letter {
        const char* text;
        int x;
        int y;
    };
    // The letters stand at fixed places round the centre, one in each of the eight sectors, so
    // they do not follow a shrunken radius.
    for (const Letter& letter : {Letter{"a", 205, 100},
                                 {"b", 215, 112},
                                 {"c", 215, 127},
                                 {"d", 205, 140},
                                 {"e", 190, 140},
                                 {"f", 180, 127},
                                 {"g", 180, 110},
                                 {"h", 190, 100}}) {
        RESUME_NEXT(Text(letter.x, letter.y, letter.text, 1, NotBold));
    }

    // The arc sits at the lower-right diagonal vertex and runs from 70 to 205 degrees. That span
    // of 135 degrees is one interior angle.
    RESUME_NEXT(Arc(CentreX + d, CentreY + d, d / 3, 6, 70, 205));
    RESUME_NEXT(TextNear(CentreX + d + 1, CentreY + d + 1, "Internal angle.", 6, NotBold));

    // The separate triangle has two sides of length n at 45 degrees to each other, like two
    // spokes. Its third side, in colour 2, is the octagon's edge.
    RESUME_NEXT(LineBy(SolidLine, ApexX, ApexY, n, 0, 12));
    RESUME_NEXT(LineBy(SolidLine, ApexX, ApexY, d, -d, 12));
    RESUME_NEXT(Line(SolidLine, ApexX + n, ApexY, ApexX + d, ApexY - d, 2));
    // The apex arc spans 1 to 45 degrees. The arcs at the other two corners span 69 and 68
    // degrees, standing for the two 67.5-degree angles.
    RESUME_NEXT(Arc(ApexX, ApexY, n / 5, 1, 1, 45));
    RESUME_NEXT(Arc(ApexX + n, ApexY, n / 5, 6, 111, 180));
    RESUME_NEXT(Arc(ApexX + d, ApexY - d, n / 5, 6, 227, 295));
    // The dotted line ends at (0.85n, −0.35n), close to the outer side's midpoint ((n + d)/2,
    // −d/2) ≈ (0.854n, −0.354n). It therefore halves the 45-degree apex angle.
    RESUME_NEXT(LineBy(DotLine, ApexX, ApexY, 0.85f * n, -0.35f * n, 8));

    // The first text stands at OctagonTextsY, the height OctagonRadius keeps the figure clear of.
    RESUME_NEXT(
        Text(50, int(OctagonTextsY), "Each octagon internal angle = 135" + DegreeSign, 6, Bold));
    RESUME_NEXT(Text(50, 310, "Sum of internal angles = 1080" + DegreeSign, 4, Bold));
    RESUME_NEXT(Text(50, 340, "Each angle = a ... h = 45" + DegreeSign, 1, Bold));
    RESUME_NEXT(Text(50, 370, "The angles remain the same irrespective of object size.", 4, Bold));

    beginWorking();
    // The texts after beginWorking are the working lines, placed 25 apart in WorkingColour. The
    // edition's octagonSidesProduct completes the first line.
    RESUME_NEXT(Text(10, 25,
                     "Octagon interior angles = 135" + DegreeSign + edition_.octagonSidesProduct +
                         DegreeSign,
                     WorkingColour, NotBold));
    RESUME_NEXT(Text(
        10, 50, "Sum of angles a...h = 45" + DegreeSign + " " + Times + " 8 = 360" + DegreeSign,
        WorkingColour, NotBold));
    RESUME_NEXT(Text(10, 75,
                     "Other triangle internal angles = 135" + DegreeSign + " " + Divide +
                         " 2 = 67.5" + DegreeSign,
                     WorkingColour, NotBold));
    // The working checks the triangle: two angles of 67.5° plus 45° make 180°.
    RESUME_NEXT(Text(10, 100,
                     "Sum of internal angles = 67.5" + DegreeSign + " " + Times + "  2  + 45" +
                         DegreeSign + " = 180" + DegreeSign,
                     WorkingColour, NotBold));
}

void TriangleAnglesWindow::DrawLocus() {
    if (PictureBox* picture = Picture1()) {
        picture->setToolTip("Drag the object in the direction of travel.");
    }
    // Only the older edition has the drawer place the object, at objectLeft_ and the edition's
    // objectTopAtDrawing.
    if (edition_.drawerPlacesObject) {
        showObject(objectLeft_, edition_.objectTopAtDrawing);
    }
    // Each entry is the point's y, its letter and the letter's y. A at y 50 has its letter above
    // it at 30, and B at y 200 has its letter below it at 210.
    for (const auto& entry : {std::tuple(50, "A", 30), {200, "B", 210}}) {
        const auto& y = std::get<0>(entry);
        const auto& label = std::get<1>(entry);
        const auto& labelY = std::get<2>(entry);
        if (edition_.locusPointsFilled) {
            RESUME_NEXT(DrawCircle(-2, 200, float(y), 3, 12));
        } else {
            RESUME_NEXT(DrawDot(200, float(y), 12));
        }
        RESUME_NEXT(Text(197, labelY, label, 12, Bold));
    }

    const float x = ObjectX;
    // The locus runs along y 125 from x 150 to 20 past ObjectX. While ObjectX is at or left of
    // 150, it is drawn in colour 15, the colour the random pages draw their unseen lines in.
    RESUME_NEXT(Line(SolidLine, 150, 125, x + 20, 125, x > 150 ? 12 : 15));
    RESUME_NEXT(TextNear(x + 20 - 30, 127, "Locus", 12, NotBold));
    RESUME_NEXT(Text(20, edition_.travelY, "Direction of travel << >>", 12, Bold));

    // The lines start 5 inside A and B and end just above and below y 125 at the object, so they
    // show the two equal distances.
    RESUME_NEXT(Line(DashDotLine, 200, 55, x + 16, 120, 9));
    RESUME_NEXT(Line(DashDotLine, 200, 195, x + 16, 130, 9));
    // Fixed guide paths to three points on y 125. Their starts at 55 and 195 are each 70 from 125,
    // so every pair has equal lengths.
    for (const float pathX : {150.0f, 200.0f, 350.0f}) {
        RESUME_NEXT(Line(DashDotLine, 200, 55, pathX, 125, 8));
        RESUME_NEXT(Line(DashDotLine, 200, 195, pathX, 125, 8));
    }

    RESUME_NEXT(Text(20, 315, "Actual or imaginary line drawn when moving an", 6, Bold));
    RESUME_NEXT(Text(20, 335, "object equidistant between two fixed points.", 6, Bold));
    RESUME_NEXT(Text(20, 355, "Lines A and B have equal lengths at any ", 6, Bold));
    RESUME_NEXT(Text(20, 375, "point along the object path.", 6, Bold));
    beginWorking();
}

void TriangleAnglesWindow::DrawEnlargement() {
    const std::int16_t s = ScaleFactor;
    // The title is printed in size 10 rather than the pages' usual size 8.
    RESUME_NEXT(PrintTextWidth(450, 20, "Scale factor = " + Number(s), 4, 10, Bold));
    RESUME_NEXT(Text(50, 100, "Object.", 1, Bold));
    RESUME_NEXT(Text(190, 30, "Image.", 2, Bold));
    RESUME_NEXT(DrawCommands(90, 125, "C1" + StaircasePieces));
    RESUME_NEXT(Text(70, 160, "50", 3, NotBold));
    RESUME_NEXT(Text(110, 175, "50", 3, NotBold));
    // The image uses the object's command string with "s" and the factor in front in place of
    // "C1", at (240, 50).
    RESUME_NEXT(DrawCommands(240, 50, "s" + NumText(s) + StaircasePieces));

    // Object point (100 + u, 120 + v) to image point (240 + s u, 50 + s v); the third line
    // joins the staircase's lower left corners.
    const std::int32_t colour = edition_.constructionColour;
    // Offsets (u, v) from the object's corner (100, 120) map to (240 + s·u, 50 + s·v). For
    // example, with s = 2, the offset (50, 50) joins (150, 170) to (340, 150).
    const auto construction = [s, colour](float u, float v) {
        Line(DotLine, 100 + u, 120 + v, 240 + s * u, 50 + s * v, colour);
    };
    RESUME_NEXT(construction(0, 0));
    RESUME_NEXT(construction(50, 50));
    RESUME_NEXT(Line(DotLine, 90, 175, 240, 50 + 50.0f * s, colour));
    // Further offsets along the staircase's steps, each joined to its scaled place on the image.
    for (const auto& entry : {std::pair(10, 0),
                              {10, 10},
                              {20, 10},
                              {20, 20},
                              {30, 30},
                              {30, 20},
                              {40, 30},
                              {40, 40},
                              {50, 40}}) {
        const auto& u = std::get<0>(entry);
        const auto& v = std::get<1>(entry);
        RESUME_NEXT(construction(float(u), float(v)));
    }

    // 50 times the factor, so s = 2 shows "100".
    const QString imageSize = Number(50.0f * s);
    // Both labels' heights follow s. Left-started text begins at x 220 and 250; right-aligned text
    // ends at 235 and 280, so longer numbers grow leftward.
    if (edition_.imageSizesFromLeft) {
        RESUME_NEXT(Text(220, 50 + 40 * s, imageSize, 3, NotBold));
        RESUME_NEXT(Text(250, 50 + 52 * s, imageSize, 3, NotBold));
    } else {
        RESUME_NEXT(PrintRightWidth(235, 50 + 40 * s, imageSize, 3, 8, NotBold));
        RESUME_NEXT(PrintRightWidth(280, 50 + 52 * s, imageSize, 3, 8, NotBold));
    }

    RESUME_NEXT(Text(380, 320, "Multiplies all lengths by the same scale factor.", 4, Bold));
    RESUME_NEXT(Text(380, 335, "Scale factors greater than 1 result in enlargement", 4, Bold));
    RESUME_NEXT(Text(380, 350, "of the image.", 4, Bold));
    beginWorking();
}

void TriangleAnglesWindow::DrawNegativeScaleFactor() {
    setWorkingHeight(edition_.workingHeight);
    const std::int16_t s = ScaleFactor;
    RESUME_NEXT(Text(300, 20, "Scale factor = " + Number(-s), 4, Bold));
    RESUME_NEXT(Text(75, 100, "Object.", 1, Bold));
    RESUME_NEXT(Text(325, 100, "Image.", 12, Bold));
    RESUME_NEXT(DrawCircle(0, 125, 150, 10, 1));
    // The image's circle has the object circle's radius of 10 times the factor.
    RESUME_NEXT(DrawCircle(0, 375, 150, 10.0f * s, 12));
    RESUME_NEXT(Text(120, 105, "60", 1, NotBold));
    RESUME_NEXT(Text(75, 150, "80", 1, NotBold));

    // Object point (125 + u, 150 + v) to the inverted image point (375 − s u, 150 − s v).
    for (const auto& entry : {std::pair(-30, -30),
                              {30, -30},
                              {-30, -20},
                              {30, -20},
                              {-20, 30},
                              {20, 30},
                              {0, -10},
                              {0, 10}}) {
        const auto& u = std::get<0>(entry);
        const auto& v = std::get<1>(entry);
        // Each line joins (125 + u, 150 + v) to (375 − s·u, 150 − s·v) and crosses y 150 at x =
        // 125 + 250/(s + 1). That means every construction line passes through the central point
        // that d1 marks.
        RESUME_NEXT(Line(DotLine, 125.0f + u, 150.0f + v, 375.0f - s * u, 150.0f - s * v,
                         edition_.constructionColour));
    }
    RESUME_NEXT(DrawCommands(125, 150, "C1 BL30 BU30 R60 D10 L10 D50 L40 U50 L10 U10"));
    RESUME_NEXT(
        DrawCommands(375, 150, "c12 s" + NumText(s) + "BL30 Bd30 R60 u10 L10 u50 L40 d50 L10 d10"));
    // The image's size labels are placed by s and show 60·s and 80·s.
    RESUME_NEXT(Text(370, 150 + 31 * s, Number(60.0f * s), 12, NotBold));
    RESUME_NEXT(Text(375 + 21 * s, 150 - 5 * s, Number(80.0f * s), 12, NotBold));
    RESUME_NEXT(Line(DotLine, 125, 150, 125, 200, 3));
    RESUME_NEXT(Line(DotLine, 375, 150, 375, 200, 3));

    // d1 runs from the object's centre to the crossing point, rounded, and d2 is the rest of the
    // 250 to the image's centre. For example, s = 2 gives 250/3 = 83.3, so d1 = 83 and d2 = 167.
    const auto d1 = std::int16_t(RoundHalfEven(250.0 / (s + 1)));
    const std::int16_t d2 = 250 - d1;
    // A dotted vertical marks the central point, at the same x where the second dimension starts.
    RESUME_NEXT(Line(DotLine, 125.0f + d1, 100, 125.0f + d1, 200, 5));
    RESUME_NEXT(DrawHorizontalDimension(125, 200, ToInt16(RoundHalfEven(d1 / 2.0 - 1)), 6, "d1",
                                        True, True));
    RESUME_NEXT(DrawHorizontalDimension(125.0f + d1, 200, ToInt16(RoundHalfEven(d2 / 2.0 - 1)), 6,
                                        "d2", True, True));
    RESUME_NEXT(Text(20, 245, "Distance d1 = " + Number(d1) + edition_.distanceUnit, 6, NotBold));
    RESUME_NEXT(Text(20, 260, "Distance d2 = " + Number(d2) + edition_.distanceUnit, 6, NotBold));
    RESUME_NEXT(Text(50, 320, "A negative scale factor results in an inverted", 6, Bold));
    RESUME_NEXT(Text(50, 335, "image about a central point on the object.", 6, Bold));
    // The second fraction's x comes from the end returned for the first, so both stand in one
    // block.
    SkipFailure([] {
        const std::int16_t end =
            PrintFractionAt(50, 370, 8, "Scale factor", 6, true, "d2", "d1", Bold);
        PrintFractionAt(int(RoundHalfEven(end + 10)), 370, 8, " or ", 6, true, "image size",
                        "object size", Bold);
    });

    beginWorking();
    // The working shows d2 over d1 as the negative factor. With s = 2 it reads 167 over 83, then "
    // = -2".
    SkipFailure([&] {
        const std::int16_t end = PrintFractionAt(10, 30, 8, "Scale factor = -", WorkingColour,
                                                 false, Number(d2), Number(d1), NotBold);
        Text(int(RoundHalfEven(end + 10)), 30, " = -" + Number(s), WorkingColour, NotBold);
    });
}

} // namespace quorinth
