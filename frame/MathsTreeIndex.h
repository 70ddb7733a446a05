#pragma once

// The contents window: the contents tree, a search box over the search phrases of the contents
// nodes and the sorted list of hits. The phrases are read from "MathematicsIndex.txt" in the
// program's folder at the window's first loading and kept for the whole run; a missing or short
// file leaves the phrases concerned empty and is not read again.

#include "toolkit/Form.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTreeWidget>
#include <array>
#include <cstdint>

namespace quorinth {

class MathsTreeIndex : public Form {
    Q_OBJECT

public:
    static constexpr int SearchEntryCount = 253;

    // programFolder: where the search file lies (tests give a folder of their own).
    explicit MathsTreeIndex(const QString& programFolder = QCoreApplication::applicationDirPath());

    // Keeps the window at its one size, 9330 x 5355 twips.
    void SizeContentsWindow();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

    // The search: lists every non-empty phrase that holds the search text as plain text, in any
    // mix of capitals and small letters, each hit carrying its node number.
    void Text1_Change();
    // Opens the node of a hit or of a tree node.
    void List1_Click(QListWidgetItem& hit);
    void TreeView1_NodeClick(QTreeWidgetItem& node);

    // The controls; null while the window is not loaded.
    QTreeWidget* TreeView1() const { return treeView1_; }
    QLineEdit* Text1() const { return text1_; }
    QListWidget* List1() const { return list1_; }

    // The node number a hit carries.
    static std::int16_t HitNode(const QListWidgetItem& hit);

protected:
    void createWidgets(QWidget& client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readSearchFile();

    QString programFolder_;
    QString IndexFileName;
    std::array<QString, SearchEntryCount + 1> SearchEntry; // nodes 1 to 253; index 0 unused
    std::int16_t IndexFileRead = 0;

    QPointer<QTreeWidget> treeView1_;
    QPointer<QLineEdit> text1_;
    QPointer<QListWidget> list1_;
};

} // namespace quorinth
