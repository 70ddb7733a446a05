// The page drawers of the Number Conversion window. Positions are logical units; each statement
// that may fail by design is skipped on its own and the page goes on.
//
// Rounding and significant figures are worked on the decimal the number stands for, its shortest
// text that reads back as the same single (what was typed), as a pupil works them on paper: a
// discarded half rounds the last kept figure up, and the places or figures asked for are written,
// zeros included.

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "platform/core/PlainListing.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/numbers/NumberConversion.h"
#include "topics/numbers/WorkedFigures.h"

#include <algorithm>
#include <cmath>

namespace quorinth {

using namespace number_conversion;

namespace {

const QString Times = QStringLiteral("\u00D7 10");  // one step of the chain: "× 10"
const QString Divide = QStringLiteral("\u00F7 10"); // "÷ 10"

// The ×10 and ÷10 loop of page 4 stops after this many rounds.
constexpr int MostShifts = 101;

// The range of values the last figure of a number stands for, from the digits of its signed
// number text: 1.45 stands for 1.445 to 1.455. Both are kept in double, which writes every figure
// of a number of eight figures or more: 123456790 stands for 123456789.5 to 123456790.5.
struct FigureRange {
    double low = 0;
    double high = 0;
};

FigureRange RangeOfLastFigure(const QString& numberText) {
    const QString digits = Unblanked(PlainListing(LeadingNumber(numberText)));
    const qsizetype point = digits.indexOf(u'.');
    const QString figureString = point < 0 ? digits : digits.left(point) + digits.mid(point + 1);
    const double scale = std::pow(10.0, DecimalsShown(digits));
    const double spelled = LeadingNumber(figureString);
    return {(spelled - 0.5) / scale, (spelled + 0.5) / scale};
}

// A fraction's text as the rounding pages write it, without the 0 before its point: "0.13" gives
// ".13", "-0.5" gives "-.5".
QString WithoutZeroBeforePoint(const QString& text) {
    if (text.startsWith(u"0.")) {
        return text.mid(1);
    }
    return text.startsWith(u"-0.") ? u'-' + text.mid(2) : text;
}

} // namespace

QString number_conversion::Unblanked(const QString& listing) {
    return listing.startsWith(u' ') ? listing.mid(1) : listing;
}

int number_conversion::DecimalsOf(const QString& text) {
    return text.contains(u'.') ? DecimalsShown(text) : int(text.size());
}

QString number_conversion::RoundedHalfUp(float value, int places) {
    return WithoutZeroBeforePoint(DecimalText(value, places, places));
}

void NumberConversion::Roundingsub() {
    const QString numberText = PlainListing(DecimalNumber);
    // The value is shared with the index page, whose powers may be negative: no number is rounded
    // to fewer than 0 places.
    const std::int16_t places = std::max<std::int16_t>(PlacesOrIndex, 0);
    RESUME_NEXT(PrintTextWidth(100, 100, "Number to be Rounded...." + numberText, 4, 10, Bold));
    RESUME_NEXT(offerValue(0, "Number", ShortText(DecimalNumber)));
    RESUME_NEXT(PrintTextWidth(100, 130, "No decimal places selected  " + FormatRounded(places), 2,
                               10, Bold));
    RESUME_NEXT(PrintTextWidth(100, 160,
                               "Rounded to " + ListingText(float(places)) +
                                   " Decimal Places = " + RoundedHalfUp(DecimalNumber, places),
                               9, 8, Bold));

    RESUME_NEXT(PrintTextWidth(
        20, 280, "Fractional part of decimal number rounded to n decimal places.", 12, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 295,
                               "If discarded figure is 5 or more previous figure increased by one.",
                               12, 8, Bold));
    RESUME_NEXT(PrintTextWidth(25, 210, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(25, 230, "Decimal Number = 1.99567", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(25, 245, "to 3 decimal places.", 8, 8, NotBold));
}

void NumberConversion::SignificantFiguressub() {
    const QString numberText = PlainListing(DecimalNumber);
    const QString figures = FormatRounded(PlacesOrIndex);
    RESUME_NEXT(offerValue(0, "Number", ShortText(DecimalNumber)));
    RESUME_NEXT(PrintTextWidth(100, 70, "Decimal Number...." + numberText, 9, 10, Bold));
    RESUME_NEXT(
        PrintTextWidth(100, 120, "No significant figures selected  " + figures, 12, 10, Bold));
    SkipFailure([&] {
        const FigureRange range = RangeOfLastFigure(numberText);
        PrintTextWidth(100, 90,
                       "Possible range of values " + Unblanked(ListingText(range.low)) + " to " +
                           Unblanked(ListingText(range.high)),
                       9, 8, NotBold);
    });
    const int count = int(std::abs(LeadingNumber(figures)));
    RESUME_NEXT(
        PrintTextWidth(100, 150,
                       "Number corrected to " + figures + " significant figures = " +
                           WithoutZeroBeforePoint(SignificantFiguresText(DecimalNumber, count)),
                       1, 10, Bold));

    RESUME_NEXT(PrintTextWidth(20, 260, "The first significant figure is the", 5, 8, Bold));
    RESUME_NEXT(
        PrintTextWidth(20, 275, "first non zero number reading from the left.", 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 290, "The number is also rounded as necessary.", 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(25, 190, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(25, 210, "Decimal Number = 6842.561", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(25, 225, "to 5 significant figures.", 8, 8, NotBold));
}

void NumberConversion::ExponentToOrdinarysub() {
    RESUME_NEXT(PrintTextWidth(100, 70, "Number in Exponent Form. " + ExponentText, 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(100, 90, "Ordinary = " + PlainListing(LeadingNumber(ExponentText)),
                               12, 10, Bold));

    RESUME_NEXT(PrintTextWidth(20, 260, "Conversion of number from Exponent to Ordinary form.", 9,
                               8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 275, "A negative exponent (E) value moves the decimal point", 9,
                               8, Bold));
    RESUME_NEXT(PrintTextWidth(
        20, 290, "n places to the left. Positive exponent n places to the right.", 9, 8, Bold));
    RESUME_NEXT(PrintTextWidth(390, 160, "Format of Exponent Values.", 0, 8, Bold, Underlined));
    int y = 175;
    for (const char* example : {"12.3E+6", "55E4.", "55E-4.", "-6.5E5.", "6.5E-5."}) {
        RESUME_NEXT(PrintTextWidth(440, y, example, 0, 8, Bold));
        y += 15;
    }
}

void NumberConversion::StandardToOrdinarysub() {
    const std::int16_t index = PlacesOrIndex;
    const QString base = Unblanked(ListingText(StandardBase));
    const QString indexText = FormatRounded(index);
    RESUME_NEXT(offerValue(0, "Base Number", ShortText(StandardBase)));

    RESUME_NEXT(
        PrintTextWidth(100, 50, "Number in Standard Form = " + base + " " + Times, 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 45, indexText, 12, 8, Bold));
    RESUME_NEXT(PrintTextWidth(150, 75, "Index = " + indexText, 12, 8, Bold));

    const int steps = std::abs(index);
    const QString& step = index < 0 ? Divide : Times;
    RESUME_NEXT(PrintTextWidth(190 - (index < 0 ? 10 * steps : 0), 95, "=  " + base, 9, 10, Bold));
    for (int done = 0; done < steps; ++done) {
        RESUME_NEXT(PrintTextWidth(RightOfLast(5), 95, step, 9, 10, Bold));
    }

    // The base as typed, held in double, moved by the index in double: every figure of
    // 1.23456789 x 10^8 is kept (123456789). A power of ten up to 10^22 is exact in double, so the
    // product or the quotient is the nearest double to the exact result.
    const double power = std::pow(10.0, std::abs(index));
    const double ordinary = index < 0 ? StandardBase / power : StandardBase * power;
    RESUME_NEXT(PrintTextWidth(100, 125, "Ordinary form = " + Unblanked(PlainListing(ordinary)), 5,
                               10, Bold));

    RESUME_NEXT(PrintTextWidth(20, 260, "Conversion of number from Standard to Ordinary form.", 1,
                               8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 275, "Positive Power moves decimal point n places to the right.",
                               1, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 290, "Negative Power moves decimal point n places to the left.",
                               1, 8, Bold));
    RESUME_NEXT(PrintTextWidth(525, 190, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(525, 210, "Decimal Number = 4.3", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(525, 225, "index 4.", 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(525, 240, "Equation Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(525, 260, QStringLiteral("4.3 \u00D7 10^4"), 8, 8, NotBold));
}

void NumberConversion::OrdinaryToStandardsub() {
    const QString number = ShortText(OrdinaryNumber);
    RESUME_NEXT(offerValue(0, "Ordinary Form", number));
    RESUME_NEXT(PrintTextWidth(
        100, 50, "Number in Ordinary Form. " + PlainListing(LeadingNumber(number)), 12, 10, Bold));

    // The mantissa is divided or multiplied by ten through its fifteen-figure text, so that it
    // keeps the figures of the number and no binary remainder.
    double mantissa = LeadingNumber(number);
    int exponent = 0;
    if (mantissa > 1) {
        for (; std::floor(mantissa) >= 10 && exponent < MostShifts; ++exponent) {
            mantissa = LeadingNumber(ShortText(mantissa / 10));
        }
    } else if (mantissa > -1) {
        for (; std::floor(mantissa) == 0 && exponent < MostShifts; ++exponent) {
            mantissa = LeadingNumber(ShortText(mantissa * 10));
        }
        exponent = -exponent;
    }
    const QString mantissaText = ListingText(mantissa);

    RESUME_NEXT(
        PrintTextWidth(100, 110, "Standard Form." + mantissaText + " " + Times, 1, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 105, ListingText(double(exponent)), 1, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 275, "Multiplying by a negative index is the", 5, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 290, "same as dividing by positive index.", 5, 8, Bold));

    if (exponent != 0) {
        const std::int32_t colour = exponent < 0 ? 4 : 1;
        const QString& step = exponent < 0 ? Divide : Times;
        RESUME_NEXT(PrintTextWidth(100, 80, "= " + mantissaText, colour, 10, Bold));
        for (int done = 0; done < std::abs(exponent); ++done) {
            RESUME_NEXT(PrintTextWidth(RightOfLast(10), 80, step, colour, 10, Bold));
        }
    }

    // Ten to the power 0 is 1 and ten to the power 1 is 10, the powers raised.
    RESUME_NEXT(PrintTextWidth(450, 290, "Note: 10", 0, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(0), 287, "0", 0, 7, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 290, "= 1 and 10", 0, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(0), 287, "1", 0, 7, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 290, "= 10", 0, 8, Bold));
    RESUME_NEXT(PrintTextWidth(25, 190, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(25, 210, "Decimal Numbers = 46256.25  :  0.2356", 8, 8, NotBold));
}

} // namespace quorinth
