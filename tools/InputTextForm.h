#pragma once

// The dialog "Program line entry.", in which the user composes one line of a BASIC program: a
// floating tool window above the frame, not modal, that the BASIC window's statement buttons open
// with the statement's keyword typed and an example shown. Its keys add their texts at the end of
// the line; OK hands the line over and closes; Cancel, or another window of the program becoming
// active, closes it and drops the line.

#include "toolkit/Form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <functional>

namespace quorinth {

class InputTextForm : public Form {
    Q_OBJECT

public:
    static constexpr int KeyCount = 51;
    static constexpr int DeleteKey = 18;
    static constexpr int MaxLineLength = 1000;

    // handOver receives the line OK hands over.
    explicit InputTextForm(std::function<void(const QString&)> handOver);

    // Opens the dialog afresh with an empty line that has the focus.
    void open();

    // The controls; null while the dialog is closed.
    QGroupBox* Input_Value_Box() const { return loadedControl(box_); }
    QLabel* Message() const { return loadedControl(message_); }
    QPushButton* Digits(int key) const;
    QLineEdit* InputValue() const { return loadedControl(inputValue_); }
    QPushButton* Cancel() const { return loadedControl(cancel_); }
    QPushButton* OK() const { return loadedControl(ok_); }
    QCheckBox* Check1() const { return loadedControl(check1_); }
    QLabel* Label1() const { return loadedControl(label1_); }

    void Form_Load() override;
    void Form_Activate() override;

    // Adds the key's text to the end of the line.
    void Digits_Click(int key);
    void OK_Click();
    void Cancel_Click();

protected:
    void createWidgets(QWidget& client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void close();

    std::function<void(const QString&)> handOver_;
    QPointer<QGroupBox> box_;
    QPointer<QLabel> message_;
    std::array<QPointer<QPushButton>, KeyCount> digits_;
    QPointer<QLineEdit> inputValue_;
    QPointer<QPushButton> cancel_;
    QPointer<QPushButton> ok_;
    QPointer<QCheckBox> check1_;
    QPointer<QLabel> label1_;
};

} // namespace quorinth
