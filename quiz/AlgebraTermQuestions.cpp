/*
 * Builds four algebra questions: distributive laws, addition, subtraction with addition, and
 * multiplication with division. Each draws its given values with DrawGiven and prints them with
 * PrintVariables. It prints the formula, computes the answer with ExactDecimal from the decimal
 * values, and passes it to AnswerOptions. Once BeginWorking has been called, it prints the working
 * with PrintWorking or fraction rows. The text AnswerOptions returns is reused as the working's
 * last row, so the working and the choices are written from one computed answer.
 */
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionText.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <QLabel>

namespace quorinth {

namespace {

// Lines of the working at x 10, one per row.
void PrintWorking(std::initializer_list<std::pair<int, QString>> lines) {
    // Each pair is a row's y and its text; x is fixed at 10.
    for (const auto& line : lines) {
        RESUME_NEXT(PrintPlain(10, line.first, line.second, White));
    }
}

// "Variable a = " and the others, one a row.
void PrintVariables(int x, int y, int step,
                    std::initializer_list<std::pair<QString, QString>> values,
                    std::int32_t colour) {
    // y grows by step after each line, so the list's order sets the rows top to bottom: with y 20
    // and step 20, a, b and c land at 20, 40 and 60.
    for (const auto& value : values) {
        RESUME_NEXT(PrintPlain(x, y, "Variable " + value.first + " = " + value.second, colour));
        y += step;
    }
}

} // namespace

// Asks for a(b + c). The working shows it both as ab + ac and, commuted, as ba + ca; both rows end
// on the one answer.
void AssessmentMaths::DistributiveLawsQuestion() {
    questionTitle_ = ":   Distributive Laws.";
    GivenValue a = DrawGiven(ValueKind::Decimal, 25);
    GivenValue b = DrawGiven(ValueKind::Decimal, 50);
    GivenValue c = DrawGiven(ValueKind::Decimal, 75);
    PrintVariables(50, 20, 20, {{"a", a.text}, {"b", b.text}, {"c", c.text}}, 11);
    RESUME_NEXT(PrintTextWidth(30, 80, "Multiplication and Addition.", 13, 8, true));
    RESUME_NEXT(Draw3dLine(95, 13, 2));
    RESUME_NEXT(PrintPlain(20, 115, "a(b + c) = ab + ac", 12));
    RESUME_NEXT(PrintPlain(20, 135, "(b + c)a = ba + ca", 14));

    BeginWorking();
    // Worked from the decimals shown, so that both rows of products give it.
    const double answer =
        ((ExactDecimal::Of(b.value) + ExactDecimal::Of(c.value)) * ExactDecimal::Of(a.value))
            .value();
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal, answer, "Decimal No."));
    const QString times = " " + Times + " ";
    // Rows 30 to 70 expand a(b + c) and rows 100 to 140 expand (b + c)a: with a 2, b 3 and c 4
    // both read 2 × 3 + 2 × 4, then 14.
    PrintWorking({
        {30, F(a.value) + times + "(" + F(b.value) + " + " + F(c.value) + " )"},
        {50, " = " + F(a.value) + times + F(b.value) + " + " + F(a.value) + times + F(c.value)},
        {70, " = " + answerText},
        {100, "(" + F(b.value) + " + " + F(c.value) + ")" + times + F(a.value)},
        {120, " = " + F(b.value) + times + F(a.value) + " + " + F(c.value) + times + F(a.value)},
        {140, " = " + answerText},
    });

    // Picture1 is made current before the two note lines below are printed.
    CurrentPicture = Picture1();
    RESUME_NEXT(PrintPlain(20, 175, "Numbers inside the brackets are multiplied", White));
    RESUME_NEXT(PrintPlain(20, 190, "by the number outside the brackets.", White));
    Label1()->setText("Find the result of the given formula by applying the following values to "
                      "variables a, b and c.\na = " +
                      a.text + " : b = " + b.text + " : c = " + c.text + ".");
}

// 8a + b + 4b collects to 8a + 5b, since b counts as 1b.
void AssessmentMaths::AlgebraAdditionQuestion() {
    questionTitle_ = ":   Algebra Addition.";
    GivenValue a = DrawGiven(ValueKind::Decimal, 25);
    GivenValue b = DrawGiven(ValueKind::Decimal, 50);
    RESUME_NEXT(Draw3dLine(60, 12, 2));
    RESUME_NEXT(Draw3dLine(160, 12, 2));
    PrintVariables(20, 20, 20, {{"a", a.text}, {"b", b.text}}, 14);
    RESUME_NEXT(PrintGiven(100, 80, "8a + b + 4b", 13));

    // With a 2.5 and b 1.2: 8 × 2.5 + 5 × 1.2 = 20 + 6 = 26, worked in ExactDecimal rather than in
    // the float values.
    const double answer = (8 * ExactDecimal::Of(a.value) + 5 * ExactDecimal::Of(b.value)).value();
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal, answer, "Result"));
    Label1()->setText("Simplify the formula shown and apply the following values to variables a "
                      "and b to find the result.\na = " +
                      a.text + " : b = " + b.text + ".");

    BeginWorking();
    const QString times = " " + Times + " ";
    // Rows 25 to 65 simplify with the letters; rows 110 to 170 repeat the steps with the values'
    // texts in place of a and b.
    PrintWorking({
        {25, " = (8" + times + "a) + (1" + times + "b) + (4" + times + "b)"},
        {45, "= (8" + times + "a) + (1 + 4)b"},
        {65, "= 8a + 5b"},
        {110,
         " = (8" + times + a.text + " ) + (1" + times + b.text + ") + (4" + times + b.text + ")"},
        {130, " = (8" + times + a.text + " ) + (1 + 4)" + times + b.text},
        {150, " = 8" + times + a.text + " + 5" + times + b.text},
        {170, " = " + answerText},
    });
}

// 7a - 2b + 4a collects to 11a - 2b.
void AssessmentMaths::AlgebraSubtractionQuestion() {
    questionTitle_ = ":   Algebra Subtraction & Addition.";
    GivenValue a = DrawGiven(ValueKind::Decimal, 12);
    GivenValue b = DrawGiven(ValueKind::Decimal, 14);
    RESUME_NEXT(Draw3dLine(60, 13, 2));
    RESUME_NEXT(Draw3dLine(160, 13, 2));
    PrintVariables(20, 20, 20, {{"a", a.text}, {"b", b.text}}, 12);
    RESUME_NEXT(PrintGiven(135, 80, "7a - 2b + 4a", 14));

    // With a 1.5 and b 2: 11 × 1.5 - 2 × 2 = 16.5 - 4 = 12.5.
    const double answer = (11 * ExactDecimal::Of(a.value) - 2 * ExactDecimal::Of(b.value)).value();
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal, answer, "Result"));
    BeginWorking();
    const QString times = " " + Times + " ";
    PrintWorking({
        {25, " = (7" + times + "a) - (2" + times + "b) + (4" + times + "a)"},
        {45, "= (7 + 4)a - 2b"},
        {65, "= 11a - 2b"},
        {95,
         " = (7" + times + a.text + " ) - (2" + times + b.text + ") + (4" + times + a.text + ")"},
        {115, "= (7 + 4)" + times + a.text + " - 2" + times + b.text},
        {135, "= 11" + times + a.text + " - 2" + times + b.text},
        {155, " = " + answerText},
    });

    CurrentPicture = Picture1();
    Label1()->setText("Simplify the formula and insert the values a = " + a.text +
                      " and b = " + b.text + " to find the result.");
}

// 3ab/4c × 6a²c/5ab cancels b and c, leaving 9a²/10. b and c are drawn only for their texts,
// because the answer does not use them.
void AssessmentMaths::AlgebraMultiplicationQuestion() {
    questionTitle_ = ":   Algebra Multiplication and Division.";
    GivenValue a = DrawGiven(ValueKind::Decimal, 25);
    QString bText = DrawGiven(ValueKind::Decimal, 50).text;
    QString cText = DrawGiven(ValueKind::Decimal, 100).text;
    RESUME_NEXT(Draw3dLine(80, White, 2));
    RESUME_NEXT(Draw3dLine(160, White, 2));
    PrintVariables(20, 20, 20, {{"a", a.text}, {"b", bText}, {"c", cText}}, 10);

    const QString times = " " + Times + " ";
    std::int16_t bold = True;
    RESUME_NEXT(PrintFraction(100, 110, 10, "", 14, False, "3ab", "4c", bold));
    bold = True;
    RESUME_NEXT(PrintFraction(RightOfLast(10), 110, 10, times, 14, False, "6a" + Squared + "c",
                              "5ab", bold));

    BeginWorking();
    // Each working row is drawn at size 8 in White and not bold, with a leading equals sign only
    // when equals is set; the coordinates are narrowed to 16 bits.
    const auto fraction = [&](int x, int y, const QString& label, bool equals,
                              const QString& numerator, const QString& denominator) {
        std::int16_t notBold = 0;
        RESUME_NEXT(PrintFraction(ToInt16(x), ToInt16(y), 8, label, White, equals ? True : False,
                                  numerator, denominator, notBold));
    };
    fraction(10, 25, "", true, "3" + times + "a" + times + "b", "4" + times + "c");
    // The second fraction of a row is drawn inside SkipFailure, so a failure beside the first
    // fraction does not end the working.
    SkipFailure([&] {
        fraction(RightOfLast(10), 25, times, false, "6" + times + "a" + times + "a" + times + "c",
                 "5" + times + "a" + times + "b");
    });
    fraction(10, 60, "", true, "3" + times + "a", "4");
    SkipFailure([&] { fraction(RightOfLast(10), 60, times, false, "6" + times + "a", "5"); });
    // 3a/4 × 6a/5 multiplies to 18a·a/20, which halves to 9a²/10; the last row writes a's text in
    // place of a.
    fraction(10, 90, "", true, "18" + times + "a" + times + "a", "20");
    fraction(10, 125, "", true, "9" + times + "a" + Squared, "10");
    fraction(10, 160, "", true, "9" + times + a.text + Squared, "10");
    // With a 2.5: 9 × 2.5 × 2.5 = 56.25, and 56.25 / 10 = 5.625.
    const double answer =
        ExactDecimal::Quotient(9 * ExactDecimal::Of(a.value) * ExactDecimal::Of(a.value), 10);
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal, answer, "Result"));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 160, "= " + answerText, White));

    CurrentPicture = Picture1();
    // The label also gives b and c, although they cancel out of the answer.
    Label1()->setText("Simplify the formula and insert the values a = " + a.text +
                      ", b = " + bText + " and c = " + cText + " to find the result.");
}

} // namespace quorinth
