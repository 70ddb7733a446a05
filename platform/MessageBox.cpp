#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace quorinth {

namespace {

// A box with its title and at most a close button: no minimise or maximise button.
constexpr Qt::WindowFlags MessageBoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

MessageHandler& installedHandler() {
    static MessageHandler handler;
    return handler;
}

QMessageBox::StandardButtons standardButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

MessageAnswer answerOf(int button) {
    switch (button) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

MessageAnswer showRealMessageBox(const MessageRequest& request) {
    QMessageBox box(QMessageBox::NoIcon, request.title, request.text,
                    standardButtons(request.buttons), QApplication::activeWindow(),
                    MessageBoxFlags);
    return answerOf(box.exec());
}

MessageAnswer defaultAnswer(MessageButtons buttons) {
    return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel
               ? MessageAnswer::Ok
               : MessageAnswer::Yes;
}

} // namespace

MessageAnswer ShowMessage(const QString& text, const QString& title, MessageButtons buttons) {
    const MessageRequest request{title, text, buttons};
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
            return defaultAnswer(request.buttons);
        }
        const MessageAnswer answer = answers_.front();
        answers_.erase(answers_.begin());
        return answer;
    });
}

MessageCapture::~MessageCapture() {
    SetMessageHandler(std::move(previous_));
}

} // namespace quorinth
