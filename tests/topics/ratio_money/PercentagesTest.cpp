#include "topics/ratio_money/Percentages.h"

#include "platform/Clipboard.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "support/DrawingRecord.h"
#include "support/SkipListener.h"
#include "support/TopicPageTest.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/CalcForm.h"
#include "toolkit/Drawing.h"
#include "toolkit/InputForm.h"
#include "toolkit/SharedState.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"

#include <QPushButton>
#include <algorithm>
#include <vector>

namespace quorinth {
namespace {

constexpr int PercentagesSlot = 60;
const QString Times = QStringLiteral("\u00D7");
const QString Pound = QStringLiteral("\u00A3");

class PercentagesTest : public TopicPageTest<Percentages> {
protected:
    // The vertical lines of a colour on the picture, in the order drawn.
    std::vector<DrawRecord> verticalLines(std::int32_t colour) const {
        std::vector<DrawRecord> found;
        for (const DrawRecord& line : picture().of(DrawKind::Line)) {
            if (line.colour == ColourFromNumber(colour) && line.from.x() == line.to.x()) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(PercentagesTest, EveryPageOffersItsValuesWithTheirDefaultsAndItsToolbar) {
    struct Case {
        int page;
        QString title;
        std::vector<QString> buttons;
        std::vector<QString> labels;
        std::int32_t toolbar;
    };
    const std::int32_t plain = MaskPrint | MaskCopy | MaskNotes;
    const std::int32_t calc = plain | MaskCalc;
    const Case cases[] = {
        {0, "Decimal to Percentage.", {"Decimal Value"}, {"14.0625"}, plain},
        // The percentage is labelled as typed and as the page writes it (14.06 before).
        {1, "Percentage To Decimal.", {"Percentage"}, {"14.0625"}, plain},
        {2,
         "Measurement 1 as a Percentage of Measurement 2",
         {"Measure 1.", "Measure 2."},
         {"12.56cm", "13cm"},
         plain},
        {3, "Percentage Change.", {"Amount", "Change %"}, {"24.69", "16.50%"}, plain},
        {4, "Percentage Error.", {"Actual Value", "Correct Value"}, {"13.59cm", "13.50cm"}, plain},
        {5,
         "Compound Interest.",
         {"Principal " + Pound, "Interest %", "Period years"},
         {"1000", "5.50", "5"},
         calc},
        {6,
         "Appreciation.",
         {"Initial Cost " + Pound, "Appreciation %", "Period years"},
         {"1000", "5.50", "5"},
         calc},
        {7,
         "Depreciation.",
         {"Initial Cost " + Pound, "Depreciation %", "Period years"},
         {"1000", "5.50", "5"},
         calc},
        {8,
         "Product of Percentages.",
         {"Monitor", "Base Unit", "Keyboard", "Printer"},
         {"0.80", "0.95", "0.75", "0.89"},
         calc},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_EQ(window.caption(), "PERCENTAGES:   " + entry.title);
        EXPECT_EQ(ToolbarMask[PercentagesSlot], entry.toolbar);
        expectOffered(entry.buttons, entry.labels);
        EXPECT_EQ(working().texts().isEmpty(), entry.toolbar == plain)
            << "only the pages with calculations draw working";
    }
}

TEST_F(PercentagesTest, TypedValuesLastThroughRedrawsUntilAPageIsOpened) {
    openPage(Percentages::MeasurementPercentagePage);
    enterValue(0, "20");
    ASSERT_TRUE(picture().has("Measurement 1. = 20cm"));

    window.setWidth(window.width() + 300);
    PrinterCapture printer;
    ClipboardCapture clipboard;
    ToolbarAction(PrintButton);
    ToolbarAction(CopyButton);
    EXPECT_TRUE(picture().has("Measurement 1. = 20cm"));
    EXPECT_EQ(label(0), "20cm");

    openPage(Percentages::DecimalToPercentagePage);
    openPage(Percentages::MeasurementPercentagePage);
    EXPECT_TRUE(picture().has("Measurement 1. = 12.56cm"));
    EXPECT_EQ(label(0), "12.56cm");
}

TEST_F(PercentagesTest, TypedValuesBeyondTheirLimitsAreHeldAtTheLimit) {
    struct Case {
        int page;
        int index;
        QString typed;
        QString shown; // the label afterwards
        QString drawn; // a text the page draws from the stored value
        bool limited;
    };
    const Case cases[] = {
        {0, 0, "300", "250", "250 " + Times + " 100", true},
        {0, 0, "250", "250", "250 " + Times + " 100", false},
        {0, 0, "101", "101", "101 " + Times + " 100", false},
        {1, 0, "101", "100", "Percentage =  100%", true},
        {3, 1, "150", "100", "Percentage Change. = 100%", true},
        {5, 2, "12", "8", "Period = 8 years", true},
        {6, 2, "12", "8", "Period = 8 years", true},
        {7, 2, "12", "8", "Period = 8 years", true},
        // A value loses at most all of itself in a year; interest and appreciation have no limit.
        {7, 1, "88888.885", "100", "Value year. 2." + QString(10, ' ') + Pound + "0", true},
        {7, 1, "100", "100", "Depreciation. = 100%", false},
        {5, 1, "150", "150", "Interest. = 150%", false},
        {6, 1, "150", "150", "Appreciation. = 150%", false},
        {8, 3, "1.5", "1", "availability 100%", true},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString() + " on page " + std::to_string(entry.page));
        openPage(entry.page);
        messages.clear();
        enterValue(entry.index, entry.typed);
        EXPECT_EQ(label(entry.index), entry.shown);
        EXPECT_TRUE(picture().has(entry.drawn));
        const std::vector<QString> expected =
            entry.limited ? std::vector<QString>{"Your input value is out of range and has been "
                                                 "restricted to " +
                                                 entry.shown}
                          : std::vector<QString>{};
        EXPECT_EQ(RangeMessageTexts(messages), expected);
    }
}

TEST_F(PercentagesTest, OnlyTheChangeKeepsTheSignOfTheNumberTyped) {
    openPage(Percentages::PercentageChangePage);
    storeValue(0, -24.69);
    storeValue(1, -16.5);
    EXPECT_TRUE(picture().has("Amount. = 24.69"));
    EXPECT_TRUE(picture().has("Percentage Change. = (-16.5)%"));
    EXPECT_TRUE(picture().has("New amount =  24.69 + (-4.07385) =  20.61615"));

    storeValue(1, -150);
    EXPECT_TRUE(picture().has("Percentage Change. = (-100)%"));
    EXPECT_TRUE(picture().has("New amount =  24.69 + (-24.69) =  0"));

    openPage(Percentages::MeasurementPercentagePage);
    storeValue(1, -20);
    EXPECT_TRUE(picture().has("Measurement 2. = 20cm"));
}

TEST_F(PercentagesTest, DecimalToPercentageSplitsTheWholeNumberFromTheFraction) {
    struct Case {
        QString typed;
        QString total;
        QString madeUp; // empty: no whole-number part
        QString fractionLabel;
        double fractionLength;
        int segments;
    };
    const Case cases[] = {
        {"14.0625", "=  1406.25%", "Made up from  1400% +  6.25%", " 6.25%", 25, 14},
        {"0.36", "=  36%", "", " 36%", 144, 0},
        // The fraction's percentage is worked from the decimal typed: 36, not the single's
        // 35.99997.
        {"14.36", "=  1436%", "Made up from  1400% +  36%", " 36%", 144, 14},
        {"3", "=  300%", "Made up from  300% +  0%", " 0%", 0, 3},
        {"250", "=  25000%", "Made up from  25000% +  0%", " 0%", 0, 250},
    };
    openPage(Percentages::DecimalToPercentagePage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        const DrawingRecord drawn = picture();
        EXPECT_TRUE(drawn.has(entry.typed + " " + Times + " 100"));
        EXPECT_TRUE(drawn.has(entry.total));
        EXPECT_EQ(drawn.has(entry.madeUp), !entry.madeUp.isEmpty());
        EXPECT_TRUE(drawn.has(entry.fractionLabel.trimmed()));

        // The fraction bar over the 100% bar (offset 60), its label and marker past its end.
        const std::vector<DrawRecord> fraction = filledBoxes(9);
        ASSERT_EQ(fraction.size(), 1u);
        EXPECT_EQ(fraction[0].from.x(), 80);
        EXPECT_NEAR(fraction[0].to.x() - fraction[0].from.x(), entry.fractionLength, 0.01);
        EXPECT_TRUE(drawn.textAt(entry.fractionLabel.trimmed(),
                                 60 + RoundHalfEven(entry.fractionLength + 25), 175));
        const std::vector<DrawRecord> marker = verticalLines(9);
        ASSERT_EQ(marker.size(), 1u);
        EXPECT_EQ(marker[0].lineStyle, DotLine);

        // Each segment of the whole-number bar stands for 100%.
        const std::vector<DrawRecord> segments = verticalLines(4);
        ASSERT_EQ(int(segments.size()), entry.segments);
        if (entry.segments > 1) {
            EXPECT_NEAR(segments[1].from.x() - segments[0].from.x(), 420.0 / entry.segments, 0.01);
        }
        EXPECT_EQ(drawn.has("To convert multiply decimal No. by 100."), entry.segments > 0)
            << "nothing below the bars for a value below 1";
        EXPECT_EQ(filledBoxes(14).size(), entry.segments > 0 ? 1u : 0u);
    }
}

TEST_F(PercentagesTest, PercentageToDecimalFillsItsShareOfTheWhole) {
    struct Case {
        QString typed;
        QString decimal;
        double barLength;
    };
    const Case cases[] = {
        {"14.0625", "=  .140625", 59.0625},
        {"100", "=  1", 420},
        {"0", "=  0", 0},
    };
    openPage(Percentages::PercentageToDecimalPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.toStdString());
        enterValue(0, entry.typed);
        EXPECT_TRUE(picture().has("=  " + entry.typed + " " + QStringLiteral("\u00F7") + " 100"));
        EXPECT_TRUE(picture().has(entry.decimal));
        const std::vector<DrawRecord> bars = filledBoxes(12);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_NEAR(bars[0].to.x() - bars[0].from.x(), entry.barLength, 0.01);
    }
}

TEST_F(PercentagesTest, MeasurementPageWorksTheChangeFromTheFirstMeasurement) {
    openPage(Percentages::MeasurementPercentagePage);
    EXPECT_TRUE(picture().has("Means measure 1. is 96.62% of measure 2."));
    EXPECT_TRUE(
        picture().has("=  (12.56cm " + QStringLiteral("\u00F7") + " 13cm) " + Times + " 100"));
    EXPECT_TRUE(picture().fraction("12.56cm", "13cm", 70, 10));
    EXPECT_TRUE(picture().has("To find % increase, subtract the first"));
    EXPECT_TRUE(picture().has("Difference = 13cm - 12.56cm = 0.44cm"));

    struct Case {
        QString first;
        QString second;
        QString direction;
        QString difference;
        QString percentage;
        QString ofSecond;  // empty: not drawn
        QString byHundred; // after the fraction of measure 1 over measure 2
    };
    const QString byHundred = Times + " 100";
    const QString undefined = byHundred + " = undefined";
    const Case cases[] = {
        {"20", "13", "To find % decrease, subtract the second", "Difference = 20cm - 13cm = 7cm",
         Times + " 100 = 35%", "Means measure 1. is 153.85% of measure 2.", byHundred},
        {"13", "13", "To find % increase, subtract the first", "Difference = 13cm - 13cm = 0cm",
         Times + " 100 = 0%", "Means measure 1. is 100% of measure 2.", byHundred},
        // A measurement of 0 leaves a percentage that does not exist: every line that would
        // divide by it says so (they showed 12.56/0 and 13/0 as steps), and the percentage of
        // measure 2 is left out.
        {"13", "0", "To find % decrease, subtract the second", "Difference = 13cm - 0cm = 13cm",
         Times + " 100 = 100%", "", undefined},
        {"0", "13", "To find % increase, subtract the first", "Difference = 13cm - 0cm = 13cm",
         undefined, "Means measure 1. is 0% of measure 2.", byHundred},
        // The largest entry, held as 1000000000000000: the difference is the exact one to the
        // fifteen figures shown (it read ...988, from the double's ...987.5).
        {"12.56", "999999999999999", "To find % increase, subtract the first",
         "Difference = 1000000000000000cm - 12.56cm = 999999999999987cm",
         Times + " 100 = 7.96178343949034E+15%", "Means measure 1. is 1.256E-12% of measure 2.",
         byHundred},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.first + " against " + entry.second).toStdString());
        enterValue(0, entry.first);
        enterValue(1, entry.second);
        const DrawingRecord drawn = picture();
        EXPECT_TRUE(drawn.has(entry.direction));
        EXPECT_TRUE(drawn.has(entry.difference));
        EXPECT_TRUE(drawn.has(entry.percentage));
        EXPECT_EQ(drawn.has(entry.ofSecond), !entry.ofSecond.isEmpty());
        EXPECT_TRUE(drawn.textOnRow(entry.byHundred, 70));
        const std::vector<DrawRecord> quotient = drawn.row(drawn.rowY(110));
        ASSERT_EQ(quotient.size(), 1u);
        EXPECT_TRUE(quotient[0].text.endsWith(") " + entry.byHundred))
            << quotient[0].text.toStdString();
        expectNoInvalidNumber();
    }
    // The quotient writes the measurements with every figure (it read 1.234568E+08).
    enterValue(0, "123456789");
    enterValue(1, "13");
    EXPECT_TRUE(
        picture().has("=  (123456790cm " + QStringLiteral("\u00F7") + " 13cm) " + Times + " 100"))
        << picture().texts().join(" | ").toStdString();
}

// A measurement the headline shows in metres is worked in centimetres, and the working names
// them: under "77.77m / 0.0777cm × 100" the line read "= (7777 ÷ 0.0777) × 100".
TEST_F(PercentagesTest, MeasurementsAreWorkedInTheCentimetresTheLinesName) {
    const QString divide = QStringLiteral("\u00F7");
    struct Case {
        int page;
        QString first;
        QString second;
        std::vector<QString> texts;
    };
    const Case cases[] = {
        {Percentages::MeasurementPercentagePage,
         "7777",
         "0.0777",
         {"Measurement 1. = 77.77m", "=  (7777cm " + divide + " 0.0777cm) " + Times + " 100",
          "Means measure 1. is 10009009.01% of measure 2.",
          "Difference = 7777cm - 0.0777cm = 7776.9223cm"}},
        {Percentages::PercentageErrorPage,
         "7777",
         "0.0777",
         {"Actual Measurement. = 77.77m",
          "=  ((7777cm - 0.0777cm) " + divide + " 0.0777cm) " + Times + " 100",
          "Error. = 10008909.009009%"}},
        {Percentages::PercentageErrorPage,
         "12345678",
         "0",
         {"=  ((12345678cm - 0cm) " + divide + " 0cm) " + Times + " 100 = undefined",
          "Error. = undefined"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.first + " against " + entry.second).toStdString());
        openPageWith(entry.page, {{0, entry.first}, {1, entry.second}});
        for (const QString& text : entry.texts) {
            EXPECT_TRUE(picture().has(text)) << picture().texts().join(" | ").toStdString();
        }
    }
    openPageWith(Percentages::MeasurementPercentagePage, {{0, "7777"}, {1, "0.0777"}});
    EXPECT_TRUE(picture().fraction("7776.9223cm", "7777cm", 210, 8, 300));
}

TEST_F(PercentagesTest, PercentageChangeAddsTheChangeToTheAmount) {
    openPage(Percentages::PercentageChangePage);
    EXPECT_TRUE(picture().has("Percentage Change. = 16.5%"));
    EXPECT_TRUE(picture().has("=  (16.5 " + QStringLiteral("\u00F7") + " 100) " + Times +
                              "  24.69 = 4.07385"));
    EXPECT_TRUE(picture().has("New amount =  24.69 + 4.07385 =  28.76385"));
    EXPECT_TRUE(picture().fraction("16.5", "100", 80, 10));

    enterValue(1, "0");
    EXPECT_TRUE(picture().has("New amount =  24.69 + 0 =  24.69"));
}

TEST_F(PercentagesTest, PercentageErrorIsTakenAgainstTheCorrectMeasurement) {
    struct Case {
        QString actual;
        QString correct;
        QString error;
        QString byHundred; // after the fraction
    };
    const QString byHundred = Times + " 100";
    const QString undefined = byHundred + " = undefined";
    const Case cases[] = {
        // Worked in double from the decimals typed, to eight decimals: 0.09 / 13.5 is
        // 0.66666667% (the single's seven figures read 0.6666667%; the singles' own difference
        // gave 0.6666678%).
        {"13.59", "13.5", "Error. = 0.66666667%", byHundred},
        {"13.41", "13.5", "Error. = (-0.66666667)%", byHundred},
        {"150", "150", "Error. = 0%", byHundred},
        // The fraction over 0 says it has no value, as the error does (it showed the step alone).
        {"13", "0", "Error. = undefined", undefined},
        {"0", "0", "Error. = undefined", undefined},
        {"3" + QString(38, '0'), "1", "Error. = too large", byHundred},
        // No more figures than a double holds (it read 7407407000000000%).
        {"999999999999999", "13.5", "Error. = 7.40740740740731E+15%", byHundred},
        // A whole error is written bare, as whole results are (it read 1200032900.0%).
        {"150004.125", "0.0125", "Error. = 1200032900%", byHundred},
    };
    openPage(Percentages::PercentageErrorPage);
    for (const Case& entry : cases) {
        SCOPED_TRACE((entry.actual + " against " + entry.correct).toStdString());
        enterValue(0, entry.actual);
        enterValue(1, entry.correct);
        EXPECT_TRUE(picture().has(entry.error));
        EXPECT_TRUE(picture().textOnRow(entry.byHundred, 90));
        expectNoInvalidNumber();
    }
    enterValue(0, "150");
    EXPECT_TRUE(picture().has("Actual Measurement. = 1.50m"));
}

TEST_F(PercentagesTest, CompoundInterestListsEveryYearAndWorksTheClosingSum) {
    openPage(Percentages::CompoundInterestPage);
    const DrawingRecord drawn = picture();
    // Each year's change is in whole pence and each year opens with the year before as shown,
    // its value and change added: year 4 opens at 1113.03 + 61.22 = 1174.25 (it read 1174.24
    // when the changes were held to four decimals, 58.025 and 61.2164), so the sum is 1306.97.
    const QString rows[][2] = {{"1000", "55"},
                               {"1055", "58.03"},
                               {"1113.03", "61.22"},
                               {"1174.25", "64.58"},
                               {"1238.83", "68.14"}};
    for (int year = 1; year <= 5; ++year) {
        SCOPED_TRACE(year);
        const QString number = QString::number(year);
        EXPECT_TRUE(drawn.textAt("Principal year. " + number + ".  " + Pound + rows[year - 1][0],
                                 20 + 30, 60 + 20 * (year - 1)));
        EXPECT_TRUE(drawn.textAt("interest year. " + number + ".  =  " + Pound + rows[year - 1][1],
                                 20 + 250, 60 + 20 * (year - 1)));
    }
    EXPECT_TRUE(
        drawn.textAt("Principal plus interest end year  5.     " + Pound + "1306.97", 100, 165));
    EXPECT_TRUE(drawn.has("Principal. = " + Pound + "1000"));
    EXPECT_TRUE(drawn.has("Interest. = 5.50%"));
    EXPECT_TRUE(drawn.has("Period = 5 years"));

    EXPECT_EQ(window.Calcbox()->height(), 148);
    EXPECT_TRUE(working().fraction("5.50", "100", 30, 8));
    const QStringList workingTexts = working().texts();
    ASSERT_FALSE(workingTexts.isEmpty());
    // The formula worked at once gives 1306.96; beside the table of yearly pence it stands for
    // the table's closing sum, which it only approximates.
    EXPECT_EQ(workingTexts.last(), QStringLiteral("\u2248 ") + Pound + "1306.97");
}

// Every year of the period is drawn. A sum whose pence a double cannot hold (from £10^13) reads
// "too large", and so does every sum worked from it; every sum that can be held is written.
TEST_F(PercentagesTest, TheYearTablesCoverTheirPeriodsAndReadTooLargePastSumsHeldToThePenny) {
    struct Case {
        int page;
        std::vector<std::pair<int, QString>> typed;
        int rows;
        QString closing;
        double closingY;
        QString workingEnd;
        std::vector<QString> shown{}; // further texts of the table
    };
    const QString tooLarge = "= too large";
    // Each year goes on from the shown pence of the year before (1306.97 after five years).
    const Case cases[] = {
        {5,
         {{2, "0"}},
         0,
         "Principal plus interest end year  0.     " + Pound + "1000",
         65,
         "= " + Pound + "1000"},
        // The formula gives 1534.69 (approximately the table's sum); with no years it is exact.
        {5,
         {{2, "8"}},
         8,
         "Principal plus interest end year  8.     " + Pound + "1534.70",
         225,
         QStringLiteral("\u2248 ") + Pound + "1534.70"},
        {6,
         {{2, "0"}},
         0,
         "Total Appreciation = Value end of year  0.  " + Pound + "1000 - Initial cost of " +
             Pound + "1000 = " + Pound + "0",
         65,
         "= " + Pound + "1000"},
        {7,
         {{1, "100"}},
         5,
         "Total Depreciation = Initial cost of " + Pound + "1000 - Value end of year  5.  " +
             Pound + "0 = " + Pound + "1000",
         165,
         "= " + Pound + "0"},
        {5,
         {{0, "1e17"}},
         5,
         "Principal plus interest end year  5.     too large",
         165,
         tooLarge,
         {"Principal. = too large", "Principal year. 1.  too large"}},
        {6,
         {{1, "1e14"}},
         5,
         "Total Appreciation = Value end of year  5.  too large - Initial cost of " + Pound +
             "1000 = too large",
         165,
         tooLarge,
         {"Appreciation year. 1.  =  too large"}},
        // Year 2's sum is held to the penny and written; its interest is not (it was left out
        // with every row after year 1, and the closing lines read undefined).
        {5,
         {{0, "123456789"}, {1, "1234567.89"}, {2, "8"}},
         8,
         "Principal plus interest end year  8.     too large",
         225,
         tooLarge,
         {"interest year. 1.  =  " + Pound + "1524157887364.73",
          "Principal year. 2.  " + Pound + "1524281344153.73", "interest year. 2.  =  too large",
          "Principal year. 8.  too large"}},
        {6,
         {{0, "123456789"}, {1, "1234567.89"}, {2, "8"}},
         8,
         "Total Appreciation = Value end of year  8.  too large - Initial cost of " + Pound +
             "123456789 = too large",
         225,
         tooLarge,
         {"Value year. 2.          " + Pound + "1524281344153.73"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.typed.front().second.toStdString() + " on page " +
                     std::to_string(entry.page));
        openPage(entry.page);
        for (const auto& [index, typed] : entry.typed) {
            storeValue(index, typed.toDouble());
        }
        const DrawingRecord drawn = picture();
        const QStringList texts = drawn.texts();
        const int yearRows = int(std::count_if(texts.begin(), texts.end(), [](const QString& text) {
            return text.contains(" year. ") && !text.startsWith("Total");
        }));
        EXPECT_EQ(yearRows, 2 * entry.rows);
        EXPECT_TRUE(drawn.textOnRow(entry.closing, entry.closingY));
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(drawn.has(text)) << text.toStdString();
        }
        EXPECT_EQ(working().texts().last(), entry.workingEnd);
        expectNoInvalidNumber();
    }
}

// The year tables at their longest sums: no text is written over another.
TEST_F(PercentagesTest, TheLongestSumsOfTheYearTablesStandApart) {
    for (const int page : {Percentages::CompoundInterestPage, Percentages::AppreciationPage,
                           Percentages::DepreciationPage}) {
        for (const QString& sum :
             {QStringLiteral("123456789"), QStringLiteral("9999999999999.99")}) {
            SCOPED_TRACE(sum.toStdString() + " on page " + std::to_string(page));
            openPageWith(page, {{0, sum}, {1, "1234567.89"}, {2, "8"}});
            const std::vector<DrawRecord> texts = picture().textItems();
            for (std::size_t first = 0; first < texts.size(); ++first) {
                for (std::size_t second = first + 1; second < texts.size(); ++second) {
                    EXPECT_TRUE(ItemsApart(texts[first], texts[second]));
                }
            }
        }
    }
}

TEST_F(PercentagesTest, AppreciationAndDepreciationWorkTheirTablesInBrackets) {
    struct Case {
        int page;
        QString closing;
        QString lastRow;
        QString numerator;
        QString workingEnd;
    };
    // Appreciation grows as compound interest does, from the shown pence of each year.
    const Case cases[] = {
        {6,
         "Total Appreciation = Value end of year  5.  " + Pound + "1306.97 - Initial cost of " +
             Pound + "1000 = " + Pound + "306.97",
         "Appreciation year. 5.  =  " + Pound + "68.14", "100 + 5.50",
         QStringLiteral("\u2248 ") + Pound + "1306.97"},
        {7,
         "Total Depreciation = Initial cost of " + Pound + "1000 - Value end of year  5.  " +
             Pound + "753.63 = " + Pound + "246.37",
         // The formula worked at once gives 753.63 too.
         "Depreciation year. 5.  =  " + Pound + "43.86", "100 - 5.50", "= " + Pound + "753.63"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        EXPECT_TRUE(picture().textAt(entry.closing, 50, 165));
        EXPECT_TRUE(picture().textAt(entry.lastRow, 290, 140));
        EXPECT_TRUE(working().fraction(entry.numerator, "100", 30, 8));
        EXPECT_EQ(working().texts().last(), entry.workingEnd);
        const std::vector<DrawRecord> brackets = working().of(DrawKind::Arc);
        ASSERT_EQ(brackets.size(), 2u);
        // An opening bracket left of the fraction and a closing one right of it.
        EXPECT_EQ(brackets[0].radius, 85);
        EXPECT_NEAR(brackets[0].startAngle, 162 * RadiansPerDegree, 1e-4);
        EXPECT_EQ(brackets[1].radius, 80);
        EXPECT_NEAR(brackets[1].startAngle, 342 * RadiansPerDegree, 1e-4);
        EXPECT_LT(brackets[0].from.x() - 85, brackets[1].from.x() + 80);
    }
}

TEST_F(PercentagesTest, EveryYearIsWorkedInWholePenceFromTheYearBeforeAsShown) {
    struct Case {
        int page;
        std::vector<QString> typed; // sum, rate, years
        std::vector<QString> rows;  // the rows the rounding shows in
        QString closing;
    };
    const Case cases[] = {
        // 1003 at 0.5%: year 1's interest is 5.015, £5.02, and year 2 opens at 1003 + 5.02.
        {Percentages::CompoundInterestPage,
         {"1003", "0.5", "2"},
         {"Principal year. 1.  " + Pound + "1003", "interest year. 1.  =  " + Pound + "5.02",
          "Principal year. 2.  " + Pound + "1008.02", "interest year. 2.  =  " + Pound + "5.04"},
         "Principal plus interest end year  2.     " + Pound + "1013.06"},
        // 18000 at 15.5%: year 8's depreciation is 0.155 x 5536.94 = 858.2257, £858.23.
        {Percentages::DepreciationPage,
         {"18000", "15.5", "8"},
         {"Value year. 7." + QString(10, ' ') + Pound + "6552.59",
          "Depreciation year. 7.  =  " + Pound + "1015.65",
          "Value year. 8." + QString(10, ' ') + Pound + "5536.94",
          "Depreciation year. 8.  =  " + Pound + "858.23"},
         "Total Depreciation = Initial cost of " + Pound + "18000 - Value end of year  8.  " +
             Pound + "4678.71 = " + Pound + "13321.29"},
        // A half penny of appreciation is rounded up: 0.5% of 1001 is 5.005, £5.01.
        {Percentages::AppreciationPage,
         {"1001", "0.5", "1"},
         {"Value year. 1." + QString(10, ' ') + Pound + "1001",
          "Appreciation year. 1.  =  " + Pound + "5.01", "Period = 1 year"},
         "Total Appreciation = Value end of year  1.  " + Pound + "1006.01 - Initial cost of " +
             Pound + "1001 = " + Pound + "5.01"},
        // A sum typed with part of a penny is rounded to the penny once, and every row works
        // with it (0.0125 was shown as £0.0125 and worked so).
        {Percentages::CompoundInterestPage,
         {"0.0125", "100", "2"},
         {"Principal. = " + Pound + "0.01", "Principal year. 1.  " + Pound + "0.01",
          "interest year. 1.  =  " + Pound + "0.01", "Principal year. 2.  " + Pound + "0.02"},
         "Principal plus interest end year  2.     " + Pound + "0.04"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.closing.toStdString());
        openPage(entry.page);
        for (int index = 0; index < 3; ++index) {
            enterValue(index, entry.typed[index]);
        }
        const DrawingRecord drawn = picture();
        for (const QString& row : entry.rows) {
            EXPECT_TRUE(drawn.has(row)) << row.toStdString();
        }
        EXPECT_TRUE(drawn.has(entry.closing)) << drawn.texts().join(" | ").toStdString();
    }
}

TEST_F(PercentagesTest, ProductOfPercentagesWorksTheSystemsReliability) {
    struct Case {
        std::vector<QString> factors;
        std::vector<QString> availabilities;
        QString product;
        QString percentage;
    };
    // The product is written to the four decimals its percentage needs, so that "f × 100" works
    // with the f shown (it read 0.51 × 100 = 50.73%).
    const Case cases[] = {
        {{"0.80", "0.95", "0.75", "0.89"},
         {"80", "95", "75", "89"},
         "Reliability factor f = 0.80 " + Times + " 0.95 " + Times + " 0.75 " + Times +
             " 0.89 = 0.5073",
         "% of time operational = 0.5073 " + Times + " 100 = 50.73%"},
        {{"0.995", "0.985", "0.975", "0.0125"},
         {"99.5", "98.5", "97.5", "1.25"},
         "Reliability factor f = 0.995 " + Times + " 0.985 " + Times + " 0.975 " + Times +
             " 0.0125 = 0.0119",
         "% of time operational = 0.0119 " + Times + " 100 = 1.19%"},
        {{"1", "1", "1", "1"},
         {"100", "100", "100", "100"},
         "Reliability factor f = 1 " + Times + " 1 " + Times + " 1 " + Times + " 1 = 1",
         "% of time operational = 1 " + Times + " 100 = 100%"},
        // 12.125 goes up to 12.13 like every half (it went to the even 12.12).
        {{"0.50", "0.50", "0.50", "0.97"},
         {"50", "50", "50", "97"},
         "Reliability factor f = 0.50 " + Times + " 0.50 " + Times + " 0.50 " + Times +
             " 0.97 = 0.1213",
         "% of time operational = 0.1213 " + Times + " 100 = 12.13%"},
        {{"0", "1", "1", "1"},
         {"0", "100", "100", "100"},
         "Reliability factor f = 0 " + Times + " 1 " + Times + " 1 " + Times + " 1 = 0",
         "% of time operational = 0 " + Times + " 100 = 0%"},
        // Under 0.1 three significant figures (it read 0.0002 for 0.000244).
        {{"0.125", "0.125", "0.125", "0.125"},
         {"12.5", "12.5", "12.5", "12.5"},
         "Reliability factor f = 0.125 " + Times + " 0.125 " + Times + " 0.125 " + Times +
             " 0.125 = 0.000244",
         "% of time operational = 0.000244 " + Times + " 100 = 0.0244%"},
    };
    const QString units[] = {"Monitor = ", "Base unit = ", "Keyboard = ", "Printer = "};
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.product.toStdString());
        openPage(Percentages::ProductOfPercentagesPage);
        if (entry.factors[0] != "0.80") {
            for (int index = 0; index < 4; ++index) {
                enterValue(index, entry.factors[index]);
            }
        }
        for (int index = 0; index < 4; ++index) {
            EXPECT_TRUE(picture().has(units[index] + entry.factors[index]));
            EXPECT_TRUE(picture().has("availability " + entry.availabilities[index] + "%"));
        }
        EXPECT_TRUE(working().textAt(entry.product, 10, 25));
        EXPECT_TRUE(working().textAt(entry.percentage, 10, 50));
    }
}

// A typed value is labelled with every digit typed, by the dialog and by the page's own label
// text, and written so in the statements that work with it; one the two decimals spell keeps them.
TEST_F(PercentagesTest, TypedValuesLoseNoDigitInLabelsAndStatements) {
    struct Case {
        int page;
        std::vector<QString> typed;
        std::vector<QString> labels;
        std::vector<QString> shown;   // on the picture
        std::vector<QString> working; // in the working
    };
    const Case cases[] = {
        {Percentages::PercentageToDecimalPage,
         {"51.723"},
         {"51.723"},
         {"Percentage =  51.723%", QStringLiteral("=  51.723 \u00F7 100")},
         {}},
        {Percentages::PercentageChangePage,
         {"0.0125", "2.5"},
         {"0.0125", "2.50%"},
         {"Amount. = 0.0125", "Percentage Change. = 2.5%"},
         {}},
        {Percentages::MeasurementPercentagePage,
         {"12.3456", "13"},
         {"12.3456cm", "13cm"},
         {"Measurement 1. = 12.3456cm", "Measurement 2. = 13cm",
          "Difference = 13cm - 12.3456cm = 0.6544cm"},
         {}},
        {Percentages::PercentageErrorPage,
         {"51.723", "0.0125"},
         {"51.723cm", "0.0125cm"},
         {"Actual Measurement. = 51.723cm", "Correct Measurement. = 0.0125cm"},
         {}},
        {Percentages::ProductOfPercentagesPage,
         {"0.995", "0.5"},
         {"0.995", "0.50"},
         {"Monitor = 0.995", "Base unit = 0.50"},
         {"Reliability factor f = 0.995 " + Times + " 0.50 " + Times + " 0.75 " + Times +
          " 0.89 = 0.3321"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
        }
        for (int index = 0; index < int(entry.labels.size()); ++index) {
            EXPECT_EQ(window.pages()[entry.page].values[index].text(), entry.labels[index]);
            EXPECT_EQ(ShownNumber(label(index)), ShownNumber(entry.labels[index]));
        }
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text)) << text.toStdString();
        }
        for (const QString& text : entry.working) {
            EXPECT_TRUE(working().has(text)) << text.toStdString();
        }
    }
    // The error's fraction works with the measurements as typed.
    openPage(Percentages::PercentageErrorPage);
    enterValue(0, "51.723");
    enterValue(1, "0.0125");
    EXPECT_TRUE(picture().fraction("51.723cm - 0.0125cm", "0.0125cm", 90, 10));
}

// Every worked line is worked from the decimals typed and shows the figures it works with: the
// change to seven figures where a single's tail read 0.24813451, a typed rate as typed (2.675%
// of £1000 is £26.75, not the £26.80 of a rate rounded to 2.68), and money above a single's reach
// to the penny.
TEST_F(PercentagesTest, WorkedLinesHoldAtTypedDecimals) {
    struct Case {
        int page;
        std::vector<QString> typed;
        std::vector<QString> shown;   // on the picture
        std::vector<QString> working; // in the working
        QString firstLabel{};         // when not the first value typed
    };
    const Case cases[] = {
        {Percentages::PercentageChangePage,
         {"24.69", "1.005"},
         {"=  (1.005 " + QStringLiteral("\u00F7") + " 100) " + Times + "  24.69 = 0.2481345",
          "New amount =  24.69 + 0.2481345 =  24.9381345"},
         {}},
        // The amount with the figures the sums work with, 1234567.9 of the single 1234567.875
        // (the line read 1234568, a single's seven figures, and its product did not follow).
        {Percentages::PercentageChangePage,
         {"1234567.89", "16.5"},
         {"=  (16.5 " + QStringLiteral("\u00F7") + " 100) " + Times + "  1234567.9 = 203703.7035",
          "New amount =  1234567.9 + 203703.7035 =  1438271.6035"},
         {},
         "1234567.9"},
        {Percentages::CompoundInterestPage,
         {"1000", "2.675", "1"},
         {"Interest. = 2.675%", "interest year. 1.  =  " + Pound + "26.75",
          "Principal plus interest end year  1.     " + Pound + "1026.75"},
         {"= " + Pound + "1026.75"}},
        {Percentages::AppreciationPage,
         {"1000", "2.675", "1"},
         {"Appreciation. = 2.675%", "Appreciation year. 1.  =  " + Pound + "26.75"},
         {"= " + Pound + "1026.75"}},
        {Percentages::DepreciationPage,
         {"1000", "2.675", "1"},
         {"Depreciation. = 2.675%", "Depreciation year. 1.  =  " + Pound + "26.75",
          "Total Depreciation = Initial cost of " + Pound + "1000 - Value end of year  1.  " +
              Pound + "973.25 = " + Pound + "26.75"},
         {"= " + Pound + "973.25"}},
        {Percentages::CompoundInterestPage,
         {"175000.99", "5.5", "1"},
         {"Principal. = " + Pound + "175000.99", "interest year. 1.  =  " + Pound + "9625.05",
          "Principal plus interest end year  1.     " + Pound + "184626.04"},
         {"= " + Pound + "184626.04"}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.page);
        openPage(entry.page);
        for (int index = 0; index < int(entry.typed.size()); ++index) {
            enterValue(index, entry.typed[index]);
        }
        EXPECT_EQ(label(0), entry.firstLabel.isEmpty() ? entry.typed[0] : entry.firstLabel);
        for (const QString& text : entry.shown) {
            EXPECT_TRUE(picture().has(text))
                << text.toStdString() << "; texts: " << picture().texts().join(" | ").toStdString();
        }
        for (const QString& text : entry.working) {
            EXPECT_TRUE(working().has(text))
                << text.toStdString() << "; texts: " << working().texts().join(" | ").toStdString();
        }
    }
    // The rate's label and the fraction of the working write it as typed.
    openPage(Percentages::AppreciationPage);
    enterValue(1, "2.675");
    EXPECT_EQ(label(1), "2.675");
    EXPECT_TRUE(working().fraction("100 + 2.675", "100", 30, 8));
}

TEST_F(PercentagesTest, ShowCalculationsShowsTheWorkingOfTheMoneyAndReliabilityPages) {
    expectCalculationsShowWorking(Percentages::DepreciationPage);

    openPage(Percentages::PercentageErrorPage);
    EXPECT_FALSE(IsToolbarButtonVisible(CalcButton));
    EXPECT_TRUE(working().texts().isEmpty());
}

} // namespace
} // namespace quorinth
