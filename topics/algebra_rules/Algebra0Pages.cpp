// The drawers of the Algebra 0 pages.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_rules/Algebra0.h"
#include "topics/algebra_rules/AlgebraTexts.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace quorinth {

namespace {

constexpr bool WithoutEquals = false;
constexpr bool WithEquals = true;

constexpr int BalanceWorkingHeight = 167;

// The rectangle of the first page: its top-left corner and the span of width plus height / 0.75.
constexpr float RectangleLeft = 250;
constexpr float RectangleTop = 25;
constexpr double RectangleSpan = 250;
// The texts of the first page start at y 180. The width's dimension stands 10 below the rectangle,
// its label's top 6 above the dimension's line; the label keeps a few units above the texts.
constexpr double TextsTop = 180;
constexpr double WidthDimensionBelow = 10;
constexpr double DimensionLabelAbove = 6;
constexpr double TextsClearance = 3;

// The balance: its pivot, the length of each arm and the tilt towards the heavier side, degrees.
constexpr std::int16_t PivotX = 350;
constexpr std::int16_t PivotY = 47;
constexpr std::int16_t ArmLength = 150;
constexpr float Tilt = 5;

// The scale at which the rectangle of the height, with the width's dimension and its label below
// it, stays above the page's texts: 1 where it does at its full span, else smaller.
double RectangleScale(double height) {
    SetTextFont(8, false);
    const double labelBottom =
        WidthDimensionBelow - DimensionLabelAbove + CurrentSurface().textHeight() / DrawStretchY;
    const double room = TextsTop - TextsClearance - RectangleTop - labelBottom;
    return height > room ? room / height : 1;
}

// A value the student typed, written with every typed digit.
constexpr auto& Typed = FormatTyped;

// One side of the balance, multiplier × (first + second) / divisor, worked exactly from the
// decimals typed; the beam weighs the sides by the values worked, not as singles, which hold two
// sides apart in their eighth figure as equal. A zero divisor leaves it without a value
// ("undefined"), and so does a value beyond single precision ("too large"): neither reaches a
// formatter or the beam.
struct BalanceSide {
    BalanceSide(float multiplier, float first, float second, float divisor) {
        if (divisor == 0) {
            plainText = UndefinedResult;
            return;
        }
        const ExactDecimal dividend =
            (ExactDecimal::Of(first) + ExactDecimal::Of(second)) * ExactDecimal::Of(multiplier);
        const double worked = ExactDecimal::Quotient(dividend, ExactDecimal::Of(divisor));
        if (FittingSingle(worked)) {
            value = worked;
            plainText = PlainQuotientText(dividend, ExactDecimal::Of(divisor));
        } else {
            plainText = TooLargeResult;
        }
    }

    // What the pan of a side that has a value shows: the value to two decimals, with no more
    // figures than are right.
    QString panText() const { return ResultText(*value); }
    // The result row's value: the plain text of the decimal worked (under 0.1 as its pan shows
    // it, with three significant figures), or the word for none.
    QString resultText() const { return plainText; }

    std::optional<double> value;
    QString plainText;
};

// The value on a weight whose top edge is at top + 5: centred on x in white, size 7 at top + 25
// where it fits the weight's width there, else in the largest smaller size at which it does, else
// in the smallest size on as many lines as keep each inside the weight, a line of as many
// characters as fit, the lines from top + 17 down.
void PrintPanLabel(std::int16_t x, int top, const QString& text) {
    constexpr int LabelSize = 7;
    constexpr int LabelRoom = 36; // the weight's width where the lines start, less a margin
    constexpr int LinesTop = 17;
    constexpr int LineStep = 9;
    SkipFailure([&] {
        const int size = FittingSize(
            LabelSize, LabelRoom, [&](int candidate) { return MeasureText(text, candidate, 0); });
        if (MeasureText(text, size, 0) <= LabelRoom) {
            PrintCentred(x, ToInt16(top + 25), text, 15, ToInt16(size), False, NoDecoration);
            return;
        }
        QStringList lines{QString()};
        for (const QChar character : text) {
            if (!lines.back().isEmpty() &&
                MeasureText(lines.back() + character, SmallestFittedSize, 0) > LabelRoom) {
                lines << QString();
            }
            lines.back() += character;
        }
        for (int line = 0; line < int(lines.size()); ++line) {
            RESUME_NEXT(PrintCentred(x, ToInt16(top + LinesTop + LineStep * line), lines[line], 15,
                                     SmallestFittedSize, False, NoDecoration));
        }
    });
}

// The beam's tilt in degrees for two sides that have values: down on the heavier side, level
// while they balance.
float BeamTilt(double left, double right) {
    if (left == right) {
        return 0;
    }
    return left > right ? Tilt : -Tilt;
}

// In place of the balance, for each side without a value, the words that it cannot be weighed,
// centred under the pivot in the side's colour: a beam drawn level would read "equal".
void PrintUnweighedSides(const BalanceSide& left, const BalanceSide& right) {
    constexpr int FirstLineY = 60;
    constexpr int LineStep = 20;
    int y = FirstLineY;
    const auto say = [&y](const BalanceSide& side, const QString& name, std::int32_t colour) {
        if (side.value) {
            return;
        }
        RESUME_NEXT(PrintCentred(PivotX, ToInt16(y),
                                 name + " is " + side.resultText() + ": it cannot be weighed.",
                                 colour, 10, True, NoDecoration));
        y += LineStep;
    };
    say(left, "Expression 1", 9);
    say(right, "Expression 2", 12);
}

// An expression's result row: "Result = " and its value at (x, resultY), or, when the multiplier
// and the divisor are equal (and not 0), the sum left once they cancel at (sumX, 250), ending
// before right (the picture's edge where there is none), with the two cancel rows. Colour 9 on
// the left, 12 on the right.
struct ResultRow {
    std::int16_t x;
    std::int16_t resultY;
    std::int16_t sumX;
    std::optional<int> right;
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
    // Long values make the sum smaller, or wrap it, before the room ends.
    const QString sum = Typed(first) + " + " + Typed(second) + " = " + side.resultText();
    RESUME_NEXT(PrintFittedPieces(row.sumX, 250, sum.split(' '), row.colour, 10, Bold,
                                  row.right.value_or(PictureTextLimit()),
                                  {SmallestFittedSize, SmallestFittedSize + 4}));
    RESUME_NEXT(PrintTextWidth(row.x, 230,
                               row.multiplierName + " nad " + row.divisorName +
                                   " cancel above and below the line.",
                               2, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(row.x, 268, "Brackets no longer necessary.", 2, 8, NotBold));
}

// Where an expression of the balance stands: from x to at most right, with its label and colour.
struct ExpressionPlace {
    int x;
    int right;
    QString label;
    std::int32_t colour;
};

// The room left between the first expression and the "=" between the expressions.
constexpr int ExpressionGap = 5;

// How far above the fraction's line the label of an expression too long for one line stands.
constexpr int LabelRise = 14;

// An expression of the balance, its label and the fraction numerator / denominator at y 200, size
// 10 bold where it fits its place, else in the largest smaller size at which it does; where even
// the smallest size is too wide, the label stands on a line of its own above the fraction. A
// divisor of 0 leaves it without a value: "= undefined" follows the fraction, in the same size.
void PrintExpression(const ExpressionPlace& place, const QString& numerator,
                     const QString& denominator, bool undefined) {
    constexpr int UndefinedGap = 5;
    const QString undefinedText = "= " + UndefinedResult;
    SkipFailure([&] {
        const int room = place.right - place.x;
        const auto width = [&](const QString& label, int candidate) {
            const int fraction =
                MeasureFraction(ToInt16(candidate), label, False, numerator, denominator, Bold);
            return undefined ? fraction + UndefinedGap + MeasureText(undefinedText, candidate, Bold)
                             : fraction;
        };
        const auto fittingSize = [&](const QString& label) {
            return FittingSize(10, room, [&](int candidate) { return width(label, candidate); });
        };
        int size = fittingSize(place.label);
        QString label = place.label;
        if (width(label, size) > room) {
            label.clear();
            size = fittingSize(label);
            RESUME_NEXT(
                PrintTextWidth(place.x, 200 - LabelRise, place.label, place.colour, size, Bold));
        }
        RESUME_NEXT(PrintFractionAt(place.x, 200, size, label, place.colour, WithoutEquals,
                                    numerator, denominator, Bold));
        if (undefined) {
            RESUME_NEXT(PrintTextWidth(RightOfLast(UndefinedGap), 200, undefinedText, place.colour,
                                       size, Bold));
        }
    });
}

// "m × (f + s)", the numerator of an expression.
QString ProductText(const QString& multiplier, const QString& first, const QString& second) {
    return multiplier + " " + Times + " (" + first + " + " + second + ")";
}

// A hint of a worked row: 20 units after the end of the text before it, so that it moves with
// the length of the numbers; size 8, light blue unless the page says otherwise. A hint that long
// numbers push past the picture's edge is drawn smaller, or word by word on two small lines that
// stay above the next row.
constexpr int HintGap = 20;
void PrintHintAt(int x, int y, const QString& hint, std::int32_t colour = 9) {
    RESUME_NEXT(PrintFittedPieces(x, y, hint.split(' '), colour, 8, NotBold, PictureTextLimit(),
                                  {.size = SmallestFittedSize, .step = 11}));
}
void PrintHint(int y, const QString& hint, std::int32_t colour = 9) {
    SkipFailure([&] { PrintHintAt(RightOfLast(HintGap), y, hint, colour); });
}

// One step of an equation column: the left side ending at the column, the right side starting
// five units after it, both size 10 bold.
void PrintEquationStep(int column, int y, const QString& left, const QString& right,
                       std::int32_t colour) {
    RESUME_NEXT(PrintRightWidth(column, y, left, colour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(column + 5, y, right, colour, 10, Bold));
}

// How far below its step's line a hint that finds no room after the step starts.
constexpr int HintBelowStep = 10;

// A step of an equation column and its hint at hintY (none when empty), drawn as
// PrintEquationStep and PrintHint draw them: the step in size 10 where its left side starts at or
// after leftLimit and its right side and the hint, on one line in the hint's smallest size, end
// before the picture's edge; else in the largest smaller size at which they do, down to the
// smallest. A left side still too long there moves the step right until it starts at leftLimit;
// a hint that then finds no room after the step starts under the right side.
void PrintFittedStep(int column, int y, int leftLimit, const QString& left, const QString& right,
                     std::int32_t colour, int hintY, const QString& hint) {
    int stepColumn = column;
    SkipFailure([&] {
        const int rightLimit = PictureTextLimit();
        const int hintRoom =
            hint.isEmpty() ? 0 : HintGap + MeasureText(hint, SmallestFittedSize, NotBold);
        // How far the step in a size runs past its room on either side: none where it fits.
        const auto leftOverrun = [&](int size) {
            return MeasureText(left.trimmed(), size, Bold) - (column - leftLimit);
        };
        const auto overrun = [&](int size) {
            const int rightOverrun =
                column + 5 + MeasureText(right.trimmed(), size, Bold) + hintRoom - rightLimit;
            return std::max(leftOverrun(size), rightOverrun);
        };
        const int size = FittingSize(10, 0, overrun);
        stepColumn = column + std::max(0, leftOverrun(size));
        RESUME_NEXT(PrintRightWidth(stepColumn, y, left, colour, size, Bold));
        RESUME_NEXT(PrintTextWidth(stepColumn + 5, y, right, colour, size, Bold));
    });
    if (hint.isEmpty()) {
        return;
    }
    SkipFailure([&] {
        const int hintX = RightOfLast(HintGap);
        if (hintX + MeasureText(hint, SmallestFittedSize, NotBold) <= PictureTextLimit()) {
            PrintHintAt(hintX, hintY, hint);
        } else {
            PrintHintAt(stepColumn + 5, y + HintBelowStep, hint);
        }
    });
}

// A part of a page of worked steps: a divider at y and its underlined heading five units below.
void PrintPartHeading(int y, int x, const QString& heading, std::int32_t colour) {
    RESUME_NEXT(DrawDivider(ToInt16(y), colour));
    RESUME_NEXT(PrintTextWidth(x, y + 5, heading, colour, 10, Bold, Underlined));
}

// The values N1 and N2 of an equation page, at its foot; a value of many figures draws its line
// smaller so that it ends inside the picture.
void PrintEquationValues(int x, const QString& n1, const QString& n2) {
    const auto value = [x](int y, const QString& line) {
        RESUME_NEXT(PrintFittedPieces(x, y, line.split(' '), 12, 10, Bold, PictureTextLimit(),
                                      {.size = SmallestFittedSize, .step = 9}));
    };
    value(270, "N1 = " + n1);
    value(290, "N2 = " + n2);
}

// A stacked fraction, size 10 bold without a label, that ends at endX: its width is measured
// first and it is drawn that far left of the end.
void PrintFractionEndingAt(int endX, int y, std::int32_t colour, const QString& numerator,
                           const QString& denominator) {
    const std::int16_t width = MeasureFraction(10, "", False, numerator, denominator, Bold);
    PrintFractionAt(endX - width, y, 10, "", colour, WithoutEquals, numerator, denominator, Bold);
}

// The coefficients of the like terms page: 1 to 8.
constexpr std::int32_t CoefficientRange = 8;

// The answer of the longer equation, the quotient R / S (S not 0) as a plain number: "too large"
// when R, S or the quotient lies beyond single precision.
QString ComplexAnswer(const ExactDecimal& r, const ExactDecimal& s) {
    const double answer = ExactDecimal::Quotient(r, s);
    if (!FittingSingle(r.value()) || !FittingSingle(s.value()) || !FittingSingle(answer)) {
        return TooLargeResult;
    }
    return PlainQuotientText(r, s);
}

// The random values of the order of operations page: 1 to 8, the power 1 to 4.
constexpr std::int32_t OperandRange = 8;
constexpr std::int32_t PowerRange = 4;

// Where the rows of the worked order of operations start, and how far before that the answer
// stands marked approximate where it is rounded.
constexpr int RowLeft = 50;
constexpr int ApproximateGap = 5;

// A value of the worked order of operations from the division on, held exactly as a fraction of
// whole numbers in lowest terms, so that each row goes on from the row before without a rounding.
struct RowValue {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    static RowValue Of(std::int64_t numerator, std::int64_t denominator) {
        const std::int64_t common = GreatestCommonDivisor(numerator, denominator);
        return {numerator / common, denominator / common};
    }
    RowValue operator*(std::int64_t factor) const { return Of(numerator * factor, denominator); }
    RowValue operator+(std::int64_t term) const {
        return Of(numerator + term * denominator, denominator);
    }
    double value() const { return double(numerator) / double(denominator); }
    // Whole, or with the three decimals or fewer it ends in (a divisor of 8 gives eighths).
    bool endsInDecimals() const {
        constexpr std::int64_t Thousandths = 1000;
        return Thousandths % denominator == 0;
    }
    // As a row shows it: in decimals where they end, else as its fraction ("98/3").
    QString text() const {
        return endsInDecimals() ? FormatTypedDouble(value())
                                : FormatWhole(numerator) + "/" + FormatWhole(denominator);
    }
    // As the answer shows it: in decimals where they end, else rounded to two decimals.
    QString answerText() const { return endsInDecimals() ? text() : FormatValueDouble(value()); }
};

// One piece of a row of the worked order of operations: printed gap units after the piece before
// (the first at RowLeft), in light red when it is the part worked next.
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
        RESUME_NEXT(PrintTextWidth(first ? RowLeft : RightOfLast(piece.gap), y, piece.text,
                                   piece.worked ? 12 : 0, 10, Bold));
        first = false;
    }
    PrintHint(y + 5, hint);
}

} // namespace

void Algebra0::DrawSimplestAlgebra() {
    setWorkingHeight(WorkingHeight);
    const float a = RectWidth;
    const float b = RectHeight;
    const QString aText = Typed(a);
    const QString bText = Typed(b);
    // The perimeter and the area are worked exactly from the sides typed.
    const ExactDecimal width = ExactDecimal::Of(a), height = ExactDecimal::Of(b);

    // The rectangle to scale, width plus height / 0.75 spanning 250 units, or less where a tall
    // one would reach the texts below it. With a and b both 0 there is nothing to scale: the
    // shape and its dimensions are left out.
    const double sum = double(a) + b;
    if (sum > 0) {
        const double spanHeight = RectangleSpan * b / sum * 0.75;
        double scale = 1;
        RESUME_NEXT(scale = RectangleScale(spanHeight));
        const auto width = float(scale * RectangleSpan * a / sum);
        const auto height = float(scale * spanHeight);
        RESUME_NEXT(DrawLine(0, RectangleLeft, RectangleTop, 0, width, height, 12, "BF"));
        RESUME_NEXT(DrawLine(12, RectangleLeft, RectangleTop, 0, width, height, 2, "B"));
        RESUME_NEXT(DrawHorizontalDimension(
            RectangleLeft, float(RectangleTop + height + WidthDimensionBelow), ToInt16(width / 2),
            2, "a = " + FormatLengthTyped(a), True, True));
        RESUME_NEXT(DrawVerticalDimension(RectangleLeft + width + 10, RectangleTop + height,
                                          height / 2 - 8, 2, False, "b = " + FormatLengthTyped(b),
                                          True, True));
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
        20, 265, "c = " + ResultText((2 * width + 2 * height).value(), FormatLengthDouble), 2, 10,
        Bold));

    RESUME_NEXT(PrintTextWidth(380, 180, "Area (d)", 12, 10, Bold, Underlined));
    RESUME_NEXT(PrintTextWidth(380, 205, QString("d = a ") + Times + " b", 12, 10, Bold));
    RESUME_NEXT(
        PrintTextWidth(RightOfLast(20), 207, aText + " " + Times + " " + bText, 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(380, 225, "d = ab ", 12, 10, Bold));
    RESUME_NEXT(PrintTextWidth(
        380, 245, "d = " + ResultText((width * height).value(), FormatAreaDouble), 12, 10, Bold));

    RESUME_NEXT(PrintTextWidth(20, 295,
                               QString("Note. 2a is the same as 2 ") + Times +
                                   " a   :   2(a + b) = 2 " + Times + " (a + b)   :   ab = a " +
                                   Times + " b",
                               0, 8, NotBold));

    beginWorking();
}

void Algebra0::DrawBalancingEquation() {
    setWorkingHeight(BalanceWorkingHeight);
    const BalanceSide left(N1, N2, N3, N4);
    const BalanceSide right(N5, N6, N7, N8);
    if (left.value && right.value) {
        DrawBalance(BeamTilt(*left.value, *right.value), left.panText(), right.panText());
    } else {
        PrintUnweighedSides(left, right);
    }

    RESUME_NEXT(PrintFractionAt(80, 295, 8, "", 9, WithoutEquals, ProductText("N1", "N2", "N3"),
                                "N4", NotBold));
    RESUME_NEXT(PrintFractionAt(430, 295, 8, "", 12, WithoutEquals, ProductText("N5", "N6", "N7"),
                                "N8", NotBold));

    constexpr int EqualsX = 320;
    constexpr int RightX = 400;
    PrintExpression({50, EqualsX - ExpressionGap, "Expression 1.", 9},
                    ProductText(Typed(N1), Typed(N2), Typed(N3)), Typed(N4), N4 == 0);
    DrawResultRow({50, 250, 135, RightX - ExpressionGap, 9, "N1", "N4"}, left, N1, N2, N3, N4);
    RESUME_NEXT(PrintTextWidth(EqualsX, 200, "=", 0, 20, Bold));
    SkipFailure([&] {
        PrintExpression({RightX, PictureTextLimit(), "Expression 2.", 12},
                        ProductText(Typed(N5), Typed(N6), Typed(N7)), Typed(N8), N8 == 0);
    });
    DrawResultRow({RightX, 240, 485, std::nullopt, 12, "N5", "N8"}, right, N5, N6, N7, N8);

    RESUME_NEXT(PrintTextWidth(585, 65, "Algebra Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(585, 85, "(a * (b + c)) / d ", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(585, 105, "(p * (q + s)) / t ", 8, 8, NotBold));

    beginWorking();
}

// E(A + B) / C × A + (D^k + 6) − 7 with random whole numbers, worked one operation a row: the
// bracket, the power, the second bracket, multiplication and division from the left, then
// addition and subtraction. Every drawing takes new values.
void Algebra0::DrawOrderOfOperations() {
    setWorkingHeight(WorkingHeight);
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

    // Worked in whole numbers up to the division, then exactly from the quotient: a quotient whose
    // decimals run on is carried as its fraction and the answer rounded once, marked "≈".
    const std::int64_t sum = a + b;
    std::int64_t power = 1;
    for (int factor = 0; factor < k; ++factor) {
        power *= d;
    }
    const std::int64_t bracket = power + 6;
    const std::int64_t product = sum * e;
    const RowValue quotient = RowValue::Of(product, c);
    const RowValue multiplied = quotient * a;
    const RowValue added = multiplied + bracket;
    const RowValue answer = added + (-7);

    const QString A = FormatWhole(a);
    const QString C = FormatWhole(c);
    const QString E = FormatWhole(e);
    const QString S = FormatWhole(sum);
    const QString Q = FormatWhole(bracket);
    const QString times = QString(" ") + Times + " ";
    const QString powerText = FormatWhole(d) + "^" + FormatWhole(k);
    const QString divided = " / " + C + times + A;

    PrintWorkingRow(35,
                    {{E},
                     {"(" + A + " + " + FormatWhole(b) + ") ", 0, true},
                     {divided + " + (" + powerText + " + 6) - 7", 5}},
                    "Working Left to right calculate first parenthesis.");
    PrintWorkingRow(60, {{E + times + S + divided + " + ("}, {powerText, 1, true}, {"+ 6) - 7", 5}},
                    "Find exponent value within parenthesis.");
    PrintWorkingRow(85,
                    {{E + times + S + divided + " + "},
                     {"(" + FormatWhole(power) + " + 6)", 5, true},
                     {" - 7", 5}},
                    "Add values and remove parenthesis.");
    PrintWorkingRow(110, {{E + times + S, 0, true}, {divided + " + " + Q + " - 7", 5}},
                    "Working left to right complete first multiplication.");
    PrintWorkingRow(135,
                    {{FormatWhole(product) + " / " + C, 0, true},
                     {QString(Times) + " " + A + " + " + Q + " - 7", 5}},
                    "Left to right carry out division.");
    PrintWorkingRow(160, {{quotient.text() + times + A, 0, true}, {" + " + Q + " - 7", 5}},
                    "Complete multiplication.");
    PrintWorkingRow(185, {{multiplied.text() + " + " + Q, 0, true}, {" - 7", 5}},
                    "Complete addition.");
    PrintWorkingRow(210, {{added.text() + " - 7", 0, true}}, "Complete subtraction.");
    if (!answer.endsInDecimals()) {
        RESUME_NEXT(PrintRightWidth(RowLeft - ApproximateGap, 235, NearlyEquals, 0, 10, Bold));
    }
    PrintWorkingRow(235, {{answer.answerText()}}, "Answer.");

    RESUME_NEXT(PrintTextWidth(430, 230, "Parenthesis ( ) or Brackets [ ].", 6, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(430, 250, QStringLiteral("Exponents  n^2 same as n\u00B2"), 6, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(430, 270, "Multiplication and Division from left to right.", 6, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(430, 290, "Addition and Subtraction from left to right.", 6, 8, NotBold));

    beginWorking();
}

// N1 = N2 + a solved by subtracting N2, then a − N1 = N2 by adding N1: left sides end at x 195,
// right sides start at 200.
void Algebra0::DrawAddSubtractEquations() {
    setWorkingHeight(WorkingHeight);
    constexpr int Column = 195;
    constexpr std::int32_t Addition = 5;
    constexpr std::int32_t Subtraction = 2;
    const QString n1 = Typed(N1);
    const QString n2 = Typed(N2);
    const ExactDecimal n1Value = ExactDecimal::Of(N1), n2Value = ExactDecimal::Of(N2);
    const QString difference = ResultText(n1Value - n2Value);

    PrintEquationValues(500, n1, n2);
    PrintPartHeading(10, 500, "Addition", Addition);
    PrintEquationStep(Column, 25, n1 + " = ", n2 + " + a", Addition);
    PrintHint(28, "Subtract " + n2 + " from each side.");
    PrintEquationStep(Column, 50, n1 + " - " + n2 + " = ", n2 + " + a - " + n2, Addition);
    PrintHint(53, "Rearrange R.H. side.");
    PrintEquationStep(Column, 75, n1 + " - " + n2 + " = ", " a + " + n2 + " - " + n2, Addition);
    PrintHint(78, "Calculate each side.");
    PrintEquationStep(Column, 100, difference + " = ", " a", Addition);
    PrintHint(103, "Swap variable 'a' to L.H.S.");
    PrintEquationStep(Column, 125, "a = ", difference, Addition);
    RESUME_NEXT(
        PrintTextWidth(350, 150, "Insert each line into the Algebra Editor and", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(350, 165, "modify the value for a. Check for TRUE or FALSE.", 9, 8,
                               NotBold));

    PrintPartHeading(185, 500, "Subtraction", Subtraction);
    PrintEquationStep(Column, 200, "a - " + n1 + " = ", n2, Subtraction);
    PrintHint(203, "Add " + n1 + " to each side.");
    PrintEquationStep(Column, 225, "a - " + n1 + " + " + n1 + " = ", n2 + " + " + n1, Subtraction);
    PrintHint(228, "Calculate each side.");
    PrintEquationStep(Column, 250, "a = ", n2 + " + " + n1, Subtraction);
    PrintHint(253, "Add R.H.S.");
    PrintEquationStep(Column, 275, "a = ", ResultText(n2Value + n1Value), Subtraction);

    beginWorking();
}

// N1a = N2 solved by dividing by N1, then a / N1 = N2 by multiplying by N1: left sides end at
// x 200, right sides start at 205. With N1 = 0 neither side is divided or multiplied by 0: 0a is 0
// whatever a is, so the first equation holds for every a (N2 = 0) or none, and a ÷ 0 does not
// exist, so the second has no solution.
void Algebra0::DrawMultiplyDivideEquations() {
    setWorkingHeight(WorkingHeight);
    constexpr int Column = 200;
    constexpr std::int32_t Multiplication = 2;
    constexpr std::int32_t Division = 9;
    constexpr std::int32_t HintColour = 4;
    const QString n1 = Typed(N1);
    const QString n2 = Typed(N2);
    const ExactDecimal n1Value = ExactDecimal::Of(N1), n2Value = ExactDecimal::Of(N2);
    const QString noSolution = " has no value: No solution";

    PrintEquationValues(550, n1, n2);
    PrintPartHeading(10, 500, "Multiplication", Multiplication);
    PrintEquationStep(Column, 25, n1 + "a", " = " + n2, Multiplication);
    if (N1 == 0) {
        PrintHint(30,
                  n1 + "a is " + n1 +
                      " whatever a is: " + (N2 == 0 ? "every a is a solution." : "No solution."),
                  HintColour);
        PrintEquationStep(Column, 90, "a", N2 == 0 ? " can be any number" : noSolution,
                          Multiplication);
    } else {
        PrintHint(30, "Divide each side by " + n1, HintColour);
        RESUME_NEXT(PrintFractionEndingAt(Column, 60, Multiplication, n1 + "a", n1));
        RESUME_NEXT(
            PrintFractionAt(Column + 5, 60, 10, "", Multiplication, WithEquals, n2, n1, Bold));
        PrintHint(65, "Cancel " + n1 + " L.H.S and divide R.H.S. by " + n1, HintColour);
        PrintEquationStep(Column, 90, "a",
                          " = " + ResultText(ExactDecimal::Quotient(n2Value, n1Value)),
                          Multiplication);
    }
    PrintHint(90, "Answer.", HintColour);

    PrintPartHeading(165, 500, "Division", Division);
    if (N1 == 0) {
        // Before the fraction it speaks of, on its row: the column's right holds the equation.
        RESUME_NEXT(PrintTextWidth(
            20, 190, "a " + Divide + " " + n1 + " is " + UndefinedResult + ": No solution.",
            HintColour, 8, NotBold));
    }
    RESUME_NEXT(PrintFractionEndingAt(Column, 190, Division, "a", n1));
    RESUME_NEXT(PrintTextWidth(Column + 5, 190, " = " + n2, Division, 10, Bold));
    if (N1 == 0) {
        PrintEquationStep(Column, 250, "a", noSolution, Division);
    } else {
        PrintHint(195, "Multiply each side by " + n1, HintColour);
        std::int16_t timesWidth = 0;
        RESUME_NEXT(timesWidth = PrintRightWidth(Column, 225, QString(Times) + " " + n1, Division,
                                                 10, Bold));
        RESUME_NEXT(PrintFractionEndingAt(Column - timesWidth - 5, 225, Division, "a", n1));
        RESUME_NEXT(PrintTextWidth(Column + 5, 225, " = " + n2 + " " + Times + " " + n1, Division,
                                   10, Bold));
        PrintHint(230, "Cancel " + n1 + " L.H.S and multiply R.H.S. by " + n1, HintColour);
        PrintEquationStep(Column, 250, "a", " = " + ResultText(n2Value * n1Value), Division);
    }
    PrintHint(250, "Answer.", HintColour);
    RESUME_NEXT(PrintTextWidth(
        20, 295,
        "Number rounding has been applied in all topics when comparing in the Algebra Editor.", 0,
        8, NotBold));

    beginWorking();
}

// K1a + K2a − a and K3a + K4b + K5 − K6a + b − K7 with seven random coefficients 1 to 8, drawn in
// that order at every drawing, simplified by grouping like terms.
void Algebra0::DrawLikeTerms() {
    setWorkingHeight(WorkingHeight);
    Randomize();
    std::array<std::int32_t, 7> k{};
    for (std::int32_t& coefficient : k) {
        coefficient = RandomWhole(CoefficientRange);
    }
    const std::int32_t k1 = k[0], k2 = k[1], k3 = k[2], k4 = k[3], k5 = k[4], k6 = k[5], k7 = k[6];
    const auto v = [](std::int32_t value) { return FormatWhole(value); };
    constexpr std::int32_t Coefficients = 12;
    constexpr std::int32_t LikeTerms = 6;

    PrintPartHeading(10, 400, "Add and Subtract Coefficients", Coefficients);
    RESUME_NEXT(PrintTextWidth(100, 50, v(k1) + "a + " + v(k2) + "a - a", Coefficients, 10, Bold));
    PrintHint(53, "Group the coefficients.");
    RESUME_NEXT(
        PrintTextWidth(100, 85, "(" + v(k1) + " + " + v(k2) + " - 1)a", Coefficients, 10, Bold));
    PrintHint(88, "Calculate the coefficients inside the brackets.");
    RESUME_NEXT(PrintTextWidth(100, 120, v(k1 + k2 - 1) + "a", Coefficients, 10, Bold));
    PrintHint(123, "Simplified expression.");

    PrintPartHeading(165, 400, "Add and Subtract Like Terms", LikeTerms);
    RESUME_NEXT(PrintTextWidth(
        100, 195, v(k3) + "a + " + v(k4) + "b + " + v(k5) + " - " + v(k6) + "a + b - " + v(k7),
        LikeTerms, 10, Bold));
    PrintHint(198, "Group the terms with the same variables.");
    RESUME_NEXT(PrintTextWidth(100, 220,
                               "(" + v(k3) + "a  - " + v(k6) + "a) + (" + v(k4) + "b + 1b)" +
                                   " + (" + v(k5) + " - " + v(k7) + ")",
                               LikeTerms, 10, Bold));
    PrintHint(223, "Calculate inside the brackets.");
    RESUME_NEXT(PrintTextWidth(100, 245, v(k3 - k6) + "a + " + v(k4 + 1) + "b + " + v(k5 - k7),
                               LikeTerms, 10, Bold));
    PrintHint(248, "Simplified expression.");
    RESUME_NEXT(PrintTextWidth(20, 295,
                               QString("Note a = 1 ") + Times +
                                   " a. : 0a = 0 : negative valuea are enclosed in brackets.",
                               0, 8, NotBold));

    beginWorking();
}

// N1 × a + N2 × (N3 × a + N4) = N5 + N6 × a solved for a in eight steps: left sides end at x 300,
// right sides start at 305. The answer R / S is written as a plain number, under 0.1 with three
// significant figures as every result is (PlainResultText). With S = 0 no side is divided by 0:
// 0 × a is 0 whatever a is, so every a is a solution (R = 0) or none.
void Algebra0::DrawComplexEquation() {
    setWorkingHeight(WorkingHeight);
    constexpr int Column = 300;
    constexpr std::int32_t Colour = 6;
    const ExactDecimal n2Value = ExactDecimal::Of(N2);
    const ExactDecimal bracketProduct = n2Value * ExactDecimal::Of(N3);
    const ExactDecimal q = n2Value * ExactDecimal::Of(N4);
    const ExactDecimal p = bracketProduct + ExactDecimal::Of(N1);
    const ExactDecimal r = ExactDecimal::Of(N5) - q;
    const ExactDecimal s = p - ExactDecimal::Of(N6);
    const QString x = QString(" ") + Times + " ";
    const QString n1 = Typed(N1);
    const QString n6 = Typed(N6);
    const QString P = ResultText(p);
    const QString Q = ResultText(q);
    const QString R = ResultText(r);
    const QString S = ResultText(s);
    const QString rightSide = Typed(N5) + " + " + n6 + x + "a";

    // The value list at the left.
    constexpr int ValuesX = 20;
    constexpr int ValuesGap = 10;
    int listEnd = ValuesX;
    const float values[] = {N1, N2, N3, N4, N5, N6};
    for (int index = 0; index < 6; ++index) {
        RESUME_NEXT(listEnd = std::max<int>(
                        listEnd, ValuesX + PrintTextWidth(ValuesX, 30 + 20 * index,
                                                          QString("N%1 = ").arg(index + 1) +
                                                              Typed(values[index]),
                                                          12, 10, Bold)));
    }
    // The steps beside the list start after it; the first above it and the last below it.
    const int besideList = listEnd + ValuesGap;
    constexpr int ClearOfList = 10;
    // Long values make a step smaller so that it stays between the list and the picture's edge.
    const auto step = [&](int y, int leftLimit, const QString& left, const QString& right,
                          const QString& hint = {}, int hintDrop = 3) {
        PrintFittedStep(Column, y, leftLimit, left, right, Colour, y + hintDrop, hint);
    };
    step(15, ClearOfList,
         n1 + x + "a + " + Typed(N2) + x + "(" + Typed(N3) + x + "a + " + Typed(N4) + ") = ",
         rightSide);
    step(40, besideList, n1 + x + "a + " + ResultText(bracketProduct) + x + "a + " + Q + " = ",
         rightSide, "Multiply out the brackets.");
    step(65, besideList, P + x + "a + " + Q + " = ", rightSide, "Add L.H.S coefficients for a.");
    step(90, besideList, P + x + "a + " + Q + " - " + Q + " = ", rightSide + " - " + Q,
         "Subtract " + Q + " from each side.", 2);
    step(115, besideList, P + x + "a = ", R + " + " + n6 + x + "a",
         "Cancel " + Q + " from each side.");
    step(140, besideList,
         P + x + "a - " + n6 + x + "a = ", R + " + " + n6 + x + "a - " + n6 + x + "a",
         "Subtract " + n6 + x + "a from each side.");
    step(165, ClearOfList, S + x + "a = ", R, "Cancel " + n6 + x + "a from each side.");
    if (s.isZero()) {
        PrintEquationStep(Column, 235, "a",
                          r.isZero() ? " can be any number" : " has no value: No solution", Colour);
        PrintHint(238, S + x + "a is " + S + " whatever a is.");
    } else {
        RESUME_NEXT(PrintFractionEndingAt(Column - 20, 200, Colour, S + x + "a", S));
        RESUME_NEXT(PrintFractionAt(Column - 10, 200, 10, "", Colour, WithEquals, R, S, Bold));
        PrintHint(203, "Divide each side by " + S + " and cancel L.H.S.");
        PrintEquationStep(Column, 235, " a = ", ComplexAnswer(r, s), Colour);
        PrintHint(238, "Best answer that will satisfy [a].");
    }
    const QString notes[] = {
        "Note " + n1 + "a is the same as " + n1 + x + "a.",
        "Using the Algebra Editor insert the complete equation and test",
        "for TRUE or FALSE as only one value for [a] will satisfy both sides.",
        "Number rounding may still not completely balance the equation.",
    };
    for (int index = 0; index < 4; ++index) {
        RESUME_NEXT(PrintTextWidth(10, 250 + 15 * index, notes[index], 0, 8, NotBold));
    }

    beginWorking();
}

// The beam tilted by tilt degrees about the pivot, each arm's pan with its side's value, and the
// pivot over them.
void Algebra0::DrawBalance(float tilt, const QString& leftText, const QString& rightText) {
    RESUME_NEXT(DrawPolarLine(16, PivotX, PivotY, ArmLength, tilt, 3, False));
    SkipFailure([&] {
        const QPoint end = RoundedCurrentPoint();
        DrawBalancePan(ToInt16(end.x()), ToInt16(end.y() + 40), rightText);
    });
    RESUME_NEXT(DrawPolarLine(16, PivotX, PivotY, ArmLength, tilt + 180, 3, False));
    SkipFailure([&] {
        const QPoint end = RoundedCurrentPoint();
        DrawBalancePan(ToInt16(end.x()), ToInt16(end.y() + 40), leftText);
    });
    RESUME_NEXT(DrawCircle(-2, PivotX, PivotY, 5, 12));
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
    PrintPanLabel(x, top, text);
}

} // namespace quorinth
