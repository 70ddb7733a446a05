#include "platform/PictureBox.h"
#include "platform/core/Numeric.h"
#include "quiz/AssessmentMaths.h"
#include "quiz/QuestionText.h"
#include "toolkit/Arithmetic.h"
#include "toolkit/Drawing.h"
#include "toolkit/ExactDecimal.h"
#include "toolkit/FractionText.h"
#include "toolkit/PageStyle.h"
#include "toolkit/SharedState.h"

#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace quorinth {

namespace {

// One base with its index as an exponent: the base in size 10 and bold at (x, y), the index in
// size 8 two units higher right after it.
void PrintPower(int x, int y, const QString& base, const QString& index, std::int32_t colour) {
    RESUME_NEXT(PrintGiven(x, y, base, colour));
    RESUME_NEXT(PrintPlain(RightOfLast(1), y - 2, index, colour));
}

// A base and its index in the legend: the name, " = " and the base in bold, the index raised.
void PrintLegendEntry(int x, int y, const QString& name, const QString& base, const QString& index,
                      std::int32_t colour) {
    RESUME_NEXT(PrintTextWidth(x, y, name, colour, 8, true));
    RESUME_NEXT(PrintTextWidth(RightOfLast(10), y, " = " + base, colour, 8, true));
    RESUME_NEXT(PrintPlain(RightOfLast(1), y - 2, index, colour));
}

// A power of a base that shows two decimals, from the whole hundredths the base stands for: every
// figure of the hundredths' power is held, and the long double keeps nineteen of the result.
struct ExactPower {
    __int128 hundredths = 1; // the base's hundredths to the index
    int index = 0;
};

ExactPower PowerOf(float base, float index) {
    ExactPower power{1, ToInt32(index)};
    const auto hundredths = std::llround(DecimalValue(base) * 100);
    for (int factor = 0; factor < power.index; ++factor) {
        power.hundredths *= hundredths;
    }
    return power;
}

// A decimal text as the formatters write it: no zero past the second decimal, a whole number bare.
QString WithoutPaddingZeros(QString text) {
    if (text.contains('.')) {
        while (text.endsWith('0') && text.size() - text.indexOf('.') > 3) {
            text.chop(1);
        }
        if (text.endsWith(".00")) {
            text.chop(3);
        }
    }
    return text;
}

__int128 PowerOfTen(int exponent) {
    __int128 power = 1;
    for (int factor = 0; factor < exponent; ++factor) {
        power *= 10;
    }
    return power;
}

// A double holds fifteen significant figures right: no number of the working shows more.
constexpr int MostFigures = 15;

// A number as the working writes it, and whether that text is its exact value.
struct WrittenNumber {
    QString text;
    bool exact = false;
};

// Whether the decimals of a number, after its first significant figure, end in a run of three 0s
// or more and one other figure, or in four 9s or more and one figure at most ("3880002",
// "99999"): the look of figures lost, not of the value's own.
bool EndsInARun(const QString& whole, const QString& decimals) {
    static const QRegularExpression Run(QStringLiteral("^(0{3,}[1-9]|9{4,}\\d?)$"));
    bool significant = whole != "0";
    for (qsizetype place = 0; place < decimals.size(); ++place) {
        if (significant && Run.match(QStringView(decimals).mid(place)).hasMatch()) {
            return true;
        }
        significant = significant || decimals[place] != '0';
    }
    return false;
}

// numerator / denominator (both positive) to the decimals given, worked exactly and rounded a
// half away from zero, as the formatters write it. A rounded value whose decimals would end in a
// run of 0s or 9s is rounded to a decimal fewer, which it stands as near ("174122.388", not
// "174122.3880002"; "42286", not "42285.99999"; "22245352.305001", not "22245352.3050009"), and
// reads as a value, not as figures lost.
WrittenNumber QuotientText(__int128 numerator, __int128 denominator, int decimals) {
    __int128 whole = numerator / denominator;
    __int128 rest = numerator % denominator;
    QString fraction;
    for (int place = 0; place < decimals; ++place) {
        rest *= 10;
        fraction += QChar('0' + int(rest / denominator));
        rest %= denominator;
    }
    const bool exact = rest == 0;
    if (2 * rest >= denominator) {
        qsizetype place = fraction.size() - 1;
        for (; place >= 0 && fraction[place] == '9'; --place) {
            fraction[place] = '0';
        }
        if (place >= 0) {
            fraction[place] = QChar(fraction[place].unicode() + 1);
        } else {
            ++whole;
        }
    }
    QString digits;
    do {
        digits.prepend(QChar('0' + int(whole % 10)));
        whole /= 10;
    } while (whole > 0);
    if (!exact && EndsInARun(digits, fraction)) {
        return QuotientText(numerator, denominator, decimals - 1);
    }
    return {WithoutPaddingZeros(decimals > 0 ? digits + "." + fraction : digits), exact};
}

// The figures before the point of a positive value, negative for a value under 0.1 by the zeros
// after its point: 123.4 has 3, 0.0012 has -2.
int WholeFigures(long double value) {
    return value > 0 ? int(std::floor(std::log10(value))) + 1 : 1;
}

// The most decimals a positive value is written with: those of its fifteen significant figures.
int MostDecimals(long double value) {
    return std::max(MostFigures - WholeFigures(value), 0);
}

// A decimal text as its whole units and the number of its decimals: 12.345 is 12345 and 3.
struct DecimalUnits {
    __int128 units = 0;
    int places = 0;
};

DecimalUnits UnitsOf(const QString& text) {
    DecimalUnits decimal;
    bool afterPoint = false;
    for (const QChar character : text) {
        if (character == '.') {
            afterPoint = true;
        } else {
            decimal.units = decimal.units * 10 + character.digitValue();
            decimal.places += afterPoint ? 1 : 0;
        }
    }
    return decimal;
}

long double PowerValue(const ExactPower& power) {
    return static_cast<long double>(power.hundredths) /
           static_cast<long double>(PowerOfTen(2 * power.index));
}

WrittenNumber PowerText(const ExactPower& power, int decimals) {
    return QuotientText(power.hundredths, PowerOfTen(2 * power.index), decimals);
}

// (p1 × p2) ÷ (p3 ÷ p4), worked from the exact powers.
long double IndexResult(const std::array<ExactPower, 4>& powers) {
    const long double places =
        std::pow(100.0L, powers[2].index - powers[0].index - powers[1].index - powers[3].index);
    return static_cast<long double>(powers[0].hundredths) *
           static_cast<long double>(powers[1].hundredths) *
           static_cast<long double>(powers[3].hundredths) /
           static_cast<long double>(powers[2].hundredths) * places;
}

// A result rounded once, in long double, to the places the formatters write it with: two
// decimals, fewer past thirteen whole figures, a whole number below 2^52 in full and fifteen
// significant figures beyond, so that writing the double rounds nothing again (312716571127.78497
// reads 312716571127.78, where its double's fifteen figures, 312716571127.785, would read .79).
double AtItsPlaces(long double value) {
    const long double magnitude = std::fabs(value);
    const int whole = magnitude >= 1 ? WholeFigures(magnitude) : 1;
    const int places =
        magnitude < WholeFiguresBelow ? std::clamp(MostFigures - whole, 0, 2) : MostFigures - whole;
    const long double scale = std::pow(10.0L, places);
    return double(std::round(value * scale) / scale);
}

QString ResultText(long double value) {
    return CorrectAnswerText(AnswerKind::Decimal, AtItsPlaces(value));
}

// A number as written, in long double, so that a step worked from it keeps every figure shown.
long double AsWritten(const QString& text) {
    return std::strtold(text.toLatin1().constData(), nullptr);
}

// numerator / denominator written with the fewest decimals, from two (three significant figures
// under 0.1) up to fifteen significant figures, for which holds is true of the value as written;
// where none hold, with all fifteen ("1.00015817...", never "1" for 1.000158).
WrittenNumber WrittenFor(__int128 numerator, __int128 denominator,
                         const std::function<bool(long double written)>& holds) {
    const long double value =
        static_cast<long double>(numerator) / static_cast<long double>(denominator);
    const int most = MostDecimals(value);
    const int fewest = std::min(value > 0 && value < 0.1L ? 3 - WholeFigures(value) : 2, most);
    WrittenNumber written = QuotientText(numerator, denominator, fewest);
    for (int decimals = fewest + 1; !holds(AsWritten(written.text)) && decimals <= most;
         ++decimals) {
        written = QuotientText(numerator, denominator, decimals);
    }
    return written;
}

// The working's rows: the four powers, then their product over their quotient, then the result.
// Each number is written with the figures the next step needs to give the result at its places,
// up to the fifteen a double holds right; a row whose numbers are rounded starts with "≈", and
// so does the result where the row before it, as shown, does not give it.
struct IndexWorking {
    std::array<WrittenNumber, 4> powers;
    WrittenNumber product;
    WrittenNumber quotient;
    bool powersExact = false;
    bool givesResult = false;
};

// Whether a product over a quotient, as written, gives the result as its choice writes it.
using GivesResult = std::function<bool(long double product, long double quotient)>;

// The row of the product over the quotient of the powers as the working shows them, each worked
// exactly: the product with the figures the result needs beside the quotient itself, the quotient
// with those it needs beside the product as written; where none do and allFiguresWhereNone says
// so, both with all fifteen, so that the result is as near the row as a double allows.
void WriteProductOverQuotient(IndexWorking& working, const GivesResult& givesResult,
                              bool allFiguresWhereNone) {
    std::array<DecimalUnits, 4> units{};
    std::array<long double, 4> shown{};
    for (int n = 0; n < 4; ++n) {
        units[n] = UnitsOf(working.powers[n].text);
        shown[n] = AsWritten(working.powers[n].text);
    }
    const auto write = [&](const std::function<bool(long double)>& productHolds) {
        working.product = WrittenFor(units[0].units * units[1].units,
                                     PowerOfTen(units[0].places + units[1].places), productHolds);
        const long double product = AsWritten(working.product.text);
        working.quotient =
            WrittenFor(units[2].units * PowerOfTen(units[3].places),
                       units[3].units * PowerOfTen(units[2].places),
                       [&](long double quotient) { return givesResult(product, quotient); });
        working.givesResult = givesResult(product, AsWritten(working.quotient.text));
    };
    write([&](long double product) { return givesResult(product, shown[2] / shown[3]); });
    if (!working.givesResult && allFiguresWhereNone) {
        write([](long double) { return false; });
    }
}

// The power written furthest from its value that can take a decimal more, or -1 for none.
int FurthestPower(const std::array<ExactPower, 4>& powers, const std::array<int, 4>& decimals,
                  const IndexWorking& working) {
    int furthest = -1;
    long double furthestOff = 0;
    for (int n = 0; n < 4; ++n) {
        const long double value = PowerValue(powers[n]);
        const long double off = std::fabs(AsWritten(working.powers[n].text) - value) / value;
        if (off > furthestOff && decimals[n] < MostDecimals(value)) {
            furthest = n;
            furthestOff = off;
        }
    }
    return furthest;
}

IndexWorking WorkingFor(const std::array<ExactPower, 4>& powers, const QString& resultText) {
    const GivesResult givesResult = [&](long double product, long double quotient) {
        return ResultText(product / quotient) == resultText;
    };
    IndexWorking working;
    // The powers with two decimals; while the rows worked from them do not give the result, the
    // power written furthest from its value takes a decimal more, up to its fifteen figures.
    std::array<int, 4> decimals{};
    for (int n = 0; n < 4; ++n) {
        decimals[n] = std::min(2, MostDecimals(PowerValue(powers[n])));
    }
    for (;;) {
        for (int n = 0; n < 4; ++n) {
            working.powers[n] = PowerText(powers[n], decimals[n]);
        }
        WriteProductOverQuotient(working, givesResult, false);
        const int furthest = FurthestPower(powers, decimals, working);
        if (working.givesResult || furthest < 0) {
            break;
        }
        ++decimals[furthest];
    }
    WriteProductOverQuotient(working, givesResult, true);
    working.powersExact = std::all_of(working.powers.begin(), working.powers.end(),
                                      [](const WrittenNumber& power) { return power.exact; });
    return working;
}

} // namespace

void AssessmentMaths::LowestMultipleQuestion() {
    questionTitle_ = ":   Lowest Common Multiple.";
    RESUME_NEXT(CurrentSurface().cls());
    GivenValue n1 = DrawGiven(ValueKind::Integer, 15);
    GivenValue n2 = DrawGiven(ValueKind::Integer, 30);
    RESUME_NEXT(Draw3dLine(40, 11, 2));
    RESUME_NEXT(Draw3dLine(160, 11, 2));
    RESUME_NEXT(PrintGiven(110, 55, "n1 = " + n1.text, 12));
    RESUME_NEXT(PrintGiven(110, 85, "n2 = " + n2.text, 10));

    float multiple = 0;
    RESUME_NEXT(multiple = float(LowestCommonMultiple(ToInt32(n1.value), ToInt32(n2.value))));

    BeginWorking();
    struct Check {
        std::int16_t y;
        float divisor;
        QString divisorText;
    };
    for (const Check& check : {Check{30, n1.value, n1.text}, Check{60, n2.value, n2.text}}) {
        std::int16_t bold = 0;
        RESUME_NEXT(PrintFraction(20, check.y, 8, "Check.", White, False, F(multiple),
                                  check.divisorText, bold));
        RESUME_NEXT(
            PrintPlain(RightOfLast(10), check.y, "= " + F(multiple / check.divisor), White));
    }

    CurrentPicture = Picture1();
    RESUME_NEXT(AnswerOptions(AnswerKind::Integer, DecimalValue(multiple), "LCM"));
    Label1()->setText("Find the lowest common number into which both " + n1.text + " and " +
                      n2.text + " divides equally.");
}

void AssessmentMaths::SquareRootQuestion() {
    questionTitle_ = ":   Square Roots.";
    GivenValue number = DrawGiven(ValueKind::Decimal, 25.63f);
    RESUME_NEXT(Draw3dLine(40, 14, 2));
    RESUME_NEXT(Draw3dLine(160, 14, 2));
    RESUME_NEXT(PrintGiven(120, 70, "Number ...." + number.text, 10));
    const double root = std::sqrt(DecimalValue(number.value));
    std::int16_t bold = True;
    RESUME_NEXT(PrintSquareRoot(120, 110, 10, "", 13, True, number.text, bold));

    QString rootText;
    RESUME_NEXT(rootText = AnswerOptions(AnswerKind::Decimal, root, "Square Root"));

    bold = 0;
    RESUME_NEXT(PrintSquareRoot(20, 175, 8, "N", White, True, "n", bold));
    RESUME_NEXT(PrintPlain(RightOfLast(10), 175, "when N" + Squared + " = n", White));
    Label1()->setText("Find the number when multiplied by itself equals " + number.text + ".");

    BeginWorking();
    bold = 0;
    RESUME_NEXT(PrintSquareRoot(10, 25, 8, "", White, False, number.text, bold));
    // The root as its choice writes it; a rounded root squared back is near the number, not equal
    // to it.
    const ExactDecimal shownRoot = ExactDecimal::OfDecimal(ShownNumber(rootText));
    const QString equals =
        StatementSign((shownRoot * shownRoot - ExactDecimal::Of(number.value)).isZero());
    RESUME_NEXT(PrintPlain(
        10, 60, "= " + rootText + " " + Times + " " + rootText + equals + number.text, White));
}

void AssessmentMaths::IndexNumbersQuestion() {
    questionTitle_ = ":   Multiplying and Dividing Standard Form or Index (SI) Numbers.";
    std::array<float, 4> bases{};
    std::array<float, 4> indices{};
    std::array<QString, 4> baseTexts;
    std::array<QString, 4> indexTexts;
    for (int n = 0; n < 4; ++n) {
        bases[n] = 10;
        indices[n] = 5;
        RESUME_NEXT(baseTexts[n] = RandomValue(ValueKind::Decimal, bases[n]));
        RESUME_NEXT(indexTexts[n] = RandomValue(ValueKind::Integer, indices[n]));
    }
    RESUME_NEXT(Draw3dLine(60, White, 2));
    RESUME_NEXT(Draw3dLine(160, White, 2));

    struct Entry {
        int x;
        int y;
        std::int32_t colour;
    };
    constexpr std::array<Entry, 4> legend = {Entry{25, 10, 12}, Entry{160, 10, 11},
                                             Entry{25, 30, 14}, Entry{160, 30, 10}};
    for (int n = 0; n < 4; ++n) {
        PrintLegendEntry(legend[n].x, legend[n].y, "n" + QString::number(n + 1), baseTexts[n],
                         indexTexts[n], legend[n].colour);
    }

    // The quotient: the first two powers multiplied over the last two divided, under a bar as long
    // as the longer row.
    PrintPower(100, 80, baseTexts[0], indexTexts[0], legend[0].colour);
    RESUME_NEXT(PrintGiven(RightOfLast(10), 80, Times + " ", White));
    PrintPower(RightOfLast(10), 80, baseTexts[1], indexTexts[1], legend[1].colour);
    float rowEnd = 0;
    RESUME_NEXT(rowEnd = ToInt16(CurrentSurface().currentX()));
    PrintPower(100, 100, baseTexts[2], indexTexts[2], legend[2].colour);
    RESUME_NEXT(PrintGiven(RightOfLast(10), 100, Divide, White));
    PrintPower(RightOfLast(10), 100, baseTexts[3], indexTexts[3], legend[3].colour);
    RESUME_NEXT(rowEnd = std::max(rowEnd, float(ToInt16(CurrentSurface().currentX()))));
    RESUME_NEXT(DrawLine(0, 100, 98, False, rowEnd - 100, 0, White, ""));

    BeginWorking();
    std::array<ExactPower, 4> powers{};
    for (int n = 0; n < 4; ++n) {
        RESUME_NEXT(powers[n] = PowerOf(bases[n], indices[n]));
    }
    const double result = AtItsPlaces(IndexResult(powers));
    const QString resultText = CorrectAnswerText(AnswerKind::Decimal, result);
    const IndexWorking working = WorkingFor(powers, resultText);
    std::int16_t bold = 0;
    RESUME_NEXT(PrintFraction(10, 30, 8, StatementSign(working.powersExact), White, False,
                              working.powers[0].text + " " + Times + " " + working.powers[1].text,
                              working.powers[2].text + " " + Divide + " " + working.powers[3].text,
                              bold));
    bold = 0;
    RESUME_NEXT(PrintFraction(10, 70, 8,
                              StatementSign(working.product.exact && working.quotient.exact), White,
                              False, working.product.text, working.quotient.text, bold));
    QString answerText;
    RESUME_NEXT(answerText = AnswerOptions(AnswerKind::Decimal, result, "Result"));
    RESUME_NEXT(PrintPlain(10, 100, StatementSign(working.givesResult) + answerText, White));

    CurrentPicture = Picture1();
    Label1()->setText("From the given base numbers and index values calculate the result. Where "
                      "n1 = " +
                      baseTexts[0] + " index = " + indexTexts[0] + ", n2 = " + baseTexts[1] +
                      " index = " + indexTexts[1] + ", n3 = " + baseTexts[2] +
                      " index = " + indexTexts[2] + " and  n4 = " + baseTexts[3] +
                      " index = " + indexTexts[3] + ".");
}

} // namespace quorinth
