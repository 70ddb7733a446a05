#include "platform/Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSizeF>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int dotsPerInch = 96;

QFont comicFont(double points, bool bold) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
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

// The ink box of a sign's outline as the face draws it at the font's size, in pixels.
QSizeF inkSize(const QString& sign, const QFont& font) {
    const QRawFont face = QRawFont::fromFont(font);
    const QList<quint32> glyphs = face.glyphIndexesForString(sign);
    return glyphs.size() == 1 ? face.pathForGlyph(glyphs.front()).boundingRect().size() : QSizeF();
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

TEST(Fonts, ComicFaceDrawsEveryOperatorItself) {
    quorinth::InstallFontSubstitutions();
    const QRawFont face = QRawFont::fromFont(comicFont(9, false));
    for (const QChar sign : QStringLiteral("+−×÷=±≈<>≤≥")) {
        EXPECT_TRUE(face.supportsCharacter(sign)) << QString(sign).toStdString();
    }
}

} // namespace
