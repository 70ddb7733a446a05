#include "tools/StatsEditor.h"

#include "platform/Twips.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "support/DrawingRecord.h"
#include "support/StatsTableEntries.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/InputForm.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/ValueLabel.h"
#include "tools/EditorControls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <algorithm>
#include <vector>

namespace quorinth {
namespace {

using Column = StatsEditor::Column;

// Queues sixteen whole draws 1 to 10 for the default frequencies.
void QueueFrequencies(const std::vector<int>& frequencies) {
    for (int frequency : frequencies) {
        QueueRandomFractions({FractionForWhole(frequency, 10)});
    }
}

const std::vector<int> FirstDraws{3, 7, 1, 10, 5, 2, 9, 4, 6, 8, 1, 2, 3, 4, 5, 6};

using TableEntry = StatsTableEntry;

class StatsEditorTest : public WindowTest {
protected:
    StatsEditorTest() {
        QueueFrequencies(FirstDraws);
        frame.editor_Click(4);
    }

    // Every step of the editor's handlers goes through without a skip.
    void TearDown() override { EXPECT_TRUE(RecordedSkips().empty()); }

    void chooseType(int type) { choose(*editor.Combo1(), type); }
    void chooseLastRow(int row) { choose(*editor.Combo2(), row - 4); }

    static void choose(QComboBox& list, int entry) {
        list.setCurrentIndex(entry);
        emit list.activated(entry);
    }

    static void click(QWidget& widget) {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }

    void enter(int column, int row, const QString& typed) {
        click(*editor.cell(column, row));
        TheInputForm().InputValue()->setText(typed);
        TheInputForm().OK()->click();
    }

    void enter(const std::vector<TableEntry>& entries) {
        for (const TableEntry& entry : entries) {
            enter(entry.column, entry.row, entry.typed);
        }
    }

    void toolbarButton(int button) { editor.Toolbar1()->actions().at(button - 1)->trigger(); }

    std::vector<QString> column(int which, int rows = StatsEditor::RowCount) const {
        std::vector<QString> captions;
        for (int row = 0; row < rows; ++row) {
            captions.push_back(editor.cell(which, row)->caption());
        }
        return captions;
    }

    int shownRows() const {
        int rows = 0;
        while (rows < StatsEditor::RowCount && !editor.Freq(rows)->isHidden()) {
            ++rows;
        }
        for (int row = rows; row < StatsEditor::RowCount; ++row) {
            EXPECT_TRUE(editor.Freq(row)->isHidden()) << row;
            EXPECT_TRUE(editor.Nlabel(row)->isHidden()) << row;
        }
        return rows;
    }

    std::vector<QString> texts(std::initializer_list<int> numbers) const {
        std::vector<QString> result;
        for (int number : numbers) {
            result.push_back(QString::number(number));
        }
        return result;
    }

    StatsEditor editor;
};

TEST_F(StatsEditorTest, OpensAtTheFrequencyPolygonWithFreshFrequencies) {
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.chartType(), StatsEditor::FrequencyPolygon);
    EXPECT_EQ(editor.Combo1()->currentText(), "Frequency Polygon.");
    EXPECT_EQ(editor.Combo1()->count(), 7);
    EXPECT_EQ(editor.Combo2()->itemText(0), " 4");
    EXPECT_EQ(editor.Combo2()->currentText(), " 12");
    EXPECT_EQ(editor.Label2()->text(), "Data(x)       Freq.(f)");
    EXPECT_EQ(shownRows(), 13);
    for (int row = 0; row < StatsEditor::RowCount; ++row) {
        EXPECT_EQ(editor.Values(row)->caption(), " " + QString::number(row));
        EXPECT_FALSE(editor.Values(row)->isEnabled()) << row;
        EXPECT_TRUE(editor.Values1(row)->isHidden()) << row;
        EXPECT_EQ(editor.Freq(row)->x(), TwipsToPixels(1260));
    }
    EXPECT_EQ(column(Column::FreqColumn), texts({3, 7, 1, 10, 5, 2, 9, 4, 6, 8, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(editor.FreqData[3], 10);
    EXPECT_TRUE(editor.Label9()->isHidden());
    EXPECT_EQ(editor.Picture1()->scaleWidth(), 581);
    EXPECT_EQ(editor.Picture1()->scaleHeight(), 445);

    // A click on a row label opens nothing.
    click(*editor.Values(2));
    EXPECT_FALSE(TheInputForm().isLoaded());

    // Closing and opening again starts afresh.
    chooseType(StatsEditor::CumulativeFrequency);
    ASSERT_TRUE(editor.unload());
    QueueFrequencies({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    frame.editor_Click(4);
    EXPECT_EQ(editor.chartType(), StatsEditor::FrequencyPolygon);
    EXPECT_EQ(shownRows(), 13);
    EXPECT_EQ(column(Column::FreqColumn, 13), std::vector<QString>(13, "9"));
}

TEST_F(StatsEditorTest, ChartTypesLayTheTableOut) {
    chooseType(StatsEditor::CumulativeFrequency);
    EXPECT_EQ(shownRows(), 16);
    EXPECT_EQ(column(Column::FreqColumn),
              texts({2, 23, 5, 14, 22, 60, 187, 304, 285, 156, 78, 36, 18, 7, 4, 1}));
    EXPECT_EQ(editor.Values(15)->caption(), "76");
    EXPECT_EQ(editor.Values1(15)->caption(), "80");
    EXPECT_FALSE(editor.Combo2()->isEnabled());
    EXPECT_EQ(editor.Combo2()->currentText(), " 15");
    EXPECT_EQ(editor.Label2()->text(), "Class x1 to x2    Freq.(f)");

    chooseType(StatsEditor::BarChart);
    EXPECT_TRUE(editor.Combo2()->isEnabled());
    EXPECT_EQ(editor.Combo2()->currentText(), " 12");
    EXPECT_EQ(shownRows(), 13);
    EXPECT_EQ(editor.Values(0)->caption(), "JAN 06");
    EXPECT_EQ(editor.Values(15)->caption(), "APR 07");
    EXPECT_EQ(editor.Values(0)->width(), TwipsToPixels(1010));
    EXPECT_FALSE(editor.Values(0)->isEnabled());
    EXPECT_EQ(editor.Label2()->text(), "Labels          Freq.(f)");

    // The class limits' cells are wider, to hold six figures.
    chooseType(StatsEditor::Histogram);
    EXPECT_EQ(editor.Values(0)->width(), TwipsToPixels(585));
    EXPECT_TRUE(editor.Values(0)->isEnabled());
    EXPECT_TRUE(editor.Values1(0)->isEnabled());
    EXPECT_FALSE(editor.Values(1)->isEnabled());
    EXPECT_EQ(editor.Freq(0)->x(), TwipsToPixels(1560));

    chooseType(StatsEditor::UnequalHistogram);
    EXPECT_EQ(column(Column::ValuesColumn, 3), texts({2, 14, 15}));
    EXPECT_EQ(column(Column::Values1Column, 3), texts({13, 14, 19}));
    EXPECT_EQ(column(Column::FreqColumn, 3), texts({64, 23, 7}));
    for (int row = 0; row <= 12; ++row) {
        EXPECT_TRUE(editor.Values(row)->isEnabled() && editor.Values1(row)->isEnabled()) << row;
    }
}

// The row numbers, the column heading and the label of the number of values show whole in the
// desktop's font: each label is as wide as its text needs and lies inside the table's panel.
TEST_F(StatsEditorTest, TableLabelsAreAsWideAsTheirTexts) {
    for (const int type :
         {StatsEditor::FrequencyPolygon, StatsEditor::BarChart, StatsEditor::CumulativeFrequency}) {
        chooseType(type);
        QLabel* count = nullptr;
        for (QLabel* label : editor.Combo2()->parentWidget()->findChildren<QLabel*>()) {
            count = label->text() == "No. Values" ? label : count;
        }
        ASSERT_NE(count, nullptr);
        EXPECT_LE(count->geometry().right(), editor.Combo2()->x());
        std::vector<QLabel*> labels{editor.Label2(), count};
        for (int row = 0; row < StatsEditor::RowCount; ++row) {
            labels.push_back(editor.Nlabel(row));
        }
        for (const QLabel* label : labels) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_GE(label->contentsRect().width(),
                      label->fontMetrics().horizontalAdvance(label->text()));
            EXPECT_TRUE(label->parentWidget()->contentsRect().contains(label->geometry()));
        }
        // The row numbers still end where the table's first column begins.
        EXPECT_LE(editor.Nlabel(12)->geometry().right(), editor.Values(12)->x());
    }
}

TEST_F(StatsEditorTest, TheNumberOfRowsKeepsTheTable) {
    enter(Column::FreqColumn, 12, "4");
    chooseLastRow(4);
    EXPECT_EQ(shownRows(), 5);
    EXPECT_EQ(editor.LastRow, 4);
    chooseLastRow(15);
    EXPECT_EQ(shownRows(), 16);
    EXPECT_EQ(column(Column::FreqColumn), texts({3, 7, 1, 10, 5, 2, 9, 4, 6, 8, 1, 2, 4, 4, 5, 6}));
    EXPECT_EQ(editor.FreqData[15], 6);
}

TEST_F(StatsEditorTest, RowZeroSetsEqualClasses) {
    chooseType(StatsEditor::GroupedPolygon);
    click(*editor.Values1(0));
    EXPECT_EQ(TheInputForm().Heading()->text(), "Positive Integer No.");
    EXPECT_EQ(editor.EntryColumn, Column::Values1Column);
    TheInputForm().InputValue()->setText("10");
    TheInputForm().OK()->click();
    EXPECT_EQ(column(Column::ValuesColumn, 4), texts({1, 11, 21, 31}));
    EXPECT_EQ(column(Column::Values1Column, 4), texts({10, 20, 30, 40}));
    EXPECT_EQ(editor.Values1(12)->caption(), "130");
    // Rows above the last in use are left as they were.
    EXPECT_EQ(editor.Values1(13)->caption(), "70");
    EXPECT_EQ(editor.Value1Data[12], 130.0f);
    EXPECT_EQ(IgnoreValueChange, True);
}

TEST_F(StatsEditorTest, FrequencyEntries) {
    click(*editor.Freq(5));
    EXPECT_EQ(TheInputForm().Input_Value_Box()->title(), "Frequency (5)");
    TheInputForm().InputValue()->setText("40000");
    TheInputForm().OK()->click();
    EXPECT_EQ(RangeMessageTexts(messages),
              std::vector<QString>{"Your input value is out of range and has been restricted to "
                                   "32767"});
    EXPECT_EQ(editor.Freq(5)->caption(), "32767");
    EXPECT_EQ(editor.FreqData[5], 32767);

    // A cancelled entry changes nothing.
    click(*editor.Freq(6));
    TheInputForm().InputValue()->setText("12");
    TheInputForm().Cancel()->click();
    EXPECT_EQ(editor.Freq(6)->caption(), "9");
    EXPECT_EQ(editor.FreqData[6], 9);

    enter(Column::FreqColumn, 6, "12");
    EXPECT_EQ(editor.Freq(6)->caption(), "12");
    EXPECT_EQ(editor.FreqData[6], 12);
}

// Every cell shows its number within the cell, to three figures at least: the six-figure limits
// of the classes from an x2 of 50000 and the 16-bit frequency with every figure, the class
// 1716054 to 2246919 so that its limits read apart, and a limit of sixteen figures, which no size
// holds, with as many as fit and its exponent, the cell keeping the number.
TEST_F(StatsEditorTest, TableCellsShowTheirNumbersToThreeFigures) {
    const struct {
        int type;
        std::vector<TableEntry> entries;
        std::vector<TableEntry> shown; // cells and what they show
    } cases[] = {
        {StatsEditor::Histogram,
         {{Column::Values1Column, 0, "50000"}},
         {{Column::Values1Column, 12, "650000"}}},
        {StatsEditor::CumulativeFrequency,
         {{Column::Values1Column, 0, "50000"}},
         {{Column::ValuesColumn, 15, "750001"}}},
        {StatsEditor::UnequalHistogram,
         {{Column::FreqColumn, 0, "32767"}},
         {{Column::FreqColumn, 0, "32767"}}},
        {StatsEditor::UnequalHistogram,
         {{Column::ValuesColumn, 0, "1716054"}, {Column::Values1Column, 0, "2246919"}},
         {{Column::ValuesColumn, 0, "1716054"}, {Column::Values1Column, 0, "2246919"}}},
        {StatsEditor::UnequalHistogram,
         {{Column::Values1Column, 0, "999999999999999"}},
         {{Column::Values1Column, 0, "1E+15"}}},
    };
    const auto threeFigures = [](const QString& number) {
        return QString::number(LeadingNumber(number), 'E', 2);
    };
    for (const auto& [type, entries, shown] : cases) {
        SCOPED_TRACE(entries.back().typed.toStdString());
        chooseType(type);
        enter(entries);
        for (const TableEntry& cell : shown) {
            EXPECT_EQ(editor.cell(cell.column, cell.row)->text(), cell.typed);
        }
        for (int column = 0; column < 3; ++column) {
            for (int row = 0; row < StatsEditor::RowCount; ++row) {
                const ValueLabel& cell = *editor.cell(column, row);
                const QFontMetricsF metrics(cell.font());
                const std::string where = cell.text().toStdString() + " in column " +
                                          std::to_string(column) + " row " + std::to_string(row);
                EXPECT_TRUE(cell.isHidden() || metrics.horizontalAdvance(cell.text()) +
                                                       metrics.horizontalAdvance(u'x') <=
                                                   cell.contentsRect().width())
                    << where;
                EXPECT_EQ(threeFigures(cell.text()), threeFigures(cell.caption())) << where;
            }
        }
    }
}

TEST_F(StatsEditorTest, NotesAndBackToTheChart) {
    chooseType(StatsEditor::PieChart);
    const std::vector<QString> before = column(Column::FreqColumn);
    toolbarButton(1);
    EXPECT_FALSE(editor.Label9()->isHidden());
    for (int paragraph = 1; paragraph <= 4; ++paragraph) {
        EXPECT_FALSE(NotesText[paragraph].isEmpty());
        EXPECT_TRUE(editor.Label9()->text().contains(NotesText[paragraph]));
    }
    EXPECT_TRUE(NotesText[1].startsWith("Pie charts"));
    toolbarButton(2);
    EXPECT_TRUE(editor.Label9()->isHidden());
    EXPECT_EQ(editor.chartType(), StatsEditor::PieChart);
    EXPECT_EQ(column(Column::FreqColumn), before);

    // A click on the picture puts the notes window away.
    Theory::instance().show();
    click(*editor.Picture1());
    EXPECT_FALSE(Theory::instance().isVisible());
}

// The charts, read from the picture's record.
class StatsChartTest : public StatsEditorTest {
protected:
    DrawingRecord record() const { return DrawingRecord(*editor.Picture1(), 1); }

    // The texts whose top stands at y.
    QStringList textsAt(double y) const {
        QStringList found;
        for (const DrawRecord& item : record().row(y)) {
            found.push_back(item.text);
        }
        return found;
    }

    static double centre(const DrawRecord& item) { return (item.from.x() + TextEnd(item)) / 2; }

    static double barHeight(const DrawRecord& bar) { return std::abs(bar.to.y() - bar.from.y()); }

    // The value labels from the axis's foot up, their tops pitch apart, between the vertical
    // title and the axis.
    QStringList valueLabels(int pitch) const {
        QStringList labels;
        for (int k = 0; k <= 10; ++k) {
            for (const DrawRecord& item : record().row(390 - pitch * k)) {
                if (item.from.x() > 4 && item.from.x() < 50) {
                    labels << item.text;
                }
            }
        }
        return labels;
    }

    std::vector<DrawRecord> boxes(std::int32_t colour, bool filled) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& box : record().of(DrawKind::Box)) {
            if (box.fill.has_value() == filled &&
                (filled ? *box.fill : box.colour) == ColourFromNumber(colour)) {
                found.push_back(box);
            }
        }
        return found;
    }

    void setFrequencies(int rows, int frequency) {
        for (int row = 0; row < rows; ++row) {
            enter(Column::FreqColumn, row, QString::number(frequency));
        }
    }

    // The 16 frequencies of the cumulative chart: all but the last written quietly, the last
    // typed, which redraws the chart once.
    void setTable(const std::vector<int>& frequencies) {
        for (int row = 0; row + 1 < StatsEditor::RowCount; ++row) {
            SetCaptionQuietly(editor.Freq(row), QString::number(frequencies[std::size_t(row)]));
        }
        enter(Column::FreqColumn, StatsEditor::RowCount - 1, QString::number(frequencies.back()));
    }

    // Every item of the box plot, whiskers, marks, box and their texts, lies between x 50 and 570.
    void expectBoxPlotInside() const {
        const DrawingRecord drawn = record();
        std::vector<std::pair<double, double>> spans;
        for (const std::int32_t colour : {2, 8}) {
            for (const DrawRecord& line : drawn.lines(colour)) {
                spans.emplace_back(line.from.x(), line.to.x());
            }
        }
        for (const DrawRecord& box : boxes(2, false)) {
            spans.emplace_back(box.from.x(), box.to.x());
        }
        int texts = 0;
        for (const DrawRecord& text : drawn.textItems()) {
            const bool ofThePlot =
                text.from.y() < 120 && QRegularExpression("^(Lowest|Lower|Median|Upper|Highest)")
                                           .match(text.text)
                                           .hasMatch();
            if (ofThePlot) {
                spans.emplace_back(text.from.x(), TextEnd(text));
                ++texts;
            }
        }
        EXPECT_GE(texts, 3);
        EXPECT_GE(spans.size(), 8u);
        for (const auto& [from, to] : spans) {
            EXPECT_GE(std::min(from, to), 50);
            EXPECT_LE(std::max(from, to), 570);
        }
    }

    // The box plot's texts lie clear of the cumulative polygon, its red line segments and its
    // dots, of the plot's grey marks, and of one another.
    void expectBoxPlotTextsClear() const {
        CurrentPicture = editor.Picture1();
        const DrawingRecord drawn = record();
        std::vector<QRectF> places;
        for (const DrawRecord& text : drawn.textItems()) {
            const bool ofThePlot =
                !text.text.contains('=') &&
                QRegularExpression("^(Lowest value|Lower Quartile|Median|Upper Quartile|Highest "
                                   "value)")
                    .match(text.text)
                    .hasMatch();
            if (ofThePlot) {
                places.push_back(TextPlace(text));
            }
        }
        EXPECT_GE(places.size(), 3u);
        std::vector<DrawRecord> segments = drawn.lines(12);
        const std::vector<DrawRecord> marks = drawn.lines(8);
        EXPECT_EQ(marks.size(), 3u);
        segments.insert(segments.end(), marks.begin(), marks.end());
        const std::vector<DrawRecord> dots = drawn.of(DrawKind::Circle);
        EXPECT_FALSE(dots.empty());
        for (const QRectF& place : places) {
            for (const DrawRecord& segment : segments) {
                bool crosses = false;
                for (double along = 0; along <= 1 && !crosses; along += 1.0 / 256) {
                    crosses = place.contains(segment.from + along * (segment.to - segment.from));
                }
                EXPECT_FALSE(crosses)
                    << "a line from (" << segment.from.x() << ", " << segment.from.y()
                    << ") through a text at (" << place.left() << ", " << place.top() << ")";
            }
            for (const DrawRecord& dot : dots) {
                const QRectF reach =
                    place.adjusted(-dot.radius, -dot.radius, dot.radius, dot.radius);
                EXPECT_FALSE(reach.contains(dot.from))
                    << "a dot at (" << dot.from.x() << ", " << dot.from.y() << ")";
            }
            for (const QRectF& other : places) {
                EXPECT_TRUE(&other == &place || !place.intersects(other))
                    << "texts at (" << place.left() << ", " << place.top() << ") and ("
                    << other.left() << ", " << other.top() << ")";
            }
        }
    }
};

TEST_F(StatsChartTest, ValueAxisRoundsItsMaximumUp) {
    for (const auto& [maximum, step] : {std::pair{37, 4}, {40, 4}, {0, 0}}) {
        setFrequencies(13, 0);
        enter(Column::FreqColumn, 3, QString::number(maximum));
        for (int label = 0; label <= 10; ++label) {
            EXPECT_TRUE(textsAt(390 - 37 * label).contains(QString::number(label * step)))
                << maximum << " " << label;
        }
        // With all values 0 every point lies on the axis.
        for (const DrawRecord& dot : record().of(DrawKind::Circle)) {
            if (maximum == 0) {
                EXPECT_EQ(dot.from.y(), 400);
            }
        }
    }
}

TEST_F(StatsChartTest, FrequencyPolygonSpansTheAxis) {
    EXPECT_EQ(editor.caption(), "STATISTICS EDITOR:   Frequency Polygon.");
    EXPECT_EQ(editor.SSPanel2()->text(), editor.caption());
    const std::vector<DrawRecord> dots = record().of(DrawKind::Circle);
    ASSERT_EQ(dots.size(), 13u);
    EXPECT_EQ(dots.front().from, QPointF(50, 400 - 3 * 37));
    EXPECT_EQ(dots.back().from.x(), 530);
    EXPECT_EQ(record().lines(12).size(), 12u);
    EXPECT_TRUE(record().has("Data Values x"));
    const QStringList labels = textsAt(410);
    for (int row = 0; row <= 12; ++row) {
        EXPECT_TRUE(labels.contains(QString::number(row))) << row;
    }
}

TEST_F(StatsChartTest, GroupedPolygonStandsOnDashDotClasses) {
    chooseType(StatsEditor::GroupedPolygon);
    const double pitch = 480.0 / 13;
    const std::vector<DrawRecord> dots = record().of(DrawKind::Circle);
    const std::vector<DrawRecord> classes = boxes(6, false);
    ASSERT_EQ(classes.size(), 13u);
    ASSERT_EQ(dots.size(), 13u);
    for (int row = 0; row <= 12; ++row) {
        const QString label = QString::number(1 + 5 * row) + "-" + QString::number(5 + 5 * row);
        EXPECT_NEAR(centre(record().text(label)), 50 + pitch / 2 + row * pitch, 1) << row;
        EXPECT_EQ(classes[row].lineStyle, DashDotLine);
        EXPECT_NEAR(std::min(classes[row].from.y(), classes[row].to.y()), dots[row].from.y(), 1);
    }
    // The axes come last, over the class boxes.
    EXPECT_EQ(record().of(DrawKind::Line).back().colour, ColourFromNumber(0));
}

TEST_F(StatsChartTest, BarChartLabelSizeFollowsTheRows) {
    chooseType(StatsEditor::BarChart);
    chooseLastRow(15);
    EXPECT_EQ(record().text("APR 07").fontSize, 7);
    chooseLastRow(10);
    EXPECT_EQ(record().text("JAN 06").fontSize, 9);
    EXPECT_EQ(boxes(6, true).size(), 11u);
}

TEST_F(StatsChartTest, HistogramLabelsReadFrequencyDensity) {
    QueueFrequencies({8, 4, 8, 4, 8, 4, 8, 4, 8, 4, 8, 4, 8, 4, 8, 4});
    chooseType(StatsEditor::Histogram);
    const QStringList under = textsAt(410);
    for (int row = 0; row <= 12; ++row) {
        EXPECT_TRUE(under.contains(QString::number(1 + 5 * row))) << row;
    }
    EXPECT_NEAR(record().text("65").from.x() +
                    (TextEnd(record().text("65")) - record().text("65").from.x()) / 2,
                530, 1);
    // Maximum 8, step .8: the labels divide by the class width 4, all to one place.
    EXPECT_TRUE(textsAt(390 - 37 * 5).contains("1.0"));
    EXPECT_TRUE(textsAt(390 - 37 * 10).contains("2.0"));
    EXPECT_TRUE(record().has("Frequency density ="));
    EXPECT_EQ(boxes(14, true).size(), 13u);

    enter(Column::Values1Column, 0, "1");
    EXPECT_TRUE(textsAt(390 - 37 * 10).contains("8.0"));
    EXPECT_FALSE(record().has("Frequency density ="));
    EXPECT_EQ(textsAt(140), QStringList{"F"});
}

// The density formula stands clear of the bars: where a bar beneath it would reach into it (the
// tallest reaches the top of the value axis), it goes up above them. It names the width the
// densities are worked with: x2 - x1 for equal classes, x2 - x1 + 1 for unequal ones.
TEST_F(StatsChartTest, TheDensityFormulaIsNotDrawnOverTheBars) {
    QueueFrequencies({4, 4, 4, 4, 8, 4, 8, 4, 8, 4, 8, 4, 4, 4, 4, 4});
    const struct {
        int type;
        int fill;
        const char* width;
    } charts[] = {{StatsEditor::Histogram, 14, "Width of class interval (x2 - x1)"},
                  {StatsEditor::UnequalHistogram, 11, "Width of class interval (x2 - x1 + 1)"}};
    for (const auto& [type, fill, width] : charts) {
        SCOPED_TRACE(type);
        chooseType(type);
        const std::vector<DrawRecord> bars = boxes(fill, true);
        ASSERT_FALSE(bars.empty());
        for (const char* text : {"Frequency density =", "Frequency of class interval", width}) {
            SCOPED_TRACE(text);
            CurrentPicture = editor.Picture1();
            const QRectF place = TextPlace(record().text(text));
            EXPECT_GE(place.top(), 0);
            for (const DrawRecord& bar : bars) {
                EXPECT_FALSE(place.intersects(QRectF(bar.from, bar.to).normalized()))
                    << "a bar from " << bar.from.x() << " reaches " << bar.to.y();
            }
        }
    }
}

TEST_F(StatsChartTest, UnequalHistogramSharesTheAxisByWidth) {
    chooseType(StatsEditor::UnequalHistogram);
    // Widths 12, 1, 5, 4, 1, 9, 4, 4, 2, 1, 5, 5, 1 (54 in all); the densities up to 76 give a top
    // of 80 and a step of 8. The frequencies stay as they are.
    EXPECT_TRUE(textsAt(20).contains("80"));
    EXPECT_TRUE(textsAt(390 - 37).contains("8"));
    EXPECT_EQ(editor.FreqData[0], 64);
    const std::vector<DrawRecord> bars = boxes(11, true);
    ASSERT_EQ(bars.size(), 13u);
    EXPECT_NEAR(std::abs(bars[0].to.x() - bars[0].from.x()), 480.0 * 12 / 54, 0.5);
    EXPECT_NEAR(std::max(bars[12].from.x(), bars[12].to.x()), 530, 0.5);
    EXPECT_NEAR(barHeight(bars[0]), 64.0 / 12 * 370 / 80, 1e-3);

    // A class of width 0 keeps its frequency as its height and has no width; the others draw as
    // usual.
    enter(Column::Values1Column, 1, "13");
    const std::vector<DrawRecord> withoutWidth = boxes(11, true);
    ASSERT_EQ(withoutWidth.size(), 13u);
    EXPECT_EQ(withoutWidth[1].from.x(), withoutWidth[1].to.x());
    EXPECT_NEAR(barHeight(withoutWidth[1]), 23.0 * 370 / 80, 1e-3);
}

// Classes of any width the table takes, the widest first or in between, and every class 1000
// wide: each class's density is its frequency over its width, unrounded, and its bar stands on
// the axis inside the axes, as high as the density on the axis its labels read.
TEST_F(StatsChartTest, EveryUnequalClassWithAFrequencyHasABar) {
    const struct {
        std::vector<TableEntry> entries;
        QString top; // the top label
    } cases[] = {
        {{{Column::Values1Column, 0, "50000"}}, "80"},
        {{{Column::ValuesColumn, 3, "50000"}, {Column::Values1Column, 3, "99999"}}, "80"},
        {ThousandWideClasses(), "0.10"},
        {{{Column::Values1Column, 0, "999999999999999"}, {Column::FreqColumn, 0, "32767"}}, "80"},
    };
    for (const auto& [entries, top] : cases) {
        SCOPED_TRACE(entries.front().typed.toStdString());
        chooseType(StatsEditor::UnequalHistogram);
        enter(entries);
        ASSERT_TRUE(textsAt(20).contains(top));
        const double unitsPerDensity = 370 / top.toDouble();
        const QRectF axes = QRectF(QPointF(50, 30), QPointF(530, 400)).adjusted(-1e-3, 0, 1e-3, 0);
        const std::vector<DrawRecord> bars = boxes(11, true);
        ASSERT_EQ(bars.size(), 13u);
        for (int row = 0; row <= 12; ++row) {
            const double width = LeadingNumber(editor.Values1(row)->caption()) -
                                 LeadingNumber(editor.Values(row)->caption()) + 1;
            const double density = LeadingNumber(editor.Freq(row)->caption()) / width;
            const QRectF bar = QRectF(bars[row].from, bars[row].to).normalized();
            // A bar far lower than the others stands a unit high.
            EXPECT_NEAR(bar.height(), std::max(density * unitsPerDensity, 1.0), 1e-4) << row;
            EXPECT_TRUE(axes.contains(bar)) << row;
        }
    }
}
// Each value label is k x step rounded a half away from zero at its places from the exact value,
// and all of one axis are written in one form: 3 x 0.9 / 4 = 0.675 reads 0.68 beside 0.23 and
// 2.03; the densities of a class 49999 wide read in exponent form, every one, to three figures,
// 5 / 49999 as 1.00E-04, and so do those of a class a million wide, at a step of 1.29E-05, whose
// labels step evenly; the tenths of the cumulative total 1202 to one place; the densities of
// classes 1000 wide in hundredths.
TEST_F(StatsChartTest, ValueLabelsAreTheirTrueValuesInOneForm) {
    const struct {
        int type;
        int frequency; // of every row, where the type draws its frequencies
        std::vector<TableEntry> entries;
        int pitch;
        QStringList labels;
    } cases[] = {
        {StatsEditor::Histogram,
         9,
         {},
         37,
         {"0.00", "0.23", "0.45", "0.68", "0.90", "1.13", "1.35", "1.58", "1.80", "2.03", "2.25"}},
        {StatsEditor::Histogram,
         10,
         {{Column::Values1Column, 0, "50000"}},
         37,
         {"0.00E+00", "2.00E-05", "4.00E-05", "6.00E-05", "8.00E-05", "1.00E-04", "1.20E-04",
          "1.40E-04", "1.60E-04", "1.80E-04", "2.00E-04"}},
        {StatsEditor::Histogram,
         1,
         {{Column::Values1Column, 0, "1000001"}, {Column::FreqColumn, 0, "129"}},
         37,
         {"0.00E+00", "1.29E-05", "2.58E-05", "3.87E-05", "5.16E-05", "6.45E-05", "7.74E-05",
          "9.03E-05", "1.03E-04", "1.16E-04", "1.29E-04"}},
        {StatsEditor::CumulativeFrequency,
         0,
         {},
         35,
         {"0.0", "120.2", "240.4", "360.6", "480.8", "601.0", "721.2", "841.4", "961.6", "1081.8",
          "1202.0"}},
        {StatsEditor::UnequalHistogram,
         0,
         ThousandWideClasses(),
         37,
         {"0.00", "0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "0.07", "0.08", "0.09", "0.10"}},
    };
    for (const auto& [type, frequency, entries, pitch, labels] : cases) {
        SCOPED_TRACE(StatsEditor::chartTypeName(type).toStdString());
        if (frequency > 0) {
            QueueFrequencies(std::vector<int>(StatsEditor::RowCount, frequency));
        }
        chooseType(type);
        enter(entries);
        EXPECT_EQ(valueLabels(pitch), labels);
    }
}

TEST_F(StatsChartTest, CumulativeFrequencyBoxPlotAndTable) {
    chooseType(StatsEditor::CumulativeFrequency);
    const DrawingRecord drawn = record();
    for (const char* text :
         {"Lowest value = 1", "Lower Quartile = 33.5", "Median = 38.5", "Upper Quartile = 43.5",
          "Highest value = 80", "Lowest value 1", "Highest value 80"}) {
        EXPECT_TRUE(drawn.has(text)) << text;
    }
    const std::vector<DrawRecord> box = boxes(2, false);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_NEAR(std::min(box[0].from.x(), box[0].to.x()), 272.15, 0.5);
    EXPECT_NEAR(std::max(box[0].from.x(), box[0].to.x()), 327.85, 0.5);
    const std::vector<DrawRecord> whiskers = drawn.lines(2);
    ASSERT_EQ(whiskers.size(), 2u);
    EXPECT_NEAR(std::min(whiskers[0].from.x(), whiskers[0].to.x()), 105.06, 0.5);
    EXPECT_NEAR(std::max(whiskers[1].from.x(), whiskers[1].to.x()), 522.8, 0.5);
    EXPECT_TRUE(textsAt(390).contains("0.0"));
    EXPECT_TRUE(textsAt(355).contains("120.2"));
    EXPECT_TRUE(textsAt(215).contains("601.0"));
    EXPECT_TRUE(textsAt(40).contains("1202.0"));
    EXPECT_EQ(textsAt(158 + 15 * 15), (QStringList{"1202", "<=", "80"}));
}

// The default table's polygon climbs through the plot's rows just right of the median: "Upper
// Quartile 43.5", which it covered, moves right along its row, and the median's text a little
// left along its own; the lower quartile's text keeps its place.
TEST_F(StatsChartTest, TheBoxPlotTextsStandClearOfThePolygon) {
    chooseType(StatsEditor::CumulativeFrequency);
    expectBoxPlotTextsClear();
    const DrawingRecord drawn = record();
    const std::vector<DrawRecord> box = boxes(2, false);
    ASSERT_EQ(box.size(), 1u);
    const double boxLeft = std::min(box[0].from.x(), box[0].to.x());
    const double boxRight = std::max(box[0].from.x(), box[0].to.x());
    const DrawRecord lower = drawn.text("Lower Quartile 33.5");
    EXPECT_EQ(lower.from.y(), 93);
    EXPECT_NEAR(TextEnd(lower), boxLeft, 0.5);
    const DrawRecord median = drawn.text("Median 38.5");
    EXPECT_EQ(median.from.y(), 106);
    EXPECT_NEAR(centre(median), 298, 1);
    const DrawRecord upper = drawn.text("Upper Quartile 43.5");
    EXPECT_EQ(upper.from.y(), 93);
    EXPECT_GT(upper.from.x(), boxRight + 10);
}

// Ten items in the lowest class and one in the highest put the median low and the highest value
// far right: the plot shifts and shrinks to stay on the picture. Random tables stay on it too,
// their texts clear of the polygon.
TEST_F(StatsChartTest, TheBoxPlotStaysOnThePicture) {
    chooseType(StatsEditor::CumulativeFrequency);
    std::vector<int> lowMedian(StatsEditor::RowCount, 0);
    lowMedian.front() = 10;
    lowMedian.back() = 1;
    setTable(lowMedian);
    EXPECT_TRUE(record().has("Highest value 80"));
    expectBoxPlotInside();

    SeedRandomStream(102);
    for (int table = 0; table < 40; ++table) {
        SCOPED_TRACE(table);
        std::vector<int> frequencies;
        for (int row = 0; row < StatsEditor::RowCount; ++row) {
            frequencies.push_back(RandomWhole(11) - 1);
        }
        setTable(frequencies);
        expectBoxPlotInside();
        expectBoxPlotTextsClear();
    }
}

// A minimum mark close to the box ran through "Lower Quartile 38.5", which now stands below it,
// and a polygon that climbs through the table of cumulative frequencies, or runs along one of its
// rows, passes under it: the table stands on a white backing drawn after the polygon and holding
// every row.
TEST_F(StatsChartTest, TheBoxPlotAndTableKeepClearOfThePolygonAndMarks) {
    chooseType(StatsEditor::CumulativeFrequency);
    const std::vector<std::vector<int>> tables = {
        {0, 0, 0, 0, 0, 0, 10, 40, 60, 40, 20, 10, 5, 3, 2, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 5, 8, 10, 8, 5, 2},
        {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const std::vector<int>& frequencies : tables) {
        SCOPED_TRACE(frequencies[6]);
        setTable(frequencies);
        expectBoxPlotInside();
        expectBoxPlotTextsClear();
        const std::vector<DrawRecord>& drawn = editor.Picture1()->record();
        const auto backing = std::find_if(drawn.begin(), drawn.end(), [](const DrawRecord& item) {
            return item.kind == DrawKind::Box && item.fill == QColor(Qt::white);
        });
        ASSERT_NE(backing, drawn.end());
        const QRectF box = QRectF(backing->from, backing->to).normalized();
        EXPECT_TRUE(std::none_of(backing, drawn.end(), [](const DrawRecord& item) {
            return item.colour == ColourFromNumber(12) || item.kind == DrawKind::Circle;
        })) << "the polygon is drawn before the table's backing";
        int rows = 0;
        for (auto item = backing; item != drawn.end(); ++item) {
            if (item->kind == DrawKind::Text && item->text == "<=") {
                ++rows;
                EXPECT_TRUE(box.contains(item->from)) << item->from.y();
            }
        }
        EXPECT_EQ(rows, StatsEditor::RowCount);
    }
}

TEST_F(StatsChartTest, CumulativeFrequencyWithTooFewItems) {
    chooseType(StatsEditor::CumulativeFrequency);
    for (int row = 0; row < StatsEditor::RowCount; ++row) {
        enter(Column::FreqColumn, row, row == 4 ? "2" : "0");
    }
    const DrawingRecord drawn = record();
    EXPECT_TRUE(drawn.has("Median = 23.5"));
    EXPECT_FALSE(drawn.has("Lower Quartile = 23.5"));
    const std::vector<DrawRecord> box = boxes(2, false);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].from.x(), 300);

    enter(Column::FreqColumn, 4, "0");
    for (const DrawRecord& dot : record().of(DrawKind::Circle)) {
        EXPECT_EQ(dot.from.y(), 400);
    }
}

TEST_F(StatsChartTest, PieSlicesFollowTheExactSums) {
    QueueFrequencies(std::vector<int>(16, 10));
    chooseType(StatsEditor::PieChart);
    const double radians = 0.017453292;
    std::vector<DrawRecord> slices = record().of(DrawKind::Sector);
    ASSERT_EQ(slices.size(), 13u);
    EXPECT_NEAR(slices[0].startAngle, 0.001 * radians, 1e-6);
    EXPECT_NEAR(slices[0].endAngle, 360.0 / 13 * radians, 1e-4);
    EXPECT_NEAR(slices[1].startAngle, 360.0 / 13 * radians, 1e-4);
    EXPECT_NEAR(slices[12].startAngle, 360.0 * 12 / 13 * radians, 1e-4);
    EXPECT_NEAR(slices[12].endAngle, 360 * radians, 1e-4);
    // The first label stands at the middle of its slice.
    const DrawRecord first = record().text("JAN 06");
    const double middle = 180.0 / 13 * radians;
    EXPECT_NEAR(centre(first), 300 + 200 * std::cos(middle), 1.5);
    EXPECT_EQ(first.from.y(), std::round(220 - 200 * std::sin(middle)) - 7);

    // A row of frequency 0 draws no slice but keeps its labels.
    enter(Column::FreqColumn, 2, "0");
    EXPECT_EQ(record().of(DrawKind::Sector).size(), 12u);
    EXPECT_TRUE(record().has("MAR 06"));

    chooseLastRow(15);
    slices = record().of(DrawKind::Sector);
    ASSERT_EQ(slices.size(), 15u);
    EXPECT_EQ(*slices.back().fill, ColourFromNumber(15));
    EXPECT_EQ(record().of(DrawKind::Circle).size(), 1u);
}

} // namespace
} // namespace quorinth
