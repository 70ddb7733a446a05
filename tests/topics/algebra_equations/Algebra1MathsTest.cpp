#include "topics/algebra_equations/Algebra1Maths.h"

#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "support/TopicPageTest.h"
#include "toolkit/Drawing.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/ToolbarAction.h"

#include <QStringList>
#include <optional>
#include <utility>

namespace quorinth {
namespace {

constexpr int Algebra1Slot = 133;
const QString Times = QStringLiteral(" \u00D7 ");

// A text drawn at the logical (x, y) in a colour, size and boldness.
struct PlacedText {
    QString text;
    double x;
    double y;
    std::int32_t colour;
    int size = 10;
    bool bold = true;
};

class Algebra1MathsTest : public TopicPageTest<Algebra1Maths> {
protected:
    static void expectPlaced(const DrawingRecord& record, const std::vector<PlacedText>& texts) {
        for (const PlacedText& expected : texts) {
            SCOPED_TRACE(expected.text.toStdString());
            ASSERT_TRUE(record.textAt(expected.text, expected.x, expected.y));
            const DrawRecord item = record.text(expected.text);
            EXPECT_EQ(item.colour, ColourFromNumber(expected.colour));
            EXPECT_EQ(item.fontSize, expected.size + 1);
            EXPECT_EQ(item.bold, expected.bold);
        }
    }

    // The working's lines at x 10, colour 9, size 8 and plain, 25 apart from y 20.
    void expectWorking(const QStringList& lines) const {
        const DrawingRecord record = working();
        for (int index = 0; index < lines.size(); ++index) {
            SCOPED_TRACE(lines[index].toStdString());
            ASSERT_TRUE(record.textAt(lines[index], 10, 20 + 25 * index));
            const DrawRecord item = record.text(lines[index]);
            EXPECT_EQ(item.colour, ColourFromNumber(9));
            EXPECT_FALSE(item.bold);
        }
    }

    QStringList notes() const { return {NotesText[1], NotesText[2], NotesText[3], NotesText[4]}; }
};

TEST_F(Algebra1MathsTest, EveryPageOffersItsValuesTheEquationEditorAndTheWorking) {
    struct Page {
        QString caption;
        std::vector<QString> buttons;
        std::vector<QString> labels;
    };
    const std::vector<QString> four = {"Variable a", "Variable b", "Variable c", "Variable d"};
    const Page pages[] = {
        {"ALGEBRA 1:   Combining of Like Terms.", {"Variable a"}, {"9"}},
        {"ALGEBRA 1:   Combining of Unlike Terms.", four, {"9", "6", "2", "3"}},
        {"ALGEBRA 1:   Changing the Signs.", four, {"9", "6", "2", "3"}},
        {"ALGEBRA 1:   Formula Transformation.", {"Side a", "Side b"}, {"9cm", "6cm"}},
        {"ALGEBRA 1:   Algebra Addition.", {"Variable a", "Variable b"}, {"9", "6"}},
        {"ALGEBRA 1:   Algebra Subtraction.", {"Variable b"}, {"6"}},
        {"ALGEBRA 1:   Algebra Addition and Subtraction.", {"Variable a"}, {"9"}},
        {"ALGEBRA 1:   Algebra Subtraction and Addition.",
         {"Variable a", "Variable b"},
         {"9", "6"}},
    };
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        openPage(page);
        EXPECT_EQ(window.caption(), pages[page].caption);
        expectOffered(pages[page].buttons, pages[page].labels);
        EXPECT_EQ(ToolbarMask[Algebra1Slot], 15);
        window.SelectButton(0)->click();
        EXPECT_EQ(ValueHeading,
                  page == Algebra1Maths::FormulaTransformationPage ? "Length." : "Decimal No.");
        TheInputForm().unload();
    }
}

TEST_F(Algebra1MathsTest, LikeTermsPageSumsTheGroupsAndWorksTheResultForA) {
    openPage(Algebra1Maths::LikeTermsPage);
    const DrawingRecord record = picture();
    expectPlaced(record, {{"Find the sum of the following.", 20, 10, 12, 8},
                          {"Group variables 6a, 3a, 4a, 7a, 3a, 2a, 5a", 20, 70, 9},
                          {"and -8a -5a, -4a, -1a, -2a", 350, 70, 6},
                          {"Result when a is '9' = 90", 20, 160, 3},
                          {"Variable a = 9", 350, 200, 1},
                          {"Futher simplification is possible i.e. -1a is normally written as -a.",
                           200, 305, 0, 8, false}});
    const DrawRecord heading = record.text("Find the sum of the following.");
    EXPECT_TRUE(record.textAt("6a, -5a, 3a, 4a, -8a, 7a, -4a, 3a, -1a, -2a, 2a, 5a",
                              TextEnd(heading) + 10, 10));
    EXPECT_TRUE(record.text("Examples.").underline);
    // The example the equation editor takes: no stray bracket.
    EXPECT_TRUE(record.textAt("(-8)" + Times + "a + (-5)" + Times + "a + (-4)" + Times +
                                  "a + (-1)" + Times + "a + (-2)" + Times + "a",
                              50, 280));

    expectWorking({"6 + 3 + 4 + 7 + 3 + 2 + 5 = 30", "(-8) + (-5) + (-4) + (-1) + (-2) = -20",
                   "30" + Times + "9 = 270", "(-20)" + Times + "9 = (-180)", "270 + (-180) = 90"});
    EXPECT_EQ(window.Calcbox()->height(), 167);
}

// The last working line adds the two products as their rows show them, both in one format. A
// result beyond a single's range reads "too large".
TEST_F(Algebra1MathsTest, LikeTermsPageWorksTheTypedValue) {
    struct Case {
        double typed;
        QString result;
        QString lastLine;
    };
    const Case cases[] = {
        {-3.5, "' = (-35)", "(-105) + 70 = (-35)"},
        {0.33, "' = 3.30", "9.90 + (-6.60) = 3.30"},
        {0, "' = 0", "0 + 0 = 0"},
        {3e38, "' = too large", "too large + too large = too large"},
        // Every figure of a whole sum of ten figures, not a single's seven (-2.469136E+09).
        {123456789, "' = 1234567900", "3703703700 + (-2469135800) = 1234567900"},
        // The products as their rows round them (it read 9.999 + (-6.666) = 3.33).
        {0.3333, "' = 3.33", "10 + (-6.67) = 3.33"},
        // Both with two decimals (it read (-2999999.70) + (1999999.8)).
        {-99999.995, "' = (-999999.90)", "(-2999999.70) + 1999999.80 = (-999999.90)"},
        // Two decimals a single does not hold (a single wrote 2962963, and the line added to
        // 987654.25).
        {98765.4375, "' = 987654.38", "2962963.13 + (-1975308.75) = 987654.38"},
    };
    openPage(Algebra1Maths::LikeTermsPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed);
        storeValue(0, entry.typed);
        const DrawingRecord record = picture();
        ASSERT_EQ(record.row(record.rowY(160)).size(), 1u);
        EXPECT_TRUE(record.row(record.rowY(160))[0].text.endsWith(entry.result));
        EXPECT_TRUE(working().textAt(entry.lastLine, 10, 120));
        expectNoInvalidNumber();
    }
    enterValue(0, "-3.5");
    EXPECT_EQ(label(0), "(-3.5)"); // as the value dialog writes it
    EXPECT_TRUE(picture().textAt("Result when a is '(-3.50)' = (-35)", 20, 160));
    EXPECT_TRUE(picture().has("Variable a = (-3.50)"));
}

TEST_F(Algebra1MathsTest, UnlikeTermsPageWorksEachGroupApart) {
    openPage(Algebra1Maths::UnlikeTermsPage);
    const DrawingRecord record = picture();
    expectPlaced(record, {{"(-3a) + 7a + (-2a) = 2a = 18", 50, 70, 1},
                          {"(-5b) + (-7b) = (-12b) = (-72)", 50, 90, 2},
                          {"9c + 4c + (-5c) + 2c + 5c = 15c = 30", 50, 110, 3},
                          {"4d + 8d = 12d = 36", 50, 130, 4},
                          {"2a + (-12b) + 15c + 12d", 50, 150, 9},
                          {"Variable a = 9", 450, 220, 1},
                          {"Variable d = 3", 450, 280, 1},
                          {"d = 3.2", 20, 280, 8, 8, false}});
    const DrawRecord heading = record.text("Find the sum of the following.");
    EXPECT_TRUE(record.textAt("9c, -5b, 4c, 4d, -5c, 8d, -3a, 7a, -2a, -7b, 2c, 5c",
                              TextEnd(heading) + 20, 10));
    expectWorking({"2" + Times + "9 = 18", "(-12)" + Times + "6 = (-72)", "15" + Times + "2 = 30",
                   "12" + Times + "3 = 36"});
    EXPECT_EQ(window.Calcbox()->height(), 134);

    enterValue(2, "-4.5");
    EXPECT_TRUE(picture().has("9c + 4c + (-5c) + 2c + 5c = 15c = (-67.50)"));
    EXPECT_TRUE(working().has("15" + Times + "(-4.50) = (-67.50)"));
}

TEST_F(Algebra1MathsTest, ChangingSignsPageComparesTheBracketsWithTheirRemoval) {
    openPage(Algebra1Maths::ChangingSignsPage);
    expectPlaced(picture(), {{"a + (b - c + d) = 16", 50, 50, 1},
                             {"a + b - c + d = 16", 50, 75, 4},
                             {"a - (b + c - d) = 4", 50, 130, 5},
                             {"a - b - c + d = 4", 50, 155, 9},
                             {"Variable b = 6", 50, 240, 2},
                             {"a - (b + c - d)   a - b + c - d", 350, 17, 8, 8, false}});
    expectWorking(
        {"9 + (6 - 2 + 3) = 16", "9 + 6 - 2 + 3 = 16", "9 - (6 + 2 - 3) = 4", "9 - 6 - 2 + 3 = 4"});

    // The example values of the page: negatives in brackets, inside the brackets too.
    for (const auto& [index, typed] : {std::pair{0, "5"}, {1, "-2"}, {2, "-7"}, {3, "3"}}) {
        enterValue(index, typed);
    }
    EXPECT_TRUE(picture().has("a + (b - c + d) = 13"));
    EXPECT_TRUE(picture().has("a - b - c + d = 17"));
    expectWorking({"5 + ((-2) - (-7) + 3) = 13", "5 + (-2) - (-7) + 3 = 13",
                   "5 - ((-2) + (-7) - 3) = 17", "5 - (-2) - (-7) + 3 = 17"});
}

TEST_F(Algebra1MathsTest, BracketRulesPanelStandsBesideTheSigns) {
    openPage(Algebra1Maths::ChangingSignsPage);
    const DrawingRecord record = picture();
    expectPlaced(record, {{"A minus sign in front of an open", 320, 265, 0, 8, false},
                          {"the brackets when they are removed.", 320, 295, 0, 8, false},
                          {"a + (b + c) = a + b + c", 550, 250, 0, 8, false},
                          {"a - (b - c) = a - b + c", 550, 295, 0, 8, false}});
    const DrawRecord heading = record.text("Rules for removing brackets.");
    EXPECT_TRUE(heading.bold);
    EXPECT_TRUE(heading.underline);
    EXPECT_EQ(record.of(DrawKind::Line).size(), 3u); // the three dividers
}

TEST_F(Algebra1MathsTest, FormulaTransformationPageMakesCAndThenBTheSubject) {
    openPage(Algebra1Maths::FormulaTransformationPage);
    const DrawingRecord record = picture();
    expectPlaced(record, {{"Area of rectangle c = length side a" + Times + "length side b", 270, 25,
                           0, 8, true},
                          {"Example 1. Transpose the formula to make c the subject.", 20, 5, 1, 8},
                          {"5).", 50, 152, 8, 8, false},
                          {"c = a" + Times + "b", 100, 150, 1},
                          {"Example 2. Now to make b the subject.", 20, 175, 4, 8},
                          {"Divide L.H.S and R.H.S by a and cancel.", 275, 240, 0, 8, false}});
    EXPECT_TRUE(record.fraction("c", "b", 30, 10, 100));
    EXPECT_TRUE(record.fraction("a" + Times + "b", "a", 240, 10, 92));
    EXPECT_TRUE(record.fraction("c", "a", 270, 10, 100));
    // Each example's last line ends with the area and the sides of the rectangle, 20 apart.
    const auto lastLine = [&record](double y) {
        QStringList texts;
        for (const DrawRecord& item : record.row(record.rowY(y))) {
            if (item.from.x() >= 275) {
                texts << item.text;
            }
        }
        return texts;
    };
    const QString area = QStringLiteral("Area c = 54cm\u00B2");
    EXPECT_EQ(lastLine(150), QStringList({area, "Side a = 9cm", "Side b = 6cm"}));
    EXPECT_EQ(lastLine(270), QStringList({"Side b = 6cm", area, "Side a = 9cm"}));
    EXPECT_TRUE(record.textAt("Side a = 9cm", TextEnd(record.text(area)) + 20, 150));

    const DrawingRecord worked = working();
    EXPECT_TRUE(worked.fraction("54", "6", 30, 8, 10));
    EXPECT_TRUE(worked.textAt("4).  9" + Times + "6 = 54", 10, 120));
    EXPECT_TRUE(worked.textAt("5).  54 = 9" + Times + "6", 10, 150));
    EXPECT_TRUE(worked.textAt("1).  9" + Times + "6 = 54", 10, 190));
    EXPECT_TRUE(worked.fraction("9" + Times + "6", "9", 220, 8, 10));
    EXPECT_TRUE(worked.fraction("54", "9", 220, 8, 40));
    EXPECT_TRUE(worked.fraction("54", "9", 250, 8, 10));
    EXPECT_EQ(window.Calcbox()->height(), 300);
}

TEST_F(Algebra1MathsTest, FormulaTransformationPageWorksTheTypedSides) {
    struct Case {
        QString sideA;
        QString sideB;
        QString area;
        QString product;
        QString fractionOver; // the last fraction's denominator
        QString undefined{};  // what the lines that divide by a side of 0 say after them
        int undefinedLines = 0;
    };
    const Case cases[] = {
        {"9", "9", QStringLiteral("Area c = 81cm\u00B2"), "4).  9" + Times + "9 = 81", "9"},
        {"2.5", "6", QStringLiteral("Area c = 15cm\u00B2"), "4).  2.50" + Times + "6 = 15", "2.50"},
        // c ÷ a and c ÷ b do not exist for a side of 0: the lines that divide by it say so.
        {"9", "0", QStringLiteral("Area c = 0cm\u00B2"), "4).  9" + Times + "0 = 0", "9",
         "undefined, as b is 0", 3},
        {"0", "6", QStringLiteral("Area c = 0cm\u00B2"), "4).  0" + Times + "6 = 0", "0",
         "undefined, as a is 0", 2},
    };
    openPage(Algebra1Maths::FormulaTransformationPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.sideA.toStdString());
        ClearRecordedSkips();
        enterValue(0, entry.sideA);
        enterValue(1, entry.sideB);
        EXPECT_TRUE(RecordedSkips().empty());
        EXPECT_TRUE(picture().textAt(entry.area, 275, 150));
        EXPECT_TRUE(working().textAt(entry.product, 10, 120));
        EXPECT_TRUE(
            working().fraction(entry.product.section(" = ", 1), entry.fractionOver, 250, 8));
        EXPECT_EQ(working().texts().filter(QRegularExpression("^undefined")),
                  QStringList(entry.undefinedLines, entry.undefined));
    }
    EXPECT_TRUE(picture().has("Side a = 0cm"));
}

// Example 1's working ends with the area in its unit, as the picture beside it shows it: with
// sides 2.75 and 0.275 the picture read "Area c = 0.76cm²" and the working 0.75625 alone.
TEST_F(Algebra1MathsTest, FormulaTransformationWorkingEndsWithThePicturesArea) {
    struct Case {
        QString sideA;
        QString sideB;
        QString shown;  // the picture's
        QString worked; // the working's, after step 5
    };
    const Case cases[] = {
        {"2.75", "0.275", "0.76cm\u00B2", "0.75625cm\u00B2 \u2248 0.76cm\u00B2"},
        {"1.25", "3.75", "4.69cm\u00B2", "4.6875cm\u00B2 \u2248 4.69cm\u00B2"},
        {"9", "6", "54cm\u00B2", "54cm\u00B2"},
        {"2.5", "0.5", "1.25cm\u00B2", "1.25cm\u00B2"},
    };
    openPage(Algebra1Maths::FormulaTransformationPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.worked.toStdString());
        enterValue(0, entry.sideA);
        enterValue(1, entry.sideB);
        EXPECT_TRUE(picture().textAt("Area c = " + entry.shown, 275, 150));
        const std::vector<DrawRecord> step5 = working().row(working().rowY(150));
        ASSERT_EQ(step5.size(), 2u);
        EXPECT_EQ(step5[1].text.toStdString(), ("Area c = " + entry.worked).toStdString());
    }
}

// A side of 0: the lines that divide by it say so after all they show, over no other text, and
// the picture's b = c / a names no b while a is 0 (it read "Side b = 9cm" there).
TEST_F(Algebra1MathsTest, ASideOfZeroPrintsNoTextOverAnotherAndNoSideBTheAreaCannotGive) {
    struct Case {
        QString sideA;
        QString sideB;
        QString sideBFromArea; // beside b = c / a
    };
    const Case cases[] = {
        {"0", "6", "Side b: undefined, as a is 0"},
        {"9", "0", "Side b = 0cm"},
        {"0", "0", "Side b: undefined, as a is 0"},
        {"9", "6", "Side b = 6cm"},
    };
    openPage(Algebra1Maths::FormulaTransformationPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.sideA + " " + entry.sideB).toStdString());
        enterValue(0, entry.sideA);
        enterValue(1, entry.sideB);
        EXPECT_TRUE(picture().textAt(entry.sideBFromArea, 275, 270));
        for (PictureBox* surface : {window.Picture1(), window.Calcbox()}) {
            CurrentPicture = surface;
            const std::vector<DrawRecord> texts = DrawingRecord(*surface).textItems();
            for (std::size_t first = 0; first < texts.size(); ++first) {
                for (std::size_t second = first + 1; second < texts.size(); ++second) {
                    EXPECT_TRUE(ItemsApart(texts[first], texts[second]));
                }
            }
        }
    }
}

// A stroke that crosses the figures whose letters cover `ink`: from near their left to near their
// right, its middle in the middle half of their height.
testing::AssertionResult StrikesThrough(const DrawRecord& stroke, const QRectF& ink) {
    constexpr double NearEnd = 1;
    const QLineF line(stroke.from, stroke.to);
    const double left = std::min(line.x1(), line.x2());
    const double right = std::max(line.x1(), line.x2());
    if (std::abs(left - ink.left()) <= NearEnd && std::abs(right - ink.right()) <= NearEnd &&
        std::abs(line.center().y() - ink.center().y()) <= ink.height() / 4) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "stroke (" << line.x1() << ", " << line.y1() << ") to (" << line.x2() << ", "
           << line.y2() << ") misses the figures at (" << ink.left() << ", " << ink.top()
           << ") to (" << ink.right() << ", " << ink.bottom() << ")";
}

// Each stroke of the working crosses the figures it cancels as the face draws them, whatever the
// sides and the scale: b in step 3 of the first example (the fraction's denominator and the b
// after it), a in step 2 of the second (the first fraction's numerator and denominator). Placed
// by fixed offsets, those of step 3 stood mostly below the 6 they cancelled.
TEST_F(Algebra1MathsTest, CancellingStrokesRunThroughTheFiguresTheyCancel) {
    const std::pair<QString, QString> sides[] = {
        {"9", "6"}, {"9", "0.0777"}, {"0.0777", "9"}, {"-123456.75", "0"}, {"0", "-3.5"}};
    for (const float level : {0.0f, 1.0f, 2.0f, 3.0f}) {
        for (const auto& [sideA, sideB] : sides) {
            SCOPED_TRACE(sideA.toStdString() + " " + sideB.toStdString() + " at level " +
                         std::to_string(level));
            EnlargeLevel = level;
            openPageWith(Algebra1Maths::FormulaTransformationPage, {{0, sideA}, {1, sideB}});
            const DrawingRecord worked = working();
            CurrentPicture = window.Calcbox();
            // The sides as the working writes them, read from step 4: "4).  a × b = c".
            const QStringList step4 = worked.row(120).front().text.mid(5).split(" = ");
            const QString a = step4[0].section(Times, 0, 0);
            const QString b = step4[0].section(Times, 1, 1);
            // The first text reading so whose top lies in the picture rows from top to bottom.
            const auto textBetween = [&worked](const QString& text, double top, double bottom) {
                for (const DrawRecord& item : worked.textItems()) {
                    if (item.text == text && item.from.y() > top && item.from.y() < bottom) {
                        return item;
                    }
                }
                ADD_FAILURE() << "no \"" << text.toStdString() << "\" from row " << top;
                return DrawRecord{};
            };
            const QRectF cancelled[] = {
                InkPlace(textBetween(b, 90, 110), "", b),
                InkPlace(textBetween(Times.trimmed() + " " + b, 89, 91), Times.trimmed() + " ", b),
                InkPlace(textBetween(a + Times + b, 190, 220), "", a),
                InkPlace(textBetween(a, 220, 240), "", a)};
            const std::vector<DrawRecord> strokes = worked.lines(12);
            std::vector<DrawRecord> slanted;
            std::ranges::copy_if(strokes, std::back_inserter(slanted), [](const DrawRecord& line) {
                return line.from.y() != line.to.y();
            });
            ASSERT_EQ(slanted.size(), std::size(cancelled));
            for (std::size_t index = 0; index < slanted.size(); ++index) {
                SCOPED_TRACE(index);
                EXPECT_TRUE(StrikesThrough(slanted[index], cancelled[index]));
            }
        }
    }
}

// The working is given its height anew at every drawing: redraws never let it grow.
TEST_F(Algebra1MathsTest, RedrawsKeepTheWorkingsHeight) {
    for (const float level : {0.0f, 2.0f}) {
        SCOPED_TRACE(level);
        EnlargeLevel = level;
        openPage(Algebra1Maths::FormulaTransformationPage);
        const int height = window.Calcbox()->height();
        EXPECT_EQ(height, level < 1 ? 300 : 600);
        window.results();
        window.results();
        EXPECT_EQ(window.Calcbox()->height(), height);
    }
}

TEST_F(Algebra1MathsTest, TermsPagesWorkTheirExpressionOnThePictureAndInTheWorking) {
    struct Page {
        int page;
        QString result;
        std::int32_t resultColour;
        QString firstWorking;
        bool boldExample;
        QString lastComment;
        bool showsA;
        bool showsB;
    };
    const Page pages[] = {
        {Algebra1Maths::AdditionPage, "= 102", 9,
         "= (8" + Times + "9 ) + (1" + Times + "6) + (4" + Times + "6)", true, "", true, true},
        {Algebra1Maths::SubtractionPage, "= (-12)", 9, "= (7" + Times + "6) - (9" + Times + "6)",
         true, "apply sign rules to multiplication.", false, true},
        {Algebra1Maths::AdditionSubtractionPage, "= 63", 9,
         "= (8" + Times + "9 ) + (3" + Times + "9 ) - (4" + Times + "9)", true,
         "apply sign rules to multiplication.", true, false},
        {Algebra1Maths::SubtractionAdditionPage, "= 87", 5,
         "= (7" + Times + "9 ) - (2" + Times + "6) + (4" + Times + "9)", false,
         "apply sign rules to multiplication before subtracting.", true, true},
    };
    for (const Page& entry : pages) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        const DrawingRecord record = picture();
        expectPlaced(record, {{entry.result, 120, 180, entry.resultColour},
                              {"Example.", 50, 60, 8, 8, entry.boldExample}});
        EXPECT_EQ(record.has("Variable a = 9"), entry.showsA);
        EXPECT_EQ(record.has("Variable b = 6"), entry.showsB);
        if (!entry.lastComment.isEmpty()) {
            EXPECT_TRUE(
                record.textAt(entry.lastComment, TextEnd(record.text(entry.result)) + 40, 180));
        }
        EXPECT_TRUE(working().textAt(entry.firstWorking, 10, 25));
        EXPECT_TRUE(working().textAt(entry.result, 10, 100));
        EXPECT_EQ(window.Calcbox()->height(), 134);
    }
    // The addition page has two fixed lines in place of the comment on step 3.
    openPage(Algebra1Maths::AdditionPage);
    EXPECT_TRUE(picture().textAt("Carry out calculation as mixed variables", 220, 149));
    EXPECT_TRUE(picture().textAt("cannot be simplified further.", 220, 160));
}

TEST_F(Algebra1MathsTest, TermsPagesWriteTypedValuesAsTheyAreShown) {
    openPage(Algebra1Maths::AdditionSubtractionPage);
    enterValue(0, "-2");
    EXPECT_TRUE(working().textAt(
        "= (8" + Times + "(-2) ) + (3" + Times + "(-2) ) - (4" + Times + "(-2))", 10, 25));
    EXPECT_TRUE(picture().has("= (-14)"));

    openPage(Algebra1Maths::AdditionPage);
    enterValue(0, "2.25");
    EXPECT_TRUE(picture().has("Variable a = 2.25"));
    EXPECT_TRUE(working().textAt("= 8" + Times + "2.25 + 5" + Times + "6", 10, 75));

    openPage(Algebra1Maths::SubtractionPage);
    enterValue(0, "-0.25");
    EXPECT_TRUE(picture().has("= 0.50"));
    EXPECT_TRUE(working().textAt("= -2" + Times + "(-0.25)", 10, 75));
}

TEST_F(Algebra1MathsTest, SidesAreHeldToNine) {
    openPage(Algebra1Maths::FormulaTransformationPage);
    {
        MessageCapture messages;
        enterValue(0, "12");
        EXPECT_EQ(RangeMessageTexts(messages),
                  std::vector<QString>{
                      "Your input value is out of range and has been restricted to 9cm"});
        EXPECT_EQ(label(0), "9cm");
    }
    for (const QString typed : {"9", "2.5", "0"}) {
        MessageCapture messages;
        enterValue(1, typed);
        EXPECT_TRUE(messages.messages().empty()) << typed.toStdString();
    }
    EXPECT_EQ(label(1), "0cm");
}

TEST_F(Algebra1MathsTest, TypedValueLastsThroughRedrawsUntilThePageIsChosenAgain) {
    openPage(Algebra1Maths::AdditionPage);
    enterValue(0, "2");
    window.Form_Resize();
    EXPECT_TRUE(picture().has("Variable a = 2"));
    EXPECT_EQ(printedPictures(), 2); // the page and its working
    EXPECT_TRUE(picture().has("= 46"));
    EXPECT_TRUE(working().has("= 46"));

    openPage(Algebra1Maths::AdditionPage);
    EXPECT_EQ(label(0), "9");
    EXPECT_TRUE(picture().has("= 102"));
}

TEST_F(Algebra1MathsTest, CalculationsWindowShowsTheWorkingOfThePage) {
    for (int page = 0; page < 8; ++page) {
        expectCalculationsShowWorking(page);
        EXPECT_EQ(CalcInTopic, False);
    }
}

TEST_F(Algebra1MathsTest, NotesFollowThePage) {
    openPage(Algebra1Maths::ChangingSignsPage);
    window.TheoryButton();
    EXPECT_TRUE(NotesText[1].startsWith("The positive and negative sings are frequently changed"));
    EXPECT_EQ(Theory::instance().caption(), "ALGEBRA 1:   Changing the Signs.");

    openPage(Algebra1Maths::FormulaTransformationPage);
    window.TheoryButton();
    EXPECT_FALSE(NotesText[2].isEmpty());
    EXPECT_TRUE(NotesText[3].isEmpty());
    EXPECT_TRUE(NotesText[4].isEmpty());

    openPage(Algebra1Maths::AdditionPage);
    window.TheoryButton();
    const QStringList terms = notes();
    EXPECT_FALSE(terms.contains(QString()));
    for (int page = Algebra1Maths::SubtractionPage; page <= Algebra1Maths::SubtractionAdditionPage;
         ++page) {
        openPage(page);
        window.TheoryButton();
        EXPECT_EQ(notes(), terms) << page;
    }
}

// A typed value is written as typed in its label, its value line and the working rows that use
// it (0.0125 read "0.013", -0.001234 "(-0.001)", 51.723 "51.72"); the results keep two decimals,
// three significant figures under a tenth.
TEST_F(Algebra1MathsTest, TypedValuesAreWrittenAsTypedInTheWorking) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QStringList picture;
        QStringList working;
    };
    const Case cases[] = {
        {Algebra1Maths::LikeTermsPage,
         0,
         "0.0125",
         "0.0125",
         {"Variable a = 0.0125", "Result when a is '0.0125' = 0.13"},
         {"30" + Times + "0.0125 = 0.38"}},
        {Algebra1Maths::UnlikeTermsPage,
         1,
         "-0.001234",
         "(-0.001234)",
         {"Variable b = (-0.001234)"},
         // Three figures under a tenth (it read 0.015).
         {"(-12)" + Times + "(-0.001234) = 0.0148"}},
        {Algebra1Maths::ChangingSignsPage,
         2,
         "51.723",
         "51.723",
         {"Variable c = 51.723"},
         {"9 + (6 - 51.723 + 3) = (-33.72)"}},
        {Algebra1Maths::AdditionPage,
         0,
         "51.723",
         "51.723",
         {"Variable a = 51.723"},
         {"= 8" + Times + "51.723 + 5" + Times + "6"}},
        {Algebra1Maths::FormulaTransformationPage,
         0,
         "0.0125",
         "0.0125cm",
         {"Side a = 0.0125cm"},
         {"4).  0.0125" + Times + "6 = 0.075"}},
        {Algebra1Maths::FormulaTransformationPage,
         1,
         "2.5",
         "2.50cm",
         {"Side b = 2.50cm"},
         {"4).  9" + Times + "2.50 = 22.50"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(window.pages()[entry.page].values[entry.index].text(), entry.label);
        if (entry.page == Algebra1Maths::FormulaTransformationPage) {
            // The dialog wrote the side to two decimals; the page writes it back as typed.
            EXPECT_EQ(label(entry.index), entry.label);
        }
        const QStringList picture = this->picture().texts();
        for (const QString& text : entry.picture) {
            EXPECT_TRUE(picture.contains(text)) << text.toStdString();
        }
        const QStringList working = this->working().texts();
        for (const QString& text : entry.working) {
            EXPECT_TRUE(working.contains(text)) << working.join(" | ").toStdString();
        }
    }
    openPage(Algebra1Maths::LikeTermsPage);
    EXPECT_EQ(label(0), "9");
    EXPECT_TRUE(picture().has("Variable a = 9"));
}

// Results are worked from the decimals typed, a half rounded away from zero (8 × 1.005 + 5 × 2.675
// is 21.415, which single precision read 21.41), and every working line gives its result from the
// numbers it shows.
TEST_F(Algebra1MathsTest, WorkedLinesHoldForTheNumbersTheyShow) {
    openPage(Algebra1Maths::AdditionPage);
    enterValue(0, "1.005");
    enterValue(1, "2.675");
    EXPECT_TRUE(picture().textAt("= 21.42", 120, 180));
    EXPECT_TRUE(working().textAt("= 21.42", 10, 100));

    // The sum of the two groups adds the products as their rows show them: where the products to
    // two decimals would add to another sum (5.00 + (-3.34) makes 1.66, not 1.67), the rows and
    // the sum take the figures it needs.
    openPage(Algebra1Maths::LikeTermsPage);
    enterValue(0, "0.1668");
    EXPECT_TRUE(working().textAt("30" + Times + "0.1668 = 5.004", 10, 70));
    EXPECT_TRUE(working().textAt("(-20)" + Times + "0.1668 = (-3.336)", 10, 95));
    EXPECT_TRUE(working().textAt("5.004 + (-3.336) = 1.67", 10, 120));
}

// The area is the exact product of the sides as typed wherever it has at most fifteen figures, so
// that "a × b = c" and "c ÷ b = a" hold as written (1.25 × 3.75 is 4.6875, which 4.69 is not); past
// that, the fewest figures that divide back to the sides as typed.
TEST_F(Algebra1MathsTest, FormulaTransformationAreaIsTheExactProduct) {
    struct Case {
        QString sideA;
        QString sideB;
        QString area;
    };
    const Case cases[] = {
        {"9", "6", "54"},
        {"1.25", "3.75", "4.6875"},
        {"2.675", "3", "8.025"},
        {"2.675", "0.0125", "0.0334375"},
        {"2.675", "0.375", "1.003125"},
    };
    openPage(Algebra1Maths::FormulaTransformationPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.area.toStdString());
        enterValue(0, entry.sideA);
        enterValue(1, entry.sideB);
        const DrawingRecord worked = working();
        EXPECT_TRUE(worked.textAt("4).  " + entry.sideA + Times + entry.sideB + " = " + entry.area,
                                  10, 120));
        EXPECT_TRUE(worked.fraction(entry.area, entry.sideB, 30, 8, 10));
        EXPECT_TRUE(worked.fraction(entry.area, entry.sideA, 250, 8, 10));
    }
}

} // namespace
} // namespace quorinth
