// The drawers of the Equations window: the four one-step equations with the user's n1 and Result,
// and the three equations of random whole numbers.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_equations/LinearEquations.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace quorinth {

namespace {

constexpr bool WithEquals = true;
constexpr bool WithoutEquals = false;

void Text(int x, int y, const QString& text, std::int32_t colour, int size = 10, bool bold = Bold) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, bold));
}

// A text 'gap' units right of where the last piece ended.
void After(int gap, int y, const QString& text, std::int32_t colour, int size = 10,
           bool bold = Bold) {
    RESUME_NEXT(PrintTextWidth(RightOfLast(gap), y, text, colour, size, bold));
}

// A note beside a step: black, size 8, plain.
void Note(int x, int y, const QString& text) {
    Text(x, y, text, 0, 8, NotBold);
}
void NoteAfter(int gap, int y, const QString& text) {
    After(gap, y, text, 0, 8, NotBold);
}

void Fraction(int x, int y, int size, const QString& label, std::int32_t colour, bool equals,
              const QString& numerator, const QString& denominator, bool bold = Bold) {
    RESUME_NEXT(PrintFractionAt(x, y, size, label, colour, equals, numerator, denominator, bold));
}
void FractionAfter(int gap, int y, int size, std::int32_t colour, bool equals,
                   const QString& numerator, const QString& denominator, bool bold = Bold) {
    RESUME_NEXT(PrintFractionAt(RightOfLast(gap), y, size, "", colour, equals, numerator,
                                denominator, bold));
}

// The example box of the simple pages: a value to try and the equation for the editor.
void SimpleExample(const QString& example, const QString& editor) {
    DrawExample(
        490,
        {{235, "Example.", true}, {255, example}, {275, "Equation Editor.", true}, {295, editor}});
}

void Dividers(std::int16_t top, std::int16_t bottom, std::int32_t colour) {
    RESUME_NEXT(DrawDivider(top, colour));
    RESUME_NEXT(DrawDivider(bottom, colour));
}

// The footer's two notes of the random pages.
void MovingRule(int firstY, int secondY) {
    Note(20, firstY, "Move number or variable to other side ");
    Note(20, secondY, "of equals (=) and change sign.");
}

// The lines "n1 = …" to "nk = …" at x 410, 15 apart from y.
void ValueLines(int y, std::int32_t colour, std::initializer_list<QString> texts) {
    int line = 0;
    for (const QString& text : texts) {
        ++line;
        Text(410, y + 15 * (line - 1), QString("n%1 = ").arg(line) + text, colour, 8);
    }
}

// The answer row of an equation whose one step would divide by 0: "No solution: x ÷ 0 is
// undefined." for the quotient given.
QString NoSolution(const QString& quotient) {
    return "No solution: " + quotient + " is " + UndefinedResult + ".";
}

// A value text of the random pages: a digit 1 to 9.
QString Shown(double value) {
    return FormatValue(float(value), False);
}

} // namespace

template <typename Suits, typename Mend>
LinearEquations::RandomValues
LinearEquations::drawSuitingValues(std::int16_t top, std::int16_t bottom, std::int32_t colour,
                                   Suits suits, Mend mend) {
    RandomValues values{};
    for (int pass = 1; pass <= MaxPasses; ++pass) {
        CurrentSurface().cls();
        Dividers(top, bottom, colour);
        values = DrawRandomValues();
        if (suits(values)) {
            return values;
        }
    }
    mend(values);
    return values;
}

void LinearEquations::DrawEquation1() {
    QString A, R;
    RESUME_NEXT(DrawEquationHeader(A, R));
    Dividers(40, 220, 5);
    Text(140, 55, A + "x  = " + R, 12);
    if (EquationN1 == 0) {
        // 0x is 0 for every x: no step divides by 0, the answer row says what that means.
        Text(140, 155,
             EquationResult == 0 ? QStringLiteral("Every x is a solution: 0x = 0 for every x.")
                                 : NoSolution(R + SpacedDivide + "0"),
             4);
    } else {
        NoteAfter(10, 55, "divide each side by " + A);
        Fraction(140, 90, 10, "", 5, WithEquals, A + "x", A);
        FractionAfter(10, 90, 10, 9, WithEquals, R, A);
        NoteAfter(10, 93, "Cancel " + A + "s");
        Fraction(140, 125, 10, "x", 2, WithEquals, R, A);
        Text(140, 155, "x = " + FormatValueDouble(double(EquationResult) / double(EquationN1)), 4);
    }
    Text(20, 260, "Equation 1. n1x = Result", 12, 8);
    Text(20, 285, "x is only unknown variable.", 4, 8);
    SimpleExample("n1 (a) = 55 : x = ?", "a" + SpacedTimes + "x = result");
}

// What an equation x + n1 = Result or x - n1 = Result shows: its sign and the sign that undoes
// it, the note on the step (%1 stands for n1), the colours of its three rows, its name and remark
// and their colours, the example and the answer.
struct LinearEquations::OneStep {
    QString sign;
    QString inverse;
    QString note;
    std::int32_t dividerColour;
    std::array<std::int32_t, 3> rowColours;
    QString name;
    std::int32_t nameColour;
    QString remark;
    std::int32_t remarkColour;
    QString example;
    QString editor;
    std::int32_t (*answer)(std::int32_t n1, std::int32_t result);
};

void LinearEquations::DrawEquation2() {
    static const OneStep equation = {
        .sign = " + ",
        .inverse = " - ",
        .note = "subtract %1 from each side of equals sign.",
        .dividerColour = 6,
        .rowColours = {9, 6, 2},
        .name = "Equation 2. x + n1 = Result",
        .nameColour = 9,
        .remark = "There is only one unknown variable",
        .remarkColour = 4,
        .example = "n1 (a) = 256 : x = ?",
        .editor = "x + a = result",
        .answer = [](std::int32_t n1, std::int32_t result) { return result - n1; },
    };
    drawOneStep(equation);
}

void LinearEquations::DrawEquation3() {
    static const OneStep equation = {
        .sign = " - ",
        .inverse = " + ",
        .note = "add %1 to each side.",
        .dividerColour = 3,
        .rowColours = {4, 5, 6},
        .name = "Equation 3. x  - n1 = Result",
        .nameColour = 4,
        .remark = "x is equal to n1 added to the result.",
        .remarkColour = 2,
        .example = "n1 (a) = 7 : x = ?",
        .editor = "x - a = result",
        .answer = [](std::int32_t n1, std::int32_t result) { return result + n1; },
    };
    drawOneStep(equation);
}

// The answer is worked in 32 bits, so no sum or difference of two 16-bit values overflows.
void LinearEquations::drawOneStep(const OneStep& equation) {
    QString A, R;
    RESUME_NEXT(DrawEquationHeader(A, R));
    const QString X = FormatWhole(equation.answer(EquationN1, EquationResult));
    Dividers(40, 220, equation.dividerColour);
    Text(140, 55, "x" + equation.sign + A + "  = " + R, equation.rowColours[0]);
    NoteAfter(10, 55, equation.note.arg(A));
    Text(140, 90, "x" + equation.sign + A + equation.inverse + A + " = " + R + equation.inverse + A,
         equation.rowColours[1]);
    Text(140, 130, "x = " + X, equation.rowColours[2]);
    Text(20, 260, equation.name, equation.nameColour, 8);
    Text(20, 285, equation.remark, equation.remarkColour, 8);
    SimpleExample(equation.example, equation.editor);
}

void LinearEquations::DrawEquation4() {
    QString A, R;
    RESUME_NEXT(DrawEquationHeader(A, R));
    Dividers(40, 220, 4);
    Fraction(140, 55, 10, "", 6, WithoutEquals, "x", A);
    After(10, 55, " = " + R, 6);
    if (EquationN1 == 0) {
        // No x can be divided by 0: no step multiplies by 0, the answer row says so.
        Text(150, 140, NoSolution("x" + SpacedDivide + "0"), 5);
    } else {
        NoteAfter(10, 55, "multiply each side by " + A);
        Fraction(140, 90, 10, "", 12, WithoutEquals, "x", A);
        After(10, 90, SpacedTimes + A + " = " + R + SpacedTimes + A, 12);
        NoteAfter(10, 90, "cancel " + A + "s");
        Text(150, 140, "x = " + FormatWhole(std::int32_t{EquationResult} * EquationN1), 5);
    }
    Fraction(20, 260, 8, "Equation 4.   ", 6, WithoutEquals, "x", "n1");
    After(10, 260, " = Result", 6, 8);
    Text(20, 285, "Same as n" + SpacedTimes + "Result.", 3, 8);
    SimpleExample("n1 (a) = 23 : x = ?", "x / a = result");
}

// n1x + n2 = n3x - n4, drawn until n1 exceeds n3 (then the answer is negative).
void LinearEquations::DrawEquation5() {
    const RandomValues values = drawSuitingValues(
        40, 220, 11, [](const RandomValues& drawn) { return drawn[0] > drawn[2]; },
        [](RandomValues& last) {
            // Ordered so that n1 > n3: swapped, or for equal values one of them moved by 1.
            if (last[0] < last[2]) {
                std::swap(last[0], last[2]);
            } else if (last[0] == last[2]) {
                last[0] < 9 ? ++last[0] : --last[2];
            }
        });
    const QString n1 = Shown(values[0]), n2 = Shown(values[1]), n3 = Shown(values[2]),
                  n4 = Shown(values[3]);
    ValueLines(240, 12, {n1, n2, n3, n4});
    Text(140, 50, n1 + "x + " + n2 + " = " + n3 + "x - " + n4, 1);
    int noteX = 0;
    RESUME_NEXT(noteX = RightOfLast(20));
    Note(noteX, 45, "move " + n3 + "x to L.H.S, change sign.");
    Note(noteX, 55, "move " + n2 + " to R.H.S, change sign.");
    Text(140, 90, n1 + "x - " + n3 + "x = (-" + n2 + ") - " + n4, 4);
    Note(noteX, 91, "subtract for each side.");

    const std::int32_t difference = values[0] - values[2];
    const std::int32_t right = -(values[1] + values[3]);
    const QString D = Shown(difference);
    Text(140, 130, D + "x = " + FormatRounded(float(right)), 2);
    Note(noteX, 131, "divide " + ShortText(float(right)) + " by " + D);
    Text(140, 170, "x = " + FormatRounded(float(double(right) / difference)), 5);
    Text(20, 245, "Equation 5.   n1x + n2 = n3x - n4", 1, 8);
    MovingRule(265, 285);
}

// n1x - x ÷ n2 = n3, n3 made from a drawn x; n1 = n2 = 1 would make it 0 = 0, true for every x,
// so such draws are drawn again.
void LinearEquations::DrawEquation6() {
    const RandomValues values = drawSuitingValues(
        30, 250, 13, [](const RandomValues& drawn) { return drawn[0] != 1 || drawn[1] != 1; },
        [](RandomValues& last) { last[1] = 2; });
    const double first = values[0], second = values[1], x = values[3];
    const QString n1 = Shown(first), n2 = Shown(second);
    const QString N3 = FormatValue(float(first * x - x / second), False);
    // The working goes on from n3 as it is shown, two decimals.
    const double n3 = ShownNumber(N3);
    const QString product = Shown(first * second);
    const QString productLessOne = Shown(first * second - 1);
    const QString rightSide = FormatValue(float(n3 * second), False);

    ValueLines(265, 4, {n1, n2, FormatValue(float(n3), False)});
    Fraction(100, 45, 10, n1 + "x  - ", 9, WithoutEquals, "x", n2);
    After(10, 45, " = " + N3, 9);
    NoteAfter(10, 50, "Multiply each side by " + n2);
    Fraction(100, 80, 10, n2 + SpacedTimes + "(" + n1 + "x -", 5, WithoutEquals, "x", n2);
    After(5, 80, ") = " + N3 + SpacedTimes + n2, 5);
    NoteAfter(10, 82, "Calculate each side.");
    Fraction(100, 120, 10, product + "x -", 6, WithoutEquals, n2 + "x", n2);
    After(5, 120, " = " + rightSide, 6);
    NoteAfter(15, 120, "Cancel above and below the line.");
    Text(100, 155, product + "x - x = " + productLessOne + "x = " + rightSide, 2);
    Fraction(100, 190, 10, "x", 12, WithEquals, rightSide, productLessOne);
    After(5, 190, " = " + ShortText(float(x)), 12);
    Text(20, 260, "Equation 6.   n1x -  (x" + SpacedDivide + "n2) = n3", 9, 8);
    MovingRule(280, 295);
}

// x ÷ n1 = n2 ÷ n3, both sides multiplied by the lowest common multiple of n1 and n3.
void LinearEquations::DrawEquation7() {
    const RandomValues values = drawSuitingValues(
        30, 220, 14, [](const RandomValues&) { return true; }, [](RandomValues&) {});
    const double first = values[0], second = values[1], third = values[2];
    const QString n1 = Shown(first), n2 = Shown(second), n3 = Shown(third);
    const double multiple = double(LowestCommonMultiple(values[0], values[2]));
    const QString P = Shown(multiple);
    const QString leftFactor = Shown(multiple / first);
    const QString rightSide = Shown(multiple * second / third);
    const QString X = FormatRounded(float((multiple * second / third) / (multiple / first)));

    ValueLines(240, 5, {n1, n2, n3});
    Fraction(140, 50, 10, "", 12, WithoutEquals, "x", n1);
    FractionAfter(10, 50, 10, 12, WithEquals, n2, n3);
    Fraction(140, 90, 10, "", 9, WithoutEquals, P + "x", n1);
    FractionAfter(10, 90, 10, 6, WithEquals, P + SpacedTimes + n2, n3);
    NoteAfter(10, 52, "Multiply by LCM of " + n1 + " and " + n3);
    Text(145, 130, leftFactor + "x = " + rightSide, 2);
    NoteAfter(10, 132, "Divide " + rightSide + " by " + leftFactor);
    Text(145, 170, "x = " + X, 4);

    RESUME_NEXT(PrintTextWidth(430, 125, "Check.", 1, 8, NotBold, Underlined));
    Fraction(425, 150, 8, "", 1, WithoutEquals, "x", n1, NotBold);
    FractionAfter(10, 150, 8, 1, WithEquals, n2, n3, NotBold);
    Fraction(430, 175, 8, "x", 1, WithEquals, n2 + SpacedTimes + n1, n3, NotBold);
    Text(430, 195, " = " + X, 1, 8, NotBold);
    Text(20, 245, "Equation 7.   x" + SpacedDivide + "n1 = n2" + SpacedDivide + "n3", 12, 8);
    MovingRule(265, 285);
}

} // namespace quorinth
