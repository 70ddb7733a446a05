#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"

#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

TEST_F(QuizTest, CylinderVolumeWorksFromItsEndArea) {
    QueueValues({{25, 25}, {20, 20}});
    setQuestion(AssessmentMaths::CylinderVolumeNumber);

    EXPECT_EQ(correctChoice(), "31415.93cm\u00B3");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Volume'");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.textAt("End Area = \u03C0 \u00D7 20\u00B2 = 1256.637cm\u00B2", 10, 25));
    EXPECT_TRUE(working.textAt("Volume = 1256.637 \u00D7 25 = 31415.93cm\u00B3", 10, 50));
    EXPECT_EQ(quiz.Label1()->text(),
              "A cylinder has a radius of 20cm and a length of 25cm. Calculate its volume.");
    EXPECT_TRUE(RecordedSkips().empty());
}

// The base in oblique view: the back edge 0.33 b right of and 0.2 b above the front edge, both b
// long, the front left corner 0.66 b left of the apex.
TEST_F(QuizTest, PyramidBaseIsAnObliqueParallelogram) {
    QueueValues({{25, 25}, {20, 20}});
    setQuestion(AssessmentMaths::PyramidVolumeNumber);

    const DrawingRecord figure(*quiz.Picture1());
    const std::vector<DrawRecord> lines = figure.of(DrawKind::Line);
    ASSERT_GE(lines.size(), 8u);
    const double b = 20 * 200.0 / 45;
    const DrawRecord& frontEdge = lines[1];
    const DrawRecord& leftEdge = lines[3];
    const DrawRecord& backEdge = lines[4];
    const DrawRecord& rightEdge = lines[5];
    EXPECT_NEAR(frontEdge.from.x(), 220 - 0.66 * b, 0.5);
    EXPECT_NEAR(frontEdge.to.x() - frontEdge.from.x(), b, 1e-3);
    // The corners it goes on from are taken in whole units.
    const auto near = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) <= 0.5 && std::abs(a.y() - b.y()) <= 0.5 * 1.28;
    };
    EXPECT_TRUE(near(leftEdge.from, frontEdge.from));
    EXPECT_NEAR(leftEdge.to.x() - leftEdge.from.x(), 0.33 * b, 1e-3);
    EXPECT_NEAR((leftEdge.from.y() - leftEdge.to.y()) / 1.28, 0.2 * b, 1e-3);
    EXPECT_EQ(backEdge.from, leftEdge.to);
    EXPECT_NEAR(backEdge.to.x() - backEdge.from.x(), b, 1e-3);
    EXPECT_EQ(rightEdge.from, backEdge.to);
    EXPECT_TRUE(near(rightEdge.to, frontEdge.to));

    EXPECT_TRUE(figure.textAt("base = 20cm", 20, 20));
    EXPECT_TRUE(figure.textAt("vertical height = 25cm", 20, 40));
    EXPECT_EQ(correctChoice(), "3333.33cm\u00B3");
    EXPECT_TRUE(
        DrawingRecord(*quiz.Calcbox()).textOnRow("\u00D7 400 \u00D7 25 = 3333.33cm\u00B3", 25, 40));
    EXPECT_EQ(quiz.Label1()->text(), "A pyramid has a base which measures 20cm \u00D7 20cm and a "
                                     "vertical height of 25cm. Calculate the volume ocupied by "
                                     "the object.");
    EXPECT_TRUE(RecordedSkips().empty());
}

// The working reaches the true answer from what it shows, and the choice marked correct is that
// answer: the end area by the π it writes, and the end and base areas with the figures the volume
// needs (once "972.03 × 20.16 = 19596.21cm³" and "1/3 × 309.41 × 20.16 = 2079.22cm³", where
// 972.03 and 309.41 give 19596.12 and 2079.24).
TEST_F(QuizTest, VolumeWorkingReachesTheTrueAnswer) {
    const QString times = QStringLiteral(" \u00D7 ");
    const QString cubed = QStringLiteral("cm\u00B3");
    expectWorking({
        {AssessmentMaths::CylinderVolumeNumber,
         {{25, 20.16f}, {20, 17.59f}},
         {{25, "End Area = \u03C0" + times + "17.59\u00B2 = 972.034cm\u00B2"},
          {50, "Volume = 972.034" + times + "20.16 = 19596.21" + cubed}},
         "19596.21" + cubed},
        {AssessmentMaths::PyramidVolumeNumber,
         {{25, 20.16f}, {20, 17.59f}},
         {{25, "\u00D7 309.408" + times + "20.16 = 2079.22" + cubed}},
         "2079.22" + cubed},
    });
}

} // namespace
} // namespace quorinth
