#pragma once

// The value dialog "Parameters.": a floating tool window where the user enters a new value for a
// page. The opener names an input kind (see InputKinds.h), which sets up the keypad, the keys the
// entry box admits, the unit buttons and the preview. OK or Enter writes the previewed value into
// CurrentValueLabel while the dialog is still open, so the label's change handler can read the
// entry box; Cancel, Escape or another window of the program becoming active close it unconfirmed.

#include "toolkit/Form.h"
#include "toolkit/InputKinds.h"

#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <optional>

class QKeyEvent;

namespace quorinth {

class InputForm : public Form {
    Q_OBJECT

public:
    InputForm();

    // Loads the dialog afresh and shows it for the kind, the frame captioned frameCaption, with an
    // empty entry that has the focus. Returns at once; the dialog stays open.
    void open(const QString& kind, const QString& frameCaption);

    // The controls; null while the dialog is closed. Keys are 0 to 38, unit buttons 1 to 3.
    QGroupBox* Input_Value_Box() const { return box_; }
    QLabel* Heading() const { return heading_; }
    QLabel* Message() const { return message_; }
    QPushButton* Digits(int key) const;
    QLineEdit* InputValue() const { return inputValue_; }
    QLabel* OutputValue() const { return outputValue_; }
    QPushButton* MultOption(int n) const;
    QPushButton* Cancel() const { return cancel_; }
    QPushButton* OK() const { return ok_; }

    void Form_Load() override;

protected:
    void createWidgets(QWidget& client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createKeypad(QWidget& box);
    void createEntryAndPreview(QWidget& box);
    void createButtons(QWidget& box);
    void setKind(const QString& kind);
    void enableKeypadForKind();
    void EnableUnitButtons(bool enable);

    void keypadClicked(int key);
    void toggleSign();
    bool typedKey(const QKeyEvent& event);
    void entryEdited();
    void showPreview();
    void unitClicked(int n);

    void CommitValue();
    bool rejectMalformedEntry();
    void refuse(const QString& reason);
    void takeFocusBack();
    void correctEntry();
    void cancel();
    void windowDeactivated();
    void close();

    const InputKind* kind_ = nullptr;
    QString formattedValue_;
    std::optional<double> baseValue_;   // the entry as a number after the last key
    std::optional<double> actualValue_; // the value the unit buttons last produced
    bool closing_ = false;
    QDeadlineTimer focusReturnsUntil_; // expired unless a refusal message has just closed
    int opening_ = 0; // counts openings, so a late close cannot hit a newer opening

    QPointer<QGroupBox> box_;
    QPointer<QLabel> heading_;
    QPointer<QLabel> message_;
    std::array<QPointer<QPushButton>, KeypadKeyCount> digits_{};
    QPointer<QLineEdit> inputValue_;
    QPointer<QLabel> outputValue_;
    std::array<QPointer<QPushButton>, 3> multOptions_{};
    QPointer<QPushButton> cancel_;
    QPointer<QPushButton> ok_;
};

// The one value dialog of the program (registered as "InputForm").
InputForm& TheInputForm();

// Opens the value dialog for CurrentForm's SelectButton(index), asking for the given kind. The
// opener sets IgnoreValueChange to -1 and CurrentValueLabel before, and IgnoreValueChange to 0
// after the call.
void OpenValueDialog(const QString& kind, int index);

// What every window's value button does, once: the window becomes CurrentForm and label the
// CurrentValueLabel, the calculations window hides (and the plot window too, where hidesPlot),
// a shown notes window comes to the front, ValueHeading becomes kind and the dialog opens for the
// window's SelectButton(index). Writes to the label while it is open start no value change; a
// dialog that fails by design is skipped.
void AskForValue(Form& window, ValueLabel* label, const QString& kind, int index,
                 bool hidesPlot = false);

// What the entry box holds while the dialog is open (empty when it is closed): the value in the
// kind's base unit. A page reads the number it begins with, LeadingNumber(InputValueText()).
QString InputValueText();

// The kind the open dialog asks for (its Heading), empty when the dialog is closed.
QString InputKindInDialog();

} // namespace quorinth
