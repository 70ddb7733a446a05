/*
 * Builds the pages of the algebra windows from a list of drawings. The constructor gives
 * TopicWindow one empty page design per drawing, then fills each slot with row(), which picks that
 * drawing's title, draw call, notes, toolbar and editable values. All editable values bind by
 * reference to VarA to VarD, so every page reads and writes the same four numbers, and setDefaults
 * puts them back. Plain variables are edited as decimals through memberValue; the rectangle's
 * sides go through side(), which range-checks the typed length before storing it.
 */
#include "topics/algebra_equations/Algebra1Pages.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/SharedState.h"

namespace quorinth {

namespace {

// A side of the rectangle is at most this long, in centimetres.
constexpr double SideLimit = 9;

// The toolbar mask every page design in row() uses: print, copy, notes and the calculations
// window.
constexpr std::int32_t WithWorking = MaskPrint | MaskCopy | MaskNotes | MaskCalc;

// Each notes array has four slots, one paragraph per slot.
const std::array<QString, 4> LikeTermsNotes = {
    "Many students fear algebra, yet they write computer programs with ease. Algebra and "
    "programming both use variables, constants and the symbols of the four operations, and both "
    "combine them into expressions that conform to a set of rules or errors occur. Each "
    "expression should be reduced to its simplest form.",
    "Algebra enables us to manipulate variables, formulae and simplify expressions without have "
    "to concern ourselves with the actual values.",
    QStringLiteral("The example is a string of algebraic 'terms' i.e. 2a or -3a. Each term is a "
                   "fixed value (constant) with the letter 'a' standing for the variable; such "
                   "terms are called products and are written in the shorthand form of 2 \u00D7 "
                   "a, and -3 \u00D7 a. See the algebra rules topic."),
    "Combining the terms is fundamental to the simplification of an algebraic expression. Here "
    "the terms are shown as additions, though they could equally be subtractions. Regroup the "
    "variables, add all the positive terms and all the negative terms separately, then sum the "
    "totals of the two groups. Finally calculate the result for your chosen value for a.",
};

const std::array<QString, 4> UnlikeTermsNotes = {
    "This simple algebraic list of terms uses four variables, a, b, c and d. Each of which "
    "represents a different item and must always remain quite separate as they are unlike.",
    "Let the letters stand for fruit: (a)pples, (b)ananas, (c)herries and (d)amsons. They cannot "
    "be added together directly without losing their descriptive names and becoming pieces of "
    "fruit, which may or may not be what is required.",
    "Unlike terms are grouped before they are summed: put all the apples together before "
    "counting. Only the final line rewrites the groups as an expression, which cannot be "
    "simplified further and keeps the individual names, although it could be totalled to become "
    "fruit.",
    "Input each of the expressions into the equation editor to familiarise yourself with the "
    "principles involved.",
};

const std::array<QString, 4> ChangingSignsNotes = {
    "The positive and negative sings are frequently changed in algebra in order to simplify an "
    "expression. Rewriting the expression by removing the brackets has an effect on the result "
    "when a negative sign is found before an open bracket.",
    "Removing the brackets from the first equation does not change the result. Here a, is added "
    "to the difference between the values given to b, c and d. ",
    "In arithmetic a '-' sign means subtracting the amount to the right of it from that to the "
    "left. In algebra this also means the opposite to positive.",
    "Removing the brackets in the second equation requires you to change the signs inside the "
    "brackets. Prove this by using the equation editor insert the second equation without the "
    "brackets before changing the signs.",
};

// Only two paragraphs are given here, so the last two slots are default-constructed, empty
// QStrings.
const std::array<QString, 4> FormulaTransformationNotes = {
    "The subject of the equation is the variable to be found: the area 'c' in the first example "
    "and the side 'b' in the second. The expression is written in algebraic form. Formulae "
    "transformations should be made before inserting the final values, unlike the calculations "
    "window, where the process is shown using actual values.",
    "Manipulation of the variables is across the equals sign (shorthand L.H.S left hand side and "
    "R.H.S for right hand side) also above and below the division line. Variables with the same "
    "sign above and below the line can be cancelled.",
};

// The four terms pages (addition, subtraction and the two mixed ones) all share these notes.
const std::array<QString, 4> TermsNotes = {
    "This page is one of a series of examples of numbers written in algebraic form. Its fixed "
    "values are referred to as a numeric coefficient or constant, and placing the coefficient "
    "next to the variable (in this case, a or b) means to multiply by.",
    "Shorthand leaves out the multiplication sign. The expression has been expanded to include "
    "these multiplication signs. Note the use of brackets, the content of which must be carried "
    "out first.",
    "Where the same variable appears, i.e. a, and a, then the coefficient can remain within the "
    "brackets and the variable be placed outside. Try adjusting the values and follow through the "
    "expression to the final answer.",
    "Note also that you must not try to calculate mixed variables as they use different symbols, "
    "this is because they actually represent different 'things'.",
};

} // namespace

// Every window built on this class shows the title "ALGEBRA 1", draws working and offers the
// Equation Editor action. It starts with as many blank page designs as there are drawings. The
// slot is optional; Algebra1Maths passes none.
Algebra1Pages::Algebra1Pages(const QString& name, std::optional<std::int16_t> slot,
                             const std::vector<Drawing>& drawings, WorkingStyle style)
    : TopicWindow({.name = name,
                   .title = "ALGEBRA 1",
                   .slot = slot,
                   .actions = {"Equation Editor"},
                   .drawsWorking = true,
                   .pages = std::vector<PageDesign>(drawings.size())}),
      style_(style) {
    // A page's index is its position in drawings, so a subclass's Page enum must list its pages in
    // the same order as its drawings. For example, Algebra1Maths passes FormulaTransformation
    // fourth, which matches FormulaTransformationPage = 3.
    for (int page = 0; page < int(drawings.size()); ++page) {
        pageRow(page) = row(drawings[page]);
    }
}

// These are the starting values that every page shares: a = 9, b = 6, c = 2, d = 3.
void Algebra1Pages::setDefaults() {
    VarA = 9;
    VarB = 6;
    VarC = 2;
    VarD = 3;
}

// The returned value keeps a reference to the float it edits, so that float must outlive the page
// design; here it is always one of VarA to VarD.
TopicWindow::PageValue Algebra1Pages::variable(const QString& name, float& value) {
    return memberValue(name, InputKindName::Decimal, value, FormatTyped);
}

// Unlike variable(), a side is shown and typed as a length. Its setter range-checks the typed
// value first and then stores it.
TopicWindow::PageValue Algebra1Pages::side(const QString& name, float& value) {
    return {name, InputKindName::Length, [&value] { return FormatLengthTyped(value); },
            [&value](double typed) {
                // Clamped before it is held as a single, so that no typed number is too large.
                CheckInputRange(typed, SideLimit, AtMost);
                // The conversion to single comes only after CheckInputRange has capped the value
                // at SideLimit (9 cm), so a huge typed value never reaches ToSingle.
                value = ToSingle(typed);
                // The dialog wrote the side to two decimals; the label shows it as typed.
                ShowStoredValue(FormatLengthTyped(value));
            }};
}

// Builds one page's design for the given drawing. The draw lambdas capture this, so they only work
// while the window is alive.
TopicWindow::PageDesign Algebra1Pages::row(Drawing drawing) {
    // These value lists are shared by more than one case below. The other pages build their own
    // shorter lists, with only a or only b editable.
    const std::vector<PageValue> allFour = {
        variable("Variable a", VarA), variable("Variable b", VarB), variable("Variable c", VarC),
        variable("Variable d", VarD)};
    const std::vector<PageValue> aAndB = {variable("Variable a", VarA),
                                          variable("Variable b", VarB)};
    switch (drawing) {
    case Drawing::LikeTerms:
        return {.title = "Combining of Like Terms.",
                .draw = [this] { DrawCombiningLikeTerms(); },
                .notes = LikeTermsNotes,
                .toolbar = WithWorking,
                .values = {variable("Variable a", VarA)}};
    case Drawing::UnlikeTerms:
        return {.title = "Combining of Unlike Terms.",
                .draw = [this] { DrawCombiningUnlikeTerms(); },
                .notes = UnlikeTermsNotes,
                .toolbar = WithWorking,
                .values = allFour};
    case Drawing::ChangingSigns:
        return {.title = "Changing the Signs.",
                .draw = [this] { DrawChangingSigns(); },
                .notes = ChangingSignsNotes,
                .toolbar = WithWorking,
                .values = allFour};
    // On this page VarA and VarB are edited as sides, at most 9 cm. On every other page the same
    // two values are plain decimals with no such limit.
    case Drawing::FormulaTransformation:
        return {.title = "Formula Transformation.",
                .draw = [this] { DrawFormulaTransformation(); },
                .notes = FormulaTransformationNotes,
                .toolbar = WithWorking,
                .values = {side("Side a", VarA), side("Side b", VarB)}};
    case Drawing::Addition:
        return {.title = "Algebra Addition.",
                .draw = [this] { DrawAlgebraAddition(); },
                .notes = TermsNotes,
                .toolbar = WithWorking,
                .values = aAndB};
    // Only b is offered here, while the addition page offers both a and b.
    case Drawing::Subtraction:
        return {.title = "Algebra Subtraction.",
                .draw = [this] { DrawAlgebraSubtraction(); },
                .notes = TermsNotes,
                .toolbar = WithWorking,
                .values = {variable("Variable b", VarB)}};
    case Drawing::AdditionSubtraction:
        return {.title = "Algebra Addition and Subtraction.",
                .draw = [this] { DrawAlgebraAdditionSubtraction(); },
                .notes = TermsNotes,
                .toolbar = WithWorking,
                .values = {variable("Variable a", VarA)}};
    case Drawing::SubtractionAddition:
        return {.title = "Algebra Subtraction and Addition.",
                .draw = [this] { DrawAlgebraSubtractionAddition(); },
                .notes = TermsNotes,
                .toolbar = WithWorking,
                .values = aAndB};
    }
    // This is reached only for a Drawing value outside the enumerators handled above, and it
    // yields an empty design.
    return {};
}

} // namespace quorinth
