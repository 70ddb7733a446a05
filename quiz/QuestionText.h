#pragma once

// What the quiz's question generators share for their texts: the signs they write (the shared
// page texts) and the plain print of a question's figure and working.

#include "toolkit/Formatters.h"
#include "toolkit/MeasuredFormatters.h"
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

// A measure as the working ends with it, its result written as the correct choice writes it, so
// that the working states the choice with its places: "3445.00cm²" (not "3445cm²"),
// "10033.55cm² = 1.00m²" (not "= 1m²").
inline QString StatedAsChoice(const StatedMeasure& stated, const QString& choice) {
    return stated.working.left(stated.working.size() - stated.result.size()) + choice;
}

// The shared formatters as the working writes them: F, and D (FormatDecimal with rounding).
inline QString F(float value) {
    return FormatValue(value, 0);
}
inline QString D(float value) {
    return FormatDecimal(value, -1);
}

} // namespace quorinth
