#include "toolkit/InputForm.h"

#include "platform/MessageBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/FormHost.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

namespace quorinth {

namespace {

constexpr int MaxTypedCharacters = 15;
constexpr double MicrofaradsToFarads = 1e-6;
// How long after a refusal message the dialog takes the activation back from whichever window the
// window manager gave it to as the message box closed.
constexpr int FocusReturnGraceMs = 1000;

// The dialog's outer size and its place on the screen, in twips.
constexpr int DialogWidth = 5730;
constexpr int DialogHeight = 3495;
constexpr int DialogLeft = 8490;
constexpr int DialogTop = 4380;

void Place(QWidget& widget, int left, int top, int width, int height) {
    widget.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                       TwipsToPixels(height));
}

QFont ArialFont(double points, bool bold = false) {
    QFont font("Arial");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Keypad keys stand in three rows; "Delete" is wider and stands apart in the middle row.
QRect KeyPlace(int key) {
    constexpr int KeySize = 255;
    constexpr int Pitch = 360;
    if (key < KeypadLetterA) {
        return {120 + Pitch * key, 720, KeySize, KeySize};
    }
    if (key < KeypadDelete) {
        return {120 + Pitch * (key - KeypadLetterA), 1080, KeySize, KeySize};
    }
    if (key == KeypadDelete) {
        return {3000, 1080, 615, KeySize};
    }
    if (key < 24) {
        return {3720 + Pitch * (key - KeypadLetterG), 1080, KeySize, KeySize};
    }
    return {120 + Pitch * (key - 24), 1440, KeySize, KeySize};
}

QLabel* NewLabel(QWidget& parent, const QString& text, const QRect& twips) {
    auto* label = new QLabel(text, &parent);
    Place(*label, twips.x(), twips.y(), twips.width(), twips.height());
    return label;
}

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// Assistive technology sees the value dialog's window (the dialog's controls, or the frame the
// host puts them in) as a dialog, not as a plain panel.
QAccessibleInterface* DialogAccessibility(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->isWindow()) {
        return nullptr;
    }
    const QString name = QStringLiteral("InputForm");
    if (widget->objectName() == name ||
        widget->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    return nullptr;
}

// The window of the form whose value label the open dialog writes: the dialog belongs to it, and
// its hiding or unloading closes the dialog as if cancelled. One dialog exists, so one owner.
QPointer<QWidget> OwnerWindow;

// The window of the form that holds the label (the label's nearest ancestor that is a form's
// window), or null for a label that no form holds.
QWidget* OwnerWindowOf(QWidget* label) {
    for (QWidget* widget = label; widget; widget = widget->parentWidget()) {
        if (FindFormOfWindow(widget)) {
            return widget;
        }
    }
    return nullptr;
}

// The dialog watches the window of the label it is opened for (CurrentValueLabel), no other.
void WatchOwner(QObject& dialog) {
    if (OwnerWindow) {
        OwnerWindow->removeEventFilter(&dialog);
    }
    OwnerWindow = OwnerWindowOf(CurrentValueLabel);
    if (OwnerWindow) {
        OwnerWindow->installEventFilter(&dialog);
    }
}

// Whether the number the entry begins with fits the single a page holds its value in (for the
// microfarad kind, once in farads). Entries of hexadecimal digits or free text are no such
// number: "1E99" is a hexadecimal text.
bool FitsSingle(const InputKind& kind, const QString& entry) {
    if (kind.syntax == EntrySyntax::Hexadecimal || kind.syntax == EntrySyntax::HexDigits ||
        kind.syntax == EntrySyntax::AnyText) {
        return true;
    }
    const double value = LeadingNumber(entry) * (kind.entryInMicrofarads ? MicrofaradsToFarads : 1);
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

} // namespace

InputForm::InputForm() : Form("InputForm", "Parameters.", FormKind::FloatingTool) {
    QAccessible::installFactory(DialogAccessibility);
    setSize(DialogWidth, DialogHeight);
    move(DialogLeft, DialogTop);
}

QPushButton* InputForm::Digits(int key) const {
    return key >= 0 && key < KeypadKeyCount ? digits_[key].data() : nullptr;
}

QPushButton* InputForm::MultOption(int n) const {
    return n >= 1 && n <= 3 ? multOptions_[n - 1].data() : nullptr;
}

void InputForm::createWidgets(QWidget& client) {
    client.setFixedSize(TwipsToPixels(DialogWidth), TwipsToPixels(DialogHeight));
    client.setFont(ArialFont(8.25));
    box_ = new QGroupBox(&client);
    Place(*box_, 120, 0, 5535, 3375);

    heading_ = NewLabel(*box_, {}, {2880, 360, 1935, 255});
    heading_->setAlignment(Qt::AlignCenter);
    heading_->setFrameShape(QFrame::Box);
    heading_->setStyleSheet("color: yellow; background-color: blue;");
    message_ = NewLabel(*box_, {}, {480, 240, 2295, 375});

    createKeypad(*box_);
    createEntryAndPreview(*box_);
    createButtons(*box_);
}

void InputForm::createKeypad(QWidget& box) {
    for (int key = 0; key < KeypadKeyCount; ++key) {
        auto* button = new QPushButton(KeypadCaption(key), &box);
        const QRect place = KeyPlace(key);
        Place(*button, place.x(), place.y(), place.width(), place.height());
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, key] { keypadClicked(key); });
        digits_[key] = button;
    }
}

void InputForm::createEntryAndPreview(QWidget& box) {
    QLabel* entryCaption = NewLabel(box, "Actual Value", {360, 1800, 735, 375});
    entryCaption->setWordWrap(true);
    inputValue_ = new QLineEdit(&box);
    inputValue_->setAccessibleName(entryCaption->text());
    entryCaption->setBuddy(inputValue_);
    Place(*inputValue_, 1200, 1800, 1935, 375);
    inputValue_->setFont(ArialFont(9, true));
    inputValue_->setStyleSheet("color: black; background-color: white;");
    inputValue_->installEventFilter(this);
    connect(inputValue_, &QLineEdit::textEdited, this, [this] { entryEdited(); });

    NewLabel(box, "Formatted Value", {360, 2280, 735, 375})->setWordWrap(true);
    outputValue_ = NewLabel(box, {}, {1200, 2280, 1935, 375});
    outputValue_->setAccessibleDescription("Formatted Value");
    outputValue_->setFont(ArialFont(9, true));
    outputValue_->setFrameShape(QFrame::Box);
    outputValue_->setStyleSheet("color: white; background-color: red;");
}

void InputForm::createButtons(QWidget& box) {
    for (int n = 1; n <= 3; ++n) {
        auto* button = new QPushButton(&box);
        Place(*button, 3240, 1800 + 480 * (n - 1), 2175, 375);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, n] { unitClicked(n); });
        multOptions_[n - 1] = button;
    }
    cancel_ = new QPushButton("Cancel", &box);
    Place(*cancel_, 240, 2760, 855, 375);
    cancel_->setFont(ArialFont(9));
    connect(cancel_, &QPushButton::clicked, this, [this] { cancel(); });
    ok_ = new QPushButton("OK", &box);
    Place(*ok_, 1200, 2760, 1935, 375);
    ok_->setFont(ArialFont(9));
    connect(ok_, &QPushButton::clicked, this, [this] { CommitValue(); });
}

void InputForm::Form_Load() {
    kind_ = &FindInputKind({});
    formattedValue_.clear();
    baseValue_.reset();
    actualValue_.reset();
    closing_ = false;
    focusReturnsUntil_ = QDeadlineTimer();
    EnableUnitButtons(false);
}

void InputForm::open(const QString& kind, const QString& frameCaption) {
    unload();
    ++opening_;
    WatchOwner(*this);
    show();
    box_->setTitle(frameCaption);
    outputValue_->clear();
    setKind(kind);
    inputValue_->clear();
    enableKeypadForKind();
    inputValue_->setFocus();
}

// Writing the heading sets up the unit buttons and the hint for the kind.
void InputForm::setKind(const QString& kind) {
    heading_->setText(kind);
    kind_ = &FindInputKind(kind);
    for (int n = 1; n <= 3; ++n) {
        const UnitButton& unit = kind_->units[n - 1];
        MultOption(n)->setText(unit.caption);
        MultOption(n)->setVisible(unit.isShown());
    }
    message_->setText(kind_->hint);
}

void InputForm::enableKeypadForKind() {
    for (int key = 0; key < KeypadKeyCount; ++key) {
        digits_[key]->setEnabled(kind_->keypad.test(key));
    }
    digits_[KeypadDelete]->setEnabled(!inputValue_->text().isEmpty());
}

void InputForm::EnableUnitButtons(bool enable) {
    for (const auto& button : multOptions_) {
        button->setEnabled(enable);
    }
    if (enable) {
        inputValue_->setFocus();
    }
}

void InputForm::keypadClicked(int key) {
    if (key != KeypadDelete) {
        EnableUnitButtons(true);
    }
    QString entry = inputValue_->text();
    if (key == KeypadDelete) {
        entry.chop(1);
    } else if (key == KeypadMinus && kind_->syntax != EntrySyntax::Exponent) {
        toggleSign();
        return;
    } else {
        entry += KeypadCaption(key);
    }
    inputValue_->setText(entry);
    entryEdited();
}

// The sign key negates the number the entry begins with; a result that is not negative is
// written with a blank in front.
void InputForm::toggleSign() {
    const double negated = -LeadingNumber(inputValue_->text());
    const QString text = EntryNumberText(negated);
    inputValue_->setText(negated < 0 ? text : " " + text);
    entryEdited();
}

// A typed key: Enter confirms, Escape cancels, and a character reaches the entry box only when
// the kind admits it (letters possibly as capitals). Returns true when the key is consumed.
bool InputForm::typedKey(const QKeyEvent& event) {
    if (IsEnter(event)) {
        CommitValue();
        return true;
    }
    if (event.key() == Qt::Key_Escape) {
        cancel();
        return true;
    }
    const bool backspace = event.key() == Qt::Key_Backspace;
    if (event.text().isEmpty() && !backspace) {
        return false; // arrows, Delete and the like act on the entry box alone
    }
    EnableUnitButtons(true);
    if (backspace || !event.text().front().isPrint()) {
        return false; // backspace, and editing commands such as copy and paste
    }
    const std::optional<QChar> admitted = AdmitTypedCharacter(*kind_, event.text().front());
    const bool full =
        inputValue_->text().size() >= MaxTypedCharacters && !inputValue_->hasSelectedText();
    if (admitted && !full) {
        inputValue_->insert(QString(*admitted));
        entryEdited();
    }
    return true;
}

// After every key the preview and the unit buttons' base follow what the entry box holds.
void InputForm::entryEdited() {
    const QString entry = inputValue_->text();
    baseValue_ = ReadWholeNumber(entry);
    if (baseValue_) {
        baseValue_ = LimitToKind(*kind_, *baseValue_);
    }
    actualValue_ = baseValue_;
    digits_[KeypadDelete]->setEnabled(!entry.isEmpty());
    if (entry.isEmpty()) {
        formattedValue_.clear();
        outputValue_->clear();
        return;
    }
    showPreview();
}

void InputForm::showPreview() {
    if (const std::optional<QString> preview = PreviewEntry(*kind_, inputValue_->text())) {
        formattedValue_ = *preview;
        outputValue_->setText(formattedValue_);
    }
}

// Button 1 restores the value of the last key; buttons 2 and 3 scale it (the compounding kind
// scales the last result instead).
void InputForm::unitClicked(int n) {
    if (!baseValue_) {
        return;
    }
    double value = *baseValue_;
    if (n != 1) {
        const double start = kind_->unitsCompound ? *actualValue_ : *baseValue_;
        value = start * kind_->units[n - 1].factor;
    }
    const QString entry = EntryNumberText(value);
    if (entry.size() > MaxTypedCharacters) {
        refuse("The unit makes the value longer than the " + QString::number(MaxTypedCharacters) +
               " characters the entry holds, so it would no longer be exact.");
        return;
    }
    actualValue_ = value;
    inputValue_->setText(entry);
    showPreview();
}

// OK or Enter: corrects the entry, then writes the preview into the value label; the label's
// change handler reads the entry box before the dialog closes.
void InputForm::CommitValue() {
    if (inputValue_->text().isEmpty()) {
        SetMousePointer(MousePointer::Default);
        close();
        return;
    }
    if (rejectMalformedEntry()) {
        return;
    }
    SetMousePointer(MousePointer::Hourglass);
    correctEntry();
    if (CurrentValueLabel) {
        RESUME_NEXT(CurrentValueLabel->setCaption(formattedValue_));
    }
    SetMousePointer(MousePointer::Default);
    close();
}

// An entry that is no value of the kind, or a number beyond what the page can hold, is refused
// and the dialog stays open: the label never shows a value the page does not use.
bool InputForm::rejectMalformedEntry() {
    const QString entry = inputValue_->text();
    if (IsWellFormedEntry(*kind_, entry) && FitsSingle(*kind_, entry)) {
        return false;
    }
    refuse("\"" + entry + "\" is not a value that can be used.");
    return true;
}

// Tells the user why the entry stays as it is, then gives the dialog back the focus (a window
// manager may hand it to the frame when the message box closes), so the entry can be corrected.
void InputForm::refuse(const QString& reason) {
    focusReturnsUntil_ = QDeadlineTimer(QDeadlineTimer::Forever);
    ShowMessage(reason + ParagraphBreak + "Please correct it, or press Cancel.", "Input error.");
    focusReturnsUntil_ = QDeadlineTimer(FocusReturnGraceMs);
    takeFocusBack();
}

void InputForm::takeFocusBack() {
    if (!isLoaded() || closing_) {
        return;
    }
    window()->activateWindow();
    inputValue_->setFocus();
}

// The zero and angle corrections, the preview of the corrected entry, and last the conversion of
// microfarads into the farads the page reads.
void InputForm::correctEntry() {
    const double value = LeadingNumber(inputValue_->text());
    if (!kind_->zeroCorrection.isEmpty() && value == 0.0) {
        ShowMessage(ZeroCorrectionMessage(*kind_), "Input changed.");
        inputValue_->setText("1");
    } else if (LimitToKind(*kind_, value) != value) {
        inputValue_->setText(EntryNumberText(LimitToKind(*kind_, value)));
    }
    showPreview();
    if (kind_->entryInMicrofarads) {
        const double farads = LeadingNumber(inputValue_->text()) * MicrofaradsToFarads;
        inputValue_->setText(EntryNumberText(farads));
    }
}

void InputForm::cancel() {
    IgnoreValueChange = True;
    SetMousePointer(MousePointer::Default);
    close();
}

// Another window of the program became active: the dialog closes as if cancelled. A message box
// (modal) and a switch to another program leave it open.
void InputForm::windowDeactivated() {
    QWidget* nowActive = QApplication::activeWindow();
    if (closing_ || !nowActive || QApplication::activeModalWidget()) {
        return;
    }
    if (!focusReturnsUntil_.hasExpired()) {
        // The activation moved on because a refusal message closed, not by the user's choice.
        QMetaObject::invokeMethod(
            this, [this] { takeFocusBack(); }, Qt::QueuedConnection);
        return;
    }
    IgnoreValueChange = True;
    close();
}

// Hides the dialog at once and unloads it once the event that closed it is over, unless it has
// been opened anew meanwhile.
void InputForm::close() {
    closing_ = true;
    hide();
    const int opening = opening_;
    QMetaObject::invokeMethod(
        this,
        [this, opening] {
            if (opening == opening_) {
                unload();
            }
        },
        Qt::QueuedConnection);
}

bool InputForm::eventFilter(QObject* watched, QEvent* event) {
    // The event type comes first: a control being destroyed still sends events, and comparing it
    // with its typed pointer then would cast an object that is no longer of that type.
    if (event->type() == QEvent::KeyPress && isLoaded() && watched == inputValue_) {
        bool consumed = false;
        RESUME_NEXT(consumed = typedKey(static_cast<QKeyEvent&>(*event)));
        return consumed;
    }
    if (event->type() == QEvent::WindowDeactivate && isLoaded() && watched == window()) {
        RESUME_NEXT(windowDeactivated());
    }
    if (event->type() == QEvent::Hide && isLoaded() && !closing_ && watched == OwnerWindow) {
        // The opener's window went away under the open dialog: it closes as if cancelled, and
        // nothing confirmed later reaches a label of the gone window.
        CurrentValueLabel = nullptr;
        cancel();
    }
    return Form::eventFilter(watched, event);
}

InputForm& TheInputForm() {
    static InputForm* dialog = new InputForm; // lives for the whole run, like every form
    return *dialog;
}

void OpenValueDialog(const QString& kind, int index) {
    QString frameCaption;
    if (CurrentForm && CurrentForm->SelectButton(index)) {
        frameCaption = CurrentForm->SelectButton(index)->text();
    }
    TheInputForm().open(kind, frameCaption);
}

void AskForValue(Form& window, ValueLabel* label, const QString& kind, int index, bool hidesPlot) {
    CurrentForm = &window;
    IgnoreValueChange = True;
    CurrentValueLabel = label;
    HideForm("CalcForm");
    if (hidesPlot) {
        HideForm("Plotform");
    }
    if (Form* notes = FindForm("Theory"); notes && notes->isVisible()) {
        notes->bringToFront();
    }
    ValueHeading = kind;
    RESUME_NEXT(OpenValueDialog(ValueHeading, index));
    IgnoreValueChange = False;
}

QString InputValueText() {
    const InputForm& dialog = TheInputForm();
    return dialog.isLoaded() ? dialog.InputValue()->text() : QString();
}

QString InputKindInDialog() {
    const InputForm& dialog = TheInputForm();
    return dialog.isLoaded() ? dialog.Heading()->text() : QString();
}

} // namespace quorinth
