/*
 * ShowMessage packs its arguments into a request and hands it to the installed handler, or
 * otherwise shows a real modal box on FramedDialog. The box holds the text, an information icon
 * when asked for, and the standard buttons of the chosen set. MessageCapture records each request
 * and answers from its queue, and it restores the previous handler when it is destroyed.
 */
#include "platform/MessageBox.h"

#include "platform/CaptionBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace quorinth {

namespace {

constexpr int BoxMargin = 12;     // pixels around and between the text and the buttons
constexpr int MaxTextWidth = 480; // a longer text wraps
constexpr int IconSize = 32;      // pixels of the icon beside the text

MessageHandler& installedHandler() {
    static MessageHandler handler;
    return handler;
}

QDialogButtonBox::StandardButtons standardButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QDialogButtonBox::Ok;
    case MessageButtons::OkCancel:
        return QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    case MessageButtons::YesNo:
        return QDialogButtonBox::Yes | QDialogButtonBox::No;
    case MessageButtons::YesNoCancel:
        return QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel;
    }
    // Reached only by a value outside the four named sets, which then gets a lone OK.
    return QDialogButtonBox::Ok;
}

MessageAnswer answerOf(QDialogButtonBox::StandardButton button) {
    switch (button) {
    case QDialogButtonBox::Yes:
        return MessageAnswer::Yes;
    case QDialogButtonBox::No:
        return MessageAnswer::No;
    case QDialogButtonBox::Cancel:
        return MessageAnswer::Cancel;
    // OK and any other button map to Ok; only Yes, No and Cancel answer otherwise.
    default:
        return MessageAnswer::Ok;
    }
}

// Escape, or closing the box otherwise: Cancel where the box offers it, else No, else OK.
MessageAnswer escapeAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::Ok:
        break;
    }
    return MessageAnswer::Ok;
}

// A modal box with its title in a caption bar of its own and no title-bar button, its text and
// its answer buttons, centred on the window that was active; Escape gives the escape answer.
MessageAnswer showRealMessageBox(const MessageRequest& request) {
    FramedDialog box(QApplication::activeWindow(), request.title, BoxMargin);
    auto* text = new QLabel(request.text);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    // The minimum width is the text's one-line width, capped at MaxTextWidth. A text 300 pixels
    // wide keeps its single line at 300, while one 900 pixels wide gets 480 and wraps.
    text->setMinimumWidth(std::min(text->sizeHint().width(), MaxTextWidth));
    auto* answers = new QDialogButtonBox(standardButtons(request.buttons));
    auto* message = new QHBoxLayout;
    message->setSpacing(BoxMargin);
    if (request.icon == MessageIcon::Information) {
        auto* icon = new QLabel;
        icon->setPixmap(
            box.style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize));
        icon->setAlignment(Qt::AlignTop);
        message->addWidget(icon);
    }
    // A stretch of 1 gives the text every pixel the icon leaves free.
    message->addWidget(text, 1);
    box.body().addLayout(message);
    box.body().addWidget(answers);

    // The answer is set before exec, so Escape or closing, which end the box without a click,
    // return the escape answer; only a click overwrites it. For YesNo, Escape gives No.
    MessageAnswer answer = escapeAnswer(request.buttons);
    // Every button, Cancel included, accepts the box, so the result of exec is not read; the
    // answer comes from the clicked button's standard button.
    QObject::connect(answers, &QDialogButtonBox::clicked, &box, [&](QAbstractButton* button) {
        answer = answerOf(answers->standardButton(button));
        box.accept();
    });
    box.exec();
    return answer;
}

// The answer a capture gives when nothing is queued: the affirmative button of the set.
MessageAnswer defaultAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel
               ? MessageAnswer::Ok
               : MessageAnswer::Yes;
}

} // namespace

MessageAnswer ShowMessage(const QString& text, const QString& title, MessageButtons buttons,
                          MessageIcon icon) {
    const MessageRequest request{title, text, buttons, icon};
    const MessageHandler& handler = installedHandler();
    return handler ? handler(request) : showRealMessageBox(request);
}

MessageHandler SetMessageHandler(MessageHandler handler) {
    MessageHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

MessageCapture::MessageCapture() {
    previous_ = SetMessageHandler([this](const MessageRequest& request) {
        messages_.push_back(request);
        if (answers_.empty()) {
            // With nothing queued the capture answers as if the user agreed: Ok for Ok and
            // OkCancel, and Yes for YesNo and YesNoCancel.
            return defaultAnswer(request.buttons);
        }
        const MessageAnswer answer = answers_.front();
        // Answers are used in the order they were queued, each only once.
        answers_.erase(answers_.begin());
        return answer;
    });
}

MessageCapture::~MessageCapture() {
    SetMessageHandler(std::move(previous_));
}

} // namespace quorinth
