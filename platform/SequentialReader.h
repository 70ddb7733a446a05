#pragma once

// Reads a text file field by field in the sequential-input form: each field is ended by a comma
// or a line end; blanks before a field are skipped; a field that begins with a double quote runs
// to the next double quote and may hold commas, and whatever follows the closing quote up to the
// next comma or line end is passed over. The text is read as UTF-8 (plain ASCII included).

#include <QString>
#include <optional>

namespace quorinth {

class SequentialReader {
public:
    // Opens and reads the whole file; a file that cannot be opened leaves the reader closed.
    explicit SequentialReader(const QString& path);

    bool isOpen() const { return open_; }

    // The next field, or nothing when the reader is closed or the end of the file is reached.
    std::optional<QString> readField();

private:
    bool atEnd() const { return position_ >= text_.size(); }
    bool atFieldEnd() const;
    void skipLeadingBlanks();
    QString readQuotedText();
    QString readPlainText();
    void skipPastFieldEnd();

    QString text_;
    qsizetype position_ = 0;
    bool open_ = false;
};

} // namespace quorinth
