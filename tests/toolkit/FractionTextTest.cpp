/*
 * Tests the fraction, square-root and root-fraction printers against the recording text-surface
 * fixture. Each test sets the shared drawing state (EnlargeLevel, DrawOffsetX, DrawStretchY),
 * clears the picture and calls a printer. It then reads the text and line records back to check
 * positions, colours and boldness. The int16 flag goes in as the bold setting and comes back as
 * the fraction's end x for PrintFraction, as the label width for the root fractions, or unchanged
 * for PrintSquareRoot. Ink checks set the ruler surface to the recorded font, so gaps are measured
 * in the font that was drawn.
 */
#include "toolkit/FractionText.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextSurfaceFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

using FractionTest = TextSurfaceTest;

// Allowed error in picture units for stretched coordinates the printers compute in floating point,
// where exact equality would fail on rounding.
constexpr double Tolerance = 1e-3;

// Checks both axes with EXPECT rather than ASSERT, so a wrong x still reports the y as well.
void ExpectPoint(const QPointF& actual, double x, double y) {
    EXPECT_NEAR(actual.x(), x, Tolerance);
    EXPECT_NEAR(actual.y(), y, Tolerance);
}

// One layout to try: the enlarge level, an x offset added to every drawn point, a y stretch
// multiplying y coordinates, and the bold flag in the printers' True/False int16 form.
struct Scene {
    float enlargeLevel;
    std::int16_t offsetX;
    float stretchY;
    std::int16_t bold;
};

class FractionLayout : public TextSurfaceTest, public testing::WithParamInterface<Scene> {};

TEST_P(FractionLayout, StacksTheFractionAfterTheLabelAndHandsBackItsEnd) {
    const Scene s = GetParam();
    EnlargeLevel = s.enlargeLevel;
    DrawOffsetX = s.offsetX;
    DrawStretchY = s.stretchY;
    const bool bold = s.bold != 0;
    // The size text is measured at: 10 plus the level plus 1, so 11 at level 0 and 13 at level 2,
    // as the other tests use.
    const double points = 10 + s.enlargeLevel + 1;
    // Space between label and bar, and half the numerator-to-denominator spacing: 10 at level 0, 9
    // at any other level.
    const std::int16_t gap = s.enlargeLevel == 0 ? 10 : 9;
    const std::int16_t labelWidth = roundedWidth("x =", points, bold);
    const std::int16_t narrow = roundedWidth("3", points, bold);
    const std::int16_t wide = roundedWidth("12", points, bold);
    // The numerator must be narrower so the centring check below has a real shift and the bar's
    // length comes from the denominator.
    ASSERT_LT(narrow, wide);
    // Expected bar start before the offset: if "x =" measured 20 at level 0, the bar starts at 50
    // + 20 + 10 = 80.
    const int barX = 50 + labelWidth + gap;

    // Measured before printing, so the empty-record check proves that measuring draws nothing.
    const std::int16_t measured = MeasureFraction(10, "x", True, "3", "12", bold);
    EXPECT_TRUE(records(DrawKind::Text).empty()) << "measuring prints nothing";
    // A copy, because the printer overwrites the flag with the fraction's end x.
    std::int16_t flag = s.bold;
    PrintFraction(50, 100, 10, "x", 4, True, "3", "12", flag);

    // The label's y is stretched then rounded half to even: 100 × 1.28 = 128.
    ExpectPoint(textRecord("x =").from, 50 + s.offsetX, RoundHalfEven(100 * s.stretchY));
    const std::vector<DrawRecord> lines = records(DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The bar sits one unit above 100 + gap, stretched but left unrounded.
    ExpectPoint(lines[0].from, barX + s.offsetX, (100 + gap - 1) * s.stretchY);
    ExpectPoint(lines[0].to, barX + s.offsetX + wide, (100 + gap - 1) * s.stretchY);
    EXPECT_EQ(lines[0].colour, ColourFromNumber(4));

    const DrawRecord& numerator = textRecord("3");
    const DrawRecord& denominator = textRecord("12");
    // The numerator is centred over the wider denominator; a width difference of 5 gives 2.5,
    // which rounds half to even to 2.
    EXPECT_EQ(numerator.from.x(), barX + s.offsetX + RoundHalfEven((wide - narrow) / 2.0));
    EXPECT_EQ(denominator.from.x(), barX + s.offsetX);
    EXPECT_EQ(denominator.from.y(), RoundHalfEven((100 + gap - 2) * s.stretchY));
    // The two parts stand about twice the gap apart, with one unit allowed for rounding.
    EXPECT_NEAR(denominator.from.y() - numerator.from.y(), 2 * gap, 1.0);
    for (const DrawRecord& text : records(DrawKind::Text)) {
        EXPECT_EQ(text.bold, bold) << text.text.toStdString();
    }

    // The flag and the picture's current x both hold the unshifted end of the bar; the measure is
    // that reach counted from the start x of 50.
    EXPECT_EQ(flag, barX + wide);
    EXPECT_EQ(picture.currentX(), barX + wide);
    EXPECT_EQ(measured, barX + wide - 50) << "the measure is the reach printed";
}

// Level 0 plain; level 2 with offset and stretch; level 2 not bold.
INSTANTIATE_TEST_SUITE_P(LevelsAndStretches, FractionLayout,
                         testing::Values(Scene{0, 0, 1.0f, True}, Scene{2, 20, 1.28f, True},
                                         Scene{2, 0, 1.0f, False}));

// The bar of a small fraction (a size below 10) runs clear above its denominator's figures, a
// unit's gap showing below the bar's own half unit: the bar stands higher than in the usual size,
// the denominator still on its row as the readers of stacked fractions take it (within 3 picture
// units). The usual size keeps its bar where it was (FractionLayout).
TEST_F(FractionTest, TheBarOfASmallFractionRunsClearAboveTheDenominatorsFigures) {
    // Sizes 6 and 8 are the small sizes; the denominators differ in how high their figures stand.
    for (const float stretch : {1.0f, 1.28f}) {
        for (const std::int16_t size : {6, 8}) {
            for (const bool bold : {false, true}) {
                for (const QString denominator : {"9", "2", "3", "12"}) {
                    SCOPED_TRACE(testing::Message()
                                 << "stretch " << stretch << ", size " << size
                                 << (bold ? ", bold " : ", ") << denominator.toStdString());
                    DrawStretchY = stretch;
                    picture.cls();
                    std::int16_t weight = bold ? True : False;
                    PrintFraction(100, 100, size, "", 0, False, "1", denominator, weight);

                    // The bar's y comes from the single line record; the ruler is given the
                    // denominator's recorded font so its ink top matches what was drawn.
                    const double barY = records(DrawKind::Line).at(0).from.y();
                    const DrawRecord text = textRecord(denominator);
                    ruler.setFontName(text.fontName);
                    ruler.setFontSize(text.fontSize);
                    ruler.setFontBold(text.bold);
                    // At least 1.5 units from bar to ink: half a unit of the bar plus a unit's
                    // gap, with 1e-9 to absorb floating error.
                    EXPECT_GE(text.from.y() + ruler.textInkTop(denominator) - barY, 1.5 - 1e-9);
                    EXPECT_LE(std::abs(text.from.y() - barY), 3);
                }
            }
        }
    }
}

// At every scale the bar runs between the parts' ink, a unit's gap showing on either side: a
// small fraction's gap shrinks with the level while its text grows, and its numerator rises clear
// of the bar (at level 3 a size-6 "1" over a denominator that wraps on had the bar through its
// foot). Long parts, above or below, are checked alike, and so is a denominator whose raised
// figure stands above its other figures ("2σ²": the bar ran through the ²'s top).
TEST_F(FractionTest, TheBarRunsBetweenTheNumeratorsInkAndTheDenominatorsAtEveryScale) {
    // A long part, a product with a multiplication sign, tried both above and below the bar.
    const QString factors = "0.0007 " + QString(QChar(0x00D7)) + " 0.0007";
    const std::pair<QString, QString> parts[] = {
        {"1", factors}, {factors, "1"}, {"(y)", "9"}, {"-(X - M)²", "2σ²"}};
    // The surface grows by 1.2 for each level in the list, so level 0 uses 1.0 and level 2 uses
    // 1.2.
    double scale = 1;
    for (const float level : {0.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f}) {
        // The picture of a topic window at the level: one step wider and taller for each level.
        for (PictureBox* surface : {&picture, &ruler}) {
            // Pixel size scaled while the logical scale stays 701 × 405, so each unit covers more
            // pixels as the level rises.
            surface->resize(int(std::lround(701 * scale)), int(std::lround(405 * scale)));
            surface->setScale(701, 405);
        }
        scale *= 1.2;
        EnlargeLevel = level;
        for (const float stretch : {1.0f, 1.28f}) {
            for (const std::int16_t size : {6, 8, 10}) {
                for (const auto& [numerator, denominator] : parts) {
                    SCOPED_TRACE(testing::Message()
                                 << "level " << level << ", stretch " << stretch << ", size "
                                 << size << ", " << numerator.toStdString() << " over "
                                 << denominator.toStdString());
                    DrawStretchY = stretch;
                    picture.cls();
                    std::int16_t bold = True;
                    PrintFraction(100, 100, size, "", 0, False, numerator, denominator, bold);

                    const double barY = records(DrawKind::Line).at(0).from.y();
                    const DrawRecord top = textRecord(numerator);
                    const DrawRecord bottom = textRecord(denominator);
                    ruler.setFontName(top.fontName);
                    ruler.setFontSize(top.fontSize);
                    ruler.setFontBold(top.bold);
                    // Numerator ink ends at least 1.5 above the bar; denominator ink starts more
                    // than half a unit below it.
                    EXPECT_LE(top.from.y() + ruler.textInkBottom(numerator), barY - 1.5 + 1e-9);
                    EXPECT_GT(bottom.from.y() + ruler.textInkTop(denominator), barY + 0.5);
                }
            }
        }
    }
}

TEST_F(FractionTest, FractionLabelTakesTheEqualsSignOnlyWhenAsked) {
    // Width at 11 points, the level-0 size, in bold, as the flag sets.
    const std::int16_t yWidth = roundedWidth("y", 11, true);
    struct Case {
        QString label;
        std::int16_t equals;
        const char* printed;
        int fractionX;
    };
    // With equals False the label "y" is printed alone and the fraction starts 10 past it; an
    // empty label prints nothing and the fraction starts 10 past x.
    const std::vector<Case> cases{{"y", False, "y", 20 + yWidth + 10},
                                  {"", False, nullptr, 20 + 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        picture.cls();
        std::int16_t bold = True;
        PrintFraction(20, 60, 10, c.label, 0, c.equals, "7", "7", bold);

        // The label text, then numerator and denominator; two texts when there is no label.
        EXPECT_EQ(records(DrawKind::Text).size(), c.printed ? 3u : 2u);
        if (c.printed) {
            EXPECT_EQ(records(DrawKind::Text).front().text, c.printed);
        }
        EXPECT_EQ(records(DrawKind::Line).front().from.x(), c.fractionX);
        // The flag returns the bar's end: the fraction start plus the width of "7".
        EXPECT_EQ(bold, c.fractionX + roundedWidth("7", 11, true));
    }
}

TEST_F(FractionTest, SquareRootDrawsItsSignOverTheRadicandAndKeepsTheFlag) {
    // With offset 20 and stretch 1.28 the label lands at (40 + 20, 100 × 1.28 = 128).
    DrawOffsetX = 20;
    DrawStretchY = 1.28f;
    const double k = DrawStretchY;
    const std::int16_t labelWidth = roundedWidth("r =", 11, true);
    const std::int16_t radicandWidth = roundedWidth("49", 11, true);

    std::int16_t bold = True;
    PrintSquareRoot(40, 100, 10, "r", 9, True, "49", bold);

    EXPECT_EQ(bold, True);
    EXPECT_EQ(textRecord("r =").from, QPointF(60, 128));
    EXPECT_EQ(textRecord("49").from, QPointF(60 + labelWidth + 20, 128));
    const std::vector<DrawRecord> sign = records(DrawKind::Line);
    ASSERT_EQ(sign.size(), 3u);
    // The sign's foot is 2.5 past the label's end, at y (10 + 105) stretched.
    const double footX = 60 + labelWidth + 2.5;
    const double footY = (10 + 105) * k;
    ExpectPoint(sign[0].from, footX, footY);
    ExpectPoint(sign[1].from, footX + 5, footY + 5 * k);
    // The third stroke is the top line, 25 stretched units above the second stroke's end, running
    // from 10 past the foot to 20 plus the radicand's width past it.
    ExpectPoint(sign[2].from, footX + 10, footY + 5 * k - 25 * k);
    ExpectPoint(sign[2].to, footX + 20 + radicandWidth, footY + 5 * k - 25 * k);
    for (const DrawRecord& line : sign) {
        EXPECT_EQ(line.colour, ColourFromNumber(9));
    }
    // The drawing colour is back to black after the sign is drawn in colour 9.
    EXPECT_EQ(picture.foreColor(), QColor(Qt::black));
}

TEST_F(FractionTest, RootFractionsPlaceTheFractionAndSignFromTheLabelHeight) {
    EnlargeLevel = 2;
    const double points = 13;
    // The line height of bold 13-point text sets both the label's placement and the sign's size.
    const std::int16_t h = ToInt16(lineHeight(points, true));
    const std::int16_t labelWidth = roundedWidth("a =", points, true);
    const std::int16_t wider = roundedWidth("16", points, true);
    const int x = 30;
    // o is the bar's y: 200 plus half a line height, rounded half to even; the label is centred on
    // it.
    const int o = static_cast<int>(RoundHalfEven(200 + h / 2.0));
    // The fraction starts one line height past the label's end.
    const int fractionX = x + labelWidth + h;
    struct Case {
        const char* name;
        void (*print)(std::int16_t&);
        double numeratorTop;
        double denominatorTop;
        QPointF signFoot;
        double rise;
        double topLine;
    };
    // The height-following form puts the parts 2 and 1 units off the bar and scales the sign's
    // rise to 1.8h; the fixed form uses a rise of 18 and a top line exactly as wide as the
    // denominator.
    const std::vector<Case> cases{
        {"following the label height",
         [](std::int16_t& b) { PrintRootFraction(30, 200, 10, "a", 2, True, "1", "16", b); },
         o - h + 2.0, o + 1.0, QPointF(x + labelWidth, o + h / 2.0), RoundHalfEven(1.8 * h),
         wider + 5.0},
        {"fixed",
         [](std::int16_t& b) { PrintRootFractionFixed(30, 200, 10, "a", 2, True, "1", "16", b); },
         o - h + 0.0, RoundHalfEven(o + h / 3.0), QPointF(x + labelWidth + h / 3.0, o + h), 18,
         wider + 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture.cls();
        std::int16_t bold = True;
        c.print(bold);

        // Root fractions hand back the label's width in the flag.
        EXPECT_EQ(bold, labelWidth);
        EXPECT_EQ(textRecord("a =").from, QPointF(x, RoundHalfEven(o - h / 2.0)));
        EXPECT_EQ(textRecord("16").from, QPointF(fractionX, c.denominatorTop));
        EXPECT_EQ(textRecord("1").from.y(), c.numeratorTop);
        EXPECT_TRUE(textRecord("1").bold);

        const std::vector<DrawRecord> lines = records(DrawKind::Line);
        // The bar first, then the three strokes of the root sign.
        ASSERT_EQ(lines.size(), 4u);
        ExpectPoint(lines[0].from, fractionX, o);
        ExpectPoint(lines[0].to, fractionX + wider, o);
        ExpectPoint(lines[1].from, c.signFoot.x(), c.signFoot.y());
        EXPECT_NEAR(lines[2].from.y() - lines[2].to.y(), c.rise, Tolerance);
        EXPECT_NEAR(lines[3].to.x() - lines[3].from.x(), c.topLine, Tolerance);
    }
}

// The top line of the fixed root sign runs between the fraction's bar and its denominator's
// figures at any text height: where the text is small on the surface (the working enlarged, two
// pixels to the unit), the sign rises less, never above the bar through the numerator.
TEST_F(FractionTest, TheFixedRootSignsTopLineRunsUnderTheBarAtAnyTextHeight) {
    const QString numerator = QStringLiteral("(5 \u00D7 418.22) - (36.60 \u00D7 55)");
    // At 2 pixels a unit the text is small on the surface, where the sign must rise less.
    for (const int pixelsPerUnit : {1, 2}) {
        for (const float level : {0.0f, 2.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << pixelsPerUnit << " pixels a unit, level " << level);
            picture.resize(701 * pixelsPerUnit, 405 * pixelsPerUnit);
            picture.setScale(701, 405);
            EnlargeLevel = level;
            picture.cls();
            std::int16_t bold = False;
            PrintRootFractionFixed(10, 35, 8, "r", 9, True, numerator, "2088", bold);

            const std::vector<DrawRecord> lines = records(DrawKind::Line);
            ASSERT_EQ(lines.size(), 4u);
            const double barY = lines[0].from.y();
            const double topLineY = lines[3].from.y();
            const DrawRecord denominator = textRecord("2088");
            // The top line runs below the bar and above the denominator's ink.
            EXPECT_GT(topLineY, barY);
            EXPECT_LT(topLineY, denominator.from.y() + picture.textInkTop("2088"));
        }
    }
}

// A root fraction's numerator stands clear of its bar, as a plain fraction's does: its figures
// stood on the bar, and the point of "139.83" was lost in it.
TEST_F(FractionTest, RootFractionsKeepTheNumeratorClearOfTheBar) {
    using Printer = void (*)(std::int16_t, std::int16_t, std::int16_t, const QString&, std::int32_t,
                             std::int16_t, const QString&, const QString&, std::int16_t&);
    // Both printers share one signature, so casting each to the same pointer type lets one loop
    // cover both.
    for (const Printer print : {Printer(PrintRootFraction), Printer(PrintRootFractionFixed)}) {
        for (const QString& numerator :
             {QStringLiteral("139.83"), QStringLiteral("(5 \u00D7 307.90) - (39.7 \u00D7 35.4)")}) {
            for (const float level : {0.0f, 1.0f, 2.0f, 3.0f}) {
                SCOPED_TRACE(numerator.toStdString() + ", level " + std::to_string(level));
                EnlargeLevel = level;
                picture.cls();
                std::int16_t bold = False;
                print(10, 35, 8, "r", 9, True, numerator, "24", bold);
                const double barY = records(DrawKind::Line).front().from.y();
                const DrawRecord shown = textRecord(numerator);
                // The numerator's ink ends at least 1.5 units above the bar, so a decimal point
                // stays visible.
                EXPECT_LE(shown.from.y() + picture.textInkBottom(numerator), barY - 1.5);
            }
        }
    }
}

// Each case must throw StatementFailed with an empty picture record, so the failure comes before
// any drawing.
TEST_F(FractionTest, AFailingLabelEndsTheFormulaBeforeAnythingIsDrawn) {
    struct Case {
        const char* name;
        void (*print)();
    };
    const std::vector<Case> cases{
        {"fraction label without closing bracket",
         [] {
             std::int16_t bold = True;
             PrintFraction(10, 10, 10, "x sub(1", 0, True, "1", "2", bold);
         }},
        {"square root label without closing bracket",
         [] {
             std::int16_t bold = True;
             PrintSquareRoot(10, 10, 10, "x sup(2", 0, True, "2", bold);
         }},
        {"root fraction label past 16 bits",
         [] {
             std::int16_t bold = True;
             // Starting at x 32760, the label's end passes the 16-bit range.
             PrintRootFraction(32760, 10, 10, "label", 0, True, "1", "2", bold);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.print(), StatementFailed);
        EXPECT_TRUE(picture.record().empty());
    }
}

} // namespace
} // namespace quorinth
