// The drawers of the Algebra 0 pages.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_rules/Algebra0.h"

#include <cmath>
#include <initializer_list>
#include <optional>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;
constexpr bool WithoutEquals = false;

// Calcbox's base height on the pages that draw no working on it.
constexpr int WorkingHeight = 148;
constexpr int BalanceWorkingHeight = 167;

// The rectangle of the first page: its top-left corner and the span of width plus height / 0.75.
constexpr float RectangleLeft = 250;
constexpr float RectangleTop = 25;
constexpr double RectangleSpan = 250;

// The balance: its pivot, the length of each arm and the tilt towards the heavier side, degrees.
constexpr std::int16_t PivotX = 350;
constexpr std::int16_t PivotY = 47;
constexpr std::int16_t ArmLength = 150;
constexpr float Tilt = 5;

const QChar Times(0x00D7);

QString Value(float value) {
    return FormatValue(value, False);
}

// A result worked in double, held as a single; none when it lies beyond single precision.
std::optional<float> FittingSingle(double value) {
    try {
        return ToSingle(value);
    } catch (const NumberOverflow&) {
        return std::nullopt;
    }
}

// A measured result worked in double, by its formatter, or "too large".
QString MeasuredText(double value, QString (*format)(float)) {
    const std::optional<float> single = FittingSingle(value);
    return single ? format(*single) : TooLargeResult;
}

// One side of the balance, multiplier × (first + second) / divisor, worked in double and held as
// a single. A zero divisor leaves it without a value ("undefined"), and so does a value beyond
// single precision ("too large"): neither reaches a formatter or the beam.
struct BalanceSide {
    BalanceSide(float multiplier, float first, float second, float divisor) {
        if (divisor == 0) {
            missing = UndefinedResult;
            return;
        }
        value = FittingSingle((double(first) + second) * multiplier / divisor);
        if (!value) {
            missing = TooLargeResult;
        }
    }

    // What the pan shows.
    QString panText() const { return value ? Value(*value) : QStringLiteral("?"); }
    // The result row's value: the plain conversion of the single.
    QString resultText() const { return value ? ShortText(*value) : missing; }

    std::optional<float> value;
    QString missing;
};

// The beam's tilt in degrees: down on the heavier side, level while the sides balance or either
// has no value.
float BeamTilt(const BalanceSide& left, const BalanceSide& right) {
    if (!left.value || !right.value || *left.value == *right.value) {
        return 0;
    }
    return *left.value > *right.value ? Tilt : -Tilt;
}

// The current point of CurrentPicture, each coordinate rounded to a whole number.
QPoint RoundedCurrentPoint() {
    const PictureBox& surface = CurrentSurface();
    return QPoint(ToInt16(surface.currentX()), ToInt16(surface.currentY()));
}

// An expression's result row: "Result = " and its value at (x, resultY), or, when the multiplier
// and the divisor are equal (and not 0), the sum left once they cancel at (sumX, 250) with the two
// cancel rows. Colour 9 on the left, 12 on the right.
struct ResultRow {
    std::int16_t x;
    std::int16_t resultY;
    std::int16_t sumX;
    std::int32_t colour;
    QString multiplierName;
    QString divisorName;
};

void DrawResultRow(const ResultRow& row, const BalanceSide& side, float multiplier, float first,
                   float second, float divisor) {
    if (multiplier != divisor || divisor == 0) {
        RESUME_NEXT(PrintTextWidth(row.x, row.resultY, "Result = " + side.resultText(), row.colour,
                                   10, Bold));
        return;
    }
    RESUME_NEXT(PrintTextWidth(row.sumX, 250,
                               Value(first) + " + " + Value(second) + " = " + side.resultText(),
                               row.colour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(row.x, 230,
                               row.multiplierName + " nad " + row.divisorName +
                                   " cancel above and below the line.",
                               2, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(row.x, 268, "Brackets no longer necessary.", 2, 8, NotBold));
}

// "m × (f + s)", the numerator of an expression.
QString ProductText(const QString& multiplier, const QString& first, const QString& second) {
    return multiplier + " " + Times + " (" + first + " + " + second + ")";
}

// The random values of the order of operations page: 1 to 8, the power 1 to 4.
constexpr std::int32_t OperandRange = 8;
constexpr std::int32_t PowerRange = 4;

// One piece of a row of the worked order of operations: printed gap units after the piece before
// (the first at x 50), in light red when it is the part worked next.
struct RowPiece {
    QString text;
    int gap = 0;
    bool worked = false;
};

// A row of the working at y, piece by piece in size 10 bold, and its hint 20 units after the last
// piece, five units lower.
void PrintWorkingRow(int y, std::initializer_list<RowPiece> pieces, const QString& hint) {
    bool first = true;
    for (const RowPiece& piece : pieces) {
        RESUME_NEXT(PrintTextWidth(first ? 50 : RightOfLast(piece.gap), y, piece.text,
                                   piece.worked ? 12 : 0, 10, Bold));
        first = false;
    }
    RESUME_NEXT(PrintTextWidth(RightOfLast(20), y + 5, hint, 9, 8, NotBold));
}

} // namespace

void Algebra0::DrawSimplestAlgebra() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    const float a = RectWidth;
    const float b = RectHeight;
    const QString aText = Value(a);
    const QString bText = Value(b);

    // The rectangle to scale, width plus height / 0.75 always 250 units. With a and b both 0
    // there is nothing to scale: the shape and its dimensions are left out.
    const double sum = double(a) + b;
    if (sum > 0) {
        const auto width = float(RectangleSpan * a / sum);
        const auto height = float(RectangleSpan * b / sum * 0.75);
        RESUME_NEXT(DrawLine(0, RectangleLeft, RectangleTop, 0, width, height, 12, "BF"));
        RESUME_NEXT(DrawLine(12, RectangleLeft, RectangleTop, 0, width, height, 2, "B"));
        RESUME_NEXT(DrawHorizontalDimension(RectangleLeft, RectangleTop + height + 10,
                                            ToInt16(width / 2), 2, "a = " + FormatLength(a), True,
                                            True));
        RESUME_NEXT(DrawVerticalDimension(RectangleLeft + width + 10, RectangleTop + height,
                                          height / 2 - 8, 2, False, "b = " + FormatLength(b), True,
                                          True));
    }

    RESUME_NEXT(PrintTextWidth(20, 180, "Perimeter (c)", 2, 10, Bold, Underlined));
    RESUME_NEXT(PrintTextWidth(20, 205, "c = a + b + a + b", 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(20), 207,
                               aText + " + " + bText + " + " + aText + " + " + bText, 9, 8,
                               NotBold));
    RESUME_NEXT(PrintTextWidth(20, 225, "c = 2w + 2h", 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(20), 227,
                               QString("2 ") + Times + " " + aText + " + 2 " + Times + " " + bText,
                               9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(20, 245, "c = 2(a + b)", 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(20), 247,
                               QString("2 ") + Times + " (" + aText + " + " + bText + ")", 9, 8,
                               NotBold));
    RESUME_NEXT(PrintTextWidth(
        20, 265, "c = " + MeasuredText(2 * double(a) + 2 * double(b), FormatLength), 2, 10, Bold));

    RESUME_NEXT(PrintTextWidth(380, 180, "Area (d)", 12, 10, Bold, Underlined));
    RESUME_NEXT(PrintTextWidth(380, 205, QString("d = a ") + Times + " b", 12, 10, Bold));
    RESUME_NEXT(
        PrintTextWidth(RightOfLast(20), 207, aText + " " + Times + " " + bText, 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(380, 225, "d = ab ", 12, 10, Bold));
    RESUME_NEXT(
        PrintTextWidth(380, 245, "d = " + MeasuredText(double(a) * b, FormatArea), 12, 10, Bold));

    RESUME_NEXT(PrintTextWidth(20, 295,
                               QString("Note. 2a is the same as 2 ") + Times +
                                   " a   :   2(a + b) = 2 " + Times + " (a + b)   :   ab = a " +
                                   Times + " b",
                               0, 8, NotBold));

    beginWorking();
}

void Algebra0::DrawBalancingEquation() {
    RESUME_NEXT(setWorkingHeight(BalanceWorkingHeight));
    const BalanceSide left(N1, N2, N3, N4);
    const BalanceSide right(N5, N6, N7, N8);
    const float tilt = BeamTilt(left, right);

    RESUME_NEXT(DrawPolarLine(16, PivotX, PivotY, ArmLength, tilt, 3, False));
    SkipFailure([&] {
        const QPoint end = RoundedCurrentPoint();
        DrawBalancePan(ToInt16(end.x()), ToInt16(end.y() + 40), right.panText());
    });
    RESUME_NEXT(DrawPolarLine(16, PivotX, PivotY, ArmLength, tilt + 180, 3, False));
    SkipFailure([&] {
        const QPoint end = RoundedCurrentPoint();
        DrawBalancePan(ToInt16(end.x()), ToInt16(end.y() + 40), left.panText());
    });
    RESUME_NEXT(DrawCircle(-2, PivotX, PivotY, 5, 12));

    RESUME_NEXT(PrintFractionAt(80, 295, 8, "", 9, WithoutEquals, ProductText("N1", "N2", "N3"),
                                "N4", NotBold));
    RESUME_NEXT(PrintFractionAt(430, 295, 8, "", 12, WithoutEquals, ProductText("N5", "N6", "N7"),
                                "N8", NotBold));

    RESUME_NEXT(PrintFractionAt(50, 200, 10, "Expression 1.", 9, WithoutEquals,
                                ProductText(Value(N1), Value(N2), Value(N3)), Value(N4), Bold));
    DrawResultRow({50, 250, 135, 9, "N1", "N4"}, left, N1, N2, N3, N4);
    RESUME_NEXT(PrintTextWidth(320, 200, "=", 0, 20, Bold));
    RESUME_NEXT(PrintFractionAt(400, 200, 10, "Expression 2.", 12, WithoutEquals,
                                ProductText(Value(N5), Value(N6), Value(N7)), Value(N8), Bold));
    DrawResultRow({400, 240, 485, 12, "N5", "N8"}, right, N5, N6, N7, N8);

    RESUME_NEXT(PrintTextWidth(585, 65, "Algebra Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(585, 85, "(a * (b + c)) / d ", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(585, 105, "(p * (q + s)) / t ", 8, 8, NotBold));

    beginWorking();
}

// E(A + B) / C × A + (D^k + 6) − 7 with random whole numbers, worked one operation a row: the
// bracket, the power, the second bracket, multiplication and division from the left, then
// addition and subtraction. Every drawing takes new values.
void Algebra0::DrawOrderOfOperations() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    Randomize();
    const std::int32_t a = RandomWhole(OperandRange);
    const std::int32_t b = RandomWhole(OperandRange);
    const std::int32_t c = RandomWhole(OperandRange);
    const std::int32_t d = RandomWhole(OperandRange);
    const std::int32_t e = RandomWhole(OperandRange);
    const std::int32_t k = RandomWhole(PowerRange);
    VarA = float(a);
    VarB = float(b);
    OrderC = float(c);
    OrderD = float(d);
    OrderE = std::int16_t(e);

    // Worked in double; the rows after the division go on from the unrounded quotient.
    const double sum = double(a) + b;
    const double power = std::pow(double(d), k);
    const double bracket = power + 6;
    const double product = sum * e;
    const double quotient = product / c;
    const double multiplied = a * quotient;
    const double added = power + multiplied + 6;
    const double answer = added - 7;

    const auto shown = [](double value) { return Value(float(value)); };
    const QString A = shown(a);
    const QString C = shown(c);
    const QString E = shown(e);
    const QString S = shown(sum);
    const QString Q = shown(bracket);
    const QString times = QString(" ") + Times + " ";
    const QString powerText = shown(d) + "^" + shown(k);
    const QString divided = " / " + C + times + A;

    PrintWorkingRow(35,
                    {{E},
                     {"(" + A + " + " + shown(b) + ") ", 0, true},
                     {divided + " + (" + powerText + " + 6) - 7", 5}},
                    "Working Left to right calculate first parenthesis.");
    PrintWorkingRow(60, {{E + times + S + divided + " + ("}, {powerText, 1, true}, {"+ 6) - 7", 5}},
                    "Find exponent value within parenthesis.");
    PrintWorkingRow(
        85,
        {{E + times + S + divided + " + "}, {"(" + shown(power) + " + 6)", 5, true}, {" - 7", 5}},
        "Add values and remove parenthesis.");
    PrintWorkingRow(110, {{E + times + S, 0, true}, {divided + " + " + Q + " - 7", 5}},
                    "Working left to right complete first multiplication.");
    PrintWorkingRow(
        135,
        {{shown(product) + " / " + C, 0, true}, {QString(Times) + " " + A + " + " + Q + " - 7", 5}},
        "Left to right carry out division.");
    PrintWorkingRow(160, {{shown(quotient) + times + A, 0, true}, {" + " + Q + " - 7", 5}},
                    "Complete multiplication.");
    PrintWorkingRow(185, {{shown(multiplied) + " + " + Q, 0, true}, {" - 7", 5}},
                    "Complete addition.");
    PrintWorkingRow(210, {{shown(added) + " - 7", 0, true}}, "Complete subtraction.");
    PrintWorkingRow(235, {{shown(answer)}}, "Answer.");

    RESUME_NEXT(PrintTextWidth(430, 230, "Parenthesis ( ) or Brackets [ ].", 6, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(430, 250, QStringLiteral("Exponents  n^2 same as n\u00B2"), 6, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(430, 270, "Multiplication and Division from left to right.", 6, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(430, 290, "Addition and Subtraction from left to right.", 6, 8, NotBold));

    beginWorking();
}

// One pan hanging from the arm's end (x, y − 40): a chain of five links, a grey weight widening
// from 30 units at the top to 60 at the bottom, and the side's value on it in white.
void Algebra0::DrawBalancePan(std::int16_t x, std::int16_t y, const QString& text) {
    const int top = y + 5;
    for (int link = 1; link <= 5; ++link) {
        const int centreY = top - 50 + 10 * link;
        float aspect = 1.5f;
        RESUME_NEXT(DrawCircle(0, x, centreY, 5, 0, 0, 0, aspect));
        RESUME_NEXT(DrawLine(0, x, centreY, 0, 0, 7, 0, ""));
    }
    RESUME_NEXT(DrawLine(0, x - 15, top + 5, 0, 30, 40, 8, "BF"));
    for (int step = 1; step <= 15; ++step) {
        RESUME_NEXT(DrawLine(12, x - 15, top + 5, 0, -step, 41, 8, ""));
        RESUME_NEXT(DrawLine(12, x + 15, top + 5, 0, step, 41, 8, ""));
    }
    RESUME_NEXT(PrintCentred(x, ToInt16(top + 25), text, 15, 7, False, NoDecoration));
}

} // namespace quorinth
