/*
 * Moves the label within its parent, which is the target, while the left button is held, then
 * returns it to its starting place and calls the drop handler only when the release falls inside
 * the target.
 */
#include "platform/DragPicture.h"

#include <QMouseEvent>

namespace quorinth {

DragPicture::DragPicture(QWidget& target, DropHandler dropped)
    : QLabel(&target), target_(&target), dropped_(std::move(dropped)) {
    setCursor(Qt::OpenHandCursor);
}

void DragPicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    dragging_ = true;
    grab_ = event->position().toPoint();
    start_ = pos();
    // Drawn above its sibling controls while it is dragged.
    raise();
}

void DragPicture::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        // Subtracting the grab offset keeps the spot that was pressed under the cursor.
        move(mapToParent(event->position().toPoint()) - grab_);
    }
}

void DragPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) {
        return;
    }
    dragging_ = false;
    // Where the mouse is, in the target's pixels, before the picture goes back to its place.
    const QPointF point =
        target_ ? QPointF(mapTo(target_, event->position().toPoint())) : QPointF();
    move(start_);
    if (target_ && target_->rect().contains(point.toPoint()) && dropped_) {
        dropped_(*this, point);
    }
}

} // namespace quorinth
