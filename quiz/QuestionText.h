#pragma once

// What the quiz's question generators share for their texts: the signs they write (the shared
// page texts) and the plain print of a question's figure and working.

#include "toolkit/Formatters.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"

#include <QString>
#include <cstdint>

namespace quorinth {

// The questions' ordinary text: size 8, not bold, no decoration.
inline void PrintPlain(int x, int y, const QString& text, std::int32_t colour) {
    PrintTextWidth(x, y, text, colour, 8, false);
}

// The given values of a question: size 10, bold.
inline void PrintGiven(int x, int y, const QString& text, std::int32_t colour) {
    PrintTextWidth(x, y, text, colour, 10, true);
}

// How a statement of the working goes on to its value: " = " where the value follows from what
// the statement shows, " ≈ " where it is rounded.
inline QString StatementSign(bool exact) {
    return exact ? QStringLiteral(" = ") : " " + NearlyEquals + " ";
}

// The shared formatters as the working writes them: F, and D (FormatDecimal with rounding).
inline QString F(float value) {
    return FormatValue(value, 0);
}
inline QString D(float value) {
    return FormatDecimal(value, -1);
}

} // namespace quorinth
