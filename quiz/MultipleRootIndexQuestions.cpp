#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <cmath>

namespace quorinth {

namespace {

// One base with its index as an exponent: the base in size 10 and bold at (x, y), the index in
// size 8 two units higher right after it.
void PrintPower(int x, int y, const QString& base, const QString& index, std::int32_t colour) {
    RESUME_NEXT(PrintGiven(x, y, base, colour));
    RESUME_NEXT(PrintPlain(RightOfLast(1), y - 2, index, colour));
}

// A base and its index in the legend: the name, " = " and the base in bold, the index raised.
void PrintLegendEntry(int x, int y, const QString& name, const QString& base, const QString& index,
                      std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(x, y, name, colour, 8, true));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), y, " = " + base, colour, 8, true));
    RESUME_NEXT(PrintPlain(RightOfLast(1), y - 2, index, colour));
}

double Power(float base, float index) {
    return CheckedPower(base, ToInt32(index));
}

} // namespace

void AssessmentMaths::LowestMultipleQuestion() {
    questionTitle_ = ":   Lowest Common Multiple.";
    RESUME_NEXT(CurrentSurface().cls());
    GivenValue n1 = DrawGiven(ValueKind::Integer, 15);
    GivenValue n2 = DrawGiven(ValueKind::Integer, 30);
    RESUME_NEXT(Draw3dLine(40, 11, 2));
    RESUME_NEXT(Draw3dLine(160, 11, 2));
    RESUME_NEXT(PrintGiven(110, 55, "n1 = " + n1.text, 12));
    RESUME_NEXT(PrintGiven(110, 85, "n2 = " + n2.text, 10));

    float multiple = 0;
    RESUME_NEXT(multiple = float(LowestCommonMultiple(ToInt32(n1.value), ToInt32(n2.value))));

    BeginWorking();
    struct Check {
        std::int16_t y;
        float divisor;
        QString divisorText;
    };
    for (const Check& check : {Check{30, n1.value, n1.text}, Check{60, n2.value, n2.text}}) {
        std::int16_t bold = 0;
        RESUME_NEXT(PrintFraction(20, check.y, 8, "Check.", White, False, F(multiple),
                                  check.divisorText, bold));
        RESUME_NEXT(
            PrintPlain(RightOfLast(10), check.y, "= " + F(multiple / check.divisor), White));
    }

    CurrentPicture = Picture1();
    RESUME_NEXT(AnswerOptions(AnswerKind::Integer, multiple, "LCM"));
    Label1()->setText("Find the lowest common number into which both " + n1.text + " and " +
                      n2.text + " divides equally.");
}

void AssessmentMaths::SquareRootQuestion() {
    questionTitle_ = ":   Square Roots.";
    GivenValue number = DrawGiven(ValueKind::Decimal, 25.63f);
    RESUME_NEXT(Draw3dLine(40, 14, 2));
    RESUME_NEXT(Draw3dLine(160, 14, 2));
    RESUME_NEXT(PrintGiven(120, 70, "Number ...." + number.text, 10));
    const float root = float(std::sqrt(double(number.value)));
    std::int16_t bold = True;
    RESUME_NEXT(PrintSquareRoot(120, 110, 10, "", 13, True, number.text, bold));

    RESUME_NEXT(AnswerOptions(AnswerKind::Decimal, root, "Square Root"));

    bold = 0;
    RESUME_NEXT(PrintSquareRoot(20, 175, 8, "N", White, True, "n", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 175, "when N" + Squared + " = n", White));
    Label1()->setText("Find the number when multiplied by itself equals " + number.text + ".");

    BeginWorking();
    bold = 0;
    RESUME_NEXT(PrintSquareRoot(10, 25, 8, "", White, False, number.text, bold));
    RESUME_NEXT(PrintPlain(
        10, 60, "= " + F(root) + " " + Times + " " + F(root) + " = " + number.text, White));
}

void AssessmentMaths::IndexNumbersQuestion() {
    questionTitle_ = ":   Multiplying and Dividing Standard Form or Index (SI) Numbers.";
    std::array<float, 4> bases{};
    std::array<float, 4> indices{};
    std::array<QString, 4> baseTexts;
    std::array<QString, 4> indexTexts;
    for (int n = 0; n < 4; ++n) {
        bases[n] = 10;
        indices[n] = 5;
        RESUME_NEXT(baseTexts[n] = RandomValue(ValueKind::Decimal, bases[n]));
        RESUME_NEXT(indexTexts[n] = RandomValue(ValueKind::Integer, indices[n]));
    }
    RESUME_NEXT(Draw3dLine(60, White, 2));
    RESUME_NEXT(Draw3dLine(160, White, 2));

    struct Entry {
        int x;
        int y;
        std::int32_t colour;
    };
    constexpr std::array<Entry, 4> legend = {Entry{25, 10, 12}, Entry{160, 10, 11},
                                             Entry{25, 30, 14}, Entry{160, 30, 10}};
    for (int n = 0; n < 4; ++n) {
        PrintLegendEntry(legend[n].x, legend[n].y, "n" + QString::number(n + 1), baseTexts[n],
                         indexTexts[n], legend[n].colour);
    }

    // The quotient: the first two powers multiplied over the last two divided, under a bar as long
    // as the longer row.
    PrintPower(100, 80, baseTexts[0], indexTexts[0], legend[0].colour);
    RESUME_NEXT(PrintGiven(RightOfLast(10), 80, Times + " ", White));
    PrintPower(RightOfLast(10), 80, baseTexts[1], indexTexts[1], legend[1].colour);
    float rowEnd = 0;
    RESUME_NEXT(rowEnd = ToInt16(CurrentSurface().currentX()));
    PrintPower(100, 100, baseTexts[2], indexTexts[2], legend[2].colour);
    RESUME_NEXT(PrintGiven(RightOfLast(10), 100, Divide, White));
    PrintPower(RightOfLast(10), 100, baseTexts[3], indexTexts[3], legend[3].colour);
    RESUME_NEXT(rowEnd = std::max(rowEnd, float(ToInt16(CurrentSurface().currentX()))));
    RESUME_NEXT(DrawLine(0, 100, 98, False, rowEnd - 100, 0, White, ""));

    BeginWorking();
    // The powers in double precision; the working shows them as singles.
    std::array<double, 4> exact{};
    std::array<float, 4> powers{};
    for (int n = 0; n < 4; ++n) {
        RESUME_NEXT({
            exact[n] = Power(bases[n], indices[n]);
            powers[n] = ToSingle(exact[n]);
        });
    }
    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(10, 30, 8, "", White, True,
                              F(powers[0]) + " " + Times + " " + F(powers[1]),
                              F(powers[2]) + " " + Divide + " " + F(powers[3]), bold));
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 70, 8, "", White, True, F(powers[1] * powers[0]),
                              F(powers[2] / powers[3]), bold));
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal,
                                           exact[1] * exact[0] / (exact[2] / exact[3]), "Result"));
    RESUME_NEXT(PrintPlain(10, 100, " = " + answerText, White));

    CurrentPicture = Picture1();
    Label1()->setText("From the given base numbers and index values calculate the result. Where "
                      "n1 = " +
                      baseTexts[0] + " index = " + indexTexts[0] + ", n2 = " + baseTexts[1] +
                      " index = " + indexTexts[1] + ", n3 = " + baseTexts[2] +
                      " index = " + indexTexts[2] + " and  n4 = " + baseTexts[3] +
                      " index = " + indexTexts[3] + ".");
}

} // namespace quorinth
