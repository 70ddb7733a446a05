// The page drawers of the Powers and Indices window.
//
// A line whose value cannot be formed (0 to a negative power, a zero divisor) or does not fit the
// precision the line is written in is left out whole; the rest of the page is drawn.

#include "platform/PictureBox.h"
#include "platform/core/Errors.h"
#include "platform/core/Numeric.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FigureMarks.h"
#include "toolkit/Formatters.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/PageText.h"
#include "toolkit/SharedState.h"
#include "toolkit/TextPrimitives.h"
#include "topics/algebra_rules/AlgebraTexts.h"
#include "topics/numbers/PowersIndices.h"
#include "topics/numbers/StandardFormWorking.h"
#include "topics/numbers/WorkedFigures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string_view>

namespace quorinth {

namespace {

// The base text written count times (at least once), each after the first with its " × ": 7 and 4
// give "7", "× 7", "× 7", "× 7".
QStringList RepeatedFactors(const QString& base, int count) {
    QStringList factors{base};
    for (int factor = 1; factor < count; ++factor) {
        factors << Times + " " + base;
    }
    return factors;
}

// An index as the pages write it: 4, (-3).
QString IndexText(int index) {
    return FormatWhole(index);
}

// The root sign with the bold flag taken by value.
void PrintRoot(int x, int y, int size, std::int32_t colour, const QString& radicand, bool bold) {
    std::int16_t weight = bold ? True : False;
    PrintSquareRoot(ToInt16(x), ToInt16(y), ToInt16(size), "", colour, True, radicand, weight);
}

// The example of each page for the equation editor, in colour 8 and size 8, one line every 20
// units from y.
void DrawEditorExample(int x, int y, const QString& values, const QString& formula) {
    RESUME_NEXT(PrintTextWidth(x, y, "Example.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(x, y + 20, values, 8, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(x, y + 40, "Equation Editor.", 8, 8, NotBold, Underlined));
    RESUME_NEXT(PrintTextWidth(x, y + 60, formula, 8, 8, NotBold));
}

// A power of a row of powers: its text, and its index raised after it, both in its colour.
struct RowPower {
    QString text;
    QString index;
    std::int32_t colour;
};

// Where a row of powers stands: from x at y, each power gap units after the one before, its index
// indexGap units after its text and raise units higher; the row ends before right.
struct PowerRow {
    int x;
    int y;
    int gap;
    int indexGap;
    int raise;
    bool indexBold;
    int right;
};

// An index is drawn two sizes smaller than its power's text.
int IndexSize(int size) {
    return size - 2;
}

int PowerWidth(const PowerRow& row, const RowPower& power, int size) {
    return MeasureText(power.text, size, Bold) + row.indexGap +
           MeasureText(power.index, IndexSize(size), row.indexBold);
}

int PowerRowWidth(const PowerRow& row, std::span<const RowPower> powers, int size) {
    int total = row.gap * (int(powers.size()) - 1);
    for (const RowPower& power : powers) {
        total += PowerWidth(row, power, size);
    }
    return total;
}

// Long written-out powers that do not fit the picture's width go on to small lines this far apart.
constexpr LineWrap WrittenOutWrap{.size = SmallestFittedSize, .step = 11};

// The powers in bold size 10, their indices in size 8, or in the largest smaller sizes at which
// the row ends before its right, so that long bases keep inside the picture or clear of the text
// beyond; where even the smallest size would not, a power that would pass the right starts a
// further line WrittenOutWrap.step lower.
void PrintPowerRow(const PowerRow& row, std::span<const RowPower> powers) {
    int size = 10;
    RESUME_NEXT(size = FittingSize(10, row.right - row.x, [&](int candidate) {
                    return PowerRowWidth(row, powers, candidate);
                }));
    int y = row.y;
    for (const RowPower& power : powers) {
        int x = row.x;
        if (&power != &powers.front()) {
            RESUME_NEXT(x = RightOfLast(row.gap));
            if (x + PowerWidth(row, power, size) > row.right) {
                x = row.x;
                y += WrittenOutWrap.step;
            }
        }
        RESUME_NEXT(PrintTextWidth(x, y, power.text, power.colour, size, Bold));
        RESUME_NEXT(PrintTextWidth(RightOfLast(row.indexGap), y - row.raise, power.index,
                                   power.colour, IndexSize(size), row.indexBold));
    }
}

// What sets the dividing page apart from its multiplying twin.
struct IndexLaw {
    std::int32_t dividerColour;
    std::array<std::int32_t, 3> powerColours; // n1, n2, n3
    QString sumLabel;
    std::int32_t sumColour;
    int laterSign;  // the sign i2 and i3 take in the combined index
    QString joiner; // between the indices of the sum and of the rule: " + " or " - "
    QString sign;   // of the first form and of the rule: × or ÷
    std::int32_t combinedColour;
    int combinedGap; // from the combined power's base to its index
    std::int32_t writtenColour;
    bool valueForEverySum; // else only for a positive sum
    std::int32_t valueColour;
    std::int32_t ruleColour;
    std::int32_t ruleIndexColour;
    QString ruleText;
    QString exampleValues;
    QString exampleFormula;

    // The combined index: i1 + i2 + i3 or i1 - i2 - i3 (at most 27 in magnitude).
    int combined(int i1, int i2, int i3) const { return i1 + laterSign * (i2 + i3); }

    // Whether powers of 0 with these indices combine: 0 to a negative power does not exist, and
    // dividing by 0 to a positive power divides by 0.
    bool combinesPowersOfZero(const std::array<int, 3>& indices) const {
        for (std::size_t power = 0; power < indices.size(); ++power) {
            const bool divisor = power > 0 && laterSign < 0;
            if (indices[power] < 0 || (divisor && indices[power] > 0)) {
                return false;
            }
        }
        return true;
    }
};

const IndexLaw Multiplying{.dividerColour = 3,
                           .powerColours = {12, 9, 2},
                           .sumLabel = "Sum of Indices = ",
                           .sumColour = 1,
                           .laterSign = 1,
                           .joiner = " + ",
                           .sign = Times,
                           .combinedColour = 5,
                           .combinedGap = 0,
                           .writtenColour = 2,
                           .valueForEverySum = true,
                           .valueColour = 4,
                           .ruleColour = 6,
                           .ruleIndexColour = 12,
                           .ruleText = "Simply add the indices.",
                           .exampleValues = "base b = 8 : i1 x = 3 : i2 y = -5",
                           .exampleFormula = "b^(x + y)"};

const IndexLaw Dividing{.dividerColour = 7,
                        .powerColours = {2, 4, 5},
                        .sumLabel = "Sum of Indices  = ",
                        .sumColour = 12,
                        .laterSign = -1,
                        .joiner = " - ",
                        .sign = Divide,
                        .combinedColour = 9,
                        .combinedGap = 2,
                        .writtenColour = 1,
                        .valueForEverySum = false,
                        .valueColour = 6,
                        .ruleColour = 4,
                        .ruleIndexColour = 9,
                        .ruleText = "Subtract the indices.",
                        .exampleValues = "base b = 5 : i1 x = 2 : i2 y = 3",
                        .exampleFormula = "b^(x - y)"};

// "= numerator / denominator" at (x, y) in size 10 bold, or in the largest smaller size at which it
// ends before the picture's right edge.
void PrintFittedFraction(int x, int y, std::int32_t colour, const QString& numerator,
                         const QString& denominator) {
    const int size = FittingSize(10, PictureTextLimit() - x, [&](int candidate) {
        return int(MeasureFraction(ToInt16(candidate), "", True, numerator, denominator, Bold));
    });
    PrintFractionAt(x, y, size, "", colour, true, numerator, denominator, Bold);
}

// 1 over the factors written out, as PrintFittedFraction draws it from x; where even the smallest
// size would run past the picture's edge, the denominator holds the factors that end before it
// (shown) and the rest follow on small lines under it from the bar's left end (furtherX).
struct WrittenOutReciprocal {
    int x;
    QStringList factors;
    qsizetype shown;
    int furtherX;

    bool wraps() const { return shown < factors.size(); }
    QString denominator() const { return factors.first(shown).join(' '); }
    QStringList further() const { return factors.sliced(shown); }
};

WrittenOutReciprocal LayOutReciprocal(int x, const QStringList& factors) {
    const int room = PictureTextLimit() - x;
    const auto fractionWidth = [&](qsizetype count) {
        return int(MeasureFraction(SmallestFittedSize, "", True, "1",
                                   factors.first(count).join(' '), Bold));
    };
    WrittenOutReciprocal reciprocal{
        .x = x, .factors = factors, .shown = factors.size(), .furtherX = x};
    while (reciprocal.shown > 1 && fractionWidth(reciprocal.shown) > room) {
        --reciprocal.shown;
    }
    reciprocal.furtherX = x + fractionWidth(reciprocal.shown) -
                          MeasureText(reciprocal.denominator(), SmallestFittedSize, Bold);
    return reciprocal;
}

// The denominator's top below the fraction's y at the smallest size.
constexpr int SmallDenominatorDrop = SmallestFittedSize - 2;

// How far below the fraction's y the lines of a wrapping reciprocal end.
int WrappedReciprocalDepth(const WrittenOutReciprocal& reciprocal) {
    const int furtherLines =
        FittedLineCount(reciprocal.furtherX, reciprocal.further(), SmallestFittedSize, Bold,
                        PictureTextLimit(), WrittenOutWrap);
    return SmallDenominatorDrop + WrittenOutWrap.step * (furtherLines + 1);
}

void PrintReciprocal(const WrittenOutReciprocal& reciprocal, int y, std::int32_t colour) {
    if (!reciprocal.wraps()) {
        PrintFittedFraction(reciprocal.x, y, colour, "1", reciprocal.factors.join(' '));
        return;
    }
    PrintFractionAt(reciprocal.x, y, SmallestFittedSize, "", colour, true, "1",
                    reciprocal.denominator(), Bold);
    PrintFittedPieces(reciprocal.furtherX, y + SmallDenominatorDrop + WrittenOutWrap.step,
                      reciprocal.further(), colour, SmallestFittedSize, Bold, PictureTextLimit(),
                      WrittenOutWrap);
}

// A power written out as its factors stands on one line in size 10, or smaller where long factors
// would run past the picture's edge, or on small lines where even the smallest size would, which
// start higher where more of them are needed than fit above the power's value. A reciprocal
// written out on small lines starts higher too, but no higher than clear of the combined power
// above it; the value below moves down as far as its lines still need.
// Pages 2 and 3 write it from y 160 and the value at y 200.
constexpr int WrittenOutRow = 160;
constexpr int ValueRow = 200;
constexpr int LowestReciprocalRow = 145;

// A power too small for a double (10^15 to the power -27 is 10^-405), in exponent form from its
// logarithm with the seven figures a listing shows, not the 0 the double rounds it to.
QString TinyPowerText(double base, int sum) {
    constexpr int ListedFigures = 7;
    const double tenths = sum * std::log10(std::fabs(base));
    double exponent = std::floor(tenths);
    QString mantissa = QString::number(std::pow(10.0, tenths - exponent), 'g', ListedFigures);
    if (mantissa == u"10") {
        mantissa = "1";
        ++exponent;
    }
    const bool negative = base < 0 && sum % 2 != 0;
    return (negative ? "-" : "") + mantissa + "E" + QString::number(exponent, 'f', 0);
}

// The decimal a typed single stands for, in long double (which holds its few figures exactly),
// and how many significant figures it has.
struct TypedDecimal {
    long double value;
    int figures;
};

TypedDecimal ReadTyped(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, std::end(buffer) - 1, DecimalValue(value),
                                       std::chars_format::scientific);
    *written.ptr = '\0';
    const std::string_view text(buffer, written.ptr);
    const std::string_view mantissa = text.substr(0, text.find('e'));
    const auto figures = std::count_if(mantissa.begin(), mantissa.end(),
                                       [](char letter) { return letter >= '0' && letter <= '9'; });
    return {std::strtold(buffer, nullptr), int(figures)};
}

// The figures an exact product holds (its units are below 2^127).
constexpr int ExactProductFigures = 38;

// base to the power sum, rounded once to the figures a double holds right. Worked exactly from
// the typed decimal while the product's figures fit (0.45 to the 12th is 6.8952523554931640625E-05,
// which the product in double reads as …317 at fifteen figures; 1.005 to the 5th is the half
// 1.025251253128125), past that in long double, whose error lies far below the fifteenth figure.
double WorkedPower(float base, int sum) {
    const TypedDecimal typed = ReadTyped(base);
    const int factors = std::abs(sum);
    if (typed.figures * factors > ExactProductFigures) {
        return ExactDecimal(1).times(std::pow(typed.value, sum));
    }
    const ExactDecimal factor = ExactDecimal::Of(base);
    ExactDecimal power(1);
    for (int count = 0; count < factors; ++count) {
        power = power * factor;
    }
    return sum < 0 ? ExactDecimal::Quotient(ExactDecimal(1), power) : power.value();
}

// A worked value as the value lines write it: its signed number text (" 2401", " .343"), or under
// 0.1 with three significant figures as every page writes such a result ("0.00292", not
// ".00291545189504373").
QString ValueLineText(double value) {
    return IsUnderATenth(value) ? SmallResultText(value) : ListingText(value);
}

// base to the power sum as a page's value line writes it, or "too large" past the double range.
QString PowerValueText(float base, int sum) {
    const double decimal = DecimalValue(base);
    const double power = std::pow(decimal, sum);
    if (power == 0 && decimal != 0) {
        return TinyPowerText(decimal, sum);
    }
    return std::isfinite(power) ? ValueLineText(WorkedPower(base, sum)) : TooLargeResult;
}

// The combined power of pages 2 and 3, written out and evaluated.
void DrawCombinedPower(const IndexLaw& law, float base, const QString& baseText, int sum) {
    RESUME_NEXT(PrintTextWidth(150, 120, " = " + baseText, law.combinedColour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(law.combinedGap), 115, IndexText(sum),
                               law.combinedColour, 8, Bold));
    const int factors = std::abs(sum);
    int valueRow = ValueRow;
    if (sum < 0) {
        SkipFailure([&] {
            const WrittenOutReciprocal reciprocal =
                LayOutReciprocal(150, RepeatedFactors(baseText, factors));
            int top = WrittenOutRow;
            if (reciprocal.wraps()) {
                const int depth = WrappedReciprocalDepth(reciprocal);
                top = std::clamp(ValueRow - depth, LowestReciprocalRow, WrittenOutRow);
                valueRow = std::max(ValueRow, top + depth);
            }
            PrintReciprocal(reciprocal, top, law.writtenColour);
        });
    } else if (sum == 0) {
        RESUME_NEXT(PrintTextWidth(150, WrittenOutRow, " = 1", law.writtenColour, 10, Bold));
    } else {
        SkipFailure([&] {
            const QStringList pieces = QStringList{"="} + RepeatedFactors(baseText, factors);
            const int lines =
                FittedLineCount(150, pieces, 10, Bold, PictureTextLimit(), WrittenOutWrap);
            const int top = std::min(WrittenOutRow, ValueRow - WrittenOutWrap.step * lines);
            PrintFittedPieces(150, top, pieces, law.writtenColour, 10, Bold, PictureTextLimit(),
                              WrittenOutWrap);
        });
    }
    if (law.valueForEverySum || sum > 0) {
        RESUME_NEXT(PrintTextWidth(150, valueRow, " = " + PowerValueText(base, sum),
                                   law.valueColour, 10, Bold));
    }
}

// Pages 2 and 3: three powers of one base combined by the law, written out and evaluated, with
// the rule in symbols.
void DrawIndexLaw(const IndexLaw& law, float base, const QString& baseText,
                  std::array<int, 3> indices) {
    const std::array<QString, 3> indexTexts = {IndexText(indices[0]), IndexText(indices[1]),
                                               IndexText(indices[2])};
    const int sum = law.combined(indices[0], indices[1], indices[2]);

    RESUME_NEXT(DrawDivider(60, law.dividerColour));
    RESUME_NEXT(DrawDivider(230, law.dividerColour));

    // The three powers on one line.
    std::array<RowPower, 3> powers;
    for (int power = 0; power < 3; ++power) {
        powers[power] = {"n" + QString::number(power + 1) + " = " + baseText, indexTexts[power],
                         law.powerColours[power]};
    }
    RESUME_NEXT(PrintPowerRow({.x = 75,
                               .y = 20,
                               .gap = 100,
                               .indexGap = 2,
                               .raise = 2,
                               .indexBold = Bold,
                               .right = PictureTextLimit()},
                              powers));

    // The sum of the indices, clear of the first form beside it.
    constexpr int FirstFormX = 350;
    const RowPower sumPower{law.sumLabel + baseText,
                            indexTexts[0] + law.joiner + indexTexts[1] + law.joiner + indexTexts[2],
                            law.sumColour};
    PrintPowerRow({.x = 30,
                   .y = 80,
                   .gap = 0,
                   .indexGap = 2,
                   .raise = 5,
                   .indexBold = Bold,
                   .right = FirstFormX - 10},
                  std::span(&sumPower, 1));

    // The first form.
    int firstFormFactorsX = FirstFormX;
    RESUME_NEXT(PrintTextWidth(FirstFormX, 80, "Original form.", 8, 8, NotBold));
    RESUME_NEXT(firstFormFactorsX = RightOfLast(10));
    std::array<RowPower, 3> factors;
    for (int power = 0; power < 3; ++power) {
        factors[power] = {power == 0 ? baseText : law.sign + " " + baseText, indexTexts[power], 8};
    }
    RESUME_NEXT(PrintPowerRow({.x = firstFormFactorsX,
                               .y = 80,
                               .gap = 5,
                               .indexGap = 1,
                               .raise = 2,
                               .indexBold = NotBold,
                               .right = PictureTextLimit()},
                              factors));

    // Powers of 0 that do not combine have no combined power: the first form says so.
    if (base == 0 && !law.combinesPowersOfZero(indices)) {
        RESUME_NEXT(PrintTextWidth(RightOfLast(10), 80, "= " + UndefinedResult, 8, 10, Bold));
    } else {
        DrawCombinedPower(law, base, baseText, sum);
    }

    // The rule in words and symbols.
    RESUME_NEXT(PrintTextWidth(20, 250, "Number n = base : index = 'to the power of'",
                               law.ruleColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 270, law.ruleText, law.ruleColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 290, "n", law.ruleColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 288, "i1", law.ruleIndexColour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 290, law.sign + " n", law.ruleColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 288, "i2", law.ruleIndexColour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 290, law.sign + " n", law.ruleColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 288, "i3", law.ruleIndexColour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 290, "= n", law.ruleColour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 288, "i1" + law.joiner + "i2" + law.joiner + "i3",
                               law.ruleIndexColour, 8, NotBold));
    RESUME_NEXT(PrintTextWidth(20, 305, "Zero index = n to the power of zero which equals 1.",
                               law.ruleColour, 8, Bold));

    DrawEditorExample(470, 240, law.exampleValues, law.exampleFormula);
}

// One number of the standard form page: its text with the index as its exponent, in its colour.
struct Power {
    QString number;
    QString index;
    std::int32_t colour;
};

// The number gap units right of the last piece, and its index as its exponent just after it.
void PrintPower(const Power& power, int gap, int y) {
    RESUME_NEXT(PrintTextWidth(RightOfLast(gap), y, power.number, power.colour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), y - 2, power.index, power.colour, 8, Bold));
}

} // namespace

void PowersIndices::PowersOfNumbersub() {
    const QString base = baseText();
    const int index = Index1;
    const int factors = std::abs(index);
    const QString indexText = IndexText(index);

    RESUME_NEXT(DrawDivider(60, 7));
    RESUME_NEXT(DrawDivider(240, 7));
    RESUME_NEXT(showBaseLabel());
    RESUME_NEXT(PrintTextWidth(320, 20, "Base number = " + base, 12, 10, Bold));
    std::int16_t nWidth = 0;
    RESUME_NEXT(nWidth = PrintTextWidth(100, 70, "n = " + base, 12, 10, Bold));
    RESUME_NEXT(PrintTextWidth(320, 40, "Index = " + indexText, 9, 10, Bold));
    RESUME_NEXT(PrintTextWidth(100 + nWidth, 66, indexText, 9, 8, Bold));

    // Powers of the decimal typed, in double precision: 2.675 squared is 7.155625.
    const double typedBase = DecimalValue(BaseNumber);
    if (index < 0 && typedBase == 0) {
        // 0 to a negative power would divide 1 by 0: it does not exist.
        RESUME_NEXT(PrintTextWidth(100, 100, " = " + UndefinedResult, 2, 10, Bold));
    } else if (index < 0) {
        RESUME_NEXT(PrintReciprocal(LayOutReciprocal(100, RepeatedFactors(base, factors)), 100, 2));
        RESUME_NEXT(PrintFractionAt(100, 140, 10, "As a simplified fraction.", 5, true, "1",
                                    ListingText(CheckedPower(typedBase, factors)), Bold));
        RESUME_NEXT(PrintTextWidth(
            100, 180,
            "Decimal = " + ValueLineText(CheckedDivide(1, CheckedPower(typedBase, factors))), 1, 10,
            Bold));
    } else if (index == 0) {
        RESUME_NEXT(PrintTextWidth(100, 100, " = 1", 2, 10, Bold));
    } else {
        SkipFailure([&] {
            const QStringList pieces = QStringList{"="} + RepeatedFactors(base, factors);
            const int lines =
                FittedLineCount(100, pieces, 10, Bold, PictureTextLimit(), WrittenOutWrap);
            PrintFittedPieces(100, std::min(100, 130 - WrittenOutWrap.step * lines), pieces, 2, 10,
                              Bold, PictureTextLimit(), WrittenOutWrap);
        });
        RESUME_NEXT(
            PrintTextWidth(100, 130, " = " + PowerValueText(BaseNumber, index), 1, 8, Bold));
    }

    RESUME_NEXT(PrintTextWidth(
        20, 260, "The index of (n) is the number of times (n) is multiplied together.", 2, 8,
        Bold));
    RESUME_NEXT(PrintTextWidth(20, 275, "(n) to power of 2 is (n) squared.", 2, 8, Bold));
    RESUME_NEXT(PrintTextWidth(20, 290, "(n) to the power of 3 is (n) cubed.", 2, 8, Bold));

    DrawEditorExample(470, 160, "base b = 55 : index x = -5", "b^x");
}

void PowersIndices::FractionalIndicessub() {
    const QString base = baseText();
    const int index = std::abs(Index1); // never negative here: the label shows the magnitude
    const QString indexText = IndexText(index);

    RESUME_NEXT(DrawDivider(60, 12));
    RESUME_NEXT(DrawDivider(210, 12));
    RESUME_NEXT(showBaseLabel());
    RESUME_NEXT(PrintTextWidth(320, 20, "Base number = " + base, 2, 10, Bold));
    RESUME_NEXT(PrintTextWidth(320, 40, "Index = " + indexText, 5, 10, Bold));

    // N with the exponent 1/i, and the i-th root of N.
    RESUME_NEXT(PrintTextWidth(150, 90, "N = " + base, 2, 10, Bold));
    RESUME_NEXT(PrintFractionAt(RightOfLast(-5), 83, 8, "", 5, false, "1", indexText, Bold));
    RESUME_NEXT(PrintRoot(150, 130, 10, 4, base, Bold));
    RESUME_NEXT(PrintTextWidth(160, 121, ListingText(double(index)), 4, 8, Bold));

    // The root's value worked in double, with seven figures like the page's other values (7 and 4
    // give 1.626577, 0.5 and 9 give 0.9258747); the root of index 1 is the base, with every figure
    // typed (123456790). A root of a higher index that ends has no more than five figures, which
    // seven keep (0.0081 and 4 give 0.3). A root under 0.1 has three figures, as every page writes
    // such a result (0.0007 and 2 give 0.0265).
    SkipFailure([&] {
        const double root = std::pow(DecimalValue(BaseNumber), CheckedDivide(1, index));
        const QString rootText = index == 1            ? PlainResultText(root)
                                 : IsUnderATenth(root) ? SmallResultText(root)
                                                       : SevenFigureText(root);
        PrintTextWidth(150, 170, " = " + rootText, 5, 10, Bold);
    });

    RESUME_NEXT(PrintTextWidth(20, 225, "Fractional index = root of number N.", 3, 8, Bold));

    // The square root and the cube root in index and in root notation.
    RESUME_NEXT(PrintTextWidth(20, 260, "Square root.   N", 0, 10, NotBold));
    RESUME_NEXT(PrintFractionAt(RightOfLast(-5), 255, 6, "", 0, false, "1", "2", NotBold));
    RESUME_NEXT(PrintRoot(RightOfLast(10), 260, 10, 0, "N", NotBold));
    std::int16_t cubeWidth = 0;
    RESUME_NEXT(cubeWidth = PrintTextWidth(20, 295, "Cube root.      N", 0, 10, NotBold));
    const int cubeEnd = 20 + cubeWidth;
    RESUME_NEXT(PrintFractionAt(cubeEnd - 5, 289, 6, "", 0, false, "1", "3", NotBold));
    RESUME_NEXT(PrintTextWidth(cubeEnd + 20, 286, "3", 0, 8, NotBold));
    RESUME_NEXT(PrintRoot(cubeEnd + 10, 295, 10, 0, "N", NotBold));

    DrawEditorExample(420, 230, "base b = 8 : index x = 3", "b^(1 / x)");
}

void PowersIndices::MultiplyIndicessub() {
    RESUME_NEXT(showBaseLabel());
    DrawIndexLaw(Multiplying, BaseNumber, baseText(), {Index1, Index2, Index3});
}

void PowersIndices::DivideIndicessub() {
    RESUME_NEXT(showBaseLabel());
    DrawIndexLaw(Dividing, BaseNumber, baseText(), {Index1, Index2, Index3});
}

void PowersIndices::StandardFormsub() {
    const Power powers[] = {{FormatUnroundedDouble(DecimalValue(BaseN1)), IndexText(Index1), 12},
                            {FormatTyped(BaseN2), IndexText(Index2), 9},
                            {FormatTyped(BaseN3), IndexText(Index3), 6},
                            {FormatTyped(BaseN4), IndexText(Index4), 2}};
    RESUME_NEXT(DrawDivider(240, 1));

    // The four numbers, one row each.
    int rowsEnd = 0;
    for (int row = 0; row < 4; ++row) {
        const int y = 10 + 30 * row;
        const std::int32_t colour = powers[row].colour;
        RESUME_NEXT(PrintTextWidth(25, y, "n" + QString::number(row + 1), colour, 10, Bold));
        PrintPower({" = " + powers[row].number, powers[row].index, colour}, 10, y);
        RESUME_NEXT(rowsEnd = std::max<int>(rowsEnd, RightOfLast(0)));
    }
    // The built fraction and the working stand further right where long numbers bring a row
    // near them, so that no row reads on into the working line beside it ("n4 = 150004.125^(-3)
    // = 81 × 25 over ...").
    constexpr int RowsToWorking = 50;
    const int workingX = std::max(180, rowsEnd + RowsToWorking);
    const int fractionX = workingX + 20;

    // The quotient as a built fraction: n1 × n2 over n3 ÷ n4.
    const int numeratorX = fractionX + (Index3 < 0 && Index4 < 0 && Index1 >= 0 ? 10 : 0);
    RESUME_NEXT(PrintTextWidth(numeratorX, 40, powers[0].number, powers[0].colour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 38, powers[0].index, powers[0].colour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 40, Times, 0, 10, Bold));
    PrintPower(powers[1], 10, 40);
    int barEnd = fractionX;
    RESUME_NEXT(barEnd = RightOfLast(0));
    RESUME_NEXT(PrintTextWidth(fractionX, 60, powers[2].number, powers[2].colour, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 58, powers[2].index, powers[2].colour, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), 60, Divide, 0, 10, Bold));
    PrintPower(powers[3], 10, 60);
    RESUME_NEXT(barEnd = std::max<int>(barEnd, RightOfLast(0)));
    RESUME_NEXT(DrawLine(SolidLine, fractionX, 58, 0, float(barEnd - fractionX), 0, 0, ""));

    // The working: each power, the product over the quotient, the result, each line true from the
    // numbers of the line before as they are written; where the result does not exist, its line
    // says so.
    const StandardFormWorking working = WorkStandardForm(
        {DecimalValue(BaseN1), DecimalValue(BaseN2), DecimalValue(BaseN3), DecimalValue(BaseN4)},
        {Index1, Index2, Index3, Index4});
    if (working.worked()) {
        RESUME_NEXT(PrintFittedFraction(workingX, 100, 4,
                                        working.powers[0] + SpacedTimes + working.powers[1],
                                        working.powers[2] + SpacedDivide + working.powers[3]));
        RESUME_NEXT(PrintFittedFraction(workingX, 145, 1, working.product, working.quotient));
    }
    RESUME_NEXT(PrintTextWidth(workingX, 190, " = " + working.result, 8, 10, Bold));

    RESUME_NEXT(PrintTextWidth(
        20, 245, "First calculate the value of each base to the power of the index.", 3, 8, Bold));

    // The rule in symbols; its upper row moves down with the enlargement.
    int upperRow = 270;
    int upperIndex = 265;
    RESUME_NEXT(upperRow = ToInt16(270 + 2 * EnlargeLevel));
    RESUME_NEXT(upperIndex = ToInt16(265 + 2 * EnlargeLevel));
    RESUME_NEXT(PrintTextWidth(50, upperRow, "n1", 0, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), upperIndex, "i1", 0, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), upperRow, Times + " n2", 0, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), upperIndex, "i2", 0, 8, Bold));
    RESUME_NEXT(DrawLine(SolidLine, 50, 290, 0, 70, 0, 0, ""));
    RESUME_NEXT(PrintTextWidth(50, 295, "n3", 0, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 292, "i3", 0, 8, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(5), 295, Divide + " n4", 0, 10, Bold));
    RESUME_NEXT(PrintTextWidth(RightOfLast(1), 292, "i4", 0, 8, Bold));
}

} // namespace quorinth
