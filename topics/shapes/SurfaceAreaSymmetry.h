#pragma once

// The Surface Area and Symmetry topic window: the surface areas of a cone and a sphere from the
// measures the user gives, and four fixed pictures of lines and planes of symmetry. The symmetry
// pages hide the lower panel, so their picture takes its room.

#include "frame/TopicWindow.h"

#include <cstdint>

namespace quorinth {

class SurfaceAreaSymmetry : public TopicWindow {
    Q_OBJECT

public:
    SurfaceAreaSymmetry();

    // The pages, in contents order.
    enum Page {
        ConePage = 0,
        SpherePage = 1,
        LinesOfSymmetryPage = 2,
        PlanesOfSymmetryPage = 3,
        PyramidPage = 4,
        CubePage = 5,
    };

private:
    void setDefaults() override;

    // A measure in centimetres, stored as the magnitude of the typed number; on the cone page the
    // slant height is never below the radius.
    PageValue slantHeightValue();
    PageValue diameterValue(bool heldByTheSlantHeight);

    void DrawConeSurfaceArea();
    void DrawSphereSurfaceArea();
    void DrawLinesOfSymmetry();
    void DrawPlanesOfSymmetry();
    void DrawPyramidSymmetry();
    void DrawCubeSymmetry();

    // One rim of a tube: two concentric ellipses (aspect 0.3) of radii 80 and 60 about (x, y).
    static void DrawTubeEnd(std::int16_t x, std::int16_t y, std::int32_t colour);
    // The wire frame of a square pyramid from its apex (x, y), in grey; hands back the x of its
    // front left, front right, back left and back right corners and the y of its front and back
    // corners. Ends at a failing line, what was drawn before staying.
    static void DrawPyramidFrame(std::int16_t x, std::int16_t& frontLeftX,
                                 std::int16_t& frontRightX, std::int16_t& backLeftX,
                                 std::int16_t& backRightX, std::int16_t y, std::int16_t& frontY,
                                 std::int16_t& backY);
    // The wire frame of a cube from its back top left corner (x, y), in black. Ends at a failing
    // line, what was drawn before staying.
    static void DrawCubeFrame(std::int16_t x, std::int16_t y);

    // The measures in centimetres; every Proc_1 puts them back to the defaults.
    float Diameter = 0;    // the cone's base and the sphere
    float SlantHeight = 0; // the cone
};

} // namespace quorinth
