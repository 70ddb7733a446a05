// Every page of every registered topic window, at its defaults and at typed values (three or four
// decimals, exact halves, 0, six to nine figures, the 16-bit limit and the largest value a kind
// takes): every statement "expression = number" of the picture and of the working holds when it is
// worked again in exact decimal arithmetic from the numbers it shows, to the last place of its
// result, a result under 0.1 keeps three significant figures unless it is exact with fewer, no
// number shows a tail ("20.539999", padding zeros; in a window of plain data, a double's leftover
// far below the data, "7.401487E-17"), no negative is squared without its bracket
// and no step divides by 0; nor has a line any of the faults of form LineForms.h reads (a line left
// open, a value cut to a single's exponent form, a function of "undefined", an inexact sine or
// angle stated as exact, a change of unit not written). An area worked with π, written as π or as
// a decimal of it, is the area worked with π itself at its places, and so is each conversion of it
// ("3.141593 × (133cm)² = 55571.64cm²" is 55571.63cm²). An answer worked from an intermediate
// shown rounded is the answer the unrounded intermediate gives, at its places ("0.13 × 99 = 12.87"
// after an end area of 0.125 shown as 0.13 is 12.38); but a right triangle's third angle worked
// exactly from its angle as shown is the page's own ("Third angle = 180 - (89.95 + 90) = 0.05").
//
// The lines are the texts of each row joined left to right, a stacked fraction read as
// "((numerator)/(denominator))" and a raised power as "^n" in its row (EveryWindow.h), so that a
// statement split across texts counts too; DecimalStatements.h says which parts of a line are
// statements. The values are typed as a user does, through each value button and the value dialog:
// one value alone, and every value of the page. A value the dialog refuses is left as it was.
// Each line of stacked fractions, and each row that goes on from the row above it ("= ...", "≈ ..."
// or an expression worked on under the one before), follows from the line before it, and the last
// row of such a worked sequence is its first expression's true value at its places
// (FractionStatements.h). A row "= number" under an expression reads as one statement with it.
//
// A page that draws random values is read from many seeds at its defaults, and after each click of
// an action button that draws it anew. Each question of the quiz, its picture and its working, is
// read the same way from many seeds: its choice marked correct is an answer its working states or
// works out at the choice's places, and one the working writes as the choice does, with its
// places; its four choices are written alike (one unit, exponent form in all or none, one count of
// decimals), so that none can be told by its look. The index question's choice is the quotient of
// the powers its text states, and its last row follows from the row above it.

#include "frame/TopicWindow.h"
#include "platform/PictureBox.h"
#include "quiz/AnswerEngine.h"
#include "quiz/AssessmentMaths.h"
#include "support/SkipListener.h"
#include "support/TopicTestSupport.h"
#include "support/WindowTestSupport.h"
#include "sweep/DecimalStatements.h"
#include "sweep/EveryQuestion.h"
#include "sweep/EveryWindow.h"
#include "sweep/FractionStatements.h"
#include "sweep/LineForms.h"
#include "toolkit/CalcForm.h"
#include "toolkit/InputForm.h"
#include "toolkit/RandomStream.h"
#include "toolkit/Toolbar.h"
#include "toolkit/ToolbarAction.h"
#include "toolkit/ValueLabel.h"
#include "topics/TopicWindowList.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quorinth {
namespace {

using statements::AreasOffTruePi;
using statements::FalseStatements;
using statements::ShowsADivisionByZero;
using statements::ShowsATail;
using statements::SquaresANegativeWithoutBracket;

// The largest entry a decimal value takes: fifteen figures, all the entry holds.
const QString LargestEntry = "999999999999999";

// Typed into one value at a time: a half on the second decimal, four decimals, 0, a six-figure
// value with three decimals that a single holds exactly, a seven-figure amount with pence, a
// nine-figure whole number, the 16-bit limit and the largest entry.
const QString OneValue[] = {"2.675",      "0.0125",    "0",     "150004.125",
                            "1234567.89", "123456789", "65535", LargestEntry};
// Typed into every value of a page, in turn: halves and three or four decimals, large values
// together, 0, and the 16-bit limit and the largest entry everywhere; and a value whose square
// ends in a half at the fifteenth figure (58588637625362.25).
const std::vector<QStringList> EveryValue = {
    {"0.45", "1.5", "1.005", "12.345"},
    {"2.675", "0.375", "1234.5675", "0.9"},
    {"12000.33", "12.5", "2.675", "0.005"},
    {"150004.125", "1234567.89", "123456789", "65535"},
    // The largest whole numbers a 16-bit value takes, whose products pass what a single holds,
    // with a prime and a small divisor among them.
    {"32767", "32749", "32767", "32766"},
    {"32767", "3", "1", "32767"},
    // A half or a third with 99, and a half with 12: a small area, volume or leg worked through a
    // rounded intermediate into a large one.
    {"0.5", "99"},
    {"0.3333", "99"},
    {"0.5", "12"},
    {"0"},
    {"65535"},
    {LargestEntry},
    {"7654321.5"},
};
// Typed into every value of a page, in turn, and then again, so that a value another holds to
// its limit (an inner radius at most the outer) takes its own: two values a ten-thousandth or a
// thousandth apart, whose difference is small beside each.
const std::vector<QStringList> EveryValueTwice = {
    {"0.3334", "0.3333"},
    {"1.001", "1"},
};
// The sets above that come first, with a student's usual values: a random page is checked at
// these from every seed, at the others (0 and the large values) from the first seed alone, where
// its draws matter less than the size typed.
constexpr std::size_t UsualOneValues = 2;
constexpr std::size_t UsualEveryValues = 3;

// A page that draws random values (a sector, a set of data) is checked from each of these seeds of
// the run's random stream: the first few, and ones whose draws once made a line false (a sector's
// area worked from more figures than it lists; a seasonal trend whose sums of cents cancel). Every
// other page is checked from the first. Either way a failure comes back run after run.
constexpr std::uint32_t RandomPageSeeds[] = {1, 2, 3, 14, 24, 77};
constexpr std::uint32_t FirstSeed = RandomPageSeeds[0];
// A page that draws random values is also checked at its defaults from this many seeds, and after
// each of them with each action button that draws it anew clicked once; the page whose answer
// rests on its draw alone, from more.
constexpr std::uint32_t ManyDraws = 50;
const std::map<std::pair<QString, QString>, std::uint32_t> MoreDraws = {
    {{"Algebra0", "Order of Operations."}, 200},
};
// Each question of the quiz is set from this many seeds.
constexpr std::uint32_t QuestionDraws = 200;

// The reasons for which a window's pages skip a statement at these values, by design.
const std::map<QString, std::vector<std::string>> SkipsAtTypedValues = {
    // A measure of 0 leaves no scale (or no angle of the drawn figure) to work out: the figure
    // collapses at its anchor while the texts and the working show the values.
    {"AreaOccupied", {"Division by zero"}},
};

// The windows whose numbers are plain data and what is worked from them (hundredths, counts, the
// chances of a few dice): no value they work out comes near 1E-12, so a number that small is a
// double's leftover of a sum that is 0 in its decimals (7.401487E-17 for 0.09 + (-1.13) + 1.04).
const std::set<QString> WindowsOfPlainData = {"DataAnalysis"};

// True where a line shows a number in exponent form below 1E-12 in magnitude.
bool ShowsALeftoverBelowItsData(const QString& line) {
    static const QRegularExpression Tiny(QStringLiteral(R"(\d(?:\.\d+)?E-(\d{2,}))"));
    constexpr int SmallestPower = 12;
    QRegularExpressionMatchIterator numbers = Tiny.globalMatch(line);
    while (numbers.hasNext()) {
        if (numbers.next().captured(1).toInt() > SmallestPower) {
            return true;
        }
    }
    return false;
}

// A line a check found false, and what is wrong with it.
using ReportLine = std::function<void(const QString& line, const std::string& what)>;

// Checks every line of the surfaces (a page's picture and working, a question's picture and
// working) as a student reads them, the page's values standing for themselves: the statements of
// each line and of a statement whose "= number" stands on the row below, the tails, negatives
// squared and divisions by 0, the faults of form, each line of a worked sequence from the line
// before and its last line at its places, and the answers worked from an intermediate shown
// rounded. `checked` counts the statements worked again.
void CheckLines(std::initializer_list<const PictureBox*> surfaces, const QStringList& values,
                int& checked, const ReportLine& report) {
    QStringList pageLines;
    for (const PictureBox* surface : surfaces) {
        // A row with a bracket drawn as an arc is not read: its texts alone state something else.
        const std::set<double> unread = RowsWithDrawnBrackets(*surface);
        std::vector<statements::PlacedRow> placedRows =
            statements::PlacedRowsReadingFractions(*surface);
        std::erase_if(placedRows, [&](const statements::PlacedRow& row) {
            return unread.contains(row.front().y);
        });
        for (const auto& wrong : statements::FalseFractionLines(placedRows, &checked)) {
            report(wrong.line, "states " + wrong.statement.toStdString() +
                                   (wrong.fault == statements::LineFault::NotTrueAtItsPlaces
                                        ? " as the answer, where the first line works out to "
                                        : " where the value before it is ") +
                                   std::to_string(static_cast<double>(wrong.worked)));
        }
        std::map<double, QString> rows = RowsReadingFractions(*surface);
        std::erase_if(rows, [&](const auto& row) { return unread.contains(row.first); });
        const QStringList lines = statements::JoiningStatementsBelow(LinesOf(rows));
        pageLines << lines;
        for (const QString& line : lines) {
            for (const statements::FalseStatement& wrong : FalseStatements(line, &checked)) {
                const std::string worked = std::to_string(static_cast<double>(wrong.worked));
                report(line, wrong.fault == statements::Fault::TooFewFigures
                                 ? "states " + wrong.statement.toStdString() +
                                       " with fewer than three figures under 0.1, for " + worked
                                 : "states " + wrong.statement.toStdString() +
                                       ", which works out to " + worked);
            }
            if (ShowsATail(statements::WithoutAnAngleJustUnderARightAngle(line))) {
                report(line, "shows a number's tail");
            }
            if (SquaresANegativeWithoutBracket(line)) {
                report(line, "squares a negative without its bracket");
            }
            if (ShowsADivisionByZero(line)) {
                report(line, "divides by 0");
            }
            for (const statements::FalseStatement& off : AreasOffTruePi(line, &checked)) {
                report(line, "states " + off.statement.toStdString() +
                                 ", where with π itself it is " +
                                 std::to_string(static_cast<double>(off.worked)));
            }
        }
        for (const auto& [line, what] : forms::FaultsOfForm(*surface, rows)) {
            report(line, what);
        }
    }
    // A variance or standard deviation is the true one of the values the page lists.
    for (const auto& [line, what] : forms::SpreadsOffTheValuesListed(surfaces)) {
        report(line, what);
    }
    for (const statements::AnswerOffTrue& off :
         statements::AnswersWorkedFromRounded(pageLines, values, &checked)) {
        report(off.statement,
               "works from an intermediate shown rounded: from its unrounded value the answer is " +
                   std::to_string(static_cast<double>(off.worked)));
    }
}

class WorkedLinesSweep : public WindowTest, public testing::WithParamInterface<int> {
protected:
    TopicWindow& window() const { return *CreateTopicWindows()[GetParam()]; }

    // Shows the working as the user does, then checks every line of the picture and the working.
    void checkPage(const std::string& where);
    // The page opened afresh, its random draws starting from the seed.
    void openPage(int page, std::uint32_t seed = FirstSeed);
    // True when the page draws other values from another seed.
    bool drawsRandomValues(int page);
    // The page at its defaults, each value typed alone and every value typed, from the seed.
    void checkPageAtItsValues(int page, std::uint32_t seed);
    // The page drawn afresh from many seeds at its defaults, and after each click of an action
    // button that draws it anew with new values.
    void checkManyDraws(int page);

    int checked_ = 0;
    int wrong_ = 0;
};

void WorkedLinesSweep::openPage(int page, std::uint32_t seed) {
    OpenSweptPage(window(), page, seed);
}

bool WorkedLinesSweep::drawsRandomValues(int page) {
    openPage(page, FirstSeed);
    const QStringList first = JoinedRows(*window().Picture1());
    openPage(page, RandomPageSeeds[1]);
    return JoinedRows(*window().Picture1()) != first;
}

void WorkedLinesSweep::checkPage(const std::string& where) {
    if (IsToolbarButtonVisible(CalcButton)) {
        ToolbarAction(CalcButton);
    }
    QStringList values;
    for (int index = 0; index < int(window().pages()[window().page()].values.size()); ++index) {
        if (const ValueLabel* label = window().InputLabel(index)) {
            values << label->caption();
        }
    }
    const auto report = [&](const QString& line, const std::string& what) {
        ++wrong_;
        ADD_FAILURE() << window().name().toStdString() << ", " << where << ": \""
                      << line.toStdString() << "\" " << what;
    };
    CheckLines({window().Picture1(), window().Calcbox()}, values, checked_, report);
    if (WindowsOfPlainData.contains(window().name())) {
        for (const PictureBox* surface : {window().Picture1(), window().Calcbox()}) {
            for (const QString& line : JoinedRows(*surface)) {
                if (ShowsALeftoverBelowItsData(line)) {
                    report(line, "shows a number far below its data, a double's leftover");
                }
            }
        }
    }
}

void WorkedLinesSweep::checkPageAtItsValues(int page, std::uint32_t seed) {
    const std::string pageName =
        "page " + std::to_string(page) +
        (seed == FirstSeed ? "" : " drawn from seed " + std::to_string(seed));
    openPage(page, seed);
    checkPage(pageName + " at its defaults");
    const bool allSets = seed == FirstSeed;
    const std::span<const QString> oneValue(std::begin(OneValue),
                                            allSets ? std::size(OneValue) : UsualOneValues);
    const std::span<const QStringList> everyValue(EveryValue.data(),
                                                  allSets ? EveryValue.size() : UsualEveryValues);
    const int values = int(window().pages()[page].values.size());
    for (int index = 0; index < values; ++index) {
        for (const QString& entry : oneValue) {
            openPage(page, seed);
            TypeTopicValue(window(), index, entry);
            checkPage(pageName + ", " + window().pages()[page].values[index].name.toStdString() +
                      " " + entry.toStdString());
        }
    }
    const auto typeEveryValue = [&](const QStringList& entries, int times) {
        openPage(page, seed);
        for (int time = 0; time < times; ++time) {
            for (int index = 0; index < values; ++index) {
                TypeTopicValue(window(), index, entries[index % entries.size()]);
            }
        }
        checkPage(pageName + ", every value typed " + (times > 1 ? "twice " : "") + "from " +
                  entries.join(", ").toStdString());
    };
    for (const QStringList& entries : EveryValueTwice) {
        if (values > 0 && allSets) {
            typeEveryValue(entries, 2);
        }
    }
    for (const QStringList& entries : everyValue) {
        if (values > 0) {
            typeEveryValue(entries, 1);
        }
    }
}

void WorkedLinesSweep::checkManyDraws(int page) {
    const auto more = MoreDraws.find({window().name(), window().pages()[page].title});
    const std::uint32_t draws = more != MoreDraws.end() ? more->second : ManyDraws;
    openPage(page);
    const std::vector<int> redrawing = RedrawingActions(window());
    for (std::uint32_t seed = FirstSeed; seed < FirstSeed + draws; ++seed) {
        const std::string drawn =
            "page " + std::to_string(page) + " drawn from seed " + std::to_string(seed);
        openPage(page, seed);
        checkPage(drawn);
        for (const int action : redrawing) {
            const QString caption = window().Trigger(action)->text();
            window().Trigger(action)->click();
            checkPage(drawn + ", then \"" + caption.toStdString() + "\" clicked");
        }
    }
}

TEST_P(WorkedLinesSweep, EveryStatementHoldsInDecimal) {
    const auto skips = SkipsAtTypedValues.find(window().name());
    if (skips != SkipsAtTypedValues.end()) {
        for (const std::string& reason : skips->second) {
            ExpectSkippedStatement(reason);
        }
    }
    for (int page = 0; page < int(window().pages().size()); ++page) {
        if (!drawsRandomValues(page)) {
            checkPageAtItsValues(page, FirstSeed);
            continue;
        }
        for (const std::uint32_t seed : RandomPageSeeds) {
            checkPageAtItsValues(page, seed);
        }
        checkManyDraws(page);
    }
    std::cout << checked_ << " statements checked, " << wrong_ << " false\n";
    TheInputForm().unload();
    CalcForm::instance().unload();
    window().unload();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WorkedLinesSweep, EveryWindowPlace(), WindowTestName);

// Each question of the quiz, set from many seeds: its picture and its working are held to what a
// topic page is held to, the values the question gives (its text) standing for themselves, the
// choice marked correct is an answer the working states or works out at the choice's places and
// writes as the choice does, and the four choices are written alike.
class QuizLinesSweep : public WindowTest, public testing::WithParamInterface<int> {
protected:
    void checkQuestion(AssessmentMaths& quiz, std::uint32_t seed);
    void report(std::uint32_t seed, const QString& line, const std::string& what);

    int checked_ = 0;
    int wrong_ = 0;
};

void QuizLinesSweep::report(std::uint32_t seed, const QString& line, const std::string& what) {
    ++wrong_;
    ADD_FAILURE() << "question " << GetParam() << " set from seed " << seed << ": \""
                  << line.toStdString() << "\" " << what;
}

// The text of the choice the quiz grades correct.
QString CorrectChoice(const AssessmentMaths& quiz) {
    for (int index = 0; index < AnswerCount; ++index) {
        if (quiz.AnswerGrade(index) == AssessmentMaths::Correct) {
            return quiz.SSOption1(index)->text();
        }
    }
    return {};
}

// How a choice is written: what stands around its number (its unit, "£"; a sign or a bracket
// aside), whether in exponent form, and its decimals (the mantissa's in exponent form).
struct ChoiceForm {
    QString around;
    bool exponent = false;
    qsizetype decimals = 0;
    bool operator==(const ChoiceForm&) const = default;
};

ChoiceForm FormOf(QString choice) {
    static const QRegularExpression Number(QStringLiteral(R"((\d+\.?\d*|\.\d+)(E[+-]\d+)?)"));
    const QRegularExpressionMatch number = Number.match(choice);
    const QString digits = number.captured(1);
    const qsizetype point = digits.indexOf(u'.');
    choice.remove(number.capturedStart(), number.capturedLength());
    static const QRegularExpression SignsAndBlanks(QStringLiteral(R"([\s()-])"));
    choice.remove(SignsAndBlanks);
    return {choice, number.hasCaptured(2), point < 0 ? 0 : digits.size() - point - 1};
}

// Whether the four choices are written alike, so that none can be told by its look: one unit,
// exponent form in all or in none, and one count of decimals.
bool WrittenAlike(const AssessmentMaths& quiz) {
    const ChoiceForm first = FormOf(quiz.SSOption1(0)->text());
    for (int index = 1; index < AnswerCount; ++index) {
        if (FormOf(quiz.SSOption1(index)->text()) != first) {
            return false;
        }
    }
    return true;
}

QString ChoicesText(const AssessmentMaths& quiz) {
    QStringList texts;
    for (int index = 0; index < AnswerCount; ++index) {
        texts << quiz.SSOption1(index)->text();
    }
    return texts.join(" | ");
}

// The centimetres in one of a length's units ("cm", "m.", "km"), or nothing for a number of no
// length: of none, of an area or of anything else.
std::optional<statements::Value> CentimetresPerUnit(QString unit) {
    if (unit.endsWith(u'.')) {
        unit.chop(1);
    }
    const std::optional<statements::MetricUnit> length = statements::MetricUnitOf(unit);
    if (!length || length->dimension != 1) {
        return std::nullopt;
    }
    return statements::DecimalOf("1", length->power);
}

// The lengths a question gives with decimals (in its picture or its text) that its working uses
// with more figures than they show: no number of the working is the given length, and one that the
// given length shows rounded is ("distance AB = 1.21m" over a working that divides by 121.41). A
// number of the working is read in its own length unit, and a bare one in centimetres or in the
// given length's unit. Each with the line that gives it and the working's number in its unit.
std::vector<std::pair<QString, std::string>> GivenLengthsShownRounded(const QStringList& given,
                                                                      const QStringList& working) {
    namespace st = statements;
    std::vector<st::Value> centimetres; // the working's lengths, bare ones as centimetres
    std::vector<st::Value> bare;
    for (const st::Token& token : st::Tokens(working.join(u'\n'))) {
        if (token.kind != st::TokenKind::Number || !token.value) {
            continue;
        }
        if (token.unit.isEmpty()) {
            bare.push_back(*token.value);
        }
        const std::optional<st::Value> factor =
            CentimetresPerUnit(token.unit.isEmpty() ? QStringLiteral("cm") : token.unit);
        if (factor) {
            centimetres.push_back(st::Times(*token.value, *factor));
        }
    }
    std::vector<std::pair<QString, std::string>> faults;
    for (const QString& line : given) {
        for (const st::Token& token : st::Tokens(line)) {
            const std::optional<st::Value> factor =
                token.kind == st::TokenKind::Number ? CentimetresPerUnit(token.unit) : std::nullopt;
            if (!factor || !token.value || token.places <= 0) {
                continue;
            }
            std::vector<st::Value> inItsUnit = bare;
            for (const st::Value& length : centimetres) {
                inItsUnit.push_back(*st::Divide(length, *factor));
            }
            st::ShownResult shown;
            shown.value = *token.value;
            shown.places = token.places;
            const auto same = [&](const st::Value& worked) {
                return st::SameValue(worked, shown.value);
            };
            const auto rounded = std::ranges::find_if(
                inItsUnit, [&](const st::Value& worked) { return st::RoundsTo(worked, shown); });
            if (std::ranges::none_of(inItsUnit, same) && rounded != inItsUnit.end()) {
                faults.push_back(
                    {line,
                     "gives a length its working uses as " +
                         QString::number(double(rounded->asLongDouble()), 'g', 15).toStdString() +
                         token.unit.toStdString()});
            }
        }
    }
    return faults;
}

// A value without its sign.
statements::Value Magnitude(statements::Value value) {
    value.numerator = value.numerator < 0 ? -value.numerator : value.numerator;
    value.approximate = std::fabs(value.approximate);
    return value;
}

// Whether the working states the correct choice as the choice writes it: its number with the
// choice's places, in the choice's unit (in any where the choice has none), and its last result,
// where that is the choice's value, in that form too, its places and its unit: never "x = 68/34 =
// 2" beside "2.00", nor "= 3445cm²" beside "3445.00cm²", nor "= 25.61cm" beside "25.61", nor a
// working that ends "55.02 = √3027.72" beside "55.02cm".
bool StatesChoiceAsWritten(const QStringList& working, const QString& choice) {
    namespace st = statements;
    const std::optional<st::ShownResult> shown = st::LeadingResult(choice.trimmed());
    if (!shown) {
        return true; // the word for an answer that does not exist or fit
    }
    const auto isChoiceValue = [&](const st::Token& number) {
        const bool inUnit =
            shown->unit.isEmpty() || number.unit.isEmpty() || number.unit == shown->unit;
        return inUnit && st::SameValue(Magnitude(*number.value), Magnitude(shown->value));
    };
    bool stated = false;
    std::optional<st::Token> lastResult;
    for (const QString& line : working) {
        bool afterEquals = false;
        for (const st::Token& token : st::Tokens(line)) {
            const bool number = token.kind == st::TokenKind::Number && token.value;
            if (number && afterEquals) {
                lastResult = token;
            }
            stated = stated || (number && isChoiceValue(token) && token.places == shown->places &&
                                (shown->unit.isEmpty() || token.unit == shown->unit));
            // A result is the number after "=" or "≈", a bracket or a sign between.
            afterEquals = token.kind == st::TokenKind::Word
                              ? token.word == u"=" || token.word == u"\u2248"
                              : afterEquals && (token.kind == st::TokenKind::Open ||
                                                token.kind == st::TokenKind::Sign);
        }
    }
    return stated && !(lastResult && isChoiceValue(*lastResult) &&
                       (lastResult->places != shown->places || lastResult->unit != shown->unit));
}

// The quotient of powers the index question states in its text ("n1 = 13.89 index = 6, ..."):
// (n1^i1 × n2^i2) ÷ (n3^i3 ÷ n4^i4), in long double from the decimals shown.
long double StatedIndexQuotient(const QString& question) {
    static const QRegularExpression Power(QStringLiteral(R"(n(\d) = ([\d.]+) index = (\d+))"));
    std::array<long double, 4> powers{};
    for (const QRegularExpressionMatch& match : Power.globalMatch(question)) {
        const long double base = std::strtold(match.captured(2).toLatin1().constData(), nullptr);
        long double power = 1;
        for (int factor = match.captured(3).toInt(); factor > 0; --factor) {
            power *= base;
        }
        powers.at(match.captured(1).toInt() - 1) = power;
    }
    return powers[0] * powers[1] / (powers[2] / powers[3]);
}

// The index question: its correct choice is the quotient of the powers its text states, at the
// choice's places, and its last row follows from the product over the quotient above it as
// shown: at the row's places after "=", and after "≈", where fifteen figures of each number cannot
// give it, within the answer's fifteenth figure (less than a unit of its fourteenth away); never
// "≈ 2980718453.81 / 1" for a quotient of 1.000158.
void CheckIndexWorking(const QString& question, const QStringList& rows, const QString& choice,
                       const std::function<void(const QString&, const std::string&)>& report) {
    namespace st = statements;
    const long double quotient = StatedIndexQuotient(question);
    const std::optional<st::ShownResult> shown = st::LeadingResult(choice);
    if (!shown || std::fabs(quotient - shown->value.asLongDouble()) >
                      std::pow(10.0L, -shown->places) / 2 + std::fabs(quotient) * 1e-17L) {
        report(choice, "is marked correct, and the powers the question states give " +
                           QString::number(double(quotient), 'g', 17).toStdString());
    }
    static const QRegularExpression Fraction(
        QStringLiteral(R"(^\s*[=\x{2248}]\s*\(\(([\d.]+)\)/\(([\d.]+)\)\)\s*$)"));
    for (qsizetype row = 0; row + 1 < rows.size(); ++row) {
        const QRegularExpressionMatch fraction = Fraction.match(rows[row]);
        if (!fraction.hasMatch()) {
            continue;
        }
        const QString last = rows[row + 1].trimmed();
        const std::optional<st::Value> worked =
            st::Divide(*st::DecimalOf(fraction.captured(1)), *st::DecimalOf(fraction.captured(2)));
        const std::optional<st::ShownResult> result = st::LeadingResult(last.mid(1));
        const long double fourteenthFigure =
            std::pow(10.0L, std::floor(std::log10(std::fabs(quotient))) - 13);
        const bool follows = worked && result &&
                             (last.startsWith(u'=') ? st::RoundsTo(*worked, *result)
                                                    : std::fabs(worked->asLongDouble() - quotient) <
                                                          fourteenthFigure);
        if (!follows) {
            report(rows[row] + " | " + last, "does not follow from the row above as shown");
        }
    }
}

void QuizLinesSweep::checkQuestion(AssessmentMaths& quiz, std::uint32_t seed) {
    const auto report = [&](const QString& line, const std::string& what) {
        this->report(seed, line, what);
    };
    CheckLines({quiz.Picture1(), quiz.Calcbox()}, {quiz.Label1()->text()}, checked_, report);
    const QStringList given = JoinedRows(*quiz.Picture1()) << quiz.Label1()->text();
    const QStringList working = JoinedRowsReadingFractions(*quiz.Calcbox());
    for (const auto& [line, fault] : GivenLengthsShownRounded(given, working)) {
        report(line, fault);
    }
    const QString choice = CorrectChoice(quiz);
    if (!statements::StatesResult(working, choice)) {
        report(choice, "is marked correct, and the working states no such answer at its places");
    }
    if (!WrittenAlike(quiz)) {
        report(ChoicesText(quiz), "are the choices, written in more than one form");
    }
    if (!StatesChoiceAsWritten(working, choice)) {
        report(choice,
               "is marked correct, and the working writes it in another form or not at all");
    }
    if (GetParam() == AssessmentMaths::IndexNumbersNumber) {
        CheckIndexWorking(quiz.Label1()->text(), working, choice, report);
    }
}

TEST_P(QuizLinesSweep, EveryStatementHoldsInDecimal) {
    for (std::uint32_t seed = FirstSeed; seed < FirstSeed + QuestionDraws; ++seed) {
        checkQuestion(SetSweptQuestion(GetParam(), seed), seed);
    }
    std::cout << checked_ << " statements checked, " << wrong_ << " false\n";
    RegisterQuizWindow().unload();
}

INSTANTIATE_TEST_SUITE_P(EveryQuestion, QuizLinesSweep, EveryQuestionNumber(), QuestionTestName);

// The checker itself: it reads statements as a student does and holds them to their last place.
TEST(DecimalStatements, WorkStatementsAgainFromTheNumbersShown) {
    struct Case {
        QString line;
        int checked;
        int wrong;
    };
    const Case cases[] = {
        {"d = 0.45 × 1.5 = 0.68cm²", 1, 0},
        {"d = 0.45 × 1.5 = 0.67cm²", 1, 1}, // 0.675 rounds up
        {"(28 + 13) × 0.5 × 0.45 = 9.23cm²", 1, 0},
        {"(-6) + 1.005 = (-4.99)", 1, 1},
        {"(-6) + 1.005 = (-5.00)", 1, 0}, // -4.995 rounds away from zero
        {"(-6) + 1.005 = (-4.995)", 1, 0},
        {"c = (12 − ((−0.05) × 66)) / 12 = 1.28", 1, 0},
        {"c = (12 − ((−0.05) × 66)) / 12 = 1.27", 1, 1},
        {"Check 9.85 + 2.50 = 12.345", 1, 1},
        {"Total wage for week = 449.12 + 92.38 + 73.91 = £615.41", 1, 0},
        {"1000 × [1 + 5.50/100]^5 = £1306.96", 1, 0},
        {"1000 × [1 + 5.50/100]^5 = £1306.97", 1, 1},
        {"1000 × [1 + 5.50/100]^5 ≈ £1306.97", 0, 0},
        {"8⁻⁵ = 0.0000305", 1, 0},
        {"2⁻⁵ = .0312", 1, 1},
        {"0.51 × 100 = 50.73%", 1, 1},
        {"50% + 25% = 75%", 1, 0},
        {"Area = l × w = 6 × 2.5 = 15", 1, 0},
        {"2x + 3 = 7", 0, 0},
        {"√2.54 = 1.59", 1, 0},
        {"2 × π × 10 × 15 = 942.48cm²", 1, 0},
        {"2 × 3.14 × 10 × 15 = 942.48cm²", 1, 1},
        {"12.345 - 2.5 = 9.845 and 3 × 4 = 12", 2, 0},
        {"1.25E+02 × 2 = 250", 1, 0},
        {"Sin(30) × 14 = 7", 1, 0},
        {"Triangle Area = Sin ( 47) × .5 ×  14² = 71.67cm²", 1, 0},
        {"Arc length = × 2 × 3.141593 × 137 = 1.91m", 0, 0},
        {"25 ÷ 2 = 12 Remainder 1", 0, 0},
        {"c = 0.45² + 1.50² = 1.57", 1, 0}, // under a root sign drawn as lines
        {"c = 2.68² + 0.37² = 2.70", 1, 1}, // 2.71 from the sides shown
        {"C to A is = (-90)² + 50² = 103 miles", 1, 0},
        {"C to A is = -90² + 50² = 103 miles", 0, 0}, // a sign first: the bracket check finds it
        {"Total Circle Area = 3.142 × (139.1539cm)² = 6.08m²", 1, 0},
        {"Total Circle Area = 3.142 × 139.1539² = 6.08m²", 1, 1}, // cm to m unwritten
        {"Radius = 264/2 = 1.32m", 1, 1},
        {"Radius = 264cm/2 = 132cm = 1.32m", 1, 0},
        {"Angle of slope (elevation) = tan⁻¹(0.22) = 12.41°", 1, 0},
        {"Angle of slope (elevation) = tan⁻¹(0.22) = 12.23°", 1, 1},
        {"Distance A to B = Sin( 70/2 ) × 100cm × 2 = 114.72cm = 1.15m", 1, 0},
        {"Distance A to B = Sin( 70/2 ) × 100cm × 2 = 1.14m", 1, 1}, // cut down, not rounded
        {"Cos (0.125) = 0.9999976", 1, 0},
        {"Cos (90) × 150 = 0", 1, 0},      // exactly 0, whatever π's last figure
        {"T = 560/55 = 10.18hours", 1, 0}, // a unit of the compound measures
        {"T = 560/55 = 10.17hours", 1, 1},
        {"D = 3600mph × (1s / 3600) = 1mile", 1, 0}, // a unit word after 1 in its singular
        {"D = 3600mph × (1s / 3600) = 2mile", 1, 1},
        {"T = 60miles/60mph = 1hour", 1, 0},
        {"x = Sin(0.5236) = 0.50", 1, 0},       // an angle in radians
        {"Gradient = 0.0125/20 = 0.001", 1, 1}, // 0.000625: three figures under 0.1
        {"Gradient = 0.0125/20 = 0.000625", 1, 0},
        {"tan⁻¹(8.333104E-08) = 0.00°", 1, 1}, // 4.77E-06°: shown as 0, it is not
        {"Sin⁻¹(8.333105E-08) = 0°", 1, 1},
        {"a.) 500/123456820 × 25 = 0.00", 1, 1}, // a list's label before the statement
        {"a.) 500/1240 × 25 = 10.08", 1, 0},
        {"tan⁻¹(0/5) = 0°", 1, 0},
        {"Sin(180) × 5 = 0", 1, 0},
        {"Slope = 0.05/2 = 0.025", 1, 0},
        {"Slope = 0.1/2 = 0.05", 1, 0},              // exact with fewer figures
        {"Deposit = 0.45/100 × 1.50 = £0.01", 1, 0}, // money to the penny
        {"Overtime = 0.005 × 2.675 × £0.01 = 0.00", 1, 0},
        {"1 ÷ 1234567.90 = 8.1E-07", 1, 0},                     // every figure, its zeros dropped
        {"Resultant angle = tan ^-1  ( 0.22 ) = 12.41°", 1, 0}, // a raised -1 as the rows read it
        {"0.233678 × 10 ^12 = 233678000000", 1, 0}, // a raised power as the rows read it
        {"0.45 × 1.50 = 0.67cm²", 1, 1},
        // A power of a decimal, written with its sign or raised as the rows read it, and π as
        // written: 3.14 is 3.14, π the true pi.
        {"End = 3.14 × 17.59² = 971.54cm²", 1, 0},
        {"End = 3.14 × 17.59² = 972.03cm²", 1, 1},
        {"End = π × 17.59² = 972.03cm²", 1, 0},
        {"End = 3.14 × 17.59 ^2 = 971.54cm²", 1, 0},
        {"4 × 3.142 × 20.16² = 5104.76cm²", 1, 1},
        {"0.0125 ^11 = 1.16415321826935E-21", 1, 0}, // past 128 bits when scaled
        {"0.0125 ^11 = 1.16415321826936E-21", 1, 1},
        // A statement whose "= number" stands on the row below its expression, or below a row
        // left open; a row of words, or a statement ended by its result, is no expression of it.
        {"= 0.64 × 20.16\n= 12.90cm", 1, 0},
        {"= 0.64 × 20.16\n= 12.85cm", 1, 1},
        {"Sum for week 50 = 688.12 + (3.51 − 3.81) =\n= 687.82", 1, 0},
        {"Sum for week 50 = 688.12 + (3.51 − 3.81) =\n= 688.12", 1, 1},
        {"Work out the area 3 × 4.\n= 7", 0, 0},
        {"2 × 3 = 6\n= 7", 1, 0},
        {"Area = 12 × 3\n= 36 × 2", 0, 0},
    };
    for (const Case& c : cases) {
        int checked = 0;
        int wrong = 0;
        for (const QString& line : statements::JoiningStatementsBelow(c.line.split(u'\n'))) {
            wrong += int(FalseStatements(line, &checked).size());
        }
        EXPECT_EQ(checked, c.checked) << c.line.toStdString();
        EXPECT_EQ(wrong, c.wrong) << c.line.toStdString();
    }
}

// An answer worked from an intermediate shown rounded is held to the answer the unrounded
// intermediate gives.
TEST(DecimalStatements, HoldAnAnswerWorkedFromARoundedResultToTheTrueOne) {
    struct Case {
        QStringList lines;
        QStringList values;
        int checked;
        int off;
    };
    const Case cases[] = {
        {{"End Area = ((0.50 × 0.50)/(2)) = 0.13cm²", "Volume = 0.13 × 99 = 12.87cm³"}, {}, 1, 1},
        {{"End Area = ((0.50 × 0.50)/(2)) = 0.125cm²", "Volume = 0.125 × 99 = 12.38cm³"}, {}, 0, 0},
        {{"Area = 0.4 × 0.33 = 0.13", "0.13 × 99 = 12.87"}, {}, 1, 1},
        {{"Area = 0.4 × 0.33 = 0.13", "0.13 × 99 = 12.87"}, {"0.13cm"}, 0, 0}, // a value typed
        {{"Area = 0.4 × 0.33 = 0.13", "0.13 × 10 = 1.3"}, {}, 1, 0},           // 1.32 reads 1.3
        // Two results that show alike, taken in turn; the difference shown as 0 is 0.000209.
        {{"π × 0.3334² = 0.35cm²", "π × 0.3333² = 0.35cm²", "0.35 - 0.35 = 0cm²"}, {}, 1, 1},
        {{"b = 1 - 7.666 = -6.67", "a = 10 + (-6.67) = 3.33"}, {}, 1, 0},
        // Two results that show alike, one of which the line works from: 2.675 / 143.23998.
        {{"Xc = 286.479 / 2 = 143.24", "Z = 143.2399862 × 1 = 143.24",
          "I = 2.675 / 143.24 = 0.01867"},
         {},
         1,
         0},
        // The same where the other result's expression is a root the line cannot read.
        {{"Xc = 286.479 / 2 = 143.24", "Z = √ Xc² + R² = 143.24", "I = 2.675 / 143.24 = 0.01867"},
         {},
         1,
         0},
        {{"Xc = 286.479 / 2 = 143.24", "Z = 143.24² + 0.375² = 143.24",
          "I = 2.675 / 143.24 = 0.01867"},
         {},
         2,
         0},
        {{"Xc = 286.479 / 2 = 143.24", "I = 2.675 / 143.24 = 0.01867"}, {}, 1, 1},
        {{"Interest = 1000 × 0.0333 = £33.30", "Total = 33.30 × 2 = £66.60"}, {}, 0, 0},
        {{"Mean = 7/3 = 2.33", "2.33 × 3 ≈ 7"}, {}, 0, 0},
        // An intermediate no line works out: the square of the base, 0.11108889.
        {{"Volume = ((1)/(3)) × 0.11 × 99 = 3.63cm³"}, {"0.3333cm", "99cm"}, 1, 1},
        {{"Volume = ((1)/(3)) × 0.25 × 99 = 8.25cm³"}, {"0.5cm", "99cm"}, 0, 0}, // 0.25 exact
        {{"(2.675 + 1234.5675) × 0.5 × 0.375 = 231.98cm²"}, {"2.675", "1234.5675", "0.375"}, 0, 0},
        {{"0.60 × 2 = 1.20", "0.20 × 2 = 0.40"}, {"0.45"}, 0, 0}, // 0.20 is the last line's
        // A right triangle's third angle worked exactly from its angle as shown (89.9475 shown as
        // 89.95), and only in that form and exactly.
        {{"angle ø = tan⁻¹(300/0.275) = 89.95°", "Third angle = 180 - (89.95 + 90) = 0.05"},
         {},
         1,
         0},
        {{"angle ø = tan⁻¹(65535/4) = 89.997°", "Third angle = 180 - (89.997 + 90) = 0.003"},
         {},
         1,
         0},
        {{"angle ø = tan⁻¹(300/0.275) = 89.9475°", "Third angle = 180 - (89.9475 + 90) = 0.05"},
         {},
         1,
         1},
        {{"angle ø = tan⁻¹(300/0.275) = 89.95°", "Other angle = 180 - (89.95 + 90) = 0.05"},
         {},
         1,
         1},
        {{"angle ø = tan⁻¹(300/0.275) = 89.95°", "Third angle = 2 × 89.95 - 179.85 = 0.05"},
         {},
         1,
         1},
    };
    for (const Case& c : cases) {
        int checked = 0;
        const auto off = statements::AnswersWorkedFromRounded(c.lines, c.values, &checked);
        EXPECT_EQ(checked, c.checked) << c.lines.join(" | ").toStdString();
        EXPECT_EQ(int(off.size()), c.off) << c.lines.join(" | ").toStdString();
    }
}

// An area worked with π written as a decimal holds as shown, but is held to the area worked with π
// itself at its places, its conversion to m² too; a length, or a sum without π, is not read.
TEST(DecimalStatements, HoldAnAreaWorkedWithPiToTheTrueArea) {
    struct Case {
        QString line;
        int checked;
        int off;
    };
    const Case cases[] = {
        {"Total Circle Area = 3.141593 × (133cm)² = 55571.64cm² = 5.56m²", 1, 1},
        {"Total Circle Area = π × (133cm)² = 55571.63cm² = 5.56m²", 1, 0},
        {"Total Circle Area = π × (133cm)² = 55571.63cm² = 5.55m²", 1, 1}, // the m² off
        {"Area = 3.1415927 × 20000cm × 20000cm = 1256637080cm² = 125663.71m²", 1, 1},
        {"Area = π × 20000cm × 20000cm = 1256637061.44cm² = 125663.71m²", 1, 0},
        {"Area = 3.14159265 × 65535cm × 65535cm = 13492625917.41cm² = 1349262.59m²", 1, 1},
        {"Area = π × 65535cm × 65535cm = 13492625932.83cm² = 1349262.59m²", 1, 0},
        {"Sector Area = ((75)/(360)) × π × (127cm)² = 10556.41cm² = 1.06m²", 1, 0},
        {"End = 3.14 × 17.59² = 971.54cm²", 1, 1},
        {"Total Circle Area = 3.142 × (139.1539cm)² = 6.08m²", 1, 0}, // true at its places
        {"Arc length = ((40)/(360)) × 2 × 3.141593 × 137cm = 95.63cm", 0, 0},
        {"Area = 3.15 × 2 = 6.30cm²", 0, 0},
        {"Area = 3.14 × 17.59² ≈ 971.54cm²", 0, 0},
    };
    for (const Case& c : cases) {
        int checked = 0;
        EXPECT_EQ(int(AreasOffTruePi(c.line, &checked).size()), c.off) << c.line.toStdString();
        EXPECT_EQ(checked, c.checked) << c.line.toStdString();
    }
}

TEST(DecimalStatements, FindANumbersTail) {
    for (const char* line :
         {"63.2 × 0.325 = 20.539999", "Ans c = 123.450005 / 25", "0.45 × 0.45 = 0.20249999",
          "Circumference angle = (10.0125 - 10)/2 = .00624999999999964°",
          "Cos (0.125) = .999997600000269", "= .861499999999999°", "1018591635.788130000000²",
          "= 1881676417513890000000000", "= 2333333300000000", "= 72057594037927937"}) {
        EXPECT_TRUE(ShowsATail(line)) << line;
    }
    for (const char* line :
         {"Cash price £175000.99", "8⁻⁶ = 0.00000381", "Cos (0.125) = 0.9999976",
          "= 281462092005375", "= 1.88167641751389E+24", "123456790 × 2", "100000000000000000000",
          "= 0.0000305", "9999 × 9999 = 99980001", "£999999999999999", "Value year. 3. £1102499.99",
          "= 9.50000000000012E+15cm²", "16^14 = 72057594037927936", "Decimal = 5376.071533203125",
          "= 2000000000000000", "= 3000000000000016 × a", "= 1035630554519925cm²",
          "£1113025000000000"}) {
        EXPECT_FALSE(ShowsATail(line)) << line;
    }
}

// A right triangle's angle just under 90, shown with the fewest places that keep it under 90, is
// no tail where the tangent's rows state it or work the third angle from it; anywhere else it is.
TEST(DecimalStatements, TakeAnAngleJustUnderARightAngleForNoTail) {
    using statements::WithoutAnAngleJustUnderARightAngle;
    for (const char* line :
         {"angle ø = 89.999998°", "angle ø = tan ^-1  ( ((123456790)/(4)) ) = 89.999998°",
          "Third angle = 180 - (89.999998 + 90) = 2E-06"}) {
        EXPECT_FALSE(ShowsATail(WithoutAnAngleJustUnderARightAngle(line))) << line;
    }
    for (const char* line :
         {"Angle = 89.999998°", "angle ø = 89.999998° + 1", "angle ø = 20.539999°",
          "Third angle = 180 - (89.999998 + 90) = 1.0000001999999"}) {
        EXPECT_TRUE(ShowsATail(WithoutAnAngleJustUnderARightAngle(line))) << line;
    }
}

TEST(DecimalStatements, FindALeftoverFarBelowTheData) {
    EXPECT_TRUE(ShowsALeftoverBelowItsData("Qrt. Avg. (-0.83) 0.13 0.70 7.401487E-17"));
    EXPECT_TRUE(ShowsALeftoverBelowItsData("= (-2.77555756156289E-17)"));
    EXPECT_FALSE(ShowsALeftoverBelowItsData("Qrt. Avg. (-0.83) 0.13 0.70 0"));
    EXPECT_FALSE(ShowsALeftoverBelowItsData("= 4.63E-05"));
    EXPECT_FALSE(ShowsALeftoverBelowItsData("P = 1.65E-08 and 1.25E+20"));
}

TEST(DecimalStatements, FindANegativeSquaredWithoutItsBracket) {
    EXPECT_TRUE(SquaresANegativeWithoutBracket("C to A is = √(-90² + 50²) = 103 miles"));
    EXPECT_TRUE(SquaresANegativeWithoutBracket("-3² = 9"));
    EXPECT_FALSE(SquaresANegativeWithoutBracket("√((-90)² + 50²) = 103 miles"));
    EXPECT_FALSE(SquaresANegativeWithoutBracket("c = 50² - 90²"));
    EXPECT_FALSE(SquaresANegativeWithoutBracket("x = -3 + 4²"));
}

TEST(DecimalStatements, FindAStepThatDividesByZero) {
    for (const char* line :
         {"divide each side by 0", "0x/0 = 5/0", "x = 5/0", "Check. 0/0 = 0", "3/0 + 1/8 = 4/0",
          "12 ÷ 0 = ", "S = ((5)/(0))", "Multiply each side by 0", "((0 - 0)/(0 - 0))"}) {
        EXPECT_TRUE(ShowsADivisionByZero(line)) << line;
    }
    for (const char* line :
         {"x = 5/0.5", "12 ÷ 0.25 = 48", "0 × 5 = 0", "0/8 = 0", "No solution: x ÷ 0 is undefined.",
          "Gradient = ((0)/(0)) = undefined", "x = ((-(-4))/(0 + 1)) = 4.00", "0 ^0 ÷ 0 ^0 ÷ 0 ^0",
          "((x)/(0)) = 2"}) {
        EXPECT_FALSE(ShowsADivisionByZero(line)) << line;
    }
}

} // namespace
} // namespace quorinth
