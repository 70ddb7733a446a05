// The reader of fraction lines itself: it links the lines of a working as a student reads them and
// holds each to the exact value of the line before.

#include "sweep/FractionStatements.h"

#include <gtest/gtest.h>

namespace quorinth::statements {
namespace {

// A row of one text at x.
PlacedRow Row(double x, const QString& text) {
    // Builds a row holding a single placed text at x; rows with several pieces, or with a third
    // number as in {200, "=", 206}, are written out in full instead.
    return {{x, text}};
}

// Each case gives the rows of a working, top to bottom, and two expected counts: how many lines
// FalseFractionLines checked against the line before, and how many of those it returned as false.
// Only the counts are asserted, not which lines were found false.
TEST(FractionStatements, EachLineFollowsFromTheLineBefore) {
    struct Case {
        // Streamed after each expectation, so a failing count names its case.
        const char* what;
        std::vector<PlacedRow> rows;
        // The number of lines the call is expected to report through its out-parameter as checked.
        int checked;
        // The expected size of the returned list of false lines, which can be at most checked.
        int wrong;
    };
    const QString times = QStringLiteral(" × ");
    // Example of the counts: in "a mixed number in its lowest terms", 6/4 is 1.5, and 1 1/2 is 1.5
    // but 1 2/3 is about 1.667. So both rows are checked and one is wrong, giving 2 and 1. In the
    // product case, 2/5 × 1/8 = 2/(5 × 8) = 2/40 = 1/20 follows at each of its three steps, giving
    // 3 and 0. In the sine cases, only the last row changes (12.96 against 12.85), which moves one
    // line from holding to false.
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
        {"lines of decimals that go on, one not from the line before",
         {Row(200, "2 × 3"), Row(200, "= 7"), Row(200, "((1)/(3)) ≈ 0.3"),
          Row(200, "x = ((3)/(4))")},
         1,
         1},
        {"an order of operations carrying its quotient rounded: the answer is not the true one",
         {Row(50, "7 × 14 / 3 × 7 + 87 - 7"),
          Row(50, "98 / 3 × 7 + 87 - 7"),
          {{35, "≈"}, {50, "32.67 × 7 + 87 - 7"}},
          Row(50, "228.69 + 87 - 7"),
          Row(50, "315.69 - 7"),
          Row(50, "308.69")},
         2,
         1},
        {"the same carried exactly and rounded once at the answer",
         {Row(50, "7 × 14 / 3 × 7 + 87 - 7"),
          Row(50, "98 / 3 × 7 + 87 - 7"),
          Row(50, "686 / 3 + 87 - 7"),
          {{35, "≈"}, {50, "308.67"}}},
         1,
         0},
        {"rows that go on from a first expression through a rounded sine",
         {Row(10, "Opposite = Sin(40) × 20.16"), Row(10, "≈ 0.6428 × 20.16"), Row(10, "= 12.96cm")},
         2,
         0},
        {"the same, the last row not from the one before",
         {Row(10, "Opposite = Sin(40) × 20.16"), Row(10, "≈ 0.6428 × 20.16"), Row(10, "= 12.85cm")},
         1,
         1},
        {"rows through products rounded to the figures the last row needs",
         {Row(10, "x = 13.17 × (28.01 + 96.96)"), Row(10, "= 368.89 + 1276.96"),
          Row(10, "= 1645.85")},
         2,
         0},
        {"the same, the last following from the row before but not true at its places",
         {Row(10, "x = 13.17 × (28.01 + 96.96)"), Row(10, "= 368.90 + 1276.96"),
          Row(10, "= 1645.86")},
         2,
         1},
        {"a number under a root sign drawn as lines, and a row that goes on in another column",
         {Row(150, "= 2.675 × 2.30 × 9.40"), Row(150, "= 7.60"), Row(20, "= 12c² + 6c - 6"),
          Row(245, "= 12 × 2.675 × 2.675 + 6 × 2.675 - 6"), Row(20, "= 95.92")},
         2,
         0},
        {"a figure's number under a working column, past the result that runs across it",
         {Row(210, "((65534)/(163835)) - ((5)/(163835))"),
          {{200, "=", 206}, {217, "((65529)/(163835))", 252}},
          Row(210.5, "163835")},
         1,
         0},
        {"expressions in columns of their own, a list, and a numerator over its denominator",
         {Row(10, "3 + 4"), Row(300, "5 × 2"), Row(10, "Values: 2, 3"), Row(10, "6 × 7"),
          Row(100, "6.86 ^4 × 8.46 ^5"), Row(100, "8.97 ^7 ÷ 10.39 ^6")},
         0,
         0},
    };
    // All cases run in one test; EXPECT_EQ rather than ASSERT_EQ lets every case report even after
    // one fails.
    for (const Case& c : cases) {
        // Reset for each case so the count reflects only this case's rows.
        int checked = 0;
        const std::vector<FalseFractionLine> wrong = FalseFractionLines(c.rows, &checked);
        EXPECT_EQ(checked, c.checked) << c.what;
        // The size is cast to int so both sides of the comparison have the same signedness as the
        // int field.
        EXPECT_EQ(int(wrong.size()), c.wrong) << c.what;
    }
}

} // namespace
} // namespace quorinth::statements
