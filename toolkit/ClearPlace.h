#pragma once

// A label that moves from its own place to the nearest clear one: a page lists the places a label
// may stand, its own first and then the nearest others in the order it prefers, and the label takes
// the first where it stays inside the picture and meets no text already placed.

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quorinth {

// The index of the first of a label's places (the rectangles it would cover) that lies inside the
// picture and meets none of the places taken; 0, its own place, where none is clear. The places,
// the picture and the places taken are in one unit, logical or the picture's own. places must not
// be empty.
std::size_t FirstClearPlace(std::span<const QRectF> places, const QRectF& picture,
                            std::span<const QRectF> taken);

// CurrentPicture in logical units: from -DrawOffsetX across its width, from 0 down its height over
// DrawStretchY.
QRectF LogicalPicture();

// A text's place and the places one line, two lines, ... up to `lines` lines below and above it,
// nearest first and below before above; line is the height of a line in logical units.
std::vector<QPointF> PlacesLinesAway(QPointF place, double line, int lines);

// The first of a text's places (logical top-left corners) on CurrentPicture where, in the size
// and weight given, it stays inside the picture, meets no text drawn before and none of the lines
// given (logical units) passes through its letters (one may run along the blank under them); the
// first place where none is clear. With room, a place is clear only where the text also keeps
// that much room (picture units) across from the end and the start of every text beside it: a
// blank's width, so that a label does not read on into a letter next to it ("11,11A").
QPointF FirstPlaceClearOfTexts(const std::vector<QPointF>& places, const QString& text, int size,
                               bool bold, std::span<const QLineF> lines = {}, double room = 0);

// Prints the text in size 8 on CurrentPicture at the first of its places (logical top-left
// corners) where it stays inside the picture, meets no text drawn before and none of the lines
// given (logical units) passes through it, or at the first place where none is clear; with room,
// keeping that much room across from the texts beside it, as FirstPlaceClearOfTexts.
void PrintAtFirstClear(const std::vector<QPointF>& places, const QString& text, std::int32_t colour,
                       bool bold, std::span<const QLineF> lines = {}, double room = 0);

} // namespace quorinth
