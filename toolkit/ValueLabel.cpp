#include "toolkit/ValueLabel.h"

namespace quorinth {

ValueLabel::ValueLabel(int index, QWidget* parent) : QLabel(parent), index_(index) {}

void ValueLabel::setCaption(const QString& caption) {
    QLabel::setText(caption);
    emit captionChanged(index_);
}

} // namespace quorinth
