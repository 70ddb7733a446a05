// Page 1, the standard deviation of twelve random values under a normal curve, and page 9,
// sampling theory: the score of a sample of shops looked up under the same curve.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/statistics/DataAnalysis.h"
#include "topics/statistics/NormalDistribution.h"
#include "topics/statistics/StatisticsText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quorinth {

namespace {

using namespace StatisticsText;

constexpr int CurveColour = 12;

const QString Sigma = QStringLiteral("\u03C3");
const QString PlusMinus = QStringLiteral("\u00B1");
const QString Mu = QStringLiteral("\u00B5");

// The curve: its left and right feet, three units a step, over the base line.
constexpr float LeftFoot = 228;
constexpr float RightFoot = 528;
constexpr float Step = 3;
constexpr float BaseLine = 150;

// The score formula's root sign from its foot: a hook 3 right and 3 down, a stroke rising from it
// 5 right and at least 8 up, and a top line at least 10 long.
constexpr int RootHookWidth = 3;
constexpr int RootStrokeWidth = 5;
constexpr int RootLeastRise = 8;
constexpr int RootLeastTopLine = 10;

// How far a root sign keeps from the letters beside it, in picture units.
constexpr double SignClearance = 1.5;

// A deviation with its sign: "+" for one that is not negative (+1.58, +0).
QString Signed(double deviation) {
    return deviation >= 0 ? "+" + CentsText(deviation) : CentsText(deviation);
}

// A whole number of ten-thousandths as its short text: 1764 gives 0.1764, 202500 gives 20.25.
constexpr double TenThousandths = 10000;
QString TenThousandthsText(std::int64_t tenThousandths) {
    return ShortText(double(tenThousandths) / TenThousandths);
}

// The total of squared deviations Q, given as N × Q, as the standard deviation's line √(Q / N)
// writes it: with every figure where Q has four decimals at most (a whole number of
// ten-thousandths), else with the fewest figures from two for which the line gives the deviation
// as written, at its places.
QString TotalOfSquaresText(std::int64_t countTimesSquares, int count, const QString& deviation) {
    if (countTimesSquares * std::int64_t(TenThousandths) % count == 0) {
        return TenThousandthsText(countTimesSquares * std::int64_t(TenThousandths) / count);
    }
    return FiguresFor(double(countTimesSquares) / count, Shown, [&](double written) {
        return RoundedDecimal(std::sqrt(written / count), DecimalsShown(deviation)) ==
               ShownNumber(deviation);
    });
}

// The root of N and the standard deviation as the score's line T × √N / S writes them, the
// deviation's own line writing it alike: each to two decimals where the line then gives the score
// shown, else each with the fewest further figures for which it does (0.80 × 2.236 / 3.01 = 0.59,
// where 0.80 × 2.24 / 3.01 gave 0.60 for the true 0.595; 0.80 × 2.236 / 1.855 = 0.96, where
// 1.85 gave 0.97 for the true 0.9645).
struct ScoreOperands {
    QString rootOfCount;
    QString deviation;
};

ScoreOperands ScoreOperandsFor(double tolerance, double rootOfCount, double deviation,
                               const QString& scoreText) {
    const auto givesScore = [&](double root, double spread) {
        return FormatValueDouble(tolerance * root / spread) == scoreText;
    };
    ScoreOperands operands;
    operands.deviation = FiguresFor(deviation, FormatValueDouble, [&](double spread) {
        operands.rootOfCount = FiguresFor(rootOfCount, FormatValueDouble,
                                          [&](double root) { return givesScore(root, spread); });
        return givesScore(ShownNumber(operands.rootOfCount), spread);
    });
    return operands;
}

// The formula of a step: printed by the caller, then its name 10 units right of where it ends.
void StepName(int y, const QString& name) {
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), y, name, 8, Size, NotBold));
}

// A root over a fraction without a label, as the pages call it.
void RootFraction(int x, int y, int size, std::int32_t colour, const QString& numerator,
                  const QString& denominator) {
    std::int16_t bold = 0;
    PrintRootFraction(ToInt16(x), ToInt16(y), ToInt16(size), "", colour, 0, numerator, denominator,
                      bold);
}

// The box of the summation sign that opens the numerator of a root fraction, where the numerator
// holds its room by a point and blanks before its bracket (" .  (X - µ)²"): from the point's left,
// its bottom bar over the point, as high as the capitals and as wide as such a sign is, but
// keeping SignClearance units clear of the bracket. Measured on the letters as the face draws them,
// so that the sign stays under the root's top line and apart from the bracket at every scale.
QRectF SummationPlace(int x, int y, int size, const QString& numerator,
                      const QString& denominator) {
    constexpr double WidthPerHeight = 0.7; // DrawArrowMark's 7 by 10
    constexpr double SerifShare = 1.0 / 7;
    const QPoint place = PlacesInRootFraction(ToInt16(x), ToInt16(y), ToInt16(size), "", False,
                                              numerator, denominator, NotBold)
                             .numerator;
    const QString text = StripBlanks(numerator);
    const QString beforeBracket = text.left(text.indexOf(u'('));
    const auto ink = [&](const QString& before, const QString& part) {
        return InkOfPart(place.x(), place.y(), before, part, size, NotBold);
    };
    const QRectF point = ink("", text.left(1));
    const QRectF bracket = ink(beforeBracket, "(");
    const QRectF capital = ink(beforeBracket + "(", "X");
    const double height = point.center().y() - capital.top();
    const double room = (bracket.left() - SignClearance - point.left()) / (1 + SerifShare);
    const double width = std::min(height * DrawStretchY * WidthPerHeight, room);
    return {point.left(), capital.top(), width, height};
}

// The score formula's root sign over the N that ends its numerator (printed from numeratorX at
// numeratorTop), its foot at least as far right as notBefore: measured on the N as the face draws
// it, its top line runs SignClearance picture units over the N and on to the numerator's end, and
// its rising stroke passes as far left of it, at every scale and window size.
void DrawRootOverLastLetter(int numeratorX, int numeratorTop, const QString& numerator,
                            int notBefore, int footY) {
    const QString rooted = numerator.right(1);
    const QRectF letter =
        InkOfPart(numeratorX, numeratorTop, numerator.chopped(1), rooted, Size, NotBold);
    const int hookY = footY + RootHookWidth;
    const int rise = std::max(
        RootLeastRise, int(std::ceil(hookY - (letter.top() - SignClearance / DrawStretchY))));
    // The stroke leans right as it rises: at the letter's top row it is furthest right.
    const double strokeAtTop = RootHookWidth + RootStrokeWidth * (hookY - letter.top()) / rise;
    const int rootedX =
        numeratorX + MeasureText(numerator, Size, NotBold) - MeasureText(rooted, Size, NotBold);
    const int footX = std::max<int>(
        notBefore, std::min<int>(rootedX - RootHookWidth - RootStrokeWidth,
                                 int(std::floor(letter.left() - SignClearance - strokeAtTop))));
    const int topLine =
        std::max(RootLeastTopLine, numeratorX + MeasureText(numerator, Size, NotBold) -
                                       (footX + RootHookWidth + RootStrokeWidth));
    DrawCommands(float(footX), float(footY),
                 "c9 m" + NumText(RootHookWidth) + "," + NumText(RootHookWidth) + " m" +
                     NumText(RootStrokeWidth) + ",-" + NumText(rise) + " r" + NumText(topLine));
}

// The sampled standard deviation's name, on two lines left of its formula.
struct NameLine {
    int x;
    int y;
    const char* text;
};
constexpr std::array<NameLine, 2> DeviationName = {
    {{310, 278, "Standard Deviation"}, {352, 290, "of sample = "}}};

// Where the standard deviation's formula stands after its name: from x 415, or, where the name's
// letters reach so far (larger scales), SignClearance units clear of them.
constexpr int DeviationFormulaX = 415;
int DeviationFormulaClearOfName() {
    double nameEnd = 0;
    for (const NameLine& line : DeviationName) {
        nameEnd =
            std::max(nameEnd, InkOfPart(line.x, line.y, "", line.text, Size, NotBold).right());
    }
    return std::max(DeviationFormulaX, int(std::ceil(nameEnd + SignClearance)));
}

} // namespace

void DataAnalysis::MarkSDLine(std::int16_t x, std::int16_t y, std::int16_t halfLength,
                              std::int32_t colour, const QString& n) {
    RESUME_NEXT(DrawLine(0, x, float(y - 15), 0, 0, 20, 0, ""));
    RESUME_NEXT(
        DrawHorizontalDimension(x, y, halfLength, colour, PlusMinus + n + Sigma, True, True));
    const double rightEnd = CurrentSurface().currentX();
    RESUME_NEXT(DrawLine(0, float(rightEnd), float(y - 15), 0, 0, 20, 0, ""));
}

void DataAnalysis::StdDeviationsub() {
    setWorkingHeight(334);
    RESUME_NEXT(MarkSDLine(340, 150, 36, 9, "1"));
    RESUME_NEXT(MarkSDLine(302, 165, 74, 6, "2"));
    RESUME_NEXT(MarkSDLine(258, 180, 120, 3, "3"));
    RESUME_NEXT(PrintTextWidth(300, 30, "Normal Distribution Curve", 12, Size, Bold));
    RESUME_NEXT(PrintTextWidth(330, 60, "Y", 12, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(350, 200, "Values of  X", 0, Size, NotBold));

    // The two chains of the curve, from the feet to the peak.
    const std::array<float, 51>& h = NormalCurveHeights();
    for (const float direction : {1.0f, -1.0f}) {
        const float foot = direction > 0 ? LeftFoot : RightFoot;
        for (int t = 1; t <= 50; ++t) {
            RESUME_NEXT(DrawLine(0, foot + direction * Step * float(t - 1), BaseLine - h[t - 1], -1,
                                 foot + direction * Step * float(t), BaseLine - h[t], CurveColour,
                                 ""));
        }
    }

    Randomize();
    std::array<float, 13> values{};
    for (int k = 1; k <= 12; ++k) {
        values[k] = ToSingle(RoundHalfEven(9 * double(RandomFraction()) + 1));
    }
    RESUME_NEXT(PrintTextWidth(40, 265, "Random Data Values.", 8, Size, NotBold, Underlined));
    for (int k = 1; k <= 12; ++k) {
        RESUME_NEXT(PrintRightWidth(40 + 40 * ((k - 1) / 3), 280 + 10 * ((k - 1) % 3),
                                    ListingText(values[k]), 8, Size, NotBold));
    }

    // The curve's formula: 1 over the root of 2 pi sigma squared, times e to its exponent.
    SkipFailure([&] {
        const int afterY = PrintTextWidth(235, 240, "Y = ", CurveColour, Size, NotBold) + 235;
        DrawLine(0, float(afterY + 5), 248, 0, 70, 0, CurveColour, "");
    });
    RESUME_NEXT(PrintTextWidth(288, 232, "1", CurveColour, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(263, 255, "2 " + Times + " pi " + Times + " " + Sigma + Squared,
                               CurveColour, Size, NotBold));
    RESUME_NEXT(DrawCommands(252, 270, "c12 f3 m4,-22 r69"));
    SkipFailure([&] {
        const int afterE = PrintTextWidth(335, 235, "e ", CurveColour, 9, NotBold) + 335;
        PrintFractionAt(afterE - 5, 238, Size, "", CurveColour, false, "-(X - M)" + Squared,
                        "2" + Sigma + Squared, NotBold);
    });

    RESUME_NEXT(PrintTextWidth(335, 260, "Formula to derive the normal distribution curve.", 0, 7,
                               NotBold));
    RESUME_NEXT(PrintTextWidth(312, 278, "Other Symbols used", 8, 7, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(312, 290, Sigma + " (sigma) standard deviation.", 8, 7, NotBold));
    RESUME_NEXT(PrintTextWidth(312, 300, "N number of values  :  M mean : SUM sum of values.", 8, 7,
                               NotBold));
    drawStdDeviationSteps();
    drawStdDeviationWorking(values);
}

void DataAnalysis::drawStdDeviationSteps() {
    constexpr int Formula = 5;
    const QString totalSquares = "SUM(X - M)" + Squared;
    const auto number = [](int y, const QString& text) {
        RESUME_NEXT(PrintTextWidth(5, y, text, 0, Size, Bold));
    };
    const auto plain = [&](int step, int y, const QString& formula, const QString& name) {
        number(y, QString::number(step) + ".");
        RESUME_NEXT(PrintTextWidth(25, y, formula, Formula, Size, NotBold));
        StepName(y, name);
    };
    plain(1, 12, "SUM(X)", "Sum values.");
    number(42, "2.");
    SkipFailure([&] {
        PrintFractionAt(15, 42, Size, "", Formula, false, "SUM(X)", "N", NotBold);
        PrintTextWidth(RightOfLast(10), 42, " =  M", Formula, Size, NotBold);
    });
    StepName(42, "Mean.");
    plain(3, 70, "X - M", "Deviations.");
    plain(4, 95, "(X - M)" + Squared, "Squared.");
    plain(5, 125, totalSquares, "Total.");
    number(165, "6.");
    RESUME_NEXT(PrintFractionAt(15, 165, Size, "", Formula, false, totalSquares, "N", NotBold));
    StepName(165, "Variance.");
    number(220, "7.");
    RESUME_NEXT(RootFraction(20, 220, Size, Formula, totalSquares, "N"));
    RESUME_NEXT(PrintTextWidth(120, 220, "Standard Deviation.", 8, Size, NotBold));
}

void DataAnalysis::drawStdDeviationWorking(const std::array<float, 13>& values) {
    beginWorking();
    const auto row = [](int k) { return 20 + 12 * k; };
    const auto text = [](int x, int y, const QString& line, bool bold = NotBold) {
        RESUME_NEXT(PrintTextWidth(x, y, line, WorkingColour, Size, bold));
    };

    text(20, 15, "1. Total Values", Bold);
    double total = 0;
    for (int k = 1; k <= 12; ++k) {
        text(50, row(k), CentsText(values[k]));
        total += values[k];
    }
    text(10, 190, "Total = " + CentsText(total));

    text(20, 220, "2. Find mean", Bold);
    const double mean = Cents(total / 12);
    DrawFormula(10, 250, Size, WorkingColour, NotBold, "Mean", CentsText(total), "12",
                " = " + CentsText(mean));

    // The deviations from the mean as written, in whole hundredths, and their squares with every
    // figure they have, in ten-thousandths: each line and the total are exact. Deviations from a
    // mean rounded to two places add at most 12 × (1/300)² = 1/7500 to the total of the squares
    // from the true mean, which moves neither the variance nor the standard deviation of twelve
    // whole numbers from 1 to 10 at their two places (every such set of values checked), so the
    // last rows are the true ones of the values listed. Each column has one number of places:
    // whole values less the mean give every deviation the mean's places and every square alike;
    // the total of the squares is written with the squares' places: 243.00 under 20.25.
    text(170, 15, "3. Deviations", Bold);
    text(320, 15, "4. Deviations" + Squared, Bold);
    const std::int64_t meanHundredths = std::llround(mean * 100);
    std::int64_t squares = 0; // in ten-thousandths
    int squarePlaces = 0;
    for (int k = 1; k <= 12; ++k) {
        const std::int64_t deviation = std::llround(DecimalValue(values[k]) * 100) - meanHundredths;
        text(150, row(k), CentsText(values[k]));
        text(185, row(k), " - ");
        text(205, row(k), CentsText(mean));
        text(240, row(k), " = ");
        RESUME_NEXT(PrintRightWidth(291, row(k), Signed(double(deviation) / 100), WorkingColour,
                                    Size, NotBold));
        const QString squareText = TenThousandthsText(deviation * deviation);
        RESUME_NEXT(PrintRightWidth(370, row(k), squareText, WorkingColour, Size, NotBold));
        squarePlaces = std::max(squarePlaces, DecimalsShown(squareText));
        squares += deviation * deviation;
    }
    const double totalOfSquares = double(squares) / TenThousandths;
    const QString totalText = PlacesText(totalOfSquares, squarePlaces);
    text(320, 190, "5. Totaled", Bold);
    text(320, 210, "Total = " + totalText);

    text(200, 213, "6. Variance", Bold);
    SkipFailure([&] {
        PrintFractionAt(200, 240, Size, "", WorkingColour, false, totalText, "12", NotBold);
        PrintTextWidth(RightOfLast(10), 240, " = " + CentsText(totalOfSquares / 12), WorkingColour,
                       Size, NotBold);
    });
    text(200, 270, "7. Standard Deviation", Bold);
    SkipFailure([&] {
        RootFraction(200, 300, Size, WorkingColour, totalText, "12");
        PrintTextWidth(RightOfLast(10), 300, " = " + CentsText(std::sqrt(totalOfSquares / 12)),
                       WorkingColour, Size, NotBold);
    });
}

void DataAnalysis::Samplingsub() {
    setWorkingHeight(167);
    RESUME_NEXT(captionActions());

    const float shops = ValueCount;
    const auto count = int(std::clamp(shops, 0.0f, 24.0f));
    if (count < 1) {
        return; // no shop to sample: the page's limits never leave it so
    }
    Randomize();
    std::array<std::int16_t, 25> sales{};
    for (int k = 1; k <= count; ++k) {
        sales[k] = ToInt16(RoundHalfEven(10 * double(RandomFraction()) + 1));
    }
    RESUME_NEXT(PrintTextWidth(10, 5, "Sales at each shop.", 0, Size, Bold));
    for (int k = 1; k <= std::min(count, 10); ++k) {
        const int y = 12 * k + 10;
        RESUME_NEXT(PrintTextWidth(0, y, "Shop No.", 4, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(70, y, ListingText(float(k)), 4, Size, NotBold));
        RESUME_NEXT(PrintTextWidth(80, y, "sold", 1, Size, NotBold));
        RESUME_NEXT(PrintRightWidth(123, y, ListingText(float(sales[k])), 1, Size, NotBold));
    }
    if (count > 10) {
        RESUME_NEXT(PrintTextWidth(10, 142, "more ...", 4, Size, NotBold));
    }

    // The statistics. The standard deviation is the true one of the sales, worked from the exact
    // total of squared deviations, N × Q = N × SUM(X²) - SUM(X)², in whole numbers. The score is
    // worked from the deviation and the root of N themselves, written to its places and read
    // back, and the table is read from the score so written. The deviation is written alike in
    // its own line and in the score's, with the figures the score's line needs; its line writes
    // the total with every figure where it has four decimals at most, else with the figures that
    // give the deviation as written (19.333 for 58/3, where 19.33 gave 1.79 for the true 1.80).
    std::int64_t sum = 0;
    std::int64_t sumOfSquares = 0;
    for (int k = 1; k <= count; ++k) {
        sum += sales[k];
        sumOfSquares += std::int64_t(sales[k]) * sales[k];
    }
    const double mean = double(sum) / count;
    const std::int64_t countTimesSquares = count * sumOfSquares - sum * sum;
    const double deviation = std::sqrt(double(countTimesSquares)) / count;
    const double rootOfCount = std::sqrt(double(count));
    const double tolerance = DecimalValue(Tolerance);
    // Equal sales have no spread: the score lies beyond every row of the table.
    const bool noSpread = countTimesSquares == 0;
    const QString scoreText =
        noSpread ? TooLargeResult : FormatValueDouble(tolerance * rootOfCount / deviation);
    const double score =
        noSpread ? std::numeric_limits<double>::infinity() : ShownNumber(scoreText);
    const ScoreOperands operands =
        noSpread ? ScoreOperands{Shown(rootOfCount), Shown(0)}
                 : ScoreOperandsFor(tolerance, rootOfCount, deviation, scoreText);
    const QString squaresText = TotalOfSquaresText(countTimesSquares, count, operands.deviation);
    const TailArea tail = LookUpTailArea(float(score));

    RESUME_NEXT(MarkSDLine(340, 175, 36, 9, "1"));
    RESUME_NEXT(MarkSDLine(302, 190, 74, 6, "2"));
    RESUME_NEXT(MarkSDLine(258, 205, 120, 3, "3"));
    RESUME_NEXT(PrintTextWidth(300, 30, "Normal Distribution Curve", 9, Size, Bold));
    drawShadedCurve(noSpread ? -std::numeric_limits<float>::infinity()
                             : 50 - (50.0f / 30) * 10 * float(score));

    RESUME_NEXT(
        PrintTextWidth(10, 170, "No shops sampled = " + FormatValue(shops, 0), 4, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 185, "tolerance = " + FormatTyped(Tolerance) + " item(s)", 6,
                               Size, NotBold));
    RESUME_NEXT(PrintTextWidth(
        10, 200, "average sales = " + Shown(mean) + " " + PlusMinus + FormatTyped(Tolerance), 2,
        Size, NotBold));
    const QString deviationNumerator = " .  (X - " + Mu + ")" + Squared;
    const int deviationX = DeviationFormulaClearOfName();
    RESUME_NEXT(RootFraction(deviationX, 285, 10, CurveColour, deviationNumerator, "N"));
    RESUME_NEXT(DrawSummationSign(SummationPlace(deviationX, 285, 10, deviationNumerator, "N"),
                                  CurveColour));
    for (const NameLine& line : DeviationName) {
        RESUME_NEXT(PrintTextWidth(line.x, line.y, line.text, CurveColour, Size, NotBold));
    }
    RESUME_NEXT(PrintTextWidth(510, 225, "X = sold at individual shop", 0, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(510, 240, Mu + " = average sales all shops", 0, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(510, 255, "N = No. shops sampled", 0, Size, NotBold));
    // The score's formula; its root sign stands over the N, at least a blank after the "×"
    // before it.
    SkipFailure([&] {
        const QString lead = "tolerance " + Times;
        const QString numerator = lead + "     N";
        const QPoint numeratorPlace =
            PlacesInFraction(15, 275, Size, "P", True, numerator, "Standard Deviation", NotBold)
                .numerator;
        PrintFractionAt(15, 275, Size, "P", WorkingColour, true, numerator, "Standard Deviation",
                        NotBold);
        DrawRootOverLastLetter(numeratorPlace.x(), numeratorPlace.y(), numerator,
                               BlankAfterText(numeratorPlace.x(), lead, Size, NotBold), 275);
    });
    RESUME_NEXT(PrintTextWidth(10, 300,
                               "Probability (fractional area under curve) = " + tail.probability,
                               WorkingColour, Size, NotBold));

    beginWorking();
    SkipFailure([&] {
        std::int16_t bold = 0;
        PrintRootFraction(10, 30, Size, "Standard Deviation", WorkingColour, True, squaresText,
                          Shown(count), bold);
        PrintTextWidth(RightOfLast(10), 30, " = " + operands.deviation, WorkingColour, Size,
                       NotBold);
    });
    DrawFormula(10, 65, Size, WorkingColour, NotBold, "P",
                FormatTyped(Tolerance) + " " + Times + " " + operands.rootOfCount,
                operands.deviation, " = " + scoreText);
    // The table's half of the central area, with its every figure so that the line works with
    // what it shows: 2 × 0.0793 × 100 = 15.86.
    const double centralHalf = 0.5 - DecimalValue(tail.area);
    RESUME_NEXT(PrintTextWidth(10, 95,
                               "Using table data for 'P' = 2 " + Times + " " +
                                   DecimalText(centralHalf, 2, 5) + " " + Times +
                                   " 100 = " + Shown(centralHalf * 2 * 100),
                               WorkingColour, Size, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 125,
                               "Probability of sample same as population. = " + tail.probability,
                               WorkingColour, Size, NotBold));
}

void DataAnalysis::drawShadedCurve(float boundary) {
    const std::array<float, 51>& h = NormalCurveHeights();
    const auto height = [&](int j) { return j == 0 ? BaseLine : BaseLine - h[j - 1]; };
    // The strokes under the curve: 4 wide at level 0, 5 at level 2.
    const double strokeWidth = RoundHalfEven(0.5 * EnlargeLevel + 14) - 10;
    const auto strokeStyle = ToInt16(10 + strokeWidth);
    for (const float direction : {1.0f, -1.0f}) {
        const float foot = direction > 0 ? LeftFoot : RightFoot;
        for (int i = 1; i <= 51; ++i) {
            const std::int32_t colour = float(i) < boundary ? 2 : 9;
            const float fromX = foot + direction * Step * float(i - 1);
            RESUME_NEXT(DrawLine(0, fromX, height(i - 1), -1, foot + direction * Step * float(i),
                                 height(i), colour, ""));
            RESUME_NEXT(
                DrawLine(strokeStyle, fromX, height(i - 1), -1, fromX, BaseLine, colour, ""));
        }
    }
}

} // namespace quorinth
