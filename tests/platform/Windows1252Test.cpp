#include "platform/Windows1252.h"

#include <gtest/gtest.h>

namespace quorinth {
namespace {

TEST(Windows1252, ReadsAndWritesEveryByteAsItself) {
    QByteArray every(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte) {
        every[byte] = char(byte);
    }
    const QString text = DecodeWindows1252(every);
    EXPECT_EQ(text[0x80], QChar(0x20AC)); // euro sign
    EXPECT_EQ(text[0x93], QChar(0x201C)); // left double quotation mark
    EXPECT_EQ(text[0x9F], QChar(0x0178)); // Y with diaeresis
    EXPECT_EQ(text[0x81], QChar(0x0081)); // undefined: its control character
    EXPECT_EQ(text[0xE9], QChar(0x00E9)); // Latin-1 above 0x9F
    bool lossy = true;
    EXPECT_EQ(EncodeWindows1252(text, &lossy), every);
    EXPECT_FALSE(lossy);
}

TEST(Windows1252, WritesCharactersItLacksAsQuestionMarks) {
    bool lossy = false;
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("a\u2192b\u00e9"), &lossy), "a?b\xe9");
    EXPECT_TRUE(lossy);
}

} // namespace
} // namespace quorinth
