/*
 * Builds the "ALGEBRA 0" topic window from a table of eight pages, each with a drawer, notes,
 * editable values, action buttons and, where it has values, a defaults lambda that sets only that
 * page's members. The values are built from members of the window (RectWidth, RectHeight, N1 to
 * N8, VarA, VarB), and the drawers read the same members. A click on an action arrives in
 * triggerClicked as an index into the shown actions. It is matched by its text and leads to the
 * next rule, to results(), or to the Algebra Editor tool window.
 */
#include "topics/algebra_rules/Algebra0.h"

#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/SharedState.h"

#include <vector>

namespace quorinth {

namespace {

// triggerClicked compares the shown action text with these constants, and the same constants fill
// the pages' actions lists, so changing one text changes both sides.
const QString AlgebraEditor = QStringLiteral("Algebra Editor");
const QString NextExample = QStringLiteral("Next Example");
const QString NewValues = QStringLiteral("New Values");

// The values "N1", "N2", … of a page, in that order, of the one kind.
std::vector<TopicWindow::PageValue> NumberedValues(const QString& kind,
                                                   std::initializer_list<float*> members) {
    // Each name comes from values.size() + 1 before the push, so the first is "N1". Names follow
    // the list position, not the member: passing {&N3} alone would label it "N1".
    std::vector<TopicWindow::PageValue> values;
    for (float* member : members) {
        // Every numbered value is of the one kind passed in (Decimal on most pages, Integer on the
        // complex equation page) and uses FormatTyped.
        values.push_back(TopicWindow::memberValue(QString("N%1").arg(values.size() + 1), kind,
                                                  *member, FormatTyped));
    }
    return values;
}

// A side of the rectangle in centimetres, labelled as typed where the dialog wrote it to two
// decimals.
TopicWindow::PageValue SideValue(const QString& name, float& side) {
    // Uses shownMemberValue with the Length kind and FormatLengthTyped, unlike the plain
    // memberValue of the numbered values.
    return TopicWindow::shownMemberValue(name, InputKindName::Length, side, FormatLengthTyped);
}

} // namespace

// valuePairs 8 matches the eight values of the balancing page, the most that any page lists. The
// draw and defaults lambdas capture this, so they are valid only while the window exists.
Algebra0::Algebra0()
    : TopicWindow(
          {.name = "Algebra0",
           .title = "ALGEBRA 0",
           .valuePairs = 8,
           .valueLayout =
               {.step = 1080, .buttonWidth = 1100, .labelWidth = 1095, .firstLabelWidth = 1100},
           .drawsWorking = true,
           .working = WorkingShown::InPictureRedrawn,
           .setUpEndsWorking = true,
           .pages = {
               {.title = "Simplest of Algebra.",
                .draw = [this] { DrawSimplestAlgebra(); },
                .notes = {"Algebra is a mathematical sentence that expresses numerical quantities "
                          "and their relationships as a string of letters and numbers.",
                          "Algebraic formulae define a problem in writing as a statement that can "
                          "sometimes be reorganised or simplified. Finding the perimeter and area "
                          "of a rectangle or square shows algebra at its simplest: a formula in "
                          "its simplest terms applies to any similar problem, knowing it will "
                          "always produce the correct result.",
                          "There are just two variables, the width [a] and the height [b]. The "
                          "perimeter, the total of all four sides, is given the variable [c], and "
                          "the area, the width [a] multiplied by the height [b], is assigned to "
                          "the variable [d]. The actual values are not needed while the formulae "
                          "are simplified and should only be applied at the final level.",
                          "The perimeter [c] expression can be simplified into a more familiar "
                          "algebraic form, while the area [d] needs no further simplification. By "
                          "convention multiplication signs are not normally included in algebraic "
                          "expressions."},
                .values = {SideValue("Width [a]", RectWidth), SideValue("Height [b]", RectHeight)},
                .actions = QStringList{AlgebraEditor},
                .defaults =
                    [this] {
                        // Defaults for the rectangle: 100 by 75 centimetres.
                        RectWidth = 100;
                        RectHeight = 75;
                    }},
               {.title = "Balancing an Equation.",
                .draw = [this] { DrawBalancingEquation(); },
                .notes = {"An equation is comprised of two mathematical statements separated by "
                          "an equals sign. Each statement is called an expression. To solve the "
                          "equation the two expressions must balance.",
                          "An objective must be to simplify each expression into its most basic "
                          "terms, sufficient to satisfy the equation i.e. make it balance.",
                          "Try giving N1 and N4 the same value: they cancel above and below the "
                          "line, leaving a just the sum of N2 and N3. The equation is then out of "
                          "balance until the same action is applied to the other side; after "
                          "that both expressions are simplified and the equation balances again.",
                          "Open the Algebra Editor and enter the same expressions with variables "
                          "in place of the Constants N1, N2 etc., then find values that differ "
                          "for each expression but still bring the equation into balance."},
                .values = NumberedValues(InputKindName::Decimal,
                                         {&N1, &N2, &N3, &N4, &N5, &N6, &N7, &N8}),
                .actions = QStringList{AlgebraEditor},
                .defaults =
                    [this] {
                        // Sets all eight numbers. N1 = 5 and N4 = 6 differ by default, so the
                        // cancelling the notes describe needs the user to make them equal.
                        setNumbers({5, 10, 4, 6, 5, 10, 4, 6});
                    }},
               {.title = "Algebra Rules.",
                .draw = [this] { DrawAlgebraRules(RuleNumber, VarA, VarB, CalcInTopic != 0); },
                .notes = {"Applying the algebraic rules simplifies and solves equations without "
                          "the actual values, so that a defined formula applies to any common "
                          "problem. Algebra is a type of number shorthand, and twelve of the most "
                          "common ways of writing numbers in that form are shown here with their "
                          "expansion.",
                          "An equals sign separates each simplification. Change the values of the "
                          "variables, work the answer out manually and prove your answer using a "
                          "scientific calculator. Recognising the shorthand at once helps with "
                          "more complex problems.",
                          "Terminology. Expression, numbers and symbols that represent a value, "
                          "without an [=] sign, for example 2ab^2 + bc + d; the symbol [^] for "
                          "exponent is unique to computer programming. Equation, two equal "
                          "expressions, with the [=] sign. Variables, characters that represent "
                          "values.",
                          QStringLiteral(
                              "Solution or solve, the process of solving the equation. For "
                              "example, to solve x / 25 = 4 you will determine that x = 100. "
                              "Term, number or variable or combination of variables separated by "
                              "a mathematical operator. Constant, value that remains fixed. "
                              "Coefficient, the numerical part of a term i.e. 5x\u00B2. The "
                              "numeral 5 being the coefficient.")},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {memberValue("Variable a", InputKindName::Decimal, VarA, FormatTyped),
                           memberValue("Variable b", InputKindName::Decimal, VarB, FormatTyped)},
                .actions = QStringList{NextExample, AlgebraEditor},
                .defaults =
                    [this] {
                        // Defaults for the rules page's a and b.
                        VarA = 1.3f;
                        VarB = 2.8f;
                    }},
               {.title = "Order of Operations.",
                .draw = [this] { DrawOrderOfOperations(); },
                .notes = {"The next stage is the order in which the operations are carried out. "
                          "It is agreed by convention among mathematicians, so that an expression "
                          "written by these rules always gives the same answer.",
                          "Calculators and computer programs are also required to apply the same "
                          "order of operations, sometimes called precedence, although some of the "
                          "very early calculators do not follow these rules.",
                          "Calculations inside brackets come first, working from left to right. "
                          "Each is a sub-expression that could be replaced by a value or a "
                          "variable. Note, we use the computer [^] symbol for exponent.",
                          "Multiplication and division, and then addition and subtraction, are "
                          "carried out in the order they appear from left to right, and the "
                          "commutative and associative rules apply. Square roots are treated like "
                          "parenthesis and fractions are divisions. Enter each line in the "
                          "Algebra Editor to check each stage: the answer should always be the "
                          "same."},
                .actions = QStringList{NewValues, AlgebraEditor}},
               {.title = "Solving Addition and Subtraction Equations.",
                .draw = [this] { DrawAddSubtractEquations(); },
                .notes = {"The simplest equations involve only addition and subtraction, and the "
                          "equation must remain balanced. Whatever you do to one side of the "
                          "equals sign [=] must also be done to the other.",
                          "Your objective is to place the variable on one side of the equals "
                          "sign, usually the left and the numbers on the R.H. side. Only when you "
                          "have completed the simplification do you find the value of the "
                          "variable.",
                          "Adding or subtracting the same value on each side lets terms that "
                          "combine to zero cancel. The value to add or subtract is usually the "
                          "opposite of what the equation does.",
                          "The upper addition equation is simplified by subtraction and the lower "
                          "subtraction example by addition. Where an equation holds both "
                          "constants and variables, add or subtract the numbers first to isolate "
                          "the variables."},
                .values = NumberedValues(InputKindName::Decimal, {&N1, &N2}),
                .actions = QStringList{AlgebraEditor},
                .defaults =
                    [this] {
                        // Sets only N1 and N2. N3 to N8 keep whatever an earlier page, such as the
                        // balancing page, left in them.
                        setNumbers({5, 10});
                    }},
               {.title = "Solving Multiplication and Division Equations.",
                .draw = [this] { DrawMultiplyDivideEquations(); },
                .notes = {"As for addition and subtraction algebraic equations for multiplication "
                          "and division must always balance. Whatever operation you perform to "
                          "one side you must also do to the other.",
                          "The same variables or numbers above and below the line can be "
                          "cancelled, the aim being to isolate the wanted variable, usually to "
                          "the left of the equals sign.",
                          "N1 is used as a coefficient, with a fixed relationship to the variable "
                          "[a]. You can change the coefficients and the constants; coefficients "
                          "may be divided, multiplied or cancelled and remain coefficients, "
                          "whereas variables can represent any value.",
                          "Generally if you are solving a multiplication equation then apply "
                          "division before cancelling or if its division use multiplication."},
                .values = NumberedValues(InputKindName::Decimal, {&N1, &N2}),
                .actions = QStringList{AlgebraEditor},
                .defaults =
                    [this] {
                        // N1 = 2 is the coefficient of a, and N2 = 30 the constant.
                        setNumbers({2, 30});
                    }},
               {.title = "Simplify an Expression by Combining Like Terms.",
                .draw = [this] { DrawLikeTerms(); },
                .notes = {"Only like terms can be added or subtracted. With a for apples and b "
                          "for bananas, [a + b] becomes, say, [f] for fruit.",
                          "A term combines coefficients and variables separated by an operator. "
                          "5y and 6y are like terms; the multiplication sign is normally left "
                          "out, and constants are like terms too.",
                          "Like numbers or coefficients combine when they stand alone or share a "
                          "common variable. Where possible subtraction is changed to addition by "
                          "the rules for signed numbers.",
                          "Note this topic is not intended to solve the equation, just to "
                          "simplify it before values are applied to the variables."},
                .actions = QStringList{NewValues, AlgebraEditor}},
               {.title = "Solving more Complex Equations.",
                .draw = [this] { DrawComplexEquation(); },
                .notes = {"The objective with this topic is to find the value for [a] that will "
                          "satisfy both sides of the equation.",
                          "First we move all the constants to the right hand side of the equals "
                          "sign by subtraction and cancelling each side then we need to get the "
                          "terms that incorporate the variable [a] to the left hand side.",
                          " Finally isolate the variable [a] by making a division to each side of "
                          "the equation.",
                          "Rounding may show a numerical balance as FALSE in the Algebra Editor; "
                          "then enter both sides separately and compare the results for [a]. For "
                          "some combinations of N1 to N6 a near balance is impossible. Begin with "
                          "the default values only making slight changes to explore their "
                          "effect."},
                .values = NumberedValues(InputKindName::Integer, {&N1, &N2, &N3, &N4, &N5, &N6}),
                .actions = QStringList{AlgebraEditor},
                .defaults =
                    [this] {
                        // Six integer defaults. N7 and N8 are untouched because this page lists
                        // only N1 to N6.
                        setNumbers({16, 4, 3, 3, 23, 3});
                    }},
           }}) {}

// The mapping comes from the position in the list. For example, {2, 30} sets N1 = 2 and N2 = 30.
void Algebra0::setNumbers(std::initializer_list<float> defaults) {
    // The order of this array decides which member each position of defaults writes to.
    float* const numbers[] = {&N1, &N2, &N3, &N4, &N5, &N6, &N7, &N8};
    int index = 0;
    for (const float value : defaults) {
        *numbers[index++] = value;
    }
}

// The page argument is not used. The index refers to actionsShown(), and QStringList::value
// returns an empty string for an index outside the list, which matches no action, so nothing runs.
void Algebra0::triggerClicked(int, int index) {
    // CurrentForm is set before the branches, even when no action matches.
    CurrentForm = this;
    const QString action = actionsShown().value(index);
    if (action == NextExample) {
        nextExample();
    } else if (action == NewValues) {
        results();
    } else if (action == AlgebraEditor) {
        // Opens the tool window by its name, "AlgebraEditor".
        showToolWindow("AlgebraEditor");
    }
}

void Algebra0::nextExample() {
    // NextRule gives the rule after the current one. Its result is narrowed to std::int16_t to fit
    // RuleNumber.
    RuleNumber = std::int16_t(NextRule(RuleNumber));
    // Clearing CalcInTopic makes the rules drawer, which reads CalcInTopic != 0, draw the new rule
    // without its calculations until they are asked for again.
    CalcInTopic = False;
    // results() runs after RuleNumber and CalcInTopic are updated.
    results();
}

} // namespace quorinth
