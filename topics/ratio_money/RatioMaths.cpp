/*
 * Builds the page design of the ratio topic window in either of its two editions and keeps the
 * four values its pages edit. The constructor hands designOf's result to TopicWindow. Each page's
 * draw lambda and value closures hold references to this window and its members, and read them
 * only when called. Both pages edit partA, partB and partC, so a ratio typed on one page also
 * shows on the other. setDefaults restores 25 : 12 : 5 and a quantity of 500.
 */
#include "topics/ratio_money/RatioMaths.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"

#include <cmath>

namespace quorinth {

namespace {

// Every page of both editions gets the same four toolbar buttons.
constexpr std::int32_t WithWorking = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
// Only the Ratio edition is given this slot.
constexpr std::int16_t RatioSlot = 61;

// The first note of page 0 in both editions, so it is written once.
const QString RatioFirstNote =
    "A ratio measures the relationship between the fractional parts of a whole and is a way of "
    "comparing quantities. If all the ingredients of a cake are doubled and their ratio stays the "
    "same, the weight of the cake can be expected to double.";

// Page 0 notes for the RatioMaths edition; the empty fourth entry fills the four-note array.
const std::array<QString, 4> RatioMathsRatioNotes = {
    RatioFirstNote,
    "To convert numbers expressed as a ratio, first add them together and write each one as a "
    "fraction of the total: the actual values are then easier to read. The fractions always add "
    "up to one, the whole.",
    "Ratios can often be made more meaningful by cancelling. In 15 : 25 : 35 each figure divides "
    "by 5, giving 3 : 5 : 7; the relationship is unchanged.",
    ""};

// Page 0 notes for the Ratio edition, which has a fourth note and a worked current-divider example
// in place of the cancelling note.
const std::array<QString, 4> RatioRatioNotes = {
    RatioFirstNote,
    "To convert numbers expressed as a ratio, first add them together and write them as "
    "fractions: the actual values are then more meaningful. The fractions always add up to one, "
    "the whole.",
    "A practical application: dividing a length of cable in the ratio 7 : 5, or the currents of a "
    "divider circuit flowing in the ratio 4 : 5. With the smaller current 20mA, 20 \u00F7 4 = 5mA, "
    "so the other branch carries 5mA \u00D7 5 = 25mA and the total current is 20mA + 25mA = 45mA.",
    "Ratios apply particularly to the logarithmic change between two levels of sound or of power "
    "output."};

// Page 1 notes, shared by both editions; the fourth entry is empty.
const std::array<QString, 4> DivisionNotes = {
    "An example of dividing a quantity into proportional parts: 125 items are to be shared "
    "accurately among three people in the ratio 5 : 8 : 10. Can they be divided evenly, or must "
    "some items be broken into smaller parts? How much does each person receive, and how many are "
    "left over if single items cannot be split?",
    "To answer the second part, add the whole numbers received and subtract them from the total "
    "number of items: here just one is left over.",
    "To calculate, write the quantity as a fraction of the parts to be distributed and multiply by "
    "the ratios. In this example the decimal parts cannot be avoided, but they show the accuracy "
    "of the calculation.",
    ""};

} // namespace

// Page 0's working is 134 pixels high in the RatioMaths edition and 148 in the Ratio edition.
RatioMaths::RatioMaths(Edition edition)
    : TopicWindow(designOf(*this, edition)),
      ratioWorkingHeight_(edition == Edition::RatioMaths ? 134 : 148) {}

// The two editions differ only in name, action buttons and actions (none in Ratio), page 0 notes
// and the slot; pages, titles and values are the same.
TopicWindow::Design RatioMaths::designOf(RatioMaths& window, Edition edition) {
    const bool second = edition == Edition::Ratio;
    Design design{.name = second ? "Ratio" : "RatioMaths",
                  .title = "RATIO",
                  .actionButtons = second ? 0 : 3,
                  .actions = second ? QStringList() : QStringList{"Equation Editor"},
                  .drawsWorking = true,
                  .pages = {
                      {.title = "Ratio.",
                       .draw = [&window] { window.Ratiosub(); },
                       .notes = second ? RatioRatioNotes : RatioMathsRatioNotes,
                       .toolbar = WithWorking,
                       .values = {magnitudeValue("Value a", window.partA),
                                  magnitudeValue("Value b", window.partB),
                                  magnitudeValue("Value c", window.partC)}},
                      {.title = "Proportional Parts Quantity Division.",
                       .draw = [&window] { window.ProportionalDivisionsub(); },
                       .notes = DivisionNotes,
                       .toolbar = WithWorking,
                       .values = {magnitudeValue("Quantity", window.quantity),
                                  magnitudeValue("Value a", window.partA),
                                  magnitudeValue("Value b", window.partB),
                                  magnitudeValue("Value c", window.partC)}},
                  }};
    // The RatioMaths edition keeps the design's default slot.
    if (second) {
        design.slot = RatioSlot; // no contents chapter states it
    }
    return design;
}

// Reading shows the member through FormatRounded; storing keeps the magnitude of the typed number,
// so a typed -7 is stored as 7.
TopicWindow::PageValue RatioMaths::magnitudeValue(const QString& name, float& member) {
    return {name, InputKindName::PositiveInteger, [&member] { return FormatRounded(member); },
            [&member](double typed) { member = ToSingle(std::fabs(typed)); }};
}

// With these defaults the total is 25 + 12 + 5 = 42 parts, and page 1 divides 500 among them.
void RatioMaths::setDefaults() {
    partA = 25;
    partB = 12;
    partC = 5;
    quantity = 500;
}

} // namespace quorinth
