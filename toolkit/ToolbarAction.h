#pragma once

// The frame's seven toolbar buttons acting on CurrentForm.

namespace quorinth {

// Carries out toolbar button 1 to 7: "Print.", "Copy graphics or text to clipboard.",
// "Topic notes.", "Show calculations.", "Show graph.", "Scale Down", "Scale Up".
//
// Every button first captions the calculations window with CurrentForm's caption and fills the
// notes through CurrentForm's TheoryButton. Print and copy work on the window redrawn at the base
// size and then give it back its size and level; the scale buttons change the shared size for
// good. In buttons 1 to 5 a statement that fails is skipped; in 6 and 7 a failure ends the
// action. Nothing is reported here: printing reports its own failure.
void ToolbarAction(int button);

} // namespace quorinth
