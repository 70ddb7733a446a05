#pragma once

#include <QString>

namespace quorinth {

// The text without its leading and trailing blanks (other white space stays).
QString StripBlanks(const QString& text);

} // namespace quorinth
