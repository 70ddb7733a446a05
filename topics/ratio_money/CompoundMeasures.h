#pragma once

// The topic window of the chapter "Compound Measures": density, mass and volume, and speed,
// distance and time, each page working out one quantity of its formula triangle from the other
// two and covering that quantity in the triangle.

#include "frame/TopicWindow.h"

#include <QString>
#include <array>

namespace quorinth {

class CompoundMeasures : public TopicWindow {
    Q_OBJECT

public:
    CompoundMeasures();

    // The pages, in contents order.
    enum Page {
        DensityPage = 0,
        MassPage = 1,
        VolumePage = 2,
        SpeedPage = 3,
        DistancePage = 4,
        TimePage = 5,
    };

    // Sets the page up with the chart window closed, which this window never draws on.
    bool Proc_1() override;
    // Empties the chart window and keeps it hidden, then draws the page.
    bool results() override;
    // Hides the chart window with the notes and the calculations.
    void Picture1_Click() override;

private:
    // A measure the page keeps as typed, its label showing it so where the dialog wrote it to two
    // decimals.
    static PageValue typedValue(const QString& name, const QString& kind, float& measure,
                                ValueFormat typedText);
    void setDefaults() override;
    // A time in seconds as the speed pages write it, in the unit its size calls for, scaled from
    // the decimal typed in double so that no figure is lost to a single: 10^15 s reads
    // 277777777777.78hours.
    static QString TimeText(float seconds);

    void Densitysub();
    void Masssub();
    void Volumesub();
    void Speedsub();
    void Distancesub();
    void Timesub();

    // What the pages of one triangle draw differently; MeasurePages.cpp draws the shared layout.
    struct Formula;
    struct MeasurePage;
    void DrawMeasurePage(const MeasurePage& page);

    // Each page's own two values; every Proc_1 puts all twelve back to the defaults.
    float densityPageMass = 0;   // grams
    float densityPageVolume = 0; // cubic centimetres
    float massPageDensity = 0;   // grams per cubic centimetre
    float massPageVolume = 0;
    float volumePageMass = 0;
    float volumePageDensity = 0;
    float speedPageDistance = 0; // miles
    float speedPageTime = 0;     // seconds
    float distancePageSpeed = 0; // miles per hour
    float distancePageTime = 0;
    float timePageDistance = 0;
    float timePageSpeed = 0;
};

} // namespace quorinth
