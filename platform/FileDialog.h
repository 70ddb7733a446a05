#pragma once

// The open and save dialogs go through one seam, so that tests can answer them with a path or
// with Cancel.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace quorinth {

struct FileDialogRequest {
    enum class Kind { Open, Save };

    Kind kind = Kind::Open;
    QString folder;        // where the dialog starts
    QString filterName;    // the file type shown, e.g. "KZR Text Files"
    QStringList patterns;  // the file names it lists, e.g. "*.KZR"
    QString defaultSuffix; // added to a saved name typed without one
};

// The chosen file's path, or nothing on Cancel. The save dialog asks before an existing file is
// replaced; the open dialog offers existing files only.
std::optional<QString> ShowFileDialog(const FileDialogRequest& request);

using FileDialogHandler = std::function<std::optional<QString>(const FileDialogRequest&)>;

// Replaces the handler; an empty handler restores the real dialogs. Returns the old one.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

// For tests: records every request while it lives and answers with the queued answers, then
// with Cancel.
class FileDialogCapture {
public:
    FileDialogCapture();
    ~FileDialogCapture();
    FileDialogCapture(const FileDialogCapture&) = delete;
    FileDialogCapture& operator=(const FileDialogCapture&) = delete;

    void queueAnswer(std::optional<QString> path) { answers_.push_back(std::move(path)); }
    const std::vector<FileDialogRequest>& requests() const { return requests_; }

private:
    std::vector<FileDialogRequest> requests_;
    std::deque<std::optional<QString>> answers_;
    FileDialogHandler previous_;
};

} // namespace quorinth
