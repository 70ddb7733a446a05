/*
 * Draws the six pages of the Simplifying window. Each drawer builds a list of Rows from the user's
 * a, b and c and hands it to DrawRows, which draws two dividers and prints the rows in order.
 * Working and WorkingNote rows are printed only while CalcInTopic is set. A Working row has its
 * letters replaced by the value texts, is split into terms by Terms, and is fitted to the
 * picture's width. The value row is worked with ExactDecimal from the same floats, and the bracket
 * pages add the rules block and an example panel.
 */
#include "topics/algebra_rules/Simplifying.h"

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

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorinth {

namespace {

// How a row of a page is printed.
enum class RowStyle {
    Plain,      // always, as written
    Heading,    // always, as written, bold
    Working,    // with the working only: a template in which each of a, b and c is the value's text
    WorkingNote // with the working only, as written
};

// One row of a page, its text's top-left corner at (x, y).
struct Row {
    int x;
    int y;
    // Colour number passed on to the print call; plain rows mostly use 0.
    std::int32_t colour;
    // Text size, 8 for most rows and 10 for the value headings.
    int size;
    RowStyle style;
    QString text;
};

// The terms of a worked row, each with the sign before it: the row split before every " + " and
// " - " that stands outside brackets.
QStringList Terms(const QString& row) {
    // Starts with one empty term so that the first characters have somewhere to go before any sign
    // is met.
    QStringList terms{QString()};
    // Bracket nesting at the current character; a sign counts only at depth 0, so "(a - c)" stays
    // whole inside its term. A stray ")" drives the depth below zero, and no later sign splits the
    // row.
    int depth = 0;
    for (qsizetype at = 0; at < row.size(); ++at) {
        const QChar character = row[at];
        depth += character == u'(' ? 1 : character == u')' ? -1 : 0;
        // Needing a blank on each side keeps a sign that starts a value, such as "-5", inside its
        // term.
        const bool betweenBlanks =
            at > 0 && at + 1 < row.size() && row[at - 1] == u' ' && row[at + 1] == u' ';
        if (depth == 0 && betweenBlanks && (character == u'+' || character == u'-')) {
            // The term being closed loses its trailing blank, and the sign opens the next term.
            // For example, "= 8 × a × (a + c) + 5 × c × (a - c)" becomes "= 8 × a × (a + c)" and
            // "+ 5 × c × (a - c)".
            terms.back() = terms.back().trimmed();
            terms << QString();
        }
        terms.back() += character;
    }
    return terms;
}

// The lines of a worked row too long for the picture stand this far apart, within the 30 units
// between rows.
constexpr int WrappedLineStep = 12;

// Prints the row from x; a heading hands back where it ends.
std::optional<int> PrintRow(const Row& row, int x, const LetterTexts& shown) {
    // A hidden working row returns no end, so it can never become the heading that a later heading
    // on its line must clear.
    const bool working = row.style == RowStyle::Working || row.style == RowStyle::WorkingNote;
    if (working && !CalcInTopic) {
        return std::nullopt;
    }
    // Only Working rows go through WithLetters; WorkingNote rows print their text unchanged. A
    // Working row never hands back an end.
    if (row.style == RowStyle::Working) {
        // Values of many figures make the row smaller, or wrap it term by term, before the edge.
        PrintFittedPieces(x, row.y, Terms(WithLetters(row.text, shown)), row.colour, row.size,
                          NotBold, PictureTextLimit(), {row.size, WrappedLineStep});
        return std::nullopt;
    }
    const bool heading = row.style == RowStyle::Heading;
    // Plain and heading rows are printed the same way except for bold. Only a heading turns the
    // printed width into the x where it ends.
    const int width = PrintTextWidth(x, row.y, row.text, row.colour, row.size, heading);
    return heading ? std::optional<int>(x + width) : std::nullopt;
}

// A heading that follows another on its line keeps at least this far from it.
constexpr int HeadingGap = 10;

// The two dividers in the page's colour, then the rows in order; a row that fails is left out. A
// heading that follows another on its line (the values "a = 5", "b = 7") starts after it where
// long values would carry the one before over its place.
void DrawRows(std::int32_t colour, int lowerDivider, const LetterTexts& shown,
              const std::vector<Row>& rows) {
    // The upper divider is always at 50; only the lower one moves from page to page.
    RESUME_NEXT(DrawDivider(50, colour));
    RESUME_NEXT(DrawDivider(std::int16_t(lowerDivider), colour));
    struct HeadingEnd {
        int y;
        int x;
    };
    // Right end and line of the last heading printed. Any later heading replaces it, whatever its
    // line.
    std::optional<HeadingEnd> lastHeading;
    for (const Row& row : rows) {
        // For example, "a = 5" at x 150 ending near 190 leaves "c = 3" at its own 250. If a long
        // value made the first end at 260, the second would move to 270.
        const bool follows =
            row.style == RowStyle::Heading && lastHeading && lastHeading->y == row.y;
        const int x = follows ? std::max(row.x, lastHeading->x + HeadingGap) : row.x;
        std::optional<int> end;
        // If the print fails, end stays empty, so the last heading that did print is still the one
        // to clear.
        RESUME_NEXT(end = PrintRow(row, x, shown));
        if (end) {
            lastHeading = HeadingEnd{row.y, *end};
        }
    }
}

// The value row: the expression's value worked exactly from the decimals the values stand for.
QString ValueText(const ExactDecimal& value) {
    // Always starts with "= " so the value reads as the last step under the worked rows.
    return "= " + ResultText(value);
}

// The example to try and its expression for the equation editor, at x 490.
void Example(const QString& values, const QString& expression) {
    // Both titles are bold, and the lines stand 20 units apart from y 235 down to 295.
    DrawExample(490, {{235, "Example.", true},
                      {255, values},
                      {275, "Equation Editor.", true},
                      {295, expression}});
}

// Used as whole rows on pages 0 and 1. Page 2 takes only their texts, at lower y, because its rows
// reach further down.
const Row MultiplyOut[] = {
    {20, 245, 0, 8, RowStyle::Plain, "Following the rules for indices and distributive law."},
    {20, 260, 0, 8, RowStyle::Plain, "Multiply out the brackets."},
};

// Closing line at y 245 on each of the three factorising pages.
const QString FactorisingNote = QStringLiteral("Factorising is the opposite of removing brackets.");

// The window's notes: four paragraphs on removing brackets, two on factorising.
const std::array<QString, 4> BracketNotes = {
    "Brackets can be removed by multiplying out the values within.",
    "Input some simple integer numbers, those with decimal or negative values will only appear "
    "confusing. Beginning at the left of each equation follow the process through to the right.",
    "The gradually simplified equation on the left is in algebraic form and that on the right "
    "expressed using your chosen input values. Confirm each process with a calculator, pencil and "
    "paper.",
    "The distributive law of multiplication means that multiplying a sum or difference by a "
    "factor is equivalent to multiplying each term of the sum or difference by that factor."};

// Only two texts are given, so the last two elements of the array are empty strings.
const std::array<QString, 4> FactorisingNotes = {
    "The process of factorisation is simplifying an expression by the inclusion of brackets.",
    "Input some integer numbers for each example and follow the procedure through."};

} // namespace

// Each page's draw lambda calls its member drawer on this window. Titles, drawers and notes are
// listed in the order of the Page enum.
Simplifying::Simplifying()
    : TopicWindow({.name = "Simplifying",
                   .title = "SIMPLIFYING",
                   .actions = {"Equation Editor"},
                   .working = WorkingShown::InPictureSetUpAgain,
                   .drawingEndsWorking = true,
                   .pages = {
                       {.title = "Removing Brackets 8a(a + c) + 5c(a - c)",
                        .draw = [this] { DrawBrackets1(); },
                        .notes = BracketNotes},
                       {.title = "Removing Brackets 7b(a - b) - 4a(b - a)",
                        .draw = [this] { DrawBrackets2(); },
                        .notes = BracketNotes},
                       {.title = QStringLiteral("Removing Brackets (3c + 3) \u00D7 (4c - 2)"),
                        .draw = [this] { DrawBrackets3(); },
                        .notes = BracketNotes},
                       {.title = "Factorising 5a - 5b",
                        .draw = [this] { DrawFactorising1(); },
                        .notes = FactorisingNotes},
                       {.title = "Factorising 3a + 9b",
                        .draw = [this] { DrawFactorising2(); },
                        .notes = FactorisingNotes},
                       {.title = "Factorising 2a + 4b - 8c",
                        .draw = [this] { DrawFactorising3(); },
                        .notes = FactorisingNotes},
                   }}) {
    // Each value ties one input box to its member, so an edit changes the float that the drawers
    // read.
    const PageValue a = memberValue("Variable a", InputKindName::Decimal, VarA, FormatTyped);
    const PageValue b = memberValue("Variable b", InputKindName::Decimal, VarB, FormatTyped);
    const PageValue c = memberValue("Variable c", InputKindName::Decimal, VarC, FormatTyped);
    // One list per page, in page order: page 0 takes a and c, page 2 only c, and page 5 all three.
    // The loop below reads one list for each page, so the six lists must match the six pages.
    const std::vector<PageValue> values[] = {{a, c}, {a, b}, {c}, {a, b}, {a, b}, {a, b, c}};
    for (int page = 0; page < int(pages().size()); ++page) {
        PageDesign& row = pageRow(page);
        // Every page offers print, copy, notes and the calculations button.
        row.toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
        row.values = values[page];
    }
}

// The defaults a = 5, b = 7, c = 3. setDefaults is empty, so setting the window up again keeps the
// user's values.
void Simplifying::prepareOnLoad() {
    VarA = 5;
    VarB = 7;
    VarC = 3;
}

// shown holds all three value texts, though this page prints only a and c.
void Simplifying::DrawBrackets1() {
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), c = ExactDecimal::Of(VarC);
    // Dividers in colour 12 at 50 and 230. The working rows at x 180 sit beside the algebra at x
    // 20 on the same lines.
    DrawRows(
        12, 230, shown,
        {{150, 15, 5, 10, RowStyle::Heading, "a = " + shown.a},
         {250, 15, 5, 10, RowStyle::Heading, "c = " + shown.c},
         {20, 70, 4, 8, RowStyle::Heading, "8a(a + c) + 5c(a - c)"},
         {20, 100, 1, 8, RowStyle::Heading, QStringLiteral("= 8a\u00B2 + 8ac + 5ca - 5c\u00B2")},
         {20, 130, 2, 8, RowStyle::Heading, QStringLiteral("= 8a\u00B2 + 13ca - 5c\u00B2")},
         {20, 160, 6, 8, RowStyle::Heading, ValueText(8 * a * a + 13 * a * c - 5 * c * c)},
         {180, 70, 0, 8, RowStyle::Working,
          QStringLiteral("= 8 \u00D7 a \u00D7 (a + c) + 5 \u00D7 c \u00D7 (a - c)")},
         {180, 100, 0, 8, RowStyle::Working,
          QStringLiteral("= 8 \u00D7 a \u00D7 a' + 8 \u00D7 a \u00D7 c + 5 \u00D7 c \u00D7 a - 5 "
                         "\u00D7 c \u00D7 c")},
         {180, 130, 0, 8, RowStyle::Working,
          QStringLiteral("= 8 \u00D7 a \u00D7 a + 13 \u00D7 c \u00D7 a - 5 \u00D7 c \u00D7 c")},
         MultiplyOut[0],
         MultiplyOut[1]});
    // The rules are printed at x 320 and 550 from y 160, to the right of the value row.
    DrawBracketRules();
    Example("a = 2 : c = 8",
            QStringLiteral("8 \u00D7 a \u00D7 (a + c) + 5 \u00D7 c \u00D7 (a - c)"));
}

// Same layout as page 0 with b in place of c. Here each working row follows its algebra row in the
// list, which does not change what is drawn.
void Simplifying::DrawBrackets2() {
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB);
    // Dividers in colour 1; the value headings are in colour 9.
    DrawRows(
        1, 230, shown,
        {{150, 15, 9, 10, RowStyle::Heading, "a = " + shown.a},
         {250, 15, 9, 10, RowStyle::Heading, "b = " + shown.b},
         {20, 70, 4, 8, RowStyle::Heading, "7b(a - b) - 4a(b - a)"},
         {180, 70, 0, 8, RowStyle::Working,
          QStringLiteral("= 7 \u00D7 b \u00D7 (a - b) - 4 \u00D7 a \u00D7 (b - a)")},
         {20, 100, 1, 8, RowStyle::Heading, QStringLiteral("= 7ba - 7b\u00B2 - 4ab + 4a\u00B2")},
         {180, 100, 0, 8, RowStyle::Working,
          QStringLiteral("= 7 \u00D7 b \u00D7 a - 7 \u00D7 b \u00D7 b - 4 \u00D7 a \u00D7 b + 4 "
                         "\u00D7 a \u00D7 a")},
         {20, 130, 2, 8, RowStyle::Heading, QStringLiteral("= 3ab - 7b\u00B2 + 4a\u00B2")},
         {180, 130, 0, 8, RowStyle::Working,
          QStringLiteral("= 3 \u00D7 a \u00D7 b - 7 \u00D7 b \u00D7 b + 4 \u00D7 a \u00D7 a")},
         {20, 160, 0, 8, RowStyle::Heading, ValueText(7 * b * (a - b) - 4 * a * (b - a))},
         MultiplyOut[0],
         MultiplyOut[1]});
    DrawBracketRules();
    Example("a = 8 : c = 2",
            QStringLiteral("7 \u00D7 b \u00D7 (a - b) - 4 \u00D7 a \u00D7 (b - a)"));
}

// Page 2 refers to the rules of the pages before it instead of printing them.
void Simplifying::DrawBrackets3() {
    // The value is worked from the bracketed form. With c = 3: 12 × 10 = 120, which matches 12 × 9
    // + 18 − 6 = 120.
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    const ExactDecimal c = ExactDecimal::Of(VarC);
    // The lower divider drops to 255 because the value row is at 230 and the two notes move to 265
    // and 280.
    DrawRows(
        5, 255, shown,
        {{150, 15, 9, 10, RowStyle::Heading, "c = " + shown.c},
         {20, 70, 4, 8, RowStyle::Heading, QStringLiteral("(3c + 3) \u00D7 (4c - 2)")},
         {230, 70, 0, 8, RowStyle::Working,
          QStringLiteral("= (3 \u00D7 c + 3) \u00D7 (4 \u00D7 c - 2)")},
         {20, 100, 1, 8, RowStyle::Heading,
          QStringLiteral("= (3c \u00D7 4c) - (3c \u00D7 2) + (4c \u00D7 3) - (3 \u00D7 2)")},
         {180, 120, 0, 8, RowStyle::Working,
          QStringLiteral("= (3 \u00D7 c \u00D7 4 \u00D7 c) - (3 \u00D7 c \u00D7 2) + (4 \u00D7 c "
                         "\u00D7 3) - (3 \u00D7 2)")},
         {20, 145, 2, 8, RowStyle::Heading,
          QStringLiteral("= 12c\u00B2 - (3c \u00D7 2) + (4c \u00D7 3) - 6")},
         {245, 145, 0, 8, RowStyle::Working,
          QStringLiteral(
              "= 12 \u00D7 c \u00D7 c - (3 \u00D7 c \u00D7 2) + (4 \u00D7 c \u00D7 3) - 6")},
         {20, 175, 5, 8, RowStyle::Heading, QStringLiteral("= 12c\u00B2 - 6c + 12c - 6")},
         {245, 175, 0, 8, RowStyle::Working,
          QStringLiteral("= 12 \u00D7 c \u00D7 c - 6 \u00D7 c + 12 \u00D7 c - 6")},
         {20, 200, 12, 8, RowStyle::Heading, QStringLiteral("= 12c\u00B2 + 6c - 6")},
         {245, 200, 0, 8, RowStyle::Working,
          QStringLiteral("= 12 \u00D7 c \u00D7 c + 6 \u00D7 c - 6")},
         {20, 230, 6, 8, RowStyle::Heading, ValueText((3 * c + 3) * (4 * c - 2))},
         {20, 265, 0, 8, RowStyle::Plain, MultiplyOut[0].text},
         {20, 280, 0, 8, RowStyle::Plain, MultiplyOut[1].text},
         {250, 240, 0, 8, RowStyle::Plain, "See previous topic 'rules for removing brackets'"}});
    // Two separate panels at x 430 and 530 replace the four-line Example, which would not fit
    // beside the longer rows.
    DrawExample(430, {{275, "Example.", true}, {295, "c = 6"}});
    DrawExample(530, {{275, "Equation Editor.", true},
                      {295, QStringLiteral("(3 \u00D7 c + 3) \u00D7 (4 \u00D7 c - 2)")}});
}

// Underlined bold heading, then three lines of explanation at x 320 and four identities at x 550,
// all at size 8.
void Simplifying::DrawBracketRules() {
    RESUME_NEXT(PrintTextWidth(320, 160, "Rules for removing brackets.", 0, 8, Bold, Underlined));
    const struct {
        int x;
        int y;
        const char* text;
    } rules[] = {
        {320, 175, "A minus sign in front of an open"},
        {320, 190, "bracket reverses the signs between"},
        {320, 205, "the brackets when they are removed."},
        {550, 160, "a + (b + c) = a + b + c"},
        {550, 175, "a + (b - c) = a + b - c"},
        {550, 190, "a - (b + c) = a - b - c"},
        {550, 205, "a - (b - c) = a - b + c"},
    };
    // Each rule line is printed on its own, so a failure loses only that line.
    for (const auto& rule : rules) {
        RESUME_NEXT(PrintTextWidth(rule.x, rule.y, rule.text, 0, 8, NotBold));
    }
}

// The value is 5a − 5b; with the defaults a = 5 and b = 7 it is −10.
void Simplifying::DrawFactorising1() {
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB);
    // The value rows use size 10 here, and the working rows at x 270 use colour 4 at size 8.
    DrawRows(11, 230, shown,
             {{150, 10, 6, 10, RowStyle::Heading, "a = " + shown.a},
              {250, 10, 6, 10, RowStyle::Heading, "b = " + shown.b},
              {150, 70, 2, 10, RowStyle::Heading, "5a - 5b"},
              {270, 70, 4, 8, RowStyle::Working, QStringLiteral("= (5 \u00D7 a) - (5 \u00D7 b)")},
              {150, 100, 5, 10, RowStyle::Heading, QStringLiteral("= 5 \u00D7 (a - b)")},
              {270, 100, 4, 8, RowStyle::Working, QStringLiteral("= 5 \u00D7 (a - b)")},
              {150, 130, 12, 10, RowStyle::Heading, ValueText(5 * a - 5 * b)},
              {20, 245, 0, 8, RowStyle::Plain, FactorisingNote}});
    Example("a = 3 : b = 2", QStringLiteral("5 \u00D7 a - 5 \u00D7 b"));
}

// With the defaults the value is 3 × 5 + 9 × 7 = 78.
void Simplifying::DrawFactorising2() {
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB);
    // The WorkingNote at y 115 sits just below the working line at 100 and appears only with the
    // working.
    DrawRows(9, 230, shown,
             {{150, 15, 4, 10, RowStyle::Heading, "a = " + shown.a},
              {250, 15, 4, 10, RowStyle::Heading, "b = " + shown.b},
              {150, 70, 1, 10, RowStyle::Heading, "3a + 9b"},
              {250, 70, 0, 8, RowStyle::Working, QStringLiteral("= 3 \u00D7 a + 9 \u00D7 b")},
              {150, 100, 6, 10, RowStyle::Heading, "= 3(a + 3b)"},
              {250, 100, 0, 8, RowStyle::Working, QStringLiteral("= 3 \u00D7 (a + 3 \u00D7 b)")},
              {250, 115, 12, 8, RowStyle::WorkingNote, "3 is a factor of both 3 and 9."},
              {150, 130, 9, 10, RowStyle::Heading, ValueText(3 * a + 9 * b)},
              {20, 245, 0, 8, RowStyle::Plain, FactorisingNote}});
    Example("a = 7 : b = 3", QStringLiteral("3 \u00D7 a + 9 \u00D7 b"));
}

// With the defaults the value is 10 + 28 − 24 = 14; the only page that uses all three values.
void Simplifying::DrawFactorising3() {
    const LetterTexts shown = ShownLetters(VarA, VarB, VarC);
    const ExactDecimal a = ExactDecimal::Of(VarA), b = ExactDecimal::Of(VarB),
                       c = ExactDecimal::Of(VarC);
    DrawRows(7, 230, shown,
             {{150, 15, 1, 10, RowStyle::Heading, "a = " + shown.a},
              {250, 15, 1, 10, RowStyle::Heading, "b = " + shown.b},
              {350, 15, 1, 10, RowStyle::Heading, "c = " + shown.c},
              {150, 70, 12, 10, RowStyle::Heading, "2a + 4b - 8c"},
              {300, 70, 0, 8, RowStyle::Working,
               QStringLiteral("= 2 \u00D7 a + 4 \u00D7 b - 8 \u00D7 c")},
              {150, 100, 12, 10, RowStyle::Heading, "= 2(a + 2b - 4c)"},
              {300, 100, 0, 8, RowStyle::Working,
               QStringLiteral("= 2 \u00D7 (a + 2 \u00D7 b - 4 \u00D7 c)")},
              {300, 115, 5, 8, RowStyle::WorkingNote, "2 is a factor of 2, 4 and 8."},
              {150, 130, 9, 10, RowStyle::Heading, ValueText(2 * a + 4 * b - 8 * c)},
              {20, 245, 0, 8, RowStyle::Plain, FactorisingNote}});
    // The example mixes large and negative values, with c = −19.
    Example("a = 23 : b = 31 : c = -19", QStringLiteral("2 \u00D7 a + 4 \u00D7 b - 8 \u00D7 c"));
}

} // namespace quorinth
