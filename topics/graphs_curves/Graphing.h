#pragma once

// The Graphing topic window: the lines y = n and x = n on a value grid, the diagonals, straight
// lines, quadratics and simultaneous equations in the window's own chart, the gradient at a point
// and between two points of a curve, and a distance/time graph with its average speed.

#include "frame/TopicWindow.h"
#include "platform/ChartControl.h"
#include "platform/UpDownControl.h"

#include <QLabel>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <array>
#include <functional>
#include <vector>

namespace quorinth {

class Graphing : public TopicWindow {
    Q_OBJECT

public:
    Graphing();

    // The pages, in contents order.
    enum Page {
        HorizontalGraphPage = 0,
        VerticalGraphPage = 1,
        DiagonalsPage = 2,
        StraightLinePage = 3,
        QuadraticPage = 4,
        QuadraticFullPage = 5,
        SimultaneousPage = 6,
        PointGradientPage = 7,
        CurveGradientPage = 8,
        DistanceTimePage = 9,
    };

    // Sets the page up with the chart and the rotation controls it uses, every value back at its
    // default.
    bool Proc_1() override;
    // Keeps the x range non-negative and fits the chart to the picture before the page draws.
    bool results() override;

    // The chart the chart pages fill, a child of the picture (FillChart finds it here).
    ChartControl* MSChart1() const override { return loadedControl(chart_); }
    // The rotation controls of page 7: the arrows turning its line by 10 (index 0) and 1 degree
    // (index 1), the caption "Rotate" and the label showing the angle.
    UpDownControl* UpDown1(int index) const;
    QLabel* Label1() const { return loadedControl(rotateCaption_); }
    QLabel* Label2() const { return loadedControl(angleLabel_); }

    // The angle of page 7's line, in degrees.
    float LineAngle() const { return lineAngle; }

    // The grids the pages draw on, on CurrentPicture: the value grid of pages 0 and 1 with text at
    // the top of its vertical axis, the x-y grid of pages 7 and 8, whose axes cross at (295, 164),
    // and the distance/time grid of page 9. Each sets GridX and GridY.
    void DrawValueGrid(const QString& text);
    void DrawXYGrid();
    void DrawDistanceTimeGrid();
    // Writes text downwards from (x, y), one character every 10 units; y ends below the text.
    static void DrawVerticalText(std::int16_t x, std::int16_t& y, const QString& text,
                                 std::int32_t colour, bool bold);

    // The controls' events.
    void MSChart1_Click();
    void UpDown1_UpClick(int index);
    void UpDown1_DownClick(int index);

private:
    void setDefaults() override;
    void prepareOnLoad() override;

    void createRotationControls(QFrame& panel);
    void createChart(PictureBox& picture);
    void showPageControls();
    void turnLine(float degrees);

    // What the value grid and the distance/time grid share: 40 by 24 squares of 12 units, the
    // title written down the left, the vertical scale from topValue at the top down to
    // topValue - 240, the axes and their arrowheads.
    void DrawSquaredGrid(const QString& title, int topValue);

    void DrawHorizontalGraph();
    void DrawVerticalGraph();
    void DrawPointGradient();
    void DrawCurveGradient();
    void DrawDistanceTime();
    // The curve of the gradient pages, y = 0.12x² - 97/12 in grid squares, and its equation as the
    // pages write it.
    static void DrawGradientCurve();
    static QString GradientCurveEquation();
    // The line through two points of a grid extended by its own length beyond each as far as it
    // stays on the grid, the points' dots and their dotted projections onto the dimension lines
    // at y 290 (or the nearest row where the line and the texts leave its label clear) and x 100,
    // and those dimensions in colour 5, labelled with what the horizontal and vertical distances
    // between the points stand for.
    using Measure = float (*)(float distance);
    static void DrawChordAndDimensions(QPointF first, QPointF second, const QRectF& grid,
                                       Measure horizontal, Measure vertical);
    // The horizontal scale of pages 0 and 1: nine labels 60 units apart from first, 100 apart.
    static void DrawValueScale(int first);
    // The working of pages 0 and 1: n and the line's equation, variable = n.
    void DrawLineWorking(const QString& variable, const QString& n);

    void ChartDiagonals();
    void ChartStraightLine();
    void ChartQuadratic();
    void ChartQuadraticFull();
    void ChartSimultaneous();
    // One line of a chart: its colour code and its y at each x.
    struct ChartLine {
        std::int16_t colour;
        std::function<double(double x)> y;
    };
    // Fills the chart with one row for each whole x from -XRange to XRange, labelled with x, and
    // one series per line, each y as the double it is worked in (a single would draw a line at a
    // large c and a small m as steps); a y beyond the single range, which the working reads as
    // "too large", leaves a gap.
    void FillLinesChart(const QString& title, const std::vector<ChartLine>& lines);
    // One row of the working table of the quadratic pages: its heading, colour and term of x.
    struct TableRow {
        QString heading;
        std::int32_t colour;
        std::function<double(double x)> term;
    };
    // The terms for 13 positive x, the rows one under the other and each column 12 units lower
    // than the one before, with the two notes at notesY.
    void DrawPositiveXTable(const std::vector<TableRow>& rows, int notesY);

    // The values the value buttons edit; every Proc_1 puts them back to the defaults.
    float ValueN = 0;       // n on pages 0 and 1, N on page 2, a on pages 4 and 5
    std::int16_t GridX = 0; // the reference point of the grid drawn last
    std::int16_t GridY = 0;
    float ValueM = 0;        // m on pages 3 and 6
    float ValueC = 0;        // c on pages 3, 5 and 6
    float ValueB = 0;        // b on page 5
    std::int16_t XRange = 0; // the chart pages run from x = -XRange to XRange
    float ValueX1 = 0;       // x on page 7, x1 on page 8, the start time on page 9
    float ValueY1 = 0;       // y on page 7, y1 on page 8, the start miles on page 9
    float lineAngle = 0;     // the angle of page 7's line, in degrees
    float ValueX2 = 0;       // x2 on page 8, the end time on page 9
    float ValueY2 = 0;       // y2 on page 8, the end miles on page 9

    QPointer<ChartControl> chart_;
    std::array<QPointer<UpDownControl>, 2> upDowns_;
    QPointer<QLabel> rotateCaption_;
    QPointer<QLabel> angleLabel_;
};

} // namespace quorinth
