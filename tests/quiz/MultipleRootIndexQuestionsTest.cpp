#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

struct MultipleCase {
    float n1;
    float n2;
    QString multiple;
    QString firstCheck;
    QString secondCheck;
};

class LowestMultiple : public QuizTest, public testing::WithParamInterface<MultipleCase> {};

// Equal numbers, a divisor of the other, numbers without a common factor, and the general case;
// both check lines end in whole numbers.
TEST_P(LowestMultiple, IsTheAnswerAndBothChecksComeOutWhole) {
    const MultipleCase& c = GetParam();
    QueueWholeValues({{15, c.n1}, {30, c.n2}});
    setQuestion(AssessmentMaths::LowestMultipleNumber);

    EXPECT_EQ(correctChoice(), c.multiple);
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'LCM'");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.fraction(c.multiple, ShortText(c.n1), 30, 8));
    EXPECT_TRUE(working.textOnRow(c.firstCheck, 30, 40));
    EXPECT_TRUE(working.textOnRow(c.secondCheck, 60, 40));
    EXPECT_TRUE(RecordedSkips().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LowestMultiple,
                         testing::Values(MultipleCase{15, 15, "15", "= 1", "= 1"},
                                         MultipleCase{10, 30, "30", "= 3", "= 1"},
                                         MultipleCase{7, 16, "112", "= 16", "= 7"},
                                         MultipleCase{12, 18, "36", "= 3", "= 2"}));

TEST_F(QuizTest, LowestMultipleShowsItsNumbersAndAsks) {
    QueueWholeValues({{15, 12}, {30, 18}});
    setQuestion(AssessmentMaths::LowestMultipleNumber);

    const DrawingRecord figure(*quiz.Picture1());
    EXPECT_TRUE(figure.textAt("n1 = 12", 110, 55));
    EXPECT_TRUE(figure.textAt("n2 = 18", 110, 85));
    EXPECT_EQ(figure.text("n1 = 12").fontSize, 11);
    EXPECT_TRUE(figure.text("n1 = 12").bold);
    EXPECT_EQ(figure.of(DrawKind::Line).size(), 2u);
    EXPECT_EQ(quiz.Label1()->text(),
              "Find the lowest common number into which both 12 and 18 divides equally.");
}

// The working shows the root as the choices write it, twice, and the number as the question
// shows it.
TEST_F(QuizTest, SquareRootWorkingShowsTheRootTwiceAndTheNumberAsShown) {
    QueueValues({{25.63f, 20.25f}});
    setQuestion(AssessmentMaths::SquareRootNumber);

    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("Number ....20.25", 120, 70));
    EXPECT_EQ(correctChoice(), "4.50");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Square Root'");
    EXPECT_EQ(quiz.Label1()->text(), "Find the number when multiplied by itself equals 20.25.");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.textAt("= 4.50 \u00D7 4.50 = 20.25", 10, 60));
    EXPECT_TRUE(working.textOnRow("20.25", 25));
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textOnRow("when N\u00B2 = n", 175, 40));
    EXPECT_TRUE(RecordedSkips().empty());
}

class IndexNumbers : public QuizTest {
protected:
    // Sets the question with the bases and indices in the order n1 to n4.
    void setWith(std::array<float, 4> bases, std::array<float, 4> indices) {
        for (int n = 0; n < 4; ++n) {
            QueueValues({{10, bases[n]}});
            QueueWholeValues({{5, indices[n]}});
        }
        setQuestion(AssessmentMaths::IndexNumbersNumber);
    }

    // Where the index printed on the row of the base ends: the row's end.
    double rowEnd(double baseRow) const {
        const DrawingRecord figure(*quiz.Picture1());
        double end = 0;
        for (const DrawRecord& text : figure.row(figure.rowY(baseRow - 2))) {
            end = std::max(end, TextEnd(text));
        }
        return end;
    }
};

// The bar ends where the longer row ends, whichever row that is.
TEST_F(IndexNumbers, FractionBarReachesTheEndOfTheLongerRow) {
    for (const bool upperLonger : {true, false}) {
        const std::array<float, 4> bases = upperLonger ? std::array<float, 4>{12.5f, 14.75f, 5, 6}
                                                       : std::array<float, 4>{5, 6, 12.5f, 14.75f};
        setWith(bases, {3, 4, 5, 2});
        CurrentPicture = quiz.Picture1();
        const std::vector<DrawRecord> lines = DrawingRecord(*quiz.Picture1()).of(DrawKind::Line);
        ASSERT_EQ(lines.size(), 3u);
        const DrawRecord& bar = lines.back();
        EXPECT_EQ(bar.from.x(), 100);
        EXPECT_NEAR(bar.from.y(), 98 * 1.28, 1e-4);
        const double longer = std::max(rowEnd(80), rowEnd(100));
        EXPECT_EQ(bar.to.x(), longer) << upperLonger;
        EXPECT_EQ(longer, rowEnd(upperLonger ? 80 : 100));
    }
}

// Each base in size 10 and bold, its index right after it two units higher in size 8.
TEST_F(IndexNumbers, EveryIndexStandsTwoUnitsAboveItsBase) {
    setWith({10, 10, 10, 10}, {3, 4, 5, 2});
    const DrawingRecord figure(*quiz.Picture1());
    for (const double row : {80.0, 100.0}) {
        const std::vector<DrawRecord> bases = figure.row(figure.rowY(row));
        const std::vector<DrawRecord> indices = figure.row(figure.rowY(row - 2));
        ASSERT_EQ(indices.size(), 2u);
        for (const DrawRecord& index : indices) {
            EXPECT_EQ(index.fontSize, 9);
            EXPECT_FALSE(index.bold);
        }
        EXPECT_EQ(bases.front().text, "10");
        EXPECT_EQ(bases.front().fontSize, 11);
        EXPECT_TRUE(bases.front().bold);
    }
    EXPECT_TRUE(figure.textOnRow("3", 78, 100));
    EXPECT_TRUE(figure.textOnRow("2", 98, 100));
    EXPECT_EQ(correctChoice(), "10000.00");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Result'");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.fraction("1000 \u00D7 10000", "100000 \u00F7 100", 30, 8));
    EXPECT_TRUE(working.fraction("10000000", "1000", 70, 8));
    EXPECT_TRUE(working.textAt("= 10000.00", 10, 100));
    EXPECT_EQ(quiz.Label1()->text(),
              "From the given base numbers and index values calculate the result. Where n1 = 10 "
              "index = 3, n2 = 10 index = 4, n3 = 10 index = 5 and  n4 = 10 index = 2.");
    EXPECT_TRUE(RecordedSkips().empty());
}

// A row of the working: how it goes on from the row before ("=" or "≈") and its fraction.
struct WorkingRow {
    QString sign;
    QString numerator;
    QString denominator;
};

struct IndexCase {
    std::array<float, 4> bases;
    std::array<float, 4> indices;
    WorkingRow powers;
    WorkingRow productOverQuotient;
    QString answerRow;
    QString result;
};

class IndexResult : public IndexNumbers, public testing::WithParamInterface<IndexCase> {};

// The result is the true quotient at the places it shows, which a single cannot hold
// (157419.49 is 157419.5 in one, 47134065830352.33 is 47134066000000), nor is it read as one
// (254920112.00 once read 254920110.00). The working writes no number with more than fifteen
// figures: a row whose numbers are rounded starts with "≈", a rounded number that would end in a
// run of 0s stops before it (13.96^7 = 103323219.0000013 reads 103323219), and the result
// follows with "=" only where the row before, as shown, gives it; the product and the quotient
// carry the figures that needs (a quotient of 1.0001385 once read "1").
TEST_P(IndexResult, IsTheTrueQuotientAtItsPlacesAndEveryRowFollowsAsMarked) {
    const IndexCase& c = GetParam();
    setWith(c.bases, c.indices);

    EXPECT_EQ(correctChoice(), c.result);
    const DrawingRecord working(*quiz.Calcbox());
    for (const auto& [y, row] : {std::pair{30, c.powers}, std::pair{70, c.productOverQuotient}}) {
        EXPECT_TRUE(working.textAt(row.sign, 10, y));
        EXPECT_TRUE(working.fraction(row.numerator, row.denominator, y, 8));
    }
    EXPECT_TRUE(working.textAt(c.answerRow, 10, 100));
    EXPECT_TRUE(RecordedSkips().empty());
}

const QString Equals = "=";
const QString Nearly = "\u2248";

INSTANTIATE_TEST_SUITE_P(
    Cases, IndexResult,
    testing::Values(
        // Every power written whole; the product with the figures the result needs.
        IndexCase{{12.5f, 7.5f, 6.25f, 10},
                  {3, 4, 2, 5},
                  {Equals, "1953.125 \u00D7 3164.0625", "39.0625 \u00F7 100000"},
                  {Nearly, "6179809.570313", "0.000390625"},
                  "= 15820312500.00",
                  "15820312500.00"},
        // Rounded powers and intermediates, written with the figures the result needs.
        IndexCase{{13.13f, 7.77f, 9.99f, 5.05f},
                  {6, 3, 7, 4},
                  {Nearly, "5123755.02 \u00D7 469.09743", "9930209.65 \u00F7 650.3775"},
                  {Nearly, "2403540311.83", "15268.378"},
                  "= 157419.49",
                  "157419.49"},
        IndexCase{{11.03f, 12.5f, 6.25f, 7.5f},
                  {7, 4, 3, 5},
                  {Nearly, "19862256.5474407 \u00D7 24414.0625", "244.140625 \u00F7 23730.46875"},
                  {Nearly, "484918372740.25", "0.0102880658436214"},
                  "= 47134065830352.3",
                  "47134065830352.3"},
        // Whole results of eight figures and more, each the true one, not a single's.
        IndexCase{{13.89f, 5.20f, 14.78f, 11.75f},
                  {6, 3, 6, 6},
                  {Nearly, "7181472.048 \u00D7 140.608", "10424292.87 \u00F7 2631644.3674"},
                  {Nearly, "1009772421.725", "3.9611328184"},
                  "= 254920112.00",
                  "254920112.00"},
        IndexCase{{8.42f, 10.14f, 9.64f, 10.58f},
                  {4, 5, 3, 2},
                  {Nearly, "5026.29953 \u00D7 107198.7633", "895.841344 \u00F7 111.9364"},
                  {Nearly, "538813093.591371", "8.00312806"},
                  "= 67325312.00",
                  "67325312.00"},
        // A quotient whose decimals start with 0s, written with the figures the result needs.
        IndexCase{{13.89f, 5.20f, 11.62f, 5.13f},
                  {6, 3, 2, 3},
                  {Nearly, "7181472.0478 \u00D7 140.608", "135.0244 \u00F7 135.005697"},
                  {Nearly, "1009772421.70", "1.0001385349"},
                  "= 1009632552.36",
                  "1009632552.36"},
        // No fifteen figures of the powers give the result: it follows as approximate.
        IndexCase{{9.6f, 13.96f, 6.9f, 7.06f},
                  {5, 7, 4, 3},
                  {Nearly, "81537.26976 \u00D7 103323219", "2266.7121 \u00F7 351.895816"},
                  {Nearly, "8424693180074.56", "6.44142952810783"},
                  "\u2248 1307891849676.02",
                  "1307891849676.02"}));

} // namespace
} // namespace quorinth
