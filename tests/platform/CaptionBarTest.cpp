/*
 * Tests the frameless window that puts a caption bar above a fixed-size content widget. The bar
 * shows the window title and is hidden when the title is empty. Dragging the bar with the left
 * button moves the whole window by the same offset. Mouse events are sent straight to the bar, so
 * no real pointer is needed.
 */
#include "platform/CaptionBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// Maps the global point into the target's coordinates so the event carries both. The button that
// changed is always left, while buttons gives the held state, e.g. NoButton on release.
void sendMouse(QWidget& target, QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
    const QPoint local = target.mapFromGlobal(global);
    QMouseEvent event(type, local, global, Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

TEST(CaptionedWindow, ShowsItsTitleWithoutAButtonAndKeepsTheSizeOfItsContent) {
    auto* content = new QWidget;
    content->setFixedSize(200, 100);
    CaptionedWindow window(nullptr, Qt::Tool, content);
    window.setWindowTitle("Topic Theory.");
    window.show();

    EXPECT_EQ(window.captionBar().text(), "Topic Theory.");
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    // Equal minimum and maximum sizes mean the window cannot be resized away from its content's
    // fixed 200 x 100.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    // The bar is stacked above the content rather than over it, so the window is at least 100 plus
    // the bar's height tall.
    EXPECT_GE(window.height(), 100 + window.captionBar().height());

    window.setWindowTitle("FRACTIONS:   Mixed Numbers.");
    EXPECT_EQ(window.captionBar().text(), "FRACTIONS:   Mixed Numbers.");
    window.setWindowTitle(QString());
    EXPECT_TRUE(window.captionBar().isHidden()) << "an untitled window has no caption bar";
}

TEST(CaptionedWindow, DraggingTheCaptionBarMovesTheWindow) {
    auto* content = new QWidget;
    content->setFixedSize(200, 100);
    CaptionedWindow window(nullptr, Qt::Tool, content);
    window.setWindowTitle("Parameters.");
    window.move(100, 100);
    window.show();
    const QPoint start = window.pos();
    CaptionBar& bar = window.captionBar();
    // Takes the bar's centre in global coordinates, the same frame the window's position is
    // measured in.
    const QPoint grip = bar.mapToGlobal(bar.rect().center());

    sendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, grip + QPoint(30, 20), Qt::LeftButton);
    sendMouse(bar, QEvent::MouseButtonRelease, grip + QPoint(30, 20), Qt::NoButton);

    // A press and a move of (30, 20) move the window by exactly that offset from wherever it first
    // stood.
    EXPECT_EQ(window.pos(), start + QPoint(30, 20));
}

} // namespace
} // namespace quorinth
