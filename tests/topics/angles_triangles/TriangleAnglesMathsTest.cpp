/*
 * Checks the triangle and angles topic pages by opening each page, clicking its trigger buttons,
 * feeding or seeding the random draws, and reading back what Picture1 and the working window
 * recorded. The fixture's helpers pull shown numbers out of the recorded texts, find particular
 * lines such as the octagon spoke or the locus line, and turn Picture2's pixel place into Picture1
 * units. Drags of the object are simulated by sending press, move and release events straight to
 * Picture2. Random pages are checked both with fed fractions, which fix one figure, and with
 * seeded streams, which check the angle rules over many figures.
 */
#include "topics/angles_triangles/TriangleAnglesMaths.h"

#include "platform/DragPicture.h"
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace quorinth {
namespace {

// Appended to every expected angle text, since the pages show angles with a degree sign.
const QString Degree = QStringLiteral("\u00B0");

class TriangleAnglesMathsTest : public TopicPageTest<TriangleAnglesMaths> {
protected:
    // Every page draws at stretch 1.
    DrawingRecord page() const { return DrawingRecord(*window.Picture1(), 1.0f); }

    // Index 0 is the first trigger (New Angles, Maximise or Scale UP), index 1 the second
    // (Minimise or Scale DOWN).
    void click(int index) { window.Trigger(index)->click(); }

    // The number a text of the picture starting with prefix shows after it, or none.
    std::optional<int> shownNumber(const QString& prefix) const {
        // Anchored at the start, so the digits must follow the prefix directly; the optional minus
        // lets negative values through.
        static const QRegularExpression number("^-?\\d+");
        // The first text that starts with the prefix and has a number after it wins; one with no
        // number after the prefix is passed over and the search goes on.
        for (const QString& text : page().texts()) {
            if (text.startsWith(prefix)) {
                // For "angle a = 60°" and prefix "angle a = ", the rest is "60°" and the match is
                // 60.
                const auto match = number.match(text.mid(prefix.size()));
                if (match.hasMatch()) {
                    return match.captured().toInt();
                }
            }
        }
        return std::nullopt;
    }
    int angle(const char* letter) const {
        // A missing text reads as -1000, so it fails the lower-bound checks in the random-figure
        // test.
        return shownNumber(QString("angle %1 = ").arg(letter)).value_or(-1000);
    }
    int side(int number) const {
        return shownNumber(QString("Side %1. = ").arg(number)).value_or(-1000);
    }
    QString workingText() const {
        const QStringList texts = working().texts();
        // Joined into one string so a whole working can be compared at once and shown in
        // SCOPED_TRACE.
        return texts.isEmpty() ? QString() : texts.join(" | ");
    }

    // Draws the page once more, on draws that are fed for the given number of attempts.
    void redrawFeeding(std::initializer_list<float> attempt, int attempts) {
        // The same fractions are queued once per attempt, so a drawing that throws an attempt away
        // and tries again meets the same draws each time.
        for (int count = 0; count < attempts; ++count) {
            QueueRandomFractions(attempt);
        }
        // results() redraws the page, taking its draws from the queued fractions.
        window.results();
    }

    // The octagon's diagonal half-width d: the spoke from the centre up and right.
    std::optional<double> octagonD() const {
        // Only colour-0 lines from the centre (200, 125) are checked; the spoke going up and right
        // gives d as its x offset, e.g. 71 at the opening size of 100 and 35 at 50.
        for (const DrawRecord& line : page().lines(0)) {
            if (line.from == QPointF(200, 125) && line.to.x() > 200 && line.to.y() < 125) {
                return line.to.x() - 200;
            }
        }
        return std::nullopt;
    }

    // The locus line along the object's path, y 125 from x 150.
    std::optional<DrawRecord> locusLine() const {
        for (const DrawRecord& line : page().of(DrawKind::Line)) {
            // The locus is the level line starting at (150, 125); its end x follows the object.
            if (line.from == QPointF(150, 125) && line.to.y() == 125) {
                return line;
            }
        }
        return std::nullopt;
    }

    // The object picture's place in Picture1's logical units.
    QPointF objectPlace() const {
        const PictureBox& picture = *window.Picture1();
        const QPoint pixels = window.Picture2()->pos();
        // Pixels are divided by Picture1's pixels per unit and rounded half to even, so small
        // pixel rounding gives back whole logical units.
        return {RoundHalfEven(pixels.x() / picture.pixelsPerUnitX()),
                RoundHalfEven(pixels.y() / picture.pixelsPerUnitY())};
    }

    // The user drags the object and lets it go over the picture at the logical x.
    void dragObjectTo(double x) {
        DragPicture& object = *window.Picture2();
        const PictureBox& picture = *window.Picture1();
        // The drop point in pixels: the logical x scaled to pixels, 10 pixels down.
        const QPoint over(int(RoundHalfEven(x * picture.pixelsPerUnitX())), 10);
        mouse(object, QEvent::MouseButtonPress, QPoint(5, 10), Qt::LeftButton);
        // Subtracting the object's position turns the point from the object's parent coordinates
        // into the object's own, which is what a mouse event on the object expects.
        mouse(object, QEvent::MouseMove, over - object.pos(), Qt::LeftButton);
        // No buttons are held at release, as after a real drop.
        mouse(object, QEvent::MouseButtonRelease, over - object.pos(), Qt::NoButton);
    }

    static void mouse(QWidget& widget, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
        // The button that changed is always the left one; held gives the buttons still down.
        QMouseEvent event(type, local, widget.mapToGlobal(local), Qt::LeftButton, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }
};

// For each page: which of the three triggers show and their labels, the notes that TheoryButton
// fills, and that only the locus page shows the draggable object and a tooltip.
TEST_F(TriangleAnglesMathsTest, PagesShowTheirButtonsAndNotes) {
    struct Case {
        int page;
        QStringList actions;
        QString firstNote;
    };
    const Case cases[] = {
        {0, {"New Angles"}, "A triangle is a three sided polygon."},
        {1, {"New Angles"}, "Congruent means consistent or the same as."},
        {2, {"New Angles"}, "A quadrilateral is a four sided shape, quad meaning four."},
        {3,
         {"New Angles"},
         "To measure exterior angles it is necessary to extend the lines which make up the sides "
         "of a triangle."},
        {4, {"Maximise", "Minimise"}, "An octagon is an eight sided figure."},
        {5,
         {},
         "The locus is the path of a point that keeps a rule, here equally far from the fixed "
         "points A and B."},
        {6,
         {"Scale UP", "Scale DOWN"},
         "Enlargement or reduction in the size of a drawing occurs when a scale factor is applied "
         "to all the measurements which make up the object size."},
        {7,
         {"Scale UP", "Scale DOWN"},
         "Apply a negative scale factor and the image turns upside down."},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.page);
        openPage(test.page);
        for (int index = 0; index < 3; ++index) {
            // Triggers past the page's action count must be hidden; page 5 has none.
            EXPECT_EQ(window.Trigger(index)->isVisible(), index < test.actions.size());
            if (index < test.actions.size()) {
                EXPECT_EQ(window.Trigger(index)->text(), test.actions[index]);
            }
        }
        window.TheoryButton();
        EXPECT_EQ(NotesText[1], test.firstNote);
        EXPECT_FALSE(NotesText[2].isEmpty());
        EXPECT_TRUE(NotesText[3].isEmpty());
        EXPECT_TRUE(NotesText[4].isEmpty());
        EXPECT_EQ(window.Picture2()->isVisible(), test.page == TriangleAnglesMaths::LocusPage);
        EXPECT_EQ(window.Picture1()->toolTip().isEmpty(),
                  test.page != TriangleAnglesMaths::LocusPage);
    }
}

TEST_F(TriangleAnglesMathsTest, OctagonButtonsStepTheSizeWithinItsLimits) {
    openPage(TriangleAnglesMaths::OctagonPage);
    EXPECT_EQ(octagonD(), 71);
    // Minimise steps the size down by 10 from 100 and stops at 50, which is why 50 appears twice.
    for (const int size : {90, 80, 70, 60, 50, 50}) {
        click(1);
        EXPECT_EQ(window.OctagonSize, size);
    }
    EXPECT_EQ(octagonD(), 35);
    // Set straight to 200, the top limit, Maximise leaves it there.
    window.OctagonSize = 200;
    click(0);
    EXPECT_EQ(window.OctagonSize, 200);
    EXPECT_TRUE(page().textAt("Each octagon internal angle = 135" + Degree, 50, 280));
    // Drawn at 200 the octagon would reach through the first two texts: it is drawn as large as
    // its room above them takes.
    EXPECT_LT(octagonD(), 141);
    // No colour-0 line of the octagon may pass through the place of either angle text.
    for (const QString& text :
         {"Each octagon internal angle = 135" + Degree, "Sum of internal angles = 1080" + Degree}) {
        const QRectF place = TextPlace(page().text(text));
        for (const DrawRecord& line : page().lines(0)) {
            EXPECT_FALSE(LineCrosses(QLineF(line.from, line.to), place)) << text.toStdString();
        }
    }
    EXPECT_TRUE(working().textAt(
        "Octagon interior angles = 135" + Degree + "  \u00D7 8 sides = 1080" + Degree, 10, 25));
    openPage(TriangleAnglesMaths::OctagonPage);
    // Reopening the page puts the size back to 100.
    EXPECT_EQ(window.OctagonSize, 100);
}

TEST_F(TriangleAnglesMathsTest, EnlargementFollowsTheScaleFactor) {
    openPage(TriangleAnglesMaths::EnlargementPage);
    EXPECT_TRUE(page().has("Scale factor = 3"));
    // From the opening factor of 3, three Scale DOWN clicks go 2, 1, 1: the factor stops at 1.
    for (int click = 0; click < 3; ++click) {
        this->click(1);
    }
    EXPECT_EQ(window.ScaleFactor, 1);
    EXPECT_EQ(page().count("50"), 4) << "the object's and the image's sizes";
    // Five Scale UP clicks from 1 go 2, 3, 4, 5, 5: it stops at 5, and the image sizes show as 5 ×
    // 50 = 250.
    for (int click = 0; click < 5; ++click) {
        this->click(0);
    }
    EXPECT_EQ(window.ScaleFactor, 5);
    EXPECT_TRUE(page().textAt("Scale factor = 5", 450, 20));
    EXPECT_EQ(page().count("250"), 2);
    openPage(TriangleAnglesMaths::EnlargementPage);
    EXPECT_EQ(window.ScaleFactor, 3);
}

TEST_F(TriangleAnglesMathsTest, NegativeScaleFactorSharesTheDistanceBetweenTheCentres) {
    openPage(TriangleAnglesMaths::NegativeScalePage);
    EXPECT_TRUE(page().textAt("Scale factor = (-3)", 300 + 75, 20)) << "drawn 75 units right";
    // The 250 cm between the centres is shared in the ratio 1 : 3: 250 / 4 = 62.5 shows as 62,
    // leaving 188.
    EXPECT_TRUE(page().has("Distance d1 = 62 cm"));
    EXPECT_TRUE(page().has("Distance d2 = 188 cm"));
    EXPECT_TRUE(working().fraction("188", "62", 30, 8, 10, 200)) << "the working is not offset";
    EXPECT_TRUE(working().textOnRow("= -3", 30, 100)) << "the text routine trims the blank";

    struct Case {
        std::int16_t s;
        int d1;
    };
    // d1 = 250 / (s + 1) rounded: 125, 83.3 shows as 83, 50, and 41.7 shows as 42; d2 is the rest
    // of 250.
    for (const Case& test : {Case{1, 125}, {2, 83}, {4, 50}, {5, 42}}) {
        SCOPED_TRACE(test.s);
        window.ScaleFactor = test.s;
        window.results();
        EXPECT_TRUE(page().has(QString("Distance d1 = %1 cm").arg(test.d1)));
        EXPECT_TRUE(page().has(QString("Distance d2 = %1 cm").arg(250 - test.d1)));
    }
    click(0);
    EXPECT_EQ(window.ScaleFactor, 5) << "Scale UP stops at 5";
    window.ScaleFactor = 1;
    click(1);
    EXPECT_EQ(window.ScaleFactor, 1) << "Scale DOWN stops at 1";
    // At factor 1 both distances are 125, so the working shows 125 over 125.
    EXPECT_TRUE(working().fraction("125", "125", 30, 8, 10, 200));
}

TEST_F(TriangleAnglesMathsTest, DroppingTheObjectMovesItAndTheLocus) {
    openPage(TriangleAnglesMaths::LocusPage);
    // The object starts at (45, 85) while ObjectX is 300, and the locus line ends at 320, 20 past
    // ObjectX.
    EXPECT_EQ(objectPlace(), QPointF(45, 85));
    EXPECT_EQ(window.ObjectX, 300);
    EXPECT_EQ(window.Picture1()->toolTip(), "Drag the object in the direction of travel.");
    EXPECT_EQ(locusLine()->to.x(), 320);

    // A drop at x 250 moves ObjectX and the locus end to 250 and 270, and colours the line with
    // colour 12.
    window.Picture1_DragDrop(window.Picture2(), 250, 40);
    EXPECT_EQ(window.ObjectX, 250);
    EXPECT_EQ(objectPlace(), QPointF(250, 85)) << "only the left edge follows the drop";
    EXPECT_EQ(locusLine()->to.x(), 270);
    EXPECT_EQ(locusLine()->colour, ColourFromNumber(12));
    EXPECT_TRUE(page().textAt("Locus", 240, 127));

    dragObjectTo(150);
    // Allowed to be 1 off, since the drop goes through pixel rounding both ways.
    EXPECT_NEAR(window.ObjectX, 150, 1);
    EXPECT_EQ(locusLine()->colour, ColourFromNumber(15)) << "white at 150 or less";

    window.Picture1_DragDrop(window.Picture2(), 250, 40);
    // The object's logical place is kept through a resize of the form.
    window.setSize(13050, 9510); // a resize keeps the object's logical place
    window.Form_Resize();
    EXPECT_EQ(objectPlace(), QPointF(250, 85));
}

// On any page other than the locus page, a drop leaves ObjectX and the hidden object alone and
// only draws the page again.
TEST_F(TriangleAnglesMathsTest, DropsOnOtherPagesOnlyRedraw) {
    openPage(TriangleAnglesMaths::OctagonPage);
    window.Picture1()->cls();
    window.Picture1_DragDrop(window.Picture2(), 250, 40);
    EXPECT_EQ(window.ObjectX, 300);
    EXPECT_FALSE(window.Picture2()->isVisible());
    EXPECT_TRUE(octagonD().has_value()) << "redrawn";
}

TEST_F(TriangleAnglesMathsTest, InteriorAnglesOfAFedTriangle) {
    openPage(TriangleAnglesMaths::InteriorAnglesPage);
    // These fractions give two sides of 200 and a triangle with all three angles 60.
    redrawFeeding({0.5f, 0.5f, 0.28f}, 1);
    for (const char* letter : {"a", "b", "c"}) {
        EXPECT_TRUE(page().has(QString("angle %1 = 60").arg(letter) + Degree)) << letter;
    }
    EXPECT_TRUE(page().textAt("Side 1. = 200cm", 520, 240));
    EXPECT_TRUE(page().textAt("Side 2. = 200cm", 520, 270));
    EXPECT_TRUE(working().textAt("angles a + b + c = 60 + 60 + 60 = 180" + Degree, 10, 25));
    EXPECT_EQ(window.Trigger(0)->text(), "New Angles");
}

TEST_F(TriangleAnglesMathsTest, FiguresThatNeverFitGiveWayToTheFixedOnes) {
    openPage(TriangleAnglesMaths::InteriorAnglesPage);
    // The fed draws put the apex past the base end on every attempt, so after all attempts fail
    // the page draws the fixed figure: the 200 cm triangle with angles of 60.
    redrawFeeding({0, 0.99f, 0}, 1000); // the apex right of the base end every time
    // A count of exactly one shows the texts of failed attempts were cleared, not drawn over.
    EXPECT_EQ(page().count("Side 1. = 200cm"), 1) << "nothing of a thrown-away attempt stays";
    EXPECT_EQ(page().count("Side 2. = 200cm"), 1);
    EXPECT_EQ(page().count("Side 1. = 100cm"), 0);
    EXPECT_EQ(workingText(), "angles a + b + c = 60 + 60 + 60 = 180" + Degree);

    openPage(TriangleAnglesMaths::QuadrilateralPage);
    // With all attempts failing, the quadrilateral falls back to its fixed angles 80, 80, 100 and
    // 100.
    redrawFeeding({0.99f, 0.99f, 0.99f, 0.99f, 0.99f}, 1000);
    EXPECT_EQ(std::vector<int>({angle("a"), angle("b"), angle("c"), angle("d")}),
              std::vector<int>({80, 80, 100, 100}));
    EXPECT_EQ(page().count("Side 1. = 200cm"), 1);
    EXPECT_EQ(workingText(), "angles a + b + c + d = 80 + 80 + 100 + 100 = 360" + Degree);
}

TEST_F(TriangleAnglesMathsTest, RandomFiguresKeepTheirAngleRules) {
    // Seed 62 makes the 150 triangles the same on every run, so a failing figure can be found
    // again.
    SeedRandomStream(62);
    openPage(TriangleAnglesMaths::InteriorAnglesPage);
    for (int drawing = 0; drawing < 150; ++drawing) {
        click(0);
        SCOPED_TRACE(workingText().toStdString());
        EXPECT_TRUE(workingText().endsWith("= 180" + Degree));
        EXPECT_GE(side(1), 100);
        EXPECT_LE(side(1), 299);
        EXPECT_GE(side(2), 100);
        EXPECT_LE(side(2), 299);
        EXPECT_GE(angle("a"), 25);
        EXPECT_LE(angle("a"), 150);
        EXPECT_LE(angle("c"), 90);
        EXPECT_GE(angle("b"), 0);
    }

    openPage(TriangleAnglesMaths::CongruentPage);
    for (int drawing = 0; drawing < 100; ++drawing) {
        click(0);
        // Side 2 of A, then of B, both in colour 4 from the base line: B's apex mirrors A's
        // about x 276.
        std::vector<DrawRecord> sides2;
        // Colour-4 lines starting on the base line y 195 are side 2 of each triangle; mirrored
        // about x 276, their end x values add up to 552.
        for (const DrawRecord& line : page().lines(4)) {
            if (line.from.y() == 195) {
                sides2.push_back(line);
            }
        }
        ASSERT_EQ(sides2.size(), 2u);
        EXPECT_NEAR(sides2[0].to.x() + sides2[1].to.x(), 552, 1);
        EXPECT_NEAR(sides2[0].to.y(), sides2[1].to.y(), 0.01);
    }

    openPage(TriangleAnglesMaths::QuadrilateralPage);
    for (int drawing = 0; drawing < 100; ++drawing) {
        click(0);
        SCOPED_TRACE(workingText().toStdString());
        for (const char* letter : {"a", "b"}) {
            EXPECT_GE(angle(letter), 60);
            EXPECT_LE(angle(letter), 90);
        }
        EXPECT_LE(angle("c"), 170);
        EXPECT_TRUE(workingText().endsWith("= 360" + Degree));
    }

    openPage(TriangleAnglesMaths::ExteriorAnglesPage);
    for (int drawing = 0; drawing < 150; ++drawing) {
        click(0);
        SCOPED_TRACE(workingText().toStdString());
        const QStringList lines = working().texts();
        ASSERT_EQ(lines.size(), 5);
        EXPECT_TRUE(lines[3].endsWith("= 180" + Degree));
        EXPECT_TRUE(lines[4].endsWith("= 360" + Degree));
        // Drops the first four characters of the first line and takes the first word, the value of
        // a.
        const auto a = working().texts()[0].mid(4).section(' ', 0, 0).toInt();
        EXPECT_GE(a, 1);
        EXPECT_LE(a, 90);
    }
}

TEST_F(TriangleAnglesMathsTest, TheSameSeedDrawsTheSameFigures) {
    for (const int pageNumber : {0, 1, 2, 3}) {
        SCOPED_TRACE(pageNumber);
        openPage(pageNumber);
        // Seeding the same before each redraw must give the same texts; New Angles then draws from
        // the running stream and must differ.
        SeedRandomStream(7);
        window.results();
        const QStringList first = page().texts();
        SeedRandomStream(7);
        window.results();
        EXPECT_EQ(page().texts(), first);
        click(0);
        EXPECT_NE(page().texts(), first) << "New Angles draws a new figure";
    }
}

TEST_F(TriangleAnglesMathsTest, RightAnglesAtBothBaseCornersLevelTheTopSide) {
    openPage(TriangleAnglesMaths::QuadrilateralPage);
    // Three sides of 200, a = 90 and b = 90.
    redrawFeeding({0.5f, 0.5f, 0.5f, 30.0f / 90, 30.0f / 145}, 1);
    EXPECT_EQ(angle("a"), 90);
    EXPECT_EQ(angle("b"), 90);
    EXPECT_TRUE(workingText().endsWith("= 360" + Degree));
    const std::vector<DrawRecord> arcsAtP2 = [&] {
        std::vector<DrawRecord> found;
        for (const DrawRecord& arc : page().of(DrawKind::Arc)) {
            if (arc.colour == ColourFromNumber(2)) {
                found.push_back(arc);
            }
        }
        return found;
    }();
    ASSERT_EQ(arcsAtP2.size(), 1u);
    // The colour-2 arc at P2 runs from 270° to 359°, checked in radians at 0.017453292 per degree.
    EXPECT_NEAR(arcsAtP2[0].startAngle, 270 * 0.017453292, 1e-5);
    EXPECT_NEAR(arcsAtP2[0].endAngle, 359 * 0.017453292, 1e-5);
    // Side 3, from P2 to P3, runs level.
    const std::vector<DrawRecord> sides = page().lines(1);
    ASSERT_GE(sides.size(), 3u);
    EXPECT_NEAR(sides[2].from.y(), sides[2].to.y(), 0.01);
}

TEST_F(TriangleAnglesMathsTest, RaysUpAndDownAreExact) {
    openPage(TriangleAnglesMaths::ExteriorAnglesPage);
    window.Picture1()->cls();
    // DrawRay draws on CurrentPicture, so it is pointed at Picture1 with stretch 1 to match
    // page().
    CurrentPicture = window.Picture1();
    DrawStretchY = 1.0f;
    for (const std::int16_t angle : {90, 270, 0, 180}) {
        TriangleAnglesMaths::DrawRay(100, 100, 50, angle, 5, "r");
    }
    const std::vector<DrawRecord> rays = page().lines(5);
    ASSERT_EQ(rays.size(), 4u);
    // 90° points up, y falling from 100 to 50; 270° points down to y 150; 0° and 180° reach x 150
    // and 50 to within 1e-4.
    EXPECT_EQ(rays[0].to, QPointF(100, 50));
    EXPECT_EQ(rays[1].to, QPointF(100, 150));
    EXPECT_NEAR(rays[2].to.x(), 150, 1e-4);
    EXPECT_NEAR(rays[3].to.x(), 50, 1e-4);
    EXPECT_TRUE(page().textAt("r", 110, 42));
}

TEST_F(TriangleAnglesMathsTest, RandomPagesShowTheirWorking) {
    // Pages 0, 2 and 3 are the ones whose figures are drawn at random.
    for (const int pageNumber : {0, 2, 3}) {
        expectCalculationsShowWorking(pageNumber);
    }
}

// "New Angles" draws new angles: the calculations window, which showed the working of the angles
// before, closes, as it does when a value changes.
TEST_F(TriangleAnglesMathsTest, NewAnglesCloseTheWorkingOfTheOldOnes) {
    for (const int pageNumber : {0, 2, 3}) {
        expectCalculationsShowWorking(pageNumber);
        click(0);
        // Clicking New Angles after the working was shown must hide the calculations window.
        EXPECT_FALSE(CalcForm::instance().isVisible());
    }
}

} // namespace
} // namespace quorinth
