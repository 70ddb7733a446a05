#pragma once

// Bounds the running time of each call of the engine and lets the host stop a run. The machine
// calls step() on every backward jump and every call, so any endless program passes here often;
// the clock is read every few steps and the host asked about every 50 ms.

#include <QElapsedTimer>
#include <functional>

namespace quorinth {

class ScriptWatch {
public:
    // The time one call of the engine may run, in milliseconds.
    static constexpr int DefaultTimeout = 10000;

    void setTimeout(int milliseconds) { timeout_ = milliseconds; }
    int timeout() const { return timeout_; }
    // The host's question whether to stop, kept by the host; an empty one is not asked.
    void setStopRequest(const std::function<bool()>* stopRequested) {
        stopRequested_ = stopRequested;
    }

    // A call of the engine begins: its time starts from zero.
    void start();
    // Time the host spent waiting for the user (in the input box) does not count.
    void exclude(qint64 milliseconds) { excluded_ += milliseconds; }

    void step() {
        if (++steps_ >= StepsPerCheck) {
            steps_ = 0;
            check();
        }
    }

    // Raises error 18, "User interrupt occurred".
    [[noreturn]] static void interrupt();

private:
    static constexpr int StepsPerCheck = 64;
    static constexpr qint64 PollInterval = 50;

    // Raises the time-out error past the time-out, and the interrupt when the host asks to stop.
    void check();

    int timeout_ = DefaultTimeout;
    const std::function<bool()>* stopRequested_ = nullptr;
    QElapsedTimer clock_;
    qint64 excluded_ = 0;
    qint64 nextPoll_ = 0;
    int steps_ = 0;
};

} // namespace quorinth
