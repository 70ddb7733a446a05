/*
 * Every clipboard call of the program goes through CurrentClipboard, which picks an installed
 * ClipboardCapture over the desktop clipboard reached through Qt. A capture installs itself when
 * built and puts back whatever was installed before when destroyed, so captures nest but must end
 * in the reverse order of their start. While installed, the capture keeps the last text or picture
 * in memory and appends each clear or set to its list of operations.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quorinth {

namespace {

// The desktop's clipboard through Qt.
class SystemClipboard : public Clipboard {
public:
    void clear() override { QGuiApplication::clipboard()->clear(); }
    void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    void setImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }
    QString text() const override { return QGuiApplication::clipboard()->text(); }
    QImage image() const override { return QGuiApplication::clipboard()->image(); }
};

// A function-local static, so the pointer exists before any capture touches it; null means the
// system clipboard is in use.
Clipboard*& installedClipboard() {
    static Clipboard* clipboard = nullptr;
    return clipboard;
}

} // namespace

Clipboard& CurrentClipboard() {
    static SystemClipboard system;
    Clipboard* installed = installedClipboard();
    return installed ? *installed : system;
}

void ClearClipboard() {
    CurrentClipboard().clear();
}

void SetClipboardText(const QString& text) {
    CurrentClipboard().setText(text);
}

void SetClipboardImage(const QImage& image) {
    CurrentClipboard().setImage(image);
}

QString ClipboardText() {
    return CurrentClipboard().text();
}

QImage ClipboardImage() {
    return CurrentClipboard().image();
}

ClipboardCapture::ClipboardCapture() : previous_(installedClipboard()) {
    installedClipboard() = this;
}

ClipboardCapture::~ClipboardCapture() {
    installedClipboard() = previous_;
}

// Still recorded when both are already empty, so a test sees every clear the program made.
void ClipboardCapture::clear() {
    text_.clear();
    image_ = QImage();
    operations_.push_back(Operation::Clear);
}

// Like the system clipboard, new content replaces whatever was there before.
void ClipboardCapture::setText(const QString& text) {
    image_ = QImage();
    text_ = text;
    operations_.push_back(Operation::SetText);
}

void ClipboardCapture::setImage(const QImage& image) {
    text_.clear();
    image_ = image;
    operations_.push_back(Operation::SetImage);
}

} // namespace quorinth
