#pragma once

// The Angles and Parallels topic window: the names of angles, vertically opposite angles, and the
// alternate, corresponding and supplementary angles where a line crosses two parallels. It takes
// no typed values: a slider in the lower panel sets the angle, and every move of it redraws the
// page at once.

#include "frame/TopicWindow.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <cstdint>

namespace quorinth {

class AnglesParallel : public TopicWindow {
    Q_OBJECT

public:
    AnglesParallel();

    // The pages, in contents order.
    enum Page {
        AngleNamesPage = 0,
        OppositeAnglesPage = 1,
        AlternateAnglesPage = 2,
        CorrespondingAnglesPage = 3,
        SupplementaryAnglesPage = 4,
    };

    // The slider that sets the angle and the hint under it; null while the window is not loaded.
    QSlider* Slider1() const { return loadedControl(slider_); }
    QLabel* Label1() const { return loadedControl(hint_); }

    // Draws the current page at the slider's angle, with the picture's tooltip.
    bool results() override;
    // The user has moved the slider: the page follows at once.
    void Slider1_Change();

protected:
    void addPanelControls(QFrame& panel) override;

private:
    // The window keeps no values: the slider holds the angle.
    void setDefaults() override {}

    // The slider's range and its start on a page; the slider itself draws nothing.
    void setSliderRange(int minimum, int maximum, int start);
    // The angle v in whole degrees; a missing slider fails the statement.
    std::int16_t sliderAngle() const;
    // The hint under the slider.
    void showHint(const QString& text);

    void DrawAngleNames();
    void DrawOppositeAngles();
    void DrawAlternateAngles();
    void DrawCorrespondingAngles();
    void DrawSupplementaryAngles();

    // What sets the three parallel-line pages apart: the angles shown, the colours of the lines
    // and the marks at the two crossings.
    struct CrossingMark {
        QString letter;
        std::int32_t letterColour;
        int letterDx; // the letter's place from the crossing point
        int letterDy;
        std::int32_t arcColour;
        float arcFrom; // radians, anticlockwise to arcTo
        float arcTo;
    };
    struct ParallelsDesign {
        QString valueText;
        std::int32_t valueColour;
        QString hint;
        std::int32_t upperColour;
        std::int32_t lowerColour;
        std::int32_t transversalColour;
        CrossingMark upperMark;
        CrossingMark lowerMark;
    };
    // Two parallels cut by a transversal through the centre at the slider's angle, each crossed
    // 80 units from the centre, with the marks of the design. The closing texts are the caller's.
    void drawParallels(std::int16_t v, const ParallelsDesign& design);

    QPointer<QSlider> slider_;
    QPointer<QLabel> hint_;
};

} // namespace quorinth
