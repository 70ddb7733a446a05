#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/Formatters.h"

#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

// The parallelogram's top side is horizontal and as long as its base; the figure names base and
// height, the angle stands in the question alone.
TEST_F(QuizTest, ParallelogramTopMatchesItsBase) {
    QueueValues({{45, 60}, {100, 100}, {50, 50}});
    setQuestion(AssessmentMaths::ParallelogramAreaNumber);

    const DrawingRecord figure(*quiz.Picture1());
    const std::vector<DrawRecord> lines = figure.of(DrawKind::Line);
    ASSERT_GE(lines.size(), 4u);
    const DrawRecord& base = lines[0];
    const DrawRecord& top = lines[2];
    EXPECT_EQ(top.from.y(), top.to.y());
    EXPECT_NEAR(top.to.x() - top.from.x(), base.to.x() - base.from.x(), 1e-3);
    EXPECT_TRUE(figure.textAt("base = 100cm", 20, 20));
    EXPECT_TRUE(figure.textAt("height = 50cm", 20, 35));
    for (const QString& text : figure.texts()) {
        EXPECT_FALSE(text.contains("60")) << text.toStdString();
        EXPECT_FALSE(text.contains("\u00B0")) << text.toStdString();
    }
    EXPECT_TRUE(quiz.Label1()->text().contains("slant angle of  60\u00B0"));
    EXPECT_EQ(correctChoice(), "5000.00cm\u00B2");
    EXPECT_TRUE(
        DrawingRecord(*quiz.Calcbox()).textAt("Area = 100 \u00D7 50 = 5000.00cm\u00B2", 10, 25));
    EXPECT_TRUE(RecordedSkips().empty());
}

// Whatever the side and the angle, the base and the side's two components make 180 units.
TEST_F(QuizTest, TriangleAreaIsScaledToItsComponents) {
    for (const auto& [angle, side] : {std::pair{30.0f, 70.0f}, std::pair{60.0f, 30.0f}}) {
        QueueValues({{45, angle}, {100, 100}, {50, side}});
        setQuestion(AssessmentMaths::TriangleAreaNumber);

        const DrawingRecord figure(*quiz.Picture1());
        const std::vector<DrawRecord> lines = figure.of(DrawKind::Line);
        ASSERT_GE(lines.size(), 3u);
        const DrawRecord& sideLine = lines[0];
        const DrawRecord& baseLine = lines[1];
        const double across = sideLine.to.x() - sideLine.from.x();
        const double up = sideLine.from.y() - sideLine.to.y();
        EXPECT_NEAR(baseLine.to.x() - baseLine.from.x() + across + up, 180, 1.5) << angle;
        EXPECT_NEAR(std::atan2(up, across) * 180 / std::numbers::pi, angle, 0.5);
        EXPECT_EQ(lines[2].to, baseLine.to);
    }
    const double height = std::sin(60 * std::numbers::pi / 180) * 30;
    EXPECT_EQ(correctChoice(), CorrectAnswerText(AnswerKind::Area, 100 * height / 2));
    EXPECT_TRUE(
        DrawingRecord(*quiz.Calcbox()).textAt("height = Sin(60) \u00D7 30 = 25.9808cm", 10, 25));
    EXPECT_TRUE(RecordedSkips().empty());
}

// No line of the figure strikes a given value: a tall parallelogram, whose height arrow and sides
// reach up beside the values, has them right of it; a wide one keeps them at their own places.
TEST_F(QuizTest, ParallelogramLinesStrikeNoGivenValue) {
    struct Case {
        float angle;
        float base;
        float height;
        bool heightMoved;
    };
    const Case cases[] = {
        {60, 64.07f, 72.45f, true}, {60, 55.85f, 57.21f, true}, {67.4f, 50, 74.9f, true},
        {45, 100, 50, false},       {30, 149.9f, 74.9f, false},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.height);
        QueueValues({{45, shape.angle}, {100, shape.base}, {50, shape.height}});
        setQuestion(AssessmentMaths::ParallelogramAreaNumber);

        const PictureBox& picture = *quiz.Picture1();
        const DrawingRecord figure(picture);
        for (const QString& name : {QStringLiteral("base = "), QStringLiteral("height = ")}) {
            const DrawRecord* given = figure.find(
                name + FormatValue(name == u"base = " ? shape.base : shape.height, 0) + "cm");
            ASSERT_NE(given, nullptr) << name.toStdString();
            if (name == u"height = " || !shape.heightMoved) {
                EXPECT_EQ(given->from.x() > 100, shape.heightMoved) << name.toStdString();
            }
            const QRectF place = picture.itemBounds(*given);
            for (const DrawRecord& line : figure.of(DrawKind::Line)) {
                EXPECT_FALSE(LineCrosses(QLineF(line.from, line.to), place))
                    << name.toStdString() << " struck by a line from (" << line.from.x() << ", "
                    << line.from.y() << ")";
            }
        }
        EXPECT_TRUE(RecordedSkips().empty());
    }
}

// The end and curved areas by the true pi, written with the figures the total needs.
TEST_F(QuizTest, CylinderSurfaceWorksItsThreeAreas) {
    QueueValues({{25, 25}, {20, 20}});
    setQuestion(AssessmentMaths::CylinderSurfaceNumber);

    EXPECT_EQ(correctChoice(), "5654.87cm\u00B2");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Surface Area.'");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.textAt("End = \u03C0 \u00D7 20\u00B2 = 1256.64cm\u00B2", 10, 25));
    EXPECT_TRUE(
        working.textAt("Curved = 2 \u00D7 \u03C0 \u00D7 20 \u00D7 25 = 3141.59cm\u00B2", 10, 50));
    // The whole total would reach the edge of what shows with its "²": its result on the row below.
    EXPECT_TRUE(working.textAt("Total surface = 3141.59 + 1256.64 \u00D7 2", 10, 75));
    EXPECT_TRUE(working.textAt("= 5654.87cm\u00B2", 10, 100));
    EXPECT_EQ(
        quiz.Label1()->text(),
        "Find the total surface area of a cylinder with a radius of 20cm and length of 25cm.");
    EXPECT_TRUE(RecordedSkips().empty());
}

// The equator: thirteen 5° dashes on the far half and one arc for the near half, never a whole
// ellipse.
TEST_F(QuizTest, SphereEquatorIsDashedBehindAndSolidInFront) {
    QueueValues({{50, 50}});
    setQuestion(AssessmentMaths::SphereSurfaceNumber);

    const DrawingRecord figure(*quiz.Picture1());
    std::vector<DrawRecord> dashes;
    std::vector<DrawRecord> nearHalves;
    for (const DrawRecord& arc : figure.of(DrawKind::Arc)) {
        if (arc.aspect != 0.25) {
            continue;
        }
        const double span = arc.endAngle > arc.startAngle
                                ? arc.endAngle - arc.startAngle
                                : arc.endAngle + 2 * std::numbers::pi - arc.startAngle;
        (span < std::numbers::pi / 2 ? dashes : nearHalves).push_back(arc);
    }
    ASSERT_EQ(dashes.size(), 13u);
    for (int dash = 0; dash < 13; ++dash) {
        EXPECT_NEAR(dashes[dash].startAngle, 15 * dash * std::numbers::pi / 180, 1e-4);
        EXPECT_NEAR(dashes[dash].endAngle - dashes[dash].startAngle, 5 * std::numbers::pi / 180,
                    1e-4);
    }
    ASSERT_EQ(nearHalves.size(), 1u);
    EXPECT_NEAR(nearHalves[0].startAngle, std::numbers::pi, 1e-5);
    for (const DrawRecord& circle : figure.of(DrawKind::Circle)) {
        EXPECT_EQ(circle.aspect, 1);
    }
    EXPECT_TRUE(figure.textAt("Sphere diameter = 50cm", 20, 40));
    EXPECT_TRUE(figure.textAt("Sphere radius = 25cm", 20, 70));
    EXPECT_EQ(correctChoice(), "7853.98cm\u00B2");
    EXPECT_TRUE(
        DrawingRecord(*quiz.Calcbox())
            .textAt("Surface Area =  4 \u00D7 \u03C0 \u00D7 25\u00B2 = 7853.98cm\u00B2", 10, 25));
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Surface Area'");
    EXPECT_TRUE(RecordedSkips().empty());
}

// The working reaches the true answer from what it shows, and the choice marked correct is that
// answer: a product's half rounded up (once "7510.36cm²"), an area in cm² changed to m² in
// writing, a height and an end area with the figures the area and the total need (once an area
// worked from the unrounded height beside a height shown as 22.63), and π written as it is worked
// (once "3.14 × 17.59² = 972.03cm²").
TEST_F(QuizTest, AreaWorkingReachesTheTrueAnswer) {
    const QString squared = QStringLiteral("\u00B2");
    const QString times = QStringLiteral(" \u00D7 ");
    const QString pi = QStringLiteral("\u03C0");
    expectWorking({
        {AssessmentMaths::ParallelogramAreaNumber,
         {{45, 45}, {100, 105.75f}, {50, 71.02f}},
         {{25, "Area = 105.75" + times + "71.02 = 7510.37cm" + squared}},
         "7510.37cm" + squared},
        {AssessmentMaths::ParallelogramAreaNumber,
         {{45, 45}, {100, 141.06f}, {50, 71.49f}},
         {{25, "Area = 141.06" + times + "71.49 = 10084.38cm" + squared + " = 1.01m" + squared}},
         "1.01m" + squared},
        {AssessmentMaths::TriangleAreaNumber,
         {{45, 49}, {100, 87.95f}, {50, 30}},
         {{25, "height = Sin(49)" + times + "30 = 22.6413cm"}, {60, "= 995.65cm" + squared}},
         "995.65cm" + squared},
        {AssessmentMaths::CylinderSurfaceNumber,
         {{25, 20.16f}, {20, 17.59f}},
         {{25, "End = " + pi + times + "17.59" + squared + " = 972.034cm" + squared},
          {50, "Curved = 2" + times + pi + times + "17.59" + times + "20.16 = 2228.11cm" + squared},
          {75, "Total surface = 2228.11 + 972.034" + times + "2"},
          {100, "= 4172.18cm" + squared}},
         "4172.18cm" + squared},
        {AssessmentMaths::SphereSurfaceNumber,
         {{50, 57.97f}},
         {{25, "Surface Area =  4" + times + pi + times + "28.985" + squared},
          {50, "= 10557.39cm" + squared + " = 1.06m" + squared}},
         "1.06m" + squared},
    });
}

} // namespace
} // namespace quorinth
