#include "platform/Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRawFont>
#include <QSizeF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int dotsPerInch = 96;

QFont comicFont(double points, bool bold, bool italic = false) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The four styles of the face, large enough that their outlines are read to a fraction of a unit.
std::vector<QFont> everyComicStyle() {
    std::vector<QFont> styles;
    for (const bool bold : {false, true}) {
        for (const bool italic : {false, true}) {
            styles.push_back(comicFont(200, bold, italic));
        }
    }
    return styles;
}

std::string styleName(const QFont& font) {
    return std::string(font.bold() ? "bold" : "plain") + (font.italic() ? " italic" : "");
}

// The text drawn black on white as a student's screen shows it, antialiased; the pages place
// texts at fractions of a pixel, so `shift` moves it right by a part of one.
QImage drawn(const QString& text, const QFont& font, double shift = 0) {
    QImage image(64, 64, QImage::Format_Grayscale8);
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(16 + shift, 44), text);
    return image;
}

// A pixel is ink where the glyph covers a quarter of it or more.
bool inked(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 192;
}

// The ink box of a sign's outline as the face draws it at the font's size, in pixels, its y
// upwards from the baseline.
QRectF inkBox(const QString& sign, const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> glyphs = face.glyphIndexesForString(sign);
    if (glyphs.size() != 1) {
        return {};
    }
    const QRectF down = face.pathForGlyph(glyphs.front()).boundingRect();
    return {down.left(), -down.bottom(), down.width(), down.height()};
}

QSizeF inkSize(const QString& sign, const QFont& font) {
    return inkBox(sign, font).size();
}

// A glyph's inked area and the length of its outline, in square pixels and pixels.
struct OutlineMeasure {
    double area = 0;
    double length = 0;
};

OutlineMeasure measureOutline(const QString& sign, const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> glyphs = face.glyphIndexesForString(sign);
    OutlineMeasure measure;
    for (const QPolygonF& contour : face.pathForGlyph(glyphs.front()).toSubpathPolygons()) {
        double twiceSignedArea = 0;
        for (qsizetype i = 0; i + 1 < contour.size(); ++i) {
            const QPointF from = contour[i];
            const QPointF to = contour[i + 1];
            twiceSignedArea += from.x() * to.y() - to.x() * from.y();
            measure.length += QLineF(from, to).length();
        }
        measure.area += twiceSignedArea / 2;
    }
    measure.area = std::abs(measure.area);
    return measure;
}

// How wide a glyph's strokes are on the whole: twice its area over the length of its outline.
double strokeWidth(const QString& sign, const QFont& font) {
    const OutlineMeasure measure = measureOutline(sign, font);
    return 2 * measure.area / measure.length;
}

// The lowest row of the image that holds ink, or -1.
int lowestInkedRow(const QImage& image) {
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            if (inked(image, x, y)) {
                return y;
            }
        }
    }
    return -1;
}

// The runs of dark pixels (half covered or more) down the column that holds the most ink.
int inkRunsDownTheDarkestColumn(const QImage& image) {
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
    int darkest = 0;
    int mostInk = -1;
    for (int x = 0; x < image.width(); ++x) {
        int ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            ink += 255 - qGray(image.pixel(x, y));
        }
        if (ink > mostInk) {
            mostInk = ink;
            darkest = x;
        }
    }
    int runs = 0;
    for (int y = 0; y < image.height(); ++y) {
        runs += dark(darkest, y) && (y == 0 || !dark(darkest, y - 1));
    }
    return runs;
}

// The share of the pixels inked in either image that only one of them inks.
double inkDifference(const QImage& a, const QImage& b) {
    int either = 0;
    int onlyOne = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            either += inked(a, x, y) || inked(b, x, y);
            onlyOne += inked(a, x, y) != inked(b, x, y);
        }
    }
    return either == 0 ? 0.0 : double(onlyOne) / either;
}

TEST(Fonts, NamedTypefacesResolveToTheInstalledOnes) {
    quorinth::InstallFontSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Comic Sans MS"), 12)).family(),
              quorinth::ComicStandInFamily);
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"), 12)).family(), "Liberation Sans");
}

// Operators are read beside figures: each must be about as large as they are, at every size the
// pages and the quiz draw, in the plain and the bold face.
TEST(Fonts, ComicOperatorsAreAsLargeAsTheFigures) {
    quorinth::InstallFontSubstitutions();
    for (const double points : {7.0, 8.0, 9.0, 10.0, 12.0}) {
        for (const bool bold : {false, true}) {
            const QFont font = comicFont(points, bold);
            const QSizeF zero = inkSize(QStringLiteral("0"), font);
            for (const QString& tall : QStringList{"+", "×", "÷", "±"}) {
                EXPECT_GE(inkSize(tall, font).height(), 0.55 * zero.height())
                    << tall.toStdString() << " at " << points << " points, bold " << bold;
            }
            for (const QString& wide : QStringList{"=", "−", "≈"}) {
                EXPECT_GE(inkSize(wide, font).width(), 0.8 * zero.width())
                    << wide.toStdString() << " at " << points << " points, bold " << bold;
            }
        }
    }
}

// "÷" is told from "+" by the gaps above and below its bar: down the column through its middle
// the ink must break into the dot, the bar and the dot, where "+" is one stroke. "×" is told from
// "+" by where its ink lies.
TEST(Fonts, ComicDivideAndTimesAreToldFromPlusAtTheSmallSizes) {
    quorinth::InstallFontSubstitutions();
    for (const double points : {7.0, 8.0, 9.0, 10.0, 12.0}) {
        // The pages draw 7 points for plain axis figures only; bold text starts at 8.
        for (const bool bold : points < 8 ? std::vector{false} : std::vector{false, true}) {
            const QFont font = comicFont(points, bold);
            const QImage plus = drawn(QStringLiteral("+"), font);
            EXPECT_EQ(inkRunsDownTheDarkestColumn(drawn(QStringLiteral("÷"), font)), 3)
                << points << " points, bold " << bold;
            EXPECT_EQ(inkRunsDownTheDarkestColumn(plus), 1) << points << " points, bold " << bold;
            EXPECT_GE(inkDifference(drawn(QStringLiteral("×"), font), plus), 0.3)
                << points << " points, bold " << bold;
        }
    }
}

// A sign is read beside figures, so it stands on their middle, as in Liberation Sans (2% of the
// zero's height below it), not on the middle of the small letters (13% below), where "×" takes
// the letter x's place: "m × x" read "m x x". "×" is also lifted off the baseline, where x stands.
TEST(Fonts, ComicSignsStandOnTheFiguresMiddle) {
    quorinth::InstallFontSubstitutions();
    for (const QFont& font : everyComicStyle()) {
        const QRectF zero = inkBox(QStringLiteral("0"), font);
        for (const QChar sign : QStringLiteral("+−×÷=≈<>≤≥")) {
            EXPECT_LE(std::abs(inkBox(sign, font).center().y() - zero.center().y()),
                      0.08 * zero.height())
                << QString(sign).toStdString() << ", " << styleName(font);
        }
        EXPECT_GE(inkBox(QStringLiteral("×"), font).top(), 0.1 * zero.height()) << styleName(font);
    }
}

// "÷" and "±" keep inside the line: at no size the pages draw does either ink a row below the
// figures' lowest.
TEST(Fonts, ComicDivideAndPlusMinusInkNoRowBelowTheFigures) {
    quorinth::InstallFontSubstitutions();
    for (double points = 7; points <= 24; ++points) {
        for (const bool bold : {false, true}) {
            const QFont font = comicFont(points, bold);
            const int figuresFoot = lowestInkedRow(drawn(QStringLiteral("0"), font));
            for (const QString& sign : QStringList{"÷", "±"}) {
                EXPECT_LE(lowestInkedRow(drawn(sign, font)), figuresFoot)
                    << sign.toStdString() << " at " << points << " points, bold " << bold;
            }
        }
    }
}

TEST(Fonts, ComicFaceDrawsEverySignItself) {
    quorinth::InstallFontSubstitutions();
    for (const QFont& font : everyComicStyle()) {
        const QRawFont face = QRawFont::fromFont(font);
        for (const QChar sign : QStringLiteral("+−×÷=±≈<>≤≥πσ")) {
            EXPECT_TRUE(face.supportsCharacter(sign))
                << QString(sign).toStdString() << ", " << styleName(font);
        }
    }
}

// π and σ are drawn as the letters around them are: with strokes as heavy as the "o" beside them
// in each style, standing on the baseline up to the small letters' height.
TEST(Fonts, ComicPiAndSigmaAreDrawnLikeTheLetters) {
    quorinth::InstallFontSubstitutions();
    for (const QFont& font : everyComicStyle()) {
        const QRectF o = inkBox(QStringLiteral("o"), font);
        const double letterStroke = strokeWidth(QStringLiteral("o"), font);
        for (const QString& letter : QStringList{"π", "σ"}) {
            const QRectF ink = inkBox(letter, font);
            EXPECT_NEAR(strokeWidth(letter, font), letterStroke, 0.15 * letterStroke)
                << letter.toStdString() << ", " << styleName(font);
            EXPECT_NEAR(ink.top(), o.top(), 0.05 * o.height())
                << letter.toStdString() << ", " << styleName(font);
            EXPECT_NEAR(ink.bottom(), o.bottom(), 0.05 * o.height())
                << letter.toStdString() << ", " << styleName(font);
        }
    }
}

// A glyph's outline as the face draws it, its pen position at x, y downwards as Qt draws.
QPainterPath outlineAt(const QRawFont& face, QChar sign, double x) {
    const QList<quint32> glyphs = face.glyphIndexesForString(QString(sign));
    return face.pathForGlyph(glyphs.front()).translated(x, 0);
}

double advanceOf(const QRawFont& face, QChar sign) {
    const QList<quint32> glyphs = face.glyphIndexesForString(QString(sign));
    return face.advancesForGlyphIndexes(glyphs).front().x();
}

// The decimal point and the comma leave a fifth of the figure zero's height blank to any figure
// on either side, in the rows of the mark and a little above, as DejaVu Sans does: closer, the
// point ran into the figures at 8 to 10 points and "11.57" read "1157".
TEST(Fonts, ComicPointAndCommaStandClearOfTheFigures) {
    quorinth::InstallFontSubstitutions();
    for (const QFont& font : everyComicStyle()) {
        const QRawFont face = QRawFont::fromFont(font);
        const double zeroHeight = inkSize(QStringLiteral("0"), font).height();
        // A fifth, less the hundredth the face's curves may lose to their straight-edged measure.
        const double clearance = 0.19 * zeroHeight;
        for (const QChar mark : QStringLiteral(".,")) {
            for (const QChar figure : QStringLiteral("0123456789")) {
                // The figure before the mark, and the same figure after it.
                const double before = advanceOf(face, figure);
                const QRectF markInk = outlineAt(face, mark, before).boundingRect();
                const QRectF rows(markInk.left(), markInk.top() - 0.08 * zeroHeight,
                                  markInk.width(), markInk.height() + 0.08 * zeroHeight);
                const double after = before + advanceOf(face, mark);
                EXPECT_FALSE(outlineAt(face, figure, 0)
                                 .intersects(rows.adjusted(-clearance, 0, -rows.width(), 0)))
                    << QString(figure).toStdString() << QString(mark).toStdString() << ", "
                    << styleName(font);
                EXPECT_FALSE(outlineAt(face, figure, after)
                                 .intersects(rows.adjusted(rows.width(), 0, clearance, 0)))
                    << QString(mark).toStdString() << QString(figure).toStdString() << ", "
                    << styleName(font);
            }
        }
    }
}

// How much of a pixel is covered, 0 to 1, in a text drawn black on white.
double coverage(const QImage& image, int x, int y) {
    return (255 - qGray(image.pixel(x, y))) / 255.0;
}

// The columns and rows in which `more` inks some pixel at least 0.15 more than `less`.
struct AddedInk {
    int left = -1;
    int right = -1;
    int top = -1;
    int bottom = -1;
};

AddedInk addedInk(const QImage& less, const QImage& more) {
    AddedInk added;
    for (int y = 0; y < more.height(); ++y) {
        for (int x = 0; x < more.width(); ++x) {
            if (coverage(more, x, y) - coverage(less, x, y) >= 0.15) {
                added.left = added.left < 0 ? x : std::min(added.left, x);
                added.right = std::max(added.right, x);
                added.top = added.top < 0 ? y : added.top;
                added.bottom = y;
            }
        }
    }
    return added;
}

// The columns of an image in which some pixel of the rows top to bottom is more than 0.4 covered.
std::vector<bool> darkColumns(const QImage& image, int top, int bottom) {
    std::vector<bool> dark(image.width(), false);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y <= bottom; ++y) {
            dark[x] = dark[x] || coverage(image, x, y) > 0.4;
        }
    }
    return dark;
}

// Whether `more` covers some pixel of column x, in the rows top to bottom, 0.4 more than `less`.
bool darkBeyond(const QImage& less, const QImage& more, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        if (coverage(more, x, y) - coverage(less, x, y) > 0.4) {
            return true;
        }
    }
    return false;
}

// On screen, at the sizes the pages and the quiz draw, some column between the point and the
// figure on either side holds no pixel more than 0.4 covered in the rows where the dot stands:
// beyond the columns the dot itself inks, a blank before the figure's ink begins.
TEST(Fonts, ComicPointReadsApartFromTheFiguresOnScreen) {
    quorinth::InstallFontSubstitutions();
    std::vector<std::pair<QString, double>> numbersAtEveryQuarterPixel;
    for (const QString& number : QStringList{"1.5", "1.1", "9.5", "0.5", "7.4", "4.7"}) {
        for (const double shift : {0.0, 0.25, 0.5, 0.75}) {
            numbersAtEveryQuarterPixel.emplace_back(number, shift);
        }
    }
    for (const double points : {8.0, 9.0, 10.0, 12.0}) {
        for (const bool bold : {false, true}) {
            const QFont font = comicFont(points, bold);
            for (const auto& [number, shift] : numbersAtEveryQuarterPixel) {
                const QImage before = drawn(number.left(1), font, shift);
                const QImage withPoint = drawn(number.left(2), font, shift);
                const QImage whole = drawn(number, font, shift);
                const AddedInk dot = addedInk(before, withPoint);
                ASSERT_GE(dot.top, 0) << number.toStdString();
                const std::vector<bool> figureBefore = darkColumns(before, dot.top, dot.bottom);
                const std::vector<bool> all = darkColumns(whole, dot.top, dot.bottom);
                // Outwards from the dot, a clear column comes before the figure's ink.
                bool clearLeft = false;
                for (int x = dot.left - 1; x >= 0 && !figureBefore[x] && !clearLeft; --x) {
                    clearLeft = !all[x];
                }
                bool clearRight = false;
                for (int x = dot.right + 1; x < whole.width() && !clearRight &&
                                            !darkBeyond(withPoint, whole, x, dot.top, dot.bottom);
                     ++x) {
                    clearRight = !all[x];
                }
                EXPECT_TRUE(clearLeft && clearRight)
                    << number.toStdString() << " at " << points << " points, bold " << bold
                    << ", shifted " << shift << ": clear on the left " << clearLeft
                    << ", on the right " << clearRight;
            }
        }
    }
}

// "σ²" reads as sigma squared: beside the rows where σ's tail stands, a tenth of the figure zero's
// height stays blank before the square; the tail ran into it.
TEST(Fonts, ComicSigmaStandsClearOfTheSquareAfterIt) {
    quorinth::InstallFontSubstitutions();
    for (const QFont& font : everyComicStyle()) {
        const QRawFont face = QRawFont::fromFont(font);
        const double zeroHeight = inkSize(QStringLiteral("0"), font).height();
        const QPainterPath sigma = outlineAt(face, u'σ', 0);
        const QPainterPath square = outlineAt(face, u'²', advanceOf(face, u'σ'));
        EXPECT_FALSE(sigma.translated(0.1 * zeroHeight, 0).intersects(square)) << styleName(font);
    }
}

// The bold point is as plain as Liberation Sans Bold's: against the figure one beside it, it inks
// as much.
TEST(Fonts, ComicBoldPointInksAsMuchAsLiberationSansBolds) {
    quorinth::InstallFontSubstitutions();
    const auto pointAgainstOne = [](const QFont& font) {
        return measureOutline(QStringLiteral("."), font).area /
               measureOutline(QStringLiteral("1"), font).area;
    };
    QFont liberationBold(QStringLiteral("Liberation Sans"));
    liberationBold.setPointSize(200);
    liberationBold.setBold(true);
    for (const bool italic : {false, true}) {
        EXPECT_GE(pointAgainstOne(comicFont(200, true, italic)),
                  0.95 * pointAgainstOne(liberationBold))
            << "italic " << italic;
    }
}

} // namespace
