#include "toolkit/ValueLabel.h"

#include "toolkit/SharedState.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <utility>

namespace quorinth {

namespace {

// The smallest size a caption is shrunk to, and the step it shrinks by, in points.
constexpr double SmallestCaptionSize = 6;
constexpr double CaptionSizeStep = 0.5;

} // namespace

ValueLabel::ValueLabel(int index, QWidget* parent)
    : QLabel(parent), index_(index), captionFont_(font()) {
    setTextFormat(Qt::PlainText); // a typed text such as "<1" is shown as typed, never as markup
}

void ValueLabel::setCaptionFont(const QFont& font) {
    captionFont_ = font;
    fitCaption();
}

void ValueLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fitCaption();
}

void ValueLabel::fitCaption() {
    QFont fitted = captionFont_;
    const auto fits = [this](const QFont& font) {
        // The label indents its text from the frame by half an "x" and keeps its margins.
        const QFontMetricsF metrics(font);
        return metrics.horizontalAdvance(text()) + metrics.horizontalAdvance(u'x') <=
               contentsRect().width() - 2 * margin();
    };
    while (!fits(fitted) && fitted.pointSizeF() - CaptionSizeStep >= SmallestCaptionSize) {
        fitted.setPointSizeF(fitted.pointSizeF() - CaptionSizeStep);
    }
    setFont(fitted);
}

void ValueLabel::setCaption(const QString& caption) {
    QLabel::setText(caption);
    fitCaption();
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
