#pragma once

// What a chart's axes show, as the chart writes it: the numbers along the value axis and a text of
// both axes to compare two charts by.

#include "platform/ChartControl.h"

#include <QCategoryAxis>
#include <QChart>
#include <QStringList>
#include <QValueAxis>
#include <algorithm>
#include <string>

namespace quorinth {

// The numbers along the value axis, from the lowest: the ticks' values as Qt works them out for
// its labels, in the axis's label format.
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

// The value axis's range, ticks, grid and numbers and the category axis's labels, in one text.
inline std::string ChartAxesText(const ChartControl& control) {
    const auto* values = qobject_cast<QValueAxis*>(control.chart().axes(Qt::Vertical).value(0));
    auto* categories = qobject_cast<QCategoryAxis*>(control.chart().axes(Qt::Horizontal).value(0));
    if (!values || !categories) {
        return "no axes";
    }
    return QStringLiteral("%1 to %2, %3 ticks, %4 minor, grid %5, numbers %6; categories %7")
        .arg(values->min())
        .arg(values->max())
        .arg(values->tickCount())
        .arg(values->minorTickCount())
        .arg(values->isGridLineVisible() ? "shown" : "hidden")
        .arg(ValueAxisLabels(control).join(' '), categories->categoriesLabels().join(' '))
        .toStdString();
}

} // namespace quorinth
