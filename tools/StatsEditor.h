#pragma once

// The statistics editor: a table of up to sixteen rows (a value or class and its frequency) and
// one of seven statistical charts drawn from it on the editor's own picture, or in its place four
// paragraphs of notes on the chosen chart type. Table values are entered through the value dialog.

#include "platform/PictureBox.h"
#include "toolkit/Form.h"
#include "tools/StatsValueAxis.h"

#include <QComboBox>
#include <QLabel>
#include <QPointF>
#include <QPointer>
#include <QToolBar>
#include <array>
#include <cstdint>
#include <vector>

namespace quorinth {

class ValueLabel;

// A chart's vertical axis title: its letters one under the other from the top given.
struct VerticalTitle {
    std::int16_t top;
    QString text;
};

class StatsEditor : public Form {
    Q_OBJECT

public:
    StatsEditor();

    static constexpr int RowCount = 16;
    static constexpr std::int16_t TopicSlot = 126;
    // The table's columns, as EntryColumn names them.
    enum Column { ValuesColumn = 0, Values1Column = 1, FreqColumn = 2 };
    // The chart types, the entries of Combo1 in list order.
    enum ChartType {
        FrequencyPolygon = 0,
        GroupedPolygon = 1,
        BarChart = 2,
        Histogram = 3,
        UnequalHistogram = 4,
        CumulativeFrequency = 5,
        PieChart = 6,
    };

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    bool Form_QueryUnload() override { return true; }
    bool sizedAsTopic() const override { return false; }

    PictureBox* Picture1() const override { return loadedControl(picture1_); }
    QToolBar* Toolbar1() const { return loadedControl(toolbar_); }
    QComboBox* Combo1() const { return loadedControl(combo1_); }
    QComboBox* Combo2() const { return loadedControl(combo2_); }
    QLabel* Label9() const { return loadedControl(label9_); }
    QLabel* Label2() const { return loadedControl(label2_); }
    QLabel* SSPanel2() const { return loadedControl(ssPanel2_); }
    QLabel* Nlabel(int row) const;
    ValueLabel* Values(int row) const { return cell(ValuesColumn, row); }
    ValueLabel* Values1(int row) const { return cell(Values1Column, row); }
    ValueLabel* Freq(int row) const { return cell(FreqColumn, row); }
    ValueLabel* cell(int column, int row) const;

    // The chart type, TopicPage(126), and the name Combo1 gives it.
    std::int16_t chartType() const;
    static QString chartTypeName(int type);

    const QString WindowTitle = "STATISTICS EDITOR";
    std::int16_t LastRow = 12;
    std::int16_t EntryColumn = 0;
    // The table as the last redraw read it; entries above LastRow keep older values.
    std::array<float, RowCount + 1> ValueData{};
    std::array<float, RowCount + 1> Value1Data{};
    std::array<std::int16_t, RowCount + 1> FreqData{};

protected:
    void createWidgets(QWidget& client) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createToolbar(QWidget& client);
    void createTable(QWidget& client);

    void InitStatsChart();
    void LayoutStatsTable();
    void SetDefaultStatsData();
    void DrawStatsChart();
    void FillStatsNotes();
    void FillEqualClasses();
    void ShowStatsEntry(const QString& kind, std::int16_t row);
    void readTable();
    void drawChart();

    // The charts, drawn on Picture1 in its 581 x 445 units.
    void DrawFrequencyPolygon();
    void DrawGroupedPolygon();
    void DrawBarChart();
    void DrawHistogram();
    void DrawUnequalHistogram();
    void DrawCumulativeFrequency();
    void DrawPieChart();
    void captionChart(int type);
    // The value axis of a rounded maximum, labelled clear of the vertical title; the units per
    // value.
    double drawValueAxis(const std::vector<ExactFraction>& values,
                         const VerticalTitle& title) const;
    // The frequencies of the rows in use, as exact values.
    std::vector<ExactFraction> exactFrequencies() const;
    void drawTicks(float pitch) const;
    // The box plot above the cumulative polygon, its texts kept clear of the polygon's points and
    // lines and of the plot's marks; the lines of the five-number summary.
    QStringList drawBoxPlot(const std::array<std::int32_t, RowCount + 1>& cumulative,
                            const std::vector<QPointF>& polygon) const;
    // The table of cumulative frequencies over the polygon, on a backing of its own.
    void drawCumulativeTable(const std::vector<QPointF>& polygon) const;
    std::int16_t rowLabelSize() const;
    double captionNumber(int column, int row) const;
    void showLastRowInList();

    void Combo1_Click(int entry);
    void Combo2_Click(int entry);
    void Cell_Click(int column, int row);
    void Values_Change(int row);
    void Freq_Change(int row);
    void Picture1_Click();
    void Toolbar1_ButtonClick(int button);

    QPointer<QToolBar> toolbar_;
    QPointer<QComboBox> combo1_;
    QPointer<QComboBox> combo2_;
    QPointer<PictureBox> picture1_;
    QPointer<QLabel> label9_;
    QPointer<QLabel> label2_;
    QPointer<QLabel> ssPanel2_;
    std::array<QPointer<QLabel>, RowCount> nlabels_;
    std::array<std::array<QPointer<ValueLabel>, RowCount>, 3> cells_;
};

} // namespace quorinth
