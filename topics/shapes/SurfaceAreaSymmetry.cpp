/*
 * Builds the Surface Area and Symmetry window from six page descriptions, listed in the order of
 * the Page enum. The cone and sphere pages carry toolbar masks and typed values; the four symmetry
 * pages clear their actions and hide the panel. Each page's draw entry is a lambda capturing this,
 * so drawing calls back into this object's drawers. The typed measures live in Diameter and
 * SlantHeight: each value's store step writes the magnitude of the typed number into its member,
 * applies any range check, then shows the stored text. Only the cone page ties the two measures to
 * each other; the sphere's diameter is kept as its magnitude alone.
 */
#include "topics/shapes/SurfaceAreaSymmetry.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"

#include <cmath>

namespace quorinth {

namespace {

// The offset of the pages drawn to the right of the picture's left edge.
constexpr std::int16_t PagesOffset = 75;

} // namespace

// Only the first four pages set offsetX to PagesOffset, so the pyramid and cube pages keep the
// descriptor's default. Those two pages also have no toolbar and no values.
SurfaceAreaSymmetry::SurfaceAreaSymmetry()
    : TopicWindow(
          {.name = "SurfaceAreaSymmetry",
           .title = "SURFACE AREA and SYMMETRY",
           .stretch = 1.28f,
           .actions = {"Equation Editor"},
           .drawsWorking = true,
           .pages = {
               {.title = "Surface Area of a Cone.",
                .draw = [this] { DrawConeSurfaceArea(); },
                .notes = {"A cone has a circular base and a side that tapers to a point, the "
                          "vertex or apex. Its height is the vertical distance between the base "
                          "and the apex; its slant height is the length of the side from the "
                          "base to the apex.",
                          "A cone slit up its side and laid flat forms the sector of a circle.",
                          "The total surface area is the area of the sector plus the area of the "
                          "base. To draw the sector you need its angle " +
                              AngleSign + " found from the formulae shown.",
                          {}},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {slantHeightValue(), diameterValue(true)},
                .offsetX = PagesOffset},
               {.title = "Sphere Surface Area.",
                .draw = [this] { DrawSphereSurfaceArea(); },
                .notes = {"A sphere is a solid whose surface points are all the same distance from "
                          "its centre; a ball bearing is an example from engineering.",
                          "The surface area of a sphere is found by applying the formula shown.",
                          "A sphere has no practical net. The area of any complex shape could be "
                          "measured by coating it and measuring how much coating was used.",
                          {}},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {diameterValue(false)},
                .offsetX = PagesOffset},
               {.title = "Lines of Symmetry.",
                .draw = [this] { DrawLinesOfSymmetry(); },
                .notes = {"A line of symmetry is the line about which one half of a shape mirrors "
                          "the other half exactly. A shape can have several, horizontal, "
                          "vertical, diagonal or at any angle.",
                          "A circle and a square are typical examples.",
                          {},
                          {}},
                .actions = QStringList{},
                .offsetX = PagesOffset,
                .hidesPanel = true},
               {.title = "Planes of Symmetry.",
                .draw = [this] { DrawPlanesOfSymmetry(); },
                .notes = {"The two halves are named A and B, and the cut between them is the "
                          "'plane of symmetry': a plane that divides a three-dimensional object "
                          "into two halves that mirror each other exactly.",
                          "Some objects have many planes of symmetry, depending on how they are "
                          "viewed.",
                          {},
                          {}},
                .actions = QStringList{},
                .offsetX = PagesOffset,
                .hidesPanel = true},
               {.title = "Pyramid.",
                .draw = [this] { DrawPyramidSymmetry(); },
                .notes = {"A pyramid has more than one line of symmetry: each cut shown produces "
                          "two identical objects.",
                          "How many faces, corners and edges does a pyramid have? Are all its "
                          "faces the same shape? What shapes are its sides and its base?",
                          {},
                          {}},
                .actions = QStringList{},
                .hidesPanel = true},
               {.title = "Cube.",
                .draw = [this] { DrawCubeSymmetry(); },
                .notes = {"A cube is another object that can be cut into two objects of identical "
                          "size and shape. Does it have other planes of symmetry?",
                          "How many faces, corners and edges does a cube have? Are all its faces "
                          "the same shape, and what shape is each face?",
                          {},
                          {}},
                .actions = QStringList{},
                .hidesPanel = true},
           }}) {
    // The window's first showing draws its page before Proc_1 sets the page's values: with the
    // values at their defaults from the start, it never draws from values the page does not use.
    setDefaults();
}

// Takes memberValue's descriptor bound to SlantHeight and replaces only its store step. The cone
// page lists this value before the diameter.
TopicWindow::PageValue SurfaceAreaSymmetry::slantHeightValue() {
    PageValue value =
        memberValue("Slant height", InputKindName::Length, SlantHeight, FormatLengthTyped);
    // A cone's side is never shorter than its base radius.
    value.store = [this](double typed) {
        // A typed -100 is stored as 100, narrowed by ToSingle to the float member.
        SlantHeight = ToSingle(std::fabs(typed));
        // The check runs on the value already stored, against half the current diameter. At the
        // default diameter of 75 the floor is 37.5, so a typed 30 falls below it.
        CheckInputRange(SlantHeight, Diameter / 2.0, AtLeastRaised);
        ShowStoredValue(FormatLengthTyped(SlantHeight)); // as typed, not as the dialog wrote it
    };
    return value;
}

// The flag is true only for the cone page. There the diameter is bounded by the slant height; the
// sphere page passes false and takes any magnitude.
TopicWindow::PageValue SurfaceAreaSymmetry::diameterValue(bool heldByTheSlantHeight) {
    PageValue value = memberValue("Diameter", InputKindName::Length, Diameter, FormatLengthTyped);
    // The flag is captured by value, so each page's store step keeps the bound it was built with.
    value.store = [this, heldByTheSlantHeight](double typed) {
        Diameter = ToSingle(std::fabs(typed));
        // With the default slant height of 100, any diameter above 200 is out of range. Each bound
        // uses the other measure as it currently stands, so the order in which the two are typed
        // decides which check applies.
        if (heldByTheSlantHeight) {
            CheckInputRange(Diameter, 2.0 * SlantHeight, AtMost);
        }
        // Shows the magnitude that was stored, not the signed number that was typed.
        ShowStoredValue(FormatLengthTyped(Diameter));
    };
    return value;
}

// The defaults meet both cone bounds: a diameter of 75 is at most twice 100, and a slant height of
// 100 is at least 37.5.
void SurfaceAreaSymmetry::setDefaults() {
    Diameter = 75;
    SlantHeight = 100;
}

} // namespace quorinth
