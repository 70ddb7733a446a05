#pragma once

// The Curves and Angle Conversion topic window: one cycle of the sine curve read at a phase angle,
// two sine curves an angle apart combined into their resultant, the cosine and tangent curves, and
// an angle converted from degrees to radians and back on a hatched circle.

#include "frame/TopicWindow.h"

namespace quorinth {

class CurvesAngleConversion : public TopicWindow {
    Q_OBJECT

public:
    CurvesAngleConversion();

    // The pages, in contents order.
    enum Page {
        SineCurvePage = 0,
        CombinedSinesPage = 1,
        CosineCurvePage = 2,
        TangentCurvePage = 3,
        DegreesToRadiansPage = 4,
        RadiansToDegreesPage = 5,
    };

private:
    void setDefaults() override;

    // The sine, cosine or tangent page: the curve read at PhaseAngle, and its working.
    void DrawSingleCurve(int page);
    void DrawSineCurve();
    void DrawCombinedSines();
    void DrawCosineCurve();
    void DrawTangentCurve();
    void DrawDegreesToRadians();
    void DrawRadiansToDegrees();

    // The values the value buttons edit; every Proc_1 puts them back to the defaults.
    float PeakAmplitude = 0; // pages 0 and 2, in centimetres
    float PhaseAngle = 0;    // pages 0, 2 and 3, in degrees
    float AmplitudeA = 0;    // page 1, in centimetres
    float AmplitudeB = 0;
    float AngleAB = 0;      // page 1, in degrees
    float AngleDegrees = 0; // page 4; page 5 writes its result here
    float AngleRadians = 0; // page 5; page 4 writes its result here
};

} // namespace quorinth
