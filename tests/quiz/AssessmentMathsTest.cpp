/*
 * Tests the self-assessment quiz form: its fixed window, the empty quiz chapter node, what each
 * question node sets, unknown question numbers, verdicts on clicking choices, the New Values
 * button, text sizes under enlargement, and what activation does to the toolbar. Each test drives
 * the QuizTest fixture's form through a contents node or setQuestion. Most first seed the random
 * stream or queue the draws, so the values are known. They then read back what was drawn on
 * Picture1 (the figure), Calcbox (the working) and Picture2 through DrawingRecord.
 */
#include "quiz/AssessmentMaths.h"

#include "frame/Contents.h"
#include "quiz/QuizTestSupport.h"
#include "support/DrawingRecord.h"
#include "toolkit/FormHost.h"
#include "toolkit/Toolbar.h"

#include <gmock/gmock.h>

namespace quorinth {
namespace {

using testing::ElementsAre;

// Every working carries this text, whether a question was set or not, so the tests use it to tell
// a working that holds only the footnote from one that holds more.
const QString Footnote = "Most values are rounded to two decimal places.";

// The inner size is 10440 by 6195 twips whichever topic sizing is in force. Equal minimum and
// maximum sizes keep the window from being resized, so the New Values button and SSFrame3 must fit
// inside the client area as drawn.
TEST_F(QuizTest, OpensAtItsFixedSizeOutsideTheTopicSizing) {
    EXPECT_FALSE(quiz.sizedAsTopic());
    EXPECT_EQ(quiz.innerWidth() * TwipsPerPixel, 10440);
    EXPECT_EQ(quiz.innerHeight() * TwipsPerPixel, 6195);
    EXPECT_GE(quiz.height(), 6195);
    EXPECT_EQ(quiz.window()->minimumSize(), quiz.window()->maximumSize());
    const QRect inside = quiz.client()->rect();
    EXPECT_TRUE(inside.contains(quiz.NewVals()->geometry()));
    EXPECT_TRUE(inside.contains(quiz.SSFrame3()->geometry()));
}

// The quiz chapter's node sets no question: blank picture, four empty choices; a click still
// shows the verdict of the grade the place had (Correct. after loading) and a working of the
// footnote alone, cut to the size of Picture2.
TEST_F(QuizTest, QuizChapterNodeShowsNoQuestion) {
    ASSERT_TRUE(OpenContentsNode(254));

    EXPECT_EQ(quiz.caption(), "Self Assessment Questions ");
    EXPECT_TRUE(quiz.Picture1()->record().empty());
    for (int index = 0; index < 4; ++index) {
        EXPECT_TRUE(quiz.SSOption1(index)->isEnabled());
        EXPECT_TRUE(quiz.SSOption1(index)->text().isEmpty());
    }
    EXPECT_EQ(quiz.SSFrame1()->title(), "Select the best answer.");
    EXPECT_TRUE(quiz.Label1()->text().isEmpty());
    EXPECT_FALSE(quiz.SSFrame2()->isEnabled());

    quiz.SSOption1(2)->click();

    EXPECT_TRUE(quiz.SSOption1(2)->isChecked());
    EXPECT_EQ(quiz.Label2()->text(), "Correct.");
    EXPECT_TRUE(quiz.SSFrame2()->isEnabled());
    EXPECT_EQ(DrawingRecord(*quiz.Calcbox()).texts(), QStringList{Footnote});
    // The footnote stands at its row where the font lets it, else higher: wholly within the part
    // of the working that Picture2 shows.
    const DrawRecord footnote = DrawingRecord(*quiz.Calcbox()).text(Footnote);
    EXPECT_EQ(footnote.from.x(), 15);
    EXPECT_LE(footnote.from.y(), DrawingRecord(*quiz.Calcbox()).rowY(195));
    // TextPlace is called only after CurrentPicture names the Calcbox, the surface the footnote
    // was drawn on.
    CurrentPicture = quiz.Calcbox();
    const QRectF footnotePlace = TextPlace(footnote);
    EXPECT_TRUE(QRectF(quiz.Picture2()->rect()).contains(footnotePlace))
        << footnotePlace.bottom() << " below " << quiz.Picture2()->height();
    // Picture2 holds an image as large as the whole working but is itself smaller both ways, so
    // the footnote must lie within the part it shows.
    EXPECT_EQ(quiz.Picture2()->picture().size(), quiz.Calcbox()->size());
    EXPECT_LT(quiz.Picture2()->width(), quiz.Calcbox()->width());
    EXPECT_LT(quiz.Picture2()->height(), quiz.Calcbox()->height());
}

// Node 255 + n sets question n with its title, its figure, its question and four choices.
TEST_F(QuizTest, EveryQuestionNodeSetsItsQuestion) {
    // Index n holds the title of node 255 + n. More titles than QuestionCount would not compile,
    // and fewer would leave empty strings that fail the title comparison.
    const QString titles[AssessmentMaths::QuestionCount] = {
        "Lowest Common Multiple.",
        "Square Roots.",
        "Pythagorean Theorem.",
        "Angle using Sine.",
        "Find Adjacent using Cos.",
        "Parallelogram Area.",
        "Triangle Area.",
        "Cylinder Surface Area.",
        "Sphere Surface Area.",
        "Cylinder Volume.",
        "Pyramid Volume.",
        "L1 as a Percentage of L2",
        "Percentage Change.",
        "Compound Interest.",
        "Proportional Parts Quantity Division.",
        "Multiplication of Fractions.",
        "Sector Area.",
        "Distributive Laws.",
        "Algebra Addition.",
        "Algebra Subtraction & Addition.",
        "Algebra Multiplication and Division.",
        "Multiplying and Dividing Standard Form or Index (SI) Numbers.",
        "Removing Brackets.",
        "Factorising.",
        "Solving Linear Equation.",
        "Gradient.",
        "Sine Curve.",
        "Degrees to Radians.",
        "Standard Deviation.",
    };
    // One seed before the loop makes every question's draws repeatable, so a failing number can be
    // run again with the same values.
    SeedRandomStream(255);
    for (int number = 0; number < AssessmentMaths::QuestionCount; ++number) {
        ASSERT_TRUE(OpenContentsNode(std::int16_t(255 + number)));
        // Titles are shown after a colon and three blanks, and the caption is the fixed "Self
        // Assessment Questions " with that title after it.
        const QString title = ":   " + titles[number];
        EXPECT_EQ(quiz.QuestionTitle(), title);
        EXPECT_EQ(quiz.caption(), "Self Assessment Questions " + title);
        EXPECT_FALSE(quiz.Picture1()->record().empty()) << number;
        EXPECT_FALSE(quiz.Label1()->text().isEmpty()) << number;
        EXPECT_TRUE(quiz.SSFrame1()->title().startsWith("Select '")) << number;
        for (const QString& choice : choices()) {
            EXPECT_FALSE(choice.isEmpty()) << number;
        }
        EXPECT_TRUE(DrawingRecord(*quiz.Calcbox()).has(Footnote));
        // Setting a question must record no skipped step as well as drawing its figure and text.
        EXPECT_TRUE(RecordedSkips().empty()) << number;
    }
}

// Any number without a question, and -1, sets none, also after a question: the question box is
// then as empty as after a fresh load, not left holding the question before.
TEST_F(QuizTest, UnknownQuestionNumbersSetNothing) {
    // With 29 titles the last question is 28, so 29 is the first number past the end and 1000 is
    // far past it. Each round first sets the lowest common multiple question, so the reset is
    // checked against a filled box.
    for (const int number : {-1, 29, 1000}) {
        setQuestion(AssessmentMaths::LowestMultipleNumber);
        setQuestion(number);
        EXPECT_TRUE(quiz.QuestionTitle().isEmpty());
        EXPECT_TRUE(quiz.Picture1()->record().empty());
        EXPECT_TRUE(quiz.Label1()->text().isEmpty()) << quiz.Label1()->text().toStdString();
        EXPECT_EQ(DrawingRecord(*quiz.Calcbox()).texts(), QStringList{Footnote});
    }
}

TEST_F(QuizTest, ChoicesShowTheirPlacesAndVerdicts) {
    // The draws give sides of 25 and 35, so the hypotenuse is √(625 + 1225) = √1850 ≈ 43.01. The
    // answer draws then put that at index 2, with Close at 0, Not Quite at 3 and Wrong at 1.
    QueueRandomFractions({FractionForValue(25, 25), FractionForValue(35, 35)});
    QueueAnswerDraws(0, {2, 0, 3, 1});
    setQuestion(AssessmentMaths::PythagorasNumber);

    EXPECT_EQ(quiz.SSFrame1()->title(), "Select 'Hypotenuse'");
    EXPECT_EQ(choices(), (std::array<QString, 4>{"38.71cm", "21.51cm", "43.01cm", "32.26cm"}));
    // The last pair clicks choice 1 again, so choosing a choice that is already checked must give
    // the same verdict.
    const std::pair<int, QString> verdicts[] = {
        {2, "Correct."}, {0, "Close."}, {3, "Not Quite."}, {1, "Wrong."}, {1, "Wrong."}};
    for (const auto& [index, verdict] : verdicts) {
        quiz.SSOption1(index)->click();
        EXPECT_EQ(quiz.Label2()->text(), verdict);
        for (int other = 0; other < 4; ++other) {
            // Exactly one choice is checked, and none is disabled after an answer, so the answer
            // can still be changed.
            EXPECT_EQ(quiz.SSOption1(other)->isChecked(), other == index);
            EXPECT_TRUE(quiz.SSOption1(other)->isEnabled());
        }
    }
    // Picture2 shows the working as an image, not as texts drawn on it.
    EXPECT_TRUE(DrawingRecord(*quiz.Picture2()).texts().isEmpty());
    EXPECT_FALSE(quiz.Picture2()->picture().isNull());
}

TEST_F(QuizTest, NewValuesKeepsTheQuestionAndChangesTheValues) {
    // Seed 5 is chosen so that the second draw of values differs from the first, which the
    // question text comparison below depends on.
    SeedRandomStream(5);
    setQuestion(AssessmentMaths::PythagorasNumber);
    const QString question = quiz.Label1()->text();
    quiz.SSOption1(1)->click();

    quiz.NewVals()->click();

    EXPECT_EQ(quiz.QuestionTitle(), ":   Pythagorean Theorem.");
    // The topic slot still names the same question, while the verdict, the checked choice,
    // SSFrame2 and Picture2 are cleared as for a new question.
    EXPECT_EQ(TopicPage[AssessmentMaths::TopicSlot], AssessmentMaths::PythagorasNumber);
    EXPECT_NE(quiz.Label1()->text(), question);
    EXPECT_TRUE(quiz.Label2()->text().isEmpty());
    EXPECT_FALSE(quiz.SSFrame2()->isEnabled());
    EXPECT_TRUE(quiz.Picture2()->picture().isNull());
    EXPECT_FALSE(quiz.SSOption1(1)->isChecked());
    EXPECT_FALSE(correctChoice().isEmpty());
}

// On a large screen the quiz's text keeps its size at level 0, and the level comes back rounded.
TEST_F(QuizTest, TextKeepsItsBaseSizeAtAnyScaleLevel) {
    // A level of 2.5 reads back as 2, so whole and fractional levels are both checked. Figure
    // texts stay at 9 and the footnote at 8.
    for (const float level : {2.0f, 2.5f}) {
        EnlargeLevel = level;
        setQuestion(AssessmentMaths::PythagorasNumber);
        for (const DrawRecord& text : DrawingRecord(*quiz.Picture1()).textItems()) {
            EXPECT_EQ(text.fontSize, 9) << text.text.toStdString();
        }
        EXPECT_EQ(DrawingRecord(*quiz.Calcbox()).text(Footnote).fontSize, 8);
        EXPECT_EQ(EnlargeLevel, 2);
        EXPECT_EQ(CurrentMousePointer(), MousePointer::Default);
    }
}

TEST_F(QuizTest, ActivatingHidesTheToolbarAndQuestionsStillDrawStretched) {
    // Both buttons are made visible first, so their hiding can only come from Form_Activate.
    SetToolbarButtonVisible(PrintButton, true);
    SetToolbarButtonVisible(ScaleUpButton, true);
    quiz.Form_Activate();

    EXPECT_FALSE(IsToolbarButtonVisible(PrintButton));
    EXPECT_FALSE(IsToolbarButtonVisible(ScaleUpButton));
    EXPECT_EQ(DrawStretchY, 1);
    EXPECT_EQ(CurrentForm, &quiz);
    EXPECT_EQ(CurrentPicture, quiz.Picture1());

    // After activation a question still draws its figure, here the 25cm opposite side at its
    // place.
    QueueRandomFractions({FractionForValue(25, 25), FractionForValue(35, 35)});
    setQuestion(AssessmentMaths::PythagorasNumber);
    EXPECT_TRUE(DrawingRecord(*quiz.Picture1()).textAt("opposite = 25cm", 30, 25));
}

} // namespace
} // namespace quorinth
