/*
 * Builds the Circle Angles window by handing TopicWindow a description of its thirteen pages, each
 * with a title, a drawer lambda, four note lines, a toolbar mask, typed values and page actions.
 * Every typed value goes through one of three helpers. Each helper wraps shownMemberValue with a
 * formatter and a hook that stores the magnitude of what was typed, and the limited helper also
 * range-checks it. setDefaults gives the bound member floats their starting values, triggerClicked
 * turns the actions of pages 3 to 8 into a redraw, and RandomSector supplies the random sectors
 * that pages 6 to 8 draw.
 */
#include "topics/angles_triangles/CircleAngles.h"

#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"

#include <cmath>

namespace quorinth {

namespace {

// Upper limits for limitedAngleValue: the chord angle of page 2 may reach 180 degrees, and angle a
// of page 9 at most 89, so c = 90 - a is never below 1 degree.
constexpr double LargestChordAngle = 180;
constexpr double LargestAngleA = 89;

// The toolbar of the pages that show their working, and of those that show none.
constexpr std::int32_t WithWorking = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
// Used by pages 3, 4 and 6, which start their working area but print nothing in it.
constexpr std::int32_t WithoutWorking = MaskPrint | MaskCopy | MaskNotes;

// Every value is stored as the magnitude of what was typed.
void TakeMagnitude(float& typed) {
    // The sign is dropped before storing, so a typed -25 is kept as 25.
    typed = std::fabs(typed);
}

// NextExample is given to pages 3 to 8, where triggerClicked redraws whatever is clicked. Pages 9
// to 11 pass NoActions explicitly, while pages 0 to 2 and 12 leave .actions unset.
const QStringList NextExample = {"Next Example"};
const QStringList NoActions = {};

} // namespace

// The order of .pages must match the Page enum, because triggerClicked compares page indices
// against it. Each drawer lambda captures this, and each value is bound by reference to a member
// float, so a typed value lands in the field that the drawer later reads. Empty {} entries fill
// the four note lines a page does not use.
CircleAngles::CircleAngles()
    : TopicWindow(
          {.name = "CircleAngles",
           .title = "CIRCLE ANGLES",
           .actions = {"Equation Editor"},
           .drawsWorking = true,
           .pages = {
               {.title = "Radius of a Circle.",
                .draw = [this] { DrawRadiusAndDiameter(); },
                .notes = {"The radius of a circle is half of its diameter: the distance from the "
                          "centre to any point on the circumference.",
                          "To measure the diameter, draw a line across the circle which passes "
                          "through its centre.",
                          {},
                          {}},
                .toolbar = WithWorking,
                .values = {lengthValue("Diameter", PositionD)}},
               {.title = "Circle Area.",
                .draw = [this] { DrawCircleArea(); },
                .notes = {"The area of a circle is pi (3.141592654, usually rounded to 3.142) "
                          "times the radius squared. The radius is half the diameter, or the "
                          "diameter " +
                              Times + " 0.5, hence the two equivalent formulae shown.",
                          "The area is measured in square centimetres, hence the suffix 2 after "
                          "cm.",
                          {},
                          {}},
                .toolbar = WithWorking,
                .values = {lengthValue("Radius", CircleRadius)}},
               {.title = "Chord of a Circle.",
                .draw = [this] { DrawChordLength(); },
                .notes = {"A chord is a line joining two points of a circle. Take it as the base "
                          "of an isosceles triangle whose other two sides are radii.",
                          "The angle " + AngleSign +
                              " is found with a protractor, or by subtracting the smaller "
                              "position on the circumference from the larger.",
                          "The radius is the slant height of the triangle: halve the angle, take "
                          "its Sin and multiply by the radius for half the chord, then multiply "
                          "by two for the whole chord.",
                          "The chord is as long as the radius when the angle is 60" + DegreeSign +
                              ": the triangle is then equilateral."},
                .toolbar = WithWorking,
                .values = {lengthValue("Radius", ChordRadius),
                           limitedAngleValue("Angle", ChordAngle, LargestChordAngle)}},
               {.title = "Tangent of a Circle.",
                .draw = [this] { DrawTangentLine(); },
                .notes = {"A tangent is a line drawn at 90" + DegreeSign +
                              " to the radius at a point on the circumference of a circle, here "
                              "the contact point.",
                          {},
                          {},
                          {}},
                .toolbar = WithoutWorking,
                .actions = NextExample},
               {.title = "Arc of a Circle.",
                .draw = [this] { DrawMinorMajorArcs(); },
                .notes = {"An arc is part of a circumference or of a curve.",
                          "A circle has two arcs between two points: the larger is the major arc "
                          "and the smaller the minor arc; together they make 360" +
                              DegreeSign + ".",
                          "Their angles follow from imaginary lines drawn from each end of the "
                          "arc to the centre.",
                          {}},
                .toolbar = WithoutWorking,
                .actions = NextExample},
               {.title = "Length of an Arc.",
                .draw = [this] { DrawArcLength(); },
                .notes = {"The length of an arc starts from the fraction of the circle it "
                          "occupies.",
                          "360" + DegreeSign +
                              " is the distance all the way around; dividing 360 into the angle " +
                              AngleSign + " gives that fraction as a decimal.",
                          "Multiply the fraction by the circumference formula (2 " + Times +
                              " pi " + Times + " r).",
                          {}},
                .toolbar = WithWorking,
                .actions = NextExample},
               {.title = "Segment of a Circle.",
                .draw = [this] { DrawMinorMajorSegments(); },
                .notes = {"A segment is the part of a circle on either side of a chord.",
                          "The larger part is the major segment and the smaller the minor "
                          "segment.",
                          "The area of each is worked out on the next page.",
                          {}},
                .toolbar = WithoutWorking,
                .actions = NextExample},
               {.title = "Area of a Segment.",
                .draw = [this] { DrawSegmentArea(); },
                .notes = {"The area of a segment is the area of its sector less the area of the "
                          "isosceles triangle the two radii make with the chord.",
                          {},
                          {},
                          {}},
                .toolbar = WithWorking,
                .actions = NextExample},
               {.title = "Sector Area.",
                .draw = [this] { DrawSectorArea(); },
                .notes = {"To calculate the sector area.",
                          "The sector's fraction of the circle is the angle " + AngleSign +
                              " / 360.",
                          "Multiply that fraction by the formula for the area of the circle.",
                          {}},
                .toolbar = WithWorking,
                .actions = NextExample},
               {.title = "Circle Theorem.",
                .draw = [this] { DrawCircleTheoremPage(); },
                .notes = {"A triangle drawn inside a circle whose hypotenuse is the diameter of "
                          "the circle.",
                          "Angle b is always 90" + DegreeSign + ". As angle a falls from 90" +
                              DegreeSign +
                              ", angle c grows and the apex moves around the circumference; when "
                              "a equals c the triangle is isosceles. Try 45" +
                              DegreeSign + " for a.",
                          "The angles of the triangle add up to 180" + DegreeSign +
                              ", and 'a = 90" + DegreeSign + " - a.",
                          {}},
                .toolbar = WithWorking,
                .values = {limitedAngleValue("angle a", AngleA, LargestAngleA)},
                .actions = NoActions},
               {.title = "Circumference Angle.",
                .draw = [this] { DrawCircumferenceAnglePage(); },
                .notes = {"The angle at a point of the circumference between two other points of "
                          "the circle is (larger - smaller) / 2.",
                          "Input angles and compare the result with a transparent protractor held "
                          "against the screen.",
                          {},
                          {}},
                .toolbar = WithWorking,
                .values = {angleValue("Start angle", StartAngle),
                           angleValue("End angle", EndAngle)},
                .actions = NoActions},
               {.title = "Subtended Angle.",
                .draw = [this] { DrawSubtendedAnglePage(); },
                .notes = {"The angle subtended by an arc at the centre of a circle is formed by "
                          "joining two points of the circumference to the centre.",
                          "The circumference angle is (larger - smaller) / 2.",
                          "A reflex angle is above 180" + DegreeSign + " and below 360" +
                              DegreeSign + "; an obtuse angle above 90" + DegreeSign +
                              " and below 180" + DegreeSign + "; an acute angle between 0 and 90" +
                              DegreeSign + ".",
                          {}},
                .toolbar = WithWorking,
                .values = {angleValue("Start angle", StartAngle),
                           angleValue("End angle", EndAngle)},
                .actions = NoActions},
               {.title = "Cyclic Quadrilaterals.",
                .draw = [this] { DrawCyclicQuadrilateralPage(); },
                .notes = {"A cyclic quadrilateral joins four points on the circumference of a "
                          "circle.",
                          "The distance between any two of the points follows from the formula "
                          "for the length of a chord.",
                          {},
                          {}},
                .toolbar = WithWorking,
                .values = {angleValue("Position A", PositionA), angleValue("Position B", PositionB),
                           angleValue("Position C", PositionC),
                           angleValue("Position D", PositionD)}},
           }}) {}

// A length value: Length input kind, shown with FormatLengthTyped, stored as its magnitude.
TopicWindow::PageValue CircleAngles::lengthValue(const QString& name, float& value) {
    return shownMemberValue(name, InputKindName::Length, value, FormatLengthTyped, TakeMagnitude);
}

// An angle value without an upper limit, used by pages 10 to 12. Its magnitude is stored, so a
// typed -30 becomes 30.
TopicWindow::PageValue CircleAngles::angleValue(const QString& name, float& value) {
    return shownMemberValue(name, InputKindName::PositiveAngle, value, FormatAngleTyped,
                            TakeMagnitude);
}

// The magnitude is taken before the range check, so a typed -200 becomes 200 and then fails an
// AtMost limit of 180. The limit is captured by value because the lambda outlives this call.
TopicWindow::PageValue CircleAngles::limitedAngleValue(const QString& name, float& value,
                                                       double limit) {
    return shownMemberValue(name, InputKindName::PositiveAngle, value, FormatAngleTyped,
                            [limit](float& typed) {
                                TakeMagnitude(typed);
                                CheckInputRange(typed, limit, AtMost);
                            });
}

// StartAngle 50 is below EndAngle 285, so orderStartAndEnd swaps nothing on first use. The four
// positions rise around the circle, so the quadrilateral's sides A-B-C-D do not cross. ChordAngle
// 35 and AngleA 48 sit inside their limits of 180 and 89.
void CircleAngles::setDefaults() {
    AngleA = 48;
    StartAngle = 50;
    EndAngle = 285;
    PositionA = 35;
    PositionB = 105;
    PositionC = 173;
    PositionD = 264;
    CircleRadius = 55;
    ChordRadius = 25;
    ChordAngle = 35;
}

// The range test relies on TangentPage to SectorAreaPage being contiguous enum values. On those
// pages the action index is ignored and the page is redrawn through results(), which gives the
// random pages a fresh example. Every other page passes the click to TopicWindow.
void CircleAngles::triggerClicked(int page, int index) {
    if (page >= TangentPage && page <= SectorAreaPage) {
        results();
    } else {
        TopicWindow::triggerClicked(page, index);
    }
}

// Randomize is called before each of the three draws. The radius falls in [100, 150) and the start
// in [0, 330). The end is start - 10 plus up to 170, capped at 359, so the sweep runs from -10 to
// under 160 and is shorter near the cap. An attempt is kept only when the sweep reaches
// smallestSweep; after MaxSectorAttempts rejections FixedSector is returned.
CircleAngles::Sector CircleAngles::RandomSector(float smallestSweep) {
    for (int attempt = 0; attempt < MaxSectorAttempts; ++attempt) {
        Randomize();
        const float radius = RandomFraction() * 50 + 100;
        Randomize();
        const float start = RandomFraction() * 330;
        Randomize();
        // For example, start 300 with fraction 0.5 gives 300 + 85 - 10 = 375, which is capped to
        // 359 for a sweep of 59. A fraction near 0 gives end = start - 10, a negative sweep that
        // the test below always rejects.
        const float end = std::min(RandomFraction() * 170 + start - 10, 359.0f);
        if (end - start >= smallestSweep) {
            return {radius, start, end};
        }
    }
    // Only reached when every attempt fell short of smallestSweep. Its sweep of 120 satisfies both
    // of the callers' minimums, 40 and 10.
    return FixedSector;
}

} // namespace quorinth
