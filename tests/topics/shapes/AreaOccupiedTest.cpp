#include "topics/shapes/AreaOccupied.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"

#include <QLineF>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <span>
#include <vector>

namespace quorinth {
namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Divide = QStringLiteral("\u00F7");
const QString Squared = QStringLiteral("\u00B2");
const QString Degree = QStringLiteral("\u00B0");
const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString Greater = "Your input value is out of range and must be greater than ";

class AreaOccupiedTest : public TopicPageTest<AreaOccupied> {
protected:
    DrawingRecord page() const { return DrawingRecord(*window.Picture1(), 1.0f); }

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

    // The arcs of a colour, in the order drawn.
    std::vector<DrawRecord> arcs(std::int32_t colour) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& arc : page().of(DrawKind::Arc)) {
            if (arc.colour == ColourFromNumber(colour)) {
                found.push_back(arc);
            }
        }
        return found;
    }

    // The solid lines drawn in a colour, in the order drawn.
    std::vector<DrawRecord> lines(std::int32_t colour, int style = SolidLine) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& line : page().of(DrawKind::Line)) {
            if (line.colour == ColourFromNumber(colour) && line.lineStyle == style) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(AreaOccupiedTest, ThePagesOfferTheirMeasuresAtTheDefaults) {
    struct Case {
        int page;
        QString caption;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        std::vector<QString> kinds;
    };
    const Case cases[] = {
        {AreaOccupied::ParallelogramPage,
         "AREA:   Parallelogram Area.",
         {"base", "slant height", "angle a"},
         {"28cm", "14cm", " 60" + Degree},
         {"Length.", "Length.", "Positive Angle."}},
        {AreaOccupied::TrapeziumPage,
         "AREA:   Trapezium Area.",
         {"base", "height", "top", "angle a"},
         {"28cm", "19cm", "13cm", " 60" + Degree},
         {"Length.", "Length.", "Length.", "Positive Angle."}},
        {AreaOccupied::TrianglePage,
         "AREA:   Triangle Area.",
         {"base", "side 1.", "angle " + QStringLiteral("\u00F8")},
         {"28cm", "14cm", " 60" + Degree},
         {"Length.", "Length.", "Positive Angle."}},
        {AreaOccupied::AnnulusPage,
         "AREA:   Annulus Area.",
         {"radius Ra", "radius Rb"},
         {"33cm", "22cm"},
         {"Length.", "Length."}},
        {AreaOccupied::CylinderPage,
         "AREA:   Cylinder Surface Area.",
         {"radius", "length"},
         {"10cm", "15cm"},
         {"Length.", "Length."}},
        {AreaOccupied::PyramidNetPage,
         "AREA:   Pyramid Net and Surface Area.",
         {"base side", "slant height"},
         {"28cm", "43cm"},
         {"Length.", "Length."}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_EQ(window.caption(), entry.caption);
        expectOffered(entry.buttons, entry.labels);
        for (int index = 0; index < int(entry.kinds.size()); ++index) {
            window.SelectButton(index)->click();
            EXPECT_EQ(InputKindInDialog(), entry.kinds[index]) << index;
            TheInputForm().Cancel()->click();
        }
        EXPECT_EQ(ToolbarMask[window.TopicSlot()], 15);
        EXPECT_EQ(window.Calcbox()->height(), 148);
    }
}

TEST_F(AreaOccupiedTest, TheParallelogramPageShowsItsHeightAreaAndAngles) {
    openPage(AreaOccupied::ParallelogramPage);
    const DrawingRecord shown = page();
    EXPECT_TRUE(shown.textAt("base = 28cm", 20, 110));
    // The true area: the working writes the height with the figures it needs (28 × 12.12 gave
    // 339.36).
    EXPECT_TRUE(shown.textAt("Area = 339.48cm" + Squared, 20, 130));
    EXPECT_TRUE(shown.textAt("= 12.1244cm", 20, 200));
    EXPECT_TRUE(shown.textAt("angle a =  60" + Degree, 20, 30));
    EXPECT_TRUE(shown.textAt("angle b =  120" + Degree, 20, 50));
    EXPECT_TRUE(shown.textAt("angle c =  60" + Degree, 20, 70));
    EXPECT_TRUE(shown.textAt("angle d =  120" + Degree, 20, 90));
    for (const char* name : {"Square", "Rectangle", "Rhombus", "Rhomboid"}) {
        EXPECT_TRUE(shown.has(name));
    }
    EXPECT_TRUE(shown.textAt("Example.", 285, 5));
    EXPECT_TRUE(shown.textAt("Equation Editor.", 485, 5));
    EXPECT_EQ(working().texts(),
              QStringList({"height = Sin(60) " + Times + " 14 = 12.1244cm",
                           "Area = 28 " + Times + " 12.1244 = 339.48cm" + Squared}));
    EXPECT_TRUE(working().textAt("Area = 28 " + Times + " 12.1244 = 339.48cm" + Squared, 10, 60));

    // The drawn figure spans 400 units: dx + height + base.
    const std::vector<DrawRecord> outline = lines(0);
    ASSERT_GE(outline.size(), 4u);
    const QPointF bottomLeft = outline[0].from;
    const QPointF topLeft = outline[1].to;
    const QPointF bottomRight = outline[0].to;
    EXPECT_EQ(bottomLeft, QPointF(250, 240));
    EXPECT_NEAR((topLeft.x() - 250) + (240 - topLeft.y()) + (bottomRight.x() - 250), 400, 0.01);
    EXPECT_NEAR(DegreesInDouble(std::atan2(240 - topLeft.y(), topLeft.x() - 250)), 60, 0.01);
}

TEST_F(AreaOccupiedTest, AtNinetyDegreesTheParallelogramIsARectangle) {
    openPage(AreaOccupied::ParallelogramPage);
    enterValue(2, "90");
    const std::vector<DrawRecord> outline = lines(0);
    ASSERT_GE(outline.size(), 4u);
    EXPECT_NEAR(outline[1].to.x(), 250, 0.001) << "the left side stands upright";
    const std::vector<DrawRecord> arcB = arcs(2);
    ASSERT_EQ(arcB.size(), 1u);
    EXPECT_NEAR(DegreesInDouble(arcB[0].startAngle), 275, 0.001);
    EXPECT_NEAR(DegreesInDouble(arcB[0].endAngle), 359, 0.001);
}

TEST_F(AreaOccupiedTest, TheTrapeziumPageWorksItsAnglesOutFromTheFigure) {
    openPage(AreaOccupied::TrapeziumPage);
    const DrawingRecord shown = page();
    EXPECT_TRUE(shown.textAt("Area = 389.50cm" + Squared, 420, 40));
    EXPECT_TRUE(shown.textAt("angle a =  60" + Degree, 20, 40));
    EXPECT_TRUE(shown.textAt("angle b =  120" + Degree, 20, 60));
    EXPECT_TRUE(shown.textAt("angle c =  102" + Degree, 20, 80));
    EXPECT_TRUE(shown.textAt("angle d =  78" + Degree, 20, 100));
    EXPECT_TRUE(shown.textAt("Example.", 570, 145));
    EXPECT_EQ(working().texts(), QStringList({"Area = (28 + 13) " + Times + " 0.5 " + Times +
                                              " 19 = 389.50cm" + Squared}));

    // Base, top and height span 450 units.
    const std::vector<DrawRecord> outline = lines(0);
    ASSERT_GE(outline.size(), 4u);
    EXPECT_EQ(outline[0].from, QPointF(240, 250));
    EXPECT_NEAR(outline[0].to.x() - 240 + (outline[2].to.x() - outline[2].from.x()) +
                    (250 - outline[1].to.y()),
                450, 0.01);
}

TEST_F(AreaOccupiedTest, ATopLongerThanTheBaseTurnsAngleDObtuse) {
    openPage(AreaOccupied::TrapeziumPage);
    enterValue(0, "10");
    enterValue(2, "30");
    enterValue(3, "80");
    const DrawingRecord shown = page();
    const QString d = shown.texts().filter("angle d = ").value(0);
    const int angleD = d.mid(QString("angle d = ").size()).chopped(1).trimmed().toInt();
    EXPECT_GT(angleD, 90) << d.toStdString();

    // The right-hand construction lines fall from the top's right end to the base line, and run
    // from the bottom-right corner across to their foot.
    const std::vector<DrawRecord> dotted = lines(11, DotLine);
    ASSERT_EQ(dotted.size(), 4u);
    const std::vector<DrawRecord> outline = lines(0);
    const QPointF topRight = outline[2].to;
    const QPointF bottomRight = outline[0].to;
    EXPECT_NEAR(dotted[2].from.x(), topRight.x(), 1e-3);
    EXPECT_NEAR(dotted[2].to.x(), topRight.x(), 1e-3);
    EXPECT_NEAR(dotted[2].to.y(), 250, 1e-3);
    EXPECT_NEAR(dotted[3].from.x(), bottomRight.x(), 1e-3);
    EXPECT_NEAR(dotted[3].to.x(), topRight.x(), 1e-3);
}

TEST_F(AreaOccupiedTest, TheAngleAndRadiiAreHeldToTheirPagesLimits) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        std::vector<QString> messages;
    };
    const QString d30 = " 30" + Degree;
    const Case cases[] = {
        {AreaOccupied::ParallelogramPage, 2, "20", d30, {Greater + d30}},
        {AreaOccupied::ParallelogramPage, 2, "100", " 90" + Degree, {Restricted + " 90" + Degree}},
        {AreaOccupied::TrapeziumPage, 3, "25", d30, {Greater + d30}},
        {AreaOccupied::TrapeziumPage, 3, "175", " 170" + Degree, {Restricted + " 170" + Degree}},
        {AreaOccupied::TrianglePage, 2, "120", " 90" + Degree, {Restricted + " 90" + Degree}},
        {AreaOccupied::TrianglePage, 2, "0", " 0" + Degree, {}},
        {AreaOccupied::TrianglePage, 2, "44.5", " 44" + Degree, {}},
        {AreaOccupied::TrianglePage, 2, "45.5", " 46" + Degree, {}},
        {AreaOccupied::AnnulusPage, 0, "10", "22cm", {Greater + "22cm"}},
        {AreaOccupied::AnnulusPage, 0, "22", "22cm", {}},
        {AreaOccupied::AnnulusPage, 1, "40", "33cm", {Restricted + "33cm"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page * 100 + entry.index);
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        messages.clear();
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.label);
        EXPECT_EQ(RangeMessageTexts(messages), entry.messages);
    }
}

// A radius held to the other one is named in the message as its label and the page show it, with
// every figure typed for the other (the message wrote 33.13cm for a page that keeps 33.125cm).
TEST_F(AreaOccupiedTest, AHeldRadiusIsNamedWithEveryFigureTyped) {
    struct Case {
        int otherIndex;
        QString other;
        int index;
        QString typed;
        QString shown;
        QString message;
    };
    const Case cases[] = {
        {0, "33.125", 1, "50", "33.125cm", Restricted + "33.125cm"},
        {1, "12.345", 0, "10", "12.345cm", Greater + "12.345cm"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.other.toStdString());
        openPage(AreaOccupied::AnnulusPage);
        enterValue(entry.otherIndex, entry.other);
        messages.clear();
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.shown);
        EXPECT_EQ(RangeMessageTexts(messages), std::vector<QString>{entry.message});
    }
}

TEST_F(AreaOccupiedTest, OpeningAPageBringsTheDefaultsBackAndARedrawKeepsTypedValues) {
    openPage(AreaOccupied::PyramidNetPage);
    EXPECT_EQ(label(1), "43cm");
    openPage(AreaOccupied::TrapeziumPage);
    EXPECT_EQ(label(1), "19cm");

    enterValue(0, "40");
    window.Form_Resize();
    EXPECT_TRUE(page().has("base = 40cm"));
    EXPECT_EQ(printedPictures(), 2);
    EXPECT_TRUE(page().has("base = 40cm"));
    openPage(AreaOccupied::TrapeziumPage);
    EXPECT_TRUE(page().has("base = 28cm"));
}

TEST_F(AreaOccupiedTest, ZeroMeasuresCollapseTheFigureWithoutInvalidNumbers) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        std::vector<QString> texts;
    };
    const Case cases[] = {
        {AreaOccupied::ParallelogramPage,
         {{1, "0"}},
         {"Area = 0cm" + Squared, "angle a =  60" + Degree, "angle b =  120" + Degree,
          "angle c =  60" + Degree, "angle d =  120" + Degree}},
        {AreaOccupied::ParallelogramPage, {{0, "0"}, {1, "0"}}, {"Area = 0cm" + Squared}},
        {AreaOccupied::TrapeziumPage,
         {{1, "0"}},
         {"Area = 0cm" + Squared, "angle c =  180" + Degree, "angle d =  0" + Degree}},
        {AreaOccupied::TrapeziumPage, {{0, "0"}, {1, "0"}, {2, "0"}}, {"Area = 0cm" + Squared}},
    };
    // Every case divides by a measure of 0: that statement is left out and the value it works out
    // keeps 0 (the scale k, so the figure shrinks to its bottom-left corner; with a height of 0
    // alone, the trapezium's angle d), and the page draws the rest.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        const ExpectedSkip zeroMeasure("Division by zero");
        openPageWith(entry.page, entry.typed);
        for (const QString& text : entry.texts) {
            EXPECT_TRUE(page().has(text)) << text.toStdString();
        }
        expectNoInvalidNumber();
        expectFinitePicture();
    }

    // A slant height of 0 lays the figure flat along a base 400 units long (the statement that
    // divides by it is left out).
    openPage(AreaOccupied::ParallelogramPage);
    {
        const ExpectedSkip zeroSlantHeight("Division by zero");
        enterValue(1, "0");
    }
    std::vector<DrawRecord> outline = lines(0);
    ASSERT_GE(outline.size(), 1u);
    EXPECT_EQ(outline[0].to, QPointF(650, 240));

    // With base and slant height 0 the figure shrinks to its bottom-left corner.
    {
        const ExpectedSkip noScale("Division by zero");
        enterValue(0, "0");
    }
    outline = lines(0);
    ASSERT_GE(outline.size(), 1u);
    EXPECT_EQ(outline[0].to, QPointF(250, 240));
}

TEST_F(AreaOccupiedTest, AnAngleOfNoSizeDrawsNoWholeCircleForItsArc) {
    struct Case {
        int page;
        int index;
        QString typed;
        std::int32_t colour;   // of the arc of the angle that comes to nothing
        std::string skipped{}; // the reason a statement of the case is skipped, empty for none
    };
    const Case cases[] = {
        // No height: angle d, worked out from the flat figure, stays 0 (the trapezium writes it).
        // A figure with no height leaves its angles unworked: the divisions by it are left out.
        {AreaOccupied::ParallelogramPage, 1, "0", 5, "Division by zero"},
        {AreaOccupied::TrapeziumPage, 1, "0", 5, "Division by zero"},
        // Angle a of 1 degree or 0: its mark from 1 degree has no angle to run to.
        {AreaOccupied::TrianglePage, 2, "1", 4},
        {AreaOccupied::TrianglePage, 2, "0", 4},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        const ExpectedSkip skip(entry.skipped);
        openPage(entry.page);
        enterValue(entry.index, entry.typed);
        EXPECT_TRUE(page().wholeCircles(entry.colour).empty());
    }
    // The trapezium's other arcs are still drawn.
    openPage(AreaOccupied::TrapeziumPage);
    {
        const ExpectedSkip noHeight("Division by zero");
        enterValue(1, "0");
    }
    EXPECT_TRUE(page().has("angle d =  0" + Degree));
    EXPECT_EQ(arcs(1).size(), 1u);
    EXPECT_EQ(arcs(5).size(), 0u);
}

TEST_F(AreaOccupiedTest, TheTrianglePageStoresItsHeightAndDrawsInsideItsRectangle) {
    openPage(AreaOccupied::TrianglePage);
    const DrawingRecord shown = page();
    EXPECT_TRUE(shown.textAt("height = 12.124cm", 30, 100));
    // The true area, from the height written with the figures it needs (28 × 12.12 / 2 gave
    // 169.68).
    EXPECT_TRUE(shown.textAt("Area = 169.74cm" + Squared, 30, 120));
    EXPECT_TRUE(shown.textAt("Example.", 285, 5));
    for (const char* name : {"Right angle", "Isosceles", "Equilateral"}) {
        EXPECT_TRUE(shown.has(name));
    }
    ASSERT_FALSE(working().texts().isEmpty());
    EXPECT_EQ(working().texts().first(), "height = Sin(60) " + Times + " 14 = 12.124cm");
    EXPECT_TRUE(working().fraction("28 " + Times + " 12.124", "2", 60, 8, 10));
    EXPECT_EQ(working().texts().last(), "= 169.74cm" + Squared);

    // The base is 250 long; the dotted rectangle reaches the apex, about 108 above the corner.
    const std::vector<DrawRecord> boxes = page().of(DrawKind::Box);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].lineStyle, DotLine);
    EXPECT_EQ(std::abs(boxes[0].to.x() - boxes[0].from.x()), 250);
    EXPECT_NEAR(std::abs(boxes[0].to.y() - boxes[0].from.y()), 108, 0.5);

    // The page's worked-out height is the window's: the pyramid net page shows its default again.
    enterValue(1, "20");
    EXPECT_TRUE(page().has("height = 17.321cm"));

    // At 90 degrees side 1 stands on the rectangle's left edge.
    enterValue(2, "90");
    const std::vector<DrawRecord> sides = lines(1);
    ASSERT_FALSE(sides.empty());
    const DrawRecord box = page().of(DrawKind::Box).at(0);
    EXPECT_EQ(sides[0].from.x(), 225);
    EXPECT_NEAR(sides[0].to.x(), 225, 1e-3);
    EXPECT_EQ(std::min(box.from.x(), box.to.x()), 225);
    EXPECT_EQ(std::min(box.from.y(), box.to.y()), sides[0].to.y());
}

TEST_F(AreaOccupiedTest, TheAnnulusPageShowsTheRingBetweenItsDiscs) {
    openPage(AreaOccupied::AnnulusPage);
    const DrawingRecord shown = page();
    EXPECT_TRUE(shown.textAt("Area within A = 3421.19cm" + Squared, 20, 80));
    EXPECT_TRUE(shown.textAt("Area within B = 1520.53cm" + Squared, 20, 100));
    EXPECT_TRUE(shown.textAt("Annulus area = 1900.66cm" + Squared, 20, 120));
    const std::vector<DrawRecord> discs = page().of(DrawKind::Circle);
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_NEAR(discs[0].radius, 90, 1e-3);
    EXPECT_NEAR(discs[1].radius, 60, 1e-3);
    EXPECT_TRUE(shown.has("A"));
    EXPECT_TRUE(shown.has("B"));

    // The working states the area in cm² and then in the m² the picture turns to (4.52m² after
    // 120² read as a change of unit unwritten), and writes the pi it works with (3.14 read as
    // though the area were 3.14 × 120²).
    enterValue(0, "120");
    EXPECT_TRUE(page().has("Area within A = 4.52m" + Squared));
    ASSERT_FALSE(working().texts().isEmpty());
    EXPECT_EQ(working().texts().first(), QStringLiteral("Area within A = \u03C0 ") + Times +
                                             " 120" + Squared + " = 45238.93cm" + Squared +
                                             " = 4.52m" + Squared);

    enterValue(0, "22");
    EXPECT_TRUE(page().has("Annulus area = 0cm" + Squared));
}

// Two close radii give a small ring: the areas within them are written with the figures the ring
// needs (0.35 - 0.35 gave 0cm², 3.15 - 3.14 gave 0.01cm²), in the picture as in the working.
TEST_F(AreaOccupiedTest, TheRingBetweenCloseRadiiIsTheTrueOne) {
    const QString pi = QStringLiteral(" = \u03C0 ") + Times + " ";
    struct Case {
        QString outer;
        QString inner;
        QStringList working;
        QStringList picture;
    };
    const Case cases[] = {
        {"0.3334",
         "0.3333",
         {"Area within A" + pi + "0.3334" + Squared + " = 0.349205cm" + Squared,
          "Area within B" + pi + "0.3333" + Squared + " = 0.348996cm" + Squared,
          "Annulus area = 0.349205 - 0.348996 = 0.000209cm" + Squared},
         {"Area within A = 0.349205cm" + Squared, "Area within B = 0.348996cm" + Squared,
          "Annulus area = 0.000209cm" + Squared}},
        {"1.001",
         "1",
         {"Area within A" + pi + "1.001" + Squared + " = 3.14788cm" + Squared,
          "Area within B" + pi + "1" + Squared + " = 3.14159cm" + Squared,
          "Annulus area = 3.14788 - 3.14159 = 0.00629cm" + Squared},
         {"Area within A = 3.14788cm" + Squared, "Area within B = 3.14159cm" + Squared,
          "Annulus area = 0.00629cm" + Squared}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.outer.toStdString());
        // The inner radius first: the outer one is never below it.
        openPageWith(AreaOccupied::AnnulusPage, {{1, entry.inner}, {0, entry.outer}});
        EXPECT_EQ(working().texts(), entry.working);
        for (const QString& text : entry.picture) {
            EXPECT_TRUE(page().has(text)) << text.toStdString();
        }
    }
}

TEST_F(AreaOccupiedTest, TheCylinderPageStacksItsBodyOverTheDrawnLength) {
    openPage(AreaOccupied::CylinderPage);
    const DrawingRecord shown = page();
    EXPECT_TRUE(shown.textAt("End Area = 314.16cm" + Squared, 20, 100));
    EXPECT_TRUE(shown.textAt("Curved area = 942.48cm" + Squared, 20, 120));
    EXPECT_TRUE(shown.textAt("Total surface area = 1570.80cm" + Squared, 20, 140));
    EXPECT_TRUE(shown.textAt("radius", 295, 245)) << "beside the arrowhead's point";
    ASSERT_EQ(working().texts().size(), 3);
    EXPECT_EQ(working().texts()[2],
              "Total surface area = 942.48 + (314.16 " + Times + " 2) = 1570.80cm" + Squared);

    // The drawn radius and length: the black outline of the upper end.
    const auto drawn = [this] {
        double radius = 0;
        double length = 0;
        for (const DrawRecord& ellipse : page().of(DrawKind::Circle)) {
            if (!ellipse.fill && ellipse.colour == ColourFromNumber(0)) {
                radius = ellipse.radiusX();
                length = 250 - ellipse.from.y();
            }
        }
        return std::pair(radius, length);
    };
    const std::pair<double, double> defaults = drawn();
    EXPECT_NEAR(defaults.first, 60, 1e-3);
    EXPECT_NEAR(defaults.second, 90, 1e-3);

    enterValue(0, "30");
    enterValue(1, "120");
    const std::pair<double, double> tall = drawn();
    EXPECT_NEAR(tall.first, 30, 1e-3);
    EXPECT_NEAR(tall.second, 120, 1e-3);

    enterValue(0, "100");
    enterValue(1, "100");
    EXPECT_TRUE(page().has("End Area = 3.14m" + Squared));
    // In cm² first, then in the m² the picture shows.
    EXPECT_EQ(working().texts().first(), QStringLiteral("End Area = \u03C0 ") + Times + " 100" +
                                             Squared + " = 31415.93cm" + Squared + " = 3.14m" +
                                             Squared);
}

// A figure that would strike a text of its own page at the values typed is drawn smaller, and the
// trapezium's name of its height stands left of its arcs and lines: no line passes through a text
// and no circle or arc covers one.
TEST_F(AreaOccupiedTest, FiguresKeepClearOfTheirPagesTexts) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        std::vector<QString> texts;
    };
    const std::vector<QString> parallelogramExample = {
        "Example.", "base (x) 12.5cm", "slant height (b) 8cm", "angle (a) = 85" + Degree};
    const Case cases[] = {
        {AreaOccupied::ParallelogramPage, {{0, "2.5"}, {1, "99999.995"}}, parallelogramExample},
        {AreaOccupied::ParallelogramPage,
         {{0, "0.3333"}, {1, "9999"}, {2, "90"}},
         parallelogramExample},
        {AreaOccupied::CylinderPage,
         {{0, "9999"}, {1, "0.3333"}},
         {"Example.", "radius (a) = 15cm", "Surface Area = outer surface including ends."}},
        // Beside a thin cylinder the length's dimension reaches up past the upper end.
        {AreaOccupied::CylinderPage, {{0, "28"}, {1, "9999"}}, {"circumference"}},
        // The c arc stands over the height's middle where the top is short and the figure flat;
        // the base runs out to the example's "Equation Editor.".
        {AreaOccupied::TrapeziumPage, {{0, "9999"}, {1, "0.3333"}}, {"height", "Equation Editor."}},
        {AreaOccupied::TrapeziumPage, {{0, "0.3333"}, {1, "0.3333"}, {2, "9999"}}, {"Example."}},
        // The left side leans over where the height's name stood.
        {AreaOccupied::TrapeziumPage, {{3, "120"}}, {"height"}},
        // A top of no length has its c arc rise over where the top's name stood.
        {AreaOccupied::TrapeziumPage, {{0, "99"}, {1, "99"}, {2, "0"}}, {"top"}},
        // A long side 1 carried the apex, and the height's dimension beside it, up through the
        // example.
        {AreaOccupied::TrianglePage,
         {{0, "0.5"}, {1, "88888.885"}},
         {"side 1. (b) 32cm", "angle (a) = 49" + Degree, "Equation Editor.",
          "y = Sin(a / 57.3) " + Times + " b", "Area = (x " + Times + " y) / 2"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPageWith(entry.page, entry.typed);
        for (const QString& wording : entry.texts) {
            SCOPED_TRACE(wording.toStdString());
            const DrawRecord text = page().text(wording);
            for (const DrawRecord& item : window.Picture1()->record()) {
                if (item.kind == DrawKind::Line) {
                    EXPECT_FALSE(LineCrosses(QLineF(item.from, item.to), TextPlace(text)))
                        << Described(item);
                } else if (item.kind != DrawKind::Text) {
                    EXPECT_TRUE(ItemsApart(text, item));
                }
            }
        }
    }
}

// The corner letters stand beside their corners clear of each other, of the names of the sides
// and of the outline and the angles' arcs: b and c overprinted under a short top, b stood over
// "base" below a flat figure, and at angle a 170 the left side and a's arc cut d and a.
TEST_F(AreaOccupiedTest, TheTrapeziumsLettersAndNamesStandApart) {
    const std::vector<std::pair<int, QString>> cases[] = {
        {{3, "170"}},
        {{0, "0.0777"}, {1, "0.0777"}, {2, "7777"}},
        {{0, "9999"}, {1, "0.3333"}},
    };
    for (const auto& typed : cases) {
        SCOPED_TRACE(typed.back().second.toStdString());
        openPageWith(AreaOccupied::TrapeziumPage, typed);
        std::vector<DrawRecord> labels;
        for (const char* wording : {"a", "b", "c", "d", "top", "height", "base"}) {
            labels.push_back(page().text(wording));
        }
        for (std::size_t first = 0; first < labels.size(); ++first) {
            for (std::size_t second = first + 1; second < labels.size(); ++second) {
                EXPECT_TRUE(ItemsApart(labels[first], labels[second]));
            }
        }
        std::vector<DrawRecord> strokes = lines(8);
        std::ranges::copy(page().of(DrawKind::Arc), std::back_inserter(strokes));
        for (const DrawRecord& letter : std::span(labels).first(4)) {
            for (const DrawRecord& stroke : strokes) {
                EXPECT_FALSE(OutlineCrosses(stroke, TextPlace(letter)))
                    << letter.text.toStdString() << " at " << letter.from.x() << ", "
                    << letter.from.y() << " by kind " << int(stroke.kind) << " from "
                    << stroke.from.x() << ", " << stroke.from.y();
            }
        }
    }
}

TEST_F(AreaOccupiedTest, ThePyramidNetFoldsFourTrianglesAroundItsBase) {
    openPage(AreaOccupied::PyramidNetPage);
    const DrawingRecord shown = page();
    EXPECT_TRUE(shown.textAt("Area base = 784cm" + Squared, 20, 180));
    EXPECT_TRUE(shown.textAt("Area of triangle a, b, c or d = 602cm" + Squared, 20, 200));
    EXPECT_TRUE(shown.textAt("Surface area = 3192cm" + Squared, 20, 220));
    EXPECT_EQ(working().texts().last(),
              "Surface area = 784 + (602 " + Times + " 4) = 3192cm" + Squared);

    // Base side and triangle height span 200 units.
    enterValue(0, "15");
    enterValue(1, "20");
    const DrawRecord square = page().of(DrawKind::Box).at(0);
    const double b = std::abs(square.to.x() - square.from.x());
    EXPECT_NEAR(b, 85.71, 0.01);
    const std::vector<DrawRecord> sides = lines(0);
    ASSERT_EQ(sides.size(), 8u);
    EXPECT_NEAR(square.from.y() - sides[0].to.y(), 114.29, 0.01) << "the apex of triangle a";
    for (const char* letter : {"a", "b", "c", "d"}) {
        EXPECT_TRUE(page().has(letter));
    }
}

// The net's second value is the height of each side triangle, which for a pyramid is its slant
// height, not the height of its apex: the page names it so in its button, its picture and its
// formula (it read "vertical height"), and works the same numbers with it.
TEST_F(AreaOccupiedTest, ThePyramidNetNamesTheTrianglesHeightTheSlantHeight) {
    struct Case {
        std::vector<std::pair<int, QString>> typed;
        QString given;
        QString triangle;
        QString working; // the triangle's operands in the working
    };
    const Case cases[] = {
        {{}, "slant height = 43cm", "602cm" + Squared, "(28 " + Divide + " 2) " + Times + " 43"},
        {{{1, "20"}},
         "slant height = 20cm",
         "280cm" + Squared,
         "(28 " + Divide + " 2) " + Times + " 20"},
        {{{0, "15"}, {1, "12.345"}},
         "slant height = 12.345cm",
         "92.588cm" + Squared, // with the figures the surface needs
         "(15 " + Divide + " 2) " + Times + " 12.345"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.given.toStdString());
        openPageWith(AreaOccupied::PyramidNetPage, entry.typed);
        EXPECT_EQ(window.SelectButton(1)->text(), "slant height");
        const DrawingRecord shown = page();
        EXPECT_TRUE(shown.textAt(entry.given, 20, 50));
        EXPECT_TRUE(shown.textAt("Area of triangle a, b, c or d = " + entry.triangle, 20, 200));
        EXPECT_TRUE(shown.textAt(
            "Triangle area = (base side " + Divide + " 2) " + Times + " slant height", 20, 370));
        EXPECT_TRUE(shown.has("slant height (a) = 20cm")) << "the example";
        const QStringList worked = working().texts();
        EXPECT_TRUE(std::ranges::any_of(worked, [&entry](const QString& line) {
            return line.startsWith("Area triangle a, b, c or d = " + entry.working + " = ");
        })) << worked.join(" | ").toStdString();
        for (const QString& text : shown.texts()) {
            EXPECT_FALSE(text.contains("vertical")) << text.toStdString();
        }
    }
}

TEST_F(AreaOccupiedTest, ZeroMeasuresShrinkTheLaterFiguresToTheirAnchors) {
    struct Case {
        int page;
        std::vector<int> zeroed;
        std::vector<QString> texts;
    };
    const Case cases[] = {
        {AreaOccupied::TrianglePage, {0}, {"Area = 0cm" + Squared}},
        {AreaOccupied::AnnulusPage,
         {1, 0},
         {"Area within A = 0cm" + Squared, "Annulus area = 0cm" + Squared}},
        {AreaOccupied::CylinderPage,
         {0, 1},
         {"End Area = 0cm" + Squared, "Total surface area = 0cm" + Squared}},
        {AreaOccupied::PyramidNetPage, {0, 1}, {"Surface area = 0cm" + Squared}},
    };
    // Every case leaves no scale to work: the scale k keeps 0, so the figure shrinks to its anchor,
    // and the areas are still printed from the values.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        const ExpectedSkip noScale("Division by zero");
        openPage(entry.page);
        for (int index : entry.zeroed) {
            enterValue(index, "0");
        }
        for (const QString& text : entry.texts) {
            EXPECT_TRUE(page().has(text)) << text.toStdString();
        }
        expectNoInvalidNumber();
        expectFinitePicture();
    }
}

// Angle d of the trapezium, worked out from the drawn figure, is rounded to the nearest degree
// (162.81 to 163, 41.36 to 41), and c is what d leaves of 180; each arc spans its angle.
TEST_F(AreaOccupiedTest, TheTrapeziumRoundsAngleDAndCKeepsTheRestOf180) {
    struct Case {
        QString base;
        QString height;
        QString top;
        QString angle;
        int c;
        int d;
    };
    const Case cases[] = {
        {"20", "10", "35", "30", 17, 163},
        {"30", "10", "15", "70", 139, 41},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.c);
        openPage(AreaOccupied::TrapeziumPage);
        enterValue(0, entry.base);
        enterValue(1, entry.height);
        enterValue(2, entry.top);
        enterValue(3, entry.angle);
        EXPECT_TRUE(page().textAt("angle c =  " + QString::number(entry.c) + Degree, 20, 80));
        EXPECT_TRUE(page().textAt("angle d =  " + QString::number(entry.d) + Degree, 20, 100));
        const std::vector<DrawRecord> arcC = arcs(12);
        const std::vector<DrawRecord> arcD = arcs(5);
        ASSERT_EQ(arcC.size(), 1u);
        ASSERT_EQ(arcD.size(), 1u);
        EXPECT_NEAR(arcC[0].endAngle - arcC[0].startAngle, entry.c * RadiansPerDegree, 1e-4);
        EXPECT_NEAR(arcD[0].endAngle - arcD[0].startAngle, entry.d * RadiansPerDegree, 1e-4);
    }
}

// An angle c or d under half a degree, which the nearest degree wrote as 0° beside 180° (no
// trapezium with a height has one), is written with its own figures, three significant ones under
// a tenth, and the other as what it leaves of 180 to as many places, or as the difference beside
// an angle in exponent form.
TEST_F(AreaOccupiedTest, TheTrapeziumWritesAnAngleUnderHalfADegreeWithItsFigures) {
    struct Case {
        QString base;
        QString height;
        QString top;
        QString c;
        QString d;
    };
    const Case cases[] = {
        {"7777", "0.0777", "13", "179.999427", "0.000573"},
        {"88888.885", "19", "0.5", "179.9878", "0.0122"},
        {"0.0777", "0.0777", "7777", "0.000572", "179.999428"},
        {"300000000", "1", "13", "180" + Degree + " - 1.91E-07", "1.91E-07"},
        {"100", "0.5", "13", "179.67", "0.33"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.d.toStdString());
        openPageWith(AreaOccupied::TrapeziumPage,
                     {{0, entry.base}, {1, entry.height}, {2, entry.top}});
        EXPECT_TRUE(page().textAt("angle c = " + entry.c + Degree, 20, 80))
            << page().texts().join(" | ").toStdString();
        EXPECT_TRUE(page().textAt("angle d = " + entry.d + Degree, 20, 100));
    }
}

// The arc of angle c opens from the top side, which runs left from the top right corner: taken
// from a top rising one unit over its drawn length, it stood up over the corner, outside the
// figure, where the drawn top was a few thousandths long.
TEST_F(AreaOccupiedTest, TheArcOfAngleCOpensFromTheTopSide) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        double spanDegrees; // angle c, and 5 more on the parallelogram
    };
    const Case cases[] = {
        {AreaOccupied::ParallelogramPage, {{0, "2.5"}, {1, "99999.995"}}, 65},
        {AreaOccupied::ParallelogramPage, {}, 65},
        {AreaOccupied::TrapeziumPage, {{0, "0.0777"}, {1, "7777"}}, 60},
        {AreaOccupied::TrapeziumPage, {}, 102},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPageWith(entry.page, entry.typed);
        const std::vector<DrawRecord> arcC = arcs(12);
        ASSERT_EQ(arcC.size(), 1u);
        EXPECT_NEAR(arcC[0].startAngle, 180 * RadiansPerDegree, 1e-4);
        EXPECT_NEAR(arcC[0].endAngle, (180 + entry.spanDegrees) * RadiansPerDegree, 1e-4);
    }
}

// A typed measure with more decimals than the page's two is written whole in its label and in
// the texts and working lines that use it; one the two decimals spell reads as before.
TEST_F(AreaOccupiedTest, TypedMeasuresAreWrittenAsTyped) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QStringList shown;   // on the picture
        QStringList working; // in the working
    };
    const Case cases[] = {
        {AreaOccupied::ParallelogramPage,
         1,
         "14.125",
         "14.125cm",
         {},
         {"height = Sin(60) " + Times + " 14.125 = 12.2326cm"}},
        {AreaOccupied::TrapeziumPage,
         2,
         "0.0125",
         "0.0125cm",
         {"top = 0.0125cm"},
         {"Area = (28 + 0.0125) " + Times + " 0.5 " + Times + " 19 = 266.12cm" + Squared}},
        {AreaOccupied::AnnulusPage, 0, "51.723", "51.723cm", {"Outer radius Ra = 51.723cm"}, {}},
        {AreaOccupied::CylinderPage, 1, "7.5", "7.50cm", {"length = 7.50cm"}, {}},
        {AreaOccupied::PyramidNetPage,
         0,
         "2.675",
         "2.675cm",
         {"base side. = 2.675cm"},
         {"Area base = 2.675 " + Times + " 2.675 = 7.16cm" + Squared}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.label);
        const QStringList shown = page().texts();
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

// Every working line gives its result from the numbers it shows: results are worked from the
// decimals typed and rounded half away from zero (9.225 read 9.22 in single precision), pi is
// written as π (3.14 × 10 × 15 × 2 is not 942.48), a line that works on with an area works with
// the area as shown, that area written with the figures the true result needs, and a result the
// picture shows in a larger unit is stated in centimetres first.
TEST_F(AreaOccupiedTest, WorkingLinesHoldForTheNumbersTheyShow) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        QString line;
        QString picture;
    };
    const Case cases[] = {
        {AreaOccupied::TrapeziumPage,
         {{1, "0.45"}},
         "Area = (28 + 13) " + Times + " 0.5 " + Times + " 0.45 = 9.23cm" + Squared,
         "Area = 9.23cm" + Squared},
        {AreaOccupied::CylinderPage,
         {},
         QStringLiteral("Curved area = 2 \u00D7 \u03C0 \u00D7 10 \u00D7 15 = 942.48cm\u00B2"),
         "Curved area = 942.48cm" + Squared},
        {AreaOccupied::AnnulusPage,
         {},
         "Annulus area = 3421.19 - 1520.53 = 1900.66cm" + Squared,
         "Annulus area = 1900.66cm" + Squared},
        // The true 6.39 (1.01 + 1.34 × 4 gave 6.37).
        {AreaOccupied::PyramidNetPage,
         {{0, "1.005"}, {1, "2.675"}},
         "Surface area = 1.01 + (1.344 " + Times + " 4) = 6.39cm" + Squared,
         "Surface area = 6.39cm" + Squared},
        // Worked in double, and shown in cm² before the m²; the height with the figures a large
        // base needs (150004.125 × 12.12 gave 181.80m²).
        {AreaOccupied::ParallelogramPage,
         {{0, "150004.125"}},
         "Area = 150004.125 " + Times + " 12.12435565 = 1818703.36cm" + Squared + " = 181.87m" +
             Squared,
         "Area = 181.87m" + Squared},
        {AreaOccupied::ParallelogramPage,
         {{1, "150004.125"}},
         "height = Sin(60) " + Times + " 150004.125 = 129907.383cm = 1.30km",
         "= 1.30km"},
        // A whole number a double holds exactly in full; past 2^52 in exponent form, not padded
        // with zeros.
        {AreaOccupied::TrianglePage,
         {{0, "999999999999999"}, {1, "999999999999999"}, {2, "90"}},
         "height = Sin(90) " + Times + " 1000000000000000 = 1000000000000000cm = 10000000000km",
         "Area = 5E+25m" + Squared},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPageWith(entry.page, entry.typed);
        EXPECT_TRUE(working().texts().contains(entry.line))
            << working().texts().join(" | ").toStdString();
        EXPECT_TRUE(page().has(entry.picture));
    }
}

} // namespace
} // namespace quorinth

namespace quorinth {
namespace {

// The lines whose fifteenth figure was rounded a half to even, cut, or written in exponent form
// though the double holds the whole number: each reads its true result, a half rounded away from
// zero at the last figure shown (7654321.5² is 58588637625362.25), pi worked in long double
// (2π × 123456790 × 1234567.9 is 957656652128214.58), and a whole number below 2^52 in full.
TEST_F(AreaOccupiedTest, TheFifteenthFigureOfALargeResultIsTrue) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        QString line;
    };
    const QString half = "7654321.5";
    const Case cases[] = {
        {AreaOccupied::ParallelogramPage,
         {{0, half}, {1, half}, {2, "90"}},
         "Area = 7654321.50 " + Times + " 7654321.50 = 58588637625362.3cm" + Squared +
             " = 5858863762.54m" + Squared},
        {AreaOccupied::TrapeziumPage,
         {{0, half}, {1, half}, {2, half}},
         "Area = (7654321.50 + 7654321.50) " + Times + " 0.5 " + Times +
             " 7654321.50 = 58588637625362.3cm" + Squared + " = 5858863762.54m" + Squared},
        {AreaOccupied::PyramidNetPage,
         {{0, half}},
         "Area base = 7654321.50 " + Times + " 7654321.50 = 58588637625362.3cm" + Squared +
             " = 5858863762.54m" + Squared},
        {AreaOccupied::PyramidNetPage,
         {{0, "123456789"}, {1, "16777215"}},
         "Area triangle a, b, c or d = (123456790 \u00F7 2) " + Times +
             " 16777215 = 1035630554519925cm" + Squared + " = 103563055451.99m" + Squared},
        {AreaOccupied::CylinderPage,
         {{0, "123456789"}, {1, "1234567.89"}},
         QStringLiteral("Curved area = 2 \u00D7 \u03C0 \u00D7 123456790 \u00D7 1234567.90 = "
                        "957656652128215cm\u00B2 = 95765665212.82m\u00B2")},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.line.toStdString());
        openPageWith(entry.page, entry.typed);
        EXPECT_TRUE(working().texts().contains(entry.line))
            << working().texts().join(" | ").toStdString();
    }
}

} // namespace
} // namespace quorinth
