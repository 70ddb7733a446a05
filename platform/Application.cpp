/*
 * Passes every event through RunEventHandler, so handled stays false when Qt's own dispatch does
 * not return normally.
 */
#include "platform/Application.h"

#include "platform/core/Errors.h"

namespace quorinth {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    RunEventHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace quorinth
