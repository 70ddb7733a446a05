/*
 * Keeps a visibility flag for each toolbar button in a static array indexed by button number, and
 * passes every change to one installed listener. Button numbers outside 1 to 7 are never stored
 * and always read as hidden.
 */
#include "toolkit/Toolbar.h"

#include <QToolBar>
#include <array>

namespace quorinth {

namespace {

// The array has ToolbarButtonCount + 1 slots so that the button number is the index; slot 0 is
// never used, and every flag starts false.
std::array<bool, ToolbarButtonCount + 1>& visibility() {
    static std::array<bool, ToolbarButtonCount + 1> visible{};
    return visible;
}

ToolbarListener& listener() {
    static ToolbarListener installed;
    return installed;
}

bool isButton(int button) {
    return button >= 1 && button <= ToolbarButtonCount;
}

} // namespace

QString ToolbarButtonText(int button) {
    static const std::array<QString, ToolbarButtonCount + 1> texts{
        "",
        "Print.",
        "Copy graphics or text to clipboard.",
        "Topic notes.",
        "Show calculations.",
        "Show graph.",
        "Scale Down",
        "Scale Up"};
    return isButton(button) ? texts[button] : QString();
}

void SetToolbarButtonVisible(int button, bool visible) {
    if (!isButton(button)) {
        return;
    }
    visibility()[button] = visible;
    // The flag is stored even when no listener is installed; an empty listener is not called.
    if (listener()) {
        listener()(button, visible);
    }
}

bool IsToolbarButtonVisible(int button) {
    return isButton(button) && visibility()[button];
}

ToolbarListener SetToolbarListener(ToolbarListener newListener) {
    return std::exchange(listener(), std::move(newListener));
}

void ResetToolbar() {
    visibility().fill(false);
}

void NameToolbar(QToolBar& toolbar, const QString& name) {
    toolbar.setAccessibleName(name);
    // The button shown for buttons that do not fit is found by Qt's internal object name; if no
    // such child exists, only the toolbar is named.
    if (auto* more = toolbar.findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setAccessibleName(QStringLiteral("More buttons"));
    }
}

} // namespace quorinth
