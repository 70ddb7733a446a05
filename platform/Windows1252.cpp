#include "platform/Windows1252.h"

#include <array>

namespace quorinth {

namespace {

// The characters of the bytes 0x80 to 0x9F; an undefined byte stands for its control character.
constexpr std::array<char16_t, 32> HighControlBlock{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character, or -1 when the code page lacks it.
int byteOf(char16_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return character;
    }
    for (std::size_t index = 0; index < HighControlBlock.size(); ++index) {
        if (HighControlBlock[index] == character) {
            return 0x80 + int(index);
        }
    }
    return -1;
}

} // namespace

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        text[index] =
            QChar(byte >= 0x80 && byte < 0xA0 ? HighControlBlock[byte - 0x80] : char16_t(byte));
    }
    return text;
}

QByteArray EncodeWindows1252(const QString& text, bool* lossy) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bool lost = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const int byte = byteOf(text[index].unicode());
        lost = lost || byte < 0;
        bytes[index] = char(byte < 0 ? '?' : byte);
    }
    if (lossy) {
        *lossy = lost;
    }
    return bytes;
}

} // namespace quorinth
