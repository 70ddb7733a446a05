#include "topics/angles_triangles/CircleAngles.h"

#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"

#include <QLineF>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

const QString Degree = QStringLiteral("\u00B0");
const QString Squared = QStringLiteral("\u00B2");
const QString Restricted = "Your input value is out of range and has been restricted to ";

class CircleAnglesTest : public TopicPageTest<CircleAngles> {
protected:
    // The whole number of degrees a text such as "Minor segment angle  57°" ends with.
    int degreesAfter(const QString& label) const {
        const QRegularExpression pattern("^" + QRegularExpression::escape(label) + "\\s*(-?\\d+)" +
                                         Degree + "$");
        for (const QString& text : picture().texts()) {
            if (const QRegularExpressionMatch match = pattern.match(text); match.hasMatch()) {
                return match.captured(1).toInt();
            }
        }
        ADD_FAILURE() << "no text " << label.toStdString();
        return -1;
    }

    // The arcs, sectors and circles of the picture drawn in a colour.
    std::vector<DrawRecord> roundItemsIn(std::int32_t colour) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& item : window.Picture1()->record()) {
            if ((item.kind == DrawKind::Arc || item.kind == DrawKind::Sector ||
                 item.kind == DrawKind::Circle) &&
                item.colour == ColourFromNumber(colour)) {
                found.push_back(item);
            }
        }
        return found;
    }

    // The next drawings of the random sector find no sweep wide enough in all their attempts.
    static void queueFailingSectors() {
        for (int attempt = 0; attempt < CircleAngles::MaxSectorAttempts; ++attempt) {
            QueueRandomFractions({0.5f, 0.5f, 0.0f});
        }
    }
};

TEST_F(CircleAnglesTest, EveryPageSetsUpItsValuesActionButtonAndToolbar) {
    struct Case {
        int page;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        QString action; // empty: no action button
        std::int32_t mask;
    };
    const QString editor = "Equation Editor";
    const QString next = "Next Example";
    const Case cases[] = {
        {CircleAngles::RadiusPage, {"Diameter"}, {"2.64m"}, editor, 15},
        {CircleAngles::CircleAreaPage, {"Radius"}, {"55cm"}, editor, 15},
        {CircleAngles::ChordPage, {"Radius", "Angle"}, {"25cm", " 35" + Degree}, editor, 15},
        {CircleAngles::TangentPage, {}, {}, next, 7},
        {CircleAngles::ArcPage, {}, {}, next, 7},
        {CircleAngles::ArcLengthPage, {}, {}, next, 15},
        {CircleAngles::SegmentPage, {}, {}, next, 7},
        {CircleAngles::SegmentAreaPage, {}, {}, next, 15},
        {CircleAngles::SectorAreaPage, {}, {}, next, 15},
        {CircleAngles::CircleTheoremPage, {"angle a"}, {" 48" + Degree}, "", 15},
        {CircleAngles::CircumferenceAnglePage,
         {"Start angle", "End angle"},
         {" 50" + Degree, " 285" + Degree},
         "",
         15},
        {CircleAngles::SubtendedAnglePage,
         {"Start angle", "End angle"},
         {" 50" + Degree, " 285" + Degree},
         "",
         15},
        {CircleAngles::CyclicQuadrilateralPage,
         {"Position A", "Position B", "Position C", "Position D"},
         {" 35" + Degree, " 105" + Degree, " 173" + Degree, " 264" + Degree},
         editor,
         15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        openPage(c.page);
        expectValuesOffered(c.buttons, c.labels);
        EXPECT_EQ(window.Trigger(0)->isVisible(), !c.action.isEmpty());
        if (!c.action.isEmpty()) {
            EXPECT_EQ(window.Trigger(0)->text(), c.action);
        }
        EXPECT_FALSE(window.Trigger(1)->isVisible());
        EXPECT_EQ(ToolbarMask[window.TopicSlot()], c.mask);
    }
}

TEST_F(CircleAnglesTest, RadiusPageHalvesTheDiameter) {
    openPage(CircleAngles::RadiusPage);
    EXPECT_TRUE(picture().textAt("Diameter = 2.64m", 50, 40));
    EXPECT_TRUE(picture().textAt("Radius = 1.32m", 50, 60));
    // The working names the unit it halves and gives the radius in it before it is converted.
    EXPECT_TRUE(working().fraction("264cm", "2", 25, 8));
    EXPECT_TRUE(working().textOnRow("= 132cm = 1.32m", 25));

    // The radius is rounded from the decimal it stands for, a half up: 1.7375m to two places is
    // 1.74m. The diameter is written as typed (it read 3.48m and 2.68cm before, a typed digit
    // dropped).
    struct Case {
        QString typed;
        QString diameter;
        QString radius;
        QString worked;
    };
    const Case cases[] = {
        {"0", "0cm", "0cm", "0cm"},
        {"347.5", "3.475m", "1.74m", "173.75cm = 1.74m"},
        {"2.675", "2.675cm", "1.34cm", "1.34cm"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        EXPECT_TRUE(picture().has("Diameter = " + entry.diameter));
        EXPECT_TRUE(picture().has("Radius = " + entry.radius));
        EXPECT_TRUE(working().textOnRow("= " + entry.worked, 25));
    }
}

TEST_F(CircleAnglesTest, AreaPageWorksFromTheRadius) {
    openPage(CircleAngles::CircleAreaPage);
    EXPECT_TRUE(picture().has("Radius = 55cm"));
    EXPECT_TRUE(picture().has("Diameter = 1.10m"));
    EXPECT_TRUE(picture().has("Area = 9503.32cm" + Squared));
    EXPECT_TRUE(working().textAt("Area = \u03C0 \u00D7 55cm \u00D7 55cm", 10, 25));
    EXPECT_TRUE(working().textOnRow("= 9503.32cm" + Squared, 25));

    MessageCapture messages;
    enterValue(0, "-10");
    EXPECT_TRUE(picture().has("Radius = 55cm")) << "a length admits no minus";
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].title, "Input error.");
}

TEST_F(CircleAnglesTest, PagesZeroAndOneTurnTheirDiameterToARandomWholeDirection) {
    openPage(CircleAngles::RadiusPage);
    QueueRandomFractions({0.25f});
    window.results();
    // The first arrow, at the direction drawn, ends 100 units straight above the centre.
    const std::vector<DrawRecord> lines = picture().of(DrawKind::Line);
    bool upright = false;
    for (const DrawRecord& line : lines) {
        upright = upright || (line.colour == ColourFromNumber(10) && line.from.x() == 500 &&
                              std::abs(line.to.x() - 500) < 0.01 &&
                              std::abs(line.from.y() - line.to.y() - 100) < 0.01);
    }
    EXPECT_TRUE(upright);
}

TEST_F(CircleAnglesTest, ChordPageHoldsTheAngleToAHalfTurn) {
    openPage(CircleAngles::ChordPage);
    EXPECT_TRUE(picture().textAt("Length of chord = 15.04cm", 20, 230));
    EXPECT_TRUE(working().fraction("35", "2", 25, 8));
    EXPECT_TRUE(working().textOnRow(") \u00D7 25cm \u00D7 2 = 15.04cm", 25));

    MessageCapture messages;
    enterValue(1, "200");
    EXPECT_EQ(RangeMessageTexts(messages), std::vector<QString>{Restricted + " 180" + Degree});
    EXPECT_EQ(label(1), " 180" + Degree);
    EXPECT_TRUE(picture().has("Length of chord = 50cm"));
    EXPECT_TRUE(picture().has("angle \u00F8 =  180" + Degree));

    enterValue(1, "0");
    EXPECT_TRUE(picture().has("Length of chord = 0cm"));
}

TEST_F(CircleAnglesTest, CircleTheoremAngleIsHeldBelowARightAngle) {
    openPage(CircleAngles::CircleTheoremPage);
    MessageCapture messages;
    enterValue(0, "95");
    EXPECT_EQ(RangeMessageTexts(messages), std::vector<QString>{Restricted + " 89" + Degree});
    EXPECT_EQ(label(0), " 89" + Degree);
}

TEST_F(CircleAnglesTest, ATypedValueLastsUntilThePageIsSetUpAgain) {
    openPage(CircleAngles::RadiusPage);
    enterValue(0, "300");
    EXPECT_TRUE(picture().has("Diameter = 3m"));
    openPage(CircleAngles::CircleAreaPage);
    openPage(CircleAngles::RadiusPage);
    EXPECT_TRUE(picture().has("Diameter = 2.64m"));

    enterValue(0, "300");
    window.unload();
    openPage(CircleAngles::RadiusPage);
    EXPECT_TRUE(picture().has("Diameter = 2.64m"));
    EXPECT_EQ(label(0), "2.64m");
}

TEST_F(CircleAnglesTest, NextExampleDrawsANewContactPoint) {
    openPage(CircleAngles::TangentPage);
    QueueRandomFractions({0.25f});
    window.Trigger(0)->click();
    EXPECT_TRUE(picture().textAt("Contact point.  90" + Degree, 20, 50));
    QueueRandomFractions({0.5f});
    window.Trigger(0)->click();
    EXPECT_TRUE(picture().has("Contact point.  180" + Degree));
}

TEST_F(CircleAnglesTest, ArcPageNeverDrawsAWholeCircleForAnArc) {
    openPage(CircleAngles::ArcPage);
    // A start of 0 and an end of 90.
    QueueRandomFractions({0.0f, 0.5f});
    window.results();
    EXPECT_TRUE(picture().has("Minor arc angle  90" + Degree));
    EXPECT_TRUE(picture().has("Major arc angle  270" + Degree));
    const std::vector<DrawRecord> dotted = roundItemsIn(1);
    ASSERT_EQ(dotted.size(), 1u);
    EXPECT_EQ(dotted[0].kind, DrawKind::Sector);
    const std::vector<DrawRecord> minor = roundItemsIn(12);
    ASSERT_EQ(minor.size(), 1u);
    EXPECT_EQ(minor[0].kind, DrawKind::Arc);
    EXPECT_NEAR(minor[0].endAngle - minor[0].startAngle, 90 * RadiansPerDegree, 1e-3);

    // No sweep at all: the texts say so and no arc is drawn.
    QueueRandomFractions({0.5f, 0.0f});
    window.results();
    EXPECT_TRUE(picture().has("Minor arc angle  0" + Degree));
    EXPECT_TRUE(picture().has("Major arc angle  360" + Degree));
    EXPECT_TRUE(roundItemsIn(1).empty());
    EXPECT_TRUE(roundItemsIn(12).empty());
}

TEST_F(CircleAnglesTest, ArcLengthPageWritesItsMeasures) {
    openPage(CircleAngles::ArcLengthPage);
    // Radius 123; start 0, end 90.
    QueueRandomFractions({0.47f, 0.0f, 0.5f});
    window.results();
    EXPECT_TRUE(picture().has("Radius. = 1.23m"));
    EXPECT_TRUE(picture().has("Circumference = 7.73m"));
    EXPECT_TRUE(picture().has("Arc angle \u00F8 =  90" + Degree));
    EXPECT_TRUE(picture().has("Arc length = 1.93m"));
    EXPECT_TRUE(working().fraction("90", "360", 30, 8));

    // Radius 132; start 0, end 102.5: the working gives the length in the centimetres of its
    // radius, then in metres (it read "× 132 = 2.35m").
    QueueRandomFractions({0.65f, 0.0f, 102.5f / 180});
    window.results();
    EXPECT_TRUE(picture().has("Arc length = 2.35m"));
    EXPECT_TRUE(working().textOnRow("\u00D7 2 \u00D7 \u03C0 \u00D7 132cm = 234.99cm = 2.35m", 30));

    // Radius 102; start 0, end 106.5: the length is worked with π itself (π as 3.141593 gave
    // 188.71cm), and so is the circumference.
    QueueRandomFractions({0.05f, 0.0f, 106.5f / 180});
    window.results();
    EXPECT_TRUE(picture().has("Circumference = 6.41m"));
    EXPECT_TRUE(working().textOnRow("\u00D7 2 \u00D7 \u03C0 \u00D7 102cm = 188.70cm = 1.89m", 30));

    // The start lies below 359 whatever is drawn, so the arc is never negative.
    QueueRandomFractions({0.0f, 0.9999f, 0.9999f});
    window.results();
    EXPECT_GE(degreesAfter("Arc angle \u00F8 ="), 0);
    EXPECT_FALSE(picture().texts().join("|").contains("(-"));
}

TEST_F(CircleAnglesTest, RandomSectorsKeepTheirBounds) {
    SeedRandomStream(7);
    for (int drawing = 0; drawing < 500; ++drawing) {
        for (const float smallest : {40.0f, 10.0f}) {
            const CircleAngles::Sector sector = CircleAngles::RandomSector(smallest);
            ASSERT_GE(sector.end - sector.start, smallest);
            ASSERT_LE(sector.end, 359);
            ASSERT_GE(sector.radius, 100);
            ASSERT_LT(sector.radius, 150);
        }
    }
}

TEST_F(CircleAnglesTest, SegmentAnglesAddUpToAFullTurn) {
    openPage(CircleAngles::SegmentPage);
    SeedRandomStream(3);
    for (int drawing = 0; drawing < 50; ++drawing) {
        window.Trigger(0)->click();
        const int minor = degreesAfter("Minor segment angle");
        EXPECT_GE(minor, 40);
        EXPECT_EQ(minor + degreesAfter("Major segment angle"), 360);
    }
}

TEST_F(CircleAnglesTest, SegmentNamesStandAtTheMiddleOfTheirArcs) {
    openPage(CircleAngles::SegmentPage);
    // Radius 100, start 10, end 60: the major arc's middle lies at 215 degrees.
    QueueRandomFractions({0.0f, 10.0f / 330, 60.0f / 170});
    window.results();
    const DrawRecord major = picture().text("Major segment");
    EXPECT_NEAR(major.from.x(), 450 + 100 * std::cos(215 * RadiansPerDegree), 1);
    EXPECT_NEAR(major.from.y(), 150 * 1.28 - 100 * std::sin(215 * RadiansPerDegree), 1.5);
    const DrawRecord minor = picture().text("Minor segment");
    EXPECT_NEAR(minor.from.x(), 450 + 100 * std::cos(35 * RadiansPerDegree), 1);
}

TEST_F(CircleAnglesTest, SectorPagesFallBackToAFixedSectorAfterTheirAttempts) {
    openPage(CircleAngles::SegmentPage);
    queueFailingSectors();
    window.results();
    EXPECT_TRUE(picture().has("Minor segment angle  120" + Degree));
    EXPECT_TRUE(picture().has("Major segment angle  240" + Degree));

    openPage(CircleAngles::SectorAreaPage);
    queueFailingSectors();
    window.results();
    EXPECT_TRUE(picture().has("Radius.1.25m"));
    EXPECT_TRUE(picture().has("Minor sector angle  120" + Degree));
}

// The sector and the triangle are written with the figures the segment needs, so that the one
// shown less the other gives the true segment at its places: at 10cm and 108 degrees the areas
// to two places, 94.25 - 47.55, once gave 46.70 for the true 46.69.
TEST_F(CircleAnglesTest, SegmentAreaIsTheSectorLessTheTriangle) {
    struct Case {
        std::array<float, 3> draws; // radius, start, end
        QString radius;
        QString angle;
        QString sector;
        QString triangle;
        QString segment;
    };
    const Case cases[] = {
        // r 145 gives a radius of 14cm; start 33, end 108: an angle of 75 degrees.
        {{0.9f, 0.1f, 0.5f}, "14", " 75", "128.28", "94.66", "33.62"},
        // r 105, start 33, end 141.5.
        {{0.1f, 0.1f, 118.5f / 170}, "10", " 108", "94.2478", "47.553", "46.69"},
    };
    openPage(CircleAngles::SegmentAreaPage);
    const QString cm2 = "cm" + Squared;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.sector.toStdString());
        QueueRandomFractions({entry.draws[0], entry.draws[1], entry.draws[2]});
        window.results();
        EXPECT_TRUE(picture().textAt("Radius. " + entry.radius + "cm.", 20, 25));
        EXPECT_TRUE(picture().has("Minor Segment angle \u00F8 = " + entry.angle + Degree));
        EXPECT_TRUE(picture().has("Sector Area = " + entry.sector + cm2));
        EXPECT_TRUE(picture().has("Triangle Area = " + entry.triangle + cm2));
        EXPECT_TRUE(picture().has("Segment Area = " + entry.segment + cm2));
        EXPECT_TRUE(working().textAt("Segment Area = " + entry.sector + " - " + entry.triangle +
                                         " = " + entry.segment + cm2,
                                     10, 90));
    }

    // The radius in whole tenths of the figure's, 10 to 14cm; the angle at least 40 degrees. The
    // segment shown is the sector shown less the triangle shown, and the true segment, at its
    // places, in the picture and in the working, whose lines end with the areas the picture shows.
    SeedRandomStream(11);
    const QRegularExpression radius("^Radius\\. (1[0-4])cm\\.$");
    for (int drawing = 0; drawing < 50; ++drawing) {
        window.Trigger(0)->click();
        const QStringList radii = picture().texts().filter(radius);
        ASSERT_EQ(radii.size(), 1);
        const int angle = degreesAfter("Minor Segment angle \u00F8 =");
        EXPECT_GE(angle, 40);
        const auto shownAfter = [this](const QString& label) {
            const QStringList shown = picture().texts().filter(QRegularExpression("^" + label));
            EXPECT_EQ(shown.size(), 1) << label.toStdString();
            return shown.value(0).mid(label.size());
        };
        const QString sector = shownAfter("Sector Area = ");
        const QString triangle = shownAfter("Triangle Area = ");
        const QString segment = shownAfter("Segment Area = ");
        const double squaredRadius = std::pow(radius.match(radii[0]).captured(1).toDouble(), 2);
        const double trueSegment = squaredRadius * (angle / 360.0 * std::numbers::pi -
                                                    0.5 * std::sin(angle * std::numbers::pi / 180));
        constexpr double HalfHundredth = 0.005 + 1e-9;
        EXPECT_LE(std::fabs(ShownNumber(segment) - trueSegment), HalfHundredth)
            << segment.toStdString();
        EXPECT_LE(std::fabs(ShownNumber(sector) - ShownNumber(triangle) - ShownNumber(segment)),
                  HalfHundredth)
            << sector.toStdString() << " - " << triangle.toStdString();
        const QRegularExpression difference("^Segment Area = (.+) - (.+) = (.+)$");
        const QRegularExpressionMatch worked =
            difference.match(working().texts().filter(difference).value(0));
        ASSERT_TRUE(worked.hasMatch());
        EXPECT_EQ(worked.captured(1) + cm2, sector);
        EXPECT_EQ(worked.captured(2) + cm2, triangle);
        EXPECT_EQ(worked.captured(3), segment);
        for (const QString& area : {sector, triangle}) {
            EXPECT_EQ(
                working()
                    .texts()
                    .filter(QRegularExpression(" = " + QRegularExpression::escape(area) + "$"))
                    .size(),
                1)
                << area.toStdString();
        }
    }
}

TEST_F(CircleAnglesTest, SectorAreaPageWritesTheRadiusInMetres) {
    openPage(CircleAngles::SectorAreaPage);
    // r 127, start 33, end 108.
    QueueRandomFractions({0.54f, 0.1f, 0.5f});
    window.results();
    EXPECT_TRUE(picture().textAt("Radius.1.27m", 20, 30));
    EXPECT_TRUE(picture().has("Minor sector angle  75" + Degree));
    EXPECT_TRUE(picture().has("Major sector angle  285" + Degree));
    EXPECT_TRUE(working().fraction("75", "360", 60, 8));

    SeedRandomStream(5);
    for (int drawing = 0; drawing < 50; ++drawing) {
        window.Trigger(0)->click();
        EXPECT_GE(degreesAfter("Minor sector angle"), 10);
    }
}

TEST_F(CircleAnglesTest, CircleTheoremWorksOutTheAnglesOfTheTriangle) {
    openPage(CircleAngles::CircleTheoremPage);
    EXPECT_TRUE(picture().textAt("angle a =  48" + Degree, 20, 50));
    EXPECT_TRUE(picture().textAt("angle b = 90" + Degree, 20, 75));
    EXPECT_TRUE(picture().textAt("angle c =  42" + Degree, 20, 100));
    EXPECT_TRUE(picture().textAt("angle = 'a =  42" + Degree, 20, 125));
    EXPECT_TRUE(working().textAt("angle 'a = 90 -  48 =  42" + Degree, 10, 25));

    enterValue(0, "47.5");
    EXPECT_TRUE(picture().has("angle a = 47.50" + Degree));
    EXPECT_TRUE(picture().has("angle c =  42.5" + Degree));
}

TEST_F(CircleAnglesTest, CircleTheoremApexLiesOnTheCircle) {
    openPage(CircleAngles::CircleTheoremPage);
    struct Case {
        const char* typed;
        double side; // from L, 200 × cos a
    };
    for (const Case& c : {Case{"45", 141}, Case{"89", 3}}) {
        SCOPED_TRACE(c.typed);
        enterValue(0, c.typed);
        bool drawn = false;
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            if (line.colour == ColourFromNumber(1) && line.from == QPointF(400, 135 * 1.28f) &&
                line.to.y() != line.from.y()) {
                drawn = true;
                EXPECT_NEAR(QLineF(line.from, line.to).length(), c.side, 0.5);
            }
        }
        EXPECT_TRUE(drawn);
    }
    // At 45 degrees the apex stands straight above the centre, its label 10 units left of it.
    enterValue(0, "45");
    EXPECT_NEAR(picture().text("b" + Degree).from.x(), 490, 1);
}

TEST_F(CircleAnglesTest, CircumferenceAngleIsHalfTheDifference) {
    openPage(CircleAngles::CircumferenceAnglePage);
    EXPECT_TRUE(picture().textAt("Start angle  50" + Degree, 20, 50));
    EXPECT_TRUE(picture().textAt("End angle  285" + Degree, 20, 75));
    EXPECT_TRUE(picture().textAt("Circumference angle is obtuse.", 20, 115));
    EXPECT_TRUE(picture().textAt("angle \u00F8 =  117.5" + Degree, 20, 145));
    EXPECT_TRUE(working().fraction("285 -  50", "2", 25, 8));
    EXPECT_TRUE(working().textOnRow("=  117.5" + Degree, 25));
}

TEST_F(CircleAnglesTest, SubtendedAngleIsTheWholeDifference) {
    openPage(CircleAngles::SubtendedAnglePage);
    EXPECT_TRUE(picture().textAt("Subtended angle =  235" + Degree, 20, 100));
    EXPECT_TRUE(picture().textAt("Subtended angle is reflex.", 20, 125));
    EXPECT_TRUE(picture().textAt(QStringLiteral("\u00F8"), 480, 163));
    EXPECT_TRUE(working().fraction("285 -  50", "2", 25, 8));
    EXPECT_TRUE(working().textAt("Subtended angle =  117.5 \u00D7 2 =  235" + Degree, 10, 60));
}

TEST_F(CircleAnglesTest, StartAndEndAreTakenInOrderOnPageAndLabels) {
    for (const int page :
         {CircleAngles::CircumferenceAnglePage, CircleAngles::SubtendedAnglePage}) {
        SCOPED_TRACE(page);
        openPage(page);
        enterValue(0, "300");
        EXPECT_TRUE(picture().has("Start angle  285" + Degree));
        EXPECT_TRUE(picture().has("End angle  300" + Degree));
        EXPECT_EQ(label(0), " 285" + Degree);
        EXPECT_EQ(label(1), " 300" + Degree);
    }
    EXPECT_TRUE(picture().has("Subtended angle is acute."));
    openPage(CircleAngles::CircumferenceAnglePage);
    enterValue(0, "300");
    EXPECT_TRUE(picture().has("Circumference angle is acute."));
    EXPECT_TRUE(picture().has("angle \u00F8 =  7.5" + Degree));

    // Equal angles: nothing between them, and acute on both pages.
    for (const int page :
         {CircleAngles::CircumferenceAnglePage, CircleAngles::SubtendedAnglePage}) {
        SCOPED_TRACE(page);
        openPage(page);
        enterValue(1, "50");
        EXPECT_TRUE(picture().has(page == CircleAngles::CircumferenceAnglePage
                                      ? "Circumference angle is acute."
                                      : "Subtended angle is acute."));
    }
    EXPECT_TRUE(picture().has("Subtended angle =  0" + Degree));
    // The angle sign keeps its place at the centre, where no arc is drawn.
    EXPECT_TRUE(picture().textAt(QStringLiteral("\u00F8"), 480, 163));
}

// The labels of the start and end points keep clear of each other and of the axis labels: where
// the place beside its tip is taken, a label moves a row up or down (they printed over each other
// at a degree apart, and over "0°" by 0 degrees). Where it is free, a label stands there.
TEST_F(CircleAnglesTest, StartAndEndLabelsStandApart) {
    const QStringList labels = {"Start angle.", "End angle.",   "0" + Degree,
                                "90" + Degree,  "180" + Degree, "270" + Degree};
    for (const int page :
         {CircleAngles::CircumferenceAnglePage, CircleAngles::SubtendedAnglePage}) {
        for (const auto& [start, end] : {std::pair("100", "101"), {"0", "1"}, {"0.5", "360"}}) {
            SCOPED_TRACE(testing::Message() << page << ": " << start << " to " << end);
            openPageWith(page, {{0, start}, {1, end}});
            for (int first = 0; first < labels.size(); ++first) {
                for (int second = first + 1; second < labels.size(); ++second) {
                    EXPECT_TRUE(
                        ItemsApart(picture().text(labels[first]), picture().text(labels[second])));
                }
            }
        }
    }
    openPage(CircleAngles::CircumferenceAnglePage);
    EXPECT_TRUE(picture().textAt("Start angle.", 584, 61));
    EXPECT_TRUE(picture().textAt("End angle.", 540, 217));
}

TEST_F(CircleAnglesTest, SubtendedAngleIsClassedByItsSize) {
    openPage(CircleAngles::SubtendedAnglePage);
    struct Case {
        const char* end;
        QString kind;
    };
    for (const Case& c : {Case{"140", "acute"}, Case{"141", "obtuse"}, Case{"230", "obtuse"},
                          Case{"231", "reflex"}}) {
        SCOPED_TRACE(c.end);
        enterValue(1, c.end);
        EXPECT_TRUE(picture().has("Subtended angle is " + c.kind + "."));
    }
}

// The chords are rounded to the nearest, not cut down to whole centimetres: 200 × sin 35° is
// 114.72cm, 1.15m (it read 1.14m), and a fractional position keeps its figures in the arc. Points a
// whole turn apart are no distance apart (it read 2.449294E-14cm).
TEST_F(CircleAnglesTest, CyclicQuadrilateralSidesAreChords) {
    openPage(CircleAngles::CyclicQuadrilateralPage);
    EXPECT_TRUE(picture().textAt("Distance A to B 1.15m", 20, 160));
    EXPECT_TRUE(picture().textAt("Distance B to C 1.12m", 20, 175));
    EXPECT_TRUE(picture().textAt("Distance C to D 1.43m", 20, 190));
    EXPECT_TRUE(picture().textAt("Distance D to A 1.82m", 20, 205));
    EXPECT_TRUE(picture().textAt("Circle Radius = 1m", 20, 20));
    const QString arcs[] = {"70", "68", "91", "229"};
    const int rows[] = {25, 60, 95, 130};
    for (int side = 0; side < 4; ++side) {
        EXPECT_TRUE(working().fraction(arcs[side], "2", rows[side], 8));
    }
    EXPECT_TRUE(working().textOnRow(") \u00D7 100cm \u00D7 2 = 181.99cm = 1.82m", 130));

    struct Case {
        const char* a;
        const char* b;
        QString distance;
        QString arc;
    };
    for (const Case& c : {Case{"75", "105", "51.76cm", "30"}, Case{"35.5", "105", "1.14m", "69.5"},
                          Case{"105", "35", "1.15m", "70"}, Case{"105", "105", "0cm", "0"},
                          // A and B a whole turn apart are one point: sin 180° is 0.
                          Case{"0", "360", "0cm", "360"}}) {
        SCOPED_TRACE(c.a);
        openPage(CircleAngles::CyclicQuadrilateralPage);
        enterValue(0, c.a);
        enterValue(1, c.b);
        EXPECT_TRUE(picture().has("Distance A to B " + c.distance));
        EXPECT_TRUE(working().fraction(c.arc, "2", 25, 8));
    }
}

TEST_F(CircleAnglesTest, CyclicQuadrilateralLettersStandAtTheTips) {
    openPage(CircleAngles::CyclicQuadrilateralPage);
    // A at 35 degrees: the tip 100 units from the centre (500, 135) on the picture.
    const DrawRecord a = picture().text("A");
    EXPECT_NEAR(a.from.x(), 500 + 100 * std::cos(35 * RadiansPerDegree), 1);
    EXPECT_NEAR(a.from.y(), 135 * 1.28 - 100 * std::sin(35 * RadiansPerDegree), 1.5);
}

TEST_F(CircleAnglesTest, NotesFollowThePage) {
    struct Case {
        int page;
        int paragraphs;
    };
    const Case cases[] = {
        {CircleAngles::TangentPage, 1},
        {CircleAngles::SegmentAreaPage, 1},
        {CircleAngles::ChordPage, 4},
        {CircleAngles::SectorAreaPage, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        openPage(c.page);
        window.TheoryButton();
        for (int paragraph = 1; paragraph <= 4; ++paragraph) {
            EXPECT_EQ(NotesText[paragraph].isEmpty(), paragraph > c.paragraphs) << paragraph;
        }
    }
    EXPECT_EQ(NotesText[1], "To calculate the sector area.");
    openPage(CircleAngles::TangentPage);
    window.TheoryButton();
    EXPECT_EQ(NotesText[1],
              QStringLiteral("A tangent is a line drawn at 90\u00B0 to the radius at a "
                             "point on the circumference of a circle, here the "
                             "contact point."));
}

TEST_F(CircleAnglesTest, PagesWithWorkingPrintAndShowIt) {
    for (const int page :
         {CircleAngles::RadiusPage, CircleAngles::ChordPage, CircleAngles::ArcLengthPage,
          CircleAngles::SegmentAreaPage, CircleAngles::SectorAreaPage}) {
        SCOPED_TRACE(page);
        expectCalculationsShowWorking(page);
        EXPECT_EQ(printedPictures(), 2);
    }
    openPage(CircleAngles::SegmentPage);
    EXPECT_EQ(printedPictures(), 1);
}

// The areas of circles and sectors are worked with π itself, which the working writes as π, so
// that each area, in cm² and in m², is the true one at its places: with π written 3.141593 the
// sector page once read "3.141593 × (133cm)² = 55571.64cm²" for the true 55571.63cm², and with
// 3.1415927 a radius of 20000 read 1256637080cm² for the true 1256637061.44cm².
TEST_F(CircleAnglesTest, AreasAreWorkedWithPiItself) {
    struct Case {
        int page;
        QString radius;             // typed on the area page
        std::array<float, 3> draws; // the sector page's radius, start and end
        std::vector<QString> working;
        QString area; // on the picture
    };
    const QString m2 = "m" + Squared;
    const QString cm2 = "cm" + Squared;
    const QString pi = QStringLiteral("\u03C0");
    const QString times = QStringLiteral(" \u00D7 ");
    const Case cases[] = {
        {CircleAngles::CircleAreaPage,
         "55",
         {},
         {"Area = " + pi + times + "55cm" + times + "55cm", "= 9503.32" + cm2},
         "Area = 9503.32" + cm2},
        {CircleAngles::CircleAreaPage,
         "20000",
         {},
         {"= 1256637061.44" + cm2 + " = 125663.71" + m2},
         "Area = 125663.71" + m2},
        {CircleAngles::CircleAreaPage,
         "65535",
         {},
         {"= 13492625932.83" + cm2 + " = 1349262.59" + m2},
         "Area = 1349262.59" + m2},
        // r 133 and a sweep of 75 degrees: start 33, end 108.
        {CircleAngles::SectorAreaPage,
         {},
         {0.66f, 0.1f, 0.5f},
         {"Total Circle Area = " + pi + times + "(133cm)" + Squared + " = 55571.63" + cm2 +
              " = 5.56" + m2,
          QStringLiteral("\u00D7 ") + pi + times + "(133cm)" + Squared + " = 11577.42" + cm2 +
              " = 1.16" + m2},
         "Sector Area = 1.16" + m2},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.area.toStdString());
        if (entry.page == CircleAngles::CircleAreaPage) {
            openPageWith(entry.page, {{0, entry.radius}});
            EXPECT_TRUE(picture().has("pi =  3.141593"));
        } else {
            openPage(entry.page);
            QueueRandomFractions({entry.draws[0], entry.draws[1], entry.draws[2]});
            window.results();
        }
        for (const QString& line : entry.working) {
            EXPECT_TRUE(working().has(line))
                << line.toStdString() << " in " << working().texts().join(" | ").toStdString();
        }
        EXPECT_TRUE(picture().has(entry.area));
    }
}

// The sector page takes its random radius in whole centimetres and its sweep in whole degrees,
// as it writes them, so that π r² and ø/360 × π r² worked from the radius and angle shown give
// the areas shown at their places, and the working shows the same numbers. A radius of 124.12
// and a sweep of 22.9° once read 1.24m and 22° beside areas of 4.84m² and 3066.24cm².
TEST_F(CircleAnglesTest, SectorAreasFollowFromTheRadiusAndAngleShown) {
    openPage(CircleAngles::SectorAreaPage);
    QueueRandomFractions({0.4824f, 0.1f, 0.1935f});
    window.results();
    EXPECT_TRUE(picture().textAt("Radius.1.24m", 20, 30));
    EXPECT_TRUE(picture().has("Minor sector angle  22" + Degree));
    EXPECT_TRUE(picture().has("Total Circle Area = 4.83m" + Squared));
    EXPECT_TRUE(picture().has("Sector Area = 2951.98cm" + Squared));

    // Each area a text states ("= 55571.63cm² = 5.56m²"), in cm² and in m², is the true area at
    // its places: within half its last place of it.
    const auto expectTrueAreas = [](const QString& text, double trueArea) {
        QRegularExpressionMatchIterator areas =
            QRegularExpression("= ([\\d.]+)(c?m)" + Squared).globalMatch(text);
        EXPECT_TRUE(areas.hasNext()) << text.toStdString();
        while (areas.hasNext()) {
            const QRegularExpressionMatch area = areas.next();
            const QString figures = area.captured(1);
            const double unit = area.captured(2) == "m" ? 10000 : 1;
            const qsizetype point = figures.indexOf(u'.');
            const int places = point < 0 ? 0 : int(figures.size() - point - 1);
            EXPECT_LE(std::fabs(figures.toDouble() * unit - trueArea),
                      0.5 * std::pow(10.0, -places) * unit)
                << text.toStdString();
        }
    };
    const auto textStarting = [](const DrawingRecord& drawn, const QString& start) {
        for (const QString& text : drawn.texts()) {
            if (text.startsWith(start)) {
                return text;
            }
        }
        ADD_FAILURE() << "no text " << start.toStdString();
        return QString();
    };
    SeedRandomStream(7);
    for (int drawing = 0; drawing < 120; ++drawing) {
        window.Trigger(0)->click(); // "Next Example"
        const QString radiusText = textStarting(picture(), "Radius.");
        SCOPED_TRACE(radiusText.toStdString());
        const double radius = radiusText.mid(7).chopped(1).toDouble() * 100;
        const int angle = degreesAfter("Minor sector angle");
        const double circle = std::numbers::pi * radius * radius;
        expectTrueAreas(textStarting(picture(), "Total Circle Area = "), circle);
        expectTrueAreas(textStarting(picture(), "Sector Area = "), angle / 360.0 * circle);
        expectTrueAreas(textStarting(working(), "Total Circle Area = "), circle);
        expectTrueAreas(textStarting(working(), QStringLiteral("\u00D7 \u03C0")),
                        angle / 360.0 * circle);
        EXPECT_TRUE(working().fraction(QString::number(angle), "360", 60, 8));
        EXPECT_FALSE(
            working().texts().filter("(" + QString::number(radius) + "cm)" + Squared).isEmpty());
    }
}

// Each result is worked in double from the figures the page shows and rounded a half away from
// zero, never through a single or cut down; a result in a larger unit than its operands' comes
// after the result in theirs; no number shows a binary tail, and one under a tenth keeps three
// significant figures.
TEST_F(CircleAnglesTest, ResultsAreWorkedFromTheFiguresShown) {
    struct Case {
        const char* name;
        int page;
        std::vector<std::pair<int, QString>> typed;
        QStringList shown;  // on the picture
        QStringList worked; // in the working
    };
    const QString times = QStringLiteral(" \u00D7 ");
    const QString angle = QStringLiteral("angle \u00F8 = ");
    const Case cases[] = {
        // It read 1349262.60m², the area worked in single precision.
        {"area at the 16-bit limit",
         CircleAngles::CircleAreaPage,
         {{0, "65535"}},
         {"Area = 1349262.59m" + Squared, "Diameter = 1.31km"},
         {"Area = \u03C0" + times + "65535cm" + times + "65535cm",
          "= 13492625932.83cm" + Squared + " = 1349262.59m" + Squared}},
        // Sixteen figures, more than a double keeps: it read 478828300m², worked in a single.
        {"area of a nine-figure radius",
         CircleAngles::CircleAreaPage,
         {{0, "1234567.89"}},
         {"Area = 478828326.06m" + Squared},
         {"= 4788283260641.07cm" + Squared + " = 478828326.06m" + Squared}},
        // It read "264/2 = 1.32m".
        {"radius in centimetres, then metres",
         CircleAngles::RadiusPage,
         {},
         {"Radius = 1.32m"},
         {"264cm", "= 132cm = 1.32m"}},
        // It read 1.14m, 1.11m, 1.42m and 1.81m, each chord cut down to whole centimetres.
        {"cyclic chords rounded",
         CircleAngles::CyclicQuadrilateralPage,
         {},
         {"Distance A to B 1.15m", "Distance B to C 1.12m", "Distance C to D 1.43m",
          "Distance D to A 1.82m"},
         {") \u00D7 100cm \u00D7 2 = 114.72cm = 1.15m"}},
        // The arc read 69 for 69.88.
        {"cyclic arc as typed",
         CircleAngles::CyclicQuadrilateralPage,
         {{0, "30.125"}, {1, "100.005"}},
         {"Distance A to B 1.15m"},
         {"69.88", ") \u00D7 100cm \u00D7 2 = 114.54cm = 1.15m"}},
        // It read .00624999999999964° in the working and .006249905° on the picture.
        {"circumference angle under a tenth",
         CircleAngles::CircumferenceAnglePage,
         {{0, "10"}, {1, "10.0125"}},
         {angle + " .00625" + Degree, "End angle  10.0125" + Degree},
         {"10.0125 -  10", "=  .00625" + Degree}},
        // It read .861499999999999°.
        {"circumference angle of a typed end",
         CircleAngles::CircumferenceAnglePage,
         {{1, "51.723"}},
         {angle + " .8615" + Degree},
         {"=  .8615" + Degree}},
        // It read .0124999999999993°.
        {"subtended angle under a tenth",
         CircleAngles::SubtendedAnglePage,
         {{0, "10"}, {1, "10.0125"}},
         {"Subtended angle =  .0125" + Degree},
         {"Subtended angle =  .00625" + times + "2 =  .0125" + Degree}},
        {"chord under a tenth",
         CircleAngles::ChordPage,
         {{1, "0.0125"}},
         {"Length of chord = 0.00545cm"},
         {") \u00D7 25cm \u00D7 2 = 0.00545cm"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        openPageWith(entry.page, entry.typed);
        const QStringList shown = picture().texts();
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(shown.contains(text))
                << text.toStdString() << " in " << shown.join(" | ").toStdString();
        }
        const QStringList worked = working().texts();
        for (const QString& text : entry.worked) {
            EXPECT_TRUE(worked.contains(text))
                << text.toStdString() << " in " << worked.join(" | ").toStdString();
        }
    }
}

// A typed measure with more decimals than the page's two is written whole in its label and in
// the texts and working lines that use it; one the two decimals spell reads as before.
TEST_F(CircleAnglesTest, TypedMeasuresAndAnglesAreWrittenAsTyped) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QStringList shown;   // on the picture
        QStringList working; // in the working
    };
    const Case cases[] = {
        {CircleAngles::RadiusPage, 0, "2.675", "2.675cm", {"Diameter = 2.675cm"}, {"2.675cm"}},
        {CircleAngles::ChordPage,
         1,
         "42.125",
         "42.125" + Degree,
         {"angle ø = 42.125" + Degree},
         {"42.125"}},
        {CircleAngles::ChordPage, 0, "1.5", "1.50cm", {"Radius  = 1.50cm"}, {}},
        {CircleAngles::CircleTheoremPage,
         0,
         "30.125",
         "30.125" + Degree,
         {"angle a = 30.125" + Degree},
         {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.label);
        const QStringList shown = picture().texts();
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(shown.contains(text))
                << text.toStdString() << " in " << shown.join(" | ").toStdString();
        }
        const QStringList worked = working().texts();
        for (const QString& text : entry.working) {
            EXPECT_TRUE(worked.contains(text))
                << text.toStdString() << " in " << worked.join(" | ").toStdString();
        }
    }
}

} // namespace
} // namespace quorinth
