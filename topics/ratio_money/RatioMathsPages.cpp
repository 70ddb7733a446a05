// The drawers of the two ratio windows: the ratio as parts of a whole bar, and the division of a
// quantity in proportional parts.

#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Drawing.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/TextPrimitives.h"
#include "topics/ratio_money/RatioMaths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quorinth {

namespace {

constexpr std::int16_t Arrow = -1;

constexpr int DivisionWorkingHeight = 167;

// Page 0: the bar of the whole is this long and centred on the picture.
constexpr double BarLength = 620;
constexpr double PictureWidth = 700;
constexpr std::int16_t WholeHalfLength = 310;
// Page 1: the three bars together are this high.
constexpr double BarsHeight = 200;

// The sum of the terms as typed, written whole: 1.005 + 2.675 + 5 = 8.68.
double TermsTotal(float a, float b, float c) {
    return DecimalValue(a) + DecimalValue(b) + DecimalValue(c);
}

// A share of the quantity to the decimals given: as the formatters write it for two, else with two
// decimals at least and trailing zeros dropped beyond them ("0.125", "0.50"). A share under 0.1
// keeps three significant figures at least, as the formatters write it ("0.0833", not "0.083";
// "0.000101", not "0.00").
QString ShareText(double share, int decimals) {
    constexpr int UsualDecimals = 2;
    if (decimals == UsualDecimals || !std::isfinite(share) || IsWholeNumber(std::fabs(share))) {
        return FormatValueDouble(share);
    }
    const int threeFigures =
        std::fabs(share) < 0.1 ? 2 - int(std::floor(std::log10(std::fabs(share)))) : UsualDecimals;
    if (threeFigures >= decimals) {
        return FormatValueDouble(share);
    }
    return DecimalText(share, std::max(UsualDecimals, threeFigures), decimals);
}

// The shares as the working writes them: with the fewest decimals (two at least) at which the
// shares shown add up to the quantity shown (1 in 1 : 3 : 4 is 0.125 + 0.375 + 0.50), and whether
// they do. Shares that no decimals make add (thirds) are written to two decimals.
struct ShownShares {
    std::array<QString, 3> texts;
    bool addUp = false;
};
ShownShares SharesAsShown(const std::array<double, 3>& shares, const QString& quantityText) {
    constexpr int FirstDecimals = 2;
    constexpr int MostDecimals = 8;
    for (int decimals = FirstDecimals; decimals <= MostDecimals; ++decimals) {
        ShownShares shown;
        double sum = 0;
        for (std::size_t index = 0; index < shares.size(); ++index) {
            shown.texts[index] = ShareText(shares[index], decimals);
            sum += ShownNumber(shown.texts[index]);
        }
        // The sum written to eight decimals from fifteen figures is the decimal sum of the texts.
        shown.addUp = ShownNumber(FormatTypedDouble(sum)) == ShownNumber(quantityText);
        if (shown.addUp) {
            return shown;
        }
    }
    ShownShares shown;
    for (std::size_t index = 0; index < shares.size(); ++index) {
        shown.texts[index] = ShareText(shares[index], FirstDecimals);
    }
    return shown;
}

// The labels of page 1's bars, each its term's parts from 5 units right of its bar: over its bar's
// foot where it ends before the next bar's place, else on the first row below the baseline where
// it stands clear of the label before it, so that long terms neither cross the bars nor print over
// each other.
void DrawBarLabels(const std::array<int, 3>& barXs, const std::array<QString, 3>& termTexts) {
    constexpr int LabelSize = 8;
    constexpr int LabelGap = 3;
    constexpr int LabelIndent = 5;
    // The bars stand this far apart, from one left edge to the next.
    constexpr int BarPitch = 55;
    constexpr int OverTheFoot = 175;
    // Below the baseline: as many rows as there are labels.
    constexpr std::array<int, 3> RowYs = {195, 210, 225};
    std::array<int, 3> rowEnds{};
    rowEnds.fill(std::numeric_limits<int>::min() / 2);
    for (std::size_t index = 0; index < termTexts.size(); ++index) {
        SkipFailure([&] {
            const QString label = termTexts[index] + " parts";
            const int x = barXs[index] + LabelIndent;
            if (x + MeasureText(label, LabelSize, NotBold) + LabelGap <= barXs[index] + BarPitch) {
                PrintTextWidth(x, OverTheFoot, label, 11, LabelSize, NotBold);
                return;
            }
            std::size_t row = 0;
            while (row + 1 < RowYs.size() && rowEnds[row] + LabelGap > x) {
                ++row;
            }
            rowEnds[row] = x + PrintTextWidth(x, RowYs[row], label, 11, LabelSize, NotBold);
        });
    }
}

// One term of the ratio on page 0, with the colour of its box and dimension line.
struct Term {
    float value;
    std::int32_t colour;
};

} // namespace

void RatioMaths::Ratiosub() {
    setWorkingHeight(ratioWorkingHeight_);
    const std::array<Term, 3> terms = {{{partA, 12}, {partB, 13}, {partC, 2}}};
    const std::array<QString, 3> names = {"a", "b", "c"};
    std::array<QString, 3> termTexts;
    for (std::size_t index = 0; index < terms.size(); ++index) {
        termTexts[index] = FormatTyped(terms[index].value);
        RESUME_NEXT(PrintTextWidth(40, 180 + 20 * int(index),
                                   "Part " + names[index] + ". = " + termTexts[index],
                                   terms[index].colour, 10, Bold));
    }

    const WorkedValue total = Worked(TermsTotal(partA, partB, partC));
    const QString totalText = FormatTypedDouble(TermsTotal(partA, partB, partC));
    RESUME_NEXT(PrintTextWidth(250, 15, "a + b + c = " + totalText + " parts", 8, 10, Bold));

    // The bar: a box per term, the whole's dimension line under it and each part's above it. A sum
    // of 0 forms no bar, and a term of 0 no box or line, its width being 0.
    std::int16_t start = 0;
    const bool barFormed = total.value && *total.value > 0;
    if (barFormed) {
        // Each term's share of the whole first, so that a tiny whole gives no infinite scale.
        std::array<float, 3> widths{};
        double barWidth = 0;
        for (std::size_t index = 0; index < terms.size(); ++index) {
            widths[index] = float(BarLength * (terms[index].value / double(*total.value)));
            barWidth += widths[index];
        }
        RESUME_NEXT(start = ToInt16((PictureWidth - barWidth) / 2));
        float left = start;
        for (std::size_t index = 0; index < terms.size(); ++index) {
            const float width = widths[index];
            if (width > 0) {
                RESUME_NEXT(DrawLine(0, left, 100, 0, width, 30, terms[index].colour, "BFS"));
                SkipFailure([&] {
                    const std::int16_t halfLength = ToInt16(width / 2.0 - 1);
                    if (halfLength >= 0) {
                        DrawHorizontalDimension(left, 80, halfLength, terms[index].colour,
                                                termTexts[index] + " parts", Arrow, Arrow);
                    }
                });
            }
            left = float(double(left) + width);
        }
    }
    RESUME_NEXT(DrawHorizontalDimension(start, 147, WholeHalfLength, 0, totalText + " parts", Arrow,
                                        Arrow));

    RESUME_NEXT(PrintTextWidth(
        200, 180, "Ratio  " + termTexts[0] + " : " + termTexts[1] + " : " + termTexts[2], 1, 10,
        Bold));
    RESUME_NEXT(
        PrintTextWidth(20, 260, "To find ratio between individual parts. a : b : c", 6, 10, Bold));
    RESUME_NEXT(PrintFractionAt(20, 285, 10, "", 6, false, "a", "a + b + c", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(15), 285, "+", 6, 10, Bold));
    RESUME_NEXT(PrintFractionAt(RightOfLast(10), 285, 10, "", 6, false, "b", "a + b + c", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(15), 285, "+", 6, 10, Bold));
    RESUME_NEXT(PrintFractionAt(RightOfLast(10), 285, 10, "", 6, false, "c", "a + b + c", Bold));
    DrawExample(520, {{190, "Example.", true},
                      {210, "a = 55 : b = 63 : c = 25"},
                      {230, "Equation Editor.", true},
                      {250, "d = a + b + c"},
                      {270, "whole = a/d + b/d + c/d"}});

    beginWorking();
    if (!barFormed) {
        // A whole of no parts has no fractions: each would divide by 0.
        RESUME_NEXT(PrintTextWidth(10, 20,
                                   "a + b + c = " + totalText +
                                       " parts: each part's fraction of the whole is " +
                                       UndefinedResult,
                                   9, 8, NotBold));
        return;
    }
    RESUME_NEXT(PrintFractionAt(10, 20, 8, "", 9, false, termTexts[0], totalText, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 20, "+", 9, 8, NotBold));
    RESUME_NEXT(
        PrintFractionAt(RightOfLast(1), 20, 8, "", 9, false, termTexts[1], totalText, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 20, "+", 9, 8, NotBold));
    RESUME_NEXT(
        PrintFractionAt(RightOfLast(1), 20, 8, "", 9, false, termTexts[2], totalText, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 20, "= 1", 9, 8, NotBold));
}

void RatioMaths::ProportionalDivisionsub() {
    setWorkingHeight(DivisionWorkingHeight);
    struct Share {
        QString name;
        float term;
        std::int32_t colour;
        int barX;
    };
    const std::array<Share, 3> shares = {
        {{"a", partA, 12, 245}, {"b", partB, 2, 300}, {"c", partC, 5, 355}}};
    const QString quantityText = FormatTyped(quantity);
    RESUME_NEXT(PrintTextWidth(30, 25, "Quantity. = " + quantityText, 9, 10, Bold));
    std::array<QString, 3> termTexts;
    for (std::size_t index = 0; index < shares.size(); ++index) {
        termTexts[index] = FormatTyped(shares[index].term);
        RESUME_NEXT(PrintTextWidth(30, 45 + 20 * int(index),
                                   shares[index].name + ". = " + termTexts[index] + " parts",
                                   shares[index].colour, 10, Bold));
    }

    // Each share is the quantity over the total, times the term, from the decimals typed; a total
    // of 0 forms none.
    const double typedTotal = TermsTotal(partA, partB, partC);
    const QString totalText = FormatTypedDouble(typedTotal);
    std::array<WorkedValue, 3> worked;
    std::array<double, 3> exactShares{};
    double sharesSum = 0;
    for (std::size_t index = 0; index < shares.size(); ++index) {
        exactShares[index] = DecimalValue(quantity) / typedTotal * DecimalValue(shares[index].term);
        worked[index] = typedTotal != 0 ? Worked(exactShares[index]) : WorkedQuotient(quantity, 0);
        sharesSum += worked[index].value.value_or(0);
    }
    const bool barsFormed =
        sharesSum > 0 && std::all_of(worked.begin(), worked.end(), [](const WorkedValue& share) {
            return share.value.has_value();
        });
    if (barsFormed) {
        // Each share's part of the sum first, so that a tiny sum gives no infinite scale.
        for (std::size_t index = 0; index < shares.size(); ++index) {
            const float height = float(BarsHeight * (*worked[index].value / sharesSum));
            RESUME_NEXT(DrawLine(0, float(shares[index].barX), 190, 0, 50, -height,
                                 shares[index].colour, "BFS"));
        }
    }
    DrawBarLabels({shares[0].barX, shares[1].barX, shares[2].barX}, termTexts);

    RESUME_NEXT(PrintTextWidth(20, 240, "To divide a quantity into given ratios.", 4, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 260, "Total number of parts = a + b + c", 4, 8, Bold));
    RESUME_NEXT(PrintFractionAt(20, 290, 8, "a", 4, true, "Quantity", "Total parts", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 290, Times + " a", 4, 8, Bold));
    RESUME_NEXT(
        PrintFractionAt(RightOfLast(20), 290, 8, "b", 4, true, "Quantity", "Total parts", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(8), 290, Times + " b", 4, 8, Bold));
    RESUME_NEXT(
        PrintFractionAt(RightOfLast(20), 290, 8, "c", 4, true, "Quantity", "Total parts", Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 290, Times + " c", 4, 10, Bold));
    DrawExample(520, {{110, "Example.", true},
                      {130, "x = 125 : a = 6 : b = 12 : c = 8"},
                      {150, "Equation Editor.", true},
                      {170, "d = a + b + c"},
                      {190, "y = x/d"},
                      {210, "total = y " + Times + " a + y " + Times + " b + y " + Times + " c"}});

    beginWorking();
    ShownShares shown = SharesAsShown(exactShares, quantityText);
    for (std::size_t index = 0; index < shares.size(); ++index) {
        if (!worked[index].value) {
            shown.texts[index] = worked[index].word;
        }
    }
    const std::array<QString, 3>& shareTexts = shown.texts;
    for (std::size_t index = 0; index < shares.size(); ++index) {
        const int y = 20 + 30 * int(index);
        RESUME_NEXT(PrintFractionAt(10, y, 8, shares[index].name + ".)", 9, false, quantityText,
                                    totalText, NotBold));
        RESUME_NEXT(PrintTextWidth(RightOfLast(10), y,
                                   Times + " " + termTexts[index] + " = " + shareTexts[index], 9, 8,
                                   NotBold));
    }
    if (typedTotal == 0) {
        // Shares that do not exist have no total: the line says why, as the ratio page does.
        RESUME_NEXT(PrintTextWidth(10, 110,
                                   "a + b + c = " + totalText +
                                       " parts: a quantity cannot be shared into no parts, so "
                                       "each share is " +
                                       UndefinedResult,
                                   9, 8, NotBold));
        return;
    }
    // Shares rounded from thirds or sevenths add up to the quantity only approximately.
    const QString equals = shown.addUp ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ");
    RESUME_NEXT(PrintTextWidth(10, 110,
                               "Total Quantity = " + shareTexts[0] + " + " + shareTexts[1] + " + " +
                                   shareTexts[2] + equals + quantityText,
                               9, 8, NotBold));
}

} // namespace quorinth
