#pragma once

// The one error that ends a statement. A routine that meets a value it cannot use (a line style
// the surface refuses, a malformed draw string, a position that overflows 16 bits) throws it; what
// was drawn before stays. Window handlers catch it, skip the statement and go on with the next one,
// without a message, unless the caller shows its own. Whole-number conversions throw
// NumberOverflow (toolkit/Numeric.h) in the same way; both are std::runtime_error, so a handler
// that skips any failing statement catches that.

#include <stdexcept>
#include <string>

namespace quorinth {

class StatementFailed : public std::runtime_error {
public:
    explicit StatementFailed(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace quorinth
