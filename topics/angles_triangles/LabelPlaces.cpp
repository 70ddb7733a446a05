/*
 * Places small labels on the picture so they avoid one another. Each placed label's rectangle is
 * kept in taken_. reserve records a place without searching. take builds candidate rectangles, the
 * label's own spot followed by one shifted copy per step, lets FirstClearPlace choose among them,
 * and records the chosen one. RowSteps offers steps of one and two rows, downward and upward.
 */
#include "topics/angles_triangles/LabelPlaces.h"

#include "platform/PictureBox.h"
#include "toolkit/ClearPlace.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QSizeF>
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
    // Selecting the label font first makes textHeight report that font's height; the extra 1
    // leaves a gap between rows.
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
    const QRectF own = PlaceOf(at, text, bold);
    std::vector<QRectF> places{own};
    for (const QPoint step : steps) {
        places.push_back(own.translated(step));
    }
    const std::size_t chosen = FirstClearPlace(places, LogicalPicture(), taken_);
    taken_.push_back(places[chosen]);
    // Candidate 0 is the unshifted spot, so candidate k corresponds to steps[k-1].
    return chosen == 0 ? at : at + steps[chosen - 1];
}

} // namespace quorinth
