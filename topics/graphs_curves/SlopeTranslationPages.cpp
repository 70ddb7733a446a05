#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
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
#include "topics/graphs_curves/SlopeTranslation.h"
#include "topics/graphs_curves/WorkedResultText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace quorinth {

namespace {

constexpr std::int16_t Dotted = 2;

// One coordinate unit is one grid square, 12 picture units each way.
constexpr float GridSquare = 12;
// The grid's left edge on pages 2 and 3, and on pages 4 and 5.
constexpr std::int16_t CentredGrid = 150;
constexpr std::int16_t LeftGrid = 50;
// The grid point of (0, 0) on pages 2 to 4 (the last on the grid drawn from LeftGrid) and on
// page 5.
const QPointF CentredOrigin(296, 130.1);
const QPointF LeftOrigin(196, 130.1);
const QPointF ReflectionOrigin(196, 130);

// The legs of the triangle of pages 0 and 1 measure this much together on the picture, unless
// the triangle would then leave it.
constexpr double LegsLength = 400;
// The height dimension stands this far right of BC, its label starting on it (or beside its
// arrowheads); on page 1 it starts this far below C.
constexpr float HeightDimensionGap = 20;
constexpr float DimensionBelowC = 5;
// The distance dimension leaves this much room beside its label, within its length.
constexpr float DimensionLabelRoom = 6;

// Each line of the height dimension beside BC, its gap for the label between them.
float HeightDimensionLength(float rise) {
    return rise / 2 - 6;
}

// The grid point of the coordinates (x, y): a unit is a square, y upwards.
QPointF GridPoint(QPointF origin, float x, float y) {
    return {origin.x() + GridSquare * x, origin.y() - GridSquare * y / DrawStretchY};
}

// A cross of two lines 10 units long in colour 13 over the point, the vertical one starting
// `above` units over it.
void DrawCross(QPointF point, float above = 5) {
    RESUME_NEXT(DrawLine(0, point.x() - 5, point.y(), 0, 10, 0, 13, ""));
    RESUME_NEXT(DrawLine(0, point.x(), point.y() - above, 0, 0, 10, 13, ""));
}

// A box of the given size in squares with its top-left corner at the point.
void DrawBox(std::int16_t style, QPointF corner, std::int16_t width, std::int16_t height,
             std::int32_t colour, const char* box) {
    RESUME_NEXT(DrawLine(style, corner.x(), corner.y(), 0, GridSquare * width,
                         GridSquare * height / DrawStretchY, colour, box));
}

// A label from the first of its own places (the next where that is taken), moved just inside the
// picture where it would start or end past an edge (a box near the grid's edge has its image
// beyond it), and a line lower or higher, or two, where a text drawn before stands in its place
// (an axis' name, the label of a point nearby); with room, keeping that much room across from the
// texts beside it (FirstPlaceClearOfTexts).
void PrintAtFirstOf(const std::vector<QPointF>& owns, const QString& text, std::int32_t colour,
                    double room = 0) {
    SkipFailure([&] {
        SetTextFont(8, NotBold);
        const PictureBox& surface = CurrentSurface();
        const double line = surface.textHeight() / DrawStretchY;
        const double right =
            std::floor(surface.scaleWidth() - surface.textWidth(text) - DrawOffsetX);
        const double bottom = std::floor(surface.scaleHeight() / DrawStretchY - line);
        std::vector<QPointF> places;
        for (const QPointF own : owns) {
            for (const QPointF place : PlacesLinesAway(own, line, 2)) {
                places.emplace_back(std::clamp(place.x(), double(-DrawOffsetX), right),
                                    std::clamp(place.y(), 0.0, bottom));
            }
        }
        PrintAtFirstClear(places, text, colour, NotBold, {}, room);
    });
}

void PrintAt(QPointF point, const QString& text, std::int32_t colour) {
    PrintAtFirstOf({point}, text, colour);
}

// PrintSubSup with the bold flag taken by value.
void PrintRaised(int x, int y, const QString& text, std::int32_t colour, bool bold) {
    std::int16_t flag = bold ? True : False;
    PrintSubSup(ToInt16(x), ToInt16(y), text, colour, 8, flag);
}

// The scale of the triangle of pages 0 and 1 with the given distance AB and height BC, drawn from
// A: its legs share LegsLength picture units, or less where the triangle, its height dimension and
// the name of C would leave the picture. With no legs at all there is no scale.
double SlopeScale(float distance, float height, QPointF a, bool depression) {
    const double together = double(distance) + height;
    if (together == 0) {
        return 0;
    }
    // A label's place is rounded to whole units, logical and then on the picture.
    constexpr double Rounding = 1;
    PictureBox& surface = CurrentSurface();
    SetTextFont(8, false);
    const double besideC = HeightDimensionGap + surface.textWidth("height") + Rounding;
    // Rising, the dimension's two lines fall 12 short of BC and its label's gap adds 15: its arrow
    // reaches 3 above C. Falling, it starts below C, and the name of C hangs below C.
    constexpr double AboveC = 3;
    SetTextFont(8, true);
    const double belowC =
        std::max(double(DimensionBelowC), surface.textHeight() / DrawStretchY + Rounding);
    const double upright = height / DrawStretchY;
    const auto scaleWithLabel = [&](double labelIndent) {
        return ScaleInsidePicture(
            LegsLength / together, a,
            QMarginsF(0, depression ? 0 : upright, distance, depression ? upright : 0),
            QMarginsF(0, depression ? 0 : AboveC, besideC + labelIndent, depression ? belowC : 0));
    };
    // A height too short to hold the label between the dimension's arrowheads has it beside them,
    // further right; drawn smaller, the height stays as short.
    const double scale = scaleWithLabel(0);
    const float rise = float(scale * height) / DrawStretchY;
    return scaleWithLabel(VerticalDimensionLabelIndent(HeightDimensionLength(rise), True, True));
}

// What the angle lines say in place of an inverse tangent where there is no gradient: a rise
// without a distance AB stands vertical, at the angle shown; with neither there is no line. Empty
// where there is a gradient.
QString NoGradientText(double distance, double height, const QString& angle) {
    if (distance != 0) {
        return {};
    }
    return height != 0 ? " = " + angle + ": distance AB = 0, the line is vertical."
                       : " is undefined: distance AB and height BC are 0, there is no line.";
}

} // namespace

void SlopeTranslation::DrawCoordinateGrid(const std::int16_t& x0) {
    for (int k = 1; k <= 289; k += 12) {
        RESUME_NEXT(DrawLine(0, x0 + k, 18, 0, 0, 288 / DrawStretchY, 7, ""));
    }
    for (int d = 10; d <= 298; d += 12) {
        RESUME_NEXT(DrawLine(0, x0, d / DrawStretchY + 10, 0, 288, 0, 7, ""));
    }
    RESUME_NEXT(DrawLine(0, x0 + 145, 15, 0, 0, 298 / DrawStretchY, 8, ""));
    RESUME_NEXT(DrawLine(0, x0 - 2, 167 / DrawStretchY, 0, 295, 0, 8, ""));
    RESUME_NEXT(PrintTextWidth(x0 + 145, 3, "+y", 4, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(x0 + 145, 248, "-y", 4, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(x0 - 18, 125, "-x", 1, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(x0 + 297, 125, "+x", 1, 8, NotBold));
}

void SlopeTranslation::DrawElevation() {
    DrawSlopeTriangle(false);
}

void SlopeTranslation::DrawDepression() {
    DrawSlopeTriangle(true);
}

// The triangle ABC: AB the distance, BC the height, both drawn to share 400 picture units where
// the picture holds them, the gradient BC / AB and the angle at A. A vertical rise (AB 0) has no
// gradient and an angle of 90 degrees; with no distance at all there is neither, and the triangle
// collapses onto A.
void SlopeTranslation::DrawSlopeTriangle(bool depression) {
    setWorkingHeight(WorkingHeight);
    const std::int32_t headlineColour = depression ? 1 : 12;
    RESUME_NEXT(PrintTextWidth(30, 30, "distance AB = " + FormatLengthTyped(DistanceAB),
                               headlineColour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(30, 50, "height BC = " + FormatLengthTyped(DistanceBC),
                               depression ? 3 : 9, 10, Bold));

    // The angle at A and the gradient from the distances as typed. The gradient is written with the
    // figures its angle needs, so that the inverse tangent of it as written gives the angle shown.
    const double distanceAB = DecimalValue(DistanceAB);
    const double heightBC = DecimalValue(DistanceBC);
    const double sign = depression ? -1 : 1;
    std::optional<float> angle;
    QString angleText = UndefinedResult;
    if (distanceAB != 0 || heightBC != 0) {
        const double degrees = AngleInDegrees(heightBC, distanceAB);
        angle = float(degrees);
        angleText = FormatAngleDouble(sign * degrees);
    }
    const QString gradient =
        WorkedQuotient(sign * heightBC, distanceAB).exactText([&angleText](double value) {
            return FiguresFor(value, FormatValueDouble, [&angleText](double written) {
                return FormatAngleDouble(AngleInDegrees(written, 1)) == angleText;
            });
        });
    const QPointF a(350, depression ? 110 : 200);
    const double scale = SlopeScale(DistanceAB, DistanceBC, a, depression);
    const float across = float(scale * DistanceAB);
    const float rise = float(scale * DistanceBC) / DrawStretchY;

    // The angle sign stands beyond the end of a white line along the angle's bisector, drawn
    // before the triangle's sides, which cover it where the angle is so small that it lies on them.
    std::optional<QPointF> angleSignAt;
    if (angle) {
        SkipFailure([&] {
            DrawPolarLine(0, ToInt16(a.x()), ToInt16(a.y()), 20, float(sign) * *angle / 2, 15,
                          False);
            const PictureBox& surface = CurrentSurface();
            angleSignAt = QPointF(surface.currentX() + 10, surface.currentY() - 7);
        });
    }
    RESUME_NEXT(PrintTextWidth(a.x() - 15, a.y() - 10, "A", 4, 8, Bold));
    RESUME_NEXT(DrawLine(0, a.x(), a.y(), 0, across, 0, depression ? 1 : 5, ""));
    // A distance too short to hold its label between the dimension's lines (AB of 0) has no
    // dimension: its lines would run back through the label.
    if (across >= MeasureText("distance", 8, false) + DimensionLabelRoom) {
        RESUME_NEXT(DrawHorizontalDimension(350, depression ? 100 : 210, ToInt16(across / 2), 4,
                                            "distance", True, True));
    }
    // The name of B stands 7 right of B, or where the label of a distance too short to hold it
    // stands beside the dimension there, the nearest clear place a line or two below or above.
    SetTextFont(8, true);
    const double nameHeight = CurrentSurface().textHeight() / DrawStretchY;
    QPointF nameOfB(a.x() + across + 7, a.y() - 10);
    SkipFailure([&] {
        nameOfB = FirstPlaceClearOfTexts(PlacesLinesAway(nameOfB, nameHeight, 2), "B", 8, Bold);
        PrintTextWidth(ToInt16(nameOfB.x()), ToInt16(nameOfB.y()), "B", 4, 8, Bold);
    });
    QPointF c = a;
    SkipFailure([&] {
        DrawLine(0, a.x() + across, a.y(), 0, 0, depression ? rise : -rise, depression ? 3 : 9, "");
        const PictureBox& surface = CurrentSurface();
        c = QPointF(surface.currentX() - DrawOffsetX, surface.currentY() / DrawStretchY);
    });
    RESUME_NEXT(DrawVerticalDimension(c.x() + HeightDimensionGap,
                                      depression ? a.y() + rise + DimensionBelowC : 200,
                                      HeightDimensionLength(rise), 9, False, "height", True, True));
    RESUME_NEXT(DrawLine(0, c.x(), c.y(), True, a.x(), a.y(), depression ? 12 : 2, ""));
    // The name of C stands at C, or beyond the name of B where a short BC would bring the two
    // together (over it when rising, under it when falling).
    const double nameOfC = depression ? std::max(c.y(), nameOfB.y() + nameHeight)
                                      : std::min(c.y(), nameOfB.y() - nameHeight);
    RESUME_NEXT(PrintTextWidth(ToInt16(c.x() + 7), ToInt16(nameOfC), "C", 4, 8, Bold));
    if (angle) {
        if (depression) {
            RESUME_NEXT(DrawArc(a.x(), a.y(), 40, 6, (360 - *angle) * RadiansPerDegree, 0));
        } else {
            RESUME_NEXT(
                DrawAngleMark(a.x(), a.y(), 40, 6, RadiansPerDegree, *angle * RadiansPerDegree));
        }
    }
    // An angle too small to hold its sign clear of the line AC has it outside, a line or more
    // beyond AC.
    if (angleSignAt) {
        const QLineF lineAC[] = {{c, a}};
        SetTextFont(8, false);
        const double signHeight = CurrentSurface().textHeight() / DrawStretchY;
        std::vector<QPointF> places{*angleSignAt};
        for (int lines = 1; lines <= 3; ++lines) {
            places.push_back(*angleSignAt + QPointF(0, (depression ? lines : -lines) * signHeight));
        }
        PrintAtFirstClear(places, AngleSign, 6, NotBold, lineAC);
    }

    const std::int32_t textColour = depression ? 12 : 2;
    if (depression) {
        RESUME_NEXT(PrintTextWidth(30, 70, "Negative gradient = " + gradient, 12, 10, Bold));
    } else {
        const QString shown = angle && DistanceAB != 0 ? "+" + gradient : gradient;
        RESUME_NEXT(PrintTextWidth(30, 70, "Positive Gradient n = " + shown, 2, 10, Bold));
    }
    RESUME_NEXT(PrintTextWidth(20, 235, "Gradient is the slope of line (AC) expressed as n.",
                               textColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 250,
                               depression ? "A negative gradient or depression slopes downwards."
                                          : "A positive gradient or elevation slopes upwards.",
                               textColour, 8, Bold));
    // Without a distance AB there is no gradient to take the inverse tangent of: the angle is
    // told in words.
    const QString noGradient = NoGradientText(distanceAB, heightBC, angleText);
    if (depression) {
        RESUME_NEXT(PrintFractionAt(20, 275, 8, "Gradient = -(", 12, false, "height BC",
                                    "distance AB", Bold));
        RESUME_NEXT(PrintTextWidth(RightOfLast(5), 275, ")", 12, 8, Bold));
        RESUME_NEXT(PrintRaised(20, 300,
                                "Angle of slope" + (noGradient.isEmpty()
                                                        ? " = tansup(-1)Gradient = " + angleText
                                                        : noGradient),
                                5, Bold));
    } else {
        RESUME_NEXT(
            PrintFractionAt(20, 280, 8, "Gradient", 2, true, "height BC", "distance AB", Bold));
        RESUME_NEXT(PrintRaised(
            20, 300,
            "Angle of slope (elevation)" +
                (noGradient.isEmpty() ? " = tansup(-1)(Gradient) = " + angleText : noGradient),
            4, Bold));
    }
    RESUME_NEXT(PrintTextWidth(25, 110, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(
        PrintTextWidth(25, 130, depression ? "distance = 50m" : "distance = 100m", 8, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(25, 145, depression ? "height = 75m" : "height = 30m", 8, 8, NotBold));

    beginWorking();
    // The lengths in the centimetres they are typed in, as the working divides them: a headline
    // shows one from 100cm in metres (450m), the working its centimetres (45000cm).
    const QString height = TypedCentimetres(DistanceBC);
    const QString distance = TypedCentimetres(DistanceAB);
    if (depression) {
        RESUME_NEXT(
            PrintFractionAt(10, 25, 8, "Gradient = -(", 9, false, height, distance, NotBold));
        RESUME_NEXT(PrintTextWidth(RightOfLast(5), 25, ") = " + gradient, 9, 8, NotBold));
        RESUME_NEXT(
            PrintRaised(10, 50,
                        "Angle of slope (depression)" +
                            (noGradient.isEmpty() ? " = tansup(-1)" + gradient + " = " + angleText
                                                  : noGradient),
                        9, NotBold));
    } else {
        RESUME_NEXT(PrintFractionAt(10, 25, 8, "Gradient", 9, true, height, distance, NotBold));
        RESUME_NEXT(PrintTextWidth(RightOfLast(10), 25, "= " + gradient, 9, 8, NotBold));
        RESUME_NEXT(
            PrintRaised(10, 50,
                        "Angle of slope (elevation)" +
                            (noGradient.isEmpty() ? " = tansup(-1)(" + gradient + ") = " + angleText
                                                  : noGradient),
                        9, NotBold));
    }
    // Where the headline shows a length in metres or kilometres, the working says what it is in
    // the centimetres it divides, a row each from 75: "BC = 450m = 45000cm".
    const QStringList changesOfUnit =
        LengthsInCentimetres({{"BC", DistanceBC}, {"AB", DistanceAB}});
    for (qsizetype index = 0; index < changesOfUnit.size(); ++index) {
        RESUME_NEXT(PrintTextWidth(10, int(75 + 20 * index), changesOfUnit[index], 9, 8, NotBold));
    }
}

// The line through (x1, y1) and (x2, y2) and its slope with the sign of its direction; a vertical
// line (x1 = x2) has no slope.
void SlopeTranslation::DrawLineSlope() {
    setWorkingHeight(WorkingHeight);
    DrawCoordinateGrid(CentredGrid);
    const QString x1 = FormatTyped(CoordX1);
    const QString y1 = FormatTyped(CoordY1);
    const QString x2 = FormatTyped(CoordX2);
    const QString y2 = FormatTyped(CoordY2);
    RESUME_NEXT(PrintTextWidth(490, 10, "x1 = " + x1, 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(490, 35, "y1 = " + y1, 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(490, 60, "x2 = " + x2, 1, 10, Bold));
    RESUME_NEXT(PrintTextWidth(490, 85, "y2 = " + y2, 1, 10, Bold));

    // The distances between the typed coordinates, written with every figure they have, and the
    // slope worked from them.
    const QString rise = FormatTypedDouble(std::abs(DecimalValue(CoordY2) - DecimalValue(CoordY1)));
    const QString run = FormatTypedDouble(std::abs(DecimalValue(CoordX2) - DecimalValue(CoordX1)));
    const bool rising = (CoordX2 >= CoordX1) == (CoordY2 >= CoordY1);
    const QString sign = rising ? "+" : "-";
    const WorkedValue slope = WorkedQuotient(ShownNumber(rise), ShownNumber(run));
    const QString result = slope.value ? sign + slope.exactText(FormatValueDouble) : slope.word;

    const QPointF first = GridPoint(CentredOrigin, CoordX1, CoordY1);
    const QPointF second = GridPoint(CentredOrigin, CoordX2, CoordY2);
    PrintAt(first + QPointF(5, -10), x1 + "," + y1, 2);
    PrintAt(second + QPointF(5, -10), x2 + "," + y2, 1);
    RESUME_NEXT(DrawLine(0, first.x(), first.y(), True, second.x(), second.y(), 12, ""));
    RESUME_NEXT(PrintTextWidth(430, 275, "Slope of line = " + result, 12, 10, Bold));
    RESUME_NEXT(PrintTextWidth(
        20, 280, "Slope is found from the vertical to horizontal relationship.", 6, 8, Bold));
    RESUME_NEXT(
        PrintTextWidth(20, 295, "Slope = distances y1 to y2 " + Divide + " x1 to x2", 6, 8, Bold));

    beginWorking();
    RESUME_NEXT(PrintTextWidth(10, 25, "Vertical distance = " + y2 + " to " + y1 + " = " + rise, 9,
                               8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 50, "Horizontal distance = " + x2 + " to " + x1 + " = " + run, 9,
                               8, NotBold));
    // A vertical line has no run to divide by: told in words. Two equal points end with the
    // slope that does not exist, with no sign before it.
    if (ShownNumber(run) == 0 && ShownNumber(rise) != 0) {
        RESUME_NEXT(PrintTextWidth(10, 75, "Slope = " + result + VerticalLineWords, 9, 8, NotBold));
        return;
    }
    RESUME_NEXT(PrintFractionAt(10, 75, 8, slope.value ? "Slope = " + sign : "Slope = ", 9, false,
                                rise, run, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 75, " = " + result, 9, 8, NotBold));
}

void SlopeTranslation::DrawCoordinates() {
    DrawCoordinateGrid(CentredGrid);
    const QString x = FormatTyped(CoordX1);
    const QString y = FormatTyped(CoordY1);
    RESUME_NEXT(PrintTextWidth(490, 30, "x = " + x, 1, 10, Bold));
    RESUME_NEXT(PrintTextWidth(490, 60, "y = " + y, 4, 10, Bold));
    const QPointF point = GridPoint(CentredOrigin, CoordX1, CoordY1);
    RESUME_NEXT(DrawLine(Dotted, CentredOrigin.x(), point.y(), 0, GridSquare * CoordX1, 0, 1, ""));
    RESUME_NEXT(DrawLine(Dotted, point.x(), CentredOrigin.y(), 0, 0,
                         -GridSquare * CoordY1 / DrawStretchY, 1, ""));
    RESUME_NEXT(DrawSmallDot(RoundHalfEven(point.x()), RoundHalfEven(point.y()), 12));
    // The quadrant letters stand before the point's label, which takes the nearest place clear of
    // them and of the values, a blank's width of its own font away from any beside it, at every
    // scale: near a corner of the grid it would run into, or under, the letter there ("11,11A").
    // Right of the point where that is clear, else left of it.
    for (const auto& entry : {std::pair{"A", QPoint(450, 15)},
                              {"B", QPoint(130, 15)},
                              {"C", QPoint(130, 225)},
                              {"D", QPoint(450, 225)}}) {
        const auto& letter = std::get<0>(entry);
        const auto& corner = std::get<1>(entry);
        RESUME_NEXT(PrintTextWidth(corner.x(), corner.y(), letter, 8, 12, Bold, Underlined));
    }
    const QString label = x + "," + y;
    SkipFailure([&] {
        constexpr double LabelGap = 5;
        const double width = MeasureText(label, 8, NotBold);
        const double blank = CurrentSurface().textWidth(QStringLiteral(" "));
        PrintAtFirstOf({point + QPointF(LabelGap, -10), point + QPointF(-LabelGap - width, -10)},
                       label, 12, blank);
    });
    RESUME_NEXT(PrintTextWidth(
        20, 295, "Any location can be specified by just two positive or negative coordinates.", 12,
        8, Bold));
}

void SlopeTranslation::DrawStartBox(QPointF origin, std::int32_t sizeColour) {
    const QString startX = FormatDecimal(StartX, True);
    const QString startY = FormatDecimal(StartY, True);
    RESUME_NEXT(PrintTextWidth(410, 20, "Start position x = " + startX, 9, 8, Bold));
    RESUME_NEXT(PrintTextWidth(410, 40, "Start position y = " + startY, 9, 8, Bold));
    RESUME_NEXT(PrintTextWidth(410, 60, "Box height = " + FormatDecimal(BoxHeight, True),
                               sizeColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(410, 80, "Box width = " + FormatDecimal(BoxWidth, True), sizeColour,
                               8, Bold));
    const QPointF start = GridPoint(origin, StartX, StartY);
    DrawBox(0, start, BoxWidth, BoxHeight, 9, "BF");
    DrawCross(start);
    PrintAt(start, startX + "," + startY, 14);
}

void SlopeTranslation::DrawTranslation() {
    DrawCoordinateGrid(LeftGrid);
    DrawStartBox(LeftOrigin, 4);
    RESUME_NEXT(
        PrintTextWidth(410, 100, "Translated amount x1 = " + FormatTyped(CoordX2), 12, 8, Bold));
    RESUME_NEXT(
        PrintTextWidth(410, 120, "Translated amount y1 = " + FormatTyped(CoordY2), 12, 8, Bold));
    // The translated position from the typed amounts' decimals, worked in double.
    const double movedX = StartX + DecimalValue(CoordX2);
    const double movedY = StartY + DecimalValue(CoordY2);
    const QPointF moved = GridPoint(LeftOrigin, float(movedX), float(movedY));
    DrawBox(0, moved, BoxWidth, BoxHeight, 4, "BF");
    DrawCross(moved);
    RESUME_NEXT(PrintTextWidth(
        410, 140, "Translated Position  x + x1 = " + FormatValueDouble(movedX), 2, 8, Bold));
    RESUME_NEXT(PrintTextWidth(
        410, 160, "Translated Position  y + y1 = " + FormatValueDouble(movedY), 2, 8, Bold));
    PrintAt(moved, FormatValueDouble(movedX) + "," + FormatValueDouble(movedY), 14);
    const QString plusMinus = QStringLiteral("\u00B1");
    RESUME_NEXT(
        PrintTextWidth(350, 260, "All the points are translated to other points", 6, 8, Bold));
    RESUME_NEXT(PrintTextWidth(350, 274, "in the same direction by the same amount.", 6, 8, Bold));
    RESUME_NEXT(PrintTextWidth(350, 288,
                               "Where " + plusMinus + "x and " + plusMinus +
                                   "y indicate x and y positions on a grid.",
                               6, 8, Bold));
    RESUME_NEXT(
        PrintTextWidth(350, 302, "Blue box is the original. Red translated position.", 6, 8, Bold));
}

// The box and its images in the two axes: across the vertical axis its top-right corner lies on
// the image of the start, across the horizontal axis its bottom-left corner.
void SlopeTranslation::DrawReflection() {
    DrawCoordinateGrid(LeftGrid);
    DrawStartBox(ReflectionOrigin, 5);
    const QString startX = FormatDecimal(StartX, True);
    const QString startY = FormatDecimal(StartY, True);
    const float width = GridSquare * BoxWidth;
    const float height = GridSquare * BoxHeight / DrawStretchY;

    const QPointF acrossY = GridPoint(ReflectionOrigin, -StartX, StartY);
    const QPointF acrossYCorner = acrossY - QPointF(width, 0);
    DrawBox(Dotted, acrossYCorner, BoxWidth, BoxHeight, 12, "B");
    DrawCross(acrossY);
    PrintAt(acrossYCorner, FormatValue(-StartX, False) + "," + startY, 12);
    RESUME_NEXT(PrintTextWidth(
        410, 100, "+y - (-y) Mirror line = " + FormatDecimal(-StartX, True) + "," + startY, 12, 8,
        Bold));

    const QPointF acrossX = GridPoint(ReflectionOrigin, StartX, -StartY);
    const QPointF acrossXCorner = acrossX - QPointF(0, height);
    DrawBox(Dotted, acrossXCorner, BoxWidth, BoxHeight, 2, "B");
    DrawCross(acrossX, 3);
    PrintAt(acrossXCorner, startX + "," + FormatValue(-StartY, False), 2);
    RESUME_NEXT(PrintTextWidth(
        410, 120, "(-x) - x Mirror line = " + startX + "," + FormatValue(-StartY, False), 2, 8,
        Bold));
    const QString plusMinus = QStringLiteral("\u00B1");
    RESUME_NEXT(
        PrintTextWidth(350, 280, "Reflection is a mirror image of object or shape.", 4, 8, Bold));
    RESUME_NEXT(PrintTextWidth(
        350, 295, "Axes " + plusMinus + "x and " + plusMinus + "y form the mirror lines.", 4, 8,
        Bold));
}

} // namespace quorinth
