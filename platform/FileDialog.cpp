/*
 * ShowFileDialog hands each request to the installed handler if there is one, and otherwise builds
 * a Qt file dialog from it. SetFileDialogHandler swaps handlers and returns the old one, which
 * FileDialogCapture keeps and puts back when it ends, so captures must end in reverse order. The
 * capture records every request and answers from the front of its queue, or with nothing once the
 * queue is empty.
 */
#include "platform/FileDialog.h"

#include <QApplication>
#include <QFileDialog>

namespace quorinth {

namespace {

FileDialogHandler& installedHandler() {
    static FileDialogHandler handler;
    return handler;
}

std::optional<QString> showRealFileDialog(const FileDialogRequest& request) {
    const bool saving = request.kind == FileDialogRequest::Kind::Save;
    QFileDialog dialog(QApplication::activeWindow(), QString(), request.folder);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // For filterName "KZR Text Files" and patterns "*.KZR" and "*.TXT" the filter reads "KZR Text
    // Files (*.KZR *.TXT)".
    dialog.setNameFilter(request.filterName + " (" + request.patterns.join(u' ') + ")");
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    // An accepted dialog with no selected file also counts as Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> ShowFileDialog(const FileDialogRequest& request) {
    const FileDialogHandler& handler = installedHandler();
    return handler ? handler(request) : showRealFileDialog(request);
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    FileDialogHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

FileDialogCapture::FileDialogCapture() {
    previous_ = SetFileDialogHandler([this](const FileDialogRequest& request) {
        requests_.push_back(request);
        if (answers_.empty()) {
            return std::optional<QString>();
        }
        const std::optional<QString> answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

FileDialogCapture::~FileDialogCapture() {
    SetFileDialogHandler(std::move(previous_));
}

} // namespace quorinth
