#include "topics/angles_triangles/LabelPlaces.h"

#include "platform/PictureBox.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QSizeF>
#include <algorithm>
#include <cmath>

namespace quorinth {

namespace {

constexpr int LabelSize = 8;

// The place a text printed with its top-left corner at a point covers.
QRectF PlaceOf(QPoint at, const QString& text, bool bold) {
    const double width = MeasureText(text, LabelSize, bold);
    return {QPointF(at), QSizeF(width, CurrentSurface().textHeight() / DrawStretchY)};
}

} // namespace

int LabelPlaces::Row() {
    SetTextFont(LabelSize, false);
    return int(std::ceil(CurrentSurface().textHeight() / DrawStretchY)) + 1;
}

std::array<QPoint, 4> LabelPlaces::RowSteps() {
    const int row = Row();
    return {QPoint(0, row), QPoint(0, -row), QPoint(0, 2 * row), QPoint(0, -2 * row)};
}

void LabelPlaces::reserve(QPoint at, const QString& text, bool bold) {
    taken_.push_back(PlaceOf(at, text, bold));
}

QPoint LabelPlaces::take(QPoint at, const QString& text, bool bold, std::span<const QPoint> steps) {
    const QRectF place = PlaceOf(at, text, bold);
    const PictureBox& surface = CurrentSurface();
    const QRectF picture(0, 0, surface.scaleWidth(), surface.scaleHeight() / DrawStretchY);
    const auto clear = [&](QPoint step) {
        const QRectF moved = place.translated(step);
        return picture.contains(moved) &&
               std::none_of(taken_.begin(), taken_.end(),
                            [&](const QRectF& other) { return other.intersects(moved); });
    };
    QPoint step(0, 0);
    if (!clear(step)) {
        const auto found = std::find_if(steps.begin(), steps.end(), clear);
        if (found != steps.end()) {
            step = *found;
        }
    }
    taken_.push_back(place.translated(step));
    return at + step;
}

} // namespace quorinth
