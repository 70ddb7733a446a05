/*
 * Finds a place on CurrentPicture where a label meets no text drawn before. PlacesLinesAway lists
 * candidate top-left corners, stepping a line at a time away from the wanted place.
 * FirstClearPlace measures the text once, in the given font, and tests each candidate against the
 * picture's bounds and the surface's record of drawn text. PrintAtFirstClear prints at the chosen
 * place in size 8; given an empty list, it prints nothing.
 */
#include "topics/graphs_curves/ClearLabel.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QRectF>
#include <algorithm>

namespace quorinth {

std::vector<QPointF> PlacesLinesAway(QPointF place, double line, int lines) {
    std::vector<QPointF> places{place};
    for (int away = 1; away <= lines; ++away) {
        places.emplace_back(place.x(), place.y() + away * line);
        places.emplace_back(place.x(), place.y() - away * line);
    }
    return places;
}

QPointF FirstClearPlace(const std::vector<QPointF>& places, const QString& text, int size,
                        bool bold) {
    SetTextFont(std::int16_t(size), bold);
    const PictureBox& surface = CurrentSurface();
    const QSizeF extent(surface.textWidth(text), surface.textHeight());
    const QRectF picture(0, 0, surface.scaleWidth(), surface.scaleHeight());
    // A candidate's corner is mapped by PicturePoint and given the text's measured size. The box
    // must lie wholly inside the picture and overlap the bounds of no recorded Text item; lines
    // and other drawings are not tested.
    const auto clear = [&](QPointF at) {
        const QRectF place(PicturePoint(float(at.x()), float(at.y())), extent);
        return picture.contains(place) &&
               std::none_of(surface.record().begin(), surface.record().end(),
                            [&](const DrawRecord& item) {
                                return item.kind == DrawKind::Text &&
                                       surface.itemBounds(item).intersects(place);
                            });
    };
    const auto found = std::find_if(places.begin(), places.end(), clear);
    // Where no candidate is clear, the text goes at the first place anyway, over whatever stands
    // there.
    return found != places.end() ? *found : places.front();
}

void PrintAtFirstClear(const std::vector<QPointF>& places, const QString& text, std::int32_t colour,
                       bool bold) {
    if (places.empty()) {
        return;
    }
    SkipFailure([&] {
        const QPointF at = FirstClearPlace(places, text, 8, bold);
        PrintTextWidth(ToInt16(at.x()), ToInt16(at.y()), text, colour, 8, bold);
    });
}

} // namespace quorinth
