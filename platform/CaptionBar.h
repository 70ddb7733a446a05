#pragma once

// Windows the program decorates itself: floating tool windows and message boxes. Window managers
// differ in the title-bar buttons they draw for such windows, and some draw minimise and maximise
// buttons whatever the window asks for; a window framed here has no title bar of the window
// manager's, but a caption bar of its own that shows its title (in the active colours while it is
// active), moves the window when dragged and carries no button, and a single-line border.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPoint>

class QVBoxLayout;

namespace quorinth {

class CaptionBar : public QLabel {
    Q_OBJECT

public:
    // Shows the title of window (the top-level window it belongs to) and follows its changes;
    // hidden while the title is empty.
    explicit CaptionBar(QWidget& window, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showTitle();
    void showActivation();

    QWidget& window_;
    QPoint grab_; // where the pointer holds the window, from its top-left corner
};

// A top-level window of the given type (Qt::Tool, Qt::Dialog) with a caption bar above content,
// within a single-line border. Its size follows the content's; the content's fixed size makes a
// window of a fixed size.
class CaptionedWindow : public QFrame {
    Q_OBJECT

public:
    CaptionedWindow(QWidget* parent, Qt::WindowType type, QWidget* content);

    CaptionBar& captionBar() const { return *captionBar_; }

private:
    CaptionBar* captionBar_;
};

// A modal box of the program's own (a message box, an input box): no title bar of the window
// manager's but a caption bar showing the box's title, a single-line border, and below them a
// body with margins of margin pixels, which the caller fills. The box takes the size of its body.
class FramedDialog : public QDialog {
    Q_OBJECT

public:
    FramedDialog(QWidget* parent, const QString& title, int margin);

    QVBoxLayout& body() const { return *body_; }

private:
    QVBoxLayout* body_;
};

} // namespace quorinth
