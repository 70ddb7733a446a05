#include "topics/numbers/PowersIndices.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/RunStateReset.h"

#include <cmath>
#include <cstdlib>

namespace quorinth {

namespace {

constexpr double IndexLimit = 9;      // every typed index: magnitude at most
constexpr double RootIndexLowest = 1; // page 1's index: the root 1/i needs i at least 1

const QString EquationEditor = QStringLiteral("Equation Editor");

// Whether the standard form page's value buttons edit the bases, not the indices: changed only by
// that page's second action button and kept for the rest of the run, whatever page or window is
// opened; a new run, and ResetSharedState, start with the indices.
bool& EditBases() {
    static bool editBases = false;
    [[maybe_unused]] static const bool resetWithSharedState = [] {
        ResetWithSharedState([] { editBases = false; });
        return true;
    }();
    return editBases;
}

} // namespace

PowersIndices::PowersIndices()
    : TopicWindow(
          {.name = "PowersIndices",
           .title = "POWERS AND INDICES",
           .actions = {EquationEditor},
           .pages = {
               {.title = "Powers of a Number",
                .draw = [this] { PowersOfNumbersub(); },
                .notes = {"The power of a number is the number of times it is multiplied by "
                          "itself, and the value of the power is called the index. A positive "
                          "index is worked directly; a negative index by taking the reciprocal.",
                          "With a negative index the working is shown as a simplified fraction. "
                          "On a scientific calculator a fractional index is first converted into "
                          "its decimal equivalent."},
                .values = {baseValue("Base Number"), indexValue("Index", Index1)}},
               {.title = "Fractional Indices.",
                .draw = [this] { FractionalIndicessub(); },
                .notes = {"An index can also be a fraction, positive or negative.",
                          "When checking with a scientific calculator, convert the fractional "
                          "index into its decimal equivalent.",
                          "The topic on algebra rules tells more about these values."},
                .values = {baseValue("Base"), rootIndexValue()}},
               {.title = "Multiplying Numbers with Indices.",
                .draw = [this] { MultiplyIndicessub(); },
                .notes = {"When identical bases carrying indices are multiplied, the indices are "
                          "added.",
                          QStringLiteral("Typical values show that the indices add like whole "
                                         "numbers: 2\u00B3 \u00D7 2\u00B2 = 2 to the power 5. "
                                         "This holds only when all the bases are the same."),
                          "Negative indices are written in brackets, as (-3), so that two signs "
                          "never stand next to one another."},
                .values = {baseValue("Base Number"), indexValue("Index i1", Index1),
                           indexValue("Index i2", Index2), indexValue("Index i3", Index3)}},
               {.title = "Dividing Numbers with Indices.",
                .draw = [this] { DivideIndicessub(); },
                .notes = {"For division the indices are subtracted."},
                .values = {baseValue("Base Number"), indexValue("Index i1", Index1),
                           indexValue("Index i2", Index2), indexValue("Index i3", Index3)}},
               {.title = "Multiplying and Dividing Standard Form or Index (SI) Numbers.",
                .draw = [this] { StandardFormsub(); },
                .notes = {"Powers of different bases cannot be multiplied or divided directly by "
                          "adding or subtracting their indices.",
                          "First find the value of each base to the power of its index, then "
                          "calculate in the ordinary way."}},
           }}) {
    // The values start at their defaults: a window built afresh draws the page it is remembered
    // at before it sets the page up, and the fractional indices divide by Index1.
    setDefaults();
}

// The standard form page's buttons follow the choice, which ResetSharedState may have put back.
void PowersIndices::setDefaults() {
    offerStandardFormButtons();
    BaseNumber = 7;
    Index1 = 4;
    Index2 = 2;
    Index3 = 5;
    Index4 = -3;
    BaseN1 = 3;
    BaseN2 = 5;
    BaseN3 = 8;
    BaseN4 = 6;
}

TopicWindow::PageValue PowersIndices::baseValue(const QString& name) {
    return {name, InputKindName::PositiveDecimal, [this] { return baseText(); },
            [this](double typed) { BaseNumber = std::abs(ToSingle(typed)); }};
}

TopicWindow::PageValue PowersIndices::indexValue(const QString& name, std::int16_t& index) {
    return {name, InputKindName::Integer, [&index] { return FormatRounded(index); },
            [&index](double typed) { index = WholeWithin(typed, IndexLimit); }};
}

// The index of the root 1/i: 0 has no root, so the index is held at least 1.
TopicWindow::PageValue PowersIndices::rootIndexValue() {
    return {"Index 1/i", InputKindName::PositiveInteger,
            [this] { return FormatRounded(std::abs(Index1)); },
            [this](double typed) {
                Index1 = WholeWithin(typed, IndexLimit);
                CheckInputRange(Index1, RootIndexLowest, AtLeastRaised);
            }};
}

void PowersIndices::offerStandardFormButtons() {
    PageDesign& standardForm = pageRow(StandardFormPage);
    if (EditBases()) {
        standardForm.values = {
            memberValue("Base n1", InputKindName::PositiveDecimal, BaseN1, FormatTyped),
            memberValue("Base n2", InputKindName::PositiveDecimal, BaseN2, FormatTyped),
            memberValue("Base n3", InputKindName::PositiveDecimal, BaseN3, FormatTyped),
            memberValue("Base n4", InputKindName::PositiveDecimal, BaseN4, FormatTyped)};
    } else {
        standardForm.values = {indexValue("Index i1", Index1), indexValue("Index i2", Index2),
                               indexValue("Index i3", Index3), indexValue("Index i4", Index4)};
    }
    // The second button names what a click switches to.
    standardForm.actions =
        QStringList{EquationEditor, EditBases() ? "Index Values" : "Base Values"};
}

void PowersIndices::triggerClicked(int page, int index) {
    if (index == 0) {
        TopicWindow::triggerClicked(page, index);
    } else if (index == 1 && page == StandardFormPage) {
        EditBases() = !EditBases();
        Proc_1();
    }
}

QString PowersIndices::baseText() const {
    return FormatTyped(BaseNumber);
}

void PowersIndices::showBaseLabel() {
    offerValue(0, pages().at(page()).values.at(0).name, baseText());
}

} // namespace quorinth
