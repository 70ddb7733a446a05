#include "toolkit/Arcs.h"

#include "platform/PictureBox.h"
#include "toolkit/SharedState.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorinth {
namespace {

constexpr double Degree = 0.017453292;

class ArcsTest : public testing::Test {
protected:
    ArcsTest() {
        ResetSharedState();
        picture.resize(701, 405);
        CurrentPicture = &picture;
        DrawStretchY = 1.0f;
    }
    ~ArcsTest() override { ResetSharedState(); }

    const std::vector<DrawRecord>& records() const { return picture.record(); }
    const DrawRecord& last() const { return records().back(); }

    PictureBox picture;
};

// Pies drawn slice by slice through DrawArc, each slice from the end of the one before: a slice
// of no angle draws nothing (never a whole disc), a slice of a full turn one whole disc.
TEST_F(ArcsTest, ArcSlicesOfNoAngleDrawNothingAndAFullTurnOneDisc) {
    const struct {
        const char* pie;
        std::vector<float> ends; // degrees
        int sectors;
        int discs;
    } cases[] = {
        {"empty first", {0, 90, 360}, 2, 0},  {"empty in the middle", {90, 90, 360}, 2, 0},
        {"empty last", {90, 360, 360}, 2, 0}, {"all but one empty", {0, 0, 360, 360}, 0, 1},
        {"one slice of 360", {360}, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pie);
        picture.cls();
        float from = 0;
        for (const float end : c.ends) {
            DrawArc(100, 100, 50, 12, float(from * Degree), float(end * Degree),
                    {.mode = -4, .zeroStart = float(0.001 * Degree)});
            from = end;
        }
        int sectors = 0;
        int discs = 0;
        for (const DrawRecord& item : records()) {
            ASSERT_TRUE(item.kind == DrawKind::Sector || item.kind == DrawKind::Circle);
            if (item.kind == DrawKind::Sector) {
                ++sectors;
                EXPECT_NE(item.startAngle, item.endAngle) << "a sector of equal ends is a disc";
                EXPECT_GT(item.startAngle, 0) << "a start of 0 gets no radius";
            } else {
                ++discs;
                EXPECT_EQ(item.fill, QColor(255, 0, 0));
            }
        }
        EXPECT_EQ(sectors, c.sectors);
        EXPECT_EQ(discs, c.discs);
    }
}

TEST_F(ArcsTest, ArcsStartingAtZeroStartJustAfterItAndRadiiMakeAFilledPie) {
    DrawArc(100, 100, 20, 0, 0, 1.5f);
    EXPECT_EQ(last().kind, DrawKind::Arc);
    EXPECT_FLOAT_EQ(last().startAngle, ArcZeroStart);

    DrawArc(100, 100, 20, 0, 0, 1.5f, {.radii = true, .fill = 3});
    EXPECT_EQ(last().kind, DrawKind::Sector);
    EXPECT_EQ(last().fill, QColor(0, 128, 128));
    EXPECT_EQ(picture.fillStyle(), FillStyle::Transparent);

    // Round through 0 from 350 to 10 degrees: an arc of 20 degrees, not nothing.
    DrawArc(100, 100, 20, 0, float(350 * Degree), float(10 * Degree), {.mode = 2});
    EXPECT_EQ(last().kind, DrawKind::Arc);
    EXPECT_EQ(last().lineStyle, 2);
    DrawArc(100, 100, 20, 0, float(350 * Degree), float(710 * Degree), {.mode = 2});
    EXPECT_EQ(last().kind, DrawKind::Circle);
}

// An angle's mark from a start of 1 degree: drawn from the start for an angle past it, and as
// small as the angle for one of 1 degree or less (from the start it would run almost a whole
// turn); no angle has no mark.
TEST_F(ArcsTest, AnAngleMarkIsAsSmallAsItsAngle) {
    const float start = float(1 * Degree);
    DrawAngleMark(100, 100, 20, 0, start, 0);
    EXPECT_TRUE(records().empty());
    for (const double degrees : {0.5, 1.0, 0.003}) {
        SCOPED_TRACE(degrees);
        DrawAngleMark(100, 100, 20, 0, start, float(degrees * Degree));
        EXPECT_EQ(last().kind, DrawKind::Arc);
        EXPECT_FLOAT_EQ(last().startAngle, float(degrees * Degree) / 100);
        EXPECT_FLOAT_EQ(last().endAngle, float(degrees * Degree));
    }
    DrawAngleMark(100, 100, 20, 0, start, float(30 * Degree));
    ASSERT_EQ(records().size(), 4u);
    EXPECT_EQ(last().kind, DrawKind::Arc);
    EXPECT_FLOAT_EQ(last().startAngle, start);
    EXPECT_FLOAT_EQ(last().endAngle, float(30 * Degree));
}

// A slice from 0 smaller than the page's zero start keeps its own small angle, both radii drawn:
// never the long way round from the start, all but a whole disc.
TEST_F(ArcsTest, ASliceFromZeroSmallerThanItsZeroStartIsDrawnAsItIs) {
    const float angle = float(0.003 * Degree);
    DrawArc(100, 100, 50, 9, 0, angle, {.radii = true, .zeroStart = float(1 * Degree)});
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(last().kind, DrawKind::Sector);
    EXPECT_FLOAT_EQ(last().startAngle, angle / 100);
    EXPECT_FLOAT_EQ(last().endAngle, angle);
    // One too small to hold a start within it draws nothing.
    DrawArc(100, 100, 50, 9, 0, 1e-44f, {.radii = true});
    EXPECT_EQ(records().size(), 1u);
}

} // namespace
} // namespace quorinth
