/*
 * Lays out and runs the expression keypads of the equation, graph and algebra editors. Each key is
 * known by an index, and the window kind chooses its caption, tool tip, width, place and action.
 * KeyRows lists the rows, createKeys builds them, and createKeys puts the owner's commit button in
 * its slot. A click goes through Digits_Click, which edits the shared working text KeypadText and
 * then shows it in the edit box. The hooks let the owning window act before a key, on Clear, after
 * showing, and on the graph editor's Edit keys. createKeys must run before any cut or paste,
 * because both need its edit box.
 */
#include "tools/ExpressionKeypad.h"

#include "platform/Clipboard.h"
#include "platform/Twips.h"
#include "platform/core/Errors.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <vector>

namespace quorinth {

namespace {

// These indices have special roles. Any index not listed is an ordinary key that inserts its
// caption, and Plus and Minus are special only right after an exponent.
enum Key : int {
    Plus = 45,
    Minus = 46,
    CutOrDelete = 52,
    Clear = 53,
    Space = 54,
    EditFirst = 55,
    EditLast = 57,
    Exponent = 58,
    Paste = 59,
    Copy = 60,
    AlgebraDelete = 28,
};

enum class Action { Insert, Delete, Clear, Space, Exponent, Edit, Cut, Paste, Copy };

// The same index can act differently in each window. Index 52 deletes one character in the
// equation editor but cuts elsewhere. Index 59 inserts " = " there but pastes elsewhere. Index 28
// deletes in the algebra editor and inserts in the others. Indices 55 to 57 edit only in the graph
// editor.
Action KeyAction(KeypadWindow window, int index) {
    switch (index) {
    case Clear:
        return Action::Clear;
    case Space:
        return Action::Space;
    case Exponent:
        return Action::Exponent;
    case CutOrDelete:
        return window == KeypadWindow::Equation ? Action::Delete : Action::Cut;
    case Paste:
        return window == KeypadWindow::Equation ? Action::Insert : Action::Paste;
    case Copy:
        return Action::Copy;
    case AlgebraDelete:
        return window == KeypadWindow::Algebra ? Action::Delete : Action::Insert;
    default:
        return window == KeypadWindow::Graph && index >= EditFirst && index <= EditLast
                   ? Action::Edit
                   : Action::Insert;
    }
}

// Keys 32 to 43 take these captions in order; for example, key 42 shows "Sqr(".
const QStringList FunctionKeys{"Abs(", "Atn(", "Cos(", "Exp(", "Fix(", "Int(",
                               "Log(", "Rnd(", "Sgn(", "Sin(", "Sqr(", "Tan("};
// Keys 45 to 49 take these captions. The surrounding spaces are trimmed when + or - follows an
// exponent.
const QStringList OperatorKeys{" + ", " - ", " * ", " / ", " \\ "};

// A caption found here takes precedence over the window's own table, so index 53 reads "Clear" in
// every window. Keys 10 to 13 give a to d; for example, 12 gives "c".
QString CommonCaption(int index) {
    if (index >= 0 && index <= 9) {
        return QString::number(index);
    }
    if (index >= 10 && index <= 13) {
        return QString(QChar('a' + index - 10));
    }
    if (index >= 45 && index <= 49) {
        return OperatorKeys[index - 45];
    }
    switch (index) {
    case 30:
        return "(";
    case 31:
        return ")";
    case 44:
        return ".";
    case Clear:
        return "Clear";
    case Space:
        return "Space";
    case Exponent:
        return "E";
    default:
        return {};
    }
}

QString EquationCaption(int index) {
    if (index >= 32 && index <= 43) {
        return FunctionKeys[index - 32];
    }
    // The equation layout has no key 14, and any index missing from this table gets an empty
    // caption.
    static const std::map<int, QString> captions{{15, "x"},   {16, "y"},       {50, "^ "},
                                                 {51, "Mod"}, {52, "<Delete"}, {59, " = "}};
    const auto found = captions.find(index);
    return found == captions.end() ? QString() : found->second;
}

QString GraphCaption(int index) {
    if (index >= 32 && index <= 43) {
        return FunctionKeys[index - 32];
    }
    if (index >= 21 && index <= 26) {
        // For example, 23 gives "k(2)" and 28 gives "q(1)".
        return QString("k(%1)").arg(index - 21);
    }
    if (index >= 27 && index <= 29) {
        return QString("q(%1)").arg(index - 27);
    }
    if (index >= EditFirst && index <= EditLast) {
        // Key 55 gives "Edit 1." and key 57 gives "Edit 3.". The number is one more than the
        // zero-based KeypadTarget that the key sets.
        return QString("Edit %1.").arg(index - EditFirst + 1);
    }
    static const std::map<int, QString> captions{{14, "m"},   {15, "n"},   {16, "x"},    {17, "g"},
                                                 {18, "h"},   {19, "pi"},  {20, "r"},    {50, "^ "},
                                                 {51, "Mod"}, {52, "Cut"}, {59, "Paste"}};
    const auto found = captions.find(index);
    return found == captions.end() ? QString() : found->second;
}

QString AlgebraCaption(int index) {
    // Sqr( is the algebra keypad's only function key.
    static const std::map<int, QString> captions{
        {14, "m"},        {15, "n"},    {16, "x"}, {19, "pi"},  {20, "r"},     {21, "y"},
        {22, "j"},        {23, "k"},    {24, "p"}, {25, "q"},   {26, "s"},     {27, "t"},
        {28, "< Delete"}, {42, "Sqr("}, {50, "^"}, {52, "Cut"}, {59, "Paste"}, {60, "Copy"}};
    const auto found = captions.find(index);
    return found == captions.end() ? QString() : found->second;
}

// The equation editor's tool tips; the algebra editor has one, on its Delete key.
QString KeyToolTip(KeypadWindow window, int index) {
    if (window == KeypadWindow::Algebra) {
        return index == AlgebraDelete ? "Delete one character left." : QString();
    }
    if (window != KeypadWindow::Equation) {
        return {};
    }
    if (index >= 0 && index <= 9) {
        return QString("Numeric %1").arg(index);
    }
    static const std::map<int, QString> tips{
        {10, "Variable a"},
        {11, "Variable b"},
        {12, "Variable c"},
        {13, "variable d"},
        {15, "Variable x"},
        {16, "Variable y"},
        {30, "Open brackets"},
        {31, "Close brackets"},
        {32, "The absolute value of a number."},
        {33, "Inverse trigonometric function of Tan."},
        {34, "Ratio of two sides of a right triangle."},
        {35, "Complements the action of Log."},
        {36, "Removes the fractional part of number."},
        {37, "Removes the fractional part of number."},
        {38, "See Graph Editor for format."},
        {39, "Returns a value less than 1 but greater than or equal to zero."},
        {40, "Returns value of the Sgn function."},
        {41, "Ratio of two sides of a right triangle"},
        {42, "Square root of a number."},
        {43, "Ratio of two sides of a right triangle."},
        {44, "Decimal point."},
        {45, "Addition sign."},
        {46, "Subtraction sign."},
        {47, "Multiplication sign."},
        {48, "Divides two numbers and returns a floating-point result."},
        {49, "Divides two numbers and returns an integer result"},
        {50, "Raise a number to the power of an exponent"},
        {51, "Divide two numbers and return only the remainder"},
        {52, "Delete one character left."},
        {53, "Clear equation."},
        {54, "Insert Space"},
        {58, "To write expression in Exponent form."},
        {59, "Equals sign."}};
    const auto found = tips.find(index);
    return found == tips.end() ? QString() : found->second;
}

// The keys' layout: rows from top to bottom, each a run of keys from the left and, in the
// algebra editor, a run ending at the frame's right edge. Widths in twips.
constexpr int KeySize = 375;
constexpr int WideKey = 495;
// The row pitch is a 375-twip key plus a 45-twip gap.
constexpr int RowPitch = 420;
constexpr int Margin = 120;
// -1 is not a key index; it marks where the owner's commit button goes.
constexpr int CommitSlot = -1;

struct KeySlot {
    int index;
    int width = 0; // 0: the key's usual width
};
struct KeyRow {
    std::vector<KeySlot> left;
    std::vector<KeySlot> right = {};
};

// Both ends are included, so Run(0, 13) gives 14 keys.
std::vector<KeySlot> Run(int first, int last) {
    std::vector<KeySlot> run;
    for (int index = first; index <= last; ++index) {
        run.push_back({index});
    }
    return run;
}

std::vector<KeySlot> Joined(std::initializer_list<std::vector<KeySlot>> runs) {
    std::vector<KeySlot> joined;
    for (const auto& run : runs) {
        joined.insert(joined.end(), run.begin(), run.end());
    }
    return joined;
}

std::vector<KeyRow> KeyRows(KeypadWindow window) {
    switch (window) {
    case KeypadWindow::Equation:
        // The equation keypad's first row holds 14 keys of 375 twips each, so it runs from 120 to
        // 5370.
        return {{Run(0, 13)},
                {Joined({{{15}, {16}, {58}}, Run(32, 38), {{51}, {39}}})},
                {Joined({Run(40, 43), Run(44, 50), {{30}, {31}}})},
                {{{59}, {54, 855}, {53, 855}, {52, 1215}, {CommitSlot, 1455}}}};
    case KeypadWindow::Graph:
        return {{Run(0, 14)},
                {Joined({Run(15, 20), {{58}}, Run(21, 26)})},
                {Joined({Run(27, 29), Run(32, 38), {{51}, {39}}})},
                {Joined({Run(40, 43), Run(44, 50), {{30}, {31}}})},
                {{{55, 735},
                  {56, 735},
                  {57, 735},
                  {54, 855},
                  {53, 855},
                  {52, 495},
                  {59, 615},
                  {CommitSlot, 1455}}}};
    case KeypadWindow::Algebra:
        return {
            {Run(0, 15)},
            {Joined({{{16}}, Run(21, 27)}), {{19}, {20}, {58}}},
            {Joined(
                {{{42}}, Run(44, 50), {{30}, {31}, {54, 855}, {60, 735}, {52, 615}, {59, 615}}})},
            {{}, {{53, 855}, {28, 855}, {CommitSlot, 1455}}}};
    }
    return {};
}

int UsualWidth(KeypadWindow window, int index) {
    // Mod (51) is as wide as the function keys.
    const bool functionKey = (index >= 32 && index <= 43) || index == 51;
    const bool arrayKey = window == KeypadWindow::Graph && index >= 21 && index <= 29;
    return functionKey || arrayKey ? WideKey : KeySize;
}

QRect Pixels(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

} // namespace

ExpressionKeypad::ExpressionKeypad(KeypadWindow window, KeypadHooks hooks)
    : window_(window), hooks_(std::move(hooks)) {}

// The common caption is checked before the window's own table.
QString ExpressionKeypad::KeyCaption(KeypadWindow window, int index) {
    const QString common = CommonCaption(index);
    if (!common.isEmpty()) {
        return common;
    }
    switch (window) {
    case KeypadWindow::Equation:
        return EquationCaption(index);
    case KeypadWindow::Graph:
        return GraphCaption(index);
    case KeypadWindow::Algebra:
        return AlgebraCaption(index);
    }
    return {};
}

void ExpressionKeypad::createKeys(QWidget& frame, int topTwips, QPushButton& commit,
                                  QLineEdit& editBox) {
    // The box is kept for showWorkingText, cut, paste and copy.
    editBox_ = &editBox;
    keys_.clear();
    // The frame's pixel width is turned into twips so that right-hand runs can be placed in twips.
    const int frameWidth = frame.width() * TwipsPerPixel;
    int top = topTwips;
    // place returns the slot's width so that the caller can advance its left edge.
    const auto place = [&](const KeySlot& slot, int left) {
        const int width = slot.width ? slot.width : UsualWidth(window_, slot.index);
        if (slot.index == CommitSlot) {
            // Only the commit button's geometry is set here; its caption and handler stay with its
            // owner.
            commit.setGeometry(Pixels(left, top, width, KeySize));
            return width;
        }
        auto* key = new QPushButton(KeyCaption(window_, slot.index), &frame);
        // The name carries the index; for example, key 42 is named "Digits42".
        key->setObjectName(QString("Digits%1").arg(slot.index));
        key->setToolTip(KeyToolTip(window_, slot.index));
        key->setFocusPolicy(Qt::NoFocus); // the edit box keeps its caret and selection
        key->setGeometry(Pixels(left, top, width, KeySize));
        const int index = slot.index;
        connect(key, &QPushButton::clicked, this, [this, index] { Digits_Click(index); });
        keys_[index] = key;
        return width;
    };
    for (const KeyRow& row : KeyRows(window_)) {
        int left = Margin;
        for (const KeySlot& slot : row.left) {
            left += place(slot, left);
        }
        int rightWidth = 0;
        for (const KeySlot& slot : row.right) {
            rightWidth += slot.width ? slot.width : UsualWidth(window_, slot.index);
        }
        // With a frame W twips wide and right-hand runs of 3165, the run starts at W − 120 − 3165.
        left = frameWidth - Margin - rightWidth;
        for (const KeySlot& slot : row.right) {
            left += place(slot, left);
        }
        top += RowPitch;
    }
}

QPushButton* ExpressionKeypad::Digits(int index) const {
    const auto found = keys_.find(index);
    return found == keys_.end() ? nullptr : found->second.data();
}

void ExpressionKeypad::reset() {
    KeypadText.clear();
    ExponentPending = 0;
    KeypadTarget = 0;
    KeypadClip.clear();
}

void ExpressionKeypad::Digits_Click(int index) {
    if (hooks_.beforeKey) {
        hooks_.beforeKey();
    }
    const QString caption = KeyCaption(window_, index);
    switch (KeyAction(window_, index)) {
    case Action::Insert:
        // After E, a sign is added without spaces, so "1E" followed by Minus gives "1E-". The
        // pending flag then clears, so the next Minus adds " - ".
        if ((index == Plus || index == Minus) && ExponentPending == -1) {
            KeypadText += caption.trimmed();
            ExponentPending = 0;
        } else {
            KeypadText += caption;
        }
        break;
    case Action::Exponent:
        KeypadText += "E";
        ExponentPending = -1;
        break;
    case Action::Space:
        KeypadText += " ";
        break;
    case Action::Delete:
        // Only the last character goes: after " + ", one Delete removes just the trailing space.
        // On empty text, nothing changes.
        KeypadText.chop(1);
        break;
    case Action::Clear:
        KeypadText.clear();
        ExponentPending = 0;
        if (hooks_.cleared) {
            hooks_.cleared();
        }
        break;
    case Action::Edit:
        // KeypadTarget is zero-based. Edit 2 (key 56) sets it to 1, and the commit caption then
        // reads "Move to Equ. 2.".
        KeypadTarget = std::int16_t(index - EditFirst);
        KeypadText = hooks_.expressionText ? hooks_.expressionText(KeypadTarget) : QString();
        if (hooks_.commitCaption) {
            hooks_.commitCaption(QString("Move to Equ. %1.").arg(KeypadTarget + 1));
        }
        break;
    case Action::Cut:
        // Cut and paste have already set both the box and KeypadText, so showWorkingText is
        // skipped. When there is no box, the thrown failure is passed over.
        RESUME_NEXT(cut());
        return;
    case Action::Paste:
        RESUME_NEXT(paste(KeypadClip));
        return;
    case Action::Copy:
        // Copy leaves KeypadText unchanged, so there is nothing new to show.
        copy();
        return;
    }
    showWorkingText();
}

// The equation editor's box is the expression itself: its change handler copies the box back into
// KeypadText. The graph editor's box shows the text without its leading blanks, the algebra
// editor's the text as it is.
void ExpressionKeypad::showWorkingText() {
    if (editBox_) {
        qsizetype start = 0;
        // The equation editor's box also loses its leading blanks. Its textChanged handler then
        // writes the trimmed text back into KeypadText.
        while (window_ != KeypadWindow::Algebra && start < KeypadText.size() &&
               KeypadText[start] == ' ') {
            ++start;
        }
        editBox_->setText(KeypadText.mid(start));
    }
    if (hooks_.afterShow) {
        hooks_.afterShow();
    }
}

namespace {

struct BoxSelection {
    qsizetype start;
    qsizetype length;
};

BoxSelection SelectionOf(const QLineEdit& box) {
    if (box.hasSelectedText()) {
        return {box.selectionStart(), box.selectedText().size()};
    }
    // With no selection, the caret is used with a length of zero, so cut takes nothing and paste
    // inserts at the caret.
    return {box.cursorPosition(), 0};
}

QLineEdit& Existing(const QPointer<QLineEdit>& box) {
    if (!box) {
        // The failure takes the same form as a failed statement, so callers wrapped in RESUME_NEXT
        // pass over it.
        throw StatementFailed("the keypad has no edit box");
    }
    return *box;
}

} // namespace

// Cut takes the box's selection into KeypadClip and onto the system clipboard; the box's text,
// typed into or not, becomes the working text.
void ExpressionKeypad::cut() {
    QLineEdit& box = Existing(editBox_);
    const QString text = box.text();
    const BoxSelection selection = SelectionOf(box);
    KeypadClip = text.mid(selection.start, selection.length);
    SetClipboardText(KeypadClip);
    // For example, "a + b" with "+ " selected (start 2, length 2) leaves "a b" with the caret at
    // 2.
    box.setText(text.left(selection.start) + text.mid(selection.start + selection.length));
    box.setCursorPosition(int(selection.start));
    KeypadText = box.text();
}

// Paste inserts before the selection, which stays after the inserted text; it takes KeypadClip,
// never the system clipboard.
void ExpressionKeypad::paste(const QString& clip) {
    QLineEdit& box = Existing(editBox_);
    const QString text = box.text();
    const qsizetype start = SelectionOf(box).start;
    // For example, "ab" with the caret at 1 and the clip "x" becomes "axb" with the caret at 2.
    box.setText(text.left(start) + clip + text.mid(start));
    box.setCursorPosition(int(start + clip.size()));
    KeypadText = box.text();
}

void ExpressionKeypad::copy() {
    if (editBox_) {
        // Only KeypadClip is set, not the system clipboard. With no selection, KeypadClip becomes
        // empty.
        KeypadClip = editBox_->selectedText();
    }
}

} // namespace quorinth
