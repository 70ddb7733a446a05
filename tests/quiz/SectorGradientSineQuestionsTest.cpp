#include "quiz/AssessmentMaths.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace quorinth {
namespace {

constexpr double Degree = std::numbers::pi / 180;

// The draws of the sector: radius, start and end as the question turns them into degrees.
void QueueSector(float radius, float start, float end) {
    QueueRandomFractions({(radius - 50) / 40, start / 330, (end - start + 10) / 170});
}

const DrawRecord* Sector(const PictureBox& picture) {
    for (const DrawRecord& item : picture.record()) {
        if (item.kind == DrawKind::Sector) {
            return &item;
        }
    }
    return nullptr;
}

// The sector angle is whole and the radius has the two decimals shown: the pie is drawn and the
// area worked from them, with pi in full where the working writes π.
TEST_F(QuizTest, SectorAreaShowsAWholeAngleOverTheDrawnArc) {
    QueueSector(67.35f, 100.5f, 146.2f);
    setQuestion(AssessmentMaths::SectorAreaNumber);

    const DrawingRecord figure(*quiz.Picture1());
    EXPECT_TRUE(figure.textAt("Radius.67.35cm", 20, 20));
    EXPECT_TRUE(figure.textAt("Minor sector angle.45\u00B0", 20, 40));
    const DrawRecord* sector = Sector(*quiz.Picture1());
    ASSERT_NE(sector, nullptr);
    EXPECT_NEAR(sector->startAngle, 100.5 * Degree, 1e-4);
    EXPECT_NEAR(sector->endAngle, 145.5 * Degree, 1e-4);
    EXPECT_NEAR(sector->radius, 67.35, 1e-3);
    EXPECT_EQ(correctChoice(), "1781.29cm\u00B2");
    EXPECT_EQ(quiz.Label1()->text(),
              "Calculate the area of the minor sector when the radius of the circle is 67.35cm.");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.fraction("45", "360", 30, 8));
    EXPECT_TRUE(working.textOnRow("\u00D7 \u03C0 \u00D7 67.35\u00B2 = 1781.29cm\u00B2", 30, 40));
    EXPECT_TRUE(RecordedSkips().empty());
}

TEST_F(QuizTest, SectorEndNeverPasses359) {
    QueueRandomFractions({0.5f, 325 / 330.0f, 0.99f});
    setQuestion(AssessmentMaths::SectorAreaNumber);

    const DrawRecord* sector = Sector(*quiz.Picture1());
    ASSERT_NE(sector, nullptr);
    EXPECT_NEAR(sector->endAngle, 359 * Degree, 1e-4);
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).has("Minor sector angle.34\u00B0"));
}

// Arcs shorter than 10° are drawn again; when none passes, the arc ends 10° after the last start.
TEST_F(QuizTest, SectorRedrawIsCapped) {
    for (int draw = 0; draw < 1000; ++draw) {
        QueueRandomFractions({0.5f, 200 / 330.0f, 0});
    }
    setQuestion(AssessmentMaths::SectorAreaNumber);

    const DrawRecord* sector = Sector(*quiz.Picture1());
    ASSERT_NE(sector, nullptr);
    EXPECT_NEAR(sector->startAngle, 200 * Degree, 1e-4);
    EXPECT_NEAR(sector->endAngle, 210 * Degree, 1e-4);
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).has("Minor sector angle.10\u00B0"));
}

TEST_F(QuizTest, GradientDrawsItsSlopeToScale) {
    QueueValues({{100, 100}, {50, 50}});
    setQuestion(AssessmentMaths::GradientNumber);

    const DrawingRecord figure(*quiz.Picture1());
    EXPECT_TRUE(figure.textAt("distance AB = 1m", 30, 30));
    EXPECT_TRUE(figure.textAt("distance BC = 50cm", 30, 50));
    const std::vector<DrawRecord> lines = figure.of(DrawKind::Line);
    ASSERT_GE(lines.size(), 3u);
    const DrawRecord& run = lines[0];
    const DrawRecord& rise = lines[1];
    EXPECT_NEAR(run.to.x() - run.from.x(), 133.7, 0.05);
    EXPECT_NEAR(rise.from.y() - rise.to.y(), 66.8, 0.05);
    EXPECT_NEAR((rise.from.y() - rise.to.y()) / 1.28, 52.2, 0.05);
    EXPECT_EQ(lines[2].from, rise.to);
    EXPECT_TRUE(figure.textAt("A", 135, 150));
    EXPECT_TRUE(figure.textAt("B", 291, 150));
    EXPECT_TRUE(figure.textAt("C", std::round(run.to.x() + 7), std::round(rise.to.y() / 1.28)));
    const std::vector<DrawRecord> arcs = figure.of(DrawKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].startAngle, Degree, 1e-6);
    EXPECT_NEAR(arcs[0].endAngle, std::atan(0.5), 1e-5);

    EXPECT_EQ(correctChoice(), "0.50");
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Gradient'");
    const DrawingRecord working(*quiz.Calcbox());
    EXPECT_TRUE(working.textAt("AB = 1m = 100cm", 10, 25));
    EXPECT_TRUE(working.fraction("50cm", "100cm", 60, 8));
    EXPECT_TRUE(working.textOnRow("= 0.50", 60, 60));
    EXPECT_TRUE(RecordedSkips().empty());
}

// The picture and the question give each distance with the figures the working divides by, in
// metres from 100cm, so that the choice marked correct follows from the distances given; the
// working first says what a distance given in metres is in the centimetres it divides (it divided
// "121.41cm" below "distance AB = 1.2141m" without saying so).
TEST_F(QuizTest, GradientGivesTheDistancesItsWorkingDividesBy) {
    struct Case {
        float distance;
        float rise;
        QString distanceText;
        QString riseText;
        QString changeOfUnit; // the working's first row, or none
        QString divided;      // the working's fraction
        QString divisor;
        QString answer;
    };
    const Case cases[] = {
        {121.41f, 50, "1.2141m", "50cm", "AB = 1.2141m = 121.41cm", "50cm", "121.41cm", "0.41"},
        {100, 62.5f, "1m", "62.50cm", "AB = 1m = 100cm", "62.50cm", "100cm", "0.63"},
        {149.9f, 74.95f, "1.499m", "74.95cm", "AB = 1.499m = 149.90cm", "74.95cm", "149.90cm",
         "0.50"},
        {55.55f, 25.05f, "55.55cm", "25.05cm", "", "25.05cm", "55.55cm", "0.45"},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.distanceText.toStdString());
        QueueValues({{100, given.distance}, {50, given.rise}});
        setQuestion(AssessmentMaths::GradientNumber);

        const DrawingRecord figure(*quiz.Picture1());
        EXPECT_TRUE(figure.textAt("distance AB = " + given.distanceText, 30, 30));
        EXPECT_TRUE(figure.textAt("distance BC = " + given.riseText, 30, 50));
        EXPECT_TRUE(quiz.Label1()->text().contains(
            "reached is " + given.riseText + " over a distance of " + given.distanceText + ". "));
        const DrawingRecord working(*quiz.Calcbox());
        const bool changesUnit = !given.changeOfUnit.isEmpty();
        if (changesUnit) {
            EXPECT_TRUE(working.textAt(given.changeOfUnit, 10, 25));
        }
        EXPECT_TRUE(working.fraction(given.divided, given.divisor, changesUnit ? 60 : 25, 8));
        EXPECT_EQ(working.texts().size(), changesUnit ? 6 : 5) << "the rows, the footnote after";
        EXPECT_EQ(correctChoice(), given.answer);
    }
}

// From many seeds: wherever a distance is given in metres, about half the draws, the working says
// what it is in centimetres before it divides them, and it ends with the gradient's choice.
TEST_F(QuizTest, GradientSaysWhatEveryDistanceInMetresIsInCentimetres) {
    int inMetres = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandomStream(seed);
        setQuestion(AssessmentMaths::GradientNumber);
        const QStringList figure = DrawingRecord(*quiz.Picture1()).texts();
        const QStringList working = DrawingRecord(*quiz.Calcbox()).texts();
        for (const QString name : {"AB", "BC"}) {
            const QStringList given = figure.filter("distance " + name + " = ");
            ASSERT_EQ(given.size(), 1);
            const QString length = given.first().section(" = ", 1);
            const QStringList rows = working.filter(QRegularExpression("^" + name + " = "));
            if (length.endsWith("cm")) {
                EXPECT_TRUE(rows.isEmpty()) << rows.join(" | ").toStdString();
                continue;
            }
            ++inMetres;
            ASSERT_EQ(rows.size(), 1) << working.join(" | ").toStdString();
            EXPECT_TRUE(rows.first().startsWith(name + " = " + length + " = ") &&
                        rows.first().endsWith("cm"))
                << rows.first().toStdString();
        }
        ASSERT_GE(working.size(), 2);
        EXPECT_EQ(working[working.size() - 2], "= " + correctChoice()) << "the footnote after";
    }
    EXPECT_GT(inMetres, 50);
}

// The value is a length, as the peak amplitude is: the working and all four choices write it in
// its unit, the working ending with the correct choice as it reads (once "= 17.68cm" beside a
// choice of "17.68").
TEST_F(QuizTest, SineCurveReadsItsValueAtTheAngle) {
    QueueValues({{25, 25}, {45, 45}});
    setQuestion(AssessmentMaths::SineCurveNumber);

    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("angle \u00F8 =  45\u00B0", 200, 30));
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Value @  45\u00B0 '");
    EXPECT_EQ(correctChoice(), "17.68cm");
    for (const QString& choice : choices()) {
        EXPECT_TRUE(choice.endsWith("cm")) << choice.toStdString();
    }
    EXPECT_EQ(DrawingRecord(*quiz.Calcbox()).texts(),
              (QStringList{"= Sin(45) \u00D7 25cm", "= 0.707 \u00D7 25cm", "= 17.68cm",
                           "Most values are rounded to two decimal places."}));
    EXPECT_EQ(quiz.Label1()->text(), "Calculate the instantaneous value on the sine waveform at  "
                                     "45\u00B0 when the peak amplitude is 25cm.");
    EXPECT_TRUE(RecordedSkips().empty());
}

// Whatever the values, the curve stays between y 0 and 200.
TEST_F(QuizTest, SineCurveStaysOnThePicture) {
    SeedRandomStream(26);
    for (int question = 0; question < 20; ++question) {
        setQuestion(AssessmentMaths::SineCurveNumber);
        for (const DrawRecord& line : DrawingRecord(*quiz.Picture1()).of(DrawKind::Line)) {
            if (line.colour != ColourFromNumber(12)) {
                continue;
            }
            for (const QPointF& end : {line.from, line.to}) {
                EXPECT_GE(end.y(), 0);
                EXPECT_LE(end.y(), 200 * 1.28);
            }
        }
    }
}

} // namespace
} // namespace quorinth
