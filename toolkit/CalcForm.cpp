#include "toolkit/CalcForm.h"

#include "platform/PictureBox.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <QPixmap>

namespace quorinth {

CalcForm::CalcForm() : FloatingWindow("CalcForm", "Calculations.") {}

CalcForm& CalcForm::instance() {
    static auto* const window = new CalcForm; // lives for the whole run
    return *window;
}

void CalcForm::createWidgets(QWidget& client) {
    client.setFont(QFont("Arial", 9, QFont::Bold));
    picture_ = new QLabel(&client);
    picture_->move(TwipsToPixels(120), TwipsToPixels(120));
    picture_->setFrameStyle(QFrame::Box | QFrame::Plain);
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
    setSize(350 + TwipsPerPixel * calcbox->width(), 750 + TwipsPerPixel * calcbox->height());
    centreOnFrame();
}

} // namespace quorinth
