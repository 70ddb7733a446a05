#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/ClearPlace.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/FillChart.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/graphs_curves/Graphing.h"
#include "topics/graphs_curves/WorkedResultText.h"

#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorinth {

namespace {

// The working of the quadratic pages and of the simultaneous equations needs more room than
// the usual WorkingHeight of the other pages.
constexpr int TableWorkingHeight = 334;
constexpr int IntersectionWorkingHeight = 234;

// A blank, the multiplication sign and " x".
const QString TimesX = " " + Times + " x";

// A result worked in double written with two decimals (three figures under 0.1), or the word for
// one that does not exist or does not fit.
QString TwoDecimals(const WorkedValue& value) {
    return value.exactText(TwoDecimalsDouble);
}

// The largest whole number not above the decimal the term stands for, with every figure a double
// holds right (exponent form from 10^15), or the word for one beyond single precision. A term
// worked in double from decimals lies a few units of its last place off that decimal, so one as
// close as that to a whole number is that number: 5.6 × 100 gives 560, never 559.
QString FlooredValue(double term) {
    const double nearest = std::round(term);
    const double whole =
        std::abs(term - nearest) <= std::abs(term) * 1e-12 ? nearest : std::floor(term);
    return Worked(whole).exactText(FormatValueDouble);
}

// Draw style of the dotted lines.
constexpr std::int16_t Dotted = 2;

// The working of page 8 is this many pixels high at the base size.
constexpr int CurveGradientWorkingHeight = 167;

// The x-y grid of pages 7 and 8: its origin and the size of a square, one unit of x or y. The curve
// lies CurveDepth units below the origin at its lowest and rises u² / CurveSpread units from there
// at u units either side.
constexpr float CurveOriginX = 295;
constexpr float CurveOriginY = 164;
constexpr float GridSquare = 12;
constexpr float CurveDepth = 97;
constexpr float CurveSpread = 100;
// Page 7's triangle is cut from a chord of twice this length through P, on a line of twice
// LineHalf.
constexpr std::int16_t ChordHalf = 51;
constexpr std::int16_t LineHalf = 75;
// Where the dimensions of pages 8 and 9 stand: along y 290 and up x 100.
constexpr float DimensionRow = 290;
constexpr float DimensionColumn = 100;

// The grids the chords of pages 8 and 9 stay on: the x-y grid and the distance/time grid.
const QRectF XYGridBox(QPointF(150, 18), QPointF(439, 308));
const QRectF DistanceTimeGridBox(QPointF(50, 20), QPointF(531, 308));

// Page 9: the journey starts at the origin of the distance/time grid at 900; an hour, 100 on the
// day's clock, is five squares wide.
constexpr float JourneyStartX = 51;
constexpr float JourneyStartY = 308;
constexpr float DayStartTime = 900;
constexpr float HourWidth = 60;

// Distances on the grids in what they stand for: grid squares on pages 7 and 8, and on page 9
// hours across (an hour five squares wide) and miles up (ten miles a square).
float InGridSquares(float distance) {
    return distance / GridSquare;
}
float InHours(float distance) {
    return distance / HourWidth;
}
float InMiles(float distance) {
    return distance / GridSquare * 10;
}

// The value grid: the vertical value v lies at y = ValueOriginY - ValueScale × v, 120 at the top
// grid line and -120 on the base line; its horizontal lines run from x 50.
constexpr float ValueOriginY = 164;
constexpr float ValueScale = 1.2f;
constexpr float ValueGridLeft = 50;
// Page 1's horizontal value u lies at x = VerticalLineOriginX + HorizontalScale × u.
constexpr float VerticalLineOriginX = 291;
constexpr float HorizontalScale = 0.6f;

// The texts under page 7's figure start below this line, which its line and triangle keep above.
constexpr float PointFigureFoot = 352;

// The share of the half of page 7's line that points from P at the angle (degrees), and of the
// chord under it, that stays inside the picture and above the texts at its foot, with the
// triangle's dimensions beside the chord's end: 1 where the whole half fits.
double ShareOfHalfInside(QPointF p, float angle) {
    const double radians = angle * DoubleRadiansPerDegree;
    const double across = std::cos(radians);
    const double down = -std::sin(radians);
    const double right = CurrentSurface().scaleWidth() - DrawOffsetX;
    const auto share = [&](double length, double roomAcross, double roomDown) {
        double fits = 1;
        const auto keep = [&fits](double room, double reach) {
            if (reach > 0) {
                fits = std::min(fits, room / reach);
            }
        };
        keep(right - roomAcross - p.x(), across * length);
        keep(p.x() - roomAcross, -across * length);
        keep(PointFigureFoot - roomDown - p.y(), down * length);
        keep(p.y() - roomDown, -down * length);
        return std::max(fits, 0.0);
    };
    // The line's end needs room for its pen; the chord's end for a dimension 10 units beyond it,
    // its label half as wide as a number and as high as a line beside or under it.
    constexpr double PenRoom = 2;
    constexpr double DimensionAcross = 24;
    constexpr double DimensionDown = 18;
    return std::min(share(LineHalf, PenRoom, PenRoom),
                    share(ChordHalf, DimensionAcross, DimensionDown));
}

// The point length units from p at the angle (degrees, anticlockwise as seen on the picture, whose
// y grows downwards), unrounded, by the true sine and cosine: exact at whole quarter turns.
QPointF PointAtAngle(QPointF p, double length, double degrees) {
    return {p.x() + length * CosineOfDegrees(degrees), p.y() - length * SineOfDegrees(degrees)};
}

// The line through first and second, extended beyond each by the length between them as far
// as it stays on the grid, on which both points lie.
QLineF ExtendedWithinGrid(QPointF first, QPointF second, const QRectF& grid) {
    const QPointF step = second - first;
    double from = -1;
    double to = 2;
    const auto keepWithin = [&from, &to](double start, double change, double low, double high) {
        if (change == 0) {
            return;
        }
        const double atLow = (low - start) / change;
        const double atHigh = (high - start) / change;
        from = std::max(from, std::min(atLow, atHigh));
        to = std::min(to, std::max(atLow, atHigh));
    };
    keepWithin(first.x(), step.x(), grid.left(), grid.right());
    keepWithin(first.y(), step.y(), grid.top(), grid.bottom());
    return {first + from * step, first + to * step};
}

// A line that is part of a figure: not a grid line or axis of the value and x-y grids (colours 7
// and 8, with the dotted projections), nor a white guide line.
bool FigureLine(const DrawRecord& item) {
    return item.kind == DrawKind::Line && item.colour != ColourFromNumber(7) &&
           item.colour != ColourFromNumber(8) && item.colour != ColourFromNumber(15);
}

// A place in logical units on the picture, in the picture's own units.
QRectF PicturePlace(const QRectF& logical) {
    return {PicturePoint(float(logical.left()), float(logical.top())),
            PicturePoint(float(logical.right()), float(logical.bottom()))};
}

// Whether an axis of the x-y grid (its solid lines in colour 8) runs through a place on the
// picture (in logical units).
bool OnAnAxis(const QRectF& logical) {
    const QRectF place = PicturePlace(logical);
    const auto& record = CurrentSurface().record();
    return std::any_of(record.begin(), record.end(), [&](const DrawRecord& item) {
        return item.kind == DrawKind::Line && item.colour == ColourFromNumber(8) &&
               item.lineStyle == SolidLine && LineCrosses({item.from, item.to}, place);
    });
}

// A place on the picture (in logical units) that something drawn so far would strike or cover:
// outside the picture, over a text, crossed by a line of the figure or under an arrowhead.
bool PlaceTaken(const QRectF& logical) {
    const PictureBox& surface = CurrentSurface();
    const QRectF place = PicturePlace(logical);
    const QRectF picture(0, 0, surface.scaleWidth(), surface.scaleHeight());
    return !picture.contains(place) ||
           std::any_of(surface.record().begin(), surface.record().end(),
                       [&](const DrawRecord& item) {
                           switch (item.kind) {
                           case DrawKind::Text:
                           case DrawKind::Sector:
                               return surface.itemBounds(item).intersects(place);
                           case DrawKind::Line:
                               return FigureLine(item) && LineCrosses({item.from, item.to}, place);
                           default:
                               return false;
                           }
                       });
}

// Whether a line of the picture (logical units) would strike through a text drawn so far.
bool StrikesText(const QLineF& logical) {
    const PictureBox& surface = CurrentSurface();
    const QLineF line(PicturePoint(float(logical.x1()), float(logical.y1())),
                      PicturePoint(float(logical.x2()), float(logical.y2())));
    return std::any_of(
        surface.record().begin(), surface.record().end(), [&](const DrawRecord& item) {
            return item.kind == DrawKind::Text && LineCrosses(line, surface.itemBounds(item));
        });
}

// The place of a text in size 8, not bold, from its top-left corner, in logical units.
QRectF LabelPlace(QPointF topLeft, const QString& text) {
    SetTextFont(8, NotBold);
    const PictureBox& surface = CurrentSurface();
    return {topLeft, QSizeF(surface.textWidth(text), surface.textHeight() / DrawStretchY)};
}

// A point's label on page 8: ending 10 left of the point with its top 15 above it; where that
// place is taken or an axis runs through it, the first free one of: starting 10 right of the
// point at the same height, the two the same with the top 5 below the point, and then the four a
// line further from the point. Where an axis runs through every free place, the first of them.
void PrintPointLabel(QPointF point, const QString& text, std::int32_t colour) {
    SkipFailure([&] {
        const double width = MeasureText(text, 8, NotBold);
        std::vector<QPointF> places;
        for (const double top : {-15, 5, -30, 20}) {
            places.emplace_back(point.x() - 10 - width, point.y() + top);
            places.emplace_back(point.x() + 10, point.y() + top);
        }
        const auto firstFree = [&](bool offTheAxes) {
            return std::find_if(places.begin(), places.end(), [&](QPointF at) {
                const QRectF place = LabelPlace(at, text);
                return !PlaceTaken(place) && !(offTheAxes && OnAnAxis(place));
            });
        };
        auto clear = firstFree(true);
        if (clear == places.end()) {
            clear = firstFree(false);
        }
        if (clear == places.begin() || clear == places.end()) {
            PrintRightWidth(ToInt16(point.x() - 10), ToInt16(point.y() - 15), text, colour, 8,
                            NotBold);
            return;
        }
        PrintTextWidth(ToInt16(clear->x()), ToInt16(clear->y()), text, colour, 8, NotBold);
    });
}

// The arrowheads of a vertical and of a horizontal dimension; a dimension shorter than two of
// them would have its heads run into each other.
constexpr float DimensionHeadSize = 7;
constexpr float RunHeadSize = 5;
// A short bar across each end of a dimension too short for its heads reaches this far each side.
constexpr float BarHalf = 3;

// A horizontal dimension from left of the given half length runs to this end, as
// DrawHorizontalDimension lays it out whatever its label's width.
double RunEnd(float left, std::int16_t halfLength) {
    return left + 2.0 * halfLength + 2;
}

// Where the label of a horizontal dimension from left to rightEnd too short to hold it between its
// heads starts: beside it on the side given, 3 clear of its ends and heads.
double BesideRunX(double left, double rightEnd, double width, LabelBeside beside) {
    constexpr double BesideGap = 3;
    return beside == LabelBeside::Right
               ? std::max(rightEnd, left + RunHeadSize) + BesideGap
               : std::min(left, rightEnd - RunHeadSize) - BesideGap - width;
}

// Where pages 8 and 9's horizontal dimension from left, across long, stands: on DimensionRow, or
// where the line or a text would strike its label there, on the nearest row to it where neither
// the label nor the dimension's line meets what is drawn. A label too long for its dimension
// stands beside it on DimensionRow, on the side preferred unless only the other side is clear.
struct DimensionPlace {
    float row;
    LabelBeside beside;
};
DimensionPlace HorizontalDimensionPlace(float left, float across, const QString& text,
                                        LabelBeside preferred) {
    // The label's place in the gap, or beside the heads, as the dimension lays it out.
    const double width = MeasureSubSup(text, 8, NotBold);
    const std::int16_t halfLength = ToInt16(across / 2);
    const double labelX = left + ToInt16(halfLength - width / 2) + 2;
    const double rightEnd = RunEnd(left, halfLength);
    if (labelX < left + RunHeadSize || labelX + width > rightEnd - RunHeadSize) {
        const auto taken = [&](LabelBeside beside) {
            const double x = BesideRunX(left, rightEnd, width, beside);
            return PlaceTaken(LabelPlace(QPointF(x, DimensionRow - 6), text));
        };
        const LabelBeside other =
            preferred == LabelBeside::Left ? LabelBeside::Right : LabelBeside::Left;
        return {DimensionRow, taken(preferred) && !taken(other) ? other : preferred};
    }
    const auto clear = [&](float row) {
        return !PlaceTaken(LabelPlace(QPointF(labelX, row - 6), text)) &&
               !StrikesText(QLineF(left, row, rightEnd, row));
    };
    constexpr float Step = 2;
    constexpr float FarthestMove = 120;
    for (float move = 0; move <= FarthestMove; move += Step) {
        for (const float row : {DimensionRow - move, DimensionRow + move}) {
            if (clear(row)) {
                return {row, preferred};
            }
        }
    }
    return {DimensionRow, preferred};
}

// A horizontal dimension from left, across long, on the row, with arrowheads at both ends and
// its label in a gap at its middle or beside it; where it is too short to hold its heads apart, a
// line between two short bars with its label beside it on the side given.
void DrawMeasuredRun(float left, float row, float across, std::int32_t colour, const QString& text,
                     LabelBeside beside) {
    const std::int16_t halfLength = ToInt16(across / 2);
    const double rightEnd = RunEnd(left, halfLength);
    if (rightEnd - left >= 2 * RunHeadSize + 2) {
        DrawHorizontalDimension(left, row, halfLength, colour, text, True, True, beside);
        return;
    }
    DrawLine(0, left, row, True, float(rightEnd), row, colour, "");
    DrawLine(0, left, row - BarHalf, 0, 0, 2 * BarHalf, colour, "");
    DrawLine(0, float(rightEnd), row - BarHalf, 0, 0, 2 * BarHalf, colour, "");
    const double width = MeasureText(text, 8, NotBold);
    PrintTextWidth(ToInt16(BesideRunX(left, rightEnd, width, beside)), ToInt16(row - 6), text,
                   colour, 8, NotBold);
}

// A vertical dimension rising from lower by two lines of the given length and the 15-unit gap
// between them, with arrowheads at both ends and its label centred in the gap; where that span is
// too short to hold the heads apart, a line over the span between two short bars, its label
// beside it on the side given with its foot at the lower end, so that nothing of it reaches
// below that end. Where a line of the figure or a text takes that place (a chord running level
// through it), the label stands on the other side, or a line or two below or above, nearest
// first.
void DrawMeasuredRise(float x, float lower, float length, std::int32_t colour, const QString& text,
                      LabelBeside beside) {
    constexpr float Gap = 15;
    const float span = 2 * length + Gap;
    if (span >= 2 * DimensionHeadSize) {
        DrawVerticalDimension(x, lower, length, colour, True, text, True, True);
        return;
    }
    const float rise = std::max(span, 0.0f);
    DrawLine(0, x, lower, 0, 0, -rise, colour, "");
    DrawLine(0, x - BarHalf, lower, 0, 2 * BarHalf, 0, colour, "");
    DrawLine(0, x - BarHalf, lower - rise, 0, 2 * BarHalf, 0, colour, "");
    constexpr float LabelGap = 3;
    const QRectF place = LabelPlace(QPointF(), text);
    const auto besideX = [&](LabelBeside side) {
        return side == LabelBeside::Right ? x + BarHalf + LabelGap
                                          : x - BarHalf - LabelGap - place.width();
    };
    const LabelBeside other = beside == LabelBeside::Left ? LabelBeside::Right : LabelBeside::Left;
    const double footY = std::floor(lower - place.height());
    std::vector<QPointF> places;
    for (const QPointF row : PlacesLinesAway(QPointF(0, footY), place.height(), 2)) {
        places.emplace_back(besideX(beside), row.y());
        places.emplace_back(besideX(other), row.y());
    }
    const auto clear =
        std::ranges::find_if(places, [&](QPointF at) { return !PlaceTaken(LabelPlace(at, text)); });
    const QPointF at = clear != places.end() ? *clear : places.front();
    PrintTextWidth(ToInt16(at.x()), ToInt16(at.y()), text, colour, 8, NotBold);
}

} // namespace

void Graphing::DrawVerticalText(std::int16_t x, std::int16_t& y, const QString& text,
                                std::int32_t colour, bool bold) {
    for (const QChar character : text) {
        PrintTextWidth(x, y, QString(character), colour, 8, bold);
        y = ToInt16(y + 10);
    }
}

void Graphing::DrawSquaredGrid(const QString& title, int topValue) {
    GridX = 50;
    GridY = 140;
    std::int16_t titleY = 110;
    DrawVerticalText(10, titleY, title, 4, Bold);
    for (int k = 1, line = 0; k <= 481; k += 12, ++line) {
        const bool wholeStep = line > 0 && line % 5 == 0;
        DrawLine(0, GridX + k, GridY - 120, 0, 0, 288, wholeStep ? 8 : 7, "");
    }
    for (int k = 10; k <= 298; k += 12) {
        DrawLine(0, GridX, GridY - 130 + k, 0, 481, 0, 7, "");
    }
    for (int k = 0; k <= 240; k += 20) {
        PrintRightWidth(45, ToInt16(ValueScale * k + 10), QString::number(topValue - k), 4, 8,
                        NotBold);
    }
    DrawLine(0, GridX, GridY - 129, 0, 0, 298, 4, "");
    DrawLine(0, GridX, 308, 0, 510, 0, 1, "");
    DrawArrowRight(560, 308, 1, 6);
    DrawArrowUp(GridX, 5, 4, 8);
}

void Graphing::DrawValueGrid(const QString& text) {
    DrawSquaredGrid("Values of y", 120);
    PrintRightWidth(GridX - 5, 3, text, 4, 8, NotBold);
}

void Graphing::DrawDistanceTimeGrid() {
    DrawSquaredGrid("Distance", 240);
    for (int hour = 9; hour <= 17; ++hour) {
        PrintTextWidth(60 * hour - 500, 310, QString::number(hour * 100), 1, 8, NotBold);
    }
    PrintTextWidth(200, 210, "A", 1, 8, NotBold);
    PrintTextWidth(235, 160, "B", 1, 8, NotBold);
    PrintTextWidth(295, 155, "C", 1, 8, NotBold);
    PrintTextWidth(420, 80, "D", 1, 8, NotBold);
    PrintTextWidth(-20, 365, "Distance scale = 10 miles per square.", 4, 8, NotBold);
    PrintTextWidth(-20, 385, "Time scale 0.2hours (12mins) per square.", 1, 8, NotBold);
    PrintRightWidth(375, 330, "Time - Hours (working day)", 1, 8, Bold);
}

void Graphing::DrawXYGrid() {
    GridX = 150;
    GridY = 140;
    for (int k = 1; k <= 289; k += 12) {
        DrawLine(0, GridX + k, GridY - 122, 0, 0, 288, 7, "");
    }
    for (int k = 10; k <= 298; k += 12) {
        DrawLine(0, GridX, GridY - 130 + k, 0, 288, 0, 7, "");
    }
    DrawLine(0, GridX + 145, GridY - 125, 0, 0, 298, 8, "");
    DrawLine(0, GridX - 2, 164, 0, 295, 0, 8, "");
    PrintTextWidth(292, 3, "+y", 4, 8, NotBold);
    PrintTextWidth(292, 310, "-y", 4, 8, NotBold);
    PrintTextWidth(128, 156, "-x", 1, 8, NotBold);
    PrintTextWidth(447, 156, "+x", 1, 8, NotBold);
}

void Graphing::DrawValueScale(int first) {
    for (int i = 0; i <= 80; i += 10) {
        RESUME_NEXT(
            PrintTextWidth(6 * i + 50, 310, QString::number(10 * i + first), 1, 8, NotBold));
    }
}

void Graphing::DrawLineWorking(const QString& variable, const QString& n) {
    beginWorking();
    RESUME_NEXT(PrintTextWidth(10, 15, "n = " + n, 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 40, variable + " = " + n, 9, 8, NotBold));
}

void Graphing::DrawHorizontalGraph() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(DrawValueGrid(""));
    DrawValueScale(0);
    RESUME_NEXT(PrintRightWidth(320, 330, "Values of x", 1, 8, Bold));
    RESUME_NEXT(PrintTextWidth(
        130, 385, "All values of x will be shifted up or down by the amount n.", 4, 8, NotBold));
    RESUME_NEXT(DrawLine(0, ValueGridLeft, ValueOriginY - ValueScale * ValueN, 0, 480, 0, 12, ""));
    const QString n = FormatTyped(ValueN);
    RESUME_NEXT(PrintTextWidth(10, 340, "y = " + n, 4, 10, Bold));
    DrawLineWorking("y", n);
}

void Graphing::DrawVerticalGraph() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(DrawValueGrid(""));
    DrawValueScale(-400);
    RESUME_NEXT(PrintRightWidth(320, 330, "Values of n", 1, 8, Bold));
    RESUME_NEXT(
        DrawLine(0, VerticalLineOriginX + HorizontalScale * ValueN, 308, 0, 0, -290, 12, ""));
    RESUME_NEXT(PrintTextWidth(
        130, 385, "All values of y will be shifted right or left by the amount n.", 1, 8, NotBold));
    const QString n = FormatTyped(ValueN);
    RESUME_NEXT(PrintTextWidth(10, 340, "x = " + n, 1, 10, Bold));
    DrawLineWorking("x", n);
}

void Graphing::FillLinesChart(const QString& title, const std::vector<ChartLine>& lines) {
    ChartTable table;
    for (int x = -XRange; x <= XRange; ++x) {
        ChartRow row{QVariant(), ListingText(float(x))};
        for (const ChartLine& line : lines) {
            const WorkedValue y = Worked(line.y(x));
            row.push_back(y.value ? QVariant(y.exact) : QVariant());
        }
        table.push_back(std::move(row));
    }
    std::vector<std::int16_t> colours(lines.size() + 2, 0);
    for (std::size_t series = 0; series < lines.size(); ++series) {
        colours[series + 1] = lines[series].colour;
    }
    // The label step is the one for 2R rows, as the chart has always been labelled.
    FillChart(table, colours, ToInt16(2 * XRange), ToInt16(lines.size() + 1), title, "");
}

void Graphing::DrawPositiveXTable(const std::vector<TableRow>& rows, int notesY) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        RESUME_NEXT(PrintTextWidth(10, 20 + 40 * int(row), rows[row].heading, rows[row].colour, 8,
                                   NotBold));
    }
    // The column's x, (column + 1) × R / 10 for a range R above 20, else column + 1, as the decimal
    // it is: a step such as 2.1 summed as a single would drift off it.
    for (int column = 0; column < 13; ++column) {
        const double x = XRange > 20 ? (column + 1) * double(XRange) / 10 : column + 1;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            RESUME_NEXT(PrintTextWidth(30 + 40 * column, 12 * column + 35 + 40 * int(row),
                                       FlooredValue(rows[row].term(x)), rows[row].colour, 8,
                                       NotBold));
        }
    }
    RESUME_NEXT(PrintTextWidth(10, notesY, "Note results have been rounded to avoid overwriting.",
                               0, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, notesY + 20, "Only +x values are calculated.", 0, 8, NotBold));
}

void Graphing::ChartDiagonals() {
    setWorkingHeight(WorkingHeight);
    const double n = DecimalValue(ValueN);
    RESUME_NEXT(
        FillLinesChart("Equation 3.    y = x  and  y = Nx",
                       {{12, [](double x) { return x; }}, {9, [n](double x) { return n * x; }}}));
    beginWorking();
    const QString nText = FormatTyped(ValueN);
    RESUME_NEXT(PrintTextWidth(10, 25, "y = x", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 50, "N = " + nText, 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 75, "y = " + nText + TimesX, 9, 8, NotBold));
}

void Graphing::ChartStraightLine() {
    setWorkingHeight(WorkingHeight);
    const double m = DecimalValue(ValueM);
    const double c = DecimalValue(ValueC);
    RESUME_NEXT(FillLinesChart(m < 0 ? "Equation 4.   y = -mx + c" : "Equation 4.   y = mx + c",
                               {{6, [m, c](double x) { return m * x + c; }}}));
    beginWorking();
    const QString cText = FormatTyped(ValueC);
    RESUME_NEXT(PrintTextWidth(10, 25, "m = " + FormatTyped(ValueM), 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 50, "c = " + cText, 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 75, "y = (" + FormatTyped(ValueM) + TimesX + ") + " + cText, 9,
                               8, NotBold));
}

void Graphing::ChartQuadratic() {
    setWorkingHeight(TableWorkingHeight);
    const double a = DecimalValue(ValueN);
    const auto ax2 = [a](double x) { return a * x * x; };
    RESUME_NEXT(FillLinesChart(
        QString(a < 0 ? "Equation 5.    y = -ax" : "Equation 5.    y = ax") + Squared, {{4, ax2}}));
    beginWorking();
    DrawPositiveXTable({{"x values", 12, [](double x) { return x; }},
                        {"x" + Squared + " values", 9, [](double x) { return x * x; }},
                        {"ax" + Squared, 4, ax2}},
                       250);
}

void Graphing::ChartQuadraticFull() {
    setWorkingHeight(TableWorkingHeight);
    const double a = DecimalValue(ValueN);
    const double b = DecimalValue(ValueB);
    const double c = DecimalValue(ValueC);
    const auto quadratic = [a, b, c](double x) { return a * x * x + b * x + c; };
    RESUME_NEXT(FillLinesChart(QString(a < 0 ? "Equation 6.    y = -ax" : "Equation 6.    y = ax") +
                                   Squared + " + bx + c",
                               {{9, quadratic}}));
    beginWorking();
    DrawPositiveXTable({{"x values", 12, [](double x) { return x; }},
                        {"ax" + Squared, 4, [a](double x) { return a * x * x; }},
                        {"bx", 1, [b](double x) { return b * x; }},
                        {"ax" + Squared + " + bx + c", 9, quadratic}},
                       275);
}

// The lines y = -x and y = mx + c meet where -x = mx + c: x = -c / (m + 1) and y = -x. Parallel
// lines (m = -1) never meet.
void Graphing::ChartSimultaneous() {
    setWorkingHeight(IntersectionWorkingHeight);
    const double m = DecimalValue(ValueM);
    const double c = DecimalValue(ValueC);
    RESUME_NEXT(FillLinesChart(
        m < 0 ? "Equation 7.    y = -x   :   y = -mx + c"
              : "Equation 7.    y = -x   :   y = mx + c",
        {{12, [m, c](double x) { return m * x + c; }}, {9, [](double x) { return -x; }}}));
    beginWorking();
    RESUME_NEXT(PrintTextWidth(
        10, 25, "The x and y position, where lines intersect, will satisfy both equations.", 9, 8,
        NotBold));
    RESUME_NEXT(PrintTextWidth(10, 50, "y = -x", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 75, "y = mx + c", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 100, "Point of Intersect (x , y)", 9, 8, NotBold));
    RESUME_NEXT(PrintFractionAt(10, 125, 8, "x = ", 9, false, "-c", "m + 1", NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 125, " = ", 9, 8, NotBold));
    RESUME_NEXT(PrintFractionAt(RightOfLast(5), 125, 9, "", 9, false,
                                // -c, written "0" for a c of 0: never a signed zero
                                ValueC == 0 ? QString("0") : "-" + FormatTyped(ValueC),
                                FormatTyped(ValueM) + " + 1", NotBold));
    const double divisor = m + 1;
    const WorkedValue x = WorkedQuotient(-c, divisor);
    const WorkedValue y = x.value ? Worked(-x.exact) : x;
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 125, " = " + TwoDecimals(x), 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 150, "y = -x", 9, 8, NotBold));
    if (divisor == 0) {
        RESUME_NEXT(
            PrintTextWidth(10, 175, "The lines are parallel and do not intersect.", 9, 8, NotBold));
        return;
    }
    RESUME_NEXT(PrintTextWidth(10, 175, "= (" + TwoDecimals(x) + "," + TwoDecimals(y) + ")", 9, 8,
                               NotBold));
}

// In grid squares, at x = u / GridSquare, the curve is y = (GridSquare / CurveSpread) x² -
// CurveDepth / GridSquare, written at two decimals: y = 0.12x² - 8.08.
QString Graphing::GradientCurveEquation() {
    return "y = " + FormatValue(GridSquare / CurveSpread, False) + "x" + Squared + " - " +
           FormatValue(CurveDepth / GridSquare, False);
}

void Graphing::DrawGradientCurve() {
    QPointF previous(CurveOriginX - 120, CurveOriginY + CurveDepth - 120.0f * 120.0f / CurveSpread);
    for (int u = -120; u <= 120; ++u) {
        const QPointF point(CurveOriginX + u,
                            CurveOriginY + CurveDepth - float(u * u) / CurveSpread);
        RESUME_NEXT(DrawLine(0, previous.x(), previous.y(), True, point.x(), point.y(), 12, ""));
        previous = point;
    }
}

void Graphing::DrawChordAndDimensions(QPointF first, QPointF second, const QRectF& grid,
                                      Measure horizontal, Measure vertical) {
    const QLineF extended = ExtendedWithinGrid(first, second, grid);
    const QPointF beyondFirst = extended.p1();
    const QPointF beyondSecond = extended.p2();
    RESUME_NEXT(DrawLine(0, first.x(), first.y(), True, second.x(), second.y(), 1, ""));
    RESUME_NEXT(DrawLine(0, first.x(), first.y(), True, beyondFirst.x(), beyondFirst.y(), 1, ""));
    RESUME_NEXT(
        DrawLine(0, second.x(), second.y(), True, beyondSecond.x(), beyondSecond.y(), 1, ""));
    RESUME_NEXT(DrawSmallDot(first.x(), first.y(), 4));
    RESUME_NEXT(DrawSmallDot(second.x(), second.y(), 2));
    const float across = std::abs(float(first.x() - second.x()));
    const float down = std::abs(float(first.y() - second.y()));
    const float left = first.x() >= second.x() ? second.x() : first.x();
    const float lower = first.y() >= second.y() ? first.y() : second.y();
    const QString acrossText = FormatValue(horizontal(across), False);
    // A label too long for a short dimension stands beside it, on the side away from where the
    // line, extended down beyond its lower point, crosses the dimension's row.
    const QPointF downwards = first.y() >= second.y() ? first - second : second - first;
    DimensionPlace place{DimensionRow, downwards.x() > 0 ? LabelBeside::Left : LabelBeside::Right};
    RESUME_NEXT(place = HorizontalDimensionPlace(left, across, acrossText, place.beside));
    for (const QPointF point : {first, second}) {
        RESUME_NEXT(DrawLine(Dotted, point.x(), point.y(), True, point.x(), place.row, 8, ""));
        RESUME_NEXT(
            DrawLine(Dotted, point.x(), point.y(), True, DimensionColumn, point.y(), 8, ""));
    }
    RESUME_NEXT(DrawMeasuredRun(left, place.row, across, 5, acrossText, place.beside));
    RESUME_NEXT(DrawMeasuredRise(DimensionColumn, lower, (down - 15) / 2, 5,
                                 FormatValue(vertical(down), False), LabelBeside::Left));
}

void Graphing::DrawPointGradient() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(DrawXYGrid());
    DrawGradientCurve();
    if (lineAngle > 360) {
        lineAngle = 0;
    } else if (lineAngle < 0) {
        lineAngle = 360;
    }
    RESUME_NEXT(PrintTextWidth(490, 10, "x = " + FormatTyped(ValueX1), 1, 10, Bold));
    RESUME_NEXT(PrintTextWidth(490, 35, "y = " + FormatTyped(ValueY1), 1, 10, Bold));

    // P on the grid, and the ends T1 and T2 of a chord through it at the line's angle, under
    // white lines the visible line then covers. The ends are taken unrounded, so that the legs
    // between them are the line's own: their quotient is the tangent of its angle.
    std::int16_t px = 0;
    std::int16_t py = 0;
    RESUME_NEXT(px = ToInt16(CurveOriginX + GridSquare * ValueX1));
    RESUME_NEXT(py = ToInt16(CurveOriginY - GridSquare * ValueY1));
    // A half is drawn shorter where P stands so near the picture's edge or its texts that it
    // would run into them; the other half keeps its length.
    const float opposite = lineAngle + 180;
    const QPointF p(px, py);
    const double forward = ShareOfHalfInside(p, lineAngle);
    const double backward = ShareOfHalfInside(p, opposite);
    std::int16_t chordForward = 0;
    std::int16_t chordBackward = 0;
    RESUME_NEXT(chordForward = ToInt16(ChordHalf * forward));
    RESUME_NEXT(chordBackward = ToInt16(ChordHalf * backward));
    RESUME_NEXT(DrawPolarLine(0, px, py, chordForward, lineAngle, 15, False));
    RESUME_NEXT(DrawPolarLine(0, px, py, chordBackward, opposite, 15, False));
    const QPointF t1 = PointAtAngle(p, chordForward, lineAngle);
    const QPointF t2 = PointAtAngle(p, chordBackward, opposite);
    const QPointF corner(t1.x(), t2.y());
    RESUME_NEXT(DrawLine(Dotted, t1.x(), t1.y(), True, corner.x(), corner.y(), 8, ""));
    RESUME_NEXT(DrawLine(Dotted, t2.x(), t2.y(), True, corner.x(), corner.y(), 8, ""));
    RESUME_NEXT(DrawPolarLine(0, px, py, ToInt16(LineHalf * forward), lineAngle, 1, False));
    RESUME_NEXT(DrawPolarLine(0, px, py, ToInt16(LineHalf * backward), opposite, 1, False));
    RESUME_NEXT(DrawSmallDot(px, py, 1));

    // The legs measured in grid squares, each written with the figures the gradient needs, so
    // that the legs as written give the legs' own quotient, the line's gradient, at its places:
    // at 56 degrees legs of 4.7531 and 7.0468 read 4.75 and 7.05, whose quotient is 1.48 as
    // tan 56 degrees is.
    const double across = std::abs(t1.x() - t2.x());
    const double down = std::abs(t1.y() - t2.y());
    const QString ratio = WorkedQuotient(down, across).exactText(FormatValueDouble);
    const auto gives = [&ratio](double rise, double run) {
        return WorkedQuotient(rise, run).exactText(FormatValueDouble) == ratio;
    };
    const double run = across / double(GridSquare);
    const double rise = down / double(GridSquare);
    const QString downText =
        FiguresFor(rise, FormatValueDouble, [&](double written) { return gives(written, run); });
    const QString acrossText = FiguresFor(run, FormatValueDouble, [&](double written) {
        return gives(ShownNumber(downText), written);
    });
    // The dimensions outside the triangle by the quarter the line points into from P.
    const bool upward = lineAngle <= 180;
    const bool rightward = lineAngle <= 90 || lineAngle > 270;
    const float horizontalFrom = rightward ? t2.x() : t1.x();
    const float horizontalY = upward ? t2.y() + 10 : t2.y() - 10;
    // The vertical dimension stands 10 beyond the upright leg, or further where its label, centred
    // on it, would reach back over that leg (and, at 90 or 270 degrees, over the line and P's dot).
    constexpr float LegGap = 3;
    float verticalGap = 10;
    RESUME_NEXT(verticalGap =
                    std::max(verticalGap, float(MeasureText(downText, 8, NotBold) / 2 + LegGap)));
    const float verticalX = rightward ? t1.x() + verticalGap : t1.x() - verticalGap;
    const float verticalFrom = upward ? t2.y() : t1.y();
    RESUME_NEXT(
        DrawMeasuredRun(horizontalFrom, horizontalY, across, 9, acrossText, LabelBeside::Right));
    RESUME_NEXT(DrawMeasuredRise(verticalX, verticalFrom, down / 2 - 8, 9, downText,
                                 rightward ? LabelBeside::Right : LabelBeside::Left));
    // The gradient takes the sign of the line's slope, read from the chord's ends on the picture,
    // whose y grows downwards: a line rising to the right is positive, a level one shows no sign.
    const double slope = (t1.x() - t2.x()) * (t2.y() - t1.y());
    const QString sign = slope > 0 ? "+" : slope < 0 ? "-" : "";
    const QString gradient = across != 0 ? sign + ratio : ratio;
    if (QLabel* angle = Label2()) {
        angle->setText(FormatAngle(lineAngle));
    }

    RESUME_NEXT(PrintTextWidth(200, 90, GradientCurveEquation(), 12, 8, NotBold));
    RESUME_NEXT(PrintFractionAt(20, 370, 8, "Gradient (ratio)", 1, true, "Vertical units",
                                "Horizontal units", NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 370, " = " + gradient, 1, 8, NotBold));
    RESUME_NEXT(PrintFractionAt(555, 200, 8, "Gradient", 1, true, "dy", "dx", NotBold));
    RESUME_NEXT(PrintTextWidth(555, 230, "d represents change", 0, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(400, 365, "Positive gradient slopes upward, negative", 0, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(400, 380, "slope downward.  Angle is the slope of the line.", 0, 8,
                               NotBold));

    beginWorking();
    RESUME_NEXT(PrintFractionAt(10, 25, 8, "Gradient", 9, true, downText, acrossText, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 25, " = " + gradient, 9, 8, NotBold));
}

void Graphing::DrawCurveGradient() {
    setWorkingHeight(CurveGradientWorkingHeight);
    RESUME_NEXT(DrawXYGrid());
    DrawGradientCurve();
    const QString x1 = FormatTyped(ValueX1);
    const QString y1 = FormatTyped(ValueY1);
    const QString x2 = FormatTyped(ValueX2);
    const QString y2 = FormatTyped(ValueY2);
    RESUME_NEXT(PrintTextWidth(490, 10, "x1 = " + x1, 4, 10, Bold));
    RESUME_NEXT(PrintTextWidth(490, 35, "y1 = " + y1, 4, 10, Bold));
    RESUME_NEXT(PrintTextWidth(490, 60, "x2 = " + x2, 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(490, 85, "y2 = " + y2, 2, 10, Bold));

    const QPointF first(CurveOriginX + GridSquare * ValueX1, CurveOriginY - GridSquare * ValueY1);
    const QPointF second(CurveOriginX + GridSquare * ValueX2, CurveOriginY - GridSquare * ValueY2);
    DrawChordAndDimensions(first, second, XYGridBox, InGridSquares, InGridSquares);
    PrintPointLabel(first, "(" + x1 + ", " + y1 + ")", 4);
    PrintPointLabel(second, "(" + x2 + ", " + y2 + ")", 2);

    // The chord's angle from the run and the rise, 0 to 90 degrees whichever way it slopes; a
    // vertical chord stands at 90 degrees, and two equal points make no chord.
    const bool yFirst = ValueY1 >= ValueY2;
    const bool xFirst = ValueX1 >= ValueX2;
    // The rise and the run from the decimals typed, written with every figure they have.
    const double rise = std::abs(DecimalValue(ValueY1) - DecimalValue(ValueY2));
    const double run = std::abs(DecimalValue(ValueX1) - DecimalValue(ValueX2));
    QString angle = UndefinedResult;
    if (rise != 0 || run != 0) {
        const double degrees = AngleInDegrees(rise, run);
        lineAngle = float(degrees);
        angle = FormatAngleDouble(degrees);
    }
    // Neither the formula nor the working divides by a run of 0: a vertical chord is told in
    // words, and two equal points end with the angle that does not exist.
    const bool vertical = run == 0 && rise != 0;
    const QString verticalWords = "Angle of the line = " + angle + VerticalLineWords;
    const QString label = "Angle of the line = tansup(-1) (";
    if (vertical) {
        RESUME_NEXT(PrintTextWidth(20, 350, verticalWords, 6, 8, NotBold));
    } else {
        RESUME_NEXT(PrintFractionAt(20, 350, 8, label, 6, false, yFirst ? "y1 - y2" : "y2 - y1",
                                    xFirst ? "x1 - x2" : "x2 - x1", NotBold));
        RESUME_NEXT(PrintTextWidth(RightOfLast(5), 350, ") = " + angle, 6, 8, NotBold));
    }

    beginWorking();
    if (vertical) {
        RESUME_NEXT(PrintTextWidth(10, 25, verticalWords, 9, 8, NotBold));
        return;
    }
    RESUME_NEXT(PrintFractionAt(10, 25, 8, label, 9, false,
                                yFirst ? y1 + " - " + y2 : y2 + " - " + y1,
                                xFirst ? x1 + " - " + x2 : x2 + " - " + x1, NotBold));
    if (run == 0) {
        RESUME_NEXT(PrintTextWidth(RightOfLast(5), 25, ") = " + angle, 9, 8, NotBold));
        return;
    }
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 25, ")", 9, 8, NotBold));
    RESUME_NEXT(PrintFractionAt(10, 65, 8, " = tansup(-1) (", 9, false, FormatTypedDouble(rise),
                                FormatTypedDouble(run), NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 65, ") = " + angle, 9, 8, NotBold));
}

void Graphing::DrawDistanceTime() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(DrawDistanceTimeGrid());
    RESUME_NEXT(DrawCommands(JourneyStartX, JourneyStartY,
                             "c12 m60,-50 m60,-20 m60,-80 r60 m60,-45 m60,-40 m60,-25 m60,-28"));

    // A moment of the day lies (time - 900) / 20 squares right of the origin and miles / 10
    // squares above it.
    const auto moment = [](float time, float miles) {
        const float squaresAcross = (time - DayStartTime) / 20;
        const float squaresUp = miles / 10;
        return QPointF(JourneyStartX + GridSquare * squaresAcross,
                       JourneyStartY - GridSquare * squaresUp);
    };
    const QPointF start = moment(ValueX1, ValueY1);
    const QPointF end = moment(ValueX2, ValueY2);
    DrawChordAndDimensions(start, end, DistanceTimeGridBox, InHours, InMiles);

    // No time passing gives no speed. The hours (a hundred on the day's clock) and the miles are
    // worked from the decimals typed and written with every figure they have, so that the speed
    // is their quotient as shown.
    const float hours = float(std::abs(DecimalValue(ValueX2) - DecimalValue(ValueX1)) / 100);
    const float miles = float(std::abs(DecimalValue(ValueY2) - DecimalValue(ValueY1)));
    const WorkedValue speed = WorkedQuotient(DecimalValue(miles), DecimalValue(hours));
    const QString result =
        speed.value ? FormatDecimal(*speed.value, True) + " m.p.h." : UndefinedResult;
    RESUME_NEXT(PrintFractionAt(320, 370, 8, "Speed", 6, true, "Distance in miles", "Time in hours",
                                NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 370, " = " + result, 6, 8, NotBold));

    beginWorking();
    RESUME_NEXT(PrintFractionAt(10, 25, 8, "Speed", 9, true,
                                WithUnitWord(FormatTyped(miles), MilesWord),
                                WithUnitWord(FormatTyped(hours), HoursWord), NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 25, " = " + result, 9, 8, NotBold));
}

} // namespace quorinth
