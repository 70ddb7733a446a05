#pragma once

// The time of day goes through one seam, so that tests can fix the clock a window reads (a
// script's Date, Time and Now, the date and time of a printout).

#include <QDateTime>

namespace quorinth {

// The present local time: the system's, unless a test fixed it.
QDateTime CurrentDateTime();

// For tests: while it lives the clock stands at the given time.
class ClockCapture {
public:
    explicit ClockCapture(const QDateTime& fixed);
    ~ClockCapture();
    ClockCapture(const ClockCapture&) = delete;
    ClockCapture& operator=(const ClockCapture&) = delete;

private:
    QDateTime previous_;
};

} // namespace quorinth
