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
#include "topics/graphs_curves/Vectors.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quorinth {

namespace {

// The worked matrices of page 0 are drawn this many pixels high at the base size.
constexpr int VectorsWorkingHeight = 234;

// The chart's centre: a point (x, y) in miles is plotted at (290 + x, 135 + y), y downwards.
const QPoint ChartCentre(290, 135);

// The three drawn vectors of page 1 together are this long, where that keeps them within the axes.
constexpr double DrawnLength = 300;

// The origin O of page 1's vectors, where its axes cross; they reach this far from it across, and
// up and down.
const QPointF Origin(225, 145);
constexpr double AxisReachAcross = 125;
constexpr double AxisReachUpDown = 120;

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

// A vector of page 1 as the page works it: its length (never negative) and direction.
struct FigureVector {
    double length;
    double degrees;

    double across() const { return length * CosineOfDegrees(degrees); }
    double upDown() const { return length * SineOfDegrees(degrees); }
};

// The scale at which the three vectors together are DrawnLength long, made smaller where a tip
// would pass the end of an axis: every vector then stays within the axes, clear of their labels.
// 0 when none of them has a length.
double FigureScale(const std::array<FigureVector, 3>& vectors) {
    double total = 0;
    double across = 0;
    double upDown = 0;
    for (const FigureVector& vector : vectors) {
        total += vector.length;
        across = std::max(across, std::abs(vector.across()));
        upDown = std::max(upDown, std::abs(vector.upDown()));
    }
    if (total == 0) {
        return 0;
    }
    double scale = DrawnLength / total;
    if (across > 0) {
        scale = std::min(scale, AxisReachAcross / across);
    }
    if (upDown > 0) {
        scale = std::min(scale, AxisReachUpDown / upDown);
    }
    return scale;
}

// A vector's arrow from O at the page's scale, its drawn length rounded, and the tip it leaves
// (logical, whole units). A vector whose drawn length rounds to 0 draws no arrow, where only a head
// at O would show; its tip is O.
QPointF DrawFromOrigin(const FigureVector& vector, float angle, double scale, std::int32_t colour) {
    QPointF tip = Origin;
    SkipFailure([&] {
        const std::int16_t drawn = ToInt16(RoundHalfEven(vector.length * scale));
        if (drawn == 0) {
            return;
        }
        DrawPolarLine(0, std::int16_t(Origin.x()), std::int16_t(Origin.y()), drawn, angle, colour,
                      True);
        const PictureBox& surface = CurrentSurface();
        tip = QPointF(surface.currentX(), surface.currentY());
    });
    return tip;
}

// The places page 1's texts and lines take, in logical units, so that the texts printed last, O
// and the labels at the tips of the vectors, stand where they cover none of them.
class FigurePlaces {
public:
    static constexpr int Size = 8;

    // A text of the figure, printed and its place taken.
    void print(int x, int y, const QString& text, std::int32_t colour, bool bold,
               int decoration = NoDecoration) {
        SkipFailure([&] {
            const QRectF place = placeOf(QPoint(x, y), text, bold);
            PrintTextWidth(x, y, text, colour, Size, bold, decoration);
            texts_.push_back(place);
        });
    }

    void take(const QLineF& line) { lines_.push_back(line); }

    // A label beside a tip: 5 right of it and 5 above, or where that covers a text or line of the
    // figure, the nearest clear row below or above that place, rows below first; where no row
    // right of the tip is clear, the same rows ending 5 left of it.
    void printBeside(QPointF tip, const QString& text, std::int32_t colour) {
        const QPoint beside(int(tip.x()) + 5, int(tip.y()) - 5);
        std::vector<QPoint> places = {beside};
        SkipFailure([&] {
            const QRectF place = placeOf(beside, text, NotBold);
            const int row = int(std::ceil(place.height()));
            for (int away = 1; away <= MostRowsAway; ++away) {
                places.push_back(beside + QPoint(0, away * row));
                places.push_back(beside - QPoint(0, away * row));
            }
            const QPoint toLeft(-10 - int(std::ceil(place.width())), 0);
            for (int index = 0, right = int(places.size()); index < right; ++index) {
                places.push_back(places[std::size_t(index)] + toLeft);
            }
        });
        printClear(places, text, colour, NotBold);
    }

    // A text at the first of its places where it covers no text or line of the figure; at the
    // first place where none is clear.
    void printClear(const std::vector<QPoint>& places, const QString& text, std::int32_t colour,
                    bool bold) {
        SkipFailure([&] {
            const auto clear = std::find_if(places.begin(), places.end(), [&](QPoint at) {
                return !covers(placeOf(at, text, bold));
            });
            const QPoint at = clear != places.end() ? *clear : places.front();
            PrintTextWidth(at.x(), at.y(), text, colour, Size, bold);
            texts_.push_back(placeOf(at, text, bold));
        });
    }

private:
    // How many rows from its place beside the tip a label may move.
    static constexpr int MostRowsAway = 8;

    static QRectF placeOf(QPoint at, const QString& text, bool bold) {
        SetTextFont(Size, bold);
        const PictureBox& surface = CurrentSurface();
        return QRectF(at, QSizeF(surface.textWidth(text), surface.textHeight() / DrawStretchY));
    }

    bool covers(const QRectF& place) const {
        return place.top() < 0 ||
               std::any_of(texts_.begin(), texts_.end(),
                           [&](const QRectF& text) { return text.intersects(place); }) ||
               std::any_of(lines_.begin(), lines_.end(),
                           [&](const QLineF& line) { return LineCrosses(line, place); });
    }

    std::vector<QRectF> texts_;
    std::vector<QLineF> lines_;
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
    // Each point's name 3 right of it and 5 below, or where a text already stands there (a name
    // of a point together with it or close, a number of the scale) or the picture ends, left of
    // it, a line lower or above it, and then three lines above it.
    const auto name = [](QPoint point, const QString& text, std::int32_t colour) {
        const double width = MeasureText(text, 8, Bold);
        constexpr double Line = 14;
        std::vector<QPointF> places;
        for (const double down : {5.0, 5 + Line, 5 - 2 * Line, 5 - 3 * Line}) {
            places.emplace_back(point.x() + 3, point.y() + down);
            places.emplace_back(point.x() - 3 - width, point.y() + down);
        }
        PrintAtFirstClear(places, text, colour, Bold);
    };
    name(a, "A", 12);
    name(b, "B", 5);
    name(c, "C", 2);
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
    const auto miles = [&plain](int n) { return WithUnitWord(plain(n), MilesWord); };
    // A negative squared stands in its bracket: (-90)².
    const auto squared = [&plain](int n) {
        return (n < 0 ? "(" + plain(n) + ")" : plain(n)) + Squared;
    };
    PrintAt(10, 5, "Start A.  x = " + FormatRounded(PointAX) + ":  y = " + FormatRounded(PointAY),
            9, NotBold);
    DrawVectorArrow(10, 28);
    PrintAt(10, 35, "AB = " + miles(Distance(abX, abY)), 9, NotBold);
    DrawVectorArrow(10, 58);
    PrintAt(10, 65, "BC = " + miles(Distance(bcX, bcY)), 9, NotBold);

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
    RESUME_NEXT(
        PrintTextWidth(RightOfLast(10), 155, " = " + miles(Distance(caX, caY)), 9, 8, NotBold));
    PrintAt(10, 185, "Note. AX to BX = " + plain(abX) + " : BX to CX = " + plain(bcX), 9, NotBold);
    PrintAt(10, 205, "also. AY to BY = " + plain(abY) + " : BY to CY = " + plain(bcY), 9, NotBold);
}

// Two vectors from O, their resultant and the parallelogram's other two sides, drawn so that the
// three vectors together are 300 units long and stay within the axes. The resultant points along
// the sum of the two, to the parallelogram's fourth corner. O and the labels at the tips come last,
// each clear of every other text and line.
void Vectors::DrawVectorParallelogram() {
    FigurePlaces figure;
    const QLineF acrossAxis(Origin.x() - AxisReachAcross, Origin.y(), Origin.x() + AxisReachAcross,
                            Origin.y());
    const QLineF upDownAxis(Origin.x(), Origin.y() - AxisReachUpDown, Origin.x(),
                            Origin.y() + AxisReachUpDown);
    for (const QLineF& axis : {acrossAxis, upDownAxis}) {
        RESUME_NEXT(DrawLine(0, axis.x1(), axis.y1(), True, axis.x2(), axis.y2(), 0, ""));
        figure.take(axis);
    }
    figure.print(215, 10, "+90" + DegreeSign, 0, NotBold);
    figure.print(355, 139, "0" + DegreeSign, 0, NotBold);
    figure.print(75, 129, "180" + DegreeSign, 0, NotBold);
    figure.print(215, 270, "-90" + DegreeSign, 0, NotBold);
    figure.print(420, 200, "O to A = " + FormatLengthTyped(LineOA), 12, Bold);
    figure.print(420, 220, "O'A angle = " + FormatAngleTyped(AngleOA), 12, Bold);
    figure.print(420, 240, "O to B = " + FormatLengthTyped(LineOB), 5, Bold);
    figure.print(420, 260, "O'B angle = " + FormatAngleTyped(AngleOB), 5, Bold);

    // The resultant worked in double from the values typed: past seven figures a single would pad
    // its length with zeros, and two of the largest single would have a length beyond one.
    const FigureVector oa{std::abs(DecimalValue(LineOA)), DecimalValue(AngleOA)};
    const FigureVector ob{std::abs(DecimalValue(LineOB)), DecimalValue(AngleOB)};
    const double across = oa.across() + ob.across();
    const double up = oa.upDown() + ob.upDown();
    const FigureVector resultant{std::hypot(across, up), AngleInDegrees(up, across)};
    figure.print(420, 280, "Resultant line = " + FormatLengthDouble(resultant.length), 9, Bold);

    const double scale = FigureScale({oa, ob, resultant});
    const QPointF tipA = DrawFromOrigin(oa, AngleOA, scale, 12);
    const QPointF tipB = DrawFromOrigin(ob, AngleOB, scale, 5);
    const QPointF tipR = DrawFromOrigin(resultant, float(resultant.degrees), scale, 9);
    RESUME_NEXT(DrawLine(2, tipA.x(), tipA.y(), True, tipR.x(), tipR.y(), 6, ""));
    RESUME_NEXT(DrawLine(2, tipB.x(), tipB.y(), True, tipR.x(), tipR.y(), 6, ""));
    for (const QPointF& tip : {tipA, tipB, tipR}) {
        figure.take(QLineF(Origin, tip));
    }
    figure.take(QLineF(tipA, tipR));
    figure.take(QLineF(tipB, tipR));
    figure.print(420, 300, "Phase = " + FormatAngleDouble(resultant.degrees), 9, Bold);

    figure.print(-50, 335, "The bearing length and angle", 3, Bold);
    figure.print(-50, 355, "may be found by drawing a parallelogram.", 3, Bold);
    figure.print(-50, 375, "Positive (+) angles are shown anti-clockwise Negative (-) clockwise.",
                 3, Bold);
    figure.print(20, 175, "Example.", 8, NotBold, Underlined);
    figure.print(20, 195, "Line O to A 25cm", 8, NotBold);
    figure.print(20, 215, "angle O'A  45" + DegreeSign, 8, NotBold);
    figure.print(20, 235, "Line O to B 25cm", 8, NotBold);
    figure.print(20, 255, "angle O'B  -45" + DegreeSign, 8, NotBold);

    // O stands above and left of the origin, or where a vector passes there, in another corner.
    figure.printClear({{210, 130}, {210, 147}, {230, 147}, {230, 130}}, "O", 1, NotBold);
    figure.printBeside(tipA, "O to A.", 12);
    figure.printBeside(tipB, "O to B.", 5);
    figure.printBeside(tipR, "Resultant line.", 9);
}

} // namespace quorinth
