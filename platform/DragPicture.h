#pragma once

// A small picture control that the mouse drags onto another control, as a control in automatic
// drag mode does: a press on it starts the drag (no code of the window starts it), the picture
// follows the mouse while the button is held, and the release hands the drop point, in the
// target's pixels, to the drop handler when the mouse is over the target. The control itself goes
// back where it stood: moving it is the drop handler's choice.

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <functional>

namespace quorinth {

class DragPicture : public QLabel {
    Q_OBJECT

public:
    using DropHandler = std::function<void(DragPicture& source, QPointF pointInTarget)>;

    DragPicture(QWidget& target, DropHandler dropped);

    bool dragging() const { return dragging_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> target_;
    DropHandler dropped_;
    bool dragging_ = false;
    QPoint grab_{};  // where the press took the picture, in its own pixels
    QPoint start_{}; // the picture's place when the drag started
};

} // namespace quorinth
