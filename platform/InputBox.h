#pragma once

// The input box a script asks the user with goes through one seam, so that tests can answer it.
// The box is modal: a prompt, an entry, and the buttons OK, Cancel and Stop.

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace quorinth {

struct InputBoxRequest {
    QString prompt;
    QString title;
    QString initial;
};

// The typed text on OK, "" on Cancel, and nothing when the user asks to stop (Stop or Escape).
using InputBoxAnswer = std::optional<QString>;
using InputBoxHandler = std::function<InputBoxAnswer(const InputBoxRequest&)>;

// Shows the modal box (or hands it to the installed handler) and returns the answer. The prompt
// is shown as plain text.
InputBoxAnswer ShowInputBox(const QString& prompt, const QString& title,
                            const QString& initial = {});

// Replaces the handler; an empty handler restores the real box. Returns the old one.
InputBoxHandler SetInputBoxHandler(InputBoxHandler handler);

// For tests: records every request while it lives and answers with the queued answers, then
// with "" (as Cancel does).
class InputBoxCapture {
public:
    InputBoxCapture();
    ~InputBoxCapture();
    InputBoxCapture(const InputBoxCapture&) = delete;
    InputBoxCapture& operator=(const InputBoxCapture&) = delete;

    void queueAnswer(InputBoxAnswer answer) { answers_.push_back(std::move(answer)); }
    void queueAnswers(std::initializer_list<QString> answers) {
        for (const QString& answer : answers) {
            answers_.push_back(answer);
        }
    }
    // Called with each request before it is answered (a test may act while the box is open).
    std::function<void(const InputBoxRequest&)> onRequest;
    const std::vector<InputBoxRequest>& requests() const { return requests_; }

private:
    std::vector<InputBoxRequest> requests_;
    std::deque<InputBoxAnswer> answers_;
    InputBoxHandler previous_;
};

} // namespace quorinth
