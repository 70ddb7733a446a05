/*
 * Checks the window sizing in toolkit/WindowSizing: InitWindowSize picks an enlarge level and
 * topic size from the frame height, ApplyToolbarMask sizes the current form and sets the toolbar
 * flags, LayoutTopicWindow places the picture and panels, and SizeCalcbox, WidenToHoldWorking and
 * NarrowWorking size the workings surface. The calls read and write shared globals (EnlargeLevel,
 * TopicWidth, TopicHeight, CurrentForm), so each case sets the ones it relies on first.
 * AppliedWindowTest shows a bare form and makes it CurrentForm, so the mask and layout calls have
 * a window to act on.
 */
#include "toolkit/WindowSizing.h"

#include "platform/PictureBox.h"
#include "support/WindowTestSupport.h"
#include "toolkit/FormHost.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"

#include <QFrame>
#include <QLabel>
#include <optional>

namespace quorinth {
namespace {

using WindowSizingTest = WindowTest;

// One row of the frame-height table: the height fed in, and the topic width, height and enlarge
// level InitWindowSize must leave in the globals.
struct InitCase {
    int frameHeight;
    std::int32_t width;
    std::int32_t height;
    float level;
};

TEST_F(WindowSizingTest, InitWindowSizeScalesUpWhileThreeQuartersOfTheFrameReachTheTopicHeight) {
    // Three quarters of the frame are measured against the level-0 topic height of 8055: 10725 ×
    // 0.75 = 8043.75 stays at level 0, while 10740 × 0.75 = 8055 reaches it and scales up to level
    // 2. Likewise 12660 × 0.75 = 9495 stays below 9505 at level 2, and 12675 × 0.75 = 9506.25
    // passes it to level 3.
    const InitCase cases[] = {
        {10725, 10875, 8055, 0},  {10740, 13050, 9505, 2},  {12660, 13050, 9505, 2},
        {12675, 15660, 11216, 3}, {30000, 27060, 18428, 6}, // five steps at most
    };
    for (const InitCase& c : cases) {
        // Each case starts again from level 0, so a level left by the previous case cannot carry
        // into this one.
        EnlargeLevel = 0;
        setFrameHeight(c.frameHeight);
        // Stops early if the fixture did not take the height, so a sizing mismatch below cannot
        // come from the frame itself.
        ASSERT_EQ(FrameHeight(), c.frameHeight);
        InitWindowSize();
        EXPECT_EQ(TopicWidth, c.width) << c.frameHeight;
        EXPECT_EQ(TopicHeight, c.height) << c.frameHeight;
        EXPECT_EQ(EnlargeLevel, c.level) << c.frameHeight;
    }
}

TEST_F(WindowSizingTest, LogicalPictureHeightGrowsWithTheLevel) {
    // Each level step adds 4 units to the picture height: 405 at level 0, 413 at level 2 and 417
    // at level 3. NextEnlargeLevel skips level 1, going from 0 to 2.
    for (auto [level, height] : {std::pair{0.f, 405.0}, {2.f, 413.0}, {3.f, 417.0}}) {
        EnlargeLevel = level;
        EXPECT_EQ(LogicalPictureHeight(), height);
    }
    EXPECT_EQ(NextEnlargeLevel(0), 2);
    EXPECT_EQ(NextEnlargeLevel(2), 3);
}

// The mask and layout calls act on CurrentForm, so this fixture shows a bare topic form and points
// CurrentForm at it.
class AppliedWindowTest : public WindowTest {
protected:
    AppliedWindowTest() {
        window.show();
        CurrentForm = &window;
    }

    // Stands in for start-up sizing at a given level; the width and height pairs used match rows
    // of the InitCase table.
    void applyAtLevel(float level, std::int32_t width, std::int32_t height) {
        EnlargeLevel = level;
        TopicWidth = width;
        TopicHeight = height;
        ApplyToolbarMask(MaskPrint | MaskNotes);
    }

    BareTopicForm window;
};

TEST_F(AppliedWindowTest, ApplyToolbarMaskSizesTheWindowAndShowsTheButtonsOfTheMask) {
    BareTopicForm calculations("CalcForm");
    BareTopicForm notes("Theory");
    calculations.show();
    notes.show();
    // CurrentForm is pointed at window again after the two other forms are shown, so the mask
    // applies to window and not to one of them.
    CurrentForm = &window;

    ApplyToolbarMask(MaskPrint | MaskNotes | MaskGraph);

    EXPECT_EQ(TopicWidth, BaseTopicWidth) << "defaults when no start-up sizing happened";
    EXPECT_EQ(window.width(), BaseTopicWidth);
    EXPECT_EQ(window.height(), BaseTopicHeight);
    EXPECT_EQ(std::tie(ToolbarPrint, ToolbarCopy, ToolbarNotes, ToolbarCalc, ToolbarGraph),
              std::make_tuple(True, False, True, False, True));
    // Buttons 1 to 5 follow the Print, Copy, Notes, Calc and Graph flags above; buttons 6 and 7
    // are shown whatever the mask.
    const bool expected[] = {true, false, true, false, true, true, true};
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        EXPECT_EQ(IsToolbarButtonVisible(button), expected[button - 1]) << button;
    }
    // Both the CalcForm and Theory forms end up unloaded, even though the Notes bit is in the
    // mask.
    EXPECT_FALSE(calculations.isLoaded());
    EXPECT_FALSE(notes.isLoaded());
    EXPECT_EQ(window.Picture1()->scaleWidth(), LogicalPictureWidth);
}

TEST_F(WindowSizingTest, SpecialWindowsAreNeitherSizedNorLaidOutAndHideTheToolbar) {
    for (const char* name : {"Plotform", "AssessmentMaths", "Programming", "GraphEditor",
                             "StatsEditor", "EquationEditor", "AlgebraEditor"}) {
        BareTopicForm special(name);
        // A cleared topicSized flag is what marks the window as special; the last check shows that
        // the name alone does not.
        special.topicSized = false;
        special.show();
        // The width is taken before the calls, so the check can show that neither call resized the
        // window.
        const int width = special.width();
        CurrentForm = &special;
        // Every button is forced visible first, so the later checks can see that the special
        // window hid each one.
        for (int button = 1; button <= ToolbarButtonCount; ++button) {
            SetToolbarButtonVisible(button, true);
        }

        ApplyToolbarMask(31);
        LayoutTopicWindow();

        EXPECT_TRUE(IsSpecialWindow()) << name;
        EXPECT_EQ(special.width(), width) << name;
        // No logical scale was set, so the picture still works in pixels.
        EXPECT_TRUE(special.Picture1()->isPixelScale()) << name;
        for (int button = 1; button <= ToolbarButtonCount; ++button) {
            EXPECT_FALSE(IsToolbarButtonVisible(button)) << name << " " << button;
        }
    }
    BareTopicForm topic("Plotform");
    CurrentForm = &topic;
    EXPECT_FALSE(IsSpecialWindow()) << "the window says it, not its name";
}

TEST_F(AppliedWindowTest, TheCaptionPanelShowsBesideTheLowerPanelOnlyFromLevelTwo) {
    applyAtLevel(0, 10875, 8055);
    const QLabel& caption = *window.SSPanel1();
    const QFrame& panel = *window.Panel3D1();
    EXPECT_EQ(window.Picture1()->scaleHeight(), 405);
    // The lower panel sits 20 pixels under the picture, and the caption is level with it.
    EXPECT_EQ(panel.y(), window.Picture1()->height() + 20);
    EXPECT_EQ(caption.y(), panel.y());
    // At level 0 the caption is pushed to or past the inner width, out of sight.
    EXPECT_GE(caption.x(), window.innerWidth()) << "no room at level 0";

    applyAtLevel(2, 13050, 9505);
    EXPECT_EQ(window.Picture1()->scaleHeight(), 413);
    // From level 2 on, the caption follows the panel's right edge after a 10-pixel gap.
    EXPECT_EQ(caption.x(), panel.x() + panel.width() + 10);
    EXPECT_GT(caption.width(), 0);
    EXPECT_LE(caption.x() + caption.width(), window.innerWidth()) << "within the window";
}

TEST_F(AppliedWindowTest, AHiddenLowerPanelGivesThePictureItsRoomBelow420Units) {
    applyAtLevel(2, 13050, 9505);
    // The height beside the panel is the base that the 80 extra pixels and the unit size are
    // compared against.
    const int heightWithPanel = window.Picture1()->height();

    window.Panel3D1()->hide();
    LayoutTopicWindow();
    // 420 units over the height beside the panel; the 80 pixels more keep that unit size.
    EXPECT_EQ(window.Picture1()->height(), heightWithPanel + 80);
    EXPECT_DOUBLE_EQ(window.Picture1()->pixelsPerUnitY(),
                     heightWithPanel / double(LogicalPictureHeightWithoutPanel));
    EXPECT_GT(window.Picture1()->scaleHeight(), LogicalPictureHeightWithoutPanel);
    EXPECT_EQ(window.Picture1()->scaleWidth(), LogicalPictureWidth);
}

TEST_F(AppliedWindowTest, SizeCalcboxKeepsTheWorkingsUnitsAndEnlargesItAboveLevelZero) {
    PictureBox& calcbox = *window.Calcbox();
    // Each call starts from a 148-pixel height, so the 296 at level 2 is measured from the same
    // base as level 0.
    calcbox.resize(calcbox.width(), 148);
    EnlargeLevel = 0;
    SizeCalcbox();
    EXPECT_EQ(calcbox.size(), QSize(449, 148));
    EXPECT_EQ(calcbox.scaleHeight(), 148);
    EXPECT_EQ(calcbox.scaleWidth(), 449);

    calcbox.resize(calcbox.width(), 148);
    EnlargeLevel = 2;
    SizeCalcbox();
    // At level 2 the pixels grow to 641 × 296, while the units go to 417 × 148: each unit is 641 /
    // 417 ≈ 1.54 pixels wide and 2 pixels tall.
    EXPECT_EQ(calcbox.size(), QSize(641, 296));
    EXPECT_EQ(calcbox.scaleHeight(), 148);
    EXPECT_EQ(calcbox.scaleWidth(), 417);
}

// A working past the surface's right edge widens it at its units per pixel, so nothing drawn
// moves; the next working gets the width back, unless the surface was sized anew since.
TEST_F(AppliedWindowTest, AWorkingPastTheEdgeWidensTheSurfaceUntilTheNextWorking) {
    PictureBox& calcbox = *window.Calcbox();
    calcbox.resize(calcbox.width(), 148);
    EnlargeLevel = 2;
    SizeCalcbox(); // 641 pixels over 417 units
    calcbox.line(10, 10, 400, 10);
    // The line ends at x = 400, inside the 417 units, so there is nothing to widen and the size is
    // unchanged.
    EXPECT_EQ(WidenToHoldWorking(calcbox), std::nullopt) << "a working that fits";
    EXPECT_EQ(calcbox.size(), QSize(641, 296));

    calcbox.line(10, 20, 500, 20);
    const std::optional<WidenedWorking> widened = WidenToHoldWorking(calcbox);
    ASSERT_TRUE(widened);
    // Reaching x = 500 widens the surface at the same 641 / 417 pixels per unit, to between 500
    // and 510 units, which is roughly 769 to 784 pixels; the height is left alone.
    EXPECT_NEAR(calcbox.pixelsPerUnitX(), 641.0 / 417, 1e-9);
    EXPECT_GE(calcbox.scaleWidth(), 500);
    EXPECT_LE(calcbox.scaleWidth(), 510);
    EXPECT_EQ(calcbox.height(), 296);
    EXPECT_EQ(calcbox.scaleHeight(), 148);

    // NarrowWorking gives back the 641 pixels and 417 units held before the widening.
    NarrowWorking(calcbox, *widened);
    EXPECT_EQ(calcbox.size(), QSize(641, 296));
    EXPECT_EQ(calcbox.scaleWidth(), 417);

    WidenToHoldWorking(calcbox);
    calcbox.setScale(417, 346); // a scale step sizes the surface anew
    // The widened record from the first working is reused here: setScale has sized the surface
    // after the second widening, so NarrowWorking leaves the wider pixel width, and the scale
    // width reads the 417 that setScale gave.
    NarrowWorking(calcbox, *widened);
    EXPECT_GT(calcbox.width(), 641);
    EXPECT_EQ(calcbox.scaleWidth(), 417);
}

} // namespace
} // namespace quorinth
