#include "frame/MathsTreeIndex.h"

#include "frame/Contents.h"
#include "frame/ContentsTree.h"
#include "platform/SequentialReader.h"
#include "toolkit/SharedState.h"
#include "toolkit/TopicState.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <algorithm>

namespace quorinth {

namespace {

constexpr int WindowWidth = 9330;
constexpr int WindowHeight = 5355;
constexpr int NodeNumberRole = Qt::UserRole;

// Lists its items in alphabetical order whatever the case of their letters; the same phrase
// found at several nodes is listed in node order.
class HitItem : public QListWidgetItem {
public:
    HitItem(const QString& phrase, int node) : QListWidgetItem(phrase) {
        setData(NodeNumberRole, node);
    }
    bool operator<(const QListWidgetItem& other) const override {
        const int order = text().compare(other.text(), Qt::CaseInsensitive);
        return order != 0 ? order < 0
                          : data(NodeNumberRole).toInt() < other.data(NodeNumberRole).toInt();
    }
};

// The tree and the hit list are as wide as their widest entry, not as the control, so that every
// name shows whole: a name wider than the control is reached with the horizontal scroll bar,
// pixel by pixel, as on a desktop list. The tree's one column takes the width of its widest shown
// entry, growing and shrinking as chapters open and close.
void showEntriesWhole(QAbstractItemView& view) {
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (auto* tree = qobject_cast<QTreeView*>(&view)) {
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    }
}

QRect pixels(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

} // namespace

MathsTreeIndex::MathsTreeIndex(const QString& programFolder)
    : Form(QStringLiteral("MathsTreeIndex"), QStringLiteral("Contents")),
      programFolder_(programFolder) {
    setSize(WindowWidth, WindowHeight);
}

void MathsTreeIndex::createWidgets(QWidget& client) {
    treeView1_ = new QTreeWidget(&client);
    treeView1_->setGeometry(pixels(120, 120, 4455, 4695));
    treeView1_->setHeaderHidden(true);
    showEntriesWhole(*treeView1_);
    treeView1_->setAccessibleName(QStringLiteral("Contents"));
    connect(treeView1_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TreeView1_NodeClick(*node); });
    treeView1_->installEventFilter(this);

    auto* label1 = new QLabel(QStringLiteral("Search"), &client);
    label1->setGeometry(pixels(4680, 120, 735, 375));

    text1_ = new QLineEdit(&client);
    text1_->setGeometry(pixels(5520, 120, 3555, 375));
    text1_->setAccessibleName(label1->text());
    label1->setBuddy(text1_);
    connect(text1_, &QLineEdit::textChanged, this, &MathsTreeIndex::Text1_Change);

    list1_ = new QListWidget(&client);
    list1_->setGeometry(pixels(4680, 600, 4455, 4155));
    list1_->setSortingEnabled(true);
    showEntriesWhole(*list1_);
    list1_->setAccessibleName(QStringLiteral("Search results"));
    connect(list1_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* hit) { List1_Click(*hit); });
    list1_->installEventFilter(this);
}

// Enter on the selected node of the tree or the selected hit opens it, as a click does.
bool MathsTreeIndex::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isLoaded()) {
        return Form::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return false;
    }
    if (watched == treeView1_ && treeView1_->currentItem()) {
        SkipFailure([this] { TreeView1_NodeClick(*treeView1_->currentItem()); });
        return true;
    }
    if (watched == list1_ && list1_->currentItem()) {
        SkipFailure([this] { List1_Click(*list1_->currentItem()); });
        return true;
    }
    return false;
}

void MathsTreeIndex::SizeContentsWindow() {
    setSize(WindowWidth, WindowHeight);
}

// Runs at every loading: the tree is built anew and the hit list emptied, while the phrases read
// at the first loading stay.
void MathsTreeIndex::Form_Load() {
    setCaption(QStringLiteral("Contents"));
    IndexFileName = QStringLiteral("MathematicsIndex.txt");
    ChapStart = 1;
    ChapEnd = SearchEntryCount;
    BuildContentsTree(*treeView1_);
    list1_->clear();
    if (IndexFileRead == 0) {
        readSearchFile();
    }
}

// Field i of the file is the phrase of node i; a file that ends early leaves the rest empty.
void MathsTreeIndex::readSearchFile() {
    SequentialReader reader(QDir(programFolder_).filePath(IndexFileName));
    for (int node = ChapStart; node <= ChapEnd; ++node) {
        if (auto phrase = reader.readField()) {
            SearchEntry[node] = std::move(*phrase);
        }
    }
    IndexFileRead = True;
}

void MathsTreeIndex::Form_Activate() {
    SizeContentsWindow();
    EditorToolbar();
}

void MathsTreeIndex::Form_Resize() {
    SizeContentsWindow();
}

void MathsTreeIndex::Text1_Change() {
    if (!isLoaded()) {
        return;
    }
    list1_->clear();
    const QString searchText = text1_->text();
    const int first = std::max<int>(ChapStart, 1);
    const int last = std::min<int>(ChapEnd, SearchEntryCount);
    for (int node = first; node <= last; ++node) {
        const QString& phrase = SearchEntry[node];
        if (!phrase.isEmpty() && phrase.contains(searchText, Qt::CaseInsensitive)) {
            list1_->addItem(new HitItem(phrase, node));
        }
    }
}

void MathsTreeIndex::List1_Click(QListWidgetItem& hit) {
    CurrentListPosition = HitNode(hit);
    OpenContentsNode(CurrentListPosition);
    SizeContentsWindow();
}

void MathsTreeIndex::TreeView1_NodeClick(QTreeWidgetItem& node) {
    OpenContentsNode(ContentsNodeNumber(node));
}

std::int16_t MathsTreeIndex::HitNode(const QListWidgetItem& hit) {
    return static_cast<std::int16_t>(hit.data(NodeNumberRole).toInt());
}

} // namespace quorinth
