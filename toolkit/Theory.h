#pragma once

// The notes window: the four notes paragraphs of the page on show, in a floating window that
// fits itself to the text and the scale level each time it becomes active.

#include "platform/PictureBox.h"
#include "toolkit/FloatingWindow.h"

#include <QLabel>
#include <QPointer>

namespace quorinth {

// NotesText 1 to 4 joined by ParagraphBreak.
QString JoinedNotes();

class Theory : public FloatingWindow {
    Q_OBJECT

public:
    Theory();
    // The notes window of the run, made on first use.
    static Theory& instance();

    // The white picture holding the label.
    PictureBox* Picture1() const override { return picture_; }
    QLabel* Theorylabel() const { return label_; }
    // The notes the window showed last. They outlive the window's closing, so a copy taken after
    // the window has closed still has the notes it showed.
    const QString& notesText() const { return notesText_; }

    // Makes the notes the copy source, shows the joined notes and sizes the window to them.
    void Form_Activate() override;

protected:
    void createWidgets(QWidget& client) override;

private:
    QPointer<PictureBox> picture_;
    QPointer<QLabel> label_;
    QString notesText_;
};

} // namespace quorinth
