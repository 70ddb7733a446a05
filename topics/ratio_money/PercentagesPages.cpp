// The drawers of the Percentages window.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/ratio_money/MoneySums.h"
#include "topics/ratio_money/Percentages.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace quorinth {

namespace {

constexpr bool WithEquals = true;
constexpr bool WithoutEquals = false;

// The bars of pages 0 and 1: 420 units stand for the whole.
constexpr float BarLeft = 20;
constexpr float BarLength = 420;
constexpr float BarHeight = 20;

const QString Pound = QStringLiteral("\u00A3");
// Between the year and the value in the rows of the appreciation and depreciation tables.
const QString ValueSpacing = "." + QString(10, ' ');

// A sum of money as the tables and the working write it: two decimals, whole pounds bare ("1055",
// "58.03"); "too large" for one whose pence a double cannot hold (from £10^13), and for none, a sum
// worked from such a one.
QString Amount(std::optional<double> sum) {
    return sum ? PoundsText(*sum) : TooLargeResult;
}

// The same with the pound sign before an amount: "£1055", "too large".
QString MoneyText(std::optional<double> sum) {
    const QString amount = Amount(sum);
    return amount == TooLargeResult ? amount : Pound + amount;
}

QString TwoDecimals(double value) {
    return FormatValueDouble(value);
}

// A bar across the whole with its shadow below and right of it.
void DrawShadowedBar(float y, std::int32_t colour) {
    RESUME_NEXT(DrawLine(0, BarLeft + 2, y + 2, 0, BarLength, BarHeight, 8, "BF"));
    RESUME_NEXT(DrawLine(0, BarLeft, y, 0, BarLength, BarHeight, colour, "BF"));
}

// The part of the whole bar at y 150 that the value fills, its label right of its end and a
// dotted marker down from the end.
void DrawValueBar(float length, std::int32_t colour, const QString& label, float markerTop,
                  float markerLength) {
    RESUME_NEXT(PrintTextWidth(ToInt16(length + 25), 175, label, colour, 8, NotBold));
    RESUME_NEXT(DrawLine(2, BarLeft + length, markerTop, 0, 0, markerLength, colour, ""));
    RESUME_NEXT(DrawLine(0, BarLeft, 150, 0, length, BarHeight, colour, "BF"));
}

// The two dividers and the two headlines of pages 2 to 4, the headlines at x 150, 20 units apart.
void DrawHeadlines(std::int16_t upperDivider, std::int16_t lowerDivider, std::int32_t dividerColour,
                   int y, const QString& first, std::int32_t firstColour, const QString& second,
                   std::int32_t secondColour) {
    RESUME_NEXT(DrawDivider(upperDivider, dividerColour));
    RESUME_NEXT(DrawDivider(lowerDivider, dividerColour));
    RESUME_NEXT(PrintTextWidth(150, y, first, firstColour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(150, y + 20, second, secondColour, 10, Bold));
}

// The example box of most pages: the sum by hand and in the equation editor.
void DrawEditorExample(int x, const std::array<int, 4>& rows, const QString& values,
                       const QString& expression) {
    DrawExample(x, {{rows[0], "Example.", true},
                    {rows[1], values},
                    {rows[2], "Equation Editor.", true},
                    {rows[3], expression}});
}

// A closed box of the word processor: filled, then outlined.
void DrawUnitBox(float x, float y, float width, float height, std::int32_t outline) {
    RESUME_NEXT(DrawLine(0, x, y, 0, width, height, 7, "BF"));
    RESUME_NEXT(DrawLine(0, x, y, 0, width, height, outline, "B"));
}

void DrawFilledBox(float x, float y, float width, float height, std::int32_t colour) {
    RESUME_NEXT(DrawLine(0, x, y, 0, width, height, colour, "BF"));
}

void DrawRelativeLine(float x, float y, float dx, float dy, std::int32_t colour) {
    RESUME_NEXT(DrawLine(0, x, y, 0, dx, dy, colour, ""));
}

// A worked value as the page holds it: the double, written from every figure worked, where a
// single holds it; beyond a single's range it throws NumberOverflow and the statement that writes
// it is left out, as for every value of the window.
double WithinSingle(double value) {
    static_cast<void>(ToSingle(value));
    return value;
}

// " × 100" after a fraction over the divisor, and where the divisor is 0 the result it does not
// have: " × 100 = undefined".
QString TimesHundred(float divisor) {
    const QString times = Times + " 100";
    return divisor == 0 ? times + " = " + UndefinedResult : times;
}

// The difference of two typed values to the fifteen figures a double writes, rounded once from the
// exact difference of their decimals: 1000000000000000 - 12.56, held in double as
// 999999999999987.5, would read 999999999999988.
double TypedDifference(float minuend, float subtrahend) {
    return (ExactDecimal::Of(minuend) - ExactDecimal::Of(subtrahend)).value();
}

// A reliability factor worked out: a whole number bare, any other to four decimals, at least two
// ("0.50", "0.5073", "0.0119"), and under 0.1 with three significant figures at least ("0.0119",
// "0.000244").
QString FactorText(double factor) {
    constexpr int FactorDecimals = 4;
    constexpr double ThreeFiguresBelow = 0.1;
    return IsWholeNumber(std::fabs(factor)) || std::fabs(factor) < ThreeFiguresBelow
               ? FormatValueDouble(factor)
               : DecimalText(factor, 2, FactorDecimals);
}

// The year the closing line names: the last the table counts to.
int LastYear(float periodYears) {
    int year = 1;
    while (year <= periodYears) {
        ++year;
    }
    return year - 1;
}

// A sum of money to whole pence where a double holds its pence, else none.
std::optional<double> Held(double pounds) {
    const double pence = WholePence(pounds);
    return HeldToThePenny(pence) ? std::optional<double>(pence) : std::nullopt;
}

// A year's change in whole pence: the rate's percentage, as typed, of the value the year opens
// with as shown; none where the opening value or the change is beyond what a double holds to the
// penny.
std::optional<double> YearsChange(float ratePercent, std::optional<double> opening) {
    if (!opening) {
        return std::nullopt;
    }
    return Held(DecimalValue(ratePercent) / 100 * *opening);
}

// The first sum less the second as both are shown, to whole pence; none when either is beyond
// what a double holds to the penny, or the difference is.
std::optional<double> ShownDifference(std::optional<double> from, std::optional<double> taken) {
    if (!from || !taken) {
        return std::nullopt;
    }
    return Held(ShownAmount(*from) - ShownAmount(*taken));
}

// The general method of pages 6 and 7 over four years: each year's value from the one before,
// sign the change's sign, and the total.
void DrawYearByYearMethod(const QString& sign, const QString& change, const QString& total) {
    RESUME_NEXT(PrintTextWidth(20, 245, "Example over four years.", 0, 8, NotBold, Underlined));
    QString before = "Initial cost";
    for (int year = 1; year <= 4; ++year) {
        RESUME_NEXT(PrintTextWidth(220, 245 + 15 * (year - 1),
                                   "Value year " + QString::number(year) + " = " + before + " " +
                                       sign + " % " + change,
                                   0, 8, NotBold));
        before = "Value year " + QString::number(year);
    }
    RESUME_NEXT(PrintTextWidth(220, 305, total, 0, 8, NotBold));
}

} // namespace

// How a year-table page draws its headline and rows and which way the yearly change goes.
struct Percentages::YearTable {
    QString divider; // the draw string of the dividing line
    int dividerY;
    QString sumLabel;  // "Principal. = "
    QString rateLabel; // "Interest. = "
    std::array<std::int32_t, 3> headlineColours;
    int headlineGap;
    QString opening;        // "Principal year."
    QString openingSpacing; // between the year and the opening value
    std::int32_t openingColour;
    QString change; // "interest year."
    int changeX;
    std::int32_t changeColour;
    bool adds; // the change is added (interest, appreciation) or taken away
};

std::optional<double> Percentages::DrawYearTable(const YearTable& table) {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(DrawCommands(10, table.dividerY, table.divider));
    RESUME_NEXT(PrintTextWidth(20, 30, table.sumLabel + MoneyText(principal),
                               table.headlineColours[0], 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(table.headlineGap), 30,
                               table.rateLabel + FormatTyped(ratePercent) + "%",
                               table.headlineColours[1], 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(table.headlineGap), 30,
                               "Period = " + WithUnitWord(FormatRounded(periodYears), YearsWord),
                               table.headlineColours[2], 10, Bold));

    // Each row is worked from the one above as it is shown: the change in whole pence, and the
    // next year's value the shown value and change combined. Every year is drawn; a value or
    // change a double cannot hold to the penny reads "too large", and so does every one after it.
    std::optional<double> sum = Held(ShownAmount(principal));
    for (int year = 1; year <= periodYears; ++year) {
        const std::optional<double> change = YearsChange(ratePercent, sum);
        const int y = 60 + 20 * (year - 1);
        const QString yearText = ListingText(float(year));
        RESUME_NEXT(PrintTextWidth(30, y,
                                   table.opening + yearText + table.openingSpacing + MoneyText(sum),
                                   table.openingColour, 8, NotBold));
        RESUME_NEXT(PrintTextWidth(table.changeX, y,
                                   table.change + yearText + ".  =  " + MoneyText(change),
                                   table.changeColour, 8, NotBold));
        sum = change ? Held(table.adds ? *sum + *change : *sum - *change) : std::nullopt;
    }
    return sum;
}

QString Percentages::FormulaResult(std::optional<double> closing, bool adds) const {
    if (!closing) {
        return " = " + MoneyText(closing);
    }
    const double factor = 1 + (adds ? 1 : -1) * DecimalValue(ratePercent) / 100;
    const double formula =
        WholePence(ShownAmount(principal) * std::pow(factor, LastYear(periodYears)));
    const bool agrees = FormatValueDouble(formula) == FormatValueDouble(*closing);
    return (agrees ? " = " : QStringLiteral(" \u2248 ")) + MoneyText(closing);
}

void Percentages::DecimalToPercentagesub() {
    const float decimal = conversionValue;
    // The percentages from the decimal typed: 1.005 is 100.5%, though the single holds 1.00499…
    const double typed = DecimalValue(decimal);
    std::int16_t whole = 0;
    float fractionPercent = 0;
    std::int16_t wholePercent = 0;
    float totalPercent = 0;
    RESUME_NEXT(whole = ToInt16(std::floor(typed)));
    RESUME_NEXT(fractionPercent = ToSingle((typed - whole) * 100));
    RESUME_NEXT(wholePercent = ToInt16(whole * 100.0));
    RESUME_NEXT(totalPercent = ToSingle(typed * 100));

    RESUME_NEXT(
        PrintTextWidth(200, 10, FormatUnrounded(decimal) + " " + Times + " 100", 5, 10, Bold));
    if (whole != 0) {
        RESUME_NEXT(PrintTextWidth(150, 50,
                                   "Made up from " + ListingText(float(wholePercent)) + "% + " +
                                       ListingText(fractionPercent) + "%",
                                   6, 8, Bold));
    }
    RESUME_NEXT(PrintTextWidth(200, 30, "= " + ListingText(totalPercent) + "%", 1, 10, Bold));

    RESUME_NEXT(PrintTextWidth(22, 135, "0", 12, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(420, 135, "100%", 12, 8, NotBold));
    DrawShadowedBar(150, 12);

    float fractionLength = 0;
    RESUME_NEXT(fractionLength = ToSingle((typed - std::floor(typed)) * 400));
    RESUME_NEXT(PrintTextWidth(20, 188, "Fractional part.", 9, 8, NotBold));
    DrawValueBar(fractionLength, 9, ListingText(fractionPercent) + "%", 175, 10);
    if (whole == 0) {
        return; // below 1 there is no whole-number part
    }

    DrawShadowedBar(90, 14);
    RESUME_NEXT(PrintTextWidth(
        20, 75, "Whole number part. = " + ListingText(float(wholePercent)) + "%", 4, 8, NotBold));
    // Each segment of the whole-number bar stands for 100%.
    float segment = 0;
    RESUME_NEXT(segment = ToSingle(CheckedDivide(BarLength, whole)));
    for (int k = 0; k < whole; ++k) {
        RESUME_NEXT(DrawRelativeLine(BarLeft + k * segment, 90, 0, BarHeight, 4));
    }
    RESUME_NEXT(DrawLine(0, BarLeft, 90, 0, BarLength, BarHeight, 4, "B"));

    RESUME_NEXT(PrintTextWidth(20, 260, "To convert multiply decimal No. by 100.", 5, 8, Bold));
    DrawEditorExample(455, {230, 250, 275, 295}, "Decimal (a) = 1.475", "% = a " + Times + " 100");
}

void Percentages::PercentageToDecimalsub() {
    const float percentage = conversionValue;
    RESUME_NEXT(PrintTextWidth(25, 135, "0", 2, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(425, 135, "1.0", 2, 8, NotBold));
    DrawShadowedBar(150, 2);

    RESUME_NEXT(
        PrintTextWidth(200, 20, "Percentage = " + ListingText(percentage) + "%", 9, 10, Bold));
    RESUME_NEXT(PrintTextWidth(200, 40, "= " + ListingText(percentage) + " " + Divide + " 100", 6,
                               10, Bold));
    float decimal = 0;
    RESUME_NEXT(decimal = ToSingle(DecimalValue(percentage) / 100));
    RESUME_NEXT(PrintTextWidth(200, 60, "= " + ListingText(decimal), 12, 10, Bold));

    float length = 0;
    RESUME_NEXT(length = ToSingle(double(percentage) * 4.2));
    DrawValueBar(length, 12, ListingText(decimal), 170, 15);

    RESUME_NEXT(
        PrintTextWidth(20, 260, "To convert, divide percentage figure by 100.", 6, 8, Bold));
    DrawEditorExample(455, {230, 250, 275, 295}, "Percentage (y) = 25", "% = y / 100");
}

void Percentages::MeasurementPercentagesub() {
    const float first = firstMeasurement;
    const float second = secondMeasurement;
    const QString firstText = FormatLengthTyped(first);
    const QString secondText = FormatLengthTyped(second);
    DrawHeadlines(50, 235, 6, 10, "Measurement 1. = " + firstText, 1,
                  "Measurement 2. = " + secondText, 9);
    // Against a second measurement of 0 the percentage does not exist: both lines that divide by
    // it say so, and the percentage's two lines are left out.
    const QString byHundred = TimesHundred(second);
    RESUME_NEXT(PrintFractionAt(50, 70, 10, "Expressed as a fraction ", 4, WithEquals, firstText,
                                secondText, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 70, byHundred, 4, 10, Bold));
    RESUME_NEXT(PrintTextWidth(150, 110,
                               "=  (" + TypedCentimetres(first) + " " + Divide + " " +
                                   TypedCentimetres(second) + ") " + byHundred,
                               12, 10, Bold));
    if (second != 0) {
        SkipFailure([&] {
            const QString percent =
                TwoDecimals(WithinSingle(DecimalValue(first) / DecimalValue(second) * 100)) + "%";
            PrintTextWidth(150, 150, percent, 2, 10, Bold);
            PrintTextWidth(RightOfLast(50), 150,
                           "Means measure 1. is " + percent + " of measure 2.", 2, 8, NotBold);
        });
    }

    // Both directions take measurement 1, the starting figure, as the whole.
    const bool decrease = first > second;
    const std::int32_t colour = decrease ? 6 : 5;
    const QString direction = decrease ? "decrease" : "increase";
    const QString subtract = decrease ? "To find % decrease, subtract the second"
                                      : "To find % increase, subtract the first";
    const QString from = decrease ? "measurement from the first to find the"
                                  : "measurement from the second to find the";
    RESUME_NEXT(PrintTextWidth(20, 188, subtract, colour, 7, NotBold));
    RESUME_NEXT(PrintTextWidth(20, 200, from, colour, 7, NotBold));
    RESUME_NEXT(
        PrintTextWidth(20, 212, "difference. Make this the numerator.", colour, 7, NotBold));

    const float minuend = decrease ? first : second;
    const float subtrahend = decrease ? second : first;
    // The difference of the measurements as typed, written whole (13 - 12.345 = 0.655), so that
    // the percentage works with the difference it shows.
    const QString differenceText = FormatTypedDouble(TypedDifference(minuend, subtrahend));
    RESUME_NEXT(PrintTextWidth(300, 188,
                               "Difference = " + TypedCentimetres(minuend) + " - " +
                                   TypedCentimetres(subtrahend) + " = " + differenceText + "cm",
                               colour, 8, NotBold));
    RESUME_NEXT(PrintFractionAt(300, 210, 8, "Percentage " + direction, colour, WithEquals,
                                differenceText + "cm", TypedCentimetres(first), NotBold));
    // Against a first measurement of 0 the percentage change does not exist.
    RESUME_NEXT(PrintTextWidth(
        RightOfLast(10), 210,
        Times + " 100 = " +
            WorkedQuotient(ShownNumber(differenceText) * 100, DecimalValue(first))
                .exactText([](double percent) { return TwoDecimals(percent) + "%"; }),
        colour, 8, NotBold));

    RESUME_NEXT(PrintFractionAt(20, 260, 10, "", 4, WithoutEquals, "n", "d", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 260, Times + " 100", 4, 10, Bold));
    RESUME_NEXT(PrintTextWidth(20, 285, "Make numerator (R1) smaller value.", 4, 8, Bold));
    RESUME_NEXT(
        PrintTextWidth(20, 300, "Denominator (R2) larger value and multiply by 100.", 4, 8, Bold));
    DrawEditorExample(505, {240, 260, 279, 299}, "a = 155 : b = 55", "(b / a) " + Times + " 100");
}

void Percentages::PercentageChangesub() {
    const float start = amount;
    const float percent = changePercent;
    const QString percentText = FormatUnrounded(percent);
    const QString startText = FormatUnrounded(start);
    // The amount in the sums with every figure worked with, after the blank of a number that is
    // not negative: "×  1234567.9", where seven figures read 1234568.
    const QString signedStart = " " + startText;
    DrawHeadlines(60, 220, 11, 15, "Amount. = " + startText, 2,
                  "Percentage Change. = " + percentText + "%", 5);
    RESUME_NEXT(PrintFractionAt(50, 80, 10, "Expressed as a fraction", 6, WithEquals, percentText,
                                "100", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 80, Times + " " + signedStart, 6, 10, Bold));

    // The change from the decimals typed, to eight decimals at most, and the new amount from the
    // change as shown: (1.005 ÷ 100) × 24.69 = 0.2481345.
    const double change = DecimalValue(percent) / 100 * DecimalValue(start);
    const QString changeText = FormatUnroundedDouble(change);
    RESUME_NEXT(PrintTextWidth(150, 120,
                               "=  (" + percentText + " " + Divide + " 100) " + Times + " " +
                                   signedStart + " = " + changeText,
                               1, 10, Bold));
    // The new amount is named: a line that starts with "=" would state that the change above
    // equals the amount plus the change.
    RESUME_NEXT(
        PrintTextWidth(150, 160,
                       "New amount = " + signedStart + " + " + changeText + " = " +
                           ListingText(WithinSingle(DecimalValue(start) + ShownNumber(changeText))),
                       12, 10, Bold));

    RESUME_NEXT(
        PrintFractionAt(20, 260, 10, "", 6, WithoutEquals, "Percentage change", "100", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 260, Times + " Amount", 6, 10, Bold));
    RESUME_NEXT(PrintTextWidth(20, 290, "Increases are added, decreases subtracted ", 8, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 302, "from original amount.", 8, 8, Bold));
    DrawEditorExample(505, {240, 260, 279, 299}, "a = 230 : x = 52%",
                      "a + (x / 100) " + Times + " a");
}

void Percentages::PercentageErrorsub() {
    const float actual = actualMeasurement;
    const float correct = correctMeasurement;
    const QString actualText = FormatLengthTyped(actual);
    const QString correctText = FormatLengthTyped(correct);
    DrawHeadlines(60, 220, 13, 15, "Actual Measurement. = " + actualText, 1,
                  "Correct Measurement. = " + correctText, 5);
    RESUME_NEXT(PrintFractionAt(50, 90, 10, "Expressed as a fraction", 9, WithEquals,
                                actualText + " - " + correctText, correctText, Bold));
    // No error can be worked against a correct measurement of 0: the fraction says so too.
    const QString byHundred = TimesHundred(correct);
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 90, byHundred, 9, 10, Bold));
    // The fraction again in the centimetres the error is worked in, in line with the error below
    // it, or as far left as the measurements' figures need to keep it inside the picture.
    SkipFailure([&] {
        const QString inCentimetres = "=  ((" + TypedCentimetres(actual) + " - " +
                                      TypedCentimetres(correct) + ") " + Divide + " " +
                                      TypedCentimetres(correct) + ") " + byHundred;
        constexpr double EdgeMargin = 5;
        const double room = CurrentSurface().scaleWidth() - DrawOffsetX - EdgeMargin -
                            MeasureText(inCentimetres, 10, Bold);
        PrintTextWidth(ToInt16(std::max(20.0, std::min(150.0, room))), 130, inCentimetres, 9, 10,
                       Bold);
    });
    // The error worked exactly from the decimals typed, so that a whole percentage is written
    // bare: (150004.125 - 0.0125) / 0.0125 × 100 is 1200032900, not 1200032899.99999….
    const ExactDecimal difference = ExactDecimal::Of(actual) - ExactDecimal::Of(correct);
    const QString error =
        Worked(ExactDecimal::Quotient(difference * 100, ExactDecimal::Of(correct)))
            .exactText([](double percent) { return FormatUnroundedDouble(percent) + "%"; });
    RESUME_NEXT(PrintTextWidth(150, 170, "Error. = " + error, 12, 10, Bold));

    RESUME_NEXT(PrintFractionAt(20, 260, 8, "", 9, WithoutEquals,
                                "Actual Measurement - Correct Measurement.", "Correct Measurement.",
                                Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 260, Times + " 100", 9, 8, Bold));
    RESUME_NEXT(PrintTextWidth(
        20, 295, QStringLiteral("Margin of error allowed usually \u00B1 percentage."), 8, 8, Bold));
    DrawEditorExample(505, {240, 260, 279, 299}, "a = 10.35cm : b = 10.26cm",
                      "((a - b) / b) " + Times + " 100");
}

void Percentages::CompoundInterestsub() {
    const std::optional<double> closing = DrawYearTable({"w3 c6 r640",
                                                         250,
                                                         "Principal. = ",
                                                         "Interest. = ",
                                                         {5, 12, 2},
                                                         40,
                                                         "Principal year.",
                                                         ".  ",
                                                         9,
                                                         "interest year.",
                                                         250,
                                                         4,
                                                         true});
    const int lastYear = LastYear(periodYears);
    RESUME_NEXT(PrintTextWidth(80, 60 + 20 * lastYear + 5,
                               "Principal plus interest end year " + ListingText(float(lastYear)) +
                                   ".     " + MoneyText(closing),
                               1, 8, NotBold));

    RESUME_NEXT(
        PrintTextWidth(15, 285, "Principal after n years = Principal " + Times, 0, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 282, " [ ", 0, 16, Bold));
    RESUME_NEXT(PrintFractionAt(RightOfLast(5), 285, 10, " 1 + ", 0, WithoutEquals, "interest",
                                "100", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 282, "]", 0, 16, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 275, "n years", 0, 8, Bold));

    DrawExample(550, {{120, "Example.", true},
                      {140, QStringLiteral("Principle (a) \u00A3125")},
                      {155, "Interest (b) 24.5%"},
                      {170, "No Years (c) 7"}});
    DrawExample(20, {{260, "Equation Editor.", true}});
    DrawExample(120, {{260, "a " + Times + " (1 + (b/100)) ^c"}});

    beginWorking();
    RESUME_NEXT(PrintFractionAt(
        10, 30, 8, "Principal after n years  =    " + Amount(principal) + " " + Times + " [  1 + ",
        9, WithoutEquals, FormatTyped(ratePercent), "100", NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 30, "]", 9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 22, FormatRounded(periodYears), 9, 7, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 30, FormulaResult(closing, true), 9, 8, NotBold));
}

void Percentages::Appreciationsub() {
    const std::optional<double> closing = DrawYearTable({"w3 c3 r640",
                                                         240,
                                                         "Initial cost. = ",
                                                         "Appreciation. = ",
                                                         {1, 2, 4},
                                                         30,
                                                         "Value year.",
                                                         ValueSpacing,
                                                         12,
                                                         "Appreciation year.",
                                                         270,
                                                         5,
                                                         true});
    const int lastYear = LastYear(periodYears);
    const std::optional<double> gain = ShownDifference(closing, principal);
    RESUME_NEXT(PrintTextWidth(30, 60 + 20 * lastYear + 5,
                               "Total Appreciation = Value end of year " +
                                   ListingText(float(lastYear)) + ".  " + MoneyText(closing) +
                                   " - Initial cost of " + MoneyText(principal) + " = " +
                                   MoneyText(gain),
                               9, 8, NotBold));

    DrawYearByYearMethod("+", "Appreciation", "Total Appreciation = Value year 4 - Initial cost.");

    DrawBracketedWorking("100 + " + FormatTyped(ratePercent), FormulaResult(closing, true));
}

void Percentages::Depreciationsub() {
    const std::optional<double> closing = DrawYearTable({"w3 c11 r640",
                                                         240,
                                                         "Initial cost. = ",
                                                         "Depreciation. = ",
                                                         {5, 4, 1},
                                                         30,
                                                         "Value year.",
                                                         ValueSpacing,
                                                         9,
                                                         "Depreciation year.",
                                                         270,
                                                         12,
                                                         false});
    const int lastYear = LastYear(periodYears);
    const std::optional<double> loss = ShownDifference(principal, closing);
    RESUME_NEXT(PrintTextWidth(30, 60 + 20 * lastYear + 5,
                               "Total Depreciation = Initial cost of " + MoneyText(principal) +
                                   " - Value end of year " + ListingText(float(lastYear)) + ".  " +
                                   MoneyText(closing) + " = " + MoneyText(loss),
                               2, 8, NotBold));

    DrawYearByYearMethod("-", "Depreciation", "Total Depreciation = Initial cost - Value year 4.");

    DrawBracketedWorking("100 - " + FormatTyped(ratePercent), FormulaResult(closing, false));
}

void Percentages::DrawBracketedWorking(const QString& numerator, const QString& result) {
    beginWorking();
    RESUME_NEXT(PrintTextWidth(
        10, 30, "Value after n years  =    " + Amount(principal) + " " + Times, 9, 8, NotBold));
    std::int16_t opening = 0;
    RESUME_NEXT(opening = RightOfLast(0));
    RESUME_NEXT(
        DrawCircle(0, opening + 95, 40, 85, 9, 162 * RadiansPerDegree, 198 * RadiansPerDegree));
    RESUME_NEXT(
        PrintFractionAt(opening + 10, 30, 8, "", 9, WithoutEquals, numerator, "100", NotBold));
    std::int16_t closing = 0;
    RESUME_NEXT(closing = RightOfLast(0));
    RESUME_NEXT(PrintTextWidth(closing + 15, 15, FormatRounded(periodYears), 9, 7, NotBold));
    RESUME_NEXT(
        DrawCircle(0, closing - 70, 40, 80, 9, 342 * RadiansPerDegree, 18 * RadiansPerDegree));
    RESUME_NEXT(PrintTextWidth(closing + 20, 30, result, 9, 8, NotBold));
}

void Percentages::ProductOfPercentagessub() {
    setWorkingHeight(WorkingHeight);

    // The monitor and its sunken screen.
    DrawUnitBox(20, 20, 120, 75, 0);
    DrawFilledBox(25, 25, 110, 65, 3);
    DrawRelativeLine(26, 25, 109, 0, 0);
    DrawRelativeLine(25, 26, 0, 64, 0);
    DrawRelativeLine(25, 90, 110, 0, 15);
    DrawRelativeLine(135, 25, 0, 65, 15);

    // The base unit with its drive slots and lights.
    DrawUnitBox(160, 60, 120, 35, 0);
    DrawFilledBox(240, 65, 28, 3, 0);
    DrawFilledBox(235, 75, 38, 4, 0);
    RESUME_NEXT(DrawSmallDot(180, 70, 10));
    RESUME_NEXT(DrawSmallDot(180, 80, 12));

    // The keyboard's key grid, with a gap.
    DrawUnitBox(310, 60, 120, 38, 1);
    for (int x = 317; x <= 427; x += 8) {
        DrawRelativeLine(float(x), 65, 0, 27, 1);
    }
    for (int y = 65; y <= 95; y += 9) {
        DrawRelativeLine(317, float(y), 105, 0, 1);
    }
    DrawFilledBox(390, 62, 6, 33, 7);

    // The printer: paper, body and paper slot.
    RESUME_NEXT(DrawLine(0, 470, 40, 0, 60, 30, 8, "B"));
    DrawUnitBox(450, 70, 100, 30, 8);
    DrawRelativeLine(455, 85, 90, 0, 9);
    DrawRelativeLine(455, 88, 90, 0, 9);

    struct Unit {
        QString name;
        float factor;
        int centre;
        std::int32_t colour;
    };
    const std::array<Unit, 4> units = {{{"Monitor = ", monitorFactor, 80, 3},
                                        {"Base unit = ", baseUnitFactor, 220, 12},
                                        {"Keyboard = ", keyboardFactor, 370, 1},
                                        {"Printer = ", printerFactor, 500, 9}}};
    QStringList factorTexts;
    for (const Unit& unit : units) {
        factorTexts << FormatTyped(unit.factor);
        RESUME_NEXT(PrintCentred(ToInt16(unit.centre), 105, unit.name + factorTexts.last(),
                                 unit.colour, 8, False, NoDecoration));
        RESUME_NEXT(PrintCentred(ToInt16(unit.centre), 118,
                                 "availability " + ShortText(DecimalValue(unit.factor) * 100) + "%",
                                 unit.colour, 8, False, NoDecoration));
    }

    // The product of the factors as typed, written to the four decimals that its percentage to
    // two decimals needs (0.5073 × 100 = 50.73%), so that both lines work with what they show.
    double product = 1;
    for (const Unit& unit : units) {
        product *= DecimalValue(unit.factor);
    }
    const QString productText = FactorText(product);
    const QString percentText = FormatValueDouble(ShownNumber(productText) * 100);

    RESUME_NEXT(PrintTextWidth(20, 140,
                               "Reliability factor f =  Monitor " + Times + " Base unit " + Times +
                                   " Keyboard " + Times + " Printer = " + productText,
                               5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(
        20, 170, "% of time operational = f " + Times + " 100 = " + percentText + "%", 4, 8, Bold));
    RESUME_NEXT(PrintFractionAt(20, 200, 8, "f of single unit", 2, WithEquals,
                                "average time between failures",
                                "average time between failures + average time not working", Bold));
    RESUME_NEXT(PrintTextWidth(20, 245, "Expressed in reliability engineering terms.", 6, 8, Bold));
    RESUME_NEXT(PrintFractionAt(20, 270, 8, "% of time operational", 6, WithEquals, "MTBF",
                                "MTBF + MTTR", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 270, Times + " 100", 6, 8, Bold));
    RESUME_NEXT(PrintTextWidth(350, 260, "Mean time between failures (MTBF)", 6, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(350, 275, "Mean time to repair (MTTR)", 6, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(140, 305, "f = 1 = totally reliable    :   f = 0 = complete failure",
                               0, 8, NotBold));
    DrawExample(595, {{140, "Example.", true},
                      {155, "Monitor 0.95"},
                      {170, "Base Unit 0.97"},
                      {185, "Keyboard 0.99"},
                      {200, "Printer 0.93"}});

    beginWorking();
    RESUME_NEXT(PrintTextWidth(10, 25,
                               "Reliability factor f = " + factorTexts.join(" " + Times + " ") +
                                   " = " + productText,
                               9, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(10, 50,
                               "% of time operational = " + productText + " " + Times +
                                   " 100 = " + percentText + "%",
                               9, 8, NotBold));
}

} // namespace quorinth
