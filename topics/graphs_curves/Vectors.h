#pragma once

// The Vectors topic window: bearings found from three plotted points, worked in column matrices,
// and the parallelogram of two vectors with their resultant.

#include "frame/TopicWindow.h"

#include <cstdint>

namespace quorinth {

class Vectors : public TopicWindow {
    Q_OBJECT

public:
    Vectors();

    // The pages, in contents order.
    enum Page { BearingsPage = 0, ParallelogramPage = 1 };

    // A drop on the picture redraws the page; no control of this window can be dragged.
    void Picture1_DragDrop(QWidget* source, float x, float y) override;

    // One two-row column matrix on CurrentPicture: the signed texts of top over bottom between
    // curved brackets, from x at the row y. The entries are measured in Comic Sans MS at size +
    // EnlargeLevel points, bold when gap is not 0; the narrower is centred under the wider. gap
    // is in-out: on return the x where the wider entry ends. The current position is left at the
    // opening bracket's centre, (x + 55, the middle of the two rows). A 16-bit overflow ends it
    // with NumberOverflow.
    static void DrawColumnMatrix(std::int16_t x, std::int16_t y, std::int16_t size,
                                 std::int32_t colour, float top, float bottom, std::int16_t& gap);

private:
    void setDefaults() override;

    void DrawBearings();
    void DrawVectorParallelogram();

    // The values the value buttons edit; every Proc_1 puts them back to the defaults.
    std::int16_t PointAX = 0; // page 0: the three points in miles from the chart's centre, y down
    std::int16_t PointAY = 0;
    std::int16_t PointBX = 0;
    std::int16_t PointBY = 0;
    std::int16_t PointCX = 0;
    std::int16_t PointCY = 0;
    float LineOA = 0; // page 1: the two vectors, lengths in centimetres, angles in degrees
    float AngleOA = 0;
    float LineOB = 0;
    float AngleOB = 0;
};

} // namespace quorinth
