/*
 * Chooses where a label goes among candidate places and prints it there. PlacesLinesAway builds
 * the candidate points. FirstPlaceClearOfTexts turns each point into the rectangle the text would
 * cover in picture units, then FirstClearPlace picks the first rectangle inside the picture that
 * meets no text already recorded on the surface. A candidate struck by a given line is swapped for
 * a rectangle just off the picture, so the same inside-the-picture test rejects it.
 * PrintAtFirstClear runs the whole chain, and LogicalPicture gives the picture's bounds for
 * callers working in logical units.
 */
#include "toolkit/ClearPlace.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QSizeF>
#include <algorithm>

namespace quorinth {

std::size_t FirstClearPlace(std::span<const QRectF> places, const QRectF& picture,
                            std::span<const QRectF> taken) {
    // A place is clear when it lies wholly inside the picture and meets none of the taken
    // rectangles; with nothing taken, only the picture test applies.
    const auto clear = [&](const QRectF& place) {
        return picture.contains(place) && std::ranges::none_of(taken, [&](const QRectF& other) {
                   return other.intersects(place);
               });
    };
    const auto found = std::ranges::find_if(places, clear);
    // An empty list also yields 0, which is why PrintAtFirstClear returns early when it has no
    // places.
    return found != places.end() ? std::size_t(found - places.begin()) : 0;
}

QRectF LogicalPicture() {
    const PictureBox& surface = CurrentSurface();
    // This undoes PicturePoint: picture x 0 is logical x −DrawOffsetX, and the height is divided
    // by the stretch; offset 100, stretch 2 and height 600 give x from −100 and height 300.
    return {double(-DrawOffsetX), 0, surface.scaleWidth(), surface.scaleHeight() / DrawStretchY};
}

std::vector<QPointF> PlacesLinesAway(QPointF place, double line, int lines) {
    std::vector<QPointF> places{place};
    for (int away = 1; away <= lines; ++away) {
        places.emplace_back(place.x(), place.y() + away * line);
        places.emplace_back(place.x(), place.y() - away * line);
    }
    return places;
}

// The height of the blank under a text's letters that a line may run along, in picture units.
constexpr double BlankUnderLetters = 2;

QPointF FirstPlaceClearOfTexts(const std::vector<QPointF>& places, const QString& text, int size,
                               bool bold, std::span<const QLineF> lines, double room) {
    // The font is set first so that the width and height measured below are for this size and
    // weight.
    SetTextFont(std::int16_t(size), bold);
    const PictureBox& surface = CurrentSurface();
    const QSizeF extent(surface.textWidth(text), surface.textHeight());
    const QRectF picture(0, 0, surface.scaleWidth(), surface.scaleHeight());
    std::vector<QLineF> linesOnPicture;
    for (const QLineF& line : lines) {
        // The lines are mapped into picture units so they can be compared with the candidate
        // rectangles.
        linesOnPicture.emplace_back(PicturePoint(float(line.x1()), float(line.y1())),
                                    PicturePoint(float(line.x2()), float(line.y2())));
    }
    // A place a line passes through counts as one off the picture, which is never clear. A line
    // may run along the blank under the letters (a side at the foot of a corner's name).
    const QRectF offPicture(picture.bottomRight() + QPointF(1, 1), extent);
    std::vector<QRectF> onPicture;
    for (const QPointF at : places) {
        const QRectF place(PicturePoint(float(at.x()), float(at.y())), extent);
        const QRectF letters = place.adjusted(0, 0, 0, -BlankUnderLetters);
        const bool struck = std::ranges::any_of(
            linesOnPicture, [&letters](const QLineF& line) { return LineCrosses(line, letters); });
        // Replacing a struck place, rather than dropping it, keeps onPicture index-aligned with
        // places, so the returned index can be used on places directly.
        onPicture.push_back(struck ? offPicture : place);
    }
    std::vector<QRectF> texts;
    for (const DrawRecord& item : surface.record()) {
        if (item.kind == DrawKind::Text) {
            // Each text is widened by room on the left and right only, so its start and end count
            // as occupied while its height is unchanged.
            texts.push_back(surface.itemBounds(item).adjusted(-room, 0, room, 0));
        }
    }
    return places[FirstClearPlace(onPicture, picture, texts)];
}

void PrintAtFirstClear(const std::vector<QPointF>& places, const QString& text, std::int32_t colour,
                       bool bold, std::span<const QLineF> lines, double room) {
    if (places.empty()) {
        return;
    }
    SkipFailure([&] {
        // Size 8 is used for both measuring and printing, so the tested rectangle matches the
        // printed text.
        const QPointF at = FirstPlaceClearOfTexts(places, text, 8, bold, lines, room);
        PrintTextWidth(ToInt16(at.x()), ToInt16(at.y()), text, colour, 8, bold);
    });
}

} // namespace quorinth
