/*
 * Holds the program-wide state behind the error model: the skip logging category, a flag that
 * turns the skip record on, and the record list and fault handler, each kept in a function-local
 * static so that it exists on first use.
 */
#include "platform/core/Errors.h"

#include <QString>

namespace quorinth {

Q_LOGGING_CATEGORY(SkipLog, "quorinth.skip", QtWarningMsg)

namespace {

Q_LOGGING_CATEGORY(FaultLog, "quorinth.fault")

bool keepingSkipRecord = false;

std::vector<std::string>& skipRecord() {
    static std::vector<std::string> record;
    return record;
}

FaultHandler& installedFaultHandler() {
    static FaultHandler handler = [](const std::string& what) {
        qCCritical(FaultLog, "unexpected failure: %s", what.c_str());
    };
    return handler;
}

} // namespace

void RecordSkip(const std::string& reason) {
    qCDebug(SkipLog, "statement skipped: %s", reason.c_str());
    if (keepingSkipRecord) {
        skipRecord().push_back(reason);
    }
}

void KeepSkipRecord(bool keep) {
    keepingSkipRecord = keep;
}

const std::vector<std::string>& RecordedSkips() {
    return skipRecord();
}

void ClearRecordedSkips() {
    skipRecord().clear();
}

FaultHandler SetFaultHandler(FaultHandler handler) {
    return std::exchange(installedFaultHandler(), std::move(handler));
}

void ReportFault(const std::string& what) {
    // An empty handler, which SetFaultHandler accepts, makes faults go unreported.
    if (const FaultHandler& handler = installedFaultHandler()) {
        handler(what);
    }
}

} // namespace quorinth
