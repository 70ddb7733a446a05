// The reader of fraction lines itself: it links the lines of a working as a student reads them and
// holds each to the exact value of the line before.

#include "sweep/FractionStatements.h"

#include <gtest/gtest.h>

namespace quorinth::statements {
namespace {

// A row of one text at x.
PlacedRow Row(double x, const QString& text) {
    return {{x, text}};
}

TEST(FractionStatements, EachLineFollowsFromTheLineBefore) {
    struct Case {
        const char* what;
        std::vector<PlacedRow> rows;
        int checked;
        int wrong;
    };
    const QString times = QStringLiteral(" × ");
    const Case cases[] = {
        {"an addition worked through a single's figures",
         {{{210, "((32767)/(32749))"}, {255, "+"}, {273, "((32767)/(32766))"}},
          {{20, "n1 = n1 × 32766 : n2 = n2 × 32749"},
           {210, "((1073643500)/(1073053760))"},
           {289, "+"},
           {311, "((1073086460)/(1073053760))"}},
          Row(200, "= ((2146730000)/(1073053760))"),
          Row(200, "= 2 ((622480)/(1073053760))")},
         3,
         2},
        {"the same addition worked exactly",
         {{{210, "((32767)/(32749))"}, {255, "+"}, {273, "((32767)/(32766))"}},
          {{20, "n1 = n1 × 32766 : n2 = n2 × 32749"},
           {210, "((1073643522)/(1073053734))"},
           {289, "+"},
           {311, "((1073086483)/(1073053734))"}},
          Row(20, "Find LCM of 32749 and 32766."),
          Row(200, "= ((2146730005)/(1073053734))"),
          Row(350, "= 2 ((622537)/(1073053734))"),
          Row(200, "= 2 ((622537)/(1073053734))")},
         4,
         0},
        {"a product whose fractions stand beside an example further right",
         {{{120, "Step 1."}, {210, "((2)/(5))"}, {255, "×"}, {273, "((1)/(8))"}},
          {{425, "((9)/(15))"}, {450, "× ((8)/(2))"}},
          {{120, "Step 2."}, {200, "= ((2 × 1)/(5 × 8))"}},
          Row(200, "= ((2)/(40))"),
          Row(200, "= ((1)/(20))")},
         3,
         0},
        {"a quotient rounded to the places shown, from its exact value",
         {Row(200, "((32767)/(3)) × 100"), Row(200, "=  (32767 ÷ 3) × 100"),
          Row(200, "= 1092233.40%")},
         2,
         1},
        {"a fraction whose parts are worked and rounded to the places they show",
         {Row(200, "((81 × 25)/(32768 ÷ 0.00462962963))"), Row(200, "= ((2025)/(7077888))"),
          Row(400, "((81 × 25)/(32768 ÷ 0.00462962963))"), Row(400, "= ((2025)/(7077887))")},
         2,
         1},
        {"a mixed number in its lowest terms",
         {Row(200, "((6)/(4)) = 1 ((1)/(2))"), Row(200, "((6)/(4)) = 1 ((2)/(3))")},
         2,
         1},
        {"a number before a fraction after a sign is no whole part",
         {Row(200, "((1)/(2)) = 3 × 1 ((1)/(6))")},
         0,
         0},
        {"lines not of fractions, an approximation and a definition",
         {Row(200, "2 × 3"), Row(200, "= 7"), Row(200, "((1)/(3)) ≈ 0.3"),
          Row(200, "x = ((3)/(4))")},
         0,
         0},
    };
    for (const Case& c : cases) {
        int checked = 0;
        const std::vector<FalseFractionLine> wrong = FalseFractionLines(c.rows, &checked);
        EXPECT_EQ(checked, c.checked) << c.what;
        EXPECT_EQ(int(wrong.size()), c.wrong) << c.what;
    }
}

} // namespace
} // namespace quorinth::statements
