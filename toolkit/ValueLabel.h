#pragma once

// A value label (a topic window's InputLabel(i)): shows a value as text. Writing its caption runs
// the window's change handler at once, inside the statement that writes it, on every write. The
// only guard against that re-entry is IgnoreValueChange, which the handler checks first.

#include <QLabel>

namespace quorinth {

class ValueLabel : public QLabel {
    Q_OBJECT

public:
    ValueLabel(int index, QWidget* parent);

    int index() const { return index_; }
    QString caption() const { return text(); }
    // Shows caption and emits captionChanged(index) before returning. A label whose buddy is its
    // value button is named for a screen reader by the button's caption and the value.
    void setCaption(const QString& caption);

    // Captions are written through setCaption only, so that no write misses the handler.
    void setText(const QString&) = delete;

signals:
    void captionChanged(int index);

private:
    int index_;
};

// Writes a label's caption without starting a value change: IgnoreValueChange is set for the
// write and given back after it. Does nothing without a label.
void SetCaptionQuietly(ValueLabel* label, const QString& caption);

} // namespace quorinth
