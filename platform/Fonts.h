#pragma once

#include <QString>

namespace quorinth {

// The face the program ships in place of "Comic Sans MS": Comic Neue with its operators
// (+ − × ÷ = ± ≈ ≤ ≥) redrawn about as large beside the figures as in Liberation Sans, so that a
// student tells "÷" from "+" at the smallest size the pages draw, and centred on the figures'
// middle, so that "×" is not taken for the letter x; "π" and "σ" are added in its own strokes.
// scripts/make-comic-face builds it; every glyph of Comic Neue keeps its advance width.
inline const QString ComicStandInFamily = QStringLiteral("Quorinth Comic");

// Maps the typefaces the program's pages name to the ones it draws with: "Comic Sans MS" to the
// face above, loaded from the program's resources, and "Arial" to Liberation Sans. Where those
// are missing Qt falls back to the system font. Call after the application object exists.
void InstallFontSubstitutions();

} // namespace quorinth
