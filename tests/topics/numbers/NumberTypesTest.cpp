/*
 * Checks the NumberTypes window page by page. Each test opens a page through OpenTopicPage, types
 * values through the value dialog with EnterTopicValue, then reads back what Picture1 recorded
 * through a DrawingRecord: texts, their recorded points (built with At) and the message boxes
 * shown. The fixture sets the shared topic size and paragraph break in its constructor and unloads
 * the input form, the window, the notes window and the calculator form in its destructor, so no
 * test sees another's state. The last test calls the arithmetic helpers directly.
 */
#include "topics/numbers/NumberTypes.h"

#include "frame/Contents.h"
#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/core/Numeric.h"
#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"
#include "toolkit/WindowSizing.h"
#include "topics/numbers/NumberTypesHelpers.h"

#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace quorinth {
namespace {

// Index into ToolbarMask whose entry the page test compares with print, copy and notes.
constexpr int Slot = 53;
// The multiplication sign alone; product rows append it after a blank, as "2 ×".
const QString Times = QString(QChar(0x00D7));

// A logical point as the picture records it: x moved by the page's offset, y stretched.
QPointF At(int x, int y, float stretch = 1.28f, int offset = 0) {
    // y is stretched and rounded half to even, x only shifted: At(150, 10, 1.28f, 50) is (200,
    // 13), since 12.8 rounds to 13, and At(100, 120) is (100, 154), from 153.6. A stretch of 1.0
    // leaves y as typed.
    return QPointF(x + offset, RoundHalfEven(y * stretch));
}

class NumberTypesTest : public WindowTest {
protected:
    // Pins the shared topic size to its base values and the paragraph break to a blank line, so
    // recorded positions and the notes' paragraphs compare against fixed numbers.
    NumberTypesTest() {
        TopicWidth = BaseTopicWidth;
        TopicHeight = BaseTopicHeight;
        ParagraphBreak = "\n\n";
    }
    // The casts give the braced list one element type, Form*, which the range-for needs to deduce
    // it; each form is unloaded so the next test starts with none loaded.
    ~NumberTypesTest() override {
        for (Form* form :
             {static_cast<Form*>(&TheInputForm()), static_cast<Form*>(&window),
              static_cast<Form*>(&Theory::instance()), static_cast<Form*>(&CalcForm::instance())}) {
            form->unload();
        }
    }

    // What the contents dispatch does to open a page.
    void openPage(int page) { OpenTopicPage(window, page); }

    // The user clicks the value button, types into the value dialog and confirms.
    void enterValue(int index, const QString& typed) { EnterTopicValue(window, index, typed); }

    // Built afresh from Picture1 on every call, so it always reflects the latest redraw, never a
    // stale copy.
    DrawingRecord drawn() const { return DrawingRecord(*window.Picture1()); }
    std::vector<DrawRecord> texts() const { return drawn().textItems(); }
    std::vector<DrawRecord> row(double y) const { return drawn().row(y); }
    // The texts of the recorded row at y, in the row's order; y is a recorded (already stretched)
    // value, as At(...).y() gives.
    std::vector<QString> textsAt(double y) const {
        std::vector<QString> found;
        for (const DrawRecord& item : row(y)) {
            found.push_back(item.text);
        }
        return found;
    }
    DrawRecord text(const QString& wanted) const { return drawn().text(wanted); }
    bool drew(const QString& wanted) const { return drawn().has(wanted); }
    // The count texts drawn after the one reading label, as DrawingRecord::textsAfter finds them.
    std::vector<QString> textsAfter(const QString& label, int count) const {
        return drawn().textsAfter(label, count);
    }

    // The logical x where a recorded text ends, measured in its own font.
    double rightEdge(const DrawRecord& item) const {
        // Picture1 serves as ruler: it is set to the item's font name, size and boldness before
        // measuring, and keeps that font afterwards.
        PictureBox& ruler = *window.Picture1();
        ruler.setFontName(item.fontName);
        ruler.setFontSize(item.fontSize);
        ruler.setFontBold(item.bold);
        return item.from.x() + ruler.textWidth(item.text);
    }

    QString label(int index) const { return window.InputLabel(index)->caption(); }

    // Titles in the order the boxes were shown, so a test can compare with an exact list, the
    // empty list meaning no message.
    std::vector<QString> messageTitles() const {
        std::vector<QString> titles;
        for (const MessageRequest& message : messages.messages()) {
            titles.push_back(message.title);
        }
        return titles;
    }

    NumberTypes window;
};

// Each page's caption, buttons, default labels and one headline at its recorded point, with the
// toolbar offering print, copy and notes.
TEST_F(NumberTypesTest, EveryPageSetsUpItsValuesAndDrawsItsTitleAndHeadline) {
    struct Case {
        int page;
        QString title;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        QString headline;
        QPointF at;
    };
    // Page 1 draws with a page offset of 50, and page 5 without the y stretch.
    const Case cases[] = {
        {0,
         "Rational and Irrational Numbers.",
         {"Numerator", "Denominator"},
         {"5", "7"},
         "= .714285714285714",
         At(100, 120)},
        {1, "Factors of N.", {"Value N"}, {"64"}, "N = 64", At(150, 10, 1.28f, 50)},
        {2, "Prime Numbers.", {"Value N"}, {"64"}, "64   Is not a Prime Number.", At(220, 154)},
        {3, "Prime Factors.", {"Value N"}, {"64"}, "2,", At(251, 120)},
        {4,
         "Lowest Common Multiple.",
         {"Value N1", "Value N2"},
         {"30", "36"},
         "Lowest Common Multiple = 180",
         At(150, 250)},
        {5,
         "Highest Common Factor.",
         {"Value N1", "Value N2"},
         {"16", "24"},
         "Highest Common Factor of 16 and 24 is 8",
         At(100, 250, 1.0f)},
    };
    for (const Case& page : cases) {
        SCOPED_TRACE(page.page);
        openPage(page.page);
        EXPECT_EQ(window.caption(), "NUMBER TYPES:   " + page.title);
        // Four buttons are checked on every page; those past the page's button list must be
        // hidden, the rest must carry its text and default label.
        for (int index = 0; index < 4; ++index) {
            const bool used = index < int(page.buttons.size());
            EXPECT_EQ(window.SelectButton(index)->isHidden(), !used) << index;
            if (used) {
                EXPECT_EQ(window.SelectButton(index)->text(), page.buttons[index]);
                EXPECT_EQ(label(index), page.labels[index]);
            }
        }
        EXPECT_EQ(text(page.headline).from, page.at);
        EXPECT_EQ(ToolbarMask[Slot], MaskPrint | MaskCopy | MaskNotes);
        EXPECT_TRUE(messages.messages().empty());
    }
}

// Page 3 has a single button, so index 0 is clicked there and index 1 on the pages with two.
TEST_F(NumberTypesTest, EveryValueButtonAsksForAPositiveWholeNumber) {
    for (const int page : {0, 3, 4, 5}) {
        openPage(page);
        window.SelectButton_Click(page == 3 ? 0 : 1);
        EXPECT_EQ(InputKindInDialog(), "Positive Integer No.") << page;
        // Cancel closes the dialog so the next page opens without it.
        TheInputForm().Cancel()->click();
    }
}

TEST_F(NumberTypesTest, FractionIsReducedByTheGreatestCommonDivisorAndWrittenAsADecimal) {
    struct Case {
        QString numerator;
        QString denominator;
        // Worked rule: 12/18 has divisor 6 and reduces to 2/3; 0/7 has divisor 7 and reduces to
        // 0/1.
        QString divisor; // empty: no simplification lines
        std::vector<QString> reduced;
        QString decimal;
    };
    const Case cases[] = {
        {"5", "7", "", {}, "= .714285714285714"},
        {"12", "18", "6", {"2", "3"}, "= .666666666666667"},
        {"7", "2", "", {}, "= 3.5"},
        {"6", "3", "3", {"2", "1"}, "= 2"},
        {"2002", "4004", "2002", {"1", "2"}, "= .5"},
        {"0", "7", "7", {"0", "1"}, "= 0"},
    };
    for (const Case& fraction : cases) {
        SCOPED_TRACE((fraction.numerator + "/" + fraction.denominator).toStdString());
        openPage(NumberTypes::RationalNumbersPage);
        enterValue(0, fraction.numerator);
        enterValue(1, fraction.denominator);

        EXPECT_EQ(textsAfter("Fraction input  =", 2),
                  (std::vector<QString>{fraction.numerator, fraction.denominator}));
        const QString simplify = "To simplify fraction, Numerator and Denominator are divided by ";
        // The simplify sentence must be drawn exactly when the case names a divisor.
        EXPECT_EQ(drew(simplify + fraction.divisor), !fraction.divisor.isEmpty());
        EXPECT_EQ(textsAfter("Expressed as a simplified fraction", 2), fraction.reduced);
        EXPECT_EQ(text(fraction.decimal).from, At(100, 120));
        EXPECT_TRUE(messages.messages().empty());
    }
}

// Default positions of the fraction page's lines for 12/18, at the default stretch.
TEST_F(NumberTypesTest, FractionPageLaysOutItsLinesAndTheExampleAfterTheHint) {
    openPage(NumberTypes::RationalNumbersPage);
    enterValue(0, "12");
    enterValue(1, "18");

    EXPECT_EQ(text("Fraction input  =").from, At(100, 25));
    EXPECT_EQ(text("To simplify fraction, Numerator and Denominator are divided by 6").from,
              At(100, 50));
    EXPECT_EQ(text("Expressed as a simplified fraction").from, At(100, 75));
    const DrawRecord hint = text("Look for recurring decimal places.");
    EXPECT_EQ(hint.from, At(100, 140));
    // The example follows the hint at its measured end plus 10 units, to within one unit.
    EXPECT_NEAR(text("e.g. 714285 in  =").from.x(), rightEdge(hint) + 10, 1);
    EXPECT_EQ(text("Irrational numbers are non-ending, non-recurring decimals.").from, At(20, 260));
    EXPECT_EQ(text("decimal places.)").from, At(20, 290));
    EXPECT_EQ(text("Numerator = 1 , Denominator = 6").from, At(450, 220));
}

// A denominator of 0 is refused with one message, and the label and drawing keep the default 5/7;
// a numerator of 0 then draws as "= 0" with no message.
TEST_F(NumberTypesTest, ZeroDenominatorIsRefusedAndTheFractionKeepsItsDenominator) {
    openPage(NumberTypes::RationalNumbersPage);
    enterValue(1, "0");

    EXPECT_EQ(messageTitles(), std::vector<QString>{"Input error."});
    EXPECT_EQ(label(1), "7");
    EXPECT_EQ(textsAfter("Fraction input  =", 2), (std::vector<QString>{"5", "7"}));
    EXPECT_TRUE(drew("= .714285714285714"));

    messages.clear();
    enterValue(0, "0");
    EXPECT_TRUE(messages.messages().empty()) << "a numerator of 0 is a fraction";
    EXPECT_TRUE(drew("= 0"));
}

TEST_F(NumberTypesTest, TypedValueBeyondThePageLimitIsClampedWithTheRangeMessage) {
    // shown equal to typed means no clamping is expected for that case.
    struct Case {
        int page;
        int index;
        QString typed;
        QString shown; // the label and the drawing
        QString drawn;
    };
    // Limits read from the cases: 32767 on page 0, 1000 on pages 2 and 4 (N1), 100 on page 5.
    const Case cases[] = {
        {0, 0, "40000", "32767", "32767"}, // beyond 16 bits
        {0, 1, "32767", "32767", "32767"},   {2, 0, "5000", "1000", "N = 1000"},
        {2, 0, "40000", "1000", "N = 1000"}, {2, 0, "1000", "1000", "N = 1000"},
        {4, 0, "1500", "1000", "N1 = 1000"}, {4, 1, "150", "150", "N2 = 150"},
        {5, 0, "150", "100", "N1 = 100"},    {5, 1, "100", "100", "N2 = 100"},
    };
    for (const Case& typed : cases) {
        SCOPED_TRACE((QString::number(typed.page) + ": " + typed.typed).toStdString());
        messages.clear();
        openPage(typed.page);
        enterValue(typed.index, typed.typed);

        // Clamping is inferred from the label differing from the text typed: 5000 on page 2 shows
        // 1000 and one range message, while 1000 shows 1000 and none.
        const bool clamped = typed.shown != typed.typed;
        EXPECT_EQ(messageTitles(),
                  clamped ? std::vector<QString>{"Input range limited."} : std::vector<QString>{});
        EXPECT_EQ(label(typed.index), typed.shown);
        EXPECT_TRUE(drew(typed.drawn));
    }
}

TEST_F(NumberTypesTest, FactorsPageListsEveryFactorFiftyUnitsRight) {
    openPage(NumberTypes::FactorsPage);

    const std::vector<QString> factors = {"1", "2", "4", "8", "16", "32", "64"};
    for (std::size_t index = 0; index < factors.size(); ++index) {
        // Row i stands at logical y 40 + 12i: the third row, 4, is at 64, recorded as 82 (81.92
        // rounded).
        const double y = At(0, 40 + 12 * int(index)).y();
        EXPECT_EQ(textsAt(y), (std::vector<QString>{factors[index], "is a factor of", "64"}));
        // Factors are right-aligned to end at logical 50, which with the page offset of 50 records
        // as 100.
        EXPECT_NEAR(rightEdge(row(y).front()), 100, 1) << "right-aligned to end at 50";
    }
    EXPECT_EQ(text("is a factor of").from, At(90, 40, 1.28f, 50));
    EXPECT_EQ(text("Integer Numbers = 456, 123, 5").from, At(95, 295, 1.28f, 50));

    // N of 0 draws no factor rows.
    enterValue(0, "0");
    EXPECT_FALSE(drew("is a factor of"));
}

TEST_F(NumberTypesTest, FactorsPageTableOfTwoToTwentyIsTheSameForEveryN) {
    // The table of 2 to 20 puts number n at logical y 15n - 15, so 2 is at 15 and 20 at 285, at x
    // 390 with the page offset, never bold.
    const std::pair<int, QString> rows[] = {
        {2, "2   is a Prime Number"},
        {4, "4 = 2 " + Times + " 2"},
        {12, "12 = 2 " + Times + " 2 " + Times + " 3"},
        {16, "16 = 2 " + Times + " 2 " + Times + " 2 " + Times + " 2"},
        {19, "19   is a Prime Number"},
        {20, "20 = 2 " + Times + " 2 " + Times + " 5"},
    };
    // Run for a composite and a prime N, since the table must not depend on N.
    for (const char* n : {"64", "7"}) {
        openPage(NumberTypes::FactorsPage);
        enterValue(0, n);
        for (const auto& [number, line] : rows) {
            const DrawRecord row = text(line);
            EXPECT_EQ(row.from, At(390, 15 * number - 15, 1.28f, 50)) << line.toStdString();
            EXPECT_FALSE(row.bold);
        }
    }
}

// The count reads in the singular for the one factor of 1.
TEST_F(NumberTypesTest, PrimeNumbersPageCountsTheFactorsBelowTheList) {
    // The count sentence stands 10 units below the list and the verdict 30 below it; only a count
    // of 2 gives the prime verdict, so 1 and 0 are not primes.
    const struct {
        QString n;
        QString count;
        QString sentence;
    } cases[] = {
        {"64", "7", "Number 64 has 7 factors."},   {"1", "1", "Number 1 has 1 factor."},
        {"0", "0", "Number 0 has 0 factors."},     {"2", "2", "Number 2 has 2 factors."},
        {"997", "2", "Number 997 has 2 factors."},
    };
    for (const auto& [n, count, sentence] : cases) {
        SCOPED_TRACE(n.toStdString());
        openPage(NumberTypes::PrimeNumbersPage);
        enterValue(0, n);

        // The list ends at 40 + 12 × count: for 64, with seven factors, at 124, so the sentence is
        // at logical 134 and the verdict at 154.
        const int below = 40 + 12 * count.toInt();
        EXPECT_EQ(text(sentence).from, At(220, below + 10));
        const QString verdict =
            count == "2" ? "   Is a Prime Number." : "   Is not a Prime Number.";
        EXPECT_EQ(text(n + verdict).from, At(220, below + 30));
    }
}

TEST_F(NumberTypesTest, PrimeFactorsPageListsTheDistinctPrimesABlankAndOneUnitApart) {
    // Each prime appears once with a trailing comma: 64 gives only "2,", and 1 and 0 give an empty
    // row.
    const std::pair<QString, std::vector<QString>> cases[] = {
        {"64", {"2,"}}, {"788", {"2,", "197,"}}, {"840", {"2,", "3,", "5,", "7,"}}, {"1", {}},
        {"0", {}},
    };
    for (const auto& [n, primes] : cases) {
        SCOPED_TRACE(n.toStdString());
        openPage(NumberTypes::PrimeFactorsPage);
        enterValue(0, n);

        EXPECT_EQ(text("Prime Factors").from, At(250, 100));
        const double listY = At(0, 120).y();
        EXPECT_EQ(textsAt(listY), primes);
        // Each comma is followed by a blank's width, so that "2, 197," never reads as 2197.
        CurrentPicture = window.Picture1();
        // Each item is expected 1 unit after the running x; x starts at 250, so the first prime
        // stands at 251, then moves to the item's end plus a blank's width.
        double x = 250;
        for (const DrawRecord& item : row(listY)) {
            EXPECT_EQ(item.from.x(), x + 1) << item.text.toStdString();
            x = TextEnd(item) + BlankWidthAfter(item);
        }
    }
}

// A list of factors that would leave the picture or meet another text goes on in further
// columns, clear of the page's other texts and inside the picture, the factors read column by
// column; one that fits keeps to one column at its place. 1000 is the largest N the pages allow
// and 840 the N with the most factors (32).
TEST_F(NumberTypesTest, LongFactorListsGoOnInFurtherColumnsClearOfTheOtherTexts) {
    struct Case {
        int page;
        QString n;
        int columns;
        // Empty: the first row's place is not checked, as for two columns on the factors page that
        // start from the picture's left edge.
        std::optional<QPointF> firstRow; // where "is a factor of" of the first row stands
    };
    const Case cases[] = {
        {NumberTypes::FactorsPage, "64", 1, At(90, 40, 1.28f, 50)},
        {NumberTypes::FactorsPage, "1000", 1, At(90, 40, 1.28f, 50)},
        // Beside the table of 2 to 20 two columns stand only from the picture's left edge.
        {NumberTypes::FactorsPage, "360", 2, std::nullopt},
        {NumberTypes::FactorsPage, "840", 2, std::nullopt},
        {NumberTypes::PrimeNumbersPage, "64", 1, At(110, 40)},
        {NumberTypes::PrimeNumbersPage, "1000", 1, At(110, 40)},
        // In one column the verdict below the twelve rows would stand over "Example.".
        {NumberTypes::PrimeNumbersPage, "60", 2, At(110, 40)},
        // Two columns leave no room beside or below them for the example, which moves to the
        // lower right.
        {NumberTypes::PrimeNumbersPage, "840", 2, At(110, 40)},
        {NumberTypes::PrimeFactorsPage, "64", 1, At(90, 40)},
        {NumberTypes::PrimeFactorsPage, "360", 2, At(90, 40)},
        {NumberTypes::PrimeFactorsPage, "840", 2, At(90, 40)},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.page) + " " + entry.n.toStdString());
        openPage(entry.page);
        enterValue(0, entry.n);
        CurrentPicture = window.Picture1();
        const PictureBox& picture = *window.Picture1();
        const std::vector<DrawRecord> drawn = texts();

        // Each row prints its factor just before "is a factor of" and the number after it.
        std::vector<std::pair<QPointF, QString>> rows;
        std::vector<QRectF> rowPlaces;
        double rowsBottom = 0;
        // The first and last texts are skipped so that item - 1 and item + 1 always exist; each
        // "is a factor of" marks one row, the factor drawn before it and the number after.
        for (auto item = drawn.begin() + 1; item + 1 != drawn.end(); ++item) {
            if (item->text == "is a factor of") {
                rows.emplace_back(item->from, (item - 1)->text);
                rowsBottom = std::max(rowsBottom, TextPlace(*item).bottom());
                // A row's place spans from its factor to its number, covering the middle text.
                rowPlaces.push_back(TextPlace(*(item - 1)).united(TextPlace(*(item + 1))));
            }
        }
        // The list has its own room: no text but its own stands within 15 units beside a row or
        // 12 above or below one (the lines under the list excepted).
        for (const DrawRecord& other : drawn) {
            const QRectF place = TextPlace(other);
            const bool own = std::any_of(rowPlaces.begin(), rowPlaces.end(),
                                         [&](const QRectF& row) { return row.contains(place); });
            // Texts inside a row are its own, and the count and verdict lines under the list are
            // excepted from the clearance check.
            if (own || other.text.startsWith("Number ") || other.text.contains("Prime Number.")) {
                continue;
            }
            for (const QRectF& row : rowPlaces) {
                // Other texts must keep 15 units clear beside a row and 12 logical units,
                // stretched by 1.28, above or below it.
                EXPECT_FALSE(row.adjusted(-15, -12 * 1.28, 15, 12 * 1.28).intersects(place))
                    << Described(other);
            }
        }
        // The stable sort groups rows by column from left to right while keeping each column's
        // rows in drawing order, so the factors read column by column.
        std::stable_sort(rows.begin(), rows.end(), [](const auto& first, const auto& second) {
            return first.first.x() < second.first.x();
        });
        std::vector<QString> factors;
        std::vector<double> columns;
        for (const auto& [place, factor] : rows) {
            factors.push_back(factor);
            // After sorting, a new x starts a new column; equal x values are adjacent, so each
            // column is counted once.
            if (columns.empty() || columns.back() != place.x()) {
                columns.push_back(place.x());
            }
        }
        std::vector<QString> expected;
        // Factors gives the expected ascending list, so the drawn order must match it exactly.
        for (const std::int32_t factor : Factors(entry.n.toInt())) {
            expected.push_back(QString::number(factor));
        }
        EXPECT_EQ(factors, expected);
        EXPECT_EQ(int(columns.size()), entry.columns);
        if (entry.firstRow) {
            EXPECT_EQ(rows.front().first, *entry.firstRow) << "the first column stands as before";
        }

        // Every text lies inside the picture's scale area, and no two texts overlap, checked pair
        // by pair.
        for (auto item = drawn.begin(); item != drawn.end(); ++item) {
            const QRectF place = TextPlace(*item);
            EXPECT_TRUE(QRectF(0, 0, picture.scaleWidth(), picture.scaleHeight()).contains(place))
                << Described(*item);
            for (auto other = item + 1; other != drawn.end(); ++other) {
                EXPECT_FALSE(place.intersects(TextPlace(*other)))
                    << Described(*item) << " over " << Described(*other);
            }
        }
        // On the prime numbers page the count sentence stays at x 220 but moves below the lowest
        // "is a factor of" of any column.
        if (entry.page == NumberTypes::PrimeNumbersPage) {
            const QString count = QString::number(expected.size());
            const DrawRecord counted = text("Number " + entry.n + " has " + count + " factors.");
            EXPECT_GT(counted.from.y(), rowsBottom) << "below the longest column";
            EXPECT_EQ(counted.from.x(), 220);
        }
    }
}

TEST_F(NumberTypesTest, LowestCommonMultipleIsFoundForEveryPairTheLimitsAllow) {
    struct Case {
        QString first;
        QString second;
        QString multiple;
        QString checks[2];
        std::vector<QString> product; // the multiple's factorisation row
    };
    // Each prime but the last is followed by its multiplication sign.
    auto productRow = [](std::vector<QString> primes, const QString& multiple) {
        for (std::size_t i = 0; i + 1 < primes.size(); ++i) {
            primes[i] += " " + Times;
        }
        primes.push_back("= " + multiple);
        return primes;
    };
    // checks hold the multiple divided by each value: 180 / 30 = 6 and 180 / 36 = 5.
    const Case cases[] = {
        {"30", "36", "180", {"= 6", "= 5"}, productRow({"5", "3", "3", "2", "2"}, "180")},
        {"21", "39", "273", {"= 13", "= 7"}, productRow({"13", "7", "3"}, "273")},
        {"34", "45", "1530", {"= 45", "= 34"}, productRow({"17", "5", "3", "3", "2"}, "1530")},
        {"40", "87", "3480", {"= 87", "= 40"}, productRow({"29", "5", "3", "2", "2", "2"}, "3480")},
        {"700",
         "990",
         "69300",
         {"= 99", "= 70"},
         productRow({"11", "7", "5", "5", "3", "3", "2", "2"}, "69300")},
        {"840", "420", "840", {"= 1", "= 2"}, productRow({"7", "5", "3", "2", "2", "2"}, "840")},
        {"101", "1", "101", {"= 1", "= 101"}, productRow({"101"}, "101")},
        {"1000",
         "999",
         "999000",
         {"= 999", "= 1000"},
         productRow({"37", "5", "5", "5", "3", "3", "3", "2", "2", "2"}, "999000")},
        {"1", "1", "1", {"= 1", "= 1"}, productRow({}, "1")},
    };
    for (const Case& pair : cases) {
        SCOPED_TRACE((pair.first + " and " + pair.second).toStdString());
        openPage(NumberTypes::LowestCommonMultiplePage);
        enterValue(0, pair.first);
        enterValue(1, pair.second);

        EXPECT_TRUE(messages.messages().empty());
        // The first check reads the multiple, the first value and the quotient after "Check.".
        EXPECT_EQ(textsAfter("Check.", 3),
                  (std::vector<QString>{pair.multiple, pair.first, pair.checks[0]}));
        // The second check's quotient is looked for anywhere on the row at logical 200.
        const std::vector<QString> secondCheck = textsAt(At(0, 200).y());
        EXPECT_NE(std::find(secondCheck.begin(), secondCheck.end(), pair.checks[1]),
                  secondCheck.end());
        const std::vector<QString> factorRow = textsAt(At(0, 160).y());
        // Only the last entries of the row at logical 160 are compared, as many as the case's
        // product row has; the row must hold at least that many texts.
        const std::vector<QString> product(factorRow.end() - pair.product.size(), factorRow.end());
        EXPECT_EQ(product, pair.product);
        EXPECT_EQ(text("Lowest Common Multiple = " + pair.multiple).from, At(150, 250));
        // This example line is the same for every pair typed.
        EXPECT_TRUE(drew("N1 = 21 : N2 = 39"));
    }
}

// 0 is the one multiple of 0, so it is the lowest common multiple of 0 and any number; no check
// divides by 0.
TEST_F(NumberTypesTest, LowestCommonMultipleOfZeroIsZeroAndNoCheckDividesByIt) {
    const std::pair<QString, QString> cases[] = {{"0", "5"}, {"0", "0"}, {"7", "0"}};
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE((first + " and " + second).toStdString());
        openPage(NumberTypes::LowestCommonMultiplePage);
        enterValue(0, first);
        enterValue(1, second);

        const QString zeroCheck = "Check. 0 is the only multiple of 0.";
        // The first value's check is on the row at logical 160 and the second's at 200; a value of
        // 0 gets the sentence, any other value "= 0".
        for (const auto& [value, y] : {std::pair{first, 160}, std::pair{second, 200}}) {
            const std::vector<QString> row = textsAt(At(0, y).y());
            const QString expected = value == "0" ? zeroCheck : "= 0"; // 0 over the value is 0
            EXPECT_NE(std::find(row.begin(), row.end(), expected), row.end()) << y;
        }
        // No 0-over-0 fraction may stand on either check row.
        EXPECT_FALSE(drawn().fraction("0", "0", 160, 8));
        EXPECT_FALSE(drawn().fraction("0", "0", 200, 8));
        EXPECT_TRUE(drew("Lowest Common Multiple = 0"));
        EXPECT_TRUE(messages.messages().empty());
    }
}

// The default pair, 30 and 36: the first block lists the primes after "N1 = 30", and the second
// lists the primes of 36 with signs, followed by "= 36".
TEST_F(NumberTypesTest, PrimeFactorBlocksShowThePrimesAndTheProductThatRebuildsEachNumber) {
    openPage(NumberTypes::LowestCommonMultiplePage);

    EXPECT_EQ(text("Prime factors of 30").from, At(200, 14));
    EXPECT_EQ(textsAt(At(0, 30).y()), (std::vector<QString>{"N1 = 30", "2", "3", "5"}));
    EXPECT_EQ(text("Combination of prime factors to equal 36").from, At(200, 105));
    EXPECT_EQ(textsAt(At(0, 120).y()),
              (std::vector<QString>{"3 " + Times, "3 " + Times, "2 " + Times, "2", "= 36"}));

    // Each product item stands 5 units after the one before, the result too: no sign is drawn
    // after the last prime for the result to cover.
    const std::vector<DrawRecord> items = row(At(0, 120).y());
    // The first product item stands at 205, and each later one, the result included, 5 units after
    // the measured end of the one before.
    EXPECT_NEAR(items[0].from.x(), 205, 1);
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_NEAR(items[i].from.x(), rightEdge(items[i - 1]) + 5, 1);
    }
}

TEST_F(NumberTypesTest, HighestCommonFactorPageListsBothFactorRowsAndTheCommonOnes) {
    struct Case {
        QString first;
        QString second;
        std::vector<QString> common;
        QString highest;
    };
    // With 0 the common factors are those of the other value, and its highest is that value.
    const Case cases[] = {
        {"16", "24", {"1", "2", "4", "8"}, "8"},
        {"100", "56", {"1", "2", "4"}, "4"},
        {"60", "90", {"1", "2", "3", "5", "6", "10", "15", "30"}, "30"},
        {"97", "89", {"1"}, "1"},
        // Every whole number divides 0: 0 and 24 share the factors of 24.
        {"0", "24", {"1", "2", "3", "4", "6", "8", "12", "24"}, "24"},
    };
    for (const Case& pair : cases) {
        SCOPED_TRACE((pair.first + " and " + pair.second).toStdString());
        openPage(NumberTypes::HighestCommonFactorPage);
        enterValue(0, pair.first);
        enterValue(1, pair.second);

        // The factor rows are drawn without stretch, so 150 and 210 are both logical and recorded
        // y.
        EXPECT_EQ(text("Factors of " + pair.first).from, At(50, 60, 1.0f));
        // The second value's row holds one text per factor of that value.
        EXPECT_EQ(textsAt(150).size(), Factors(pair.second.toInt()).size());
        EXPECT_EQ(textsAt(210), pair.common);
        EXPECT_EQ(text("Highest Common Factor of " + pair.first + " and " + pair.second + " is " +
                       pair.highest)
                      .from,
                  At(100, 250, 1.0f));
    }
    // After the loop the last case, with N1 = 0, is still drawn, so the first value's row at 90
    // holds only the sentence.
    const std::vector<QString> everyNumber = {"Every whole number is a factor of 0."};
    EXPECT_EQ(textsAt(90), everyNumber);

    // Two 0s share every whole number: none is the highest.
    enterValue(1, "0");
    EXPECT_EQ(textsAt(150), everyNumber);
    EXPECT_EQ(textsAt(210), everyNumber);
    EXPECT_TRUE(drew("Highest Common Factor of 0 and 0 is undefined"));
}

TEST_F(NumberTypesTest, HighestCommonFactorRowsStepThirtyUnitsFromEighty) {
    openPage(NumberTypes::HighestCommonFactorPage);
    enterValue(0, "60");

    // 60 has 12 factors; each is right-aligned to 80 + 30i, so 1 ends at 80 and 60 at 410.
    const std::vector<DrawRecord> factors = row(90);
    ASSERT_EQ(factors.size(), 12u);
    for (std::size_t i = 0; i < factors.size(); ++i) {
        EXPECT_NEAR(rightEdge(factors[i]), 80 + 30 * i, 1) << factors[i].text.toStdString();
    }
    EXPECT_EQ(text("N1 = 60").from, At(150, 10, 1.0f));
    EXPECT_EQ(text("N2 = 24").from, At(250, 10, 1.0f));
    EXPECT_EQ(text("N1 = 100 : N2 = 56").from, At(25, 320, 1.0f));
}

// Opening a page resets its values to the defaults, so 60 typed on page 5 is not kept after
// visiting page 4 and coming back.
TEST_F(NumberTypesTest, OpeningAPageStartsAgainFromItsDefaults) {
    openPage(NumberTypes::HighestCommonFactorPage);
    enterValue(0, "60");
    openPage(NumberTypes::LowestCommonMultiplePage);
    EXPECT_EQ(label(0), "30");
    EXPECT_EQ(label(1), "36");
    EXPECT_TRUE(drew("Lowest Common Multiple = 180"));

    openPage(NumberTypes::HighestCommonFactorPage);
    EXPECT_EQ(label(0), "16");
    EXPECT_TRUE(drew("Highest Common Factor of 16 and 24 is 8"));
}

TEST_F(NumberTypesTest, NotesFollowThePage) {
    // The notes window is fetched before any toolbar action, and its caption must follow each
    // page's caption.
    Theory& notes = Theory::instance(); // the notes window exists before any toolbar action
    // Non-empty notes paragraphs expected per page, counted over paragraphs 1 to 4.
    const int paragraphs[] = {4, 4, 3, 3, 4, 4};
    for (int page = 0; page < NumberTypes::PageCount; ++page) {
        openPage(page);
        ToolbarAction(NotesButton);
        int written = 0;
        for (int paragraph = 1; paragraph <= 4; ++paragraph) {
            written += NotesText[paragraph].isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(written, paragraphs[page]) << page;
        EXPECT_EQ(notes.caption(), window.caption());
    }
    // Checked after the loop, so this is the notes of the last page opened, the highest common
    // factor page.
    EXPECT_TRUE(NotesText[3].contains("12 and 18"));
}

TEST(NumberTypesArithmetic, SmallestDivisorAndPrimeFactors) {
    // SmallestDivisor maps 0 to 0, 1 to 1 and a prime to itself; 961, a square of 31, gives 31.
    EXPECT_EQ(SmallestDivisor(0), 0);
    EXPECT_EQ(SmallestDivisor(1), 1);
    EXPECT_EQ(SmallestDivisor(997), 997);
    EXPECT_EQ(SmallestDivisor(999000), 2);
    EXPECT_EQ(SmallestDivisor(961), 31);
    // PrimeFactors repeats each prime as often as it divides, ascending, while
    // DistinctPrimeFactors lists each once.
    EXPECT_EQ(PrimeFactors(999000), (std::vector<std::int32_t>{2, 2, 2, 3, 3, 3, 5, 5, 5, 37}));
    EXPECT_EQ(DistinctPrimeFactors(788), (std::vector<std::int32_t>{2, 197}));
    EXPECT_EQ(Factors(12), (std::vector<std::int32_t>{1, 2, 3, 4, 6, 12}));
    // Factors of 0 is empty, which the factor pages draw as no rows.
    EXPECT_TRUE(Factors(0).empty());
}

} // namespace
} // namespace quorinth
