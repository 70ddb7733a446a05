/*
 * Tests ShowInputBox two ways. Against the real modal box, a zero-delay timer fills in and answers
 * the box. Against an InputBoxCapture, each prompt is recorded and answered from a queue. An
 * answer is the typed text, an empty string for Cancel, or no value for Stop and Escape.
 */
#include "platform/InputBox.h"

#include "support/ModalBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// The real box: OK gives the typed text, Cancel "", Stop and Escape ask to stop; the prompt is
// shown as plain text.
TEST(RealInputBox, AnswersByTheButtonPressed) {
    struct Case {
        const char* press; // a button's text, or nothing for Escape
        InputBoxAnswer answer;
    } const cases[] = {
        {"OK", QStringLiteral("42")},
        {"Cancel", QString()},
        {"Stop", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        QString shownPrompt;
        Qt::TextFormat promptFormat = Qt::RichText;
        // The timer is queued before ShowInputBox blocks, so its callback runs inside the box's
        // modal loop and finds the box as the active modal widget.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                // Only a label starting with "<" is taken as the prompt, so the checks below can
                // see the markup was shown literally.
                if (label->text().startsWith(u'<')) {
                    shownPrompt = label->text();
                    promptFormat = label->textFormat();
                }
            }
            box->findChild<QLineEdit*>()->setText("42");
            AnswerModalBox(c.press);
        });
        EXPECT_EQ(ShowInputBox("<b>Amount</b>", "Quorinth"), c.answer)
            << (c.press ? c.press : "Escape");
        EXPECT_EQ(shownPrompt, "<b>Amount</b>");
        EXPECT_EQ(promptFormat, Qt::PlainText);
    }
}

TEST(InputBoxCapture, RecordsRequestsAndAnswersInTurn) {
    InputBoxCapture capture;
    // Only one answer is queued, so the second call finds the queue empty and gets an empty
    // string.
    capture.queueAnswer(std::nullopt);
    EXPECT_EQ(ShowInputBox("First", "Title"), std::nullopt);
    EXPECT_EQ(ShowInputBox("Second", "Title"), QString());
    ASSERT_EQ(capture.requests().size(), 2u);
    EXPECT_EQ(capture.requests()[1].prompt, "Second");
}

} // namespace
} // namespace quorinth
