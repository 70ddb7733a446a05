// The contract every registered topic window keeps, checked over the one list of windows: its
// page table agrees with the chapter table, every page opens through the contents dispatch and
// draws without a skipped statement (a page with a drawer draws something or fills its chart), the
// notes follow the page, every value button asks for a known kind, the action buttons show what
// the page designs and open the editors they name, and print and copy work.

#include "frame/Contents.h"
#include "frame/ContentsTree.h"
#include "frame/TopicWindow.h"
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/Printer.h"
#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/InputForm.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "topics/TopicWindowList.h"

#include <QPushButton>
#include <set>

namespace quorinth {
namespace {

// The chapter (1 to 32) whose window this is, or 0 when no contents node opens it.
int ChapterOf(const TopicWindow& window) {
    for (int chapter = 1; chapter <= TopicChapterCount; ++chapter) {
        if (ContentsChapters()[chapter - 1].windowName == window.name()) {
            return chapter;
        }
    }
    return 0;
}

class TopicWindowContractTest : public WindowTest {
protected:
    ~TopicWindowContractTest() override {
        equationEditor.unload();
        algebraEditor.unload();
    }

    // Opens the page as the user does: through its contents node, or as the dispatch would for a
    // window that no node opens.
    void open(TopicWindow& window, int page) {
        if (const int chapter = ChapterOf(window)) {
            ASSERT_TRUE(OpenContentsNode(std::int16_t(ChapterFirst(chapter) + page)));
            EXPECT_EQ(CurrentForm, &window);
            EXPECT_EQ(window.page(), page);
        } else {
            OpenTopicPage(window, page);
        }
    }

    void checkPage(TopicWindow& window, int page);
    void checkValues(TopicWindow& window, const TopicWindow::PageDesign& design);
    void checkActions(TopicWindow& window);
    void checkPrintAndCopy(TopicWindow& window, const TopicWindow::PageDesign& design);

    // The stand-in of the tool window an action button of that caption opens, or null.
    BareTopicForm* toolOpenedBy(const QString& action) {
        if (action == "Equation Editor") {
            return &equationEditor;
        }
        return action == "Algebra Editor" ? &algebraEditor : nullptr;
    }

    BareTopicForm equationEditor{"EquationEditor"};
    BareTopicForm algebraEditor{"AlgebraEditor"};
};

void TopicWindowContractTest::checkPage(TopicWindow& window, int page) {
    const TopicWindow::PageDesign& design = window.pages()[page];
    open(window, page);
    EXPECT_EQ(window.caption(),
              design.titleAlone ? design.title : window.TopicTitle() + ":   " + design.title);
    EXPECT_EQ(window.Panel3D1()->isHidden(), design.hidesPanel);
    EXPECT_EQ(window.SSPanel1()->isHidden(), design.hidesPanel);
    if (!design.hidesPanel) {
        EXPECT_EQ(window.SSPanel1()->text(), window.caption());
    }
    EXPECT_EQ(ToolbarMask[window.TopicSlot()], design.toolbar);

    ClearRecordedSkips();
    window.results();
    EXPECT_TRUE(RecordedSkips().empty()) << "skipped: " << RecordedSkips().front();
    if (design.draw) {
        // A page draws on its picture, or fills the chart it shows over the picture.
        const ChartControl* chart = window.MSChart1();
        const bool chartFilled = chart && chart->isVisible() && chart->rowCount() > 0;
        EXPECT_TRUE(!window.Picture1()->record().empty() || chartFilled);
    }

    // Notes follow the page, paragraph 4 of another window's notes included.
    NotesText[4] = "left by another window";
    ToolbarAction(NotesButton);
    EXPECT_EQ(design.notes[0].isEmpty(), (design.toolbar & MaskNotes) == 0)
        << "a page with the notes button has notes, one without has none";
    for (int paragraph = 1; paragraph <= 4; ++paragraph) {
        EXPECT_EQ(NotesText[paragraph], design.notes[paragraph - 1]) << paragraph;
    }
    EXPECT_EQ(Theory::instance().caption(), window.caption());

    checkValues(window, design);
    checkActions(window);
    checkPrintAndCopy(window, design);
}

void TopicWindowContractTest::checkValues(TopicWindow& window,
                                          const TopicWindow::PageDesign& design) {
    for (int index = 0; index < int(design.values.size()); ++index) {
        SCOPED_TRACE(index);
        const TopicWindow::PageValue& value = design.values[index];
        EXPECT_EQ(window.SelectButton(index)->text(), value.name);
        EXPECT_FALSE(window.SelectButton(index)->isHidden());
        EXPECT_EQ(window.InputLabel(index)->caption(), value.text());
        window.SelectButton(index)->click(); // an unknown kind fails the test as a fault
        EXPECT_EQ(InputKindInDialog(), value.kind);
        TheInputForm().Cancel()->click();
    }
}

void TopicWindowContractTest::checkActions(TopicWindow& window) {
    const QStringList actions = window.actionsShown();
    for (int index = 0; window.Trigger(index); ++index) {
        SCOPED_TRACE(index);
        const bool designed = index < actions.size();
        EXPECT_EQ(window.Trigger(index)->isHidden(), !designed);
        EXPECT_EQ(window.Trigger(index)->isEnabled(), designed);
        if (designed) {
            EXPECT_EQ(window.Trigger(index)->text(), actions[index]);
        }
        if (BareTopicForm* tool = toolOpenedBy(actions.value(index))) {
            tool->hide();
            window.Trigger(index)->click();
            EXPECT_TRUE(tool->isVisible());
        }
    }
}

void TopicWindowContractTest::checkPrintAndCopy(TopicWindow& window,
                                                const TopicWindow::PageDesign& design) {
    // A page of random values takes new ones at every drawing, and the copy draws the page twice:
    // from the same seed, its second drawing shows what the second drawing here shows.
    constexpr std::uint32_t Seed = 1;
    SeedRandomStream(Seed);
    window.results();
    window.results();
    const QStringList drawn = DrawingRecord(*window.Picture1()).texts();
    PrinterCapture printer;
    ClipboardCapture clipboard;
    ToolbarAction(PrintButton);
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents()[0].items[0].text, window.caption());
    SeedRandomStream(Seed);
    ToolbarAction(CopyButton);
    EXPECT_FALSE(clipboard.image().isNull());
    if (!design.countsDrawings) {
        EXPECT_EQ(DrawingRecord(*window.Picture1()).texts(), drawn)
            << "redrawn at its size after the copy";
    }
}

TEST(TopicWindowList, GivesEveryWindowASlotOfItsOwn) {
    std::set<std::int16_t> usedSlots;
    ASSERT_FALSE(CreateTopicWindows().empty());
    for (const TopicWindow* window : CreateTopicWindows()) {
        EXPECT_TRUE(usedSlots.insert(window->TopicSlot()).second) << window->name().toStdString();
    }
}

// One test per registered window, named after it.
class EveryTopicWindow : public TopicWindowContractTest,
                         public testing::WithParamInterface<std::size_t> {
protected:
    TopicWindow& window() const { return *CreateTopicWindows()[GetParam()]; }
};

TEST_P(EveryTopicWindow, KeepsTheTopicWindowContract) {
    TopicWindow& window = this->window();
    if (const int chapter = ChapterOf(window)) {
        EXPECT_EQ(window.pages().size(), ContentsChapters()[chapter - 1].topics.size())
            << "one page per contents node";
    }
    for (int page = 0; page < int(window.pages().size()); ++page) {
        SCOPED_TRACE(page);
        checkPage(window, page);
    }
    window.unload();
}

INSTANTIATE_TEST_SUITE_P(TopicWindowList, EveryTopicWindow,
                         testing::Range(std::size_t{0}, CreateTopicWindows().size()),
                         [](const testing::TestParamInfo<std::size_t>& window) {
                             return CreateTopicWindows()[window.param]->name().toStdString();
                         });

} // namespace
} // namespace quorinth
