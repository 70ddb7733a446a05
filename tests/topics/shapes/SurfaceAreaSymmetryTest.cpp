#include "topics/shapes/SurfaceAreaSymmetry.h"

#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"

#include <QLineF>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorinth {
namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Pi = QStringLiteral(" \u03C0 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Degree = QStringLiteral("\u00B0");
const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString AtLeast = "Your input value is out of range and must be greater than or equal to ";

class SurfaceAreaSymmetryTest : public TopicPageTest<SurfaceAreaSymmetry> {
protected:
    // Every item of the picture at finite positions and sizes.
    void expectFinitePicture() const {
        for (const DrawRecord& item : window.Picture1()->record()) {
            EXPECT_TRUE(std::isfinite(item.from.x()) && std::isfinite(item.from.y()) &&
                        std::isfinite(item.to.x()) && std::isfinite(item.to.y()) &&
                        std::isfinite(item.radius) && std::isfinite(item.startAngle) &&
                        std::isfinite(item.endAngle))
                << item.text.toStdString();
        }
    }

    // The picture items other than texts, as drawn.
    std::vector<DrawRecord> figure() const {
        std::vector<DrawRecord> items;
        for (const DrawRecord& item : window.Picture1()->record()) {
            if (item.kind != DrawKind::Text) {
                items.push_back(item);
            }
        }
        return items;
    }

    // The items of a colour and kind, in the order drawn.
    std::vector<DrawRecord> items(DrawKind kind, std::int32_t colour) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& item : picture().of(kind)) {
            if (item.colour == ColourFromNumber(colour)) {
                found.push_back(item);
            }
        }
        return found;
    }
};

TEST_F(SurfaceAreaSymmetryTest, TheConePageShowsItsSectorAndAreas) {
    openPage(SurfaceAreaSymmetry::ConePage);
    EXPECT_EQ(window.caption(), "SURFACE AREA and SYMMETRY:   Surface Area of a Cone.");
    expectOffered({"Slant height", "Diameter"}, {"1m", "75cm"});
    const DrawingRecord shown = picture();
    // The offset of 75 moves the texts at negative x onto the picture.
    EXPECT_TRUE(shown.textAt("Sector angle =  135" + Degree, -25 + 75, 160));
    EXPECT_TRUE(shown.textAt("Curved Surface Area  = 1.18m" + Squared, 50, 180));
    EXPECT_TRUE(shown.textAt("base area  = 4417.865cm" + Squared, 50, 200));
    EXPECT_TRUE(shown.textAt("Total Surface Area  = 1.62m" + Squared, 50, 220));
    EXPECT_TRUE(shown.textAt("Shape of cone", 25, 130));
    EXPECT_TRUE(shown.textAt("Equation Editor.", 15, 10));
    EXPECT_TRUE(shown.fraction("Radius", "Slant height", 250, 8));
    EXPECT_TRUE(shown.textAt(
        "Curved Surface Area = pi " + Times + " Radius " + Times + " Slant height", 50, 300));
    ASSERT_FALSE(working().texts().isEmpty());
    EXPECT_TRUE(working().fraction("37.50", "100", 15, 8, 10));
    // In cm² first, then in the m² the picture shows; the areas with the figures the true total
    // needs (4417.86 + 11780.97 gave 16198.83).
    EXPECT_EQ(working().texts().last(), "Total Surface Area = 4417.865 + 11780.972 = 16198.84cm" +
                                            Squared + " = 1.62m" + Squared);

    // The flat sector: both bounding radii and 135 degrees clockwise from its first radius.
    const std::vector<DrawRecord> sectors = items(DrawKind::Sector, 9);
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_TRUE(sectors[0].radiusToStart && sectors[0].radiusToEnd);
    EXPECT_FALSE(sectors[0].fill.has_value());
    EXPECT_NEAR(sectors[0].endAngle / RadiansPerDegree, 135, 1e-3);
    EXPECT_NEAR(sectors[0].radius, 150 * 100 / 137.5, 1e-3);

    // Doubling both measures leaves the cone and its sector as they were (the dimension labels
    // alone change).
    const auto solids = [this] {
        std::vector<DrawRecord> found = items(DrawKind::Line, 9);
        for (DrawKind kind : {DrawKind::Circle, DrawKind::Arc}) {
            const std::vector<DrawRecord> more = picture().of(kind);
            found.insert(found.end(), more.begin(), more.end());
        }
        const std::vector<DrawRecord> sector = items(DrawKind::Sector, 9);
        found.insert(found.end(), sector.begin(), sector.end());
        return found;
    };
    const std::vector<DrawRecord> before = solids();
    enterValue(1, "150");
    enterValue(0, "200");
    const std::vector<DrawRecord> after = solids();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t index = 0; index < after.size(); ++index) {
        EXPECT_NEAR(after[index].from.x(), before[index].from.x(), 1e-3);
        EXPECT_NEAR(after[index].from.y(), before[index].from.y(), 1e-3);
        EXPECT_NEAR(after[index].radius, before[index].radius, 1e-3);
    }
    EXPECT_TRUE(picture().has("Total Surface Area  = 6.48m" + Squared));
}

// A sector of more than half a turn reaching down to the results below it stands higher, and is
// drawn smaller where it still meets them or the words beside it: its outline cut "270°" and
// "2.36m²" (and "324°", "2.83m²").
TEST_F(SurfaceAreaSymmetryTest, TheFlatSectorKeepsClearOfThePagesTexts) {
    for (const QString diameter : {"120", "150", "180"}) {
        SCOPED_TRACE(diameter.toStdString());
        openPageWith(SurfaceAreaSymmetry::ConePage, {{1, diameter}});
        const std::vector<DrawRecord> sector = items(DrawKind::Sector, 9);
        ASSERT_EQ(sector.size(), 1u);
        const std::vector<DrawRecord> lines = items(DrawKind::Line, 9);
        const auto firstRadius = std::ranges::find_if(
            lines, [&](const DrawRecord& line) { return line.from == sector[0].from; });
        ASSERT_NE(firstRadius, lines.end());
        for (const DrawRecord& text : picture().of(DrawKind::Text)) {
            if (text.text == "1m") {
                continue; // the slant height's dimension, under the sector's first radius
            }
            EXPECT_FALSE(OutlineCrosses(sector[0], TextPlace(text))) << text.text.toStdString();
            EXPECT_FALSE(LineCrosses(QLineF(firstRadius->from, firstRadius->to), TextPlace(text)))
                << text.text.toStdString();
        }
    }
}

TEST_F(SurfaceAreaSymmetryTest, TheConeNeverHasASideShorterThanItsRadius) {
    struct Case {
        int index;
        QString typed;
        QString label;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {0, "30", "37.50cm", {AtLeast + "37.50cm"}},
        {0, "0", "37.50cm", {AtLeast + "37.50cm"}},
        // A side equal to the radius is a cone laid flat as a whole disc: the message says "at
        // least" as the check does (it said "greater than").
        {0, "37.5", "37.50cm", {}},
        {1, "250", "2m", {Restricted + "2m"}},
        {1, "200", "2m", {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(SurfaceAreaSymmetry::ConePage);
        messages.clear();
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.label);
        EXPECT_EQ(RangeMessageTexts(messages), entry.messages);
    }
    EXPECT_TRUE(picture().has("Sector angle =  360" + Degree));

    // The sphere page keeps no limit.
    openPage(SurfaceAreaSymmetry::SpherePage);
    messages.clear();
    enterValue(0, "900");
    EXPECT_EQ(label(0), "9m");
    EXPECT_TRUE(RangeMessageTexts(messages).empty());
}

TEST_F(SurfaceAreaSymmetryTest, BothConeMeasuresZeroShrinkTheFigureAndShowZeroAreas) {
    // A slant height of 0 leaves out the sector angle's division, and with the diameter 0 as well
    // the scale's: both keep 0, so the cone and the sector shrink to points, and every area is
    // still printed from the values. The sector angle, 0 over 0, does not exist (it read 0°, and
    // its working divided by 0).
    ExpectSkippedStatement("Division by zero");
    openPage(SurfaceAreaSymmetry::ConePage);
    enterValue(1, "0");
    enterValue(0, "0");
    EXPECT_TRUE(working().texts().contains(Times + " 360 = undefined"));
    for (const QString& text :
         {QString("Sector angle = undefined"), "Curved Surface Area  = 0cm" + Squared,
          "base area  = 0cm" + Squared, "Total Surface Area  = 0cm" + Squared}) {
        EXPECT_TRUE(picture().has(text)) << text.toStdString();
    }
    expectNoInvalidNumber();
    expectFinitePicture();
}

// A sector angle under 1 degree is drawn as it is: the flat sector and its angle mark span the
// angle, a tiny angle a tiny mark (both were whole circles), and the angle keeps its figures (it
// read 0.00°).
TEST_F(SurfaceAreaSymmetryTest, AConeOfATinySectorAngleDrawsATinySector) {
    struct Case {
        QString diameter;
        QString slantHeight;
        double degrees;
        QString sector;
    };
    const Case cases[] = {
        {"2", "500", 0.72, "Sector angle = 0.72" + Degree},
        {"0.0125", "750.02", 0.0125 / 2 / 750.02 * 360, "Sector angle = 0.003"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.sector.toStdString());
        openPage(SurfaceAreaSymmetry::ConePage);
        enterValue(1, entry.diameter);
        enterValue(0, entry.slantHeight);
        const QStringList texts = picture().texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& text) {
            return text.startsWith(entry.sector);
        })) << texts.join(" | ").toStdString();
        const double angle = entry.degrees * RadiansPerDegree;
        const std::vector<DrawRecord> sectors = items(DrawKind::Sector, 9);
        ASSERT_EQ(sectors.size(), 1u);
        EXPECT_NEAR(sectors[0].endAngle, angle, angle * 1e-4);
        EXPECT_GT(sectors[0].startAngle, 0);
        EXPECT_LT(sectors[0].startAngle, sectors[0].endAngle);
        const std::vector<DrawRecord> marks = items(DrawKind::Arc, 12);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_NEAR(marks[0].endAngle, angle, angle * 1e-4);
        EXPECT_NEAR(marks[0].startAngle, angle / 100, angle * 1e-4);
        for (const std::int32_t colour : {9, 12}) {
            EXPECT_TRUE(items(DrawKind::Circle, colour).empty()) << colour;
        }
    }
}

TEST_F(SurfaceAreaSymmetryTest, TheSphereKeepsItsSizeAndMovesItsDimensionOutWithTheLevel) {
    openPage(SurfaceAreaSymmetry::SpherePage);
    expectOffered({"Diameter"}, {"75cm"});
    EXPECT_TRUE(picture().textAt("Surface Area = 1.77m" + Squared, 20 + 75, 100));
    // The working writes the pi it works with (3.142 stood for the exact pi).
    EXPECT_EQ(working().texts().first(), "Surface Area =  4 " + Times + Pi + Times + " 37.50" +
                                             Squared + " = 17671.46cm" + Squared + " = 1.77m" +
                                             Squared);
    // The filled disc and the dashed back of the equator: 13 short arcs.
    const std::vector<DrawRecord> discs = items(DrawKind::Circle, 11);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_TRUE(discs[0].fill.has_value());
    EXPECT_EQ(discs[0].radius, 75);
    const std::vector<DrawRecord> equator = items(DrawKind::Arc, 9);
    ASSERT_EQ(equator.size(), 14u);
    for (int dash = 0; dash < 13; ++dash) {
        EXPECT_NEAR((equator[dash].endAngle - equator[dash].startAngle) / RadiansPerDegree, 5,
                    0.01);
    }

    const std::vector<DrawRecord> before = figure();
    enterValue(0, "0");
    EXPECT_TRUE(picture().has("Surface Area = 0cm" + Squared));
    const std::vector<DrawRecord> zero = figure();
    ASSERT_EQ(zero.size(), before.size());
    for (std::size_t index = 0; index < zero.size(); ++index) {
        EXPECT_EQ(zero[index].from, before[index].from);
    }

    // The guide lines of the diameter stand 2 units further out per level on each side.
    const auto guides = [this] { return items(DrawKind::Line, 5); };
    const std::vector<DrawRecord> level0 = guides();
    ASSERT_EQ(level0.size(), 2u);
    EnlargeLevel = 2;
    window.results();
    const std::vector<DrawRecord> level2 = guides();
    ASSERT_EQ(level2.size(), 2u);
    EXPECT_NEAR(level0[0].from.x() - level2[0].from.x(), 4, 1e-3);
    EXPECT_NEAR(level2[1].from.x() - level0[1].from.x(), 4, 1e-3);
}

TEST_F(SurfaceAreaSymmetryTest, TheSymmetryPagesHideTheLowerPanelUntilAValuePageOpens) {
    for (int page = SurfaceAreaSymmetry::LinesOfSymmetryPage; page <= SurfaceAreaSymmetry::CubePage;
         ++page) {
        SCOPED_TRACE(page);
        openPage(page);
        EXPECT_TRUE(window.Panel3D1()->isHidden());
        EXPECT_TRUE(window.SSPanel1()->isHidden());
        EXPECT_FALSE(window.SelectButton(0)->isVisible());
        EXPECT_FALSE(window.Trigger(0)->isVisible());
        EXPECT_EQ(ToolbarMask[window.TopicSlot()], MaskPrint | MaskCopy | MaskNotes);
        EXPECT_FALSE(IsToolbarButtonVisible(CalcButton));
        EXPECT_TRUE(working().texts().isEmpty());
    }
    const int tallPicture = window.Picture1()->height();

    openPage(SurfaceAreaSymmetry::SpherePage);
    EXPECT_FALSE(window.Panel3D1()->isHidden());
    EXPECT_FALSE(window.SSPanel1()->isHidden());
    EXPECT_TRUE(window.Trigger(0)->isVisible());
    EXPECT_EQ(window.Picture1()->height() + 80, tallPicture);
}

TEST_F(SurfaceAreaSymmetryTest, OpeningAPageBringsTheDefaultsBack) {
    openPage(SurfaceAreaSymmetry::ConePage);
    enterValue(1, "120");
    openPage(SurfaceAreaSymmetry::SpherePage);
    EXPECT_EQ(label(0), "75cm");
    enterValue(0, "50");
    window.Form_Resize();
    EXPECT_TRUE(picture().has("Sphere diameter = 50cm"));
}

// The picture point of a logical point on the symmetry pages: stretch 1.28, offset as given.
QPointF OnPicture(double x, double y, double offset) {
    return {x + offset, y * 1.28};
}

bool Near(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3;
}

TEST_F(SurfaceAreaSymmetryTest, TheLinesOfSymmetryPageMirrorsItsShapes) {
    openPage(SurfaceAreaSymmetry::LinesOfSymmetryPage);
    EXPECT_EQ(window.caption(), "SURFACE AREA and SYMMETRY:   Lines of Symmetry.");
    const std::vector<DrawRecord> outline = items(DrawKind::Line, 2);
    ASSERT_EQ(outline.size(), 14u);
    const std::vector<std::pair<double, double>> upper = {
        {40, 65}, {140, 85}, {140, 35}, {200, 35}, {200, 85}, {210, 85}, {210, 95}};
    for (std::size_t index = 0; index < upper.size(); ++index) {
        SCOPED_TRACE(index);
        const auto [x, y] = upper[index];
        EXPECT_TRUE(Near(outline[index + 1].from, OnPicture(x, y, 75)) ||
                    Near(outline[index].to, OnPicture(x, y, 75)));
        // Its mirror image about y 95.
        EXPECT_TRUE(Near(outline[index + 7].to, OnPicture(x, 190 - y, 75)))
            << outline[index + 7].to.x() << ", " << outline[index + 7].to.y();
    }

    // The disc (radius 50) is drawn after the box (60 wide) and covers its middle.
    const std::vector<DrawRecord>& record = window.Picture1()->record();
    const auto box = std::find_if(record.begin(), record.end(), [](const DrawRecord& item) {
        return item.kind == DrawKind::Box && item.fill.has_value();
    });
    const auto disc = std::find_if(record.begin(), record.end(), [](const DrawRecord& item) {
        return item.kind == DrawKind::Circle && item.fill.has_value();
    });
    ASSERT_NE(box, record.end());
    ASSERT_NE(disc, record.end());
    EXPECT_LT(box - record.begin(), disc - record.begin());
    EXPECT_EQ(disc->radius, 50);
    EXPECT_TRUE(Near(disc->from, OnPicture(430, 140, 75)));
    EXPECT_EQ(*disc->fill, ColourFromNumber(12));
    EXPECT_EQ(std::abs(box->to.x() - box->from.x()), 60);
    EXPECT_EQ(items(DrawKind::Line, 8).at(1).lineStyle, DashDotLine);
    EXPECT_TRUE(working().texts().isEmpty());
}

TEST_F(SurfaceAreaSymmetryTest, TheLengthwiseCutTubeShowsItsOuterWallsAndDottedCutFaces) {
    openPage(SurfaceAreaSymmetry::PlanesOfSymmetryPage);
    std::vector<double> solidWalls;
    for (const DrawRecord& wall : items(DrawKind::Line, 0)) {
        if (wall.from.x() == wall.to.x() && wall.from.x() > OnPicture(250, 0, 75).x()) {
            solidWalls.push_back(wall.from.x() - 75);
        }
    }
    EXPECT_EQ(solidWalls, (std::vector<double>{305, 465}));
    std::vector<double> cutEdges;
    for (const DrawRecord& edge : items(DrawKind::Line, 12)) {
        EXPECT_EQ(edge.lineStyle, DotLine);
        if (edge.from.x() == edge.to.x()) {
            cutEdges.push_back(edge.from.x() - 75);
            EXPECT_NEAR(std::abs(edge.to.y() - edge.from.y()), 100 * 1.28, 1e-3);
        }
    }
    EXPECT_EQ(cutEdges, (std::vector<double>{350, 340, 420, 430}));
    // Each tube end is two concentric ellipses of aspect 0.3.
    const std::vector<DrawRecord> rims = items(DrawKind::Circle, 0);
    ASSERT_EQ(rims.size(), 8u);
    EXPECT_FLOAT_EQ(rims[0].aspect, 0.3f);
    EXPECT_EQ(rims[0].radius, 80);
    EXPECT_EQ(rims[1].radius, 60);
}

TEST_F(SurfaceAreaSymmetryTest, ThePyramidsAndCubesFitTheTallerPicture) {
    struct Case {
        int page;
        double lowestFigureY; // logical
        QString lastText;
        double lastTextY;
    };
    const Case cases[] = {
        {SurfaceAreaSymmetry::PyramidPage, 285,
         "With this complex object there is more than one plane of symmetry.", 350},
        {SurfaceAreaSymmetry::CubePage, 335, "exactly the same size and shape as the other.", 360},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        double lowest = 0;
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            lowest = std::max({lowest, line.from.y(), line.to.y()});
        }
        EXPECT_NEAR(lowest, entry.lowestFigureY * 1.28, 1e-3);
        // The picture takes the hidden panel's room: its units reach below 420.
        EXPECT_TRUE(picture().textAt(entry.lastText, 20, entry.lastTextY));
        const DrawRecord last = picture().text(entry.lastText);
        EXPECT_LT(last.from.y() + window.Picture1()->textHeight(),
                  window.Picture1()->scaleHeight());
        EXPECT_TRUE(working().texts().isEmpty());
    }

    // The pyramid with its apex at (450, 210) reaches y 285 with its front edge.
    openPage(SurfaceAreaSymmetry::PyramidPage);
    const std::vector<DrawRecord> frames = items(DrawKind::Line, 8);
    ASSERT_EQ(frames.size(), 32u);
    EXPECT_TRUE(Near(frames[24].from, OnPicture(450, 210, 0)));
    EXPECT_TRUE(Near(frames[24].to, OnPicture(384, 285, 0)));
}

TEST_F(SurfaceAreaSymmetryTest, TheCubePagesClosingLinesMoveUpWithTheLevel) {
    openPage(SurfaceAreaSymmetry::CubePage);
    const std::vector<DrawRecord> before = figure();
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        EnlargeLevel = float(level);
        window.results();
        EXPECT_TRUE(
            picture().textAt("A three dimensional object where one half is", 20, 345 - 4 * level));
        EXPECT_TRUE(
            picture().textAt("exactly the same size and shape as the other.", 20, 360 - 4 * level));
        const std::vector<DrawRecord> drawn = figure();
        ASSERT_EQ(drawn.size(), before.size());
        for (std::size_t index = 0; index < drawn.size(); ++index) {
            EXPECT_EQ(drawn[index].from, before[index].from);
            EXPECT_EQ(drawn[index].to, before[index].to);
        }
    }
    // The plane of the fifth cube halves its height, at y 278.
    const std::vector<DrawRecord> plane = items(DrawKind::Line, 6);
    ASSERT_EQ(plane.size(), 4u);
    EXPECT_TRUE(Near(plane[0].from, OnPicture(525, 278, 0)));
    EXPECT_TRUE(Near(plane[3].to, OnPicture(525, 278, 0)));
}

// A typed measure with more decimals than the page's two is written whole in its label and in
// the texts and working lines that use it; one the two decimals spell reads as before.
TEST_F(SurfaceAreaSymmetryTest, TypedMeasuresAreWrittenAsTyped) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QStringList shown;   // on the picture
        QStringList working; // in the working
    };
    const Case cases[] = {
        {SurfaceAreaSymmetry::ConePage,
         0,
         "51.723",
         "51.723cm",
         {"Slant height = 51.723cm"},
         {"51.723"}},
        {SurfaceAreaSymmetry::SpherePage,
         0,
         "12.345",
         "12.345cm",
         {"Sphere diameter = 12.345cm"},
         {}},
        {SurfaceAreaSymmetry::SpherePage, 0, "12.5", "12.50cm", {"Sphere diameter = 12.50cm"}, {}},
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

// Every working line gives its result from the numbers it shows: the total adds the two areas
// shown, written alike with the figures the true total needs (4417.86 + 4417.86 gave 8835.72), pi
// is written as π, the radius, half the diameter typed, with every figure worked in double (1.34
// stood for 1.3375, 617283.94 for 617283.95), and a sector angle under a tenth with three
// significant figures (0.09° read for 0.0899975°).
TEST_F(SurfaceAreaSymmetryTest, WorkingLinesHoldForTheNumbersTheyShow) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        QString line;
    };
    const Case cases[] = {
        {SurfaceAreaSymmetry::ConePage,
         {{0, "37.5"}},
         "Total Surface Area = 4417.865 + 4417.865 = 8835.73cm" + Squared},
        {SurfaceAreaSymmetry::ConePage,
         {{1, "2.675"}},
         "Surface Area of Cone " + Pi + Times + " 1.3375 " + Times + " 100 = 420.19cm" + Squared},
        {SurfaceAreaSymmetry::SpherePage,
         {{0, "2.675"}},
         "Surface Area =  4 " + Times + Pi + Times + " 1.3375" + Squared + " = 22.48cm" + Squared},
        {SurfaceAreaSymmetry::SpherePage,
         {{0, "1234567.89"}},
         "Surface Area =  4 " + Times + Pi + Times + " 617283.95" + Squared +
             " = 4788283260641.07cm" + Squared + " = 478828326.06m" + Squared},
        {SurfaceAreaSymmetry::ConePage, {{0, "150004.125"}}, Times + " 360 = 0.0900" + Degree},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.line.toStdString());
        openPageWith(entry.page, entry.typed);
        EXPECT_TRUE(working().texts().contains(entry.line))
            << working().texts().join(" | ").toStdString();
    }
    // The picture's total is the working's.
    openPage(SurfaceAreaSymmetry::ConePage);
    enterValue(0, "37.5");
    EXPECT_TRUE(picture().has("Total Surface Area  = 8835.73cm" + Squared));
}

} // namespace
} // namespace quorinth
