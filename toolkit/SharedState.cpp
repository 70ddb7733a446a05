#include "toolkit/SharedState.h"

#include "toolkit/FormHost.h"
#include "toolkit/RandomStream.h"
#include "toolkit/Toolbar.h"

namespace quorinth {

void ResetSharedState() {
    CurrentForm = nullptr;
    CurrentPicture = nullptr;
    CurrentValueLabel = nullptr;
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
}

} // namespace quorinth
