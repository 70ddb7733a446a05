#pragma once

// The program's application object: Qt's, with the last resort of the error model at the one
// boundary every event passes. A fault that escapes an event handler or a slot is reported
// (ReportFault) instead of unwinding into Qt's event loop.

#include <QApplication>

namespace quorinth {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quorinth
