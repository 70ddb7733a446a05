/*
 * Builds the settings of the older Triangle Angles window and passes them to TriangleAnglesWindow,
 * whose page drawers read them from edition_. OlderEdition returns one Edition with the window's
 * name and slot, eight groups of four note lines, and the places, texts and colours where this
 * window differs. In the shown drawers, drawerPlacesObject makes DrawLocus show the object itself,
 * and locusPointsFilled draws A and B as circles rather than dots. imageSizesFromLeft starts the
 * enlargement's image sizes at their left end, and constructionColour colours the dotted
 * construction lines.
 */
#include "topics/angles_triangles/TriangleAngles.h"

#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"

namespace quorinth {

namespace {

// A group with fewer than four lines fills the rest with empty strings, so every group has exactly
// four entries.
TriangleAngles::Edition OlderEdition() {
    // Held as a QString, so each note literal joined to it with + becomes a QString and every line
    // can be built in place.
    const QString degrees = DegreeSign;
    // travelY is the height of the locus page's "Direction of travel" text, and internalX is the x
    // of the exterior page's "Internal." heading. objectTopAtDrawing is the top passed to
    // showObject when drawerPlacesObject is set. An empty distanceUnit shows d1 and d2 bare.
    // octagonSidesProduct is joined between "135°" and a closing degree sign, so the working reads
    // "Octagon interior angles = 135°  *  8 sides = 1080°".
    return {
        .name = "TriangleAngles",
        .slot = 56,
        .notes =
            {{{"A triangle is a polygon with three sides.",
               "Its three internal angles always add up to 180" + degrees +
                   ": when two of them are known, the third is 180 less their sum.",
               "In circuit work the angles mostly come from right-angled triangles. The compound "
               "angles of alternating-current phasors become clearer when extra lines split the "
               "drawing into right-angled triangles, whose internal angles again add up to 180" +
                   degrees + ".",
               "A triangle often stands for voltage or current amplitudes by its sides and for "
               "their relative phase angles by its angles."},
              {"Congruent means consistent, or the same as.",
               "The two triangles have the same size and shape. They share a base line only to "
               "make the comparison clear; either may be turned round and they stay congruent.",
               "Two identical triangles found in circuit calculations mean that the voltages, "
               "currents and phase angles around the circuit are the same too.",
               ""},
              {"A quadrilateral is a shape with four sides, quad meaning four.",
               "When the lengths of the sides change, the internal angles no longer stay at 90" +
                   degrees + " as in a square, but they always add up to 360" + degrees +
                   ": knowing three of them, the fourth is 360 less their sum.",
               "The resistivity of a piece of material needs its cross-sectional area before it "
               "is multiplied by the length. The track of a variable-resistance slider may have "
               "such a four-sided end, which is broken into squares and right-angled triangles.",
               "The areas of those parts are then added to give the whole cross-sectional area."},
              {"Exterior angles are measured by extending the lines that form the sides of a "
               "triangle.",
               "Each can also be found by taking its internal angle from 180" + degrees + ".", "",
               ""},
              {"An octagon is a figure with eight sides.",
               "All its sides are equal. Whatever its size, its internal angles and the "
               "relationships between its sides stay the same, and its area is eight times the "
               "area of one of its triangles.",
               "", ""},
              {"The locus is the path of a point that keeps a rule, here equally far from the "
               "fixed points A and B.",
               "At every moment along its path the object is equally far from the two fixed "
               "points A and B.",
               "", ""},
              {"Enlargement or reduction happens when a scale factor is applied to every "
               "measurement of the object.",
               "The result is the image: factors greater than one enlarge it, and factors less "
               "than one, not shown here, reduce it.",
               "", ""},
              {"A negative scale factor turns the image upside down.",
               "The scale factor is the distance d2 divided by d1, or any measurement of the image "
               "divided by the same measurement of the object; as both have the same shape, this "
               "holds for every side.",
               "", ""}}},
        .workingHeight = WorkingHeight,
        .internalX = 520,
        .drawerPlacesObject = true,
        .objectTopAtDrawing = 105,
        .locusPointsFilled = true,
        .travelY = 118,
        .imageSizesFromLeft = true,
        .distanceUnit = "",
        .constructionColour = 6,
        .octagonSidesProduct = "  *  8 sides = 1080",
    };
}

} // namespace

// Every page of this window draws with the older edition, since the drawers read all their
// differing values from edition_.
TriangleAngles::TriangleAngles() : TriangleAnglesWindow(OlderEdition()) {}

} // namespace quorinth
