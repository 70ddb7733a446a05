#include "topics/graphs_curves/Vectors.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"

#include <cmath>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

using Page = Vectors::Page;

constexpr int VectorsSlot = 63;
constexpr double Offset = 60;
const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString Deg = QStringLiteral("\u00B0");
const QString Two = QStringLiteral("\u00B2");

class VectorsTest : public TopicPageTest<Vectors> {
protected:
    DrawingRecord picture() const { return DrawingRecord(*window.Picture1(), 1.0f); }

    void expectNoSkipsOnRedraw() {
        ClearRecordedSkips();
        window.results();
        for (const std::string& skip : RecordedSkips()) {
            ADD_FAILURE() << skip;
        }
    }

    // The parallelogram page with its four values typed in turn, redrawn without a skip.
    void openParallelogramWith(const std::vector<QString>& typed) {
        openPage(Page::ParallelogramPage);
        for (int index = 0; index < 4; ++index) {
            enterValue(index, typed[index]);
        }
        expectNoSkipsOnRedraw();
    }

    // The length of a vector drawn from O: the first line of its colour.
    double drawnLength(std::int32_t colour) const {
        const DrawRecord line = picture().lines(colour).front();
        return std::hypot(line.to.x() - line.from.x(), line.to.y() - line.from.y());
    }

    // The logical tip of a vector drawn from O in the colour; O for a vector of no length, which
    // draws no arrow.
    QPointF tip(std::int32_t colour) const {
        const std::vector<DrawRecord> lines = picture().lines(colour);
        if (lines.empty()) {
            return {225, 145};
        }
        return {lines.front().to.x() - Offset, lines.front().to.y()};
    }
};

TEST_F(VectorsTest, BearingsWorkOutTheDistancesInColumnMatrices) {
    openPage(Page::BearingsPage);
    expectNoSkipsOnRedraw();

    EXPECT_EQ(window.caption(), "VECTORS:   Bearings.");
    expectValuesOffered({"A (x, )", "A (  ,y)", "B (x, )", "B (  ,y)", "C (x, )", "C (  ,y)"},
                        {"(-80)", "(-70)", "100", "55", "(-170)", "(-20)"});
    EXPECT_FALSE(window.Trigger(0));
    EXPECT_EQ(ToolbarMask[VectorsSlot], MaskPrint | MaskCopy | MaskNotes | MaskCalc);
    EXPECT_TRUE(picture().textAt("A  x = -80 , y = -70", 535, 300));
    EXPECT_TRUE(picture().textAt("B  x = +100 , y = +55", 535, 320));
    EXPECT_TRUE(picture().textAt("C  x = -170 , y = -20", 535, 340));
    // The page works out the distance from C to A and no bearing: its line and notes say so.
    EXPECT_TRUE(picture().textAt("The distance from C to A", 10, 360));
    window.TheoryButton();
    EXPECT_EQ(NotesText[2], "A bearing is a direction, measured clockwise from north; here the "
                            "distance from C to A is found from two other vectors drawn to scale "
                            "on horizontal x and vertical y coordinates. The distance C to A can "
                            "also be found with simple matrices.");
    // The triangle joins the plotted points.
    EXPECT_EQ(picture().lines(12).front().from, QPointF(210 + Offset, 65));
    EXPECT_EQ(picture().lines(12).front().to, QPointF(390 + Offset, 190));

    EXPECT_TRUE(working().textAt("Start A.  x = (-80):  y = (-70)", 10, 5));
    EXPECT_TRUE(working().textAt("AB =  219 miles", 10, 35));
    EXPECT_TRUE(working().textAt("BC =  280 miles", 10, 65));
    const std::vector<DrawRecord> matrices = working().row(100);
    QStringList sum;
    for (const DrawRecord& item : working().textItems()) {
        if (item.from.y() > 80 && item.from.y() < 130) {
            sum << item.text;
        }
    }
    EXPECT_EQ(sum, (QStringList{"+180", "+125", "+", "-270", "-75", "=", "-90", "+50"}));
    EXPECT_TRUE(working().textOnRow("=  103 miles", 155, 100));
    EXPECT_TRUE(working().textAt("Note. AX to BX =  180 : BX to CX = -270", 10, 185));
    EXPECT_TRUE(working().textAt("also. AY to BY =  125 : BY to CY = -75", 10, 205));
}

// The distance C to A is the root of the sum of its two parts squared, a negative part in its
// bracket: -90 squared reads (-90)², never -90², which is -8100.
TEST_F(VectorsTest, TheDistanceFromCToASquaresANegativePartInItsBracket) {
    struct Case {
        std::vector<std::pair<int, QString>> typed;
        QString radicand;
        QString distance;
    };
    const Case cases[] = {
        {{}, "(-90)" + Two + " +  50" + Two, "=  103 miles"},
        {{{5, "-90"}}, "(-90)" + Two + " + (-20)" + Two, "=  92 miles"},
        {{{4, "10"}}, "90" + Two + " +  50" + Two, "=  103 miles"},
        {{{4, "-80"}, {5, "-69"}}, "0" + Two + " +  1" + Two, "=  1 mile"}, // one mile, singular
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.radicand.toStdString());
        openPageWith(Page::BearingsPage, entry.typed);
        EXPECT_TRUE(working().has(entry.radicand));
        EXPECT_TRUE(working().textOnRow(entry.distance, 155, 100));
    }
}

TEST_F(VectorsTest, ColumnMatrixCentresItsEntriesBetweenItsBrackets) {
    for (const float level : {0.0f, 2.0f}) {
        SCOPED_TRACE(level);
        EnlargeLevel = level;
        openPage(Page::BearingsPage);
        PictureBox& surface = *window.Calcbox();
        CurrentPicture = &surface;
        surface.cls();
        std::int16_t gap = 0;
        Vectors::DrawColumnMatrix(30, 100, 8, 9, 5, -270, gap);

        surface.setFontName("Comic Sans MS");
        surface.setFontSize(8 + level);
        surface.setFontBold(false);
        const double h = RoundHalfEven(surface.textHeight("0"));
        const double wide = RoundHalfEven(surface.textWidth("-270"));
        const double narrow = RoundHalfEven(surface.textWidth("+5"));
        const double half = RoundHalfEven(h / 2);
        const double middle = RoundHalfEven(h / 2 + 100);
        const DrawingRecord record(surface, 1.0f);
        EXPECT_TRUE(
            record.textAt("+5", 30 + half + RoundHalfEven((wide - narrow) / 2), middle - h));
        EXPECT_TRUE(record.textAt("-270", 30 + half, middle));
        const std::vector<DrawRecord> brackets = record.of(DrawKind::Arc);
        ASSERT_EQ(brackets.size(), 2u);
        EXPECT_EQ(brackets[0].from, QPointF(30 + half - 20, middle));
        EXPECT_EQ(brackets[1].from, QPointF(85, middle));
        EXPECT_EQ(brackets[0].radius, 60);
        EXPECT_NEAR(brackets[1].startAngle, 160 * RadiansPerDegree, 1e-6);
        EXPECT_EQ(gap, 30 + half + wide);
        EXPECT_EQ(QPointF(surface.currentX(), surface.currentY()), QPointF(85, middle));
    }
}

TEST_F(VectorsTest, CoordinatesAreHeldWithinTheChart) {
    expectTypedValue(Page::BearingsPage, 0, "300", "240", {Restricted + "240"});
    EXPECT_TRUE(picture().has("A  x = +240 , y = -70"));
    expectTypedValue(Page::BearingsPage, 3, "-500", "(-120)", {Restricted + "(-120)"});
    expectTypedValue(Page::BearingsPage, 0, "40000", "240", {Restricted + "240"});
    // Halves go to the even neighbour.
    storeValue(1, 2.5);
    EXPECT_TRUE(picture().has("A  x = +240 , y = +2"));

    // The corners of the chart.
    openPage(Page::BearingsPage);
    enterValue(0, "240");
    enterValue(1, "120");
    EXPECT_EQ(picture().lines(12).front().from, QPointF(530 + Offset, 255));
    enterValue(0, "-240");
    enterValue(1, "-120");
    EXPECT_EQ(picture().lines(12).front().from, QPointF(50 + Offset, 15));
}

TEST_F(VectorsTest, ThreeEqualPointsAreNoDistanceApart) {
    openPage(Page::BearingsPage);
    for (const int index : {0, 2, 4}) {
        enterValue(index, "10");
        enterValue(index + 1, "-5");
    }
    expectNoSkipsOnRedraw();
    EXPECT_TRUE(working().has("AB =  0 miles"));
    EXPECT_TRUE(working().has("BC =  0 miles"));
    EXPECT_TRUE(working().textOnRow("=  0 miles", 155, 100));
    EXPECT_EQ(working().count("+0"), 6);
    const DrawRecord side = picture().lines(12).front();
    EXPECT_EQ(side.from, side.to);
}

TEST_F(VectorsTest, ParallelogramShowsTheResultantOfTheTwoVectors) {
    openPage(Page::ParallelogramPage);
    expectNoSkipsOnRedraw();

    EXPECT_EQ(window.caption(), "VECTORS:   Vector Parallelogram.");
    expectValuesOffered({"Line O to A", "angle O'A", "Line O to B", "angle O'B"},
                        {"1m", " 56" + Deg, "75cm", "-85" + Deg});
    EXPECT_EQ(ToolbarMask[VectorsSlot], MaskPrint | MaskCopy | MaskNotes);
    EXPECT_TRUE(picture().textAt("O to A = 1m", 480, 200));
    EXPECT_TRUE(picture().textAt("O'A angle =  56" + Deg, 480, 220));
    EXPECT_TRUE(picture().textAt("O to B = 75cm", 480, 240));
    EXPECT_TRUE(picture().textAt("O'B angle = -85" + Deg, 480, 260));
    EXPECT_TRUE(picture().textAt("Resultant line = 62.99cm", 480, 280));
    EXPECT_TRUE(picture().textAt("Phase = 7.47" + Deg, 480, 300));
    EXPECT_NEAR(drawnLength(12), 126, 0.01);
    EXPECT_NEAR(drawnLength(5), 95, 0.01);
    EXPECT_NEAR(drawnLength(9), 79, 0.01);
    EXPECT_TRUE(working().texts().isEmpty());
}

TEST_F(VectorsTest, TheResultantPointsToTheParallelogramsFourthCorner) {
    struct Case {
        QString lineA, angleA, lineB, angleB;
        QString resultant;
        QString phase;
    };
    const Case cases[] = {
        {"25", "45", "25", "-45", "Resultant line = 35.36cm", "Phase =  0" + Deg},
        // A sum pointing into the left half.
        {"100", "150", "75", "170", "Resultant line = 1.72m", "Phase = 158.56" + Deg},
        {"100", "90", "0", "0", "Resultant line = 1m", "Phase =  90" + Deg},
        // Worked in double: past seven figures the length is not padded with zeros (6676138000km).
        {"999999999999999", "56", "999999999999999", "-85", "Resultant line = 6676137184.68km",
         "Phase = -14.50" + Deg},
        // A phase under a tenth of a degree keeps three figures.
        {"100", "0.125", "100", "0", "Resultant line = 2m", "Phase = 0.0625" + Deg},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.phase.toStdString());
        openPage(Page::ParallelogramPage);
        enterValue(0, entry.lineA);
        enterValue(1, entry.angleA);
        enterValue(2, entry.lineB);
        enterValue(3, entry.angleB);
        expectNoSkipsOnRedraw();
        EXPECT_TRUE(picture().textAt(entry.resultant, 480, 280));
        EXPECT_TRUE(picture().textAt(entry.phase, 480, 300));
        // The dotted sides from the tips of A and B end at the resultant's tip, which lies where
        // A + B does (within the rounding of the drawn lengths).
        const QPointF origin(225, 145);
        const QPointF sum = tip(12) + tip(5) - origin;
        EXPECT_LE(std::hypot(tip(9).x() - sum.x(), tip(9).y() - sum.y()), 1.5);
        for (const DrawRecord& side : picture().lines(6)) {
            EXPECT_EQ(side.lineStyle, DotLine);
            EXPECT_NEAR(side.to.x() - Offset, tip(9).x(), 0.5);
            EXPECT_NEAR(side.to.y(), tip(9).y(), 0.5);
        }
    }
}

TEST_F(VectorsTest, ParallelogramTakesAnglesAsTypedAndLengthsAsMagnitudes) {
    openPage(Page::ParallelogramPage);
    enterValue(1, "-30");
    EXPECT_EQ(label(1), "-30" + Deg);
    const QPointF a = tip(12);
    EXPECT_NEAR(std::atan2(a.y() - 145, a.x() - 225) / RadiansPerDegree, 30, 0.5);
    storeValue(0, -100);
    EXPECT_TRUE(picture().has("O to A = 1m"));

    // No lengths at all: vectors of no direction, drawn as no arrows, their labels at O.
    openPage(Page::ParallelogramPage);
    enterValue(0, "0");
    enterValue(2, "0");
    expectNoSkipsOnRedraw();
    EXPECT_TRUE(picture().has("Resultant line = 0cm"));
    EXPECT_TRUE(picture().has("Phase =  0" + Deg));
    for (const std::int32_t colour : {12, 5, 9}) {
        EXPECT_TRUE(picture().lines(colour).empty()) << colour;
    }
    EXPECT_TRUE(picture().has("O to A."));
    EXPECT_TRUE(picture().has("Resultant line."));
}

// A typed length or angle is labelled and headed with every digit typed, where the dialog and the
// two-decimal formats write 51.72cm and -7.13°; the defaults read as before.
TEST_F(VectorsTest, TypedLengthsAndAnglesAreLabelledAndHeadedAsTyped) {
    struct Case {
        std::vector<QString> typed;
        std::vector<QString> labels;
        std::vector<QString> shown;
    };
    const Case cases[] = {
        {{"51.723", "-7.125", "0.0125", "30.125"},
         {"51.723cm", "-7.125" + Deg, "0.0125cm", "30.125" + Deg},
         {"O to A = 51.723cm", "O'A angle = -7.125" + Deg, "O to B = 0.0125cm",
          "O'B angle = 30.125" + Deg}},
        {{"100", "56", "75", "-85"},
         {"1m", " 56" + Deg, "75cm", "-85" + Deg},
         {"O to A = 1m", "O'A angle =  56" + Deg, "O to B = 75cm", "O'B angle = -85" + Deg}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.front().toStdString());
        openPage(Page::ParallelogramPage);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
            EXPECT_EQ(label(index), entry.labels[index]);
            EXPECT_EQ(window.pages()[Page::ParallelogramPage].values[index].text(),
                      entry.labels[index]);
        }
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
    }
}

// Whether a line of the picture passes through a place: a point of it, taken every 1/256 of its
// length, lies inside.
bool LineThrough(const DrawRecord& line, const QRectF& place) {
    for (double along = 0; along <= 1; along += 1.0 / 256) {
        if (place.contains(line.from + along * (line.to - line.from))) {
            return true;
        }
    }
    return false;
}

// Every text of the figure stands clear of every other text and of every line, the arrowheads
// included: the vectors end within the axes, short of the axis labels; a label at a tip that would
// cover a text or line moves a row down or up until it covers none, and O moves to another corner
// of the origin where a vector passes its own. At the defaults O and the labels of A and B stand
// in their places, and the resultant's label a row above its place, which the "0°" label holds.
TEST_F(VectorsTest, TextsStandClearOfEachOtherAndOfTheLines) {
    struct Case {
        std::vector<QString> typed; // O to A, its angle, O to B, its angle
        bool atTheirTips;
    };
    const Case cases[] = {
        {{"100", "56", "75", "-85"}, true},
        {{"51.723", "30.125", "2.675", "-45.5"}, false},
        {{"2.675", "-45.5", "51.723", "30.125"}, false},
        // A long vector straight up: it would reach past the "+90°" label.
        {{"0.0125", "-90", "150004.125", "90"}, false},
        // Both along the 0° axis: the resultant would strike through the "0°" label.
        {{"100", "360", "75", "0.0125"}, false},
        {{"0.0125", "360", "150004.125", "0.0125"}, false},
        {{"150004.125", "-90", "0.0125", "90"}, false},
        {{"100", "135", "75", "-135"}, false},
        {{"100", "180", "75", "180"}, false},
        {{"0", "150", "0", "170"}, false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed[1].toStdString() + " " + entry.typed[3].toStdString());
        openParallelogramWith(entry.typed);
        const DrawingRecord record = picture();
        const std::vector<DrawRecord> texts = record.textItems();
        for (const DrawRecord& text : texts) {
            SCOPED_TRACE(text.text.toStdString());
            const QRectF place = TextPlace(text);
            for (const DrawRecord& other : texts) {
                if (&other != &text) {
                    EXPECT_TRUE(ItemsApart(text, other));
                }
            }
            for (const DrawRecord& line : record.of(DrawKind::Line)) {
                EXPECT_FALSE(LineThrough(line, place))
                    << "a line from (" << line.from.x() << ", " << line.from.y() << ") to ("
                    << line.to.x() << ", " << line.to.y() << ")";
            }
        }
        if (entry.atTheirTips) {
            for (const auto& [label, colour] : {std::pair{"O to A.", 12}, {"O to B.", 5}}) {
                const QPointF from = record.text(label).from;
                EXPECT_NEAR(from.x(), tip(colour).x() + 5 + Offset, 1) << label;
                EXPECT_NEAR(from.y(), tip(colour).y() - 5, 1) << label;
            }
            EXPECT_TRUE(record.textAt("O", 210 + Offset, 130));
            const QPointF resultant = record.text("Resultant line.").from;
            EXPECT_NEAR(resultant.x(), tip(9).x() + 5 + Offset, 1);
            EXPECT_LT(resultant.y(), tip(9).y() - 5 - 10);
        }
    }
}

// A resultant of no length has the phase 0°, whatever the angles of its two vectors: of no length,
// or equal and opposite, which cancel exactly. A resultant along the axis to the left reads 180°,
// however its zero upward part was reached.
TEST_F(VectorsTest, AZeroResultantHasThePhaseNoughtWhateverTheAngles) {
    struct Case {
        std::vector<QString> typed; // O to A, its angle, O to B, its angle
        QString resultant;
        QString phase;
    };
    const Case cases[] = {
        {{"0", "150", "0", "170"}, "Resultant line = 0cm", "Phase =  0" + Deg},
        {{"0", "90", "0", "0"}, "Resultant line = 0cm", "Phase =  0" + Deg},
        {{"0", "-180", "0", "-180"}, "Resultant line = 0cm", "Phase =  0" + Deg},
        {{"0", "180", "0", "-0.0125"}, "Resultant line = 0cm", "Phase =  0" + Deg},
        {{"0", "-135", "0", "360"}, "Resultant line = 0cm", "Phase =  0" + Deg},
        {{"25", "45", "25", "225"}, "Resultant line = 0cm", "Phase =  0" + Deg},
        {{"100", "-45", "100", "135"}, "Resultant line = 0cm", "Phase =  0" + Deg},
        {{"0.0125", "0.0125", "0.0125", "180.0125"}, "Resultant line = 0cm", "Phase =  0" + Deg},
        {{"100", "-180", "0", "-85"}, "Resultant line = 1m", "Phase =  180" + Deg},
        {{"100", "-180", "75", "-180"}, "Resultant line = 1.75m", "Phase =  180" + Deg},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed[1].toStdString() + " " + entry.typed[3].toStdString());
        openParallelogramWith(entry.typed);
        EXPECT_TRUE(picture().textAt(entry.resultant, 480, 280));
        EXPECT_TRUE(picture().textAt(entry.phase, 480, 300));
    }
}

TEST_F(VectorsTest, EveryOpeningStartsFromTheDefaultsAndPageOneHidesTheLastPairs) {
    openPage(Page::BearingsPage);
    enterValue(0, "10");
    openPage(Page::ParallelogramPage);
    EXPECT_FALSE(window.SelectButton(4)->isVisible());
    EXPECT_FALSE(window.InputLabel(5)->isVisible());
    window.unload();
    openPage(Page::BearingsPage);
    EXPECT_EQ(label(0), "(-80)");
    EXPECT_TRUE(picture().has("A  x = -80 , y = -70"));
}

TEST_F(VectorsTest, ADropOnThePictureRedrawsThePage) {
    openPage(Page::BearingsPage);
    window.Picture1()->cls();
    window.Picture1_DragDrop(window.SelectButton(0), 20, 20);
    EXPECT_TRUE(picture().has("Scale in miles from centre."));
}

TEST_F(VectorsTest, BearingsShowTheirWorkingAndPrintIt) {
    expectCalculationsShowWorking(Page::BearingsPage);
    EXPECT_EQ(printedPictures(), 2); // the page and its working
}

} // namespace
} // namespace quorinth
