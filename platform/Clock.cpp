#include "platform/Clock.h"

namespace quorinth {

namespace {

// The fixed time of a test; invalid for the system clock.
QDateTime& fixedTime() {
    static QDateTime time;
    return time;
}

} // namespace

QDateTime CurrentDateTime() {
    return fixedTime().isValid() ? fixedTime() : QDateTime::currentDateTime();
}

ClockCapture::ClockCapture(const QDateTime& fixed) : previous_(fixedTime()) {
    fixedTime() = fixed;
}

ClockCapture::~ClockCapture() {
    fixedTime() = previous_;
}

} // namespace quorinth
