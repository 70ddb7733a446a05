#pragma once

// An up-down control: two arrow buttons, up over down, filling the control's height between them.
// It keeps no value of its own; the owner acts on each step.

#include <QPointer>
#include <QToolButton>
#include <QWidget>

namespace quorinth {

class UpDownControl : public QWidget {
    Q_OBJECT

public:
    explicit UpDownControl(QWidget* parent = nullptr);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void upClicked();
    void downClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QToolButton> up_;
    QPointer<QToolButton> down_;
};

} // namespace quorinth
