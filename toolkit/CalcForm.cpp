#include "toolkit/CalcForm.h"

#include "platform/PictureBox.h"
#include "toolkit/FormHost.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace quorinth {

namespace {

// The window's room around the view, in twips.
constexpr int MarginWidth = 350;
constexpr int MarginHeight = 750;
// The picture control's box line on either side, in pixels.
constexpr int BoxLines = 2;
// The least the view keeps on a frame too small for it, in pixels.
constexpr int LeastView = 100;

} // namespace

CalcForm::CalcForm() : FloatingWindow("CalcForm", "Calculations.") {}

CalcForm& CalcForm::instance() {
    static auto* const window = new CalcForm; // lives for the whole run
    return *window;
}

void CalcForm::createWidgets(QWidget& client) {
    client.setFont(QFont("Arial", 9, QFont::Bold));
    view_ = new QScrollArea(&client);
    view_->setFrameShape(QFrame::NoFrame);
    view_->move(TwipsToPixels(120), TwipsToPixels(120));
    picture_ = new QLabel;
    picture_->setFrameStyle(QFrame::Box | QFrame::Plain);
    view_->setWidget(picture_);
}

void CalcForm::Form_Activate() {
    if (!picture_) {
        return;
    }
    CopySource = CopyWorking;
    const PictureBox* calcbox = CurrentForm ? CurrentForm->Calcbox() : nullptr;
    if (!calcbox) {
        // No stale working of another window stays on show.
        picture_->clear();
        return;
    }
    picture_->setPixmap(QPixmap::fromImage(calcbox->image()));
    picture_->adjustSize();
    const QSize view = viewSize(picture_->size());
    view_->resize(view);
    setSize(MarginWidth + TwipsPerPixel * (view.width() - BoxLines),
            MarginHeight + TwipsPerPixel * (view.height() - BoxLines));
    centreOnFrame();
}

QSize CalcForm::viewSize(QSize picture) const {
    const QSize room = roomOnFrame();
    const int bar = view_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool across = picture.width() > room.width();
    const bool down = picture.height() + (across ? bar : 0) > room.height();
    across = across || picture.width() + (down ? bar : 0) > room.width();
    return (picture + QSize(down ? bar : 0, across ? bar : 0)).boundedTo(room);
}

QSize CalcForm::roomOnFrame() const {
    if (FrameWidth() <= 0 || FrameHeight() <= 0) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    const QSize chrome =
        window() ? window()->size() - QSize(width(), height()) / TwipsPerPixel : QSize();
    const QSize room(TwipsToPixels(FrameWidth() - MarginWidth) - chrome.width() + BoxLines,
                     TwipsToPixels(FrameHeight() - MarginHeight) - chrome.height() + BoxLines);
    return room.expandedTo(QSize(LeastView, LeastView));
}

} // namespace quorinth
