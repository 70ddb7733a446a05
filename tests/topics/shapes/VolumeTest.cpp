#include "topics/shapes/Volume.h"

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "toolkit/FractionText.h"
#include "toolkit/InputForm.h"
#include "toolkit/MeasuredFormatters.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"

#include <QPushButton>
#include <cmath>
#include <vector>

namespace quorinth {
namespace {

const QString Times = QStringLiteral("\u00D7");
const QString Pi = QStringLiteral(" \u03C0 ");
const QString Squared = QStringLiteral("\u00B2");
const QString Cubed = QStringLiteral("\u00B3");
const QString Restricted = "Your input value is out of range and has been restricted to ";

class VolumeTest : public TopicPageTest<Volume> {
protected:
    // The picture at the stretch the page draws with.
    DrawingRecord page() const {
        return DrawingRecord(*window.Picture1(),
                             window.page() == Volume::CylinderPage ? 1.28f : 1.0f);
    }

    // Every line, circle and text of the picture, at finite positions.
    void expectFinitePicture() const {
        for (const DrawRecord& item : window.Picture1()->record()) {
            EXPECT_TRUE(std::isfinite(item.from.x()) && std::isfinite(item.from.y()) &&
                        std::isfinite(item.to.x()) && std::isfinite(item.to.y()) &&
                        std::isfinite(item.radius))
                << item.text.toStdString();
        }
    }

    // The figure drawn before the text reading label: every item but the texts.
    std::vector<DrawRecord> figureBefore(const QString& label) const {
        std::vector<DrawRecord> items;
        for (const DrawRecord& item : window.Picture1()->record()) {
            if (item.kind == DrawKind::Text && item.text == label) {
                break;
            }
            if (item.kind != DrawKind::Text) {
                items.push_back(item);
            }
        }
        return items;
    }
};

TEST_F(VolumeTest, EveryPageDrawsItsDefaults) {
    struct Case {
        int page;
        QString caption;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        std::vector<std::pair<QPointF, QString>> valueLines;
        QString firstWorking; // the first text of the working
    };
    const Case cases[] = {
        {Volume::CylinderPage,
         "VOLUME:   Cylinder Volume.",
         {"radius", "length"},
         {"2.50cm", "4cm"},
         {{{50, 40}, "radius = 2.50cm"},
          {{50, 60}, "length = 4cm"},
          {{50, 80}, "End area = 19.635cm" + Squared},
          // The true volume: the working writes the area with the figures it needs (19.63 × 4
          // gave 78.52).
          {{50, 100}, "Volume = 78.54cm" + Cubed}},
         "End Area =" + Pi + Times + " 2.50" + Squared + " = 19.635cm" + Squared},
        {Volume::PrismPage,
         "VOLUME:   Triangular Prism Volume.",
         {"base/height", "length"},
         {"5cm", "4cm"},
         {{{30, 40}, "base = 5cm"},
          {{30, 60}, "height = 5cm"},
          {{30, 80}, "length = 4cm"},
          {{30, 100}, "End Area = 12.50cm" + Squared},
          {{30, 120}, "Volume = 50cm" + Cubed}},
         "End Area ="},
        {Volume::PyramidPage,
         "VOLUME:   Pyramid Volume.",
         {"base", "height"},
         {"5cm", "10cm"},
         {{{30, 40}, "base = 5cm"},
          {{30, 60}, "vertical height = 10cm"},
          {{30, 80}, "Volume 83.33cm" + Cubed}},
         "Volume ="},
        {Volume::ConePage,
         "VOLUME:   Cone Volume.",
         {"radius", "height"},
         {"2.50cm", "10cm"},
         {{{30, 40}, "base radius = 2.50cm"},
          {{30, 60}, "vertical height = 10cm"},
          {{30, 80}, "base area = 19.635cm" + Squared},
          {{30, 100}, "Volume = 65.45cm" + Cubed}}, // 19.635 × 10 / 3, as the working shows
         "base area =" + Pi + Times + " 2.50" + Squared + " = 19.635cm" + Squared},
        {Volume::SpherePage,
         "VOLUME:   Sphere Volume.",
         {"Diameter"},
         {"75cm"},
         {{{20, 40}, "sphere diameter = 75cm"},
          {{20, 70}, "sphere radius = 37.50cm"},
          {{20, 100}, "Volume = " + FormatVolume(220893.23f)}},
         "Volume ="},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_EQ(window.caption(), entry.caption);
        expectOffered(entry.buttons, entry.labels);
        for (int index = 0; index < int(entry.buttons.size()); ++index) {
            window.SelectButton(index)->click();
            EXPECT_EQ(InputKindInDialog(), "Length.") << index;
            TheInputForm().Cancel()->click();
        }
        for (const auto& [at, text] : entry.valueLines) {
            EXPECT_TRUE(page().textAt(text, at.x(), at.y()));
        }
        ASSERT_FALSE(working().texts().isEmpty());
        EXPECT_EQ(working().texts().first(), entry.firstWorking);
        EXPECT_TRUE(page().has("Example."));
        EXPECT_TRUE(page().has("Equation Editor."));
        EXPECT_EQ(DrawStretchY, 1.28f) << "the window's stretch is back after drawing";
    }
}

TEST_F(VolumeTest, TheWorkingSetsTextsAfterItsFractionsAtTheGap) {
    struct Case {
        int page;
        int x;
        int y;
        QString label;
        QString numerator;
        QString denominator;
        int gap;
        QString following;
    };
    const Case cases[] = {
        {Volume::PrismPage, 10, 25, "End Area", "5 " + Times + " 5", "2", 5, "= 12.50cm" + Squared},
        {Volume::PyramidPage, 10, 25, "Volume", "1", "3", 10,
         Times + " 25 " + Times + " 10 = 83.33cm" + Cubed},
        {Volume::ConePage, 10, 50, "Volume = 19.635 " + Times, "10", "3", 10, "= 65.45cm" + Cubed},
        {Volume::SpherePage, 20, 25, "Volume", "4", "3", 10,
         Times + Pi + Times + " 37.50" + Cubed + " = " + FormatVolume(220893.23f)},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_TRUE(working().fraction(entry.numerator, entry.denominator, entry.y, 8));
        CurrentPicture = window.Calcbox();
        const bool equals = entry.page != Volume::ConePage;
        const double textX = entry.x +
                             MeasureFraction(8, entry.label, equals ? True : False, entry.numerator,
                                             entry.denominator, false) +
                             entry.gap;
        EXPECT_TRUE(working().textAt(entry.following, textX, entry.y));
    }

    openPage(Volume::CylinderPage);
    // The area with the figures the true volume needs (19.63 × 4 gave 78.52).
    EXPECT_EQ(working().texts().last(), "Volume = 19.635 " + Times + " 4 = 78.54cm" + Cubed);
    openPage(Volume::PrismPage);
    EXPECT_EQ(working().texts().last(), "Volume = 12.50 " + Times + " 4 = 50cm" + Cubed);
}

TEST_F(VolumeTest, RadiusLabelsStandBesideTheArrowTips) {
    // The cylinder's arrow runs 43 units at 30 degrees from (450, 128) to the logical tip (487,
    // 111); its label stands 10 right of the tip and 12.8 above it.
    openPage(Volume::CylinderPage);
    EXPECT_TRUE(page().textAt("radius", 497, 98));
    // The sphere's arrow runs 75 units at 45 degrees from (500, 165) to (553, 112).
    openPage(Volume::SpherePage);
    EXPECT_TRUE(page().textAt("radius.", 558, 102));
}

// In an end too narrow for the arrow, the radius is the arrow's head at the centre, still pointing
// to the rim (its strokes run back down to the left), and its label moves above the length's
// dimension, which would run through it beside the tip.
TEST_F(VolumeTest, AThinCylindersRadiusPointsToTheRimWithItsLabelClearOfTheLength) {
    openPage(Volume::CylinderPage);
    enterValue(0, "0.5");
    enterValue(1, "99");
    const DrawRecord label = page().text("radius");
    for (const DrawRecord& line : page().lines(4)) {
        EXPECT_FALSE(LineCrosses({line.from, line.to}, TextPlace(label)));
    }
    for (const DrawRecord& head : page().of(DrawKind::Sector)) {
        EXPECT_TRUE(ItemsApart(label, head));
    }
    const std::vector<DrawRecord> arrow = page().lines(1);
    ASSERT_FALSE(arrow.empty());
    for (const DrawRecord& stroke : arrow) {
        EXPECT_LE(stroke.to.x(), stroke.from.x());
        EXPECT_GE(stroke.to.y(), stroke.from.y());
    }
}

// The pyramid's height label stands in its dimension's gap; on a low pyramid (base 7.5, height
// 0.75), where it stands beside the dimension and the back edge down to G would run through it
// there, it moves to the nearest place no edge strikes.
TEST_F(VolumeTest, ThePyramidsHeightLabelStandsClearOfItsEdges) {
    for (const bool low : {false, true}) {
        SCOPED_TRACE(low);
        openPage(Volume::PyramidPage);
        if (low) {
            enterValue(0, "7.5");
            enterValue(1, "0.75");
        }
        const DrawRecord label = page().text("vertical height");
        for (const DrawRecord& edge : page().lines(0)) {
            EXPECT_FALSE(LineCrosses({edge.from, edge.to}, TextPlace(label)));
        }
        if (!low) {
            const DrawRecord lowerLine = page().lines(12).front();
            EXPECT_NEAR(label.from.x(), lowerLine.from.x(), 0.5) << "in the gap";
            EXPECT_LT(label.from.y(), lowerLine.to.y());
        }
    }
}

// The length's label stands in the gap of its dimension line, or, where the line is too short to
// hold it clear of the arrowheads, beside it; the heads never cover it.
TEST_F(VolumeTest, TheCylindersLengthLabelStandsClearOfItsArrowheads) {
    struct Case {
        QString radius;
        QString length;
        bool inTheGap;
    };
    const Case cases[] = {
        {"15", "12", true},
        {"150", "4.125", false}, // the radius held at 99
        {"99", "0.0125", false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.length.toStdString());
        openPage(Volume::CylinderPage);
        enterValue(0, entry.radius);
        enterValue(1, entry.length);
        const DrawRecord label = page().text("length");
        const std::vector<DrawRecord> heads = page().of(DrawKind::Sector);
        ASSERT_EQ(heads.size(), 2u);
        for (const DrawRecord& head : heads) {
            EXPECT_TRUE(ItemsApart(label, head));
        }
        EXPECT_EQ(label.from.x() == heads.front().from.x(), entry.inTheGap);
    }
}

TEST_F(VolumeTest, TheLargestCylinderSpansItsScaleAndShowsTheAreaInSquareMetres) {
    openPage(Volume::CylinderPage);
    enterValue(0, "99");
    enterValue(1, "99");
    EXPECT_TRUE(page().has("End area = 3.08m" + Squared));
    EXPECT_EQ(working().texts().first(), "End Area =" + Pi + Times + " 99" + Squared +
                                             " = 30790.7496cm" + Squared + " = 3.08m" + Squared);

    // The sides are 75 units long on the picture and the ends 150 wide.
    const std::vector<DrawRecord> lines = page().of(DrawKind::Line);
    ASSERT_GE(lines.size(), 2u);
    for (int side = 0; side < 2; ++side) {
        EXPECT_DOUBLE_EQ(lines[side].from.x(), side == 0 ? 375 : 525);
        EXPECT_NEAR(lines[side].from.y() - lines[side].to.y(), 75, 0.01);
    }
    const std::vector<DrawRecord> ends = page().of(DrawKind::Circle);
    ASSERT_FALSE(ends.empty());
    EXPECT_DOUBLE_EQ(ends.front().radius, 75);
}

TEST_F(VolumeTest, TheConesRightSideEndsOneUnitLeftOfTheApex) {
    openPage(Volume::ConePage);
    // rs = 220 × 2.5 / 12.5 = 44, hs = 176: the sides run from the base's ends to the apex.
    bool left = false;
    bool right = false;
    for (const DrawRecord& line : page().of(DrawKind::Line)) {
        left |= line.from == QPointF(406, 275) && line.to == QPointF(450, 99);
        right |= line.from == QPointF(494, 275) && line.to == QPointF(449, 99);
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

// A wide cone is drawn smaller where its base would meet the sentence below it or the name of its
// height would run past the picture's right edge.
TEST_F(VolumeTest, TheConeKeepsClearOfItsSentenceAndTheNameOfItsHeightInsideThePicture) {
    const std::pair<QString, QString> cases[] = {
        {"99", "0.3333"}, {"99", "0"}, {"99", "99"}, {"0.3333", "99"}};
    for (const auto& [radius, height] : cases) {
        SCOPED_TRACE(radius.toStdString() + ", " + height.toStdString());
        openPageWith(Volume::ConePage, {{0, radius}, {1, height}});
        const DrawRecord sentence = page().text("Volume is the space occupied by a solid cone.");
        for (const DrawRecord& half : page().of(DrawKind::Arc)) {
            EXPECT_TRUE(ItemsApart(sentence, half));
        }
        const std::vector<std::string> past =
            TextsEndingPast(*window.Picture1(), window.Picture1()->scaleWidth());
        EXPECT_TRUE(past.empty()) << past.front();
    }
}

TEST_F(VolumeTest, TheSphereKeepsItsSizeWhateverTheDiameter) {
    openPage(Volume::SpherePage);
    // The disc, its equator and the radius arrow, all drawn before the radius's label.
    const std::vector<DrawRecord> atDefault = figureBefore("radius.");
    const std::vector<DrawRecord> discs = page().of(DrawKind::Circle);
    ASSERT_FALSE(discs.empty());
    EXPECT_EQ(discs.front().fill, ColourFromNumber(14)) << "a yellow disc";
    EXPECT_DOUBLE_EQ(discs.front().radius, 75);
    EXPECT_EQ(window.Picture1()->fillStyle(), FillStyle::Transparent);

    for (const QString& diameter : {QString("0"), QString("99")}) {
        SCOPED_TRACE(diameter.toStdString());
        enterValue(0, diameter);
        const std::vector<DrawRecord> drawn = figureBefore("radius.");
        ASSERT_EQ(drawn.size(), atDefault.size());
        for (std::size_t item = 0; item < drawn.size(); ++item) {
            EXPECT_EQ(drawn[item].from, atDefault[item].from);
            EXPECT_EQ(drawn[item].to, atDefault[item].to);
            EXPECT_EQ(drawn[item].radius, atDefault[item].radius);
            EXPECT_EQ(drawn[item].fill, atDefault[item].fill);
        }
        EXPECT_TRUE(page().has(diameter + "cm")) << "the dimension shows the diameter";
    }
}

TEST_F(VolumeTest, AMeasureIsTakenAsItsMagnitudeAndHeldTo99) {
    openPage(Volume::PyramidPage);
    struct Case {
        int index;
        QString typed;
        QString label;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {0, "150", "99cm", {Restricted + "99cm"}},
        {1, "99", "99cm", {}},
        {1, "0", "0cm", {}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        messages.clear();
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.label);
        EXPECT_EQ(RangeMessageTexts(messages), entry.messages);
    }
    EXPECT_TRUE(page().has("base = 99cm"));

    messages.clear();
    storeValue(0, -7);
    EXPECT_TRUE(page().has("base = 7cm"));
    storeValue(0, -1e300);
    EXPECT_TRUE(page().has("base = 99cm")) << "a huge magnitude is held to 99 as well";
    EXPECT_EQ(RangeMessageTexts(messages), std::vector<QString>{Restricted + "99cm"});
}

TEST_F(VolumeTest, TypedValuesLastUntilAPageIsOpened) {
    openPage(Volume::CylinderPage);
    enterValue(0, "3");
    enterValue(1, "5");
    window.results();
    EXPECT_TRUE(page().has("radius = 3cm"));
    openPage(Volume::PrismPage);
    enterValue(0, "6");
    enterValue(1, "7");
    openPage(Volume::PyramidPage);
    enterValue(1, "12");
    openPage(Volume::SpherePage);
    enterValue(0, "20");

    const std::pair<int, std::vector<QString>> defaults[] = {
        {Volume::CylinderPage, {"2.50cm", "4cm"}},
        {Volume::PrismPage, {"5cm", "4cm"}},
        {Volume::PyramidPage, {"5cm", "10cm"}},
        {Volume::ConePage, {"2.50cm", "10cm"}},
        {Volume::SpherePage, {"75cm"}},
    };
    for (const auto& [pageNumber, labels] : defaults) {
        SCOPED_TRACE(pageNumber);
        openPage(pageNumber);
        for (std::size_t index = 0; index < labels.size(); ++index) {
            EXPECT_EQ(label(int(index)), labels[index]);
        }
    }
}

TEST_F(VolumeTest, BothMeasuresZeroShowZeroAndDrawTheSolidCollapsed) {
    struct Case {
        int page;
        std::vector<QString> texts;
    };
    const Case cases[] = {
        {Volume::CylinderPage, {"End area = 0cm" + Squared, "Volume = 0cm" + Cubed}},
        {Volume::PrismPage, {"End Area = 0cm" + Squared, "Volume = 0cm" + Cubed}},
        {Volume::PyramidPage, {"Volume 0cm" + Cubed}},
        {Volume::ConePage, {"base area = 0cm" + Squared, "Volume = 0cm" + Cubed}},
        {Volume::SpherePage, {"Volume = 0cm" + Cubed}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        ClearRecordedSkips();
        for (int index = 0; index < int(window.pages()[entry.page].values.size()); ++index) {
            enterValue(index, "0");
        }
        for (const QString& text : entry.texts) {
            EXPECT_TRUE(page().has(text)) << text.toStdString();
        }
        EXPECT_TRUE(working().texts().last().endsWith("= 0cm" + Cubed));
        expectNoInvalidNumber();
        expectFinitePicture();
        EXPECT_TRUE(RecordedSkips().empty());
    }

    // The cylinder's sides stand on its base centre with no length.
    openPage(Volume::CylinderPage);
    enterValue(0, "0");
    enterValue(1, "0");
    const std::vector<DrawRecord> lines = page().of(DrawKind::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, QPointF(450, 256));
    EXPECT_EQ(lines[0].to, lines[0].from);
}

TEST_F(VolumeTest, ShowCalculationsShowsTheWorkingOfEveryPage) {
    for (int number = Volume::CylinderPage; number <= Volume::SpherePage; ++number) {
        expectCalculationsShowWorking(number);
    }
}

// A typed measure with more decimals than the page's two is written whole in its label and in
// the texts and working lines that use it; one the two decimals spell reads as before.
TEST_F(VolumeTest, TypedMeasuresAreWrittenAsTyped) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QStringList shown;   // on the picture
        QStringList working; // in the working
    };
    const Case cases[] = {
        {Volume::CylinderPage,
         0,
         "0.0125",
         "0.0125cm",
         {"radius = 0.0125cm"},
         // Three significant figures under a tenth.
         {"End Area =" + Pi + Times + " 0.0125" + Squared + " = 0.000491cm" + Squared}},
        {Volume::CylinderPage,
         1,
         "51.723",
         "51.723cm",
         {"length = 51.723cm"},
         {"Volume = 19.635 " + Times + " 51.723 = 1015.58cm" + Cubed}},
        {Volume::PyramidPage,
         1,
         "2.5",
         "2.50cm",
         {"vertical height = 2.50cm"},
         {Times + " 25 " + Times + " 2.50 = 20.83cm" + Cubed}},
        {Volume::SpherePage,
         0,
         "12.345",
         "12.345cm",
         {"sphere diameter = 12.345cm", "12.345cm"},
         {}},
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

// A small base's area is written with the figures the volume needs: worked from its two decimals
// the volume was true as shown but up to 4% off the true one (0.13 × 99 = 12.87, 0.79 × 99 =
// 78.21, 0.11 × 99 / 3 = 3.63). The picture writes the area as the working does.
TEST_F(VolumeTest, TheVolumeOfASmallBaseIsTheTrueOne) {
    struct Case {
        int page;
        QString base;
        QStringList working;
        QStringList picture;
    };
    const Case cases[] = {
        {Volume::PrismPage,
         "0.5",
         {"= 0.125cm" + Squared, "Volume = 0.125 " + Times + " 99 = 12.38cm" + Cubed},
         {"End Area = 0.125cm" + Squared, "Volume = 12.38cm" + Cubed}},
        {Volume::CylinderPage,
         "0.5",
         {"End Area =" + Pi + Times + " 0.50" + Squared + " = 0.7854cm" + Squared,
          "Volume = 0.7854 " + Times + " 99 = 77.75cm" + Cubed},
         {"End area = 0.7854cm" + Squared, "Volume = 77.75cm" + Cubed}},
        {Volume::ConePage,
         "0.5",
         {"Volume = 0.7854 " + Times, "= 25.92cm" + Cubed},
         {"base area = 0.7854cm" + Squared, "Volume = 25.92cm" + Cubed}},
        {Volume::PyramidPage,
         "0.3333",
         {Times + " 0.1111 " + Times + " 99 = 3.67cm" + Cubed},
         {"Volume 3.67cm" + Cubed}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPageWith(entry.page, {{0, entry.base}, {1, "99"}});
        const QStringList worked = working().texts();
        for (const QString& text : entry.working) {
            EXPECT_TRUE(worked.contains(text))
                << text.toStdString() << " in " << worked.join(" | ").toStdString();
        }
        for (const QString& text : entry.picture) {
            EXPECT_TRUE(page().has(text))
                << text.toStdString() << " in " << page().texts().join(" | ").toStdString();
        }
    }
}

// Every working line gives its result from the numbers it shows: the volume works with the area
// as shown (19.63 × 4 read 78.54), written with the figures the true volume needs (19.63 × 4
// then gave 78.52), and in double (a single's product lost the last figure), pi is
// written as π (3.142 stood for the exact pi), a radius that is half the diameter typed with every
// figure, and an area under a tenth with three significant figures.
TEST_F(VolumeTest, WorkingLinesHoldForTheNumbersTheyShow) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        QString line;
        QString picture;
    };
    const Case cases[] = {
        {Volume::CylinderPage,
         {},
         "Volume = 19.635 " + Times + " 4 = 78.54cm" + Cubed,
         "Volume = 78.54cm" + Cubed},
        {Volume::PrismPage,
         {{0, "2.675"}},
         "Volume = 3.578 " + Times + " 4 = 14.31cm" + Cubed,
         "Volume = 14.31cm" + Cubed},
        {Volume::SpherePage,
         {{0, "2.675"}},
         Times + Pi + Times + " 1.3375" + Cubed + " = 10.02cm" + Cubed,
         "Volume = 10.02cm" + Cubed},
        {Volume::CylinderPage,
         {{0, "51.723"}, {1, "51.723"}},
         "Volume = 8404.6046 " + Times + " 51.723 = 434711.36cm" + Cubed,
         "Volume = 434711.36cm" + Cubed},
        {Volume::CylinderPage,
         {{0, "99"}, {1, "99"}},
         "Volume = 30790.7496 " + Times + " 99 = 3048284.21cm" + Cubed,
         "Volume = 3048284.21cm" + Cubed},
        {Volume::PrismPage,
         {{0, "51.723"}, {1, "51.723"}},
         "Volume = 1337.6344 " + Times + " 51.723 = 69186.46cm" + Cubed,
         "Volume = 69186.46cm" + Cubed},
        {Volume::CylinderPage,
         {{0, "0.125"}},
         "End Area =" + Pi + Times + " 0.125" + Squared + " = 0.0491cm" + Squared,
         "End area = 0.0491cm" + Squared},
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
