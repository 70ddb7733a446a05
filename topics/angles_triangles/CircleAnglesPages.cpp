// The drawers of the Circle Angles window.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/WorkedValues.h"
#include "topics/angles_triangles/CircleAngles.h"

#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace quorinth {

namespace {

constexpr int TextSize = 8;
constexpr std::int32_t WorkingColour = 9;

constexpr int SegmentAreaWorkingHeight = 167;
constexpr int CyclicWorkingHeight = 200;

// The centre of the circles of pages 10 and 11.
constexpr std::int16_t ArcCentreX = 500;
constexpr std::int16_t ArcCentreY = 135;

// Line styles: dotted, and solid lines two and three pixels wide.
constexpr std::int16_t Dotted = 2;
constexpr std::int16_t WideLine = 12;
constexpr std::int16_t WiderLine = 13;

void Print(int x, int y, const QString& text, std::int32_t colour, bool bold = Bold,
           int decoration = NoDecoration) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, TextSize, bold, decoration));
}

// A working line in the working colour, plain.
void PrintWorking(int x, int y, const QString& text) {
    Print(x, y, text, WorkingColour, NotBold);
}

// A computed position rounded to a whole unit.
std::int16_t Whole(float value) {
    return ToInt16(value);
}

// A fresh random direction in whole degrees, 0 to 359.
float RandomDirection() {
    Randomize();
    return std::floor(RandomFraction() * 360);
}

// Where the last line, polar line or circle left the current point.
QPointF CurrentPoint() {
    const PictureBox& surface = CurrentSurface();
    return {surface.currentX(), surface.currentY()};
}

// A polar line from the centre without arrowhead, its length rounded; its tip, as the line
// leaves it.
QPointF PolarTip(std::int16_t style, std::int16_t centreX, std::int16_t centreY, float length,
                 float angle, std::int32_t colour) {
    DrawPolarLine(style, centreX, centreY, ToInt16(length), angle, colour, False);
    return CurrentPoint();
}

// A text printed at the tip, rounded to whole units, of a line drawn from the centre, or a row
// below or above it where another of the figure's labels stands there.
void PrintAtTip(std::int16_t centreX, std::int16_t centreY, float length, float angle,
                std::int32_t lineColour, const QString& text, std::int32_t textColour, bool bold,
                LabelPlaces& labels) {
    SkipFailure([&] {
        PolarTip(SolidLine, centreX, centreY, length, angle, lineColour);
        const QPoint at = labels.take(RoundedCurrentPoint(), text, bold, LabelPlaces::RowSteps());
        PrintTextWidth(at.x(), at.y(), text, textColour, TextSize, bold);
    });
}

// Two radii of a circle, from its centre at two angles in degrees.
struct Radii {
    std::int16_t x;
    std::int16_t y;
    float length; // rounded as the lines are drawn
    float first;
    float second;
};

struct Pen {
    std::int16_t style;
    std::int32_t colour;
};

// The two radii, and the chord between their tips.
void DrawRadiiAndChord(const Radii& radii, Pen radiusPen, Pen chordPen) {
    QPointF first;
    QPointF second;
    RESUME_NEXT(first = PolarTip(radiusPen.style, radii.x, radii.y, radii.length, radii.first,
                                 radiusPen.colour));
    RESUME_NEXT(second = PolarTip(radiusPen.style, radii.x, radii.y, radii.length, radii.second,
                                  radiusPen.colour));
    RESUME_NEXT(DrawLine(chordPen.style, first.x(), first.y(), -1, second.x(), second.y(),
                         chordPen.colour, ""));
}

// The four direction labels around a circle.
struct DirectionLabels {
    QPoint right;
    QPoint top;
    QPoint left;
    QPoint bottom;
};

// The four labels, kept clear by the labels placed after them.
void PrintDirections(const DirectionLabels& places, std::int32_t colour, LabelPlaces& taken) {
    for (const auto& [at, degrees] : {std::pair(places.right, "0"),
                                      {places.top, "90"},
                                      {places.left, "180"},
                                      {places.bottom, "270"}}) {
        const QString label = degrees + DegreeSign;
        Print(at.x(), at.y(), label, colour, NotBold);
        taken.reserve(at, label, NotBold);
    }
}

void PrintDirections(const DirectionLabels& places, std::int32_t colour) {
    LabelPlaces unused;
    PrintDirections(places, colour, unused);
}

// The steps a tip's label may take from its place 10 right of the tip and 5 above it, where that
// is taken: rows away from the circle's centre (up for a tip above it), then rows towards it.
std::vector<QPoint> TipLabelSteps(QPointF tip) {
    const int row = LabelPlaces::Row();
    const int outwards = tip.y() < ArcCentreY ? -row : row;
    constexpr int MostRows = 4;
    std::vector<QPoint> steps;
    for (const int step : {outwards, -outwards}) {
        for (int rows = 1; rows <= MostRows; ++rows) {
            steps.emplace_back(0, rows * step);
        }
    }
    return steps;
}

// The decimals an angle worked in double is written to: every figure a difference or half of
// typed angles has, and none of the binary tail the double leaves beyond them.
constexpr int AngleDecimals = 10;

// A worked angle as the plain number text, rounded from its decimal to the figures it has: half of
// 284.9875 is " 142.49375", (10.0125 - 10) / 2 is " .00625".
QString AngleText(double degrees) {
    return ListingText(RoundedDecimal(degrees, AngleDecimals));
}

// A typed angle as the plain number text, every figure typed (" 10.0125").
QString AngleText(float degrees) {
    return AngleText(DecimalValue(degrees));
}

// An angle as its plain number text with the degree sign.
QString DegreeText(double degrees) {
    return AngleText(degrees) + DegreeSign;
}
QString DegreeText(float degrees) {
    return AngleText(degrees) + DegreeSign;
}

// An area (or a length: a circumference, an arc) that is π times a decimal, shared by a whole
// number where it is a sector's part of the circle (r² × ø / 360). A working line writes π as π and
// the area is worked with π itself: the decimal worked exactly and times π in long double, so that
// a radius of nine figures, whose area has sixteen, is given back right to the fifteen figures the
// page shows at most, and the area in cm² and in m² is the true one at its places.
struct PiShare {
    ExactDecimal factor;
    std::int64_t parts = 1;

    double value() const { return factor.times(std::numbers::pi_v<long double>) / double(parts); }
};

// The square of a radius, exactly.
ExactDecimal SquareOf(double radius) {
    const ExactDecimal r = ExactDecimal::OfDecimal(radius);
    return r * r;
}

// A chord of a circle from its radius and the angle between the radii to its ends, the sine taken
// of the angle shown, exact on the axes: the radii at 0 and 360 degrees meet in one point, a chord
// of 0.
double Chord(double radius, double degrees) {
    return radius * SineOfDegrees(degrees / 2) * 2;
}

// The angle from start to end, worked from the decimals typed.
double AngleBetween(float start, float end) {
    return DecimalValue(end) - DecimalValue(start);
}

// The axes of pages 10 and 11 through their centre, each reaching halfLength to either side, the
// vertical one shortened by inset at both ends.
void DrawAxes(float halfLength, float inset) {
    RESUME_NEXT(
        DrawLine(SolidLine, ArcCentreX - halfLength, ArcCentreY, 0, 2 * halfLength, 0, 11, ""));
    RESUME_NEXT(DrawLine(SolidLine, ArcCentreX, ArcCentreY - halfLength + inset, 0, 0,
                         2 * halfLength - 2 * inset, 11, ""));
}

// The working of pages 10 and 11: the circumference angle as half the difference.
void DrawCircumferenceWorking(float start, float end) {
    DrawFormula(10, 25, TextSize, WorkingColour, NotBold, "Circumference angle",
                AngleText(end) + " - " + AngleText(start), "2",
                " = " + DegreeText(AngleBetween(start, end) / 2));
}

} // namespace

void CircleAngles::DrawRadiusAndDiameter() {
    setWorkingHeight(WorkingHeight);
    constexpr std::int16_t X = 500;
    constexpr std::int16_t Y = 150;
    RESUME_NEXT(PositionA = RandomDirection());
    RESUME_NEXT(DrawFilledCircle(9, X, Y, 100, 9));
    RESUME_NEXT(DrawPolarLine(SolidLine, X, Y, 100, PositionA, 10, True));
    RESUME_NEXT(DrawPolarLine(SolidLine, X, Y, 100, PositionA + 180, 10, True));
    RESUME_NEXT(DrawPolarLine(SolidLine, X, Y, 100, PositionA + 30, 12, True));

    const StatedMeasure radius = StatedLength(DecimalValue(PositionD) / 2);
    Print(50, 40, "Diameter = " + FormatLengthTyped(PositionD), 2);
    Print(50, 60, "Radius = " + radius.result, 12);
    Print(20, 255, "Diameter is a line drawn across a circle", 6);
    Print(20, 270, "which passes through the centre.", 6);
    RESUME_NEXT(PrintFractionAt(20, 295, TextSize, "Radius", 12, true, "Diameter", "2", Bold));
    DrawExample(20, {{140, "Example.", true},
                     {160, "Diameter (d) = 25m"},
                     {185, "Equation Editor.", true},
                     {205, "d / 2"}});

    beginWorking();
    DrawFormula(10, 25, TextSize, WorkingColour, NotBold, "Radius", TypedCentimetres(PositionD),
                "2", " = " + radius.working);
}

void CircleAngles::DrawCircleArea() {
    setWorkingHeight(WorkingHeight);
    constexpr std::int16_t X = 500;
    constexpr std::int16_t Y = 125;
    RESUME_NEXT(DrawFilledCircle(1, X, Y, 100, 1));
    RESUME_NEXT(PositionA = RandomDirection());
    RESUME_NEXT(DrawPolarLine(SolidLine, X, Y, 100, PositionA, 12, True));
    RESUME_NEXT(DrawPolarLine(SolidLine, X, Y, 100, PositionA + 180, 12, True));
    RESUME_NEXT(PositionD = ToSingle(2.0f * CircleRadius));
    const double radius = DecimalValue(CircleRadius);
    const StatedMeasure area = StatedArea(PiShare{SquareOf(radius)}.value());

    Print(50, 40, "Radius = " + FormatLengthTyped(CircleRadius), 9);
    Print(50, 60, "Diameter = " + FormatLengthDouble(2 * radius), 12);
    Print(50, 80, "pi = " + ListingText(Pi), 2);
    Print(50, 100, "Area = " + area.result, 6);
    Print(20, 235, "Radius is the distance from the circle centre", 9);
    Print(20, 250, "to any point on the circumference.", 9);
    Print(20, 265, "Diameter is a line across circle which passes", 12);
    Print(20, 280, "through the centre.", 12);
    Print(20, 295,
          "Area = pi " + Times + " r" + Squared + "  or pi " + Times + " (d " + Times + " .5)" +
              Squared,
          6);
    DrawExample(420, {{225, "Example.", true},
                      {245, "Radius (x) = 23cm"},
                      {260, "Equation Editor.", true},
                      {280, "pi (a) = 3.142"},
                      {295, "a " + Times + " x ^2"}});

    beginWorking();
    const QString typedRadius = TypedCentimetres(CircleRadius);
    PrintWorking(10, 25,
                 "Area = " + PiSign + " " + Times + " " + typedRadius + " " + Times + " " +
                     typedRadius);
    SkipFailure([&] { PrintWorking(RightOfLast(10), 25, " = " + area.working); });
}

void CircleAngles::DrawChordLength() {
    setWorkingHeight(WorkingHeight);
    constexpr std::int16_t X = 500;
    constexpr std::int16_t Y = 150;
    Print(20, 30, "Radius  = " + FormatLengthTyped(ChordRadius), 12);
    RESUME_NEXT(DrawFilledCircle(3, X, Y, 100, 3));
    PositionB = 0;
    DrawRadiiAndChord({X, Y, 100, ChordAngle, PositionB}, {Dotted, 11}, {WideLine, 13});
    Print(20, 50, "angle " + AngleSign + " = " + FormatAngleTyped(ChordAngle), 9);

    const StatedMeasure chord =
        StatedLength(Chord(DecimalValue(ChordRadius), DecimalValue(ChordAngle)));
    Print(20, 230, "Length of chord = " + chord.result, 5);
    LabelPlaces labels;
    PrintAtTip(X, Y, 5, PositionC, 3, AngleSign, 11, NotBold, labels);

    Print(20, 265, "Length of Chord = Sin(", 5);
    SkipFailure([&] {
        PrintFractionAt(RightOfLast(-1), 265, TextSize, "", 5, false, AngleSign, "2", Bold);
        Print(RightOfLast(5), 265, ") " + Times + " Radius " + Times + " 2", 5);
    });
    Print(20, 285, "A line drawn across any two points of a circle, the", 6);
    Print(20, 300, "length of which is usually less then the diameter.", 6);
    DrawExample(20, {{110, "Example.", true},
                     {130, "Radius (a) = 1.5cm"},
                     {145, "angle (b) = 42.5" + DegreeSign},
                     {160, "Equation Editor.", true},
                     {180, "Sin((b / 57.3) / 2 ) " + Times + " a " + Times + " 2"}});

    beginWorking();
    PrintWorking(10, 25, "Length of Chord = Sin(");
    SkipFailure([&] {
        PrintFractionAt(RightOfLast(-1), 25, TextSize, "", WorkingColour, false,
                        AngleText(ChordAngle), "2", NotBold);
        PrintWorking(RightOfLast(5), 25,
                     ") " + Times + " " + TypedCentimetres(ChordRadius) + " " + Times +
                         " 2 = " + chord.working);
    });
}

void CircleAngles::DrawTangentLine() {
    setWorkingHeight(WorkingHeight);
    constexpr std::int16_t X = 450;
    constexpr std::int16_t Y = 140;
    CircleRadius = 100;
    PrintDirections({{560, 130}, {440, 40}, {315, 125}, {440, 230}}, 5);
    RESUME_NEXT(DrawFilledCircle(11, X, Y, CircleRadius, 0));

    const float contact = RandomDirection();
    Print(20, 50, "Contact point. " + DegreeText(contact), 12);
    SkipFailure([&] {
        DrawPolarLine(WideLine, X, Y, 100, contact, 9, False);
        const QPoint tip = RoundedCurrentPoint();
        RESUME_NEXT(DrawPolarLine(WideLine, tip.x(), tip.y(), 100, contact + 90, 12, False));
        RESUME_NEXT(DrawPolarLine(WideLine, tip.x(), tip.y(), 100, contact - 90, 12, False));
    });
    Print(20, 260, "A line drawn which touches one point on the circle.", 12);
    Print(20, 275, "A line drawn at 90" + DegreeSign + " will pass through the centre", 9);
    Print(20, 290, "of the circle.", 9);

    beginWorking();
}

void CircleAngles::DrawMinorMajorArcs() {
    setWorkingHeight(WorkingHeight);
    constexpr std::int16_t X = 450;
    constexpr std::int16_t Y = 140;
    constexpr float Radius = 100;
    PrintDirections({{560, 130}, {440, 45}, {320, 125}, {440, 223}}, 5);

    Randomize();
    const float start = std::floor(RandomFraction() * 359);
    Randomize();
    const float end = std::min(std::floor(RandomFraction() * 180 + start), 359.0f);
    const float sweep = end - start;
    Print(20, 50, "Minor arc angle " + DegreeText(sweep), 12);
    Print(20, 70, "Major arc angle " + DegreeText(360 - sweep), 2);

    RESUME_NEXT(DrawCircle(-2, X, Y, Radius, 11));
    RESUME_NEXT(
        DrawArc(X, Y, Radius, 1, Radians(start), Radians(end), {.mode = Dotted, .radii = true}));
    RESUME_NEXT(DrawCircle(WiderLine, X, Y, Radius, 2));
    RESUME_NEXT(DrawArc(X, Y, Radius, 12, Radians(start), Radians(end), {.mode = WiderLine}));
    Print(20, 245, "Minor arc is less than 180" + DegreeSign, 12);
    Print(20, 260, "Major arc is greater than 180" + DegreeSign, 2);
    Print(20, 275, "Minor arc + Major arc = 360" + DegreeSign, 6);
    Print(20, 290, "Semi circle is an arc of 180" + DegreeSign, 6);

    beginWorking();
}

void CircleAngles::DrawArcLength() {
    setWorkingHeight(WorkingHeight);
    constexpr std::int16_t X = 450;
    constexpr std::int16_t Y = 150;
    Randomize();
    const float radius = std::floor(RandomFraction() * 50 + 100);
    RESUME_NEXT(DrawCircle(WideLine, X, Y, radius, 3));
    // The start stays below 359, so the end, held at most 359, never lies before it.
    Randomize();
    const float start = RandomFraction() * 359;
    Randomize();
    const float end = std::min(RandomFraction() * 180 + start, 359.0f);
    const float sweep = std::floor(end - start);
    Print(20, 50, "Arc angle " + AngleSign + " = " + FormatAngle(sweep), 9);
    Print(20, 75, "Radius. = " + FormatLength(radius), 5);
    if (end > start) {
        RESUME_NEXT(DrawArc(X, Y, radius, 12, Radians(start), Radians(end),
                            {.mode = Dotted, .radii = true}));
        RESUME_NEXT(DrawArc(X, Y, radius, 12, Radians(start), Radians(end), {.mode = WideLine}));
    }
    Print(447, 150, AngleSign, 12, NotBold);

    // Worked with π itself, as the working writes it, so both lengths are the true ones at their
    // places.
    const double circumference = PiShare{ExactDecimal::OfDecimal(2 * double(radius))}.value();
    Print(20, 100, "Circumference = " + FormatLengthDouble(circumference), 3);
    const StatedMeasure arcLength = StatedLength(
        PiShare{ExactDecimal::OfDecimal(2 * double(sweep) * double(radius)), 360}.value());
    Print(20, 120, "Arc length = " + arcLength.result, 12);
    Print(20, 260, "Circumference = 2 " + Times + " pi " + Times + " r. where r is the radius.", 3);
    DrawFormula(20, 290, TextSize, 12, Bold, "Arc Length", "angle " + AngleSign, "360",
                Times + " 2 " + Times + " pi " + Times + " r");

    beginWorking();
    DrawFormula(10, 30, TextSize, WorkingColour, NotBold, "Arc length", ListingText(sweep),
                ListingText(360.0f),
                Times + " 2 " + Times + " " + PiSign + " " + Times + " " + ShortText(radius) +
                    "cm = " + arcLength.working);
}

void CircleAngles::DrawMinorMajorSegments() {
    setWorkingHeight(WorkingHeight);
    constexpr std::int16_t X = 450;
    constexpr std::int16_t Y = 150;
    const Sector sector = RandomSector(40);
    CircleRadius = sector.radius;
    const float r = sector.radius;
    const float s = sector.start;
    const float e = sector.end;
    const float sweep = e - s;

    // The point labels sit at the ends of white lines, which the disc then covers.
    LabelPlaces labels;
    PrintAtTip(X, Y, r * 1.1f, s, 15, "A", 1, Bold, labels);
    PrintAtTip(X, Y, r * 1.15f, e, 15, "B", 1, Bold, labels);
    RESUME_NEXT(DrawCircle(-2, X, Y, r, 3));
    DrawRadiiAndChord({X, Y, r, s, e}, {SolidLine, 3}, {WideLine, 15});
    RESUME_NEXT(DrawArc(X, Y, r, 2, Radians(s), Radians(e)));
    // Each name at the middle of its arc.
    PrintAtTip(X, Y, r, (s + e) / 2 + 180, 3, "Major segment ", 10, Bold, labels);
    PrintAtTip(X, Y, r, s + sweep / 2, 3, "Minor segment ", 12, Bold, labels);

    const float minorAngle = std::floor(sweep);
    Print(20, 50, "Minor segment angle " + DegreeText(minorAngle), 12);
    Print(20, 75, "Major segment angle " + DegreeText(360 - minorAngle), 2);
    Print(20, 245, "Minor segment is an area enclosed", 12);
    Print(20, 260, "by a minor arc and a chord.", 12);
    Print(20, 275, "Major segment is the remainder of the circle area.", 2);
    Print(20, 290, "Major + minor segments = total circle area.", 6);

    beginWorking();
}

void CircleAngles::DrawSegmentArea() {
    setWorkingHeight(SegmentAreaWorkingHeight);
    constexpr std::int16_t X = 450;
    constexpr std::int16_t Y = 150;
    const Sector sector = RandomSector(40);
    CircleRadius = sector.radius;
    const float r = sector.radius;
    const float s = sector.start;
    const float e = sector.end;

    RESUME_NEXT(DrawFilledCircle(7, X, Y, r, 7));
    RESUME_NEXT(DrawArc(X, Y, r, 3, Radians(s), Radians(e), {.radii = true, .fill = 3}));
    DrawRadiiAndChord({X, Y, r, s, e}, {WiderLine, 3}, {WiderLine, 4});

    const float angle = std::floor(e - s);
    CircleRadius = std::floor(r / 10);
    const float radius = CircleRadius;
    const double squaredRadius = double(radius) * radius;
    // The sector and the triangle are written with the figures the segment needs, in the picture
    // as in the working, so that the one shown less the other gives the true segment at its places.
    const worked_values::ShownAreas areas = worked_values::ShownAreasFor(
        PiShare{SquareOf(radius) * ExactDecimal::Of(angle), 360}.value(),
        squaredRadius * SineOfDegrees(angle) * 0.5,
        [](double sector, double triangle) { return sector - triangle; });
    const QString segmentArea = FormatAreaDouble(areas.first.exact - areas.second.exact);

    Print(20, 25, "Radius." + ListingText(radius) + "cm.", 4);
    Print(20, 50, "Minor Segment angle " + AngleSign + " = " + DegreeText(angle), 12);
    Print(20, 75, "Sector Area = " + areas.first.label, 3);
    Print(20, 100, "Triangle Area = " + areas.second.label, 4);
    Print(20, 125, "Segment Area = " + segmentArea, 1);
    Print(20, 215, "a. Calculate minor sector area.", 3);
    Print(20, 235, "b. Find area of isosceles triangle.", 4);
    Print(20, 255, "c. Subtract triangle area from minor sector area.", 6);
    SkipFailure([&] {
        PrintFractionAt(20, 275, TextSize, "Sector Area ", 3, true, AngleSign, ListingText(360.0f),
                        Bold);
        Print(RightOfLast(1), 275, Times + " pi " + Times + " r" + Squared, 3);
    });
    Print(20, 300,
          "Triangle area = Sin(" + AngleSign + ") " + Times + " .5 " + Times + " r" + Squared, 4);

    beginWorking();
    const QString radiusSquared = ListingText(radius) + Squared;
    DrawFormula(10, 30, TextSize, WorkingColour, NotBold, "Sector Area ", ListingText(angle),
                ListingText(360.0f),
                " " + Times + " " + PiSign + " " + Times + " " + radiusSquared + " = " +
                    areas.first.statement);
    PrintWorking(10, 60,
                 "Triangle Area = Sin (" + ListingText(angle) + ") " + Times + " .5 " + Times +
                     " " + radiusSquared + " = " + areas.second.statement);
    PrintWorking(10, 90,
                 "Segment Area = " + areas.first.text + " - " + areas.second.text + " = " +
                     segmentArea);
}

void CircleAngles::DrawSectorArea() {
    setWorkingHeight(WorkingHeight);
    constexpr std::int16_t X = 450;
    constexpr std::int16_t Y = 150;
    // The radius is taken in whole centimetres and the sweep in whole degrees, as the page writes
    // them ("Radius.1.24m", "Minor sector angle  22°"), so that its areas follow from its numbers.
    const Sector sector = RandomSector(10);
    const float r = std::round(sector.radius);
    const float sweep = std::floor(sector.end - sector.start);
    CircleRadius = r;

    RESUME_NEXT(DrawFilledCircle(10, X, Y, r, 10));
    RESUME_NEXT(
        DrawArc(X, Y, r, 12, Radians(sector.start), Radians(sector.start + sweep), {.mode = -4}));
    const ExactDecimal squaredRadius = SquareOf(r);
    const StatedMeasure total = StatedArea(PiShare{squaredRadius}.value());
    const StatedMeasure sectorArea =
        StatedArea(PiShare{squaredRadius * ExactDecimal::Of(sweep), 360}.value());

    Print(20, 30, "Radius." + FormatLength(r), 1);
    Print(20, 50, "Minor sector angle " + DegreeText(sweep), 12);
    Print(20, 70, "Major sector angle " + DegreeText(360 - sweep), 2);
    Print(20, 90, "Total Circle Area = " + total.result, 8);
    Print(20, 110, "Sector Area = " + sectorArea.result, 12);
    Print(20, 220, "Minor sector, area enclosed from the centre to minor arc.", 12);
    Print(20, 235, "Major sector is the remainder of the circle area.", 2);
    Print(20, 250, "Major + minor sectors = total circle area.", 8);
    Print(20, 270, "Total circle area = pi " + Times + " r" + Squared, 8);
    DrawFormula(20, 290, TextSize, 12, Bold, "Sector Area", AngleSign, "360",
                Times + " pi " + Times + " r" + Squared);

    beginWorking();
    const QString radiusSquared = "(" + ShortText(r) + "cm)" + Squared;
    PrintWorking(10, 25,
                 "Total Circle Area = " + PiSign + " " + Times + " " + radiusSquared + " = " +
                     total.working);
    DrawFormula(10, 60, TextSize, WorkingColour, NotBold, "Sector Area", ListingText(sweep),
                ListingText(360.0f),
                " " + Times + " " + PiSign + " " + Times + " " + radiusSquared + " = " +
                    sectorArea.working);
}

void CircleAngles::DrawCircleTheoremPage() {
    setWorkingHeight(WorkingHeight);
    constexpr std::int16_t X = 500;
    constexpr std::int16_t Y = 135;
    constexpr std::int16_t LeftX = 400; // L, the end of the diameter where angle a stands
    constexpr std::int16_t RightX = 600;
    constexpr float MarkRadius = 30;
    const float a = AngleA;

    RESUME_NEXT(DrawCircle(-2, X, Y, 100, 14));
    RESUME_NEXT(DrawCircle(0, X, Y, 100, 0));
    RESUME_NEXT(DrawLine(SolidLine, LeftX, 60, 0, 0, 150, 6, ""));
    Print(385, 45, "A", 6);
    Print(385, 205, "B", 6);
    RESUME_NEXT(DrawLine(SolidLine, LeftX, Y, 0, 200, 0, 1, ""));
    QPointF apex;
    SkipFailure([&] {
        const float side = 200 * std::cos(a * RadiansPerDegree);
        apex = PolarTip(SolidLine, LeftX, Y, side, a, 1);
    });
    RESUME_NEXT(DrawLine(SolidLine, apex.x(), apex.y(), -1, RightX, Y, 1, ""));

    // The angle marks, an arc from the start to the end angle each.
    RESUME_NEXT(DrawAngleMark(LeftX, Y, MarkRadius, 12, Radians(1), Radians(a)));
    RESUME_NEXT(DrawArc(RightX, Y, MarkRadius, 5, Radians(180 - (90 - a)), Radians(180)));
    RESUME_NEXT(DrawArc(apex.x(), apex.y(), MarkRadius, 9, Radians(a + 180), Radians(a + 270)));
    RESUME_NEXT(DrawArc(LeftX, Y, MarkRadius, 3, Radians(a), Radians(90)));

    Print(20, 50, "angle a = " + FormatAngleTyped(a), 12);
    Print(20, 75, "angle b = 90" + DegreeSign, 9);
    // c and 'a from the angle typed, in double.
    const double c = 90 - DecimalValue(a);
    Print(20, 100, "angle c = " + DegreeText(c), 5);
    Print(20, 125, "angle = 'a = " + DegreeText(c), 3);
    Print(415, 125, "a" + DegreeSign, 12, NotBold);
    SkipFailure([&] {
        Print(ToInt16(apex.x() - 10), ToInt16(apex.y() + 5), "b" + DegreeSign, 9, NotBold);
    });
    Print(585, 125, "c" + DegreeSign, 5, NotBold);
    Print(380, 120, "'a" + DegreeSign, 3, NotBold);
    Print(20, 245, "The angles formed from a triangle drawn within a circle.", 6);
    Print(20, 260, "The diameter of the circle is the triangle hypotenuse.", 1);
    Print(20, 275, "Angle b always 90" + DegreeSign, 9);
    Print(20, 290, "Angle a can be found from line A - B (tangent)", 12);
    Print(20, 305, "drawn 90" + DegreeSign + " to hypotenuse (diameter).", 12);

    beginWorking();
    PrintWorking(10, 25, "angle 'a = 90 - " + AngleText(a) + " = " + DegreeText(c));
}

void CircleAngles::orderStartAndEnd() {
    if (StartAngle <= EndAngle) {
        return;
    }
    std::swap(StartAngle, EndAngle);
    const std::vector<PageValue>& values = pages().at(page()).values;
    for (int index = 0; index < int(values.size()); ++index) {
        RESUME_NEXT(offerValue(index, values[index].name, values[index].text()));
    }
}

CircleAngles::ArcPoints CircleAngles::drawArcRadii(std::int32_t vertexColour,
                                                   std::int32_t endsColour, LabelPlaces& taken) {
    ArcPoints points;
    RESUME_NEXT(points.vertex =
                    PolarTip(SolidLine, ArcCentreX, ArcCentreY, CircleRadius, 0, vertexColour));
    RESUME_NEXT(points.start = PolarTip(SolidLine, ArcCentreX, ArcCentreY, CircleRadius, StartAngle,
                                        endsColour));
    RESUME_NEXT(points.end = PolarTip(SolidLine, ArcCentreX, ArcCentreY, CircleRadius, EndAngle,
                                      endsColour));
    struct TipLabel {
        QPointF tip;
        QString text;
        std::int32_t colour;
    };
    for (const TipLabel& label :
         {TipLabel{points.start, "Start angle.", 4}, TipLabel{points.end, "End angle.", 2}}) {
        SkipFailure([&] {
            const QPoint at = taken.take(
                QPoint(Whole(float(label.tip.x() + 10)), Whole(float(label.tip.y() - 5))),
                label.text, NotBold, TipLabelSteps(label.tip));
            Print(at.x(), at.y(), label.text, label.colour, NotBold);
        });
    }
    return points;
}

void CircleAngles::DrawCircumferenceAnglePage() {
    setWorkingHeight(WorkingHeight);
    CircleRadius = 115;
    RESUME_NEXT(DrawFilledCircle(10, ArcCentreX, ArcCentreY, CircleRadius, 0));
    const float h = CircleRadius * 1.05f / DrawStretchY;
    DrawAxes(h, 5);
    LabelPlaces labels;
    PrintDirections({{Whole(ArcCentreX + h + 25), 130},
                     {495, Whole(ArcCentreY - h - 10)},
                     {Whole(ArcCentreX - h - 50), 130},
                     {490, Whole(ArcCentreY + h)}},
                    1, labels);
    orderStartAndEnd();
    Print(20, 50, "Start angle " + DegreeText(StartAngle), 4);
    Print(20, 75, "End angle " + DegreeText(EndAngle), 2);

    const ArcPoints points = drawArcRadii(12, 12, labels);
    const QPointF v = points.vertex;
    RESUME_NEXT(DrawLine(SolidLine, v.x(), v.y(), -1, points.start.x(), points.start.y(), 4, ""));
    RESUME_NEXT(DrawLine(SolidLine, v.x(), v.y(), -1, points.end.x(), points.end.y(), 4, ""));
    RESUME_NEXT(
        DrawArc(v.x(), v.y(), 30, 4, Radians(90 + StartAngle / 2), Radians(90 + EndAngle / 2)));
    SkipFailure([&] { Print(ToInt16(v.x() - 10), ToInt16(v.y() - 5), AngleSign, 1, NotBold); });

    const double half = AngleBetween(StartAngle, EndAngle) / 2;
    Print(20, 115, half > 90 ? "Circumference angle is obtuse." : "Circumference angle is acute.",
          1);
    Print(20, 145, "angle " + AngleSign + " = " + DegreeText(half), 1);
    Print(20, 255, "The vertex of the angles is positioned on", 6);
    Print(20, 270, "the circumference of the circle.", 6);
    Print(20, 285, "Acute angles are < 90" + DegreeSign, 1);
    Print(20, 300, "Obtuse angles are > 90" + DegreeSign + " and < 180" + DegreeSign, 1);

    beginWorking();
    DrawCircumferenceWorking(StartAngle, EndAngle);
}

void CircleAngles::DrawSubtendedAnglePage() {
    setWorkingHeight(WorkingHeight);
    CircleRadius = 100;
    RESUME_NEXT(DrawFilledCircle(14, ArcCentreX, ArcCentreY, CircleRadius, 0));
    const float h = CircleRadius * 1.2f / DrawStretchY;
    DrawAxes(h, 15);
    LabelPlaces labels;
    PrintDirections({{Whole(ArcCentreX + h + 15), 125},
                     {495, Whole(ArcCentreY - h)},
                     {Whole(ArcCentreX - h - 35), 130},
                     {490, Whole(ArcCentreY + h)}},
                    1, labels);
    orderStartAndEnd();
    Print(20, 50, "Start angle " + DegreeText(StartAngle), 4);
    Print(20, 75, "End angle " + DegreeText(EndAngle), 2);
    const double subtended = AngleBetween(StartAngle, EndAngle);
    Print(20, 100, "Subtended angle = " + DegreeText(subtended), 12);
    const QString kind = subtended <= 90 ? "acute" : subtended <= 180 ? "obtuse" : "reflex";
    Print(20, 125, "Subtended angle is " + kind + ".", 12);

    const ArcPoints points = drawArcRadii(11, 15, labels);
    RESUME_NEXT(
        DrawLine(SolidLine, ArcCentreX, ArcCentreY, -1, points.start.x(), points.start.y(), 3, ""));
    RESUME_NEXT(
        DrawLine(SolidLine, ArcCentreX, ArcCentreY, -1, points.end.x(), points.end.y(), 3, ""));
    // The mark at the centre; its sign stands up and left of the point an arc leaves, the centre
    // in picture units taken as a logical point, also where an angle of no size draws no arc.
    RESUME_NEXT(DrawArc(ArcCentreX, ArcCentreY, 30, 12, Radians(StartAngle), Radians(EndAngle)));
    SkipFailure([] {
        const QPointF centre = PicturePoint(ArcCentreX, ArcCentreY);
        Print(ToInt16(centre.x() - 20), ToInt16(centre.y() - 10), AngleSign, 12, NotBold);
    });
    Print(20, 270, "The subtended angle is found by joining ", 12);
    Print(20, 285, "the start and end angles to the circle centre.", 12);
    Print(20, 300, "Subtended angle is twice the circumference angle.", 12);

    beginWorking();
    DrawCircumferenceWorking(StartAngle, EndAngle);
    PrintWorking(10, 60,
                 "Subtended angle = " + AngleText(subtended / 2) + " " + Times +
                     " 2 = " + DegreeText(subtended));
}

void CircleAngles::DrawCyclicQuadrilateralPage() {
    setWorkingHeight(CyclicWorkingHeight);
    constexpr std::int16_t X = 500;
    constexpr std::int16_t Y = 135;
    constexpr std::int16_t Radius = 100;
    RESUME_NEXT(DrawFilledCircle(11, X, Y, Radius, 4));
    LabelPlaces labels;
    PrintDirections({{610, 130}, {495, 45}, {370, 130}, {490, 220}}, 9, labels);

    struct Corner {
        QString letter;
        float position;
        std::int32_t colour;
        QPoint tip{};
    };
    std::array<Corner, 4> corners = {
        {{"A", PositionA, 12}, {"B", PositionB, 2}, {"C", PositionC, 9}, {"D", PositionD, 4}}};
    const auto side = [&](const Corner& from, const Corner& to) {
        RESUME_NEXT(
            DrawLine(SolidLine, from.tip.x(), from.tip.y(), -1, to.tip.x(), to.tip.y(), 4, ""));
    };
    for (int index = 0; index < 4; ++index) {
        Corner& corner = corners[index];
        SkipFailure([&] {
            DrawPolarLine(SolidLine, X, Y, Radius, corner.position, 11, True);
            // After an arrowhead the current y is the logical y over the stretch.
            const QPointF tip = CurrentPoint();
            corner.tip = QPoint(ToInt16(tip.x()), ToInt16(tip.y() * DrawStretchY));
        });
        // Corners at one place, or a few degrees apart, stand their letters side by side.
        const int beside = MeasureText(corner.letter, TextSize, Bold) + 2;
        const std::array<QPoint, 6> steps = {QPoint(beside, 0),     QPoint(-beside, 0),
                                             QPoint(2 * beside, 0), QPoint(-2 * beside, 0),
                                             QPoint(3 * beside, 0), QPoint(-3 * beside, 0)};
        const QPoint at = labels.take(corner.tip, corner.letter, Bold, steps);
        Print(at.x(), at.y(), corner.letter, corner.colour);
        if (index > 0) {
            side(corners[index - 1], corner);
        }
    }
    side(corners[3], corners[0]);

    // The sides as chords: the arc between two positions as typed, never negative, and the chord
    // worked from the arc shown.
    std::array<QString, 4> arcs;
    std::array<StatedMeasure, 4> chords;
    std::array<QString, 4> names;
    for (int index = 0; index < 4; ++index) {
        const Corner& from = corners[index];
        const Corner& to = corners[(index + 1) % 4];
        names[index] = "Distance " + from.letter + " to " + to.letter;
        arcs[index] = AngleText(std::fabs(AngleBetween(from.position, to.position)));
        chords[index] = StatedLength(Chord(Radius, ShownNumber(arcs[index])));
        Print(20, 160 + 15 * index, names[index] + " " + chords[index].result, 8, NotBold);
    }

    SkipFailure([&] {
        PrintFractionAt(20, 230, TextSize, "Distance A to B = Sin(", 0, false, "B to A", "2",
                        NotBold);
        Print(RightOfLast(5), 230, ") " + Times + " Radius " + Times + " 2", 0, NotBold);
    });
    Print(20, 20, "Circle Radius = " + FormatLength(Radius), 8);
    const std::array<std::int32_t, 4> positionColours = {12, 2, 9, 5};
    for (int index = 0; index < 4; ++index) {
        Print(20, 40 + 20 * index,
              "Position " + corners[index].letter + " = " +
                  FormatAngleTyped(corners[index].position),
              positionColours[index]);
    }
    Print(20, 255, "A quadrilateral drawn inside a circle.", 4);
    Print(20, 270, "Angles formed at A and C = 180" + DegreeSign, 6);
    Print(20, 285, "Angles formed at B and D = 180" + DegreeSign, 6);
    Print(20, 300, "The angles input are positions on the circle.", 1);

    beginWorking();
    for (int index = 0; index < 4; ++index) {
        const int y = 25 + 35 * index;
        SkipFailure([&] {
            PrintFractionAt(10, y, TextSize, names[index] + " = Sin(", WorkingColour, false,
                            arcs[index], "2", NotBold);
            PrintWorking(RightOfLast(5), y,
                         ") " + Times + " " + QString::number(Radius) + "cm " + Times +
                             " 2 = " + chords[index].working);
        });
    }
}

} // namespace quorinth
