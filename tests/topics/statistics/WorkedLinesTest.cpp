// Every worked line of the Data Analysis pages is true as it shows: worked from the decimals of
// its numbers, rounded a half away from zero, and with every operand it works with written as it
// works with it; and every column's total is the sum of the entries the column shows.

#include "DataAnalysisFixture.h"
#include "platform/core/Numeric.h"
#include "support/DrawingRecord.h"
#include "toolkit/Drawing.h"
#include "toolkit/RandomStream.h"

#include <QPushButton>
#include <cmath>
#include <functional>
#include <vector>

namespace quorinth {
namespace {

const QString Times = QStringLiteral("\u00D7");

// A number as the page writes it, in hundredths of a hundredth, so that sums are exact.
std::int64_t TenThousandths(const QString& text) {
    return std::llround(ShownNumber(text) * 10000);
}

class WorkedLinesTest : public DataAnalysisTest {
protected:
    // Draws whose values 9r + 1 (page 1) or 10r + 1 (page 9) round to these.
    static void queueWholeValues(const std::vector<int>& values, int range) {
        for (const int value : values) {
            QueueRandomFractions({std::min(float(value - 1) / float(range), 0.9999f)});
        }
    }

    // The texts of the row at the logical y of a record, in the order drawn.
    static QStringList rowTexts(const DrawingRecord& record, double y) {
        QStringList texts;
        for (const DrawRecord& item : record.row(record.rowY(y))) {
            texts << item.text;
        }
        return texts;
    }

    // The texts of the row in a colour, in the order drawn.
    QStringList pictureRow(double y, std::int32_t colour) const {
        QStringList texts;
        for (const DrawRecord& item : picture().row(picture().rowY(y))) {
            if (item.colour == ColourFromNumber(colour) && !item.bold) {
                texts << item.text;
            }
        }
        return texts;
    }
};

struct WorkedCase {
    const char* name;
    DataAnalysis::Page page;
    std::function<void()> draw;   // typed values and chosen draws, then a drawing
    std::vector<QString> working; // texts the working shows
    std::vector<QString> picture; // texts the picture shows
};

TEST_F(WorkedLinesTest, TheLinesOfTheIssueAreTrueAsShown) {
    const auto redraw = [this] { window.Trigger(0)->click(); };
    const std::vector<WorkedCase> cases = {
        // Data adding to 12 with ΣXY = 59: m = -84 / 1716 = -0.048951 is written -0.04895 and
        // c = 15.2307 / 12 = 1.269, the figures for which c and every trend value read as from
        // the true m and c (from -0.0490 and 1.27 the sixth quarter's trend read 1.03, where the
        // true one is 1.0245); the deviations follow from the trend as shown.
        {"seasonality",
         DataAnalysis::SeasonalityPage,
         [&] {
             QueueRandomFractions({0.9995f, 0.85f, 0.33334f, 0.25f, 0.9995f, 0.5f, 0.33334f, 0.25f,
                                   0.9995f, 0.5f, 0.33334f, 0.075f});
             redraw();
         },
         {"(12 " + Times + " 59.00 ) - ( 66 " + Times + " 12.00 )", "= (-0.04895)",
          "12.00 - ((-0.04895) " + Times + " 66)", "= 1.269"},
         {"= (-0.04895)", "= 1.269", "1.27", "1.02", "0.73", "0.48", "-0.43"}},
        // Eight each of 2, 6 and 10 sales: a standard deviation of √(256 / 24) = 3.27, a score of
        // 0.80 × 4.90 / 3.27 = 1.20 and row 12's area 0.1151; the line read "2 × 0.38 × 100".
        {"sampling at its defaults",
         DataAnalysis::SamplingPage,
         [&] {
             std::vector<int> sales;
             for (int k = 0; k < 8; ++k) {
                 sales.insert(sales.end(), {2, 10, 6});
             }
             queueWholeValues(sales, 10);
             redraw();
         },
         {"256", "= 3.27", "0.80 " + Times + " 4.90", "= 1.20",
          "Using table data for 'P' = 2 " + Times + " 0.3849 " + Times + " 100 = 76.98"},
         {"Probability (fractional area under curve) = 76.98%"}},
        // Five shops, tolerance 0.375: 0.375 × 2.24 / 3.16 = 0.27, row 2's area 0.4207; the
        // line read "2 × 0.079 × 100 = 15.86".
        {"sampling of five shops",
         DataAnalysis::SamplingPage,
         [&] {
             enterValue(0, "5");
             enterValue(1, "0.375");
             queueWholeValues({2, 10, 3, 9, 6}, 10);
             redraw();
         },
         {"50", "= 3.16", "0.375 " + Times + " 2.24", "= 0.27",
          "Using table data for 'P' = 2 " + Times + " 0.0793 " + Times + " 100 = 15.86"},
         {"Probability (fractional area under curve) = 15.86%"}},
        // Ten 5s, a 7 and an 8 about the mean 5.42: the squared deviations are written with
        // every figure, 0.1764, 2.4964 and 6.6564, and total 10.9168 as written; the variance
        // and the deviation worked from that total are the values' true 0.91 and 0.95 (squares
        // written 0.18, 2.50 and 6.66 totalled 10.96 and gave 0.96).
        {"standard deviation",
         DataAnalysis::StdDeviationPage,
         [&] {
             queueWholeValues({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 7, 8}, 9);
             redraw();
         },
         {"0.1764", "2.4964", "6.6564", "Total = 10.9168", "= 0.91", "= 0.95"},
         {}},
        // Values 55, eight of 52 and 51: a slice factor of 360 / 522 written 0.69, and the angle
        // 55 × 0.69 = 37.95 written 38° (the whole part of the exact 37.93° read 37°).
        {"pie chart",
         DataAnalysis::PieChartPage,
         [&] {
             QueueRandomFractions(
                 {0.545f, 0.515f, 0.515f, 0.515f, 0.515f, 0.515f, 0.515f, 0.515f, 0.515f, 0.505f});
             redraw();
         },
         {QStringLiteral("\u00D7   0.69 ="), QStringLiteral("38\u00B0"), QStringLiteral("36\u00B0"),
          QStringLiteral("35\u00B0")},
         {QStringLiteral("\u00F8 =  38\u00B0"), QStringLiteral("\u00F8 =  35\u00B0")}},
    };
    for (const WorkedCase& test : cases) {
        SCOPED_TRACE(test.name);
        openPage(test.page);
        test.draw();
        for (const QString& text : test.working) {
            EXPECT_TRUE(working().has(text))
                << text.toStdString() << " in " << working().texts().join(" | ").toStdString();
        }
        for (const QString& text : test.picture) {
            EXPECT_TRUE(picture().has(text))
                << text.toStdString() << " in " << picture().texts().join(" | ").toStdString();
        }
    }
}

// Whatever the draws, each total is the sum of its column's entries as written, and each line
// that works from a total shows it so.
TEST_F(WorkedLinesTest, EveryColumnAddsUpToItsTotal) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        SeedRandomStream(seed);

        openPage(DataAnalysis::StdDeviationPage);
        std::int64_t squares = 0;
        int squarePlaces = 0;
        for (int k = 1; k <= 12; ++k) {
            const QString square = rowTexts(working(), 20 + 12 * k).back();
            squares += TenThousandths(square);
            squarePlaces = DecimalsShown(square);
        }
        EXPECT_TRUE(
            working().has("Total = " + DecimalText(squares / 10000.0, squarePlaces, squarePlaces)));

        openPage(DataAnalysis::CorrelationPage);
        std::vector<std::int64_t> columns(7);
        for (int i = 1; i <= 5; ++i) {
            const QStringList row = rowTexts(picture(), 12 * i + 25);
            ASSERT_EQ(row.size(), 8) << row.join(" | ").toStdString(); // the letter and 7 entries
            for (int c = 0; c < 7; ++c) {
                columns[c] += TenThousandths(row[c + 1]);
            }
        }
        const QStringList totals = rowTexts(picture(), 12 * 6 + 35);
        ASSERT_EQ(totals.size(), 7);
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(TenThousandths(totals[c]), columns[c])
                << c << ": " << totals[c].toStdString();
        }
        EXPECT_TRUE(working().has("SUM (X + Y)" + QStringLiteral("\u00B2 = ") + totals[2] + " + " +
                                  totals[3] + " + (2 " + Times + " " + totals[4] +
                                  ") = " + totals[6]));

        openPage(DataAnalysis::MovingAveragePage);
        for (int week = 5; week <= 20; ++week) {
            std::int64_t sum = 0;
            for (int day = week - 4; day <= week; ++day) {
                sum += TenThousandths(pictureRow(12 * day + 20, 1).value(0));
            }
            EXPECT_EQ(TenThousandths(pictureRow(12 * week + 20, 12).value(0)), sum) << week;
        }

        openPage(DataAnalysis::SeasonalityPage);
        std::int64_t sumY = 0;
        std::int64_t sumXY = 0;
        for (int t = 0; t < 12; ++t) {
            const QStringList data = pictureRow(12 * t + 22, 12);
            const QStringList products = pictureRow(12 * t + 22, 4);
            const QStringList trend = pictureRow(12 * t + 22, 3);
            const QStringList deviation = pictureRow(12 * t + 22, 6);
            sumY += TenThousandths(data.value(0));
            sumXY += TenThousandths(products.value(0));
            EXPECT_EQ(TenThousandths(data.value(0)) - TenThousandths(trend.value(0)),
                      TenThousandths(deviation.value(0)))
                << t;
        }
        EXPECT_EQ(TenThousandths(pictureRow(176, 12).value(0)), sumY);
        EXPECT_EQ(TenThousandths(pictureRow(176, 4).value(0)), sumXY);
    }
}

} // namespace
} // namespace quorinth
