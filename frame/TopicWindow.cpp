#include "frame/TopicWindow.h"

#include "platform/PictureBox.h"
#include "toolkit/FormHost.h"
#include "toolkit/InputForm.h"
#include "toolkit/Numeric.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/TopicState.h"
#include "toolkit/ValueLabel.h"
#include "toolkit/WindowSizing.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace quorinth {

namespace {

// The designed window and controls, in twips.
constexpr int DesignWidth = 10785;
constexpr int DesignHeight = 7545;
constexpr QRect PictureDesign(120, 120, 10575, 6135);
constexpr QRect CalcboxDesign(0, 0, 6255, 5190);
constexpr int CalcboxStripHeight = 15;
constexpr QRect PanelDesign(120, 6360, 10575, 1095);
constexpr QRect CaptionPanelDesign(0, 0, 1215, 1095);
constexpr int ValueLeft = 120;
constexpr int ValueStep = 1440;
constexpr int SelectButtonTop = 120;
constexpr int InputLabelTop = 600;
constexpr int ActionButtonTop = 600;
constexpr int ActionButtonLefts[] = {9000, 7560, 6120};
constexpr int ButtonWidth = 1455;
constexpr int ButtonHeight = 375;

const QColor CalcboxColour(255, 255, 192);
const QColor InputLabelColour(128, 255, 255);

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

template <typename Control>
const QPointer<Control>& at(const std::vector<QPointer<Control>>& controls, int index) {
    static const QPointer<Control> none;
    return index >= 0 && index < int(controls.size()) ? controls[index] : none;
}

// Mouse pointer back to the default however the drawing ends.
struct Hourglass {
    Hourglass() { SetMousePointer(MousePointer::Hourglass); }
    ~Hourglass() { SetMousePointer(MousePointer::Default); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace

TopicWindow::TopicWindow(Design design)
    : Form(design.name, design.title), design_(std::move(design)) {
    setSize(DesignWidth, DesignHeight);
}

int TopicWindow::page() const {
    return TopicPage[design_.slot];
}

bool TopicWindow::Proc_1() {
    show();
    CurrentForm = this;
    SkipFailure([this] { setDefaults(); });
    CurrentPicture = Picture1();
    ToolbarNotes = ToolbarPrint = ToolbarCopy = True;
    ToolbarCalc = ToolbarGraph = False;
    SkipFailure([this] { setUpPage(page()); });
    SkipFailure([this] { SaveToolbarMask(design_.slot); });
    SkipFailure([this] { ApplyToolbarMask(ToolbarMask[design_.slot]); });
    if (design_.valuePairs > 0) {
        ShowValueButtons(design_.valuePairs);
    }
    results();
    return true;
}

bool TopicWindow::results() {
    if (!isLoaded()) {
        return false; // an unloaded window has nothing to draw on
    }
    if (design_.drawsWorking) {
        CurrentPicture = calcbox_;
        calcbox_->cls();
    }
    CurrentPicture = picture_;
    picture_->cls();
    DrawOffsetX = 0;
    DrawStretchY = design_.stretch;
    IgnoreValueChange = False;
    {
        Hourglass hourglass;
        // A failure that escapes the drawer ends the drawing only: the shared state below is
        // restored whatever happened, so no later caption write is taken for a typed value.
        SkipFailure([this] { drawPage(page()); });
        DrawOffsetX = 0;
        DrawStretchY = design_.stretch;
        CurrentForm = this;
        CurrentPicture = picture_;
    }
    updateCaptionPanel();
    IgnoreValueChange = True;
    return true;
}

bool TopicWindow::TheoryButton() {
    CurrentForm = this;
    Theory::instance().setCaption(caption());
    for (int paragraph = 1; paragraph <= 4; ++paragraph) {
        NotesText[paragraph].clear();
    }
    SkipFailure([this] { writeNotes(page()); });
    return true;
}

void TopicWindow::Form_Load() {
    SkipFailure([this] { prepareOnLoad(); });
    IgnoreValueChange = True;
    SkipFailure([this] { Proc_1(); });
}

void TopicWindow::Form_Activate() {
    OutputStyle = 0;
    CurrentForm = this;
    SkipFailure([this] { ApplyToolbarMask(ToolbarMask[design_.slot]); });
}

void TopicWindow::Form_Resize() {
    CurrentForm = this;
    SkipFailure([] { LayoutTopicWindow(); });
    SkipFailure([this] { results(); });
}

bool TopicWindow::Form_QueryUnload() {
    SkipFailure([] { HideToolbar(); });
    return true;
}

void TopicWindow::Picture1_Click() {
    HideForm("Theory");
    HideForm("CalcForm");
}

void TopicWindow::SelectButton_Click(int index) {
    CurrentForm = this;
    CurrentPicture = picture_;
    IgnoreValueChange = True;
    CurrentValueLabel = InputLabel(index);
    HideForm("CalcForm");
    if (Form* notes = FindForm("Theory"); notes && notes->isVisible()) {
        notes->bringToFront();
    }
    SkipFailure([&] {
        if (const QString kind = inputKind(page(), index); !kind.isEmpty()) {
            ValueHeading = kind;
        }
    });
    SkipFailure([&] { OpenValueDialog(ValueHeading, index); });
    IgnoreValueChange = False;
}

void TopicWindow::InputLabel_Change(int index) {
    if (IgnoreValueChange != 0) {
        return;
    }
    SkipFailure([&] { storeValue(page(), index, LeadingNumber(InputValueText())); });
    SkipFailure([this] { results(); });
}

void TopicWindow::Trigger_Click(int index) {
    SkipFailure([&] { triggerClicked(page(), index); });
}

void TopicWindow::triggerClicked(int, int) {
    if (Form* editor = FindForm("EquationEditor")) {
        editor->show();
        editor->bringToFront();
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

void TopicWindow::offerValue(int index, const QString& name, const QString& valueText) {
    if (QPushButton* button = SelectButton(index)) {
        button->setText(name);
    }
    if (ValueLabel* label = InputLabel(index)) {
        const std::int16_t ignoring = std::exchange(IgnoreValueChange, True);
        label->setCaption(valueText);
        IgnoreValueChange = ignoring;
    }
    LastValueIndex = std::max<std::int16_t>(LastValueIndex, index);
}

void TopicWindow::captionTrigger(int index, const QString& caption) {
    if (QPushButton* trigger = Trigger(index)) {
        trigger->setText(caption);
    }
}

void TopicWindow::setPageTitle(const QString& pageTitle) {
    setCaption(TopicTitle() + ":   " + pageTitle);
}

void TopicWindow::createWidgets(QWidget& client) {
    client.setFont(arial(true));

    picture_ = new PictureBox(&client);
    picture_->setGeometry(pixels(PictureDesign));
    picture_->installEventFilter(this);

    calcbox_ = new PictureBox(&client);
    QRect calcbox = CalcboxDesign;
    if (design_.workingInPicture) {
        calcbox.setHeight(CalcboxStripHeight);
    }
    calcbox_->setGeometry(pixels(calcbox));
    calcbox_->setBackColor(CalcboxColour);
    calcbox_->hide();

    panel_ = new QFrame(&client);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setGeometry(pixels(PanelDesign));

    captionPanel_ = new QLabel(&client);
    captionPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    captionPanel_->setAlignment(Qt::AlignCenter);
    captionPanel_->setWordWrap(true);
    captionPanel_->setGeometry(pixels(CaptionPanelDesign));

    createValuePairs(*panel_);
    createActionButtons(*panel_);
}

void TopicWindow::createValuePairs(QFrame& panel) {
    selectButtons_.clear();
    inputLabels_.clear();
    for (int index = 0; index < design_.valuePairs; ++index) {
        const int left = ValueLeft + ValueStep * index;
        auto* button = new QPushButton(&panel);
        button->setFont(arial(false));
        button->setGeometry(pixels(left, SelectButtonTop, ButtonWidth, ButtonHeight));
        connect(button, &QPushButton::clicked, this, [this, index] { SelectButton_Click(index); });
        selectButtons_.emplace_back(button);

        auto* label = new ValueLabel(index, &panel);
        label->setFont(arial(false));
        label->setGeometry(pixels(left, InputLabelTop, ButtonWidth, ButtonHeight));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, InputLabelColour);
        label->setPalette(palette);
        label->hide();
        connect(label, &ValueLabel::captionChanged, this, &TopicWindow::InputLabel_Change);
        inputLabels_.emplace_back(label);
    }
}

void TopicWindow::createActionButtons(QFrame& panel) {
    triggers_.clear();
    for (int index = 0; index < design_.actionButtons; ++index) {
        auto* trigger = new QPushButton(&panel);
        trigger->setFont(arial(false));
        trigger->setGeometry(
            pixels(ActionButtonLefts[index], ActionButtonTop, ButtonWidth, ButtonHeight));
        connect(trigger, &QPushButton::clicked, this, [this, index] { Trigger_Click(index); });
        triggers_.emplace_back(trigger);
    }
}

void TopicWindow::updateCaptionPanel() {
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
    return Form::eventFilter(watched, event);
}

} // namespace quorinth
