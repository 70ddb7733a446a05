// The listener every test program installs (support/SkipListener.h), run here by hand on the
// running test: a skip fails the test unless a declaration covers it, and a declaration fails the
// test unless a skip meets it.

#include "support/SkipListener.h"

#include "platform/core/Errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorinth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void Skip(const std::string& reason) {
    RESUME_NEXT(throw StatementFailed(reason));
}

// The messages of the failures the statement adds to the running test, taken from it.
template <typename Statement> std::vector<std::string> FailuresOf(Statement&& statement) {
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        statement();
    }
    std::vector<std::string> messages;
    for (int index = 0; index < results.size(); ++index) {
        messages.push_back(results.GetTestPartResult(index).message());
    }
    return messages;
}

class SkipListenerTest : public testing::Test {
protected:
    // The failures the listener adds when the test ends here. The test then starts afresh, so the
    // program's own listener finds nothing left when the test really ends.
    std::vector<std::string> failuresAtTheEnd() {
        const std::vector<std::string> failures = FailuresOf([&] { listener_.OnTestEnd(test_); });
        listener_.OnTestStart(test_);
        return failures;
    }

private:
    const testing::TestInfo& test_ = *testing::UnitTest::GetInstance()->current_test_info();
    SkipListener listener_;
};

TEST_F(SkipListenerTest, ASkipNothingDeclaredFailsTheTestThoughTheRecordWasCleared) {
    Skip("Subscript out of range: toolbar mask slot 140");
    ClearRecordedSkips();
    EXPECT_THAT(
        failuresAtTheEnd(),
        ElementsAre(HasSubstr("skipped: \"Subscript out of range: toolbar mask slot 140\"")));
}

TEST_F(SkipListenerTest, ADeclarationCoversEverySkipItsReasonBeginsAndNoOther) {
    ExpectSkippedStatement("Subscript out of range");
    Skip("Subscript out of range: toolbar mask slot 140");
    Skip("Subscript out of range: toolbar mask slot 141");
    Skip("Division by zero");
    EXPECT_THAT(failuresAtTheEnd(), ElementsAre(HasSubstr("skipped: \"Division by zero\"")));

    ExpectSkippedStatement("Division by zero");
    Skip("Division by zero");
    EXPECT_THAT(failuresAtTheEnd(), ElementsAre()) << "a declaration met passes";
}

TEST_F(SkipListenerTest, ADeclarationNoSkipMeetsFailsTheTestNamingIt) {
    ExpectSkippedStatement("Overflow");
    ExpectSkippedStatement("Division by zero");
    Skip("Division by zero");
    EXPECT_THAT(failuresAtTheEnd(),
                ElementsAre(HasSubstr("ExpectSkippedStatement(\"Overflow\") was declared, but the "
                                      "test skipped no statement for it")));
}

TEST_F(SkipListenerTest, AScopedDeclarationCoversOnlyTheSkipsRecordedWhileItLives) {
    Skip("Division by zero: before");
    EXPECT_THAT(FailuresOf([] {
                    const ExpectedSkip zeroDivisor("Division by zero");
                    Skip("Division by zero: within");
                }),
                ElementsAre())
        << "met in its scope";
    Skip("Division by zero: after");
    EXPECT_THAT(failuresAtTheEnd(), ElementsAre(HasSubstr("skipped: \"Division by zero: before\""),
                                                HasSubstr("skipped: \"Division by zero: after\"")));
}

TEST_F(SkipListenerTest, AScopedDeclarationNoSkipMeetsFailsAtItsEndNamingIt) {
    EXPECT_THAT(FailuresOf([] {
                    const ExpectedSkip overflow("Overflow");
                    Skip("Division by zero");
                }),
                ElementsAre(HasSubstr("ExpectedSkip(\"Overflow\") was declared, but no statement "
                                      "was skipped for it in its scope")));
    EXPECT_THAT(failuresAtTheEnd(), ElementsAre(HasSubstr("skipped: \"Division by zero\"")))
        << "a skip of another kind in the scope stays undeclared";

    // A skip a scope took meets no declaration of the whole test.
    ExpectSkippedStatement("Overflow");
    EXPECT_THAT(FailuresOf([] {
                    const ExpectedSkip overflow("Overflow");
                    Skip("Overflow");
                }),
                ElementsAre());
    EXPECT_THAT(failuresAtTheEnd(),
                ElementsAre(HasSubstr("ExpectSkippedStatement(\"Overflow\") was declared")));
}

TEST_F(SkipListenerTest, AnEmptyScopedReasonDeclaresNothing) {
    EXPECT_THAT(FailuresOf([] { const ExpectedSkip none(""); }), ElementsAre());
    EXPECT_THAT(FailuresOf([] {
                    const ExpectedSkip none("");
                    Skip("Overflow");
                }),
                ElementsAre());
    EXPECT_THAT(failuresAtTheEnd(), ElementsAre(HasSubstr("skipped: \"Overflow\"")));
}

} // namespace
} // namespace quorinth
