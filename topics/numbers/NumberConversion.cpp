/*
 * Builds the five pages of the number conversion topic, each with its notes, its drawer and its
 * entries, where every entry pairs a label getter with a store run on a confirmed value. Each
 * store checks the value against its page's rules. An unusable value goes through refuse, which
 * shows the message and rewrites the entry's label from the member the page still holds, so that
 * member keeps its last good value. PlacesOrIndex is shared by pages 0, 1 and 3 as decimal places,
 * significant figures or index, so a count entered on one page is what the next page checks
 * against. setDefaults gives every member a value that passes its page's checks.
 */
#include "topics/numbers/NumberConversion.h"

#include "frame/MDIForm1.h"
#include "platform/MessageBox.h"
#include "platform/core/Numeric.h"
#include "platform/core/PlainListing.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputForm.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"

#include <optional>

namespace quorinth {

using namespace number_conversion;

namespace {

// Bounds on the size of the exponent entry's leading number; storeExponentText tries the highest
// bound with AtMost first, and tries the lowest bound with AtLeast only when the first gives no
// limit.
constexpr double ExponentHighest = 1e11; // page 2: magnitude at most
constexpr double ExponentLowest = 1e-11; // page 2: magnitude at least
// BaseLimit goes to CheckInputRange for the page 3 base, and IndexLimit goes to WholeWithin for
// the page 3 index.
constexpr double BaseLimit = 9.9;        // page 3: the base's magnitude at most
constexpr double IndexLimit = 9;         // page 3: the index's magnitude at most

// A number 0 cannot be rounded or put in standard form: the pages work with these instead.
constexpr float RoundingInPlaceOfZero = 1.123456f;
// Used for both a zero base on page 3 and, narrowed to float, a zero ordinary number on page 4, so
// neither member is ever stored as 0.
constexpr double StandardInPlaceOfZero = 1.23456;

// Shared message title of the three rounding and counting stores.
const QString RoundingError = QStringLiteral("Rounding error.");
const QString TooManyPlaces = QStringLiteral("Error. You have selected too many decimal places.");

// The plain number text (no blank in front, "0.5"), as a value label shows a page value.
QString PlainText(float value) {
    return ShortText(value);
}

// The page 2 limit a clamped exponent text becomes, in exponent form: "1E+11", "-1E-11".
QString ExponentLimitText(double limit) {
    // A limit that ClampToRange returns becomes the exponent entry's text, so the stored
    // ExponentText is that limit's text rather than what was typed.
    return quorinth::ExponentText(static_cast<float>(limit), 0);
}

} // namespace

// Page 1 binds its Number to DecimalNumber through memberValue, the same member that page 0 stores
// only through the checks in storeRoundedNumber.
NumberConversion::NumberConversion()
    : TopicWindow(
          {.name = "NumberConversion",
           .title = "NUMBER CONVERSION",
           .actions = {"Equation Editor"},
           .pages = {
               {.title = "Rounding Numbers.",
                .draw = [this] { Roundingsub(); },
                .notes =
                    {"The number of decimal places is the number of figures after the decimal "
                     "point. Rounding a number to n decimal places makes it easier to read, but "
                     "lowers its accuracy.",
                     "To round by hand, look at the figure after the n-th decimal place, the "
                     "decider. When it is five or more, increase the figure before it by one. Then "
                     "discard every figure after the n-th.",
                     "Rounding a decimal fraction to a whole number helps in estimating. How "
                     "accurate the estimate is depends on the size of the whole number against "
                     "the fractional part.",
                     "The fractional part of 2.4 matters far more than that of 120.4. An estimate "
                     "made by rounding is a useful check on a final result."},
                .values = {{"Number", InputKindName::PositiveDecimal,
                            [this] { return PlainText(DecimalNumber); },
                            [this](double typed) { storeRoundedNumber(typed); }},
                           countValue("Decimal Places", InputKindName::PositiveInteger,
                                      [this](double typed) { storeDecimalPlaces(typed); })},
                .actions = QStringList{},
                .offsetX = 60},
               {.title = "Significant Figures.",
                .draw = [this] { SignificantFiguressub(); },
                .notes =
                    {"Significant figures are counted from the first figure that is not zero, "
                     "across the whole and the decimal part of the number, and they set its "
                     "accuracy. The number is also rounded, so the result can show fewer figures "
                     "than were asked for.",
                     "A product or a quotient is never more accurate than the value with the "
                     "fewest significant figures, so rounding all the values to the same format "
                     "eases the work.",
                     "Computers and calculators drop trailing zeros, although every digit has a "
                     "value and a place: a trailing zero written in a fraction means zero.",
                     QStringLiteral(
                         "Written as 0.120 a value can be anything within 0.120 \u00B1 0.0005, "
                         "while the stored value 0.12 stands for 0.12 \u00B1 0.005, so errors can "
                         "arise. Electronic results can differ from those worked by hand, but for "
                         "most practical work such rounding errors can be ignored.")},
                .values = {memberValue("Number", InputKindName::PositiveDecimal, DecimalNumber,
                                       PlainText),
                           countValue("Significant Figs", InputKindName::PositiveInteger,
                                      [this](double typed) { storeSignificantFigures(typed); })},
                .actions = QStringList{},
                .offsetX = 60},
               {.title = "Exponent To Ordinary Form.",
                .draw = [this] { ExponentToOrdinarysub(); },
                .notes = {"Exponent form is a short way of writing very large or very small "
                          "numbers.",
                          "To convert a number to ordinary form, shift the decimal point to the "
                          "left or to the right by as many places as the exponent gives: to the "
                          "left for a negative exponent, to the right for a positive one.",
                          "Enter each of the examples in the equation editor, and try changing the "
                          "values and the number format."},
                // The entry is read as the text typed, not as the number it spells.
                .values = {{"Exponent Form", InputKindName::Exponent,
                            [this] { return ExponentText; },
                            [this](double) { storeExponentText(); }}},
                .offsetX = 40},
               {.title = "Standard Form or Index (SI) To Ordinary Form.",
                .draw = [this] { StandardToOrdinarysub(); },
                .notes =
                    {"In standard form the index tells by which power of ten the base is "
                     "multiplied or divided. It is also called standard index (SI), and commonly "
                     "scientific notation.",
                     "A positive index multiplies by ten, a negative index divides by ten: the "
                     "same as shifting the decimal point and inserting zeros.",
                     "The rules: the base lies between 1 and 10 but is not ten itself (9.9 is "
                     "allowed), and the index is a positive or negative whole number.",
                     "Whole numbers such as 6 or 6.0 should not be entered as the base: the "
                     "conversion treats them as whole numbers, which are not in standard form, "
                     "and gives an error message. A value such as 6.0001 avoids this and still "
                     "gives a high accuracy."},
                .values = {{"Base Number", InputKindName::PositiveDecimal,
                            [this] { return ShortText(StandardBase); },
                            [this](double typed) { storeStandardBase(typed); }},
                           countValue("Index", InputKindName::Integer,
                                      [this](double typed) {
                                          // Unlike the other counts, the index has no refuse path:
                                          // the result of WholeWithin with IndexLimit is stored at
                                          // once.
                                          PlacesOrIndex = WholeWithin(typed, IndexLimit);
                                      })}},
               {.title = "Ordinary to Standard Form or Index (SI).",
                .draw = [this] { OrdinaryToStandardsub(); },
                .notes = {"A number in standard form (standard index, SI) has a single whole "
                          "figure before the decimal point, followed by the decimal figures to the "
                          "accuracy wanted.",
                          "The index gives the power of ten: the number of times the value is "
                          "multiplied or divided by ten.",
                          "A positive index means multiplying, a negative index dividing.",
                          "Try values greater and less than 1, for example 456.1234 and .0004516."},
                .values = {{"Ordinary Form", InputKindName::PositiveDecimal,
                            [this] { return PlainText(OrdinaryNumber); },
                            [this](double typed) {
                                // The number is narrowed to float before the zero test, so the
                                // stored value and the tested value are the same.
                                const float number = ToSingle(typed);
                                OrdinaryNumber =
                                    number == 0 ? float(StandardInPlaceOfZero) : number;
                            }}},
                .actions = QStringList{}},
           }}) {}

// The defaults agree with one another: 1.2345 has more decimals than the 3 places, ExponentText
// holds one capital E, and 2.123456 lists with a point.
void NumberConversion::setDefaults() {
    DecimalNumber = 1.2345f;
    PlacesOrIndex = 3;
    ExponentText = "123E-2";
    OrdinaryNumber = 129.85f;
    StandardBase = 2.123456;
}

// Every count entry built here reads its label from PlacesOrIndex, so all three pages show the
// same shared member; only the store differs.
TopicWindow::PageValue NumberConversion::countValue(const QString& name, const QString& kind,
                                                    std::function<void(double)> store) {
    return {name, kind, [this] { return FormatRounded(PlacesOrIndex); }, std::move(store)};
}

// Index must be the entry's position among the current page's values, because the kept label is
// read from the page that is showing now.
void NumberConversion::refuse(int index, const QString& text, const QString& title,
                              MessageIcon icon) {
    ShowMessage(text, title, MessageButtons::Ok, icon);
    // Every store calls refuse before it assigns anything, so kept.text() still returns the last
    // good value and the label goes back to it.
    const PageValue& kept = pages().at(page()).values.at(index);
    offerValue(index, kept.name, kept.text());
}

// A whole number has no decimal places to round; a number with fewer decimals than the places
// asked for cannot be rounded to them.
void NumberConversion::storeRoundedNumber(double typed) {
    // Zero is swapped for RoundingInPlaceOfZero first, so DecimalNumber is never 0 and the checks
    // below always see a number with decimals.
    float number = ToSingle(typed);
    if (number == 0) {
        number = RoundingInPlaceOfZero;
    }
    const QString text = PlainListing(number);
    // The whole-number test comes first, so a whole number gets its own message even when the
    // places would also be too many.
    if (IsWholeNumber(LeadingNumber(text))) {
        refuse(0,
               "Error. You have either input an integer or whole number,\nor your number is too "
               "large.",
               RoundingError, MessageIcon::Information);
    } else if (PlacesOrIndex > DecimalsOf(text)) {
        // The places are compared with the decimals in the number's listing: for a listing with
        // four figures after its point, 3 or 4 places pass and 5 is refused. PlacesOrIndex may
        // still hold a count set on page 1 or page 3.
        refuse(0, TooManyPlaces, RoundingError, MessageIcon::Information);
    } else {
        DecimalNumber = number;
    }
}

void NumberConversion::storeDecimalPlaces(double typed) {
    const std::int16_t places = WholeWithin(typed);
    // The check runs against the stored DecimalNumber, the mirror of the check in
    // storeRoundedNumber, so the number and the places stay consistent whichever one changes.
    if (places > DecimalsOf(PlainListing(DecimalNumber))) {
        refuse(1, TooManyPlaces, RoundingError, MessageIcon::Information);
    } else {
        PlacesOrIndex = places;
    }
}

// A number is corrected to one significant figure at least: no count below that has a meaning.
void NumberConversion::storeSignificantFigures(double typed) {
    const std::int16_t figures = WholeWithin(typed);
    // Only the lower bound is checked here; counts of 1 and above are stored as they come from
    // WholeWithin.
    if (figures < 1) {
        refuse(1,
               "Error. You have selected too few significant figures.\nA number has at least 1 "
               "significant figure.",
               RoundingError, MessageIcon::Information);
    } else {
        PlacesOrIndex = figures;
    }
}

// The entry as typed, limited in size and then checked for one capital "E" (exponent form).
void NumberConversion::storeExponentText() {
    // The entry's text is read rather than the typed double, because what matters is how the
    // number is spelled, namely its E.
    QString text = InputValueText().trimmed();
    const double number = LeadingNumber(text);
    std::optional<double> limit = ClampToRange(number, ExponentHighest, AtMost);
    RangeMode mode = AtMost;
    if (!limit) {
        limit = ClampToRange(number, ExponentLowest, AtLeast);
        mode = AtLeast;
    }
    // When either bound gives a limit, the text checked below is the limit's exponent text, not
    // the typed text.
    if (limit) {
        text = ExponentLimitText(*limit);
        IgnoreValueChange = True; // the message's label write is no typed value
        ReportClampedValue(*limit, mode);
    }
    // The count is case-sensitive, so an entry written with a small e has no exponents and is
    // refused as ordinary form.
    const qsizetype exponents = text.count(u'E');
    if (exponents == 0) {
        refuse(0, "Number input in Ordinary Form.", "Incorrect input");
    } else if (exponents > 1) {
        refuse(0, "Error. Exponent number format incorrect.", MDIForm1::ProductName);
    } else {
        // The label is offered again after storing, so it shows the stored text, which may be a
        // clamped limit instead of the typed entry.
        ExponentText = text;
        offerValue(0, "Exponent Form", ExponentText);
    }
}

// A base in standard form has a figure before its point and a point: a whole number is refused.
void NumberConversion::storeStandardBase(double typed) {
    // Zero is replaced before the range check, so the point test never sees a zero base.
    double base = typed == 0 ? StandardInPlaceOfZero : typed;
    // The base goes through CheckInputRange against 9.9 with AtMost before its text is built, so
    // the point test below sees the base as it stands after that call.
    CheckInputRange(base, BaseLimit, AtMost);
    const QString text = Unblanked(ListingText(base));
    // A base whose listing has no decimal point is refused as not being in standard form; a value
    // such as 6.0001 passes.
    if (!text.contains(u'.')) {
        refuse(0,
               "Error. Number you have input is. " + text +
                   "  which is not in standard form.\nThere should one digit before a decimal "
                   "point, i.e. 6.4 or 1.234\nSee topic Notes.",
               "Format error.", MessageIcon::Information);
    } else {
        StandardBase = base;
    }
}

} // namespace quorinth
