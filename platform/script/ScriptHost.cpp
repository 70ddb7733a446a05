/*
 * Supplies the default host, whose functions touch no window, and the registration of a host
 * object's operations.
 */
#include "platform/script/ScriptHost.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace quorinth {

ScriptHost ScriptHost::Defaults() {
    ScriptHost host;
    host.clock = [] { return QDateTime::currentDateTime(); };
    // The language's 24-bit generator from its usual starting seed.
    auto seed = std::make_shared<std::uint32_t>(0x50000);
    host.random = [seed] {
        *seed = (*seed * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
        return float(*seed) / float(0x1000000);
    };
    host.randomize = [](std::optional<double>) {};
    host.inputBox = [](const QString&, const QString&, const QString&) {
        return std::optional<QString>(QString());
    };
    host.stopRequested = [] { return false; };
    return host;
}

void ScriptObject::addOperation(const QString& name, int argumentCount, Operation operation) {
    // Stored lower case, so later lookups with lowered names find the operation.
    members_.push_back({name.toLower(), argumentCount, std::move(operation)});
}

} // namespace quorinth
