#pragma once

// The contents tree: the root "Mathematics", 32 topic chapters each followed by its topic nodes,
// and the quiz chapter with its questions, 283 nodes in all. A node's number (its position in the
// order the nodes are added, from 1) addresses a page throughout the program.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class QTreeWidget;
class QTreeWidgetItem;

namespace quorinth {

constexpr std::int16_t RootNode = 1;
constexpr std::int16_t ContentsNodeCount = 283;
constexpr int TopicChapterCount = 32;
constexpr int ChapterCount = 33; // the topic chapters and, last, the quiz chapter
constexpr int QuizChapter = 33;

struct ContentsChapter {
    QString key;
    QString text;
    QString windowName; // the window that serves the chapter
    std::int16_t topicSlot;
    QStringList topics; // page 0 first
};

// Chapter k (1 to 33) at index k - 1.
const std::array<ContentsChapter, ChapterCount>& ContentsChapters();

// The chapter table. ChapterNode(k) is the node of chapter k (1 to 33); ChapterFirst(k) and
// ChapterLast(k) are its first and last topic nodes (k 1 to 32). Other k give 0.
std::int16_t ChapterNode(int k);
std::int16_t ChapterFirst(int k);
std::int16_t ChapterLast(int k);

// The topic chapter (1 to 32) whose topic nodes hold the node, or 0 when none does.
int TopicChapterOf(int node);

// The label of a node, empty for a number outside 1 to 283.
QString ContentsNodeText(int node);

// Empties the tree and adds the 283 nodes; the root shows its chapters, every chapter is closed.
void BuildContentsTree(QTreeWidget& tree);

// The node number that BuildContentsTree gave the item.
std::int16_t ContentsNodeNumber(const QTreeWidgetItem& item);

} // namespace quorinth
