#pragma once

// Services that move the shared state between the toolbar flags, the toolbar mask table, the
// frame's toolbar buttons and the current window's buttons.

#include <cstdint>

namespace quorinth {

// Clears the tooltip of CurrentPicture, then stores the five toolbar flags as a mask in
// ToolbarMask(slot): 1 print, 2 copy, 4 notes, 8 calculations, 16 graph. A slot outside 0 to 137
// stores nothing and throws StatementFailed.
void SaveToolbarMask(int slot);

// Sets the five toolbar flags from a mask (SaveToolbarMask's reverse).
void SetToolbarFlags(std::int32_t mask);

// Hides toolbar buttons 1 to 7.
void HideToolbar();

// For windows that show no toolbar (the editors, the contents window, the quiz): DrawStretchY
// back to 1, then every toolbar button hidden.
void EditorToolbar();

// Shows and enables CurrentForm's Trigger(i) where ti is not 0, hides and disables it where ti is
// 0; action buttons the window lacks are skipped.
void ShowTriggers(std::int16_t t0, std::int16_t t1, std::int16_t t2);

// Hides CurrentForm's value pairs 0 to count - 1, shows pairs 0 to LastValueIndex, then sets
// LastValueIndex to 0. Pairs the window lacks are skipped.
void ShowValueButtons(int count);

} // namespace quorinth
