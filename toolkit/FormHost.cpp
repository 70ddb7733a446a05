/*
 * Places forms in the frame and keeps two process-wide settings: the installed host and the mouse
 * pointer. The free functions read the host and return 0 when none is installed. MdiFormHost puts
 * child forms into sub-windows of the area and floating forms into captioned tool windows. It also
 * passes sub-window activation on to the form's Form_Activate.
 */
#include "toolkit/FormHost.h"

#include "platform/CaptionBar.h"
#include "toolkit/Form.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace quorinth {

namespace {

FormHost*& installedHost() {
    static FormHost* host = nullptr;
    return host;
}

MousePointer& currentPointer() {
    static MousePointer pointer = MousePointer::Default;
    return pointer;
}

// A child window: fixed border with a title and a close box, no maximise button.
constexpr Qt::WindowFlags ChildWindowFlags = Qt::SubWindow | Qt::CustomizeWindowHint |
                                             Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowCloseButtonHint;

} // namespace

FormHost* InstallFormHost(FormHost* host) {
    // Returns the previous host so that a caller can put it back later.
    return std::exchange(installedHost(), host);
}

FormHost* InstalledFormHost() {
    return installedHost();
}

int FrameWidth() {
    return installedHost() ? installedHost()->frameWidth() : 0;
}

int FrameHeight() {
    return installedHost() ? installedHost()->frameHeight() : 0;
}

MdiFormHost::MdiFormHost(QWidget& frameWindow, QMdiArea& area)
    : frameWindow_(frameWindow), area_(area) {
    // The area is the context object, so the connection ends with the area; a window with no form,
    // a null one included, is skipped.
    QObject::connect(&area_, &QMdiArea::subWindowActivated, &area_, [](QMdiSubWindow* window) {
        if (Form* form = FindFormOfWindow(window)) {
            // RunEventHandler keeps a failing handler from reaching Qt's event loop.
            RunEventHandler([form] { form->Form_Activate(); });
        }
    });
}

QWidget* MdiFormHost::hostWindow(Form& form, QWidget* client) {
    if (form.kind() == FormKind::FloatingTool) {
        // A tool window above the frame with its caption and no button, on every desktop.
        return new CaptionedWindow(&frameWindow_, Qt::Tool, client);
    }
    return area_.addSubWindow(client, ChildWindowFlags);
}

void MdiFormHost::activate(QWidget* window) {
    if (auto* child = qobject_cast<QMdiSubWindow*>(window)) {
        // The frame takes the focus back from a floating window that had it.
        frameWindow_.activateWindow();
        area_.setActiveSubWindow(child);
    } else {
        window->activateWindow();
    }
}

int MdiFormHost::frameWidth() const {
    // Converts the frame's outer size, which includes the window decoration, from pixels to twips.
    return frameWindow_.frameGeometry().width() * TwipsPerPixel;
}

int MdiFormHost::frameHeight() const {
    return frameWindow_.frameGeometry().height() * TwipsPerPixel;
}

void SetMousePointer(MousePointer pointer) {
    // Repeated calls are ignored so that each pushed override cursor is matched by one restore:
    // Hourglass twice pushes once, and one Default call then restores it.
    if (pointer == currentPointer()) {
        return;
    }
    currentPointer() = pointer;
    if (pointer == MousePointer::Hourglass) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

MousePointer CurrentMousePointer() {
    return currentPointer();
}

} // namespace quorinth
