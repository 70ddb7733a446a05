#pragma once

// Answers the modal box that is open, as the user does: by clicking the button of that text, or,
// without a text, by pressing Escape.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace quorinth {

inline void AnswerModalBox(const char* press) {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    if (!press) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
        return;
    }
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text().remove(u'&') == QLatin1String(press)) {
            button->click();
        }
    }
}

} // namespace quorinth
