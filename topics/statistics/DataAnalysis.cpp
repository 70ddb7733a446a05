/*
 * Builds the DATA ANALYSIS topic window from one table of thirteen pages handed to TopicWindow,
 * each page with its drawer, notes, toolbar mask, action captions, typed values and optional
 * set-up. Typed values go through storing lambdas that check them with CheckInputRange before
 * storing them as singles, and some of these lambdas also clear a running score or restart a page.
 * followToggles rewrites the action captions of eleven page rows from the window's flags
 * (CycleChoice, QuartileArrangeNext, RoundedValues, ShowScatter). captionActions copies the
 * current page's row onto the buttons. triggerClicked acts on a button press by page and index,
 * changes the data or a flag, then recaptions the buttons and calls results.
 */
#include "topics/statistics/DataAnalysis.h"

#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "toolkit/CheckInputRange.h"
#include "toolkit/Formatters.h"
#include "toolkit/InputKinds.h"
#include "toolkit/RandomStream.h"
#include "toolkit/SharedState.h"
#include "toolkit/TopicState.h"
#include "toolkit/ValueLabel.h"
#include "topics/statistics/StatisticsText.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace quorinth {

namespace {

// The action buttons stand further left and are wider than in most windows, in twips.
constexpr std::array<int, 3> ActionLefts = {8640, 6840, 5040};
// One width shared by each action button; the three lefts above step down from 8640 by 1800 twips.
constexpr int ActionWidth = 1815;

// Toolbar masks: every page shows print, copy, notes and calculations; pages 11 and 12 (moving
// average, seasonality) also get the graph button.
constexpr std::int32_t WithCalculations = MaskPrint | MaskCopy | MaskNotes | MaskCalc;
constexpr std::int32_t WithGraph = WithCalculations | MaskGraph;

// Captions reused across several pages' action rows, so a page's row and followToggles name the
// same text.
const QString RandomValues = QStringLiteral("Random Values");
const QString NewValues = QStringLiteral("New Values");

// The largest and smallest limits a page's values take.
constexpr double MostDice = 6;
// The cap on MaxRange for both pages 6 and 7; page 6's MinRange is capped by MaxRange in turn.
constexpr double LargestRange = 999;
// Page 7's range makes ten classes at least one whole number wide.
constexpr double SmallestClassRange = 10;
// Page 8's lower and upper values are each checked against this with AtMost alone; no lower bound
// is passed.
constexpr double LimitMagnitude = 50;
// Pages 9 and 10 take 5 to 24 values; 24 is also the last position filled in XValues and YValues.
constexpr double MostValues = 24;
constexpr double FewestValues = 5;
// Page 9's tolerance lies from 0.3 to 1.
constexpr double LargestTolerance = 1;
constexpr double SmallestTolerance = 0.3;
// Page 11: at most 50 weeks, and at least ten weeks more than the points averaged, so 5 points
// need at least 15 weeks.
constexpr double MostWeeks = 50;
constexpr double WeeksBeyondPoints = 10;
// Page 11's points run from 5 up to the current number of weeks.
constexpr double FewestPoints = 5;
// Page 12 takes 4 to 16 quarters.
constexpr double MostQuarters = 16;
constexpr double FewestQuarters = 4;

// One check for StoreWithin: the bound and the CheckInputRange mode (AtMost, AtLeast or
// AtLeastRaised) to compare the typed value with.
struct Limit {
    double bound;
    std::int16_t mode;
};

// The typed value held to the limits in their order, each with the range message, stored as a
// single.
void StoreWithin(float& variable, double typed, std::initializer_list<Limit> limits) {
    // Every check runs, in the order listed, before the variable is written; what happens on a
    // failed check is up to CheckInputRange.
    for (const Limit& limit : limits) {
        CheckInputRange(typed, limit.bound, limit.mode);
    }
    variable = ToSingle(typed);
}

// Any non-zero flag becomes False and zero becomes True, so a flag holding some other non-zero
// value still flips.
std::int16_t Inverted(std::int16_t flag) {
    return flag != 0 ? False : True;
}

// CycleChoice's next step: 1, 2, 3 and back to 1.
std::int16_t NextCycle(std::int16_t choice) {
    // A 0, the value setDefaults leaves, also steps to 1; anything above 2 goes back to 1, e.g. 3
    // → 1.
    return choice > 2 ? 1 : std::int16_t(choice + 1);
}

// A single page value with its label losing no typed digit, and its own way of storing.
TopicWindow::PageValue SingleValue(const QString& name, const QString& kind, float& value,
                                   std::function<void(double)> store) {
    // The label reads the float through its reference at each call, so it always shows the
    // member's current value; the store callback is moved into the row.
    return {name, kind, [&value] { return FormatTyped(value); }, std::move(store)};
}

// A single page value held from fewest to most, each bound with its range message.
TopicWindow::PageValue BoundedValue(const QString& name, const QString& kind, float& value,
                                    double most, double fewest) {
    // The bounds are copied into the callback and the variable is held by reference; most is
    // checked before fewest, e.g. page 9's value count checks 24 first, then 5.
    return SingleValue(name, kind, value, [&value, most, fewest](double typed) {
        StoreWithin(value, typed, {{most, AtMost}, {fewest, AtLeast}});
    });
}

// Twenty-four values r × 10 + i rounded to one decimal, i their position from 1: their squares and
// products then have two decimals, as page 10's table writes them.
void FillPairValues(std::array<float, 25>& values) {
    // Randomize is called before every fill, so X and Y each get their own draw.
    Randomize();
    for (int i = 1; i <= 24; ++i) {
        // Example: a fraction of 0.4567 at i = 3 gives 4.567 + 3 = 7.567, stored as 7.6; each
        // value lies between i and i + 10, so both arrays rise with position. Position 0 is left
        // untouched.
        values[i] = ToSingle(RoundedDecimal(double(RandomFraction()) * 10 + i, 1));
    }
}

} // namespace

// Pages are listed in the order of the Page enum, so a row's index in this table is its page
// number, the same number that triggerClicked and followToggles use.
DataAnalysis::DataAnalysis()
    : TopicWindow(
          {.name = "DataAnalysis",
           .title = "DATA ANALYSIS",
           .valuePairs = 3,
           .actionLefts = ActionLefts,
           .actionWidth = ActionWidth,
           .drawsWorking = true,
           .pages = {
               {.title = "Frequency Distribution.",
                .draw = [this] { Frequencysub(); },
                .notes = {"Data analysis studies the numerical relationships hidden in large "
                          "amounts of statistical data. Here a random number generator supplies "
                          "the data, which spares typing in many values. This first example draws "
                          "a bar chart of 100 values and how often each of them occurs.",
                          "Three averages are found from the data: the mean, the median and the "
                          "mode. The calculations window shows how each one is worked out from its "
                          "formula.",
                          "The mean is the average of all the values. With a small range of values "
                          "(0 to 9) several values may share the highest frequency, and each of "
                          "them is then a valid mode.",
                          "The median is the middle value of the data in order, or the average of "
                          "the two middle values when there is an even number of them. This simple "
                          "method holds only for a distribution that is symmetrical about the "
                          "mean; for a moderate skew the second formula is used."},
                .toolbar = WithCalculations,
                .actions = QStringList{RandomValues, "Calculate Median"},
                .offsetX = 60,
                .defaults =
                    [this] {
                        // The set-up starts the average cycle at 1 and then draws fresh frequency
                        // data, which itself ends in results.
                        CycleChoice = 1;
                        makeFrequencyData();
                    }},
               {.title = "Standard Deviation.",
                .draw = [this] { StdDeviationsub(); },
                .notes = {QStringLiteral(
                              "Many measured events plot as a \"Normal Distribution\" curve: about "
                              "68% of the outcomes lie within \u00B11 standard deviation of the "
                              "mean, 95% within \u00B12 and 99% within \u00B13 standard "
                              "deviations."),
                          "The normal curve drawn has the typical bell shape, with the ranges of "
                          "1, 2 and 3 standard deviations marked on it.",
                          "The standard deviation measures how widely the values spread about "
                          "their mean; the calculations window shows how it is found.",
                          "In quality control, a 10% sample of a batch of car tyres might have to "
                          "lie within two standard deviations, 95% of them within the tolerance "
                          "allowed, or the whole batch is rejected."},
                .toolbar = WithCalculations,
                .actions = QStringList{RandomValues},
                .offsetX = 60},
               {.title = "Pie Chart.",
                .draw = [this] { PieChartsub(); },
                .notes = {"The random number generator supplies values to show data as a pie "
                          "chart.",
                          QStringLiteral("All the values share one full turn of 360\u00B0, so a "
                                         "common factor, the 'slice factor', is found first and "
                                         "each value is multiplied by it to give its angle."),
                          "Pie charts are popular in presentations; their slices are, more "
                          "accurately, sectors of the circle.",
                          ""},
                .toolbar = WithCalculations,
                .actions = QStringList{RandomValues},
                .offsetX = 75,
                .defaults =
                    [this] {
                        // CycleChoice is also read by pages 0 and 3's captions, so this set-up
                        // changes which caption those rows show.
                        CycleChoice = 1;
                        results(); // the page's action: a drawing of new values
                    }},
               {.title = "Probability Tree.",
                .draw = [this] { ProbTreesub(); },
                .notes = {"Probability is the likelihood of an event, measured on a scale from 0 "
                          "(impossible) to 1 (certain).",
                          "One, two or three coins may each land heads or tails; the tree shows "
                          "every outcome. With one coin there is a half (50%) chance of a head.",
                          "With two coins the chance of two heads is a quarter (25%), and with "
                          "three coins the chance of three heads is one in eight (12.5%).",
                          "Coins are a common example because they have only two outcomes; real "
                          "situations usually need the probabilities to be estimated."},
                .toolbar = WithCalculations,
                .offsetX = 65,
                .defaults = [this] { CycleChoice = 3; }},
               {.title = "Probability Addition Law.",
                .draw = [this] { ProbAdditionsub(); },
                .notes = {"The more tries you have, the better your chance of winning.",
                          "With eight balls, one try gives one chance in eight of a hit, two "
                          "tries two in eight, and so on.",
                          "The result shows the calculated probability beside the score the "
                          "random number generator gives.",
                          "A score must be averaged over many tries before it proves the "
                          "calculated probability."},
                .toolbar = WithCalculations,
                .offsetX = 65},
               {.title = "Probability Multiplication Law.",
                .draw = [this] { ProbMultiplysub(); },
                .notes = {"The probability of the same number turning up on several dice falls "
                          "sharply with every die added: one in six for one die, against one in "
                          "two for a coin.",
                          "A chosen pair turns up on average once in every thirty-six throws of "
                          "two dice.",
                          "Six dice all showing the same chosen number need on average 46656 "
                          "throws.",
                          "Compare the results with real dice dropped from the hand."},
                .toolbar = WithCalculations,
                .values = {SingleValue("No. Dice 1-6", InputKindName::PositiveInteger, DiceCount,
                                       [this](double typed) {
                                           // A new dice count changes the odds, so the throws and
                                           // successes so far are cleared before the count is
                                           // stored.
                                           ThrowCount = 0;
                                           SuccessCount = 0;
                                           // A negative count is taken as positive and zero
                                           // becomes one die: typed −3 stores 3, typed 0 stores 1.
                                           double count = std::abs(typed);
                                           if (count == 0) {
                                               count = 1;
                                           }
                                           // Only the upper bound of six dice is checked here; the
                                           // lower end is already forced to at least 1 above.
                                           StoreWithin(DiceCount, count, {{MostDice, AtMost}});
                                           // The box is refreshed only when the stored count
                                           // differs from what was typed, e.g. typed 0 shows 1.
                                           if (DiceCount != typed) {
                                               ShowStoredValue(FormatRounded(DiceCount));
                                           }
                                       }),
                           {"Dice Value", InputKindName::PositiveInteger,
                            [this] { return FormatRounded(DiceValue); },
                            [this](double typed) {
                                // As with the dice count, a new target value starts the score
                                // again.
                                ThrowCount = 0;
                                SuccessCount = 0;
                                // Rounding is half to even, so 2.5 gives 2 and 3.5 gives 4;
                                // anything below 1 after rounding, including 0, becomes 1.
                                double value = RoundHalfEven(std::abs(typed));
                                if (value < 1) {
                                    value = 1;
                                }
                                // The value is checked against six before it is narrowed to a
                                // 16-bit whole number.
                                CheckInputRange(value, MostDice, AtMost);
                                DiceValue = ToInt16(value);
                                // Typed 2.5 stores 2, so the box is rewritten with 2.
                                if (DiceValue != typed) {
                                    ShowStoredValue(FormatRounded(DiceValue));
                                }
                            }}},
                .offsetX = 100,
                .defaults =
                    [this] {
                        // The page opens with two dice and a cleared score; DiceValue keeps
                        // whatever setDefaults or the user last gave it.
                        DiceCount = 2;
                        SuccessCount = 0;
                        ThrowCount = 0;
                    },
                .countsDrawings = true},
               {.title = "Quartiles.",
                .draw = [this] { Quartilesub(); },
                .notes = {"Quartiles divide a set of data, in order, into four quarters.",
                          "They are the upper, upper-middle, lower-middle and lower quartiles, "
                          "each with its own range of values.",
                          "Examination grades are often given by quartile: the upper quartile "
                          "holds the best quarter of the marks.",
                          "The effect is best seen with a small range of values."},
                .toolbar = WithCalculations,
                .values = {SingleValue(
                               "Min range", InputKindName::PositiveInteger, MinRange,
                               [this](double typed) {
                                   // Any new range restarts page 6: the next drawing draws new
                                   // values rather than the quartile view.
                                   QuartileArrangeNext = False;
                                   QuartileNewValues = True;
                                   // MinRange takes the typed value's magnitude and may not exceed
                                   // the current MaxRange.
                                   StoreWithin(MinRange, std::abs(typed), {{MaxRange, AtMost}});
                                   // A negative entry such as −10 is stored as 10 and the box
                                   // shows 10.
                                   if (MinRange != typed) {
                                       ShowStoredValue(FormatRounded(MinRange));
                                   }
                               }),
                           SingleValue(
                               "Max range", InputKindName::PositiveInteger, MaxRange,
                               [this](double typed) {
                                   QuartileArrangeNext = False;
                                   QuartileNewValues = True;
                                   // MaxRange is capped at 999 only; it is not compared with
                                   // MinRange here.
                                   StoreWithin(MaxRange, std::abs(typed), {{LargestRange, AtMost}});
                                   if (MaxRange != typed) {
                                       ShowStoredValue(FormatRounded(MaxRange));
                                   }
                               })},
                .offsetX = 50},
               {.title = "Cumulative Frequency, Box Plot.",
                .draw = [this] { CumFrequencysub(); },
                .notes = {"Cumulative frequency is shown here on random data shaped to simulate "
                          "a normal distribution; its graph makes changes in the data easier to "
                          "see.",
                          "Joining the points by straight lines gives a cumulative frequency "
                          "polygon; a freehand curve through them is called an ogive.",
                          "There are five steps: list the values, count their frequencies, "
                          "choose the class intervals, add up the cumulative frequency, and plot "
                          "it to draw the ogive.",
                          "The box plot is drawn from five values: the median (the 500th of the "
                          "1000 items), the lower quartile (the 250th), the upper quartile (the "
                          "750th) and the two extremes. It helps to compare two groups, and a "
                          "shift of the median shows skew."},
                .toolbar = WithCalculations,
                .values = {SingleValue("Select Range", InputKindName::PositiveInteger, MaxRange,
                                       [this](double typed) {
                                           // Page 7 stores into the same MaxRange as page 6, so a
                                           // range typed on either page carries over to the other;
                                           // here it must lie from 10 to 999.
                                           StoreWithin(MaxRange, std::abs(typed),
                                                       {{LargestRange, AtMost},
                                                        {SmallestClassRange, AtLeastRaised}});
                                           // The box is refreshed only when the magnitude differs
                                           // from the typed text's value, e.g. −200 shows 200.
                                           if (MaxRange != typed) {
                                               ShowStoredValue(FormatRounded(MaxRange));
                                           }
                                       })},
                .offsetX = 100},
               {.title = "Continuous Even Distribution.",
                .draw = [this] { EvenDistributionsub(); },
                .notes = {"Simulations often need random data with a continuous even "
                          "distribution, every value of a range being equally likely.",
                          "Random values from zero to one come from a built-in function of a "
                          "programming language, from a scientific calculator or from published "
                          "tables.",
                          "To get random values between a lower and an upper limit, the random "
                          "value is multiplied by the range (upper minus lower) and the lower "
                          "limit is added as the start.",
                          "The formulae work with limits of either sign; the second method gives "
                          "whole numbers that include both ends of the range."},
                .toolbar = WithCalculations,
                .values =
                    {SingleValue("Lower Value", InputKindName::Decimal, LowerValue,
                                 [this](double typed) {
                                     // Page 8's limits keep their sign as typed; its default lower
                                     // value is −25.
                                     StoreWithin(LowerValue, typed, {{LimitMagnitude, AtMost}});
                                 }),
                     SingleValue("Upper Value", InputKindName::Decimal, UpperValue,
                                 [this](double typed) {
                                     // The upper value is stored without being compared with the
                                     // lower value.
                                     StoreWithin(UpperValue, typed, {{LimitMagnitude, AtMost}});
                                 })},
                .offsetX = 100,
                .defaults = [this] { makeEvenRandoms(); }},
               {.title = "Sampling Theory.",
                .draw = [this] { Samplingsub(); },
                .notes = {"Sampling judges a whole population from a small part of it.",
                          "A new magazine is sold in 1000 shops; next month's print run is "
                          "predicted from the sales of five to twenty-five shops, the sales "
                          "following a normal distribution.",
                          "The standard deviation and the tolerance give a range of sales about "
                          "the mean.",
                          QStringLiteral("Published tables give the area under the curve: the "
                                         "value 'P' times two is the percentage probability, "
                                         "shown as the blue area. About 68% of values lie within "
                                         "\u00B11, 95% within \u00B12 and 99% within \u00B13 "
                                         "standard deviations.")},
                .toolbar = WithCalculations,
                .values = {BoundedValue("No. Values", InputKindName::PositiveInteger, ValueCount,
                                        MostValues, FewestValues),
                           BoundedValue("Tolerance", InputKindName::PositiveDecimal, Tolerance,
                                        LargestTolerance, SmallestTolerance)},
                .offsetX = 30,
                .defaults = [this] { ValueCount = 24; }},
               {.title = "Correlation Analysis.",
                .draw = [this] { Correlationsub(); },
                .notes = {"Correlation measures how closely two variables, the X and Y values of "
                          "the table, are related: positively or negatively.",
                          "A positive correlation lies between 0 and 1, 1 being an exact linear "
                          "relationship and 0 pure randomness; a negative one lies between -1 and "
                          "0. The scatter graph shows it, and this example correlates more as the "
                          "number of observations grows.",
                          "Examination marks in two subjects, or results in sport, are typical "
                          "examples.",
                          "Large sums are best cross-checked by adding along the rows and down "
                          "the columns."},
                .toolbar = WithCalculations,
                .values = {BoundedValue("No. Values", InputKindName::PositiveInteger, ValueCount,
                                        MostValues, FewestValues)},
                .offsetX = 65,
                .defaults = [this] { ValueCount = 5; }},
               {.title = "Moving Average.",
                .draw = [this] { MovingAveragesub(); },
                .notes = {"A moving average smooths out irregularities in the data so that a "
                          "trend is easier to see.",
                          "Consecutive observations, called 'points', are averaged and the "
                          "average is written opposite the middle of their range; then the first "
                          "term is dropped, the next one added, and so on.",
                          "With few points the average follows the data closely; with many it "
                          "approaches the overall mean.",
                          "It is tedious by hand, but revealing when done every month and "
                          "plotted."},
                .toolbar = WithGraph,
                .values = {SingleValue("Weeks", InputKindName::PositiveInteger, WeekCount,
                                       [this](double typed) {
                                           // The lower bound follows the current PointCount: with
                                           // the default 5 points, weeks run from 15 to 50.
                                           StoreWithin(WeekCount, typed,
                                                       {{MostWeeks, AtMost},
                                                        {PointCount + WeeksBeyondPoints, AtLeast}});
                                       }),
                           SingleValue("No points", InputKindName::PositiveInteger, PointCount,
                                       [this](double typed) {
                                           // Points are checked against the weeks already stored;
                                           // with the default 20 weeks they run from 5 to 20.
                                           StoreWithin(
                                               PointCount, typed,
                                               {{WeekCount, AtMost}, {FewestPoints, AtLeast}});
                                       })},
                .offsetX = 20},
               {.title = "Seasonality.",
                .draw = [this] { Seasonalitysub(); },
                .notes = {"Seasons influence what happens between successive periods, weeks or "
                          "quarters: ice cream sales and television viewing are examples.",
                          "A trend over more than a year shows periods above and below the "
                          "overall average; manufacturers use it to plan resources and "
                          "maintenance.",
                          "Statistical values even out the seasonal differences, and more "
                          "observations give more realistic results.",
                          "The trend line is drawn, and the deviation of each period from it is "
                          "tabulated and averaged in the calculations window, giving a "
                          "correction factor for each period."},
                .toolbar = WithGraph,
                .values = {BoundedValue("No. Quarters", InputKindName::PositiveInteger,
                                        QuarterCount, MostQuarters, FewestQuarters)},
                .offsetX = 0},
           }}) {
    // Captions in the table are rewritten from the members' initial values, so every toggled row
    // starts out matching the state.
    followToggles();
}

// Puts the shared state back to its starting values: page ranges and limits, counts, the dice
// target and the toggles that drive the captions.
void DataAnalysis::setDefaults() {
    QuartileArrangeNext = False;
    // 0 leads page 0's caption to "Calculate Median" and page 3's to "One Coin".
    CycleChoice = 0;
    MinRange = 25;
    MaxRange = DefaultMaxRange;
    // A fraction r gives r × 5 + 1 in 1 to 6, rounded half to even, e.g. r = 0.5 gives 3.5 and so
    // 4.
    DiceValue = ToInt16(RoundHalfEven(double(RandomFraction()) * 5 + 1));
    LowerValue = -25;
    UpperValue = 50;
    QuarterCount = 12;
    WeekCount = 20;
    PointCount = 5;
    Tolerance = 0.8f;
    ShowScatter = False;
    QuartileNewValues = True;
    // The picture may not exist yet, so its tooltip is cleared only when it does.
    if (PictureBox* picture = Picture1()) {
        picture->setToolTip(QString());
    }
    UnloadForm(QStringLiteral("Plotform"));
    // Runs after the flags are reset, so the captions match the restored state.
    followToggles();
}

// Page 10 has pairs before its first New Values press, which fills them the same way.
void DataAnalysis::prepareOnLoad() {
    FillPairValues(XValues);
    FillPairValues(YValues);
}

// The base handler runs first; Plotform is hidden afterwards.
void DataAnalysis::Picture1_Click() {
    TopicWindow::Picture1_Click();
    HideForm(QStringLiteral("Plotform"));
}

void DataAnalysis::makeFrequencyData() {
    // 100 values in positions 1 to 100 (position 0 unused), each a fraction × 9 rounded half to
    // even, so each lies in 0 to 9.
    Randomize();
    for (int position = 1; position <= 100; ++position) {
        DataValues[position] = ToInt16(RoundHalfEven(double(RandomFraction()) * 9));
    }
    // Frequencies is shared with page 7's class counts, so it must be cleared before page 0 counts
    // into it.
    Frequencies.fill(0);
    for (int position = 1; position <= 100; ++position) {
        // A value of 0 to 9 always indexes within the eleven slots; at() checks the bound anyway.
        ++Frequencies.at(DataValues[position]);
    }
    // The page is drawn again from the new data, which is why the caller returns straight after
    // this.
    results();
}

void DataAnalysis::makeEvenRandoms() {
    Randomize();
    // Twenty fractions in positions 1 to 20; page 8 scales them to its limits when drawing.
    for (int i = 1; i <= 20; ++i) {
        EvenRandoms[i] = RandomFraction();
    }
}

// Same fill as on loading: fresh X and Y columns for page 10.
void DataAnalysis::makeCorrelationPairs() {
    FillPairValues(XValues);
    FillPairValues(YValues);
}

void DataAnalysis::followToggles() {
    // Indexed by CycleChoice: 0 and 1 give "Calculate Median", 2 "Calculate Mode", 3 "Calculate
    // Mean".
    static const std::array<QString, 4> averageNext = {"Calculate Median", "Calculate Median",
                                                       "Calculate Mode", "Calculate Mean"};
    // Indexed by CycleChoice: 0 gives "One Coin", 1 "Two Coins", 2 "Three Coins", and 3 "One Coin"
    // again.
    static const std::array<QString, 4> coinsNext = {"One Coin", "Two Coins", "Three Coins",
                                                     "One Coin"};
    // The clamp keeps the index within 0 to 3 whatever CycleChoice holds, so both lookups stay in
    // bounds.
    const auto choice = std::size_t(std::clamp<std::int16_t>(CycleChoice, 0, 3));
    // Pages 0 and 3 share CycleChoice, so a step on either page changes both rows' second caption.
    pageRow(FrequencyPage).actions = QStringList{RandomValues, averageNext[choice]};
    pageRow(ProbTreePage).actions = QStringList{"Toss Coins", coinsNext[choice]};
    pageRow(ProbAdditionPage).actions = QStringList{"Pointer", "New Balls"};
    pageRow(ProbMultiplyPage).actions = QStringList{"Throw Dice", "Reset Score"};
    // Page 6 has a single action; its caption follows QuartileArrangeNext.
    pageRow(QuartilesPage).actions =
        QStringList{QuartileArrangeNext != 0 ? "Arrange values" : "Random values"};
    pageRow(CumFrequencyPage).actions = QStringList{NewValues};
    // The second caption names the method not in use: "Actual Values" while RoundedValues is set.
    pageRow(EvenDistributionPage).actions =
        QStringList{RandomValues, RoundedValues != 0 ? "Actual Values" : "Rounded Values"};
    pageRow(SamplingPage).actions = QStringList{NewValues};
    pageRow(CorrelationPage).actions =
        QStringList{NewValues, ShowScatter != 0 ? "Clear Scatter" : "Show Scatter"};
    pageRow(MovingAveragePage).actions = QStringList{NewValues};
    pageRow(SeasonalityPage).actions = QStringList{RandomValues};
}

// Refreshes the rows first so the current page's captions reflect any flag just changed.
void DataAnalysis::captionActions() {
    followToggles();
    const QStringList& actions = actionsShown();
    for (int index = 0; index < actions.size(); ++index) {
        // A button that Trigger does not return is skipped; only as many buttons as captions are
        // touched.
        if (QPushButton* trigger = Trigger(index)) {
            trigger->setText(actions[index]);
        }
    }
}

// Handles action button index on page, then recaptions and calls results unless a case returns
// first.
void DataAnalysis::triggerClicked(int page, int index) {
    // The calculations window is hidden on every press, even one that is then ignored.
    HideForm(QStringLiteral("CalcForm"));
    // Pages outside 0 to 12 do nothing more.
    if (page < FrequencyPage || page > SeasonalityPage) {
        return;
    }
    if (index == 0) {
        switch (page) {
        case FrequencyPage:
            // makeFrequencyData already calls results and no caption changes, so the press ends
            // here.
            makeFrequencyData();
            return;
        case ProbAdditionPage:
            // A pointer turn draws onto the page as it stands, so neither recaptioning nor results
            // follow.
            pointerTurn();
            return;
        case QuartilesPage:
            // Page 6's only button flips whether the next drawing draws new values.
            QuartileNewValues = Inverted(QuartileNewValues);
            break;
        case CumFrequencyPage:
            // Pages with no case here (1, 2, 3, 5, 9, 11, 12) go straight to recaptioning and
            // results.
            ToolbarCalc = True;
            break;
        case EvenDistributionPage:
            makeEvenRandoms();
            break;
        case CorrelationPage:
            makeCorrelationPairs();
            break;
        default:
            break;
        }
    } else if (page == QuartilesPage) {
        return;
    } else if (index == 1) {
        switch (page) {
        case FrequencyPage:
            // The frequency page's second button also sets ToolbarCalc and steps to the next
            // average, e.g. 2 → 3.
            ToolbarCalc = True;
            CycleChoice = NextCycle(CycleChoice);
            break;
        case ProbTreePage:
            // The coin count cycles on the shared CycleChoice, e.g. 3 → 1.
            CycleChoice = NextCycle(CycleChoice);
            break;
        case ProbAdditionPage:
            // Clears page 4's pointer game: tries, hits, angle and ball all start again.
            PointerTries = 0;
            HitCount = 0;
            PointerAngle = 0;
            PointerBall = 0;
            ShowTriggers(True, False, False);
            break;
        case ProbMultiplyPage:
            // Successes are cleared now; ResetScore tells the next drawing to clear the rest of
            // the score.
            ResetScore = True;
            SuccessCount = 0;
            break;
        case EvenDistributionPage:
            // Switches page 8 between actual values and the whole-number method.
            RoundedValues = Inverted(RoundedValues);
            break;
        case CorrelationPage:
            // Switches page 10's scatter graph on or off.
            ShowScatter = Inverted(ShowScatter);
            break;
        default:
            break;
        }
    }
    // Captions first, so a flipped flag's new caption is on the buttons before results runs.
    captionActions();
    results();
}

} // namespace quorinth
