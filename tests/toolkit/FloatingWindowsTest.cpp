/*
 * Checks the floating notes, calculations and chart windows, and FillChart, against a host frame
 * of fixed size 19200 × 14400 twips. The fixture resets the shared state and installs that host
 * for each test, then puts back the previous host. TopicStub stands in as CurrentForm, the form
 * whose caption, working surface or chart the floating window takes over. Activation both fills a
 * window and sets CopySource, so tests show the window and then call Form_Activate themselves.
 * Sizes are twips carried out in whole pixels, 15 twips to a pixel, which is why expected widths
 * go through InWholePixels.
 */
#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "toolkit/CalcForm.h"
#include "toolkit/FillChart.h"
#include "toolkit/FormHost.h"
#include "toolkit/Plotform.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>
#include <cmath>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// A frame of a fixed size whose floating windows are plain top-level windows.
class FixedFrameHost : public FormHost {
public:
    // Each floating window stands as its own top-level window and activation does nothing, so
    // placement depends only on the frame size below.
    QWidget* hostWindow(Form&, QWidget* client) override { return client; }
    void activate(QWidget*) override {}
    // 19200 × 14400 twips is 1280 × 960 pixels, the size expectCentredOnFrame centres against.
    int frameWidth() const override { return 19200; }
    int frameHeight() const override { return 14400; }
};

// A topic window with a caption and, if asked for, a working surface of a given pixel size.
class TopicStub : public Form {
public:
    explicit TopicStub(QSize calcboxSize = {})
        : Form("TopicStub", "FRACTIONS:   Adding."), calcboxSize_(calcboxSize) {}
    // Null when the stub was built without a size; tests use that as a topic with no working.
    PictureBox* Calcbox() const override { return calcbox_; }

protected:
    // Runs at load. Printing a line gives the surface content, so the image the calculations
    // window copies can be compared.
    void createWidgets(QWidget& client) override {
        if (calcboxSize_.isValid()) {
            calcbox_ = new PictureBox(&client);
            calcbox_->resize(calcboxSize_);
            calcbox_->printText("1/2 + 1/4 = 3/4");
        }
    }

private:
    QSize calcboxSize_;
    QPointer<PictureBox> calcbox_;
};

// A window size in twips as the window system carries it out, in whole pixels.
int InWholePixels(int twips) {
    // Twips to the nearest pixel and back again: 7085 / 15 = 472.33, which becomes 472 pixels,
    // read back as 7080 twips.
    return static_cast<int>(std::lround(twips / 15.0)) * 15;
}

class FloatingWindowsTest : public testing::Test {
protected:
    // Shared state is reset before ParagraphBreak is set, so each test joins notes with a blank
    // line. The destructor undoes the host swap and then resets again.
    FloatingWindowsTest() {
        ResetSharedState();
        ParagraphBreak = "\n\n";
        previousHost_ = InstallFormHost(&host_);
    }
    ~FloatingWindowsTest() override {
        InstallFormHost(previousHost_);
        ResetSharedState();
    }

    // Shows the window and runs its activation, which the offscreen platform does not raise.
    static void showAndActivate(Form& window) {
        window.show();
        window.Form_Activate();
    }

    static void expectCentredOnFrame(const Form& window) {
        EXPECT_NEAR(window.left(), (19200 - window.width()) / 2, 8) << "within half a pixel";
        EXPECT_NEAR(window.top(), (14400 - window.height()) / 2, 8);
    }

private:
    // Installed for each test's lifetime; previousHost_ keeps what was there before so the
    // destructor can restore it.
    FixedFrameHost host_;
    FormHost* previousHost_ = nullptr;
};

TEST_F(FloatingWindowsTest, NotesWindowJoinsTheParagraphsAndFitsTheLevel) {
    struct Case {
        float level;
        int windowWidth;
        int labelPixels;
        int fontSize;
    };
    for (const Case& c : {Case{0, 8485, 529, 10}, Case{2, 10550, 667, 14}}) {
        EnlargeLevel = c.level;
        // Index 0 is left out of the joined text, which starts at index 1. The other four are
        // joined with ParagraphBreak, and "x < 5" must come through as written.
        NotesText = {"", "Adding fractions.", "Find a common denominator.", "x < 5", "Done."};
        // Set to another source first, so the check below shows that activation switches it to
        // CopyNotes.
        CopySource = CopyPicture;
        Theory theory;
        showAndActivate(theory);

        const QLabel& label = *theory.Theorylabel();
        EXPECT_EQ(label.text(),
                  "Adding fractions.\n\nFind a common denominator.\n\nx < 5\n\nDone.");
        EXPECT_EQ(theory.notesText(), label.text());
        EXPECT_EQ(label.font().pointSize(), c.fontSize);
        EXPECT_EQ(label.width(), c.labelPixels);
        EXPECT_EQ(theory.width(), InWholePixels(c.windowWidth)) << "level " << c.level;
        // The height follows the label: its pixel height in twips plus 1100 (400 + 700).
        EXPECT_EQ(theory.height(), InWholePixels(label.height() * 15 + 400 + 700));
        EXPECT_EQ(CopySource, CopyNotes);
        expectCentredOnFrame(theory);
    }
}

TEST_F(FloatingWindowsTest, NotesWindowOpensOnEmptyNotesAndKeepsItsTextWhenClosed) {
    Theory theory;
    showAndActivate(theory);
    // With every note empty, the four joined entries still leave three paragraph breaks.
    EXPECT_EQ(theory.Theorylabel()->text(), "\n\n\n\n\n\n");
    EXPECT_TRUE(theory.isVisible());

    // The change reaches the label only at the next activation. Unloading afterwards still leaves
    // that text readable through notesText().
    NotesText[1] = "Kept.";
    theory.Form_Activate();
    theory.unload();
    EXPECT_EQ(theory.notesText(), "Kept.\n\n\n\n\n\n");
}

TEST_F(FloatingWindowsTest, CalculationsWindowShowsTheWorkingAtItsSize) {
    TopicStub topic(QSize(449, 148));
    topic.show();
    // CalcForm copies the working of whichever form CurrentForm points at when it activates.
    CurrentForm = &topic;
    CalcForm calc;
    showAndActivate(calc);

    EXPECT_EQ(CopySource, CopyWorking);
    // The shown pixmap must match the topic's surface pixel for pixel.
    EXPECT_EQ(calc.CalcPicture()->pixmap().toImage(), topic.Calcbox()->image());
    EXPECT_EQ(calc.width(), InWholePixels(7085));
    EXPECT_EQ(calc.height(), InWholePixels(2970));
    expectCentredOnFrame(calc);
}

// A working wider and higher than fits on the frame shows in part: the whole window stays on the
// frame, and it scrolls to every edge of the working.
TEST_F(FloatingWindowsTest, CalculationsWindowScrollsToAWorkingLargerThanTheFrame) {
    // 3000 × 1500 pixels is 45000 × 22500 twips, more than the frame in both directions.
    TopicStub topic(QSize(3000, 1500));
    topic.show();
    CurrentForm = &topic;
    CalcForm calc;
    showAndActivate(calc);
    QCoreApplication::processEvents(); // the view lays out its scroll bars

    EXPECT_EQ(calc.CalcPicture()->pixmap().toImage(), topic.Calcbox()->image());
    // The outer window, frame included, stays within the frame's twips.
    EXPECT_LE(calc.window()->width() * 15, 19200);
    EXPECT_LE(calc.window()->height() * 15, 14400);
    const QScrollArea& view = *calc.CalcView();
    // When the scroll range plus the viewport equals the picture's size, every edge can be
    // scrolled into view.
    EXPECT_EQ(view.viewport()->width() + view.horizontalScrollBar()->maximum(),
              calc.CalcPicture()->width());
    EXPECT_EQ(view.viewport()->height() + view.verticalScrollBar()->maximum(),
              calc.CalcPicture()->height());
    expectCentredOnFrame(calc);
}

TEST_F(FloatingWindowsTest, CalculationsWindowDropsOldWorkingForAWindowWithoutOne) {
    TopicStub withWorking(QSize(449, 148));
    withWorking.show();
    CurrentForm = &withWorking;
    CalcForm calc;
    showAndActivate(calc);

    // A topic without a surface: reactivating against it clears the pixmap rather than keeping the
    // earlier image, and the copy source stays CopyWorking.
    TopicStub withoutWorking;
    withoutWorking.show();
    CurrentForm = &withoutWorking;
    calc.Form_Activate();

    EXPECT_TRUE(calc.CalcPicture()->pixmap().isNull());
    EXPECT_EQ(CopySource, CopyWorking);
}

TEST_F(FloatingWindowsTest, ChartWindowTakesTheCaptionAndFitsTheLevel) {
    struct Case {
        float level;
        int width;
        int height;
    };
    // Level 3 is expected at the same size as level 2.
    for (const Case& c : {Case{0, 7990, 6450}, Case{2, 11835, 9310}, Case{3, 11835, 9310}}) {
        EnlargeLevel = c.level;
        TopicStub topic;
        CurrentForm = &topic;
        Plotform chartWindow;
        showAndActivate(chartWindow);

        EXPECT_EQ(chartWindow.caption(), "FRACTIONS:   Adding.");
        EXPECT_EQ(CopySource, CopyChart);
        EXPECT_EQ(chartWindow.width(), InWholePixels(c.width)) << "level " << c.level;
        EXPECT_EQ(chartWindow.height(), InWholePixels(c.height));
        const ChartControl& chart = *chartWindow.MSChart1();
        // The chart fills the window less 100 twips across and 1315 down, converted to pixels.
        // Picture1 sits one pixel below the chart.
        EXPECT_EQ(chart.width(), std::lround((chartWindow.width() - 100) / 15.0));
        EXPECT_EQ(chart.height(), std::lround((chartWindow.height() - 1315) / 15.0));
        EXPECT_EQ(chartWindow.Picture1()->y(), chart.y() + chart.height() + 1);
        EXPECT_TRUE(chartWindow.Picture1()->isVisible());
        EXPECT_EQ(chartWindow.Picture2()->width(), chartWindow.innerWidth() - 15);
        expectCentredOnFrame(chartWindow);
    }
}

// The table a topic hands over: column 0 unused, the row label, then one value per series.
ChartTable RowsOfValues(int rows, int series) {
    ChartTable table;
    for (int row = 0; row < rows; ++row) {
        ChartRow cells{QVariant(), QString::number(row)};
        for (int s = 1; s <= series; ++s) {
            // Series s in row r holds r × s, so value(2, 25) later reads 50.
            cells.push_back(row * s);
        }
        table.push_back(cells);
    }
    return table;
}

class FillChartTest : public FloatingWindowsTest {
protected:
    // The chart window is loaded without being shown and made current, since FillChart fills the
    // chart of CurrentForm.
    FillChartTest() {
        chartWindow.ensureLoaded();
        CurrentForm = &chartWindow;
    }
    ChartControl& chart() { return *chartWindow.MSChart1(); }

    Plotform chartWindow;
};

TEST_F(FillChartTest, LabelStepFollowsTheRowCount) {
    // Pairs of row count and expected step: up to 20 rows every row is labelled, then the step
    // grows with the count. 0 rows still gives a step of 1.
    const std::pair<std::int16_t, std::int16_t> steps[] = {
        {12, 1}, {20, 1}, {21, 2}, {25, 2}, {35, 4}, {200, 20}, {360, 90}, {0, 1},
    };
    for (const auto& [rows, step] : steps) {
        EXPECT_EQ(ChartLabelStep(rows), step) << rows << " rows";
    }
}

TEST_F(FillChartTest, FillsTheCurrentWindowsChartWithoutTouchingTheClipboard) {
    ClipboardCapture clipboard;
    // Colour codes are read from index 1, one per series: 12 makes series 1 red and 9 gives series
    // 2 (38, 53, 242).
    FillChart(RowsOfValues(26, 2), {0, 12, 9, 0}, 25, 3, "Weeks", "Data");

    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Weeks");
    EXPECT_EQ(chart().axisTitle(ChartAxis::Y), "Data");
    EXPECT_EQ(chart().rowCount(), 26);
    EXPECT_EQ(chart().columnCount(), 2);
    EXPECT_EQ(chart().value(2, 25), 50.0);
    EXPECT_EQ(chart().seriesPenColor(1), QColor(255, 0, 0));
    EXPECT_EQ(chart().seriesPenColor(2), QColor(38, 53, 242));

    // 25 rows: every second row labelled and ticked, labels on the ticks.
    auto* axis = qobject_cast<QCategoryAxis*>(chart().chart().axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->categoriesLabels().mid(0, 3), QStringList({"0", "2", "4"}));
    EXPECT_EQ(axis->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
    EXPECT_FALSE(chart().categoryScaleAuto());
    EXPECT_EQ(chart().divisionsPerTick(), 2);

    EXPECT_EQ(LastFilledChartPicture().size(), chart().size());
    // ClipboardCapture records clipboard operations. An empty list shows that filling only keeps
    // the picture in LastFilledChartPicture.
    EXPECT_TRUE(clipboard.operations().empty());
}

TEST_F(FillChartTest, ColourCodesOutsideTheTableLeaveTheSeriesColour) {
    // Code 7 has no colour in the table, so series 1 keeps whatever colour the chart gave it.
    FillChart(RowsOfValues(3, 2), {0, 7, 7, 0}, 2, 3, "", "");
    const QColor ownColour = chart().seriesPenColor(1);
    EXPECT_EQ(ChartColourOfCode(7), std::nullopt);

    FillChart(RowsOfValues(3, 2), {0, 1, 12, 0}, 2, 3, "", "");
    // Codes 7 and 8 change nothing, so each series keeps the colour from the call before: (5, 13,
    // 168) from code 1, and red from code 12.
    FillChart(RowsOfValues(3, 2), {0, 7, 8, 0}, 2, 3, "", "");
    EXPECT_EQ(chart().seriesPenColor(1), QColor(5, 13, 168));
    EXPECT_EQ(chart().seriesPenColor(2), QColor(255, 0, 0));
    // Shows that the kept colour came from the earlier call, not from the chart's own colour.
    EXPECT_NE(ownColour, QColor(5, 13, 168));

    const std::pair<std::int16_t, QColor> codes[] = {
        {0, QColor(0, 0, 0)},       {2, QColor(65, 196, 57)},  {3, QColor(75, 129, 95)},
        {4, QColor(137, 3, 17)},    {5, QColor(139, 48, 169)}, {6, QColor(132, 134, 51)},
        {15, QColor(255, 255, 255)}};
    for (const auto& [code, colour] : codes) {
        EXPECT_EQ(ChartColourOfCode(code), colour) << "code " << code;
    }
}

TEST_F(FillChartTest, BadCountsOrTooFewColoursChangeNothing) {
    FillChart(RowsOfValues(3, 1), {0, 12, 0}, 2, 2, "Before", "");

    // Three colour entries are too few for this call, and -1 is a bad count in the next. Each
    // throws without touching the chart, which still holds the first fill's title, size and label
    // step.
    EXPECT_THROW(FillChart(RowsOfValues(30, 2), {0, 12, 9}, 29, 3, "After", ""), StatementFailed);
    EXPECT_THROW(FillChart(RowsOfValues(3, 1), {0, 12, 0}, -1, 2, "After", ""), StatementFailed);
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Before");
    EXPECT_EQ(chart().rowCount(), 3);
    EXPECT_EQ(chart().columnCount(), 1);
    EXPECT_EQ(chart().divisionsPerLabel(), 1);

    // A current form without a chart makes FillChart throw as well.
    TopicStub withoutChart;
    CurrentForm = &withoutChart;
    EXPECT_THROW(FillChart(RowsOfValues(3, 1), {0, 12, 0}, 2, 2, "", ""), StatementFailed);
}

TEST_F(FillChartTest, ChartWindowKeepsAChartFilledWhileHidden) {
    // Filled while hidden. Showing, hiding and showing it again with another topic current must
    // not clear the series or the printed line.
    FillChart(RowsOfValues(21, 2), {0, 1, 2, 0}, 20, 3, "Weeks", "Data");
    chartWindow.Picture1()->printText("Weekly data");
    TopicStub topic;
    CurrentForm = &topic;

    showAndActivate(chartWindow);
    chartWindow.hide();
    showAndActivate(chartWindow);

    EXPECT_EQ(chart().rowCount(), 21);
    EXPECT_EQ(chart().axisTitle(ChartAxis::Y), "Data");
    // A single print record: reactivation neither prints to Picture1 again nor wipes it.
    EXPECT_EQ(chartWindow.Picture1()->record().size(), 1u);
}

} // namespace
} // namespace quorinth
