#include "toolkit/ClearPlace.h"

#include "platform/PictureBox.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QLineF>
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

// A text's places on a picture at stretch 2: a place a line passes through, or ends in, is passed
// over like one a text takes; a line beside it leaves it clear. The line is in logical units, so
// it strikes the place only where it does once stretched.
TEST(ClearPlaceTest, ATextTakesThePlaceNoLineStrikes) {
    ResetSharedState();
    PictureBox picture;
    picture.resize(701, 405);
    CurrentPicture = &picture;
    DrawStretchY = 2.0f;
    SetTextFont(8, false);
    const double height = picture.textHeight() / DrawStretchY;
    const std::vector<QPointF> places = {{100, 50}, {100, 50 + height}, {200, 50}};
    const QPointF within(105, 50 + height / 2);
    const struct {
        const char* name;
        std::vector<QLineF> lines;
        QPointF chosen;
    } cases[] = {
        {"no lines", {}, places[0]},
        {"a line beside it", {{QPointF(90, 40), QPointF(90, 200)}}, places[0]},
        {"a line across the first",
         {{QPointF(50, within.y()), QPointF(150, within.y())}},
         places[1]},
        {"a line ending in the first", {{QPointF(20, 20), within}}, places[1]},
        {"a line down through both", {{QPointF(105, 0), QPointF(105, 200)}}, places[2]},
        {"a line through every place",
         {{QPointF(0, within.y()), QPointF(700, within.y())}, {QPointF(105, 0), QPointF(105, 200)}},
         places[0]},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstPlaceClearOfTexts(places, "label", 8, false, c.lines), c.chosen) << c.name;
    }
    ResetSharedState();
}

} // namespace
} // namespace quorinth
