#pragma once

// The Geometry topic window: nine ruler-and-compasses constructions, each a numbered list of step
// texts beside a figure of points, lines and compass arcs. The action button turns a page into a
// step-by-step presentation: each click adds the next step block, and the button names the step
// the next click shows. Pages 3, 4 and 6 draw an angle the user sets; the other pages take no
// value. The window shows no working.

#include "frame/TopicWindow.h"

#include <cstdint>

namespace quorinth {

class Geometry : public TopicWindow {
    Q_OBJECT

public:
    Geometry();

    // The pages, in contents order.
    enum Page {
        BisectLinePage = 0,
        PerpendicularPage = 1,
        DivideLongDistancePage = 2,
        BisectAnglePage = 3,
        RhombusCentrePage = 4,
        CircleCentrePage = 5,
        RepeatAnglePage = 6,
        Angles30And60Page = 7,
        Angles90And45Page = 8,
    };

private:
    using Drawer = void (Geometry::*)();

    void setDefaults() override;
    // The action button: one step more, the first click starting the step mode at step 1.
    void triggerClicked(int page, int index) override;

    // The angle value of pages 3, 4 and 6, held in angle.
    static PageValue angleValue(std::int16_t& angle);
    // The page's drawer inside the frame every construction shares: Calcbox sized and never drawn
    // on, and StepCount wrapped at the page's number of step blocks.
    static std::function<void()> construction(Geometry& window, std::int16_t blocks, Drawer drawer);
    // Whether step block k is drawn: every block outside the step mode, else the blocks up to
    // StepCount. stepShown also captions the action button with the step the next click shows
    // ("Step k+2.", the last block "Step 1.") when the block is drawn.
    bool stepDrawn(int block) const;
    bool stepShown(int block);

    void DrawBisectLine();
    void DrawPerpendicular();
    void DrawDivideLongDistance();
    void DrawBisectAngle();
    void DrawRhombusCentre();
    void DrawCircleCentre();
    void DrawRepeatAngle();
    void DrawAngles30And60();
    void DrawAngles90And45();

    // The state every Proc_1 puts back: the angle of pages 3, 4 and 6 in whole degrees, held to
    // 10..90 in magnitude; StepMode −1 while the page is shown step by step (0: the whole
    // construction); StepCount, in step mode, the last step block drawn, counted from 0.
    std::int16_t ConstructionAngle = 0;
    std::int16_t StepMode = 0;
    std::int16_t StepCount = 0;
    // The number of step blocks of the page being drawn.
    std::int16_t stepBlocks_ = 0;
};

} // namespace quorinth
