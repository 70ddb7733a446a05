/*
 * Bounds each engine call's running time: start() resets the clock and counters, and check(),
 * reached from step() every 64 steps, raises the time-out or asks the host whether to stop.
 */
#include "platform/script/ScriptWatch.h"

#include "platform/script/ScriptError.h"

namespace quorinth {

void ScriptWatch::start() {
    clock_.start();
    excluded_ = 0;
    nextPoll_ = PollInterval;
    steps_ = 0;
}

void ScriptWatch::check() {
    const qint64 elapsed = clock_.elapsed() - excluded_;
    if (elapsed > timeout_) {
        throw ScriptFailure({ScriptInterrupted,
                             QStringLiteral("Script timed out: the program ran for more than %1 "
                                            "seconds.")
                                 .arg(QString::number(timeout_ / 1000.0)),
                             0, 0});
    }
    // The host is asked at most once per 50 ms of counted time; the next poll is set from now, not
    // from the previous poll.
    if (elapsed >= nextPoll_) {
        nextPoll_ = elapsed + PollInterval;
        if (stopRequested_ && *stopRequested_ && (*stopRequested_)()) {
            interrupt();
        }
    }
}

void ScriptWatch::interrupt() {
    RaiseScriptError(ScriptInterrupted);
}

} // namespace quorinth
