/*
 * Checks TopicWindow, the base that builds a topic window from a Design of pages, each with a
 * title, a drawer, notes, toolbar buttons and typed values. SampleWindow declares two pages whose
 * drawers print their values onto the picture, so the picture's record shows what was drawn. The
 * fixture opens a page the way the contents dispatch does: show the window, store the page in
 * TopicPage, make the window current and call Proc_1. The tests follow a value through the input
 * dialog into a redraw, and check the drawing state (pointer, IgnoreValueChange, offsets, stretch,
 * CurrentForm) that results restores even when a drawer throws. They also check the design rules,
 * unload and reload, resizing, the notes and the toolbar.
 */
#include "frame/TopicWindow.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "support/SkipListener.h"
#include "support/WindowTestSupport.h"
#include "toolkit/FormHost.h"
#include "toolkit/InputForm.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/Toolbar.h"
#include "toolkit/TopicState.h"
#include "toolkit/ValueLabel.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorinth {
namespace {

// The index into the per-window arrays TopicPage and ToolbarMask. It must be below TopicSlotCount,
// since the design test rejects that value.
constexpr std::int16_t SampleSlot = 100;

// Page 0: one decimal value. Page 1: two 16-bit whole values and the graph button. Page 2 is
// beyond the table. Every drawing prints the page and its values, so the record shows what was
// drawn.
class SampleWindow : public TopicWindow {
public:
    // The single action is labelled "Equation Editor". Page 0 has no toolbar set, while page 1
    // names its buttons and also holds two value pairs.
    explicit SampleWindow(const QString& name = "Sample")
        : TopicWindow({
              .name = name,
              .title = "SAMPLE",
              .slot = SampleSlot,
              .actions = {"Equation Editor"},
              .pages =
                  {{.title = "Decimals.",
                    .draw = [this] { draw(0, QString("decimal %1").arg(decimal)); },
                    .notes = {"Notes of page 0."},
                    .values = {{"Decimal No.", InputKindName::PositiveDecimal,
                                [] { return QString("1.25"); },
                                [this](double value) { decimal = float(value); }}}},
                   {.title = "Whole Numbers.",
                    .draw = [this] { draw(1, QString("whole %1/%2").arg(whole[0]).arg(whole[1])); },
                    .notes = {"Notes of page 1."},
                    .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskGraph,
                    .values = {wholeValue("n", whole[0]), wholeValue("d", whole[1])}}},
          }) {}

    // The values the drawers print. setDefaults gives them their starting values each time a page
    // is opened.
    float decimal = 0;
    std::int16_t whole[2] = {};
    // Every page drawn, in order, so a test can see both the stored page drawn at load and the
    // page chosen afterwards.
    std::vector<int> drawnPages;
    // The pointer seen inside the drawer, so a test can check that the hourglass was shown during
    // drawing.
    MousePointer pointerWhileDrawing = MousePointer::Default;
    // Makes the drawer throw StatementFailed, which results skips and records.
    bool failWhileDrawing = false;
    // Makes the drawer throw std::out_of_range, which results lets escape.
    bool faultWhileDrawing = false;
    bool actionRedraws = false; // the action button draws the page afresh, not the editor

    // The text of the last item printed on the picture, or an empty string when nothing has been
    // drawn.
    QString lastDrawing() const {
        const auto& record = Picture1()->record();
        return record.empty() ? QString() : record.back().text;
    }

private:
    // Both lambdas hold a reference to the array element, so the dialog reads and writes the
    // member itself. ToInt16 fails on a value outside 16 bits, such as 40000.
    static PageValue wholeValue(const QString& name, std::int16_t& value) {
        return {name, InputKindName::PositiveInteger, [&value] { return QString::number(value); },
                [&value](double typed) { value = ToInt16(typed); }};
    }

    void setDefaults() override {
        decimal = 1.25f;
        whole[0] = 2;
        whole[1] = 5;
    }

    // With actionRedraws set, the action redraws the page through results instead of opening the
    // editor that the base opens.
    void triggerClicked(int page, int index) override {
        if (actionRedraws) {
            results();
        } else {
            TopicWindow::triggerClicked(page, index);
        }
    }

    // The page and the pointer are recorded before either throw, so the failing tests can still
    // see that drawing began under the hourglass.
    void draw(int page, const QString& text) {
        drawnPages.push_back(page);
        pointerWhileDrawing = CurrentMousePointer();
        if (failWhileDrawing) {
            throw StatementFailed("Division by zero");
        }
        if (faultWhileDrawing) {
            throw std::out_of_range("a fault in the drawer");
        }
        CurrentPicture->printText(text);
    }
};

class TopicWindowTest : public WindowTest {
protected:
    // What the contents dispatch does to open a page of a window.
    void openPage(SampleWindow& window, int page) {
        window.show();
        TopicPage[SampleSlot] = page;
        CurrentForm = &window;
        window.bringToFront();
        window.Proc_1();
    }

    // A value typed into the value dialog and confirmed.
    void enterValue(SampleWindow& window, int index, const QString& typed) {
        window.SelectButton_Click(index);
        TheInputForm().InputValue()->setText(typed);
        TheInputForm().OK()->click();
    }

    SampleWindow window;
};

// The page stored before is 0, so page 0 is drawn first and the chosen page 1 last.
TEST_F(TopicWindowTest, FirstOpeningDrawsThePageStoredBeforeThenTheChosenOne) {
    openPage(window, 1);

    ASSERT_GE(window.drawnPages.size(), 2u);
    EXPECT_EQ(window.drawnPages.front(), 0);
    EXPECT_EQ(window.drawnPages.back(), 1);
    EXPECT_EQ(window.lastDrawing(), "whole 2/5");
    // The caption is the window's title, a colon and three spaces, then the page title; the
    // caption panel repeats it.
    EXPECT_EQ(window.caption(), "SAMPLE:   Whole Numbers.");
    EXPECT_EQ(window.SSPanel1()->text(), window.caption());
    EXPECT_EQ(CurrentForm, &window);
    EXPECT_EQ(CurrentPicture, window.Picture1());
    EXPECT_EQ(IgnoreValueChange, True);
    EXPECT_EQ(DrawStretchY, 1.28f);
    // The page's toolbar bits are stored in its slot of ToolbarMask.
    EXPECT_EQ(ToolbarMask[SampleSlot], MaskPrint | MaskCopy | MaskNotes | MaskGraph);
}

TEST_F(TopicWindowTest, PageSetUpShowsItsValuePairsActionButtonsAndToolbar) {
    openPage(window, 1);

    EXPECT_EQ(window.SelectButton(1)->text(), "d");
    EXPECT_EQ(window.InputLabel(1)->caption(), "5");
    // Two values show pairs 0 and 1; pairs 2 and 3 stay hidden.
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(window.SelectButton(index)->isHidden(), index > 1) << index;
        EXPECT_EQ(window.InputLabel(index)->isHidden(), index > 1) << index;
    }
    EXPECT_EQ(window.Trigger(0)->text(), "Equation Editor");
    EXPECT_FALSE(window.Trigger(0)->isHidden());
    EXPECT_TRUE(window.Trigger(1)->isHidden());
    // Entry i holds the visibility of button i + 1, so the seven entries must match
    // ToolbarButtonCount.
    const bool shown[] = {true, true, true, false, true, true, true}; // the page's toolbar
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        EXPECT_EQ(IsToolbarButtonVisible(button), shown[button - 1]) << button;
    }
}

TEST_F(TopicWindowTest, ConfirmedValueRedrawsAndReopeningThePageRestoresTheDefault) {
    openPage(window, 0);
    enterValue(window, 0, "7.5");
    // The dialog heading joins the kind "Positive" and the value's name "Decimal No.".
    EXPECT_EQ(ValueHeading, "Positive Decimal No.");
    EXPECT_EQ(window.lastDrawing(), "decimal 7.5");
    EXPECT_EQ(IgnoreValueChange, True);

    // Opening the page again calls setDefaults, which puts back 1.25 and drops the typed 7.5.
    openPage(window, 0);
    EXPECT_EQ(window.lastDrawing(), "decimal 1.25");
    EXPECT_EQ(window.InputLabel(0)->caption(), "1.25");
}

TEST_F(TopicWindowTest, CaptionWritesOfTheProgramAreNeverTakenForTypedValues) {
    openPage(window, 0);
    window.drawnPages.clear();

    // While the flag is False, a caption change would count as a typed value and redraw the page.
    // results writes the value labels, so without care Proc_1 would draw more than once.
    IgnoreValueChange = False; // as while the value dialog is open
    window.Proc_1();
    EXPECT_EQ(window.drawnPages, std::vector<int>{0}) << "only the page's own drawing";
    EXPECT_EQ(window.lastDrawing(), "decimal 1.25");

    window.InputLabel(0)->setCaption("9"); // IgnoreValueChange is set again after results
    EXPECT_EQ(window.drawnPages, std::vector<int>{0});
}

// 40000 is beyond the 32767 that a 16-bit whole number can hold.
TEST_F(TopicWindowTest, AWholeValueTooLargeForSixteenBitsKeepsTheOldValue) {
    openPage(window, 1);
    {
        // A typed value that a 16-bit variable cannot hold fails to be stored: the change
        // handler skips that statement, so the variable keeps its value and the page is redrawn
        // with it.
        const ExpectedSkip tooLarge("Overflow");
        enterValue(window, 0, "40000");
    }
    EXPECT_EQ(window.lastDrawing(), "whole 2/5");
    EXPECT_EQ(window.InputLabel(0)->caption(), "2") << "the label shows the value kept";

    // The other value still takes a typed change normally after the failed one.
    enterValue(window, 1, "8");
    EXPECT_EQ(window.lastDrawing(), "whole 2/8");
}

TEST_F(TopicWindowTest, ValueButtonKeepsTheKindWhenThePageNamesNoneAndHidesTheWorking) {
    // The calculations window is shown so the value click can be seen hiding it.
    BareTopicForm calculations("CalcForm");
    calculations.show();
    openPage(window, 2);
    // Page 2 is beyond the table and names no value kind, so the heading set here must survive the
    // click.
    ValueHeading = "Length.";

    window.SelectButton_Click(0);
    EXPECT_EQ(ValueHeading, "Length.");
    EXPECT_EQ(CurrentValueLabel, window.InputLabel(0));
    // The flag is False while the dialog is open, so the typed value is taken as a change.
    EXPECT_EQ(IgnoreValueChange, False);
    EXPECT_FALSE(calculations.isVisible());

    window.drawnPages.clear();
    TheInputForm().Cancel()->click();
    // Cancel sets the flag back without storing or drawing anything.
    EXPECT_EQ(IgnoreValueChange, True);
    EXPECT_TRUE(window.drawnPages.empty()) << "cancelling does not redraw";
}

TEST_F(TopicWindowTest, ActionButtonsShowTheEquationEditorByDefault) {
    // The base's action looks for a window named EquationEditor and shows it.
    BareTopicForm editor("EquationEditor");
    openPage(window, 1);
    window.Trigger(0)->click();
    EXPECT_TRUE(editor.isVisible());
}

// The calculations window shows the working of one drawing: an action that draws the page afresh
// closes it, as a value change does; one that opens an editor leaves it.
TEST_F(TopicWindowTest, AnActionThatRedrawsThePageClosesTheWorking) {
    // The calculations window is shown after the page opens, so only the action's own effect on it
    // is tested.
    BareTopicForm editor("EquationEditor");
    BareTopicForm calculations("CalcForm");
    openPage(window, 1);
    calculations.show();
    window.Trigger(0)->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(calculations.isVisible()) << "opening the editor drew nothing";

    window.actionRedraws = true;
    window.drawnPages.clear();
    window.Trigger(0)->click();
    // The redrawing action draws the current page once.
    EXPECT_EQ(window.drawnPages, std::vector<int>{1});
    EXPECT_FALSE(calculations.isVisible());
}

// Page 2 has no drawer, so the picture is cleared. The caption and its panel keep the title of
// page 0, shown before.
TEST_F(TopicWindowTest, APageWithoutDrawerClearsThePictureAndKeepsTheCaption) {
    openPage(window, 0);
    openPage(window, 2);
    EXPECT_TRUE(window.Picture1()->record().empty());
    EXPECT_EQ(window.caption(), "SAMPLE:   Decimals.");
    EXPECT_EQ(window.SSPanel1()->text(), "SAMPLE:   Decimals.");
}

TEST_F(TopicWindowTest, AHiddenLowerPanelHidesTheCaptionPanelWithoutUpdatingIt) {
    openPage(window, 0);
    // With the lower panel hidden, the caption panel is hidden as well and its text stays from
    // page 0.
    window.Panel3D1()->hide();
    TopicPage[SampleSlot] = 1;
    window.results();
    EXPECT_TRUE(window.SSPanel1()->isHidden());
    EXPECT_EQ(window.SSPanel1()->text(), "SAMPLE:   Decimals.");
}

TEST_F(TopicWindowTest, DrawingShowsTheHourglassAndAFailingDrawerStillRestoresTheState) {
    // The sample drawer fails on purpose below: results skips what escapes it.
    ExpectSkippedStatement("Division by zero");
    // The first drawing shows the hourglass while it runs. This opening draws without failing,
    // since failWhileDrawing is still false.
    openPage(window, 0);
    EXPECT_EQ(window.pointerWhileDrawing, MousePointer::Hourglass);

    window.failWhileDrawing = true;
    // An offset and a null current form that results must put right after the failure.
    DrawOffsetX = 60;
    CurrentForm = nullptr;
    ClearRecordedSkips();
    // The failure is skipped inside results, so nothing escapes it. The skip record shows exactly
    // one skipped "Division by zero".
    EXPECT_NO_THROW(window.results());
    EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
    EXPECT_EQ(IgnoreValueChange, True);
    EXPECT_EQ(DrawOffsetX, 0);
    EXPECT_EQ(CurrentForm, &window);
    EXPECT_EQ(RecordedSkips(), std::vector<std::string>{"Division by zero"});
}

// Unlike StatementFailed, std::out_of_range escapes results, yet the same drawing state is
// restored before it leaves.
TEST_F(TopicWindowTest, AFaultInADrawerIsNotSkippedButLeavesTheDrawingStateRestored) {
    openPage(window, 0);
    window.faultWhileDrawing = true;
    // A stretch of 3 lets the test see results set it back to the topic windows' 1.28.
    DrawStretchY = 3;
    ClearRecordedSkips();

    CurrentForm = nullptr;
    EXPECT_THROW(window.results(), std::out_of_range);
    EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
    EXPECT_EQ(IgnoreValueChange, True);
    EXPECT_EQ(CurrentForm, &window);
    EXPECT_EQ(DrawStretchY, 1.28f);
    EXPECT_EQ(CurrentPicture, window.Picture1());
    EXPECT_TRUE(RecordedSkips().empty());
}

TEST(TopicWindowDesign, AWrongDesignValueFailsLoudly) {
    // A window with empty defaults, so only the design given is tested.
    struct Window : TopicWindow {
        explicit Window(Design design) : TopicWindow(std::move(design)) {}
        void setDefaults() override {}
    };
    // Each wrong design starts from a valid sample and changes one thing.
    const auto sample = [](auto change) {
        TopicWindow::Design design{.name = "Sample", .title = "SAMPLE", .slot = SampleSlot};
        change(design);
        return design;
    };
    // In order: the slot equals TopicSlotCount; no slot at all; a name the chapter table also
    // holds, given together with a slot; 9 value pairs; 4 action buttons; two actions for one
    // button; a page with a value when there are 0 pairs.
    const TopicWindow::Design wrong[] = {
        sample([](auto& d) { d.slot = std::int16_t(TopicSlotCount); }),
        sample([](auto& d) { d.slot = std::nullopt; }), // no slot at all
        sample([](auto& d) { d.name = "Roots"; }),      // the chapter table has it too
        sample([](auto& d) { d.valuePairs = 9; }),
        sample([](auto& d) { d.actionButtons = 4; }),
        sample([](auto& d) {
            d.actions = {"One", "Two"};
            d.actionButtons = 1;
        }),
        sample([](auto& d) {
            d.valuePairs = 0;
            d.pages = {{.values = {{"N"}}}};
        }),
    };
    for (const TopicWindow::Design& design : wrong) {
        EXPECT_THROW(Window{design}, std::logic_error) << design.name.toStdString();
    }
    // Named Roots with no slot, the window takes slot 54 from the chapter table.
    EXPECT_EQ(Window(sample([](auto& d) {
                  d.name = "Roots";
                  d.slot = std::nullopt;
              })).TopicSlot(),
              54)
        << "the chapter table states the slot";
}

TEST_F(TopicWindowTest, ClosingOneWindowHidesTheToolbarAndActivatingAnotherShowsItAgain) {
    SampleWindow other("OtherSample");
    openPage(window, 0);
    openPage(other, 0);

    // unload reports success and hides every toolbar button, including those the other window
    // uses.
    EXPECT_TRUE(window.unload());
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        EXPECT_FALSE(IsToolbarButtonVisible(button)) << button;
    }

    // Activating the other window makes it current and shows its page's toolbar again.
    other.Form_Activate();
    EXPECT_EQ(CurrentForm, &other);
    EXPECT_TRUE(IsToolbarButtonVisible(PrintButton));
    EXPECT_TRUE(IsToolbarButtonVisible(ScaleUpButton));
}

TEST_F(TopicWindowTest, AClosedWindowShownAgainLoadsAfreshWithItsPage) {
    openPage(window, 1);
    window.unload();
    // Unloading frees the picture. Without it, results has nothing to draw on and returns false.
    EXPECT_EQ(window.Picture1(), nullptr);
    EXPECT_FALSE(window.results()) << "nothing to draw on while closed";

    window.drawnPages.clear();
    window.show();
    // The stored page is still 1, so showing the window again loads it and draws page 1 with its
    // defaults.
    EXPECT_EQ(window.drawnPages.front(), 1) << "the load handler draws the page stored before";
    EXPECT_EQ(window.lastDrawing(), "whole 2/5");
}

TEST_F(TopicWindowTest, ResizeLaysOutAndRedrawsAtTheSharedSize) {
    openPage(window, 0);
    window.drawnPages.clear();
    // The shared size that every topic window takes when it is activated.
    EnlargeLevel = 2;
    TopicWidth = 13050;
    TopicHeight = 9505;

    window.Form_Activate();
    EXPECT_EQ(window.width(), 13050);
    // Activation resizes the window to TopicWidth, and the picture's scale height comes out at
    // 413.
    EXPECT_EQ(window.Picture1()->scaleHeight(), 413);
    EXPECT_FALSE(window.drawnPages.empty()) << "the size change redrew the page";
}

TEST_F(TopicWindowTest, PictureClickHidesTheNotesAndTheWorking) {
    BareTopicForm notes("Theory");
    BareTopicForm calculations("CalcForm");
    openPage(window, 0);
    notes.show();
    calculations.show();

    // A click on the picture hides both the Theory notes window and the calculations window.
    window.Picture1_Click();
    EXPECT_FALSE(notes.isVisible());
    EXPECT_FALSE(calculations.isVisible());
}

TEST_F(TopicWindowTest, TheoryButtonEmptiesTheNotesThenFillsThoseOfThePage) {
    openPage(window, 1);
    // A line left in the notes by another window, which must be emptied.
    NotesText[4] = "left from another window";

    window.TheoryButton();
    EXPECT_EQ(NotesText[1], "Notes of page 1.");
    EXPECT_TRUE(NotesText[4].isEmpty());
    EXPECT_EQ(Theory::instance().caption(), "SAMPLE:   Whole Numbers.");
}

} // namespace
} // namespace quorinth
