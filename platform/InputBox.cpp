/*
 * ShowInputBox hands its request to the installed handler, or otherwise shows a real modal box
 * built on FramedDialog. Three outcomes come back: the entry's text on OK, an empty string on
 * Cancel, and no value on Stop or Escape. SetInputBoxHandler swaps handlers and returns the old
 * one; InputBoxCapture installs a handler that records each request, calls its onRequest hook and
 * answers from a queue, and it restores the previous handler when it ends.
 */
#include "platform/InputBox.h"

#include "platform/CaptionBar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorinth {

namespace {

constexpr int BoxMargin = 12;     // pixels around and between the parts of the box
constexpr int MinTextWidth = 360; // pixels; a longer prompt wraps

InputBoxHandler& installedHandler() {
    static InputBoxHandler handler;
    return handler;
}

// A modal box with its title in a caption bar of its own, centred on the window that was active.
// Escape, like Stop, asks to stop.
InputBoxAnswer showRealInputBox(const InputBoxRequest& request) {
    FramedDialog box(QApplication::activeWindow(), request.title, BoxMargin);
    auto* prompt = new QLabel(request.prompt);
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    prompt->setMinimumWidth(MinTextWidth);
    auto* entry = new QLineEdit(request.initial);
    // The object name lets the entry be found by name inside the box.
    entry->setObjectName(QStringLiteral("Entry"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* stop =
        buttons->addButton(QStringLiteral("Stop"), QDialogButtonBox::DestructiveRole);
    box.body().addWidget(prompt);
    box.body().addWidget(entry);
    box.body().addWidget(buttons);

    InputBoxAnswer answer; // Stop, Escape or closing the box
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, [&] {
        answer = entry->text();
        box.accept();
    });
    // Cancel accepts the box rather than rejecting it, because reject is kept for Stop; the empty
    // string set here is what tells Cancel apart from Stop.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, [&] {
        answer = QString();
        box.accept();
    });
    // Stop reaches reject, the same slot a QDialog calls on Escape, so both leave the answer
    // without a value.
    QObject::connect(stop, &QPushButton::clicked, &box, &QDialog::reject);
    entry->setFocus();
    box.exec();
    return answer;
}

} // namespace

InputBoxAnswer ShowInputBox(const QString& prompt, const QString& title, const QString& initial) {
    const InputBoxRequest request{prompt, title, initial};
    const InputBoxHandler& handler = installedHandler();
    return handler ? handler(request) : showRealInputBox(request);
}

InputBoxHandler SetInputBoxHandler(InputBoxHandler handler) {
    InputBoxHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

InputBoxCapture::InputBoxCapture() {
    // The hook runs after the request is recorded and before an answer is taken, so it sees the
    // request in requests().
    previous_ = SetInputBoxHandler([this](const InputBoxRequest& request) -> InputBoxAnswer {
        requests_.push_back(request);
        if (onRequest) {
            onRequest(request);
        }
        // With nothing queued the capture answers as Cancel would, never as Stop.
        if (answers_.empty()) {
            return QString();
        }
        const InputBoxAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

InputBoxCapture::~InputBoxCapture() {
    SetInputBoxHandler(std::move(previous_));
}

} // namespace quorinth
