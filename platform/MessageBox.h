#pragma once

// Message boxes go through one seam so that tests can read what the program said and answer it.

#include <QString>
#include <functional>
#include <vector>

namespace quorinth {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };
enum class MessageIcon { None, Information };

struct MessageRequest {
    QString title;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

using MessageHandler = std::function<MessageAnswer(const MessageRequest&)>;

// Shows a modal message box (or hands it to the installed handler) and returns the answer.
MessageAnswer ShowMessage(const QString& text, const QString& title,
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None);

// Replaces the handler; an empty handler restores the real message box. Returns the old one.
MessageHandler SetMessageHandler(MessageHandler handler);

// For tests: records every message while it lives and answers with the queued answers
// (then with Ok, or Yes for a Yes/No box).
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    void queueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<MessageRequest>& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    std::vector<MessageRequest> messages_;
    std::vector<MessageAnswer> answers_;
    MessageHandler previous_;
};

} // namespace quorinth
