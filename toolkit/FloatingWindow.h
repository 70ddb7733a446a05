#pragma once

// The base of the notes, calculations and chart windows: tool windows that float above the frame
// without a close box, size themselves when they become active and then centre on the frame.

#include "toolkit/Form.h"

#include <QWidget>

namespace quorinth {

class FloatingWindow : public Form {
    Q_OBJECT

public:
    FloatingWindow(const QString& name, const QString& caption)
        : Form(name, caption, FormKind::FloatingTool) {}

    // Places the window in the middle of the frame, by the frame's outer size and the whole
    // window's, the caption bar and border the host frames it with included.
    void centreOnFrame();

    // Floating windows stay above the frame and every child window in it: a child window brought
    // to the front would open behind them. They hide (staying loaded, the chart window keeping
    // its chart) so that it shows whole and in front.
    static void makeWayForChildWindow();
};

} // namespace quorinth
