#pragma once

// Numbers typed into the statistics editor's table, as the tests of its charts enter them.

#include "tools/StatsEditor.h"

#include <QString>
#include <vector>

namespace quorinth {

// A number typed into a cell of the table.
struct StatsTableEntry {
    StatsEditor::Column column;
    int row;
    QString typed;
};

// Classes 1 to 1000, 1001 to 2000, ..., in rows 0 to 12.
inline std::vector<StatsTableEntry> ThousandWideClasses() {
    std::vector<StatsTableEntry> entries;
    for (int row = 0; row <= 12; ++row) {
        entries.push_back({StatsEditor::ValuesColumn, row, QString::number(1 + 1000 * row)});
        entries.push_back({StatsEditor::Values1Column, row, QString::number(1000 + 1000 * row)});
    }
    return entries;
}

// The frequencies typed into rows 0, 1, 2, ... of the frequency column.
inline std::vector<StatsTableEntry> StatsFrequencies(const std::vector<int>& frequencies) {
    std::vector<StatsTableEntry> entries;
    for (int row = 0; row < int(frequencies.size()); ++row) {
        entries.push_back({StatsEditor::FreqColumn, row, QString::number(frequencies[row])});
    }
    return entries;
}

} // namespace quorinth
