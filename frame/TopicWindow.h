#pragma once

// The shape every topic window shares: the named controls at their designed places, the public
// operations Proc_1, results and TheoryButton, and the standard event handlers with their order of
// calls into the toolkit. A topic window derives from TopicWindow, describes itself in a Design
// (names, stretch, controls and its page table) and writes the page drawers; everything else is
// done here. DESIGN.md at the top of the tree shows a whole window.
//
// The window's own values are plain members: they outlive the closing of the window.

#include "platform/PictureBox.h"
#include "toolkit/Form.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"
#include "toolkit/WindowSizing.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorinth {

// The designed geometry of a topic window and its controls, in twips: the test fixtures build
// their stand-ins from it.
namespace TopicWindowGeometry {
constexpr int Width = 10785;
constexpr int Height = 7545;
constexpr QRect Picture(120, 120, 10575, 6135);
constexpr QRect Calcbox(0, 0, 6255, 5190);
constexpr int CalcboxStripHeight = 15;
constexpr QRect Panel(120, 6360, 10575, 1095);
constexpr QRect CaptionPanel(0, 0, 1215, 1095);
constexpr int ValueLeft = 120;
constexpr int ValueStep = 1440;
constexpr int SelectButtonTop = 120;
constexpr int InputLabelTop = 600;
constexpr int ActionButtonTop = 600;
constexpr std::array<int, 3> ActionButtonLefts = {9000, 7560, 6120};
constexpr int ButtonWidth = 1455;
constexpr int ButtonHeight = 375;
constexpr int MaxValuePairs = 8;
} // namespace TopicWindowGeometry

class TopicWindow : public Form {
    Q_OBJECT

public:
    // One value a page offers on SelectButton(i) and InputLabel(i), i its place in the page's list.
    struct PageValue {
        QString name{};                      // the value button's caption
        QString kind{};                      // the input kind, an InputKindName
        std::function<QString()> text{};     // the label's text of the current value
        std::function<void(double)> store{}; // stores a confirmed value, applying the page's range
                                             // check; a value that cannot be stored throws
                                             // StatementFailed and the old one stays
    };

    // One row of the page table, page 0 first (the order of the chapter's contents nodes).
    struct PageDesign {
        QString title{};                // the page title of the caption, e.g. "Square Roots."
        std::function<void()> draw{};   // draws on CurrentPicture; none draws nothing
        std::array<QString, 4> notes{}; // NotesText 1 to 4
        std::int32_t toolbar = MaskPrint | MaskCopy | MaskNotes; // the page's ToolbarMask
        std::vector<PageValue> values{};
        // The captions of the action buttons this page shows, when not the window's actions (an
        // empty list shows none).
        std::optional<QStringList> actions{};
        bool titleAlone = false;          // the caption is the title alone, without TopicTitle
        std::optional<float> stretch{};   // DrawStretchY while the page draws, if not the window's
        std::int16_t offsetX = 0;         // DrawOffsetX while the page draws
        std::function<void()> defaults{}; // the page's own defaults, after the window's
        // The page hides the lower panel (its value pairs, action buttons and the caption panel
        // with it) and the picture takes the panel's room; the next page that does not shows it
        // again.
        bool hidesPanel = false;
        // Every drawing advances a count the page shows (a throw of the dice), so no two drawings
        // of the page are alike, even from the same random draws.
        bool countsDrawings = false;
    };

    // Where the value pairs stand and how wide they are, in twips: SelectButton(i) and
    // InputLabel(i) at left + step × i within the panel.
    struct ValuePairLayout {
        int left = TopicWindowGeometry::ValueLeft;
        int step = TopicWindowGeometry::ValueStep;
        int buttonWidth = TopicWindowGeometry::ButtonWidth;
        int labelWidth = TopicWindowGeometry::ButtonWidth;
        std::optional<int> firstLabelWidth{}; // InputLabel(0), when it differs from the others
        // The left edges of the first SelectButtons, where they stand apart from their labels.
        std::array<std::optional<int>, TopicWindowGeometry::MaxValuePairs> buttonLefts{};
    };

    struct Design {
        QString name{};  // the exact window name, e.g. "Fractions"
        QString title{}; // TopicTitle, e.g. "FRACTIONS"
        // TopicSlot, only for a window that no contents chapter serves: the chapter table states
        // the slot of every other window.
        std::optional<std::int16_t> slot{};
        float stretch = 1.28f; // DrawStretchY while a page draws
        int valuePairs = 4;    // SelectButton(i) and InputLabel(i), 0 to 8
        ValuePairLayout valueLayout{};
        int actionButtons = 3; // Trigger(0) to Trigger(2), 0 to 3
        // Where the action buttons stand in the panel (left edges, Trigger(0) first) and how wide
        // they are, in twips.
        std::array<int, 3> actionLefts = TopicWindowGeometry::ActionButtonLefts;
        int actionWidth = TopicWindowGeometry::ButtonWidth;
        QStringList actions{};     // captions of the action buttons shown on every page;
                                   // the others are hidden
        bool drawsWorking = false; // results clears Calcbox before drawing
        // Where "Show calculations." shows the working; inside the picture, Calcbox is a 15-twip
        // strip.
        WorkingShown working = WorkingShown::InCalculationsWindow;
        // Proc_1 ends by clearing CalcInTopic, after its drawing: working that "Show
        // calculations." added to the picture lasts until the page is set up again.
        bool setUpEndsWorking = false;
        // results clears CalcInTopic after the drawer: working that "Show calculations." added to
        // the picture shows for that one drawing, and any later drawing leaves it out.
        bool drawingEndsWorking = false;
        // False for a window of one page whose TopicPage entry holds a counter of its own: it
        // always shows page 0.
        bool slotHoldsPage = true;
        std::vector<PageDesign> pages{}; // the page table
    };

    const QString& TopicTitle() const { return design_.title; }
    std::int16_t TopicSlot() const { return slot_; }
    // The page TopicPage holds for this window (page 0 when its entry is not a page).
    int page() const;
    // A page value held in a member of the window: its label shows format(value); a confirmed
    // value is stored as the member's type: a single (one that does not fit throws NumberOverflow
    // and leaves the old value), or a 16-bit whole number rounded half to even and limited to the
    // 16-bit range with the range message (WholeWithin), so the label shows what the page uses.
    using ValueFormat = QString (*)(float);
    static PageValue memberValue(const QString& name, const QString& kind, float& value,
                                 ValueFormat format);
    static PageValue memberValue(const QString& name, const QString& kind, std::int16_t& value,
                                 ValueFormat format);
    // A single held in a member that the page's range check then holds within its limits (check
    // clamps it and reports the clamped value, see CheckInputRange).
    static PageValue memberValue(const QString& name, const QString& kind, float& value,
                                 ValueFormat format, std::function<void(float&)> check);
    // A single held in a member whose label shows it in format once it is typed, where the value
    // dialog wrote it otherwise (a typed 51.723 written 51.72cm by the dialog reads 51.723cm);
    // check, when given, first holds it as the page needs (a magnitude, a limit).
    static PageValue shownMemberValue(const QString& name, const QString& kind, float& value,
                                      ValueFormat format,
                                      std::function<void(float&)> check = nullptr);

    const Design& design() const { return design_; }
    // The page table.
    const std::vector<PageDesign>& pages() const { return design_.pages; }
    // The captions of the action buttons the current page shows.
    const QStringList& actionsShown() const;

    // Shows the window and sets up and draws the page in TopicPage(TopicSlot), every value back
    // at its default.
    bool Proc_1() override;
    // Opens the page as the contents does: shows the window (its first showing sets it up), stores
    // the page, makes the window current, brings it to the front and sets the page up.
    virtual void showPage(int page);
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
    // A mouse press on the picture, at the point in the picture's own scale (DrawOffsetX not
    // taken off); most windows do nothing.
    virtual void Picture1_MouseDown(QPointF point) {}
    virtual void SelectButton_Click(int index);
    virtual void InputLabel_Change(int index);
    // An action button: the window's action, run as a page action.
    void Trigger_Click(int index);
    // A control dragged onto Picture1 and dropped at (x, y) in the picture's logical units; a
    // window without draggable controls receives none and does nothing.
    virtual void Picture1_DragDrop(QWidget* /*source*/, float /*x*/, float /*y*/) {}

    WorkingShown workingShown() const override { return design_.working; }

    PictureBox* Picture1() const override { return loadedControl(picture_); }
    PictureBox* Calcbox() const override { return loadedControl(calcbox_); }
    QFrame* Panel3D1() const override { return loadedControl(panel_); }
    QLabel* SSPanel1() const override { return loadedControl(captionPanel_); }
    QPushButton* SelectButton(int index) const override;
    ValueLabel* InputLabel(int index) const override;
    QPushButton* Trigger(int index) const override;

protected:
    // A wrong design value (a slot beyond the tables, more controls than the window has room for,
    // a slot stated twice or not at all) is a fault: it throws std::logic_error.
    explicit TopicWindow(Design design);

    // Every value of every page back to the window's default (each Proc_1, before the page's own
    // defaults).
    virtual void setDefaults() = 0;
    // An action button: by default shows the equation editor, whatever the index.
    virtual void triggerClicked(int page, int index);
    // Runs an action of the page (an action button, the window's own arrows, slider or dragging).
    // Where it redraws the page, the calculations window closes, as it does when a value changes:
    // it would show the working of the drawing before. An action that draws nothing (opening an
    // editor) leaves it open.
    void runPageAction(const std::function<void()>& action);
    // Shows the tool window of that name and brings it to the front; nothing while none exists.
    static void showToolWindow(const QString& name);
    // What a window does at loading before its first Proc_1 (most windows nothing).
    virtual void prepareOnLoad() {}
    // Controls of the window's own in the lower panel, beside the value pairs and action buttons
    // (most windows none); built at every loading.
    virtual void addPanelControls(QFrame& panel) {}

    // Helpers for the drawers.

    // Captions SelectButton(index) with name and InputLabel(index) with valueText, never taken
    // for a typed value, and raises LastValueIndex to index.
    void offerValue(int index, const QString& name, const QString& valueText);
    // Makes Calcbox the given height in pixels at the base size, before a page draws; it cannot
    // fail, so drawers call it plainly.
    void setWorkingHeight(int pixels);
    // Turns to Calcbox, sized for the scale level, for the working after the picture is drawn:
    // DrawOffsetX 0 and DrawStretchY 1.
    void beginWorking();
    // The row of a page whose title, value buttons or action captions follow a state of the
    // window's own (a counting mode, a unit switch): the window changes the row with that state,
    // and the change shows at the page's next set-up or drawing. Throws std::out_of_range for a
    // page the table does not have.
    PageDesign& pageRow(int page) { return design_.pages.at(page); }

    void createWidgets(QWidget& client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The current page's row, or null for a page the table does not have.
    const PageDesign* currentPage() const;
    void setUpPage(const PageDesign& page);
    void createValuePairs(QFrame& panel);
    void createActionButtons(QFrame& panel);
    void updateCaptionPanel();

    Design design_;
    std::int16_t slot_;
    QPointer<PictureBox> picture_;
    QPointer<PictureBox> calcbox_;
    // How Calcbox was widened to hold the last working drawn, if it was.
    std::optional<WidenedWorking> widenedWorking_;
    QPointer<QFrame> panel_;
    QPointer<QLabel> captionPanel_;
    std::vector<QPointer<QPushButton>> selectButtons_;
    std::vector<QPointer<ValueLabel>> inputLabels_;
    std::vector<QPointer<QPushButton>> triggers_;
    // The drawings made so far, by which a page action sees whether it redrew the page.
    std::uint64_t drawings_ = 0;
};

} // namespace quorinth
