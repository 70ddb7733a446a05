#pragma once

// The "NUMBER CONVERSION" topic window: rounding to decimal places, significant figures, and the
// conversions between exponent form, standard form and ordinary form.
//
// A typed value is checked once, when it is confirmed: a value the page cannot work with is
// refused with its message and the last good value stays, label included, so a redraw (resize,
// print, copy, scale) never shows a message.

#include "frame/TopicWindow.h"
#include "platform/MessageBox.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace quorinth {

// The number texts the pages work on.
namespace number_conversion {
// The signed number text without its leading blank: " .5" gives ".5", "-.5" stays.
QString Unblanked(const QString& listing);
// The number of characters after a text's decimal point; its whole length when it has none.
int DecimalsOf(const QString& text);
// The rounding rule the rounding page teaches: the decimal the value stands for (its shortest text,
// what was typed) kept to the places, a discarded half rounding the last kept figure up (away from
// zero for a negative value), written with all the places and no 0 before the point of a
// fraction: 2.675 to 2 places is "2.68", 1.001 to 2 is "1.00", 0.125 to 2 is ".13".
QString RoundedHalfUp(float value, int places);
} // namespace number_conversion

class NumberConversion : public TopicWindow {
    Q_OBJECT

public:
    NumberConversion();

    // The pages, by TopicPage(52).
    enum Page {
        RoundingPage = 0,
        SignificantFiguresPage = 1,
        ExponentToOrdinaryPage = 2,
        StandardToOrdinaryPage = 3,
        OrdinaryToStandardPage = 4,
    };

private:
    void setDefaults() override;

    // PlacesOrIndex as a page offers it, its label by FormatDecimal with rounding on.
    PageValue countValue(const QString& name, const QString& kind,
                         std::function<void(double)> store);

    // The stores of the typed values, each with its page's checks.
    void storeRoundedNumber(double typed);
    void storeDecimalPlaces(double typed);
    void storeSignificantFigures(double typed);
    void storeExponentText();
    void storeStandardBase(double typed);
    // A refused value: the message, and the label back at the value the page keeps.
    void refuse(int index, const QString& text, const QString& title,
                MessageIcon icon = MessageIcon::None);

    // The page drawers (NumberConversionPages.cpp).
    void Roundingsub();
    void SignificantFiguressub();
    void ExponentToOrdinarysub();
    void StandardToOrdinarysub();
    void OrdinaryToStandardsub();

    // The values; every Proc_1 sets them back to their defaults.
    float DecimalNumber = 0;        // pages 0 and 1, never 0
    std::int16_t PlacesOrIndex = 0; // decimal places (page 0), figures (page 1), index (page 3)
    QString ExponentText;           // page 2, as typed: one capital "E", 1E-11 to 1E+11 in size
    double StandardBase = 0;        // page 3, with a decimal point in its text, at most 9.9
    float OrdinaryNumber = 0;       // page 4, never 0
};

} // namespace quorinth
