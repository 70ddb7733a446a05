/*
 * Tests DrawCommands, which reads a string of pen commands from a start point and draws each
 * stroke on CurrentPicture, where the picture's record lists them. Each fixture resets shared
 * state, sizes the picture and sets the vertical stretch to 1. expectStrokes compares endpoints to
 * 1e-4. The tests cover blind and returning moves, scale, stretch, offset, number endings,
 * restoring the pen, errors that stop the call, and NumText.
 */
#include "toolkit/DrawCommands.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"

#include <climits>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

struct Stroke {
    QPointF from;
    QPointF to;
};

class DrawCommandsTest : public testing::Test {
protected:
    DrawCommandsTest() {
        ResetSharedState();
        picture.resize(701, 405);
        CurrentPicture = &picture;
        DrawStretchY = 1.0f;
    }
    ~DrawCommandsTest() override { ResetSharedState(); }

    // The count is asserted first, so the loop never indexes past the record. Every expected
    // stroke must be a line.
    void expectStrokes(const std::vector<Stroke>& expected) const {
        const std::vector<DrawRecord>& drawn = picture.record();
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(drawn[i].kind, DrawKind::Line) << "stroke " << i;
            EXPECT_NEAR(drawn[i].from.x(), expected[i].from.x(), 1e-4) << "stroke " << i;
            EXPECT_NEAR(drawn[i].from.y(), expected[i].from.y(), 1e-4) << "stroke " << i;
            EXPECT_NEAR(drawn[i].to.x(), expected[i].to.x(), 1e-4) << "stroke " << i;
            EXPECT_NEAR(drawn[i].to.y(), expected[i].to.y(), 1e-4) << "stroke " << i;
        }
    }

    // The pen state the tests expect after a normal call: black, width 1, solid.
    void expectPenPutBack() const {
        EXPECT_EQ(picture.foreColor(), QColor(Qt::black));
        EXPECT_EQ(picture.drawWidth(), 1);
        EXPECT_EQ(picture.drawStyle(), SolidLine);
    }

    PictureBox picture;
};

// A string of blanks draws nothing. The test expects red put back to black, current X left at 5
// and current Y moved to the start, 80.
TEST_F(DrawCommandsTest, EmptyStringPutsThePenBackAndTheCurrentYAtTheStart) {
    picture.setForeColor(Qt::red);
    picture.setCurrentX(5);

    DrawCommands(100, 80, "   ");

    expectStrokes({});
    expectPenPutBack();
    EXPECT_EQ(picture.currentX(), 5);
    EXPECT_EQ(picture.currentY(), 80);
}

// Trace: BL30 moves the pen to (70,100) and BU30 to (70,70) without drawing, then R60 draws
// (70,70) to (130,70). Upper case works like lower case, and C1 draws in (0,0,128).
TEST_F(DrawCommandsTest, UpperCaseBlindMovesShiftThePenOnly) {
    DrawCommands(100, 100, "C1 BL30 BU30 R60 D10 L10 D50 L40 U50 L10 U10");

    expectStrokes({{{70, 70}, {130, 70}},
                   {{130, 70}, {130, 80}},
                   {{130, 80}, {120, 80}},
                   {{120, 80}, {120, 130}},
                   {{120, 130}, {80, 130}},
                   {{80, 130}, {80, 80}},
                   {{80, 80}, {70, 80}},
                   {{70, 80}, {70, 70}}});
    EXPECT_EQ(picture.record().front().colour, QColor(0, 0, 128));
}

// The comma after 190 ends that number just as a blank would, giving (10,20) to (10,210) and then
// on to (310,210).
TEST_F(DrawCommandsTest, ACommaOrALetterEndsANumber) {
    DrawCommands(10, 20, "c0 d190, r300");
    expectStrokes({{{10, 20}, {10, 210}}, {{10, 210}, {310, 210}}});
}

TEST_F(DrawCommandsTest, WidthAndColourLastForTheCallOnly) {
    // Both strings must draw alike, since "11r" ends the colour number at the letter.
    for (const char* commands : {"w3 c11 r640", "w3 c11r640"}) {
        picture.cls();
        DrawCommands(30, 100, commands);

        expectStrokes({{{30, 100}, {670, 100}}});
        EXPECT_EQ(picture.record().front().penWidth, 3) << commands;
        EXPECT_EQ(picture.record().front().colour, QColor(0, 255, 255)) << commands;
        expectPenPutBack();
    }
}

// A prefix applies only to its own command. bd45 moves blind to (0,45) before l30 draws. nd45
// draws down and returns to (0,0). bnr50 neither draws nor moves, so r10 starts at the origin.
TEST_F(DrawCommandsTest, PrefixesLastUpToTheNextBlank) {
    DrawCommands(0, 0, "bd45 c3 l30 r60");
    expectStrokes({{{0, 45}, {-30, 45}}, {{-30, 45}, {30, 45}}});

    picture.cls();
    DrawCommands(0, 0, "nd45 r150");
    expectStrokes({{{0, 0}, {0, 45}}, {{0, 0}, {150, 0}}});

    picture.cls();
    DrawCommands(0, 0, "bnr50 r10");
    expectStrokes({{{0, 0}, {10, 0}}});
}

// s2 doubles later moves: BL30 gives x 140, Bd30 gives y 260 and R60 reaches 260. The next call is
// unscaled again. Under s3, M+10,-5 lands at (30,85), and r10 and R10 each add 30.
TEST_F(DrawCommandsTest, ScaleMultipliesLaterMovesForOneCall) {
    DrawCommands(200, 200, "c12 s2 BL30 Bd30 R60 u10 L10 u50 L40 d50 L10 d10");
    const DrawRecord& first = picture.record().front();
    EXPECT_EQ(first.from, QPointF(140, 260));
    EXPECT_EQ(first.to, QPointF(260, 260));

    picture.cls();
    DrawCommands(200, 200, "r60");
    expectStrokes({{{200, 200}, {260, 200}}});

    picture.cls();
    DrawCommands(0, 100, "s3 M+10,-5 r10 R10 M-10,+5 D10");
    expectStrokes({{{0, 100}, {30, 85}},
                   {{30, 85}, {60, 85}},
                   {{60, 85}, {90, 85}},
                   {{90, 85}, {60, 100}},
                   {{60, 100}, {60, 130}}});
}

// Vertical distances are multiplied by 1.28: the start y of 100 is drawn at 128, u10 rises 12.8 to
// 115.2, and f10 goes 10 right and 12.8 down, back to 128.
TEST_F(DrawCommandsTest, VerticalMovesAreStretched) {
    DrawStretchY = 1.28f;
    DrawCommands(100, 100, "u10 r10 f10");
    expectStrokes(
        {{{100, 128}, {100, 115.2}}, {{100, 115.2}, {110, 115.2}}, {{110, 115.2}, {120, 128}}});
}

// DrawOffsetX moves the start from x 80 to 100. m-60,-75 returns to (100,50), so bd45 reaches
// (100,95). The current position ends where the last stroke ended, (130,95).
TEST_F(DrawCommandsTest, RelativeMovesAndTheOffsetOfTheStart) {
    DrawOffsetX = 20;
    DrawCommands(80, 50, "w2 c11 m-60,75 r120 m-60,-75 bd45 c3 l30 r60");
    expectStrokes({{{100, 50}, {40, 125}},
                   {{40, 125}, {160, 125}},
                   {{160, 125}, {100, 50}},
                   {{100, 95}, {70, 95}},
                   {{70, 95}, {130, 95}}});
    EXPECT_FLOAT_EQ(picture.currentX(), 130);
    EXPECT_FLOAT_EQ(picture.currentY(), 95);
}

// f5 draws down and right to (15,105). m+5,-25 then goes to (20,80), and r50 follows without a
// blank.
TEST_F(DrawCommandsTest, RootSignReadsTheHeightAfterTheComma) {
    DrawCommands(10, 100, "c9f5 m+5,-25r50");
    expectStrokes({{{10, 100}, {15, 105}}, {{15, 105}, {20, 80}}, {{20, 80}, {70, 80}}});
    EXPECT_EQ(picture.record().front().colour, QColor(0, 0, 255));
}

// The current Y is the logical 100 + 20, not the stretched value.
TEST_F(DrawCommandsTest, FinalCurrentYIsTheLogicalPenY) {
    DrawStretchY = 2;
    DrawCommands(10, 100, "d20 br30");

    EXPECT_FLOAT_EQ(picture.currentY(), 120);
    EXPECT_FLOAT_EQ(picture.currentX(), 10); // where the last drawn line ended
}

// With no c command, the stroke takes the pen colour that DrawDot's colour 12 left on the picture.
TEST_F(DrawCommandsTest, DrawsInTheColourADotLeft) {
    DrawDot(50, 50, 12);
    DrawCommands(0, 0, "r10");
    EXPECT_EQ(picture.record().back().colour, QColor(255, 0, 0));
}

// Each string draws r10 before reaching its fault: a move with one number, width 0, an unknown
// letter, or a width, scale or distance too large. The fault throws and stops the call. The stroke
// drawn before it stays, and colour 4 and width 2 are left set rather than put back.
TEST_F(DrawCommandsTest, BadCommandsEndTheCallKeepingStrokesAndPen) {
    const struct {
        const char* commands;
        bool overflow;
    } cases[] = {
        {"c4 w2 r10 m10 d5", false},
        {"c4 w2 r10 w0 d5", false},
        {"c4 w2 r10 y7 d5", false},
        {"c4 w2 r10 w99999 d5", true},
        {"c4 w2 r10 s3000000000 d5", true},
        {"c4 w2 r10 d99999999999999999999999999999999999999999", true},
    };
    for (const auto& c : cases) {
        picture.cls();
        if (c.overflow) {
            EXPECT_THROW(DrawCommands(0, 0, c.commands), NumberOverflow) << c.commands;
        } else {
            EXPECT_THROW(DrawCommands(0, 0, c.commands), StatementFailed) << c.commands;
        }
        expectStrokes({{{0, 0}, {10, 0}}});
        EXPECT_EQ(picture.foreColor(), QColor(128, 0, 0)) << c.commands;
        EXPECT_EQ(picture.drawWidth(), 2) << c.commands;
        // The failed call left width 2, so it is reset before the next row.
        picture.setDrawWidth(1);
    }
}

// INT32_MIN is included because its magnitude has no positive int32.
TEST_F(DrawCommandsTest, NumTextWritesPlainDigits) {
    const struct {
        std::int32_t n;
        const char* text;
    } cases[] = {{12, "12"}, {-5, "-5"}, {0, "0"}, {INT32_MIN, "-2147483648"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumText(c.n), c.text);
    }
}

} // namespace
} // namespace quorinth
