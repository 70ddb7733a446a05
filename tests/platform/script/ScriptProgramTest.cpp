/*
 * Runs whole BASIC programs through the ScriptProgram fixture and checks what Show recorded, which
 * prompts the input box saw, and the error number, line and column when a program fails. Both run
 * and failureOf call AddCode and then Run("Main") on the same engine. So a later text in one test
 * replaces the earlier procedures, while globals set by earlier text stay. The record of shown
 * texts builds up across runs unless a test clears it. For texts that fail to compile, the tests
 * also check that no procedure was added.
 */
#include "platform/script/ScriptProgramFixture.h"

namespace quorinth {
namespace {

TEST_F(ScriptProgram, LoopsOfEveryKind) {
    run(R"(Sub Main()
 J = 0
 DO  UNTIL  J = 24
 SHOW "The value of  " & CSTR(J) & " Squared = " & CSTR(J  ^ 2) 
 J = J + 2
 LOOP
End Sub)");
    // J takes the values 0, 2, …, 22 before J = 24 ends the loop, which makes twelve lines; the
    // last is 22 ^ 2 = 484.
    ASSERT_EQ(shown.size(), 12);
    EXPECT_EQ(shown.first(), "The value of  0 Squared = 0");
    EXPECT_EQ(shown.last(), "The value of  22 Squared = 484");

    // Each body is wrapped in a Main and its output joined by commas. "For i = 5 To 1" makes no
    // pass but leaves i at its start value 5. Exit For leaves i at 3. The While loop goes 1 → 7 →
    // 49 → 343.
    const std::pair<const char*, const char*> loops[] = {
        {"For i = 1 To 3: Show i: Next", "1,2,3"},
        {"For i = 10 To 1 Step -4: Show i: Next", "10,6,2"},
        {"For i = 0 To 1 Step 0.5: Show i: Next", "0,0.5,1"},
        {"For i = 5 To 1: Show i: Next: Show i", "5"},
        {"For i = 1 To 9: If i = 3 Then Exit For\n Show i: Next: Show \"after\" & i", "1,2,after3"},
        {"i = 0: Do While i < 3: i = i + 1: Show i: Loop", "1,2,3"},
        {"i = 5: Do: Show i: i = i + 1: Loop Until i > 5", "5"},
        {"i = 0: Do: i = i + 1: If i = 4 Then Exit Do\n Loop: Show i", "4"},
        {"i = 3: Do Until i = 0: Show i: i = i - 1: Loop", "3,2,1"},
        {"i = 1: While i < 100: i = i * 7: Wend: Show i", "343"},
        {"For i = 1 To 2: For j = 1 To 2: Show i & j: Next: Next", "11,12,21,22"},
    };
    for (const auto& [body, expected] : loops) {
        // Without the clear, each case's output would be joined onto the earlier ones.
        shown.clear();
        run(QStringLiteral("Sub Main()\n") + QString::fromUtf8(body) + "\nEnd Sub");
        EXPECT_EQ(shown.join(u','), QString::fromUtf8(expected)) << body;
    }
}

// In a one-line If, all the colon-separated statements after Then belong to that branch, and so do
// all those after Else. That is why "b" and "f" are shown.
TEST_F(ScriptProgram, ConditionsChooseTheirBranch) {
    const char* program = R"(Function Size(n)
  If n < 0 Then
    Size = "negative"
  ElseIf n = 0 Then
    Size = "zero"
  ElseIf n < 10 Then
    If n Mod 2 = 0 Then
      Size = "small even"
    Else
      Size = "small odd"
    End If
  Else
    Size = "large"
  End If
End Function
Sub Main()
  Show Size(-1) & "," & Size(0) & "," & Size(4) & "," & Size(7) & "," & Size(70)
  If Size(1) = "small odd" Then Show "a": Show "b" Else Show "c"
  If False Then Show "d" Else Show "e": Show "f"
End Sub)";
    EXPECT_EQ(run(program), "negative,zero,small even,small odd,large\r\na\r\nb\r\ne\r\nf");
}

TEST_F(ScriptProgram, SelectCaseMatchesTheInputBoxAnswer) {
    const char* program = R"(Sub Main()
 I = InputBox("An index value")
 Select Case I
 Case 1
   Show "one"
 Case 2, 3
   Show "two or three"
 Case Else
   Show "other " & I
 End Select
End Sub)";
    // Each run takes the next answer from the queue. "1" and "3" match the numeric Case values.
    // "x" and the empty answer fall to Case Else, and the empty one shows as nothing after "other
    // ".
    answers = {"1", "3", "x", ""};
    for (int i = 0; i < 4; ++i) {
        run(program);
    }
    EXPECT_EQ(shown.join(u','), "one,two or three,other x,other ");
    EXPECT_EQ(prompts.first(), "An index value");
}

TEST_F(ScriptProgram, ConstantsAndArrays) {
    run(R"(CONST MAXCOUNT  = 25
Sub Main()
 DIM MyArray (25)
 For j = 1 to MAXCOUNT
   MyArray(j) = 5 * j
   Show "Array Position  " & CSTR(j) & "  Times 5 =  " & MyArray(j)
 Next
 Dim Grid(2, 3)
 For r = 0 To 2: For c = 0 To 3: Grid(r, c) = r * 10 + c: Next: Next
 Show Grid(2, 3) & " " & Grid(1, 0) & " " & UBound(Grid, 2)
End Sub)");
    ASSERT_EQ(shown.size(), 26);
    EXPECT_EQ(shown[0], "Array Position  1  Times 5 =  5");
    EXPECT_EQ(shown[24], "Array Position  25  Times 5 =  125");
    // Grid(2, 3) = 2 × 10 + 3 = 23 and Grid(1, 0) = 10. UBound gives the declared upper bound 3 of
    // the second dimension, so Dim bounds are inclusive, as MyArray(25) also shows.
    EXPECT_EQ(shown[25], "23 10 3");
    // Index 3 past a Dim a(2) gives error 9. Assigning to the constant declared in the earlier
    // text gives 501.
    EXPECT_EQ(failureOf("Sub Main()\n Dim a(2)\n a(3) = 1\nEnd Sub"), 9);
    EXPECT_EQ(failureOf("Sub Main()\n MAXCOUNT = 3\nEnd Sub"), 501);
}

TEST_F(ScriptProgram, ClearEmptiesTheRecord) {
    // Clear works bare and through Output, and each emptying wipes what came before, so only "3"
    // is left.
    EXPECT_EQ(run("Sub Main()\n Show 1\n Clear\n Show 2\n Output.Clear\n Show 3\nEnd Sub"), "3");
}

TEST_F(ScriptProgram, ShowIsCalledInAnyCaseAndThroughItsObject) {
    // "Show (5) + 1" shows 6, so the parentheses group the expression rather than enclosing an
    // argument list.
    EXPECT_EQ(run("Sub Main()\n SHOW 1\n show 2\n Output.Show 3\n OUTPUT.SHOW(4)\n Show (5) + "
                  "1\nEnd Sub"),
              "1\r\n2\r\n3\r\n4\r\n6");
}

TEST_F(ScriptProgram, ProceduresTakeArgumentsByReferenceUnlessByValue) {
    const char* program = R"(Sub Main()
 CALL SecondSub
 CALL ThirdSub(WhichDay)
 SHOW  "Day =  " & WhichDay
 n = 1
 Twice n
 Show n
 Twice (n)
 Show n
 Call Keep(n)
 Show n
 Show Factorial(10)
 Show Hypotenuse(3, 4)
End Sub
Sub SecondSub
 Show "March"
End Sub
Sub ThirdSub(Day)
 Day = 3
End Sub
Sub Twice(x)
 x = x * 2
End Sub
Sub Keep(ByVal x)
 x = 0
End Sub
Function Factorial(n)
 If n <= 1 Then
  Factorial = 1
 Else
  Factorial = n * Factorial(n - 1)
 End If
End Function
Function Hypotenuse(a, b)
 Hypotenuse = Sqr(a ^ 2 + b ^ 2)
 Exit Function
 Hypotenuse = 0
End Function)";
    // Twice n doubles n through a reference, giving 2. Twice (n) passes a parenthesised value, so
    // n stays 2, and ByVal in Keep does the same. ThirdSub assigns through its reference to the
    // unassigned WhichDay. Hypotenuse leaves by Exit Function before it could be set to 0.
    EXPECT_EQ(run(program), "March\r\nDay =  3\r\n2\r\n2\r\n2\r\n3628800\r\n5");
    // Procedures are listed in the order the text declares them.
    EXPECT_EQ(engine.AddedProcedures(), QStringList({"Main", "SecondSub", "ThirdSub", "Twice",
                                                     "Keep", "Factorial", "Hypotenuse"}));
}

TEST_F(ScriptProgram, InputBoxAnswersAddAsNumbers) {
    const char* program = R"(Sub Main()
 FIRSTNO = InputBox("First Number")
 SECONDNO = InputBox("Second Number")
 THIRDNO = InputBox("Third Number")
SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO
 SHOW SUM
End Sub)";
    answers = {"1", "2", "3"};
    // The answers arrive as text, yet the sum is 1 + 2 + 3 = 6 rather than a joining of texts.
    EXPECT_EQ(run(program), "6");
    EXPECT_EQ(prompts, QStringList({"First Number", "Second Number", "Third Number"}));
}

TEST_F(ScriptProgram, ATopLevelNameReadBeforeAssignmentIsEmpty) {
    // The top-level line shows before Main does. A name never assigned reads empty: "" when joined
    // and 0 when added.
    EXPECT_EQ(run("Show \"[\" & never & \"]\"\nSub Main()\n Show total + 1\nEnd Sub"), "[]\r\n1");
}

TEST_F(ScriptProgram, RunTimeErrorsReportTheirLineAndColumn) {
    EXPECT_EQ(failureOf("Sub Main()\r\n X = 1 / 0\r\nEnd Sub"), 11);
    // The position counts from 1, and CR LF counts as one line break. Column 8 of " X = 1 / 0" is
    // the '/'.
    EXPECT_EQ(engine.Error().Line, 2);
    EXPECT_EQ(engine.Error().Column, 8);
    EXPECT_EQ(engine.Error().Description, "Division by zero");

    // A call to an unknown name in statement form reports 13 with the name, not 35.
    EXPECT_EQ(failureOf("Sub Main()\n Show 1\n Missing 2\nEnd Sub"), 13);
    EXPECT_EQ(engine.Error().Description, "Type mismatch: 'Missing'");
    EXPECT_EQ(engine.Error().Line, 3);
    EXPECT_EQ(shown, QStringList({"1"})) << "what was shown before the failure stays";

    EXPECT_EQ(failureOf("Sub Main()\n Dim a(1)\n Show a\nEnd Sub"), 13);
    EXPECT_EQ(engine.Error().Line, 3);
    // Two arguments for a one-parameter Sub give 450.
    EXPECT_EQ(failureOf("Sub Main()\n Twice 1, 2\nEnd Sub\nSub Twice(x)\nEnd Sub"), 450);
}

TEST_F(ScriptProgram, ASyntaxErrorAddsNothingOfTheText) {
    const struct {
        const char* text;
        int number;
        int line;
    } cases[] = {
        {"Sub Other()\nEnd Sub\nx = (1 + \nSub Main()\nEnd Sub", 1002, 3},
        {"Sub Main()\n FOR    =   TO\n\nAdd your code here ...\n\n NEXT\nEnd Sub", 1010, 2},
        {"Sub Main()\n IF     THEN\nEnd If\nEnd Sub", 1002, 2},
        {"Sub Main()\n For i = 1 To 3\nEnd Sub", 1020, 3},
        {"Sub Main()\n If 1 Then\n Show 1\nEnd Sub", 1012, 4},
        {"Sub Main()\n Show(1, 2)\nEnd Sub", 1044, 2},
        {"Sub Main()\n Exit For\nEnd Sub", 1039, 2},
        {"Sub Main()\n For i = 1 To 3\n Next i\nEnd Sub", 1025, 3},
        {"Sub Main()\n Do\n Loop\n Show \"a\nEnd Sub", 1033, 4},
        {"Sub Main()\n Set x = 1\nEnd Sub", 1002, 2},
        {"Class C\nEnd Class", 1002, 1},
    };
    for (const auto& [text, number, line] : cases) {
        EXPECT_EQ(failureOf(text), number) << text;
        EXPECT_EQ(engine.Error().Line, line) << text;
        // Even a Sub that closes before the syntax error, such as Other in the first case, must
        // not be added.
        EXPECT_TRUE(engine.AddedProcedures().isEmpty()) << text;
    }
    // A Sub left open at the end of the text gives 1014.
    EXPECT_EQ(failureOf("Sub Main()\nEnd Sub\nSub Main2()"), 1014);
    try {
        // Other appeared only in texts that failed, so it must be undefined.
        engine.Run("Other");
        FAIL() << "the procedure of a text that failed to compile was added";
    } catch (const ScriptFailure& failure) {
        EXPECT_EQ(failure.error().Number, 35);
        EXPECT_EQ(failure.error().Description, "Sub or Function not defined");
    }
}

TEST_F(ScriptProgram, ASecondTextReplacesProceduresAndKeepsGlobals) {
    run("Const Rate = 2\nPublic Total\nSub Main()\n Total = 10 * Rate\n Show \"first\"\nEnd Sub");
    EXPECT_EQ(shown.join(u','), "first");
    shown.clear();
    run("Const Rate = 3\nDim Total\nSub Main()\n Show \"second \" & Total & \" \" & Rate\nEnd "
        "Sub");
    // Total keeps 10 × 2 = 20 from the first text despite the second text's Dim, while Rate takes
    // the new constant 3.
    EXPECT_EQ(shown.join(u','), "second 20 3");
    EXPECT_EQ(failureOf("Sub Main()\n\n Show 1 / 0\nEnd Sub"), 11);
    // The line number counts from the latest text, including its blank line.
    EXPECT_EQ(engine.Error().Line, 3);
    EXPECT_EQ(engine.Eval("Total").toDouble(), 20);
}

TEST_F(ScriptProgram, ANameAssignedInAProcedureIsLocalToIt) {
    run(R"(Sub Main()
 x = 1
 Other
 Show x
 g = 5
End Sub
Sub Other()
 x = 2
End Sub)");
    EXPECT_EQ(shown.join(u','), "1");
    EXPECT_EQ(engine.Eval("2").toDouble(), 2);
    // g was assigned only inside Main, so it is not a global that Eval can read.
    EXPECT_THROW(engine.Eval("g"), ScriptFailure);
}

TEST_F(ScriptProgram, RunawayProgramsEndWithAnErrorAndTheEngineGoesOn) {
    // The recursion has no end, so it fails with 28 at the recursive line. The huge Dim fails with
    // 7, and the engine still runs the next program.
    EXPECT_EQ(failureOf("Function Deep(n)\n Deep = Deep(n + 1)\nEnd Function\nSub Main()\n "
                        "Show Deep(1)\nEnd Sub"),
              28);
    EXPECT_EQ(engine.Error().Line, 2);
    EXPECT_EQ(failureOf("Sub Main()\n Dim a(100000000)\nEnd Sub"), 7);
    EXPECT_EQ(run("Sub Main()\n Show Len(\"after\")\nEnd Sub"), "5");
}

TEST_F(ScriptProgram, ProceduresAreCalledFromExpressionsAndStatements) {
    engine.AddCode("Function Half(v)\n Half = v / 2\nEnd Function\nFunction Seven\n Seven = 7\nEnd "
                   "Function");
    // Half(5) + Seven = 2.5 + 7 = 9.5; a Function with no parameters can be called without
    // parentheses.
    EXPECT_EQ(engine.Eval("Half(5) + Seven").toDouble(), 9.5);
    engine.ExecuteStatement("y = Half(Seven())");
    EXPECT_EQ(engine.Eval("y").toDouble(), 3.5);
    EXPECT_EQ(engine.Run("Seven").toDouble(), 7);
    // Running Half without its argument gives 450, and running an unknown name gives 35.
    EXPECT_THROW(engine.Run("Half"), ScriptFailure);
    EXPECT_EQ(engine.Error().Number, 450);
    EXPECT_THROW(engine.Run("Nothing"), ScriptFailure);
    EXPECT_EQ(engine.Error().Number, 35);
}

} // namespace
} // namespace quorinth
