#pragma once

// The about box: the product's name, its publication date, the terms of use and the maker's
// contact lines on red labels, in a box without a title bar centred above the frame. Each loading
// switches its timer on, and the timer closes the box 5 seconds later unless it has been switched
// off in the meantime.

#include "toolkit/FloatingWindow.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <array>

namespace quorinth {

// The maker's company name and postal address, telephone and fax numbers, and e-mail and web
// addresses: three lines separated by line feeds.
QString MakerContactLines();

class Copy_right : public FloatingWindow {
    Q_OBJECT

public:
    static constexpr int TimerInterval = 5000; // ms

    Copy_right();

    // The timer that closes the box; it lives while the box is closed, so it can be switched off.
    QTimer& Timer1() { return timer1_; }

    // The raised panel filling the box and holding the labels.
    QLabel* SSPanel1() const override { return loadedControl(panel_); }
    // Label0 to Label6 (there is no Label5); null while the box is closed.
    QLabel* Label(int index) const;

    // Switches the timer on and fills the labels.
    void Form_Load() override;
    // Closes the box and switches the timer off.
    void Timer1_Timer();

protected:
    void createWidgets(QWidget& client) override;

private:
    QLabel* addLabel(int index, QRect twips, Qt::Alignment alignment, double points, bool italic,
                     const QColor& colour);

    QTimer timer1_;
    QPointer<QLabel> panel_;
    std::array<QPointer<QLabel>, 7> labels_{};
};

} // namespace quorinth
