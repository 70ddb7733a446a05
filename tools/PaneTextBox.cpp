#include "tools/PaneTextBox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

namespace quorinth {
namespace {

// The state of a paragraph that continues the line of the paragraph before: a display break
// stands between them, no line end.
constexpr int ContinuesLine = 1;

} // namespace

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
    if (displayLineWidth_ > 0) {
        return displayedText(0, document()->characterCount() - 1);
    }
    QString plain = document()->toRawText();
    plain.replace(QChar::ParagraphSeparator, u'\n');
    return withCrLf(plain);
}

void PaneTextBox::setText(const QString& text) {
    setPlainText(withoutCrLf(text));
}

int PaneTextBox::textLength() const {
    if (displayLineWidth_ > 0) {
        if (displayedLength_ < 0) {
            displayedLength_ = int(text().size());
        }
        return displayedLength_;
    }
    const QTextDocument& content = *document();
    return content.characterCount() - 1 + content.blockCount() - 1;
}

void PaneTextBox::appendText(const QString& text) {
    if (displayLineWidth_ > 0) {
        appendDisplayed(withoutCrLf(text));
        return;
    }
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(withoutCrLf(text));
}

void PaneTextBox::setDisplayLineWidth(int characters) {
    if (displayLineWidth_ == 0) {
        connect(document(), &QTextDocument::contentsChange, this,
                [this] { displayedLength_ = -1; });
    }
    displayLineWidth_ = characters;
    displayedLength_ = -1;
}

// One pass over the text: a line end stays in the paragraph (as a line separator) until the
// paragraph holds the display line width, and a line reaching that width goes on in a new
// paragraph marked as its continuation (never between the two halves of a surrogate pair).
void PaneTextBox::appendDisplayed(const QString& plain) {
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const QTextBlock last = end.block();
    const QString lastText = last.text();
    qsizetype paragraphLength = lastText.size();
    qsizetype lineLength = paragraphLength - (lastText.lastIndexOf(QChar::LineSeparator) + 1);
    QString shown;
    shown.reserve(plain.size() + plain.size() / displayLineWidth_ + 1);
    std::vector<bool> continuations; // for each new paragraph, whether it continues a line
    for (const QChar character : plain) {
        if (character == u'\n') {
            const bool full = paragraphLength >= displayLineWidth_;
            shown += full ? QChar(u'\n') : QChar(QChar::LineSeparator);
            if (full) {
                continuations.push_back(false);
            }
            paragraphLength = full ? 0 : paragraphLength + 1;
            lineLength = 0;
            continue;
        }
        if (lineLength >= displayLineWidth_ && !character.isLowSurrogate()) {
            shown += u'\n';
            continuations.push_back(true);
            paragraphLength = 0;
            lineLength = 0;
        }
        shown += character;
        ++paragraphLength;
        ++lineLength;
    }
    const int firstNew = last.blockNumber() + 1;
    end.insertText(shown);
    QTextBlock paragraph = document()->findBlockByNumber(firstNew);
    for (const bool continues : continuations) {
        paragraph.setUserState(continues ? ContinuesLine : -1);
        paragraph = paragraph.next();
    }
}

QString PaneTextBox::displayedText(int from, int to) const {
    QString plain;
    for (QTextBlock paragraph = document()->findBlock(from);
         paragraph.isValid() && paragraph.position() <= to; paragraph = paragraph.next()) {
        const int start = paragraph.position();
        const int end = start + paragraph.length() - 1;
        const int first = std::max(from, start);
        const int last = std::min(to, end);
        if (first < last) {
            plain += QStringView(paragraph.text()).mid(first - start, last - first);
        }
        if (to > end && paragraph.next().isValid() &&
            paragraph.next().userState() != ContinuesLine) {
            plain += u'\n';
        }
    }
    plain.replace(QChar::LineSeparator, u'\n');
    return withCrLf(plain);
}

int PaneTextBox::crLfPosition(int position) const {
    if (displayLineWidth_ > 0) {
        return int(displayedText(0, position).size());
    }
    return position + document()->findBlock(position).blockNumber();
}

int PaneTextBox::documentPosition(int crLfPosition) const {
    const QTextDocument& content = *document();
    if (crLfPosition <= 0) {
        return 0;
    }
    if (displayLineWidth_ > 0) {
        // The last document position at or before the text position.
        int low = 0;
        int high = content.characterCount() - 1;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (this->crLfPosition(middle) <= crLfPosition) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        return low;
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
    if (displayLineWidth_ > 0) {
        const QTextCursor cursor = textCursor();
        return displayedText(cursor.selectionStart(), cursor.selectionEnd());
    }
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
