#include "topics/angles_triangles/TriangleRatios.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/FractionText.h"
#include "toolkit/SharedState.h"

#include <QLineF>
#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace quorinth {
namespace {

const QString Angle = QStringLiteral("angle \u00F8");
const QString Squared = QStringLiteral("\u00B2");
const QString Degree = QStringLiteral("\u00B0");
const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString GreaterThan = "Your input value is out of range and must be greater than ";
// The height of a line of the working, in units.
constexpr double WorkingLine = 12;

class TriangleRatiosTest : public TopicPageTest<TriangleRatios> {
protected:
    // The whole window draws at stretch 1.
    DrawingRecord page() const { return DrawingRecord(*window.Picture1(), 1.0f); }

    // The lines of the picture in a colour, in the order drawn.
    std::vector<QLineF> linesIn(std::int32_t colour) const {
        std::vector<QLineF> found;
        for (const DrawRecord& item : page().of(DrawKind::Line)) {
            if (item.colour == ColourFromNumber(colour)) {
                found.emplace_back(item.from, item.to);
            }
        }
        return found;
    }

    bool hasLine(std::int32_t colour, QPointF from, QPointF to) const {
        for (const QLineF& line : linesIn(colour)) {
            if (QLineF(line.p1(), from).length() < 0.01 && QLineF(line.p2(), to).length() < 0.01) {
                return true;
            }
        }
        return false;
    }

    // The x where the working's text after a fraction at (10, y) starts.
    static double afterFraction(const QString& label, bool equals, const QString& numerator,
                                const QString& denominator) {
        return 10 +
               MeasureFraction(8, label, equals ? True : False, numerator, denominator, false) + 10;
    }

    // The vertical line, with its two names right of it, that stands in for a triangle without
    // adjacent side.
    void expectUprightSide() const {
        EXPECT_TRUE(hasLine(9, {150, 200}, {150, 100}));
        EXPECT_TRUE(page().textAt("hypotenuse", 155, 130));
        EXPECT_TRUE(page().textAt("opposite", 155, 150));
        EXPECT_FALSE(page().has("side opposite")) << "no labelled triangle";
    }
};

TEST_F(TriangleRatiosTest, EveryPageOffersItsValuesAtTheDefaults) {
    struct Case {
        int page;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        std::vector<QString> kinds;
    };
    const std::vector<QString> lengths = {"Length.", "Length."};
    const std::vector<QString> lengthAndAngle = {"Length.", "Positive Angle."};
    const Case cases[] = {
        {TriangleRatios::PythagorasPage, {"opposite", "adjacent"}, {"3cm", "4cm"}, lengths},
        {TriangleRatios::SinePage, {"opposite", "hypotenuse"}, {"3cm", "5cm"}, lengths},
        {TriangleRatios::CosinePage, {"adjacent", "hypotenuse"}, {"4cm", "5cm"}, lengths},
        {TriangleRatios::TangentPage, {"opposite", "adjacent"}, {"3cm", "4cm"}, lengths},
        {TriangleRatios::OppositeBySinePage,
         {"hypotenuse", Angle},
         {"5cm", " 60\u00B0"},
         lengthAndAngle},
        {TriangleRatios::AdjacentByCosinePage,
         {"hypotenuse", Angle},
         {"5cm", " 60\u00B0"},
         lengthAndAngle},
        {TriangleRatios::OppositeByTangentPage,
         {"adjacent", Angle},
         {"4cm", " 60\u00B0"},
         lengthAndAngle},
        {TriangleRatios::TangentPropertiesPage,
         {"Radius", Angle},
         {"80cm", " 60\u00B0"},
         lengthAndAngle},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        expectOffered(entry.buttons, entry.labels);
        for (int index = 0; index < 2; ++index) {
            window.SelectButton(index)->click();
            EXPECT_EQ(InputKindInDialog(), entry.kinds[index]) << index;
            TheInputForm().Cancel()->click();
        }
        EXPECT_EQ(ToolbarMask[window.TopicSlot()], 15);
        EXPECT_EQ(DrawStretchY, 1.0f);
    }
}

TEST_F(TriangleRatiosTest, PythagorasDrawsTheSquaresOnTheThreeSides) {
    openPage(TriangleRatios::PythagorasPage);
    EXPECT_TRUE(page().textAt("opposite = 3cm", 30, 25));
    EXPECT_TRUE(page().textAt("adjacent = 4cm", 30, 45));
    EXPECT_TRUE(page().textAt("hypotenuse = 5cm", 30, 65));

    // The three sides span 300 units: squares of 100, 75 and 125.
    const std::vector<DrawRecord> boxes = page().of(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].from, QPointF(220, 200));
    EXPECT_EQ(boxes[0].to, QPointF(320, 300));
    EXPECT_EQ(boxes[1].from, QPointF(320, 200));
    EXPECT_EQ(boxes[1].to, QPointF(395, 125));
    // The square on the hypotenuse lies outside the triangle, above and left of it.
    EXPECT_TRUE(hasLine(9, {320, 125}, {220, 200}));
    EXPECT_TRUE(hasLine(9, {320, 125}, {245, 25}));
    EXPECT_TRUE(hasLine(9, {220, 200}, {145, 100}));
    EXPECT_TRUE(hasLine(9, {145, 100}, {245, 25}));

    const QStringList working = DrawingRecord(*window.Calcbox(), 1.0f).texts();
    ASSERT_GE(working.size(), 3);
    EXPECT_EQ(working[0], "a" + Squared + " = 5" + Squared + " - 4" + Squared + " = 9");
    EXPECT_EQ(working[1], "b" + Squared + " = 5" + Squared + " - 3" + Squared + " = 16");
    EXPECT_EQ(working[2], "c" + Squared + " = 3" + Squared + " + 4" + Squared + " = 25");
    EXPECT_TRUE(this->working().has("= 3"));
    EXPECT_EQ(window.Calcbox()->height(), 200);
}

// The lines of the picture, a box as its four edges.
std::vector<QLineF> DrawnLines(const PictureBox& picture) {
    std::vector<QLineF> lines;
    for (const DrawRecord& item : picture.record()) {
        if (item.kind == DrawKind::Line) {
            lines.emplace_back(item.from, item.to);
        } else if (item.kind == DrawKind::Box) {
            const QRectF box = QRectF(item.from, item.to).normalized();
            lines.insert(lines.end(), {{box.topLeft(), box.topRight()},
                                       {box.topRight(), box.bottomRight()},
                                       {box.bottomRight(), box.bottomLeft()},
                                       {box.bottomLeft(), box.topLeft()}});
        }
    }
    return lines;
}

// Sides far apart make a tall, narrow figure: it is drawn smaller where its squares would reach the
// value texts or leave the picture, and the names of the narrow triangle's sides stand apart (once
// "hypotenuse" over "opposite", and the square's edges through "adjacent = 12.345679km" and
// "hypotenuse = 1234.63km").
// The working ends with the hypotenuse the page shows, in its unit: the root with the figures
// its check lines need, then as the page shows it (it ended "= 2.76372" below "hypotenuse =
// 2.76cm").
TEST_F(TriangleRatiosTest, PythagorasWorkingEndsWithTheHypotenuseThePageShows) {
    struct Case {
        QString opposite;
        QString adjacent;
        QString shown;
        QString ending;
    };
    const Case cases[] = {
        {"2.75", "0.275", "2.76cm", "= 2.76372 \u2248 2.76cm"},
        {"3", "4", "5cm", "= 5cm"},
        {"300", "400", "5m", "= 500cm = 5m"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.ending.toStdString());
        openPageWith(TriangleRatios::PythagorasPage, {{0, entry.opposite}, {1, entry.adjacent}});
        EXPECT_TRUE(page().textAt("hypotenuse = " + entry.shown, 30, 65));
        EXPECT_EQ(working().texts().last().toStdString(), entry.ending.toStdString());
    }
}

// A given side the page shows in metres is said in the centimetres its working multiplies, divides
// or squares (it worked with "150cm" below "hypotenuse = 1.50m", and divided "150 / 200" below
// "opposite = 1.50m", without saying so), on rows of their own that no other text of the working
// meets; one shown in centimetres needs no such row.
TEST_F(TriangleRatiosTest, AGivenSideShownInMetresIsSaidInCentimetres) {
    const QString times = QStringLiteral(" \u00D7 ");
    struct Case {
        TriangleRatios::Page page;
        QString first;
        QString second;
        QString changesOfUnit; // or none
        QString last;          // the working's last text, where it is checked
    };
    const Case cases[] = {
        {TriangleRatios::OppositeBySinePage, "150", "30", "hypotenuse = 1.50m = 150cm",
         "Sin (30)" + times + "150cm = 75cm"},
        {TriangleRatios::AdjacentByCosinePage, "250.25", "60", "hypotenuse = 2.5025m = 250.25cm",
         "Cos (60)" + times + "250.25cm = 125.13cm = 1.25m"},
        {TriangleRatios::OppositeBySinePage, "10", "30", "", "Sin (30)" + times + "10cm = 5cm"},
        {TriangleRatios::TangentPropertiesPage, "150", "30", "Radius = 1.50m = 150cm",
         "= 173.21cm = 1.73m"},
        {TriangleRatios::TangentPropertiesPage, "5", "0", "", "= 5cm"},
        {TriangleRatios::SinePage, "150", "200",
         "opposite = 1.50m = 150cm | hypotenuse = 2m = 200cm", ""},
        {TriangleRatios::CosinePage, "27", "450", "hypotenuse = 4.50m = 450cm", ""},
        {TriangleRatios::TangentPage, "500", "750",
         "opposite = 5m = 500cm | adjacent = 7.50m = 750cm", ""},
        {TriangleRatios::TangentPage, "500", "0", "opposite = 5m = 500cm", ""},
        {TriangleRatios::PythagorasPage, "300", "400",
         "opposite = 3m = 300cm | adjacent = 4m = 400cm", "= 500cm = 5m"},
        {TriangleRatios::PythagorasPage, "3", "4", "", "= 5cm"},
    };
    static const QRegularExpression ChangeOfUnit(QStringLiteral(R"(^\w+ = \S+m = \S+cm$)"));
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.changesOfUnit.toStdString() + " on page " + std::to_string(entry.page));
        // The second first: the sine and cosine pages hold a side to the hypotenuse typed.
        openPageWith(entry.page, {{1, entry.second}, {0, entry.first}});
        const QStringList worked = working().texts();
        EXPECT_EQ(worked.filter(ChangeOfUnit).join(" | ").toStdString(),
                  entry.changesOfUnit.toStdString());
        if (!entry.last.isEmpty()) {
            EXPECT_EQ(worked.last().toStdString(), entry.last.toStdString());
        }
        std::vector<double> changeRows;
        for (const DrawRecord& item : working().textItems()) {
            if (ChangeOfUnit.match(item.text).hasMatch()) {
                changeRows.push_back(item.from.y());
            }
        }
        for (const DrawRecord& item : working().textItems()) {
            for (const double row : changeRows) {
                EXPECT_TRUE(item.from.y() == row || std::abs(item.from.y() - row) >= WorkingLine)
                    << item.text.toStdString() << " at " << item.from.y();
            }
        }
    }
}

TEST_F(TriangleRatiosTest, PythagorasKeepsItsTextsClearOfEachOtherAndOfTheSquares) {
    const std::vector<std::pair<QString, QString>> cases = {{"123456789", "1234567.89"},
                                                            {"1234567.89", "123456789"},
                                                            {"150004.125", "0.0125"},
                                                            {"999999999999999", "65535"},
                                                            {"0", "0"},
                                                            {"3", "4"}};
    for (const auto& [opposite, adjacent] : cases) {
        SCOPED_TRACE((opposite + " " + adjacent).toStdString());
        openPageWith(TriangleRatios::PythagorasPage, {{0, opposite}, {1, adjacent}});
        const std::vector<DrawRecord> texts = page().textItems();
        for (std::size_t first = 0; first < texts.size(); ++first) {
            for (std::size_t second = first + 1; second < texts.size(); ++second) {
                EXPECT_TRUE(ItemsApart(texts[first], texts[second]));
            }
        }
        // The value texts and the side names, clear of every line; the name of the hypotenuse
        // may stand on the hypotenuse itself, as at the defaults.
        const QLineF hypotenuse = linesIn(9).front();
        for (const DrawRecord& text : texts) {
            if (text.from.x() >= 500 || text.from.y() >= 300) {
                continue; // the formulae and the sentences, clear of the figure's room
            }
            for (const QLineF& line : DrawnLines(*window.Picture1())) {
                if (text.text == "hypotenuse" && line == hypotenuse) {
                    continue;
                }
                EXPECT_FALSE(LineCrosses(line, TextPlace(text)))
                    << text.text.toStdString() << " struck by " << line.x1() << "," << line.y1()
                    << " to " << line.x2() << "," << line.y2();
            }
        }
        const NearestToEdge nearest = ItemNearestToEdge();
        EXPECT_GE(nearest.room, -0.01) << Described(nearest.item);
    }
}

TEST_F(TriangleRatiosTest, PythagorasWithoutAdjacentSideTurnsTheSquareToTheLeft) {
    openPage(TriangleRatios::PythagorasPage);
    enterValue(1, "0");
    EXPECT_TRUE(page().has("hypotenuse = 3cm"));
    // The vertical side from (220, 200) and its square to its left, drawn smaller than the span
    // of 300 would make it (k = 300 / 6, a side of 150) so that it keeps clear of the value texts.
    const std::vector<QLineF> opposite = linesIn(12);
    ASSERT_FALSE(opposite.empty());
    const double side = opposite.front().length();
    EXPECT_LT(side, 150);
    EXPECT_GT(side, 100);
    // Its edges are drawn from corners rounded to whole units.
    const double top = std::round(200 - side);
    const double left = std::round(220 - side);
    const auto edge = [&](QPointF from, QPointF to) {
        for (const QLineF& line : linesIn(9)) {
            if (QLineF(line.p1(), from).length() < 1 && QLineF(line.p2(), to).length() < 1) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(edge({220, top}, {left, top}));
    EXPECT_TRUE(edge({220, 200}, {left, 200}));
    EXPECT_TRUE(edge({left, 200}, {left, top}));
}

TEST_F(TriangleRatiosTest, PythagorasWithBothSidesZeroCollapsesIntoTheCorner) {
    // Sides of 0 leave no scale to work: k (300 over the sides' span) stays 0 with no step that
    // divides by 0 (once a skipped division), so the figure collapses into its corner while the
    // texts and the working are still written.
    openPage(TriangleRatios::PythagorasPage);
    enterValue(0, "0");
    enterValue(1, "0");
    EXPECT_TRUE(page().has("hypotenuse = 0cm"));
    // The figure, left of the formulae with their root signs.
    for (const DrawKind kind : {DrawKind::Line, DrawKind::Box}) {
        for (const DrawRecord& item : page().of(kind)) {
            if (item.from.x() > 500) {
                continue;
            }
            EXPECT_EQ(item.from, QPointF(220, 200));
            EXPECT_EQ(item.to, QPointF(220, 200));
        }
    }
    EXPECT_EQ(working().texts().first(),
              "a" + Squared + " = 0" + Squared + " - 0" + Squared + " = 0");
    expectNoInvalidNumber();
}

TEST_F(TriangleRatiosTest, TheLabelledTriangleSpansItsSidesAndMarksTheAngle) {
    // Opposite 3 and adjacent 4 span 350 units: 150 up and 200 across.
    openPage(TriangleRatios::TangentPage);
    EXPECT_TRUE(hasLine(2, {250, 260}, {450, 260}));
    EXPECT_TRUE(hasLine(12, {450, 260}, {450, 110}));
    EXPECT_TRUE(hasLine(9, {450, 110}, {250, 260}));
    EXPECT_TRUE(page().textAt("side opposite", 455, 179));
    EXPECT_TRUE(page().textAt(Angle, 455, 191));
    EXPECT_TRUE(page().has("side adjacent"));
    EXPECT_TRUE(page().has("to " + Angle));
    EXPECT_TRUE(page().has("longest side"));
    // The sign stands over the end of a white line of 40 along the bisector (18.43 degrees).
    EXPECT_TRUE(page().textAt(QStringLiteral("\u00F8"), 288, 237));
    const std::vector<DrawRecord> arcs = page().of(DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].from, QPointF(250, 260));
    EXPECT_NEAR(arcs[0].radius, 200.0 / 3, 1e-3);
    EXPECT_NEAR(arcs[0].startAngle, 0.017453292, 1e-6);
    EXPECT_NEAR(arcs[0].endAngle, 36.8699 * 0.017453292, 1e-4);
    EXPECT_EQ(arcs[0].colour, ColourFromNumber(3));
}

TEST_F(TriangleRatiosTest, ASteepTriangleIsDrawnSmallerToStayInsideThePicture) {
    // Where the two sides' span of 350 would take the top vertex above the picture, or closer
    // than 5 to its top edge, the triangle is drawn smaller until that vertex stands 5 below the
    // edge; a triangle that fits keeps the span.
    struct Case {
        int page;
        QString first; // the values typed, in the order of the value buttons
        QString second;
        bool smaller;
    };
    const Case cases[] = {
        {TriangleRatios::SinePage, "4.9", "5", true},
        {TriangleRatios::CosinePage, "1", "5", true},
        {TriangleRatios::CosinePage, "0.75", "7.5", true},
        {TriangleRatios::TangentPage, "30", "4", true},
        {TriangleRatios::TangentPage, "3", "4", false},
        {TriangleRatios::OppositeBySinePage, "5", "80", true},
        {TriangleRatios::AdjacentByCosinePage, "5", "75", true},
        // The tangent page's own example, and one short of the steepness that fits.
        {TriangleRatios::OppositeByTangentPage, "45", "75", true},
        {TriangleRatios::OppositeByTangentPage, "45", "69", false},
        {TriangleRatios::OppositeByTangentPage, "4", "89", true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE(entry.second.toStdString());
        openPage(entry.page);
        enterValue(0, entry.first);
        enterValue(1, entry.second);
        const NearestToEdge nearest = ItemNearestToEdge();
        EXPECT_GE(nearest.room, -0.01) << Described(nearest.item);
        const std::vector<QLineF> adjacent = linesIn(2);
        const std::vector<QLineF> opposite = linesIn(12);
        ASSERT_FALSE(adjacent.empty());
        ASSERT_FALSE(opposite.empty());
        if (entry.smaller) {
            EXPECT_NEAR(opposite[0].y2(), 5, 0.01) << "the top vertex clear of the top edge";
            EXPECT_LT(adjacent[0].length() + opposite[0].length(), 350);
        } else {
            EXPECT_NEAR(adjacent[0].length() + opposite[0].length(), 350, 0.01);
        }
        EXPECT_NEAR(adjacent[0].p1().x(), 250, 0.01) << "drawn from the angle's vertex";
        EXPECT_NEAR(adjacent[0].p1().y(), 260, 0.01);
    }
}

TEST_F(TriangleRatiosTest, TheSinePageWorksOutTheRatioAndTheAngle) {
    openPage(TriangleRatios::SinePage);
    EXPECT_TRUE(page().textAt("opposite = 3cm", 30, 30));
    EXPECT_TRUE(page().textAt("hypotenuse = 5cm", 30, 50));
    EXPECT_TRUE(page().textAt(Angle + " = 36.87" + Degree, 30, 70));
    EXPECT_TRUE(page().fraction("opposite", "hypotenuse", 320, 8, 460));
    EXPECT_TRUE(page().fraction("opposite", "hypotenuse", 370, 8, 460));
    EXPECT_TRUE(hasLine(2, {250, 260}, {450, 260})) << "the adjacent side worked out as 4";

    EXPECT_TRUE(working().fraction("3", "5", 25, 8));
    EXPECT_TRUE(working().textAt("= 0.60", afterFraction("Sin \u00F8", true, "3", "5"), 25));
    EXPECT_TRUE(working().textAt("From trigonometric tables or using calculator.", 10, 50));
    EXPECT_TRUE(working().textAt(Angle + " = Sin", 10, 75));
    EXPECT_TRUE(working().has("-1"));
    EXPECT_TRUE(working().textOnRow("= 36.87" + Degree, 75, 100));
}

TEST_F(TriangleRatiosTest, TheCosinePageWorksOutTheOppositeSide) {
    openPage(TriangleRatios::CosinePage);
    EXPECT_TRUE(page().textAt("adjacent = 4cm", 30, 30));
    EXPECT_TRUE(page().textAt(Angle + " = 36.87" + Degree, 30, 70));
    EXPECT_TRUE(hasLine(12, {450, 260}, {450, 110})) << "the opposite side worked out as 3";
    EXPECT_TRUE(page().fraction("adjacent", "hypotenuse", 320, 8, 460));
    EXPECT_TRUE(working().textAt("= 0.80", afterFraction("Cos \u00F8", true, "4", "5"), 25));
}

TEST_F(TriangleRatiosTest, TheTangentPageShowsOnlyTheInverseAndTheThirdAngle) {
    openPage(TriangleRatios::TangentPage);
    EXPECT_TRUE(page().textAt(Angle + " = 36.87" + Degree, 30, 70));
    EXPECT_TRUE(page().fraction("opposite", "adjacent", 370, 8, 460));
    EXPECT_FALSE(page().fraction("opposite", "adjacent", 320, 8, 460));
    EXPECT_TRUE(working().textAt("From trigonometric tables or using calculator.", 10, 25));
    EXPECT_TRUE(working().fraction("3", "4", 50, 8));
    EXPECT_TRUE(working().textAt("Third angle = 180 - (36.87 + 90) = 53.13", 10, 75));
}

// The tangent page shows one angle ø on the page, in the row that works it out and in the row
// that works the third angle from it, and works the third angle exactly from ø as shown: with two
// places (once "89.9475°", so that the third angle read 0.0525 where the page showed 89.95°), or
// where two places would show 90.00° and so a third angle of 0, with the fewest places at which it
// no longer does. Where even the places a double holds of ø show 90, the third angle is stated
// approximately. A small ø keeps its three figures, the third angle all its places.
TEST_F(TriangleRatiosTest, TheTangentShowsTheAngleItWorksTheThirdAngleFrom) {
    struct Case {
        QString opposite;
        QString adjacent;
        QString angle; // on the page and in the working's row above the third angle
        QString thirdAngle;
    };
    const Case cases[] = {
        {"3", "4", "36.87", "180 - (36.87 + 90) = 53.13"},
        {"300", "0.275", "89.95", "180 - (89.95 + 90) = 0.05"},
        {"12000.33", "12.5", "89.94", "180 - (89.94 + 90) = 0.06"},
        {"65535", "4", "89.997", "180 - (89.997 + 90) = 0.003"},
        {"70000", "0.0007", "89.999999", "180 - (89.999999 + 90) = 1E-06"},
        {"7000000", "0.00001", "89.9999999999", "180 - (89.9999999999 + 90) = 1E-10"},
        {"7000000", "0.0000001", "89.999999999999", "180 - (89.999999999999 + 90) = 1E-12"},
        {"999999999999999", "0.01", "90.00", "180 - (90.00 + 90) \u2248 5.73E-16"},
        {"0.0125", "150004.125", "4.77E-06", "180 - (4.77E-06 + 90) = 89.99999523"},
        {"0.00001", "7000000", "8.19E-11", "180 - (8.19E-11 + 90) = 89.9999999999181"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE((test.opposite + " over " + test.adjacent).toStdString());
        openPageWith(TriangleRatios::TangentPage, {{0, test.opposite}, {1, test.adjacent}});
        EXPECT_TRUE(page().textAt(Angle + " = " + test.angle + Degree, 30, 70))
            << page().texts().join(" | ").toStdString();
        const QStringList worked = working().texts();
        EXPECT_TRUE(worked.contains(") = " + test.angle + Degree))
            << worked.join(" | ").toStdString();
        EXPECT_TRUE(worked.contains("Third angle = " + test.thirdAngle))
            << worked.join(" | ").toStdString();
    }
}

TEST_F(TriangleRatiosTest, TheChecksHoldASideByTheOtherAndTheAngleByThePage) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;   // the value label afterwards
        QString message; // empty: none
    };
    const QString right = " 90" + Degree;
    const Case cases[] = {
        {TriangleRatios::SinePage, 0, "7", "5cm", Restricted + "5cm"},
        {TriangleRatios::SinePage, 1, "2", "3cm", GreaterThan + "3cm"},
        {TriangleRatios::SinePage, 0, "5", "5cm", ""},
        {TriangleRatios::SinePage, 1, "3", "3cm", ""},
        {TriangleRatios::CosinePage, 0, "6", "5cm", Restricted + "5cm"},
        {TriangleRatios::CosinePage, 1, "1", "4cm", GreaterThan + "4cm"},
        {TriangleRatios::TangentPage, 0, "900", "9m", ""},
        {TriangleRatios::OppositeBySinePage, 1, "95", right, Restricted + right},
        {TriangleRatios::OppositeBySinePage, 1, "90", right, ""},
        {TriangleRatios::AdjacentByCosinePage, 1, "95", right, Restricted + right},
        {TriangleRatios::OppositeByTangentPage, 1, "90", " 89" + Degree,
         Restricted + " 89" + Degree},
        {TriangleRatios::TangentPropertiesPage, 1, "80", " 75" + Degree,
         Restricted + " 75" + Degree},
        {TriangleRatios::TangentPropertiesPage, 1, "75", " 75" + Degree, ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page * 10 + entry.index);
        openPage(entry.page);
        messages.clear();
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.label);
        const std::vector<QString> expected =
            entry.message.isEmpty() ? std::vector<QString>{} : std::vector{entry.message};
        EXPECT_EQ(RangeMessageTexts(messages), expected);
    }

    // The clamped value is the one drawn.
    openPage(TriangleRatios::SinePage);
    enterValue(0, "7");
    EXPECT_TRUE(page().has("opposite = 5cm"));
}

TEST_F(TriangleRatiosTest, AZeroAdjacentSideStandsUpright) {
    // The sine page with the opposite side equal to the hypotenuse.
    openPage(TriangleRatios::SinePage);
    enterValue(0, "5");
    expectUprightSide();
    EXPECT_TRUE(page().has(Angle + " =  90" + Degree));
    EXPECT_TRUE(working().textAt("= 1", afterFraction("Sin \u00F8", true, "5", "5"), 25));

    // The cosine page with no adjacent side: the opposite side is the hypotenuse.
    openPage(TriangleRatios::CosinePage);
    enterValue(0, "0");
    expectUprightSide();
    EXPECT_TRUE(page().has(Angle + " =  90" + Degree));

    // The tangent page takes 90 degrees, never the angle of an earlier drawing.
    openPage(TriangleRatios::TangentPage);
    enterValue(1, "0");
    expectUprightSide();
    EXPECT_TRUE(page().has(Angle + " =  90" + Degree));
    expectNoInvalidNumber();
}

// A side of 0, or one very small beside the other, draws the triangle as one upright or level
// line: each side's name and the angle sign stand beside it, clear of every side and text (once
// "hypotenuse" and "opposite" printed across the upright side, "longest side" and the angle sign
// across the level one).
TEST_F(TriangleRatiosTest, TheSideNamesStandClearOfADegenerateTriangle) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
    };
    const Case cases[] = {
        {TriangleRatios::PythagorasPage, {{0, "1"}, {1, "0"}}},
        {TriangleRatios::PythagorasPage, {{0, "7777"}, {1, "0.0777"}}},
        {TriangleRatios::PythagorasPage, {{0, "0.0777"}, {1, "7777"}}},
        {TriangleRatios::SinePage, {{0, "5"}}},
        {TriangleRatios::SinePage, {{1, "7777"}, {0, "0.0777"}}},
        {TriangleRatios::CosinePage, {{0, "0"}}},
        {TriangleRatios::CosinePage, {{1, "7777"}, {0, "0.0777"}}},
        {TriangleRatios::CosinePage, {{1, "7777"}, {0, "7777"}}},
        {TriangleRatios::TangentPage, {{0, "1"}, {1, "0"}}},
        {TriangleRatios::TangentPage, {{0, "7777"}, {1, "0.0777"}}},
        {TriangleRatios::TangentPage, {{0, "0.0777"}, {1, "7777"}}},
        {TriangleRatios::TangentPage, {{0, "0"}, {1, "1"}}},
        {TriangleRatios::OppositeBySinePage, {{1, "90"}}},
        {TriangleRatios::OppositeBySinePage, {{0, "7777"}, {1, "0.0777"}}},
        {TriangleRatios::AdjacentByCosinePage, {{1, "90"}}},
        {TriangleRatios::AdjacentByCosinePage, {{0, "7777"}, {1, "0.0777"}}},
        {TriangleRatios::OppositeByTangentPage, {{0, "0.0777"}, {1, "89"}}},
        {TriangleRatios::OppositeByTangentPage, {{1, "0"}}},
        {TriangleRatios::OppositeByTangentPage, {{0, "7777"}, {1, "0.0777"}}},
        {TriangleRatios::TangentPropertiesPage, {{0, "0.0777"}, {1, "0"}}},
        {TriangleRatios::TangentPropertiesPage, {{0, "7777"}, {1, "75"}}},
    };
    const QStringList names = {"opposite",      "adjacent",      "hypotenuse",
                               "side opposite", "side adjacent", "longest side",
                               Angle,           "to " + Angle,   QStringLiteral("\u00F8")};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE((entry.typed.front().second + " " + entry.typed.back().second).toStdString());
        openPageWith(entry.page, entry.typed);
        const std::vector<DrawRecord> texts = page().textItems();
        for (const DrawRecord& text : texts) {
            if (!names.contains(text.text)) {
                continue;
            }
            for (const DrawRecord& other : texts) {
                // A side's name in two rows ("hypotenuse" over "longest side") shares its colour,
                // and its rows stand as close as the lines of a text.
                const bool rowOfTheName = names.contains(other.text) && other.colour == text.colour;
                if (&other != &text && !rowOfTheName) {
                    EXPECT_TRUE(ItemsApart(text, other))
                        << text.text.toStdString() << " on " << other.text.toStdString();
                }
            }
            for (const std::int32_t side : {2, 9, 12}) { // adjacent, hypotenuse, opposite
                for (const QLineF& line : linesIn(side)) {
                    EXPECT_FALSE(LineCrosses(line, TextPlace(text)))
                        << text.text.toStdString() << " struck by " << line.x1() << "," << line.y1()
                        << " to " << line.x2() << "," << line.y2();
                }
            }
        }
    }
}

// Without an adjacent side the tangent has no ratio, and the page gives one angle, the same in the
// picture and in the working, where it is said in words: 90 degrees where the sides stand upright,
// none where there are no sides (once "tan⁻¹(1/0) is undefined" beside 90 degrees in the picture,
// then a third angle worked from it; and 0 degrees in the picture beside "0/0 = undefined").
TEST_F(TriangleRatiosTest, WithoutAnAdjacentSideThePageGivesOneAngle) {
    struct Case {
        int page;
        QString first; // typed into the first and second values
        QString second;
        QString angle; // in the picture
        QStringList working;
    };
    const QString tangent = "tan \u00F8 =";
    const Case cases[] = {
        {TriangleRatios::TangentPage,
         "1",
         "0",
         " 90" + Degree,
         {tangent, "1", "0", "= undefined",
          "No adjacent side: the sides stand upright, so " + Angle + " = 90" + Degree + ".",
          "Third angle = 180 - (90 + 90) = 0"}},
        {TriangleRatios::TangentPage,
         "0",
         "0",
         "undefined",
         {tangent, "0", "0", "= undefined",
          "No sides: there is no triangle, so " + Angle + " and the third angle are undefined."}},
        {TriangleRatios::CosinePage,
         "0",
         "0",
         "undefined",
         {"Cos \u00F8 =", "0", "0", "= undefined",
          "From trigonometric tables or using calculator."}},
        // No opposite side over no hypotenuse: the ratio and so the angle are undefined, and
        // the inverse of it is left out (once 90 degrees in the picture).
        {TriangleRatios::SinePage,
         "0",
         "0",
         "undefined",
         {"Sin \u00F8 =", "0", "0", "= undefined",
          "From trigonometric tables or using calculator."}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.working.join(" | ").toStdString());
        openPageWith(entry.page, {{0, entry.first}, {1, entry.second}});
        EXPECT_TRUE(page().textAt(Angle + " = " + entry.angle, 30, 70));
        EXPECT_EQ(working().texts(), entry.working);
        expectNoInvalidNumber();
    }
}

TEST_F(TriangleRatiosTest, TheDrawersOverwriteWorkedValuesAndReopeningRestoresTheDefaults) {
    openPage(TriangleRatios::CosinePage);
    enterValue(0, "3");
    // The opposite side worked out as 4 carries over to a redraw; the label keeps what was typed.
    EXPECT_EQ(label(0), "3cm");
    window.results();
    EXPECT_TRUE(hasLine(12, {400, 260}, {400, 60}));

    openPage(TriangleRatios::TangentPropertiesPage);
    enterValue(0, "50");
    enterValue(1, "30");
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        openPage(page);
        EXPECT_EQ(label(0),
                  QStringList({"3cm", "3cm", "4cm", "3cm", "5cm", "5cm", "4cm", "80cm"})[page]);
        EXPECT_EQ(label(1), QStringList({"4cm", "5cm", "5cm", "4cm", " 60\u00B0", " 60\u00B0",
                                         " 60\u00B0", " 60\u00B0"})[page]);
    }
}

TEST_F(TriangleRatiosTest, TheSideFindingPagesWorkOutTheSideFromTheAngle) {
    struct Case {
        int page;
        QString given;   // at (30, 30)
        QString found;   // at (30, 70)
        QString rule;    // at (420, 340)
        QString example; // at (25, 240)
        QString working; // at (10, 60)
        QString opening; // the start of the working's first line
    };
    const QString times = QStringLiteral(" \u00D7 ");
    const Case cases[] = {
        {TriangleRatios::OppositeBySinePage, "hypotenuse = 5cm", "opposite = 4.33cm",
         "opposite = Sin \u00F8" + times + "hypotenuse", "hypotenuse (c) = 50cm",
         "Sin (60)" + times + "5cm = 4.33cm", "Sin (60) =  .866"},
        {TriangleRatios::AdjacentByCosinePage, "hypotenuse = 5cm", "adjacent = 2.50cm",
         "adjacent = Cos \u00F8" + times + "hypotenuse", "hypotenuse (c) = 1.3cm",
         "Cos (60)" + times + "5cm = 2.50cm", "Cos (60) =  .5"},
        {TriangleRatios::OppositeByTangentPage, "adjacent = 4cm", "opposite = 6.93cm",
         "opposite = Tan \u00F8" + times + "adjacent", "adjacent (b) = 45cm",
         "Tan (60)" + times + "4cm = 6.93cm", "Tan (60) =  1.73205"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_TRUE(page().textAt(entry.given, 30, 30));
        EXPECT_TRUE(page().textAt("angle =  60" + Degree, 30, 50));
        EXPECT_TRUE(page().textAt(entry.found, 30, 70));
        EXPECT_TRUE(page().textAt(entry.rule, 420, 340));
        EXPECT_TRUE(page().textAt("Example.", 25, 220));
        EXPECT_TRUE(page().textAt(entry.example, 25, 240));
        EXPECT_TRUE(page().textAt("Equation Editor.", 25, 285));
        EXPECT_TRUE(page().has("side opposite")) << "the labelled triangle";
        ASSERT_EQ(working().texts().size(), 2);
        EXPECT_TRUE(working().texts()[0].startsWith(entry.opening))
            << working().texts()[0].toStdString();
        EXPECT_TRUE(working().textAt(entry.working, 10, 60));
        EXPECT_EQ(label(1), " 60" + Degree) << "the label keeps the angle typed";
        const QStringList drawn = page().texts() + working().texts();
        window.results();
        EXPECT_EQ(page().texts() + working().texts(), drawn)
            << "a redraw starts from the angle typed";
    }
}

TEST_F(TriangleRatiosTest, TheSideFindingPagesAtTheirLimits) {
    // The sine at a right angle: the opposite side is the hypotenuse and stands upright.
    openPage(TriangleRatios::OppositeBySinePage);
    enterValue(1, "90");
    EXPECT_TRUE(page().has("opposite = 5cm"));
    expectUprightSide();

    // The cosine at a right angle is 0 (once a tiny side from a single-precision cosine): no
    // adjacent side, and the hypotenuse stands upright as without a hypotenuse.
    openPage(TriangleRatios::AdjacentByCosinePage);
    for (const QString hypotenuse : {"5", "0"}) {
        SCOPED_TRACE(hypotenuse.toStdString());
        enterValue(0, hypotenuse);
        enterValue(1, "90");
        EXPECT_TRUE(page().has("adjacent = 0cm"));
        EXPECT_TRUE(hasLine(9, {150, 200}, {150, 100}));
        EXPECT_TRUE(page().textAt("hypotenuse", 155, 150));
        EXPECT_TRUE(page().textAt("adjacent", 155, 205));
        EXPECT_FALSE(page().has("side opposite"));
        EXPECT_EQ(working().texts().first(), "Cos (90) =  0");
    }

    // The tangent stops one degree short of a right angle.
    openPage(TriangleRatios::OppositeByTangentPage);
    enterValue(1, "90");
    EXPECT_TRUE(page().has("opposite = 2.29m"));
    // Without an adjacent side there is no opposite side and no triangle.
    enterValue(0, "0");
    EXPECT_TRUE(page().has("opposite = 0cm"));
    EXPECT_FALSE(page().has("side opposite"));
    expectNoInvalidNumber();
}

TEST_F(TriangleRatiosTest, TheTangentPageDrawsTheTwoTangentsFromC) {
    openPage(TriangleRatios::TangentPropertiesPage);
    EXPECT_TRUE(page().textAt("\u00F8 = 60" + Degree, 420, 20));
    EXPECT_TRUE(page().textAt("a = 30" + Degree, 420, 40));
    EXPECT_TRUE(page().textAt("Radius = 80cm", 420, 230));
    EXPECT_TRUE(page().textAt("d = 1.60m", 420, 255));
    EXPECT_TRUE(page().textAt("X", 130, 140));
    EXPECT_TRUE(page().textAt("C", 330, 140)) << "C drawn 160 from X";
    EXPECT_TRUE(page().textAt("Example.", 525, 130));
    EXPECT_TRUE(page().fraction("Radius.", "Sin(a)", 340, 8, 420));
    // The radius is written with its unit, since d is in metres.
    EXPECT_TRUE(working().fraction("80cm", "Sin(30)", 25, 8));
    EXPECT_TRUE(
        working().textAt("= 160cm = 1.60m", afterFraction("d", true, "80cm", "Sin(30)"), 25));

    // The circle keeps its drawn radius; only d follows the radius typed.
    enterValue(0, "50");
    const std::vector<DrawRecord> circles = page().of(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].radius, 80);
    EXPECT_TRUE(page().has("d = 1m"));

    enterValue(1, "75");
    EXPECT_TRUE(page().textAt("C", 479, 140)) << "C at x 459";

    // At 0 degrees C lies on the circle and the tangents make one vertical line through it.
    enterValue(0, "80");
    enterValue(1, "0");
    EXPECT_TRUE(page().has("d = 80cm"));
    EXPECT_TRUE(page().textAt("C", 250, 140));
    EXPECT_TRUE(hasLine(5, {230, 110}, {230, 150}));
    EXPECT_TRUE(hasLine(5, {230, 190}, {230, 150}));
    for (const DrawRecord& arc : page().of(DrawKind::Arc)) {
        EXPECT_NE(arc.from, QPointF(150, 150)) << "no arc for an angle of 0 at X";
    }
}

// The radius and d stand clear of every line and arrowhead: at x 420 where C, the dotted line
// down from it and the end of d's dimension lie left of them, else right of the dotted line.
TEST_F(TriangleRatiosTest, TheRadiusAndDStandClearOfTheDimensionOfD) {
    struct Case {
        QString angle;
        QString radius;
        bool atTheirPlace;
    };
    const Case cases[] = {
        {"60", "80", true},
        {"70", "12345", true},
        {"73", "12345", false},
        {"75", "80.125", false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.angle.toStdString());
        openPage(TriangleRatios::TangentPropertiesPage);
        enterValue(1, entry.angle);
        enterValue(0, entry.radius);
        std::vector<DrawRecord> shown;
        for (const DrawRecord& text : page().textItems()) {
            if (text.text.startsWith("Radius = ") || text.text.startsWith("d = ")) {
                shown.push_back(text);
            }
        }
        ASSERT_EQ(shown.size(), 2u);
        for (const DrawRecord& text : shown) {
            SCOPED_TRACE(text.text.toStdString());
            EXPECT_EQ(text.from.x() == 420, entry.atTheirPlace);
            EXPECT_LE(TextEnd(text), 701);
            for (const DrawRecord& item : window.Picture1()->record()) {
                if (item.kind != DrawKind::Text) {
                    EXPECT_TRUE(ItemsApart(text, item));
                }
            }
        }
    }
    // The case of the fault: the radius as typed, d to two places.
    EXPECT_TRUE(page().has("Radius = 80.125cm"));
    EXPECT_TRUE(page().has("d = 3.10m"));
}

// A typed measure with more decimals than the page's two is written whole in its label and in
// the texts and working lines that use it; one the two decimals spell reads as before.
TEST_F(TriangleRatiosTest, TypedSidesAndAnglesAreWrittenAsTyped) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QStringList shown;   // on the picture
        QStringList working; // in the working
    };
    const Case cases[] = {
        {TriangleRatios::PythagorasPage, 0, "3.125", "3.125cm", {"opposite = 3.125cm"}, {}},
        {TriangleRatios::SinePage, 0, "0.0125", "0.0125cm", {"opposite = 0.0125cm"}, {"0.0125"}},
        {TriangleRatios::OppositeBySinePage,
         1,
         "30.125",
         "30.125" + Degree,
         {"angle = 30.125" + Degree},
         {"Sin (30.125) \u00D7 5cm = 2.51cm"}},
        {TriangleRatios::TangentPropertiesPage,
         0,
         "51.723",
         "51.723cm",
         {"Radius = 51.723cm"},
         {"51.723cm"}},
        {TriangleRatios::TangentPage, 1, "4.5", "4.50cm", {"adjacent = 4.50cm"}, {"4.50"}},
        // A length past eight decimals keeps its figures, as the working writes it (once 0.0cm).
        {TriangleRatios::SinePage,
         0,
         "0.0000000000001",
         "1E-13cm",
         {"opposite = 1E-13cm"},
         {"1E-13"}},
        {TriangleRatios::OppositeBySinePage,
         0,
         "0.0000000000001",
         "1E-13cm",
         {"hypotenuse = 1E-13cm"},
         {"Sin (60) \u00D7 1E-13cm = 8.660254E-14cm"}},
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

// Each line holds as shown, worked from the figures it shows: a function of a shown angle from that
// angle, a result under 0.1 with three figures, a change of unit shown by the operand's unit, a
// ratio over 0 read as undefined, and results past seven figures worked in double.
TEST_F(TriangleRatiosTest, EveryLineHoldsFromTheFiguresItShows) {
    struct Case {
        int page;
        std::vector<QString> typed; // in the order of the value buttons, empty to keep
        QStringList shown;          // texts of the working
    };
    const QString times = QStringLiteral(" \u00D7 ");
    const Case cases[] = {
        // A function's value to seven figures from the angle shown (once .999997600000269 and
        // .500000007025178 from the single-precision angle).
        {TriangleRatios::AdjacentByCosinePage, {"", "0.125"}, {"Cos (0.125) =  .9999976"}},
        {TriangleRatios::AdjacentByCosinePage, {}, {"Cos (60) =  .5"}},
        {TriangleRatios::OppositeBySinePage, {}, {"Sin (60) =  .8660254"}},
        {TriangleRatios::OppositeByTangentPage, {}, {"Tan (60) =  1.732051"}},
        // Three figures under 0.1 (once 0.006cm).
        {TriangleRatios::OppositeBySinePage,
         {"0.0125", "30"},
         {"Sin (30)" + times + "0.0125cm = 0.00625cm"}},
        // The given length in the centimetres it is typed in, and a result in another unit
        // first in centimetres, then converted (once 80 over Sin(30) = 1.60m).
        {TriangleRatios::OppositeBySinePage,
         {"150004.125", ""},
         {"Sin (60)" + times + "150004.125cm = 129907.38cm = 1.30km"}},
        {TriangleRatios::TangentPropertiesPage, {}, {"80cm", "Sin(30)", "= 160cm = 1.60m"}},
        // A ratio over 0 reads undefined, with no step dividing by it.
        {TriangleRatios::CosinePage, {"0", "0"}, {"Cos \u00F8 =", "0", "0", "= undefined"}},
        {TriangleRatios::TangentPage, {"", "0"}, {"tan \u00F8 =", "3", "0", "= undefined"}},
        // The ratio with the figures its inverse needs: Sin⁻¹(0.54) would be 32.68 degrees.
        {TriangleRatios::SinePage, {"2.675", ""}, {"= 0.535", "(0.535)", "= 32.34" + Degree}},
        // Sides past seven figures: the root worked in double with the figures its check lines
        // need to hold (once 92680.49, whose square less 65535² is 4294837001.64). Where even
        // fifteen figures cannot hold one (123456790 is the root to fifteen figures), that line
        // is worked from c² itself (once "123456790² - 123456790² ≈ 16").
        {TriangleRatios::PythagorasPage,
         {"123456789", ""},
         {"a" + Squared + " = 123456790" + Squared + " - 4" + Squared +
              " \u2248 1.52415789971041E+16",
          "b" + Squared + " = c" + Squared + " - a" + Squared + " = 16",
          "c" + Squared + " = 123456790" + Squared + " + 4" + Squared + " = 1.52415789971041E+16"}},
        {TriangleRatios::PythagorasPage,
         {"65535", "65535"},
         {"a" + Squared + " = 92680.48581" + Squared + " - 65535" + Squared + " \u2248 4294836225",
          "c" + Squared + " = 65535" + Squared + " + 65535" + Squared + " = 8589672450",
          "= 92680.48581 \u2248 92680.49cm = 926.80m"}},
        // A root that is exact is shown exact, with "=" (once 150004.13² - 150004.125² ≈ 0).
        {TriangleRatios::PythagorasPage,
         {"150004.125", "0"},
         {"a" + Squared + " = 150004.125" + Squared + " - 0" + Squared + " = 22501237517.02",
          "b" + Squared + " = 150004.125" + Squared + " - 150004.125" + Squared + " = 0",
          "= 150004.125", "= 0"}},
        // Sides far apart: the roots hold from four decimals of the hypotenuse, while its square
        // less the other's would need twenty figures: those lines are worked from c² (once
        // "123462962.69² - 123456790² ≈ 1524157899710.41", 1524159088232.04 from the numbers
        // shown).
        {TriangleRatios::PythagorasPage,
         {"123456789", "1234567.89"},
         {"a" + Squared + " = c" + Squared + " - b" + Squared + " = 1.52415789971041E+16",
          "b" + Squared + " = c" + Squared + " - a" + Squared + " = 1524157899710.41",
          "123462962.6852" + Squared + " - 123456790" + Squared, "\u2248 1234567.90",
          "\u2248 123456790", "= 123462962.6852 \u2248 123462962.69cm = 1234.63km"}},
        // The fifteenth figure of a sum of squares rounded half away from zero from its exact
        // value, 117177275250724.5 (once cut to ...724).
        {TriangleRatios::PythagorasPage,
         {"7654321.5", "7654321.5"},
         {"c" + Squared + " = 7654321.50" + Squared + " + 7654321.50" + Squared +
          " = 117177275250725"}},
        // Small angles keep three figures and the ratio every figure a double gives it (once
        // 8.333105E-08 from a single's division, and angles of 0).
        {TriangleRatios::SinePage,
         {"0.0125", "150004.125"},
         {"= 8.333104E-08", "(8.333104E-08)", "= 4.77E-06" + Degree}},
        {TriangleRatios::TangentPage, {"", "150004.125"}, {") = 0.00115" + Degree}},
        // Nor is an angle that the double holds as 90 shown as a whole right angle while the
        // sides do not stand upright (once " 90°").
        {TriangleRatios::CosinePage, {"0.0000001", "700000000"}, {"= 90.00" + Degree}},
        // A cosine that is not 1 is not written as 1 (once "Cos (0.0125) = 1").
        {TriangleRatios::AdjacentByCosinePage, {"", "0.0125"}, {"Cos (0.0125) \u2248  1"}},
        {TriangleRatios::AdjacentByCosinePage, {"", "0"}, {"Cos (0) =  1"}},
        // Nor is a side that is not whole written whole as if exact (once "Cos (1) × 1.001cm =
        // 1cm" and "d = 1.001cm / Sin(89) = 1cm"), while a whole side that is exact keeps "=".
        {TriangleRatios::AdjacentByCosinePage,
         {"1.001", "1"},
         {"Cos (1)" + times + "1.001cm \u2248 1cm"}},
        {TriangleRatios::OppositeBySinePage, {"10", "30"}, {"Sin (30)" + times + "10cm = 5cm"}},
        {TriangleRatios::TangentPropertiesPage, {"1.001", "1"}, {"Sin(89)", "\u2248 1cm"}},
        {TriangleRatios::TangentPropertiesPage, {"5", "0"}, {"Sin(90)", "= 5cm"}},
        // A side of 0 gives a side of 0 exactly, whatever the function's value (once "Tan (89)
        // × 0cm ≈ 0cm" and "Cos (13) × 0cm ≈ 0cm").
        {TriangleRatios::OppositeByTangentPage, {"0", "89"}, {"Tan (89)" + times + "0cm = 0cm"}},
        {TriangleRatios::AdjacentByCosinePage, {"0", "13"}, {"Cos (13)" + times + "0cm = 0cm"}},
        {TriangleRatios::OppositeBySinePage, {"0", "31"}, {"Sin (31)" + times + "0cm = 0cm"}},
        {TriangleRatios::TangentPropertiesPage, {"0", "13"}, {"Sin(77)", "= 0cm"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.shown.join(" | ").toStdString());
        openPage(entry.page);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            if (!entry.typed[index].isEmpty()) {
                enterValue(index, entry.typed[index]);
            }
        }
        const QStringList worked = working().texts();
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(worked.contains(text))
                << text.toStdString() << " in " << worked.join(" | ").toStdString();
        }
    }
    // The page shows the small angle the working gives (once 0 degrees).
    openPageWith(TriangleRatios::SinePage, {{0, "0.0125"}, {1, "150004.125"}});
    EXPECT_TRUE(page().textAt(Angle + " = 4.77E-06" + Degree, 30, 70));
}

} // namespace
} // namespace quorinth
