#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/FillChart.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/graphs_curves/Graphing.h"

#include <cmath>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;

// The working of every page but 4 to 6 is drawn this many pixels high at the base size; that of
// the quadratic pages and of the simultaneous equations needs more room.
constexpr int WorkingHeight = 148;
constexpr int TableWorkingHeight = 334;
constexpr int IntersectionWorkingHeight = 234;

// A blank, the multiplication sign and " x".
const QString TimesX = " " + Times + " x";

// A single-precision value written with two decimals, or the word for one that does not exist or
// does not fit. Adding 0 makes a negative zero read 0.00.
QString TwoDecimals(const WorkedValue& value) {
    return value.text([](float held) { return TwoDecimalText(held + 0.0f); });
}

// The largest whole number not above the term, by FormatValue, or the word for one beyond single
// precision.
QString FlooredValue(double term) {
    return Worked(std::floor(term)).text([](float held) { return FormatValue(held, False); });
}

// The value grid: the vertical value v lies at y = ValueOriginY - ValueScale × v, 120 at the top
// grid line and -120 on the base line; its horizontal lines run from x 50.
constexpr float ValueOriginY = 164;
constexpr float ValueScale = 1.2f;
constexpr float ValueGridLeft = 50;
// Page 1's horizontal value u lies at x = VerticalLineOriginX + HorizontalScale × u.
constexpr float VerticalLineOriginX = 291;
constexpr float HorizontalScale = 0.6f;

} // namespace

void Graphing::DrawVerticalText(std::int16_t x, std::int16_t& y, const QString& text,
                                std::int32_t colour, bool bold) {
    for (const QChar character : text) {
        PrintTextWidth(x, y, QString(character), colour, 8, bold);
        y = ToInt16(y + 10);
    }
}

void Graphing::DrawValueGrid(const QString& text) {
    GridX = 50;
    GridY = 140;
    std::int16_t titleY = 110;
    DrawVerticalText(10, titleY, "Values of y", 4, Bold);
    for (int k = 1, line = 0; k <= 481; k += 12, ++line) {
        const bool wholeStep = line > 0 && line % 5 == 0;
        DrawLine(0, GridX + k, GridY - 120, 0, 0, 288, wholeStep ? 8 : 7, "");
    }
    for (int k = 10; k <= 298; k += 12) {
        DrawLine(0, GridX, GridY - 130 + k, 0, 481, 0, 7, "");
    }
    for (int k = 0; k <= 240; k += 20) {
        PrintRightWidth(45, ToInt16(ValueScale * k + 10), QString::number(120 - k), 4, 8, NotBold);
    }
    DrawLine(0, GridX, GridY - 129, 0, 0, 298, 4, "");
    DrawLine(0, GridX, 308, 0, 510, 0, 1, "");
    DrawArrowRight(560, 308, 1, 6);
    DrawArrowUp(GridX, 5, 4, 8);
    PrintRightWidth(GridX - 5, 3, text, 4, 8, NotBold);
}

void Graphing::DrawXYGrid() {
    GridX = 150;
    GridY = 140;
    for (int k = 1; k <= 289; k += 12) {
        DrawLine(0, GridX + k, GridY - 122, 0, 0, 288, 7, "");
    }
    for (int k = 10; k <= 298; k += 12) {
        DrawLine(0, GridX, GridY - 130 + k, 0, 288, 0, 7, "");
    }
    DrawLine(0, GridX + 145, GridY - 125, 0, 0, 298, 8, "");
    DrawLine(0, GridX - 2, 164, 0, 295, 0, 8, "");
    PrintTextWidth(292, 3, "+y", 4, 8, NotBold);
    PrintTextWidth(292, 310, "-y", 4, 8, NotBold);
    PrintTextWidth(128, 156, "-x", 1, 8, NotBold);
    PrintTextWidth(447, 156, "+x", 1, 8, NotBold);
}

void Graphing::DrawValueScale(int first) {
    for (int i = 0; i <= 80; i += 10) {
        RESUME_NEXT(
            PrintTextWidth(6 * i + 50, 310, QString::number(10 * i + first), 1, 8, NotBold));
    }
}

void Graphing::DrawLineWorking(const QString& variable, const QString& n) {
    beginWorking();
    RESUME_NEXT(PrintTextWidth(10, 15, "n = " + n, 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 40, variable + " = " + n, 9, 8, NotBold));
}

void Graphing::DrawHorizontalGraph() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    RESUME_NEXT(DrawValueGrid(""));
    DrawValueScale(0);
    RESUME_NEXT(PrintRightWidth(320, 330, "Values of x", 1, 8, Bold));
    RESUME_NEXT(PrintTextWidth(
        130, 385, "All values of x will be shifted up or down by the amount n.", 4, 8, NotBold));
    RESUME_NEXT(DrawLine(0, ValueGridLeft, ValueOriginY - ValueScale * ValueN, 0, 480, 0, 12, ""));
    const QString n = FormatDecimal(ValueN, True);
    RESUME_NEXT(PrintTextWidth(10, 340, "y = " + n, 4, 10, Bold));
    DrawLineWorking("y", n);
}

void Graphing::DrawVerticalGraph() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    RESUME_NEXT(DrawValueGrid(""));
    DrawValueScale(-400);
    RESUME_NEXT(PrintRightWidth(320, 330, "Values of n", 1, 8, Bold));
    RESUME_NEXT(
        DrawLine(0, VerticalLineOriginX + HorizontalScale * ValueN, 308, 0, 0, -290, 12, ""));
    RESUME_NEXT(PrintTextWidth(
        130, 385, "All values of y will be shifted right or left by the amount n.", 1, 8, NotBold));
    const QString n = FormatDecimal(ValueN, True);
    RESUME_NEXT(PrintTextWidth(10, 340, "x = " + n, 1, 10, Bold));
    DrawLineWorking("x", n);
}

void Graphing::FillLinesChart(const QString& title, const std::vector<ChartLine>& lines) {
    ChartTable table;
    for (int x = -XRange; x <= XRange; ++x) {
        ChartRow row{QVariant(), ListingText(float(x))};
        for (const ChartLine& line : lines) {
            const std::optional<float> y = Worked(line.y(x)).value;
            row.push_back(y ? QVariant(*y) : QVariant());
        }
        table.push_back(std::move(row));
    }
    std::vector<std::int16_t> colours(lines.size() + 2, 0);
    for (std::size_t series = 0; series < lines.size(); ++series) {
        colours[series + 1] = lines[series].colour;
    }
    // The label step is the one for 2R rows, as the chart has always been labelled.
    FillChart(table, colours, ToInt16(2 * XRange), ToInt16(lines.size() + 1), title, "");
}

void Graphing::DrawPositiveXTable(const std::vector<TableRow>& rows, int notesY) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
        RESUME_NEXT(PrintTextWidth(10, 20 + 40 * int(row), rows[row].heading, rows[row].colour, 8,
                                   NotBold));
    }
    const float step = XRange > 20 ? XRange / 10.0f : 1.0f;
    float x = 0;
    for (int column = 0; column < 13; ++column) {
        x += step;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            RESUME_NEXT(PrintTextWidth(30 + 40 * column, 12 * column + 35 + 40 * int(row),
                                       FlooredValue(rows[row].term(x)), rows[row].colour, 8,
                                       NotBold));
        }
    }
    RESUME_NEXT(PrintTextWidth(10, notesY, "Note results have been rounded to avoid overwriting.",
                               0, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, notesY + 20, "Only +x values are calculated.", 0, 8, NotBold));
}

void Graphing::ChartDiagonals() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    const double n = ValueN;
    RESUME_NEXT(
        FillLinesChart("Equation 3.    y = x  and  y = Nx",
                       {{12, [](double x) { return x; }}, {9, [n](double x) { return n * x; }}}));
    beginWorking();
    const QString nText = FormatDecimal(ValueN, True);
    RESUME_NEXT(PrintTextWidth(10, 25, "y = x", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 50, "N = " + nText, 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 75, "y = " + nText + TimesX, 9, 8, NotBold));
}

void Graphing::ChartStraightLine() {
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    const double m = ValueM;
    const double c = ValueC;
    RESUME_NEXT(FillLinesChart(m < 0 ? "Equation 4.   y = -mx + c" : "Equation 4.   y = mx + c",
                               {{6, [m, c](double x) { return m * x + c; }}}));
    beginWorking();
    const QString cText = FormatDecimal(ValueC, True);
    RESUME_NEXT(PrintTextWidth(10, 25, "m = " + FormatDecimal(ValueM, True), 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 50, "c = " + cText, 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(
        10, 75, "y = (" + FormatValue(ValueM, False) + TimesX + ") + " + cText, 9, 8, NotBold));
}

void Graphing::ChartQuadratic() {
    RESUME_NEXT(setWorkingHeight(TableWorkingHeight));
    const double a = ValueN;
    const auto ax2 = [a](double x) { return a * x * x; };
    RESUME_NEXT(FillLinesChart(
        QString(a < 0 ? "Equation 5.    y = -ax" : "Equation 5.    y = ax") + Squared, {{4, ax2}}));
    beginWorking();
    DrawPositiveXTable({{"x values", 12, [](double x) { return x; }},
                        {"x" + Squared + " values", 9, [](double x) { return x * x; }},
                        {"ax" + Squared, 4, ax2}},
                       250);
}

void Graphing::ChartQuadraticFull() {
    RESUME_NEXT(setWorkingHeight(TableWorkingHeight));
    const double a = ValueN;
    const double b = ValueB;
    const double c = ValueC;
    const auto quadratic = [a, b, c](double x) { return a * x * x + b * x + c; };
    RESUME_NEXT(FillLinesChart(QString(a < 0 ? "Equation 6.    y = -ax" : "Equation 6.    y = ax") +
                                   Squared + " + bx + c",
                               {{9, quadratic}}));
    beginWorking();
    DrawPositiveXTable({{"x values", 12, [](double x) { return x; }},
                        {"ax" + Squared, 4, [a](double x) { return a * x * x; }},
                        {"bx", 1, [b](double x) { return b * x; }},
                        {"ax" + Squared + " + bx + c", 9, quadratic}},
                       275);
}

// The lines y = -x and y = mx + c meet where -x = mx + c: x = -c / (m + 1) and y = -x. Parallel
// lines (m = -1) never meet.
void Graphing::ChartSimultaneous() {
    RESUME_NEXT(setWorkingHeight(IntersectionWorkingHeight));
    const double m = ValueM;
    const double c = ValueC;
    RESUME_NEXT(FillLinesChart(
        m < 0 ? "Equation 7.    y = -x   :   y = -mx + c"
              : "Equation 7.    y = -x   :   y = mx + c",
        {{12, [m, c](double x) { return m * x + c; }}, {9, [](double x) { return -x; }}}));
    beginWorking();
    RESUME_NEXT(PrintTextWidth(
        10, 25, "The x and y position, where lines intersect, will satisfy both equations.", 9, 8,
        NotBold));
    RESUME_NEXT(PrintTextWidth(10, 50, "y = -x", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 75, "y = mx + c", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 100, "Point of Intersect (x , y)", 9, 8, NotBold));
    RESUME_NEXT(PrintFractionAt(10, 125, 8, "x = ", 9, false, "-c", "m + 1", NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 125, " = ", 9, 8, NotBold));
    RESUME_NEXT(PrintFractionAt(RightOfLast(5), 125, 9, "", 9, false,
                                "-" + FormatDecimal(ValueC, True),
                                FormatDecimal(ValueM, True) + " + 1", NotBold));
    const float divisor = ValueM + 1.0f;
    const WorkedValue x = WorkedQuotient(-c, divisor);
    const WorkedValue y = x.value ? Worked(-*x.value) : x;
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 125, " = " + TwoDecimals(x), 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 150, "y = -x", 9, 8, NotBold));
    if (divisor == 0) {
        RESUME_NEXT(
            PrintTextWidth(10, 175, "The lines are parallel and do not intersect.", 9, 8, NotBold));
        return;
    }
    RESUME_NEXT(PrintTextWidth(10, 175, "= (" + TwoDecimals(x) + "," + TwoDecimals(y) + ")", 9, 8,
                               NotBold));
}

} // namespace quorinth
