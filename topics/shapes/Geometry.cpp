/*
 * Builds a window of nine straight-edge-and-compasses construction pages, each drawn by a Geometry
 * member function that construction() wraps. StepMode and StepCount, shared by every page, control
 * a step-by-step view. With StepMode at zero the whole construction is drawn. Clicking the action
 * button switches to step mode and advances StepCount. Each page's wrapper records that page's
 * block count and wraps StepCount back to zero, and drawers ask stepDrawn or stepShown for each
 * block. The bisect-angle, rhombus and repeat-angle pages share the editable ConstructionAngle
 * through angleValue().
 */
#include "topics/shapes/Geometry.h"

#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"

#include <QPushButton>

namespace quorinth {

namespace {

// The largest and the smallest magnitude of the construction angle, in degrees.
constexpr double LargestAngle = 90;
constexpr double SmallestAngle = 10;

// The caption of the action button once the whole construction shows.
const QString FirstStep = QStringLiteral("Step 1.");

} // namespace

// Every page's draw callback captures this window by reference, and the number given to
// construction() is that page's count of step blocks.
Geometry::Geometry()
    : TopicWindow(
          {.name = "Geometry",
           .title = "GEOMETRY",
           .stretch = 1.28f,
           .actions = {FirstStep},
           .drawsWorking = true,
           .pages = {
               {.title = "Bisecting a Line at Right Angles.",
                .draw = construction(*this, 3, &Geometry::DrawBisectLine),
                .notes = {"Every topic of this window shows how lines and angles can be drawn "
                          "accurately with nothing more than a straight edge and a pair of "
                          "compasses.",
                          "The first construction bisects a line: it finds the point exactly "
                          "halfway between two distant points, labelled A and B.",
                          "The same construction that finds the centre between A and B also gives "
                          "two lines at exactly 90" +
                              DegreeSign + " to one another.",
                          {}}},
               {.title = "Construct a Perpendicular Line.",
                .draw = construction(*this, 5, &Geometry::DrawPerpendicular),
                .notes = {"A perpendicular (shown vertical) stands at right angles to another "
                          "line (shown horizontal). It is found by making a mirror image of a "
                          "point on the other side of the horizontal line and joining the two "
                          "points.",
                          "The horizontal line can be met from the point P anywhere along its "
                          "length.",
                          "The perpendicular is found only for the point exactly midway between A "
                          "and B: it is the shortest distance between P and the line.",
                          {}}},
               {.title = "Dividing Longer Lengths or Distances.",
                .draw = construction(*this, 4, &Geometry::DrawDivideLongDistance),
                .notes = {"To find the centre or the subdivisions of a long distance, set most of "
                          "it aside and work on a small section that is easy to manage.",
                          "The wall: a stick a little longer than half the height is marked off "
                          "from the top and from the bottom. The two marks leave an overlap, to "
                          "which bisecting applies. In practice the centre of the overlap is "
                          "judged by eye, and the nearer the stick is to half the height, the "
                          "better the result.",
                          "The running track: a rope fixed at one end scribes a mark along the "
                          "track, and then the same is done from the other end. The centre lies "
                          "between the two marks, and a good guess between them is accurate "
                          "enough.",
                          "Sub-multiples such as quarters or eighths are found by bisecting the "
                          "previous subdivision; they are never more accurate than the bisections "
                          "before them."}},
               {.title = "Bisecting an Angle.",
                .draw = construction(*this, 4, &Geometry::DrawBisectAngle),
                .notes = {"Any acute angle between 0 and 90" + DegreeSign +
                              " can be divided by two, or bisected.",
                          "The angles in the diagram are labelled to explain the construction; in "
                          "practice they may not be known, or may only be guessed.",
                          "Finding a point halfway between the two given lines is usually all "
                          "that bisecting an angle needs.",
                          {}},
                .values = {angleValue(ConstructionAngle)}},
               {.title = "Finding the Centre of Rhombus.",
                .draw = construction(*this, 2, &Geometry::DrawRhombusCentre),
                .notes = {"A rhombus is a parallelogram whose sides are all equal. Its diagonals "
                          "always bisect each other at right angles.",
                          "The diagonals also bisect the corner angles they pass through, so the "
                          "angles on either side of the red line are equal at opposite corners.",
                          "Angles 'A will always equal C' and 'B will always equal D'.",
                          {}},
                .values = {angleValue(ConstructionAngle)}},
               {.title = "Finding the Centre of a Circle.",
                .draw = construction(*this, 3, &Geometry::DrawCircleCentre),
                .notes = {"Locating the centre of a circle accurately makes constructions on the "
                          "circle much easier.",
                          "A simple technique is to draw a box around the circle and mark across "
                          "its corners.",
                          "Another method: draw two lines at right angles that touch the circle "
                          "and bisect the 90 degree angle between them; the bisector passes "
                          "through the centre. Repeat from another direction to form a cross at "
                          "the centre.",
                          "Alternatively, use any angle-bisecting construction, twice or more, at "
                          "right angles to one another."}},
               {.title = "Repeating an angle.",
                .draw = construction(*this, 7, &Geometry::DrawRepeatAngle),
                .notes = {"The length of a chord between two points on the circumference stands "
                          "for the angle at the centre, so copying that length with the same "
                          "radius reproduces the angle.",
                          {},
                          {},
                          {}},
                .values = {angleValue(ConstructionAngle)}},
               {.title = "Draw Fixed Angles of 30" + DegreeSign + " and 60" + DegreeSign + ".",
                .draw = construction(*this, 7, &Geometry::DrawAngles30And60),
                .notes = {"An equilateral triangle has all its sides equal, and its internal "
                          "angles total 180" +
                              DegreeSign + ".",
                          "The chord equals the radius for an angle of 60" + DegreeSign +
                              ", which gives an equilateral triangle.",
                          "These properties allow first a 60" + DegreeSign +
                              " angle to be drawn accurately and then, by bisecting it as shown "
                              "before, the 30" +
                              DegreeSign + " angle.",
                          {}}},
               {.title = "Draw Fixed Angles of 90" + DegreeSign + " and 45" + DegreeSign + ".",
                .draw = construction(*this, 8, &Geometry::DrawAngles90And45),
                .notes = {"The semicircle shown spans 180" + DegreeSign +
                              ", made up of three chords of 60" + DegreeSign + " each.",
                          "Taking E to F as the base of a triangle, two arcs give the point G "
                          "exactly above the middle of the second chord, so 60 + (60 " +
                              Divide + " 2) gives the 90" + DegreeSign + " angle accurately.",
                          "Bisecting the 90" + DegreeSign + " angle gives the 45" + DegreeSign +
                              " angle.",
                          {}}},
           }}) {}

void Geometry::setDefaults() {
    // The default of 50 lies inside the 10 to 90 range that the angle setter checks.
    ConstructionAngle = 50;
    // StepMode zero makes stepDrawn() true for every block, so a page starts with its whole
    // construction shown.
    StepMode = 0;
    StepCount = 0;
}

void Geometry::triggerClicked(int, int) {
    // The count is raised before the mode test, so the first click still leaves it at zero. From
    // whole view, StepCount goes to 1 and is then reset to 0, showing only block 0; later clicks
    // give 1, 2 and so on.
    RESUME_NEXT(StepCount = ToInt16(StepCount + 1));
    if (StepMode == 0) {
        StepMode = True;
        StepCount = 0;
    }
    results();
}

// The setter and getter capture the angle by reference, so it must outlive the page. All three
// pages pass ConstructionAngle, so an edit on one shows on the others.
TopicWindow::PageValue Geometry::angleValue(std::int16_t& angle) {
    return {"Angle " + AngleSign, InputKindName::Angle, [&angle] { return FormatAngle(angle); },
            [&angle](double typed) {
                // The stored angle is WholeWithin applied to the typed value, and the two checks
                // below then test it against 90 at most and 10 at least.
                angle = WholeWithin(typed);
                CheckInputRange(angle, LargestAngle, AtMost);
                CheckInputRange(angle, SmallestAngle, AtLeast);
                // The dialog wrote the value as typed; the label shows the whole angle drawn.
                ShowStoredValue(FormatAngle(angle));
            }};
}

// The returned callback holds the window by reference and calls drawer as a member function
// pointer on it, so it is only usable while that window exists.
std::function<void()> Geometry::construction(Geometry& window, std::int16_t blocks, Drawer drawer) {
    return [&window, blocks, drawer] {
        // Calcbox keeps the usual height; nothing is drawn on it.
        window.setWorkingHeight(WorkingHeight);
        // stepShown() reads this to tell which block is the last one of the page now drawn.
        window.stepBlocks_ = blocks;
        // This wrap-around turns the button into a cycle. With 3 blocks, StepCount 2 shows every
        // block. The next click makes it 3, and the redraw resets it to 0 so only block 0 shows
        // again.
        if (window.StepCount >= blocks) {
            window.StepCount = 0;
        }
        (window.*drawer)();
        window.beginWorking();
    };
}

// In step mode a block is drawn once the count has reached its index. With StepCount 1, blocks 0
// and 1 are drawn and block 2 is not.
bool Geometry::stepDrawn(int block) const {
    return StepMode == 0 || StepCount >= block;
}

// This returns the same answer as stepDrawn(), but for each drawn block it also rewrites the
// button caption, so the caption from the last such call is the one left.
bool Geometry::stepShown(int block) {
    if (!stepDrawn(block)) {
        return false;
    }
    // The caption is only set when Trigger(0) returns a button; otherwise the drawn state is still
    // reported.
    if (QPushButton* button = Trigger(0)) {
        // The caption names the click that comes next. With 3 blocks, block 0 gives "Step 2.",
        // block 1 gives "Step 3.", and block 2, the last, gives FirstStep because the next click
        // wraps StepCount back to zero.
        button->setText(block == stepBlocks_ - 1 ? FirstStep
                                                 : "Step " + QString::number(block + 2) + ".");
    }
    return true;
}

} // namespace quorinth
