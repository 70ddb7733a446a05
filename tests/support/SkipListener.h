#pragma once

// A skipped statement draws or computes less than its page means to, so every test program fails
// a test that ends with a skip it did not declare, whether or not the test cleared the skip
// record on the way (ClearRecordedSkips): the listener reads every skip from the skip log
// (platform/core/Errors.h). A test that expects statements to be skipped names each failure it
// expects, by the reason the statement fails with:
//
//     ExpectSkippedStatement("Division by zero");
//
// The declaration covers every skip of the test whose reason begins with that text, before or
// after it. Grep for ExpectSkippedStatement to find every test that accepts a skip.

#include <gtest/gtest.h>
#include <string>

namespace quorinth {

// Declares, for the running test, that statements failing with this reason are skipped by design.
void ExpectSkippedStatement(const std::string& reason);

// The listener that starts each test with an empty skip record and, when the test ends, fails it
// on every skip it did not declare. The test programs' main installs it with
// InstallSkipListener().
class SkipListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
};

void InstallSkipListener();

} // namespace quorinth
