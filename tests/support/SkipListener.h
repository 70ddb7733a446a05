#pragma once

// A skipped statement draws or computes less than its page means to, so every test program fails
// a test that ends with a skip it did not declare, whether or not the test cleared the skip
// record on the way (ClearRecordedSkips): the listener reads every skip from the skip log
// (platform/core/Errors.h). A test that expects statements to be skipped declares each failure it
// expects, by the start of the reason the statement fails with, and says in a comment what the
// page leaves out and why. Where only one case of a test skips, the case declares it, and the
// declaration covers only the skips recorded while it lives:
//
//     {
//         // 0 to a negative power does not exist: the decimal line is left out.
//         const ExpectedSkip noPower("Division by zero");
//         enterValue(1, "-2");
//     }
//
// (a case table's row may name the reason its case skips, empty for none, and the loop declares
// ExpectedSkip skip(entry.skips)). Where every part of a test skips alike, the test declares it
// once, for all its skips:
//
//     ExpectSkippedStatement("Division by zero");
//
// A declaration must be met: a test fails when a declaration ends (the scope, or the test) without
// a statement skipped for it, so no declaration outlives the skip it was written for. Grep for
// ExpectedSkip and ExpectSkippedStatement to find every test that accepts a skip.

#include <cstddef>
#include <gtest/gtest.h>
#include <string>

namespace quorinth {

// Declares, for the whole running test, that statements failing with this reason are skipped by
// design; the test fails if it ends without such a skip.
void ExpectSkippedStatement(const std::string& reason);

// Declares, for the statements skipped while it lives, that statements failing with this reason
// are skipped by design; when it ends without such a skip it fails the test. An empty reason
// declares nothing: the row of a case table whose case skips nothing.
class ExpectedSkip {
public:
    explicit ExpectedSkip(std::string reason);
    ~ExpectedSkip();
    ExpectedSkip(const ExpectedSkip&) = delete;
    ExpectedSkip& operator=(const ExpectedSkip&) = delete;

private:
    std::string reason_;
    std::size_t firstSkip_; // the first of the running test's skips recorded while it lives
};

// The listener that starts each test with an empty skip record and, when the test ends, fails it
// on every skip it did not declare and on every declaration of the whole test no skip met. The
// test programs' main installs it with InstallSkipListener().
class SkipListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
};

void InstallSkipListener();

} // namespace quorinth
