#include "toolkit/ValueLabel.h"

#include "toolkit/SharedState.h"

#include <QAbstractButton>
#include <utility>

namespace quorinth {

ValueLabel::ValueLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {
    setTextFormat(Qt::PlainText); // a typed text such as "<1" is shown as typed, never as markup
}

void ValueLabel::setCaption(const QString& caption) {
    QLabel::setText(caption);
    // A screen reader names the value by the value button it belongs to, as in "n1: 2".
    if (const auto* button = qobject_cast<const QAbstractButton*>(buddy())) {
        setAccessibleName(button->text() + ": " + caption);
    }
    emit captionChanged(index_);
}

void SetCaptionQuietly(ValueLabel* label, const QString& caption) {
    if (label) {
        const std::int16_t ignoring = std::exchange(IgnoreValueChange, True);
        label->setCaption(caption);
        IgnoreValueChange = ignoring;
    }
}

} // namespace quorinth
