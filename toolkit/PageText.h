#pragma once

// Texts the topic windows share: the signs their formulae use and the
// example box that shows a sum by hand and in the equation editor.

#include <QString>
#include <cstdint>
#include <initializer_list>

namespace quorinth {

inline const QString Times = QStringLiteral("\u00D7");
inline const QString Divide = QStringLiteral("\u00F7");
// The signs as a formula writes them between its terms, a blank on either side.
inline const QString SpacedTimes = QStringLiteral(" \u00D7 ");
inline const QString SpacedDivide = QStringLiteral(" \u00F7 ");
inline const QString Squared = QStringLiteral("\u00B2");
inline const QString DegreeSign = QStringLiteral("\u00B0");
// The angle sign of the triangle and circle figures.
inline const QString AngleSign = QStringLiteral("\u00F8");

// One line of an example box: a heading is underlined.
struct ExampleLine {
    int y;
    QString text;
    bool heading = false;
};

// The lines at x, each in the example colour (8), size 8, not bold; a line that cannot be printed
// is skipped.
void DrawExample(int x, std::initializer_list<ExampleLine> lines);

// A line that is a stacked fraction after its label and " = ", then the text 10 units right of the
// fraction's end; without a label, the text alone at x. A piece that cannot be printed is skipped.
void DrawFormula(int x, int y, int size, std::int32_t colour, bool bold, const QString& label,
                 const QString& numerator, const QString& denominator, const QString& text);

} // namespace quorinth
