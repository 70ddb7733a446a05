/*
 * Converts between the five toolbar flags and their bit mask, and shows or hides toolbar buttons
 * and CurrentForm's trigger and value controls. SaveToolbarMask and SetToolbarFlags work over the
 * same five Mask bits in opposite directions. ShowTriggers and ShowValueButtons reach controls
 * only through CurrentForm's accessors and skip any that comes back null.
 */
#include "toolkit/TopicState.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "toolkit/Form.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ValueLabel.h"

#include <QPushButton>
#include <string>

namespace quorinth {

namespace {

// Any nonzero flag counts as set, so True and 1 both give the bit.
std::int32_t maskBit(std::int16_t flag, std::int32_t bit) {
    return flag != 0 ? bit : 0;
}

// Either control of the pair may be missing; each one present is changed on its own.
void showValuePair(int index, bool visible) {
    if (QPushButton* button = CurrentForm->SelectButton(index)) {
        button->setVisible(visible);
    }
    if (ValueLabel* label = CurrentForm->InputLabel(index)) {
        label->setVisible(visible);
    }
}

} // namespace

void SaveToolbarMask(int slot) {
    if (CurrentPicture) {
        CurrentPicture->setToolTip(QString());
    }
    if (slot < 0 || slot >= TopicSlotCount) {
        throw StatementFailed("Subscript out of range: toolbar mask slot " + std::to_string(slot));
    }
    ToolbarMask[slot] = maskBit(ToolbarPrint, MaskPrint) | maskBit(ToolbarCopy, MaskCopy) |
                        maskBit(ToolbarNotes, MaskNotes) | maskBit(ToolbarCalc, MaskCalc) |
                        maskBit(ToolbarGraph, MaskGraph);
}

void SetToolbarFlags(std::int32_t mask) {
    // Each flag becomes True or False; mask bits other than the five are ignored.
    const auto flag = [mask](std::int32_t bit) { return (mask & bit) != 0 ? True : False; };
    ToolbarGraph = flag(MaskGraph);
    ToolbarCalc = flag(MaskCalc);
    ToolbarNotes = flag(MaskNotes);
    ToolbarCopy = flag(MaskCopy);
    ToolbarPrint = flag(MaskPrint);
}

void HideToolbar() {
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        SetToolbarButtonVisible(button, false);
    }
}

void EditorToolbar() {
    DrawStretchY = 1.0f;
    HideToolbar();
}

void ShowTriggers(std::int16_t t0, std::int16_t t1, std::int16_t t2) {
    if (!CurrentForm) {
        return;
    }
    const std::int16_t shown[] = {t0, t1, t2};
    for (int index = 0; index < 3; ++index) {
        if (QPushButton* trigger = CurrentForm->Trigger(index)) {
            trigger->setEnabled(shown[index] != 0);
            trigger->setVisible(shown[index] != 0);
        }
    }
}

void ShowValueButtons(int count) {
    if (CurrentForm) {
        for (int index = 0; index < count; ++index) {
            showValuePair(index, false);
        }
        // The shows run after the hides, so a pair in both ranges ends visible: count 5 with
        // LastValueIndex 2 leaves pairs 0 to 2 shown and 3 and 4 hidden.
        for (int index = 0; index <= LastValueIndex; ++index) {
            showValuePair(index, true);
        }
    }
    LastValueIndex = 0;
}

} // namespace quorinth
