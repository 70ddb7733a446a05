#pragma once

// Steps a topic window's tests take as the program and the user do.

#include "frame/TopicWindow.h"
#include "platform/MessageBox.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

namespace quorinth {

// What the contents dispatch does to open a page: show the window, store the page, make it the
// current window, bring it to the front and set the page up.
inline void OpenTopicPage(TopicWindow& window, int page) {
    window.show();
    TopicPage[window.TopicSlot()] = page;
    CurrentForm = &window;
    window.bringToFront();
    window.Proc_1();
}

// The user clicks the value button, types into the value dialog and presses OK.
inline void EnterTopicValue(TopicWindow& window, int index, const QString& typed) {
    window.SelectButton(index)->click();
    TheInputForm().InputValue()->setText(typed);
    TheInputForm().OK()->click();
}

// The user's way at any value: the value button, the entry, OK, and Cancel where the dialog
// refuses the entry (the value is left as it was). A button that opens no value dialog on the page
// does nothing.
inline void TypeTopicValue(TopicWindow& window, int index, const QString& typed) {
    window.SelectButton(index)->click();
    InputForm& dialog = TheInputForm();
    if (!dialog.isLoaded()) {
        return;
    }
    dialog.InputValue()->setText(typed);
    dialog.OK()->click();
    if (dialog.isVisible()) {
        dialog.Cancel()->click();
    }
}

// A value label shows its whole caption: the caption's width in the label's font, with the
// indent of half an "x" the label keeps from its frame, fits inside the frame.
inline testing::AssertionResult ShowsWholeCaption(const ValueLabel& label) {
    const QFontMetricsF metrics(label.font());
    const double room = label.contentsRect().width() - 2 * label.margin();
    const double needed =
        metrics.horizontalAdvance(label.caption()) + metrics.horizontalAdvance(u'x') / 2;
    if (needed <= room) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "\"" << label.caption().toStdString() << "\" needs " << needed << " of " << room
           << " at " << label.font().pointSizeF() << " points";
}

// The texts of the messages shown, each of them expected under the range check's title.
inline std::vector<QString> RangeMessageTexts(const MessageCapture& messages) {
    std::vector<QString> texts;
    for (const MessageRequest& message : messages.messages()) {
        EXPECT_EQ(message.title, "Input range limited.");
        texts.push_back(message.text);
    }
    return texts;
}

} // namespace quorinth
