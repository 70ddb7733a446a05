#pragma once

// The Surface Area and Symmetry topic window: the surface areas of a cone and a sphere from the
// measures the user gives, and four fixed pictures of lines and planes of symmetry. The symmetry
// pages hide the lower panel, so their picture takes its room.

#include "frame/TopicWindow.h"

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

    // The measures in centimetres; every Proc_1 puts them back to the defaults.
    float Diameter = 0;    // the cone's base and the sphere
    float SlantHeight = 0; // the cone
};

} // namespace quorinth
