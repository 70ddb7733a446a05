/*
 * Draws the four pages of the "ALGEBRA 2" window: a product of terms, a quotient with cancelling,
 * a product of two fractions, and a quotient of two fractions. The constructor builds the page
 * table, binding each page to its drawer and the value buttons to VarA, VarB and VarC. Each drawer
 * first prints the lesson in letters on the picture. After beginWorking it prints the same rows on
 * Calcbox, with the letters replaced by the shown values through WithLetters. The small print
 * helpers in the unnamed namespace pass a Style to PrintTextWidth or PrintFractionAt. The "After"
 * helpers place their piece from RightOfLast, so the order of the calls sets the layout of each
 * row. A page whose expression divides by a letter checks for zero values first and writes
 * "undefined" instead of its later working.
 */
#include "topics/algebra_equations/Algebra2.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/InputKinds.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_rules/AlgebraTexts.h"

#include <QStringList>
#include <cstdint>

namespace quorinth {

namespace {

// The further division page's Calcbox height, used instead of WorkingHeight there because its
// working stacks four division rows 35 apart from y 25 (25, 60, 95, 130).
constexpr int FurtherDivisionWorkingHeight = 167;

// How a text or fraction of a page is printed.
struct Style {
    // Colour index, text size and bold flag, handed unchanged to PrintTextWidth or
    // PrintFractionAt.
    std::int32_t colour;
    int size;
    bool bold;
};

// A row of the lesson on the picture, and every row of the working on Calcbox.
constexpr Style Lesson(std::int32_t colour) {
    // Every lesson row is size 10 and bold; only the colour changes from row to row, so each row
    // can be told apart from its neighbours.
    return {colour, 10, Bold};
}
// Calcbox rows share one look: colour 9, size 8, plain.
constexpr Style Working = {9, 8, NotBold};

// Decoration defaults to none; only ExampleHeading passes Underlined.
void Text(int x, int y, const QString& text, const Style& style, int decoration = NoDecoration) {
    RESUME_NEXT(PrintTextWidth(x, y, text, style.colour, style.size, style.bold, decoration));
}

// A note beside a step, the example values and expressions: colour 8, size 8, plain.
void Note(int x, int y, const QString& text) {
    Text(x, y, text, {8, 8, NotBold});
}

// The heading "Example." over the lesson: size 8, bold and underlined.
void ExampleHeading(int x, int y) {
    Text(x, y, "Example.", {8, 8, Bold}, Underlined);
}

// A text gap units right of where the last text or fraction ended.
void TextAfter(int gap, int y, const QString& text, const Style& style) {
    // The x comes from RightOfLast, so the result depends on whatever was printed just before this
    // call; calling it before the piece it should follow puts it in the wrong place.
    RESUME_NEXT(PrintTextWidth(RightOfLast(gap), y, text, style.colour, style.size, style.bold));
}

// A fraction after its label (and "=" when equals), at x or gap units after the last piece.
void Fraction(int x, int y, const Style& style, const QString& label, bool equals,
              const QString& numerator, const QString& denominator) {
    // PrintFractionAt takes size before the label and colour after it, so the Style fields are
    // spread out of their struct order here.
    RESUME_NEXT(PrintFractionAt(x, y, style.size, label, style.colour, equals, numerator,
                                denominator, style.bold));
}
void FractionAfter(int gap, int y, const Style& style, const QString& label, bool equals,
                   const QString& numerator, const QString& denominator) {
    // Same as Fraction, but chained from the end of the previous piece like TextAfter.
    RESUME_NEXT(PrintFractionAt(RightOfLast(gap), y, style.size, label, style.colour, equals,
                                numerator, denominator, style.bold));
}

// A fraction, the division sign 10 units after it and the second fraction 1 unit after the sign.
void DivisionRow(int x, int y, const Style& style, bool equals, const QString& numerator,
                 const QString& denominator, const QString& divisorNumerator,
                 const QString& divisorDenominator) {
    // The three pieces must be printed in this order, because the sign and the divisor each take
    // their x from the end of the piece before them.
    Fraction(x, y, style, "", equals, numerator, denominator);
    TextAfter(10, y, Divide, style);
    FractionAfter(1, y, style, "", false, divisorNumerator, divisorDenominator);
}

// The value lines "Variable a = …", 20 apart from y.
void VariableLines(int x, int y, std::int32_t colour, const QStringList& values) {
    // Index i takes the letter at position i, so values must hold at most three entries. The
    // further division page passes two, giving "Variable a" at y and "Variable b" at y + 20.
    const QString letters = "abc";
    for (int index = 0; index < values.size(); ++index) {
        Text(x, y + 20 * index, QString("Variable %1 = ").arg(letters[index]) + values[index],
             Lesson(colour));
    }
}

// A result worked exactly from the decimals typed, or "undefined" where the example has no value
// for them (a divisor of it is 0), as the words say where it does not fit a single.
QString Result(bool exists, double value) {
    // With exists false the value is ignored, so a quotient worked with a zero divisor is never
    // shown.
    return exists ? ResultText(value) : UndefinedResult;
}

// What a working row that divides by 0 says after it.
const QString Undefined = "= " + UndefinedResult;

// A times sign padded with a space each side, used between the lesson's terms on the
// multiplication page.
const QString TimesSign = " " + Times + " ";

const std::array<QString, 4> MultiplicationNotes = {
    "This is an example of algebra multiplication. There are three variables a, b and c, each of "
    "which has an associated coefficient (fixed whole number).",
    " First brackets are inserted to expand the equation, before the coefficients and the "
    "variables are grouped prior to the final calculation. Remember mixed variables must remain "
    "separate.",
    "Brackets help to avoid the confusion of a multiplication and minus sign next to one "
    "another. They also make sure that each coefficient and its variable are treated as an "
    "associated group, so that the coefficients can be taken out and multiplied together, while "
    "the variables are placed outside the brackets as they cannot be grouped.",
    "Note the effect of the minus sign on the bracket contents, i.e. positive " + Times +
        " negative = negative."};

const std::array<QString, 4> DivisionNotes = {
    "This is an example of variables squared, combined with algebraic division.",
    "To simplify the expression it is necessary to expand each side of the division sign (or "
    "line) separately. A variable found on both sides, above and below the line, can then be "
    "cancelled. Leaving the coefficient, 2 times a times b.",
    "Further simplification allows you to leave out the multiplication signs. Values can then be "
    "inserted for the variables in the simplified formula to determine the answer."};

const std::array<QString, 4> MultiplicationDivisionNotes = {
    "First simplify by applying the algebra rules before values are given to the variables.",
    "Variables (i.e. b and c) that have no effect on the result are removed from the equation "
    "through cancelling above and below the line.",
    "Once you clearly understand the application of the simplification rules, then change the "
    "values and prove your answer using a scientific calculator.",
    "Don't forget to apply the sign rules."};

const std::array<QString, 4> FurtherDivisionNotes = {
    "The equation is first expanded and made more readable by including the multiplication signs "
    "and the use of brackets.",
    QStringLiteral("The process of cancelling the variables above and below the line can then "
                   "begin. Note the cancellation of a\u00B2 across the division sign.          (a "
                   "\u00B2 \u00F7 a = a)"),
    "Using some simple values for a and b, say 2 and 3 confirm that each line produces the same "
    "answer. If it doesn't you are most probably not entering the data into your calculator in "
    "the correct order.",
    "Most modern calculators allow you to enter the values in a formula exactly as it's written. "
    "Yet even the most complex formula can often be simplified by applying the algebraic rules "
    "before values are applied to the variables, leaving far less to key in. The equation editor "
    "enables you to manipulate the formula as variables, not the actual values as with a "
    "calculator."};

} // namespace

// The order of pages here is the Page enum's order; FurtherDivisionPage (3) is relied on below to
// pick that page's value buttons.
Algebra2::Algebra2()
    : TopicWindow({.name = "Algebra2",
                   .title = "ALGEBRA 2",
                   .actions = {"Equation Editor"},
                   .drawsWorking = true,
                   .pages = {
                       {.title = "Algebra Multiplication.",
                        .draw = [this] { DrawAlgebraMultiplication(); },
                        .notes = MultiplicationNotes},
                       {.title = "Algebra Division.",
                        .draw = [this] { DrawAlgebraDivision(); },
                        .notes = DivisionNotes},
                       {.title = "Algebra Multiplication and Division.",
                        .draw = [this] { DrawAlgebraMultiplicationDivision(); },
                        .notes = MultiplicationDivisionNotes},
                       {.title = "Further Algebra Division.",
                        .draw = [this] { DrawFurtherAlgebraDivision(); },
                        .notes = FurtherDivisionNotes},
                   }}) {
    // Each button edits its member float directly as a decimal and shows it with FormatTyped, so
    // the drawers read the typed values straight from VarA to VarC.
    const PageValue a = memberValue("Variable a", InputKindName::Decimal, VarA, FormatTyped);
    const PageValue b = memberValue("Variable b", InputKindName::Decimal, VarB, FormatTyped);
    const PageValue c = memberValue("Variable c", InputKindName::Decimal, VarC, FormatTyped);
    for (int page = 0; page < int(pages().size()); ++page) {
        PageDesign& row = pageRow(page);
        // Every page gets the same toolbar: print, copy, notes and the calculations window.
        row.toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
        // The further division expression uses only a and b, so that page offers no button for c.
        row.values = page == FurtherDivisionPage ? std::vector{a, b} : std::vector{a, b, c};
    }
}

// Called at every set-up, so these values replace whatever the user typed.
void Algebra2::setDefaults() {
    VarA = 2;
    VarB = 4;
    VarC = 6;
}

// 8a × 4b × (-2c): the constants grouped and multiplied, then the product of the values.
void Algebra2::DrawAlgebraMultiplication() {
    setWorkingHeight(WorkingHeight);
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    // The product is worked in ExactDecimal so the typed decimals multiply without float rounding.
    // With the defaults 2, 4 and 6 this gives -64 × 48 = -3072.
    const QString result = " = " + ResultText(-64 * ExactDecimal::Of(VarA) *
                                              ExactDecimal::Of(VarB) * ExactDecimal::Of(VarC));
    // The equation editor's lines; the page's steps are these lines after " = ".
    const QStringList editorLines = {
        QStringLiteral("(8 \u00D7 a) \u00D7 (4 \u00D7 b) \u00D7 (-2 \u00D7 c)"),
        QStringLiteral("-(8 \u00D7 4 \u00D7 2) \u00D7 a \u00D7 b \u00D7 c"),
        QStringLiteral("-64 \u00D7 a \u00D7 b \u00D7 c")};
    // The lesson and the working print the same three steps; only the working passes them through
    // WithLetters.
    const QStringList steps = {" = " + editorLines[0], " = " + editorLines[1],
                               " = " + editorLines[2]};
    RESUME_NEXT(DrawDivider(40, 9));
    RESUME_NEXT(DrawDivider(210, 9));
    VariableLines(400, 220, 6, {shown.a, shown.b, shown.c});
    ExampleHeading(30, 60);
    Text(120, 60, "8a" + TimesSign + "4b" + TimesSign + "(-2c)", Lesson(5));
    Text(100, 90, steps[0], Lesson(12));
    Text(100, 120, steps[1], Lesson(4));
    Text(100, 150, steps[2], Lesson(2));
    Text(100, 180, result, Lesson(9));
    Note(350, 90, "Expand equation.");
    Note(350, 120, "Group constants and align variables.");
    Note(350, 150, "Multiply constants.");
    // The first argument is the x of the example box; each entry's first number is its y, and a
    // true third member marks a heading line.
    DrawExample(20, {{220, "Example.", true}, {240, "a = 3 : b = 5 : c = 8"}});
    DrawExample(150, {{220, "Equation Editor.", true},
                      {240, editorLines[0]},
                      {255, editorLines[1]},
                      {270, editorLines[2]}});

    beginWorking();
    // Working rows are 25 apart: the three steps at y 25, 50 and 75, then the result at 100.
    int y = 25;
    for (const QString& step : steps) {
        Text(10, y, WithLetters(step, shown), Working);
        y += 25;
    }
    Text(10, y, result, Working);
}

// 2a²b²c ÷ abc: a, b and c cancelled, 2ab left, worked from the decimals a and b stand for, as
// they are shown. With a, b or c 0 the quotient has no value and nothing cancels: the result is
// undefined, and the working shows the quotient so and no cancelled line.
void Algebra2::DrawAlgebraDivision() {
    setWorkingHeight(WorkingHeight);
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    // A zero a, b or c makes the divisor abc zero, so the quotient has no value even though 2ab
    // would still evaluate.
    const bool exists = VarA != 0 && VarB != 0 && VarC != 0;
    RESUME_NEXT(DrawDivider(40, 3));
    RESUME_NEXT(DrawDivider(240, 3));
    VariableLines(400, 250, 5, {shown.a, shown.b, shown.c});
    ExampleHeading(30, 50);
    Fraction(130, 60, Lesson(6), "", false, QStringLiteral("2a\u00B2b\u00B2c"), "abc");
    Fraction(120, 100, Lesson(12), "", true,
             QStringLiteral("2(a \u00D7 a) \u00D7 (b \u00D7 b) \u00D7 c"),
             QStringLiteral("a \u00D7 b \u00D7 c"));
    Note(200, 130, "a,b and c cancelled above and below division line.");
    const QString simplified = QStringLiteral(" = 2 \u00D7 a \u00D7 b");
    Text(120, 150, simplified, Lesson(4));
    Text(120, 180, " = 2ab", Lesson(2));
    const QString result =
        " = " + Result(exists, (2 * ExactDecimal::Of(VarA) * ExactDecimal::Of(VarB)).value());
    Text(120, 210, result, Lesson(9));
    Note(400, 100, "Expand equation.");
    Note(400, 150, "c cancels completely.");
    Note(400, 180, "More compact expression.");
    DrawExample(20, {{250, "Example.", true}, {270, "a = 9 : b = 5 : c = 7"}});
    DrawExample(
        150, {{250, "Equation Editor.", true},
              {270, QStringLiteral("(2 \u00D7 a^2 \u00D7 b^2 \u00D7 c) / (a \u00D7 b \u00D7 c)")},
              {285, QStringLiteral("(2 \u00D7 (a \u00D7 a) \u00D7 (b \u00D7 b) \u00D7 c)  / (a "
                                   "\u00D7 b \u00D7 c)")},
              {300, QStringLiteral("2 \u00D7 a \u00D7 b")}});

    beginWorking();
    Fraction(
        10, 25, Working, "", true,
        WithLetters(QStringLiteral("2 \u00D7 (a \u00D7 a) \u00D7 (b \u00D7 b) \u00D7 c"), shown),
        WithLetters(QStringLiteral("a \u00D7 b \u00D7 c"), shown));
    // Returning here leaves the cancelled and result rows unprinted, because nothing cancels when
    // the divisor is 0.
    if (!exists) {
        TextAfter(10, 25, Undefined, Working);
        return;
    }
    Text(10, 50, WithLetters(simplified, shown), Working);
    // The lesson's result starts with " = "; trimmed drops that leading space so the working row
    // starts flush at x 10.
    Text(10, 75, result.trimmed(), Working);
}

// 3ab/4c × 6a²c/5ab: b and c cancelled, 9a²/10 left. With a, b or c 0 a denominator is 0: the
// product has no value, the result is undefined and the working stops at the product so.
void Algebra2::DrawAlgebraMultiplicationDivision() {
    setWorkingHeight(WorkingHeight);
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA);
    // Both denominators, 4c and 5ab, use a, b or c, so any of them being 0 leaves the product
    // without a value.
    const bool exists = VarA != 0 && VarB != 0 && VarC != 0;
    // The product 3ab·6a²c over 4c·5ab reduces to 9a²/10. With the default a = 2 that is 36/10 =
    // 3.6.
    const QString result = "= " + Result(exists, ExactDecimal::Quotient(9 * a * a, 10));
    // The fractions of the rows that the working repeats with the values.
    const QString expanded[] = {QStringLiteral("3 \u00D7 a \u00D7 b"), QStringLiteral("4 \u00D7 c"),
                                QStringLiteral("6 \u00D7 a \u00D7 a \u00D7 c"),
                                QStringLiteral("5 \u00D7 a \u00D7 b")};
    const QString cancelled[] = {QStringLiteral("3 \u00D7 a"), "4", QStringLiteral("6 \u00D7 a"),
                                 "5"};
    const QString product = QStringLiteral("18 \u00D7 a \u00D7 a");
    const QString simplified = QStringLiteral("9 \u00D7 a\u00B2");
    const QString times = " " + Times + " ";

    RESUME_NEXT(DrawDivider(30, 13));
    RESUME_NEXT(DrawDivider(210, 13));
    VariableLines(400, 220, 12, {shown.a, shown.b, shown.c});
    ExampleHeading(20, 50);
    // The first fraction sets the row's start; the second follows it with a spaced times sign as
    // its label. Every row below repeats this pair.
    Fraction(100, 50, Lesson(4), "", false, "3ab", "4c");
    FractionAfter(10, 50, Lesson(4), times, false, QStringLiteral("6a\u00B2c"), "5ab");
    Fraction(100, 90, Lesson(2), "", true, expanded[0], expanded[1]);
    FractionAfter(10, 90, Lesson(2), times, false, expanded[2], expanded[3]);
    Fraction(100, 130, Lesson(9), "", true, cancelled[0], cancelled[1]);
    FractionAfter(10, 130, Lesson(9), times, false, cancelled[2], cancelled[3]);
    // Multiplying the cancelled numerators 3a × 6a and denominators 4 × 5 gives 18a²/20, which the
    // next fraction halves to 9a²/10.
    Fraction(100, 175, Lesson(6), "", true, product, "20");
    FractionAfter(10, 175, Lesson(5), "", true, simplified, "10");
    TextAfter(10, 175, result, Lesson(1));
    Note(390, 90, "Equation expanded, more readable.");
    Note(390, 130, "b and c cancel completely.");
    Note(390, 175, "Rewritten and simplified.");
    DrawExample(20, {{230, "Example.", true},
                     {250, "a = 3 : b = 4 : c = 5"},
                     {270, "Equation Editor.", true},
                     {290, QStringLiteral("((3 \u00D7 a \u00D7 b) / (4 \u00D7 c)) \u00D7 ((6 "
                                          "\u00D7 a^2 \u00D7 c) /(5 \u00D7 a \u00D7 b))")}});

    beginWorking();
    Fraction(10, 25, Working, "", true, WithLetters(expanded[0], shown),
             WithLetters(expanded[1], shown));
    FractionAfter(10, 25, Working, times, false, WithLetters(expanded[2], shown),
                  WithLetters(expanded[3], shown));
    // Only the expanded product is shown when a divisor is 0, followed by "= undefined".
    if (!exists) {
        TextAfter(10, 25, Undefined, Working);
        return;
    }
    Fraction(10, 60, Working, "", true, WithLetters(cancelled[0], shown), cancelled[1]);
    FractionAfter(10, 60, Working, times, false, WithLetters(cancelled[2], shown), cancelled[3]);
    // The product fraction follows on the same row, at y 60, as the cancelled pair; the simplified
    // fraction starts a new row at y 95.
    FractionAfter(10, 60, Working, "", true, WithLetters(product, shown), "20");
    Fraction(10, 95, Working, "", true, WithLetters(simplified, shown), "10");
    TextAfter(10, 95, result, Working);
}

// 4a²b/2ab ÷ 9(ab)²/4b: cancelled within each fraction, squared out and a cancelled across the
// division sign, 2 ÷ 9ab/4 left. With a or b 0 every row divides by 0: each says it is undefined.
void Algebra2::DrawFurtherAlgebraDivision() {
    setWorkingHeight(FurtherDivisionWorkingHeight);
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    // c does not appear in this expression, so only a and b can make a divisor 0.
    const bool exists = VarA != 0 && VarB != 0;
    const QString result =
        " = " +
        ResultText(ExactDecimal::Quotient(8, 9 * ExactDecimal::Of(VarA) * ExactDecimal::Of(VarB)));
    // The rows the working repeats with the values: two fractions either side of the sign.
    struct DivisionStep {
        QString numerator, denominator, divisorNumerator, divisorDenominator;
    };
    // Each row holds the two fractions either side of the division sign, in the order DivisionRow
    // prints them.
    const DivisionStep steps[] = {
        {QStringLiteral("4 \u00D7 (a \u00D7 a) \u00D7 b"), QStringLiteral("2 \u00D7 a \u00D7 b"),
         QStringLiteral("9 \u00D7 ((a \u00D7 b) \u00D7 (a \u00D7 b))"),
         QStringLiteral("4 \u00D7 b")},
        {QStringLiteral("4 \u00D7 a"), "2", QStringLiteral("9 \u00D7 (a \u00D7 b) \u00D7 a"), "4"},
        {QStringLiteral("4 \u00D7 a"), "2", QStringLiteral("9 \u00D7 a\u00B2 \u00D7 b"), "4"},
        {"4", "2", QStringLiteral("9 \u00D7 a \u00D7 b"), "4"},
    };
    // These arrays match steps entry by entry: the lesson colour and the y of each step.
    const std::int32_t stepColours[] = {2, 12, 6, 1};
    const int stepRows[] = {100, 130, 170, 210};

    RESUME_NEXT(DrawDivider(40, 14));
    RESUME_NEXT(DrawDivider(240, 14));
    // Only a and b are listed, matching the two value buttons this page gets.
    VariableLines(440, 250, 4, {shown.a, shown.b});
    ExampleHeading(50, 60);
    DivisionRow(130, 60, Lesson(6), false, QStringLiteral("4a\u00B2b"), "2ab",
                QStringLiteral("9(ab)\u00B2"), "4b");
    for (int step = 0; step < 4; ++step) {
        DivisionRow(120, stepRows[step], Lesson(stepColours[step]), true, steps[step].numerator,
                    steps[step].denominator, steps[step].divisorNumerator,
                    steps[step].divisorDenominator);
    }
    // The result follows the last step's row, at y 210, on the picture.
    TextAfter(10, 210, result, Lesson(5));
    Note(350, 48, "Equation could be written above and");
    Note(350, 60, "below a line in place of division sign.");
    Note(420, 110, "Expand equation.");
    Note(420, 130, "Simplify by cancelling.");
    Note(420, 170, "Square a, remove brackets.");
    Note(420, 210, "Cancel a across " + Divide + " sign.");
    DrawExample(20, {{250, "Example.", true}, {270, "a = 8 : b = 2"}});
    DrawExample(120, {{280, "Equation Editor.", true},
                      {300, QStringLiteral("((4 \u00D7 a^2 \u00D7 b) / (2 \u00D7 a \u00D7 b)) / "
                                           "((9 \u00D7 (a \u00D7 b)^2) / (4 \u00D7 b))")}});

    beginWorking();
    int y = 25;
    for (const DivisionStep& step : steps) {
        // All four steps are printed even when a or b is 0, so the working keeps its shape.
        DivisionRow(10, y, Working, true, WithLetters(step.numerator, shown),
                    WithLetters(step.denominator, shown), WithLetters(step.divisorNumerator, shown),
                    WithLetters(step.divisorDenominator, shown));
        // Only the rows at y 25, 60 and 95 get "undefined" appended. The row at 130 is the one the
        // result follows once the loop ends.
        if (!exists && y < 130) {
            TextAfter(10, y, Undefined, Working);
        }
        // The 35-unit spacing leaves room for the two-line fractions.
        y += 35;
    }
    TextAfter(10, 130, result, Working);
}

} // namespace quorinth
