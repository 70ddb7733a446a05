// The readers of a line's form (LineForms.h): each one flags the forms the pages drew falsely and
// passes the forms they draw rightly. And the reading of a surface's rows that they share with the
// statement sweep (EveryWindow.h).

#include "sweep/LineForms.h"

#include "platform/PictureBox.h"

#include <gtest/gtest.h>
#include <numbers>
#include <set>
#include <tuple>
#include <vector>

namespace quorinth::forms {
namespace {

// A surface at the topic pictures' scale with texts and lines drawn on it as the pages draw them.
class SurfaceLinesTest : public testing::Test {
protected:
    SurfaceLinesTest() {
        surface.resize(1402, 810);
        surface.setScale(701, 405);
    }

    void text(double x, double y, const QString& text, double size = 9) {
        surface.setFontSize(size);
        surface.setCurrentX(x);
        surface.setCurrentY(y);
        surface.printText(text);
    }

    // A stacked fraction as the pages draw one: its bar at the height, the numerator two text
    // heights of its size above the denominator, both starting on the bar.
    void fraction(double x, double y, const QString& numerator, const QString& denominator) {
        constexpr double Size = 9;
        text(x, y - 2 * (Size - EnlargeLevel - 1), numerator, Size);
        text(x, y, denominator, Size);
        surface.line(x, y, x + 10 * denominator.size(), y);
    }

    PictureBox surface;
};

TEST_F(SurfaceLinesTest, FindALineThatEndsWithEqualsAndNoValue) {
    text(50, 50, "Taxable income = 32.16 -  4768 =");
    // The next row's fraction is no value of the row above it.
    text(50, 85, "Tax @ 23% =");
    fraction(120, 93, "0", "100");
    text(145, 85, "× 23 =");
    text(50, 120, "Annual Salary =");
    text(50, 145, "Normal hourly rate = £5.90");
    const QStringList open = OpenLines(surface, RowsReadingFractions(surface));
    ASSERT_EQ(open.size(), 3) << open.join(" | ").toStdString();
    EXPECT_EQ(open[0], "Taxable income = 32.16 -  4768 =");
    EXPECT_EQ(open[1], "Tax @ 23% = ((0)/(100)) × 23 =");
    EXPECT_EQ(open[2], "Annual Salary =");
}

TEST_F(SurfaceLinesTest, PassAValueDrawnApart) {
    // A fraction beside the "=" (its bar and its terms), a value drawn on the next row, a relation
    // sign alone in a figure, and a line that ends with its value.
    text(235, 40, "Y = ");
    surface.line(252, 44, 320, 44);
    text(-60, 100, "Of the same selected number on all six dice = ");
    fraction(-60, 130, "1", "46656");
    text(157, 200, " = ");
    text(50, 250, "Total = 12 + 3 = 15");
    const QStringList open = OpenLines(surface, RowsReadingFractions(surface));
    EXPECT_TRUE(open.isEmpty()) << open.join(" | ").toStdString();
}

// A stacked fraction joins the row of a smaller "=" before it; a smaller whole number is a raised
// power only where it does not continue a row of its own size.
TEST_F(SurfaceLinesTest, ReadTheRowsOfFractionsAndPowers) {
    text(40, 42, "x = ", 8);
    text(100, 34, "-(-4)");
    text(100, 50, "0.45 + 1");
    surface.line(100, 50, 140, 50);
    text(150, 42, " = 2.76", 8);
    text(100, 150, "(12 + 3) + 4 = ", 8);
    text(200, 150, "19", 8);
    text(20, 162, "Multiplication.", 10);
    text(100, 250, "0.233678 × 10", 10);
    text(160, 242, "12", 7);
    const QStringList lines = JoinedRowsReadingFractions(surface);
    for (const char* line : {"x =  ((-(-4))/(0.45 + 1))  = 2.76", "(12 + 3) + 4 =  19",
                             "Multiplication.", "0.233678 × 10 ^12"}) {
        EXPECT_TRUE(lines.contains(line)) << line << " in " << lines.join(" | ").toStdString();
    }
}

// A sum in brackets drawn as arcs, its power printed apart above it: the row it stands in is not
// read from its texts. A small angle mark or an arc round a figure leaves its row read.
TEST_F(SurfaceLinesTest, FindTheRowsOfBracketsDrawnAsArcs) {
    constexpr double Tenth = std::numbers::pi / 10;
    text(10, 38, "After n years  =    1499.04 ×  1 +");
    fraction(182, 46, "3.23", "100");
    surface.arc(242, 51.2, 85, std::numbers::pi - Tenth, std::numbers::pi + Tenth);
    surface.arc(132, 51.2, 80, 2 * std::numbers::pi - Tenth, Tenth);
    text(212, 19, "2");
    text(10, 90, "= £1597.44");
    text(10, 150, "Angle = 35°");
    surface.arc(60, 155, 12, 2 * std::numbers::pi - Tenth, Tenth);
    text(10, 250, "Radius = 12cm");
    surface.arc(200, 250, 60, 0, std::numbers::pi / 2);
    EXPECT_EQ(RowsWithDrawnBrackets(surface), (std::set<double>{30, 38, 46}));
}

// A "×" written straight before "(", or with a bracket, a root sign or a fraction drawn less than
// a blank of its font after it, runs into it; a blank's room or more keeps them apart, whatever
// the "×" stands before in its own text.
TEST_F(SurfaceLinesTest, FindATimesRunIntoTheBracketOrSignAfterIt) {
    constexpr double Tenth = std::numbers::pi / 10;
    surface.setFontSize(9);
    const double blank = RoundHalfEven(surface.textWidth(" "));
    const auto end = [&](double x, const QString& text) {
        return x + RoundHalfEven(surface.textWidth(text));
    };
    const auto rootSign = [&](double x, double y) {
        surface.line(x, y, x + 3, y + 3);
        surface.line(x + 3, y + 3, x + 8, y - 5);
        surface.line(x + 8, y - 5, x + 18, y - 5);
    };
    text(10, 20, "1325.12 ×(1 + 4.5/100)");
    text(10, 40, "a × (b + c) = 12");
    for (const auto& [y, lead, room] : {std::tuple{70.0, QString("1325.12 ×"), blank / 2},
                                        std::tuple{130.0, QString("1499.04 ×"), blank}}) {
        text(10, y, lead);
        const double radius = 80;
        surface.arc(end(10, lead) + room + radius, y + 4, radius, std::numbers::pi - Tenth,
                    std::numbers::pi + Tenth);
    }
    for (const auto& [y, numerator, room] :
         {std::tuple{190.0, QString("tolerance ×     N"), blank / 2},
          std::tuple{220.0, QString("tolerance ×       N"), blank}}) {
        text(10, y, numerator);
        rootSign(end(10, "tolerance ×") + room, y + 8); // its hook starts below the text
    }
    for (const auto& [y, lead, room] :
         {std::tuple{250.0, QString("2 ×"), blank / 2}, std::tuple{280.0, QString("3 ×"), blank}}) {
        text(10, y, lead);
        surface.line(end(10, lead) + room, y + 4, end(10, lead) + room + 30, y + 4);
    }
    text(10, 310, "× 9");
    surface.line(end(10, "×") + 1, 300, end(10, "×") + 1, 330); // a flowchart's path behind it
    EXPECT_EQ(TimesRunIntoTheirNext(surface),
              (QStringList{"1325.12 ×(1 + 4.5/100)", "1325.12 ×", "tolerance ×     N", "2 ×"}));
}

// Twelve values listed, with a total of squared deviations 38.25, a variance of 3.1875 and a
// standard deviation of 1.7854: squares written to two places gave "= 1.78". A step number or a
// bold heading among the data is no value, and a result after "≈" is held like one after "=".
TEST_F(SurfaceLinesTest, HoldTheVarianceAndDeviationToTheValuesListed) {
    struct Case {
        QString variance;
        QString deviation;
        std::vector<QString> wrong;
    };
    const std::vector<Case> cases = {
        {"= 3.19", "= 1.79", {}},
        {"= 3.19", "≈ 1.785", {}},
        {"= 3.18", "= 1.78", {"= 3.18", "= 1.78"}},
    };
    const int values[] = {7, 7, 5, 3, 2, 4, 3, 4, 4, 4, 6, 8};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.deviation.toStdString());
        surface.cls();
        text(40, 20, "Random Data Values.");
        for (int k = 0; k < 12; ++k) {
            text(40 + 40 * (k / 3), 35 + 12 * (k % 3), QString::number(values[k]));
        }
        surface.setFontBold(true);
        text(5, 47, "4");
        text(200, 100, "6. Variance");
        text(200, 150, "7. Standard Deviation");
        surface.setFontBold(false);
        fraction(200, 125, "38.25", "12");
        text(230, 125, test.variance);
        text(200, 175, "√(38.25 / 12)");
        text(300, 175, test.deviation);
        std::vector<QString> wrong;
        for (const auto& [line, what] : SpreadsOffTheValuesListed({&surface})) {
            wrong.push_back(line.section(u' ', -2));
        }
        EXPECT_EQ(wrong, test.wrong);
    }
}

TEST(LineForms, FindAValueInExponentFormWhereEveryFigureFits) {
    for (const char* line :
         {"Result = 2.540271E+13", "= 1.234568E+08", "a = -1.975309E+07",
          "Possible range of values 1.234568E+08 to 1.234568E+08", "x = 1E-04", "(-5.5E+02)"}) {
        EXPECT_FALSE(CutExponentForms(line).isEmpty()) << line;
    }
    for (const char* line : {"tan⁻¹(8.333104E-08) = 4.77E-06°", "= 5E-05", "= 1.88167641751389E+24",
                             "= 1.03563055451992E+15", "Number in Exponent Form. 1E+11", "12.3E+6",
                             "55E-4.", "Ans 3FE+2Ah", "Result = 25402713966366.83"}) {
        EXPECT_TRUE(CutExponentForms(line).isEmpty()) << line;
    }
}

TEST(LineForms, FindAFunctionOfUndefined) {
    for (const char* line : {"tan⁻¹(undefined) = 90°", "tan⁻¹undefined = -90°",
                             "Angle = Tan ^-1 ( undefined )", "√undefined", "arctan(undefined)"}) {
        EXPECT_TRUE(TakesAFunctionOfUndefined(line)) << line;
    }
    for (const char* line : {"Gradient = ((0)/(0)) = undefined", "No solution: x ÷ 0 is undefined.",
                             "x1 = x2, the line is vertical", "tan⁻¹(0.22) = 12.41°"}) {
        EXPECT_FALSE(TakesAFunctionOfUndefined(line)) << line;
    }
}

TEST(LineForms, FindATrigonometricValueStatedAsOneThatIsNot) {
    for (const char* line : {"Cos (0.0125) = 1", "x = Cos(0.0001) = 1", "Tan(45.0001) = 1"}) {
        EXPECT_FALSE(InexactStatedAsOne(line).isEmpty()) << line;
    }
    for (const char* line :
         {"Sin(90) = 1", "tan(45) = 1", "Cos (0.0125) = 1.00", "Cos (0.0125) ≈ 1",
          "Cos (0.125) = 0.9999976", "2 × 0.5 = 1", "Sin(0.5236) = 0.50"}) {
        EXPECT_TRUE(InexactStatedAsOne(line).isEmpty()) << line;
    }
}

TEST(LineForms, FindAChangeOfUnitNotWritten) {
    for (const char* line :
         {"M = 15.36 × 100 = 1536 = 1.54kg", "T = 1/60 = 0.0167 = 1mins",
          "= 8.333104E-08 = 299.99µs", "I = ((2.675)/(70.96)) = 0.0377 = 37.69mA",
          "Vr = 1 × 1000000000000000 = 1E+15 = 1000000000000kV"}) {
        EXPECT_FALSE(UnitChangesUnwritten(line).isEmpty()) << line;
    }
    for (const char* line :
         {"M = 15.36 × 100 = 1536g = 1.54kg", "Z = 37.89² + 60² = 70.96 = 70.96R",
          "T = ((0)/(55)) = 0 = 0µs", "= 0.5 = 50%", "D = 65 × (2500 / 3600) = 45.14 = 45.14miles",
          "Radius = 264cm/2 = 132cm = 1.32m", "0.5 = .1", "x = 12 = 12.00",
          "c = 3027.72 = 55.02cm"}) {
        EXPECT_TRUE(UnitChangesUnwritten(line).isEmpty()) << line;
    }
}

TEST(LineForms, FindASumOrDifferenceWrittenRounded) {
    for (const char* line :
         {"Sum = 0.0002 + 50000 = 50000", "Sum = 0.004 - 3 = (-3)", "Sum = 1.005 - 0.001 = 1",
          "Answer = +0.0002 - +100 = (-100)", "Answer = (-100) + +0.0002 = (-99.99)",
          "Check   9.85 + 2.50 = 12.345", "Sum = 1234567.89 + 0.005 = 1234567.90"}) {
        EXPECT_FALSE(InexactWrittenSums(line).isEmpty()) << line;
    }
    for (const char* line :
         {"Sum = 0.0002 + 50000 = 50000.0002", "Answer = +63.20 - +51.723 = +11.477",
          "Sum = 23.60 - 13.50 = 10.10", "Check   (-2.996) + 3 = 0.004",
          "Sum = 0.0002 + 50000 ≈ 50000",
          // Past fifteen figures the sum is written rounded to them.
          "Sum = 23.60 - 1000000000000000 = (-999999999999976)",
          // Money, a measure, a result worked on from a sum and a sum not named keep their places.
          "Sum = 449.115 + 92.38 = £541.50", "Sum = 104.336 - 85.713 = 18.62cm²",
          "Answer = 9 + 6 - 2 + 0.0125 = 13.01", "Resultant real value = 2.675 + (-6.9) = (-4.23)",
          "Sum = 0.45 × 1.5 = 0.68", "Sum = 5% + 2.5% = 8%", "Sum = - 0.5 + 2 = 2"}) {
        EXPECT_TRUE(InexactWrittenSums(line).isEmpty()) << line;
    }
}

TEST(LineForms, FindACheckNotWorkedFromTheAnswerShown) {
    const std::map<double, QString> fromAnother = {
        {250, "Rules for Subtraction. Sum = 0.004 - 3"},
        {270, "= (-3)"},
        {295, "(-x) - (-y) same as (-x) + y Check   (-2.996) + 3 = 0.004"}};
    EXPECT_EQ(ChecksNotFromTheAnswer(fromAnother).size(), 1);
    const std::map<double, QString> fromTheAnswer = {
        {250, "Sum = 0.004 - 3"}, {270, "= (-2.996)"}, {295, "Check   (-2.996) + 3 = 0.004"}};
    EXPECT_TRUE(ChecksNotFromTheAnswer(fromTheAnswer).isEmpty());
    const std::map<double, QString> rounded = {
        {270, "= (-999999999999976)"},
        {295, "Check   (-999999999999976) + 1000000000000000 ≈ 23.60"}};
    EXPECT_TRUE(ChecksNotFromTheAnswer(rounded).isEmpty());
}

} // namespace
} // namespace quorinth::forms
