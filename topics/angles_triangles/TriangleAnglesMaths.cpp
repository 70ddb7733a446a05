/*
 * Builds the settings of the contents chapter's Triangle Angles window and passes them to
 * TriangleAnglesWindow, whose page drawers read them from edition_. MathsEdition returns an
 * Edition with no slot, notes of two lines per page, a working height of 134, and the places and
 * texts in which this window differs from the older one.
 */
#include "topics/angles_triangles/TriangleAnglesMaths.h"

#include "toolkit/PageText.h"

namespace quorinth {

namespace {

TriangleAnglesMaths::Edition MathsEdition() {
    // A QString, so each literal joined to it with + becomes a QString.
    const QString degrees = DegreeSign;
    // drawerPlacesObject false keeps DrawLocus from calling showObject, and locusPointsFilled
    // false draws A and B as dots. imageSizesFromLeft false right-aligns the image sizes. " cm"
    // follows each of the distances d1 and d2. octagonSidesProduct uses the Times sign, as the
    // other working lines do, so the line reads "135°" Times "8 sides = 1080°".
    return {
        .name = "TriangleAnglesMaths",
        .slot = std::nullopt,
        .notes =
            {{{"A triangle is a three sided polygon.",
               "Its three internal angles always add up to 180" + degrees +
                   ". Knowing two of them, the third is 180" + degrees +
                   " less the sum of the other two.",
               "", ""},
              {"Congruent means consistent or the same as.",
               "Congruent triangles have the same size and the same shape. They are drawn here on "
               "a common base line only to make the comparison clear: a triangle turned round is "
               "still congruent.",
               "", ""},
              {"A quadrilateral is a four sided shape, quad meaning four.",
               "When the lengths of the sides change, the internal angles no longer stay at 90" +
                   degrees + " as in a square, but the four angles always add up to 360" + degrees +
                   ". Knowing three of them, the fourth is 360" + degrees + " less their sum.",
               "", ""},
              {"To measure exterior angles it is necessary to extend the lines which make up the "
               "sides of a triangle.",
               "Each exterior angle is 180" + degrees + " less the internal angle beside it.", "",
               ""},
              {"An octagon is an eight sided figure.",
               "All its sides are equal. Its angles and the relationships between its sides do "
               "not depend on its size, and its area is eight times the area of one of the "
               "triangles it is cut into.",
               "", ""},
              {"The locus is the path of a point that keeps a rule, here equally far from the "
               "fixed points A and B.",
               "At every point along its path the object is equally far from the fixed points A "
               "and B.",
               "", ""},
              {"Enlargement or reduction in the size of a drawing occurs when a scale factor is "
               "applied to all the measurements which make up the object size.",
               "The result is called the image. Scale factors above one enlarge it; factors below "
               "one, not shown here, reduce it.",
               "", ""},
              {"Apply a negative scale factor and the image turns upside down.",
               "The scale factor is the distance d2 divided by the distance d1, or any measurement "
               "of the image divided by the same measurement of the object.",
               "", ""}}},
        .workingHeight = 134,
        .internalX = 525,
        .drawerPlacesObject = false,
        .objectTopAtDrawing = 85,
        .locusPointsFilled = false,
        .travelY = 125,
        .imageSizesFromLeft = false,
        .distanceUnit = " cm",
        .constructionColour = 8,
        .octagonSidesProduct = "  " + Times + " 8 sides = 1080",
    };
}

} // namespace

// Every page of this window draws with the contents-chapter edition, read through edition_.
TriangleAnglesMaths::TriangleAnglesMaths() : TriangleAnglesWindow(MathsEdition()) {}

} // namespace quorinth
