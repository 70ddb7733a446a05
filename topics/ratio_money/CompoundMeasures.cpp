/*
 * Builds the six pages of the compound measures window and keeps the chart window out of them. The
 * constructor describes each page to TopicWindow: its draw routine, its notes, its toolbar and its
 * two values. The values are bound to member floats, which setDefaults fills. The density, mass
 * and volume pages share one notes array; the speed, distance and time pages share the other. The
 * three overrides each touch the one shared Plotform instance before or after the base handling:
 * Proc_1 unloads it, results empties and hides it, and Picture1_Click hides it.
 */
#include "topics/ratio_money/CompoundMeasures.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/Plotform.h"

namespace quorinth {

namespace {

// The toolbar mask that every page uses: printing, copying, notes and calculations.
constexpr std::int32_t WithWorking = MaskPrint | MaskCopy | MaskNotes | MaskCalc;

// Four notes shared by the density, mass and volume pages: one on the triangle, then one for each
// quantity in the order density, mass, volume.
const std::array<QString, 4> DensityNotes = {
    "Compound measures are measures made of two or more variables. Cover the quantity you want in "
    "the triangle and the two that are left show the formula to use.",
    "The density of a material is the mass contained in its volume. The mass, usually called the "
    "weight, tells how heavy an object is: a piece of lead is much heavier than a block of plastic "
    "of the same size. Density is measured in grams per cubic centimetre (g/cm\u00B3) and is found "
    "by dividing the mass by the volume.",
    "Mass is the quantity of matter in an object, measured in grams. It is the product of the "
    "density and the volume.",
    "Volume is the amount of space an object occupies. It is found by dividing the mass by the "
    "density."};

// The speed triangle's four notes, in the same layout as DensityNotes: the triangle first, then
// speed, distance and time.
const std::array<QString, 4> SpeedNotes = {
    "Compound measures are measures made of two or more variables. Cover the result you want in "
    "the triangle and the two that are left show the formula required.",
    "Speed is the rate of travel, measured in miles per hour (mph) or kilometres per hour (kph). "
    "It "
    "is found by dividing the distance travelled by the time taken.",
    "Distance is the length covered, here in miles. It is the product of the speed and the time "
    "taken.",
    "Time is the whole period of the movement. It is found by dividing the distance by the speed."};

// The chart window, loaded hidden when it is not, with its picture empty.
void EmptyChartWindow() {
    Plotform& chart = Plotform::instance();
    // The window must be loaded before its picture can be cleared, so loading comes first even
    // when it will only be hidden.
    chart.ensureLoaded();
    chart.Picture1()->cls();
    chart.hide();
}

} // namespace

// The pages are listed in the order of the Page enum. Each draw lambda captures this. Each value
// is bound by reference to its own member float, so each page edits only its own pair. The speed
// and distance pages show time through TimeText; the other values use typedValue.
CompoundMeasures::CompoundMeasures()
    : TopicWindow(
          {.name = "CompoundMeasures",
           .title = "COMPOUND MEASURES",
           .actions = {"Equation Editor"},
           .drawsWorking = true,
           .pages = {
               {.title = "Density.",
                .draw = [this] { Densitysub(); },
                .notes = DensityNotes,
                .toolbar = WithWorking,
                .values = {typedValue("Mass", InputKindName::Weight, densityPageMass,
                                      FormatMassTyped),
                           typedValue("Volume", InputKindName::Volume, densityPageVolume,
                                      FormatVolumeTyped)}},
               {.title = "Mass.",
                .draw = [this] { Masssub(); },
                .notes = DensityNotes,
                .toolbar = WithWorking,
                .values = {typedValue("Density", InputKindName::Density, massPageDensity,
                                      FormatDensityTyped),
                           typedValue("Volume", InputKindName::Volume, massPageVolume,
                                      FormatVolumeTyped)}},
               {.title = "Volume.",
                .draw = [this] { Volumesub(); },
                .notes = DensityNotes,
                .toolbar = WithWorking,
                .values = {typedValue("Mass", InputKindName::Weight, volumePageMass,
                                      FormatMassTyped),
                           typedValue("Density", InputKindName::Density, volumePageDensity,
                                      FormatDensityTyped)}},
               {.title = "Speed.",
                .draw = [this] { Speedsub(); },
                .notes = SpeedNotes,
                .toolbar = WithWorking,
                .values = {typedValue("Distance", InputKindName::Distance, speedPageDistance,
                                      FormatMilesTyped),
                           shownMemberValue("Time", InputKindName::Time, speedPageTime, TimeText)}},
               {.title = "Distance.",
                .draw = [this] { Distancesub(); },
                .notes = SpeedNotes,
                .toolbar = WithWorking,
                .values =
                    {typedValue("Speed", InputKindName::Speed, distancePageSpeed, FormatMphTyped),
                     shownMemberValue("Time", InputKindName::Time, distancePageTime, TimeText)}},
               {.title = "Time.",
                .draw = [this] { Timesub(); },
                .notes = SpeedNotes,
                .toolbar = WithWorking,
                .values = {typedValue("Distance", InputKindName::Distance, timePageDistance,
                                      FormatMilesTyped),
                           typedValue("Speed", InputKindName::Speed, timePageSpeed,
                                      FormatMphTyped)}},
           }}) {}

TopicWindow::PageValue CompoundMeasures::typedValue(const QString& name, const QString& kind,
                                                    float& measure, ValueFormat typedText) {
    // typedText is captured by value so the callback still holds it after this static call
    // returns; the callback shows the typed value in that format.
    return memberValue(name, kind, measure, typedText,
                       [typedText](float& typed) { ShowStoredValue(typedText(typed)); });
}

QString CompoundMeasures::TimeText(float seconds) {
    // Going through DecimalValue lets the unit scaling run in double rather than on the single.
    return FormatTimeDouble(DecimalValue(seconds));
}

// The defaults pair up as worked examples: 70 g in 35 cm³ gives a density of 2 g/cm³, and 12560
// seconds of travel is about 3.49 hours.
void CompoundMeasures::setDefaults() {
    densityPageMass = 70;
    densityPageVolume = 35;
    massPageDensity = 15.36f;
    massPageVolume = 12.5f;
    volumePageMass = 19.55f;
    volumePageDensity = 23.36f;
    speedPageDistance = 125;
    speedPageTime = 12560;
    distancePageSpeed = 65;
    distancePageTime = 2500;
    timePageDistance = 560;
    timePageSpeed = 55;
}

bool CompoundMeasures::Proc_1() {
    // The unload comes before the base Proc_1, so the page is set up with no chart window open.
    RESUME_NEXT(Plotform::instance().unload());
    return TopicWindow::Proc_1();
}

bool CompoundMeasures::results() {
    // The chart window is only emptied while this window is loaded; otherwise the base results
    // runs at once.
    if (isLoaded()) {
        RESUME_NEXT(EmptyChartWindow());
    }
    return TopicWindow::results();
}

void CompoundMeasures::Picture1_Click() {
    // The base click handling runs first; the chart window is then hidden by its form name.
    TopicWindow::Picture1_Click();
    HideForm("Plotform");
}

} // namespace quorinth
