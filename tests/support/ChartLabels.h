#pragma once

// The numbers along a chart's value axis as the chart writes them, from the lowest: the ticks'
// values as Qt works them out for its labels, in the axis's label format.

#include "platform/ChartControl.h"

#include <QChart>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>

namespace quorinth {

inline QStringList ValueAxisLabels(const ChartControl& control) {
    const auto* axis = qobject_cast<QValueAxis*>(control.chart().axes(Qt::Vertical).value(0));
    QStringList labels;
    if (!axis) {
        return labels;
    }
    const int ticks = std::max(axis->tickCount(), 2);
    const double low = axis->min();
    const double span = axis->max() - low;
    const QByteArray format = axis->labelFormat().toLatin1();
    for (int tick = 0; tick < ticks; ++tick) {
        labels << QString::asprintf(format.constData(), low + (tick * span / (ticks - 1)));
    }
    return labels;
}

} // namespace quorinth
