/*
 * Tests the topic state helpers. SaveToolbarMask packs five toolbar flags into the bits of one
 * ToolbarMask slot, clears the picture's tool tip and refuses slots outside the table. HideToolbar
 * and EditorToolbar hide every toolbar button, and EditorToolbar also resets the y stretch.
 * ShowTriggers shows and enables just the triggers asked for. ShowValueButtons shows button and
 * label pairs up to LastValueIndex, then sets it back to 0.
 */
#include "toolkit/TopicState.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/WindowTestSupport.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ValueLabel.h"

#include <QPushButton>
#include <tuple>

namespace quorinth {
namespace {

using TopicStateTest = WindowTest;

struct MaskCase {
    std::int16_t print, copy, notes, calc, graph;
    std::int32_t mask;
};

TEST_F(TopicStateTest, SaveToolbarMaskStoresTheFlagsAsBits) {
    // Bits are print 1, copy 2, notes 4, calc 8 and graph 16; for example print, notes and graph
    // give 1 + 4 + 16 = 21.
    const MaskCase cases[] = {
        {0, 0, 0, 0, 0, 0},
        {True, True, True, 0, 0, 7},
        {True, 0, True, 0, True, 21},
        {True, True, True, True, True, 31},
    };
    for (const MaskCase& c : cases) {
        std::tie(ToolbarPrint, ToolbarCopy, ToolbarNotes, ToolbarCalc, ToolbarGraph) =
            std::tie(c.print, c.copy, c.notes, c.calc, c.graph);
        // 137 is the last slot accepted; 138 and −1 throw.
        SaveToolbarMask(137);
        EXPECT_EQ(ToolbarMask[137], c.mask);
    }
}

TEST_F(TopicStateTest, SaveToolbarMaskClearsThePictureTipAndRefusesSlotsOutsideTheTable) {
    PictureBox picture;
    picture.setToolTip("Drag the point.");
    CurrentPicture = &picture;
    ToolbarPrint = True;

    EXPECT_THROW(SaveToolbarMask(138), StatementFailed);
    EXPECT_THROW(SaveToolbarMask(-1), StatementFailed);
    // Neither refused call stores anything, yet the tool tip is still cleared.
    EXPECT_EQ(ToolbarMask, SlotTable{}) << "nothing stored";
    EXPECT_TRUE(picture.toolTip().isEmpty());
}

TEST_F(TopicStateTest, HideAndEditorToolbarHideAllSevenButtons) {
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        SetToolbarButtonVisible(button, true);
    }
    HideToolbar();
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        EXPECT_FALSE(IsToolbarButtonVisible(button)) << button;
        EXPECT_FALSE(frame.toolbarButton(button).isVisible()) << button;
    }

    SetToolbarButtonVisible(ScaleUpButton, true);
    DrawStretchY = 1.28f;
    // Beside hiding the buttons, EditorToolbar sets DrawStretchY back to 1.0.
    EditorToolbar();
    EXPECT_EQ(DrawStretchY, 1.0f);
    EXPECT_FALSE(IsToolbarButtonVisible(ScaleUpButton));
}

TEST_F(TopicStateTest, ShowTriggersShowsAndEnablesOnlyTheButtonsAskedFor) {
    BareTopicForm window;
    window.show();
    CurrentForm = &window;

    // Only trigger 0 is asked for; triggers 1 and 2 end up hidden and disabled.
    ShowTriggers(True, 0, 0);
    EXPECT_TRUE(window.Trigger(0)->isEnabled());
    EXPECT_FALSE(window.Trigger(0)->isHidden());
    for (int index : {1, 2}) {
        EXPECT_FALSE(window.Trigger(index)->isEnabled());
        EXPECT_TRUE(window.Trigger(index)->isHidden());
    }

    BareTopicForm withoutTriggers("NoTriggers", 4, 0);
    withoutTriggers.show();
    CurrentForm = &withoutTriggers;
    // On a window without triggers, asking for all three does not throw.
    EXPECT_NO_THROW(ShowTriggers(True, True, True));
}

class ShowValueButtonsTest : public WindowTest {
protected:
    ShowValueButtonsTest() {
        window.show();
        CurrentForm = &window;
    }

    std::vector<int> shownPairs() const {
        std::vector<int> shown;
        for (int index = 0; index < 4; ++index) {
            const bool buttonShown = !window.SelectButton(index)->isHidden();
            // Each select button and its label must be shown or hidden together.
            EXPECT_EQ(buttonShown, !window.InputLabel(index)->isHidden()) << index;
            if (buttonShown) {
                shown.push_back(index);
            }
        }
        return shown;
    }

    BareTopicForm window;
};

TEST_F(ShowValueButtonsTest, ShowsPairsUpToTheLastIndexThenFallsBackToPairZero) {
    LastValueIndex = 2;
    // LastValueIndex 2 shows pairs 0 to 2 and then resets to 0, so the next call shows pair 0
    // alone.
    ShowValueButtons(4);
    EXPECT_EQ(shownPairs(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(LastValueIndex, 0);

    ShowValueButtons(4);
    EXPECT_EQ(shownPairs(), std::vector<int>{0});
}

TEST_F(ShowValueButtonsTest, MinusOneHidesEveryPairAndMissingPairsAreSkipped) {
    LastValueIndex = -1;
    // −1 hides every pair. 7 on a window with four pairs shows 0 to 3 without throwing and still
    // resets the index to 0.
    ShowValueButtons(4);
    EXPECT_TRUE(shownPairs().empty());

    LastValueIndex = 7;
    EXPECT_NO_THROW(ShowValueButtons(8));
    EXPECT_EQ(shownPairs(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(LastValueIndex, 0);
}

} // namespace
} // namespace quorinth
