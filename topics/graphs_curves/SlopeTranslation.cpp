/*
 * Builds the six pages of the topic window, pairing each page's drawing call with its notes,
 * toolbar mask and the value buttons that edit the member fields. The value helpers bind to those
 * fields by reference, so a typed value lands straight in the member the page's draw method reads.
 * Pages 0 and 1 share the two distances, and pages 2 and 3 share the first point. CoordX2 and
 * CoordY2 serve both as the line's second point and as the translation amount, so an edit on one
 * page shows on the others. setDefaults gives each of the ten edited fields its starting value.
 */
#include "topics/graphs_curves/SlopeTranslation.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"

#include <cmath>

namespace quorinth {

namespace {

// The grid spans 12 squares each way from its axes; the box is at most 5 squares each way, and a
// translation at most 8.
constexpr double GridLimit = 12;
constexpr double BoxLimit = 5;
// Page 4 checks CoordX2 and CoordY2 against this bound, while page 3 checks the same two fields
// against GridLimit.
constexpr double TranslationLimit = 8;

// Shared unchanged by pages 0 and 1, so both gradient pages show the same four notes.
const std::array<QString, 4> GradientNotes = {
    "The gradient or slope of a line is its vertical distance (height) divided by the horizontal "
    "distance travelled. Its angle is called the angle of elevation when the line slopes upwards, "
    "and the angle of depression when it slopes downwards.",
    "A hill may have a gradient of 1 in 5, the ratio 1 : 5. The height of a mast follows from the "
    "horizontal distance to it and the angle of elevation of its top, by a trigonometric ratio.",
    "Upward slopes have a positive gradient and downward slopes a negative one; the angle is found "
    "by trigonometry. The angle " +
        AngleSign + " = tan-1(BC/AB).",
    "The horizontal distance is also called the run, and the vertical distance the rise."};

// A distance of pages 0 and 1: a negative one is taken as its magnitude. The dialog wrote it to two
// decimals; the label shows it as typed.
TopicWindow::PageValue DistanceValue(const QString& name, float& distance) {
    // Both lambdas capture the member by reference, so the returned value must not outlive the
    // window whose field it edits.
    return {name, InputKindName::Length, [&distance] { return FormatLengthTyped(distance); },
            [&distance](double typed) {
                // The magnitude is taken in double before narrowing to float: a typed -2.5 is
                // stored as 2.5.
                distance = ToSingle(std::abs(typed));
                // The echo shows the stored field, so a negative entry is shown back without its
                // sign.
                ShowStoredValue(FormatLengthTyped(distance));
            }};
}

// A coordinate or translation held within the limit.
TopicWindow::PageValue CoordinateValue(const QString& name, const QString& kind, float& value,
                                       double limit) {
    // The limit is captured by copy, so each page's button keeps its own bound even though several
    // buttons edit the same field.
    return TopicWindow::memberValue(name, kind, value, FormatTyped,
                                    [limit](float& held) { CheckInputRange(held, limit, AtMost); });
}

// The box of pages 4 and 5: its start corner rounded to a whole square within the grid, and its
// size a whole number of squares, a negative one taken as its magnitude, also when the typed value
// would not fit 16 bits.
std::vector<TopicWindow::PageValue> BoxValues(std::int16_t& startX, std::int16_t& startY,
                                              std::int16_t& width, std::int16_t& height) {
    // Bounded by the whole grid, so a start corner may lie where the box runs past the grid's
    // edge.
    const auto start = [](const QString& name, std::int16_t& value) {
        return TopicWindow::PageValue{
            name, InputKindName::Integer, [&value] { return FormatRounded(value); },
            [&value](double typed) { value = WholeWithin(typed, GridLimit); }};
    };
    // std::abs acts on the typed double before WholeWithin narrows it, so -3.4 is treated as 3.4
    // and then held within BoxLimit.
    const auto size = [](const QString& name, std::int16_t& value) {
        return TopicWindow::PageValue{
            name, InputKindName::PositiveInteger, [&value] { return FormatRounded(value); },
            [&value](double typed) { value = WholeWithin(std::abs(typed), BoxLimit); }};
    };
    // Pages 4 and 5 each call this, so the buttons on both pages edit the same four fields.
    return {start("Start x", startX), start("Start y", startY), size("Box width", width),
            size("Box height", height)};
}

} // namespace

// Each draw lambda captures this, and the page list runs in the order of the Page enum,
// ElevationPage first and ReflectionPage last.
SlopeTranslation::SlopeTranslation()
    : TopicWindow(
          {.name = "SlopeTranslation",
           .title = "SLOPE and TRANSLATION",
           .valuePairs = 6,
           .actionButtons = 0,
           .drawsWorking = true,
           .pages = {
               {.title = "Positive Gradient or Elevation.",
                .draw = [this] { DrawElevation(); },
                .notes = GradientNotes,
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {DistanceValue("distance AB", DistanceAB),
                           DistanceValue("distance BC", DistanceBC)}},
               {.title = "Negative Gradient or Depression.",
                .draw = [this] { DrawDepression(); },
                .notes = GradientNotes,
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {DistanceValue("distance AB", DistanceAB),
                           DistanceValue("distance BC", DistanceBC)}},
               {.title = "X-Y Coordinates.",
                .draw = [this] { DrawCoordinates(); },
                .notes = {"x-y coordinates are pairs of numbers that identify a location in two "
                          "dimensions, on two number lines crossing at 90" +
                              DegreeSign +
                              ". The crossing point (0,0) is the origin; the x-axis is horizontal "
                              "and the y-axis vertical.",
                          "The y value always follows the x value, (x , y). Negative x values lie "
                          "left of the vertical centre line, negative y values below the "
                          "horizontal one.",
                          "Two numbers identify any point of a grid or chart: they are its "
                          "coordinates.",
                          "The axes divide the grid into four quadrants, labelled A, B, C and D "
                          "counter-clockwise from the upper right."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes,
                .values =
                    {CoordinateValue("Horizontal x1", InputKindName::Decimal, CoordX1, GridLimit),
                     CoordinateValue("Vertical y1", InputKindName::Decimal, CoordY1, GridLimit)},
                .offsetX = 40},
               {.title = "The Slope of a Line.",
                .draw = [this] { DrawLineSlope(); },
                .notes = {"The slope of a line is the ratio of the distances it covers along the "
                          "two axes.",
                          "Enter x1, y1, x2 and y2: a slope of 2 means twice the vertical distance "
                          "for each unit of horizontal travel.",
                          "The coordinates give an accurate graphical scale of the inputs, and the "
                          "calculations show how the slope is found.",
                          "Adding or subtracting the same value to x1 and x2, or to y1 and y2, "
                          "leaves the slope unchanged: it only moves the point where the line "
                          "crosses the axes."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values =
                    {CoordinateValue("Horizontal x1", InputKindName::Decimal, CoordX1, GridLimit),
                     CoordinateValue("Vertical y1", InputKindName::Decimal, CoordY1, GridLimit),
                     CoordinateValue("Horizontal x2", InputKindName::Decimal, CoordX2, GridLimit),
                     CoordinateValue("Vertical y2", InputKindName::Decimal, CoordY2, GridLimit)}},
               {.title = "Translation.",
                .draw = [this] { DrawTranslation(); },
                .notes = {"Translation moves an object by a given amount without rotating or "
                          "enlarging it.",
                          "Translations are vectors, with a horizontal x and a vertical y "
                          "movement on x-y coordinates.",
                          "Negative values move the object left or down, positive values right or "
                          "up."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes,
                .values =
                    [this] {
                        // The lambda is invoked at once and builds page 4's six values: the box's
                        // four, then the two translation amounts.
                        std::vector<PageValue> values =
                            BoxValues(StartX, StartY, BoxWidth, BoxHeight);
                        // The translation amounts reuse CoordX2 and CoordY2, the second point of
                        // page 3, as whole numbers checked against TranslationLimit.
                        values.push_back(CoordinateValue("Translated x1", InputKindName::Integer,
                                                         CoordX2, TranslationLimit));
                        values.push_back(CoordinateValue("Translated y1", InputKindName::Integer,
                                                         CoordY2, TranslationLimit));
                        // The vector is returned by value into the page's values, so the page
                        // holds its own copy of the list.
                        return values;
                    }()},
               {.title = "Reflection.",
                .draw = [this] { DrawReflection(); },
                .notes = {"Reflection shows an object across a mirror line, -x to +x and -y to "
                          "+y.",
                          "The object can be shown reflected above it and to its right, or below "
                          "it and to its left.",
                          "Its size and shape stay the same.",
                          "Enter coordinates (for example x = 0 : y = 0) and the object's size to "
                          "learn the principle."},
                .toolbar = MaskPrint | MaskCopy | MaskNotes,
                .values = BoxValues(StartX, StartY, BoxWidth, BoxHeight)},
           }}) {}

// Every one of the ten edited fields is reset here, so no page keeps a value typed before the
// reset.
void SlopeTranslation::setDefaults() {
    // With AB 20 and BC 15, pages 0 and 1 show a gradient of 15 / 20 = 0.75, positive on page 0
    // and negative on page 1.
    DistanceAB = 20;
    DistanceBC = 15;
    // On page 3 the line runs from (5, -6) to (-3, 6): rise 12 and run 8 give 1.5. x falls while y
    // rises, so the slope is shown as -1.5.
    CoordX1 = 5;
    CoordY1 = -6;
    CoordX2 = -3;
    CoordY2 = 6;
    // On page 4 the box at (-9, -7) is moved by the translation (-3, 6) to (-12, -1). On page 5
    // its images lie at (9, -7) and (-9, 7).
    StartX = -9;
    StartY = -7;
    // The box is 4 squares wide and 2 high, within BoxLimit; on the picture that is 48 units
    // across.
    BoxWidth = 4;
    BoxHeight = 2;
}

} // namespace quorinth
