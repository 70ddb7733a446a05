#pragma once

// What the sweeps over every registered topic window share: the parameter of their tests is the
// window's place in the list, and each test is named after its window; the lines they read are a
// surface's texts joined row by row.

#include "platform/PictureBox.h"
#include "topics/TopicWindowList.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace quorinth {

// The window's name in letters and digits, then its place: "Roots_2".
inline std::string WindowTestName(const testing::TestParamInfo<int>& info) {
    QString name = CreateTopicWindows()[info.param]->name();
    name.remove(QRegularExpression("[^A-Za-z0-9]"));
    return name.toStdString() + "_" + std::to_string(info.param);
}

// The places of every registered window.
inline auto EveryWindowPlace() {
    return testing::Range(0, int(CreateTopicWindows().size()));
}

// The rows of a picture: its texts on each row, left to right, joined with a blank.
inline QStringList JoinedRows(const PictureBox& picture) {
    std::map<double, std::vector<const DrawRecord*>> rows;
    for (const DrawRecord& item : picture.record()) {
        if (item.kind == DrawKind::Text) {
            rows[item.from.y()].push_back(&item);
        }
    }
    QStringList lines;
    for (auto& [y, items] : rows) {
        std::stable_sort(items.begin(), items.end(), [](const DrawRecord* a, const DrawRecord* b) {
            return a->from.x() < b->from.x();
        });
        QStringList texts;
        for (const DrawRecord* item : items) {
            texts << item->text;
        }
        lines << texts.join(' ');
    }
    return lines;
}

} // namespace quorinth
