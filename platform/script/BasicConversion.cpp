#include "platform/script/BasicConversion.h"

#include "platform/core/Blanks.h"

#include <QStringList>
#include <optional>

namespace quorinth {
namespace {

// The cuts the conversion makes, with 1-based positions. A cut given a negative count or a
// position below 1 cannot be made and gives nothing, and the step using it leaves its target as
// it was.

std::optional<QString> LastCharacters(const QString& text, qsizetype count) {
    if (count < 0) {
        return std::nullopt;
    }
    return text.right(count);
}

std::optional<QString> Characters(const QString& text, qsizetype position, qsizetype count) {
    if (count < 0 || position < 1) {
        return std::nullopt;
    }
    return text.mid(position - 1, count);
}

// The 1-based position of the first `wanted` at or after `from`, 0 when there is none; a search
// from a position below 1 cannot be made.
std::optional<qsizetype> PositionOf(const QString& text, QChar wanted, qsizetype from) {
    if (from < 1) {
        return std::nullopt;
    }
    return text.indexOf(wanted, from - 1) + 1;
}

bool HoldsOperator(const QString& text) {
    for (const QChar character : text) {
        if (character == u'*' || character == u'/' || character == u'+' || character == u'-' ||
            character == u'=') {
            return true;
        }
    }
    return false;
}

QString WithPlusZero(QString text) {
    return text.replace(u'+', QStringLiteral(" + 0 +"));
}

} // namespace

QString ConvertInputLine(const QString& line) {
    const qsizetype length = line.size();
    const qsizetype blank = line.indexOf(u' ') + 1;
    const qsizetype comma = PositionOf(line, u',', blank).value_or(0);
    const auto name = Characters(line, comma + 1, length - comma + 1);
    const auto prompt = Characters(line, blank + 1, comma - blank - 1);
    if (!name || !prompt) {
        return line;
    }
    return *name + QStringLiteral(" = InputBox(\"") + *prompt + QStringLiteral("\")");
}

QString ConvertPrintLine(const QString& line) {
    QString text = StripBlanks(line);
    const qsizetype length = text.size();
    const qsizetype blank = text.indexOf(u' ') + 1;
    if (HoldsOperator(text)) {
        text = LastCharacters(text, length - 5).value_or(text);
    }
    text = LastCharacters(text, length - blank).value_or(text);
    return QStringLiteral("SHOW ") + WithPlusZero(text);
}

QString ConvertLetLine(const QString& line) {
    QString text = StripBlanks(line);
    const QString whole = text;
    const qsizetype length = text.size();
    const qsizetype blank = text.indexOf(u' ') + 1;
    qsizetype equals = 0;
    if (HoldsOperator(text)) {
        equals = text.indexOf(u'=') + 1;
        text = WithPlusZero(LastCharacters(text, length - equals).value_or(text));
    }
    const auto name = Characters(whole, 5, equals - blank - 2);
    return name ? *name + QStringLiteral(" = ") + text : text;
}

QString ConvertToScript(const QString& text) {
    if (text.contains(QStringLiteral("Main()"))) {
        return text;
    }
    const QString trimmed = StripBlanks(text);
    if (trimmed.isEmpty()) {
        return {};
    }
    QStringList lines = trimmed.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        QString statement = StripBlanks(line);
        if (statement.contains(QStringLiteral("START"))) {
            line = QStringLiteral("Sub Main()");
        }
        if (statement.contains(QStringLiteral("FINISH"))) {
            line = QStringLiteral("End Sub");
        }
        if (statement.contains(QStringLiteral("INPUT"))) {
            statement = ConvertInputLine(statement);
            line = statement;
        }
        if (statement.contains(QStringLiteral("PRINT"))) {
            statement = ConvertPrintLine(statement);
            line = statement;
        }
        if (statement.contains(QStringLiteral("LET"))) {
            statement = ConvertLetLine(statement);
            line = statement;
        }
        // The split took every CR LF away, so each line gets its own back.
        line += QStringLiteral("\r\n");
    }
    return lines.join(u' ');
}

} // namespace quorinth
