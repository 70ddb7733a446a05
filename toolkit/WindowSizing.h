#pragma once

// The shared size and scale of the topic windows, their layout, and the logical picture every
// drawing works on: 701 units wide and 405 + 4 x EnlargeLevel units high (420 when the window's
// lower panel is hidden).

#include <cstdint>
#include <optional>

namespace quorinth {

class PictureBox;

// The topic window size at level 0, in twips.
constexpr std::int32_t BaseTopicWidth = 10875;
constexpr std::int32_t BaseTopicHeight = 8055;

constexpr int LogicalPictureWidth = 701;
constexpr int LogicalPictureHeightWithoutPanel = 420;
// 405 + 4 x EnlargeLevel.
double LogicalPictureHeight();

// The level one scale step above level: one higher, a level of 1 becoming 2.
float NextEnlargeLevel(float level);

// At start, from the frame's height: the base size, then up to five scale steps (width x 1.2,
// height x 1.18, each rounded to a whole twip) while 0.75 x the frame's height reaches the topic
// height.
void InitWindowSize();

// One scale step of the shared size and level: width x 1.2 and height x 1.18, each rounded to a
// whole twip, and the next level.
void ScaleUpSharedSize();

// Gives CurrentForm the shared size, lays it out, sets toolbar buttons 1 to 5 and their flags
// from mask, and unloads the calculations and notes windows. Special windows are left alone.
void ApplyToolbarMask(std::int32_t mask);

// Shows the scale buttons, then fits CurrentForm's picture and panels to its inner size and gives
// the picture its logical scale. Special windows are left alone.
void LayoutTopicWindow();

// Sizes CurrentForm's working surface for the level after the page has set its base height:
// level 0 449 pixels wide, one unit to the pixel; above it 641 pixels wide, twice as high, with
// a logical scale of 417 by the base height.
void SizeCalcbox();

// A working surface's width before WidenToHoldWorking widened it, and the width it gave it.
struct WidenedWorking {
    int pixels = 0;
    double units = 0;
    int widenedPixels = 0;
    double widenedUnits = 0;
};

// Widens a working surface to the right until it holds every item drawn on it, at its units per
// pixel, so nothing drawn moves: working laid out wider than the surface is kept whole for the
// calculations window, printing and copying. A working that fits keeps its size (nothing is
// returned).
std::optional<WidenedWorking> WidenToHoldWorking(PictureBox& calcbox);

// Gives a widened working surface back the width it had, before the next working is drawn,
// unless its width or scale has been set anew since the widening.
void NarrowWorking(PictureBox& calcbox, const WidenedWorking& widened);

// True when CurrentForm is a window the sizing leaves alone (one not sized as a topic window: the
// chart window, the quiz, the BASIC window, the editors); the toolbar is then hidden.
bool IsSpecialWindow();

} // namespace quorinth
