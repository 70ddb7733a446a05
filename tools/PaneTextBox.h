#pragma once

// A multi-line text box whose text is read and written with CR LF line ends, as program texts and
// files hold them: Qt keeps a line end as one character, this box counts it as the two of CR LF in
// every caret and selection position. A lone CR or LF written to it becomes a line end too.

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
};

} // namespace quorinth
