#include "tools/PaneTextBox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace quorinth {

PaneTextBox::PaneTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(false);
    document()->setUndoRedoEnabled(true);
}

QString PaneTextBox::withCrLf(const QString& plain) {
    QString text = plain;
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

QString PaneTextBox::withoutCrLf(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    return plain;
}

// The document's own characters (its plain text would turn no-break spaces into blanks), a
// paragraph separator for each line end.
QString PaneTextBox::text() const {
    QString plain = document()->toRawText();
    plain.replace(QChar::ParagraphSeparator, u'\n');
    return withCrLf(plain);
}

void PaneTextBox::setText(const QString& text) {
    setPlainText(withoutCrLf(text));
}

int PaneTextBox::textLength() const {
    const QTextDocument& content = *document();
    return content.characterCount() - 1 + content.blockCount() - 1;
}

void PaneTextBox::appendText(const QString& text) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(withoutCrLf(text));
}

int PaneTextBox::crLfPosition(int position) const {
    return position + document()->findBlock(position).blockNumber();
}

int PaneTextBox::documentPosition(int crLfPosition) const {
    const QTextDocument& content = *document();
    if (crLfPosition <= 0) {
        return 0;
    }
    // The last line that starts at or before the position: line n starts at its document
    // position plus the n line ends before it.
    int low = 0;
    int high = content.blockCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (content.findBlockByNumber(middle).position() + middle <= crLfPosition) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    const QTextBlock line = content.findBlockByNumber(low);
    const int offset = std::min(crLfPosition - (line.position() + low), line.length() - 1);
    return line.position() + offset;
}

int PaneTextBox::selStart() const {
    return crLfPosition(textCursor().selectionStart());
}

int PaneTextBox::selLength() const {
    const QTextCursor cursor = textCursor();
    return crLfPosition(cursor.selectionEnd()) - crLfPosition(cursor.selectionStart());
}

QString PaneTextBox::selText() const {
    QString plain = textCursor().selectedText();
    plain.replace(QChar::ParagraphSeparator, u'\n');
    return withCrLf(plain);
}

void PaneTextBox::setSelStart(int position) {
    const int start = documentPosition(std::clamp(position, 0, textLength()));
    select(start, start);
}

void PaneTextBox::setSelLength(int length) {
    const int start = selStart();
    const int end = std::clamp(start + std::max(length, 0), start, textLength());
    select(documentPosition(start), documentPosition(end));
}

void PaneTextBox::setSelText(const QString& text) {
    QTextCursor cursor = textCursor();
    cursor.insertText(withoutCrLf(text));
    setTextCursor(cursor);
}

void PaneTextBox::select(int anchor, int position) {
    QTextCursor cursor = textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

} // namespace quorinth
