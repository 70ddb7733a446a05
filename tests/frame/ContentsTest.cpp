/*
 * Checks the contents dispatch, which turns a tree node number into an open chapter window at a
 * topic page, and the forward and back steps built on it. Each RecordingWindow plays a chapter
 * window: loading it runs Proc_1, which appends TopicPage at its slot, so pages lists in order the
 * page seen at every draw. The dispatch and these tests share globals (CurrentForm,
 * CurrentListPosition, TopicPage, ChapStart, ChapEnd). Each test therefore resets them before and
 * after, and the fixture sets ChapStart to 1 and ChapEnd to 253.
 */
#include "frame/Contents.h"

#include "toolkit/Form.h"
#include "toolkit/SharedState.h"

#include <QWidget> // for the inline widget accessors of Form
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// A window of the topic shape: its load step runs Proc_1, and Proc_1 records the page it finds.
class RecordingWindow : public Form {
public:
    // slot_ is the TopicPage index this window reads, and the one name serves as both Form
    // arguments.
    RecordingWindow(const QString& name, int slot) : Form(name, name), slot_(slot) {}

    // Counting loads lets a test tell a window that was closed and loaded again from a redraw of
    // one already open.
    void Form_Load() override {
        ++loads;
        Proc_1();
    }
    bool Proc_1() override {
        // Records whatever page is stored when Proc_1 runs, so a first load shows the page left
        // from before (0 after a reset), ahead of the page the dispatch then sets.
        pages.push_back(TopicPage[slot_]);
        return true;
    }

    int loads = 0;
    std::vector<std::int32_t> pages;

private:
    int slot_;
};

class ContentsDispatch : public testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        ChapStart = 1;
        ChapEnd = 253;
    }
    void TearDown() override { ResetSharedState(); }

    // The test's window the dispatch made current; a failure and null when it is none of them.
    static RecordingWindow* currentTestWindow() {
        // dynamic_cast gives null when CurrentForm is null or is a form of another type; EXPECT_NE
        // records the failure and lets callers stop on the null themselves.
        auto* window = dynamic_cast<RecordingWindow*>(CurrentForm);
        EXPECT_NE(window, nullptr) << "the current window is not one of the test's";
        return window;
    }

    // Opens a node as setup, then clears every pages list so a test checks only what its own call
    // draws; a failed ASSERT here returns from this helper only.
    void openedBefore(std::int16_t node) {
        ASSERT_TRUE(OpenContentsNode(node));
        numberSystems.pages.clear();
        numberConversion.pages.clear();
        binaryArithmetic.pages.clear();
        quiz.pages.clear();
    }

    // Slots 51, 52, 90 and 136 are the TopicPage indices these windows read. Constructing a window
    // here is what makes its chapter openable: without the quiz window, ContentsWithoutQuiz finds
    // that its node opens nothing.
    RecordingWindow numberSystems{"NumberSystems", 51};
    RecordingWindow numberConversion{"NumberConversion", 52};
    RecordingWindow binaryArithmetic{"BinaryArithmetic", 90};
    RecordingWindow quiz{"AssessmentMaths", 136};
    // A tool window that the contents never opens.
    RecordingWindow basicWindow{"Programming", 0};
};

struct DispatchCase {
    std::int16_t node;
    const char* window;
    std::vector<std::int32_t> pagesSeen; // by each Proc_1 in turn
};

class NodeDispatch : public ContentsDispatch, public testing::WithParamInterface<DispatchCase> {};

// A first opening draws the page stored before while loading, then the chosen page; the quiz also
// sets up its question inside the dispatch.
TEST_P(NodeDispatch, OpensTheChaptersWindowAtTheNodesPage) {
    const DispatchCase& expected = GetParam();

    EXPECT_TRUE(OpenContentsNode(expected.node));

    ASSERT_NE(CurrentForm, nullptr);
    EXPECT_EQ(CurrentForm->name(), expected.window);
    EXPECT_TRUE(CurrentForm->isLoaded());
    EXPECT_EQ(CurrentListPosition, expected.node);
    const RecordingWindow* window = currentTestWindow();
    ASSERT_NE(window, nullptr);
    // Node 16, for example, opens NumberSystems, whose first topic is node 3, so the load draws
    // the stored 0 and the dispatch then draws 16 − 3 = 13.
    EXPECT_EQ(window->pages, expected.pagesSeen);
}

// Chapter pages count from the chapter's first topic, so 253 in chapter 32 is 253 − 247 = 6. Quiz
// pages count from node 255, so 254 gives −1 and 283 gives 28, and the quiz draws three times: the
// load, then twice more.
INSTANTIATE_TEST_SUITE_P(Nodes, NodeDispatch,
                         testing::Values(DispatchCase{3, "NumberSystems", {0, 0}},
                                         DispatchCase{16, "NumberSystems", {0, 13}},
                                         DispatchCase{18, "NumberConversion", {0, 0}},
                                         DispatchCase{253, "BinaryArithmetic", {0, 6}},
                                         DispatchCase{254, "AssessmentMaths", {0, -1, -1}},
                                         DispatchCase{255, "AssessmentMaths", {0, 0, 0}},
                                         DispatchCase{283, "AssessmentMaths", {0, 28, 28}}));

TEST_F(ContentsDispatch, TopicWindowMovesToTheFramesCorner) {
    numberSystems.show();
    numberSystems.move(600, 450);
    std::int16_t blankNode = 0;

    // With showVal True, node 5 sets slot 51 to 5 − 3 = 2 and moves the window to the corner but
    // draws nothing; the single 0 in pages comes from the load that show triggered.
    Contents(5, blankNode, True);

    EXPECT_EQ(blankNode, 0);
    EXPECT_EQ(TopicPage[51], 2);
    EXPECT_EQ(numberSystems.left(), 0);
    EXPECT_EQ(numberSystems.top(), 0);
    EXPECT_EQ(numberSystems.pages, std::vector<std::int32_t>{0}) << "the caller draws the page";
}

TEST_F(ContentsDispatch, NodesThatOpenNothing) {
    openedBefore(5);
    // The root, chapter nodes, numbers outside the tree and a chapter whose window is not built.
    for (const std::int16_t node : {1, 2, 17, 246, 0, -3, 284, 32767, 24}) {
        // Moving the window away on each pass means the corner check sees where this call leaves
        // it, not an earlier pass. Node 24 lies in chapter 3, whose window no test constructs.
        numberSystems.move(600, 450);
        std::int16_t blankNode = 0;

        Contents(node, blankNode, True);

        // Each node here must set blankNode and record itself as CurrentListPosition, while
        // CurrentForm and its page stay as they were.
        EXPECT_EQ(blankNode, True) << node;
        EXPECT_EQ(CurrentListPosition, node);
        EXPECT_EQ(CurrentForm, &numberSystems);
        EXPECT_EQ(TopicPage[51], 2);
        EXPECT_EQ(numberSystems.left(), 0) << node;
        EXPECT_EQ(numberSystems.top(), 0) << node;
    }
    // No draw happened across all nine nodes, and OpenContentsNode reports false for a node that
    // opens nothing.
    EXPECT_TRUE(numberSystems.pages.empty());
    EXPECT_FALSE(OpenContentsNode(2));
}

TEST_F(ContentsDispatch, ShowValZeroChangesNothing) {
    CurrentListPosition = 40;
    std::int16_t blankNode = 0;

    // With showVal 0, neither a topic node nor the root touches anything, including the preset
    // position 40.
    Contents(3, blankNode, 0);
    Contents(1, blankNode, 0);

    EXPECT_EQ(blankNode, 0);
    EXPECT_EQ(CurrentListPosition, 40);
    EXPECT_EQ(CurrentForm, nullptr);
    EXPECT_FALSE(numberSystems.isLoaded());
}

TEST_F(ContentsDispatch, BlankNodeIsNeverClearedByTheDispatch) {
    // blankNode is only ever set by the dispatch, so a True from an earlier call survives a
    // successful open.
    std::int16_t blankNode = True;
    Contents(3, blankNode, True);
    EXPECT_EQ(blankNode, True);
}

TEST_F(ContentsDispatch, QuestionClosesOnlyTheWindowTheContentsOpenedLast) {
    openedBefore(3);
    basicWindow.show();
    CurrentForm = &basicWindow; // as its activation does

    // The quiz must close numberSystems, the window the contents opened last, but keep basicWindow
    // even though it is current. The page is 260 − 255 = 5.
    EXPECT_TRUE(OpenContentsNode(260));

    EXPECT_FALSE(numberSystems.isLoaded());
    EXPECT_TRUE(basicWindow.isLoaded());
    EXPECT_TRUE(quiz.isLoaded());
    EXPECT_EQ(TopicPage[136], 5);
}

TEST_F(ContentsDispatch, NextQuestionReopensTheQuiz) {
    openedBefore(255);
    ASSERT_EQ(quiz.loads, 1);

    // The quiz, already open at 255, is closed and loaded again: the load draws the stored 0, then
    // the question at 256 − 255 = 1 is drawn twice.
    EXPECT_TRUE(OpenContentsNode(256));

    EXPECT_EQ(quiz.loads, 2);
    EXPECT_EQ(quiz.pages, (std::vector<std::int32_t>{0, 1, 1}));
}

TEST(ContentsWithoutQuiz, QuizNodeOpensNothing) {
    // A plain test outside the fixture, so it resets the shared state itself, at the start and at
    // the end.
    ResetSharedState();
    ChapStart = 1;
    ChapEnd = 253;
    RecordingWindow numberSystems("NumberSystems", 51);
    ASSERT_TRUE(OpenContentsNode(3));
    std::int16_t blankNode = 0;

    // No AssessmentMaths window exists here, so the quiz node counts as blank: blankNode is set,
    // slot 136 stays 0 and the open chapter window is kept.
    Contents(255, blankNode, True);

    EXPECT_EQ(blankNode, True);
    EXPECT_TRUE(numberSystems.isLoaded());
    EXPECT_EQ(TopicPage[136], 0);
    ResetSharedState();
}

// Stepping.

struct StepCase {
    std::int16_t from;
    std::int16_t to;
    const char* window;
    std::int32_t page;
};

class StepForward : public ContentsDispatch, public testing::WithParamInterface<StepCase> {};

TEST_P(StepForward, OpensTheNextTopicThatHasAWindow) {
    // The reset leaves CurrentForm null, so each case also covers stepping with no window open.
    CurrentListPosition = GetParam().from;

    SearchForward();

    EXPECT_EQ(CurrentListPosition, GetParam().to);
    ASSERT_NE(CurrentForm, nullptr);
    EXPECT_EQ(CurrentForm->name(), GetParam().window);
    const RecordingWindow* window = currentTestWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->pages.empty());
    // Only the last draw is checked, because a first load adds the stored page ahead of it.
    EXPECT_EQ(window->pages.back(), GetParam().page);
}

// Only chapters 1, 2 and 32 have windows here, so from node 22 the step passes chapters 3 to 31.
INSTANTIATE_TEST_SUITE_P(Nodes, StepForward,
                         testing::Values(StepCase{0, 3, "NumberSystems", 0},
                                         StepCase{3, 4, "NumberSystems", 1},
                                         StepCase{16, 18, "NumberConversion", 0},
                                         StepCase{22, 247, "BinaryArithmetic", 0},
                                         StepCase{253, 3, "NumberSystems", 0},
                                         StepCase{260, 3, "NumberSystems", 0}));

TEST_F(ContentsDispatch, StepForwardLeavesThePassedChaptersOpen) {
    openedBefore(16);
    // The step from 16 to 18 crosses into chapter 2 but leaves chapter 1's window loaded.
    SearchForward();
    EXPECT_TRUE(numberSystems.isLoaded());
    EXPECT_EQ(CurrentForm, &numberConversion);
}

TEST_F(ContentsDispatch, StepBackIntoThePreviousChapterClosesTheWindowItLeaves) {
    openedBefore(18);
    basicWindow.show();

    // From node 18, the first topic of chapter 2, the step skips chapter node 17 and lands on 16.
    // It closes numberConversion, keeps basicWindow, which the contents did not open, and loads
    // numberSystems, which draws the stored 0 and then 13.
    SearchBack();

    EXPECT_EQ(CurrentListPosition, 16);
    EXPECT_FALSE(numberConversion.isLoaded());
    EXPECT_TRUE(basicWindow.isLoaded());
    EXPECT_EQ(CurrentForm, &numberSystems);
    EXPECT_EQ(numberSystems.pages, (std::vector<std::int32_t>{0, 13}));
}

TEST_F(ContentsDispatch, StepBackWithinAChapter) {
    openedBefore(10);
    // Within one chapter there is no reload, only one draw of 9 − 3 = 6.
    SearchBack();
    EXPECT_EQ(CurrentListPosition, 9);
    EXPECT_EQ(numberSystems.pages, (std::vector<std::int32_t>{6}));
    EXPECT_EQ(numberSystems.loads, 1);
}

TEST_F(ContentsDispatch, StepBackFromTheFirstTopicComesBackToIt) {
    openedBefore(3);

    // From node 3 the step reaches chapter node 2, closes NumberSystems there, and comes back to
    // 3.
    SearchBack();

    EXPECT_EQ(CurrentListPosition, 3);
    EXPECT_EQ(numberSystems.loads, 2) << "closed at the chapter node, then opened again";
    EXPECT_EQ(numberSystems.pages, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(ContentsDispatch, StepBackWithNothingOpenedOpensTheFirstTopic) {
    SearchBack();
    EXPECT_EQ(CurrentListPosition, 3);
    EXPECT_EQ(CurrentForm, &numberSystems);
}

TEST_F(ContentsDispatch, StepBackThroughTheQuiz) {
    openedBefore(255);

    // From 255 the step stays in the quiz at page 254 − 255 = −1. The next step leaves it for 253,
    // page 6 of chapter 32, yet the quiz window stays loaded.
    SearchBack();
    EXPECT_EQ(CurrentListPosition, 254);
    EXPECT_EQ(TopicPage[136], -1);

    SearchBack();
    EXPECT_EQ(CurrentListPosition, 253);
    EXPECT_EQ(CurrentForm, &binaryArithmetic);
    EXPECT_EQ(TopicPage[90], 6);
    EXPECT_TRUE(quiz.isLoaded());
}

TEST(ContentsStepping, EndsWhenNoWindowExists) {
    // Two ways to have no window: a range with both bounds 0, and the usual range with no chapter
    // window constructed. The test can finish only if neither step loops forever, and neither may
    // make any window current.
    for (const std::int16_t chapEnd : {0, 253}) {
        ResetSharedState();
        ChapStart = chapEnd == 0 ? 0 : 1;
        ChapEnd = chapEnd;

        SearchForward();
        SearchBack();

        EXPECT_EQ(CurrentForm, nullptr);
    }
    ResetSharedState();
}

} // namespace
} // namespace quorinth
