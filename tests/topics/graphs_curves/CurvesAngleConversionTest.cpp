#include "topics/graphs_curves/CurvesAngleConversion.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace quorinth {
namespace {

using Page = CurvesAngleConversion::Page;

constexpr int CurvesSlot = 76;
constexpr double Stretch = 1.28;
constexpr double Offset = 50;
constexpr double K = 0.017453292;
const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString Deg = QStringLiteral("\u00B0");
const QString Times = QStringLiteral(" \u00D7 ");

class CurvesAngleConversionTest : public TopicPageTest<CurvesAngleConversion> {
protected:
    // The picture point of a logical point of the page.
    static QPointF at(double x, double y) { return {x + Offset, float(y) * 1.28f}; }

    // The highest and lowest logical y the 90 chords of a curve reach, the first lines drawn in
    // its colour.
    std::pair<double, double> reach(std::int32_t colour) const {
        double top = 1e9;
        double bottom = -1e9;
        std::vector<DrawRecord> chords = picture().lines(colour);
        chords.resize(std::min<std::size_t>(chords.size(), 90));
        for (const DrawRecord& line : chords) {
            for (const QPointF& end : {line.from, line.to}) {
                top = std::min(top, end.y() / Stretch);
                bottom = std::max(bottom, end.y() / Stretch);
            }
        }
        return {top, bottom};
    }

    // The height above the axis (logical y 130) at the logical x of the curve drawn as the first 90
    // lines in its colour, read along the chord that spans x; none where the curve does not reach.
    std::optional<double> heightAt(std::int32_t colour, double x) const {
        std::vector<DrawRecord> chords = picture().lines(colour);
        chords.resize(std::min<std::size_t>(chords.size(), 90));
        const double pictureX = x + Offset;
        for (const DrawRecord& line : chords) {
            if (line.from.x() <= pictureX && pictureX <= line.to.x() &&
                line.from.x() < line.to.x()) {
                const double along = (pictureX - line.from.x()) / (line.to.x() - line.from.x());
                const double y = line.from.y() + along * (line.to.y() - line.from.y());
                return 130 - y / Stretch;
            }
        }
        return std::nullopt;
    }

    void expectNoSkips() {
        for (const std::string& skip : RecordedSkips()) {
            ADD_FAILURE() << skip;
        }
    }

    void expectNoSkipsOnRedraw() {
        ClearRecordedSkips();
        window.results();
        for (const std::string& skip : RecordedSkips()) {
            ADD_FAILURE() << skip;
        }
    }
};

TEST_F(CurvesAngleConversionTest, SineCurveReadsTheAmplitudeAtThePhaseAngle) {
    openPage(Page::SineCurvePage);
    expectNoSkipsOnRedraw();

    EXPECT_EQ(window.caption(), "CURVES AND ANGLE CONVERSION:   Sine Curve.");
    expectValuesOffered({"Peak Amplitude", "Phase angle"}, {"75cm", " 45" + Deg});
    EXPECT_FALSE(window.Trigger(0));
    EXPECT_EQ(ToolbarMask[CurvesSlot], MaskPrint | MaskCopy | MaskNotes | MaskCalc);
    EXPECT_TRUE(picture().textAt("Peak amplitude = 75cm", 400, 30));
    EXPECT_TRUE(picture().textAt("angle \u00F8 =  45" + Deg, 400, 60));
    EXPECT_TRUE(picture().textAt("Amplitude at  45" + Deg + " = 53.03cm", 400, 90));
    EXPECT_TRUE(picture().textAt("x", 380, 133));
    EXPECT_TRUE(picture().textAt("360" + Deg, 320, 128));

    // 90 chords from the axis at x 100, 2 units and 4 degrees apart, peaking at 87.9 units.
    const std::vector<DrawRecord> curve = picture().lines(12);
    ASSERT_EQ(curve.size(), 90u);
    EXPECT_EQ(curve.front().from, at(100, 140));
    EXPECT_NEAR(curve.back().to.x(), at(280, 0).x(), 1e-3);
    EXPECT_NEAR(curve.back().to.y(), at(0, 140).y(), 1e-3);
    const double peak = 150 * 75 / (75 + 53.033);
    EXPECT_NEAR(peak, 87.9, 0.05);
    EXPECT_NEAR(140 - reach(12).first, peak * std::sin(88 * K), 0.01);
    EXPECT_NEAR(reach(12).second - 140, peak * std::sin(88 * K), 0.01);
    // The marker rises from 45 degrees to the curve and runs back to the y axis.
    const std::vector<DrawRecord> marker = picture().lines(2);
    ASSERT_EQ(marker.size(), 2u);
    EXPECT_EQ(marker[0].lineStyle, DotLine);
    EXPECT_EQ(marker[0].from, at(122.5, 140));
    EXPECT_NEAR(140 - marker[0].to.y() / Stretch, 53.033 * peak / 75, 0.01);
    EXPECT_NEAR(marker[1].to.x(), at(100, 0).x(), 1e-3);

    EXPECT_TRUE(working().textAt("= Sin(45)" + Times + "75", 10, 15));
    // sin 45° with the figures the product needs: 0.71 × 75 would be 53.25
    EXPECT_TRUE(working().textAt("= 0.707" + Times + "75", 10, 40));
    EXPECT_TRUE(working().textAt("= 53.03cm", 10, 65));
}

TEST_F(CurvesAngleConversionTest, CosineCurveStartsAtItsPeakAndShowsTwoDecimalWorking) {
    openPage(Page::CosineCurvePage);
    expectNoSkipsOnRedraw();

    EXPECT_EQ(window.caption(), "CURVES AND ANGLE CONVERSION:   Cosine Curve.");
    EXPECT_TRUE(picture().textAt("Peak amplitude = 75cm", 450, 30));
    EXPECT_TRUE(picture().textAt("Amplitude at  45" + Deg + " = 53.03cm", 450, 90));
    // The first chord, from the axis up to the 4-degree point, is white; the curve goes on in
    // blue, and the y axis is drawn again over the white chord.
    const DrawRecord first = picture().lines(15).front();
    EXPECT_EQ(first.from, at(100, 140));
    const double peak = 100 * 75 / (75 + 53.033);
    EXPECT_NEAR(140 - first.to.y() / Stretch, peak * std::cos(4 * K), 0.01);
    EXPECT_NEAR(140 - first.to.y() / Stretch, 58.4, 0.05);
    EXPECT_EQ(picture().lines(1).size(), 89u);
    const DrawRecord axisAgain = picture().lines(8).back();
    EXPECT_EQ(axisAgain.from, at(100, 215));

    EXPECT_TRUE(working().textAt("= Cos(45)" + Times + "75", 10, 15));
    // The peak as the first line shows it, and cos 45° with the figures the product needs
    EXPECT_TRUE(working().textAt("= 0.707" + Times + "75", 10, 40));
    EXPECT_TRUE(working().textAt("= 53.03cm", 10, 65));
}

// The second line of the working shows the peak as the first line does, and the function's value
// with the figures the product of the third line needs.
TEST_F(CurvesAngleConversionTest, CurveWorkingShowsTheNumbersItWorksWith) {
    struct Case {
        int page;
        QString peak;
        QString phase;
        QString product; // the second line
        QString result;  // the third line
    };
    const Case cases[] = {
        // "0.50 × 12.35" while the first line kept 12.345
        {Page::CosineCurvePage, "12.345", "60", "= 0.50" + Times + "12.345", "= 6.17cm"},
        {Page::CosineCurvePage, "10", "37", "= 0.799" + Times + "10", "= 7.99cm"},
        {Page::SineCurvePage, "12.345", "30", "= 0.50" + Times + "12.345", "= 6.17cm"},
        {Page::SineCurvePage, "0.45", "30", "= 0.50" + Times + "0.45", "= 0.23cm"},
        // At a whole quarter turn the function is exactly 0, with no tail of binary noise
        // ("0.000000000000", "4.592425E-15cm").
        {Page::CosineCurvePage, "75", "90", "= 0.00" + Times + "75", "= 0cm"},
        {Page::SineCurvePage, "75", "180", "= 0" + Times + "75", "= 0cm"},
        // Past seven figures the product is worked in double (a single made it 617283.94), and a
        // length that changes unit is first written in centimetres.
        {Page::SineCurvePage, "1234567.89", "30", "= 0.50" + Times + "1234567.90", "= 617283.95cm"},
        {Page::CosineCurvePage, "1234567.89", "30", "= 0.8660254" + Times + "1234567.90",
         "= 1069167.16cm = 10.69km"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.product.toStdString());
        openPage(entry.page);
        enterValue(0, entry.peak);
        enterValue(1, entry.phase);
        EXPECT_TRUE(working().textAt(entry.product, 10, 40));
        EXPECT_TRUE(working().textAt(entry.result, 10, 65));
    }
}

TEST_F(CurvesAngleConversionTest, TangentCurveHasAFixedScaleAndAPhaseOfAtMostEighty) {
    openPage(Page::TangentCurvePage);
    expectNoSkipsOnRedraw();
    expectValuesOffered({"Phase angle"}, {" 45" + Deg});
    EXPECT_TRUE(picture().textAt("Y Scale = 10", 450, 30));
    EXPECT_TRUE(picture().textAt("Amplitude at  45" + Deg + " = 10cm", 450, 70));
    EXPECT_TRUE(working().textAt("= Tan(45)" + Times + "10", 10, 15));
    EXPECT_TRUE(working().textAt("= 1" + Times + "10", 10, 40));
    EXPECT_TRUE(working().textAt("= 10cm", 10, 65));
    // The chord through 90 degrees runs from 286 units above the axis to 286 below, and the white
    // box cuts off the lower ends under the figure.
    const DrawRecord jump = picture().lines(12)[22];
    EXPECT_NEAR(jump.from.y() / Stretch, 140 - 10 * std::tan(88 * K), 0.01);
    EXPECT_NEAR(jump.to.y() / Stretch, 140 + 10 * std::tan(88 * K), 0.01);
    ASSERT_EQ(filledBoxes(15).size(), 1u);
    EXPECT_EQ(filledBoxes(15).front().from, at(100, 280));

    enterValue(0, "80");
    EXPECT_TRUE(picture().has("Amplitude at  80" + Deg + " = 56.71cm"));
    expectTypedValue(Page::TangentCurvePage, 0, "85", " 80" + Deg, {Restricted + " 80" + Deg});
    EXPECT_TRUE(working().textAt("= Tan(80)" + Times + "10", 10, 15));
}

TEST_F(CurvesAngleConversionTest, CurvePagesTakeMagnitudesWithoutLimitsOfTheirOwn) {
    // Pages 0 and 2 keep a phase beyond 80 and 90.
    expectTypedValue(Page::SineCurvePage, 1, "120", " 120" + Deg, {});
    EXPECT_TRUE(picture().has("angle \u00F8 =  120" + Deg));
    expectTypedValue(Page::CosineCurvePage, 1, "200", " 200" + Deg, {});
    // A negative amplitude is its magnitude.
    openPage(Page::SineCurvePage);
    storeValue(0, -40);
    EXPECT_TRUE(picture().has("Peak amplitude = 40cm"));
    // No peak: the curve lies flat on the axis and reads 0cm.
    for (const int page : {Page::SineCurvePage, Page::CosineCurvePage}) {
        SCOPED_TRACE(page);
        openPage(page);
        storeValue(0, 0);
        EXPECT_TRUE(picture().has("Amplitude at  45" + Deg + " = 0cm"));
        const auto [top, bottom] = reach(page == Page::SineCurvePage ? 12 : 1);
        EXPECT_NEAR(top, 140, 1e-5);
        EXPECT_NEAR(bottom, 140, 1e-5);
        expectNoInvalidNumber();
    }
}

TEST_F(CurvesAngleConversionTest, CombinedSinesShowTheResultantAndItsAngle) {
    openPage(Page::CombinedSinesPage);
    expectNoSkipsOnRedraw();

    EXPECT_EQ(window.caption(), "CURVES AND ANGLE CONVERSION:   Combining Sine Curves.");
    expectValuesOffered({"Sine Curve A", "Sine Curve B", "angle A, B"},
                        {"5cm", "10cm", " 45" + Deg});
    EXPECT_TRUE(picture().textAt("Sine Curve A. Amplitude = 5cm", 400, 20));
    EXPECT_TRUE(picture().textAt("Angle between A and B =  45" + Deg, 400, 60));
    EXPECT_TRUE(picture().textAt("Resultant Amplitude = 13.99cm", 400, 80));
    EXPECT_TRUE(picture().textAt("Resultant angle. = 14.64" + Deg, 400, 100));
    EXPECT_TRUE(picture().fraction("a", "b", 225, 8, at(370, 0).x()));

    // Curve B starts 22.5 units right of curve A and the resultant, 14.64 degrees ahead of B,
    // 15.2 units; the amplitudes share 80 units: A 26.7, B 53.3, the resultant 74.6.
    const std::vector<DrawRecord> a = picture().lines(12);
    const std::vector<DrawRecord> b = picture().lines(5);
    const DrawRecord resultant = picture().lines(2).front();
    ASSERT_EQ(a.size(), 90u);
    ASSERT_EQ(b.size(), 90u);
    EXPECT_EQ(a.front().from, at(50, 130));
    EXPECT_EQ(b.front().from, at(72.5, 130));
    EXPECT_NEAR(resultant.from.x() - a.front().from.x(), 15.18, 0.01);
    EXPECT_NEAR(reach(12).first, 130 - 27, 1e-5);
    EXPECT_NEAR(reach(5).first, 130 - 53, 1e-5);

    // a and b with the figures the root needs: the root of 3.54² + 13.54² is 14.00, not 13.99
    EXPECT_TRUE(
        working().textAt("Instantaneous Amplitude a = Sin(45)" + Times + "5 = 3.536", 10, 15));
    EXPECT_TRUE(working().textAt(
        "Instantaneous Amplitude b = (Cos(45)" + Times + "5 ) + 10 = 13.536", 10, 40));
    EXPECT_TRUE(working().has("3.536\u00B2 + 13.536\u00B2"));
    EXPECT_TRUE(working().textOnRow("= 13.99cm", 65, 100));
    EXPECT_TRUE(working().fraction("3.536", "13.536", 90, 8));
    EXPECT_TRUE(working().textOnRow(") = 14.64" + Deg, 90, 100));
}

TEST_F(CurvesAngleConversionTest, CombinedSinesFollowTheAngleAndAmplitudes) {
    struct Case {
        QString a;
        QString b;
        QString angle;
        QString resultant;
        QString resultantAngle;
        QString workingA;
        QString workingResultant{}; // where it differs from the picture's
    };
    const Case cases[] = {
        // In phase: the amplitudes add and the curves start together.
        {"5", "10", "0", "15cm", " 0" + Deg, "= 0.00"},
        {"3", "4", "90", "5cm", "36.87" + Deg, "= 3.00"},
        // Worked in double: a and b keep every figure, and the root reads in the operands'
        // centimetres before it changes unit.
        {"150004.125", "10", "45", "1.50km", "45.00" + Deg, "= 106068.934",
         "= 150011.20cm = 1.50km"},
        // Under 0.1, a and the resultant's angle keep three figures.
        {"0.0125", "10", "45", "10.01cm", "0.0506" + Deg, "= 0.00884"},
        // Below 0.0001 of a degree in exponent form with three figures: 2.99991E-09° once read
        // "3E-09°", as if exact.
        {"0.0002", "50000", "0.75", "500m", "3.00E-09" + Deg, "= 2.617919E-06", "= 50000cm = 500m"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.resultant.toStdString());
        openPage(Page::CombinedSinesPage);
        enterValue(0, entry.a);
        enterValue(1, entry.b);
        enterValue(2, entry.angle);
        ClearRecordedSkips();
        window.results();
        expectNoSkips();
        EXPECT_TRUE(picture().textAt("Resultant Amplitude = " + entry.resultant, 400, 80));
        EXPECT_TRUE(picture().textAt("Resultant angle. = " + entry.resultantAngle, 400, 100));
        EXPECT_TRUE(working().textOnRow(entry.workingResultant.isEmpty() ? "= " + entry.resultant
                                                                         : entry.workingResultant,
                                        65, 100));
        EXPECT_TRUE(working().textOnRow(") = " + entry.resultantAngle, 90, 100));
        ASSERT_EQ(working().row(15).size(), 1u);
        EXPECT_TRUE(working().row(15)[0].text.endsWith(entry.workingA));
        expectNoInvalidNumber();
    }
    // A quarter turn apart with no B, b is 0: the resultant stands at 90 degrees, and the working
    // divides a by no b of 0.
    openPage(Page::CombinedSinesPage);
    enterValue(0, "10");
    enterValue(1, "0");
    enterValue(2, "90");
    EXPECT_TRUE(working().textAt("Resultant angle =  90" + Deg + ": b = 0.", 10, 90));
    EXPECT_TRUE(working().textAt("Instantaneous Amplitude b = (Cos(90)" + Times + "10 ) + 0 = 0.00",
                                 10, 40));

    // With no amplitudes the curves lie flat, and the resultant is 0cm at 0 degrees, in the
    // picture and in the working, which leaves out a, b, the root and the inverse tangent: the
    // curves have no scale to work them at.
    openPage(Page::CombinedSinesPage);
    enterValue(0, "0");
    enterValue(1, "0");
    EXPECT_NEAR(reach(2).first, 130, 1e-5);
    EXPECT_NEAR(reach(2).second, 130, 1e-5);
    EXPECT_TRUE(picture().textAt("Resultant Amplitude = 0cm", 400, 80));
    EXPECT_TRUE(picture().textAt("Resultant angle. =  0" + Deg, 400, 100));
    EXPECT_EQ(working().texts(),
              QStringList({"Resultant Amplitude = 0cm",
                           "Resultant angle =  0" + Deg + ": both amplitudes are 0."}));
    EXPECT_TRUE(
        working().textAt("Resultant angle =  0" + Deg + ": both amplitudes are 0.", 10, 90));
    openPage(Page::CombinedSinesPage);
    enterValue(2, "0");
    EXPECT_EQ(picture().lines(5).front().from, at(50, 130));
    EXPECT_EQ(picture().lines(2).front().from, at(50, 130));
}

// At every x that both curves reach, the green resultant stands at the sum of curves A and B, up
// to the whole units each curve's points are rounded to.
TEST_F(CurvesAngleConversionTest, CombinedSinesResultantIsTheSumOfTheCurves) {
    struct Case {
        QString a;
        QString b;
        double angle;
    };
    const Case cases[] = {{"5", "10", 45}, {"8", "6", 90}, {"2", "9", 60}};
    const auto openWith = [this](const Case& entry) {
        openPage(Page::CombinedSinesPage);
        enterValue(0, entry.a);
        enterValue(1, entry.b);
        enterValue(2, QString::number(entry.angle));
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.a.toStdString() + ", " + entry.b.toStdString());
        openWith(entry);
        // Curve B begins AngleAB / 2 right of A, which ends at x 230.
        for (double x = 50 + entry.angle / 2 + 1; x < 230; x += 7) {
            SCOPED_TRACE(x);
            const std::optional<double> a = heightAt(12, x);
            const std::optional<double> b = heightAt(5, x);
            const std::optional<double> resultant = heightAt(2, x);
            ASSERT_TRUE(a && b && resultant);
            EXPECT_NEAR(*resultant, *a + *b, 1.6);
        }
    }
    // A 8, B 6 at 90 degrees apart: at A's 90 degrees A stands at its peak (8 of the 14 sharing 80
    // units) and B at 0, and the resultant with A.
    openWith(cases[1]);
    EXPECT_NEAR(heightAt(12, 95).value_or(0), std::round(80.0 * 8 / 14), 1e-4);
    EXPECT_NEAR(heightAt(5, 95).value_or(1), 0, 1e-4);
    EXPECT_NEAR(heightAt(2, 95).value_or(0), std::round(80.0 * 8 / 14), 1);
}

TEST_F(CurvesAngleConversionTest, AngleBetweenTheCurvesIsAtMostNinety) {
    expectTypedValue(Page::CombinedSinesPage, 2, "120", " 90" + Deg, {Restricted + " 90" + Deg});
    EXPECT_TRUE(picture().has("Angle between A and B =  90" + Deg));
    // A negative amplitude is its magnitude.
    storeValue(0, -7);
    EXPECT_TRUE(picture().has("Sine Curve A. Amplitude = 7cm"));
}

TEST_F(CurvesAngleConversionTest, DegreesBecomeRadiansOnACrossHatchedCircle) {
    openPage(Page::DegreesToRadiansPage);
    expectNoSkipsOnRedraw();

    EXPECT_EQ(window.caption(), "CURVES AND ANGLE CONVERSION:   Degrees to Radians.");
    expectValuesOffered({"angle \u00F8"}, {" 45" + Deg});
    EXPECT_TRUE(picture().textAt("Degrees =  45" + Deg, 450, 50));
    EXPECT_TRUE(picture().textAt("Radians = 0.79", 450, 80));
    EXPECT_TRUE(picture().fraction("Degrees", "57.3", 250, 8));
    EXPECT_TRUE(picture().textAt("1 radian = 57.3" + Deg, 50, 280));

    const std::vector<DrawRecord> circles = picture().of(DrawKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].from, at(250, 150));
    EXPECT_EQ(circles[0].fill, ColourFromNumber(14));
    EXPECT_EQ(circles[0].fillStyle, FillStyle::DiagonalCross);
    const std::vector<DrawRecord> sectors = picture().of(DrawKind::Sector);
    ASSERT_EQ(sectors.size(), 1u);
    EXPECT_EQ(sectors[0].fill, ColourFromNumber(12));
    EXPECT_EQ(sectors[0].fillStyle, FillStyle::Solid);
    EXPECT_NEAR(sectors[0].endAngle, 45 * K, 1e-6);
    EXPECT_EQ(window.Picture1()->fillStyle(), FillStyle::Transparent);

    EXPECT_TRUE(working().fraction("45", "57.3", 25, 8));
    EXPECT_TRUE(working().textOnRow("= 0.79", 25, 50));
}

TEST_F(CurvesAngleConversionTest, ConversionSectorsCoverTheAngleAndNoneForZero) {
    struct Case {
        int page;
        QString typed;
        QString result;
        int sectors;
        double endAngle;
        std::size_t circles; // the outline, and a full turn's disc
    };
    const Case cases[] = {
        {Page::DegreesToRadiansPage, "360", "Radians = 6.28", 0, 0, 2},
        {Page::DegreesToRadiansPage, "0", "Radians = 0", 0, 0, 1},
        {Page::RadiansToDegreesPage, "6.28", "Degrees = 359.84" + Deg, 1, 6.28 * 57.3 * K, 1},
        {Page::RadiansToDegreesPage, "0", "Degrees =  0" + Deg, 0, 0, 1},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.result.toStdString());
        openPage(entry.page);
        enterValue(0, entry.typed);
        ClearRecordedSkips();
        window.results();
        expectNoSkips();
        EXPECT_TRUE(picture().textAt(entry.result, 450, 80));
        EXPECT_EQ(picture().of(DrawKind::Circle).size(), entry.circles);
        const std::vector<DrawRecord> sectors = picture().of(DrawKind::Sector);
        ASSERT_EQ(int(sectors.size()), entry.sectors);
        if (entry.sectors == 1) {
            EXPECT_NEAR(sectors[0].endAngle, entry.endAngle, 1e-5);
            EXPECT_LE(sectors[0].endAngle, 2 * std::numbers::pi);
        }
        // No arc stands in for the sector either.
        EXPECT_TRUE(picture().of(DrawKind::Arc).empty());
    }
}

TEST_F(CurvesAngleConversionTest, RadiansBecomeDegreesOnAnUpwardHatchedCircle) {
    openPage(Page::RadiansToDegreesPage);
    expectNoSkipsOnRedraw();

    EXPECT_EQ(window.caption(), "CURVES AND ANGLE CONVERSION:   Radians to Degrees.");
    expectValuesOffered({"\u00F8 in Radians"}, {"2.30"});
    EXPECT_TRUE(picture().textAt("Radians = 2.30", 450, 50));
    EXPECT_TRUE(picture().textAt("Degrees = 131.79" + Deg, 450, 80));
    EXPECT_TRUE(picture().textAt("Degrees = Radians" + Times + "57.3", 50, 250));
    const DrawRecord circle = picture().of(DrawKind::Circle).at(0);
    EXPECT_EQ(circle.fill, ColourFromNumber(13));
    EXPECT_EQ(circle.fillStyle, FillStyle::UpwardDiagonal);
    const DrawRecord sector = picture().of(DrawKind::Sector).at(0);
    EXPECT_EQ(sector.fill, ColourFromNumber(1));
    EXPECT_EQ(sector.colour, ColourFromNumber(1));

    EXPECT_TRUE(working().textAt("Degrees = 2.30" + Times + "57.3", 10, 25));
    EXPECT_TRUE(working().textOnRow("= 131.79" + Deg, 25, 100));

    expectTypedValue(Page::RadiansToDegreesPage, 0, "7", "6.28", {Restricted + "6.28"});
    EXPECT_TRUE(picture().has("Degrees = 359.84" + Deg));

    // An angle under a tenth of a degree keeps three figures: 0.0573, not 0.06.
    enterValue(0, "0.001");
    EXPECT_TRUE(working().textOnRow("= 0.0573" + Deg, 25, 100));
}

// A typed value is written with every digit typed wherever a page works with it as a number: the
// radians in their label and lines, the degrees, amplitudes and angles in the working. One the two
// decimals spell keeps them.
TEST_F(CurvesAngleConversionTest, TypedValuesAreWorkedAsTyped) {
    struct Case {
        Page page;
        std::vector<QString> typed;
        QString label; // the radians' label, as the page writes it (a length's is not the page's)
        std::vector<QString> shown; // on the picture
        QString worked;             // on the first row of the working
    };
    const Case cases[] = {
        {Page::RadiansToDegreesPage,
         {"0.0125"},
         "0.0125",
         {"Radians = 0.0125"},
         "Degrees = 0.0125" + Times + "57.3"},
        {Page::RadiansToDegreesPage,
         {"2.5"},
         "2.50",
         {"Radians = 2.50"},
         "Degrees = 2.50" + Times + "57.3"},
        {Page::SineCurvePage, {"51.723", "30.125"}, "", {}, "= Sin(30.125)" + Times + "51.723"},
        {Page::CombinedSinesPage,
         {"0.0125", "10", "45"},
         "",
         {},
         // three figures under 0.1
         "Instantaneous Amplitude a = Sin(45)" + Times + "0.0125 = 0.00884"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.front().toStdString());
        openPage(entry.page);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
        }
        if (!entry.label.isEmpty()) {
            EXPECT_EQ(window.pages()[entry.page].values[0].text(), entry.label);
            EXPECT_EQ(ShownNumber(label(0)), ShownNumber(entry.label));
        }
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
        EXPECT_TRUE(working().textAt(entry.worked, 10, 15) ||
                    working().textAt(entry.worked, 10, 25))
            << entry.worked.toStdString();
    }

    openPage(Page::DegreesToRadiansPage);
    enterValue(0, "45.125");
    EXPECT_TRUE(working().fraction("45.125", "57.3", 25, 8)) << "it read 45.13";
}

// A typed amplitude or angle is labelled and headed with every digit typed, where the dialog and
// the two-decimal formats write 51.72cm and 30.13°; the defaults read as before.
TEST_F(CurvesAngleConversionTest, TypedMeasuresAndAnglesAreLabelledAndHeadedAsTyped) {
    struct Case {
        Page page;
        std::vector<QString> typed;
        std::vector<QString> labels;
        std::vector<QString> shown;
    };
    const Case cases[] = {
        {Page::SineCurvePage,
         {"51.723", "30.125"},
         {"51.723cm", "30.125" + Deg},
         {"Peak amplitude = 51.723cm", "angle " + AngleSign + " = 30.125" + Deg,
          "Amplitude at 30.125" + Deg + " = 25.96cm"}},
        {Page::CosineCurvePage, {"0.0125"}, {"0.0125cm"}, {"Peak amplitude = 0.0125cm"}},
        {Page::CombinedSinesPage,
         {"0.0125", "51.723", "30.125"},
         {"0.0125cm", "51.723cm", "30.125" + Deg},
         {"Sine Curve A. Amplitude = 0.0125cm", "Sine Curve B. Amplitude = 51.723cm",
          "Angle between A and B = 30.125" + Deg}},
        {Page::TangentCurvePage,
         {"30.125"},
         {"30.125" + Deg},
         {"angle " + AngleSign + " = 30.125" + Deg}},
        {Page::DegreesToRadiansPage, {"45.125"}, {"45.125" + Deg}, {"Degrees = 45.125" + Deg}},
        {Page::SineCurvePage,
         {"75", "45"},
         {"75cm", " 45" + Deg},
         {"Peak amplitude = 75cm", "angle " + AngleSign + " =  45" + Deg}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.front().toStdString());
        openPage(entry.page);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
        }
        for (int index = 0; index < int(entry.labels.size()); ++index) {
            EXPECT_EQ(label(index), entry.labels[index]);
            EXPECT_EQ(window.pages()[entry.page].values[index].text(), entry.labels[index]);
        }
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
    }
}

TEST_F(CurvesAngleConversionTest, EveryOpeningStartsFromTheDefaults) {
    openPage(Page::SineCurvePage);
    enterValue(0, "20");
    enterValue(1, "30");
    openPage(Page::CombinedSinesPage);
    openPage(Page::SineCurvePage);
    expectValuesOffered({"Peak Amplitude", "Phase angle"}, {"75cm", " 45" + Deg});
    EXPECT_TRUE(picture().has("Peak amplitude = 75cm"));

    // Page 4's result never shows on page 5, nor page 5's on page 4.
    openPage(Page::DegreesToRadiansPage);
    openPage(Page::RadiansToDegreesPage);
    EXPECT_TRUE(picture().has("Radians = 2.30"));
    openPage(Page::DegreesToRadiansPage);
    EXPECT_TRUE(picture().has("Degrees =  45" + Deg));

    // The fourth value pair is never shown.
    for (int page = 0; page < 6; ++page) {
        openPage(page);
        EXPECT_FALSE(window.SelectButton(3)->isVisible());
        EXPECT_FALSE(window.InputLabel(3)->isVisible());
    }
}

TEST_F(CurvesAngleConversionTest, EveryPageShowsItsWorkingAndPrintsIt) {
    for (int page = 0; page < 6; ++page) {
        expectCalculationsShowWorking(page);
        EXPECT_FALSE(working().texts().isEmpty());
    }
    openPage(Page::CombinedSinesPage);
    EXPECT_EQ(printedPictures(), 2); // the page and its working
}

} // namespace
} // namespace quorinth
