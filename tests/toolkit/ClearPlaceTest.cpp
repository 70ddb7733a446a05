#include "toolkit/ClearPlace.h"

#include <QRectF>
#include <gtest/gtest.h>
#include <vector>

namespace quorinth {
namespace {

// A label 20 × 10 that may stand at its own place (10, 10), a line below it or a line above it,
// on a picture 100 × 50.
TEST(ClearPlaceTest, TakesTheFirstPlaceInsideThePictureAndClearOfThoseTaken) {
    const QRectF picture(0, 0, 100, 50);
    const std::vector<QRectF> places = {{10, 10, 20, 10}, {10, 20, 20, 10}, {10, 0, 20, 10}};
    const struct {
        const char* name;
        QRectF picture;
        std::vector<QRectF> taken;
        std::size_t chosen;
    } cases[] = {
        {"own place clear", picture, {{40, 10, 20, 10}}, 0},
        {"own place only touched", picture, {{30, 10, 10, 10}, {10, 20, 20, 10}}, 0},
        {"own place taken", picture, {{25, 15, 10, 2}}, 1},
        {"own and next taken", picture, {{15, 15, 5, 10}}, 2},
        {"next past the picture's foot", QRectF(0, 0, 100, 25), {{15, 12, 5, 2}}, 2},
        {"every place past the picture's edge", QRectF(12, 0, 100, 50), {}, 0},
        {"none clear", picture, {{0, 0, 100, 50}}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstClearPlace(places, c.picture, c.taken), c.chosen) << c.name;
    }
}

TEST(ClearPlaceTest, PlacesLinesAwayAreNearestFirstBelowBeforeAbove) {
    EXPECT_EQ(PlacesLinesAway(QPointF(5, 40), 12.5, 2),
              (std::vector<QPointF>{{5, 40}, {5, 52.5}, {5, 27.5}, {5, 65}, {5, 15}}));
}

} // namespace
} // namespace quorinth
