#pragma once

// The "DATA ANALYSIS" topic window: thirteen pages of statistics and probability on random data:
// frequency distributions and averages, standard deviation, pie charts, probability with coins,
// coloured balls and dice, quartiles, cumulative frequency and box plots, continuous even
// distributions, sampling, correlation, moving averages and seasonality.
//
// The window's frame (page table, values and their limits, action buttons, notes) is in
// DataAnalysis.cpp; each page's drawer is in a source unit of its own (FrequencyPage.cpp, ...).
//
// The window's state lives in plain members: it outlives the closing of the window, and what
// neither the loading nor a page's set-up resets keeps its value (the pointer game, the rounding
// choice of page 8, the data of pages 0, 6 and 7).

#include "frame/TopicWindow.h"
#include "topics/statistics/FrequencyAverages.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace quorinth {

class DataAnalysis : public TopicWindow {
    Q_OBJECT

public:
    // The pages, by TopicPage(78).
    enum Page {
        FrequencyPage = 0,
        StdDeviationPage = 1,
        PieChartPage = 2,
        ProbTreePage = 3,
        ProbAdditionPage = 4,
        ProbMultiplyPage = 5,
        QuartilesPage = 6,
        CumFrequencyPage = 7,
        EvenDistributionPage = 8,
        SamplingPage = 9,
        CorrelationPage = 10,
        MovingAveragePage = 11,
        SeasonalityPage = 12,
    };

    DataAnalysis();

    // Hides the notes, calculations and chart windows.
    void Picture1_Click() override;

protected:
    void setDefaults() override;
    void triggerClicked(int page, int index) override;
    void prepareOnLoad() override;

    // The actions of the action buttons that make new random data.
    void makeFrequencyData();
    void makeEvenRandoms();
    void makeCorrelationPairs();
    // One turn of page 4's pointer game, drawn onto the page as it stands
    // (ProbabilityLawPages.cpp).
    void pointerTurn();

    // The rows whose action captions follow the window's toggles, and the current page's action
    // buttons captioned from its row.
    void followToggles();
    void captionActions();

    // The page drawers (FrequencyPage.cpp, PieAndTreePages.cpp, NormalCurvePages.cpp).
    void Frequencysub();
    void PieChartsub();
    void ProbTreesub();
    void StdDeviationsub();
    void Samplingsub();
    void ProbAdditionsub(); // ProbabilityLawPages.cpp
    void ProbMultiplysub();
    void Quartilesub(); // QuartileAndCumulativePages.cpp
    void CumFrequencysub();
    void EvenDistributionsub(); // EvenAndCorrelationPages.cpp
    void Correlationsub();
    void MovingAveragesub(); // ChartPages.cpp
    void Seasonalitysub();

    // Page 4: one ball about (x, y) with its highlights; page 4's ring of eight balls, drawn again
    // until one is red; page 5: one die showing value pips, its face from x − 16 to x + 56.
    void DrawBall(std::int16_t x, std::int16_t y, std::int16_t colour);
    void drawBallRing();
    void DrawDieFace(std::int16_t x, std::int16_t y, std::int16_t value);

    // Page 6: the quartile view of the sorted values and its working.
    void drawQuartileView(const QString& heading);
    // Page 7: the box plot of the sorted values, the class table (the working) and the polygon.
    void drawBoxPlot();
    void countClasses(float range);
    void drawCumulativePolygon(float range);

    // Page 10: the scatter graph of the first pairs.
    void drawScatterGraph(int pairs);

    // Pages 11 and 12: the chart window's legend, captioned with the page, and its chart of two
    // series over the labelled rows 0 to rows.size() − 1. Leaves CurrentForm on the chart window,
    // which results points back at this window.
    struct ChartSeries {
        QString legend;
        std::int32_t legendColour;
        int legendX;
        std::int16_t code; // the series' colour code
        std::vector<float> values;
    };
    void fillChartWindow(const QStringList& rowLabels, const ChartSeries& first,
                         const ChartSeries& second, const QString& xTitle);
    // Page 12: the deviations by year and quarter on Calcbox, with the quarters' mean factors,
    // each written with the deviations' places.
    void drawSeasonalFactors(const std::vector<double>& deviations, int places);

    // Pages 1 and 9: a span of n standard deviations from x, half length long, with its ticks.
    void MarkSDLine(std::int16_t x, std::int16_t y, std::int16_t halfLength, std::int32_t colour,
                    const QString& n);
    // Page 1: the seven steps to a standard deviation, and its working for the twelve values.
    void drawStdDeviationSteps();
    void drawStdDeviationWorking(const std::array<float, 13>& values);
    // Page 9: the curve over the base line y 150, shaded blue within the score's reach.
    void drawShadedCurve(float boundary);

    // Page 3: one coin about (x, y), tossed: result 1 for heads, 0 for tails.
    void TossCoin(std::int16_t x, std::int16_t y, std::int16_t& result);
    // Page 3: one fork of the tree from its root (x, y), its branches spread up and down.
    void DrawTreeFork(std::int16_t x, std::int16_t y, std::int16_t spread);

    // Page 0: the working of the average CycleChoice names, on Calcbox.
    void drawMeanWorking(const FrequencyAverages& averages);
    void drawMedianWorking(const FrequencyAverages& averages);
    void drawModeWorking();

    // The largest value of pages 6 and 7 until one is typed.
    static constexpr float DefaultMaxRange = 480;

    // The window's state, as every page reads it. Whole numbers and flags are 16-bit (flags True
    // or False), counts and limits the user types are singles.
    std::int16_t CycleChoice = 0; // page 0: the average worked (1 to 3); page 3: the coins
    std::array<std::int16_t, 1001> DataValues{}; // pages 0 (1..100), 6 (0..47) and 7 (1..1000)
    std::array<std::int16_t, 11> Frequencies{};  // page 0: of 0 to 9; page 7: of the classes
    std::int32_t ModeValue = 0;                  // page 0, set at every drawing
    std::array<std::int16_t, 9> BallColours{};   // page 4: 1 for a red ball
    std::int16_t RedBallCount = 0;               // page 4
    std::int16_t PointerAngle = 0;               // page 4's pointer game
    std::int16_t PointerBall = 0;
    std::int16_t HitCount = 0;
    std::int16_t PointerTries = 0;
    float DiceCount = 0;         // page 5
    std::int16_t DiceValue = 0;  // page 5, 1 to 6
    std::int16_t ThrowCount = 0; // page 5's running score
    std::int16_t SuccessCount = 0;
    std::int16_t ResetScore = False; // page 5: the next drawing clears the score
    float MinRange = 0;              // page 6; MaxRange also page 7
    // Its default from the start: a window built afresh draws the page it is remembered at before
    // it sets the page up, and page 7 scales its polygon by the range.
    float MaxRange = DefaultMaxRange;
    std::int16_t QuartileNewValues = True;     // page 6: the next drawing draws new values
    std::int16_t QuartileArrangeNext = False;  // page 6: the next drawing is the quartile view
    std::array<std::int16_t, 11> ClassUpper{}; // page 7
    std::array<std::int16_t, 11> ClassLower{};
    std::array<std::int16_t, 11> CumulativeFrequency{};
    float LowerValue = 0; // page 8
    float UpperValue = 0;
    std::int16_t RoundedValues = False;  // page 8: the whole-number method
    std::array<float, 21> EvenRandoms{}; // page 8, positions 1 to 20
    float ValueCount = 0;                // pages 9 and 10
    float Tolerance = 0;                 // page 9
    std::int16_t ShowScatter = False;    // page 10
    std::array<float, 25> XValues{};     // page 10, positions 1 to 24
    std::array<float, 25> YValues{};
    float WeekCount = 0; // page 11
    float PointCount = 0;
    float QuarterCount = 0; // page 12
};

} // namespace quorinth
