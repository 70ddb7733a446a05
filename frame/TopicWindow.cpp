/*
 * Builds and runs the shared topic window: the constructor checks the Design and resolves its
 * slot, createWidgets builds the picture, the working box and the lower panel's controls from twip
 * geometry, and the event handlers route clicks and typed values into page set-up and drawing.
 * Proc_1 sets up the page TopicPage holds for the slot (defaults, action captions, toolbar mask,
 * offered values) and then calls results, which clears and redraws through the page's drawer
 * inside scoped guards. Shared globals such as CurrentForm, CurrentPicture, DrawOffsetX,
 * DrawStretchY and IgnoreValueChange carry state between these steps. drawings_ counts every call
 * to results, so runPageAction can tell whether an action redrew the page.
 */
#include "frame/TopicWindow.h"

#include "frame/ContentsTree.h"
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/FormHost.h"
#include "toolkit/InputForm.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/TopicState.h"
#include "toolkit/ValueLabel.h"
#include "toolkit/WindowSizing.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace quorinth {

namespace {

using namespace TopicWindowGeometry;

const QColor CalcboxColour(255, 255, 192);
const QColor InputLabelColour(128, 255, 255);

// Each coordinate and extent is converted on its own, so the pixel width is the converted twip
// width and not the difference of two converted edges.
QRect pixels(const QRect& twips) {
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

QRect pixels(int left, int top, int width, int height) {
    return pixels(QRect(left, top, width, height));
}

QFont arial(bool bold) {
    QFont font("Arial", 9);
    font.setBold(bold);
    return font;
}

// Gives a reference to a static null pointer for any index outside the vector, negative ones
// included, so a getter asked for pair 8 of a four-pair window returns null instead of faulting.
template <typename Control>
const QPointer<Control>& at(const std::vector<QPointer<Control>>& controls, int index) {
    static const QPointer<Control> none;
    return index >= 0 && index < int(controls.size()) ? controls[index] : none;
}

// Mouse pointer back to the default however the drawing ends.
struct Hourglass {
    // The pointer is set in the constructor and reset in the destructor, so a throw out of the
    // drawer still restores it; copying is deleted so no copy resets it a second time.
    Hourglass() { SetMousePointer(MousePointer::Hourglass); }
    ~Hourglass() { SetMousePointer(MousePointer::Default); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// What every drawing leaves behind, however it ends.
struct AfterDrawing {
    explicit AfterDrawing(Form& window) : window(window) {}
    ~AfterDrawing() {
        CurrentForm = &window;
        IgnoreValueChange = True;
    }
    AfterDrawing(const AfterDrawing&) = delete;
    AfterDrawing& operator=(const AfterDrawing&) = delete;

    Form& window;
};

// A window listed in the chapter table takes its slot from that table and must not also state one;
// an unlisted window must state one. Either way the slot has to lie in 0 to TopicSlotCount - 1,
// because it indexes TopicPage and ToolbarMask.
std::int16_t slotOf(const TopicWindow::Design& design) {
    const auto& chapters = ContentsChapters();
    const auto chapter = std::find_if(chapters.begin(), chapters.end(), [&](const auto& entry) {
        return entry.windowName == design.name;
    });
    if (chapter != chapters.end() && design.slot) {
        throw std::logic_error("the chapter table states the slot of " + design.name.toStdString());
    }
    const std::optional<std::int16_t> slot =
        chapter != chapters.end() ? std::optional(chapter->topicSlot) : design.slot;
    if (!slot || *slot < 0 || *slot >= TopicSlotCount) {
        throw std::logic_error("no slot from 0 to 137 for " + design.name.toStdString());
    }
    return *slot;
}

// Runs before any widget exists and returns the same design so it can sit in the member
// initialiser; for example, actionButtons 2 with three captions in actions throws. Keeping
// valuePairs at most 8 and actionButtons at most 3 also keeps the at() calls in createValuePairs
// and createActionButtons in range.
const TopicWindow::Design& checked(const TopicWindow::Design& design) {
    if (design.valuePairs < 0 || design.valuePairs > MaxValuePairs || design.actionButtons < 0 ||
        design.actionButtons > int(design.actionLefts.size()) ||
        design.actions.size() > design.actionButtons) {
        throw std::logic_error("more controls than a topic window has room for in " +
                               design.name.toStdString());
    }
    for (const TopicWindow::PageDesign& page : design.pages) {
        if (int(page.values.size()) > design.valuePairs) {
            throw std::logic_error("a page of " + design.name.toStdString() +
                                   " offers more values than the window has pairs");
        }
        if (page.actions && page.actions->size() > design.actionButtons) {
            throw std::logic_error("a page of " + design.name.toStdString() +
                                   " shows more actions than the window has buttons");
        }
    }
    return design;
}

// The kinds whose keys enter whole numbers only.
bool IsWholeNumberKind(const QString& kind) {
    return kind == InputKindName::Integer || kind == InputKindName::PositiveInteger;
}

} // namespace

TopicWindow::TopicWindow(Design design)
    : Form(design.name, design.title), design_(checked(design)), slot_(slotOf(design_)) {
    setSize(Width, Height);
}

int TopicWindow::page() const {
    // A slot whose entry is not a page always gives page 0; a stored page beyond the table is
    // returned as it is, and currentPage then turns it into null.
    return design_.slotHoldsPage ? TopicPage[slot_] : 0;
}

const TopicWindow::PageDesign* TopicWindow::currentPage() const {
    const int current = page();
    // With no row, Proc_1 uses the default toolbar mask and offers no values, and results sets no
    // caption and draws nothing.
    return current >= 0 && current < int(design_.pages.size()) ? &design_.pages[current] : nullptr;
}

const QStringList& TopicWindow::actionsShown() const {
    const PageDesign* current = currentPage();
    // A page's own list wins even when it is empty, which hides every button; only a page with no
    // list falls back to the window's actions.
    return current && current->actions ? *current->actions : design_.actions;
}

bool TopicWindow::Proc_1() {
    show();
    // CurrentForm is set before setDefaults and the page set-up, so whatever they write goes to
    // this window.
    CurrentForm = this;
    RESUME_NEXT(setDefaults());
    CurrentPicture = Picture1();
    const PageDesign* current = currentPage();
    if (design_.actionButtons > 0) {
        const QStringList& actions = actionsShown();
        // One flag per button: with two captions the first two buttons show and the third hides,
        // and the loop captions only the shown ones.
        RESUME_NEXT(ShowTriggers(actions.size() > 0 ? True : False,
                                 actions.size() > 1 ? True : False,
                                 actions.size() > 2 ? True : False));
        for (int index = 0; index < actions.size(); ++index) {
            if (QPushButton* trigger = Trigger(index)) {
                trigger->setText(actions[index]);
            }
        }
    }
    SetToolbarFlags(current ? current->toolbar : MaskPrint | MaskCopy | MaskNotes);
    LastValueIndex = -1; // each value the page offers raises it: a page without values shows none
    if (current) {
        setUpPage(*current);
    }
    if (QFrame* panel = Panel3D1()) {
        panel->setVisible(!(current && current->hidesPanel));
    }
    RESUME_NEXT(SaveToolbarMask(slot_));
    // Form_Activate applies this same ToolbarMask entry again each time the window is activated.
    RESUME_NEXT(ApplyToolbarMask(ToolbarMask[slot_]));
    if (design_.valuePairs > 0) {
        ShowValueButtons(design_.valuePairs);
    }
    results();
    if (design_.setUpEndsWorking) {
        CalcInTopic = False;
    }
    return true;
}

void TopicWindow::showPage(int page) {
    show();
    // The page is stored before Proc_1 so page() and currentPage() read the new one; for a window
    // whose slot does not hold a page, page() still returns 0.
    TopicPage[slot_] = page;
    CurrentForm = this;
    bringToFront();
    Proc_1();
}

// The page's defaults run after the window's setDefaults in Proc_1, then each value is offered at
// its list position.
void TopicWindow::setUpPage(const PageDesign& page) {
    if (page.defaults) {
        RESUME_NEXT(page.defaults());
    }
    for (int index = 0; index < int(page.values.size()); ++index) {
        RESUME_NEXT(offerValue(index, page.values[index].name, page.values[index].text()));
    }
}

bool TopicWindow::results() {
    if (!isLoaded()) {
        return false; // an unloaded window has nothing to draw on
    }
    if (widenedWorking_) {
        // The widening left by the last drawing is undone first; std::exchange clears the record,
        // so each widening is narrowed only once.
        NarrowWorking(*calcbox_, *std::exchange(widenedWorking_, std::nullopt));
    }
    // The count rises before the drawer runs, so even a drawing that fails counts as a redraw for
    // runPageAction.
    ++drawings_;
    if (design_.drawsWorking) {
        CurrentPicture = calcbox_;
        calcbox_->cls();
    }
    // When drawsWorking is set, Calcbox is cleared first, but the drawer always starts on the
    // picture.
    CurrentPicture = picture_;
    picture_->cls();
    DrawOffsetX = 0;
    DrawStretchY = design_.stretch;
    IgnoreValueChange = False;
    {
        // The drawer may switch surface, offset and stretch; they come back, with the current
        // window and the flag that keeps caption writes from being taken for typed values, however
        // the drawing ends. A by-design failure that escapes the drawer ends the drawing only; a
        // fault goes on to the caller.
        const Hourglass hourglass;
        const AfterDrawing after(*this);
        const DrawingContextScope context;
        if (const PageDesign* current = currentPage()) {
            // With TopicTitle "FRACTIONS" and the page title "Square Roots." the caption reads
            // "FRACTIONS:   Square Roots."; with titleAlone it is just "Square Roots.".
            setCaption(current->titleAlone ? current->title
                                           : TopicTitle() + ":   " + current->title);
            DrawOffsetX = current->offsetX;
            // A page without its own stretch draws at the window's stretch, 1.28 unless the design
            // changes it.
            DrawStretchY = current->stretch.value_or(design_.stretch);
            if (current->draw) {
                SkipFailure(current->draw);
            }
        }
    }
    if (design_.working == WorkingShown::InCalculationsWindow) {
        // Working laid out past the surface's right edge widens it: none of it is cut off.
        widenedWorking_ = WidenToHoldWorking(*calcbox_);
    }
    if (design_.drawingEndsWorking) {
        CalcInTopic = False;
    }
    // Runs after the caption is set so the panel copies the new caption.
    updateCaptionPanel();
    return true;
}

bool TopicWindow::TheoryButton() {
    CurrentForm = this;
    Theory::instance().setCaption(caption());
    // NotesText is counted from 1 while notes is counted from 0: notes[0] fills NotesText[1]. The
    // clearing comes first, so a page outside the table leaves all four paragraphs empty.
    for (int paragraph = 1; paragraph <= 4; ++paragraph) {
        NotesText[paragraph].clear();
    }
    if (const PageDesign* current = currentPage()) {
        for (int paragraph = 1; paragraph <= 4; ++paragraph) {
            NotesText[paragraph] = current->notes[paragraph - 1];
        }
    }
    return true;
}

void TopicWindow::Form_Load() {
    RESUME_NEXT(prepareOnLoad());
    // Set before Proc_1 so that the label captions written during set-up do not run
    // InputLabel_Change.
    IgnoreValueChange = True;
    RESUME_NEXT(Proc_1());
}

void TopicWindow::Form_Activate() {
    OutputStyle = 0;
    CurrentForm = this;
    RESUME_NEXT(ApplyToolbarMask(ToolbarMask[slot_]));
}

void TopicWindow::Form_Resize() {
    CurrentForm = this;
    // The layout is done before the redraw so the page draws at the new size.
    RESUME_NEXT(LayoutTopicWindow());
    RESUME_NEXT(results());
}

bool TopicWindow::Form_QueryUnload() {
    RESUME_NEXT(HideToolbar());
    return true;
}

void TopicWindow::Picture1_Click() {
    HideForm("Theory");
    HideForm("CalcForm");
}

void TopicWindow::SelectButton_Click(int index) {
    CurrentPicture = picture_;
    // An index the page does not offer asks with the ValueHeading kind.
    QString kind = ValueHeading;
    if (const PageDesign* current = currentPage();
        current && index >= 0 && index < int(current->values.size())) {
        kind = current->values[index].kind;
    }
    AskForValue(*this, InputLabel(index), kind, index);
}

void TopicWindow::InputLabel_Change(int index) {
    // Captions written while the flag is set, by offerValue or during set-up, are never treated as
    // typed values.
    if (IgnoreValueChange != 0) {
        return;
    }
    if (const PageDesign* current = currentPage();
        current && index >= 0 && index < int(current->values.size())) {
        const PageValue& value = current->values[index];
        // Only the leading number of the dialog's text is used. For an Integer kind held as a
        // 16-bit member, a typed 2.5 is stored as 2 (half to even) and the label is rewritten to
        // show 2.
        const double typed = LeadingNumber(InputValueText());
        const bool stored = RESUME_NEXT(value.store(typed));
        // The label shows the value the page keeps: the old one when the store failed, and a
        // fraction pasted into a whole-number kind kept whole, not the text the dialog showed.
        if (!stored || (IsWholeNumberKind(value.kind) && typed != std::trunc(typed))) {
            offerValue(index, value.name, value.text());
        }
    }
    // The page redraws after every typed value, even for an index it does not offer.
    results();
}

void TopicWindow::Trigger_Click(int index) {
    // The page is read when the button is clicked, so the action runs for the page shown at that
    // moment.
    runPageAction([this, index] { triggerClicked(page(), index); });
}

void TopicWindow::runPageAction(const std::function<void()>& action) {
    // If the count moves from 7 to 8, the action redrew the page and the calculations window
    // closes.
    const std::uint64_t drawingsBefore = drawings_;
    RESUME_NEXT(action());
    if (drawings_ != drawingsBefore) {
        HideForm("CalcForm");
    }
}

void TopicWindow::triggerClicked(int, int) {
    showToolWindow("EquationEditor");
}

void TopicWindow::showToolWindow(const QString& name) {
    if (Form* tool = FindForm(name)) {
        tool->show();
        tool->bringToFront();
    }
}

QPushButton* TopicWindow::SelectButton(int index) const {
    return loadedControl(at(selectButtons_, index));
}

ValueLabel* TopicWindow::InputLabel(int index) const {
    return loadedControl(at(inputLabels_, index));
}

QPushButton* TopicWindow::Trigger(int index) const {
    return loadedControl(at(triggers_, index));
}

TopicWindow::PageValue TopicWindow::memberValue(const QString& name, const QString& kind,
                                                float& value, ValueFormat format) {
    // The lambdas hold a reference to the member, so the member has to outlive the PageValue;
    // format is a plain function pointer held by value.
    return {name, kind, [&value, format] { return format(value); },
            [&value](double typed) { value = ToSingle(typed); }};
}

TopicWindow::PageValue TopicWindow::memberValue(const QString& name, const QString& kind,
                                                float& value, ValueFormat format,
                                                std::function<void(float&)> check) {
    return {name, kind, [&value, format] { return format(value); },
            [&value, check](double typed) {
                value = ToSingle(typed);
                check(value);
            }};
}

TopicWindow::PageValue TopicWindow::shownMemberValue(const QString& name, const QString& kind,
                                                     float& value, ValueFormat format,
                                                     std::function<void(float&)> check) {
    // A null check is skipped; the stored value, after any check has clamped it, is shown in the
    // page's own format.
    return memberValue(name, kind, value, format, [format, check](float& held) {
        if (check) {
            check(held);
        }
        ShowStoredValue(format(held));
    });
}

TopicWindow::PageValue TopicWindow::memberValue(const QString& name, const QString& kind,
                                                std::int16_t& value, ValueFormat format) {
    return {name, kind, [&value, format] { return format(value); },
            [&value](double typed) { value = WholeWithin(typed); }};
}

void TopicWindow::offerValue(int index, const QString& name, const QString& valueText) {
    if (QPushButton* button = SelectButton(index)) {
        button->setText(name);
    }
    SetCaptionQuietly(InputLabel(index), valueText);
    // LastValueIndex only ever grows here; Proc_1 resets it to -1 before each set-up.
    LastValueIndex = std::max<std::int16_t>(LastValueIndex, index);
}

void TopicWindow::setWorkingHeight(int pixels) {
    // Does nothing while the window is not loaded.
    if (PictureBox* working = Calcbox()) {
        working->resize(working->width(), pixels);
    }
}

void TopicWindow::beginWorking() {
    CurrentPicture = Calcbox();
    DrawOffsetX = 0;
    // Runs after the offset is reset and before the stretch is set to 1.
    RESUME_NEXT(SizeCalcbox());
    DrawStretchY = 1.0f;
}

void TopicWindow::createWidgets(QWidget& client) {
    // Bold Arial is the client's font; the buttons and labels are each given non-bold Arial.
    client.setFont(arial(true));

    picture_ = new PictureBox(&client);
    picture_->setGeometry(pixels(Picture));
    // The filter sends the picture's mouse presses and releases to eventFilter.
    picture_->installEventFilter(this);

    calcbox_ = new PictureBox(&client);
    // A new Calcbox starts at its designed size, so an old widening record would wrongly narrow
    // it.
    widenedWorking_.reset();
    QRect calcbox = TopicWindowGeometry::Calcbox;
    if (design_.working != WorkingShown::InCalculationsWindow) {
        // When the working is not shown in the calculations window, Calcbox shrinks to a 15-twip
        // strip.
        calcbox.setHeight(CalcboxStripHeight);
    }
    calcbox_->setGeometry(pixels(calcbox));
    calcbox_->setBackColor(CalcboxColour);
    calcbox_->hide();

    panel_ = new QFrame(&client);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setGeometry(pixels(Panel));

    captionPanel_ = new QLabel(&client);
    captionPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    captionPanel_->setAlignment(Qt::AlignCenter);
    captionPanel_->setWordWrap(true);
    captionPanel_->setGeometry(pixels(CaptionPanel));

    // The value pairs come first, then the action buttons, then the window's own controls, all
    // inside the panel.
    createValuePairs(*panel_);
    createActionButtons(*panel_);
    addPanelControls(*panel_);
}

void TopicWindow::createValuePairs(QFrame& panel) {
    selectButtons_.clear();
    inputLabels_.clear();
    const ValuePairLayout& layout = design_.valueLayout;
    for (int index = 0; index < design_.valuePairs; ++index) {
        // With the defaults of 120 and 1440, pair 2 stands at 120 + 2 × 1440 = 3000 twips.
        const int left = layout.left + layout.step * index;
        auto* button = new QPushButton(&panel);
        button->setFont(arial(false));
        const int buttonLeft = layout.buttonLefts.at(std::size_t(index)).value_or(left);
        button->setGeometry(pixels(buttonLeft, SelectButtonTop, layout.buttonWidth, ButtonHeight));
        connect(button, &QPushButton::clicked, this, [this, index] { SelectButton_Click(index); });
        selectButtons_.emplace_back(button);

        auto* label = new ValueLabel(index, &panel);
        label->setCaptionFont(arial(false));
        // Only InputLabel(0) can take firstLabelWidth; every other label uses labelWidth.
        const int labelWidth =
            index == 0 ? layout.firstLabelWidth.value_or(layout.labelWidth) : layout.labelWidth;
        label->setGeometry(pixels(left, InputLabelTop, labelWidth, ButtonHeight));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, InputLabelColour);
        label->setPalette(palette);
        label->hide();
        label->setBuddy(button);
        connect(label, &ValueLabel::captionChanged, this, &TopicWindow::InputLabel_Change);
        inputLabels_.emplace_back(label);
    }
}

void TopicWindow::createActionButtons(QFrame& panel) {
    triggers_.clear();
    for (int index = 0; index < design_.actionButtons; ++index) {
        auto* trigger = new QPushButton(&panel);
        trigger->setFont(arial(false));
        trigger->setGeometry(pixels(design_.actionLefts.at(index), ActionButtonTop,
                                    design_.actionWidth, ButtonHeight));
        connect(trigger, &QPushButton::clicked, this, [this, index] { Trigger_Click(index); });
        triggers_.emplace_back(trigger);
    }
}

void TopicWindow::updateCaptionPanel() {
    // isHidden reads the panel's own hide flag, so the result is right even before the window
    // itself is visible.
    const bool panelShown = !panel_->isHidden();
    if (panelShown) {
        captionPanel_->setText(caption());
    }
    captionPanel_->setVisible(panelShown);
}

bool TopicWindow::eventFilter(QObject* watched, QEvent* event) {
    // The event type comes first: while the picture is being destroyed it still sends events, and
    // comparing it with picture_ then would cast an object that is no longer a PictureBox.
    if (event->type() == QEvent::MouseButtonRelease && watched == picture_ &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        RunEventHandler([this] { Picture1_Click(); });
    }
    if (event->type() == QEvent::MouseButtonPress && watched == picture_) {
        // The press position is in widget pixels; for example, 200 pixels at 2 pixels per unit
        // becomes 100 in the picture's own units.
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        RunEventHandler([this, at] {
            Picture1_MouseDown(
                QPointF(at.x() / picture_->pixelsPerUnitX(), at.y() / picture_->pixelsPerUnitY()));
        });
    }
    // The filter never consumes an event; each one still goes on to Form's filter.
    return Form::eventFilter(watched, event);
}

} // namespace quorinth
