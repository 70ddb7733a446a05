#include "topics/graphs_curves/Vectors.h"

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

// The chart spans 240 miles each way across and 120 up and down from its centre.
constexpr double XLimit = 240;
constexpr double YLimit = 120;

// A coordinate of a point: a whole number of miles within the chart, also when the typed value
// would not fit 16 bits.
TopicWindow::PageValue CoordinateValue(const QString& name, std::int16_t& value, double limit) {
    return {name, InputKindName::Integer, [&value] { return FormatRounded(value); },
            [&value, limit](double typed) { value = WholeWithin(typed, limit); }};
}

// A vector's length: a negative one is taken as its magnitude. The dialog wrote it to two
// decimals; the label shows it as typed.
TopicWindow::PageValue LengthValue(const QString& name, float& length) {
    return TopicWindow::shownMemberValue(name, InputKindName::Length, length, FormatLengthTyped,
                                         [](float& held) { held = std::abs(held); });
}

// A vector's angle, its label showing it as typed where the dialog wrote two decimals.
TopicWindow::PageValue AngleValue(const QString& name, float& angle) {
    return TopicWindow::shownMemberValue(name, InputKindName::Angle, angle, FormatAngleTyped);
}

} // namespace

Vectors::Vectors()
    : TopicWindow(
          {.name = "Vectors",
           .title = "VECTORS",
           .stretch = 1.0f,
           .valuePairs = 6,
           .actionButtons = 0,
           .drawsWorking = true,
           .pages = {
               {.title = "Bearings.",
                .draw = [this] { DrawBearings(); },
                .notes = {"A vector is a line that stands for a distance between two points, A "
                          "to B: it has both size and direction.",
                          "A bearing is a direction, measured clockwise from north; here the "
                          "distance from C to A is found from two other vectors drawn to scale on "
                          "horizontal x and vertical y coordinates. The distance C to A can also "
                          "be found with simple matrices.",
                          "In the matrices the top row holds the x distances and the bottom row "
                          "the y distances.",
                          {}},
                .toolbar = MaskPrint | MaskCopy | MaskNotes | MaskCalc,
                .values = {CoordinateValue("A (x, )", PointAX, XLimit),
                           CoordinateValue("A (  ,y)", PointAY, YLimit),
                           CoordinateValue("B (x, )", PointBX, XLimit),
                           CoordinateValue("B (  ,y)", PointBY, YLimit),
                           CoordinateValue("C (x, )", PointCX, XLimit),
                           CoordinateValue("C (  ,y)", PointCY, YLimit)},
                .offsetX = 60},
               {.title = "Vector Parallelogram.",
                .draw = [this] { DrawVectorParallelogram(); },
                .notes = {"A vector parallelogram is a useful way of finding a bearing by "
                          "drawing.",
                          "Equal and opposite vectors cancel each other, while vectors with the "
                          "same phase angle add together.",
                          "To see this, give both vectors the same phase angle, say 12" +
                              DegreeSign + ", and make the lines O-A 2.5cm and O-B 3.5cm long.",
                          {}},
                .values = {LengthValue("Line O to A", LineOA), AngleValue("angle O'A", AngleOA),
                           LengthValue("Line O to B", LineOB), AngleValue("angle O'B", AngleOB)},
                .offsetX = 60},
           }}) {}

void Vectors::setDefaults() {
    PointAX = -80;
    PointAY = -70;
    PointBX = 100;
    PointBY = 55;
    PointCX = -170;
    PointCY = -20;
    LineOA = 100;
    AngleOA = 56;
    LineOB = 75;
    AngleOB = -85;
}

void Vectors::Picture1_DragDrop(QWidget*, float, float) {
    results();
}

} // namespace quorinth
