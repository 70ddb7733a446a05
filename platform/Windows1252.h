#pragma once

// Texts in the Windows Latin-1 code page (Windows-1252), one byte a character, as program files
// store them: Latin-1, but with the typographic characters of the code page (the euro sign, curly
// quotes, dashes, ...) at the bytes 0x80 to 0x9F. The five bytes the code page leaves undefined
// stand for the control characters of the same number, so every byte reads and writes back as
// itself.

#include <QByteArray>
#include <QString>

namespace quorinth {

QString DecodeWindows1252(const QByteArray& bytes);

// Each character as its byte; a character the code page lacks is written as "?" and, when
// lossy is given, sets it.
QByteArray EncodeWindows1252(const QString& text, bool* lossy = nullptr);

} // namespace quorinth
