#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/graphs_curves/Vectors.h"
#include "topics/graphs_curves/WorkedResultText.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorinth {

namespace {

// The worked matrices of page 0 are drawn this many pixels high at the base size.
constexpr int VectorsWorkingHeight = 234;

// The chart's centre: a point (x, y) in miles is plotted at (290 + x, 135 + y), y downwards.
const QPoint ChartCentre(290, 135);

// The three drawn vectors of page 1 together are this long.
constexpr double DrawnLength = 300;

// The origin O of page 1's vectors.
const QPoint Origin(225, 145);

// A whole number with a plus sign when not negative: "+55", "+0", "-75".
QString SignedText(float value) {
    const QString digits = ListingText(value).trimmed();
    return value >= 0 ? "+" + digits : digits;
}

// The distance between two points, rounded to whole miles.
std::int16_t Distance(int dx, int dy) {
    return ToInt16(RoundHalfEven(std::sqrt(double(dx) * dx + double(dy) * dy)));
}

void PrintAt(int x, int y, const QString& text, std::int32_t colour, bool bold, int size = 8) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, bold));
}

// A vector arrow 30 units long pointing right from (x, y), above a distance of the working.
void DrawVectorArrow(std::int16_t x, std::int16_t y) {
    RESUME_NEXT(DrawPolarLine(0, x, y, 30, 0, 9, True));
}

// DrawPolarLine with an arrowhead, and the tip it leaves: logical, whole units.
QPointF DrawArrow(std::int16_t length, float angle, std::int32_t colour) {
    QPointF tip = Origin;
    SkipFailure([&] {
        DrawPolarLine(0, std::int16_t(Origin.x()), std::int16_t(Origin.y()), length, angle, colour,
                      True);
        const PictureBox& surface = CurrentSurface();
        tip = QPointF(surface.currentX(), surface.currentY());
    });
    return tip;
}

// A vector's drawn length: its length at the page's scale, rounded.
std::int16_t DrawnVector(double length, double scale) {
    std::int16_t drawn = 0;
    RESUME_NEXT(drawn = ToInt16(RoundHalfEven(std::abs(length) * scale)));
    return drawn;
}

// The labels beside the tips of page 1's vectors. A label stands 5 right of its tip and 5 above
// it; where that would cover a label already printed (two vectors of nearly one direction and
// length), it goes down a row at a time until it is clear of them.
class TipLabels {
public:
    void print(QPointF tip, const QString& text, std::int32_t colour) {
        SkipFailure([&] {
            constexpr int Size = 8;
            SetTextFont(Size, NotBold);
            const PictureBox& surface = CurrentSurface();
            const double rowHeight = surface.textHeight() / DrawStretchY;
            QRectF place(int(tip.x()) + 5, int(tip.y()) - 5, surface.textWidth(text), rowHeight);
            while (covers(place)) {
                place.translate(0, std::ceil(rowHeight));
            }
            PrintTextWidth(int(place.left()), int(place.top()), text, colour, Size, NotBold);
            placed_.push_back(place);
        });
    }

private:
    bool covers(const QRectF& place) const {
        return std::any_of(placed_.begin(), placed_.end(),
                           [&](const QRectF& other) { return other.intersects(place); });
    }

    std::vector<QRectF> placed_;
};

} // namespace

void Vectors::DrawColumnMatrix(std::int16_t x, std::int16_t y, std::int16_t size,
                               std::int32_t colour, float top, float bottom, std::int16_t& gap) {
    const QString topText = SignedText(top);
    const QString bottomText = SignedText(bottom);
    const bool bold = gap != 0;
    PictureBox& surface = CurrentSurface();
    surface.setFontName("Comic Sans MS");
    surface.setFontSize(size + EnlargeLevel);
    surface.setFontBold(bold);
    surface.setFontItalic(false);
    const std::int16_t h = ToInt16(RoundHalfEven(surface.textHeight("0")));
    const std::int16_t topWidth = ToInt16(RoundHalfEven(surface.textWidth(topText)));
    const std::int16_t bottomWidth = ToInt16(RoundHalfEven(surface.textWidth(bottomText)));

    const std::int16_t half = ToInt16(RoundHalfEven(h / 2.0 + gap));
    const std::int16_t middle = ToInt16(RoundHalfEven(h / 2.0 + y));
    const std::int16_t wider = std::max(topWidth, bottomWidth);
    const std::int16_t topIndent = ToInt16(RoundHalfEven((wider - topWidth) / 2.0));
    const std::int16_t bottomIndent = ToInt16(RoundHalfEven((wider - bottomWidth) / 2.0));
    const std::int16_t left = ToInt16(x + half);

    PrintTextWidth(left + topIndent, middle - h, topText, colour, size, bold);
    PrintTextWidth(left + bottomIndent, middle, bottomText, colour, size, bold);
    DrawCircle(0, left - 20, middle, 60, colour, 340 * RadiansPerDegree, 20 * RadiansPerDegree);
    DrawCircle(0, ToInt16(x + 55), middle, 60, colour, 160 * RadiansPerDegree,
               200 * RadiansPerDegree);
    gap = ToInt16(left + wider);
}

// Three points A, B and C plotted on the bearing chart and joined into a triangle; the working
// finds the distances AB, BC and C to A and shows A to B plus B to C as a sum of column matrices.
void Vectors::DrawBearings() {
    setWorkingHeight(VectorsWorkingHeight);
    const auto plot = [](std::int16_t x, std::int16_t y) {
        return QPoint(ChartCentre.x() + x, ChartCentre.y() + y);
    };
    const QPoint a = plot(PointAX, PointAY);
    const QPoint b = plot(PointBX, PointBY);
    const QPoint c = plot(PointCX, PointCY);

    RESUME_NEXT(DrawLine(0, 45, 15, True, 545, 265, 8, "BF"));
    RESUME_NEXT(DrawLine(0, 40, 10, True, 540, 260, 15, "BF"));
    RESUME_NEXT(DrawLine(0, 40, 10, True, 540, 260, 13, "B"));
    RESUME_NEXT(DrawLine(0, 40, 135, True, 540, 135, 13, ""));
    RESUME_NEXT(DrawLine(0, 290, 10, True, 290, 260, 13, ""));
    for (int i = -120; i <= 120; i += 20) {
        RESUME_NEXT(PrintRightWidth(35, i + 130, ListingText(float(i)), 8, 7, NotBold));
    }
    for (int i = -240; i <= 240; i += 30) {
        PrintAt(int(RoundHalfEven(0.99 * i + 288)), 268, ListingText(float(i)), 8, NotBold, 7);
    }
    PrintAt(200, 285, "Scale in miles from centre.", 1, Bold);

    RESUME_NEXT(DrawLine(0, a.x(), a.y(), True, b.x(), b.y(), 12, ""));
    RESUME_NEXT(DrawLine(0, b.x(), b.y(), True, c.x(), c.y(), 5, ""));
    RESUME_NEXT(DrawLine(0, c.x(), c.y(), True, a.x(), a.y(), 2, ""));
    PrintAt(a.x() + 3, a.y() + 5, "A", 12, Bold);
    PrintAt(b.x() + 3, b.y() + 5, "B", 5, Bold);
    PrintAt(c.x() + 3, c.y() + 5, "C", 2, Bold);
    const auto coordinates = [](const QString& name, std::int16_t x, std::int16_t y) {
        return name + "  x = " + SignedText(x) + " , y = " + SignedText(y);
    };
    PrintAt(475, 300, coordinates("A", PointAX, PointAY), 12, Bold);
    PrintAt(475, 320, coordinates("B", PointBX, PointBY), 5, Bold);
    PrintAt(475, 340, coordinates("C", PointCX, PointCY), 2, Bold);
    PrintAt(-50, 320, "Vectors have both magnitude (distance) and direction.", 6, Bold);
    PrintAt(-50, 340, "A bearing can be found by plotting three points. A, B, C.", 2, Bold);
    PrintAt(-50, 360, "The distance from C to A", 2, Bold);
    PrintAt(-50, 380,
            "Represented as a Matrix for the calculations, then x is top row, y bottom row.", 6,
            Bold);

    beginWorking();
    const int abX = PointBX - PointAX;
    const int abY = PointBY - PointAY;
    const int bcX = PointCX - PointBX;
    const int bcY = PointCY - PointBY;
    const int caX = PointCX - PointAX;
    const int caY = PointCY - PointAY;
    const auto plain = [](int n) { return ListingText(float(n)); };
    // A negative squared stands in its bracket: (-90)².
    const auto squared = [&plain](int n) {
        return (n < 0 ? "(" + plain(n) + ")" : plain(n)) + Squared;
    };
    PrintAt(10, 5, "Start A.  x = " + FormatRounded(PointAX) + ":  y = " + FormatRounded(PointAY),
            9, NotBold);
    DrawVectorArrow(10, 28);
    PrintAt(10, 35, "AB = " + plain(Distance(abX, abY)) + " miles", 9, NotBold);
    DrawVectorArrow(10, 58);
    PrintAt(10, 65, "BC = " + plain(Distance(bcX, bcY)) + " miles", 9, NotBold);

    std::int16_t gap = 0;
    RESUME_NEXT(DrawColumnMatrix(30, 100, 8, 9, float(abX), float(abY), gap));
    PrintAt(85, 100, " + ", 9, NotBold);
    std::int16_t second = 0;
    SkipFailure([&] {
        second = RightOfLast(10);
        gap = 0;
        DrawColumnMatrix(second, 100, 8, 9, float(bcX), float(bcY), gap);
    });
    RESUME_NEXT(PrintTextWidth(second + 55, 100, " = ", 9, 8, NotBold));
    SkipFailure([&] {
        gap = 0;
        DrawColumnMatrix(RightOfLast(10), 100, 8, 9, float(caX), float(caY), gap);
    });

    std::int16_t weight = False;
    RESUME_NEXT(PrintSquareRoot(10, 155, 8, "C to A is ", 9, True,
                                squared(caX) + " + " + squared(caY), weight));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 155, " = " + plain(Distance(caX, caY)) + " miles",
                               9, 8, NotBold));
    PrintAt(10, 185, "Note. AX to BX = " + plain(abX) + " : BX to CX = " + plain(bcX), 9, NotBold);
    PrintAt(10, 205, "also. AY to BY = " + plain(abY) + " : BY to CY = " + plain(bcY), 9, NotBold);
}

// Two vectors from O, their resultant and the parallelogram's other two sides, drawn so that the
// three vectors together are 300 units long. The resultant points along the sum of the two, to
// the parallelogram's fourth corner.
void Vectors::DrawVectorParallelogram() {
    RESUME_NEXT(DrawLine(0, 100, 145, 0, 250, 0, 0, ""));
    RESUME_NEXT(DrawLine(0, 225, 25, 0, 0, 240, 0, ""));
    PrintAt(215, 10, "+90" + DegreeSign, 0, NotBold);
    PrintAt(355, 139, "0" + DegreeSign, 0, NotBold);
    PrintAt(75, 129, "180" + DegreeSign, 0, NotBold);
    PrintAt(215, 270, "-90" + DegreeSign, 0, NotBold);
    PrintAt(420, 200, "O to A = " + FormatLengthTyped(LineOA), 12, Bold);
    PrintAt(420, 220, "O'A angle = " + FormatAngleTyped(AngleOA), 12, Bold);
    PrintAt(420, 240, "O to B = " + FormatLengthTyped(LineOB), 5, Bold);
    PrintAt(420, 260, "O'B angle = " + FormatAngleTyped(AngleOB), 5, Bold);

    // The resultant worked in double from the values typed: past seven figures a single would pad
    // its length with zeros, and two of the largest single would have a length beyond one.
    const double oa = DecimalValue(LineOA);
    const double ob = DecimalValue(LineOB);
    const double angleOA = DecimalValue(AngleOA);
    const double angleOB = DecimalValue(AngleOB);
    const double across = oa * CosineOfDegrees(angleOA) + ob * CosineOfDegrees(angleOB);
    const double up = oa * SineOfDegrees(angleOA) + ob * SineOfDegrees(angleOB);
    const double resultant = std::hypot(across, up);
    const double phaseDegrees = AngleInDegrees(up, across);
    const float phase = float(phaseDegrees);
    PrintAt(420, 280, "Resultant line = " + FormatLengthDouble(resultant), 9, Bold);

    const double total = std::abs(oa) + std::abs(ob) + resultant;
    const double scale = total != 0 ? DrawnLength / total : 0;
    PrintAt(210, 130, "O", 1, NotBold);
    TipLabels labels;
    const QPointF tipA = DrawArrow(DrawnVector(oa, scale), AngleOA, 12);
    labels.print(tipA, "O to A.", 12);
    const QPointF tipB = DrawArrow(DrawnVector(ob, scale), AngleOB, 5);
    labels.print(tipB, "O to B.", 5);
    const QPointF tipR = DrawArrow(DrawnVector(resultant, scale), phase, 9);
    labels.print(tipR, "Resultant line.", 9);
    RESUME_NEXT(DrawLine(2, tipA.x(), tipA.y(), True, tipR.x(), tipR.y(), 6, ""));
    RESUME_NEXT(DrawLine(2, tipB.x(), tipB.y(), True, tipR.x(), tipR.y(), 6, ""));
    PrintAt(420, 300, "Phase = " + FormatWorkedAngle(phaseDegrees), 9, Bold);

    PrintAt(-50, 335, "The bearing length and angle", 3, Bold);
    PrintAt(-50, 355, "may be found by drawing a parallelogram.", 3, Bold);
    PrintAt(-50, 375, "Positive (+) angles are shown anti-clockwise Negative (-) clockwise.", 3,
            Bold);
    RESUME_NEXT(PrintTextWidth(20, 175, "Example.", 8, 8, NotBold, Underlined));
    PrintAt(20, 195, "Line O to A 25cm", 8, NotBold);
    PrintAt(20, 215, "angle O'A  45" + DegreeSign, 8, NotBold);
    PrintAt(20, 235, "Line O to B 25cm", 8, NotBold);
    PrintAt(20, 255, "angle O'B  -45" + DegreeSign, 8, NotBold);
}

} // namespace quorinth
