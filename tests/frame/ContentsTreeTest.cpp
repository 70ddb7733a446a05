/*
 * Checks the contents tree and the node tables behind it. The tree numbers its nodes from 1 to
 * ContentsNodeCount in the order it shows them, and chapter k sits at ChapterNode(k). Its topics
 * run from the node after it to the node before the next chapter, and TopicChapterOf maps a topic
 * node back to its chapter. Numbers outside the tree give empty text.
 */
#include "frame/ContentsTree.h"

#include <QMap>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// Depth-first walk in preorder, each node before its children and the children in index order,
// which is the top-to-bottom order of a fully expanded tree. std::function lets the lambda call
// itself through the captured reference.
std::vector<const QTreeWidgetItem*> nodesInShownOrder(const QTreeWidget& tree) {
    std::vector<const QTreeWidgetItem*> nodes;
    std::function<void(const QTreeWidgetItem*)> visit = [&](const QTreeWidgetItem* item) {
        nodes.push_back(item);
        for (int i = 0; i < item->childCount(); ++i) {
            visit(item->child(i));
        }
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        visit(tree.topLevelItem(i));
    }
    return nodes;
}

TEST(ContentsTree, NumbersTheNodesInTheOrderTheTreeShowsThem) {
    QTreeWidget tree;
    BuildContentsTree(tree);
    // Still finding exactly ContentsNodeCount nodes after two builds shows that a rebuild clears
    // the earlier items instead of adding to them.
    BuildContentsTree(tree); // a second build starts afresh

    const auto nodes = nodesInShownOrder(tree);
    ASSERT_EQ(nodes.size(), std::size_t(ContentsNodeCount));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Node numbers start at 1, so the i-th visited node must carry i + 1, and its text doubles
        // as its tooltip.
        const int number = int(i) + 1;
        EXPECT_EQ(ContentsNodeNumber(*nodes[i]), number);
        EXPECT_EQ(nodes[i]->text(0), ContentsNodeText(number)) << "node " << number;
        EXPECT_EQ(nodes[i]->toolTip(0), ContentsNodeText(number)) << "node " << number;
    }
}

TEST(ContentsTree, OpensOnTheRootWithEveryChapterClosed) {
    QTreeWidget tree;
    BuildContentsTree(tree);

    ASSERT_EQ(tree.topLevelItemCount(), 1);
    const QTreeWidgetItem* root = tree.topLevelItem(0);
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), ChapterCount);
    for (int k = 0; k < ChapterCount; ++k) {
        EXPECT_FALSE(root->child(k)->isExpanded());
        // Child k counts from 0 and holds chapter k + 1, so child 0 carries ChapterNode(1) = 2.
        EXPECT_EQ(ContentsNodeNumber(*root->child(k)), ChapterNode(k + 1));
    }
}

TEST(ContentsTree, NodeTexts) {
    // QChar 176 is the Latin-1 degree sign and 178 the superscript two.
    const QString degree(QChar(176));
    const QString squared(QChar(178));
    const std::vector<std::pair<int, QString>> cases = {
        {1, "Mathematics"},
        {2, "Number Systems"},
        {3, "Addition"},
        {16, "Matrices Multiplication"},
        {17, "Number Conversion"},
        {31, "Density."},
        {98, "Draw Fixed Angles of 30" + degree + " and 60" + degree},
        {99, "Draw Fixed Angles of 90" + degree + " and 45" + degree},
        {196, "Quadratic Graph: y = ax" + squared},
        {197, "Quadratic Graph: y = ax" + squared + " + bx + c"},
        {253, "Floating Point Binary Numbers"},
        {254, "Self Assessment Questions"},
        {255, "Lowest Common Multiple"},
        {283, "Standard Deviation"},
        {0, ""},
        {-5, ""},
        {284, ""},
    };
    // Node 0, a negative node and 284, one past the last node, all give empty text.
    for (const auto& [node, text] : cases) {
        EXPECT_EQ(ContentsNodeText(node), text) << "node " << node;
    }
}

TEST(ContentsTree, TwentyOneTextsOccurTwice) {
    QMap<QString, int> occurrences;
    for (int node = 1; node <= ContentsNodeCount; ++node) {
        // Every node from 1 to ContentsNodeCount is counted. QMap keeps its keys sorted, so the
        // joined list in the failure message comes out in a stable order.
        ++occurrences[ContentsNodeText(node)];
    }
    QStringList repeated;
    for (auto it = occurrences.cbegin(); it != occurrences.cend(); ++it) {
        EXPECT_LE(it.value(), 2) << it.key().toStdString();
        if (it.value() == 2) {
            repeated << it.key();
        }
    }
    EXPECT_EQ(repeated.size(), 21) << repeated.join(" | ").toStdString();
    EXPECT_TRUE(repeated.contains("Division"));
}

TEST(ContentsTree, ChapterTable) {
    const std::vector<std::int16_t> chapterNodes = {
        2,   17,  23,  30,  37,  41,  47,  56,  65,  75,  78,  87,  90,  100, 114, 121, 128,
        134, 140, 149, 158, 163, 170, 176, 183, 191, 202, 209, 216, 223, 237, 246, 254};
    // The table holds the node number of each chapter in turn; the last entry, 254, is the
    // self-assessment chapter.
    for (int k = 1; k <= ChapterCount; ++k) {
        EXPECT_EQ(ChapterNode(k), chapterNodes[k - 1]) << "chapter " << k;
    }
    for (int k = 1; k <= TopicChapterCount; ++k) {
        // For chapter 1: first topic 2 + 1 = 3, last topic 17 − 1 = 16.
        EXPECT_EQ(ChapterFirst(k), ChapterNode(k) + 1);
        EXPECT_EQ(ChapterLast(k), ChapterNode(k + 1) - 1);
    }
    // Chapter 32 ends at 253, just before node 254. Chapters 0 and 34 are out of range and give
    // node 0, and the quiz chapter has no topic range, first and last both 0.
    EXPECT_EQ(ChapterLast(32), 253);
    EXPECT_EQ(ChapterNode(0), 0);
    EXPECT_EQ(ChapterNode(34), 0);
    EXPECT_EQ(ChapterFirst(QuizChapter), 0);
    EXPECT_EQ(ChapterLast(QuizChapter), 0);
}

TEST(ContentsTree, TopicChapterOfANode) {
    const std::vector<std::pair<int, int>> cases = {
        {3, 1}, {16, 1}, {18, 2},  {252, 32}, {253, 32}, {1, 0},
        {2, 0}, {17, 0}, {246, 0}, {254, 0},  {283, 0},  {0, 0},
    };
    for (const auto& [node, chapter] : cases) {
        // The root, chapter nodes, quiz nodes such as 254 and 283, and 0 all give 0; the listed
        // topic nodes map to their chapter.
        EXPECT_EQ(TopicChapterOf(node), chapter) << "node " << node;
    }
}

TEST(ContentsTree, ChaptersWhoseWindowIsNotNamedByTheirKey) {
    const std::vector<std::tuple<int, QString, QString, int>> cases = {
        {8, "TriangleAngles", "TriangleAnglesMaths", 135},
        {10, "Ratio", "RatioMaths", 134},
        {20, "Algebra1", "Algebra1Maths", 133},
        {33, "Assessment", "AssessmentMaths", 136},
    };
    for (const auto& [k, key, window, slot] : cases) {
        // ContentsChapters counts from 0, so chapter k is at k − 1. These four chapters'
        // windowName differs from their key, and each has its own topicSlot, for instance 136 for
        // the quiz window that ContentsTest reads.
        const ContentsChapter& chapter = ContentsChapters()[k - 1];
        EXPECT_EQ(chapter.key, key);
        EXPECT_EQ(chapter.windowName, window);
        EXPECT_EQ(chapter.topicSlot, slot);
    }
}

} // namespace
} // namespace quorinth
