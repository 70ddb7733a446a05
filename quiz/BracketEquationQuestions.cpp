/*
 * Builds three algebra questions: each sets the title, draws random given values, shows them
 * between two 3D separator lines, works out the answer from the drawn values and offers answer
 * choices, then prints the worked rows after BeginWorking. The answer text returned by
 * AnswerOptions is reused as the last working row, so it must be obtained before that row is
 * printed. Rows sit 20 or 30 units apart from y 30 down.
 */
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionText.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <QLabel>

namespace quorinth {

void AssessmentMaths::RemovingBracketsQuestion() {
    questionTitle_ = ":   Removing Brackets.";
    GivenValue a = DrawGiven(ValueKind::Integer, 25);
    GivenValue c = DrawGiven(ValueKind::Integer, 12);
    RESUME_NEXT(Draw3dLine(50, 12, 2));
    RESUME_NEXT(Draw3dLine(150, 12, 2));
    RESUME_NEXT(PrintPlain(50, 15, "a = " + a.text, 13));
    RESUME_NEXT(PrintPlain(50, 30, "c = " + c.text, 13));
    RESUME_NEXT(PrintTextWidth(20, 70, "8a(a + c) + 5c(a - c)", 14, 8, true));

    // Whole numbers, exact in double.
    const double answer =
        8.0 * a.value * a.value + 13.0 * a.value * c.value - 5.0 * c.value * c.value;
    QString answerText;
    // 8a(a + c) + 5c(a - c) expands to 8a² + 8ac + 5ac - 5c², which gives the 13ac above; for a =
    // 2 and c = 1 both forms give 53 (48 + 5 and 32 + 26 - 5).
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal, answer, "Result"));
    Label1()->setText("First simplify the  formula by multiplying out the brackets and insert " +
                      a.text + " for variable a and " + c.text + " for variable c.");

    BeginWorking();
    const QString times = " " + Times + " ";
    RESUME_NEXT(PrintPlain(10, 30, "= 8ac + 8a" + Squared + " + 5ca - 5c" + Squared, White));
    RESUME_NEXT(PrintPlain(10, 50, "= 13ca + 8a" + Squared + " - 5c" + Squared, White));
    // The expanded form with the drawn numbers written in, c before a to match "13ca" in the row
    // above.
    RESUME_NEXT(PrintPlain(10, 70,
                           "= 13" + times + c.text + times + a.text + " + 8" + times + a.text +
                               times + a.text + " - 5" + times + c.text + times + c.text,
                           White));
    RESUME_NEXT(PrintPlain(10, 90, " = " + answerText, White));
}

void AssessmentMaths::FactorisingQuestion() {
    questionTitle_ = ":   Factorising.";
    GivenValue a = DrawGiven(ValueKind::Integer, 25);
    GivenValue b = DrawGiven(ValueKind::Integer, 7);
    GivenValue c = DrawGiven(ValueKind::Integer, 4);
    RESUME_NEXT(Draw3dLine(65, 11, 2));
    RESUME_NEXT(Draw3dLine(160, 11, 2));
    RESUME_NEXT(PrintPlain(50, 15, "a = " + a.text, 14));
    RESUME_NEXT(PrintPlain(50, 30, "b = " + b.text, 14));
    RESUME_NEXT(PrintPlain(50, 45, "c = " + c.text, 14));
    RESUME_NEXT(PrintGiven(130, 80, "2a + 4b - 8c", 12));

    BeginWorking();
    const QString times = " " + Times + " ";
    // The given values written into 2a + 4b - 8c, before the 2 is taken out as a common factor.
    RESUME_NEXT(PrintPlain(
        10, 30, "= 2" + times + a.text + " + 4" + times + b.text + " - 8" + times + c.text, White));
    RESUME_NEXT(PrintPlain(10, 50, "= 2(a + 2b - 4c)", White));
    RESUME_NEXT(PrintPlain(10, 70,
                           "= 2" + times + "(" + a.text + " + 2" + times + b.text + " - 4" + times +
                               c.text + ")",
                           White));
    // The value of 2a + 4b - 8c with no factoring; for a = 3, b = 1 and c = 1 it is 6 + 4 - 8 = 2,
    // the same as 2(3 + 2 - 4).
    const double answer = 2.0 * a.value + 4.0 * b.value - 8.0 * c.value;
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal, answer, "Result"));
    RESUME_NEXT(PrintPlain(10, 90, " = " + answerText, White));

    CurrentPicture = Picture1();
    Label1()->setText("Expand the formula with the use of brackets and insert values " + a.text +
                      ", " + b.text + " and " + c.text + " respectively for variables a, b and c.");
}

void AssessmentMaths::LinearEquationQuestion() {
    questionTitle_ = ":   Solving Linear Equation.";
    GivenValue m = DrawGiven(ValueKind::Integer, 5);
    GivenValue n = DrawGiven(ValueKind::Integer, 7);
    // x itself is the answer and is never printed as a given; only R, worked from it, is shown.
    const float x = DrawGiven(ValueKind::Integer, 3).value;
    RESUME_NEXT(Draw3dLine(30, 13, 2));
    RESUME_NEXT(Draw3dLine(150, 13, 2));

    // The formula m·x − x/n and its value R, from which the question asks for x.
    const float result = m.value * x - x / n.value;
    const QString resultText = D(result);
    constexpr std::int32_t FormulaColour = 11;
    std::int16_t bold = True;
    RESUME_NEXT(
        PrintFraction(100, 45, 10, m.text + "x  - ", FormulaColour, False, "x", n.text, bold));
    // RightOfLast(10) places " = R" just after the fraction drawn before it, on the same row.
    RESUME_NEXT(PrintGiven(RightOfLast(10), 45, " = " + resultText, FormulaColour));

    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal, DecimalValue(x), "Result"));

    BeginWorking();
    const QString times = " " + Times + " ";
    // Multiplying m·x − x/n = R through by n gives mn·x − x = R·n, so x = R·n / (mn − 1). For
    // example, m = 5, n = 7 and x = 3 give R = 15 − 3/7, R·n = 102, mn − 1 = 34, and 102 / 34 = 3.
    const float mn = m.value * n.value;
    const float resultTimesN = result * n.value;
    const float mnLessOne = m.value * n.value - 1;
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 30, 8, F(n.value) + times + "(" + F(m.value) + "x -", White,
                              False, "x", F(n.value), bold));
    // Closes the bracket opened in the previous row and shows the right side, R multiplied by n.
    RESUME_NEXT(PrintPlain(RightOfLast(5), 30, ") = " + F(result) + times + F(n.value), White));
    bold = 0;
    RESUME_NEXT(
        PrintFraction(10, 60, 8, F(mn) + "x -", White, False, F(n.value) + "x", F(n.value), bold));
    RESUME_NEXT(PrintPlain(RightOfLast(5), 60, " = " + F(resultTimesN), White));
    RESUME_NEXT(
        PrintPlain(10, 90, F(mn) + "x - x = " + F(mnLessOne) + "x = " + F(resultTimesN), White));
    bold = 0;
    // The last step divides R·n by mn − 1, and its value is written as the answer choice text.
    RESUME_NEXT(PrintFraction(10, 120, 8, "x", White, True, F(resultTimesN), F(mnLessOne), bold));
    RESUME_NEXT(PrintPlain(RightOfLast(5), 120, " = " + answerText, White));

    CurrentPicture = Picture1();
    Label1()->setText("The resulting value of the given formula is " + resultText +
                      ". Find the value of x.");
}

} // namespace quorinth
