#include "toolkit/FloatingWindow.h"

#include "platform/core/Numeric.h"
#include "toolkit/FormHost.h"

namespace quorinth {

void FloatingWindow::centreOnFrame() {
    const auto middle = [](int frame, int window) {
        return static_cast<int>(RoundHalfEven((frame - window) / 2.0));
    };
    move(middle(FrameWidth(), width()), middle(FrameHeight(), height()));
}

void FloatingWindow::makeWayForChildWindow() {
    for (Form* form : RegisteredForms()) {
        if (auto* floating = dynamic_cast<FloatingWindow*>(form)) {
            floating->hide();
        }
    }
}

} // namespace quorinth
