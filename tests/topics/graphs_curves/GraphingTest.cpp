#include "topics/graphs_curves/Graphing.h"

#include "platform/ChartControl.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/UpDownControl.h"
#include "support/ChartLabels.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/FillChart.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"

#include <QApplication>
#include <QChartView>
#include <QMouseEvent>
#include <QPen>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace quorinth {
namespace {

constexpr int GraphingSlot = 73;
const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString GreaterThan = "Your input value is out of range and must be greater than ";
const QString Squared = QStringLiteral("\u00B2");
const QString Times = QStringLiteral(" \u00D7 ");
const QString Degrees = QStringLiteral("\u00B0");

// Page 7's line at an angle through P, by default at the page's own (6.5, -3): the legs, the
// gradient on the picture and in the working.
struct GradientCase {
    float angle;
    QString across;
    QString down;
    QString gradient;
    QString x = "6.5";
    QString y = "-3";
};

class GraphingTest : public TopicPageTest<Graphing> {
protected:
    // Every Graphing page draws at stretch 1.
    DrawingRecord picture() const { return DrawingRecord(*window.Picture1(), 1.0f); }

    // The red line of pages 0 and 1, the one line drawn in colour 12.
    DrawRecord valueLine() const {
        const std::vector<DrawRecord> lines = picture().lines(12);
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? DrawRecord{} : lines.front();
    }

    const ChartControl& chart() const { return *window.MSChart1(); }

    // The chart's row of x, its rows running from -XRange.
    int chartRow(int x) const { return x + (chart().rowCount() - 1) / 2; }

    // The values of a series of the chart at the given x.
    std::vector<std::optional<double>> seriesAt(int series, std::initializer_list<int> xs) const {
        std::vector<std::optional<double>> values;
        for (const int x : xs) {
            values.push_back(chart().value(series, chartRow(x)));
        }
        return values;
    }

    // Turns page 7's line from its 56 degrees to the angle with the arrows, in steps of 10 and 1.
    void turnLineTo(float angle) {
        float now = 56;
        while (now != angle) {
            const float step = std::abs(angle - now) >= 10 ? 10 : 1;
            UpDownControl& arrows = *window.UpDown1(step == 10 ? 0 : 1);
            (angle > now ? arrows.upButton() : arrows.downButton())->click();
            now += angle > now ? step : -step;
        }
    }

    // Page 7 opened afresh, P moved and its line turned to each angle: the legs as its dimensions
    // and the working's fraction show them, and its gradient.
    void expectGradients(const std::vector<GradientCase>& cases) {
        for (const GradientCase& entry : cases) {
            SCOPED_TRACE(
                (entry.x + ", " + entry.y + " at " + QString::number(entry.angle)).toStdString());
            openPageWith(Graphing::PointGradientPage, {{0, entry.x}, {1, entry.y}});
            turnLineTo(entry.angle);
            EXPECT_TRUE(picture().has(entry.across));
            EXPECT_TRUE(picture().has(entry.down));
            EXPECT_TRUE(picture().textOnRow(entry.gradient, 370, 100));
            EXPECT_TRUE(working().fraction(entry.down, entry.across, 25, 8));
            EXPECT_TRUE(working().textOnRow(entry.gradient, 25, 50));
        }
    }

    bool rotationControlsShown() const {
        const bool shown = window.UpDown1(0)->isVisible();
        EXPECT_EQ(window.UpDown1(1)->isVisible(), shown);
        EXPECT_EQ(window.Label1()->isVisible(), shown);
        EXPECT_EQ(window.Label2()->isVisible(), shown);
        return shown;
    }
};

TEST_F(GraphingTest, HorizontalGraphDrawsTheLineYEqualsNOnTheValueGrid) {
    openPage(Graphing::HorizontalGraphPage);

    EXPECT_EQ(window.caption(), "GRAPHING:   Horizontal Graph: y = n.");
    expectValuesOffered({"Value n"}, {"(-85)"});
    const DrawRecord line = valueLine();
    EXPECT_EQ(line.from, QPointF(110, 266)); // x 50 on the grid, 60 units further on the picture
    EXPECT_EQ(line.to, QPointF(590, 266));
    const DrawRecord value = picture().text("y = (-85)");
    EXPECT_EQ(value.from, QPointF(70, 340));
    EXPECT_EQ(value.fontSize, 10 + 1 + EnlargeLevel);
    EXPECT_TRUE(value.bold);
    EXPECT_EQ(value.colour, ColourFromNumber(4));
    EXPECT_TRUE(picture().textAt("0", 110, 310));
    EXPECT_TRUE(picture().textAt("800", 590, 310));
    EXPECT_TRUE(working().textAt("n = (-85)", 10, 15));
    EXPECT_TRUE(working().textAt("y = (-85)", 10, 40));
}

TEST_F(GraphingTest, VerticalGraphDrawsTheLineXEqualsN) {
    openPage(Graphing::VerticalGraphPage);

    EXPECT_EQ(window.caption(), "GRAPHING:   Vertical Graph: x = n.");
    expectValuesOffered({"Value n"}, {"35"});
    const DrawRecord line = valueLine();
    EXPECT_EQ(line.from, QPointF(372, 308));
    EXPECT_EQ(line.to, QPointF(372, 18));
    EXPECT_TRUE(picture().textAt("x = 35", 70, 340));
    EXPECT_TRUE(picture().textAt("-400", 110, 310));
    EXPECT_TRUE(picture().textAt("400", 590, 310));
    EXPECT_TRUE(picture().has("Values of n"));
    EXPECT_TRUE(working().textAt("x = 35", 10, 40));
}

TEST_F(GraphingTest, TheLinesFollowTheTypedNUpToTheGridsEdges) {
    struct Case {
        int page;
        QString typed;
        QPointF lineStart; // on the picture, 60 units right of the grid
        QString value;
    };
    const Case cases[] = {
        {Graphing::HorizontalGraphPage, "2.5", {110, 161}, "y = 2.50"},
        {Graphing::HorizontalGraphPage, "120", {110, 20}, "y = 120"},
        {Graphing::HorizontalGraphPage, "-120", {110, 308}, "y = (-120)"},
        {Graphing::HorizontalGraphPage, "-85.5", {110, 266.6}, "y = (-85.50)"},
        {Graphing::VerticalGraphPage, "400", {591, 308}, "x = 400"},
        {Graphing::VerticalGraphPage, "-400", {111, 308}, "x = (-400)"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(0, entry.typed);
        EXPECT_NEAR(valueLine().from.x(), entry.lineStart.x(), 1e-3);
        EXPECT_NEAR(valueLine().from.y(), entry.lineStart.y(), 1e-3);
        EXPECT_TRUE(picture().has(entry.value));
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(GraphingTest, ValuesBeyondAPagesLimitsAreClampedAndReported) {
    expectTypedValue(Graphing::HorizontalGraphPage, 0, "150", "120", {Restricted + "120"});
    expectTypedValue(Graphing::VerticalGraphPage, 0, "-500", "(-400)", {Restricted + "(-400)"});
    expectTypedValue(Graphing::DiagonalsPage, 1, "250", "100", {Restricted + "100"});
    // A range beyond 16 bits is limited as any other.
    expectTypedValue(Graphing::StraightLinePage, 2, "40000", "100", {Restricted + "100"});
    expectTypedValue(Graphing::PointGradientPage, 1, "-12.5", "(-12)", {Restricted + "(-12)"});
    expectTypedValue(Graphing::CurveGradientPage, 0, "13", "12", {Restricted + "12"});
    expectTypedValue(Graphing::DistanceTimePage, 0, "800", "900", {GreaterThan + "900"});
    expectTypedValue(Graphing::DistanceTimePage, 1, "2000", "1700", {Restricted + "1700"});
    expectTypedValue(Graphing::DistanceTimePage, 3, "300", "240", {Restricted + "240"});
    openPage(Graphing::HorizontalGraphPage);
    enterValue(0, "150");
    EXPECT_EQ(valueLine().from.y(), 20);
}

TEST_F(GraphingTest, EachPageShowsItsControlsAndToolbar) {
    const std::vector<std::vector<QString>> buttons = {
        {"Value n"},
        {"Value n"},
        {"Value N", QStringLiteral("\u00B1   x range")},
        {"Value m", "Value c", QStringLiteral("\u00B1   x range")},
        {"Value a", QStringLiteral("\u00B1   x range")},
        {"Value a", "Value b", "Value c", QStringLiteral("\u00B1   x range")},
        {"Value m", "Value c", QStringLiteral("\u00B1   x range")},
        {"Horizontal x", "Vertical y"},
        {"Horizontal x1", "Vertical y1", "Horizontal x2", "Vertical y2"},
        {"Start time", "End time", "Start miles", "End miles"},
    };
    const std::vector<std::vector<QString>> labels = {
        {"(-85)"},
        {"35"},
        {"(-4.50)", "100"},
        {"0.45", "(-4)", "100"},
        {"5.60", "100"},
        {"3.20", "6", "(-4)", "100"},
        {"0.45", "(-4)", "100"},
        {"6.50", "(-3)"},
        {"5", "(-5)", "7.70", "(-1)"},
        {"1300", "1400", "125", "163"},
    };
    for (int page = 0; page < 10; ++page) {
        SCOPED_TRACE(page);
        openPage(page);
        const bool chartPage =
            page >= Graphing::DiagonalsPage && page <= Graphing::SimultaneousPage;
        EXPECT_EQ(window.MSChart1()->isVisible(), chartPage);
        EXPECT_EQ(rotationControlsShown(), page == Graphing::PointGradientPage);
        EXPECT_EQ(ToolbarMask[GraphingSlot],
                  chartPage ? MaskNotes | MaskCalc : MaskPrint | MaskCopy | MaskNotes | MaskCalc);
        expectValuesOffered(buttons[page], labels[page]);
        EXPECT_FALSE(window.Trigger(0));
    }
}

TEST_F(GraphingTest, EverySetUpStartsFromTheDefaults) {
    openPage(Graphing::StraightLinePage);
    enterValue(0, "2");
    enterValue(2, "50");
    openPage(Graphing::DiagonalsPage);
    expectValuesOffered({"Value N", QStringLiteral("\u00B1   x range")}, {"(-4.50)", "100"});

    enterValue(0, "3");
    window.unload();
    openPage(Graphing::DiagonalsPage);
    EXPECT_EQ(label(0), "(-4.50)");
}

TEST_F(GraphingTest, TheRotationArrowsTurnTheLineAndRedraw) {
    struct Case {
        int arrows;
        bool up;
        float angle;
    };
    const Case cases[] = {{0, true, 66}, {0, false, 46}, {1, true, 57}, {1, false, 55}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.angle);
        openPage(Graphing::PointGradientPage);
        window.setCaption("");
        UpDownControl& arrows = *window.UpDown1(entry.arrows);
        (entry.up ? arrows.upButton() : arrows.downButton())->click();
        EXPECT_EQ(window.LineAngle(), entry.angle);
        EXPECT_EQ(window.caption(), "GRAPHING:   Gradient of a Point on a Curve.");
    }
}

TEST_F(GraphingTest, TheChartCoversMostOfThePictureAndAClickOnItHidesTheFloatingWindows) {
    openPage(Graphing::DiagonalsPage);
    const ChartControl& chart = *window.MSChart1();
    EXPECT_EQ(chart.parentWidget(), window.Picture1());
    EXPECT_EQ(chart.pos(), QPoint(50, 0));
    EXPECT_EQ(chart.width(), qRound(0.85 * window.Picture1()->width()));
    EXPECT_EQ(chart.height(), window.Picture1()->height());

    Theory::instance().show();
    CalcForm::instance().show();
    QWidget* viewport = chart.findChild<QChartView*>()->viewport();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), QPointF(20, 20),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    EXPECT_FALSE(Theory::instance().isVisible());
    EXPECT_FALSE(CalcForm::instance().isVisible());
    Theory::instance().unload();
}

TEST_F(GraphingTest, TheValueGridHasItsLinesScaleAndTitle) {
    openPage(Graphing::HorizontalGraphPage);
    const DrawingRecord record = picture();
    std::vector<DrawRecord> vertical;
    std::vector<DrawRecord> horizontal;
    for (const DrawRecord& line : record.of(DrawKind::Line)) {
        const bool grey = line.colour == ColourFromNumber(7) || line.colour == ColourFromNumber(8);
        if (grey && line.from.x() == line.to.x()) {
            vertical.push_back(line);
        } else if (grey && line.from.y() == line.to.y()) {
            horizontal.push_back(line);
        }
    }
    ASSERT_EQ(vertical.size(), 41u);
    for (int k = 0; k < 41; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(vertical[k].from, QPointF(111 + 12 * k, 20));
        EXPECT_EQ(vertical[k].to, QPointF(111 + 12 * k, 308));
        EXPECT_EQ(vertical[k].colour, ColourFromNumber(k > 0 && k % 5 == 0 ? 8 : 7));
    }
    ASSERT_EQ(horizontal.size(), 25u);
    EXPECT_EQ(horizontal.front().from, QPointF(110, 20));
    EXPECT_EQ(horizontal.back().to, QPointF(591, 308));

    for (const auto& entry : {std::pair{"120", 10}, {"0", 154}, {"-120", 298}}) {
        const auto& text = std::get<0>(entry);
        const auto& y = std::get<1>(entry);
        const std::vector<DrawRecord> row = record.row(y);
        const auto label = std::find_if(row.begin(), row.end(),
                                        [&](const DrawRecord& item) { return item.text == text; });
        ASSERT_NE(label, row.end()) << text;
        CurrentPicture = window.Picture1();
        EXPECT_EQ(TextEnd(*label), 105) << text; // ending at x 45 on the grid
    }
    EXPECT_TRUE(record.textAt("V", 70, 110));
    EXPECT_TRUE(record.textAt("s", 70, 110 + 10 * 5));
    EXPECT_TRUE(record.textAt("y", 70, 110 + 10 * 10));
}

TEST_F(GraphingTest, TheXYGridsAxesCrossAtItsOrigin) {
    openPage(Graphing::PointGradientPage);
    CurrentPicture = window.Picture1();
    window.Picture1()->cls();
    window.DrawXYGrid();

    const std::vector<DrawRecord> axes = picture().lines(8);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].from, QPointF(295, 15));
    EXPECT_EQ(axes[0].to, QPointF(295, 313));
    EXPECT_EQ(axes[1].from, QPointF(148, 164));
    EXPECT_EQ(axes[1].to, QPointF(443, 164));
    EXPECT_EQ(picture().lines(7).size(), 50u);
    EXPECT_TRUE(picture().textAt("+x", 447, 156));
    EXPECT_TRUE(picture().textAt("-y", 292, 310));
}

TEST(GraphingVerticalText, AnEmptyTextLeavesYWhereItWas) {
    std::int16_t y = 110;
    Graphing::DrawVerticalText(10, y, "", 4, true);
    EXPECT_EQ(y, 110);
}

TEST_F(GraphingTest, NotesAndCalculationsFollowThePage) {
    openPage(Graphing::VerticalGraphPage);
    window.TheoryButton();
    EXPECT_EQ(NotesText[4], "Open the Graph Editor to explore this topic further.");
    expectCalculationsShowWorking(Graphing::HorizontalGraphPage);
    expectCalculationsShowWorking(Graphing::VerticalGraphPage);
}

TEST_F(GraphingTest, DiagonalsChartRunsOverEveryWholeXOfTheRange) {
    openPage(Graphing::DiagonalsPage);

    EXPECT_EQ(window.caption(), "GRAPHING:   Diagonals Graph: y = x  and  y = Nx");
    ASSERT_EQ(chart().rowCount(), 201);
    EXPECT_EQ(chart().rowLabel(0), "-100");
    EXPECT_EQ(chart().rowLabel(100), " 0");
    EXPECT_EQ(chart().rowLabel(200), " 100");
    EXPECT_EQ(chart().divisionsPerLabel(), 20);
    EXPECT_EQ(chart().columnCount(), 2);
    EXPECT_EQ(seriesAt(1, {-100, 7, 100}), (std::vector<std::optional<double>>{-100, 7, 100}));
    EXPECT_EQ(seriesAt(2, {-100, 7, 100}), (std::vector<std::optional<double>>{450, -31.5, -450}));
    EXPECT_EQ(chart().seriesPenColor(1), *ChartColourOfCode(12));
    EXPECT_EQ(chart().seriesPenColor(2), *ChartColourOfCode(9));
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Equation 3.    y = x  and  y = Nx");
    EXPECT_EQ(chart().axisTitle(ChartAxis::Y), "");
    EXPECT_EQ(chart().chart().series().front()->property("pen").value<QPen>().widthF(), 1.0);

    EXPECT_TRUE(working().textAt("y = x", 10, 25));
    EXPECT_TRUE(working().textAt("N = (-4.50)", 10, 50));
    EXPECT_TRUE(working().textAt("y = (-4.50)" + Times + "x", 10, 75));
    EXPECT_EQ(working().of(DrawKind::Text).front().colour, ColourFromNumber(9));
}

TEST_F(GraphingTest, TheRangeSetsTheRowsAndTheirLabels) {
    struct Case {
        double typed;
        int rows;
        int labelStep;
    };
    const Case cases[] = {{10, 21, 1}, {0, 1, 1}, {12.5, 25, 2}, {13.5, 29, 3}, {25, 51, 5}};
    openPage(Graphing::DiagonalsPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed);
        storeValue(1, entry.typed);
        EXPECT_EQ(chart().rowCount(), entry.rows);
        EXPECT_EQ(chart().divisionsPerLabel(), entry.labelStep);
        EXPECT_EQ(chart().rowLabel(entry.rows / 2), " 0");
    }
}

// A chart page reads the same when opened in a new window and when reached from other pages.
TEST_F(GraphingTest, AChartPagesAxesAreTheSameWhateverPageCameBefore) {
    const struct {
        std::vector<int> before;
        int page;
        const char* lowest; // the value axis's numbers on the page alone
        const char* highest;
    } cases[] = {
        {{Graphing::QuadraticPage, Graphing::StraightLinePage},
         Graphing::DiagonalsPage,
         "-600",
         "600"},
        {{Graphing::QuadraticPage}, Graphing::SimultaneousPage, "-100", "100"},
        {{Graphing::SimultaneousPage, Graphing::DiagonalsPage},
         Graphing::QuadraticPage,
         "0",
         "60000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        window.unload();
        openPage(c.page);
        const QStringList numbers = ValueAxisLabels(chart());
        ASSERT_GE(numbers.size(), 2);
        EXPECT_EQ(numbers.front(), c.lowest);
        EXPECT_EQ(numbers.back(), c.highest);
        const std::string alone = ChartAxesText(chart());
        for (const int page : c.before) {
            openPage(page);
        }
        openPage(c.page);
        EXPECT_EQ(ChartAxesText(chart()), alone);
    }
}

TEST_F(GraphingTest, StraightLineChartsMxPlusCTitledByTheSignOfM) {
    openPage(Graphing::StraightLinePage);
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Equation 4.   y = mx + c");
    EXPECT_EQ(chart().seriesPenColor(1), *ChartColourOfCode(6));
    EXPECT_TRUE(working().textAt("m = 0.45", 10, 25));
    EXPECT_TRUE(working().textAt("c = (-4)", 10, 50));
    EXPECT_TRUE(working().textAt("y = (0.45" + Times + "x) + (-4)", 10, 75));

    enterValue(0, "-0.5");
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Equation 4.   y = -mx + c");
    EXPECT_EQ(seriesAt(1, {-100, 0, 100}), (std::vector<std::optional<double>>{46, -4, -54}));
    EXPECT_TRUE(working().has("y = ((-0.50)" + Times + "x) + (-4)"));
}

// A line at a large c and a small m is straight: every y is charted as the double worked, where
// singles would give neighbouring x the same y (69999.9296875 twice) and draw steps.
TEST_F(GraphingTest, AStraightLineAtALargeCAndASmallMRisesAtEveryX) {
    openPageWith(Graphing::StraightLinePage, {{0, "0.0007"}, {1, "70000"}});
    std::optional<double> before;
    for (int x = -100; x <= 100; ++x) {
        const std::optional<double> y = chart().value(1, chartRow(x));
        ASSERT_TRUE(y) << x;
        EXPECT_DOUBLE_EQ(*y, 0.0007 * x + 70000) << x;
        if (before) {
            EXPECT_GT(*y, *before) << x;
        }
        before = y;
    }
}

TEST_F(GraphingTest, QuadraticTablesListThirteenPositiveXRoundedDown) {
    struct Case {
        int page;
        std::optional<double> range;
        QString title;
        // Texts of the table: wording, logical x and y.
        std::vector<std::tuple<QString, int, int>> cells;
        std::optional<double> a{}; // Value a, typed
    };
    const Case cases[] = {
        {Graphing::QuadraticPage,
         std::nullopt,
         "Equation 5.    y = ax" + Squared,
         {{"x values", 10, 20},
          {"x" + Squared + " values", 10, 60},
          {"ax" + Squared, 10, 100},
          {"10", 30, 35},
          {"130", 510, 179},
          {"100", 30, 75},
          {"16900", 510, 219},
          // a × x² from the decimal a = 5.6, not from the single just below it (559, 2239, 5039)
          {"560", 30, 115},
          {"2240", 70, 127},
          {"5040", 110, 139},
          {"Note results have been rounded to avoid overwriting.", 10, 250},
          {"Only +x values are calculated.", 10, 270}}},
        {Graphing::QuadraticPage,
         5,
         "Equation 5.    y = ax" + Squared,
         {{"1", 30, 35}, {"13", 510, 179}}},
        {Graphing::QuadraticFullPage,
         std::nullopt,
         "Equation 6.    y = ax" + Squared + " + bx + c",
         {{"ax" + Squared + " + bx + c", 10, 140},
          {"10", 30, 35},
          {"320", 30, 75},
          {"60", 30, 115},
          {"376", 30, 155},
          {"Only +x values are calculated.", 10, 295}}},
        // a × x² from the decimal 0.7: 70, 280, 630, not the single's 69, 279, 629
        {Graphing::QuadraticFullPage,
         std::nullopt,
         "Equation 6.    y = ax" + Squared + " + bx + c",
         {{"70", 30, 75}, {"280", 70, 87}, {"630", 110, 99}},
         0.7},
        // Past seven figures a term is worked in double and never padded with zeros: a × 10²
        // for the largest entry, 1E+17, not 100000000000000000.
        {Graphing::QuadraticPage,
         std::nullopt,
         "Equation 5.    y = ax" + Squared,
         {{"1E+17", 30, 115}},
         999999999999999},
        {Graphing::QuadraticFullPage,
         25,
         "Equation 6.    y = ax" + Squared + " + bx + c",
         {{"2", 30, 35}, {"5", 70, 47}, {"7", 110, 59}, {"10", 150, 71}, {"12", 190, 83}}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        const int rangeIndex = entry.page == Graphing::QuadraticPage ? 1 : 3;
        if (entry.range) {
            storeValue(rangeIndex, *entry.range);
        }
        if (entry.a) {
            storeValue(0, *entry.a);
        }
        EXPECT_EQ(chart().axisTitle(ChartAxis::X), entry.title);
        for (const auto& [text, x, y] : entry.cells) {
            EXPECT_TRUE(working().textAt(text, x, y));
        }
    }
    EXPECT_EQ(chart().rowCount(), 51);
    EXPECT_EQ(seriesAt(1, {-1, 0, 2}), (std::vector<std::optional<double>>{-6.8, -4, 20.8}));
}

TEST_F(GraphingTest, TheSignOfAChoosesTheQuadraticTitle) {
    openPage(Graphing::QuadraticPage);
    enterValue(0, "-2");
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Equation 5.    y = -ax" + Squared);
    EXPECT_EQ(seriesAt(1, {-3, 3}), (std::vector<std::optional<double>>{-18, -18}));
    enterValue(0, "0");
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Equation 5.    y = ax" + Squared);
    EXPECT_EQ(seriesAt(1, {-100, 100}), (std::vector<std::optional<double>>{0, 0}));

    openPage(Graphing::QuadraticFullPage);
    enterValue(0, "-1");
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Equation 6.    y = -ax" + Squared + " + bx + c");
}

TEST_F(GraphingTest, ValuesBeyondSinglePrecisionLeaveGapsAndReadTooLarge) {
    openPage(Graphing::QuadraticPage);
    storeValue(0, 3e38);
    EXPECT_EQ(seriesAt(1, {0, 1, 2}), (std::vector<std::optional<double>>{0, 3e38, std::nullopt}));
    EXPECT_TRUE(working().textAt("too large", 30, 115));
    expectNoInvalidNumber();

    openPage(Graphing::SimultaneousPage);
    storeValue(0, -0.99);
    storeValue(1, 3e38);
    EXPECT_TRUE(working().has("= (too large,too large)"));
    expectNoInvalidNumber();
}

TEST_F(GraphingTest, SimultaneousEquationsMeetWhereTheWorkingSays) {
    struct Case {
        QString m;
        QString c;
        QString secondDenominator;
        QString x;
        QString point;
    };
    const Case cases[] = {
        {"0.45", "-4", "0.45 + 1", "= 2.76", "= (2.76,-2.76)"},
        {"0", "-4", "0 + 1", "= 4.00", "= (4.00,-4.00)"},
        {"-2", "0", "(-2) + 1", "= 0.00", "= (0.00,0.00)"},
        // Worked in double from the decimals typed: a point past seven figures keeps every figure,
        // one under 0.1 three significant figures.
        {"0.45", "2000000.25", "0.45 + 1", "= -1379310.52", "= (-1379310.52,1379310.52)"},
        {"0.45", "0.0125", "0.45 + 1", "= -0.00862", "= (-0.00862,0.00862)"},
        {"-1", "-4", "(-1) + 1", "= undefined", "The lines are parallel and do not intersect."},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.m.toStdString());
        openPage(Graphing::SimultaneousPage);
        enterValue(0, entry.m);
        enterValue(1, entry.c);
        EXPECT_TRUE(working().fraction("-c", "m + 1", 125, 8, 10, 100));
        const QString minusC = entry.c == "0" ? QString("0") : "-" + label(1); // no "-0"
        EXPECT_TRUE(working().fraction(minusC, entry.secondDenominator, 125, 9, 60));
        EXPECT_TRUE(working().textOnRow(entry.x, 125, 100));
        EXPECT_TRUE(working().textAt("y = -x", 10, 150));
        EXPECT_TRUE(working().textAt(entry.point, 10, 175));
        EXPECT_EQ(working().texts().filter("= (").size(), entry.m == "-1" ? 0 : 1);
    }
    EXPECT_EQ(chart().axisTitle(ChartAxis::X), "Equation 7.    y = -x   :   y = -mx + c");
    EXPECT_EQ(seriesAt(2, {-5, 5}), (std::vector<std::optional<double>>{5, -5}));
}

// A typed value is labelled and written with every digit typed wherever a page states it; one
// the two decimals spell keeps them.
TEST_F(GraphingTest, TypedValuesAreWrittenAsTyped) {
    struct Case {
        int page;
        std::vector<QString> typed;
        std::vector<QString> labels;
        std::vector<QString> shown;   // on the picture
        std::vector<QString> working; // in the working
    };
    const Case cases[] = {
        {Graphing::HorizontalGraphPage, {"0.0125"}, {"0.0125"}, {"y = 0.0125"}, {}},
        {Graphing::StraightLinePage,
         {"0.0125", "-51.723"},
         {"0.0125", "(-51.723)"},
         {},
         {"m = 0.0125", "c = (-51.723)"}},
        {Graphing::CurveGradientPage,
         {"6.125", "-3"},
         {"6.125", "(-3)"},
         {"x1 = 6.125", "(6.125, (-3))"},
         {}},
        {Graphing::SimultaneousPage, {"2.5", "-4"}, {"2.50", "(-4)"}, {}, {"2.50 + 1"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
        }
        for (int index = 0; index < int(entry.labels.size()); ++index) {
            EXPECT_EQ(window.pages()[entry.page].values[index].text(), entry.labels[index]);
            EXPECT_EQ(ShownNumber(label(index)), ShownNumber(entry.labels[index]));
        }
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
        for (const QString& text : entry.working) {
            EXPECT_TRUE(working().has(text)) << text.toStdString();
        }
    }
}

TEST_F(GraphingTest, ChartPagesLeaveTheClipboardAlone) {
    ClipboardCapture clipboard;
    clipboard.setText("the user's");
    for (int page = Graphing::DiagonalsPage; page <= Graphing::SimultaneousPage; ++page) {
        openPage(page);
        window.results();
    }
    EXPECT_EQ(clipboard.text(), "the user's");
    EXPECT_EQ(clipboard.operations().size(), 1u);
}

TEST_F(GraphingTest, ChartPagesShowTheirWorkingInTheCalculationsWindow) {
    for (int page = Graphing::DiagonalsPage; page <= Graphing::SimultaneousPage; ++page) {
        expectCalculationsShowWorking(page);
    }
}

TEST_F(GraphingTest, PointGradientMeasuresTheLineThroughP) {
    openPage(Graphing::PointGradientPage);

    EXPECT_EQ(window.caption(), "GRAPHING:   Gradient of a Point on a Curve.");
    EXPECT_TRUE(picture().textAt("x = 6.50", 490, 10));
    EXPECT_TRUE(picture().textAt("y = (-3)", 490, 35));
    EXPECT_EQ(window.Label2()->text(), QStringLiteral(" 56\u00B0"));
    // The chord's ends T1 (401.519, 157.719) and T2 (344.481, 242.281), 51 units from P at 56
    // and 236 degrees, unrounded, under the white lines from P; the dotted legs meet at C below
    // T1, level with T2, so that they rise 84.562 over 57.038: the line's gradient, tan 56.
    const std::vector<DrawRecord> white = picture().lines(15);
    ASSERT_EQ(white.size(), 2u);
    EXPECT_EQ(white[0].from, QPointF(373, 200));
    const std::vector<DrawRecord> legs = picture().lines(8);
    ASSERT_GE(legs.size(), 2u);
    const DrawRecord& rise = legs[legs.size() - 2];
    const DrawRecord& run = legs.back();
    const auto expectAt = [](QPointF point, double x, double y) {
        EXPECT_NEAR(point.x(), x, 1e-3);
        EXPECT_NEAR(point.y(), y, 1e-3);
    };
    expectAt(rise.from, 401.519, 157.719);
    expectAt(rise.to, 401.519, 242.281);
    expectAt(run.from, 344.481, 242.281);
    EXPECT_EQ(run.to, rise.to);
    EXPECT_EQ(rise.lineStyle, DotLine);
    EXPECT_TRUE(picture().has("4.75"));
    EXPECT_TRUE(picture().has("7.05"));
    EXPECT_TRUE(picture().textOnRow("= +1.48", 370, 100));
    // The curve's label states the curve drawn: 97 units below the origin is 8.08 squares, and
    // a rise of 1/100 unit per unit squared is 0.12 of a square per square squared.
    EXPECT_TRUE(picture().textAt(QStringLiteral("y = 0.12x\u00B2 - 8.08"), 200, 90));
    EXPECT_TRUE(working().fraction("7.05", "4.75", 25, 8));
    EXPECT_TRUE(working().textOnRow("= +1.48", 25, 50));
    // The curve: 241 strokes from u = -120, the first of no length.
    const std::vector<DrawRecord> curve = picture().lines(12);
    ASSERT_EQ(curve.size(), 241u);
    EXPECT_EQ(curve.front().from, curve.front().to);
    EXPECT_EQ(curve.front().from, QPointF(175, 117));
    EXPECT_EQ(curve[120].to, QPointF(295, 261));
    EXPECT_EQ(curve.back().to, QPointF(415, 117));
}

// The sign is the slope's: positive where the line rises to the right, whichever way it points
// from P; a level line shows none.
TEST_F(GraphingTest, TheGradientsSignIsTheLinesSlope) {
    expectGradients({
        {45, "6.01", "6.01", "= +1"},
        {135, "6.01", "6.01", "= -1"},
        {225, "6.01", "6.01", "= +1"},
        {315, "6.01", "6.01", "= -1"},
        {0, "8.50", "0", "= 0"},
        {180, "8.50", "0", "= 0"},
        {360, "8.50", "0", "= 0"},
        {90, "0", "8.50", "= undefined"},
        {270, "0", "8.50", "= undefined"},
    });
}

// The gradient is the line's own, the tangent of its angle, as a calculator gives it, also where
// the line is drawn shorter near the grid's edge; its legs are written with the figures it needs,
// so that the legs as shown give it again (8.25 / 2.056 = 4.01, where 8.25 / 2.06 gives 4.00).
TEST_F(GraphingTest, TheGradientIsTheTangentOfTheLinesAngle) {
    expectGradients({
        {76, "2.056", "8.25", "= +4.01"},
        {86, "0.593", "8.48", "= +14.30"},
        {136, "6.11", "5.905", "= -0.97"},
        {1, "8.50", "0.14835", "= +0.0175"},
        {89, "0.14835", "8.499", "= +57.29"},
        {56, "2.47", "3.66", "= +1.48", "0.5", "12"},
        {56, "3.82", "5.67", "= +1.48", "-12", "-12"},
        {124, "2.47", "3.66", "= -1.48", "12", "12"},
    });
}

// P near the grid's top or bottom edge: the half of the line that would run past the picture or
// into the texts under the figure is drawn shorter, the other half keeps its length, so the
// triangle stays large enough to hold its dimensions' arrowheads apart. A leg too short for its
// heads at a line near upright or level is a line between two bars: no heads run into each other.
TEST_F(GraphingTest, PointGradientKeepsItsTriangleReadableAtTheGridsEdges) {
    struct Case {
        QString x;
        QString y;
        float angle;
        std::size_t heads; // a leg with heads has two
    };
    const Case cases[] = {
        {"0.5", "12", 56, 4}, {"-12", "-12", 56, 4}, {"12", "12", 56, 4},
        {"6.5", "-3", 89, 2}, {"6.5", "-3", 1, 2},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.x + " " + entry.y + " " + QString::number(entry.angle)).toStdString());
        openPage(Graphing::PointGradientPage);
        enterValue(0, entry.x);
        enterValue(1, entry.y);
        turnLineTo(entry.angle);
        const std::vector<DrawRecord> heads = picture().of(DrawKind::Sector);
        ASSERT_EQ(heads.size(), entry.heads);
        for (std::size_t first = 0; first < heads.size(); ++first) {
            for (std::size_t second = first + 1; second < heads.size(); ++second) {
                EXPECT_TRUE(ItemsApart(heads[first], heads[second]));
            }
        }
        // The line's two halves from P, where the white guide lines to the chord's ends start.
        const QPointF p = picture().lines(15).front().from;
        const DrawRecord foot = picture().text("Vertical units");
        int halves = 0;
        for (const DrawRecord& line : picture().lines(1)) {
            if (line.from == p) {
                ++halves;
                EXPECT_LT(std::max(line.from.y(), line.to.y()), foot.from.y());
            }
        }
        EXPECT_EQ(halves, 2);
        EXPECT_GE(ItemNearestToEdge().room, 0) << Described(ItemNearestToEdge().item);
    }
}

// The upright leg's label, centred on its dimension, stands clear of that leg, of the line through
// P and of P's dot, also where the line is upright and the leg runs along it.
TEST_F(GraphingTest, TheUprightLegsLabelStandsClearOfTheLineAndP) {
    const struct {
        float angle;
        QString label;
    } cases[] = {{90, "8.50"}, {270, "8.50"}, {56, "7.05"}, {124, "7.05"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.angle);
        openPage(Graphing::PointGradientPage);
        turnLineTo(entry.angle);
        const DrawRecord label = picture().text(entry.label);
        for (const std::int32_t colour : {1, 8}) {
            for (const DrawRecord& line : picture().lines(colour)) {
                EXPECT_FALSE(LineCrosses({line.from, line.to}, TextPlace(label)));
            }
        }
        for (const DrawRecord& dot : picture().of(DrawKind::Circle)) {
            EXPECT_TRUE(ItemsApart(label, dot));
        }
    }
}

// The arrows turn the line and so its gradient: the calculations window, which showed the
// gradient before, closes, as it does when a value changes.
TEST_F(GraphingTest, TurningTheLineClosesTheWorkingOfTheOldGradient) {
    for (const int arrows : {0, 1}) {
        expectCalculationsShowWorking(Graphing::PointGradientPage);
        window.UpDown1(arrows)->upButton()->click();
        EXPECT_FALSE(CalcForm::instance().isVisible());
    }
}

TEST_F(GraphingTest, TheAngleWrapsAtAFullTurn) {
    openPage(Graphing::PointGradientPage);
    UpDownControl& tens = *window.UpDown1(0);
    UpDownControl& ones = *window.UpDown1(1);
    for (int step = 0; step < 30; ++step) {
        tens.upButton()->click(); // 356
    }
    EXPECT_EQ(window.Label2()->text(), QStringLiteral(" 356\u00B0"));
    tens.upButton()->click();
    EXPECT_EQ(window.LineAngle(), 0);
    EXPECT_EQ(window.Label2()->text(), QStringLiteral(" 0\u00B0"));
    ones.downButton()->click();
    EXPECT_EQ(window.Label2()->text(), QStringLiteral(" 360\u00B0"));
    ones.upButton()->click();
    EXPECT_EQ(window.Label2()->text(), QStringLiteral(" 0\u00B0"));
    for (int step = 0; step < 35; ++step) {
        tens.upButton()->click(); // 350
    }
    tens.upButton()->click();
    EXPECT_EQ(window.Label2()->text(), QStringLiteral(" 360\u00B0"));
}

TEST_F(GraphingTest, CurveGradientGivesTheChordsAngle) {
    openPage(Graphing::CurveGradientPage);

    EXPECT_EQ(window.caption(), "GRAPHING:   Gradient of a Curve.");
    EXPECT_TRUE(picture().textAt("x1 = 5", 490, 10));
    EXPECT_TRUE(picture().textAt("y2 = (-1)", 490, 85));
    EXPECT_TRUE(picture().fraction("y2 - y1", "x2 - x1", 350, 8));
    // The fraction stands in the inverse tangent's brackets.
    EXPECT_TRUE(picture().textOnRow(QStringLiteral(") = 55.98\u00B0"), 350, 100));
    EXPECT_TRUE(picture().textAt("Angle of the line = tan", 20, 350));
    EXPECT_TRUE(working().textAt("Angle of the line = tan", 10, 25));
    EXPECT_TRUE(working().fraction("(-1) - (-5)", "7.70 - 5", 25, 8));
    EXPECT_TRUE(working().fraction("4", "2.70", 65, 8));
    EXPECT_TRUE(working().textOnRow(QStringLiteral(") = 55.98\u00B0"), 65, 50));
    EXPECT_NEAR(window.LineAngle(), 55.98, 0.005);
    // The chord from (355, 224) to (387.4, 176), extended by its length each way.
    const std::vector<DrawRecord> chord = picture().lines(1);
    ASSERT_GE(chord.size(), 3u);
    EXPECT_NEAR(chord[0].from.x(), 355, 1e-3);
    EXPECT_NEAR(chord[0].to.x(), 387.4, 1e-3);
    EXPECT_NEAR(chord[1].to.x(), 322.6, 1e-3);
    EXPECT_NEAR(chord[1].to.y(), 272, 1e-3);
    EXPECT_NEAR(chord[2].to.y(), 128, 1e-3);
    EXPECT_TRUE(picture().has("(5, (-5))"));
    EXPECT_TRUE(picture().has("2.70"));
    EXPECT_TRUE(picture().has("4"));

    enterValue(0, "7.7");
    enterValue(1, "-1");
    enterValue(2, "5");
    enterValue(3, "-5");
    EXPECT_TRUE(picture().fraction("y1 - y2", "x1 - x2", 350, 8));
    EXPECT_TRUE(working().fraction("(-1) - (-5)", "7.70 - 5", 25, 8));
    EXPECT_TRUE(picture().textOnRow(QStringLiteral(") = 55.98\u00B0"), 350, 100));
}

// A vertical chord stands at 90 degrees and two equal points make no chord: neither the picture's
// formula nor the working divides by a run of 0 (the picture once read "tan⁻¹((y2 - y1)/(x1 - x2))
// = 90°"): a vertical chord is told in words in both, and an angle that does not exist reads
// "undefined" on the line that would divide.
TEST_F(GraphingTest, AVerticalChordStandsAt90AndEqualPointsHaveNoAngle) {
    struct Case {
        std::vector<QString> typed; // x1, y1, x2, y2
        QString angle;              // after the fraction on the picture, or the words in its place
        QString firstLine;          // the working's first line, or the text after its fraction
        bool secondLine;            // the working goes on to the rise over the run
        float lineAngle;            // equal points keep the angle of the chord drawn before
    };
    const QString vertical =
        "Angle of the line =  90" + Degrees + ": x1 = x2, the line is vertical.";
    const Case cases[] = {
        {{"3", "-5", "3", "4"}, vertical, vertical, false, 90},
        {{"7", "2", "7", "-3"}, vertical, vertical, false, 90},
        // Typed in turn, x2 makes a vertical chord before y2 makes the points equal.
        {{"3", "-5", "3", "-5"}, ") = undefined", ") = undefined", false, 90},
        // An angle under a tenth of a degree keeps three figures.
        {{"0", "0", "12", "0.0125"}, ") = 0.0597" + Degrees, ")", true, 0.0597f},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.back().toStdString());
        openPage(Graphing::CurveGradientPage);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
        }
        if (entry.angle == vertical) {
            EXPECT_TRUE(picture().textAt(vertical, 20, 350));
            EXPECT_EQ(picture().row(350).size(), 1u) << "no fraction over x1 - x2";
        } else {
            EXPECT_TRUE(picture().textOnRow(entry.angle, 350, 100));
        }
        EXPECT_TRUE(working().textOnRow(entry.firstLine, 25));
        EXPECT_EQ(working().row(65).empty(), !entry.secondLine);
        EXPECT_NEAR(window.LineAngle(), entry.lineAngle, 5e-5);
        expectNoInvalidNumber();
    }
}

// The chord stays on the grid however far apart its points are, and each point's label stands
// clear of the grid's texts and axes, the other label, the chord, the curve and the dimensions,
// moving round its point where its usual place above and left of it is taken; a dimension's label
// stands clear of the chord: beside a short dimension away from it, and on another row where the
// chord runs through the gap of the usual one (two points low on the grid).
TEST_F(GraphingTest, CurveGradientKeepsItsChordOnTheGridAndItsPointLabelsClear) {
    const std::vector<QString> cases[] = {{},
                                          {"5", "-5", "2.5", "12"},
                                          {"-12", "0", "12", "0"},
                                          {"-12", "-12", "12", "12"},
                                          {"2.5", "12", "-12", "-12"},
                                          {"0", "12", "-2.5", "11"},
                                          {"-12", "-10", "-6", "-11"},
                                          {"-12", "-10", "12", "-12"},
                                          {"12", "0.0777"}};
    for (const std::vector<QString>& typed : cases) {
        SCOPED_TRACE(QStringList(typed.begin(), typed.end()).join(' ').toStdString());
        openPage(Graphing::CurveGradientPage);
        for (int index = 0; index < int(typed.size()); ++index) {
            enterValue(index, typed[index]);
        }
        const std::vector<DrawRecord> texts = picture().textItems();
        const std::vector<DrawRecord> chord = picture().lines(1);
        std::vector<DrawRecord> figure = chord;
        for (const std::int32_t colour : {12, 5, 8}) {
            for (const DrawRecord& line : picture().lines(colour)) {
                // The grid's axes are its solid lines in colour 8; the dotted ones are the legs.
                if (colour != 8 || line.lineStyle == SolidLine) {
                    figure.push_back(line);
                }
            }
        }
        for (const DrawRecord& label : texts) {
            if (label.colour == ColourFromNumber(5)) {
                for (const DrawRecord& line : chord) {
                    EXPECT_FALSE(LineCrosses({line.from, line.to}, TextPlace(label)))
                        << label.text.toStdString();
                }
            }
            if (!label.text.startsWith('(')) {
                continue;
            }
            for (const DrawRecord& other : texts) {
                if (&other != &label) {
                    EXPECT_TRUE(ItemsApart(label, other));
                }
            }
            for (const DrawRecord& line : figure) {
                EXPECT_FALSE(LineCrosses({line.from, line.to}, TextPlace(label)))
                    << label.text.toStdString();
            }
            for (const DrawRecord& head : picture().of(DrawKind::Sector)) {
                EXPECT_TRUE(ItemsApart(label, head));
            }
        }
        EXPECT_GE(ItemNearestToEdge().room, 0) << Described(ItemNearestToEdge().item);
    }
}

// The working's fraction writes the miles and hours with their units, singular after a value of 1:
// it read "38 miles / 1 hours".
TEST_F(GraphingTest, DistanceTimeGivesTheAverageSpeed) {
    struct Case {
        std::vector<QString> typed; // start time, end time, start miles, end miles
        QString hours;
        QString miles;
        QString speed;
        QString workedMiles; // the fraction of the working
        QString workedHours;
    };
    const Case cases[] = {
        {{}, "1", "38", "= 38 m.p.h.", "38 miles", "1 hour"},
        {{"900", "1700", "0", "240"}, "8", "240", "= 30 m.p.h.", "240 miles", "8 hours"},
        {{"1400", "1300", "163", "125"}, "1", "38", "= 38 m.p.h.", "38 miles", "1 hour"},
        {{"1300", "1300", "125", "163"}, "0", "38", "= undefined", "38 miles", "0 hours"},
        {{"1300", "1400", "125", "126"}, "1", "1", "= 1 m.p.h.", "1 mile", "1 hour"},
        {{"1300", "1450", "125", "126.5"},
         "1.50",
         "1.50",
         "= 1 m.p.h.",
         "1.50 miles",
         "1.50 hours"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.speed.toStdString());
        openPage(Graphing::DistanceTimePage);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
        }
        EXPECT_TRUE(picture().has(entry.hours));
        EXPECT_TRUE(picture().has(entry.miles));
        EXPECT_TRUE(picture().textOnRow(entry.speed, 370, 350));
        EXPECT_TRUE(working().fraction(entry.workedMiles, entry.workedHours, 25, 8));
        EXPECT_TRUE(working().textOnRow(entry.speed, 25, 50));
    }
    expectNoInvalidNumber();
}

TEST_F(GraphingTest, DistanceTimeDrawsTheJourneyOnItsGrid) {
    openPage(Graphing::DistanceTimePage);
    EXPECT_EQ(window.caption(), "GRAPHING:   Distance / Time Graph.");
    // The journey from (51, 308), 50 units further right on the picture.
    const std::vector<DrawRecord> journey = picture().lines(12);
    ASSERT_EQ(journey.size(), 8u);
    EXPECT_EQ(journey.front().from, QPointF(101, 308));
    EXPECT_EQ(journey[3].from, QPointF(281, 158)); // standing still from 1200 to 1300
    EXPECT_EQ(journey[3].to, QPointF(341, 158));
    EXPECT_EQ(journey.back().to, QPointF(581, 20));
    // The two moments: 1300 at 125 miles and 1400 at 163 miles.
    const std::vector<DrawRecord> line = picture().lines(1);
    const auto chord = std::find_if(line.begin(), line.end(), [](const DrawRecord& item) {
        return item.from == QPointF(341, 158);
    });
    ASSERT_NE(chord, line.end());
    EXPECT_NEAR(chord->to.x(), 401, 1e-3);
    EXPECT_NEAR(chord->to.y(), 112.4, 1e-3);
    EXPECT_TRUE(picture().textAt("900", 90, 310));
    EXPECT_TRUE(picture().textAt("1700", 570, 310));
    EXPECT_TRUE(picture().textAt("D", 470, 80));
    EXPECT_TRUE(picture().textAt("D", 60, 110));
    EXPECT_TRUE(picture().textAt("Distance scale = 10 miles per square.", 30, 365));
    EXPECT_TRUE(picture().has("240"));
}

// The line of the two moments stays on the grid, a dimension too short to hold its label clear
// of its arrowheads has it beside them, and one too short to hold its arrowheads apart keeps
// above its lower end, clear of the time scale (a mile's rise ending at 0 miles); no label is
// struck by the line or the time axis (a line from 900 to 1700 falling 6.75 miles runs level
// through the place beside its rise).
TEST_F(GraphingTest, DistanceTimeKeepsItsLineOnTheGridAndItsDimensionLabelsClear) {
    const std::vector<QString> cases[] = {{"1330", "1345"},
                                          {"1300", "1300"},
                                          {"1345", "1330", "0", "0.3333"},
                                          {"900", "1700", "240", "0"},
                                          {"1300", "1315", "1", "0"},
                                          {"900", "1700", "7.5", "0.75"}};
    for (const std::vector<QString>& typed : cases) {
        SCOPED_TRACE(QStringList(typed.begin(), typed.end()).join(' ').toStdString());
        openPage(Graphing::DistanceTimePage);
        for (int index = 0; index < int(typed.size()); ++index) {
            enterValue(index, typed[index]);
        }
        const std::vector<DrawRecord> texts = picture().textItems();
        for (const DrawRecord& label : texts) {
            if (label.colour != ColourFromNumber(5)) {
                continue;
            }
            for (const DrawRecord& head : picture().of(DrawKind::Sector)) {
                EXPECT_TRUE(ItemsApart(label, head));
            }
            for (const DrawRecord& line : picture().lines(1)) {
                EXPECT_FALSE(LineCrosses({line.from, line.to}, TextPlace(label)))
                    << label.text.toStdString();
            }
        }
        // The dimensions' lines, heads and labels keep off the time scale.
        for (const DrawRecord& item : window.Picture1()->record()) {
            if (item.colour != ColourFromNumber(5) || item.kind == DrawKind::Point) {
                continue;
            }
            for (const DrawRecord& time : texts) {
                if (time.colour == ColourFromNumber(1) && time.from.y() == 310) {
                    EXPECT_TRUE(ItemsApart(item, time));
                }
            }
        }
        EXPECT_GE(ItemNearestToEdge().room, 0) << Described(ItemNearestToEdge().item);
    }
}

TEST_F(GraphingTest, GradientAndDistancePagesShowTheirNotesAndWorking) {
    for (int page = Graphing::PointGradientPage; page <= Graphing::DistanceTimePage; ++page) {
        expectCalculationsShowWorking(page);
        EXPECT_FALSE(window.pages()[page].notes[3].isEmpty());
    }
}

// The quadratic tables' thirteen columns run from x 30 to 510, one row lower each, past the working
// surface's 449 units: the surface widens to hold them all, still one unit to the pixel.
TEST_F(GraphingTest, QuadraticTablesKeepAllThirteenColumnsInTheWorking) {
    struct Case {
        int page;
        std::vector<std::pair<int, double>> values; // value index, value
    };
    const Case cases[] = {
        {Graphing::QuadraticPage, {{0, -0.35}, {1, 9}}},
        {Graphing::QuadraticFullPage, {{0, -0.5}, {1, 3}, {2, -2.5}, {3, 8}}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        for (const auto& [index, value] : entry.values) {
            storeValue(index, value);
        }
        const PictureBox& calcbox = *window.Calcbox();
        for (int column = 1; column <= 13; ++column) {
            EXPECT_TRUE(working().textAt(QString::number(column), 30 + 40 * (column - 1),
                                         35 + 12 * (column - 1)));
        }
        EXPECT_EQ(calcbox.pixelsPerUnitX(), 1);
        const std::vector<std::string> cutOff = TextsEndingPast(calcbox, calcbox.scaleWidth());
        EXPECT_TRUE(cutOff.empty()) << cutOff.front();
    }
}

// The printout and the copy of the working carry the whole widened table.
TEST_F(GraphingTest, PrintAndCopyCarryTheWholeWidthOfTheWorking) {
    openPage(Graphing::QuadraticPage);
    ToolbarAction(CalcButton);
    CalcForm::instance().Form_Activate(); // the working becomes what the toolbar copies
    const QSize working = window.Calcbox()->size();
    ASSERT_GT(working.width(), 449);

    ClipboardCapture clipboard;
    ToolbarAction(CopyButton);
    EXPECT_EQ(clipboard.image(), window.Calcbox()->image());

    PrinterCapture printer;
    ToolbarAction(PrintButton);
    ASSERT_EQ(printer.documents().size(), 1u);
    const auto printedWorking = std::find_if(
        printer.documents()[0].items.begin(), printer.documents()[0].items.end(),
        [](const PrintedItem& item) {
            return item.kind == PrintItem::Kind::Picture && item.area.top() >= 8000; // below notes
        });
    ASSERT_NE(printedWorking, printer.documents()[0].items.end());
    EXPECT_EQ(printedWorking->area.size(), working * 15) << "the whole surface at its own size";
}
} // namespace
} // namespace quorinth
