#include "platform/script/ScriptProgramFixture.h"

#include <QThread>

namespace quorinth {
namespace {

// The engine with a short time-out, as the tests need it.
class ScriptLimits : public ScriptProgram {
protected:
    ScriptLimits() { engine.SetTimeout(200); }

    // The error of running the program, with its place.
    ScriptError errorOf(const QString& program) {
        try {
            run(program);
        } catch (const ScriptFailure& failure) {
            return failure.error();
        }
        return {};
    }

    // The engine still runs a program normally.
    void expectWorking() {
        shown.clear();
        EXPECT_EQ(run("Sub Main()\r\nShow 6 * 7\r\nEnd Sub"), "42");
        EXPECT_EQ(engine.Error().Number, 0);
    }
};

const QString TimedOut = "Script timed out: the program ran for more than 0.2 seconds.";

TEST_F(ScriptLimits, EndlessProgramsTimeOutAtTheirLoop) {
    EXPECT_EQ(engine.Timeout(), 200);
    const struct {
        QString program;
        int line;
    } cases[] = {
        {"Sub Main()\r\n Do\r\n Loop\r\nEnd Sub", 2},
        {"Sub Main()\r\n While True\r\n x = x + 1\r\n Wend\r\nEnd Sub", 2},
        {"Sub Main()\r\n For i = 1 To 2\r\n i = 1\r\n Next\r\nEnd Sub", 2},
        {"Sub Main()\r\n Do Until x = -1\r\n x = x + 1 Mod 7\r\n Loop\r\nEnd Sub", 2},
        {"Rem every call counts as a step\r\nRem\r\nRem\r\n"
         "Function G(n)\r\n G = n\r\nEnd Function\r\n"
         "Sub Main()\r\n Do\r\n x = G(1)\r\n Loop\r\nEnd Sub",
         9},
    };
    for (const auto& [program, line] : cases) {
        const ScriptError error = errorOf(program);
        EXPECT_EQ(error.Number, 18) << program.toStdString();
        EXPECT_EQ(error.Description, TimedOut) << program.toStdString();
        EXPECT_EQ(error.Line, line) << program.toStdString();
        expectWorking();
    }
}

TEST_F(ScriptLimits, EveryCallOfTheEngineIsTimed) {
    engine.AddCode("Function Forever()\r\n Do\r\n Loop\r\nEnd Function");
    const std::function<void()> calls[] = {
        [&] { engine.Eval("Forever()"); },
        [&] { engine.ExecuteStatement("Do: Loop"); },
        [&] { engine.AddCode("x = Forever()"); },
        [&] { engine.Run("Forever"); },
    };
    for (const auto& call : calls) {
        EXPECT_THROW(call(), ScriptFailure);
        EXPECT_EQ(engine.Error().Number, 18);
        EXPECT_EQ(engine.Error().Description, TimedOut);
    }
    expectWorking();
}

TEST_F(ScriptLimits, TheHostStopsAnEndlessInputLoop) {
    // Only the host's stop ends these runs: on a loaded machine the short time-out could strike
    // between two polls and end the run first.
    engine.SetTimeout(600000);
    const QString program = "Sub Main()\r\n Do\r\n x = InputBox(\"Next\")\r\n Loop\r\nEnd Sub";
    int polls = 0;
    engine.Host().stopRequested = [&] { return ++polls == 2; };
    const ScriptError stopped = errorOf(program);
    EXPECT_EQ(stopped.Number, 18);
    EXPECT_EQ(stopped.Description, "User interrupt occurred");
    EXPECT_EQ(stopped.Line, 2);
    EXPECT_EQ(polls, 2);
    engine.Host().stopRequested = {};
    expectWorking();

    // The box's own stop answer ends the run at the box.
    int boxes = 0;
    engine.Host().inputBox = [&](const QString&, const QString&, const QString&) {
        return ++boxes < 3 ? std::optional<QString>("") : std::nullopt;
    };
    const ScriptError answered = errorOf(program);
    EXPECT_EQ(answered.Number, 18);
    EXPECT_EQ(answered.Description, "User interrupt occurred");
    EXPECT_EQ(answered.Line, 3);
    EXPECT_EQ(boxes, 3);
}

TEST_F(ScriptLimits, TimeInTheInputBoxDoesNotCount) {
    engine.Host().inputBox = [](const QString&, const QString&, const QString&) {
        QThread::msleep(60);
        return std::optional<QString>("1");
    };
    EXPECT_EQ(
        run("Sub Main()\r\n For i = 1 To 5\r\n n = n + Len(InputBox(\"n\"))\r\n Next\r\n Show n\r\n"
            "End Sub"),
        "5");
}

TEST_F(ScriptLimits, RunawayMemoryEndsWithItsError) {
    const std::pair<QString, int> cases[] = {
        {"Sub Main()\r\n s = \"x\": Do: s = s & s: Loop\r\nEnd Sub", 14},
        {"Sub Main()\r\n s = \"x\": Do: s = s + s: Loop\r\nEnd Sub", 14},
        // Arrays of 1 Mi elements, each within bounds, add up past the engine's memory.
        {"Dim a(1048576)\r\nSub Main()\r\n Dim b(1048576), c(1048576), d(1048576), e(1048576)\r\n"
         "End Sub",
         7},
        // Strings of 4 Mi characters, each within bounds, add up too.
        {"Dim a(100)\r\nSub Main()\r\n s = Chr(65): Do While Len(s) < 4194304: s = s & s: Loop\r\n"
         " For i = 0 To 100: a(i) = s & i: Next\r\nEnd Sub",
         7},
    };
    for (const auto& [program, number] : cases) {
        EXPECT_EQ(errorOf(program).Number, number) << program.toStdString();
        expectWorking();
    }
}

// Strings that functions make count towards the bound as joined ones do: each program keeps
// 101 results of a function applied to a text of 256 Ki characters, past a bound of 8 MiB.
TEST_F(ScriptLimits, StringsThatFunctionsMakeCountTowardsTheBound) {
    engine.SetMemoryLimit(8 * 1024 * 1024);
    // Building and keeping the texts takes longer than the fixture's short time-out in a sanitized
    // build on a busy machine: only the memory bound may end these runs.
    engine.SetTimeout(120000);
    const QString made = "Sub Main()\r\n Dim a(100)\r\n s = \" aB\": Do While Len(s) < 262144: "
                         "s = s & s: Loop\r\n For i = 0 To 100: a(i) = %1: Next\r\nEnd Sub";
    for (const QString call : {"UCase(s)", "LCase(s)", "Mid(s, 2)", "Left(s, 262143)",
                               "Right(s, 262143)", "Trim(s)", "CStr(Len(s)) & s"}) {
        const ScriptError error = errorOf(made.arg(call));
        EXPECT_EQ(error.Number, 7) << call.toStdString();
        EXPECT_EQ(error.Line, 4) << call.toStdString();
        expectWorking();
    }
    // Results that share the text they were made from take no new memory.
    EXPECT_EQ(errorOf(made.arg("CStr(s)")).Number, 0);
    EXPECT_EQ(errorOf(made.arg("Left(s, Len(s))")).Number, 0);
}

// A flat chain of 100000 operators of every kind compiles, runs and is freed without deepening
// the C++ stack: it gives its value or its error, through every call that takes a text. Each
// operator is its own case, so the cases run side by side.
class LongOperatorChains : public ScriptLimits, public testing::WithParamInterface<const char*> {};

TEST_P(LongOperatorChains, RunOrFailWithoutCrashing) {
    const QString op = QString::fromLatin1(GetParam());
    // Empty texts keep the joins of & short, so the chain runs in linear time.
    const QString operand = op == "&" ? "\"\"" : "1";
    const QString chain = operand + (op + operand).repeated(100000);
    EXPECT_NO_FATAL_FAILURE(errorOf("Sub Main()\r\n x = " + chain + "\r\nEnd Sub"));
    try {
        engine.Eval(chain);
        engine.ExecuteStatement("x = " + chain);
    } catch (const ScriptFailure&) {
    }
    expectWorking();
}

INSTANTIATE_TEST_SUITE_P(EveryOperator, LongOperatorChains,
                         testing::Values("+", "-", "*", "/", "\\", " Mod ", "^", "&", "=", "<>",
                                         "<", ">", "<=", ">=", " And ", " Or ", " Xor ", " Eqv ",
                                         " Imp "),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return "Operator" + std::to_string(info.index);
                         });

TEST_F(ScriptLimits, LongOperatorChainsGiveTheirValues) {
    EXPECT_EQ(engine.Eval("1" + QString("+1").repeated(100000)).toDouble(), 100001);
    // Operators inside a sign, a Not and brackets.
    EXPECT_EQ(engine.Eval("-2" + QString("^1").repeated(100000)).toDouble(), -2);
    EXPECT_EQ(engine.Eval("Not (0" + QString(" Or 0").repeated(100000) + ")").toDouble(), -1);
    expectWorking();
}

TEST_F(ScriptLimits, DeeplyNestedBlocksFailToCompile) {
    const QString blocks =
        QString("If True Then\r\n").repeated(100000) + QString("End If\r\n").repeated(100000);
    EXPECT_THROW(engine.AddCode(blocks), ScriptFailure);
    EXPECT_EQ(engine.Error().Number, 28);
    const QString calls = QString("Len(").repeated(100000) + "1" + QString(100000, u')');
    EXPECT_THROW(engine.AddCode("x = " + calls), ScriptFailure);
    EXPECT_EQ(engine.Error().Number, 28);
    expectWorking();
}

TEST_F(ScriptLimits, ScriptsCreateNoObjectsAndRunNoText) {
    const struct {
        QString statement;
        int number;
        QString description;
    } cases[] = {
        {"x = CreateObject(\"WScript.Shell\")", 429, "ActiveX component can't create object"},
        {"x = GetObject(\"x\")", 429, "ActiveX component can't create object"},
        {"Execute \"x = 1\"", 13, "Type mismatch: 'Execute'"},
        {"ExecuteGlobal \"x = 1\"", 13, "Type mismatch: 'ExecuteGlobal'"},
        {"x = Eval(\"1\")", 13, "Type mismatch: 'Eval'"},
        {"x = GetRef(\"Main\")", 13, "Type mismatch: 'GetRef'"},
        {"x = LoadPicture(\"a.bmp\")", 13, "Type mismatch: 'LoadPicture'"},
        {"SetLocale 1033", 13, "Type mismatch: 'SetLocale'"},
        {"Shell \"ls\"", 13, "Type mismatch: 'Shell'"},
    };
    for (const auto& [statement, number, description] : cases) {
        EXPECT_THROW(engine.ExecuteStatement(statement), ScriptFailure) << statement.toStdString();
        EXPECT_EQ(engine.Error().Number, number) << statement.toStdString();
        EXPECT_EQ(engine.Error().Description, description) << statement.toStdString();
    }
    for (const QString program : {"Class C\r\nEnd Class", "With x\r\nEnd With", "Set x = y"}) {
        EXPECT_THROW(engine.AddCode(program), ScriptFailure) << program.toStdString();
        EXPECT_EQ(engine.Error().Number, 1002) << program.toStdString();
    }
}

} // namespace
} // namespace quorinth
