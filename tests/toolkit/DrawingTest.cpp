/*
 * Tests the drawing routines against the picture's record: colour numbers, DrawLine's styles, box
 * texts and positions, DrawCircle's modes, dots, wedges and arrowheads. Each fixture resets shared
 * state, sizes the picture and sets the stretch to 1. Most tests then check that the pen is put
 * back to black, width 1, solid and transparent fill, or else that a colour or width is left on
 * purpose.
 */
#include "toolkit/Drawing.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/SkipListener.h"
#include "toolkit/SharedState.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace quorinth {
namespace {

// Radians per degree. The records hold angles in radians, and the tests state them in degrees.
constexpr double Degree = 0.017453292;

class DrawingTest : public testing::Test {
protected:
    DrawingTest() {
        ResetSharedState();
        picture.resize(701, 405);
        CurrentPicture = &picture;
        DrawStretchY = 1.0f;
    }
    ~DrawingTest() override { ResetSharedState(); }

    const std::vector<DrawRecord>& records() const { return picture.record(); }
    // Only valid after something has been drawn.
    const DrawRecord& last() const { return records().back(); }

    void expectPenPutBack() const {
        EXPECT_EQ(picture.foreColor(), QColor(Qt::black));
        EXPECT_EQ(picture.drawWidth(), 1);
        EXPECT_EQ(picture.drawStyle(), SolidLine);
        EXPECT_EQ(picture.fillStyle(), FillStyle::Transparent);
    }

    PictureBox picture;
};

// 0 to 15 pick palette colours, and 7 is a fixed grey. 16 and above are RGB with red in the low
// byte, so 0x0080FF gives (255,128,0). INT32_MIN plus an index picks a system colour. Anything
// above 24 bits, and system index 25, throws StatementFailed.
TEST_F(DrawingTest, ColourNumbersSelectPaletteSystemOrRgbColours) {
    const QColor buttonFace = SystemColour(ButtonFaceColourIndex);
    const struct {
        std::int32_t number;
        QColor colour;
    } cases[] = {
        {0, QColor(0, 0, 0)},
        {4, QColor(128, 0, 0)},
        {9, QColor(0, 0, 255)},
        {15, QColor(255, 255, 255)},
        {7, QColor(192, 192, 192)}, // light grey on every desktop theme, not the button face
        {16, QColor(16, 0, 0)},     // an RGB value, not a palette colour
        {0x0080FF, QColor(255, 128, 0)},
        {INT32_MIN + ButtonFaceColourIndex, buttonFace},
        {INT32_MIN + 5, SystemColour(5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourFromNumber(c.number), c.colour) << c.number;
    }
    EXPECT_THROW(ColourFromNumber(0x1000000), StatementFailed);
    EXPECT_THROW(ColourFromNumber(INT32_MIN + 25), StatementFailed);
}

// Style 12 gives width 2, style 2 a dotted line, and 11 and 0 a solid width 1. Each case draws in
// colour 12, red, and the pen is put back after every one.
TEST_F(DrawingTest, LineStyleSetsWidthAndStyleAndThePenIsPutBack) {
    const struct {
        std::int16_t style;
        int width;
        int lineStyle;
    } cases[] = {{11, 1, SolidLine}, {12, 2, SolidLine}, {2, 1, DotLine}, {0, 1, SolidLine}};
    for (const auto& c : cases) {
        DrawLine(c.style, 0, 0, -1, 10, 10, 12, "");
        EXPECT_EQ(last().penWidth, c.width) << c.style;
        EXPECT_EQ(last().lineStyle, c.lineStyle) << c.style;
        EXPECT_EQ(last().colour, QColor(255, 0, 0));
        expectPenPutBack();
    }
}

// Trace: the start (10,100) becomes (70,128). The relative end is (10+50, (100+20)×1.28) =
// (120,153.6). The absolute end is (50+60, 20×1.28) = (110,25.6).
TEST_F(DrawingTest, LinePointsAreOffsetAndStretched) {
    DrawOffsetX = 60;
    DrawStretchY = 1.28f;

    DrawLine(0, 10, 100, 0, 50, 20, 0, ""); // relative: the offset is not added to the displacement
    EXPECT_FLOAT_EQ(last().from.x(), 70);
    EXPECT_FLOAT_EQ(last().from.y(), 128);
    EXPECT_FLOAT_EQ(last().to.x(), 120);
    EXPECT_FLOAT_EQ(last().to.y(), 153.6f);

    DrawLine(0, 10, 100, -1, 50, 20, 0, "");
    EXPECT_FLOAT_EQ(last().to.x(), 110);
    EXPECT_FLOAT_EQ(last().to.y(), 25.6f);
}

// Only the exact texts "B" and "BF" draw with absolute -1. Shadowed texts draw nothing there, and
// lower case or unknown texts draw nothing in either mode, yet the pen is still put back.
TEST_F(DrawingTest, BoxTextsAreComparedExactly) {
    const struct {
        const char* box;
        std::int16_t absolute;
        bool drawn;
    } cases[] = {
        {"B", -1, true},   {"BF", -1, true}, {"BS", -1, false}, {"BFS", -1, false},
        {"bf", -1, false}, {"bf", 0, false}, {"X", 0, false},
    };
    for (const auto& c : cases) {
        picture.cls();
        DrawLine(0, 10, 10, c.absolute, 40, 30, 4, c.box);
        EXPECT_EQ(!records().empty(), c.drawn) << c.box << " " << c.absolute;
        expectPenPutBack();
    }
}

// With absolute 0 the box ends at (50,40). "BS" draws a black filled shadow first at (12,12) to
// (52,42), then the unfilled outline in colour 4 over it.
TEST_F(DrawingTest, BoxesFillWithTheColourAndShadowsLieTwoUnitsDownRight) {
    DrawLine(0, 10, 10, -1, 40, 30, 4, "B");
    EXPECT_EQ(last().kind, DrawKind::Box);
    EXPECT_FALSE(last().fill);

    DrawLine(0, 10, 10, -1, 40, 30, 4, "BF");
    EXPECT_EQ(last().fill, QColor(128, 0, 0));

    picture.cls();
    DrawLine(0, 10, 10, 0, 40, 30, 4, "BS");
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[0].fill, QColor(Qt::black));
    EXPECT_EQ(records()[0].from, QPointF(12, 12));
    EXPECT_EQ(records()[0].to, QPointF(52, 42));
    EXPECT_EQ(records()[1].colour, QColor(128, 0, 0));
    EXPECT_FALSE(records()[1].fill);

    picture.cls();
    DrawLine(0, 10, 10, 0, 40, 30, 4, "BFS");
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[1].fill, QColor(128, 0, 0));
}

// Style -2 chains from the current position with y stretched: (100,100) to (110,110), then to
// (120,120). Style -3 ends at (200, 50×2). Colour 9 stays on the pen.
TEST_F(DrawingTest, LinesFromTheCurrentPositionChainAndKeepTheirColour) {
    DrawStretchY = 2;
    picture.setCurrentX(100);
    picture.setCurrentY(100);

    DrawLine(-2, 0, 0, 0, 10, 5, 9, "");
    DrawLine(-2, 0, 0, 0, 10, 5, 9, "");
    DrawLine(-3, 0, 0, 0, 200, 50, 9, "");

    ASSERT_EQ(records().size(), 3u);
    EXPECT_EQ(records()[0].to, QPointF(110, 110));
    EXPECT_EQ(records()[1].from, QPointF(110, 110));
    EXPECT_EQ(records()[1].to, QPointF(120, 120));
    EXPECT_EQ(records()[2].to, QPointF(200, 100));
    EXPECT_EQ(picture.foreColor(), QColor(0, 0, 255));
}

// Style -1 steps from the current position, adding the offset: x 100+10+5 = 115 and y 100+5×2 =
// 110. The end is 20 and 10×2 further on, at (135,130).
TEST_F(DrawingTest, StepStyleStartsAStepFromTheCurrentPositionAndBoxesTakeRgbColours) {
    DrawOffsetX = 5;
    DrawStretchY = 2;
    const struct {
        const char* box;
        DrawKind kind;
        std::optional<QColor> fill;
    } cases[] = {
        {"", DrawKind::Line, std::nullopt},
        {"B", DrawKind::Box, std::nullopt},
        {"BF", DrawKind::Box, QColor(12, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        picture.cls();
        picture.setCurrentX(100);
        picture.setCurrentY(100);
        DrawLine(-1, 10, 5, 0, 20, 10, 12, c.box);

        ASSERT_EQ(records().size(), 1u);
        EXPECT_EQ(last().kind, c.kind);
        EXPECT_EQ(last().from, QPointF(115, 110));
        EXPECT_EQ(last().to, QPointF(135, 130));
        // The line takes the pen colour (palette 12, light red); a box the RGB value 12.
        EXPECT_EQ(last().colour, c.kind == DrawKind::Line ? QColor(255, 0, 0) : QColor(12, 0, 0));
        EXPECT_EQ(last().fill, c.fill);
        EXPECT_EQ(picture.foreColor(), QColor(255, 0, 0)) << "the pen colour stays set";
    }
    // With style -1, "BS" draws nothing.
    picture.cls();
    DrawLine(-1, 10, 5, 0, 20, 10, 12, "BS");
    EXPECT_TRUE(records().empty());
}

// Colour 12 is set before style 7 is refused, so the pen keeps red even though nothing is drawn.
TEST_F(DrawingTest, RefusedLineStyleEndsTheCallWithThePenAsItWas) {
    EXPECT_THROW(DrawLine(7, 0, 0, -1, 10, 10, 12, ""), StatementFailed);

    EXPECT_TRUE(records().empty());
    EXPECT_EQ(picture.foreColor(), QColor(255, 0, 0));
}

// The loop covers a null picture and a picture that has been destroyed. In both, DrawLine throws
// while DrawCircle returns quietly and still sets aspect to 1.
TEST_F(DrawingTest, MissingOrDestroyedPictureFailsLinesButCirclesSkipSilently) {
    auto closed = std::make_unique<PictureBox>();
    PictureBox* const pictures[] = {nullptr, closed.get()};
    closed.reset();
    for (PictureBox* missing : pictures) {
        CurrentPicture = missing;
        float aspect = 0;

        EXPECT_THROW(DrawLine(0, 0, 0, -1, 10, 10, 0, ""), StatementFailed);
        EXPECT_NO_THROW(DrawCircle(0, 10, 10, 5, 0, 0, 0, aspect));
        EXPECT_EQ(aspect, 1);
    }
}

// dy counts upwards: (10,100) with dx 50 and dy 20 ends at (60,80).
TEST_F(DrawingTest, SegmentCountsDyUpwards) {
    DrawSegment(10, 100, 50, 20, 2);

    EXPECT_EQ(last().from, QPointF(10, 100));
    EXPECT_EQ(last().to, QPointF(60, 80));
    expectPenPutBack();
}

// Start and end angles of 0 give a whole circle, while a start of 0.0001 gives an arc with no
// radii. An aspect of 0 is replaced by 1, both in the caller's variable and in the drawing.
TEST_F(DrawingTest, CircleStartAngleChoosesArcOrWholeCircle) {
    DrawCircle(0, 100, 100, 20, 0, 0, 1.5);
    EXPECT_EQ(last().kind, DrawKind::Circle);

    DrawCircle(0, 100, 100, 20, 0, 0.0001f, 1.5);
    EXPECT_EQ(last().kind, DrawKind::Arc);
    EXPECT_FALSE(last().radiusToStart || last().radiusToEnd);

    float aspect = 0;
    DrawCircle(0, 100, 100, 20, 0, 0, 0, aspect);
    EXPECT_EQ(aspect, 1);
    EXPECT_EQ(last().aspect, 1);
}

// Width mode 12.5 draws width 2 and 13 draws width 3. The picture keeps width 3 afterwards, while
// its colour and fill are put back.
TEST_F(DrawingTest, WidthModesRoundAndTheWidthStays) {
    DrawCircle(12.5f, 100, 100, 20, 4);
    EXPECT_EQ(last().penWidth, 2);

    DrawCircle(13, 100, 100, 20, 4);
    EXPECT_EQ(last().penWidth, 3);
    EXPECT_EQ(last().lineStyle, SolidLine);
    EXPECT_EQ(picture.drawWidth(), 3);
    EXPECT_EQ(picture.foreColor(), QColor(Qt::black));
    EXPECT_EQ(picture.fillStyle(), FillStyle::Transparent);
}

TEST_F(DrawingTest, OutlineModeIsTheLineStyleAndARefusedStyleStillDraws) {
    // Mode 2 draws dotted, but the picture's style is solid again afterwards.
    DrawCircle(2, 100, 100, 20, 4);
    EXPECT_EQ(last().lineStyle, DotLine);
    EXPECT_EQ(picture.drawStyle(), SolidLine);

    {
        // The surface refuses mode 8 as a line style: DrawCircle skips setting it and draws the
        // circle in the style it has.
        const ExpectedSkip refusedStyle("unknown line style");
        DrawCircle(8, 100, 100, 20, 4);
    }
    EXPECT_EQ(last().kind, DrawKind::Circle);
    EXPECT_EQ(last().lineStyle, SolidLine);
}

// Mode -3 draws a disc filled red at (110,100), which is the offset x and the stretched y. It then
// draws a black unfilled outline. Red stays as both pen and fill colour, and the fill style goes
// back to transparent.
TEST_F(DrawingTest, DiscsFillWithTheColourAndLeaveIt) {
    DrawOffsetX = 10;
    DrawStretchY = 2;
    DrawCircle(-3, 100, 50, 8, 12);

    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[0].kind, DrawKind::Circle);
    EXPECT_EQ(records()[0].from, QPointF(110, 100));
    EXPECT_EQ(records()[0].fill, QColor(255, 0, 0));
    EXPECT_EQ(records()[1].colour, QColor(Qt::black));
    EXPECT_FALSE(records()[1].fill);
    EXPECT_EQ(picture.foreColor(), QColor(255, 0, 0));
    EXPECT_EQ(picture.fillColor(), QColor(255, 0, 0));
    EXPECT_EQ(picture.fillStyle(), FillStyle::Transparent);
}

// The centre is rounded to whole points, 10.5 to 10 and 11.5 to 12. The dot's colour 2, green,
// stays on the pen.
TEST_F(DrawingTest, DotsAreDiscsOfRadiusThreeAndTwoAtWholePoints) {
    DrawDot(10.5f, 11.5f, 2);
    EXPECT_EQ(last().from, QPointF(10, 12));
    EXPECT_EQ(last().radius, 3);
    EXPECT_EQ(last().fill, QColor(0, 128, 0));

    DrawSmallDot(20, 20, 2);
    EXPECT_EQ(last().radius, 2);
    EXPECT_EQ(picture.foreColor(), QColor(0, 128, 0));
}

// Mode -6 centres on the current position plus the displacement with y stretched: (100+10,
// 100+5×2). Width 2 applies only to the arc, so the picture's width is back at 1 while blue stays.
TEST_F(DrawingTest, DisplacedArcModesCentreOnTheCurrentPosition) {
    DrawOffsetX = 50; // not applied in these modes
    DrawStretchY = 2;
    picture.setCurrentX(100);
    picture.setCurrentY(100);

    DrawCircle(-6, 10, 5, 20, 9, 0.5f, 1);

    EXPECT_EQ(last().kind, DrawKind::Arc);
    EXPECT_EQ(last().from, QPointF(110, 110));
    EXPECT_EQ(last().penWidth, 2);
    EXPECT_EQ(picture.drawWidth(), 1);
    EXPECT_EQ(picture.foreColor(), QColor(0, 0, 255));
}

// Mode -7 draws the sector filled in colour 14, yellow, then outlines it again unfilled in black.
TEST_F(DrawingTest, SectorModesCloseWithRadiiAndSevenOutlinesInBlack) {
    DrawCircle(-7, 100, 100, 20, 14, 0.5f, 1);

    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(records()[0].kind, DrawKind::Sector);
    EXPECT_EQ(records()[0].fill, QColor(255, 255, 0));
    EXPECT_EQ(records()[1].kind, DrawKind::Sector);
    EXPECT_EQ(records()[1].colour, QColor(Qt::black));
    EXPECT_FALSE(records()[1].fill);
}

// At start angle 0 the wedge is an open arc spanning 45° with a radius only to its end. At start
// 10 it is a sector from 10° to 55°, filled in colour 4, with radius 12.
TEST_F(DrawingTest, WedgeAtZeroIsAnOpenArcWithOneRadius) {
    DrawWedge(100, 100, 0, 4, 12);
    EXPECT_EQ(last().kind, DrawKind::Arc);
    EXPECT_FALSE(last().radiusToStart);
    EXPECT_TRUE(last().radiusToEnd);
    EXPECT_NEAR(last().endAngle, 45 * Degree, 1e-6);
    EXPECT_FALSE(last().fill);

    DrawWedge(100, 100, 10, 4, 12);
    EXPECT_EQ(last().kind, DrawKind::Sector);
    EXPECT_NEAR(last().startAngle, 10 * Degree, 1e-6);
    EXPECT_NEAR(last().endAngle, 55 * Degree, 1e-6);
    EXPECT_EQ(last().fill, QColor(128, 0, 0));
    EXPECT_EQ(last().radius, 12);
}

// Each head is a 40° sector centred on its tip. Up spans 250° to 290° around 270°, and left wraps
// from 340° to 20°. Colour 1 fills each one and stays on the pen.
TEST_F(DrawingTest, ArrowheadsAreSectorsAboutTheirTip) {
    const struct {
        void (*draw)(float, float, std::int32_t, float);
        double start;
        double end;
    } cases[] = {
        {DrawArrowUp, 250, 290},
        {DrawArrowDown, 70, 110},
        {DrawArrowLeft, 340, 20},
        {DrawArrowRight, 160, 200},
    };
    for (const auto& c : cases) {
        c.draw(200, 150, 1, 7);
        EXPECT_EQ(last().kind, DrawKind::Sector) << c.start;
        EXPECT_EQ(last().from, QPointF(200, 150));
        EXPECT_EQ(last().radius, 7);
        EXPECT_NEAR(last().startAngle, c.start * Degree, 1e-5);
        EXPECT_NEAR(last().endAngle, c.end * Degree, 1e-5);
        EXPECT_EQ(last().fill, QColor(0, 0, 128));
    }
    EXPECT_EQ(picture.foreColor(), QColor(0, 0, 128));
}

} // namespace
} // namespace quorinth
