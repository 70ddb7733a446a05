#include "topics/algebra_rules/MathematicalRules.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/InputKinds.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_rules/AlgebraTexts.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace quorinth {

namespace {

constexpr int RowX = 200;
constexpr int ValueSize = 10;
constexpr int RuleSize = 8;
// The gap between a worked row and its result.
constexpr int ResultGap = 10;

const QString ResultTip = QStringLiteral("Click Calculations tool bar button for result.");

// The number line: the value v lies at x 328 + 3v, so -100 to 100 spans x 28 to 628.
constexpr double LineZeroX = 328;
constexpr double LineScale = 3;
// The inequalities page: its comparison rows from x 150, the values' texts at x 450, which the rows
// keep this far from, and the page's left margin.
constexpr int ComparisonsX = 150;
constexpr int ValuesX = 450;
constexpr int ValuesClearance = 10;
constexpr int LeftMargin = 20;
// A marker's text starts this far left of its line.
constexpr double MarkerTextShift = 23;
// How far v2's marker text keeps from v1's line where that line would run through it.
constexpr double MarkerClearance = 3;

// Where a marker's text of the width starts from its place left: there, or, where the other
// marker's line at lineX would run through it, moved just clear of that line to the side that
// moves it least and keeps it on the picture.
double ClearOfLine(double left, double width, double lineX) {
    if (lineX < left - MarkerClearance || lineX > left + width + MarkerClearance) {
        return left;
    }
    const double rightOfLine = lineX + MarkerClearance;
    const double leftOfLine = lineX - MarkerClearance - width;
    const bool leftFits = leftOfLine >= -DrawOffsetX;
    const bool rightFits = rightOfLine + width <= CurrentSurface().scaleWidth() - DrawOffsetX;
    const bool leftMovesLess = left - leftOfLine <= rightOfLine - left;
    return leftFits && (leftMovesLess || !rightFits) ? leftOfLine : rightOfLine;
}

// A value the student typed as every page shows it: with every typed digit.
QString Shown(float value) {
    return FormatTyped(value);
}

// A value or worked row in the values style.
void ValueText(int x, int y, const QString& text, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, ValueSize, Bold));
}

// A row's result, 10 units after the end of the row.
void Result(int y, const QString& text, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(RightOfLast(ResultGap), y, text, colour, ValueSize, Bold));
}

// A worked row at x 200 and its result after it.
void WorkedRow(int y, const QString& row, std::int32_t colour, const QString& result,
               std::int32_t resultColour) {
    ValueText(RowX, y, row, colour);
    Result(y, result, resultColour);
}

// A line of a rule box at x 20.
void RuleLine(int y, const QString& text, std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(20, y, text, colour, RuleSize, Bold));
}

// The lines of a rule box, from y down by step.
void RuleBox(int y, int step, std::int32_t colour, const QStringList& lines) {
    for (const QString& line : lines) {
        RuleLine(y, line, colour);
        y += step;
    }
}

// The example box: "Example." over the example values.
void Example(int x, const QString& values) {
    DrawExample(x, {{260, "Example.", true}, {280, values}});
}

// The two dividers of every page in the page's colour.
void Dividers(std::int32_t colour) {
    RESUME_NEXT(DrawDivider(60, colour));
    RESUME_NEXT(DrawDivider(200, colour));
}

// The result of a worked row while the working shows, else what stands in its place.
QString Withheld(const QString& result, const QString& placeholder) {
    return CalcInTopic ? result : placeholder;
}

// The picture's tip before the page's drawer: the working needs the toolbar button.
std::function<void()> WithResultTip(std::function<void()> draw) {
    return [draw = std::move(draw)] {
        if (CurrentPicture) {
            CurrentPicture->setToolTip(ResultTip);
        }
        draw();
    };
}

// A text in its colour.
struct Coloured {
    QString text;
    std::int32_t colour;
};

// A page that shows one law on the value twice: the dividers in the page's colour, the value line
// at (300, 30), the two rows at y 80 and 120 each followed by the same result, the rule box from
// y 250 and the examples.
struct LawPage {
    std::int32_t colour;
    Coloured valueLine;
    std::array<Coloured, 2> rows;
    Coloured result;
    int ruleStep = 15;
    std::int32_t ruleColour;
    QStringList rules;
    QString examples;
};

void DrawLawPage(const LawPage& page) {
    Dividers(page.colour);
    ValueText(300, 30, page.valueLine.text, page.valueLine.colour);
    WorkedRow(80, page.rows[0].text, page.rows[0].colour, page.result.text, page.result.colour);
    WorkedRow(120, page.rows[1].text, page.rows[1].colour, page.result.text, page.result.colour);
    RuleBox(250, page.ruleStep, page.ruleColour, page.rules);
    Example(420, page.examples);
}

// One comparison row of the inequalities page: the operator and whether it holds.
struct Comparison {
    QString relation;
    bool holds;
};

// The four rows for how a compares with b, the relation that holds first.
std::array<Comparison, 4> Comparisons(float a, float b) {
    if (a < b) {
        return {{{"<", true}, {">", false}, {"<=", true}, {">=", false}}};
    }
    if (a > b) {
        return {{{">", true}, {"<", false}, {">=", true}, {"<=", false}}};
    }
    return {{{">", false}, {"<", false}, {">=", true}, {"<=", true}}};
}

} // namespace

MathematicalRules::MathematicalRules()
    : TopicWindow(
          {.name = "MathematicalRules",
           .title = "MATHEMATICAL RULES",
           .actions = {"Equation Editor"},
           .working = WorkingShown::InPictureSetUpAgain,
           .drawingEndsWorking = true,
           .pages = {
               {.title = "Sign Rules.",
                .draw = [this] { DrawSignRules(); },
                .notes = {"Numbers can have one of two signs, positive (+) or negative (-). The "
                          "plus or positive sign is assumed if the negative or minus sign is not "
                          "shown.",
                          "There are rules for multiplying and dividing numbers, which must be "
                          "applied. If the signs of the two numbers are the same then the answer "
                          "will be positive, and if different the answer will be negative.",
                          "Input your values, prefixing each of the four combinations (+) and (+), "
                          "(-) and (-), (+) and (-) or (-) and (+) of positive and negative signs "
                          "in turn.",
                          "Note. It is considered good practice to enclose negative numbers within "
                          "parenthesis or brackets. This makes the equation clear when two signs "
                          "are written next to each other, i.e. 5 " +
                              Times + " -6 = -30, better to write as 5 " + Times +
                              " (-6) = (-30)."},
                .values = {memberValue("Number a", InputKindName::Integer, NumberA, Shown),
                           memberValue("Number b", InputKindName::Integer, NumberB, Shown)}},
               {.title = "Identity Law for Addition.",
                .draw = [this] { DrawAdditionIdentity(); },
                .notes = {"An identity is the value that leaves any number unchanged when "
                          "combined with it.",
                          "For addition the identity is 0, whereas for multiplication it is 1."},
                .values = {memberValue("Real Number", InputKindName::Decimal, NumberX, Shown)}},
               {.title = "Identity Multiplication Law.",
                .draw = [this] { DrawMultiplicationIdentity(); },
                .notes = {"Multiplying value of n by 1 always leaves the value of n unchanged."},
                .values = {memberValue("Real Number", InputKindName::Decimal, NumberN, Shown)}},
               {.title = "Inverse Addition.",
                .draw = [this] { DrawInverseAddition(); },
                .notes = {"If a value is added to the inverse or negative of that value then the "
                          "two values will cancel leaving a result of zero."},
                .values = {memberValue("Number x", InputKindName::Decimal, NumberX, Shown)}},
               {.title = "Inverse Multiplication.",
                .draw = [this] { DrawInverseMultiplication(); },
                .notes = {"First find the reciprocal of n by dividing it into 1 or use the "
                          "reciprocal key on your calculator. Multiply this reciprocal value by n "
                          "and the answer will always be 1.",
                          "Where n is a minus value the sign rule applies. A negative times a "
                          "negative will be positive. Therefore, the answer is still 1 or +1."},
                .values = {memberValue("Value n", InputKindName::Decimal, NumberN, Shown)}},
               {.title = "Inequalities.",
                .draw = [this] { DrawInequalities(); },
                .notes = {"Inequalities compare two expressions with a relational operator: "
                          "> greater than, < less than, >= greater than or equal to and <= less "
                          "than or equal to. An inequality is written like an equation whose "
                          "equals sign has been replaced by one of these operators.",
                          "Input for the two values to be tested. If the expression is TRUE it is "
                          "correct or shown as FALSE if incorrect. Note there is more than one "
                          "measured outcome from an inequalities statement.",
                          "The number line shows the relationship between the two values as a "
                          "picture: the value further to the right is the greater. This helps "
                          "most where two negative values are compared.",
                          "It should be understood that negative numbers are anything less than "
                          "zero. Decimal parts are between 0 and \u00B1"
                          "1. Clicking the calculations button and looking at the number line "
                          "shows that a negative amount is always less than zero or any positive "
                          "amount. Use the Equation Editor to test inequalities of your own: "
                          "the result is only ever TRUE or FALSE."}},
           }}) {
    for (int page = 0; page < int(pages().size()); ++page) {
        PageDesign& row = pageRow(page);
        row.toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
        row.draw = WithResultTip(std::move(row.draw));
    }
    // The inequalities page limits its values so that the number line shows them.
    const auto withinLine = [](float& value) {
        return [&value](double typed) {
            CheckInputRange(typed, InequalityLimit, AtMost);
            value = ToSingle(typed);
        };
    };
    pageRow(InequalitiesPage).values = {{"Number v1", InputKindName::Decimal,
                                         [this] { return Shown(NumberA); }, withinLine(NumberA)},
                                        {"Number v2", InputKindName::Decimal,
                                         [this] { return Shown(NumberB); }, withinLine(NumberB)}};
}

void MathematicalRules::prepareOnLoad() {
    NumberA = 25;
    NumberB = -30;
    NumberX = 86.2f;
    NumberN = -256.35f;
}

void MathematicalRules::DrawSignRules() {
    const QString a = Shown(NumberA), b = Shown(NumberB);
    Dividers(5);
    ValueText(350, 10, "Number a = " + a, 1);
    ValueText(350, 30, "Number b = " + b, 1);
    const ExactDecimal first = ExactDecimal::Of(NumberA), second = ExactDecimal::Of(NumberB);
    WorkedRow(80, a + " " + Times + " " + b + " = ", 9, Withheld(ResultText(first * second), "?"),
              13);
    // A division by 0 leaves no quotient: "undefined".
    WorkedRow(130, a + " " + Divide + " " + b + " = ", 2,
              Withheld(ResultText(ExactDecimal::Quotient(first, second)), "?"), 13);
    RuleBox(235, 15, 12,
            {"Multiplying          Dividing",
             "(+a) " + Times + " (+b)   and  (+a) " + Divide + " (+b)   result positive",
             "(-a) " + Times + " (-b)   and  (-a) " + Divide + " (-b)   result positive",
             "(+a) " + Times + " (-b)   and  (+a) " + Divide + " (-b)   result negative",
             "(-a) " + Times + " (+b)   and  (-a) " + Divide + " (+b)   result negative"});
    Example(520, "a = -(55) : b = -(63)");
}

void MathematicalRules::DrawAdditionIdentity() {
    const QString x = Shown(NumberX);
    DrawLawPage({.colour = 14,
                 .valueLine = {"Real number x = " + x, 5},
                 .rows = {{{x + " + 0", 6}, {" 0 + " + x, 4}}},
                 .result = {" = " + Withheld(x, "x"), 12},
                 .ruleStep = 20,
                 .ruleColour = 9,
                 .rules = {"An identity leaves other elements",
                           "unchanged when combined with them.", "Identity = 0"},
                 .examples = "Numbers = 45.63, 12.96, -(4.5)"});
}

void MathematicalRules::DrawMultiplicationIdentity() {
    const QString n = Shown(NumberN);
    DrawLawPage({.colour = 11,
                 .valueLine = {"Real number n = " + n, 6},
                 .rows = {{{n + " " + Times + " 1", 4}, {"1 " + Times + " " + n, 12}}},
                 .result = {" = " + Withheld(n, "n"), 9},
                 .ruleColour = 2,
                 .rules = {"A real number n multiplied by 1", "leaves n unchanged.",
                           "n " + Times + " 1 = n", "1 " + Times + " n = n"},
                 .examples = "Numbers = 125.96, 5, 145"});
}

void MathematicalRules::DrawInverseAddition() {
    const QString x = Shown(NumberX), inverse = Shown(-NumberX);
    DrawLawPage({.colour = 13,
                 .valueLine = {"Number x = " + x, 1},
                 .rows = {{{x + " + " + inverse, 12}, {inverse + " + " + x, 2}}},
                 .result = {" = " + Withheld("0", "?"), 5},
                 .ruleColour = 6,
                 .rules = {"The number x will be cancelled when", "added to its inverse.",
                           "x + (-x) = 0", "(-x) + x = 0"},
                 .examples = "Numbers = 18.56, 5.6, 99"});
}

// 0 has no reciprocal: with the working the product reads "undefined" and the reciprocal rows
// say so instead of forming 1 ÷ 0. The reciprocal is written with the figures its check works
// with (three figures under a tenth); n times a rounded reciprocal only comes near 1, so the check
// reads "≈" unless the product is 1 exactly.
void MathematicalRules::DrawInverseMultiplication() {
    const QString n = Shown(NumberN);
    const WorkedValue reciprocal = WorkedQuotient(1, DecimalValue(NumberN));
    Dividers(3);
    ValueText(350, 10, "Value n = " + n, 5);
    RESUME_NEXT(
        PrintFractionAt(150, 90, ValueSize, n + " " + Times + " ", 12, false, "1", n, Bold));
    const QString product = NumberN == 0 ? UndefinedResult : QStringLiteral("1");
    Result(90, " = " + Withheld(product, "?"), 9);
    if (CalcInTopic) {
        if (reciprocal.value) {
            const QString shown = FormatValue(*reciprocal.value, False);
            // Decimals of a few figures each: a product of 1 works out to 1 within rounding.
            const bool exact = std::abs(DecimalValue(NumberN) * ShownNumber(shown) - 1) < 1e-12;
            RESUME_NEXT(PrintTextWidth(20, 150, "Reciprocal of n = " + shown, 6, RuleSize, Bold));
            RESUME_NEXT(
                PrintTextWidth(20, 170,
                               n + " " + Times + " " + shown +
                                   (exact ? QStringLiteral(" = 1") : QStringLiteral(" \u2248 1")),
                               6, RuleSize, Bold));
        } else if (NumberN == 0) {
            RESUME_NEXT(PrintTextWidth(20, 150, n + " has no reciprocal.", 6, RuleSize, Bold));
        } else {
            RESUME_NEXT(
                PrintTextWidth(20, 150, "Reciprocal of n = " + reciprocal.word, 6, RuleSize, Bold));
        }
    }
    RuleBox(250, 15, 2, {"The multiplicative inverse of (n) is", "the reciprocal of (n)."});
    RESUME_NEXT(PrintFractionAt(20, 290, RuleSize, "n " + Times + " ", 2, false, "1", "n", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(ResultGap), 290, " = 1", 2, RuleSize, Bold));
    Example(420, "Numbers = .0025, 16.6, 82");
}

void MathematicalRules::DrawInequalities() {
    const QString a = Shown(NumberA), b = Shown(NumberB);
    ValueText(ValuesX, 10, "Value v1 = " + a, 1);
    ValueText(ValuesX, 30, "Value v2 = " + b, 4);
    RESUME_NEXT(PrintTextWidth(420, 300, "Select calculations to show the 'number line'.", 8,
                               RuleSize, NotBold));
    const std::array<int, 4> rowY = {30, 50, 70, 90};
    const std::array<std::int32_t, 4> rowColour = {9, 4, 2, 5};
    const std::array<Comparison, 4> rows = Comparisons(NumberA, NumberB);
    std::array<QString, 4> texts;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        texts[row] =
            a + " " + rows[row].relation + " " + b + (rows[row].holds ? " is TRUE" : " is FALSE");
    }
    // The rows end before the values' texts: long values kept from the sign rules page move them
    // left, as far as the page's margin, and then make them smaller.
    SkipFailure([&] {
        const auto widest = [&texts](int size) {
            int width = 0;
            for (const QString& text : texts) {
                width = std::max(width, int(MeasureText(text, size, Bold)));
            }
            return width;
        };
        const int right = ValuesX - ValuesClearance;
        const int x = std::max(LeftMargin, std::min(ComparisonsX, right - widest(ValueSize)));
        const int size = FittingSize(ValueSize, right - x, widest);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            RESUME_NEXT(PrintTextWidth(x, rowY[row], texts[row], rowColour[row], size, Bold));
        }
    });
    if (CalcInTopic) {
        drawNumberLine();
    }
    const Coloured rules[] = {
        {"Where one value is greater or less then another value.", 6},
        {"v1 > v2   v1 greater than v2.", 9},
        {"v1 < v2   v1 less than v2.", 4},
        {"v1 >= v2  v1 greater than or equal to v2.", 2},
        {"v1 <= v2  v1 less than or equal to v2.", 5},
    };
    int y = 240;
    for (const Coloured& rule : rules) {
        RuleLine(y, rule.text, rule.colour);
        y += 15;
    }
    Example(490, "v1 = -(55) : v2 = -(63)");
}

// The line from -100 to 100 with its scale, and each value marked by its text above a line down
// to the scale, v1's line longer than v2's so that equal values both show. v1's line runs down
// past v2's text: that text stands clear of it. A value kept from the sign rules page beyond ±100
// is marked where its x falls; one whose x falls past the picture's edge is not marked at all.
void MathematicalRules::drawNumberLine() const {
    RESUME_NEXT(DrawLine(0, 30, 187, 0, 620, 0, 0, ""));
    RESUME_NEXT(PrintTextWidth(30, 190, "More Negative.", 8, RuleSize, NotBold));
    RESUME_NEXT(PrintTextWidth(570, 190, "More Positive.", 8, RuleSize, NotBold));
    RESUME_NEXT(PrintTextWidth(550, 205, "Number Line.", 8, RuleSize, Bold, Underlined));
    for (int k = 0; k <= 10; ++k) {
        RESUME_NEXT(PrintTextWidth(25 + 60 * k, 175, AlgebraValue(float(-100 + 20 * k)), 8,
                                   RuleSize, NotBold));
    }
    struct Marker {
        QString label;
        float value;
        std::int32_t colour;
        int textY;
        int length;
        bool underFirstLine; // its text stands where v1's line runs down
    };
    const Marker markers[] = {{"v1 = ", NumberA, 1, 120, 40, false},
                              {"v2 = ", NumberB, 4, 140, 20, true}};
    const double firstLineX = LineZeroX + LineScale * NumberA;
    const double leftEdge = -DrawOffsetX;
    const double rightEdge = CurrentSurface().scaleWidth() - DrawOffsetX;
    for (const Marker& marker : markers) {
        const double x = LineZeroX + LineScale * marker.value;
        if (x < leftEdge || x > rightEdge) {
            continue;
        }
        const QString text = marker.label + Shown(marker.value);
        SkipFailure([&] {
            const double left = x - MarkerTextShift;
            const double textX =
                marker.underFirstLine
                    ? ClearOfLine(left, MeasureText(text, RuleSize, Bold), firstLineX)
                    : left;
            PrintTextWidth(ToInt16(textX), marker.textY, text, marker.colour, RuleSize, Bold);
        });
        RESUME_NEXT(DrawLine(0, ToSingle(x), float(175 - marker.length), 0, 0, float(marker.length),
                             marker.colour, ""));
    }
}

} // namespace quorinth
