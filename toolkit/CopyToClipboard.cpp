/*
 * Copies one thing of the current window to the clipboard, chosen by the shared CopySource, and
 * then sets CopySource back to the picture. The helpers throw StatementFailed when the window or
 * the control they need is missing. A failed copy therefore leaves the clipboard already emptied
 * and CopySource unchanged.
 */
#include "toolkit/CopyToClipboard.h"

#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "toolkit/Form.h"
#include "toolkit/Plotform.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"

namespace quorinth {

namespace {

Form& currentForm() {
    if (!CurrentForm) {
        throw StatementFailed("there is no current window");
    }
    return *CurrentForm;
}

// A missing control becomes a StatementFailed instead of a null dereference.
template <typename Control> Control& existing(Control* control) {
    if (!control) {
        throw StatementFailed("the window has no such control");
    }
    return *control;
}

void copyTopicPicture() {
    PictureBox& picture = existing(currentForm().Picture1());
    // The copied picture also becomes the surface that later drawing calls use.
    CurrentPicture = &picture;
    SetClipboardImage(picture.image());
}

void copyWorking() {
    SetClipboardImage(existing(currentForm().Calcbox()).image());
}

void copyNotes() {
    SetClipboardText(currentForm().caption() + ParagraphBreak + QLatin1Char('\n') +
                     Theory::instance().notesText());
}

// Using the chart loads the chart window if it is closed, as a control's first use does.
void copyChart() {
    Plotform& chartWindow = Plotform::instance();
    chartWindow.ensureLoaded();
    SetClipboardImage(existing(chartWindow.MSChart1()).picture());
}

} // namespace

void CopyToClipboard() {
    ClearClipboard();
    // A window that copies its own picture takes precedence over CopySource, which is still reset
    // to the picture.
    if (CurrentForm && CurrentForm->CopyOwnPicture()) {
        CopySource = CopyPicture;
        return;
    }
    switch (CopySource) {
    case CopyPicture:
        copyTopicPicture();
        break;
    case CopyWorking:
        copyWorking();
        break;
    case CopyNotes:
        copyNotes();
        break;
    case CopyChart:
        copyChart();
        break;
    default:
        break;
    }
    // This runs only after a copy that did not throw, so the next copy defaults to the picture
    // unless CopySource is set again.
    CopySource = CopyPicture;
}

} // namespace quorinth
