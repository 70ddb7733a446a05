#pragma once

namespace quorinth {

// Maps the typefaces the program's pages name to the free ones Debian installs: "Comic Sans MS"
// to Comic Neue and "Arial" to Liberation Sans. Where those are missing Qt falls back to the
// system font. Call once, after the application object exists.
void InstallFontSubstitutions();

} // namespace quorinth
