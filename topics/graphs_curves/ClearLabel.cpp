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

void PrintAtFirstClear(const std::vector<QPointF>& places, const QString& text, std::int32_t colour,
                       bool bold) {
    if (places.empty()) {
        return;
    }
    SkipFailure([&] {
        SetTextFont(8, bold);
        const PictureBox& surface = CurrentSurface();
        const QSizeF size(surface.textWidth(text), surface.textHeight());
        const QRectF picture(0, 0, surface.scaleWidth(), surface.scaleHeight());
        const auto clear = [&](QPointF at) {
            const QRectF place(PicturePoint(float(at.x()), float(at.y())), size);
            return picture.contains(place) &&
                   std::none_of(surface.record().begin(), surface.record().end(),
                                [&](const DrawRecord& item) {
                                    return item.kind == DrawKind::Text &&
                                           surface.itemBounds(item).intersects(place);
                                });
        };
        const auto found = std::find_if(places.begin(), places.end(), clear);
        const QPointF at = found != places.end() ? *found : places.front();
        PrintTextWidth(ToInt16(at.x()), ToInt16(at.y()), text, colour, 8, bold);
    });
}

} // namespace quorinth
