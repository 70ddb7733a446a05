#pragma once

// The data folder of the source tree (the shipped search file), as the program finds it beside
// itself.

#include <QString>

namespace quorinth {

QString SourceDataFolder();

} // namespace quorinth
