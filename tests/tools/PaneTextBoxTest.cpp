#include "tools/PaneTextBox.h"

#include <QTextDocument>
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

// Output appended to a box with a display line width keeps its paragraphs short: a long line is
// broken into display lines of the width and short lines share a paragraph, while the text and
// every position still count what was written.
TEST(PaneTextBox, ADisplayLineWidthBreaksOnlyTheDisplay) {
    PaneTextBox box;
    box.setDisplayLineWidth(4);
    const QString written = "\r\nabcdefghij\r\nx\r\ny\r\n\r\nz\u00a0";
    box.appendText(written.left(9));
    box.appendText(written.mid(9));
    EXPECT_EQ(box.text(), written);
    EXPECT_EQ(box.textLength(), written.size());
    EXPECT_EQ(box.document()->blockCount(), 4);
    for (const int start : {0, 2, 5, 6, 9, 10, 12, 14, 22}) {
        for (const int length : {0, 1, 4, 5, 30}) {
            box.setSelStart(start);
            box.setSelLength(length);
            EXPECT_EQ(box.selStart(), start);
            EXPECT_EQ(box.selText(), written.mid(start, box.selLength())) << start << "+" << length;
            EXPECT_LE(box.selLength(), length);
        }
    }
    box.setSelStart(written.size());
    box.setSelText("\r\nend");
    EXPECT_EQ(box.text(), written + "\r\nend");
    box.clear();
    EXPECT_EQ(box.textLength(), 0);
    box.appendText("ab");
    EXPECT_EQ(box.text(), "ab");
    EXPECT_EQ(box.textLength(), 2);
}

} // namespace
} // namespace quorinth
