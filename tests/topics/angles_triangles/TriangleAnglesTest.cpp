/*
 * Tests the older Triangle Angles window through the TopicPageTest fixture. Each test opens a
 * page, drives its trigger buttons, fields or drag-and-drop, then checks the texts, lines and
 * shapes recorded from the window's pictures and working box, along with fields such as
 * ScaleFactor, OctagonSize and ObjectX. Opening the enlargement page brings the octagon size and
 * scale factor back to their starting values, and a drop moves the locus object only while the
 * locus page is open.
 */
#include "topics/angles_triangles/TriangleAngles.h"

#include "platform/DragPicture.h"
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

namespace quorinth {
namespace {

// The degree sign appended to every expected angle text below.
const QString Degree = QStringLiteral("\u00B0");

// The older Triangle Angles window runs on the same code as the chapter's window; these tests
// cover where the two differ and that the shared behaviour reaches this window too.
class TriangleAnglesTest : public TopicPageTest<TriangleAngles> {
protected:
    DrawingRecord page() const { return DrawingRecord(*window.Picture1(), 1.0f); }
    void click(int index) { window.Trigger(index)->click(); }
    // Returns an empty string when the working holds no text, so the endsWith checks fail instead
    // of reading past an empty list.
    QString lastWorking() const {
        const QStringList texts = working().texts();
        return texts.isEmpty() ? QString() : texts.last();
    }
};

TEST_F(TriangleAnglesTest, OpensOnItsOwnSlotWithItsOwnNotes) {
    EXPECT_EQ(window.TopicSlot(), 56);
    const int paragraphs[] = {4, 3, 4, 2, 2, 2, 2, 2};
    for (int pageNumber = 0; pageNumber < 8; ++pageNumber) {
        SCOPED_TRACE(pageNumber);
        openPage(pageNumber);
        // Pages 1, 5 and 6 expect toolbar mask 7; every other page expects 15.
        EXPECT_EQ(ToolbarMask[56], pageNumber == 1 || pageNumber == 5 || pageNumber == 6 ? 7 : 15);
        window.TheoryButton();
        for (int paragraph = 1; paragraph <= 4; ++paragraph) {
            // A notes paragraph is empty exactly when its number is past that page's count in
            // paragraphs, so page 0 fills paragraphs 1 to 4 and page 3 only 1 and 2.
            EXPECT_EQ(NotesText[paragraph].isEmpty(), paragraph > paragraphs[pageNumber])
                << paragraph;
        }
    }
    openPage(TriangleAngles::LocusPage);
    window.TheoryButton();
    EXPECT_EQ(NotesText[1], "The locus is the path of a point that keeps a rule, here equally far "
                            "from the fixed points A and B.");
}

TEST_F(TriangleAnglesTest, NegativeScaleFactorWithoutUnits) {
    openPage(TriangleAngles::NegativeScalePage);
    EXPECT_TRUE(page().textAt("Scale factor = (-3)", 300 + 75, 20));
    EXPECT_TRUE(page().has("Distance d1 = 62"));
    EXPECT_TRUE(page().has("Distance d2 = 188"));
    // The working divides d2 by d1, 188 over 62, and shows the negative scale factor -3 on the row
    // beneath.
    EXPECT_TRUE(working().fraction("188", "62", 30, 8, 10, 200));
    EXPECT_TRUE(working().textOnRow("= -3", 30, 100));
    int dottedInColour6 = 0;
    for (const DrawRecord& line : page().lines(6)) {
        dottedInColour6 += line.lineStyle == DotLine;
    }
    EXPECT_EQ(dottedInColour6, 8) << "the rays through the centre of enlargement";
    EXPECT_EQ(window.Calcbox()->height(), 148);

    // Button 0 keeps a scale factor of 5 set directly and redraws with distances 42 and 208;
    // button 1 with a factor of 1 gives equal distances of 125 and a factor of -1.
    window.ScaleFactor = 5;
    click(0);
    EXPECT_EQ(window.ScaleFactor, 5);
    EXPECT_TRUE(page().has("Distance d1 = 42"));
    EXPECT_TRUE(page().has("Distance d2 = 208"));
    window.ScaleFactor = 1;
    click(1);
    EXPECT_EQ(window.ScaleFactor, 1);
    EXPECT_TRUE(working().fraction("125", "125", 30, 8, 10, 200));
    EXPECT_TRUE(working().textOnRow("= -1", 30, 100));
}

TEST_F(TriangleAnglesTest, EnlargementPrintsTheImageSizesFromTheirLeftEdge) {
    openPage(TriangleAngles::EnlargementPage);
    EXPECT_TRUE(page().textAt("150", 220, 50 + 40 * 3));
    EXPECT_TRUE(page().textAt("150", 250, 50 + 52 * 3));
}

TEST_F(TriangleAnglesTest, OctagonButtonsAndThePageChange) {
    openPage(TriangleAngles::OctagonPage);
    EXPECT_TRUE(working().textAt(
        "Octagon interior angles = 135" + Degree + "  *  8 sides = 1080" + Degree, 10, 25));
    window.OctagonSize = 200;
    click(0);
    EXPECT_EQ(window.OctagonSize, 200);
    window.OctagonSize = 50;
    click(1);
    EXPECT_EQ(window.OctagonSize, 50);
    window.ScaleFactor = 5;
    // Opening the enlargement page gives an octagon size of 100 and a scale factor of 3, whatever
    // was set before.
    openPage(TriangleAngles::EnlargementPage);
    EXPECT_EQ(window.OctagonSize, 100);
    EXPECT_EQ(window.ScaleFactor, 3);
}

TEST_F(TriangleAnglesTest, LocusObjectSitsOnThePathAndFollowsTheDrop) {
    openPage(TriangleAngles::LocusPage);
    const PictureBox& picture = *window.Picture1();
    // Converts Picture2's pixel position to Picture1's units and rounds half to even, so the
    // points compare exactly.
    const auto place = [&] {
        return QPointF(RoundHalfEven(window.Picture2()->x() / picture.pixelsPerUnitX()),
                       RoundHalfEven(window.Picture2()->y() / picture.pixelsPerUnitY()));
    };
    EXPECT_EQ(place(), QPointF(45, 105));
    EXPECT_TRUE(page().textAt("Direction of travel << >>", 20, 118));
    EXPECT_EQ(page().of(DrawKind::Circle).size(), 2u) << "A and B, filled";

    // The drop takes only the x of 250; the object stays at y 105 on the path.
    window.Picture1_DragDrop(window.Picture2(), 250, 30);
    EXPECT_EQ(window.ObjectX, 250);
    EXPECT_EQ(place(), QPointF(250, 105));

    openPage(TriangleAngles::OctagonPage);
    window.Picture1_DragDrop(window.Picture2(), 100, 30);
    // On the octagon page ObjectX reads 300 after the drop, not the dropped 100.
    EXPECT_EQ(window.ObjectX, 300) << "another page only redraws";
}

TEST_F(TriangleAnglesTest, RandomPagesDrawOnTheSharedConstructions) {
    // A fixed seed makes the 50 random drawings the same on every run.
    SeedRandomStream(57);
    openPage(TriangleAngles::InteriorAnglesPage);
    EXPECT_EQ(window.Calcbox()->height(), 148);
    for (int drawing = 0; drawing < 50; ++drawing) {
        click(0);
        // Each random triangle's working ends with its angles summing to 180 degrees, and each
        // quadrilateral's with 360.
        EXPECT_TRUE(lastWorking().endsWith(" = 180" + Degree)) << lastWorking().toStdString();
    }
    openPage(TriangleAngles::QuadrilateralPage);
    for (int drawing = 0; drawing < 50; ++drawing) {
        click(0);
        EXPECT_TRUE(lastWorking().endsWith(" = 360" + Degree)) << lastWorking().toStdString();
    }
    openPage(TriangleAngles::ExteriorAnglesPage);
    EXPECT_TRUE(page().textAt("Internal.", 520, 30));
    // The exterior angles page expects a taller working box, 167 against the 148 of the interior
    // angles page.
    EXPECT_EQ(window.Calcbox()->height(), 167);
}

} // namespace
} // namespace quorinth
