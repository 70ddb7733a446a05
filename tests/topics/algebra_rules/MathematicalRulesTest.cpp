/*
 * Tests the MathematicalRules window across its pages: sign rules, the identity and inverse pages
 * for addition and multiplication, and the inequalities page with its number line. Each test opens
 * a page through the fixture, types or stores values, presses "Show calculations." through the
 * toolbar, and reads back the texts and lines the window drew. The helpers find items by position
 * in that drawing record. The shared CalcInTopic flag, ToolbarMask, NotesText and ValueHeading are
 * checked along the way, and typed values last across pages until the window is unloaded.
 */
#include "topics/algebra_rules/MathematicalRules.h"

#include "frame/Contents.h"
#include "platform/Printer.h"
#include "support/SkipListener.h"
#include "support/TopicPageTest.h"
#include "toolkit/SharedState.h"
#include "toolkit/ToolbarAction.h"
#include "topics/algebra_rules/Algebra0.h"
#include "topics/algebra_rules/RulesPageRecord.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace quorinth {
namespace {

// Index of this window's entry in the shared ToolbarMask; every page is expected to leave 15
// there.
constexpr int RulesSlot = 69;
// Added to a page index to give the contents node that OpenContentsNode opens for that page.
constexpr std::int16_t FirstPageNode = 164;
// Padded with blanks on both sides, so concatenation gives rows such as "25 × (-30) =" exactly as
// drawn.
const QString Times = QStringLiteral(" \u00D7 ");
const QString Divided = QStringLiteral(" \u00F7 ");

class MathematicalRulesTest : public TopicPageTest<MathematicalRules> {
protected:
    // Goes through ToolbarAction, as the toolbar does, rather than calling the window directly. By
    // the time it returns, the page has drawn once with the working and CalcInTopic reads False
    // again.
    void showCalculations() { ToolbarAction(CalcButton); }

    // The text drawn right after the first text reading row.
    QString resultAfter(const QString& row) const {
        // Returns an empty string when the row is not drawn or nothing follows it. A failed lookup
        // then shows up as an EXPECT_EQ mismatch rather than a read past the end.
        const std::vector<QString> after = picture().textsAfter(row, 1);
        return after.empty() ? QString() : after.front();
    }

    // The comparison rows of the inequalities page, top to bottom.
    QStringList comparisons() const {
        QStringList rows;
        // rowY turns each design y into the record's coordinates before row() gathers the texts on
        // it. Only texts that start at x 150 are kept, so other items sharing those rows are left
        // out.
        for (const int y : {30, 50, 70, 90}) {
            for (const DrawRecord& item : picture().row(picture().rowY(y))) {
                if (item.from.x() == 150) {
                    rows << item.text;
                }
            }
        }
        return rows;
    }

    // The x of the vertical marker lines of the number line, in the order drawn.
    std::vector<double> markerLines() const {
        std::vector<double> xs;
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            // Both ends of a marker line are drawn from the same x, so an exact comparison picks
            // out the vertical lines. The first is v1's marker and the second is v2's.
            if (line.from.x() == line.to.x()) {
                xs.push_back(line.from.x());
            }
        }
        return xs;
    }
};

// The buttons and labels expected on a page, plus the heading the input form takes when its first
// value is selected.
struct PageValues {
    int page;
    QStringList buttons;
    QStringList labels;
    QString kind;
};

TEST_F(MathematicalRulesTest, EachPageOffersItsValuesAtTheirDefaults) {
    // Negative defaults are written in brackets, as on every page. Pages 0 and 5 share the
    // defaults 25 and (-30).
    const PageValues pages[] = {
        {0, {"Number a", "Number b"}, {"25", "(-30)"}, "Integer No."},
        {1, {"Real Number"}, {"86.20"}, "Decimal No."},
        {2, {"Real Number"}, {"(-256.35)"}, "Decimal No."},
        {3, {"Number x"}, {"86.20"}, "Decimal No."},
        {4, {"Value n"}, {"(-256.35)"}, "Decimal No."},
        {5, {"Number v1", "Number v2"}, {"25", "(-30)"}, "Decimal No."},
    };
    for (const PageValues& expected : pages) {
        SCOPED_TRACE(expected.page);
        openPage(expected.page);
        expectOffered({expected.buttons.begin(), expected.buttons.end()},
                      {expected.labels.begin(), expected.labels.end()});
        EXPECT_EQ(ToolbarMask[RulesSlot], 15);
        EXPECT_EQ(window.Picture1()->toolTip(), "Click Calculations tool bar button for result.");
        EXPECT_TRUE(window.Calcbox()->record().empty());
        // Opening the input form sets ValueHeading, and it is unloaded afterwards so that the next
        // page starts with no form open.
        window.SelectButton(0)->click();
        EXPECT_EQ(ValueHeading, expected.kind);
        TheInputForm().unload();
    }
}

TEST_F(MathematicalRulesTest, SignRulesShowTheirResultsWithTheWorking) {
    openPage(MathematicalRules::SignRulesPage);
    EXPECT_EQ(window.caption(), "MATHEMATICAL RULES:   Sign Rules.");
    const QString product = "25" + Times + "(-30) =";
    const QString quotient = "25" + Divided + "(-30) =";
    EXPECT_EQ(resultAfter(product), "?");
    EXPECT_EQ(resultAfter(quotient), "?");
    showCalculations();
    EXPECT_EQ(CalcInTopic, False);
    // Negative results are bracketed too, and quotients keep two decimals: 25 ÷ (-30) = -0.8333,
    // read "(-0.83)".
    EXPECT_EQ(resultAfter(product), "(-750)");
    EXPECT_EQ(resultAfter(quotient), "(-0.83)");
    // The result stands 10 units after its row.
    const DrawRecord row = picture().text(product);
    // The row's y is 80 in design units, and the result starts 10 units past the row's drawn end.
    EXPECT_TRUE(picture().textAt("(-750)", TextEnd(row) + 10, 80));

    struct Case {
        QString a, b, product, quotient;
    };
    // -6 × -5 = 30 and -6 ÷ -5 = 1.2, read "1.20". Any division by zero reads "undefined",
    // including 0 ÷ 0, while the product still shows 0.
    const Case cases[] = {
        {"-6", "-5", "30", "1.20"},
        {"7", "0", "0", "undefined"},
        {"0", "0", "0", "undefined"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.a.toStdString() + " " + entry.b.toStdString());
        enterValue(0, entry.a);
        enterValue(1, entry.b);
        showCalculations();
        // The rows are looked up through the labels because a typed "-6" is drawn as "(-6)".
        const QString a = label(0), b = label(1);
        EXPECT_EQ(resultAfter(a + Times + b + " ="), entry.product);
        EXPECT_EQ(resultAfter(a + Divided + b + " ="), entry.quotient);
    }
}

struct WithheldRow {
    int page;
    QString row;
    QString withheld;
    QString worked;
};

// Pages 1 to 4: the letter or "?" until "Show calculations.", the result for that one drawing.
TEST_F(MathematicalRulesTest, IdentityAndInverseRowsWithholdTheirResults) {
    // Pages 1 and 2 withhold the result with the rule's letter, and page 3 withholds it with "?".
    const WithheldRow rows[] = {
        {1, "86.20 + 0", "= x", "= 86.20"},
        {1, "0 + 86.20", "= x", "= 86.20"},
        {2, "(-256.35)" + Times + "1", "= n", "= (-256.35)"},
        {2, "1" + Times + "(-256.35)", "= n", "= (-256.35)"},
        {3, "86.20 + (-86.20)", "= ?", "= 0"},
        {3, "(-86.20) + 86.20", "= ?", "= 0"},
    };
    for (const WithheldRow& entry : rows) {
        SCOPED_TRACE(entry.row.toStdString());
        openPage(entry.page);
        EXPECT_EQ(resultAfter(entry.row), entry.withheld);
        showCalculations();
        EXPECT_EQ(resultAfter(entry.row), entry.worked);
        // A redraw without the toolbar action shows the withheld text again, so the working lasts
        // for one drawing only.
        window.Form_Resize();
        EXPECT_EQ(resultAfter(entry.row), entry.withheld);
    }
}

TEST_F(MathematicalRulesTest, InverseAdditionWritesTheInverseInItsShownForm) {
    openPage(MathematicalRules::InverseAdditionPage);
    enterValue(0, "-5");
    // The inverse of -5 is written plainly as 5, and -5 itself in brackets.
    EXPECT_TRUE(picture().textAt("(-5) + 5", 200, 80));
    EXPECT_TRUE(picture().textAt("5 + (-5)", 200, 120));
    EXPECT_TRUE(picture().textAt("Number x = (-5)", 300, 30));
}

struct RuleBoxCase {
    int page;
    int step;
    QStringList lines;
};

// The rule box under the figure of each law for addition, a line every step from y 250.
TEST_F(MathematicalRulesTest, AdditionLawsStateTheirRules) {
    // Each page has its own line step, so the fourth inverse-addition line sits at y 250 + 15 × 3
    // = 295.
    const RuleBoxCase cases[] = {
        {MathematicalRules::AdditionIdentityPage,
         20,
         {"An identity leaves other elements", "unchanged when combined with them.",
          "Identity = 0"}},
        {MathematicalRules::InverseAdditionPage,
         15,
         {"The number x will be cancelled when", "added to its inverse.", "x + (-x) = 0",
          "(-x) + x = 0"}},
    };
    for (const RuleBoxCase& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        for (int line = 0; line < entry.lines.size(); ++line) {
            EXPECT_TRUE(picture().textAt(entry.lines[line], 20, 250 + entry.step * line));
        }
    }
}

TEST_F(MathematicalRulesTest, InverseMultiplicationShowsTheReciprocalWithTheWorking) {
    openPage(MathematicalRules::InverseMultiplicationPage);
    EXPECT_TRUE(picture().fraction("1", "(-256.35)", 90, 10, 150));
    EXPECT_TRUE(picture().textOnRow("= ?", 90));
    // Before the working there is no reciprocal line at all.
    EXPECT_FALSE(picture().has("Reciprocal of n = (-0.00390)"));
    showCalculations();
    EXPECT_TRUE(picture().textOnRow("= 1", 90));
    // The reciprocal keeps the three figures its check multiplies by ((-0.004) showed one number
    // and the check worked with another); n times a rounded reciprocal only comes near 1.
    EXPECT_TRUE(picture().textAt("Reciprocal of n = (-0.00390)", 20, 150));
    // 1 ÷ (-256.35) = -0.0039009, kept as (-0.00390). The product with n is not exactly 1, so the
    // check reads "≈".
    EXPECT_TRUE(
        picture().textAt("(-256.35)" + Times + QStringLiteral("(-0.00390) \u2248 1"), 20, 170));
    EXPECT_TRUE(picture().fraction("1", "n", 290, 8, 20));

    // 0 has no reciprocal; the page is drawn whole all the same.
    enterValue(0, "0");
    // Setting the flag directly and calling results() draws with the working without going through
    // the toolbar.
    CalcInTopic = True;
    // Cleared first, so that only this drawing's recorded skips are checked; none are expected for
    // n = 0.
    ClearRecordedSkips();
    window.results();
    EXPECT_TRUE(RecordedSkips().empty());
    EXPECT_TRUE(picture().fraction("1", "0", 90, 10, 150));
    EXPECT_TRUE(picture().textOnRow("= undefined", 90));
    EXPECT_TRUE(picture().textAt("0 has no reciprocal.", 20, 150));
    // With no reciprocal there is no check line, so row 170 stays empty.
    EXPECT_TRUE(picture().row(picture().rowY(170)).empty());
    EXPECT_TRUE(picture().has("Numbers = .0025, 16.6, 82"));
}

struct InequalityCase {
    QString a, b;
    QStringList rows;
    std::vector<double> markers;
};

TEST_F(MathematicalRulesTest, InequalitiesCompareTheValuesAndMarkThemOnTheNumberLine) {
    // The row order follows the values: where a is below b the "<" rows come first, otherwise ">"
    // leads, including for equal values. Markers sit at x = 328 + 3 × value, so 25 goes to 403 and
    // -30 to 238.
    const InequalityCase cases[] = {
        {"25",
         "-30",
         {"25 > (-30) is TRUE", "25 < (-30) is FALSE", "25 >= (-30) is TRUE",
          "25 <= (-30) is FALSE"},
         {403, 238}},
        {"7",
         "7",
         {"7 > 7 is FALSE", "7 < 7 is FALSE", "7 >= 7 is TRUE", "7 <= 7 is TRUE"},
         {349, 349}},
        {"-80",
         "-20",
         {"(-80) < (-20) is TRUE", "(-80) > (-20) is FALSE", "(-80) <= (-20) is TRUE",
          "(-80) >= (-20) is FALSE"},
         {88, 268}},
        // The values are compared, and written as typed: 1.001 (it read "1 > 1 is TRUE").
        {"1.001",
         "1",
         {"1.001 > 1 is TRUE", "1.001 < 1 is FALSE", "1.001 >= 1 is TRUE", "1.001 <= 1 is FALSE"},
         {331.003, 331}},
    };
    // The page is opened once, so each case overwrites the values the previous case typed.
    openPage(MathematicalRules::InequalitiesPage);
    for (const InequalityCase& entry : cases) {
        SCOPED_TRACE(entry.a.toStdString() + " " + entry.b.toStdString());
        enterValue(0, entry.a);
        enterValue(1, entry.b);
        EXPECT_EQ(comparisons(), entry.rows);
        EXPECT_TRUE(picture().has("Select calculations to show the 'number line'."));
        // Before the working, the page shows only the hint and draws no vertical marker lines.
        EXPECT_TRUE(markerLines().empty());
        showCalculations();
        EXPECT_EQ(comparisons(), entry.rows);
        const std::vector<double> lines = markerLines();
        ASSERT_EQ(lines.size(), 2u);
        // The tolerance admits 1.001, whose marker falls at 328 + 3.003 = 331.003.
        EXPECT_NEAR(lines[0], entry.markers[0], 0.01);
        EXPECT_NEAR(lines[1], entry.markers[1], 0.01);
    }
}

TEST_F(MathematicalRulesTest, NumberLineShowsItsScaleAndMarkers) {
    openPage(MathematicalRules::InequalitiesPage);
    showCalculations();
    const DrawingRecord record = picture();
    EXPECT_TRUE(record.textAt("(-100)", 25, 175));
    EXPECT_TRUE(record.textAt("0", 325, 175));
    EXPECT_TRUE(record.textAt("100", 625, 175));
    EXPECT_TRUE(record.textAt("v1 = 25", 380, 120));
    EXPECT_TRUE(record.textAt("v2 = (-30)", 215, 140));
    EXPECT_TRUE(record.textAt("Number Line.", 550, 205));
    // v1's line reaches down 40 units to the scale, v2's 20.
    const auto markerLine = [&record](double x, double top) {
        for (const DrawRecord& line : record.of(DrawKind::Line)) {
            if (line.from.x() == x && line.to.x() == x &&
                std::abs(line.from.y() - top * DrawingRecord::DefaultStretch) < 0.01 &&
                std::abs(line.to.y() - 175 * DrawingRecord::DefaultStretch) < 0.01) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(markerLine(403, 135));
    EXPECT_TRUE(markerLine(238, 155));
}

TEST_F(MathematicalRulesTest, InequalityValuesAreLimitedToTheNumberLine) {
    openPage(MathematicalRules::InequalitiesPage);
    enterValue(0, "150");
    enterValue(1, "-250");
    // Each out-of-range value is clamped to the nearer end of ±100 and raises its own message, in
    // the order the values were typed.
    EXPECT_EQ(RangeMessageTexts(messages),
              std::vector<QString>(
                  {"Your input value is out of range and has been restricted to 100",
                   "Your input value is out of range and has been restricted to (-100)"}));
    EXPECT_EQ(label(0), "100");
    EXPECT_EQ(label(1), "(-100)");
    showCalculations();
    // The clamped ends fall at 328 ± 300, that is 628 and 28.
    EXPECT_EQ(markerLines(), std::vector<double>({628, 28}));
    EXPECT_TRUE(picture().has("100 > (-100) is TRUE"));

    // The sign rules page takes any value; the inequalities page then marks it where it falls
    // inside the picture, and leaves out the marker of one past its edge, line and text (its line
    // was drawn at x 6.4 × 10⁹ for 2147483648; here 9 × 10⁹).
    const std::pair<QString, std::vector<double>> kept[] = {
        {"124", {700, 28}}, {"125", {28}}, {"3000000000", {28}}};
    for (const auto& [typed, lines] : kept) {
        SCOPED_TRACE(typed.toStdString());
        openPage(MathematicalRules::SignRulesPage);
        enterValue(0, typed);
        // v2 is fixed at -100, so its marker is always at x 28 and serves as the reference in each
        // case.
        openPageWith(MathematicalRules::InequalitiesPage, {{1, "-100"}});
        EXPECT_EQ(label(0), typed);
        showCalculations();
        EXPECT_EQ(markerLines(), lines);
        // The "v1 = " text appears only where its line does.
        EXPECT_EQ(picture().has("v1 = " + typed), lines.size() == 2);
        EXPECT_TRUE(picture().has(typed + " > (-100) is TRUE"));
        EXPECT_TRUE(picture().has("Number Line."));
    }
}

// v1's line runs down past the row of v2's text: that text stands clear of it at any two values,
// and inside the picture.
TEST_F(MathematicalRulesTest, TheFirstMarkersLineRunsClearOfTheSecondMarkersText) {
    // The cases cover equal values, both ends of the scale, a negative v1 against a positive v2,
    // and the defaults.
    const std::pair<QString, QString> cases[] = {{"-2.5", "0.3333"}, {"7", "7"},    {"100", "100"},
                                                 {"-100", "-100"},   {"0", "-7.5"}, {"25", "-30"}};
    for (const auto& [v1, v2] : cases) {
        SCOPED_TRACE((v1 + " " + v2).toStdString());
        openPageWith(MathematicalRules::InequalitiesPage, {{0, v1}, {1, v2}});
        showCalculations();
        const std::vector<DrawRecord> firstLine = picture().lines(1);
        ASSERT_EQ(firstLine.size(), 1u);
        const DrawRecord second = picture().text("v2 = " + label(1));
        EXPECT_FALSE(LineCrosses({firstLine[0].from, firstLine[0].to}, TextPlace(second)))
            << "v2's text at x " << second.from.x() << ", v1's line at x " << firstLine[0].from.x();
        // A non-negative room means the item nearest the picture's edge still fits inside it.
        EXPECT_GE(ItemNearestToEdge().room, 0) << Described(ItemNearestToEdge().item);
    }
}

TEST_F(MathematicalRulesTest, ValuesAreSharedByPagesUntilTheWindowIsClosed) {
    openPage(MathematicalRules::AdditionIdentityPage);
    enterValue(0, "4.5");
    openPage(MathematicalRules::InverseAdditionPage);
    // A value typed on one page is drawn on another in that page's form: 4.5 reads "4.50".
    EXPECT_EQ(label(0), "4.50");
    openPage(MathematicalRules::MultiplicationIdentityPage);
    enterValue(0, "-2");
    openPage(MathematicalRules::InverseMultiplicationPage);
    EXPECT_EQ(label(0), "(-2)");
    EXPECT_TRUE(picture().textAt("Value n = (-2)", 350, 10));
    // Unloading the window discards the typed values, so the default 86.20 comes back.
    window.unload();
    openPage(MathematicalRules::InverseAdditionPage);
    EXPECT_EQ(label(0), "86.20");
}

// The flag that "Show calculations." on the algebra rules page of Algebra 0 leaves set shows the
// working of this window's next drawing, which clears it for both.
TEST_F(MathematicalRulesTest, WorkingLeftSetByAlgebra0ShowsOnce) {
    Algebra0 algebra0;
    openPage(MathematicalRules::SignRulesPage);
    ASSERT_TRUE(OpenContentsNode(143));
    ToolbarAction(CalcButton);
    // Algebra 0's calculation action leaves the shared flag set instead of clearing it.
    ASSERT_EQ(CalcInTopic, True);
    // Reopening the sign rules page through the contents draws it once with the working, which
    // clears the flag for both windows.
    ASSERT_TRUE(OpenContentsNode(FirstPageNode + MathematicalRules::SignRulesPage));
    EXPECT_EQ(resultAfter("25" + Times + "(-30) ="), "(-750)");
    EXPECT_EQ(CalcInTopic, False);
    algebra0.results();
    EXPECT_TRUE(WorkingTexts(DrawingRecord(*algebra0.Picture1())).isEmpty());
    algebra0.unload();
}

TEST_F(MathematicalRulesTest, PrintoutAfterTheWorkingLeavesItOut) {
    openPage(MathematicalRules::InverseMultiplicationPage);
    showCalculations();
    PrinterCapture printer;
    ToolbarAction(PrintButton);
    // After printing, the page is drawn again without the working: the result reads "?" and no
    // reciprocal line is shown.
    EXPECT_TRUE(picture().textOnRow("= ?", 90));
    EXPECT_FALSE(picture().has("Reciprocal of n = (-0.004)"));
}

TEST_F(MathematicalRulesTest, NotesFollowThePage) {
    openPage(MathematicalRules::SignRulesPage);
    window.TheoryButton();
    // TheoryButton fills NotesText 1 to 4 for the page currently open, and an unused slot is left
    // empty.
    EXPECT_TRUE(NotesText[4].endsWith("better to write as 5" + Times + "(-6) = (-30)."));
    openPage(MathematicalRules::AdditionIdentityPage);
    window.TheoryButton();
    EXPECT_EQ(NotesText[1],
              "An identity is the value that leaves any number unchanged when combined with it.");
    openPage(MathematicalRules::MultiplicationIdentityPage);
    window.TheoryButton();
    EXPECT_EQ(NotesText[1], "Multiplying value of n by 1 always leaves the value of n unchanged.");
    EXPECT_TRUE(NotesText[2].isEmpty());
    openPage(MathematicalRules::InequalitiesPage);
    window.TheoryButton();
    EXPECT_TRUE(NotesText[4].startsWith("It should be understood that negative numbers are "
                                        "anything less than zero. Decimal parts are between 0 "
                                        "and \u00B11. Clicking the calculations button and "
                                        "looking at the number line"));
}

// A typed value is written as typed in its label and every row that uses it (0.0125 read
// "0.013", so that "0.013 + (-0.013) = 0" stood for 0.0125); the results keep two decimals.
TEST_F(MathematicalRulesTest, TypedValuesAreWrittenAsTyped) {
    struct Case {
        int page;
        QString typed;
        QString label;
        QStringList rows;
    };
    // Negative values are bracketed in the labels and rows. The reciprocal of 51.723 is 0.019334,
    // written "0.0193".
    const Case cases[] = {
        {MathematicalRules::AdditionIdentityPage,
         "0.0125",
         "0.0125",
         {"Real number x = 0.0125", "0.0125 + 0", "= 0.0125"}},
        {MathematicalRules::InverseAdditionPage,
         "0.0125",
         "0.0125",
         {"Number x = 0.0125", "0.0125 + (-0.0125)", "(-0.0125) + 0.0125"}},
        {MathematicalRules::InverseMultiplicationPage,
         "51.723",
         "51.723",
         {"Value n = 51.723", "Reciprocal of n = 0.0193",
          "51.723" + Times + QStringLiteral("0.0193 \u2248 1")}},
        {MathematicalRules::InequalitiesPage,
         "-0.001234",
         "(-0.001234)",
         {"Value v1 = (-0.001234)", "(-0.001234) > (-30) is TRUE", "v1 = (-0.001234)"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        enterValue(0, entry.typed);
        EXPECT_EQ(label(0), entry.label);
        showCalculations();
        const QStringList texts = picture().texts();
        for (const QString& row : entry.rows) {
            EXPECT_TRUE(texts.contains(row)) << row.toStdString();
        }
    }
    // The value typed last, on the sign rules page: the product is a result in the page's format,
    // three figures under a tenth (it read 0.037).
    openPage(MathematicalRules::SignRulesPage);
    showCalculations();
    // (-0.001234) × (-30) = 0.03702, read "0.0370" with three figures.
    EXPECT_EQ(resultAfter("(-0.001234)" + Times + "(-30) ="), "0.0370");
    openPage(MathematicalRules::AdditionIdentityPage);
    EXPECT_EQ(label(0), "0.0125") << "kept while the window is open";
}

// The reciprocal is written with the figures its check multiplies by (0.001 stood for 0.000810),
// and the check reads "=" only where n times the reciprocal shown is 1 exactly.
TEST_F(MathematicalRulesTest, ReciprocalCheckIsTrueAsShown) {
    struct Case {
        QString n;
        QString reciprocal;
        QString check;
    };
    // 1 ÷ 4 = 0.25 exactly, so its check reads "=". 1 ÷ 8 = 0.125 is shown as 0.13, and 8 × 0.13 =
    // 1.04, so that check reads "≈". 1 ÷ 0.0025 = 400 exactly.
    const Case cases[] = {
        {"1234.5675", "0.000810", QStringLiteral("1234.5675 \u00D7 0.000810 \u2248 1")},
        {"4", "0.25", QStringLiteral("4 \u00D7 0.25 = 1")},
        {"8", "0.13", QStringLiteral("8 \u00D7 0.13 \u2248 1")},
        {"0.0025", "400", QStringLiteral("0.0025 \u00D7 400 = 1")},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.n.toStdString());
        // The page is reopened for each case, so every case draws afresh after its value is typed.
        openPage(MathematicalRules::InverseMultiplicationPage);
        enterValue(0, entry.n);
        showCalculations();
        EXPECT_TRUE(picture().textAt("Reciprocal of n = " + entry.reciprocal, 20, 150));
        EXPECT_TRUE(picture().textAt(entry.check, 20, 170));
    }
}

} // namespace
} // namespace quorinth
