#pragma once

// Texts the topic windows share: the signs their formulae use and the
// example box that shows a sum by hand and in the equation editor.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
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
// "π" in a working line that works with pi in full.
inline const QString PiSign = QStringLiteral("\u03C0");
// "≈": a statement of a rounded value, such as a rounded root squared back.
inline const QString NearlyEquals = QStringLiteral("\u2248");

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

// The room a text fitted to the picture leaves before its right edge.
inline constexpr int PictureRightMargin = 5;

// The x before which a text fitted to the current picture ends: its width less the margin.
// Throws StatementFailed while there is no picture.
int PictureTextLimit();

// The smallest size a fitted text is drawn in.
inline constexpr int SmallestFittedSize = 6;

// The largest size from size down to SmallestFittedSize at which width(size) is at most room;
// SmallestFittedSize where there is none.
int FittingSize(int size, int room, const std::function<int(int)>& width);

// How a fitted text goes on to further lines: the size they are drawn in and how far apart.
struct LineWrap {
    int size;
    int step;
};

// A text made of pieces joined by blanks, left edge at x, ending before right: on one line at y in
// the size given where it fits there, else in the largest smaller size down to SmallestFittedSize
// at which it does, else in the wrap's size with as many pieces on a line as end before right and
// the rest on the lines below. A line that cannot be printed is skipped. Throws StatementFailed,
// before printing anything, while there is no picture.
void PrintFittedPieces(int x, int y, const QStringList& pieces, std::int32_t colour, int size,
                       bool bold, int right, LineWrap wrap);

// How many lines PrintFittedPieces prints the pieces on, so that a page can keep them clear of
// what stands below them. Throws StatementFailed while there is no picture.
int FittedLineCount(int x, const QStringList& pieces, int size, bool bold, int right,
                    LineWrap wrap);

} // namespace quorinth
