/*
 * Builds the sixteen-entry lookup table once, on first use; each entry is the upper-case hex digit
 * followed by its four zero-padded bits.
 */
#include "topics/binary/HexTable.h"

namespace quorinth {

const HexDigitTable& HexTable() {
    static const HexDigitTable table = [] {
        HexDigitTable entries;
        for (int value = 0; value < int(entries.size()); ++value) {
            entries[value] = QString::number(value, 16).toUpper() +
                             QString::number(value, 2).rightJustified(4, u'0');
        }
        return entries;
    }();
    return table;
}

} // namespace quorinth
