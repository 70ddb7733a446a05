#pragma once

// The Triangle Ratios topic window: right-angled triangles on eight pages. Pythagoras with the
// squares on the three sides; the sine, cosine and tangent ratios, which work out the third side
// and the angle from two sides; finding a side from one side and the angle; and the two tangents
// drawn to a circle from a point outside it.
//
// The drawers overwrite the values they work out (a side, the angle, the distance of the tangent
// page) at every redraw, so the figure and the window's values agree, while the value labels keep
// what the user typed until the page is set up again.

#include "frame/TopicWindow.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace quorinth {

class TriangleRatios : public TopicWindow {
    Q_OBJECT

public:
    TriangleRatios();

    // The pages, in contents order.
    enum Page {
        PythagorasPage = 0,
        SinePage = 1,
        CosinePage = 2,
        TangentPage = 3,
        OppositeBySinePage = 4,
        AdjacentByCosinePage = 5,
        OppositeByTangentPage = 6,
        TangentPropertiesPage = 7,
    };

private:
    // The colours of the sides, wherever they are drawn or named.
    static constexpr std::int32_t OppositeColour = 12;
    static constexpr std::int32_t AdjacentColour = 2;
    static constexpr std::int32_t HypotenuseColour = 9;
    // The colour of the side of that name.
    static std::int32_t SideColour(const QString& name);

    void setDefaults() override;

    // A side typed on a page: its magnitude, stored as a single.
    static PageValue sideValue(const QString& name, float& side);
    // The same, then held by the other side's current value: at most it (mode −1) or at least it
    // (mode 0), with the range message.
    static PageValue sideValue(const QString& name, float& side, const float& otherSide,
                               std::int16_t mode);
    // The angle typed on a page: its magnitude, held to at most limit degrees with the range
    // message.
    static PageValue angleValue(float& angle, double limit);

    void DrawPythagoras();
    void DrawSineRatio();
    void DrawCosineRatio();
    void DrawTangentRatio();
    void DrawOppositeBySine();
    void DrawAdjacentByCosine();
    void DrawOppositeByTangent();
    void DrawTangentProperties();

    // The labelled right triangle of pages 1 to 6: the angle taken from the sides, the two sides
    // together 350 units long, the angle's vertex at (250, 260) with its sign and arc in the given
    // colour. A zero adjacent side has no angle to take: nothing is drawn and the angle stays.
    void DrawRightTriangle(std::int32_t colour);
    // TriangleAngle from the two sides, the direction of (Adjacent, Opposite): 90 degrees for a
    // zero adjacent side beside a non-zero opposite one, 0 when both are 0.
    void takeAngleFromSides();
    // The pages' texts of the given sides, the sides found and the angle: a given value as its
    // name and length in its colour, the length as typed; a side worked out in double with its
    // length rounded.
    void printGivenSide(int y, const QString& name, float side, std::int32_t colour);
    void printFoundSide(int y, const QString& name, double side, std::int32_t colour);
    void printAngle(const QString& angle, std::int32_t colour);
    // In place of the triangle when the adjacent side is 0: the hypotenuse and the other side as
    // one vertical line, with their names at the given heights.
    void drawUprightSide(const QString& side = "opposite", int hypotenuseY = 130, int sideY = 150);

    // What sets a ratio page apart: its colour (of the angle, the arc and the formulae), the
    // function and its inverse (the angle in degrees a ratio gives), the two sides of the ratio
    // (the page's given values, by name), whether the ratio stands beside its inverse, and whether
    // the working takes the third angle from the angle as shown.
    struct RatioDesign {
        std::int32_t colour;
        QString function;
        double (*inverse)(double ratio);
        QString numerator;
        QString denominator;
        bool showsRatio;
        bool worksThirdAngle;
    };
    // A ratio page up to its example: the given sides, the third side from workOutThirdSide,
    // the triangle (or the upright side), the angle and the formulae of the ratio.
    void drawRatioFigure(const RatioDesign& design, const std::function<void()>& workOutThirdSide);
    float numeratorSide(const RatioDesign& design) const;
    float denominatorSide(const RatioDesign& design) const;
    // The angle in degrees the inverse gives from the given sides' decimals. Without a
    // denominator there is no ratio: the sides stand upright at 90 degrees, or there are none and
    // so no angle.
    std::optional<double> ratioAngle(const RatioDesign& design) const;
    // The angle as the page and its working show it, "undefined" where there is none: where the
    // working takes the third angle from it and two places would show 90, with the places that
    // leave that third angle above 0.
    QString shownRatioAngle(const RatioDesign& design) const;
    // The third angle, at the top of the triangle, worked in degrees from the sides: the tangent's
    // angle from the other side, so that a small one keeps its figures.
    double thirdAngle() const;
    // The working of the sine and cosine pages: the ratio of the two sides and the angle its
    // inverse gives, the ratio written with the figures that give the angle shown. A zero
    // denominator has no ratio: it reads "undefined", and the inverse of it is left out.
    void drawRatioWorking(const RatioDesign& design);
    // The working of the tangent page without an adjacent side: the ratio over 0 does not exist,
    // and the one angle the page gives is said in words: 90 degrees where the sides stand
    // upright, none where there are no sides. Its rows stand down units lower, below the changes
    // of unit above them.
    void drawUprightTangentWorking(const RatioDesign& tangent, int down);

    // What sets a side-finding page apart: its colour (of the angle and the triangle), the
    // function, its value for an angle in degrees and its inverse (the angle in degrees a value
    // gives), the given side and the side found, by name.
    struct SideFindingDesign {
        std::int32_t colour;
        QString function;
        double (*value)(double degrees);
        double (*inverse)(double value);
        QString given;
        QString found;
    };
    // A side-finding page up to its example: the given side and the angle, the found side (held
    // for the figure), the third side from workOutThirdSide, the triangle and the rule.
    void drawSideFindingFigure(const SideFindingDesign& design,
                               const std::function<void()>& workOutThirdSide);
    float givenSide(const SideFindingDesign& design) const;
    float& foundSide(const SideFindingDesign& design);
    // The given side times the function of the angle typed, worked in double from their decimals.
    double foundLength(const SideFindingDesign& design) const;
    // The function's value at the angle and the found side as the given side times it.
    void drawSideFindingWorking(const SideFindingDesign& design);

    // The values, lengths in centimetres and the angle in degrees; every Proc_1 puts them back to
    // the defaults.
    float Opposite = 0;
    float Adjacent = 0;
    float Hypotenuse = 0;
    float TriangleAngle = 0;
    float TangentRadius = 0;
    // The angle typed on pages 4 to 7. Each of their drawings starts from it, so a redraw shows
    // the same page although the drawing overwrites TriangleAngle with the angle taken back from
    // the sides.
    float EnteredAngle = 0;
};

} // namespace quorinth
