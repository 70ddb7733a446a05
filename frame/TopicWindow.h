#pragma once

// The shape every topic window shares: the named controls at their designed places, the public
// operations Proc_1, results and TheoryButton, and the standard event handlers with their order of
// calls into the toolkit. A topic window derives from TopicWindow, describes itself in a Design
// and fills in the hooks below; everything else is done here.
//
//     class Roots : public TopicWindow {
//     public:
//         Roots() : TopicWindow({.name = "Roots", .title = "ROOTS", .slot = 54, .stretch = 1.2f})
//         {}
//     private:
//         void setDefaults() override { number = 64; }
//         void setUpPage(int page) override { offerValue(0, "Number", FormatDecimal(number, 0)); }
//         void drawPage(int page) override { setPageTitle("Square Roots."); ... }
//         void writeNotes(int page) override { NotesText[1] = "..."; }
//         QString inputKind(int page, int index) const override { return "Positive Decimal No."; }
//         void storeValue(int page, int index, double value) override { number = float(value); }
//         float number = 0;
//     };
//
// The window's own values are plain members: they outlive the closing of the window.

#include "platform/PictureBox.h"
#include "toolkit/Form.h"
#include "toolkit/ValueLabel.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <vector>

namespace quorinth {

class TopicWindow : public Form {
    Q_OBJECT

public:
    struct Design {
        QString name;                  // the exact window name, e.g. "Fractions"
        QString title;                 // TopicTitle, e.g. "FRACTIONS"
        std::int16_t slot = 0;         // TopicSlot: the window's entry in TopicPage and ToolbarMask
        float stretch = 1.28f;         // DrawStretchY while a page draws
        int valuePairs = 4;            // SelectButton(i) and InputLabel(i), 0 to 8
        int actionButtons = 3;         // Trigger(0) to Trigger(2) in use, 0 to 3
        bool drawsWorking = false;     // results clears Calcbox before drawing
        bool workingInPicture = false; // Calcbox is a 15-twip strip (the working is in Picture1)
    };

    const QString& TopicTitle() const { return design_.title; }
    std::int16_t TopicSlot() const { return design_.slot; }
    // The page TopicPage holds for this window.
    int page() const;

    // Shows the window and sets up and draws the page in TopicPage(TopicSlot), every value back
    // at its default.
    bool Proc_1() override;
    // Clears the picture (and the working) and draws the current page.
    bool results() override;
    // Fills NotesText 1 to 4 for the current page and captions the notes window.
    bool TheoryButton() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    bool Form_QueryUnload() override;

    // The controls' events. The widgets raise them; tests may call them directly.
    virtual void Picture1_Click();
    void SelectButton_Click(int index);
    void InputLabel_Change(int index);
    void Trigger_Click(int index);

    PictureBox* Picture1() const override { return loadedControl(picture_); }
    PictureBox* Calcbox() const override { return loadedControl(calcbox_); }
    QFrame* Panel3D1() const override { return loadedControl(panel_); }
    QLabel* SSPanel1() const override { return loadedControl(captionPanel_); }
    QPushButton* SelectButton(int index) const override;
    ValueLabel* InputLabel(int index) const override;
    QPushButton* Trigger(int index) const override;

protected:
    explicit TopicWindow(Design design);

    // The hooks. Each runs inside the standard handlers; a failure in a hook ends that hook only.

    // Every value of every page back to the window's default (each Proc_1).
    virtual void setDefaults() = 0;
    // The page's set-up in Proc_1: adjust the toolbar flags (print, copy and notes are on, the
    // calculations and graph off, before it runs), ShowTriggers and the action captions, and
    // offerValue for each value the page uses. A page the window does not know sets nothing.
    virtual void setUpPage(int page) {}
    // Draws the page on CurrentPicture; starts with setPageTitle. A page without a drawer draws
    // nothing.
    virtual void drawPage(int page) = 0;
    // Writes the page's paragraphs into NotesText 1 to 4 (all empty before it runs).
    virtual void writeNotes(int page) {}
    // The input kind the value dialog asks for value index of the page; empty keeps the kind the
    // previous value button used.
    virtual QString inputKind(int page, int index) const { return {}; }
    // Stores a confirmed value (the number the dialog's entry begins with) into the page's value
    // index, applying the page's range check. An index the page does not use changes nothing; a
    // value that cannot be stored throws and leaves the old one.
    virtual void storeValue(int page, int index, double value) {}
    // An action button: by default shows the equation editor, whatever the index.
    virtual void triggerClicked(int page, int index);
    // What a window does at loading before its first Proc_1 (most windows nothing).
    virtual void prepareOnLoad() {}

    // Helpers for the hooks.

    // Captions SelectButton(index) with name and InputLabel(index) with valueText, never taken
    // for a typed value, and raises LastValueIndex to index.
    void offerValue(int index, const QString& name, const QString& valueText);
    // Captions Trigger(index), when the window has it.
    void captionTrigger(int index, const QString& caption);
    // The window's caption: TopicTitle, ":   " and the page title.
    void setPageTitle(const QString& pageTitle);

    void createWidgets(QWidget& client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createValuePairs(QFrame& panel);
    void createActionButtons(QFrame& panel);
    void updateCaptionPanel();

    Design design_;
    QPointer<PictureBox> picture_;
    QPointer<PictureBox> calcbox_;
    QPointer<QFrame> panel_;
    QPointer<QLabel> captionPanel_;
    std::vector<QPointer<QPushButton>> selectButtons_;
    std::vector<QPointer<ValueLabel>> inputLabels_;
    std::vector<QPointer<QPushButton>> triggers_;
};

} // namespace quorinth
