#pragma once

// Twips and pixels. A window's own size and position are in twips; its controls are measured in
// pixels, 15 twips to the pixel. Twips become pixels in one way everywhere: rounded to the nearest
// pixel (a whole number of twips never lies half-way between two pixels).

namespace quorinth {

constexpr int TwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    const int half = TwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / TwipsPerPixel : -((half - twips) / TwipsPerPixel);
}

} // namespace quorinth
