#pragma once

// What the sweeps over every registered topic window share: the parameter of their tests is the
// window's place in the list, and each test is named after its window.

#include "topics/TopicWindowList.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <string>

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

} // namespace quorinth
