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
#include "sweep/DecimalStatements.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"
#include "topics/algebra_rules/RulesPageRecord.h"

#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

constexpr int Algebra0Slot = 137;
constexpr std::int16_t FirstPageNode = 141;
constexpr float Stretch = 1.28f;
const QString Times = QStringLiteral("\u00D7");
const QString Approximately = QStringLiteral("\u2248");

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

    // The page set up afresh with the values typed draws each of the texts.
    void expectTextsAfterTyping(int page, const TypedValues& typed, const QStringList& texts) {
        openPage(page);
        for (const auto& [index, text] : typed) {
            enterValue(index, text);
        }
        const QStringList drawn = drawing().texts();
        for (const QString& text : texts) {
            EXPECT_TRUE(drawn.contains(text))
                << text.toStdString() << " in " << drawn.join(" | ").toStdString();
        }
    }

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
    EXPECT_EQ(RuleLabels(drawing()), QStringList({"1.)"}));
    for (int press = 0; press < 3; ++press) {
        algebra0.Trigger(0)->click();
    }
    openPage(Algebra0::SimplestAlgebraPage);
    algebra0.unload();
    openPage(Algebra0::AlgebraRulesPage);
    EXPECT_EQ(algebra0.ruleNumber(), 3) << "neither a page change nor closing resets it";
    EXPECT_EQ(RuleLabels(drawing()), QStringList({"1.)", "2.)", "3.)", "4.)"}));

    for (int press = 3; press < Algebra0::RuleCount - 1; ++press) {
        algebra0.Trigger(0)->click();
    }
    EXPECT_EQ(algebra0.ruleNumber(), 11);
    EXPECT_EQ(RuleLabels(drawing()).size(), 12);
    algebra0.Trigger(0)->click();
    EXPECT_EQ(algebra0.ruleNumber(), 0) << "after the twelfth rule the first again";
    EXPECT_EQ(RuleLabels(drawing()), QStringList({"1.)"}));
}

TEST_F(Algebra0Test, ShownWorkingLastsUntilTheNextExampleOrPageSetUp) {
    const QString firstWorking = "= 1 " + Times + " 1.30";
    openPage(Algebra0::AlgebraRulesPage);
    EXPECT_TRUE(WorkingTexts(drawing()).isEmpty());
    ToolbarAction(CalcButton);
    EXPECT_EQ(CalcInTopic, True);
    EXPECT_EQ(WorkingTexts(drawing()), QStringList({firstWorking, "= 1.30"}));
    enterValue(0, "2");
    EXPECT_EQ(CalcInTopic, True) << "a value change keeps it";
    EXPECT_EQ(WorkingTexts(drawing()), QStringList({"= 1 " + Times + " 2", "= 2"}));
    algebra0.Trigger(0)->click();
    EXPECT_EQ(CalcInTopic, False);
    EXPECT_TRUE(WorkingTexts(drawing()).isEmpty());

    // Choosing the page again draws it once more with the working; the next drawing without.
    ToolbarAction(CalcButton);
    openPage(Algebra0::AlgebraRulesPage);
    EXPECT_EQ(CalcInTopic, False);
    EXPECT_EQ(WorkingTexts(drawing()).value(0), firstWorking);
    algebra0.Form_Resize();
    EXPECT_TRUE(WorkingTexts(drawing()).isEmpty());
}

// All twelve rules with their working, each piece placed from the end of the one before.
TEST_F(Algebra0Test, RulesPageWorksEveryRuleWithTheValues) {
    const QString x = " " + Times + " ";
    const QString s = QStringLiteral("\u00B2");
    openPage(Algebra0::AlgebraRulesPage);
    while (algebra0.ruleNumber() < Algebra0::RuleCount - 1) {
        algebra0.Trigger(0)->click();
    }
    ToolbarAction(CalcButton);
    ClearRecordedSkips();
    algebra0.results();
    EXPECT_TRUE(RecordedSkips().empty());
    const DrawingRecord record = drawing();

    struct Rule {
        double y;
        QStringList notation; // after the label, in light magenta
        QStringList working;
    };
    const Rule rules[] = {
        {20, {"a = 1" + x + "a = 1a"}, {"= 1" + x + "1.30", "= 1.30"}},
        {40, {"-a = -1" + x + "a = -1a"}, {"= -1" + x + "1.30", "= -1.30"}},
        {65, {QStringLiteral("= a \u00F7 2 = .5") + x + "a"}, {"= .5" + x + "1.30 = 0.65"}},
        {90, {"ab = a" + x + "b"}, {"= 1.30" + x + "2.80 = 3.64"}},
        {110,
         {"a", "4", "= a" + x + "a" + x + "a" + x + "a"},
         {"= 1.30" + x + "1.30" + x + "1.30" + x + "1.30 = 2.86"}},
        {130, {"a" + s + " = a" + x + "a"}, {"= 1.30" + x + "1.30 = 1.69"}},
        {150,
         {"(2a)" + s + " = 2a" + x + "2a = 2" + x + "2" + x + "a" + x + "a"},
         {"= 2" + x + "2" + x + "1.30" + x + "1.30 = 6.76"}},
        {170,
         {"3ab" + s + " = 3" + x + "ab" + s + " = ab" + s + " + ab" + s + " + ab" + s + " = 3" + x +
          "a" + x + "b" + x + "b"},
         {"= 3" + x + "1.30" + x + "2.80" + x + "2.80 = 30.58"}},
        {195, {"a", "=", "a"}, {"= 1.07"}}, // with "¼" and the root index above the row
        {220, {"2a = 2" + x + "a = a + a"}, {"= 2" + x + "1.30 = 1.30 + 1.30 = 2.60"}},
        {240,
         {"3a" + s + " = 3" + x + "a" + s + " = 3" + x + "a" + x + "a = a" + s + " + a" + s +
          " + a" + s},
         {"= 1.30" + s + " + 1.30" + s + " + 1.30" + s + " = 5.07"}},
        {260, {"5ab = 5" + x + "a" + x + "b = ab + ab + ab + ab + ab"}, {}},
    };
    for (int index = 0; index < 12; ++index) {
        const Rule& rule = rules[index];
        SCOPED_TRACE(rule.y);
        std::vector<DrawRecord> items; // the variable lines at x 550 left out
        for (const DrawRecord& item : record.row(record.rowY(rule.y))) {
            if (item.from.x() < 550) {
                items.push_back(item);
            }
        }
        ASSERT_FALSE(items.empty());
        EXPECT_TRUE(record.textAt(QString("%1.)").arg(index + 1), index < 9 ? 20 : 10, rule.y));
        std::vector<DrawRecord> notation;
        std::vector<DrawRecord> working;
        for (const DrawRecord& item : items) {
            (item.colour == ColourFromNumber(12) ? working : notation).push_back(item);
        }
        notation.erase(notation.begin()); // the label
        QStringList texts;
        for (const DrawRecord& item : notation) {
            texts << item.text;
        }
        EXPECT_EQ(texts, rule.notation);
        texts.clear();
        for (const DrawRecord& item : working) {
            texts << item.text;
        }
        EXPECT_EQ(texts, rule.working);

        if (index != 2) { // the fraction comes first on rule 3
            EXPECT_EQ(notation.front().from.x(), TextEnd(items.front()) + 10);
        }
        if (index != 8) { // the root sign ends rule 9's notation
            double end = TextEnd(notation.back());
            for (const DrawRecord& piece : working) {
                EXPECT_EQ(piece.from.x(), end + 10) << piece.text.toStdString();
                end = TextEnd(piece);
            }
        }
    }
    EXPECT_TRUE(record.fraction("a", "2", 65, 10, 20, 100));
    const std::vector<DrawRecord> rootRow = record.row(record.rowY(195));
    EXPECT_GT(rootRow.back().from.x(), TextEnd(rootRow[rootRow.size() - 2]) + 10)
        << "the working stands after the root sign";
    const QString product = "1.30" + x + "2.80";
    EXPECT_TRUE(record.textAt("= " + product + " + " + product + " + " + product + " + " + product +
                                  " + " + product + " = 18.20",
                              270, 275));
    EXPECT_TRUE(record.textAt("Variable a = 1.30", 550, 20));
    EXPECT_TRUE(record.textAt("Variable b = 2.80", 550, 40));
    EXPECT_TRUE(record.textAt("Numbers are constants or fixed amounts.", 20, 278));
    EXPECT_TRUE(record.textAt("Substitution is replacing variables with values.", 20, 302));
}

// A negative a is written in brackets, and rule 9 says in words that its fourth root has no real
// value (it showed neither a value nor words); a result beyond single precision reads "too large";
// -a of 0 reads 0.
TEST_F(Algebra0Test, RulesPageWritesNegativeAndOversizedValues) {
    openPage(Algebra0::AlgebraRulesPage);
    while (algebra0.ruleNumber() < Algebra0::RuleCount - 1) {
        algebra0.Trigger(0)->click();
    }
    ToolbarAction(CalcButton);
    const auto workingOnRow = [&](double y) {
        QStringList texts;
        const DrawingRecord record = drawing();
        for (const DrawRecord& item : record.row(record.rowY(y))) {
            if (item.colour == ColourFromNumber(12)) {
                texts << item.text;
            }
        }
        return texts;
    };

    enterValue(0, "-2");
    EXPECT_TRUE(drawing().textAt("Variable a = (-2)", 550, 20));
    EXPECT_EQ(workingOnRow(40), QStringList({"= -1 " + Times + " (-2)", "= -(-2)"}));
    EXPECT_EQ(workingOnRow(195),
              QStringList({"= undefined: a negative number has no real fourth root."}));
    EXPECT_EQ(workingOnRow(130).value(0), "= (-2) " + Times + " (-2) = 4");

    // -a of 0 is 0, never a zero with a sign (it read "= -0").
    enterValue(0, "0");
    EXPECT_EQ(workingOnRow(40), QStringList({"= -1 " + Times + " 0", "= 0"}));

    enterValue(0, "6");
    EXPECT_TRUE(drawing().textAt("Variable a = 6", 550, 20));
    enterValue(0, "1" + QString(10, '0'));
    EXPECT_TRUE(workingOnRow(110).value(0).endsWith("= too large"));
    EXPECT_FALSE(workingOnRow(90).value(0).endsWith("= too large"));
    EXPECT_TRUE(drawing().texts().filter("Inf").isEmpty());
}

// With values of up to seven figures every rule's working stays inside the picture and clear of
// every other text: a row's working is drawn smaller where it would run past the edge (or, on the
// rows of the variable lines, into them), and rule 12's too, its terms going on to the lines
// below where even the smallest size would not fit.
TEST_F(Algebra0Test, RulesPageKeepsTheWorkingOfLongValuesInsideThePicture) {
    struct Case {
        QString a;
        QString b;
        int ruleTwelveLines;
    };
    const Case cases[] = {
        {"1.3", "2.8", 1},           {"-2.675", "0.0125", 1},
        {"12.345", "12.345", 1},     {"-1234.567", "-0.012345", 3},
        {"-1234567", "-1234567", 2},
    };
    openPage(Algebra0::AlgebraRulesPage);
    while (algebra0.ruleNumber() < Algebra0::RuleCount - 1) {
        algebra0.Trigger(0)->click();
    }
    ToolbarAction(CalcButton);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.a.toStdString() + ", " + entry.b.toStdString());
        enterValue(0, entry.a);
        enterValue(1, entry.b);
        const DrawingRecord record = drawing();
        const std::vector<DrawRecord> texts = record.textItems();
        int ruleTwelveLines = 0;
        for (const DrawRecord& text : texts) {
            EXPECT_LE(TextEnd(text), 701) << text.text.toStdString();
            if (text.colour != ColourFromNumber(12)) {
                continue;
            }
            ruleTwelveLines += text.from.x() == 270 ? 1 : 0;
            for (const DrawRecord& other : texts) {
                if (&other != &text) {
                    EXPECT_TRUE(ItemsApart(text, other));
                }
            }
        }
        EXPECT_EQ(ruleTwelveLines, entry.ruleTwelveLines);
    }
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

// A typed side too long for its label at the label's font is shown whole in a smaller one; a
// short one keeps the font.
TEST_F(Algebra0Test, ValueLabelsShowTheWholeTypedSide) {
    struct Case {
        QString typed;
        QString shown;
        bool smaller;
    };
    const Case cases[] = {
        {"100", "1m", false},
        {"123456.75", "1.2345675km", true},
        {"1234.5", "12.345m", false},
    };
    openPage(Algebra0::SimplestAlgebraPage);
    const double fullSize = algebra0.InputLabel(0)->font().pointSizeF();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        const ValueLabel& label = *algebra0.InputLabel(0);
        EXPECT_EQ(label.caption(), entry.shown);
        EXPECT_TRUE(ShowsWholeCaption(label));
        EXPECT_EQ(label.font().pointSizeF() < fullSize, entry.smaller);
    }
}

// The rectangle with its dimensions and their labels stays inside the picture and clear of the
// page's texts at any sides: a tall one is drawn smaller.
TEST_F(Algebra0Test, TheRectangleStaysClearOfThePagesTexts) {
    const std::pair<QString, QString> cases[] = {{"2.5", "99999.995"}, {"99999.995", "2.5"},
                                                 {"0", "9999"},        {"9999", "0"},
                                                 {"9999", "0.3333"},   {"100", "75"}};
    openPage(Algebra0::SimplestAlgebraPage);
    for (const auto& [width, height] : cases) {
        SCOPED_TRACE((width + " " + height).toStdString());
        enterValue(0, width);
        enterValue(1, height);
        std::vector<DrawRecord> figure;
        std::vector<DrawRecord> texts;
        for (const DrawRecord& item : algebra0.Picture1()->record()) {
            const bool label = item.text.startsWith("a = ") || item.text.startsWith("b = ");
            (item.kind == DrawKind::Text && !label ? texts : figure).push_back(item);
        }
        for (const DrawRecord& part : figure) {
            for (const DrawRecord& text : texts) {
                EXPECT_TRUE(ItemsApart(text, part));
            }
        }
        EXPECT_GE(ItemNearestToEdge().room, 0) << Described(ItemNearestToEdge().item);
    }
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
        // Apart in their last figure, equal as singles: the beam weighs the values worked.
        {"apart beyond a single's figures",
         {{0, "1"},
          {1, "16777216"},
          {2, "1"},
          {3, "1"},
          {4, "1"},
          {5, "16777216"},
          {6, "0"},
          {7, "1"}},
         {499, 37},
         {201, 57},
         "16777216 + 1 = 16777217",
         {135, 250},
         "16777216 + 0 = 16777216",
         {485, 250},
         {"16777216", "16777217"}},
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

// A value too wide for its weight is drawn smaller, or on further lines, so that it stays on the
// weight (one of fourteen whole figures ran past both its edges); read in order, the lines give
// the value.
TEST_F(Algebra0Test, PanValuesStayOnTheirWeights) {
    struct Case {
        TypedValues typed;
        QStringList pans; // right, left
    };
    const Case cases[] = {
        {{}, {"11.67", "11.67"}},
        {{{0, "123456789"}, {1, "1234567.89"}}, {"11.67", "25402713966366.8"}},
        {{{4, "999999999999999"}}, {"2.33333333333333E+15", "11.67"}},
        {{{0, "-999999999999999"}}, {"11.67", "(-2.33333333333333E+15)"}},
    };
    CurrentPicture = algebra0.Picture1();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.pans.join(" ").toStdString());
        openBalance(entry.typed);
        const DrawingRecord record = drawing();
        const auto [rightEnd, leftEnd] = ArmEnds(record);
        const QPoint ends[] = {rightEnd, leftEnd};
        for (int pan = 0; pan < 2; ++pan) {
            const QPoint end = ends[pan];
            // The weight: 30 units wide 50 below the arm's end, widening to 60 at 91 below.
            const double weightTop = end.y() + 50;
            QString value;
            for (const DrawRecord& text : record.textItems()) {
                if (text.colour != ColourFromNumber(15) || std::abs(text.from.x() - end.x()) > 60) {
                    continue;
                }
                value += text.text;
                const QRectF place = TextPlace(text);
                const double depth = place.top() / Stretch - weightTop;
                const double halfWidth = 15 + 15 * depth / 41;
                EXPECT_GE(depth, 0) << text.text.toStdString();
                EXPECT_GE(place.left(), end.x() - halfWidth) << text.text.toStdString();
                EXPECT_LE(place.right(), end.x() + halfWidth) << text.text.toStdString();
                EXPECT_LE(place.bottom() / Stretch, weightTop + 41) << text.text.toStdString();
            }
            EXPECT_EQ(value, entry.pans[pan]);
        }
    }
}

// An expression without a value (divisor 0, or beyond single precision) cannot be weighed: no
// beam, pans or pivot are drawn, since a level beam reads "equal", and a line in the side's colour
// says so in words; the rows name the missing result, with no cancel rows while the divisor is 0
// (N1 = N4 = 3 still cancel on the side that has a value).
TEST_F(Algebra0Test, ExpressionWithoutAValueIsNotWeighed) {
    struct Case {
        const char* name;
        TypedValues typed;
        QString row;
        QPointF rowAt;
        QStringList said;   // the lines said in place of the balance, in order
        int cancelling = 0; // sides whose multiplier and divisor cancel
    };
    const QString undefinedLeft = "Expression 1 is undefined: it cannot be weighed.";
    const QString undefinedRight = "Expression 2 is undefined: it cannot be weighed.";
    const Case cases[] = {
        {"N4 = 0", {{3, "0"}}, "Result = undefined", {50, 250}, {undefinedLeft}},
        {"N1 = N4 = 0", {{0, "0"}, {3, "0"}}, "Result = undefined", {50, 250}, {undefinedLeft}},
        {"beyond single precision",
         {{5, "1" + QString(32, '0')}, {7, "0.0000000001"}},
         "Result = too large",
         {400, 240},
         {"Expression 2 is too large: it cannot be weighed."}},
        {"N5 to N7 at 65535, N8 = 0",
         {{0, "3"},
          {1, "-3"},
          {2, "4"},
          {3, "3"},
          {4, "65535"},
          {5, "65535"},
          {6, "65535"},
          {7, "0"}},
         "Result = undefined",
         {400, 240},
         {undefinedRight},
         1},
        {"both divisors 0",
         {{3, "0"}, {7, "0"}},
         "Result = undefined",
         {400, 240},
         {undefinedLeft, undefinedRight}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        openBalance(entry.typed);
        ClearRecordedSkips();
        algebra0.results();
        EXPECT_TRUE(RecordedSkips().empty());
        const DrawingRecord record = drawing();
        EXPECT_TRUE(record.of(DrawKind::Circle).empty()) << "no pivot, chain or weight";
        for (const DrawRecord& line : record.of(DrawKind::Line)) {
            EXPECT_NE(line.penWidth, 6) << "no beam";
        }
        EXPECT_TRUE(PanTexts(record).isEmpty());
        QStringList said;
        for (const DrawRecord& text : record.textItems()) {
            if (text.text.endsWith("cannot be weighed.")) {
                said << text.text;
                EXPECT_NEAR(TextPlace(text).center().x(), 350, 1) << "centred under the pivot";
                EXPECT_EQ(text.colour, ColourFromNumber(text.text.contains("1 is") ? 9 : 12));
            }
        }
        EXPECT_EQ(said, entry.said);
        EXPECT_TRUE(record.textAt(entry.row, entry.rowAt.x(), entry.rowAt.y()));
        EXPECT_EQ(record.count("Brackets no longer necessary."), entry.cancelling);
        EXPECT_TRUE(record.texts().filter("Inf").isEmpty());
        EXPECT_TRUE(record.texts().filter("NaN").isEmpty());
        // A divisor of 0: the expression's row says it is undefined, after its fraction.
        EXPECT_EQ(record.textOnRow("= undefined", 200), entry.row == "Result = undefined");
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

// From the division on the rows carry the quotient exactly: whole, with the three decimals or
// fewer it ends in, or as its fraction in lowest terms where its decimals run on (98 / 3 reads
// 98/3, 20 / 6 reads 10/3); the answer is the true value, rounded once to two decimals and marked
// "≈" where it is no whole number of thousandths.
TEST_F(Algebra0Test, OrderOfOperationsCarriesTheQuotientExactly) {
    struct Case {
        std::array<std::int32_t, 6> draws; // A, B, C, D, E, k
        QString divided;                   // row 6's worked piece
        QString multiplied;                // row 7's
        QString added;                     // row 8's
        QString answer;
        bool approximate; // the answer marked "≈"
    };
    const QString x = " " + Times + " ";
    const Case cases[] = {
        {{7, 7, 3, 3, 7, 4}, "98/3" + x + "7", "686/3 + 87", "947/3 - 7", "308.67", true},
        {{6, 8, 3, 2, 5, 3}, "70/3" + x + "6", "140 + 14", "154 - 7", "147", false},
        {{8, 4, 7, 2, 4, 3}, "48/7" + x + "8", "384/7 + 14", "482/7 - 7", "61.86", true},
        {{1, 1, 6, 1, 1, 1}, "1/3" + x + "1", "1/3 + 7", "22/3 - 7", "0.33", true},
        {{3, 2, 8, 1, 1, 1}, "0.625" + x + "3", "1.875 + 7", "8.875 - 7", "1.875", false},
        {{8, 8, 1, 8, 8, 4}, "128" + x + "8", "1024 + 4102", "5126 - 7", "5119", false},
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
        EXPECT_EQ(RowPieces(record, 210).at(0).text, entry.added);
        std::vector<DrawRecord> answer = RowPieces(record, 235);
        ASSERT_FALSE(answer.empty());
        EXPECT_EQ(answer.front().text == Approximately, entry.approximate);
        if (entry.approximate) {
            EXPECT_LT(TextEnd(answer.front()), 50) << "before the row, which starts at x 50";
            answer.erase(answer.begin());
        }
        ASSERT_EQ(answer.size(), 1u);
        EXPECT_EQ(answer.front().text, entry.answer);
        for (const double y : WorkingRows) {
            EXPECT_EQ(RowPieces(record, y).front().text == Approximately,
                      y == 235 && entry.approximate)
                << "only the answer is rounded";
        }
    }
}

// Over many draws every row of the working follows exactly from the row before as it is shown,
// worked again in exact fractions, and the answer is the true value at its places: equal to it,
// or, marked "≈", within half of its last place.
TEST_F(Algebra0Test, OrderOfOperationsRowsFollowFromEachOther) {
    constexpr std::uint32_t Draws = 300;
    constexpr long double HalfAHundredth = 0.005L;
    openPage(Algebra0::OrderOfOperationsPage);
    int approximateAnswers = 0;
    for (std::uint32_t seed = 1; seed <= Draws; ++seed) {
        SeedRandomStream(seed);
        algebra0.Trigger(0)->click(); // "New Values"
        const QStringList rows = Rows(drawing());
        std::optional<statements::Value> before;
        for (int index = 0; index < int(rows.size()); ++index) {
            QString row = rows[index];
            SCOPED_TRACE(row.toStdString());
            const bool approximate = row.startsWith(Approximately);
            row.remove(Approximately);
            // E(A + B) is E × (A + B).
            row.replace(QRegularExpression(QStringLiteral("(\\d) *\\(")), "\\1 " + Times + " (");
            // The answer row is a number alone.
            const auto worked = statements::TrailingExpression(row, false, false);
            const auto answer = statements::LeadingResult(row);
            ASSERT_TRUE(worked || answer);
            const statements::Value value = worked ? worked->value : answer->value;
            ASSERT_TRUE(value.exact);
            if (before && approximate) {
                ++approximateAnswers;
                EXPECT_EQ(index, int(rows.size()) - 1) << "only the answer is rounded";
                EXPECT_NE(value.asLongDouble(), before->asLongDouble());
                EXPECT_LE(std::fabs(value.asLongDouble() - before->asLongDouble()), HalfAHundredth);
            } else if (before) {
                EXPECT_TRUE(value.numerator == before->numerator &&
                            value.denominator == before->denominator)
                    << double(value.asLongDouble()) << " after " << double(before->asLongDouble());
            }
            before = value;
        }
    }
    EXPECT_GT(approximateAnswers, 0) << "some draws round their answer";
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
    QueueOperands(3, 2, 8, 1, 1, 1);
    ToolbarAction(PrintButton);
    EXPECT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(Answer(drawing()), "1.875") << "the second drawing after the printed one";
    QueueOperands(1, 1, 8, 1, 1, 1);
    QueueOperands(8, 8, 1, 8, 8, 4);
    ToolbarAction(CopyButton);
    EXPECT_FALSE(clipboard.image().isNull());
    EXPECT_EQ(Answer(drawing()), "5119");
}

// ---- Pages 4 to 7: columns of worked steps ---------------------------------------------------

// The texts of a worked step: those on the row of the logical y, then its hint on the row of
// hintY (the same row or a few units lower), in the order drawn. The list of values at x 20 that
// shares a row with a step on the last page is left out.
std::vector<DrawRecord> StepItems(const DrawingRecord& record, double y, double hintY) {
    std::vector<DrawRecord> items;
    const std::vector<double> rows = hintY == y ? std::vector{y} : std::vector{y, hintY};
    for (const double row : rows) {
        for (const DrawRecord& item : record.row(record.rowY(row))) {
            if (item.from.x() != 20) {
                items.push_back(item);
            }
        }
    }
    return items;
}

QStringList StepTexts(const DrawingRecord& record, double y, double hintY) {
    QStringList texts;
    for (const DrawRecord& item : StepItems(record, y, hintY)) {
        texts << item.text;
    }
    return texts;
}

QStringList RowTexts(const DrawingRecord& record, double y) {
    return StepTexts(record, y, y);
}

// A step of an equation column: the left side ends at the column, the right side starts five
// units after it, and the hint, when the step has one, 20 units after the right side's end.
testing::AssertionResult StepInColumn(const DrawingRecord& record, double y, double hintY,
                                      int column) {
    const std::vector<DrawRecord> items = StepItems(record, y, hintY);
    if (items.size() < 2) {
        return testing::AssertionFailure() << "row " << y << " holds fewer than two texts";
    }
    if (TextEnd(items[0]) != column || items[1].from.x() != column + 5) {
        return testing::AssertionFailure() << "row " << y << ": left ends at " << TextEnd(items[0])
                                           << ", right starts at " << items[1].from.x();
    }
    if (items.size() > 2 && items[2].from.x() != TextEnd(items[1]) + 20) {
        return testing::AssertionFailure() << "row " << y << ": hint at " << items[2].from.x();
    }
    return testing::AssertionSuccess();
}

TEST_F(Algebra0Test, AdditionAndSubtractionEquationsAreWorkedInAColumn) {
    struct Case {
        const char* name;
        TypedValues typed;
        QStringList first;     // row 25
        QString difference;    // N1 − N2, rows 100 and 125
        QStringList lastSteps; // rows 200 and 275
    };
    const Case cases[] = {
        {"defaults",
         {},
         {"5 =", "10 + a", "Subtract 10 from each side."},
         "(-5)",
         {"a - 5 =", "10", "Add 5 to each side.", "a =", "15"}},
        {"N2 = -3",
         {{1, "-3"}},
         {"5 =", "(-3) + a", "Subtract (-3) from each side."},
         "8",
         {"a - 5 =", "(-3)", "Add 5 to each side.", "a =", "2"}},
        {"N1 = 2.5",
         {{0, "2.5"}},
         {"2.50 =", "10 + a", "Subtract 10 from each side."},
         "(-7.50)",
         {"a - 2.50 =", "10", "Add 2.50 to each side.", "a =", "12.50"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        openPage(Algebra0::AddSubtractEquationsPage);
        for (const auto& [index, text] : entry.typed) {
            enterValue(index, text);
        }
        const DrawingRecord record = drawing();
        EXPECT_EQ(StepTexts(record, 25, 28), entry.first);
        EXPECT_EQ(StepTexts(record, 100, 103),
                  QStringList({entry.difference + " =", "a", "Swap variable 'a' to L.H.S."}));
        EXPECT_EQ(RowTexts(record, 125), QStringList({"a =", entry.difference}));
        EXPECT_EQ(StepTexts(record, 200, 203) + RowTexts(record, 275), entry.lastSteps);
        for (const double y : {25, 50, 75, 100, 125, 200, 225, 250, 275}) {
            EXPECT_TRUE(StepInColumn(record, y, y + 3, 195));
        }
    }
    const DrawingRecord record = drawing();
    EXPECT_TRUE(record.textAt("N1 = 2.50", 500, 270));
    EXPECT_TRUE(record.textAt("Subtraction", 500, 190));
    EXPECT_EQ(record.text("a - 2.50 =").colour, ColourFromNumber(2));
    EXPECT_EQ(record.text("2.50 =").colour, ColourFromNumber(5));
    EXPECT_EQ(algebra0.Calcbox()->height(), 148);
}

TEST_F(Algebra0Test, MultiplicationAndDivisionEquationsEndTheirFractionsAtTheColumn) {
    openPage(Algebra0::MultiplyDivideEquationsPage);
    enterValue(0, "4");
    enterValue(1, "10");
    const DrawingRecord record = drawing();
    EXPECT_EQ(StepTexts(record, 25, 30), QStringList({"4a", "= 10", "Divide each side by 4"}));
    EXPECT_TRUE(StepInColumn(record, 25, 30, 200));
    EXPECT_EQ(RowTexts(record, 90), QStringList({"a", "= 2.50", "Answer."}));
    EXPECT_TRUE(StepInColumn(record, 90, 90, 200));
    EXPECT_EQ(RowTexts(record, 250), QStringList({"a", "= 40", "Answer."}));

    // The fractions on the left end at x 200; the one after "× 4" ends five units before it.
    const auto barEnd = [&](double y, double fromX, double toX) {
        for (const DrawRecord& line : record.of(DrawKind::Line)) {
            if (line.from.y() == line.to.y() && line.from.x() >= fromX && line.from.x() < toX &&
                std::abs(logicalY(line.from.y()) - (y + 9)) < 0.01) {
                return line.to.x();
            }
        }
        return -1.0;
    };
    EXPECT_TRUE(record.fraction("4a", "4", 60, 10, 150, 200));
    EXPECT_EQ(barEnd(60, 150, 200), 200);
    EXPECT_TRUE(record.fraction("10", "4", 60, 10, 205));
    EXPECT_TRUE(record.fraction("a", "4", 190, 10, 150, 200));
    EXPECT_EQ(barEnd(190, 150, 200), 200);
    const DrawRecord times = record.text(Times + " 4");
    EXPECT_EQ(TextEnd(times), 200);
    EXPECT_TRUE(record.fraction("a", "4", 225, 10, 100, times.from.x()));
    EXPECT_EQ(barEnd(225, 100, times.from.x()), times.from.x() - 5);
    EXPECT_EQ(StepTexts(record, 225, 230).last(), "Cancel 4 L.H.S and multiply R.H.S. by 4");
}

// N1 = 0: neither side is divided or multiplied by 0. 0a is 0 whatever a is, so 0a = N2 holds
// for every a or none, and a ÷ 0 does not exist, so a ÷ 0 = N2 has no solution; the steps that
// would divide or multiply by 0 are left out.
TEST_F(Algebra0Test, MultiplicationByZeroDividesNeitherSide) {
    const struct {
        QString n2;
        QString multiplicationHint;
        QString multiplicationAnswer;
    } cases[] = {
        {"30", "0a is 0 whatever a is: No solution.", "has no value: No solution"},
        {"0", "0a is 0 whatever a is: every a is a solution.", "can be any number"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.n2.toStdString());
        openPage(Algebra0::MultiplyDivideEquationsPage);
        enterValue(0, "0");
        enterValue(1, entry.n2);
        const DrawingRecord record = drawing();
        EXPECT_EQ(StepTexts(record, 25, 30),
                  QStringList({"0a", "= " + entry.n2, entry.multiplicationHint}));
        EXPECT_TRUE(RowTexts(record, 60).isEmpty());
        EXPECT_EQ(RowTexts(record, 90), QStringList({"a", entry.multiplicationAnswer, "Answer."}));
        EXPECT_TRUE(
            record.textAt(QStringLiteral("a \u00F7 0 is undefined: No solution."), 20, 190));
        EXPECT_TRUE(RowTexts(record, 225).isEmpty());
        EXPECT_EQ(RowTexts(record, 250),
                  QStringList({"a", "has no value: No solution", "Answer."}));
    }
}

// The next like terms drawing takes these coefficients, K1 to K7.
void QueueCoefficients(std::initializer_list<std::int32_t> k) {
    for (const std::int32_t value : k) {
        QueueRandomFractions({FractionForWhole(value, 8)});
    }
}

TEST_F(Algebra0Test, LikeTermsAreGroupedAndSimplified) {
    struct Case {
        std::initializer_list<std::int32_t> k;
        QStringList rows; // rows 50, 85, 120, 195, 220, 245 without their hints
    };
    const Case cases[] = {
        {{3, 5, 4, 2, 3, 4, 6},
         {"3a + 5a - a", "(3 + 5 - 1)a", "7a", "4a + 2b + 3 - 4a + b - 6",
          "(4a  - 4a) + (2b + 1b) + (3 - 6)", "0a + 3b + (-3)"}},
        {{1, 1, 8, 8, 8, 1, 1},
         {"1a + 1a - a", "(1 + 1 - 1)a", "1a", "8a + 8b + 8 - 1a + b - 1",
          "(8a  - 1a) + (8b + 1b) + (8 - 1)", "7a + 9b + 7"}},
    };
    openPage(Algebra0::LikeTermsPage);
    for (const Case& entry : cases) {
        QueueCoefficients(entry.k);
        algebra0.Trigger(0)->click(); // "New Values"
        const DrawingRecord record = drawing();
        QStringList rows;
        for (const double y : {50, 85, 120, 195, 220, 245}) {
            const DrawRecord expression = record.row(record.rowY(y)).at(0);
            EXPECT_EQ(expression.from.x(), 100);
            rows << expression.text;
            const DrawRecord hint = record.row(record.rowY(y + 3)).at(0);
            EXPECT_EQ(hint.from.x(), TextEnd(expression) + 20) << y;
        }
        EXPECT_EQ(rows, entry.rows);
    }
    const DrawingRecord record = drawing();
    EXPECT_TRUE(record.textAt("Note a = 1 " + Times +
                                  " a. : 0a = 0 : negative valuea are enclosed in brackets.",
                              20, 295));
    EXPECT_TRUE(record.textAt("Add and Subtract Like Terms", 400, 170));
    EXPECT_EQ(record.text("7a + 9b + 7").colour, ColourFromNumber(6));
    EXPECT_EQ(record.text("1a").colour, ColourFromNumber(12));
}

// Every drawing takes new coefficients: a resize, a scale step, print and copy as well.
TEST_F(Algebra0Test, LikeTermsTakeNewCoefficientsAtEveryDrawing) {
    SeedRandomStream(5);
    openPage(Algebra0::LikeTermsPage);
    const auto expressions = [&] {
        const DrawingRecord record = drawing();
        return RowTexts(record, 50) + RowTexts(record, 195);
    };
    PrinterCapture printer;
    ClipboardCapture clipboard;
    const std::pair<const char*, std::function<void()>> redraws[] = {
        {"resize", [&] { algebra0.Form_Resize(); }},
        {"scale step", [] { ToolbarAction(ScaleUpButton); }},
        {"print", [] { ToolbarAction(PrintButton); }},
        {"copy", [] { ToolbarAction(CopyButton); }},
    };
    for (const auto& [name, redraw] : redraws) {
        SCOPED_TRACE(name);
        const QStringList before = expressions();
        redraw();
        EXPECT_NE(expressions(), before);
    }
    EXPECT_EQ(printer.documents().size(), 1u);
}

TEST_F(Algebra0Test, ComplexEquationIsSolvedInEightSteps) {
    const QString x = " " + Times + " ";
    struct Case {
        const char* name;
        TypedValues typed;
        QString first;        // row 15's left side
        QStringList subtract; // row 140
        QStringList divided;  // row 165
        QStringList answer;   // row 235
    };
    const Case cases[] = {
        {"defaults",
         {},
         "16" + x + "a + 4" + x + "(3" + x + "a + 3) =",
         {"28" + x + "a - 3" + x + "a =", "11 + 3" + x + "a - 3" + x + "a",
          "Subtract 3" + x + "a from each side."},
         {"25" + x + "a =", "11", "Cancel 3" + x + "a from each side."},
         {"a =", "0.44", "Best answer that will satisfy [a]."}},
        {"N4 = 5, N6 = 2",
         {{3, "5"}, {5, "2"}},
         "16" + x + "a + 4" + x + "(3" + x + "a + 5) =",
         {"28" + x + "a - 2" + x + "a =", "3 + 2" + x + "a - 2" + x + "a",
          "Subtract 2" + x + "a from each side."},
         {"26" + x + "a =", "3", "Cancel 2" + x + "a from each side."},
         {"a =", "0.1153846", "Best answer that will satisfy [a]."}},
        {"N4 = -3",
         {{3, "-3"}},
         "16" + x + "a + 4" + x + "(3" + x + "a + (-3)) =",
         {"28" + x + "a - 3" + x + "a =", "35 + 3" + x + "a - 3" + x + "a",
          "Subtract 3" + x + "a from each side."},
         {"25" + x + "a =", "35", "Cancel 3" + x + "a from each side."},
         {"a =", "1.4", "Best answer that will satisfy [a]."}},
        {"N5 = 1",
         {{4, "1"}},
         "16" + x + "a + 4" + x + "(3" + x + "a + 3) =",
         {"28" + x + "a - 3" + x + "a =", "(-11) + 3" + x + "a - 3" + x + "a",
          "Subtract 3" + x + "a from each side."},
         {"25" + x + "a =", "(-11)", "Cancel 3" + x + "a from each side."},
         {"a =", "-0.44", "Best answer that will satisfy [a]."}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        openPage(Algebra0::ComplexEquationPage);
        for (const auto& [index, text] : entry.typed) {
            enterValue(index, text);
        }
        const DrawingRecord record = drawing();
        EXPECT_EQ(RowTexts(record, 15).value(0), entry.first);
        EXPECT_EQ(StepTexts(record, 140, 143), entry.subtract);
        EXPECT_EQ(StepTexts(record, 165, 168), entry.divided);
        EXPECT_EQ(StepTexts(record, 235, 238), entry.answer);
        for (const double y : {15, 40, 65, 115, 140, 165, 235}) {
            EXPECT_TRUE(StepInColumn(record, y, y + 3, 300));
        }
        EXPECT_TRUE(StepInColumn(record, 90, 92, 300));
    }
    // The last case's worked rows and the fractions of the division step.
    const DrawingRecord record = drawing();
    EXPECT_EQ(RowTexts(record, 40).value(0), "16" + x + "a + 12" + x + "a + 12 =");
    EXPECT_EQ(StepTexts(record, 90, 92),
              QStringList({"28" + x + "a + 12 - 12 =", "1 + 3" + x + "a - 12",
                           "Subtract 12 from each side."}));
    EXPECT_TRUE(record.textAt("N5 = 1", 20, 110));
    EXPECT_TRUE(record.fraction("25" + x + "a", "25", 200, 10, 200, 280));
    EXPECT_TRUE(record.fraction("(-11)", "25", 200, 10, 290));
    EXPECT_TRUE(record.textAt("Note 16a is the same as 16" + x + "a.", 10, 250));
}

// Long values keep the balance's expressions and the equation's hints inside the picture and
// clear of every other text: an expression is drawn smaller where it would reach the "=" between
// them or the edge, a hint smaller, or on two small lines where even that is too long. Short
// values keep the usual sizes.
TEST_F(Algebra0Test, LongValuesKeepTheExpressionsAndHintsInsideThePicture) {
    struct Case {
        int page;
        double value;
        std::vector<int> movedColours; // the colours of the expressions or the hints
        bool smaller;
    };
    const Case cases[] = {
        {Algebra0::BalancingEquationPage, 4, {9, 12}, false},
        {Algebra0::BalancingEquationPage, -51.723, {9, 12}, true},
        {Algebra0::BalancingEquationPage, 12345, {9, 12}, false},
        {Algebra0::ComplexEquationPage, 3, {9}, false},
        {Algebra0::ComplexEquationPage, -51.723, {9}, true},
        {Algebra0::ComplexEquationPage, 12345, {9}, true},
        // The steps themselves are drawn smaller, so that their hints end inside the picture.
        {Algebra0::BalancingEquationPage, 150004.125, {9, 12}, true},
        {Algebra0::ComplexEquationPage, 150004.125, {9}, true},
        {Algebra0::ComplexEquationPage, 123456789, {9}, true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.page) + ", " + std::to_string(entry.value));
        openPage(entry.page);
        for (const TopicWindow::PageValue& value : algebra0.pages()[entry.page].values) {
            value.store(entry.value);
        }
        algebra0.results();
        const DrawingRecord record = drawing();
        const std::vector<DrawRecord> texts = record.textItems();
        const double usualSize = entry.page == Algebra0::BalancingEquationPage ? 10 : 8;
        bool smaller = false;
        for (const DrawRecord& text : texts) {
            EXPECT_LE(TextEnd(text), algebra0.Picture1()->scaleWidth()) << text.text.toStdString();
            const bool moved = std::ranges::any_of(entry.movedColours, [&](int colour) {
                return text.colour == ColourFromNumber(colour);
            });
            if (!moved || text.from.y() > 225 * Stretch) {
                continue; // the results and the answer's hint, which stay where they are
            }
            smaller = smaller || text.fontSize < usualSize + EnlargeLevel + 1;
            for (const DrawRecord& other : texts) {
                if (&other != &text) {
                    EXPECT_TRUE(ItemsApart(text, other));
                }
            }
        }
        EXPECT_EQ(smaller, entry.smaller);
    }
}

// S = 0: no side is divided by 0. 0 × a is 0 whatever a is, so the equation holds for every a
// (R = 0) or none; the fractions and the division's hint are left out.
TEST_F(Algebra0Test, ComplexEquationWithSZeroDividesNoSide) {
    const struct {
        TypedValues typed;
        QString answer;
    } cases[] = {
        {{{5, "28"}}, "has no value: No solution"},
        {{{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}}, "can be any number"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.answer.toStdString());
        openPage(Algebra0::ComplexEquationPage);
        for (const auto& [index, text] : entry.typed) {
            enterValue(index, text);
        }
        const DrawingRecord record = drawing();
        EXPECT_EQ(StepTexts(record, 235, 238),
                  QStringList({"a", entry.answer, "0 " + Times + " a is 0 whatever a is."}));
        EXPECT_TRUE(RowTexts(record, 200).isEmpty());
    }
}

// ---- Typed values -----------------------------------------------------------------------------

// A typed value is written as typed in its label and in every statement that uses it (0.0125
// read "0.013", -0.001234 "(-0.001)"); a default reads as before.
// Results are worked from the decimals typed and rounded half away from zero: in single
// precision 0.45 × 1.5 is 0.67499998 and read 0.67, 0.45 - 0.125 read 0.32.
TEST_F(Algebra0Test, ResultsOnAnExactHalfRoundUp) {
    struct Case {
        int page;
        TypedValues typed;
        QStringList texts;
    };
    const Case cases[] = {
        {Algebra0::SimplestAlgebraPage,
         {{0, "0.45"}, {1, "1.5"}},
         {"d = 0.68cm\u00B2", "c = 3.90cm"}},
        {Algebra0::AddSubtractEquationsPage, {{0, "0.45"}, {1, "0.125"}}, {"0.33 =", "0.58"}},
        {Algebra0::MultiplyDivideEquationsPage, {{0, "1.5"}, {1, "0.45"}}, {"= 0.30", "= 0.68"}},
        // N1 and N4 cancel: the sum is written with every figure it has.
        {Algebra0::BalancingEquationPage,
         {{0, "2"}, {1, "1234.5675"}, {2, "0.375"}, {3, "2"}},
         {"1234.5675 + 0.375 = 1234.9425"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        expectTextsAfterTyping(entry.page, entry.typed, entry.texts);
    }
}

// A result under 0.1 keeps three significant figures, as on every other page, and the balance's
// result row reads as its pan (both read 0.03703704, the pan 0.0370).
TEST_F(Algebra0Test, ResultsUnderATenthKeepThreeFigures) {
    expectTextsAfterTyping(Algebra0::ComplexEquationPage, {{4, "13"}, {5, "1"}}, {"0.0370"});
    expectTextsAfterTyping(Algebra0::ComplexEquationPage, {{4, "11"}, {5, "1"}}, {"-0.0370"});
    openBalance({{0, "1"}, {1, "0"}, {2, "1"}, {3, "27"}});
    EXPECT_TRUE(drawing().textAt("Result = 0.0370", 50, 250));
    EXPECT_EQ(PanTexts(drawing()), QStringList({"11.67", "0.0370"}));
}

// Long values are worked exactly and written with no more figures than are right: a pan wrote a
// single's 2333333300000000, a step the single (-3000000000000000) for 23 - 3 × 10^15, the area
// the single 925925.88m²; a single holds 150004.125 exactly and a sum of it is written whole (it
// read 150004.12 + 150004.12).
TEST_F(Algebra0Test, LongValuesAreWorkedToTheirLastFigure) {
    const QString nines = "999999999999999";
    const struct {
        int page;
        TypedValues typed;
        QStringList texts;
    } cases[] = {
        {Algebra0::SimplestAlgebraPage, {{0, "123456789"}}, {"d = 925925.93m\u00B2"}},
        {Algebra0::BalancingEquationPage, {{0, nines}}, {"Result = 2.33333333333333E+15"}},
        // Every figure a double holds (a single wrote 2.540271E+13).
        {Algebra0::BalancingEquationPage,
         {{0, "123456789"}, {1, "1234567.89"}},
         {"Result = 25402713966366.8"}},
        // The answer of the longer equation too (a single wrote -1.975309E+07 and 4E+13).
        {Algebra0::ComplexEquationPage, {{3, "123456789"}}, {"-19753085.48"}},
        {Algebra0::ComplexEquationPage, {{4, "999999999999999"}}, {"39999999999999.5"}},
        {Algebra0::BalancingEquationPage,
         {{4, "150004.125"}, {5, "150004.125"}, {6, "150004.125"}, {7, "150004.125"}},
         {"150004.125 + 150004.125 = 300008.25"}},
        // A quotient that does not end is rounded, though its fifteen figures end early: 0.3334 ×
        // 0.6667 / 0.3333 is 0.666900030003000300… (it read 0.666900030003).
        {Algebra0::BalancingEquationPage,
         {{0, "0.3334"}, {1, "0.3333"}, {2, "0.3334"}, {3, "0.3333"}},
         {"Result = 0.6669"}},
        {Algebra0::ComplexEquationPage,
         {{1, nines}},
         // Whole numbers a double holds exactly, every figure written.
         {"3000000000000016 " + Times + " a + 3000000000000000 =", "(-2999999999999977)"}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.texts.front().toStdString());
        expectTextsAfterTyping(entry.page, entry.typed, entry.texts);
    }
}

TEST_F(Algebra0Test, TypedValuesAreWrittenAsTypedInLabelsAndStatements) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label; // as the page offers the value (set up again, the label shows it)
        QStringList statements;
    };
    const QString x = QString(" ") + Times + " ";
    const Case cases[] = {
        {Algebra0::SimplestAlgebraPage,
         0,
         "51.723",
         "51.723cm",
         {"a = 51.723cm", "51.723 + 75 + 51.723 + 75", "51.723" + x + "75"}},
        {Algebra0::SimplestAlgebraPage,
         1,
         "123.456",
         "1.23456m",
         {"b = 1.23456m", "100" + x + "123.456"}},
        {Algebra0::BalancingEquationPage, 0, "0.0125", "0.0125", {"0.0125" + x + "(10 + 4)"}},
        {Algebra0::AlgebraRulesPage,
         0,
         "-0.001234",
         "(-0.001234)",
         {"Variable a = (-0.001234)", "= 1" + x + "(-0.001234)", "= (-0.001234)"}},
        {Algebra0::AddSubtractEquationsPage,
         1,
         "51.723",
         "51.723",
         {"N2 = 51.723", "Subtract 51.723 from each side.", "51.723 + a - 51.723"}},
        {Algebra0::MultiplyDivideEquationsPage,
         0,
         "0.0125",
         "0.0125",
         {"N1 = 0.0125", "Divide each side by 0.0125", "0.0125a"}},
        {Algebra0::ComplexEquationPage,
         5,
         "-0.001234",
         "(-0.001234)",
         // The subtracting hint is too long for the picture after its row: the row is drawn
         // smaller so that the hint stays on one line (it went on two small lines).
         {"N6 = (-0.001234)", "Subtract (-0.001234)" + x + "a from each side.",
          "Cancel (-0.001234)" + x + "a from each side."}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        ToolbarAction(CalcButton);
        const TopicWindow::PageValue& value = algebra0.pages()[entry.page].values[entry.index];
        if (entry.page == Algebra0::ComplexEquationPage) {
            // The page takes integers: the value reaches its store as typed.
            value.store(entry.typed.toDouble());
            algebra0.results();
        } else {
            enterValue(entry.index, entry.typed);
        }
        EXPECT_EQ(value.text(), entry.label);
        if (entry.page == Algebra0::SimplestAlgebraPage) {
            // The dialog wrote the length to two decimals; the page writes it back as typed.
            EXPECT_EQ(algebra0.InputLabel(entry.index)->caption(), entry.label);
        }
        const QStringList texts = drawing().texts();
        for (const QString& statement : entry.statements) {
            EXPECT_TRUE(texts.contains(statement)) << statement.toStdString();
        }
    }

    openPage(Algebra0::AlgebraRulesPage);
    EXPECT_EQ(algebra0.InputLabel(0)->caption(), "1.30");
    EXPECT_TRUE(drawing().has("Variable a = 1.30"));
}

// With the largest entry in every value, the texts too wide for their place even in the
// smallest size go on to a further line (an expression's label above its fraction, a hint under
// its step) or move right into the room they have; every text ends inside the picture.
TEST_F(Algebra0Test, LargestValuesGoOnToFurtherLinesInsideThePicture) {
    const QString largest = "999999999999999";
    const QString value = "1000000000000000";
    const auto typeEveryValue = [&](int page, int count) {
        openPage(page);
        for (int index = 0; index < count; ++index) {
            enterValue(index, largest);
        }
    };
    const auto expectInsideThePicture = [](const DrawingRecord& record) {
        for (const QString& text : record.texts()) {
            EXPECT_LE(TextEnd(record.text(text)), 701) << text.toStdString();
        }
    };

    typeEveryValue(Algebra0::BalancingEquationPage, 8);
    DrawingRecord record = drawing();
    EXPECT_TRUE(record.textAt("Expression 1.", 50, 186));
    EXPECT_TRUE(record.textAt("Expression 2.", 400, 186));
    expectInsideThePicture(record);

    typeEveryValue(Algebra0::ComplexEquationPage, 6);
    record = drawing();
    EXPECT_TRUE(record.textAt("Subtract " + value + " " + Times + " a from each side.", 354, 150));
    expectInsideThePicture(record);
    // A left side too long for the room before the column starts at the room's left instead:
    // inside the picture, and clear of the value list beside it.
    EXPECT_TRUE(record.textAt(value + " " + Times + " a + " + value + " " + Times + " (" + value +
                                  " " + Times + " a + " + value + ") =",
                              10, 15));
    EXPECT_TRUE(record.textAt("1E+30 " + Times + " a - " + value + " " + Times + " a =", 200, 140));
}

} // namespace
} // namespace quorinth
