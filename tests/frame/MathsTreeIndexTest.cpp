/*
 * Checks the contents window, MathsTreeIndex, through its public controls: the tree of nodes, the
 * search text box and the list of hits. Each fixture test writes a short search file into a
 * temporary folder and builds the window on that folder. Showing the window loads the tree and
 * reads the phrases. Setting the search text fills the hit list, and a click or Enter on a hit or
 * a tree node opens a page through the shared state (CurrentForm, TopicPage, CurrentListPosition).
 * A last test checks the shipped search file against the node names.
 */
#include "frame/MathsTreeIndex.h"

#include "frame/ContentsTree.h"
#include "platform/MessageBox.h"
#include "platform/SequentialReader.h"
#include "support/DataFolder.h"
#include "toolkit/FormHost.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"

#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// A form that only counts calls of Proc_1. A test that builds one named NumberSystems can tell
// whether a click opened that window, and how many times it drew.
class DrawnWindow : public Form {
public:
    DrawnWindow(const QString& name) : Form(name, name) {}
    bool Proc_1() override {
        ++draws;
        return true;
    }
    int draws = 0;
};

// Phrases for nodes 1 to 8; the file ends there.
const QByteArray ShortSearchFile = "\"Mathematics\"\r\n"
                                   "\"Number Systems: column addition, subtraction\"\r\n"
                                   "\"addition of whole numbers\"\r\n"
                                   "\"Subtraction\"\r\n"
                                   "\"Index (SI) form\"\r\n"
                                   "\"\"\r\n"
                                   "\"Addition of Fractions\"\r\n"
                                   "\"Subtraction\"\r\n";

// Resetting the shared state before and after each test keeps one test's CurrentForm, TopicPage
// and toolbar settings from reaching the next.
class ContentsWindow : public testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        writeSearchFile(ShortSearchFile);
    }
    void TearDown() override { ResetSharedState(); }

    // Writes the phrases into the folder the window was built on. The ASSERT only ends this
    // helper, so a failed open still lets the calling test run on.
    void writeSearchFile(const QByteArray& content) {
        QFile file(folder.filePath("MathematicsIndex.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // The search runs on the text change itself. The list is read back in its shown order, each
    // row with the node that HitNode stores on the item.
    std::vector<std::pair<std::string, int>> hitsFor(const QString& text) {
        contents.Text1()->setText(text);
        std::vector<std::pair<std::string, int>> hits;
        for (int row = 0; row < contents.List1()->count(); ++row) {
            const QListWidgetItem& hit = *contents.List1()->item(row);
            hits.emplace_back(hit.text().toStdString(), MathsTreeIndex::HitNode(hit));
        }
        return hits;
    }

    // Walks every item of the tree, depth first, until one carries the node number asked for. The
    // caller must pass a node that is in the tree.
    QTreeWidgetItem& nodeItem(int node) {
        QTreeWidgetItemIterator item(contents.TreeView1());
        while (*item && ContentsNodeNumber(**item) != node) {
            ++item;
        }
        return **item;
    }

    // The temporary folder must be declared before the window, so it exists and has a path when
    // the window is built on it.
    QTemporaryDir folder;
    MathsTreeIndex contents{folder.path()};
};

using Hits = std::vector<std::pair<std::string, int>>;

TEST_F(ContentsWindow, LoadingBuildsTheTreeAndSetsTheSteppingRange) {
    contents.show();
    EXPECT_EQ(contents.TreeView1()->topLevelItem(0)->text(0), "Mathematics");
    // The stepping range covers nodes 1 to 253 even though the short search file holds only 8
    // phrases, so the range does not come from that file.
    EXPECT_EQ(ChapStart, 1);
    EXPECT_EQ(ChapEnd, 253);
}

TEST_F(ContentsWindow, SearchListsMatchingPhrasesSortedWithTheirNodes) {
    contents.show();

    // Matching ignores case, and hits are sorted by phrase without regard to case: "Addition of F"
    // comes before "addition of w", which comes before "Number Systems".
    EXPECT_EQ(hitsFor("ADDition"), (Hits{{"Addition of Fractions", 7},
                                         {"addition of whole numbers", 3},
                                         {"Number Systems: column addition, subtraction", 2}}));
    // Both "Subtraction" phrases are kept, and equal phrases come in node order, 4 before 8.
    EXPECT_EQ(hitsFor("subtraction"), (Hits{{"Number Systems: column addition, subtraction", 2},
                                            {"Subtraction", 4},
                                            {"Subtraction", 8}}));
}

// The brackets in "(SI)" match themselves. "." and "[" find nothing because no phrase holds them,
// whereas read as patterns they would match every phrase or be invalid.
TEST_F(ContentsWindow, SearchTextIsPlainText) {
    contents.show();
    EXPECT_EQ(hitsFor("(SI)"), (Hits{{"Index (SI) form", 5}}));
    EXPECT_TRUE(hitsFor(".").empty());
    EXPECT_TRUE(hitsFor("[").empty());
}

TEST_F(ContentsWindow, EmptySearchTextListsEveryPhraseThatIsNotEmpty) {
    contents.show();
    // Setting "x" first makes the later empty text a real change, so the search runs again. Seven
    // of the eight phrases come back because node 6's phrase is empty.
    contents.Text1()->setText("x");
    EXPECT_EQ(hitsFor("").size(), 7u);
}

TEST_F(ContentsWindow, MissingSearchFileFindsNothingAndSaysNothing) {
    // MessageCapture records every message box the window raises, so the last check can prove that
    // nothing was shown.
    MessageCapture messages;
    QFile::remove(folder.filePath("MathematicsIndex.txt"));
    contents.show();

    EXPECT_TRUE(hitsFor("").empty());
    EXPECT_TRUE(hitsFor("Addition").empty());

    // Not retried while the program runs.
    writeSearchFile(ShortSearchFile);
    contents.unload();
    contents.show();
    EXPECT_TRUE(hitsFor("").empty());
    EXPECT_TRUE(messages.messages().empty());
}

// The phrases are read only once. After unload and show, the caption, search text and list start
// afresh, but the search still finds the three Subtraction phrases of the first file and nothing
// from the rewritten one.
TEST_F(ContentsWindow, ShowingAgainKeepsThePhrasesAndStartsAfresh) {
    contents.show();
    contents.setCaption("Contents : Quorinth");
    contents.Text1()->setText("Sub");
    writeSearchFile("\"Replaced\"\r\n");

    contents.unload();
    contents.show();

    EXPECT_EQ(contents.caption(), "Contents");
    EXPECT_TRUE(contents.Text1()->text().isEmpty());
    EXPECT_EQ(contents.List1()->count(), 0);
    EXPECT_EQ(hitsFor("Subtraction").size(), 3u);
    EXPECT_TRUE(hitsFor("Replaced").empty());
}

TEST_F(ContentsWindow, HitOnATopicOpensIt) {
    DrawnWindow numberSystems("NumberSystems");
    contents.show();
    hitsFor("whole numbers");

    // Node 3 is page 0 of the NumberSystems window. The click records the node as the list
    // position, makes that window current and draws it once.
    contents.List1_Click(*contents.List1()->item(0));

    EXPECT_EQ(CurrentListPosition, 3);
    EXPECT_EQ(CurrentForm, &numberSystems);
    EXPECT_EQ(numberSystems.draws, 1);
}

TEST_F(ContentsWindow, HitOnAChapterOrTheRootOpensNothing) {
    DrawnWindow numberSystems("NumberSystems");
    contents.show();
    // Node 2 is a chapter and node 1 is the root. Neither opens a window, and the list position
    // stays at 1.
    for (const char* text : {"column addition", "Mathematics"}) {
        hitsFor(text);
        contents.List1_Click(*contents.List1()->item(0));
        EXPECT_FALSE(numberSystems.isLoaded()) << text;
        EXPECT_EQ(numberSystems.draws, 0) << text;
    }
    EXPECT_EQ(CurrentListPosition, 1);
}

TEST_F(ContentsWindow, TreeNodeClickOpensItsPage) {
    DrawnWindow numberSystems("NumberSystems");
    contents.show();
    QTreeWidgetItem* chapter = contents.TreeView1()->topLevelItem(0)->child(0);

    // The chapter itself opens nothing. Its fifth child opens page 4 of the window whose page sits
    // in slot 51.
    contents.TreeView1_NodeClick(*chapter);
    EXPECT_FALSE(numberSystems.isLoaded());

    contents.TreeView1_NodeClick(*chapter->child(4));
    EXPECT_EQ(CurrentForm, &numberSystems);
    EXPECT_EQ(TopicPage[51], 4);
    EXPECT_EQ(numberSystems.draws, 1);
}

// The keyboard user: Enter on the selected tree node or hit opens it; a double-click opens the
// node it lands on, as its first click does.
TEST_F(ContentsWindow, EnterAndADoubleClickOpenTheSelectedNodeAsAClickDoes) {
    DrawnWindow numberSystems("NumberSystems");
    contents.show();
    // Sends the key straight to the control, as a keyboard user would, so the control's own key
    // handling is tested and not the click handlers.
    const auto press = [](QWidget& control, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&control, &event);
    };

    QTreeWidgetItem* chapter = contents.TreeView1()->topLevelItem(0)->child(0);
    contents.TreeView1()->setCurrentItem(chapter->child(4));
    press(*contents.TreeView1(), Qt::Key_Return);
    EXPECT_EQ(CurrentForm, &numberSystems);
    EXPECT_EQ(TopicPage[51], 4);
    EXPECT_EQ(numberSystems.draws, 1);

    hitsFor("whole numbers");
    contents.List1()->setCurrentRow(0);
    // Key_Enter is the keypad key and Return was used on the tree, so both keys are covered.
    press(*contents.List1(), Qt::Key_Enter);
    EXPECT_EQ(CurrentListPosition, 3);
    // Opening node 3 from the hit list sets slot 51 back to page 0, replacing the page 4 that
    // Return had opened.
    EXPECT_EQ(TopicPage[51], 0);
    EXPECT_EQ(numberSystems.draws, 2);

    // Expanding the tree gives the chapter's children a visible rectangle, so the mouse events can
    // land on one.
    contents.TreeView1()->expandAll();
    QWidget* viewport = contents.TreeView1()->viewport();
    const QPoint onNode = contents.TreeView1()->visualItemRect(chapter->child(2)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // A release event carries no buttons in its button state; a press or double-click carries
        // the left button.
        QMouseEvent event(type, onNode, viewport->mapToGlobal(onNode), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
    // The press alone opens page 2, and the double-click may open it again, so the test asks only
    // for at least one more drawing.
    EXPECT_EQ(TopicPage[51], 2);
    EXPECT_GE(numberSystems.draws, 3);
}

// A name wider than the tree is read whole: its chapter opened, the tree scrolls sideways as far
// as the name reaches, and the name is the entry's tool tip. The Sin and the Tan page of Triangle
// Ratios, alike in their first thirty letters, are told apart.
TEST_F(ContentsWindow, LongNamesCanBeReadWhole) {
    contents.show();
    QTreeWidget& tree = *contents.TreeView1();
    // The focus frame margin plus one pixel, on each side of the text, is the room an item needs
    // beyond the width of its name.
    const int textMargins = 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    QStringList names;
    for (const int node : {52, 54, 68}) { // Triangle Ratios pages 4 and 6, Percentages page 2
        const QString name = ContentsNodeText(node);
        QTreeWidgetItem& item = nodeItem(node);
        item.parent()->setExpanded(true);
        QCoreApplication::processEvents();

        const QRect shown = tree.visualItemRect(&item);
        EXPECT_EQ(item.toolTip(0), name);
        EXPECT_GE(shown.width(), tree.fontMetrics().horizontalAdvance(name) + textMargins) << node;
        // The item's right edge lies past the viewport, so the name is wider than the tree. The
        // next check then requires the scroll bar's range to reach that edge.
        EXPECT_GT(shown.right(), tree.viewport()->width()) << node;
        EXPECT_GE(tree.horizontalScrollBar()->maximum() + tree.viewport()->width(), shown.right())
            << node;
        names.append(item.toolTip(0));
    }
    // The tool tips hold the whole names, which differ only after their shared start, at "Sin" and
    // "Tan".
    EXPECT_EQ(names.at(0), "Find Length of Opposite Side using Sin");
    EXPECT_EQ(names.at(1), "Find Length of Opposite side using Tan");

    // With the chapters closed again every shown name fits, and the tree no longer scrolls.
    for (const int node : {52, 68}) {
        nodeItem(node).parent()->setExpanded(false);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0);
}

TEST_F(ContentsWindow, KeepsItsSizeWhenTheFrameCascadesItsWindows) {
    QWidget frame;
    QMdiArea area(&frame);
    // The area is large enough that the fixed size checked below is not set by the area's own
    // bounds.
    area.resize(1200, 900);
    MdiFormHost host(frame, area);
    // The previous host is kept so it can be put back at the end, because the installed host
    // outlives this test's frame and area.
    FormHost* previous = InstallFormHost(&host);
    frame.show();
    contents.show();

    area.cascadeSubWindows();

    // The size the window was shown with survives cascadeSubWindows, which would otherwise resize
    // each subwindow.
    EXPECT_EQ(contents.width(), 9330);
    EXPECT_EQ(contents.height(), 5355);
    contents.unload();
    InstallFormHost(previous);
}

TEST_F(ContentsWindow, ActivationHidesTheToolbar) {
    contents.show();
    SetToolbarButtonVisible(ScaleUpButton, true);
    // A stretch other than 1 lets the test see that activation resets it.
    DrawStretchY = 1.28f;

    contents.Form_Activate();

    EXPECT_FALSE(IsToolbarButtonVisible(ScaleUpButton));
    EXPECT_EQ(DrawStretchY, 1.0f);
}

// The shipped search file: one phrase for each node from 1 to 253, each naming its node.
TEST(ShippedSearchFile, HoldsAPhraseNamingEachNode) {
    // SequentialReader reads one quoted field at a time, so each readField yields one phrase.
    SequentialReader reader(SourceDataFolder() + QStringLiteral("/MathematicsIndex.txt"));
    ASSERT_TRUE(reader.isOpen());
    for (int node = 1; node <= 253; ++node) {
        // A missing field becomes an empty string, which fails the check below with the node
        // number instead of ending the test.
        const QString phrase = reader.readField().value_or(QString());
        QString nodeText = ContentsNodeText(node);
        // Node names such as page titles may end in a full stop that the phrase leaves out, so the
        // stop is dropped before matching.
        if (nodeText.endsWith('.')) {
            nodeText.chop(1);
        }
        EXPECT_TRUE(phrase.contains(nodeText, Qt::CaseInsensitive))
            << "node " << node << ": " << phrase.toStdString();
    }
    // Exactly 253 phrases: nothing may follow the phrase for node 253.
    EXPECT_FALSE(reader.readField().has_value());
}

} // namespace
} // namespace quorinth
