/*
 * Carries out the toolbar buttons on CurrentForm. Scale Down and Scale Up run inside SkipFailure,
 * so a throw ends that action. The other buttons go through actOnTopic, where RESUME_NEXT skips a
 * failing statement, and afterwards the form's size is saved as TopicWidth and TopicHeight. Print
 * and copy run inside actAtBaseSize, which redraws the form at the base size and then restores the
 * size and EnlargeLevel.
 */
#include "toolkit/ToolbarAction.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/CalcForm.h"
#include "toolkit/CopyToClipboard.h"
#include "toolkit/Form.h"
#include "toolkit/FormHost.h"
#include "toolkit/Plotform.h"
#include "toolkit/PrintTopic.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/Theory.h"
#include "toolkit/Toolbar.h"
#include "toolkit/WindowSizing.h"

#include <functional>

namespace quorinth {

namespace {

constexpr int WorkingSurfaceHeight = 346;
constexpr int WorkingSurfaceLogicalWidth = 417;
constexpr double ScaleUpWidthFactor = 1.2;
constexpr double ScaleUpHeightFactor = 1.18;

// A missing CurrentForm throws StatementFailed, so inside RESUME_NEXT the statement that needed
// the form is skipped.
Form& currentForm() {
    if (!CurrentForm) {
        throw StatementFailed("there is no current window");
    }
    return *CurrentForm;
}

// Prints the maker's notice on the picture just redrawn, which the copy then takes.
void printCopyNotice() {
    std::int16_t bold = 0;
    PrintText(620, 1, CopyNotice, 0, 7, bold, NoDecoration);
}

// Redraws CurrentForm at the base size, acts on it, then gives it back the shared size and level
// and redraws it again: printouts and copies look the same at every scale level.
void actAtBaseSize(const std::function<void()>& act) {
    SetMousePointer(MousePointer::Hourglass);
    // The level is kept as RoundHalfEven gives it and is written back unchanged after act.
    const auto savedLevel = static_cast<float>(RoundHalfEven(EnlargeLevel));
    RESUME_NEXT(currentForm().setWidth(BaseTopicWidth));
    EnlargeLevel = 0;
    RESUME_NEXT(currentForm().setHeight(BaseTopicHeight));
    RESUME_NEXT(currentForm().results());
    // act runs even when the redraw before it failed, and the size and level are restored whether
    // or not act fails.
    act();
    EnlargeLevel = savedLevel;
    RESUME_NEXT(currentForm().setWidth(TopicWidth));
    RESUME_NEXT(currentForm().setHeight(TopicHeight));
    RESUME_NEXT(currentForm().results());
    SetMousePointer(MousePointer::Default);
}

void print() {
    actAtBaseSize([] { SkipFailure(PrintTopic); });
}

void copy() {
    actAtBaseSize([] {
        SkipFailure(printCopyNotice);
        SkipFailure(CopyToClipboard);
    });
}

void showNotes() {
    Theory::instance().bringToFront();
    CalcForm::instance().bringToFront();
    Theory::instance().show();
}

// The default stands when workingShown throws, so that failure opens the calculations window.
void showCalculations() {
    WorkingShown shown = WorkingShown::InCalculationsWindow;
    RESUME_NEXT(shown = currentForm().workingShown());
    if (shown != WorkingShown::InCalculationsWindow) {
        // The working is shown on the form itself: a picture the form redraws is refreshed through
        // results, any other kind through Proc_1.
        CalcInTopic = True;
        if (shown == WorkingShown::InPictureRedrawn) {
            RESUME_NEXT(currentForm().results());
        } else {
            RESUME_NEXT(currentForm().Proc_1());
        }
        Theory::instance().bringToFront();
        return;
    }
    CalcInTopic = False;
    Theory::instance().bringToFront();
    CalcForm::instance().show();
}

void showGraph() {
    Theory::instance().bringToFront();
    CalcForm::instance().bringToFront();
    Plotform::instance().show();
}

void setToBaseSize(Form& form) {
    form.setWidth(BaseTopicWidth);
    EnlargeLevel = 0;
    form.setHeight(BaseTopicHeight);
}

void keepSizeAsShared(const Form& form) {
    TopicWidth = form.width();
    TopicHeight = form.height();
}

void scaleDown() {
    // Nothing changes for a special window.
    if (IsSpecialWindow()) {
        return;
    }
    Form& form = currentForm();
    setToBaseSize(form);
    keepSizeAsShared(form);
    // The working surface gets back its base height of 346, with a logical scale of 417 × 346.
    if (PictureBox* working = form.Calcbox()) {
        working->resize(working->width(), WorkingSurfaceHeight);
        working->setScale(WorkingSurfaceLogicalWidth, WorkingSurfaceHeight);
    }
    form.results();
}

void scaleUp() {
    Form& form = currentForm();
    // The form does not grow once its height is over three quarters of the frame's height; with a
    // frame 800 high, a form 601 high stays as it is.
    if (0.75f * static_cast<float>(FrameHeight()) < static_cast<float>(form.height())) {
        return;
    }
    // A 5000 × 4000 form becomes 6000 × 4720.
    form.setWidth(ToInt32(form.width() * ScaleUpWidthFactor));
    form.setHeight(ToInt32(form.height() * ScaleUpHeightFactor));
    EnlargeLevel = NextEnlargeLevel(EnlargeLevel);
    form.move(0, 0);
    form.results();
    // The grown size is saved as the shared size, so the next scale-up starts from it.
    keepSizeAsShared(form);
}

void actOnTopic(int button) {
    switch (button) {
    case PrintButton:
        print();
        break;
    case CopyButton:
        copy();
        break;
    case NotesButton:
        showNotes();
        break;
    case CalcButton:
        showCalculations();
        break;
    case GraphButton:
        showGraph();
        break;
    // An unknown button does nothing here and does not save the size.
    default:
        return;
    }
    RESUME_NEXT(keepSizeAsShared(currentForm()));
}

} // namespace

void ToolbarAction(int button) {
    // These two steps run for every button number, including ones outside 1 to 7.
    RESUME_NEXT(CalcForm::instance().setCaption(currentForm().caption()));
    RESUME_NEXT(currentForm().TheoryButton());
    if (button == ScaleDownButton) {
        SkipFailure(scaleDown);
    } else if (button == ScaleUpButton) {
        SkipFailure(scaleUp);
    } else {
        actOnTopic(button);
    }
}

} // namespace quorinth
