/*
 * Builds a standard deviation question. It draws twelve random values, each 1 plus nine times a
 * random fraction, and prints them in four columns of three. It then lays out the seven steps of
 * the method, each as a bold number, a formula and a caption, and asks for the standard deviation.
 * The working is recomputed from the values as printed to two decimals, in whole hundredths, so it
 * matches what can be worked from the shown figures. The total of squared deviations is written
 * with just the figures its root needs to match the correct choice.
 */
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionText.h"
#include "toolkit/DrawCommands.h"
#include "toolkit/Drawing.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <cmath>

namespace quorinth {

namespace {

constexpr int ValueCount = 12;
constexpr std::int32_t FormulaColour = 13;
constexpr std::int32_t CaptionColour = 8;

// The bar over the second A of a formula, which makes it read as the mean.
void DrawMeanBar(float x, float y) {
    DrawLine(0, x, y, False, 8, 0, FormulaColour, "");
}

void DrawSigma(float x, float y) {
    DrawCommands(x, y, "c13 m-1,-2 l7 f5 g5 r7 m+1,-3");
}

void PrintFormula(int x, int y, const QString& text) {
    PrintTextWidth(x, y, text, FormulaColour, 10, false);
}

// A step of the method: its number in bold, its formula, its caption.
void PrintStep(int number, int y, const QString& caption, int captionX,
               const std::function<void()>& formula) {
    // The step number is printed first, then the formula, then the caption. Each step's caption x
    // is set by its caller so the caption clears that step's formula.
    RESUME_NEXT(PrintTextWidth(5, y, QString::number(number), 15, 8, true));
    // The formula is not wrapped here, because each formula lambda wraps its own drawing calls in
    // RESUME_NEXT.
    formula();
    RESUME_NEXT(PrintPlain(captionX, y, caption, CaptionColour));
}

QString TwoDecimals(float value) {
    return DecimalText(value, 2, 2);
}

QString WorkedTwoDecimals(double value) {
    return DecimalText(value, 2, 2);
}

} // namespace

void AssessmentMaths::StandardDeviationQuestion() {
    questionTitle_ = ":   Standard Deviation.";
    std::array<float, ValueCount> values{};
    Randomize();
    for (float& value : values) {
        value = RandomFraction() * 9 + 1;
    }

    // The data in four columns of three.
    constexpr std::int32_t DataColour = 12;
    RESUME_NEXT(PrintPlain(210, 65, "Random Data Values.", DataColour));
    for (int column = 0; column < 4; ++column) {
        for (int row = 1; row <= 3; ++row) {
            // The values run down each column: column 0 shows indices 0 to 2, and column 3 shows
            // indices 9 to 11.
            RESUME_NEXT(PrintPlain(200 + 40 * column, 70 + 12 * row,
                                   TwoDecimals(values[3 * column + row - 1]), DataColour));
        }
    }

    // The seven steps of the method.
    const QString squaredDeviation = "(A - A) " + Squared;
    const QString sumOfSquares = " .  " + squaredDeviation;
    PrintStep(1, 12, "Sum values.", 60, [] {
        RESUME_NEXT(DrawSigma(30, 15));
        RESUME_NEXT(PrintFormula(35, 12, "A"));
    });
    PrintStep(2, 37, "Mean.", 95, [] {
        std::int16_t bold = 0;
        RESUME_NEXT(PrintFraction(19, 37, 10, "", FormulaColour, False, ". A", "N", bold));
        RESUME_NEXT(PrintFormula(RightOfLast(10), 37, " =  A"));
        RESUME_NEXT(DrawMeanBar(73, 37));
        RESUME_NEXT(DrawSigma(30, 33));
    });
    PrintStep(3, 60, "Deviations.", 72, [] {
        RESUME_NEXT(PrintFormula(22, 60, "A - A"));
        RESUME_NEXT(DrawMeanBar(49, 60));
    });
    // The lambda captures by reference, which holds because PrintStep calls it before returning.
    PrintStep(4, 80, "Squared.", 92, [&] {
        RESUME_NEXT(PrintFormula(22, 80, squaredDeviation));
        RESUME_NEXT(DrawMeanBar(54, 80));
    });
    PrintStep(5, 105, "Total.", 102, [&] {
        RESUME_NEXT(DrawSigma(30, 110));
        RESUME_NEXT(PrintFormula(32, 105, squaredDeviation));
        RESUME_NEXT(DrawMeanBar(64, 105));
    });
    PrintStep(6, 135, "Variance.", 107, [&] {
        std::int16_t bold = 0;
        RESUME_NEXT(PrintFraction(15, 135, 10, "", FormulaColour, False, sumOfSquares, "N", bold));
        RESUME_NEXT(DrawMeanBar(68, 128));
        RESUME_NEXT(DrawSigma(29, 131));
    });
    PrintStep(7, 170, "Standard Deviation.", 130, [&] {
        std::int16_t bold = 0;
        RESUME_NEXT(
            PrintRootFraction(20, 170, 10, "", FormulaColour, False, sumOfSquares, "N", bold));
        RESUME_NEXT(DrawMeanBar(82, 163));
        RESUME_NEXT(DrawSigma(40, 166));
    });
    Label1()->setText("Calculate the Standard Deviation of the twelve random data values.");

    // Worked from the values as shown, in whole hundredths: the total of the squared deviations
    // from the mean is (12 × the sum of the squares − the square of the sum) / 12, exactly.
    BeginWorking();
    std::int64_t sum = 0;
    std::int64_t sumOfSquaredHundredths = 0;
    for (const float value : values) {
        // The value is read back from its two-decimal text, so a value that prints as 3.47 counts
        // as 347. Rounding keeps a product like 346.9999 from truncating to 346.
        const std::int64_t hundredths = std::llround(ShownNumber(TwoDecimals(value)) * 100);
        sum += hundredths;
        sumOfSquaredHundredths += hundredths * hundredths;
    }
    constexpr double SquaredHundredths = 10000;
    // Integer sums keep the numerator exact. For example, if all twelve values are 2.00, the sum
    // is 2400 and the sum of squares is 480000. Then 12 × 480000 − 2400² = 0, so the total is 0.
    // Dividing by 10000 turns squared hundredths back into plain units.
    const double total =
        double(ValueCount * sumOfSquaredHundredths - sum * sum) / ValueCount / SquaredHundredths;
    // The total is divided by N, not N − 1, as in step 7's formula.
    const double deviation = std::sqrt(total / ValueCount);
    QString deviationText;
    RESUME_NEXT(deviationText =
                    AnswerOptions(AnswerKind::Decimal, deviation, "Standard Deviation"));
    // The total with the figures the root needs to give the deviation as its choice writes it.
    const QString totalText = FiguresFor(total, WorkedTwoDecimals, [&](double written) {
        // A written total is accepted only when the deviation worked from it formats the same as
        // the correct choice.
        return CorrectAnswerText(AnswerKind::Decimal, std::sqrt(written / ValueCount)) ==
               deviationText;
    });
    RESUME_NEXT(PrintPlain(10, 20, "Standard Deviation.", White));
    std::int16_t bold = 0;
    // The printed root shows the total over twelve, giving the same figures the reader would
    // square-root.
    RESUME_NEXT(PrintRootFraction(10, 50, 8, "", White, False, totalText,
                                  QString::number(ValueCount), bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 50, " = " + deviationText, White));
}

} // namespace quorinth
