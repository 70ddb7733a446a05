#include "topics/binary/BinaryNumbers.h"

#include "frame/Contents.h"
#include "platform/PictureBox.h"
#include "support/DrawingRecord.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "toolkit/Theory.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"
#include "toolkit/WindowSizing.h"
#include "topics/binary/HexTable.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

namespace quorinth {
namespace {

constexpr int Slot = 89;
constexpr std::int16_t FirstNode = 238;
constexpr double Offset = 60; // every page draws 60 units to the right
const QString Restricted = "Your input value is out of range and has been restricted to ";

class BinaryNumbersTest : public WindowTest {
protected:
    BinaryNumbersTest() {
        TopicWidth = BaseTopicWidth;
        TopicHeight = BaseTopicHeight;
    }
    ~BinaryNumbersTest() override {
        for (Form* form :
             {static_cast<Form*>(&TheInputForm()), static_cast<Form*>(&window),
              static_cast<Form*>(&Theory::instance()), static_cast<Form*>(&CalcForm::instance())}) {
            form->unload();
        }
    }

    void openPage(int page) { OpenTopicPage(window, page); }
    void enterValue(const QString& typed) { EnterTopicValue(window, 0, typed); }
    QString label() const { return window.InputLabel(0)->caption(); }

    DrawingRecord drawn() const { return DrawingRecord(*window.Picture1()); }
    // The working: Calcbox draws without offset or stretch.
    DrawingRecord working() const { return DrawingRecord(*window.Calcbox(), 1.0f); }
    bool drew(const QString& text) const { return drawn().has(text); }
    // The wordings on the row of the logical y, in the order drawn.
    QStringList rowTexts(double y) const {
        QStringList found;
        for (const DrawRecord& item : drawn().row(drawn().rowY(y))) {
            found << item.text;
        }
        return found;
    }
    // The logical x where a recorded text ends, measured in its own font.
    double rightEdge(const DrawRecord& item) const {
        PictureBox& ruler = *window.Picture1();
        ruler.setFontName(item.fontName);
        ruler.setFontSize(item.fontSize);
        ruler.setFontBold(item.bold);
        return item.from.x() - Offset + ruler.textWidth(item.text);
    }
    // The logical x where the text drawn on the row of the logical y ends.
    double endOnRow(const QString& text, double y) const {
        for (const DrawRecord& item : drawn().row(drawn().rowY(y))) {
            if (item.text == text) {
                return rightEdge(item);
            }
        }
        ADD_FAILURE() << "no \"" << text.toStdString() << "\" on row " << y;
        return 0;
    }
    // The logical x of the text drawn on the row of the logical y at or right of fromX.
    double xOnRow(const QString& text, double y, double fromX) const {
        for (const DrawRecord& item : drawn().row(drawn().rowY(y))) {
            if (item.text == text && item.from.x() - Offset >= fromX) {
                return item.from.x() - Offset;
            }
        }
        ADD_FAILURE() << "no \"" << text.toStdString() << "\" on row " << y;
        return 0;
    }
    // A row of a digit at x 50 and its weighted value ending at x right, alone on the row.
    void expectDigitRow(const std::pair<QString, QString>& digitAndValue, int y,
                        double right) const {
        SCOPED_TRACE(y);
        const std::vector<DrawRecord> row = drawn().row(drawn().rowY(y));
        ASSERT_EQ(row.size(), 2u);
        EXPECT_TRUE(drawn().textAt(digitAndValue.first, 50 + Offset, y));
        EXPECT_EQ(row[1].text, digitAndValue.second);
        EXPECT_NEAR(rightEdge(row[1]), right, 1);
    }
    // The texts drawn at the left edge x, top to bottom.
    QStringList textsAtX(double x) const {
        QStringList found;
        for (const DrawRecord& item : drawn().textItems()) {
            if (item.from.x() == x + Offset) {
                found << item.text;
            }
        }
        return found;
    }

    BinaryNumbers window;
};

TEST_F(BinaryNumbersTest, EachContentsNodeOpensItsPageAtTheDefault) {
    struct Case {
        QString button;
        QString kind;
        QString label;
        std::int32_t mask;
    };
    constexpr std::int32_t Plain = MaskPrint | MaskCopy | MaskNotes;
    constexpr std::int32_t Working = Plain | MaskCalc;
    // The decimal is labelled as typed on every page, 25.479 (25.48 on pages 2 and 6 before).
    const Case cases[] = {
        {"Integer <= 255", "Positive Integer No.", "125", Plain},
        {"Binary Value", "Binary No.", "11011011", Plain},
        {"Decimal No.", "Positive Decimal No.", "25.479", Plain},
        {"Binary No.", "Mixed Binary No.", "1101.101", Working},
        {"Decimal No.", "Positive Decimal No.", "25.479", Plain},
        {"Octal No.", "Octal.", " 127.521o", Working},
        {"Decimal No.", "Positive Decimal No.", "25.479", Plain},
        {"Hex No.", "Hexadecimal.", "AA23.16h", Working},
    };
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        const Case& expected = cases[page];
        ASSERT_TRUE(OpenContentsNode(std::int16_t(FirstNode + page)));
        EXPECT_EQ(window.page(), page);
        EXPECT_EQ(window.SelectButton(0)->text(), expected.button);
        EXPECT_EQ(label(), expected.label);
        EXPECT_EQ(ToolbarMask[Slot], expected.mask);
        for (int index = 1; index < 4; ++index) {
            EXPECT_TRUE(window.SelectButton(index)->isHidden()) << index;
            EXPECT_TRUE(window.InputLabel(index)->isHidden()) << index;
        }

        window.SelectButton(0)->click();
        EXPECT_EQ(InputKindInDialog(), expected.kind);
        TheInputForm().Cancel()->click();

        // A typed value lasts until the page is opened again.
        enterValue(page == 7 ? "1F" : "1");
        EXPECT_NE(label(), expected.label);
        ASSERT_TRUE(OpenContentsNode(std::int16_t(FirstNode + page)));
        EXPECT_EQ(label(), expected.label);
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(BinaryNumbersTest, EachPageKeepsItsEntryWithinItsLimitAndLabelsItAsKept) {
    struct Case {
        int page;
        QString typed;
        QString label;
        bool told; // with the range message
    };
    const Case cases[] = {
        {0, "300", "255", true},
        {0, "0", "0", false},
        {0, "7.9", "7", false},
        {1, "101010101", "11111111", true},
        {2, "1500", "1000", true},
        {4, "1500", "1000", true},
        {6, "1500", "1000", true},
        {2, "0", "0", false},
        {2, "3.14159", "3.14159", false}, // labelled as typed (3.14 before)
        {3, "11111111111", "1000000000", true},
        {5, "2000000", " 1000000o", false},
        {7, "12345.6", "1234.6h", false},
        {7, "ABCD.1", "ABCD.1h", false},
        {7, "ABCDE", "ABCDEh", false},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        messages.clear();
        enterValue(entry.typed);
        EXPECT_EQ(label(), entry.label);
        if (entry.told) {
            ASSERT_EQ(messages.messages().size(), 1u);
            EXPECT_EQ(messages.messages()[0].title, "Input range limited.");
            EXPECT_EQ(messages.messages()[0].text, Restricted + entry.label);
        } else {
            EXPECT_TRUE(messages.messages().empty());
        }
        EXPECT_EQ(IgnoreValueChange, True);
    }
}

TEST_F(BinaryNumbersTest, ThePagesWorkTheValueTheirLabelShows) {
    openPage(BinaryNumbers::SimpleDecimalToBinaryPage);
    enterValue("300");
    EXPECT_TRUE(drew("Decimal Number = 255"));
    EXPECT_TRUE(drew("Binary Equivalent = 11111111"));

    openPage(BinaryNumbers::SimpleBinaryToDecimalPage);
    enterValue("101010101");
    EXPECT_TRUE(drew("Binary Number = 11111111"));
    EXPECT_TRUE(drew("Decimal Equivalent =  255"));
}

// A typed decimal is labelled with every digit typed, by the dialog and by the page's own label
// text: the hexadecimal page works them all, and the binary page states that it rounds. One the
// two decimals spell keeps them in the page's text.
TEST_F(BinaryNumbersTest, ATypedDecimalIsLabelledWithEveryDigitTyped) {
    struct Case {
        int page;
        QString typed;
        QString label;
        QString written;
    };
    const Case cases[] = {
        {BinaryNumbers::DecimalToHexadecimalPage, "51.723", "51.723", "Decimal Number = 51.723"},
        {BinaryNumbers::DecimalToHexadecimalPage, "0.0125", "0.0125", "Decimal Number = 0.0125"},
        // Three significant figures under a tenth (it read 0.013).
        {BinaryNumbers::DecimalToBinaryPage, "0.0125", "0.0125", "Decimal Number = 0.0125"},
        {BinaryNumbers::DecimalToBinaryPage, "2.5", "2.50", "Decimal Number = 2.50"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.typed);
        EXPECT_EQ(window.pages()[entry.page].values[0].text(), entry.label);
        EXPECT_EQ(ShownNumber(label()), ShownNumber(entry.label));
        EXPECT_TRUE(drew(entry.written));
    }
}

// Binary and octal values keep the digits typed: a single would round eight or more digits.
TEST_F(BinaryNumbersTest, BinaryAndOctalValuesKeepTheDigitsTyped) {
    struct Case {
        int page;
        QString typed;
        QString label;
    };
    const Case cases[] = {
        {1, " 00101", "00000101"},
        {3, "11111111", "11111111"},
        {3, "0011.10", "11.10"},
        {3, "00.1", "0.1"},
        {3, "10000000.0001", "10000000.0001"},
        {5, "777777.7777", " 777777.7777o"},
        {5, "0017", " 17o"},
        {4, "3.14159", "3.14159"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.typed);
        EXPECT_EQ(label(), entry.label);
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_F(BinaryNumbersTest, SimpleDecimalToBinaryHalvesRowByRow) {
    struct Case {
        QString typed;
        std::vector<int> dividends;
        QString remainders; // top row first
        QString binary;
    };
    const Case cases[] = {
        {"125", {125, 62, 31, 15, 7, 3, 1}, "1011111", "01111101"},
        {"0", {0}, "0", "00000000"},
        {"2", {2, 1}, "01", "00000010"},
        {"255", {255, 127, 63, 31, 15, 7, 3, 1}, "11111111", "11111111"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(BinaryNumbers::SimpleDecimalToBinaryPage);
        enterValue(entry.typed);
        EXPECT_EQ(window.caption(), "BINARY NUMBERS:   Simple Decimal To Binary.");
        EXPECT_TRUE(drawn().textAt("Decimal Number = " + entry.typed, 320 + Offset, 35));

        const int rows = int(entry.dividends.size());
        for (int row = 0; row < rows; ++row) {
            SCOPED_TRACE(row);
            const int y = 20 + 35 * row;
            const int n = entry.dividends[row];
            EXPECT_TRUE(drawn().fraction(QString::number(n), "2", y, 10));
            const QStringList texts = rowTexts(y);
            EXPECT_TRUE(texts.contains(QString::number(n / 2))) << texts.join("|").toStdString();
            EXPECT_TRUE(drawn().textAt("=", 90 + Offset, y));
            EXPECT_TRUE(
                drawn().textAt(QString("Remainder  ") + entry.remainders[row], 160 + Offset, y));
        }
        EXPECT_TRUE(rowTexts(20 + 35 * rows).isEmpty()) << "no row after the last";
        EXPECT_EQ(drawn().of(DrawKind::Sector).size(), std::size_t(rows - 1)) << "arrowheads";
        EXPECT_TRUE(drawn().textAt("Binary Equivalent = " + entry.binary, 250 + Offset, 295));
        EXPECT_TRUE(drew("Divide decimal No. by 2 and note remainder."));
        EXPECT_TRUE(drew("Read binary equivalent from bottom to top."));
    }
}

TEST_F(BinaryNumbersTest, SimpleDecimalToBinaryAlignsFractionsQuotientsAndArrows) {
    openPage(BinaryNumbers::SimpleDecimalToBinaryPage);

    // Each fraction's bar ends at x 70, each quotient at x 145.
    const std::vector<DrawRecord> bars = drawn().of(DrawKind::Line);
    int barsAt70 = 0;
    for (const DrawRecord& line : bars) {
        barsAt70 += line.from.y() == line.to.y() && line.to.x() == 70 + Offset ? 1 : 0;
    }
    EXPECT_EQ(barsAt70, 7);
    EXPECT_NEAR(rightEdge(drawn().text("62")), 145, 1);
    EXPECT_NEAR(rightEdge(drawn().row(drawn().rowY(230))[1]), 145, 1) << "the quotient 0";

    // The first arrow leads from below the quotient 62 to the dividend 62.
    const std::vector<DrawRecord> arrowheads = drawn().of(DrawKind::Sector);
    ASSERT_EQ(arrowheads.size(), 6u);
    EXPECT_EQ(arrowheads[0].from.x(), 80 + Offset);
    EXPECT_FLOAT_EQ(arrowheads[0].from.y(), 55 * DrawingRecord::DefaultStretch);
    EXPECT_EQ(arrowheads[0].colour, ColourFromNumber(4));
    EXPECT_FLOAT_EQ(arrowheads[5].from.y(), 230 * DrawingRecord::DefaultStretch);
}

TEST_F(BinaryNumbersTest, SimpleBinaryToDecimalMultipliesEightPlaces) {
    struct Case {
        QString typed;
        QString binary;
        std::vector<int> products; // least significant place first
        int sum;
    };
    const Case cases[] = {
        {"11011011", "11011011", {1, 2, 0, 8, 16, 0, 64, 128}, 219},
        {"00101", "00000101", {1, 0, 4, 0, 0, 0, 0, 0}, 5},
        {"0", "00000000", {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"1", "00000001", {1, 0, 0, 0, 0, 0, 0, 0}, 1},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(BinaryNumbers::SimpleBinaryToDecimalPage);
        enterValue(entry.typed);
        EXPECT_EQ(window.caption(), "BINARY NUMBERS:   Simple Binary to Decimal.");
        EXPECT_TRUE(drawn().textAt("Binary Number = " + entry.binary, 250 + Offset, 50));

        QStringList sumLine;
        for (int place = 0; place < 8; ++place) {
            SCOPED_TRACE(place);
            const int y = 10 + 32 * place;
            const QString digit = entry.binary.mid(7 - place, 1);
            const QString weight = QString::number(1 << place);
            const QString product = QString::number(entry.products[place]);
            EXPECT_EQ(rowTexts(y), (QStringList{digit, digit + QStringLiteral(" \u00D7"),
                                                weight + "   =", product}));
            EXPECT_NEAR(rightEdge(drawn().row(drawn().rowY(y))[3]), 220, 1);
            sumLine << (place < 7 ? product + " +" : product);
        }
        sumLine << "=  " + QString::number(entry.sum);
        EXPECT_EQ(rowTexts(280), sumLine);
        EXPECT_TRUE(drawn().textAt("Decimal Equivalent =  " + QString::number(entry.sum),
                                   200 + Offset, 300));
        EXPECT_TRUE(drawn().textAt("LSB", 10 + Offset, 15));
        EXPECT_TRUE(drawn().textAt("MSB", 10 + Offset, 236));
    }
}

// The last product goes without its plus, so nothing shows through the "=" after it, which
// stands where it stood after a plus covered in white: 10 units left of the end the product's
// text with its plus would have, and 5 right of that.
TEST_F(BinaryNumbersTest, TheLastProductOfTheSumLineStandsWithoutAPlus) {
    openPage(BinaryNumbers::SimpleBinaryToDecimalPage);
    const std::vector<DrawRecord> sumLine = drawn().row(drawn().rowY(280));
    ASSERT_EQ(sumLine.size(), 9u);
    const DrawRecord& last = sumLine[7];
    const DrawRecord& equals = sumLine[8];
    EXPECT_EQ(last.text, "128");
    EXPECT_EQ(equals.text, "=  219");
    EXPECT_EQ(equals.colour, last.colour);
    EXPECT_EQ(equals.from.x(), last.from.x() + MeasureText("128 +", 10, true) - 5);
    EXPECT_GT(equals.from.x(), TextEnd(last)) << "the \"=\" clears the product";
    EXPECT_EQ(sumLine[0].from.x(), 150 + Offset);
}

TEST_F(BinaryNumbersTest, EveryRedrawClearsTheWorking) {
    openPage(BinaryNumbers::SimpleDecimalToBinaryPage);
    CurrentPicture = window.Calcbox();
    PrintTextWidth(10, 10, "left from an earlier page", 0, 8, false);
    ASSERT_FALSE(window.Calcbox()->record().empty());

    window.results();
    EXPECT_TRUE(window.Calcbox()->record().empty());
    EXPECT_EQ(CurrentPicture, window.Picture1());
}

TEST_F(BinaryNumbersTest, DecimalToBinaryDividesTheIntegerAndDoublesTheFraction) {
    struct Case {
        QString typed;
        QString decimal;
        std::vector<int> dividends; // one integer row each, from y 52
        QString integerBits;
        QStringList firstFractionRow;
        int fractionRows; // drawn, from 32 units below the last integer row
        int lastRowBegun; // the y of the last fraction row begun
        QString fractionBits;
    };
    const QString times = QStringLiteral("\u00D7 2 =");
    const QString divided = QStringLiteral("\u00F7 2 =");
    const Case cases[] = {
        {"25.479",
         "25.48",
         {25, 12, 6, 3, 1},
         "11001",
         {"0.48", times, "0.96", "Binary 0"},
         12,
         264,
         "011110101110"},
        {"1000", "1000", {1000, 500, 250, 125, 62, 31, 15, 7, 3, 1}, "1111101000", {}, 0, 0, ""},
        {"0", "0", {0}, "0", {}, 0, 0, ""},
        {"0.5", "0.50", {0}, "0", {"0.50", times, "1.00", "Binary 1"}, 1, 96, "1"},
        {"0.1", "0.10", {0}, "0", {"0.10", times, "0.20", "Binary 0"}, 16, 264, "0001100110011001"},
        {"255.75",
         "255.75",
         {255, 127, 63, 31, 15, 7, 3, 1},
         "11111111",
         {"0.75", times, "1.50", "Binary 1"},
         2,
         192,
         "11"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(BinaryNumbers::DecimalToBinaryPage);
        enterValue(entry.typed);
        EXPECT_EQ(window.caption(), "BINARY NUMBERS:   Decimal To Binary.");
        EXPECT_TRUE(drawn().textOnRow("rounded to two decimal places", 5));
        EXPECT_TRUE(drawn().textAt("Decimal Number = " + entry.decimal, 250 + Offset, 20));

        const int integerRows = int(entry.dividends.size());
        for (int row = 0; row < integerRows; ++row) {
            const int y = 52 + 12 * row;
            const int n = entry.dividends[row];
            const QString bit = entry.integerBits.mid(integerRows - 1 - row, 1);
            EXPECT_EQ(rowTexts(y).mid(0, 4).join('|'),
                      (QStringList{QString::number(n), divided, QString::number(n / 2),
                                   "Remainder " + bit})
                          .join('|'));
        }
        EXPECT_EQ(drawn().count(divided), integerRows);

        // Beside the last row, 10 units right of its remainder: the integer bits on the row above
        // it, 10 units after their label, and how to read them.
        const int lastInteger = 40 + 12 * integerRows;
        const double noteX = endOnRow(rowTexts(lastInteger)[3], lastInteger) + 10;
        EXPECT_NEAR(xOnRow("Integer part =", lastInteger - 12, 0), noteX, 1);
        EXPECT_NEAR(xOnRow(entry.integerBits, lastInteger - 12, noteX),
                    endOnRow("Integer part =", lastInteger - 12) + 10, 1);
        EXPECT_NEAR(xOnRow("(Read bottom to top)", lastInteger, 0), noteX, 1);

        const QString result = "Binary Equivalent = " + entry.integerBits;
        EXPECT_TRUE(drawn().textAt(result, 200 + Offset, 295));
        EXPECT_EQ(drawn().count(times), entry.fractionRows);
        if (entry.fractionBits.isEmpty()) {
            EXPECT_EQ(drawn().texts().back(), result);
            continue;
        }
        const int firstFraction = lastInteger + 32;
        EXPECT_EQ(rowTexts(firstFraction).mid(0, 4).join('|'), entry.firstFractionRow.join('|'));
        const int lastDrawn = firstFraction + 12 * (entry.fractionRows - 1);
        EXPECT_TRUE(drawn().textOnRow(times, lastDrawn));
        const double fractionNoteX = endOnRow(rowTexts(lastDrawn)[3], lastDrawn) + 10;
        EXPECT_NEAR(xOnRow("(Read top to bottom)", entry.lastRowBegun, 0), fractionNoteX, 1);
        EXPECT_NEAR(xOnRow("Fractional Part =", entry.lastRowBegun - 12, 0), fractionNoteX, 1);
        EXPECT_TRUE(drawn().textOnRow("0." + entry.fractionBits, entry.lastRowBegun - 12));
        EXPECT_TRUE(rowTexts(entry.lastRowBegun + 12).isEmpty());
        EXPECT_NEAR(xOnRow("." + entry.fractionBits, 295, 0), endOnRow(result, 295) + 5, 1);
    }
}

// The heading names the places the decimal is worked to: two, or the more that a value under 0.1
// keeps for its three figures.
TEST_F(BinaryNumbersTest, DecimalToBinaryHeadingNamesThePlacesWorked) {
    const std::pair<QString, QString> cases[] = {
        {"25.479", "two"},  {"25", "two"},       {"0.05", "two"},
        {"0.0777", "four"}, {"0.00123", "five"}, {"0.000015", "two"}, // written 1.5E-05
    };
    for (const auto& [typed, places] : cases) {
        SCOPED_TRACE(typed.toStdString());
        openPage(BinaryNumbers::DecimalToBinaryPage);
        enterValue(typed);
        EXPECT_TRUE(drawn().textOnRow("rounded to " + places + " decimal places", 5))
            << drawn().texts().join(" | ").toStdString();
    }
}

// The rows line up: dividends end at x 95, quotients at x 160, the doubled fraction starts at
// x 145 and the bit at x 220.
TEST_F(BinaryNumbersTest, DecimalToBinaryRowsLineUp) {
    openPage(BinaryNumbers::DecimalToBinaryPage);
    EXPECT_NEAR(endOnRow("25", 52), 95, 1);
    EXPECT_NEAR(endOnRow("12", 52), 160, 1);
    EXPECT_NEAR(endOnRow("0.48", 132), 95, 1);
    EXPECT_TRUE(drawn().textAt(QStringLiteral("\u00D7 2 ="), 105 + Offset, 132));
    EXPECT_TRUE(drawn().textAt("0.96", 145 + Offset, 132));
    EXPECT_TRUE(drawn().textAt("Binary 0", 220 + Offset, 132));
}

// A value below 0.0001 is rounded to two decimals in exponent form: its point parts no integer
// from a fraction, so the page converts the rounded value 0, not 1.5.
TEST_F(BinaryNumbersTest, DecimalToBinaryTakesAnExponentTextWhole) {
    openPage(BinaryNumbers::DecimalToBinaryPage);
    enterValue("0.000015");
    EXPECT_TRUE(drew("Decimal Number = 1.5E-05"));
    EXPECT_EQ(drawn().count(QStringLiteral("\u00F7 2 =")), 1);
    EXPECT_TRUE(drew("Remainder 0"));
    EXPECT_TRUE(drawn().textAt("Binary Equivalent = 0", 200 + Offset, 295));
    EXPECT_EQ(drawn().count(QStringLiteral("\u00D7 2 =")), 0);
}

TEST_F(BinaryNumbersTest, DecimalToOctalAndHexadecimalGroupTheBits) {
    struct Case {
        int page;
        QString typed;
        QStringList lines; // at x 20: y 30, then every 20 units from y 60
        QString result;
    };
    const Case cases[] = {
        {BinaryNumbers::DecimalToOctalPage,
         "25.479",
         {"Decimal Number = 25.479", "Integer Binary = 11001", "Integer Oct Groups =  011 001",
          "Octal (Integer part) = 31", "Fractional Binary = 011110101001",
          "Fractional Oct Groups =  011 110 101 001", "Octal (fractional part) = 0.3651",
          "Octal string =  011 001. 011 110 101 001"},
         "Octal Equivalent = 31.3651"},
        {BinaryNumbers::DecimalToHexadecimalPage,
         "25.479",
         {"Decimal Number = 25.479", "Integer Binary = 11001", "Integer Hex Groups =  0001 1001",
          "Hexadecimal (Integer part) = 19", "Fractional Binary = 0.011110101001",
          "Fractional Hex Groups = 0.0111 1010 1001", "Hexadecimal (fractonal part) = 0.7A9",
          "Hexadecimal string =  0001 1001.0111 1010 1001"},
         "Hexadecimal Equivalent = 19.7A9"},
        {BinaryNumbers::DecimalToOctalPage,
         "1000",
         {"Decimal Number = 1000", "Integer Binary = 1111101000",
          "Integer Oct Groups =  001 111 101 000", "Octal (Integer part) = 1750"},
         "Octal Equivalent = 1750"},
        {BinaryNumbers::DecimalToHexadecimalPage,
         "1000",
         {"Decimal Number = 1000", "Integer Binary = 1111101000",
          "Integer Hex Groups =  0011 1110 1000", "Hexadecimal (Integer part) = 3E8"},
         "Hexadecimal Equivalent = 3E8"},
        {BinaryNumbers::DecimalToOctalPage,
         "0",
         {"Decimal Number = 0", "Integer Binary = 0", "Integer Oct Groups =  000",
          "Octal (Integer part) = 0"},
         "Octal Equivalent = 0"},
        {BinaryNumbers::DecimalToHexadecimalPage,
         "0",
         {"Decimal Number = 0", "Integer Binary = 0", "Integer Hex Groups =  0000",
          "Hexadecimal (Integer part) = 0"},
         "Hexadecimal Equivalent = 0"},
        {BinaryNumbers::DecimalToOctalPage,
         "0.5",
         {"Decimal Number = 0.5", "Integer Binary = 0", "Integer Oct Groups =  000",
          "Octal (Integer part) = 0", "Fractional Binary = 1", "Fractional Oct Groups =  100",
          "Octal (fractional part) = 0.4", "Octal string =  000. 100"},
         "Octal Equivalent = 0.4"},
        {BinaryNumbers::DecimalToHexadecimalPage,
         "0.5",
         {"Decimal Number = 0.5", "Integer Binary = 0", "Integer Hex Groups =  0000",
          "Hexadecimal (Integer part) = 0", "Fractional Binary = 0.1",
          "Fractional Hex Groups = 0.1000", "Hexadecimal (fractonal part) = 0.8",
          "Hexadecimal string =  0000.1000"},
         "Hexadecimal Equivalent = 0.8"},
        {BinaryNumbers::DecimalToOctalPage,
         "25",
         {"Decimal Number = 25", "Integer Binary = 11001", "Integer Oct Groups =  011 001",
          "Octal (Integer part) = 31"},
         "Octal Equivalent = 31"},
        // Eight decimals make seven hexadecimal digits, of 28 bits of the decimal fraction: the
        // last is its own 1, not a zero filling the group (0.032915E).
        {BinaryNumbers::DecimalToHexadecimalPage,
         "0.01234567",
         {"Decimal Number = 0.01234567", "Integer Binary = 0", "Integer Hex Groups =  0000",
          "Hexadecimal (Integer part) = 0", "Fractional Binary = 0.0000001100101001000101011111",
          "Fractional Hex Groups = 0.0000 0011 0010 1001 0001 0101 1111",
          "Hexadecimal (fractonal part) = 0.032915F",
          "Hexadecimal string =  0000.0000 0011 0010 1001 0001 0101 1111"},
         "Hexadecimal Equivalent = 0.032915F"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.typed);
        EXPECT_EQ(textsAtX(20).join('|'), entry.lines.join('|'));
        for (int line = 0; line < entry.lines.size(); ++line) {
            EXPECT_TRUE(
                drawn().textAt(entry.lines[line], 20 + Offset, line == 0 ? 30 : 40 + 20 * line));
        }
        // The integer-only result first, then the whole one over it.
        const QStringList results = textsAtX(50);
        ASSERT_FALSE(results.isEmpty());
        EXPECT_EQ(results.front(), entry.result.section('.', 0, 0));
        EXPECT_EQ(results.back(), entry.result);
        EXPECT_TRUE(drawn().textAt(entry.result, 50 + Offset, 230));
    }
}

TEST_F(BinaryNumbersTest, TheDigitTablesListEachDigitWithItsBits) {
    struct Case {
        int page;
        QStringList headings;
        std::vector<double> headingX;
        int entries;
        double decimalRight;
        double digitRight;
    };
    const Case cases[] = {
        {BinaryNumbers::DecimalToOctalPage,
         {"Dec.", "Octal.", "Binary."},
         {400, 430, 480},
         8,
         415,
         445},
        {BinaryNumbers::DecimalToHexadecimalPage,
         {"Dec.", "Hex.", "Binary."},
         {445, 475, 510},
         16,
         460,
         490},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        for (int column = 0; column < 3; ++column) {
            EXPECT_TRUE(
                drawn().textAt(entry.headings[column], entry.headingX[column] + Offset, 20));
        }
        const bool octal = entry.entries == 8;
        for (int value = 0; value < 16; ++value) {
            SCOPED_TRACE(value);
            const int y = 40 + 10 * value;
            const QString digit = HexTable()[value].left(1);
            const QString bits = HexTable()[value].right(octal ? 3 : 4);
            if (value >= entry.entries) {
                EXPECT_FALSE(drawn().textOnRow(digit, y, 400 + Offset));
                continue;
            }
            // The table is drawn first: its three texts lead the row.
            const std::vector<DrawRecord> row = drawn().row(drawn().rowY(y));
            ASSERT_GE(row.size(), 3u);
            EXPECT_EQ(row[0].text, QString::number(value));
            EXPECT_NEAR(rightEdge(row[0]), entry.decimalRight, 1);
            EXPECT_EQ(row[1].text, digit);
            EXPECT_NEAR(rightEdge(row[1]), entry.digitRight, 1);
            EXPECT_EQ(row[2].text, bits);
            if (octal) {
                EXPECT_EQ(row[2].from.x(), 480 + Offset);
            } else {
                EXPECT_NEAR(rightEdge(row[2]), 540, 1);
            }
        }
        EXPECT_EQ(drawn().text(octal ? "101" : "1010").fontName, octal ? "Comic Sans MS" : "Arial");
    }
}

TEST_F(BinaryNumbersTest, BinaryToDecimalWeighsEachPlace) {
    openPage(BinaryNumbers::BinaryToDecimalPage);
    EXPECT_EQ(window.caption(), "BINARY NUMBERS:   Binary to Decimal.");
    EXPECT_TRUE(drawn().textAt("Binary Number = 1101.101", 250 + Offset, 50));
    // The integer digits downwards from the last, their weighted values from x 100.
    const std::pair<QString, QString> integerRows[] = {
        {"1", "1"}, {"0", "0"}, {"1", "4"}, {"1", "8"}};
    for (int r = 0; r < 4; ++r) {
        const int y = 42 + 12 * r;
        EXPECT_TRUE(drawn().textAt(integerRows[r].first, 50 + Offset, y)) << y;
        EXPECT_TRUE(drawn().textAt(integerRows[r].second, 100 + Offset, y)) << y;
    }
    EXPECT_TRUE(drawn().textAt("Added =  13", 100 + Offset, 93));
    EXPECT_TRUE(drawn().textAt("Decimal Equivalent =  13", 200 + Offset, 280));
    EXPECT_NEAR(xOnRow(".625", 280, 0), endOnRow("Decimal Equivalent =  13", 280), 1);
    EXPECT_TRUE(drawn().textAt("(.)", 50 + Offset, 102));
    const std::pair<QString, QString> fractionRows[] = {{"1", ".5"}, {"0", "0"}, {"1", ".125"}};
    for (int k = 1; k <= 3; ++k) {
        const int y = 114 + 12 * k;
        EXPECT_TRUE(drawn().textAt(fractionRows[k - 1].first, 50 + Offset, y)) << y;
        EXPECT_TRUE(drawn().textAt(fractionRows[k - 1].second, 100 + Offset, y)) << y;
    }
    EXPECT_TRUE(drawn().textAt("Added =  .625", 100 + Offset, 165));

    // The working: integer columns right to left from q 135, 35 apart; fraction columns from
    // q 220, 50 apart.
    const DrawingRecord calc = working();
    EXPECT_EQ(window.Calcbox()->height(), 247);
    EXPECT_TRUE(calc.textAt("n =", 5, 20));
    EXPECT_TRUE(calc.textAt("Binary position Weighting = 2", 20, 40));
    EXPECT_TRUE(calc.textOnRow("n", 37, 21));
    EXPECT_TRUE(calc.textAt("Binary input", 20, 100));
    EXPECT_TRUE(calc.textAt("Weighted Binary Nos.", 20, 140));
    const QString weights[] = {"1", "2", "4", "8"};
    const QString products[] = {"+  1", "+  0", "+  4", "+  8"};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        const int q = 135 - 35 * r;
        EXPECT_TRUE(calc.textAt(QString::number(r), q + 15, 20));
        EXPECT_TRUE(calc.textAt("2", q + 10, 60));
        EXPECT_TRUE(calc.textOnRow(QString::number(r), 57, q + 11));
        EXPECT_TRUE(calc.textAt(weights[r], q + 10, 80));
        EXPECT_TRUE(calc.textAt(QString("1101")[3 - r], q + 10, 120));
        EXPECT_TRUE(calc.textAt(products[r], q - 8, 160));
    }
    for (const int y : {20, 80, 120, 160}) {
        EXPECT_TRUE(calc.textAt("(.)", 171, y));
    }
    const QString fractionWeights[] = {".5", ".25", ".125"};
    const QString fractionProducts[] = {"+  .5", "+  0", "+  .125"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const int q = 170 + 50 * k;
        EXPECT_TRUE(calc.textAt("-" + QString::number(k), q, 20));
        EXPECT_TRUE(calc.textAt("2", q, 60));
        EXPECT_TRUE(calc.textAt("-" + QString::number(k), q + 10, 57));
        EXPECT_TRUE(calc.textAt(fractionWeights[k - 1], q, 80));
        EXPECT_TRUE(calc.textAt(QString("101")[k - 1], q, 120));
        EXPECT_TRUE(calc.textAt(fractionProducts[k - 1], q - 20, 160));
    }
    EXPECT_TRUE(calc.textAt("Fractional part = 0.625", 10, 180));
    EXPECT_TRUE(calc.textAt("Integer part =  13", 10, 200));
    EXPECT_TRUE(calc.textAt("Decimal =  13.625", 10, 220));
}

TEST_F(BinaryNumbersTest, OctalToDecimalListsTheIntegerDigitsUpwards) {
    openPage(BinaryNumbers::OctalToDecimalPage);
    EXPECT_TRUE(drawn().textAt("Octal Number = 127.521", 250 + Offset, 50));
    const std::pair<QString, QString> integerRows[] = {{"7", "7"}, {"2", "16"}, {"1", "64"}};
    for (int r = 0; r < 3; ++r) {
        expectDigitRow(integerRows[r], 94 - 12 * r, 120);
    }
    EXPECT_TRUE(drawn().textAt("Added =  87", 140 + Offset, 107));
    EXPECT_TRUE(drawn().textAt("(.)", 50 + Offset, 107));
    const std::pair<QString, QString> fractionRows[] = {
        {"5", ".625"}, {"2", ".03125"}, {"1", ".001953125"}};
    for (int k = 1; k <= 3; ++k) {
        const int y = 111 + 12 * k;
        EXPECT_TRUE(drawn().textAt(fractionRows[k - 1].first, 50 + Offset, y)) << y;
        EXPECT_TRUE(drawn().textAt(fractionRows[k - 1].second, 100 + Offset, y)) << y;
    }
    EXPECT_TRUE(drawn().textAt("Added =  .658203125", 140 + Offset, 161));
    EXPECT_NEAR(xOnRow(".658203125", 280, 0), endOnRow("Decimal Equivalent =  87", 280), 1);

    // The working: columns 50 apart from q 130. The fraction weights and the products are written
    // with every figure, so that each product follows from its weight and they add up to the
    // fractional part (they were cut to five characters: .0019, + 0.031, + 0.001); the fraction
    // columns stand far enough apart to hold the longest product.
    const DrawingRecord calc = working();
    EXPECT_TRUE(calc.textAt("Octal position Weighting = 8", 20, 40));
    const QString weights[] = {"1", "8", "64"};
    const QString products[] = {"+ 7", "+ 16", "+ 64"};
    for (int r = 0; r < 3; ++r) {
        const int q = 130 - 50 * r;
        EXPECT_TRUE(calc.textAt(weights[r], q + 10, 80)) << r;
        EXPECT_TRUE(calc.textAt(products[r], q - 8, 160)) << r;
    }
    const QString fractionWeights[] = {".125", ".015625", ".001953125"};
    const QString fractionProducts[] = {"+ 0.625", "+ 0.03125", "+ 0.001953125"};
    for (int k = 1; k <= 3; ++k) {
        constexpr int FractionPitch = 81; // the longest product, "+ 0.001953125", and a gap
        const int q = 180 + FractionPitch * k;
        EXPECT_TRUE(calc.textAt(fractionWeights[k - 1], q, 80)) << k;
        EXPECT_TRUE(calc.textAt(fractionProducts[k - 1], q - 20, 160)) << k;
    }
    EXPECT_TRUE(calc.textAt("Fractional part = 0.658203125", 10, 180));
    EXPECT_TRUE(calc.textAt("Decimal =  87.658203125", 10, 220));
}

TEST_F(BinaryNumbersTest, HexadecimalToDecimalWeighsLettersAsDigits) {
    openPage(BinaryNumbers::HexadecimalToDecimalPage);
    EXPECT_TRUE(drawn().textAt("Note. Very large or very small numbers will be truncated.",
                               100 + Offset, 295));
    EXPECT_TRUE(drawn().textAt("Dec.", 480 + Offset, 120));
    EXPECT_TRUE(drawn().textAt("Hex.", 520 + Offset, 120));
    for (int value = 0; value < 16; ++value) {
        const std::vector<DrawRecord> row = drawn().row(drawn().rowY(140 + 10 * value));
        ASSERT_GE(row.size(), 2u) << value;
        EXPECT_EQ(row[0].text, QString::number(value));
        EXPECT_NEAR(rightEdge(row[0]), 495, 1);
        EXPECT_EQ(row[1].text, HexTable()[value].left(1));
        EXPECT_NEAR(rightEdge(row[1]), 535, 1);
    }

    EXPECT_TRUE(drawn().textAt("Hexadecimal Number =", 250 + Offset, 30));
    EXPECT_EQ(drawn().textsAfter("Hexadecimal Number =", 2), (std::vector<QString>{"AA23", ".16"}));
    const std::pair<QString, QString> integerRows[] = {
        {"A", "40960"}, {"A", "2560"}, {"2", "32"}, {"3", "3"}};
    for (int row = 0; row < 4; ++row) {
        expectDigitRow(integerRows[row], 52 + 12 * row, 160);
    }
    EXPECT_TRUE(drawn().textAt("Added =  43555", 210 + Offset, 98));
    EXPECT_TRUE(drawn().textAt("(.)", 50 + Offset, 103));
    EXPECT_FALSE(drawn().text("(.)").bold);
    EXPECT_TRUE(drawn().textAt("1", 50 + Offset, 122));
    EXPECT_TRUE(drawn().textAt(".0625", 115 + Offset, 122));
    EXPECT_TRUE(drawn().textAt("6", 50 + Offset, 134));
    EXPECT_TRUE(drawn().textAt(".0234375", 115 + Offset, 134));
    EXPECT_TRUE(drawn().textAt("Added =  .0859375", 210 + Offset, 144));
    EXPECT_TRUE(drawn().textAt("Decimal Equivalent =", 100 + Offset, 200));
    EXPECT_NEAR(xOnRow("43555", 200, 0), endOnRow("Decimal Equivalent =", 200) + 10, 1);
    EXPECT_NEAR(xOnRow(".0859375", 200, 0), endOnRow("43555", 200), 1);

    // The working: each integer product one step of 10 lower than the one before.
    const DrawingRecord calc = working();
    EXPECT_EQ(window.Calcbox()->height(), 300);
    const QString weights[] = {"1", "16", "256", "4096"};
    const QString products[] = {"+  3", "+  32", "+  2560", "+  40960"};
    for (int r = 0; r < 4; ++r) {
        const int q = 180 - 50 * r;
        EXPECT_TRUE(calc.textAt(weights[r], q + 10, 80)) << r;
        EXPECT_TRUE(calc.textAt(products[r], q - 8, 160 + 10 * r)) << r;
    }
    // 16 to the power -2 with every figure (it was cut to .0039): the fraction columns stand from
    // x0 = 230 as far apart as that weight needs, more than their 55.
    const DrawRecord longest = calc.text(".00390625");
    const double pitch = longest.from.x() - calc.text(".0625").from.x();
    EXPECT_GT(pitch, 55);
    EXPECT_GT(pitch, TextMeasure(*window.Calcbox()).right(longest) - longest.from.x());
    EXPECT_TRUE(calc.textAt("-1", 230 + pitch + 17, 57));
    EXPECT_TRUE(calc.textAt(".0625", 230 + pitch, 80));
    EXPECT_TRUE(calc.textAt("+  .0625", 210 + pitch, 160));
    EXPECT_TRUE(calc.textAt("+  .0234375", 210 + 2 * pitch, 170));
    EXPECT_TRUE(calc.textAt("Fractional part = 0.0859375", 10, 220));
    EXPECT_TRUE(calc.textAt("Integer part =  43555", 10, 240));
    EXPECT_TRUE(calc.textAt("Decimal =  43555.0859375", 10, 260));
}

// The value texts at the pages' edges, and digits typed that a single-precision number would not
// keep (binary 11111111, octal 777777.77): each is worked as the text typed.
TEST_F(BinaryNumbersTest, ToDecimalPagesWorkTheValueTextAsTyped) {
    struct Case {
        int page;
        QString typed;
        QStringList result; // the texts of the result line
        bool point;         // the "(.)" of the fraction section
        QStringList digits; // the working's digit row: integer ones from the last, then "(.)"
        QString decimal;    // the working's last line
    };
    constexpr int Binary = BinaryNumbers::BinaryToDecimalPage;
    constexpr int Octal = BinaryNumbers::OctalToDecimalPage;
    constexpr int Hexadecimal = BinaryNumbers::HexadecimalToDecimalPage;
    const QStringList eightOnes(8, "1");
    const Case cases[] = {
        {Binary, "11111111", {"Decimal Equivalent =  255"}, false, eightOnes, "Decimal =  255"},
        {Binary, "0", {"Decimal Equivalent =  0"}, false, {"0"}, "Decimal =  0"},
        {Octal,
         "777777.77",
         {"Decimal Equivalent =  262143", ".984375"},
         true,
         {"7", "7", "7", "7", "7", "7", "(.)", "7", "7"},
         "Decimal =  262143.984375"},
        {Octal, "0", {"Decimal Equivalent =  0"}, false, {"0"}, "Decimal =  0"},
        {Octal,
         ".5",
         {"Decimal Equivalent =  0", ".625"},
         true,
         {"0", "(.)", "5"},
         "Decimal =  0.625"},
        {Hexadecimal, "FF", {"Decimal Equivalent =", "255"}, false, {"F", "F"}, "Decimal =  255"},
        {Hexadecimal,
         "FF.",
         {"Decimal Equivalent =", "255"},
         true,
         {"F", "F", "(.)"},
         "Decimal =  255"},
        {Hexadecimal,
         ".8",
         {"Decimal Equivalent =", "0", ".5"},
         true,
         {"0", "(.)", "8"},
         "Decimal =  0.5"},
        {Hexadecimal,
         "A.0",
         {"Decimal Equivalent =", "10"},
         true,
         {"A", "(.)", "0"},
         "Decimal =  10"},
        {Hexadecimal,
         "0.ABCD",
         {"Decimal Equivalent =", "0", ".6708984375"},
         true,
         {"0", "(.)", "A", "B", "C"},
         "Decimal =  0.6708984375"},
        // Worked in whole numbers: every figure of a sum a double holds, the fifteen figures of
        // one past it (it was cut to a single's seven, 4.886718E+09 for 123456789).
        {Hexadecimal,
         "123456789",
         {"Decimal Equivalent =", "4886718345"},
         false,
         {"9", "8", "7", "6", "5", "4", "3", "2", "1"},
         "Decimal =  4886718345"},
        {Hexadecimal,
         "123456789ABCDEF",
         {"Decimal Equivalent =", "8.19855292164869E+16"},
         false,
         {"F", "E", "D", "C", "B", "A", "9", "8", "7", "6", "5", "4", "3", "2", "1"},
         "Decimal =  8.19855292164869E+16"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.typed);
        const int resultY = entry.page == Hexadecimal ? 200 : 280;
        QStringList result;
        for (const DrawRecord& item : drawn().row(drawn().rowY(resultY))) {
            if (item.from.x() < 400 + Offset) { // not the digit table's
                result << item.text;
            }
        }
        EXPECT_EQ(result.join('|'), entry.result.join('|'));
        EXPECT_EQ(drew("(.)"), entry.point);

        QStringList digits;
        for (const DrawRecord& item : working().row(120)) {
            if (item.from.x() > 20) { // not the heading
                digits << item.text;
            }
        }
        EXPECT_EQ(digits.join('|'), entry.digits.join('|'));
        EXPECT_EQ(working().count("(.)"), entry.point ? 4 : 0);
        EXPECT_EQ(working().texts().back(), entry.decimal);
    }
}

// A fraction small enough for its number text to take an exponent is written in plain figures
// wherever it continues the whole number's text.
TEST_F(BinaryNumbersTest, ASmallFractionIsWrittenInPlainFigures) {
    openPage(BinaryNumbers::OctalToDecimalPage);
    enterValue("0.000001");
    EXPECT_TRUE(working().has("Fractional part = 0.000003814697265625"));
    EXPECT_EQ(working().texts().back(), "Decimal =  0.000003814697265625");
    // The result line continues "Decimal Equivalent =  0" with the fraction's plain figures.
    EXPECT_TRUE(drawn().has(".000003814697265625"));
}

TEST_F(BinaryNumbersTest, AHexadecimalValueIsWorkedToFifteenCharactersAndThreeFractionDigits) {
    openPage(BinaryNumbers::HexadecimalToDecimalPage);
    enterValue("0.ABCD");
    EXPECT_EQ(label(), "0.ABCDh") << "the value keeps its four fraction digits";
    EXPECT_EQ(drawn().textsAfter("Hexadecimal Number =", 2), (std::vector<QString>{"0", ".ABC"}));

    // Sixteen characters without a point: the page works the first fifteen and keeps them.
    enterValue("123456789ABCDEF1");
    EXPECT_EQ(label(), "123456789ABCDEFh");
    EXPECT_EQ(drawn().textsAfter("Hexadecimal Number =", 2),
              (std::vector<QString>{"123456789ABCDEF", "."}));
    ClearRecordedSkips();
    window.results();
    EXPECT_EQ(label(), "123456789ABCDEFh");
    EXPECT_TRUE(RecordedSkips().empty()) << RecordedSkips().front();
}

TEST_F(BinaryNumbersTest, ShowCalculationsShowsTheWorkingOfTheToDecimalPages) {
    for (const int page : {BinaryNumbers::BinaryToDecimalPage, BinaryNumbers::OctalToDecimalPage,
                           BinaryNumbers::HexadecimalToDecimalPage}) {
        SCOPED_TRACE(page);
        openPage(page);
        ToolbarAction(CalcButton);
        CalcForm& calculations = CalcForm::instance();
        calculations.Form_Activate();
        EXPECT_TRUE(calculations.isVisible());
        EXPECT_FALSE(working().texts().isEmpty());
        EXPECT_EQ(calculations.CalcPicture()->pixmap().toImage(), window.Calcbox()->image());
    }
}

TEST(HexTable, EachEntryIsTheDigitAndItsFourBits) {
    const HexDigitTable& table = HexTable();
    EXPECT_EQ(table[0], "00000");
    EXPECT_EQ(table[5], "50101");
    EXPECT_EQ(table[10], "A1010");
    EXPECT_EQ(table[15], "F1111");
    for (int value = 0; value < 16; ++value) {
        EXPECT_EQ(table[value].mid(1).toInt(nullptr, 2), value) << value;
        EXPECT_EQ(table[value].left(1).toInt(nullptr, 16), value) << value;
    }
}

// Every hexadecimal digit of a fraction stands on four bits of the decimal fraction: 0.9 is
// 0.E666...h and 0.1 is 0.1999...h. The octal page keeps three bits of the fraction for each
// character of its text, which its digits use whole.
TEST_F(BinaryNumbersTest, EachFractionDigitComesFromItsOwnBits) {
    struct Case {
        int page;
        QString typed;
        QStringList fractionLines; // at x 20 from y 120, every 20 units
        QString result;
    };
    const Case cases[] = {
        {BinaryNumbers::DecimalToHexadecimalPage,
         "700.9",
         {"Fractional Binary = 0.11100110", "Fractional Hex Groups = 0.1110 0110",
          "Hexadecimal (fractonal part) = 0.E6", "Hexadecimal string =  0010 1011 1100.1110 0110"},
         "Hexadecimal Equivalent = 2BC.E6"},
        {BinaryNumbers::DecimalToHexadecimalPage,
         "0.1",
         {"Fractional Binary = 0.00011001", "Fractional Hex Groups = 0.0001 1001",
          "Hexadecimal (fractonal part) = 0.19", "Hexadecimal string =  0000.0001 1001"},
         "Hexadecimal Equivalent = 0.19"},
        {BinaryNumbers::DecimalToOctalPage,
         "700.9",
         {"Fractional Binary = 111001", "Fractional Oct Groups =  111 001",
          "Octal (fractional part) = 0.71", "Octal string =  001 010 111 100. 111 001"},
         "Octal Equivalent = 1274.71"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.typed);
        EXPECT_EQ(textsAtX(20).mid(4).join('|'), entry.fractionLines.join('|'));
        for (int line = 0; line < entry.fractionLines.size(); ++line) {
            EXPECT_TRUE(drawn().textAt(entry.fractionLines[line], 20 + Offset, 120 + 20 * line));
        }
        EXPECT_TRUE(drawn().textAt(entry.result, 50 + Offset, 230));
    }
}

// A fifth integer digit moves the fraction columns right: the fourth of 10110.0111 ends at x 433,
// inside the working surface at the base size (449 units), which keeps its width, and past it
// enlarged (417 units), where the surface widens at its scale to hold it.
TEST_F(BinaryNumbersTest, BinaryToDecimalWorkingHoldsEveryFractionColumn) {
    struct Case {
        float level;
        bool widens;
    };
    for (const Case& c : {Case{0, false}, Case{2, true}}) {
        SCOPED_TRACE(c.level);
        EnlargeLevel = c.level;
        openPage(BinaryNumbers::BinaryToDecimalPage);
        const PictureBox& calcbox = *window.Calcbox();
        const QSize designed = calcbox.size();
        const double pixelsPerUnit = calcbox.pixelsPerUnitX();
        enterValue("10110.0111");
        EXPECT_EQ(calcbox.width() > designed.width(), c.widens);
        EXPECT_EQ(calcbox.pixelsPerUnitX(), pixelsPerUnit);
        const DrawingRecord calc = working();
        EXPECT_TRUE(calc.textAt("-4", 405, 20));
        EXPECT_TRUE(calc.textAt(".0625", 405, 80));
        TextMeasure measure(calcbox);
        for (const QString text : {"-4", ".0625", "+  .0625"}) {
            EXPECT_LE(measure.right(calc.text(text)), calcbox.scaleWidth()) << text.toStdString();
        }
        EXPECT_TRUE(TextsEndingPast(calcbox, calcbox.scaleWidth()).empty());
    }
}

// Every place weight of the working is its power of the base, whole or as the fraction it is, with
// every figure, never cut short nor with its exponent cut off (8 to the power -5 read 3.051, 2 to
// the power -5 .0312, 16 to the power -3 .0002) nor rounded (8 to the power -2 read 0.0156 beside
// the product 2 x 8 to the power -2 = .03125).
TEST_F(BinaryNumbersTest, PlaceWeightsAreTheirPowersWithEveryFigure) {
    struct Case {
        int page;
        QString typed;
        QStringList fractionWeights; // the working's row of weights after "(.)"
    };
    const Case cases[] = {
        {BinaryNumbers::BinaryToDecimalPage, "0.11111", {".5", ".25", ".125", ".0625", ".03125"}},
        {BinaryNumbers::BinaryToDecimalPage,
         "0.000000001",
         {".5", ".25", ".125", ".0625", ".03125", ".015625", ".0078125", ".00390625",
          ".001953125"}},
        {BinaryNumbers::OctalToDecimalPage,
         "1.234567",
         {".125", ".015625", ".001953125", ".000244140625", ".000030517578125",
          ".000003814697265625"}},
        {BinaryNumbers::HexadecimalToDecimalPage, "0.FFF", {".0625", ".00390625", ".000244140625"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.typed);
        QStringList weights;
        for (const DrawRecord& item : working().row(80)) {
            if (item.from.x() > working().text("(.)").from.x()) {
                weights << item.text;
            }
        }
        EXPECT_EQ(weights.join('|'), entry.fractionWeights.join('|'));
    }
    // The integer weights are whole, every figure kept (262144 was cut to 26214).
    openPage(BinaryNumbers::OctalToDecimalPage);
    enterValue("1000000");
    EXPECT_TRUE(working().has("262144"));
}

// The products of the working add up to the fractional part written under them, and no column's
// text reaches the next column.
TEST_F(BinaryNumbersTest, TheWorkingsProductsAddUpToTheFractionalPart) {
    struct Case {
        int page;
        QString typed;
        QString fractionalPart;
    };
    const Case cases[] = {
        {BinaryNumbers::OctalToDecimalPage, "1.234567", "0.306118011474609375"},
        {BinaryNumbers::OctalToDecimalPage, "127.521", "0.658203125"},
        {BinaryNumbers::BinaryToDecimalPage, "0.1111111", "0.9921875"},
        {BinaryNumbers::HexadecimalToDecimalPage, "AA23.16F", "0.089599609375"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.typed);
        const DrawingRecord calc = working();
        const double point = calc.text("(.)").from.x();
        double sum = 0;
        std::vector<DrawRecord> products;
        for (const DrawRecord& item : calc.textItems()) {
            if (item.text.startsWith("+") && item.from.x() > point - 20) {
                sum += item.text.mid(1).trimmed().toDouble();
                products.push_back(item);
            }
        }
        EXPECT_TRUE(calc.has("Fractional part = " + entry.fractionalPart));
        EXPECT_EQ(sum, entry.fractionalPart.toDouble()) << "exact: a sum of binary fractions";
        EXPECT_TRUE(drawn().has("Added =  " + entry.fractionalPart.mid(1)));

        TextMeasure measure(*window.Calcbox());
        for (std::size_t k = 1; k < products.size(); ++k) {
            if (products[k].from.y() == products[k - 1].from.y()) {
                EXPECT_LT(measure.right(products[k - 1]), products[k].from.x())
                    << products[k - 1].text.toStdString();
            }
        }
        for (const double y : {20.0, 80.0, 120.0}) {
            std::vector<DrawRecord> row = calc.row(y);
            std::sort(row.begin(), row.end(), [](const DrawRecord& a, const DrawRecord& b) {
                return a.from.x() < b.from.x();
            });
            for (std::size_t k = 1; k < row.size(); ++k) {
                EXPECT_LT(measure.right(row[k - 1]), row[k].from.x())
                    << row[k - 1].text.toStdString();
            }
        }
    }
}

// Page 2 doubles the fraction as written, its places kept: a fraction under 0.1 has three
// significant figures, so 0.0125 keeps its four places (it was written 0.013), and each row is
// true as shown (0.013 read 0.01 × 2 = 0.03).
TEST_F(BinaryNumbersTest, DecimalToBinaryDoublesTheFractionWithItsPlaces) {
    openPage(BinaryNumbers::DecimalToBinaryPage);
    enterValue("0.0125");
    EXPECT_TRUE(drawn().has("Decimal Number = 0.0125"));
    const QString times = QStringLiteral("\u00D7 2 =");
    const int firstFraction = 52 + 32;
    EXPECT_EQ(rowTexts(firstFraction).mid(0, 4).join('|'),
              (QStringList{"0.0125", times, "0.0250", "Binary 0"}).join('|'));
    EXPECT_EQ(rowTexts(firstFraction + 12 * 5).mid(0, 4).join('|'),
              (QStringList{"0.4000", times, "0.8000", "Binary 0"}).join('|'));
    EXPECT_EQ(rowTexts(firstFraction + 12 * 6).mid(0, 4).join('|'),
              (QStringList{"0.8000", times, "1.6000", "Binary 1"}).join('|'));
}

// A fraction whose digits stop short of its end says so at the page's head, in Sign and
// Magnitude's words: page 2 after its rounding heading, pages 4 and 6 alone at x 340. A fraction
// that ends in the digits shown says nothing. The octal digits come from the decimal fraction,
// not from a single's bits (0.12345678 read 0.077153351 and ended there).
TEST_F(BinaryNumbersTest, AFractionCutShortSaysSo) {
    struct Case {
        int page;
        QString typed;
        QString cut; // empty: nothing cut
        QString result;
    };
    const Case cases[] = {
        {BinaryNumbers::DecimalToBinaryPage, "25.479", "cut to twelve binary places",
         ".011110101110"},
        {BinaryNumbers::DecimalToBinaryPage, "0.0002", "cut to sixteen binary places",
         ".0000000000001101"},
        {BinaryNumbers::DecimalToBinaryPage, "255.75", "", ".11"},
        {BinaryNumbers::DecimalToBinaryPage, "25.5", "", ".1"},
        {BinaryNumbers::DecimalToOctalPage, "25.479", "cut to four octal places",
         "Octal Equivalent = 31.3651"},
        {BinaryNumbers::DecimalToOctalPage, "0.12345678", "cut to nine octal places",
         "Octal Equivalent = 0.077153350"},
        {BinaryNumbers::DecimalToOctalPage, "25.5", "", "Octal Equivalent = 31.4"},
        {BinaryNumbers::DecimalToOctalPage, "0.375", "", "Octal Equivalent = 0.3"},
        {BinaryNumbers::DecimalToHexadecimalPage, "25.479", "cut to three hexadecimal places",
         "Hexadecimal Equivalent = 19.7A9"},
        {BinaryNumbers::DecimalToHexadecimalPage, "25.5", "", "Hexadecimal Equivalent = 19.8"},
        {BinaryNumbers::DecimalToHexadecimalPage, "1000", "", "Hexadecimal Equivalent = 3E8"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        SCOPED_TRACE(entry.typed.toStdString());
        openPage(entry.page);
        enterValue(entry.typed);
        EXPECT_TRUE(drew(entry.result));
        const bool decimalToBinary = entry.page == BinaryNumbers::DecimalToBinaryPage;
        const QString heading = decimalToBinary ? ", " + entry.cut : entry.cut;
        EXPECT_EQ(drawn().texts().filter("cut to").isEmpty(), entry.cut.isEmpty());
        const QString rounding = drawn().texts().filter("rounded to").value(0);
        if (entry.cut.isEmpty()) {
            if (decimalToBinary) {
                EXPECT_EQ(xOnRow(rounding, 5, 0), 340);
            }
            continue;
        }
        // At x 340, or as far left of it as the words need to end inside the picture.
        ASSERT_TRUE(drew(heading));
        const double start = decimalToBinary ? xOnRow(rounding, 5, 0) : xOnRow(heading, 5, 0);
        EXPECT_LE(start, 340);
        EXPECT_TRUE(start == 340 || endOnRow(heading, 5) + Offset > 690) << "moved no further";
        if (decimalToBinary) {
            EXPECT_NEAR(xOnRow(heading, 5, 0), endOnRow(rounding, 5), 1);
        }
        EXPECT_EQ(drawn().text(heading).colour, ColourFromNumber(8));
        EXPECT_LE(endOnRow(heading, 5) + Offset, 701) << "inside the picture";
    }
}

} // namespace
} // namespace quorinth
