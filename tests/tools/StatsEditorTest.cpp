#include "tools/StatsEditor.h"

#include "platform/Twips.h"
#include "platform/core/Errors.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/InputForm.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/ValueLabel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>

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

    chooseType(StatsEditor::Histogram);
    EXPECT_EQ(editor.Values(0)->width(), TwipsToPixels(495));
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

} // namespace
} // namespace quorinth
