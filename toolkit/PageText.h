#pragma once

// Texts the topic windows share: the signs their formulae use and the
// example box that shows a sum by hand and in the equation editor.

#include <QString>
#include <initializer_list>

namespace quorinth {

inline const QString Times = QStringLiteral("\u00D7");
inline const QString Divide = QStringLiteral("\u00F7");

// One line of an example box: a heading is underlined.
struct ExampleLine {
    int y;
    QString text;
    bool heading = false;
};

// The lines at x, each in the example colour (8), size 8, not bold; a line that cannot be printed
// is skipped.
void DrawExample(int x, std::initializer_list<ExampleLine> lines);

} // namespace quorinth
