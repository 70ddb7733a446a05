/*
 * Exercises the shared value-entry dialog from TheInputForm end to end, driving it as a user would
 * through keypad clicks, key and input-method events, unit buttons, OK, Cancel, Escape and window
 * activation. Each test opens the dialog from OpenerForm through openFor, which does what a value
 * button does with IgnoreValueChange and CurrentValueLabel around OpenValueDialog. The opener's
 * label handler then records the number the page would read, so a test can check both the label
 * caption and the value taken from the entry. SetUp and TearDown reset the shared state, and
 * TearDown also unloads the dialog and flushes events so no opening leaks into the next test.
 * Message boxes are recorded through MessageCapture, and tests compare their titles and texts.
 */
#include "toolkit/InputForm.h"

#include "platform/MessageBox.h"
#include "platform/core/Numeric.h"
#include "support/MdiHostFrame.h"
#include "toolkit/Formatters.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>
#include <optional>

namespace quorinth {
namespace {

using testing::ElementsAre;

// Used to build the expected microfarad text in capacitance messages.
const QChar Micro(0x00B5);

// A window with one value button and its value label. The label's change handler reads the
// entry box as a page does, unless IgnoreValueChange says the change is no confirmed value.
class OpenerForm : public Form {
public:
    OpenerForm() : Form("OpenerForm", "Opener") {}

    // Only index 0 has a button or a label; every other index yields null.
    QPushButton* SelectButton(int index) const override { return index == 0 ? button_ : nullptr; }
    ValueLabel* InputLabel(int index) const override { return index == 0 ? label_ : nullptr; }

    // Holds one entry for each label change the handler did not skip: the leading number of the
    // entry box at that moment, which is what the page would use.
    std::vector<double> valuesRead;

protected:
    // The label starts as "old" so a test can see that a closing wrote nothing. Because the
    // handler is tied to captionChanged, any caption change runs labelChanged, including the one
    // the dialog makes on OK.
    void createWidgets(QWidget& client) override {
        button_ = new QPushButton("Resistor", &client);
        label_ = new ValueLabel(0, &client);
        label_->setCaption("old");
        connect(label_, &ValueLabel::captionChanged, this, [this] { labelChanged(); });
    }

private:
    // Reads the entry box rather than the label, so a recorded value proves the dialog still held
    // the entry when it wrote the label. A second change is skipped until openFor clears
    // IgnoreValueChange again.
    void labelChanged() {
        if (IgnoreValueChange != 0) {
            return;
        }
        // For example, an entry "-2.5" is recorded as -2.5 even though the label shows "(-2.5)".
        valuesRead.push_back(LeadingNumber(InputValueText()));
        IgnoreValueChange = True; // as the redraw leaves it
    }

    // QPointer turns null once the widget is deleted, so these members never point at a gone
    // widget.
    QPointer<QPushButton> button_;
    QPointer<ValueLabel> label_;
};

class InputFormTest : public testing::Test {
protected:
    // ParagraphBreak is fixed so the expected message texts can spell the break as two newlines,
    // and the opener is shown and made CurrentForm before any opening.
    void SetUp() override {
        ResetSharedState();
        ParagraphBreak = "\n\n";
        opener.show();
        CurrentForm = &opener;
    }

    // processEvents runs queued closings and deletions from the test before the shared state is
    // reset for the next one.
    void TearDown() override {
        dialog.unload();
        QCoreApplication::processEvents();
        ResetSharedState();
    }

    // What a value button does.
    void openFor(const QString& kind) {
        // True while opening so label changes made during setup are not read, then False so the
        // change made by a confirmation is read.
        IgnoreValueChange = True;
        CurrentValueLabel = opener.InputLabel(0);
        OpenValueDialog(kind, 0);
        IgnoreValueChange = False;
    }

    // Sent synchronously to the entry box, so the dialog's key handling runs before the call
    // returns. The key code and text are passed separately, for example Backspace with "\b".
    void pressKey(int key, const QString& text = {}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(dialog.InputValue(), &event);
    }

    // The key code is that of the upper-case letter while the text keeps the typed case, so 'f'
    // arrives as key F with text "f" and the kind's filter decides the case.
    void type(const QString& characters) {
        for (QChar c : characters) {
            pressKey(c.toUpper().unicode(), QString(c));
        }
    }

    // Each caption selects a keypad key, so "4.7" clicks 4, the point and 7, and "-" clicks the
    // sign key.
    void clickKeys(const QString& captions) {
        for (QChar c : captions) {
            dialog.Digits(KeyOf(c))->click();
        }
    }

    // Searches the captions in key order and returns -1 for a caption no key has.
    static int KeyOf(QChar caption) {
        for (int key = 0; key < KeypadKeyCount; ++key) {
            if (KeypadCaption(key) == caption) {
                return key;
            }
        }
        return -1;
    }

    QString entry() const { return dialog.InputValue()->text(); }
    QString preview() const { return dialog.OutputValue()->text(); }
    QString label() const { return opener.InputLabel(0)->caption(); }
    bool isOpen() const { return dialog.isVisible(); }

    // The single dialog instance is shared by all tests, which is why TearDown unloads it.
    InputForm& dialog = TheInputForm();
    OpenerForm opener;
    MessageCapture messages;
};

TEST_F(InputFormTest, OpensEmptyForTheKindUnderTheValueButtonsCaption) {
    openFor("Resistance.");

    ASSERT_TRUE(isOpen());
    EXPECT_EQ(FindForm("InputForm"), &dialog);
    EXPECT_EQ(dialog.caption(), "Parameters.");
    // The group title comes from the opener's SelectButton(0) caption, and the heading comes from
    // the kind string.
    EXPECT_EQ(dialog.Input_Value_Box()->title(), "Resistor");
    EXPECT_EQ(dialog.Heading()->text(), "Resistance.");
    EXPECT_EQ(InputKindInDialog(), "Resistance.");
    EXPECT_EQ(entry(), "");
    EXPECT_EQ(preview(), "");
    EXPECT_FALSE(dialog.Digits(KeypadDelete)->isEnabled());
    EXPECT_FALSE(dialog.Digits(KeypadMinus)->isEnabled());
    EXPECT_TRUE(dialog.Digits(KeypadPoint)->isEnabled());
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(dialog.MultOption(n)->isEnabled()) << "until the first key";
    }
    EXPECT_EQ(dialog.MultOption(2)->text(), "kOhms");
}

TEST_F(InputFormTest, KindSetsKeypadUnitButtonsAndHint) {
    // Each call reopens without closing, and every opening sets the keypad, the unit buttons and
    // the hint anew for its kind.
    openFor("Binary No.");
    EXPECT_TRUE(dialog.Digits(1)->isEnabled());
    EXPECT_FALSE(dialog.Digits(2)->isEnabled());
    EXPECT_FALSE(dialog.Digits(KeypadPoint)->isEnabled());
    EXPECT_TRUE(dialog.MultOption(1)->isHidden());

    openFor("Weight.");
    EXPECT_FALSE(dialog.MultOption(2)->isHidden());
    EXPECT_TRUE(dialog.MultOption(3)->isHidden());
    EXPECT_EQ(dialog.Message()->text(), "");

    openFor("Time.");
    // The hint lines are joined with a newline.
    EXPECT_EQ(dialog.Message()->text(), "1 minute = 60 seconds\n1 hour = 3600 seconds.");

    openFor("Hexadecimal.");
    EXPECT_TRUE(dialog.Digits(15)->isEnabled()) << "F";
    EXPECT_FALSE(dialog.Digits(KeypadLetterG)->isEnabled());
}

TEST_F(InputFormTest, KeypadBuildsTheEntryAndDeleteFollowsIt) {
    openFor("Resistance.");
    // Trace: "4.7" enables Delete and the unit buttons, and the preview is FormatResistance(4.7).
    clickKeys("4.7");
    EXPECT_EQ(entry(), "4.7");
    EXPECT_EQ(preview(), FormatResistance(4.7f));
    EXPECT_TRUE(dialog.Digits(KeypadDelete)->isEnabled());
    EXPECT_TRUE(dialog.MultOption(2)->isEnabled());

    QPushButton* deleteKey = dialog.Digits(KeypadDelete);
    dialog.InputValue()->setCursorPosition(0);
    deleteKey->click();
    EXPECT_EQ(entry(), "4.") << "Delete removes the last character wherever the caret is";
    deleteKey->click();
    deleteKey->click();
    // Trace: "4.7", then "4.", then "4", then "". The fourth click has no effect because Delete is
    // disabled on an empty entry.
    deleteKey->click(); // finds the key disabled
    EXPECT_EQ(entry(), "");
    EXPECT_EQ(preview(), "");
    EXPECT_FALSE(dialog.Digits(KeypadDelete)->isEnabled());
}

TEST_F(InputFormTest, TypedCharactersPassTheKindsFilter) {
    struct Case {
        const char* kind;
        const char* typed;
        QString entry;
        QString preview;
    } const cases[] = {
        {"Hexadecimal.", "1f", "1F", "1Fh"},
        {"HEX.", "1.a", "1A", FormatHexPadded("1A")},
        {"Exponent No.", "1.5e-3", "1.5E-3", "1.50E-03"},
        {"Exponent No.", "2E+5x", "2E+5", "2.00E+05"},
        {"Alpha Numeric.", "A-1", "-1", "-1"},
        {"Binary No.", "1021", "101", "00000101"},
        {"Positive Decimal No.", "-2.5", "2.5", "2.5"},
    };
    for (const Case& c : cases) {
        openFor(c.kind);
        type(c.typed);
        EXPECT_EQ(entry(), c.entry) << c.kind << " typed " << c.typed;
        EXPECT_EQ(preview(), c.preview) << c.kind << " typed " << c.typed;
    }
}

TEST_F(InputFormTest, AnyTypedCharacterButEnterEnablesTheUnitButtons) {
    openFor("Resistance.");
    // The entry stays empty, yet the rejected key still enables the unit buttons.
    type("x");
    EXPECT_EQ(entry(), "");
    EXPECT_TRUE(dialog.MultOption(2)->isEnabled());
}

TEST_F(InputFormTest, PreviewShowsWhatTheEntryHoldsHoweverItWasBuilt) {
    openFor("Positive Decimal No.");
    // A keypad click followed by a typed key builds one entry, "50", and the preview follows both.
    clickKeys("5");
    type("0");
    EXPECT_EQ(entry(), "50");
    EXPECT_EQ(preview(), "50");

    dialog.OK()->click();
    EXPECT_EQ(label(), "50");
    EXPECT_EQ(opener.valuesRead, std::vector<double>{50});
}

TEST_F(InputFormTest, BackspaceAndTheFifteenCharacterLimit) {
    openFor("Decimal No.");
    // Twenty digits are typed, and input stops at fifteen characters. Two backspaces then leave
    // thirteen.
    type("12345678901234567890");
    EXPECT_EQ(entry(), "123456789012345");

    pressKey(Qt::Key_Backspace, "\b");
    pressKey(Qt::Key_Backspace, "\b");
    EXPECT_EQ(entry(), "1234567890123");
    EXPECT_EQ(preview(), FormatDecimal(1234567890123.0f, 0));
}

TEST_F(InputFormTest, UnitButtonsScaleTheTypedValue) {
    openFor("Resistance.");
    type("4.7");
    // Trace: 4.7 × 1e3 = 4700, 4.7 × 1e6 = 4700000, and button 1 restores the typed 4.7.
    dialog.MultOption(2)->click();
    EXPECT_EQ(entry(), "4700");
    EXPECT_EQ(preview(), FormatResistance(4700));
    dialog.MultOption(3)->click();
    EXPECT_EQ(entry(), "4700000") << "factors apply to the typed value, not the last result";
    dialog.MultOption(1)->click();
    EXPECT_EQ(entry(), "4.7");

    openFor("Money.");
    type("2.5");
    // 2.5 × 100 gives 250.
    dialog.MultOption(3)->click();
    EXPECT_EQ(entry(), "250");
    EXPECT_EQ(preview(), FormatMoney(250));

    openFor("Capacitance.");
    type("10");
    // 10 µF × 1e-3 gives 0.01 µF in the entry, which is 1e-8 F in the preview.
    dialog.MultOption(2)->click();
    EXPECT_EQ(entry(), "0.01") << "the entry holds microfarads";
    EXPECT_EQ(preview(), FormatCapacitance(1e-8f));
}

TEST_F(InputFormTest, JoulesButtonsCompoundAndButtonOneRestores) {
    openFor("Joules.");
    type("5");
    // Unlike the other kinds, each click compounds: 5 becomes 0.5 and then 0.05, and button 1 goes
    // back to the typed 5.
    dialog.MultOption(2)->click();
    dialog.MultOption(2)->click();
    EXPECT_EQ(entry(), "0.05");
    dialog.MultOption(1)->click();
    EXPECT_EQ(entry(), "5");
}

TEST_F(InputFormTest, SignKeyTogglesExceptForExponents) {
    openFor("Decimal No.");
    // Trace: the sign key after "12" prefixes a minus to give "-12". Clicking it again leaves a
    // blank where the minus was, giving " 12", and the preview shows "12".
    clickKeys("12-");
    EXPECT_EQ(entry(), "-12");
    clickKeys("-");
    EXPECT_EQ(entry(), " 12");
    EXPECT_EQ(preview(), "12");

    openFor("Exponent No.");
    // After E, the minus is appended as the exponent's sign instead of toggling the number's sign.
    clickKeys("1E-");
    EXPECT_EQ(entry(), "1E-");
}

TEST_F(InputFormTest, EnterConfirmsAndThePageReadsTheEntryBeforeTheDialogCloses) {
    openFor("Decimal No.");
    type("-2.5");
    pressKey(Qt::Key_Return);

    // A negative value is shown in parentheses. The recorded -2.5 shows that the entry was still
    // readable when the label changed, before the dialog hid and was later unloaded.
    EXPECT_EQ(label(), "(-2.5)");
    EXPECT_EQ(opener.valuesRead, std::vector<double>{-2.5});
    EXPECT_FALSE(isOpen());
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isLoaded());
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(InputFormTest, ConfirmationCorrectsTheEntryByKind) {
    const QString microfarad = "1" + QString(Micro) + "F";
    struct Case {
        const char* kind;
        const char* typed;
        QString label;
        double read;
        QString message; // empty: none
    } const cases[] = {
        {"Capacitance.", "10", FormatCapacitance(1e-5f), 1e-5, {}},
        {"Capacitance.", "0", FormatCapacitance(1e-6f), 1e-6,
         "Zero capacitance is an open-circuit and has been adjusted to " + microfarad + "."},
        {"Resistance.", "0.0", FormatResistance(1), 1,
         "Zero resistance is a short-circuit and has been adjusted to 1 Ohm."},
        {"Voltage.", "-0", FormatVoltage(1), 1,
         "To avoid calculation errors 0V is not allowed and has been adjusted to 1V."},
        {"Frequency.", "0", FormatFrequency(1, 0), 1,
         "Zero frequency is DC. To avoid inaccurate calculations this has been adjusted to 1Hz."},
        {"Current.", "0", FormatCurrent(0), 0, {}},
        {"Angle.", "400", FormatAngle(360), 360, {}},
        {"Angle.", "-500", FormatAngle(-360), -360, {}},
        {"Positive Angle.", "400", FormatAngle(360), 360, {}},
    };
    for (const Case& c : cases) {
        // Messages and recorded values are cleared per case so each case checks only its own
        // confirmation.
        messages.clear();
        opener.valuesRead.clear();
        openFor(c.kind);
        type(c.typed);
        dialog.OK()->click();

        EXPECT_EQ(label(), c.label) << c.kind << " " << c.typed;
        ASSERT_EQ(opener.valuesRead.size(), 1u) << c.kind << " " << c.typed;
        EXPECT_DOUBLE_EQ(opener.valuesRead[0], c.read) << c.kind << " " << c.typed;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.messages().empty()) << c.kind << " " << c.typed;
        } else {
            ASSERT_EQ(messages.messages().size(), 1u) << c.kind << " " << c.typed;
            EXPECT_EQ(messages.messages()[0].title, "Input changed.");
            // The correction text is followed by ParagraphBreak and the help pointer.
            EXPECT_EQ(messages.messages()[0].text,
                      c.message + "\n\nSee CHANGING VALUES in 'Additional Information' from "
                                  "Window Menu.");
        }
    }
}

TEST_F(InputFormTest, AngleLimitShowsInThePreviewWhileTyping) {
    openFor("Angle.");
    type("400");
    // The preview is clamped while the entry keeps what was typed.
    EXPECT_EQ(preview(), FormatAngle(360));
    EXPECT_EQ(entry(), "400");
}

TEST_F(InputFormTest, EmptyConfirmationClosesWithoutWriting) {
    openFor("Decimal No.");
    // With an empty entry, OK only closes. Nothing changes the label, so IgnoreValueChange keeps
    // the False that openFor left.
    dialog.OK()->click();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(label(), "old");
    EXPECT_TRUE(opener.valuesRead.empty());
    EXPECT_EQ(IgnoreValueChange, False) << "left as the opener set it";
}

TEST_F(InputFormTest, MalformedEntryIsRefusedAndTheDialogStaysOpen) {
    struct Case {
        const char* kind;
        const char* keys;
    } const cases[] = {{"Decimal No.", "1.2.3"}, {"Octal.", "1.2."}, {"Hexadecimal.", "A.B."}};
    for (const Case& c : cases) {
        messages.clear();
        openFor(c.kind);
        clickKeys(c.keys);
        dialog.OK()->click();

        EXPECT_TRUE(isOpen()) << c.kind;
        EXPECT_EQ(label(), "old") << c.kind;
        ASSERT_EQ(messages.messages().size(), 1u) << c.kind;
        EXPECT_EQ(messages.messages()[0].title, "Input error.");
        // The error text quotes the refused entry.
        EXPECT_TRUE(messages.messages()[0].text.contains(c.keys)) << c.kind;
    }

    messages.clear();
    openFor("Decimal No.");
    type("-");
    // Key_Enter confirms like Key_Return. A lone minus is refused the same way.
    pressKey(Qt::Key_Enter);
    EXPECT_TRUE(isOpen()) << "a lone minus is no value";
    EXPECT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(opener.valuesRead.empty());
}

// A number beyond what a single holds cannot be the page's value: it is refused at OK like a text
// that is no value, and the label keeps the value the page uses.
TEST_F(InputFormTest, ANumberASingleCannotHoldIsRefusedAndTheDialogStaysOpen) {
    struct Case {
        const char* kind;
        QString entry;
    } const cases[] = {
        {"Decimal No.", "1" + QString(39, u'0')},
        {"Integer No.", "-" + QString(40, u'9')},
        {"Exponent No.", "1E39"},
        {"Resistance.", "4E38"},
    };
    for (const Case& c : cases) {
        messages.clear();
        openFor(c.kind);
        dialog.InputValue()->setText(c.entry);
        dialog.OK()->click();

        EXPECT_TRUE(isOpen()) << c.kind;
        EXPECT_EQ(label(), "old") << c.kind;
        EXPECT_TRUE(opener.valuesRead.empty()) << c.kind;
        ASSERT_EQ(messages.messages().size(), 1u) << c.kind;
        EXPECT_EQ(messages.messages()[0].title, "Input error.");
        EXPECT_TRUE(messages.messages()[0].text.startsWith("\"" + c.entry +
                                                           "\" is not a value that can be used."))
            << messages.messages()[0].text.toStdString();
        // Cancel closes each refused opening before the next case opens.
        dialog.Cancel()->click();
    }

    // The largest single itself is a value, and so are microfarads that a single holds as farads.
    openFor("Decimal No.");
    // 3.402823e38 lies within a single, so it is taken.
    dialog.InputValue()->setText("340282300000000000000000000000000000000");
    dialog.OK()->click();
    EXPECT_THAT(opener.valuesRead, ElementsAre(3.402823e38));
    openFor("Capacitance.");
    // 1e39 µF is 1e33 F, which fits, so a capacitance is accepted where a decimal of the same text
    // is not.
    dialog.InputValue()->setText("1" + QString(39, u'0'));
    dialog.OK()->click();
    ASSERT_EQ(opener.valuesRead.size(), 2u);
    // Compared as float because the value was held as a single on its way to the label.
    EXPECT_EQ(float(opener.valuesRead[1]), 1e33f);
}

// The dialog belongs to the window that opened it: that window's unloading or hiding closes it as
// if cancelled, and a later OK writes into no label of the gone window.
TEST_F(InputFormTest, TheOpenersUnloadingOrHidingClosesTheDialogAsIfCancelled) {
    openFor("Decimal No.");
    type("5");
    // Unloading the opener closes the dialog, sets IgnoreValueChange to True and clears
    // CurrentValueLabel.
    opener.unload();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(IgnoreValueChange, True);
    EXPECT_EQ(CurrentValueLabel, nullptr);
    // Flushes pending deferred deletions so the OK press below meets them already done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialog.OK()->click(); // a press that was on its way: nothing to write, no crash
    EXPECT_TRUE(opener.valuesRead.empty());

    opener.show();
    openFor("Decimal No.");
    type("6");
    // Hiding the opener closes the dialog just as unloading does, and the label keeps "old".
    opener.hide();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(label(), "old");
    EXPECT_TRUE(opener.valuesRead.empty());
}

// A pasted entry: the check at OK and the page's reading agree on which blanks may surround a
// number, so the label never shows a value the page does not use.
TEST_F(InputFormTest, OnlyTheBlanksThePageReadsMaySurroundAConfirmedNumber) {
    struct Case {
        const char* kind;
        const char* pasted;
        std::optional<double> read; // nothing: refused
    } const cases[] = {
        {"Length.", "\v1", std::nullopt},
        {"Resistance.", "\v1", std::nullopt},
        {"Decimal No.", "\f2", std::nullopt},
        {"Decimal No.", "2\v", std::nullopt},
        {"Decimal No.", " \t3\r\n", 3.0},
        {"Decimal No.",
         "\xc2\xa0"
         "4",
         std::nullopt},
    };
    for (const Case& c : cases) {
        messages.clear();
        opener.valuesRead.clear();
        // The label is captured per case because an accepted case changes it for the cases after
        // it.
        const QString labelBefore = label();
        openFor(c.kind);
        dialog.InputValue()->setText(QString::fromUtf8(c.pasted));
        dialog.OK()->click();

        if (c.read) {
            EXPECT_THAT(opener.valuesRead, ElementsAre(*c.read)) << c.pasted;
            EXPECT_TRUE(messages.messages().empty()) << c.pasted;
            continue;
        }
        EXPECT_TRUE(isOpen()) << c.kind << " " << c.pasted;
        EXPECT_EQ(label(), labelBefore) << c.pasted;
        EXPECT_TRUE(opener.valuesRead.empty()) << c.pasted;
        ASSERT_EQ(messages.messages().size(), 1u) << c.pasted;
        EXPECT_EQ(messages.messages()[0].title, "Input error.") << c.pasted;
    }
}

// Text an input method commits (as a paste does) passes the key filter by: at OK a minus fits only
// a kind whose keys admit one, so a positive kind's label never shows a value its page rejects.
TEST_F(InputFormTest, AMinusThatBypassedTheKeysIsRefusedWhereTheKindHasNone) {
    struct Case {
        const char* kind;
        QString label; // empty: refused
    } const cases[] = {
        {"Length.", {}},
        {"Area.", {}},
        {"Resistance.", {}},
        {"Decimal No.", FormatDecimal(-7, 0)},
        {"Density.", FormatDensity(-7)},
        {"Current.", FormatCurrent(-7)},
    };
    for (const Case& c : cases) {
        messages.clear();
        opener.valuesRead.clear();
        const QString labelBefore = label();
        openFor(c.kind);
        QInputMethodEvent commit;
        commit.setCommitString("-7");
        QCoreApplication::sendEvent(dialog.InputValue(), &commit);
        ASSERT_EQ(entry(), "-7") << c.kind;
        dialog.OK()->click();

        if (!c.label.isEmpty()) {
            EXPECT_EQ(label(), c.label) << c.kind;
            EXPECT_THAT(opener.valuesRead, ElementsAre(-7.0)) << c.kind;
            continue;
        }
        EXPECT_TRUE(isOpen()) << c.kind;
        EXPECT_EQ(label(), labelBefore) << c.kind;
        EXPECT_TRUE(opener.valuesRead.empty()) << c.kind;
        ASSERT_EQ(messages.messages().size(), 1u) << c.kind;
        EXPECT_EQ(messages.messages()[0].title, "Input error.") << c.kind;
    }
}

TEST_F(InputFormTest, AUnitThatWouldMakeTheEntryLongerThanItHoldsIsRefused) {
    struct Case {
        const char* kind;
        const char* typed;
        int button;
    } const cases[] = {{"Decimal No.", "999999999999999", 3},
                       {"Resistance.", "123456789012", 3},
                       {"Voltage.", "0.000000000001", 3},
                       {"Joules.", "0.0000000000001", 2}};
    for (const Case& c : cases) {
        messages.clear();
        openFor(c.kind);
        type(c.typed);
        const QString preview = this->preview();
        dialog.MultOption(c.button)->click();

        EXPECT_EQ(entry(), c.typed) << c.kind;
        EXPECT_EQ(this->preview(), preview) << c.kind;
        ASSERT_EQ(messages.messages().size(), 1u) << c.kind;
        EXPECT_EQ(messages.messages()[0].title, "Input error.");
        EXPECT_TRUE(isOpen());
    }

    // A unit that still fits goes on working after a refusal.
    dialog.MultOption(1)->click();
    EXPECT_EQ(entry(), "0.0000000000001");
}

// As a refusal message closes, the activation returns to the dialog and the window manager may then
// hand it to another window; the dialog stays open and takes it back, so the user can correct the
// entry at once.
TEST_F(InputFormTest, AfterARefusalTheFocusIsBackInTheEntryBox) {
    std::vector<QString> titles;
    // The handler acts as a modal box that takes activation and then hides, after which activation
    // passes through the dialog to the opener. The dialog must end up active again. The previous
    // handler is returned and restored at the end.
    const MessageHandler capture = SetMessageHandler([&](const MessageRequest& request) {
        titles.push_back(request.title);
        QWidget box;
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QApplication::setActiveWindow(&box);
        box.hide();
        QApplication::setActiveWindow(dialog.window());
        QApplication::setActiveWindow(opener.window());
        return MessageAnswer::Ok;
    });
    // processEvents lets any deferred re-activation run before the checks.
    const auto expectFocusInEntry = [&](const char* refusal) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(isOpen()) << refusal;
        EXPECT_EQ(QApplication::activeWindow(), dialog.window()) << refusal;
        EXPECT_TRUE(dialog.InputValue()->hasFocus()) << refusal;
    };

    openFor("Decimal No.");
    QApplication::setActiveWindow(dialog.window());
    clickKeys("1.2.3");
    dialog.OK()->click();
    expectFocusInEntry("malformed entry");

    dialog.InputValue()->clear();
    type("999999999999999");
    dialog.MultOption(3)->click();
    expectFocusInEntry("unit too long");

    EXPECT_THAT(titles, ElementsAre("Input error.", "Input error."));
    SetMessageHandler(capture);
}

TEST_F(InputFormTest, CancelAndEscapeCloseWithoutWriting) {
    // Both ways of closing leave IgnoreValueChange True, so no later label change is read.
    for (bool escape : {false, true}) {
        openFor("Decimal No.");
        type("5");
        if (escape) {
            pressKey(Qt::Key_Escape);
        } else {
            dialog.Cancel()->click();
        }
        EXPECT_FALSE(isOpen()) << (escape ? "Escape" : "Cancel");
        EXPECT_EQ(IgnoreValueChange, True);
        EXPECT_EQ(label(), "old");
    }
    EXPECT_TRUE(opener.valuesRead.empty());
}

TEST_F(InputFormTest, AnotherWindowBecomingActiveClosesTheDialogUnconfirmed) {
    openFor("Decimal No.");
    type("5");
    // Activation moves from the dialog to the opener, which counts as leaving it unconfirmed.
    QApplication::setActiveWindow(dialog.window());
    QApplication::setActiveWindow(opener.window());

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(IgnoreValueChange, True);
    // A label change after the closing is skipped because IgnoreValueChange stays True.
    opener.InputLabel(0)->setCaption("later");
    EXPECT_TRUE(opener.valuesRead.empty()) << "a later label change is ignored";
}

TEST_F(InputFormTest, AModalMessageBoxLeavesTheDialogOpen) {
    openFor("Decimal No.");
    QApplication::setActiveWindow(dialog.window());
    QWidget messageBox;
    messageBox.setWindowModality(Qt::ApplicationModal);
    messageBox.show();
    // An application-modal window taking activation does not close the dialog, and
    // IgnoreValueChange stays as openFor left it.
    QApplication::setActiveWindow(&messageBox);

    EXPECT_TRUE(isOpen());
    EXPECT_EQ(IgnoreValueChange, False);
}

TEST_F(InputFormTest, OpeningAgainStartsAfreshAndOutlivesTheEarlierClosing) {
    openFor("Resistance.");
    type("47");
    dialog.Cancel()->click();
    openFor("Length.");
    // processEvents runs anything the Cancel left queued, and the second opening must survive it
    // with its own empty entry and Length heading.
    QCoreApplication::processEvents();

    EXPECT_TRUE(isOpen()) << "the earlier closing must not close the new opening";
    EXPECT_EQ(entry(), "");
    EXPECT_EQ(dialog.Heading()->text(), "Length.");
    EXPECT_FALSE(dialog.MultOption(1)->isEnabled());
}

// In the program the frame's host puts the dialog in a window of its own, under a caption bar and
// within a border.
class HostedInputFormTest : public InputFormTest, protected MdiHostFrame {};

TEST_F(HostedInputFormTest, EveryOpeningHasTheDesignedSizeAndPlace) {
    QRect firstWindow;
    for (int value = 1; value <= 6; ++value) {
        openFor("Decimal No.");
        ASSERT_TRUE(isOpen());
        SCOPED_TRACE(testing::Message() << "opening " << value);
        // Checks the dialog's width, height, left and top against fixed expected values.
        EXPECT_EQ(dialog.width(), 5730);
        EXPECT_EQ(dialog.height(), 3495);
        EXPECT_EQ(dialog.left(), 8490);
        EXPECT_EQ(dialog.top(), 4380);
        if (value == 1) {
            firstWindow = dialog.window()->frameGeometry();
        }
        // The frame geometry must match the first opening, so repeated openings neither move nor
        // resize the host window.
        EXPECT_EQ(dialog.window()->frameGeometry(), firstWindow);
        type(QString::number(value));
        pressKey(Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Each Return confirms and closes, so six openings record the six typed digits in order.
    EXPECT_THAT(opener.valuesRead, ElementsAre(1, 2, 3, 4, 5, 6));
}

} // namespace
} // namespace quorinth
