/*
 * Tests PictureBox, which keeps a logical scale, a pen and fill state and a current position, and
 * records each drawing statement as a DrawRecord. Refused values throw StatementFailed and leave
 * the state as it was. image(), grab() and paintTo() replay the record, so a change of size or
 * scale redraws everything, while a plain expose reuses the kept pixels. Each test starts on a
 * 1402 by 810 pixel surface with a pixel scale.
 */
#include "platform/PictureBox.h"

#include "platform/core/Errors.h"

#include <QPainter>
#include <QPicture>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace quorinth {
namespace {

constexpr double Pi = std::numbers::pi;

class PictureBoxTest : public testing::Test {
protected:
    PictureBoxTest() { picture.resize(1402, 810); }

    // The newest entry, which each drawing call appends.
    const DrawRecord& last() const { return picture.record().back(); }

    PictureBox picture;
};

TEST_F(PictureBoxTest, LogicalScaleStaysWhenResized) {
    // setScale fixes the units, and a resize then changes only the pixels per unit: 701 by 810
    // pixels over 701 by 405 units gives 1 pixel per unit across and 2 down.
    picture.setScale(701, 405);
    picture.resize(701, 810);

    EXPECT_DOUBLE_EQ(picture.scaleWidth(), 701);
    EXPECT_DOUBLE_EQ(picture.scaleHeight(), 405);
    EXPECT_DOUBLE_EQ(picture.pixelsPerUnitX(), 1);
    EXPECT_DOUBLE_EQ(picture.pixelsPerUnitY(), 2);
}

TEST_F(PictureBoxTest, ScaleHeightOnPixelSurfaceFixesWidthAtPixelWidth) {
    // Setting only the height on a pixel surface fixes the width at the pixel width of that
    // moment, 1402, and it stays there after shrinking to 641. Going back to a pixel scale makes
    // the width 641.
    picture.setScaleHeight(148);
    picture.resize(641, 296);

    EXPECT_FALSE(picture.isPixelScale());
    EXPECT_DOUBLE_EQ(picture.scaleWidth(), 1402);
    EXPECT_DOUBLE_EQ(picture.scaleHeight(), 148);

    picture.setPixelScale();
    EXPECT_DOUBLE_EQ(picture.scaleWidth(), 641);
}

TEST_F(PictureBoxTest, RefusedValuesThrowAndKeepTheState) {
    picture.setDrawStyle(DotLine);
    picture.setDrawWidth(3);

    EXPECT_THROW(picture.setDrawStyle(7), StatementFailed);
    EXPECT_THROW(picture.setDrawStyle(-1), StatementFailed);
    EXPECT_THROW(picture.setDrawWidth(0), StatementFailed);
    EXPECT_THROW(picture.setScale(0, 405), StatementFailed);
    EXPECT_THROW(SystemColour(25), StatementFailed);

    // After each refusal, the earlier style, width and pixel scale are still in place.
    EXPECT_EQ(picture.drawStyle(), DotLine);
    EXPECT_EQ(picture.drawWidth(), 3);
    EXPECT_TRUE(picture.isPixelScale());
}

// No item with a position, size or angle that is not a finite number reaches the drawing: the
// statement fails by design, and what was drawn before stays.
TEST_F(PictureBoxTest, AnItemAtANonFinitePlaceOrSizeIsRefusedAndNotDrawn) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    picture.line(0, 0, 10, 10);
    const std::function<void()> refused[] = {
        [&] { picture.line(0, nan, 10, 10); },
        [&] { picture.lineTo(infinity, 5); },
        [&] { picture.box(0, 0, -infinity, 10); },
        [&] { picture.filledBox(nan, 0, 5, 5); },
        [&] { picture.circle(5, 5, infinity); },
        [&] { picture.circle(5, 5, 2, nan); },
        [&] { picture.arc(5, 5, 2, 0, nan); },
        [&] { picture.pset(nan, 1); },
        [&] {
            // The non-finite value reaches the text through the current position rather than
            // through an argument.
            picture.setCurrentY(infinity);
            picture.printText("x");
        },
    };
    // Each call must throw StatementFailed with this message; a call that returns instead is
    // reported as drawn.
    for (const auto& draw : refused) {
        try {
            draw();
            ADD_FAILURE() << "drawn";
        } catch (const StatementFailed& failure) {
            EXPECT_STREQ(failure.what(), "a drawing position or size is not a finite number");
        }
    }
    // Only the first line remains in the record, and x is still that line's end at 10, so a
    // refused statement moved nothing.
    ASSERT_EQ(picture.record().size(), 1u);
    EXPECT_EQ(picture.currentX(), 10);
}

TEST_F(PictureBoxTest, EachOperationLeavesTheCurrentPositionWhereThePlatformDoes) {
    struct Case {
        const char* name;
        void (*draw)(PictureBox&);
        QPointF expected;
    };
    // From the position (10, 20), lineBy(-5, 7) ends at (5, 27). Boxes end at their second corner;
    // circle, arc and point end at their centre or point.
    const Case cases[] = {
        {"line", [](PictureBox& p) { p.line(1, 2, 30, 40); }, {30, 40}},
        {"line by", [](PictureBox& p) { p.lineBy(-5, 7); }, {5, 27}},
        {"box", [](PictureBox& p) { p.box(1, 2, 50, 60); }, {50, 60}},
        {"filled box", [](PictureBox& p) { p.filledBox(3, 4, 20, 25); }, {20, 25}},
        {"circle", [](PictureBox& p) { p.circle(70, 80, 9); }, {70, 80}},
        {"arc", [](PictureBox& p) { p.arc(90, 95, 9, 0.5, 1); }, {90, 95}},
        {"point", [](PictureBox& p) { p.pset(11, 12); }, {11, 12}},
    };
    for (const Case& c : cases) {
        picture.setCurrentX(10);
        picture.setCurrentY(20);
        c.draw(picture);
        EXPECT_EQ(QPointF(picture.currentX(), picture.currentY()), c.expected) << c.name;
    }
}

TEST_F(PictureBoxTest, RecordCarriesThePenStateOrTheGivenColour) {
    picture.setForeColor(Qt::blue);
    picture.setDrawWidth(2);
    picture.setDrawStyle(DashLine);
    picture.line(0, 0, 10, 10);
    EXPECT_EQ(last().colour, QColor(Qt::blue));
    EXPECT_EQ(last().penWidth, 2);
    EXPECT_EQ(last().lineStyle, DashLine);

    // A colour given to one call colours only that item, and the pen stays blue. lineTo starts
    // from where the previous line ended, at (10, 10).
    picture.lineTo(20, 0, QColor(Qt::red));
    EXPECT_EQ(last().from, QPointF(10, 10));
    EXPECT_EQ(last().colour, QColor(Qt::red));
    EXPECT_EQ(picture.foreColor(), QColor(Qt::blue));
}

TEST_F(PictureBoxTest, BoxesFillByFillStyleOrWithTheirColour) {
    picture.setFillColor(Qt::green);
    picture.box(0, 0, 10, 10);
    // Under the default fill style a box is unfilled, even with a fill colour set. Solid fills it
    // with the fill colour, and filledBox uses its own colour whatever the style.
    EXPECT_FALSE(last().fill);

    picture.setFillStyle(FillStyle::Solid);
    picture.box(0, 0, 10, 10);
    EXPECT_EQ(last().fill, QColor(Qt::green));

    picture.setFillStyle(FillStyle::Transparent);
    picture.filledBox(0, 0, 10, 10, QColor(Qt::red));
    EXPECT_EQ(last().fill, QColor(Qt::red));
}

TEST_F(PictureBoxTest, HatchedFillsAreRecordedAndPaintedAsLinesInTheFillColour) {
    struct Case {
        FillStyle style;
        bool rising;  // a hatch line's next pixel to the right lies one row up
        bool falling; // one row down
    };
    const Case cases[] = {{FillStyle::UpwardDiagonal, true, false},
                          {FillStyle::DiagonalCross, true, true}};
    for (const Case& entry : cases) {
        SCOPED_TRACE(int(entry.style));
        picture.cls();
        picture.setPixelScale();
        picture.resize(120, 120);
        picture.setBackColor(Qt::white);
        picture.setFillColor(Qt::blue);
        picture.setFillStyle(entry.style);
        // A white outline cannot be mistaken for the blue hatch.
        picture.setForeColor(Qt::white);
        picture.circle(60, 60, 50);
        EXPECT_EQ(last().fill, QColor(Qt::blue));
        EXPECT_EQ(last().fillStyle, entry.style);

        // Inside, the hatch leaves white between its lines; what it paints is the fill colour.
        const QImage image = picture.image();
        int painted = 0;
        bool rises = true;
        bool falls = true;
        // Only the square 40 to 79 is scanned; a circle of radius 50 around (60, 60) keeps its
        // outline outside it, and the neighbour reads stay within the image.
        for (int y = 40; y < 80; ++y) {
            for (int x = 40; x < 80; ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::blue)) {
                    EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::white));
                    continue;
                }
                ++painted;
                // A flag stays true only if every blue pixel's diagonal neighbour is blue too. For
                // UpwardDiagonal only rises holds; for DiagonalCross neither does, which is why
                // both are expected false there.
                rises = rises && image.pixelColor(x + 1, y - 1) == QColor(Qt::blue);
                falls = falls && image.pixelColor(x + 1, y + 1) == QColor(Qt::blue);
            }
        }
        // Of the 1600 pixels scanned, more than 100 and fewer than all must be blue: a hatch, not
        // a solid fill.
        EXPECT_GT(painted, 100);
        EXPECT_LT(painted, 1600);
        EXPECT_EQ(rises, entry.rising && !entry.falling);
        EXPECT_EQ(falls, entry.falling && !entry.rising);
        // The screen shows what the image shows.
        EXPECT_EQ(picture.grab().toImage().convertToFormat(QImage::Format_RGB32), image);
    }
}

TEST_F(PictureBoxTest, NegativeAnglesDrawRadiiAndBothCloseAFilledSector) {
    picture.setFillStyle(FillStyle::Solid);
    picture.setFillColor(Qt::yellow);

    // Positive angles give a plain, unfilled arc. A negative end angle adds a radius to that end
    // and is recorded by its size, so -π/4 becomes π/4. With both angles negative the item becomes
    // a Sector, filled here because the style is Solid.
    picture.arc(50, 50, 10, 0.5, 1.5);
    EXPECT_EQ(last().kind, DrawKind::Arc);
    EXPECT_FALSE(last().radiusToStart || last().radiusToEnd);
    EXPECT_FALSE(last().fill);

    picture.arc(50, 50, 10, 0, -Pi / 4);
    EXPECT_EQ(last().kind, DrawKind::Arc);
    EXPECT_FALSE(last().radiusToStart);
    EXPECT_TRUE(last().radiusToEnd);
    EXPECT_DOUBLE_EQ(last().endAngle, Pi / 4);

    picture.arc(50, 50, 10, -0.2, -0.4);
    EXPECT_EQ(last().kind, DrawKind::Sector);
    EXPECT_DOUBLE_EQ(last().startAngle, 0.2);
    EXPECT_EQ(last().fill, QColor(Qt::yellow));
}

TEST_F(PictureBoxTest, AnglesBeyondOneTurnWrapRoundIt) {
    // The start 2π stays as given, but an end of size 2π + 0.5 loses one turn and becomes 0.5,
    // still drawn with its radius.
    picture.arc(0, 0, 5, 2 * Pi, -(2 * Pi + 0.5));
    EXPECT_DOUBLE_EQ(last().startAngle, 2 * Pi);
    EXPECT_NEAR(last().endAngle, 0.5, 1e-12);
    EXPECT_TRUE(last().radiusToEnd);
}

TEST_F(PictureBoxTest, AspectChoosesWhichRadiusIsGiven) {
    // The given radius goes to the longer axis: aspect 0.5 gives 20 across and 10 down, and aspect
    // 2 gives 10 across and 20 down.
    picture.circle(0, 0, 20, 0.5);
    EXPECT_DOUBLE_EQ(last().radiusX(), 20);
    EXPECT_DOUBLE_EQ(last().radiusY(), 10);

    picture.circle(0, 0, 20, 2);
    EXPECT_DOUBLE_EQ(last().radiusX(), 10);
    EXPECT_DOUBLE_EQ(last().radiusY(), 20);
}

TEST_F(PictureBoxTest, TextIsMeasuredInSurfaceUnitsAndStepsToTheNextLine) {
    picture.setFontName("Comic Sans MS");
    picture.setFontSize(11);
    picture.setFontBold(true);
    const double pixelWidth = picture.textWidth("Fractions");
    const double pixelHeight = picture.textHeight();
    ASSERT_GT(pixelWidth, 0);

    // Width and height are first measured in pixels, then compared at two pixels to the unit,
    // where both halve.
    picture.setScale(701, 405); // two pixels to the unit both ways
    EXPECT_DOUBLE_EQ(picture.textWidth("Fractions"), pixelWidth / 2);
    EXPECT_DOUBLE_EQ(picture.textHeight("anything"), pixelHeight / 2);

    picture.setCurrentX(100);
    picture.setCurrentY(50);
    // printText records the item at (100, 50), then steps to the next line: x goes back to 0 and y
    // moves down one text height in units.
    picture.printText("Fractions");

    EXPECT_EQ(last().kind, DrawKind::Text);
    EXPECT_EQ(last().from, QPointF(100, 50));
    EXPECT_EQ(last().fontName, "Comic Sans MS");
    EXPECT_DOUBLE_EQ(last().fontSize, 11);
    EXPECT_TRUE(last().bold);
    EXPECT_DOUBLE_EQ(picture.currentX(), 0);
    EXPECT_DOUBLE_EQ(picture.currentY(), 50 + pixelHeight / 2);
}

TEST_F(PictureBoxTest, ImageReplaysTheDrawingAfterAResize) {
    picture.setScale(701, 405);
    picture.setBackColor(Qt::white);
    picture.filledBox(100, 100, 200, 200, QColor(Qt::red));

    // The box is recorded in units. After the resize a unit is one pixel, so the box from 100 to
    // 200 covers pixel 150 and not 250.
    picture.resize(701, 405);
    const QImage image = picture.image();

    EXPECT_EQ(image.size(), QSize(701, 405));
    EXPECT_EQ(image.pixelColor(150, 150), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(250, 150), QColor(Qt::white));
}

TEST_F(PictureBoxTest, NotXorPenMarksWhatIsDrawnBeneathOnEveryReplay) {
    picture.setScale(701, 405);
    picture.resize(701, 405);
    picture.setBackColor(Qt::white);
    const QColor magenta(128, 0, 128);
    const QColor yellow(255, 255, 0);
    const QColor lightMagenta(255, 0, 255);
    picture.filledBox(100, 100, 300, 200, magenta);
    picture.filledBox(150, 140, 170, 160, yellow);
    picture.setDrawMode(NotXorPen);
    picture.filledBox(120, 130, 280, 170, lightMagenta);
    picture.setDrawMode(CopyPen);
    picture.filledBox(400, 130, 420, 170, lightMagenta);

    EXPECT_EQ(picture.record()[2].drawMode, NotXorPen);
    EXPECT_EQ(picture.record()[3].drawMode, CopyPen);
    EXPECT_THROW(picture.setDrawMode(7), StatementFailed);
    EXPECT_EQ(picture.drawMode(), CopyPen);

    // The NotXor pen sets each channel to the inverse of source XOR destination. Over magenta
    // (128, 0, 128), light magenta gives (128, 255, 128); over yellow it gives red.
    const auto marked = [&](const QImage& image) {
        EXPECT_EQ(image.pixelColor(130, 150), QColor(128, 255, 128)) << "magenta turns light green";
        EXPECT_EQ(image.pixelColor(160, 150), QColor(255, 0, 0)) << "yellow turns red";
        EXPECT_EQ(image.pixelColor(130, 110), magenta) << "outside the band";
        EXPECT_EQ(image.pixelColor(410, 150), lightMagenta) << "the copy pen paints over";
    };
    marked(picture.image());
    marked(picture.grab().toImage());
    // A device that cannot combine pixels (a printer, a recorded picture) gets them composed.
    QPicture recorded;
    QPainter recorder(&recorded);
    picture.paintTo(recorder, QRectF(0, 0, 701, 405));
    recorder.end();
    // The recorded picture is replayed onto an image so its pixels can be checked like the others.
    QImage replayed(701, 405, QImage::Format_RGB32);
    QPainter onImage(&replayed);
    onImage.drawPicture(0, 0, recorded);
    onImage.end();
    marked(replayed);
}

TEST_F(PictureBoxTest, AnExposeShowsTheKeptPixelsAndOnlyAChangeRendersAgain) {
    picture.setBackColor(Qt::white);
    picture.line(0, 0, 50, 50);
    // This first grab is the one render. Each step then grabs twice, so a change must add exactly
    // one render and anything else none.
    picture.grab();
    ASSERT_EQ(picture.renderCount(), 1);

    struct Step {
        const char* name;
        void (*act)(PictureBox&);
        bool rendersAgain;
    };
    const Step steps[] = {
        {"expose", [](PictureBox&) {}, false},
        {"an item", [](PictureBox& p) { p.pset(5, 5); }, true},
        {"cls", [](PictureBox& p) { p.cls(); }, true},
        {"size", [](PictureBox& p) { p.resize(600, 300); }, true},
        {"scale", [](PictureBox& p) { p.setScale(701, 405); }, true},
        {"back colour", [](PictureBox& p) { p.setBackColor(Qt::yellow); }, true},
        {"the same back colour", [](PictureBox& p) { p.setBackColor(Qt::yellow); }, false},
        {"pen and font", [](PictureBox& p) { p.setForeColor(Qt::red), p.setFontSize(20); }, false},
    };
    for (const Step& step : steps) {
        const int before = picture.renderCount();
        step.act(picture);
        picture.grab();
        picture.grab();
        EXPECT_EQ(picture.renderCount(), before + (step.rendersAgain ? 1 : 0)) << step.name;
    }
}

// How far two images of one size differ: the largest difference of one colour channel of one
// pixel, and the mean over every channel of every pixel.
struct ImageDifference {
    int largest = 0;
    double mean = 0;
};

ImageDifference Difference(const QImage& a, const QImage& b) {
    ImageDifference difference;
    // The sum is kept in a long long because it can reach three channels of 255 for every pixel.
    long long total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            for (const int channel : {std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                      std::abs(p.blue() - q.blue())}) {
                difference.largest = std::max(difference.largest, channel);
                total += channel;
            }
        }
    }
    // The mean is taken over three channels per pixel. b is read at a's coordinates, so the images
    // must share a size.
    difference.mean = double(total) / (3.0 * a.width() * a.height());
    return difference;
}

TEST_F(PictureBoxTest, ManyItemsWithinAPixelShowOnScreenAsTheFullReplayShowsThem) {
    picture.resize(200, 50);
    picture.setBackColor(Qt::white);
    // Cells far narrower than a pixel, each filled and outlined as a strip of very many cells
    // draws them, 200 and then 2 to the pixel; a wide box over part of them; a translucent sliver
    // over an opaque one.
    const auto drawCells = [this](double left, double width, int cells) {
        // 20000 cells over 100 units are 0.005 units each, 200 to a pixel on this pixel scale; 80
        // over 40 are 2 to a pixel. The first quarter of each strip is red.
        const double cell = width / cells;
        for (int k = 0; k < cells; ++k) {
            const double x = left + k * cell;
            picture.filledBox(x, 10.3, x + cell, 30.6,
                              QColor(k < cells / 4 ? Qt::red : Qt::yellow));
            picture.box(x, 10.3, x + cell, 30.6, QColor(Qt::cyan));
        }
    };
    drawCells(10.4, 100, 20000);
    drawCells(120.2, 40, 80);
    picture.filledBox(60, 20, 80, 40, QColor(Qt::green));
    picture.filledBox(180.2, 10, 180.4, 30, QColor(Qt::blue));
    picture.filledBox(180.2, 10, 180.4, 30, QColor(255, 0, 0, 128));

    const QImage shown = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Each cell records a filled box and an outline, 2 × (20000 + 80), plus the wide box and the
    // two slivers.
    EXPECT_EQ(picture.record().size(), std::size_t(2 * 20080 + 3)) << "the record keeps every item";
    // The same to the eye: no pixel far off, and hardly any difference over the picture.
    const ImageDifference difference = Difference(shown, picture.image());
    // Screen and replay may differ by at most 48 in any one channel and by 3 on average.
    EXPECT_LE(difference.largest, 48);
    EXPECT_LE(difference.mean, 3);
}

TEST_F(PictureBoxTest, ClsForgetsTheDrawingAndThePosition) {
    picture.line(1, 1, 5, 5);
    picture.printText("x");

    picture.cls();

    EXPECT_TRUE(picture.record().empty());
    EXPECT_EQ(QPointF(picture.currentX(), picture.currentY()), QPointF(0, 0));
}

TEST_F(PictureBoxTest, PictureShowsUnscaledAtTheTopLeftUnderTheDrawingAndOutlastsCls) {
    picture.resize(40, 30);
    picture.setBackColor(Qt::black);
    QImage shown(60, 10, QImage::Format_RGB32);
    shown.fill(Qt::green);
    // The 60 by 10 picture shows at its own pixel size from the top left and is clipped to the 40
    // by 30 surface. cls clears the line but not the picture, so (39, 9) stays green, the row
    // below shows the black background, and the red box drawn afterwards lies over it.
    picture.setPicture(shown);
    picture.line(0, 5, 39, 5, QColor(Qt::red));
    picture.cls();
    picture.filledBox(0, 0, 6, 6, QColor(Qt::red));

    const QImage image = picture.image();
    EXPECT_EQ(image.pixelColor(39, 9), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(39, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::red));

    // An empty image removes the picture, leaving the background.
    picture.setPicture(QImage());
    EXPECT_EQ(picture.image().pixelColor(39, 9), QColor(Qt::black));
}

} // namespace
} // namespace quorinth
