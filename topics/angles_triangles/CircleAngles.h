#pragma once

// The Circle Angles topic window: the parts of a circle on thirteen pages. Radius, area and chord
// from the user's values; tangent, arcs, arc length, segments and sectors as random examples that
// "Next Example" (and every other redraw) draws anew; and the circle theorems: the angle in a
// semicircle, the angles at the circumference and at the centre, and the cyclic quadrilateral.
//
// The ten values are singles that every set-up puts back to their defaults; some drawers also use
// them as scratch (the random direction of pages 0 and 1, the radius a page draws).

#include "frame/TopicWindow.h"
#include "topics/angles_triangles/LabelPlaces.h"

#include <QPointF>
#include <cstdint>

namespace quorinth {

class CircleAngles : public TopicWindow {
    Q_OBJECT

public:
    CircleAngles();

    // The pages, in contents order.
    enum Page {
        RadiusPage = 0,
        CircleAreaPage = 1,
        ChordPage = 2,
        TangentPage = 3,
        ArcPage = 4,
        ArcLengthPage = 5,
        SegmentPage = 6,
        SegmentAreaPage = 7,
        SectorAreaPage = 8,
        CircleTheoremPage = 9,
        CircumferenceAnglePage = 10,
        SubtendedAnglePage = 11,
        CyclicQuadrilateralPage = 12,
    };

    // The random sector of pages 6 to 8: radius r, start s and end e in degrees.
    struct Sector {
        float radius;
        float start;
        float end;
    };
    // Draws radius, start and end until the sweep is at least smallestSweep degrees, at most
    // MaxSectorAttempts times; then the fixed sector r 125, s 60, e 180.
    static Sector RandomSector(float smallestSweep);
    static constexpr int MaxSectorAttempts = 1000;
    static constexpr Sector FixedSector{125, 60, 180};

protected:
    // "Next Example" on the random pages redraws; elsewhere the equation editor opens.
    void triggerClicked(int page, int index) override;

private:
    void setDefaults() override;

    // A value typed on a page: its magnitude, stored as a single; an angle may be held to at most
    // limit degrees with the range message.
    static PageValue lengthValue(const QString& name, float& value);
    static PageValue angleValue(const QString& name, float& value);
    static PageValue limitedAngleValue(const QString& name, float& value, double limit);

    void DrawRadiusAndDiameter();
    void DrawCircleArea();
    void DrawChordLength();
    void DrawTangentLine();
    void DrawMinorMajorArcs();
    void DrawArcLength();
    void DrawMinorMajorSegments();
    void DrawSegmentArea();
    void DrawSectorArea();
    void DrawCircleTheoremPage();
    void DrawCircumferenceAnglePage();
    void DrawSubtendedAnglePage();
    void DrawCyclicQuadrilateralPage();

    // Pages 10 and 11: the start angle is never the larger. The two are exchanged when it is,
    // in the value labels too, so labels and page agree.
    void orderStartAndEnd();
    // The radii of pages 10 and 11 from the centre (500, 135), CircleRadius long: to V at 0
    // degrees, then to S at the start and E at the end angle with their labels, each clear of the
    // texts at the places taken (the axis labels) and of the other. The tips, as the lines leave
    // them.
    struct ArcPoints {
        QPointF vertex;
        QPointF start;
        QPointF end;
    };
    ArcPoints drawArcRadii(std::int32_t vertexColour, std::int32_t endsColour, LabelPlaces& taken);

    float AngleA = 0;       // page 9
    float StartAngle = 0;   // pages 10 and 11
    float EndAngle = 0;     // pages 10 and 11
    float PositionA = 0;    // page 12; the random direction of pages 0 and 1
    float PositionB = 0;    // page 12; page 2's second radius
    float PositionC = 0;    // page 12; page 2's angle sign
    float PositionD = 0;    // page 12; the diameter of page 0
    float CircleRadius = 0; // page 1; the radius pages 3, 6 to 8, 10 and 11 draw
    float ChordRadius = 0;  // page 2
    float ChordAngle = 0;   // page 2, at most 180
};

} // namespace quorinth
