#pragma once

// The calculations window: the worked calculation that the current topic window drew into its
// hidden Calcbox, in a floating window sized to it each time the window becomes active.

#include "toolkit/FloatingWindow.h"

#include <QLabel>
#include <QPointer>

namespace quorinth {

class CalcForm : public FloatingWindow {
    Q_OBJECT

public:
    CalcForm();
    // The calculations window of the run, made on first use.
    static CalcForm& instance();

    // The picture control showing the working; it takes the size of its picture.
    QLabel* CalcPicture() const { return picture_; }

    // Makes the working the copy source, shows the image of CurrentForm's Calcbox and sizes the
    // window to it. Without a Calcbox the picture is emptied and the activation ends there.
    void Form_Activate() override;

protected:
    void createWidgets(QWidget& client) override;

private:
    QPointer<QLabel> picture_;
};

} // namespace quorinth
