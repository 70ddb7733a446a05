// The BASIC window's statement and function buttons, the hand-over of program lines through
// InputLabel, and cut, copy and paste with the window's own clip text.

#include "platform/Clipboard.h"
#include "platform/core/Blanks.h"
#include "tools/Programming.h"
#include "tools/ProgrammingTexts.h"

#include <QLabel>
#include <QPushButton>

namespace quorinth {

namespace {

// Every button is this tall in twips; the tables give only left, top and width.
constexpr int ButtonHeight = 375;

// A button of a table: its index, caption, place (twips) and tool tip, and its text: for a
// statement button the dialog's keyword (null for a block that goes in at once) and the example,
// for a function button the text it inserts.
struct ButtonRow {
    // Not the row's position: it is the number in the object name, the map key and the click's
    // argument. The tables list indexes out of order, with SUB being 5 and FUNCTION 7.
    int index;
    const char* caption;
    int left;
    int top;
    int width;
    const char* tip;
    const char* text;
    // Every FunctionRows entry leaves this null and sets only text.
    const char* example = nullptr;
};

// Rows with a null keyword are the block kinds 14, 9, 11 and 3 of BlockKind, but StateMents_Click
// tells them apart by blockText, not by the null. No row has index 8, 10, 13 or 15, so StateMents
// returns null for those.
const ButtonRow StatementRows[] = {
    {0, "INPUT", 120, 480, 1335, "Displays a dialog box for user to enter text. ", "INPUT",
     "INPUT user message, variable name or value. There are no quotation marks around the "
     "'user message'."},
    {1, "PRINT", 120, 960, 1335,
     "Displays dialog box to print result of calculation or message to screen.", "PRINT",
     "PRINT variable name or \"Message\" or function. Use join '&&' operator and spaces to format "
     "line. eg. PRINT \"Message\"&&ABC&&\" Amount = \"&&123"},
    {2, "LET", 120, 1440, 1335, "Assigns value of an expression to a variable.", "LET",
     "LET variable name or message = variable name or value or function"},
    {4, "ARRAY", 120, 1920, 1335, "Allocates a number of consecutive memory locations.",
     "DIM arrayname (   )",
     "DIM MyArray(n)  where n is the number of consecutive memory locations."},
    {7, "FUNCTION", 120, 2400, 1335, "Declares a block of program that will return a value.",
     "FUNCTION", "FUNCTION function name."},
    {5, "SUB", 120, 2880, 1335, "Declares a block of program as a sub procedure.", "SUB",
     "SUB procedure name."},
    {6, "CALL", 120, 3360, 1335, "Executes a sub procedure.", "CALL", "CALL procedure name."},
    {20, "REM", 120, 3840, 1305, "Program comment Line.", "REM", "REM Add program notes."},
    {14, "IF THEN", 120, 4320, 1335, "Conditional statement block.", nullptr, nullptr},
    {9, "FOR/NEXT", 120, 4800, 1335, "Programmed loop with variable count. ", nullptr, nullptr},
    {11, "SELECT CASE", 120, 5280, 1335, "Statement block with conditional exits.", nullptr,
     nullptr},
    {3, "DO UNTIL LOOP", 120, 5760, 1335, "Executes program loop until condition met.", nullptr,
     nullptr},
    {12, "CONST", 12360, 6240, 855, "Declares a constant value or string.", "CONST",
     "CONST name = number or character string"},
    {19, "MID", 12960, 5280, 495, "Returns a string from middle of n characters.", "MID",
     "MID(variable name, start ,no characters)"},
    {18, "LEN", 13560, 5280, 495, "Returns the length of a character string.", "LEN",
     "LEN(variable name)"},
    {16, "LEFT", 12360, 7200, 855, "Returns a string from left of n characters.", "LEFT",
     "LEFT(variable name , no characters)"},
    {17, "RIGHT", 13320, 7200, 735, "Returns a string from right of n characters.", "RIGHT",
     "RIGHT(variable name, no characters)"},
};

// The indexes 0 to 35 each appear once, so a click inserts exactly one text. Operators go in with
// a leading space and functions with empty brackets. The caption && shows as a single & on its
// button, because a lone & marks a shortcut key.
const ButtonRow FunctionRows[] = {
    {0, "ABS", 12360, 480, 495, "Returns the absolute value of number.", "ABS(  )"},
    {1, "ATN", 12960, 480, 495, "Returns the arctangent of value.", "ATN(  )"},
    {2, "COS", 13560, 480, 495, "Returns the cosine of the angle.", "COS(  )"},
    {3, "EXP", 12360, 960, 495, "Returns the exponential of the argument.", "EXP(  )"},
    {8, "SIN", 12960, 960, 495, "Returns the sine of the argument.", "SIN(  )"},
    {5, "INT", 13560, 960, 495, "Returns the integer portion of the argument.", "INT(  )"},
    {6, "LOG", 12360, 1440, 495, "Returns the log of the argument.", "LOG(  )"},
    {10, "TAN", 12960, 1440, 495, "Returns the tangent of the argument.", "TAN(  )"},
    {7, "RND", 13560, 1440, 495, "Returns the next random number in a sequence. ", "RND(  )"},
    {9, "SQR", 12360, 1920, 495, "Returns the square root of a given number.", "SQR(  )"},
    {11, ".", 12960, 1920, 495, "Decimal point.", " ."},
    {16, "=", 13560, 1920, 495, "Equals operator.", " ="},
    {17, "^", 12360, 2400, 495, "Used to raise a number to the power of an exponent", " ^"},
    {14, "*", 12960, 2400, 495, "Multiplication operator.", " *"},
    {15, "/", 13560, 2400, 495, "Division operator.", " /"},
    {12, "+", 12360, 2880, 495, "Addition operator.", " +"},
    {21, "\"", 12960, 2880, 495, "Quotation mark.", "\""},
    {13, "-", 13560, 2880, 495, "Subtraction operator.", " -"},
    {18, "&&", 12360, 3360, 495, "Concatenation. Joins together two string variables.", " &"},
    {19, "<", 12960, 3360, 495, "Less than operator", " <"},
    {20, ">", 13560, 3360, 495, "Greater than operator.", " >"},
    {4, "1", 12360, 3840, 495, "Number 1.", "1"},
    {22, "2", 12960, 3840, 495, "Number 2.", "2"},
    {25, "3", 13560, 3840, 495, "Number 3.", "3"},
    {28, "4", 12360, 4320, 495, "Number 4.", "4"},
    {30, "5", 12960, 4320, 495, "Number 5.", "5"},
    {31, "6", 13560, 4320, 495, "Number 6.", "6"},
    {32, "7", 12360, 4800, 495, "Number 7.", "7"},
    {33, "8", 12960, 4800, 495, "Number 8.", "8"},
    {34, "9", 13560, 4800, 495, "Number 9.", "9"},
    {35, "0", 12360, 5280, 495, "Number 0.", "0"},
    {23, "CINT", 12360, 5760, 855, "Converts expression or value to integer data type.",
     "CINT(  )"},
    {29, "CSTR", 13320, 5760, 735, "Converts value or expression to string data type.", "CSTR(  )"},
    {24, "DATE", 13320, 6240, 735, "Returns the current system date.", "DATE"},
    {26, "LCASE", 12360, 6720, 855, "Converts string to all lower case characters.", "LCASE(  )"},
    {27, "UCASE", 13320, 6720, 735, "Converts string to all upper case characters.", "UCASE(  )"},
};

// The kinds of statement whose button puts a block in at once, with the caption it hands over.
enum BlockKind : int { DoUntilBlock = 3, ForBlock = 9, SelectBlock = 11, IfBlock = 14 };
// The statement indexes of the SUB and FUNCTION rows; their lines go to the end of the program,
// not to the caret.
constexpr int SubKind = 5;
constexpr int FunctionKind = 7;

// Non-empty only for the four block kinds, which is how StateMents_Click and InputLabel_Change
// tell a block button apart. Only the DO UNTIL block ends without a CR LF after its last line.
QString blockText(int kind) {
    switch (kind) {
    case DoUntilBlock:
        return "DO  UNTIL " + CrLf + CrLf + "Add your code here ..." + CrLf + CrLf + "LOOP";
    case ForBlock:
        return "FOR    =   TO" + CrLf + CrLf + "Add your code here ..." + CrLf + CrLf + "NEXT" +
               CrLf;
    case SelectBlock:
        return "SELECT CASE" + CrLf + "CASE" + CrLf + "Add your code here ..." + CrLf + "CASE" +
               CrLf + "Add your code here ..." + CrLf + "END SELECT" + CrLf;
    case IfBlock:
        return "IF     THEN" + CrLf + CrLf + "Add your code here ..." + CrLf + CrLf + "ELSE " +
               CrLf + CrLf + "Add your code here ..." + CrLf + CrLf + "END IF" + CrLf;
    default:
        return {};
    }
}

// Reached only for block kinds, so the default case covers IfBlock.
QString blockCaption(int kind) {
    switch (kind) {
    case DoUntilBlock:
        return QStringLiteral("DO UNTIL LOOP");
    case ForBlock:
        return QStringLiteral("FOR/NEXT");
    case SelectBlock:
        return QStringLiteral("SELECT CASE");
    default:
        return QStringLiteral("IF  THEN ");
    }
}

// Shown in the line dialog's Label1 for every keyword statement.
const QString LineEntryHint = QStringLiteral(
    "Note: Line formatting and Syntax of Statements.  Upper and Lower Case, spaces, brackets and "
    "comma separations and \"\" around strings where shown. You can use both Keyboard or Button "
    "Click for entry.");

// Makes the buttons of a table, named by the array's name and their indexes, each clicked
// through click.
template <typename Row, std::size_t Count>
void makeButtons(QWidget& parent, Programming& window, const Row (&rows)[Count],
                 const QString& arrayName, std::map<int, QPointer<QPushButton>>& buttons,
                 void (Programming::*click)(int)) {
    // The buttons are children of parent, which deletes them. The map keeps guarded pointers by
    // index, and a repeated index would replace the earlier entry. Each name is the array name
    // plus the index, for example StateMents5 for SUB or Functions18 for &&.
    for (const Row& row : rows) {
        auto* button = new QPushButton(QString::fromLatin1(row.caption), &parent);
        button->setGeometry(TwipsRect(row.left, row.top, row.width, ButtonHeight));
        button->setToolTip(QString::fromLatin1(row.tip));
        button->setFocusPolicy(Qt::NoFocus); // the caret stays in the program pane
        button->setObjectName(arrayName + QString::number(row.index));
        const int index = row.index;
        // window is captured by reference; because it is also the connection's context object, the
        // connection goes when the window is destroyed.
        QObject::connect(button, &QPushButton::clicked, &window, [&window, click, index] {
            RunEventHandler([&window, click, index] { (window.*click)(index); });
        });
        buttons[index] = button;
    }
}

} // namespace

// InputLabel is never shown; it only carries the caption that InputLabel_Change hands over.
void Programming::createStatementButtons(QWidget& client) {
    makeButtons(client, *this, StatementRows, QStringLiteral("StateMents"), statementButtons_,
                &Programming::StateMents_Click);
    makeButtons(client, *this, FunctionRows, QStringLiteral("Functions"), functionButtons_,
                &Programming::Functions_Click);
    inputLabel_ = new QLabel(&client);
    inputLabel_->setObjectName(QStringLiteral("InputLabel"));
    inputLabel_->hide();
}

// Null for an index without a row, or while the window is not loaded.
QPushButton* Programming::StateMents(int index) const {
    const auto found = statementButtons_.find(index);
    return found == statementButtons_.end() ? nullptr : loadedControl(found->second);
}

QPushButton* Programming::Functions(int index) const {
    const auto found = functionButtons_.find(index);
    return found == functionButtons_.end() ? nullptr : loadedControl(found->second);
}

void Programming::StateMents_Click(int index) {
    // The kind is stored before any caption is written, since InputLabel_Change reads it to decide
    // where the caption goes. That holds both for a block here and for the line the dialog hands
    // back later.
    statementKind_ = std::int16_t(index);
    if (!blockText(index).isEmpty()) {
        // A block hands over its caption at once, yet what gets inserted is blockText, not the
        // caption.
        setInputLabelCaption(blockCaption(index));
        return;
    }
    const auto statement =
        std::find_if(std::begin(StatementRows), std::end(StatementRows),
                     [index](const ButtonRow& row) { return row.index == index; });
    // An index with no row, such as 8, leaves only the recorded kind.
    if (statement == std::end(StatementRows)) {
        return;
    }
    // The dialog opens first and is then filled: the keyword as its title, the example, and the
    // keyword plus a space as the starting line, with the cursor at its end.
    ShowLineEntry();
    const QString keyword = QString::fromLatin1(statement->text);
    lineEntry_.Input_Value_Box()->setTitle(keyword);
    lineEntry_.Message()->setText(
        ShownCaption("EXAMPLE : " + QString::fromLatin1(statement->example)));
    lineEntry_.InputValue()->setText(keyword + " ");
    lineEntry_.InputValue()->end(false);
    lineEntry_.Label1()->setText(LineEntryHint);
}

void Programming::ShowLineEntry() {
    lineEntry_.open();
}

void Programming::setInputLabelCaption(const QString& caption) {
    inputLabel_->setText(caption);
    InputLabel_Change();
}

// Every write of the caption hands it over, also a write of the caption it already holds.
void Programming::InputLabel_Change() {
    // The stripped line matters only for SUB, FUNCTION and the line cases; blocks ignore the
    // caption.
    const QString line = StripBlanks(inputLabel_->text());
    switch (statementKind_) {
    case DoUntilBlock:
    case ForBlock:
    case SelectBlock:
    case IfBlock:
        InsertAtCaret(blockText(statementKind_));
        break;
    case SubKind:
    case FunctionKind:
        // Rebuilds the whole text with the procedure after a blank line. For example, the caption
        // SUB Tally gives the program, two CR LF, SUB Tally, two CR LF, the indented placeholder,
        // two CR LF, then END SUB.
        program_->setText(program_->text() + CrLf + CrLf + line + CrLf + CrLf +
                          "     Add your code here...." + CrLf + CrLf +
                          (statementKind_ == SubKind ? "END SUB" : "END FUNCTION"));
        break;
    default:
        // Any other kind, including 0 before the first statement button is clicked, inserts the
        // line at the caret.
        InsertAtCaret(line);
        break;
    }
}

void Programming::Functions_Click(int index) {
    // The loop visits every row, but each index occurs only once; an unknown index inserts
    // nothing.
    for (const ButtonRow& function : FunctionRows) {
        if (function.index == index) {
            InsertAtCaret(QString::fromLatin1(function.text));
        }
    }
}

// The text goes in before a selection, which stays; the caret ends after the inserted text.
void Programming::InsertAtCaret(const QString& text) {
    // Setting the start to its own value leaves an empty selection there, so setSelText inserts
    // rather than replaces. For example, with characters 4 to 9 selected, the text goes in at 4
    // and those characters follow it.
    program_->setSelStart(program_->selStart());
    program_->setSelText(text);
}

void Programming::CutProgramSelection() {
    // With nothing selected, the clip text becomes empty and a later Paste inserts nothing.
    clipText_ = program_->selText();
    SetClipboardText(clipText_);
    // setSelText with empty text deletes the selection, after both copies have been taken.
    program_->setSelText(QString());
}

void Programming::CopyProgramSelection() {
    clipText_ = program_->selText();
    SetClipboardText(clipText_);
}

void Programming::PasteClipText() {
    // clipText_ is empty from Form_Load until the first Cut or Copy.
    InsertAtCaret(clipText_);
}

} // namespace quorinth
