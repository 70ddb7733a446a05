#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace quorinth {
namespace {

TEST(MessageCapture, RecordsMessagesAndAnswersInTurn) {
    MessageCapture capture;
    capture.queueAnswer(MessageAnswer::No);

    EXPECT_EQ(ShowMessage("Save changes?", "Quorinth", MessageButtons::YesNoCancel),
              MessageAnswer::No);
    EXPECT_EQ(ShowMessage("Value too large.", "Input range limited."), MessageAnswer::Ok);
    EXPECT_EQ(ShowMessage("Again?", "Quorinth", MessageButtons::YesNo), MessageAnswer::Yes);

    ASSERT_EQ(capture.messages().size(), 3u);
    EXPECT_EQ(capture.messages()[1].title, "Input range limited.");
    EXPECT_EQ(capture.messages()[1].text, "Value too large.");
}

TEST(MessageCapture, NestedCaptureRestoresTheOuterOne) {
    MessageCapture outer;
    {
        MessageCapture inner;
        ShowMessage("inner", "t");
        EXPECT_EQ(inner.messages().size(), 1u);
    }
    ShowMessage("outer", "t");
    ASSERT_EQ(outer.messages().size(), 1u);
    EXPECT_EQ(outer.messages()[0].text, "outer");
}

} // namespace
} // namespace quorinth
