/*
 * Checks the conversion of line-based programs into scripts. The whole-text converter and its LET
 * and PRINT line steps each run on sample texts, and their output is compared character for
 * character. Whole programs also have their line breaks counted, so a script keeps one CRLF-ended
 * line for each input line.
 */
#include "platform/script/BasicConversion.h"

#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace quorinth {
namespace {

struct Conversion {
    QString program;
    QString script;
};

// Each script must also end every line with CRLF. "START\r\nPRINT SUM\r\nFINISH" holds two breaks,
// so its script must hold three, and an empty program gives an empty script with none.
void ExpectConversions(std::initializer_list<Conversion> cases) {
    for (const Conversion& conversion : cases) {
        const QString script = ConvertToScript(conversion.program);
        EXPECT_EQ(script.toStdString(), conversion.script.toStdString())
            << conversion.program.toStdString();
        EXPECT_EQ(
            script.count(QStringLiteral("\r\n")),
            conversion.program.isEmpty() ? 0 : conversion.program.count(QStringLiteral("\r\n")) + 1)
            << conversion.program.toStdString();
    }
}

// Runs any one-line converter over the cases and names the input in each failure message.
void ExpectEachLine(std::span<const Conversion> cases,
                    const std::function<QString(const QString&)>& convert) {
    for (const Conversion& conversion : cases) {
        EXPECT_EQ(convert(conversion.program).toStdString(), conversion.script.toStdString())
            << conversion.program.toStdString();
    }
}

TEST(BasicConversion, ProgramsBecomeAMainProcedureLineForLine) {
    // As the expected texts show, every line after the first gains one leading blank. START lines
    // become "Sub Main()", FINISH lines become "End Sub" and PRINT becomes SHOW.
    ExpectConversions({
        {"START\r\nPRINT SUM\r\nFINISH", "Sub Main()\r\n SHOW SUM\r\n End Sub\r\n"},
        {"", ""},
        {"FINISH", "End Sub\r\n"},
        {"START\r\n\r\n\r\nREM..........Your Program Code goes here\r\n\r\n\r\nFINISH\r\n \r\n",
         "Sub Main()\r\n \r\n \r\n REM..........Your Program Code goes here\r\n \r\n \r\n End "
         "Sub\r\n  \r\n \r\n"},
        // Only the text's own ends lose their blanks; other lines keep theirs.
        {"  START\r\n    Taxes = Sales * RATE_OF_TAX  \r\n   \r\nFINISH  ",
         "Sub Main()\r\n     Taxes = Sales * RATE_OF_TAX  \r\n    \r\n End Sub\r\n"},
        // Capitals anywhere count; small letters do not.
        {"RESTART\r\nprint x\r\nDELETE = 1", "Sub Main()\r\n print x\r\n  1\r\n"},
        {"START PRINT X", "SHOW PRINT X\r\n"},
    });
}

TEST(BasicConversion, ATextHoldingMainIsAlreadyAScript) {
    const QString script = " REM Sub Main()\r\nSTART\r\nPRINT 1\r\n";
    // The match on "Sub Main()" is exact, so "main()" in small letters still has its PRINT
    // converted.
    EXPECT_EQ(ConvertToScript(script), script);
    EXPECT_EQ(ConvertToScript("REM main()\r\nPRINT 1"), "REM main()\r\n SHOW 1\r\n");
}

TEST(BasicConversion, InputLinesAssignAnInputBox) {
    // The prompt is the text between "INPUT " and the first comma, with its inner blanks kept, and
    // the variable is the trimmed text after that comma. A comma right after INPUT, or no comma at
    // all, leaves the line unchanged.
    const Conversion cases[] = {
        {"INPUT First Number, FIRSTNO", " FIRSTNO = InputBox(\"First Number\")"},
        {"INPUT  Choose Equation  , EQUATION", " EQUATION = InputBox(\" Choose Equation  \")"},
        {"INPUT Amount, AMOUNT ", " AMOUNT = InputBox(\"Amount\")"},
        {"INPUT,Amount AMOUNT", "INPUT,Amount AMOUNT"},
        {"INPUT Amount", "INPUT Amount"},
        {"INPUT", "INPUT"},
        {"  REM the INPUT prompt takes no quotation marks.  ",
         "REM the INPUT prompt takes no quotation marks."},
        // The later LET step works on the input box line and drops its assignment.
        {"INPUT LET me, X", " InputBox(\"LET me\")"},
    };
    // Whole one-line programs, so the later steps of the conversion work on them too.
    ExpectEachLine(cases, [](const QString& line) { return ConvertToScript(line).chopped(2); });
}

TEST(BasicConversion, LetLinesBecomeAssignments) {
    // Each plus sign becomes " + 0 +", inside quotation marks too, so "SECONDNO+ THIRDNO" turns
    // into "SECONDNO + 0 + THIRDNO". Without a blank before the equals sign the name is lost, as
    // "LET X=5" shows.
    const Conversion cases[] = {
        {"LET A = 12", "A =  12"},
        {"LET SUBT = A-B", "SUBT =  A-B"},
        {"LET SUM = FIRSTNO + SECONDNO+ THIRDNO", "SUM =  FIRSTNO  + 0 + SECONDNO + 0 + THIRDNO"},
        {"LET X=5", " = 5"},
        {"LET T = \"a+b\"", "T =  \"a + 0 +b\""},
        {"REM Note the LET Statement is optional, but can make the program easier to read.",
         "REM Note the LET Statement is optional, but can make the program easier to read."},
    };
    ExpectEachLine(cases, ConvertLetLine);
}

TEST(BasicConversion, PrintLinesCallShow) {
    const Conversion cases[] = {
        {"PRINT SUM", "SHOW SUM"},
        {"PRINT  \"Day =  \" & WhichDay", "SHOW  \"Day =  \" & WhichDay"},
        {"PRINT \"1+1\"", "SHOW \"1 + 0 +1\""},
        {"PRINT", "SHOW PRINT"},
        // Not at the start: the text after the first blank, or after the first five characters
        // when an operator is there and the blank comes earlier.
        {"REM PRINT this", "SHOW PRINT this"},
        {"X = PRINT", "SHOW RINT"},
    };
    ExpectEachLine(cases, ConvertPrintLine);
}

} // namespace
} // namespace quorinth
