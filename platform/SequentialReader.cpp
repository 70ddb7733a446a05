#include "platform/SequentialReader.h"

#include <QFile>
#include <algorithm>

namespace quorinth {

namespace {

constexpr QChar Quote = u'"';
constexpr QChar Comma = u',';

bool isLineEnd(QChar character) {
    return character == u'\r' || character == u'\n';
}

bool isBlank(QChar character) {
    return character == u' ' || character == u'\t';
}

} // namespace

SequentialReader::SequentialReader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    text_ = QString::fromUtf8(file.readAll());
    open_ = true;
}

std::optional<QString> SequentialReader::readField() {
    if (!open_ || atEnd()) {
        return std::nullopt;
    }
    skipLeadingBlanks();
    if (atEnd()) {
        return std::nullopt;
    }
    const bool quoted = text_[position_] == Quote;
    QString field = quoted ? readQuotedText() : readPlainText();
    skipPastFieldEnd();
    return field;
}

bool SequentialReader::atFieldEnd() const {
    return atEnd() || text_[position_] == Comma || isLineEnd(text_[position_]);
}

void SequentialReader::skipLeadingBlanks() {
    while (!atEnd() && isBlank(text_[position_])) {
        ++position_;
    }
}

// A quoted field without its closing quote runs to the end of the file.
QString SequentialReader::readQuotedText() {
    const qsizetype start = position_ + 1;
    qsizetype closing = text_.indexOf(Quote, start);
    if (closing < 0) {
        closing = text_.size();
    }
    position_ = std::min(closing + 1, text_.size());
    return text_.mid(start, closing - start);
}

// Blanks at the end of an unquoted field are not part of it.
QString SequentialReader::readPlainText() {
    const qsizetype start = position_;
    while (!atFieldEnd()) {
        ++position_;
    }
    QString field = text_.mid(start, position_ - start);
    while (!field.isEmpty() && isBlank(field.back())) {
        field.chop(1);
    }
    return field;
}

// Passes over anything up to the field's end, then over the comma or the line end (CR LF, a lone
// CR or a lone LF) that ends it.
void SequentialReader::skipPastFieldEnd() {
    while (!atFieldEnd()) {
        ++position_;
    }
    if (atEnd()) {
        return;
    }
    const QChar ending = text_[position_++];
    if (ending == u'\r' && !atEnd() && text_[position_] == u'\n') {
        ++position_;
    }
}

} // namespace quorinth
