/*
 * Tests the script engine's expressions against the rules of the language it runs: precedence,
 * rounding, whole-number types widening from Integer to Long to Double, comparisons, text
 * conversion, and the number, description, line and column each failure leaves on the engine. A
 * fixture declares the editors' globals and checks arrays, constants, names in any case and host
 * access to globals. The last tests replace the host hooks for random numbers, reseeding and the
 * clock, so those builtins give known results.
 */
#include "platform/script/ScriptControl.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

// The error number a call raised, or 0.
template <typename Call> int ErrorOf(Call call) {
    try {
        call();
    } catch (const ScriptFailure& failure) {
        // Only ScriptFailure is caught: any other exception leaves the call, and a call that
        // returns normally gives 0.
        return failure.error().Number;
    }
    return 0;
}

struct NumberCase {
    const char* text;
    double value;
};

TEST(ScriptExpressions, ComputeAsTheLanguageDoes) {
    // These pin down several rules. ^ binds tighter than a leading minus and groups from the left,
    // so (2^3)^2 = 64. CInt and Round take halves to the even neighbour, Int goes down and Fix
    // goes towards zero. Mod rounds 7.5 to 8 before dividing and keeps the dividend's sign. True
    // counts as -1, so True + 1 is 0, and Len of a number measures its text, "12.5".
    const NumberCase cases[] = {
        {"-2^2", -4},
        {"2^3^2", 64},
        {"10 / 4", 2.5},
        {"-1 / 2", -0.5},
        {"7 \\ 2", 3},
        {"7.5 Mod 2", 0},
        {"-7 Mod 3", -1},
        {"CInt(2.5)", 2},
        {"CInt(3.5)", 4},
        {"Int(-2.5)", -3},
        {"Fix(-2.5)", -2},
        {"\"1\" + 2", 3},
        {"\" 2.5 \" * 2", 5},
        {"Len(12.5)", 4},
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"10 - 2 - 3", 5},
        {"1E+5 / 1E5", 1},
        {".5 + 1.2E1", 12.5},
        {"True + 1", 0},
        {"Empty + 1", 1},
        {"Abs(-3)", 3},
        {"Sgn(-0.5)", -1},
        {"Round(2.5)", 2},
        {"Not 0", -1},
        {"6 And 3", 2},
        {"6 Or 3", 7},
        {"Asc(Chr(176))", 176},
        {"InStr(\"abcabc\", \"c\")", 3},
        {"UBound(Array1)", 0},
    };
    ScriptControl engine;
    // A one-element array, so UBound(Array1) is 0.
    engine.ExecuteStatement("Dim Array1(0)");
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(engine.Eval(text).toDouble(), value) << text;
    }
    EXPECT_NEAR(engine.Eval("6^-2").toDouble(), 1.0 / 36, 1e-15);
    EXPECT_NEAR(engine.Eval("Atn(1) * 4").toDouble(), M_PI, 1e-15);
}

TEST(ScriptExpressions, IntegersWidenInsteadOfOverflowing) {
    ScriptControl engine;
    // 32767 is the largest Integer, so adding 1 gives a Long, and 2147483647 + 1 leaves the Long
    // range and gives a Double.
    EXPECT_EQ(engine.Eval("32767 + 1").type(), ScriptType::Long);
    EXPECT_EQ(engine.Eval("-(-32768)").type(), ScriptType::Long);
    EXPECT_EQ(engine.Eval("2147483647 + 1").type(), ScriptType::Double);
    EXPECT_DOUBLE_EQ(engine.Eval("2147483647 + 1").toDouble(), 2147483648.0);
    EXPECT_EQ(engine.Eval("7 \\ 2").type(), ScriptType::Integer);
    EXPECT_EQ(engine.Eval("4 / 2").type(), ScriptType::Double);
    EXPECT_EQ(engine.Eval("\"1\" + \"2\"").type(), ScriptType::String);

    // Whole operands held in variables, with a constant and without.
    engine.ExecuteStatement("i = 32767: j = 2: k = -2147483647: m = -1");
    // Each case names its expected type: 32767 - 2 stays an Integer, while -2147483647 - 2 leaves
    // the Long range and becomes a Double.
    const struct {
        const char* expression;
        ScriptType type;
        double value;
    } cases[] = {
        {"i + 1", ScriptType::Long, 32768},
        {"i * j", ScriptType::Long, 65534},
        {"i - j", ScriptType::Integer, 32765},
        {"k - 2", ScriptType::Double, -2147483649.0},
        {"k * k", ScriptType::Double, 4611686014132420609.0},
        {"k Mod m", ScriptType::Long, 0},
        {"i Mod j", ScriptType::Integer, 1},
        {"-7 Mod j", ScriptType::Integer, -1},
    };
    for (const auto& [expression, type, value] : cases) {
        const ScriptValue result = engine.Eval(expression);
        EXPECT_EQ(result.type(), type) << expression;
        EXPECT_DOUBLE_EQ(result.toDouble(), value) << expression;
    }
}

TEST(ScriptExpressions, ComparisonsGiveTruthValues) {
    // Texts compare by character code, so "a" is not below "B". A numeric text equals its number,
    // "x" is greater than 5, Empty equals both 0 and "", and Not applies after the comparison.
    const std::pair<const char*, bool> cases[] = {
        {"1 + 2 = 2 + 1", true},  {"1 + 2 = 5", false},     {"\"abc\" < \"abd\"", true},
        {"\"a\" < \"B\"", false}, {"\"10\" = 10", true},    {"\"x\" > 5", true},
        {"Empty = 0", true},      {"Empty = \"\"", true},   {"2 >= 2 And 1 <> 2", true},
        {"Not 1 = 2", true},      {"True Xor True", false}, {"False Imp False", true},
    };
    ScriptControl engine;
    for (const auto& [text, expected] : cases) {
        const ScriptValue value = engine.Eval(text);
        EXPECT_EQ(value.type(), ScriptType::Boolean) << text;
        EXPECT_EQ(value.toBoolean(), expected) << text;
    }
    // A true comparison counts as -1 when taken as a number.
    EXPECT_EQ(engine.Eval("1 = 1").toDouble(), -1);
}

TEST(ScriptExpressions, TextsJoinAsTheLanguageWritesThem) {
    // 1/3 becomes text with 15 digits and 1E-5 with a two-digit exponent. Empty adds nothing to a
    // join and True adds "True". A Left longer than the text gives the whole text.
    const std::pair<const char*, const char*> cases[] = {
        {"\"1\" + \"2\"", "12"},
        {"\"1\" & 2", "12"},
        {"CStr(1 / 3)", "0.333333333333333"},
        {"CStr(1E-5)", "1E-05"},
        {"0.5 & \"\"", "0.5"},
        {"-2.5 & \"|\" & Empty & True", "-2.5|True"},
        {"Mid(\"Hello\", 2, 3)", "ell"},
        {"Mid(\"Hello\", 4)", "lo"},
        {"Left(\"abc\", 5)", "abc"},
        {"Right(\"abc\", 2)", "bc"},
        {"UCase(\"aB\") & LCase(\"aB\")", "ABab"},
        {"\"say \"\"hi\"\"\"", "say \"hi\""},
        {"Trim(\"  x  \")", "x"},
        {"Chr(65) & Chr(128)", "A\u20AC"},
        {"CStr(1E300 * 10)", "1E+301"},
    };
    ScriptControl engine;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(engine.Eval(text).toText(), QString::fromUtf8(expected)) << text;
    }
}

// The column counts from 1 and marks where the failure is reported. In "1 / 0" that is the
// operator (column 3), for Sqr it is the start of the name, and for the unclosed "(1 + 2" it is
// one past the end (column 7).
struct ErrorCase {
    const char* text;
    int number;
    int column;
};

TEST(ScriptExpressions, FailuresCarryTheLanguagesNumbersAndPlace) {
    const ErrorCase cases[] = {
        {"1 / 0", 11, 3},     {"5 \\ 0", 11, 3},       {"5 Mod 0", 11, 3},
        {"0 / 0", 6, 3},      {"1E300 * 1E300", 6, 7}, {"Sqr(-1)", 5, 1},
        {"Log(0)", 5, 1},     {"Mid(\"a\", 0)", 5, 1}, {"CInt(32767.5)", 6, 1},
        {"(-8) ^ 0.5", 5, 6}, {"\"a\" + 1", 13, 5},    {"Foo(1)", 13, 1},
        {"2 + zz", 500, 5},   {"Left(\"a\")", 450, 1}, {"2 + ", 1002, 5},
        {"(1 + 2", 1006, 7},  {"1 2", 1025, 3},        {"\"abc", 1033, 5},
        {"1 # 2", 1032, 3},   {"3 * Then", 1002, 5},   {"Mid(\"a\", 1, -1)", 5, 1},
    };
    for (const ErrorCase& c : cases) {
        // A fresh engine for each case, so the error read back belongs to this text alone.
        ScriptControl engine;
        EXPECT_EQ(ErrorOf([&] { engine.Eval(c.text); }), c.number) << c.text;
        EXPECT_EQ(engine.Error().Number, c.number) << c.text;
        EXPECT_EQ(engine.Error().Line, 1) << c.text;
        EXPECT_EQ(engine.Error().Column, c.column) << c.text;
    }
}

TEST(ScriptExpressions, ErrorDescriptionsNameWhatIsMissing) {
    ScriptControl engine;
    EXPECT_THROW(engine.Eval("Foo(1)"), ScriptFailure);
    EXPECT_EQ(engine.Error().Description, "Type mismatch: 'Foo'");
    EXPECT_THROW(engine.Eval("zz"), ScriptFailure);
    EXPECT_EQ(engine.Error().Description, "Variable is undefined: 'zz'");
    EXPECT_THROW(engine.Eval("1 / 0"), ScriptFailure);
    EXPECT_EQ(engine.Error().Description, "Division by zero");
    // A successful evaluation clears the earlier error to number 0.
    engine.Eval("1");
    EXPECT_EQ(engine.Error().Number, 0);
}

TEST(ScriptExpressions, BracketsNestedTooDeeplyFailInsteadOfOverflowingTheStack) {
    ScriptControl engine;
    // 100000 brackets, or 100000 leading minus signs, fail with error 28, while 150 levels still
    // evaluate to 1.
    const QString deep = QString(100000, u'(') + u'1' + QString(100000, u')');
    EXPECT_EQ(ErrorOf([&] { engine.Eval(deep); }), 28);
    const QString signs = QString(100000, u'-') + u'1';
    EXPECT_EQ(ErrorOf([&] { engine.Eval(signs); }), 28);
    EXPECT_EQ(engine.Eval(QString(150, u'(') + u'1' + QString(150, u')')).toDouble(), 1);
}

// The editors' globals, declared as they declare them.
class ScriptGlobals : public testing::Test {
protected:
    void SetUp() override {
        // k(6) holds seven elements, k(0) to k(6), and q(2) holds three.
        engine.ExecuteStatement("Public a, b, c, d, m, n, x1, x2, k(6), q(2)");
    }

    ScriptControl engine;
};

TEST_F(ScriptGlobals, ArraysHoldTheirDeclaredElements) {
    engine.ExecuteStatement("k(6) = 1");
    engine.ExecuteStatement("k(0) = k(6) + 1");
    EXPECT_EQ(engine.Eval("k(0)").toDouble(), 2);
    // An index past the upper bound or below 0 gives error 9, and a whole array used as a number
    // gives 13.
    EXPECT_EQ(ErrorOf([&] { engine.ExecuteStatement("k(7) = 1"); }), 9);
    EXPECT_EQ(ErrorOf([&] { engine.Eval("q(-1)"); }), 9);
    EXPECT_EQ(ErrorOf([&] { engine.Eval("k * 2"); }), 13);
}

TEST_F(ScriptGlobals, AssignmentsReachTheGlobalsWhateverTheirCase) {
    // Assigning an undeclared name such as pi creates it. Names match in any case, so A sets a and
    // X reads x.
    engine.ExecuteStatement("pi = 3.142");
    EXPECT_DOUBLE_EQ(engine.Eval("pi").toDouble(), 3.142);
    engine.ExecuteStatement("A = (-2.5)");
    EXPECT_DOUBLE_EQ(engine.Eval("a * 2").toDouble(), -5);
    engine.ExecuteStatement("x =  .07");
    EXPECT_DOUBLE_EQ(engine.Eval("x").toDouble(), 0.07);
    engine.ExecuteStatement("x = -9.99");
    EXPECT_DOUBLE_EQ(engine.Eval("X").toDouble(), -9.99);
    engine.ExecuteStatement("m = 1: n = m + 1");
    EXPECT_EQ(engine.Eval("n").toDouble(), 2);
}

TEST_F(ScriptGlobals, ADeclaredVariableNeverAssignedCountsAsZero) {
    engine.ExecuteStatement("a = 2");
    // The unassigned b adds as 0 and c alone reads as Empty. An empty or blank text evaluates to
    // Empty instead of failing.
    EXPECT_EQ(engine.Eval("a + b").toDouble(), 2);
    EXPECT_TRUE(engine.Eval("c").isEmpty());
    EXPECT_TRUE(engine.Eval("").isEmpty());
    EXPECT_TRUE(engine.Eval("   ").isEmpty());
}

TEST_F(ScriptGlobals, ConstantsKeepTheirValue) {
    engine.ExecuteStatement("Const g = 9.8");
    // Assigning to a constant fails with error 501 and leaves 9.8 in place.
    EXPECT_EQ(ErrorOf([&] { engine.ExecuteStatement("g = 1"); }), 501);
    EXPECT_DOUBLE_EQ(engine.Eval("g").toDouble(), 9.8);
}

TEST_F(ScriptGlobals, HostSetsAndReadsGlobalsByName) {
    engine.SetGlobal("R1", ScriptValue::Double(5));
    EXPECT_EQ(engine.Eval("r1 + 1").toDouble(), 6);
    engine.ExecuteStatement("m = 4");
    EXPECT_EQ(engine.Global("M").toDouble(), 4);
    // Host access ignores case too, and reading an unknown name throws error 500.
    EXPECT_EQ(ErrorOf([&] { engine.Global("nothere"); }), 500);
}

TEST_F(ScriptGlobals, ANameDefinedAfterAFailedEvaluationIsFoundNextTime) {
    // The failed lookup of zz must not stick: once zz is assigned, the same text evaluates.
    // Reading the never-assigned zz2 still fails, even on the right of an assignment.
    EXPECT_EQ(ErrorOf([&] { engine.Eval("zz + 1"); }), 500);
    engine.ExecuteStatement("zz = 3");
    EXPECT_EQ(engine.Eval("zz + 1").toDouble(), 4);
    EXPECT_EQ(ErrorOf([&] { engine.ExecuteStatement("y = zz2"); }), 500);
}

TEST_F(ScriptGlobals, OneTextEvaluatedManyTimesFollowsItsVariables) {
    // ASSERT stops at the first result that does not follow the newly assigned x.
    for (int i = 0; i < 200; ++i) {
        engine.ExecuteStatement(QStringLiteral("x = ") + QString::number(i));
        ASSERT_EQ(engine.Eval("x * x - 1").toDouble(), i * i - 1);
    }
}

TEST(ScriptHostHooks, RndFollowsTheHostsStream) {
    ScriptControl engine;
    // Three values for three draws. Rnd, Rnd() and Rnd(7) each take the next one, and Rnd(0)
    // repeats the last. The two Rnd(-3) calls must not draw, or a fourth pop would take from an
    // empty deque.
    std::deque<float> stream = {0.25f, 0.5f, 0.75f};
    engine.Host().random = [&] {
        const float next = stream.front();
        stream.pop_front();
        return next;
    };
    EXPECT_EQ(engine.Eval("Rnd").toDouble(), 0.25);
    EXPECT_EQ(engine.Eval("Rnd()").toDouble(), 0.5);
    EXPECT_EQ(engine.Eval("Rnd(0)").toDouble(), 0.5);
    EXPECT_EQ(engine.Eval("Rnd(7)").toDouble(), 0.75);
    const double repeatable = engine.Eval("Rnd(-3)").toDouble();
    EXPECT_EQ(engine.Eval("Rnd(-3)").toDouble(), repeatable);
    EXPECT_TRUE(stream.empty());
}

TEST(ScriptHostHooks, DefaultRndStaysWithinZeroAndOne) {
    ScriptControl engine;
    // Without a hook, 1000 draws all fall in [0, 1).
    for (int i = 0; i < 1000; ++i) {
        const double value = engine.Eval("Rnd").toDouble();
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 1);
    }
}

TEST(ScriptHostHooks, RandomizeReseedsTheHostsStream) {
    ScriptControl engine;
    std::vector<std::optional<double>> seeds;
    // Randomize alone passes no seed, and Randomize 5 passes 5.
    engine.Host().randomize = [&](std::optional<double> seed) { seeds.push_back(seed); };
    engine.ExecuteStatement("Randomize");
    engine.ExecuteStatement("Randomize 5");
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_FALSE(seeds[0].has_value());
    EXPECT_EQ(seeds[1], 5);
}

TEST(ScriptHostHooks, DateFollowsTheHostsClock) {
    ScriptControl engine;
    // With the clock fixed at 10:30, Timer gives 37800 seconds since midnight and Now - Date gives
    // 10.5 / 24 = 0.4375 of a day. A Date turns into text in the system locale's short format.
    const QDateTime now(QDate(2026, 3, 14), QTime(10, 30));
    engine.Host().clock = [&] { return now; };
    const ScriptValue date = engine.Eval("Date");
    EXPECT_EQ(date.type(), ScriptType::Date);
    const QString shortDate = QLocale::system().toString(now.date(), QLocale::ShortFormat);
    EXPECT_EQ(date.toText(), shortDate);
    EXPECT_EQ(engine.Eval("CStr(Date)").toText(), shortDate);
    EXPECT_EQ(engine.Eval("\"On \" & Date").toText(), QStringLiteral("On ") + shortDate);
    EXPECT_DOUBLE_EQ(engine.Eval("Timer").toDouble(), 10.5 * 3600);
    EXPECT_DOUBLE_EQ(engine.Eval("Now - Date").toDouble(), 10.5 / 24);
}

} // namespace
} // namespace quorinth
