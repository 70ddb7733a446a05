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
// The most significant figures a shortened caption keeps: those of a double's text.
constexpr int MostShortenedFigures = 15;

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

void ValueLabel::setShortening(Shortening shortening) {
    shortening_ = shortening;
    fitCaption();
}

// The label indents its text from the frame by half an "x" and keeps its margins.
bool ValueLabel::fits(const QString& text, const QFont& font) const {
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(text) + metrics.horizontalAdvance(u'x') <=
           contentsRect().width() - 2 * margin();
}

void ValueLabel::fitCaption() {
    QFont fitted = captionFont_;
    while (!fits(caption_, fitted) &&
           fitted.pointSizeF() - CaptionSizeStep >= SmallestCaptionSize) {
        fitted.setPointSizeF(fitted.pointSizeF() - CaptionSizeStep);
    }
    QString shown = caption_;
    for (int figures = MostShortenedFigures - 1; shortening_ && !fits(shown, fitted) && figures > 0;
         --figures) {
        shown = shortening_(caption_, figures);
    }
    setFont(fitted);
    QLabel::setText(shown);
}

void ValueLabel::setCaption(const QString& caption) {
    caption_ = caption;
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
