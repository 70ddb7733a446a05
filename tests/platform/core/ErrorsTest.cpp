/*
 * Checks the split between by-design failures and other faults. StatementFailed thrown inside
 * SkipFailure or RESUME_NEXT is swallowed and its message recorded as a skip. Any other exception
 * passes through unrecorded. RunEventHandler is the last resort: it never lets an exception out,
 * skips StatementFailed and reports every other exception to a FaultCapture. Each test first
 * declares with ExpectSkippedStatement the messages it will skip on purpose.
 */
#include "platform/core/Errors.h"

#include "support/ErrorCapture.h"
#include "support/SkipListener.h"

#include <gtest/gtest.h>
#include <new>

namespace quorinth {
namespace {

TEST(Errors, OnlyByDesignFailuresAreSkippedAndEachSkipIsRecorded) {
    // The failures this test raises on purpose.
    ExpectSkippedStatement("Division by zero");
    ExpectSkippedStatement("Overflow");
    int reached = 0;
    // SkipFailure returns false when its callable threw a skipped failure.
    EXPECT_FALSE(SkipFailure([] { throw StatementFailed("Division by zero"); }));
    RESUME_NEXT(throw StatementFailed("Overflow"));
    // Execution goes on after the skipped statement, so the next RESUME_NEXT still runs its
    // increment.
    RESUME_NEXT(++reached);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(RecordedSkips(), (std::vector<std::string>{"Division by zero", "Overflow"}));

    EXPECT_THROW(SkipFailure([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(RESUME_NEXT(throw std::out_of_range("index")), std::out_of_range);
    // Still two: the escaped exceptions left no skip record.
    EXPECT_EQ(RecordedSkips().size(), 2u);
}

TEST(Errors, AFaultInAnEventHandlerReachesTheLastResortAndGoesNoFurther) {
    // The by-design failure this test raises on purpose.
    ExpectSkippedStatement("unknown line style");
    FaultCapture capture;
    EXPECT_NO_THROW(RunEventHandler([] { throw std::out_of_range("slot 140"); }));
    // A thrown value that is not a std::exception is reported as "an exception of unknown type".
    EXPECT_NO_THROW(RunEventHandler([] { throw 7; }));
    EXPECT_EQ(capture.faults,
              (std::vector<std::string>{"slot 140", "an exception of unknown type"}));

    RunEventHandler([] { throw StatementFailed("unknown line style"); });
    EXPECT_EQ(capture.faults.size(), 2u) << "a by-design failure is skipped, not reported";
    EXPECT_EQ(RecordedSkips(), std::vector<std::string>{"unknown line style"});
}

} // namespace
} // namespace quorinth
