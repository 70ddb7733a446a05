// The Number Systems pages beyond the written methods: signed decimal multiplication and division
// in their four sign combinations, each with a worked check; place values, decimal parts and
// counting in steps; directed numbers on bars and a number
// line; the terms of an arithmetic sequence and their sum.

#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/number_systems/NumberSystems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <tuple>

namespace quorinth {

namespace {

// DrawLine's second point: a displacement from the first.
constexpr std::int16_t Relative = 0;
constexpr std::int16_t Absolute = -1;
const QString Divided = QStringLiteral(" \u00F7");

// A worked line that long values would push past the picture's right edge: drawn smaller where
// it would run past it, else word by word on small lines below.
void PrintFittedLine(int x, int y, const QString& text, std::int32_t colour, int size, bool bold) {
    RESUME_NEXT(PrintFittedPieces(x, y, text.split(u' '), colour, size, bold,
                                  PictureTextLimit() - int(DrawOffsetX),
                                  {.size = SmallestFittedSize, .step = 8}));
}

// The number of characters after the point of a number text (0 when it has none).
std::int16_t DecimalPlaces(const QString& text) {
    const qsizetype point = text.indexOf('.');
    return point < 0 ? 0 : ToInt16(double(text.size() - point - 1));
}

// A signed number text without its point, read as a number and written again as a signed number
// text: " 63.2" gives " 632", " .05" gives " 5".
QString WithoutPoint(const QString& text) {
    return ListingText(LeadingNumber(QString(text).remove('.')));
}

// One sign combination of the two values: the first and second value, and whether the result of
// a and b is negated.
struct SignLine {
    int y;
    int colour;
    float first;
    float second;
    bool negated;
};

// The four sign combinations of a and b: like signs keep the result, unlike signs negate it.
std::array<SignLine, 4> SignLines(float a, float b, std::array<int, 4> colours) {
    return {{{20, colours[0], a, b, false},
             {60, colours[1], -a, -b, false},
             {100, colours[2], a, -b, true},
             {140, colours[3], -a, b, true}}};
}

// The number of decimals of the decimal a single stands for: 51.723 has 3, 63 none.
int DecimalsOf(float value) {
    const QString text = DecimalText(value, 0, 12);
    const qsizetype point = text.indexOf('.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

// A worked result as its decimal to the given places, half away from zero, trailing zeros
// dropped, a negative one in brackets: "3268.8936", "(-4.995)", "0".
QString DecimalResult(double value, int places) {
    const QString digits = DecimalText(std::abs(value), 0, places);
    return value < 0 && digits != "0" ? "(-" + digits + ")" : digits;
}

// An exact result a line computes with further, written as a typed value is where that spells it
// ("10.10", "(-4.995)"), else with all the places it has.
QString ExactResult(double value, int places) {
    const QString exact = DecimalResult(value, places);
    const QString typed = FormatTyped(ToSingle(value));
    return ShownNumber(typed) == ShownNumber(exact) ? typed : exact;
}

// A quotient to seven significant figures, as an unrounded single is written: at most eight
// decimals, trailing zeros dropped (63.2 / 51.723 gives 1.221894, 0.45 / 1.5 gives 0.3). One
// beyond a single fails the statement (NumberOverflow), which leaves its line out.
QString QuotientText(double value) {
    ToSingle(value);
    const int wholeDigits = value == 0 ? 1 : int(std::floor(std::log10(std::abs(value)))) + 1;
    return DecimalResult(value, std::clamp(7 - wholeDigits, 0, 8));
}

// "=" where the product of the shown factors, rounded to the last place of the value stated, is
// that value; "≈" where a rounded factor makes it only near it.
QString EqualsOrNear(double product, float stated) {
    // From 10^15 a text keeps fifteen figures and cannot tell a half: 999999999999987 + 13.50 is
    // 1000000000000000.5, only near 10^15. There the stated value, a whole number, is compared
    // with the product rounded to a whole number, a half away from zero.
    constexpr double FifteenFiguresFrom = 1e15;
    if (std::fabs(product) >= FifteenFiguresFrom) {
        const bool holds = std::round(product) == DecimalValue(stated);
        return holds ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ");
    }
    const int places = DecimalsOf(stated);
    const bool holds = DecimalText(product, 0, places) == DecimalText(stated, 0, places);
    return holds ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ");
}

// The rule lines at x 20 under their underlined heading.
void PrintRules(const QString& heading, const std::array<QString, 5>& rules, int colour) {
    RESUME_NEXT(PrintTextWidth(20, 220, heading, colour, 8, Bold, Underlined));
    for (int line = 0; line < int(rules.size()); ++line) {
        RESUME_NEXT(PrintTextWidth(20, 235 + 15 * line, rules[line], colour, 8, Bold));
    }
}

} // namespace

void NumberSystems::FurtherMultiplicationsub() {
    const float a = valueA_;
    const float b = valueB_;
    const QString signedA = ListingText(a);
    const QString signedB = ListingText(b);
    // The product of the decimals typed, exact: its places are those of a and b together.
    const double exactProduct = DecimalValue(a) * DecimalValue(b);
    const QString productText = DecimalResult(exactProduct, DecimalsOf(a) + DecimalsOf(b));
    const QString negatedText = DecimalResult(-exactProduct, DecimalsOf(a) + DecimalsOf(b));

    // The check: multiply the digits as whole numbers, then put the decimal places back. The
    // whole-number product is written exactly, whatever its size.
    if (signedA.contains('.') && signedB.contains('.')) {
        const QString digitsA = WithoutPoint(signedA);
        const QString digitsB = WithoutPoint(signedB);
        RESUME_NEXT(PrintTextWidth(430, 220, "Check.", 0, 8, NotBold, Underlined));
        const auto placesLine = [](const QString& name, const QString& digits,
                                   const QString& signedText) {
            return name + " = " + digits + "    (" +
                   ListingText(double(DecimalPlaces(signedText))) + ", decimal places) ";
        };
        RESUME_NEXT(PrintTextWidth(430, 235, placesLine("a", digitsA, signedA), 0, 8, NotBold));
        RESUME_NEXT(PrintTextWidth(430, 250, placesLine("b", digitsB, signedB), 0, 8, NotBold));
        const auto whole = [](const QString& digits) {
            return std::int64_t(LeadingNumber(digits));
        };
        RESUME_NEXT(PrintTextWidth(430, 265,
                                   "Multiply " + digitsA.trimmed() + SpacedTimes +
                                       digitsB.trimmed() + " = " +
                                       QString::number(whole(digitsA) * whole(digitsB)),
                                   0, 8, NotBold));
        RESUME_NEXT(
            PrintTextWidth(430, 280, "Insert decimal point = " + productText, 0, 8, NotBold));
    }

    RESUME_NEXT(PrintTextWidth(20, 50, "Value a. = " + FormatUnrounded(a), 12, 10, Bold));
    RESUME_NEXT(PrintTextWidth(20, 75, "Value b. = " + FormatUnrounded(b), 1, 10, Bold));
    for (const SignLine& line : SignLines(a, b, {9, 2, 5, 3})) {
        RESUME_NEXT(PrintTextWidth(200, line.y,
                                   FormatUnrounded(line.first) + SpacedTimes +
                                       FormatUnrounded(line.second) + " = " +
                                       (line.negated ? negatedText : productText),
                                   line.colour, 10, Bold));
    }

    PrintRules("Rules for Multiplication.",
               {QStringLiteral("+a \u00D7 +b  =  +c"), QStringLiteral(" (-a) \u00D7  (-b)  =  +c"),
                QStringLiteral("+a \u00D7  (-b)  =  (-c)"),
                QStringLiteral(" (-a) \u00D7 +b  =  (-c)"),
                "Like signs answer (+). Unlike signs answer (-)."},
               4);
    RESUME_NEXT(PrintTextWidth(25, 170, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(25, 190, QStringLiteral("75.375 \u00D7 8.75189"), 8, 8, NotBold));
}

void NumberSystems::FurtherDivisionsub() {
    const float a = valueA_;
    const float b = valueB_;
    const double dividend = DecimalValue(a);
    const double divisor = DecimalValue(b);
    const QString signedB = ListingText(b);

    // The simplified method: both numbers scaled by the power of ten that makes the divisor whole,
    // each written with the places it keeps.
    if (signedB.contains('.')) {
        SkipFailure([&] {
            const std::int16_t places = DecimalPlaces(signedB);
            const double scale = std::pow(10.0, places);
            const auto scaled = [&](double value, float typed) {
                const QString text =
                    DecimalResult(value * scale, std::max(0, DecimalsOf(typed) - places));
                return ListingText(ShownNumber(text));
            };
            PrintTextWidth(420, 220, "Simplified method.", 0, 8, NotBold, Underlined);
            PrintFractionAt(420, 245, 8, "Ans c", 0, true, scaled(dividend, a), scaled(divisor, b),
                            NotBold);
            PrintTextWidth(RightOfLast(10), 245,
                           " = " + QuotientText(CheckedDivide(dividend, divisor)), 0, 8, NotBold);
            std::int16_t weight = False;
            PrintSubSup(420, 265, "Numerator and denominator multiplied", 0, 8, weight);
            weight = False;
            PrintSubSup(420, 280,
                        "by 10sup(" + ShortText(double(places)) + ") or " + ListingText(scale), 0,
                        8, weight);
            weight = False;
            PrintSubSup(420, 295, "to make denominator a whole number.", 0, 8, weight);
        });
    }

    RESUME_NEXT(PrintTextWidth(20, 40, "Value a = " + FormatUnrounded(a), 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 80, "Value b = " + FormatUnrounded(b), 12, 8, Bold));
    if (b == 0) {
        RESUME_NEXT(
            PrintTextWidth(140, 150, "Dividing by zero has resulted in an error.", 0, 10, Bold));
        return;
    }

    // The quotient of the decimals typed, to seven figures.
    const double quotient = dividend / divisor;
    for (const SignLine& line : SignLines(a, b, {1, 2, 3, 4})) {
        const QString first = FormatUnrounded(line.first);
        const QString second = FormatUnrounded(line.second);
        SkipFailure([&] {
            const QString result = QuotientText(line.negated ? -quotient : quotient);
            PrintTextWidth(140, line.y, first + Divided, line.colour, 8, Bold);
            PrintTextWidth(RightOfLast(5), line.y, second + " = " + result, line.colour, 8, Bold);
            PrintFractionAt(RightOfLast(10), line.y, 8, "....or....", line.colour, false, first,
                            second, Bold);
            PrintTextWidth(RightOfLast(10), line.y, "= " + result, line.colour, 8, Bold);
        });
    }

    RESUME_NEXT(PrintTextWidth(20, 120, "Answer c = " + QuotientText(quotient), 2, 8, Bold));
    // The quotient shown, multiplied back: equal to a where it is exact or near enough to reach
    // a's last place, else near it.
    SkipFailure([&] {
        const QString quotientText = QuotientText(quotient);
        const double checked = ShownNumber(quotientText) * divisor;
        PrintTextWidth(450, 120,
                       "Check   " + quotientText + SpacedTimes + FormatUnrounded(b) +
                           EqualsOrNear(checked, a) + FormatUnrounded(a),
                       5, 8, NotBold);
    });
    // What is left over: a less the whole times b goes into it.
    const double times = std::floor(std::abs(quotient));
    RESUME_NEXT(PrintTextWidth(
        55, 170,
        "Put another way, " + FormatUnrounded(b) + " can be divided into " + FormatUnrounded(a) +
            "   '" + ListingText(times) + "'   times leaving a remainder of   '" +
            FormatValueDouble(std::abs(dividend) - times * std::abs(divisor)) + "'.",
        0, 8, NotBold));

    PrintRules("Rules for Division.",
               {QStringLiteral("+a \u00F7 +b  =  +c"), QStringLiteral("(-a) \u00F7 (-b)  =  +c"),
                QStringLiteral("+a \u00F7 (-b)  =  (-c)"),
                QStringLiteral("(-a) \u00F7 +b  =  (-c)"),
                "Like signs answer (+). Unlike signs answer (-)."},
               8);
}

namespace {

// A sum or difference of typed decimals, which is exact: written with every figure it has
// ("50000.0002", "(-2.996)"; "10.10" where the typed values' form spells it), or, where it has
// more figures than a double holds right, as FormatValueDouble writes it rounded.
QString ExactSumText(const ExactDecimal& exact) {
    const auto holds = [&exact](double written) {
        return (ExactDecimal::OfDecimal(written) - exact).isZero();
    };
    const QString figures = FiguresFor(exact.value(), FormatValueDouble, holds);
    return holds(ShownNumber(figures)) ? figures : FormatValueDouble(exact.value());
}

// "+" before a value greater than 0, nothing before 0 or a negative value (written in brackets).
QString SignPrefix(double value) {
    return value > 0 ? QStringLiteral("+") : QString();
}

// An underlined heading at (x, y) and the lines under it, step units apart, size 8.
void PrintLines(int x, int y, int step, int colour, bool bold,
                std::initializer_list<QString> lines) {
    int lineY = y;
    for (const QString& line : lines) {
        RESUME_NEXT(PrintTextWidth(x, lineY, line, colour, 8, bold,
                                   lineY == y ? Underlined : NoDecoration));
        lineY += step;
    }
}

// The axis of horizontal bars: a dotted mark of zero 40 high ending at the axis (box "" a line,
// "B" a box of no width) at x 195, the axis from x 50 to 350 at y, and "-n", "0" and "+n" at the
// x positions given, 5 below it.
void DrawSignAxis(int y, int colour, bool bold, const char* markBox,
                  const std::array<int, 3>& labelXs) {
    RESUME_NEXT(DrawLine(2, 195, float(y - 40), Relative, 0, 40, colour, markBox));
    RESUME_NEXT(DrawLine(0, 50, float(y), Relative, 300, 0, colour, ""));
    const std::array<QString, 3> labels = {"-n", "0", "+n"};
    for (int label = 0; label < 3; ++label) {
        RESUME_NEXT(PrintTextWidth(labelXs[label], y + 5, labels[label], colour, 8, bold));
    }
}

// The scale that fits bars of the values into length units: length over the sum of their
// magnitudes. With every value 0 there is none, and the bars keep no length (0).
float BarScale(float length, std::initializer_list<float> values) {
    double magnitudes = 0;
    for (const float value : values) {
        magnitudes += std::abs(double(value));
    }
    return magnitudes > 0 && std::isfinite(magnitudes) ? ToSingle(length / magnitudes) : 0;
}

// A bar's signed length at the scale, in single precision.
float BarLength(float scale, float value) {
    return ToSingle(double(scale) * value);
}

// The number line's x of a value from -100 to 100, where its marker text starts.
float NumberLineX(float value) {
    const float position = 230 + 2.5f * value; // single precision, as the value is held
    return float(RoundHalfEven(position));
}

} // namespace

void NumberSystems::PlaceValuesub() {
    // What the next click of Trigger(0) shows, by the display drawn now.
    const std::array<QString, 4> nextDisplay = {"Decimal Parts", "Positive Integer", "Neg. Integer",
                                                "Units, Tens etc"};
    if (countMode_ == 0) {
        DrawPlaceValues();
    } else if (countMode_ == 1) {
        DrawDecimalParts();
    } else {
        DrawCount(countMode_ == 3);
    }
    pageRow(PlaceValuePage).actions = QStringList{nextDisplay.at(countMode_)};
    captionActions();
    const std::array<std::pair<QString, int>, 4> summary = {
        {{"Units,    Tens,    Hundreds, .....Millions", 1},
         {"Decimal Numbers 0,  1.1,  3.25,  5.625,  9.4,.....n", 4},
         {"Positive Integers 1,  2,  3,  4,  ......n", 9},
         {"Negative Integers -1,  -2,  -3,  -4,  ......-n", 12}}};
    for (int line = 0; line < int(summary.size()); ++line) {
        RESUME_NEXT(PrintTextWidth(20, 245 + 15 * line, summary[line].first, summary[line].second,
                                   8, Bold));
    }
}

void NumberSystems::DrawPlaceValues() {
    struct Column {
        std::int16_t multiplier;
        int colour;
        QString heading;
        int headingX, rightEdge;
        QString label;
        int labelX;
    };
    const std::array<Column, 4> columns = {{
        {1, 1, "Units.", 70, 90, "n", 80},
        {10, 2, "Tens.", 160, 185, QStringLiteral("n \u00D7 10"), 165},
        {100, 3, "Hundreds.", 250, 280, QStringLiteral("n \u00D7 100"), 255},
        {1000, 4, "Thousands.", 350, 390, QStringLiteral("n \u00D7 1000"), 355},
    }};
    RESUME_NEXT(DrawLine(0, 30, 5, Relative, 460, 200, 7, "BFS"));
    RESUME_NEXT(PrintTextWidth(200, 10, "n = 1 to 10", 1, 10, Bold));
    for (const Column& column : columns) {
        RESUME_NEXT(PrintTextWidth(column.headingX, 30, column.heading, column.colour, 8, Bold));
        for (std::int16_t n = 1; n <= 10; ++n) {
            const std::int16_t value = ToInt16(double(n) * column.multiplier);
            RESUME_NEXT(PrintRightWidth(column.rightEdge, 40 + 10 * n, QString::number(value),
                                        column.colour, 8, Bold));
        }
        RESUME_NEXT(PrintTextWidth(column.labelX, 160, column.label, column.colour, 8, Bold));
    }
}

void NumberSystems::DrawDecimalParts() {
    struct Column {
        int divisor;
        int colour;
        QString heading;
        int headingX, columnX;
    };
    const std::array<Column, 3> columns = {{
        {10, 12, "Decimal Parts (tenths)", 10, 50},
        {100, 9, "Decimal Parts (hundredths)", 170, 225},
        {1000, 2, "Decimal Parts (thousandths)", 355, 400},
    }};
    RESUME_NEXT(DrawLine(0, -20, 5, Relative, 590, 200, 11, "BFS"));
    RESUME_NEXT(PrintTextWidth(200, 10, "n = 1 to 10", 4, 10, Bold));
    for (const Column& column : columns) {
        RESUME_NEXT(PrintTextWidth(column.headingX, 30, column.heading, column.colour, 8, Bold));
        for (int n = 1; n <= 10; ++n) {
            RESUME_NEXT(PrintTextWidth(column.columnX, 40 + 10 * n,
                                       ListingText(double(n) / column.divisor).trimmed(),
                                       column.colour, 8, Bold));
        }
        RESUME_NEXT(PrintFractionAt(column.columnX, 160, 8, QString(), column.colour, true, "n",
                                    QString::number(column.divisor), Bold));
    }
}

void NumberSystems::DrawCount(bool negative) {
    const int colour = negative ? 12 : 9;
    Randomize();
    const std::int16_t step = ToInt16(RandomWhole(9));
    const QString stepText = QString::number(step);
    if (negative) {
        RESUME_NEXT(
            PrintTextWidth(140, 50, "Integer Count value = (-" + stepText + ")", 5, 10, Bold));
    } else {
        RESUME_NEXT(PrintTextWidth(140, 50, "Integer count value =  " + stepText, 2, 10, Bold));
    }
    RESUME_NEXT(PrintTextWidth(20, 90, "0", colour, 10, Bold));
    float countTotal = 0;
    int x = 30;
    for (int count = 1; count <= 8; ++count) {
        countTotal += negative ? -step : step;
        const QString text =
            negative ? FormatRounded(countTotal) : ListingText(countTotal).trimmed();
        RESUME_NEXT(x = PrintListItem(x, 90, text, colour, 10, Bold));
    }
}

void NumberSystems::FurtherAdditionsub() {
    const float x = valueX_;
    const float y = valueY_;
    // The sum of the decimals typed, exact: every figure it has.
    const ExactDecimal sum = ExactDecimal::Of(x) + ExactDecimal::Of(y);
    float result = 0;
    RESUME_NEXT(result = ToSingle(sum.value()));
    const QString textX = FormatTyped(x);
    const QString textY = FormatTyped(y);
    RESUME_NEXT(PrintTextWidth(50, 10, "Value x = " + textX, 9, 10, Bold));
    RESUME_NEXT(PrintTextWidth(50, 30, "Value y = " + textY, 12, 10, Bold));
    RESUME_NEXT(PrintTextWidth(50, 50, "Sum = " + textX + " + " + textY, 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(50, 70, "= " + ExactSumText(sum), 2, 10, Bold));

    float scale = 0;
    RESUME_NEXT(scale = BarScale(80, {x, y}));
    RESUME_NEXT(DrawLine(0, 275, 175, Relative, 200, 0, 8, ""));
    const std::array<std::tuple<int, float, int, QString, int>, 3> bars = {
        {{300, BarLength(scale, x), 9, "x", 315},
         {350, BarLength(scale, y), 12, "y", 365},
         {400, BarLength(scale, result), 2, "x + y", 406}}};
    for (const auto& entry : bars) {
        const auto& left = std::get<0>(entry);
        const auto& height = std::get<1>(entry);
        const auto& colour = std::get<2>(entry);
        RESUME_NEXT(
            DrawLine(0, float(left), 175, Absolute, float(left + 40), 175 - height, colour, "BF"));
    }
    for (const auto& entry : bars) {
        const auto& height = std::get<1>(entry);
        const auto& label = std::get<3>(entry);
        const auto& labelX = std::get<4>(entry);
        RESUME_NEXT(PrintTextWidth(labelX, int(RoundHalfEven(165 - double(height) / 2)), label, 15,
                                   8, Bold));
    }

    RESUME_NEXT(DrawLine(0, 275, 75, Relative, 0, 200, 0, ""));
    RESUME_NEXT(DrawArrowUp(275, 75, 0, 7));
    RESUME_NEXT(DrawArrowDown(275, 275, 0, 7));
    RESUME_NEXT(PrintTextWidth(260, 85, "+", 0, 10, NotBold));
    RESUME_NEXT(PrintTextWidth(260, 255, "-", 0, 10, NotBold));

    PrintLines(
        20, 250, 15, 6, Bold,
        {"Rules for Addition.", "x + y = n", "(-x) + (-y) = -n", "(-x) + y same as (-x) - (-y)"});
    RESUME_NEXT(PrintTextWidth(400, 282, "To add more than two values select: ", 0, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(400, 295, "Toolbox, Adding Positive and Negative Values.", 0, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(25, 110, "Examples.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(25, 130, "5.25 + 5.25", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(25, 145, "5.25 + (-5.25)", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(25, 160, "Equation Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(25, 175, "x + y", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(25, 188, "apply your own values to x and y", 8, 7, NotBold));
}

void NumberSystems::FurtherSubtractionsub() {
    const float x = valueX_;
    const float y = valueY_;
    // The difference of the decimals typed, exact: every figure it has.
    const ExactDecimal difference = ExactDecimal::Of(x) - ExactDecimal::Of(y);
    float result = 0;
    RESUME_NEXT(result = ToSingle(difference.value()));
    const QString textX = FormatTyped(x);
    const QString textY = FormatTyped(y);
    const QString textResult = ExactSumText(difference);
    // The check adds y back to the difference as shown: x, unless the difference has more figures
    // than a double holds right and is shown rounded; then only near x.
    const bool checkHolds = (ExactDecimal::OfDecimal(ShownNumber(textResult)) +
                             ExactDecimal::Of(y) - ExactDecimal::Of(x))
                                .isZero();
    const QString checkSign = checkHolds ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ");

    DrawSignAxis(110, 8, NotBold, "", {30, 192, 352});
    RESUME_NEXT(PrintTextWidth(300, 210, "Value x = " + textX, 5, 10, Bold));
    RESUME_NEXT(PrintTextWidth(300, 230, "Value y = " + textY, 12, 10, Bold));
    PrintFittedLine(300, 250, "Sum = " + textX + " - " + textY, 9, 10, Bold);
    RESUME_NEXT(PrintTextWidth(300, 270, "= " + textResult, 9, 10, Bold));
    PrintFittedLine(350, 295, "Check   " + textResult + " + " + textY + checkSign + textX, 1, 8,
                    NotBold);

    float scale = 0;
    RESUME_NEXT(scale = BarScale(220, {x, y, result}));
    const std::array<std::tuple<float, int, QString>, 3> bars = {
        {{BarLength(scale, x), 5, textX},
         {BarLength(scale, y), 12, textY},
         {BarLength(scale, result), 9, textResult}}};
    for (int bar = 0; bar < int(bars.size()); ++bar) {
        const auto& entry = bars[bar];
        const auto& length = std::get<0>(entry);
        const auto& colour = std::get<1>(entry);
        const auto& label = std::get<2>(entry);
        const float top = float(70 + 10 * bar);
        RESUME_NEXT(DrawLine(2, 195 + length, top, Relative, 0, 60, 7, ""));
        RESUME_NEXT(DrawLine(0, 195, top, Relative, length, 10, colour, "BF"));
        RESUME_NEXT(PrintTextWidth(int(RoundHalfEven(195 + double(length))), 128 + 12 * bar, label,
                                   colour, 8, Bold));
    }

    PrintLines(-70, 250, 15, 3, Bold,
               {"Rules for Subtraction.", "x - (-y) = n", "(-x) - y = -n",
                "(-x) - (-y) same as (-x) + y"});
    RESUME_NEXT(PrintTextWidth(-60, 5, "To subtract more values select: Toolbox,", 0, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(-60, 18, "Subtracting Positive and Negative Values.", 0, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(-25, 180, "Examples.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(-25, 200, "18.75 - 18.75", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(-25, 215, "18.75 - (-18.75)", 8, 8, NotBold));
}

void NumberSystems::DirectedNumberssub() {
    const float x = valueA_;
    const float y = valueB_;
    const bool adding = directedAddition_ != 0;
    const QString textX = FormatTyped(x);
    const QString textY = FormatTyped(y);

    DrawSignAxis(150, 0, Bold, "B", {40, 195, 350});
    RESUME_NEXT(PrintTextWidth(400, 40, "x = " + SignPrefix(x) + textX, 4, 8, Bold));
    RESUME_NEXT(PrintTextWidth(400, 60, "y = " + SignPrefix(y) + textY, 12, 8, Bold));

    // The answer of the decimals typed, exact: every figure it has.
    const ExactDecimal exactResult = adding ? ExactDecimal::Of(x) + ExactDecimal::Of(y)
                                            : ExactDecimal::Of(x) - ExactDecimal::Of(y);
    const double result = exactResult.value();
    const QString textResult = ExactSumText(exactResult);
    RESUME_NEXT(
        PrintTextWidth(450, 150, adding ? "Addition" : "Subtraction", 6, 10, Bold, Underlined));
    RESUME_NEXT(PrintTextWidth(0, 200,
                               "Answer = " + SignPrefix(x) + textX + (adding ? " + " : " - ") +
                                   SignPrefix(y) + textY + " = " + SignPrefix(result) + textResult,
                               9, 8, Bold));
    RESUME_NEXT(PrintTextWidth(400, 80, "Answer = " + textResult, 9, 8, Bold));

    // Bars to scale, the longest 120 units; with both values 0 there is no scale and the bars
    // keep no length.
    float scale = 0;
    RESUME_NEXT(scale = BarScale(120, {x, y}));
    const float lengthX = BarLength(scale, x);
    const float lengthY = BarLength(scale, y);
    const float lengthResult =
        ToSingle(adding ? double(lengthX) + lengthY : double(lengthX) - lengthY);
    RESUME_NEXT(DrawLine(0, 195, 110, Relative, lengthX, 10, 4, "BF"));
    RESUME_NEXT(DrawLine(0, 195, 120, Relative, lengthY, 10, 12, "BF"));
    RESUME_NEXT(DrawLine(0, 195, 130, Relative, lengthResult, 10, 9, "BF"));

    const std::array<std::pair<QString, int>, 3> key = {{{"x", 4}, {"y", 12}, {"Answer", 9}}};
    for (int row = 0; row < int(key.size()); ++row) {
        RESUME_NEXT(
            DrawLine(0, 250, float(168 + 15 * row), Relative, 10, 10, key[row].second, "BF"));
        RESUME_NEXT(
            PrintTextWidth(280, 168 + 15 * row, key[row].first, key[row].second, 8, NotBold));
    }

    RESUME_NEXT(DrawLine(0, -20, 287, Relative, 520, 0, 0, ""));
    RESUME_NEXT(PrintTextWidth(-20, 290, "More Negative.", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(420, 290, "More Positive.", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(320, 302, "Number Line.", 8, 8, NotBold, Underlined));
    for (int value = -100; value <= 100; value += 20) {
        RESUME_NEXT(PrintTextWidth(225 + value * 5 / 2, 275, FormatWhole(value), 8, 8, NotBold));
    }

    RESUME_NEXT(
        PrintTextWidth(int(NumberLineX(x)), 220, "x = " + SignPrefix(x) + textX, 1, 8, NotBold));
    RESUME_NEXT(DrawLine(0, NumberLineX(x) - 2, 235, Relative, 0, 40, 1, ""));
    RESUME_NEXT(
        PrintTextWidth(int(NumberLineX(y)), 240, "y = " + SignPrefix(y) + textY, 4, 8, NotBold));
    RESUME_NEXT(DrawLine(0, NumberLineX(y) - 2, 255, Relative, 0, 20, 4, ""));

    RESUME_NEXT(PrintTextWidth(-25, 30, "Number Rules.", 6, 8, Bold, Underlined));
    const std::array<QString, 4> rules = {"x + (+y) = x + y", "x - (+y) = x - y",
                                          "x + (-y) = x - y", "x - (-y) = x + y"};
    for (int line = 0; line < int(rules.size()); ++line) {
        RESUME_NEXT(PrintTextWidth(-25, 45 + 13 * line, rules[line], 6, 8, Bold));
    }
    RESUME_NEXT(PrintTextWidth(225, 10, "Examples.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(225, 30, "25 + 15", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(225, 45, "18 - (-18)", 8, 8, NotBold));
}

void NumberSystems::Sequencesub() {
    const float difference = termDifference_;
    const QString firstText = FormatTyped(firstTerm_);
    const QString differenceText = FormatTyped(difference);
    RESUME_NEXT(PrintTextWidth(500, 20, "First Term = " + firstText, 6, 8, Bold));
    RESUME_NEXT(PrintTextWidth(500, 40, "Common Difference = " + differenceText, 9, 8, Bold));
    RESUME_NEXT(PrintTextWidth(500, 60, "No. of Terms = " + FormatWhole(termCount_), 3, 8, Bold));
    RESUME_NEXT(
        PrintTextWidth(20, 20, "Arithmetic Sequence or Progression.", 1, 10, Bold, Underlined));

    // The terms and their sum are worked from the decimals typed and are exact: neither has more
    // places than the first term and the difference. Each term is written once, with every place it
    // has, and the row and the working lines both take that text: each line adds the difference to
    // the term before as the row shows it and gives the next term as the row shows it.
    const int places = std::max(DecimalsOf(firstTerm_), DecimalsOf(difference));
    const double step = DecimalValue(difference);
    QStringList terms;
    double term = DecimalValue(firstTerm_);
    double sum = 0;
    for (int i = 1; i <= termCount_; ++i) {
        terms << ExactResult(term, places);
        sum += term;
        term += step;
    }
    // The terms one every 80 units from x 90 and "..." after them; more terms than that leaves
    // room for stand closer, so that "..." ends inside the picture, and terms too long for their
    // place are written smaller, so that each ends before the next.
    constexpr int FirstTermX = 90;
    constexpr int TermGap = 8;
    const QString more = QStringLiteral("...");
    int spacing = 80;
    int size = 12;
    SkipFailure([&] {
        spacing =
            std::min(spacing, (PictureTextLimit() - FirstTermX - MeasureText(more, size, NotBold)) /
                                  termCount_);
        size = FittingSize(size, spacing - TermGap,
                           [&](int fitted) { return WidestText(terms, fitted, NotBold); });
    });
    const auto termX = [&](int i) { return FirstTermX + spacing * (i - 1); };
    for (std::int16_t i = 1; i <= termCount_; ++i) {
        RESUME_NEXT(PrintTextWidth(termX(i), 90, terms[i - 1], 12, size, NotBold));
        if (i < termCount_) {
            RESUME_NEXT(PrintTextWidth(termX(i), 11 * i + 120,
                                       terms[i - 1] + " + " + differenceText + " = " + terms[i], 8,
                                       7, NotBold));
        }
    }
    RESUME_NEXT(PrintTextWidth(termX(termCount_ + 1), 90, more, 12, size, NotBold));
    RESUME_NEXT(
        PrintTextWidth(100, 200, "Sum of the terms = " + ExactResult(sum, places), 2, 12, NotBold));

    RESUME_NEXT(PrintTextWidth(20, 235, "Arithmetic Sequences.", 0, 8, Bold, Underlined));
    const std::array<std::pair<QString, int>, 4> examples = {
        {{"A.  3, 6, 9, 12, 15 ...", 12},
         {"B.  9, 5, 1, (-3),(-7) ...", 2},
         {"C.  (-5), (-10), (-15), (-20), (-25) ...", 9},
         {"D.  0.5, 0.7, 0.9, 1.1, 1.3 ...", 5}}};
    const std::array<QString, 4> known = {
        "Square    1, 4, 9, 16, 25, ...", "Cube      1, 8, 27, 64, 125,  ...",
        "Triangle  1, 3, 6, 10, 15 ...", "Prime     2, 3, 5, 7, 11, 13, 17, ..."};
    RESUME_NEXT(PrintTextWidth(420, 235, "Known sequences of numbers.", 6, 8, Bold, Underlined));
    for (int line = 0; line < 4; ++line) {
        RESUME_NEXT(PrintTextWidth(20, 250 + 15 * line, examples[line].first, examples[line].second,
                                   8, Bold));
        RESUME_NEXT(PrintTextWidth(420, 250 + 15 * line, known[line], 6, 8, Bold));
    }
}

} // namespace quorinth
