/*
 * Exercises each page of the NumberSystems topic through a Google Test fixture: a test opens a
 * page with openPage, types values with enterValue or clicks the page's triggers, and then reads
 * back what was drawn from the DrawingRecord of the picture and of the working box. The fixture's
 * helpers group recorded draw items by the row of a logical y and by their left x, measure text
 * with the same font calls the page uses, and collect sums, carries, rules and matrix entries for
 * comparison. Tests also drive shared state directly: ToolbarMask and TopicPage at this topic's
 * slot, CurrentPicture, EnlargeLevel, the seeded or queued random stream and the recorded skips.
 * Random fractions must be queued before the click or redraw that consumes them, and
 * CurrentPicture must name Picture1 before any width is measured.
 */
#include "topics/number_systems/NumberSystems.h"

#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/PageText.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"

#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace quorinth {
namespace {

// Index of this topic in the shared ToolbarMask and TopicPage arrays; the tests read the mask and
// write the page there.
constexpr int NumberSystemsSlot = 51;
// Drawn y coordinates are logical y multiplied by this factor, while x is left as it is, so every
// y comparison against a recorded point scales the logical value first, for example 85 * Stretch.
constexpr double Stretch = DrawingRecord::DefaultStretch;
// The toolbar mask the written-sum pages and the two matrix pages set up: print, copy, notes and
// the calculations button.
constexpr std::int32_t WithCalculations = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
// The mask of the remaining pages, which is the same set without MaskCalc.
constexpr std::int32_t WithoutCalculations = MaskPrint | MaskCopy | MaskNotes;
// Range message prefixes; the expected message is the prefix followed by the limit as the label
// writes it, unit and brackets included.
const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString GreaterThan = "Your input value is out of range and must be greater than ";
const QString GreaterOrEqual =
    "Your input value is out of range and must be greater than or equal to ";
// Degree signs that the temperature page appends to its labels and displays.
const QString Celsius = QStringLiteral("\u00B0C");
const QString Fahrenheit = QStringLiteral("\u00B0F");

// Fixture over the NumberSystems page; picture(), working(), openPage, enterValue and messages
// come from TopicPageTest.
class NumberSystemsTest : public TopicPageTest<NumberSystems> {
protected:
    // The characters printed one by one on the row of the logical y, left to right, each with
    // its left edge.
    std::map<double, QString> columns(double y) const {
        // Keyed by left x, so the map iterates left to right; texts that start at the same x are
        // joined in record order.
        std::map<double, QString> found;
        // rowY turns the logical y into the recorded row coordinate so that Stretch does not need
        // to be applied here.
        for (const DrawRecord& item : picture().row(picture().rowY(y))) {
            found[item.from.x()] += item.text;
        }
        return found;
    }
    // Joins the texts whose left edge lies in [fromX, toX), in x order; the default upper bound
    // 701 takes the whole row, and a narrower bound such as 300 keeps the sign but drops a value
    // label further right.
    QString digitsOnRow(double y, double fromX = 0, double toX = 701) const {
        QString digits;
        for (const auto& [x, text] : columns(y)) {
            if (x >= fromX && x < toX) {
                digits += text;
            }
        }
        return digits;
    }

    // The digits printed one by one on the row of the logical y, left to right.
    std::vector<DrawRecord> digitsOf(double y) const {
        std::vector<DrawRecord> digits;
        for (const DrawRecord& item : picture().row(picture().rowY(y))) {
            // Only one-character digit texts count, so signs, brackets and multi-character labels
            // on the same row are left out.
            if (item.text.size() == 1 && item.text[0].isDigit()) {
                digits.push_back(item);
            }
        }
        // Sorted by left edge, so front() is the first written digit and back() the units digit.
        std::ranges::sort(digits, {}, [](const DrawRecord& item) { return item.from.x(); });
        return digits;
    }

    // The width column printing hands back for the number on the row of the logical y: each
    // digit's printed width and 2 more.
    double printedWidth(double y) const {
        double width = 0;
        for (const DrawRecord& digit : digitsOf(y)) {
            // Each digit contributes its own width plus 2: three digits each 7 wide give 3 × (7 +
            // 2) = 27.
            width += TextEnd(digit) - digit.from.x() + 2;
        }
        return width;
    }

    // The colour of the first text on the row of the logical y.
    QColor rowColour(double y) const {
        const std::vector<DrawRecord> texts = picture().row(picture().rowY(y));
        // An empty row gives a default QColor, which makes a colour comparison fail rather than
        // read past the end.
        return texts.empty() ? QColor() : texts.front().colour;
    }

    // Where the text's middle stands, in logical units.
    double centreOf(const DrawRecord& item) const {
        // Picture1 is made current before the font is set, and the font is rebuilt from the
        // recorded size less EnlargeLevel and one, with the recorded boldness, so textWidth
        // measures with the font the text was drawn in.
        CurrentPicture = window.Picture1();
        SetTextFont(std::int16_t(item.fontSize - EnlargeLevel - 1), item.bold);
        return item.from.x() + window.Picture1()->textWidth(item.text) / 2;
    }

    // The texts at the logical points, row by row; an empty text where none stands.
    static QStringList textsAt(const DrawingRecord& record, const std::vector<double>& xs,
                               const std::vector<double>& ys) {
        // Points are visited row by row and, within a row, in the order of xs, so three xs and
        // three ys give a row-major 3 × 3 list.
        QStringList found;
        for (const double y : ys) {
            for (const double x : xs) {
                QString text;
                // Matching is on the exact recorded point; when several texts share a point the
                // last one in the record wins, and an unmatched point leaves an empty string in
                // its slot.
                for (const DrawRecord& item : record.textItems()) {
                    if (item.from == QPointF(x, record.rowY(y))) {
                        text = item.text;
                    }
                }
                found << text;
            }
        }
        return found;
    }

    // A sales table's nine figures, row by row, from the table's left edge.
    QStringList salesFigures(double left) const {
        QStringList found;
        // The three rows of a sales table; within each row only texts whose left x lies more than
        // 40 and less than 175 right of the table's edge are taken, which leaves out the row
        // headings.
        for (const double y : {55.0, 75.0, 95.0}) {
            for (const DrawRecord& item : picture().row(picture().rowY(y))) {
                if (item.from.x() > left + 40 && item.from.x() < left + 175) {
                    found << item.text;
                }
            }
        }
        return found;
    }

    // The first two lines, the rules of a written sum, reach from right of the units digit to
    // left of the first digit of each row of numbers.
    void expectRulesSpan(const std::vector<DrawRecord>& lines, std::initializer_list<double> rows) {
        // Fewer than two lines stops the check here, before lines[1] is read.
        ASSERT_GE(lines.size(), 2u);
        for (const double y : rows) {
            const DrawRecord first = digitsOf(y).front();
            const DrawRecord units = digitsOf(y).back();
            for (int rule = 0; rule < 2; ++rule) {
                // Rules are drawn from right to left: the start must clear the units digit's right
                // end and the end must pass the first digit's left edge, on every row given.
                EXPECT_LT(lines[rule].to.x(), first.from.x()) << y;
                EXPECT_GT(lines[rule].from.x(), TextEnd(units)) << y;
            }
        }
    }

    // The entries of the bracketed matrix at the reference x of page 12, row by row.
    QStringList bracketed(double x) const {
        // Three columns 30 apart from x + 10 on rows 172, 188 and 204 give the nine entries row by
        // row.
        return textsAt(picture(), {x + 10, x + 40, x + 70}, {172, 188, 204});
    }
};

// The next matrix elements (whole numbers 0 to 8) the random stream gives.
void QueueElements(std::initializer_list<int> values) {
    for (const int value : values) {
        // Each value is passed to FractionForWhole as value + 1 out of 9, so 0 queues 1 of 9 and 8
        // queues 9 of 9; each queued fraction yields one element.
        QueueRandomFractions({FractionForWhole(value + 1, 9)});
    }
}

// Checks, for each of the fourteen pages, the caption, the toolbar mask, which value buttons and
// labels appear and which trigger buttons show, with their texts.
TEST_F(NumberSystemsTest, EveryPageSetsUpItsValuesActionsAndToolbar) {
    struct Case {
        int page;
        QString caption;
        std::int32_t toolbar;
        std::vector<std::pair<QString, QString>> values; // button and label
        QStringList actions;
    };
    const QString editor = "Equation Editor";
    const Case cases[] = {
        {0,
         "NUMBER SYSTEMS:   Addition.",
         WithCalculations,
         {{"Value a", "1234567"}, {"Value b", "654321"}, {"Value c", "100"}},
         {editor}},
        {1,
         "NUMBER SYSTEMS:   Subtraction.",
         WithCalculations,
         {{"Value a", "2700"}, {"Value b", "132"}},
         {editor}},
        {2,
         "NUMBER SYSTEMS:   Multiplication.",
         WithCalculations,
         {{"Value a", "2527"}, {"Value b", "1234"}},
         {editor}},
        {3,
         "NUMBER SYSTEMS:   Division.",
         WithCalculations,
         {{"Value a", "17"}, {"Value b", "45656"}},
         {editor}},
        {4,
         "NUMBER SYSTEMS:   Units, Tens, Hundreds etc.",
         WithoutCalculations,
         {},
         {"Decimal Parts"}},
        {5,
         "NUMBER SYSTEMS:   Further Addition.",
         WithoutCalculations,
         {{"Value x", "23.60"}, {"Value y", "13.50"}},
         {editor}},
        {6,
         "NUMBER SYSTEMS:   Further Subtraction.",
         WithoutCalculations,
         {{"Value x", "23.60"}, {"Value y", "13.50"}},
         {editor}},
        {7,
         "NUMBER SYSTEMS:   Further Multiplication.",
         WithoutCalculations,
         {{"Value a", "63.2"}, {"Value b", "51.723"}},
         {editor}},
        {8,
         "NUMBER SYSTEMS:   Further Division.",
         WithoutCalculations,
         {{"Value a", "63.2"}, {"Value b", "51.723"}},
         {editor}},
        {9,
         "NUMBER SYSTEMS:   Directed Numbers.",
         WithoutCalculations,
         // 51.723 loses no typed digit (it read 51.72).
         {{"Value x", "63.20"}, {"Value y", "51.723"}},
         {editor, "Add"}},
        {10,
         "Finding Next Number in a Sequence.",
         WithoutCalculations,
         {{"First Term", "(-7)"}, {"Difference", "3"}, {"No. Terms", "5"}},
         {}},
        {11,
         "NUMBER SYSTEMS:   Temperature Conversion Application.",
         WithoutCalculations,
         {{"Temp. " + Fahrenheit, "53" + Fahrenheit}},
         {editor, "Temp. " + Celsius}},
        {12, "NUMBER SYSTEMS:   Matrices Addition.", WithCalculations, {}, {"Next Set?"}},
        {13, "NUMBER SYSTEMS:   Matrices Multiplication.", WithCalculations, {}, {"Next Set?"}},
    };
    // Each page is opened freshly, so every case sees that page's defaults and not what an earlier
    // case left.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_EQ(window.caption(), entry.caption);
        // The mask is read back from the shared array at this topic's slot after the page's
        // set-up.
        EXPECT_EQ(ToolbarMask[NumberSystemsSlot], entry.toolbar);
        // Four value buttons are checked; those beyond the case's list must be hidden, and the
        // shown ones carry the expected button text and default label.
        for (int index = 0; index < 4; ++index) {
            const bool offered = index < int(entry.values.size());
            EXPECT_EQ(window.SelectButton(index)->isHidden(), !offered) << index;
            if (offered) {
                EXPECT_EQ(window.SelectButton(index)->text(), entry.values[index].first);
                EXPECT_EQ(window.InputLabel(index)->caption(), entry.values[index].second);
            }
        }
        // Three trigger buttons are checked the same way; a page with an empty action list hides
        // all three.
        for (int index = 0; index < 3; ++index) {
            const bool shown = index < entry.actions.size();
            EXPECT_EQ(window.Trigger(index)->isHidden(), !shown) << index;
            if (shown) {
                EXPECT_EQ(window.Trigger(index)->text(), entry.actions[index]);
            }
        }
    }
}

// The default values 1234567 + 654321 + 100 add column by column without reaching ten: units 7 + 1
// + 0 = 8, hundreds 5 + 3 + 1 = 9, so the total is 1888988.
TEST_F(NumberSystemsTest, AdditionSetsOutTheDefaultSumInColumnsWithoutACarry) {
    openPage(NumberSystems::AdditionPage);

    EXPECT_EQ(digitsOnRow(62), "1234567");
    EXPECT_EQ(digitsOnRow(74), "654321");
    // The third value's row is cut at x 300 so that the sign joins its digits while the value
    // label further right is excluded.
    EXPECT_EQ(digitsOnRow(86, 0, 300), "+100");
    EXPECT_EQ(digitsOnRow(102), "1888988");
    // rbegin gives the rightmost left edge, which is the units column at 240 on both the first
    // number and the total.
    EXPECT_EQ(columns(62).rbegin()->first, 240) << "the units column";
    EXPECT_EQ(columns(102).rbegin()->first, 240);
    // Row 119 is the carry row; with no column reaching ten it holds nothing.
    EXPECT_TRUE(picture().row(picture().rowY(119)).empty()) << "no carry";
    EXPECT_TRUE(picture().textAt("Value a = 1234567", 450, 20));
    EXPECT_TRUE(picture().textAt("Value c = 100", 450, 60));

    // The place-value table repeats the numbers one digit to a column, units on the right.
    EXPECT_EQ(digitsOnRow(242), "1234567");
    // Rows 242, 262 and 282 of the place-value table repeat the three numbers.
    EXPECT_EQ(digitsOnRow(262), "654321");
    EXPECT_EQ(digitsOnRow(282), "100");
    const std::vector<DrawRecord> units = picture().row(picture().rowY(242));
    // front() is taken as the units digit: the row is in drawing order, and its centre must lie at
    // 620 while the millions digit, last drawn, centres at 80.
    EXPECT_NEAR(centreOf(units.front()), 620, 0.5) << "7 under Units";
    EXPECT_NEAR(centreOf(units.back()), 80, 0.5) << "1 under Millions";

    // The working box writes the whole sum on one line, with two blanks after the equals sign.
    EXPECT_TRUE(working().textAt("1234567 + 654321 + 100 =  1888988", 10, 25));
}

// Checks where carries are written and where the total starts for sums that carry.
TEST_F(NumberSystemsTest, AdditionWritesEachCarryUnderTheColumnOnItsLeft) {
    struct Case {
        QString a, b, c;
        QString total;
        std::map<double, QString> carries; // by x, on the carry row
        double totalLeft;                  // the left edge of the total's first digit
    };
    // 29 + 26 + 28: units 9 + 6 + 8 = 23 writes 3 and carries 2 under the tens column at 230, then
    // 2 + 2 + 2 + 2 = 8 gives 83, starting at 230. For three 9999999s each column gives 27 plus
    // the carry, six carries of 2 stand at 180 to 230, and the last column's 29 is written whole,
    // so the eight-digit total starts at 170. For 0 + 5 + 5 the carry out of the only column goes
    // into the total and none is written.
    const Case cases[] = {
        {"29", "26", "28", "83", {{230, "2"}}, 230},
        {"9999999",
         "9999999",
         "9999999",
         "29999997",
         {{180, "2"}, {190, "2"}, {200, "2"}, {210, "2"}, {220, "2"}, {230, "2"}},
         170},
        {"0", "5", "5", "10", {}, 230},
    };
    // The page is opened once; each case overwrites all three values, so no case depends on the
    // one before.
    openPage(NumberSystems::AdditionPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.total.toStdString());
        enterValue(0, entry.a);
        enterValue(1, entry.b);
        enterValue(2, entry.c);
        EXPECT_EQ(digitsOnRow(102), entry.total);
        EXPECT_EQ(columns(102).begin()->first, entry.totalLeft);
        EXPECT_EQ(columns(119), entry.carries);
        EXPECT_TRUE(working().textAt(
            entry.a + " + " + entry.b + " + " + entry.c + " =  " + entry.total, 10, 25));
    }
    // None of these values is out of range, so no message is raised.
    EXPECT_TRUE(messages.messages().empty());
}

// A single 0 stands in the units column at 240 and is the only item on the place-value row,
// centred under Units.
TEST_F(NumberSystemsTest, AZeroShowsOneDigitInTheUnitsColumns) {
    openPage(NumberSystems::AdditionPage);
    enterValue(0, "0");

    EXPECT_EQ(columns(62), (std::map<double, QString>{{240, "0"}}));
    const std::vector<DrawRecord> table = picture().row(picture().rowY(242));
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].text, "0");
    EXPECT_NEAR(centreOf(table[0]), 620, 0.5);
}

// Checks borrowing marks: 2700 − 132 borrows in the units, tens and hundreds, the units 0 becomes
// 10, the tens 0 becomes 9 and the hundreds 7 becomes 6, giving 2568.
TEST_F(NumberSystemsTest, SubtractionMarksTheDigitsBorrowingChanged) {
    struct Case {
        QString a, b;
        QString difference;
        std::vector<int> markedColumns; // from the units, with the marks in the same order
        QStringList marks;
    };
    const Case cases[] = {
        {"2700", "132", "2568", {0, 1, 2}, {"10", "9", "6"}},
        {"1000", "1", "999", {0, 1, 2}, {"10", "9", "9"}},
        {"4321", "4321", "0", {}, {}},
        {"58", "23", "35", {}, {}},
    };
    openPage(NumberSystems::SubtractionPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.a.toStdString() + " - " + entry.b.toStdString());
        // Value a is held at least b and b at most a: a makes room first.
        enterValue(0, "9999999");
        // With a at 9999999, any b up to that is accepted, and a is then lowered to the case's
        // value, which must not go under b.
        enterValue(1, entry.b);
        enterValue(0, entry.a);
        EXPECT_TRUE(messages.messages().empty());
        // The rows are 69 for a, 93 for the sign and b, and 115 for the difference, whose units
        // digit starts at 362.
        EXPECT_EQ(digitsOnRow(69), entry.a);
        EXPECT_EQ(digitsOnRow(93), "-" + entry.b);
        EXPECT_EQ(digitsOnRow(115), entry.difference);
        EXPECT_EQ(columns(115).rbegin()->first, 362) << "the units column";
        EXPECT_TRUE(
            working().textAt(entry.a + " - " + entry.b + " =  " + entry.difference, 10, 25));

        // Row 60 holds the changed digits written above the crossed-out ones.
        const std::vector<DrawRecord> marks = picture().row(picture().rowY(60));
        std::vector<DrawRecord> strokes;
        // The strokes that cross out the changed digits are the lines in colour 12, the same
        // colour as the marks.
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            if (line.colour == ColourFromNumber(12)) {
                strokes.push_back(line);
            }
        }
        ASSERT_EQ(marks.size(), entry.marks.size());
        ASSERT_EQ(strokes.size(), entry.marks.size());
        // Marks and strokes are paired in record order with the case's columns counted from the
        // units.
        for (std::size_t mark = 0; mark < marks.size(); ++mark) {
            const int column = entry.markedColumns[mark];
            EXPECT_EQ(marks[mark].text, entry.marks[int(mark)]);
            EXPECT_EQ(marks[mark].colour, ColourFromNumber(12));
            // Each column to the left moves the mark's centre 19 left and its stroke 18 left:
            // column 0 centres at 370 with a stroke from (362, 85) up to (377, 75), column 2
            // centres at 332 with a stroke from 326 to 341.
            EXPECT_NEAR(centreOf(marks[mark]), 370 - 19 * column, 0.5);
            EXPECT_EQ(strokes[mark].from.x(), 362 - 18 * column);
            EXPECT_NEAR(strokes[mark].from.y(), 85 * Stretch, 1e-3);
            EXPECT_EQ(strokes[mark].to.x(), 377 - 18 * column);
            EXPECT_NEAR(strokes[mark].to.y(), 75 * Stretch, 1e-3);
        }
    }
}

// The rules above and below the answer reach from the units column's right past the first digit
// of every row (they stopped at the printed widths, 5 of the 7 columns of 9000000 - 1234567, and
// short of a total's carried column).
TEST_F(NumberSystemsTest, RulesSpanEveryColumnOfTheSum) {
    // Each case lists a, b and the expected difference.
    const QStringList cases[] = {{"9000000", "1234567", "7765433"},
                                 {"2700", "132", "2568"},
                                 {"58", "23", "35"},
                                 {"1000", "1", "999"}};
    openPage(NumberSystems::SubtractionPage);
    for (const QStringList& entry : cases) {
        SCOPED_TRACE(entry.join(" ").toStdString());
        // a is raised first so that b can be entered whatever its size, then a is set to the
        // case's value.
        enterValue(0, "9999999");
        enterValue(1, entry[1]);
        enterValue(0, entry[0]);
        // The difference is asserted before the rules are measured so that a wrong sum stops the
        // case.
        ASSERT_EQ(digitsOnRow(115), entry[2]);
        // The rows checked are a's row and the difference's row: the rules must pass the first
        // digit of each.
        expectRulesSpan(picture().of(DrawKind::Line), {69, 115});
    }

    openPage(NumberSystems::AdditionPage);
    for (int index = 0; index < 3; ++index) {
        // Three 9999999s give the eight-digit total 29999997, whose leading 2 stands left of every
        // column of the numbers.
        enterValue(index, "9999999");
    }
    ASSERT_EQ(digitsOnRow(102), "29999997");
    expectRulesSpan(picture().of(DrawKind::Line), {62, 102});
}

// Checks that the plus or minus sign stands at least one blank's width before the first digit of
// its row, and where it stands.
TEST_F(NumberSystemsTest, TheSignOfASumStandsABlankClearOfTheFirstDigitOfItsRow) {
    struct Case {
        NumberSystems::Page page;
        QStringList values; // a and b make room for each other on the subtraction page
        bool keepsItsPlace; // the place the printed widths give is clear of the digits
    };
    const Case cases[] = {
        {NumberSystems::AdditionPage, {"1234567", "654321", "100"}, true},
        {NumberSystems::AdditionPage, {"56", "125", "1000"}, false},
        {NumberSystems::SubtractionPage, {"9999999", "1215", "5003"}, true},
        {NumberSystems::SubtractionPage, {"9999999", "39", "2256"}, true},
        {NumberSystems::SubtractionPage, {"9999999", "1234567", "9000000"}, true},
    };
    // Made current once before the loop, which measures text through TextEnd and BlankWidthAfter.
    CurrentPicture = window.Picture1();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.values.join(", ").toStdString());
        const bool adding = entry.page == NumberSystems::AdditionPage;
        openPage(entry.page);
        for (int index = 0; index < entry.values.size(); ++index) {
            // On the subtraction page values alternate between a and b, so the three entries go to
            // a, b and a: 9999999 first, then b, then the real a.
            enterValue(adding ? index : index % 2, entry.values[index]);
        }

        // The place the printed widths give W left of the units column on the addition page; on
        // the subtraction page the rules' length left of x 365, the widest number's columns and 5
        // more.
        double place = 0;
        if (adding) {
            place = 240 - std::max({printedWidth(62), printedWidth(74), printedWidth(86)});
        } else {
            // On the subtraction page the place is 365 less the last value's columns: for 5003
            // that is 365 − (18 × 4 + 5) = 288.
            place = 365 - (18 * double(entry.values.back().size()) + 5);
        }
        const double signRow = adding ? 86 : 93;
        const DrawRecord sign = picture().text(adding ? "+" : "-");
        ASSERT_EQ(sign.from.y(), picture().rowY(signRow));
        // The gap runs from the sign's right end to the first digit of the sign's own row.
        const double gap = digitsOf(signRow).front().from.x() - TextEnd(sign);
        EXPECT_GE(gap, BlankWidthAfter(sign));
        // Where the printed widths leave room, the sign keeps that exact place; in the second
        // addition case the place would crowd the digits, so the sign moves left until the gap
        // equals exactly one blank.
        if (entry.keepsItsPlace) {
            EXPECT_EQ(sign.from.x(), place);
        } else {
            EXPECT_LT(sign.from.x(), place);
            EXPECT_EQ(gap, BlankWidthAfter(sign)) << "no further left than it must";
        }
    }
}

// Checks the long multiplication layout: 2527 × 1234 gives the rows 2527 × 1000 = 2527000, × 200 =
// 505400, × 30 = 75810 and × 4 = 10108, which sum to 3118318.
TEST_F(NumberSystemsTest, MultiplicationWritesOneRowPerDigitOfTheMultiplierAndTheirSum) {
    struct Case {
        QString a, b;
        QStringList rows; // from the multiplier's leftmost digit
        QStringList explanations;
        QString total;
        // 2527000 has seven columns, so the rule is 18 × 7 + 5 = 131; 99980001 has eight, giving
        // 149, and the four-digit cases give 77.
        double rule; // every column of the longest number and 5 more
    };
    const QString times = QStringLiteral(" \u00D7 ");
    const Case cases[] = {
        {"2527",
         "1234",
         {"2527000", "505400", "75810", "10108"},
         {"[ 2527000 = 2527" + times + "1000 ] No. zeros r.h.s  3",
          "[ 505400 = 2527" + times + "200 ] No. zeros r.h.s  2",
          "[ 75810 = 2527" + times + "30 ] No. zeros r.h.s  1",
          "[ 10108 = 2527" + times + "4 ] No. zeros r.h.s  0"},
         "3118318",
         131},
        {"2527",
         "1204",
         {"2527000", "505400", "0", "10108"},
         {"[ 2527000 = 2527" + times + "1000 ] No. zeros r.h.s  3",
          "[ 505400 = 2527" + times + "200 ] No. zeros r.h.s  2",
          "[ 0 = 2527" + times + "0 ] No. zeros r.h.s  1",
          "[ 10108 = 2527" + times + "4 ] No. zeros r.h.s  0"},
         "3042508",
         131},
        {"2527", "0", {"0"}, {"[ 0 = 2527" + times + "0 ] No. zeros r.h.s  0"}, "0", 77},
        {"9999",
         "9999",
         {"89991000", "8999100", "899910", "89991"},
         {"[ 89991000 = 9999" + times + "9000 ] No. zeros r.h.s  3",
          "[ 8999100 = 9999" + times + "900 ] No. zeros r.h.s  2",
          "[ 899910 = 9999" + times + "90 ] No. zeros r.h.s  1",
          "[ 89991 = 9999" + times + "9 ] No. zeros r.h.s  0"},
         "99980001",
         149},
        {"115", "9", {"1035"}, {"[ 1035 = 115" + times + "9 ] No. zeros r.h.s  0"}, "1035", 77},
    };
    openPage(NumberSystems::MultiplicationPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.a + times + entry.b).toStdString());
        enterValue(0, entry.a);
        enterValue(1, entry.b);
        // The partial products fill rows 1 to n, and the sum takes the row after them.
        const int sumRow = int(entry.rows.size()) + 1;

        EXPECT_EQ(digitsOnRow(70), entry.a);
        EXPECT_EQ(digitsOnRow(90), QStringLiteral("\u00D7") + entry.b);
        // The multiplication sign starts the rule's length left of 265: 265 − 131 = 134 for the
        // first case.
        EXPECT_EQ(columns(90).begin()->first, 265 - entry.rule) << "the sign";
        for (int row = 1; row < sumRow; ++row) {
            // Row r stands at 95 + 20r, so four partial products sit at 115, 135, 155 and 175,
            // each with its units digit at 262.
            const double y = 95 + 20 * row;
            EXPECT_EQ(digitsOnRow(y), entry.rows[row - 1]) << row;
            EXPECT_EQ(columns(y).rbegin()->first, 262) << "the units column";
            // Each partial product is drawn in the colour numbered by its row, and its explanation
            // stands at x 370, 8 below the row.
            EXPECT_EQ(picture().row(picture().rowY(y)).front().colour, ColourFromNumber(row));
            EXPECT_TRUE(picture().textAt(entry.explanations[row - 1], 370, y + 8));
        }
        // With four rows, the sum stands at 95 + 20 × 5 = 195 in colour 9, with its note at 203.
        EXPECT_EQ(digitsOnRow(95 + 20 * sumRow), entry.total);
        EXPECT_EQ(picture().row(picture().rowY(95 + 20 * sumRow)).front().colour,
                  ColourFromNumber(9));
        EXPECT_TRUE(picture().textAt(QString("[Sum of %1 rows above.]").arg(sumRow - 1), 370,
                                     103 + 20 * sumRow));

        const std::vector<DrawRecord> rules = picture().of(DrawKind::Line);
        // One rule under the multiplier at 117 and two around the sum: for four rows 98 + 100 =
        // 198 and 118 + 100 = 218.
        const double ruleRows[] = {117, 98.0 + 20 * sumRow, 118.0 + 20 * sumRow};
        ASSERT_EQ(rules.size(), 3u);
        for (int rule = 0; rule < 3; ++rule) {
            // Every rule starts at 280 and runs left by the rule length.
            EXPECT_EQ(rules[rule].from.x(), 280);
            EXPECT_NEAR(rules[rule].from.x() - rules[rule].to.x(), entry.rule, 1e-3);
            EXPECT_NEAR(rules[rule].from.y(), ruleRows[rule] * Stretch, 1e-3);
        }
        EXPECT_TRUE(working().textAt(entry.a + times + entry.b + " =  " + entry.total, 10, 25));
    }
}

// Checks the long division layout: 45656 ÷ 17 works 45 → 2 r 11, 116 → 6 r 14, 145 → 8 r 9 and 96
// → 5 r 11, giving 2685 remainder 11, and 45656 / 17 ≈ 2685.65 in the working.
TEST_F(NumberSystemsTest, LongDivisionWorksTheDividendDigitByDigit) {
    struct Case {
        QString divisor, dividend;
        QStringList sentences; // one per step, with the step's leader length
        std::vector<double> leaders;
        QStringList quotientRow;
        QString quotient;
        QString remainder;
        QString working;
    };
    const QString by = QStringLiteral(" \u00F7 ");
    // In these cases the leaders grow by 20 a step, starting at 22 where the first step works two
    // dividend digits and at 23 where it works three, such as 173 or 999.
    const Case cases[] = {
        {"17",
         "45656",
         {"45 ÷ 17 = 2 remainder 11", "116 ÷ 17 = 6 remainder 14", "145 ÷ 17 = 8 remainder 9",
          "96 ÷ 17 = 5 remainder 11"},
         {22, 42, 62, 82},
         {"2", "6", "8", "5"},
         "2685",
         "remainder 11",
         "2685.65"},
        {"17",
         "1734",
         {"173 ÷ 17 = 10 remainder 3", "34 ÷ 17 = 2 remainder 0"},
         {23, 43},
         {"10", "2"},
         "102",
         "remainder 0",
         "102"},
        {"5",
         "5005",
         {"50 ÷ 5 = 10 remainder 0", "0 ÷ 5 = 0 remainder 0", "5 ÷ 5 = 1 remainder 0"},
         {22, 42, 62},
         {"10", "0", "1"},
         "1001",
         "remainder 0",
         "1001"},
        {"17", "50", {"50 ÷ 17 = 2 remainder 16"}, {22}, {"2"}, "2", "remainder 16", "2.94"},
        {"17", "5", {}, {}, {}, "0", "remainder 5", "0.29"},
        {"17", "17", {}, {}, {}, "1", "remainder 0", "1"},
        {"17", "0", {}, {}, {}, "0", "remainder 0", "0"},
        {"1", "15", {"15 ÷ 1 = 15 remainder 0"}, {22}, {"15"}, "15", "remainder 0", "15"},
        {"99",
         "999999999",
         {"999 ÷ 99 = 10 remainder 9", "99 ÷ 99 = 1 remainder 0", "9 ÷ 99 = 0 remainder 9",
          "99 ÷ 99 = 1 remainder 0", "9 ÷ 99 = 0 remainder 9", "99 ÷ 99 = 1 remainder 0",
          "9 ÷ 99 = 0 remainder 9"},
         {23, 43, 63, 83, 103, 123, 143},
         {"10", "1", "0", "1", "0", "1", "0"},
         "10101010",
         "remainder 9",
         // Worked in double: the single's quotient read 10101010.
         "10101010.09"},
    };
    openPage(NumberSystems::DivisionPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.dividend + by + entry.divisor).toStdString());
        enterValue(0, entry.divisor);
        enterValue(1, entry.dividend);
        // The label must still show the dividend as typed, since every case is inside the range.
        EXPECT_EQ(window.InputLabel(1)->caption(), entry.dividend) << "the value the page uses";

        // Without a step the bracket holds no digits.
        EXPECT_EQ(digitsOnRow(60, 115), entry.sentences.isEmpty() ? "" : entry.dividend);
        QStringList quotientRow;
        // The quotient row holds one text per step, each in colour 1; a step quotient of 10 is a
        // single text.
        for (const DrawRecord& item : picture().row(picture().rowY(30))) {
            quotientRow << item.text;
            EXPECT_EQ(item.colour, ColourFromNumber(1));
        }
        EXPECT_EQ(quotientRow, entry.quotientRow);

        // Each step's sentence stands at the end of its leader, which runs down from the step's
        // red remainder and then across.
        const std::vector<DrawRecord> remainders = picture().row(picture().rowY(55));
        std::vector<DrawRecord> sentences;
        for (const DrawRecord& item : picture().textItems()) {
            if (item.text.contains(" remainder ")) {
                sentences.push_back(item);
            }
        }
        std::vector<DrawRecord> leaders;
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            // Leaders are the dotted lines; each step draws two of them, the downward one first
            // and the one across after it.
            if (line.lineStyle == DotLine) {
                leaders.push_back(line);
            }
        }
        ASSERT_EQ(remainders.size(), entry.sentences.size());
        ASSERT_EQ(sentences.size(), entry.sentences.size());
        // Two leaders a step: a case with no steps draws none.
        ASSERT_EQ(leaders.size(), 2 * entry.sentences.size());
        for (int step = 0; step < entry.sentences.size(); ++step) {
            SCOPED_TRACE(step);
            const double length = entry.leaders[step];
            const DrawRecord& down = leaders[2 * step];
            const DrawRecord& across = leaders[2 * step + 1];
            EXPECT_EQ(remainders[step].colour, ColourFromNumber(12));
            // The sentence's remainder is the remainder written on row 55 for the same step.
            EXPECT_EQ(entry.sentences[step].endsWith("remainder " + remainders[step].text), true);
            EXPECT_EQ(down.colour, ColourFromNumber(7));
            // The down leader starts at logical y 70 and falls by the leader length; the across
            // leader starts where it ends and runs right by the same length.
            EXPECT_NEAR(down.from.y(), 70 * Stretch, 1e-3);
            EXPECT_NEAR(down.to.y() - down.from.y(), length * Stretch, 1e-3);
            EXPECT_EQ(down.to.x(), down.from.x());
            EXPECT_NEAR(across.to.x() - across.from.x(), length, 1e-3);
            EXPECT_EQ(across.from.x(), down.to.x());
            EXPECT_NEAR(across.from.y(), down.to.y(), 1e-3);
            const DrawRecord& sentence = sentences[step];
            EXPECT_EQ(sentence.text, entry.sentences[step]);
            // The sentence starts 5 right of the across leader's end.
            EXPECT_EQ(sentence.from.x(), across.to.x() + 5);
            // Worked for a leader of 22: 70 + 22 − 6.25 = 85.75 rounds to 86, which is then
            // stretched and rounded again.
            EXPECT_EQ(sentence.from.y(),
                      RoundHalfEven(RoundHalfEven(70 + length - 6.25) * Stretch));
        }

        // The summary writes the quotient on row 2 and the remainder on row 4, both from x 480.
        EXPECT_TRUE(picture().textOnRow(entry.quotient, 2, 480));
        EXPECT_TRUE(picture().textOnRow(entry.remainder, 4, 480));
        EXPECT_TRUE(
            working().textAt(entry.dividend + by + entry.divisor + " = " + entry.working, 10, 25));
        EXPECT_TRUE(messages.messages().empty());
    }
}

// With the default divisor 17, a dividend of 5 makes no step: the bracket's short line runs from
// 120 back to 115 at y 55 and the quotient row stays empty.
TEST_F(NumberSystemsTest, ADivisionWithoutStepsClosesItsBracketAt120) {
    openPage(NumberSystems::DivisionPage);
    enterValue(1, "5");

    const std::vector<DrawRecord> lines = picture().of(DrawKind::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DrawRecord& line) {
        return line.from.x() == 120 && line.to.x() == 115 &&
               std::abs(line.from.y() - 55 * Stretch) < 1e-3 && line.to.y() == line.from.y();
    }));
    EXPECT_TRUE(picture().row(picture().rowY(30)).empty());
}

TEST_F(NumberSystemsTest, TheDividendKeepsAllNineDigits) {
    openPage(NumberSystems::DivisionPage);
    // Ten digits are over the nine the dividend allows, so it is clamped to 999999999 with the
    // restricted message and drawn that way.
    enterValue(1, "1234567891");

    EXPECT_EQ(window.InputLabel(1)->caption(), "999999999");
    EXPECT_EQ(RangeMessageTexts(messages), std::vector<QString>{Restricted + "999999999"});
    EXPECT_EQ(digitsOnRow(60, 115), "999999999");
}

// A divisor of 0 cannot be typed, but page 7 stores 0 in the value the division reads: drawn
// with it, the division shows its figures without a quotient or steps, and its working says the
// quotient is undefined.
TEST_F(NumberSystemsTest, ADivisorOfZeroDrawsTheFiguresAlone) {
    // The division page is set up first, then page 7 is opened and its value a set to 0; TopicPage
    // is then switched back to division without a set-up, and results() redraws that page with the
    // stored values.
    openPage(NumberSystems::DivisionPage);
    openPage(NumberSystems::FurtherMultiplicationPage);
    enterValue(0, "0");
    TopicPage[NumberSystemsSlot] = NumberSystems::DivisionPage;
    // Skips recorded before this drawing are cleared so that the check after it only sees this
    // drawing's own.
    ClearRecordedSkips();
    window.results();

    // The summary on row 23 shows the dividend at 480 and the divisor at 400, while the quotient
    // row 30 and the quotient line on row 2 stay empty.
    EXPECT_TRUE(picture().textOnRow("45656", 23, 480)) << "the dividend of the summary";
    EXPECT_TRUE(picture().textOnRow("0", 23, 400)) << "the divisor of the summary";
    EXPECT_TRUE(picture().row(picture().rowY(30)).empty());
    EXPECT_TRUE(picture().row(picture().rowY(2)).empty());
    EXPECT_EQ(working().texts(), QStringList{QStringLiteral("45656 \u00F7 0 = undefined")});
    EXPECT_TRUE(RecordedSkips().empty()) << RecordedSkips().front();
}

// A value as the further pages write its negative.
QString Negated(const QString& text) {
    // Zero has no sign to show, so it is left as it is; any other value is bracketed with a minus.
    return text == "0" ? text : "(-" + text + ")";
}

// Checks the four sign combinations of a product and the whole-number check: 632 × 51723 =
// 32688936, and with 1 + 3 = 4 decimal places it becomes 3268.8936.
TEST_F(NumberSystemsTest, FurtherMultiplicationWorksTheFourSignsAndChecksByDecimalPlaces) {
    struct Case {
        QString a, b, product;
        QStringList check; // empty: no check drawn
    };
    const QString times = QStringLiteral(" \u00D7 ");
    // The two cases without a check have a whole number as a.
    const Case cases[] = {
        {"63.2",
         "51.723",
         "3268.8936",
         {"a =  632    ( 1, decimal places)", "b =  51723    ( 3, decimal places)",
          "Multiply 632" + times + "51723 = 32688936", "Insert decimal point = 3268.8936"}},
        // The product is worked from the decimals typed and written exactly, with the places of
        // a and b together, as the whole-number product with its point put back reads; it was
        // the single's seven figures, 838.1144, which the check's own digits contradicted.
        {"12.345",
         "67.891",
         "838.114395",
         {"a =  12345    ( 3, decimal places)", "b =  67891    ( 3, decimal places)",
          "Multiply 12345" + times + "67891 = 838114395", "Insert decimal point = 838.114395"}},
        // The single's product would print its binary tail: 20.539999, 0.20249999, 53.772892.
        {"63.2",
         "0.325",
         "20.54",
         {"a =  632    ( 1, decimal places)", "b =  325    ( 3, decimal places)",
          "Multiply 632" + times + "325 = 205400", "Insert decimal point = 20.54"}},
        {"0.45",
         "0.45",
         "0.2025",
         {"a =  45    ( 2, decimal places)", "b =  45    ( 2, decimal places)",
          "Multiply 45" + times + "45 = 2025", "Insert decimal point = 0.2025"}},
        {"7.333",
         "7.333",
         "53.772889",
         {"a =  7333    ( 3, decimal places)", "b =  7333    ( 3, decimal places)",
          "Multiply 7333" + times + "7333 = 53772889", "Insert decimal point = 53.772889"}},
        {"0.5",
         "0.05",
         "0.025",
         {"a =  5    ( 1, decimal places)", "b =  5    ( 2, decimal places)",
          "Multiply 5" + times + "5 = 25", "Insert decimal point = 0.025"}},
        {"63", "51.723", "3258.549", {}},
        {"0", "51.723", "0", {}},
    };
    openPage(NumberSystems::FurtherMultiplicationPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.a + times + entry.b).toStdString());
        enterValue(0, entry.a);
        enterValue(1, entry.b);

        EXPECT_TRUE(picture().textAt("Value a. = " + entry.a, 20, 50));
        EXPECT_TRUE(picture().textAt("Value b. = " + entry.b, 20, 75));
        const QString minusA = Negated(entry.a);
        const QString minusB = Negated(entry.b);
        const QString minusProduct = Negated(entry.product);
        // Like signs give the product and unlike signs its negative; each line carries its own
        // colour number.
        const std::pair<QString, int> signLines[] = {
            {entry.a + times + entry.b + " = " + entry.product, 9},
            {minusA + times + minusB + " = " + entry.product, 2},
            {entry.a + times + minusB + " = " + minusProduct, 5},
            {minusA + times + entry.b + " = " + minusProduct, 3}};
        for (int line = 0; line < 4; ++line) {
            // The sign lines stand at x 200, 40 apart from y 20: 20, 60, 100 and 140.
            EXPECT_TRUE(picture().textAt(signLines[line].first, 200, 20 + 40 * line));
            EXPECT_EQ(rowColour(20 + 40 * line), ColourFromNumber(signLines[line].second));
        }
        // The heading and lines of the check appear only when the case expects a check; its lines
        // run from y 235, 15 apart, at x 430.
        EXPECT_EQ(picture().has("Check."), !entry.check.isEmpty());
        for (int line = 0; line < entry.check.size(); ++line) {
            EXPECT_TRUE(picture().textAt(entry.check[line], 430, 235 + 15 * line));
        }
        EXPECT_TRUE(picture().textAt("Rules for Multiplication.", 20, 220));
        // This page writes nothing to the working box.
        EXPECT_TRUE(working().texts().empty());
    }
}

// Checks the four sign combinations of a quotient, the count-and-remainder sentence and, where b
// has decimals, the scaling to a whole denominator: 63.2 ÷ 51.723 scales by 1000 to 63200 / 51723.
TEST_F(NumberSystemsTest, FurtherDivisionWorksTheFourSignsAndWhatIsLeftOver) {
    struct Case {
        QString a, b;
        QString quotient;
        QString count, remainder; // of the remainder line
        QStringList simplified;   // numerator, denominator, quotient, power, its value; empty
                                  // when b is whole
    };
    // Count and remainder are the whole times b goes into a and what is left: 63.2 ÷ 0.5 goes 126
    // times with 0.2 over, written 0.20.
    const Case cases[] = {
        // The quotient of the decimals typed to seven figures, as a single's are written; it was
        // the single's own eight-figure text.
        {"63.2", "51.723", "1.221894", "1", "11.48", {"63200", "51723", "= 1.221894", "3", "1000"}},
        // Scaled from the decimals: 12.345 × 10 is 123.45, not the single's 123.450005.
        {"12.345", "2.5", "4.938", "4", "2.35", {"123.45", "25", "= 4.938", "1", "10"}},
        // Worked from the decimals the quotient is 0.3, not the single's 0.29999998.
        {"0.45", "1.5", "0.3", "0", "0.45", {"4.5", "15", "= 0.3", "1", "10"}},
        {"63.2", "0.5", "126.4", "126", "0.20", {"632", "5", "= 126.4", "1", "10"}},
        {"63.2", "5", "12.64", "12", "3.20", {}},
        {"0", "51.723", "0", "0", "0", {"0", "51723", "= 0", "3", "1000"}},
    };
    const QString by = QStringLiteral(" \u00F7");
    openPage(NumberSystems::FurtherDivisionPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.a + by + entry.b).toStdString());
        enterValue(0, entry.a);
        enterValue(1, entry.b);
        const QString minusA = Negated(entry.a);
        const QString minusB = Negated(entry.b);

        EXPECT_TRUE(picture().textAt("Value a = " + entry.a, 20, 40));
        EXPECT_TRUE(picture().textAt("Value b = " + entry.b, 20, 80));
        struct Line {
            QString first, second, quotient;
        };
        // The quotient's sign follows the signs of a and b just as the product's does.
        const Line lines[] = {{entry.a, entry.b, entry.quotient},
                              {minusA, minusB, entry.quotient},
                              {entry.a, minusB, Negated(entry.quotient)},
                              {minusA, entry.b, Negated(entry.quotient)}};
        for (int line = 0; line < 4; ++line) {
            // Lines stand 40 apart from y 20 and are coloured 1 to 4 in order.
            const double y = 20 + 40 * line;
            SCOPED_TRACE(line);
            EXPECT_TRUE(picture().textAt(lines[line].first + by, 140, y));
            EXPECT_TRUE(
                picture().textOnRow(lines[line].second + " = " + lines[line].quotient, y, 150));
            // The same division is also drawn as a fraction of the two values on the same row,
            // from x 150.
            EXPECT_TRUE(picture().fraction(lines[line].first, lines[line].second, y, 8, 150));
            EXPECT_TRUE(picture().textOnRow("= " + lines[line].quotient, y, 150));
            EXPECT_EQ(rowColour(y), ColourFromNumber(line + 1));
        }
        EXPECT_TRUE(picture().textAt("Answer c = " + entry.quotient, 20, 120));
        // The check multiplies the quotient back by b and states a.
        EXPECT_TRUE(picture().textAt("Check   " + entry.quotient + QStringLiteral(" \u00D7 ") +
                                         entry.b + " = " + entry.a,
                                     450, 120));
        EXPECT_TRUE(picture().textAt(
            "Put another way, " + entry.b + " can be divided into " + entry.a + "   ' " +
                entry.count + "'   times leaving a remainder of   '" + entry.remainder + "'.",
            55, 170));
        EXPECT_TRUE(picture().textAt("Rules for Division.", 20, 220));

        // The simplified method appears only for a b with decimals; its fraction and quotient
        // stand on row 245 from x 420, with the power of ten and its value.
        EXPECT_EQ(picture().has("Simplified method."), !entry.simplified.isEmpty());
        if (!entry.simplified.isEmpty()) {
            EXPECT_TRUE(picture().fraction(entry.simplified[0], entry.simplified[1], 245, 8, 420));
            EXPECT_TRUE(picture().textOnRow(entry.simplified[2], 245, 420));
            EXPECT_TRUE(picture().textAt("by 10", 420, 280));
            EXPECT_TRUE(picture().has(entry.simplified[3])) << "the raised power";
            EXPECT_TRUE(picture().has(" or  " + entry.simplified[4]));
            EXPECT_TRUE(picture().textAt("to make denominator a whole number.", 420, 295));
        }
    }
}

TEST_F(NumberSystemsTest, FurtherDivisionByZeroSaysSoOnThePictureAndDrawsNoMore) {
    openPage(NumberSystems::FurtherDivisionPage);
    // The default a is 63.2; b of 0 leaves only the two value lines and the error line on the
    // picture.
    enterValue(1, "0");

    EXPECT_EQ(picture().texts(), (QStringList{"Value a = 63.2", "Value b = 0",
                                              "Dividing by zero has resulted in an error."}));
    EXPECT_TRUE(picture().textAt("Dividing by zero has resulted in an error.", 140, 150));
    EXPECT_TRUE(messages.messages().empty());
    // No lines are drawn either, so nothing of the sign table or the rules appears.
    EXPECT_TRUE(picture().of(DrawKind::Line).empty());
}

TEST_F(NumberSystemsTest, ShowCalculationsShowsTheWorkingOfTheWrittenSums) {
    // The six pages whose toolbar includes the calculations button.
    for (const int page :
         {NumberSystems::AdditionPage, NumberSystems::SubtractionPage,
          NumberSystems::MultiplicationPage, NumberSystems::DivisionPage,
          NumberSystems::MatrixAdditionPage, NumberSystems::MatrixMultiplicationPage}) {
        SCOPED_TRACE(page);
        openPage(page);
        // The calculations action shows the form; after its activation the form must show the same
        // image as the window's calculations box, which is 148 high.
        ToolbarAction(CalcButton);
        CalcForm& calculations = CalcForm::instance();
        calculations.Form_Activate();
        EXPECT_TRUE(calculations.isVisible());
        EXPECT_EQ(window.Calcbox()->height(), 148);
        EXPECT_EQ(calculations.CalcPicture()->pixmap().toImage(), window.Calcbox()->image());
    }
}

// Checks how each page clamps typed values and which message it raises; entries on one page run in
// order on a single set-up, so each can depend on values set before it.
TEST_F(NumberSystemsTest, TypedValuesAreHeldToTheirPagesRanges) {
    struct Entry {
        int index;
        QString typed;
        QString label;
        std::vector<QString> messages;
    };
    struct Case {
        int page;
        std::vector<Entry> entries; // in order, on one set-up of the page
    };
    // On the subtraction page a is bounded below by b (132) and b above by a (2700), so the limits
    // follow the other value.
    const Case cases[] = {
        {NumberSystems::AdditionPage,
         {{0, "12345678", "9999999", {Restricted + "9999999"}}, {2, "0", "0", {}}}},
        {NumberSystems::SubtractionPage,
         {{0, "500", "500", {}},
          {0, "100", "132", {GreaterThan + "132"}},
          {0, "2700", "2700", {}},
          {1, "3000", "2700", {Restricted + "2700"}}}},
        {NumberSystems::MultiplicationPage, {{1, "10000", "9999", {Restricted + "9999"}}}},
        {NumberSystems::DivisionPage,
         {{0, "0", "1", {GreaterOrEqual + "1"}}, {0, "100", "99", {Restricted + "99"}}}},
        {NumberSystems::FurtherMultiplicationPage,
         {{0, "100.5", "100", {Restricted + "100"}}, {1, "2.125", "2.125", {}}}},
        {NumberSystems::DirectedNumbersPage, {{1, "-150", "(-100)", {Restricted + "(-100)"}}}},
        {NumberSystems::SequencePage,
         {{0, "-101", "(-100)", {Restricted + "(-100)"}},
          {1, "99.5", "99", {Restricted + "99"}},
          {2, "1", "2", {GreaterOrEqual + "2"}},
          {2, "20", "8", {Restricted + "8"}},
          {2, "40000", "8", {Restricted + "8"}}}},
        {NumberSystems::TemperaturePage,
         {{0, "10", "32" + Fahrenheit, {GreaterThan + "32" + Fahrenheit}},
          {0, "-10", "(-32)" + Fahrenheit, {GreaterThan + "(-32)" + Fahrenheit}},
          {0, "-40", "(-40)" + Fahrenheit, {}},
          {0, "300", "212" + Fahrenheit, {Restricted + "212" + Fahrenheit}}}},
    };
    for (const Case& entry : cases) {
        openPage(entry.page);
        for (const Entry& typed : entry.entries) {
            SCOPED_TRACE(QString("page %1, value %2: %3")
                             .arg(entry.page)
                             .arg(typed.index)
                             .arg(typed.typed)
                             .toStdString());
            // Messages are cleared before each entry so that only that entry's messages are
            // compared.
            messages.clear();
            enterValue(typed.index, typed.typed);
            EXPECT_EQ(window.InputLabel(typed.index)->caption(), typed.label);
            EXPECT_EQ(RangeMessageTexts(messages), typed.messages);
        }
    }
}

TEST_F(NumberSystemsTest, TheTemperatureUnitLastsTheRunAndSwitchingItReturnsTo53) {
    openPage(NumberSystems::TemperaturePage);
    // The typed 70 is dropped on the unit switch: the label returns to 53 in the new unit.
    enterValue(0, "70");
    window.Trigger(1)->click();

    EXPECT_EQ(window.SelectButton(0)->text(), "Temp. " + Celsius);
    EXPECT_EQ(window.InputLabel(0)->caption(), "53" + Celsius);
    EXPECT_EQ(window.Trigger(1)->text(), "Temp. " + Fahrenheit);
    window.SelectButton(0)->click();
    // Clicking the value button opens the input dialog for the current unit; cancelling it changes
    // nothing.
    EXPECT_EQ(InputKindInDialog(), "Temperature C.");
    TheInputForm().Cancel()->click();

    // In Celsius, 150 is clamped to 100 with a message, and −20 and −0.5 give a label of 0 with no
    // message.
    const std::pair<QString, std::vector<QString>> entries[] = {
        {"150", {Restricted + "100" + Celsius}}, {"-20", {}}, {"-0.5", {}}};
    const QString labels[] = {"100" + Celsius, "0" + Celsius, "0" + Celsius};
    for (int entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE(entries[entry].first.toStdString());
        messages.clear();
        enterValue(0, entries[entry].first);
        EXPECT_EQ(window.InputLabel(0)->caption(), labels[entry]);
        EXPECT_EQ(RangeMessageTexts(messages), entries[entry].second);
    }

    // The unit outlives a page change and the closing of the window.
    openPage(NumberSystems::AdditionPage);
    // The window is closed and a page is reopened; the unit chosen before must still be in force.
    window.unload();
    openPage(NumberSystems::TemperaturePage);
    EXPECT_EQ(window.SelectButton(0)->text(), "Temp. " + Celsius);
    EXPECT_EQ(window.InputLabel(0)->caption(), "53" + Celsius);

    // Switching back gives Fahrenheit with the default 53.
    window.Trigger(1)->click();
    EXPECT_EQ(window.SelectButton(0)->text(), "Temp. " + Fahrenheit);
    EXPECT_EQ(window.InputLabel(0)->caption(), "53" + Fahrenheit);
}

// A typed temperature loses no typed digit in its label, where the value dialog rounds it to two
// decimals; the converted temperature the display shows is a result and stays rounded.
TEST_F(NumberSystemsTest, TheTypedTemperatureIsWrittenAsTypedAndItsConversionRounded) {
    struct Case {
        bool celsiusInput;
        QString typed;
        QString label;
        QString display;
    };
    // 98.6 °F converts to exactly 37 °C; (−40.125 − 32) × 5 / 9 ≈ −40.069 gives (−40.07); 0.055 ×
    // 1.8 + 32 = 32.099 gives 32.10; 37.25 × 1.8 + 32 = 99.05.
    const Case cases[] = {
        {false, "98.6", "98.60" + Fahrenheit, "37" + Celsius},
        {false, "-40.125", "(-40.125)" + Fahrenheit, "(-40.07)" + Celsius},
        {true, "0.055", "0.055" + Celsius, "32.10" + Fahrenheit},
        {true, "37.25", "37.25" + Celsius, "99.05" + Fahrenheit},
    };
    openPage(NumberSystems::TemperaturePage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        // The unit button is clicked only when the current unit differs from the case's, since
        // each click switches it.
        if (entry.celsiusInput != (window.SelectButton(0)->text() == "Temp. " + Celsius)) {
            window.Trigger(1)->click();
        }
        enterValue(0, entry.typed);
        EXPECT_EQ(window.InputLabel(0)->caption(), entry.label);
        EXPECT_TRUE(picture().has(entry.display));
    }
}

// The add or subtract choice of page 9 must survive a page change and the window's closing.
TEST_F(NumberSystemsTest, TheDirectionOfPage9LastsTheRun) {
    openPage(NumberSystems::DirectedNumbersPage);
    // One click makes the page subtract, and its caption then offers Subtract.
    window.Trigger(1)->click();
    EXPECT_EQ(window.Trigger(1)->text(), "Subtract");

    openPage(NumberSystems::SequencePage);
    window.unload();
    openPage(NumberSystems::DirectedNumbersPage);
    EXPECT_EQ(window.Trigger(1)->text(), "Subtract");
    window.Trigger(1)->click();
    EXPECT_EQ(window.Trigger(1)->text(), "Add");
}

// Each click on the first trigger moves to the next of four displays and sets the caption to its
// title; the fourth click comes back to the place values.
TEST_F(NumberSystemsTest, CountSteps4ThroughItsDisplaysAndEverySetUpStartsAtTheFirst) {
    openPage(NumberSystems::PlaceValuePage);
    const QString titles[] = {"Decimal Parts.", "Counting in Positive Integers.",
                              "Counting in Negative Integers.", "Units, Tens, Hundreds etc."};
    for (const QString& title : titles) {
        window.Trigger(0)->click();
        EXPECT_EQ(window.caption(), "NUMBER SYSTEMS:   " + title);
    }
    // A fifth click moves off the place values, and the page's set-up must restore the first
    // display.
    window.Trigger(0)->click();
    openPage(NumberSystems::PlaceValuePage);
    EXPECT_EQ(window.caption(), "NUMBER SYSTEMS:   Units, Tens, Hundreds etc.");
}

// Values typed on a page are reset to the defaults when the page is set up again after a different
// page.
TEST_F(NumberSystemsTest, EveryPageSetUpPutsTheDefaultsBack) {
    openPage(NumberSystems::MultiplicationPage);
    enterValue(0, "12");
    enterValue(1, "34");
    openPage(NumberSystems::DivisionPage);
    openPage(NumberSystems::MultiplicationPage);

    EXPECT_EQ(window.InputLabel(0)->caption(), "2527");
    EXPECT_EQ(window.InputLabel(1)->caption(), "1234");
}

// Checks the converted value, the formula, the highlighted flow path and the thermometer column
// for each direction of conversion.
TEST_F(NumberSystemsTest, TheFlowchartConvertsTheTemperatureAndHighlightsItsPath) {
    struct Case {
        bool celsiusInput;
        QString typed; // empty: the default 53
        QString display;
        QString formulaEnd;
        double columnCelsius; // where the thermometer's column stands
    };
    // The default 53 °F gives (53 − 32) × 5 / 9 ≈ 11.67 °C, so its column stands at 100 × 21 /
    // 180; the default 53 °C gives 53 × 1.8 + 32 = 127.40 °F and a column at 53.
    const Case cases[] = {
        {false, "", "11.67" + Celsius, "= 11.67" + Celsius, 100.0 * 21 / 180},
        {false, "212", "100" + Celsius, "= 100" + Celsius, 100},
        {false, "32", "0" + Celsius, "= 0" + Celsius, 0},
        // Below freezing the column runs down from the 0 degrees C mark to the tube's foot.
        {false, "-40", "(-40)" + Celsius, "= (-40)" + Celsius, -4},
        {true, "", "127.40" + Fahrenheit, "+ 32 = 127.40" + Fahrenheit, 53},
        {true, "100", "212" + Fahrenheit, "+ 32 = 212" + Fahrenheit, 100},
    };
    openPage(NumberSystems::TemperaturePage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.display).toStdString());
        if (entry.celsiusInput != (window.SelectButton(0)->text() == "Temp. " + Celsius)) {
            window.Trigger(1)->click();
        }
        if (!entry.typed.isEmpty()) {
            enterValue(0, entry.typed);
        }
        // The converted display is centred at x 240 on row 271.
        const DrawRecord display = picture().text(entry.display);
        EXPECT_EQ(display.from.y(), picture().rowY(271));
        EXPECT_NEAR(centreOf(display), 240, 0.5);
        // The formula's end stands on row 265, from x 280 when converting from Celsius and from 25
        // when converting from Fahrenheit; the Fahrenheit case also writes the formula's start at
        // 25.
        EXPECT_TRUE(picture().textOnRow(entry.formulaEnd, 265, entry.celsiusInput ? 280 : 25));
        EXPECT_TRUE(entry.celsiusInput ||
                    picture().textAt(Celsius + " = (" + Fahrenheit + " - 32) \u00D7", 25, 265));
        EXPECT_EQ(window.Trigger(1)->text(),
                  "Temp. " + (entry.celsiusInput ? Fahrenheit : Celsius));

        // The arrows of the path in use in colour 9, the others in 8.
        const QColor left = ColourFromNumber(entry.celsiusInput ? 8 : 9);
        const QColor right = ColourFromNumber(entry.celsiusInput ? 9 : 8);
        int arrows = 0;
        // Arrows are the sectors; those starting at x 90, 160 or 200 belong to one path and those
        // at 390, 320 or 280 to the other, and exactly ten of them fall on these positions.
        for (const DrawRecord& arrow : picture().of(DrawKind::Sector)) {
            if (arrow.from.x() == 90 || arrow.from.x() == 160 || arrow.from.x() == 200) {
                EXPECT_EQ(arrow.colour, left) << arrow.from.x();
                ++arrows;
            } else if (arrow.from.x() == 390 || arrow.from.x() == 320 || arrow.from.x() == 280) {
                EXPECT_EQ(arrow.colour, right) << arrow.from.x();
                ++arrows;
            }
        }
        EXPECT_EQ(arrows, 10);

        std::vector<DrawRecord> columns;
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            if (line.penWidth == 5) {
                columns.push_back(line);
            }
        }
        ASSERT_EQ(columns.size(), 1u);
        EXPECT_EQ(columns[0].colour, ColourFromNumber(12));
        EXPECT_EQ(columns[0].from.x(), 582);
        // The top stands 2.5 units per degree below 25: 11.67 °C gives 25 + 2.5 × 88.33 ≈ 245.8,
        // 100 gives 25, 0 gives 275 and −4 gives 285, below the foot at 275.
        EXPECT_NEAR(columns[0].from.y(), (25 + 2.5 * (100 - entry.columnCelsius)) * Stretch, 0.01);
        EXPECT_NEAR(columns[0].to.y(), 275 * Stretch, 0.01);

        ClearRecordedSkips();
        // A further redraw of the same display records no skipped drawing.
        window.results();
        EXPECT_EQ(RecordedSkips(), std::vector<std::string>{});
    }
}

TEST_F(NumberSystemsTest, EveryFlowSymbolCoversTheLinesUnderItBeforeItsOutline) {
    openPage(NumberSystems::TemperaturePage);
    // The fill number shared by the flow symbols and by the panel behind them.
    const std::int32_t fill = 254 + 256 * 243 + 65536 * 171;
    const std::vector<DrawRecord> record = window.Picture1()->record();
    struct Symbol {
        QRectF fill;   // logical
        QString label; // its kind's small label
        double labelX; // the label's centre
        double labelY;
    };
    const Symbol symbols[] = {
        {{230, 20, 20, 30}, "Input", 305, 30},    {{200, 55, 80, 43}, "Decision", 240, 100},
        {{40, 110, 100, 40}, "Process", 45, 100}, {{340, 210, 100, 40}, "Process", 345, 200},
        {{200, 253, 80, 43}, "Output", 290, 285},
    };
    for (const Symbol& symbol : symbols) {
        SCOPED_TRACE(symbol.label.toStdString());
        // The logical rectangle is stretched vertically to match recorded coordinates.
        const QRectF wanted(symbol.fill.x(), symbol.fill.y() * Stretch, symbol.fill.width(),
                            symbol.fill.height() * Stretch);
        const auto box = std::find_if(record.begin(), record.end(), [&](const DrawRecord& item) {
            // The start corner must match within 0.01; the far corner may differ by up to one unit
            // plus that tolerance.
            return item.kind == DrawKind::Box && item.fill && item.fill == ColourFromNumber(fill) &&
                   std::abs(item.from.x() - wanted.left()) < 0.01 &&
                   std::abs(item.from.y() - wanted.top()) < 0.01 &&
                   std::abs(item.to.x() - wanted.right()) < 1.01 &&
                   std::abs(item.to.y() - wanted.bottom()) < 1.01;
        });
        ASSERT_NE(box, record.end());
        // The outline and texts follow the fill; nothing of another symbol comes between.
        const auto next = std::next(box);
        ASSERT_NE(next, record.end());
        // The item straight after the fill is unfilled, so the outline is drawn over the fill with
        // nothing between them.
        EXPECT_FALSE(next->fill) << "the outline comes straight after the fill";
        bool labelled = false;
        // The search for the symbol's label starts after the fill and ends at the first label of
        // the right kind, row and centre.
        for (auto item = next; item != record.end() && !labelled; ++item) {
            if (item->kind == DrawKind::Text && item->text == symbol.label &&
                item->from.y() == picture().rowY(symbol.labelY)) {
                labelled = std::abs(centreOf(*item) - symbol.labelX) < 0.5;
            }
        }
        EXPECT_TRUE(labelled);
    }
    // The first box filled with the symbols' fill is the panel, at x 10 and logical y 15.
    const DrawRecord panel = filledBoxes(fill).front();
    EXPECT_EQ(panel.from.x(), 10);
    EXPECT_NEAR(panel.from.y(), 15 * Stretch, 0.01);
    // Six texts read Process.
    EXPECT_EQ(picture().count("Process"), 6);
}

TEST_F(NumberSystemsTest, TheThermometerLabelsBothScalesFiveUnitsAboveTheirTicks) {
    openPage(NumberSystems::TemperaturePage);
    // The scale runs 2.5 units per degree Celsius: 100 at y 20, 50 at 145 and 0 at 270, each 5
    // above the rows 25, 150 and 275 the column uses.
    const std::pair<QString, double> labels[] = {{"100" + Celsius, 20}, {"212" + Fahrenheit, 20},
                                                 {"50" + Celsius, 145}, {"122" + Fahrenheit, 145},
                                                 {"0" + Celsius, 270},  {"32" + Fahrenheit, 270}};
    for (const auto& [text, y] : labels) {
        SCOPED_TRACE(text.toStdString());
        const DrawRecord label = picture().text(text);
        EXPECT_EQ(label.from.y(), picture().rowY(y));
        CurrentPicture = window.Picture1();
        SetTextFont(8, false);
        // Labels end at 563 for the Celsius scale and at 635 for the Fahrenheit scale, measured
        // with an unbold size 8 font.
        const double right = text.endsWith(Celsius) ? 563 : 635;
        EXPECT_NEAR(label.from.x() + window.Picture1()->textWidth(text), right, 1);
        // Celsius labels are in colour 5 and Fahrenheit labels in colour 6.
        EXPECT_EQ(label.colour, ColourFromNumber(text.endsWith(Celsius) ? 5 : 6));
    }
}

TEST_F(NumberSystemsTest, MatrixAdditionShowsOneDrawingsSumsInTablesMatricesAndWorking) {
    openPage(NumberSystems::MatrixAdditionPage);
    ClearRecordedSkips();
    // The first nine queued elements become A row by row and the next nine become B, which here is
    // A transposed, so C is A plus its transpose.
    QueueElements({0, 1, 2, 3, 4, 5, 6, 7, 8});
    QueueElements({0, 3, 6, 1, 4, 7, 2, 5, 8});
    // The Next Set? click draws the new matrices from the queue.
    window.Trigger(0)->click();

    const QStringList a = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    const QStringList b = {"0", "3", "6", "1", "4", "7", "2", "5", "8"};
    const QStringList c = {"0", "4", "8", "4", "8", "12", "8", "12", "16"};
    // The three sales tables start at x 60, 260 and 460; the bracketed matrices at 150, 300 and
    // 455.
    EXPECT_EQ(salesFigures(60), a);
    EXPECT_EQ(salesFigures(260), b);
    EXPECT_EQ(salesFigures(460), c);
    EXPECT_EQ(bracketed(150), a);
    EXPECT_EQ(bracketed(300), b);
    EXPECT_EQ(bracketed(455), c);
    // The working box writes the sums of the top-left, middle and lower-right positions: 0 + 0, 4
    // + 4 and 8 + 8.
    EXPECT_TRUE(working().textAt("Top left matrix positions.  0 + 0 = 0", 10, 40));
    EXPECT_TRUE(working().textAt("Middle matrix positions.    4 + 4 = 8", 10, 65));
    EXPECT_TRUE(working().textAt("Lower right matrix positions.    8 + 8 = 16", 10, 90));
    EXPECT_EQ(window.Calcbox()->height(), 148);
    EXPECT_EQ(window.Trigger(0)->text(), "Next Set?");
    EXPECT_EQ(RecordedSkips(), std::vector<std::string>{});
}

TEST_F(NumberSystemsTest, EveryMatrixDrawingTakesFreshNumbersThatStayTogether) {
    // A fixed seed makes the drawings repeatable; each loop reads one drawing and then clicks for
    // the next.
    SeedRandomStream(2026);
    openPage(NumberSystems::MatrixAdditionPage);
    QStringList seen;
    for (int drawing = 0; drawing < 3; ++drawing) {
        SCOPED_TRACE(drawing);
        const QStringList a = bracketed(150);
        const QStringList b = bracketed(300);
        const QStringList c = bracketed(455);
        EXPECT_NE(a, b) << "B does not repeat A";
        // Each drawing's A, joined to a single string, must differ from those of the drawings
        // before it.
        EXPECT_FALSE(seen.contains(a.join(" "))) << "a new drawing takes new numbers";
        seen << a.join(" ");
        for (int position = 0; position < 9; ++position) {
            const int first = a[position].toInt();
            const int second = b[position].toInt();
            EXPECT_TRUE(first >= 0 && first <= 8 && second >= 0 && second <= 8);
            // Every element lies in 0 to 8, and each element of C is the sum of the two elements
            // in the same position.
            EXPECT_EQ(c[position].toInt(), first + second);
        }
        EXPECT_EQ(salesFigures(460), c);
        EXPECT_TRUE(working().textAt(
            "Lower right matrix positions.    " + a[8] + " + " + b[8] + " = " + c[8], 10, 90));
        window.Trigger(0)->click();
    }
}

TEST_F(NumberSystemsTest, MatrixMultiplicationWritesEachProductOfTheResult) {
    openPage(NumberSystems::MatrixMultiplicationPage);
    ClearRecordedSkips();
    // Six queued elements fill the 3 × 2 matrix A row by row and the next six fill the 2 × 3
    // matrix B.
    QueueElements({0, 5, 3, 2, 8, 8});
    QueueElements({5, 0, 7, 2, 4, 1});
    window.Trigger(0)->click();

    // A's rows are written as one text each at x 40 and B's at x 130.
    EXPECT_EQ(textsAt(picture(), {40}, {37, 53, 69}), (QStringList{"0 5", "3 2", "8 8"}));
    EXPECT_EQ(textsAt(picture(), {130}, {43, 63}), (QStringList{"5 0 7", "2 4 1"}));
    // Each result is row i of A against column j of B: (1, 1) = 0 × 5 + 5 × 2 = 10, (1, 3) = 0 × 7
    // + 5 × 1 = 5, (3, 3) = 8 × 7 + 8 × 1 = 64.
    EXPECT_EQ(textsAt(picture(), {250, 300, 350}, {37, 53, 69}),
              (QStringList{"10", "20", "5", "19", "8", "23", "56", "32", "64"}));
    const QString times = QStringLiteral(" \u00D7 ");
    // The working grid writes each cell's products: cell (1, 1) at (40, 27) and cell (3, 3) at
    // (240, 59).
    EXPECT_TRUE(working().textAt("0" + times + "5 + 5" + times + "2", 40, 27));
    EXPECT_TRUE(working().textAt("8" + times + "7 + 8" + times + "1", 240, 59));

    // The general formulas for three result positions stand on a diagonal: x 75, 270, 465 at y
    // 130, 150, 170.
    EXPECT_TRUE(
        picture().textAt("a(1, 1)" + times + "b(1, 1) + a(1, 2)" + times + "b(2, 1)", 75, 130));
    EXPECT_TRUE(
        picture().textAt("a(2, 1)" + times + "b(1, 2) + a(2, 2)" + times + "b(2, 2)", 270, 150));
    EXPECT_TRUE(
        picture().textAt("a(3, 1)" + times + "b(1, 3) + a(3, 2)" + times + "b(2, 3)", 465, 170));
    EXPECT_TRUE(picture().textAt("The two matrices can be multiplied as the number of columns in "
                                 "A equals the number of rows in B.",
                                 20, 260));
    EXPECT_EQ(window.Calcbox()->height(), 148);
    EXPECT_EQ(RecordedSkips(), std::vector<std::string>{});
}

TEST_F(NumberSystemsTest, EveryResultElementIsTheSumOfItsWrittenProducts) {
    SeedRandomStream(13);
    openPage(NumberSystems::MatrixMultiplicationPage);
    // Matches a working cell of two single-digit products, capturing the four factors in order.
    const QRegularExpression products(
        QStringLiteral("^(\\d) \u00D7 (\\d) \\+ (\\d) \u00D7 (\\d)$"));
    for (int drawing = 0; drawing < 3; ++drawing) {
        // The working grid is read row by row at x 40, 140, 240 and y 27, 43, 59, in the same
        // order as the result matrix.
        const QStringList working = textsAt(this->working(), {40, 140, 240}, {27, 43, 59});
        const QStringList result = textsAt(picture(), {250, 300, 350}, {37, 53, 69});
        const QStringList a = textsAt(picture(), {40}, {37, 53, 69});
        const QStringList b = textsAt(picture(), {130}, {43, 63});
        for (int cell = 0; cell < 9; ++cell) {
            SCOPED_TRACE(working[cell].toStdString());
            const QRegularExpressionMatch match = products.match(working[cell]);
            ASSERT_TRUE(match.hasMatch());
            const auto factor = [&](int n) { return match.captured(n).toInt(); };
            EXPECT_EQ(result[cell].toInt(), factor(1) * factor(2) + factor(3) * factor(4));
            // Row i of A and column j of B.
            EXPECT_EQ(a[cell / 3], match.captured(1) + " " + match.captured(3));
            EXPECT_EQ(b[0].split(' ')[cell % 3], match.captured(2));
            EXPECT_EQ(b[1].split(' ')[cell % 3], match.captured(4));
        }
        window.Trigger(0)->click();
        // The next drawing must write different products.
        EXPECT_NE(textsAt(this->working(), {40, 140, 240}, {27, 43, 59}), working);
    }
}

TEST_F(NumberSystemsTest, ResultantMatrixMovesTwoUnitsRightPerEnlargement) {
    openPage(NumberSystems::MatrixMultiplicationPage);
    for (const int level : {0, 2, 3}) {
        SCOPED_TRACE(level);
        // The enlargement is set directly and the page redrawn; the result's title moves 2 units
        // right per level while Matrix A's stays at x 30.
        EnlargeLevel = float(level);
        window.results();
        EXPECT_TRUE(picture().textAt("Resultant Matrix", 260 + 2 * level, 15));
        EXPECT_TRUE(picture().textAt("Matrix A", 30, 15));
    }
}

TEST_F(NumberSystemsTest, MatrixMultiplicationNotesStateTheRuleTheRightWayRound) {
    openPage(NumberSystems::MatrixMultiplicationPage);
    // The notes are loaded through the theory button; NotesText[2] holds the text that is
    // searched.
    window.TheoryButton();
    EXPECT_TRUE(NotesText[2].contains("the number of columns of the first matrix must match the "
                                      "number of rows of the second"));
    EXPECT_TRUE(
        NotesText[2].contains("the rows of the first matrix and the columns of the second"));
}

// Page 4 draws 70 units right of its logical x.
constexpr double PlaceValueOffset = 70;

// The trigger's caption names the display its next click brings: from the place values it offers
// Decimal Parts, and so on round the four.
TEST_F(NumberSystemsTest, CountCaptionsItsButtonByTheDisplayItsNextClickShows) {
    openPage(NumberSystems::PlaceValuePage);
    EXPECT_EQ(window.Trigger(0)->text(), "Decimal Parts");
    const QString captions[] = {"Positive Integer", "Neg. Integer", "Units, Tens etc",
                                "Decimal Parts"};
    for (const QString& caption : captions) {
        window.Trigger(0)->click();
        EXPECT_EQ(window.Trigger(0)->text(), caption);
    }
    EXPECT_TRUE(picture().has("Thousands.")) << "four clicks come back to the place values";
}

TEST_F(NumberSystemsTest, PlaceValuesEndAtTenThousandOnTheThousandsColumnsRightEdge) {
    openPage(NumberSystems::PlaceValuePage);
    CurrentPicture = window.Picture1();
    // Each value's right end must fall within one unit of its column edge plus the page's offset:
    // 10000 ends at 70 + 390 = 460.
    for (const auto& [text, rightEdge, y] : {std::tuple<QString, double, double>{"1", 90, 50},
                                             {"100", 185, 140},
                                             {"1000", 280, 140},
                                             {"10000", 390, 140}}) {
        SCOPED_TRACE(text.toStdString());
        bool found = false;
        for (const DrawRecord& item : picture().row(picture().rowY(y))) {
            if (item.text == text) {
                found = true;
                EXPECT_NEAR(TextEnd(item), PlaceValueOffset + rightEdge, 1);
            }
        }
        EXPECT_TRUE(found);
    }
    EXPECT_TRUE(working().texts().empty());
}

TEST_F(NumberSystemsTest, DecimalPartsAreWrittenWithoutALeadingZero) {
    openPage(NumberSystems::PlaceValuePage);
    window.Trigger(0)->click();
    // Three columns at x 50, 225 and 400, each with its first, last and carried value on rows 50,
    // 130 and 140.
    const std::pair<double, QStringList> columns[] = {
        {50, {".1", ".9", "1"}}, {225, {".01", ".09", ".1"}}, {400, {".001", ".009", ".01"}}};
    for (const auto& [x, texts] : columns) {
        EXPECT_TRUE(picture().textAt(texts[0], PlaceValueOffset + x, 50));
        EXPECT_TRUE(picture().textAt(texts[1], PlaceValueOffset + x, 130));
        EXPECT_TRUE(picture().textAt(texts[2], PlaceValueOffset + x, 140));
    }
}

TEST_F(NumberSystemsTest, EveryCountingDrawingTakesANewStepAndCountsEightTimesFromZero) {
    struct Case {
        // Two clicks from the place values give positive counting and three give negative
        // counting.
        int clicks; // from the place values
        int step;
        QString stepLine;
        QStringList row; // each text ends in a comma, a blank's width before the next
    };
    const Case cases[] = {
        {2, 7, "Integer count value =  7", {"7,", "14,", "21,", "28,", "35,", "42,", "49,", "56,"}},
        {2, 9, "Integer count value =  9", {"9,", "18,", "27,", "36,", "45,", "54,", "63,", "72,"}},
        {3,
         9,
         "Integer Count value = (-9)",
         {"(-9),", "(-18),", "(-27),", "(-36),", "(-45),", "(-54),", "(-63),", "(-72),"}},
        {3,
         1,
         "Integer Count value = (-1)",
         {"(-1),", "(-2),", "(-3),", "(-4),", "(-5),", "(-6),", "(-7),", "(-8),"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.stepLine.toStdString());
        openPage(NumberSystems::PlaceValuePage);
        for (int click = 0; click < entry.clicks; ++click) {
            window.Trigger(0)->click();
        }
        // A redraw of the same display, as a resize, print or copy makes, counts again.
        QueueRandomFractions({FractionForWhole(entry.step, 9)});
        window.results();

        EXPECT_TRUE(picture().textAt(entry.stepLine, PlaceValueOffset + 140, 50));
        EXPECT_TRUE(picture().textAt("0", PlaceValueOffset + 20, 90));
        CurrentPicture = window.Picture1();
        // The first counted value starts at x 100, after the 0 at x 90.
        double x = PlaceValueOffset + 30;
        QStringList row;
        for (const DrawRecord& item : picture().row(picture().rowY(90))) {
            if (item.from.x() >= x) {
                EXPECT_EQ(item.from.x(), x) << "a blank's width after the comma before";
                row << item.text;
                // Each value must start exactly one blank's width after the end of the comma-ended
                // value before it.
                x = TextEnd(item) + BlankWidthAfter(item);
            }
        }
        EXPECT_EQ(row, entry.row);
    }
}

// The filled bars that start at the picture x, each by its far corner: the picture x and the
// logical y.
std::vector<QPointF> FilledBarEnds(const DrawingRecord& record, double pictureX) {
    // Boxes are matched by their exact start x; the far corner's y is divided by Stretch to
    // compare in logical units.
    std::vector<QPointF> ends;
    for (const DrawRecord& box : record.of(DrawKind::Box)) {
        if (box.fill && box.from.x() == pictureX) {
            ends.push_back({box.to.x(), box.to.y() / Stretch});
        }
    }
    return ends;
}

// Checks the sum line and the three bars; the expected heights fit a scale of 80 over |x| + |y|:
// 23.6 × 80 / 37.1 ≈ 50.889.
TEST_F(NumberSystemsTest, FurtherAdditionWritesTheSumAndScalesItsBarsToTheValues) {
    struct Case {
        QString x, y, valueX, valueY, result;
        std::vector<double> heights; // x, y and the sum; positive upwards
    };
    const Case cases[] = {
        {"23.6", "13.5", "23.60", "13.50", "37.10", {50.889, 29.111, 80}},
        {"5.25", "-5.25", "5.25", "(-5.25)", "0", {40, -40, 0}},
        {"-30", "-10", "(-30)", "(-10)", "(-40)", {-60, -20, -80}},
        // A typed value loses no digit (it read 1.23), nor does the sum of typed values.
        {"1.23456", "0", "1.23456", "0", "1.23456", {80, 0, 80}},
        // No scale can be formed: the bars keep no length.
        {"0", "0", "0", "0", "0", {0, 0, 0}},
    };
    openPage(NumberSystems::FurtherAdditionPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.x + " + " + entry.y).toStdString());
        enterValue(0, entry.x);
        enterValue(1, entry.y);

        EXPECT_TRUE(picture().textAt("Value x = " + entry.valueX, 50, 10));
        EXPECT_TRUE(picture().textAt("Value y = " + entry.valueY, 50, 30));
        EXPECT_TRUE(picture().textAt("Sum = " + entry.valueX + " + " + entry.valueY, 50, 50));
        EXPECT_TRUE(picture().textAt("= " + entry.result, 50, 70));
        for (int bar = 0; bar < 3; ++bar) {
            // The bars start at x 300, 350 and 400 and are 40 wide; heights are read upward from
            // the baseline at logical y 175.
            const std::vector<QPointF> ends = FilledBarEnds(picture(), 300 + 50 * bar);
            ASSERT_EQ(ends.size(), 1u);
            EXPECT_EQ(ends[0].x(), 340 + 50 * bar);
            EXPECT_NEAR(175 - ends[0].y(), entry.heights[bar], 1e-3);
        }
        // The sum's label centres on its bar: a sum 80 high puts it at 165 − 40 = 125.
        EXPECT_TRUE(picture().textAt("x + y", 406, RoundHalfEven(165 - entry.heights[2] / 2)));
        EXPECT_TRUE(working().texts().empty());
    }
}

TEST_F(NumberSystemsTest, FurtherSubtractionChecksTheDifferenceAndScalesItsBarsFromZero) {
    // Page 6 draws 85 units right of its logical x.
    constexpr double offset = 85;
    struct Case {
        QString x, y, check;
        std::vector<double> lengths; // x, y and the difference; positive to the right
        QString difference;
        double differenceLabelX; // the end of its bar
    };
    // The expected lengths fit the value of largest size among x, y and the difference at 110:
    // 13.5 × 110 / 23.6 ≈ 62.924; for −10 and 10 the difference −20 is largest.
    const Case cases[] = {
        {"23.6", "13.5", "Check   10.10 + 13.50 = 23.60", {110, 62.924, 47.076}, "10.10", 242},
        {"-10", "10", "Check   (-20) + 10 = (-10)", {-55, 55, -110}, "(-20)", 85},
        {"0", "0", "Check   0 + 0 = 0", {0, 0, 0}, "0", 195},
        // The difference is exact, and the check adds y back to it as shown.
        {"12.345", "2.5", "Check   9.845 + 2.50 = 12.345", {110, 22.277, 87.723}, "9.845", 283},
    };
    openPage(NumberSystems::FurtherSubtractionPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.check.toStdString());
        enterValue(0, entry.x);
        enterValue(1, entry.y);

        EXPECT_TRUE(picture().textAt(entry.check, offset + 350, 295));
        // All three bars start at the same x and lie on logical rows 80, 90 and 100.
        const std::vector<QPointF> ends = FilledBarEnds(picture(), offset + 195);
        ASSERT_EQ(ends.size(), 3u);
        for (int bar = 0; bar < 3; ++bar) {
            EXPECT_NEAR(ends[bar].x() - offset - 195, entry.lengths[bar], 1e-3);
            EXPECT_NEAR(ends[bar].y(), 80 + 10 * bar, 1e-3);
        }
        // The difference label stands at its bar's end, rounded: 195 + 47.076 gives 242, and a
        // −110 bar gives 85.
        EXPECT_TRUE(picture().textAt(entry.difference, offset + entry.differenceLabelX, 152));
        EXPECT_TRUE(working().texts().empty());
    }
}

// Page 9 draws 100 units right of its logical x.
constexpr double DirectedOffset = 100;

TEST_F(NumberSystemsTest, DirectedNumbersWriteTheAnswerAndMarkTheValuesOnTheNumberLine) {
    struct Case {
        QString x, y;
        bool adding;
        QString answerLine, answer, xText, yText;
        double xMarker, yMarker; // the markers' left edges on the number line
    };
    // Marker positions fit 230 + 2.5 × value: 63.2 gives 388 and 51.723 gives 359.3, written 359;
    // −5 gives 217.5, rounded to 218.
    const Case cases[] = {
        // 51.723 loses no typed digit (it read 51.72), nor does the answer, which is exact.
        {"63.2", "51.723", false, "Answer = +63.20 - +51.723 = +11.477", "Answer = 11.477",
         "x = +63.20", "y = +51.723", 388, 359},
        {"63.2", "51.723", true, "Answer = +63.20 + +51.723 = +114.923", "Answer = 114.923",
         "x = +63.20", "y = +51.723", 388, 359},
        {"-5", "0", false, "Answer = (-5) - 0 = (-5)", "Answer = (-5)", "x = (-5)", "y = 0", 218,
         230},
        {"-100", "100", true, "Answer = (-100) + +100 = 0", "Answer = 0", "x = (-100)", "y = +100",
         -20, 480},
        // Half a unit goes to the even position.
        {"0.2", "0.6", false, "Answer = +0.20 - +0.60 = (-0.40)", "Answer = (-0.40)", "x = +0.20",
         "y = +0.60", 230, 232},
    };
    openPage(NumberSystems::DirectedNumbersPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.answerLine.toStdString());
        // The trigger's caption offers the other operation, so Subtract shown means the page is
        // adding; the trigger is clicked only on a mismatch.
        if ((window.Trigger(1)->text() == "Subtract") != entry.adding) {
            window.Trigger(1)->click();
        }
        enterValue(0, entry.x);
        enterValue(1, entry.y);

        EXPECT_EQ(window.Trigger(1)->text(), entry.adding ? "Subtract" : "Add");
        EXPECT_TRUE(
            picture().textAt(entry.adding ? "Addition" : "Subtraction", DirectedOffset + 450, 150));
        EXPECT_TRUE(picture().textAt(entry.answerLine, DirectedOffset, 200));
        EXPECT_TRUE(picture().textAt(entry.answer, DirectedOffset + 400, 80));
        EXPECT_TRUE(picture().textAt(entry.xText, DirectedOffset + 400, 40));
        EXPECT_TRUE(picture().textAt(entry.yText, DirectedOffset + 400, 60));
        EXPECT_TRUE(picture().textAt(entry.xText, DirectedOffset + entry.xMarker, 220));
        EXPECT_TRUE(picture().textAt(entry.yText, DirectedOffset + entry.yMarker, 240));
        EXPECT_TRUE(working().texts().empty());
    }
}

TEST_F(NumberSystemsTest, TheMarkersOfTheEndValuesEndOnTheirScaleLabels) {
    openPage(NumberSystems::DirectedNumbersPage);
    enterValue(0, "-100");
    enterValue(1, "100");
    // The end labels of the number line stand at −25 and 475 on row 275.
    for (const auto& [label, labelX] : {std::pair<QString, double>{"(-100)", -25}, {"100", 475}}) {
        EXPECT_TRUE(picture().textAt(label, DirectedOffset + labelX, 275));
    }
    std::vector<double> markerEnds;
    for (const DrawRecord& line : picture().of(DrawKind::Line)) {
        // Marker lines are the vertical lines ending at row 275; their x lies 3 right of each end
        // label's left edge.
        if (line.from.x() == line.to.x() && std::abs(line.to.y() - 275 * Stretch) < 0.01) {
            markerEnds.push_back(line.to.x() - DirectedOffset);
        }
    }
    EXPECT_EQ(markerEnds, (std::vector<double>{-22, 478}));
}

TEST_F(NumberSystemsTest, DirectedNumberBarsAreDrawnToScaleWithTheirSigns) {
    struct Case {
        QString x, y;
        bool adding;
        std::vector<double> lengths; // x, y and the answer
    };
    // The expected lengths fit a scale of 120 over |x| + |y|: for 30 and −10, 3 units each, so the
    // sum 20 gives 60 and the difference 40 gives 120.
    const Case cases[] = {
        {"30", "-10", true, {90, -30, 60}},
        {"30", "-10", false, {90, -30, 120}},
        {"-25", "-25", true, {-60, -60, -120}},
        // No scale can be formed: the bars keep no length.
        {"0", "0", true, {0, 0, 0}},
    };
    openPage(NumberSystems::DirectedNumbersPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.x + (entry.adding ? " + " : " - ") + entry.y).toStdString());
        if ((window.Trigger(1)->text() == "Subtract") != entry.adding) {
            window.Trigger(1)->click();
        }
        enterValue(0, entry.x);
        enterValue(1, entry.y);
        std::vector<double> lengths;
        // The x, y and answer bars have tops at 110, 120 and 130 and start at x 195 beyond the
        // offset.
        for (const double top : {110.0, 120.0, 130.0}) {
            for (const DrawRecord& box : picture().of(DrawKind::Box)) {
                if (box.fill && std::abs(box.from.y() - top * Stretch) < 0.01 &&
                    box.from.x() == DirectedOffset + 195) {
                    // A zero scale must not produce NaN ends.
                    EXPECT_FALSE(std::isnan(box.to.x()));
                    lengths.push_back(box.to.x() - box.from.x());
                }
            }
        }
        ASSERT_EQ(lengths.size(), entry.lengths.size());
        for (std::size_t bar = 0; bar < lengths.size(); ++bar) {
            EXPECT_NEAR(lengths[bar], entry.lengths[bar], 1e-3);
        }
    }
}

// A typed value loses no typed digit wherever a page writes it, so that every statement works with
// the value it shows; a worked value under 0.1 that a check computes with keeps three figures.
TEST_F(NumberSystemsTest, TypedValuesAreWrittenAsTypedInEveryStatement) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        QStringList shown;
    };
    const Case cases[] = {
        // 0.125 + 0.125 is the 0.25 shown (it read 0.13 + 0.13).
        {NumberSystems::FurtherAdditionPage,
         {{0, "0.125"}, {1, "0.125"}},
         {"Value x = 0.125", "Value y = 0.125", "Sum = 0.125 + 0.125", "= 0.25"}},
        {NumberSystems::FurtherSubtractionPage,
         {{0, "0.1"}, {1, "0.0875"}},
         // Three significant figures under a tenth (it read 0.013).
         {"Sum = 0.10 - 0.0875", "= 0.0125", "Check   0.0125 + 0.0875 = 0.10"}},
        {NumberSystems::DirectedNumbersPage,
         {{0, "0.125"}, {1, "0.0125"}},
         {"x = +0.125", "y = +0.0125"}},
        {NumberSystems::SequencePage,
         {{0, "0.0125"}, {1, "0.0125"}},
         {"First Term = 0.0125", "Common Difference = 0.0125", "0.0125 + 0.0125 = 0.025",
          "0.025 + 0.0125 = 0.0375"}},
    };
    for (const Case& entry : cases) {
        openPage(entry.page);
        for (const auto& [index, text] : entry.typed) {
            enterValue(index, text);
            // The label must repeat the typed text unchanged.
            EXPECT_EQ(window.InputLabel(index)->caption(), text);
        }
        // The page's texts are joined into the trace so that a failing case shows what was
        // written.
        SCOPED_TRACE(picture().texts().join(" | ").toStdString());
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
    }
}

// A sum or difference of typed decimals is exact: it is written with every figure it has, and the
// check adds y back to the difference as shown.
TEST_F(NumberSystemsTest, WrittenSumsAndDifferencesOfTypedDecimalsAreExact) {
    struct Case {
        int page;
        QString x, y;
        QStringList shown;
    };
    const Case cases[] = {
        // They read "= (-3)" over "Check (-2.996) + 3 = 0.004", and "= 1" over its check.
        {NumberSystems::FurtherSubtractionPage,
         "0.004",
         "3",
         {"= (-2.996)", "Check   (-2.996) + 3 = 0.004"}},
        {NumberSystems::FurtherSubtractionPage,
         "0.0002",
         "50000",
         {"= (-49999.9998)", "Check   (-49999.9998) + 50000 = 0.0002"}},
        {NumberSystems::FurtherSubtractionPage,
         "1.005",
         "0.001",
         {"= 1.004", "Check   1.004 + 0.001 = 1.005"}},
        {NumberSystems::FurtherSubtractionPage,
         "7.5",
         "0.75",
         {"= 6.75", "Check   6.75 + 0.75 = 7.50"}},
        {NumberSystems::FurtherSubtractionPage, "7", "-7", {"= 14", "Check   14 + (-7) = 7"}},
        // It read "= 50000".
        {NumberSystems::FurtherAdditionPage, "0.0002", "50000", {"= 50000.0002"}},
        {NumberSystems::FurtherAdditionPage, "7.5", "0.75", {"= 8.25"}},
        {NumberSystems::FurtherAdditionPage, "-7", "7", {"= 0"}},
        // It read "= (-100)". The page subtracts.
        {NumberSystems::DirectedNumbersPage,
         "0.0002",
         "100",
         {"Answer = +0.0002 - +100 = (-99.9998)", "Answer = (-99.9998)"}},
        {NumberSystems::DirectedNumbersPage,
         "-7",
         "7",
         {"Answer = (-7) - +7 = (-14)", "Answer = (-14)"}},
    };
    // Each case opens its page afresh, so values typed in one case do not carry over.
    for (const Case& entry : cases) {
        openPage(entry.page);
        // These directed-number cases expect subtraction, so the trigger is clicked when it offers
        // Subtract.
        if (entry.page == NumberSystems::DirectedNumbersPage &&
            window.Trigger(1)->text() == "Subtract") {
            window.Trigger(1)->click();
        }
        enterValue(0, entry.x);
        enterValue(1, entry.y);
        SCOPED_TRACE(picture().texts().join(" | ").toStdString());
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
    }
}

// A result of more than seven figures is worked in double and written with the figures it has,
// none padded; where the difference shown is rounded, adding y back only comes near x.
TEST_F(NumberSystemsTest, LargeResultsKeepTheirFiguresAndEveryLineHolds) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        QString text;
        bool inWorking;
    };
    const Case cases[] = {
        // It read 1247038.20, the single's quotient.
        {NumberSystems::DivisionPage,
         {{0, "99"}, {1, "123456789"}},
         QStringLiteral("123456789 \u00F7 99 = 1247038.27"),
         true},
        // The sum of the decimals typed, 10^15 each, is a whole number a double holds exactly:
        // every figure is written.
        {NumberSystems::FurtherAdditionPage,
         {{0, "999999999999999"}, {1, "999999999999999"}},
         "= 2000000000000000",
         false},
        // The difference, -999999999999976.4, has more figures than a double holds right: it is
        // shown rounded, and y added back to it is near x, not x (it read "= 23.60").
        {NumberSystems::FurtherSubtractionPage,
         {{1, "999999999999999"}},
         QStringLiteral("Check   (-999999999999976) + 1000000000000000 \u2248 23.60"),
         false},
        {NumberSystems::FurtherSubtractionPage,
         {{1, "999999999999999"}},
         "= (-999999999999976)",
         false},
        // 10^15 - 13.5 is 999999999999986.5, a half rounded away from zero (it read ...986), and
        // y added back to it is 1000000000000000.5, near x.
        {NumberSystems::FurtherSubtractionPage,
         {{0, "999999999999999"}},
         QStringLiteral("Check   999999999999987 + 13.50 \u2248 1000000000000000"),
         false},
    };
    // Each case reopens its page, so the values not typed stay at the defaults: 23.6 and 13.5 on
    // the further subtraction page.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.text.toStdString());
        openPage(entry.page);
        for (const auto& [index, text] : entry.typed) {
            enterValue(index, text);
        }
        // Division results are read from the working box and the others from the picture.
        EXPECT_TRUE((entry.inWorking ? working() : picture()).has(entry.text))
            << (entry.inWorking ? working() : picture()).texts().join(" | ").toStdString();
    }
}

TEST_F(NumberSystemsTest, TheSequenceWritesItsTermsHowEachFollowsAndTheirSum) {
    struct Case {
        QString first, difference, count;
        QStringList terms, steps;
        QString sum;
    };
    // −7 with difference 3 over five terms gives −7, −4, −1, 2, 5, whose sum is −5.
    const Case cases[] = {
        {"-7",
         "3",
         "5",
         {"(-7)", "(-4)", "(-1)", "2", "5"},
         {"(-7) + 3 = (-4)", "(-4) + 3 = (-1)", "(-1) + 3 = 2", "2 + 3 = 5"},
         "(-5)"},
        {"4", "0", "3", {"4", "4", "4"}, {"4 + 0 = 4", "4 + 0 = 4"}, "12"},
        {"10",
         "-2.5",
         "3",
         {"10", "7.50", "5"},
         {"10 + (-2.50) = 7.50", "7.50 + (-2.50) = 5"},
         "22.50"},
        // Each working line gives the next term exactly and the next line goes on from it, so
        // that each is true as shown (they read 0.333 + 0 = 0.33); the row writes each term as
        // the lines do (it read 0.33), and the sum with the terms' places (it read 1).
        {"0.333",
         "0",
         "3",
         {"0.333", "0.333", "0.333"},
         {"0.333 + 0 = 0.333", "0.333 + 0 = 0.333"},
         "0.999"},
        // Worked from the decimals: -6 + 1.005 is -4.995 (the single's sum read -4.99).
        {"-6",
         "1.005",
         "5",
         {"(-6)", "(-4.995)", "(-3.99)", "(-2.985)", "(-1.98)"},
         {"(-6) + 1.005 = (-4.995)", "(-4.995) + 1.005 = (-3.99)", "(-3.99) + 1.005 = (-2.985)",
          "(-2.985) + 1.005 = (-1.98)"},
         "(-19.95)"},
        // A small first term and a large difference: every term and the sum keep the first
        // term's places (the row read 99, 198, 297, 396 and the sum 990).
        {"0.0003",
         "99",
         "5",
         {"0.0003", "99.0003", "198.0003", "297.0003", "396.0003"},
         {"0.0003 + 99 = 99.0003", "99.0003 + 99 = 198.0003", "198.0003 + 99 = 297.0003",
          "297.0003 + 99 = 396.0003"},
         "990.0015"},
    };
    openPage(NumberSystems::SequencePage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.terms.join(", ").toStdString());
        // Values are typed in the order first term, difference, count, so the term count takes
        // effect last.
        enterValue(0, entry.first);
        enterValue(1, entry.difference);
        enterValue(2, entry.count);

        for (int i = 1; i <= entry.terms.size(); ++i) {
            // Term i stands at x 80i + 10 on row 90, and step i at the same x on row 11i + 120.
            EXPECT_TRUE(picture().textAt(entry.terms[i - 1], 80 * i + 10, 90));
        }
        for (int i = 1; i <= entry.steps.size(); ++i) {
            EXPECT_TRUE(picture().textAt(entry.steps[i - 1], 80 * i + 10, 11 * i + 120));
        }
        // The first step's text is drawn only as often as it appears among the steps: twice for 4
        // + 0 = 4.
        EXPECT_EQ(picture().count(entry.steps.front()), entry.steps.count(entry.steps.front()));
        // The closing dots take the next term's place: after five terms, 80 × 6 + 10 = 490.
        EXPECT_TRUE(picture().textAt("...", 80 * (entry.terms.size() + 1) + 10, 90));
        EXPECT_TRUE(picture().textAt("Sum of the terms = " + entry.sum, 100, 200));
        EXPECT_TRUE(picture().textAt("No. of Terms = " + entry.count, 500, 60));
        EXPECT_TRUE(working().texts().empty());
    }
}

// Eight terms stand closer than 80 units, from the same x 90, so that the closing dots end inside
// the picture; fewer keep their 80. Terms too long for their places are written smaller, with
// every place they have, each ending before the next.
TEST_F(NumberSystemsTest, EightTermsStandCloserSoThatTheClosingDotsEndInsideThePicture) {
    openPage(NumberSystems::SequencePage);
    // With the default five terms the dots stand at 490.
    EXPECT_TRUE(picture().textAt("...", 490, 90));
    enterValue(2, "8");
    const DrawRecord& dots = picture().text("...");
    CurrentPicture = window.Picture1();
    EXPECT_LE(TextEnd(dots), window.Picture1()->scaleWidth() - PictureRightMargin);
    EXPECT_TRUE(picture().textAt("(-7)", 90, 90));
    // Eight terms and the dots share the space from x 90, so the spacing is the dots' x less 90,
    // divided by 8.
    const double spacing = (dots.from.x() - 90) / 8;
    EXPECT_LT(spacing, 80);
    // The eighth default term is −7 + 7 × 3 = 14, and eight terms sum to 8 × (−7 + 14) / 2 = 28.
    EXPECT_TRUE(picture().textAt("14", 90 + 7 * spacing, 90));
    EXPECT_TRUE(picture().textAt("Sum of the terms = 28", 100, 200));

    enterValue(0, "-99.12345");
    enterValue(1, "98.76543");
    const std::vector<DrawRecord> row = picture().row(picture().rowY(90));
    ASSERT_EQ(row.size(), 9u) << "eight terms and the dots";
    EXPECT_EQ(row[0].text, "(-99.12345)");
    // The eighth term is −99.12345 + 7 × 98.76543 = 592.23456, written with all five places.
    EXPECT_EQ(row[7].text, "592.23456");
    // Every term must end before the next one starts, and the dots must end inside the picture's
    // right margin.
    for (std::size_t term = 0; term + 1 < row.size(); ++term) {
        EXPECT_LT(TextEnd(row[term]), row[term + 1].from.x()) << row[term].text.toStdString();
    }
    EXPECT_LE(TextEnd(row.back()), window.Picture1()->scaleWidth() - PictureRightMargin);
}

// A window built afresh draws the page the window before it was closed on as it is shown, before
// its set-up gives the values their defaults: every page must draw from the values a new window
// starts with. Each page closed on, a new window opened at the first page draws it.
TEST_F(NumberSystemsTest, ANewWindowOpensAfterOneClosedOnAnyPage) {
    // Covers every page from Addition to Matrix Multiplication as the page the closed window was
    // on.
    for (int closedOn = NumberSystems::AdditionPage;
         closedOn <= NumberSystems::MatrixMultiplicationPage; ++closedOn) {
        SCOPED_TRACE(closedOn);
        openPage(closedOn);
        window.unload();
        {
            // A fresh window is built in its own scope and unloaded before that scope ends, so its
            // picture is used only while it exists.
            NumberSystems fresh;
            // The new window opens on the first page and must show the default addition.
            OpenTopicPage(fresh, NumberSystems::AdditionPage);
            EXPECT_EQ(fresh.caption(), "NUMBER SYSTEMS:   Addition.");
            EXPECT_TRUE(DrawingRecord(*fresh.Picture1()).textAt("Value a = 1234567", 450, 20));
            fresh.unload();
        }
        CurrentForm = nullptr; // the shared state names no window that went
        CurrentPicture = nullptr;
    }
}

} // namespace
} // namespace quorinth
