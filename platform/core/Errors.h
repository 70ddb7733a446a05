#pragma once

// The error model of the whole program.
//
// By-design failures. A routine that meets a value it cannot use (a line style the surface
// refuses, a malformed draw string, a division by a zero value, a position that overflows 16 bits)
// throws StatementFailed; whole-number conversions throw NumberOverflow (platform/core/Numeric.h),
// a StatementFailed too. What was drawn before stays. Handlers and page drawers skip the failing
// statement and go on with the next one, without a message, unless the caller shows its own.
//
// Skipping. SkipFailure runs one statement and catches StatementFailed only; RESUME_NEXT writes
// the same for one line:
//
//     RESUME_NEXT(Print(425, 240, "Example.", 8, 8, NotBold, Underlined));
//     RESUME_NEXT(DrawDivider(50, 6));
//
// Every skip is logged as a debug line in the logging category "quorinth.skip"; while the skip
// record is kept (the tests keep it), it is also added there, so a test can fail on a skip it did
// not expect.
//
// Anything else (bad_alloc, out_of_range, a logic error) is a fault, never skipped: it leaves the
// handler and reaches the last resort at the boundary where Qt raised the event
// (RunEventHandler), which reports it through the installed handler. The program logs it as
// critical; the tests make it a test failure.

#include <QLoggingCategory>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quorinth {

class StatementFailed : public std::runtime_error {
public:
    explicit StatementFailed(const std::string& reason) : std::runtime_error(reason) {}
};

Q_DECLARE_LOGGING_CATEGORY(SkipLog)

// Writes a skipped statement's reason to SkipLog and, while the record is kept, to the record.
void RecordSkip(const std::string& reason);

// Starts or stops keeping the skip record (off in the program: it would only grow).
void KeepSkipRecord(bool keep);
// The reasons of the statements skipped since the record was last cleared, oldest first.
const std::vector<std::string>& RecordedSkips();
void ClearRecordedSkips();

// Runs one statement; a by-design failure is recorded and skipped. Returns whether the statement
// ran to its end.
template <typename Statement> bool SkipFailure(Statement&& statement) {
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const StatementFailed& failure) {
        RecordSkip(failure.what());
        return false;
    }
}

// The last resort: what a fault is handed to. Returns the handler it replaces.
using FaultHandler = std::function<void(const std::string& what)>;
FaultHandler SetFaultHandler(FaultHandler handler);
void ReportFault(const std::string& what);

// Runs an event handler raised by Qt: a by-design failure that escapes it is skipped like any
// statement; a fault is reported and goes no further, since nothing may leave into Qt's loop.
template <typename Handler> void RunEventHandler(Handler&& handler) {
    try {
        SkipFailure(std::forward<Handler>(handler));
    } catch (const std::exception& fault) {
        ReportFault(fault.what());
    } catch (...) {
        ReportFault("an exception of unknown type");
    }
}

} // namespace quorinth

// One statement that goes on with the next when it fails by design (see above).
#define RESUME_NEXT(...) ::quorinth::SkipFailure([&] { __VA_ARGS__; })
