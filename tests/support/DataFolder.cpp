#include "support/DataFolder.h"

namespace quorinth {

// The build gives this unit alone the folder's path, so that every other unit compiles the same
// in any clone of the sources and a compiler cache can serve them.
QString SourceDataFolder() {
    return QStringLiteral(QUORINTH_DATA_DIR);
}

} // namespace quorinth
