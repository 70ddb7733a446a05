/*
 * Builds the seven-page linear equations window. The four simple pages share two integer inputs
 * bound to EquationN1 and EquationResult. The three random pages get the extra "New Values" action
 * and are shifted right. setDefaults resets the shared inputs. triggerClicked sends action index 1
 * to results() and every other index to the base window. DrawEquationHeader serves the simple
 * pages and DrawRandomValues serves the random ones.
 */
#include "topics/algebra_equations/LinearEquations.h"

#include "platform/core/Errors.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/RandomStream.h"
#include "toolkit/TextPrimitives.h"

namespace quorinth {

namespace {

// Random pages stand this far right on the picture (their dividers do not move).
constexpr std::int16_t RandomPageOffset = 60;
// The random numbers are whole numbers from 1 to this.
constexpr std::int32_t RandomRange = 9;

const QStringList SimpleActions = {"Equation Editor"};
// Index 1 of this list, "New Values", is the index triggerClicked takes over.
const QStringList RandomActions = {"Equation Editor", "New Values"};

// Only three of the four slots are written; aggregate initialization leaves the last as an empty
// QString.
const std::array<QString, 4> SimpleNotes = {
    "A linear equation is one whose graph is a straight line.",
    "Simple linear equations where you are required to find a value for x. A note of "
    "explanation is contained at the side of each simplification. You may also be able to "
    "suggest other methods to achieve the same result.",
    "Confirm your understanding manually using pencil, paper and calculator by inserting the "
    "value for x in each line of the equation.",
};

// Two notes given, so the last two slots are empty QStrings.
const std::array<QString, 4> RandomNotes = {
    "Shown are linear equations using random numbers, including multiplication and division.",
    "Note the rules when moving from one side of the equals sign to the other. Follow the example "
    "through, then confirm the result by inserting the value for x at the beginning of the "
    "equation. This is not necessarily the only method, but it was chosen to explain the "
    "principle of simplification.",
};

} // namespace

LinearEquations::LinearEquations()
    : TopicWindow(
          {.name = "LinearEquations",
           .title = "LINEAR EQUATIONS",
           .actions = SimpleActions,
           .pages = {
               {.title = "Simple Linear Equation. n1x",
                .draw = [this] { DrawEquation1(); },
                .notes = SimpleNotes},
               {.title = "Simple Linear Equation. x + n1",
                .draw = [this] { DrawEquation2(); },
                .notes = SimpleNotes},
               {.title = "Simple Linear Equation. x - n1",
                .draw = [this] { DrawEquation3(); },
                .notes = SimpleNotes},
               {.title = QStringLiteral("Simple Linear Equation. x \u00F7 n1"),
                .draw = [this] { DrawEquation4(); },
                .notes = SimpleNotes},
               {.title = "Solving Linear Equation.  n1x + n2 = n3x - n4",
                .draw = [this] { DrawEquation5(); },
                .notes = RandomNotes},
               {.title = QStringLiteral("Solving Linear Equation.  n1x - x \u00F7 n2 = n3"),
                .draw = [this] { DrawEquation6(); },
                .notes = RandomNotes},
               {.title = QStringLiteral("Solving Linear Equation.  x \u00F7 n1 = n2 \u00F7 n3"),
                .draw = [this] { DrawEquation7(); },
                .notes = RandomNotes},
           }}) {
    // Relies on ProductPage to QuotientPage being the contiguous values 0 to 3, so all four simple
    // pages get the same two inputs.
    for (int page = ProductPage; page <= QuotientPage; ++page) {
        pageRow(page).values = {
            memberValue("Number n1", InputKindName::Integer, EquationN1, FormatRounded),
            memberValue("Result", InputKindName::Integer, EquationResult, FormatRounded)};
    }
    // MovingTermsPage to CommonMultiplePage are 4 to 6; only these pages move right by 60, while
    // their dividers stay put.
    for (int page = MovingTermsPage; page <= CommonMultiplePage; ++page) {
        pageRow(page).actions = RandomActions;
        pageRow(page).offsetX = RandomPageOffset;
    }
}

void LinearEquations::setDefaults() {
    // With n1 = 5 and Result = 2, the product page shows x = 2 ÷ 5 = 0.4.
    EquationN1 = 5;
    EquationResult = 2;
}

void LinearEquations::triggerClicked(int page, int index) {
    // Index 1 matches "New Values" in RandomActions; index 0, the editor, falls through to the
    // base handler.
    if (index == 1) {
        results();
        return;
    }
    TopicWindow::triggerClicked(page, index);
}

// Both texts are filled before printing, so callers can reuse them in later rows. Each piece
// starts 10 units right of where the previous one ended.
void LinearEquations::DrawEquationHeader(QString& n1Text, QString& resultText) {
    n1Text = FormatRounded(EquationN1);
    resultText = FormatRounded(EquationResult);
    PrintTextWidth(50, 15, "If ", 8, 10, true);
    PrintTextWidth(RightOfLast(10), 15, "n1 = " + n1Text, 1, 10, true);
    PrintTextWidth(RightOfLast(10), 15, "and the ", 8, 10, true);
    PrintTextWidth(RightOfLast(10), 15, "Result = " + resultText, 1, 10, true);
    PrintTextWidth(RightOfLast(10), 15, "determine value of x", 8, 10, true);
}

LinearEquations::RandomValues LinearEquations::DrawRandomValues() {
    RESUME_NEXT(PrintTextWidth(80, 10, "Using random variable values. Find x", 8, 10, true));
    // Randomize runs before the draws. The value-initialized array then has each of its four slots
    // filled by RandomWhole(RandomRange).
    Randomize();
    RandomValues values{};
    for (std::int32_t& value : values) {
        value = RandomWhole(RandomRange);
    }
    return values;
}

} // namespace quorinth
