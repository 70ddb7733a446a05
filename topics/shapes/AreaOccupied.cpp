/*
 * Sets up the area window's six pages: parallelogram, trapezium, triangle, annulus, cylinder and
 * pyramid net. Each page value is tied to a member through lengthValue, angleValue or radiusValue,
 * whose store closures write the typed number into that member. ShapeAngle is shared by three
 * pages, and each page's closure applies its own limits. The two annulus radii are each checked
 * against the other's current value. BaseLength and VerticalHeight are also shared between pages.
 * The constructor runs setDefaults, so the members hold usable values before any page is drawn.
 */
#include "topics/shapes/AreaOccupied.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"

#include <optional>

namespace quorinth {

namespace {

// The same four toolbar buttons appear on all six pages.
constexpr std::int32_t FullToolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc;

} // namespace

// The angle limits per page are 30 to 90 for the parallelogram, 30 to 170 checked lowest first for
// the trapezium, and at most 90 for the triangle. The annulus keeps Ra at least Rb and Rb at most
// Ra.
AreaOccupied::AreaOccupied()
    : TopicWindow(
          {.name = "AreaOccupied",
           .title = "AREA",
           .stretch = 1.0f,
           .actions = {"Equation Editor"},
           .drawsWorking = true,
           .pages = {
               {.title = "Parallelogram Area.",
                .draw = [this] { DrawParallelogramArea(); },
                .notes = {"A parallelogram is a four-sided polygon whose opposite sides are "
                          "parallel. The other shapes shown are parallelograms too, known by "
                          "other names.",
                          "The perimeter is the total length of the sides, often named the base "
                          "and the slant height, so the perimeter is (base length + slant "
                          "height) " +
                              Times + " 2.",
                          "The area is the base multiplied by the height. The height is found "
                          "from the angle a, or by Pythagoras' theorem from the slant height.",
                          "The triangles that lie outside the parallelogram can be ignored when "
                          "the area is worked out."},
                .toolbar = FullToolbar,
                .values = {lengthValue("base", BaseLength), lengthValue("slant height", SideLength),
                           angleValue("angle a", 90, 30, false)}},
               {.title = "Trapezium Area.",
                .draw = [this] { DrawTrapeziumArea(); },
                .notes = {"A trapezium (trapezoid) may have sides and angles that all differ, "
                          "but two of its sides are parallel. Its area is the top plus the base, "
                          "multiplied by 0.5 (or divided by two), multiplied by the height.",
                          "The calculation then treats the shape as a rectangle. The angles only "
                          "matter when a missing side length has to be found with the "
                          "trigonometric ratios.",
                          "The perimeter of a trapezoid is the sum of all its side lengths.",
                          {}},
                .toolbar = FullToolbar,
                .values = {lengthValue("base", BaseLength), lengthValue("height", VerticalHeight),
                           lengthValue("top", TopLength), angleValue("angle a", 170, 30, true)}},
               {.title = "Triangle Area.",
                .draw = [this] { DrawTriangleArea(); },
                .notes = {"A triangle is a polygon (a plane shape having three or more sides) "
                          "with three sides.",
                          "The right-angled triangle has one angle of 90" + DegreeSign +
                              ", the isosceles two equal sides and angles, and the equilateral "
                              "three equal sides and angles. Not shown are the acute-angled "
                              "triangle (all angles below 90" +
                              DegreeSign + "), the obtuse-angled (one angle above 90" + DegreeSign +
                              ") and the scalene (no equal sides or angles).",
                          "The area of a triangle is exactly half that of a square or rectangle "
                          "with the same height and base; the angles do not matter.",
                          "Draw the triangle inside a rectangle of the same size: the triangles "
                          "outside it add up to the triangle's own area. The perimeter is the "
                          "sum of the three side lengths."},
                .toolbar = FullToolbar,
                .values = {lengthValue("base", BaseLength), lengthValue("side 1.", SideLength),
                           angleValue("angle " + AngleSign, 90, 0, false)}},
               {.title = "Annulus Area.",
                .draw = [this] { DrawAnnulusArea(); },
                .notes = {"The surface area of an annulus, or ring, is needed for example for the "
                          "cross-section of a pipe, a tube or a flexible copper cable.",
                          "Work out the area within the outside diameter and subtract the area "
                          "of the hole or core in its middle.",
                          {},
                          {}},
                .toolbar = FullToolbar,
                .values = {radiusValue("radius Ra", OuterRadius, InnerRadius, AtLeast),
                           radiusValue("radius Rb", InnerRadius, OuterRadius, AtMost)}},
               {.title = "Cylinder Surface Area.",
                .draw = [this] { DrawCylinderSurfaceArea(); },
                .notes = {"A cylinder is a solid with a curved surface and two circular bases; "
                          "its height is measured between the base and the top.",
                          "Picture the cylinder as a tube cut along its side and laid flat: it "
                          "gives a square or a rectangle.",
                          "The area of that rectangle plus the area of one end multiplied by two "
                          "is the total surface area.",
                          {}},
                .toolbar = FullToolbar,
                .values = {lengthValue("radius", CylinderRadius),
                           lengthValue("length", CylinderLength)}},
               {.title = "Pyramid Net and Surface Area.",
                .draw = [this] { DrawPyramidNet(); },
                .notes = {"A net is a shape that, cut out and folded, makes a solid object.",
                          "The surface area is the area of one isosceles triangle (a side of the "
                          "pyramid) multiplied by four, added to the area of the base.",
                          {},
                          {}},
                .toolbar = FullToolbar,
                .values = {lengthValue("base side", BaseLength),
                           lengthValue("slant height", VerticalHeight)},
                .defaults = [this] { VerticalHeight = 43; }},
           }}) {
    // The window's first showing draws its page before Proc_1 sets the page's values: with the
    // values at their defaults from the start, it never draws from values the page does not use.
    setDefaults();
}

// Page values of kind Length, shown and echoed through FormatLengthTyped.
TopicWindow::PageValue AreaOccupied::lengthValue(const QString& name, float& measure) {
    return shownMemberValue(name, InputKindName::Length, measure, FormatLengthTyped);
}

// Starts from the plain member value for ShapeAngle, then replaces its store so that each page can
// apply its own limits to the shared angle.
TopicWindow::PageValue AreaOccupied::angleValue(const QString& name, double highest, double lowest,
                                                bool lowestFirst) {
    PageValue value = memberValue(name, InputKindName::PositiveAngle, ShapeAngle, FormatAngle);
    // The limits and their order are captured by value, so each page's closure keeps its own
    // values although all write the same member.
    value.store = [this, highest, lowest, lowestFirst](double typed) {
        // The typed angle passes through WholeWithin before any check, so the checks and the label
        // see the value actually stored.
        ShapeAngle = WholeWithin(typed);
        // The order of the two checks is chosen per page; the trapezium checks its lowest limit
        // first.
        if (lowestFirst) {
            CheckInputRange(ShapeAngle, lowest, AtLeast);
            CheckInputRange(ShapeAngle, highest, AtMost);
        } else {
            CheckInputRange(ShapeAngle, highest, AtMost);
            // A lowest limit of 0 is not checked at all; the triangle page passes 0, so only its
            // upper limit of 90 applies.
            if (lowest > 0) {
                CheckInputRange(ShapeAngle, lowest, AtLeast);
            }
        }
        // The dialog wrote the value as typed; the label shows the whole angle drawn.
        ShowStoredValue(FormatAngle(ShapeAngle));
    };
    // The returned value keeps memberValue's name, kind and display, with only the store replaced.
    return value;
}

// The other radius is held by reference, so each store compares against its current value, not the
// value it had when the page was built.
TopicWindow::PageValue AreaOccupied::radiusValue(const QString& name, float& radius,
                                                 const float& other, std::int16_t mode) {
    PageValue value = lengthValue(name, radius);
    // Overrides the store that lengthValue set up; the display part is kept.
    value.store = [&radius, &other, mode](double typed) {
        radius = ToSingle(typed);
        // A radius held to the other one is named in the message as the label shows it, with
        // every figure typed for the other radius (33.125cm, not 33.13cm).
        if (const std::optional<double> held = ClampToRange(radius, other, mode)) {
            // Raised before the held radius is written back, and only when the radius is held.
            IgnoreValueChange = True;
            radius = float(*held);
            ReportClampedValue(mode, FormatLengthTyped(radius));
        }
        // The label always shows the stored radius, whether held or as typed.
        ShowStoredValue(FormatLengthTyped(radius));
    };
    return value;
}

// The defaults meet every rule above. Ra 33 is at least Rb 22, and ShapeAngle 60 lies inside 30 to
// 90, 30 to 170 and at most 90. The pyramid page declares 43 for VerticalHeight in its own
// defaults lambda.
void AreaOccupied::setDefaults() {
    BaseLength = 28;
    VerticalHeight = 19;
    TopLength = 13;
    ShapeAngle = 60;
    SideLength = 14;
    OuterRadius = 33;
    InnerRadius = 22;
    CylinderRadius = 10;
    CylinderLength = 15;
}

} // namespace quorinth
