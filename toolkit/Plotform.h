#pragma once

// The chart window: a chart that a topic fills through FillChart, with a legend strip below it
// on which the topic draws its legend. It keeps both while hidden and sizes itself to the scale
// level each time it becomes active.

#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "toolkit/FloatingWindow.h"

#include <QPointer>

namespace quorinth {

class Plotform : public FloatingWindow {
    Q_OBJECT

public:
    Plotform();
    // The chart window of the run, made on first use.
    static Plotform& instance();

    // The legend strip, measured in pixels.
    PictureBox* Picture1() const override { return legend_; }
    // The white picture holding the chart and the legend strip.
    PictureBox* Picture2() const { return holder_; }
    ChartControl* MSChart1() const override { return chart_; }
    bool sizedAsTopic() const override { return false; }

    // Puts the legend strip in front of the chart.
    void Form_Load() override;
    // Makes the chart the copy source, takes CurrentForm's caption and fits the window, the chart
    // and the legend strip to the scale level.
    void Form_Activate() override;

protected:
    void createWidgets(QWidget& client) override;

private:
    QPointer<PictureBox> holder_;
    QPointer<ChartControl> chart_;
    QPointer<PictureBox> legend_;
};

} // namespace quorinth
