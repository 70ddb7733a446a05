/*
 * Builds the Volume window's five pages and the typed measures they share. Each page gives a
 * drawing callback, up to four note paragraphs, a toolbar mask and its editable values. The values
 * bind page inputs to the member floats through lengthValue. setDefaults gives those members their
 * starting sizes, which the drawers then read when a page is drawn.
 */
#include "topics/shapes/Volume.h"

#include "toolkit/CheckInputRange.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"

#include <cmath>

namespace quorinth {

namespace {

// The largest measure in centimetres a page takes.
constexpr double MeasureLimit = 99;

} // namespace

// The page order here must match the Page enum, cylinder 0 to sphere 4. The drawing lambdas
// capture this but run only when a page is drawn, after construction. Pages share members: typing
// a radius on the cylinder page also changes the cone, Length is shared by the cylinder and prism,
// Base by the prism and pyramid, and Height by the pyramid and cone.
Volume::Volume()
    : TopicWindow(
          {.name = "Volume",
           .title = "VOLUME",
           .stretch = 1.28f,
           .actions = {"Equation Editor"},
           .drawsWorking = true,
           .pages = {
               {.title = "Cylinder Volume.",
                .draw = [this] { DrawCylinderVolume(); },
                .notes = {"The volume of a solid object is the amount of space it takes up, "
                          "measured in three directions: length, width and height.",
                          "To find the volume of a cylinder, first work out the area of its end "
                          "and then multiply it by the length. With the measures in centimetres "
                          "the volume is in cubic centimetres.",
                          "Knowing volumes tells how many objects or parts will fit into a "
                          "container of known size. In practice the answer is an estimate, "
                          "because of the empty space left between the items, but it is a useful "
                          "guide.",
                          {}},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {lengthValue("radius", Radius), lengthValue("length", Length)}},
               {.title = "Triangular Prism Volume.",
                .draw = [this] { DrawTriangularPrismVolume(); },
                .notes = {"A triangular prism is a solid whose cross-section is a triangle all "
                          "along its length.",
                          "Its volume is the area of the triangular end multiplied by the length. "
                          "A rectangular box with the same measures, divided by two, gives the "
                          "same answer.",
                          {},
                          {}},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {lengthValue("base/height", Base), lengthValue("length", Length)},
                .stretch = 1.0f},
               {.title = "Pyramid Volume.",
                .draw = [this] { DrawPyramidVolume(); },
                .notes = {"A pyramid always holds one third of the volume of a cube or "
                          "rectangular solid with the same base and height.",
                          "So multiply the area of the base by the height and divide by three. "
                          "The result is a volume, so it is shown in cubic units.",
                          {},
                          {}},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {lengthValue("base", Base), lengthValue("height", Height)},
                .stretch = 1.0f},
               {.title = "Cone Volume.",
                .draw = [this] { DrawConeVolume(); },
                .notes = {"A cone always holds one third of the volume of a cylinder with the "
                          "same base radius and height.",
                          {},
                          {},
                          {}},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {lengthValue("radius", Radius), lengthValue("height", Height)},
                .stretch = 1.0f},
               {.title = "Sphere Volume.",
                .draw = [this] { DrawSphereVolume(); },
                .notes = {"A sphere can be thought of as a complex shape.",
                          "A net of a sphere would be hard to draw accurately, so its volume is "
                          "found from a formula.",
                          "For any irregular shape, the liquid it displaces gives its volume.",
                          "Fill a container of known volume with liquid, put the object in, take "
                          "it out again and measure the liquid that is left: the container's "
                          "volume less the liquid left is the object's volume."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {lengthValue("Diameter", Diameter)},
                .stretch = 1.0f},
           }}) {}

// Both lambdas hold a reference to the member, so the returned value reads and writes that member
// directly. It stays valid for as long as the window that owns the member.
TopicWindow::PageValue Volume::lengthValue(const QString& name, float& measure) {
    return {name, InputKindName::Length, [&measure] { return FormatLengthTyped(measure); },
            [&measure](double typed) {
                // A negative entry keeps only its size, so typing -3.5 stores 3.5.
                double magnitude = std::fabs(typed);
                // The size is checked against 99 centimetres before anything is written to the
                // member.
                CheckInputRange(magnitude, MeasureLimit, AtMost);
                // The value is narrowed from double to float, which matches the members' type.
                measure = float(magnitude);
                // The dialog wrote the length to two decimals; the label shows it as typed.
                ShowStoredValue(FormatLengthTyped(measure));
            }};
}

// With these values the cylinder is π × 2.5² ≈ 19.63 cm² × 4 ≈ 78.54 cm³, the prism is 5 × 5 / 2 ×
// 4 = 50 cm³, and the pyramid is 5² × 10 / 3 ≈ 83.33 cm³.
void Volume::setDefaults() {
    Radius = 2.5f;
    Length = 4;
    Base = 5;
    Height = 10;
    // The drawer halves this, so the sphere's radius is 37.5. The sphere is drawn at one size
    // whatever the diameter, so this value changes only its texts.
    Diameter = 75;
}

} // namespace quorinth
