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
    const Case cases[] = {
        {"Integer <= 255", "Positive Integer No.", "125", Plain},
        {"Binary Value", "Binary No.", "11011011", Plain},
        {"Decimal No.", "Positive Decimal No.", "25.48", Plain},
        {"Binary No.", "Mixed Binary No.", "1101.101", Working},
        {"Decimal No.", "Positive Decimal No.", "25.479", Plain},
        {"Octal No.", "Octal.", " 127.521o", Working},
        {"Decimal No.", "Positive Decimal No.", "25.48", Plain},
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
        {2, "3.14159", "3.14", false},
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
            sumLine << product + " +";
        }
        sumLine << "+"
                << "=  " + QString::number(entry.sum);
        EXPECT_EQ(rowTexts(280), sumLine);
        EXPECT_TRUE(drawn().textAt("Decimal Equivalent =  " + QString::number(entry.sum),
                                   200 + Offset, 300));
        EXPECT_TRUE(drawn().textAt("LSB", 10 + Offset, 15));
        EXPECT_TRUE(drawn().textAt("MSB", 10 + Offset, 236));
    }
}

TEST_F(BinaryNumbersTest, TheLastPlusOfTheSumLineIsCoveredInWhite) {
    openPage(BinaryNumbers::SimpleBinaryToDecimalPage);
    const std::vector<DrawRecord> sumLine = drawn().row(drawn().rowY(280));
    ASSERT_EQ(sumLine.size(), 10u);
    const DrawRecord& last = sumLine[7];
    const DrawRecord& cover = sumLine[8];
    EXPECT_EQ(last.text, "128 +");
    EXPECT_EQ(cover.text, "+");
    EXPECT_EQ(cover.colour, ColourFromNumber(15));
    // The cover stands over the end of the last product's text, where its plus is.
    EXPECT_GT(cover.from.x(), last.from.x());
    EXPECT_NEAR(rightEdge(cover), rightEdge(last), 3);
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

} // namespace
} // namespace quorinth
