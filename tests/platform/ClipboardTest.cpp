/*
 * Tests ClipboardCapture: while one is alive, clipboard calls go to it rather than the system
 * clipboard. It holds one content at a time and records each call, in order, as an Operation. When
 * it is destroyed, the system clipboard still holds what it held before, and later calls reach the
 * system clipboard again.
 */
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

namespace quorinth {
namespace {

QImage filledImage(QColor colour) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ClipboardCapture, NewContentReplacesTheOldAndEveryOperationIsRecorded) {
    ClipboardCapture capture;
    SetClipboardText("notes");
    SetClipboardImage(filledImage(Qt::red));
    // Setting an image after text leaves no text, because the clipboard keeps only the newest
    // content.
    EXPECT_TRUE(ClipboardText().isEmpty());
    EXPECT_EQ(ClipboardImage().pixelColor(0, 0), QColor(Qt::red));

    ClearClipboard();
    EXPECT_TRUE(ClipboardImage().isNull());

    using Op = ClipboardCapture::Operation;
    EXPECT_EQ(capture.operations(), (std::vector<Op>{Op::SetText, Op::SetImage, Op::Clear}));
}

TEST(ClipboardCapture, LeavesTheSystemClipboardAloneAndHandsItBackAfterwards) {
    SetClipboardText("the user's text");
    {
        ClipboardCapture capture;
        ClearClipboard();
        SetClipboardImage(filledImage(Qt::blue));
    }
    EXPECT_EQ(ClipboardText(), "the user's text");

    SetClipboardImage(filledImage(Qt::green));
    EXPECT_EQ(ClipboardImage().pixelColor(3, 2), QColor(Qt::green));
    ClearClipboard();
    EXPECT_TRUE(ClipboardText().isEmpty());
}

} // namespace
} // namespace quorinth
