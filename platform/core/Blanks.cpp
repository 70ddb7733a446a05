/*
 * Trims space characters from both ends of a text, leaving tabs and line ends; a text of only
 * spaces becomes empty.
 */
#include "platform/core/Blanks.h"

namespace quorinth {

QString StripBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ') {
        ++first;
    }
    while (end > first && text[end - 1] == u' ') {
        --end;
    }
    return text.mid(first, end - first);
}

} // namespace quorinth
