// Every page of every registered topic window at its defaults, and the money pages also at a few
// sets of typed values: every line that adds or takes away sums of money it shows is true to the
// penny as shown.
//
// The lines read are the texts of the picture and of the working after "Show calculations.",
// the text items of one row joined left to right with a blank between them (a right-aligned total
// and its label, a fraction's label and the text after it). A line holds a money sum where it
// reads "= £d" with words or a sum before it back to the "=" before that (or to the line's start):
//
//     "Total wage for week = 449.12 + 92.38 + 73.91 = £615.41"
//     "Saving for cash payment = 4.96 - 11 = £-6.04"
//     "End of year (-8). = 15000 + (-5400) = £9600.00"
//     "Total Depreciation = Initial cost of £18000 - Value end of year  8.  £4678.71 = £13321.29"
//
// The sum is split at " + " and " - " (blanks around the sign). Each term is an amount as the
// formatters write it (with or without "£", a negative one as "(-5400)" or "£-2.50"), or words
// ending in a "£" amount. A sum of words ("credit price - cash price = £781.30") or a product
// ("× 17.50 = £1.93") states no sum of shown amounts and is passed by. A checked sum differs
// from d by half a penny at most: d is the sum to the penny.

#include "frame/TopicWindow.h"
#include "platform/PictureBox.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "sweep/EveryWindow.h"
#include "toolkit/CalcForm.h"
#include "toolkit/InputForm.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "topics/TopicWindowList.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorinth {
namespace {

// Values typed on a page, from its first value button on.
struct ValueSet {
    int page;
    std::vector<QString> typed;
    // Whether the page states a money sum of shown amounts (compound interest shows its rows and
    // their closing value, and no sum).
    bool statesSums = true;
};

// The money pages at values whose sums round a half penny, carry it into the next row or take
// more than one figure's rounding into a total.
const std::map<QString, std::vector<ValueSet>> MoneyValueSets = {
    {"PersonalFinance",
     {
         {0, {"23750.50", "312.45", "39.5", "11.37", "6.5", "1.25", "3.25", "2"}},
         {0, {"17500", "230.675", "37.5", "5.905", "7.333", "1.5", "5.005", "2.5"}},
         {1, {"11", "17.5"}},
         {1, {"125.35", "15"}},
         {2, {"11", "17.5", "1.01", "3"}},
         {2, {"1475.55", "12.5", "86.335", "24"}},
         // Above about £131,072 a single keeps no pence.
         {2, {"175000.99", "12.5", "12345.70", "24"}},
         {0, {"200000.01", "312.45", "39.5", "11.37", "6.5", "1.25", "3.25", "2"}},
         {3, {"1003", "0.5", "1"}},
         {3, {"15000.5", "4.75", "3"}},
         {5, {"1200.01", "4768.50"}},
         {5, {"2000.5", "6000", "22.5", "9200.5", "41"}},
     }},
    {"Percentages",
     {
         {5, {"1003", "0.5", "2"}, false},
         {5, {"1234.56", "7.25", "8"}, false},
         {6, {"1001", "0.5", "1"}},
         {6, {"999.99", "12.5", "8"}},
         {7, {"18000", "15.5", "8"}},
         {7, {"1000.05", "17.5", "6"}},
         {7, {"175000.99", "2.675", "8"}},
     }},
};

// An amount as the formatters write it: "184.38", "£-2.50", "(-5400)", ".5".
const QRegularExpression Amount(R"(^£?(-?\d*\.?\d+|\(-\d*\.?\d+\))$)");
// The result of a money sum: "= £d".
const QRegularExpression MoneyResult(R"(=\s*£(-?\d*\.?\d+)(?!\S))");
// The signs between the terms of a sum.
const QRegularExpression SumSign(R"(\s+([+-])\s+)");

// The value of a term: a whole amount, or words ending in a "£" amount; none for anything else.
std::optional<double> TermValue(const QString& term) {
    QString amount = term.trimmed();
    const QStringList words = amount.split(' ', Qt::SkipEmptyParts);
    if (words.size() > 1) {
        amount = words.last();
        if (!amount.startsWith(u'£')) {
            return std::nullopt;
        }
    }
    if (!Amount.match(amount).hasMatch()) {
        return std::nullopt;
    }
    amount.remove(u'£');
    if (amount.startsWith(u'(')) {
        amount = amount.mid(1, amount.size() - 2);
    }
    return amount.toDouble();
}

// The sum that a part of a line states, when it is a sum of two amounts or more.
std::optional<double> StatedSum(const QString& part) {
    std::optional<double> sum = 0;
    int sign = 1;
    int from = 0;
    int terms = 0;
    const auto addTerm = [&](const QString& term) {
        const std::optional<double> value = TermValue(term);
        sum = value && sum ? std::optional<double>(*sum + sign * *value) : std::nullopt;
        ++terms;
    };
    QRegularExpressionMatchIterator signs = SumSign.globalMatch(part);
    while (signs.hasNext()) {
        const QRegularExpressionMatch match = signs.next();
        addTerm(part.mid(from, match.capturedStart() - from));
        sign = match.captured(1) == "+" ? 1 : -1;
        from = int(match.capturedEnd());
    }
    addTerm(part.mid(from));
    return terms > 1 ? sum : std::nullopt;
}

class MoneyLinesSweep : public WindowTest, public testing::WithParamInterface<int> {
protected:
    TopicWindow& window() const { return *CreateTopicWindows()[GetParam()]; }

    // Shows the page's working as the user does, then checks every money sum of its lines; the
    // number of sums checked.
    int checkPage(const std::string& where);
    int checkLine(const QString& line, const std::string& where);
};

int MoneyLinesSweep::checkPage(const std::string& where) {
    if (IsToolbarButtonVisible(CalcButton)) {
        ToolbarAction(CalcButton);
    }
    int checked = 0;
    for (const PictureBox* surface : {window().Picture1(), window().Calcbox()}) {
        for (const QString& line : JoinedRows(*surface)) {
            checked += checkLine(line, where);
        }
    }
    return checked;
}

int MoneyLinesSweep::checkLine(const QString& line, const std::string& where) {
    int checked = 0;
    qsizetype partStart = 0;
    QRegularExpressionMatchIterator results = MoneyResult.globalMatch(line);
    while (results.hasNext()) {
        const QRegularExpressionMatch result = results.next();
        const qsizetype equals = result.capturedStart();
        const qsizetype before = line.lastIndexOf(u'=', equals - 1);
        partStart = std::max(partStart, before < 0 ? qsizetype(0) : before + 1);
        if (const std::optional<double> sum = StatedSum(line.mid(partStart, equals - partStart))) {
            ++checked;
            EXPECT_LE(std::fabs(*sum - result.captured(1).toDouble()), 0.005 + 1e-9)
                << where << ": \"" << line.toStdString() << "\" adds up to " << *sum;
        }
        partStart = equals + 1;
    }
    return checked;
}

TEST_P(MoneyLinesSweep, MoneySumsShownAddUpToThePenny) {
    for (int page = 0; page < int(window().pages().size()); ++page) {
        OpenSweptPage(window(), page);
        checkPage("page " + std::to_string(page) + " at its defaults");
    }
    const auto sets = MoneyValueSets.find(window().name());
    if (sets != MoneyValueSets.end()) {
        for (const ValueSet& set : sets->second) {
            const std::string where =
                "page " + std::to_string(set.page) + " at " +
                QStringList(set.typed.begin(), set.typed.end()).join(", ").toStdString();
            OpenSweptPage(window(), set.page);
            for (int index = 0; index < int(set.typed.size()); ++index) {
                EnterTopicValue(window(), index, set.typed[index]);
            }
            EXPECT_EQ(checkPage(where) > 0, set.statesSums) << where << ": money sums read";
        }
    }
    TheInputForm().unload();
    CalcForm::instance().unload();
    window().unload();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, MoneyLinesSweep, EveryWindowPlace(), WindowTestName);

} // namespace
} // namespace quorinth
