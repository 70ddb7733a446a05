// Page 4, the addition law with its ring of balls and pointer game, and page 5, the
// multiplication law with its dice and running score.

#include "DataAnalysisFixture.h"
#include "platform/Printer.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"

#include <QPushButton>
#include <algorithm>
#include <vector>

namespace quorinth {
namespace {

// Ring draws: Int(3r) + 1 gives 1 blue, 2 red, 3 green.
constexpr float BlueDraw = 0.1f;
constexpr float RedDraw = 0.5f;

// Helpers queue the random fractions the page will take next, so each drawing comes out as chosen,
// then count what the recorded picture shows.
class ProbabilityLawPagesTest : public DataAnalysisTest {
protected:
    // Page 4 drawn again with red balls where red is true, blue elsewhere, balls 1 to 8.
    void drawRing(const std::vector<bool>& red) {
        // Each ball takes one queued fraction in turn, so the vector's order is the order of balls
        // 1 to 8.
        for (const bool ball : red) {
            QueueRandomFractions({ball ? RedDraw : BlueDraw});
        }
        // Redrawing the page is what takes the queued fractions and lays out the new ring.
        window.results();
    }

    // One pointer turn, the next pointer then standing at the angle given.
    void pointer(int nextAngle) {
        // The angle is turned into the middle of one of eight equal slices of the unit range: 90
        // gives (2 + 0.5) / 8 = 0.3125, inside the slice for 2 × 45 degrees, so the draw lands on
        // that step with room either side.
        QueueRandomFractions({(float(nextAngle) / 45 + 0.5f) / 8});
        // The click scores the pointer that stands now; the queued fraction only places the one
        // after it.
        window.Trigger(0)->click();
    }

    // The red discs of the ring.
    int redBalls() const {
        const std::vector<DrawRecord> circles = picture().of(DrawKind::Circle);
        return int(std::count_if(circles.begin(), circles.end(), [](const DrawRecord& circle) {
            // Both the radius and the colour must match, so a circle of another size in colour 12
            // is not counted as a red ball.
            return circle.radius == 20 && circle.fill == ColourFromNumber(12);
        }));
    }

    // Each scored try writes exactly one of the two marks, so their sum is the number of tries
    // shown.
    int hitsAndMisses() const { return picture().count("Hit.") + picture().count("Miss."); }

    // Page 5 thrown once with these faces.
    void throwDice(const std::vector<int>& faces) {
        for (const int face : faces) {
            // Face f becomes the middle of the f-th sixth of the unit range: 1 gives 0.5 / 6 ≈
            // 0.083, 6 gives 5.5 / 6 ≈ 0.917.
            QueueRandomFractions({(float(face) - 0.5f) / 6});
        }
        // One click throws every die, each taking one queued fraction in order.
        window.Trigger(0)->click();
    }

    int dieFaces() const {
        const std::vector<DrawRecord> boxes = filledBoxes(11);
        // Each face shown fills three boxes in colour 11, so six boxes mean two dice.
        return int(boxes.size()) / 3;
    }
};

// Eighths reduce only when the count is even: 4/8 gives 1/2 and 6/8 gives 3/4, while 3/8, 5/8 and
// 1/8 stay as they are.
TEST_F(ProbabilityLawPagesTest, TheProbabilityLineReducesTheEighthsWhenBothPartsChange) {
    struct Case {
        std::vector<bool> red;
        QString decimal;
        std::optional<std::pair<QString, QString>> reduced;
    };
    const std::vector<Case> cases = {
        {{true, true, true, false, false, false, false, false}, "= 0.375", std::nullopt},
        {{true, true, true, true, false, false, false, false}, "= 0.5", std::pair{"1", "2"}},
        {{true, true, true, true, true, false, false, false}, "= 0.625", std::nullopt},
        {{true, true, true, true, true, true, false, false}, "= 0.75", std::pair{"3", "4"}},
        {{false, false, false, true, false, false, false, false}, "= 0.125", std::nullopt},
    };
    openPage(DataAnalysis::ProbAdditionPage);
    for (const Case& test : cases) {
        // The expected count of red balls is the number of true entries, e.g. 3 in the first case.
        const auto count = int(std::count(test.red.begin(), test.red.end(), true));
        SCOPED_TRACE(count);
        drawRing(test.red);
        EXPECT_EQ(redBalls(), count);
        EXPECT_TRUE(picture().fraction(QString::number(count), "8", 15, 8));
        EXPECT_TRUE(picture().textOnRow(test.decimal, 15));
        // A bare "=" text appears only before a reduced fraction; the decimal is written as a
        // single text such as "= 0.375".
        EXPECT_EQ(picture().has("="), test.reduced.has_value());
        if (test.reduced) {
            EXPECT_TRUE(picture().fraction(test.reduced->first, test.reduced->second, 15, 8));
        }
        // The working: one eighth for each red ball, then count/8 and the decimal.
        EXPECT_EQ(working().count("8"), count + 1);
        EXPECT_TRUE(working().fraction(QString::number(count), "8", 25, 8, 200));
        EXPECT_TRUE(working().textOnRow(test.decimal, 25));
    }
}

TEST_F(ProbabilityLawPagesTest, ARingWithoutRedBallsEndsWithTheFirstBallRed) {
    openPage(DataAnalysis::ProbAdditionPage);
    // A thousand rings' worth of zero draws, each giving blue, so the single red disc expected
    // below cannot come from the draws.
    for (int draw = 0; draw < 8 * 1000; ++draw) {
        QueueRandomFractions({0.0f});
    }
    window.results();
    EXPECT_EQ(redBalls(), 1);
    const DrawRecord red = [&] {
        for (const DrawRecord& circle : picture().of(DrawKind::Circle)) {
            if (circle.fill == ColourFromNumber(12)) {
                return circle;
            }
        }
        return DrawRecord{};
    }();
    // Ball 1 lies level with the pointer's pivot at (315, 125 × 1.28) and 115 to its left, where a
    // pointer at 180 degrees reaches.
    EXPECT_EQ(red.from, QPointF(135 + 65, 125 * 1.28));
    EXPECT_TRUE(picture().fraction("1", "8", 15, 8));
    EXPECT_TRUE(picture().textOnRow("= 0.125", 15));
}

TEST_F(ProbabilityLawPagesTest, EightPointerTriesScoreTheirHits) {
    openPage(DataAnalysis::ProbAdditionPage);
    window.Trigger(1)->click(); // "New Balls": a new game
    // Once a game starts the New Balls button is hidden until all eight tries are used.
    EXPECT_FALSE(window.Trigger(1)->isVisible());
    // Balls 2, 3 and 4 red: the pointer reaches them at 0, 90 and 270 degrees.
    drawRing({false, true, true, true, false, false, false, false});

    pointer(90);
    EXPECT_TRUE(picture().textAt("Hit.", 20, 28)) << "the first try points at ball 2";
    // The first pointer, width 2 from the pivot and pointing straight right, stands at 0 degrees,
    // where ball 2 lies.
    const std::vector<DrawRecord> pointers = picture().of(DrawKind::Line);
    EXPECT_TRUE(std::any_of(pointers.begin(), pointers.end(), [](const DrawRecord& line) {
        return line.penWidth == 2 && line.from == QPointF(315, 125 * 1.28) &&
               line.to.x() > line.from.x() && line.to.y() == line.from.y();
    }));
    // Tries 2 and 3 stand at 90 and 270 and hit balls 3 and 4; tries 4 to 8 stand at 180 on blue
    // ball 1 and miss; the last 180 only places a pointer never scored.
    for (const int next : {270, 180, 180, 180, 180, 180, 180}) {
        pointer(next);
    }
    EXPECT_EQ(picture().count("Hit."), 3);
    EXPECT_EQ(picture().count("Miss."), 5);
    // Rows are 13 apart from 15, so the eighth try writes at y 13 × 8 + 15 = 119.
    EXPECT_TRUE(picture().textAt("Miss.", 20, 13 * 8 + 15));
    // Three hits of eight tries give the score 3/8 = 0.375.
    EXPECT_TRUE(picture().fraction("3", "8", 230, 8, 380));
    EXPECT_TRUE(picture().textOnRow("= 0.375", 230, 380));
    EXPECT_FALSE(window.Trigger(1)->isVisible());

    // After eight tries the button scores nothing more; it only brings New Balls back.
    window.Trigger(0)->click(); // a ninth try only offers new balls
    EXPECT_EQ(hitsAndMisses(), 8);
    EXPECT_TRUE(window.Trigger(1)->isVisible());
}

TEST_F(ProbabilityLawPagesTest, AGameWithoutHitsScoresNothing) {
    openPage(DataAnalysis::ProbAdditionPage);
    window.Trigger(1)->click();
    drawRing({true, false, false, false, false, false, false, false}); // only ball 1, at 180
    for (int turn = 0; turn < 8; ++turn) {
        // Each queued pointer stands at 0 degrees, on ball 2, which is blue here.
        pointer(0);
    }
    EXPECT_EQ(picture().count("Miss."), 8);
    EXPECT_TRUE(picture().fraction("0", "8", 230, 8, 380));
    // A zero score is written "= 0", with no decimals.
    EXPECT_TRUE(picture().textOnRow("= 0", 230, 380));
}

TEST_F(ProbabilityLawPagesTest, TheGameOutlivesALeaveOfThePage) {
    openPage(DataAnalysis::ProbAdditionPage);
    window.Trigger(1)->click();
    pointer(0);
    pointer(0);
    openPage(DataAnalysis::FrequencyPage);
    openPage(DataAnalysis::ProbAdditionPage);
    EXPECT_EQ(hitsAndMisses(), 0) << "new balls, the old column gone";
    // The two tries before leaving still count, so this one writes on row 3 at y 54; the new ring
    // was not chosen, so it may hit or miss.
    pointer(0);
    EXPECT_EQ(hitsAndMisses(), 1);
    // The third try of the game, on the third row.
    EXPECT_TRUE(picture().textAt("Hit.", 20, 13 * 3 + 15) ||
                picture().textAt("Miss.", 20, 13 * 3 + 15));
}

TEST_F(ProbabilityLawPagesTest, ResetScoreEmptiesTheTableAndTheCounts) {
    openPage(DataAnalysis::ProbMultiplyPage);
    EXPECT_TRUE(picture().has("Throws = 1"));
    // Opening the page throws once with its default dice, here two faces.
    EXPECT_EQ(dieFaces(), 2);
    window.Trigger(1)->click();
    EXPECT_EQ(dieFaces(), 0);
    EXPECT_TRUE(picture().has("Throws = 0"));
    EXPECT_TRUE(picture().has("Success = 0"));
    // With no throws the ratio is shown as "= 0" rather than worked as a division by zero.
    EXPECT_TRUE(picture().fraction("Success 0", "Throws 0", 180, 10));
    EXPECT_TRUE(picture().textOnRow("= 0", 180, 300));
    window.Trigger(0)->click();
    EXPECT_TRUE(picture().has("Throws = 1"));
}

TEST_F(ProbabilityLawPagesTest, OneDieThrowingTheValueSoughtIsASuccess) {
    openPage(DataAnalysis::ProbMultiplyPage);
    enterValue(0, "1");
    enterValue(1, "3");
    window.Trigger(1)->click();
    QueueRandomFractions({0.4f});
    // 0.4 falls in the third sixth, from 2/6 ≈ 0.333 to 3/6 = 0.5, so the one die shows 3, the
    // value sought.
    window.Trigger(0)->click();
    EXPECT_EQ(dieFaces(), 1);
    EXPECT_TRUE(picture().has("Calculate the probability of 1, 3's. or any other single number."));
    EXPECT_TRUE(picture().has("Success = 1"));
    EXPECT_TRUE(picture().textOnRow("= 1", 180, 300));
    EXPECT_TRUE(working().fraction("1", "6", 25, 8, 0, 40));
    EXPECT_TRUE(working().fraction("1", "6", 25, 8, 40));
    // One die multiplies no sixths together, so no × sign appears.
    EXPECT_FALSE(working().has(QStringLiteral("\u00D7")));
}

TEST_F(ProbabilityLawPagesTest, TheRatioTakesFourDecimalsWithFiveOrSixDice) {
    struct Case {
        QString dice;
        QString ratio;
        QString power;
    };
    for (const Case& test : {Case{"3", "= 0.3333333", "216"}, Case{"5", "= 0.3333", "7776"},
                             Case{"6", "= 0.3333", "46656"}}) {
        SCOPED_TRACE(test.dice.toStdString());
        openPage(DataAnalysis::ProbMultiplyPage);
        enterValue(0, test.dice);
        enterValue(1, "1");
        window.Trigger(1)->click();
        const int dice = test.dice.toInt();
        for (int throwNumber = 0; throwNumber < 6; ++throwNumber) {
            // The first two throws show 1 on every die and succeed; the other four show 6 and
            // fail, a ratio of 2/6.
            throwDice(std::vector<int>(dice, throwNumber < 2 ? 1 : 6));
        }
        EXPECT_EQ(dieFaces(), dice);
        EXPECT_TRUE(picture().has("Throws = 6"));
        EXPECT_TRUE(picture().has("Success = 2"));
        EXPECT_TRUE(picture().textOnRow(test.ratio, 180, 300));
        // n dice multiply n sixths joined by n - 1 signs, giving 1 over 6 to the n, e.g. 5 dice,
        // four signs, 1/7776.
        EXPECT_EQ(working().count(QStringLiteral("\u00D7")), dice - 1);
        EXPECT_TRUE(working().fraction("1", test.power, 25, 8));
    }
}

// One success in 32 throws is 0.03125: a half on the fifth decimal rounds up, as by hand.
TEST_F(ProbabilityLawPagesTest, ARatioOnAHalfRoundsUp) {
    openPage(DataAnalysis::ProbMultiplyPage);
    enterValue(0, "5");
    enterValue(1, "1");
    window.Trigger(1)->click();
    throwDice(std::vector<int>(5, 1));
    // Thirty-one more throws of all sixes fail, taking the count to 32 with one success.
    for (int throwNumber = 1; throwNumber < 32; ++throwNumber) {
        throwDice(std::vector<int>(5, 6));
    }
    EXPECT_TRUE(picture().has("Throws = 32"));
    EXPECT_TRUE(picture().textOnRow("= 0.0313", 180, 300));
}

TEST_F(ProbabilityLawPagesTest, PrintingThrowsTwice) {
    openPage(DataAnalysis::ProbMultiplyPage);
    PrinterCapture printer;
    ToolbarAction(PrintButton);
    // Opening threw once and printing twice more, so three throws stand.
    EXPECT_TRUE(picture().has("Throws = 3"));
    EXPECT_TRUE(picture().textOnRow(QStringLiteral("= 2.14335E-05"), 280));
}

} // namespace
} // namespace quorinth
