#pragma once

// The Slope and Translation topic window: the positive and negative gradient of a right triangle
// with its angle of elevation or depression, a point's x-y coordinates, the slope of a line through
// two points, and a box translated and reflected on a coordinate grid.

#include "frame/TopicWindow.h"

#include <QPointF>

namespace quorinth {

class SlopeTranslation : public TopicWindow {
    Q_OBJECT

public:
    SlopeTranslation();

    // The pages, in contents order.
    enum Page {
        ElevationPage = 0,
        DepressionPage = 1,
        CoordinatesPage = 2,
        LineSlopePage = 3,
        TranslationPage = 4,
        ReflectionPage = 5,
    };

    // The coordinate grid of pages 2 to 5 on CurrentPicture, its left edge at x0: 24 squares of 12
    // picture units each way, the axes crossing at the picture point (x0 + 145, 167).
    static void DrawCoordinateGrid(const std::int16_t& x0);

private:
    void setDefaults() override;

    // The triangle of pages 0 and 1, sloping up from A or hanging down from it.
    void DrawSlopeTriangle(bool depression);
    void DrawElevation();
    void DrawDepression();
    void DrawLineSlope();
    void DrawCoordinates();
    void DrawTranslation();
    void DrawReflection();
    // The box of pages 4 and 5 at the start position with its cross and label, and its size texts
    // in the given colour.
    void DrawStartBox(QPointF origin, std::int32_t sizeColour);

    // The values the value buttons edit; every Proc_1 puts them back to the defaults.
    float DistanceAB = 0; // pages 0 and 1, in centimetres
    float DistanceBC = 0;
    float CoordX1 = 0; // the point (page 2), the line's first point (page 3)
    float CoordY1 = 0;
    float CoordX2 = 0; // the line's second point (page 3), the translation (page 4)
    float CoordY2 = 0;
    std::int16_t StartX = 0; // the box of pages 4 and 5: its top-left corner and size in squares
    std::int16_t StartY = 0;
    std::int16_t BoxWidth = 0;
    std::int16_t BoxHeight = 0;
};

} // namespace quorinth
