/*
 * Tests ShowMessage two ways. A MessageCapture records each message's text and title and answers
 * from a queue. The real box is answered by a zero-delay timer that presses a named button, or
 * Escape, once its modal loop runs. Captures nest: the inner one takes messages while it lives,
 * and afterwards the outer one takes them again.
 */
#include "platform/MessageBox.h"

#include "support/ModalBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

TEST(MessageCapture, RecordsMessagesAndAnswersInTurn) {
    MessageCapture capture;
    capture.queueAnswer(MessageAnswer::No);

    EXPECT_EQ(ShowMessage("Save changes?", "Quorinth", MessageButtons::YesNoCancel),
              MessageAnswer::No);
    // The one queued answer is spent by the first call. The next two calls, with nothing queued,
    // get Ok for the default buttons and Yes for YesNo.
    EXPECT_EQ(ShowMessage("Value too large.", "Input range limited."), MessageAnswer::Ok);
    EXPECT_EQ(ShowMessage("Again?", "Quorinth", MessageButtons::YesNo), MessageAnswer::Yes);

    ASSERT_EQ(capture.messages().size(), 3u);
    // The text is ShowMessage's first argument and the title its second.
    EXPECT_EQ(capture.messages()[1].title, "Input range limited.");
    EXPECT_EQ(capture.messages()[1].text, "Value too large.");
}

TEST(MessageCapture, NestedCaptureRestoresTheOuterOne) {
    MessageCapture outer;
    {
        // The inner capture takes this message, so the outer one records only the message shown
        // after the inner one is gone.
        MessageCapture inner;
        ShowMessage("inner", "t");
        EXPECT_EQ(inner.messages().size(), 1u);
    }
    ShowMessage("outer", "t");
    ASSERT_EQ(outer.messages().size(), 1u);
    EXPECT_EQ(outer.messages()[0].text, "outer");
}

// The real box: the button clicked is the answer; Escape answers Cancel where the box offers it,
// else No, else OK.
TEST(RealMessageBox, AnswersWithTheButtonClickedOrTheEscapeAnswer) {
    struct Case {
        MessageButtons buttons;
        const char* press; // a button's text, or nothing for Escape
        MessageAnswer answer;
    } const cases[] = {
        {MessageButtons::YesNoCancel, "No", MessageAnswer::No},
        {MessageButtons::YesNoCancel, nullptr, MessageAnswer::Cancel},
        {MessageButtons::YesNo, nullptr, MessageAnswer::No},
        {MessageButtons::OkCancel, "OK", MessageAnswer::Ok},
        {MessageButtons::Ok, nullptr, MessageAnswer::Ok},
    };
    for (const Case& c : cases) {
        // A null press stands for Escape, whose answer depends on the buttons offered, as the
        // cases list.
        QTimer::singleShot(0, [&] { AnswerModalBox(c.press); });
        EXPECT_EQ(ShowMessage("Save changes?", "Quorinth", c.buttons), c.answer)
            << (c.press ? c.press : "Escape");
    }
}

} // namespace
} // namespace quorinth
