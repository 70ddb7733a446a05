#pragma once

// The frame's seven toolbar buttons as the toolkit sees them. The toolkit keeps which buttons are
// visible; the frame installs a listener that shows or hides its real buttons to match.

#include <QString>
#include <functional>

class QToolBar;

namespace quorinth {

enum ToolbarButton {
    PrintButton = 1,
    CopyButton = 2,
    NotesButton = 3,
    CalcButton = 4,
    GraphButton = 5,
    ScaleDownButton = 6,
    ScaleUpButton = 7,
};
constexpr int ToolbarButtonCount = 7;

// The button's text: "Print.", "Copy graphics or text to clipboard.", "Topic notes.",
// "Show calculations.", "Show graph.", "Scale Down", "Scale Up"; empty outside 1 to 7.
QString ToolbarButtonText(int button);

// Buttons outside 1 to 7 are ignored and read as hidden.
void SetToolbarButtonVisible(int button, bool visible);
bool IsToolbarButtonVisible(int button);

using ToolbarListener = std::function<void(int button, bool visible)>;
// Installs the listener told of every change (an empty one removes it); returns the old one.
ToolbarListener SetToolbarListener(ToolbarListener listener);

// Hides every button without telling the listener: the state at the start of a run (for tests).
void ResetToolbar();

// Names a toolbar, and the button it shows for buttons that do not fit, for a screen reader.
void NameToolbar(QToolBar& toolbar, const QString& name);

} // namespace quorinth
