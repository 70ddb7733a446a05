#include "tools/PaneTextBox.h"

#include <gtest/gtest.h>

namespace quorinth {
namespace {

TEST(PaneTextBox, ReadsAndWritesCrLfLineEnds) {
    PaneTextBox box;
    box.setText("ab\r\ncd\ne\rf\u00a0");
    EXPECT_EQ(box.text(), "ab\r\ncd\r\ne\r\nf\u00a0");
    EXPECT_EQ(box.textLength(), box.text().size());
    box.appendText("\r\nx");
    EXPECT_EQ(box.text(), "ab\r\ncd\r\ne\r\nf\u00a0\r\nx");
}

TEST(PaneTextBox, CountsALineEndAsTwoCharactersInPositions) {
    PaneTextBox box;
    box.setText("ab\r\ncd\r\nef");
    box.setSelStart(4);
    EXPECT_EQ(box.selStart(), 4);
    box.setSelLength(5);
    EXPECT_EQ(box.selText(), "cd\r\ne");
    EXPECT_EQ(box.selLength(), 5);
    // Between CR and LF is the end of the line.
    box.setSelStart(3);
    EXPECT_EQ(box.selStart(), 2);
    box.setSelStart(100);
    EXPECT_EQ(box.selStart(), 10);
    box.setSelStart(2);
    box.setSelLength(4);
    box.setSelText("X\r\nY");
    EXPECT_EQ(box.text(), "abX\r\nY\r\nef");
    EXPECT_EQ(box.selStart(), 6);
    EXPECT_EQ(box.selLength(), 0);
}

} // namespace
} // namespace quorinth
