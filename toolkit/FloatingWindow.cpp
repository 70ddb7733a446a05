#include "toolkit/FloatingWindow.h"

#include "platform/core/Numeric.h"
#include "toolkit/FormHost.h"

#include <QSize>

namespace quorinth {

void FloatingWindow::centreOnFrame() {
    const auto middle = [](int frame, int window) {
        return static_cast<int>(RoundHalfEven((frame - window) / 2.0));
    };
    // width() and height() leave out the frame the host puts around the controls.
    const QSize whole = window() ? window()->size() * TwipsPerPixel : QSize(width(), height());
    move(middle(FrameWidth(), whole.width()), middle(FrameHeight(), whole.height()));
}

void FloatingWindow::makeWayForChildWindow() {
    for (Form* form : RegisteredForms()) {
        if (auto* floating = dynamic_cast<FloatingWindow*>(form)) {
            floating->hide();
        }
    }
}

} // namespace quorinth
