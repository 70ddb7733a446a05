// The written methods of the Number Systems window: whole numbers set out in columns and worked
// digit by digit, with their working in one line for the calculations window.

#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/number_systems/DigitColumns.h"
#include "topics/number_systems/NumberSystems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace quorinth {

namespace {

// A whole number of the figures as its digits (0 gives "0").
QString DigitText(std::int32_t number) {
    return FormatWhole(number);
}

// A whole number as its signed number text: a blank in front of a number that is not negative,
// which keeps its column when the text is printed in columns.
QString SignedText(std::int32_t number) {
    return ListingText(double(number));
}

// Prints a number right-aligned in columns of the given size and pitch, in bold, its last
// character's left edge at x − size; returns the printed width.
std::int16_t PrintInColumns(int x, int y, const QString& text, int colour, int size) {
    std::int16_t width = True;
    PrintDigitsRightToLeft(ToInt16(x), ToInt16(y), text, ToInt16(colour), ToInt16(size), width);
    return width;
}

// Prints an operator sign, bold and black, on a row of columns at x, or further left where the
// sign would come closer than a blank's width to the row's first digit. The digits stand in
// columns wider than their printed widths, so a place worked out from those widths can fall on
// the widest row's digits.
void PrintSignClearOfDigits(int x, int y, const QString& sign, int firstDigitLeft, int size) {
    const int clearX = firstDigitLeft - BlankWidth(size, true) - MeasureText(sign, size, true);
    PrintTextWidth(std::min(x, clearX), y, sign, Black, size, Bold);
}

// The left edge of the first digit of a number printed in columns by PrintInColumns.
int FirstDigitLeft(int x, const QString& text, int size) {
    return x - size * int(text.size());
}

// How far a rule under a sum in columns reaches past the left edge of its widest row.
constexpr int RuleOverhang = 5;

// The length of the rules under numbers printed in columns of the size from the same x: past the
// first digit of the one of most digits, so that a rule spans every column of the sum and its
// answer.
float RuleSpan(std::initializer_list<QString> numbers, int size) {
    qsizetype columns = 0;
    for (const QString& number : numbers) {
        columns = std::max(columns, number.trimmed().size());
    }
    return float(columns * size + RuleOverhang);
}

// A black line from (x, y), length units to the left.
void RuleLeftwards(float x, float y, float length) {
    DrawLine(0, x, y, False, -length, 0, 0, "");
}

// A dotted line in the button-face grey from (x, y) by (dx, dy).
void DottedLeader(float x, float y, float dx, float dy) {
    DrawLine(2, x, y, False, dx, dy, 7, "");
}

void PrintExamples(int x, int y, const QString& first, const QString& second,
                   const QString& editorLine) {
    RESUME_NEXT(PrintTextWidth(x, y, "Examples.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(x, y + 20, first, 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(x, y + 35, second, 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(x, y + 55, "Equation Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(x, y + 70, editorLine, 8, 8, NotBold));
}

// The three numbers of the column sum: their text, row and colour.
struct Addend {
    QString text;
    int y;
    int colour;
};

// The place-value table under the column sum: a column of 90 units per place, from the millions
// on the left to the units on the right, and a row per number.
void DrawPlaceValueTable(const std::array<Addend, 3>& addends) {
    constexpr int Left = 35;
    constexpr int Right = 665;
    constexpr int Top = 210;
    constexpr int Bottom = 300;
    constexpr int Pitch = 90;
    RESUME_NEXT(PrintTextWidth(40, 192, "Place Value.", 6, 10, Bold, Underlined));
    for (const int y : {Top, 240, 260, 280, Bottom}) {
        RESUME_NEXT(DrawLine(0, Left, y, True, Right, y, 0, ""));
    }
    for (int x = Left; x <= Right; x += Pitch) {
        RESUME_NEXT(DrawLine(0, x, Top, True, x, Bottom, 0, ""));
    }
    const std::array<std::pair<QString, int>, 7> headings = {{{"Units", 620},
                                                              {"Tens", 530},
                                                              {"Hundreds", 440},
                                                              {"Thousands", 350},
                                                              {"Ten", 260},
                                                              {"Hundred", 170},
                                                              {"Millions", 80}}};
    for (const auto& entry : headings) {
        const auto& heading = std::get<0>(entry);
        const auto& x = std::get<1>(entry);
        RESUME_NEXT(PrintCentred(x, 212, heading, 6, 7, True, NoDecoration));
    }
    for (const int x : {260, 170}) {
        RESUME_NEXT(PrintCentred(x, 222, "Thousands", 6, 7, True, NoDecoration));
    }
    constexpr std::array<int, 3> rows = {242, 262, 282};
    for (int row = 0; row < int(addends.size()); ++row) {
        const QString& text = addends[row].text;
        for (int k = 1; k <= text.size(); ++k) {
            RESUME_NEXT(PrintCentred(ToInt16(710 - Pitch * k), rows[row],
                                     text.mid(text.size() - k, 1), addends[row].colour, 10, True,
                                     NoDecoration));
        }
    }
}

} // namespace

void NumberSystems::Additionsub() {
    constexpr int Right = 250; // the units column's digits stand at 240
    constexpr int Size = 10;
    setWorkingHeight(WorkingHeight);
    const std::int32_t a = ToInt32(valueA_);
    const std::int32_t b = ToInt32(valueB_);
    const std::int32_t c = ToInt32(valueC_);
    const std::array<Addend, 3> addends = {
        {{DigitText(a), 62, 2}, {DigitText(b), 74, 9}, {DigitText(c), 86, 12}}};

    std::int16_t widest = 0;
    for (const Addend& addend : addends) {
        RESUME_NEXT(widest = std::max(
                        widest, PrintInColumns(Right, addend.y, addend.text, addend.colour, Size)));
    }
    RESUME_NEXT(PrintSignClearOfDigits(Right - Size - widest, 86, " +",
                                       FirstDigitLeft(Right, addends[2].text, Size), Size));
    RESUME_NEXT(PrintTextWidth(450, 20, "Value a = " + addends[0].text, 2, Size, Bold));
    RESUME_NEXT(PrintTextWidth(450, 40, "Value b = " + addends[1].text, 9, Size, Bold));
    RESUME_NEXT(PrintTextWidth(450, 60, "Value c = " + addends[2].text, 12, Size, Bold));

    QString total;
    RESUME_NEXT(total = SignedText(ToInt32(double(a) + b + c)));
    const float rule = RuleSpan({addends[0].text, addends[1].text, addends[2].text, total}, Size);
    RESUME_NEXT(RuleLeftwards(Right, 102, rule));
    RESUME_NEXT(PrintInColumns(Right, 102, total, 1, Size));
    RESUME_NEXT(RuleLeftwards(Right, 120, rule));

    // Each column's carry under the column on its left; the last column's shows only in the
    // total.
    const std::vector<int> carries =
        ColumnCarries({addends[0].text, addends[1].text, addends[2].text});
    for (int column = 0; column + 1 < int(carries.size()); ++column) {
        if (carries[column] != 0) {
            RESUME_NEXT(PrintTextWidth(Right - 2 * Size - Size * column, 119,
                                       QString::number(carries[column]), 0, Size, Bold));
        }
    }

    DrawPlaceValueTable(addends);
    PrintExamples(525, 110, "a = 56 : b = 125 : c = 1000", "a = 1 : b = 263 : c = 9999999",
                  "a + b + c");

    beginWorking();
    RESUME_NEXT(PrintTextWidth(
        10, 25, addends[0].text + " + " + addends[1].text + " + " + addends[2].text + " = " + total,
        9, 8, NotBold));
}

void NumberSystems::Subtractionsub() {
    constexpr int Right = 380; // the units column's digits stand at 362
    constexpr int Size = 18;
    setWorkingHeight(WorkingHeight);
    const std::int32_t a = ToInt32(valueA_);
    const std::int32_t b = ToInt32(valueB_);
    const QString minuend = DigitText(a);
    const QString subtrahend = DigitText(b);

    RESUME_NEXT(PrintInColumns(Right, 69, minuend, 5, Size));
    RESUME_NEXT(PrintInColumns(Right, 93, subtrahend, 6, Size));

    QString difference;
    RESUME_NEXT(difference = SignedText(ToInt32(double(a) - b)));
    const float rule = RuleSpan({minuend, subtrahend, difference}, Size);
    RESUME_NEXT(PrintSignClearOfDigits(int(Right - 15 - rule), 93, "-",
                                       FirstDigitLeft(Right, subtrahend, Size), Size));
    RESUME_NEXT(RuleLeftwards(Right, 117, rule));
    RESUME_NEXT(PrintInColumns(Right, 115, difference, 9, Size));
    RESUME_NEXT(RuleLeftwards(Right, 138, rule));

    // A minuend digit whose working value borrowing changed: the value in red over it, the digit
    // struck through.
    const std::vector<int> working = BorrowedDigits(minuend, subtrahend, difference.trimmed());
    for (int column = 0; column < int(working.size()); ++column) {
        const int value = working[column];
        if (value == ColumnDigit(minuend, column) || value == 0) {
            continue;
        }
        RESUME_NEXT(PrintCentred(ToInt16(370 - 19 * column), 60, QString::number(value), 12, 7,
                                 True, NoDecoration));
        const float strokeLeft = 362.0f - 18 * column;
        RESUME_NEXT(DrawLine(0, strokeLeft, 85, True, strokeLeft + 15, 75, 12, ""));
    }

    RESUME_NEXT(PrintTextWidth(20, 220, "Typical applications.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(20, 240, "From 1235426 subtract 251835", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(20, 260, "Subtract 1215 from 5427", 8, 8, NotBold));
    RESUME_NEXT(
        PrintTextWidth(20, 280, "What is the difference between 1254 and 279?", 8, 8, NotBold));
    PrintExamples(525, 10, "a = 2256 : b = 39", "a = 9999999 : b = 1", "a - b");

    beginWorking();
    RESUME_NEXT(
        PrintTextWidth(10, 25, minuend + " - " + subtrahend + " = " + difference, 9, 8, NotBold));
}

void NumberSystems::Multiplicationsub() {
    constexpr int Right = 280; // the units column's digits stand at 262
    constexpr int Size = 18;
    constexpr int Explanations = 370;
    setWorkingHeight(WorkingHeight);
    const std::int32_t a = ToInt32(valueA_);
    const std::int32_t b = ToInt32(valueB_);
    const QString multiplicand = DigitText(a);
    const QString multiplier = DigitText(b);

    // The rules span the columns of the longest of the numbers and their product.
    float rule = 0;
    RESUME_NEXT(rule =
                    RuleSpan({multiplicand, multiplier, SignedText(ToInt32(double(a) * b))}, Size));
    RESUME_NEXT(PrintInColumns(Right, 70, multiplicand, 9, Size));
    RESUME_NEXT(PrintInColumns(Right, 90, multiplier, 12, Size));
    RESUME_NEXT(PrintTextWidth(ToInt16(265 - rule), 90, QStringLiteral("\u00D7"), 0, Size, Bold));
    RESUME_NEXT(RuleLeftwards(Right, 117, rule));

    // One row per digit of the multiplier from its left, the digit taken at its place value.
    const int rows = int(multiplier.size());
    std::int32_t total = 0;
    for (int row = 1; row <= rows; ++row) {
        const int zeros = rows - row;
        const std::int32_t placeValue =
            ColumnDigit(multiplier, zeros) * std::int32_t(std::pow(10, zeros));
        SkipFailure([&] {
            const std::int32_t partial = ToInt32(double(a) * placeValue);
            total = ToInt32(double(total) + partial);
            PrintInColumns(Right, 95 + 20 * row, SignedText(partial), row, Size);
            PrintTextWidth(Explanations, 103 + 20 * row,
                           "[" + SignedText(partial) + " = " + multiplicand +
                               QStringLiteral(" \u00D7") + SignedText(placeValue) +
                               " ] No. zeros r.h.s " + SignedText(zeros),
                           8, 8, NotBold);
        });
    }
    const int sumRow = rows + 1;
    RESUME_NEXT(RuleLeftwards(Right, 98 + 20 * sumRow, rule));
    RESUME_NEXT(PrintInColumns(Right, 95 + 20 * sumRow, SignedText(total), 9, Size));
    RESUME_NEXT(RuleLeftwards(Right, 118 + 20 * sumRow, rule));
    RESUME_NEXT(PrintTextWidth(Explanations, 103 + 20 * sumRow,
                               "[Sum of" + SignedText(rows) + " rows above.]", 8, 8, NotBold));

    PrintExamples(525, 10, "a = 5160 : b = 12", "a = 115 : b = 9999", QStringLiteral("a \u00D7 b"));

    beginWorking();
    RESUME_NEXT(PrintTextWidth(
        10, 25, multiplicand + QStringLiteral(" \u00D7 ") + multiplier + " = " + SignedText(total),
        9, 8, NotBold));
}

namespace {

// What a step of the worked division passes on: its quotient and the remainder that joins the
// next digit.
struct DivisionStep {
    std::int32_t quotient = 0;
    std::int16_t remainder = 0;
};

// Draws one step: the partial dividend's quotient above the digits it belongs to, its remainder
// small and red after them, and a dotted leader, leader units down and across, to the sentence
// that states the step. The cursor is where the dividend's digits have reached; the remainder
// moves it on.
DivisionStep DrawDivisionStep(std::int32_t partial, std::int32_t divisor,
                              const QString& divisorText, int& cursor, int leader) {
    DivisionStep step;
    step.quotient = ToInt32(std::floor(std::abs(double(partial) / divisor)));
    step.remainder = ToInt16(double(partial) - double(step.quotient) * divisor);
    const QString quotientText = SignedText(step.quotient).trimmed();
    const QString remainderText = SignedText(step.remainder).trimmed();
    RESUME_NEXT(PrintRightWidth(cursor, 30, quotientText, 1, 18, Bold));
    RESUME_NEXT(cursor += PrintTextWidth(cursor, 55, remainderText, 12, 8, Bold));

    const float corner = float(cursor) - 3;
    RESUME_NEXT(DottedLeader(corner, 70, 0, float(leader)));
    RESUME_NEXT(DottedLeader(corner, float(70 + leader), float(leader), 0));
    // The sentence's top stands 8 picture units (6.25 logical) above the leader's end.
    RESUME_NEXT(PrintTextWidth(ToInt16(corner + leader + 5), ToInt16(70 + leader - 6.25),
                               SignedText(partial).trimmed() + QStringLiteral(" \u00F7 ") +
                                   divisorText + " = " + quotientText + " remainder " +
                                   remainderText,
                               0, 8, NotBold));
    return step;
}

// The length of the shortest leading part of the dividend whose quotient by the divisor exceeds
// 1, or 0 when none does (a dividend not greater than the divisor, or a divisor of 0).
int FirstPartialLength(const QString& dividend, std::int32_t divisor) {
    if (divisor == 0) {
        return 0;
    }
    for (int length = 1; length <= dividend.size(); ++length) {
        if (LeadingNumber(dividend.left(length)) / divisor > 1) {
            return length;
        }
    }
    return 0;
}

} // namespace

void NumberSystems::Divisionsub() {
    setWorkingHeight(WorkingHeight);
    RESUME_NEXT(PrintTextWidth(40, 220, "Typical applications.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(40, 240, "8235426 divided by 12", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(40, 260, QStringLiteral("440 \u00F7 88"), 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(40, 280, "How many times will 11 go into 8546279?", 8, 8, NotBold));

    const std::int32_t a = ToInt32(valueA_);
    const std::int32_t b = ToInt32(dividend_);
    const QString divisorText = SignedText(a).trimmed();
    const QString dividendText = SignedText(b).trimmed();
    const int digits = int(dividendText.size());
    // A divisor of 0 cannot be typed; should one reach the page, the figures stand without a
    // quotient or steps, and the working's quotient reads undefined.
    const bool divides = a != 0;

    // The summary: divisor, bracket, dividend, and the quotient with its remainder above.
    RESUME_NEXT(PrintTextWidth(480, 23, dividendText, 2, 10, Bold));
    if (divides) {
        const double quotient = double(b) / a;
        const double whole = std::floor(quotient);
        SkipFailure([&] {
            const int x = 480 + 5 * int(divisorText.size());
            const int width = PrintTextWidth(x, 2, ShortText(whole), 1, 10, Bold);
            PrintTextWidth(x + width + 5, 4,
                           "remainder " + FormatWhole(b - std::int64_t(a) * std::int64_t(whole)), 1,
                           8, Bold);
        });
    }
    RESUME_NEXT(DrawLine(0, 475, 23, False, 10.0f * float(digits + 1), 0, 0, ""));
    RESUME_NEXT(DrawLine(0, 475, 23, False, 0, 25, 0, ""));
    RESUME_NEXT(PrintRightWidth(470, 23, divisorText, 9, 10, Bold));

    // The worked division: the divisor and bracket, then the dividend digit by digit, each step's
    // quotient above it and its remainder joining the next digit.
    RESUME_NEXT(DrawLine(0, 115, 55, False, 0, 35, 0, ""));
    RESUME_NEXT(PrintRightWidth(110, 60, divisorText, 9, 18, Bold));
    int cursor = 120;
    if (const int first = FirstPartialLength(dividendText, a); first > 0) {
        SkipFailure([&] {
            const QString firstPart = dividendText.left(first);
            cursor += PrintTextWidth(cursor, 60, firstPart, 6, 18, Bold);
            int leader = first + 20;
            DivisionStep step =
                DrawDivisionStep(ToInt32(LeadingNumber(firstPart)), a, divisorText, cursor, leader);
            for (int next = first; next < digits; ++next) {
                const QString digit = dividendText.mid(next, 1);
                cursor += PrintTextWidth(cursor, 60, digit, 6, 18, Bold);
                leader += 20;
                step = DrawDivisionStep(step.remainder * 10 + digit.toInt(), a, divisorText, cursor,
                                        leader);
            }
        });
    }
    RESUME_NEXT(DrawLine(0, float(cursor), 55, True, 115, 55, 0, ""));

    RESUME_NEXT(PrintTextWidth(325, 265, "Examples.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(325, 280, "a = 16 : b = 128536", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(325, 295, "a = 2 : b = 88888", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(450, 265, "Equation Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(450, 280, "b / a", 8, 8, NotBold));

    beginWorking();
    // Worked in double: a quotient of more than seven figures keeps every figure it shows.
    const QString quotient = WorkedQuotient(b, a).exactText(FormatValueDouble);
    RESUME_NEXT(PrintTextWidth(
        10, 25, dividendText + QStringLiteral(" \u00F7 ") + divisorText + " = " + quotient, 9, 8,
        NotBold));
}

} // namespace quorinth
