#include "topics/shapes/Geometry.h"

#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace quorinth {
namespace {

constexpr double Stretch = 1.28;
constexpr double Degree = 0.017453292;
constexpr double Tolerance = 0.01;

const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString GreaterThan = "Your input value is out of range and must be greater than ";

// The picture point of a logical point at the window's stretch.
QPointF At(double x, double y) {
    return {x, y * Stretch};
}

bool Near(const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) < Tolerance && std::abs(a.y() - b.y()) < Tolerance;
}

// The logical end of a line of the given length and direction from (x, y), true on the picture.
QPointF RayEnd(double x, double y, double length, double degrees) {
    return {x + length * std::cos(degrees * Degree),
            y - length * std::sin(degrees * Degree) / Stretch};
}

class GeometryTest : public TopicPageTest<Geometry> {
protected:
    QString button() const { return window.Trigger(0)->text(); }
    void click() { window.Trigger(0)->click(); }

    std::vector<DrawRecord> items(DrawKind kind) const { return picture().of(kind); }

    // A line between the logical points, in the colour number and line style.
    testing::AssertionResult line(QPointF from, QPointF to, std::int32_t colour,
                                  int style = SolidLine) const {
        for (const DrawRecord& item : items(DrawKind::Line)) {
            if (Near(item.from, At(from.x(), from.y())) && Near(item.to, At(to.x(), to.y())) &&
                item.colour == ColourFromNumber(colour) && item.lineStyle == style) {
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure() << "no line (" << from.x() << ", " << from.y()
                                           << ") to (" << to.x() << ", " << to.y() << ")";
    }

    // The filled discs of a colour and radius, as their logical centres rounded to whole units.
    std::vector<QPointF> dots(std::int32_t colour, double radius = 3) const {
        std::vector<QPointF> found;
        for (const DrawRecord& item : items(DrawKind::Circle)) {
            if (item.fill == ColourFromNumber(colour) && item.radius == radius) {
                found.emplace_back(std::round(item.from.x()), std::round(item.from.y() / Stretch));
            }
        }
        return found;
    }

    testing::AssertionResult dot(double x, double y, std::int32_t colour, double radius = 3) const {
        for (const QPointF& centre : dots(colour, radius)) {
            if (Near(centre, QPointF(x, y))) {
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure() << "no dot at (" << x << ", " << y << ")";
    }

    // A compass arc about the logical centre, from one direction to the other (degrees).
    testing::AssertionResult arc(double x, double y, double radius, double from, double to,
                                 std::int32_t colour) const {
        for (const DrawRecord& item : items(DrawKind::Arc)) {
            if (Near(item.from, At(x, y)) && item.radius == radius &&
                std::abs(item.startAngle - from * Degree) < 1e-5 &&
                std::abs(item.endAngle - to * Degree) < 1e-5 &&
                item.colour == ColourFromNumber(colour)) {
                return testing::AssertionSuccess();
            }
        }
        return testing::AssertionFailure()
               << "no arc about (" << x << ", " << y << ") from " << from << " to " << to;
    }

    // The strokes of arrowheads, each starting at a tip: the 41 of one arrowhead per tip.
    int arrowStrokesFrom(double x, double y) const {
        int strokes = 0;
        for (const DrawRecord& item : items(DrawKind::Line)) {
            strokes += Near(item.from, At(x, y)) && QLineF(item.from, item.to).length() < 10;
        }
        return strokes;
    }

    bool showsTexts(const std::vector<QString>& texts, int count) const {
        for (int index = 0; index < int(texts.size()); ++index) {
            if (picture().has(texts[index]) != (index < count)) {
                ADD_FAILURE() << texts[index].toStdString()
                              << (index < count ? " missing" : " shown");
                return false;
            }
        }
        return true;
    }

    // The picture of the page as the printer receives it.
    static QImage printedPicture() {
        PrinterCapture printer;
        ToolbarAction(PrintButton);
        for (const PrintedItem& item : printer.documents().at(0).items) {
            if (item.kind == PrintItem::Kind::Picture) {
                return item.picture;
            }
        }
        ADD_FAILURE() << "no picture printed";
        return {};
    }
};

const std::vector<QString> BisectLineSteps = {
    "1. Draw the line to be bisected.",
    "2. Scribe arcs from A and B.",
    "3. Draw line J-K.",
};

TEST_F(GeometryTest, EachClickShowsOneStepMoreAndTheClickAfterTheLastStartsAgain) {
    openPage(Geometry::BisectLinePage);
    EXPECT_EQ(button(), "Step 1.");
    EXPECT_TRUE(showsTexts(BisectLineSteps, 3));

    const struct {
        QString caption;
        int blocks;
    } clicks[] = {{"Step 2.", 1}, {"Step 3.", 2}, {"Step 1.", 3}, {"Step 2.", 1}};
    for (const auto& next : clicks) {
        SCOPED_TRACE(next.caption.toStdString());
        click();
        EXPECT_EQ(button(), next.caption);
        EXPECT_TRUE(showsTexts(BisectLineSteps, next.blocks));
    }
}

TEST_F(GeometryTest, EveryPageCountsItsStepsAndWrapsAfterTheLast) {
    const struct {
        int page;
        int blocks;
    } pages[] = {
        {Geometry::BisectLinePage, 3},         {Geometry::PerpendicularPage, 5},
        {Geometry::DivideLongDistancePage, 4}, {Geometry::BisectAnglePage, 4},
        {Geometry::RhombusCentrePage, 2},      {Geometry::CircleCentrePage, 3},
        {Geometry::RepeatAnglePage, 7},        {Geometry::Angles30And60Page, 7},
        {Geometry::Angles90And45Page, 8},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        openPage(page.page);
        EXPECT_EQ(button(), "Step 1.");
        for (int step = 1; step < page.blocks; ++step) {
            click();
            EXPECT_EQ(button(), "Step " + QString::number(step + 1) + ".");
        }
        click();
        EXPECT_EQ(button(), "Step 1.");
        click();
        EXPECT_EQ(button(), "Step 2.") << "the click after the last step shows step 1 alone";
        EXPECT_TRUE(window.Trigger(0)->isVisible());
        EXPECT_FALSE(window.Trigger(1)->isVisible());
        EXPECT_FALSE(window.Trigger(2)->isVisible());
    }
}

TEST_F(GeometryTest, RedrawsKeepTheStepAndOnlyTheSetUpShowsTheWholeConstruction) {
    openPage(Geometry::BisectLinePage);
    const QImage whole = printedPicture();
    click();

    window.results();
    window.Form_Resize();
    EXPECT_NE(printedPicture(), whole) << "the printout shows the step";
    ClipboardCapture clipboard;
    ToolbarAction(CopyButton);
    EXPECT_EQ(button(), "Step 2.");
    EXPECT_TRUE(showsTexts(BisectLineSteps, 1));

    openPage(Geometry::BisectLinePage);
    EXPECT_EQ(button(), "Step 1.");
    EXPECT_TRUE(showsTexts(BisectLineSteps, 3));
    EXPECT_EQ(printedPicture(), whole);
}

TEST_F(GeometryTest, AnAngleChangedInStepModeRedrawsTheSameSteps) {
    openPage(Geometry::BisectAnglePage);
    click();
    enterValue(0, "70");
    EXPECT_EQ(button(), "Step 2.");
    EXPECT_TRUE(picture().has("Steps to bisect an angle of  70\u00B0"));
    EXPECT_TRUE(picture().has("X  70\u00B0"));
    EXPECT_FALSE(picture().has("2. Scribe two lines at A and B."));
}

TEST_F(GeometryTest, BisectingALineDrawsEachStepAtItsPlace) {
    openPage(Geometry::BisectLinePage);
    click();
    // Step 1: the line A-B with its dots and letters, and the legend shown at every step.
    EXPECT_TRUE(line({330, 150}, {430, 150}, 0));
    EXPECT_TRUE(line({330, 150}, {230, 150}, 0));
    EXPECT_EQ(dots(2), (std::vector<QPointF>{{15, 260}, {15, 275}, {430, 150}, {230, 150}}));
    EXPECT_TRUE(picture().textAt("B", 430, 155));
    EXPECT_TRUE(picture().textAt("A", 225, 155));
    EXPECT_EQ(picture().text("A").colour, ColourFromNumber(2));
    EXPECT_FALSE(picture().text("A").bold);
    const DrawRecord heading = picture().text("Steps to bisect line A-B");
    EXPECT_TRUE(heading.bold && heading.underline);
    EXPECT_EQ(heading.colour, ColourFromNumber(1));
    for (const auto& [y, legend] : std::vector<std::pair<int, QString>>{
             {253, "Compasses point,"},
             {268, "i.e. centre of radius."},
             {285, "Line lengths are unimportant."},
             {300, "Choose any convenient radius to scribe the arcs."}}) {
        EXPECT_TRUE(picture().textAt(legend, 30, y));
        EXPECT_EQ(picture().text(legend).colour, ColourFromNumber(8));
    }
    EXPECT_TRUE(items(DrawKind::Arc).empty());

    click();
    // Step 2: dotted compass arms and arcs of radius 140 from A and B.
    const struct {
        QPointF centre;
        double direction;
    } arms[] = {{{230, 150}, 45}, {{430, 150}, 135}, {{230, 150}, 315}, {{430, 150}, 225}};
    for (const auto& arm : arms) {
        SCOPED_TRACE(arm.direction);
        const QPointF end = RayEnd(arm.centre.x(), arm.centre.y(), 140, arm.direction);
        EXPECT_TRUE(line(arm.centre, end, 6, DotLine));
        EXPECT_TRUE(
            arc(arm.centre.x(), arm.centre.y(), 140, arm.direction - 5, arm.direction + 5, 12));
    }
    EXPECT_FALSE(picture().has("J"));

    click();
    // Step 3: J-K through the crossings, with the right-angle mark.
    EXPECT_TRUE(line({330, 260}, {330, 40}, 1));
    for (const auto& [letter, y] : {std::pair{"J", 25}, std::pair{"K", 265}}) {
        const DrawRecord centred = picture().text(letter);
        EXPECT_NEAR((centred.from.x() + TextEnd(centred)) / 2, 330, 1) << letter;
        EXPECT_DOUBLE_EQ(centred.from.y(), picture().rowY(y));
        EXPECT_TRUE(centred.bold);
    }
    const std::vector<DrawRecord> boxes = items(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Near(boxes[0].from, At(330, 150)));
    EXPECT_TRUE(Near(boxes[0].to, At(342, 160)));
    EXPECT_EQ(boxes[0].colour, ColourFromNumber(9));
    EXPECT_FALSE(boxes[0].fill);
}

TEST_F(GeometryTest, ThePerpendicularDotsOnlyTheConstructedPoints) {
    openPage(Geometry::PerpendicularPage);
    EXPECT_TRUE(line({330, 150}, {480, 150}, 0));
    EXPECT_TRUE(line({330, 150}, {180, 150}, 0));
    EXPECT_TRUE(picture().textAt("Y", 480, 155));
    EXPECT_TRUE(picture().textAt("X", 175, 155));
    // X and Y carry no dot; P, A, B and C do.
    std::vector<QPointF> centres;
    for (const std::int32_t colour : {9, 12, 6}) {
        for (const QPointF& centre : dots(colour)) {
            centres.push_back(centre);
        }
    }
    EXPECT_EQ(centres, (std::vector<QPointF>{{330, 74}, {230, 150}, {430, 150}, {330, 226}}));
    EXPECT_EQ(picture().text("P").fontSize, 9 + 1);
    EXPECT_TRUE(picture().textAt("C", 340, 222));

    EXPECT_TRUE(line({330, 74}, {230, 150}, 6, DotLine));
    EXPECT_TRUE(line({330, 226}, {430, 150}, 6, DotLine));
    EXPECT_TRUE(arc(330, 74, 140, 215, 235, 12));
    EXPECT_TRUE(arc(330, 74, 140, 305, 325, 12));
    EXPECT_TRUE(arc(230, 150, 140, 305, 325, 6));
    EXPECT_TRUE(arc(430, 150, 140, 215, 235, 6));
    // The perpendicular: solid blue above the line, dotted brown below, and its right-angle mark.
    EXPECT_TRUE(line({330, 150}, {330, 40}, 1));
    EXPECT_TRUE(line({330, 150}, {330, 260}, 6, DotLine));
    const std::vector<DrawRecord> boxes = items(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Near(boxes[0].to, At(342, 140)));
    EXPECT_EQ(boxes[0].colour, ColourFromNumber(8));
}

TEST_F(GeometryTest, DividingADistanceStepsThreeIllustrationsTogether) {
    openPage(Geometry::DivideLongDistancePage);
    click();
    // Step 1: the fixed parts and only the subdividing line with its posts.
    for (const char* title :
         {"1. Inside vertical.", "2. Sports Field Running Track.", "3. Subdividing."}) {
        EXPECT_TRUE(picture().text(title).bold);
    }
    EXPECT_TRUE(line({300, 188}, {650, 188}, 0));
    EXPECT_TRUE(line({650, 160}, {650, 215}, 6));
    EXPECT_TRUE(items(DrawKind::Arc).empty());
    EXPECT_EQ(arrowStrokesFrom(450, 180), 0);
    EXPECT_EQ(picture().count("Overlap"), 0);

    click();
    click();
    // Step 3: both sticks and ropes, "Overlap" twice, and the bisection of A-B.
    EXPECT_TRUE(picture().textAt("Overlap", 180, 158));
    EXPECT_TRUE(picture().textAt("Overlap", 455, 88));
    EXPECT_TRUE(arc(300, 48, 200, 350, 10, 12));
    EXPECT_TRUE(arc(650, 48, 200, 170, 190, 12));
    EXPECT_TRUE(line({475, 200}, {475, 275}, 1));
    EXPECT_TRUE(dot(450, 238, 12, 2));
    EXPECT_TRUE(dot(500, 238, 12, 2));
    EXPECT_FALSE(picture().has("D"));

    click();
    // Step 4: the arrows' tips, each with its arrowhead, and the second bisection.
    const struct {
        double x;
        double y;
    } tips[] = {{450, 180}, {500, 170}, {415, 220}, {365, 230}};
    for (const auto& tip : tips) {
        EXPECT_EQ(arrowStrokesFrom(tip.x, tip.y), 41) << tip.x << ", " << tip.y;
    }
    EXPECT_TRUE(picture().textAt("Further bisect C-D", 420, 298));
    EXPECT_TRUE(arc(365, 278, 35, 30, 55, 12));
    EXPECT_TRUE(arc(415, 278, 35, 210, 240, 12));
    EXPECT_TRUE(line({390, 240}, {390, 315}, 1));
}

TEST_F(GeometryTest, TheAngleBisectorHalvesTheAngleAsAFraction) {
    const struct {
        QString typed;
        double half;
        QString heading;
        QString bisector;
        bool fullSize; // the bisector of 450 fits the picture
    } cases[] = {
        {"50", 25, "Steps to bisect an angle of  50\u00B0", "C  25\u00B0", true},
        {"45", 22.5, "Steps to bisect an angle of  45\u00B0", "C  22.5\u00B0", true},
        // Below the base line the figure is drawn smaller to stay inside the picture.
        {"-50", -25, "Steps to bisect an angle of -50\u00B0", "C -25\u00B0", false},
    };
    openPage(Geometry::BisectAnglePage);
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        const DrawRecord heading = picture().text(entry.heading);
        EXPECT_TRUE(heading.bold && heading.underline);
        EXPECT_TRUE(picture().text(entry.bisector).bold);
        const std::vector<DrawRecord> bisectors = picture().lines(1);
        ASSERT_EQ(bisectors.size(), 1u);
        const QLineF bisector(bisectors[0].from, bisectors[0].to);
        EXPECT_EQ(bisector.p1(), At(150, 275));
        EXPECT_NEAR(bisector.angle(), entry.half < 0 ? entry.half + 360 : entry.half, 1e-3);
        if (entry.fullSize) {
            EXPECT_NEAR(bisector.length(), 450, 1e-3);
        } else {
            EXPECT_LT(bisector.length(), 450);
        }
        const QPointF tip = bisector.p2();
        EXPECT_TRUE(dot(std::round(tip.x()), std::round(tip.y() / Stretch), 1));
    }
    // A negative angle's dotted mark runs from the lower arm at -50 degrees (310) up to the base
    // line, with no radius drawn: the angle is no longer handed to the surface as it is, which
    // drew 50 degrees above the line with a radius to its end.
    std::vector<DrawRecord> marks;
    for (const DrawRecord& item : items(DrawKind::Arc)) {
        if (item.lineStyle == DotLine) {
            marks.push_back(item);
        }
    }
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].from, At(150, 275));
    EXPECT_NEAR(marks[0].startAngle, 310 * Degree, 1e-5);
    EXPECT_EQ(marks[0].endAngle, 0);
    EXPECT_FALSE(marks[0].radiusToStart || marks[0].radiusToEnd);
}

// The labels of the arm and the bisector and the angle's sign stand clear of every other text:
// the figure is drawn smaller where a label would stand on the heading or the steps, and the
// sign of a negative angle stands inside its mark where it would touch the letter A.
TEST_F(GeometryTest, TheBisectedAnglesLabelsAndSignStandClearOfTheTexts) {
    for (const int angle : {90, 80, 50, 10, -10, -35, -50, -90}) {
        SCOPED_TRACE(angle);
        openPage(Geometry::BisectAnglePage);
        enterValue(0, QString::number(angle));
        const DrawingRecord record = picture();
        const QString degrees = (angle < 0 ? "" : " ") + QString::number(angle) + "\u00B0";
        const QString halfDegrees =
            (angle < 0 ? "" : " ") + QString::number(angle / 2.0) + "\u00B0";
        const std::vector<DrawRecord> texts = record.textItems();
        for (const QString& label : {"X " + degrees, "C " + halfDegrees, QString("\u00F8")}) {
            const DrawRecord shown = record.text(label);
            for (const DrawRecord& other : texts) {
                if (other.text != label) {
                    EXPECT_TRUE(ItemsApart(shown, other));
                }
            }
        }
    }
}

TEST_F(GeometryTest, TheAngleBisectorsArcsFollowTheAngle) {
    openPage(Geometry::BisectAnglePage);
    enterValue(0, "90");
    // The arm X is vertical, and shorter than 300 so that its label stands below the heading and
    // the steps (at 300 it stood on the heading); the compass takes half of it.
    std::optional<QLineF> arm;
    for (const DrawRecord& item : picture().lines(8)) {
        if (item.from == At(150, 275) && std::abs(item.to.x() - item.from.x()) < Tolerance) {
            arm = QLineF(item.from, item.to);
        }
    }
    ASSERT_TRUE(arm);
    EXPECT_LT(arm->length(), 300);
    const double compass = std::floor(arm->length()) / 2;
    EXPECT_TRUE(arc(150, 275, compass, 80, 100, 12));
    EXPECT_TRUE(arc(150, 275, compass, 350, 10, 12));
    EXPECT_TRUE(arc(150 + compass, 275, compass, 80, 100, 9)) << "about B";
    EXPECT_TRUE(arc(150, std::round(275 - compass / Stretch), compass, 350, 10, 9)) << "about A";

    // At 10 degrees the arcs about O and B start on 0 degrees: they are arcs, never whole
    // circles.
    enterValue(0, "10");
    EXPECT_TRUE(arc(150, 275, 150, 0.001, 20, 12));
    EXPECT_TRUE(arc(300, 275, 150, 0.001, 20, 9));
    for (const DrawRecord& circle : items(DrawKind::Circle)) {
        EXPECT_LE(circle.radius, 3) << "only dots are whole circles";
    }
}

TEST_F(GeometryTest, TheRhombusIsWholeAtItsFirstStepAndItsDiagonalsComeSecond) {
    openPage(Geometry::RhombusCentrePage);
    const auto diagonals = [this] {
        std::vector<DrawRecord> dashed;
        for (const DrawRecord& item : items(DrawKind::Line)) {
            if (item.lineStyle == DashLine) {
                dashed.push_back(item);
            }
        }
        return dashed;
    };
    // B = A + 225 at 50 degrees, as the ray's tip rounds it.
    const QPointF b = RayEnd(150, 250, 225, 50);
    const QPointF cornerB(std::round(b.x()), std::round(b.y()));

    click();
    EXPECT_EQ(button(), "Step 2.");
    EXPECT_EQ(dots(9),
              (std::vector<QPointF>{{150, 250}, cornerB, {375, 250}, cornerB + QPointF(225, 0)}));
    for (const char* letter : {"A", "B", "C", "D"}) {
        EXPECT_FALSE(picture().text(letter).bold) << letter;
        EXPECT_EQ(picture().text(letter).colour, ColourFromNumber(0)) << letter;
    }
    EXPECT_TRUE(diagonals().empty());
    EXPECT_FALSE(picture().has("2. Connect the diagonals."));

    click();
    EXPECT_EQ(button(), "Step 1.");
    EXPECT_TRUE(line(cornerB, {375, 250}, 12, DashLine));
    EXPECT_TRUE(line({150, 250}, cornerB + QPointF(225, 0), 12, DashLine));
    EXPECT_EQ(diagonals().size(), 2u);
    // B-D comes before the sides B-C and D-C.
    const std::vector<DrawRecord> lines = items(DrawKind::Line);
    const auto firstIndexOf = [&](auto matches) {
        return std::find_if(lines.begin(), lines.end(), matches) - lines.begin();
    };
    const auto bd = firstIndexOf([](const DrawRecord& item) { return item.lineStyle == DashLine; });
    const auto sideBC = firstIndexOf([&](const DrawRecord& item) {
        return item.lineStyle == SolidLine && Near(item.from, At(cornerB.x(), cornerB.y()));
    });
    EXPECT_LT(bd, sideBC);

    click();
    EXPECT_EQ(button(), "Step 2.");
    EXPECT_TRUE(diagonals().empty());
}

TEST_F(GeometryTest, TheCirclesBoxIsSquareOnThePictureAndTheSketchesShowAtEveryStep) {
    openPage(Geometry::CircleCentrePage);
    click();
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(picture().textAt("Bisecting angles method.", 50, 295));
        EXPECT_TRUE(picture().text("Bisecting angles method.").underline);
        // The yellow disc outlined in black, then the sketch's grey circle.
        const std::vector<DrawRecord> circles = items(DrawKind::Circle);
        ASSERT_GE(circles.size(), 3u);
        EXPECT_EQ(circles[0].fill, ColourFromNumber(14));
        EXPECT_DOUBLE_EQ(circles[0].radius, 100);
        EXPECT_EQ(circles[2].colour, ColourFromNumber(8));
        EXPECT_FALSE(circles[2].fill);
        EXPECT_NEAR(circles[2].from.y(), 280 * Stretch - 50, Tolerance);
        EXPECT_EQ(items(DrawKind::Box).size(), step >= 2 ? 1u : 0u);
        click();
    }
    openPage(Geometry::CircleCentrePage);
    const DrawRecord box = items(DrawKind::Box).at(0);
    EXPECT_NEAR(box.to.x() - box.from.x(), 200, Tolerance);
    EXPECT_NEAR(box.to.y() - box.from.y(), 200, Tolerance);
    EXPECT_NEAR(box.from.y(), 150 * Stretch - 100, Tolerance);
    EXPECT_TRUE(
        line(QPointF(325, 150 + 100 / Stretch), QPointF(525, 150 - 100 / Stretch), 12, DashLine));
}

TEST_F(GeometryTest, TheCopiedAngleCarriesTheChordOfTheAngle) {
    const struct {
        QString typed;
        int rayLength;
        double chord;
        double direction;
    } cases[] = {
        {"50", 63, 63.39, 115},
        {"45", 57, 57.40, 112}, // 112.5 rounds to the even 112
        {"90", 106, 106.07, 135},
    };
    const QPointF q(425, 270);
    const QPointF j(350, 270);
    openPage(Geometry::RepeatAnglePage);
    EXPECT_TRUE(picture().has("Steps to copy an angle of 50\u00B0"));
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        const QPointF r = RayEnd(q.x(), q.y(), entry.rayLength, entry.direction);
        EXPECT_TRUE(line(q, r, 8, DotLine));
        bool chordArc = false;
        for (const DrawRecord& item : items(DrawKind::Arc)) {
            chordArc |= Near(item.from, At(q.x(), q.y())) &&
                        std::abs(item.radius - entry.chord) < 0.01 &&
                        std::abs(item.startAngle - (entry.direction - 10) * Degree) < 1e-5;
        }
        EXPECT_TRUE(chordArc);
        // R lies on the arc of radius 75 about J, within its 0 to 120 degrees.
        const QPointF fromJ = At(r.x(), r.y()) - At(j.x(), j.y());
        EXPECT_NEAR(std::hypot(fromJ.x(), fromJ.y()), 75, 1);
        const double direction = std::atan2(-fromJ.y(), fromJ.x()) / Degree;
        EXPECT_GT(direction, 0);
        EXPECT_LT(direction, 120);
        EXPECT_TRUE(line(j, RayEnd(j.x(), j.y(), 150, entry.typed.toDouble()), 9));
    }
    EXPECT_TRUE(arc(350, 270, 75, 0.0001, 120, 12));
}

// The letters B of the rhombus and Q and R of the copied angle stand at their own places where
// no line of the figure strikes them there; where one would (the diagonal B-D at -90 degrees,
// the line J-K and the arrow of half the angle at -10), they move clear of every line.
TEST_F(GeometryTest, TheLettersOfTheConstructionsStandClearOfItsLines) {
    const struct {
        int page;
        QString angle;
        QStringList letters;
        std::vector<QPointF> ownPlaces; // where the letters stand when clear, or none
    } cases[] = {
        {Geometry::RhombusCentrePage, "50", {"B"}, {{300, 105}}},
        {Geometry::RhombusCentrePage, "-90", {"B"}, {}},
        {Geometry::RepeatAnglePage, "50", {"Q"}, {{425, 275}}},
        {Geometry::RepeatAnglePage, "-10", {"Q", "R"}, {}},
        {Geometry::RepeatAnglePage, "-50", {"Q", "R"}, {}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(testing::Message()
                     << "page " << entry.page << " at " << entry.angle.toStdString());
        openPage(entry.page);
        enterValue(0, entry.angle);
        for (const QString& letter : entry.letters) {
            // A line may run along the blank under the letter, 2 units high.
            const QRectF place = TextPlace(picture().text(letter)).adjusted(0, 0, 0, -2);
            for (const DrawRecord& line : items(DrawKind::Line)) {
                EXPECT_FALSE(LineCrosses({line.from, line.to}, place))
                    << letter.toStdString() << " struck by a line from (" << line.from.x() << ", "
                    << line.from.y() << ") to (" << line.to.x() << ", " << line.to.y() << ")";
            }
        }
        for (std::size_t index = 0; index < entry.ownPlaces.size(); ++index) {
            const QPointF own = entry.ownPlaces[index];
            EXPECT_TRUE(picture().textAt(entry.letters[int(index)], own.x(), own.y()));
        }
    }
}

TEST_F(GeometryTest, TheFixedAnglesStandAtTheirConstructedPoints) {
    openPage(Geometry::Angles30And60Page);
    EXPECT_TRUE(dot(400, 174, 12)) << "R, the chord's tip from Q";
    EXPECT_TRUE(picture().textAt("R", 390, 154));
    EXPECT_TRUE(arc(475, 275, 150, 110, 130, 12));
    EXPECT_TRUE(picture().has("60\u00B0"));
    EXPECT_TRUE(line({325, 275}, RayEnd(325, 275, 300, 30), 2));

    openPage(Geometry::Angles90And45Page);
    const struct {
        const char* letter;
        double x;
        double y;
    } points[] = {{"E", 245, 174}, {"F", 95, 174}};
    for (const auto& point : points) {
        EXPECT_TRUE(dot(point.x, point.y, 12)) << point.letter;
        EXPECT_TRUE(picture().textAt(point.letter, point.x, point.y - 20)) << point.letter;
    }
    EXPECT_TRUE(picture().textAt("G", 180, 53)) << "G = (170, 73), straight above P";
    EXPECT_TRUE(line({245, 174}, {95, 174}, 6, DotLine));
    EXPECT_TRUE(line({170, 275}, RayEnd(170, 275, 300, 90), 9));
    EXPECT_TRUE(line({170, 275}, RayEnd(170, 275, 300, 45), 2));
    EXPECT_TRUE(arc(170, 275, 187.5, 85, 95, 2));
    EXPECT_TRUE(arc(170, 275, 190, 355, 5, 2));
}

TEST_F(GeometryTest, TheAngleIsAWholeNumberOfTenToNinetyDegreesEitherSign) {
    const struct {
        QString typed;
        QString label;
        std::vector<QString> messages;
    } cases[] = {
        {"95", " 90\u00B0", {Restricted + " 90\u00B0"}},
        {"5", " 10\u00B0", {GreaterThan + " 10\u00B0"}},
        {"0", " 10\u00B0", {GreaterThan + " 10\u00B0"}},
        {"-50", "-50\u00B0", {}},
        {"-95", "-90\u00B0", {Restricted + "-90\u00B0"}},
        {"45.5", " 46\u00B0", {}},
        {"44.5", " 44\u00B0", {}},
    };
    for (const int page :
         {Geometry::BisectAnglePage, Geometry::RhombusCentrePage, Geometry::RepeatAnglePage}) {
        SCOPED_TRACE(page);
        openPage(page);
        expectValuesOffered({"Angle \u00F8"}, {" 50\u00B0"});
        for (const auto& entry : cases) {
            SCOPED_TRACE(entry.typed.toStdString());
            messages.clear();
            enterValue(0, entry.typed);
            EXPECT_EQ(label(0), entry.label);
            EXPECT_EQ(RangeMessageTexts(messages), entry.messages);
        }
    }
    openPage(Geometry::BisectAnglePage);
    EXPECT_EQ(label(0), " 50\u00B0") << "a page change puts the angle back";
}

TEST_F(GeometryTest, OnlyTheAnglePagesOfferAValue) {
    for (const int page :
         {Geometry::BisectLinePage, Geometry::PerpendicularPage, Geometry::DivideLongDistancePage,
          Geometry::CircleCentrePage, Geometry::Angles30And60Page, Geometry::Angles90And45Page}) {
        SCOPED_TRACE(page);
        openPage(page);
        expectValuesOffered({}, {});
        EXPECT_EQ(ToolbarMask[window.TopicSlot()], 7);
    }
}

// The rhombus at any allowed angle stands inside the picture with its letters, dots, diagonals
// and centre, drawn smaller only where it would not fit; the mark and sign of the angle at A lie
// between its two sides, below the base line for an angle below it.
TEST_F(GeometryTest, TheRhombusFitsThePictureWithItsAngleMarkInTheAngle) {
    struct Case {
        QString typed;
        double angle;
        bool fullSize; // the side of 225 fits
    };
    const Case cases[] = {
        {"50", 50, true},    {"90", 90, true},   {"-35", -35, false},
        {"-90", -90, false}, {"-10", -10, true},
    };
    openPage(Geometry::RhombusCentrePage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        const NearestToEdge nearest = ItemNearestToEdge();
        EXPECT_GE(nearest.room, 0) << Described(nearest.item);

        // Side A-D along the base, and the diagonal A-C, whose middle is the centre.
        const std::vector<DrawRecord> sides = picture().lines(0);
        ASSERT_FALSE(sides.empty());
        EXPECT_EQ(sides[1].from, At(150, 250));
        const double side = sides[1].to.x() - sides[1].from.x();
        if (entry.fullSize) {
            EXPECT_EQ(side, 225);
        } else {
            EXPECT_LT(side, 225);
            EXPECT_GT(side, 40) << "the side reaches past the angle's mark";
        }
        std::vector<DrawRecord> diagonals;
        for (const DrawRecord& line : items(DrawKind::Line)) {
            if (line.lineStyle == DashLine) {
                diagonals.push_back(line);
            }
        }
        ASSERT_EQ(diagonals.size(), 2u);
        const QPointF centre = (diagonals[1].from + diagonals[1].to) / 2;
        EXPECT_TRUE(QRectF(window.Picture1()->rect()).contains(centre));

        // The dotted mark about A runs from one side to the other, through half the angle.
        std::vector<DrawRecord> marks;
        for (const DrawRecord& arc : items(DrawKind::Arc)) {
            if (arc.radius == 40) {
                marks.push_back(arc);
            }
        }
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].lineStyle, DotLine);
        EXPECT_FALSE(marks[0].radiusToStart || marks[0].radiusToEnd);
        double sweep = marks[0].endAngle - marks[0].startAngle;
        sweep += sweep <= 0 ? 2 * std::numbers::pi : 0;
        EXPECT_NEAR(sweep, std::abs(entry.angle) * Degree, 1e-4);
        const double middle = std::remainder(marks[0].startAngle + sweep / 2, 2 * std::numbers::pi);
        EXPECT_NEAR(middle, entry.angle / 2 * Degree, 1e-4);
        // The angle sign's centre seen from A between the two sides.
        const QPointF sign = TextPlace(picture().text(QStringLiteral("\u00F8"))).center();
        const double signDirection = std::atan2(250 * Stretch - sign.y(), sign.x() - 150) / Degree;
        EXPECT_GT(signDirection, std::min(entry.angle, 0.0));
        EXPECT_LT(signDirection, std::max(entry.angle, 0.0));
    }
}

// Every page that takes the angle draws each of its steps inside the picture at any allowed
// angle, at full size wherever the figure fits, else smaller; the angle's mark runs between the
// two sides of the angle, and the sign of a negative angle stands between them too.
TEST_F(GeometryTest, TheAnglePagesStayInsideThePictureWithTheMarkInTheAngle) {
    const struct {
        int page;
        int steps;
        QPointF vertex;
        double longest;      // the longest solid line from the vertex at full size
        double markMiddle;   // the direction of the mark's middle, as a part of the angle
        bool signed_;        // a sign marks the angle
        double fullSizeFrom; // the smallest angle at which the figure fits at full size
        double fullSizeTo;   // the largest; at 90 the bisection's labels would stand on the steps
    } pages[] = {
        {Geometry::BisectAnglePage, 4, {150, 275}, 450, 0.5, true, 10, 50},
        {Geometry::RhombusCentrePage, 2, {150, 250}, 225, 0.5, true, -10, 90},
        {Geometry::RepeatAnglePage, 7, {50, 150}, 150, 0, false, 10, 90},
    };
    for (const auto& page : pages) {
        for (const double angle : {-90, -35, -10, 10, 50, 90}) {
            SCOPED_TRACE(testing::Message() << "page " << page.page << " at " << angle);
            openPage(page.page);
            enterValue(0, QString::number(angle));
            const QPointF vertex = At(page.vertex.x(), page.vertex.y());

            double longest = 0;
            for (const DrawRecord& line : picture().of(DrawKind::Line)) {
                if (line.from == vertex && line.lineStyle == SolidLine) {
                    longest = std::max(longest, QLineF(line.from, line.to).length());
                }
            }
            if (angle >= page.fullSizeFrom && angle <= page.fullSizeTo) {
                EXPECT_NEAR(longest, page.longest, 1e-3);
            } else {
                EXPECT_LT(longest, page.longest);
            }

            // The mark, the smallest arc about the vertex, sweeps the angle between its sides.
            std::optional<DrawRecord> mark;
            for (const DrawRecord& arc : items(DrawKind::Arc)) {
                if (arc.from == vertex && (!mark || arc.radius < mark->radius)) {
                    mark = arc;
                }
            }
            ASSERT_TRUE(mark);
            EXPECT_FALSE(mark->radiusToStart || mark->radiusToEnd);
            double sweep = mark->endAngle - mark->startAngle;
            sweep += sweep <= 0 ? 2 * std::numbers::pi : 0;
            EXPECT_NEAR(sweep, std::abs(angle) * Degree, 1e-4);
            const double middle =
                std::remainder(mark->startAngle + sweep / 2, 2 * std::numbers::pi);
            EXPECT_NEAR(middle, page.markMiddle * angle * Degree, 1e-4);
            if (page.signed_ && angle < 0) {
                const QPointF sign = TextPlace(picture().text(QStringLiteral("\u00F8"))).center();
                const QPointF fromVertex = sign - vertex;
                const double direction = std::atan2(-fromVertex.y(), fromVertex.x()) / Degree;
                EXPECT_GT(direction, angle);
                EXPECT_LT(direction, 0);
            }

            // The whole construction, then each step as the step button shows it.
            for (int step = 0; step <= page.steps; ++step) {
                const NearestToEdge nearest = ItemNearestToEdge();
                EXPECT_GE(nearest.room, 0) << "step " << step << ": " << Described(nearest.item);
                click();
            }
        }
    }
}

} // namespace
} // namespace quorinth
