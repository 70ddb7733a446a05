#pragma once

// The Volume topic window: the volume of a cylinder, a triangular prism, a square pyramid, a cone
// and a sphere, one per page. Each solid but the sphere is drawn to a scale that follows the two
// measures the user gives; the sphere keeps one size and only its texts follow the diameter.

#include "frame/TopicWindow.h"

namespace quorinth {

class Volume : public TopicWindow {
    Q_OBJECT

public:
    Volume();

    // The pages, in contents order.
    enum Page {
        CylinderPage = 0,
        PrismPage = 1,
        PyramidPage = 2,
        ConePage = 3,
        SpherePage = 4,
    };

private:
    void setDefaults() override;

    // A measure in centimetres: the magnitude of the typed number, held to at most 99 with the
    // range message.
    static PageValue lengthValue(const QString& name, float& measure);

    void DrawCylinderVolume();
    void DrawTriangularPrismVolume();
    void DrawPyramidVolume();
    void DrawConeVolume();
    void DrawSphereVolume();

    // The measures in centimetres, 0 to 99; every Proc_1 puts them back to the defaults.
    float Radius = 0;   // cylinder and cone
    float Length = 0;   // cylinder and prism
    float Base = 0;     // prism (base and height of its end) and pyramid
    float Height = 0;   // pyramid and cone
    float Diameter = 0; // sphere
};

} // namespace quorinth
