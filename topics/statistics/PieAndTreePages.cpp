// Page 2, the pie chart of ten random values with its slice factor, and page 3, the probability
// tree of one to three tossed coins.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arcs.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/FractionRow.h"
#include "topics/statistics/StatisticsText.h"

#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quorinth {

namespace {

using namespace StatisticsText;

// The one-half sign that DrawTreeFork prints beside each branch, the chance of either face of a
// coin.
const QString Half = QStringLiteral("\u00BD");

// The pie: its centre, radius, and the ring of radius 140 its labels stand on.
constexpr std::int16_t PieX = 450;
constexpr std::int16_t PieY = 120;
constexpr float PieRadius = 120;
// The labels stand 20 units beyond the pie's radius of 120, so each angle is printed outside its
// slice.
constexpr std::int16_t LabelRing = 140;
constexpr int FullTurn = 360;
// A slice that starts at 0 degrees is drawn from 0.001 degrees.
constexpr float FirstSliceStart = 0.001f;

// A slice's angle as the page writes it: its value times the slice factor as written, to the
// nearest whole degree, a half away from zero, so the working's line "55 × 0.69 = 38°" holds; as
// its number text.
QString SliceAngleText(std::int16_t value, double writtenFactor) {
    // PieChartsub calls this with the written factor for every printed angle, and with the true
    // factor when choosing how many figures to write, so both sides of that comparison are rounded
    // the same way.
    return ListingText(ShownNumber(DecimalText(value * writtenFactor, 0, 0)));
}

// The place of a slice's label, centred on the ring at the angle (degrees) with its top there.
QRectF SliceLabelPlace(float angle, const QString& label) {
    // The y step is divided by DrawStretchY and subtracted, because picture y grows downward and
    // the drawing is stretched vertically; the box's left edge is then pulled back by half the
    // text width to centre it.
    const double radians = double(angle) * double(RadiansPerDegree);
    const double x = PieX + LabelRing * std::cos(radians);
    const double y = PieY - LabelRing * std::sin(radians) / DrawStretchY;
    const double width = MeasureText(label, Size, NotBold);
    return {RoundHalfEven(x) - width / 2, RoundHalfEven(y), width,
            CurrentSurface().textHeight() / DrawStretchY};
}

// The angle nearest to the slice's middle at which its label stays clear of the labels placed
// before it: two small slices side by side would print their angles over each other. Takes the
// label's place among them.
float ClearLabelAngle(float middle, const QString& label, std::vector<QRectF>& placed) {
    constexpr float Step = 1;
    constexpr int MostSteps = 180;
    constexpr double Gap = 1;
    // Tries the middle first, then one degree right and one left, widening by one degree each
    // round; 180 steps each way cover the whole circle.
    for (int step = 0; step <= MostSteps; ++step) {
        for (const int side : {1, -1}) {
            const float angle = middle + float(side * step) * Step;
            const QRectF place = SliceLabelPlace(angle, label);
            // The candidate is widened by Gap on every side before the test, while the stored
            // place is not, so any two labels end up at least one unit apart.
            const QRectF room = place.adjusted(-Gap, -Gap, Gap, Gap);
            if (std::none_of(placed.begin(), placed.end(),
                             [&room](const QRectF& other) { return other.intersects(room); })) {
                placed.push_back(place);
                return angle;
            }
        }
    }
    // When no angle is clear, the label goes back to its slice's middle and is not added to
    // placed.
    return middle;
}

// Page 3's levels: the coin, its label, the forks and the fraction over them.
struct TreeLevel {
    // Level k has 2^(k-1) forks, one at each y in forkYs; spread is how far each fork's H and T
    // ends lie above and below it, and "1" over denominator is printed at fractionX, fractionY.
    std::int16_t coinY;
    QString label;
    std::int16_t labelY;
    std::int16_t forkX;
    std::vector<std::int16_t> forkYs;
    std::int16_t spread;
    std::int16_t fractionX;
    std::int16_t fractionY;
    QString denominator;
};

const std::array<TreeLevel, 3>& TreeLevels() {
    static const std::array<TreeLevel, 3> levels = {{
        {40, "1st Coin.", 30, 148, {95}, 40, 180, 30, "2"},
        {95, "2nd Coin.", 85, 233, {55, 135}, 20, 263, 10, "4"},
        {150, "3rd Coin.", 140, 320, {35, 75, 115, 155}, 10, 350, 1, "8"},
    }};
    return levels;
}

// One coin count's list of outcomes: the caption and its place, and each outcome's text printed at
// column x and its own y.
struct Combinations {
    QString count;
    std::int16_t x;
    std::int16_t countX;
    std::int16_t countY;
    std::vector<std::pair<QString, std::int16_t>> rows; // text and y
};

const std::array<Combinations, 3>& CombinationsOf() {
    // Indexed by the number of coins less one, so entries hold 2, 4 and 8 outcomes.
    static const std::array<Combinations, 3> tables = {{
        {"Combinations = 2", 260, 240, 30, {{"H", 48}, {"T", 128}}},
        {"Combinations = 4", 340, 330, 10, {{"H H", 28}, {"H T", 70}, {"T H", 108}, {"T T", 151}}},
        {"Combinations = 8",
         420,
         440,
         1,
         {{"H H H", 18},
          {"H H T", 38},
          {"H T H", 58},
          {"H T T", 78},
          {"T H H", 98},
          {"T H T", 118},
          {"T T H", 138},
          {"T T T", 158}}},
    }};
    return tables;
}

} // namespace

void DataAnalysis::PieChartsub() {
    setWorkingHeight(267);
    RESUME_NEXT(captionActions());

    Randomize();
    // Only entries 1 to 10 are filled; ten values of at most 100 keep the total within the range
    // of a 16-bit integer.
    std::array<std::int16_t, 13> values{};
    std::int16_t total = 0;
    for (int i = 1; i <= 10; ++i) {
        // floor(r × 100) + 1 gives a whole number from 1 to 100 for a random fraction r below 1.
        values[i] = std::int16_t(std::floor(RandomFraction() * 100.0f) + 1);
        total = std::int16_t(total + values[i]);
    }
    RESUME_NEXT(
        PrintTextWidth(-20, 205, "Total values = " + ListingText(float(total)), 1, Size, Bold));
    // The factor is written with the figures for which every slice's angle worked from it is the
    // true angle to the nearest degree: 35 × 0.70 gives 24.5, where 35 × 360 / 515 is 24.47.
    const double trueFactor = double(FullTurn) / total;
    // The slices are drawn with the unrounded factor, so their sizes keep the true proportions;
    // only the labels and the working use the written factor.
    const float sliceFactor = ToSingle(trueFactor);
    const QString factorText = FiguresFor(trueFactor, FormatValueDouble, [&](double written) {
        for (int i = 1; i <= 10; ++i) {
            if (SliceAngleText(values[i], written) != SliceAngleText(values[i], trueFactor)) {
                return false;
            }
        }
        return true;
    });
    // Read back from its own text, so every angle printed below is worked from exactly the figures
    // the page shows.
    const double writtenFactor = ShownNumber(factorText);
    RESUME_NEXT(PrintTextWidth(120, 205, "Slice factor = " + factorText, 4, Size, Bold));
    RESUME_NEXT(PrintTextWidth(130, 30, "Random values 1 to 100.", 5, Size, Bold));

    // Slice by slice from 0 degrees; the last always ends at a full turn, none beyond it.
    float runningStart = 0;
    std::vector<QRectF> labelPlaces;
    for (int i = 1; i <= 10; ++i) {
        const float angle = float(values[i]) * sliceFactor;
        // Each slice ends at its rounded running angle, and the next one starts there, so no gaps
        // or overlaps build up. The tenth slice is stretched to 360 even if rounding leaves it
        // short, and any end past 360 is cut back to it.
        auto end = std::int16_t(RoundHalfEven(runningStart + angle));
        if ((i == 10 && end < FullTurn) || end > FullTurn) {
            end = FullTurn;
        }
        SkipFailure([&] {
            const QString label = SliceAngleText(values[i], writtenFactor) + DegreeSign;
            // The label aims at the middle of the slice's unrounded sweep, then moves aside only
            // if it would touch an earlier label.
            const float labelAngle = ClearLabelAngle(runningStart + angle / 2, label, labelPlaces);
            DrawPolarLine(0, PieX, PieY, LabelRing, labelAngle, 15, 0);
            const PictureBox& surface = CurrentSurface();
            // The label is centred on the surface's current point after the polar line, less
            // DrawOffsetX.
            const double labelX = RoundHalfEven(surface.currentX() - DrawOffsetX);
            const double labelY = RoundHalfEven(surface.currentY());
            PrintCentred(ToInt16(labelX), ToInt16(labelY), label, 0, Size, 0, 0);
        });
        RESUME_NEXT(DrawArc(PieX, PieY, PieRadius, i, runningStart * RadiansPerDegree,
                            float(end) * RadiansPerDegree,
                            {.mode = -4, .zeroStart = FirstSliceStart * RadiansPerDegree}));
        // Continues from the rounded end rather than the exact sum, so the next slice joins this
        // one exactly.
        runningStart = end;
    }

    // The key: for each value, a small box in the slice's colour i, then the value and its angle,
    // in rows 15 units apart.
    for (int i = 1; i <= 10; ++i) {
        const int y = 15 * i;
        RESUME_NEXT(DrawLine(0, 10, float(y), 0, 10, 7, i, "BF"));
        RESUME_NEXT(PrintTextWidth(35, y, ListingText(float(values[i])), i, Size, NotBold));
        RESUME_NEXT(PrintTextWidth(
            60, y, AngleSign + " = " + SliceAngleText(values[i], writtenFactor) + DegreeSign, i,
            Size, NotBold));
    }
    RESUME_NEXT(PrintFractionAt(20, 260, Size, "Slice factor", 2, true, "360" + DegreeSign,
                                "Total of all values", Bold));
    RESUME_NEXT(PrintTextWidth(20, 285,
                               "Individual slice angle " + AngleSign + " = slice value " + Times +
                                   " slice factor",
                               2, Size, Bold));

    beginWorking();
    DrawFormula(10, 25, Size, WorkingColour, NotBold, "Slice factor", "360" + DegreeSign,
                FormatValue(total, 0), " = " + factorText);
    RESUME_NEXT(PrintTextWidth(50, 50, "Individual slice angles ", WorkingColour, Size, NotBold));
    // Working rows run 13 units apart from y 73; values are right-aligned at 70 and angles at 185
    // so the columns line up.
    for (int i = 1; i <= 10; ++i) {
        const int y = 60 + 13 * i;
        RESUME_NEXT(
            PrintRightWidth(70, y, ShortText(float(values[i])), WorkingColour, Size, NotBold));
        RESUME_NEXT(PrintTextWidth(80, y, Times + "   " + factorText + " = ", WorkingColour, Size,
                                   NotBold));
        RESUME_NEXT(PrintRightWidth(185, y, SliceAngleText(values[i], writtenFactor) + DegreeSign,
                                    WorkingColour, Size, NotBold));
    }
}

void DataAnalysis::ProbTreesub() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(captionActions());

    // With CycleChoice outside 1 to 3 no outcome table is printed; a value above 3 still draws
    // three levels, and one below 1 draws none.
    const int coins = CycleChoice;
    if (coins >= 1 && coins <= 3) {
        const Combinations& table = CombinationsOf()[coins - 1];
        RESUME_NEXT(PrintTextWidth(table.countX, table.countY, table.count, 12, Size, NotBold));
        for (const auto& entry : table.rows) {
            const auto& text = std::get<0>(entry);
            const auto& y = std::get<1>(entry);
            RESUME_NEXT(PrintTextWidth(table.x, y, text, 12, Size, NotBold));
        }
    }
    for (int level = 1; level <= std::min(coins, 3); ++level) {
        const TreeLevel& row = TreeLevels()[level - 1];
        std::int16_t toss = 0;
        // Each level draws its own coin with a fresh random face.
        RESUME_NEXT(TossCoin(100, row.coinY, toss));
        RESUME_NEXT(PrintTextWidth(20, row.labelY, row.label, 2, Size, Bold));
        for (const std::int16_t forkY : row.forkYs) {
            RESUME_NEXT(DrawTreeFork(row.forkX, forkY, row.spread));
        }
        RESUME_NEXT(PrintTextWidth(row.fractionX, row.fractionY, "1", 8, Size, NotBold));
        // The bar of the "1 over 2, 4 or 8" fraction, 10 wide, placed between the numerator at
        // fractionY and the denominator 15 below it.
        RESUME_NEXT(
            DrawLine(0, float(row.fractionX - 2), float(row.fractionY + 13), 0, 10, 0, 8, ""));
        RESUME_NEXT(
            PrintTextWidth(row.fractionX, row.fractionY + 15, row.denominator, 8, Size, NotBold));
    }

    RESUME_NEXT(
        PrintTextWidth(-20, 240, "The probability of all heads with one, two or", 4, Size, Bold));
    RESUME_NEXT(PrintTextWidth(-20, 255, "three coins is 0.5, 0.25 and 0.125.", 4, Size, Bold));
    DrawFractionRow(-20, 275, Size, 4, Bold,
                    {{"One Head, with three coins", true, "1", "8"},
                     {"+", false, "1", "8"},
                     {"+", false, "1", "8"},
                     {"", true, "3", "8"}});
    const QString times = " " + Times + " ";
    // Each factor of one half is multiplied by the next, giving 1/8 for three heads, while the row
    // above adds three eighths.
    DrawFractionRow(-20, 295, Size, 4, Bold,
                    {{"Three Heads", true, "1", "2"},
                     {times, false, "1", "2"},
                     {times, false, "1", "2"},
                     {"", true, "1", "8"}});

    beginWorking();
    RESUME_NEXT(PrintTextWidth(10, 25, "One Head, with three coins = .125 + .125 + .125 = .375",
                               WorkingColour, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(
        10, 75, "Three Heads, with three coins = .5 " + Times + " .5 " + Times + " .5 = .125",
        WorkingColour, Size, NotBold));
}

void DataAnalysis::TossCoin(std::int16_t x, std::int16_t y, std::int16_t& result) {
    // A circle of colour 8 two units to the right is drawn first, then one of colour 14 over it at
    // the coin's place.
    DrawCircle(-3, float(x + 2), y, 20, 8);
    DrawCircle(-3, x, y, 20, 14);
    Randomize();
    // floor(2r) is 0 or 1 for a fraction r below 1; 1 is shown as a green H and 0 as a T in colour
    // 4.
    result = std::int16_t(std::floor(2 * RandomFraction()));
    const bool heads = result == 1;
    PrintCentred(x, ToInt16(y - 8), heads ? "H" : "T", heads ? 1 : 4, 10, True, 0);
}

void DataAnalysis::DrawTreeFork(std::int16_t x, std::int16_t y, std::int16_t spread) {
    // Both branches run 70 units right, the upper one to the H end and the lower one to the T end,
    // with circles centred 5 units beyond them.
    DrawLine(0, x, y, -1, float(x + 70), float(y - spread), 1, "");
    DrawLine(0, x, y, -1, float(x + 70), float(y + spread), 4, "");
    DrawCircle(-3, float(x + 75), float(y - spread), 10, 14);
    DrawCircle(-3, float(x + 75), float(y + spread), 10, 14);
    PrintCentred(ToInt16(x + 76), ToInt16(y - spread - 7), "H", 1, Size, True, 0);
    PrintCentred(ToInt16(x + 76), ToInt16(y + spread - 6), "T", 4, Size, True, 0);
    // The one-half labels sit a third of the way back from each end toward the fork: for spread 40
    // the offset is 40 − 13.33, rounded to 27 above and below y.
    const double third = spread / 3.0;
    PrintTextWidth(x + 45, int(RoundHalfEven(y + spread - third)), Half, 8, Size, NotBold);
    PrintTextWidth(x + 45, int(RoundHalfEven(y - spread + third)), Half, 8, Size, NotBold);
}

} // namespace quorinth
