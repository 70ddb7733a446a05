#include "topics/numbers/PowersIndices.h"

#include "frame/Contents.h"
#include "support/SkipListener.h"
#include "support/TopicPageTest.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/WindowSizing.h"

#include <QPushButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace quorinth {
namespace {

constexpr int Slot = 70;
constexpr std::int16_t FirstNode = 171;
const QString Restricted =
    QStringLiteral("Your input value is out of range and has been restricted to ");
const QString AtLeast =
    QStringLiteral("Your input value is out of range and must be greater than or equal to ");

// The base text written count times, as the pages join the factors.
QString Factors(const QString& base, int count) {
    QStringList factors;
    for (int factor = 0; factor < count; ++factor) {
        factors << base;
    }
    return factors.join(QStringLiteral(" \u00D7 "));
}

// A value typed into the value dialog for SelectButton(index).
struct Typed {
    int index;
    QString text;
};

class PowersIndicesTest : public TopicPageTest<PowersIndices> {
protected:
    PowersIndicesTest() {
        TopicWidth = BaseTopicWidth;
        TopicHeight = BaseTopicHeight;
    }

    void enterValues(const std::vector<Typed>& typed) {
        for (const Typed& value : typed) {
            enterValue(value.index, value.text);
        }
    }

    QString button(int index) const { return window.SelectButton(index)->text(); }
    // The wordings on the row of the logical y, in the order drawn.
    QStringList rowTexts(double y) const {
        QStringList found;
        for (const DrawRecord& item : picture().row(picture().rowY(y))) {
            found << item.text;
        }
        return found;
    }
};

TEST_F(PowersIndicesTest, EachContentsNodeOpensItsPageWithItsButtonsAtTheDefaults) {
    struct Case {
        QString caption;
        QStringList buttons;
        QStringList labels;
        QStringList kinds;
    };
    const QString decimal = "Positive Decimal No.";
    const QString integer = "Integer No.";
    const Case cases[] = {
        {"Powers of a Number", {"Base Number", "Index"}, {"7", "4"}, {decimal, integer}},
        {"Fractional Indices.",
         {"Base", "Index 1/i"},
         {"7", "4"},
         {decimal, "Positive Integer No."}},
        {"Multiplying Numbers with Indices.",
         {"Base Number", "Index i1", "Index i2", "Index i3"},
         {"7", "4", "2", "5"},
         {decimal, integer, integer, integer}},
        {"Dividing Numbers with Indices.",
         {"Base Number", "Index i1", "Index i2", "Index i3"},
         {"7", "4", "2", "5"},
         {decimal, integer, integer, integer}},
        {"Multiplying and Dividing Standard Form or Index (SI) Numbers.",
         {"Index i1", "Index i2", "Index i3", "Index i4"},
         {"4", "2", "5", "(-3)"},
         {integer, integer, integer, integer}},
    };
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(page);
        const Case& expected = cases[page];
        ASSERT_TRUE(OpenContentsNode(std::int16_t(FirstNode + page)));
        EXPECT_EQ(window.page(), page);
        EXPECT_EQ(window.caption(), "POWERS AND INDICES:   " + expected.caption);
        EXPECT_EQ(ToolbarMask[Slot], MaskPrint | MaskCopy | MaskNotes);
        for (int index = 0; index < 4; ++index) {
            SCOPED_TRACE(index);
            const bool offered = index < expected.buttons.size();
            EXPECT_EQ(window.SelectButton(index)->isHidden(), !offered);
            if (offered) {
                EXPECT_EQ(button(index), expected.buttons[index]);
                EXPECT_EQ(label(index), expected.labels[index]);
                window.SelectButton(index)->click();
                EXPECT_EQ(InputKindInDialog(), expected.kinds[index]);
                TheInputForm().Cancel()->click();
            }
        }
        EXPECT_EQ(window.Trigger(0)->text(), "Equation Editor");
        EXPECT_FALSE(window.Trigger(0)->isHidden());
        EXPECT_EQ(window.Trigger(1)->isHidden(), page != PowersIndices::StandardFormPage);
        EXPECT_TRUE(window.Trigger(2)->isHidden());

        // A typed value lasts until a page is opened again.
        enterValue(1, "3");
        EXPECT_EQ(label(1), "3");
        ASSERT_TRUE(OpenContentsNode(std::int16_t(FirstNode + page)));
        EXPECT_EQ(label(1), expected.labels[1]);
    }
    EXPECT_EQ(window.Trigger(1)->text(), "Base Values");
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PowersIndicesTest, PowersPageWritesThePowerOutAndEvaluatesIt) {
    struct Case {
        std::vector<Typed> typed;
        QStringList shown;
        QStringList absent;
        std::string skipped{}; // the reason a statement of the case is skipped, empty for none
    };
    const Case cases[] = {
        {{},
         {"Base number = 7", "Index = 4", "n = 7", "= " + Factors("7", 4), "=  2401"},
         {"Decimal = "}},
        {{{1, "1"}}, {"= 7", "=  7"}, {}},
        {{{1, "0"}}, {"= 1"}, {"=  1"}},
        {{{1, "9"}}, {"= " + Factors("7", 9), "=  40353607"}, {}},
        {{{0, "2.5"}}, {"n = 2.50", "= " + Factors("2.50", 4), "=  39.0625"}, {}},
        // Powers of the decimal typed: 2.675 squared is 7.155625, 0.45 cubed 0.091125 (the
        // single's powers read 7.15562474489212 and .0911249927580359).
        {{{0, "2.675"}, {1, "2"}}, {"= " + Factors("2.675", 2), "=  7.155625"}, {}},
        // A value under 0.1 keeps three figures, as on every page (.091125 and .00291545189504373).
        {{{0, "0.45"}, {1, "3"}}, {"= " + Factors("0.45", 3), "= 0.0911"}, {}},
        {{{1, "-3"}},
         {"Index = (-3)", "As a simplified fraction. =", "Decimal = 0.00292"},
         {"=  "}},
        // 0 to a negative power does not exist: no line divides 1 by 0.
        {{{0, "0"}, {1, "-2"}}, {"= undefined"}, {"Decimal = ", "As a simplified fraction."}},
    };
    for (const Case& entry : cases) {
        const ExpectedSkip skip(entry.skipped);
        openPage(PowersIndices::PowersPage);
        enterValues(entry.typed);
        const QStringList drawn = picture().texts();
        SCOPED_TRACE(drawn.join(" | ").toStdString());
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(drawn.contains(text)) << text.toStdString();
        }
        for (const QString& text : entry.absent) {
            EXPECT_FALSE(std::any_of(drawn.begin(), drawn.end(), [&](const QString& drawnText) {
                return drawnText.startsWith(text);
            })) << text.toStdString();
        }
        expectNoInvalidNumber();
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PowersIndicesTest, PowersPagePlacesTheWorkingAndTheReciprocal) {
    openPage(PowersIndices::PowersPage);
    EXPECT_TRUE(picture().textAt("n = 7", 100, 70));
    EXPECT_TRUE(picture().textAt("= " + Factors("7", 4), 100, 100));
    EXPECT_TRUE(picture().textAt("=  2401", 100, 130));
    EXPECT_EQ(picture().text("=  2401").fontSize, 8 + 1);
    const DrawRecord exponent = picture().row(picture().rowY(66)).at(0);
    EXPECT_EQ(exponent.text, "4");
    CurrentPicture = window.Picture1();
    EXPECT_EQ(exponent.from.x(), TextEnd(picture().text("n = 7"))) << "the exponent of n = 7";

    enterValue(1, "-3");
    EXPECT_TRUE(picture().fraction("1", Factors("7", 3), 100, 10, 100));
    EXPECT_TRUE(picture().fraction("1", "343", 140, 10, 200));
    EXPECT_TRUE(picture().textAt("Decimal = 0.00292", 100, 180));

    // The base's label shows the base as the page writes it.
    enterValue(0, "2.5");
    EXPECT_EQ(label(0), "2.50");
    EXPECT_TRUE(picture().fraction("1", Factors("2.50", 3), 100, 10, 100));
}

TEST_F(PowersIndicesTest, TypedIndicesAreLimitedToNine) {
    struct Case {
        int page;
        Typed typed;
        QString limit; // the range message's value
        QString label;
        QString shown;
    };
    const Case cases[] = {
        {PowersIndices::PowersPage, {1, "12"}, "9", "9", "Index = 9"},
        {PowersIndices::PowersPage, {1, "-12"}, "(-9)", "(-9)", "Index = (-9)"},
        {PowersIndices::PowersPage, {1, "40000"}, "9", "9", "Index = 9"},
        {PowersIndices::FractionalIndicesPage, {1, "12"}, "9", "9", "Index = 9"},
        {PowersIndices::MultiplyingPage, {3, "-40000"}, "(-9)", "(-9)", "4 + 2 + (-9)"},
        {PowersIndices::DividingPage, {2, "10"}, "9", "9", "4 - 9 - 5"},
        {PowersIndices::StandardFormPage, {3, "12"}, "9", "9", "9"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.text.toStdString());
        openPage(entry.page);
        messages.clear();
        enterValue(entry.typed.index, entry.typed.text);
        EXPECT_EQ(RangeMessageTexts(messages), std::vector<QString>{Restricted + entry.limit});
        EXPECT_EQ(label(entry.typed.index), entry.label);
        EXPECT_TRUE(picture().has(entry.shown)) << picture().texts().join(" | ").toStdString();
    }
}

TEST_F(PowersIndicesTest, FractionalIndicesPageDrawsTheRootAndItsValue) {
    struct Case {
        std::vector<Typed> typed;
        QString index;
        QString value;
    };
    const Case cases[] = {
        {{}, "4", "= 1.626577"},
        {{{0, "8"}, {1, "3"}}, "3", "= 2"},
        {{{1, "1"}}, "1", "= 7"},
        // Worked in double: the root of index 1 keeps every figure of the base (a single wrote
        // 1.234568E+08); one that runs on takes seven figures, however few the double's shortest
        // text has (0.92587471228729), and every whole figure where it has more.
        {{{0, "123456789"}, {1, "1"}}, "1", "= 123456790"},
        {{{0, "123456789"}, {1, "2"}}, "2", "= 11111.11"},
        {{{0, "0.5"}, {1, "9"}}, "9", "= 0.9258747"},
        {{{0, "999999999999999"}, {1, "2"}}, "2", "= 31622777"},
        // Under 0.1 three figures, as on every page (0.02645751).
        {{{0, "0.0007"}, {1, "2"}}, "2", "= 0.0265"},
    };
    for (const Case& entry : cases) {
        openPage(PowersIndices::FractionalIndicesPage);
        enterValues(entry.typed);
        SCOPED_TRACE(picture().texts().join(" | ").toStdString());
        EXPECT_TRUE(picture().textAt(entry.value, 150, 170));
        EXPECT_TRUE(picture().textAt(entry.index, 160, 121)) << "the root's index";
        EXPECT_TRUE(picture().fraction("1", entry.index, 83, 8, 150));
        EXPECT_TRUE(picture().has("Index = " + entry.index));
    }
    EXPECT_TRUE(picture().fraction("1", "2", 255, 6));
    EXPECT_TRUE(picture().fraction("1", "3", 289, 6));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PowersIndicesTest, FractionalIndicesPageHoldsTheIndexAtLeastOne) {
    openPage(PowersIndices::FractionalIndicesPage);
    enterValue(1, "0");

    EXPECT_EQ(RangeMessageTexts(messages), std::vector<QString>{AtLeast + "1"});
    EXPECT_EQ(label(1), "1");
    EXPECT_TRUE(picture().textAt("= 7", 150, 170));

    // Elsewhere the index 0 is a power like any other.
    openPage(PowersIndices::PowersPage);
    messages.clear();
    enterValue(1, "0");
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(label(1), "0");
}

TEST_F(PowersIndicesTest, IndexLawPagesCombineTheIndices) {
    struct Case {
        int page;
        std::vector<Typed> typed;
        QStringList shown;
        QString value;         // the value line, empty for none
        std::string skipped{}; // the reason a statement of the case is skipped, empty for none
    };
    const Case cases[] = {
        {PowersIndices::MultiplyingPage,
         {},
         {"4 + 2 + 5", "= " + Factors("7", 11), "11"},
         "=  1977326743"},
        {PowersIndices::MultiplyingPage,
         {{2, "-3"}},
         {"4 + (-3) + 5", "= " + Factors("7", 6)},
         "=  117649"},
        {PowersIndices::MultiplyingPage, {{1, "1"}, {3, "-3"}}, {"= 1"}, "=  1"},
        {PowersIndices::MultiplyingPage,
         {{1, "-4"}, {2, "-2"}, {3, "-3"}},
         {"(-9)"},
         "= 2.478093E-08"},
        // A typed decimal's power worked exactly and written as every page writes a value under
        // 0.0001: 0.45 to the 12th is 6.8952523554931640625E-05 (once 6.89525235549316E-05).
        {PowersIndices::MultiplyingPage,
         {{0, "0.45"}, {1, "4"}, {2, "4"}, {3, "4"}},
         {"12"},
         "= 6.895252E-05"},
        // 0 has no negative power, and dividing by 0 to a positive power divides by 0: the first
        // form says so, and no line works the power out.
        {PowersIndices::MultiplyingPage, {{0, "0"}, {1, "-9"}}, {"= undefined"}, ""},
        {PowersIndices::DividingPage, {{0, "0"}}, {"= undefined"}, ""},
        {PowersIndices::DividingPage,
         {{0, "0"}, {2, "0"}, {3, "0"}},
         {"= " + Factors("0", 4)},
         "=  0"}, // divided by 0 to the power 0, which is 1
        // A value past the double range is too large to show (10^15 to the 27th).
        {PowersIndices::MultiplyingPage,
         {{0, "999999999999999"}, {1, "9"}, {2, "9"}, {3, "9"}},
         {"27"},
         "= too large"},
        {PowersIndices::DividingPage, {}, {"4 - 2 - 5", "(-3)"}, ""},
        {PowersIndices::DividingPage, {{1, "5"}, {2, "2"}, {3, "3"}}, {"= 1"}, ""},
        {PowersIndices::DividingPage,
         {{1, "9"}, {2, "-9"}, {3, "-9"}},
         {"= " + Factors("7", 27)},
         "=  6.57123623635343E+22"},
    };
    for (const Case& entry : cases) {
        const ExpectedSkip skip(entry.skipped);
        openPage(entry.page);
        enterValues(entry.typed);
        SCOPED_TRACE(picture().texts().join(" | ").toStdString());
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
        if (entry.value.isEmpty()) {
            EXPECT_TRUE(rowTexts(200).isEmpty());
        } else {
            EXPECT_TRUE(picture().textAt(entry.value, 150, 200));
        }
        expectNoInvalidNumber();
    }

    // Five small lines of factors start higher than two, so that they end above the value.
    openPage(PowersIndices::MultiplyingPage);
    enterValues({{0, "999999999999999"}, {1, "9"}, {2, "9"}, {3, "9"}});
    const DrawingRecord record = picture();
    const DrawRecord value = record.text("= too large");
    int lines = 0;
    for (const DrawRecord& text : record.textItems()) {
        if (text.from.y() > record.rowY(125) && text.from.y() < value.from.y()) {
            ++lines;
            EXPECT_TRUE(ItemsApart(text, value)) << text.text.toStdString();
        }
    }
    EXPECT_EQ(lines, 5);

    openPage(PowersIndices::DividingPage);
    EXPECT_TRUE(picture().fraction("1", Factors("7", 3), 160, 10, 150));
    EXPECT_TRUE(picture().textAt("Subtract the indices.", 20, 270));
    enterValues({{0, "0"}, {1, "-9"}});
    EXPECT_TRUE(picture().textOnRow("= undefined", 80));
    EXPECT_TRUE(rowTexts(120).isEmpty()) << "no combined power";
}

// At the largest base the rows of powers, the sum of the indices beside the first form and a
// reciprocal written out keep inside the picture and clear of one another: smaller, and where even
// the smallest size is too wide, on further lines.
TEST_F(PowersIndicesTest, LongBasesKeepEveryTextInsideThePictureAndApart) {
    struct Case {
        PowersIndices::Page page;
        std::vector<Typed> typed;
    };
    const QString largest = "999999999999999";
    const Case cases[] = {
        {PowersIndices::PowersPage, {{0, largest}, {1, "-9"}}},
        {PowersIndices::MultiplyingPage, {{0, largest}, {1, "9"}, {2, "9"}, {3, "9"}}},
        {PowersIndices::MultiplyingPage, {{0, largest}, {1, "-9"}, {2, "-9"}, {3, "-9"}}},
        {PowersIndices::DividingPage, {{0, largest}, {1, "9"}, {2, "9"}, {3, "9"}}},
        {PowersIndices::DividingPage, {{0, largest}, {1, "-9"}, {2, "9"}, {3, "9"}}},
    };
    for (const Case& entry : cases) {
        openPage(entry.page);
        enterValues(entry.typed);
        const DrawingRecord record = picture();
        SCOPED_TRACE(record.texts().join(" | ").toStdString());
        EXPECT_EQ(TextsEndingPast(*window.Picture1(), window.Picture1()->scaleWidth()),
                  std::vector<std::string>());
        // A raised index set at its power's rounded width may meet the power's end by a part of
        // a unit: only a wider meeting is an overlap.
        const std::vector<DrawRecord> texts = record.textItems();
        for (std::size_t first = 0; first < texts.size(); ++first) {
            for (std::size_t second = first + 1; second < texts.size(); ++second) {
                const QRectF meeting =
                    ItemPlace(texts[first]).intersected(ItemPlace(texts[second]));
                EXPECT_LE(meeting.width(), 1) << ItemsApart(texts[first], texts[second]).message();
            }
        }
        expectNoInvalidNumber();
    }
}

// A power too small for a double is written from its logarithm, never as the 0 the double rounds
// it to: 10^15 to the power -27 is 1E-405.
TEST_F(PowersIndicesTest, APowerTooSmallForADoubleIsNotWrittenAsZero) {
    openPage(PowersIndices::MultiplyingPage);
    enterValues({{0, "999999999999999"}, {1, "-9"}, {2, "-9"}, {3, "-9"}});
    EXPECT_TRUE(picture().has("= 1E-405")) << picture().texts().join(" | ").toStdString();
}

TEST_F(PowersIndicesTest, StandardFormPageWorksTheQuotientOfFourPowers) {
    openPage(PowersIndices::StandardFormPage);
    const QStringList rows[] = {{"n1", "= 3", "4"}, {"n2", "= 5", "2"}, {"n3", "= 8", "5"}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(rowTexts(10 + 30 * row).mid(0, 2), rows[row].mid(0, 2)) << row;
        EXPECT_EQ(rowTexts(8 + 30 * row).value(0), rows[row][2]) << row;
    }
    EXPECT_EQ(rowTexts(100).mid(0, 2), QStringList({"n4", "= 6"}));
    EXPECT_EQ(rowTexts(98).value(0), "(-3)");
    EXPECT_TRUE(picture().textAt("3", 200, 40)) << "the numerator starts at 200";
    // 6 to the power -3 keeps the figures the line below needs, so that 32768 divided by it is
    // the 7077888 shown (0.00463 gave 7077321.8); the result keeps three figures under a tenth
    // (it read .0002861023).
    EXPECT_TRUE(picture().fraction(QStringLiteral("81 \u00D7 25"),
                                   QStringLiteral("32768 \u00F7 0.00462962963"), 100, 10, 180));
    EXPECT_TRUE(picture().fraction("2025", "7077888", 145, 10, 180));
    EXPECT_TRUE(picture().textAt("= 0.000286", 180, 190)) << "2025 / 7077888";
    EXPECT_TRUE(picture().textAt("n1", 50, 270));

    // The numerator moves right when the lower indices are both negative and i1 is not.
    enterValues({{0, "4"}, {2, "-2"}, {3, "-3"}});
    EXPECT_TRUE(picture().textAt("3", 210, 40));
    enterValue(0, "-4");
    EXPECT_TRUE(picture().textAt("3", 200, 40));

    // The upper row of the rule moves down with the enlargement.
    EnlargeLevel = 3;
    window.results();
    EXPECT_TRUE(picture().textAt("n1", 50, 276));
    EXPECT_TRUE(picture().textOnRow("i1", 271));
    EXPECT_TRUE(picture().textAt("n3", 50, 295));
}

// A base loses no typed digit wherever a page writes it, so that every statement works with the
// value it shows; a worked value under 0.1 that a working line computes with keeps three figures.
TEST_F(PowersIndicesTest, TypedBasesAreWrittenAsTypedAndSmallWorkedValuesKeepThreeFigures) {
    struct Case {
        int page;
        std::vector<Typed> typed;
        QStringList shown;
    };
    const Case cases[] = {
        // The fourth root of the 0.0081 typed is 0.3 (it read 0.008, whose root is 0.299).
        {PowersIndices::FractionalIndicesPage,
         {{0, "0.0081"}},
         {"Base number = 0.0081", "N = 0.0081", "0.0081", "= 0.3"}},
        {PowersIndices::FractionalIndicesPage,
         {{0, "0.0125"}, {1, "2"}},
         {"0.0125", "= 0.1118034"}},
        {PowersIndices::PowersPage,
         {{0, "0.0081"}, {1, "2"}},
         {"n = 0.0081", "= " + Factors("0.0081", 2)}},
        {PowersIndices::MultiplyingPage, {{0, "0.05"}}, {"n1 = 0.05", "Sum of Indices = 0.05"}},
    };
    for (const Case& entry : cases) {
        openPage(entry.page);
        enterValues(entry.typed);
        SCOPED_TRACE(picture().texts().join(" | ").toStdString());
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
        EXPECT_EQ(label(0), entry.typed[0].text);
    }

    // 3^-2 x 5^3 over 8^-1 / 6^2: the product and the quotient keep the figures that give the
    // 4000 shown (13.89 over 0.00347 gave 4002.88), the powers those that give them.
    openPage(PowersIndices::StandardFormPage);
    enterValues({{0, "-2"}, {1, "3"}, {2, "-1"}, {3, "2"}});
    EXPECT_TRUE(picture().fraction(QStringLiteral("0.1111111 \u00D7 125"),
                                   QStringLiteral("0.125 \u00F7 36"), 100, 10, 180));
    EXPECT_TRUE(picture().fraction("13.88889", "0.00347222", 145, 10, 180));
    EXPECT_TRUE(picture().textAt("= 4000", 180, 190));
}

TEST_F(PowersIndicesTest, BaseValuesSwitchTheButtonsForTheRestOfTheRun) {
    openPage(PowersIndices::StandardFormPage);
    enterValue(0, "7");
    window.Trigger(1)->click();

    EXPECT_EQ(window.Trigger(1)->text(), "Index Values");
    const QStringList bases = {"Base n1", "Base n2", "Base n3", "Base n4"};
    const QStringList defaults = {"3", "5", "8", "6"};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(button(index), bases[index]);
        EXPECT_EQ(label(index), defaults[index]);
    }
    EXPECT_EQ(rowTexts(8).value(0), "4") << "the index typed before is back at its default";
    window.SelectButton(0)->click();
    EXPECT_EQ(InputKindInDialog(), "Positive Decimal No.");
    TheInputForm().Cancel()->click();

    // n1 is written unrounded, the others with two decimals where those lose no typed digit.
    enterValues({{0, "2.5"}, {1, "2.5"}, {3, "1.5"}});
    EXPECT_EQ(rowTexts(10).value(1), "= 2.5");
    EXPECT_EQ(rowTexts(40).value(1), "= 2.50");
    EXPECT_EQ(rowTexts(100).value(1), "= 1.50");
    enterValue(1, "2.125");
    EXPECT_EQ(rowTexts(40).value(1), "= 2.125") << "it read 2.13";
    EXPECT_EQ(label(1), "2.125");

    // Another page, and closing the window, keep the choice; the second click turns it back.
    openPage(PowersIndices::PowersPage);
    window.unload();
    openPage(PowersIndices::StandardFormPage);
    EXPECT_EQ(button(0), "Base n1");
    EXPECT_EQ(window.Trigger(1)->text(), "Index Values");
    window.Trigger(1)->click();
    EXPECT_EQ(button(0), "Index i1");
    EXPECT_EQ(label(3), "(-3)");
    EXPECT_EQ(window.Trigger(1)->text(), "Base Values");
}

// Where the result does not exist, no working line divides by 0: the result says so. Bases far
// beyond a single's range are worked all the same.
TEST_F(PowersIndicesTest, StandardFormPageWorksEveryResultThatExistsAndNamesOneThatDoesNot) {
    struct Case {
        Typed base;
        QString result;
    };
    const Case cases[] = {
        {{0, "10000000000"}, "= 3.53212709780093E+34"}, // n1 to the 4th is 10^40
        {{3, "0"}, "= undefined"},                      // 0 to the power -3 does not exist
        {{2, "0"}, "= undefined"},                      // the divisor n3 / n4 is 0
    };
    openPage(PowersIndices::StandardFormPage);
    window.Trigger(1)->click();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.base.text.toStdString());
        openPage(PowersIndices::StandardFormPage);
        enterValue(entry.base.index, entry.base.text);
        const bool worked = entry.result != "= undefined";
        EXPECT_EQ(bool(picture().textOnRow("=", 100)), worked);
        EXPECT_EQ(bool(picture().textOnRow("=", 145)), worked);
        EXPECT_TRUE(picture().textOnRow(entry.result, 190));
        EXPECT_TRUE(picture().has("n1")) << "the rest of the page is drawn";
        expectNoInvalidNumber();
    }
}

// Each row is worked from the row above as it is written, rounded once from its true value: a
// whole power of sixteen figures is written whole, and a row after a power rounded to fifteen
// figures in exponent form keeps its last figure (the product's double, …748.75, read …748.8).
TEST_F(PowersIndicesTest, StandardFormRowsAreWorkedFromTheRowAboveAsWritten) {
    struct Case {
        QString n1; // n2 is 0.0777, the other values at their defaults
        QString powers;
        QString product;
        QString result;
    };
    const Case cases[] = {
        {"7777", "3658039542829441", "22084645551528.8", "= 3120231"},
        {"7783.53", "3.67034099600131E+15", "22158912991748.7", "= 3130723.88"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.n1.toStdString());
        openPage(PowersIndices::StandardFormPage);
        window.Trigger(1)->click();
        enterValues({{0, entry.n1}, {1, "0.0777"}});
        EXPECT_TRUE(picture().fraction(entry.powers + QStringLiteral(" \u00D7 0.00603729"),
                                       QStringLiteral("32768 \u00F7 0.00462962963"), 100, 10, 180))
            << picture().texts().join(" | ").toStdString();
        EXPECT_TRUE(picture().fraction(entry.product, "7077888", 145, 10, 180));
        EXPECT_TRUE(picture().textAt(entry.result, 180, 190));
        window.Trigger(1)->click();
    }
}

// A long number's row stays well apart from the working beside it, which would else read on from
// it ("n4 = 150004.125^(-3) = 81 × 25 over ..."): the working and the built fraction move right.
TEST_F(PowersIndicesTest, StandardFormWorkingStandsApartFromLongRows) {
    openPage(PowersIndices::StandardFormPage);
    window.Trigger(1)->click();
    enterValue(3, "150004.125");
    const DrawingRecord record = picture();
    CurrentPicture = window.Picture1();
    const double rowEnd = TextEnd(record.text("(-3)"));
    const DrawRecord& equals = record.text("=");
    EXPECT_EQ(equals.from.y(), record.rowY(100));
    EXPECT_GE(equals.from.x() - rowEnd, 40);
    EXPECT_TRUE(record.textAt("8", equals.from.x() + 20, 60)) << "the built fraction";
    window.Trigger(1)->click();
}

// The widest working, four bases of five figures to the ninth power, ends inside the picture.
TEST_F(PowersIndicesTest, StandardFormWorkingOfLongPowersStaysInsideThePicture) {
    openPage(PowersIndices::StandardFormPage);
    const std::vector<TopicWindow::PageValue> indices = window.pages()[window.page()].values;
    window.Trigger(1)->click();
    enterValues({{0, "12345"}, {1, "12345"}, {2, "12345"}, {3, "12345"}});
    for (const int index : {0, 1, 3}) {
        indices[index].store(9);
    }
    indices[2].store(-9);
    window.results();
    EXPECT_TRUE(picture().fraction(QStringLiteral("4.4344493300399E+73"),
                                   QStringLiteral("2.25507143181406E-74"), 145, 10, 180));
    for (const DrawRecord& text : picture().textItems()) {
        EXPECT_LE(TextEnd(text), window.Picture1()->scaleWidth()) << text.text.toStdString();
    }
}

// Many long factors keep the written-out power inside the picture and clear of every other text:
// the row of factors, or the fraction of a negative index, is drawn smaller, and a row too long
// even then goes on to further small lines above the value. Few short factors keep size 10.
TEST_F(PowersIndicesTest, ManyLongFactorsStayInsideThePicture) {
    struct Case {
        QString base;
        QString index;
        int lines;
        bool smaller;
    };
    const Case cases[] = {
        {"3", "2", 1, false},
        {"2.675", "2", 1, false},
        {"12345", "3", 1, false},
        {"12345", "5", 1, true},
        {"12345", "9", 2, true},
        {"2.675", "9", 2, true},
        {"7", "-9", 3, true},
        // Lines that need more room than lies above the value start higher.
        {"123.456789", "9", 3, true},
    };
    openPage(PowersIndices::MultiplyingPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.base + " to " + entry.index).toStdString());
        enterValues({{0, entry.base}, {1, entry.index}, {2, entry.index}, {3, entry.index}});
        const DrawingRecord record = picture();
        const std::vector<DrawRecord> texts = record.textItems();
        int lines = 0;
        bool smaller = false;
        for (const DrawRecord& text : texts) {
            EXPECT_LE(TextEnd(text), window.Picture1()->scaleWidth()) << text.text.toStdString();
            // The written-out power: the texts between the combined power and the value.
            if (text.from.y() < record.rowY(140) || text.from.y() >= record.rowY(195)) {
                continue;
            }
            ++lines;
            smaller = smaller || text.fontSize < 10 + EnlargeLevel + 1;
            for (const DrawRecord& other : texts) {
                if (&other != &text) {
                    EXPECT_TRUE(ItemsApart(text, other));
                }
            }
        }
        EXPECT_EQ(lines, entry.lines); // a fraction's are its "=", numerator and denominator
        EXPECT_EQ(smaller, entry.smaller);
    }
}

} // namespace
} // namespace quorinth
