#pragma once

// The calculations window: the worked calculation that the current topic window drew into its
// hidden Calcbox, in a floating window sized to it each time the window becomes active. A working
// larger than fits on the frame shows in part, and the window scrolls to the rest.

#include "toolkit/FloatingWindow.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSize>

namespace quorinth {

class CalcForm : public FloatingWindow {
    Q_OBJECT

public:
    CalcForm();
    // The calculations window of the run, made on first use.
    static CalcForm& instance();

    // The picture control showing the working; it takes the size of its picture.
    QLabel* CalcPicture() const { return picture_; }
    // The view the picture control scrolls in.
    QScrollArea* CalcView() const { return view_; }

    // Makes the working the copy source, shows the image of CurrentForm's Calcbox and sizes the
    // window to it, up to what fits on the frame. Without a Calcbox the picture is emptied and the
    // activation ends there.
    void Form_Activate() override;

protected:
    void createWidgets(QWidget& client) override;

private:
    // The size of the view for a picture of that size: the whole picture where it fits on the
    // frame, else what fits, with room for the scroll bars it then needs.
    QSize viewSize(QSize picture) const;
    // The most the view may take on the frame, in pixels: the whole window, its caption bar and
    // border included, stays on the frame (no limit without a frame).
    QSize roomOnFrame() const;

    QPointer<QScrollArea> view_;
    QPointer<QLabel> picture_;
};

} // namespace quorinth
