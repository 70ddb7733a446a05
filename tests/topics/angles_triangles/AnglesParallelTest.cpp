/*
 * Tests the five pages of AnglesParallel through the shared TopicPageTest fixture. Each test opens
 * a page with openPage, moves Slider1 with slideTo, and then reads the drawing record of Picture1.
 * From that record it checks texts at given points, coloured two-pixel lines, arcs, sectors and
 * circles. The tests rely on a slider change leaving the page redrawn before page() is read again.
 * One test also checks that each page reset replaces the angle the slider held on the page before.
 */
#include "topics/angles_triangles/AnglesParallel.h"

#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/SharedState.h"
#include "toolkit/ToolbarAction.h"

#include <QLineF>
#include <QSlider>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorinth {
namespace {

// Appended to every expected angle text, so the strings match the page's drawn texts character for
// character.
const QString Degree = QStringLiteral("\u00B0");
// Used only to fold a sector's end-minus-start difference into the range 0 to 2π.
constexpr double Pi = 3.14159265358979;

// Adds helpers over the fixture's window: a fresh drawing record for each call, a slider move, and
// a filter for wide lines of one colour.
class AnglesParallelTest : public TopicPageTest<AnglesParallel> {
protected:
    // The whole window draws at stretch 1.
    DrawingRecord page() const { return DrawingRecord(*window.Picture1(), 1.0f); }

    // The user moves the slider to v.
    void slideTo(int v) { window.Slider1()->setValue(v); }

    // The lines two pixels wide in a colour, in the order drawn.
    std::vector<QLineF> wideLines(std::int32_t colour) const {
        // The drawing order is kept, so at(0) is the first matching line the page drew.
        std::vector<QLineF> found;
        for (const DrawRecord& item : page().of(DrawKind::Line)) {
            // A line is kept only when its pen width is 2 and its colour equals the numbered
            // colour that ColourFromNumber gives.
            if (item.penWidth == 2 && item.colour == ColourFromNumber(colour)) {
                found.emplace_back(item.from, item.to);
            }
        }
        return found;
    }
};

TEST_F(AnglesParallelTest, EveryPageSetsItsSliderAndHint) {
    struct Case {
        int page;
        int minimum;
        int maximum;
        int start;
        QString hint;
    };
    // Each row gives a page's slider minimum, maximum and start value, and the hint shown in
    // Label1.
    const Case cases[] = {
        {AnglesParallel::AngleNamesPage, 0, 360, 45,
         "Adjust angle between 0" + Degree + " and 360" + Degree},
        {AnglesParallel::OppositeAnglesPage, 20, 75, 48,
         "Adjust angle 'a' between 20" + Degree + " and 75" + Degree},
        {AnglesParallel::AlternateAnglesPage, 10, 90, 50,
         "Decrease angle 'a' from 170" + Degree + " to 90" + Degree},
        {AnglesParallel::CorrespondingAnglesPage, 10, 90, 50,
         "Increase angle 'a' from 10" + Degree + " to 90" + Degree},
        {AnglesParallel::SupplementaryAnglesPage, 10, 90, 50,
         "Adjust angle 'a' between 170" + Degree + " and 90" + Degree},
    };
    // A page is opened first so that the first slideTo(200) acts on page 0's 0 to 360 slider.
    openPage(AnglesParallel::AngleNamesPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        // On later rows QSlider clamps 200 to the range the slider still holds. On the
        // opposite-angles page that is 75, and the next page must still start at 50.
        slideTo(200); // another page's angle is never carried over
        openPage(entry.page);
        EXPECT_EQ(window.Slider1()->minimum(), entry.minimum);
        EXPECT_EQ(window.Slider1()->maximum(), entry.maximum);
        EXPECT_EQ(window.Slider1()->value(), entry.start);
        EXPECT_TRUE(window.Slider1()->isVisible());
        EXPECT_EQ(window.Slider1()->parentWidget(), window.Panel3D1());
        EXPECT_EQ(window.Label1()->text(), entry.hint);
        EXPECT_EQ(window.Picture1()->toolTip(), "Drag or click slider pointer to adjust angles.");
        // The topic slot enables only the print and copy toolbar buttons.
        EXPECT_EQ(ToolbarMask[window.TopicSlot()], MaskPrint | MaskCopy);
        EXPECT_EQ(window.Calcbox()->height(), 100);
    }
}

TEST_F(AnglesParallelTest, TheAngleNamesFollowTheSlider) {
    openPage(AnglesParallel::AngleNamesPage);
    // At the start value of 45 the number follows two spaces: the label's own space and the
    // padding of the formatted angle.
    EXPECT_TRUE(page().textAt("Angle shown is  45" + Degree, 550, 30));
    EXPECT_TRUE(page().textAt("0" + Degree, 500, 190));
    EXPECT_TRUE(page().textAt("90" + Degree, 330, 30));

    struct Case {
        int v;
        QStringList name; // the lines at (20, 30) and (20, 45)
    };
    const Case cases[] = {
        {0, {"An 'acute angle' is less than 90" + Degree}},
        {89, {"An 'acute angle' is less than 90" + Degree}},
        {90, {"A 'right angle' is equal to 90" + Degree}},
        {91, {"An 'obtuse angle' is more than 90" + Degree, "but less than 180" + Degree}},
        {180, {"180" + Degree + " is a straight line."}},
        {181, {"A 'reflex angle' is more than 180" + Degree, "but less than 360" + Degree}},
        {360, {"360" + Degree + " is is the same as 0" + Degree + "."}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.v);
        slideTo(entry.v);
        EXPECT_TRUE(page().textAt("Angle shown is " + FormatAngle(entry.v), 550, 30));
        EXPECT_TRUE(page().textAt(entry.name.first(), 20, 30));
        // Row 45 holds a text only when the name needs a second line, so its size is either 0 or
        // 1.
        EXPECT_EQ(page().row(45).size(), entry.name.size() - 1);
        if (entry.name.size() > 1) {
            EXPECT_TRUE(page().textAt(entry.name.last(), 20, 45));
        }
        // The pie opens anticlockwise from the fixed arm; at 360 it is the whole disc, once.
        const std::vector<DrawRecord> pies = page().of(DrawKind::Sector);
        const std::vector<DrawRecord> circles = page().of(DrawKind::Circle);
        const auto discs = std::count_if(circles.begin(), circles.end(),
                                         [](const DrawRecord& c) { return c.radius == 30; });
        // A radius-30 circle stands in for the sector only at 360, where the whole disc is drawn
        // once.
        EXPECT_EQ(discs, entry.v == 360 ? 1 : 0);
        // At 0 and at 360 no sector is recorded.
        ASSERT_EQ(pies.size(), entry.v == 0 || entry.v == 360 ? 0u : 1u);
        if (!pies.empty()) {
            // The sector starts a ten-thousandth of a radian past the fixed arm, not at 0.
            EXPECT_FLOAT_EQ(pies[0].startAngle, 0.0001f);
            // Adding 2π before fmod turns a negative difference into the anticlockwise sweep. For
            // v = 181 this gives 181 × 0.017453292 − 0.0001 ≈ 3.1589.
            const double sweep = std::fmod(pies[0].endAngle - pies[0].startAngle + 2 * Pi, 2 * Pi);
            EXPECT_NEAR(sweep, entry.v * 0.017453292 - 0.0001, 1e-5);
        }
    }

    // At 0 the turning arm lies on the fixed arm.
    slideTo(0);
    // Both the colour-0 and colour-12 arms run 150 units right from the vertex at (340, 200).
    EXPECT_EQ(wideLines(0).at(0), QLineF(340, 200, 490, 200));
    EXPECT_EQ(wideLines(12).at(0), QLineF(340, 200, 490, 200));
}

TEST_F(AnglesParallelTest, OppositeAnglesOpenAtTheirOwnStart) {
    openPage(AnglesParallel::AngleNamesPage);
    slideTo(200);
    openPage(AnglesParallel::OppositeAnglesPage);
    EXPECT_TRUE(page().textAt("Opposite angles 'a' =  48" + Degree, 50, 50));
    // 'b' is 180 less 'a': 48 gives 132, and 20 gives 160.
    EXPECT_TRUE(page().textAt("Opposite angles 'b' =  132" + Degree, 50, 75));
    slideTo(20);
    EXPECT_TRUE(page().textAt("Opposite angles 'a' =  20" + Degree, 50, 50));
    EXPECT_TRUE(page().textAt("Opposite angles 'b' =  160" + Degree, 50, 75));
    // The lower arc of b runs anticlockwise from 200 degrees through 0 to 1 degree.
    std::vector<DrawRecord> arcs = page().of(DrawKind::Arc);
    // Four arcs are drawn. The fourth, b's lower arc, ends at 1°, below its 200° start.
    ASSERT_EQ(arcs.size(), 4u);
    EXPECT_NEAR(arcs[3].startAngle, 200 * 0.017453292, 1e-5);
    EXPECT_NEAR(arcs[3].endAngle, 0.017453292, 1e-6);
    EXPECT_EQ(arcs[3].radius, 30);
}

TEST_F(AnglesParallelTest, TheParallelsMoveApartAsTheTransversalSteepens) {
    struct Case {
        int page;
        int v;
        // These are the parallels' y values. At 10 degrees they lie 14 units either side of 200,
        // and at 90 degrees 80 units either side.
        int upperY;
        int lowerY;
        // The upper parallel's colour differs by page: 12, 6 or 5.
        std::int32_t upperColour;
        QStringList texts; // at (50, 50) and, where there is one, (50, 75)
    };
    const Case cases[] = {
        {AnglesParallel::AlternateAnglesPage,
         10,
         186,
         214,
         12,
         {"Alternate angles 'a' =  170" + Degree}},
        {AnglesParallel::AlternateAnglesPage,
         90,
         120,
         280,
         12,
         {"Alternate angles 'a' =  90" + Degree}},
        {AnglesParallel::CorrespondingAnglesPage,
         10,
         186,
         214,
         6,
         {"Corresponding angles 'a' =  10" + Degree}},
        {AnglesParallel::SupplementaryAnglesPage,
         10,
         186,
         214,
         5,
         {"Angle 'a' =  170" + Degree, "Angle 'b' =  10" + Degree}},
        {AnglesParallel::SupplementaryAnglesPage,
         90,
         120,
         280,
         5,
         {"Angle 'a' =  90" + Degree, "Angle 'b' =  90" + Degree}},
    };
    for (const Case& entry : cases) {
        // Page and angle are joined into one number, so a failure names both.
        SCOPED_TRACE(entry.page * 1000 + entry.v);
        openPage(entry.page);
        slideTo(entry.v);
        EXPECT_TRUE(page().textAt(entry.texts.first(), 50, 50));
        if (entry.texts.size() > 1) {
            EXPECT_TRUE(page().textAt(entry.texts.last(), 50, 75));
        }
        const std::vector<QLineF> upper = wideLines(entry.upperColour);
        ASSERT_FALSE(upper.empty());
        EXPECT_EQ(upper[0], QLineF(50, entry.upperY, 600, entry.upperY));
        bool lowerFound = false;
        // The lower parallel is found by width and end points alone, whatever its colour.
        for (const DrawRecord& line : page().of(DrawKind::Line)) {
            lowerFound |= line.penWidth == 2 && line.from == QPointF(50, entry.lowerY) &&
                          line.to == QPointF(600, entry.lowerY);
        }
        EXPECT_TRUE(lowerFound);
    }

    // At 90 degrees the crossings are (340, 120) and (340, 280): the letters stand beside them.
    openPage(AnglesParallel::AlternateAnglesPage);
    slideTo(90);
    // The upper 'a' stands 5 units right of and below its crossing. The lower 'a' stands 10 left
    // of and 18 above its crossing.
    EXPECT_TRUE(page().textAt("a", 345, 125));
    EXPECT_TRUE(page().textAt("a", 330, 262));
    const std::vector<DrawRecord> arcs = page().of(DrawKind::Arc);
    // There is one arc per crossing, upper first.
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].from, QPointF(340, 120));
    EXPECT_EQ(arcs[1].from, QPointF(340, 280));
}

TEST_F(AnglesParallelTest, RedrawsKeepTheAngleTheUserSet) {
    openPage(AnglesParallel::CorrespondingAnglesPage);
    slideTo(30);
    PrinterCapture printer;
    ClipboardCapture clipboard;
    // Print, copy and resize each redraw the page; the angle of 30 must survive all three.
    ToolbarAction(PrintButton);
    ToolbarAction(CopyButton);
    window.Form_Resize();
    EXPECT_EQ(window.Slider1()->value(), 30);
    EXPECT_TRUE(page().has("Corresponding angles 'a' =  30" + Degree));
}

} // namespace
} // namespace quorinth
