#pragma once

// What the quiz's question generators share for their texts: the signs they write (the shared
// page texts) and the plain print of a question's figure and working.

#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"

#include <QString>
#include <cstdint>

namespace quorinth {

// The questions' ordinary text: size 8, not bold, no decoration.
inline void PrintPlain(int x, int y, const QString& text, std::int32_t colour) {
    PrintTextWidth(x, y, text, colour, 8, false);
}

} // namespace quorinth
