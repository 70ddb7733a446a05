/*
 * Builds the "ALGEBRA" window as a single page whose draw callback passes the rule counter, VarA,
 * VarB and whether CalcInTopic is set to DrawAlgebraRules. The two value buttons are bound to VarA
 * and VarB through variable(), whose store callback writes the typed magnitude straight into the
 * member. The rule counter lives in the shared TopicPage array at RulesSlot, so it outlasts a
 * reload, while prepareOnLoad puts a and b back each time. Action 0 advances the counter and calls
 * results(), and action 1 opens the equation editor.
 */
#include "topics/algebra_rules/AlgebraRules.h"

#include "platform/core/Numeric.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/SharedState.h"
#include "toolkit/ValueLabel.h"
#include "topics/algebra_rules/AlgebraRulesPage.h"

#include <cmath>
#include <utility>

namespace quorinth {

namespace {

// The TopicPage entry holding this window's rule counter, passed as the constructor's slot and
// read and written by ruleNumber and nextExample.
constexpr std::int16_t RulesSlot = 66;

} // namespace

// The draw lambda captures this and reads VarA, VarB and the counter when it runs, so a value
// stored after construction is what the next drawing shows.
AlgebraRules::AlgebraRules()
    : TopicWindow(
          {.name = "AlgebraRules",
           .title = "ALGEBRA",
           .slot = RulesSlot,
           .actions = {"Next Example", "Equation Editor"},
           .working = WorkingShown::InPictureSetUpAgain,
           .setUpEndsWorking = true,
           .slotHoldsPage = false,
           .pages = {
               {.title = "Algebra Rules.",
                .draw = [this] { DrawAlgebraRules(ruleNumber(), VarA, VarB, CalcInTopic != 0); },
                .notes = {"Writing equations with algebra is a type of number shorthand. Twelve "
                          "of the most common ways of writing numbers in this form are shown "
                          "here, each expanded into a more familiar formula with just two "
                          "variables a and b. First input two integer numbers. Values with "
                          "decimal places will only cause confusion; values such as 6 and 7 show "
                          "clearly how each form expands.",
                          "An equals sign separates each simplification. Change the values of the "
                          "variables and work the answer out by hand. Prove your answer using a "
                          "scientific calculator. The examples are worth learning, as they "
                          "appear often in mathematical formulae.",
                          "Being able to instantly recognise the shorthand expression for what it "
                          "really represents will assist a great deal in finding the solution to "
                          "more complex problems.",
                          QStringLiteral(
                              "Algebraic terminology includes the following definitions. "
                              "Equation, two expressions that are equal, joined by the [=] sign. "
                              "Variable, a letter that represents a value. Solution, the value of "
                              "the variable that makes the equation true. Factors, numbers or "
                              "terms multiplied together. Terms, numbers, variables or their "
                              "products separated by a mathematical operator. Constant, a value "
                              "that remains fixed. Coefficient, the numerical part of a term i.e. "
                              "5x\u00B2. The numeral 5 is the coefficient.")},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {variable("Variable a", VarA), variable("Variable b", VarB)}},
           }}) {}

std::int32_t AlgebraRules::ruleNumber() const {
    return TopicPage[RulesSlot];
}

void AlgebraRules::prepareOnLoad() {
    // These overwrite the members' initial zeros on each load; setDefaults is left empty so a page
    // set-up keeps whatever was typed since.
    VarA = 1.3f;
    VarB = 2.8f;
}

// A confirmed value stores its magnitude, and the label shows what is stored (written while
// IgnoreValueChange is set, so that the write runs no second change). Either leaves the printed
// working out until the toolbar is set again.
TopicWindow::PageValue AlgebraRules::variable(const QString& name, float& value) {
    PageValue page = memberValue(name, InputKindName::Decimal, value, FormatTyped);
    // The value is captured by reference, so the callback writes into VarA or VarB itself and not
    // into a copy.
    page.store = [&value](double typed) {
        ToolbarCalc = False;
        // Typing -6 stores 6. Only a negative entry makes the label differ from the stored value,
        // so only then is the label rewritten.
        value = ToSingle(std::abs(typed));
        if (typed < 0) {
            SetCaptionQuietly(CurrentValueLabel, FormatTyped(value));
        }
    };
    return page;
}

void AlgebraRules::triggerClicked(int, int index) {
    CurrentForm = this;
    if (index == 0) {
        nextExample();
    } else if (index == 1) {
        showToolWindow("EquationEditor");
    }
}

// The next rule; the working stays as the shared flag says, the printout leaves it out.
void AlgebraRules::nextExample() {
    // NextRule wraps the counter, so 11 becomes 0 and the page then draws rule 1 alone, since
    // DrawAlgebraRules draws rules 1 to lastRule + 1.
    TopicPage[RulesSlot] = NextRule(ruleNumber());
    ToolbarCalc = False;
    results();
}

} // namespace quorinth
