#pragma once

// A multi-line text box whose text is read and written with CR LF line ends, as program texts and
// files hold them: Qt keeps a line end as one character, this box counts it as the two of CR LF in
// every caret and selection position. A lone CR or LF written to it becomes a line end too.
//
// A box that shows output can be given a display line width: text appended then keeps its
// document small in paragraphs, so that showing it takes time in proportion to its length. Short
// lines share a paragraph (joined by line separators) until it holds that many characters, and a
// longer line is broken into display lines of that width, each a paragraph marked as continuing
// the line before. The box's text and positions count every line end as CR LF and a display
// break as nothing, so its text stays what was written.

#include <QPlainTextEdit>

namespace quorinth {

class PaneTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PaneTextBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // The length of text().
    int textLength() const;
    // Adds the text at the end without rebuilding what the box holds.
    void appendText(const QString& text);
    // Sets the display line width for the text appended from now on (0, the default: none).
    void setDisplayLineWidth(int characters);

    // The caret and selection, in positions of text(): the selection runs from selStart for
    // selLength characters, the caret at its end.
    int selStart() const;
    int selLength() const;
    QString selText() const;
    void setSelStart(int position);
    void setSelLength(int length);
    // Replaces the selection (or inserts at the caret) and puts the caret after the new text.
    void setSelText(const QString& text);

    // Qt's text with a CR LF for each line end, and the reverse.
    static QString withCrLf(const QString& plain);
    static QString withoutCrLf(const QString& text);

private:
    // A position of the document and the position of text() that it stands for, both ways; a
    // position between the CR and the LF of a line end is the end of that line.
    int crLfPosition(int documentPosition) const;
    int documentPosition(int crLfPosition) const;
    void select(int anchor, int position);
    // Appends as a box with a display line width shows output.
    void appendDisplayed(const QString& plain);
    // The text between two document positions, with CR LF for each line end and nothing for a
    // display break (boxes with a display line width).
    QString displayedText(int from, int to) const;

    int displayLineWidth_ = 0;
    mutable int displayedLength_ = -1; // textLength() until the document changes
};

} // namespace quorinth
