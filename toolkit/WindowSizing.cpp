#include "toolkit/WindowSizing.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Form.h"
#include "toolkit/FormHost.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/TopicState.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <array>
#include <cmath>

namespace quorinth {

namespace {

constexpr int MaximumScaleSteps = 5;
constexpr double WidthStep = 1.2;
constexpr double HeightStep = 1.18;
constexpr double FrameShare = 0.75;

// The picture leaves room below it for the lower panel and a margin on its right.
constexpr int PictureMarginBelow = 100;
constexpr int PictureMarginRight = 15;
constexpr int PanelGap = 20;
constexpr int CaptionPanelGap = 10;
constexpr int CaptionPanelMarginRight = 23;
constexpr int ExtraHeightWithoutPanel = 80;

constexpr int BaseCalcboxWidth = 449;
constexpr int EnlargedCalcboxWidth = 641;
constexpr int EnlargedCalcboxLogicalWidth = 417;
// The room a widened working surface leaves right of its last item, in its units.
constexpr double WorkingMarginRight = 5;
// The widest a working surface grows, in pixels: far more than any working lays out, and a bound
// on the image a drawn place far beyond the page would otherwise cost.
constexpr double WidestWorkingPixels = 8192;

std::int32_t scaledTwips(std::int32_t twips, double factor) {
    return ToInt32(twips * factor);
}

// Sizes cannot be negative: such a step fails and is skipped.
void resizeWidget(QWidget& widget, int width, int height) {
    if (width < 0 || height < 0) {
        throw StatementFailed("Invalid size");
    }
    widget.resize(width, height);
}

PictureBox& picture() {
    PictureBox* picture = CurrentForm->Picture1();
    if (!picture) {
        throw StatementFailed("The window has no picture");
    }
    return *picture;
}

QFrame& lowerPanel() {
    QFrame* panel = CurrentForm->Panel3D1();
    if (!panel) {
        throw StatementFailed("The window has no lower panel");
    }
    return *panel;
}

QLabel& captionPanel() {
    QLabel* panel = CurrentForm->SSPanel1();
    if (!panel) {
        throw StatementFailed("The window has no caption panel");
    }
    return *panel;
}

bool lowerPanelShown() {
    QFrame* panel = CurrentForm->Panel3D1();
    return !panel || !panel->isHidden();
}

void layoutWithPanel() {
    const int innerWidth = CurrentForm->innerWidth();
    const int innerHeight = CurrentForm->innerHeight();
    SkipFailure([&] {
        resizeWidget(picture(), innerWidth - PictureMarginRight, innerHeight - PictureMarginBelow);
    });
    RESUME_NEXT(picture().setScale(LogicalPictureWidth, LogicalPictureHeight()));
    RESUME_NEXT(lowerPanel().move(lowerPanel().x(), picture().height() + PanelGap));
    RESUME_NEXT(captionPanel().move(captionPanel().x(), lowerPanel().y()));
    SkipFailure([] {
        captionPanel().move(lowerPanel().x() + lowerPanel().width() + CaptionPanelGap,
                            captionPanel().y());
    });
    SkipFailure([&] {
        // At level 0 there is no room beside the lower panel: the width is not positive, so the
        // caption panel keeps its width and stays beyond the right edge. That is the layout of
        // every window at level 0, not a failing statement.
        const int width = innerWidth - CaptionPanelMarginRight - lowerPanel().width();
        if (width > 0) {
            captionPanel().resize(width, captionPanel().height());
        }
    });
}

// The picture is scaled to 420 units high at the height it has beside the panel, then takes the
// panel's room with its units kept: the extra pixels add units below 420, where such pages draw.
void layoutWithoutPanel() {
    const int innerWidth = CurrentForm->innerWidth();
    const int innerHeight = CurrentForm->innerHeight();
    const int heightBesidePanel = innerHeight - PictureMarginBelow;
    SkipFailure([&] {
        resizeWidget(picture(), innerWidth - PictureMarginRight,
                     heightBesidePanel + ExtraHeightWithoutPanel);
    });
    SkipFailure([&] {
        if (heightBesidePanel <= 0) {
            throw StatementFailed("Invalid property value");
        }
        picture().setScale(LogicalPictureWidth,
                           LogicalPictureHeightWithoutPanel *
                               double(heightBesidePanel + ExtraHeightWithoutPanel) /
                               heightBesidePanel);
    });
}

void showToolbarFlags() {
    SetToolbarButtonVisible(PrintButton, ToolbarPrint != 0);
    SetToolbarButtonVisible(CopyButton, ToolbarCopy != 0);
    SetToolbarButtonVisible(NotesButton, ToolbarNotes != 0);
    SetToolbarButtonVisible(CalcButton, ToolbarCalc != 0);
    SetToolbarButtonVisible(GraphButton, ToolbarGraph != 0);
}

} // namespace

double LogicalPictureHeight() {
    return 405 + 4 * double(EnlargeLevel);
}

float NextEnlargeLevel(float level) {
    const float next = level + 1;
    return next == 1 ? 2 : next;
}

void InitWindowSize() {
    TopicWidth = BaseTopicWidth;
    TopicHeight = BaseTopicHeight;
    for (int step = 0; step < MaximumScaleSteps; ++step) {
        if (FrameShare * FrameHeight() < TopicHeight) {
            return;
        }
        ScaleUpSharedSize();
    }
}

void ScaleUpSharedSize() {
    TopicWidth = scaledTwips(TopicWidth, WidthStep);
    TopicHeight = scaledTwips(TopicHeight, HeightStep);
    EnlargeLevel = NextEnlargeLevel(EnlargeLevel);
}

void ApplyToolbarMask(std::int32_t mask) {
    if (TopicWidth == 0) {
        TopicWidth = BaseTopicWidth;
        TopicHeight = BaseTopicHeight;
    }
    if (!CurrentForm || IsSpecialWindow()) {
        return;
    }
    RESUME_NEXT(CurrentForm->setSize(TopicWidth, TopicHeight));
    RESUME_NEXT(LayoutTopicWindow());
    SetToolbarFlags(mask);
    RESUME_NEXT(UnloadForm("CalcForm"));
    RESUME_NEXT(UnloadForm("Theory"));
    showToolbarFlags();
}

void LayoutTopicWindow() {
    if (!CurrentForm || IsSpecialWindow()) {
        return;
    }
    SetToolbarButtonVisible(ScaleDownButton, true);
    SetToolbarButtonVisible(ScaleUpButton, true);
    if (lowerPanelShown()) {
        layoutWithPanel();
    } else {
        layoutWithoutPanel();
    }
}

void SizeCalcbox() {
    PictureBox* calcbox = CurrentForm ? CurrentForm->Calcbox() : nullptr;
    if (!calcbox) {
        throw StatementFailed("The window has no working surface");
    }
    if (EnlargeLevel < 1) {
        calcbox->resize(BaseCalcboxWidth, calcbox->height());
        calcbox->setScaleHeight(calcbox->height());
        return;
    }
    const int baseHeight = calcbox->height();
    calcbox->resize(EnlargedCalcboxWidth, 2 * baseHeight);
    calcbox->setScale(EnlargedCalcboxLogicalWidth, baseHeight);
}

std::optional<WidenedWorking> WidenToHoldWorking(PictureBox& calcbox) {
    const QRectF drawn = calcbox.drawingBounds();
    if (drawn.right() <= calcbox.scaleWidth()) {
        return std::nullopt; // it fits, or there is no drawing
    }
    WidenedWorking widened{.pixels = calcbox.width(), .units = calcbox.scaleWidth()};
    const double pixelsPerUnit = calcbox.pixelsPerUnitX();
    widened.widenedPixels = int(std::min(
        std::ceil((drawn.right() + WorkingMarginRight) * pixelsPerUnit), WidestWorkingPixels));
    widened.widenedUnits = widened.widenedPixels / pixelsPerUnit;
    calcbox.resize(widened.widenedPixels, calcbox.height());
    calcbox.setScale(widened.widenedUnits, calcbox.scaleHeight());
    return widened;
}

void NarrowWorking(PictureBox& calcbox, const WidenedWorking& widened) {
    if (calcbox.width() != widened.widenedPixels || calcbox.scaleWidth() != widened.widenedUnits) {
        return;
    }
    calcbox.resize(widened.pixels, calcbox.height());
    calcbox.setScale(widened.units, calcbox.scaleHeight());
}

bool IsSpecialWindow() {
    if (!CurrentForm) {
        return false;
    }
    if (CurrentForm->sizedAsTopic()) {
        return false;
    }
    HideToolbar();
    return true;
}

} // namespace quorinth
