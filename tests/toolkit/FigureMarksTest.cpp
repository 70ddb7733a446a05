/*
 * Checks each figure-drawing routine by calling it on the recording surface of TextSurfaceTest and
 * reading back what it recorded: lines, sectors, circles and text, each with its end points, pen
 * width, colour and font. The shared settings DrawOffsetX, DrawStretchY and EnlargeLevel are set
 * before a call and decide where marks land and how wide they are. Each looping case calls
 * picture.cls() first, so records() and textRecord() see only that call's marks. Besides the
 * marks, the tests check what a routine leaves on the picture (pen width, fore colour and current
 * position), since later drawing starts from it, and that failing statements either throw
 * StatementFailed or are skipped through ExpectSkippedStatement.
 */
#include "toolkit/FigureMarks.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "support/SkipListener.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextSurfaceFixture.h"

#include <QLineF>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

// Slack for coordinates that pass through the stretch and trigonometry; places that must be exact
// whole numbers are compared with EXPECT_EQ instead.
constexpr double Tolerance = 1e-3;

// Checks each coordinate separately, so a failure shows whether x or y is off.
void ExpectPoint(const QPointF& actual, double x, double y) {
    EXPECT_NEAR(actual.x(), x, Tolerance);
    EXPECT_NEAR(actual.y(), y, Tolerance);
}

using FigureMarksTest = TextSurfaceTest;

// With DrawStretchY at 1.28, logical y 50 lands at 50 × 1.28 = 64. The x ends stay at 30 and 670
// although DrawOffsetX is 100. Width 3 and colour 4 apply to the stroke only, and the picture's
// pen is left at width 1 and black.
TEST_F(FigureMarksTest, DividerSpansThePictureWhateverTheOffset) {
    DrawOffsetX = 100;
    DrawStretchY = 1.28f;
    DrawDivider(50, 4);

    const std::vector<DrawRecord> lines = records(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    ExpectPoint(lines[0].from, 30, 64);
    ExpectPoint(lines[0].to, 670, 64);
    EXPECT_EQ(lines[0].penWidth, 3);
    EXPECT_EQ(lines[0].colour, ColourFromNumber(4));
    EXPECT_EQ(picture.drawWidth(), 1);
    EXPECT_EQ(picture.foreColor(), QColor(Qt::black));
}

TEST_F(FigureMarksTest, BracePointsLeftAndItsLabelsShareTheCallersWeight) {
    DrawStretchY = 1.28f;
    const double k = DrawStretchY;
    // The closing True is the caller's weight, which both labels must carry, as the bold checks
    // below show.
    DrawBrace(100, 100, 40, 9, "", "middle", "bottom", True);

    const std::vector<DrawRecord> lines = records(DrawKind::Line);
    ASSERT_EQ(lines.size(), 6u);
    // Expected y values are written as logical positions times k, so they follow DrawStretchY: for
    // the third line's end, (100 + 50) × 1.28 = 192.
    ExpectPoint(lines[2].to, 110, (100 + 50) * k);
    ExpectPoint(lines[5].to, 100, (100 + 100) * k);

    // Rows 19k apart around m = round(100 + 19k) = 124: logical 118 and 136.
    EXPECT_EQ(textRecord("middle").from, QPointF(147, RoundHalfEven(118 * k)));
    EXPECT_EQ(textRecord("bottom").from, QPointF(147, RoundHalfEven(136 * k)));
    EXPECT_TRUE(textRecord("middle").bold);
    EXPECT_TRUE(textRecord("bottom").bold);
}

TEST_F(FigureMarksTest, PolarLineKeepsItsLengthUnderTheStretchAndStoresItsTip) {
    DrawStretchY = 1.28f;
    DrawPolarLine(0, 100, 200, 50, 90, 2, False);

    const std::vector<DrawRecord> lines = records(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The start y is 200 × 1.28 = 256. The tip is 50 pixels above it at 206, not 50 × 1.28 above,
    // so the length is not stretched.
    ExpectPoint(lines[0].from, 100, 256);
    ExpectPoint(lines[0].to, 100, 206);
    EXPECT_DOUBLE_EQ(picture.currentX(), 100);
    // The tip is stored as the drawn y divided by the stretch: 206 / 1.28 ≈ 160.94.
    EXPECT_NEAR(picture.currentY(), 206 / 1.28, Tolerance);

    picture.cls();
    DrawPolarLine(0, 100, 200, 50, 90, 2, True);
    const std::vector<DrawRecord> strokes = records(DrawKind::Line);
    // One shaft plus 41 barb strokes. The barbs start at index 1, and all of them share the tip as
    // their start.
    ASSERT_EQ(strokes.size(), 42u);
    for (std::size_t i = 1; i < strokes.size(); ++i) {
        ExpectPoint(strokes[i].from, 100, 161 * 1.28);
        EXPECT_GT(strokes[i].to.y(), strokes[i].from.y()); // barbs trail below an upward tip
        EXPECT_EQ(strokes[i].colour, ColourFromNumber(2));
    }
    EXPECT_DOUBLE_EQ(picture.currentX(), 100);
    EXPECT_NEAR(picture.currentY(), 161 / 1.28, Tolerance);
}

TEST_F(FigureMarksTest, ArrowheadPointsAlongTheDrawnLineForEitherSignOfLength) {
    for (const std::int16_t length : {50, -50}) {
        SCOPED_TRACE(length);
        picture.cls();
        DrawPolarLine(0, 200, 100, length, 0, 0, True);

        const std::vector<DrawRecord> lines = records(DrawKind::Line);
        ASSERT_EQ(lines.size(), 42u);
        const double lineDirection = lines[0].to.x() - lines[0].from.x();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const double barbDirection = lines[i].to.x() - lines[i].from.x();
            // A barb running opposite to the shaft in x gives a negative product whichever way the
            // shaft runs, so a negative length turns the barbs round together with the line.
            EXPECT_LT(barbDirection * lineDirection, 0);
        }
    }
}

TEST_F(FigureMarksTest, PolarLineSkipsAFailingLineAndStillEndsAtItsTip) {
    // The surface refuses style 7: DrawPolarLine skips its line and still draws the arrowhead.
    ExpectSkippedStatement("unknown line style");
    DrawPolarLine(7, 100, 100, 30, 0, 0, True);

    // Only the 41 barbs remain. The current position is still the tip, 30 to the right of the
    // start at angle 0, with no stretch in this test.
    EXPECT_EQ(records(DrawKind::Line).size(), 41u);
    EXPECT_DOUBLE_EQ(picture.currentX(), 130);
    EXPECT_DOUBLE_EQ(picture.currentY(), 100);
}

// A line of length 0 leaves the tip at (200, 200), so each case shows the label's placement alone.
TEST_F(FigureMarksTest, PolarLabelIsPlacedByTheAngle) {
    // DrawOffsetX shifts the drawn label's x but not the stored current position, which stays at
    // (200, 200).
    DrawOffsetX = 10;
    // The label's rounded width at size 9. The cases use it to place the label left of the tip or
    // centred on it, and as the value handed back through bold.
    const std::int16_t w = roundedWidth("P", 9);
    struct Case {
        float angle;
        double left;
        double top;
        // Whether the bold argument comes back holding the label's width. At 90 and 270 the label
        // is centred above or below the tip, and bold stays False.
        bool handsBackWidth;
    };
    // The x values include the offset 10. At angle 0 the label starts 5 past the offset tip (200 +
    // 10 + 5 = 215). At 180 its right edge is 5 before it (205 − w). Straight up or down it is
    // centred on 210, with its top at 185 or 205.
    const std::vector<Case> cases{
        {0, 215, 192, true},
        {45, 215, 190, true},
        {-30, 215, 190, true},
        {90, 210 - w / 2.0, 185, false},
        {270, 210 - w / 2.0, 205, false},
        {180, 205.0 - w, 190, true},
        {300, 215, 205, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        picture.cls();
        // bold goes in as False for every case and is read back after the call.
        std::int16_t bold = False;
        DrawPolarLineLabel(0, 200, 200, 0, c.angle, 12, False, "P", bold);

        const DrawRecord& label = textRecord("P");
        EXPECT_DOUBLE_EQ(label.from.x(), c.left);
        EXPECT_DOUBLE_EQ(label.from.y(), c.top);
        EXPECT_DOUBLE_EQ(label.fontSize, 9);
        EXPECT_EQ(label.colour, ColourFromNumber(12));
        EXPECT_EQ(bold, c.handsBackWidth ? w : False);
        // A zero length leaves the current position at the start, whichever way the label went.
        EXPECT_DOUBLE_EQ(picture.currentX(), 200);
        EXPECT_DOUBLE_EQ(picture.currentY(), 200);
    }
}

TEST_F(FigureMarksTest, PolarLabelLineTakesAnRgbColourToo) {
    constexpr std::int32_t Orange = 0x0080FF;
    std::int16_t bold = False;
    // The line and its label are both expected to go through ColourFromNumber, whether the number
    // is a small code such as 12 or a larger one such as 0x0080FF.
    DrawPolarLineLabel(0, 100, 100, 40, 30, Orange, False, "A", bold);

    EXPECT_EQ(records(DrawKind::Line).front().colour, ColourFromNumber(Orange));
    EXPECT_EQ(textRecord("A").colour, ColourFromNumber(Orange));
}

TEST_F(FigureMarksTest, PolarLabelStyleTwentyErasesInWhiteAndLabelsInTheColour) {
    std::int16_t bold = False;
    // Style 20 draws the line as a solid white stroke of width 10, while the label keeps colour
    // 12. The position still ends at the tip, 40 to the right.
    DrawPolarLineLabel(20, 100, 100, 40, 0, 12, False, "E", bold);

    const DrawRecord line = records(DrawKind::Line).front();
    EXPECT_EQ(line.colour, QColor(Qt::white));
    EXPECT_EQ(line.penWidth, 10);
    EXPECT_EQ(line.lineStyle, SolidLine);
    EXPECT_EQ(textRecord("E").colour, ColourFromNumber(12));
    EXPECT_DOUBLE_EQ(picture.currentX(), 140);
    EXPECT_DOUBLE_EQ(picture.currentY(), 100);
}

TEST_F(FigureMarksTest, ArrowFanLeavesPenAndPositionAsItFoundThem) {
    picture.setDrawWidth(2);
    picture.setForeColor(Qt::green);
    picture.setCurrentX(100);
    picture.setCurrentY(100);

    // The fan is drawn from the current position (100, 100) with the picture's own width 2 and in
    // colour 4. Afterwards the fore colour, width and position must be back as they were set.
    DrawArrowFan(0, 4, 5);

    const std::vector<DrawRecord> strokes = records(DrawKind::Line);
    ASSERT_EQ(strokes.size(), 21u);
    for (const DrawRecord& stroke : strokes) {
        ExpectPoint(stroke.from, 100, 100);
        EXPECT_NEAR(QLineF(stroke.from, stroke.to).length(), 8, Tolerance);
        EXPECT_LT(stroke.to.x(), 100);
        EXPECT_EQ(stroke.colour, ColourFromNumber(4));
        EXPECT_EQ(stroke.penWidth, 2);
    }
    EXPECT_EQ(picture.foreColor(), QColor(Qt::green));
    EXPECT_EQ(picture.drawWidth(), 2);
    EXPECT_DOUBLE_EQ(picture.currentX(), 100);
    EXPECT_DOUBLE_EQ(picture.currentY(), 100);

    picture.cls();
    // With 16 in place of the colour 4, the call throws before any stroke is recorded, so a failed
    // fan leaves the picture empty.
    EXPECT_THROW(DrawArrowFan(0, 16, 5), StatementFailed);
    EXPECT_TRUE(picture.record().empty());
}

TEST_F(FigureMarksTest, HorizontalDimensionLeavesAGapForItsLabel) {
    DrawOffsetX = 40;
    const std::int16_t w = roundedWidth("30 m", 9);
    // Each line's share of the 100: the label width is taken off and the result is rounded half to
    // even, so an odd w still gives whole ends. For example, w = 25 gives 87.5, which becomes 88.
    const int side = static_cast<int>(RoundHalfEven(100 - w / 2.0));

    DrawHorizontalDimension(50, 200, 100, 1, "30 m", True, True);

    const std::vector<DrawRecord> lines = records(DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    // Drawn x includes DrawOffsetX 40, so 50 becomes 90. The label sits 2 into a gap of width w +
    // 4, and the far end lands at 90 + 2·side + w + 2.
    ExpectPoint(lines[0].from, 90, 200);
    ExpectPoint(lines[0].to, 90 + side, 200);
    ExpectPoint(lines[1].from, 90 + side + w + 4, 200);
    ExpectPoint(lines[1].to, 90 + 2 * side + w + 2, 200);
    EXPECT_EQ(textRecord("30 m").from, QPointF(90 + side + 2, 194));
    EXPECT_EQ(records(DrawKind::Sector).size(), 2u);
    // The stored position is logical, without the offset: it is based on 50, not 90.
    EXPECT_DOUBLE_EQ(picture.currentX(), 50 + 2 * side + w + 2);
    EXPECT_EQ(records(DrawKind::Text).size(), 1u); // measuring the label prints nothing
}

// A dimension too short to hold its label clear of the arrowheads is one line between them, its
// label 3 clear of its ends and heads on the side asked for; the heads never cover the label.
TEST_F(FigureMarksTest, ShortHorizontalDimensionHasItsLabelBeside) {
    DrawOffsetX = 40;
    const std::int16_t w = roundedWidth("0.15", 9);
    const int side = static_cast<int>(RoundHalfEven(4 - w / 2.0));
    const double rightEnd = 90 + 2 * side + w + 2;
    // Label x for each side, worked in logical units and then shifted back by the offset 40. On
    // the right, the label starts 3 past rightEnd. On the left, its right edge stands 3 before the
    // line's left end, which is taken as 90 or rightEnd − 5, whichever is less.
    const std::pair<LabelBeside, double> cases[] = {
        {LabelBeside::Right, RoundHalfEven(rightEnd - 40 + 3) + 40},
        {LabelBeside::Left, RoundHalfEven(std::min(90.0, rightEnd - 5) - 40 - 3 - w) + 40}};
    for (const auto& [beside, labelX] : cases) {
        SCOPED_TRACE(int(beside));
        picture.cls();
        DrawHorizontalDimension(50, 200, 4, 1, "0.15", True, True, beside);

        const std::vector<DrawRecord> lines = records(DrawKind::Line);
        ASSERT_EQ(lines.size(), 1u);
        ExpectPoint(lines[0].from, 90, 200);
        ExpectPoint(lines[0].to, rightEnd, 200);
        const DrawRecord label = textRecord("0.15");
        EXPECT_EQ(label.from, QPointF(labelX, 194));
        const std::vector<DrawRecord> heads = records(DrawKind::Sector);
        ASSERT_EQ(heads.size(), 2u);
        for (const DrawRecord& head : heads) {
            EXPECT_TRUE(ItemsApart(label, head));
        }
        // The stored x is the line's logical end, rightEnd less the offset.
        EXPECT_DOUBLE_EQ(picture.currentX(), rightEnd - 40);
    }
}

TEST_F(FigureMarksTest, VerticalDimensionCentresItsLabelInTheGap) {
    const double w = width("h", 9);
    // The dimension runs upward from y 300. The first line stops at 260, and the second resumes at
    // 245 after a 15-pixel gap. The label's top is 2 below the gap's upper edge, at 247, and the
    // end at 205 becomes the current y.
    DrawVerticalDimension(200, 300, 40, 0, True, "h", True, True);

    const std::vector<DrawRecord> lines = records(DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    ExpectPoint(lines[0].from, 200, 300);
    ExpectPoint(lines[0].to, 200, 260);
    ExpectPoint(lines[1].from, 200, 245);
    ExpectPoint(lines[1].to, 200, 205);
    EXPECT_EQ(textRecord("h").from, QPointF(RoundHalfEven(200 - w / 2.0), 247));
    EXPECT_EQ(records(DrawKind::Sector).size(), 2u);
    EXPECT_DOUBLE_EQ(picture.currentY(), 205);
}

TEST_F(FigureMarksTest, ArrowMarkIsDrawnWideOnlyAtLevelTwo) {
    // Level 3 is drawn at width 1, like level 0, so the wide pen belongs to level 2 exactly, not
    // to every level from 2 up.
    for (const auto& [level, width] : {std::pair{0.0f, 1}, {2.0f, 2}, {3.0f, 1}}) {
        SCOPED_TRACE(level);
        EnlargeLevel = level;
        picture.cls();
        DrawArrowMark(100, 100, 9);

        const std::vector<DrawRecord> lines = records(DrawKind::Line);
        ASSERT_EQ(lines.size(), 6u);
        ExpectPoint(lines[0].to, 99, 98);
        for (const DrawRecord& line : lines) {
            EXPECT_EQ(line.penWidth, width);
        }
    }
}

TEST_F(FigureMarksTest, CompoundFigureMarksTheQuantityAskedFor) {
    EnlargeLevel = 2;
    struct Case {
        std::int16_t marker;
        bool hasDisc;
        QPointF centre;
    };
    // Markers 0 to 2 each put one disc at a different point around the figure at (300, 100);
    // marker 3 draws no disc.
    const std::vector<Case> cases{
        {0, true, {300, 120}}, {1, true, {270, 160}}, {2, true, {325, 160}}, {3, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        picture.cls();
        DrawCompoundFigure(300, 100, "M", "D", "V", 12, 9, 2, c.marker);

        EXPECT_EQ(textRecord("M").from.y(), 112);
        EXPECT_EQ(textRecord("D").from.y(), 145);
        // "D" is centred on x 280 using its bold width at size 23.
        EXPECT_DOUBLE_EQ(textRecord("D").from.x(), 280 - roundedWidth("D", 23, true) / 2.0);
        // The × sign, character 0xD7, is expected in colour 3 for every marker.
        EXPECT_EQ(textRecord(QString(QChar(0xD7))).colour, ColourFromNumber(3));
        const std::vector<DrawRecord> discs = records(DrawKind::Circle);
        ASSERT_EQ(discs.size(), c.hasDisc ? 1u : 0u);
        if (c.hasDisc) {
            EXPECT_EQ(discs[0].from, c.centre);
            EXPECT_EQ(discs[0].fill, ColourFromNumber(14));
        }
    }
}

TEST_F(FigureMarksTest, ADimensionWithAnUnclosedMarkerDrawsNothing) {
    // The label's markup fails before anything is drawn, so the throw leaves the record empty.
    EXPECT_THROW(DrawHorizontalDimension(50, 50, 60, 0, "x sub(1", True, True), StatementFailed);
    EXPECT_TRUE(picture.record().empty());
}

} // namespace
} // namespace quorinth
