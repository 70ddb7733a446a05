#include "topics/algebra_rules/Algebra0.h"

#include "frame/Contents.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "platform/core/Errors.h"
#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"

#include <QPushButton>
#include <array>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

constexpr int Algebra0Slot = 137;
constexpr std::int16_t FirstPageNode = 141;
constexpr float Stretch = 1.28f;
const QString Times = QStringLiteral("\u00D7");

// Values the user types: (value index, text).
using TypedValues = std::vector<std::pair<int, QString>>;

class Algebra0Test : public WindowTest {
protected:
    ~Algebra0Test() override {
        TheInputForm().unload();
        algebra0.unload();
    }

    // The user chooses the page's node in the contents tree.
    void openPage(int page) { ASSERT_TRUE(OpenContentsNode(std::int16_t(FirstPageNode + page))); }

    // The user types a value for the page's value button index and confirms it.
    void enterValue(int index, const QString& typed) { EnterTopicValue(algebra0, index, typed); }

    // Page 1 set up afresh, then the values typed.
    void openBalance(const TypedValues& typed) {
        openPage(Algebra0::BalancingEquationPage);
        for (const auto& [index, text] : typed) {
            enterValue(index, text);
        }
    }

    DrawingRecord drawing() const { return DrawingRecord(*algebra0.Picture1()); }

    // The drawn item's picture y as a logical y.
    static double logicalY(double pictureY) { return pictureY / Stretch; }

    Algebra0 algebra0;
};

// ---- Page set-up ------------------------------------------------------------------------------

struct PageSetUp {
    int page;
    std::vector<std::pair<QString, QString>> values; // button caption, label
    QString kind;
    QStringList actions;
    std::int32_t mask;
};

TEST_F(Algebra0Test, EachPageShowsItsValuesActionsAndToolbar) {
    const QString editor = "Algebra Editor";
    const PageSetUp pages[] = {
        {0, {{"Width [a]", "1m"}, {"Height [b]", "75cm"}}, "Length.", {editor}, 7},
        {1,
         {{"N1", "5"},
          {"N2", "10"},
          {"N3", "4"},
          {"N4", "6"},
          {"N5", "5"},
          {"N6", "10"},
          {"N7", "4"},
          {"N8", "6"}},
         "Decimal No.",
         {editor},
         7},
        {2,
         {{"Variable a", "1.30"}, {"Variable b", "2.80"}},
         "Decimal No.",
         {"Next Example", editor},
         15},
        {3, {}, "", {"New Values", editor}, 7},
        {4, {{"N1", "5"}, {"N2", "10"}}, "Decimal No.", {editor}, 7},
        {5, {{"N1", "2"}, {"N2", "30"}}, "Decimal No.", {editor}, 7},
        {6, {}, "", {"New Values", editor}, 7},
        {7,
         {{"N1", "16"}, {"N2", "4"}, {"N3", "3"}, {"N4", "3"}, {"N5", "23"}, {"N6", "3"}},
         "Integer No.",
         {editor},
         7},
    };
    for (const PageSetUp& expected : pages) {
        SCOPED_TRACE(expected.page);
        openPage(expected.page);
        EXPECT_EQ(ToolbarMask[Algebra0Slot], expected.mask);
        for (int index = 0; index < 8; ++index) {
            const bool shown = index < int(expected.values.size());
            EXPECT_EQ(algebra0.SelectButton(index)->isHidden(), !shown) << index;
            EXPECT_EQ(algebra0.InputLabel(index)->isHidden(), !shown) << index;
            if (shown) {
                EXPECT_EQ(algebra0.SelectButton(index)->text(), expected.values[index].first);
                EXPECT_EQ(algebra0.InputLabel(index)->caption(), expected.values[index].second);
            }
        }
        for (int index = 0; index < 3; ++index) {
            const bool shown = index < expected.actions.size();
            EXPECT_EQ(algebra0.Trigger(index)->isHidden(), !shown) << index;
            if (shown) {
                EXPECT_EQ(algebra0.Trigger(index)->text(), expected.actions[index]);
            }
        }
        if (!expected.values.empty()) {
            algebra0.SelectButton(0)->click();
            EXPECT_EQ(InputKindInDialog(), expected.kind);
            EXPECT_EQ(TheInputForm().Digits(KeypadPoint)->isEnabled(), expected.page != 7)
                << "whole numbers only on the last page";
            TheInputForm().Cancel()->click();
        }
    }
}

TEST_F(Algebra0Test, EightValuePairsStandSideBySide) {
    openPage(Algebra0::BalancingEquationPage);
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        const int left = TwipsToPixels(120 + 1080 * index);
        EXPECT_EQ(algebra0.SelectButton(index)->geometry(),
                  QRect(left, TwipsToPixels(120), TwipsToPixels(1100), TwipsToPixels(375)));
        const int labelWidth = TwipsToPixels(index == 0 ? 1100 : 1095);
        EXPECT_EQ(algebra0.InputLabel(index)->geometry(),
                  QRect(left, TwipsToPixels(600), labelWidth, TwipsToPixels(375)));
    }
}

TEST_F(Algebra0Test, ChoosingAPageSetsOnlyItsOwnValuesBack) {
    openPage(Algebra0::BalancingEquationPage);
    enterValue(3, "2");
    openPage(Algebra0::BalancingEquationPage);
    EXPECT_EQ(algebra0.InputLabel(3)->caption(), "6");
    EXPECT_TRUE(drawing().textAt("Result = 11.66667", 50, 250));

    // Page 4 sets N1 and N2 only: page 1 drawn again without being set up shows its N3 to N8.
    enterValue(2, "7");
    enterValue(7, "3");
    openPage(Algebra0::AddSubtractEquationsPage);
    enterValue(0, "8");
    TopicPage[Algebra0Slot] = Algebra0::BalancingEquationPage;
    algebra0.results();
    EXPECT_TRUE(drawing().fraction("8 " + Times + " (10 + 7)", "6", 200, 10, 50, 300));
    EXPECT_TRUE(drawing().fraction("5 " + Times + " (10 + 4)", "3", 200, 10, 400));
}

// ---- Action buttons and the working shown in the picture -------------------------------------

TEST_F(Algebra0Test, NextExampleStepsTheRuleForTheWholeRun) {
    openPage(Algebra0::AlgebraRulesPage);
    for (int press = 0; press < 3; ++press) {
        algebra0.Trigger(0)->click();
    }
    openPage(Algebra0::SimplestAlgebraPage);
    algebra0.unload();
    openPage(Algebra0::AlgebraRulesPage);
    EXPECT_EQ(algebra0.ruleNumber(), 3) << "neither a page change nor closing resets it";

    for (int press = 3; press < Algebra0::RuleCount - 1; ++press) {
        algebra0.Trigger(0)->click();
    }
    EXPECT_EQ(algebra0.ruleNumber(), 11);
    algebra0.Trigger(0)->click();
    EXPECT_EQ(algebra0.ruleNumber(), 0) << "after the twelfth rule the first again";
}

TEST_F(Algebra0Test, ShownWorkingLastsUntilTheNextExampleOrPageSetUp) {
    openPage(Algebra0::AlgebraRulesPage);
    ToolbarAction(CalcButton);
    EXPECT_EQ(CalcInTopic, True);
    enterValue(0, "2");
    EXPECT_EQ(CalcInTopic, True) << "a value change keeps it";
    algebra0.Trigger(0)->click();
    EXPECT_EQ(CalcInTopic, False);

    ToolbarAction(CalcButton);
    openPage(Algebra0::AlgebraRulesPage);
    EXPECT_EQ(CalcInTopic, False);
}

TEST_F(Algebra0Test, AlgebraEditorButtonOpensTheEditorOnlyOnceItExists) {
    openPage(Algebra0::SimplestAlgebraPage);
    algebra0.Trigger(0)->click(); // no editor yet: nothing happens

    BareTopicForm editor("AlgebraEditor");
    algebra0.Trigger(0)->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(algebra0.ruleNumber(), 0);
    editor.unload();
}

// ---- Page 0: the rectangle -------------------------------------------------------------------

TEST_F(Algebra0Test, RectangleIsDrawnToScaleWithItsPerimeterAndArea) {
    openPage(Algebra0::SimplestAlgebraPage);
    const DrawingRecord record = drawing();

    const std::vector<DrawRecord> boxes = record.of(DrawKind::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].fill, ColourFromNumber(12));
    EXPECT_EQ(boxes[1].colour, ColourFromNumber(2));
    EXPECT_EQ(boxes[1].penWidth, 2);
    EXPECT_FALSE(boxes[1].fill);
    for (const DrawRecord& box : boxes) {
        EXPECT_EQ(box.from, QPointF(250, 25 * Stretch));
        EXPECT_NEAR(box.to.x() - 250, 142.86, 0.01);
        EXPECT_NEAR(logicalY(box.to.y()) - 25, 80.36, 0.01);
    }

    EXPECT_TRUE(record.has("a = 1m"));
    EXPECT_TRUE(record.has("b = 75cm"));
    EXPECT_TRUE(record.textAt("Perimeter (c)", 20, 180));
    EXPECT_TRUE(record.text("Perimeter (c)").underline);
    // Each row's values 20 units after its formula, two units lower.
    struct Row {
        QString formula;
        QString values;
        double y;
    };
    const Row rows[] = {
        {"c = a + b + a + b", "100 + 75 + 100 + 75", 205},
        {"c = 2w + 2h", "2 " + Times + " 100 + 2 " + Times + " 75", 225},
        {"c = 2(a + b)", "2 " + Times + " (100 + 75)", 245},
        {"d = a " + Times + " b", "100 " + Times + " 75", 205},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.values.toStdString());
        const DrawRecord formula = record.text(row.formula);
        EXPECT_EQ(formula.from.y(), record.rowY(row.y));
        EXPECT_TRUE(record.textAt(row.values, TextEnd(formula) + 20, row.y + 2));
    }
    EXPECT_TRUE(record.textAt("c = 2(a + b)", 20, 245));
    EXPECT_TRUE(record.textAt("c = 3.50m", 20, 265));
    EXPECT_TRUE(record.textAt("d = ab", 380, 225));
    EXPECT_TRUE(record.textAt(QStringLiteral("d = 7500cm\u00B2"), 380, 245));
    EXPECT_EQ(record.text("100 + 75 + 100 + 75").colour, ColourFromNumber(9));
    EXPECT_EQ(record.text(QStringLiteral("d = 7500cm\u00B2")).colour, ColourFromNumber(12));
}

TEST_F(Algebra0Test, TypedSidesChangeTheLabelsButNotTheSpan) {
    openPage(Algebra0::SimplestAlgebraPage);
    enterValue(0, "1000");
    enterValue(1, "50");

    EXPECT_EQ(algebra0.InputLabel(0)->caption(), "10m");
    EXPECT_EQ(algebra0.InputLabel(1)->caption(), "50cm");
    const DrawingRecord record = drawing();
    for (const QString& text : {QString("a = 10m"), QString("b = 50cm"), QString("c = 21m"),
                                QStringLiteral("d = 5m\u00B2")}) {
        EXPECT_TRUE(record.has(text)) << text.toStdString();
    }
    const DrawRecord box = record.of(DrawKind::Box).at(0);
    const double height = logicalY(box.to.y() - box.from.y());
    EXPECT_NEAR(box.to.x() - box.from.x() + height / 0.75, 250, 0.01);
}

// With a = b = 0 there is no shape to scale; results beyond single precision read "too large".
TEST_F(Algebra0Test, RectangleWithoutSizeOrTooLargeStillShowsItsTexts) {
    struct Case {
        QString typed;
        bool shape;
        QString perimeter;
        QString area;
    };
    const QString huge = "2" + QString(38, '0');
    const Case cases[] = {
        {"0", false, "c = 0cm", QStringLiteral("d = 0cm\u00B2")},
        {huge, true, "c = too large", "d = too large"},
    };
    openPage(Algebra0::SimplestAlgebraPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        enterValue(1, entry.typed);
        ClearRecordedSkips();
        algebra0.results();
        const DrawingRecord record = drawing();
        EXPECT_TRUE(RecordedSkips().empty());
        EXPECT_EQ(record.of(DrawKind::Box).size(), entry.shape ? 2u : 0u);
        EXPECT_EQ(record.texts().filter("a = ").size(), entry.shape ? 1 : 0);
        EXPECT_TRUE(record.textAt(entry.perimeter, 20, 265));
        EXPECT_TRUE(record.textAt(entry.area, 380, 245));
        EXPECT_TRUE(record.texts().filter("Inf").isEmpty());
    }
}

// ---- Page 1: the balance ---------------------------------------------------------------------

// The logical ends of the right and left arm, read from where each pan's first chain link hangs
// (five units below the end).
std::pair<QPoint, QPoint> ArmEnds(const DrawingRecord& record) {
    std::vector<QPointF> links;
    for (const DrawRecord& circle : record.of(DrawKind::Circle)) {
        if (circle.aspect == 1.5) {
            links.push_back(circle.from);
        }
    }
    EXPECT_EQ(links.size(), 10u);
    if (links.size() < 10) {
        return {};
    }
    const auto end = [](QPointF link) {
        return QPoint(int(link.x()), int(RoundHalfEven(link.y() / Stretch)) - 5);
    };
    return {end(links[0]), end(links[5])};
}

// The values on the pans, in white on the weights, right pan first.
QStringList PanTexts(const DrawingRecord& record) {
    QStringList pans;
    for (const DrawRecord& text : record.textItems()) {
        if (text.colour == ColourFromNumber(15)) {
            pans << text.text;
        }
    }
    return pans;
}

struct BalanceCase {
    const char* name;
    TypedValues typed;
    QPoint rightEnd;
    QPoint leftEnd;
    QString leftRow;
    QPointF leftRowAt;
    QString rightRow;
    QPointF rightRowAt;
    QStringList pans; // right, left
};

TEST_F(Algebra0Test, BeamTiltsToTheHeavierSideAndCancelsEqualFactors) {
    const QString result = "Result = 11.66667";
    const BalanceCase cases[] = {
        {"defaults",
         {},
         {500, 47},
         {200, 47},
         result,
         {50, 250},
         result,
         {400, 240},
         {"11.67", "11.67"}},
        {"N1 = N4",
         {{0, "6"}},
         {499, 37},
         {201, 57},
         "10 + 4 = 14",
         {135, 250},
         result,
         {400, 240},
         {"11.67", "14"}},
        {"N5 = N8",
         {{4, "6"}},
         {499, 57},
         {201, 37},
         result,
         {50, 250},
         "10 + 4 = 14",
         {485, 250},
         {"14", "11.67"}},
        {"equal by other values",
         {{4, "10"}, {5, "5"}, {6, "2"}},
         {500, 47},
         {200, 47},
         result,
         {50, 250},
         result,
         {400, 240},
         {"11.67", "11.67"}},
    };
    for (const BalanceCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        openBalance(entry.typed);
        const DrawingRecord record = drawing();
        const auto [rightEnd, leftEnd] = ArmEnds(record);
        EXPECT_EQ(rightEnd, entry.rightEnd);
        EXPECT_EQ(leftEnd, entry.leftEnd);
        EXPECT_TRUE(record.textAt(entry.leftRow, entry.leftRowAt.x(), entry.leftRowAt.y()));
        EXPECT_TRUE(record.textAt(entry.rightRow, entry.rightRowAt.x(), entry.rightRowAt.y()));

        EXPECT_EQ(PanTexts(record), entry.pans);

        const bool leftCancels = entry.leftRow != result;
        const bool rightCancels = entry.rightRow != result;
        EXPECT_EQ(record.textAt("N1 nad N4 cancel above and below the line.", 50, 230),
                  leftCancels);
        EXPECT_EQ(record.textAt("N5 nad N8 cancel above and below the line.", 400, 230),
                  rightCancels);
        EXPECT_EQ(record.count("Brackets no longer necessary."), int(leftCancels + rightCancels));
    }
}

TEST_F(Algebra0Test, BalanceShowsBothExpressionsAsFractions) {
    openPage(Algebra0::BalancingEquationPage);
    EXPECT_EQ(algebra0.Calcbox()->height(), 167) << "the page's working strip, left empty";
    EXPECT_TRUE(algebra0.Calcbox()->record().empty());
    const DrawingRecord record = drawing();
    const QString product = "5 " + Times + " (10 + 4)";
    EXPECT_TRUE(record.fraction(product, "6", 200, 10, 50, 300));
    EXPECT_TRUE(record.fraction(product, "6", 200, 10, 400));
    EXPECT_TRUE(record.fraction("N1 " + Times + " (N2 + N3)", "N4", 295, 8, 80, 400));
    EXPECT_TRUE(record.fraction("N5 " + Times + " (N6 + N7)", "N8", 295, 8, 430));
    EXPECT_TRUE(record.textAt("Expression 1.", 50, 200));
    EXPECT_TRUE(record.textAt("=", 320, 200));
    EXPECT_TRUE(record.textAt("Algebra Editor.", 585, 65));
    EXPECT_TRUE(record.textAt("(a * (b + c)) / d", 585, 85));

    // The arms: pen width 6 in cyan from the pivot, and the pivot's red disc over them.
    const std::vector<DrawRecord> lines = record.of(DrawKind::Line);
    int arms = 0;
    for (const DrawRecord& line : lines) {
        if (line.penWidth == 6) {
            ++arms;
            EXPECT_EQ(line.from, QPointF(350, 47 * Stretch));
            EXPECT_EQ(line.colour, ColourFromNumber(3));
        }
    }
    EXPECT_EQ(arms, 2);
    const std::vector<DrawRecord> discs = record.of(DrawKind::Circle);
    ASSERT_FALSE(discs.empty());
    EXPECT_EQ(discs.back().from, QPointF(350, 47 * Stretch));
    EXPECT_EQ(discs.back().fill, ColourFromNumber(12));
}

// An expression without a value (divisor 0, or beyond single precision) shows "?" on its pan,
// names the missing result and leaves the beam level; no cancel rows while the divisor is 0.
TEST_F(Algebra0Test, ExpressionWithoutAValueLeavesTheBeamLevel) {
    struct Case {
        const char* name;
        TypedValues typed;
        QString row;
        QPointF rowAt;
        QStringList pans; // right, left
    };
    const Case cases[] = {
        {"N4 = 0", {{3, "0"}}, "Result = undefined", {50, 250}, {"11.67", "?"}},
        {"N1 = N4 = 0", {{0, "0"}, {3, "0"}}, "Result = undefined", {50, 250}, {"11.67", "?"}},
        {"beyond single precision",
         {{5, "1" + QString(32, '0')}, {7, "0.0000000001"}},
         "Result = too large",
         {400, 240},
         {"?", "11.67"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        openBalance(entry.typed);
        ClearRecordedSkips();
        algebra0.results();
        EXPECT_TRUE(RecordedSkips().empty());
        const DrawingRecord record = drawing();
        const auto [rightEnd, leftEnd] = ArmEnds(record);
        EXPECT_EQ(rightEnd, QPoint(500, 47));
        EXPECT_EQ(leftEnd, QPoint(200, 47));
        EXPECT_TRUE(record.textAt(entry.row, entry.rowAt.x(), entry.rowAt.y()));
        EXPECT_EQ(record.count("Brackets no longer necessary."), 0);
        EXPECT_EQ(PanTexts(record), entry.pans);
        EXPECT_TRUE(record.texts().filter("Inf").isEmpty());
        EXPECT_TRUE(record.texts().filter("NaN").isEmpty());
    }
}

// ---- Page 3: the order of operations ---------------------------------------------------------

// The next page drawing takes these whole draws: A, B, C, D, E from 1 to 8, then k from 1 to 4.
void QueueOperands(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e,
                   std::int32_t k) {
    QueueRandomFractions({FractionForWhole(a, 8), FractionForWhole(b, 8), FractionForWhole(c, 8),
                          FractionForWhole(d, 8), FractionForWhole(e, 8), FractionForWhole(k, 4)});
}

constexpr double WorkingRows[] = {35, 60, 85, 110, 135, 160, 185, 210, 235};

// The expression pieces of the working row at y (the hint, in light blue, left out).
std::vector<DrawRecord> RowPieces(const DrawingRecord& record, double y) {
    std::vector<DrawRecord> pieces;
    for (const DrawRecord& item : record.row(record.rowY(y))) {
        if (item.colour != ColourFromNumber(9)) {
            pieces.push_back(item);
        }
    }
    return pieces;
}

// The answer row's value.
QString Answer(const DrawingRecord& record) {
    const std::vector<DrawRecord> pieces = RowPieces(record, 235);
    return pieces.size() == 1 ? pieces[0].text : QString();
}

// Every row as one text, pieces joined by " ".
QStringList Rows(const DrawingRecord& record) {
    QStringList rows;
    for (const double y : WorkingRows) {
        QStringList texts;
        for (const DrawRecord& piece : RowPieces(record, y)) {
            texts << piece.text;
        }
        rows << texts.join(" ");
    }
    return rows;
}

TEST_F(Algebra0Test, OrderOfOperationsWorksOneOperationARow) {
    struct Piece {
        QString text;
        int gap; // after the piece before; the first stands at x 50
    };
    struct Row {
        std::vector<Piece> pieces;
        int worked; // the light red piece, -1 for none
        QString hint;
    };
    const QString x = " " + Times + " ";
    const Row rows[] = {
        {{{"4", 0}, {"(3 + 5)", 0}, {"/ 2" + x + "3 + (2^3 + 6) - 7", 5}},
         1,
         "Working Left to right calculate first parenthesis."},
        {{{"4" + x + "8 / 2" + x + "3 + (", 0}, {"2^3", 1}, {"+ 6) - 7", 5}},
         1,
         "Find exponent value within parenthesis."},
        {{{"4" + x + "8 / 2" + x + "3 +", 0}, {"(8 + 6)", 5}, {"- 7", 5}},
         1,
         "Add values and remove parenthesis."},
        {{{"4" + x + "8", 0}, {"/ 2" + x + "3 + 14 - 7", 5}},
         0,
         "Working left to right complete first multiplication."},
        {{{"32 / 2", 0}, {Times + " 3 + 14 - 7", 5}}, 0, "Left to right carry out division."},
        {{{"16" + x + "3", 0}, {"+ 14 - 7", 5}}, 0, "Complete multiplication."},
        {{{"48 + 14", 0}, {"- 7", 5}}, 0, "Complete addition."},
        {{{"62 - 7", 0}}, 0, "Complete subtraction."},
        {{{"55", 0}}, -1, "Answer."},
    };
    QueueOperands(3, 5, 2, 2, 4, 3);
    openPage(Algebra0::OrderOfOperationsPage);
    const DrawingRecord record = drawing();
    CurrentPicture = algebra0.Picture1();

    for (int index = 0; index < 9; ++index) {
        const double y = WorkingRows[index];
        SCOPED_TRACE(y);
        const Row& row = rows[index];
        const std::vector<DrawRecord> pieces = RowPieces(record, y);
        ASSERT_EQ(pieces.size(), row.pieces.size());
        double x = 50;
        for (int piece = 0; piece < int(pieces.size()); ++piece) {
            x += row.pieces[piece].gap;
            EXPECT_EQ(pieces[piece].text, row.pieces[piece].text);
            EXPECT_EQ(pieces[piece].from.x(), x) << piece;
            EXPECT_EQ(pieces[piece].colour, ColourFromNumber(piece == row.worked ? 12 : 0));
            EXPECT_TRUE(pieces[piece].bold);
            x = TextEnd(pieces[piece]);
        }
        EXPECT_TRUE(record.textAt(row.hint, x + 20, y + 5));
        EXPECT_EQ(record.text(row.hint).colour, ColourFromNumber(9));
    }
    EXPECT_TRUE(record.textAt("Parenthesis ( ) or Brackets [ ].", 430, 230));
    EXPECT_TRUE(record.textAt(QStringLiteral("Exponents  n^2 same as n\u00B2"), 430, 250));
    EXPECT_TRUE(record.textAt("Addition and Subtraction from left to right.", 430, 290));
    EXPECT_EQ(record.text("Parenthesis ( ) or Brackets [ ].").colour, ColourFromNumber(6));
}

// The rows after the division go on from the unrounded quotient.
TEST_F(Algebra0Test, OrderOfOperationsKeepsTheExactQuotient) {
    struct Case {
        std::array<std::int32_t, 6> draws; // A, B, C, D, E, k
        QString divided;                   // row 6's worked piece
        QString multiplied;                // row 7's
        QString answer;
    };
    const Case cases[] = {
        {{2, 2, 3, 1, 1, 1}, "1.33 " + Times + " 2", "2.67 + 7", "2.67"},
        {{1, 1, 8, 1, 1, 4}, "0.25 " + Times + " 1", "0.25 + 7", "0.25"},
        {{8, 8, 1, 8, 8, 4}, "128 " + Times + " 8", "1024 + 4102", "5119"},
    };
    openPage(Algebra0::OrderOfOperationsPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.answer.toStdString());
        const auto [a, b, c, d, e, k] = entry.draws;
        QueueOperands(a, b, c, d, e, k);
        algebra0.Trigger(0)->click(); // "New Values"
        const DrawingRecord record = drawing();
        EXPECT_EQ(RowPieces(record, 160).at(0).text, entry.divided);
        EXPECT_EQ(RowPieces(record, 185).at(0).text, entry.multiplied);
        EXPECT_EQ(Answer(record), entry.answer);
    }
}

TEST_F(Algebra0Test, OrderOfOperationsTakesNewValuesAtEveryDrawing) {
    SeedRandomStream(11);
    openPage(Algebra0::OrderOfOperationsPage);
    const QStringList first = Rows(drawing());
    algebra0.Trigger(0)->click(); // "New Values"
    const QStringList second = Rows(drawing());
    EXPECT_NE(second, first);

    SeedRandomStream(11);
    openPage(Algebra0::OrderOfOperationsPage);
    EXPECT_EQ(Rows(drawing()), first) << "the same seed gives the same page";

    // Print and copy draw the page for themselves and again afterwards.
    PrinterCapture printer;
    ClipboardCapture clipboard;
    QueueOperands(1, 1, 8, 1, 1, 1);
    QueueOperands(2, 2, 3, 1, 1, 1);
    ToolbarAction(PrintButton);
    EXPECT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(Answer(drawing()), "2.67") << "the second drawing after the printed one";
    QueueOperands(1, 1, 8, 1, 1, 1);
    QueueOperands(8, 8, 1, 8, 8, 4);
    ToolbarAction(CopyButton);
    EXPECT_FALSE(clipboard.image().isNull());
    EXPECT_EQ(Answer(drawing()), "5119");
}

} // namespace
} // namespace quorinth
