/*
 * Drives the binary arithmetic topic window through its seven pages and checks what each page
 * draws, reading texts, colours, fonts and positions back from the DrawingRecord of its picture.
 * Each test opens a page, types values through the input dialog with EnterTopicValue, and compares
 * what was drawn. The helpers subtract the 60-unit Offset, so expectations use the page's logical
 * x. They group drawn items by row, sort them by x, and join single characters from columns 9
 * units apart into digit strings. The fixture fixes the shared topic size in its constructor and
 * unloads the input, window and notes forms in its destructor.
 */
#include "topics/binary/BinaryArithmetic.h"

#include "frame/Contents.h"
#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Theory.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"
#include "toolkit/WindowSizing.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace quorinth {
namespace {

// Page p is opened through contents node FirstNode + p, so the seven pages take seven consecutive
// nodes.
constexpr std::int16_t FirstNode = 247;
constexpr double Offset = 60; // every page draws 60 units to the right
// Each case appends the limit the value was held to, for example Restricted + "255".
const QString Restricted = "Your input value is out of range and has been restricted to ";
const QString Raised = "Your input value is out of range and must be greater than ";

class BinaryArithmeticTest : public WindowTest {
protected:
    // TopicWidth and TopicHeight are shared settings. They are reset after the window member is
    // constructed but before any page is opened.
    BinaryArithmeticTest() {
        TopicWidth = BaseTopicWidth;
        TopicHeight = BaseTopicHeight;
    }
    // The braced list runs in order: the input dialog, then the window, then the notes form.
    ~BinaryArithmeticTest() override {
        for (Form* form : {static_cast<Form*>(&TheInputForm()), static_cast<Form*>(&window),
                           static_cast<Form*>(&Theory::instance())}) {
            form->unload();
        }
    }

    void openPage(int page) { OpenTopicPage(window, page); }
    // Opens the page and enters the value on its first button, expecting no skipped statement.
    void showValue(int page, const QString& typed) {
        openPage(page);
        ClearRecordedSkips();
        EnterTopicValue(window, 0, typed);
        // gtest evaluates a streamed message only when the check fails, so front() is reached only
        // when the list holds a skip.
        EXPECT_TRUE(RecordedSkips().empty()) << RecordedSkips().front();
    }
    QString label(int index = 0) const { return window.InputLabel(index)->caption(); }

    // Each call builds a fresh record from the picture, so it sees everything drawn up to that
    // moment.
    DrawingRecord drawn() const { return DrawingRecord(*window.Picture1()); }
    bool drew(const QString& text) const { return drawn().has(text); }
    // x is logical and gets Offset added here; y is passed to textAt unchanged.
    bool drewAt(const QString& text, double x, double y) const {
        return drawn().textAt(text, x + Offset, y);
    }
    // The colour of the text drawn at the logical point.
    QColor colourAt(const QString& text, double x, double y) const {
        return drawn().colourAt(text, x + Offset, y);
    }
    // Page 2: the digits of the row at the logical y, from its eight columns 279 to 342, left to
    // right.
    QString digitRow(double y) const {
        std::vector<DrawRecord> digits;
        // row(rowY(y)) gives the items the record places on the row of the logical y.
        for (const DrawRecord& item : drawn().row(drawn().rowY(y))) {
            const double x = item.from.x() - Offset;
            // 270 to 350 takes in the columns 279 to 342 with a margin. It leaves out the sign bit
            // at 265 and empty texts.
            if (x >= 270 && x < 350 && !item.text.isEmpty()) {
                // 279 + 9k for k = 0 to 7 gives 279, 288, …, 342.
                EXPECT_EQ(int(x - 279) % 9, 0) << "a column every 9 units";
                digits.push_back(item);
            }
        }
        // Sorting by x makes the string read left to right, whatever order the digits were drawn
        // in.
        std::sort(digits.begin(), digits.end(),
                  [](const DrawRecord& a, const DrawRecord& b) { return a.from.x() < b.from.x(); });
        QString row;
        for (const DrawRecord& digit : digits) {
            row += digit.text;
        }
        return row;
    }
    // The single characters on the row at the logical y from x from up to x to, left to right,
    // with their logical x.
    std::vector<std::pair<double, DrawRecord>> charactersOnRow(double y, double from,
                                                               double to) const {
        std::vector<std::pair<double, DrawRecord>> found;
        for (const DrawRecord& item : drawn().row(drawn().rowY(y))) {
            const double x = item.from.x() - Offset;
            // from is inclusive and to exclusive. Only one-character texts count, so words and
            // labels on the same row are skipped.
            if (x >= from && x < to && item.text.size() == 1) {
                found.emplace_back(x, item);
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        return found;
    }
    // Pages 4 and 5: a row of digits ending at x 300, read left to right; each 9 units apart.
    QString columnDigits(double y) const {
        // The last digit sits at 292 and each one before it 9 units further left. An 8-digit row
        // starts at 229 and a 9-digit sum at 220.
        const auto characters = charactersOnRow(y, 150, 300);
        QString digits;
        for (const auto& [x, item] : characters) {
            EXPECT_EQ(int(292 - x) % 9, 0) << "a column every 9 units, y " << y;
            digits += item.text;
        }
        // An empty row skips the last-digit check because back() needs an element.
        if (!characters.empty()) {
            EXPECT_EQ(characters.back().first, 292) << "the last digit at x 292, y " << y;
        }
        return digits;
    }
    // Whether the text is drawn on the row at the logical y.
    bool drewOnRow(const QString& text, double y) const {
        for (const DrawRecord& item : drawn().row(drawn().rowY(y))) {
            if (item.text == text) {
                return true;
            }
        }
        return false;
    }
    // Types a into the first value and then b into the second, on the page it has just opened.
    void enterOperands(int page, const QString& a, const QString& b) {
        openPage(page);
        ClearRecordedSkips();
        EnterTopicValue(window, 0, a);
        EnterTopicValue(window, 1, b);
        EXPECT_TRUE(RecordedSkips().empty()) << RecordedSkips().front();
    }

    // Page 2: the sign bit printed on the row, or nothing.
    std::optional<QString> signOnRow(double y) const {
        for (const DrawRecord& item : drawn().row(drawn().rowY(y))) {
            if (item.from.x() == 265 + Offset) {
                return item.text;
            }
        }
        return std::nullopt;
    }

    BinaryArithmetic window;
};

TEST_F(BinaryArithmeticTest, EachContentsNodeOpensItsPageAtTheDefaultsAfterAnyEarlierEntry) {
    struct Button {
        QString name;
        QString kind;
        QString label;
    };
    struct Case {
        QString title;
        std::vector<Button> buttons;
    };
    const Button operandA{"Integer No. A", "Positive Integer No.", "251"};
    const Button operandB{"Integer No. B", "Positive Integer No.", "37"};
    // The decimal and the mantissa are labelled as typed, -56.125 and 233.678 (-56.13 and 233.68
    // before), as the pages write them.
    const Case cases[] = {
        {"Sign and Magnitude.", {{"Decimal No.", "Decimal No.", "(-56.125)"}}},
        {"Ones Complement Numbers.", {{"Decimal No.", "Decimal No.", "(-56.125)"}}},
        {"Twos Complement Numbers.", {{"Integer No.", "Integer No.", "(-87)"}}},
        {"Decimal to BCD.", {{"Integer No.", "Positive Integer No.", "45679"}}},
        {"Binary Addition.", {operandA, operandB}},
        {"Binary Subtraction.", {operandA, operandB}},
        {"Floating Point Binary Numbers.",
         {{"Mantissa", "Decimal No.", "233.678"}, {"Exponent", "Integer No.", "9"}}},
    };
    // cases is in page order, so cases[page] holds the expectations for that page.
    for (int page = 0; page < 7; ++page) {
        SCOPED_TRACE(page);
        const Case& expected = cases[page];
        // A value typed on every page before, this one's included, is gone when it opens.
        for (int other = 0; other < 7; ++other) {
            openPage(other);
            EnterTopicValue(window, 0, "3");
            // Only pages from the addition page onward take a second value.
            if (other >= BinaryArithmetic::BinaryAdditionPage) {
                EnterTopicValue(window, 1, "4");
            }
        }
        // ASSERT ends the test if the node does not open, because every check below depends on the
        // page being open.
        ASSERT_TRUE(OpenContentsNode(std::int16_t(FirstNode + page)));
        EXPECT_EQ(window.page(), page);
        EXPECT_EQ(window.caption(), "BINARY ARITHMETIC:   " + expected.title);
        // Four button slots are checked. A slot the page offers must show its name and label and
        // open the dialog with its kind; the other slots are hidden.
        for (int index = 0; index < 4; ++index) {
            SCOPED_TRACE(index);
            const bool offered = index < int(expected.buttons.size());
            EXPECT_EQ(window.SelectButton(index)->isHidden(), !offered);
            if (offered) {
                const Button& button = expected.buttons[index];
                EXPECT_EQ(window.SelectButton(index)->text(), button.name);
                EXPECT_EQ(label(index), button.label);
                window.SelectButton(index)->click();
                EXPECT_EQ(InputKindInDialog(), button.kind);
                // Cancel closes the dialog before the next button is clicked.
                TheInputForm().Cancel()->click();
            }
        }
        // The window's slot enables exactly print, copy and notes.
        EXPECT_EQ(ToolbarMask[window.TopicSlot()], MaskPrint | MaskCopy | MaskNotes);
    }
    // Entries of 3 and 4 lie within every page's limits, so no entry raised a message.
    EXPECT_TRUE(messages.messages().empty());

    // The notes follow the page open last. After the loop that is the floating point page (node
    // FirstNode + 6); after the BCD node it is the BCD page.
    ToolbarAction(NotesButton);
    EXPECT_EQ(Theory::instance().caption(), "BINARY ARITHMETIC:   Floating Point Binary Numbers.");
    ASSERT_TRUE(OpenContentsNode(std::int16_t(FirstNode + BinaryArithmetic::BcdPage)));
    ToolbarAction(NotesButton);
    EXPECT_EQ(Theory::instance().caption(), "BINARY ARITHMETIC:   Decimal to BCD.");
    EXPECT_EQ(NotesText[3], "Compare the two for your decimal input.");
}

TEST_F(BinaryArithmeticTest, ThePageNotesJoinThePlusMinusSign) {
    openPage(BinaryArithmetic::SignMagnitudePage);
    ToolbarAction(NotesButton);
    EXPECT_EQ(NotesText[1],
              QStringLiteral("Decimal numbers use \u00B1 signs to indicate a positive or negative "
                             "value."));
    // The fifth notes line is empty on this page.
    EXPECT_TRUE(NotesText[4].isEmpty());
}

// Page 5 subtracts in eight binary columns, so its operands stop at 255 where page 4's stop at
// 1000; both raise a value below 1 to 1. Magnitudes are kept within their limits in order.
TEST_F(BinaryArithmeticTest, EachValueIsHeldWithinItsPageLimitsWithTheRangeMessage) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString label;
        QString message; // empty: no message
    };
    // Negative limits are labelled in parentheses, -300 becoming "(-255)". Page 6's second value
    // is held to -12 to 12. Its mantissa -98765.4321 is taken without a message and labelled to
    // two places.
    const Case cases[] = {
        {2, 0, "300", "255", Restricted + "255"},
        {2, 0, "-300", "(-255)", Restricted + "(-255)"},
        {2, 0, "-255", "(-255)", ""},
        {3, 0, "123456", "99999", Restricted + "99999"},
        {3, 0, "99999", "99999", ""},
        {4, 0, "0", "1", Raised + "1"},
        {4, 1, "0", "1", Raised + "1"},
        {4, 0, "2500", "1000", Restricted + "1000"},
        {4, 1, "300", "300", ""},
        {5, 0, "0", "1", Raised + "1"},
        {5, 0, "300", "255", Restricted + "255"},
        {5, 1, "1000", "255", Restricted + "255"},
        {6, 1, "-20", "(-12)", Restricted + "(-12)"},
        {6, 1, "20", "12", Restricted + "12"},
        {6, 0, "-98765.4321", "(-98765.43)", ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        // Cleared for each case, so every case expects only its own message.
        messages.clear();
        EnterTopicValue(window, entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.label);
        if (entry.message.isEmpty()) {
            EXPECT_TRUE(messages.messages().empty());
        } else {
            // Exactly one range message is expected, with the full text.
            EXPECT_EQ(RangeMessageTexts(messages), std::vector<QString>{entry.message});
        }
    }
}

TEST_F(BinaryArithmeticTest, TwosComplementWorksTheHeldValue) {
    // 300 is held to 255 before the page works on it, so the page draws 255 and eight 1s.
    showValue(BinaryArithmetic::TwosComplementPage, "300");
    EXPECT_TRUE(drewAt("Integer Number =  255", 50, 20));
    EXPECT_EQ(digitRow(255), "11111111");
}

TEST_F(BinaryArithmeticTest, SignAndMagnitudeWritesTheSignBitBeforeTheBinaryMagnitude) {
    struct Case {
        QString typed;
        QString value;
        QString sign;
        QString integerDigits;
        std::optional<QString> fractionDigits;
        QString magnitude;
    };
    // 56.125 is 111000.001: 32 + 16 + 8 = 56 and 1/8 = 0.125. A positive value is written with a
    // space where the sign goes, and a leading 0 is dropped (" .5"). 0.1 repeats in binary, so it
    // is written to twelve places. 123456789 is shown as 123456790, and its digits are those of
    // 123456790.
    const Case cases[] = {
        {"-56.125", "-56.125", "1", "111000", "001", "111000.001"},
        {"56.125", " 56.125", "0", "111000", "001", "111000.001"},
        {"0.5", " .5", "0", "0", "1", "0.1"},
        {"-0.75", "-.75", "1", "0", "11", "0.11"},
        {"0.1", " .1", "0", "0", "000110011001", "0.000110011001"},
        {"5", " 5", "0", "101", std::nullopt, "101"},
        {"0", " 0", "0", "0", std::nullopt, "0"},
        // Every figure of the value converted, never a single's seven.
        {"12345678", " 12345678", "0", "101111000110000101001110", std::nullopt,
         "101111000110000101001110"},
        {"123456789", " 123456790", "0", "111010110111100110100010110", std::nullopt,
         "111010110111100110100010110"},
        {"-3000000000", "-3000000000", "1", "too large", std::nullopt, "too large"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        showValue(BinaryArithmetic::SignMagnitudePage, entry.typed);
        // A sign column of "1" marks the negative cases.
        const bool negative = entry.sign == "1";
        EXPECT_TRUE(drewAt("Decimal Value = " + entry.value, 300, 30));
        const QString word = negative ? "(Negative Decimal Number)" : "(Positive Decimal Number)";
        EXPECT_EQ(colourAt(word, 70, 70), ColourFromNumber(negative ? 6 : 1));
        EXPECT_TRUE(drewAt("Integer part = " + entry.integerDigits, 70, 100));
        if (entry.fractionDigits) {
            EXPECT_TRUE(drewAt("Fractional part = 0." + *entry.fractionDigits, 70, 120));
        } else {
            // Whole values draw nothing at all on the fraction row at 120.
            EXPECT_TRUE(drawn().row(drawn().rowY(120)).empty()) << "no fraction line";
        }
        EXPECT_TRUE(drewAt("Binary Equivalent =", 100, 175));
        EXPECT_TRUE(drewAt(entry.sign, 280, 175));
        EXPECT_TRUE(drewAt(entry.magnitude, 295, 175));
        EXPECT_TRUE(drewAt("Sign Bit", 190, 150));
        EXPECT_TRUE(drewAt("Magnitude", 200, 210));
    }
}

// A fraction with more binary places than the twelve written says at the page's head that it is
// cut, in the words and at the place of the decimal to binary page's heading; one that ends
// within twelve places says nothing.
TEST_F(BinaryArithmeticTest, AFractionCutAtTwelvePlacesSaysSo) {
    struct Case {
        int page;
        QString typed;
        bool cut;
    };
    // 0.0001 and 0.1 run past twelve binary places. 56.125 and 5 end well within them.
    const Case cases[] = {
        {BinaryArithmetic::SignMagnitudePage, "0.0001", true},
        {BinaryArithmetic::SignMagnitudePage, "-0.1", true},
        {BinaryArithmetic::SignMagnitudePage, "0.000244140625", false}, // 2^-12, twelve places
        {BinaryArithmetic::SignMagnitudePage, "56.125", false},
        {BinaryArithmetic::SignMagnitudePage, "5", false},
        {BinaryArithmetic::OnesComplementPage, "0.0001", true},
        {BinaryArithmetic::OnesComplementPage, "-56.125", false},
    };
    const QString heading = "cut to twelve binary places";
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        showValue(entry.page, entry.typed);
        // The heading is drawn exactly when the fraction is cut. When it is, its place and colour
        // are checked too.
        EXPECT_EQ(drew(heading), entry.cut);
        if (entry.cut) {
            EXPECT_TRUE(drewAt(heading, 340, 5));
            EXPECT_EQ(drawn().text(heading).colour, ColourFromNumber(8));
        }
    }
}

// A typed decimal or mantissa is labelled with every digit the page works with, by the dialog and
// by the page's own label text; one the two decimals spell keeps them in the page's text.
TEST_F(BinaryArithmeticTest, TypedValuesAreLabelledAsThePagesWriteThem) {
    struct Case {
        int page;
        QString typed;
        QString label;
        QString written;
    };
    // A label can differ from the page's text: "2.50" is labelled for 2.5, which is written "2.5",
    // and "(-0.001234)" is written "-.001234".
    const Case cases[] = {
        {BinaryArithmetic::SignMagnitudePage, "-0.001234", "(-0.001234)",
         "Decimal Value = -.001234"},
        {BinaryArithmetic::OnesComplementPage, "51.723", "51.723", "Decimal Number =  51.723"},
        {BinaryArithmetic::FloatingPointPage, "0.0125", "0.0125", "Mantissa = .0125"},
        {BinaryArithmetic::SignMagnitudePage, "2.5", "2.50", "Decimal Value =  2.5"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        showValue(entry.page, entry.typed);
        // The value kept in the page's data is compared exactly. The window's caption is compared
        // through ShownNumber on both sides.
        EXPECT_EQ(window.pages()[entry.page].values[0].text(), entry.label);
        EXPECT_EQ(ShownNumber(label()), ShownNumber(entry.label));
        EXPECT_TRUE(drew(entry.written));
    }
}

TEST_F(BinaryArithmeticTest, SignAndMagnitudePointsFromItsWordsToTheBits) {
    openPage(BinaryArithmetic::SignMagnitudePage);
    // In the record, x is the logical x plus Offset and y is the logical y times DefaultStretch.
    // The expected points are built the same way, with y allowed 0.6 and x 0.01.
    const double stretch = DrawingRecord::DefaultStretch;
    std::vector<std::pair<QPointF, QPointF>> lines;
    for (const DrawRecord& line : drawn().of(DrawKind::Line)) {
        lines.emplace_back(line.from, line.to);
    }
    // One line runs from near the "Sign Bit" words at (250, 155) to the sign bit at (280, 173).
    // The other runs from near "Magnitude" at (270, 210) to the magnitude at (310, 190).
    const std::vector<std::pair<QPointF, QPointF>> expected = {
        {{250 + Offset, 155 * stretch}, {280 + Offset, 173 * stretch}},
        {{270 + Offset, 210 * stretch}, {310 + Offset, 190 * stretch}},
    };
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        EXPECT_NEAR(lines[index].first.x(), expected[index].first.x(), 0.01);
        EXPECT_NEAR(lines[index].first.y(), expected[index].first.y(), 0.6);
        EXPECT_NEAR(lines[index].second.x(), expected[index].second.x(), 0.01);
        EXPECT_NEAR(lines[index].second.y(), expected[index].second.y(), 0.6);
    }
    // Two sectors sit at the lines' ends, x 280 and 310, in that order, each with its own colour.
    const std::vector<DrawRecord> wedges = drawn().of(DrawKind::Sector);
    ASSERT_EQ(wedges.size(), 2u);
    EXPECT_EQ(wedges[0].from.x(), 280 + Offset);
    EXPECT_EQ(wedges[0].colour, ColourFromNumber(12));
    EXPECT_EQ(wedges[1].from.x(), 310 + Offset);
    EXPECT_EQ(wedges[1].colour, ColourFromNumber(5));
}

TEST_F(BinaryArithmeticTest, OnesComplementInvertsTheMagnitudeOfANegativeValueOnly) {
    struct Case {
        QString typed;
        QString integerDigits;
        QString magnitude;
        QString complement;
    };
    // The integer part is padded to four bits: 5 becomes 0101, whose inverse for -5 is 1010. For
    // -56.125 every bit of 111000.001 is inverted, the fraction's too, giving 000111.110. Positive
    // values keep their magnitude.
    const Case cases[] = {
        {"-56.125", "111000", "111000.001", "000111.110"},
        {"56.125", "111000", "111000.001", "111000.001"},
        {"5", "0101", "0101", "0101"},
        {"-5", "0101", "0101", "1010"},
        {"0", "0", "0", "0"},
        {"-3000000000", "too large", "too large", "too large"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        showValue(BinaryArithmetic::OnesComplementPage, entry.typed);
        const QString sign = entry.typed.startsWith(u'-') ? "1" : "0";
        EXPECT_TRUE(drewAt("Integer part = " + entry.integerDigits, 90, 90));
        EXPECT_EQ(drew("Fractional part = 0.001"), entry.magnitude.contains(u'.'));
        EXPECT_TRUE(drewAt("Sign and Magnitude", 150, 150));
        EXPECT_TRUE(drewAt(sign, 330, 150));
        EXPECT_TRUE(drewAt(entry.magnitude, 345, 150));
        EXPECT_TRUE(drewAt("1's Complement", 150, 175));
        EXPECT_TRUE(drewAt(sign, 330, 175));
        EXPECT_TRUE(drewAt(entry.complement, 345, 175));
    }
    // After the loop the page shows its last case, -3000000000, so the negative word is drawn at
    // (70, 270).
    EXPECT_TRUE(drewAt("(Negative Decimal Number)", 70, 270));
}

TEST_F(BinaryArithmeticTest, TwosComplementAddsOneToTheInvertedBitsOfANegativeValue) {
    struct Case {
        QString typed;
        QString magnitude;
        QString ones;
        QString twos;
    };
    // For -87: 87 is 01010111, inverted 10101000, plus 1 gives 10101001. -128 inverts 10000000 to
    // 01111111 and adds 1 back to 10000000. -255 gives 00000001. Positive values and 0 pass
    // through unchanged.
    const Case cases[] = {
        {"-87", "01010111", "10101000", "10101001"},  {"-1", "00000001", "11111110", "11111111"},
        {"-128", "10000000", "01111111", "10000000"}, {"-255", "11111111", "00000000", "00000001"},
        {"87", "01010111", "01010111", "01010111"},   {"0", "00000000", "00000000", "00000000"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        showValue(BinaryArithmetic::TwosComplementPage, entry.typed);
        const bool negative = entry.typed.startsWith(u'-');
        const QString sign = negative ? "1" : "0";
        EXPECT_TRUE(
            drewAt("Integer Number = " + (negative ? entry.typed : " " + entry.typed), 50, 20));
        EXPECT_TRUE(
            drewAt(negative ? "(Negative Integer Number)" : "(Positive Integer Number)", 170, 290));
        EXPECT_TRUE(drewAt("Binary String " + entry.magnitude, 70, 70));

        EXPECT_TRUE(drewAt("Sign and Magnitude", 70, 90));
        EXPECT_EQ(signOnRow(90), sign);
        EXPECT_EQ(digitRow(90), entry.magnitude);
        EXPECT_TRUE(drewAt("1's Complement", 70, 110));
        EXPECT_EQ(signOnRow(110), sign);
        EXPECT_EQ(digitRow(110), entry.ones);
        // The working rows "Ignore sign bit", "Add 1" and the sum, and their single rule, appear
        // for negative values only.
        EXPECT_EQ(drew("Ignore sign bit"), negative);
        EXPECT_EQ(drew("Add 1"), negative);
        EXPECT_EQ(drew("Sum of above two rows."), negative);
        EXPECT_EQ(drawn().of(DrawKind::Line).size(), negative ? 1u : 0u) << "the rule";
        if (negative) {
            // Row 130 repeats the ones complement with no sign bit, and row 150 holds the single
            // digit 1 that is added.
            EXPECT_EQ(signOnRow(130), std::nullopt);
            EXPECT_EQ(digitRow(130), entry.ones);
            EXPECT_EQ(digitRow(150), "1");
            EXPECT_TRUE(drewAt("Sum of above two rows.", 380, 175));
        }
        EXPECT_TRUE(drewAt("2's Complement", 70, 175));
        // The 2's complement at row 175 has no sign bit. It is restored at 195 and again in the
        // result at 255.
        EXPECT_EQ(signOnRow(175), std::nullopt);
        EXPECT_EQ(digitRow(175), entry.twos);
        EXPECT_TRUE(drewAt("Restore sign bit", 70, 195));
        EXPECT_EQ(signOnRow(195), sign);
        EXPECT_EQ(digitRow(195), entry.twos);
        EXPECT_TRUE(drewAt("Sign Bit", 220, 240));
        EXPECT_EQ(colourAt("2's Complement Number", 80, 255), ColourFromNumber(9));
        EXPECT_EQ(signOnRow(255), sign);
        EXPECT_EQ(digitRow(255), entry.twos);
    }
}

TEST_F(BinaryArithmeticTest, TwosComplementRuleAndAdditionRules) {
    openPage(BinaryArithmetic::TwosComplementPage);
    const std::vector<DrawRecord> rules = drawn().of(DrawKind::Line);
    ASSERT_EQ(rules.size(), 1u);
    // minmax lets the rule be drawn in either direction. It spans 270 to 350, the range of the
    // digit columns, at one y.
    EXPECT_EQ(std::minmax(rules[0].from.x(), rules[0].to.x()),
              std::minmax(270 + Offset, 350 + Offset));
    EXPECT_EQ(rules[0].from.y(), rules[0].to.y());

    const QString lines[] = {"Binary Addition Rules.", "0 + 0 = 0", "0 + 1 = 1", "1 + 0 = 1",
                             "1 + 1 = 0 carry 1"};
    // The rules are 12 units apart from y 20 and not bold. The page leaves out the three-ones rule
    // that page 4 lists.
    for (int line = 0; line < 5; ++line) {
        EXPECT_TRUE(drewAt(lines[line], 430, 20 + 12 * line)) << line;
        EXPECT_FALSE(drawn().text(lines[line]).bold);
    }
    EXPECT_FALSE(drew("1 + 1 + 1 = 1 carry 1"));
}

// Page 3: each digit over its place label and its four-bit code, the labels the last of the five.
TEST_F(BinaryArithmeticTest, BcdWritesEachDigitAsItsFourBitCodeUnderItsPlace) {
    struct Case {
        QString typed;
        QString binary;
        QString codes;
    };
    // 45679 codes each digit on its own: 4 → 0100, 5 → 0101, 6 → 0110, 7 → 0111, 9 → 1001. The
    // binary equivalent is the whole number, 45679 = 1011001001101111.
    const Case cases[] = {
        {"45679", "1011001001101111", "0100 0101 0110 0111 1001"},
        {"0", "0", "0000"},
        {"99999", "11000011010011111", "1001 1001 1001 1001 1001"},
        {"10", "1010", "0001 0000"},
        {"100", "1100100", "0001 0000 0000"},
        {"1000", "1111101000", "0001 0000 0000 0000"},
        {"10000", "10011100010000", "0001 0000 0000 0000 0000"},
    };
    // The x of the place label over each of up to five digits, left to right.
    const int labelX[] = {60, 160, 255, 350, 445};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        showValue(BinaryArithmetic::BcdPage, entry.typed);
        EXPECT_TRUE(drewAt("Decimal Number =  " + entry.typed, 30, 30));
        EXPECT_TRUE(drewAt("Binary Equivalent = " + entry.binary, 30, 50));
        EXPECT_TRUE(drewAt("BCD coded =  " + entry.codes, 80, 250));
        const QStringList codes = entry.codes.split(u' ');
        const qsizetype count = entry.typed.size();
        for (qsizetype k = 0; k < count; ++k) {
            SCOPED_TRACE(k);
            // Digit k sits in column 90(k + 1), the digit at column − 5 and its code at column −
            // 20. For 45679 the digit 4 is at 85 and 0100 at 70.
            const double column = 90.0 * double(k + 1);
            EXPECT_TRUE(drewAt(entry.typed.mid(k, 1), column - 5, 68));
            EXPECT_TRUE(drewAt(codes[k], column - 20, 120));
            // Labels are taken from the end of PlaceLabels. For "10" (count 2), k = 0 and 1 take
            // labels 3 and 4 and draw them at x 60 and 160.
            EXPECT_TRUE(drewAt(BinaryArithmetic::PlaceLabels[5 - count + k], labelX[k], 82));
        }
        // The first 5 − count labels belong to places the value does not have.
        for (qsizetype k = 0; k < 5 - count; ++k) {
            EXPECT_FALSE(drew(BinaryArithmetic::PlaceLabels[k])) << "a place the value lacks";
        }
    }
}

TEST_F(BinaryArithmeticTest, BcdCodeTableMarksTenToFifteenRedundant) {
    openPage(BinaryArithmetic::BcdPage);
    const QString codes[] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
                             "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    for (int code = 0; code < 16; ++code) {
        SCOPED_TRACE(code);
        // Code n sits on the row 40 + 10n, so 0 is at 40 and 15 at 190.
        const double y = drawn().rowY(40 + 10 * code);
        // Codes 0 to 9 are drawn with their numbers in two distinct colours, and 10 to 15 all in
        // one other colour.
        const QColor numberColour = ColourFromNumber(code < 10 ? 9 : 8);
        const QColor codeColour = ColourFromNumber(code < 10 ? 2 : 8);
        bool number = false;
        bool binary = false;
        for (const DrawRecord& item : drawn().row(y)) {
            if (item.text == QString::number(code) && item.colour == numberColour) {
                number = true;
            }
            // Only the binary code is checked for the Arial font.
            if (item.text == codes[code] && item.colour == codeColour && item.fontName == "Arial") {
                binary = true;
            }
        }
        EXPECT_TRUE(number);
        EXPECT_TRUE(binary);
    }
    EXPECT_TRUE(drewAt("redundant states.", 450, 225));
}

// Page 4: the larger value on top whatever the order typed, the check in the order typed.
TEST_F(BinaryArithmeticTest, BinaryAdditionSumsTheColumnsWithTheirCarries) {
    struct Case {
        QString a;
        QString b;
        QString top;
        QString smaller;
        QString bottom;
        QString result;
        std::vector<double> carryX; // the carries of 1
        QString sum;
    };
    // 251 + 37 is 11111011 + 00100101, the smaller padded to eight digits. That gives 100100000 =
    // 288, with a carry of 1 out of every column. 8 + 25 puts 25 = 11001 on top and 01000 below.
    // It sums to 100001 = 33, with carries only out of the fourth and fifth columns, at 255 and
    // 246. 1 + 1 pads both to 0001.
    const Case cases[] = {
        {"251",
         "37",
         "11111011",
         "100101",
         "00100101",
         "100100000",
         {282, 273, 264, 255, 246, 237, 228, 219},
         "288"},
        {"8", "25", "11001", "1000", "01000", "100001", {255, 246}, "33"},
        {"37",
         "251",
         "11111011",
         "100101",
         "00100101",
         "100100000",
         {282, 273, 264, 255, 246, 237, 228, 219},
         "288"},
        {"1", "1", "0001", "0001", "0001", "0010", {282}, "2"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.a + " + " + entry.b).toStdString());
        enterOperands(BinaryArithmetic::BinaryAdditionPage, entry.a, entry.b);
        // The operands are compared as integers; equal values keep the order typed.
        const bool swapped = entry.b.toInt() > entry.a.toInt();
        const QString larger = swapped ? entry.b : entry.a;
        const QString smaller = swapped ? entry.a : entry.b;
        EXPECT_TRUE(drewAt("Decimal Addition    " + larger + " +  " + smaller, 50, 30));
        EXPECT_TRUE(drewAt("( " + larger + ")", 120, 50));
        EXPECT_TRUE(drewAt("( " + smaller + ")", 120, 70));
        // Rows 50 and 70 write the two values, 125 and 140 the top and padded bottom, and 91 and
        // 170 the sum.
        EXPECT_EQ(columnDigits(50), entry.top);
        EXPECT_EQ(columnDigits(70), entry.smaller);
        EXPECT_EQ(columnDigits(125), entry.top);
        EXPECT_EQ(columnDigits(140), entry.bottom);
        EXPECT_EQ(columnDigits(91), entry.result);
        EXPECT_EQ(columnDigits(170), entry.result);

        // The decimal check keeps the typed order, so "37 + 251" is checked as 37 then "+ 251".
        EXPECT_TRUE(drewOnRow(entry.a, 150));
        EXPECT_TRUE(drewOnRow("+ " + entry.b, 165));
        EXPECT_TRUE(drewOnRow(entry.sum, 185));

        // One carry per column, under the next column to the left; those of 0 in white.
        const auto carries = charactersOnRow(185, 150, 300);
        // One carry is drawn per digit of the top value, 1s and 0s alike.
        ASSERT_EQ(carries.size(), std::size_t(entry.top.size()));
        std::vector<double> ones;
        for (const auto& [x, item] : carries) {
            const bool one = item.text == "1";
            EXPECT_EQ(item.colour, ColourFromNumber(one ? 4 : 15)) << x;
            if (one) {
                // Inserting at the front lists the 1s from right to left, matching carryX's order
                // from 282 down.
                ones.insert(ones.begin(), x);
            }
        }
        EXPECT_EQ(ones, entry.carryX);
        EXPECT_EQ(carries.back().first, 282);
    }
    const QString rules[] = {
        "Binary Addition Rules.", "0 + 0 = 0", "0 + 1 = 1", "1 + 0 = 1", "1 + 1 = 0 carry 1",
        "1 + 1 + 1 = 1 carry 1"};
    // Here the rules are 15 units apart and include the three-ones rule.
    for (int line = 0; line < 6; ++line) {
        EXPECT_EQ(colourAt(rules[line], 430, 20 + 15 * line), ColourFromNumber(1));
    }
    EXPECT_TRUE(drewAt("Decimal Check", 450, 135));
}

// Page 5 adds the twos complement of the smaller value to the larger and drops the last carry.
TEST_F(BinaryArithmeticTest, BinarySubtractionAddsTheTwosComplementAndDiscardsTheCarry) {
    struct Case {
        QString a;
        QString b;
        QString larger;
        QString smaller;
        QString complement;
        QString result;
        QString carries; // blanks where no carry
        QString difference;
    };
    // For 251 − 37, 37 = 00100101 inverts to 11011010, plus 1 gives 11011011. 11111011 + 11011011
    // = 111010110, and dropping the leading carry leaves 11010110 = 214. For 37 − 37 the sum
    // 100000000 leaves 0. For 255 − 1 it leaves 11111110 = 254.
    const Case cases[] = {
        {"251", "37", "11111011", "00100101", "11011011", "111010110", "11111 11", "214"},
        {"37", "251", "11111011", "00100101", "11011011", "111010110", "11111 11", "214"},
        {"37", "37", "00100101", "00100101", "11011011", "100000000", "11111111", "0"},
        {"255", "1", "11111111", "00000001", "11111111", "111111110", "11111111", "254"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.a + " - " + entry.b).toStdString());
        enterOperands(BinaryArithmetic::BinarySubtractionPage, entry.a, entry.b);
        const bool swapped = entry.b.toInt() > entry.a.toInt();
        const QString larger = swapped ? entry.b : entry.a;
        const QString smaller = swapped ? entry.a : entry.b;
        EXPECT_TRUE(drewAt("Decimal Subtraction   " + larger + " -  " + smaller, 50, 30));
        EXPECT_EQ(columnDigits(50), entry.larger);
        EXPECT_EQ(columnDigits(70), entry.smaller);
        EXPECT_EQ(columnDigits(135), entry.larger);
        EXPECT_TRUE(drewAt("Binary.   ( " + larger + ")", 30, 135));
        EXPECT_EQ(columnDigits(150), entry.complement);
        EXPECT_TRUE(drewAt("2's Complement.    ( " + smaller + ")", 30, 150));
        EXPECT_EQ(columnDigits(175), entry.result);
        // Row 225 repeats the result without its first digit, the dropped carry.
        EXPECT_EQ(columnDigits(225), entry.result.mid(1));

        // The carries stand under the next column to the left: the rightmost at x 283.
        QString carries(8, u' ');
        for (const auto& [x, item] : charactersOnRow(190, 150, 300)) {
            // The carry at x 283 goes to slot 7 and each 9 units further left to the slot before,
            // so x 220 goes to slot 0. Slots with no carry stay blank.
            carries[7 - (283 - int(x)) / 9] = item.text[0];
        }
        EXPECT_EQ(carries, entry.carries);

        EXPECT_TRUE(drewOnRow(larger, 150));
        EXPECT_TRUE(drewOnRow("- " + smaller, 165));
        EXPECT_TRUE(drewOnRow(entry.difference, 185));
        EXPECT_TRUE(drewAt("=  " + entry.difference, 355, 225));
        // The small "10" after the difference sits on the row 3 units below 225, to the right of x
        // 355, in a smaller font than the difference.
        const DrawRecord base = drawn().text("10");
        EXPECT_EQ(base.from.y(), drawn().rowY(228));
        EXPECT_GT(base.from.x(), 355 + Offset);
        EXPECT_LT(base.fontSize, drawn().text("=  " + entry.difference).fontSize);
    }
}

// Page 6: a register's cells read from the row at the logical y: the mantissa's sign and nine
// bits, the exponent's sign and five bits.
struct RegisterBits {
    QString mantissaSign;
    QString mantissa;
    QString exponentSign;
    QString exponent;
    bool operator==(const RegisterBits&) const = default;
};

// gtest finds PrintTo by argument-dependent lookup in this namespace and uses it to print
// registers in failure messages.
void PrintTo(const RegisterBits& bits, std::ostream* out) {
    *out << bits.mantissaSign.toStdString() << " " << bits.mantissa.toStdString() << " / "
         << bits.exponentSign.toStdString() << " " << bits.exponent.toStdString();
}

// The value a register's mantissa stands for: its sign bit weighs -1, its bits 1/2 to 1/512.
double MantissaValue(const RegisterBits& bits) {
    // For sign 1 and bits 100000000 the value is −1 + 1/2 = −0.5.
    double value = bits.mantissaSign == "1" ? -1 : 0;
    for (qsizetype k = 0; k < bits.mantissa.size(); ++k) {
        // ldexp(1.0, −(k + 1)) is 2 to the power −(k + 1), exactly 1/2 for k = 0 and 1/512 for k =
        // 8.
        value += bits.mantissa[k] == u'1' ? std::ldexp(1.0, -int(k + 1)) : 0;
    }
    return value;
}

// The mantissa is scaled into 0.1 up to 1 by tens and converted from its value, so the first
// register holds it cut to nine places (0.0002 held nine 0s, which stand for 0). Normalising
// shifts the bits until the first differs from the sign bit, over leading 1s in a negative
// mantissa (-7.5 was shifted from -0.75 to -0.5 × 2 to the power -1), keeps the power-of-ten
// exponent and writes the shift as a power of two beside the second register, so that both
// registers stand for one value.
TEST_F(BinaryArithmeticTest, FloatingPointFillsBothRegistersAndWritesTheShiftAsAPowerOfTwo) {
    struct Case {
        QString mantissa;
        QString exponent;
        QString shown; // the mantissa's number text
        QString scaled;
        QString scaledExponent;
        RegisterBits first;
        RegisterBits normalised;
        int shift; // 0: nothing shifted
    };
    // 233.678 E 9 is scaled to 0.233678 E 12, and 12 is held as 01100. Exponent −9 is held as
    // 10111, since 32 − 9 = 23. For −0.5 the first register, 1 100000000, is −1 + 1/2. The
    // normalised one, 1 000000000, is −1, shifted once, and −1 × 2^−1 = −0.5.
    const Case cases[] = {
        {"233.678",
         "9",
         "233.678",
         "0.233678",
         "12",
         {"0", "001110111", "0", "01100"},
         {"0", "111011100", "0", "01100"},
         2},
        {"-233.678",
         "9",
         "-233.678",
         "-0.233678",
         "12",
         {"1", "110001001", "0", "01100"},
         {"1", "000100100", "0", "01100"},
         2},
        {"233.678",
         "-12",
         "233.678",
         "0.233678",
         "-9",
         {"0", "001110111", "1", "10111"},
         {"0", "111011100", "1", "10111"},
         2},
        {"-7.5",
         "9",
         "-7.5",
         "-0.75",
         "10",
         {"1", "010000000", "0", "01010"},
         {"1", "010000000", "0", "01010"},
         0},
        {"-0.5",
         "0",
         "-.5",
         "-0.5",
         "0",
         {"1", "100000000", "0", "00000"},
         {"1", "000000000", "0", "00000"},
         1},
        {"-1",
         "0",
         "-1",
         "-0.1",
         "1",
         {"1", "111001101", "0", "00001"},
         {"1", "001101000", "0", "00001"},
         3},
        {"0.1",
         "0",
         ".1",
         "0.1",
         "0",
         {"0", "000110011", "0", "00000"},
         {"0", "110011000", "0", "00000"},
         3},
        {"0.05",
         "1",
         ".05",
         "0.5",
         "0",
         {"0", "100000000", "0", "00000"},
         {"0", "100000000", "0", "00000"},
         0},
        {"0.0002",
         "9",
         ".0002",
         "0.2",
         "6",
         {"0", "001100110", "0", "00110"},
         {"0", "110011000", "0", "00110"},
         2},
        {"-0.0002",
         "-12",
         "-.0002",
         "-0.2",
         "-15",
         {"1", "110011010", "1", "10001"},
         {"1", "001101000", "1", "10001"},
         2},
        {"0",
         "9",
         "0",
         "0",
         "9",
         {"0", "000000000", "0", "01001"},
         {"0", "000000000", "0", "01001"},
         0},
        {"999",
         "0",
         "999",
         "0.999",
         "3",
         {"0", "111111111", "0", "00011"},
         {"0", "111111111", "0", "00011"},
         0},
    };
    // In the cells, x 126 is the mantissa's sign and the bits before 320 are the mantissa. x 326
    // is the exponent's sign and the bits after it are the exponent.
    auto registerOnRow = [this](double y) {
        RegisterBits bits;
        for (const auto& [x, item] : charactersOnRow(y, 120, 440)) {
            if (x == 126) {
                bits.mantissaSign = item.text;
            } else if (x < 320) {
                bits.mantissa += item.text;
            } else if (x == 326) {
                bits.exponentSign = item.text;
            } else {
                bits.exponent += item.text;
            }
        }
        return bits;
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.mantissa + " E " + entry.exponent).toStdString());
        openPage(BinaryArithmetic::FloatingPointPage);
        ClearRecordedSkips();
        EnterTopicValue(window, 0, entry.mantissa);
        EnterTopicValue(window, 1, entry.exponent);
        EXPECT_TRUE(RecordedSkips().empty()) << RecordedSkips().front();
        EXPECT_TRUE(drewAt("Mantissa = " + entry.shown, 30, 10));
        EXPECT_TRUE(drewAt("Exponent = " + entry.exponent, 30, 30));
        EXPECT_TRUE(drewAt("Decimal floating point mantissa = " + entry.scaled, 30, 90));
        EXPECT_TRUE(drewOnRow(", exponent = " + entry.scaledExponent, 90));
        const RegisterBits first = registerOnRow(193);
        const RegisterBits normalised = registerOnRow(293);
        EXPECT_EQ(first, entry.first);
        EXPECT_EQ(normalised, entry.normalised);
        // With nothing shifted, no power of two is drawn at all.
        if (entry.shift == 0) {
            EXPECT_FALSE(drew(QStringLiteral("\u00D7 2")));
        } else {
            EXPECT_TRUE(drewAt(QStringLiteral("\u00D7 2"), 450, 293));
            const DrawingRecord record = drawn();
            // find's pointer is used while record lives. two[1] is the item drawn right after "×
            // 2": the negative shift, set higher.
            const DrawRecord* two = record.find(QStringLiteral("\u00D7 2"));
            ASSERT_NE(two, nullptr);
            EXPECT_EQ(two[1].text, "-" + QString::number(entry.shift));
            EXPECT_LT(two[1].from.y(), two->from.y()) << "raised";
        }
        // The first register holds the scaled mantissa cut to nine places, and the normalised one
        // times its power of two the same value.
        const double scaled = entry.scaled.toDouble();
        EXPECT_LE(std::abs(MantissaValue(first)), std::abs(scaled));
        EXPECT_LT(std::abs(scaled - MantissaValue(first)), std::ldexp(1.0, -9));
        // Multiplying by a power of two is exact in double, so the two values can be compared with
        // EXPECT_EQ.
        EXPECT_EQ(std::ldexp(MantissaValue(normalised), -entry.shift), MantissaValue(first));
    }
}

// The standard form has a mantissa from 1 up to 10 whatever the mantissa typed; the mantissa
// itself keeps its listing form, 1E-05 below 0.0001.
TEST_F(BinaryArithmeticTest, FloatingPointWritesTheNumberInStandardAndOrdinaryForm) {
    struct Case {
        QString mantissa;
        QString exponent;
        QString shown; // the mantissa's number text
        QString standard;
        QString power; // raised after the standard form's 10; none for 0
        QString ordinary;
    };
    const QString times = QStringLiteral(" \u00D7 10");
    // 233.678 × 10^9 = 2.33678 × 10^11 = 233678000000. −233.678 × 10^−12 = −2.33678 × 10^−10. 0.05
    // × 10^1 = 0.5 = 5 × 10^−1. 0 is written with no power.
    const Case cases[] = {
        {"233.678", "9", "233.678", "2.33678" + times, "11", "233678000000"},
        {"-233.678", "-12", "-233.678", "-2.33678" + times, "-10", "-2.33678E-10"},
        {"0.05", "1", ".05", "5" + times, "-1", "0.5"},
        {"0.00001", "0", "1E-05", "1" + times, "-5", "1E-05"},
        {"999", "0", "999", "9.99" + times, "2", "999"},
        {"0", "9", "0", "0", "", "0"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.mantissa + " E " + entry.exponent).toStdString());
        openPage(BinaryArithmetic::FloatingPointPage);
        EnterTopicValue(window, 0, entry.mantissa);
        EnterTopicValue(window, 1, entry.exponent);
        EXPECT_TRUE(drewAt("Mantissa = " + entry.shown, 30, 10));
        EXPECT_TRUE(drewAt("Standard form = " + entry.standard, 30, 50))
            << drawn().texts().join(" | ").toStdString();
        if (!entry.power.isEmpty()) {
            const DrawingRecord record = drawn();
            // The power is the item drawn right after the standard form text, set higher than it.
            const DrawRecord* ten = record.find("Standard form = " + entry.standard);
            ASSERT_NE(ten, nullptr);
            EXPECT_EQ(ten[1].text, entry.power);
            EXPECT_LT(ten[1].from.y(), ten->from.y()) << "raised";
        }
        EXPECT_TRUE(drewAt("Ordinary form = " + entry.ordinary, 30, 70));
    }
}

TEST_F(BinaryArithmeticTest, FloatingPointDrawsItsCheckTableAndLegends) {
    openPage(BinaryArithmetic::FloatingPointPage);
    // The defaults, mantissa 233.678 and exponent 9, give 233678000000 in the check table.
    EXPECT_TRUE(drewOnRow("= 233678000000", 130));
    EXPECT_TRUE(drawn().text("Check").underline);
    EXPECT_TRUE(drawn().text("Decimal to Fractional Binary.").underline);
    EXPECT_TRUE(drewAt("= .00001", 490, 68));
    EXPECT_TRUE(drewAt("Mantissa 10-bits", 190, 225));
    EXPECT_TRUE(drewAt("Normalised.", 120, 275));
    ToolbarAction(NotesButton);
    EXPECT_TRUE(NotesText[3].endsWith("the shift is recorded as a power of two."));
}

// The exponent's cells hold -32 to 31. An exponent they cannot hold, either way, is not cut to
// its low bits (-33 read as -1); -32 keeps its bits 00000 (they read 10000, -16).
TEST_F(BinaryArithmeticTest, FloatingPointShowsAnExponentBeyondItsCellsAsTooLarge) {
    struct Case {
        QString mantissa;
        QString exponent;
        QString scaledExponent;
        QString bits; // the exponent's five bits; empty: "too large"
    };
    // 1 followed by 23 zeros is scaled to 0.1 × 10^24, and 24 + 12 = 36 is beyond 31. 10^−21 is
    // 0.1 × 10^−20, and −20 − 12 = −32 fits. One more zero gives −33, which does not.
    const Case cases[] = {
        {"100000000000000000000000", "12", "36", ""},
        {"0.000000000000000000001", "-12", "-32", "00000"},
        {"0.0000000000000000000001", "-12", "-33", ""},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.mantissa.toStdString());
        openPage(BinaryArithmetic::FloatingPointPage);
        EnterTopicValue(window, 0, entry.mantissa);
        EnterTopicValue(window, 1, entry.exponent);
        EXPECT_TRUE(drewOnRow(", exponent = " + entry.scaledExponent, 90));
        // Both registers, the first at 193 and the normalised at 293, hold the same exponent. Its
        // bits are read from 340 up to 440.
        for (const double y : {193.0, 293.0}) {
            const auto characters = charactersOnRow(y, 340, 440);
            QString bits;
            for (const auto& [x, item] : characters) {
                bits += item.text;
            }
            EXPECT_EQ(bits, entry.bits) << y;
            EXPECT_EQ(drewAt("too large", 348, y), entry.bits.isEmpty()) << y;
            // The sign cell at 326 follows the scaled exponent's sign even when the bits read "too
            // large".
            EXPECT_TRUE(drewAt(entry.scaledExponent.startsWith('-') ? "1" : "0", 326, y)) << y;
        }
    }
}

} // namespace
} // namespace quorinth
