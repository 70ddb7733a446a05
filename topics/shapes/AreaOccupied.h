#pragma once

// The Area topic window: the area of a parallelogram, a trapezium, a triangle, an annulus, the
// surface of a cylinder and the net of a square pyramid, one per page. Each figure is drawn to a
// scale that follows the measures the user gives, so it keeps its size on the picture whatever
// their units; the working is drawn a second time on Calcbox.

#include "frame/TopicWindow.h"

#include <cstdint>

namespace quorinth {

class AreaOccupied : public TopicWindow {
    Q_OBJECT

public:
    AreaOccupied();

    // The pages, in contents order.
    enum Page {
        ParallelogramPage = 0,
        TrapeziumPage = 1,
        TrianglePage = 2,
        AnnulusPage = 3,
        CylinderPage = 4,
        PyramidNetPage = 5,
    };

private:
    void setDefaults() override;

    // A length in centimetres, stored as typed.
    static PageValue lengthValue(const QString& name, float& measure);
    // The angle in whole degrees, rounded half to even, then held to the page's limits in order:
    // at most `highest`, then, when given, at least `lowest`; or the other way round when
    // `lowestFirst`.
    PageValue angleValue(const QString& name, double highest, double lowest, bool lowestFirst);
    // A radius of the annulus held against the other radius's current value: the outer one never
    // below the inner one, the inner one never above the outer one.
    static PageValue radiusValue(const QString& name, float& radius, const float& other,
                                 std::int16_t mode);

    void DrawParallelogramArea();
    void DrawTrapeziumArea();
    void DrawTriangleArea();
    void DrawAnnulusArea();
    void DrawCylinderSurfaceArea();
    void DrawPyramidNet();

    // The measures in centimetres and the angle in whole degrees; every Proc_1 puts them back to
    // the defaults.
    float BaseLength = 0; // pages 0 to 2, and the base side of page 5
    // The height of page 1 and, on page 5, the slant height: the height of each side triangle of
    // the net, not the pyramid's own. Page 2 stores its worked-out height here.
    float VerticalHeight = 0;
    float TopLength = 0;         // page 1
    std::int16_t ShapeAngle = 0; // pages 0 to 2
    float SideLength = 0;        // the slant height of page 0, side 1 of page 2
    float OuterRadius = 0;       // page 3, never below InnerRadius
    float InnerRadius = 0;
    float CylinderRadius = 0; // page 4
    float CylinderLength = 0;
};

} // namespace quorinth
