#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"

#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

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
    EXPECT_EQ(correctChoice(), "5000cm\u00B2");
    EXPECT_TRUE(
        DrawingRecord(*quiz.Calcbox()).textAt("Area = 100 \u00D7 50 = 5000cm\u00B2", 10, 25));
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
    EXPECT_EQ(correctChoice(), AnswerText(AnswerKind::Area, float(100 * height / 2)));
    EXPECT_TRUE(
        DrawingRecord(*quiz.Calcbox()).textAt("height = Sin(60) \u00D7 30 = 25.98cm", 10, 25));
    EXPECT_TRUE(RecordedSkips().empty());
}

// The end area is written in cm² by its own text, the other lines by the area formatter.
TEST_F(QuizTest, CylinderSurfaceWorksItsThreeAreas) {
    QueueValues({{25, 25}, {20, 20}});
    setQuestion(AssessmentMaths::CylinderSurfaceNumber);

    EXPECT_EQ(correctChoice(), "5654.87cm\u00B2");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Surface Area.'");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.textAt("End = 3.14 \u00D7 20\u00B2 = 1256.64cm\u00B2", 10, 25));
    EXPECT_TRUE(
        working.textAt("Curved = 2 \u00D7 3.14 \u00D7 20 \u00D7 25 = 3141.59cm\u00B2", 10, 50));
    EXPECT_TRUE(
        working.textAt("Total surface = 3141.59 + 1256.64 \u00D7 2 = 5654.87cm\u00B2", 10, 75));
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
            .textAt("Surface Area =  4 \u00D7 3.142 \u00D7 25\u00B2 = 7853.98cm\u00B2", 10, 25));
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Surface Area'");
    EXPECT_TRUE(RecordedSkips().empty());
}

} // namespace
} // namespace quorinth
