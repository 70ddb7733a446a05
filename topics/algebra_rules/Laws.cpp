#include "topics/algebra_rules/Laws.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_rules/AlgebraTexts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorinth {

namespace {

constexpr std::int32_t SmallColour = 8;
constexpr int RowX = 200;
constexpr int BodySize = 10;

// The three text styles of the pages.
void Heading(int y, const QString& text, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(20, y, text, colour, 14, Bold));
}
void Body(int x, int y, const QString& text, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, BodySize, Bold));
}
void Small(int x, int y, const QString& text, int decoration = NoDecoration) {
    RESUME_NEXT(PrintTextWidth(x, y, text, SmallColour, 8, NotBold, decoration));
}

// A text printed right after the last one, 5 units on, at its own height.
constexpr int FollowerGap = 5;
void Follower(int y, const QString& text, std::int32_t colour, int size = BodySize,
              bool bold = Bold) {
    RESUME_NEXT(PrintTextWidth(RightOfLast(FollowerGap), y, text, colour, size, bold));
}

// A section: its heading, the divider under it in the heading's colour, and its law line.
void Section(int headingY, int dividerY, const QString& heading, std::int32_t headingColour,
             const QString& law, std::int32_t lawColour) {
    Heading(headingY, heading, headingColour);
    RESUME_NEXT(DrawDivider(std::int16_t(dividerY), headingColour));
    Body(20, dividerY + 5, law, lawColour);
}

// The introduction lines at the top left.
void Introduction(const QString& first, const QString& second = {}) {
    Small(20, 15, first);
    if (!second.isEmpty()) {
        Small(20, 25, second);
    }
}

// The example box at the lower right: its left edge and its first line.
constexpr int ExampleX = 450;
constexpr int ExampleTop = 200;

// The example box: values to try and two expressions for the equation editor.
void ExampleBox(const QString& values, const QString& first, const QString& second) {
    Small(ExampleX, ExampleTop, "Example.", Underlined);
    Small(ExampleX, ExampleTop + 20, values);
    Small(ExampleX, ExampleTop + 40, "Equation Editor.", Underlined);
    Small(ExampleX, ExampleTop + 60, first);
    Small(ExampleX, ExampleTop + 80, second);
}

// The note on "<>" at the foot of the pages that use it.
void NotEqualNote() {
    RESUME_NEXT(PrintTextWidth(20, 297, "<>", SmallColour, 10, NotBold));
    Follower(300, "means NOT equal to.", SmallColour, 7, NotBold);
}

// A result as the page shows it: "?" until "Show calculations.", then the value worked exactly,
// or the word for one that does not exist (a division by 0 leaves no finite value) or does not fit
// a single.
QString Result(double value) {
    return CalcInTopic ? ResultText(value) : QStringLiteral("?");
}
QString Result(const ExactDecimal& value) {
    return Result(value.value());
}

// dividend ÷ (divisor ÷ divisor2), worked as dividend × divisor2 ÷ divisor: none when either
// division is by 0.
double QuotientOfQuotient(const ExactDecimal& dividend, const ExactDecimal& divisor,
                          const ExactDecimal& divisor2) {
    return divisor2.isZero() ? std::nan("") : ExactDecimal::Quotient(dividend * divisor2, divisor);
}

// (dividend ÷ divisor) ÷ divisor2, worked as dividend ÷ (divisor × divisor2).
double QuotientInTurn(const ExactDecimal& dividend, const ExactDecimal& divisor,
                      const ExactDecimal& divisor2) {
    return ExactDecimal::Quotient(dividend, divisor * divisor2);
}

// A piece of a worked row and its colour.
struct RowPiece {
    QString text;
    std::int32_t colour;
};

// How far apart the lines of a row too long for one line are.
constexpr int WrappedRowStep = 9;

// A row beside the example box ends this far before it.
constexpr int ExampleClearance = 10;
// A row whose top stands lower than this runs beside the example box: its text, about 14 units
// high, reaches the box's first line.
constexpr int AboveExample = ExampleTop - 14;
// A row moved left starts no further left than the page's texts.
constexpr int LeftMargin = 20;

// A row of pieces from x, each a follower of the one before: in the body's size where the row ends
// before the picture's right edge, else in the largest smaller size at which it does, so that the
// expansion and the result of long values stay in the picture. A row beside the example box ends
// before the box, moved left first, as far as the page's margin. Where even the smallest size is
// too wide, a piece that would run past the edge starts a line of its own below, at x.
void FittedRow(int x, int y, const std::vector<RowPiece>& pieces) {
    SkipFailure([&] {
        const bool besideExample = y > AboveExample;
        const int right = besideExample ? ExampleX - ExampleClearance : PictureTextLimit();
        const auto width = [&pieces](int size) {
            int total = FollowerGap * int(pieces.size() - 1);
            for (const RowPiece& piece : pieces) {
                total += MeasureText(piece.text.trimmed(), size, Bold);
            }
            return total;
        };
        if (besideExample) {
            x = std::max(LeftMargin, std::min(x, right - width(BodySize)));
        }
        const int size = FittingSize(BodySize, right - x, width);
        int lineY = y;
        RESUME_NEXT(
            PrintTextWidth(x, lineY, pieces.front().text, pieces.front().colour, size, Bold));
        for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
            if (RightOfLast(FollowerGap) + MeasureText(piece->text.trimmed(), size, Bold) > right) {
                lineY += WrappedRowStep;
                RESUME_NEXT(PrintTextWidth(x, lineY, piece->text, piece->colour, size, Bold));
            } else {
                Follower(lineY, piece->text, piece->colour, size);
            }
        }
    });
}

// A worked row: its text at x and the result as a follower, smaller where long values would run
// past the picture's edge.
void WorkedRow(int y, const QString& text, std::int32_t colour, const QString& result,
               std::int32_t resultColour) {
    FittedRow(RowX, y, {{text, colour}, {result, resultColour}});
}

} // namespace

Laws::Laws()
    : TopicWindow(
          {.name = "Laws",
           .title = "LAWS",
           .actions = {"Equation Editor"},
           .working = WorkingShown::InPictureSetUpAgain,
           .drawingEndsWorking = true,
           .pages = {
               {.title = "Associative Laws.",
                .draw = [this] { DrawAssociativeLaws(); },
                .notes = {"The associative law applies to addition and multiplication.",
                          "Associative means the values being added or multiplied can be grouped "
                          "in any convenient way.",
                          "The inclusion of brackets in the equation has no effect on the answer. "
                          "The use of brackets does however, make the equation more readable. "
                          "When performing these calculations the content of the brackets is "
                          "usually carried out first.",
                          "The result is then added or multiplied by the value of the variable "
                          "outside the brackets."}},
               {.title = "Non Associative Laws.",
                .draw = [this] { DrawNonAssociativeLaws(); },
                .notes = {"The non-associative law applies to subtraction and division.",
                          "The inclusion of brackets is important as it affects the answer. The "
                          "content of the brackets must be carried out first.",
                          "The two examples use exactly the same values for the variables, but "
                          "give a quite different answer depending upon where the brackets are "
                          "placed."}},
               {.title = "Commutative Laws.",
                .draw = [this] { DrawCommutativeLaws(); },
                .notes = {"The commutative law is applied to number addition and multiplication.",
                          "This simply means that the values can be added or multiplied in any "
                          "order, the answer will always be the same.",
                          "If you wish to change the order in which the calculations are made, it "
                          "requires the inclusion of parenthesis or brackets. Expressions "
                          "contained within the brackets are then carried out first."}},
               {.title = "Non Commutative Laws.",
                .draw = [this] { DrawNonCommutativeLaws(); },
                .notes = {"The non-commutative law applies to subtraction and division.",
                          "The expressions shown as examples will not give the same answer, "
                          "because the variables a, b and c, appear in a different order for each "
                          "expression.",
                          "Care must be taken when writing expressions which contain subtraction "
                          "or division signs.",
                          "When using a calculator, ensure you input your values in the correct "
                          "order."}},
               {.title = "Distributive Laws.",
                .draw = [this] { DrawDistributiveLaws(); },
                .notes = {"Applying the distributive law is to expand the equation.",
                          "Each of the variables within the brackets is first multiplied by the "
                          "value of the variable outside.",
                          "The individual sums are then added.",
                          "The distributive law of multiplication means that multiplying a sum or "
                          "difference by a factor is equivalent to multiplying each term of the "
                          "sum or difference by that factor."}},
           }}) {
    // The same three values, mask and action on every page.
    for (int page = 0; page < int(pages().size()); ++page) {
        PageDesign& row = pageRow(page);
        row.toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
        row.values = {memberValue("Variable a", InputKindName::Integer, VarA, FormatTyped),
                      memberValue("Variable b", InputKindName::Integer, VarB, FormatTyped),
                      memberValue("Variable c", InputKindName::Integer, VarC, FormatTyped)};
    }
}

void Laws::prepareOnLoad() {
    VarA = 12;
    VarB = 3;
    VarC = 4;
}

void Laws::drawVariables(std::int32_t colour) const {
    Body(350, 20, "Variable a = " + FormatTyped(VarA), colour);
    Body(350, 40, "Variable b = " + FormatTyped(VarB), colour);
    Body(350, 60, "Variable c = " + FormatTyped(VarC), colour);
}

void Laws::DrawAssociativeLaws() {
    const QString A = FormatTyped(VarA), B = FormatTyped(VarB), C = FormatTyped(VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB),
                       c = ExactDecimal::Of(VarC);
    Introduction("No matter where brackets are placed", "the result is always the same.");
    drawVariables(4);
    const QString sum = Result(a + b + c);
    Section(62, 90, "Addition.", 6, "a + (b + c) = (a + b) + c", 5);
    WorkedRow(110, A + " + (" + B + " + " + C + ") = ", 2, sum, 2);
    WorkedRow(150, "(" + A + " + " + B + ") + " + C + " = ", 12, sum, 12);
    const QString product = Result(a * b * c);
    Section(162, 190, "Multiplication.", 9, "a(bc) = (ab)c", 6);
    WorkedRow(210, A + SpacedTimes + "(" + B + SpacedTimes + C + ") = ", 1, product, 1);
    WorkedRow(250, "(" + A + SpacedTimes + B + ")" + SpacedTimes + C + " = ", 5, product, 5);
    ExampleBox("a = 55 : b = 63 : c = 25", "a + (b + c)",
               "(a" + SpacedTimes + "b)" + SpacedTimes + "c");
}

void Laws::DrawNonAssociativeLaws() {
    const QString A = FormatTyped(VarA), B = FormatTyped(VarB), C = FormatTyped(VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB),
                       c = ExactDecimal::Of(VarC);
    Introduction("The placing of brackets affect the result.",
                 "Variables inside the brackets are calculated first.");
    drawVariables(4);
    NotEqualNote();
    Section(62, 90, "Subtraction.", 6, "a - (b - c) <> (a - b) - c", 5);
    WorkedRow(110, A + " - (" + B + " - " + C + ") = ", 2, Result(a - (b - c)), 2);
    WorkedRow(150, "(" + A + " - " + B + ") - " + C + " = ", 12, Result(a - b - c), 12);
    Section(162, 190, "Division.", 9,
            "a" + SpacedDivide + "(b" + SpacedDivide + "c) <> (a" + SpacedDivide + "b)" +
                SpacedDivide + "c",
            6);
    WorkedRow(210, A + SpacedDivide + "(" + B + SpacedDivide + C + ") = ", 1,
              Result(QuotientOfQuotient(a, b, c)), 1);
    WorkedRow(250, "(" + A + SpacedDivide + B + ")" + SpacedDivide + C + " = ", 5,
              Result(QuotientInTurn(a, b, c)), 5);
    ExampleBox("a = 5 : b = 8 : c = 9", "a - (b - c)", "(a / b) / c");
}

void Laws::DrawCommutativeLaws() {
    const QString A = FormatTyped(VarA), B = FormatTyped(VarB), C = FormatTyped(VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB),
                       c = ExactDecimal::Of(VarC);
    Introduction("Numbers can be added or multiplied in any order.");
    drawVariables(5);
    const QString sum = Result(a + b + c);
    Section(62, 90, "Addition.", 6, "a + b + c = c + b + a = a + c + b", 12);
    WorkedRow(120, A + " + " + B + " + " + C + " = ", 2, sum, 9);
    WorkedRow(140, C + " + " + B + " + " + A + " = ", 2, sum, 9);
    WorkedRow(160, A + " + " + C + " + " + B + " = ", 2, sum, 9);
    const QString product = Result(a * b * c);
    Section(162, 190, "Multiplication.", 3,
            "a" + SpacedTimes + "b" + SpacedTimes + "c = c" + SpacedTimes + "b" + SpacedTimes +
                "a = a" + SpacedTimes + "c" + SpacedTimes + "b",
            4);
    WorkedRow(220, A + SpacedTimes + B + SpacedTimes + C + " = ", 1, product, 12);
    WorkedRow(240, C + SpacedTimes + B + SpacedTimes + A + " = ", 1, product, 12);
    WorkedRow(260, A + SpacedTimes + C + SpacedTimes + B + " = ", 1, product, 12);
    ExampleBox("a = 15 : b = 17 : c = 3", "c + a + b", "a" + SpacedTimes + "c" + SpacedTimes + "b");
}

void Laws::DrawNonCommutativeLaws() {
    const QString A = FormatTyped(VarA), B = FormatTyped(VarB), C = FormatTyped(VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB),
                       c = ExactDecimal::Of(VarC);
    Introduction("Subtraction and Division must only be.", "carried out in the stated order.");
    drawVariables(4);
    Section(62, 90, "Subtraction.", 6, "a - b - c <> c - a - b", 4);
    WorkedRow(110, A + " - " + B + " - " + C + " = ", 2, Result(a - b - c), 9);
    WorkedRow(130, C + " - " + B + " - " + A + " = ", 2, Result(c - a - b), 9);
    Section(162, 190, "Division.", 3,
            "a" + SpacedDivide + "b" + SpacedDivide + "c <> c" + SpacedDivide + "b" + SpacedDivide +
                "a",
            5);
    WorkedRow(210, A + SpacedDivide + B + SpacedDivide + C + " = ", 1,
              Result(QuotientInTurn(a, b, c)), 12);
    WorkedRow(230, C + SpacedDivide + B + SpacedDivide + A + " = ", 1,
              Result(QuotientInTurn(c, b, a)), 12);
    NotEqualNote();
    ExampleBox("a = 9 : b = 23 : c = 16", "c - b - a", "a / c / b");
}

// The worked rows write a, b and c as typed and, with the working, show the expansion before the
// result.
void Laws::DrawDistributiveLaws() {
    const QString A = FormatTyped(VarA), B = FormatTyped(VarB), C = FormatTyped(VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB),
                       c = ExactDecimal::Of(VarC);
    Introduction("Numbers inside the brackets are multiplied",
                 "by the number outside the brackets.");
    drawVariables(9);
    Section(60, 90, "Multiplication and Addition.", 6, "a(b + c) = ab + ac", 12);
    Body(20, 115, "(b + c)a = ba + ca", 1);
    const QString result = Result((b + c) * a);
    const auto row = [&result](int y, const QString& text, const QString& expansion,
                               std::int32_t colour) {
        FittedRow(100, y,
                  CalcInTopic
                      ? std::vector<RowPiece>{{text, colour}, {expansion, colour}, {result, colour}}
                      : std::vector<RowPiece>{{text, colour}, {result, colour}});
    };
    row(150, A + SpacedTimes + "(" + B + " + " + C + " ) = ",
        A + SpacedTimes + B + " + " + A + SpacedTimes + C + " = ", 12);
    row(180, "(" + B + " + " + C + ")" + SpacedTimes + A + " = ",
        B + SpacedTimes + A + " + " + C + SpacedTimes + A + " = ", 1);
    ExampleBox("a = 75 : b = 18 : c = 92", "a" + SpacedTimes + "(b + c)",
               "a" + SpacedTimes + "b + a" + SpacedTimes + "c");
}

} // namespace quorinth
