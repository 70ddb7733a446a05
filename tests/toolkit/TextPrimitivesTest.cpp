/*
 * Tests the text routines on the TextSurfaceTest picture, reading back the draw records to check
 * text, position, font and bars. A size argument becomes size + EnlargeLevel + 1 points. Picture x
 * is x + DrawOffsetX, and picture y is y×DrawStretchY rounded half-even. Most routines take bold
 * in and hand back the drawn width through the same int16 reference. After a print the fore colour
 * is black again, and bad input throws StatementFailed before anything is drawn and leaves the
 * fore colour as it was.
 */
#include "toolkit/TextPrimitives.h"

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextSurfaceFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace quorinth {
namespace {

// The face every routine here draws in except PrintRightArial.
const QString Comic = QStringLiteral("Comic Sans MS");

using TextTest = TextSurfaceTest;

// One mix of the shared settings that move and size text: the enlarge level, the x offset and the
// y stretch.
struct Mapping {
    float enlargeLevel;
    std::int16_t offsetX;
    float stretchY;
};

class PrintTextMapping : public TextTest, public testing::WithParamInterface<Mapping> {};

TEST_P(PrintTextMapping, PrintsTheStrippedTextAtTheMappedPointAndHandsBackItsWidth) {
    const Mapping m = GetParam();
    EnlargeLevel = m.enlargeLevel;
    DrawOffsetX = m.offsetX;
    DrawStretchY = m.stretchY;
    // For example size 10 at level 2 gives 10 + 2 + 1 = 13 points.
    const double points = 10 + m.enlargeLevel + 1;
    const std::int16_t expectedWidth = roundedWidth("42", points, true);
    // Stretch scales y only, rounded half-even: 100 × 1.28 = 128.
    const double top = RoundHalfEven(100 * m.stretchY);

    // On entry True asks for bold; on return the same variable holds the drawn width in whole
    // units.
    std::int16_t bold = True;
    // Leading and trailing blanks are stripped, so only "42" is drawn and measured.
    PrintText(100, 100, "  42 ", 4, 10, bold, NoDecoration);

    ASSERT_EQ(picture.record().size(), 1u);
    const DrawRecord& text = picture.record().front();
    EXPECT_EQ(text.text, "42");
    EXPECT_EQ(text.from, QPointF(100 + m.offsetX, top));
    EXPECT_EQ(text.fontName, Comic);
    EXPECT_DOUBLE_EQ(text.fontSize, points);
    EXPECT_TRUE(text.bold);
    EXPECT_FALSE(text.italic);
    EXPECT_FALSE(text.underline);
    EXPECT_EQ(text.colour, ColourFromNumber(4));
    EXPECT_EQ(bold, expectedWidth);
    // Current X is left at the logical x plus the width, without the offset, while current Y moves
    // down one line from the drawn top.
    EXPECT_EQ(picture.currentX(), 100 + expectedWidth);
    EXPECT_DOUBLE_EQ(picture.currentY(), top + lineHeight(points));
    // Colour 4 is used only for the text; the picture's fore colour is back to black afterwards.
    EXPECT_EQ(picture.foreColor(), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(LevelsOffsetsAndStretches, PrintTextMapping,
                         testing::Values(Mapping{0, 0, 1.0f}, Mapping{2, 0, 1.0f},
                                         Mapping{0, 40, 1.28f}, Mapping{2, 40, 1.28f}));

// PrintTextWidth takes bold as a plain bool and returns the width instead of writing it back, and
// it must match PrintText's width.
TEST_F(TextTest, PrintTextWidthReturnsTheWidthAndRefusesAPositionBeyondSixteenBits) {
    std::int16_t bold = True;
    PrintText(100, 50, "Check.", 0, 8, bold, Underlined);
    const std::int16_t width = bold;
    picture.cls();

    EXPECT_EQ(PrintTextWidth(100, 50, "Check.", 0, 8, true, Underlined), width);
    EXPECT_TRUE(picture.record().back().bold);
    EXPECT_TRUE(picture.record().back().underline);
    picture.cls();
    PrintTextWidth(100, 50, "Check.", 0, 8, false);
    EXPECT_FALSE(picture.record().back().bold);

    picture.cls();
    // 40000 and −40000 lie outside int16, so NumberOverflow is thrown and nothing is recorded.
    EXPECT_THROW(PrintTextWidth(40000, 50, "Check.", 0, 8, true), NumberOverflow);
    EXPECT_THROW(PrintTextWidth(100, -40000, "Check.", 0, 8, true), NumberOverflow);
    EXPECT_TRUE(picture.record().empty());
}

TEST_F(TextTest, BlankTextPrintsNothingAndHandsBackZero) {
    // A null text and an all-blank text both strip to nothing: no drawing, width 0 and current X
    // left at x, even with OneBar asked for.
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        std::int16_t bold = True;
        PrintText(100, 50, blank, 0, 10, bold, OneBar);
        EXPECT_EQ(bold, 0);
        EXPECT_EQ(picture.currentX(), 100);
    }
    EXPECT_TRUE(picture.record().empty());
}

TEST_F(TextTest, UnderlineLastsForOneTextAndOtherCodesArePlain) {
    std::int16_t bold = False;
    PrintText(10, 10, "under", 0, 8, bold, Underlined);
    PrintText(10, 30, "next", 0, 8, bold, NoDecoration);
    // −1 acts like NoDecoration. Underline comes from the font for that one text and does not stay
    // on the picture, and no box is drawn for it.
    PrintText(10, 50, "minus one", 0, 8, bold, -1);

    const std::vector<DrawRecord> texts = records(DrawKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0].underline);
    EXPECT_FALSE(texts[1].underline);
    EXPECT_FALSE(texts[2].underline);
    EXPECT_FALSE(picture.fontUnderline());
    EXPECT_TRUE(records(DrawKind::Box).empty());
}

// The bars are one unit high, width − 2 long, filled in the text's colour; the one under the
// text starts at the bottom of its line, the one over it ends at its top.
TEST_F(TextTest, BarsStandUnderAndOverTheText) {
    // Offset 20 and stretch 1.28 put the text at picture (120, 128); size 10 at level 0 is 11
    // points.
    DrawOffsetX = 20;
    DrawStretchY = 1.28f;
    const double points = 11;
    const std::int16_t w = roundedWidth("101", points);
    const double top = 128;
    const double bottom = top + lineHeight(points);
    const QColor colour = ColourFromNumber(9);
    struct Case {
        const char* name;
        void (*print)(std::int16_t&);
        double left;
        std::vector<double> barTops;
    };
    // OneBar draws a bar under the text and TwoBars adds one over it. PrintTextOverbar draws only
    // the over bar for OneBar and none for TwoBars. PrintCentred starts text and bars at 120 −
    // w/2.
    const std::vector<Case> cases{
        {"under",
         [](std::int16_t& b) { PrintText(100, 100, "101", 9, 10, b, OneBar); },
         120,
         {bottom}},
        {"under and over",
         [](std::int16_t& b) { PrintText(100, 100, "101", 9, 10, b, TwoBars); },
         120,
         {bottom, top - 1}},
        {"overbar",
         [](std::int16_t& b) { PrintTextOverbar(100, 100, "101", 9, 10, b, OneBar); },
         120,
         {top - 1}},
        {"overbar has no second bar",
         [](std::int16_t& b) { PrintTextOverbar(100, 100, "101", 9, 10, b, TwoBars); },
         120,
         {}},
        {"centred bars start at the left edge",
         [](std::int16_t& b) { PrintCentred(100, 100, "101", 9, 10, b, TwoBars); },
         120 - w / 2.0,
         {bottom, top - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears the picture so the records hold only that case's bars and text.
        picture.cls();
        std::int16_t bold = False;
        c.print(bold);

        const std::vector<DrawRecord> bars = records(DrawKind::Box);
        ASSERT_EQ(bars.size(), c.barTops.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i].fill, colour);
            EXPECT_EQ(bars[i].from, QPointF(c.left, c.barTops[i]));
            // A bar runs from left to left + w − 2 and is one unit high.
            EXPECT_EQ(bars[i].to, QPointF(c.left + w - 2, c.barTops[i] + 1));
        }
        EXPECT_EQ(records(DrawKind::Text).front().from, QPointF(c.left, top));
        // Bars do not move current Y; it still ends at the bottom of the text's line.
        EXPECT_DOUBLE_EQ(picture.currentY(), bottom);
        EXPECT_EQ(picture.foreColor(), QColor(Qt::black));
    }
}

// With DrawOffsetX 40 PrintText leaves the logical end, PrintRight the picture x of its anchor and
// PrintSubSup the picture x of its end.
TEST_F(TextTest, EachRoutineLeavesTheCurrentXItsCallersReadBack) {
    DrawOffsetX = 40;
    // Measured plain at 11 points, since bold is False for the first three calls.
    const std::int16_t w = roundedWidth("abc", 11);
    std::int16_t bold = False;

    PrintText(100, 10, "abc", 0, 10, bold, NoDecoration);
    EXPECT_EQ(picture.currentX(), 100 + w);

    bold = False;
    PrintRight(100, 30, "abc", 0, 10, bold);
    // PrintRight hands the width back through bold just as PrintText does.
    EXPECT_EQ(bold, w);
    EXPECT_EQ(picture.currentX(), 140);
    // PrintRight ends its text at picture x 140, so the text starts at 140 − w, and current X
    // stays at 140.
    EXPECT_EQ(picture.record().back().from.x(), 140 - w);

    bold = False;
    PrintSubSup(100, 50, "abc", 0, 10, bold);
    EXPECT_EQ(bold, w);
    // PrintSubSup leaves current X at the picture x 140 plus the width.
    EXPECT_EQ(picture.currentX(), 140 + w);

    bold = True;
    PrintCentred(100, 70, "abc", 0, 10, bold, NoDecoration);
    // PrintCentred leaves bold as given and draws bold, centring the bold width on 140.
    EXPECT_EQ(bold, True);
    EXPECT_EQ(picture.currentX(), 140);
    EXPECT_DOUBLE_EQ(picture.record().back().from.x(), 140 - roundedWidth("abc", 11, true) / 2.0);
}

TEST_F(TextTest, PrintRightArialEndsAtXInArial) {
    EnlargeLevel = 2;
    // Size 8 at level 2 is 11 points; the blanks around " Arial " are stripped before measuring.
    const std::int16_t w = ToInt16(width("Arial", 11, true, "Arial"));

    std::int16_t bold = True;
    PrintRightArial(300, 20, " Arial ", 12, 8, bold);

    const DrawRecord& text = picture.record().back();
    EXPECT_EQ(text.fontName, "Arial");
    EXPECT_DOUBLE_EQ(text.fontSize, 11);
    EXPECT_EQ(text.from.x(), 300 - w);
    EXPECT_EQ(bold, w);
    EXPECT_EQ(picture.currentX(), 300);
}

TEST_F(TextTest, SubSupLowersOnePartInASmallerSize) {
    EnlargeLevel = 2;
    const double normal = 13;
    const std::int16_t headWidth = roundedWidth("H ", normal);
    const double partWidth = width("2", normal - 1);

    std::int16_t bold = False;
    // For "sub(2)" the 2 is drawn one point smaller and 2.5 units lower, and the text after the
    // bracket goes back to the normal line and size.
    PrintSubSup(50, 100, "H sub(2)O", 1, 10, bold);

    const std::vector<DrawRecord> texts = records(DrawKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "H ");
    EXPECT_EQ(texts[0].from, QPointF(50, 100));
    EXPECT_DOUBLE_EQ(texts[0].fontSize, normal);
    EXPECT_EQ(texts[1].text, "2");
    EXPECT_EQ(texts[1].from, QPointF(50 + headWidth, 100 + 2.5));
    EXPECT_DOUBLE_EQ(texts[1].fontSize, normal - 1);
    EXPECT_EQ(texts[2].text, "O");
    // "O" starts after the rounded width of "H " plus the unrounded width of the small "2".
    EXPECT_DOUBLE_EQ(texts[2].from.x(), 50 + headWidth + partWidth);
    EXPECT_EQ(texts[2].from.y(), 100);
    EXPECT_DOUBLE_EQ(texts[2].fontSize, normal);

    // The width handed back measures all three pieces at the normal size and rounds the sum once.
    const std::int16_t total =
        ToInt16(width("2", normal) + width("H ", normal) + width("O", normal));
    EXPECT_EQ(bold, total);
    EXPECT_EQ(picture.currentX(), 50 + total);
    EXPECT_DOUBLE_EQ(picture.currentY(), 100 + lineHeight(normal));
}

TEST_F(TextTest, SubSupRaisesUnderTheStretchAndPrintsLaterMarkersLiterally) {
    DrawStretchY = 1.28f;
    std::int16_t bold = False;
    PrintSubSup(10, 100, "x sup(2)", 0, 10, bold);
    std::vector<DrawRecord> texts = records(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // "sup" raises by 2.5 × 1.28 = 3.2 from the stretched line at 128.
    EXPECT_NEAR(texts[1].from.y(), 128 - 3.2, 1e-5);

    picture.cls();
    // Only the first marker is read; the later " sup(2)" is drawn as plain text on the base line.
    PrintSubSup(10, 100, "a sub(1) sup(2)", 0, 10, bold);
    texts = records(DrawKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].text, "1");
    EXPECT_GT(texts[1].from.y(), 128);
    EXPECT_EQ(texts[2].text, " sup(2)");
    EXPECT_EQ(texts[2].from.y(), 128);
}

TEST_F(TextTest, DigitsStandInColumnsFromTheRight) {
    const std::int16_t five = roundedWidth("5", 11, true);
    const std::int16_t zero = roundedWidth("0", 11, true);
    const std::int16_t three = roundedWidth("3", 11, true);

    std::int16_t bold = True;
    // Digits go right to left in columns 10 units apart: "5" at 250 − 10 = 240, then "0" at 230
    // and "3" at 220. The width is the bold digit widths plus 6.
    PrintDigitsRightToLeft(250, 40, "305", 0, 10, bold);

    const std::vector<DrawRecord> texts = records(DrawKind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "5");
    EXPECT_EQ(texts[0].from.x(), 240);
    EXPECT_EQ(texts[1].text, "0");
    EXPECT_EQ(texts[1].from.x(), 230);
    EXPECT_EQ(texts[2].text, "3");
    EXPECT_EQ(texts[2].from.x(), 220);
    EXPECT_EQ(bold, five + zero + three + 6);
}

TEST_F(TextTest, ABlankDigitKeepsItsColumnAndTheRestStayBold) {
    std::int16_t bold = True;
    // The blank still takes its column, at 80, but draws nothing, so the first "1" lands at 70.
    // The width counts only the two drawn digits, plus 6.
    PrintDigitsRightToLeft(100, 40, "1 1", 0, 10, bold);

    const std::vector<DrawRecord> texts = records(DrawKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].from.x(), 90);
    EXPECT_EQ(texts[1].from.x(), 70);
    EXPECT_TRUE(texts[1].bold);
    EXPECT_EQ(bold, 2 * roundedWidth("1", 11, true) + 6);
}

// Every case must throw StatementFailed with nothing recorded and the fore colour untouched, so
// these checks run before any drawing.
TEST_F(TextTest, BadInputFailsBeforeAnythingIsPrinted) {
    struct Case {
        const char* name;
        void (*print)();
    };
    const std::vector<Case> cases{
        {"marker without closing bracket",
         [] {
             std::int16_t bold = False;
             PrintSubSup(10, 10, "x sub(2", 0, 10, bold);
         }},
        {"offset pushes x past 16 bits",
         [] {
             DrawOffsetX = 100;
             std::int16_t bold = False;
             // 32700 + 100 = 32800, past the int16 top of 32767.
             PrintText(32700, 10, "x", 0, 10, bold, NoDecoration);
         }},
        {"end of the text past 16 bits",
         [] {
             std::int16_t bold = False;
             // 32765 is in range, but its end after the width of "wide text" is not.
             PrintText(32765, 10, "wide text", 0, 10, bold, Underlined);
         }},
        {"stretch pushes y past 16 bits",
         [] {
             DrawStretchY = 2.0f;
             // 20000 × 2.0 = 40000, outside int16.
             PrintCentred(10, 20000, "x", 0, 10, False, NoDecoration);
         }},
        {"leftmost column past 16 bits",
         [] {
             std::int16_t bold = True;
             // The columns step left by 10 from −32760, past the int16 bottom of −32768.
             PrintDigitsRightToLeft(-32760, 10, "12", 0, 10, bold);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases set the offset and stretch inside their lambdas, so both are reset before
        // every case.
        DrawOffsetX = 0;
        DrawStretchY = 1.0f;
        picture.setForeColor(Qt::green);
        EXPECT_THROW(c.print(), StatementFailed);
        EXPECT_TRUE(picture.record().empty());
        EXPECT_EQ(picture.foreColor(), QColor(Qt::green));
    }
}

} // namespace
} // namespace quorinth
