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
#include <cmath>
#include <gtest/gtest.h>
#include <string>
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

// The text drawn black on white as a student's screen shows it, antialiased.
QImage drawn(const QString& text, const QFont& font) {
    QImage image(64, 64, QImage::Format_Grayscale8);
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(16, 44, text);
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

// How wide a glyph's strokes are on the whole: twice its area over the length of its outline.
double strokeWidth(const QString& sign, const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> glyphs = face.glyphIndexesForString(sign);
    double area = 0;
    double outline = 0;
    for (const QPolygonF& contour : face.pathForGlyph(glyphs.front()).toSubpathPolygons()) {
        double twiceSignedArea = 0;
        for (qsizetype i = 0; i + 1 < contour.size(); ++i) {
            const QPointF from = contour[i];
            const QPointF to = contour[i + 1];
            twiceSignedArea += from.x() * to.y() - to.x() * from.y();
            outline += QLineF(from, to).length();
        }
        area += twiceSignedArea / 2;
    }
    return 2 * std::abs(area) / outline;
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

} // namespace
