#include "topics/graphs_curves/SlopeTranslation.h"

#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/WindowSizing.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quorinth {
namespace {

constexpr int SlopeSlot = 74;
const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString Degrees = QStringLiteral("\u00B0");

double Length(const DrawRecord& line) {
    return std::hypot(line.to.x() - line.from.x(), line.to.y() - line.from.y());
}

class SlopeTranslationTest : public TopicPageTest<SlopeTranslation> {
protected:
    // The boxes of a colour, in the order drawn.
    std::vector<DrawRecord> boxes(std::int32_t colour) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& box : picture().of(DrawKind::Box)) {
            if (box.colour == ColourFromNumber(colour)) {
                found.push_back(box);
            }
        }
        return found;
    }

    void enterValues(const std::vector<QString>& typed) {
        for (int index = 0; index < int(typed.size()); ++index) {
            enterValue(index, typed[index]);
        }
    }
};

TEST_F(SlopeTranslationTest, ElevationShowsThePositiveGradientAndItsAngle) {
    openPage(SlopeTranslation::ElevationPage);

    EXPECT_EQ(window.caption(), "SLOPE and TRANSLATION:   Positive Gradient or Elevation.");
    expectValuesOffered({"distance AB", "distance BC"}, {"20cm", "15cm"});
    EXPECT_EQ(ToolbarMask[SlopeSlot], MaskPrint | MaskCopy | MaskNotes | MaskCalc);
    EXPECT_TRUE(picture().textAt("distance AB = 20cm", 30, 30));
    EXPECT_TRUE(picture().textAt("height BC = 15cm", 30, 50));
    EXPECT_TRUE(picture().textAt("Positive Gradient n = +0.75", 30, 70));
    EXPECT_TRUE(picture().has("(Gradient) = 36.87" + Degrees));
    // The legs share 400 picture units: AB 228.57 along, BC 171.43 up.
    const DrawRecord ab = picture().lines(5).front();
    EXPECT_EQ(ab.from, QPointF(350, 256));
    EXPECT_NEAR(Length(ab), 228.57, 0.01);
    const DrawRecord bc = picture().lines(9).front();
    EXPECT_NEAR(bc.from.x(), 578.57, 0.01);
    EXPECT_NEAR(bc.from.y() - bc.to.y(), 171.43, 0.01);
    const DrawRecord ca = picture().lines(2).front();
    EXPECT_EQ(ca.to, QPointF(350, 256));
    EXPECT_TRUE(picture().has(QStringLiteral("\u00F8")));
    EXPECT_EQ(picture().of(DrawKind::Arc).size(), 1u);

    EXPECT_TRUE(working().fraction("15cm", "20cm", 25, 8));
    EXPECT_TRUE(working().textOnRow("= 0.75", 25, 50));
    EXPECT_EQ(working().textsAfter("Angle of slope (elevation) = tan", 2),
              (std::vector<QString>{"-1", "(0.75) = 36.87" + Degrees}));
}

TEST_F(SlopeTranslationTest, DepressionShowsTheNegativeGradientAndItsAngle) {
    openPage(SlopeTranslation::DepressionPage);

    EXPECT_EQ(window.caption(), "SLOPE and TRANSLATION:   Negative Gradient or Depression.");
    EXPECT_TRUE(picture().textAt("Negative gradient = (-0.75)", 30, 70));
    EXPECT_TRUE(picture().has("Gradient = -36.87" + Degrees));
    EXPECT_TRUE(picture().fraction("height BC", "distance AB", 275, 8));
    // BC hangs down from B.
    const DrawRecord bc = picture().lines(3).front();
    EXPECT_NEAR(bc.to.y() - bc.from.y(), 171.43, 0.01);
    EXPECT_TRUE(working().fraction("15cm", "20cm", 25, 8));
    EXPECT_TRUE(working().textOnRow(") = (-0.75)", 25, 50));
    EXPECT_EQ(working().textsAfter("Angle of slope (depression) = tan", 2),
              (std::vector<QString>{"-1", "(-0.75) = -36.87" + Degrees}));
}

TEST_F(SlopeTranslationTest, TheGradientAndAngleFollowTheDistances) {
    struct Case {
        int page;
        QString ab;
        QString bc;
        QString gradient; // the gradient line
        QString angle;    // the end of the angle line
        size_t arcs;
    };
    const Case cases[] = {
        {SlopeTranslation::ElevationPage, "15", "15", "Positive Gradient n = +1",
         "(Gradient) =  45" + Degrees, 1},
        // No height: gradient 0, and no angle for the mark from 1 degree to run to.
        {SlopeTranslation::ElevationPage, "20", "0", "Positive Gradient n = +0",
         "(Gradient) =  0" + Degrees, 0},
        // A vertical rise has no gradient: its angle is told in words, never as tan⁻¹(undefined).
        {SlopeTranslation::ElevationPage, "0", "5", "Positive Gradient n = undefined",
         "Angle of slope (elevation) =  90" + Degrees + ": distance AB = 0, the line is vertical.",
         1},
        {SlopeTranslation::DepressionPage, "0", "5", "Negative gradient = undefined",
         "Angle of slope = -90" + Degrees + ": distance AB = 0, the line is vertical.", 1},
        // No depth: the arc from 360 degrees to 0 is no arc, not a whole circle.
        {SlopeTranslation::DepressionPage, "20", "0", "Negative gradient = 0",
         "Gradient =  0" + Degrees, 0},
        // No distances at all: no gradient, no angle, no arc.
        {SlopeTranslation::ElevationPage, "0", "0", "Positive Gradient n = undefined",
         "Angle of slope (elevation) is undefined: distance AB and height BC are 0, there is no "
         "line.",
         0},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.gradient.toStdString());
        openPage(entry.page);
        enterValues({entry.ab, entry.bc});
        ClearRecordedSkips();
        window.results();
        for (const std::string& skip : RecordedSkips()) {
            ADD_FAILURE() << skip;
        }
        EXPECT_TRUE(picture().textAt(entry.gradient, 30, 70));
        EXPECT_TRUE(picture().has(entry.angle));
        EXPECT_EQ(picture().of(DrawKind::Arc).size(), entry.arcs);
        expectNoInvalidNumber();
    }
    // Collapsed onto A.
    const DrawRecord ab = picture().lines(5).front();
    EXPECT_EQ(ab.from, ab.to);
}

// The angle line works the inverse tangent of the gradient it shows: the gradient is written with
// the figures the angle needs (tan-1(0.22) would be 12.41 degrees, not 12.23), and a result under
// 0.1 with three significant figures.
TEST_F(SlopeTranslationTest, TheAngleIsTheInverseTangentOfTheGradientShown) {
    struct Case {
        int page;
        QString ab;
        QString bc;
        QString gradient; // the working's gradient line, after the fraction
        QString angle;    // the working's angle line, after tan and the raised -1
    };
    const Case cases[] = {
        {SlopeTranslation::ElevationPage, "12.345", "2.675", "= 0.2167",
         "(0.2167) = 12.23" + Degrees},
        {SlopeTranslation::ElevationPage, "8", "1", "= 0.125", "(0.125) = 7.13" + Degrees},
        {SlopeTranslation::ElevationPage, "20", "0.0125", "= 0.000625",
         "(0.000625) = 0.0358" + Degrees},
        {SlopeTranslation::DepressionPage, "30", "1", ") = (-0.0333)",
         "(-0.0333) = -1.91" + Degrees},
        // An angle under 0.0001 degrees keeps three figures and its sign (once 0.00 degrees).
        {SlopeTranslation::ElevationPage, "150004.125", "0.0125", "= 8.333104E-08",
         "(8.333104E-08) = 4.77E-06" + Degrees},
        {SlopeTranslation::DepressionPage, "150004.125", "0.0125", ") = (-8.333104E-08)",
         "(-8.333104E-08) = -4.77E-06" + Degrees},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.ab + " " + entry.bc).toStdString());
        openPage(entry.page);
        enterValues({entry.ab, entry.bc});
        EXPECT_TRUE(working().textOnRow(entry.gradient, 25, 50));
        const QString line = entry.page == SlopeTranslation::ElevationPage
                                 ? "Angle of slope (elevation) = tan"
                                 : "Angle of slope (depression) = tan";
        EXPECT_EQ(working().textsAfter(line, 2), (std::vector<QString>{"-1", entry.angle}));
    }
}

// Without a distance AB the working tells the angle in words, never as an inverse tangent of
// "undefined", and no text of the picture stands over another (once the distance dimension's
// lines ran back through its label, over A and B).
TEST_F(SlopeTranslationTest, AVerticalRiseIsToldInWords) {
    struct Case {
        int page;
        QString bc;
        QString angle; // the working's angle line
    };
    const Case cases[] = {
        {SlopeTranslation::ElevationPage, "5",
         "Angle of slope (elevation) =  90" + Degrees + ": distance AB = 0, the line is vertical."},
        {SlopeTranslation::DepressionPage, "5",
         "Angle of slope (depression) = -90" + Degrees +
             ": distance AB = 0, the line is vertical."},
        {SlopeTranslation::DepressionPage, "0",
         "Angle of slope (depression) is undefined: distance AB and height BC are 0, there is "
         "no line."},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.angle.toStdString());
        openPage(entry.page);
        enterValues({"0", entry.bc});
        EXPECT_TRUE(working().textAt(entry.angle, 10, 50));
        const std::vector<DrawRecord> texts = picture().textItems();
        for (std::size_t first = 0; first < texts.size(); ++first) {
            for (std::size_t second = first + 1; second < texts.size(); ++second) {
                EXPECT_TRUE(ItemsApart(texts[first], texts[second]));
            }
        }
        for (const QString& text : picture().texts() + working().texts()) {
            // Once "tan⁻¹(undefined) = 90°" and "tan⁻¹undefined = -90°".
            EXPECT_FALSE(text.startsWith("(undefined)") || text.startsWith("undefined ="))
                << text.toStdString();
        }
    }
}

TEST_F(SlopeTranslationTest, ATriangleTooLargeForThePictureIsDrawnSmaller) {
    // The legs share 400 picture units where the picture holds the triangle with its dimensions
    // and point names; otherwise the triangle is drawn smaller until it just fits, its corner A
    // kept.
    struct Case {
        int page;
        QString ab;
        QString bc;
        bool smaller;
    };
    const Case cases[] = {
        {SlopeTranslation::ElevationPage, "20", "15", false},
        {SlopeTranslation::ElevationPage, "7", "24", true},
        {SlopeTranslation::ElevationPage, "100", "10", true},
        {SlopeTranslation::ElevationPage, "0", "5", true},
        {SlopeTranslation::DepressionPage, "20", "15", false},
        {SlopeTranslation::DepressionPage, "7", "24", true},
        {SlopeTranslation::DepressionPage, "100", "10", true},
        // A height too short for the label between its arrowheads has it beside them, further
        // right: "height" once ran off the picture.
        {SlopeTranslation::DepressionPage, "30.125", "1.005", true},
        {SlopeTranslation::ElevationPage, "20", "0.0125", true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE((entry.ab + " " + entry.bc).toStdString());
        openPage(entry.page);
        enterValues({entry.ab, entry.bc});
        const bool depression = entry.page == SlopeTranslation::DepressionPage;
        const DrawRecord ab = picture().lines(depression ? 1 : 5).front();
        const DrawRecord bc = picture().lines(depression ? 3 : 9).front();
        EXPECT_EQ(ab.from.x(), 350);
        EXPECT_NEAR(ab.from.y(), (depression ? 110 : 200) * DrawingRecord::DefaultStretch, 0.01);
        const double legs = Length(ab) + Length(bc);
        const NearestToEdge nearest = ItemNearestToEdge();
        EXPECT_GE(nearest.room, -0.01) << Described(nearest.item);
        if (entry.smaller) {
            EXPECT_LT(legs, 400);
            EXPECT_LT(nearest.room, 1.5) << "just fits: " << Described(nearest.item);
        } else {
            EXPECT_NEAR(legs, 400, 0.01);
        }
    }
}

// The angle sign stands beyond a white line along the bisector at A; at a tiny angle that line
// lies on the base and the hypotenuse, so it is drawn before them and rubs neither out.
TEST_F(SlopeTranslationTest, TheBisectorsWhiteLineLiesUnderTheTriangle) {
    for (const int page : {0, 1}) {
        SCOPED_TRACE(page);
        openPage(page);
        enterValues({"7777", "0.0777"});
        const std::vector<DrawRecord>& record = window.Picture1()->record();
        const auto white = std::find_if(record.begin(), record.end(), [](const DrawRecord& item) {
            return item.kind == DrawKind::Line && item.colour == ColourFromNumber(15);
        });
        ASSERT_NE(white, record.end());
        const auto firstSide =
            std::find_if(record.begin(), record.end(), [](const DrawRecord& item) {
                return item.kind == DrawKind::Line && item.colour != ColourFromNumber(15);
            });
        EXPECT_LT(white, firstSide);
        EXPECT_TRUE(picture().has(QStringLiteral("\u00F8")));
    }
}

// The angle sign stands inside the angle at A where it has room there; an angle too thin to hold
// it clear of the line AC (AB 7.5, BC 0.75) has it beyond AC, outside the triangle.
TEST_F(SlopeTranslationTest, TheAngleSignStandsClearOfTheLineAC) {
    const struct {
        int page;
        QString ab;
        QString bc;
        bool inside;
    } cases[] = {
        {SlopeTranslation::ElevationPage, "20", "15", true},
        {SlopeTranslation::ElevationPage, "7.5", "0.75", false},
        {SlopeTranslation::DepressionPage, "20", "15", true},
        {SlopeTranslation::DepressionPage, "7.5", "0.75", false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE((entry.ab + " " + entry.bc).toStdString());
        openPage(entry.page);
        enterValues({entry.ab, entry.bc});
        const bool depression = entry.page == SlopeTranslation::DepressionPage;
        const DrawRecord ac = picture().lines(depression ? 12 : 2).front();
        const QRectF sign = TextPlace(picture().text(QStringLiteral("\u00F8")));
        EXPECT_FALSE(LineCrosses({ac.from, ac.to}, sign));
        // Seen from A, the sign's centre lies between AB and AC, or beyond AC.
        const QPointF a = ac.to;
        const QPointF c = ac.from;
        const auto turn = [&](QPointF point) {
            return std::atan2(std::abs(point.y() - a.y()), point.x() - a.x());
        };
        EXPECT_EQ(turn(sign.center()) < turn(c), entry.inside);
    }
}

TEST_F(SlopeTranslationTest, EqualLegsGiveOneAndFortyFiveDegrees) {
    openPage(SlopeTranslation::ElevationPage);
    enterValues({"15", "15"});
    EXPECT_NEAR(Length(picture().lines(5).front()), 200, 1e-3);
    EXPECT_NEAR(Length(picture().lines(9).front()), 200, 1e-3);
    EXPECT_TRUE(working().textOnRow("= 1", 25, 50));
}

TEST_F(SlopeTranslationTest, LineSlopeWorksOutTheSignedSlope) {
    openPage(SlopeTranslation::LineSlopePage);

    expectValuesOffered({"Horizontal x1", "Vertical y1", "Horizontal x2", "Vertical y2"},
                        {"5", "(-6)", "(-3)", "6"});
    EXPECT_TRUE(picture().textAt("x1 = 5", 490, 10));
    EXPECT_TRUE(picture().textAt("y1 = (-6)", 490, 35));
    EXPECT_TRUE(picture().textAt("x2 = (-3)", 490, 60));
    EXPECT_TRUE(picture().textAt("y2 = 6", 490, 85));
    EXPECT_TRUE(picture().has("5,(-6)"));
    EXPECT_TRUE(picture().has("(-3),6"));
    EXPECT_TRUE(picture().textAt("Slope of line = -1.50", 430, 275));
    EXPECT_TRUE(working().textAt("Vertical distance = 6 to (-6) = 12", 10, 25));
    EXPECT_TRUE(working().textAt("Horizontal distance = (-3) to 5 = 8", 10, 50));
    EXPECT_TRUE(working().fraction("12", "8", 75, 8));
    EXPECT_TRUE(working().textOnRow("= -1.50", 75, 50));

    struct Case {
        std::vector<QString> typed;
        QString slope;
    };
    const Case cases[] = {
        {{"1", "1", "4", "7"}, "+2"},
        {{"4", "7", "1", "1"}, "+2"},
        {{"1", "7", "4", "1"}, "-2"},
        {{"4", "1", "1", "7"}, "-2"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed[0].toStdString() + entry.typed[1].toStdString());
        enterValues(entry.typed);
        EXPECT_TRUE(picture().textAt("Slope of line = " + entry.slope, 430, 275));
        EXPECT_TRUE(working().textOnRow("= " + entry.slope, 75, 50));
    }
}

TEST_F(SlopeTranslationTest, AVerticalLineHasNoSlope) {
    openPage(SlopeTranslation::LineSlopePage);
    enterValues({"2", "1", "2", "5"});
    EXPECT_TRUE(picture().textAt("Slope of line = undefined", 430, 275));
    EXPECT_TRUE(working().textAt("Horizontal distance = 2 to 2 = 0", 10, 50));
    // No run to divide by: said in words, as the Graphing page says it, and no sign before the
    // word (it read "Slope = + 4 / 0 = undefined").
    ASSERT_EQ(working().row(75).size(), 1u);
    EXPECT_TRUE(working().textAt("Slope = undefined: x1 = x2, the line is vertical.", 10, 75));

    // Two equal points: 0 over 0, undefined, with no sign.
    enterValues({"2", "1", "2", "1"});
    EXPECT_TRUE(picture().textAt("Slope of line = undefined", 430, 275));
    EXPECT_TRUE(working().fraction("0", "0", 75, 8));
    EXPECT_TRUE(working().textOnRow("= undefined", 75, 50));
    for (const DrawRecord& item : working().row(75)) {
        EXPECT_FALSE(item.text.contains(u'+') || item.text.contains(u'-'))
            << item.text.toStdString();
    }
    expectNoInvalidNumber();
}

TEST_F(SlopeTranslationTest, ValuesBeyondTheirLimitsAreClampedAndReported) {
    expectTypedValue(SlopeTranslation::CoordinatesPage, 0, "15", "12", {Restricted + "12"});
    expectTypedValue(SlopeTranslation::CoordinatesPage, 1, "-20", "(-12)", {Restricted + "(-12)"});
    expectTypedValue(SlopeTranslation::LineSlopePage, 2, "9", "9", {});
    expectTypedValue(SlopeTranslation::LineSlopePage, 3, "-13", "(-12)", {Restricted + "(-12)"});
    expectTypedValue(SlopeTranslation::TranslationPage, 2, "7", "5", {Restricted + "5"});
    expectTypedValue(SlopeTranslation::TranslationPage, 4, "9", "8", {Restricted + "8"});
    // Beyond 16 bits, a start or size is limited as any other.
    expectTypedValue(SlopeTranslation::TranslationPage, 0, "40000", "12", {Restricted + "12"});
    expectTypedValue(SlopeTranslation::ReflectionPage, 3, "40000", "5", {Restricted + "5"});
    // A negative box size is its magnitude.
    openPage(SlopeTranslation::TranslationPage);
    storeValue(2, -3);
    EXPECT_TRUE(picture().has("Box width = 3"));
}

TEST_F(SlopeTranslationTest, CoordinatesPlaceTheDotInSquaresFromTheOrigin) {
    openPage(SlopeTranslation::CoordinatesPage);

    EXPECT_EQ(window.caption(), "SLOPE and TRANSLATION:   X-Y Coordinates.");
    EXPECT_EQ(ToolbarMask[SlopeSlot], MaskPrint | MaskCopy | MaskNotes);
    // The page lies 40 units right: the grid's axes cross at the picture point (335, 167).
    const std::vector<DrawRecord> axes = picture().lines(8);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].from.x(), 335);
    EXPECT_NEAR(axes[1].from.y(), 167, 1e-3);
    EXPECT_TRUE(picture().textAt("x = 5", 530, 30));
    EXPECT_TRUE(picture().textAt("y = (-6)", 530, 60));
    const std::vector<DrawRecord> dots = picture().of(DrawKind::Circle);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].from.x(), 336 + 5 * 12);
    EXPECT_NEAR(dots[0].from.y(), 167 + 6 * 12, 1.5);
    EXPECT_TRUE(picture().has("5,(-6)"));
    // The projections from each axis to the dot.
    const std::vector<DrawRecord> projections = picture().lines(1);
    ASSERT_EQ(projections.size(), 2u);
    EXPECT_EQ(projections[0].from.x(), 336);
    EXPECT_EQ(projections[0].to.x(), 396);
    EXPECT_NEAR(projections[1].to.y() - projections[1].from.y(), 72, 1e-3);
    EXPECT_TRUE(picture().find("A")->underline);
}

// The point's label keeps clear of the quadrant letters and the values wherever the point lies,
// near each of the grid's corners, with the longest texts the page writes, at every scale level
// at the window's size for it (levels 0 and 2 to 6), and a blank's width of its font from any text
// beside it (at (11, -11) the "D" covered "-11)", at (11, 11) "11,11" ran into the "A", and then
// at level 4 ended 0.1 before it, reading "11,11A").
TEST_F(SlopeTranslationTest, TheCoordinatesLabelKeepsClearOfTheQuadrantLetters) {
    const std::vector<QString> points[] = {
        {"11", "11"},          {"11", "-11"},
        {"-11", "11"},         {"-11", "-11"},
        {"12", "12"},          {"12", "-12"},
        {"10.5", "9.5"},       {"10", "-9.5"},
        {"-12", "12"},         {"-0.1234567", "11.5"},
        {"6.5123457", "9.5"},  {"11.7654321", "-11.1234567"},
        {"-9.1234567", "-11"}, {"9.5123457", "7.5123457"},
    };
    for (int steps = 0; steps <= 5; ++steps) {
        EnlargeLevel = 0;
        TopicWidth = BaseTopicWidth;
        TopicHeight = BaseTopicHeight;
        for (int step = 0; step < steps; ++step) {
            ScaleUpSharedSize();
        }
        for (const std::vector<QString>& point : points) {
            SCOPED_TRACE((point[0] + "," + point[1]).toStdString() + " at level " +
                         std::to_string(int(EnlargeLevel)));
            openPage(SlopeTranslation::CoordinatesPage);
            enterValues(point);
            CurrentPicture = window.Picture1();
            const std::vector<DrawRecord> texts = picture().textItems();
            const auto label = std::find_if(texts.begin(), texts.end(), [](const DrawRecord& text) {
                return text.text.contains(u',') && text.colour == ColourFromNumber(12);
            });
            ASSERT_NE(label, texts.end());
            DrawRecord blank = *label;
            blank.text = " ";
            const double blankWidth = TextPlace(blank).width();
            const QRectF place = TextPlace(*label);
            for (const DrawRecord& text : texts) {
                if (&text == &*label) {
                    continue;
                }
                EXPECT_TRUE(ItemsApart(*label, text));
                const QRectF other = TextPlace(text);
                if (other.top() < place.bottom() && place.top() < other.bottom()) {
                    const double gap =
                        std::max(other.left() - place.right(), place.left() - other.right());
                    EXPECT_GE(gap, blankWidth) << "\"" << text.text.toStdString() << "\" beside it";
                }
            }
        }
    }
}

TEST_F(SlopeTranslationTest, TheGridsSquaresAreTwelvePictureUnitsEachWay) {
    for (int page : {SlopeTranslation::LineSlopePage, SlopeTranslation::TranslationPage}) {
        SCOPED_TRACE(page);
        openPage(page);
        std::vector<DrawRecord> horizontal;
        for (const DrawRecord& line : picture().lines(7)) {
            if (line.from.y() == line.to.y()) {
                horizontal.push_back(line);
            }
        }
        ASSERT_EQ(horizontal.size(), 25u);
        EXPECT_EQ(picture().lines(7).size(), 50u);
        for (size_t line = 1; line < horizontal.size(); ++line) {
            EXPECT_NEAR(horizontal[line].from.y() - horizontal[line - 1].from.y(), 12, 1e-3);
        }
        EXPECT_NEAR(picture().lines(8)[1].from.y(), 167, 1e-3);
    }
}

TEST_F(SlopeTranslationTest, TranslationMovesTheBoxByTheTranslation) {
    openPage(SlopeTranslation::TranslationPage);

    expectValuesOffered(
        {"Start x", "Start y", "Box width", "Box height", "Translated x1", "Translated y1"},
        {"(-9)", "(-7)", "4", "2", "(-3)", "6"});
    EXPECT_EQ(ToolbarMask[SlopeSlot], MaskPrint | MaskCopy | MaskNotes);
    EXPECT_TRUE(picture().textAt("Translated Position  x + x1 = (-12)", 410, 140));
    EXPECT_TRUE(picture().textAt("Translated Position  y + y1 = (-1)", 410, 160));
    const DrawRecord blue = boxes(9).front();
    EXPECT_NEAR(blue.from.x(), 196 - 9 * 12, 1e-3);
    EXPECT_NEAR(blue.from.y(), 130.1 * 1.28 + 7 * 12, 1e-3);
    EXPECT_NEAR(blue.to.x() - blue.from.x(), 48, 1e-3);
    EXPECT_NEAR(blue.to.y() - blue.from.y(), 24, 1e-3);
    const DrawRecord red = boxes(4).front();
    EXPECT_NEAR(red.from.x(), 196 - 12 * 12, 1e-3);
    EXPECT_NEAR(red.from.y(), 130.1 * 1.28 + 1 * 12, 1e-3);
    EXPECT_TRUE(picture().has("(-9),(-7)"));
    EXPECT_TRUE(picture().has("(-12),(-1)"));

    enterValue(4, "0");
    enterValue(5, "0");
    EXPECT_EQ(boxes(4).front().from, boxes(9).front().from);
}

TEST_F(SlopeTranslationTest, ReflectionMirrorsTheBoxInBothAxes) {
    openPage(SlopeTranslation::ReflectionPage);

    expectValuesOffered({"Start x", "Start y", "Box width", "Box height"},
                        {"(-9)", "(-7)", "4", "2"});
    EXPECT_TRUE(picture().textAt("+y - (-y) Mirror line = 9,(-7)", 410, 100));
    EXPECT_TRUE(picture().textAt("(-x) - x Mirror line = (-9),7", 410, 120));
    // Across the vertical axis, its top-right corner at (9, -7).
    const DrawRecord acrossY = boxes(12).front();
    EXPECT_EQ(acrossY.lineStyle, DotLine);
    EXPECT_NEAR(acrossY.to.x(), 196 + 9 * 12, 1e-3);
    EXPECT_NEAR(acrossY.from.y(), 130 * 1.28 + 7 * 12, 1e-3);
    // Across the horizontal axis, its bottom-left corner at (-9, 7).
    const DrawRecord acrossX = boxes(2).front();
    EXPECT_NEAR(acrossX.from.x(), 196 - 9 * 12, 1e-3);
    EXPECT_NEAR(acrossX.to.y(), 130 * 1.28 - 7 * 12, 1e-3);
    EXPECT_TRUE(picture().has("9,(-7)"));
    EXPECT_TRUE(picture().has("(-9),7"));
}

// A typed coordinate is labelled and written with every digit typed, and a typed distance so in
// the gradient's working; one the two decimals spell keeps them.
TEST_F(SlopeTranslationTest, TypedValuesAreWrittenAsTyped) {
    struct Case {
        int page;
        std::vector<QString> typed;
        std::vector<QString> labels; // as the page writes them (a distance's is not the page's)
        std::vector<QString> shown;  // on the picture
        std::vector<QString> working;
    };
    const Case cases[] = {
        {SlopeTranslation::CoordinatesPage,
         {"0.0125", "-5.125"},
         {"0.0125", "(-5.125)"},
         {"x = 0.0125", "y = (-5.125)"},
         {}},
        {SlopeTranslation::LineSlopePage,
         {"1.125", "2.5"},
         {"1.125", "2.50"},
         {"x1 = 1.125", "y1 = 2.50"},
         // The distance with every figure it has, as the slope's fraction works with it.
         {"Horizontal distance = (-3) to 1.125 = 4.125"}},
        {SlopeTranslation::ElevationPage, {"51.723", "0.0125"}, {}, {}, {"51.723cm", "0.0125cm"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        enterValues(entry.typed);
        for (int index = 0; index < int(entry.labels.size()); ++index) {
            EXPECT_EQ(window.pages()[entry.page].values[index].text(), entry.labels[index]);
            EXPECT_EQ(ShownNumber(label(index)), ShownNumber(entry.labels[index]));
        }
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
        for (const QString& text : entry.working) {
            EXPECT_TRUE(working().has(text)) << text.toStdString();
        }
    }
}

// A typed distance or height is labelled and headed with every digit typed, where the dialog and
// the length format write 51.72cm; one the two decimals spell reads as before. The working divides
// the lengths in the centimetres typed, with their unit, where a headline shows one in metres or
// kilometres (once "45000 / 0.0013" beside "height BC = 450m").
TEST_F(SlopeTranslationTest, TypedDistancesAreHeadedAsTypedAndWorkedInCentimetres) {
    struct Case {
        int page;
        std::vector<QString> typed;
        std::vector<QString> labels;
        std::vector<QString> shown;
        QString height;   // the working's numerator
        QString distance; // and denominator
        std::vector<QString> changesOfUnit;
    };
    const Case cases[] = {
        {SlopeTranslation::ElevationPage,
         {"51.723", "0.0125"},
         {"51.723cm", "0.0125cm"},
         {"distance AB = 51.723cm", "height BC = 0.0125cm"},
         "0.0125cm",
         "51.723cm",
         {}},
        {SlopeTranslation::DepressionPage,
         {"250.25", "2.5"},
         {"2.5025m", "2.50cm"},
         {"distance AB = 2.5025m", "height BC = 2.50cm"},
         "2.50cm",
         "250.25cm",
         {"AB = 2.5025m = 250.25cm"}},
        {SlopeTranslation::ElevationPage,
         {"0.0013", "45000"},
         {"0.0013cm", "450m"},
         {"distance AB = 0.0013cm", "height BC = 450m"},
         "45000cm",
         "0.0013cm",
         {"BC = 450m = 45000cm"}},
        {SlopeTranslation::DepressionPage,
         {"150004.125", "45000"},
         {"1.50004125km", "450m"},
         {"distance AB = 1.50004125km", "height BC = 450m"},
         "45000cm",
         "150004.125cm",
         {"BC = 450m = 45000cm", "AB = 1.50004125km = 150004.125cm"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.shown.back().toStdString());
        openPage(entry.page);
        enterValues(entry.typed);
        for (int index = 0; index < int(entry.labels.size()); ++index) {
            EXPECT_EQ(label(index), entry.labels[index]);
            EXPECT_EQ(window.pages()[entry.page].values[index].text(), entry.labels[index]);
        }
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
        EXPECT_TRUE(working().fraction(entry.height, entry.distance, 25, 8))
            << working().texts().join(" | ").toStdString();
        // The working says what a length shown in metres or kilometres is in centimetres.
        int row = 75;
        for (const QString& change : entry.changesOfUnit) {
            EXPECT_TRUE(working().textAt(change, 10, row));
            row += 20;
        }
        const QStringList lengthRows =
            working().texts().filter(QRegularExpression(QStringLiteral("^(AB|BC) = ")));
        EXPECT_EQ(lengthRows.size(), qsizetype(entry.changesOfUnit.size()))
            << lengthRows.join(" | ").toStdString();
    }
}

TEST_F(SlopeTranslationTest, TypedValuesLastUntilAPageIsOpenedAgain) {
    openPage(SlopeTranslation::LineSlopePage);
    enterValue(0, "2");
    window.Form_Resize();
    EXPECT_TRUE(picture().textAt("x1 = 2", 490, 10));
    ToolbarAction(ScaleUpButton);
    EXPECT_TRUE(picture().textAt("x1 = 2", 490, 10));
    ToolbarAction(ScaleDownButton);

    openPage(SlopeTranslation::LineSlopePage);
    EXPECT_EQ(label(0), "5");
    EXPECT_TRUE(picture().textAt("x1 = 5", 490, 10));
}

TEST_F(SlopeTranslationTest, NotesAndCalculationsFollowThePage) {
    openPage(SlopeTranslation::ElevationPage);
    window.TheoryButton();
    EXPECT_TRUE(NotesText[3].endsWith(QStringLiteral("The angle \u00F8 = tan-1(BC/AB).")));
    openPage(SlopeTranslation::TranslationPage);
    window.TheoryButton();
    EXPECT_FALSE(NotesText[3].isEmpty());
    EXPECT_TRUE(NotesText[4].isEmpty());
    for (int page : {SlopeTranslation::ElevationPage, SlopeTranslation::DepressionPage,
                     SlopeTranslation::LineSlopePage}) {
        expectCalculationsShowWorking(page);
    }
}

} // namespace
} // namespace quorinth
