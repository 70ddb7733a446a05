#include "platform/core/Errors.h"

#include "support/ErrorCapture.h"
#include "support/SkipListener.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <new>

namespace quorinth {
namespace {

TEST(Errors, OnlyByDesignFailuresAreSkippedAndEachSkipIsRecorded) {
    ExpectSkippedStatement("Division by zero");
    ExpectSkippedStatement("Overflow");
    int reached = 0;
    EXPECT_FALSE(SkipFailure([] { throw StatementFailed("Division by zero"); }));
    RESUME_NEXT(throw StatementFailed("Overflow"));
    RESUME_NEXT(++reached);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(RecordedSkips(), (std::vector<std::string>{"Division by zero", "Overflow"}));

    EXPECT_THROW(SkipFailure([] { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THROW(RESUME_NEXT(throw std::out_of_range("index")), std::out_of_range);
    EXPECT_EQ(RecordedSkips().size(), 2u);
}

TEST(Errors, AFaultInAnEventHandlerReachesTheLastResortAndGoesNoFurther) {
    ExpectSkippedStatement("unknown line style");
    FaultCapture capture;
    EXPECT_NO_THROW(RunEventHandler([] { throw std::out_of_range("slot 140"); }));
    EXPECT_NO_THROW(RunEventHandler([] { throw 7; }));
    EXPECT_EQ(capture.faults,
              (std::vector<std::string>{"slot 140", "an exception of unknown type"}));

    RunEventHandler([] { throw StatementFailed("unknown line style"); });
    EXPECT_EQ(capture.faults.size(), 2u) << "a by-design failure is skipped, not reported";
    EXPECT_EQ(RecordedSkips(), std::vector<std::string>{"unknown line style"});
}

// The listener of every test program, run here by hand on this test: a skip fails the test when it
// ends, though the record was cleared since, unless the test declared the skip's reason.
TEST(Errors, ATestFailsOnASkipItDidNotDeclare) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    SkipListener listener;
    listener.OnTestStart(test);
    RESUME_NEXT(throw StatementFailed("Subscript out of range: toolbar mask slot 140"));
    ClearRecordedSkips();
    EXPECT_NONFATAL_FAILURE(listener.OnTestEnd(test),
                            "skipped: \"Subscript out of range: toolbar mask slot 140\"");

    ExpectSkippedStatement("Subscript out of range");
    EXPECT_NONFATAL_FAILURE(
        {
            RESUME_NEXT(throw StatementFailed("Division by zero"));
            listener.OnTestEnd(test);
        },
        "skipped: \"Division by zero\"");
    ExpectSkippedStatement("Division by zero");
    listener.OnTestEnd(test);
}

} // namespace
} // namespace quorinth
