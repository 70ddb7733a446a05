// The drawers of the pages that convert whole numbers between decimal and binary.

#include "platform/PictureBox.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/Numeric.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/binary/BinaryNumbers.h"

#include <cmath>

namespace quorinth {

namespace {

constexpr bool Bold = true;
constexpr bool NotBold = false;
constexpr int ResultSize = 10;
constexpr int HintSize = 8;

// Page 0: the rows of halving stand 35 units apart from y 20, each fraction ending at x 70.
constexpr int HalvingFirstRow = 20;
constexpr int HalvingRowStep = 35;
constexpr int FractionRight = 70;
constexpr int ArrowColour = 4;

// Page 1: eight rows of place weights, 32 units apart, their texts 30 below the row's y (so from
// y 10); the sum line from x 150.
constexpr int PlaceCount = 8;
constexpr int PlaceRowStart = -20;
constexpr int PlaceTextDrop = 30;
constexpr int PlaceRowStep = 32;
constexpr int SumLineY = 280;
constexpr int SumLineLeft = 150;
constexpr int SumColour = 12;
constexpr int White = 15;

const QString TimesSign = QString(QChar(0x00D7));

// A number as the pages write it without a formatter: " 62", "-1".
QString NumberText(double value) {
    return ListingText(float(value));
}

// Halving with the fraction dropped.
double Half(double n) {
    return std::trunc(n / 2);
}

// How many halvings take n below 1 (at least one).
int HalvingCount(double n) {
    int count = 0;
    do {
        n = Half(n);
        ++count;
    } while (n >= 1);
    return count;
}

// n over 2, ending at x 70 by its measured width.
void PrintHalvingFraction(double n, int y) {
    const QString numerator = NumberText(n).trimmed();
    const std::int16_t width = MeasureFraction(ResultSize, "", False, numerator, "2", Bold);
    std::int16_t bold = True;
    PrintFraction(ToInt16(FractionRight - width), ToInt16(y), ResultSize, "", 12, False, numerator,
                  "2", bold);
}

// The arrow from a row's quotient down to the next row's dividend.
void DrawHalvingArrow(int y) {
    RESUME_NEXT(DrawLine(SolidLine, 120, y + 20, True, 80, y + HalvingRowStep, ArrowColour, ""));
    RESUME_NEXT(DrawWedge(80, y + HalvingRowStep, 1, ArrowColour, 8));
}

} // namespace

void BinaryNumbers::SimpleDecBinsub() {
    const QString decimalText = FormatDecimal(IntegerValue, True);
    RESUME_NEXT(PrintTextWidth(320, 35, "Decimal Number = " + decimalText, 1, ResultSize, Bold));

    double n = LeadingNumber(decimalText);
    const int rows = HalvingCount(n);
    QString binary;
    int y = HalvingFirstRow - HalvingRowStep;
    int drawn = 0;
    do {
        y += HalvingRowStep;
        const double remainder = std::fmod(RoundHalfEven(n), 2);
        RESUME_NEXT(PrintHalvingFraction(n, y));
        RESUME_NEXT(PrintTextWidth(90, y, " = ", 12, ResultSize, Bold));
        RESUME_NEXT(PrintRightWidth(145, y, NumberText(Half(n)), ArrowColour, ResultSize, Bold));
        RESUME_NEXT(
            PrintTextWidth(160, y, " Remainder " + NumberText(remainder), 2, ResultSize, Bold));
        binary.prepend(remainder == 0 ? u'0' : u'1');
        n = Half(n);
        if (++drawn < rows) {
            DrawHalvingArrow(y);
        }
    } while (n >= 1);

    RESUME_NEXT(PrintTextWidth(300, 65, "Divide decimal No. by 2 and note remainder.", 8, HintSize,
                               NotBold));
    RESUME_NEXT(PrintTextWidth(300, 80, "Read binary equivalent from bottom to top.", 8, HintSize,
                               NotBold));
    RESUME_NEXT(PrintTextWidth(250, 295, "Binary Equivalent = " + binary.rightJustified(8, u'0'), 9,
                               ResultSize, Bold));
}

void BinaryNumbers::SimpleBinDecsub() {
    QString binary;
    RESUME_NEXT(binary = FormatBinary(ToInt32(LeadingNumber(BinaryValue))));
    RESUME_NEXT(PrintTextWidth(250, 50, "Binary Number = " + binary, 4, ResultSize, Bold));

    std::int16_t sum = 0;
    int y = PlaceRowStart;
    int x = SumLineLeft;
    for (int place = 0; place < PlaceCount && place < binary.size(); ++place) {
        const QString digit = binary.mid(binary.size() - 1 - place, 1);
        const int weight = 1 << place;
        const int product = weight * digit[0].digitValue();
        const int row = y + PlaceTextDrop;
        RESUME_NEXT(PrintTextWidth(50, row, digit, 9, ResultSize, Bold));
        RESUME_NEXT(PrintTextWidth(100, row, digit + " " + TimesSign, 0, ResultSize, Bold));
        RESUME_NEXT(PrintRightWidth(190, row, NumberText(weight) + "   = ", 0, ResultSize, Bold));
        RESUME_NEXT(PrintRightWidth(220, row, NumberText(product), SumColour, ResultSize, Bold));
        SkipFailure([&] {
            x += PrintTextWidth(x, SumLineY, NumberText(product) + " + ", SumColour, ResultSize,
                                Bold) +
                 5;
        });
        RESUME_NEXT(sum = ToInt16(sum + product));
        y += PlaceRowStep;
    }

    RESUME_NEXT(PrintTextWidth(10, 15, "LSB", 1, HintSize, Bold));
    RESUME_NEXT(PrintTextWidth(10, y, "MSB", 1, HintSize, Bold));
    RESUME_NEXT(PrintTextWidth(x - 14, SumLineY, "+", White, ResultSize, Bold));
    RESUME_NEXT(
        PrintTextWidth(x - 10, SumLineY, "= " + NumberText(sum), SumColour, ResultSize, Bold));
    RESUME_NEXT(
        PrintTextWidth(200, 300, "Decimal Equivalent = " + NumberText(sum), 1, ResultSize, Bold));
}

} // namespace quorinth
