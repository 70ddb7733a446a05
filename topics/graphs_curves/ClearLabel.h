#pragma once

// A label of a figure that moves from its place where a text drawn before stands there.

#include <QPointF>
#include <QString>
#include <cstdint>
#include <vector>

namespace quorinth {

// A text's place and the places one line, two lines, ... up to `lines` lines below and above it,
// nearest first and below before above; line is the height of a line in logical units.
std::vector<QPointF> PlacesLinesAway(QPointF place, double line, int lines);

// The first of a text's places (logical top-left corners) on CurrentPicture where, in the size
// and weight given, it stays inside the picture and meets no text drawn before; the first place
// where none is clear.
QPointF FirstClearPlace(const std::vector<QPointF>& places, const QString& text, int size,
                        bool bold);

// Prints the text in size 8 on CurrentPicture at the first of its places (logical top-left
// corners) where it stays inside the picture and meets no text drawn before, or at the first
// place where none is clear.
void PrintAtFirstClear(const std::vector<QPointF>& places, const QString& text, std::int32_t colour,
                       bool bold);

} // namespace quorinth
