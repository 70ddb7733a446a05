// The written methods of the Number Systems window: whole numbers set out in columns and worked
// digit by digit, with their working in one line for the calculations window.

#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/Numeric.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/number_systems/DigitColumns.h"
#include "topics/number_systems/NumberSystems.h"

#include <algorithm>
#include <array>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;

// The working of the written methods is drawn this many pixels high at the base size.
constexpr int WorkingHeight = 148;

// A whole number of the figures as its digits (0 gives "0").
QString DigitText(std::int32_t number) {
    return FormatValue(float(number), False);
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

// A black line from (x, y), length units to the left.
void RuleLeftwards(float x, float y, float length) {
    DrawLine(0, x, y, False, -length, 0, 0, "");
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
    for (const auto& [heading, x] : headings) {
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

void NumberSystems::DrawAddition() {
    constexpr int Right = 250; // the units column's digits stand at 240
    constexpr int Size = 10;
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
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
    RESUME_NEXT(PrintTextWidth(Right - Size - widest, 86, " +", 0, Size, Bold));
    RESUME_NEXT(PrintTextWidth(450, 20, "Value a = " + addends[0].text, 2, Size, Bold));
    RESUME_NEXT(PrintTextWidth(450, 40, "Value b = " + addends[1].text, 9, Size, Bold));
    RESUME_NEXT(PrintTextWidth(450, 60, "Value c = " + addends[2].text, 12, Size, Bold));

    QString total;
    RESUME_NEXT(total = SignedText(ToInt32(double(a) + b + c)));
    RESUME_NEXT(RuleLeftwards(Right, 102, widest));
    RESUME_NEXT(PrintInColumns(Right, 102, total, 1, Size));
    RESUME_NEXT(RuleLeftwards(Right, 120, widest));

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

void NumberSystems::DrawSubtraction() {
    constexpr int Right = 380; // the units column's digits stand at 362
    constexpr int Size = 18;
    RESUME_NEXT(setWorkingHeight(WorkingHeight));
    const std::int32_t a = ToInt32(valueA_);
    const std::int32_t b = ToInt32(valueB_);
    const QString minuend = DigitText(a);
    const QString subtrahend = DigitText(b);

    std::int16_t width = 0;
    RESUME_NEXT(width = ToInt16(PrintInColumns(Right, 69, minuend, 5, Size) + 5));
    std::int16_t subtrahendWidth = 0;
    RESUME_NEXT(subtrahendWidth = PrintInColumns(Right, 93, subtrahend, 6, Size));
    if (subtrahendWidth > width) {
        width = ToInt16(subtrahendWidth + 5);
    }
    RESUME_NEXT(PrintTextWidth(365 - width, 93, "-", 0, Size, Bold));

    QString difference;
    RESUME_NEXT(difference = SignedText(ToInt32(double(a) - b)));
    RESUME_NEXT(RuleLeftwards(Right, 117, width));
    RESUME_NEXT(PrintInColumns(Right, 115, difference, 9, Size));
    RESUME_NEXT(RuleLeftwards(Right, 138, width));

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

} // namespace quorinth
