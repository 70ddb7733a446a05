#include "toolkit/ValueLabel.h"

#include <QAbstractButton>

namespace quorinth {

ValueLabel::ValueLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {}

void ValueLabel::setCaption(const QString& caption) {
    QLabel::setText(caption);
    // A screen reader names the value by the value button it belongs to, as in "n1: 2".
    if (const auto* button = qobject_cast<const QAbstractButton*>(buddy())) {
        setAccessibleName(button->text() + ": " + caption);
    }
    emit captionChanged(index_);
}

} // namespace quorinth
