/*
 * Holds the registered resets of window run state and ResetSharedState. ResetSharedState zeroes
 * every shared variable, resets the toolbar, the mouse pointer and the random stream, and then
 * runs each registered reset.
 */
#include "toolkit/SharedState.h"

#include "toolkit/FormHost.h"
#include "toolkit/RandomStream.h"
#include "toolkit/RunStateReset.h"
#include "toolkit/Toolbar.h"

#include <vector>

namespace quorinth {

namespace {

// The resets of the windows' own run state, in the order registered.
std::vector<std::function<void()>>& windowStateResets() {
    // A function-local static, so it exists before any window registers. ResetSharedState never
    // empties it, so a registration outlives every reset.
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void ResetWithSharedState(std::function<void()> reset) {
    windowStateResets().push_back(std::move(reset));
}

void ResetSharedState() {
    CurrentForm = nullptr;
    CurrentPicture = nullptr;
    CurrentValueLabel.clear();
    ValueHeading.clear();
    ParagraphBreak.clear();
    NotesText = {};
    LastValueIndex = 0;
    IgnoreValueChange = 0;
    TopicPage = {};
    ToolbarMask = {};
    ToolbarPrint = ToolbarCopy = ToolbarNotes = ToolbarCalc = ToolbarGraph = 0;
    CopySource = CopyPicture;
    CalcInTopic = 0;
    DrawOffsetX = 0;
    DrawStretchY = 0.0f;
    EnlargeLevel = 0.0f;
    TopicWidth = TopicHeight = 0;
    HexDigits = 0;
    CurrentListPosition = 0;
    ChapStart = ChapEnd = 0;
    ProductTitle.clear();
    OutputStyle = 0;
    ResetToolbar();
    SetMousePointer(MousePointer::Default);
    RestartRandomStream();
    // Runs last, in registration order, after the shared variables are already back at their start
    // values.
    for (const std::function<void()>& reset : windowStateResets()) {
        reset();
    }
}

} // namespace quorinth
