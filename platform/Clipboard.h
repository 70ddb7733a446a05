#pragma once

// The clipboard goes through one seam so that tests can read what the program put on it without
// touching the user's clipboard.

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace quorinth {

// A clipboard as the program uses it: it holds at most one text and one picture at a time.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
    virtual void setText(const QString& text) = 0;
    virtual void setImage(const QImage& image) = 0;
    virtual QString text() const = 0;
    virtual QImage image() const = 0;
};

// The clipboard in use: the system's, unless a test installed another.
Clipboard& CurrentClipboard();

void ClearClipboard();
void SetClipboardText(const QString& text);
void SetClipboardImage(const QImage& image);
QString ClipboardText();
QImage ClipboardImage();

// For tests: while it lives the program's clipboard is this in-memory one, which also records
// every operation in order.
class ClipboardCapture : public Clipboard {
public:
    enum class Operation { Clear, SetText, SetImage };

    ClipboardCapture();
    ~ClipboardCapture() override;
    ClipboardCapture(const ClipboardCapture&) = delete;
    ClipboardCapture& operator=(const ClipboardCapture&) = delete;

    void clear() override;
    void setText(const QString& text) override;
    void setImage(const QImage& image) override;
    QString text() const override { return text_; }
    QImage image() const override { return image_; }

    const std::vector<Operation>& operations() const { return operations_; }

private:
    QString text_;
    QImage image_;
    std::vector<Operation> operations_;
    Clipboard* previous_;
};

} // namespace quorinth
