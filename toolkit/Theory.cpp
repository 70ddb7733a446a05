/*
 * Shows the four notes paragraphs joined into one word-wrapped plain-text label that sits inside a
 * picture, in a single window kept for the whole run. createWidgets must run before Form_Activate,
 * which returns at once while there is no label. Each activation sets the label's text and font
 * size for the current EnlargeLevel, then sizes the label, then the picture, then the window, each
 * from the one before it.
 */
#include "toolkit/Theory.h"

#include "platform/PictureBox.h"
#include "toolkit/SharedState.h"

#include <QLabel>

namespace quorinth {
namespace {

constexpr int Margin = 120; // twips, of the picture in the window and of the label in the picture

struct NotesLayout {
    int labelWidth; // twips
    int fontSize;   // points
};

// Level 1 and above gives a label 10000 twips wide in 14-point type; below that it is 7935 twips
// wide in 10-point type.
NotesLayout LayoutForLevel() {
    return EnlargeLevel >= 1 ? NotesLayout{10000, 14} : NotesLayout{7935, 10};
}

} // namespace

QString JoinedNotes() {
    return NotesText[1] + ParagraphBreak + NotesText[2] + ParagraphBreak + NotesText[3] +
           ParagraphBreak + NotesText[4];
}

Theory::Theory() : FloatingWindow("Theory", "Topic Theory.") {}

Theory& Theory::instance() {
    static auto* const window = new Theory; // lives for the whole run
    return *window;
}

void Theory::createWidgets(QWidget& client) {
    picture_ = new PictureBox(&client);
    picture_->move(TwipsToPixels(Margin), TwipsToPixels(Margin));
    label_ = new QLabel(picture_);
    label_->move(TwipsToPixels(Margin), TwipsToPixels(Margin));
    label_->setTextFormat(Qt::PlainText); // notes such as "x < 5" are text, not markup
    label_->setWordWrap(true);
    label_->setFont(QFont("Comic Sans MS"));
}

void Theory::Form_Activate() {
    if (!label_) {
        return;
    }
    // Activating the window makes the notes what a copy takes.
    CopySource = CopyNotes;
    notesText_ = JoinedNotes();
    label_->setText(notesText_);

    const NotesLayout layout = LayoutForLevel();
    QFont font = label_->font();
    font.setPointSize(layout.fontSize);
    label_->setFont(font);
    const int labelPixels = TwipsToPixels(layout.labelWidth);
    // heightForWidth counts the wrapped lines at the chosen width and font, so the font must be
    // set before this.
    label_->resize(labelPixels, label_->heightForWidth(labelPixels));
    const int labelHeight = label_->height() * TwipsPerPixel;

    // Example at level 0 with a label 3000 twips tall: the picture is 8185 × 3400 and the window
    // is 8485 × 4100.
    const int pictureWidth = layout.labelWidth + 250;
    const int pictureHeight = labelHeight + 400;
    picture_->resize(TwipsToPixels(pictureWidth), TwipsToPixels(pictureHeight));
    setSize(pictureWidth + 300, pictureHeight + 700);
    centreOnFrame();
}

} // namespace quorinth
