// Angles that come to nothing on the pages of the angle and circle windows: the arc of such an
// angle is no arc, never a whole circle.

#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/InputForm.h"
#include "topics/angles_triangles/AnglesParallel.h"
#include "topics/angles_triangles/CircleAngles.h"
#include "topics/angles_triangles/TriangleRatios.h"

#include <QSlider>
#include <optional>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

class ZeroAngleArcsTest : public WindowTest {
protected:
    ~ZeroAngleArcsTest() override {
        TheInputForm().unload();
        for (TopicWindow* window : windows()) {
            window->unload();
        }
    }

    std::vector<TopicWindow*> windows() { return {&parallels, &ratios, &circles}; }

    AnglesParallel parallels;
    TriangleRatios ratios;
    CircleAngles circles;
};

TEST_F(ZeroAngleArcsTest, AnAngleOfNoSizeDrawsNoWholeCircleForItsArc) {
    struct Case {
        const char* name;
        TopicWindow& window;
        int page;
        std::vector<std::pair<int, QString>> typed; // value index and text
        std::int32_t colour;                        // of the arc of the angle that comes to nothing
        std::optional<int> slider = std::nullopt;
    };
    const Case cases[] = {
        // The slider at 0 on the angle names page (the other pages' sliders stop short of it).
        {"angle names at 0", parallels, AnglesParallel::AngleNamesPage, {}, 9, 0},
        // The angle at X: from 1 degree to 1 degree above XC, from 360 to 0 degrees below it.
        {"tangent angle 1", ratios, TriangleRatios::TangentPropertiesPage, {{1, "1"}}, 4},
        {"tangent angle 0", ratios, TriangleRatios::TangentPropertiesPage, {{1, "0"}}, 4},
        // Mark a runs from 1 degree to a; mark 'a from a to 90 degrees is an angle from 0 at a 0.
        {"circle theorem a 1", circles, CircleAngles::CircleTheoremPage, {{0, "1"}}, 12},
        {"circle theorem a 0", circles, CircleAngles::CircleTheoremPage, {{0, "0"}}, 3},
        {"circle theorem mark a at 0", circles, CircleAngles::CircleTheoremPage, {{0, "0"}}, 12},
        // Equal start and end angles: no circumference or subtended angle.
        {"circumference 50 to 50", circles, CircleAngles::CircumferenceAnglePage, {{1, "50"}}, 4},
        {"subtended 50 to 50", circles, CircleAngles::SubtendedAnglePage, {{1, "50"}}, 12},
        // A start of 0 is an angle from 0, not a whole turn.
        {"subtended 0 to 90", circles, CircleAngles::SubtendedAnglePage, {{0, "0"}, {1, "90"}}, 12},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        OpenTopicPage(entry.window, entry.page);
        if (entry.slider) {
            parallels.Slider1()->setValue(*entry.slider);
        }
        for (const auto& [index, typed] : entry.typed) {
            EnterTopicValue(entry.window, index, typed);
        }
        EXPECT_TRUE(DrawingRecord(*entry.window.Picture1()).wholeCircles(entry.colour).empty());
    }
}

} // namespace
} // namespace quorinth
