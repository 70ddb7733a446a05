#pragma once

// Reading the algebra rules page from the drawing record, for both windows that show it.

#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"

#include <QStringList>

namespace quorinth {

// The rule labels drawn, "1.)" first.
inline QStringList RuleLabels(const DrawingRecord& record) {
    return record.texts().filter(QRegularExpression("^\\d+\\.\\)$"));
}

// The working texts drawn (light red), in the order drawn.
inline QStringList WorkingTexts(const DrawingRecord& record) {
    QStringList working;
    for (const DrawRecord& item : record.textItems()) {
        if (item.colour == ColourFromNumber(12)) {
            working << item.text;
        }
    }
    return working;
}

} // namespace quorinth
