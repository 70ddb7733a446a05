/*
 * Builds the chart window's widgets once: a holder picture with the chart control and a legend
 * strip just below it. On each activation it makes the chart the copy source and resizes the
 * window, chart, holder and legend to the enlarge level.
 */
#include "toolkit/Plotform.h"

#include "platform/ChartControl.h"
#include "platform/PictureBox.h"
#include "toolkit/SharedState.h"

namespace quorinth {
namespace {

constexpr int WindowColourIndex = 5;
constexpr int LegendHeight = 25; // pixels

struct ChartWindowSize {
    int width; // twips
    int height;
};

ChartWindowSize SizeForLevel() {
    return EnlargeLevel != 0 ? ChartWindowSize{11835, 9310} : ChartWindowSize{7990, 6450};
}

} // namespace

Plotform::Plotform() : FloatingWindow("Plotform", QString()) {}

Plotform& Plotform::instance() {
    static auto* const window = new Plotform; // lives for the whole run
    return *window;
}

void Plotform::createWidgets(QWidget& client) {
    holder_ = new PictureBox(&client);
    holder_->move(TwipsToPixels(120), TwipsToPixels(120));
    chart_ = new ChartControl(holder_);
    chart_->setObjectName("MSChart1");
    legend_ = new PictureBox(holder_);
    legend_->setBackColor(SystemColour(WindowColourIndex));
    // The legend is as wide as the chart and sits one pixel below it; the holder is then sized to
    // end one pixel past the legend.
    legend_->setGeometry(0, chart_->height() + 1, chart_->width(), LegendHeight);
    holder_->resize(chart_->width(), legend_->geometry().bottom() + 1);
}

void Plotform::Form_Load() {
    if (legend_) {
        legend_->raise();
    }
}

void Plotform::Form_Activate() {
    if (!chart_) {
        return;
    }
    // This is set before the CurrentForm check, so the copy takes the chart even when no topic
    // window is current.
    CopySource = CopyChart;
    if (!CurrentForm) {
        return;
    }
    setCaption(CurrentForm->caption());
    const ChartWindowSize size = SizeForLevel();
    setSize(size.width, size.height);
    legend_->show();
    // The chart is sized from the window's twip size less the margins, and then the legend is
    // moved to sit 15 twips below the chart's new bottom.
    chart_->resize(TwipsToPixels(width() - 100), TwipsToPixels(height() - 1315));
    holder_->resize(innerWidth() - 15, innerHeight() - 15);
    legend_->move(legend_->x(), chart_->y() + chart_->height() + TwipsToPixels(15));
    centreOnFrame();
}

} // namespace quorinth
