// The page drawers of the Number Conversion window. Positions are logical units; each statement
// that may fail by design is skipped on its own and the page goes on.
//
// Rounding and significant figures are worked on the digits of the number's text, as a pupil
// works them on paper, with the arithmetic in single precision where the result is stored.

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "platform/core/PlainListing.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/numbers/NumberConversion.h"

#include <algorithm>
#include <cmath>

namespace quorinth {

using namespace number_conversion;

namespace {

const QString Times = QStringLiteral("\u00D7 10");  // one step of the chain: "× 10"
const QString Divide = QStringLiteral("\u00F7 10"); // "÷ 10"

// The ×10 and ÷10 loop of page 4 stops after this many rounds.
constexpr int MostShifts = 101;

// The number of characters after the decimal point, 0 when the text has none.
int DecimalsShown(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

QString DropTrailing(QString text, QChar c) {
    while (text.endsWith(c)) {
        text.chop(1);
    }
    return text;
}

// A number corrected to significant figures, and the range of values its last figure stands for.
struct SignificantFigures {
    float low = 0;
    float high = 0;
    QString corrected;
};

// numberText is the single's signed number text, figures the count asked for. The figures to
// keep are rounded as a fraction below 1 (".12345" to three places); the digits that are not kept
// become zeros and the point goes back. A count beyond the number's figures keeps them all.
SignificantFigures CorrectToSignificantFigures(const QString& numberText, bool whole, int figures) {
    const QString digits = Unblanked(PlainListing(LeadingNumber(numberText)));
    const int length = int(digits.size());
    const int point = int(digits.indexOf(u'.')) + 1; // 1-based, 0 when none
    const QString before = point > 0 ? digits.left(point - 1) : QString();
    const QString after = digits.right(length - point);
    const QString figureString = before + after;

    SignificantFigures result;
    const int fractionDigits = point > 0 ? int(figureString.size() - before.size()) : 0;
    const double scale = std::pow(10.0, fractionDigits);
    const double spelled = LeadingNumber(figureString);
    result.low = ToSingle((spelled - 0.5) / scale);
    result.high = ToSingle((spelled + 0.5) / scale);

    const qsizetype firstFigure =
        std::distance(figureString.begin(), std::find_if(figureString.begin(), figureString.end(),
                                                         [](QChar c) { return c != u'0'; }));
    const int leadingZeros = int(firstFigure);
    const int kept = std::min(figures, int(figureString.size()) - leadingZeros);
    const int places = kept + leadingZeros;
    const float fraction = ToSingle(LeadingNumber("." + figureString));
    const float power = ToSingle(std::pow(10.0, places));
    const float rounded = RoundedHalfUp(fraction, power);

    QString corrected;
    if (rounded < 1) {
        QString figuresKept = Unblanked(PlainListing(rounded)).mid(1);
        figuresKept = figuresKept.leftJustified(length, u'0');
        corrected = figuresKept.left(before.size()) + (point > 0 ? "." : "") +
                    figuresKept.right(after.size() + 1);
        corrected = DropTrailing(DropTrailing(corrected, u'0'), u'.');
    } else {
        // The kept figures were all nines and carry into a new leading figure: 9.99 to two
        // figures is 10, 0.999 is 1, 9999 is 10000. These zeros are figures, never dropped.
        corrected = "1" + QString(point > 0 ? before.size() : after.size(), u'0');
    }
    if (whole) {
        const qsizetype wholeDigits =
            std::count_if(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
        corrected = corrected.leftJustified(wholeDigits, u'0');
    }
    result.corrected = corrected;
    return result;
}

} // namespace

QString number_conversion::Unblanked(const QString& listing) {
    return listing.startsWith(u' ') ? listing.mid(1) : listing;
}

int number_conversion::DecimalsOf(const QString& text) {
    return text.contains(u'.') ? DecimalsShown(text) : int(text.size());
}

float number_conversion::RoundedHalfUp(float value, double scale) {
    return ToSingle(std::floor(double(value) * scale + 0.5) / scale);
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
    SkipFailure([&] {
        const double scale = std::pow(10.0, places);
        const float number = ToSingle(LeadingNumber(numberText));
        const QString rounded = Unblanked(PlainListing(RoundedHalfUp(number, scale)));
        PrintTextWidth(100, 160,
                       "Rounded to " + ListingText(float(DecimalsShown(rounded))) +
                           " Decimal Places = " + rounded,
                       9, 8, Bold);
    });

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
    const bool whole = std::floor(DecimalNumber) == DecimalNumber;
    const QString figures = FormatRounded(PlacesOrIndex);
    RESUME_NEXT(offerValue(0, "Number", ShortText(DecimalNumber)));
    RESUME_NEXT(PrintTextWidth(100, 70, "Decimal Number...." + numberText, 9, 10, Bold));
    RESUME_NEXT(
        PrintTextWidth(100, 120, "No significant figures selected  " + figures, 12, 10, Bold));
    SkipFailure([&] {
        const SignificantFigures result =
            CorrectToSignificantFigures(numberText, whole, int(std::abs(LeadingNumber(figures))));
        RESUME_NEXT(PrintTextWidth(100, 90,
                                   "Possible range of values " +
                                       Unblanked(ListingText(result.low)) + " to " +
                                       Unblanked(ListingText(result.high)),
                                   9, 8, NotBold));
        RESUME_NEXT(PrintTextWidth(100, 150,
                                   "Number corrected to " + figures +
                                       " significant figures = " + result.corrected,
                                   1, 10, Bold));
    });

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

    const double ordinary = StandardBase * std::pow(10.0, index);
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
