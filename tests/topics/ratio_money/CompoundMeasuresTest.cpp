/*
 * Tests the compound-measures topic through the TopicPageTest fixture. There are six pages:
 * density, mass, volume, speed, distance and time. Each test opens a page, types or stores values,
 * then reads back what was drawn. It checks the picture's texts, the yellow marker disc on the
 * triangle, and the last lines of the working against the exact text expected. Opening a page puts
 * every page's values back to their defaults, so each case starts from the defaults unless it
 * types its own. The chart window is shared across tests, so the fixture unloads it when each test
 * ends.
 */
#include "topics/ratio_money/CompoundMeasures.h"

#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/Plotform.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"

#include <QPushButton>
#include <vector>

namespace quorinth {
namespace {

// The entry of ToolbarMask that holds this topic's toolbar buttons.
constexpr int CompoundMeasuresSlot = 8;
// These symbols are joined into the expected texts, so they must be the very characters the page
// writes.
const QString Times = QStringLiteral("\u00D7");
const QString Cubed = QStringLiteral("\u00B3");

class CompoundMeasuresTest : public TopicPageTest<CompoundMeasures> {
protected:
    // Plotform::instance() is shared by every test. Unloading it here keeps one test's chart
    // state, such as a shown window or a left-over drawing, out of the next test.
    ~CompoundMeasuresTest() override { Plotform::instance().unload(); }

    // The centres of the yellow discs on the picture, in picture units.
    std::vector<QPointF> markerDiscs() const {
        // Circles are picked out by their fill colour alone, and each centre is taken from the
        // record's from point. The caller compares y only after scaling by
        // DrawingRecord::DefaultStretch.
        std::vector<QPointF> centres;
        for (const DrawRecord& disc : picture().of(DrawKind::Circle)) {
            if (disc.fill == ColourFromNumber(14)) {
                centres.push_back(disc.from);
            }
        }
        return centres;
    }
};

// Checks every page as it opens with its default values. Density is 70g / 35cm³ = 2g/cm³, and mass
// is 15.36 × 12.50 = 192g.
TEST_F(CompoundMeasuresTest, EveryPageOffersItsTwoValuesAndDrawsItsDefaults) {
    struct Case {
        int page;
        QString title;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        std::array<QString, 2> given; // at (360, 80) and (360, 105)
        QString result;               // the text of the result line at y 160
        QString workingEnd;           // the last text of the working
        QPointF marker;               // the disc on the covered letter, logical
        bool timeHint;
    };
    const Case cases[] = {
        {0,
         "Density.",
         {"Mass", "Volume"},
         {"70g", "35cm" + Cubed},
         {"Mass = 70g", "Volume = 35cm" + Cubed},
         "= 2g/cm" + Cubed,
         "= 2g/cm" + Cubed,
         {120, 142},
         false},
        {1,
         "Mass.",
         {"Density", "Volume"},
         {"15.36g/cm" + Cubed, "12.50cm" + Cubed},
         {"Density = 15.36g/cm" + Cubed, "Volume = 12.50cm" + Cubed},
         "M = D " + Times + " V = 192g",
         "M = 15.36 " + Times + " 12.50 = 192g",
         {150, 100},
         false},
        {2,
         "Volume.",
         {"Mass", "Density"},
         {"19.55g", "23.36g/cm" + Cubed},
         {"Mass = 19.55g", "Density = 23.36g/cm" + Cubed},
         "= 0.84cm" + Cubed,
         "= 0.84cm" + Cubed,
         {175, 142},
         false},
        {3,
         "Speed.",
         {"Distance", "Time"},
         {"125miles", "3.49hours"},
         {"Distance = 125miles", "Time = 3.49hours"},
         "= 35.83mph",
         "= 35.83mph",
         {120, 142},
         true},
        {4,
         "Distance.",
         {"Speed", "Time"},
         {"65mph", "41.67mins"},
         {"S = 65mph", "T = 41.67mins"},
         "D = S " + Times + " T = 45.14miles",
         "D = 65mph " + Times + " (2500s / 3600) = 45.14miles",
         {150, 100},
         true},
        {5,
         "Time.",
         {"Distance", "Speed"},
         {"560miles", "55mph"},
         {"Distance = 560miles", "Speed = 55mph"},
         "= 10.18hours",
         "= 10.18hours",
         {175, 142},
         false},
    };
    // Each case opens its page afresh, so no value typed earlier carries over.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_EQ(window.caption(), "COMPOUND MEASURES:   " + entry.title);
        // Every page gives the same toolbar: print, copy, notes and calc.
        EXPECT_EQ(ToolbarMask[CompoundMeasuresSlot], MaskPrint | MaskCopy | MaskNotes | MaskCalc);
        expectOffered(entry.buttons, entry.labels);

        const DrawingRecord drawn = picture();
        EXPECT_TRUE(drawn.textAt(entry.given[0], 360, 80));
        EXPECT_TRUE(drawn.textAt(entry.given[1], 360, 105));
        EXPECT_TRUE(drawn.textOnRow(entry.result, 160, 360));
        const std::vector<QPointF> discs = markerDiscs();
        // This is an ASSERT because discs[0] is read next and would be out of range if no disc
        // were found.
        ASSERT_EQ(discs.size(), 1u);
        EXPECT_EQ(discs[0].x(), entry.marker.x());
        // Case markers are in logical units, so y is stretched before comparing, within a
        // tolerance. x is compared exactly.
        EXPECT_NEAR(discs[0].y(), entry.marker.y() * DrawingRecord::DefaultStretch, 0.01);
        // Only the speed and distance pages carry the hour hint. The time page does not, since its
        // working stays in hours.
        EXPECT_EQ(drawn.has("1 hour = 3600 seconds."), entry.timeHint);
        // The speed formula line is drawn on pages 3, 4 and 5, that is, from SpeedPage on.
        EXPECT_EQ(drawn.has("Total distance travelled = average speed " + Times + " time taken"),
                  entry.page >= CompoundMeasures::SpeedPage);

        // The calc box keeps a height of 134 on every page.
        EXPECT_EQ(window.Calcbox()->height(), 134);
        // This is an ASSERT so that last() is never called on an empty list.
        ASSERT_FALSE(working().texts().isEmpty());
        EXPECT_EQ(working().texts().last(), entry.workingEnd);
        expectNoInvalidNumber();
    }
}

// In the picture the quotient pages write their fraction with the letters. In the working they
// write it with the numbers, here the defaults 70 over 35. The mass and distance pages are
// products and are not checked for a fraction.
TEST_F(CompoundMeasuresTest, QuotientsAreWrittenAsFractionsOfTheGivenValues) {
    openPage(CompoundMeasures::DensityPage);
    EXPECT_TRUE(picture().fraction("M", "V", 160, 10, 360));
    EXPECT_TRUE(working().fraction("70", "35", 30, 8, 10));

    openPage(CompoundMeasures::SpeedPage);
    EXPECT_TRUE(picture().fraction("D", "T", 160, 10, 360));

    openPage(CompoundMeasures::TimePage);
    EXPECT_TRUE(picture().fraction("D", "S", 160, 10, 360));
}

// The working of the speed pages writes each number with its unit and turns the seconds into hours
// in writing: the speed's once read "S = 7 / 0.001944444 = 3600mph" for 7 miles in 7 seconds, the
// distance's "D = 65 × (2500 / 3600) = 45.14miles" and the time's "T = 560/55 = 10.18hours". A
// unit word after a value of 1 is singular.
TEST_F(CompoundMeasuresTest, SpeedPagesWriteAUnitOnEveryValueOfTheirWorking) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        QString numerator; // of the working's fraction; empty where the line has none
        QString denominator;
        QString workingEnd;
        QString result; // at y 160
    };
    // The product's result prefix is shared by both distance cases, and only its number changes.
    const QString distanceResult = "D = S " + Times + " T = ";
    const Case cases[] = {
        {CompoundMeasures::SpeedPage, {}, "125miles", "12560s / 3600", "= 35.83mph", "= 35.83mph"},
        {CompoundMeasures::SpeedPage,
         {{0, "7"}, {1, "7"}},
         "7miles",
         "7s / 3600",
         "= 3600mph",
         "= 3600mph"},
        {CompoundMeasures::SpeedPage,
         {{1, "12.5"}},
         "125miles",
         "12.50s / 3600",
         "= 36000mph",
         "= 36000mph"},
        {CompoundMeasures::SpeedPage,
         {{0, "12.345"}, {1, "2675"}},
         "12.345miles",
         "2675s / 3600",
         "= 16.61mph",
         "= 16.61mph"},
        {CompoundMeasures::SpeedPage,
         {{0, "1"}, {1, "3600"}},
         "1mile",
         "3600s / 3600",
         "= 1mph",
         "= 1mph"},
        {CompoundMeasures::DistancePage,
         {},
         {},
         {},
         "D = 65mph " + Times + " (2500s / 3600) = 45.14miles",
         distanceResult + "45.14miles"},
        {CompoundMeasures::DistancePage,
         {{0, "65.125"}, {1, "90"}},
         {},
         {},
         "D = 65.125mph " + Times + " (90s / 3600) = 1.63miles",
         distanceResult + "1.63miles"},
        {CompoundMeasures::TimePage, {}, "560miles", "55mph", "= 10.18hours", "= 10.18hours"},
        {CompoundMeasures::TimePage, {{0, "1"}, {1, "1"}}, "1mile", "1mph", "= 1hour", "= 1hour"},
    };
    // openPageWith opens the page with the listed (index, text) entries typed, so each case starts
    // from the defaults plus its own values.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.workingEnd.toStdString());
        openPageWith(entry.page, entry.typed);
        // An empty numerator marks the distance page, whose working is a product with no fraction.
        if (!entry.numerator.isEmpty()) {
            EXPECT_TRUE(working().fraction(entry.numerator, entry.denominator, 30, 8, 10));
        }
        ASSERT_FALSE(working().texts().isEmpty());
        EXPECT_EQ(working().texts().last(), entry.workingEnd);
        EXPECT_TRUE(picture().textOnRow(entry.result, 160, 360));
    }
}

// Typed values are worked in the unit typed, then written in a larger unit where one fits. 1500g
// over 500cm³ is 3g/cm³, and the picture writes the mass as 1.50kg. 15.36 × 100 gives 1536g, which
// is written as 1.54kg.
TEST_F(CompoundMeasuresTest, TypedValuesAreWorkedInTheirUnits) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        std::vector<QString> drawn; // texts of the picture
        QString workingEnd;         // the last text of the working
    };
    const Case cases[] = {
        {CompoundMeasures::DensityPage,
         {{0, "1500"}, {1, "500"}},
         {"Mass = 1.50kg", "= 3g/cm" + Cubed},
         "= 3g/cm" + Cubed},
        {CompoundMeasures::MassPage,
         {{1, "100"}},
         {"M = D " + Times + " V = 1.54kg"},
         "M = 15.36 " + Times + " 100 = 1536g = 1.54kg"},
        // Under a tenth three significant figures (1 / 19.3 read 0.052, 1 / 60 read 0.017).
        {CompoundMeasures::VolumePage,
         {{0, "1"}, {1, "19.3"}},
         {"= 0.0518cm" + Cubed},
         "= 0.0518cm" + Cubed},
        {CompoundMeasures::SpeedPage,
         {{0, "60"}, {1, "3600"}},
         {"Time = 1hour", "= 60mph"},
         "= 60mph"},
        {CompoundMeasures::DistancePage,
         {{1, "30"}},
         {"T = 30s"},
         "D = 65mph " + Times + " (30s / 3600) = 0.54miles"},
        // A time is scaled from the decimal typed in double (a single read 277777780000hours).
        {CompoundMeasures::DistancePage,
         {{1, "999999999999999"}},
         {"T = 277777777777.78hours"},
         "D = 65mph " + Times + " (1000000000000000s / 3600) = 18055555555555.6miles"},
        {CompoundMeasures::DistancePage,
         {{0, "3600"}, {1, "1"}},
         {"T = 1000ms"},
         "D = 3600mph " + Times + " (1s / 3600) = 1mile"},
        // A change of unit is written as the result in the operands' unit, then converted: miles
        // over miles per hour are hours.
        {CompoundMeasures::TimePage, {{0, "1"}, {1, "60"}}, {"= 1min"}, "= 0.0167hours = 1min"},
        {CompoundMeasures::TimePage,
         {{0, "0.0125"}, {1, "150004.125"}},
         {QStringLiteral("= 299.99\u00B5s")},
         QStringLiteral("= 8.333104E-08hours = 299.99\u00B5s")},
        // The fifteenth figure rounded a half away from zero from the exact product.
        {CompoundMeasures::MassPage,
         {{0, "7654321.5"}, {1, "7654321.5"}},
         {"M = D " + Times + " V = 58588637625.36kg"},
         "M = 7654321.50 " + Times + " 7654321.50 = 58588637625362.3g = 58588637625.36kg"},
        {CompoundMeasures::MassPage,
         {{0, "2675"}, {1, "2.5"}},
         {"M = D " + Times + " V = 6.69kg"},
         "M = 2675 " + Times + " 2.50 = 6687.50g = 6.69kg"},
        // The measure from the double as the number before it, with no more figures than a
        // double holds (it read 42808220000000cm³ from a single).
        {CompoundMeasures::VolumePage,
         {{0, "999999999999999"}, {1, "23.36"}},
         {"= 42808219178082.2cm" + Cubed},
         "= 42808219178082.2cm" + Cubed},
    };
    // Each case opens its page fresh with its typed values, so cases do not affect one another.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPageWith(entry.page, entry.typed);
        for (const QString& text : entry.drawn) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
        ASSERT_FALSE(working().texts().isEmpty());
        // Comparing as std::string lets gtest print both texts in full when they differ.
        EXPECT_EQ(working().texts().last().toStdString(), entry.workingEnd.toStdString());
    }
    // The message list is gathered over every case. An empty list means no typed value was held at
    // a limit.
    EXPECT_TRUE(messages.messages().empty()) << "no value has a limit";
}

// Entering 0 as the divisor must give "undefined" in both the result and the working, and the rest
// of the page must still be drawn.
TEST_F(CompoundMeasuresTest, AQuotientThatCannotBeFormedReadsUndefinedAndThePageIsDrawn) {
    struct Case {
        int page;
        int divisorIndex;
        QString workingEnd;
    };
    const Case cases[] = {
        {CompoundMeasures::DensityPage, 1, "= undefined"},
        {CompoundMeasures::VolumePage, 1, "= undefined"},
        {CompoundMeasures::SpeedPage, 1, "= undefined"},
        {CompoundMeasures::TimePage, 1, "= undefined"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        // The record is cleared just before the zero is entered, so the emptiness check covers
        // only that entry.
        ClearRecordedSkips();
        enterValue(entry.divisorIndex, "0");
        EXPECT_TRUE(RecordedSkips().empty());
        EXPECT_TRUE(picture().textOnRow("= undefined", 160, 360));
        EXPECT_EQ(working().texts().last(), entry.workingEnd);
        EXPECT_EQ(markerDiscs().size(), 1u) << "the triangle is drawn";
        EXPECT_TRUE(picture().has("Equation Editor."));
        expectNoInvalidNumber();
    }

    // A result beyond a single's range.
    openPage(CompoundMeasures::MassPage);
    // storeValue sets the number directly, without typing. 3e38 × 10 = 3e39 is beyond the largest
    // single, about 3.4e38, so the product reads "too large".
    storeValue(0, 3e38);
    storeValue(1, 10);
    EXPECT_TRUE(picture().has("M = D " + Times + " V = too large"));
    EXPECT_TRUE(working().texts().last().endsWith(" 10 = too large"));
}

TEST_F(CompoundMeasuresTest, NegativeValuesKeepTheirSign) {
    openPage(CompoundMeasures::DensityPage);
    // -70 over the default 35cm³ gives -2. The result keeps its sign in brackets while the mass is
    // written without it.
    storeValue(0, -70);
    EXPECT_TRUE(picture().has("Mass = 70g")) << "the mass is written as a magnitude";
    EXPECT_TRUE(picture().has("= (-2)g/cm" + Cubed));
}

// 70g over a typed 10cm³ is 7g/cm³. The test checks that this survives redraws, then that opening
// pages brings back the defaults.
TEST_F(CompoundMeasuresTest, EachPageKeepsItsOwnValuesUntilAPageIsOpened) {
    openPage(CompoundMeasures::DensityPage);
    enterValue(1, "10");
    EXPECT_TRUE(picture().has("= 7g/cm" + Cubed));

    // Redraws keep the typed value.
    PrinterCapture printer;
    ClipboardCapture clipboard;
    ToolbarAction(PrintButton);
    ToolbarAction(CopyButton);
    EXPECT_TRUE(picture().has("= 7g/cm" + Cubed));

    // Another page's volume is its own, and opening a page resets them all.
    openPage(CompoundMeasures::MassPage);
    // The mass page still shows its own default volume, 12.50cm³, not the 10 typed on the density
    // page.
    EXPECT_EQ(label(1), "12.50cm" + Cubed);
    openPage(CompoundMeasures::DensityPage);
    EXPECT_EQ(label(1), "35cm" + Cubed);
    EXPECT_TRUE(picture().has("= 2g/cm" + Cubed));
}

TEST_F(CompoundMeasuresTest, TheChartWindowIsClosedEmptyAndHidden) {
    Plotform& chart = Plotform::instance();
    chart.show();
    // The pointer is kept so that a different Picture1 after the page opens shows the window was
    // unloaded and loaded again.
    const PictureBox* const shownPicture = chart.Picture1();
    openPage(CompoundMeasures::SpeedPage);
    EXPECT_NE(chart.Picture1(), shownPicture) << "opening a page unloads it";
    EXPECT_TRUE(chart.isLoaded()) << "every redraw loads it";
    EXPECT_FALSE(chart.isVisible());
    EXPECT_TRUE(chart.Picture1()->record().empty());

    // Something drawn on it goes with the next redraw.
    chart.Picture1()->cls();
    CurrentPicture = chart.Picture1();
    PrintTextWidth(10, 10, "left over", 0, 8, false);
    ASSERT_FALSE(chart.Picture1()->record().empty());
    window.results();
    EXPECT_TRUE(chart.Picture1()->record().empty());
    EXPECT_FALSE(chart.isVisible());

    chart.show();
    // Clicking the page's picture neither shows the chart nor brings back the graph button.
    window.Picture1_Click();
    EXPECT_FALSE(chart.isVisible());
    EXPECT_FALSE(IsToolbarButtonVisible(GraphButton));
}

TEST_F(CompoundMeasuresTest, ShowCalculationsShowsTheWorkingOfEveryPage) {
    // The loop counts from DensityPage to TimePage, so it depends on the page constants being
    // consecutive.
    for (int page = CompoundMeasures::DensityPage; page <= CompoundMeasures::TimePage; ++page) {
        expectCalculationsShowWorking(page);
    }
}

// A typed measure with more decimals than the page's two is written whole in its label and in
// the texts and working lines that use it; one the two decimals spell reads as before.
TEST_F(CompoundMeasuresTest, TypedMeasuresAreWrittenAsTyped) {
    // Each case types one value, then checks its label and the texts that must contain it. The
    // density page shows 2500.5 as 2.5005kg but works it as 2500.50. The time page's 55.5 needs
    // only two decimals, so it reads 55.50mph.
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QStringList shown;   // on the picture
        QStringList working; // in the working
    };
    const Case cases[] = {
        {CompoundMeasures::DensityPage, 0, "2500.5", "2.5005kg", {"Mass = 2.5005kg"}, {"2500.50"}},
        {CompoundMeasures::MassPage,
         0,
         "0.0125",
         "0.0125g/cm" + Cubed,
         {"Density = 0.0125g/cm" + Cubed},
         {}},
        {CompoundMeasures::MassPage,
         1,
         "12.345",
         "12.345cm" + Cubed,
         {"Volume = 12.345cm" + Cubed},
         {}},
        {CompoundMeasures::SpeedPage,
         0,
         "125.125",
         "125.125miles",
         {"Distance = 125.125miles"},
         {"125.125miles"}},
        {CompoundMeasures::DistancePage, 0, "65.125", "65.125mph", {"S = 65.125mph"}, {}},
        {CompoundMeasures::TimePage, 1, "55.5", "55.50mph", {"Speed = 55.50mph"}, {"55.50mph"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.index, entry.typed);
        // The label must show every typed decimal, converted where the page uses a larger unit.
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
