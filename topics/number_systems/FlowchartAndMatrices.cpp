// The Number Systems pages of applications: the temperature-conversion flowchart beside a
// thermometer in both scales, and matrix addition and multiplication on random whole numbers.

#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/number_systems/NumberSystems.h"

#include <algorithm>
#include <cmath>

namespace quorinth {

namespace {

// Plain fills the weight slot of PrintCentred, where Bold stands elsewhere, so the symbols' texts
// are not bold.
constexpr std::int16_t Plain = 0;
// Relative and Absolute fill DrawLine's fourth argument. As the calls here use them, with Relative
// the second pair is a width and height from the first point, and with Absolute it is the far
// corner or end point.
constexpr std::int16_t Relative = 0;
constexpr std::int16_t Absolute = -1;
constexpr std::int16_t SolidArc = 0;
constexpr std::int16_t WideLine = 15; // solid, 5 pixels wide
// The pale yellow of the flowchart's symbols and panel: RGB(254, 243, 171).
constexpr std::int32_t SymbolFill = 254 + 256 * 243 + 65536 * 171;
// Passed to the arrow calls to set the branch the typed scale follows (InUse) apart from the other
// branch (NotInUse). The arrow into the display is taken on either branch and always gets InUse.
constexpr int InUse = 9;
constexpr int NotInUse = 8;
// Arc ends in radians for the display symbol's curves, which are passed to DrawCircle without
// Radians.
constexpr float HalfPi = Pi / 2;
constexpr float ThreeHalvesPi = 3 * Pi / 2;
// A multiplication sign with a space on each side, put between factors on the multiplication page.
const QString Times = QStringLiteral(" \u00D7 ");

// An arc of a bracket, counter-clockwise from one angle to the other, given in degrees.
void DrawBracket(float x, float y, float radius, std::int32_t colour, float fromDegrees,
                 float toDegrees) {
    // DrawCircle takes radians, so both ends are converted here. A right bracket given as 330 to
    // 30 runs counter-clockwise across 0 degrees, a 60 degree arc.
    DrawCircle(SolidArc, x, y, radius, colour, Radians(fromDegrees), Radians(toDegrees));
}

// A whole number 0 to 8 from the run's random stream.
std::int16_t RandomElement() {
    // Flooring nine times the fraction splits its range into nine equal bands: 0.95 gives 8.55 and
    // so 8, and 0.05 gives 0.45 and so 0.
    return std::int16_t(std::floor(9.0 * double(RandomFraction())));
}

// A new matrix of the given rows and columns, filled row by row after a reseed.
template <std::size_t Rows, std::size_t Columns>
std::array<std::array<std::int16_t, Columns>, Rows> RandomMatrix() {
    // Every call reseeds before drawing its first element, so each matrix on a page starts from
    // its own reseed.
    Randomize();
    // Zero-initialised, then every element is overwritten, row 0 left to right first.
    std::array<std::array<std::int16_t, Columns>, Rows> matrix{};
    for (auto& row : matrix) {
        for (std::int16_t& element : row) {
            element = RandomElement();
        }
    }
    return matrix;
}

QString Shown(std::int16_t value) {
    return FormatWhole(value);
}

} // namespace

// Every symbol first covers the flow lines under it with its fill, then draws its outline and
// texts in the colour.
void NumberSystems::DrawFlowSymbol(std::int16_t x, std::int16_t y, const QString& kind,
                                   const QString& text1, const QString& text2,
                                   std::int32_t colour) {
    // The command strings open with c and a colour number, as the panel's own string does with c8,
    // so each outline is drawn in the symbol's colour.
    const QString pen = "c" + NumText(colour);
    const auto centred = [colour](int atX, int atY, const QString& text, int size) {
        RESUME_NEXT(PrintCentred(std::int16_t(atX), std::int16_t(atY), text, colour,
                                 std::int16_t(size), Plain, NoDecoration));
    };
    // Kinds are matched as exact texts. One that matches none of the four draws nothing, but the
    // pen colour is still reset at the end.
    if (kind == "InputOutput") {
        // The fill comes before the outline, so the outline lies on top of it and the flow lines
        // under the box are hidden.
        RESUME_NEXT(DrawLine(0, x - 10, y, Relative, 20, 30, SymbolFill, "BF"));
        RESUME_NEXT(DrawCommands(x + 5, y, pen + "l40 m-15,30 r80 m15,-30 l40"));
        centred(x, y + 3, text1, 8);
        centred(x, y + 15, text2, 8);
        centred(x + 65, y + 10, "Input", 7);
    } else if (kind == "ComputerProcess") {
        // A 100 by 40 box centred across x, filled first and then outlined in the colour.
        RESUME_NEXT(DrawLine(0, x - 50, y, Relative, 100, 40, SymbolFill, "BF"));
        RESUME_NEXT(DrawLine(0, x - 50, y, Relative, 100, 40, colour, "B"));
        centred(x, y + 7, text1, 8);
        centred(x, y + 21, text2, 8);
        centred(x - 45, y - 10, "Process", 7);
    } else if (kind == "Decision") {
        RESUME_NEXT(DrawLine(0, x - 40, y, Relative, 80, 43, SymbolFill, "BF"));
        // The four relative steps return to (x, y) through corners at (x−38, y+22), (x, y+44) and
        // (x+38, y+22). They form a diamond inside the 80 by 43 fill.
        RESUME_NEXT(DrawCommands(x, y, pen + "m-38,22 m38,22 m38,-22 m-38,-22"));
        centred(x, y + 9, text1, 8);
        centred(x, y + 20, text2, 8);
        centred(x, y + 45, "Decision", 7);
    } else if (kind == "visual display") {
        RESUME_NEXT(DrawLine(0, x - 40, y - 17, Relative, 80, 43, SymbolFill, "BF"));
        // Each arc's radius grows by half the enlargement level, so the display's curves widen
        // along with it.
        const float grown = 0.5f * EnlargeLevel;
        float flat = 0.8f;
        RESUME_NEXT(
            DrawCircle(SolidArc, x + 10, y + 12, 50 + grown, colour, HalfPi, 2.7925267f, flat));
        flat = 0.8f;
        RESUME_NEXT(DrawCircle(SolidArc, x + 10, y - 12, 50 + grown, colour, 3.5430183f,
                               ThreeHalvesPi, flat));
        float tall = 2.5f;
        RESUME_NEXT(
            DrawCircle(SolidArc, x + 20, y, 25 + grown, colour, ThreeHalvesPi, HalfPi, tall));
        RESUME_NEXT(DrawLine(0, x + 10, y - 20, Relative, 13, 0, colour, ""));
        RESUME_NEXT(DrawLine(0, x + 10, y + 20, Relative, 13, 0, colour, ""));
        centred(x + 50, y + 15, "Output", 7);
        centred(x, y - 12, "Temp.", 8);
        centred(x, y + 1, text1, 8);
    }
    // Every kind, matched or not, leaves the pen colour at 0.
    RESUME_NEXT(SetPenColour(0));
}

void NumberSystems::TempFlowchartsub() {
    // A nonzero celsiusInput_ means the typed value is Celsius and is converted to Fahrenheit;
    // otherwise it is Fahrenheit converted to Celsius.
    const bool celsius = celsiusInput_ != 0;
    // Worked in double precision from the temperature typed and kept as a single, as the display
    // writes it.
    const double typed = DecimalValue(temperature_);
    // For example, 100 typed as Celsius gives 100 × 9/5 + 32 = 212, and 50 typed as Fahrenheit
    // gives (50 − 32) × 5/9 = 10.
    const float converted =
        celsius ? ToSingle(typed * (9.0 / 5.0) + 32) : ToSingle((typed - 32) * (5.0 / 9.0));
    // The thermometer always reads Celsius: the typed value when it is Celsius, and the converted
    // value when it is Fahrenheit.
    const float thermometerCelsius = celsius ? temperature_ : converted;
    // The unit flag is the opposite of the typed scale's, since the result is in the other scale.
    const QString result = FormatTemperature(converted, celsius ? False : True);
    // A Fahrenheit input takes the NO branch to the left column, and a Celsius input takes the YES
    // branch to the right.
    const int fahrenheitPath = celsius ? NotInUse : InUse;
    const int celsiusPath = celsius ? InUse : NotInUse;

    // The panel is filled and bordered first, then the flow lines, then the symbols, so each
    // symbol's fill covers the lines running under it.
    RESUME_NEXT(DrawLine(0, 10, 15, Relative, 470, 295, SymbolFill, "BF"));
    RESUME_NEXT(DrawLine(0, 10, 15, Relative, 470, 295, 0, "B"));
    RESUME_NEXT(DrawCommands(240, 30, "c8 d47 l150 d153 r150 nd45 r150 u153 l150"));

    DrawFlowSymbol(240, 20, "InputOutput", "Input", "Temp.", 2);
    DrawFlowSymbol(240, 55, "Decision", "Input ", QStringLiteral("\u00B0C"), 12);
    RESUME_NEXT(PrintTextWidth(180, 65, "NO", 12, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(280, 65, "YES", 12, 8, NotBold));
    RESUME_NEXT(DrawArrowLeft(160, 77, fahrenheitPath, 8));
    RESUME_NEXT(DrawArrowRight(320, 77, celsiusPath, 8));

    struct Process {
        std::int16_t x, y;
        QString text1, text2;
    };
    // The left column at x 90 holds the Fahrenheit-to-Celsius steps: subtract 32, multiply by 5,
    // divide by 9. The right column at x 390 holds the Celsius-to-Fahrenheit steps: multiply by 9,
    // divide by 5, add 32.
    const Process processes[] = {
        {90, 110, "Subtract", "- 32"},
        {90, 160, "Multiply", QStringLiteral("\u00D7 5")},
        {90, 210, "Divide", QStringLiteral("\u00F7 9")},
        {390, 110, "Multiply", QStringLiteral("\u00D7 9")},
        {390, 160, "Divide", QStringLiteral("\u00F7 5")},
        {390, 210, "Add", "+ 32"},
    };
    for (const Process& process : processes) {
        DrawFlowSymbol(process.x, process.y, "ComputerProcess", process.text1, process.text2, 4);
    }

    // Both branches turn back toward the middle below their last step. A single arrow then runs
    // down into the display, which shows the converted result.
    RESUME_NEXT(DrawArrowRight(200, 230, fahrenheitPath, 8));
    RESUME_NEXT(DrawArrowLeft(280, 230, celsiusPath, 8));
    RESUME_NEXT(DrawArrowDown(240, 245, InUse, 8));
    DrawFlowSymbol(240, 270, "visual display", result, "", 1);
    // Each step has an arrow drawn down onto it with its branch's value, so only the taken branch
    // is marked InUse.
    for (const int y : {110, 160, 210}) {
        RESUME_NEXT(DrawArrowDown(90, float(y), fahrenheitPath, 8));
        RESUME_NEXT(DrawArrowDown(390, float(y), celsiusPath, 8));
    }

    // The thermometer: 100 degrees C (212 F) at the top tick, 0 C (32 F) at the bottom one.
    RESUME_NEXT(DrawLine(0, 582, 25, Relative, 0, 260, 0, ""));
    // Ten Celsius degrees are 18 Fahrenheit, so each tick takes 18 off the Fahrenheit label. The
    // tick at i 50 stands at y 150 and reads 50°C and 122°F.
    int fahrenheit = 212;
    for (int i = 0; i <= 100; i += 10) {
        RESUME_NEXT(DrawLine(0, 570, 25 + 2.5f * float(i), Relative, 25, 0, 0, ""));
        // Labels stand 5 above their tick.
        const int labelY = int(RoundHalfEven(20 + 2.5 * i));
        RESUME_NEXT(PrintRightWidth(
            563, labelY, QString::number(100 - i) + QStringLiteral("\u00B0C"), 5, 8, NotBold));
        RESUME_NEXT(PrintRightWidth(
            635, labelY, FormatWhole(fahrenheit) + QStringLiteral("\u00B0F"), 6, 8, NotBold));
        fahrenheit -= 18;
    }
    // Below freezing the column runs down from the 0 degrees C mark, at most to the tube's foot 10
    // units (4 degrees) below it: further down it would leave the thermometer and the picture.
    constexpr float TubeFootCelsius = -4;
    // Each Celsius degree is 2.5 units, and the column runs between its reading and y 275, the 0°C
    // tick. 37°C tops out at 25 + 2.5 × 63 = 182.5, and the −4 floor reaches 285, the tube's foot.
    const float columnCelsius = std::max(thermometerCelsius, TubeFootCelsius);
    RESUME_NEXT(
        DrawLine(WideLine, 582, 25 + 2.5f * (100 - columnCelsius), Absolute, 582, 275, 12, ""));

    if (celsius) {
        SkipFailure([&] {
            // PrintFractionAt returns where the fraction ends, so the rest of the formula starts
            // 10 right of it.
            const int end = PrintFractionAt(280, 265, 8, QStringLiteral("\u00B0F = \u00B0C \u00D7"),
                                            6, false, "9", "5", Bold);
            PrintTextWidth(int(RoundHalfEven(end + 10)), 265, "+ 32 = " + result, 6, 8, Bold);
        });
    } else {
        SkipFailure([&] {
            const int end =
                PrintFractionAt(25, 265, 8, QStringLiteral("\u00B0C = (\u00B0F - 32) \u00D7"), 5,
                                false, "5", "9", Bold);
            PrintTextWidth(int(RoundHalfEven(end + 10)), 265, " = " + result, 5, 8, Bold);
        });
    }
}

// Draws a 175 by 80 table. A 20-high heading row holds the day names, then rows A, B and C
// (characters 65 onward) each hold row r of the matrix across the days.
void NumberSystems::DrawSalesTable(std::int16_t x, std::int16_t y, const Matrix3& sales,
                                   const QString& heading) {
    DrawLine(0, x, y, Absolute, x + 175, y + 80, 0, "B");
    DrawLine(0, x, y + 20, Absolute, x + 175, y + 20, 0, "");
    const std::array<std::pair<int, QString>, 3> days = {
        {{82, "Mon"}, {117, "Tues"}, {155, "Wed"}}};
    for (const auto& [offset, day] : days) {
        PrintCentred(std::int16_t(x + offset), std::int16_t(y + 5), day, 4, 8, Bold, NoDecoration);
    }
    PrintTextWidth(x + 10, y + 5, heading, 1, 8, Bold);
    for (int r = 1; r <= 3; ++r) {
        // Column dividers stand at x + 65, 100 and 135, each the table's full 80 high.
        DrawLine(0, float(x + 35 * r + 30), y, Relative, 0, 80, 0, "");
        PrintTextWidth(x + 30, y + 20 * r + 5, QString(QChar(64 + r)), 1, 8, Bold);
        for (int c = 1; c <= 3; ++c) {
            // Entries are right-aligned at x + 86, 122 and 158, just left of the next divider or
            // the box's right edge.
            PrintRightWidth(x + 36 * c + 50, y + 20 * r + 5, QString::number(sales[r - 1][c - 1]),
                            0, 8, Bold);
        }
    }
}

// Each entry stands 5 units right of its column's base when it is zero or positive, so that the
// digits line up with those of a negative entry beside its minus sign.
void NumberSystems::DrawMatrixColumns(std::int16_t x, std::int16_t y, const Matrix3& matrix,
                                      std::int32_t colour) {
    // The left bracket is an arc of a radius-70 circle centred right of the entries, at x + 50,
    // from 150 to 210 degrees. The right bracket is centred left of them, at x + 35, from 330 to
    // 30.
    DrawBracket(x + 50, y, 70, colour, 150, 210);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const std::int16_t value = matrix[row][column];
            // Columns are 30 apart and rows 16 apart, with the middle row 7 above y. In column 1,
            // a 4 starts at x + 40 while −4 starts at x + 35.
            PrintTextWidth(x + 30 * column + 5 + (value >= 0 ? 5 : 0), y - 23 + 16 * row,
                           QString::number(value), colour, 10, Bold);
        }
    }
    DrawBracket(x + 35, y, 70, colour, 330, 30);
}

void NumberSystems::MatrixAdditionsub() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(PrintTextWidth(130, 5, "Sales figures for two shops over three days.", 0, 8, Bold,
                               Underlined));
    RESUME_NEXT(PrintTextWidth(490, 5, "Totals for both shops.", 0, 8, Bold, Underlined));
    RESUME_NEXT(PrintTextWidth(165, 130, "Matrix A", 12, 10, Bold));
    RESUME_NEXT(PrintTextWidth(310, 130, "Matrix B", 9, 10, Bold));
    RESUME_NEXT(PrintTextWidth(460, 130, "Matrix Total C", 4, 10, Bold));

    // A and B each reseed before filling and hold entries 0 to 8, so every total lies between 0
    // and 16.
    const Matrix3 a = RandomMatrix<3, 3>();
    RESUME_NEXT(DrawMatrixColumns(150, 195, a, 12));
    RESUME_NEXT(PrintTextWidth(265, 188, "+", 0, 10, Bold));
    const Matrix3 b = RandomMatrix<3, 3>();
    RESUME_NEXT(DrawMatrixColumns(300, 195, b, 9));
    RESUME_NEXT(PrintTextWidth(415, 188, " = ", 0, 10, Bold));
    // Zero-initialised, then every entry is set to the sum of the same row and column of A and B.
    Matrix3 total{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            total[row][column] = std::int16_t(a[row][column] + b[row][column]);
        }
    }
    RESUME_NEXT(DrawMatrixColumns(455, 195, total, 4));

    // The same three matrices are shown again as the two shops' sales tables and their total, each
    // matrix row one lettered table row.
    RESUME_NEXT(DrawSalesTable(60, 30, a, "Shop 1."));
    RESUME_NEXT(PrintTextWidth(242, 68, "+", 0, 10, Bold));
    RESUME_NEXT(DrawSalesTable(260, 30, b, "Shop 2."));
    RESUME_NEXT(PrintTextWidth(442, 68, "=", 0, 10, Bold));
    RESUME_NEXT(DrawSalesTable(460, 30, total, "Total"));

    const QString explanation[] = {
        "Matrices with the same number of rows and", "columns can be added row for row and column",
        "for column. Unless otherwise stated.", "Add each row and column position for matrix A",
        "to matrix B to obtain matrix C"};
    for (int line = 0; line < 5; ++line) {
        RESUME_NEXT(PrintTextWidth(20, 243 + 13 * line, explanation[line], 2, 8, Bold));
    }

    beginWorking();
    RESUME_NEXT(PrintTextWidth(10, 15, "For example, adding:", 9, 8, NotBold));
    const std::array<std::pair<int, QString>, 3> positions = {
        {{40, "Top left matrix positions.  "},
         {65, "Middle matrix positions.    "},
         {90, "Lower right matrix positions.    "}}};
    // Only the diagonal entries [0][0], [1][1] and [2][2] are worked, one line each at y 40, 65
    // and 90.
    for (int diagonal = 0; diagonal < 3; ++diagonal) {
        const auto& entry = positions[diagonal];
        const auto& y = std::get<0>(entry);
        const auto& lead = std::get<1>(entry);
        RESUME_NEXT(PrintTextWidth(10, y,
                                   lead + Shown(a[diagonal][diagonal]) + " + " +
                                       Shown(b[diagonal][diagonal]) + " = " +
                                       Shown(total[diagonal][diagonal]),
                                   9, 8, NotBold));
    }
}

// A is 3 by 2 and B is 2 by 3, so the product is 3 by 3 and each entry sums two products.
void NumberSystems::MatrixMultiplysub() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(PrintTextWidth(450, 55, "Matrix identifiers (rows, columns)", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 140, "Resultant", 0, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(10, 155, "Rows", 0, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(300, 100, "Resultant Columns", 0, 8, NotBold, Underlined));
    RESUME_NEXT(DrawLine(0, 70, 120, Absolute, 655, 190, 0, "B"));
    for (const float x : {262.0f, 455.0f}) {
        RESUME_NEXT(DrawLine(0, x, 120, Absolute, x, 190, 0, ""));
    }
    // Writes a factor name such as a(1, 2) for the table of the general product.
    const auto factor = [](char letter, int row, int column) {
        return QString("%1(%2, %3)").arg(letter).arg(row).arg(column);
    };
    const int cellX[] = {75, 270, 465};
    // Here i and j count from 1, as the factor names do; cell (i, j) stands in column j at y 110 +
    // 20i.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            RESUME_NEXT(PrintTextWidth(cellX[j - 1], 110 + 20 * i,
                                       factor('a', i, 1) + Times + factor('b', 1, j) + " + " +
                                           factor('a', i, 2) + Times + factor('b', 2, j),
                                       0, 8, NotBold));
        }
    }

    // A's rows are printed two numbers each, 16 apart from y 37, between brackets centred at x 100
    // and 5.
    const auto a = RandomMatrix<3, 2>();
    for (int i = 0; i < 3; ++i) {
        RESUME_NEXT(
            PrintTextWidth(40, 37 + 16 * i, Shown(a[i][0]) + " " + Shown(a[i][1]), 1, 8, NotBold));
    }
    RESUME_NEXT(DrawBracket(100, 60, 70, 1, 150, 210));
    RESUME_NEXT(DrawBracket(5, 60, 70, 1, 330, 30));
    RESUME_NEXT(PrintTextWidth(30, 15, "Matrix A", 1, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(95, 50, Times, 0, 10, Bold));

    const auto b = RandomMatrix<2, 3>();
    for (int i = 0; i < 2; ++i) {
        RESUME_NEXT(PrintTextWidth(130, 43 + 20 * i,
                                   Shown(b[i][0]) + " " + Shown(b[i][1]) + " " + Shown(b[i][2]), 12,
                                   8, NotBold));
    }
    RESUME_NEXT(DrawBracket(190, 60, 70, 12, 160, 200));
    RESUME_NEXT(DrawBracket(100, 60, 70, 12, 340, 20));
    RESUME_NEXT(PrintTextWidth(130, 15, "Matrix B", 12, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(195, 50, " = ", 0, 10, Bold));

    RESUME_NEXT(DrawBracket(290, 58, 60, 2, 150, 210));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Entry (i, j) is row i of A times column j of B. A row (2, 3) with a column (4, 5)
            // gives 2 × 4 + 3 × 5 = 23, and with entries 0 to 8 the largest is 128.
            const auto element = std::int16_t(a[i][0] * b[0][j] + a[i][1] * b[1][j]);
            RESUME_NEXT(PrintTextWidth(250 + 50 * j, 37 + 16 * i, Shown(element), 2, 8, NotBold));
        }
    }
    RESUME_NEXT(DrawBracket(320, 58, 60, 2, 330, 30));
    RESUME_NEXT(
        PrintTextWidth(int(260 + 2 * EnlargeLevel), 15, "Resultant Matrix ", 2, 8, NotBold));

    const std::array<std::pair<int, QString>, 3> statements = {
        {{260, "The two matrices can be multiplied as the number of columns in A equals the "
               "number of rows in B."},
         {275, "The multiplication of matrices is not commutative."},
         {290, "The result can be determined by following the layout rows and columns in the "
               "table."}}};
    for (const auto& entry : statements) {
        const auto& y = std::get<0>(entry);
        const auto& statement = std::get<1>(entry);
        RESUME_NEXT(PrintTextWidth(20, y, statement, 6, 8, Bold));
    }

    // The working: each element's two products written out, not summed.
    beginWorking();
    RESUME_NEXT(DrawBracket(70, 48, 60, 9, 150, 210));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Each cell is 100 units wide, with row i at y 27 + 16i, and shows the same two
            // products that make entry (i, j) above.
            RESUME_NEXT(PrintTextWidth(40 + 100 * j, 27 + 16 * i,
                                       Shown(a[i][0]) + Times + Shown(b[0][j]) + " + " +
                                           Shown(a[i][1]) + Times + Shown(b[1][j]),
                                       9, 8, NotBold));
        }
    }
    RESUME_NEXT(DrawBracket(270, 48, 60, 9, 330, 30));
    RESUME_NEXT(PrintTextWidth(40, 100, "Showing how the resulting matrix figures are calculated.",
                               9, 8, NotBold));
}

} // namespace quorinth
