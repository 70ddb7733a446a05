// The drawers of the Compound Measures window: one layout for the six pages, the density pages
// and the speed pages differing only in what the layout is handed.

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/ratio_money/CompoundMeasures.h"

#include <utility>

namespace quorinth {

namespace {

// The working is drawn this many pixels high at the base size.
constexpr int MeasuresWorkingHeight = 134;

constexpr double SecondsPerHour = 3600;

// The letters of a formula triangle, top over left × right, in its colours (the top red, the
// left blue, the right green), which the given values and results of the pages take as well.
const std::array<QString, 3> DensityTriangle{"M", "D", "V"};
const std::array<QString, 3> SpeedTriangle{"D", "S", "T"};
enum Marker : std::int16_t { CoverTop = 0, CoverLeft = 1, CoverRight = 2 };

// A result worked in double from the decimals typed: the working writes its number and the unit
// formatters its measure from all its figures, as many as a double holds (150004.125 reads
// 150004.13, where its single's shortest text 150004.12 drops the half), and a number that cannot
// be formed reads as its word.
using Result = WorkedValue;
using UnitFormat = QString (*)(double);
using StatedFormat = StatedMeasure (*)(double);

// A measure whose quantity has one unit, as its formatter writes it, in the working as in the
// result: "2g/cm³", "35.83mph".
template <UnitFormat Format> StatedMeasure OneUnit(double value) {
    const QString text = Format(value);
    return {text, text};
}

// A result as the page writes it, the way every page writes a change of unit: in the working its
// figure in the unit of the line's operands and, where the page shows it in another unit, that
// measure converted ("1536g = 1.54kg", "0.0167hours = 1min", "192g" where the unit stays); on
// the picture the measure alone ("1.54kg"). A number that cannot be formed reads as its word.
StatedMeasure Stated(const Result& result, StatedFormat stated) {
    return result.value ? stated(result.exact) : StatedMeasure{result.word, result.word};
}

} // namespace

// A line that is a stacked fraction after a label with the equals sign, followed by a text; or,
// without a label, the text alone.
struct CompoundMeasures::Formula {
    QString label;
    QString numerator;
    QString denominator;
    QString text;
};

struct CompoundMeasures::MeasurePage {
    QString heading;
    std::int32_t headingColour;
    std::int32_t dividerColour;
    std::array<QString, 3> triangle; // top, left and right letters
    Marker marker;
    std::array<std::pair<QString, std::int32_t>, 2> given; // the two values and their colours
    Formula result;
    std::int32_t resultColour;
    Formula working;
    QString sampleValues;
    QString sampleFormula;
    bool timeHint = false;         // the seconds in a minute and an hour
    bool averageSpeedRule = false; // the rule of average speed
};

void CompoundMeasures::DrawMeasurePage(const MeasurePage& page) {
    setWorkingHeight(MeasuresWorkingHeight);
    RESUME_NEXT(PrintTextWidth(50, 20, page.heading, page.headingColour, 8, Bold));
    RESUME_NEXT(DrawDivider(50, page.dividerColour));
    RESUME_NEXT(DrawDivider(220, page.dividerColour));
    const auto& letters = page.triangle;
    RESUME_NEXT(DrawCompoundFigure(150, 80, letters[0], letters[1], letters[2], Red, Blue, Green,
                                   page.marker));

    RESUME_NEXT(PrintTextWidth(360, 80, page.given[0].first, page.given[0].second, 10, Bold));
    RESUME_NEXT(PrintTextWidth(360, 105, page.given[1].first, page.given[1].second, 10, Bold));
    const Formula& result = page.result;
    DrawFormula(360, 160, 10, page.resultColour, Bold, result.label, result.numerator,
                result.denominator, result.text);

    if (page.timeHint) {
        RESUME_NEXT(PrintTextWidth(380, 10, "1 minute = 60 seconds", 0, 8, NotBold));
        RESUME_NEXT(PrintTextWidth(380, 25, "1 hour = 3600 seconds.", 0, 8, NotBold));
    }
    DrawExample(50, {{230, "Examples.", true},
                     {250, page.sampleValues},
                     {270, "Equation Editor.", true},
                     {290, page.sampleFormula}});
    if (page.averageSpeedRule) {
        RESUME_NEXT(PrintFractionAt(350, 240, 8, "Average speed", Blue, true,
                                    "Total distance travelled", "Time taken", NotBold));
        RESUME_NEXT(PrintFractionAt(350, 270, 8, "Time taken", Green, true,
                                    "Total distance travelled", "Average speed", NotBold));
        RESUME_NEXT(PrintTextWidth(
            350, 300, "Total distance travelled = average speed " + Times + " time taken", Red, 8,
            NotBold));
    }

    beginWorking();
    const Formula& working = page.working;
    DrawFormula(10, 30, 8, 9, NotBold, working.label, working.numerator, working.denominator,
                working.text);
}

void CompoundMeasures::Densitysub() {
    const float mass = densityPageMass;
    const float volume = densityPageVolume;
    const StatedMeasure density = Stated(WorkedQuotient(DecimalValue(mass), DecimalValue(volume)),
                                         OneUnit<FormatDensityDouble>);
    DrawMeasurePage(
        {.heading = "Density = Mass " + Divide + " Volume",
         .headingColour = Blue,
         .dividerColour = 13,
         .triangle = DensityTriangle,
         .marker = CoverLeft,
         .given = {{{"Mass = " + FormatMassTyped(mass), Red},
                    {"Volume = " + FormatVolumeTyped(volume), Green}}},
         .result = {"D", "M", "V", "= " + density.result},
         .resultColour = Blue,
         .working = {"D", FormatTyped(mass), FormatTyped(volume), "= " + density.working},
         .sampleValues = "Mass a = 22.5 : Volume b = 72.6",
         .sampleFormula = "a / b"});
}

void CompoundMeasures::Masssub() {
    const float density = massPageDensity;
    const float volume = massPageVolume;
    // The product of the decimals typed, exact and rounded once to the fifteen figures a double
    // writes: 7654321.5 x 7654321.5 = 58588637625362.25 reads 58588637625362.3.
    const StatedMeasure mass =
        Stated(Worked((ExactDecimal::Of(density) * ExactDecimal::Of(volume)).value()), StatedMass);
    DrawMeasurePage({.heading = "Mass = Density " + Times + " Volume",
                     .headingColour = Red,
                     .dividerColour = 11,
                     .triangle = DensityTriangle,
                     .marker = CoverTop,
                     .given = {{{"Density = " + FormatDensityTyped(density), Blue},
                                {"Volume = " + FormatVolumeTyped(volume), Green}}},
                     .result = {{}, {}, {}, "M = D " + Times + " V = " + mass.result},
                     .resultColour = Red,
                     .working = {{},
                                 {},
                                 {},
                                 "M = " + FormatTyped(density) + " " + Times + " " +
                                     FormatTyped(volume) + " = " + mass.working},
                     .sampleValues = "Density a = 32.3 : Volume b = 12.6",
                     .sampleFormula = "a " + Times + " b"});
}

void CompoundMeasures::Volumesub() {
    const float mass = volumePageMass;
    const float density = volumePageDensity;
    const StatedMeasure volume =
        Stated(WorkedQuotient(DecimalValue(mass), DecimalValue(density)), StatedVolume);
    DrawMeasurePage(
        {.heading = "Volume = Mass " + Divide + " Density",
         .headingColour = Green,
         .dividerColour = 13,
         .triangle = DensityTriangle,
         .marker = CoverRight,
         .given = {{{"Mass = " + FormatMassTyped(mass), Red},
                    {"Density = " + FormatDensityTyped(density), Blue}}},
         .result = {"V", "M", "D", "= " + volume.result},
         .resultColour = Green,
         .working = {"V", FormatTyped(mass), FormatTyped(density), "= " + volume.working},
         .sampleValues = "Mass a = 42.5 : Density b = 12.3",
         .sampleFormula = "a / b"});
}

void CompoundMeasures::Speedsub() {
    const float distance = speedPageDistance;
    const float time = speedPageTime;
    // The distance over the hours, time / 3600, worked exactly from the decimals typed.
    const Result speed = Worked(
        ExactDecimal::Quotient(ExactDecimal::Of(distance) * ExactDecimal::OfDecimal(SecondsPerHour),
                               ExactDecimal::Of(time)));
    const StatedMeasure stated = Stated(speed, OneUnit<FormatMphDouble>);
    DrawMeasurePage({.heading = "Speed = Distance " + Divide + " Time",
                     .headingColour = Blue,
                     .dividerColour = 14,
                     .triangle = SpeedTriangle,
                     .marker = CoverLeft,
                     .given = {{{"Distance = " + FormatMilesTyped(distance), Red},
                                {"Time = " + TimeText(time), Green}}},
                     .result = {"S", "D", "T", "= " + stated.result},
                     .resultColour = Blue,
                     // The seconds turned into hours in the line itself, as the distance page does.
                     .working = {"S", FormatMilesTyped(distance), FormatTyped(time) + "s / 3600",
                                 "= " + stated.working},
                     .sampleValues = "Distance a = 256 : Time b = 12300",
                     .sampleFormula = "a / (b / 3600)",
                     .timeHint = true,
                     .averageSpeedRule = true});
}

void CompoundMeasures::Distancesub() {
    const float speed = distancePageSpeed;
    const float time = distancePageTime;
    const StatedMeasure distance =
        Stated(Worked(DecimalValue(time) / SecondsPerHour * DecimalValue(speed)),
               OneUnit<FormatMilesDouble>);
    DrawMeasurePage(
        {.heading = "Distance = Speed " + Times + " Time",
         .headingColour = Red,
         .dividerColour = 11,
         .triangle = SpeedTriangle,
         .marker = CoverTop,
         .given = {{{"S = " + FormatMphTyped(speed), Blue}, {"T = " + TimeText(time), Green}}},
         .result = {{}, {}, {}, "D = S " + Times + " T = " + distance.result},
         .resultColour = Red,
         // The seconds turned into hours in the line itself, each number with its unit.
         .working = {{},
                     {},
                     {},
                     "D = " + FormatMphTyped(speed) + " " + Times + " (" + FormatTyped(time) +
                         "s / 3600) = " + distance.working},
         .sampleValues = "Speed a = 32.3 : Time b = 12.6",
         .sampleFormula = "a " + Times + " (b / 3600)",
         .timeHint = true,
         .averageSpeedRule = true});
}

void CompoundMeasures::Timesub() {
    const float distance = timePageDistance;
    const float speed = timePageSpeed;
    // Miles over miles per hour are hours, written as such and then in the unit the time's size
    // calls for.
    const StatedMeasure time =
        Stated(WorkedQuotient(DecimalValue(distance), DecimalValue(speed)), StatedTime);
    DrawMeasurePage(
        {.heading = "Time = Distance " + Divide + " Speed",
         .headingColour = Green,
         .dividerColour = 13,
         .triangle = SpeedTriangle,
         .marker = CoverRight,
         .given = {{{"Distance = " + FormatMilesTyped(distance), Blue},
                    {"Speed = " + FormatMphTyped(speed), Red}}},
         .result = {"T", "D", "S", "= " + time.result},
         .resultColour = Blue,
         // Each number with its unit, so that the hours the quotient gives, and the unit they
         // are then written in, follow from the line.
         .working = {"T", FormatMilesTyped(distance), FormatMphTyped(speed), "= " + time.working},
         .sampleValues = "Distance a = 40 : Speed b = 25",
         .sampleFormula = "a / b",
         .averageSpeedRule = true});
}

} // namespace quorinth
