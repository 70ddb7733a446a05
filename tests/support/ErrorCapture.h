#pragma once

// Catching what the error model reports, for tests that expect it: a fault the last resort
// receives while a FaultCapture lives goes into it instead of failing the test.

#include "platform/core/Errors.h"

#include <string>
#include <vector>

namespace quorinth {

class FaultCapture {
public:
    FaultCapture()
        : previous_(SetFaultHandler([this](const std::string& what) { faults.push_back(what); })) {}
    ~FaultCapture() { SetFaultHandler(std::move(previous_)); }
    FaultCapture(const FaultCapture&) = delete;
    FaultCapture& operator=(const FaultCapture&) = delete;

    std::vector<std::string> faults;

private:
    FaultHandler previous_;
};

} // namespace quorinth
