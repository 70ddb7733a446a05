#include "platform/PictureBox.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionFigures.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"

#include <QLabel>
#include <QLineF>
#include <cmath>
#include <gmock/gmock.h>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

TEST_F(QuizTest, PythagorasWorksWithTheValuesItShows) {
    QueueRandomFractions({FractionForValue(25, 25), FractionForValue(35, 35)});
    setQuestion(AssessmentMaths::PythagorasNumber);

    const DrawingRecord figure(*quiz.Picture1());
    EXPECT_TRUE(figure.textAt("opposite = 25cm", 30, 25));
    EXPECT_TRUE(figure.textAt("adjacent = 35cm", 30, 40));
    EXPECT_TRUE(figure.textAt("c = hypotenuse : a = opposite : b = adjacent.", 20, 195));
    // The hypotenuse closes the triangle from the top of the opposite side to the base corner.
    const std::vector<DrawRecord> lines = figure.of(DrawKind::Line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].from, QPointF(130, 192));
    EXPECT_NEAR(lines[1].from.x(), lines[0].to.x(), 1e-3);
    EXPECT_EQ(lines[2].to, QPointF(130, 192));
    EXPECT_NEAR(lines[2].from.x(), lines[1].to.x(), 0.5);
    EXPECT_NEAR(lines[2].from.y(), lines[1].to.y(), 1);
    EXPECT_EQ(correctChoice(), "43.01cm");
    EXPECT_EQ(quiz.Label1()->text(),
              "For a right angle triangle where the adjacent is 35cm and the opposite is 25cm. "
              "Calculate the length of the hypotenuse.");

    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.textAt("43.01\u00B2 \u2248 35\u00B2 + 25\u00B2", 10, 25));
    EXPECT_TRUE(working.textAt("1850 = 1225 + 625", 10, 50));
    EXPECT_TRUE(working.textAt("c =", 10, 75));
    EXPECT_TRUE(working.textOnRow("1850", 75, 30));
    EXPECT_TRUE(working.textOnRow("= 43.01cm", 75, 30));
    EXPECT_TRUE(RecordedSkips().empty());
}

// The hypotenuse as shown squares back to the sum of the squares only where it is their root
// itself: elsewhere its row says "≈" (once "41.57² = 30.24² + 28.53²", where 41.57² is 1728.06).
// The squares add up as shown: to two decimals where those do, else with every figure (once
// "468.03 = 308.00 + 160.02"), and where the root of the sum so written gives the hypotenuse shown
// (once "√884.17", which is 29.73, for 29.74cm). The hypotenuse is written as its choice writes it,
// a whole one too ("50.00" beside the choice "50.00cm", once "50").
TEST_F(QuizTest, PythagorasRowsHoldAsShown) {
    struct Case {
        float opposite;
        float adjacent;
        QString squaredBack;
        QString squares;
        QString root;
    };
    const QString squared = QStringLiteral("\u00B2");
    const Case cases[] = {
        {28.53f, 30.24f, "41.57" + squared + " \u2248 30.24" + squared + " + 28.53" + squared,
         "1728.42 = 914.46 + 813.96", "1728.42"},
        {30, 40, "50.00" + squared + " = 40" + squared + " + 30" + squared, "2500 = 1600 + 900",
         "2500"},
        {12.65f, 17.55f, "21.63" + squared + " \u2248 17.55" + squared + " + 12.65" + squared,
         "468.025 = 308.0025 + 160.0225", "468.025"},
        {12.5f, 26.98f, "29.74" + squared + " \u2248 26.98" + squared + " + 12.50" + squared,
         "884.1704 = 727.9204 + 156.25", "884.1704"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.squaredBack.toStdString());
        QueueValues({{25, entry.opposite}, {35, entry.adjacent}});
        setQuestion(AssessmentMaths::PythagorasNumber);
        const DrawingRecord working(*quiz.Calcbox());
        EXPECT_TRUE(working.textAt(entry.squaredBack, 10, 25))
            << working.texts().join(" | ").toStdString();
        EXPECT_TRUE(working.textAt(entry.squares, 10, 50));
        EXPECT_TRUE(working.textOnRow(entry.root, 75, 30));
    }
}

// The working ends with the hypotenuse as its choice reads, in its unit, and not with the root of
// the squares: "c = √3027.72 = 55.02cm" (it ended "55.02 = √3027.72" beside the choice 55.02cm).
TEST_F(QuizTest, PythagorasWorkingEndsWithItsChoice) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandomStream(seed);
        setQuestion(AssessmentMaths::PythagorasNumber);
        const QStringList working = DrawingRecord(*quiz.Calcbox()).texts();
        ASSERT_GE(working.size(), 2);
        // The footnote follows the working.
        EXPECT_EQ(working[working.size() - 2], "= " + correctChoice())
            << working.join(" | ").toStdString();
    }
}

// Questions 3 and 4 draw their triangle from the opposite and adjacent sides: a tall one
// (opposite 32.90 of hypotenuse 35.89) is drawn smaller so that its apex stays in the picture.
TEST_F(QuizTest, ATallTriangleKeepsItsApexInsideThePicture) {
    setQuestion(AssessmentMaths::SineAngleNumber);
    PictureBox& picture = *quiz.Picture1();
    picture.cls();
    const float adjacent = std::sqrt(35.89f * 35.89f - 32.90f * 32.90f);
    DrawAngleTriangle(32.90f, adjacent, 14);
    const QRectF inside(picture.rect());
    const std::vector<DrawRecord> lines = DrawingRecord(picture).of(DrawKind::Line);
    ASSERT_GE(lines.size(), 3u);
    for (const DrawRecord& line : lines) {
        EXPECT_TRUE(inside.contains(line.from) && inside.contains(line.to))
            << line.to.x() << ", " << line.to.y();
    }
}

// Every text of the right-triangle figure lies wholly inside the picture, no side label or angle
// sign is drawn over another text, and "hypotenuse" meets none of the three sides (its last "e"
// once touched the upright of a tall triangle, and its own side struck through it).
void ExpectLabelsWholeAndApart(PictureBox& picture) {
    CurrentPicture = &picture;
    const QRectF inside(picture.rect());
    const DrawingRecord figure(picture);
    const QRectF hypotenuseLabel = TextPlace(figure.text("hypotenuse"));
    const std::vector<DrawRecord> sides = figure.of(DrawKind::Line);
    ASSERT_GE(sides.size(), 3u);
    for (std::size_t side = 0; side < 3; ++side) {
        EXPECT_FALSE(LineCrosses(QLineF(sides[side].from, sides[side].to), hypotenuseLabel))
            << "side " << side << " meets \"hypotenuse\" at " << hypotenuseLabel.left() << ", "
            << hypotenuseLabel.top() << " to " << hypotenuseLabel.right() << ", "
            << hypotenuseLabel.bottom();
    }
    const std::vector<DrawRecord> texts = figure.textItems();
    ASSERT_GE(texts.size(), 5u);
    for (const DrawRecord& text : texts) {
        const QRectF place = TextPlace(text);
        EXPECT_TRUE(inside.contains(place))
            << text.text.toStdString() << " reaches " << place.right() << ", " << place.bottom();
        if (!QStringList{"opposite", "adjacent", "hypotenuse", AngleSign}.contains(text.text)) {
            continue;
        }
        for (const DrawRecord& other : texts) {
            EXPECT_TRUE(&other == &text || !place.intersects(TextPlace(other)))
                << text.text.toStdString() << " over " << other.text.toStdString();
        }
    }
}

// The three questions over many draws, the flattest and tallest triangles their values give, and
// two tall ones whose label once touched the upright.
TEST_F(QuizTest, RightTriangleLabelsStayWholeAndApart) {
    const std::vector<std::pair<int, std::vector<std::pair<float, float>>>> extremes = {
        {AssessmentMaths::PythagorasNumber, {{25, 12.5f}, {35, 52.49f}}},
        {AssessmentMaths::PythagorasNumber, {{25, 37.49f}, {35, 17.5f}}},
        {AssessmentMaths::PythagorasNumber, {{25, 32.99f}, {35, 20.95f}}},
        {AssessmentMaths::SineAngleNumber, {{25, 12.5f}, {50, 74.99f}}},
        {AssessmentMaths::SineAngleNumber, {{25, 37.48f}, {50, 37.49f}}},
        {AssessmentMaths::CosAdjacentNumber, {{100, 149.99f}, {45, 22.5f}}},
        {AssessmentMaths::CosAdjacentNumber, {{100, 149.99f}, {45, 67.49f}}},
        {AssessmentMaths::CosAdjacentNumber, {{100, 93.88f}, {45, 61.91f}}},
    };
    for (const auto& [question, values] : extremes) {
        SCOPED_TRACE(question);
        for (const auto& [defaultValue, target] : values) {
            QueueRandomFractions({FractionForValue(defaultValue, target)});
        }
        setQuestion(question);
        ExpectLabelsWholeAndApart(*quiz.Picture1());
    }
    for (const int question : {AssessmentMaths::PythagorasNumber, AssessmentMaths::SineAngleNumber,
                               AssessmentMaths::CosAdjacentNumber}) {
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            SCOPED_TRACE(testing::Message() << "question " << question << ", seed " << seed);
            SeedRandomStream(seed);
            setQuestion(question);
            ExpectLabelsWholeAndApart(*quiz.Picture1());
        }
    }
}

// A pair whose opposite side is not shorter than the hypotenuse is drawn again; only the pair
// that passes is shown.
TEST_F(QuizTest, SineAngleShowsOnlyAPairWithTheOppositeShorter) {
    QueueRandomFractions({FractionForValue(25, 37), FractionForValue(50, 26),
                          FractionForValue(25, 20), FractionForValue(50, 40)});
    setQuestion(AssessmentMaths::SineAngleNumber);

    const PictureBox& figure = *quiz.Picture1();
    EXPECT_THAT(TextsStartingWith(figure, "opposite = "), testing::ElementsAre("opposite = 20cm"));
    EXPECT_THAT(TextsStartingWith(figure, "hypotenuse = "),
                testing::ElementsAre("hypotenuse = 40cm"));
    EXPECT_EQ(quiz.Label1()->text(),
              "Given the values of hypotenuse = 40cm and  opposite = 20cm for two sides of a right "
              "angle triangle. Calculate the angle \u00F8.");

    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.fraction("20", "40", 25, 8));
    EXPECT_TRUE(working.textOnRow("= 0.50", 25, 30));
    EXPECT_TRUE(working.textAt("From trigonometric tables or using calculator.", 10, 50));
    EXPECT_TRUE(working.textOnRow("= " + correctChoice(), 75, 30));
    EXPECT_TRUE(working.has("-1"));
    EXPECT_EQ(correctChoice(), "30.00\u00B0");
    EXPECT_TRUE(RecordedSkips().empty());
}

TEST_F(QuizTest, SineAngleTakesItsDefaultsWhenNoDrawPasses) {
    for (int draw = 0; draw < 1000; ++draw) {
        QueueRandomFractions({0.99f, 0});
    }
    setQuestion(AssessmentMaths::SineAngleNumber);

    EXPECT_THAT(TextsStartingWith(*quiz.Picture1(), "opposite = "),
                testing::ElementsAre("opposite = 25cm"));
    EXPECT_THAT(TextsStartingWith(*quiz.Picture1(), "hypotenuse = "),
                testing::ElementsAre("hypotenuse = 50cm"));
    EXPECT_EQ(correctChoice(), "30.00\u00B0");
}

// The working quotes the angle worked back from the triangle, without a degree sign, and the
// hypotenuse in its unit.
TEST_F(QuizTest, CosAdjacentWorksFromTheReDerivedAngle) {
    QueueRandomFractions({FractionForValue(100, 100), FractionForValue(45, 45)});
    setQuestion(AssessmentMaths::CosAdjacentNumber);

    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("hypotenuse = 100cm", 30, 30));
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("Angle =  45\u00B0", 30, 50));
    EXPECT_EQ(correctChoice(), "70.71cm");
    EXPECT_EQ(DrawingRecord(*quiz.Calcbox()).texts(),
              (QStringList{"Cos (45) \u00D7 100cm = 70.71cm",
                           "Most values are rounded to two decimal places."}));
    EXPECT_TRUE(RecordedSkips().empty());
}

// The working reaches the true answer from what it shows, and the choice marked correct is that
// answer: the angle from the ratio as written (once "Sin⁻¹(0.60) = 37.00°", where 0.60 gives
// 36.87°), the side from the hypotenuse in its unit, changed to metres in writing.
TEST_F(QuizTest, RightTriangleWorkingReachesTheTrueAnswer) {
    expectWorking({
        {AssessmentMaths::SineAngleNumber,
         {{25, 17.14f}, {50, 28.48f}},
         {{25, "= 0.6018"}, {75, "(0.6018)"}, {75, "= 37.00\u00B0"}},
         "37.00\u00B0"},
        {AssessmentMaths::CosAdjacentNumber,
         {{100, 109.78f}, {45, 22.72f}},
         {{25, "Cos (22.72) \u00D7 109.78cm = 101.26cm = 1.01m"}},
         "1.01m"},
    });
}

class AngleTriangle : public testing::Test {
protected:
    AngleTriangle() {
        ResetSharedState();
        picture.resize(385, 273);
        CurrentPicture = &picture;
        DrawStretchY = 1.28f;
    }

    PictureBox picture;
};

TEST_F(AngleTriangle, MarksItsAngleWithAnArcFromOneDegree) {
    DrawAngleTriangle(3, 4, 14);

    const std::vector<DrawRecord> arcs = DrawingRecord(picture).of(DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    const double angle = std::atan(0.75);
    EXPECT_EQ(arcs[0].from, QPointF(150, 192));
    EXPECT_NEAR(arcs[0].radius, 4 * 250.0 / 7 / 3, 1e-3);
    EXPECT_NEAR(arcs[0].startAngle, 0.017453292, 1e-6);
    EXPECT_NEAR(arcs[0].endAngle, angle + 2 * 0.017453292, 1e-5);
    EXPECT_TRUE(DrawingRecord(picture).has("\u00F8"));
    EXPECT_TRUE(RecordedSkips().empty());
}

TEST_F(AngleTriangle, DrawsNoArcForAFlatTriangle) {
    DrawAngleTriangle(0, 4, 14);

    EXPECT_TRUE(DrawingRecord(picture).of(DrawKind::Arc).empty());
    EXPECT_TRUE(DrawingRecord(picture).has("adjacent"));
}

} // namespace
} // namespace quorinth
