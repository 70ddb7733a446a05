/*
 * Drives ToolbarAction with each button against a RecordingTopic, which lays itself out on every
 * resize and notes the level and picture size of every redraw. The fixture fixes the frame height,
 * base topic size and paragraph break. Afterwards it unloads the topic, notes and calculation
 * windows so those shared windows carry nothing into the next test. The tests cover scaling up
 * while the frame has room, scaling down to the base size, and printing and copying at the base
 * size before the enlarged window comes back. They also cover a copy after the notes window and
 * where shown calculations appear.
 */
#include "toolkit/ToolbarAction.h"

#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "support/WindowTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/CopyToClipboard.h"
#include "toolkit/FormHost.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/Toolbar.h"
#include "toolkit/WindowSizing.h"

#include <gtest/gtest.h>

namespace quorinth {
namespace {

// A topic window that lays itself out on every resize and notes every redraw: the level it drew
// at and the size its picture had then.
class RecordingTopic : public BareTopicForm {
public:
    // One redraw: the EnlargeLevel it ran at and the size its picture had.
    struct Drawing {
        float level;
        QSize picture;
    };

    explicit RecordingTopic(const QString& name) : BareTopicForm(name) {
        setCaption(name + ":   Adding Fractions.");
    }

    // LayoutTopicWindow takes no window, so this window makes itself CurrentForm first.
    void Form_Resize() override {
        CurrentForm = this;
        LayoutTopicWindow();
    }
    bool Proc_1() override {
        // Counts page set-ups, which the calculations test reads.
        ++setUps;
        return true;
    }
    bool results() override {
        // Pointing CurrentPicture at its own picture lets RecordingClipboard read what the copied
        // picture had drawn.
        CurrentPicture = Picture1();
        Picture1()->cls();
        Picture1()->line(0, 0, 701, 405);
        drawings.push_back({EnlargeLevel, Picture1()->size()});
        return true;
    }
    bool TheoryButton() override {
        // Notes holding the caption let the print and copy tests find them in the output.
        NotesText = {"", "Notes of " + caption(), "", "", ""};
        return true;
    }

    int setUps = 0;
    std::vector<Drawing> drawings;
};

// The clipboard as a test sees it, keeping also what the copied picture had drawn on it.
class RecordingClipboard : public ClipboardCapture {
public:
    void setImage(const QImage& image) override {
        ClipboardCapture::setImage(image);
        // The records are copied at copy time because later redraws clear the picture with cls.
        copiedDrawing = CurrentPicture ? CurrentPicture->record() : std::vector<DrawRecord>{};
    }
    std::vector<DrawRecord> copiedDrawing;
};

class ToolbarActionTest : public WindowTest {
protected:
    ToolbarActionTest() {
        // A known paragraph break fixes the exact notes text a copy is expected to give.
        ParagraphBreak = "\n\n";
        // The frame height limits how far Scale Up may grow the window.
        setFrameHeight(10800);
        TopicWidth = BaseTopicWidth;
        TopicHeight = BaseTopicHeight;
    }
    ~ToolbarActionTest() override {
        for (Form* form : {static_cast<Form*>(&topic), static_cast<Form*>(&Theory::instance()),
                           static_cast<Form*>(&CalcForm::instance())}) {
            form->unload();
        }
    }

    void open(RecordingTopic& window) {
        window.show();
        CurrentForm = &window;
        window.setSize(TopicWidth, TopicHeight);
        // Drawings from showing and sizing are dropped, so each test sees only the redraws its
        // action caused.
        window.drawings.clear();
    }

    // The window as "Scale Up" leaves it at level 2, with the shared size following it.
    void openEnlarged(RecordingTopic& window) {
        open(window);
        ToolbarAction(ScaleUpButton);
        ASSERT_EQ(EnlargeLevel, 2);
        // Drops the redraws from scaling up, so later checks see only their own action.
        window.drawings.clear();
    }

    RecordingTopic topic{"Fractions"};
};

TEST_F(ToolbarActionTest, ScaleUpEnlargesOneStepToTheTopLeftWhileTheFrameHasRoom) {
    open(topic);
    topic.move(900, 600);
    ToolbarAction(ScaleUpButton);

    // From the base 10875 wide, the first step gives 10875 × 1.2 = 13050 and level 2; the next
    // gives 13050 × 1.2 = 15660 and level 3.
    EXPECT_EQ(topic.width(), 13050);
    EXPECT_NEAR(topic.height(), 9505, 15) << "8055 x 1.18 in whole pixels";
    EXPECT_EQ(EnlargeLevel, 2);
    // Scaling up also moves the window from (900, 600) to the frame's top left.
    EXPECT_EQ(QPoint(topic.left(), topic.top()), QPoint(0, 0));
    EXPECT_EQ(TopicWidth, topic.width());
    EXPECT_EQ(TopicHeight, topic.height());
    ASSERT_FALSE(topic.drawings.empty());
    EXPECT_EQ(topic.drawings.back().level, 2);

    const int enlargedHeight = topic.height();
    // Heights 30 below and 30 above height × 4/3 fix where the frame is tall enough for the next
    // step.
    setFrameHeight(enlargedHeight * 4 / 3 - 30);
    ToolbarAction(ScaleUpButton);
    EXPECT_EQ(topic.height(), enlargedHeight) << "a frame below height / 0.75 stops the step";
    EXPECT_EQ(EnlargeLevel, 2);

    setFrameHeight(enlargedHeight * 4 / 3 + 30);
    ToolbarAction(ScaleUpButton);
    EXPECT_EQ(topic.width(), 15660);
    EXPECT_EQ(EnlargeLevel, 3);
}

TEST_F(ToolbarActionTest, ScaleDownReturnsToTheBaseSizeAndRedrawsEvenAtLevelZero) {
    open(topic);
    ToolbarAction(ScaleDownButton);

    // Scale Down at level 0 still redraws. At the base size the Calcbox is 346 high with a 417 ×
    // 346 scale.
    EXPECT_EQ(QSize(topic.width(), topic.height()), QSize(10875, 8055));
    EXPECT_EQ(QSize(TopicWidth, TopicHeight), QSize(10875, 8055));
    EXPECT_EQ(EnlargeLevel, 0);
    EXPECT_FALSE(topic.drawings.empty());
    EXPECT_EQ(topic.Calcbox()->height(), 346);
    EXPECT_EQ(topic.Calcbox()->scaleWidth(), 417);
    EXPECT_EQ(topic.Calcbox()->scaleHeight(), 346);

    openEnlarged(topic);
    ToolbarAction(ScaleDownButton);
    EXPECT_EQ(QSize(TopicWidth, TopicHeight), QSize(10875, 8055));
    EXPECT_EQ(EnlargeLevel, 0);
}

TEST_F(ToolbarActionTest, ScaleDownLeavesASpecialWindowAloneAndHidesTheToolbar) {
    BareTopicForm editor("StatsEditor");
    // A window with topicSized false keeps its size and level under Scale Down, while all toolbar
    // buttons are still hidden.
    editor.topicSized = false;
    editor.show();
    editor.setSize(13050, 9510);
    CurrentForm = &editor;
    EnlargeLevel = 2;
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        SetToolbarButtonVisible(button, true);
    }

    ToolbarAction(ScaleDownButton);

    EXPECT_EQ(QSize(editor.width(), editor.height()), QSize(13050, 9510));
    EXPECT_EQ(EnlargeLevel, 2);
    for (int button = 1; button <= ToolbarButtonCount; ++button) {
        EXPECT_FALSE(IsToolbarButtonVisible(button)) << "button " << button;
    }
    editor.unload();
}

TEST_F(ToolbarActionTest, PrintDrawsAtTheBaseSizeAndLeavesAnEnlargedWindowEnlarged) {
    PrinterCapture printer;
    openEnlarged(topic);
    const QSize enlarged(topic.width(), topic.height());

    ToolbarAction(PrintButton);

    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_GE(topic.drawings.size(), 2u);
    // Printing redraws at level 0 first, then redraws at level 2 once the enlarged size is back.
    const RecordingTopic::Drawing printed = topic.drawings.front();
    EXPECT_EQ(printed.level, 0);
    const std::vector<PrintedItem>& items = printer.documents()[0].items;
    EXPECT_EQ(items[0].text, topic.caption());
    // The printed picture area is 15 times the level-0 picture size in each dimension.
    EXPECT_EQ(items[2].area.size(), printed.picture * 15) << "the base-size picture is printed";
    EXPECT_EQ(items[3].text.trimmed(), "Notes of " + topic.caption());

    EXPECT_EQ(QSize(topic.width(), topic.height()), enlarged);
    EXPECT_EQ(EnlargeLevel, 2);
    EXPECT_EQ(topic.drawings.back().level, 2);
    // After printing the mouse pointer is back to default, and the calculation window takes the
    // topic's caption.
    EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
    EXPECT_EQ(CalcForm::instance().caption(), topic.caption());
}

TEST_F(ToolbarActionTest, CopyTakesTheBaseSizePictureWithTheNoticeAndLeavesTheWindowEnlarged) {
    RecordingClipboard clipboard;
    openEnlarged(topic);
    const QSize enlarged(topic.width(), topic.height());

    ToolbarAction(CopyButton);

    ASSERT_FALSE(topic.drawings.empty());
    EXPECT_EQ(clipboard.image().size(), topic.drawings.front().picture);
    const auto notice = std::find_if(
        clipboard.copiedDrawing.begin(), clipboard.copiedDrawing.end(), [](const DrawRecord& item) {
            return item.kind == DrawKind::Text && item.text == CopyNotice;
        });
    ASSERT_NE(notice, clipboard.copiedDrawing.end());
    // The notice sits at x 620 in size 8 on the level-0 picture.
    EXPECT_EQ(notice->from.x(), 620);
    EXPECT_EQ(notice->fontSize, 8) << "size 7 at level 0";

    EXPECT_EQ(QSize(topic.width(), topic.height()), enlarged);
    EXPECT_EQ(EnlargeLevel, 2);
}

TEST_F(ToolbarActionTest, AfterTheNotesWindowACopyTakesTheNotesTextThenThePictureAgain) {
    ClipboardCapture clipboard;
    open(topic);

    ToolbarAction(NotesButton);
    EXPECT_TRUE(Theory::instance().isVisible());
    Theory::instance().Form_Activate(); // the offscreen platform does not activate tool windows
    ToolbarAction(CopyButton);
    // While the notes window is the active one, a copy takes the caption and notes as text and
    // then resets CopySource to the picture.
    EXPECT_EQ(clipboard.text(), topic.caption() + "\n\n\n" + JoinedNotes());
    EXPECT_EQ(CopySource, CopyPicture);

    // So the next copy takes the picture again and leaves no text on the clipboard.
    ToolbarAction(CopyButton);
    EXPECT_TRUE(clipboard.text().isEmpty());
    EXPECT_FALSE(clipboard.image().isNull());
}

TEST_F(ToolbarActionTest, ShowCalculationsDrawsTheWorkingInsideTheFiveAlgebraWindows) {
    RecordingTopic algebra0("Algebra0");
    // InPictureRedrawn draws the working in the topic through results, and InPictureSetUpAgain
    // runs Proc_1 once instead. A topic with neither shows the working in the CalcForm window.
    algebra0.working = WorkingShown::InPictureRedrawn;
    open(algebra0);
    ToolbarAction(CalcButton);
    EXPECT_EQ(CalcInTopic, True);
    EXPECT_FALSE(algebra0.drawings.empty()) << "Algebra0 redraws through results";
    EXPECT_FALSE(CalcForm::instance().isVisible());
    algebra0.unload();

    RecordingTopic laws("Laws");
    laws.working = WorkingShown::InPictureSetUpAgain;
    open(laws);
    ToolbarAction(CalcButton);
    EXPECT_EQ(laws.setUps, 1) << "the other four set their page up again";
    EXPECT_FALSE(CalcForm::instance().isVisible());
    laws.unload();

    open(topic);
    ToolbarAction(CalcButton);
    EXPECT_EQ(CalcInTopic, False);
    EXPECT_TRUE(CalcForm::instance().isVisible());
}

} // namespace
} // namespace quorinth
