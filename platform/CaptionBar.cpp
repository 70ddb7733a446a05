/*
 * Frames top-level windows without the window manager's title bar. CaptionBar watches its window
 * through an event filter, updating its text and colours on title and activation changes, and
 * drags the window by the offset taken at mouse press. CaptionedWindow and FramedDialog each build
 * a frameless window with a one-pixel border and a fixed-size layout that stacks a CaptionBar
 * above the content or the caller-filled body.
 */
#include "platform/CaptionBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace quorinth {

namespace {

constexpr int CaptionPadding = 4; // pixels around the title

} // namespace

// Without a parent, the bar becomes a child of window and is destroyed with it.
CaptionBar::CaptionBar(QWidget& window, QWidget* parent)
    : QLabel(parent ? parent : &window), window_(window) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setContentsMargins(CaptionPadding, CaptionPadding, CaptionPadding, CaptionPadding);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // The filter only reports changes, so both show calls set the starting state.
    window_.installEventFilter(this);
    showTitle();
    showActivation();
}

bool CaptionBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::WindowTitleChange) {
            showTitle();
        } else if (event->type() == QEvent::ActivationChange) {
            showActivation();
        }
    }
    // Events are passed on, never consumed, so the window still handles them.
    return QLabel::eventFilter(watched, event);
}

void CaptionBar::showTitle() {
    setText(window_.windowTitle());
    setVisible(!window_.windowTitle().isEmpty());
}

void CaptionBar::showActivation() {
    const bool active = window_.isActiveWindow();
    QPalette colours = palette();
    // Colours come from the window's palette: Highlight and HighlightedText while active, Mid and
    // Text otherwise.
    colours.setColor(QPalette::Window,
                     window_.palette().color(active ? QPalette::Highlight : QPalette::Mid));
    colours.setColor(QPalette::WindowText,
                     window_.palette().color(active ? QPalette::HighlightedText : QPalette::Text));
    setPalette(colours);
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
    // A press at (500,300) on a frame whose corner is at (400,280) stores (100,20).
    grab_ = event->globalPosition().toPoint() - window_.frameGeometry().topLeft();
    event->accept();
}

void CaptionBar::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        // With that offset, the pointer at (600,350) puts the corner at (500,330).
        window_.move(event->globalPosition().toPoint() - grab_);
    }
    event->accept();
}

CaptionedWindow::CaptionedWindow(QWidget* parent, Qt::WindowType type, QWidget* content)
    : QFrame(parent, type | Qt::FramelessWindowHint) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    captionBar_ = new CaptionBar(*this, this);
    layout->addWidget(captionBar_);
    layout->addWidget(content);
}

FramedDialog::FramedDialog(QWidget* parent, const QString& title, int margin)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), body_(new QVBoxLayout) {
    setWindowTitle(title);
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->addWidget(border);
    body_->setContentsMargins(margin, margin, margin, margin);
    body_->setSpacing(margin);
    auto* framed = new QVBoxLayout(border);
    framed->setContentsMargins(1, 1, 1, 1);
    framed->setSpacing(0);
    framed->addWidget(new CaptionBar(*this, border));
    framed->addLayout(body_);
}

} // namespace quorinth
