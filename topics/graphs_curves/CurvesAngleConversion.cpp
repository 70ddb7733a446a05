/*
 * Builds the six-page curves and angle conversion window, each page pairing a drawing method with
 * notes, a toolbar mask and the values its buttons edit. The two value helpers wrap
 * TopicWindow::memberValue with a lambda that receives the held value by reference. That lambda
 * may turn the value into its magnitude, checks it against an upper limit, and then shows the held
 * value in the typed format. The sine and cosine pages edit the same PeakAmplitude and PhaseAngle
 * members. The tangent page edits PhaseAngle too, with its own limit, so a phase typed on one page
 * carries to the others. setDefaults gives all seven members their starting values.
 */
#include "topics/graphs_curves/CurvesAngleConversion.h"

#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"

#include <cmath>
#include <optional>

namespace quorinth {

namespace {

// The angle between the curves of page 1, the tangent page's phase angle, and the two angles to
// convert.
constexpr double AngleABLimit = 90;
// Keeps the tangent page's phase below 90 degrees, where the tangent grows without bound and its
// curve cannot be drawn to scale.
constexpr double TangentPhaseLimit = 80;
constexpr double DegreesLimit = 360;
// 2π to two decimals: at 57.3 degrees a radian, 6.28 radians works out to 359.84 degrees, so the
// two conversion pages cover about one turn.
constexpr double RadiansLimit = 6.28;

// The same four toolbar flags, joined with bitwise OR, serve every page.
constexpr std::int32_t CurveToolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc;

// A value taken as the magnitude of what was typed, held within the limit when it has one. The
// dialog wrote a measured value to two decimals; its label shows the value held, as typed.
TopicWindow::PageValue MagnitudeValue(const QString& name, const QString& kind, float& value,
                                      TopicWindow::ValueFormat typedText,
                                      std::optional<double> limit = std::nullopt) {
    // limit and typedText are captured by value, so the lambda can run after this helper has
    // returned. held is a reference, so each change to it is what gets stored.
    return TopicWindow::memberValue(name, kind, value, typedText, [limit, typedText](float& held) {
        // The sign is dropped before the limit is checked: a typed -100 becomes 100 and is then
        // held against the 90-degree limit of the angle between the curves.
        held = std::abs(held);
        if (limit) {
            // Only an upper bound is given here, since std::abs has already made the value
            // non-negative.
            CheckInputRange(held, *limit, AtMost);
        }
        ShowStoredValue(typedText(held));
    });
}

// A value taken as typed and held within the limit, its label showing the value held as typed.
TopicWindow::PageValue LimitedValue(const QString& name, const QString& kind, float& value,
                                    TopicWindow::ValueFormat typedText, double limit) {
    // Unlike MagnitudeValue, the value keeps its sign as typed, and CheckInputRange with AtMost is
    // its only check.
    return TopicWindow::memberValue(name, kind, value, typedText, [limit, typedText](float& held) {
        CheckInputRange(held, limit, AtMost);
        ShowStoredValue(typedText(held));
    });
}

// The values of the sine and cosine pages, without limits of their own.
std::vector<TopicWindow::PageValue> PeakAndPhaseValues(float& peak, float& phase) {
    // The sine and cosine pages both call this with the same members, and the phase has no limit
    // of its own here.
    return {MagnitudeValue("Peak Amplitude", InputKindName::Length, peak, FormatLengthTyped),
            MagnitudeValue("Phase angle", InputKindName::PositiveAngle, phase, FormatAngleTyped)};
}

// Shared by both conversion pages. Each page holds four note slots, and the empty last entry fills
// the fourth.
const std::array<QString, 4> ConversionNotes = {
    "The radian is the measure of angle used in physics and engineering mathematics, for example "
    "to find the length of an arc. Degrees are easier to picture, and they are the measure of "
    "drawing instruments and CAD software.",
    "A scientific calculator works in either measure: choose degrees or radians before you "
    "calculate.",
    "One radian is the angle at the centre of a circle where the arc is as long as the circle's "
    "radius.",
    {}};

} // namespace

// The pages are listed in the order of the Page enum, which DrawSingleCurve relies on when it maps
// a page number to its curve. Each draw lambda captures this to reach the member drawing methods.
CurvesAngleConversion::CurvesAngleConversion()
    : TopicWindow(
          {.name = "CurvesAngleConversion",
           .title = "CURVES AND ANGLE CONVERSION",
           .actionButtons = 0,
           .drawsWorking = true,
           .pages = {
               {.title = "Sine Curve.",
                .draw = [this] { DrawSineCurve(); },
                .notes = {"One cycle of a sine curve is drawn through 360" + DegreeSign + ".",
                          "From 0 to 180" + DegreeSign +
                              " the curve is positive and from 180 "
                              "to 360" +
                              DegreeSign +
                              " negative. The amplitude at any instant is found with the "
                              "trigonometric function Sin.",
                          "The two halves are symmetric: at 90" + DegreeSign + " and 270" +
                              DegreeSign +
                              " the amplitudes are equal in size and opposite in sign.",
                          {}},
                .toolbar = CurveToolbar,
                .values = PeakAndPhaseValues(PeakAmplitude, PhaseAngle),
                .offsetX = 50},
               {.title = "Combining Sine Curves.",
                .draw = [this] { DrawCombinedSines(); },
                .notes = {"Combining two sine curves needs the rules of signs for numbers.",
                          "The instantaneous values of the two curves are added at every point of "
                          "the 360" +
                              DegreeSign + " cycle.",
                          "Positive and negative amplitudes cancel each other. Here the angle "
                          "between the curves is at most 90" +
                              DegreeSign +
                              ", and the sizes of the two amplitudes decide the phase angle of "
                              "the resultant.",
                          "The phase of the resultant moves towards the sine curve of the "
                          "greater amplitude."},
                .toolbar = CurveToolbar,
                .values = {MagnitudeValue("Sine Curve A", InputKindName::Length, AmplitudeA,
                                          FormatLengthTyped),
                           MagnitudeValue("Sine Curve B", InputKindName::Length, AmplitudeB,
                                          FormatLengthTyped),
                           MagnitudeValue("angle A, B", InputKindName::PositiveAngle, AngleAB,
                                          FormatAngleTyped, AngleABLimit)},
                .offsetX = 50},
               {.title = "Cosine Curve.",
                .draw = [this] { DrawCosineCurve(); },
                .notes = {"What is said of the sine curve holds for the cosine curve too: laid "
                          "over each other, the two curves would stand 90" +
                              DegreeSign + " apart.",
                          "The instantaneous amplitudes of the cosine curve are found with the "
                          "function Cos.",
                          {},
                          {}},
                .toolbar = CurveToolbar,
                .values = PeakAndPhaseValues(PeakAmplitude, PhaseAngle),
                .offsetX = 50},
               {.title = "Tangent Curve.",
                .draw = [this] { DrawTangentCurve(); },
                .notes = {"The tangent curves are drawn as a series of parallel graphs.",
                          "At 90" + DegreeSign + " and 270" + DegreeSign +
                              " the vertical scale goes to infinity, so the curve cannot be "
                              "drawn to scale; it is drawn close enough to show the principle.",
                          "An instantaneous amplitude can be found for each phase angle.",
                          {}},
                .toolbar = CurveToolbar,
                .values = {MagnitudeValue("Phase angle", InputKindName::PositiveAngle, PhaseAngle,
                                          FormatAngleTyped, TangentPhaseLimit)},
                .offsetX = 50},
               {.title = "Degrees to Radians.",
                .draw = [this] { DrawDegreesToRadians(); },
                .notes = ConversionNotes,
                .toolbar = CurveToolbar,
                .values = {LimitedValue("angle " + AngleSign, InputKindName::PositiveAngle,
                                        AngleDegrees, FormatAngleTyped, DegreesLimit)},
                .offsetX = 50},
               {.title = "Radians to Degrees.",
                .draw = [this] { DrawRadiansToDegrees(); },
                .notes = ConversionNotes,
                .toolbar = CurveToolbar,
                .values = {LimitedValue(AngleSign + " in Radians", InputKindName::PositiveDecimal,
                                        AngleRadians, FormatTyped, RadiansLimit)},
                .offsetX = 50},
           }}) {}

void CurvesAngleConversion::setDefaults() {
    // On the sine page, a peak of 75 read at a phase of 45 degrees gives 75 × 0.7071 = 53.03.
    PeakAmplitude = 75;
    PhaseAngle = 45;
    // With A = 5, B = 10 and 45 degrees between them, DrawCombinedSines works out a = 3.54 and b =
    // 13.54. That gives a resultant of about 13.99 at about 14.64 degrees from B.
    AmplitudeA = 5;
    AmplitudeB = 10;
    // 45 lies within both AngleABLimit (90) and TangentPhaseLimit (80).
    AngleAB = 45;
    AngleDegrees = 45;
    // Each conversion page overwrites the other's value. Here 2.3 radians × 57.3 gives 131.79
    // degrees, and the default 45 degrees gives 0.785 radians.
    AngleRadians = 2.3f;
}

} // namespace quorinth
