#pragma once

// A value label (a topic window's InputLabel(i)): shows a value as text. Writing its caption runs
// the window's change handler at once, inside the statement that writes it, on every write. The
// only guard against that re-entry is IgnoreValueChange, which the handler checks first.
//
// A caption too wide for the label at its caption font is shown in a smaller size of that font,
// so that a long typed value keeps its last figures and its unit in view. A label may also be given
// a shortening, which writes a caption too wide even at the smallest size with fewer figures.

#include <QLabel>

namespace quorinth {

class ValueLabel : public QLabel {
    Q_OBJECT

public:
    ValueLabel(int index, QWidget* parent);

    int index() const { return index_; }
    // What was written, whatever the label shows of it.
    QString caption() const { return caption_; }
    // Shows caption and emits captionChanged(index) before returning. A label whose buddy is its
    // value button is named for a screen reader by the button's caption and the value.
    void setCaption(const QString& caption);

    // Captions are written through setCaption only, so that no write misses the handler.
    void setText(const QString&) = delete;

    // The font of a caption that fits the label; a wider one is shown smaller.
    void setCaptionFont(const QFont& font);

    // The caption written with at most the given number of significant figures.
    using Shortening = QString (*)(const QString& caption, int figures);
    // Where the caption does not fit even at the smallest size, the label shows it shortened,
    // with as many figures as fit (a table's long number with its exponent); the caption stays as
    // written. Without a shortening (the default) such a caption is shown as it is.
    void setShortening(Shortening shortening);

signals:
    void captionChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the caption in the largest size, from the caption font's down, at which it fits, and
    // shortened where it fits in none and the label has a shortening.
    void fitCaption();
    bool fits(const QString& text, const QFont& font) const;

    int index_;
    QFont captionFont_;
    QString caption_;
    Shortening shortening_ = nullptr;
};

// Writes a label's caption without starting a value change: IgnoreValueChange is set for the
// write and given back after it. Does nothing without a label.
void SetCaptionQuietly(ValueLabel* label, const QString& caption);

} // namespace quorinth
