#pragma once

// The style every page draws in, named once: the bold flag the text primitives take, the usual
// height of the working strip, and the numbers of the sixteen colours of the classic palette.

#include <cstdint>

namespace quorinth {

// The bold flag of PrintTextWidth and the other text primitives.
constexpr bool Bold = true;
constexpr bool NotBold = false;

// The height in pixels at the base size that most pages give Calcbox for their working
// (setWorkingHeight); a page whose working needs another height names its own.
constexpr int WorkingHeight = 148;

// The colour numbers of the classic palette (PaletteColour, ColourFromNumber).
constexpr std::int32_t Black = 0;
constexpr std::int32_t Blue = 1;
constexpr std::int32_t Green = 2;
constexpr std::int32_t Cyan = 3;
constexpr std::int32_t Red = 4;
constexpr std::int32_t Magenta = 5;
constexpr std::int32_t Olive = 6;
// Light grey, RGB(192, 192, 192), as a fill and as a pen.
constexpr std::int32_t LightGrey = 7;
constexpr std::int32_t Grey = 8;
constexpr std::int32_t LightBlue = 9;
constexpr std::int32_t LightGreen = 10;
constexpr std::int32_t LightCyan = 11;
constexpr std::int32_t LightRed = 12;
constexpr std::int32_t LightMagenta = 13;
constexpr std::int32_t Yellow = 14;
constexpr std::int32_t White = 15;

} // namespace quorinth
