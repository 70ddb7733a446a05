// The like terms and signs pages of the Algebra 1 window: a list of like terms summed by groups,
// unlike terms kept apart, and the signs changed when brackets are removed.

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_equations/Algebra1Pages.h"
#include "topics/algebra_rules/AlgebraTexts.h"

#include <algorithm>
#include <cmath>

namespace quorinth {

namespace {

// Calcbox's height at the base size, in pixels.
constexpr int LikeTermsWorkingHeight = 167;
constexpr int SignsWorkingHeight = 134; // the unlike terms and the signs pages

// A line of the lesson: size 10 and bold unless told otherwise.
void Line(int x, int y, const QString& text, std::int32_t colour, int size = 10, bool bold = Bold) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, bold));
}

// A small comment in black.
void Comment(int x, int y, const QString& text) {
    Line(x, y, text, 0, 8, NotBold);
}

// A line of the working on Calcbox.
void WorkingLine(int y, const QString& text) {
    Line(10, y, text, 9, 8, NotBold);
}

// The four value lines "Variable a = …" to "Variable d = …", 20 apart from y.
void VariableLines(int x, int y, std::int32_t colour, const std::array<QString, 4>& values) {
    const QString letters = "abcd";
    for (int index = 0; index < 4; ++index) {
        Line(x, y + 20 * index, QString("Variable %1 = ").arg(letters[index]) + values[index],
             colour);
    }
}

// The two groups' products as the working writes them, in their rows and again in the sum row.
struct GroupProducts {
    QString positive;
    QString negative;
};

// A product written with the decimals given, in brackets when it is negative.
QString ProductText(double value, int decimals) {
    const QString magnitude = DecimalText(std::abs(value), decimals, decimals);
    return value < 0 && ShownNumber(magnitude) != 0 ? "(-" + magnitude + ")" : magnitude;
}

// The products as the page writes results (30 x 0.3333 = 10, (-20) x 0.3333 = (-6.67)) where
// their sum as written gives the sum the page shows, else both with as many more decimals as
// that needs (3.714 and (-2.476) for a = 0.1238, whose 3.71 + (-2.48) would give 1.23, not 1.24).
GroupProducts ProductsAddingTo(const ExactDecimal& positive, const ExactDecimal& negative,
                               const QString& sum) {
    GroupProducts products{ResultText(positive), ResultText(negative)};
    const auto adds = [&sum](const GroupProducts& written) {
        const ExactDecimal total = ExactDecimal::OfDecimal(ShownNumber(written.positive)) +
                                   ExactDecimal::OfDecimal(ShownNumber(written.negative));
        return ResultText(total) == sum;
    };
    if (!Worked(positive.value()).value || !Worked(negative.value()).value || adds(products)) {
        return products;
    }
    constexpr int DoubleFigures = 15;
    const double larger = std::max(std::abs(positive.value()), std::abs(negative.value()));
    const int wholeFigures = larger < 1 ? 0 : int(std::floor(std::log10(larger))) + 1;
    for (int decimals = 3; decimals <= DoubleFigures - wholeFigures; ++decimals) {
        products = {ProductText(positive.value(), decimals),
                    ProductText(negative.value(), decimals)};
        if (adds(products)) {
            break;
        }
    }
    return products;
}

} // namespace

void Algebra1Pages::DrawCombiningLikeTerms() {
    setWorkingHeight(LikeTermsWorkingHeight);
    const QString A = FormatTyped(VarA);
    const ExactDecimal a = ExactDecimal::Of(VarA);
    const QString sum = ResultText(10 * a);

    Line(20, 10, "Find the sum of the following.", 12, 8);
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 10,
                               "6a, -5a, 3a, 4a, -8a, 7a, -4a, 3a, -1a, -2a, 2a, 5a", 8, 8, Bold));
    Line(20, 70, "Group variables 6a, 3a, 4a, 7a, 3a, 2a, 5a", 9);
    Line(350, 70, "and -8a -5a, -4a, -1a, -2a", 6);
    Line(20, 100, "Sum each group 30a, -20a", 2);
    Line(20, 130, "Complete addition sum  30a + (-20a) = 10a", 5);
    Line(20, 160, "Result when a is '" + A + "' = " + sum, 3);
    RESUME_NEXT(DrawDivider(40, 12));
    RESUME_NEXT(DrawDivider(190, 12));
    Line(350, 200, "Variable a = " + A, 1);
    DrawExample(50,
                {{200, "Examples.", true},
                 {220, "a = 2 : a = 7.3 : a = -3.5"},
                 {240, "Equation Editor.", true},
                 {260, "6" + SpacedTimes + "a + 3" + SpacedTimes + "a + 4" + SpacedTimes + "a + 7" +
                           SpacedTimes + "a + 3" + SpacedTimes + "a + 2" + SpacedTimes + "a + 5" +
                           SpacedTimes + "a"},
                 {280, "(-8)" + SpacedTimes + "a + (-5)" + SpacedTimes + "a + (-4)" + SpacedTimes +
                           "a + (-1)" + SpacedTimes + "a + (-2)" + SpacedTimes + "a"}});
    Comment(200, 305, "Futher simplification is possible i.e. -1a is normally written as -a.");

    beginWorking();
    WorkingLine(20, "6 + 3 + 4 + 7 + 3 + 2 + 5 = 30");
    WorkingLine(45, "(-8) + (-5) + (-4) + (-1) + (-2) = -20");
    // The sum row adds the products as their rows show them.
    const GroupProducts products = ProductsAddingTo(30 * a, -20 * a, sum);
    WorkingLine(70, "30" + SpacedTimes + A + " = " + products.positive);
    WorkingLine(95, "(-20)" + SpacedTimes + A + " = " + products.negative);
    WorkingLine(120, products.positive + " + " + products.negative + " = " + sum);
}

void Algebra1Pages::DrawCombiningUnlikeTerms() {
    setWorkingHeight(SignsWorkingHeight);
    const QString A = FormatTyped(VarA), B = FormatTyped(VarB), C = FormatTyped(VarC),
                  D = FormatTyped(VarD);
    const QString aSum = ResultText(2 * ExactDecimal::Of(VarA)),
                  bSum = ResultText(-12 * ExactDecimal::Of(VarB)),
                  cSum = ResultText(15 * ExactDecimal::Of(VarC)),
                  dSum = ResultText(12 * ExactDecimal::Of(VarD));

    Line(50, 10, "Find the sum of the following.", 12, 8);
    RESUME_NEXT(PrintTextWidth(RightOfLast(20), 10,
                               "9c, -5b, 4c, 4d, -5c, 8d, -3a, 7a, -2a, -7b, 2c, 5c", 8, 8, Bold));
    Line(50, 70, "(-3a) + 7a + (-2a) = 2a = " + aSum, 1);
    Line(50, 90, "(-5b) + (-7b) = (-12b) = " + bSum, 2);
    Line(50, 110, "9c + 4c + (-5c) + 2c + 5c = 15c = " + cSum, 3);
    Line(50, 130, "4d + 8d = 12d = " + dSum, 4);
    Line(50, 150, "2a + (-12b) + 15c + 12d", 9);
    RESUME_NEXT(DrawDivider(40, 11));
    RESUME_NEXT(DrawDivider(190, 11));
    VariableLines(450, 220, 1, {A, B, C, D});
    DrawExample(20, {{200, "Examples.", true},
                     {220, "a = 5"},
                     {240, "b = -12"},
                     {260, "c = -4.5"},
                     {280, "d = 3.2"}});
    DrawExample(
        150, {{200, "Equation Editor.", true},
              {220, "(-3)" + SpacedTimes + "a + 7" + SpacedTimes + "a + (-2)" + SpacedTimes + "a"},
              {240, "(-5)" + SpacedTimes + "b + (-7)" + SpacedTimes + "b"},
              {260, "9" + SpacedTimes + "c + 4" + SpacedTimes + "c + (-5)" + SpacedTimes + "c + 2" +
                        SpacedTimes + "c + 5" + SpacedTimes + "c"},
              {280, "4" + SpacedTimes + "d + 8" + SpacedTimes + "d"}});

    beginWorking();
    WorkingLine(20, "2" + SpacedTimes + A + " = " + aSum);
    WorkingLine(45, "(-12)" + SpacedTimes + B + " = " + bSum);
    WorkingLine(70, "15" + SpacedTimes + C + " = " + cSum);
    WorkingLine(95, "12" + SpacedTimes + D + " = " + dSum);
}

void Algebra1Pages::DrawChangingSigns() {
    setWorkingHeight(SignsWorkingHeight);
    const QString A = FormatTyped(VarA), B = FormatTyped(VarB), C = FormatTyped(VarC),
                  D = FormatTyped(VarD);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB),
                       c = ExactDecimal::Of(VarC), d = ExactDecimal::Of(VarD);
    const QString plusBracket = ResultText(a + (b - c + d));
    const QString plusRemoved = ResultText(a + b - c + d);
    const QString minusBracket = ResultText(a - (b + c - d));
    const QString minusRemoved = ResultText(a - b - c + d);

    // The panel has no failure handling of its own: a failure ends it and the page goes on.
    RESUME_NEXT(DrawBracketRulesPanel());
    Line(50, 50, "a + (b - c + d) = " + plusBracket, 1);
    Line(50, 75, "a + b - c + d = " + plusRemoved, 4);
    Comment(250, 52, "+ sign in front of bracket.");
    Comment(250, 65, "Removing brackets has no effect on answer.");
    for (const std::int16_t y : {40, 110, 190}) {
        RESUME_NEXT(DrawDivider(y, 7));
    }
    Line(50, 130, "a - (b + c - d) = " + minusBracket, 5);
    Line(50, 155, "a - b - c + d = " + minusRemoved, 9);
    Comment(250, 132, "- sign in front of bracket.");
    Comment(250, 145, "Removing brackets, change the signs between.");
    VariableLines(50, 220, 2, {A, B, C, D});
    DrawExample(20, {{3, "Examples.", true}, {17, "a = 5 : b = -2 : c = -7 : d = 3"}});
    DrawExample(350, {{3, "Equation Editor.", true}, {17, "a - (b + c - d)   a - b + c - d"}});

    beginWorking();
    WorkingLine(20, A + " + (" + B + " - " + C + " + " + D + ") = " + plusBracket);
    WorkingLine(45, A + " + " + B + " - " + C + " + " + D + " = " + plusRemoved);
    WorkingLine(70, A + " - (" + B + " + " + C + " - " + D + ") = " + minusBracket);
    WorkingLine(95, A + " - " + B + " - " + C + " + " + D + " = " + minusRemoved);
}

void Algebra1Pages::DrawBracketRulesPanel() {
    PrintTextWidth(320, 250, "Rules for removing brackets.", 0, 8, Bold, Underlined);
    PrintTextWidth(320, 265, "A minus sign in front of an open", 0, 8, NotBold);
    PrintTextWidth(320, 280, "bracket reverses the signs between", 0, 8, NotBold);
    PrintTextWidth(320, 295, "the brackets when they are removed.", 0, 8, NotBold);
    PrintTextWidth(550, 250, "a + (b + c) = a + b + c", 0, 8, NotBold);
    PrintTextWidth(550, 265, "a + (b - c) = a + b - c", 0, 8, NotBold);
    PrintTextWidth(550, 280, "a - (b + c) = a - b - c", 0, 8, NotBold);
    PrintTextWidth(550, 295, "a - (b - c) = a - b + c", 0, 8, NotBold);
}

} // namespace quorinth
