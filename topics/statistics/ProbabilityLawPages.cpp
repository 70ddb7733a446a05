// Page 4, the probability addition law on a ring of coloured balls with its pointer game, and
// page 5, the multiplication law on thrown dice with their running score.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/TopicState.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/FractionRow.h"
#include "topics/statistics/StatisticsText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace quorinth {

namespace {

using namespace StatisticsText;

// The ring's size, the denominator of every fraction on page 4 and the number of pointer turns a
// game allows.
constexpr int Balls = 8;
// A ring without a red ball is drawn again, at most so many times; then ball 1 is made red.
constexpr int RingAttempts = 1000;
// drawBallRing indexes this with the floor of three times a random fraction, and a ball counts as
// red only where its entry equals LightRed.
constexpr std::int16_t BallColourCodes[] = {1, 12, 10}; // blue, red, green by Int(3r)

// One ring position: where DrawBall paints the ball, and the pointer direction that selects it.
struct Ball {
    std::int16_t x;
    std::int16_t y;
    // The eight angles are the distinct multiples of 45 from 0 to 315, so any angle pointerTurn
    // draws matches exactly one ball.
    std::int16_t pointerAngle; // degrees, where the pointer reaches this ball
};

// The ring, in the drawer's coordinates (offset 65), ball 1 first.
constexpr std::array<Ball, Balls> Ring = {{{135, 125, 180},
                                           {365, 125, 0},
                                           {250, 35, 90},
                                           {250, 215, 270},
                                           {165, 190, 225},
                                           {165, 60, 135},
                                           {335, 190, 315},
                                           {335, 60, 45}}};

// The ring's centre as the pointer game draws it, without the page's offset.
constexpr std::int16_t PointerX = 315;
// The balls' x run from 135 to 365, centred on 250, so with the page's offset of 65 the centre is
// 250 + 65 = 315; the y centre is 125 in both frames.
constexpr std::int16_t PointerY = 125;

// A number as plain text (3, 0.375, 1).
QString Plain(float value) {
    return ShortText(value);
}

// The decimal places that give a positive value seven significant figures: 7 for 0.3333333, 8 for
// 0.02777778; none for 0.
int DecimalsForSevenFigures(double value) {
    // The max keeps large values at zero places, and 1 gives 6 - 0 = 6 places.
    return value > 0 ? std::max(0, 6 - int(std::floor(std::log10(value)))) : 0;
}

// The count out of 8 reduced by their greatest common divisor, when both parts change.
std::optional<std::pair<QString, QString>> ReducedEighths(std::int16_t count) {
    // Example: count 6 has divisor 2 and reads 3/4; count 3 has divisor 1.
    const auto divisor = std::int16_t(GreatestCommonDivisor(count, Balls));
    const auto numerator = std::int16_t(count / divisor);
    const auto denominator = std::int16_t(Balls / divisor);
    // A divisor of 1 leaves both parts as they were, so no second fraction is drawn.
    if (numerator == count || denominator == Balls) {
        return std::nullopt;
    }
    return std::pair{Plain(numerator), Plain(denominator)};
}

// The fraction count/8 after its label, its reduced form when shown, and its decimal value gap
// units right of the line so far: "Probability." 3/8 = 0.375, 4/8 = 1/2 = 0.5.
void DrawEighths(int x, int y, const QString& label, std::int16_t count, std::int32_t colour,
                 bool equals, int decimalGap) {
    RESUME_NEXT(
        PrintFractionAt(x, y, Size, label, colour, equals, Plain(count).trimmed(), "8", Bold));
    // Drawn 10 units right of the unreduced fraction, so 6/8 shows 6/8 = 3/4 before its decimal.
    if (const auto reduced = ReducedEighths(count)) {
        RESUME_NEXT(PrintFractionAt(RightOfLast(10), y, Size, "", colour, true, reduced->first,
                                    reduced->second, Bold));
    }
    RESUME_NEXT(PrintTextWidth(RightOfLast(decimalGap), y, " = " + Plain(float(count) / Balls),
                               colour, Size, Bold));
}

// The x of each die on the table, by the number of dice.
std::vector<int> DieXs(int dice) {
    // A single die stands at 50. Otherwise the dice take the first of the six fixed places, and
    // the clamp turns a count of 0 or less into no dice.
    if (dice == 1) {
        return {50};
    }
    const std::vector<int> all = {25, 100, 175, 250, 323, 396};
    return {all.begin(), all.begin() + std::clamp(dice, 0, 6)};
}

} // namespace

// drawBallRing must run before DrawEighths, since it sets RedBallCount, which the headline
// fraction and the working below both read.
void DataAnalysis::ProbAdditionsub() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(captionActions());
    drawBallRing();
    DrawEighths(40, 15, "Probability.", RedBallCount, LightRed, false, 5);

    RESUME_NEXT(PrintTextWidth(-20, 250, "Probability increases with the number of opportunities",
                               5, Size, Bold));
    // This row always shows three eighths as an illustration; the working below repeats 1/8 once
    // for each red ball.
    DrawFractionRow(-20, 270, Size, 5, Bold,
                    {{"Probability of selecting a red ball", true, "1", "8"},
                     {" + ", false, "1", "8"},
                     {" + ", false, "1", "8"}});
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 270, "... N(red balls)", 5, Size, Bold));
    RESUME_NEXT(PrintTextWidth(320, 288, "Note the score and average over a number of tries.", 0,
                               Size, NotBold));
    RESUME_NEXT(
        PrintTextWidth(320, 300, "Example uses random coloured ball selection.", 0, Size, NotBold));

    // The working: one eighth for each red ball.
    beginWorking();
    RESUME_NEXT(PrintFractionAt(10, 25, Size, "Probability of selecting a red ball", WorkingColour,
                                true, "1", "8", NotBold));
    // Starts at 2 because the labelled fraction above is the first term. With three red balls the
    // working reads: label 1/8 + 1/8 + 1/8 = 3/8 = 0.375.
    for (int ball = 2; ball <= RedBallCount; ++ball) {
        RESUME_NEXT(PrintFractionAt(RightOfLast(10), 25, Size, " + ", WorkingColour, false, "1",
                                    "8", NotBold));
    }
    RESUME_NEXT(PrintFractionAt(RightOfLast(10), 25, Size, "", WorkingColour, true,
                                Plain(RedBallCount), "8", NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 25, " = " + Plain(float(RedBallCount) / Balls),
                               WorkingColour, Size, NotBold));
}

void DataAnalysis::drawBallRing() {
    // Each attempt clears the surface and redraws all eight balls, so only the last attempt's ring
    // stays visible.
    for (int attempt = 1; attempt <= RingAttempts; ++attempt) {
        RESUME_NEXT(CurrentSurface().cls());
        RedBallCount = 0;
        Randomize();
        // Slots 1 to 8 are zeroed so that red marks from a failed attempt don't carry over into
        // pointerTurn's hit test.
        BallColours.fill(0);
        for (int k = 1; k <= Balls; ++k) {
            if (k > 1) {
                // Reseeded again before every ball after the first.
                Randomize();
            }
            const auto code = int(std::floor(3 * RandomFraction()));
            if (BallColourCodes[code] == LightRed) {
                ++RedBallCount;
                BallColours[k] = 1;
            }
            RESUME_NEXT(DrawBall(Ring[k - 1].x, Ring[k - 1].y, BallColourCodes[code]));
        }
        // The first attempt that holds any red ball keeps its ring and count.
        if (RedBallCount > 0) {
            return;
        }
    }
    // No drawing held a red ball: the first ball is made red.
    BallColours[1] = 1;
    RedBallCount = 1;
    RESUME_NEXT(DrawBall(Ring[0].x, Ring[0].y, LightRed));
}

// A filled ball of radius 20, then four colour-15 arcs. Each arc's centre lies dx left of the ball
// and its radius exceeds dx by 11 to 15 units, so every arc stays inside the ball near its right
// side.
void DataAnalysis::DrawBall(std::int16_t x, std::int16_t y, std::int16_t colour) {
    struct Highlight {
        float dx;
        float radius;
        float from;
        float to;
    };
    static constexpr Highlight highlights[] = {{20, 35, 5.759586f, 0.5235988f},
                                               {32, 45, 5.846853f, 0.4363323f},
                                               {44, 55, 5.934119f, 0.3490658f},
                                               {56, 70, 6.021386f, 0.2617994f}};
    DrawCircle(-2, x, y, 20, colour);
    for (const Highlight& arc : highlights) {
        DrawCircle(0, float(x) - arc.dx, y, arc.radius, 15, arc.from, arc.to);
    }
}

void DataAnalysis::pointerTurn() {
    // After eight turns further calls draw nothing and only change the triggers shown.
    if (PointerTries >= Balls) {
        ShowTriggers(True, True, False);
        return;
    }
    // The turn draws onto the picture as the last drawing left it.
    const DrawingContextScope context;
    CurrentPicture = Picture1();
    DrawOffsetX = 0;
    // The page's own stretch when it has one, else the design's.
    DrawStretchY = pages()[ProbAdditionPage].stretch.value_or(design().stretch);

    // Counts the turns and sets the row of each Hit/Miss line: turn 1 prints at y 28, turn 8 at y
    // 119.
    ++PointerTries;
    RESUME_NEXT(DrawCircle(-2, PointerX, PointerY, 92, 15));
    // PointerBall keeps its previous value when no angle matches, hence the range check on the hit
    // test below.
    for (int k = 1; k <= Balls; ++k) {
        if (Ring[k - 1].pointerAngle == PointerAngle) {
            PointerBall = std::int16_t(k);
        }
    }
    // The pointer shows the angle chosen at the end of the previous turn; the new one is drawn
    // only afterwards.
    RESUME_NEXT(DrawPolarLine(12, PointerX, PointerY, ToInt16(RoundHalfEven(92 - EnlargeLevel)),
                              PointerAngle, 6, True));
    const bool hit = PointerBall >= 1 && PointerBall <= Balls && BallColours[PointerBall] == 1;
    if (hit) {
        ++HitCount;
    }
    RESUME_NEXT(PrintTextWidth(20, 13 * PointerTries + 15, hit ? "Hit." : "Miss.", hit ? 4 : 1,
                               Size, NotBold));
    Randomize();
    // One of eight directions, 0 to 315 in steps of 45, each of which is some ball's pointerAngle.
    PointerAngle = std::int16_t(std::floor(8 * RandomFraction()) * 45);

    // Blanks the score panel so the new score doesn't overprint the old one.
    RESUME_NEXT(DrawLine(0, 370, 225, 0, 250, 25, 15, "BF"));
    // Example: four hits read 4/8 = 1/2 = 0.5.
    DrawEighths(380, 230, "Actual Score", HitCount, WorkingColour, true, 10);
}

void DataAnalysis::ProbMultiplysub() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(captionActions());
    RESUME_NEXT(PrintTextWidth(50, 140,
                               "Calculate the probability of " + Plain(DiceCount) + ", " +
                                   Plain(DiceValue) + "'s. or any other single number.",
                               4, Size, Bold));
    RESUME_NEXT(DrawLine(0, -10, 50, 0, 480, 80, 10, "BFS"));
    RESUME_NEXT(DrawLine(0, -10, 50, 0, 480, 80, 2, "B"));

    // The count is truncated and held to 0 to 6 dice for the throw.
    const int dice = int(std::clamp(DiceCount, 0.0f, 6.0f));
    // A pending reset zeroes the throw count and throws nothing this time.
    if (ResetScore != 0) {
        ThrowCount = 0;
    } else {
        ++ThrowCount;
        Randomize();
        bool allSought = true;
        const std::vector<int> xs = DieXs(dice);
        for (const int x : xs) {
            // A face from 1 to 6.
            const auto face = std::int16_t(std::floor(6 * RandomFraction()) + 1);
            // A throw succeeds only if every die shows DiceValue. With two dice sought at 3, faces
            // 3 and 5 fail.
            allSought = allSought && face == DiceValue;
            RESUME_NEXT(DrawDieFace(ToInt16(x), 90, face));
        }
        // With no dice allSought stays true, so the empty check stops such a throw from counting
        // as a success.
        if (allSought && !xs.empty()) {
            ++SuccessCount;
        }
    }
    // A reset applies to one call only; the next call throws again.
    ResetScore = False;

    constexpr int ScoreSize = 10;
    RESUME_NEXT(PrintTextWidth(100, 20, "Throws = " + Plain(ThrowCount), 1, ScoreSize, Bold));
    RESUME_NEXT(PrintTextWidth(250, 20, "Success = " + Plain(SuccessCount), 1, ScoreSize, Bold));
    // The ratio, worked in decimals and rounded a half away from zero: to four decimals with five
    // or six dice (1/32 reads 0.0313), to a single's seven figures with fewer.
    QString ratio = "0";
    // With no throws the ratio stays "0" instead of dividing by zero.
    if (ThrowCount != 0) {
        const double exact = double(SuccessCount) / ThrowCount;
        // Example: 1 success in 3 throws with two dice gives 0.3333333 (seven places), and 1 in 36
        // gives 0.02777778.
        ratio = DecimalText(exact, 0, dice >= 5 ? 4 : DecimalsForSevenFigures(exact));
    }
    RESUME_NEXT(PrintFractionAt(300, 180, ScoreSize, "Actual", 2, true,
                                "Success " + Plain(SuccessCount), "Throws " + Plain(ThrowCount),
                                Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 180, " = " + ratio, 2, ScoreSize, Bold));

    RESUME_NEXT(PrintTextWidth(
        -60, 245, "Probability of any number on a single dice throw is 1 " + Divide + " 6", 3, Size,
        Bold));
    RESUME_NEXT(
        PrintTextWidth(-60, 260, "Of the same selected number on all six dice = ", 3, Size, Bold));
    const QString times = " " + Times + " ";
    // This row is fixed at six dice whatever the count; the working below follows DiceCount.
    DrawFractionRow(-60, 280, Size, 3, Bold,
                    {{"", false, "1", "6"},
                     {times, false, "1", "6"},
                     {times, false, "1", "6"},
                     {times, false, "1", "6"},
                     {times, false, "1", "6"},
                     {times, false, "1", "6"},
                     {"", true, "1", "46656"}});
    // The decimal of 1/46656, written as fixed text.
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 280, " = 2.14335E-05", 3, Size, Bold));
    RESUME_NEXT(PrintTextWidth(130, 303, "Probability range.  0 can never occur to 1 certainty.",
                               12, Size, NotBold));

    // The working: 1/6 to the power of the dice.
    beginWorking();
    // Rounded half to even and not clamped like the dice count, so 2.5 gives two factors.
    const auto power = int(RoundHalfEven(DiceCount));
    for (int k = 1; k <= power; ++k) {
        if (k > 1) {
            // Each sign sits between factor k-1 at 30(k-1)-20 and factor k at 30k-20.
            RESUME_NEXT(PrintTextWidth(30 * (k - 1), 25, times, WorkingColour, Size, NotBold));
        }
        RESUME_NEXT(
            PrintFractionAt(30 * k - 20, 25, Size, "", WorkingColour, false, "1", "6", NotBold));
    }
    // Six to the power of the dice, e.g. 216 for three.
    RESUME_NEXT(PrintFractionAt(RightOfLast(7), 25, Size, "", WorkingColour, true, "1",
                                Plain(ToSingle(std::pow(6.0, power))), NotBold));
}

// Draws one die: a rounded face built from corner circles and boxes, its outline, then red pips
// for value.
void DataAnalysis::DrawDieFace(std::int16_t x, std::int16_t y, std::int16_t value) {
    constexpr std::int32_t Face = 11;
    const auto fx = float(x);
    const auto fy = float(y);
    // The face: rounded corners and three boxes.
    for (const auto& entry :
         {std::pair{fx - 5, fy - 20}, {fx + 45, fy - 20}, {fx - 5, fy + 20}, {fx + 45, fy + 20}}) {
        const auto& cx = std::get<0>(entry);
        const auto& cy = std::get<1>(entry);
        RESUME_NEXT(DrawCircle(-2, cx, cy, 11, Face));
    }
    RESUME_NEXT(DrawLine(0, fx - 5, fy - 29, 0, 50, 58, Face, "BF"));
    RESUME_NEXT(DrawLine(0, fx - 15, fy - 20, 0, 10, 40, Face, "BF"));
    RESUME_NEXT(DrawLine(0, fx + 45, fy - 20, 0, 10, 40, Face, "BF"));
    // The outline: four quarter arcs and four edges.
    RESUME_NEXT(DrawCircle(0, fx - 5, fy - 20, 11, 0, Pi / 2, Pi));
    RESUME_NEXT(DrawCircle(0, fx + 45, fy - 20, 11, 0, RadiansPerDegree, Pi / 2));
    RESUME_NEXT(DrawCircle(0, fx - 5, fy + 20, 11, 0, Pi, 3 * Pi / 2));
    RESUME_NEXT(DrawCircle(0, fx + 45, fy + 20, 11, 0, 3 * Pi / 2, RadiansPerDegree));
    RESUME_NEXT(DrawLine(0, fx - 5, fy - 29, 0, 50, 0, 0, ""));
    RESUME_NEXT(DrawLine(0, fx - 5, fy + 29, 0, 50, 0, 0, ""));
    RESUME_NEXT(DrawLine(0, fx - 16, fy - 20, 0, 0, 41, 0, ""));
    RESUME_NEXT(DrawLine(0, fx + 56, fy - 20, 0, 0, 41, 0, ""));

    // The pips on three columns and three rows.
    const float left = fx + 1;
    const float middle = fx + 19;
    const float right = fx + 37;
    const float top = fy - 11;
    const float bottom = fy + 11;
    std::vector<std::pair<float, float>> pips;
    // Values outside 1 to 6 draw no pips.
    switch (value) {
    case 1:
        pips = {{middle, fy}};
        break;
    case 2:
        pips = {{left, fy}, {right, fy}};
        break;
    case 3:
        pips = {{left, top}, {middle, fy}, {right, bottom}};
        break;
    case 4:
    case 5:
    case 6:
        // 4, 5 and 6 share the four corners; 5 adds the centre and 6 adds the middle row's two
        // sides.
        pips = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
        if (value == 5) {
            pips.emplace_back(middle, fy);
        } else if (value == 6) {
            pips.insert(pips.end(), {{left, fy}, {right, fy}});
        }
        break;
    default:
        break;
    }
    for (const auto& entry : pips) {
        const auto& px = std::get<0>(entry);
        const auto& py = std::get<1>(entry);
        // Each pip is a filled circle of radius 4.
        RESUME_NEXT(DrawCircle(-2, px, py, 4, LightRed));
    }
}

} // namespace quorinth
