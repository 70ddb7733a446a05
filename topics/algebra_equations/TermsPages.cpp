// The addition and subtraction of terms pages of the Algebra 1 windows: each works one fixed
// expression in a and b through the same four steps (brackets and multiplication signs, constants
// grouped, simplified, worked for the user's values), in one layout driven by the page's example.

#include "platform/core/Errors.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_equations/Algebra1Pages.h"
#include "topics/algebra_rules/AlgebraTexts.h"

#include <array>

namespace quorinth {

namespace {

// The colour, size and weight of the comments beside the steps.
constexpr std::int32_t CommentColour = 8;
// Size 7 against the size 10 of the steps keeps the comments smaller. drawTerms also uses it for
// the addition page's two fixed lines.
constexpr int CommentSize = 7;

// Replaces each "*" of a template with a blank, the multiplication sign and a blank.
QString WithTimes(const char* text) {
    // QString::replace changes every "*" of the copy, so "(8*a) + (1*b)" gets two signs. A
    // template with no "*", such as "= 8a + 5b", comes back unchanged.
    return QString(text).replace("*", SpacedTimes);
}

// Gives drawTerms one short call for its plain texts, with no decoration by default, each inside
// the same RESUME_NEXT wrapper as the dividers and comments.
void Text(int x, int y, const QString& text, std::int32_t colour, int size, bool bold,
          int decoration = NoDecoration) {
    RESUME_NEXT(PrintTextWidth(x, y, text, colour, size, bold, decoration));
}

// A comment 'gap' units right of where the step before it ended; none for an empty text.
void Comment(int gap, int y, const QString& text) {
    // An empty text draws nothing. This is how the addition page, whose thirdComment and
    // fourthComment stay empty, leaves the rows at y 150 and 180 without a comment.
    if (!text.isEmpty()) {
        // RightOfLast(gap) places the comment relative to where the previous text ended, so each
        // Comment must come straight after the Text of its step. For example, firstGap is 20 on
        // the addition page and 40 on the subtraction page.
        RESUME_NEXT(PrintTextWidth(RightOfLast(gap), y, text, CommentColour, CommentSize, NotBold));
    }
}

} // namespace

// What a terms page shows: its expression and steps, their colours and the comments' gaps, the
// example for the equation editor and the working, whose letters a and b stand for the values.
struct Algebra1Pages::TermsExample {
    // showsA and showsB decide whether the "Variable a =" and "Variable b =" lines are drawn at x
    // 350. The subtraction page, whose expression has no a, turns the a line off.
    bool showsA;
    bool showsB;
    std::int32_t dividerColour;
    std::int32_t valueColour;
    std::int32_t expressionColour;
    // Indexes 0 to 2 colour the three steps, and index 3 colours the result line.
    std::array<std::int32_t, 4> stepColours;
    int firstGap;  // between step 1 and its comment
    int secondGap; // between step 2 and its comment
    // Whether the "Example." heading at (50, 60) is bold; only the subtraction-addition page sets
    // false.
    bool boldExample;
    QString expression;
    // The three steps, drawn at x 120 on rows y 90, 120 and 150.
    std::array<QString, 3> steps;
    QString secondComment;
    // When empty, drawTerms draws its two fixed lines at x 220, y 149 and 160, in place of a
    // comment after step 3.
    QString thirdComment{}; // none on the addition page, which has its two fixed lines
    QString fourthComment{};
    // Text shown under the second "Example." heading; the result does not use it, because the
    // result comes from VarA and VarB.
    QString sampleValues;
    // Drawn at y 240, 255 and 270 under "Equation Editor.".
    std::array<QString, 3> editorLines;
    // Working lines whose a and b are replaced with the values by WithLetters before they are
    // drawn.
    std::array<QString, 3> working;
    // A captureless lambda converts to this pointer. A page whose expression lacks a letter leaves
    // that parameter unnamed and ignores it.
    ExactDecimal (*result)(const ExactDecimal& a, const ExactDecimal& b);
};

// Being static const, the example is built only on the first draw, so the WithTimes calls run once
// per run.
void Algebra1Pages::DrawAlgebraAddition() {
    static const TermsExample example = {
        .showsA = true,
        .showsB = true,
        .dividerColour = 12,
        .valueColour = 1,
        .expressionColour = 5,
        .stepColours = {2, 4, 6, 9},
        .firstGap = 20,
        .secondGap = 10,
        .boldExample = true,
        .expression = "8a + b + 4b",
        .steps = {WithTimes(" = (8*a) + (1*b) + (4*b)"), WithTimes("= (8*a) + (1 + 4)b"),
                  "= 8a + 5b"},
        .secondComment = "group constants leaving variable b outside the brackets.",
        .sampleValues = "a = 7 : b = 3",
        .editorLines = {WithTimes("(8*a) + (1*b) + (4*b)"), WithTimes("(8*a) + (1 + 4)*b"),
                        WithTimes("8*a + 5*b")},
        .working = {WithTimes(" = (8*a ) + (1*b) + (4*b)"), WithTimes(" = (8*a ) + (1 + 4)*b"),
                    WithTimes(" = 8*a + 5*b")},
        .result = [](const ExactDecimal& a, const ExactDecimal& b) { return 8 * a + 5 * b; },
    };
    // With VarA = 7 and VarB = 3, result gives 8 × 7 + 5 × 3 = 71, shown as " = " plus ResultText.
    drawTerms(example);
}

// The result ignores a. For b = 12 it gives -2 × 12 = -24.
void Algebra1Pages::DrawAlgebraSubtraction() {
    static const TermsExample example = {
        .showsA = false,
        .showsB = true,
        .dividerColour = 9,
        .valueColour = 5,
        .expressionColour = 12,
        .stepColours = {2, 4, 6, 9},
        .firstGap = 40,
        .secondGap = 40,
        .boldExample = true,
        .expression = "7b - 9b",
        .steps = {WithTimes(" = (7*b) - (9*b)"), "= (7 - 9)b", "= -2b"},
        .secondComment = "group constants leaving variable b outside the brackets.",
        .thirdComment = "subtracting the constants results in a negative value.",
        .fourthComment = "apply sign rules to multiplication.",
        .sampleValues = "b = 12",
        .editorLines = {WithTimes("(7*b) - (9*b)"), WithTimes("(7 - 9)*b"), WithTimes("-2*b")},
        .working = {WithTimes(" = (7*b) - (9*b)"), WithTimes(" = (7 - 9)*b"), WithTimes(" = -2*b")},
        .result = [](const ExactDecimal&, const ExactDecimal& b) { return -2 * b; },
    };
    drawTerms(example);
}

// The result ignores b. For a = 7 it gives 7 × 7 = 49, the same as 8a + 3a - 4a.
void Algebra1Pages::DrawAlgebraAdditionSubtraction() {
    static const TermsExample example = {
        .showsA = true,
        .showsB = false,
        .dividerColour = 5,
        .valueColour = 6,
        .expressionColour = 2,
        .stepColours = {12, 4, 2, 9},
        .firstGap = 20,
        .secondGap = 40,
        .boldExample = true,
        .expression = "8a + 3a - 4a",
        .steps = {WithTimes(" = (8*a) + (3*a) - (4*a)"), " = (8 + 3 - 4)a", " = 7a"},
        .secondComment = "group constants leaving variable a outside the brackets.",
        .thirdComment = "calculate constant values and remove brackets.",
        .fourthComment = "apply sign rules to multiplication.",
        .sampleValues = "a = 7 ",
        .editorLines = {WithTimes("(8*a) + (3*a) - (4*a)"), WithTimes("(8 + 3 - 4)*a"),
                        WithTimes("7*a")},
        .working = {WithTimes(" = (8*a ) + (3*a ) - (4*a)"), WithTimes(" = (8 + 3 - 4)*a"),
                    WithTimes("= 7*a")},
        .result = [](const ExactDecimal& a, const ExactDecimal&) { return 7 * a; },
    };
    drawTerms(example);
}

// The result works the original expression 7a - 2b + 4a. For a = 7 and b = 2 this is 49 - 4 + 28 =
// 73, the same as 11a - 2b = 77 - 4.
void Algebra1Pages::DrawAlgebraSubtractionAddition() {
    static const TermsExample example = {
        .showsA = true,
        .showsB = true,
        .dividerColour = 2,
        .valueColour = 12,
        .expressionColour = 4,
        .stepColours = {2, 1, 9, 5},
        .firstGap = 20,
        .secondGap = 40,
        .boldExample = false,
        .expression = "7a - 2b + 4a",
        .steps = {WithTimes(" = (7*a) - (2*b) + (4*a)"), "= (7 + 4)a - 2b", "= 11a - 2b"},
        .secondComment = "group constants leaving variable a outside the brackets.",
        .thirdComment = "add constant values and remove brackets.",
        .fourthComment = "apply sign rules to multiplication before subtracting.",
        .sampleValues = "a = 7 : b = 2 ",
        .editorLines = {WithTimes("(7*a) - (2*b) + (4*a)"), WithTimes("(7 + 4)*a - 2*b"),
                        WithTimes("11*a - 2*b")},
        .working = {WithTimes(" = (7*a ) - (2*b) + (4*a)"), WithTimes("= (7 + 4)*a - 2*b"),
                    WithTimes("= 11*a - 2*b")},
        .result = [](const ExactDecimal& a,
                     const ExactDecimal& b) { return 7 * a - 2 * b + 4 * a; },
    };
    drawTerms(example);
}

void Algebra1Pages::drawTerms(const TermsExample& example) {
    // The working height is set before beginWorking, which comes later in this method.
    setWorkingHeight(style_.termsHeight);
    // The letters feed both the "Variable a/b =" lines and WithLetters in the working, so the page
    // and the working show the same values.
    const LetterTexts letters = ShownLetters(VarA, VarB, VarC);
    // Computed once and drawn twice: at y 180 on the page and at y 100 in the working.
    const QString result =
        " = " + ResultText(example.result(ExactDecimal::Of(VarA), ExactDecimal::Of(VarB)));

    // The two horizontal dividers, at y 40 and y 210, frame the steps; both take the page's
    // divider colour.
    RESUME_NEXT(DrawDivider(40, example.dividerColour));
    RESUME_NEXT(DrawDivider(210, example.dividerColour));
    if (example.showsA) {
        Text(350, 220, "Variable a = " + letters.a, example.valueColour, 10, Bold);
    }
    if (example.showsB) {
        Text(350, 250, "Variable b = " + letters.b, example.valueColour, 10, Bold);
    }
    Text(50, 60, "Example.", 8, 8, example.boldExample);
    Text(135, 60, example.expression, example.expressionColour, 10, Bold);
    Text(120, 90, example.steps[0], example.stepColours[0], 10, Bold);
    // The first comment is the same on every page; only its gap varies.
    Comment(example.firstGap, 90, "Insert brackets and multiplication signs.");
    Text(120, 120, example.steps[1], example.stepColours[1], 10, Bold);
    Comment(example.secondGap, 120, example.secondComment);
    // Placed at fixed coordinates rather than through RightOfLast, so they do not depend on the
    // width of step 3.
    if (example.thirdComment.isEmpty()) {
        Text(220, 149, "Carry out calculation as mixed variables", CommentColour, CommentSize,
             NotBold);
        Text(220, 160, "cannot be simplified further.", CommentColour, CommentSize, NotBold);
    }
    // Step 3 is drawn after the fixed lines, so the Comment that follows is placed from the end of
    // step 3.
    Text(120, 150, example.steps[2], example.stepColours[2], 10, Bold);
    Comment(40, 150, example.thirdComment);
    Text(120, 180, result, example.stepColours[3], 10, Bold);
    Comment(40, 180, example.fourthComment);
    // Two blocks at x 50 and 150. The bold heading sits at y 220, with lines from y 240.
    DrawExample(50, {{220, "Example.", true}, {240, example.sampleValues}});
    DrawExample(150, {{220, "Equation Editor.", true},
                      {240, example.editorLines[0]},
                      {255, example.editorLines[1]},
                      {270, example.editorLines[2]}});

    // Every text after this call goes to the working area sized above.
    beginWorking();
    for (int line = 0; line < 3; ++line) {
        Text(10, 25 * (line + 1), WithLetters(example.working[line], letters), 9, 8, NotBold);
    }
    // The result goes below the three working lines, at y 100.
    Text(10, 100, result, 9, 8, NotBold);
}

} // namespace quorinth
